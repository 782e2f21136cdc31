// Tip pictures: mathematics in daily life, the first half.

#include "TipScenes.h"

#include <QtMath>

using namespace Tip;

namespace {
// A till receipt: lines of "item  amount".
void receipt(QPainter& p, const QRectF& r, const QList<QStringList>& lines) {
    // The outline starts with the straight top edge and then walks the bottom from right to left
    // in 10 steps. Odd steps are raised by 4, which gives a torn zigzag edge; with width 140 each
    // step is 14 across.
    QPolygonF paper{r.topLeft(), r.topRight()};
    for (int i = 0; i <= 10; ++i)
        paper << QPointF(r.right() - r.width() * i / 10, r.bottom() - (i % 2 ? 4 : 0));
    shape(p, paper, Qt::white, kGrey, 1.2);
    // The height less 8 is shared evenly among the rows: 182 / 6 is about 30.3 for the receipt
    // below. With an empty list the loop draws nothing.
    const qreal lh = (r.height() - 8) / lines.size();
    for (int i = 0; i < lines.size(); ++i) {
        // Each row's text sits at the middle of its slot, 6 below the top. For row 0 in the
        // receipt below, that is 10 + 6 + 15.2, or about 31.2.
        const qreal y = r.top() + 6 + lh * (i + 0.5);
        // Each row must hold at least two strings: the first is set flush left and the second
        // flush right.
        note(p, {r.left() + 8, y}, lines[i][0], 11, kInk, Qt::AlignLeft | Qt::AlignVCenter, false);
        note(p, {r.right() - 8, y}, lines[i][1], 11, kInk, Qt::AlignRight | Qt::AlignVCenter, false);
        // The dashed rule always falls after the third row, whatever the content. Below, it
        // separates the three goods from the totals.
        if (i == 2)
            dashed(p, {r.left() + 6, y + lh / 2}, {r.right() - 6, y + lh / 2}, kGrey, 1);
    }
}
} // namespace

TIP("sh_zhaoling") {
    // The rows add up: 38.5 + 11.5 + 24.0 = 74.0, and 100.0 − 74.0 = 26.0. The 20, 5 and 1 drawn
    // beside the receipt make up those 26.
    receipt(p, QRectF(14, 10, 140, 190),
            {{"大米", "38.5元"},
             {"酱油", "11.5元"},
             {"鸡蛋", "24.0元"},
             {"合计", "74.0元"},
             {"实收", "100.0元"},
             {"找零", "26.0元"}});
    banknote(p, QRectF(166, 30, 100, 50), "20元", QColor(170, 120, 80));
    banknote(p, QRectF(172, 94, 90, 46), "5元", QColor(150, 90, 160));
    coin(p, {216, 170}, 20, "1元", QColor(200, 200, 210));
}

TIP("sh_dazhe") {
    box(p, QRectF(6, 6, 268, 110), soft(kSky, 0.2), kBlue, 6, 3);
    board(p, QRectF(16, 24, 112, 60), {"全场", "八折"}, 18, kRed.lighter(170), false);
    board(p, QRectF(140, 24, 124, 60), {"满200元", "减50元"}, 16, kYellow.lighter(140), false);
    line(p, {100, 128}, {180, 128}, kGrey, 3);
    // The shirt is symmetric about x = 140 (116/164, 96/184, 106/174). It runs from the left
    // shoulder out over the left sleeve, down the body, over the right sleeve, and closes with a
    // curved neckline whose control point is at y 148.
    QPainterPath shirt;
    shirt.moveTo(116, 136);
    shirt.lineTo(96, 150);
    shirt.lineTo(106, 166);
    shirt.lineTo(116, 160);
    shirt.lineTo(116, 204);
    shirt.lineTo(164, 204);
    shirt.lineTo(164, 160);
    shirt.lineTo(174, 166);
    shirt.lineTo(184, 150);
    shirt.lineTo(164, 136);
    shirt.quadTo(140, 148, 116, 136);
    shape(p, shirt, kTeal, kInk, 1.5);
    priceTag(p, {224, 170}, "原价200元", 13);
}

TIP("sh_zhongbiao") {
    // One clock is given 8 and 40, the other 11 and 20, which match the first and last marks on
    // the time line below.
    clock(p, {70, 66}, 54, 8, 40);
    clock(p, {210, 66}, 54, 11, 20);
    const qreal y = 160;
    line(p, {20, y}, {260, y}, kInk, 2.5);
    // The tick positions are not to scale. Each segment label goes at the midpoint of two
    // neighbouring ticks, e.g. (20 + 70) / 2 = 45, so xs and t need four entries and seg needs one
    // fewer.
    const QList<qreal> xs{20, 70, 210, 260};
    const QStringList t{"8:40", "9:00", "11:00", "11:20"}, seg{"20分", "2小时", "20分"};
    for (int i = 0; i < 4; ++i) {
        line(p, {xs[i], y - 6}, {xs[i], y + 6}, kInk, 2);
        note(p, {xs[i], y + 18}, t[i], 12);
    }
    for (int i = 0; i < 3; ++i)
        note(p, {(xs[i] + xs[i + 1]) / 2, y - 14}, seg[i], 12, kRed.darker(110));
}

TIP("sh_paocha") {
    arrow(p, {10, 150}, {272, 150}, kInk, 2, 8);
    // The top boxes are 20, 200 and 20 wide, a 1:10:1 ratio that matches the 1, 10 and 1 minute
    // steps written above them.
    const QList<qreal> x{14, 34, 234, 254};
    box(p, QRectF(x[0], 60, x[1] - x[0], 36), soft(kBlue, 0.5), kBlue, 3, 1.5);
    box(p, QRectF(x[1], 60, x[2] - x[1], 36), soft(kOrange, 0.5), kOrange, 3, 1.5);
    box(p, QRectF(x[2], 60, x[3] - x[2], 36), soft(kGreen, 0.5), kGreen, 3, 1.5);
    note(p, {24, 46}, "洗水壶1分", 10, kBlue.darker(120));
    label(p, {134, 78}, "烧开水10分", 15, kInk, Qt::AlignCenter, false);
    note(p, {244, 46}, "泡茶1分", 10, kGreen.darker(120));
    // Both lower tasks lie inside the span of the boiling box (34 to 234), so they take no extra
    // time, and the total stays 1 + 10 + 1 = 12.
    box(p, QRectF(50, 104, 70, 30), soft(kPurple, 0.5), kPurple, 3, 1.5);
    label(p, {85, 119}, "洗茶杯2分", 12, kInk, Qt::AlignCenter, false);
    box(p, QRectF(126, 104, 50, 30), soft(kPink, 0.5), kPink, 3, 1.5);
    label(p, {151, 119}, "找茶叶1分", 10, kInk, Qt::AlignCenter, false);
    label(p, {230, 180}, "共12分", 18, kRed.darker(110));
}

TIP("sh_luxian") {
    const QPointF o(50, 176);
    // Grid points are u = 60 apart. j counts rows upward, so y is o.y minus j·u. Home sits at o
    // and the school at the far corner.
    const qreal u = 60;
    for (int j = 0; j <= 2; ++j)
        line(p, o + QPointF(0, -j * u), o + QPointF(3 * u, -j * u), QColor(150, 150, 160), 8);
    for (int i = 0; i <= 3; ++i)
        line(p, o + QPointF(i * u, 0), o + QPointF(i * u, -2 * u), QColor(150, 150, 160), 8);
    // Each count is the one to its left plus the one below it, for example ways[2][3] = ways[2][2]
    // + ways[1][3] = 6 + 4 = 10 shortest routes.
    const int ways[3][4] = {{1, 1, 1, 1}, {1, 2, 3, 4}, {1, 3, 6, 10}};
    for (int j = 0; j <= 2; ++j)
        for (int i = 0; i <= 3; ++i) {
            circle(p, o + QPointF(i * u, -j * u), 10, Qt::white, kBlue, 1.5);
            label(p, o + QPointF(i * u, -j * u), QString::number(ways[j][i]), 12, kInk, Qt::AlignCenter,
                  false);
        }
    house(p, QRectF(6, 150, 36, 34), QColor(255, 235, 200), kRed);
    note(p, {24, 198}, "家", 12);
    house(p, QRectF(244, 10, 32, 30), QColor(230, 240, 255), kBlue);
    note(p, {262, 50}, "学校", 11);
}

TIP("sh_lixi") {
    QPainterPath pig;
    pig.addEllipse(QPointF(70, 120), 52, 40);
    // The legs are drawn before the body so that the body covers their tops.
    for (qreal x : {44.0, 96.0})
        box(p, QRectF(x - 6, 150, 12, 20), kPink, kInk, 3, 1.2);
    shape(p, pig, kPink, kInk, 1.8);
    QPainterPath snout;
    snout.addEllipse(QPointF(124, 120), 10, 13);
    shape(p, snout, kPink.lighter(120), kInk, 1.5);
    dot(p, {121, 116}, 1.8);
    dot(p, {121, 124}, 1.8);
    dot(p, {100, 104}, 2.5);
    shape(p, QPolygonF{{84, 84}, {92, 68}, {100, 86}}, kPink, kInk, 1.2);
    box(p, QRectF(58, 82, 24, 5), kInk, kInk, 2, 0);
    coin(p, {70, 66}, 10, "", kGold);
    // 2000 × 2.75% × 3 = 165, the fourth row, which the callback tints because its row index is 3.
    table(p, QRectF(148, 24, 124, 160), {{"本金 2000元"}, {"年利率 2.75%"}, {"存期 3年"}, {"到期利息 165元"}},
          12, [](int, int r) { return r == 3 ? QColor(255, 240, 200) : QColor(); });
}

TIP("sh_caipu") {
    box(p, QRectF(10, 10, 140, 190), QColor(255, 250, 236), kOrange, 6, 2);
    label(p, {80, 30}, "蛋糕（4人份）", 13, kRed.darker(110));
    const QStringList items{"面粉 200克", "白糖 50克", "鸡蛋 4个", "牛奶 100毫升"};
    for (int i = 0; i < 4; ++i)
        note(p, {24, 64.0 + i * 34}, items[i], 13, kInk, Qt::AlignLeft | Qt::AlignVCenter);
    box(p, QRectF(166, 20, 44, 56), QColor(245, 240, 225), kBrown, 6, 1.5);
    note(p, {188, 48}, "面粉", 11);
    box(p, QRectF(222, 32, 42, 44), QColor(230, 240, 250), kBlue, 8, 1.5);
    note(p, {243, 54}, "糖", 11);
    // Four eggs are drawn, matching the "鸡蛋 4个" line.
    for (int i = 0; i < 4; ++i)
        egg(p, {178.0 + i * 20, 112}, 10);
    box(p, QRectF(196, 138, 40, 56), QColor(230, 240, 250), kInk, 3, 1.5);
    box(p, QRectF(198, 152, 36, 40), Qt::white, Qt::white, 2, 0);
}

TIP("sh_mingci") {
    // The middle step is the tallest (top at 80), the left one is next and the right one is
    // lowest. place and who follow the same left-to-right order.
    const QList<QRectF> steps{{40, 110, 56, 80}, {96, 80, 56, 110}, {152, 130, 56, 60}};
    const QStringList place{"2", "1", "3"}, who{"丙", "乙", "甲"};
    for (int i = 0; i < 3; ++i) {
        box(p, steps[i],
            i == 1   ? kGold
            : i == 0 ? QColor(200, 205, 215)
                     : QColor(215, 160, 110),
            kInk, 2, 1.5);
        label(p, steps[i].center(), place[i], 22, Qt::white);
        person(p, {steps[i].center().x(), steps[i].top()}, 64, {rainbow(i * 2 + 1)}, i == 1 ? 160 : 20,
               i == 1 ? 160 : 20);
        // The name goes 74 above the step, which is 10 more than the 64 passed to person.
        label(p, {steps[i].center().x(), steps[i].top() - 74}, who[i], 14, kRed.darker(110));
    }
    // The times ascend, so 乙 (7.9 s) takes the middle step, 丙 and 甲 take the sides, and 丁 is left
    // off the podium.
    board(p, QRectF(214, 20, 60, 130), {"50米跑", "乙 7.9秒", "丙 8.1秒", "甲 8.4秒", "丁 9.0秒"}, 10,
          QColor(255, 246, 220), false);
}

TIP("sh_tianqi") {
    // 12 + 9 + 4 + 5 = 30, the days in April. There is one colour per category.
    barChart(p, QRectF(8, 4, 264, 200), "四月天气统计", {"晴", "多云", "阴", "雨"}, {12, 9, 4, 5}, 2, 14,
             "天数", {kOrange, kSky.darker(130), kGrey, kBlue});
}

// Each price is rounded up: 49.8 → 50, 18.5 → 19, 29.9 → 30. The estimate of 99 is therefore above
// the true 98.2 and below the 100 note.
TIP("sh_gusuan") {
    QPainterPath bag;
    bag.addRoundedRect(QRectF(12, 110, 70, 70), 14, 14);
    shape(p, bag, kBlue, kInk, 1.5);
    box(p, QRectF(24, 96, 46, 20), QColor(), kInk, 8, 3);
    priceTag(p, {47, 194}, "49.8元", 11);
    box(p, QRectF(96, 140, 70, 26), kPink, kInk, 4, 1.5);
    priceTag(p, {131, 184}, "18.5元", 11);
    box(p, QRectF(186, 120, 30, 48), soft(kTeal, 0.4), kInk, 6, 1.5);
    priceTag(p, {201, 188}, "29.9元", 11);
    banknote(p, QRectF(222, 120, 52, 40), "100", kRed);
    thoughtBubble(p, QRectF(30, 14, 200, 44), {130, 86});
    label(p, {130, 36}, "50＋19＋30＝99", 16, kInk, Qt::AlignCenter, false);
}

TIP("sh_jieshui") {
    box(p, QRectF(10, 30, 90, 20), kGrey, kInk, 4, 1.5);
    box(p, QRectF(80, 30, 20, 40), kGrey, kInk, 4, 1.5);
    box(p, QRectF(40, 18, 10, 14), kBlue, kInk, 2, 1.2);
    for (int i = 0; i < 3; ++i) {
        QPainterPath drop;
        const QPointF d(90, 84.0 + i * 20);
        drop.moveTo(d + QPointF(0, -6));
        drop.quadTo(d + QPointF(5, 2), d + QPointF(0, 4));
        drop.quadTo(d + QPointF(-5, 2), d + QPointF(0, -6));
        shape(p, drop, kWater, kBlue, 1);
    }
    box(p, QRectF(60, 140, 60, 60), QColor(230, 240, 250, 200), kInk, 3, 1.5);
    box(p, QRectF(62, 176, 56, 22), kWater, kWater, 1, 0);
    for (int i = 1; i < 5; ++i)
        line(p, {60, 140.0 + i * 12}, {70, 140.0 + i * 12}, kInk, 1);
    // At one drop per second, an hour is 3600 drops, so 180 mL implies 0.05 mL per drop. Then 180
    // × 24 = 4320 mL, which is about 4.3 L.
    board(p, QRectF(136, 40, 136, 120), {"1秒1滴", "1小时约180毫升", "1天约4.3升"}, 13, QColor(235, 246, 255),
          false);
}

TIP("sh_dizhuan") {
    // The 200 × 160 rectangle holds 10 × 8 tiles of 20 each, which matches 6 m / 0.6 = 10 and 4.8
    // m / 0.6 = 8. The colours alternate by (i + j) % 2.
    const QRectF r(30, 30, 200, 160);
    for (int i = 0; i < 10; ++i)
        for (int j = 0; j < 8; ++j)
            box(p, QRectF(r.left() + i * 20, r.top() + j * 20, 20, 20),
                (i + j) % 2 ? QColor(240, 230, 210) : QColor(225, 210, 185), kGrey, 0, 0.8);
    // The border is drawn after the tiles so it stays on top. The corner tile is then marked as
    // the 60 cm sample.
    box(p, r, QColor(), kInk, 0, 2.5);
    box(p, QRectF(r.left(), r.top(), 20, 20), soft(kOrange, 0.4), kOrange, 0, 1.5);
    note(p, {40, 20}, "60厘米", 10, kOrange.darker(120));
    dimension(p, r.bottomLeft(), r.bottomRight(), "长 6米", -12, kInk, 12);
    dimension(p, r.bottomRight(), r.topRight(), "宽 4.8米", -18, kInk, 11);
}

TIP("sh_baozhuang") {
    // 5 × 4 × 12.5 = 250 cm³, which is the 250 mL printed on the pack.
    cuboid(p, QRectF(70, 60, 80, 120), {50, -40}, Qt::white, false);
    box(p, QRectF(74, 90, 72, 50), soft(kBlue, 0.4), kBlue, 2, 1);
    label(p, {110, 115}, "250毫升", 14, kBlue.darker(130), Qt::AlignCenter, false);
    dimension(p, {70, 180}, {150, 180}, "长 5厘米", -12, kInk, 12);
    // The width dimension runs from (150,180) to (200,140), the same {50, -40} offset given to
    // cuboid for its depth.
    dimension(p, {150, 180}, {200, 140}, "宽 4厘米", -12, kInk, 11);
    dimension(p, {70, 180}, {70, 60}, "高 12.5厘米", 14, kInk, 11);
}

TIP("sh_shudui") {
    box(p, QRectF(90, 8, 100, 18), kWood, kBrown, 3, 1.5);
    note(p, {140, 17}, "讲台", 11, kInk, Qt::AlignCenter, false);
    const QPointF o(50, 36);
    const qreal w = 36, h = 28;
    for (int c = 0; c < 6; ++c)
        for (int r = 0; r < 5; ++r) {
            // The indices start at zero, so c == 2, r == 1 is column 3, row 2, which is written as
            // (3，2): column first.
            const bool mine = c == 2 && r == 1;
            box(p, QRectF(o.x() + c * w + 3, o.y() + r * h + 3, w - 6, h - 6),
                mine ? kRed : QColor(230, 240, 250), kInk, 3, 1.2);
        }
    for (int c = 0; c < 6; ++c)
        note(p, {o.x() + c * w + w / 2, o.y() + 5 * h + 10}, QString("第%1列").arg(c + 1), 9);
    for (int r = 0; r < 5; ++r)
        note(p, {o.x() - 4, o.y() + r * h + h / 2}, QString("第%1行").arg(r + 1), 9, kInk,
             Qt::AlignRight | Qt::AlignVCenter);
    label(p, {238, 17}, "（3，2）", 13, kRed.darker(110));
    // The arrow ends near the centre of the red seat, (50 + 2.5·36, 36 + 1.5·28) = (140, 78),
    // shifted by (14, −8).
    arrow(p, {214, 22}, {o.x() + 2.5 * w + 14, o.y() + 1.5 * h - 8}, kRed, 1.5, 6);
}
