// Fruit, plants and sky things.

#include "ObjectKit.h"

#include <QPainter>
#include <QtMath>

using namespace ObjectKit;

namespace {

// Draws a leaf from base to tip that bulges by width on each side, with a midrib. base and tip
// must differ, because the normal is divided by their distance.
void leafShape(QPainter& p, QPointF base, QPointF tip, double width, const QColor& c) {
    const QPointF d = tip - base;
    // d turned by 90 degrees gives the direction the leaf bulges out to either side.
    const QPointF n(-d.y(), d.x());
    const double len = std::hypot(d.x(), d.y());
    // For base (16, 86) and tip (86, 12), d = (70, −74), len ≈ 101.9, and width 26 gives side ≈
    // (18.9, 17.9).
    const QPointF side = n / len * width;
    QPainterPath path(base);
    // One curve goes out along +side to the tip, and the return curve comes back along −side,
    // which closes the outline at base.
    path.cubicTo(base + d * 0.3 + side, base + d * 0.75 + side * 0.8, tip);
    path.cubicTo(base + d * 0.75 - side * 0.8, base + d * 0.3 - side, base);
    fill(p, c);
    p.drawPath(path);
    p.setPen(outline(1.2));
    // The midrib stops at 85 % of the length, short of the tip.
    p.drawLine(base, base + d * 0.85);
}

void apple(QPainter& p) {
    QPainterPath body;
    // The path starts and ends at the dip by the stem at (50, 28). Four curves go round the fruit.
    body.moveTo(50, 28);
    body.cubicTo(70, 14, 96, 26, 92, 56);
    body.cubicTo(89, 82, 70, 96, 50, 88);
    body.cubicTo(30, 96, 11, 82, 8, 56);
    body.cubicTo(4, 26, 30, 14, 50, 28);
    fill(p, QColor(230, 50, 45));
    p.drawPath(body);
    shine(p, QRectF(20, 36, 14, 22));
    p.setPen(outline(3));
    // The stem is drawn after the body, so it sits on top of it.
    p.drawLine(QPointF(50, 30), QPointF(54, 10));
    leafShape(p, {55, 16}, {76, 8}, 7, QColor(90, 180, 70));
}

void pear(QPainter& p) {
    QPainterPath body;
    body.moveTo(50, 14);
    // The outline narrows at the top and swells out from about (72, 46) and (28, 46).
    body.cubicTo(64, 14, 66, 34, 72, 46);
    body.cubicTo(88, 62, 84, 94, 50, 94);
    body.cubicTo(16, 94, 12, 62, 28, 46);
    body.cubicTo(34, 34, 36, 14, 50, 14);
    fill(p, QColor(214, 206, 70));
    p.drawPath(body);
    shine(p, QRectF(30, 52, 10, 20));
    p.setPen(outline(3));
    p.drawLine(QPointF(50, 15), QPointF(47, 4));
    leafShape(p, {49, 8}, {66, 2}, 5, QColor(90, 170, 70));
}

void strawberry(QPainter& p) {
    QPainterPath body;
    body.moveTo(50, 94);
    body.cubicTo(22, 80, 8, 48, 18, 32);
    body.cubicTo(30, 20, 70, 20, 82, 32);
    body.cubicTo(92, 48, 78, 80, 50, 94);
    fill(p, QColor(232, 45, 70));
    p.drawPath(body);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 230, 120));
    for (int i = 0; i < 14; ++i) {
        // The modulo steps scatter 14 candidate seeds over x 26–75 and y 38–81. For i = 1 the seed
        // is at (63, 61), and since |13| < 34 − 23 × 0.45 ≈ 23.7 it is drawn.
        const double x = 26 + (i * 37 % 50), y = 38 + (i * 23 % 44);
        // Seeds are kept only inside a wedge that narrows downwards with the fruit.
        if (std::abs(x - 50) < 34 - (y - 38) * 0.45)
            p.drawEllipse(QPointF(x, y), 1.8, 2.6);
    }
    fill(p, QColor(70, 160, 60));
    QPainterPath crown;
    crown.moveTo(30, 28);
    // Seven zig-zag points run from x = 30 to about 70: odd points at y = 16 and even points at y
    // = 30. The path then dips to (50, 36) and closes, forming the leafy crown.
    for (int i = 0; i <= 6; ++i)
        crown.lineTo(30 + i * 6.7, i % 2 ? 16 : 30);
    crown.lineTo(50, 36);
    crown.closeSubpath();
    p.drawPath(crown);
    p.drawLine(QPointF(50, 20), QPointF(52, 8));
}

void banana(QPainter& p) {
    QPainterPath b;
    b.moveTo(12, 40);
    // The outer curve goes out to the tip at (92, 58), and the inner curve comes back, so the
    // closed shape is a crescent.
    b.cubicTo(20, 84, 72, 92, 92, 58);
    b.cubicTo(70, 76, 34, 70, 24, 34);
    b.closeSubpath();
    fill(p, QColor(255, 214, 60));
    p.drawPath(b);
    p.setBrush(QColor(110, 80, 40));
    p.drawRect(QRectF(15, 30, 9, 9));
    p.setPen(outline(1.2));
    p.setBrush(Qt::NoBrush);
    // The arc is a ridge line along the banana's body.
    p.drawArc(QRectF(22, 20, 64, 60), 200 * 16, 110 * 16);
}

void watermelon(QPainter& p) {
    QPainterPath rind;
    rind.moveTo(6, 36);
    // The rect is centred at (50, 36) with radius 44, so 180° starts at (6, 36) where the path
    // begins. Sweeping 180° runs under the centre to the right side, and closeSubpath adds the
    // flat top.
    rind.arcTo(QRectF(6, -8, 88, 88), 180, 180);
    rind.closeSubpath();
    fill(p, QColor(60, 160, 70));
    p.drawPath(rind);
    QPainterPath flesh;
    flesh.moveTo(13, 36);
    // The flesh uses the same centre with radius 37, so it sits 7 units inside the rind.
    flesh.arcTo(QRectF(13, -1, 74, 74), 180, 180);
    flesh.closeSubpath();
    fill(p, QColor(240, 70, 80));
    p.drawPath(flesh);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 30, 30));
    for (QPointF s : {QPointF(32, 46), QPointF(50, 54), QPointF(68, 46), QPointF(42, 62), QPointF(58, 62)})
        p.drawEllipse(s, 2.2, 3.4);
}

void cake(QPainter& p) {
    fill(p, QColor(250, 220, 170));
    p.drawPath(roundedRect(QRectF(14, 46, 72, 44), 6));
    fill(p, QColor(255, 150, 190));
    QPainterPath icing;
    icing.moveTo(12, 48);
    icing.lineTo(88, 48);
    icing.lineTo(88, 58);
    // Six scallops run back leftwards, each dipping to y = 70 and rising to 12.7 units further
    // left. The last one ends at 12.5, and closeSubpath joins it to (12, 48).
    for (int i = 0; i < 6; ++i)
        icing.quadTo(82 - i * 12.7, 70, 76 - i * 12.7, 58);
    icing.closeSubpath();
    p.drawPath(icing);
    for (int i = 0; i < 3; ++i) {
        // The brush is set each time round, because the flame changes it.
        fill(p, QColor(120, 190, 255));
        p.drawRect(QRectF(30 + i * 18, 26, 6, 22));
        fill(p, QColor(255, 200, 40));
        p.drawEllipse(QPointF(33 + i * 18, 20), 3.5, 5.5);
    }
}

void bread(QPainter& p) {
    QPainterPath loaf;
    loaf.moveTo(4, 62);
    loaf.cubicTo(4, 36, 96, 36, 96, 62);
    loaf.cubicTo(96, 72, 4, 72, 4, 62);
    fill(p, QColor(226, 164, 80));
    p.drawPath(loaf);
    p.setPen(outline(1.6));
    // Five slanted score marks across the top of the loaf.
    for (int i = 0; i < 5; ++i)
        p.drawLine(QPointF(20 + i * 15, 56), QPointF(28 + i * 15, 46));
}

void leaf(QPainter& p) {
    leafShape(p, {16, 86}, {86, 12}, 26, QColor(100, 190, 70));
    p.setPen(outline(1.2));
    for (int i = 1; i <= 4; ++i) {
        // Vein roots sit at fifths along the line from base to tip; i = 1 gives (30, 71.2). Each
        // root gets one vein on either side.
        const QPointF m(16 + 70 * i / 5.0, 86 - 74 * i / 5.0);
        p.drawLine(m, m + QPointF(-12, -4));
        p.drawLine(m, m + QPointF(4, 12));
    }
}

void flower(QPainter& p) {
    p.setPen(outline(3));
    // The stem is drawn first, so the petals and centre cover its top.
    p.drawLine(QPointF(50, 50), QPointF(50, 96));
    leafShape(p, {50, 78}, {72, 66}, 6, QColor(90, 180, 70));
    for (int i = 0; i < 6; ++i) {
        const double a = qDegreesToRadians(60.0 * i);
        fill(p, QColor(255, 120, 170));
        // Six petals 60° apart on a radius of 18 around (50, 36). The centre disc is drawn last
        // over their inner edges.
        p.drawEllipse(QPointF(50 + 18 * std::cos(a), 36 + 18 * std::sin(a)), 12, 12);
    }
    fill(p, QColor(255, 210, 60));
    p.drawEllipse(QPointF(50, 36), 12, 12);
}

void sunflower(QPainter& p) {
    p.setPen(outline(4));
    p.drawLine(QPointF(50, 40), QPointF(50, 98));
    leafShape(p, {50, 74}, {76, 60}, 8, QColor(90, 170, 60));
    leafShape(p, {50, 84}, {24, 70}, 8, QColor(90, 170, 60));
    for (int i = 0; i < 12; ++i) {
        p.save();
        // Each petal is drawn in a frame turned 30° × i about the flower centre, so the ellipse
        // from −28 to −10 points outward. save and restore keep the turns from adding up, and 12
        // petals cover 360°.
        p.translate(50, 30);
        p.rotate(30 * i);
        fill(p, QColor(255, 200, 30));
        p.drawEllipse(QRectF(-5, -28, 10, 18));
        p.restore();
    }
    // The seed disc is drawn last, over the petal roots.
    fill(p, QColor(130, 80, 40));
    p.drawEllipse(QPointF(50, 30), 13, 13);
}

void tree(QPainter& p) {
    fill(p, QColor(150, 100, 60));
    p.drawRect(QRectF(43, 60, 14, 38));
    fill(p, QColor(80, 175, 75));
    // Three outlined circles form the canopy.
    p.drawEllipse(QRectF(18, 22, 40, 40));
    p.drawEllipse(QRectF(42, 22, 40, 40));
    p.drawEllipse(QRectF(28, 2, 44, 44));
    p.setPen(Qt::NoPen);
    // A penless ellipse in the same green covers the inner outlines where the circles overlap, so
    // only the outer edge stays outlined.
    p.drawEllipse(QRectF(24, 24, 52, 30));
    shine(p, QRectF(36, 10, 14, 10), 90);
}

void cactus(QPainter& p) {
    fill(p, QColor(90, 170, 90));
    p.drawPath(roundedRect(QRectF(38, 6, 24, 84), 12));
    // Two arms and two elbows join them to the trunk.
    p.drawPath(roundedRect(QRectF(16, 30, 12, 30), 6));
    p.drawPath(roundedRect(QRectF(72, 22, 12, 30), 6));
    p.drawPath(roundedRect(QRectF(20, 54, 22, 10), 5));
    p.drawPath(roundedRect(QRectF(58, 46, 22, 10), 5));
    fill(p, QColor(210, 120, 70));
    // The pot is drawn last, so it covers the trunk's base.
    p.drawPath(roundedRect(QRectF(30, 84, 40, 14), 3));
}

void sun(QPainter& p) {
    p.setPen(outline(3));
    for (int i = 0; i < 12; ++i) {
        const double a = qDegreesToRadians(30.0 * i);
        // Rays run from radius 34 to 46 every 30°. They start beyond the face's radius of 28, so
        // they stand clear of it.
        p.drawLine(QPointF(50 + 34 * std::cos(a), 50 + 34 * std::sin(a)),
                   QPointF(50 + 46 * std::cos(a), 50 + 46 * std::sin(a)));
    }
    fill(p, QColor(255, 200, 40));
    p.drawEllipse(QPointF(50, 50), 28, 28);
    eye(p, {41, 46}, 3.2);
    eye(p, {59, 46}, 3.2);
    smile(p, {50, 52}, 18);
}

void star(QPainter& p) {
    QPainterPath s;
    for (int i = 0; i < 10; ++i) {
        // Ten vertices, 36° apart, starting straight up. Even steps lie on radius 46 and odd steps
        // on radius 20, so i = 0 is the top point (50, 8).
        const double a = qDegreesToRadians(-90.0 + 36 * i);
        const double r = i % 2 ? 20 : 46;
        const QPointF pt(50 + r * std::cos(a), 54 + r * std::sin(a));
        // Only the first vertex starts the path; the others extend it.
        i ? s.lineTo(pt) : s.moveTo(pt);
    }
    s.closeSubpath();
    fill(p, QColor(255, 205, 50));
    p.drawPath(s);
    shine(p, QRectF(40, 30, 8, 12));
}

void heart(QPainter& p) {
    QPainterPath h;
    h.moveTo(50, 90);
    // Two lobes meet at the dip (50, 28), and both sides close at the point (50, 90).
    h.cubicTo(10, 62, 2, 36, 18, 20);
    h.cubicTo(32, 8, 46, 16, 50, 28);
    h.cubicTo(54, 16, 68, 8, 82, 20);
    h.cubicTo(98, 36, 90, 62, 50, 90);
    fill(p, QColor(240, 60, 100));
    p.drawPath(h);
    shine(p, QRectF(20, 26, 12, 16));
}

void balloon(QPainter& p) {
    p.setPen(outline(1.5));
    p.setBrush(Qt::NoBrush);
    // The string is drawn first, so the balloon and its knot cover its top end.
    QPainterPath string(QPointF(50, 72));
    string.cubicTo(40, 82, 60, 90, 48, 99);
    p.drawPath(string);
    fill(p, QColor(80, 160, 240));
    p.drawEllipse(QRectF(22, 4, 56, 66));
    p.drawPolygon(QPolygonF({QPointF(46, 76), QPointF(54, 76), QPointF(50, 69)}));
    shine(p, QRectF(32, 14, 12, 20));
}

void ball(QPainter& p) {
    fill(p, Qt::white);
    p.drawEllipse(QPointF(50, 50), 44, 44);
    p.setBrush(QColor(40, 40, 50));
    QPolygonF pent;
    // A central pentagon of radius 14 with its first corner straight up.
    for (int i = 0; i < 5; ++i) {
        const double a = qDegreesToRadians(-90.0 + 72 * i);
        pent << QPointF(50 + 14 * std::cos(a), 50 + 14 * std::sin(a));
    }
    p.drawPolygon(pent);
    for (int i = 0; i < 5; ++i) {
        const double a = qDegreesToRadians(-90.0 + 72 * i);
        const QPointF c(50 + 38 * std::cos(a), 50 + 38 * std::sin(a));
        // Each seam runs 55 % of the way from a pentagon corner towards an outer patch of radius
        // 38. For i = 0 it runs from (50, 36) to (50, 22.8), and the patch is centred at (50, 12).
        p.drawLine(pent[i], pent[i] + (c - pent[i]) * 0.55);
        p.drawEllipse(c, 7, 7);
    }
}

// Each element's constructor adds its name and drawer to the ObjectKit registry during static
// initialisation.
const Registration registrations[] = {
    {"apple", apple},
    {"pear", pear},
    {"strawberry", strawberry},
    {"banana", banana},
    {"watermelon", watermelon},
    {"cake", cake},
    {"bread", bread},
    {"leaf", leaf},
    {"flower", flower},
    {"sunflower", sunflower},
    {"tree", tree},
    {"cactus", cactus},
    {"sun", sun},
    {"star", star},
    {"heart", heart},
    {"balloon", balloon},
    {"ball", ball},
};

} // namespace
