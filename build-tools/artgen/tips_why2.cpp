// Tip pictures: children's why-questions, the second half.

#include "TipScenes.h"

#include <QtMath>

using namespace Tip;

namespace {
// Draws one child at feet, with rainbow(i) as the first colour of the look. Odd i sets the look's
// fourth entry to true, so neighbouring indices alternate.
void kid(QPainter& p, QPointF feet, int i) {
    person(p, feet, 46, {rainbow(i), QColor(70, 80, 110), QColor(40, 30, 30), i % 2 == 1}, 40, 40);
}
} // namespace

TIP("aw_jiou") {
    // Children stand in rows of two: i % 2 gives x 14 or 36 and i / 2 the row, so child 4 stands
    // alone at (14, 168). On the right, seven children leave child 6 alone at (200, 214).
    for (int i = 0; i < 5; ++i)
        kid(p, {14.0 + (i % 2) * 22 + (i / 2) * 0, 64.0 + (i / 2) * 52}, i);
    for (int i = 0; i < 7; ++i)
        kid(p, {200.0 + (i % 2) * 22, 64.0 + (i / 2) * 50}, i + 3);
    // The two odd ones out meet in the middle.
    kid(p, {120, 186}, 1);
    kid(p, {150, 186}, 6);
    label(p, {135, 40}, "5＋7＝12", 18, kRed.darker(110));
    arrow(p, {40, 168}, {106, 172}, kGrey, 1.5, 6, false, Qt::DashLine);
    arrow(p, {228, 200}, {166, 180}, kGrey, 1.5, 6, false, Qt::DashLine);
}

TIP("aw_3beishu") {
    counter(p, QRectF(40, 16, 200, 120), {"百位", "十位", "个位"}, {2, 3, 4}, kRed);
    label(p, {140, 158}, "2＋3＋4＝9", 17, kInk);
    note(p, {140, 188}, "9是3的倍数，所以234是3的倍数", 11, kRed.darker(110));
}

TIP("aw_jiujiu") {
    for (int r = 0; r < 9; ++r)
        for (int c = 0; c <= r; ++c) {
            // Row r holds columns 0 to r, 45 cells in all. Cells step 30 × 22 but are drawn 29 ×
            // 21, leaving a one-pixel gap. The text reads (c + 1)×(r + 1), so r = 2, c = 1 shows
            // 2×3, and only r = c = 8, the 9×9 cell, is tinted red.
            const QRectF cell(6 + c * 30, 6 + r * 22, 29, 21);
            box(p, cell, r == 8 && c == 8 ? soft(kRed, 0.5) : soft(rainbow(r), 0.75), kInk, 2, 0.6);
            note(p, cell.center(), QString::number(c + 1) + "×" + QString::number(r + 1), 8.5, kInk,
                 Qt::AlignCenter, false);
        }
    // These labels sit in the empty upper-right half: at y 36 and 62 the rows end at x 65 and 95,
    // well left of 206.
    label(p, {206, 36}, "九九八十一", 16, kRed.darker(110));
    label(p, {206, 62}, "一一得一", 13, kInk);
}

TIP("aw_shunshizhen") {
    const QPointF c(70, 110);
    QPainterPath dial;
    dial.addEllipse(c, 60, 30);
    shape(p, dial, QColor(220, 210, 190), kBrown, 2);
    // Tick ends use x radii 52 to 58 and y radii 26 to 29, the same 2:1 squash as the 60 × 30
    // dial, so the ticks lie on its tilted face; i·π/6 steps 30° for 12 marks.
    for (int i = 0; i < 12; ++i)
        line(p, c + QPointF(52 * qCos(i * M_PI / 6), 26 * qSin(i * M_PI / 6)),
             c + QPointF(58 * qCos(i * M_PI / 6), 29 * qSin(i * M_PI / 6)), kBrown, 1.2);
    shape(p, QPolygonF{c, c + QPointF(0, -50), c + QPointF(8, 0)}, kGrey, kInk, 1.5);
    shape(p, QPolygonF{c, c + QPointF(-46, 14), c + QPointF(-40, 20)}, alpha(kInk, 110), Qt::transparent, 0);
    arcArrow(p, c + QPointF(0, 6), 44, 240, 90, kRed, 2, 7);
    note(p, {70, 170}, "日晷", 12);
    clock(p, {206, 96}, 56, 10, 10, false, false, true);
    arcArrow(p, {206, 96}, 66, 20, 120, kRed, 2, 8);
    label(p, {206, 180}, "顺时针", 16, kRed.darker(110));
}

TIP("aw_zuqiu") {
    football(p, {84, 100}, 76);
    const QPointF c(214, 78);
    shape(p, regular(c, 14, 5), QColor(50, 50, 60), kInk, 1.5);
    for (int i = 0; i < 5; ++i) {
        const qreal b = i * 72 + 36;
        // A regular n-gon of circumradius R has edge 2R·sin(π/n), so with R = 14 this is the
        // pentagon's edge, about 16.5, assuming regular's size argument is the circumradius. A
        // hexagon's circumradius equals its edge.
        const qreal side = 28 * qSin(M_PI / 5); // hexagon edges as long as the pentagon's
        // Each hexagon centre lies at the pentagon's apothem, 14·cos 36° ≈ 11.3, plus the
        // hexagon's apothem, side·√3/2 ≈ 14.3, about 25.6 from c in direction b, so the two shapes
        // meet along an edge.
        shape(p, regular(polar(c, 14 * qCos(M_PI / 5) + side * qSqrt(3.0) / 2, b), side, 6, b + 30),
              Qt::white, kInk, 1.2);
    }
    note(p, {214, 148}, "正五边形 12块", 12);
    note(p, {214, 168}, "正六边形 20块", 12);
}

TIP("aw_xuehua") {
    box(p, QRectF(0, 0, 170, 210), QColor(30, 50, 110), QColor(30, 50, 110), 0, 0);
    snowflake(p, {85, 105}, 66, Qt::white, 2);
    for (int i = 0; i < 6; ++i)
        dashed(p, polar({85, 105}, 80, i * 30), polar({85, 105}, 80, i * 30 + 180), kYellow, 1.1);
    honeycomb(p, QRectF(180, 50, 90, 90), 14, {});
    for (int i = 0; i < 4; ++i)
        dot(p, {196.0 + (i % 2) * 24, 64.0 + (i / 2) * 42}, 3, kBlue);
    note(p, {225, 160}, "水分子排成\n六边形格子", 11);
}

TIP("aw_duizhe") {
    const QStringList layers{"2层", "4层", "8层"};
    for (int k = 0; k < 3; ++k) {
        // 2 << k doubles the layer count per fold, giving 2, 4, 8 for k = 0, 1, 2 to match
        // layers[k]. w = 60 / (k + 1) narrows the sheet to 60, 30, 20, and each layer shifts 0.8
        // right and 3 up.
        const qreal w = 60 / (k + 1), x = 20.0 + k * 64;
        for (int l = 0; l < (2 << k); ++l)
            box(p, QRectF(x + l * 0.8, 110 - l * 3.0, w, 24), Qt::white, kGrey, 1, 1);
        label(p, {x + w / 2 + 6, 150}, layers[k], 14);
    }
    for (int l = 0; l < 34; ++l)
        box(p, QRectF(222, 140 - l * 3.4, 40, 4), l % 2 ? Qt::white : QColor(240, 240, 235), kGrey, 0, 0.6);
    note(p, {242, 166}, "10次：", 12);
    label(p, {242, 186}, "1024层", 14, kRed.darker(110));
}

TIP("aw_yida") {
    box(p, QRectF(20, 40, 240, 100), QColor(200, 170, 130), kBrown, 6, 2);
    for (int i = 0; i < 12; ++i)
        egg(p, {44.0 + (i % 6) * 38, 68.0 + (i / 6) * 44}, 16);
    // The eggs sit 6 × 2, 38 apart, at x 44 to 234 and y 68 or 112. The 114-wide red box holds the
    // first three columns, 6 eggs. The blue lines at x 102 and 178 fall midway between columns two
    // and three and between four and five, and the green line at y 90 falls between the rows.
    box(p, QRectF(26, 48, 114, 86), QColor(), kRed, 6, 2.5);
    dashed(p, {26 + 76, 44}, {26 + 76, 138}, kBlue, 2);
    dashed(p, {26 + 76 * 2, 44}, {26 + 76 * 2, 138}, kBlue, 2);
    dashed(p, {20, 90}, {260, 90}, kGreen.darker(110), 2);
    note(p, {140, 160}, "红框：平均分成2份", 11, kRed.darker(110));
    note(p, {140, 178}, "蓝线：3份  绿线再加蓝线：4份", 11, kBlue.darker(120));
}

TIP("aw_pi") {
    const QPointF c(110, 110);
    circle(p, c, 60, soft(kTeal, 0.85), kTeal, 2.5);
    const QString digits = "3.14159265358979323846";
    // The 22 characters, point included, step 16° from −90; the last lands at −90 + 21·16 = 246,
    // leaving a 24° gap before the first.
    for (int i = 0; i < digits.size(); ++i)
        label(p, polar(c, 74, -90 + i * 16), digits.mid(i, 1), 14, rainbow(i), Qt::AlignCenter, false);
    label(p, c, "π", 40, kTeal.darker(140), Qt::AlignCenter, false);
    face(p, {246, 150}, 22, QColor(60, 45, 40), false, 1);
    note(p, {246, 192}, "算不完！", 12, kRed.darker(110));
}

TIP("aw_pingzi") {
    can(p, QRectF(30, 20, 60, 90), kRed);
    carton(p, QRectF(170, 14, 60, 96), kBlue, "牛奶");
    // Circles of radius 11 sit 22 apart, so neighbours touch. The second row shifts 11 right and
    // 19 down, close to 22·√3/2 ≈ 19.05, so it nests into the hollows yet still leaves gaps.
    for (int r = 0; r < 2; ++r)
        for (int k = 0; k < 4; ++k)
            circle(p, {24.0 + k * 22 + r * 11, 150.0 + r * 19}, 11, soft(kRed, 0.5), kInk, 1.2);
    // Squares of 22 placed every 22 tile with no gaps.
    for (int r = 0; r < 2; ++r)
        for (int k = 0; k < 4; ++k)
            box(p, QRectF(164.0 + k * 22, 140.0 + r * 22, 22, 22), soft(kBlue, 0.5), kInk, 0, 1.2);
    note(p, {68, 196}, "有空隙", 12, kRed.darker(110));
    note(p, {208, 196}, "没有空隙", 12, kBlue.darker(120));
}

TIP("aw_shuben") {
    const QRectF r(14, 20, 160, 112);
    box(p, r, Qt::white, kInk, 0, 2);
    // Each label sits at the centre of a region the cuts leave: red halves the sheet, blue halves
    // its left half, and green halves the top-left quarter at a quarter of the width.
    dashed(p, {r.center().x(), r.top()}, {r.center().x(), r.bottom()}, kRed, 1.6);
    dashed(p, {r.left(), r.center().y()}, {r.center().x(), r.center().y()}, kBlue, 1.4);
    dashed(p, {r.left() + r.width() / 4, r.top()}, {r.left() + r.width() / 4, r.center().y()}, kGreen, 1.2);
    note(p, {r.left() + r.width() * 0.75, r.center().y()}, "2开", 14);
    note(p, {r.left() + r.width() * 0.25, r.top() + r.height() * 0.75}, "4开", 13);
    note(p, {r.left() + r.width() * 0.375, r.top() + r.height() * 0.25}, "16开", 10);
    note(p, {r.left() + r.width() * 0.125, r.top() + r.height() * 0.25}, "8开", 10);
    box(p, QRectF(188, 150, 86, 8), kWood, kBrown, 1, 1.5);
    // Odd books start 6 lower and are 6 shorter, so 86 + 64 and 92 + 58 both end at y 150, the top
    // of the shelf.
    for (int i = 0; i < 5; ++i)
        book(p, QRectF(192.0 + i * 16, 86.0 + (i % 2) * 6, 14, 64 - (i % 2) * 6), {}, rainbow(i * 2 + 1));
    note(p, {94, 160}, "一张大纸对折再对折", 12);
}

TIP("aw_lingxia") {
    thermometer(p, QRectF(110, 10, 60, 190), -20, 30, -3, 10);
    label(p, {60, 50}, "零上", 16, kRed.darker(110));
    note(p, {60, 72}, "（正数）", 12, kRed.darker(110));
    label(p, {60, 140}, "零下", 16, kBlue.darker(120));
    note(p, {60, 162}, "（负数）", 12, kBlue.darker(120));
    label(p, {230, 126}, "－3℃", 16, kBlue.darker(120));
}

TIP("aw_ling") {
    label(p, {140, 90}, "0", 110, kOrange, Qt::AlignCenter, true);
    dot(p, {126, 80}, 4);
    dot(p, {154, 80}, 4);
    label(p, {46, 60}, "205", 30, kInk);
    // 205 is centred on (46, 60), so the ring of radius 14 around the same point circles its
    // middle digit, the 0 in the tens place.
    circle(p, {46, 60}, 14, QColor(), kRed, 2.5);
    note(p, {46, 92}, "十位上的0", 11, kRed.darker(110));
    rulerBar(p, QRectF(180, 150, 94, 26), 0, 5, 1, 5);
    note(p, {226, 190}, "尺子从0开始", 11);
}

TIP("aw_gusuan") {
    person(p, {40, 200}, 120, {kOrange});
    box(p, QRectF(90, 130, 100, 60), QColor(), kBlue, 6, 3);
    for (int i = 0; i < 3; ++i)
        box(p, QRectF(98.0 + i * 30, 110.0 + (i % 2) * 10, 24, 30), rainbow(i * 2 + 1), kInk, 3, 1.2);
    priceTag(p, {236, 120}, "9.8元", 12);
    priceTag(p, {236, 150}, "19.5元", 12);
    priceTag(p, {236, 180}, "12.8元", 12);
    thoughtBubble(p, QRectF(20, 10, 250, 48), {50, 80});
    label(p, {145, 34}, "10＋20＋13＝43，钱够了！", 15, kInk, Qt::AlignCenter, false);
}

TIP("aw_mi") {
    rulerBar(p, QRectF(10, 30, 260, 30), 0, 10, 1, 1);
    note(p, {140, 18}, "1米＝10分米", 12);
    dashed(p, {18, 60}, {30, 100}, kRed, 1.2);
    dashed(p, {43.4, 60}, {260, 100}, kRed, 1.2);
    rulerBar(p, QRectF(22, 100, 248, 40), 0, 1, 10, 10);
    note(p, {146, 152}, "1分米＝10厘米，每小格1厘米", 12);
    label(p, {140, 184}, "1米＝10分米＝100厘米", 16, kRed.darker(110));
}

TIP("aw_12yue") {
    box(p, QRectF(0, 0, 280, 210), QColor(35, 45, 90), QColor(35, 45, 90), 0, 0);
    for (int i = 0; i < 12; ++i) {
        const QPointF c = polar({140, 105}, 80, i * 30);
        moon(p, {140 + (c.x() - 140) * 1.25, c.y()}, 13, (i + 0.5) / 12.0, QColor(35, 45, 90));
    }
    label(p, {140, 96}, "一年约", 15, Qt::white, Qt::AlignCenter, false);
    label(p, {140, 118}, "12次月圆", 17, kYellow, Qt::AlignCenter, false);
}

TIP("aw_chufenshu") {
    const QList<QColor> cols{kRed, kBlue, kGreen, kOrange};
    for (int k = 0; k < 3; ++k) {
        const QPointF c(48.0 + k * 92, 82);
        for (int i = 0; i < 4; ++i) {
            const int piece = k * 4 + i;
            // piece runs from 0 to 11 across all three pies, and piece / 3 picks the colour, so a
            // group of three quarters can cross a pie's edge. Pieces 3, 4 and 5, the last of pie 0
            // and the first two of pie 1, all take kBlue.
            sector(p, c, 38, i * 90, 90, soft(cols[piece / 3], 0.4), kInk, 1.5);
        }
    }
    note(p, {140, 140}, "每3小块是一份，共4份", 12);
    formula(p, {140, 178}, "3÷{3/4}＝3×{4/3}＝4", 20, kRed.darker(110));
}

TIP("aw_xiaoshudian") {
    const QStringList tags{"2.5元", "25元", "250元"};
    for (int i = 0; i < 3; ++i)
        priceTag(p, {50.0 + i * 90, 70}, tags[i], 18);
    dot(p, {52, 78}, 3.2, kRed);
    for (int i = 0; i < 2; ++i) {
        curveArrow(p, {70.0 + i * 90, 100}, {124.0 + i * 90, 100}, -20, kRed, 1.8, 7);
        label(p, {97.0 + i * 90, 132}, "×10", 14, kRed.darker(110));
    }
    note(p, {140, 176}, "小数点向右移一位，数扩大到原来的10倍", 11);
}

TIP("aw_jiaohuanlv") {
    for (int side = 0; side < 2; ++side) {
        const QPointF o(18.0 + side * 150, 40);
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 4; ++c)
                circle(p, o + QPointF(12 + c * 26, 12 + r * 26), 9, soft(kOrange, 0.3), kOrange.darker(120),
                       1.2);
        // The left grid is boxed by rows, three boxes of 4, and labelled 3×4; the right grid is
        // boxed by columns, four boxes of 3, and labelled 4×3.
        if (side == 0)
            for (int r = 0; r < 3; ++r)
                box(p, QRectF(o.x() - 1, o.y() + r * 26 - 1, 104, 26), QColor(), rainbow(r * 2 + 3), 8, 2);
        else
            for (int c = 0; c < 4; ++c)
                box(p, QRectF(o.x() + c * 26, o.y() - 1, 24, 80), QColor(), rainbow(c * 2 + 3), 8, 2);
        label(p, {o.x() + 50, 150}, side ? "4×3" : "3×4", 20, kInk);
    }
    label(p, {140, 150}, "＝12", 18, kRed.darker(110));
}

TIP("aw_suanpan") {
    abacus(p, QRectF(40, 14, 200, 150), 5, {1, 2, 5});
    const QStringList names{"百", "十", "个"};
    // Less 8 at each side, the 200-wide frame makes five 36.8-wide columns, and i + 2.5 centres
    // each label in one of the last three: i = 0 gives 48 + 36.8 × 2.5 = 140. This assumes abacus
    // spaces its rods the same way.
    for (int i = 0; i < 3; ++i)
        label(p, {40 + 8 + (200 - 16) / 5.0 * (i + 2.5), 184}, names[i], 16);
}
