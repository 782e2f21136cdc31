// Tip pictures: famous problems, the second half.

#include "TipScenes.h"

#include <QRandomGenerator>
#include <QtMath>

using namespace Tip;

TIP("王冠之谜") {
    box(p, QRectF(0, 0, 280, 210), QColor(230, 240, 250), QColor(230, 240, 250), 0, 0);
    QPainterPath tub;
    // The tub is a flat rim from x 40 to 200 at y 120, closed by two quadratics that meet at the
    // bottom centre (120, 180).
    tub.moveTo(40, 120);
    tub.lineTo(200, 120);
    tub.quadTo(196, 180, 120, 180);
    tub.quadTo(44, 180, 40, 120);
    shape(p, tub, Qt::white, kInk, 2);
    box(p, QRectF(44, 114, 152, 10), kWater, kBlue, 4, 1.2);
    // Four curved arrows run from the water's edge down past the tub's bottom to y 196, showing
    // the overflow.
    for (int i = 0; i < 4; ++i)
        curveArrow(p, {52.0 + i * 44, 118}, {40.0 + i * 50, 196}, 10, kWater.darker(110), 2, 6);
    person(p, {120, 124}, 100,
           {QColor(240, 240, 240), QColor(240, 240, 240), QColor(90, 80, 70), false, true}, 150, 150);
    // The bubble's tail points to (136, 46), above the bather, and its text is centred in the
    // bubble's box at (195, 29).
    speechBubble(p, QRectF(150, 14, 90, 30), {136, 46});
    label(p, {195, 29}, "找到了！", 15, kRed);
    shape(p, QPolygonF{{222, 110}, {226, 82}, {236, 96}, {246, 78}, {256, 96}, {266, 82}, {270, 110}}, kGold,
          kInk, 1.5);
    for (qreal x : {236.0, 246.0, 256.0})
        dot(p, {x, 102}, 2.5, kRed);
}

TIP("丢番图的墓碑") {
    grass(p, QRectF(0, 170, 280, 40));
    QPainterPath stone;
    // The stone is a 140-wide slab with a rounded top. Its control point at y 0 puts the curve's
    // actual peak halfway between it and the shoulders, at y 25.
    stone.moveTo(70, 178);
    stone.lineTo(70, 50);
    stone.quadTo(140, 0, 210, 50);
    stone.lineTo(210, 178);
    stone.closeSubpath();
    shape(p, stone, QColor(205, 205, 210), kInk, 2);
    // Six wavy lines stand for an inscription: the first is 60 wide, the rest 110. Each line is
    // made of 8 quadratic humps that alternate 3 above and 3 below its baseline.
    for (int i = 0; i < 6; ++i) {
        QPainterPath wave;
        const qreal y = 60 + i * 18, w = i == 0 ? 60 : 110;
        wave.moveTo(140 - w / 2, y);
        for (int k = 0; k < 8; ++k)
            wave.quadTo(140 - w / 2 + (k + 0.5) * w / 8, y + (k % 2 ? 3 : -3), 140 - w / 2 + (k + 1) * w / 8,
                        y);
        shape(p, wave, QColor(), QColor(120, 120, 130), 1.6);
    }
    for (int i = 0; i < 4; ++i)
        flower(p, {40.0 + i * 70 - (i > 1 ? 0 : 10), 170.0 + (i % 2) * 6}, 7, 5, rainbow(i * 2), true);
}

TIP("牛吃草问题") {
    box(p, QRectF(0, 0, 280, 80), kSky, kSky, 0, 0);
    sun(p, {240, 34}, 16);
    grass(p, QRectF(0, 80, 280, 130));
    animal(p, Animal::Cow, {70, 130}, 70);
    animal(p, Animal::Cow, {180, 150}, 70, true);
    animal(p, Animal::Cow, {226, 112}, 50);
    for (int i = 0; i < 12; ++i) {
        // The tufts are scattered by modular steps rather than random numbers, so every render is
        // the same. Tuft 5, for example, lands at x 20 + 265 % 250 = 35 and y 180 + 85 % 24 = 193.
        const QPointF g(20.0 + (i * 53) % 250, 180.0 + (i * 17) % 24);
        line(p, g, g + QPointF(-3, -8), kGreen, 2);
        line(p, g, g + QPointF(3, -9), kGreen, 2);
    }
}

TIP("将军饮马") {
    water(p, QRectF(0, 120, 280, 24));
    line(p, {0, 120}, {280, 120}, kBlue.darker(120), 2);
    // a2 is a reflected in the bank line y 120. Since a is 70 above that line, a2 is 70 below it,
    // at y 190.
    const QPointF a(60, 50), b(220, 80), a2(60, 190);
    // pp is where the straight line from a2 to b crosses the bank. a is 70 above the bank and b is
    // 40 above, so the crossing splits the 160 horizontal gap in the ratio 70 : 40. That gives x =
    // 60 + 160 × 70 / 110 ≈ 161.8.
    const QPointF pp(a.x() + (b.x() - a.x()) * (120 - a.y()) / ((120 - a.y()) + (120 - b.y())), 120);
    house(p, QRectF(36, 20, 40, 30), QColor(255, 235, 200), kRed.darker(110));
    house(p, QRectF(212, 44, 40, 32), QColor(255, 235, 200), kOrange.darker(110));
    point(p, a, "A", 270, 4, kInk, 15);
    point(p, b, "B", 90, 4, kInk, 15);
    point(p, a2, "A′", 270, 4, kGrey, 15);
    dashed(p, a, a2, kGrey);
    dashed(p, a2, pp, kGrey);
    // pp lies on the straight line a2–b, and a–pp mirrors a2–pp. The red route a–pp–b is therefore
    // exactly as long as the grey straight line from a2 to b.
    line(p, a, pp, kRed, 2.5);
    line(p, pp, b, kRed, 2.5);
    point(p, pp, "P", 135, 4, kRed, 15);
    animal(p, Animal::Horse, {190, 102}, 36, true);
    note(p, {150, 196}, "河岸是对称轴", 12);
}

TIP("三大作图难题") {
    // One white panel holds three problems from left to right, each with a question mark above: an
    // angle to split in three, a cube beside a larger one, and a circle beside a square.
    box(p, QRectF(6, 8, 268, 128), Qt::white, kGrey, 4, 1);
    // Trisecting an angle.
    const QPointF v(20, 110);
    line(p, v, v + QPointF(64, 0), kInk, 2);
    line(p, v, polar(v, 64, 30), kInk, 2);
    dashed(p, v, polar(v, 60, 50), kBlue);
    dashed(p, v, polar(v, 60, 70), kBlue);
    question(p, {72, 40}, 24);
    // Doubling a cube.
    cuboid(p, QRectF(110, 86, 24, 24), {8, -8}, soft(kOrange, 0.4), false);
    cuboid(p, QRectF(146, 74, 36, 36), {12, -12}, soft(kOrange, 0.2), false);
    question(p, {160, 40}, 24);
    // Squaring the circle.
    circle(p, {222, 92}, 20, soft(kTeal, 0.5), kTeal, 1.8);
    box(p, QRectF(242, 74, 30, 30), soft(kPurple, 0.5), kPurple, 0, 1.8);
    question(p, {240, 40}, 24);
    // Below the panel are compasses and a straightedge with no markings, as the note reads.
    compasses(p, {60, 188}, {110, 188}, 44);
    box(p, QRectF(140, 170, 126, 16), QColor(255, 236, 160), kInk, 2, 1.5);
    note(p, {203, 200}, "没有刻度的直尺", 11);
}

TIP("四色问题") {
    fourColourMap(p, QRectF(12, 12, 180, 186));
    // Four pencils, one for each colour in cols, stand upright 15 apart beside the map.
    const QColor cols[] = {kRed, kYellow, kBlue, kGreen};
    for (int i = 0; i < 4; ++i)
        pencil(p, {214.0 + i * 15, 190}, {214.0 + i * 15, 40}, cols[i], 11);
}

TIP("哥德巴赫猜想") {
    QPainterPath crown;
    crown.moveTo(90, 150);
    crown.lineTo(80, 80);
    crown.lineTo(110, 110);
    crown.lineTo(140, 66);
    crown.lineTo(170, 110);
    crown.lineTo(200, 80);
    crown.lineTo(190, 150);
    crown.closeSubpath();
    shape(p, crown, kGold, kGold.darker(150), 2);
    box(p, QRectF(88, 140, 104, 16), kGold.darker(110), kGold.darker(150), 3, 1.5);
    circle(p, {140, 112}, 11, Qt::white, kTeal, 2);
    circle(p, {136, 108}, 3, Qt::white, Qt::transparent, 0);
    // Six short rays every 60 degrees, between radii 14 and 20, surround the gem.
    for (qreal a = 0; a < 360; a += 60)
        line(p, polar({140, 112}, 14, a), polar({140, 112}, 20, a), kYellow, 1.5);
    // Four even numbers are each written as a sum of two primes, one in each corner.
    note(p, {46, 34}, "4＝2＋2", 14);
    note(p, {234, 34}, "6＝3＋3", 14);
    note(p, {46, 184}, "8＝3＋5", 14);
    note(p, {234, 184}, "10＝5＋5", 14);
}

TIP("费马大定理") {
    openBook(p, QRectF(20, 40, 150, 110), QColor(140, 90, 50));
    // Five pairs of grey strokes stand for text on the two pages.
    for (int i = 0; i < 5; ++i) {
        line(p, {32.0, 56.0 + i * 16}, {80.0, 56.0 + i * 16}, kGrey, 2);
        line(p, {104.0, 56.0 + i * 16}, {140.0, 56.0 + i * 16}, kGrey, 2);
    }
    QPainterPath scribble;
    scribble.moveTo(146, 74);
    // The margin scribble zigzags downward by 6 per segment, with its control points swinging
    // between x 147 and 153.
    for (int i = 0; i < 10; ++i)
        scribble.quadTo(147 + (i % 2) * 6, 76 + i * 6, 146 + ((i + 1) % 2) * 2, 80 + i * 6);
    shape(p, scribble, QColor(), kBrown, 1.2);
    const QPointF c(200, 160);
    // The legs are 60 across and 80 up. At 20 pixels per unit, that makes the triangle the
    // labelled 3, 4, 5.
    shape(p, QPolygonF{c, c + QPointF(60, 0), c + QPointF(0, -80)}, soft(kTeal, 0.6), kTeal.darker(120), 2);
    rightAngle(p, c, c + QPointF(10, 0), c + QPointF(0, -10), 9);
    label(p, c + QPointF(30, 14), "3", 15);
    label(p, c + QPointF(-12, -40), "4", 15);
    label(p, c + QPointF(38, -44), "5", 15);
    formula(p, {200, 26}, "x^n＋y^n＝z^n", 16, kRed.darker(110));
}

TIP("完全数") {
    auto hub = [&](QPointF c, const QString& n, const QStringList& parts, const QColor& col) {
        // hub places each part at radius 62, spread evenly from −60 to +60 degrees with a step of
        // 120 / (n − 1). qMax stops a single part from dividing by zero. Three parts land at −60,
        // 0 and 60; five land at −60, −30, 0, 30 and 60.
        for (int i = 0; i < parts.size(); ++i) {
            const QPointF at =
                polar(c, 62, -60 + i * (120.0 / qMax(1, int(parts.size()) - 1)) + (parts.size() > 3 ? 0 : 0));
            // Each arrow runs along its part's direction from radius 30 to 48. That is between the
            // centre disc (radius 26) and the near edge of the part circle (62 − 12 = 50).
            arrow(p, polar(c, 30, -60 + i * (120.0 / qMax(1, int(parts.size()) - 1))),
                  polar(c, 48, -60 + i * (120.0 / qMax(1, int(parts.size()) - 1))), col, 1.5, 6);
            circle(p, at, 12, Qt::white, col, 1.5);
            label(p, at, parts[i], 13, kInk, Qt::AlignCenter, false);
        }
        circle(p, c, 26, soft(col, 0.6), col, 2.5);
        label(p, c, n, 24, kInk, Qt::AlignCenter, false);
    };
    hub({70, 110}, "6", {"1", "2", "3"}, kOrange);
    hub({206, 110}, "28", {"1", "2", "4", "7", "14"}, kTeal);
    label(p, {70, 188}, "1＋2＋3＝6", 16, kRed.darker(110));
}

TIP("亲和数") {
    person(p, {90, 196}, 150, {kBlue, QColor(70, 90, 140)}, 20, 60);
    person(p, {190, 196}, 150, {kPink, QColor(200, 80, 120), QColor(60, 45, 40), true}, 60, 20);
    label(p, {90, 112}, "220", 16, Qt::white, Qt::AlignCenter, false);
    label(p, {190, 112}, "284", 16, Qt::white, Qt::AlignCenter, false);
    QPainterPath heart;
    // The heart is two cubic curves, one per side, each running from the notch at (140, 42) out
    // and down to the point at (140, 66).
    heart.moveTo(140, 42);
    heart.cubicTo(120, 22, 104, 44, 140, 66);
    heart.cubicTo(176, 44, 160, 22, 140, 42);
    shape(p, heart, kRed, kRed.darker(130), 1.5);
}

TIP("角谷猜想") {
    // The sequence follows the rules on the board: 6 is even and gives 3, 3 is odd and gives 10,
    // and so on down to 1.
    const QList<int> seq{6, 3, 10, 5, 16, 8, 4, 2, 1};
    QPolygonF path;
    for (int i = 0; i < seq.size(); ++i)
        path << QPointF(24 + i * 29, 40 + i * 14 + (i % 2 ? -10 : 10));
    // The broad pale band is drawn directly with the painter inside save and restore. This keeps
    // its round-capped 16-wide pen out of the helper calls that follow.
    p.save();
    p.setPen(QPen(soft(kOrange, 0.3), 16, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(path);
    p.restore();
    for (int i = 0; i < seq.size(); ++i) {
        circle(p, path[i], 13, Qt::white, kOrange.darker(110), 1.5);
        label(p, path[i], QString::number(seq[i]), 13, kInk, Qt::AlignCenter, false);
    }
    QPainterPath puddle;
    puddle.addEllipse(path.last() + QPointF(0, 20), 22, 7);
    shape(p, puddle, kWater, kBlue, 1.2);
    board(p, QRectF(14, 150, 180, 44), {"单数×3＋1", "双数÷2"}, 14, QColor(255, 246, 220), false);
}

TIP("数字黑洞6174") {
    QPainterPath spiral;
    // There are 201 points. The radius shrinks from 100 to 100 × 20 / 220 ≈ 9, and the angle
    // reaches 200 × 5.4 = 1080, three full turns.
    for (int i = 0; i <= 200; ++i) {
        const QPointF pt = polar({140, 105}, 100 * (1 - i / 220.0), i * 5.4);
        i == 0 ? spiral.moveTo(pt) : spiral.lineTo(pt);
    }
    // The dark disc goes down before the spiral so the spiral shows on top of it. The centre disc
    // of radius 34 then covers every turn inside it, from about i = 146 onward.
    circle(p, {140, 105}, 96, QColor(50, 40, 90), Qt::transparent, 0);
    shape(p, spiral, QColor(), QColor(140, 120, 220), 3);
    circle(p, {140, 105}, 34, QColor(20, 15, 40), kPurple, 2);
    label(p, {140, 105}, "6174", 22, kYellow, Qt::AlignCenter, false);
    const QStringList nums{"3524", "2024", "8352"};
    const QList<QPointF> at{{36, 22}, {246, 40}, {36, 190}};
    for (int i = 0; i < 3; ++i)
        label(p, at[i], nums[i], 16, kPurple);
}

TIP("猴子选大王") {
    grass(p, QRectF(0, 0, 280, 210));
    for (int i = 0; i < 10; ++i) {
        const QPointF c = polar({140, 110}, 80, i * 36);
        const QPointF scale(1, 0.85);
        // The ring of ten monkeys, 36 degrees apart at radius 80, is stretched into an ellipse.
        // Horizontal offsets are scaled by 1.25 (radius 100) and vertical offsets by scale.y() =
        // 0.85 (radius 68).
        const QPointF at(140 + (c.x() - 140) * 1.25, 110 + (c.y() - 110) * scale.y());
        animal(p, Animal::Monkey, at, 40);
        // Each monkey wears a white badge 9 below its centre, carrying its number from 1 to 10.
        circle(p, at + QPointF(0, 9), 7, Qt::white, kInk, 1);
        note(p, at + QPointF(0, 9), QString::number(i + 1), 9, kInk, Qt::AlignCenter, false);
    }
    shape(p, QPolygonF{{122, 118}, {126, 96}, {134, 108}, {140, 92}, {146, 108}, {154, 96}, {158, 118}},
          kGold, kInk, 1.5);
}

TIP("抽屉原理") {
    box(p, QRectF(30, 40, 130, 160), kWood, kBrown, 4, 2);
    // Three drawers stand 50 apart inside the cabinet, each with a 24 by 6 handle centred on it.
    for (int i = 0; i < 3; ++i) {
        const QRectF d(40, 50.0 + i * 50, 110, 42);
        box(p, d, soft(kWood, 0.3), kBrown, 3, 1.5);
        box(p, QRectF(d.center().x() - 12, d.center().y() - 3, 24, 6), kBrown, kBrown, 3, 0);
    }
    apple(p, {70, 42}, 12);
    apple(p, {100, 40}, 12);
    label(p, {178, 34}, "!", 28, kRed);
    apple(p, {214, 110}, 14);
    apple(p, {246, 130}, 14);
    note(p, {226, 168}, "4个苹果", 13);
    note(p, {226, 188}, "3个抽屉", 13);
}

// Also the picture of the shapes article of the same title: the strip, the ant's
// route along its middle, an ordinary ring to compare, scissors and glue.
TIP("莫比乌斯带") {
    mobius(p, {118, 92}, 180, 100, true);
    QPainterPath ring;
    // Two ellipses 12 apart share one path. The default odd-even fill leaves their overlap empty,
    // so they read as the two edges of a band.
    ring.addEllipse(QPointF(236, 160), 28, 12);
    ring.addEllipse(QPointF(236, 172), 28, 12);
    shape(p, ring, soft(kBlue, 0.6), kInk, 1.5);
    note(p, {236, 196}, "普通纸环", 11);
    p.save();
    // The scissors are drawn in a local frame moved to (130, 182) and turned −20 degrees: two
    // crossing blades plus two handle rings at the left end. restore returns to the scene frame
    // for the glue bottle.
    p.translate(130, 182);
    p.rotate(-20);
    line(p, {-16, -6}, {16, 6}, kGrey, 3);
    line(p, {-16, 6}, {16, -6}, kGrey, 3);
    circle(p, {-19, -7}, 5, QColor(), kRed, 2.5);
    circle(p, {-19, 7}, 5, QColor(), kRed, 2.5);
    p.restore();
    bottle(p, QRectF(20, 152, 22, 44), Qt::white, 0.9);
    note(p, {31, 180}, "胶", 11);
}

TIP("蒲丰投针") {
    box(p, QRectF(10, 10, 260, 170), Qt::white, kGrey, 2, 1);
    for (int i = 0; i < 5; ++i)
        line(p, {14, 30.0 + i * 36}, {266, 30.0 + i * 36}, kBlue, 1.5);
    // The fixed seed makes the same needles fall on every render.
    QRandomGenerator rng(1777);
    for (int i = 0; i < 14; ++i) {
        // Centres fall in x 30 to 249 and y 30 to 169, and angles fall in 0 to 179. A needle looks
        // the same turned by 180, so half a turn covers every direction. Each needle is 18 long,
        // half the 36 gap between lines, and its red dot marks one end.
        const QPointF c(30 + rng.bounded(220), 30 + rng.bounded(140));
        const qreal a = rng.bounded(180);
        line(p, polar(c, 9, a), polar(c, 9, a + 180), kInk, 1.6);
        dot(p, polar(c, 9, a), 1.5, kRed);
    }
    label(p, {140, 196}, "π≈？", 16, kRed);
}

TIP("海岛算经") {
    box(p, QRectF(0, 0, 280, 130), kSky, kSky, 0, 0);
    water(p, QRectF(0, 130, 150, 80));
    box(p, QRectF(150, 130, 130, 80), QColor(230, 205, 150), QColor(230, 205, 150), 0, 0);
    shape(p, QPolygonF{{10, 132}, {50, 50}, {100, 132}}, QColor(120, 170, 100), kInk, 1.5);
    const QPointF peak(50, 50);
    // The two equal poles stand at x 176 and 226. Each dashed sight line starts behind its pole,
    // 20 past the first and 30 past the second (x 196 and 256), and runs to the island's peak at
    // (50, 50).
    for (qreal x : {176.0, 226.0}) {
        line(p, {x, 130}, {x, 96}, kBrown, 3);
        dashed(p, {x + 20 + (x > 200 ? 10 : 0), 130}, peak, kRed, 1.3);
    }
    person(p, {258, 134}, 26, {kBlue}, 90, 90);
    note(p, {200, 170}, "两根同样高的竹竿", 12);
}

TIP("盈亏问题") {
    QPainterPath vase;
    vase.moveTo(128, 60);
    vase.lineTo(152, 60);
    vase.quadTo(150, 80, 170, 100);
    vase.quadTo(180, 140, 160, 160);
    vase.lineTo(120, 160);
    vase.quadTo(100, 140, 110, 100);
    vase.quadTo(130, 80, 128, 60);
    shape(p, vase, QColor(100, 160, 220), kInk, 2);
    for (int i = 0; i < 4; ++i) {
        // Four buyers stand at x 30 and 70, left of the vase, and at 210 and 250, right of it.
        // Each has a coin beside it, and i % 2 alternates one figure option.
        const qreal x = i < 2 ? 30.0 + i * 40 : 210.0 + (i - 2) * 40;
        person(p, {x, 196}, 90,
               {rainbow(i * 2 + 1), QColor(90, 70, 60), QColor(40, 30, 30), i % 2 == 1, true}, 20, 80);
        oldCoin(p, {x + 16, 140}, 5);
    }
    // The board gives both trials: paying 8 each leaves 3 over, and paying 7 each falls 4 short.
    board(p, QRectF(30, 8, 220, 40), {"每人出8，多3；每人出7，少4"}, 14, QColor(255, 246, 220), false);
}
