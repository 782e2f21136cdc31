/*
 * Builds count-the-shapes figures from simple families of lines, marked points and unit cubes.
 * Most family functions return a new Figure, while subdivide and diamond add lines to one the
 * caller passes in. Parts are combined with Figure::add and moved with translate. Coordinates grow
 * to the right and downward.
 */
#include "CountFigures.h"

#include <QtMath>

namespace CountFigures {

// Appends all three lists. markPoints stays set if either part had it.
void Figure::add(const Figure& other) {
    lines << other.lines;
    dots << other.dots;
    cubes << other.cubes;
    markPoints = markPoints || other.markPoints;
}

// Only lines and dots move; cubes keep their integer grid positions.
void Figure::translate(QPointF by) {
    for (QLineF& l : lines)
        l.translate(by);
    for (QPointF& d : dots)
        d += by;
}

namespace Family {

Figure grid(QPointF at, int rows, int cols, double w, double h) {
    return slantedGrid(at, rows, cols, w, h, 0);
}

Figure slantedGrid(QPointF at, int rows, int cols, double w, double h, double lean) {
    Figure f;
    // Row line i is shifted by (rows − i) × lean, so the top edge sits furthest right. With rows =
    // 2 and lean = 10, the top, middle and bottom lines start at +20, +10 and +0. h must not be
    // zero.
    const double shift = lean / h; // sideways per unit of height
    for (int i = 0; i <= rows; ++i) {
        const double y = at.y() + i * h;
        const double x = at.x() + (rows - i) * h * shift;
        f.add(QLineF(x, y, x + cols * w, y));
    }
    for (int j = 0; j <= cols; ++j) {
        const double x = at.x() + j * w;
        f.add(QLineF(x + rows * h * shift, at.y(), x, at.y() + rows * h));
    }
    return f;
}

Figure bricks(QPointF at, const QList<int>& cols, double width, double h, double lean) {
    Figure f;
    const int rows = int(cols.size());
    const double shift = lean / h;
    // Gives the left edge at height y: at.x at the stack's bottom, and rows × lean further right
    // at its top.
    auto left = [&](double y) { return at.x() + (at.y() + rows * h - y) * shift; };
    for (int i = 0; i <= rows; ++i) {
        const double y = at.y() + i * h;
        f.add(QLineF(left(y), y, left(y) + width, y));
    }
    for (int i = 0; i < rows; ++i) {
        const double top = at.y() + i * h, bottom = top + h;
        for (int j = 0; j <= cols[i]; ++j) {
            // cols[i] must not be zero, since it divides the width.
            const double dx = width * j / cols[i];
            // The outer sides run the full height; only the inner walls belong to a band.
            if ((j == 0 || j == cols[i]) && i > 0)
                continue;
            // The outer sides are drawn once, from band 0 down to the stack's bottom. With cols
            // {2, 3}, band 0 draws both sides and a wall at width/2, and band 1 draws walls at
            // width/3 and 2·width/3.
            const double end = (j == 0 || j == cols[i]) ? at.y() + rows * h : bottom;
            f.add(QLineF(left(top) + dx, top, left(end) + dx, end));
        }
    }
    return f;
}

void subdivide(Figure& f, QPointF at, double w, double h, int row, int col) {
    // Adds the two midlines of cell (row, col), splitting it into four quarter cells.
    const double x = at.x() + col * w, y = at.y() + row * h;
    f.add(QLineF(x + w / 2, y, x + w / 2, y + h));
    f.add(QLineF(x, y + h / 2, x + w, y + h / 2));
}

void diamond(Figure& f, QPointF at, double w, double h, int row, int col) {
    const double x = at.x() + col * w, y = at.y() + row * h;
    const QPointF top(x + w / 2, y), right(x + w, y + h / 2), bottom(x + w / 2, y + h), left(x, y + h / 2);
    f.add(QLineF(top, right));
    f.add(QLineF(right, bottom));
    f.add(QLineF(bottom, left));
    f.add(QLineF(left, top));
}

Figure triangleGrid(QPointF apex, double side, int k) {
    Figure f;
    // Uses the equilateral height side·√3/2. Each i adds three lines at fraction t = i/k, one
    // parallel to each side. At t = 0 each line collapses to a corner, and at t = 1 it is a side.
    // k must be at least 1.
    const double h = side * std::sqrt(3.0) / 2;
    const QPointF a = apex, b(apex.x() - side / 2, apex.y() + h), c(apex.x() + side / 2, apex.y() + h);
    auto at = [](QPointF p, QPointF q, double t) { return p + (q - p) * t; };
    for (int i = 0; i <= k; ++i) {
        const double t = double(i) / k;
        // Parallel to each side in turn.
        f.add(QLineF(at(a, b, t), at(a, c, t)));
        f.add(QLineF(at(b, a, t), at(b, c, t)));
        f.add(QLineF(at(c, a, t), at(c, b, t)));
    }
    return f;
}

Figure fan(QPointF apex, QPointF left, QPointF right, int n, const QList<double>& across) {
    Figure f;
    for (int i = 0; i < n; ++i)
        f.add(QLineF(apex, left + (right - left) * (double(i) / (n - 1))));
    for (double t : across)
        f.add(QLineF(apex + (left - apex) * t, apex + (right - apex) * t));
    return f;
}

Figure rays(QPointF vertex, const QList<double>& degrees, double length) {
    Figure f;
    for (double d : degrees) {
        const double a = qDegreesToRadians(d);
        // The sine is negated because y grows downward, so 90° points straight up: (0, −1).
        f.add(QLineF(vertex, vertex + QPointF(std::cos(a), -std::sin(a)) * length));
    }
    return f;
}

Figure pointsOnSegment(QPointF a, QPointF b, int n) {
    Figure f;
    f.markPoints = true;
    f.add(QLineF(a, b));
    for (int i = 0; i < n; ++i)
        f.dots << a + (b - a) * (double(i) / (n - 1));
    return f;
}

Figure pointsOnPolygon(const QList<QPointF>& corners, const QList<int>& counts) {
    Figure f;
    f.markPoints = true;
    for (int i = 0; i < corners.size(); ++i) {
        // The last side wraps back to the first corner. Adjacent sides both dot their shared
        // corner, and counts needs one entry per corner.
        const QPointF a = corners[i], b = corners[(i + 1) % corners.size()];
        f.add(QLineF(a, b));
        const int n = counts[i];
        for (int k = 0; k < n; ++k)
            f.dots << a + (b - a) * (double(k) / (n - 1));
    }
    return f;
}

Figure trapezoidBands(QPointF apex, double left, double right, const QList<double>& heights,
                      const QList<QList<double>>& bandLines) {
    Figure f;
    const double bottom = heights.last();
    // Where the line from the apex through (x, bottom) is at height y.
    auto along = [&](double x, double y) {
        // Maps a point x on the bottom base toward the apex. With apex (100, 0) and bottom 100, x
        // = 50 at y = 50 gives 75. bottom must differ from apex.y.
        return apex.x() + (x - apex.x()) * (y - apex.y()) / (bottom - apex.y());
    };
    for (double y : heights)
        f.add(QLineF(along(left, y), y, along(right, y), y));
    f.add(QLineF(along(left, heights.first()), heights.first(), left, bottom));
    f.add(QLineF(along(right, heights.first()), heights.first(), right, bottom));
    // Stops at whichever runs out first, the given band lists or the gaps between heights.
    for (int band = 0; band < bandLines.size() && band + 1 < heights.size(); ++band) {
        const double y0 = heights[band], y1 = heights[band + 1];
        for (double x : bandLines[band])
            f.add(QLineF(along(x, y0), y0, along(x, y1), y1));
    }
    return f;
}

Figure polygonWithDiagonals(QPointF centre, double radius, int corners) {
    Figure f;
    QList<QPointF> p;
    for (int i = 0; i < corners; ++i) {
        // The first corner sits straight above the centre. Pairing every i < j draws the sides and
        // all diagonals: 5 corners give 10 lines.
        const double a = qDegreesToRadians(-90.0 + 360.0 * i / corners);
        p << centre + QPointF(std::cos(a), std::sin(a)) * radius;
    }
    for (int i = 0; i < corners; ++i)
        for (int j = i + 1; j < corners; ++j)
            f.add(QLineF(p[i], p[j]));
    return f;
}

Figure cubeStack(const QList<QList<int>>& heights) {
    Figure f;
    // Rows may differ in length; each column gets its cubes at layers 0 to height − 1.
    for (int y = 0; y < heights.size(); ++y)
        for (int x = 0; x < heights[y].size(); ++x)
            for (int z = 0; z < heights[y][x]; ++z)
                f.cubes << Cube{x, y, z};
    return f;
}

} // namespace Family

} // namespace CountFigures
