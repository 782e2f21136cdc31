/*
 * Builds and judges the boards of the sum/difference pairs game and the match-pairs game. A level
 * fixes the board and tile size, the pair count and the target ranges. drawTarget picks a target,
 * then buildNumbers writes a number into each cell from drawnCells and its partner into the
 * mirrored cell. matches and hasPair judge pairs during play, and MatchRules reuses the same
 * halves and mirror with equal partners.
 */
#include "NumGameRules.h"

#include "platform/Random.h"

namespace NumGameRules {

// Pairs is half the cell count (4 × 5 → 10, 5 × 6 → 15, 7 × 8 → 28). Levels 3 and 4 share a board
// and differ only in their ranges.
const std::array<Level, 4>& levels() {
    static const std::array<Level, 4> t{{
        {4, 5, {140, 143}, 10, 3, 10, 1, 10, 10},
        {5, 6, {117, 114}, 15, 10, 20, 1, 20, 20},
        {7, 8, {88, 82}, 28, 20, 50, 10, 50, 50},
        {7, 8, {88, 82}, 28, 50, 100, 10, 100, 100},
    }};
    return t;
}

// Clamped, so 0 gives level 1 and 9 gives level 4.
const Level& level(int number) {
    return levels()[size_t(qBound(1, number, 4) - 1)];
}

int drawTarget(Random& r, Mode mode, const Level& l) {
    return mode == Mode::Sum ? int(r.between(l.sumLow, l.sumHigh)) : int(r.between(l.diffLow, l.diffHigh));
}

// A half turn about the centre: on a 4 × 5 board, cell 7 (row 1, column 2) maps to cell 12 (row 2,
// column 2).
int mirror(int cell, int rows, int cols) {
    const int i = cell / cols, j = cell % cols;
    return (rows - 1 - i) * cols + (cols - 1 - j);
}

// Halving by whole rows when their count is even, and by columns otherwise, puts each mirror in
// the other half; for example, 5 × 6 takes columns 0 … 2, which mirror onto 3 … 5.
QList<int> drawnCells(int rows, int cols) {
    QList<int> cells;
    for (int i = 0; i < rows; ++i)
        for (int j = 0; j < cols; ++j)
            if (rows % 2 == 0 ? i < rows / 2 : j < cols / 2)
                cells << i * cols + j;
    return cells;
}

QList<int> buildNumbers(Random& r, Mode mode, const Level& l, int target) {
    QList<int> numbers(l.rows * l.cols, -1);
    for (int cell : drawnCells(l.rows, l.cols)) {
        int x, partner;
        // Sum mode pairs x in 1 … target − 1 with target − x. Difference mode draws x in 0 …
        // largest − target, then adds the target when x is below it and subtracts it otherwise, so
        // partners stay in 0 … largest: level 1, target 4, x = 2 gives 6 and x = 6 gives 2.
        if (mode == Mode::Sum) {
            x = int(r.between(1, target - 1));
            partner = target - x;
        } else {
            x = int(r.between(0, l.largest - target));
            partner = x < target ? x + target : x - target;
        }
        numbers[cell] = x;
        numbers[mirror(cell, l.rows, l.cols)] = partner;
    }
    return numbers;
}

bool matches(Mode mode, int target, int a, int b) {
    return mode == Mode::Sum ? a + b == target : qAbs(a - b) == target;
}

// Every unordered pair is tried once; equal numbers may pair.
bool hasPair(Mode mode, int target, const QList<int>& numbers) {
    for (int i = 0; i < numbers.size(); ++i)
        for (int j = i + 1; j < numbers.size(); ++j)
            if (matches(mode, target, numbers[i], numbers[j]))
                return true;
    return false;
}

QString stateText(Mode mode, int target) {
    return (mode == Mode::Difference ? QStringLiteral("数字差为：") : QStringLiteral("数字和为：")) +
           QString::number(target);
}

QString startText(Mode mode, int target) {
    return (mode == Mode::Difference ? QStringLiteral("你这次要拼的两个数字之差是")
                                     : QStringLiteral("你这次要拼的两个数字之和是")) +
           QString::number(target) + QStringLiteral("！");
}

QString rulesTitle(Mode mode) {
    return mode == Mode::Difference ? QStringLiteral("《拼数字差》游戏说明！")
                                    : QStringLiteral("《拼数字和》游戏说明！");
}

QString rulesText(Mode mode) {
    const bool diff = mode == Mode::Difference;
    const QString name = diff ? QStringLiteral("拼数字差") : QStringLiteral("拼数字和");
    const QString rel = diff ? QStringLiteral("差") : QStringLiteral("和");
    return QStringLiteral(
               "　　《%1》游戏：找出两个数，让它们的%2正好等于题目给出的数。\r"
               "１、先选好级别，点击“开始”按钮，游戏开始，同时开始计时；\r"
               "２、在显示的数字方块中用鼠标点击；\r"
               "３、每次点击两个数字，它们的%2要等于上方给出的数；\r"
               "４、%2符合要求的两个数字会一起消失；\r"
               "５、所有的数字都消失了，你就赢了；\r"
               "６、游戏时间超过30分钟，就算失败；\r"
               "７、选错了数字，可能会让剩下的数字再也拼不出来，这样也算失败，所以每一步都要想清楚噢！")
        .arg(name, rel);
}

QString stuckText(Mode mode, int target) {
    return QStringLiteral("剩下的数字里，已经找不出%1是%2的两个数了。\r要重新开一局吗？")
        .arg(mode == Mode::Difference ? QStringLiteral("差") : QStringLiteral("和"))
        .arg(target);
}

} // namespace NumGameRules

namespace MatchRules {

int numberBound(int level) {
    static const std::array<int, 4> bounds{10, 20, 50, 100};
    return bounds[size_t(qBound(1, level, 4) - 1)];
}

QList<int> buildNumbers(Random& r, const NumGameRules::Level& l, int bound) {
    QList<int> numbers(l.rows * l.cols, 0);
    // Each value, drawn in 1 … bound − 1, is written to a drawn cell and to that cell's mirror.
    for (int cell : NumGameRules::drawnCells(l.rows, l.cols)) {
        const int x = int(r.between(1, bound - 1));
        numbers[cell] = x;
        numbers[NumGameRules::mirror(cell, l.rows, l.cols)] = x;
    }
    return numbers;
}

QString rulesText() {
    return QStringLiteral(
        "　　《对对碰》游戏：考考你的记忆力，把藏着相同数字的两个方块找出来。\r"
        "１、先在右边选好数字的范围（级别）；\r"
        "２、点击“开始”按钮，游戏开始，同时开始计时；\r"
        "３、点击一个方块会翻开它下面的数字，再点击另一个方块，两个数字相同，这两个方块就一起消失；\r"
        "４、所有的方块都消失了，你就赢了；\r"
        "５、游戏时间超过30分钟，就算失败。");
}

} // namespace MatchRules
