// Figures shared by several tip pictures: bridges, honeycomb, snowflakes, maps, squares.

#include "TipScenes.h"

#include <QtMath>

namespace Tip {

void sevenBridges(QPainter& p, const QRectF& r, QList<QPointF>* lands) {
    const qreal w = r.width(), h = r.height(), x0 = r.left(), y0 = r.top();
    auto at = [&](qreal fx, qreal fy) { return QPointF(x0 + fx * w, y0 + fy * h); };
    box(p, r, kGrass, kGrass, 4, 0);
    QPainterPath river;
    river.addRect(QRectF(at(0, 0.25), at(1, 0.4)));
    river.addRect(QRectF(at(0, 0.6), at(1, 0.75)));
    river.addRect(QRectF(at(0, 0.25), at(0.14, 0.75)));
    river.addRect(QRectF(at(0.56, 0.25), at(0.66, 0.75)));
    // With WindingFill, simplified() merges the overlapping rectangles into one outline, so no
    // seams are stroked where they overlap.
    river.setFillRule(Qt::WindingFill);
    shape(p, river.simplified(), kWater, kWater.darker(115), 1);
    // Seven bridges: two north and two south of the island, one to the east land,
    // and one on each branch between the banks and the east land.
    auto bridge = [&](QPointF c, bool across) {
        // A bridge across a horizontal band is 0.22h tall, longer than the band's 0.15h. A bridge
        // across the vertical channel is 0.15w wide, against the channel's 0.1w.
        const QRectF b = across ? QRectF(c.x() - w * 0.035, c.y() - h * 0.11, w * 0.07, h * 0.22)
                                : QRectF(c.x() - w * 0.075, c.y() - h * 0.04, w * 0.15, h * 0.08);
        box(p, b, QColor(190, 130, 80), QColor(120, 80, 40), 2, 1.3);
    };
    // Four bridges, at x 0.26 and 0.44, join the island to the north bank (band centre 0.325) and
    // the south bank (0.675).
    for (qreal fx : {0.26, 0.44}) {
        bridge(at(fx, 0.325), true);
        bridge(at(fx, 0.675), true);
    }
    bridge(at(0.61, 0.5), false);
    // These two, at x 0.84, join the north and south banks to the east land.
    bridge(at(0.84, 0.325), true);
    bridge(at(0.84, 0.675), true);
    // When asked, the land centres are returned in the order north bank, south bank, island, east
    // land.
    if (lands)
        *lands = {at(0.45, 0.12), at(0.45, 0.88), at(0.35, 0.5), at(0.84, 0.5)};
}

// B is at the top, C at the bottom, A on the left and D on the right. A has two bowed edges each
// to B and C plus one straight edge to D: seven edges, giving degrees 5, 3, 3, 3, which is what dg
// prints.
void sevenBridgesGraph(QPainter& p, const QRectF& r, bool names, bool degrees) {
    const QPointF b(r.center().x(), r.top() + 10), c(r.center().x(), r.bottom() - 10),
        a(r.left() + 12, r.center().y()), d(r.right() - 12, r.center().y());
    auto edge = [&](QPointF u, QPointF v, qreal bow) {
        QPainterPath path(u);
        // n is dir turned 90 degrees and has the same length, so bow 0.25 moves the control point
        // by a quarter of the edge length. Opposite signs split a doubled edge into two curves; 0
        // gives a straight line.
        const QPointF m = (u + v) / 2, dir = v - u, n(dir.y(), -dir.x());
        path.quadTo(m + n * bow, v);
        shape(p, path, QColor(), kBlue, 2.2);
    };
    edge(a, b, 0.25);
    edge(a, b, -0.25);
    edge(a, c, 0.25);
    edge(a, c, -0.25);
    edge(a, d, 0);
    edge(b, d, 0);
    edge(c, d, 0);
    const QList<QPointF> pts{a, b, c, d};
    const QStringList nm{"A", "B", "C", "D"}, dg{"5", "3", "3", "3"};
    const QList<qreal> dir{270, 0, 180, 90};
    for (int i = 0; i < 4; ++i) {
        circle(p, pts[i], 6, kRed, kInk, 1.3);
        // Names and degree numbers use offsets of opposite sign from the same base direction, so
        // each vertex's letter and number land on different sides of it.
        if (names)
            label(p, polar(pts[i], 16, dir[i] + (i == 0 ? 40 : i == 3 ? -40 : 60)), nm[i], 14, kInk);
        if (degrees)
            note(p,
                 polar(pts[i], 17,
                       dir[i] + (i == 0   ? -40
                                 : i == 3 ? 40
                                          : -60)),
                 dg[i], 13, kRed.darker(120));
    }
}

// Rows are 1.5 cell apart and columns sqrt(3) cell apart, and odd rows are shifted by half a
// column. Both loops start at -1 and overrun the far edge by a cell so the rect is fully covered.
// i counts only the cells asked about, in drawing order, and passes them to honey; with no honey
// callback every cell is empty.
void honeycomb(QPainter& p, const QRectF& r, qreal cell, const std::function<bool(int)>& honey) {
    const qreal hw = cell * qSqrt(3.0);
    int i = 0;
    for (int row = -1; row * cell * 1.5 < r.height() + cell; ++row)
        for (int col = -1; col * hw < r.width() + hw; ++col) {
            // For row -1, row % 2 is -1, which is still true, so that row is shifted like the
            // other odd rows.
            const QPointF c(r.left() + col * hw + (row % 2 ? hw / 2 : 0), r.top() + row * cell * 1.5);
            const bool full = honey && honey(i++);
            shape(p, regular(c, cell, 6, 0), full ? QColor(245, 175, 40) : QColor(255, 222, 120),
                  QColor(200, 140, 30), 2);
            // Full cells get a pale glint toward one corner.
            if (full)
                circle(p, c + QPointF(-cell * 0.25, -cell * 0.25), cell * 0.18, QColor(255, 240, 190),
                       Qt::transparent, 0);
        }
}

// Six arms 60 degrees apart, each with two pairs of side branches at ±45 degrees. With style 1 the
// branches sit at 0.5r and 0.85r; otherwise at 0.4r and 0.7r. Style 2 has longer branches and a
// dot at each tip. The second pair is half the length of the first. Stroke widths scale with r but
// never drop below 1.5 and 1.2; for example r = 28 gives 2.
void snowflake(QPainter& p, QPointF c, qreal r, const QColor& col, int style) {
    for (int i = 0; i < 6; ++i) {
        const qreal a = i * 60;
        line(p, c, polar(c, r, a), col, qMax(1.5, r / 14));
        for (int k = 1; k <= 2; ++k) {
            const QPointF base = polar(c, r * (style == 1 ? 0.35 * k + 0.15 : 0.3 * k + 0.1), a);
            const qreal len = r * (style == 2 ? 0.34 : 0.24) / k;
            line(p, base, polar(base, len, a - 45), col, qMax(1.2, r / 18));
            line(p, base, polar(base, len, a + 45), col, qMax(1.2, r / 18));
        }
        if (style == 2)
            circle(p, polar(c, r * 0.92, a), r * 0.07, col, col, 0);
    }
    // A small hexagon covers the hub where the arms meet.
    shape(p, regular(c, r * 0.16, 6, 30), col, col, 1);
}

void fourColourMap(QPainter& p, const QRectF& r) {
    const int rows = 4, cols = 4;
    // W is width / 3.5, so five regions per row (k 0 to 4) plus the half-width shift on odd rows
    // overrun the rect. The clip trims the excess.
    const qreal W = r.width() / (cols - 0.5), H = r.height() / rows;
    // Inner boundaries wave by up to 5 along x. The top and bottom are pinned straight so the map
    // fills the rect. The sines are fixed functions, so every run draws the same map.
    auto yLine = [&](int row, qreal x) {
        if (row == 0)
            return r.top();
        if (row == rows)
            return r.bottom();
        return r.top() + row * H + 5 * qSin(x * 0.06 + row * 1.7);
    };
    auto xEdge = [&](int row, int k) {
        // Each vertical edge is moved left by half a column on odd rows and given a fixed sideways
        // jitter of up to 7.
        return r.left() + k * W - (row % 2 ? W / 2 : 0) + 7 * qSin(row * 3.1 + k * 2.3);
    };
    const QColor colours[] = {kRed, kYellow, kBlue, kGreen};
    p.save();
    p.setClipRect(r);
    for (int row = 0; row < rows; ++row)
        for (int k = 0; k <= cols; ++k) {
            const qreal xl = xEdge(row, k), xr = xEdge(row, k + 1);
            QPolygonF poly;
            // The polygon follows the top boundary left to right in 8 steps, then the bottom
            // boundary back right to left. Its two lower corners are nudged 4 to the right.
            for (int i = 0; i <= 8; ++i)
                poly << QPointF(xl + (xr - xl) * i / 8, yLine(row, xl + (xr - xl) * i / 8));
            for (int i = 8; i >= 0; --i)
                poly << QPointF(xl + (xr - xl) * i / 8 +
                                    (i == 8   ? 4
                                     : i == 0 ? 4
                                              : 0),
                                yLine(row + 1, xl + (xr - xl) * i / 8));
            // Three colours keep every pair of neighbours apart; a few lone
            // regions take the fourth.
            int ci = (2 * row + k + (row % 2 ? 1 : 0)) % 3;
            // These four fixed regions take the fourth colour (index 3).
            if ((row == 1 && k == 2) || (row == 3 && k == 0) || (row == 2 && k == 4) || (row == 0 && k == 3))
                ci = 3;
            shape(p, poly, soft(colours[ci], 0.3), kInk, 1.6);
        }
    // The clip is dropped before the frame so the border is not cut in half.
    p.restore();
    box(p, r, QColor(), kInk, 3, 2);
}

void magicSquare(QPainter& p, const QRectF& r, qreal px) {
    // Every row, column and diagonal sums to 15: for example 4+9+2, 4+3+8 and 4+5+6.
    const int v[3][3] = {{4, 9, 2}, {3, 5, 7}, {8, 1, 6}};
    QList<QStringList> rows;
    for (const auto& row : v)
        rows << QStringList{QString::number(row[0]), QString::number(row[1]), QString::number(row[2])};
    // The callback colours cells in a checkerboard by (c + j) parity.
    table(p, r, rows, px,
          [](int c, int j) { return (c + j) % 2 ? QColor(255, 240, 200) : QColor(230, 244, 255); });
}

void xianTu(QPainter& p, QPointF c, qreal hyp, qreal turnDeg) {
    // Worked through: hyp 100 gives k = 20, legs 60 and 80, and an inner square of side 20.
    const qreal k = hyp / 5, a = 3 * k, s = k; // legs 3k and 4k, inner square side 4k − 3k
    QList<QPointF> q, corner;
    for (int i = 0; i < 4; ++i)
        q << polar(c, s / qSqrt(2.0), 45 + 90 * i);
    // Each outer corner extends the inner square's edge backwards from q[i] by 3k. The triangle
    // corner[i], q[i+1], corner[i+1] then has a right angle at q[i+1], legs 4k and 3k, and
    // hypotenuse 5k = hyp.
    for (int i = 0; i < 4; ++i)
        corner << q[i] - (q[(i + 1) % 4] - q[i]) / s * a;
    // Turn the whole so that the big square stands level, then by `turnDeg`.
    const QPointF side = corner[1] - corner[0];
    p.save();
    p.translate(c);
    p.rotate(-qRadiansToDegrees(qAtan2(side.y(), side.x())) + turnDeg);
    p.translate(-c);
    const QColor fills[] = {soft(kRed, 0.5), soft(kYellow, 0.4), soft(kGreen, 0.5), soft(kBlue, 0.5)};
    for (int i = 0; i < 4; ++i)
        shape(p, QPolygonF{corner[i], q[(i + 1) % 4], corner[(i + 1) % 4]}, fills[i], kInk, 1.8);
    shape(p, QPolygonF{q[0], q[1], q[2], q[3]}, QColor(255, 250, 230), kInk, 1.8);
    p.restore();
}

// C is the right-angle corner, P lies a units along x and Q lies b units up. Each square is built
// on one triangle side with the side's normal as its other edge. That normal is flipped whenever
// it points toward the triangle's centroid, so every square lies outside the triangle.
void pythagorasSquares(QPainter& p, QPointF C, qreal u, int a, int b, bool cells) {
    const QPointF P = C + QPointF(a * u, 0), Q = C + QPointF(0, -b * u);
    auto square = [&](QPointF s0, QPointF s1, int n, const QColor& col) {
        QPointF v = s1 - s0, nrm(v.y(), -v.x());
        const QPointF mid = (s0 + s1) / 2;
        if (QPointF::dotProduct(nrm, mid - (C + (P - C + Q - C) / 3)) < 0)
            nrm = -nrm;
        shape(p, QPolygonF{s0, s1, s1 + nrm, s0 + nrm}, soft(col, 0.55), col.darker(120), 1.8);
        if (cells)
            for (int i = 1; i < n; ++i) {
                line(p, s0 + v * i / n, s0 + v * i / n + nrm, col.darker(110), 0.8);
                line(p, s0 + nrm * i / n, s1 + nrm * i / n, col.darker(110), 0.8);
            }
    };
    square(C, P, a, kOrange);
    square(Q, C, b, kGreen);
    square(P, Q, qRound(qSqrt(qreal(a * a + b * b))), kBlue);
    // The triangle is drawn last, over the square corners that meet at its vertices.
    shape(p, QPolygonF{C, P, Q}, QColor(255, 250, 230), kInk, 2);
    rightAngle(p, C, P, Q, 8);
}

// Squares of Fibonacci sides 13, 8, 5, 3, 2, 1, 1 (unit width / 21) are cut in turn from the left,
// top, right and bottom of the remaining rectangle. They fill it exactly when r is 21 by 13 units.
// Each square adds a quarter arc of radius equal to its side, built from 13 points around the
// corner it shares with the rest.
void goldenSpiral(QPainter& p, const QRectF& r, bool numbers) {
    const int sides[] = {13, 8, 5, 3, 2, 1, 1};
    const qreal u = r.width() / 21;
    QRectF rest = r;
    QPainterPath spiral;
    for (int i = 0; i < 7; ++i) {
        const qreal s = sides[i] * u;
        QRectF sq;
        QPointF centre;
        switch (i % 4) {
        case 0:
            sq = QRectF(rest.left(), rest.top(), s, s);
            rest.setLeft(rest.left() + s);
            centre = sq.bottomRight();
            break;
        case 1:
            sq = QRectF(rest.left(), rest.top(), s, s);
            rest.setTop(rest.top() + s);
            centre = sq.bottomLeft();
            break;
        case 2:
            sq = QRectF(rest.right() - s, rest.top(), s, s);
            rest.setRight(rest.right() - s);
            centre = sq.topLeft();
            break;
        default:
            sq = QRectF(rest.left(), rest.bottom() - s, s, s);
            rest.setBottom(rest.bottom() - s);
            centre = sq.topRight();
            break;
        }
        shape(p, QPolygonF(sq), soft(rainbow(i), 0.7), kInk, 1.5);
        for (int k = 0; k <= 12; ++k) {
            const QPointF pt = polar(centre, s, 270 + 90 * i + 90.0 * k / 12);
            // Only the very first point starts the path; every later point, across all squares,
            // extends one continuous spiral.
            i == 0 && k == 0 ? spiral.moveTo(pt) : spiral.lineTo(pt);
        }
        if (numbers)
            label(p, sq.center(), QString::number(sides[i]), qMax(8.0, s * 0.35), kInk, Qt::AlignCenter,
                  false);
    }
    shape(p, spiral, QColor(), kRed, 2.5);
}

} // namespace Tip
