// Tip pictures: the world of shapes, the second half.

#include "TipScenes.h"

#include <QtMath>

using namespace Tip;

TIP("立体图形家族") {
    const QStringList names{"长方体", "正方体", "圆柱", "圆锥", "球"};
    cuboid(p, QRectF(8, 60, 40, 30), {12, -10}, soft(kBlue, 0.4), false);
    cuboid(p, QRectF(66, 58, 32, 32), {11, -9}, soft(kOrange, 0.4), false);
    cylinder(p, QRectF(120, 44, 34, 48), soft(kGreen, 0.4), false);
    cone(p, QRectF(172, 40, 40, 52), soft(kPurple, 0.4), false);
    sphere(p, {246, 72}, 20, kRed);
    for (int i = 0; i < 5; ++i)
        label(p, {32.0 + i * 54, 112}, names[i], 13, kInk);
    // Things from home beside them: toothpaste box, puzzle cube, can, cone, ball.
    cuboid(p, QRectF(6, 150, 46, 16), {8, -6}, soft(kTeal, 0.3), false);
    cuboid(p, QRectF(70, 144, 26, 26), {8, -7}, kYellow, false);
    // The 3-by-3 grid is drawn over the same rectangle as the yellow cuboid's front, so it reads
    // as a puzzle cube face.
    grid(p, QRectF(70, 144, 26, 26), 3, 3, kInk, 1);
    can(p, QRectF(124, 136, 28, 40), kRed);
    shape(p, QPolygonF{{180, 146}, {204, 146}, {192, 194}}, QColor(230, 180, 110), kBrown, 1.5);
    circle(p, {192, 142}, 12, QColor(255, 220, 230), kPink, 1.5);
    circle(p, {246, 162}, 18, kOrange, kInk, 1.5);
    line(p, {228, 162}, {264, 162}, kInk, 1.2);
}

TIP("分形与雪花曲线") {
    for (int k = 0; k < 4; ++k)
        shape(p, koch({36.0 + k * 68, 74}, 30, k), k == 3 ? soft(kWater, 0.4) : soft(kBlue, 0.75),
              kBlue.darker(120), 1.3);
    for (int k = 0; k < 3; ++k)
        arrow(p, {66.0 + k * 68, 74}, {76.0 + k * 68, 74}, kInk, 1.5, 5);
    // A fern: every frond a smaller copy of the whole.
    std::function<void(QPointF, qreal, qreal, int)> frond = [&](QPointF base, qreal len, qreal dir,
                                                                int depth) {
        const QPointF tip = polar(base, len, dir);
        // Width 2 applies only to depth 2, the main stem. Depth 2 draws 1 + 12 + 144 = 157 lines.
        line(p, base, tip, kGreen.darker(110), depth > 1 ? 2 : 1);
        if (depth == 0)
            return;
        for (int i = 1; i <= 6; ++i) {
            const QPointF at = base + (tip - base) * (i / 7.0);
            const qreal l = len * 0.32 * (1 - i / 8.0);
            frond(at, l, dir - 60, depth - 1);
            frond(at, l, dir + 60, depth - 1);
        }
    };
    frond({140, 204}, 90, 80, 2);
    note(p, {60, 170}, "蕨叶", 12);
}

TIP("黄金矩形") {
    goldenSpiral(p, QRectF(14, 18, 252, 156), true);
    note(p, {140, 192}, "13、8、5、3、2、1、1", 13);
}

TIP("圆面积的由来") {
    circleToRectangle(p, {56, 100}, 46, QRectF(118, 70, 130, 50), 8);
    arrow(p, {104, 100}, {114, 100}, kRed, 2, 7);
    // Braces mark the rectangle's bottom edge as πr and its right edge as r.
    brace(p, {118, 128}, {248, 128}, -10, "πr", kInk, 15);
    brace(p, {256, 70}, {256, 120}, 8, "", kInk);
    label(p, {270, 95}, "r", 16);
}

TIP("多边形的内角和") {
    const QStringList sums{"360°", "540°", "720°"};
    for (int k = 0; k < 3; ++k) {
        const int n = k + 4;
        // For n = 4, 5, 6, triangles fan out from poly[0] as (0, t+1, t+2), giving n − 2
        // triangles. Their angle sums, (n − 2)·180, are the labels 360°, 540° and 720°.
        const QPolygonF poly = regular({48.0 + k * 92, 92}, 40, n, 180.0 / n);
        for (int t = 0; t < n - 2; ++t)
            shape(p, QPolygonF{poly[0], poly[t + 1], poly[t + 2]}, soft(rainbow(t * 2 + 1), 0.55), kInk, 1.2);
        shape(p, poly, QColor(), kInk, 2);
        dot(p, poly[0], 3.5, kRed);
        label(p, {48.0 + k * 92, 156}, sums[k], 17, kRed.darker(110));
        note(p, {48.0 + k * 92, 180}, QString("%1个三角形").arg(n - 2), 11);
    }
}

TIP("周长相等比面积") {
    // At 6.5 units per centimetre, the rectangles 9×1, 7×3 and 5×5 all have a perimeter of 20.
    const qreal u = 6.5;
    grid(p, QRectF(8, 8, 264, 194), 40, 30, QColor(225, 232, 242), 0.8);
    auto rect = [&](qreal x, qreal y, int w, int h, const QString& area, const QColor& col) {
        box(p, QRectF(x, y, w * u, h * u), soft(col, 0.55), col.darker(120), 0, 1.8);
        label(p, {x + w * u / 2, y + h * u / 2}, QString("%1×%2").arg(w).arg(h), 11, kInk, Qt::AlignCenter,
              false);
        note(p, {x + w * u / 2, y + h * u + 9}, area, 10, kInk);
    };
    rect(14, 20, 9, 1, "9平方厘米", kOrange);
    rect(14, 60, 7, 3, "21平方厘米", kGreen);
    rect(90, 110, 5, 5, "25平方厘米", kBlue);
    // A circumference of 20 gives a radius of 20/(2π) ≈ 3.18, scaled by u. Its area, π·3.18² ≈
    // 31.8, matches the note.
    circle(p, {212, 88}, 20 / (2 * M_PI) * u, soft(kRed, 0.55), kRed.darker(120), 1.8);
    note(p, {212, 124}, "约31.8平方厘米", 11);
    note(p, {212, 176}, "周长都是20厘米", 12, kRed.darker(110));
}

TIP("欧拉的多面体公式") {
    const QList<QList<QPointF>> verts{
        {{14, 40}, {64, 40}, {64, 80}, {14, 80}, {28, 28}, {78, 28}, {78, 68}, {28, 68}},
        {{100, 80}, {150, 80}, {125, 40}, {112, 68}, {162, 68}, {137, 28}},
        {{190, 82}, {240, 82}, {258, 68}, {208, 68}, {224, 20}}};
    // Each edge pairs vertex indexes into the same figure's verts list. Counting 12, 9 and 8 edges
    // and 8, 6 and 5 vertices gives the table's numbers.
    const QList<QList<QPair<int, int>>> edges{
        {{0, 1}, {1, 2}, {2, 3}, {3, 0}, {4, 5}, {5, 6}, {6, 7}, {7, 4}, {0, 4}, {1, 5}, {2, 6}, {3, 7}},
        {{0, 1}, {1, 2}, {2, 0}, {3, 4}, {4, 5}, {5, 3}, {0, 3}, {1, 4}, {2, 5}},
        {{0, 1}, {1, 2}, {2, 3}, {3, 0}, {0, 4}, {1, 4}, {2, 4}, {3, 4}}};
    for (int k = 0; k < 3; ++k) {
        for (const auto& e : edges[k])
            line(p, verts[k][e.first], verts[k][e.second], kInk, 1.6);
        for (const QPointF& v : verts[k])
            dot(p, v, 3.5, kRed);
    }
    table(p, QRectF(14, 104, 252, 74),
          {{"", "长方体", "三棱柱", "四棱锥"},
           {"顶点", "8", "6", "5"},
           {"面", "6", "5", "5"},
           {"棱", "12", "9", "8"}},
          12, [](int c, int r) { return r == 0 || c == 0 ? QColor(225, 238, 255) : QColor(); });
    label(p, {140, 194}, "顶点＋面－棱＝2", 15, kRed.darker(110));
}

TIP("只有五种正多面体") {
    const QList<int> faces{4, 6, 8, 12, 20};
    const QStringList names{"正四面体", "正方体", "正八面体", "正十二面体", "正二十面体"};
    for (int i = 0; i < 5; ++i) {
        const QPointF c(30.0 + i * 55, 80);
        polyhedron(
            p, c, 24, platonic(faces[i]), 25, -20, [i](int) { return soft(rainbow(i * 2 + 1), 0.35); }, 1.2);
        note(p, {c.x(), 132}, names[i], 10);
        note(p, {c.x(), 150}, QString("%1个面").arg(faces[i]), 10, kRed.darker(110));
    }
}

TIP("圆柱与圆锥") {
    cylinder(p, QRectF(140, 70, 90, 120), QColor(230, 240, 250), false);
    // The height of 120 splits into e = 27 and h = 93, so the cylinder's body runs from y 83.5 to
    // 176.5. The band is its bottom third, 31 high from y 145.5.
    const qreal e = 27, h = 120 - e;
    box(p, QRectF(141, 70 + e / 2 + h * 2 / 3, 88, h / 3), QColor(240, 210, 140), QColor(240, 210, 140), 0,
        0);
    for (int k = 1; k < 3; ++k)
        dashed(p, {140, 70 + e / 2 + h * k / 3}, {230, 70 + e / 2 + h * k / 3}, kInk, 1.2);
    // The cylinder is drawn again with a transparent fill so its outline sits on top of the band
    // and dashes.
    cylinder(p, QRectF(140, 70, 90, 120), QColor(0, 0, 0, 0), false);
    p.save();
    p.translate(100, 60);
    // Translating to (100, 60) before rotate(125) turns the cone about that point, tipping it to
    // pour. The dots below trace the stream into the cylinder.
    p.rotate(125);
    cone(p, QRectF(-44, -60, 88, 100), soft(kOrange, 0.4), false);
    p.restore();
    for (int i = 0; i < 6; ++i)
        dot(p, {150.0 + i * 4, 70.0 + i * 10}, 1.8, QColor(220, 180, 100));
    note(p, {70, 170}, "倒3次\n正好倒满", 13, kRed.darker(110));
    note(p, {70, 20}, "等底等高", 12);
}

TIP("三角形的三边关系") {
    auto sticks = [&](qreal y, const QList<int>& lens, int kind) {
        const qreal u = 16;
        const QPointF a(20, y);
        if (kind == 0) {
            const QPointF b = a + QPointF(lens[2] * u, 0);
            // With base c = lens[2], the third corner lies x = (a² − b² + c²)/(2c) along it and
            // √(a² − x²) up. For 3, 4, 5: x = (9 − 16 + 25)/10 = 1.8 and height = 2.4, so the
            // corner is a + (28.8, -38.4).
            const qreal x = (lens[0] * lens[0] - lens[1] * lens[1] + lens[2] * lens[2]) / (2.0 * lens[2]);
            const QPointF c = a + QPointF(x * u, -qSqrt(lens[0] * lens[0] - x * x) * u);
            line(p, a, b, kBlue, 5);
            line(p, a, c, kOrange, 5);
            line(p, c, b, kGreen, 5);
        } else {
            line(p, a, a + QPointF(lens[2] * u, 0), kBlue, 5);
            // Sticks that can't close are left hanging with a lift of 24 or 6, shortened to 0.97
            // of their length. Here 3 + 4 falls short of 8 and only equals 7.
            const qreal lift = kind == 1 ? 24 : 6;
            line(p, a, a + QPointF(lens[0] * u * 0.97, -lift), kOrange, 5);
            line(p, a + QPointF(lens[2] * u, 0), a + QPointF(lens[2] * u - lens[1] * u * 0.97, -lift), kGreen,
                 5);
        }
        note(p, {214, y - 10}, QString("%1、%2、%3厘米").arg(lens[0]).arg(lens[1]).arg(lens[2]), 11);
        kind == 0 ? tick(p, {258, y - 12}, 16) : cross(p, {258, y - 12}, 14);
    };
    sticks(66, {3, 4, 5}, 0);
    sticks(130, {3, 4, 8}, 1);
    sticks(190, {3, 4, 7}, 2);
}

TIP("钟面上的角") {
    const QList<QPair<int, int>> times{{3, 0}, {4, 0}, {3, 30}};
    const QStringList deg{"90°", "120°", "75°"};
    for (int i = 0; i < 3; ++i) {
        const QPointF c(48.0 + i * 92, 92);
        clock(p, c, 40, times[i].first, times[i].second, false, false, true, kBlue);
        // The hour hand is at hour·30 + minute·0.5 and the minute hand at minute·6. At 3:30 that
        // is 105 and 180, so the sector from 105 spans 75. At 4:00 it runs from 0 and spans 120.
        const qreal h = times[i].first * 30 + times[i].second * 0.5, m = times[i].second * 6;
        sector(p, c, 24, qMin(h, m), qAbs(h - m) > 180 ? 360 - qAbs(h - m) : qAbs(h - m), alpha(kOrange, 120),
               Qt::transparent, 0);
        label(p, {c.x(), 156}, deg[i], 17, kRed.darker(110));
        note(p, {c.x(), 180},
             QString("%1:%2").arg(times[i].first).arg(times[i].second, 2, 10, QLatin1Char('0')), 12);
    }
}
