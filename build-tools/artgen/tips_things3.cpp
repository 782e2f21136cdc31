// Tip pictures: patterns of nature, numerals and machines.

#include "TipScenes.h"

#include <QtMath>

using namespace Tip;

TIP("黄金分割") {
    // One line of the star runs from a tip through two crossings to another tip;
    // its crossing point cuts it into a long and a short part.
    const QPolygonF s = starShape({84, 100}, 78, 30, 5, 0);
    shape(p, s, kRed, kRed.darker(140), 2);
    // Line from s[0] to s[4], with s[3] marked by the dot; the braces split it there into the long
    // and short parts.
    line(p, s[0], s[4], kYellow.darker(110), 3);
    dot(p, s[3], 4.5, kInk);
    brace(p, s[0], s[3], -10, "长", kInk, 13);
    brace(p, s[3], s[4], -8, "短", kInk, 13);
    line(p, {178, 150}, {270, 150}, kInk, 3);
    // Dot 0.618 of the way along the 92-pixel line from x = 178, at about 234.9.
    dot(p, {178 + 92 * 0.618, 150}, 5, kRed);
    // Each label sits at the middle of its part: 46 × 0.618 for the long part and 0.809 = 0.618 +
    // 0.382/2 for the short part.
    note(p, {178 + 46 * 0.618, 138}, "0.618", 12, kRed.darker(110));
    note(p, {178 + 92 * 0.809, 138}, "0.382", 11, kInk);
    label(p, {225, 70}, "0.618", 24, kGold.darker(130));
    note(p, {225, 100}, "黄金比", 13);
}

TIP("对称的蝴蝶") {
    animal(p, Animal::Butterfly, {90, 100}, 150);
    // Dashed axis through the butterfly's centre x = 90; the leaf and the two characters get their
    // own vertical axes below.
    dashed(p, {90, 14}, {90, 196}, kRed, 2);
    QPainterPath leaf;
    leaf.moveTo(190, 100);
    leaf.quadTo(160, 60, 190, 16);
    leaf.quadTo(220, 60, 190, 100);
    shape(p, leaf, kGrass, kGreen.darker(120), 1.5);
    dashed(p, {190, 10}, {190, 108}, kRed, 1.6);
    label(p, {180, 150}, "王", 34, kInk, Qt::AlignCenter, false);
    dashed(p, {180, 124}, {180, 178}, kRed, 1.6);
    label(p, {244, 150}, "中", 34, kInk, Qt::AlignCenter, false);
    dashed(p, {244, 124}, {244, 178}, kRed, 1.6);
}

TIP("雪花的六角形") {
    box(p, QRectF(0, 0, 280, 210), QColor(30, 50, 110), QColor(30, 50, 110), 0, 0);
    snowflake(p, {90, 105}, 70, Qt::white, 0);
    // Six dashed axes 60 degrees apart, offset by 30, out to radius 84.
    for (int i = 0; i < 6; ++i)
        dashed(p, {90, 105}, polar({90, 105}, 84, i * 60 + 30), kYellow, 1.2);
    snowflake(p, {210, 60}, 36, Qt::white, 1);
    snowflake(p, {222, 154}, 34, Qt::white, 2);
}

TIP("花朵里的数") {
    const QPointF c(92, 105);
    circle(p, c, 92, kYellow, kOrange, 2);
    circle(p, c, 64, QColor(120, 80, 40), kInk, 1.5);
    // Each seed turns 137.508 degrees from the one before, and r = 4.2√i spaces them so they fill
    // the disk evenly.
    const qreal golden = 137.508;
    for (int i = 1; i < 220; ++i) {
        const qreal r = 4.2 * qSqrt(i);
        // Stops at the first r over 61, inside the 64 brown disk; 4.2√i passes 61 after i = 210,
        // so the bound of 220 is never reached.
        if (r > 61)
            break;
        dot(p, polar(c, r, i * golden), 2.1, QColor(250, 220, 120));
    }
    for (int i = 0; i < 21; ++i) {
        QPainterPath petal;
        petal.addEllipse(polar(c, 78, i * 360.0 / 21), 12, 12);
    }
    flower(p, {222, 50}, 24, 5, soft(kPink, 0.2), false);
    QPainterPath cone;
    cone.addEllipse(QPointF(226, 150), 26, 40);
    shape(p, cone, QColor(170, 110, 60), kInk, 1.5);
    // Cone scales in 6 rows of 3, 12 pixels apart, odd rows shifted 6 so they stagger.
    for (int r = 0; r < 6; ++r)
        for (int k = 0; k < 3; ++k)
            shape(p, regular({214.0 + k * 12 + (r % 2) * 6, 122.0 + r * 11}, 6, 4, 45), QColor(140, 90, 50),
                  kInk, 0.8);
}

TIP("足球上的图形") {
    football(p, {96, 105}, 86);
    const QPointF c(220, 92);
    shape(p, regular(c, 16, 5), QColor(50, 50, 60), kInk, 1.5);
    // 2R sin(π/5) with R = 16 is the side of a regular pentagon of circumradius R, about 18.8.
    const qreal side = 32 * qSin(M_PI / 5); // hexagon edges as long as the pentagon's
    for (int i = 0; i < 5; ++i) {
        // Hexagon centres are 72 degrees apart, offset by 36, each at pentagon apothem 16 cos 36°
        // ≈ 12.9 plus hexagon apothem side × √3/2 ≈ 16.3, about 29.2 from c.
        const qreal b = i * 72 + 36;
        shape(p, regular(polar(c, 16 * qCos(M_PI / 5) + side * qSqrt(3.0) / 2, b), side, 6, b + 30),
              Qt::white, kInk, 1.2);
    }
    note(p, {220, 176}, "黑五边形\n白六边形", 12);
}

TIP("罗马数字") {
    const QPointF c(100, 105);
    circle(p, c, 92, QColor(250, 244, 225), kGold.darker(130), 6);
    // Four is written IIII; strings longer than three characters get the smaller size 12.
    const QStringList roman{"XII", "I", "II", "III", "IIII", "V", "VI", "VII", "VIII", "IX", "X", "XI"};
    for (int i = 0; i < 12; ++i)
        label(p, polar(c, 68, i * 30), roman[i], roman[i].size() > 3 ? 12 : 15, kInk, Qt::AlignCenter, false);
    line(p, c, polar(c, 42, 300), kInk, 4);
    line(p, c, polar(c, 60, 60), kInk, 2.5);
    dot(p, c, 4, kGold.darker(130));
    board(p, QRectF(204, 40, 68, 120), {"I＝1", "V＝5", "X＝10"}, 15, QColor(255, 246, 220), false);
}

TIP("阿拉伯数字") {
    const QStringList steps{"印度", "阿拉伯", "欧洲"};
    for (int i = 0; i < 3; ++i) {
        const QPointF c(44.0 + i * 96, 80);
        circle(p, c, 30, soft(rainbow(i * 2 + 1), 0.6), rainbow(i * 2 + 1), 2);
        label(p, c + QPointF(0, 46), steps[i], 15, kInk);
        // Arrows only between neighbours, so two for three circles.
        if (i < 2)
            arrow(p, c + QPointF(34, 0), c + QPointF(62, 0), kInk, 2, 8);
    }
    label(p, {44, 80}, "一 = ≡", 15, kInk, Qt::AlignCenter, false);
    animal(p, Animal::Horse, {140, 80}, 40);
    book(p, QRectF(222, 62, 42, 36), {}, kRed);
    label(p, {140, 170}, "0 1 2 3 4 5 6 7 8 9", 20, kBlue.darker(120));
    arrow(p, {236, 116}, {236, 146}, kInk, 2, 8);
}

TIP("算盘") {
    abacus(p, QRectF(16, 20, 248, 140), 9, {3, 5, 2});
    label(p, {140, 186}, "三下五除二", 20, kRed.darker(110));
}

TIP("二进制") {
    // A raised hand: each finger counts 1, 2, 4, 8 or 16 when it stands up.
    const QList<bool> up{true, false, true, true, false};
    const QList<int> worth{1, 2, 4, 8, 16};
    const QList<qreal> length{40, 62, 70, 64, 50};
    const QRectF palm(24, 110, 116, 84);
    for (int i = 0; i < 5; ++i) {
        // Fingers start 4 pixels in from the palm's left edge, 23 apart and 20 wide; a folded
        // finger is only 16 long.
        const qreal x = palm.left() + 4 + i * 23;
        const qreal len = up[i] ? length[i] : 16;
        // Each finger box reaches 20 pixels below the palm top; the palm is drawn after, covering
        // these roots.
        box(p, QRectF(x, palm.top() - len, 20, len + 20), kSkin, kInk, 10, 1.4);
        // Number above each tip, red for raised fingers; here 1, 4 and 8 are raised, giving the 13
        // in the formula.
        label(p, {x + 10, palm.top() - len - 14}, QString::number(worth[i]), 15,
              up[i] ? kRed.darker(110) : kGrey, Qt::AlignCenter, false);
    }
    box(p, palm, kSkin, kInk, 24, 1.5);
    formula(p, {82, 160}, "1＋4＋8＝13", 14, kInk, Qt::AlignCenter, false);
    monitor(p, QRectF(164, 40, 106, 110), [](QPainter& p, const QRectF& g) {
        for (int r = 0; r < 5; ++r)
            note(p, {g.center().x(), g.top() + 10 + r * 14}, r % 2 ? "10110" : "01101", 11,
                 QColor(140, 230, 140), Qt::AlignCenter, false);
    });
}

TIP("自行车的齿轮") {
    const QPointF big(96, 110), small(206, 110);
    auto gear = [&](QPointF c, qreal r, int teeth, const QColor& col) {
        QPolygonF g;
        // Outline of 2 × teeth points every 180/teeth degrees, alternating r + 6 and r, so it goes
        // once round; e.g. 24 teeth give 48 points 7.5 degrees apart.
        for (int i = 0; i < teeth * 2; ++i)
            g << polar(c, i % 2 ? r : r + 6, i * 180.0 / teeth);
        shape(p, g, col, kInk, 1.5);
        circle(p, c, r * 0.35, Qt::white, kInk, 1.5);
    };
    // The chain runs along the top and bottom of both gears: ±52 about the big one and ±22 about
    // the small one.
    line(p, big + QPointF(0, -52), small + QPointF(0, -22), kInk, 3);
    line(p, big + QPointF(0, 52), small + QPointF(0, 22), kInk, 3);
    gear(big, 48, 24, kGrey);
    gear(small, 18, 9, kOrange);
    label(p, big + QPointF(0, 74), "48齿", 16, kInk);
    label(p, small + QPointF(0, 44), "16齿", 16, kInk);
    // Faint ring of radius 70 drawn around the small gear.
    circle(p, small, 70, QColor(), alpha(kInk, 70), 3);
    note(p, {240, 196}, "后轮直径66厘米", 11);
}
