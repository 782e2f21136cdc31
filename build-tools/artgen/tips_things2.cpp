// Tip pictures: knowing the things around us, the second half.

#include "TipScenes.h"

#include <QtMath>

using namespace Tip;

TIP("十二生肖") {
    // Twelve one-character names, taken one at a time with mid(i, 1) in the loop.
    const QString names = "鼠牛虎兔龙蛇马羊猴鸡狗猪";
    for (int i = 0; i < 12; ++i) {
        // Twelve places 30 degrees apart on a radius-82 circle round (140, 105); the next line
        // stretches x by 1.3 about the centre, giving an ellipse about 107 wide on each side and
        // 82 high.
        const QPointF c = polar({140, 105}, 82, i * 30);
        const QPointF at(140 + (c.x() - 140) * 1.3, c.y());
        circle(p, at, 17, soft(rainbow(i), 0.55), rainbow(i).darker(120), 2);
        label(p, at, names.mid(i, 1), 20, kInk, Qt::AlignCenter, false);
    }
    for (int i = 0; i < 12; ++i) {
        // Short links from 9 to 21 degrees past each place, stretched the same way, so they sit in
        // the gaps between neighbouring circles.
        const QPointF a = polar({140, 105}, 82, i * 30 + 9), b = polar({140, 105}, 82, i * 30 + 21);
        line(p, {140 + (a.x() - 140) * 1.3, a.y()}, {140 + (b.x() - 140) * 1.3, b.y()}, kGrey, 1.5);
    }
    label(p, {140, 96}, "12年", 22, kRed.darker(110));
    label(p, {140, 122}, "一轮", 18, kRed.darker(110));
}

TIP("公历和农历") {
    sun(p, {50, 34}, 15);
    calendarPage(p, QRectF(12, 70, 90, 96), "公历", 1, 30, {});
    moon(p, {220, 30}, 13, 0.2, QColor(120, 140, 190));
    moon(p, {254, 30}, 13, 0.5, QColor(120, 140, 190));
    box(p, QRectF(178, 70, 90, 96), Qt::white, kInk, 4, 1.5);
    box(p, QRectF(178, 70, 90, 18), kRed, kRed.darker(120), 4, 1);
    label(p, {223, 79}, "农历", 12, Qt::white, Qt::AlignCenter, false);
    const QStringList days{"初一", "初二", "初三", "……", "十五", "十六"};
    // Six days in two columns 44 apart and three rows 22 apart; index 0 (初一) and index 4 (十五) are
    // red.
    for (int i = 0; i < days.size(); ++i)
        note(p, {200.0 + (i % 2) * 44, 102.0 + (i / 2) * 22}, days[i], 12, i == 0 || i == 4 ? kRed : kInk);
    QPainterPath road;
    // Curve from the right edge of the left page (x 102) to the left edge of the right page (x
    // 178), rising toward y 150 in the middle under the lantern.
    road.moveTo(102, 180);
    road.quadTo(140, 150, 178, 180);
    shape(p, road, QColor(), QColor(210, 190, 150), 8);
    lantern(p, {140, 126}, 18);
    note(p, {140, 196}, "春节", 13, kRed.darker(110));
}

TIP("时区与北京时间") {
    const QPointF c(100, 105);
    circle(p, c, 86, kWater, kBlue, 2);
    // Meridians 15 degrees apart: each ellipse's horizontal radius is |86 sin(iπ/12)|, e.g. i = 2
    // gives 43, and i = 0 gives 0, a vertical line through the centre.
    for (int i = -5; i <= 5; ++i) {
        QPainterPath m;
        const qreal rx = qAbs(86 * qSin(i * M_PI / 12));
        m.addEllipse(c, rx, 86);
        shape(p, m, QColor(), alpha(kBlue, 110), 1);
    }
    shape(p, QPolygonF{{40, 50}, {90, 40}, {110, 70}, {70, 100}, {44, 80}}, kGrass, kGreen, 1);
    shape(p, QPolygonF{{120, 60}, {176, 70}, {180, 120}, {140, 130}, {120, 100}}, kGrass, kGreen, 1);
    dot(p, {62, 62}, 4, kRed);
    note(p, {62, 50}, "伦敦", 11, kInk);
    note(p, {62, 78}, "零时区", 11, kRed.darker(120));
    dot(p, {160, 90}, 4, kRed);
    note(p, {158, 78}, "北京", 11, kInk);
    note(p, {158, 104}, "东八区", 11, kRed.darker(120));
    // The two clocks read 8 and 0 hours, the eight-hour gap between the two marked zones.
    clock(p, {234, 56}, 34, 8, 0, false, false);
    note(p, {234, 100}, "北京 8时", 12);
    clock(p, {234, 148}, 34, 0, 0, false, false);
    note(p, {234, 194}, "伦敦 0时", 12);
}

TIP("人民币") {
    box(p, QRectF(0, 0, 280, 210), QColor(230, 210, 170), QColor(230, 210, 170), 0, 0);
    // notes and cols are read together by index and must each hold six entries.
    const QStringList notes{"1元", "5元", "10元", "20元", "50元", "100元"};
    const QList<QColor> cols{QColor(120, 160, 110), QColor(150, 90, 160), QColor(70, 110, 170),
                             QColor(170, 120, 80),  QColor(70, 150, 120), kRed};
    // Notes in two rows of three, 84 by 52 on a 90 by 62 pitch.
    for (int i = 0; i < 6; ++i)
        banknote(p, QRectF(10.0 + (i % 3) * 90, 14.0 + (i / 3) * 62, 84, 52), notes[i], cols[i]);
    coin(p, {60, 170}, 16, "1角", QColor(200, 200, 210));
    coin(p, {120, 172}, 18, "5角", kGold);
    coin(p, {190, 170}, 22, "1元", QColor(200, 200, 210));
}

TIP("温度计与负数") {
    thermometer(p, QRectF(110, 8, 60, 194), -30, 50, -5, 10);
    snowflake(p, {50, 60}, 26, kWater.darker(110));
    snowflake(p, {230, 140}, 20, kWater.darker(110));
    // Four icicles 22 pixels apart; every second one is 14 pixels shorter (40 or 26 long).
    for (int i = 0; i < 4; ++i)
        shape(p, QPolygonF{{20.0 + i * 22, 130}, {32.0 + i * 22, 130}, {26.0 + i * 22, 170.0 - (i % 2) * 14}},
              soft(kWater, 0.4), kWater.darker(120), 1);
    note(p, {230, 60}, "－5℃", 18, kBlue.darker(120));
}

TIP("生活中的负数") {
    box(p, QRectF(14, 20, 80, 170), QColor(200, 205, 215), kInk, 8, 2);
    const QStringList b{"3", "2", "1", "－1", "－2"};
    for (int i = 0; i < 5; ++i) {
        // Buttons 32 pixels apart from top to bottom; indexes above 2 are the negative floors and
        // are tinted blue.
        circle(p, {54, 48.0 + i * 32}, 13, i > 2 ? soft(kBlue, 0.5) : Qt::white, kInk, 1.5);
        label(p, {54, 48.0 + i * 32}, b[i], 13, kInk, Qt::AlignCenter, false);
    }
    shape(p, QPolygonF{{110, 120}, {170, 30}, {220, 120}}, QColor(150, 170, 140), kInk, 1.5);
    QPainterPath basin;
    basin.moveTo(210, 120);
    basin.quadTo(240, 190, 270, 120);
    shape(p, basin, QColor(230, 200, 140), kInk, 1.5);
    // Dashed sea level at y = 120, where the mountain's base and the basin's rim sit; the mountain
    // rises above it and the basin dips below.
    dashed(p, {104, 120}, {276, 120}, kBlue, 2);
    note(p, {130, 134}, "0米", 12, kBlue.darker(120));
    note(p, {170, 20}, "高山", 11);
    note(p, {240, 180}, "低于海平面", 11);
}

TIP("条形码") {
    shape(p, QPolygonF{{10, 200}, {10, 60}, {150, 20}, {270, 60}, {270, 200}}, QColor(255, 230, 190), kBrown,
          1.5);
    box(p, QRectF(40, 70, 150, 110), Qt::white, kInk, 3, 1.5);
    const QString digits = "6901234567892";
    qreal x = 52;
    // Sixty slots from x = 52: even slots are bars and odd slots gaps; a slot is 3 wide when (7i +
    // 3) % 4 == 0, e.g. i = 3 gives 24 % 4 = 0, otherwise 1.5, and each is followed by 0.6 of
    // space.
    for (int i = 0; i < 60; ++i) {
        const qreal w = (i * 7 + 3) % 4 == 0 ? 3 : 1.5;
        if (i % 2 == 0)
            box(p, QRectF(x, 80, w, 72), kInk, kInk, 0, 0);
        x += w + 0.6;
    }
    note(p, {110, 164}, "690123456789", 12, kInk, Qt::AlignCenter, false);
    // The last digit is set apart and circled in red.
    note(p, {172, 164}, "2", 12, kRed, Qt::AlignCenter, false);
    circle(p, {172, 164}, 8, QColor(), kRed, 1.5);
    shape(p, QPolygonF{{222, 40}, {262, 28}, {270, 50}, {236, 62}}, kGrey, kInk, 1.5);
    box(p, QRectF(244, 56, 14, 40), kGrey, kInk, 3, 1.5);
    // Semi-transparent beam from the scanner head down to the bars.
    shape(p, QPolygonF{{224, 48}, {150, 100}, {150, 120}}, alpha(kRed, 110), Qt::transparent, 0);
}

TIP("邮政编码") {
    box(p, QRectF(10, 30, 260, 150), QColor(255, 250, 240), kInk, 3, 1.5);
    const QString code = "100000";
    // Six boxes 22 pixels apart, each holding one character of code.
    for (int i = 0; i < 6; ++i) {
        box(p, QRectF(22.0 + i * 22, 42, 18, 20), Qt::white, kRed, 0, 1.5);
        label(p, {31.0 + i * 22, 52}, code.mid(i, 1), 13, kInk, Qt::AlignCenter, false);
    }
    box(p, QRectF(214, 40, 44, 50), soft(kGreen, 0.5), kGreen.darker(120), 0, 2);
    flower(p, {236, 62}, 9, 5, kRed, false);
    for (int i = 0; i < 3; ++i)
        line(p, {70.0, 110.0 + i * 22}, {220.0, 110.0 + i * 22}, kGrey, 2);
}

TIP("身份证号码") {
    // Group sizes 6, 8, 3 and 1 add up to 18 cells of 13.5 pixels; groups, names and cols are read
    // together and need four entries each.
    const QList<int> groups{6, 8, 3, 1};
    const QStringList names{"地址码", "出生日期", "顺序码", "校验码"};
    const QList<QColor> cols{kBlue, kGreen, kOrange, kRed};
    const qreal s = 13.5;
    qreal x = 12;
    for (int g = 0; g < 4; ++g) {
        const qreal x0 = x;
        for (int i = 0; i < groups[g]; ++i) {
            box(p, QRectF(x, 80, s, 28), soft(cols[g], 0.6), cols[g].darker(120), 0, 1.2);
            note(p, {x + s / 2, 94}, "×", 10, kInk, Qt::AlignCenter, false);
            x += s;
        }
        // Brace under the group just drawn, from x0 to the current x.
        brace(p, {x0 + 1, 112}, {x - 1, 112}, -8, {}, cols[g].darker(120));
        // Labels alternate between y 140 and 156 so neighbours don't overlap; the last one, under
        // a single cell, is smaller.
        label(p, {(x0 + x) / 2, g % 2 ? 156.0 : 140.0}, names[g], g == 3 ? 11 : 13, cols[g].darker(130));
        // 2-pixel gap after each group; with 18 cells and four gaps x ends at 12 + 243 + 8 = 263.
        x += 2;
    }
    label(p, {140, 40}, "18位", 18, kInk);
}

TIP("地图上的比例尺") {
    box(p, QRectF(10, 10, 260, 190), QColor(240, 248, 230), kInk, 4, 1.5);
    QPainterPath river;
    river.moveTo(10, 60);
    river.cubicTo(90, 100, 140, 20, 270, 80);
    shape(p, river, QColor(), kWater, 6);
    dot(p, {60, 130}, 6, kRed);
    note(p, {60, 146}, "甲城", 12);
    dot(p, {200, 110}, 6, kRed);
    note(p, {200, 126}, "乙城", 12);
    dashed(p, {60, 130}, {200, 110}, kInk);
    // The bar is 120 pixels for 100 km, so the filled first 60 pixels are 50 km, and the 50 km
    // label sits at their end, x = 200.
    rulerBar(p, QRectF(140, 160, 120, 10), 0, 2, 1, 1);
    box(p, QRectF(140, 160, 60, 10), kInk, kInk, 0, 0);
    note(p, {148, 178}, "0", 10);
    note(p, {200, 178}, "50千米", 10);
    note(p, {252, 178}, "100千米", 10);
    note(p, {200, 192}, "1：5000000", 11);
}

TIP("指南针与方向") {
    box(p, QRectF(14, 100, 110, 80), QColor(200, 150, 70), QColor(140, 100, 40), 6, 2);
    circle(p, {69, 140}, 26, QColor(220, 180, 100), QColor(140, 100, 40), 1.5);
    QPainterPath spoon;
    spoon.addEllipse(QPointF(69, 134), 14, 10);
    shape(p, spoon, QColor(60, 60, 70), kInk, 1.5);
    line(p, {69, 140}, {69, 176}, QColor(60, 60, 70), 4);
    note(p, {69, 194}, "司南：勺柄指南", 11);
    const QPointF c(200, 100);
    circle(p, c, 66, Qt::white, kBlue, 4);
    const QStringList dirs{"北", "东北", "东", "东南", "南", "西南", "西", "西北"};
    // Eight directions 45 degrees apart starting with north; odd indexes are the in-between ones,
    // set closer (46 against 50) and smaller, and north is red.
    for (int i = 0; i < 8; ++i)
        label(p, polar(c, i % 2 ? 46 : 50, i * 45), dirs[i], i % 2 ? 11 : 16, i == 0 ? kRed : kInk,
              Qt::AlignCenter, false);
    // The red half of the needle points up toward north and the white half down, both 34 long from
    // c.
    shape(p, QPolygonF{c + QPointF(-7, 0), c + QPointF(0, -34), c + QPointF(7, 0)}, kRed, kInk, 1);
    shape(p, QPolygonF{c + QPointF(-7, 0), c + QPointF(0, 34), c + QPointF(7, 0)}, Qt::white, kInk, 1);
    dot(p, c, 3);
}

TIP("度量衡的由来") {
    hand(p, {50, 160}, 70, {true, true, true, true, true});
    dimension(p, {14, 110}, {74, 68}, "一拃", -14, kRed, 13);
    box(p, QRectF(110, 90, 60, 44), QColor(170, 140, 80), QColor(110, 90, 40), 3, 2);
    box(p, QRectF(104, 108, 8, 10), QColor(170, 140, 80), QColor(110, 90, 40), 1, 1.5);
    note(p, {140, 150}, "方升", 12);
    rulerBar(p, QRectF(186, 60, 86, 26), 0, 10, 100, 2);
    // Labels 0, 50 and 100 at i = 0, 5 and 10, seven pixels per step: x 194, 229 and 264.
    for (int i = 0; i <= 10; i += 5)
        note(p, {194 + i * 7.0, 96}, QString::number(i * 10), 10);
    note(p, {229, 112}, "米尺（厘米）", 11);
}

TIP("半斤八两") {
    line(p, {30, 70}, {260, 60}, QColor(150, 100, 50), 6);
    // The beam runs from (30, 70) to (260, 60), dropping about 0.043 per pixel; the marks step 10
    // in x and 0.43 in y so they follow it.
    for (int i = 0; i < 14; ++i)
        dot(p, {120.0 + i * 10, 64.5 - i * 0.43}, 1.6, kGold);
    line(p, {60, 40}, {60, 68}, kInk, 1.5);
    line(p, {48, 70}, {30, 130}, kInk, 1.2);
    line(p, {48, 70}, {70, 130}, kInk, 1.2);
    QPainterPath pan;
    pan.moveTo(20, 130);
    pan.quadTo(50, 150, 80, 130);
    // closeSubpath joins the curve's end back to its start, so the pan is a closed bowl.
    pan.closeSubpath();
    shape(p, pan, QColor(200, 205, 215), kInk, 1.5);
    apple(p, {40, 122}, 9);
    apple(p, {60, 120}, 9);
    // Cord from the beam at x = 220, where its height is 70 - 10 × 190/230 ≈ 61.7.
    line(p, {220, 61}, {220, 110}, kInk, 1.2);
    weight(p, {220, 140}, 30, {}, QColor(90, 90, 100));
    note(p, {140, 170}, "一斤＝十六两（旧制）", 13);
}

TIP("身体上的尺子") {
    person(p, {140, 196}, 150, {kOrange}, 90, 90);
    // The arm-span arrow from 68 to 212 (144 long) sits beside the height arrow from 46 to 196
    // (150 long), nearly equal as the note says.
    arrow(p, {68, 108}, {212, 108}, kRed, 1.8, 7, true);
    note(p, {140, 28}, "两臂伸开的长度≈身高", 12, kRed.darker(110));
    arrow(p, {236, 46}, {236, 196}, kBlue, 1.8, 7, true);
    note(p, {254, 120}, "身\n高", 12, kBlue.darker(120));
    hand(p, {36, 190}, 34, {true, true, false, false, false});
    note(p, {36, 126}, "一拃", 11);
    // Two footprints 28 pixels apart, the second 5 pixels higher.
    for (int k = 0; k < 2; ++k) {
        QPainterPath foot;
        foot.addEllipse(QPointF(70.0 + k * 28, 198.0 - k * 5), 8, 4);
        shape(p, foot, kBrown, kInk, 1);
    }
    note(p, {84, 180}, "一步", 11);
}
