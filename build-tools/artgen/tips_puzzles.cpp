// Tip pictures: fun puzzles, the first half. Every picture sets the scene of the
// question and leaves the answer for the solution below the article.

#include "TipScenes.h"

#include <QtMath>

using namespace Tip;

TIP("小狗跑了多远") {
    // These scenes have no portrait and use the whole picture, as the background boxes spanning 0
    // … 280 by 0 … 210 show. The road strip is painted over the grass.
    grass(p, QRectF(0, 120, 280, 90));
    box(p, QRectF(0, 130, 280, 26), QColor(230, 210, 170), QColor(230, 210, 170), 0, 0);
    // The two walkers at x 26 and 254 face inward with arrows. The dimension line spans the same x
    // range, and the dog runs between them.
    person(p, {26, 150}, 70, {kBlue}, 20, 20);
    person(p, {254, 150}, 70, {kPink, QColor(200, 80, 120), QColor(60, 45, 40), true}, 20, 20);
    animal(p, Animal::Dog, {140, 132}, 40);
    arrow(p, {44, 96}, {70, 96}, kBlue, 2, 7);
    arrow(p, {236, 96}, {210, 96}, kPink.darker(120), 2, 7);
    dimension(p, {26, 52}, {254, 52}, "12千米", 0, kInk, 15);
    curveArrow(p, {110, 110}, {170, 110}, 14, kOrange, 1.8, 6);
}

TIP("蜗牛爬井") {
    box(p, QRectF(0, 0, 280, 28), kSky, kSky, 0, 0);
    sun(p, {246, 16}, 9);
    box(p, QRectF(60, 20, 160, 184), QColor(170, 150, 130), QColor(120, 100, 80), 2, 2);
    box(p, QRectF(90, 20, 100, 184), QColor(60, 60, 70), QColor(60, 60, 70), 0, 0);
    // A translucent yellow patch shows light falling into the shaft.
    shape(p, QPolygonF{{100, 20}, {180, 20}, {170, 80}, {110, 80}}, alpha(kYellow, 70), Qt::transparent, 0);
    // The scale ticks 0 … 10 are 17 px apart, from y 196 at the bottom up to y 26 near the rim.
    for (int m = 0; m <= 10; ++m) {
        const qreal y = 196 - m * 17;
        line(p, {190, y}, {198, y}, Qt::white, 1.5);
        note(p, {210, y}, QString::number(m), 10, kInk);
    }
    note(p, {246, 110}, "10米", 14);
    animal(p, Animal::Snail, {170, 186}, 30, true);
}

TIP("狼羊白菜过河") {
    // Water, then the far bank above it, then the near shore below. The boat and every character
    // stand on the near shore.
    water(p, QRectF(0, 60, 280, 80));
    grass(p, QRectF(0, 0, 280, 60));
    box(p, QRectF(0, 140, 280, 70), QColor(225, 205, 150), QColor(225, 205, 150), 0, 0);
    boat(p, {210, 140}, 90);
    person(p, {150, 190}, 90, {kBlue, QColor(90, 70, 60), QColor(40, 30, 30), false, true}, 20, 30);
    animal(p, Animal::Wolf, {40, 170}, 50);
    animal(p, Animal::Sheep, {92, 176}, 40);
    QPainterPath cabbage;
    cabbage.addEllipse(QPointF(240, 186), 18, 14);
    shape(p, cabbage, QColor(170, 220, 130), kGreen.darker(130), 1.5);
    line(p, {240, 174}, {240, 198}, kGreen.darker(110), 1.2);
    line(p, {228, 182}, {252, 182}, kGreen.darker(110), 1.2);
}

TIP("夜过独木桥") {
    box(p, QRectF(0, 0, 280, 210), QColor(35, 45, 90), QColor(35, 45, 90), 0, 0);
    moon(p, {230, 34}, 16, 0.3, QColor(35, 45, 90));
    for (const QPointF& s : {QPointF(40, 30), QPointF(120, 20), QPointF(170, 50), QPointF(80, 60)})
        star(p, s, 5);
    water(p, QRectF(120, 150, 160, 60));
    box(p, QRectF(0, 150, 120, 60), QColor(80, 90, 70), QColor(80, 90, 70), 0, 0);
    box(p, QRectF(110, 142, 170, 10), kWood, kBrown, 3, 1.5);
    // Four walkers 26 px apart, heights 56, 53, 50 and 47, with the last one's final argument set
    // apart from the rest.
    for (int i = 0; i < 4; ++i)
        person(p, {20.0 + i * 26, 156}, 56 - i * 3,
               {rainbow(i * 2 + 1), QColor(60, 60, 90), QColor(40, 30, 30), i % 2 == 1}, 20,
               i == 3 ? 80 : 20);
    // The closed triangle from (104, 120) is the torch beam, drawn translucent with no outline.
    QPainterPath beam;
    beam.moveTo(104, 120);
    beam.lineTo(150, 108);
    beam.lineTo(150, 134);
    beam.closeSubpath();
    shape(p, beam, alpha(kYellow, 100), Qt::transparent, 0);
}

TIP("巧分油") {
    box(p, QRectF(0, 160, 280, 50), kWood, kBrown, 0, 0);
    // The three jugs are listed largest first and match names by index.
    const QList<QRectF> jugs{{20, 40, 90, 122}, {130, 72, 70, 90}, {218, 104, 48, 58}};
    const QStringList names{"10斤", "7斤", "3斤"};
    for (int i = 0; i < 3; ++i) {
        const QRectF& r = jugs[i];
        box(p, r, QColor(235, 240, 245), kInk, 8, 2);
        // Only the first jug is filled, inset 10 px at the top, showing the starting state.
        if (i == 0)
            box(p, r.adjusted(3, 10, -3, -3), kGold, kGold.darker(120), 6, 0);
        // Each jug's neck is a 20 px cap centred on the jug's top edge.
        box(p, QRectF(r.center().x() - 10, r.top() - 8, 20, 10), kGrey, kInk, 2, 1.2);
        label(p, r.center(), names[i], 17, kInk);
    }
}

TIP("找出假金币") {
    balance(p, {90, 70}, 64, 0);
    // Nine coins in a 3 × 3 block, 30 px apart across and 40 px down.
    for (int i = 0; i < 9; ++i)
        coin(p, {198.0 + (i % 3) * 30, 60.0 + (i / 3) * 40}, 13, "", kGold);
    note(p, {228, 186}, "九枚一模一样", 13);
}

TIP("贴错的标签") {
    const QStringList names{"苹果", "橘子", "苹果和橘子"};
    for (int i = 0; i < 3; ++i) {
        // Three crates 90 px apart, each with a lid trapezoid and a label plate.
        const QRectF r(10 + i * 90, 70, 80, 90);
        box(p, r, QColor(220, 180, 120), kBrown, 3, 2);
        shape(p,
              QPolygonF{r.topLeft(), r.topLeft() + QPointF(10, -14), r.topRight() + QPointF(-10, -14),
                        r.topRight()},
              QColor(200, 160, 100), kBrown, 1.5);
        box(p, QRectF(r.left() + 8, r.top() + 36, r.width() - 16, 30), Qt::white, kInk, 2, 1.2);
        // The longer third name drops to size 11 to fit the plate.
        label(p, {r.center().x(), r.top() + 51}, names[i], i == 2 ? 11 : 14, kInk, Qt::AlignCenter, false);
        question(p, {r.center().x(), r.top() - 30}, 30);
    }
}

TIP("谁打破了花瓶") {
    box(p, QRectF(0, 150, 280, 60), QColor(230, 200, 160), QColor(230, 200, 160), 0, 0);
    const QStringList names{"甲", "乙", "丙", "丁"};
    for (int i = 0; i < 4; ++i) {
        person(p, {40.0 + i * 52, 190}, 110,
               {rainbow(i * 2 + 1), QColor(70, 80, 110), QColor(50, 40, 35), i % 2 == 1}, 15, 15);
        // The face is drawn at y 104 on each figure, with i passed as the last argument so the
        // four faces differ.
        face(p, {40.0 + i * 52, 104}, 16, QColor(50, 40, 35), i % 2 == 1, i);
        label(p, {40.0 + i * 52, 70}, names[i], 16, kRed.darker(110));
    }
    // Four shards 8 px apart, with peak heights alternating by k % 2.
    for (int k = 0; k < 4; ++k)
        shape(p, QPolygonF{{238.0 + k * 8, 196}, {244.0 + k * 8, 184 - (k % 2) * 6.0}, {250.0 + k * 8, 198}},
              QColor(100, 160, 220), kInk, 1.2);
}

TIP("爸爸的年龄") {
    person(p, {70, 200}, 170, {kBlue, QColor(70, 80, 110), QColor(40, 30, 30), false, true}, 20, 40);
    person(p, {130, 200}, 96, {kOrange, QColor(70, 80, 110)}, 40, 20);
    cake(p, {214, 192}, 70, 3);
    for (int i = 0; i < 2; ++i) {
        const QPointF b(196.0 + i * 44, 50);
        line(p, b + QPointF(0, 22), b + QPointF(0, 80), kGrey, 1);
        QPainterPath balloon;
        balloon.addEllipse(b, 18, 22);
        // Balloon 0 is pink with 36 and balloon 1 yellow with 8, both chosen by i.
        shape(p, balloon, i ? kYellow : kPink, kInk, 1.5);
        label(p, b, i ? "8" : "36", 16, kInk, Qt::AlignCenter, false);
    }
}

TIP("路边种树") {
    box(p, QRectF(0, 90, 280, 40), QColor(230, 210, 170), QColor(230, 210, 170), 0, 0);
    grass(p, QRectF(0, 60, 280, 30));
    grass(p, QRectF(0, 130, 280, 80));
    // Seven trees 34 px apart (x 30 to 234) line each side of the road.
    for (int i = 0; i < 7; ++i) {
        tree(p, {30.0 + i * 34, 88}, 34, kGreen);
        tree(p, {30.0 + i * 34, 162}, 34, kGreen);
    }
    board(p, QRectF(206, 14, 64, 28), {"100米"}, 14);
    note(p, {100, 30}, "树距相等", 13);
}

TIP("锯木头") {
    box(p, QRectF(20, 120, 240, 30), kWood, kBrown, 6, 2);
    // Four dashed cuts at x 68, 116, 164 and 212 split the 240 px log into five 48 px pieces.
    for (int i = 1; i < 5; ++i)
        dashed(p, {20.0 + i * 48, 114}, {20.0 + i * 48, 156}, kRed, 1.6);
    // Trestles at x 40 and 240 hold the log's ends.
    for (qreal x : {40.0, 240.0})
        box(p, QRectF(x - 10, 150, 20, 40), kBrown, kInk, 2, 1.2);
    person(p, {200, 118}, 100, {QColor(90, 140, 90), QColor(80, 70, 60), QColor(40, 30, 30), false, true}, 30,
           120);
    // The saw blade polygon is drawn after the person so it lies on top.
    shape(p, QPolygonF{{140, 112}, {198, 60}, {204, 66}, {148, 118}}, QColor(210, 215, 225), kInk, 1.2);
    note(p, {140, 176}, "分成5段", 14);
}

TIP("钟声几秒") {
    box(p, QRectF(70, 20, 100, 180), QColor(150, 90, 50), kInk, 10, 2);
    clock(p, {120, 66}, 38, 6, 0, false, true, true, kGold.darker(120));
    box(p, QRectF(90, 110, 60, 80), QColor(90, 50, 30), kInk, 4, 1.5);
    line(p, {120, 112}, {132, 170}, kGold, 2.5);
    circle(p, {133, 174}, 10, kGold, kGold.darker(140), 1.5);
    // Three music notes alternate height with i % 2 and take spaced rainbow hues.
    for (int i = 0; i < 3; ++i)
        label(p, {200.0 + i * 22, 50.0 + (i % 2) * 30}, "♪", 26, rainbow(i * 2 + 3));
}

TIP("数正方形") {
    // A 160 px square split 4 × 4, so each cell is 40 px.
    grid(p, QRectF(60, 25, 160, 160), 4, 4, kInk, 2.5);
}

TIP("数三角形") {
    const QPointF apex(140, 20);
    const qreal y = 186, x0 = 30, x1 = 250;
    shape(p, QPolygonF{apex, {x0, y}, {x1, y}}, soft(kYellow, 0.6), kInk, 2.5);
    // Three inner lines from the apex end at the base quarter points x 85, 140 and 195. With the
    // two sides this gives five rays.
    for (int i = 1; i < 4; ++i)
        line(p, apex, {x0 + (x1 - x0) * i / 4, y}, kInk, 2.5);
    // Dots mark all five base endpoints, x 30 to 250.
    for (int i = 0; i <= 4; ++i)
        dot(p, {x0 + (x1 - x0) * i / 4, y}, 4);
}

TIP("猜猜我想的数") {
    person(p, {60, 204}, 120, {kPink, QColor(200, 80, 120), QColor(60, 45, 40), true}, 20, 30);
    thoughtBubble(p, QRectF(20, 12, 90, 56), {54, 86});
    question(p, {65, 40}, 36);
    // A chain of operations from an unknown to the result. The first box is tinted red and the
    // last green.
    const QStringList steps{"？", "＋5", "×2", "－4", "20"};
    for (int i = 0; i < steps.size(); ++i) {
        // Boxes are 40 px apart and 28 px tall. Each arrow runs from 15 to 25 px below a box
        // centre, crossing the 12 px gap to the next box.
        const QPointF c(148, 24.0 + i * 40);
        box(p, QRectF(c.x() - 24, c.y() - 14, 48, 28),
            i == 4   ? soft(kGreen, 0.5)
            : i == 0 ? soft(kRed, 0.5)
                     : Qt::white,
            kInk, 8, 1.5);
        label(p, c, steps[i], 16, kInk, Qt::AlignCenter, false);
        if (i < 4)
            arrow(p, c + QPointF(0, 15), c + QPointF(0, 25), kInk, 1.8, 6);
    }
}

TIP("汽车和摩托车") {
    box(p, QRectF(0, 0, 280, 210), QColor(200, 205, 215), QColor(200, 205, 215), 0, 0);
    for (int i = 0; i < 6; ++i)
        line(p, {20.0 + i * 44, 80}, {20.0 + i * 44, 200}, Qt::white, 2);
    // The four wheels are drawn before the body so the body covers their inner halves. The
    // windscreen goes on top.
    auto topCar = [&](QPointF c, const QColor& col) {
        for (int sx : {-1, 1})
            for (int sy : {-1, 1})
                box(p, QRectF(c.x() + sx * 13 - 4, c.y() + sy * 16 - 6, 8, 12), QColor(40, 40, 50), kInk, 2,
                    1);
        box(p, QRectF(c.x() - 14, c.y() - 26, 28, 52), col, kInk, 8, 1.5);
        box(p, QRectF(c.x() - 10, c.y() - 12, 20, 18), kSky, kInk, 3, 1);
    };
    // A bike seen from above: one wheel in front, one behind, a narrow body and a handlebar line.
    auto topBike = [&](QPointF c) {
        box(p, QRectF(c.x() - 4, c.y() - 24, 8, 12), QColor(40, 40, 50), kInk, 2, 1);
        box(p, QRectF(c.x() - 4, c.y() + 12, 8, 12), QColor(40, 40, 50), kInk, 2, 1);
        box(p, QRectF(c.x() - 5, c.y() - 14, 10, 28), kRed, kInk, 4, 1.2);
        line(p, c + QPointF(-12, -12), c + QPointF(12, -12), kInk, 2);
    };
    // Three cars and three bikes alternate, 44 px apart on y 140.
    topCar({42, 140}, kBlue);
    topBike({86, 140});
    topCar({130, 140}, kYellow.darker(105));
    topBike({174, 140});
    topCar({218, 140}, kGreen);
    topBike({262, 140});
    board(p, QRectF(40, 12, 200, 52), {"20辆车", "64个轮子"}, 15, QColor(255, 246, 220), false);
}

TIP("乘4倒过来") {
    // Four empty digit boxes, 34 px apart from x 100, used for both the factor row and the product
    // row.
    auto boxes = [&](qreal y) {
        for (int i = 0; i < 4; ++i)
            box(p, QRectF(100.0 + i * 34, y, 28, 28), Qt::white, kInk, 3, 1.8);
    };
    boxes(30);
    label(p, {84, 84}, "×", 22);
    box(p, QRectF(202, 70, 28, 28), QColor(), QColor(), 0, 0);
    label(p, {216, 84}, "4", 22);
    line(p, {70, 108}, {240, 108}, kInk, 2.5);
    boxes(122);
    // One arrow links the top row's left end to the bottom row's left end. The other links the
    // bottom row's right end back up.
    curveArrow(p, {100, 44}, {100, 136}, 34, kRed, 2, 7);
    curveArrow(p, {228, 136}, {228, 44}, 34, kRed, 2, 7);
    note(p, {140, 184}, "积正好是倒过来的数", 13, kRed.darker(110));
}

TIP("凑成两元钱") {
    box(p, QRectF(0, 120, 280, 90), kWood, kBrown, 0, 0);
    const QStringList v{"1角", "5角", "1元"};
    // Ten coins in two rows of five, the second row 14 px right and 30 px down. i % 3 cycles the
    // value, the size (11, 13, 15) and the colour (silver only for the first value).
    for (int i = 0; i < 10; ++i)
        coin(p, {26.0 + (i % 5) * 34 + (i / 5) * 14, 150.0 + (i / 5) * 30},
             i % 3 == 2   ? 15
             : i % 3 == 1 ? 13
                          : 11,
             v[i % 3], i % 3 == 0 ? QColor(200, 200, 210) : kGold);
    // The handle path is drawn after the purse body so its curve starts on the body's top edge.
    QPainterPath purse;
    purse.moveTo(190, 110);
    purse.quadTo(190, 60, 230, 60);
    purse.quadTo(270, 60, 270, 110);
    purse.closeSubpath();
    box(p, QRectF(186, 106, 88, 60), kPink, kPink.darker(130), 10, 2);
    shape(p, purse, QColor(), kPink.darker(130), 3);
    label(p, {230, 136}, "2元", 20, Qt::white, Qt::AlignCenter, false);
}

TIP("上楼梯的走法") {
    // Each step is 20 px wide and 16 px high. Ten steps rise from (60, 196) to y 36, then the
    // outline drops to (260, 196) to close the fill.
    const qreal sx = 20, sy = 16;
    QPolygonF steps;
    steps << QPointF(60, 196);
    for (int i = 0; i < 10; ++i)
        steps << QPointF(60 + i * sx, 196 - (i + 1) * sy) << QPointF(60 + (i + 1) * sx, 196 - (i + 1) * sy);
    steps << QPointF(260, 196);
    shape(p, steps, QColor(230, 200, 160), kBrown, 1.5);
    for (int i = 0; i < 10; ++i)
        note(p, {70.0 + i * sx, 196 - (i + 1) * sy + 8}, QString::number(i + 1), 9, kBrown);
    person(p, {30, 198}, 70, {kOrange});
    // Footprints on steps 1, 3, 4 and 6 trace one sample route that mixes two-step and one-step
    // moves.
    const QList<int> landing{1, 3, 4, 6};
    for (int k : landing) {
        QPainterPath foot;
        // A print on step k sits at x 66 + (k − 1)·20, 3 px above that tread at y 196 − 16k.
        foot.addEllipse(QPointF(66 + (k - 1) * sx, 196 - k * sy - 3), 4, 2.5);
        shape(p, foot, kBlue, kBlue, 0);
    }
    // The blue arrow spans one step's width and the red arrow two, contrasting the two move sizes.
    curveArrow(p, {66, 176}, {86, 160}, 6, kBlue, 1.5, 5);
    curveArrow(p, {86, 160}, {124, 130}, 10, kRed, 1.5, 5);
    note(p, {90, 40}, "一步一级或两级", 13);
}

TIP("一筐鸡蛋") {
    QPainterPath basket;
    basket.moveTo(20, 100);
    basket.lineTo(130, 100);
    basket.lineTo(116, 170);
    basket.lineTo(34, 170);
    basket.closeSubpath();
    // Eggs are drawn before the basket so its body hides their lower halves. The rows hold five,
    // then four, 12 px higher.
    for (int i = 0; i < 9; ++i)
        egg(p, {36.0 + (i % 5) * 19, 96.0 - (i / 5) * 12}, 11);
    shape(p, basket, QColor(210, 170, 100), kBrown, 2);
    for (int k = 0; k < 5; ++k)
        line(p, {24.0 + k * 4, 110.0 + k * 12}, {126.0 - k * 3, 110.0 + k * 12}, kBrown, 1);
    // Two pairs of eggs (x 160/170 and 188/198), then two triples on the row below at y 196, sit
    // beside the note about grouping them.
    for (int g = 0; g < 2; ++g) {
        egg(p, {160.0 + g * 28, 170}, 9);
        egg(p, {170.0 + g * 28, 170}, 9);
    }
    for (int g = 0; g < 2; ++g)
        for (int k = 0; k < 3; ++k)
            egg(p, {160.0 + g * 44 + k * 10, 196}, 9);
    note(p, {196, 150}, "两个一堆  三个一堆", 11);
    question(p, {200, 70}, 46);
}
