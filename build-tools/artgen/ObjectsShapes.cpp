// Things that are mostly tall, wide or long: the super-sort pictures squeeze
// or shrink them, so each fills its box in the direction that matters.

#include "ObjectKit.h"

#include <QPainter>
#include <QtMath>

using namespace ObjectKit;

namespace {

void bamboo(QPainter& p) {
    for (int i = 0; i < 4; ++i) {
        fill(p, QColor(120, 190, 80));
        // Four segments are stacked at y 2, 26, 50 and 74, each 24 tall, so the stalk runs from 2
        // to 98 with a joint every 24 units.
        p.drawPath(roundedRect(QRectF(30, 2 + i * 24, 40, 24), 4));
        shine(p, QRectF(35, 6 + i * 24, 6, 16), 90);
    }
    // Each leaf is two quadratic curves between a and b, one bowed 8 up and one 6 down, which
    // gives a pointed leaf. The two calls put one leaf on each side of the stalk.
    auto leafAt = [&](QPointF a, QPointF b) {
        QPainterPath l(a);
        l.quadTo((a + b) / 2 + QPointF(0, -8), b);
        l.quadTo((a + b) / 2 + QPointF(0, 6), a);
        fill(p, QColor(90, 170, 60));
        p.drawPath(l);
    };
    leafAt({68, 30}, {94, 20});
    leafAt({32, 56}, {6, 46});
}

void column(QPainter& p) {
    fill(p, QColor(235, 230, 215));
    // The capital and the base (22..78) are wider than the shaft drawn next (28..72), so they
    // stick out on both sides.
    p.drawRect(QRectF(22, 2, 56, 10));
    p.drawRect(QRectF(22, 88, 56, 10));
    p.drawRect(QRectF(28, 12, 44, 76));
    p.setPen(outline(1.3));
    // Flutes at x 39, 50 and 61 split the 44-wide shaft into four 11-wide strips, and they stop 2
    // short of the capital and the base.
    for (int i = 1; i < 4; ++i)
        p.drawLine(QPointF(28 + i * 11, 14), QPointF(28 + i * 11, 86));
}

void trunk(QPainter& p) {
    fill(p, QColor(150, 100, 60));
    // The outline runs down both sides, then curves out into roots that spread to x 8 and 92 at
    // the bottom.
    QPainterPath t(QPointF(28, 0));
    t.lineTo(72, 0);
    t.lineTo(74, 88);
    t.quadTo(86, 96, 92, 100);
    t.lineTo(8, 100);
    t.quadTo(14, 96, 26, 88);
    t.closeSubpath();
    p.drawPath(t);
    p.setPen(outline(1.3));
    // With the brush cleared, the knot and grain marks draw as lines only.
    p.setBrush(Qt::NoBrush);
    // Qt arc angles count sixteenths of a degree, so 360 * 16 makes a closed knot hole.
    p.drawArc(QRectF(40, 30, 14, 20), 0, 360 * 16);
    p.drawLine(QPointF(36, 10), QPointF(38, 26));
    p.drawLine(QPointF(62, 56), QPointF(60, 80));
}

void rope(QPainter& p) {
    fill(p, QColor(220, 180, 110));
    p.drawRect(QRectF(36, 0, 28, 100));
    p.setPen(outline(1.6));
    // Nine slanted strokes, each dropping 8 across the rope and repeated every 11 units; the last
    // one runs from y 92 to 100.
    for (int i = 0; i < 9; ++i)
        p.drawLine(QPointF(36, 4 + i * 11), QPointF(64, 12 + i * 11));
}

void brush(QPainter& p) {
    fill(p, QColor(170, 110, 60));
    p.drawPath(roundedRect(QRectF(36, 0, 28, 62), 5));
    fill(p, QColor(200, 200, 210));
    // The ferrule overlaps the handle's end (the handle stops at 62), so no gap shows between
    // them.
    p.drawRect(QRectF(34, 60, 32, 8));
    fill(p, QColor(60, 55, 60));
    // The tip narrows from the ferrule's full width to a point at (50, 100).
    QPainterPath tip(QPointF(34, 68));
    tip.lineTo(66, 68);
    tip.quadTo(64, 88, 50, 100);
    tip.quadTo(36, 88, 34, 68);
    p.drawPath(tip);
}

void pipe(QPainter& p) {
    fill(p, QColor(150, 160, 180));
    p.drawRect(QRectF(30, 6, 40, 88));
    // The flanges are drawn after the body, so they cover its top and bottom ends.
    p.drawRect(QRectF(26, 2, 48, 12));
    p.drawRect(QRectF(26, 86, 48, 12));
    shine(p, QRectF(36, 16, 7, 66), 110);
}

void bottle(QPainter& p) {
    fill(p, QColor(110, 200, 160));
    // The trace goes clockwise: down the neck, out along the shoulder curve to x 76, down the
    // side, round the bottom corners, then back up to the neck.
    QPainterPath b(QPointF(40, 4));
    b.lineTo(60, 4);
    b.lineTo(60, 22);
    b.quadTo(76, 30, 76, 46);
    b.lineTo(76, 92);
    b.quadTo(76, 98, 70, 98);
    b.lineTo(30, 98);
    b.quadTo(24, 98, 24, 92);
    b.lineTo(24, 46);
    b.quadTo(24, 30, 40, 22);
    b.closeSubpath();
    p.drawPath(b);
    fill(p, QColor(240, 90, 80));
    // The cap is drawn after the body, so it covers the neck's top edge at y 4.
    p.drawRect(QRectF(38, 0, 24, 8));
    fill(p, Qt::white);
    // The label spans the full body width (24..76) on top of the body that is already filled.
    p.drawRect(QRectF(24, 54, 52, 24));
    shine(p, QRectF(30, 30, 7, 18), 120);
}

void chimney(QPainter& p) {
    fill(p, QColor(200, 90, 70));
    p.drawRect(QRectF(26, 20, 48, 80));
    p.drawRect(QRectF(20, 14, 60, 10));
    p.setPen(outline(1.2));
    for (int r = 0; r < 8; ++r) {
        const double y = 24 + r * 10;
        p.drawLine(QPointF(26, y), QPointF(74, y));
        // Odd rows shift their vertical joints 8 to the right. Row 0 has joints at 34, 50 and 66,
        // and row 1 at 42, 58 and 74, which makes a staggered brick bond.
        for (int c = 0; c < 3; ++c)
            p.drawLine(QPointF(34 + c * 16 + (r % 2) * 8, y), QPointF(34 + c * 16 + (r % 2) * 8, y + 10));
    }
    p.setPen(Qt::NoPen);
    // Semi-transparent grey puffs (alpha 200) sit above the top right of the stack.
    p.setBrush(QColor(180, 180, 190, 200));
    p.drawEllipse(QPointF(56, 8), 10, 6);
    p.drawEllipse(QPointF(70, 4), 8, 4);
}

void door(QPainter& p) {
    fill(p, QColor(180, 110, 60));
    p.drawRect(QRectF(6, 2, 88, 96));
    // With no brush, the two panels show only as outlines on the door that is already filled.
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(16, 12, 68, 34));
    p.drawRect(QRectF(16, 54, 68, 36));
    fill(p, QColor(255, 210, 60));
    p.drawEllipse(QPointF(78, 54), 4, 4);
}

void window(QPainter& p) {
    fill(p, QColor(250, 250, 250));
    p.drawRect(QRectF(4, 8, 92, 84));
    fill(p, QColor(150, 210, 250));
    // Four 36x32 panes in a 2x2 grid, with 4 units of white frame between and around them.
    p.drawRect(QRectF(12, 16, 36, 32));
    p.drawRect(QRectF(52, 16, 36, 32));
    p.drawRect(QRectF(12, 52, 36, 32));
    p.drawRect(QRectF(52, 52, 36, 32));
    shine(p, QRectF(16, 20, 16, 6), 150);
}

void road(QPainter& p) {
    fill(p, QColor(110, 190, 90));
    // Grass fills the whole square first, and the road then covers all of it but 8 units at each
    // side.
    p.drawRect(QRectF(0, 0, 100, 100));
    fill(p, QColor(100, 100, 110));
    p.drawRect(QRectF(8, 0, 84, 100));
    p.setPen(QPen(Qt::white, 4));
    // The centre dashes are 14 long and repeat every 26 units: 6–20, 32–46, 58–72 and 84–98.
    for (int i = 0; i < 4; ++i)
        p.drawLine(QPointF(50, 6 + i * 26), QPointF(50, 20 + i * 26));
    p.setPen(QPen(QColor(255, 230, 90), 3));
    // The yellow edge lines sit 6 units inside the road edges (8 and 92).
    p.drawLine(QPointF(14, 0), QPointF(14, 100));
    p.drawLine(QPointF(86, 0), QPointF(86, 100));
}

void bookcase(QPainter& p) {
    fill(p, QColor(180, 120, 70));
    p.drawRect(QRectF(4, 4, 92, 92));
    // Three shelves 29 apart, at y 10, 39 and 68, each 24 tall inside the frame.
    for (int shelf = 0; shelf < 3; ++shelf) {
        const double y = 10 + shelf * 29;
        fill(p, QColor(250, 235, 210));
        p.drawRect(QRectF(10, y, 80, 24));
        // The array is static, so it is built once and shared by every call.
        static const QColor colours[] = {QColor(230, 80, 70), QColor(70, 140, 230), QColor(90, 180, 90),
                                         QColor(255, 200, 50), QColor(160, 110, 230)};
        // Seven books 11 apart run from x 12 to 87. b % 3 lowers the top by 0–2 and cuts the
        // height by the same amount, so every book's bottom stays on y + 24 and only the tops
        // vary. The colour index (b + shelf) % 5 shifts the cycle one step per shelf; for example,
        // shelf 1 starts with the blue.
        for (int b = 0; b < 7; ++b) {
            fill(p, colours[(b + shelf) % 5]);
            p.drawRect(QRectF(12 + b * 11, y + 4 + (b % 3), 9, 20 - (b % 3)));
        }
    }
}

void bed(QPainter& p) {
    fill(p, QColor(170, 110, 60));
    // The headboard (30..94) is taller than the footboard (46..94).
    p.drawRect(QRectF(4, 30, 10, 64));
    p.drawRect(QRectF(86, 46, 10, 48));
    fill(p, QColor(120, 170, 240));
    p.drawRect(QRectF(12, 56, 76, 22));
    fill(p, Qt::white);
    p.drawPath(roundedRect(QRectF(16, 44, 24, 14), 6));
    // The rail is drawn last, over the mattress's lower edge (76..78).
    fill(p, QColor(170, 110, 60));
    p.drawRect(QRectF(12, 76, 76, 8));
}

void bridge(QPainter& p) {
    fill(p, QColor(120, 190, 240));
    // Water fills the bottom 30 units. The arch drawn next covers it everywhere except under the
    // opening.
    p.drawRect(QRectF(0, 70, 100, 30));
    fill(p, QColor(200, 120, 80));
    QPainterPath arch(QPointF(0, 40));
    arch.lineTo(100, 40);
    arch.lineTo(100, 100);
    arch.lineTo(84, 100);
    // The opening is a cubic from (84, 100) to (16, 100) with both control points at y 56. It
    // peaks at (100 + 3·56 + 3·56 + 100) / 8 = 67 in the middle.
    arch.cubicTo(84, 56, 16, 56, 16, 100);
    arch.lineTo(0, 100);
    arch.closeSubpath();
    p.drawPath(arch);
    p.setPen(outline(2));
    // Nine railing posts (i from 0 to 8 inclusive), 11.5 apart from x 4 to 96, run between the
    // deck top at 40 and the handrail at 28.
    for (int i = 0; i <= 8; ++i)
        p.drawLine(QPointF(4 + i * 11.5, 40), QPointF(4 + i * 11.5, 28));
    p.drawLine(QPointF(0, 28), QPointF(100, 28));
}

void sofa(QPainter& p) {
    fill(p, QColor(240, 110, 100));
    // The back goes first, then the arms, then the seat cushion, so the cushion covers the arms'
    // inner edges (18..20 and 80..82).
    p.drawPath(roundedRect(QRectF(10, 24, 80, 40), 8));
    p.drawPath(roundedRect(QRectF(2, 44, 18, 40), 6));
    p.drawPath(roundedRect(QRectF(80, 44, 18, 40), 6));
    p.drawPath(roundedRect(QRectF(18, 56, 64, 22), 5));
    fill(p, QColor(120, 80, 50));
    p.drawRect(QRectF(8, 84, 6, 10));
    p.drawRect(QRectF(86, 84, 6, 10));
}

void cabinet(QPainter& p) {
    fill(p, QColor(230, 190, 130));
    p.drawRect(QRectF(4, 6, 92, 88));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(10, 12, 38, 76));
    p.drawRect(QRectF(52, 12, 38, 76));
    fill(p, QColor(120, 80, 50));
    // The knobs sit either side of the 4-unit gap between the two doors (48..52).
    p.drawEllipse(QPointF(42, 50), 3, 3);
    p.drawEllipse(QPointF(58, 50), 3, 3);
}

void tower(QPainter& p) {
    fill(p, QColor(230, 90, 80));
    p.drawPolygon(QPolygonF({QPointF(50, 0), QPointF(40, 20), QPointF(60, 20)}));
    fill(p, QColor(250, 230, 200));
    p.drawPolygon(QPolygonF({QPointF(38, 20), QPointF(62, 20), QPointF(76, 98), QPointF(24, 98)}));
    p.setPen(outline(1.6));
    // Band lines sit at y 35.6, 51.2, 66.8 and 82.4. The half-width grows 2.8 per 15.6 down, the
    // same slope as the sides (14 wider over 78), so each line ends on the outline.
    for (int i = 1; i < 5; ++i) {
        const double y = 20 + i * 15.6, half = 12 + i * 2.8;
        p.drawLine(QPointF(50 - half, y), QPointF(50 + half, y));
    }
    fill(p, QColor(120, 80, 50));
    p.drawPath(roundedRect(QRectF(44, 82, 12, 16), 5));
}

void building(QPainter& p) {
    fill(p, QColor(120, 150, 210));
    p.drawRect(QRectF(24, 2, 52, 96));
    fill(p, QColor(255, 240, 170));
    // Seven rows by three columns of 10x8 windows, at x 30, 45 and 60 and y 8 to 80. The last row
    // ends at 88, where the door starts.
    for (int r = 0; r < 7; ++r)
        for (int c = 0; c < 3; ++c)
            p.drawRect(QRectF(30 + c * 15, 8 + r * 12, 10, 8));
    fill(p, QColor(90, 90, 110));
    p.drawRect(QRectF(42, 88, 16, 10));
}

void lighthouse(QPainter& p) {
    fill(p, QColor(230, 80, 70));
    p.drawPolygon(QPolygonF({QPointF(38, 12), QPointF(50, 0), QPointF(62, 12)}));
    fill(p, QColor(255, 230, 100));
    p.drawRect(QRectF(40, 12, 20, 12));
    // Four bands 18.5 tall run from y 24 to 98 and alternate white and red (i % 2). Each is a
    // trapezoid whose half-width grows 3.5 per band, from 11 to 25, so neighbouring bands share
    // their edges exactly.
    for (int i = 0; i < 4; ++i) {
        fill(p, i % 2 ? QColor(230, 80, 70) : Qt::white);
        const double y0 = 24 + i * 18.5, y1 = y0 + 18.5;
        const double h0 = 11 + i * 3.5, h1 = h0 + 3.5;
        p.drawPolygon(QPolygonF(
            {QPointF(50 - h0, y0), QPointF(50 + h0, y0), QPointF(50 + h1, y1), QPointF(50 - h1, y1)}));
    }
}

void snowman(QPainter& p) {
    fill(p, Qt::white);
    // The body spans y 50..98 and the head 19..53, so they overlap a little. The hat brim at
    // 19..24 rests on the head's top.
    p.drawEllipse(QPointF(50, 74), 24, 24);
    p.drawEllipse(QPointF(50, 36), 17, 17);
    fill(p, QColor(60, 60, 70));
    p.drawRect(QRectF(36, 6, 28, 16));
    p.drawRect(QRectF(30, 19, 40, 5));
    eye(p, {44, 33}, 2.4);
    eye(p, {56, 33}, 2.4);
    fill(p, QColor(255, 140, 40));
    p.drawPolygon(QPolygonF({QPointF(50, 38), QPointF(62, 41), QPointF(50, 43)}));
    fill(p, QColor(230, 70, 60));
    // The scarf is drawn last, across the join of head and body.
    p.drawRect(QRectF(34, 50, 32, 6));
}

void lamppost(QPainter& p) {
    fill(p, QColor(70, 80, 100));
    p.drawRect(QRectF(46, 20, 8, 74));
    p.drawPath(roundedRect(QRectF(34, 92, 32, 8), 3));
    p.drawPolygon(QPolygonF({QPointF(36, 20), QPointF(64, 20), QPointF(58, 8), QPointF(42, 8)}));
    fill(p, QColor(255, 230, 100));
    // The lamp glass is drawn last, over the place where the shade meets the pole.
    p.drawEllipse(QPointF(50, 24), 8, 6);
}

void ladder(QPainter& p) {
    fill(p, QColor(200, 140, 70));
    p.drawRect(QRectF(22, 0, 8, 100));
    p.drawRect(QRectF(70, 0, 8, 100));
    // Rungs fill the gap between the rails (30..70) every 14 units; the last one spans y 92..97.
    for (int i = 0; i < 7; ++i)
        p.drawRect(QRectF(30, 8 + i * 14, 40, 5));
}

void flagpole(QPainter& p) {
    fill(p, QColor(170, 170, 180));
    p.drawRect(QRectF(26, 4, 5, 90));
    p.drawPath(roundedRect(QRectF(16, 92, 26, 8), 3));
    fill(p, QColor(230, 50, 50));
    // The flag starts at x 31, the pole's right edge (26 + 5), and the two matching cubics give it
    // the same wave at top and bottom.
    QPainterPath flag(QPointF(31, 6));
    flag.cubicTo(50, 0, 64, 14, 84, 8);
    flag.lineTo(84, 36);
    flag.cubicTo(64, 42, 50, 28, 31, 34);
    flag.closeSubpath();
    p.drawPath(flag);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 220, 40));
    p.drawEllipse(QPointF(44, 18), 4, 4);
}

void vase(QPainter& p) {
    fill(p, QColor(90, 150, 230));
    QPainterPath v(QPointF(38, 2));
    v.lineTo(62, 2);
    v.quadTo(58, 18, 62, 26);
    v.cubicTo(86, 44, 82, 86, 66, 98);
    v.lineTo(34, 98);
    v.cubicTo(18, 86, 14, 44, 38, 26);
    // The last quad returns to the start point, which closes the outline.
    v.quadTo(42, 18, 38, 2);
    p.drawPath(v);
    p.setPen(QPen(QColor(255, 255, 255, 200), 3));
    p.drawLine(QPointF(26, 58), QPointF(74, 58));
    p.drawLine(QPointF(28, 68), QPointF(72, 68));
}

void child(QPainter& p) {
    fill(p, QColor(255, 220, 180));
    p.drawEllipse(QPointF(50, 16), 13, 13);
    fill(p, QColor(60, 45, 40));
    // The hair is a chord across the top of the head. Qt counts angles in sixteenths of a degree,
    // anticlockwise from 3 o'clock, so starting at 20° and spanning 140° covers the arc from 20°
    // to 160°.
    p.drawChord(QRectF(37, 3, 26, 22), 20 * 16, 140 * 16);
    fill(p, QColor(240, 90, 90));
    p.drawPath(roundedRect(QRectF(34, 30, 32, 34), 6));
    fill(p, QColor(70, 120, 220));
    p.drawRect(QRectF(36, 62, 12, 34));
    p.drawRect(QRectF(52, 62, 12, 34));
    fill(p, QColor(255, 220, 180));
    p.drawPath(roundedRect(QRectF(24, 32, 9, 26), 4));
    p.drawPath(roundedRect(QRectF(67, 32, 9, 26), 4));
    eye(p, {45, 16}, 1.8);
    eye(p, {55, 16}, 1.8);
}

void palm(QPainter& p) {
    fill(p, QColor(170, 120, 70));
    // The trunk widens from 10 at the top (46..56) to 16 at the base (40..56), and the cubics give
    // it a slight wobble.
    QPainterPath t(QPointF(46, 24));
    t.cubicTo(40, 50, 44, 76, 40, 100);
    t.lineTo(56, 100);
    t.cubicTo(58, 76, 54, 50, 56, 24);
    t.closeSubpath();
    p.drawPath(t);
    // Five leaves fan out from (51, 26) at -165, -127.5, -90, -52.5 and -15 degrees. Since y
    // points down, -90 aims the middle leaf straight up, and the fan is symmetric about it. save
    // and restore undo each translate and rotate, so every leaf starts from the unrotated painter.
    for (int i = 0; i < 5; ++i) {
        p.save();
        p.translate(51, 26);
        p.rotate(-165 + i * 37.5);
        QPainterPath l(QPointF(0, 0));
        l.quadTo(17, -10, 34, 4);
        l.quadTo(17, 2, 0, 0);
        fill(p, QColor(70, 170, 70));
        p.drawPath(l);
        p.restore();
    }
}

void scarf(QPainter& p) {
    fill(p, QColor(240, 90, 90));
    p.drawRect(QRectF(2, 38, 96, 24));
    // The white stripes are 6 wide, repeat every 15 units from x 10 to 91, and have no pen, so
    // they have no outline.
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    for (int i = 0; i < 6; ++i)
        p.drawRect(QRectF(10 + i * 15, 38, 6, 24));
    p.setPen(outline(1.6));
    // The fringe is six 8-long threads, 3 apart, below each end of the band, at x 4..19 and
    // 80..95.
    for (int i = 0; i < 6; ++i) {
        p.drawLine(QPointF(4 + i * 3, 62), QPointF(4 + i * 3, 70));
        p.drawLine(QPointF(80 + i * 3, 62), QPointF(80 + i * 3, 70));
    }
}

void fence(QPainter& p) {
    fill(p, QColor(230, 190, 130));
    p.drawRect(QRectF(2, 44, 96, 8));
    p.drawRect(QRectF(2, 64, 96, 8));
    // Seven pickets 10 wide, 14 apart from x 4 to 98, each pointed at y 28. They are drawn after
    // the rails, so they cover them.
    for (int i = 0; i < 7; ++i)
        p.drawPolygon(QPolygonF({QPointF(4 + i * 14, 34), QPointF(9 + i * 14, 28), QPointF(14 + i * 14, 34),
                                 QPointF(14 + i * 14, 82), QPointF(4 + i * 14, 82)}));
}

// Pairs each name string with its drawing function.
const Registration registrations[] = {
    {"bamboo", bamboo},
    {"column", column},
    {"trunk", trunk},
    {"rope", rope},
    {"brush", brush},
    {"pipe", pipe},
    {"bottle", bottle},
    {"chimney", chimney},
    {"door", door},
    {"window", window},
    {"road", road},
    {"bookcase", bookcase},
    {"bed", bed},
    {"bridge", bridge},
    {"sofa", sofa},
    {"cabinet", cabinet},
    {"tower", tower},
    {"building", building},
    {"lighthouse", lighthouse},
    {"snowman", snowman},
    {"lamppost", lamppost},
    {"ladder", ladder},
    {"flagpole", flagpole},
    {"vase", vase},
    {"child", child},
    {"palm", palm},
    {"scarf", scarf},
    {"fence", fence},
};

} // namespace
