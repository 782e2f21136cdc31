// Which figure each picture of count the shapes shows. The families and their
// sizes are chosen so the count of each figure is the answer the game gives
// for its picture; the tests count every figure again from its lines.

#include "CountFigures.h"

#include <QRectF>
#include <QtMath>
#include <functional>

namespace CountFigures {

using namespace Family;

namespace {

// A w × h box with its midlines and its corner-to-midpoint lines picked by name:
// "mv", "mh" midlines, "d1", "d2" diagonals, "cNa" corner N to the midpoint
// of the side after the next corner, "cNb" corner N to the midpoint of the
// opposite side (corners clockwise from the top left).
Figure box(double w, double h, const QStringList& parts) {
    // Corners run clockwise from the top left, and m[i] is the midpoint of the side from corner i
    // to corner i + 1. So m0 is the top midpoint, m1 the right, m2 the bottom and m3 the left, and
    // "mv" joins m0 to m2.
    const QPointF c[4] = {{0, 0}, {w, 0}, {w, h}, {0, h}};
    QPointF m[4];
    for (int i = 0; i < 4; ++i)
        m[i] = (c[i] + c[(i + 1) % 4]) / 2;
    // The outline is a one-cell grid of size w × h at the origin. The named lines are drawn over
    // it.
    Figure f = grid({0, 0}, 1, 1, w, h);
    for (const QString& p : parts) {
        if (p == QLatin1String("mv"))
            f.add(QLineF(m[0], m[2]));
        else if (p == QLatin1String("mh"))
            f.add(QLineF(m[1], m[3]));
        else if (p == QLatin1String("d1"))
            f.add(QLineF(c[0], c[2]));
        else if (p == QLatin1String("d2"))
            f.add(QLineF(c[1], c[3]));
        else if (p.size() == 3 && p[0] == QLatin1Char('c')) {
            const int i = p[1].digitValue();
            f.add(QLineF(c[i], m[(i + (p[2] == QLatin1Char('a') ? 1 : 2)) % 4]));
        }
    }
    return f;
}

// Draws a diamond in each listed cell of a grid of `cell`-sized squares at the origin. The figure
// is taken by value and returned with the additions. NPZheng 8 has the answer 21, one more than
// the 20 squares of its plain 3 × 4 grid.
Figure withDiamonds(Figure f, double cell, const QList<QPoint>& cells) {
    for (const QPoint& rc : cells)
        diamond(f, {0, 0}, cell, cell, rc.x(), rc.y());
    return f;
}

// x() pairs with the grid's first count and y() with its second, as {3, 6} does on the 4 × 7 grid
// of NPZheng 10. The answers show that each split cell adds four squares: a 2 × 2 grid holds 5
// squares, and NPZheng 4, with one split cell, has 9.
Figure withQuarters(Figure f, double cell, const QList<QPoint>& cells) {
    for (const QPoint& rc : cells)
        subdivide(f, {0, 0}, cell, cell, rc.x(), rc.y());
    return f;
}

// Covers lines only; dots play no part. Each line's rect is normalized because a line may run
// leftward or upward. b starts null and takes the first line's rect, and the later rects are
// united into it.
QRectF bounds(const Figure& f) {
    QRectF b;
    for (const QLineF& l : f.lines)
        b = b.isNull() ? QRectF(l.p1(), l.p2()).normalized() : b.united(QRectF(l.p1(), l.p2()).normalized());
    return b;
}

// Two figures side by side, `gap` apart, their middles level.
Figure twoParts(Figure a, Figure b, double gap) {
    // b is shifted so its left edge lies `gap` past a's right edge and its vertical centre meets
    // a's. If a ends at x = 320, b starts at 0 and gap is 70, then b moves 390 to the right.
    const QRectF ba = bounds(a), bb = bounds(b);
    b.translate({ba.right() + gap - bb.left(), ba.center().y() - bb.center().y()});
    a.add(b);
    return a;
}

Figure fromLines(const QList<QLineF>& lines) {
    Figure f;
    f.lines = lines;
    return f;
}

// Both arms start at the vertex. Dropping g's first dot relies on pointsOnSegment putting the
// start point first. With 6 and 5 points, as in NPXianDuan 3, the answer is C(6, 2) + C(5, 2) = 15
// + 10 = 25.
Figure angleWithPoints(QPointF vertex, QPointF a, int na, QPointF b, int nb) {
    Figure f = pointsOnSegment(vertex, a, na);
    Figure g = pointsOnSegment(vertex, b, nb);
    g.dots.removeFirst(); // the vertex is marked once
    f.add(g);
    return f;
}

// A trapezoid 500 wide at the bottom whose sides meet far above it.
Figure trapezoid(const QList<double>& heights, const QList<QList<double>>& bands) {
    // All six NPTixing pictures share the fixed point (250, −420) and the width 500. Only the band
    // heights and the cut positions within each band change from picture to picture.
    return trapezoidBands({250, -420}, 0, 500, heights, bands);
}

using Maker = std::function<Figure()>;

// Built once, on the first call, as a function-local static; a maker runs only when figure() asks
// for it. Picture n of a prefix is makers[n − 1]. Each prefix has exactly as many makers as
// CountRules::figureKinds lists answers for it, so inserting or reordering here shifts every later
// answer.
const QList<std::pair<QString, QList<Maker>>>& table() {
    static const QList<std::pair<QString, QList<Maker>>> t{
        {QStringLiteral("NPbox"),
         {[] {
              // Each answer in this family equals the sum of the heights: sixteen 3s give 48, and
              // {4, 3, 2, 1} gives 10.
              return cubeStack({{3, 3, 3, 3}, {3, 3, 3, 3}, {3, 3, 3, 3}, {3, 3, 3, 3}});
          },
          [] {
              return cubeStack({{4, 3, 2, 1}});
          },
          [] {
              return cubeStack({{3, 3, 2}, {3, 2, 1}, {1, 1, 0}});
          },
          [] {
              return cubeStack({{2, 2, 2}, {2, 2, 2}});
          },
          [] {
              return cubeStack({{3, 3, 2}, {2, 2, 1}, {2, 1, 1}});
          },
          [] {
              return cubeStack({{3, 3, 3}});
          },
          [] {
              return cubeStack({{3, 2, 1}, {2, 2, 1}, {1, 1, 1}});
          },
          [] {
              return cubeStack({{2, 1}, {2, 1}, {2, 1}});
          },
          [] {
              return cubeStack({{3, 2, 1}, {3, 2, 1}, {1, 0, 0}});
          },
          [] {
              return cubeStack({{4, 3}, {2, 1}});
          },
          [] {
              return cubeStack({{3, 3}, {2, 2}, {2, 1}});
          },
          [] {
              return cubeStack({{1, 1, 1}, {1, 1, 1}, {1, 1, 1}});
          }}},
        {QStringLiteral("NPSan"),
         {[] {
              // The fan answers are C(n, 2) times the length of the last list. Here that is 10,
              // then 20 for {0.55, 1}, and 24 when n = 4 with four entries.
              return fan({250, 0}, {60, 300}, {440, 300}, 5, {1});
          },
          [] {
              // Triangle grids with 4, 3 and 5 rows have the answers 27, 13 and 48.
              return triangleGrid({250, 0}, 360, 4);
          },
          [] {
              return triangleGrid({250, 0}, 330, 3);
          },
          [] {
              return triangleGrid({250, 0}, 380, 5);
          },
          [] {
              return fan({250, 0}, {50, 320}, {450, 320}, 5, {0.55, 1});
          },
          [] {
              return fan({250, 0}, {70, 320}, {430, 320}, 4, {0.4, 0.6, 0.8, 1});
          },
          [] {
              return fan({250, 0}, {70, 320}, {430, 320}, 4, {0.45, 0.72, 1});
          },
          [] {
              return twoParts(fan({160, 0}, {0, 300}, {320, 300}, 5, {0.55, 1}),
                              box(280, 280, {"d1", "d2", "mv"}), 70);
          },
          [] {
              // Four 120-wide cells in one row, each crossed by both of its diagonals.
              Figure f = grid({0, 0}, 1, 4, 120, 120);
              for (int i = 0; i < 4; ++i) {
                  f.add(QLineF(120 * i, 0, 120 * i + 120, 120));
                  f.add(QLineF(120 * i + 120, 0, 120 * i, 120));
              }
              return f;
          },
          [] {
              // The two parts are counted together: 24 from the left fan plus 15 from the six-way
              // fan make the answer 39.
              return twoParts(fan({150, 0}, {0, 300}, {300, 300}, 4, {0.4, 0.6, 0.8, 1}),
                              fan({150, 0}, {0, 300}, {300, 300}, 6, {1}), 70);
          },
          [] {
              return polygonWithDiagonals({200, 190}, 190, 5);
          }}},
        {QStringLiteral("NPZheng"),
         {[] {
              // Squares in a 5 × 5 grid: 25 + 16 + 9 + 4 + 1 = 55. The 5 × 9 grid two pictures on
              // gives 45 + 32 + 21 + 12 + 5 = 115, the family's largest answer and its bound.
              return grid({0, 0}, 5, 5, 64, 64);
          },
          [] {
              return withQuarters(grid({0, 0}, 3, 3, 100, 100), 100, {{0, 0}, {2, 2}});
          },
          [] {
              return grid({0, 0}, 5, 9, 58, 58);
          },
          [] {
              return withQuarters(grid({0, 0}, 2, 2, 140, 140), 140, {{0, 1}});
          },
          [] {
              return withQuarters(grid({0, 0}, 2, 2, 140, 140), 140, {{0, 0}, {1, 1}});
          },
          [] {
              return grid({0, 0}, 4, 7, 70, 70);
          },
          [] {
              return withQuarters(grid({0, 0}, 2, 5, 96, 96), 96, {{0, 0}, {1, 4}});
          },
          [] {
              return withDiamonds(grid({0, 0}, 3, 4, 96, 96), 96, {{1, 1}});
          },
          [] {
              return withDiamonds(grid({0, 0}, 3, 5, 88, 88), 88, {{1, 2}});
          },
          [] {
              return withQuarters(grid({0, 0}, 4, 7, 70, 70), 70, {{0, 0}, {0, 6}, {3, 0}, {3, 6}});
          }}},
        {QStringLiteral("NPChang"),
         {[] {
              // Rectangles in an m × n grid number C(m + 1, 2) · C(n + 1, 2). This one gives 10 ·
              // 10 = 100, and the next gives 6 · 15 = 90.
              return grid({0, 0}, 4, 4, 125, 50);
          },
          [] {
              return grid({0, 0}, 3, 5, 98, 80);
          },
          [] {
              return grid({0, 0}, 1, 4, 118, 74);
          },
          [] {
              return grid({0, 0}, 2, 2, 190, 130);
          },
          [] {
              return bricks({0, 0}, {5, 3, 1}, 470, 60);
          },
          [] {
              return grid({0, 0}, 1, 5, 96, 70);
          },
          [] {
              // The outline plus one cut each way gives three vertical and three horizontal lines,
              // so C(3, 2)² = 9 rectangles.
              return fromLines({{0, 0, 400, 0},
                                {400, 0, 400, 240},
                                {400, 240, 0, 240},
                                {0, 240, 0, 0},
                                {110, 0, 110, 240},
                                {0, 90, 400, 90}});
          },
          [] {
              return grid({0, 0}, 1, 7, 70, 104);
          },
          [] {
              return bricks({0, 0}, {4, 5}, 480, 70);
          }}},
        {QStringLiteral("NPJiao"),
         {[] {
              // All rays lie within a span under 180°, so every pair makes an angle: C(4, 2) = 6,
              // then 3 and 10 for the next two pictures.
              return rays({250, 300}, {20, 58, 100, 145}, 280);
          },
          [] {
              return rays({250, 300}, {30, 80, 135}, 280);
          },
          [] {
              return rays({250, 300}, {12, 46, 82, 118, 158}, 270);
          },
          [] {
              return rays({250, 200}, {0, 180, 90, 270, 38, 142}, 190);
          },
          [] {
              return box(300, 300, {"d1", "d2"});
          },
          [] {
              // These rays form three straight lines through one point. Of the 15 pairs, the 3
              // opposite pairs make 180°, which leaves 12. The eight rays of the last picture
              // leave 28 − 3 = 25.
              return rays({250, 200}, {0, 180, 60, 240, 120, 300}, 190);
          },
          [] {
              return twoParts(rays({0, 280}, {15, 50, 85, 125}, 250),
                              rays({0, 150}, {30, 210, 130, 310}, 130), 40);
          },
          [] {
              return box(300, 300, {"c0b", "c1a"});
          },
          [] {
              return rays({250, 190}, {25, 205, 115, 295}, 190);
          },
          [] {
              return rays({250, 200}, {0, 180, 60, 240, 120, 300, 30, 150}, 200);
          }}},
        {QStringLiteral("NPPXSBX"),
         {[] {
              // The parallelogram counts follow the grid rule: C(2, 2) · C(4, 2) = 6, then 18, 36
              // and 100.
              return slantedGrid({0, 0}, 1, 3, 140, 110, 70);
          },
          [] {
              return slantedGrid({0, 0}, 2, 3, 120, 90, 50);
          },
          [] {
              return slantedGrid({0, 0}, 3, 3, 110, 80, 40);
          },
          [] {
              return slantedGrid({0, 0}, 4, 4, 90, 66, 33);
          },
          [] {
              return bricks({0, 0}, {1, 2, 3}, 380, 90, 50);
          }}},
        {QStringLiteral("NPXianDuan"),
         {[] {
              // Seven points on one line give C(7, 2) = 21 segments.
              return pointsOnSegment({0, 200}, {520, 200}, 7);
          },
          [] {
              // The answers equal the sum of C(n, 2) over the three sides: {5, 5, 5} gives 30, and
              // {4, 5, 6} gives 6 + 10 + 15 = 31.
              return pointsOnPolygon({{250, 0}, {480, 380}, {20, 380}}, {5, 5, 5});
          },
          [] {
              return angleWithPoints({20, 330}, {500, 330}, 6, {330, 20}, 5);
          },
          [] {
              return pointsOnPolygon({{250, 0}, {480, 380}, {20, 380}}, {4, 5, 6});
          },
          [] {
              return pointsOnSegment({0, 300}, {500, 60}, 5);
          },
          [] {
              return pointsOnPolygon({{250, 0}, {480, 380}, {20, 380}}, {4, 4, 4});
          },
          [] {
              return pointsOnSegment({0, 200}, {480, 200}, 4);
          }}},
        {QStringLiteral("NPTixing"),
         {[] {
              return trapezoid({0, 150, 300}, {{110, 390}, {110, 390}});
          },
          [] {
              return trapezoid({0, 300}, {{110, 390}});
          },
          [] {
              return trapezoid({0, 150, 300}, {{}, {160, 340}});
          },
          [] {
              return trapezoid({0, 100, 200, 300}, {{250}, {250}, {250}});
          },
          [] {
              return trapezoid({0, 150, 300}, {{180}, {320}});
          },
          [] {
              // Five cuts at sixths of the 500 base, repeated in each of the three bands.
              const QList<double> xs{500.0 / 6, 1000.0 / 6, 250, 2000.0 / 6, 2500.0 / 6};
              return trapezoid({0, 100, 200, 300}, {xs, xs, xs});
          }}},
    };
    return t;
}

} // namespace

// The prefix is matched without regard to case. A number outside 1 … count moves on to the next
// entry, and no match returns a default Figure. The stored prefix is the table's spelling:
// ("npsan", 4) gives the five-row triangle grid named "NPSan" with number 4.
Figure figure(const QString& prefix, int number) {
    for (const auto& [name, makers] : table()) {
        if (name.compare(prefix, Qt::CaseInsensitive) != 0 || number < 1 || number > makers.size())
            continue;
        Figure f = makers[number - 1]();
        f.prefix = name;
        f.number = number;
        return f;
    }
    return {};
}

// Lists the figures in table order, one prefix after another. Each goes through figure(), so its
// prefix and number are set there.
QList<Figure> all() {
    QList<Figure> figures;
    for (const auto& [name, makers] : table())
        for (int n = 1; n <= makers.size(); ++n)
            figures << figure(name, n);
    return figures;
}

} // namespace CountFigures
