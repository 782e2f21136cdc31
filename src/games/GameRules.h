#pragma once

#include <QList>
#include <QString>
#include <array>

class Random;

// What every game window shares that can be decided without a screen: the
// clock texts, the progress bars, the sounds of the data folder and the
// shuffling of a board of tiles.
namespace GameRules {

// Sounds of "Data\bgsnd\", as the games ask for them.
inline constexpr const char* RightSound = "Data\\bgsnd\\right.WAV"; // a correct move
inline constexpr const char* WrongSound = "Data\\bgsnd\\wrong.WAV"; // a wrong move
inline constexpr const char* GoodSound = "Data\\bgsnd\\good.WAV";   // game won
inline constexpr const char* JiayouSound = "Data\\bgsnd\\jiayou.WAV";
inline constexpr const char* Down60Sound = "Data\\bgsnd\\60down.WAV";
inline constexpr const char* Down90Sound = "Data\\bgsnd\\90down.WAV";
inline constexpr const char* Down100Sound = "Data\\bgsnd\\100down.WAV";

// A number with a leading "0", cut to its last two characters ("7" → "07").
QString twoDigits(int n);
// The running clock: "00:" + minutes + ":" + seconds, two digits each.
QString clockText(int seconds);
// The short clock of the memory game: minutes + ":" + seconds.
QString shortClockText(int seconds);

// A progress bar that grows one pixel per tick and reads
// (width − 1) · 10 div `perTenth` followed by "%"; it is full at "100%".
QString percentText(int width, int perTenth);
bool progressFull(int width, int perTenth);

// Shuffling a board of rows × cols tiles in row-major order: every tile in
// turn swaps its place with a tile drawn at a random row and then a random
// column. The result is, per tile, the index it swaps with.
QList<int> shufflePartners(Random& random, int rows, int cols);
// The places after those swaps: place[i] is the cell (row-major index) where
// tile i ends up.
QList<int> shuffledPlaces(const QList<int>& partners);

// Board cells share their one-pixel border: cell (r, c) of a board whose first
// tile is w × h lies at 1 + c·(w − 1), 1 + r·(h − 1) (both 0-based).
std::array<int, 2> tileOrigin(int row, int col, int w, int h);

} // namespace GameRules
