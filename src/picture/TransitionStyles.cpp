/*
 * Builds the numbered catalogue of transition styles and supplies the geometry helpers that
 * painting them needs: grid sizes, exact cell edges, block reveal orders, staggered growth, and
 * the row spans of polygons, circles and diamonds. A style number n (from 1) selects catalogue
 * entry n − 1; 0 is named "plain" and has only a default Style. Order helpers return ranks, the
 * position of each block in its sequence, which a caller feeds to blockGrowth with the progress t.
 * Span helpers work one pixel row at a time and test pixel centres at y + 0.5, so neighbouring
 * shapes meet without gaps or double-painted pixels.
 */
#include "TransitionStyles.h"

#include <QStringList>
#include <QVarLengthArray>
#include <algorithm>
#include <cmath>
#include <numeric>
#include <random>

namespace Transition {

namespace {

// One catalogue row; its index plus one is the style number that style() and styleName() accept.
struct Entry {
    Style style;
    QString name;
};

// The loop index that picks a name here is also the entry's variant, so the name at index d labels
// variant d; Checker, Stretch and Squeeze use only the first four names.
const char* const kDirections[] = {"right",      "left",      "down",     "up",
                                   "down-right", "down-left", "up-right", "up-left"};
// Corner order matches diagonalOrder: corners 1 and 2 flip the column, and corners 2 and 3 flip
// the row.
const char* const kCorners[] = {"top-left", "top-right", "bottom-right", "bottom-left"};
// Index 0 is the centre, and 1 … 8 run clockwise from the top left, matching the cases of
// anchorPoint.
const char* const kAnchors[] = {"centre",       "top-left", "top",         "top-right", "right",
                                "bottom-right", "bottom",   "bottom-left", "left"};
const char* const kClock[] = {"12", "3", "6", "9"};
const char* const kEdges[] = {"top", "right", "bottom", "left"};

// Entries are appended in a fixed order, and that position is the style number, so inserting or
// moving an entry renumbers every later style. The size field means bands, columns, strips, blades
// or pixel size depending on the family, and is 0 where the family takes none.
QList<Entry> buildCatalogue() {
    QList<Entry> c;
    auto add = [&c](Family f, int variant, int size, const QString& name) {
        c.append({{f, variant, size}, name});
    };
    // Any value other than Horizontal is named "v".
    auto orient = [](int o) { return QString::fromLatin1(o == Horizontal ? "h" : "v"); };
    for (int d = 0; d < 8; ++d)
        add(Family::Wipe, d, 0, QStringLiteral("wipe %1").arg(QLatin1String(kDirections[d])));
    for (int o = 0; o < 2; ++o)
        add(Family::SplitOpen, o, 0, QStringLiteral("split open %1").arg(orient(o)));
    for (int o = 0; o < 2; ++o)
        add(Family::SplitClose, o, 0, QStringLiteral("split close %1").arg(orient(o)));
    add(Family::BoxOut, 0, 0, QStringLiteral("box out"));
    add(Family::BoxIn, 0, 0, QStringLiteral("box in"));
    for (int d = 0; d < 8; ++d)
        add(Family::SlideIn, d, 0, QStringLiteral("slide in %1").arg(QLatin1String(kDirections[d])));
    for (int d = 0; d < 8; ++d)
        add(Family::SlideOut, d, 0, QStringLiteral("slide out %1").arg(QLatin1String(kDirections[d])));
    for (int d = 0; d < 8; ++d)
        add(Family::Push, d, 0, QStringLiteral("push %1").arg(QLatin1String(kDirections[d])));
    for (int o = 0; o < 2; ++o)
        add(Family::DoorsOpen, o, 0, QStringLiteral("doors open %1").arg(orient(o)));
    for (int o = 0; o < 2; ++o)
        add(Family::DoorsClose, o, 0, QStringLiteral("doors close %1").arg(orient(o)));
    // Blinds: variant = orientation · 2 + reverse.
    for (int v = 0; v < 4; ++v)
        for (int bands : {6, 12, 24})
            add(Family::Blinds, v, bands,
                QStringLiteral("blinds %1%2 %3").arg(orient(v / 2), v % 2 ? " reverse" : "").arg(bands));
    for (int v = 0; v < 4; ++v)
        add(Family::StaggeredBlinds, v, 10,
            QStringLiteral("staggered blinds %1%2").arg(orient(v / 2), v % 2 ? " reverse" : ""));
    for (int d = 0; d < 4; ++d)
        for (int cols : {8, 12, 16})
            add(Family::Checker, d, cols,
                QStringLiteral("checker %1 %2").arg(QLatin1String(kDirections[d])).arg(cols));
    for (int cols : {8, 16, 32, 64})
        add(Family::RandomBlocks, 0, cols, QStringLiteral("random blocks %1").arg(cols));
    for (int cw = 0; cw < 2; ++cw)
        for (int cols : {8, 16}) {
            const QString turn = cw ? QStringLiteral("clockwise") : QStringLiteral("anticlockwise");
            add(Family::SpiralIn, cw, cols, QStringLiteral("spiral in %1 %2").arg(turn).arg(cols));
            add(Family::SpiralOut, cw, cols, QStringLiteral("spiral out %1 %2").arg(turn).arg(cols));
        }
    // Snake: variant = orientation · 2 + from the far end.
    for (int v = 0; v < 4; ++v)
        add(Family::Snake, v, 12, QStringLiteral("snake %1%2").arg(orient(v / 2), v % 2 ? " reverse" : ""));
    for (int corner = 0; corner < 4; ++corner)
        for (int cols : {8, 16})
            add(Family::DiagonalBlocks, corner, cols,
                QStringLiteral("diagonal blocks %1 %2").arg(QLatin1String(kCorners[corner])).arg(cols));
    add(Family::CircleOut, 0, 0, QStringLiteral("circle out"));
    add(Family::CircleIn, 0, 0, QStringLiteral("circle in"));
    for (int corner = 0; corner < 4; ++corner)
        add(Family::CornerCircle, corner, 0,
            QStringLiteral("corner circle %1").arg(QLatin1String(kCorners[corner])));
    add(Family::DiamondOut, 0, 0, QStringLiteral("diamond out"));
    add(Family::DiamondIn, 0, 0, QStringLiteral("diamond in"));
    for (int cols : {4, 8})
        add(Family::CircleGrid, 0, cols, QStringLiteral("circle grid %1").arg(cols));
    for (int cols : {4, 8})
        add(Family::DiamondGrid, 0, cols, QStringLiteral("diamond grid %1").arg(cols));
    // Clock sweeps: variant = start (12, 3, 6, 9 o'clock) · 2 + clockwise.
    for (int v = 0; v < 8; ++v)
        add(Family::ClockSweep, v, 0,
            QStringLiteral("clock from %1 %2")
                .arg(QLatin1String(kClock[v / 2]),
                     v % 2 ? QStringLiteral("clockwise") : QStringLiteral("anticlockwise")));
    for (int e = 0; e < 4; ++e)
        add(Family::EdgeFan, e, 0, QStringLiteral("fan from %1").arg(QLatin1String(kEdges[e])));
    for (int corner = 0; corner < 4; ++corner)
        add(Family::CornerFan, corner, 0, QStringLiteral("fan from %1").arg(QLatin1String(kCorners[corner])));
    for (int blades : {2, 4})
        for (int cw = 0; cw < 2; ++cw)
            add(Family::Windmill, cw, blades,
                QStringLiteral("windmill %1 %2").arg(blades).arg(cw ? "clockwise" : "anticlockwise"));
    add(Family::SplitSweep, 0, 0, QStringLiteral("split sweep from 12"));
    add(Family::SplitSweep, 1, 0, QStringLiteral("split sweep from 9"));
    for (int px : {1, 2, 4})
        add(Family::Dissolve, 0, px, QStringLiteral("dissolve %1 px").arg(px));
    add(Family::CrossFade, 0, 0, QStringLiteral("cross-fade"));
    add(Family::FadeBlack, 0, 0, QStringLiteral("fade through black"));
    add(Family::FadeWhite, 0, 0, QStringLiteral("fade through white"));
    for (int a = 0; a < 9; ++a)
        add(Family::ZoomIn, a, 0, QStringLiteral("zoom in from %1").arg(QLatin1String(kAnchors[a])));
    for (int a = 0; a < 9; ++a)
        add(Family::ZoomOut, a, 0, QStringLiteral("zoom out to %1").arg(QLatin1String(kAnchors[a])));
    for (int d = 0; d < 4; ++d)
        add(Family::Stretch, d, 0, QStringLiteral("stretch %1").arg(QLatin1String(kDirections[d])));
    for (int d = 0; d < 4; ++d)
        add(Family::Squeeze, d, 0, QStringLiteral("squeeze %1").arg(QLatin1String(kDirections[d])));
    for (int o = 0; o < 2; ++o)
        for (int strips : {8, 16})
            add(Family::Comb, o, strips, QStringLiteral("comb %1 %2").arg(orient(o)).arg(strips));
    for (int o = 0; o < 2; ++o)
        add(Family::RandomLines, o, 0, QStringLiteral("random lines %1").arg(orient(o)));
    add(Family::Cross, 0, 0, QStringLiteral("cross"));
    add(Family::XCross, 0, 0, QStringLiteral("x-cross"));
    for (int cols : {4, 8})
        add(Family::RectGrid, 0, cols, QStringLiteral("rectangle grid %1").arg(cols));
    add(Family::Drip, 0, 32, QStringLiteral("drip down"));
    add(Family::Drip, 1, 32, QStringLiteral("drip across"));
    return c;
}

// Built once, on the first call, by a function-local static, then shared by every later call. The
// count check against StyleCount only runs in builds where Q_ASSERT is active.
const QList<Entry>& catalogue() {
    static const QList<Entry> c = [] {
        QList<Entry> built = buildCatalogue();
        Q_ASSERT(built.size() == StyleCount);
        return built;
    }();
    return c;
}

} // namespace

// Both 0 and numbers past the end give a default-constructed Style.
Style style(int n) {
    const auto& c = catalogue();
    if (n < 1 || n > c.size())
        return {};
    return c[n - 1].style;
}

// Number 0 has a name even though style(0) returns only the default; numbers out of range give an
// empty string.
QString styleName(int n) {
    if (n == 0)
        return QStringLiteral("plain");
    const auto& c = catalogue();
    if (n < 1 || n > c.size())
        return {};
    return c[n - 1].name;
}

// Screen steps with y growing downward. A value matching none of the cases falls back to Right's
// vector.
QPoint directionVector(int direction) {
    switch (direction) {
    case Right:
        return {1, 0};
    case Left:
        return {-1, 0};
    case Down:
        return {0, 1};
    case Up:
        return {0, -1};
    case DownRight:
        return {1, 1};
    case DownLeft:
        return {-1, 1};
    case UpRight:
        return {1, -1};
    case UpLeft:
        return {-1, -1};
    }
    return {1, 0};
}

// Negative steps give 0, and large ones stop at 100.
int progressAt(int step) {
    return std::clamp(step * Step, 0, 100);
}

// Whole steps of DelayMs that have passed, capped at 1000 so a huge elapsed time still fits in an
// int.
int stepAfter(qint64 elapsedMs) {
    return elapsedMs <= 0 ? 0 : int(std::min<qint64>(elapsedMs / DelayMs, 1000));
}

// The 64-bit product keeps length · i from overflowing. For example, length 10 split into 3 gives
// edges 0, 3, 6 and 10, so the parts are 3, 3 and 4 wide and always tile the length exactly.
int partEdge(int length, int count, int i) {
    if (count <= 0)
        return 0;
    return int(qint64(length) * i / count);
}

// Rows are chosen so blocks come out near square. For 1920 × 1080 with 16 columns, a block is 120
// wide and rows = lround(9.0) = 9; with 64 columns, rows = 36. An empty area still yields a 1 × 1
// grid.
QSize gridFor(QSize area, int cols) {
    cols = std::clamp(cols, 1, std::max(1, area.width()));
    const double blockW = double(area.width()) / cols;
    const int rows =
        std::clamp(int(std::lround(area.height() / std::max(1.0, blockW))), 1, std::max(1, area.height()));
    return {cols, rows};
}

// Cells are built from shared partEdge values, so adjacent cells touch exactly and together cover
// the area.
QRect cellRect(QSize area, QSize grid, int col, int row) {
    const int x0 = partEdge(area.width(), grid.width(), col);
    const int x1 = partEdge(area.width(), grid.width(), col + 1);
    const int y0 = partEdge(area.height(), grid.height(), row);
    const int y1 = partEdge(area.height(), grid.height(), row + 1);
    return QRect(x0, y0, x1 - x0, y1 - y0);
}

namespace {
// Turns a sequence of block indices into ranks: ranks[index] = position.
QList<int> ranksOf(const QList<int>& sequence) {
    // The sequence must be a permutation of 0 … size − 1. For example, the sequence [2, 0, 1]
    // gives the ranks [1, 2, 0].
    QList<int> ranks(sequence.size(), 0);
    for (int pos = 0; pos < sequence.size(); ++pos)
        ranks[sequence[pos]] = pos;
    return ranks;
}
} // namespace

// Peels rings from the outside in. Clockwise runs the top row, the right column down, the bottom
// row back and the left column up; anticlockwise starts down the left column. The top < bottom and
// left < right guards stop a ring that is a single row or column from being listed twice. A 3 × 3
// grid clockwise gives the sequence 0, 1, 2, 5, 8, 7, 6, 3, 4, so the centre comes last.
QList<int> spiralOrder(int cols, int rows, bool clockwise) {
    QList<int> seq;
    seq.reserve(cols * rows);
    int left = 0, top = 0, right = cols - 1, bottom = rows - 1;
    while (left <= right && top <= bottom) {
        if (clockwise) {
            for (int c = left; c <= right; ++c)
                seq << top * cols + c;
            for (int r = top + 1; r <= bottom; ++r)
                seq << r * cols + right;
            if (top < bottom)
                for (int c = right - 1; c >= left; --c)
                    seq << bottom * cols + c;
            if (left < right)
                for (int r = bottom - 1; r > top; --r)
                    seq << r * cols + left;
        } else {
            for (int r = top; r <= bottom; ++r)
                seq << r * cols + left;
            for (int c = left + 1; c <= right; ++c)
                seq << bottom * cols + c;
            if (left < right)
                for (int r = bottom - 1; r >= top; --r)
                    seq << r * cols + right;
            if (top < bottom)
                for (int c = right - 1; c > left; --c)
                    seq << top * cols + c;
        }
        ++left, ++top, --right, --bottom;
    }
    return ranksOf(seq);
}

// Rows, or columns, alternate direction. Three columns by two rows, horizontal, gives the sequence
// 0, 1, 2, 5, 4, 3.
QList<int> snakeOrder(int cols, int rows, Orientation o) {
    QList<int> seq;
    seq.reserve(cols * rows);
    if (o == Horizontal) {
        for (int r = 0; r < rows; ++r)
            for (int i = 0; i < cols; ++i)
                seq << r * cols + (r % 2 ? cols - 1 - i : i);
    } else {
        for (int c = 0; c < cols; ++c)
            for (int i = 0; i < rows; ++i)
                seq << (c % 2 ? rows - 1 - i : i) * cols + c;
    }
    return ranksOf(seq);
}

// Visits the anti-diagonals d = c + r, each in order of rising r, then mirrors the grid for the
// chosen corner. A 2 × 2 grid gives the sequence 0, 1, 2, 3 from corner 0 and 3, 2, 1, 0 from
// corner 2.
QList<int> diagonalOrder(int cols, int rows, int corner) {
    QList<int> seq;
    seq.reserve(cols * rows);
    for (int d = 0; d <= cols + rows - 2; ++d)
        for (int r = 0; r < rows; ++r) {
            const int c = d - r;
            if (c < 0 || c >= cols)
                continue;
            // Measured from the chosen corner.
            const int col = (corner == 1 || corner == 2) ? cols - 1 - c : c;
            const int row = (corner == 2 || corner == 3) ? rows - 1 - r : r;
            seq << row * cols + col;
        }
    return ranksOf(seq);
}

// A Fisher–Yates shuffle driven by the seed, so the same seed and count always give the same
// order. A shuffled permutation is returned directly, because it serves as ranks just as well as a
// sequence does.
QList<int> randomOrder(int count, quint64 seed) {
    QList<int> seq(count);
    std::iota(seq.begin(), seq.end(), 0);
    std::mt19937_64 engine(seed);
    for (int i = count - 1; i > 0; --i) {
        const int j = int(engine() % quint64(i + 1));
        std::swap(seq[i], seq[j]);
    }
    return seq;
}

// Rank r becomes size − 1 − r, so the block that came last now goes first.
QList<int> reversed(const QList<int>& order) {
    QList<int> r(order.size());
    for (int i = 0; i < order.size(); ++i)
        r[i] = int(order.size()) - 1 - order[i];
    return r;
}

// Blocks start growing one after another in rank order, and each takes overlap ranks' worth of
// progress to finish. With 64 blocks, overlap is 8; at t = 0.5, g = (35.5 − rank) / 8, so rank 27
// is full, rank 31 is at 0.56 and rank 36 is at 0. At t = 1 every rank reaches at least 1. A count
// of 0 or less counts as fully grown.
double blockGrowth(int rank, int count, double t) {
    if (count <= 0)
        return 1;
    // About an eighth of the blocks grow at once, so the effect flows.
    const double overlap = std::max(1.0, count / 8.0);
    const double g = (t * (count - 1 + overlap) - rank) / overlap;
    return std::clamp(g, 0.0, 1.0);
}

// Shrinks the block about its centre, with odd remainders leaning toward the top left. For
// example, a block 10 wide at growth 0.5 becomes 5 wide and starts 2 pixels in. A growth of 0 or
// less gives an empty rectangle.
QRect grownRect(const QRect& block, double growth) {
    if (growth <= 0)
        return {};
    const int w = int(std::lround(block.width() * growth));
    const int h = int(std::lround(block.height() * growth));
    return QRect(block.x() + (block.width() - w) / 2, block.y() + (block.height() - h) / 2, w, h);
}

// The end is exclusive. With start 100, length 40 and growth 0.25, n = 10, giving 100 … 110, or
// 130 … 140 when reversed.
Span revealFrom(int start, int length, double growth, bool reverse) {
    const int n = std::clamp(int(std::lround(length * growth)), 0, length);
    return reverse ? Span{start + length - n, start + length} : Span{start, start + n};
}

// Scanline fill: edges are crossed at the pixel centre, crossings are paired even–odd after
// sorting, and the result is clipped to 0 … width. Each edge counts over lo ≤ yc < hi, so a vertex
// two edges share is crossed once. Horizontal edges and polygons with fewer than three points add
// nothing.
QList<Span> polygonSpans(const QList<QPointF>& polygon, int y, int width) {
    QList<Span> spans;
    const int n = int(polygon.size());
    if (n < 3)
        return spans;
    const double yc = y + 0.5;
    QVarLengthArray<double, 16> xs;
    for (int i = 0; i < n; ++i) {
        // Each edge is taken from its upper end, so an edge two polygons share
        // gives both the same crossing and no pixel falls between them.
        QPointF a = polygon[i];
        QPointF b = polygon[(i + 1) % n];
        if (b.y() < a.y() || (b.y() == a.y() && b.x() < a.x()))
            std::swap(a, b);
        if (a.y() == b.y())
            continue;
        const double lo = std::min(a.y(), b.y()), hi = std::max(a.y(), b.y());
        if (yc < lo || yc >= hi)
            continue;
        xs.append(a.x() + (yc - a.y()) * (b.x() - a.x()) / (b.y() - a.y()));
    }
    std::sort(xs.begin(), xs.end());
    for (int i = 0; i + 1 < xs.size(); i += 2) {
        // Pixels whose centre lies in [xs[i], xs[i+1]).
        const int x0 = std::clamp(int(std::ceil(xs[i] - 0.5)), 0, width);
        const int x1 = std::clamp(int(std::ceil(xs[i + 1] - 0.5)), 0, width);
        if (x1 <= x0)
            continue;
        // The crossings are sorted, so spans arrive left to right, and a span that touches or
        // overlaps the previous one is merged into it.
        if (!spans.isEmpty() && spans.last().x1 >= x0)
            spans.last().x1 = std::max(spans.last().x1, x1);
        else
            spans.append({x0, x1});
    }
    return spans;
}

namespace {
// The direction of a clock angle; exact at the quarters, where blades meet.
QPointF clockDirection(double deg) {
    // 0° points to 12 o'clock and angles grow clockwise on screen, so 90° is (1, 0). The quarters
    // are returned exactly because sin and cos leave tiny residues there.
    double a = std::fmod(deg, 360.0);
    if (a < 0)
        a += 360.0;
    if (a == 0)
        return {0, -1};
    if (a == 90)
        return {1, 0};
    if (a == 180)
        return {0, 1};
    if (a == 270)
        return {-1, 0};
    const double r = a * M_PI / 180.0;
    return {std::sin(r), -std::cos(r)};
}
} // namespace

// A pie slice from fromDeg, turning clockwise for a positive sweep and anticlockwise for a
// negative one. A zero sweep gives an empty polygon. Each arc segment spans at most 5°; for
// example, a 90° sweep uses 18 segments, 19 arc points and the centre.
QList<QPointF> wedge(QPointF centre, double fromDeg, double sweepDeg, double radius) {
    QList<QPointF> poly;
    if (sweepDeg == 0)
        return poly;
    const double sweep = std::clamp(sweepDeg, -360.0, 360.0);
    // Points far enough out that the chords stay beyond `radius`.
    const double r = radius * 1.1 + 2;
    const int segments = std::max(2, int(std::ceil(std::abs(sweep) / 5.0)));
    poly.reserve(segments + 2);
    // A full turn is a disc: its two straight edges would cancel out, leaving
    // a hairline gap where rounding keeps them apart.
    const bool full = std::abs(sweep) >= 360.0;
    if (!full)
        poly << centre;
    for (int i = 0; i < segments + (full ? 0 : 1); ++i) {
        poly << centre + r * clockDirection(fromDeg + sweep * i / segments);
    }
    return poly;
}

// Covers pixels in row y whose centres lie inside the circle, clipped to [left, right); an empty
// row returns {left, left}. For example, with centre (10, 10), radius 3 and y = 10, half ≈ 2.958,
// so the span is 7 … 13.
Span circleSpan(QPointF centre, double radius, int y, int left, int right) {
    const double dy = y + 0.5 - centre.y();
    const double h2 = radius * radius - dy * dy;
    if (radius <= 0 || h2 < 0)
        return {left, left};
    const double half = std::sqrt(h2);
    const int x0 = std::clamp(int(std::ceil(centre.x() - half - 0.5)), left, right);
    const int x1 = std::clamp(int(std::floor(centre.x() + half - 0.5)) + 1, left, right);
    return x1 > x0 ? Span{x0, x1} : Span{left, left};
}

// The half width shrinks linearly to 0 at halfHeight from the centre row; rows that are farther
// out, or a flat diamond, give the empty span {left, left}.
Span diamondSpan(QPointF centre, double halfWidth, double halfHeight, int y, int left, int right) {
    if (halfWidth <= 0 || halfHeight <= 0)
        return {left, left};
    const double dy = std::abs(y + 0.5 - centre.y());
    const double half = halfWidth * (1.0 - dy / halfHeight);
    if (half < 0)
        return {left, left};
    const int x0 = std::clamp(int(std::ceil(centre.x() - half - 0.5)), left, right);
    const int x1 = std::clamp(int(std::floor(centre.x() + half - 0.5)) + 1, left, right);
    return x1 > x0 ? Span{x0, x1} : Span{left, left};
}

// Uses the same indices as the anchor names; any other value gives the centre.
QPointF anchorPoint(int anchor, QSize area) {
    const double w = area.width(), h = area.height();
    switch (anchor) {
    case 1:
        return {0, 0};
    case 2:
        return {w / 2, 0};
    case 3:
        return {w, 0};
    case 4:
        return {w, h / 2};
    case 5:
        return {w, h};
    case 6:
        return {w / 2, h};
    case 7:
        return {0, h};
    case 8:
        return {0, h / 2};
    default:
        return {w / 2, h / 2};
    }
}

// Scales the area about the anchor. For 1920 × 1080 at scale 0.5, the bottom-right anchor (5)
// gives (960, 540, 960, 540), and the centre gives (480, 270, 960, 540).
QRectF zoomRect(QSize area, int anchor, double scale) {
    const QPointF a = anchorPoint(anchor, area);
    // The anchor keeps its relative place inside the scaled rectangle.
    const double fx = area.width() > 0 ? a.x() / area.width() : 0.5;
    const double fy = area.height() > 0 ? a.y() / area.height() : 0.5;
    const double w = area.width() * scale, h = area.height() * scale;
    return QRectF(a.x() - fx * w, a.y() - fy * h, w, h);
}

} // namespace Transition
