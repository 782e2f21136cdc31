#pragma once

#include <QList>
#include <QString>
#include <array>

class Random;

// Fun equations: symbol equations, letter-digit equations, a number grid with
// a missing cell and new operations. Texts break lines with carriage returns.
namespace EquationRules {

struct Puzzle {
    int family = 1;  // 1 … 5
    QString variant; // which variant was drawn, e.g. "1.2", "2.4.1.3", "3.1", "4.2", "5.3.2"
    QString text;    // the puzzle as shown
    qint32 answer = 0;
    QString answerText; // shown under the puzzle when the answer is viewed
    QString hint;
    QString s1, s2, s3; // the symbols (or letters) of the puzzle
    QString asked;      // the symbol asked for, or the expression ("○－□")

    // Letter puzzles: the case 0 … 5, its number (k, s) and, in case 3,
    // whether the largest or the smallest number is asked.
    int letterCase = -1;
    int letterNumber = 0;
    bool largest = false;

    // The grid: 16 cells, lbl1 … lbl16; the missing one shows the placeholder.
    std::array<int, 16> grid{};
    int rule = -1;   // grid rule 0 … 2, or the new operation's definition 0 … 3
    int missing = 0; // 1 … 16
    QString placeholder;

    // New operations: the operator and the operands x, y (and z), w.
    QString op;
    QList<qint64> operands;
    qint64 w = 0;

    // The text of cell lbl<i> (1 … 16) of the grid.
    QString cellText(int i) const;
};

// Ten ordered symbol triples and three letter triples.
QList<std::array<QString, 3>> symbolTriples();
QList<std::array<QString, 3>> letterTriples();

Puzzle generate(Random& random); // a family drawn 1 … 5
Puzzle generate(Random& random, int family);

// Judging. The typed text, trimmed, must be the answer in decimal; a letter
// puzzle accepts every number whose digits satisfy it when put in for the
// letters (one of its puzzles has two solutions).
bool accepts(const Puzzle& puzzle, const QString& typed);

// Letter puzzles: does (L1, L2, L3) = (a, b, c) satisfy the equation and the
// condition of the case (different digits 1 … 9, the order asked for)?
bool lettersFit(int letterCase, int number, int a, int b, int c);
// The numbers a letter puzzle accepts, by trying every triple of digits.
QList<qint64> letterAnswers(const Puzzle& puzzle);

// The answer block appended to the puzzle text when the answer is viewed.
QString answerBlock(const Puzzle& puzzle);

inline constexpr int ClockWrap = 3600; // the clock counts up to 59:59, then starts again

inline constexpr const char* HintTitle = "本题提示！";
inline constexpr const char* CopyTitle = "复制题目成功！";
inline constexpr const char* CopyText =
    "本题已经成功复制到剪贴板中！\r您可以在记事本或其它文本编辑器中右击鼠标粘贴本题！";

} // namespace EquationRules
