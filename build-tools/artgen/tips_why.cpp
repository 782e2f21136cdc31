// Tip pictures: children's why-questions, the first half.

#include "TipScenes.h"

#include <QtMath>

using namespace Tip;

TIP("aw_0chushu") {
    // Two plates 60 apart at x 40 and 100, each with three apples 12 apart whose y alternates 108,
    // 100, 108, show 6÷2＝3.
    for (int k = 0; k < 2; ++k) {
        plate(p, {40.0 + k * 60, 120}, 54);
        for (int i = 0; i < 3; ++i)
            apple(p, {28.0 + k * 60 + i * 12, 108.0 - (i % 2) * 8}, 8);
    }
    label(p, {70, 170}, "6÷2＝3", 18, kGreen.darker(120));
    line(p, {140, 20}, {140, 190}, QColor(220, 220, 225), 2);
    // The six apples as a 3×2 grid: i % 3 gives x 168, 186 or 204 and i / 3 gives y 40 or 60.
    for (int i = 0; i < 6; ++i)
        apple(p, {168.0 + (i % 3) * 18, 40.0 + (i / 3) * 20}, 8);
    box(p, QRectF(170, 88, 80, 50), QColor(), kGrey, 6, 1.5);
    question(p, {210, 114}, 40);
    label(p, {210, 170}, "6÷0＝？", 18, kRed.darker(110));
}

TIP("aw_1zhishu") {
    const QList<int> primes{2, 3, 5, 7, 11, 13, 17, 19};
    QList<QStringList> rows;
    for (int r = 0; r < 2; ++r) {
        QStringList row;
        for (int c = 1; c <= 10; ++c)
            row << QString::number(r * 10 + c);
        rows << row;
    }
    // The callback gets a zero-based column and row, so n = r·10 + c + 1 is the number printed in
    // that cell: c = 6, r = 1 gives 17, which is in primes and so is tinted green. 1 is tested
    // first, so it turns grey instead of composite orange.
    table(p, QRectF(10, 20, 260, 80), rows, 15, [&](int c, int r) {
        const int n = r * 10 + c + 1;
        return n == 1 ? QColor(200, 200, 205) : primes.contains(n) ? soft(kGreen, 0.4) : soft(kOrange, 0.45);
    });
    box(p, QRectF(14, 126, 16, 16), soft(kGreen, 0.4), kInk, 0, 1);
    note(p, {36, 134}, "质数", 12, kInk, Qt::AlignLeft | Qt::AlignVCenter);
    box(p, QRectF(90, 126, 16, 16), soft(kOrange, 0.45), kInk, 0, 1);
    note(p, {112, 134}, "合数", 12, kInk, Qt::AlignLeft | Qt::AlignVCenter);
    arrow(p, {36, 174}, {36, 104}, kGrey.darker(120), 1.5, 6);
    note(p, {150, 176}, "1既不是质数也不是合数", 13, kInk.lighter(120));
}

TIP("aw_jinggai") {
    const QPointF c(70, 100);
    circle(p, c, 58, QColor(110, 110, 120), kInk, 2);
    // Each arrow joins the points at angles a and a + 180 on radius 56, just inside the 58 rim, so
    // the three arrows are equal chords through c at 60° steps.
    for (qreal a : {0.0, 60.0, 120.0})
        arrow(p, polar(c, 56, a), polar(c, 56, a + 180), kYellow, 1.8, 7, true);
    label(p, c + QPointF(0, 76), "各个方向都是 d", 13, kInk);
    shape(p, QPolygonF{{150, 170}, {270, 170}, {270, 190}, {150, 190}}, QColor(60, 60, 70), kInk, 1.5);
    // save and restore keep the translate and the 45° turn to the lid alone. The square is drawn
    // centred on the origin, so it turns about (210, 120). Its half-diagonal, 32·√2 ≈ 45, makes it
    // span about y 75 to 165, longer than its side of 64.
    p.save();
    p.translate(210, 120);
    p.rotate(45);
    box(p, QRectF(-32, -32, 64, 64), QColor(130, 130, 140), kInk, 0, 2);
    p.restore();
    arrow(p, {210, 54}, {210, 168}, kRed, 2, 8, false, Qt::DashLine);
    cross(p, {254, 40}, 24);
}

TIP("aw_7tian") {
    const QStringList days{"日", "一", "二", "三", "四", "五", "六"};
    const QStringList bodies{"太阳", "月亮", "火星", "水星", "木星", "金星", "土星"};
    const QList<QColor> cols{kYellow, QColor(230, 230, 240), kRed, kTeal, kOrange,
                             kGold,   QColor(220, 190, 130)};
    // Column i pairs weekday i with body i at x = 22 + 39·i, from 22 to 256; i = 0 and 1 use the
    // sun and moon drawers, and the rest a disc in cols[i].
    for (int i = 0; i < 7; ++i) {
        const QPointF c(22.0 + i * 39, 84);
        if (i == 0)
            sun(p, c, 12);
        else if (i == 1)
            moon(p, c, 15, 0.3, QColor(70, 80, 130));
        else
            circle(p, c, 14, cols[i], cols[i].darker(140), 1.5);
        if (i == 6) {
            QPainterPath ringPath;
            ringPath.addEllipse(c, 22, 5);
            shape(p, ringPath, QColor(), kBrown, 1.5);
        }
        note(p, {c.x(), 122}, bodies[i], 11);
        label(p, {c.x(), 150}, "星期" + days[i], 11, i == 0 || i == 6 ? kRed : kInk);
    }
}

TIP("aw_alabo") {
    const QStringList steps{"印度", "阿拉伯", "欧洲", "世界"};
    for (int i = 0; i < 4; ++i) {
        // Circles of radius 24 sit 70 apart, leaving a gap from c + 24 to c + 46; each arrow fills
        // it from 27 to 43, and no arrow follows the last circle.
        const QPointF c(36.0 + i * 70, 130);
        circle(p, c, 24, soft(rainbow(i * 2 + 1), 0.55), rainbow(i * 2 + 1), 2);
        label(p, c, steps[i], i == 1 ? 12 : 14, kInk, Qt::AlignCenter, false);
        if (i < 3)
            arrow(p, c + QPointF(27, 0), c + QPointF(43, 0), kInk, 2, 7);
    }
    label(p, {140, 56}, "0 1 2 3 4 5 6 7 8 9", 22, kBlue.darker(120));
}

TIP("aw_neijiaohe") {
    const QPointF a(20, 160), b(130, 160), c(56, 50);
    shape(p, QPolygonF{a, b, c}, Qt::white, kInk, 2);
    angleArc(p, a, b, c, 22, kRed);
    angleArc(p, b, c, a, 22, kYellow.darker(110));
    angleArc(p, c, a, b, 22, kBlue);
    arrow(p, {136, 110}, {160, 110}, kInk, 2, 8);
    const QPointF v(220, 150);
    line(p, {166, 150}, {274, 150}, kInk, 2);
    // The last sweep is 180 − A − C, here 56, so the three sectors always end at −90 + 180 = 90
    // and fill a straight half turn whatever A and C are.
    const qreal A = 58, C = 66; // the three angles laid side by side
    sector(p, v, 36, -90, A, alpha(kRed, 140), kRed, 1.2);
    sector(p, v, 36, -90 + A, C, alpha(kBlue, 140), kBlue, 1.2);
    sector(p, v, 36, -90 + A + C, 180 - A - C, alpha(kYellow, 200), kYellow.darker(120), 1.2);
    label(p, {220, 92}, "180°", 18, kRed.darker(110));
}

TIP("aw_yunsuanshunxu") {
    pencil(p, {30, 70}, {100, 40}, kOrange, 12);
    priceTag(p, {64, 96}, "3元", 13);
    for (int i = 0; i < 2; ++i) {
        book(p, QRectF(134.0 + i * 62, 30, 46, 56), "本子", rainbow(i * 2 + 3));
        priceTag(p, {160.0 + i * 62, 100}, "4元", 13);
    }
    formula(p, {140, 150}, "3＋2×4＝3＋8＝11", 20, kInk);
    // x0 is the left edge of "2×4". Assuming formula centres its text on x 140, the text starts at
    // 140 minus half its width, and "3＋" comes before the product. The strings and size 20 here
    // must match the formula call, or the box drifts off the product.
    const qreal x0 = 140 - formulaWidth("3＋2×4＝3＋8＝11", 20) / 2 + formulaWidth("3＋", 20);
    box(p, QRectF(x0 - 3, 136, formulaWidth("2×4", 20) + 6, 28), QColor(), kRed, 6, 2.2);
}

TIP("aw_60fen") {
    const QList<int> parts{2, 3, 4, 6};
    // Each minute label is 60 divided by the part count at the same index: 60 / 4 = 15.
    const QStringList mins{"30分", "20分", "15分", "10分"};
    for (int k = 0; k < 4; ++k) {
        const QPointF c(38.0 + k * 68, 86);
        for (int i = 0; i < parts[k]; ++i)
            sector(p, c, 28, 360.0 / parts[k] * i, 360.0 / parts[k], soft(rainbow(k * 2 + i), 0.4), kInk,
                   1.2);
        note(p, {c.x(), 132}, QString("%1份").arg(parts[k]), 12);
        label(p, {c.x(), 156}, mins[k], 15, kRed.darker(110));
    }
    note(p, {140, 30}, "60能被2、3、4、5、6……整除", 12);
}

TIP("aw_360du") {
    const QPointF c(70, 100);
    // Only slice 0 is tinted. Its label, at angle 15 on radius 74, sits at the middle of that 30°
    // slice, just outside the rim of 58.
    for (int i = 0; i < 12; ++i)
        sector(p, c, 58, i * 30, 30, i == 0 ? soft(kOrange, 0.2) : Qt::white, kInk, 1.2);
    label(p, polar(c, 74, 15), "30°", 14, kOrange.darker(130));
    const QList<int> parts{2, 3, 4, 8};
    const QStringList deg{"180°", "120°", "90°", "45°"};
    for (int k = 0; k < 4; ++k) {
        const QPointF cc(170.0 + (k % 2) * 70, 54.0 + (k / 2) * 92);
        for (int i = 0; i < parts[k]; ++i)
            sector(p, cc, 24, 360.0 / parts[k] * i, 360.0 / parts[k], i == 0 ? soft(kBlue, 0.3) : Qt::white,
                   kInk, 1.2);
        note(p, {cc.x(), cc.y() + 36}, deg[k], 13, kBlue.darker(120));
    }
}

TIP("aw_runnian") {
    box(p, QRectF(0, 0, 280, 110), QColor(30, 40, 80), QColor(30, 40, 80), 0, 0);
    QPainterPath orbit;
    orbit.addEllipse(QPointF(140, 56), 110, 36);
    shape(p, orbit, QColor(), QColor(160, 180, 230), 1.5);
    sun(p, {140, 56}, 14);
    circle(p, {250, 56}, 8, kBlue, Qt::white, 1.5);
    note(p, {140, 100}, "365天5时48分46秒", 12, Qt::white, Qt::AlignCenter, false);
    calendarPage(p, QRectF(70, 116, 140, 88), "2月", 4, 29, [](int d) { return d == 29 ? kRed : QColor(); });
}

TIP("aw_shijinzhi") {
    hand(p, {40, 170}, 64, {true, true, true, true, true});
    hand(p, {100, 170}, 64, {true, true, true, true, true});
    counter(p, QRectF(160, 40, 110, 110), {"十位", "个位"}, {1, 0}, kRed);
    // Ten translucent beads are stacked 8.5 apart, from y 126 up to 49.5. The comma expression
    // keeps save, pen, brush, draw and restore in one loop body, so the pen and brush never leak
    // into later calls.
    for (int k = 0; k < 10; ++k)
        p.save(), p.setPen(QPen(kRed.darker(140), 1)), p.setBrush(alpha(kRed, 70)),
            p.drawEllipse(QRectF(238, 126 - k * 8.5, 22, 8)), p.restore();
    curveArrow(p, {262, 40}, {196, 40}, 18, kInk, 1.5, 6);
    label(p, {216, 180}, "满十进一", 16, kRed.darker(110));
}

TIP("aw_erjinzhi") {
    // The bulbs read 0 1 0 1 from left to right, which is 5, the value of the 101 written below.
    const QList<bool> on{false, true, false, true};
    for (int i = 0; i < 4; ++i) {
        bulb(p, {40.0 + i * 44, 60}, 16, on[i]);
        label(p, {40.0 + i * 44, 104}, on[i] ? "1" : "0", 18, kInk);
    }
    formula(p, {100, 150}, "二进制 101", 15, kInk);
    formula(p, {100, 176}, "＝十进制 5", 15, kRed.darker(110));
    monitor(p, QRectF(208, 60, 66, 70), [](QPainter& p, const QRectF& g) {
        for (int r = 0; r < 3; ++r)
            note(p, {g.center().x(), g.top() + 8 + r * 12}, r % 2 ? "1010" : "0110", 9, QColor(140, 230, 140),
                 Qt::AlignCenter, false);
    });
    note(p, {241, 40}, "0 1 1 0", 11, kGreen.darker(120));
}

TIP("aw_cheng0") {
    for (int i = 0; i < 3; ++i)
        plate(p, {28.0 + i * 40, 60}, 36);
    formula(p, {68, 96}, "0＋0＋0＝0", 14);
    label(p, {68, 124}, "3×0＝0", 18, kRed.darker(110));
    // Each line lowers the multiplier by one, so the product falls by 3; the "－3" notes at y 56,
    // 96 and 136 sit halfway between the label rows.
    const QStringList eq{"3×3＝9", "3×2＝6", "3×1＝3", "3×0＝0"};
    for (int i = 0; i < 4; ++i) {
        label(p, {210, 36.0 + i * 40}, eq[i], 17, i == 3 ? kRed.darker(110) : kInk);
        if (i < 3)
            note(p, {262, 56.0 + i * 40}, "－3", 11, kBlue.darker(120));
    }
}

TIP("aw_yushu") {
    // Three bundles of five pencils, 56 apart and each tied by a red band, plus two loose ones
    // give 3 × 5 + 2 = 17.
    for (int g = 0; g < 3; ++g) {
        for (int k = 0; k < 5; ++k)
            pencil(p, {30.0 + g * 56 + k * 7, 130}, {30.0 + g * 56 + k * 7, 40}, rainbow(k), 7);
        box(p, QRectF(24.0 + g * 56, 84, 36, 6), kRed.darker(120), kRed.darker(140), 2, 0);
    }
    pencil(p, {210, 130}, {210, 40}, kGreen, 7);
    pencil(p, {226, 130}, {226, 40}, kBlue, 7);
    label(p, {140, 176}, "17÷5＝3……2", 20, kRed.darker(110));
}

TIP("aw_tongfen") {
    // The count arguments follow the fractions written below: 2 and 1 for 1/2, 3 and 1 for 1/3,
    // then 6 and 3, and 6 and 2, for the sixths.
    fractionBar(p, QRectF(14, 30, 110, 40), 2, 1, soft(kOrange, 0.2));
    fractionBar(p, QRectF(156, 30, 110, 40), 3, 1, soft(kBlue, 0.3));
    formula(p, {69, 88}, "{1/2}", 18);
    formula(p, {211, 88}, "{1/3}", 18);
    fractionBar(p, QRectF(14, 116, 110, 40), 6, 3, soft(kOrange, 0.2));
    fractionBar(p, QRectF(156, 116, 110, 40), 6, 2, soft(kBlue, 0.3));
    formula(p, {140, 184}, "{3/6}＋{2/6}＝{5/6}", 20, kRed.darker(110));
}
