#pragma once

#include "ArtStyle.h"
#include "Skin.h"

// What the game windows' artwork shares: the title band, keys, chrome buttons.
namespace GameArt {

// The dark title band across the top of a game window, with its title.
void titleBand(QPainter& p, int width, int height, const QString& title, const QString& subtitle = {});
// A calculator key: a rounded square with its caption.
QImage key(QSize size, const QString& caption, const QColor& colour, ArtStyle::State state, int px = 20);
// Help, minimise and close at the top right.
void chrome(Skin& s);
void pillButton(Skin& s, const char* name, QSize size, const QString& caption, const QColor& colour,
                int px = 21);

} // namespace GameArt
