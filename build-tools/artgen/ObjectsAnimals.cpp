// Animals.

#include "ObjectKit.h"

#include <QPainter>
#include <QtMath>

using namespace ObjectKit;

namespace {

void fish(QPainter& p) {
    fill(p, QColor(255, 140, 50));
    // The tail is drawn first, so the body covers where they join.
    p.drawPolygon(QPolygonF({QPointF(70, 50), QPointF(96, 28), QPointF(92, 50), QPointF(96, 72)}));
    QPainterPath body;
    // Two curves run from the nose at (6, 50) to the tail root at (78, 50), one along the top edge
    // and one along the bottom.
    body.moveTo(6, 50);
    body.cubicTo(20, 18, 62, 18, 78, 50);
    body.cubicTo(62, 82, 20, 82, 6, 50);
    p.drawPath(body);
    p.drawPolygon(QPolygonF({QPointF(36, 28), QPointF(52, 18), QPointF(56, 30)}));
    p.setPen(outline(1.4));
    p.setBrush(Qt::NoBrush);
    // Spans of −60° to +60° open to the left, so they read as scale marks following the body.
    p.drawArc(QRectF(34, 34, 20, 32), -60 * 16, 120 * 16);
    p.drawArc(QRectF(46, 34, 20, 32), -60 * 16, 120 * 16);
    eye(p, {22, 46}, 4);
}

void cat(QPainter& p) {
    fill(p, QColor(250, 180, 90));
    // Ears are drawn before the head, so the head hides their bases.
    p.drawPolygon(QPolygonF({QPointF(16, 40), QPointF(20, 8), QPointF(42, 26)}));
    p.drawPolygon(QPolygonF({QPointF(84, 40), QPointF(80, 8), QPointF(58, 26)}));
    p.drawEllipse(QRectF(10, 20, 80, 70));
    eye(p, {36, 50}, 5);
    eye(p, {64, 50}, 5);
    p.setBrush(QColor(240, 110, 120));
    p.drawPolygon(QPolygonF({QPointF(46, 60), QPointF(54, 60), QPointF(50, 65)}));
    // Two small arcs side by side make a split mouth under the nose.
    smile(p, {44, 64}, 10);
    smile(p, {56, 64}, 10);
    p.setPen(outline(1.2));
    // s is −1 for the left side and +1 for the right. Each side has three whiskers: inner ends sit
    // at x = 50 ± 14, y = 64, 68, 72, and outer ends fan out to x = 50 ± 38, y = 58, 66, 74.
    for (int s : {-1, 1})
        for (int k = 0; k < 3; ++k)
            p.drawLine(QPointF(50 + s * 14, 64 + k * 4), QPointF(50 + s * 38, 58 + k * 8));
}

void panda(QPainter& p) {
    // Ears are drawn dark first, and the white head covers their lower halves.
    fill(p, QColor(40, 40, 45));
    p.drawEllipse(QPointF(22, 22), 13, 13);
    p.drawEllipse(QPointF(78, 22), 13, 13);
    fill(p, Qt::white);
    p.drawEllipse(QRectF(10, 14, 80, 76));
    p.setBrush(QColor(40, 40, 45));
    p.save();
    // Translating to the patch centre before rotating tilts each eye patch about its own centre.
    // save and restore keep the two rotations from adding up.
    p.translate(34, 50);
    p.rotate(-30);
    p.drawEllipse(QRectF(-9, -12, 18, 24));
    p.restore();
    p.save();
    p.translate(66, 50);
    p.rotate(30);
    p.drawEllipse(QRectF(-9, -12, 18, 24));
    p.restore();
    // The pupils have no pen, so they show as plain white dots on the patches.
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(35, 48), 3.5, 3.5);
    p.drawEllipse(QPointF(65, 48), 3.5, 3.5);
    p.setBrush(QColor(40, 40, 45));
    p.drawEllipse(QPointF(50, 66), 6, 4);
    smile(p, {50, 68}, 14);
}

void bear(QPainter& p) {
    fill(p, QColor(170, 110, 60));
    p.drawEllipse(QPointF(24, 24), 14, 14);
    p.drawEllipse(QPointF(76, 24), 14, 14);
    p.drawEllipse(QRectF(12, 16, 76, 74));
    // The lighter muzzle is drawn before the nose and mouth so they sit on top of it.
    fill(p, QColor(235, 200, 150));
    p.drawEllipse(QRectF(34, 54, 32, 26));
    eye(p, {36, 46}, 4.5);
    eye(p, {64, 46}, 4.5);
    p.setBrush(QColor(40, 30, 30));
    p.drawEllipse(QPointF(50, 62), 5, 4);
    smile(p, {50, 66}, 12);
}

void bird(QPainter& p) {
    fill(p, QColor(90, 170, 240));
    // The tail goes first, then the body, then the head, each covering the one before.
    p.drawPolygon(QPolygonF({QPointF(14, 46), QPointF(2, 36), QPointF(4, 58)}));
    p.drawEllipse(QRectF(10, 30, 64, 52));
    p.drawEllipse(QRectF(52, 16, 38, 38));
    // The wing is a closed loop of two curves in a darker blue, laid over the body.
    fill(p, QColor(60, 140, 220));
    QPainterPath wing(QPointF(24, 52));
    wing.cubicTo(34, 34, 56, 44, 52, 60);
    wing.cubicTo(44, 68, 30, 64, 24, 52);
    p.drawPath(wing);
    fill(p, QColor(255, 180, 40));
    p.drawPolygon(QPolygonF({QPointF(88, 32), QPointF(99, 38), QPointF(87, 42)}));
    eye(p, {74, 32}, 4);
    // Legs are plain 2-unit lines below the body.
    p.setPen(outline(2));
    p.drawLine(QPointF(36, 82), QPointF(34, 94));
    p.drawLine(QPointF(50, 82), QPointF(52, 94));
}

void duck(QPainter& p) {
    fill(p, QColor(255, 215, 50));
    // The body starts at the raised tail at (6, 50), dips, rises to the chest, then rounds back
    // under itself to close.
    QPainterPath body(QPointF(6, 50));
    body.quadTo(14, 60, 30, 54);
    body.cubicTo(44, 48, 70, 50, 88, 60);
    body.cubicTo(96, 72, 84, 92, 56, 92);
    body.cubicTo(26, 92, 8, 80, 6, 50);
    p.drawPath(body);
    p.drawEllipse(QRectF(44, 14, 36, 36));
    fill(p, QColor(255, 140, 30));
    // The bill is a rounded bar in front of the head.
    p.drawPath(roundedRect(QRectF(74, 30, 20, 10), 5));
    eye(p, {64, 28}, 3.8);
    p.setPen(outline(1.4));
    p.setBrush(Qt::NoBrush);
    // A lower arc from 180° to 340° marks the folded wing.
    p.drawArc(QRectF(22, 56, 40, 22), 180 * 16, 160 * 16);
}

void rabbit(QPainter& p) {
    fill(p, Qt::white);
    p.drawEllipse(QRectF(26, 2, 16, 46));
    p.drawEllipse(QRectF(58, 2, 16, 46));
    // The inner ear is pink and has no pen, so it reads as a lining inside the outlined ear.
    p.setBrush(QColor(255, 180, 200));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QRectF(30, 8, 8, 34));
    p.drawEllipse(QRectF(62, 8, 8, 34));
    fill(p, Qt::white);
    p.drawEllipse(QRectF(16, 36, 68, 58));
    eye(p, {38, 60}, 4.2);
    eye(p, {62, 60}, 4.2);
    p.setBrush(QColor(255, 130, 160));
    p.drawEllipse(QPointF(50, 72), 4, 3);
    smile(p, {50, 74}, 12);
}

void butterfly(QPainter& p) {
    fill(p, QColor(255, 130, 190));
    // The upper wings are drawn first, so the lower pair overlaps them.
    p.drawEllipse(QRectF(6, 14, 42, 42));
    p.drawEllipse(QRectF(52, 14, 42, 42));
    fill(p, QColor(160, 120, 240));
    p.drawEllipse(QRectF(14, 52, 34, 34));
    p.drawEllipse(QRectF(52, 52, 34, 34));
    shine(p, QRectF(18, 24, 14, 14), 150);
    shine(p, QRectF(68, 24, 14, 14), 150);
    // The body is drawn after the wings, so it covers their inner edges.
    fill(p, QColor(60, 45, 40));
    p.drawPath(roundedRect(QRectF(45, 20, 10, 66), 5));
    p.setPen(outline(1.6));
    p.drawLine(QPointF(48, 22), QPointF(38, 6));
    p.drawLine(QPointF(52, 22), QPointF(62, 6));
}

void giraffe(QPainter& p) {
    const QColor body(250, 200, 80), spot(190, 120, 50);
    fill(p, body);
    // The legs go first, so the body covers their tops.
    p.drawRect(QRectF(30, 60, 7, 38));
    p.drawRect(QRectF(62, 60, 7, 38));
    p.drawPath(roundedRect(QRectF(24, 50, 52, 22), 10));
    // The neck is a closed quadrilateral rising from the body to under the head.
    QPainterPath neck(QPointF(56, 54));
    neck.lineTo(64, 16);
    neck.lineTo(74, 18);
    neck.lineTo(72, 56);
    neck.closeSubpath();
    p.drawPath(neck);
    p.drawPath(roundedRect(QRectF(58, 6, 30, 16), 8));
    p.setPen(outline(1.6));
    p.drawLine(QPointF(64, 7), QPointF(63, 0));
    p.drawLine(QPointF(70, 7), QPointF(71, 0));
    // The spots have no pen, so they look printed on the coat.
    p.setPen(Qt::NoPen);
    p.setBrush(spot);
    for (QPointF s : {QPointF(34, 58), QPointF(48, 62), QPointF(62, 58), QPointF(67, 30), QPointF(68, 44)})
        p.drawEllipse(s, 4.5, 3.5);
    eye(p, {75, 12}, 2.4);
    p.setPen(outline(2));
    p.drawLine(QPointF(24, 54), QPointF(16, 66));
}

void snake(QPainter& p) {
    // The snake is one open curve, not a filled shape.
    QPainterPath s(QPointF(4, 60));
    s.cubicTo(18, 30, 30, 30, 42, 56);
    s.cubicTo(54, 82, 66, 82, 78, 52);
    s.cubicTo(84, 40, 90, 40, 94, 44);
    p.setBrush(Qt::NoBrush);
    // The same path is stroked twice: 16 units dark, then 11 units green on top, which leaves a
    // 2.5-unit outline on each side.
    p.setPen(QPen(QColor(58, 42, 40), 16, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(s);
    p.setPen(QPen(QColor(110, 190, 70), 11, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(s);
    eye(p, {92, 42}, 2.2);
    p.setPen(QPen(QColor(230, 60, 60), 1.4));
    p.drawLine(QPointF(98, 46), QPointF(100, 50));
}

void caterpillar(QPainter& p) {
    // The loop counts down, so segment 0, the head at x = 86, is drawn last and overlaps the body.
    // Segment 5 sits at x = 11.
    for (int i = 5; i >= 0; --i) {
        fill(p, i == 0 ? QColor(120, 200, 80) : (i % 2 ? QColor(160, 220, 90) : QColor(120, 200, 80)));
        // Odd segments sit 4 units higher and even ones 4 lower, which gives the wave.
        p.drawEllipse(QPointF(86 - i * 15, 56 + (i % 2 ? -4 : 4)), 12, 12);
    }
    eye(p, {90, 52}, 2.6);
    p.setPen(outline(1.4));
    p.drawLine(QPointF(84, 44), QPointF(82, 34));
    p.drawLine(QPointF(92, 44), QPointF(96, 34));
}

void crocodile(QPainter& p) {
    fill(p, QColor(80, 160, 80));
    // The body runs from the tail tip at (2, 56) to a squared snout at x = 96.
    QPainterPath body(QPointF(2, 56));
    body.quadTo(20, 50, 40, 46);
    body.lineTo(96, 48);
    body.lineTo(96, 58);
    body.lineTo(40, 64);
    body.quadTo(20, 62, 2, 56);
    p.drawPath(body);
    // There are five back spikes, each 9 units further right and 0.6 units higher than the last.
    for (int i = 0; i < 5; ++i)
        p.drawPolygon(QPolygonF({QPointF(20 + i * 9, 50 - i * 0.6), QPointF(24 + i * 9, 43 - i * 0.6),
                                 QPointF(28 + i * 9, 49 - i * 0.6)}));
    p.drawRect(QRectF(34, 62, 6, 10));
    p.drawRect(QRectF(58, 60, 6, 10));
    eye(p, {72, 44}, 2.6);
    p.setPen(outline(1.4));
    p.drawLine(QPointF(66, 53), QPointF(96, 53));
}

// Each element's constructor adds its name and drawer to the ObjectKit registry during static
// initialisation. These names are what draw looks up.
const Registration registrations[] = {
    {"fish", fish},
    {"cat", cat},
    {"panda", panda},
    {"bear", bear},
    {"bird", bird},
    {"duck", duck},
    {"rabbit", rabbit},
    {"butterfly", butterfly},
    {"giraffe", giraffe},
    {"snake", snake},
    {"caterpillar", caterpillar},
    {"crocodile", crocodile},
};

} // namespace
