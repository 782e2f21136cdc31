/*
 * Builds one random arithmetic exercise as text with its whole-number answer. GenerateItem checks
 * the request, and a Recipes object then grows an expression in an ItemBuilder through the
 * ItemBuilder calls (Sum, Diff, Prod, Quot, the N-forms and SetAside with the Join calls). The
 * free Join functions and combine glue operands together, and operandText adds brackets only where
 * an operand's kind and position need them. Every divisor comes from PickDivisor or from a part
 * whose value is known, so each division in the text is exact. The Random passed in is shared by
 * the recipes, the builder and the divisor picks, so the order of the calls decides the item
 * drawn.
 */
#include "ItemGenerator.h"

#include "shell/Gbk.h"

#include <QVarLengthArray>

#include <algorithm>
#include <array>

namespace {

// The signs are full-width characters; kBlank closes every item as its equals sign and answer
// blank.
const QString kPlus = QStringLiteral("＋");
const QString kMinus = QStringLiteral("－");
const QString kTimes = QStringLiteral("×");
const QString kDivide = QStringLiteral("÷");
const QString kBlank = QStringLiteral("＝(      )");

using Kind = ItemPart::Kind;

// Where an operand stands decides whether it needs brackets.
enum class Slot { Addend, Minuend, Subtrahend, Factor, Dividend, Divisor };

// Returns the operand's text for the given position, adding brackets only where leaving them out
// would change the value when read left to right.
QString operandText(const ItemPart& p, Slot slot) {
    // Numbers never need brackets, and a part that is already enclosed has them.
    if (p.enclosed || p.kind == Kind::Number)
        return p.text;
    const bool additive = p.kind == Kind::Sum || p.kind == Kind::Difference;
    bool wrap = false;
    switch (slot) {
    case Slot::Addend:
    case Slot::Minuend:
        break;
    // A sum or difference needs brackets after a minus sign, beside a times sign or before a
    // division sign. Products and quotients do not: a－b×c keeps its value.
    case Slot::Subtrahend:
    case Slot::Factor:
    case Slot::Dividend:
        wrap = additive;
        break;
    case Slot::Divisor:
        // a÷(b×c) and a÷(b÷c) change their value without brackets, too.
        wrap = true;
        break;
    }
    // For example, the sum 3＋4 in the Factor slot becomes "(3＋4)". A product 2×5 in the Divisor
    // slot becomes "(2×5)".
    return wrap ? QLatin1Char('(') + p.text + QLatin1Char(')') : p.text;
}

// Builds a new unenclosed part of the given kind from two operands. The caller supplies the value,
// so text and value agree only if the caller computed it for the same operation and order.
ItemPart combine(const ItemPart& left, Slot leftSlot, const QString& sign, const ItemPart& right,
                 Slot rightSlot, Kind kind, qint64 value) {
    ItemPart p;
    p.text = operandText(left, leftSlot) + sign + operandText(right, rightSlot);
    p.value = value;
    p.kind = kind;
    return p;
}

// Wraps the text once: a second call on an enclosed part leaves it unchanged, so recipes may call
// Enclose freely.
ItemPart enclosed(ItemPart p) {
    if (!p.enclosed) {
        p.text = QLatin1Char('(') + p.text + QLatin1Char(')');
        p.enclosed = true;
    }
    return p;
}

// The table lists these squares without their root.
constexpr std::array<int, 21> kSquaresWithoutRoot{169,   441,   676,   841,   1764,  2704,  3136,
                                                  3364,  3481,  4225,  4489,  4761,  4900,  8464,
                                                  10404, 13225, 15376, 22201, 22500, 23716, 28561};
// The divisor table covers 0 … 30000. PickDivisor handles larger values by trial division instead.
constexpr int kTableSize = 30001;

using DivisorList = QVarLengthArray<int, 64>;

// Lists the divisors d with 2 ≤ d and d² ≤ n, in rising order. For 36 this gives 2,3,4,6, and for
// 12 it gives 2,3. The list is empty for 0, 1, primes and values outside the table.
DivisorList tableEntry(int n) {
    DivisorList list;
    if (n < 0 || n >= kTableSize)
        return list;
    // std::binary_search needs kSquaresWithoutRoot kept in ascending order. For those squares the
    // root is left out: 169 gives an empty list, and 441 gives 3,7,9.
    const bool dropRoot = std::binary_search(kSquaresWithoutRoot.begin(), kSquaresWithoutRoot.end(), n);
    for (int d = 2; d * d <= n; ++d) {
        if (n % d != 0)
            continue;
        if (dropRoot && d * d == n)
            continue;
        list.append(d);
    }
    return list;
}

} // namespace

// Draws from a … b when a ≤ b. A reversed range is read as the numbers strictly between the two
// bounds, so Draw(5,2) draws from 3 … 4.
qint64 Draw(Random& random, qint64 a, qint64 b) {
    if (a <= b)
        return random.between(a, b);
    // With nothing strictly between the bounds, the larger bound is returned: Draw(1,0) is 1,
    // which the steps below guard against where that matters.
    if (a == b + 1)
        return a;
    return random.between(b + 1, a - 1);
}

// Joins tableEntry(n) with commas, so 36 gives "2,3,4,6". Values with no entries give an empty
// string.
QString DivisorTable(int n) {
    QString text;
    for (int d : tableEntry(n)) {
        if (!text.isEmpty())
            text += QLatin1Char(',');
        text += QString::number(d);
    }
    return text;
}

// Returns a divisor of n. Zero or a negative n gives 1.
qint64 PickDivisor(Random& random, qint64 n) {
    if (n <= 0)
        return 1;
    // Beyond the table, the smallest divisor from 2 … 97 is taken, with no random choice. If none
    // of these divides n, the result is n or 1 by a coin toss.
    if (n >= kTableSize) {
        for (qint64 d = 2; d <= 97; ++d) {
            if (n % d == 0)
                return d;
        }
        return random.below(2) == 0 ? n : 1;
    }
    const DivisorList list = tableEntry(int(n));
    // An empty entry (a prime, or one of the squares listed without their root) leaves only the
    // trivial divisors, chosen by a coin toss.
    if (list.isEmpty())
        return random.below(2) == 0 ? n : 1;
    // A listed d is paired with its cofactor n/d, so every nontrivial divisor can come out. For 12
    // the results are 2, 6, 3 or 4, never 1 or 12.
    const qint64 d = list[random.below(list.size())];
    return random.below(2) == 0 ? d : n / d;
}

ItemPart ItemPart::number(qint64 n) {
    ItemPart p;
    p.text = QString::number(n);
    p.value = n;
    return p;
}

// The operands are put in random order. A sum's value does not depend on the order.
ItemPart JoinSum(Random& random, const ItemPart& x, const ItemPart& y) {
    const qint64 v = x.value + y.value;
    if (random.below(2) == 0)
        return combine(x, Slot::Addend, kPlus, y, Slot::Addend, Kind::Sum, v);
    return combine(y, Slot::Addend, kPlus, x, Slot::Addend, Kind::Sum, v);
}

// The larger value is always the minuend, so the difference is never negative. On equal values y
// comes first.
ItemPart JoinDifference(const ItemPart& x, const ItemPart& y, bool encloseSecond) {
    const bool xFirst = x.value > y.value;
    const ItemPart& first = xFirst ? x : y;
    const ItemPart second = encloseSecond ? enclosed(xFirst ? y : x) : (xFirst ? y : x);
    return combine(first, Slot::Minuend, kMinus, second, Slot::Subtrahend, Kind::Difference,
                   first.value - second.value);
}

ItemPart JoinProduct(const ItemPart& x, const ItemPart& y) {
    return combine(x, Slot::Factor, kTimes, y, Slot::Factor, Kind::Product, x.value * y.value);
}

// The dividend must be an exact multiple of a nonzero divisor. If the assertion is compiled out, a
// zero divisor yields a value of 0 instead of dividing.
ItemPart JoinQuotient(const ItemPart& x, const ItemPart& y) {
    Q_ASSERT(y.value != 0 && x.value % y.value == 0);
    return combine(x, Slot::Dividend, kDivide, y, Slot::Divisor, Kind::Quotient,
                   y.value == 0 ? 0 : x.value / y.value);
}

// Brackets the current part in place, so later steps treat it as a closed unit.
void ItemBuilder::Enclose() {
    m_part = enclosed(m_part);
}

// Returns the new sum's value and leaves it as the current part. A negative limit means no limit:
// each addend comes from 0 … b.
qint64 ItemBuilder::AddStep(Form form, qint64 b, qint64 limit) {
    ItemPart x, y;
    if (form == Form::NewPart) {
        if (limit < 0) {
            x = ItemPart::number(draw(0, b));
            y = ItemPart::number(draw(0, b));
        } else {
            // A limit of 0 leaves only 0＋0; draw(1..0) would give 1.
            const qint64 s = limit >= 1 ? draw(1, limit) : 0;
            x = ItemPart::number(draw(0, s));
            y = ItemPart::number(s - x.value);
        }
    } else {
        x = m_part;
        if (limit < 0) {
            y = ItemPart::number(draw(0, b));
        } else {
            // When extending, the total is drawn from the current value up to the limit, so the
            // added number fills the gap. A current 7 with limit 20 adds 0 … 13.
            const qint64 s = draw(x.value, limit);
            y = ItemPart::number(s - x.value);
        }
    }
    const qint64 v = x.value + y.value;
    // coin() decides whether the current part is written first or second.
    m_part = coin() ? combine(x, Slot::Addend, kPlus, y, Slot::Addend, Kind::Sum, v)
                    : combine(y, Slot::Addend, kPlus, x, Slot::Addend, Kind::Sum, v);
    return v;
}

// Returns the new difference and keeps it as the current part. A new part draws a minuend from 1 …
// b and a subtrahend no larger than it, so the result is never negative.
qint64 ItemBuilder::SubStep(Form form, qint64 b) {
    if (form == Form::NewPart) {
        const ItemPart x = ItemPart::number(draw(1, b));
        const ItemPart y = ItemPart::number(draw(0, x.value));
        m_part = combine(x, Slot::Minuend, kMinus, y, Slot::Subtrahend, Kind::Difference, x.value - y.value);
        return m_part.value;
    }
    const ItemPart p = m_part;
    // With ExtendAfter, the current part becomes the subtrahend of a number drawn from its value
    // up to b. This is possible only while that value is at most b.
    if (form == Form::ExtendAfter && p.value <= b) {
        const ItemPart x = ItemPart::number(draw(p.value, b));
        m_part = combine(x, Slot::Minuend, kMinus, p, Slot::Subtrahend, Kind::Difference, x.value - p.value);
        return m_part.value;
    }
    // P as minuend; also the fallback when P is too large to be taken from a number up to b.
    qint64 y;
    if (form == Form::ExtendAfter)
        y = draw(0, b);
    else
        y = p.value <= b ? draw(0, p.value) : draw(0, b - 1);
    m_part = combine(p, Slot::Minuend, kMinus, ItemPart::number(y), Slot::Subtrahend, Kind::Difference,
                     p.value - y);
    return m_part.value;
}

// Returns the new product and keeps it as the current part. A negative limit lets each factor run
// from 0 … b.
qint64 ItemBuilder::MulStep(Form form, qint64 b, qint64 limit) {
    ItemPart x, y;
    if (form == Form::NewPart) {
        if (limit < 0) {
            x = ItemPart::number(draw(0, b));
            y = ItemPart::number(draw(0, b));
        } else {
            // A limit of 0 allows only a product of 0; draw(1..0) would give 1.
            const qint64 p = limit >= 1 ? draw(1, limit) : 0;
            // Under a limit, the product is drawn first and split with PickDivisor. A product of
            // 12 gives factors 2×6, 3×4, 4×3 or 6×2. A product of 0 gives 1×0.
            x = ItemPart::number(PickDivisor(m_random, p));
            y = ItemPart::number(p / x.value);
        }
    } else {
        x = m_part;
        if (limit < 0)
            y = ItemPart::number(draw(0, b));
        else if (x.value == 0)
            y = ItemPart::number(draw(1, b));
        else
            y = ItemPart::number(draw(1, limit / x.value));
    }
    const qint64 v = x.value * y.value;
    m_part = coin() ? combine(x, Slot::Factor, kTimes, y, Slot::Factor, Kind::Product, v)
                    : combine(y, Slot::Factor, kTimes, x, Slot::Factor, Kind::Product, v);
    return v;
}

// Returns the new quotient and keeps it as the current part. A new part draws a dividend from 1 …
// b and a divisor from PickDivisor, so the quotient is whole and at least 1.
qint64 ItemBuilder::DivStep(Form form, qint64 b) {
    if (form == Form::NewPart) {
        const ItemPart x = ItemPart::number(draw(1, b));
        const ItemPart d = ItemPart::number(PickDivisor(m_random, x.value));
        // The leading :: selects the free JoinQuotient, since ItemBuilder has a member with the
        // same name.
        m_part = ::JoinQuotient(x, d);
        return m_part.value;
    }
    const ItemPart p = m_part;
    // Nothing can be divided by 0: a part of 0 stays the dividend.
    if (form == Form::ExtendAfter && p.value != 0) {
        // The current part becomes the divisor of a multiple of itself. With value 6 and b = 50, q
        // runs over 1 … 8, giving dividends up to 48. A value above b gives q = 1.
        const qint64 q = draw(1, b / p.value);
        m_part = ::JoinQuotient(ItemPart::number(q * p.value), p);
        return m_part.value;
    }
    // As the dividend, a part of 0 can take any divisor from 1 … b, since 0 divided by it is still
    // 0.
    const qint64 d = p.value == 0 ? draw(1, b) : PickDivisor(m_random, p.value);
    m_part = ::JoinQuotient(p, ItemPart::number(d));
    return m_part.value;
}

namespace {

// The thirty recipes. Each builds the expression in the builder's current part.
class Recipes {
public:
    // A negative limit turns into ItemBuilder::NoLimit and clears limited. IsItemRequest admits
    // only a limit equal to the range, so when limited, Q equals R.
    Recipes(Random& random, qint64 range, qint64 limit)
        : m_random(random), B(random), R(range), Q(limit < 0 ? ItemBuilder::NoLimit : limit),
          limited(limit >= 0) {}

    // Runs the recipe for code (1 … 15 or 101 … 115) and returns the builder's finished part. With
    // second set, the recipe builds the longer form used for the second section.
    ItemPart build(int code, bool second);

private:
    static constexpr qint64 none = ItemBuilder::NoLimit;

    qint64 draw(qint64 a, qint64 b) { return Draw(m_random, a, b); }
    int pick(int k) { return int(m_random.below(k)); }
    bool oneIn(int k) { return m_random.below(k) == 0; }
    qint64 divisorOf(qint64 n) { return PickDivisor(m_random, n); }

    // The two-draw condition: one pick is not 1 and another is not the value.
    bool twoDrawPasses(qint64 v) {
        // For a value with a nonempty table entry, or one beyond the table with a small divisor,
        // both picks are nontrivial and this always passes. For a prime it passes only when the
        // picks come out value then 1, a chance of one in four. It never passes for 0, so the
        // loops using it redraw zero values.
        const qint64 a = divisorOf(v);
        const qint64 b = divisorOf(v);
        return a != 1 && b != v;
    }
    // A pick that is neither 1 nor the value, or 0 when this draw gives none.
    qint64 properDivisor(qint64 v) {
        // Returns 0 for zero, primes and squares listed without their root, so loops testing it
        // redraw until the value has a nontrivial divisor.
        const qint64 e = divisorOf(v);
        return e != 1 && e != v ? e : 0;
    }
    // A divisor pair D, e with e neither 1 nor D, D from 6 … R.
    std::pair<qint64, qint64> dividendAndDivisor() {
        // Draws again until the dividend is composite. For example, d = 12 gives e from 2, 3, 4 or
        // 6. The lower bound 6 never exceeds R, since every admitted range is at least 20.
        for (;;) {
            const qint64 d = draw(6, R);
            const qint64 e = divisorOf(d);
            if (e != 1 && e != d)
                return {d, e};
        }
    }

    // Makes the current part the dividend of e. Dividend placement brackets a sum or difference
    // that is not already enclosed.
    void divideBy(qint64 e) { B.setPart(JoinQuotient(B.part(), ItemPart::number(e))); }
    // (x－y) with y = x−m, of value m.
    static ItemPart differenceOf(qint64 x, qint64 m) {
        // For example, x = 9 and m = 4 give "(9－5)". A value of x below m would put a negative
        // number in the text.
        ItemPart p;
        p.text = QStringLiteral("(%1%2%3)").arg(x).arg(kMinus).arg(x - m);
        p.value = m;
        p.kind = Kind::Difference;
        p.enclosed = true;
        return p;
    }
    // (c＋y) with y = m−c, of value m.
    static ItemPart sumOf(qint64 c, qint64 m) {
        // For example, c = 3 and m = 8 give "(3＋5)". The c argument must not exceed m.
        ItemPart p;
        p.text = QStringLiteral("(%1%2%3)").arg(c).arg(kPlus).arg(m - c);
        p.value = m;
        p.kind = Kind::Sum;
        p.enclosed = true;
        return p;
    }
    // Picks one of two equally likely ways of joining a subtraction to the current part, MinusN(R)
    // or NMinus(R).
    void minusOrFrom() {
        if (oneIn(2))
            B.MinusN(R);
        else
            B.NMinus(R);
    }
    // A product drawn again until a divisor pick e is neither 1 nor the product
    // (a product of 0 takes e from 1 … R), then ÷e.
    void productDividedBy() {
        // A product with a nontrivial divisor is divided by it, giving a whole quotient that is
        // not 1 and not the product itself.
        for (;;) {
            const qint64 v = B.Prod(R, Q);
            // Zero has no divisor in PickDivisor's sense, but 0 divided by any number from 1 … R
            // is still 0.
            if (v == 0) {
                divideBy(draw(1, R));
                return;
            }
            if (const qint64 e = properDivisor(v)) {
                divideBy(e);
                return;
            }
        }
    }

    void code1(bool second);
    void code101(bool second);
    void code2(bool second);
    void code102(bool second);
    void code3(bool second);
    void code103(bool second);
    void code4(bool second);
    void code104(bool second);
    void code5(bool second);
    void code105(bool second);
    void code6(bool second);
    void code106(bool second);
    void code7();
    void code107();
    void code8(bool second);
    void code108(bool second);
    void code9(bool second);
    void code109(bool second);
    void code10(bool second);
    void code110(bool second);
    void code11();
    void code111();
    void code12(bool second);
    void code112(bool second);
    void code13();
    void code113();
    void code14();
    void code114();
    void code15();
    void code115();

    void code114First();
    void code114Fourth();

    Random& m_random;
    ItemBuilder B;
    const qint64 R;
    const qint64 Q;
    const bool limited;
};

// Each case runs one recipe. The recipes share the builder B, so each must start a fresh part
// before it extends one.
ItemPart Recipes::build(int code, bool second) {
    switch (code) {
    case 1:
        code1(second);
        break;
    case 101:
        code101(second);
        break;
    case 2:
        code2(second);
        break;
    case 102:
        code102(second);
        break;
    case 3:
        code3(second);
        break;
    case 103:
        code103(second);
        break;
    case 4:
        code4(second);
        break;
    case 104:
        code104(second);
        break;
    case 5:
        code5(second);
        break;
    case 105:
        code105(second);
        break;
    case 6:
        code6(second);
        break;
    case 106:
        code106(second);
        break;
    case 7:
        code7();
        break;
    case 107:
        code107();
        break;
    case 8:
        code8(second);
        break;
    case 108:
        code108(second);
        break;
    case 9:
        code9(second);
        break;
    case 109:
        code109(second);
        break;
    case 10:
        code10(second);
        break;
    case 110:
        code110(second);
        break;
    case 11:
        code11();
        break;
    case 111:
        code111();
        break;
    case 12:
        code12(second);
        break;
    case 112:
        code112(second);
        break;
    case 13:
        code13();
        break;
    case 113:
        code113();
        break;
    case 14:
        code14();
        break;
    case 114:
        code114();
        break;
    case 15:
        code15();
        break;
    case 115:
        code115();
        break;
    // An unknown code builds nothing and returns the builder's part unchanged. GenerateItem only
    // calls this with codes that pass isCode.
    default:
        break;
    }
    return B.part();
}

void Recipes::code1(bool second) {
    if (!second) {
        B.Sum(R, Q);
        return;
    }
    // Under a limit the first sum is kept to half the range and the second addition to nine
    // tenths. With R = 20 these are 10 and 18, which leaves room for a last addend within Q.
    const qint64 h = limited ? R / 2 : R;
    const qint64 g = limited ? 9 * R / 10 : R;
    if (oneIn(3)) {
        B.Sum(h, h);
        B.PlusN(g, g);
        B.PlusN(R, Q);
    } else {
        B.Sum(h, h);
        B.PlusN(R, Q);
    }
}

void Recipes::code101(bool second) {
    // Same bounds as code1. The opening sum is enclosed, so its brackets show although they do not
    // change its value.
    const qint64 h = limited ? R / 2 : R;
    const qint64 g = limited ? 9 * R / 10 : R;
    B.Sum(h, h);
    B.Enclose();
    if (second)
        B.PlusN(g, g);
    B.PlusN(R, Q);
}

void Recipes::code2(bool second) {
    if (!second) {
        B.Diff(R);
        return;
    }
    if (oneIn(3)) {
        B.Diff(R);
        // The second subtraction draws from a fraction of the range. With R = 99 and a draw of 3,
        // the bound is 33.
        B.MinusN(R / draw(2, 4));
        B.MinusN(R);
    } else {
        B.Diff(R);
        B.MinusN(R / draw(1, 4));
    }
}

void Recipes::code102(bool second) {
    if (!second) {
        B.Diff(R);
        B.Enclose();
        minusOrFrom();
        return;
    }
    // Branch 2 subtracts one enclosed difference from another. The other branches extend a single
    // enclosed difference twice.
    const int branch = pick(3);
    if (branch == 2) {
        B.Diff(R);
        if (oneIn(2))
            B.Enclose();
        B.SetAside();
        // The second difference is drawn within the value set aside, and JoinDifference puts the
        // larger of the two first.
        B.Diff(B.aside().value);
        B.Enclose();
        B.JoinDifference();
        return;
    }
    B.Diff(R);
    B.Enclose();
    if (branch == 0)
        B.MinusN(R);
    else
        B.NMinus(R);
    if (oneIn(2)) {
        B.MinusN(R);
    } else {
        B.Enclose();
        B.NMinus(R);
    }
}

void Recipes::code3(bool second) {
    if (!second) {
        if (oneIn(2)) {
            B.Sum(R, Q);
            B.MinusN(R);
        } else {
            B.Diff(R);
            B.PlusN(R, Q);
        }
        return;
    }
    switch (pick(6)) {
    case 0: {
        // When limited, the first sum is kept to a half … fifth of the range, leaving room for the
        // addition after it.
        const qint64 s = limited ? R / draw(2, 5) : none;
        B.Sum(R, s);
        B.PlusN(R, Q);
        B.MinusN(R);
        break;
    }
    case 1:
        B.Sum(R, Q);
        B.MinusN(R);
        B.PlusN(R, Q);
        break;
    case 2:
        B.Diff(R);
        B.PlusN(R, Q);
        B.PlusN(R, Q);
        break;
    case 3:
        B.Sum(R, Q);
        B.MinusN(R);
        B.MinusN(R);
        break;
    case 4:
        B.Diff(R);
        B.MinusN(R);
        B.PlusN(R, Q);
        break;
    default:
        B.Diff(R);
        B.PlusN(R, Q);
        B.MinusN(R);
        break;
    }
}

void Recipes::code103(bool second) {
    if (!second) {
        switch (pick(4)) {
        case 0:
            B.Sum(R, Q);
            B.Enclose();
            B.MinusN(R);
            break;
        case 3:
            B.Sum(R, Q);
            B.Enclose();
            B.NMinus(R);
            break;
        default:
            B.Diff(R);
            B.Enclose();
            B.PlusN(R, Q);
            break;
        }
        return;
    }
    switch (pick(6)) {
    case 0: {
        const qint64 s = limited ? R / draw(2, 5) : none;
        B.Sum(R, s);
        if (oneIn(2)) {
            B.Enclose();
            B.PlusN(R, Q);
        } else {
            B.PlusN(R, Q);
            B.Enclose();
        }
        B.MinusN(R);
        break;
    }
    case 1:
        switch (pick(3)) {
        case 0:
            B.Sum(R, Q);
            B.Enclose();
            B.MinusN(R);
            B.PlusN(R, Q);
            break;
        case 1:
            B.Sum(R, Q);
            B.SetAside();
            B.Sum(R, Q);
            B.JoinDifference(true);
            break;
        default:
            B.Diff(R);
            B.Enclose();
            B.PlusN(R, Q);
            B.PlusN(R, Q);
            break;
        }
        break;
    case 2:
        if (oneIn(2)) {
            B.Sum(R, Q);
            B.Enclose();
            B.NMinus(R);
            B.PlusN(R, Q);
        } else {
            B.Sum(R, limited ? Q / 2 : Q);
            B.PlusN(R, Q);
            B.Enclose();
            B.NMinus(R);
        }
        break;
    case 3:
        B.Sum(R, Q);
        B.SetAside();
        B.Diff(R);
        B.JoinDifference(true);
        break;
    case 4:
        B.Diff(R);
        B.SetAside();
        B.Sum(R, Q);
        B.JoinDifference(true);
        break;
    default:
        if (oneIn(2)) {
            B.Sum(R, Q);
            B.Enclose();
            B.NMinus(R);
            B.MinusN(R);
        } else {
            B.Sum(R, Q);
            B.MinusN(R);
            B.Enclose();
            B.NMinus(R);
        }
        break;
    }
}

void Recipes::code4(bool second) {
    if (!second) {
        B.Prod(R, Q);
        return;
    }
    if (!limited) {
        const bool three = oneIn(3);
        B.Prod(R, none);
        B.TimesN(R, none);
        if (three)
            B.TimesN(R, none);
        return;
    }
    // Under a limit, the first product is kept small enough to multiply again: R = 99 with a draw
    // of 5 gives m = 19.
    const qint64 m = R / draw(3, 10);
    if (oneIn(3)) {
        // The middle factor's bound is six to ten tenths of the range. For example, R = 99 with a
        // draw of 7 gives 693/10 = 69.
        const qint64 p = draw(6, 10) * R / 10;
        B.Prod(m, m);
        B.TimesN(p, p);
        B.TimesN(R, Q);
    } else {
        B.Prod(m, m);
        B.TimesN(R, Q);
    }
}

void Recipes::code104(bool second) {
    if (!limited) {
        B.Prod(R, none);
        B.Enclose();
        B.TimesN(R, none);
        if (second)
            B.TimesN(R, none);
        return;
    }
    const qint64 m = R / draw(3, 10);
    if (!second) {
        B.Prod(m, m);
        B.Enclose();
        B.TimesN(R, Q);
        return;
    }
    const qint64 p = draw(6, 10) * R / 10;
    switch (pick(3)) {
    case 0:
        B.Prod(m, m);
        B.Enclose();
        B.TimesN(p, p);
        B.TimesN(R, Q);
        break;
    case 1:
        B.Prod(m, m);
        B.TimesN(p, p);
        B.Enclose();
        B.TimesN(R, Q);
        break;
    default: {
        const qint64 x = B.Prod(m, m);
        B.SetAside();
        // The second product's bound is R divided by the first product. This keeps the joined
        // product roughly within the range, as in x = 12, R = 99, bound 8.
        B.Prod(R / x, R / x);
        B.Enclose();
        B.JoinProduct();
        break;
    }
    }
}

void Recipes::code5(bool second) {
    if (!second) {
        B.Prod(R, Q);
        B.PlusN(R, Q);
        return;
    }
    switch (pick(3)) {
    case 0:
        if (limited) {
            const qint64 m = R / draw(1, 3);
            const qint64 x = B.Prod(m, m);
            B.SetAside();
            // The second product's bounds are what the first leaves of the range, so the joined
            // sum fits. For example, R = 50 and x = 12 give 38.
            B.Prod(R - x, R - x);
        } else {
            B.Prod(R, none);
            B.SetAside();
            B.Prod(R, none);
        }
        B.JoinSum();
        break;
    case 1:
        B.Prod(R, Q);
        B.PlusN(R, Q);
        B.PlusN(R, Q);
        break;
    default:
        if (limited) {
            const qint64 m = R / draw(2, 4);
            B.Prod(m, m);
            B.TimesN(R, Q);
        } else {
            B.Prod(R, none);
            B.TimesN(R, none);
        }
        B.PlusN(R, Q);
        break;
    }
}

void Recipes::code105(bool second) {
    if (!second) {
        if (limited) {
            // Each addend of the bracketed sum comes from half the limit, so the bracket's value
            // stays below the limit before it is multiplied.
            const qint64 h = Q / 2;
            B.Sum(h, h);
            B.Enclose();
            B.TimesN(R, Q);
        } else {
            B.Sum(R, none);
            B.Enclose();
            B.TimesN(R, none);
        }
        return;
    }
    if (oneIn(2)) {
        if (limited) {
            const qint64 s = Q / draw(4, 10);
            B.Sum(s, s);
            B.PlusN(s, s);
            B.Enclose();
            B.TimesN(R, Q);
        } else {
            B.Sum(R, none);
            B.PlusN(R, none);
            B.Enclose();
            B.TimesN(R, none);
        }
    } else {
        if (limited) {
            const qint64 s = Q / draw(5, 10);
            B.Sum(s, s);
            B.Enclose();
            B.TimesN(R, Q);
            B.PlusN(R, Q);
        } else {
            B.Sum(R, none);
            B.Enclose();
            B.TimesN(R, none);
            B.PlusN(R, none);
        }
    }
}

void Recipes::code6(bool second) {
    // The first section always uses branch 2: a product followed by one subtraction.
    const int branch = second ? pick(5) : 2;
    switch (branch) {
    case 0:
        B.Prod(R, Q);
        B.SetAside();
        B.Prod(R, Q);
        B.JoinDifference();
        break;
    case 1:
        B.Prod(R, Q);
        B.MinusN(R);
        B.MinusN(R);
        break;
    case 2:
        B.Prod(R, Q);
        minusOrFrom();
        break;
    case 3: {
        qint64 x;
        // Draws again until the difference is not zero. The product after it passes this
        // difference as its second bound.
        do {
            x = B.Diff(R);
        } while (x == 0);
        B.SetAside();
        B.Prod(R, x);
        B.JoinDifference();
        break;
    }
    default:
        B.Prod(R, Q);
        B.NMinus(R);
        B.MinusN(R);
        break;
    }
}

void Recipes::code106(bool second) {
    if (!second) {
        // Draws again until the bracketed difference is not zero, so the factor it feeds into is
        // never 0.
        do {
            const qint64 d = limited ? R / draw(2, 10) : R;
            B.Diff(d);
        } while (B.value() == 0);
        B.Enclose();
        B.TimesN(R, Q);
        return;
    }
    if (oneIn(2)) {
        if (limited) {
            const qint64 s = Q / draw(1, 10);
            do {
                B.Diff(s);
            } while (B.value() == 0);
            B.Enclose();
            B.TimesN(R, Q);
            B.TimesN(R, Q);
        } else {
            B.Diff(R);
            B.Enclose();
            B.TimesN(R, none);
            B.TimesN(R, none);
        }
    } else {
        do {
            B.Diff(R);
            B.MinusN(R);
        } while (B.value() == 0);
        B.Enclose();
        B.TimesN(R, Q);
    }
}

void Recipes::code7() {
    switch (pick(4)) {
    case 0: {
        const qint64 x = B.Sum(R, Q);
        B.SetAside();
        B.Prod(R, x);
        B.JoinDifference();
        break;
    }
    case 1: {
        const qint64 x = B.Diff(R);
        B.SetAside();
        // The product's bound is what the difference leaves of Q, so the sum stays within the
        // limit.
        B.Prod(R, limited ? Q - x : none);
        B.JoinSum();
        break;
    }
    case 2:
        B.Prod(R, Q);
        B.SetAside();
        B.Prod(R, Q);
        B.JoinDifference();
        B.PlusN(R, Q);
        break;
    default:
        if (limited) {
            const qint64 m = R / draw(1, 3);
            const qint64 x = B.Prod(m, m);
            B.SetAside();
            B.Prod(R - x, R - x);
        } else {
            B.Prod(R, none);
            B.SetAside();
            B.Prod(R, none);
        }
        B.JoinSum();
        B.MinusN(R);
        break;
    }
}

void Recipes::code107() {
    switch (pick(4)) {
    case 0:
        if (limited) {
            const qint64 s = Q / draw(1, 5);
            const qint64 x = B.Sum(s, s);
            B.Enclose();
            B.SetAside();
            // The bracket's value m is Q divided by the sum, so the product of the two brackets
            // stays within Q. For example, Q = 99 and x = 12 give m = 8, written as (x－(x−8)).
            const qint64 m = Q / x;
            B.setPart(differenceOf(draw(m, R), m));
        } else {
            B.Sum(R, none);
            B.Enclose();
            B.SetAside();
            B.Diff(R);
            B.Enclose();
        }
        B.JoinProduct();
        break;
    case 1:
        B.Sum(R, limited ? Q / draw(1, 4) : none);
        B.MinusN(R);
        B.Enclose();
        B.TimesN(R, Q);
        break;
    case 2:
        B.Diff(R);
        B.Enclose();
        B.TimesN(R, Q);
        B.PlusN(R, Q);
        break;
    default:
        if (limited) {
            const qint64 h = Q / 2;
            B.Sum(h, h);
            B.Enclose();
            B.TimesN(R, Q);
        } else {
            B.Sum(R, none);
            B.Enclose();
            B.TimesN(R, none);
        }
        minusOrFrom();
        break;
    }
}

void Recipes::code8(bool second) {
    if (!second) {
        B.Quot(R);
        return;
    }
    // The quotient is drawn again until it has a nontrivial divisor, so the division after it can
    // be exact without dividing by 1 or by the value itself.
    do {
        B.Quot(R);
    } while (!twoDrawPasses(B.value()));
    if (oneIn(3)) {
        B.DivN(R);
        B.DivN(R);
    } else {
        B.DivN(R);
    }
}

void Recipes::code108(bool second) {
    do {
        B.Quot(R);
    } while (!twoDrawPasses(B.value()));
    B.Enclose();
    if (oneIn(2))
        B.DivN(R);
    else
        B.NDiv(R);
    if (!second)
        return;
    if (oneIn(2)) {
        B.DivN(R);
    } else {
        B.Enclose();
        B.NDiv(R);
    }
}

void Recipes::code9(bool second) {
    if (!second) {
        B.Quot(R);
        B.PlusN(R, Q);
        return;
    }
    switch (pick(4)) {
    case 0:
    case 1: {
        // The first quotient comes from R−1, and under a limit the second from what it leaves.
        // This keeps the sum of the two quotients within R.
        const qint64 x = B.Quot(R - 1);
        B.SetAside();
        B.Quot(limited ? R - x : R);
        B.JoinSum();
        break;
    }
    case 2:
        B.Quot(R);
        B.PlusN(R, Q);
        B.PlusN(R, Q);
        break;
    default:
        do {
            B.Quot(R);
        } while (!twoDrawPasses(B.value()));
        B.DivN(R);
        B.PlusN(R, Q);
        break;
    }
}

void Recipes::code109(bool second) {
    if (!second) {
        B.Sum(R, Q);
        B.Enclose();
        if (oneIn(2)) {
            B.DivN(R);
        } else {
            // The bracketed sum becomes a divisor after NDiv, so a sum of 0 is drawn again.
            while (B.value() == 0) {
                B.Sum(R, Q);
                B.Enclose();
            }
            B.NDiv(R);
        }
        return;
    }
    if (oneIn(2)) {
        if (oneIn(2)) {
            qint64 e;
            do {
                B.Sum(R, Q);
                B.PlusN(R, Q);
                B.Enclose();
            } while (!(e = properDivisor(B.value())));
            divideBy(e);
        } else {
            // The inner bracket is a sum topped up to e, a divisor of d. For d = 24, e = 6 and a
            // sum 2＋1, the text becomes 24÷(2＋1＋3) with value 4.
            const qint64 d = draw(R / draw(2, 4), R);
            const qint64 e = divisorOf(d);
            const qint64 s = B.Sum(e, e);
            ItemPart inner = B.part();
            inner.text += kPlus + QString::number(e - s);
            inner.value = e;
            B.setPart(JoinQuotient(ItemPart::number(d), enclosed(inner)));
        }
        return;
    }
    // The loop ends on a coin toss or when the sum has nontrivial divisors. The sum is then
    // divided by a bracket (c＋(e−c)) of value e, with the set-aside sum as the dividend.
    do {
        B.Sum(R, Q);
        B.Enclose();
    } while (!oneIn(2) && !twoDrawPasses(B.value()));
    const qint64 e = divisorOf(B.value());
    const qint64 c = draw(0, e);
    B.SetAside();
    B.setPart(sumOf(c, e));
    B.JoinQuotient();
}

void Recipes::code10(bool second) {
    if (!second) {
        B.Quot(R);
        if (oneIn(2))
            B.NMinus(R);
        else
            B.MinusN(R);
        return;
    }
    switch (pick(5)) {
    case 0:
    case 1:
        B.Quot(R);
        B.SetAside();
        B.Quot(R);
        B.JoinDifference();
        break;
    case 2: {
        // The quotient is built directly from a composite dividend and one of its divisors, so it
        // is neither 1 nor the dividend.
        const auto [d, e] = dividendAndDivisor();
        B.setPart(JoinQuotient(ItemPart::number(d), ItemPart::number(e)));
        B.MinusN(R);
        B.MinusN(R);
        break;
    }
    case 3:
        B.Quot(R);
        B.NMinus(R);
        B.MinusN(R);
        break;
    default:
        B.Quot(R);
        B.NMinus(R);
        B.NMinus(R);
        break;
    }
}

void Recipes::code110(bool second) {
    if (!second) {
        if (oneIn(2)) {
            do {
                B.Diff(R);
            } while (B.value() == 0);
            B.Enclose();
            B.NDiv(R);
        } else {
            B.Diff(R);
            B.Enclose();
            B.DivN(R);
        }
        return;
    }
    switch (pick(5)) {
    case 0:
        do {
            B.Diff(R);
        } while (B.value() == 0);
        B.Enclose();
        B.NDiv(R);
        B.DivN(R);
        break;
    case 1:
        do {
            B.Diff(R);
        } while (!properDivisor(B.value()));
        B.Enclose();
        B.DivN(R);
        B.DivN(R);
        break;
    case 2: {
        qint64 q;
        do {
            q = B.Quot(R);
        } while (q == 1);
        B.Enclose();
        const ItemPart quotient = B.part();
        // m is a multiple of q below R, drawn from 0 up to R−q, so m divided by the quotient q is
        // exact. R = 50 and q = 6 give m from 0 … 42. Because q is never 1, the bracketed quotient
        // differs from the plain dividend.
        const qint64 m = m_random.below(R / q) * q;
        B.setPart(differenceOf(draw(m, R), m));
        B.SetAside();
        B.setPart(quotient);
        B.JoinQuotient();
        break;
    }
    case 3: {
        qint64 e;
        do {
            B.Quot(R);
        } while (!(e = properDivisor(B.value())));
        B.SetAside();
        // The set-aside quotient is divided by a bracket of value e, written as a difference
        // x－(x−e) with x from e … R.
        B.setPart(differenceOf(draw(e, R), e));
        B.JoinQuotient();
        break;
    }
    default: {
        qint64 e;
        // The bracketed two-step difference is drawn again until it has a nontrivial divisor,
        // which then divides it.
        do {
            B.Diff(R);
            B.MinusN(R);
            B.Enclose();
        } while (!(e = properDivisor(B.value())));
        divideBy(e);
        break;
    }
    }
}

void Recipes::code11() {
    switch (pick(4)) {
    case 0:
        B.Sum(R, Q);
        B.SetAside();
        B.Quot(R);
        B.JoinDifference();
        break;
    case 1:
        B.Quot(R);
        B.PlusN(R, Q);
        B.MinusN(R);
        break;
    case 2:
        B.Quot(R);
        B.SetAside();
        B.Quot(R);
        B.JoinDifference();
        B.PlusN(R, Q);
        break;
    default: {
        // As in code9, the first quotient comes from R−1 and the second from what it leaves under
        // a limit, before one subtraction follows.
        const qint64 x = B.Quot(R - 1);
        B.SetAside();
        B.Quot(limited ? R - x : R);
        B.JoinSum();
        B.MinusN(R);
        break;
    }
    }
}

void Recipes::code111() {
    switch (pick(4)) {
    case 0: {
        // The divisor comes back as (x－y) with x from e+1 … R; a divisor of R or
        // more leaves no such x, so the sum is drawn again.
        qint64 e;
        do {
            do {
                B.Sum(R, Q);
                B.Enclose();
            } while (!oneIn(2) && !twoDrawPasses(B.value()));
            e = divisorOf(B.value());
        } while (e >= R);
        B.SetAside();
        B.setPart(differenceOf(draw(e + 1, R), e));
        B.JoinQuotient();
        break;
    }
    case 1:
        if (oneIn(2)) {
            qint64 e;
            do {
                B.Diff(R);
                B.PlusN(R, Q);
                B.Enclose();
            } while (!(e = properDivisor(B.value())));
            divideBy(e);
        } else {
            // The bracket is sum－(s−e); a sum below e would need a negative
            // number, so the whole variant is drawn again.
            qint64 d, e, s;
            do {
                d = draw(R / draw(2, 4), R);
                e = divisorOf(d);
                s = B.Sum(R, Q);
            } while (s < e);
            ItemPart inner = B.part();
            inner.text += kMinus + QString::number(s - e);
            inner.value = e;
            inner.kind = Kind::Difference;
            B.setPart(JoinQuotient(ItemPart::number(d), enclosed(inner)));
        }
        break;
    case 2:
        if (oneIn(2)) {
            do {
                B.Diff(R);
            } while (B.value() == 0);
            B.Enclose();
            B.NDiv(R);
        } else {
            B.Diff(R);
            B.Enclose();
            B.DivN(R);
        }
        B.PlusN(R, Q);
        break;
    default:
        do {
            B.Sum(R, Q);
        } while (B.value() == 0);
        B.Enclose();
        if (oneIn(2))
            B.DivN(R);
        else
            B.NDiv(R);
        minusOrFrom();
        break;
    }
}

void Recipes::code12(bool second) {
    if (!second) {
        if (oneIn(2)) {
            qint64 e;
            do {
                B.Prod(R, Q);
            } while (!(e = properDivisor(B.value())));
            divideBy(e);
        } else {
            B.Quot(R);
            B.TimesN(R, Q);
        }
        return;
    }
    if (oneIn(2)) {
        B.Prod(R, Q);
        B.DivN(R);
        B.TimesN(R, Q);
    } else {
        qint64 e;
        do {
            B.Prod(R, Q);
            B.DivN(R);
        } while (!(e = properDivisor(B.value())));
        divideBy(e);
    }
}

void Recipes::code112(bool second) {
    if (!second) {
        if (oneIn(2)) {
            qint64 e;
            do {
                B.Prod(R, Q);
                B.Enclose();
            } while (!(e = properDivisor(B.value())));
            divideBy(e);
        } else {
            B.Quot(R);
            B.Enclose();
            B.TimesN(R, Q);
        }
        return;
    }
    if (oneIn(2)) {
        B.Quot(R);
        B.Enclose();
        B.TimesN(R, Q);
        B.TimesN(R, Q);
    } else {
        qint64 e;
        do {
            B.Prod(R, Q);
        } while (!(e = properDivisor(B.value())));
        // The divisor e returns as the quotient (e·y)÷y. For example, e = 4 and R = 50 give y from
        // 1 … 12, written as a bracket such as (20÷5).
        const qint64 y = draw(1, R / e);
        B.SetAside();
        B.setPart(enclosed(JoinQuotient(ItemPart::number(e * y), ItemPart::number(y))));
        B.JoinQuotient();
    }
}

void Recipes::code13() {
    if (oneIn(2)) {
        const qint64 x = B.Quot(R);
        B.SetAside();
        // The product's bound is Q minus the quotient, so the sum fits the limit.
        B.Prod(R, limited ? Q - x : none);
        B.JoinSum();
        return;
    }
    if (oneIn(2)) {
        productDividedBy();
    } else {
        B.Quot(R);
        B.TimesN(R, Q);
    }
    B.PlusN(R, Q);
}

void Recipes::code113() {
    switch (pick(4)) {
    case 0: {
        const qint64 x = B.Quot(R);
        B.SetAside();
        if (limited) {
            // m runs over 0 … Q÷x, so the quotient times the bracket of value m stays within Q.
            const qint64 m = m_random.below(Q / x + 1);
            B.setPart(sumOf(draw(0, m), m));
        } else {
            B.Sum(R, none);
            B.Enclose();
        }
        B.JoinProduct();
        break;
    }
    case 1:
        B.Quot(R);
        B.Enclose();
        B.TimesN(R, Q);
        B.PlusN(R, Q);
        break;
    case 2:
        B.Quot(R);
        B.PlusN(R, Q);
        B.TimesN(R / draw(2, 10), Q);
        break;
    default: {
        const auto [d, e] = dividendAndDivisor();
        // c stays below e, so e−c is at least 1 and can be split into g×f. For d = 24, e = 6 and c
        // = 2, e−c = 4 gives 2×2, and the text is 24÷(2×2＋2), value 4.
        const qint64 c = draw(0, e - 1);
        const qint64 f = divisorOf(e - c);
        const qint64 g = (e - c) / f;
        const QString product = QString::number(g) + kTimes + QString::number(f);
        ItemPart inner;
        inner.text = oneIn(2) ? product + kPlus + QString::number(c) : QString::number(c) + kPlus + product;
        inner.value = e;
        inner.kind = Kind::Sum;
        B.setPart(JoinQuotient(ItemPart::number(d), enclosed(inner)));
        break;
    }
    }
}

void Recipes::code14() {
    if (oneIn(2)) {
        B.Prod(R, Q);
        B.SetAside();
        B.Quot(R);
        B.JoinDifference();
        return;
    }
    if (oneIn(2)) {
        productDividedBy();
    } else {
        B.Quot(R);
        B.TimesN(R, Q);
    }
    minusOrFrom();
}

void Recipes::code114First() {
    const qint64 x = B.Quot(R);
    B.SetAside();
    if (limited) {
        // Same bound as code113, but the second factor is written as a bracket difference of value
        // m.
        const qint64 m = m_random.below(Q / x + 1);
        B.setPart(differenceOf(draw(m, R), m));
    } else {
        B.Diff(R);
        B.Enclose();
    }
    B.JoinProduct();
}

void Recipes::code114Fourth() {
    const auto [d, e] = dividendAndDivisor();
    const qint64 p = B.Prod(R, Q);
    ItemPart inner;
    // The inner bracket is written so that its value is e either way. A product 15 with e = 4
    // gives "…－11". A product 2 with e = 4 gives "6－…" followed by the product's text.
    if (p >= e)
        inner.text = B.part().text + kMinus + QString::number(p - e);
    else
        inner.text = QString::number(p + e) + kMinus + B.part().text;
    inner.value = e;
    inner.kind = Kind::Difference;
    B.setPart(JoinQuotient(ItemPart::number(d), enclosed(inner)));
}

void Recipes::code114() {
    switch (pick(4)) {
    case 0:
        code114First();
        break;
    case 1:
        B.Quot(R);
        B.Enclose();
        B.TimesN(R, Q);
        minusOrFrom();
        break;
    case 2:
        B.Quot(R);
        minusOrFrom();
        B.Enclose();
        B.TimesN(R / draw(2, 10), Q);
        break;
    default:
        code114Fourth();
        break;
    }
}

void Recipes::code15() {
    switch (pick(3)) {
    case 0:
        B.Prod(R, Q);
        B.SetAside();
        B.Quot(R);
        B.JoinDifference();
        B.PlusN(R, Q);
        break;
    case 1: {
        if (!limited) {
            B.Prod(R, Q);
            B.MinusN(R);
            B.SetAside();
            B.Quot(R);
            B.JoinSum();
            break;
        }
        // A quotient is at least 1, so X must leave room for one.
        qint64 x;
        do {
            B.Prod(R, Q);
            x = B.MinusN(R);
        } while (Q - x < 1);
        B.SetAside();
        do {
            B.Quot(R);
        } while (B.value() > Q - x);
        B.JoinSum();
        break;
    }
    default:
        if (oneIn(2)) {
            productDividedBy();
        } else {
            B.Quot(R);
            B.TimesN(R, Q);
        }
        minusOrFrom();
        B.PlusN(R, Q);
        break;
    }
}

void Recipes::code115() {
    switch (pick(6)) {
    case 0:
        code114First();
        B.PlusN(R, Q);
        break;
    case 1:
        B.Quot(R);
        B.Enclose();
        B.TimesN(R, Q);
        minusOrFrom();
        B.PlusN(R, Q);
        break;
    case 2:
        B.Quot(R);
        minusOrFrom();
        B.Enclose();
        B.TimesN(R / draw(2, 10), Q);
        B.PlusN(R, Q);
        break;
    case 3:
        code114Fourth();
        B.PlusN(R, Q);
        break;
    case 4:
        B.Quot(R);
        B.TimesN(R, Q);
        B.SetAside();
        B.Sum(R, Q);
        B.Enclose();
        B.JoinDifference();
        break;
    default:
        B.Quot(R);
        minusOrFrom();
        B.PlusN(R, Q);
        B.Enclose();
        B.TimesN(R / draw(2, 10), Q);
        B.PlusN(R, Q);
        break;
    }
}

// Accepts exactly 1 … 15 and 101 … 115. For example, 16 and 100 fail on ops, and 50 fails too.
bool isCode(int code) {
    const int ops = code > 100 ? code - 100 : code;
    return ops >= 1 && ops <= 15 && (code <= 15 || code >= 101);
}

} // namespace

// Only the five listed ranges have widths in ItemWidth. A nonnegative limit other than the range
// is refused.
bool IsItemRequest(int code, int range, int limit) {
    const bool knownRange = range == 20 || range == 50 || range == 99 || range == 999 || range == 2000;
    return isCode(code) && knownRange && (limit < 0 || limit == range);
}

int ItemWidth(int code, int section, int range) {
    // Ranges 20, 50 and 99 use column 0, 999 uses column 1 and 2000 uses column 2.
    const int column = range < 100 ? 0 : range < 1000 ? 1 : 2;
    struct Row {
        std::array<int, 3> first;
        std::array<int, 3> second;
    };
    Row row;
    switch (code) {
    case 1:
    case 2:
    case 4:
    case 8:
        row = {{16, 18, 20}, {24, 28, 32}};
        break;
    case 101:
    case 102:
    case 104:
    case 108:
    case 103:
    case 105:
    case 106:
    case 109:
    case 112:
        row = {{22, 26, 30}, {26, 30, 34}};
        break;
    case 110:
        row = {{22, 26, 30}, {28, 32, 36}};
        break;
    case 3:
    case 5:
    case 6:
    case 9:
    case 10:
    case 12:
        row = {{20, 24, 28}, {24, 28, 32}};
        break;
    case 7:
    case 11:
    case 15:
        row = {{28, 33, 38}, {28, 33, 38}};
        break;
    case 107:
    case 111:
        row = {{28, 32, 36}, {28, 32, 36}};
        break;
    case 13:
    case 14:
        row = {{24, 28, 32}, {24, 28, 32}};
        break;
    case 113:
    case 114:
        row = {{26, 30, 34}, {26, 30, 34}};
        break;
    case 115:
        row = {{34, 40, 46}, {34, 40, 46}};
        break;
    default:
        return 0;
    }
    // Section 0 reads the first row and any other section reads the second. A code without a row
    // returns 0, so no padding is added.
    return section == 0 ? row.first[column] : row.second[column];
}

// An invalid request returns a default GeneratedItem. A nonzero section selects the longer
// second-section recipes and their widths.
GeneratedItem GenerateItem(Random& random, int code, int range, int limit, int section) {
    if (!IsItemRequest(code, range, limit))
        return {};
    Recipes recipes(random, range, limit);
    const ItemPart part = recipes.build(code, section != 0);
    GeneratedItem item;
    item.text = part.text + kBlank;
    // Spaces are added on the left up to the row's width, so the items of a column line up at
    // their blanks. A text already as wide or wider gets no padding.
    const int pad = ItemWidth(code, section != 0 ? 1 : 0, range) - Gbk::GbkWidth(item.text);
    if (pad > 0)
        item.text.prepend(QString(pad, QLatin1Char(' ')));
    // The answer is the value the builder carried along with the text.
    item.answer = part.value;
    return item;
}
