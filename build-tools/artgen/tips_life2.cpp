// Tip pictures: mathematics in daily life, the second half.

#include "TipScenes.h"

#include <QtMath>

using namespace Tip;

TIP("sh_dianhua") {
    box(p, QRectF(14, 14, 120, 184), QColor(235, 238, 245), kInk, 12, 2);
    const QStringList keys{"1", "2", "3", "4", "5", "6", "7", "8", "9", "*", "0", "#"};
    for (int i = 0; i < 12; ++i) {
        // The index picks column i % 3 and row i / 3. For example "0" at i = 10 lands in column 1,
        // row 3, at (74, 174).
        const QPointF c(40.0 + (i % 3) * 34, 42.0 + (i / 3) * 44);
        circle(p, c, 15, Qt::white, kGrey.darker(120), 1.5);
        label(p, c, keys[i], 15, kInk, Qt::AlignCenter, false);
    }
    const QStringList tags{"110 报警", "119 火警", "120 急救", "122 交通事故"};
    const QList<QColor> cols{kBlue, kRed, kGreen, kOrange};
    for (int i = 0; i < 4; ++i) {
        box(p, QRectF(146, 22.0 + i * 44, 126, 34), soft(cols[i], 0.6), cols[i].darker(120), 8, 2);
        // The label's y is the box top plus 17, the middle of the 34-high box.
        label(p, {209, 39.0 + i * 44}, tags[i], 13, kInk, Qt::AlignCenter, false);
    }
}

TIP("sh_shenfenzheng") {
    // The groups add to 18 cells. Each cell is s = 13.5 wide, and each group adds a gap of 2, so
    // the row runs from 12 to 263.
    const QList<int> groups{6, 8, 3, 1};
    const QStringList names{"地址码", "出生日期", "顺序码", "校验码"};
    const QList<QColor> cols{kBlue, kGreen, kOrange, kRed};
    const QString birth = "20150601";
    const qreal s = 13.5;
    qreal x = 12;
    for (int g = 0; g < 4; ++g) {
        const qreal x0 = x;
        for (int i = 0; i < groups[g]; ++i) {
            box(p, QRectF(x, 80, s, 28), soft(cols[g], 0.6), cols[g].darker(120), 0, 1.2);
            // Only the date group prints digits. birth must hold at least as many characters as
            // groups[1], here 8.
            if (g == 1)
                note(p, {x + s / 2, 94}, birth.mid(i, 1), 11, kInk, Qt::AlignCenter, false);
            x += s;
        }
        // The brace is inset by 1 at each end so that neighbouring braces do not touch.
        brace(p, {x0 + 1, 112}, {x - 1, 112}, -8, {}, cols[g].darker(120));
        // The labels alternate between heights 140 and 156 so that narrow groups' names do not
        // overlap. The one-cell check group gets the smaller size 11.
        label(p, {(x0 + x) / 2, g % 2 ? 156.0 : 140.0}, names[g], g == 3 ? 11 : 13, cols[g].darker(130));
        x += 2;
    }
}

TIP("sh_chepai") {
    box(p, QRectF(30, 40, 220, 60), QColor(30, 80, 190), Qt::white, 6, 3);
    box(p, QRectF(36, 46, 208, 48), QColor(), Qt::white, 4, 1.5);
    label(p, {140, 70}, "苏A·12345", 30, Qt::white, Qt::AlignCenter, false);
    // Each arrow ends at y 98, just inside the plate, whose bottom is at 100.
    arrow(p, {64, 150}, {64, 98}, kInk, 1.5, 6);
    arrow(p, {104, 150}, {98, 98}, kInk, 1.5, 6);
    arrow(p, {196, 150}, {190, 98}, kInk, 1.5, 6);
    note(p, {54, 164}, "苏：省的简称", 11);
    note(p, {108, 186}, "A：发牌地区", 11);
    note(p, {206, 164}, "12345：序号", 11);
}

TIP("sh_youbian") {
    box(p, QRectF(10, 20, 260, 170), QColor(255, 250, 240), kInk, 3, 1.5);
    const QString code = "100000";
    // Cell i spans 24 + 30i to 50 + 30i.
    for (int i = 0; i < 6; ++i)
        box(p, QRectF(24.0 + i * 30, 36, 26, 30), Qt::white, kRed, 0, 2);
    // Each span covers whole cells: {24,80} covers cells 0–1, {84,110} cell 2, {114,140} cell 3
    // and {144,200} cells 4–5.
    const QList<QPair<qreal, qreal>> spans{{24, 80}, {84, 110}, {114, 140}, {144, 200}};
    const QStringList parts{"省", "邮区", "县市", "投递局"};
    for (int i = 0; i < 4; ++i) {
        brace(p, {spans[i].first, 72}, {spans[i].second, 72}, -7, {}, kInk);
        // The labels alternate between y 88 and 104. Each leader line runs from the brace tip at
        // 80 to 7 above its label.
        const qreal mid = (spans[i].first + spans[i].second) / 2, y = i % 2 ? 104 : 88;
        line(p, {mid, 80}, {mid, y - 7}, kGrey, 1);
        note(p, {mid, y}, parts[i], 12);
    }
    box(p, QRectF(222, 30, 38, 44), soft(kGreen, 0.5), kGreen.darker(120), 0, 2);
    for (int i = 0; i < 3; ++i)
        line(p, {60.0, 130.0 + i * 20}, {220.0, 130.0 + i * 20}, kGrey, 2);
}

TIP("sh_tiaoxingma") {
    box(p, QRectF(20, 40, 170, 130), Qt::white, kInk, 3, 1.5);
    qreal x = 34;
    // The index picks bar or gap: even i draws a bar and odd i leaves a gap. A slot is 2.8 wide
    // when (5i + 1) % 3 == 0, i.e. i = 1, 4, 7, …, and 1.4 otherwise, plus 0.6 spacing. The last
    // bar drawn (i = 62) ends at about 188.8, inside the box edge at 190.
    for (int i = 0; i < 64; ++i) {
        const qreal w = (i * 5 + 1) % 3 == 0 ? 2.8 : 1.4;
        if (i % 2 == 0)
            box(p, QRectF(x, 52, w, 90), kInk, kInk, 0, 0);
        x += w + 0.6;
    }
    note(p, {105, 156}, "6 901234 567892", 13, kInk, Qt::AlignCenter, false);
    shape(p, QPolygonF{{222, 60}, {266, 44}, {274, 68}, {238, 82}}, kGrey, kInk, 1.5);
    box(p, QRectF(246, 76, 16, 50), kGrey, kInk, 3, 1.5);
    shape(p, QPolygonF{{226, 70}, {150, 90}, {150, 120}}, alpha(kRed, 110), Qt::transparent, 0);
}

TIP("sh_rili") {
    QList<QPointF> knuckles, dips;
    // fist fills the two lists. The code below needs at least four knuckles and three dips.
    fist(p, QRectF(40, 100, 200, 100), &knuckles, &dips);
    const QStringList up{"1月\n8月", "3月", "5月", "7月"}, down{"2月", "4月", "6月"};
    for (int i = 0; i < 4; ++i)
        label(p, knuckles[i] + QPointF(0, i == 0 ? -36 : -26), up[i], 13, kRed.darker(110));
    for (int i = 0; i < 3; ++i)
        label(p, dips[i] + QPointF(0, 18), down[i], 12, kBlue.darker(120));
    // The arrow goes from the last knuckle back to the first, where counting goes on with August.
    curveArrow(p, knuckles[3] + QPointF(10, -40), knuckles[0] + QPointF(20, -52), 24, kGrey, 1.5, 6);
}

TIP("sh_menpiao") {
    board(p, QRectF(10, 10, 180, 84), {"成人票 40元", "儿童票 20元", "团体票（10人及以上）每人25元"}, 11,
          QColor(255, 246, 220));
    box(p, QRectF(200, 20, 70, 70), soft(kTeal, 0.4), kInk, 4, 1.5);
    note(p, {235, 55}, "售票处", 12, kInk, Qt::AlignCenter, false);
    for (int i = 0; i < 10; ++i) {
        // There are 4 adults and 6 children. Single tickets would cost 4·40 + 6·20 = 280, while
        // the 10 people qualify for the group rate of 10·25 = 250.
        const bool adult = i < 4;
        person(p, {18.0 + i * 26, 204}, adult ? 74 : 50,
               {rainbow(i), QColor(70, 80, 110), QColor(40, 30, 30), i % 2 == 1, adult}, 15, 15);
    }
}

TIP("sh_zuchuan") {
    board(p, QRectF(10, 8, 260, 46), {"大船：限乘6人 30元", "小船：限乘4人 24元"}, 12, QColor(255, 246, 220),
          false);
    water(p, QRectF(0, 62, 280, 148));
    for (int i = 0; i < 7; ++i) {
        // 5 big and 2 small boats give 5·6 + 2·4 = 38 seats and cost 5·30 + 2·24 = 198.
        const bool big = i < 5;
        // The boats are laid out four per row, with column i % 4 and row i / 4.
        const QPointF c(36.0 + (i % 4) * 68, 100.0 + (i / 4) * 64);
        boat(p, c, big ? 60 : 44, big ? kWood : kOrange);
        const int seats = big ? 6 : 4;
        for (int k = 0; k < seats; ++k)
            circle(p, c + QPointF(((k - (seats - 1) / 2.0)) * (big ? 9 : 9), -12), 4.5, kSkin, kInk, 1);
    }
}

TIP("sh_changshu") {
    const QPolygonF pts = regular({90, 106}, 76, 6, 0);
    // Starting j at i + 1 draws each pair once: 5 + 4 + 3 + 2 + 1 = 15 segments.
    for (int i = 0; i < 6; ++i)
        for (int j = i + 1; j < 6; ++j)
            line(p, pts[i], pts[j], kBlue, 1.4);
    const QString names = "ABCDEF";
    for (int i = 0; i < 6; ++i) {
        circle(p, pts[i], 9, Qt::white, kRed, 2);
        label(p, pts[i], names.mid(i, 1), 11, kInk, Qt::AlignCenter, false);
    }
    note(p, {226, 90}, "5＋4＋3＋2＋1", 13);
    label(p, {226, 120}, "＝15", 18, kRed.darker(110));
}

TIP("sh_sudu") {
    house(p, QRectF(8, 90, 44, 44), QColor(255, 235, 200), kRed);
    note(p, {30, 146}, "家", 12);
    house(p, QRectF(222, 70, 52, 64), QColor(230, 240, 255), kBlue);
    note(p, {248, 146}, "学校", 12);
    clock(p, {248, 34}, 24, 7, 50, false, false, false);
    box(p, QRectF(52, 124, 170, 10), QColor(230, 210, 170), QColor(200, 180, 140), 3, 1);
    // 1200 m at 60 m/min takes 20 minutes. From the 7 and 50 given to the clock, that reaches
    // 8:10.
    dimension(p, {52, 160}, {222, 160}, "1200米", -6, kInk, 13);
    person(p, {120, 126}, 60, {kOrange});
    box(p, QRectF(108, 80, 10, 20), kBlue, kInk, 2, 1);
    label(p, {124, 50}, "60米/分", 15, kRed.darker(110));
}

TIP("sh_dangao") {
    const QPointF c(100, 105);
    circle(p, c, 86, QColor(255, 240, 220), kBrown, 2);
    for (int i = 0; i < 8; ++i)
        sector(p, c, 76, i * 45, 45, i < 2 ? kPink : QColor(255, 248, 235), kBrown, 1.5);
    for (int i = 0; i < 8; ++i)
        dot(p, polar(c, 82, i * 45 + 22.5), 3, kRed);
    formula(p, {232, 105}, "{2/8}＝{1/4}", 24, kRed.darker(110));
}

TIP("sh_baifenshu") {
    box(p, QRectF(10, 40, 76, 90), Qt::white, kInk, 3, 1.5);
    note(p, {48, 70}, "棉", 16);
    label(p, {48, 100}, "100%", 16, kBlue.darker(120));
    box(p, QRectF(100, 60, 64, 34), Qt::white, kInk, 4, 2);
    box(p, QRectF(164, 70, 6, 14), kInk, kInk, 1, 0);
    // The fill is 0.8 of the 56 inner width, i.e. 44.8, which shows 80%.
    box(p, QRectF(104, 64, 56 * 0.8, 26), kGreen, kGreen, 2, 0);
    label(p, {132, 112}, "80%", 16, kGreen.darker(130));
    for (int i = 0; i < 50; ++i) {
        // The 50 pots form a 10 × 5 grid. Pots 13 and 36 get no sprout, so 48 / 50 = 96%.
        const QPointF c(186.0 + (i % 10) * 9, 40.0 + (i / 10) * 18);
        box(p, QRectF(c.x() - 3.5, c.y(), 7, 7), kBrown, kBrown.darker(130), 1, 0.5);
        if (i != 13 && i != 36)
            line(p, c, c + QPointF(0, -6), kGreen, 1.6);
    }
    note(p, {230, 146}, "50盆中48盆发芽", 11);
    note(p, {230, 166}, "发芽率96%", 12, kRed.darker(110));
}

TIP("sh_bilichi") {
    box(p, QRectF(10, 10, 260, 190), QColor(240, 248, 230), kInk, 4, 1.5);
    house(p, QRectF(20, 50, 50, 50), QColor(230, 240, 255), kBlue);
    note(p, {45, 112}, "学校", 12);
    tree(p, {236, 100}, 50);
    tree(p, {212, 104}, 38);
    note(p, {226, 112}, "公园", 12);
    dashed(p, {74, 80}, {200, 80}, kRed, 2);
    note(p, {137, 68}, "图上3厘米", 12, kRed.darker(110));
    // 3 cm × 10000 = 30000 cm = 300 m, which is the last mark on the bar below.
    note(p, {140, 146}, "比例尺 1∶10000", 13);
    const qreal x0 = 60, x1 = 240;
    for (int i = 0; i < 3; ++i)
        box(p, QRectF(x0 + (x1 - x0) * i / 3, 166, (x1 - x0) / 3, 8), i % 2 ? Qt::white : kInk, kInk, 0, 1.2);
    for (int i = 0; i <= 3; ++i)
        note(p, {x0 + (x1 - x0) * i / 3, 186}, QString::number(i * 100) + (i == 3 ? "米" : ""), 10);
}

TIP("sh_dapei") {
    const QList<QColor> tops{kRed, kYellow, kBlue};
    const QList<QColor> skirts{Qt::white, QColor(50, 50, 60)};
    for (int i = 0; i < 3; ++i) {
        const QPointF t(34, 36.0 + i * 60);
        box(p, QRectF(t.x() - 16, t.y() - 14, 32, 28), tops[i], kInk, 5, 1.5);
        for (int k = 0; k < 2; ++k) {
            // Each top links to two skirts, placed 14 above and below its row, and each skirt
            // links to one finished outfit at x 206. Three rows therefore give 6 outfits.
            const QPointF s(140, t.y() + (k ? 14 : -14));
            line(p, t + QPointF(18, 0), s + QPointF(-10, 0), kGrey, 1.5);
            shape(p,
                  QPolygonF{s + QPointF(-6, -8), s + QPointF(6, -8), s + QPointF(10, 8), s + QPointF(-10, 8)},
                  skirts[k], kInk, 1.2);
            const QPointF r(206, s.y());
            line(p, s + QPointF(12, 0), r + QPointF(-18, 0), kGrey, 1);
            box(p, QRectF(r.x() - 14, r.y() - 9, 14, 10), tops[i], kInk, 2, 1);
            shape(p,
                  QPolygonF{r + QPointF(2, -8), r + QPointF(12, -8), r + QPointF(15, 6), r + QPointF(-1, 6)},
                  skirts[k], kInk, 1);
        }
    }
    label(p, {250, 105}, "6种", 16, kRed.darker(110));
    label(p, {140, 198}, "3×2＝6", 16, kRed.darker(110));
}

TIP("sh_dianfei") {
    box(p, QRectF(14, 30, 110, 140), QColor(235, 238, 245), kInk, 8, 2);
    box(p, QRectF(24, 50, 90, 30), Qt::white, kInk, 2, 1.5);
    // 1385 − 1235 = 150 kWh, and 150 × 0.5 = 75 yuan. The last digit cell is red.
    const QString digits = "01385";
    for (int i = 0; i < 5; ++i) {
        box(p, QRectF(28.0 + i * 17, 54, 15, 22), i == 4 ? kRed : QColor(40, 40, 50), kInk, 1, 0.8);
        // 35.5 + 17i is the centre of the digit cell that starts at 28 + 17i.
        label(p, {35.5 + i * 17, 65}, digits.mid(i, 1), 13, Qt::white, Qt::AlignCenter, false);
    }
    note(p, {69, 100}, "千瓦时", 12);
    circle(p, {69, 136}, 16, QColor(), kGrey, 1.5);
    table(p, QRectF(136, 14, 136, 182),
          {{"上月读数 1235"}, {"本月读数 1385"}, {"用电 150度"}, {"电价 0.5元/度"}, {"电费 75元"}}, 11,
          [](int, int r) { return r == 4 ? QColor(255, 240, 200) : QColor(); });
}

TIP("sh_shentichi") {
    box(p, QRectF(10, 70, 70, 10), kWood, kBrown, 2, 1.2);
    hand(p, {46, 126}, 40, {true, true, true, true, true});
    note(p, {46, 150}, "一拃约15厘米", 10);
    for (int k = 0; k < 2; ++k) {
        QPainterPath foot;
        // The footprints are 44 apart, and the dimension below spans the same 104 → 148 as one
        // step.
        foot.addEllipse(QPointF(104.0 + k * 44, 116.0 - k * 6), 10, 5);
        shape(p, foot, kBrown, kInk, 1);
    }
    dimension(p, {104, 126}, {148, 126}, "", -8, kInk);
    note(p, {126, 150}, "一步约50厘米", 10);
    person(p, {228, 196}, 120, {kBlue}, 90, 90);
    note(p, {228, 60}, "两臂平伸约等于身高", 10);
}

TIP("sh_zhishu") {
    grass(p, QRectF(0, 130, 280, 80));
    box(p, QRectF(10, 130, 260, 14), QColor(230, 210, 170), QColor(230, 210, 170), 0, 0);
    for (int i = 0; i < 5; ++i) {
        // The trees stand at x 20 to 260. Their labels run 0 to 20 m, and only the first four get
        // a 5 m gap label, so 5 trees have 4 gaps.
        const qreal x = 20 + i * 60;
        tree(p, {x, 132}, 56);
        note(p, {x, 158}, QString("%1米").arg(i * 5), 11);
        if (i < 4)
            note(p, {x + 30, 120}, "5米", 10, kRed.darker(110));
    }
    label(p, {140, 24}, "4个间隔，5棵树", 16, kRed.darker(110));
}

TIP("sh_loushang") {
    const qreal fh = 30;
    box(p, QRectF(70, 20, 140, 6 * fh), QColor(245, 238, 225), kInk, 0, 2);
    for (int f = 0; f < 6; ++f) {
        // Floors count upward from the bottom: f = 0 gives y = 200, the bottom of the 6·30-high
        // box.
        const qreal y = 20 + (6 - f) * fh;
        line(p, {70, y}, {210, y}, kInk, 1.5);
        note(p, {50, y - fh / 2}, QString("%1楼").arg(f + 1), 11);
        // The top floor gets no stairs.
        if (f < 5) {
            QPolygonF stair;
            // The flight climbs in six points: k runs 0 to 5, each rising fh/5, so the flight
            // climbs exactly one floor. Flights 0 and 1 (1楼 to 3楼) are highlighted: 2 flights in
            // 30 s is 15 s each.
            for (int k = 0; k <= 5; ++k)
                stair << QPointF(120 + k * 12, y - k * fh / 5) << QPointF(132 + k * 12, y - k * fh / 5);
            shape(p, stair, QColor(), f < 2 ? kOrange : kGrey, f < 2 ? 3 : 1.5);
        }
    }
    note(p, {244, 140}, "2层楼梯", 12, kOrange.darker(120));
    note(p, {244, 160}, "30秒", 12, kOrange.darker(120));
}

TIP("sh_fushu") {
    thermometer(p, QRectF(30, 24, 60, 170), -10, 20, -5, 5);
    thermometer(p, QRectF(170, 24, 60, 170), -10, 20, 12, 5);
    label(p, {50, 14}, "北京", 13, kInk);
    label(p, {190, 14}, "广州", 13, kInk);
    // The readings given are −5 and 12, a difference of 17℃.
    label(p, {120, 150}, "－5℃", 15, kBlue.darker(120));
    label(p, {260, 80}, "12℃", 15, kRed.darker(110));
}

TIP("sh_danjia") {
    box(p, QRectF(0, 150, 280, 10), kWood, kBrown, 0, 1.5);
    bottle(p, QRectF(40, 30, 56, 120), kOrange, 0.85);
    bottle(p, QRectF(170, 80, 30, 70), kOrange, 0.85);
    priceTag(p, {68, 172}, "1.5升 9元", 12);
    priceTag(p, {196, 172}, "500毫升 3.5元", 11);
    // 9 / 1.5 = 6 yuan per litre and 3.5 / 0.5 = 7 yuan per litre, so the large bottle is cheaper
    // per litre.
    note(p, {68, 196}, "6元/升", 13, kRed.darker(110));
    note(p, {196, 196}, "7元/升", 13, kRed.darker(110));
}
