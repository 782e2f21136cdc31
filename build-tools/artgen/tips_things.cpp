// Tip pictures: knowing the things around us, the first half.

#include "TipScenes.h"

#include <QtMath>

using namespace Tip;

namespace {

// The cart body is a 92 by 26 box above c; the two wheels sit 28 pixels either side of c on its
// centre line.
void roundWheelCart(QPainter& p, QPointF c, bool square) {
    box(p, QRectF(c.x() - 46, c.y() - 40, 92, 26), kOrange, kInk, 5, 1.5);
    for (int s : {-1, 1}) {
        const QPointF w = c + QPointF(s * 28, 0);
        // With square set, each wheel is a four-sided regular shape of radius 20; the last
        // argument is 25 for the left wheel and 65 for the right, so the two squares are turned
        // differently.
        if (square)
            shape(p, regular(w, 20, 4, 45 + s * 20), QColor(80, 80, 90), kInk, 1.5);
        else
            wheel(p, w, 15, 6);
    }
}

void tiling(QPainter& p, const QRectF& r, int sides, const QColor& a, const QColor& b) {
    p.save();
    // Clip to r so tiles running past the rectangle are cut off at its edge; the border is drawn
    // after restore so it is not clipped.
    p.setClipRect(r);
    const qreal s = 18;
    if (sides == 4) {
        // Square tiles of 18 pixels; the colour follows the parity of int((x + y)/s), and since
        // neighbours differ by s in x or y, adjacent squares get different colours.
        for (qreal y = r.top(); y < r.bottom(); y += s)
            for (qreal x = r.left(); x < r.right(); x += s)
                shape(p, QPolygonF(QRectF(x, y, s, s)), (int((x + y) / s) % 2) ? a : b, kInk, 1);
    } else if (sides == 3) {
        // Height of an equilateral triangle of side 18, about 15.6, used as the row step.
        const qreal h = s * qSqrt(3.0) / 2;
        // Each step draws an upward triangle and the downward one to its right; odd rows shift by
        // half a side, and starting k at -1 with a bound one side past the width keeps both edges
        // filled.
        for (int row = 0; row * h < r.height(); ++row)
            for (int k = -1; k * s < r.width() + s; ++k) {
                const qreal y = r.top() + row * h, x = r.left() + k * s + (row % 2 ? s / 2 : 0);
                shape(p, QPolygonF{{x, y + h}, {x + s / 2, y}, {x + s, y + h}}, a, kInk, 1);
                shape(p, QPolygonF{{x + s / 2, y}, {x + s * 1.5, y}, {x + s, y + h}}, b, kInk, 1);
            }
    } else {
        // Hexagons of radius 11: centres are c√3 ≈ 19.1 apart in a row and rows are 1.5c = 16.5
        // apart, odd rows shifted half a step; colour b falls where row + col is a multiple of 3.
        const qreal c = 11, hw = c * qSqrt(3.0);
        for (int row = -1; row * c * 1.5 < r.height() + c; ++row)
            for (int col = -1; col * hw < r.width() + hw; ++col)
                shape(
                    p,
                    regular({r.left() + col * hw + (row % 2 ? hw / 2 : 0), r.top() + row * c * 1.5}, c, 6, 0),
                    (row + col) % 3 ? a : b, kInk, 1);
    }
    // Restoring here also removes the clip.
    p.restore();
    box(p, r, QColor(), kInk, 2, 1.5);
}

} // namespace

TIP("车轮为什么是圆的") {
    box(p, QRectF(0, 150, 280, 60), QColor(200, 200, 205), QColor(200, 200, 205), 0, 0);
    // On round wheels the axle stays at y = 135, which the straight dashed line along it shows.
    roundWheelCart(p, {70, 135}, false);
    dashed(p, {10, 135}, {130, 135}, kRed, 1.6);
    roundWheelCart(p, {210, 128}, true);
    QPainterPath bumpy;
    // Six arcs, each 20 wide with its control point at y = 118, trace the bumpy path of the
    // square-wheeled cart from x 150 to 270.
    bumpy.moveTo(150, 135);
    for (int i = 0; i < 6; ++i)
        bumpy.quadTo(155 + i * 20, 118, 160 + i * 20, 135);
    p.save();
    p.setPen(QPen(kRed, 1.6, Qt::DashLine));
    p.drawPath(bumpy);
    p.restore();
    label(p, {70, 178}, "平稳", 16, kGreen.darker(120));
    label(p, {210, 178}, "一颠一颠", 16, kRed.darker(110));
}

TIP("井盖为什么是圆的") {
    box(p, QRectF(0, 0, 140, 210), QColor(190, 190, 195), QColor(190, 190, 195), 0, 0);
    circle(p, {70, 105}, 52, QColor(110, 110, 120), kInk, 2);
    // Slats every 12 pixels from -36 to +36; each spans ±√(2500 - (12i)²), a chord of a radius-50
    // circle inside the 52 lid, e.g. i = 3 gives about ±34.7.
    for (int i = -3; i <= 3; ++i)
        line(p, {70.0 + i * 12, 105 - qSqrt(2500.0 - i * i * 144)},
             {70.0 + i * 12, 105 + qSqrt(2500.0 - i * i * 144)}, QColor(80, 80, 90), 1.5);
    shape(p, QPolygonF{{160, 150}, {260, 150}, {272, 176}, {148, 176}}, QColor(60, 60, 70), kInk, 1.5);
    p.save();
    // The square cover is turned 45 degrees about (210, 120), so a corner points down toward the
    // opening; the dashed arrow shows it dropping in.
    p.translate(210, 120);
    p.rotate(45);
    box(p, QRectF(-30, -30, 60, 60), QColor(130, 130, 140), kInk, 0, 2);
    p.restore();
    arrow(p, {210, 60}, {210, 150}, kRed, 2, 8, false, Qt::DashLine);
    cross(p, {252, 40}, 22);
    note(p, {210, 198}, "方盖会斜着掉下去", 12);
}

TIP("蜂巢的六边形") {
    // The lambda picks cells by index where i % 5 == 1 or i % 7 == 3, i.e. 1, 3, 6, 10, 11, 16, 17
    // and so on.
    honeycomb(p, QRectF(0, 0, 280, 210), 22, [](int i) { return i % 5 == 1 || i % 7 == 3; });
    animal(p, Animal::Bee, {90, 70}, 40);
    animal(p, Animal::Bee, {200, 140}, 40, true);
}

TIP("地砖的密铺") {
    // Three tilings in 80-pixel squares side by side, passing 3, 4 and 6 for the sides; any value
    // other than 3 or 4 takes the hexagon branch.
    tiling(p, QRectF(10, 14, 80, 80), 3, soft(kYellow, 0.3), soft(kOrange, 0.4));
    tiling(p, QRectF(100, 14, 80, 80), 4, soft(kBlue, 0.5), soft(kTeal, 0.5));
    tiling(p, QRectF(190, 14, 80, 80), 6, soft(kGreen, 0.5), soft(kGreen, 0.2));
    const QPointF c(140, 150);
    const QPolygonF pent = regular({0, 0}, 24, 5, 0);
    for (int i = 0; i < 3; ++i) {
        p.save();
        p.translate(c);
        // Each pentagon turns a further 108 degrees, its inner angle; three use 324 degrees and
        // leave a 36-degree gap at c, which the cross marks.
        p.rotate(i * 108);
        // Moves out by twice the apothem 24 cos 36° ≈ 19.4, about 38.8 pixels, before the half
        // turn.
        p.translate(0, -24 * qCos(M_PI / 5) - 24 * qCos(M_PI / 5));
        p.rotate(180);
        shape(p, pent, soft(kPurple, 0.4), kInk, 1.5);
        p.restore();
    }
    cross(p, c + QPointF(-2, 34), 16);
    note(p, {230, 150}, "正五边形\n拼不满", 13, kRed.darker(110));
}

TIP("稳固的三角形") {
    bicycle(p, {70, 150}, 26, kInk);
    bicycleTriangles(p, {70, 150}, 26);
    const QPointF t(70, 14);
    QPolygonF tower{{50, 96}, {70, 14}, {90, 96}};
    shape(p, tower, QColor(), kGrey, 2);
    for (int i = 0; i < 3; ++i) {
        const qreal y1 = 40 + i * 20, y2 = y1 + 20;
        // The tower's half-width grows linearly from 0 at the apex (y = 14) to 20 at the base (y =
        // 96); e.g. y = 40 gives 26/82 × 20 ≈ 6.3. Each brace crosses from one side at y1 to the
        // other at y2.
        const qreal w1 = (y1 - 14) / 82 * 20, w2 = (y2 - 14) / 82 * 20;
        line(p, {70 - w1, y1}, {70 + w2, y2}, kRed, 1.6);
        line(p, {70 + w1, y1}, {70 - w2, y2}, kRed, 1.6);
    }
    line(p, t + QPointF(-24, 20), t + QPointF(24, 20), kGrey, 2);
    // Six crossed bays, 20 wide and 70 high, between the rails from x 150 to 270.
    for (int i = 0; i < 6; ++i) {
        const qreal x = 150 + i * 20;
        line(p, {x, 70}, {x + 20, 140}, kInk, 2.5);
        line(p, {x + 20, 70}, {x, 140}, kInk, 2.5);
    }
    line(p, {150, 70}, {270, 70}, kInk, 2);
    line(p, {150, 140}, {270, 140}, kInk, 2);
    box(p, QRectF(140, 60, 12, 90), kBlue, kInk, 2, 1.5);
    arrow(p, {238, 160}, {272, 160}, kInk, 2, 7);
    note(p, {70, 196}, "三角形很稳", 13);
    note(p, {208, 186}, "平行四边形能伸缩", 13);
}

TIP("易拉罐的形状") {
    can(p, QRectF(30, 40, 80, 130), kRed);
    QPainterPath dome;
    // Arc from x 32 to 108 bowing up toward y 146 inside the can's bottom, the inward-curved base
    // the note names.
    dome.moveTo(32, 164);
    dome.quadTo(70, 146, 108, 164);
    shape(p, dome, QColor(), kInk, 1.5);
    cuboid(p, QRectF(150, 64, 70, 106), {28, -22}, soft(kGreen, 0.4), true);
    note(p, {70, 192}, "罐底向里凹", 12);
    note(p, {196, 192}, "用料一样多", 12);
}

TIP("认识钟表") {
    clock(p, {140, 105}, 92, 3, 0, true, true, true, kBlue);
}

TIP("一小时六十分") {
    box(p, QRectF(14, 30, 110, 140), QColor(200, 160, 110), QColor(150, 110, 60), 14, 2);
    for (int r = 0; r < 4; ++r)
        for (int k = 0; k < 3; ++k) {
            // Twelve spots in a 4 by 3 grid 30 pixels apart; each gets (r + k) % 3 + 1 small
            // wedges 7 pixels apart, so 1 to 3, e.g. r = 1, k = 1 gives 3.
            const QPointF c(38.0 + k * 30, 58.0 + r * 30);
            for (int m = 0; m < (r + k) % 3 + 1; ++m)
                shape(
                    p,
                    QPolygonF{c + QPointF(m * 7 - 6, -8), c + QPointF(m * 7, -8), c + QPointF(m * 7 - 3, 8)},
                    QColor(120, 80, 40), QColor(120, 80, 40), 1);
        }
    clock(p, {200, 66}, 48, 10, 10, false);
    protractor(p, {200, 186}, 60);
}

TIP("24时计时法") {
    clock(p, {60, 80}, 50, 3, 0, false);
    box(p, QRectF(170, 46, 100, 62), QColor(50, 55, 70), kInk, 8, 2);
    label(p, {220, 77}, "15:00", 24, QColor(120, 240, 140), Qt::AlignCenter, false);
    arrow(p, {118, 80}, {164, 80}, kOrange, 2.5, 8, true);
    // Cell colour callback: header row 0 gets light blue, every other row an invalid QColor.
    table(p, QRectF(40, 148, 200, 52), {{"车次", "开车", "到达"}, {"G8", "14:30", "18:05"}}, 12,
          [](int, int r) { return r == 0 ? QColor(220, 235, 255) : QColor(); });
}

TIP("年月日与闰年") {
    box(p, QRectF(0, 0, 170, 210), QColor(30, 40, 80), QColor(30, 40, 80), 0, 0);
    QPainterPath orbit;
    orbit.addEllipse(QPointF(86, 100), 74, 46);
    shape(p, orbit, QColor(), QColor(160, 180, 230), 1.5);
    sun(p, {86, 100}, 16);
    circle(p, {160, 100}, 9, kBlue, Qt::white, 1.5);
    shape(p, QPolygonF{{156, 98}, {162, 94}, {164, 102}}, kGreen, kGreen, 0);
    label(p, {86, 170}, "一年", 16, Qt::white, Qt::AlignCenter, false);
    // Colour callback marks day 29 in red and gives an invalid QColor for the rest.
    calendarPage(p, QRectF(176, 40, 96, 110), "2月", 4, 29, [](int d) { return d == 29 ? kRed : QColor(); });
    // Red ring at x = 176 + 96/7 × 4.5 ≈ 237.7 and y = 40 + 18.7 + 91.3/6 × 5.5 ≈ 142.4, the
    // middle of column 4 and row 5 counted from 0 when the page below an 18.7-pixel band is split
    // into 7 columns and 6 rows.
    circle(p, {176 + 96.0 / 7 * 4.5, 40 + 18.7 + (110 - 18.7) / 6 * 5.5}, 9, QColor(), kRed, 2);
}

TIP("大月和小月") {
    QList<QPointF> knuckles, dips;
    // fist fills knuckles and dips; the loops below read four knuckles and three dips, so it must
    // supply at least that many.
    fist(p, QRectF(40, 100, 200, 100), &knuckles, &dips);
    // Knuckles read 1, 3, 5, 7 and then 8, 10, 12 on the way back; dips read 2, 4, 6 and then 9,
    // 11, the knuckle count of long and short months.
    const QStringList up{"1\n8", "3\n10", "5\n12", "7"}, down{"2\n9", "4\n11", "6"};
    for (int i = 0; i < 4; ++i)
        label(p, knuckles[i] + QPointF(0, -36), up[i], 15, kRed.darker(110));
    for (int i = 0; i < 3; ++i)
        label(p, dips[i] + QPointF(0, 24), down[i], 14, kBlue.darker(120));
    note(p, {140, 20}, "凸起是大月（31天），凹处是小月", 12);
}

TIP("日历里的秘密") {
    calendarPage(p, QRectF(20, 12, 240, 186), "5月", 3, 31, {});
    // Cell size when the 240 by 186 page below a 24-pixel band has 7 columns and 6 rows: about
    // 34.3 by 27.
    const qreal cw = 240.0 / 7, ch = (186 - 24) / 6.0;
    // The frame covers a 3 by 3 block starting at column 2, row 2, about 102.9 by 81 pixels; the
    // ring marks its middle cell.
    const QRectF frame(20 + cw * 2, 12 + 24 + ch * 2, cw * 3, ch * 3);
    box(p, frame, alpha(kOrange, 40), kOrange, 3, 3);
    circle(p, frame.center(), 10, QColor(), kRed, 2);
}
