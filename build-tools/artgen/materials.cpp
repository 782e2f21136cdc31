// The lessons timetable.

#include "Skin.h"

#include <QPainter>
#include <QPainterPath>

using namespace ArtStyle;
using S = ArtStyle::State;

namespace {

// Where the window puts its 8 × 8 boxes (63 × 25 each).
const int RowTops[8] = {90, 127, 165, 202, 240, 277, 315, 353};
// Each heading cell starts 2 px left of its column and is 67 px wide, so it overhangs the 63-px
// box by 2 px on each side (column 1: 136 to 203 around the box at 138 to 201).
const int ColumnLefts[8] = {71, 138, 208, 278, 350, 421, 492, 559};

// A little timetable card with a grid and a pencil, for the title.
void timetableIcon(QPainter& p, const QRectF& r) {
    // Saving the painter state matters because the pencil below translates and rotates the
    // painter; without the restore, the title text that background() draws next would be skewed.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::white, 2));
    p.setBrush(QColor(255, 252, 240));
    p.drawPath(rounded(r, 6));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(76, 187, 92));
    QPainterPath top;
    // The band is rounded on all four corners; the plain rect from 16% to 28% of the height then
    // squares off its lower corners. For the 32-px icon that rect runs from 5.12 to 8.96 px, the
    // band's bottom.
    top.addRoundedRect(QRectF(r.left(), r.top(), r.width(), r.height() * 0.28), 6, 6);
    p.drawPath(top);
    p.drawRect(QRectF(r.left(), r.top() + r.height() * 0.16, r.width(), r.height() * 0.12));
    p.setPen(QPen(QColor(120, 160, 210), 1.2));
    // i = 1 and 2 give two inner lines each way: x at one and two thirds of the width, y at 52%
    // and 76% of the height, so the body below the band splits into a 3 × 3 grid.
    for (int i = 1; i < 3; ++i) {
        const qreal x = r.left() + r.width() * i / 3;
        p.drawLine(QPointF(x, r.top() + r.height() * 0.32), QPointF(x, r.bottom() - 3));
        const qreal y = r.top() + r.height() * (0.28 + 0.24 * i);
        p.drawLine(QPointF(r.left() + 3, y), QPointF(r.right() - 3, y));
    }
    // The pencil across the corner.
    p.translate(r.right() - 4, r.bottom() - 4);
    // Local up points to the upper left after this rotation. The body and cap reach up that way
    // from 4 px inside the corner, and the tip's point at y = 4 aims back at the corner.
    p.rotate(-45);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 190, 40));
    p.drawRect(QRectF(-3, -18, 6, 16));
    p.setBrush(QColor(240, 120, 120));
    p.drawRect(QRectF(-3, -21, 6, 3));
    p.setBrush(QColor(250, 225, 180));
    p.drawPolygon(QPolygonF({QPointF(-3, -2), QPointF(3, -2), QPointF(0, 4)}));
    p.restore();
}

QImage background() {
    QImage bg = canvas(650, 450, false);
    QPainter p(&bg);
    p.setRenderHint(QPainter::Antialiasing);
    sky(p, QRectF(0, 0, 650, 450));
    waveBand(p, 650, 50);
    timetableIcon(p, QRectF(22, 8, 34, 32));
    outlinedText(p, QRectF(66, 4, 200, 40), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("我的课程表"),
                 font(Kai, 28, true), QColor(255, 214, 90), QColor(120, 60, 0), 4);
    text(p, QRectF(240, 10, 340, 32), Qt::AlignLeft | Qt::AlignVCenter,
         QStringLiteral("每天上什么课，填好了就一目了然"), font(Kai, 15, true), QColor(230, 245, 255));

    // The card behind the grid.
    panel(p, QRectF(10, 55, 630, 330), 18);

    // Column headings: a time column, then the seven days; the weekend in pink.
    const QStringList days{QStringLiteral("时间"),   QStringLiteral("星期一"), QStringLiteral("星期二"),
                           QStringLiteral("星期三"), QStringLiteral("星期四"), QStringLiteral("星期五"),
                           QStringLiteral("星期六"), QStringLiteral("星期日")};
    for (int c = 0; c < 8; ++c) {
        const QRectF r(ColumnLefts[c] - 2, 61, 67, 24);
        // The time column (0) and the two weekend columns (6 and 7) get their own accents; the
        // five weekdays share accent(5).
        const QColor colour = c == 0 ? accent(3) : c >= 6 ? accent(4) : accent(5);
        p.setPen(Qt::NoPen);
        p.setBrush(colour);
        p.drawPath(rounded(r, 9));
        // Moving the text rect up 1 px sets the outlined caption slightly above the centre of its
        // cell.
        outlinedText(p, r.adjusted(0, -1, 0, 0), Qt::AlignCenter, days[c], font(Kai, 16, true), Qt::white,
                     colour.darker(140), 2.5);
    }

    // Row headings and a soft band behind every row of boxes.
    const QStringList periods{QStringLiteral("第一节"), QStringLiteral("第二节"), QStringLiteral("第三节"),
                              QStringLiteral("第四节"), QStringLiteral("第五节"), QStringLiteral("第六节"),
                              QStringLiteral("第七节"), QStringLiteral("第八节")};
    for (int r = 0; r < 8; ++r) {
        const qreal y = RowTops[r];
        p.setPen(Qt::NoPen);
        // Row bands alternate: even rows get the warm colour and odd rows the blue one.
        p.setBrush(r % 2 ? QColor(236, 246, 255) : QColor(255, 248, 230));
        // The band runs from 4 px above the 25-px box to 4 px below it (y − 4 to y + 29), and from
        // x 16 to 628 across all columns.
        p.drawPath(rounded(QRectF(16, y - 4, 612, 33), 8));
        // The first four periods take accent(0) and the last four accent(1), matching the morning
        // and afternoon split drawn below.
        const QColor colour = r < 4 ? accent(0) : accent(1);
        p.setBrush(colour);
        p.drawPath(rounded(QRectF(18, y, 48, 25), 8));
        outlinedText(p, QRectF(18, y - 1, 48, 25), Qt::AlignCenter, periods[r], font(Kai, 15, true),
                     Qt::white, colour.darker(140), 2.5);
    }
    // Morning and afternoon, parted by the lunch break.
    p.setPen(QPen(QColor(150, 180, 220), 1.2, Qt::DashLine));
    // y 233.5 is midway between the bottom of the fourth row of boxes (202 + 25 = 227) and the top
    // of the fifth (240).
    p.drawLine(QPointF(70, 233.5), QPointF(624, 233.5));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255));
    // This label backing fills exactly that gap, from 227 to 240, so it sits on the dashed line.
    p.drawPath(rounded(QRectF(20, 227, 44, 13), 6));
    text(p, QRectF(20, 226, 44, 15), Qt::AlignCenter, QStringLiteral("午 休"), font(Kai, 11, true),
         QColor(110, 130, 170));
    return bg;
}

} // namespace

// Draws into the form's skin: the background as "Image1", four pill buttons and the close tab,
// then returns s.ok().
bool paintLesson(const QString& dataDir) {
    Skin s(dataDir, QStringLiteral("Tfrmlesson"));
    s.save(QStringLiteral("Image1"), background());
    const QSize size(118, 44);
    const struct {
        const char* name;
        const char* caption;
        QColor colour;
    } buttons[] = {{"imgsave", "保存", accent(1)},
                   {"imgcancle", "取消修改", accent(5)},
                   {"imgbegin", "初始化", accent(0)},
                   {"imgexit", "关闭", QColor(230, 80, 80)}};
    for (const auto& b : buttons) {
        const QString caption = QString::fromUtf8(b.caption);
        const QColor colour = b.colour;
        // The caption is converted from UTF-8 once. The lambda copies size, caption and colour, so
        // it does not depend on the loop variable whatever State it is later called with.
        s.button(QString::fromLatin1(b.name), -2, [=](S st) { return pill(size, caption, colour, st, 19); });
    }
    s.button(QStringLiteral("imgclose"), -2, [](S st) { return closeTab(st); });
    return s.ok();
}

// Registers paintLesson under "lesson", the name main compares with the job names given on the
// command line.
static const ArtJobRegistration registration{"lesson", paintLesson};
