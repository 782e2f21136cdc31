// Tip pictures: the famous mathematicians, each a portrait medallion with one
// small emblem of the idea they are best known for. Chinese mathematicians first.

#include "TipScenes.h"

using namespace Tip;

namespace {

const QColor kWhiteHair(245, 245, 245);
const QColor kGreyHair(170, 170, 175);
const QPointF kE(197, 105); // centre of the emblem area

// Counting-rod numerals 1 … 9, upright (units) or lying (tens).
void rodDigit(QPainter& p, QPointF c, int d, bool upright, qreal s, const QColor& col) {
    // d is split into one five-bar and a remainder of single rods, e.g. d = 7 gives fives = 1 and
    // ones = 2. d = 0 draws nothing.
    const int fives = d / 5, ones = d % 5;
    for (int i = 0; i < ones; ++i) {
        // Centres the single rods on c, spaced 0.28·s apart: for ones = 3 and s = 12, i = 0, 1, 2
        // give offsets −3.36, 0 and 3.36.
        const qreal o = (i - (ones - 1) / 2.0) * s * 0.28;
        // Upright rods are vertical strokes spread along x. Lying rods are horizontal strokes
        // spread along y. Both are s long.
        if (upright)
            line(p, c + QPointF(o, -s / 2), c + QPointF(o, s / 2), col, 2);
        else
            line(p, c + QPointF(-s / 2, o), c + QPointF(s / 2, o), col, 2);
    }
    // The five is one crossbar, 4 px beyond the rods: above them when upright, to their left when
    // lying.
    if (fives) {
        if (upright)
            line(p, c + QPointF(-s / 2, -s / 2 - 4), c + QPointF(s / 2, -s / 2 - 4), col, 2);
        else
            line(p, c + QPointF(-s / 2 - 4, -s / 2), c + QPointF(-s / 2 - 4, s / 2), col, 2);
    }
}

} // namespace

// Every tip here first calls portrait with a braced list (hair style, hair colour, hat, beard,
// three flags, a colour), a name and two caption strings. It then draws the emblem in the
// right-hand area, x 120 to 280.
TIP("赵爽") {
    portrait(p,
             {Hair::Short, QColor(40, 35, 35), Hat::Scarf, Beard::Short, false, false, false,
              QColor(120, 150, 200)},
             "赵爽", "约公元3世纪", "三国·吴");
    // The emblem is lifted 10 px above kE so the note at y 190 has room below it.
    xianTu(p, kE + QPointF(0, -10), 128, 0);
    note(p, {kE.x(), 190}, "弦图", 14);
}

TIP("刘徽") {
    portrait(p,
             {Hair::Short, QColor(40, 35, 35), Hat::ScholarCap, Beard::Long, false, false, false,
              QColor(110, 160, 120)},
             "刘徽", "约公元3世纪", "魏晋");
    // The circle and both polygons share this centre, 12 px above kE, and the size argument 62.
    const QPointF c = kE + QPointF(0, -12);
    circle(p, c, 62, soft(kTeal, 0.85), kInk, 2);
    // The 12-gon is red and drawn thinner over the circle; the hexagon is blue on top. Both have
    // an invalid fill colour.
    shape(p, regular(c, 62, 12), QColor(), kRed, 1.8);
    shape(p, regular(c, 62, 6), QColor(), kBlue, 2);
    // The label sits on kE.x() like most emblem text, so it centres under the figure.
    label(p, {kE.x(), 180}, "π≈3.14", 20, kRed.darker(110));
}

TIP("祖冲之") {
    portrait(p,
             {Hair::Short, QColor(40, 35, 35), Hat::ScholarCap, Beard::Full, false, false, false,
              QColor(150, 120, 190)},
             "祖冲之", "429—500", "南北朝");
    // The faint rods are drawn first so the numbers lie on top. Tops step 30, 38, 46 with i % 3
    // and bottoms alternate 180 and 170 with i % 2, so neighbouring rods differ in length and
    // lean. x runs from 128 to 264 in steps of 17.
    for (int i = 0; i < 9; ++i) // counting rods behind, faintly
        line(p, {128.0 + i * 17, 30.0 + (i % 3) * 8}, {140.0 + i * 17, 180.0 - (i % 2) * 10},
             QColor(236, 220, 190), 5);
    // The three lines stack 28 px apart (y 34, 62, 90), putting the inequality between its two
    // bounds.
    label(p, {kE.x(), 34}, "3.1415926", 19, kInk);
    label(p, {kE.x(), 62}, "＜ π ＜", 22, kRed);
    label(p, {kE.x(), 90}, "3.1415927", 19, kInk);
    note(p, {kE.x(), 124}, "密率", 14);
    formula(p, {kE.x(), 164}, "{355/113}", 34, kRed.darker(110));
}

TIP("秦九韶") {
    portrait(p,
             {Hair::Short, QColor(40, 35, 35), Hat::Official, Beard::Moustache, false, false, false,
              QColor(200, 90, 80)},
             "秦九韶", "南宋 《数书九章》", "1247年");
    // The open book is painted before the rod digits so they appear written on its pages.
    openBook(p, QRectF(128, 40, 140, 110), QColor(120, 90, 60));
    for (int col = 0; col < 4; ++col)
        for (int row = 0; row < 3; ++row) {
            // The formula gives varied digits that always stay in 1 … 9, e.g. col = 1, row = 2
            // gives (7 + 6) % 9 + 1 = 5, drawn as a lone crossbar.
            const int d = (col * 7 + row * 3) % 9 + 1;
            // Columns are 17 px apart from x 145. Columns 2 and 3 get 8 px more, leaving a gap at
            // the book's spine. Rows 0 and 2 are upright and row 1 lying, as the rods alternate by
            // place.
            rodDigit(p, {145.0 + col * 17 + (col > 1 ? 8 : 0), 62.0 + row * 30}, d, row % 2 == 0, 12, kInk);
        }
    label(p, {kE.x(), 180}, "数书九章", 18, kBrown);
}

TIP("杨辉") {
    portrait(p,
             {Hair::Short, QColor(40, 35, 35), Hat::ScholarCap, Beard::Short, false, false, false,
              QColor(80, 140, 170)},
             "杨辉", "南宋", "钱塘人");
    // These are the first six rows of the triangle, hard-coded rather than computed.
    const QList<QList<int>> rows{{1}, {1, 1}, {1, 2, 1}, {1, 3, 3, 1}, {1, 4, 6, 4, 1}, {1, 5, 10, 10, 5, 1}};
    for (int r = 0; r < rows.size(); ++r)
        for (int k = 0; k < rows[r].size(); ++k) {
            // Row r is centred on kE.x() by offsetting k by r/2, e.g. r = 5, k = 0 gives x = 197 −
            // 62.5. Rows are 27 px apart from y 32, so the last row is at 167.
            const QPointF at(kE.x() + (k - r / 2.0) * 25, 32 + r * 27);
            // Each row takes its own rainbow(r) hue, soft-filled with a full-colour outline.
            circle(p, at, 11, soft(rainbow(r), 0.6), rainbow(r), 1.2);
            // Two-digit entries (the 10s in the last row) drop to size 12 so they fit in the
            // radius-11 circle.
            label(p, at, QString::number(rows[r][k]), rows[r][k] >= 10 ? 12 : 14, kInk, Qt::AlignCenter,
                  false);
        }
    note(p, {kE.x(), 192}, "杨辉三角", 13);
}

TIP("程大位") {
    portrait(p,
             {Hair::Short, QColor(40, 35, 35), Hat::RoundCap, Beard::Short, false, false, false,
              QColor(170, 120, 80)},
             "程大位", "1533—1606", "明代");
    abacus(p, QRectF(126, 20, 144, 92), 7, {1, 5, 9, 2});
    threadBook(p, QRectF(160, 122, 70, 78), "算法统宗");
}

TIP("徐光启") {
    portrait(p,
             {Hair::Short, QColor(40, 35, 35), Hat::Official, Beard::Long, false, false, false,
              QColor(190, 70, 70)},
             "徐光启", "1562—1633", "明代");
    threadBook(p, QRectF(128, 22, 74, 110), "几何原本");
    // A triangle, a circle and two parallel blue lines (y 160 and 180) stand for the book's
    // figures.
    shape(p, QPolygonF{{222, 40}, {262, 95}, {208, 100}}, soft(kOrange, 0.5), kOrange.darker(120), 2);
    circle(p, {238, 140}, 24, soft(kTeal, 0.6), kTeal, 2);
    line(p, {130, 160}, {200, 160}, kBlue, 2.5);
    line(p, {130, 180}, {200, 180}, kBlue, 2.5);
    note(p, {165, 194}, "平行线", 11);
}

TIP("熊庆来") {
    portrait(
        p, {Hair::Side, QColor(40, 35, 35), Hat::None, Beard::None, true, false, false, QColor(90, 100, 130)},
        "熊庆来", "1893—1969", "中国");
    // A journal page. Its grey text lines end at 206, 198 or 190 with i % 3, so they look ragged.
    box(p, QRectF(132, 26, 84, 112), QColor(250, 248, 240), kInk, 3, 1.5);
    label(p, {174, 44}, "《科学》", 16, kBlue.darker(120));
    for (int i = 0; i < 6; ++i)
        line(p, {142.0, 64.0 + i * 11}, {206.0 - (i % 3) * 8, 64.0 + i * 11}, kGrey, 2);
    // The envelope's flap is drawn as two lines from its top corners to its centre. The red stamp
    // sits 20 px in from the right edge.
    QRectF env(186, 118, 82, 56);
    box(p, env, QColor(255, 240, 210), kInk, 3, 1.5);
    line(p, env.topLeft(), env.center(), kInk, 1.2);
    line(p, env.topRight(), env.center(), kInk, 1.2);
    box(p, QRectF(env.right() - 20, env.top() + 6, 14, 16), kRed, kRed, 1, 0);
    note(p, {172, 192}, "从文章里发现人才", 11);
}

TIP("华罗庚") {
    portrait(
        p, {Hair::Side, QColor(40, 35, 35), Hat::None, Beard::None, true, false, false, QColor(80, 110, 150)},
        "华罗庚", "1910—1985", "中国");
    // The shop banner spans x 124 to 274, so its label at x 199 is centred on it.
    box(p, QRectF(124, 26, 150, 22), kRed, kRed.darker(120), 3, 1.5);
    label(p, {199, 37}, "杂货铺", 14, Qt::white, Qt::AlignCenter, false);
    // The counter is drawn first. The book and abacus rest on its top edge at y 120, and the three
    // drawer fronts sit 46 px apart on it.
    box(p, QRectF(124, 120, 150, 70), kWood, kBrown, 2, 2);
    book(p, QRectF(136, 88, 60, 36), "数学", kBlue);
    abacus(p, QRectF(204, 80, 64, 42), 5, {3, 1, 4});
    for (int i = 0; i < 3; ++i)
        box(p, QRectF(134.0 + i * 46, 134, 36, 44), soft(kWood, 0.3), kBrown, 2, 1.2);
}

TIP("苏步青") {
    portrait(p, {Hair::Short, kWhiteHair, Hat::None, Beard::None, false, false, false, QColor(90, 120, 160)},
             "苏步青", "1902—2003", "中国");
    // Grass, then the cow standing in it, then the curve in the open sky above.
    grass(p, QRectF(120, 150, 160, 60));
    animal(p, Animal::Cow, {186, 128}, 72, false);
    QPainterPath curve;
    curve.moveTo(130, 60);
    // The cubic runs from (130, 60) to (266, 34). Its controls dip up then down to give an
    // S-shaped curve.
    curve.cubicTo(170, 10, 200, 100, 266, 34);
    shape(p, curve, QColor(), kPurple, 3);
    note(p, {236, 70}, "曲线", 12);
}

TIP("陈省身") {
    portrait(p, {Hair::Side, kWhiteHair, Hat::None, Beard::None, true, false, false, QColor(110, 90, 140)},
             "陈省身", "1911—2004", "中国");
    // A paper sheet holding four characters in a 2 × 2 grid (x 170/226, y 62/140), with a small
    // red seal box at its lower right.
    box(p, QRectF(134, 22, 126, 168), QColor(255, 250, 236), QColor(200, 170, 120), 4, 2);
    label(p, {170, 62}, "数", 46, kInk, Qt::AlignCenter, false);
    label(p, {226, 62}, "学", 46, kInk, Qt::AlignCenter, false);
    label(p, {170, 140}, "好", 46, kInk, Qt::AlignCenter, false);
    label(p, {226, 140}, "玩", 46, kInk, Qt::AlignCenter, false);
    box(p, QRectF(238, 168, 16, 16), kRed, kRed.darker(120), 2, 1);
}

TIP("吴文俊") {
    portrait(p, {Hair::Side, kGreyHair, Hat::None, Beard::None, true, false, false, QColor(80, 130, 120)},
             "吴文俊", "1919—2017", "中国");
    // monitor calls the lambda with the screen rect g. Everything inside is placed relative to
    // g.topLeft(), so moving the monitor moves its contents.
    monitor(p, QRectF(128, 34, 142, 130), [](QPainter& p, const QRectF& g) {
        shape(p,
              QPolygonF{g.topLeft() + QPointF(14, 70), g.topLeft() + QPointF(44, 14),
                        g.topLeft() + QPointF(66, 70)},
              QColor(), QColor(140, 230, 140), 2);
        for (int i = 0; i < 4; ++i)
            note(p, g.topLeft() + QPointF(76, 16 + i * 16), i % 2 ? "b＝c" : "a＋b", 11,
                 QColor(140, 230, 140), Qt::AlignLeft | Qt::AlignVCenter, false);
    });
    note(p, {199, 186}, "用电脑证明几何定理", 11);
}

TIP("陈景润") {
    portrait(
        p, {Hair::Side, QColor(40, 35, 35), Hat::None, Beard::None, true, false, false, QColor(90, 110, 140)},
        "陈景润", "1933—1996", "中国");
    // The backdrop uses the same colour for fill and border with zero widths, and is drawn first
    // so later items sit on it.
    box(p, QRectF(120, 6, 160, 120), QColor(250, 240, 220), QColor(250, 240, 220), 0, 0);
    box(p, QRectF(150, 24, 92, 44), Qt::white, kInk, 2, 1.5);
    label(p, {196, 46}, "1＋2", 26, kRed);
    // The desktop is at y 130 to 142. The legs at x 136 and 262 hang from its lower edge to y 200.
    box(p, QRectF(124, 130, 150, 12), kWood, kBrown, 2, 1.5);
    line(p, {136, 142}, {136, 200}, kBrown, 5);
    line(p, {262, 142}, {262, 200}, kBrown, 5);
    // The left paper pile: six sheets, each 4 px right and 5 px up from the one below. The right
    // pile has four sheets drifting 3 px left instead.
    for (int i = 0; i < 6; ++i)
        box(p, QRectF(140.0 + i * 4, 118.0 - i * 5, 56, 12), Qt::white, kGrey, 1, 1);
    for (int i = 0; i < 4; ++i)
        box(p, QRectF(206.0 - i * 3, 118.0 - i * 5, 52, 12), Qt::white, kGrey, 1, 1);
    pencil(p, {232, 96}, {268, 76}, kOrange, 6);
}

TIP("丘成桐") {
    portrait(
        p,
        {Hair::Side, QColor(40, 35, 35), Hat::None, Beard::None, false, false, false, QColor(70, 110, 170)},
        "丘成桐", "1949年生", "美籍华人");
    // For each i, path a follows one mesh line as v runs 0 … 1, and path b the crossing line with
    // u and v swapped. This gives nine lines each way.
    for (int i = 0; i <= 8; ++i) { // a bent surface in a mesh
        QPainterPath a, b;
        for (int k = 0; k <= 8; ++k) {
            const qreal u = i / 8.0, v = k / 8.0;
            // The base grid is a sheared square, 130 px wide and 120 px tall, raised by a bump of
            // 30·sin(v·3.14) that halves as u goes to 1. For example, u = 0, v = 0.5 gives x =
            // 195, y ≈ 40 − 30 = 10.
            const QPointF pu(130 + v * 130 + u * 10, 40 + u * 120 - 30 * std::sin(v * 3.14) * (1 - u * 0.5));
            const QPointF pv(130 + u * 130 + v * 10, 40 + v * 120 - 30 * std::sin(u * 3.14) * (1 - v * 0.5));
            // The first point of each path must be a moveTo; later points join with lineTo.
            k == 0 ? a.moveTo(pu) : a.lineTo(pu);
            k == 0 ? b.moveTo(pv) : b.lineTo(pv);
        }
        shape(p, a, QColor(), soft(kPurple, 0.4), 1);
        shape(p, b, QColor(), soft(kPurple, 0.4), 1);
    }
    // The two ribbons converge on the medal centre at (197, 102). The medal is drawn after them so
    // it covers their lower ends.
    line(p, {180, 30}, {196, 70}, kBlue, 6);
    line(p, {214, 30}, {198, 70}, kRed, 6);
    circle(p, {197, 102}, 36, kGold, kGold.darker(140), 2.5);
    circle(p, {197, 102}, 28, QColor(), kGold.darker(120), 1.5);
    label(p, {197, 102}, "★", 26, kGold.darker(150), Qt::AlignCenter, false);
    label(p, {197, 160}, "菲尔兹奖", 18, kInk);
    label(p, {197, 184}, "1982", 16, kInk);
}
