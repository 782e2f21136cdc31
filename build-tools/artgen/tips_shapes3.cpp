// Tip pictures: the world of shapes, moving, looking and measuring.

#include "TipScenes.h"

#include <QtMath>

using namespace Tip;

namespace {
// Draws a five-sided house whose bounding box starts at o and is 2u wide and 3u tall, with the
// roof peak at (u, 0) from o; with u = 12 that is 24 by 36 pixels.
void littleHouse(QPainter& p, QPointF o, qreal u, const QColor& col) {
    shape(p,
          QPolygonF{o + QPointF(0, u), o + QPointF(u, 0), o + QPointF(2 * u, u), o + QPointF(2 * u, 3 * u),
                    o + QPointF(0, 3 * u)},
          col, kInk, 1.8);
}
} // namespace

TIP("平移和旋转") {
    const qreal u = 12;
    // The grid is 168 by 96 split into 14 by 8 cells, so each cell is 12 pixels, the same as u; a
    // shift of 5u is therefore exactly five grid cells.
    grid(p, QRectF(10, 20, 168, 96), 14, 8, QColor(200, 215, 235), 1);
    littleHouse(p, {22, 56}, u, soft(kOrange, 0.3));
    // The second copy sits 5u = 60 pixels to the right of the first at the same height, the move
    // the arrow and note describe.
    littleHouse(p, {22 + 5 * u, 56}, u, soft(kOrange, 0.7));
    // The arrow is also 5u long, from x 34 to 94, so it matches the house's move.
    arrow(p, {34, 48}, {34 + 5 * u, 48}, kRed, 2, 7);
    note(p, {94, 134}, "向右平移5格", 13, kRed.darker(110));
    const QPointF c(230, 90);
    for (int i = 0; i < 4; ++i) {
        // Each triangle is rotated by an absolute i * 90 degrees about c; restoring after each one
        // keeps the turns from adding up.
        p.save();
        p.translate(c);
        p.rotate(i * 90);
        // At i = 0 the triangle points straight up from c; the four copies at 0, 90, 180 and 270
        // degrees share the vertex at c, and rainbow indices 1, 3, 5, 7 give each its own colour.
        shape(p, QPolygonF{{0, 0}, {0, -36}, {22, -18}}, soft(rainbow(i * 2 + 1), 0.3), kInk, 1.5);
        p.restore();
    }
    line(p, c, c + QPointF(0, 90), kBrown, 4);
    dot(p, c, 4, kInk);
    arcArrow(p, c, 50, -40, 100, kRed, 2, 8);
    note(p, {230, 196}, "绕中心旋转", 13, kRed.darker(110));
}

TIP("从不同方向看") {
    const QPointF o(96, 120);
    const qreal s = 24;
    const QPointF d(10, -8);
    // Cells are in cube units: three cubes in a row along x and one more at y = -1, which lands
    // above the leftmost cube because screen y grows downward.
    for (const QPointF& cell : {QPointF(0, 0), QPointF(1, 0), QPointF(2, 0), QPointF(0, -1)})
        cuboid(p, QRectF(o.x() + cell.x() * s, o.y() + cell.y() * s, s, s), d, soft(kBlue, 0.45), false);
    arrow(p, {132, 176}, {132, 150}, kRed, 2, 7);
    note(p, {132, 190}, "正面", 11);
    arrow(p, {160, 50}, {148, 78}, kGreen.darker(110), 2, 7);
    note(p, {170, 40}, "上面", 11);
    arrow(p, {54, 110}, {88, 112}, kOrange, 2, 7);
    note(p, {40, 100}, "左面", 11);
    // Draws 14-pixel squares at the listed grid cells from tl, for the flat views on the right.
    auto flat = [&](QPointF tl, const QList<QPoint>& cells, const QColor& col) {
        for (const QPoint& c : cells)
            box(p, QRectF(tl.x() + c.x() * 14, tl.y() + c.y() * 14, 14, 14), soft(col, 0.5), kInk, 0, 1.2);
    };
    // Front view: one square on the left above a row of three, the outline of the cubes seen from
    // the front.
    flat({206, 20}, {{0, 0}, {0, 1}, {1, 1}, {2, 1}}, kRed);
    note(p, {228, 58}, "正面看", 10);
    // The top view shows only the row of three, since the stacked cube sits over the left one.
    flat({206, 80}, {{0, 0}, {1, 0}, {2, 0}}, kGreen);
    note(p, {228, 104}, "上面看", 10);
    flat({214, 130}, {{0, 0}, {0, 1}}, kOrange);
    note(p, {228, 168}, "左面看", 10);
}

TIP("一笔画与七座桥") {
    QList<QPointF> lands;
    sevenBridges(p, QRectF(8, 30, 140, 130), &lands);
    arrow(p, {152, 95}, {166, 95}, kInk, 2, 7);
    sevenBridgesGraph(p, QRectF(166, 34, 96, 124), true, true);
    note(p, {212, 184}, "数字是连着的线数", 11);
}

TIP("等底等高的三角形") {
    // The two parallel lines are 120 pixels apart and the base a to b is 80 pixels, labelled 3 and
    // 4 centimetres, so the drawing uses 40 pixels per centimetre.
    line(p, {10, 50}, {270, 50}, kInk, 1.8);
    line(p, {10, 170}, {270, 170}, kInk, 1.8);
    dimension(p, {16, 170}, {16, 50}, "3厘米", -12, kInk, 11);
    const QPointF a(90, 170), b(170, 170);
    // All three tops lie on the upper line y = 50, so each triangle has the same base and height
    // and area 4 × 3 ÷ 2 = 6, whatever its slant.
    const QList<QPointF> tops{{60, 50}, {130, 50}, {230, 50}};
    for (int i = 0; i < 3; ++i)
        shape(p, QPolygonF{a, b, tops[i]}, alpha(rainbow(i * 2 + 1), 70), rainbow(i * 2 + 1).darker(120), 2);
    // Redrawn thicker after the triangles so the shared base stays visible over their fills.
    line(p, a, b, kInk, 3);
    note(p, {130, 184}, "4厘米", 12);
    note(p, {160, 26}, "面积都是6平方厘米", 13, kRed.darker(110));
}

TIP("剪纸里的对称") {
    box(p, QRectF(10, 50, 50, 90), kRed, kRed.darker(130), 0, 1.5);
    dashed(p, {10, 50}, {10, 140}, Qt::white, 1.4);
    arrow(p, {64, 95}, {80, 95}, kInk, 1.8, 6);
    box(p, QRectF(84, 50, 50, 90), kRed, kRed.darker(130), 0, 1.5);
    QPainterPath half;
    // The half outline starts and ends on the fold at x = 84, so cutting along it and unfolding
    // gives one whole shape.
    half.moveTo(84, 70);
    half.cubicTo(124, 40, 132, 90, 100, 96);
    half.cubicTo(128, 104, 120, 136, 84, 122);
    shape(p, half, QColor(), Qt::white, 1.8);
    line(p, {120, 150}, {134, 170}, kGrey, 3);
    line(p, {134, 150}, {120, 170}, kGrey, 3);
    arrow(p, {140, 95}, {156, 95}, kInk, 1.8, 6);
    QPainterPath fly;
    // Builds the unfolded butterfly: with s = 1 the offsets from x0 (+40, +48, +16, then +44, +36,
    // 0) copy the half outline above, and s = -1 mirrors it across x = 216, where the dashed axis
    // is drawn.
    for (int s : {-1, 1}) {
        const qreal x0 = 216;
        fly.moveTo(x0, 70);
        fly.cubicTo(x0 + s * 40, 40, x0 + s * 48, 90, x0 + s * 16, 96);
        fly.cubicTo(x0 + s * 44, 104, x0 + s * 36, 136, x0, 122);
    }
    shape(p, fly, kRed, kRed.darker(130), 1.5);
    dashed(p, {216, 40}, {216, 150}, kInk, 1.4);
    note(p, {216, 176}, "打开：一只对称的蝴蝶", 11);
}

TIP("用小棒摆图形") {
    const qreal s = 26;
    for (int n = 1; n <= 3; ++n) {
        // Left edge of row n: 14 for n = 1, 14 + 52 = 66 for n = 2, 14 + 130 - 12 = 132 for n = 3;
        // rows are n × 26 wide, so they end at 40, 118 and 210 and don't overlap.
        const qreal x0 = 14 + (n - 1) * (n + 2) * 13.0 - (n == 3 ? 12 : 0);
        for (int k = 0; k < n; ++k) {
            // Each triangle's base runs from a to b on y = 80; its apex c is s × 0.87 above, close
            // to s√3/2, so the three sides are about equal.
            const QPointF a(x0 + k * s, 80), b(x0 + (k + 1) * s, 80), c(x0 + k * s + s / 2, 80 - s * 0.87);
            line(p, a, c, kOrange, 3.5);
            line(p, c, b, kOrange, 3.5);
            line(p, a, b, kOrange, 3.5);
            // From the second triangle on, a stick joins the previous apex to this one, closing
            // the upside-down triangle between them.
            if (k > 0)
                line(p, {x0 + (k - 1) * s + s / 2, 80 - s * 0.87}, c, kOrange, 3.5);
        }
        note(p, {x0 + n * s / 2, 96}, QString("%1根").arg(2 * n + 1), 12);
    }
    for (int n = 1; n <= 3; ++n) {
        // Same x0 formula as above, so each row of squares lines up under its row of triangles.
        const qreal x0 = 14 + (n - 1) * (n + 2) * 13.0 - (n == 3 ? 12 : 0);
        for (int k = 0; k < n; ++k)
            shape(p, QPolygonF(QRectF(x0 + k * s, 134, s, s)), QColor(), kGreen.darker(110), 3.5);
        // n squares in a row share their inner sides, so they need 4 + 3(n - 1) = 3n + 1 sticks,
        // e.g. 10 for n = 3.
        note(p, {x0 + n * s / 2, 176}, QString("%1根").arg(3 * n + 1), 12);
    }
}

TIP("角的家族") {
    angleFamily(p, QRectF(4, 6, 272, 130), {40, 90, 130, 180, 360}, true);
    // The sides 80 and 46 are about in ratio √3 (46 × √3 ≈ 79.7), the shape of a 30-60 set square;
    // the second one's equal sides of 56 give the 45-degree one.
    setSquare(p, {60, 196}, 80, 46);
    note(p, {72, 186}, "30°", 9);
    note(p, {116, 194}, "60°", 9);
    setSquare(p, {170, 196}, 56, 56, QColor(250, 200, 120, 150));
    note(p, {184, 182}, "45°", 9);
    note(p, {210, 194}, "90°", 9);
}

TIP("长方体的秘密") {
    const QRectF f(40, 80, 130, 80);
    const QPointF d(60, -50);
    // Faces go back to front: top and right side first, then the front face over them; d is the
    // shift from a front corner to the back corner behind it.
    shape(p, QPolygonF{f.topLeft(), f.topLeft() + d, f.topRight() + d, f.topRight()}, soft(kYellow, 0.6),
          QColor(), 0);
    shape(p, QPolygonF{f.topRight(), f.topRight() + d, f.bottomRight() + d, f.bottomRight()},
          soft(kYellow, 0.4), QColor(), 0);
    shape(p, QPolygonF(f), soft(kYellow, 0.7), QColor(), 0);
    // A, B, C, D are the front face's corners, counter-clockwise on screen from bottom left; any
    // of them plus d is the matching back corner.
    const QPointF A = f.bottomLeft(), B = f.bottomRight(), C = f.topRight(), D = f.topLeft();
    // Red marks the four length edges: three solid and the hidden back bottom edge dashed; the
    // green depths and blue heights below follow the same pattern, each dashed edge meeting at the
    // hidden corner A + d.
    for (const auto& e : {std::pair{A, B}, std::pair{D, C}, std::pair{D + d, C + d}})
        line(p, e.first, e.second, kRed, 2.5);
    dashed(p, A + d, B + d, kRed, 1.8);
    for (const auto& e : {std::pair{B, B + d}, std::pair{C, C + d}, std::pair{D, D + d}})
        line(p, e.first, e.second, kGreen, 2.5);
    dashed(p, A, A + d, kGreen, 1.8);
    for (const auto& e : {std::pair{A, D}, std::pair{B, C}, std::pair{B + d, C + d}})
        line(p, e.first, e.second, kBlue, 2.5);
    dashed(p, A + d, D + d, kBlue, 1.8);
    note(p, {105, 178}, "长 5厘米", 13, kRed.darker(110));
    note(p, {232, 150}, "宽 4厘米", 13, kGreen.darker(120));
    note(p, {20, 120}, "高\n3\n厘\n米", 12, kBlue.darker(120));
}

TIP("神奇的球") {
    for (int i = 0; i < 3; ++i) {
        // Bubbles step 40 pixels right with radii 18, 15 and 12, and every second one drops 24
        // pixels, making a zigzag.
        const QPointF c(40.0 + i * 40, 44.0 + (i % 2) * 24);
        circle(p, c, 18 - i * 3, alpha(rainbow(i * 2 + 4), 70), rainbow(i * 2 + 4), 1.5);
        circle(p, c + QPointF(-5, -5), 4, alpha(Qt::white, 200), Qt::transparent, 0);
    }
    QPainterPath leaf;
    leaf.addEllipse(QPointF(80, 158), 64, 28);
    shape(p, leaf, kGreen, kGreen.darker(130), 1.5);
    for (const QPointF& d : {QPointF(60, 152), QPointF(94, 162), QPointF(110, 148)}) {
        circle(p, d, 6, alpha(kWater, 180), kBlue, 1);
        circle(p, d + QPointF(-2, -2), 1.5, Qt::white, Qt::transparent, 0);
    }
    const QPointF o(214, 104);
    circle(p, o, 56, soft(kOrange, 0.7), kOrange.darker(120), 2);
    QPainterPath eq;
    // The flat 56 by 14 ellipse has the same width as the outline, so it reads as the ball's
    // equator.
    eq.addEllipse(o, 56, 14);
    shape(p, eq, QColor(), kOrange.darker(110), 1);
    // Each radius uses the same length 56 as the outline, at four unrelated angles, which is what
    // the note about equal radii shows.
    for (qreal a : {20.0, 110.0, 200.0, 300.0})
        line(p, o, polar(o, 56, a), kRed, 1.8);
    point(p, o, "O", 160, 3.5, kInk, 13);
    note(p, {214, 184}, "半径都相等", 12, kRed.darker(110));
}

TIP("垂线段最短") {
    box(p, QRectF(0, 150, 280, 30), QColor(120, 125, 135), QColor(120, 125, 135), 0, 0);
    for (int i = 0; i < 7; ++i)
        box(p, QRectF(10.0 + i * 40, 164, 20, 3), Qt::white, Qt::white, 0, 0);
    house(p, QRectF(124, 16, 36, 34), QColor(255, 235, 200), kRed);
    // v lies under the house's middle, x = 124 + 36/2 = 142.
    const QPointF v(142, 60);
    for (qreal x : {40.0, 90.0, 200.0, 250.0})
        line(p, v, {x, 150}, kGrey, 1.6);
    // The straight-down path meets the road at a right angle, and the corner mark is built at its
    // foot.
    line(p, v, {142, 150}, kRed, 3.5);
    rightAngle(p, {142, 150}, {152, 150}, {142, 140}, 9, kRed);
    dot(p, v, 4, kInk);
    label(p, {168, 110}, "最短", 16, kRed);
}

TIP("怎样画圆") {
    const QPointF o(84, 118);
    circle(p, o, 62, QColor(), kBlue, 2.2);
    // Radius from O at 60 degrees; the diameter below joins angles 200 and 20, which are 180
    // apart, so it passes through O.
    line(p, o, polar(o, 62, 60), kRed, 2);
    label(p, polar(o, 34, 40), "r", 16, kRed);
    line(p, polar(o, 62, 200), polar(o, 62, 20), kGreen.darker(110), 2);
    label(p, polar(o, 30, 210), "d", 16, kGreen.darker(120));
    compasses(p, o, polar(o, 62, 90), 70);
    point(p, o, "", 0, 3.5);
    note(p, o + QPointF(-14, 16), "圆心 O", 11);
    grass(p, QRectF(170, 110, 104, 92));
    const QPointF stake(210, 156);
    QPainterPath track;
    track.addEllipse(stake, 46, 30);
    // Save and restore keep the white dashed pen of the track from carrying into later drawing.
    p.save();
    p.setPen(QPen(Qt::white, 2, Qt::DashLine));
    p.drawPath(track);
    p.restore();
    // The stake is centred on the track ellipse, and the rope runs from near its top to the
    // person.
    box(p, QRectF(stake.x() - 3, stake.y() - 14, 6, 16), kBrown, kInk, 1, 1);
    line(p, stake + QPointF(0, -10), {248, 140}, kInk, 1.2);
    person(p, {252, 170}, 44, {kOrange}, 20, 120);
}
