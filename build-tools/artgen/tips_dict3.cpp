// Tip pictures: the mathematics dictionary, circles, solids, statistics and units.

#include "TipScenes.h"

#include <QtMath>

using namespace Tip;

TIP("gs_yuanzhouchang") {
    rulerBar(p, QRectF(10, 150, 260, 26), 0, 13, 100, 2);
    // The circle's centre sits r above y 150, so its lowest point rests on the ruler's top edge.
    // end = start + 2πr ≈ 40 + 188.5 = 228.5, the distance one full roll carries it; the faded
    // circle marks the start of the roll.
    const qreal r = 30, start = 40;
    circle(p, {start, 150 - r}, r, alpha(kTeal, 60), alpha(kTeal, 120), 1.5);
    const qreal end = start + 2 * M_PI * r;
    circle(p, {end, 150 - r}, r, soft(kTeal, 0.7), kTeal, 2);
    line(p, {end - r, 150 - r}, {end + r, 150 - r}, kBlue, 2);
    label(p, {end, 150 - r - 10}, "d", 14, kBlue);
    dot(p, {start, 150}, 4, kRed);
    dot(p, {end, 150}, 4, kRed);
    arrow(p, {start + 4, 60}, {end - 4, 60}, kRed, 1.8, 7);
    label(p, {(start + end) / 2, 44}, "周长 C", 15, kRed.darker(110));
    // The left guide drops all the way to the ruler. The right guide stops at y 90, the top of the
    // rolled circle (150 − 2r), so it never crosses the solid fill.
    dashed(p, {start, 60}, {start, 150}, kRed, 1);
    dashed(p, {end, 60}, {end, 90}, kRed, 1);
    formula(p, {140, 194}, "C＝πd", 16);
}

TIP("gs_yuanmianji") {
    circleToRectangle(p, {50, 80}, 42, QRectF(112, 56, 150, 48), 8);
    // The arrow bridges the gap between the circle's right edge (50 + 42 = 92) and the rectangle
    // at x 112.
    arrow(p, {96, 80}, {108, 80}, kRed, 2, 7);
    // The brace spans the rectangle's full width from 112 to 262, and the r note just past its
    // right edge names the height.
    brace(p, {112, 112}, {262, 112}, -10, "πr", kInk, 14);
    note(p, {272, 80}, "r", 14);
    formula(p, {140, 172}, "S＝πr^2", 24, kRed.darker(110));
}

TIP("gs_yuanhuan") {
    const QPointF o(100, 105);
    // Both circles go into one path. Under QPainterPath's default odd-even fill the inner circle
    // becomes a hole, so only the band between radii 52 and 86 is filled.
    QPainterPath ring;
    ring.addEllipse(o, 86, 86);
    ring.addEllipse(o, 52, 52);
    shape(p, ring, soft(kOrange, 0.35), kInk, 2);
    // R and r are drawn on opposite sides (angles 60 and 200), each ending on its own circle. The
    // ratio 86 to 52 is close to the labelled 5 to 3.
    line(p, o, polar(o, 86, 60), kRed, 2);
    label(p, polar(o, 70, 46), "R", 15, kRed.darker(110));
    line(p, o, polar(o, 52, 200), kBlue, 2);
    label(p, polar(o, 30, 220), "r", 15, kBlue.darker(110));
    dot(p, o, 3.5);
    note(p, {234, 80}, "R＝5厘米", 13, kRed.darker(110));
    note(p, {234, 110}, "r＝3厘米", 13, kBlue.darker(120));
}

TIP("gs_shanxing") {
    const QPointF o(100, 110);
    circle(p, o, 80, Qt::white, kInk, 1.8);
    sector(p, o, 80, 0, 90, soft(kGreen, 0.4), kInk, 1.8);
    QPainterPath arc;
    // Thirty-one points at 3-degree steps trace the sector's arc from 0 to 90 as a thick red
    // polyline over the sector outline. The first point opens the path and the rest extend it.
    for (int i = 0; i <= 30; ++i) {
        const QPointF pt = polar(o, 80, i * 3);
        i == 0 ? arc.moveTo(pt) : arc.lineTo(pt);
    }
    shape(p, arc, QColor(), kRed, 3.5);
    rightAngle(p, o, polar(o, 10, 0), polar(o, 10, 90), 10);
    label(p, o + QPointF(26, -16), "90°", 13);
    label(p, polar(o, 40, -12), "r", 15);
    note(p, {232, 100}, "r＝6厘米", 14);
}

TIP("gs_changfangti") {
    cuboid(p, QRectF(30, 80, 140, 90), {56, -46}, soft(kYellow, 0.45), true);
    label(p, {100, 188}, "长 a", 14, kRed.darker(110));
    label(p, {214, 162}, "宽 b", 14, kGreen.darker(130));
    label(p, {16, 125}, "高\nh", 13, kBlue.darker(120));
    formula(p, {236, 186}, "V＝abh", 18);
}

TIP("gs_zhengfangti") {
    cuboid(p, QRectF(30, 70, 110, 110), {46, -40}, soft(kTeal, 0.55), true);
    label(p, {85, 196}, "a", 15);
    formula(p, {226, 120}, "S＝6a^2", 18);
    formula(p, {226, 160}, "V＝a^3", 18);
}

TIP("gs_yuanzhu") {
    cylinder(p, QRectF(20, 30, 80, 150), soft(kBlue, 0.5), true);
    // e is a vertical offset. The centre dot and the radius line sit e / 2 = 12 below the
    // cylinder's top edge, at its middle x 60. The line runs to the right edge x 100, half the 80
    // width.
    const qreal e = 24;
    dot(p, {60, 30 + e / 2}, 2.5);
    line(p, {60, 30 + e / 2}, {100, 30 + e / 2}, kRed, 1.8);
    label(p, {80, 30 + e / 2 - 8}, "r", 13, kRed.darker(110));
    label(p, {112, 110}, "h", 15);
    arrow(p, {118, 90}, {136, 90}, kInk, 2, 7);
    // The net beside the arrow has a 126-wide rectangle for the curved side, labelled 2πr. The two
    // base circles are centred on its middle x 207 (144 + 63), just above and just below it.
    box(p, QRectF(144, 70, 126, 70), soft(kBlue, 0.5), kInk, 0, 1.8);
    circle(p, {207, 48}, 20, soft(kBlue, 0.3), kInk, 1.5);
    circle(p, {207, 162}, 20, soft(kBlue, 0.3), kInk, 1.5);
    label(p, {207, 105}, "2πr", 16);
    label(p, {262, 105}, "h", 14);
}

TIP("gs_yuanzhui") {
    // The cone and the cylinder get the same 90 by 140 box, so they share base and height, which
    // the one-third volume formula compares. The cone's dashed height runs down its centre x 65,
    // and its radius runs from there to the right edge x 110.
    cone(p, QRectF(20, 16, 90, 140), soft(kOrange, 0.5), true);
    dashed(p, {65, 16}, {65, 142}, kRed, 1.6);
    line(p, {65, 142}, {110, 142}, kBlue, 1.8);
    label(p, {75, 84}, "h", 15, kRed.darker(110));
    label(p, {88, 134}, "r", 13, kBlue.darker(120));
    cylinder(p, QRectF(170, 16, 90, 140), soft(kTeal, 0.5), true);
    formula(p, {140, 184}, "V_{锥}＝{1/3}V_{柱}", 17, kRed.darker(110));
}

TIP("gs_sudu") {
    line(p, {20, 120}, {260, 120}, kInk, 3);
    dot(p, {20, 120}, 5, kRed);
    dot(p, {260, 120}, 5, kRed);
    note(p, {20, 138}, "甲地", 12);
    note(p, {260, 138}, "乙地", 12);
    // The star at x 160 lies 140 pixels along the 240-wide road. That is 700 of the 1200 metres,
    // the left walker's share when the two close 70 + 50 = 120 metres a minute for 1200 / 120 = 10
    // minutes.
    dimension(p, {20, 150}, {260, 150}, "1200米", -10, kInk, 13);
    person(p, {60, 118}, 56, {kBlue}, 20, 20);
    person(p, {220, 118}, 56, {kPink, QColor(200, 80, 120), QColor(60, 45, 40), true}, 20, 20);
    note(p, {60, 40}, "70米/分", 12, kBlue.darker(120));
    note(p, {220, 40}, "50米/分", 12, kPink.darker(130));
    arrow(p, {80, 80}, {110, 80}, kBlue, 2, 7);
    arrow(p, {200, 80}, {170, 80}, kPink.darker(120), 2, 7);
    star(p, {160, 120}, 9, kYellow);
}

TIP("gs_pingjunshu") {
    const QList<int> v{85, 90, 95};
    const QPointF o(50, 190);
    const qreal k = 4; // pixels per point above 60
    // top turns a score into the y of a bar's top: 190 − (value − 60) × 4. So 85, 90 and 95 give y
    // 90, 70 and 50, and every bar's bottom lands on y 190.
    auto top = [&](int value) { return o.y() - (value - 60) * k; };
    for (int i = 0; i < 3; ++i) {
        const QRectF bar(o.x() + i * 70, top(v[i]), 44, (v[i] - 60) * k);
        box(p, bar, soft(rainbow(i * 2 + 1), 0.35), kInk, 2, 1.5);
        note(p, {bar.center().x(), bar.top() + 12}, QString::number(v[i]), 12, kInk, Qt::AlignCenter, false);
    }
    // The 5 above 90 on the last bar moves onto the first one.
    box(p, QRectF(o.x() + 140, top(95), 44, 5 * k), kRed, kRed.darker(130), 2, 1);
    // The faded target box spans top(90) to top(85), directly on top of the first bar. It is the
    // same 20 pixels (5 × k) as the red piece cut from the last bar, so after the move all three
    // bars reach the dashed line at 90.
    box(p, QRectF(o.x(), top(90), 44, 5 * k), alpha(kRed, 70), kRed, 2, 1.2);
    // The curved arrow runs from the centre of the last bar (50 + 140 + 22) to that of the first
    // (50 + 22), 4 pixels above each box.
    curveArrow(p, {o.x() + 162, top(95) - 4}, {o.x() + 22, top(90) - 4}, 34, kRed, 1.8, 7);
    dashed(p, {o.x() - 14, top(90)}, {o.x() + 200, top(90)}, kBlue, 1.8);
    note(p, {o.x() + 196, top(90) + 14}, "平均数90", 12, kBlue.darker(120),
         Qt::AlignRight | Qt::AlignVCenter);
}

TIP("gs_tiaoxingtu") {
    barChart(p, QRectF(8, 4, 264, 200), "最喜欢的水果", {"苹果", "香蕉", "橘子", "西瓜"}, {12, 8, 10, 15}, 2,
             16, "人数", {kRed, kYellow, kOrange, kGreen});
}

TIP("gs_zhexiantu") {
    lineChart(p, QRectF(8, 4, 264, 200), "某日气温变化", {"8时", "10时", "12时", "14时", "16时", "18时"},
              {12, 16, 20, 22, 19, 15}, 10, 2, 24, "℃");
}

TIP("gs_shanxingtu") {
    // The four shares add up to 100, matching the percentages written in the labels. Labels and
    // fills pair with the values by position.
    pie(p, {100, 105}, 86, {40, 30, 10, 20}, {"睡觉\n40%", "学习\n30%", "运动\n10%", "其他\n20%"},
        {soft(kBlue, 0.4), soft(kOrange, 0.3), soft(kGreen, 0.35), soft(kPurple, 0.4)});
    note(p, {236, 100}, "一天的时间", 13);
}

TIP("gs_kenengxing") {
    QPainterPath bag;
    bag.moveTo(60, 76);
    bag.quadTo(30, 196, 110, 196);
    bag.quadTo(190, 196, 160, 76);
    bag.closeSubpath();
    shape(p, bag, QColor(230, 240, 250, 200), kInk, 2);
    // The six balls lie in two rows of three (column i % 3, row i / 3). Only index 4, the middle
    // of the lower row, is white, giving the 5 red and 1 white that the note states.
    for (int i = 0; i < 6; ++i)
        circle(p, {88.0 + (i % 3) * 22, 150.0 + (i / 3) * 22}, 10, i == 4 ? Qt::white : kRed, kInk, 1.2);
    // The translate and half-turn let hand draw at its own origin and come out upside down,
    // reaching into the bag from above. restore keeps the rotation away from the notes drawn
    // afterwards.
    p.save();
    p.translate(116, 12);
    p.rotate(180);
    hand(p, {0, 0}, 46, {true, true, true, true, true});
    p.restore();
    note(p, {226, 60}, "摸到红球的\n可能性大", 14, kRed.darker(110));
    note(p, {226, 150}, "5个红球\n1个白球", 12);
}

TIP("gs_jitu") {
    board(p, QRectF(60, 8, 160, 30), {"头 8 个，脚 26 只"}, 15, QColor(255, 246, 220), false);
    // Three chickens and five rabbits make the board's 8 heads and 3 × 2 + 5 × 4 = 26 feet.
    for (int i = 0; i < 3; ++i)
        animal(p, Animal::Chicken, {44.0 + i * 40, 90}, 36);
    for (int i = 0; i < 5; ++i)
        animal(p, Animal::Rabbit, {40.0 + i * 48, 150}, 38);
    // The bars are drawn after the animals so they cover them like a cage front. x runs 20, 42, …
    // 262, which gives twelve bars.
    for (qreal x = 20; x <= 262; x += 22)
        line(p, {x, 50}, {x, 196}, QColor(190, 140, 70), 2.5);
    line(p, {20, 50}, {262, 50}, QColor(160, 110, 50), 3);
    line(p, {20, 196}, {262, 196}, QColor(160, 110, 50), 3);
}

TIP("gs_changdu") {
    rulerBar(p, QRectF(10, 20, 150, 40), 0, 1, 1, 10);
    note(p, {86, 74}, "1厘米＝10毫米", 11);
    const QStringList units{"千米", "米", "分米", "厘米", "毫米"}, steps{"×1000", "×10", "×10", "×10"};
    for (int i = 0; i < 5; ++i) {
        // Each unit box is 52 to the right of the last and 18 higher, exactly one box height, so
        // the boxes form a staircase. Each step label sits 20 above box i at x 62 + 52i, the left
        // edge of the next box.
        const QRectF s(10 + i * 52, 170 - i * 18, 50, 18);
        box(p, s, soft(rainbow(i * 2 + 1), 0.5), kInk, 2, 1.2);
        note(p, s.center(), units[i], 11, kInk, Qt::AlignCenter, false);
        if (i < 4)
            note(p, {36.0 + i * 52 + 26, 150.0 - i * 18}, steps[i], 9, kRed.darker(110));
    }
}

TIP("gs_mianjidanwei") {
    const QRectF r(20, 20, 170, 170);
    // Splitting the 170 square 10 by 10 gives 17-pixel cells. The orange 17 by 17 box outlines one
    // cell as the square centimetre, and all 100 cells make the square decimetre.
    grid(p, r, 10, 10, kGrey, 0.8);
    box(p, r, QColor(), kInk, 0, 2);
    box(p, QRectF(r.left(), r.top(), 17, 17), soft(kOrange, 0.3), kOrange, 0, 1.5);
    note(p, {230, 40}, "每小格", 11);
    note(p, {230, 56}, "1平方厘米", 11, kOrange.darker(130));
    label(p, {234, 110}, "1平方分米", 13, kBlue.darker(120));
    label(p, {234, 134}, "＝100", 13, kBlue.darker(120));
    label(p, {234, 156}, "平方厘米", 13, kBlue.darker(120));
}

TIP("gs_tijidanwei") {
    cuboid(p, QRectF(20, 70, 110, 110), {40, -36}, soft(kBlue, 0.7), false);
    // The small cube shares the large one's bottom-left corner at x 20, y 180, so both sizes are
    // measured from the same spot.
    cuboid(p, QRectF(20, 166, 14, 14), {5, -4}, kOrange, false);
    note(p, {100, 22}, "1立方分米＝1升", 12, kBlue.darker(120));
    note(p, {80, 196}, "1立方厘米＝1毫升", 11, kOrange.darker(130));
    bottle(p, QRectF(210, 60, 50, 120), kWater, 0.8);
    note(p, {235, 196}, "1升", 12);
}

TIP("gs_24shi") {
    const QPointF c(140, 105);
    circle(p, c, 94, Qt::white, kBlue, 7);
    // One tick every 6 degrees gives 60 ticks. Every fifth tick (i % 5 == 0) starts at radius 81
    // instead of 85, so it is longer, and it is also darker and twice as thick.
    for (int i = 0; i < 60; ++i)
        line(p, polar(c, 88, i * 6), polar(c, i % 5 ? 85 : 81, i * 6), i % 5 ? kGrey : kInk, i % 5 ? 1 : 2);
    circle(p, c, 62, soft(kYellow, 0.75), soft(kOrange, 0.3), 1);
    // Hour i sits at angle i × 30, so 12 lands at 360, the same direction as 0. The 13 to 24 ring
    // sits outside the yellow disc, at radius 72.
    for (int i = 1; i <= 12; ++i) {
        label(p, polar(c, 47, i * 30), QString::number(i), 15, kInk, Qt::AlignCenter, false);
        label(p, polar(c, 72, i * 30), QString::number(i + 12), 12, kRed.darker(110), Qt::AlignCenter, false);
    }
    // The short hand points at angle 90, where 3 and 15 are written, and the long hand points at
    // 0, where 12 and 24 are. The clock therefore reads 3 o'clock or 15:00.
    line(p, c, polar(c, 30, 90), kInk, 4);
    line(p, c, polar(c, 44, 0), kBlue.darker(120), 3);
    dot(p, c, 4, kRed);
}

TIP("gs_renminbi") {
    coin(p, {36, 70}, 26, "1元", QColor(200, 200, 210));
    coin(p, {96, 70}, 22, "5角", kGold);
    coin(p, {148, 70}, 19, "1角", QColor(200, 200, 210));
    banknote(p, QRectF(176, 40, 96, 56), "10元", QColor(70, 110, 170));
    label(p, {140, 150}, "1元＝10角    1角＝10分", 17, kRed.darker(110));
}
