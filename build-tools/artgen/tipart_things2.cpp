// More everyday things of the tip pictures: containers, machines, vehicles, tools.

#include "TipThings.h"

#include <QtMath>

namespace Tip {

void bottle(QPainter& p, const QRectF& r, const QColor& col, qreal fill) {
    // The neck is 36% of the width; the shoulders curve out from 15% to 35% of the height, and the
    // bottom corners are rounded by 4 px.
    const qreal neck = r.width() * 0.36;
    QPainterPath path;
    path.moveTo(r.center().x() - neck / 2, r.top());
    path.lineTo(r.center().x() + neck / 2, r.top());
    path.lineTo(r.center().x() + neck / 2, r.top() + r.height() * 0.15);
    path.quadTo(r.right(), r.top() + r.height() * 0.2, r.right(), r.top() + r.height() * 0.35);
    path.lineTo(r.right(), r.bottom() - 4);
    path.quadTo(r.right(), r.bottom(), r.right() - 4, r.bottom());
    path.lineTo(r.left() + 4, r.bottom());
    path.quadTo(r.left(), r.bottom(), r.left(), r.bottom() - 4);
    path.lineTo(r.left(), r.top() + r.height() * 0.35);
    path.quadTo(r.left(), r.top() + r.height() * 0.2, r.center().x() - neck / 2, r.top() + r.height() * 0.15);
    path.closeSubpath();
    shape(p, path, QColor(235, 248, 255), kInk, 1.5);
    p.save();
    // The liquid is clipped to the bottle outline; its top is 0.8 × height × fill above the
    // bottom, so fill 1 reaches the shoulders and fill 0.5 reaches 40% up.
    p.setClipPath(path);
    box(p, QRectF(r.left(), r.bottom() - r.height() * 0.8 * fill, r.width(), r.height()), alpha(col, 200),
        col, 0, 0);
    p.restore();
    // The outline is stroked again, because the liquid covered the first stroke's inner half.
    shape(p, path, QColor(), kInk, 1.5);
    box(p, QRectF(r.center().x() - neck / 2 - 1, r.top() - 5, neck + 2, 7), kRed, kRed.darker(130), 2, 1);
}

void can(QPainter& p, const QRectF& r, const QColor& col) {
    // e is the height of the ellipses at each end; the arc from 180 degrees sweeping 180 draws the
    // lower half of the bottom ellipse.
    const qreal e = r.width() * 0.16;
    QPainterPath body;
    body.moveTo(r.left(), r.top() + e / 2);
    body.lineTo(r.left(), r.bottom() - e / 2);
    body.arcTo(QRectF(r.left(), r.bottom() - e, r.width(), e), 180, 180);
    body.lineTo(r.right(), r.top() + e / 2);
    body.closeSubpath();
    shape(p, body, col, col.darker(140), 1.5);
    box(p, QRectF(r.left(), r.center().y() - r.height() * 0.15, r.width(), r.height() * 0.3), Qt::white, col,
        0, 0);
    QPainterPath top;
    top.addEllipse(QRectF(r.left(), r.top(), r.width(), e));
    // The lid ellipse is drawn last so it sits over the body's flat top.
    shape(p, top, QColor(210, 215, 225), kInk, 1.2);
}

void carton(QPainter& p, const QRectF& r, const QColor& col, const QString& text) {
    // The gable takes the top 18% of the height, and the label band starts 20% of the height below
    // it and is 30% tall.
    const qreal roof = r.height() * 0.18;
    box(p, QRectF(r.left(), r.top() + roof, r.width(), r.height() - roof), Qt::white, kInk, 2, 1.5);
    shape(p,
          QPolygonF{{r.left(), r.top() + roof},
                    {r.left() + r.width() * 0.2, r.top()},
                    {r.right() - r.width() * 0.2, r.top()},
                    {r.right(), r.top() + roof}},
          col, kInk, 1.5);
    box(p, QRectF(r.left() + 3, r.top() + roof + r.height() * 0.2, r.width() - 6, r.height() * 0.3),
        soft(col, 0.3), col, 2, 0);
    if (!text.isEmpty())
        textBox(p, QRectF(r.left(), r.top() + roof + r.height() * 0.2, r.width(), r.height() * 0.3), text,
                qMin(13.0, r.width() / 4), Qt::white, Qt::AlignCenter, false);
}

void bulb(QPainter& p, QPointF c, qreal r, bool on) {
    if (on)
        for (int i = -3; i <= 3; ++i)
            line(p, polar(c, r * 1.3, i * 30), polar(c, r * 1.7, i * 30), kOrange, 2);
    circle(p, c, r, on ? kYellow : QColor(225, 228, 235), on ? kOrange : kGrey, 1.5);
    box(p, QRectF(c.x() - r * 0.45, c.y() + r * 0.8, r * 0.9, r * 0.6), kGrey, kInk, 2, 1);
}

void monitor(QPainter& p, const QRectF& r, const std::function<void(QPainter&, const QRectF&)>& screen) {
    // The stand and foot are drawn before the body so the body covers the stand's top; the body is
    // the top 80% of r.
    box(p,
        QRectF(r.center().x() - r.width() * 0.08, r.bottom() - r.height() * 0.2, r.width() * 0.16,
               r.height() * 0.15),
        kGrey, kInk, 1, 1.2);
    box(p, QRectF(r.center().x() - r.width() * 0.25, r.bottom() - 6, r.width() * 0.5, 6), kGrey, kInk, 3,
        1.2);
    const QRectF body(r.left(), r.top(), r.width(), r.height() * 0.8);
    box(p, body, QColor(70, 75, 90), kInk, 5, 1.5);
    const QRectF glass = body.adjusted(6, 6, -6, -6);
    box(p, glass, QColor(30, 50, 70), QColor(30, 50, 70), 2, 0);
    // An empty std::function leaves the dark glass as is; otherwise the callback paints inside the
    // glass, clipped to it, with painter state restored after.
    if (screen) {
        p.save();
        p.setClipRect(glass);
        screen(p, glass);
        p.restore();
    }
}

namespace {
void bubbleBody(QPainter& p, const QRectF& r, const QColor& fill) {
    QPainterPath path;
    // The corner radius is 40% of the height, so short bubbles come out nearly round at the ends.
    path.addRoundedRect(r, r.height() * 0.4, r.height() * 0.4);
    shape(p, path, fill, kInk, 1.5);
}
} // namespace

void thoughtBubble(QPainter& p, const QRectF& r, QPointF tail, const QColor& fill) {
    // The chain starts at the bubble's bottom, 30% of the way from its centre toward the tail's x.
    const QPointF from(r.center().x() + (tail.x() - r.center().x()) * 0.3, r.bottom());
    for (int i = 0; i < 3; ++i) {
        const qreal t = (i + 1) / 4.0;
        // The circles sit at 1/4, 2/4 and 3/4 of the way to tail, shrinking from radius 5 to 3.7
        // to 2.4; the body drawn after covers any that overlap it.
        circle(p, from + (tail - from) * t, 5 - i * 1.3, fill, kInk, 1.2);
    }
    bubbleBody(p, r, fill);
}

void speechBubble(QPainter& p, const QRectF& r, QPointF tail, const QColor& fill) {
    // The tail's base is kept at least 12 px inside the bubble's sides, clear of the rounded
    // corners, wherever tail lies.
    const qreal x = qBound(r.left() + 12, tail.x(), r.right() - 12);
    shape(p, QPolygonF{{x - 7, r.bottom() - 2}, tail, {x + 7, r.bottom() - 2}}, fill, kInk, 1.5);
    bubbleBody(p, r, fill);
    // A line in the fill colour over the body's bottom border erases the border where the tail
    // joins, so tail and body read as one shape.
    line(p, {x - 6, r.bottom() - 1}, {x + 6, r.bottom() - 1}, fill, 2.5);
}

void boat(QPainter& p, QPointF c, qreal w, const QColor& col) {
    QPainterPath hull;
    // The deck spans w at 0.12 w above c; the keel is 0.6 w long at 0.12 w below, with curved bow
    // and stern between.
    hull.moveTo(c + QPointF(-w / 2, -w * 0.12));
    hull.lineTo(c + QPointF(w / 2, -w * 0.12));
    hull.quadTo(c + QPointF(w * 0.42, w * 0.12), c + QPointF(w * 0.3, w * 0.12));
    hull.lineTo(c + QPointF(-w * 0.3, w * 0.12));
    hull.quadTo(c + QPointF(-w * 0.42, w * 0.12), c + QPointF(-w / 2, -w * 0.12));
    shape(p, hull, col, col.darker(150), 1.5);
    line(p, c + QPointF(-w * 0.45, -w * 0.05), c + QPointF(w * 0.45, -w * 0.05), col.darker(130), 1.2);
}

void wheel(QPainter& p, QPointF c, qreal r, int spokes) {
    // The tyre is at least 3 px thick, or 0.14 r; the spokes stop at 0.93 r inside it.
    circle(p, c, r, QColor(), QColor(50, 50, 60), qMax(3.0, r * 0.14));
    for (int i = 0; i < spokes; ++i)
        line(p, c, polar(c, r * 0.93, 360.0 * i / spokes), kGrey, 1);
    dot(p, c, qMax(2.5, r * 0.1), kInk);
}

void car(QPainter& p, QPointF c, qreal w, const QColor& col) {
    // c is the ground point under the car's middle: the wheels are centred 0.35 h up with radius
    // 0.35 h, so they touch c's y.
    const qreal h = w * 0.3;
    QPainterPath body;
    body.addRoundedRect(QRectF(c.x() - w / 2, c.y() - h, w, h * 0.6), 6, 6);
    body.addRoundedRect(QRectF(c.x() - w * 0.28, c.y() - h * 1.55, w * 0.52, h * 0.7), 8, 8);
    body.setFillRule(Qt::WindingFill);
    shape(p, body.simplified(), col, col.darker(140), 1.5);
    box(p, QRectF(c.x() - w * 0.22, c.y() - h * 1.42, w * 0.19, h * 0.45), kSky, kInk, 3, 1);
    box(p, QRectF(c.x() + 0.01 * w, c.y() - h * 1.42, w * 0.19, h * 0.45), kSky, kInk, 3, 1);
    for (qreal x : {-0.3, 0.3}) {
        circle(p, c + QPointF(x * w, -h * 0.35), h * 0.35, QColor(50, 50, 60), kInk, 1);
        circle(p, c + QPointF(x * w, -h * 0.35), h * 0.14, QColor(200, 200, 210), kInk, 1);
    }
}

void bicycle(QPainter& p, QPointF c, qreal r, const QColor& frame) {
    // The wheels are 1.3 r either side of c on the same line; the frame joins the crank to the
    // seat post and the steering head.
    const QPointF back = c + QPointF(-r * 1.3, 0), front = c + QPointF(r * 1.3, 0);
    wheel(p, back, r, 10);
    wheel(p, front, r, 10);
    const QPointF crank = c + QPointF(-r * 0.1, 0), seat = c + QPointF(-r * 0.45, -r * 1.1),
                  head = c + QPointF(r * 0.9, -r * 1.05);
    QPolygonF f{back, crank, seat};
    shape(p, f, QColor(), frame, 3);
    line(p, seat, head, frame, 3);
    line(p, crank, head, frame, 3);
    line(p, head, front, frame, 3);
    line(p, seat, seat + QPointF(-r * 0.05, -r * 0.25), kInk, 2);
    box(p, QRectF(seat.x() - r * 0.3, seat.y() - r * 0.32, r * 0.45, r * 0.12), kInk, kInk, 2, 1);
    line(p, head, head + QPointF(-r * 0.1, -r * 0.3), kInk, 2);
    line(p, head + QPointF(-r * 0.1, -r * 0.3), head + QPointF(-r * 0.4, -r * 0.3), kInk, 2.5);
    circle(p, crank, r * 0.25, QColor(), kInk, 1.5);
}

void cake(QPainter& p, QPointF c, qreal w, int candles) {
    const qreal h = w * 0.45;
    box(p, QRectF(c.x() - w / 2, c.y() - h, w, h), QColor(255, 214, 230), kPink.darker(120), 6, 1.5);
    box(p, QRectF(c.x() - w / 2, c.y() - h, w, h * 0.3), Qt::white, kPink.darker(120), 6, 1.5);
    for (int i = 0; i < candles; ++i) {
        // The candles spread evenly over the middle 70% of the width, and a single one is centred:
        // w 100 with three candles puts them at -35, 0 and 35 from c.
        const qreal x = c.x() - w * 0.35 + (candles > 1 ? w * 0.7 * i / (candles - 1) : w * 0.35);
        box(p, QRectF(x - 2.5, c.y() - h - 16, 5, 16), rainbow(i), kInk, 1, 0.8);
        QPainterPath flame;
        flame.addEllipse(QPointF(x, c.y() - h - 21), 2.5, 4.5);
        shape(p, flame, kYellow, kOrange, 1);
    }
    // The plate is drawn last, 2 px below c and 1.25 w wide, so it covers the cake's bottom edge.
    plate(p, c + QPointF(0, 2), w * 1.25);
}

void plate(QPainter& p, QPointF c, qreal w) {
    QPainterPath path;
    path.addEllipse(c, w / 2, w * 0.09);
    shape(p, path, QColor(240, 244, 250), kGrey, 1.5);
}

void compasses(QPainter& p, QPointF needle, QPointF pencilTip, qreal height) {
    // The hinge is midway between the two points and height above the higher of them.
    const QPointF top((needle.x() + pencilTip.x()) / 2, qMin(needle.y(), pencilTip.y()) - height);
    line(p, top, needle, QColor(120, 125, 140), 4);
    line(p, top, pencilTip, QColor(120, 125, 140), 4);
    line(p, needle + (top - needle) * 0.12, needle, kInk, 1.5);
    // The pencil covers the lowest 30% of its leg, with its tip exactly on pencilTip.
    pencil(p, pencilTip, pencilTip + (top - pencilTip) * 0.3, kYellow, 6);
    circle(p, top, 5, kRed, kInk, 1.2);
    line(p, top, top + QPointF(0, -10), kInk, 3);
}

void setSquare(QPainter& p, QPointF corner, qreal a, qreal b, const QColor& col) {
    QPainterPath path;
    // The right angle is at corner, with leg a to the right and leg b upward; the triangular hole
    // is subtracted so the background shows through.
    path.addPolygon(QPolygonF{corner, corner + QPointF(a, 0), corner + QPointF(0, -b), corner});
    QPainterPath hole;
    hole.addPolygon(QPolygonF{corner + QPointF(a * 0.2, -b * 0.17), corner + QPointF(a * 0.55, -b * 0.17),
                              corner + QPointF(a * 0.2, -b * 0.52), corner + QPointF(a * 0.2, -b * 0.17)});
    shape(p, path.subtracted(hole), col, kInk, 1.3);
}

void protractor(QPainter& p, QPointF c, qreal r) {
    QPainterPath path;
    path.moveTo(c + QPointF(-r, 0));
    // Sweeping -180 degrees from the left end traces the upper half, so c is the middle of the
    // straight edge.
    path.arcTo(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), 180, -180);
    path.closeSubpath();
    shape(p, path, QColor(200, 235, 250, 170), kBlue, 1.5);
    for (int d = 0; d <= 180; d += 10) {
        // There is a tick every 10 degrees; every third is longer, reaching 0.82 r instead of 0.9
        // r, and gets a number.
        const QPointF a = polar(c, r, d - 90), b = polar(c, r * (d % 30 ? 0.9 : 0.82), d - 90);
        line(p, a, b, kBlue, 1);
        if (d % 30 == 0)
            note(p, polar(c, r * 0.7, d - 90), QString::number(180 - d), qMax(7.0, r * 0.12), kBlue,
                 Qt::AlignCenter, false);
    }
    dot(p, c, 2, kBlue);
}

void lantern(QPainter& p, QPointF c, qreal s) {
    // The string runs from s above c down to the top cap; the gold caps sit at the body's top and
    // bottom, and the tassel hangs from 0.6 s to 0.95 s below c.
    line(p, c + QPointF(0, -s), c + QPointF(0, -s * 0.6), kInk, 1);
    QPainterPath body;
    body.addEllipse(c, s * 0.6, s * 0.48);
    shape(p, body, kRed, kRed.darker(140), 1);
    box(p, QRectF(c.x() - s * 0.25, c.y() - s * 0.6, s * 0.5, s * 0.14), kGold, kGold.darker(130), 1, 0.8);
    box(p, QRectF(c.x() - s * 0.25, c.y() + s * 0.46, s * 0.5, s * 0.14), kGold, kGold.darker(130), 1, 0.8);
    line(p, c + QPointF(0, s * 0.6), c + QPointF(0, s * 0.95), kGold, 2);
}

} // namespace Tip
