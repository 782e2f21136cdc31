// Tip pictures: the mathematics dictionary, lines, angles and plane figures.

#include "TipScenes.h"

#include <QtMath>

using namespace Tip;

// Three rows at y 40, 100 and 160 compare a segment (two marked endpoints), a ray (an arrow
// leaving O) and a line (an arrow given a trailing true). Each row's name sits at x 240, to the
// right of every stroke.
TIP("gs_zhixian") {
    line(p, {40, 40}, {200, 40}, kInk, 2.5);
    point(p, {40, 40}, "A", 180, 4.5);
    point(p, {200, 40}, "B", 180, 4.5);
    label(p, {240, 40}, "线段", 15, kBlue.darker(120));
    arrow(p, {40, 100}, {210, 100}, kInk, 2.5, 9);
    point(p, {40, 100}, "O", 180, 4.5);
    note(p, {150, 116}, "A", 13);
    label(p, {240, 100}, "射线", 15, kBlue.darker(120));
    arrow(p, {30, 160}, {210, 160}, kInk, 2.5, 9, true);
    label(p, {240, 160}, "直线", 15, kBlue.darker(120));
}

TIP("gs_jiao") {
    // a lies on the horizontal through o, and b comes from polar at distance 150 and angle 30. The
    // arc drawn next therefore spans the 30-degree opening between the two sides.
    const QPointF o(40, 160), a(220, 160), b = polar(o, 150, 30);
    // The arc is painted before the sides so the two ink strokes lie on top of its ends.
    angleArc(p, o, a, b, 30, kOrange);
    line(p, o, a, kInk, 2.5);
    line(p, o, b, kInk, 2.5);
    point(p, o, "O", 225, 4.5);
    point(p, a, "A", 180, 0);
    point(p, b, "B", 315, 0);
    note(p, {120, 184}, "顶点O  边OA和OB", 12);
    // The two red rays leave the protractor centre at angles 90 and 30. Their difference of 60 is
    // what the 60° label reads.
    protractor(p, {196, 70}, 60);
    line(p, {196, 70}, polar({196, 70}, 60, 90), kRed, 1.5);
    line(p, {196, 70}, polar({196, 70}, 60, 30), kRed, 1.5);
    label(p, {196, 90}, "60°", 14, kRed.darker(110));
}

TIP("gs_jiaofenlei") {
    // The five sizes give one acute, one right, one obtuse, one straight and one full angle, laid
    // out inside a 272 by 180 box.
    angleFamily(p, QRectF(4, 20, 272, 180), {45, 90, 135, 180, 360}, true);
}

TIP("gs_chuizhi") {
    const QPointF o(130, 110);
    // Each line runs between two polar points 180 degrees apart (250 and 70, then 160 and 340), so
    // it passes straight through o. Because 70 and 160 differ by 90, the two lines are
    // perpendicular.
    line(p, polar(o, 90, 250), polar(o, 90, 70), kInk, 2.5);
    line(p, polar(o, 90, 160), polar(o, 90, 340), kInk, 2.5);
    // The marker takes the directions 70 and 340 (that is, −20), one along each line and 90 apart.
    rightAngle(p, o, polar(o, 10, 70), polar(o, 10, 340), 12, kRed);
    label(p, polar(o, 80, 80), "a", 16);
    label(p, polar(o, 80, 350), "b", 16);
    note(p, o + QPointF(-26, 18), "垂足O", 12);
    label(p, {236, 170}, "a⊥b", 22, kRed.darker(110));
}

TIP("gs_pingxing") {
    line(p, {20, 60}, {240, 60}, kInk, 2.5);
    line(p, {20, 150}, {240, 150}, kInk, 2.5);
    label(p, {254, 60}, "a", 16);
    label(p, {254, 150}, "b", 16);
    // Each dashed gap runs from y 62 to 148, stopping 2 short of each line, and all three are 86
    // long, which is the equal distance the note states.
    for (qreal x : {60.0, 130.0, 200.0})
        dashed(p, {x, 62}, {x, 148}, kBlue, 1.6);
    note(p, {130, 105}, "距离处处相等", 12, kBlue.darker(120));
    label(p, {140, 186}, "a∥b", 22, kRed.darker(110));
}

TIP("gs_sanjiaoxing") {
    // h shares a's x and the base's y, so a–h is vertical and meets the base at a right angle. The
    // marker at h points +10 along the base and −10 up the altitude.
    const QPointF a(110, 30), b(30, 170), c(250, 170), h(110, 170);
    shape(p, QPolygonF{a, b, c}, soft(kTeal, 0.75), kInk, 2.2);
    dashed(p, a, h, kRed, 1.8);
    rightAngle(p, h, h + QPointF(10, 0), h + QPointF(0, -10), 9, kRed);
    point(p, a, "A", 0, 0);
    point(p, b, "B", 225, 0);
    point(p, c, "C", 135, 0);
    label(p, {122, 110}, "高", 16, kRed.darker(110));
    label(p, {180, 188}, "底", 16, kBlue.darker(120));
}

TIP("gs_sanjiaoxingjiao") {
    const QStringList names{"锐角三角形", "直角三角形", "钝角三角形"};
    // The second triangle's apex stands straight above its left base corner, which gives the right
    // angle marked below. The third apex, at x 176, lies left of its base start at 190, which
    // makes the angle there obtuse.
    const QList<QPolygonF> tris{QPolygonF{{14, 140}, {84, 140}, {56, 60}},
                                QPolygonF{{104, 140}, {174, 140}, {104, 60}},
                                QPolygonF{{190, 140}, {272, 140}, {176, 90}}};
    for (int i = 0; i < 3; ++i) {
        shape(p, tris[i], soft(rainbow(i * 2 + 1), 0.55), kInk, 2);
        label(p, {50.0 + i * 90, 170}, names[i], 13, kInk);
    }
    rightAngle(p, {104, 140}, {114, 140}, {104, 130}, 9, kRed);
}

TIP("gs_sanjiaoxingbian") {
    // a is at x 70, midway between b at 20 and c at 120, so ab and ac are equal. The single ticks
    // on those two sides and the matching green base-angle arcs show this.
    const QPointF a(70, 30), b(20, 170), c(120, 170);
    shape(p, QPolygonF{a, b, c}, soft(kOrange, 0.6), kInk, 2);
    ticks(p, a, b, 1, kRed);
    ticks(p, a, c, 1, kRed);
    note(p, {30, 96}, "腰", 13);
    note(p, {110, 96}, "腰", 13);
    note(p, {70, 186}, "底", 13);
    angleArc(p, a, b, c, 16, kBlue, "顶角", 30);
    angleArc(p, b, a, c, 14, kGreen);
    angleArc(p, c, a, b, 14, kGreen);
    note(p, {70, 200}, "底角相等", 11, kGreen.darker(130));
    // The index (i + 1) % 3 wraps, so the third pass ticks and arcs the side from eq[2] back to
    // eq[0]. Each 60° note sits halfway between its vertex and the centre given to regular.
    const QPolygonF eq = regular({205, 115}, 64, 3);
    shape(p, eq, soft(kBlue, 0.6), kInk, 2);
    for (int i = 0; i < 3; ++i) {
        ticks(p, eq[i], eq[(i + 1) % 3], 2, kRed);
        angleArc(p, eq[i], eq[(i + 1) % 3], eq[(i + 2) % 3], 12, kOrange);
        note(p, eq[i] + (QPointF(205, 115) - eq[i]) * 0.5, "60°", 11);
    }
}

TIP("gs_sibianxing") {
    // The ellipses form a nesting diagram, drawn largest first so each smaller fill paints over
    // its parent. The parallelogram ellipse (x 16 to 200) holds the rectangle one (44 to 164),
    // which holds the square one. The trapezoid ellipse starts at x 202 and so stays outside the
    // parallelogram ellipse.
    QPainterPath outer;
    outer.addEllipse(QPointF(140, 105), 132, 98);
    shape(p, outer, soft(kYellow, 0.7), kOrange, 2);
    label(p, {140, 20}, "四边形", 15);
    QPainterPath par;
    par.addEllipse(QPointF(108, 118), 92, 70);
    shape(p, par, soft(kGreen, 0.7), kGreen, 2);
    label(p, {108, 58}, "平行四边形", 13);
    QPainterPath rect;
    rect.addEllipse(QPointF(104, 136), 60, 46);
    shape(p, rect, soft(kBlue, 0.7), kBlue, 2);
    label(p, {104, 104}, "长方形", 12);
    QPainterPath sq;
    sq.addEllipse(QPointF(104, 150), 28, 24);
    shape(p, sq, soft(kPink, 0.6), kPink, 2);
    label(p, {104, 150}, "正方形", 10, kInk, Qt::AlignCenter, false);
    QPainterPath trap;
    trap.addEllipse(QPointF(232, 118), 30, 36);
    shape(p, trap, soft(kPurple, 0.7), kPurple, 2);
    label(p, {232, 104}, "梯形", 12);
    // The first white sample is a trapezoid whose top edge (214 to 250) is wider than its bottom
    // (220 to 244). The second is a parallelogram made of two 24-wide rows offset by 6, placed in
    // the parallelogram region above the rectangle ellipse.
    shape(p, QPolygonF{{220, 136}, {244, 136}, {250, 126}, {214, 126}}, Qt::white, kInk, 1.2);
    shape(p, QPolygonF{{160, 76}, {184, 76}, {178, 88}, {154, 88}}, Qt::white, kInk, 1.2);
}

TIP("gs_pingxingsibianxing") {
    // The top edge d–c and the base a–b are both 160 wide with a 50 offset, so the shape is a
    // parallelogram. The dashed height at x 120 spans from y 60 to 160.
    const QPointF a(30, 160), b(190, 160), c(240, 60), d(80, 60);
    shape(p, QPolygonF{a, b, c, d}, soft(kGreen, 0.7), kInk, 2.2);
    dashed(p, {120, 60}, {120, 160}, kRed, 1.8);
    rightAngle(p, {120, 160}, {130, 160}, {120, 150}, 9, kRed);
    label(p, {150, 112}, "h＝5厘米", 13, kRed.darker(110));
    label(p, {110, 180}, "a＝8厘米", 13, kBlue.darker(120));
    formula(p, {236, 186}, "S＝ah", 18, kInk);
}

TIP("gs_changfangxing") {
    const QRectF r(30, 40, 160, 100);
    box(p, r, soft(kBlue, 0.7), kInk, 0, 2.2);
    // Each corner mark points inward: an x below 100 sends it +10, otherwise −10, and a y below 90
    // sends it +10, otherwise −10. Both thresholds fall between this rectangle's edges (30/190 and
    // 40/140), and the square scene reuses them. Moving either shape must keep the thresholds
    // between its edges.
    for (const QPointF& c : {r.topLeft(), r.topRight(), r.bottomLeft(), r.bottomRight()})
        rightAngle(p, c, c + QPointF(c.x() < 100 ? 10 : -10, 0), c + QPointF(0, c.y() < 90 ? 10 : -10), 9);
    label(p, {110, 156}, "a＝8厘米", 14, kBlue.darker(120));
    label(p, {226, 90}, "b＝5厘米", 13, kGreen.darker(130));
    formula(p, {140, 182}, "C＝（a＋b）×2    S＝ab", 15);
}

TIP("gs_zhengfangxing") {
    const QRectF r(40, 30, 120, 120);
    box(p, r, soft(kOrange, 0.65), kInk, 0, 2.2);
    for (const QPointF& c : {r.topLeft(), r.topRight(), r.bottomLeft(), r.bottomRight()})
        rightAngle(p, c, c + QPointF(c.x() < 100 ? 10 : -10, 0), c + QPointF(0, c.y() < 90 ? 10 : -10), 9);
    label(p, {100, 166}, "a＝6厘米", 14, kOrange.darker(140));
    formula(p, {224, 70}, "C＝4a", 20);
    formula(p, {224, 110}, "S＝a^2", 20);
}

TIP("gs_tixing") {
    // The bottom a–b is 120 wide and the top d–c is 60, the same 2:1 ratio as the labelled 8 and 4
    // centimetres. The 80-tall height is dashed at the midline x 74.
    const QPointF a(14, 110), b(134, 110), c(104, 30), d(44, 30);
    shape(p, QPolygonF{a, b, c, d}, soft(kPurple, 0.65), kInk, 2);
    dashed(p, {74, 30}, {74, 110}, kRed, 1.6);
    note(p, {74, 20}, "a＝4厘米", 11, kInk);
    note(p, {74, 124}, "b＝8厘米", 11, kInk);
    note(p, {100, 72}, "h＝5厘米", 10, kRed.darker(110));
    // u shrinks a copy of the trapezoid to 0.58 scale, and the second shape is that copy turned
    // over. Together the pair spans 0 to 180u along the base and 30u to 210u along the top. That
    // is a parallelogram whose base, 180u (about 104), equals a plus b at this scale.
    const qreal u = 0.58;
    QPolygonF t1{
        {150, 110}, {150 + 120 * u, 110}, {150 + 90 * u, 110 - 80 * u}, {150 + 30 * u, 110 - 80 * u}};
    shape(p, t1, soft(kPurple, 0.65), kInk, 1.6);
    shape(p,
          QPolygonF{{150 + 90 * u, 110 - 80 * u},
                    {150 + 210 * u, 110 - 80 * u},
                    {150 + 180 * u, 110},
                    {150 + 120 * u, 110}},
          soft(kTeal, 0.6), kInk, 1.6);
    note(p, {210, 132}, "两个拼成平行四边形", 11);
    formula(p, {140, 176}, "S＝（a＋b）×h÷2", 18);
}

TIP("gs_sanjiaoxingmianji") {
    // The base runs 100 wide, from x 14 to 114, and the apex stands 70 above x 44. The dashed
    // height and its right-angle marker meet the base at that x.
    const QPointF a(14, 130), b(114, 130), c(44, 60);
    shape(p, QPolygonF{a, b, c}, soft(kOrange, 0.5), kInk, 2);
    dashed(p, c, {44, 130}, kRed, 1.6);
    rightAngle(p, {44, 130}, {54, 130}, {44, 120}, 8, kRed);
    note(p, {64, 146}, "a＝6厘米", 11);
    note(p, {70, 50}, "h＝4厘米", 10, kRed.darker(110));
    // d2 equals c2 plus the base vector b2 − a2 (170 + 100 = 270). The coloured triangle and the
    // white one therefore make up a parallelogram of base 100.
    const QPointF a2(140, 130), b2(240, 130), c2(170, 60), d2(270, 60);
    shape(p, QPolygonF{a2, b2, c2}, soft(kOrange, 0.5), kInk, 2);
    shape(p, QPolygonF{b2, d2, c2}, Qt::white, kInk, 2);
    note(p, {206, 146}, "拼成平行四边形", 11);
    formula(p, {140, 180}, "S＝ah÷2", 20);
}
