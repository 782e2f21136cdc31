#pragma once

#include <QLineF>
#include <QList>
#include <QPointF>
#include <QString>
#include <array>

// The large figures of count the shapes, as geometry: the lines drawn, the
// points marked on them, or the unit cubes of a stack. The picture library is
// drawn from this and the answers are counted from it, so a figure shows
// exactly as many shapes as its answer says.
namespace CountFigures {

// A unit cube at column (x, y) and layer z (0 on the floor). x runs to the
// right, y towards the viewer.
struct Cube {
    int x = 0, y = 0, z = 0;
};

struct Figure {
    QString prefix; // "NPSan", …
    int number = 0; // 1 …
    QList<QLineF> lines;
    QList<QPointF> dots;     // points marked on the lines (line-segment figures)
    QList<Cube> cubes;       // the cube stacks
    bool markPoints = false; // draw every point of the lines as a dot
    void add(const QLineF& l) { lines << l; }
    void add(const Figure& other); // lines, dots and cubes of another part
    void translate(QPointF by);
};

// The figure drawn as picture `number` of the kind with this prefix; an empty
// figure when there is none.
Figure figure(const QString& prefix, int number);
QList<Figure> all();

// The families the figures are made of. Coordinates grow to the right and down.
namespace Family {
// A rows × cols grid of w × h cells with its top-left corner at `at`.
Figure grid(QPointF at, int rows, int cols, double w, double h);
// The same, each cell a parallelogram leaning right by `lean` over its height.
Figure slantedGrid(QPointF at, int rows, int cols, double w, double h, double lean);
// Bands of cells stacked like bricks: band i has cols[i] equal cells, all bands
// `width` wide and h high, leaning by `lean` per height.
Figure bricks(QPointF at, const QList<int>& cols, double width, double h, double lean = 0);
// Cells of a grid divided into four by their midlines.
void subdivide(Figure& f, QPointF at, double w, double h, int row, int col);
// A square standing on its corner inside a cell, its corners at the midpoints
// of the cell's sides.
void diamond(Figure& f, QPointF at, double w, double h, int row, int col);
// An equilateral triangle of the given side, apex up, cut into k × k small triangles.
Figure triangleGrid(QPointF apex, double side, int k);
// A triangle from `apex` to the base from `left` to `right`, with n lines from
// the apex to the base (its two sides included) and lines across, parallel to
// the base, at the fractions of the height in `across` (1 is the base itself).
Figure fan(QPointF apex, QPointF left, QPointF right, int n, const QList<double>& across);
// Rays from a vertex at the given directions (degrees, counter-clockwise from
// the right), each `length` long.
Figure rays(QPointF vertex, const QList<double>& degrees, double length);
// Points on a segment: the ends and n − 2 points between, marked.
Figure pointsOnSegment(QPointF a, QPointF b, int n);
// A closed polygon whose side i carries counts[i] points, its corners included.
Figure pointsOnPolygon(const QList<QPointF>& corners, const QList<int>& counts);
// A trapezoid of horizontal bases between heights top and bottom, cut by
// lines that all meet at `apex` above it. Each band between consecutive
// heights gets its own lines, given as points on the bottom base.
Figure trapezoidBands(QPointF apex, double left, double right, const QList<double>& heights,
                      const QList<QList<double>>& bandLines);
// A regular polygon with all its diagonals.
Figure polygonWithDiagonals(QPointF centre, double radius, int corners);
// A stack of unit cubes: heights[y][x] cubes in column (x, y).
Figure cubeStack(const QList<QList<int>>& heights);
} // namespace Family

} // namespace CountFigures
