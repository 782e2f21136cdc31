#pragma once

#include <QStringList>

// The windows ask for fonts by their Windows names (楷体_GB2312, 宋体, 黑体, …);
// map them to the installed Chinese fonts before the first window is made.
void InstallFontSubstitutions();

// The fonts a font box offers: the Windows names the program maps, then every
// installed family.
QStringList ScreenFontNames();

#include <QFont>

// A font by its Windows name and pixel size, as the windows describe theirs.
QFont PixelFont(const QString& family, int pixelSize, bool bold = false, bool italic = false);
