// Tip pictures: fun puzzles, the second half.

#include "TipScenes.h"

#include <QtMath>

using namespace Tip;

TIP("数页码") {
    openBook(p, QRectF(30, 30, 160, 120), kBlue);
    for (int i = 0; i < 5; ++i) {
        line(p, {42.0, 50.0 + i * 16}, {100.0, 50.0 + i * 16}, kGrey, 2);
        line(p, {120.0, 50.0 + i * 16}, {178.0, 50.0 + i * 16}, kGrey, 2);
    }
    note(p, {44, 140}, "98", 12);
    note(p, {176, 140}, "99", 12);
    // Digits 0 to 9 are scattered rather than lined up. The column is d % 3, shifted 8 right when
    // d / 3 is odd, the row is d / 3 at 40 apart, and odd digits drop 8. For d = 7: x = 210 + 1·24
    // + 0 = 234 and y = 36 + 2·40 + 8 = 124.
    for (int d = 0; d < 10; ++d)
        label(p, {210.0 + (d % 3) * 24 + (d / 3 % 2) * 8, 36.0 + (d / 3) * 40 + (d % 2) * 8},
              QString::number(d), 18, rainbow(d));
}

TIP("数字1有几个") {
    // Row r holds the text of r·10+1 through r·10+10, so row 0 starts at "1" and the last cell of
    // row 9 is "100".
    QList<QStringList> rows;
    for (int r = 0; r < 10; ++r) {
        QStringList row;
        for (int c = 1; c <= 10; ++c)
            row << QString::number(r * 10 + c);
        rows << row;
    }
    const QRectF area(12, 8, 256, 194);
    // Dividing 256 by 194 ten ways gives cells 25.6 wide and 19.4 tall. Every text position below
    // is a cell centre at (c + 0.5) and (r + 0.5) cells.
    const qreal cw = area.width() / 10, ch = area.height() / 10;
    grid(p, area, 10, 10, kInk, 1);
    for (int r = 0; r < 10; ++r)
        for (int c = 0; c < 10; ++c) {
            const QString s = rows[r][c];
            const QFontMetricsF fm(font(11, false, true));
            // The number is centred by starting half its measured advance left of the cell centre.
            // It is then drawn one character at a time so each "1" alone can turn red.
            qreal x = area.left() + cw * (c + 0.5) - fm.horizontalAdvance(s) / 2;
            for (const QChar ch1 : s) {
                const QString one(ch1);
                note(p, {x, area.top() + ch * (r + 0.5)}, one, 11, one == "1" ? kRed : kInk,
                     Qt::AlignLeft | Qt::AlignVCenter, false);
                // Stepping x by each character's own advance keeps the separate pieces spaced as
                // one number. Left alignment is needed because x already holds each piece's left
                // edge.
                x += fm.horizontalAdvance(one);
            }
        }
}

TIP("星期几") {
    // Only day 1 gets a colour. Every other day gets a default QColor().
    calendarPage(p, QRectF(12, 20, 150, 170), "2024年1月", 1, 31,
                 [](int d) { return d == 1 ? kRed : QColor(); });
    note(p, {60, 200}, "1日是星期一", 11, kRed.darker(110));
    // The second page is given 0 and 0 and no colour function. A 7-by-5 grid is laid over its
    // lower part, y 104 to 166, so its day cells stay empty beside the question mark.
    calendarPage(p, QRectF(184, 70, 86, 96), "3月", 0, 0, {}, false);
    grid(p, QRectF(184, 104, 86, 62), 7, 5, QColor(200, 210, 225), 1);
    question(p, {226, 40}, 44);
}

TIP("渡河") {
    water(p, QRectF(90, 0, 190, 210));
    box(p, QRectF(0, 0, 90, 210), QColor(225, 205, 150), QColor(225, 205, 150), 0, 0);
    // Twelve people stand in rows of four 20 apart; i / 4 gives three rows 60 apart. The fourth
    // style field is true for i = 1, 4, 7 and 10.
    for (int i = 0; i < 12; ++i)
        person(p, {14.0 + (i % 4) * 20, 70.0 + (i / 4) * 60}, 44,
               {rainbow(i), QColor(70, 80, 110), QColor(40, 30, 30), i % 3 == 1}, 15, 15);
    boat(p, {160, 120}, 120);
    // Five boards, 20 apart from x 112 to 192, stand for the five seats named in the note below.
    for (int s = 0; s < 5; ++s)
        box(p, QRectF(112.0 + s * 20, 106, 14, 6), kBrown, kBrown.darker(130), 1, 0.8);
    person(p, {120, 106}, 40, {kRed, QColor(70, 80, 110)}, 20, 60);
    line(p, {132, 84}, {152, 140}, kBrown, 2.5);
    note(p, {200, 170}, "5个座位", 13);
}

TIP("小小数独") {
    const QRectF r(60, 25, 160, 160);
    // Zero means an empty cell and is skipped below. Only the four given digits are drawn.
    const int given[4][4] = {{1, 0, 0, 0}, {0, 0, 2, 0}, {0, 3, 0, 0}, {0, 0, 0, 4}};
    grid(p, r, 4, 4, kInk, 1.2);
    // The 160-wide square makes 40-unit cells. These thick centre lines and the border split it
    // into four 2-by-2 boxes, and digits sit at cell centres r.left() + 20 + j·40.
    line(p, {r.center().x(), r.top()}, {r.center().x(), r.bottom()}, kInk, 3.5);
    line(p, {r.left(), r.center().y()}, {r.right(), r.center().y()}, kInk, 3.5);
    box(p, r, QColor(), kInk, 0, 3.5);
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            if (given[i][j])
                label(p, {r.left() + 20 + j * 40, r.top() + 20 + i * 40}, QString::number(given[i][j]), 24,
                      kBlue.darker(120), Qt::AlignCenter, false);
}

TIP("一笔画小房子") {
    // Counting the lines drawn below, a and b each meet four lines, c and d three, and top two.
    // That leaves exactly two odd points, c and d, where a single stroke must begin and end.
    const QPointF a(80, 90), b(200, 90), c(200, 190), d(80, 190), top(140, 24);
    shape(p, QPolygonF{a, b, c, d}, QColor(), kInk, 3);
    line(p, a, c, kInk, 3);
    line(p, b, d, kInk, 3);
    line(p, a, top, kInk, 3);
    line(p, top, b, kInk, 3);
    for (const QPointF& v : {a, b, c, d, top})
        dot(p, v, 5, kRed);
}

TIP("切饼") {
    plate(p, {120, 118}, 220);
    QPainterPath cake;
    cake.addEllipse(QPointF(120, 108), 88, 60);
    shape(p, cake, QColor(240, 190, 110), kBrown, 2);
    // Sprinkles come from (i·37) % 100 and (i·23) % 56, which spread ten dots without randomness.
    // For i = 3 that is (70 + 11, 80 + 13) = (81, 93).
    for (int i = 0; i < 10; ++i)
        dot(p, {70.0 + (i * 37) % 100, 80.0 + (i * 23) % 56}, 2.5, QColor(200, 140, 70));
    box(p, QRectF(222, 40, 12, 110), QColor(210, 215, 225), kInk, 5, 1.5);
    box(p, QRectF(220, 150, 16, 44), kBrown, kInk, 4, 1.5);
}

TIP("火车过桥") {
    box(p, QRectF(0, 0, 280, 120), kSky, kSky, 0, 0);
    water(p, QRectF(0, 150, 280, 60));
    box(p, QRectF(60, 118, 220, 10), QColor(150, 150, 160), kInk, 0, 1.5);
    for (qreal x : {100.0, 170.0, 240.0})
        box(p, QRectF(x - 6, 128, 12, 40), QColor(150, 150, 160), kInk, 0, 1.2);
    box(p, QRectF(0, 118, 60, 92), QColor(200, 180, 130), QColor(200, 180, 130), 0, 0);
    for (int i = 0; i < 4; ++i) {
        // The cars sit 30 apart from x 6 and are 28 wide, so the train spans 6 to 124. The last
        // car, i == 3, is the red one.
        const QRectF car(6.0 + i * 30, 90, 28, 26);
        box(p, car, i == 3 ? kRed : kGreen, kInk, 3, 1.2);
        box(p, QRectF(car.left() + 5, car.top() + 5, 18, 8), kSky, kInk, 1, 0.8);
        // Wheels sit 7 in from each end and 1 below the car's bottom edge.
        circle(p, {car.left() + 7, car.bottom() + 1}, 3.5, kInk, kInk, 1);
        circle(p, {car.right() - 7, car.bottom() + 1}, 3.5, kInk, kInk, 1);
    }
    dimension(p, {60, 140}, {280, 140}, "1000米", -22, kInk, 13);
    dimension(p, {6, 90}, {126, 90}, "200米", 10, kRed.darker(110), 13);
}

TIP("神奇的砝码") {
    balance(p, {140, 60}, 90, 0);
    const QList<qreal> sizes{24, 32, 40, 50};
    qreal x = 40;
    for (int i = 0; i < 4; ++i) {
        weight(p, {x, 196}, sizes[i], "?", QColor(120, 120, 135));
        // Each weight starts its own size plus 28 after the last one, which puts them at x = 40,
        // 92, 152 and 220.
        x += sizes[i] + 28;
    }
}

TIP("围篱笆") {
    grass(p, QRectF(0, 0, 280, 210));
    // Save and restore keep the dashed white pen and empty brush from reaching the person and roll
    // drawn after.
    p.save();
    p.setPen(QPen(Qt::white, 2, Qt::DashLine));
    p.setBrush(Qt::NoBrush);
    // The three plots measure 120 by 40, 80 by 80 and 50 by 90.
    p.drawRect(QRectF(20, 30, 120, 40));
    p.drawRect(QRectF(20, 90, 80, 80));
    p.drawRect(QRectF(120, 100, 50, 90));
    p.restore();
    person(p, {232, 196}, 110, {QColor(90, 140, 200), QColor(80, 70, 60), QColor(40, 30, 30), false, true},
           20, 150);
    QPainterPath roll;
    roll.addEllipse(QPointF(232, 78), 24, 14);
    shape(p, roll, kWood, kBrown, 2);
    // Five slats at 8-unit spacing, i from -2 to 2, cross the roll's centre line x = 232.
    for (int i = -2; i <= 2; ++i)
        line(p, {232.0 + i * 8, 66}, {232.0 + i * 8, 90}, kBrown, 1.5);
}

TIP("数学魔术") {
    box(p, QRectF(0, 170, 280, 40), kRed.darker(130), kRed.darker(150), 0, 0);
    box(p, QRectF(140, 20, 128, 80), QColor(40, 80, 60), kBrown, 4, 4);
    label(p, {204, 60}, "想一个数", 20, Qt::white, Qt::AlignCenter, false);
    person(p, {80, 176}, 130, {kPurple, QColor(40, 40, 60), QColor(40, 30, 30)}, 20, 120);
    box(p, QRectF(60, 26, 40, 30), QColor(30, 30, 40), kInk, 2, 1);
    box(p, QRectF(52, 54, 56, 6), QColor(30, 30, 40), kInk, 2, 1);
    line(p, {118, 84}, {146, 56}, kInk, 3);
    star(p, {148, 54}, 7);
}

TIP("时针追分针") {
    clock(p, {140, 105}, 80, 0, 0, false, true, true, kBlue);
    arcArrow(p, {140, 105}, 92, 20, 320, kRed, 2.2, 9);
}

TIP("九点连线") {
    for (int i = 0; i < 9; ++i)
        dot(p, {80.0 + (i % 3) * 50, 50.0 + (i / 3) * 50}, 7, kInk);
    pencil(p, {230, 170}, {270, 40}, kOrange, 12);
}

TIP("读书计划") {
    book(p, QRectF(20, 40, 90, 130), "故事书", kGreen.darker(110));
    box(p, QRectF(90, 30, 10, 60), kRed, kRed.darker(130), 0, 1);
    table(p, QRectF(130, 60, 138, 90), {{"第一天"}, {"第二天"}, {"还剩40页"}}, 15,
          [](int, int r) { return r == 2 ? QColor(255, 236, 200) : QColor(); });
    label(p, {199, 36}, "读书计划", 16, kInk);
}

TIP("握手问题") {
    // Six children in a ring. Only the first child's handshakes are drawn, so the
    // picture starts the count without giving away the total.
    QList<QPointF> kids;
    for (int i = 0; i < 6; ++i)
        kids << polar({140, 110}, 78, i * 60);
    for (int j = 1; j < 6; ++j)
        line(p, kids[0], kids[j], soft(kBlue, 0.3), 1.8);
    for (int i = 0; i < 6; ++i)
        face(p, kids[i], 17, QColor(60, 45, 40), i % 2 == 1);
    question(p, {140, 128}, 30);
}
