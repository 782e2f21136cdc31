#pragma once

#include <QRect>

// Where the controls of the two settings dialogs stand. The artwork tool paints
// the cards and captions behind them from the same numbers.
namespace SettingsLayout {

constexpr int Width = 550;
constexpr int Height = 400;
constexpr QRect TitleBand{0, 0, Width, 56};

// Basic settings: three options, then the music and the photo album's files.
constexpr QRect GeneralCard{16, 64, 518, 106};
constexpr int CheckLeft = 40;
constexpr int GeneralRows[3] = {74, 104, 134}; // top of each check box row, 26 high
constexpr QRect FilesCard{16, 180, 518, 124};
constexpr int FileRows[3] = {192, 230, 268}; // music, album folder, album music; 28 high
constexpr int FileCheckLeft = 30;
constexpr int FileEditLeft = 186;
constexpr int FileEditWidth = 216;
constexpr int FileButtonLeft = 410;
constexpr int FileButtonWidth = 112;
constexpr QRect NoteLine{16, 312, 518, 26};

// Question display: one card per display (example, test), each with a row for
// the question text and one for the answer text: font, size and colour boxes.
constexpr QRect DisplayCards[2] = {QRect(16, 62, 518, 122), QRect(16, 194, 518, 122)};
constexpr int DisplayHeaderHeight = 32;
constexpr int DisplayRows[2] = {38, 78}; // from the card's top; 28 high
constexpr int RowLabelLeft = 32;
constexpr int FontBoxLeft = 118;
constexpr int FontBoxWidth = 190;
constexpr int SizeBoxLeft = 318;
constexpr int SizeBoxWidth = 66;
constexpr int ColourBoxLeft = 394;
constexpr int ColourBoxWidth = 126;

// The image buttons of both dialogs.
constexpr QPoint SavePos{48, 345};
constexpr QPoint BeginPos{219, 345};
constexpr QPoint QuitPos{387, 345};
constexpr QPoint ClosePos{498, 0};
constexpr QSize ButtonSize{130, 46};
constexpr QSize CloseSize{50, 38};

} // namespace SettingsLayout
