#pragma once

#include <QColor>
#include <QFont>

// The one look of the program's artwork: palette and fonts.
namespace ArtStyle {
enum FontKind { Kai, Sans, Song };
QFont font(FontKind kind, int pixelSize, bool bold = false);
QColor ink();
} // namespace ArtStyle
