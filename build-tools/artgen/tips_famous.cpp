// Tip pictures: famous problems, the first half. Each shows the question, never its answer.

#include "TipScenes.h"

#include <QtMath>

using namespace Tip;

namespace {
// Stepping by width / 9 gives ten bars from the left edge to the right. The extra 0.1 lets the
// last bar, at r.right(), still pass the test when the repeated additions come out a hair over.
void cage(QPainter& p, const QRectF& r) {
    for (qreal x = r.left(); x <= r.right() + 0.1; x += r.width() / 9)
        line(p, {x, r.top()}, {x, r.bottom()}, QColor(190, 140, 70), 3);
    line(p, r.topLeft(), r.topRight(), QColor(160, 110, 50), 4);
    line(p, r.bottomLeft(), r.bottomRight(), QColor(160, 110, 50), 4);
    // The handle is a 40-wide quadratic arch whose control point sits 26 above the top rail. A
    // quadratic peaks halfway to its control point, so the handle rises 13 above the rail.
    QPainterPath handle;
    handle.moveTo(r.center().x() - 20, r.top());
    handle.quadTo(r.center().x(), r.top() - 26, r.center().x() + 20, r.top());
    shape(p, handle, QColor(), QColor(160, 110, 50), 4);
}
} // namespace

TIP("鸡兔同笼") {
    board(p, QRectF(60, 10, 160, 30), {"头35个，脚94只"}, 17, QColor(255, 246, 220), false);
    const QRectF r(30, 70, 220, 118);
    animal(p, Animal::Chicken, {70, 140}, 44);
    animal(p, Animal::Rabbit, {120, 150}, 46);
    animal(p, Animal::Chicken, {170, 138}, 44, true);
    animal(p, Animal::Rabbit, {215, 150}, 44, true);
    animal(p, Animal::Chick, {96, 104}, 28);
    // The cage is painted last so its bars lie over the animals.
    cage(p, r);
}

TIP("物不知数") {
    // pile draws groups stacks of per coins, 22 apart starting at c.x − 30, with each coin 6
    // higher than the one below. Then it lays left loose coins in a row 18 apart to their right.
    // In the first call the stacks sit at x 30 and 52 and the two loose coins at 94 and 112. Each
    // call's left matches the remainder in its text.
    auto pile = [&](QPointF c, int groups, int per, int left, const QString& text) {
        for (int g = 0; g < groups; ++g)
            for (int k = 0; k < per; ++k)
                oldCoin(p, c + QPointF(g * 22 - 30, -k * 6), 8);
        for (int k = 0; k < left; ++k)
            oldCoin(p, c + QPointF(groups * 22 - 10 + k * 18, 0), 8);
        note(p, c + QPointF(16, 20), text, 12);
    };
    pile({60, 60}, 2, 3, 2, "三个一数剩2");
    pile({60, 120}, 1, 5, 3, "五个一数剩3");
    pile({60, 180}, 1, 7, 2, "七个一数剩2");
    // Nine coins in a 3 × 3 block, with a question mark above, stand for the unknown total.
    for (int i = 0; i < 9; ++i)
        oldCoin(p, {210.0 + (i % 3) * 18 - 18, 150.0 - (i / 3) * 12}, 9);
    question(p, {210, 70}, 60);
}

TIP("韩信点兵") {
    box(p, QRectF(0, 150, 280, 60), QColor(230, 205, 150), QColor(230, 205, 150), 0, 0);
    // Twenty-eight soldiers stand in four rows of seven. Each later row moves 6 right and 18 down,
    // so it is painted in front of the row behind it.
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 7; ++col) {
            const QPointF f(24.0 + col * 20 + row * 6, 120.0 + row * 18);
            person(p, f, 30, {kRed.darker(110), QColor(90, 60, 40), QColor(40, 30, 30)}, 10, 10);
        }
    box(p, QRectF(196, 110, 70, 50), kWood, kBrown, 2, 1.5);
    person(p, {231, 112}, 62, {QColor(200, 170, 60), QColor(90, 60, 40), QColor(40, 30, 30), false, true}, 20,
           150);
    // The board shows the three group sizes the soldiers line up by.
    board(p, QRectF(16, 14, 110, 34), {"3  5  7"}, 20, QColor(255, 246, 220), false);
}

TIP("百鸡问题") {
    board(p, QRectF(8, 10, 264, 64), {"公鸡一只5钱  母鸡一只3钱", "小鸡3只1钱"}, 14, QColor(255, 246, 220),
          false);
    animal(p, Animal::Chicken, {50, 130}, 60);
    animal(p, Animal::Chicken, {112, 136}, 48, true);
    for (int i = 0; i < 3; ++i)
        animal(p, Animal::Chick, {150.0 + i * 22, 172.0 - (i % 2) * 8}, 24);
    person(p, {244, 200}, 100, {kBlue, QColor(70, 90, 140), QColor(40, 30, 30), false, true}, 20, 60);
    // Five coins form a diagonal stack, each one 3 to the right of and 8 below the one before.
    for (int i = 0; i < 5; ++i)
        oldCoin(p, {214.0 + i * 3, 140.0 + i * 8}, 5);
}

TIP("和尚分馒头") {
    // bun builds a dome. From the left base at (−r, 0.4r), one quadratic rises to the top centre
    // (0, −0.9r) and a second falls to (r, 0.4r); closing the subpath adds the flat bottom.
    auto bun = [&](QPointF c, qreal r) {
        QPainterPath b;
        b.moveTo(c + QPointF(-r, r * 0.4));
        b.quadTo(c + QPointF(-r, -r * 0.9), c + QPointF(0, -r * 0.9));
        b.quadTo(c + QPointF(r, -r * 0.9), c + QPointF(r, r * 0.4));
        b.closeSubpath();
        shape(p, b, QColor(252, 250, 240), QColor(180, 170, 150), 1.2);
    };
    box(p, QRectF(80, 120, 120, 12), kWood, kBrown, 2, 1.5);
    box(p, QRectF(104, 92, 72, 30), QColor(210, 170, 110), kBrown, 6, 1.5);
    // The five buns on the tray alternate between two heights through i % 2.
    for (int i = 0; i < 5; ++i)
        bun({114.0 + i * 13, 90.0 - (i % 2) * 6}, 8);
    const Look monk{QColor(240, 170, 60), QColor(200, 130, 40), kSkin, false, true};
    person(p, {40, 200}, 110, monk, 70, 70);
    // The big monk's three buns have the middle one raised 8. The three small monks share the
    // single bun at (230, 128), matching the two notes.
    for (int i = 0; i < 3; ++i)
        bun({28.0 + i * 12, 112 - (i == 1 ? 8.0 : 0)}, 7);
    const Look small{QColor(240, 190, 90), QColor(200, 150, 60), kSkin};
    for (int i = 0; i < 3; ++i)
        person(p, {200.0 + i * 30, 200}, 70, small, 40, 40);
    bun({230, 128}, 9);
    note(p, {140, 166}, "大和尚一人3个", 12);
    note(p, {228, 108}, "小和尚三人1个", 12);
}

TIP("宝塔点灯") {
    box(p, QRectF(0, 0, 280, 210), QColor(40, 50, 100), QColor(40, 50, 100), 0, 0);
    moon(p, {40, 36}, 16, 0.3);
    for (int f = 0; f < 7; ++f) {
        // Floor f is 60 + 14f wide at y 32 + 24f. The top floor is therefore 60 wide at y 32, and
        // the bottom floor (f = 6) is 144 wide at y 176.
        const qreal w = 60 + f * 14, y = 32 + f * 24;
        box(p, QRectF(140 - w / 2 + 8, y + 4, w - 16, 20), QColor(180, 120, 80), kInk, 1, 1);
        shape(p, QPolygonF{{140 - w / 2 - 4, y + 6}, {140, y - 4}, {140 + w / 2 + 4, y + 6}},
              kRed.darker(120), kInk, 1);
        // lamps doubles from floor to floor (3 << f gives 3, 6, 12 … 192), but shown caps the
        // drawn lanterns at 3 + 2f. The floors therefore show 3, 5, 7 … 15 lanterns, hinting at
        // the growth without drawing it out.
        const int lamps = 3 << f;
        const int shown = qMin(lamps, 3 + f * 2);
        for (int k = 0; k < shown; ++k)
            lantern(p, {140 - (w - 24) / 2 + (w - 24) * (shown > 1 ? k / qreal(shown - 1) : 0.5), y + 17}, 6);
    }
    // The spire rises from just below the top roof's peak (y 28) up to y 8.
    shape(p, QPolygonF{{134, 30}, {140, 8}, {146, 30}}, kGold, kInk, 1);
    note(p, {238, 40}, "塔尖3盏", 12, Qt::white, Qt::AlignCenter, false);
    note(p, {238, 188}, "越往下越多", 12, Qt::white, Qt::AlignCenter, false);
}

TIP("李白打酒") {
    box(p, QRectF(0, 160, 280, 50), QColor(220, 210, 190), QColor(220, 210, 190), 0, 0);
    house(p, QRectF(170, 60, 100, 104), QColor(255, 235, 200), QColor(90, 90, 100));
    line(p, {180, 60}, {180, 14}, kBrown, 3);
    shape(p, QPolygonF{{180, 16}, {214, 20}, {210, 48}, {180, 44}}, QColor(255, 246, 220), kRed, 1.5);
    label(p, {196, 32}, "酒", 18, kRed, Qt::AlignCenter, false);
    person(p, {80, 196}, 120, {QColor(230, 235, 245), QColor(200, 205, 220), QColor(40, 30, 30), false, true},
           30, 55);
    QPainterPath jug;
    jug.addEllipse(QPointF(116, 150), 10, 13);
    shape(p, jug, QColor(120, 160, 190), kInk, 1.3);
    for (int i = 0; i < 3; ++i)
        flower(p, {20.0 + i * 18, 170.0 - (i % 2) * 8}, 6, 5, kPink);
    note(p, {60, 26}, "遇店加一倍", 13);
    note(p, {60, 46}, "见花喝一斗", 13);
}

TIP("勾股定理") {
    pythagorasSquares(p, {110, 120}, 14, 3, 4, true);
    label(p, {131, 130}, "3", 14, kOrange.darker(130));
    label(p, {100, 92}, "4", 14, kGreen.darker(130));
    label(p, {142, 90}, "5", 14, kBlue.darker(130));
    formula(p, {66, 188}, "3^2＋4^2＝5^2", 17, kRed.darker(110));
}

TIP("洛书与幻方") {
    water(p, QRectF(0, 140, 150, 70));
    QPainterPath shell;
    // The shell path is built here but filled only after the head and legs, so it covers their
    // inner halves.
    shell.addEllipse(QPointF(72, 120), 56, 36);
    circle(p, {134, 118}, 12, QColor(150, 190, 120), kInk, 1.3);
    for (qreal x : {-40.0, 40.0})
        circle(p, {72 + x, 150}, 10, QColor(150, 190, 120), kInk, 1.3);
    shape(p, shell, QColor(120, 160, 90), kInk, 1.8);
    // Nine hexagonal plates in a 3 × 3 grid, 22 apart across and 18 apart down, pattern the shell.
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) {
            const QPointF cc(50.0 + c * 22, 102.0 + r * 18);
            shape(p, regular(cc, 10, 6, 30), QColor(170, 200, 130), QColor(90, 120, 60), 1);
        }
    dot(p, {142, 116}, 1.8);
    magicSquare(p, QRectF(166, 50, 100, 100), 24);
    note(p, {216, 168}, "洛书", 14);
}

TIP("田忌赛马") {
    const QStringList grade{"上", "中", "下"};
    for (int i = 0; i < 3; ++i) {
        // Rows i = 0, 1, 2 at y 50, 108 and 166 pair each grade label with a horse on both sides.
        animal(p, Animal::Horse, {50, 50.0 + i * 58}, 48);
        label(p, {22, 40.0 + i * 58}, grade[i], 16, kBlue.darker(120));
        animal(p, Animal::Horse, {228, 50.0 + i * 58}, 48, true);
        label(p, {258, 40.0 + i * 58}, grade[i], 16, kRed.darker(110));
    }
    label(p, {50, 200}, "田忌", 14, kBlue.darker(120));
    label(p, {228, 200}, "齐王", 14, kRed.darker(110));
    // Tian Ji's slow horse against the king's fast one, fast against middle, middle against slow.
    arrow(p, {84, 160}, {196, 48}, kGreen.darker(120), 2, 8, true);
    arrow(p, {84, 46}, {196, 102}, kOrange, 2, 8, true);
    arrow(p, {84, 104}, {196, 160}, kPurple, 2, 8, true);
}

TIP("曹冲称象") {
    water(p, QRectF(0, 120, 280, 90));
    box(p, QRectF(0, 110, 70, 100), QColor(200, 180, 130), QColor(200, 180, 130), 0, 0);
    boat(p, {158, 132}, 150, kWood);
    // The red line across the hull at y 132 is the waterline the note refers to. The small arrow
    // from the figure points at it.
    line(p, {100, 132}, {214, 132}, kRed, 2);
    animal(p, Animal::Elephant, {160, 96}, 80);
    person(p, {40, 116}, 56, {kRed, QColor(90, 70, 60)}, 20, 100);
    arrow(p, {60, 86}, {96, 126}, kRed, 1.5, 6);
    note(p, {230, 160}, "刻下水位线", 12);
    // Three grey blocks on the bank alternate height through i % 2.
    for (int i = 0; i < 3; ++i)
        box(p, QRectF(12.0 + i * 16, 160.0 - (i % 2) * 8, 14, 10), kGrey, kInk, 3, 1);
}

TIP("高斯求和") {
    box(p, QRectF(20, 12, 240, 60), QColor(50, 80, 70), kBrown, 4, 4);
    label(p, {140, 42}, "1＋2＋3＋……＋100＝？", 18, Qt::white, Qt::AlignCenter, false);
    // Three desks stand 56 apart with a face behind each. Only the middle face gets true as its
    // fifth argument.
    for (int i = 0; i < 3; ++i) {
        box(p, QRectF(20.0 + i * 56, 150, 50, 12), kWood, kBrown, 2, 1);
        face(p, {45.0 + i * 56, 132}, 14, QColor(50, 40, 35), i == 1, 2);
    }
    person(p, {232, 202}, 110, {kBlue, QColor(70, 90, 140)}, 30, 160);
    box(p, QRectF(226, 78, 50, 34), QColor(60, 70, 70), QColor(120, 80, 40), 3, 3);
    note(p, {251, 95}, "?", 16, Qt::white, Qt::AlignCenter, false);
}

TIP("斐波那契兔子") {
    grass(p, QRectF(0, 0, 280, 130));
    // Fifteen fence posts 19 apart (x 6 to 272), with one rail at y 108, stand behind the rabbits.
    for (int i = 0; i < 15; ++i)
        line(p, {6.0 + i * 19, 100}, {6.0 + i * 19, 128}, kWood, 3);
    line(p, {0, 108}, {280, 108}, kWood, 2);
    animal(p, Animal::Rabbit, {50, 60}, 40);
    animal(p, Animal::Rabbit, {96, 58}, 36, true);
    animal(p, Animal::Rabbit, {160, 64}, 26);
    animal(p, Animal::Rabbit, {200, 54}, 44, true);
    animal(p, Animal::Rabbit, {240, 70}, 26, true);
    const QStringList seq{"1", "2", "3", "5", "8", "13", "……"};
    for (int i = 0; i < seq.size(); ++i) {
        label(p, {24.0 + i * 38, 170}, seq[i], 20, kRed.darker(110));
        // Arrows go only between terms, so none is drawn after the last one.
        if (i < seq.size() - 1)
            arrow(p, {36.0 + i * 38, 170}, {52.0 + i * 38, 170}, kInk, 1.5, 6);
        // The small circles under each term show at most three pairs: min(3, value) gives 1, 2,
        // then 3 for every larger term. The closing "……" converts to 0 through toInt, so it gets
        // no circles.
        for (int k = 0; k < qMin(3, seq[i].toInt()); ++k)
            circle(p, {16.0 + i * 38 + k * 8, 146}, 3.5, Qt::white, kPink.darker(120), 1.2);
    }
    note(p, {140, 196}, "每月的兔子对数", 12);
}

TIP("七桥问题") {
    QList<QPointF> lands;
    sevenBridges(p, QRectF(12, 10, 256, 124), &lands);
    sevenBridgesGraph(p, QRectF(70, 142, 140, 60), false, false);
    note(p, {232, 176}, "能不重复\n走完七座桥吗？", 11);
}

TIP("汉诺塔") {
    hanoi(p, QRectF(12, 20, 256, 170), 5);
}

TIP("棋盘上的麦粒") {
    const qreal s = 22;
    // An 8 × 8 board of 22-pixel squares starts at (10, 14), and (r + c) % 2 alternates the two
    // wood colours.
    for (int r = 0; r < 8; ++r)
        for (int c = 0; c < 8; ++c)
            box(p, QRectF(10 + c * s, 14 + r * s, s, s),
                (r + c) % 2 ? QColor(170, 120, 80) : QColor(245, 225, 190), kInk, 0, 0.5);
    for (int i = 0; i < 8; ++i) { // the grains double square by square along the first row
        // Square i shows 2^i grains capped at 16: 1, 2, 4, 8, then 16 for the rest. They sit in
        // rows of four, 4.5 apart, so 16 grains fill a 4 × 4 patch inside one square. The grains
        // go in the row at y 14 + 7s, the lowest row of the board.
        const int n = qMin(1 << i, 16);
        for (int k = 0; k < n; ++k) {
            QPainterPath g;
            g.addEllipse(QPointF(14 + i * s + (k % 4) * 4.5 + 2, 14 + 7 * s + 4 + (k / 4) * 4.5), 1.8, 1.2);
            shape(p, g, kGold, kGold.darker(140), 0.5);
        }
    }
    shape(p, QPolygonF{{176, 190}, {186, 170}, {196, 190}}, kGold, kGold.darker(130), 1);
    person(p, {236, 200}, 120, {kPurple, QColor(90, 60, 120), QColor(120, 90, 60), false, true}, 120, 120);
    shape(p, QPolygonF{{222, 86}, {226, 72}, {232, 82}, {236, 70}, {240, 82}, {246, 72}, {250, 86}}, kGold,
          kInk, 1);
}
