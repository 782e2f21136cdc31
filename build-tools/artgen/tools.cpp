// The calendar window and the mathematics tools.

#include "Skin.h"

#include <QPainter>
#include <QPainterPath>

using namespace ArtStyle;
using S = ArtStyle::State;

namespace {

// Hover uses lighter(112) and Pressed darker(115). Disabled ignores the input and returns one
// fixed grey, and any other state keeps the colour as it is.
QColor shaded(const QColor& c, S s) {
    switch (s) {
    case S::Hover:
        return c.lighter(112);
    case S::Pressed:
        return c.darker(115);
    case S::Disabled:
        return QColor(188, 190, 196);
    default:
        return c;
    }
}

// A little calendar page, for the calendar window's title.
void calendarIcon(QPainter& p, const QRectF& r) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::white, 2));
    p.setBrush(QColor(255, 252, 240));
    p.drawPath(rounded(r, 6));
    // The red band is rounded at all four corners; the rectangle from 18% to 30% of the height
    // then squares off its lower corners where it meets the page.
    QPainterPath top;
    top.addRoundedRect(QRectF(r.left(), r.top(), r.width(), r.height() * 0.3), 6, 6);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(230, 70, 70));
    p.drawPath(top);
    p.drawRect(QRectF(r.left(), r.top() + r.height() * 0.18, r.width(), r.height() * 0.12));
    // The glyph fills the lower 70% in a Kai font half the icon's height, 17 for the 34-pixel
    // title icon.
    text(p, QRectF(r.left(), r.top() + r.height() * 0.3, r.width(), r.height() * 0.7), Qt::AlignCenter,
         QStringLiteral("历"), font(Kai, int(r.height() * 0.5), true), QColor(200, 40, 40));
    p.restore();
}

// A red lantern hanging from a short string, centred at `c`.
void lantern(QPainter& p, const QPointF& c) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(200, 150, 40), 1.5));
    // Short strings run from 12 to 20 above and below c, meeting the gold caps on the 12 × 10
    // body.
    p.drawLine(c - QPointF(0, 20), c - QPointF(0, 12));
    p.drawLine(c + QPointF(0, 12), c + QPointF(0, 20));
    p.setPen(Qt::NoPen);
    // The gradient's light centre sits 3 up and left of c, so the brightest spot is near the upper
    // left.
    QRadialGradient g(c - QPointF(3, 3), 14);
    g.setColorAt(0, QColor(255, 120, 90));
    g.setColorAt(1, QColor(210, 30, 30));
    p.setBrush(g);
    p.drawEllipse(c, 12, 10);
    p.setBrush(QColor(240, 190, 60));
    p.drawRect(QRectF(c.x() - 5, c.y() - 12, 10, 3));
    p.drawRect(QRectF(c.x() - 5, c.y() + 9, 10, 3));
    p.restore();
}

// A menu entry of the mathematics tools: a rounded tab with a glyph medallion
// and its caption; the selected look is filled with the colour.
QImage menuEntry(const QString& glyph, const QString& caption, const QColor& colour, S s) {
    QImage img = canvas(113, 48);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // The tab leaves a 2-pixel margin, so its shadow, shifted 2.5 down, ends at 46.5 inside the
    // 48-high canvas.
    const QRectF r(2, 2, 109, 42);
    const bool selected = s == S::Selected;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 40));
    p.drawPath(rounded(r.translated(0, 2.5), 14));
    // Selected fills with the accent, lighter at the top. Otherwise the face is white, turning a
    // warmer white on Hover with a 2.5-wide accent border in place of the thin light one.
    if (selected) {
        QLinearGradient g(r.topLeft(), r.bottomLeft());
        g.setColorAt(0, colour.lighter(122));
        g.setColorAt(1, colour);
        p.setBrush(g);
        p.setPen(QPen(colour.darker(130), 1.5));
    } else {
        p.setBrush(s == S::Hover ? QColor(255, 250, 230) : QColor(255, 255, 255));
        p.setPen(QPen(s == S::Hover ? colour : QColor(196, 216, 238), s == S::Hover ? 2.5 : 1.5));
    }
    p.drawPath(rounded(r, 14));
    const QPointF c(r.left() + 20, r.center().y());
    p.setPen(QPen(Qt::white, 2));
    p.setBrush(selected ? colour.darker(118) : colour);
    p.drawEllipse(c, 14, 14);
    outlinedText(p, QRectF(c.x() - 14, c.y() - 14, 28, 27), Qt::AlignCenter, glyph, font(Kai, 17, true),
                 Qt::white, colour.darker(140), 2);
    // The caption box starts 37 in, just past the medallion's right edge at 20 + 14 = 34, and
    // stops 3 short of the tab's right edge.
    const QRectF capRect(r.left() + 37, r.top(), r.width() - 40, r.height());
    if (selected)
        outlinedText(p, capRect, Qt::AlignCenter, caption, font(Kai, 17, true), Qt::white, colour.darker(150),
                     3);
    else
        text(p, capRect, Qt::AlignCenter, caption, font(Kai, 17, true),
             s == S::Hover ? colour.darker(140) : ink());
    return img;
}

// One of the three big buttons on the right of the mathematics tools: a
// rounded square with a glyph medallion over the caption.
QImage bigButton(const QString& glyph, const QString& caption, const QColor& colour, S s) {
    QImage img = canvas(70, 73);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // A pressed button moves 2 down and loses its shadow, so it looks pushed in. Otherwise r spans
    // y 2 to 68, and the shadow, 3 lower, ends at 71 inside the 73-high canvas.
    const qreal dy = s == S::Pressed ? 2 : 0;
    const QRectF r(3, 2 + dy, 64, 66);
    // Every fill and edge below derives from shaded(colour, s), so Disabled turns the whole button
    // grey.
    const QColor base = shaded(colour, s);
    if (s != S::Pressed) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 45));
        p.drawPath(rounded(r.translated(0, 3), 16));
    }
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, base.lighter(128));
    g.setColorAt(1, base);
    p.setBrush(g);
    p.setPen(QPen(base.darker(125), 1.5));
    p.drawPath(rounded(r, 16));
    p.setPen(Qt::NoPen);
    // A translucent white gloss covers the top 32% of the face, inset 6 at the sides.
    p.setBrush(QColor(255, 255, 255, 70));
    p.drawPath(rounded(QRectF(r.left() + 6, r.top() + 3, r.width() - 12, r.height() * 0.32), 10));
    const QPointF c(r.center().x(), r.top() + 22);
    p.setPen(QPen(Qt::white, 2));
    p.setBrush(base.darker(112));
    p.drawEllipse(c, 15, 15);
    outlinedText(p, QRectF(c.x() - 15, c.y() - 15, 30, 29), Qt::AlignCenter, glyph, font(Sans, 18, true),
                 Qt::white, base.darker(150), 2);
    outlinedText(p, QRectF(r.left(), r.top() + 40, r.width(), 24), Qt::AlignCenter, caption,
                 font(Kai, 18, true), Qt::white, base.darker(150), 3);
    return img;
}

// Faint squared paper inside a rounded white card.
void squaredCard(QPainter& p, const QRectF& r, qreal radius) {
    panel(p, r, radius, QColor(255, 255, 255, 240), 4);
    p.save();
    // The clip is the card inset by 2 with its radius reduced by 2, so the corners stay concentric
    // and no grid line crosses the card's edge.
    p.setClipPath(rounded(r.adjusted(2, 2, -2, -2), radius - 2));
    p.setPen(QPen(QColor(120, 170, 230, 40), 1));
    // Grid lines start 12 in and repeat every 16 up to the far edge.
    for (qreal x = r.left() + 12; x < r.right(); x += 16)
        p.drawLine(QPointF(x, r.top()), QPointF(x, r.bottom()));
    for (qreal y = r.top() + 12; y < r.bottom(); y += 16)
        p.drawLine(QPointF(r.left(), y), QPointF(r.right(), y));
    p.restore();
}

// The arrow of the drop-down lists.
QImage comboArrow() {
    QImage img = canvas(12, 8);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(38, 92, 190));
    // A downward triangle with a flat top at y 1 and its point at (6, 7) in the 12 × 8 image.
    p.drawPolygon(QPolygonF({QPointF(1, 1), QPointF(11, 1), QPointF(6, 7)}));
    return img;
}

} // namespace

bool paintDatecn(const QString& dataDir) {
    Skin s(dataDir, QStringLiteral("Tfrmdatecn"));
    QImage bg = canvas(650, 450, false);
    {
        // p lives only inside this block, so painting on bg ends when the painter is destroyed,
        // before the image is saved below.
        QPainter p(&bg);
        p.setRenderHint(QPainter::Antialiasing);
        sky(p, QRectF(0, 0, 650, 450));
        waveBand(p, 650, 50);
        calendarIcon(p, QRectF(22, 7, 34, 34));
        outlinedText(p, QRectF(66, 4, 300, 40), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("农历查询"),
                     font(Kai, 28, true), QColor(255, 214, 90), QColor(120, 60, 0), 4);
        text(p, QRectF(200, 10, 380, 32), Qt::AlignLeft | Qt::AlignVCenter,
             QStringLiteral("公历 1901 — 2050 年，查一查农历是哪一天"), font(Kai, 15, true),
             QColor(230, 245, 255));
        // Behind today's line.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(20, 60, 150, 150));
        // A radius of 16 on a 32-high strip gives it fully round ends.
        p.drawPath(rounded(QRectF(92, 56, 458, 32), 16));
        // The festival card and the look-up card.
        panel(p, QRectF(24, 96, 288, 330), 20);
        panel(p, QRectF(336, 96, 290, 330), 20);
        // A soft strip behind the three lists, and one behind the result.
        p.setBrush(QColor(255, 244, 214));
        // Both strips are 266 wide, 12 in from each side of the look-up card, which runs from 336
        // to 626.
        p.drawPath(rounded(QRectF(348, 168, 266, 34), 10));
        p.setBrush(QColor(255, 236, 236));
        p.drawPath(rounded(QRectF(348, 226, 266, 31), 10));
        // Two little lanterns beside the festival title.
        lantern(p, QPointF(56, 118));
        lantern(p, QPointF(280, 118));
    }
    s.save(QStringLiteral("img1"), bg);
    // The close tab is given as a generator that is called with a state, not as a single picture.
    s.button(QStringLiteral("imgclose"), -2, [](S st) { return closeTab(st); });
    // The drop-down arrow is saved under the same name in both windows.
    s.save(QStringLiteral("arrow"), comboArrow());
    return s.ok();
}

bool paintMathtool(const QString& dataDir) {
    Skin s(dataDir, QStringLiteral("Tfrmmathtool"));
    QImage bg = canvas(650, 450, false);
    {
        QPainter p(&bg);
        p.setRenderHint(QPainter::Antialiasing);
        sky(p, QRectF(0, 0, 650, 450));
        waveBand(p, 650, 56);
        // A ruler-and-π badge.
        const QRectF badge(20, 8, 40, 40);
        p.setPen(QPen(Qt::white, 2.5));
        QRadialGradient g(badge.center() - QPointF(6, 6), 30);
        g.setColorAt(0, QColor(255, 214, 90));
        g.setColorAt(1, QColor(255, 140, 30));
        p.setBrush(g);
        p.drawEllipse(badge);
        outlinedText(p, badge.adjusted(0, -2, 0, 0), Qt::AlignCenter, QStringLiteral("π"),
                     font(Sans, 24, true), Qt::white, QColor(190, 90, 0), 2.5);
        outlinedText(p, QRectF(70, 6, 200, 44), Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral("数学工具箱"), font(Kai, 28, true), QColor(255, 214, 90),
                     QColor(120, 60, 0), 4);
        text(p, QRectF(240, 12, 340, 32), Qt::AlignLeft | Qt::AlignVCenter,
             QStringLiteral("选一个工具，填好数，点“计算”"), font(Kai, 15, true), QColor(230, 245, 255));
        // The menu column and the button column.
        panel(p, QRectF(16, 82, 135, 336), 20, QColor(255, 255, 255, 150));
        panel(p, QRectF(548 - 2, 98, 76, 300), 20, QColor(255, 255, 255, 150));
    }
    s.save(QStringLiteral("Image3"), bg);

    // Every page shows this picture.
    QImage page = canvas(388, 358);
    {
        QPainter p(&page);
        p.setRenderHint(QPainter::Antialiasing);
        // The card is inset 4 on every side of the 388 × 358 image.
        squaredCard(p, QRectF(4, 4, 380, 348), 18);
    }
    s.save(QStringLiteral("ImageDW"), page);

    // Each entry's name is a skin key, its glyph and caption are UTF-8, and colour picks accents 0
    // to 4, one per entry.
    const struct {
        const char* name;
        const char* glyph;
        const char* caption;
        int colour;
    } entries[] = {{"imgzshs", "质", "质数合数", 0},
                   {"imgsl", "列", "等差数列", 1},
                   {"imgysbs", "约", "约数倍数", 2},
                   {"imgfs", "分", "分数计算", 3},
                   {"imgdwzh", "换", "单位换算", 4}};
    for (const auto& e : entries) {
        const QString glyph = QString::fromUtf8(e.glyph), caption = QString::fromUtf8(e.caption);
        const QColor colour = accent(e.colour);
        // glyph, caption and colour are captured by copy, so each generator keeps its own entry's
        // values even if it runs after the loop.
        s.button(QString::fromLatin1(e.name), -5,
                 [=](S st) { return menuEntry(glyph, caption, colour, st); });
    }
    // The stop button has its own fixed red. Clear and compute take accents 5 and 1, so compute
    // shares the sequence entry's accent.
    const QColor stop(230, 80, 80), clear = accent(5), compute = accent(1);
    s.button(QStringLiteral("imgtz"), -4,
             [=](S st) { return bigButton(QStringLiteral("■"), QStringLiteral("停止"), stop, st); });
    s.button(QStringLiteral("imgqc"), -2,
             [=](S st) { return bigButton(QStringLiteral("↺"), QStringLiteral("清空"), clear, st); });
    s.button(QStringLiteral("imgjs"), -2,
             [=](S st) { return bigButton(QStringLiteral("="), QStringLiteral("计算"), compute, st); });
    // What the clear and compute buttons show while a listing runs.
    s.save(QStringLiteral("imgqcoff"),
           bigButton(QStringLiteral("↺"), QStringLiteral("清空"), clear, S::Disabled));
    // Because shaded returns one grey for Disabled, the two off images differ only in glyph and
    // caption.
    s.save(QStringLiteral("imgjsoff"),
           bigButton(QStringLiteral("="), QStringLiteral("计算"), compute, S::Disabled));
    s.button(QStringLiteral("imgexit"), -2, [](S st) { return closeTab(st); });
    s.save(QStringLiteral("arrow"), comboArrow());
    return s.ok();
}

// Pairs each job name with its painting function; both functions return the Skin's ok().
static const ArtJobRegistration registrations[] = {{"datecn", paintDatecn}, {"mathtool", paintMathtool}};
