// Everyday things.

#include "ObjectKit.h"

#include <QPainter>
#include <QtMath>

using namespace ObjectKit;

namespace {

void monitor(QPainter& p) {
    fill(p, QColor(90, 95, 110));
    // The screen is inset 7 units from the bezel on every side. The bezel colour is set again
    // before the neck and stand.
    p.drawPath(roundedRect(QRectF(6, 10, 88, 62), 6));
    fill(p, QColor(120, 200, 250));
    p.drawRect(QRectF(13, 17, 74, 48));
    shine(p, QRectF(18, 20, 30, 10), 110);
    fill(p, QColor(90, 95, 110));
    p.drawRect(QRectF(44, 72, 12, 12));
    p.drawPath(roundedRect(QRectF(26, 84, 48, 8), 4));
}

void shoe(QPainter& p) {
    // The top curves down over the foot to a round toe near x 96, and the sole drawn next covers
    // the bottom edge (78..88).
    QPainterPath s(QPointF(10, 40));
    s.lineTo(40, 40);
    s.cubicTo(50, 56, 70, 56, 86, 62);
    s.cubicTo(96, 66, 96, 80, 88, 80);
    s.lineTo(10, 80);
    s.closeSubpath();
    fill(p, QColor(230, 70, 60));
    p.drawPath(s);
    fill(p, Qt::white);
    p.drawPath(roundedRect(QRectF(8, 78, 86, 10), 4));
    p.setPen(outline(1.8));
    // Three lace strokes, each stepping 8 right and 3 down along the top of the foot.
    for (int i = 0; i < 3; ++i)
        p.drawLine(QPointF(42 + i * 8, 48 + i * 3), QPointF(52 + i * 8, 44 + i * 3));
}

void camera(QPainter& p) {
    fill(p, QColor(70, 75, 90));
    p.drawPath(roundedRect(QRectF(6, 28, 88, 58), 8));
    p.drawPath(roundedRect(QRectF(30, 18, 28, 14), 3));
    fill(p, QColor(200, 205, 215));
    // The lens is a grey ring (radius 22) with blue glass (radius 13), both centred at (50, 57).
    p.drawEllipse(QPointF(50, 57), 22, 22);
    fill(p, QColor(60, 120, 200));
    p.drawEllipse(QPointF(50, 57), 13, 13);
    shine(p, QRectF(42, 49, 8, 6), 160);
    fill(p, QColor(255, 210, 60));
    p.drawRect(QRectF(74, 34, 12, 7));
}

void car(QPainter& p) {
    fill(p, QColor(60, 130, 230));
    // The roof path is left open, because filling a path closes it anyway. The body drawn next
    // covers its lower edge (44..46).
    QPainterPath top(QPointF(26, 46));
    top.lineTo(34, 24);
    top.lineTo(66, 24);
    top.lineTo(76, 46);
    p.drawPath(top);
    p.drawPath(roundedRect(QRectF(4, 44, 92, 26), 8));
    fill(p, QColor(200, 235, 255));
    p.drawPolygon(QPolygonF({QPointF(32, 44), QPointF(37, 29), QPointF(48, 29), QPointF(48, 44)}));
    p.drawPolygon(QPolygonF({QPointF(53, 44), QPointF(53, 29), QPointF(64, 29), QPointF(70, 44)}));
    fill(p, QColor(50, 50, 60));
    p.drawEllipse(QPointF(26, 72), 11, 11);
    p.drawEllipse(QPointF(74, 72), 11, 11);
    fill(p, QColor(200, 200, 210));
    // The hubcaps share the tyre centres, so each wheel has a light centre.
    p.drawEllipse(QPointF(26, 72), 4, 4);
    p.drawEllipse(QPointF(74, 72), 4, 4);
}

void clock(QPainter& p) {
    fill(p, QColor(240, 90, 80));
    p.drawEllipse(QPointF(50, 52), 42, 42);
    fill(p, Qt::white);
    p.drawEllipse(QPointF(50, 52), 34, 34);
    p.setPen(outline(2.2));
    // Twelve ticks every 30°, from radius 28 to 32. Angle 0 is at 3 o'clock, and since y grows
    // downward, increasing angles go clockwise.
    for (int i = 0; i < 12; ++i) {
        const double a = qDegreesToRadians(30.0 * i);
        p.drawLine(QPointF(50 + 28 * std::cos(a), 52 + 28 * std::sin(a)),
                   QPointF(50 + 32 * std::cos(a), 52 + 32 * std::sin(a)));
    }
    p.setPen(outline(3.4));
    // The long hand points straight up 22 units; the short one points 16 right and 8 down, towards
    // about 4 o'clock.
    p.drawLine(QPointF(50, 52), QPointF(50, 30));
    p.drawLine(QPointF(50, 52), QPointF(66, 60));
    p.setBrush(QColor(58, 42, 40));
    p.drawEllipse(QPointF(50, 52), 3, 3);
}

void scissors(QPainter& p) {
    p.setPen(outline(2));
    p.setBrush(QColor(200, 205, 215));
    // Each blade is a thin triangle from just beside the pivot at (50, 56) to an opposite top
    // corner, so the two blades cross in an X.
    p.drawPolygon(QPolygonF({QPointF(46, 56), QPointF(86, 8), QPointF(54, 60)}));
    p.drawPolygon(QPolygonF({QPointF(54, 56), QPointF(14, 8), QPointF(46, 60)}));
    fill(p, QColor(240, 80, 70));
    p.drawEllipse(QPointF(32, 78), 14, 14);
    p.drawEllipse(QPointF(68, 78), 14, 14);
    fill(p, Qt::white);
    p.drawEllipse(QPointF(32, 78), 7, 7);
    p.drawEllipse(QPointF(68, 78), 7, 7);
    p.setBrush(QColor(58, 42, 40));
    p.drawEllipse(QPointF(50, 56), 3, 3);
}

void umbrella(QPainter& p) {
    QPainterPath canopy(QPointF(4, 48));
    // The dome runs from (4, 48) over to (96, 48). The four quads then walk back along the rim in
    // 23-wide steps, ending at x 73, 50, 27 and 4. Each control point is midway and raised to y
    // 38, so the hem scallops upward, and the last curve ends on the start point.
    canopy.cubicTo(4, 8, 96, 8, 96, 48);
    for (int i = 0; i < 4; ++i)
        canopy.quadTo(84.5 - i * 23, 38, 73 - i * 23, 48);
    fill(p, QColor(150, 100, 230));
    p.drawPath(canopy);
    p.setPen(outline(3));
    p.setBrush(Qt::NoBrush);
    QPainterPath handle(QPointF(50, 44));
    handle.lineTo(50, 86);
    handle.quadTo(50, 96, 42, 96);
    handle.quadTo(34, 96, 34, 88);
    p.drawPath(handle);
}

void cup(QPainter& p) {
    fill(p, QColor(80, 190, 200));
    p.setBrush(Qt::NoBrush);
    // The handle is drawn twice: first a 7-wide outline stroke, then a 3.5-wide stroke in the cup
    // colour on the same arc, so a thin outline shows on both sides. Starting at -90° and spanning
    // 180° gives the right half of the ellipse.
    p.setPen(outline(7));
    p.drawArc(QRectF(62, 34, 28, 34), -90 * 16, 180 * 16);
    p.setPen(QPen(QColor(80, 190, 200), 3.5));
    p.drawArc(QRectF(62, 34, 28, 34), -90 * 16, 180 * 16);
    // The body is drawn after the handle, so it covers the handle's ends where they meet the side.
    fill(p, QColor(80, 190, 200));
    QPainterPath body(QPointF(14, 22));
    body.lineTo(78, 22);
    body.lineTo(72, 86);
    body.quadTo(72, 92, 64, 92);
    body.lineTo(28, 92);
    body.quadTo(20, 92, 20, 86);
    body.closeSubpath();
    p.drawPath(body);
    shine(p, QRectF(24, 32, 8, 36), 110);
    // The steam is two translucent white strokes above the rim.
    p.setPen(QPen(QColor(255, 255, 255, 180), 2));
    p.drawLine(QPointF(38, 6), QPointF(40, 16));
    p.drawLine(QPointF(52, 4), QPointF(50, 16));
}

void book(QPainter& p) {
    fill(p, QColor(240, 120, 60));
    p.drawPath(roundedRect(QRectF(14, 8, 70, 84), 4));
    fill(p, QColor(250, 245, 230));
    // A page strip sticks out at the right; it is drawn after the cover and overlaps its edge
    // (80..84).
    p.drawRect(QRectF(80, 12, 8, 78));
    fill(p, QColor(255, 230, 120));
    p.drawPath(roundedRect(QRectF(28, 24, 42, 20), 3));
    p.setPen(outline(2.5));
    p.drawLine(QPointF(24, 8), QPointF(24, 92));
}

void hat(QPainter& p) {
    fill(p, QColor(70, 110, 200));
    p.drawEllipse(QRectF(4, 62, 92, 22));
    QPainterPath crown(QPointF(22, 72));
    // The crown is a dome cubic, closed by a straight line at y 72. The band drawn next hides the
    // line where it meets the brim.
    crown.cubicTo(20, 22, 80, 22, 78, 72);
    crown.closeSubpath();
    p.drawPath(crown);
    fill(p, QColor(240, 80, 80));
    p.drawRect(QRectF(22, 58, 56, 10));
}

void telephone(QPainter& p) {
    fill(p, QColor(240, 90, 90));
    QPainterPath base(QPointF(20, 52));
    base.lineTo(80, 52);
    base.lineTo(90, 90);
    base.lineTo(10, 90);
    base.closeSubpath();
    p.drawPath(base);
    p.drawPath(roundedRect(QRectF(6, 20, 88, 18), 9));
    p.drawPath(roundedRect(QRectF(8, 30, 20, 18), 4));
    p.drawPath(roundedRect(QRectF(72, 30, 20, 18), 4));
    fill(p, Qt::white);
    p.drawEllipse(QPointF(50, 70), 13, 13);
    p.setBrush(QColor(58, 42, 40));
    // Eight dial holes every 45° on a radius-8 ring around (50, 70), inside the white dial of
    // radius 13.
    for (int i = 0; i < 8; ++i) {
        const double a = qDegreesToRadians(45.0 * i);
        p.drawEllipse(QPointF(50 + 8 * std::cos(a), 70 + 8 * std::sin(a)), 1.6, 1.6);
    }
}

void boat(QPainter& p) {
    p.setPen(outline(2.5));
    // The sails start 2 units to each side of the mast at x 50, so it shows between them; the hull
    // from y 64 covers the mast's foot.
    p.drawLine(QPointF(50, 10), QPointF(50, 64));
    fill(p, Qt::white);
    p.drawPolygon(QPolygonF({QPointF(52, 12), QPointF(52, 58), QPointF(86, 58)}));
    fill(p, QColor(255, 200, 60));
    p.drawPolygon(QPolygonF({QPointF(48, 20), QPointF(48, 58), QPointF(20, 58)}));
    fill(p, QColor(200, 80, 60));
    p.drawPolygon(QPolygonF({QPointF(6, 64), QPointF(94, 64), QPointF(80, 86), QPointF(20, 86)}));
}

void rocket(QPainter& p) {
    fill(p, QColor(240, 80, 70));
    // The fins are drawn before the body, so its sides cover their inner ends.
    p.drawPolygon(QPolygonF({QPointF(34, 66), QPointF(18, 88), QPointF(36, 82)}));
    p.drawPolygon(QPolygonF({QPointF(66, 66), QPointF(82, 88), QPointF(64, 82)}));
    fill(p, QColor(235, 240, 250));
    QPainterPath body(QPointF(50, 2));
    body.cubicTo(72, 20, 68, 60, 64, 84);
    body.lineTo(36, 84);
    body.cubicTo(32, 60, 28, 20, 50, 2);
    p.drawPath(body);
    fill(p, QColor(90, 170, 240));
    p.drawEllipse(QPointF(50, 38), 9, 9);
    fill(p, QColor(255, 180, 40));
    p.drawPolygon(QPolygonF({QPointF(40, 86), QPointF(50, 100), QPointF(60, 86)}));
}

void house(QPainter& p) {
    fill(p, QColor(250, 220, 170));
    p.drawRect(QRectF(16, 44, 68, 50));
    fill(p, QColor(220, 70, 60));
    // The roof is drawn after the walls, so its base at y 48 covers the wall top at 44.
    p.drawPolygon(QPolygonF({QPointF(6, 48), QPointF(50, 8), QPointF(94, 48)}));
    fill(p, QColor(150, 100, 60));
    p.drawRect(QRectF(42, 64, 16, 30));
    fill(p, QColor(150, 210, 250));
    p.drawRect(QRectF(22, 54, 14, 14));
    p.drawRect(QRectF(64, 54, 14, 14));
}

void pencil(QPainter& p) {
    // Upright, as wide as a fat crayon, so squeezing it reads as thinner.
    fill(p, QColor(255, 200, 50));
    p.drawRect(QRectF(30, 22, 40, 62));
    fill(p, QColor(250, 130, 150));
    p.drawPath(roundedRect(QRectF(30, 2, 40, 14), 4));
    fill(p, QColor(200, 200, 210));
    // The metal band comes last of the three, so it covers the eraser's bottom (14..16) and the
    // body's top (22..23).
    p.drawRect(QRectF(30, 14, 40, 9));
    fill(p, QColor(245, 215, 170));
    // The sharpened cone runs from the body's bottom to a point at (50, 99), and the dark lead
    // covers its last 4 units.
    p.drawPolygon(QPolygonF({QPointF(30, 84), QPointF(70, 84), QPointF(50, 99)}));
    p.setBrush(QColor(58, 42, 40));
    p.drawPolygon(QPolygonF({QPointF(45, 95), QPointF(55, 95), QPointF(50, 99)}));
    p.setPen(outline(1.2));
    p.drawLine(QPointF(43, 22), QPointF(43, 84));
    p.drawLine(QPointF(57, 22), QPointF(57, 84));
}

void candle(QPainter& p) {
    fill(p, QColor(255, 120, 140));
    p.drawPath(roundedRect(QRectF(28, 30, 44, 66), 4));
    shine(p, QRectF(34, 36, 7, 50), 100);
    p.setPen(outline(2));
    p.drawLine(QPointF(50, 30), QPointF(50, 22));
    fill(p, QColor(255, 190, 40));
    QPainterPath flame(QPointF(50, 2));
    // The flame is a teardrop of two mirrored cubics joined at (50, 2) and (50, 24); its bottom
    // overlaps the wick's top at 22.
    flame.cubicTo(64, 16, 60, 24, 50, 24);
    flame.cubicTo(40, 24, 36, 16, 50, 2);
    p.drawPath(flame);
}

void crayon(QPainter& p) {
    fill(p, QColor(70, 140, 230));
    p.drawPolygon(QPolygonF({QPointF(26, 26), QPointF(50, 2), QPointF(74, 26)}));
    // The cone and body share one colour, and the body starts at 24, so it overlaps the cone's
    // base at 26 with no seam.
    p.drawPath(roundedRect(QRectF(26, 24, 48, 74), 3));
    fill(p, QColor(250, 250, 250));
    // A paper wrapper is drawn across the middle, with a line near each end.
    p.drawRect(QRectF(26, 40, 48, 42));
    p.setPen(outline(1.5));
    p.drawLine(QPointF(32, 48), QPointF(68, 48));
    p.drawLine(QPointF(32, 74), QPointF(68, 74));
}

void ruler(QPainter& p) {
    fill(p, QColor(255, 215, 90));
    p.drawRect(QRectF(2, 36, 96, 28));
    p.setPen(outline(1.3));
    // Ticks fall every 4.8 units for i = 1..19, from x 6.8 to 93.2. Every fifth one (i = 5, 10,
    // 15) runs to y 50 instead of 44.
    for (int i = 1; i < 20; ++i)
        p.drawLine(QPointF(2 + i * 4.8, 36), QPointF(2 + i * 4.8, i % 5 ? 44 : 50));
}

void train(QPainter& p) {
    // Three cars 28 wide with 3-unit gaps, at x 4, 35 and 66. The nested conditional picks red,
    // blue and green by index, and each car gets a window and wheels at x + 7 and x + 21.
    for (int car = 0; car < 3; ++car) {
        const double x = 4 + car * 31;
        fill(p, car == 0 ? QColor(230, 70, 60) : (car == 1 ? QColor(70, 140, 230) : QColor(80, 180, 90)));
        p.drawPath(roundedRect(QRectF(x, 40, 28, 26), 4));
        fill(p, QColor(200, 235, 255));
        p.drawRect(QRectF(x + 6, 45, 16, 9));
        fill(p, QColor(50, 50, 60));
        p.drawEllipse(QPointF(x + 7, 68), 4.5, 4.5);
        p.drawEllipse(QPointF(x + 21, 68), 4.5, 4.5);
    }
    fill(p, QColor(230, 70, 60));
    // The funnel sits on the first car's roof at y 40, in that car's red.
    p.drawRect(QRectF(8, 30, 8, 10));
}

void bus(QPainter& p) {
    fill(p, QColor(255, 190, 40));
    p.drawPath(roundedRect(QRectF(2, 30, 96, 40), 8));
    fill(p, QColor(200, 235, 255));
    // Five windows 13 wide, every 17 units, from x 8 to 89.
    for (int i = 0; i < 5; ++i)
        p.drawRect(QRectF(8 + i * 17, 36, 13, 14));
    fill(p, QColor(50, 50, 60));
    p.drawEllipse(QPointF(22, 72), 8, 8);
    p.drawEllipse(QPointF(78, 72), 8, 8);
}

void bench(QPainter& p) {
    fill(p, QColor(190, 120, 60));
    p.drawRect(QRectF(2, 34, 96, 9));
    p.drawRect(QRectF(2, 47, 96, 9));
    p.drawRect(QRectF(2, 62, 96, 8));
    fill(p, QColor(90, 90, 100));
    // The legs hang from the seat slat (ending at 70), 8 units in from each end.
    p.drawRect(QRectF(10, 70, 6, 20));
    p.drawRect(QRectF(84, 70, 6, 20));
}

const Registration registrations[] = {
    {"monitor", monitor}, {"shoe", shoe},         {"camera", camera},       {"car", car},
    {"clock", clock},     {"scissors", scissors}, {"umbrella", umbrella},   {"cup", cup},
    {"book", book},       {"hat", hat},           {"telephone", telephone}, {"boat", boat},
    {"rocket", rocket},   {"house", house},       {"pencil", pencil},       {"candle", candle},
    {"crayon", crayon},   {"ruler", ruler},       {"train", train},         {"bus", bus},
    {"bench", bench},
};

} // namespace
