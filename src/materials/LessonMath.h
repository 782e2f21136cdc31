#pragma once

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <optional>

// Exact arithmetic for the lessons: numbers as fractions, the formulas a lesson
// writes, and the checks that keep a wrong sum out of a lesson. A child copies
// what a lesson shows, so every equality in it that can be worked out is.
namespace LessonMath {

// A fraction n/d in lowest terms, d > 0. Operations that would overflow give
// an invalid value instead of a wrong one.
struct Rat {
    qint64 n = 0;
    qint64 d = 1;
    bool valid = true;

    static Rat invalid() { return {0, 1, false}; }
    static Rat make(qint64 n, qint64 d);
    bool isInteger() const { return valid && d == 1; }
    double toDouble() const { return double(n) / double(d); }
    bool operator==(const Rat& o) const { return valid && o.valid && n == o.n && d == o.d; }
    bool operator<(const Rat& o) const;
    bool operator<=(const Rat& o) const { return *this < o || *this == o; }
};
Rat operator+(const Rat& a, const Rat& b);
Rat operator-(const Rat& a, const Rat& b);
Rat operator*(const Rat& a, const Rat& b);
Rat operator/(const Rat& a, const Rat& b);

// "12", "-3", "2.5", "3/4", "25%" (ASCII or full-width digits and signs).
std::optional<Rat> parseNumber(const QString& text);
// Shortest decimal text when the value has one ("2.5", "3"), else "n/d".
QString format(const Rat& r);
// Digits after the point of a decimal text ("3.40" → 2), 0 for whole numbers.
int decimalPlaces(const QString& text);

// Full-width digits, signs and brackets folded to one spelling: digits and
// brackets to ASCII, the operators to ＋ － × ÷, ＝ kept.
QString normalise(const QString& text);

// The value of a formula such as "25×4＋6", "(3＋5)×2", "3/4＋1/4", "50%",
// "3x＋5" (with x given). Nothing for text that is not a formula.
std::optional<Rat> evaluate(const QString& formula, const QMap<QChar, Rat>& vars = {});

// Wrong equalities in a piece of text: every run such as "3＋2＝5" or
// "17÷5＝3……2" whose sides can be worked out must hold. Each wrong one is
// described in the result; an empty list means nothing is wrong.
QStringList wrongEqualities(const QString& text);
// Lines of a written calculation (递等式 or the solving of an equation): the
// lines joined must hold as one chain, and when the last line is "x＝v" every
// line must hold for that x.
QStringList wrongSteps(const QStringList& lines);
// A 试一试 whose question ends in "formula＝？" (or "＝（  ）", "＝□") must have
// that formula's value as the answer's leading number ("3……2" for a
// remainder).
QStringList wrongTry(const QString& question, const QString& answer);

// A written calculation (竖式), digit by digit: where every sign goes on a
// grid of cells, and in which order they are written.
struct ColumnWork {
    enum Role { Number, Sign, Result, Carry, Borrow, Partial, Quotient, Remainder, Cancelled };
    struct Cell {
        int row = 0;
        int col = 0; // from the left, 0-based
        QString text;
        Role role = Number;
        int order = 0; // the writing step in which it appears
    };
    struct Rule { // a horizontal line under `row`, from col `from` to `to` (inclusive)
        int row = 0;
        int from = 0;
        int to = 0;
        int order = 0;
    };
    QList<Cell> cells;
    QList<Rule> rules;
    int rows = 0;
    int cols = 0;
    int steps = 0;         // writing steps, 0 … steps − 1
    bool division = false; // drawn with the division bracket
    int divisorCols = 0;   // division: columns of the divisor left of the bracket
    QString result;        // the answer as written ("83", "3.5", "41……2")
};

// "38", "+", "45": the work of A op B; op is one of ＋ － × ÷ (or + - * x /).
// `places` asks a division to go on to that many decimal places. Nothing when
// the numbers are out of range (see data/lessons/README.md).
std::optional<ColumnWork> column(const QString& a, const QString& op, const QString& b, int places,
                                 QString* why);

// 凑十法 and 破十法 (平十法) for a sum or difference across ten: which number
// is split, into which parts, and the two easy sums that give the answer.
struct TenWay {
    bool plus = true;
    int a = 0, b = 0, result = 0;
    int split = 1;         // 0: the first number is split, 1: the second
    int near = 0, far = 0; // the parts: `near` goes with the other number (to or from ten)
    QStringList lines;     // "9＋1＝10", "10＋3＝13"
};
// `method` is "" (凑十 for ＋, 破十 for －), "first"/"second" (which addend
// to split) or "平十". Nothing, with the reason, for numbers that do not cross ten.
std::optional<TenWay> tenWay(int a, const QString& op, int b, const QString& method, QString* why);

} // namespace LessonMath
