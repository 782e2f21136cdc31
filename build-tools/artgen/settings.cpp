// The two settings dialogs: basic settings and the question display.

#include "SettingsLayout.h"
#include "Skin.h"

#include <QPainter>
#include <QPainterPath>

using namespace ArtStyle;
using S = ArtStyle::State;
namespace L = SettingsLayout;

namespace {

// Sky, a title band with a wavy edge, a medallion and the dialog's title.
QImage dialogBackground(const QString& glyph, const QString& title, const QColor& colour) {
    // The canvas takes its size from SettingsLayout, so both settings dialogs share one background
    // shape.
    QImage bg = canvas(L::Width, L::Height, false);
    QPainter p(&bg);
    p.setRenderHint(QPainter::Antialiasing);
    sky(p, QRectF(0, 0, L::Width, L::Height));
    // The title band is painted right here as a vertical gradient from banner() at the top to
    // bannerLight() at the bottom.
    const QRectF band = L::TitleBand;
    QLinearGradient g(band.topLeft(), band.bottomLeft());
    g.setColorAt(0, banner());
    g.setColorAt(1, bannerLight());
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawRect(band);
    // The wave is made of 50 px quadratic curves 4 px above the band's bottom. Even segments bend
    // 5 px up and odd ones 7 px down. The fill reaches 4 px below the band, so it covers the
    // band's straight edge.
    QPainterPath wave;
    wave.moveTo(0, band.bottom() - 4);
    for (int x = 0; x <= L::Width; x += 50)
        wave.quadTo(x + 25, band.bottom() - 4 + ((x / 50) % 2 ? 7 : -5), x + 50, band.bottom() - 4);
    wave.lineTo(L::Width, band.bottom() + 4);
    wave.lineTo(0, band.bottom() + 4);
    p.setBrush(skyTop());
    p.drawPath(wave);
    // Medallion with the dialog's sign.
    const QPointF c(38, 26);
    // The focus is offset 6 px up and left of the centre, and the gradient fades over a 28 px
    // radius.
    QRadialGradient mg(c - QPointF(6, 6), 28);
    mg.setColorAt(0, colour.lighter(135));
    mg.setColorAt(1, colour);
    p.setPen(QPen(Qt::white, 3));
    p.setBrush(mg);
    p.drawEllipse(c, 19, 19);
    // The glyph box is 38 × 36 around c, so it ends 2 px above the disc's bottom and raises the
    // glyph a little.
    outlinedText(p, QRectF(c.x() - 19, c.y() - 19, 38, 36), Qt::AlignCenter, glyph, font(Kai, 22, true),
                 Qt::white, colour.darker(140), 2.5);
    outlinedText(p, QRectF(68, 4, 360, 44), Qt::AlignLeft | Qt::AlignVCenter, title, font(Kai, 26, true),
                 Qt::white, banner().darker(140), 3);
    return bg;
}

// A card with a coloured stripe down its left edge.
void stripedCard(QPainter& p, const QRect& r, const QColor& colour) {
    // panel draws the card first. Clipping to the same rounded shape (radius 16) then trims the 7
    // px stripe so it follows the card's left corners.
    panel(p, r, 16);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setClipPath(rounded(r, 16));
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawRect(QRectF(r.left(), r.top(), 7, r.height()));
    // Restoring the painter drops the clip, so drawing after stripedCard is not held to this card.
    p.restore();
}

// The apply, restore, close and close-icon buttons both dialogs share.
void dialogButtons(Skin& s) {
    // Both dialogs call this with their own Skin, so these four button pictures are made once for
    // each dialog.
    s.button(QStringLiteral("imgsave"), -2,
             [](S st) { return pill(L::ButtonSize, QStringLiteral("应用设置"), accent(1), st, 21); });
    s.button(QStringLiteral("imgbegin"), -2,
             [](S st) { return pill(L::ButtonSize, QStringLiteral("恢复默认"), accent(0), st, 21); });
    s.button(QStringLiteral("imgquit"), -2,
             [](S st) { return pill(L::ButtonSize, QStringLiteral("关闭"), accent(5), st, 21); });
    s.button(QStringLiteral("imgclose"), -2,
             [](S st) { return roundIcon(L::CloseSize, QStringLiteral("×"), QColor(230, 80, 80), st); });
}

// The mark inside a ticked check box.
QImage tick() {
    QImage img = canvas(16, 16);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::white, 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // The tick is white with round caps, drawn inside 16 × 16 so it fits a ticked check box.
    p.drawPolyline(QPolygonF({QPointF(3, 8.5), QPointF(6.5, 12), QPointF(13, 4)}));
    return img;
}

// The arrow of a drop-down list.
QImage arrow() {
    QImage img = canvas(12, 8);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(66, 133, 244));
    // The downward triangle is built in an immediately called lambda and filled in blue with no
    // outline.
    p.drawPath([] {
        QPainterPath a;
        a.moveTo(1, 1.5);
        a.lineTo(11, 1.5);
        a.lineTo(6, 7);
        a.closeSubpath();
        return a;
    }());
    return img;
}

} // namespace

bool paintSettings(const QString& dataDir) {
    // ok collects both dialogs' results. The function returns false if either Skin reports
    // failure.
    bool ok = true;
    {
        // Each dialog gets its own block, so its Skin and painter are gone before the next dialog
        // starts.
        Skin s(dataDir, QStringLiteral("Tfrmbaseset"));
        QImage bg = dialogBackground(QStringLiteral("设"), QStringLiteral("基本设置"), accent(4));
        QPainter p(&bg);
        p.setRenderHint(QPainter::Antialiasing);
        stripedCard(p, L::GeneralCard, accent(3));
        stripedCard(p, L::FilesCard, accent(2));
        // Thin rules between the file rows.
        p.setPen(QPen(QColor(200, 220, 240), 1, Qt::DashLine));
        // Rules are drawn only above file rows 1 and 2, each 5.5 px above the row's y, giving two
        // separators between three rows.
        for (int i = 1; i < 3; ++i) {
            const qreal y = L::FileRows[i] - 5.5;
            p.drawLine(QPointF(L::FilesCard.left() + 16, y), QPointF(L::FilesCard.right() - 12, y));
        }
        // Behind the note that points at the apply button.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 248, 220, 220));
        // The note's backing is NoteLine inset 70 px on each side and rounded with radius 13.
        p.drawPath(rounded(QRectF(L::NoteLine).adjusted(70, 0, -70, 0), 13));
        // The painter is ended before bg is saved, so the saved image holds every stroke.
        p.end();
        s.save(QStringLiteral("imgbg"), bg);
        s.save(QStringLiteral("tick"), tick());
        s.save(QStringLiteral("arrow"), arrow());
        dialogButtons(s);
        // If ok is already false, && skips the call to s.ok().
        ok = ok && s.ok();
    }
    {
        Skin s(dataDir, QStringLiteral("Tfrmtopicset"));
        QImage bg = dialogBackground(QStringLiteral("字"), QStringLiteral("题目效果设置"), accent(3));
        QPainter p(&bg);
        p.setRenderHint(QPainter::Antialiasing);
        const QString titles[2] = {QStringLiteral("例题显示"), QStringLiteral("测试显示")};
        const QColor colours[2] = {accent(1), accent(0)};
        // There are two display cards, example and test, each with its own header colour from
        // colours[card].
        for (int card = 0; card < 2; ++card) {
            const QRect r = L::DisplayCards[card];
            panel(p, r, 16);
            // Header strip: the display's name and the column captions.
            p.save();
            // Clipping to the card's rounded outline lets the square header rectangle take on the
            // card's top corners.
            p.setClipPath(rounded(r, 16));
            QLinearGradient hg(r.topLeft(), QPointF(r.left(), r.top() + L::DisplayHeaderHeight));
            hg.setColorAt(0, colours[card].lighter(118));
            hg.setColorAt(1, colours[card]);
            p.setPen(Qt::NoPen);
            p.setBrush(hg);
            p.drawRect(QRectF(r.left(), r.top(), r.width(), L::DisplayHeaderHeight));
            // Restoring removes the clip before the header text is drawn.
            p.restore();
            const QRectF head(r.left(), r.top(), r.width(), L::DisplayHeaderHeight);
            outlinedText(p, head.adjusted(16, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, titles[card],
                         font(Kai, 20, true), Qt::white, colours[card].darker(150), 3);
            // Column captions centred over their boxes.
            const QFont cap = font(Kai, 16, true);
            // The caption boxes take their x and width from SettingsLayout's box columns, so each
            // caption sits centred over the control below it.
            const QRectF columns[3] = {
                QRectF(L::FontBoxLeft, head.top(), L::FontBoxWidth, head.height()),
                QRectF(L::SizeBoxLeft, head.top(), L::SizeBoxWidth, head.height()),
                QRectF(L::ColourBoxLeft, head.top(), L::ColourBoxWidth, head.height())};
            const QString captions[3] = {QStringLiteral("字体"), QStringLiteral("字号"),
                                         QStringLiteral("颜色")};
            for (int i = 0; i < 3; ++i)
                outlinedText(p, columns[i], Qt::AlignCenter, captions[i], cap, Qt::white,
                             colours[card].darker(150), 2.5);
            const QString rows[2] = {QStringLiteral("题目文字"), QStringLiteral("答案文字")};
            // Each card gets two row labels, DisplayRows[row] below the card top and 28 px tall.
            // Each label ends 4 px before the font box.
            for (int row = 0; row < 2; ++row)
                text(p,
                     QRectF(L::RowLabelLeft, r.top() + L::DisplayRows[row],
                            L::FontBoxLeft - L::RowLabelLeft - 4, 28),
                     Qt::AlignLeft | Qt::AlignVCenter, rows[row], font(Kai, 18, true), ink());
        }
        p.end();
        s.save(QStringLiteral("imgbg"), bg);
        s.save(QStringLiteral("arrow"), arrow());
        dialogButtons(s);
        ok = ok && s.ok();
    }
    return ok;
}

// paintSettings is reached through this file-scope registration object, named "settings".
static const ArtJobRegistration registration{"settings", paintSettings};
