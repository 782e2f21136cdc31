// What the game windows' artwork shares.

#include "GameArt.h"

#include <QPainter>

using namespace ArtStyle;
using S = ArtStyle::State;

namespace GameArt {

void titleBand(QPainter& p, int width, int height, const QString& title, const QString& subtitle) {
    bannerBand(p, QRectF(0, 0, width, height));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 40));
    // A 4-pixel translucent white strip along the band's lower edge.
    p.drawRect(QRectF(0, height - 4, width, 4));
    outlinedText(p, QRectF(22, 0, 300, height), Qt::AlignLeft | Qt::AlignVCenter, title, font(Kai, 28, true),
                 QColor(255, 220, 90), banner().darker(150), 4);
    // The subtitle is drawn only when one is given.
    if (!subtitle.isEmpty())
        text(p, QRectF(180, 0, 420, height), Qt::AlignLeft | Qt::AlignVCenter, subtitle, font(Kai, 17, true),
             QColor(225, 240, 255));
}

// A calculator key: a rounded square with its caption.
QImage key(QSize size, const QString& caption, const QColor& colour, S state, int px) {
    QImage img = canvas(size.width(), size.height());
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal dy = state == S::Pressed ? 2 : 0;
    // The face is 6 pixels shorter than the image, which leaves room for the shadow drawn 3 pixels
    // lower.
    const QRectF r(2, 2 + dy, size.width() - 4, size.height() - 6);
    p.setPen(Qt::NoPen);
    if (state != S::Pressed) {
        p.setBrush(QColor(0, 0, 0, 45));
        p.drawPath(rounded(r.translated(0, 3), 9));
    }
    QColor face = colour;
    if (state == S::Hover)
        face = face.lighter(112);
    else if (state == S::Pressed)
        face = face.darker(112);
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, face.lighter(108));
    g.setColorAt(1, face.darker(104));
    p.setBrush(g);
    p.setPen(
        QPen(state == S::Hover ? QColor(255, 190, 40) : face.darker(135), state == S::Hover ? 2.5 : 1.5));
    p.drawPath(rounded(r, 9));
    // The caption is dark on light faces (lightness above 170) and white on darker ones.
    const bool light = face.lightness() > 170;
    // Captions longer than one character use the Kai font, and single characters use Sans.
    text(p, r, Qt::AlignCenter, caption, font(caption.size() > 1 ? Kai : Sans, px, true),
         light ? QColor(40, 60, 110) : Qt::white);
    return img;
}

void chrome(Skin& s) {
    s.button(QStringLiteral("imgbz"), -2, [](S st) {
        return roundIcon({26, 26}, QStringLiteral("?"), accent(5), st);
    });
    s.button(QStringLiteral("imgmini"), -2, [](S st) {
        return roundIcon({26, 26}, QStringLiteral("–"), accent(1), st);
    });
    s.button(QStringLiteral("imgclose"), -2, [](S st) {
        return roundIcon({26, 26}, QStringLiteral("×"), QColor(230, 80, 80), st);
    });
}

void pillButton(Skin& s, const char* name, QSize size, const QString& caption, const QColor& colour, int px) {
    // The lambda captures by value, so size, caption, colour and px outlive this call for later
    // state renders.
    s.button(QString::fromLatin1(name), -2, [=](S st) { return pill(size, caption, colour, st, px); });
}

} // namespace GameArt
