#pragma once

#include <QList>
#include <QSize>
#include <QString>
#include <array>

class Random;

// Number pairs: a board of number tiles in pairs; two tiles whose sum (or
// difference) is the target disappear together. The match-pairs game shares
// the board's levels and its mirror build.
namespace NumGameRules {

enum class Mode { Sum = 0, Difference = 1 };

struct Level {
    int rows, cols;
    QSize tile;
    int pairs;
    int sumLow, sumHigh;   // target range, sum mode
    int diffLow, diffHigh; // target range, difference mode
    int largest;           // difference mode: numbers lie in 0 … largest
};
// Levels 1 … 4 at indexes 0 … 3.
const std::array<Level, 4>& levels();
const Level& level(int number); // 1 … 4

int drawTarget(Random& random, Mode mode, const Level& level);

// Cells are row-major indexes of a rows × cols board. Cell (i, j) pairs with
// its mirror (rows − 1 − i, cols − 1 − j).
int mirror(int cell, int rows, int cols);
// The cells that get a drawn number: the top half of the rows when there is an
// even number of them, otherwise the left half of the columns.
QList<int> drawnCells(int rows, int cols);

// The numbers of the board, row-major, before the tiles are shuffled.
QList<int> buildNumbers(Random& random, Mode mode, const Level& level, int target);

bool matches(Mode mode, int target, int a, int b);
// Whether any two of the numbers still on the board make a pair.
bool hasPair(Mode mode, int target, const QList<int>& numbers);

inline constexpr int TimeLimit = 1800; // seconds

inline constexpr const char* StartHere = "请点击“开始”按钮";
inline constexpr const char* RestartTitle = "重新来一局？";
inline constexpr const char* RestartQuestion = "你真的想取消当前的游戏并重启开始吗？";
inline constexpr const char* StartTitle = "游戏正式开始！";
inline constexpr const char* WonTitle = "你赢了！";
inline constexpr const char* WonText = "恭喜你赢得本次游戏，如果要继续，请点击“开始”按钮！";
inline constexpr const char* TimeUpTitle = "游戏时间到！";
inline constexpr const char* TimeUpText = "游戏时间到!\r小朋友，要加油噢！";
inline constexpr const char* StuckTitle = "没有可以拼的数了！";

QString stateText(Mode mode, int target); // "数字和为：10"
QString startText(Mode mode, int target);
QString rulesTitle(Mode mode);
QString rulesText(Mode mode);
// A board where no two numbers left make a pair: says so and offers a new one.
QString stuckText(Mode mode, int target);

} // namespace NumGameRules

// Match pairs: every number hidden under exactly two tiles.
namespace MatchRules {

// Numbers are drawn from 1 … bound − 1.
int numberBound(int level); // 1 … 4: 10, 20, 50, 100
QList<int> buildNumbers(Random& random, const NumGameRules::Level& level, int bound);

inline constexpr const char* StartHere = "请点击“开始”按钮！";
inline constexpr const char* Running = "游戏已经开始，抓紧噢！";
inline constexpr const char* Winner = "你是大赢家！不要骄傲噢！";
inline constexpr const char* TimeUp = "游戏时间到！";
inline constexpr const char* RulesTitle = "《对对碰》游戏说明！";
QString rulesText();

} // namespace MatchRules
