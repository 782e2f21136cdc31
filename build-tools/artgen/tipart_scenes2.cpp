// More shared figures: the snowflake curve, the twisted strip, towers, tangram, angles, nets.

#include "TipScenes.h"

#include <QtMath>
#include <algorithm>

namespace Tip {

// Order 0 is the triangle from regular. Each further order replaces every edge a to b with four
// segments through a+d, a peak and a+2d, where d is a third of the edge. The point count is 3 ×
// 4^order, for example 48 at order 2.
QPolygonF koch(QPointF c, qreal r, int order) {
    QPolygonF pts = regular(c, r, 3, 0);
    for (int o = 0; o < order; ++o) {
        QPolygonF next;
        for (int i = 0; i < pts.size(); ++i) {
            const QPointF a = pts[i], b = pts[(i + 1) % pts.size()];
            const QPointF d = (b - a) / 3, m = a + d * 1.5;
            // n is perpendicular to d with length |d|·√3/2, the height of the equilateral bump on
            // the middle third.
            const QPointF n(d.y() * qSqrt(3.0) / 2, -d.x() * qSqrt(3.0) / 2);
            const QPointF peak1 = m + n, peak2 = m - n;
            const auto far = [&](QPointF x) { return QPointF::dotProduct(x - c, x - c); };
            // Of the two candidate peaks, the one farther from c is kept, so every bump points
            // outward from the figure.
            next << a << a + d << (far(peak1) > far(peak2) ? peak1 : peak2) << a + d * 2;
        }
        pts = next;
    }
    return pts;
}

void mobius(QPainter& p, QPointF c, qreal w, qreal h, bool ant) {
    struct Quad {
        QPolygonF poly;
        qreal z;
        bool front;
    };
    QList<Quad> quads;
    const int n = 90;
    const qreal half = h * 0.26;
    // t runs once around an ellipse of width w and height h, and s in [-1, 1] crosses the strip,
    // whose half width is 0.26h. The cross direction turns with t/2, so after a full turn it is
    // reversed: one half twist. The radial part is squashed vertically by half for a tilted view.
    auto at = [&](qreal t, qreal s) {
        const QPointF centre(c.x() + w / 2 * qCos(t), c.y() + h / 2 * qSin(t));
        const QPointF radial(qCos(t), qSin(t) * 0.5);
        return centre + radial * (s * half * qCos(t / 2)) + QPointF(0, -s * half * qSin(t / 2));
    };
    for (int i = 0; i < n; ++i) {
        const qreal t0 = 2 * M_PI * i / n, t1 = 2 * M_PI * (i + 1) / n;
        QPolygonF q{at(t0, -1), at(t0, 1), at(t1, 1), at(t1, -1)};
        // The side facing us flips with the twist: use the winding of the quad.
        qreal area = 0;
        for (int k = 0; k < 4; ++k)
            area += q[k].x() * q[(k + 1) % 4].y() - q[(k + 1) % 4].x() * q[k].y();
        quads.append({q, qSin((t0 + t1) / 2), area > 0});
    }
    // z = sin(t) grows toward the lower, nearer half of the ellipse. Painting in ascending z lets
    // nearer quads cover farther ones.
    std::sort(quads.begin(), quads.end(), [](const Quad& a, const Quad& b) { return a.z < b.z; });
    for (const Quad& q : quads) {
        const QColor col = q.front ? QColor(255, 200, 90) : QColor(255, 160, 70);
        // Fill and outline share a colour so the seams between quads vanish. Only the strip's two
        // long edges are inked.
        shape(p, q.poly, col, col, 0.8);
        line(p, q.poly[0], q.poly[3], kInk, 1.6);
        line(p, q.poly[1], q.poly[2], kInk, 1.6);
    }
    if (ant) {
        QPainterPath mid;
        for (int i = 0; i <= n; ++i) {
            const QPointF pt = at(2 * M_PI * i / n, 0);
            i == 0 ? mid.moveTo(pt) : mid.lineTo(pt);
        }
        p.save();
        p.setPen(QPen(kRed, 1.4, Qt::DashLine));
        p.drawPath(mid);
        p.restore();
        // The ant sits on the dashed centre line (s = 0) at t = π/2, lifted 3.
        animal(p, Animal::Ant, at(M_PI / 2, 0) + QPointF(0, -3), 18);
    }
}

void hanoi(QPainter& p, const QRectF& r, int discs) {
    box(p, QRectF(r.left(), r.bottom() - 14, r.width(), 14), kWood, kBrown, 3, 1.5);
    const QStringList names{"A", "B", "C"};
    for (int i = 0; i < 3; ++i) {
        // The pegs sit at 1/6, 3/6 and 5/6 of the width. All discs are stacked on peg A.
        const qreal x = r.left() + r.width() * (i * 2 + 1) / 6;
        box(p, QRectF(x - 4, r.top() + 16, 8, r.height() - 30), kBrown, kBrown.darker(130), 3, 1.2);
        label(p, {x, r.top() + 6}, names[i], 15, kInk);
        if (i == 0)
            for (int d = 0; d < discs; ++d) {
                // Each disc is 15% of the base width narrower than the one below. The width stays
                // positive only for d up to 6, so at most 7 discs. Disc height is capped at 16 and
                // otherwise shares the free height among discs + 1.
                const qreal dw = r.width() / 3.2 * (1 - d * 0.15),
                            dh = qMin(16.0, (r.height() - 40) / (discs + 1));
                box(p, QRectF(x - dw / 2, r.bottom() - 14 - dh * (d + 1), dw, dh - 1), rainbow(d),
                    rainbow(d).darker(140), dh / 2, 1.2);
            }
    }
}

void tangramSquare(QPainter& p, QPointF tl, qreal s, bool areas) {
    // The square is a 4-by-4 grid of units u. The labelled areas are in u² and sum to 16; for
    // example the red triangle has base 4 and height 2, giving 4.
    const qreal u = s / 4;
    auto P = [&](qreal x, qreal y) { return tl + QPointF(x * u, y * u); };
    struct Piece {
        QPolygonF poly;
        QColor col;
        const char* area;
    };
    const QList<Piece> pieces{
        {{P(0, 0), P(4, 0), P(2, 2)}, kRed, "4"},
        {{P(0, 0), P(2, 2), P(0, 4)}, kBlue, "4"},
        {{P(4, 2), P(4, 4), P(2, 4)}, kGreen, "2"},
        {{P(4, 0), P(4, 2), P(3, 1)}, kYellow, "1"},
        {{P(2, 2), P(3, 3), P(1, 3)}, kPurple, "1"},
        {{P(2, 2), P(3, 1), P(4, 2), P(3, 3)}, kOrange, "2"},
        {{P(0, 4), P(1, 3), P(3, 3), P(2, 4)}, kTeal, "2"},
    };
    for (const Piece& pc : pieces) {
        shape(p, pc.poly, soft(pc.col, 0.25), kInk, 1.8);
        if (areas) {
            // The label goes at the average of the piece's vertices.
            QPointF m;
            for (const QPointF& v : pc.poly)
                m += v / pc.poly.size();
            label(p, m, pc.area, qMax(11.0, s * 0.1), kInk, Qt::AlignCenter, false);
        }
    }
}

void circleToRectangle(QPainter& p, QPointF c, qreal r, const QRectF& rect, int n) {
    const int parts = 2 * n;
    // The circle is cut into 2n equal sectors; the first n are blue and the rest yellow.
    for (int i = 0; i < parts; ++i)
        sector(p, c, r, 360.0 * i / parts, 360.0 / parts, i < n ? soft(kBlue, 0.35) : soft(kYellow, 0.2),
               kInk, 1);
    // Laid out: n slices pointing down on top, n pointing up below them.
    const qreal R = rect.height(), step = rect.width() / (n + 0.5);
    const qreal halfBase = step / 2;
    for (int i = 0; i < n; ++i) {
        const qreal x = rect.left() + step * i + halfBase;
        QPainterPath down;
        down.moveTo(x, rect.bottom());
        down.lineTo(x - halfBase, rect.top() + 2);
        down.quadTo(x, rect.top() - 2, x + halfBase, rect.top() + 2);
        down.closeSubpath();
        shape(p, down, soft(kBlue, 0.35), kInk, 1);
        const qreal x2 = x + halfBase;
        QPainterPath up;
        up.moveTo(x2, rect.top());
        up.lineTo(x2 + halfBase, rect.bottom() - 2);
        up.quadTo(x2, rect.bottom() + 2, x2 - halfBase, rect.bottom() - 2);
        up.closeSubpath();
        shape(p, up, soft(kYellow, 0.2), kInk, 1);
    }
    Q_UNUSED(R);
}

void angleFamily(QPainter& p, const QRectF& r, const QList<int>& degrees, bool ranges) {
    const qreal slot = r.width() / degrees.size();
    for (int i = 0; i < degrees.size(); ++i) {
        const int d = degrees[i];
        const qreal len = qMin(slot * 0.7, 40.0);
        // A straight or full angle has its vertex centred in the slot; smaller angles start 0.2 of
        // a slot in so their rays fit.
        const QPointF v(r.left() + slot * i + (d >= 180 ? slot / 2 : slot * 0.2), r.top() + r.height() * 0.5);
        const QColor col = rainbow(i * 2 + 1).darker(110);
        QString name, range;
        // Boundaries are exact: 90 and 180 are named only on equality, and anything above 180
        // falls to the full-angle name.
        if (d < 90)
            name = "锐角", range = "小于90°";
        else if (d == 90)
            name = "直角", range = "90°";
        else if (d < 180)
            name = "钝角", range = "90°～180°";
        else if (d == 180)
            name = "平角", range = "180°";
        else
            name = "周角", range = "360°";
        if (d == 360) {
            // A full angle is drawn as one ray with a 340-degree arc arrow.
            arrow(p, v, v + QPointF(len * 0.7, 0), kInk, 2, 7);
            arcArrow(p, v, len * 0.45, 90, 340, col, 1.8, 6);
        } else if (d == 180) {
            line(p, v + QPointF(-len * 0.7, 0), v + QPointF(len * 0.7, 0), kInk, 2);
            arcArrow(p, v, len * 0.4, 90, -180, col, 1.8, 6);
        } else {
            const QPointF a = v + QPointF(len, 0), b = polar(v, len, 90 - d);
            if (d == 90)
                rightAngle(p, v, a, b, 10, col);
            else
                angleArc(p, v, a, b, len * 0.35, col);
            line(p, v, a, kInk, 2);
            line(p, v, b, kInk, 2);
        }
        dot(p, v, 2.5);
        const qreal cx = r.left() + slot * (i + 0.5);
        label(p, {cx, r.top() + r.height() * 0.78}, name, 14, col.darker(120));
        if (ranges)
            note(p, {cx, r.top() + r.height() * 0.95}, range, 10.5, kInk);
    }
}

// Each cell is a grid position scaled by s. numbers.value(i) yields 0 past the end of numbers, so
// such cells get rainbow(1) and no label.
void cubeNet(QPainter& p, QPointF tl, qreal s, const QList<QPoint>& cells, const QList<int>& numbers) {
    for (int i = 0; i < cells.size(); ++i) {
        const QRectF sq(tl.x() + cells[i].x() * s, tl.y() + cells[i].y() * s, s, s);
        shape(p, QPolygonF(sq), soft(rainbow(numbers.value(i) + 1), 0.55), kInk, 1.4);
        if (i < numbers.size())
            label(p, sq.center(), QString::number(numbers[i]), s * 0.55, kInk, Qt::AlignCenter, false);
    }
}

void bicycleTriangles(QPainter& p, QPointF c, qreal r) {
    // Two triangles share the seat-to-crank tube: the rear one is back axle, crank and seat; the
    // front one is seat, head and crank.
    const QPointF back = c + QPointF(-r * 1.3, 0), crank = c + QPointF(-r * 0.1, 0),
                  seat = c + QPointF(-r * 0.45, -r * 1.1), head = c + QPointF(r * 0.9, -r * 1.05);
    shape(p, QPolygonF{back, crank, seat}, QColor(), kRed, 3);
    shape(p, QPolygonF{seat, head, crank}, QColor(), kRed, 3);
}

} // namespace Tip
