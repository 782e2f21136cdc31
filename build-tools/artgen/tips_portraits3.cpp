// Tip pictures: the famous mathematicians of the eighteenth century and after.

#include "TipScenes.h"

#include <QtMath>

using namespace Tip;

namespace {
// These are internal-linkage copies, local to this file. kE matches the emblem centre used in the
// other tip files.
const QColor kWhiteHair(245, 245, 245);
const QColor kBrownHair(120, 80, 50);
const QPointF kE(197, 105);
} // namespace

TIP("欧拉") {
    portrait(
        p,
        {Hair::Short, QColor(90, 70, 60), Hat::Turban, Beard::None, false, false, true, QColor(120, 70, 60)},
        "欧拉", "1707—1783", "瑞士");
    // sevenBridges draws the whole scene inside the given rect. Only the note is added here.
    sevenBridges(p, QRectF(126, 34, 146, 120));
    note(p, {kE.x(), 176}, "七座桥", 14);
}

TIP("高斯") {
    portrait(p,
             {Hair::Short, kWhiteHair, Hat::RoundCap, Beard::None, false, false, false, QColor(50, 60, 90)},
             "高斯", "1777—1855", "德国");
    // The blackboard has a wooden border. The long sum uses size 12.5 to fit the 146 px width, and
    // the result is in yellow below it.
    box(p, QRectF(126, 20, 146, 76), QColor(60, 70, 70), QColor(120, 80, 40), 4, 4);
    label(p, {199, 44}, "1＋2＋3＋……＋100", 12.5, Qt::white, Qt::AlignCenter, false);
    label(p, {199, 72}, "＝5050", 20, kYellow, Qt::AlignCenter, false);
    // The 17-gon is centred at (199, 148), with its note placed at the same point inside it.
    shape(p, regular({199, 148}, 44, 17), soft(kTeal, 0.6), kTeal.darker(120), 2);
    note(p, {199, 148}, "正十七边形", 11);
}

TIP("热尔曼") {
    portrait(p, {Hair::Bun, kBrownHair, Hat::None, Beard::None, false, true, false, QColor(200, 110, 150)},
             "热尔曼", "1776—1831", "法国");
    // A night backdrop fills the whole emblem area. The window pane's mullion at x 231 is its
    // centre (196 + 70/2).
    box(p, QRectF(120, 6, 160, 204), QColor(45, 55, 100), QColor(45, 55, 100), 0, 0);
    box(p, QRectF(196, 20, 70, 62), QColor(25, 30, 70), kWood, 2, 4);
    line(p, {231, 20}, {231, 82}, kWood, 3);
    for (const QPointF& s : {QPointF(210, 36), QPointF(250, 44), QPointF(218, 66), QPointF(256, 70)})
        star(p, s, 5);
    box(p, QRectF(124, 150, 150, 12), kWood, kBrown, 2, 1.5);
    openBook(p, QRectF(180, 126, 80, 24), kRed.darker(120));
    box(p, QRectF(142, 112, 12, 38), QColor(255, 250, 235), kInk, 2, 1.2);
    // The flame path is built here but painted after the glow circle, so the flame shows over the
    // glow.
    QPainterPath flame;
    flame.addEllipse(QPointF(148, 102), 5, 9);
    circle(p, {148, 104}, 22, alpha(kYellow, 60), Qt::transparent, 0);
    shape(p, flame, kYellow, kOrange, 1.2);
}

TIP("阿贝尔") {
    portrait(p, {Hair::Side, kBrownHair, Hat::None, Beard::None, false, false, false, QColor(60, 80, 120)},
             "阿贝尔", "1802—1829", "挪威");
    box(p, QRectF(120, 6, 160, 204), kSky, kSky, 0, 0);
    // Each mountain has a white cap polygon whose apex equals the mountain's apex, (160, 50) and
    // (235, 36).
    shape(p, QPolygonF{{120, 130}, {160, 50}, {200, 130}}, QColor(150, 160, 180), kInk, 1.5);
    shape(p, QPolygonF{{148, 74}, {160, 50}, {172, 74}, {164, 70}, {156, 76}}, Qt::white, kInk, 1);
    shape(p, QPolygonF{{180, 130}, {235, 36}, {280, 130}}, QColor(130, 140, 165), kInk, 1.5);
    shape(p, QPolygonF{{220, 62}, {235, 36}, {250, 62}, {240, 57}, {230, 64}}, Qt::white, kInk, 1);
    // Water fills below y 130. The paper with its note floats on it.
    water(p, QRectF(120, 130, 160, 80));
    box(p, QRectF(156, 150, 58, 40), QColor(250, 245, 230), kInk, 2, 1.5);
    note(p, {185, 162}, "论文", 11);
    line(p, {166, 176}, {204, 176}, kGrey, 1.5);
}

TIP("伽罗瓦") {
    portrait(
        p,
        {Hair::Curly, QColor(60, 45, 40), Hat::None, Beard::None, false, false, false, QColor(50, 70, 130)},
        "伽罗瓦", "1811—1832", "法国");
    // The page is drawn in a local frame centred at (190, 100) and tilted 6°. restore() ends the
    // tilt before the quill, which is in plain coordinates.
    p.save();
    p.translate(190, 100);
    p.rotate(-6);
    box(p, QRectF(-60, -78, 116, 150), QColor(255, 250, 235), kInk, 2, 1.5);
    // Line ends step back by 10 px with i % 3 so the text looks handwritten.
    for (int i = 0; i < 9; ++i)
        line(p, {-50, -62.0 + i * 13}, {46.0 - (i % 3) * 10, -62.0 + i * 13}, kGrey, 1.6);
    label(p, {-10, 58}, "(1 2 3)→(2 3 1)", 11, kBlue.darker(120), Qt::AlignCenter, false);
    p.restore();
    QPainterPath quill;
    // Two quadratic curves out to (272, 96) and back form the closed quill outline.
    quill.moveTo(236, 176);
    quill.quadTo(250, 120, 272, 96);
    quill.quadTo(262, 140, 236, 176);
    shape(p, quill, Qt::white, kInk, 1.3);
}

TIP("黎曼") {
    portrait(
        p, {Hair::Short, QColor(60, 45, 40), Hat::None, Beard::Full, false, false, false, QColor(60, 60, 80)},
        "黎曼", "1826—1866", "德国");
    const QPointF c(197, 98);
    circle(p, c, 66, soft(kWater, 0.3), kBlue, 2);
    // The latitude ellipses sit at k·66 from the centre. Their half-widths are 66·√(1 − k²), so
    // they meet the sphere's outline. For example, k = 0.6 gives a half-width of 52.8 and a
    // half-height of 6.4.
    for (qreal k : {-0.6, -0.3, 0.0, 0.3, 0.6}) {
        QPainterPath lat;
        lat.addEllipse(QPointF(c.x(), c.y() + k * 66), 66 * qSqrt(1 - k * k), 8 * qSqrt(1 - k * k));
        shape(p, lat, QColor(), alpha(kBlue, 90), 1);
    }
    // Each side bends through a control point that pulls it out from the straight chord, so the
    // curved triangle's corner arcs open wider than a flat triangle's.
    const QPointF a(c.x(), c.y() - 48), b(c.x() - 38, c.y() + 30), d(c.x() + 40, c.y() + 26);
    QPainterPath tri(a);
    tri.quadTo(c + QPointF(-34, -16), b);
    tri.quadTo(c + QPointF(2, 42), d);
    tri.quadTo(c + QPointF(34, -16), a);
    shape(p, tri, alpha(kOrange, 110), kRed, 2.2);
    // The first point is the vertex; the arc spans the angle between its two neighbours.
    angleArc(p, a, b, d, 14, kRed);
    angleArc(p, b, a, d, 14, kRed);
    angleArc(p, d, a, b, 14, kRed);
    note(p, {c.x(), 184}, "三角之和大于180°", 12);
}

TIP("康托尔") {
    portrait(
        p, {Hair::Short, QColor(60, 45, 40), Hat::None, Beard::Full, false, false, false, QColor(60, 60, 80)},
        "康托尔", "1845—1918", "德国");
    // Columns 26 px apart pair n above with 2n below, joined by a line, showing a one-to-one
    // matching.
    for (int i = 0; i < 5; ++i) {
        const qreal x = 136 + i * 26;
        label(p, {x, 46}, QString::number(i + 1), 18, kBlue.darker(110));
        label(p, {x, 116}, QString::number((i + 1) * 2), 18, kRed.darker(110));
        line(p, {x, 58}, {x, 102}, kGrey, 1.6);
    }
    note(p, {266, 46}, "……", 12);
    note(p, {266, 116}, "……", 12);
    label(p, {kE.x(), 164}, "∞", 44, kPurple);
}

TIP("希尔伯特") {
    portrait(
        p,
        {Hair::Short, QColor(90, 80, 70), Hat::TopHat, Beard::Short, true, false, false, QColor(60, 60, 80)},
        "希尔伯特", "1862—1943", "德国");
    shape(p, QPolygonF{{124, 40}, {272, 80}, {272, 150}, {124, 186}}, QColor(255, 230, 200), kInk, 1.5);
    shape(p, QPolygonF{{118, 40}, {200, 22}, {278, 80}}, kRed, kInk, 1.5);
    label(p, {186, 46}, "旅馆", 14, kInk);
    qreal x = 130;
    for (int i = 1; i <= 8; ++i) {
        // The door scale falls linearly from 1 at x 124 to 0.35 at x 272, e.g. x = 130 gives s ≈
        // 0.974.
        const qreal s = 1 - (x - 124) / 148 * 0.65;
        // top and bottom follow the wall polygon's edges: the top rises from 40 to 80 and the
        // bottom from 186 to 150 over the 148 px width.
        const qreal top = 40 + (x - 124) * 40 / 148, bottom = 186 - (x - 124) * 36 / 148;
        // Each door spans from 35 % to 90 % of the wall height at its x.
        const QRectF door(x, top + (bottom - top) * 0.35, 22 * s, (bottom - top) * 0.55);
        box(p, door, kWood, kBrown, 2, 1.2);
        // Only the first five doors get numbers. Their font shrinks with s but never below 7.
        if (i <= 5)
            note(p, {door.center().x(), door.top() - 7 * s}, QString::number(i), qMax(7.0, 12 * s));
        // The step advances by the scaled spacing, so doors crowd together toward the far end.
        x += 28 * s;
    }
    note(p, {258, 168}, "……", 12);
}

TIP("诺特") {
    portrait(
        p, {Hair::Short, QColor(70, 55, 45), Hat::None, Beard::None, true, true, false, QColor(110, 80, 130)},
        "诺特", "1882—1935", "德国");
    // The green board fills most of the emblem. All text on it is white.
    box(p, QRectF(126, 22, 146, 150), QColor(40, 80, 60), kBrown, 4, 5);
    snowflake(p, {168, 80}, 30, Qt::white, 1);
    note(p, {236, 60}, "a＋b", 13, Qt::white, Qt::AlignCenter, false);
    note(p, {236, 86}, "＝b＋a", 13, Qt::white, Qt::AlignCenter, false);
    note(p, {200, 138}, "x·y＝y·x", 13, Qt::white, Qt::AlignCenter, false);
    note(p, {199, 190}, "对称与代数", 12);
}

TIP("拉马努金") {
    // This portrait passes one extra colour after the clothes colour.
    portrait(p,
             {Hair::Short, QColor(30, 25, 25), Hat::None, Beard::None, false, false, false,
              QColor(230, 230, 230), QColor(205, 160, 120)},
             "拉马努金", "1887—1920", "印度");
    car(p, {197, 92}, 128, kYellow.darker(105));
    // The number plate, 42 px wide from x 176, centres on the car's x 197, and its number is drawn
    // at the same centre.
    box(p, QRectF(176, 76, 42, 14), Qt::white, kInk, 2, 1.2);
    note(p, {197, 83}, "1729", 11, kInk, Qt::AlignCenter, false);
    formula(p, {kE.x(), 132}, "1729＝1^3＋12^3", 17, kRed.darker(110));
    formula(p, {kE.x(), 164}, "＝9^3＋10^3", 17, kRed.darker(110));
}

TIP("图灵") {
    portrait(
        p, {Hair::Side, QColor(60, 45, 40), Hat::None, Beard::None, false, false, false, QColor(220, 90, 70)},
        "图灵", "1912—1954", "英国");
    const QString bits = "0110100";
    for (int i = 0; i < bits.size(); ++i) {
        // Tape cells are 21 px wide from x 124. Cell 3 (x 187 to 208) is tinted, and the head's
        // pointer tip at x 205 falls inside it.
        const QRectF cell(124 + i * 21, 112, 21, 30);
        box(p, cell, i == 3 ? QColor(255, 240, 180) : Qt::white, kInk, 0, 1.5);
        // mid(i, 1) takes one character per cell.
        label(p, cell.center(), bits.mid(i, 1), 17, kInk, Qt::AlignCenter, false);
    }
    box(p, QRectF(182, 52, 46, 36), kGrey, kInk, 5, 1.5);
    shape(p, QPolygonF{{196, 88}, {214, 88}, {205, 106}}, kRed, kInk, 1.5);
    note(p, {205, 70}, "读写头", 11, Qt::white, Qt::AlignCenter, false);
    note(p, {197, 170}, "纸带 ……", 12);
}
