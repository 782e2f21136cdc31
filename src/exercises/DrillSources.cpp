/*
 * Generates random arithmetic drill questions: each is a display text in which one blank stands
 * for a number, plus the expected answer as text. question chooses a generator from the grade
 * index and level. Each generator picks a kind and a layout with pick, draws operands with draw
 * (later ranges depend on earlier operands), and packs the result with q. decimalText turns scaled
 * integers into decimal text for the upper-grade items, and QuickTrickItem also attaches a name
 * and tip from a fixed table.
 */
#include "DrillSources.h"

#include "ItemGenerator.h"

#include <numeric>

namespace DrillSources {

namespace {

// Full-width operator and equals signs for building question texts; B is the blank placed where
// the answer goes.
const QString P = QStringLiteral("＋");
const QString M = QStringLiteral("－");
const QString X = QStringLiteral("×");
const QString D = QStringLiteral("÷");
const QString E = QStringLiteral("＝");
const QString B = Blank;

QString n(qint64 v) {
    return QString::number(v);
}

// Integer answers go through QString::number. The two members after the answer stay empty unless a
// caller fills them, as QuickTrickItem does.
DrillQuestion q(const QString& text, qint64 answer) {
    return {text, n(answer), {}, {}};
}
DrillQuestion q(const QString& text, const QString& answer) {
    return {text, answer, {}, {}};
}

qint64 draw(Random& r, qint64 a, qint64 b) {
    return Draw(r, a, b);
}
// pick returns r.below(k) and serves as a case index; pick(r, 5) + 1 numbers kinds from 1.
int pick(Random& r, int k) {
    return int(r.below(k));
}

// Computes ten to the k by repeated multiplication: power10(2) = 100, and a k of 0 or less gives
// 1.
qint64 power10(int k) {
    qint64 p = 1;
    while (k-- > 0)
        p *= 10;
    return p;
}

// A decimal with `scale` places, written as the child reads it.
QString dec(qint64 units, int scale) {
    return decimalText(units, scale);
}

} // namespace

// Writes units / 10^scale without trailing fraction zeros. For units 5 and scale 2, "5" is padded
// to "005" and split into "0" and "05", giving "0.05". Units −30 at scale 1 give "-3", and zero
// never gets a sign.
QString decimalText(qint64 units, int scale) {
    const bool negative = units < 0;
    QString digits = QString::number(negative ? -units : units);
    if (scale > 0) {
        if (digits.size() <= scale)
            digits.prepend(QString(scale - digits.size() + 1, QLatin1Char('0')));
        QString whole = digits.left(digits.size() - scale);
        QString frac = digits.mid(digits.size() - scale);
        while (frac.endsWith(QLatin1Char('0')))
            frac.chop(1);
        digits = frac.isEmpty() ? whole : whole + QLatin1Char('.') + frac;
    }
    return negative && digits != QLatin1String("0") ? QLatin1Char('-') + digits : digits;
}

// Labels are in grade-index order. question handles indices 1, 2, 3 and QuickTricks itself and
// sends any other index, 0 included, to the first-grade generators.
QStringList gradeTexts() {
    return {QStringLiteral("一年级"), QStringLiteral("二年级"), QStringLiteral("三年级"),
            QStringLiteral("高年级"), QStringLiteral("趣味速算")};
}

DrillQuestion question(Random& random, int grade, int level) {
    switch (grade) {
    case 1:
        return SecondGradeItem(random, level);
    case 2:
        return ThirdGradeItem(random, level);
    case 3:
        return UpperGradeItem(random, level);
    case QuickTricks:
        return QuickTrickItem(random);
    default:
        // At level 2 the first grade mixes: pick values 0–2 give a single-step item, 3–5 a chain,
        // and 6 a money-unit item. Other levels choose between easy single and easy chain items.
        if (level == 2) {
            const int k = pick(random, 7);
            if (k < 3)
                return HardSingleItem(random);
            if (k < 6)
                return HardChainItem(random);
            return MoneyUnitItem(random);
        }
        return pick(random, 2) == 0 ? EasySingleItem(random) : EasyChainItem(random);
    }
}

// ---- 一年级 ----

DrillQuestion EasySingleItem(Random& r) {
    // kind chooses the operation and range, and form chooses the layout: form 0 blanks the result,
    // form 1 the second operand, form 2 the first. Kinds 1 and 3 add, kinds 2 and 4 subtract from
    // b, and kind 5 takes ones from a teen number.
    const int kind = pick(r, 5) + 1;
    const int form = pick(r, 3);
    qint64 a = 0, b = 0;
    switch (kind) {
    case 1:
    case 3:
        a = kind == 1 ? draw(r, 1, 5) : draw(r, 6, 9);
        b = kind == 1 ? draw(r, 1, 4) : draw(r, 1, 9);
        if (form == 0)
            return q(n(a) + P + n(b) + E + B + QLatin1Char(' '), a + b);
        if (form == 1)
            return q(n(a) + P + B + E + n(a + b), b);
        return q(B + P + n(a) + E + n(a + b), b);
    case 2:
    case 4:
        b = kind == 2 ? draw(r, 1, 5) : draw(r, 6, 9);
        // a is drawn from 0 up to b, so b − a is never negative.
        a = draw(r, 0, b);
        if (form == 0)
            return q(n(b) + M + n(a) + E + B + QLatin1Char(' '), b - a);
        if (form == 1)
            return q(n(b) + M + B + E + (kind == 4 ? QStringLiteral(" ") : QString()) + n(b - a), a);
        return q(B + M + n(a) + E + n(b - a), b);
    default:
        b = draw(r, 12, 19);
        // a is at most b's ones digit, so the subtraction never borrows: 17 − a with a up to 7
        // stays between 10 and 16.
        a = draw(r, 1, b % 10);
        if (form == 0)
            return q(n(b) + M + n(a) + E + B, b - a);
        if (form == 1)
            return q(n(b) + M + B + E + n(b - a), a);
        return q(B + M + n(a) + E + n(b - a), b);
    }
}

DrillQuestion EasyChainItem(Random& r) {
    const int kind = pick(r, 4) + 1;
    switch (kind) {
    case 1: {
        // a + b is at most 17, and c's bound keeps the sum at most 19: a = 9 and b = 8 leave c
        // between 0 and 2.
        const qint64 a = draw(r, 1, 9), b = draw(r, 0, a - 1), c = draw(r, 0, 19 - a - b);
        return q(n(a) + P + n(b) + P + n(c) + E + B, a + b + c);
    }
    case 2: {
        const qint64 a = draw(r, 7, 9), b = draw(r, 0, a), c = draw(r, 0, a - b);
        return q(n(a) + M + n(b) + M + n(c) + E + B, a - b - c);
    }
    case 3: {
        const qint64 a = draw(r, 1, 9), b = draw(r, 1, 9);
        // c stays below the ones digit of a + b, so the subtraction never borrows. For 7 + 8 = 15,
        // m = 5 and c runs from 0 to 4; a sum ending in 0 forces c = 0.
        const qint64 m = (a + b) % 10;
        const qint64 c = m == 0 ? 0 : draw(r, 0, m - 1);
        return q(n(a) + P + n(b) + M + n(c) + E + B, a + b - c);
    }
    default: {
        // b is at most a, so the running value never goes negative before c is added.
        const qint64 a = draw(r, 1, 9), b = draw(r, 0, a), c = draw(r, 0, 9);
        return q(n(a) + M + n(b) + P + n(c) + E + B, a - b + c);
    }
    }
}

DrillQuestion MoneyUnitItem(Random& r) {
    // Answers convert at ten of the smaller unit to one of the larger. Form 0 of kind 1 asks how
    // many 角 make y 元, with answer 10·y. Kind 3 writes two units and asks for the total in the
    // smaller one.
    const int kind = pick(r, 3) + 1;
    const int form = pick(r, 2);
    switch (kind) {
    case 1: {
        const qint64 y = draw(r, 1, 9);
        if (form == 0)
            return q(B + QStringLiteral("角＝") + n(y) + QStringLiteral("元"), 10 * y);
        return q(n(10 * y) + QStringLiteral("角＝") + B + QStringLiteral("元"), y);
    }
    case 2: {
        const qint64 y = draw(r, 1, 9);
        if (form == 0)
            return q(B + QStringLiteral("角＝") + n(10 * y) + QStringLiteral("分"), y);
        return q(n(y) + QStringLiteral("角＝") + B + QStringLiteral("分"), 10 * y);
    }
    default: {
        const qint64 x = draw(r, 1, 9), y = draw(r, 1, 9);
        if (form == 0)
            return q(n(x) + QStringLiteral("角") + n(y) + QStringLiteral("分＝") + B + QStringLiteral("分"),
                     10 * x + y);
        return q(n(x) + QStringLiteral("元") + n(y) + QStringLiteral("角＝") + B + QStringLiteral("角"),
                 10 * x + y);
    }
    }
}

DrillQuestion HardSingleItem(Random& r) {
    const int kind = pick(r, 5) + 1;
    switch (kind) {
    case 1:
    case 2: {
        const qint64 a = draw(r, 12, 19);
        // b runs from a's ones digit up to a, so a − b is at most 10: a = 16 gives b from 6 to 16
        // and differences from 0 to 10.
        const qint64 b = draw(r, a % 10, a);
        if (kind == 1) {
            const int form = pick(r, 3);
            if (form == 0)
                return q(n(a) + M + n(b) + E + B, a - b);
            if (form == 1)
                return q(n(a) + M + B + E + n(a - b), b);
            return q(B + M + n(b) + E + n(a - b), a);
        }
        // Kind 2 is addition with a missing addend in either position, and the answer is a − b in
        // both layouts.
        if (pick(r, 2) == 0)
            return q(n(b) + P + B + E + n(a), a - b);
        return q(B + P + n(b) + E + n(a), a - b);
    }
    case 3:
    case 4: {
        const qint64 a = kind == 3 ? draw(r, 15, 99) : draw(r, 10, 99);
        const qint64 b = draw(r, 1, 9);
        const int form = pick(r, 3);
        if (kind == 3) {
            if (form == 0)
                return q(n(a) + P + n(b) + E + B, a + b);
            if (form == 1)
                return q(n(a) + P + B + E + n(a + b), b);
            return q(B + P + n(b) + E + n(a + b), a);
        }
        if (form == 0)
            return q(n(a) + M + n(b) + E + B, a - b);
        if (form == 1)
            return q(n(a) + M + B + E + n(a - b), b);
        return q(B + M + n(b) + E + n(a - b), a);
    }
    default: {
        // a ends in 7, 8 or 9, and b ends in 4 to 9 or is a whole ten, so the ones often carry:
        // 10·5 − 2 = 48 plus 10·2 + 6 = 26 gives 74.
        const qint64 a = 10 * draw(r, 2, 10) - draw(r, 1, 3);
        const qint64 b = 10 * draw(r, 1, 4) + draw(r, 4, 10);
        const int form = pick(r, 3);
        if (form == 0)
            return q(n(a) + P + n(b) + E + B + QLatin1Char(' '), a + b);
        if (form == 1)
            return q(n(a) + P + B + E + QLatin1Char(' ') + n(a + b), b);
        return q(B + P + n(b) + E + n(a + b), a);
    }
    }
}

DrillQuestion HardChainItem(Random& r) {
    const int kind = pick(r, 3) + 1;
    const int form = pick(r, 3);
    switch (kind) {
    case 1: {
        // All three operands are multiples of five or ten. In forms 1 and 2 the blank always
        // stands for c wherever it sits, since the sum does not depend on order.
        const qint64 a = 5 * draw(r, 1, 9), b = 10 * draw(r, 1, 5), c = 5 * draw(r, 1, 10);
        const qint64 s = a + b + c;
        if (form == 0)
            return q(n(a) + P + n(b) + P + n(c) + E + B, s);
        if (form == 1)
            return q(n(a) + P + B + P + n(b) + E + n(s), c);
        return q(B + P + n(b) + P + n(a) + E + n(s), c);
    }
    case 2: {
        const qint64 a = 10 * draw(r, 7, 10), b = 10 * draw(r, 1, 4);
        // a − b is a whole ten, so c is at most a − b − 5 and d is at least 5: a = 80 and b = 30
        // let c run from 5 to 45.
        const qint64 c = 5 * draw(r, 1, (a - b) / 5 - 1);
        const qint64 d = a - b - c;
        if (form == 0)
            return q(n(a) + M + n(b) + M + n(c) + E + B + QLatin1Char(' '), d);
        if (form == 1)
            return q(n(a) + M + B + M + n(b) + E + n(d), c);
        return q(B + M + n(b) + M + n(c) + E + n(d), a);
    }
    default: {
        const qint64 b = 10 * draw(r, 2, 10) - draw(r, 1, 3);
        const qint64 a = 10 * draw(r, 1, 4) + draw(r, 4, 10);
        // c is a whole ten less 1 to 3, below a + b. For a = 26 and b = 48 the bound is 74 / 10 −
        // 1 = 6, so c is at most 59 and v at least 15.
        const qint64 c = 10 * draw(r, 1, (a + b) / 10 - 1) - draw(r, 1, 3);
        const qint64 v = a + b - c;
        if (form == 0)
            return q(n(a) + P + n(b) + M + n(c) + E + B, v);
        if (form == 1)
            return q(n(a) + P + n(b) + M + B + E + n(v), c);
        return q(B + QStringLiteral(" ＋ ") + n(b) + M + n(c) + E + n(v), a);
    }
    }
}

// ---- 二年级 ----

DrillQuestion SecondGradeItem(Random& r, int level) {
    // Any level other than 2 gets table facts and two-digit sums and differences without carrying
    // or borrowing. Level 2 moves on to carrying, remainders, and missing factors or dividends.
    if (level != 2) {
        switch (pick(r, 4)) {
        case 0: { // 表内乘法
            const qint64 a = draw(r, 2, 9), b = draw(r, 1, 9);
            switch (pick(r, 3)) {
            case 0:
                return q(n(a) + X + n(b) + E + B, a * b);
            case 1:
                return q(n(a) + X + B + E + n(a * b), b);
            default:
                return q(B + X + n(b) + E + n(a * b), a);
            }
        }
        case 1: { // 表内除法
            const qint64 d = draw(r, 2, 9), quotient = draw(r, 1, 9);
            if (pick(r, 2) == 0)
                return q(n(d * quotient) + D + n(d) + E + B, quotient);
            return q(n(d * quotient) + D + B + E + n(quotient), d);
        }
        case 2: { // 两位数加一位数或整十数，不进位
            const qint64 a = draw(r, 10, 89);
            // Ones are added only when a's ones digit is below 9, and neither branch carries: a =
            // 43 allows ones from 1 to 6 or tens from 10 to 50.
            const bool ones = a % 10 < 9 && pick(r, 2) == 0;
            const qint64 b = ones ? draw(r, 1, 9 - a % 10) : 10 * draw(r, 1, 9 - a / 10);
            if (pick(r, 2) == 0)
                return q(n(a) + P + n(b) + E + B, a + b);
            return q(n(a) + P + B + E + n(a + b), b);
        }
        default: { // 两位数减一位数或整十数，不退位
            const qint64 a = draw(r, 21, 99);
            // Ones up to a's ones digit, or tens up to one fewer than a's tens, keep the result
            // borrow-free and at least 10: a = 57 gives 50–56 or 17–47.
            const qint64 b = a % 10 > 0 && pick(r, 2) == 0 ? draw(r, 1, a % 10) : 10 * draw(r, 1, a / 10 - 1);
            if (pick(r, 2) == 0)
                return q(n(a) + M + n(b) + E + B, a - b);
            return q(n(a) + M + B + E + n(a - b), b);
        }
        }
    }
    switch (pick(r, 5)) {
    case 0: { // 两位数加两位数，多半要进位
        // b's upper bound keeps the sum at most 99.
        const qint64 a = draw(r, 15, 79), b = draw(r, 11, 99 - a);
        switch (pick(r, 3)) {
        case 0:
            return q(n(a) + P + n(b) + E + B, a + b);
        case 1:
            return q(n(a) + P + B + E + n(a + b), b);
        default:
            return q(B + P + n(b) + E + n(a + b), a);
        }
    }
    case 1: { // 两位数减两位数
        // b stays below a, so the difference is at least 1.
        const qint64 a = draw(r, 30, 99), b = draw(r, 11, a - 1);
        switch (pick(r, 3)) {
        case 0:
            return q(n(a) + M + n(b) + E + B, a - b);
        case 1:
            return q(n(a) + M + B + E + n(a - b), b);
        default:
            return q(B + M + n(b) + E + n(a - b), a);
        }
    }
    case 2: { // 乘加、乘减
        const qint64 a = draw(r, 2, 9), b = draw(r, 2, 9), c = draw(r, 1, 9);
        if (pick(r, 2) == 0)
            return q(n(a) + X + n(b) + P + n(c) + E + B, a * b + c);
        // Subtracting min(c, a·b) keeps the result at or above zero.
        const qint64 s = qMin(c, a * b);
        return q(n(a) + X + n(b) + M + n(s) + E + B, a * b - s);
    }
    case 3: { // 有余数的除法
        // rest runs from 1 to d − 1, so the remainder is always less than the divisor: d = 7,
        // quotient 4 and rest 3 give 31 ÷ 7 = 4 …… 3.
        const qint64 d = draw(r, 2, 9), quotient = draw(r, 1, 9), rest = draw(r, 1, d - 1);
        const qint64 dividend = d * quotient + rest;
        if (pick(r, 2) == 0)
            return q(n(dividend) + D + n(d) + E + B + QStringLiteral("……") + n(rest), quotient);
        return q(n(dividend) + D + n(d) + E + n(quotient) + QStringLiteral("……") + B, rest);
    }
    default: { // 求被除数、求因数
        const qint64 d = draw(r, 2, 9), quotient = draw(r, 2, 9);
        if (pick(r, 2) == 0)
            return q(B + D + n(d) + E + n(quotient), d * quotient);
        return q(n(d) + X + B + E + n(d * quotient), quotient);
    }
    }
}

// ---- 三年级 ----

DrillQuestion ThirdGradeItem(Random& r, int level) {
    if (level != 2) {
        switch (pick(r, 5)) {
        case 0: { // 整十、整百、整千数乘一位数
            qint64 m = 0, b = 0;
            // For thousands the multiplier is capped at 9 / d: d = 4 allows only 2 (8000), and d =
            // 3 allows at most 3 (9000).
            if (pick(r, 3) == 0) { // 整千数: the product stays below ten thousand
                const qint64 d = draw(r, 1, 4);
                m = d * 1000;
                b = draw(r, 2, 9 / d);
            } else {
                // Otherwise m is a digit times 10 or 100.
                m = draw(r, 1, 9) * power10(int(draw(r, 1, 2)));
                b = draw(r, 2, 9);
            }
            if (pick(r, 2) == 0)
                return q(n(m) + X + n(b) + E + B, m * b);
            return q(n(b) + X + n(m) + E + B, m * b);
        }
        case 1: { // 两位数乘一位数，不进位
            const qint64 b = draw(r, 2, 4);
            // Both digits of a are at most 9 / b, so no digit product carries: b = 3 allows 10 to
            // 33, as in 23 × 3 = 69.
            const qint64 a = 10 * draw(r, 1, 9 / b) + draw(r, 0, 9 / b);
            return q(n(a) + X + n(b) + E + B, a * b);
        }
        case 2: { // 整十、整百数除以一位数
            const qint64 d = draw(r, 2, 9);
            const qint64 quotient = draw(r, 1, 9) * power10(int(draw(r, 1, 2)));
            if (pick(r, 2) == 0)
                return q(n(d * quotient) + D + n(d) + E + B, quotient);
            return q(n(d * quotient) + D + B + E + n(quotient), d);
        }
        case 3: { // 两位数除以一位数，每一位都能整除
            const qint64 d = draw(r, 2, 4);
            // Each quotient digit is at most 9 / d, so every dividend digit divides evenly: d = 2
            // and quotient 43 give 86 ÷ 2.
            const qint64 quotient = 10 * draw(r, 1, 9 / d) + draw(r, 0, 9 / d);
            return q(n(d * quotient) + D + n(d) + E + B, quotient);
        }
        default: { // 整百、整千数加减
            const qint64 unit = pick(r, 2) == 0 ? 100 : 1000;
            const qint64 a = draw(r, 1, 9) * unit, b = draw(r, 1, 9) * unit;
            // Addition is used only when the sum stays below 10000. Otherwise, and on the other
            // pick, the item is the larger minus the smaller, which is 0 when both draws match.
            if (pick(r, 2) == 0 && a + b < 10000)
                return q(n(a) + P + n(b) + E + B, a + b);
            return q(n(qMax(a, b)) + M + n(qMin(a, b)) + E + B, qMax(a, b) - qMin(a, b));
        }
        }
    }
    switch (pick(r, 6)) {
    case 0: { // 两位数乘一位数，要进位
        const qint64 a = draw(r, 12, 49), b = draw(r, 2, 9);
        if (pick(r, 2) == 0)
            return q(n(a) + X + n(b) + E + B, a * b);
        return q(n(b) + X + B + E + n(a * b), a);
    }
    case 1: { // 几百几十乘一位数
        const qint64 a = 10 * draw(r, 11, 50), b = draw(r, 2, 9);
        return q(n(a) + X + n(b) + E + B, a * b);
    }
    case 2: { // 两位数除以一位数
        const qint64 d = draw(r, 2, 9);
        // quotient is at least 11 and the dividend at most 99, so d = 9 leaves only 11.
        const qint64 quotient = draw(r, 11, 99 / d);
        if (pick(r, 2) == 0)
            return q(n(d * quotient) + D + n(d) + E + B, quotient);
        return q(n(d * quotient) + D + B + E + n(quotient), d);
    }
    case 3: { // 几百几十加减几百几十
        const qint64 a = 10 * draw(r, 12, 89), b = 10 * draw(r, 12, 89);
        if (pick(r, 2) == 0)
            return q(n(a) + P + n(b) + E + B, a + b);
        return q(n(qMax(a, b)) + M + n(qMin(a, b)) + E + B, qMax(a, b) - qMin(a, b));
    }
    case 4: { // 两位数加减两位数
        const qint64 a = draw(r, 11, 89), b = draw(r, 11, 89);
        switch (pick(r, 3)) {
        case 0:
            return q(n(a) + P + n(b) + E + B, a + b);
        case 1:
            return q(n(qMax(a, b)) + M + n(qMin(a, b)) + E + B, qMax(a, b) - qMin(a, b));
        default:
            return q(n(a) + P + B + E + n(a + b), b);
        }
    }
    default: { // 几千几百加减几千几百
        // With a up to 5900 and b up to 3900, the sum stays at most 9800.
        const qint64 a = 100 * draw(r, 11, 59), b = 100 * draw(r, 11, 39);
        if (pick(r, 2) == 0)
            return q(n(a) + P + n(b) + E + B, a + b);
        return q(n(qMax(a, b)) + M + n(qMin(a, b)) + E + B, qMax(a, b) - qMin(a, b));
    }
    }
}

// ---- 高年级 ----

namespace {

// A result of 1 means the pair is in lowest terms.
qint64 gcd(qint64 a, qint64 b) {
    return std::gcd(a, b);
}

// A proper fraction num/den in lowest terms with den in lo … hi.
void properFraction(Random& r, qint64 lo, qint64 hi, qint64& num, qint64& den) {
    // Numerators are redrawn until coprime with den, so the fraction is in lowest terms; a den of
    // 2 yields only 1/2.
    den = draw(r, lo, hi);
    do
        num = draw(r, 1, den - 1);
    while (gcd(num, den) != 1);
}

QString frac(qint64 num, qint64 den) {
    return n(num) + QLatin1Char('/') + n(den);
}

// A count of tenths (or hundredths) that does not end in 0, so it reads as a decimal.
qint64 tenths(qint64 v) {
    // 30 becomes 31, i.e. 3.1 at scale 1, so dec always shows a point for these values.
    return v % 10 == 0 ? v + 1 : v;
}

} // namespace

DrillQuestion UpperGradeItem(Random& r, int level) {
    if (level != 2) {
        switch (pick(r, 5)) {
        case 0: { // 一位小数加减
            // Only a passes through tenths. b may end in 0 and then shows as a whole number, e.g.
            // 20 as "2".
            const qint64 a = tenths(draw(r, 1, 99)), b = draw(r, 1, 99);
            if (pick(r, 2) == 0)
                return q(dec(a, 1) + P + dec(b, 1) + E + B, dec(a + b, 1));
            return q(dec(qMax(a, b), 1) + M + dec(qMin(a, b), 1) + E + B, dec(qMax(a, b) - qMin(a, b), 1));
        }
        case 1: { // 一位小数乘一位数
            // a gives either 0.1 to 0.9, or 1.1 to 4.9 with a non-zero tenth.
            const qint64 a = pick(r, 2) == 0 ? draw(r, 1, 9) : tenths(draw(r, 11, 49));
            const qint64 b = draw(r, 2, 9);
            return q(dec(a, 1) + X + n(b) + E + B, dec(a * b, 1));
        }
        case 2: { // 小数点移动：乘、除以10、100、1000
            const qint64 a = tenths(draw(r, 1, 999));
            if (pick(r, 2) == 0) {
                // The product stays below ten thousand.
                const int scale = int(draw(r, 1, 2));
                // places is at most scale + 1, which keeps the product below 10000: 999 at scale 1
                // times 100 is 9990, and at scale 2 times 1000 it is also 9990.
                const int places = int(draw(r, 1, scale + 1));
                return q(dec(a, scale) + X + n(power10(places)) + E + B, dec(a * power10(places), scale));
            }
            const int places = int(draw(r, 1, 3));
            const int scale = int(draw(r, 0, 1));
            // Dividing by 10^places only adds places to the scale: 347 at scale 0 divided by 100
            // is dec(347, 2) = "3.47".
            return q(dec(a, scale) + D + n(power10(places)) + E + B, dec(a, scale + places));
        }
        case 3: { // 同分母分数加减，填分子
            const qint64 den = draw(r, 3, 12);
            // a + b is at most den − 1, so the sum is a proper fraction. Only the numerator is
            // asked, and the denominator is shown after the blank.
            const qint64 a = draw(r, 1, den - 2), b = draw(r, 1, den - 1 - a);
            if (pick(r, 2) == 0)
                return q(frac(a, den) + P + frac(b, den) + E + B + QLatin1Char('/') + n(den), a + b);
            return q(frac(a + b, den) + M + frac(b, den) + E + B + QLatin1Char('/') + n(den), a);
        }
        default: { // 分数化小数
            // Every denominator divides 100, so num · 100 / den is exact: 3/4 gives 75, shown as
            // 0.75, and 1/2 gives 50, shown as 0.5.
            static const int dens[] = {2, 4, 5, 10, 20, 25};
            const qint64 den = dens[pick(r, 6)];
            qint64 num = 1;
            do
                num = draw(r, 1, den - 1);
            while (gcd(num, den) != 1);
            return q(frac(num, den) + E + B, dec(num * 100 / den, 2));
        }
        }
    }
    switch (pick(r, 6)) {
    case 0: { // 小数乘小数
        const qint64 a = pick(r, 2) == 0 ? draw(r, 1, 9) : tenths(draw(r, 11, 25));
        const qint64 b = draw(r, 1, 9);
        // Tenths times tenths gives hundredths: 13 × 4 = 52 at scale 2 reads 1.3 × 0.4 = 0.52.
        return q(dec(a, 1) + X + dec(b, 1) + E + B, dec(a * b, 2));
    }
    case 1: {                                  // 除数是小数的除法
        const qint64 d = draw(r, 2, 9);        // tenths
        const qint64 quotient = draw(r, 2, 9); // whole or tenths
        const int qScale = int(draw(r, 0, 1));
        // The dividend is d · quotient at one more place than the answer. d = 4, quotient 7 and
        // qScale 1 give 0.28 ÷ 0.4 = 0.7; qScale 0 gives 2.8 ÷ 0.4 = 7.
        return q(dec(d * quotient, 1 + qScale) + D + dec(d, 1) + E + B, dec(quotient, qScale));
    }
    case 2: { // 分数乘整数
        qint64 num = 1, den = 2;
        properFraction(r, 2, 9, num, den);
        const qint64 k = draw(r, 2, 9);
        if (pick(r, 2) == 0)
            return q(frac(num, den) + X + n(den * k) + E + B, num * k);
        return q(n(den * k) + X + frac(num, den) + E + B, num * k);
    }
    case 3: { // 分数除以整数，填分子
        qint64 den = 3, k = 2, m = 1;
        do { // the fraction divided is in lowest terms
            den = draw(r, 3, 9);
            // k · m stays below den, and the loop repeats until k · m is coprime with den. The
            // answer is the numerator m: den 7, k 3 and m 2 give 6/7 ÷ 3 = 2/7.
            k = draw(r, 2, qMin<qint64>(4, den - 1));
            m = draw(r, 1, (den - 1) / k);
        } while (gcd(k * m, den) != 1);
        return q(frac(k * m, den) + D + n(k) + E + B + QLatin1Char('/') + n(den), m);
    }
    case 4: { // 分数的基本性质
        qint64 num = 1, den = 2;
        properFraction(r, 2, 9, num, den);
        const qint64 k = draw(r, 2, 6);
        // Both parts are scaled by k, and the blank is either the new numerator or the new
        // denominator.
        if (pick(r, 2) == 0)
            return q(frac(num, den) + E + B + QLatin1Char('/') + n(den * k), num * k);
        return q(frac(num, den) + E + n(num * k) + QLatin1Char('/') + B, den * k);
    }
    default: { // 百分数与小数互化
        // p percent is p hundredths: 5% ↔ 0.05 and 50% ↔ 0.5.
        const qint64 p = draw(r, 1, 99);
        if (pick(r, 2) == 0)
            return q(n(p) + QStringLiteral("%") + E + B, dec(p, 2));
        return q(dec(p, 2) + E + B + QStringLiteral("%"), p);
    }
    }
}

// ---- 趣味速算 ----

namespace {

struct Trick {
    const char* name;
    const char* tip;
};

// Entry i supplies the name and tip attached to case i in QuickTrickItem, so the table order and
// the case numbers must stay aligned.
const Trick kTricks[] = {
    {"两位数乘11", "【两位数乘11】口诀是“两头一拉，中间相加”：把两位数的两个数字拉开，中间写上它们的和；和满"
                   "十，要向前一位进1。"
                   "例如：43×11，4＋3＝7，得473；68×11，6＋8＝14，得748。"},
    {"乘5", "【乘5】5＝10÷2，所以乘5可以先乘10，再除以2。例如：46×5＝460÷2＝230。"},
    {"乘25", "【乘25】25×4＝100。把另一个数拆成4乘几，就能凑成整百。例如：32×25＝8×4×25＝8×100＝800。"},
    {"乘125",
     "【乘125】125×8＝1000。把另一个数拆成8乘几，就能凑成整千。例如：125×24＝125×8×3＝1000×3＝3000。"},
    {"加法凑整", "【加法凑整】先把能凑成整百的两个数加起来，再加上另一个数。例如：37＋48＋63＝（37＋63）＋48"
                 "＝100＋48＝148。"},
    {"连减凑整", "【连减凑整】一个数连续减去两个数，可以先把这两个数加起来，再一次减去。"
                 "例如：530－46－54＝530－（46＋54）＝530－100＝430。"},
    {"接近整百", "【接近整百】把接近整百的数看成整百来算：多加了要减去，多减了要加上。"
                 "例如：356＋99＝356＋100－1＝455；423－198＝423－200＋2＝225。"},
    {"个位是5的两位数平方",
     "【个位是5的两位数平方】用十位数字乘比它大1的数，在积的后面写上25。例如：35×35，3×4＝12，得1225。"},
    {"头同尾合十",
     "【头同尾合十】十位数字相同、个位数字相加得10的两个两位数相乘：十位数字乘比它大1的数，作积的前面部分；"
     "两个个位数字相乘，作积的后两位（不满两位前面补0）。例如：23×27，2×3＝6，3×7＝21，得621；"
     "41×49，4×5＝20，1×9＝9，得2009。"},
    {"乘9", "【乘9】9＝10－1，所以乘9可以先乘10，再减去这个数本身。例如：37×9＝370－37＝333。"},
    {"除以5", "【除以5】除以5可以先乘2，再除以10。例如：135÷5＝270÷10＝27。"},
    {"除以25", "【除以25】除以25可以先乘4，再除以100。例如：1200÷25＝4800÷100＝48。"},
};

// Counted from the table, so adding an entry raises the count.
constexpr int kTrickCount = int(sizeof(kTricks) / sizeof(kTricks[0]));

} // namespace

int quickTrickCount() {
    return kTrickCount;
}

DrillQuestion QuickTrickItem(Random& r) {
    // pick over the table's size chooses which trick to generate.
    return QuickTrickItem(r, pick(r, kTrickCount));
}

DrillQuestion QuickTrickItem(Random& r, int trick) {
    // Out-of-range indices are clamped to the first or last trick rather than rejected.
    trick = qBound(0, trick, kTrickCount - 1);
    DrillQuestion out;
    switch (trick) {
    case 0: {
        const qint64 a = draw(r, 12, 99);
        out = q(n(a) + X + QStringLiteral("11") + E + B, a * 11);
        break;
    }
    case 1: {
        const qint64 a = draw(r, 12, 198);
        out = pick(r, 2) == 0 ? q(n(a) + X + QStringLiteral("5") + E + B, a * 5)
                              : q(QStringLiteral("5") + X + n(a) + E + B, a * 5);
        break;
    }
    case 2: {
        // a is a multiple of 4, so a × 25 is a whole hundred: 32 × 25 = 800.
        const qint64 a = 4 * draw(r, 3, 25);
        out = q(n(a) + X + QStringLiteral("25") + E + B, a * 25);
        break;
    }
    case 3: {
        // A multiple of 8 times 125 is a whole thousand: 24 × 125 = 3000.
        const qint64 a = 8 * draw(r, 2, 12);
        out = q(QStringLiteral("125") + X + n(a) + E + B, a * 125);
        break;
    }
    case 4: {
        // a never ends in 0, so a and 100 − a pair to a whole hundred: 37 + b + 63 = 100 + b.
        qint64 a = draw(r, 11, 89);
        if (a % 10 == 0)
            ++a;
        const qint64 c = 100 - a, b = draw(r, 11, 99);
        out = q(n(a) + P + n(b) + P + n(c) + E + B, a + b + c);
        break;
    }
    case 5: {
        qint64 a = draw(r, 11, 89);
        if (a % 10 == 0)
            ++a;
        // a + b is 100, so the answer is m − 100, which is at least 50.
        const qint64 b = 100 - a, m = draw(r, 150, 999);
        out = q(n(m) + M + n(a) + M + n(b) + E + B, m - a - b);
        break;
    }
    case 6: {
        static const int near[] = {99, 98, 101, 102, 199, 198, 201};
        // b is one or two away from a whole hundred, and a of at least 220 keeps a − b positive.
        const qint64 a = draw(r, 220, 899), b = near[pick(r, 7)];
        out = pick(r, 2) == 0 ? q(n(a) + P + n(b) + E + B, a + b) : q(n(a) + M + n(b) + E + B, a - b);
        break;
    }
    case 7: {
        // A two-digit number ending in 5 is squared: 35 × 35 = 1225.
        const qint64 a = 10 * draw(r, 1, 9) + 5;
        out = q(n(a) + X + n(a) + E + B, a * a);
        break;
    }
    case 8: {
        const qint64 t = draw(r, 1, 9), u = draw(r, 1, 9);
        // The tens digits match and the ones digits sum to 10: t = 4 and u = 1 give 41 × 49 =
        // 2009.
        const qint64 a = 10 * t + u, b = 10 * t + 10 - u;
        out = q(n(a) + X + n(b) + E + B, a * b);
        break;
    }
    case 9: {
        const qint64 a = draw(r, 12, 99);
        out = q(n(a) + X + QStringLiteral("9") + E + B, a * 9);
        break;
    }
    case 10: {
        const qint64 k = draw(r, 11, 199);
        // The dividend is built as 5 · k, so the quotient is the whole number k.
        out = q(n(5 * k) + D + QStringLiteral("5") + E + B, k);
        break;
    }
    default: {
        const qint64 k = draw(r, 4, 99);
        // The dividend is built as 25 · k, so the quotient is the whole number k.
        out = q(n(25 * k) + D + QStringLiteral("25") + E + B, k);
        break;
    }
    }
    // Name and tip come from the clamped index, so they always match the generated case.
    out.name = QString::fromUtf8(kTricks[trick].name);
    out.tip = QString::fromUtf8(kTricks[trick].tip);
    return out;
}

} // namespace DrillSources
