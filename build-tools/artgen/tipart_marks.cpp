// Lines, marks and flat shapes of the tip pictures.

#include "TipArt.h"

#include <QtMath>

namespace Tip {

namespace {

// Every stroke in these helpers uses round caps and joins; setDashPattern lengths are in pen
// widths, so a 2-pixel dashed line gets 7-pixel dashes and 5-pixel gaps.
QPen pen(const QColor& c, qreal w, Qt::PenStyle style = Qt::SolidLine) {
    QPen pn(c, w, style, Qt::RoundCap, Qt::RoundJoin);
    if (style == Qt::DashLine)
        pn.setDashPattern({3.5, 2.5});
    return pn;
}

// Returns v scaled to length 1, e.g. (3, 4) becomes (0.6, 0.8); a zero vector gives (0, 0) instead
// of dividing by zero, which shrinks any arrowhead built from it to a point.
QPointF unit(QPointF v) {
    const qreal l = qSqrt(v.x() * v.x() + v.y() * v.y());
    return l > 0 ? v / l : QPointF(0, 0);
}

// The triangle's tip is at tip and its base lies size back along dir, size wide in all, filled and
// outlined in c; save and restore leave the caller's pen and brush untouched.
void head(QPainter& p, QPointF tip, QPointF dir, const QColor& c, qreal size) {
    const QPointF d = unit(dir), n(-d.y(), d.x());
    QPolygonF tri{tip, tip - d * size + n * size * 0.5, tip - d * size - n * size * 0.5};
    p.save();
    p.setPen(pen(c, 1));
    p.setBrush(c);
    p.drawPolygon(tri);
    p.restore();
}

} // namespace

// Saves and restores, so the caller's pen is unchanged afterwards.
void line(QPainter& p, QPointF a, QPointF b, const QColor& c, qreal w, Qt::PenStyle style) {
    p.save();
    p.setPen(pen(c, w, style));
    p.drawLine(a, b);
    p.restore();
}

void dashed(QPainter& p, QPointF a, QPointF b, const QColor& c, qreal w) {
    line(p, a, b, c, w, Qt::DashLine);
}

// The shaft stops 0.6 × size short of each headed end so its round cap stays inside the head: with
// size 6 it ends 3.6 pixels before the tip, while the head's base is 6 back.
void arrow(QPainter& p, QPointF from, QPointF to, const QColor& c, qreal w, qreal size, bool bothEnds,
           Qt::PenStyle style) {
    const QPointF d = unit(to - from);
    line(p, bothEnds ? from + d * size * 0.6 : from, to - d * size * 0.6, c, w, style);
    head(p, to, d, c, size);
    if (bothEnds)
        head(p, from, -d, c, size);
}

// Angles are in degrees clockwise from straight up on screen: 0 gives the point r above c, and 90
// the point r to its right.
QPointF polar(QPointF c, qreal r, qreal deg) {
    const qreal a = qDegreesToRadians(deg);
    return {c.x() + r * qSin(a), c.y() - r * qCos(a)};
}

void arcArrow(QPainter& p, QPointF c, qreal r, qreal fromDeg, qreal spanDeg, const QColor& col, qreal w,
              qreal size) {
    QPainterPath path;
    // Uses about one segment per 4 degrees and never fewer than 8: a 90-degree span gives 22.
    const int n = qMax(8, int(qAbs(spanDeg) / 4));
    // trim turns the 0.6 × size cut-back into degrees along the arc, signed like the span; size 8
    // on radius 40 trims 4.8 / 40 radians, about 6.9 degrees.
    const qreal trim = (size * 0.6 / r) * 180 / M_PI * (spanDeg < 0 ? -1 : 1);
    for (int i = 0; i <= n; ++i) {
        const QPointF pt = polar(c, r, fromDeg + (spanDeg - trim) * i / n);
        i == 0 ? path.moveTo(pt) : path.lineTo(pt);
    }
    p.save();
    p.setPen(pen(col, w));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
    p.restore();
    const QPointF end = polar(c, r, fromDeg + spanDeg);
    // A point 3 degrees back from the end gives the arc's direction there, so the head follows the
    // tangent whichever way the arc turns.
    const QPointF before = polar(c, r, fromDeg + spanDeg - (spanDeg < 0 ? -3 : 3));
    head(p, end, end - before, col, size);
}

void curveArrow(QPainter& p, QPointF a, QPointF b, qreal bow, const QColor& c, qreal w, qreal size) {
    // n is d turned a quarter: for a left-to-right arrow it points up on screen, so a positive bow
    // bends the curve upward.
    const QPointF d = unit(b - a), n(d.y(), -d.x());
    const QPointF ctrl = (a + b) / 2 + n * bow;
    QPainterPath path(a);
    // A quadratic curve leaves its end in the direction from the control point to b, so the head
    // uses that direction and the curve stops 0.6 × size short along it.
    const QPointF tipDir = unit(b - ctrl);
    path.quadTo(ctrl, b - tipDir * size * 0.6);
    p.save();
    p.setPen(pen(c, w));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
    p.restore();
    head(p, b, tipDir, c, size);
}

void dimension(QPainter& p, QPointF a, QPointF b, const QString& text, qreal offset, const QColor& c,
               qreal px) {
    // The measure line runs parallel to a–b, offset along n, with 6-pixel heads at both ends;
    // short bars from offset − 5 to offset + 5 mark each end, and the text sits past the line by
    // half its size plus 4.
    const QPointF d = unit(b - a), n(d.y(), -d.x());
    const QPointF a2 = a + n * offset, b2 = b + n * offset;
    arrow(p, a2, b2, c, 1.3, 6, true);
    line(p, a + n * (offset - 5), a + n * (offset + 5), c, 1.2);
    line(p, b + n * (offset - 5), b + n * (offset + 5), c, 1.2);
    if (!text.isEmpty())
        formula(p, (a2 + b2) / 2 + n * (px * 0.5 + 4) + QPointF(0, 0), text, px, c);
}

void brace(QPainter& p, QPointF a, QPointF b, qreal depth, const QString& text, const QColor& c, qreal px) {
    // The brace is two halves joined at the midpoint, whose peak reaches 1.2 × depth out along n;
    // the text goes beyond the peak by 0.7 × px.
    const QPointF d = unit(b - a), n(d.y(), -d.x());
    const QPointF m = (a + b) / 2;
    QPainterPath path(a);
    path.quadTo(a + n * depth, a + d * depth + n * depth * 0.6);
    path.lineTo(m - d * depth * 0.6 + n * depth * 0.6);
    path.quadTo(m + n * depth * 0.6, m + n * depth * 1.2);
    path.quadTo(m + n * depth * 0.6, m + d * depth * 0.6 + n * depth * 0.6);
    path.lineTo(b - d * depth + n * depth * 0.6);
    path.quadTo(b + n * depth, b);
    p.save();
    p.setPen(pen(c, 1.4));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
    p.restore();
    if (!text.isEmpty())
        formula(p, m + n * (depth * 1.2 + px * 0.7), text, px, c);
}

void rightAngle(QPainter& p, QPointF corner, QPointF towardsA, QPointF towardsB, qreal size,
                const QColor& c) {
    // Draws the two outer sides of a square of side size, set in the corner between the two
    // directions.
    const QPointF u = unit(towardsA - corner) * size, v = unit(towardsB - corner) * size;
    p.save();
    p.setPen(pen(c, 1.4));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(QPolygonF{corner + u, corner + u + v, corner + v});
    p.restore();
}

void angleArc(QPainter& p, QPointF v, QPointF a, QPointF b, qreal r, const QColor& c, const QString& text,
              qreal textR, bool fill) {
    // Angles as on a compass (clockwise from twelve), then the smaller way round.
    auto bearing = [&](QPointF t) { return qRadiansToDegrees(qAtan2(t.x() - v.x(), -(t.y() - v.y()))); };
    // Normalising the span into −180 to 180 picks the smaller way round: bearings 170 and −170
    // give −340, which becomes 20.
    qreal from = bearing(a), span = bearing(b) - from;
    while (span > 180)
        span -= 360;
    while (span < -180)
        span += 360;
    // The filled wedge starts at the vertex; the arc is built as a separate path so its outline
    // leaves out the two radii.
    QPainterPath path(v);
    const int n = 24;
    for (int i = 0; i <= n; ++i)
        path.lineTo(polar(v, r, from + span * i / n));
    path.closeSubpath();
    p.save();
    p.setPen(Qt::NoPen);
    if (fill) {
        p.setBrush(alpha(c, 90));
        p.drawPath(path);
    }
    QPainterPath arc;
    for (int i = 0; i <= n; ++i) {
        const QPointF pt = polar(v, r, from + span * i / n);
        i == 0 ? arc.moveTo(pt) : arc.lineTo(pt);
    }
    p.setPen(pen(c, 1.6));
    p.setBrush(Qt::NoBrush);
    p.drawPath(arc);
    p.restore();
    // The label sits on the bisecting direction, at textR when that is positive, otherwise 12
    // pixels beyond the arc.
    if (!text.isEmpty())
        formula(p, polar(v, textR > 0 ? textR : r + 12, from + span / 2), text, 13, c.darker(130));
}

void ticks(QPainter& p, QPointF a, QPointF b, int count, const QColor& c) {
    const QPointF d = unit(b - a), n(d.y(), -d.x());
    const QPointF m = (a + b) / 2;
    for (int i = 0; i < count; ++i) {
        // Marks are centred on the segment's midpoint and spaced 4 pixels apart along it: count 3
        // puts them at −4, 0 and 4, count 2 at −2 and 2; each is 10 pixels long across the
        // segment.
        const QPointF at = m + d * (i - (count - 1) / 2.0) * 4;
        line(p, at - n * 5, at + n * 5, c, 1.5);
    }
}

void dot(QPainter& p, QPointF at, qreal r, const QColor& c) {
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawEllipse(at, r, r);
    p.restore();
}

void point(QPainter& p, QPointF at, const QString& name, qreal dirDeg, qreal r, const QColor& c, qreal px) {
    dot(p, at, r, c);
    // The name is placed in direction dirDeg, r + 0.75 × px from the centre.
    if (!name.isEmpty())
        formula(p, polar(at, r + px * 0.75, dirDeg), name, px, c);
}

void tick(QPainter& p, QPointF c, qreal s, const QColor& col) {
    p.save();
    // The stroke is a quarter of s wide, e.g. 4 for a 16-pixel tick.
    p.setPen(pen(col, s / 4));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(
        QPolygonF{c + QPointF(-s * 0.5, 0), c + QPointF(-s * 0.1, s * 0.4), c + QPointF(s * 0.6, -s * 0.5)});
    p.restore();
}

void cross(QPainter& p, QPointF c, qreal s, const QColor& col) {
    // Two diagonals across an s-by-s square centred on c.
    line(p, c + QPointF(-s / 2, -s / 2), c + QPointF(s / 2, s / 2), col, s / 4);
    line(p, c + QPointF(s / 2, -s / 2), c + QPointF(-s / 2, s / 2), col, s / 4);
}

void question(QPainter& p, QPointF c, qreal px, const QColor& col) {
    label(p, c, QStringLiteral("?"), px, col);
}

QPolygonF regular(QPointF c, qreal r, int n, qreal rot) {
    QPolygonF poly;
    // Vertices start at rot and go clockwise: n 3 with rot 0 gives an upward-pointing triangle,
    // and n of 0 or less gives an empty polygon.
    for (int i = 0; i < n; ++i)
        poly << polar(c, r, rot + 360.0 * i / n);
    return poly;
}

QPolygonF starShape(QPointF c, qreal outer, qreal inner, int points, qreal rot) {
    QPolygonF poly;
    // 2 × points vertices alternate outer and inner radii, 180 / points degrees apart (36 degrees
    // for five points), starting with an outer point at rot.
    for (int i = 0; i < points * 2; ++i)
        poly << polar(c, i % 2 ? inner : outer, rot + 180.0 * i / points);
    return poly;
}

void shape(QPainter& p, const QPolygonF& poly, const QColor& fill, const QColor& stroke, qreal w) {
    p.save();
    // A width of zero or less draws no outline and an invalid fill colour draws no fill; the path
    // overload below follows the same rules.
    p.setPen(w > 0 ? pen(stroke, w) : QPen(Qt::NoPen));
    p.setBrush(fill.isValid() ? QBrush(fill) : QBrush(Qt::NoBrush));
    p.drawPolygon(poly);
    p.restore();
}

void shape(QPainter& p, const QPainterPath& path, const QColor& fill, const QColor& stroke, qreal w) {
    p.save();
    p.setPen(w > 0 ? pen(stroke, w) : QPen(Qt::NoPen));
    p.setBrush(fill.isValid() ? QBrush(fill) : QBrush(Qt::NoBrush));
    p.drawPath(path);
    p.restore();
}

void circle(QPainter& p, QPointF c, qreal r, const QColor& fill, const QColor& stroke, qreal w) {
    QPainterPath path;
    path.addEllipse(c, r, r);
    shape(p, path, fill, stroke, w);
}

void box(QPainter& p, const QRectF& r, const QColor& fill, const QColor& stroke, qreal radius, qreal w) {
    QPainterPath path;
    path.addRoundedRect(r, radius, radius);
    shape(p, path, fill, stroke, w);
}

void sector(QPainter& p, QPointF c, qreal r, qreal fromDeg, qreal spanDeg, const QColor& fill,
            const QColor& stroke, qreal w) {
    QPainterPath path(c);
    // At least 6 segments, about one per 3 degrees; the path starts and closes at the centre,
    // giving a pie slice.
    const int n = qMax(6, int(qAbs(spanDeg) / 3));
    for (int i = 0; i <= n; ++i)
        path.lineTo(polar(c, r, fromDeg + spanDeg * i / n));
    path.closeSubpath();
    shape(p, path, fill, stroke, w);
}

void grid(QPainter& p, const QRectF& r, int cols, int rows, const QColor& c, qreal w) {
    // Draws cols + 1 vertical and rows + 1 horizontal lines, borders included: cols 4 puts them at
    // 0, 1/4, 1/2, 3/4 and all of the width.
    for (int i = 0; i <= cols; ++i)
        line(p, {r.left() + r.width() * i / cols, r.top()}, {r.left() + r.width() * i / cols, r.bottom()}, c,
             w);
    for (int j = 0; j <= rows; ++j)
        line(p, {r.left(), r.top() + r.height() * j / rows}, {r.right(), r.top() + r.height() * j / rows}, c,
             w);
}

void fractionCircle(QPainter& p, QPointF c, qreal r, int parts, int shaded, const QColor& col) {
    // Sectors go clockwise from twelve; the first shaded are filled with col and the rest white,
    // all outlined in kInk, so 4 parts with 1 shaded fills the top-right quarter.
    for (int i = 0; i < parts; ++i)
        sector(p, c, r, 360.0 * i / parts, 360.0 / parts, i < shaded ? col : Qt::white, kInk, 1.5);
}

void fractionBar(QPainter& p, const QRectF& r, int parts, int shaded, const QColor& col) {
    // Equal cells run left to right, the first shaded ones coloured and the rest white.
    for (int i = 0; i < parts; ++i) {
        const QRectF cell(r.left() + r.width() * i / parts, r.top(), r.width() / parts, r.height());
        shape(p, QPolygonF(cell), i < shaded ? col : Qt::white, kInk, 1.5);
    }
}

} // namespace Tip
