#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainterPath>
#include <QRectF>
#include <QString>

class QPainter;

// The one look of the program's artwork: a sunny sky palette, rounded white
// cards, Kai-style titles and big friendly buttons.
namespace ArtStyle {

enum FontKind { Kai, Sans, Song };
QFont font(FontKind kind, int pixelSize, bool bold = false);

QColor ink();       // body text
QColor skyTop();    // window backgrounds, top
QColor skyBottom(); // window backgrounds, bottom
QColor banner();    // dark title band (white and yellow text stand on it)
QColor bannerLight();
QColor card();        // panels
QColor accent(int i); // group colours: 0 orange, 1 green, 2 purple, 3 teal, 4 pink, 5 blue

QImage canvas(int w, int h, bool transparent = true);
QPainterPath rounded(const QRectF& r, qreal radius);

// The dark title band (banner() to bannerLight(), top to bottom) over a rectangle.
void bannerBand(QPainter& p, const QRectF& r);
// Sky gradient with soft clouds.
void sky(QPainter& p, const QRectF& r);
// A rounded card with a soft shadow.
void panel(QPainter& p, const QRectF& r, qreal radius = 18, const QColor& fill = card(), qreal shadow = 5);
// Text with a thin outline, for titles on pictures.
void outlinedText(QPainter& p, const QRectF& r, int flags, const QString& text, const QFont& f,
                  const QColor& fill, const QColor& outline, qreal outlineWidth = 3);
void text(QPainter& p, const QRectF& r, int flags, const QString& text, const QFont& f, const QColor& colour);

// Button looks.
enum class State { Rest, Hover, Pressed, Selected, Disabled };
// A pill button with its caption painted in.
QImage pill(QSize size, const QString& caption, const QColor& colour, State state, int fontPx = 0);
// A round icon button (help, minimise, close) with a glyph.
QImage roundIcon(QSize size, const QString& glyph, const QColor& colour, State state);
// A module tile: a card with a coloured medallion carrying a short glyph, and the caption.
QImage tile(QSize size, const QString& glyph, const QString& caption, const QColor& colour, State state);
// The small red close tab that hangs from a window's top edge (38 × 23).
QImage closeTab(State state);
// The dark title band with a wavy lower edge into the sky, across a window's top.
void waveBand(QPainter& p, qreal width, qreal height);
// A category tab: a wide pill with a medallion glyph and caption.
QImage tab(QSize size, const QString& glyph, const QString& caption, const QColor& colour, State state);

} // namespace ArtStyle
