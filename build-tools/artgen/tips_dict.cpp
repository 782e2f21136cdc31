// Tip pictures: the mathematics dictionary, numbers and their figures.

#include "TipScenes.h"

#include <QtMath>

using namespace Tip;

// Twelve place columns in three groups of four, with each group header spanning its four columns.
TIP("gs_shuwei") {
    const QStringList places{"千亿位", "百亿位", "十亿位", "亿位", "千万位", "百万位",
                             "十万位", "万位",   "千位",   "百位", "十位",   "个位"};
    const QStringList units{"千亿", "百亿", "十亿", "亿", "千万", "百万",
                            "十万", "万",   "千",   "百", "十",   "个"};
    const QRectF r(8, 40, 264, 150);
    // 264 / 12 = 22 pixels per column.
    const qreal cw = r.width() / 12;
    const QStringList grades{"亿级", "万级", "个级"};
    for (int g = 0; g < 3; ++g) {
        box(p, QRectF(r.left() + g * 4 * cw, r.top(), 4 * cw, 30), soft(rainbow(g * 2 + 1), 0.45), kInk, 0,
            1.2);
        label(p, {r.left() + (g * 4 + 2) * cw, r.top() + 15}, grades[g], 14, kInk, Qt::AlignCenter, false);
    }
    for (int i = 0; i < 12; ++i) {
        const QRectF a(r.left() + i * cw, r.top() + 30, cw, 60), b(r.left() + i * cw, r.top() + 90, cw, 60);
        box(p, a, Qt::white, kInk, 0, 1);
        // The lower row takes its group's colour: i / 4 is 0, 1 or 2, matching the header above.
        box(p, b, soft(rainbow((i / 4) * 2 + 1), 0.8), kInk, 0, 1);
        QString v, u;
        // Puts each character on its own line so the names read top to bottom in a narrow column.
        // The chops below drop the final newline.
        for (const QChar ch : places[i])
            v += QString(ch) + u'\n';
        for (const QChar ch : units[i])
            u += QString(ch) + u'\n';
        v.chop(1);
        u.chop(1);
        note(p, a.center(), v, 10, kInk, Qt::AlignCenter, false);
        note(p, b.center(), u, 10, kInk, Qt::AlignCenter, false);
    }
    note(p, {140, 22}, "数位顺序表（从右往左）", 13);
}

TIP("gs_zhishu") {
    QList<QStringList> rows;
    // Five rows of ten give the numbers 1 to 50.
    for (int r = 0; r < 5; ++r) {
        QStringList row;
        for (int c = 1; c <= 10; ++c)
            row << QString::number(r * 10 + c);
        rows << row;
    }
    // Trial division up to the square root. 49 is caught at d 7, while 47 passes every d from 2 to
    // 6.
    auto prime = [](int n) {
        if (n < 2)
            return false;
        for (int d = 2; d * d <= n; ++d)
            if (n % d == 0)
                return false;
        return true;
    };
    table(p, QRectF(10, 14, 260, 160), rows, 13, [&](int c, int r) {
        // The callback gets a zero-based column and row, so cell (0, 0) is 1 and (9, 4) is 50. 1
        // is grey, primes are green, and the rest keep the default.
        const int n = r * 10 + c + 1;
        return n == 1 ? QColor(205, 205, 210) : prime(n) ? soft(kGreen, 0.4) : QColor();
    });
    box(p, QRectF(60, 184, 14, 14), soft(kGreen, 0.4), kInk, 0, 1);
    note(p, {80, 191}, "质数", 12, kInk, Qt::AlignLeft | Qt::AlignVCenter);
    box(p, QRectF(150, 184, 14, 14), QColor(205, 205, 210), kInk, 0, 1);
    note(p, {170, 191}, "1", 12, kInk, Qt::AlignLeft | Qt::AlignVCenter);
}

TIP("gs_fenjiezhiyinshu") {
    // A short-division ladder: 60 ÷ 2 = 30, 30 ÷ 2 = 15, 15 ÷ 3 = 5. d holds the divisors and n
    // the number on each row.
    const QList<int> d{2, 2, 3}, n{60, 30, 15, 5};
    for (int i = 0; i < 4; ++i) {
        const qreal y = 30 + i * 34;
        label(p, {130, y}, QString::number(n[i]), 20, kInk, Qt::AlignLeft | Qt::AlignVCenter, false);
        // The last row, 5, is the final quotient and gets no divisor or bracket.
        if (i < 3) {
            label(p, {100, y}, QString::number(d[i]), 20, kRed.darker(110), Qt::AlignCenter, false);
            // Each bracket is an L: a bar between divisor and number, then a line underneath
            // reaching past the number.
            line(p, {114, y - 14}, {114, y + 16}, kInk, 2);
            line(p, {114, y + 16}, {186, y + 16}, kInk, 2);
        }
    }
    label(p, {140, 180}, "60＝2×2×3×5", 20, kRed.darker(110));
}

TIP("gs_gongyinshu") {
    QPainterPath a, b;
    // Centres 80 apart with a radius of 76 overlap from x 104 to 176, so the common factors at x
    // 140 sit inside both.
    a.addEllipse(QPointF(100, 100), 76, 62);
    b.addEllipse(QPointF(180, 100), 76, 62);
    shape(p, a, alpha(kOrange, 70), kOrange.darker(120), 2);
    shape(p, b, alpha(kBlue, 60), kBlue.darker(120), 2);
    label(p, {70, 28}, "12的因数", 14, kOrange.darker(130));
    label(p, {214, 28}, "18的因数", 14, kBlue.darker(130));
    label(p, {58, 88}, "4", 20);
    label(p, {58, 118}, "12", 20);
    label(p, {224, 88}, "9", 20);
    label(p, {224, 118}, "18", 20);
    label(p, {140, 78}, "1  2", 18, kRed.darker(110));
    label(p, {140, 106}, "3  6", 18, kRed.darker(110));
    note(p, {140, 186}, "公因数", 13, kRed.darker(110));
}

TIP("gs_zuixiaogongbeishu") {
    // Ticks every 4 from 0 to 24, so 6 and 18 get their own labels below.
    const NumberLine l = numberLine(p, 16, 258, 110, 0, 24, 4, kInk, 10);
    for (int v = 0; v < 24; v += 4)
        jump(p, l, v, v + 4, kRed, true);
    for (int v = 0; v < 24; v += 6)
        jump(p, l, v, v + 6, kBlue, false);
    // 12 and 24 are where both sequences land, and the ring marks them.
    for (int v : {12, 24})
        circle(p, {l.x(v), l.y}, 8, QColor(), kGreen.darker(120), 2.5);
    for (int v : {6, 18})
        note(p, {l.x(v), 126}, QString::number(v), 10, kBlue.darker(120));
    note(p, {60, 40}, "4的倍数", 12, kRed.darker(110));
    note(p, {60, 180}, "6的倍数", 12, kBlue.darker(120));
    label(p, {l.x(12), 186}, "最小公倍数12", 14, kGreen.darker(130));
}

TIP("gs_shuzhou") {
    const NumberLine l = numberLine(p, 24, 250, 100, -5, 5, 1, kInk, 12);
    line(p, {l.x(-5), l.y}, {l.x(0), l.y}, kBlue, 3);
    line(p, {l.x(0), l.y}, {l.x(5), l.y}, kRed, 3);
    note(p, {l.x(0), 70}, "原点", 12);
    arrow(p, {l.x(0), 76}, {l.x(0), 92}, kInk, 1.2, 5);
    // The brace between 1 and 2 spans one unit of length.
    brace(p, {l.x(1), 92}, {l.x(2), 92}, 6, "", kInk);
    note(p, {l.x(1.5), 72}, "单位长度", 11);
    note(p, {256, 74}, "正方向", 11, kRed.darker(110));
    note(p, {70, 146}, "负数", 13, kBlue.darker(120));
    note(p, {200, 146}, "正数", 13, kRed.darker(110));
}

TIP("gs_chengfafenpei") {
    const QRectF r(40, 50, 200, 100);
    // The 200-wide rectangle is split 120 for a and 80 for b, with height c, so its parts are a×c
    // and b×c.
    box(p, QRectF(r.left(), r.top(), 120, r.height()), soft(kOrange, 0.5), kInk, 0, 2);
    box(p, QRectF(r.left() + 120, r.top(), 80, r.height()), soft(kBlue, 0.5), kInk, 0, 2);
    label(p, {r.left() + 60, r.center().y()}, "a×c", 18);
    label(p, {r.left() + 160, r.center().y()}, "b×c", 18);
    label(p, {r.left() + 60, r.top() - 10}, "a", 15);
    label(p, {r.left() + 160, r.top() - 10}, "b", 15);
    label(p, {r.left() - 12, r.center().y()}, "c", 15);
    formula(p, {140, 20}, "（a＋b）×c", 18, kRed.darker(110));
    formula(p, {140, 180}, "（a＋b）×c＝a×c＋b×c", 16, kInk);
}

TIP("gs_fenshu") {
    // Four parts with three filled, for 3/4.
    fractionBar(p, QRectF(16, 60, 160, 70), 4, 3, soft(kOrange, 0.25));
    formula(p, {216, 95}, "{3/4}", 40, kInk);
    note(p, {258, 62}, "分子", 12, kRed.darker(110));
    note(p, {262, 95}, "分数线", 11, kRed.darker(110));
    note(p, {258, 130}, "分母", 12, kRed.darker(110));
    // Leader lines from the numerator, the fraction bar and the denominator to their labels.
    line(p, {232, 68}, {246, 64}, kRed, 1);
    line(p, {236, 95}, {242, 95}, kRed, 1);
    line(p, {232, 122}, {246, 128}, kRed, 1);
}

TIP("gs_zhenfenshu") {
    // Each point is parts and filled, giving 1/2, 3/5 and 7/8.
    const QList<QPoint> f{{2, 1}, {5, 3}, {8, 7}};
    for (int i = 0; i < 3; ++i) {
        const QPointF c(50.0 + i * 90, 90);
        fractionCircle(p, c, 38, f[i].x(), f[i].y(), soft(rainbow(i * 2 + 1), 0.2));
        formula(p, {c.x(), 160}, QString("{%1/%2}").arg(f[i].y()).arg(f[i].x()), 26);
    }
    note(p, {140, 196}, "真分数都小于1", 12);
}

TIP("gs_daifenshu") {
    // Two full circles in thirds and one with a single third filled, so 2 1/3 = 7/3.
    fractionCircle(p, {50, 80}, 36, 3, 3, soft(kGreen, 0.3));
    fractionCircle(p, {140, 80}, 36, 3, 3, soft(kGreen, 0.3));
    fractionCircle(p, {230, 80}, 36, 3, 1, soft(kGreen, 0.3));
    formula(p, {140, 160}, "2{1/3}＝{7/3}", 30, kInk);
}

TIP("gs_fenshuxingzhi") {
    const QList<int> parts{2, 4, 6};
    // Bars in 2, 4 and 6 parts, each half filled.
    for (int i = 0; i < 3; ++i)
        fractionBar(p, QRectF(16, 24.0 + i * 44, 180, 30), parts[i], parts[i] / 2,
                    soft(rainbow(i * 2 + 1), 0.3));
    // 16 + 180 / 2 = 106 is the middle of every bar, where all three shadings end.
    dashed(p, {106, 16}, {106, 150}, kRed, 1.5);
    formula(p, {236, 90}, "{1/2}", 24);
    formula(p, {140, 180}, "{1/2}＝{2/4}＝{3/6}", 26, kRed.darker(110));
}

TIP("gs_xiaoshu") {
    // Column weights narrow the point and ellipsis columns. The header row is light blue and
    // column 4, the point, is peach.
    table(p, QRectF(8, 40, 264, 110),
          {{"……", "百位", "十位", "个位", ".", "十分位", "百分位", "千分位", "……"},
           {"", "100", "10", "1", "", "0.1", "0.01", "0.001", ""},
           {"", "", "1", "2", ".", "4", "5", "", ""}},
          10.5,
          [](int c, int r) {
              return r == 0 ? QColor(225, 238, 255) : c == 4 ? QColor(255, 236, 220) : QColor();
          },
          {0.6, 1, 1, 1, 0.45, 1.2, 1.2, 1.2, 0.6});
    label(p, {140, 20}, "12.45", 20, kRed.darker(110));
    note(p, {140, 174}, "计数单位", 12);
}

TIP("gs_xunhuanxiaoshu") {
    // A dot goes over each repeating digit: one over the 3, and one over each of the 1 and 8.
    label(p, {70, 50}, "0.333……", 22);
    arrow(p, {140, 50}, {170, 50}, kInk, 2, 7);
    label(p, {214, 50}, "0.3", 30);
    dot(p, {228, 30}, 3.5, kRed);
    label(p, {70, 130}, "0.1818……", 22);
    arrow(p, {140, 130}, {170, 130}, kInk, 2, 7);
    label(p, {214, 130}, "0.18", 30);
    dot(p, {220, 110}, 3.5, kRed);
    dot(p, {238, 110}, 3.5, kRed);
    note(p, {140, 186}, "循环节的首位和末位上点一个圆点", 12);
}

TIP("gs_baifenshu") {
    const QRectF r(20, 20, 170, 170);
    // 100 cells of 17 pixels fill the 170-pixel square row by row. The first 45 are shaded, which
    // is four full rows and five cells.
    for (int i = 0; i < 100; ++i)
        box(p, QRectF(r.left() + (i % 10) * 17, r.top() + (i / 10) * 17, 17, 17),
            i < 45 ? soft(kBlue, 0.35) : Qt::white, kGrey, 0, 0.6);
    box(p, r, QColor(), kInk, 0, 1.8);
    label(p, {236, 104}, "45%", 30, kRed.darker(110));
}

TIP("gs_zhengbili") {
    const QPointF o(44, 176);
    // ux is pixels per hour and uy pixels per kilometre, so 240 km is 148.8 pixels high.
    const qreal ux = 50, uy = 0.62;
    // Four grid rows, each one 60 km.
    grid(p, QRectF(o.x(), o.y() - 240 * uy, 4 * ux, 240 * uy), 4, 4, QColor(205, 220, 238), 1);
    arrow(p, o, o + QPointF(4 * ux + 20, 0), kInk, 1.6, 6);
    arrow(p, o, o + QPointF(0, -240 * uy - 14), kInk, 1.6, 6);
    for (int i = 0; i <= 4; ++i) {
        note(p, o + QPointF(i * ux, 10), QString::number(i), 10);
        note(p, o + QPointF(-6, -i * 60 * uy), QString::number(i * 60), 9, kInk,
             Qt::AlignRight | Qt::AlignVCenter);
    }
    // The line passes through the origin, and the dots at 60 km per hour sit on it.
    line(p, o, o + QPointF(4 * ux, -240 * uy), kRed, 2.2);
    for (int i = 1; i <= 4; ++i)
        circle(p, o + QPointF(i * ux, -i * 60 * uy), 3.5, Qt::white, kRed, 1.8);
    note(p, {262, 188}, "时间/时", 10);
    note(p, {60, 12}, "路程/千米", 10);
}

TIP("gs_bilichi") {
    label(p, {140, 50}, "1∶500000", 24, kRed.darker(110));
    note(p, {140, 84}, "数值比例尺", 12);
    const qreal x0 = 40, x1 = 240, y = 130;
    for (int i = 0; i < 3; ++i)
        box(p, QRectF(x0 + (x1 - x0) * i / 3, y, (x1 - x0) / 3, 10), i % 2 ? Qt::white : kInk, kInk, 0, 1.2);
    for (int i = 0; i <= 3; ++i)
        note(p, {x0 + (x1 - x0) * i / 3, y + 24}, QString::number(i * 5) + (i == 3 ? "千米" : ""), 11);
    note(p, {140, 184}, "线段比例尺", 12);
}

TIP("gs_fangcheng") {
    QPointF lp, rp;
    // balance hands back the two pan points through lp and rp, and every weight below is placed
    // relative to them.
    balance(p, {140, 70}, 84, 0, &lp, &rp);
    box(p, QRectF(lp.x() - 34, lp.y() - 22, 24, 22), kOrange, kInk, 3, 1.5);
    label(p, {lp.x() - 22, lp.y() - 11}, "x", 14, Qt::white, Qt::AlignCenter, false);
    // Five coins beside x in rows of three (3 + 2), and twelve on the right in rows of five (5 + 5
    // + 2), so x = 12 − 5 = 7.
    for (int i = 0; i < 5; ++i)
        circle(p, {lp.x() - 2 + (i % 3) * 12, lp.y() - 6 - (i / 3) * 11}, 5.5, kGold, kInk, 1);
    for (int i = 0; i < 12; ++i)
        circle(p, {rp.x() - 24 + (i % 5) * 12, rp.y() - 6 - (i / 5) * 11}, 5.5, kGold, kInk, 1);
    label(p, {140, 192}, "x＋5＝12", 20, kRed.darker(110));
}

TIP("gs_shudui") {
    const QPointF o(50, 176);
    const qreal u = 32;
    // Six columns by five rows of 32 pixels. y grows downward, so row j is placed at −j × u.
    grid(p, QRectF(o.x(), o.y() - 5 * u, 6 * u, 5 * u), 6, 5, QColor(190, 205, 225), 1);
    for (int i = 1; i <= 6; ++i)
        note(p, o + QPointF(i * u, 12), QString::number(i), 11);
    for (int j = 1; j <= 5; ++j)
        note(p, o + QPointF(-10, -j * u), QString::number(j), 11);
    label(p, o + QPointF(-10, 12), "0", 11);
    // (3, 2) and (2, 3) land on different grid points and are drawn in different colours.
    dot(p, o + QPointF(3 * u, -2 * u), 6, kRed);
    label(p, o + QPointF(3 * u + 28, -2 * u + 12), "（3，2）", 13, kRed.darker(110));
    dot(p, o + QPointF(2 * u, -3 * u), 6, kBlue);
    label(p, o + QPointF(2 * u + 28, -3 * u - 12), "（2，3）", 13, kBlue.darker(120));
    note(p, {262, 196}, "列", 11);
    note(p, {28, 14}, "行", 11);
}
