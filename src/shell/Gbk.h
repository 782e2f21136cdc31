#pragma once

#include <QByteArray>
#include <QString>

// Text in the GBK code page appears only where a byte layout or a byte width
// demands it.
namespace Gbk {
// Width in bytes as the windows count it: ASCII 1, every other character 2.
int GbkWidth(const QString& text);
// 1-based byte position of `needle` in `text` by that width; 0 when absent.
int GbkPos(const QString& needle, const QString& text);
QByteArray encode(const QString& text);
QString decode(const QByteArray& bytes);
// The longest leading part of `text` whose GBK bytes fit in `maxBytes`, never
// ending in half a character.
QByteArray encodeCut(const QString& text, int maxBytes);
} // namespace Gbk
