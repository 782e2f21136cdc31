// Tip pictures: the famous mathematicians from other lands.

#include "TipScenes.h"

#include <QtMath>

using namespace Tip;

namespace {
// These constants live in an anonymous namespace, so each file keeps its own internal copies. kE
// has the same emblem centre as in the other tip files.
const QColor kWhiteHair(245, 245, 245);
const QColor kBrownHair(120, 80, 50);
const QColor kBlond(220, 180, 110);
const QPointF kE(197, 105);
} // namespace

TIP("泰勒斯") {
    portrait(p, {Hair::Bald, kWhiteHair, Hat::None, Beard::Long, false, false, false, QColor(240, 240, 235)},
             "泰勒斯", "约公元前6世纪", "古希腊");
    // Sky and sand panels use equal fill and border colours with zero width, so they tile without
    // outlines.
    box(p, QRectF(120, 6, 160, 150), QColor(255, 240, 200), QColor(255, 240, 200), 0, 0);
    box(p, QRectF(120, 150, 160, 60), QColor(240, 205, 140), QColor(240, 205, 140), 0, 0);
    sun(p, {140, 30}, 12);
    shape(p, QPolygonF{{150, 150}, {190, 84}, {230, 150}}, QColor(230, 190, 110), kBrown, 1.8);
    // The darker triangle shares the apex and right base corner, shading the pyramid's right face.
    shape(p, QPolygonF{{190, 84}, {230, 150}, {214, 150}}, QColor(205, 160, 90), kBrown, 1);
    // The pyramid's shadow is a translucent ink triangle running off its right base corner, with
    // no outline.
    shape(p, QPolygonF{{230, 150}, {270, 170}, {212, 150}}, alpha(kInk, 90), Qt::transparent, 0);
    // The upright stick at x 252 and its slanting shadow mirror the pyramid and its shadow.
    line(p, {252, 150}, {252, 122}, kBrown.darker(120), 3);
    line(p, {252, 151}, {268, 160}, alpha(kInk, 120), 3);
    note(p, {200, 186}, "影子量出金字塔的高", 12);
}

TIP("毕达哥拉斯") {
    portrait(p,
             {Hair::Long, kWhiteHair, Hat::Wreath, Beard::Long, false, false, false, QColor(240, 240, 235)},
             "毕达哥拉斯", "约公元前6世纪", "古希腊");
    for (int n = 1; n <= 4; ++n) { // triangular numbers
        // Each pattern's left edge grows with (n − 1)(n + 2) so wider patterns get more room. n =
        // 1 … 4 gives x0 = 124, 136.6, 157, 185.8.
        const qreal x0 = 124 + (n - 1) * (n + 2) * 4.2;
        for (int r = 0; r < n; ++r)
            for (int k = 0; k <= r; ++k)
                dot(p, {x0 + (k - r / 2.0) * 9 + n * 4.5, 26.0 + r * 9 + (4 - n) * 9}, 3.3, kOrange);
    }
    note(p, {197, 80}, "1  3  6  10", 12);
    for (int n = 1; n <= 4; ++n) { // square numbers
        // Squares use the same spacing rule, and their bottom rows all land at y 104 + 27 = 131.
        const qreal x0 = 126 + (n - 1) * (n + 2) * 4.4;
        for (int r = 0; r < n; ++r)
            for (int k = 0; k < n; ++k)
                dot(p, {x0 + k * 9, 104.0 + r * 9 + (4 - n) * 9}, 3.3, kBlue);
    }
    note(p, {197, 160}, "1  4  9  16", 12);
    note(p, {197, 186}, "三角形数和正方形数", 11);
}

TIP("欧几里得") {
    portrait(
        p,
        {Hair::Curly, QColor(90, 80, 70), Hat::None, Beard::Full, false, false, false, QColor(230, 230, 220)},
        "欧几里得", "约公元前300年", "古希腊");
    // The scroll is drawn first; the figures on it are a triangle with a circle, a straight line
    // and two circles.
    scroll(p, QRectF(134, 30, 128, 130));
    shape(p, QPolygonF{{150, 130}, {200, 130}, {175, 87}}, QColor(), kBrown, 2);
    circle(p, {175, 115}, 29, QColor(), kBlue, 1.5);
    line(p, {140, 56}, {250, 56}, kRed, 1.6);
    circle(p, {228, 100}, 18, QColor(), kBrown, 1.6);
    // The two circles' centres are 18 px apart, the same as their size argument, so each outline
    // passes through the other's centre.
    circle(p, {246, 100}, 18, QColor(), kBrown, 1.6);
    note(p, {197, 186}, "《几何原本》", 13);
}

TIP("阿基米德") {
    portrait(
        p,
        {Hair::Curly, QColor(90, 80, 70), Hat::None, Beard::Full, false, false, false, QColor(230, 230, 220)},
        "阿基米德", "约前287—前212", "古希腊");
    // The fulcrum triangle sits under the lever's line, from (126, 168) up to (272, 122). The
    // globe rests above the high end.
    shape(p, QPolygonF{{200, 150}, {188, 170}, {212, 170}}, kGrey, kInk, 1.5);
    line(p, {126, 168}, {272, 122}, kBrown, 5);
    QPainterPath globe;
    globe.addEllipse(QPointF(244, 92), 26, 26);
    shape(p, globe, kWater, kBlue, 1.5);
    shape(p, QPolygonF{{232, 76}, {246, 72}, {250, 86}, {238, 96}, {230, 88}}, kGrass, kGreen, 1);
    shape(p, QPolygonF{{250, 100}, {262, 96}, {258, 110}}, kGrass, kGreen, 1);
    // The red arrow pushes down on the lever's low end at x 140.
    arrow(p, {140, 130}, {140, 160}, kRed, 2.5, 8);
    note(p, {176, 50}, "给我一个支点", 12);
    note(p, {176, 68}, "我能撬动地球", 12);
}

TIP("斐波那契") {
    portrait(p,
             {Hair::Long, kBrownHair, Hat::Medieval, Beard::None, false, false, false, QColor(200, 80, 80)},
             "斐波那契", "约1170—约1250", "意大利");
    grass(p, QRectF(120, 120, 160, 90));
    animal(p, Animal::Rabbit, {150, 100}, 40);
    animal(p, Animal::Rabbit, {196, 102}, 34, true);
    animal(p, Animal::Rabbit, {240, 100}, 40, true);
    animal(p, Animal::Rabbit, {170, 140}, 28);
    animal(p, Animal::Rabbit, {226, 142}, 28, true);
    // The sequence is split over two labels 22 px apart so it fits the emblem width.
    label(p, {kE.x(), 30}, "1，1，2，3，5，", 15, kInk);
    label(p, {kE.x(), 52}, "8，13……", 15, kInk);
    note(p, {kE.x(), 188}, "兔子数列", 13);
}

TIP("笛卡尔") {
    portrait(p,
             {Hair::Long, QColor(60, 45, 40), Hat::None, Beard::Moustache, false, false, false,
              QColor(60, 60, 80)},
             "笛卡尔", "1596—1650", "法国");
    // o is the origin in pixels and u the pixels per unit, so graph point (x, y) is at o + (x·u,
    // −y·u).
    const QPointF o(140, 170);
    const qreal u = 24;
    // The grid covers 5.5u by 6u with its bottom-left corner on o.
    grid(p, QRectF(o.x(), o.y() - 6 * u, 5.5 * u, 6 * u), 5, 6, QColor(200, 220, 240), 1);
    // The axes run slightly past the grid (5.7u, 6.3u) so the arrowheads clear it.
    arrow(p, o, o + QPointF(5.7 * u, 0), kInk, 1.8, 7);
    arrow(p, o, o + QPointF(0, -6.3 * u), kInk, 1.8, 7);
    // Tick numbers 1 … 5 go 10 px below the x axis and 8 px left of the y axis.
    for (int i = 1; i <= 5; ++i)
        note(p, o + QPointF(i * u, 10), QString::number(i), 10);
    for (int i = 1; i <= 5; ++i)
        note(p, o + QPointF(-8, -i * u), QString::number(i), 10);
    label(p, o + QPointF(-9, 11), "O", 12);
    label(p, o + QPointF(5.7 * u + 2, 12), "x", 13);
    label(p, o + QPointF(10, -6.3 * u + 2), "y", 13);
    // The dashed drop lines meet at the point (3, 2), i.e. o + (72, −48) = (212, 122). The fly
    // sits there and the label names it.
    dashed(p, o + QPointF(3 * u, 0), o + QPointF(3 * u, -2 * u), kRed, 1.3);
    dashed(p, o + QPointF(0, -2 * u), o + QPointF(3 * u, -2 * u), kRed, 1.3);
    animal(p, Animal::Fly, o + QPointF(3 * u, -2 * u), 22);
    label(p, o + QPointF(3 * u + 24, -2 * u - 18), "(3，2)", 13, kRed);
}

TIP("费马") {
    portrait(p, {Hair::Wig, kBrownHair, Hat::None, Beard::Moustache, false, false, false, QColor(40, 40, 50)},
             "费马", "17世纪", "法国");
    openBook(p, QRectF(130, 36, 138, 96), QColor(140, 90, 50));
    // Text lines fill both pages (x 140 to 190 and 207 to 258), 14 px apart from y 50.
    for (int i = 0; i < 5; ++i) {
        line(p, {140.0, 50.0 + i * 14}, {190.0, 50.0 + i * 14}, kGrey, 2);
        line(p, {207.0, 50.0 + i * 14}, {258.0, 50.0 + i * 14}, kGrey, 2);
    }
    QPainterPath scribble;
    scribble.moveTo(236, 106);
    // Eight small arcs, 3.5 px apart, run from x 236 to about 264.5. Their control heights
    // alternate between 100 and 94, giving a wavy scrawl in the margin.
    for (int i = 0; i < 8; ++i)
        scribble.quadTo(238 + i * 3.5, 100 - (i % 2) * 6, 240 + i * 3.5, 106);
    shape(p, scribble, QColor(), kBrown, 1.2);
    formula(p, {kE.x(), 168}, "x^n＋y^n＝z^n", 22, kRed.darker(110));
}

TIP("帕斯卡") {
    portrait(
        p, {Hair::Long, QColor(70, 50, 40), Hat::None, Beard::None, false, false, false, QColor(50, 50, 70)},
        "帕斯卡", "1623—1662", "法国");
    box(p, QRectF(128, 60, 144, 86), QColor(214, 170, 70), QColor(140, 100, 30), 6, 2);
    box(p, QRectF(136, 68, 128, 20), QColor(255, 246, 220), QColor(140, 100, 30), 3, 1.2);
    // Six digit wheels 21 px apart. The window digits are (i·3 + 1) % 10, giving 1, 4, 7, 0, 3, 6.
    for (int i = 0; i < 6; ++i) {
        note(p, {146.0 + i * 21, 78}, QString::number((i * 3 + 1) % 10), 12);
        const QPointF c(146.0 + i * 21, 118);
        circle(p, c, 9, QColor(240, 215, 140), QColor(140, 100, 30), 1.5);
        // Ten dots at 36° steps ring each wheel, 6.5 px from its centre, as its tick marks.
        for (int k = 0; k < 10; ++k)
            dot(p, polar(c, 6.5, k * 36), 1, QColor(140, 100, 30));
        dot(p, c, 2, QColor(140, 100, 30));
    }
    note(p, {kE.x(), 170}, "加法计算器", 14);
}

TIP("牛顿") {
    portrait(
        p,
        {Hair::Wig, QColor(230, 230, 230), Hat::None, Beard::None, false, false, false, QColor(120, 40, 50)},
        "牛顿", "1643—1727", "英国");
    grass(p, QRectF(120, 168, 160, 42));
    tree(p, {200, 172}, 150, kGreen, true);
    apple(p, {240, 142}, 7);
    // The dashed arrow beside the apple shows its fall path.
    arrow(p, {254, 120}, {254, 146}, kRed, 1.5, 6, false, Qt::DashLine);
    book(p, QRectF(146, 160, 36, 14), {}, kBlue);
}

TIP("莱布尼茨") {
    portrait(p,
             {Hair::Wig, QColor(70, 50, 40), Hat::None, Beard::None, false, false, false, QColor(70, 90, 60)},
             "莱布尼茨", "1646—1716", "德国");
    const QPointF c(168, 86);
    circle(p, c, 46, QColor(255, 250, 235), kInk, 1.5);
    // Each trigram is drawn at the top of a frame rotated i·45° about c, so the eight sit evenly
    // around the disc. Bars are at y −40, −34 and −28, near the radius-46 rim.
    for (int i = 0; i < 8; ++i) { // eight trigrams, solid and broken bars
        // Saving and restoring per trigram keeps translate and rotate from piling up across the
        // loop.
        p.save();
        p.translate(c);
        p.rotate(i * 45);
        for (int k = 0; k < 3; ++k) {
            const qreal y = -40 + k * 6;
            // Bit k of i picks a solid or a broken bar, so i = 0 … 7 yields each three-bar pattern
            // once. For example, i = 5 (binary 101) gives solid, broken, solid.
            if ((i >> k) & 1)
                line(p, {-9, y}, {9, y}, kInk, 3);
            else
                line(p, {-9, y}, {-2, y}, kInk, 3), line(p, {2, y}, {9, y}, kInk, 3);
        }
        p.restore();
    }
    // A black disc with a white half-sector over it makes the two-tone centre.
    circle(p, c, 15, kInk, kInk, 1);
    sector(p, c, 15, 0, 180, Qt::white, kInk, 1);
    // These are 0 to 4 in binary, stacked 24 px apart at the right.
    const QStringList bin{"0", "1", "10", "11", "100"};
    for (int i = 0; i < bin.size(); ++i)
        label(p, {248, 40.0 + i * 24}, bin[i], 16, kBlue.darker(120));
    note(p, {197, 178}, "二进制", 14);
}
