#pragma once

#include <QString>
#include <QStringList>
#include <array>

class Random;

// Find the pattern: five number sequences per sheet, one number of each hidden.
namespace PatternRules {

enum class Difficulty { Simple, Complex };
enum Range { Upto20 = 0, Upto100 = 1, Over100 = 2 };

// The kind of sequence a row follows; tests check each kind's recurrence.
enum class Kind {
    Arithmetic,    // constant difference
    Period2,       // repeats every two cells
    Period3,       // repeats every three cells
    PairSum,       // c1+c2 = c3+c4 = …
    JumpRun,       // one jump, then steps of one in the same direction
    JumpGrowing,   // gaps k+1, k+2, … k+5
    Squares,       // consecutive squares
    Geometric,     // each cell m times the one before
    GrowingGaps,   // gaps grow (or shrink) by one
    Fibonacci,     // each cell the sum of the two before
    BackFibonacci, // each cell the sum of the two after
    OddEven,       // odd cells rise by one, even cells fall by one
    FixedPairs,    // c2−c1 = c4−c3 = … (constant)
    SquareGaps,    // gaps 1, 4, 9, …
    MultipleGaps,  // gaps k, 2k, 3k, … (rising or falling)
    TimesAdd,      // c(i) = m·c(i−1) ± a
    Quotient,      // c(i) = m·c(i+1)
    SteppedOddEven // odd cells rise by k, even cells fall by k
};

struct Row {
    std::array<qint64, 8> cells{}; // c1 … c8
    int visible = 6;               // cells shown: 6, 7 or 8
    int hidden = 1;                // 1-based index of the hidden cell
    Kind kind = Kind::Arithmetic;
    QString answer; // the hidden cell's text
    QString hint;   // complex sheets: "第" + row + the rule's hint
    qint64 cell(int i) const { return cells[size_t(i - 1)]; }
};

struct Sheet {
    std::array<Row, 5> rows;
    // Rows (1-based) carrying the roles P, Q, R, S, T.
    int P = 1, Q = 4, R = 3, S = 2, T = 5;
};

// Draws A = 1..3 and B = 4..5 and gives the roles {P, Q, R, S, T} as row numbers.
std::array<int, 5> roles(Random& random);
Sheet generate(Random& random, Difficulty difficulty, Range range);

// The answer boxes hold six characters: a quotient row can start with a
// six-digit number.
inline constexpr int AnswerLength = 6;
// The progress tick: 360, 600 or 1000 ms by range, twice that on complex sheets.
int progressInterval(Difficulty difficulty, Range range);
inline constexpr int PerTenth = 48; // the bar is full after 481 ticks

bool isRight(const QString& typed, const QString& answer);

struct Result {
    QStringList pictures; // digit pictures that read the total, and the caption
    QString sound;        // relative path of the result sound
};
Result result(int total);

inline constexpr const char* SimpleHintTitle = "找规律提示说明！";
inline constexpr const char* SimpleHintText = "［简单］题目没有提示，只有［复杂］题目可以显示题示！";
inline constexpr const char* HintTitle = "找规律解答提示！";

} // namespace PatternRules
