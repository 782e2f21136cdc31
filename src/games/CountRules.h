#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <array>

class Random;

// Count the shapes: a board of twenty small pictures (how many show the named
// object?) or one large figure (how many cubes, triangles, … does it hold?),
// answered by one of four numbers.
namespace CountRules {

inline constexpr int BoardSize = 20;
inline constexpr int ObjectPictures = 30; // "NP1" … "NP30"; 1 … 12 are the named objects
inline constexpr int Kinds = 9;           // 1: objects, 2 … 9: figures

// The question of index 0 … 19.
QString question(int index);

// The figures of one kind: library prefix, the answer of each picture, and
// the upper end of the draws for the wrong choices.
struct FigureKind {
    int question = 12;
    const char* prefix = "";
    QList<int> answers; // of pictures 1, 2, 3 …
    int bound = 0;
};
// Kinds 2 … 9 in order (questions 12 … 19).
const QList<FigureKind>& figureKinds();
const FigureKind& figureKind(int question);

struct Puzzle {
    int kind = 1;     // 1 … 9
    int question = 0; // 0 … 19
    int answer = 1;
    QString prefix; // figures: library prefix; empty for the object board
    int picture = 0;
    // The object board: picture number ("NP" + n) at board positions 1 … 20.
    std::array<int, BoardSize> board{};
    std::array<int, 4> choices{}; // a … d
    int right = 0;                // 0 … 3: the choice that is right
    QString pictureName() const;  // the figure, e.g. "NPSan4"
    bool isFigure() const { return question >= 12; }
};

Puzzle generate(Random& random);
Puzzle generate(Random& random, int kind);
// A figure puzzle of one picture, for tests and screenshots.
Puzzle figure(Random& random, int question, int picture);

// The four choices of a figure whose right one is `answer`. The wrong ones are
// drawn up to the kind's bound; any that equals the answer moves above it.
// When the answer itself lies above the bound, at least one wrong choice does
// too, so the largest number never gives the answer away.
std::array<int, 4> figureChoices(Random& random, int answer, int bound, int* right);
// The four choices of an object board: with an answer of 6 or less every wrong
// choice is larger; from 7 on exactly one is smaller (1 … 6).
std::array<int, 4> objectChoices(Random& random, int answer, int* right);

// Every picture name a puzzle can ask the library for.
QStringList allPictureNames();

inline constexpr const char* TipsTitle = "《数一数》提示！";
inline constexpr const char* TipsText =
    "　　《数一数》 提示信息。\r１、本模块中有多种类型，小朋友首先要仔细审题。\r"
    "２、在数图形时，要注意满足条件的所有图形。\r３、本模块可充分锻炼小朋友的思考能力、想象能力与分析能力等"
    "。";

} // namespace CountRules
