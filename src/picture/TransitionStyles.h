#pragma once

#include <QList>
#include <QPointF>
#include <QRect>
#include <QSize>
#include <QString>
#include <QtGlobal>

// The album's transitions: 172 numbered effects (style 0 is a plain change),
// built from families of effects times directions and block sizes. This file
// holds what can be decided without pixels: the catalogue, the order in which
// blocks appear, and the geometry of every step. TransitionRenderer paints it.
namespace Transition {

constexpr int StyleCount = 172; // styles 1 … 172; 0 shows the picture at once
constexpr int Step = 3;         // progress added per step, out of 100
constexpr int DelayMs = 30;     // time between steps

enum class Family {
    Wipe,            // an edge sweeps across (8 directions)
    SplitOpen,       // a slit in the middle opens (horizontal, vertical)
    SplitClose,      // two edges close in on the middle
    BoxOut,          // a rectangle grows from the centre
    BoxIn,           // the frame closes in on the centre
    SlideIn,         // the new picture slides in over the old
    SlideOut,        // the old picture slides away
    Push,            // the new picture pushes the old one out
    DoorsOpen,       // the old picture parts in two halves
    DoorsClose,      // the new picture closes in two halves
    Blinds,          // bands open together (orientation, direction, band count)
    StaggeredBlinds, // bands open one after another
    Checker,         // a checkerboard, one colour ahead of the other
    RandomBlocks,    // blocks in random order
    SpiralIn,        // blocks spiral in from the edge
    SpiralOut,       // blocks spiral out from the centre
    Snake,           // blocks row by row (or column by column), turning at the ends
    DiagonalBlocks,  // blocks by diagonals from a corner
    CircleOut,       // a circle opens from the centre
    CircleIn,        // a circle closes on the centre
    CornerCircle,    // a quarter circle grows from a corner
    DiamondOut,      // a diamond opens from the centre
    DiamondIn,       // a diamond closes on the centre
    CircleGrid,      // circles grow in every cell of a grid
    DiamondGrid,     // diamonds grow in every cell of a grid
    RectGrid,        // rectangles grow in every cell of a grid
    ClockSweep,      // a clock hand sweeps round the centre
    EdgeFan,         // a hand sweeps half round from the middle of an edge
    CornerFan,       // a hand sweeps a quarter round from a corner
    Windmill,        // two or four blades sweep together
    SplitSweep,      // two hands part from one side and meet at the other
    Dissolve,        // pixels (or small squares) in random order
    CrossFade,       // the old picture fades into the new
    FadeBlack,       // through black
    FadeWhite,       // through white
    ZoomIn,          // the new picture grows from a point
    ZoomOut,         // the old picture shrinks to a point
    Stretch,         // the new picture is stretched in from an edge
    Squeeze,         // the new picture squeezes the old out of an edge
    Comb,            // strips slide in from alternate sides
    RandomLines,     // single lines in random order
    Drip,            // strips run down (or across) at random speeds
    Cross,           // a plus sign opens from the centre
    XCross,          // an X opens from the centre
};

// Motion directions: where the edge or the picture moves to.
enum Direction { Right, Left, Down, Up, DownRight, DownLeft, UpRight, UpLeft };
QPoint directionVector(int direction); // (1,0) for Right, (1,1) for DownRight, …

enum Orientation { Horizontal, Vertical };

struct Style {
    Family family = Family::Wipe;
    int variant = 0; // direction, orientation, corner, anchor, start … per family
    int size = 0;    // band or block count across, pixel size, blade count
    bool operator==(const Style&) const = default;
};

// Style n (1 … StyleCount).
Style style(int n);
// A short English name for benchmarks and logs, such as "blinds h down 12".
QString styleName(int n);

// Progress 0 … 100 at step k of a transition: k·Step, at most 100.
int progressAt(int step);
// The step reached after `elapsedMs` when every step keeps its DelayMs, so a slow
// frame is made up by skipping ahead instead of stretching the effect.
int stepAfter(qint64 elapsedMs);

// A run of pixels [x0, x1) on one row.
struct Span {
    int x0 = 0;
    int x1 = 0;
    bool operator==(const Span&) const = default;
};

// Splits `length` pixels into `count` parts that cover it exactly: part i is
// [edge(i), edge(i+1)).
int partEdge(int length, int count, int i);

// A grid of about `cols` blocks across whose blocks are close to square.
QSize gridFor(QSize area, int cols);
QRect cellRect(QSize area, QSize grid, int col, int row);

// Order tables: the position in which each block of a cols × rows grid (index
// row·cols + col) appears. Every table is a permutation of 0 … cols·rows−1.
QList<int> spiralOrder(int cols, int rows, bool clockwise); // from the top-left corner inwards
QList<int> snakeOrder(int cols, int rows, Orientation o);   // from the top-left corner
QList<int> diagonalOrder(int cols, int rows, int corner);   // corner 0 TL, 1 TR, 2 BR, 3 BL
QList<int> randomOrder(int count, quint64 seed);
QList<int> reversed(const QList<int>& order);

// How far block number `rank` (0-based, of `count`) has grown at progress t:
// blocks start one after another with some overlap, all are whole at t = 1.
double blockGrowth(int rank, int count, double t);
// A block grown by `growth` (0 … 1) from its centre; the whole block at 1.
QRect grownRect(const QRect& block, double growth);

// The part of a band, cell or edge revealed from one side: `reverse` reveals
// from the far side. `length` of the band, `growth` 0 … 1.
Span revealFrom(int start, int length, double growth, bool reverse);

// Spans of a polygon on row y (pixel centres inside, even-odd rule), clipped
// to 0 … width.
QList<Span> polygonSpans(const QList<QPointF>& polygon, int y, int width);
// A pie slice from `centre` between two angles (degrees clockwise from 12
// o'clock), reaching at least `radius`. A sweep of 360 or more is a full disc.
QList<QPointF> wedge(QPointF centre, double fromDeg, double sweepDeg, double radius);
// Pixel centres of row y inside a circle or a diamond, clipped to [left, right).
Span circleSpan(QPointF centre, double radius, int y, int left, int right);
Span diamondSpan(QPointF centre, double halfWidth, double halfHeight, int y, int left, int right);

// The zoom anchors: 0 centre, then 1 TL, 2 T, 3 TR, 4 R, 5 BR, 6 B, 7 BL, 8 L.
QPointF anchorPoint(int anchor, QSize area);
// A rectangle of `scale` times the area, held at the anchor.
QRectF zoomRect(QSize area, int anchor, double scale);

} // namespace Transition
