// Tip pictures: the world of shapes, the first half.

#include "TipScenes.h"

#include <QtMath>

using namespace Tip;

namespace {

// The darker 7-wide stroke goes down first and the 5-wide stroke on top of it, leaving a 1-unit
// dark rim on each side. Reversing the order would hide the lighter core. The end dots mark the
// joints.
void stick(QPainter& p, QPointF a, QPointF b, const QColor& col = kOrange) {
    line(p, a, b, col.darker(130), 7);
    line(p, a, b, col, 5);
    dot(p, a, 3.5, kGrey.darker(120));
    dot(p, b, 3.5, kGrey.darker(120));
}

} // namespace

TIP("三角形的稳定性") {
    const QPointF a(20, 100), b(100, 100), c(60, 34);
    stick(p, a, b);
    stick(p, b, c);
    stick(p, c, a);
    hand(p, {132, 72}, 34, {true, true, true, true, true});
    arrow(p, {124, 60}, {104, 64}, kRed, 2, 6);
    label(p, {60, 120}, "推不动", 14, kGreen.darker(120));
    // These points form a parallelogram. Both level sides are 70 long (160 to 230 and 180 to 250),
    // and both slanted sides move 20 across for 60 up.
    const QPointF r0(160, 100), r1(230, 100), r2(250, 40), r3(180, 40);
    stick(p, r0, r1, kBlue);
    stick(p, r1, r2, kBlue);
    stick(p, r2, r3, kBlue);
    stick(p, r3, r0, kBlue);
    arrow(p, {166, 30}, {196, 30}, kRed, 2, 6);
    label(p, {206, 120}, "一推就变形", 14, kRed.darker(110));
    bicycle(p, {72, 176}, 18, kGrey);
    bicycleTriangles(p, {72, 176}, 18);
    QPolygonF tower{{200, 200}, {220, 140}, {240, 200}};
    shape(p, tower, QColor(), kGrey, 2);
    // The three red lines split the tower triangle into smaller triangles inside its frame.
    line(p, {207, 180}, {233, 180}, kRed, 1.6);
    line(p, {207, 180}, {227, 160}, kRed, 1.6);
    line(p, {233, 180}, {213, 160}, kRed, 1.6);
}

TIP("平行四边形的易变形") {
    // Each cell of width cellW gets an X 40 tall, with rails along its top and bottom and a post
    // at its left. Six cells of 28 span 168 units; six of 10 span only 60.
    auto gate = [&](qreal y, qreal x0, qreal cellW, int cells) {
        for (int i = 0; i < cells; ++i) {
            const qreal x = x0 + i * cellW;
            line(p, {x, y}, {x + cellW, y + 40}, kInk, 2);
            line(p, {x + cellW, y}, {x, y + 40}, kInk, 2);
        }
        line(p, {x0, y}, {x0 + cells * cellW, y}, kGrey, 1.5);
        line(p, {x0, y + 40}, {x0 + cells * cellW, y + 40}, kGrey, 1.5);
        box(p, QRectF(x0 - 10, y - 6, 10, 52), kBlue, kInk, 2, 1.5);
    };
    gate(20, 20, 28, 6);
    note(p, {110, 74}, "拉开", 12);
    gate(100, 20, 10, 6);
    note(p, {50, 154}, "推拢", 12);
    for (int i = 0; i < 3; ++i) {
        // Skew takes the values 6, 20 and 34. The top edge moves right by skew and the bottom left
        // by skew·0.2, while both stay 60 wide.
        const qreal skew = 6 + i * 14;
        shape(p,
              QPolygonF{{186 + skew, 120.0 + i * 0},
                        {246 + skew, 120},
                        {246 - skew * 0.2, 180},
                        {186 - skew * 0.2, 180}},
              QColor(), rainbow(i * 2 + 1).darker(110), 2);
    }
    note(p, {222, 196}, "边长不变，形状会变", 11);
}

TIP("圆与车轮") {
    // The ground is at y 90 and the bicycle's centre is at y 62. The dashed line marks that
    // height.
    box(p, QRectF(0, 90, 280, 3), kInk, kInk, 0, 0);
    bicycle(p, {120, 62}, 26);
    dashed(p, {10, 62}, {270, 62}, kRed, 1.6);
    note(p, {140, 104}, "车轴高度始终等于半径", 12, kRed.darker(110));
    box(p, QRectF(0, 190, 280, 3), kInk, kInk, 0, 0);
    QPainterPath wave;
    for (int i = 0; i < 4; ++i) {
        const QPointF c(40.0 + i * 64, 190 - 24);
        // Four squares, 64 apart, are each turned 22 more than the last, starting at 45. Odd ones
        // are lifted 8 to show the centre bobbing as a square rolls.
        shape(p, regular(c + QPointF(0, -(i % 2) * 8), 32, 4, 45 + i * 22), QColor(),
              alpha(kBlue, 150 - i * 20), 1.6);
        dot(p, c + QPointF(0, -(i % 2) * 8), 3, kRed);
        // The path starts with moveTo at the first centre, whose lift is 0, then joins each later
        // lifted centre with lineTo.
        i == 0 ? wave.moveTo(c) : wave.lineTo(c + QPointF(0, -(i % 2) * 8));
    }
    shape(p, wave, QColor(), kRed, 1.6);
}

TIP("神奇的对称") {
    animal(p, Animal::Butterfly, {140, 56}, 90);
    dashed(p, {140, 8}, {140, 104}, kRed, 2);
    // Each direction d gives a dashed line from the point len away at d to the point len away at d
    // + 180. That makes a full line through c, so n directions give n axes.
    auto axes = [&](QPointF c, const QList<qreal>& dirs, qreal len) {
        for (qreal d : dirs)
            dashed(p, polar(c, len, d), polar(c, len, d + 180), kRed, 1.3);
    };
    box(p, QRectF(14, 136, 56, 36), soft(kBlue, 0.6), kBlue, 0, 1.8);
    axes({42, 154}, {0, 90}, 36);
    box(p, QRectF(86, 132, 44, 44), soft(kGreen, 0.6), kGreen, 0, 1.8);
    axes({108, 154}, {0, 45, 90, 135}, 30);
    shape(p, regular({170, 158}, 26, 3), soft(kOrange, 0.6), kOrange, 1.8);
    // Directions 0, 120 and 240 give three distinct lines through the triangle's centre. The
    // circle gets six as a sample of its unlimited axes.
    axes({170, 158}, {0, 120, 240}, 30);
    circle(p, {236, 154}, 24, soft(kPurple, 0.6), kPurple, 1.8);
    axes({236, 154}, {0, 30, 60, 90, 120, 150}, 28);
    note(p, {42, 192}, "2条", 12);
    note(p, {108, 192}, "4条", 12);
    note(p, {170, 192}, "3条", 12);
    note(p, {236, 192}, "无数条", 12);
}

TIP("七巧板") {
    tangramSquare(p, {14, 30}, 140, true);
    // A cat: head of two small triangles and the square, body of the big pieces.
    const QPointF o(164, 16);
    const qreal u = 21.5;
    // P turns unit coordinates into picture points at 21.5 per unit from (164, 16). For example,
    // P(2, 6) = (207, 145).
    auto P = [&](qreal x, qreal y) { return o + QPointF(x * u, y * u); };
    shape(p, QPolygonF{P(1, 1), P(2, 0), P(3, 1), P(2, 2)}, soft(kOrange, 0.25), kInk, 1.5);
    shape(p, QPolygonF{P(1, 1), P(1, 0), P(2, 0)}, soft(kYellow, 0.25), kInk, 1.5);
    shape(p, QPolygonF{P(3, 1), P(3, 0), P(2, 0)}, soft(kPurple, 0.25), kInk, 1.5);
    shape(p, QPolygonF{P(0.5, 2), P(2, 2), P(2, 5), P(0.5, 3.5)}, QColor(), QColor(), 0);
    shape(p, QPolygonF{P(2, 2), P(2, 6), P(0, 4)}, soft(kRed, 0.25), kInk, 1.5);
    shape(p, QPolygonF{P(2, 2), P(4, 4), P(2, 6)}, soft(kBlue, 0.25), kInk, 1.5);
    shape(p, QPolygonF{P(2, 6), P(4, 6), P(4, 4)}, soft(kGreen, 0.25), kInk, 1.5);
    shape(p, QPolygonF{P(4, 6), P(5, 5), P(5, 3), P(4, 4)}, soft(kTeal, 0.25), kInk, 1.5);
    // The two eyes sit at unit coordinates 1.7 and 2.3 on the head's middle row.
    dot(p, P(1.7, 1), 2);
    dot(p, P(2.3, 1), 2);
}

TIP("正方体的展开图") {
    cuboid(p, QRectF(14, 40, 50, 50), {20, -16}, soft(kOrange, 0.4), false);
    const qreal s = 17;
    // Cells and numbers pair in order. Here 2, 3, 5 and 4 fill the strip (0,1) to (3,1), so cells
    // two apart (2 with 5, 3 with 4) are opposite faces, as are 1 and 6 above and below. Each pair
    // sums to 7.
    cubeNet(p, {100, 12}, s, {{1, 0}, {0, 1}, {1, 1}, {2, 1}, {3, 1}, {1, 2}}, {1, 2, 3, 5, 4, 6});
    cubeNet(p, {190, 12}, s, {{0, 0}, {1, 0}, {1, 1}, {2, 1}, {3, 1}, {3, 2}}, {1, 2, 3, 6, 4, 5});
    cubeNet(p, {100, 120}, s, {{0, 0}, {1, 0}, {2, 0}, {2, 1}, {3, 1}, {4, 1}}, {1, 2, 6, 3, 5, 4});
    note(p, {132, 84}, "1－4－1型", 11);
    note(p, {226, 84}, "2－3－1型", 11);
    note(p, {150, 168}, "3－3型", 11);
    note(p, {50, 150}, "相对的面\n和是7", 12, kRed.darker(110));
}

TIP("蜂巢里的六边形") {
    // The lambda flags every fourth cell, i = 1, 5, 9 and so on.
    honeycomb(p, QRectF(0, 0, 170, 210), 20, [](int i) { return i % 4 == 1; });
    animal(p, Animal::Bee, {70, 80}, 36);
    const QPointF v(228, 100);
    for (int i = 0; i < 3; ++i) {
        // The three hexagon centres lie 34 from v at 60, 180 and 300 degrees. That places them
        // around the shared point where the three 120° angles meet.
        const QPointF c = polar(v, 34, i * 120 + 60);
        shape(p, regular(c, 34, 6, 30), soft(kYellow, 0.3), kOrange.darker(120), 1.8);
    }
    for (int i = 0; i < 3; ++i)
        angleArc(p, v, polar(v, 20, i * 120), polar(v, 20, i * 120 + 120), 12, kRed, i == 0 ? "120°" : "",
                 26);
    note(p, {226, 170}, "120°×3＝360°", 13, kRed.darker(110));
}

TIP("圆周率的故事") {
    const QPointF c(76, 80);
    circle(p, c, 58, soft(kTeal, 0.8), kTeal, 3);
    line(p, c + QPointF(-58, 0), c + QPointF(58, 0), kBlue, 2.5);
    label(p, c + QPointF(0, 14), "d", 18, kBlue);
    // Radius 72 puts the C label 14 outside the circle of radius 58. The blue line across it is
    // the 116-long diameter.
    label(p, polar(c, 72, 45), "C", 18, kTeal.darker(130));
    formula(p, {200, 50}, "C÷d＝π", 20, kRed.darker(110));
    formula(p, {200, 82}, "π≈3.14", 20, kRed.darker(110));
    // A figure in ancient dress with counting rods, as a silhouette.
    const QColor sil(90, 80, 110);
    circle(p, {200, 130}, 14, sil, sil, 0);
    shape(p, QPolygonF{{176, 200}, {186, 148}, {214, 148}, {224, 200}}, sil, sil, 0);
    box(p, QRectF(190, 110, 20, 8), sil, sil, 2, 0);
    for (int i = 0; i < 4; ++i)
        line(p, {228.0 + i * 6, 172}, {232.0 + i * 6, 196}, kWood, 3);
}

TIP("勾三股四弦五") {
    pythagorasSquares(p, {110, 120}, 14, 3, 4, true);
    label(p, {131, 132}, "勾 3", 13, kOrange.darker(130));
    label(p, {92, 92}, "股\n4", 13, kGreen.darker(130));
    label(p, {148, 96}, "弦 5", 13, kBlue.darker(130));
    note(p, {60, 190}, "9＋16＝25", 15, kRed.darker(110));
}

TIP("图形的密铺") {
    auto tile = [&](const QRectF& r, const std::function<void()>& draw) {
        // The border is drawn after restore() so the clip to r doesn't trim the outer half of its
        // stroke. Drawing it inside would lose part of the frame.
        p.save();
        p.setClipRect(r);
        draw();
        p.restore();
        box(p, r, QColor(), kInk, 2, 1.5);
    };
    tile(QRectF(8, 10, 84, 84), [&] {
        for (int j = 0; j < 5; ++j)
            for (int i = -1; i < 5; ++i) {
                // Each row shifts 8 right and i starts at -1, so the sheared pattern still reaches
                // the tile's left edge. Clipping trims whatever spills past the edges.
                const QPointF o(8 + i * 24 + j * 8, 10 + j * 20);
                shape(p, QPolygonF{o, o + QPointF(24, 0), o + QPointF(8, 20)}, soft(kOrange, 0.4), kInk, 1);
                shape(p, QPolygonF{o + QPointF(24, 0), o + QPointF(32, 20), o + QPointF(8, 20)},
                      soft(kYellow, 0.3), kInk, 1);
            }
    });
    tile(QRectF(100, 10, 84, 84), [&] {
        for (int j = -1; j < 5; ++j)
            for (int i = -1; i < 5; ++i) {
                const QPointF o(100 + i * 26 + j * 6, 10 + j * 22);
                shape(p, QPolygonF{o, o + QPointF(22, 2), o + QPointF(26, 22), o + QPointF(6, 22)},
                      (i + j) % 2 ? soft(kBlue, 0.5) : soft(kTeal, 0.5), kInk, 1);
            }
    });
    tile(QRectF(192, 10, 84, 84), [&] {
        for (int row = -1; row < 6; ++row)
            for (int col = -1; col < 6; ++col)
                shape(p, regular({192 + col * 17.3 + (row % 2 ? 8.66 : 0), 10 + row * 15.0}, 10, 6, 0),
                      (row + col) % 2 ? soft(kGreen, 0.5) : soft(kGreen, 0.2), kInk, 1);
    });
    tile(QRectF(8, 110, 120, 90), [&] {
        const qreal a = 14, side = a * qSqrt(2.0) + 2 * a; // octagon width with side a·√2
        for (int j = 0; j < 4; ++j)
            for (int i = 0; i < 5; ++i) {
                const QPointF c(8 + i * side, 110 + j * side);
                // With side ≈ 14·1.414 + 28 ≈ 47.8, the radius side/2/cos(π/8) ≈ 25.9 gives the
                // octagon an apothem of side/2. That matches the centre spacing of one side.
                shape(p, regular(c, side / 2 / qCos(M_PI / 8), 8, 22.5), soft(kPurple, 0.5), kInk, 1);
                // Each small square sits at the corner shared by four octagons, with radius a/√2 ≈
                // 9.9.
                shape(p, regular(c + QPointF(side / 2, side / 2), a / qSqrt(2.0) * 1.0, 4, 45),
                      soft(kPink, 0.3), kInk, 1);
            }
    });
    shape(p, regular({190, 150}, 28, 5), soft(kPurple, 0.3), kInk, 1.5);
    shape(p, regular({222, 178}, 28, 5, 36), soft(kPurple, 0.3), kInk, 1.5);
    // The red triangle fills the gap left between the two pentagons, which the note names.
    shape(p, QPolygonF{{206, 140}, {222, 150}, {214, 162}}, kRed, kRed, 1);
    note(p, {244, 124}, "空隙", 12, kRed);
}
