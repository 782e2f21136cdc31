#pragma once

#include "platform/Random.h"

#include <QString>

// Arithmetic items for generated papers: one call makes one exercise such as
// 23＋(45－17)＝(      ) together with its answer.

struct GeneratedItem {
    QString text;      // right-aligned expression ending in "＝(      )"; empty for an unknown request
    qint64 answer = 0; // value of the expression
};

// Operation code: 1 addition + 2 subtraction + 4 multiplication + 8 division,
// plus 100 for brackets (1–15, 101–115). Range: 20, 50, 99, 999 or 2000.
// Limit: the range (results stay within it) or negative (no limit).
// Section: 0 for the paper's first section, anything else for the second.
GeneratedItem GenerateItem(Random& random, int code, int range, int limit, int section);

// True for the requests GenerateItem answers.
bool IsItemRequest(int code, int range, int limit);

// Width in GBK bytes to which an item of this code, section and range is
// right-aligned.
int ItemWidth(int code, int section, int range);

// draw(a..b): uniform over a … b; for a reversed range a > b+1 uniform over
// b+1 … a−1; draw(a..a−1) is a. Several recipes rely on the reversed form.
qint64 Draw(Random& random, qint64 a, qint64 b);

// Entry n (0 … 30000) of the divisor table: every d ≥ 2 with d·d ≤ n that
// divides n, ascending, comma-separated. The 21 listed squares lack their root.
QString DivisorTable(int n);

// A divisor of n ≥ 0: a proper one for composite n up to 30000 (the 21 squares
// apart); 1 or n for primes; the smallest factor up to 97 beyond 30000.
qint64 PickDivisor(Random& random, qint64 n);

// One part of an expression under construction.
struct ItemPart {
    enum class Kind { Number, Sum, Difference, Product, Quotient };
    QString text;
    qint64 value = 0;
    Kind kind = Kind::Number;
    bool enclosed = false; // the whole text is in brackets

    static ItemPart number(qint64 n);
};

// Joins of two finished parts X and Y.
ItemPart JoinSum(Random& random, const ItemPart& x, const ItemPart& y);
// The larger part is written first; on equal values Y. With encloseSecond the
// part written second is bracketed even when precedence does not need it.
ItemPart JoinDifference(const ItemPart& x, const ItemPart& y, bool encloseSecond = false);
ItemPart JoinProduct(const ItemPart& x, const ItemPart& y);
ItemPart JoinQuotient(const ItemPart& x, const ItemPart& y); // y's value divides x's

// Grows one part step by step, keeping its value. A negative limit means none.
class ItemBuilder {
public:
    static constexpr qint64 NoLimit = -1;

    enum class Form {
        NewPart,    // two fresh numbers
        Extend,     // the current part first (addend, minuend, factor, dividend)
        ExtendAfter // the current part second (subtrahend, divisor)
    };

    explicit ItemBuilder(Random& random) : m_random(random) {}

    qint64 AddStep(Form form, qint64 bound, qint64 limit);
    qint64 SubStep(Form form, qint64 bound);
    qint64 MulStep(Form form, qint64 bound, qint64 limit);
    qint64 DivStep(Form form, qint64 bound);

    // Recipe shorthands.
    qint64 Sum(qint64 b, qint64 limit) { return AddStep(Form::NewPart, b, limit); }
    qint64 Diff(qint64 b) { return SubStep(Form::NewPart, b); }
    qint64 Prod(qint64 b, qint64 limit) { return MulStep(Form::NewPart, b, limit); }
    qint64 Quot(qint64 b) { return DivStep(Form::NewPart, b); }
    qint64 PlusN(qint64 b, qint64 limit) { return AddStep(Form::Extend, b, limit); }
    qint64 MinusN(qint64 b) { return SubStep(Form::Extend, b); }
    qint64 NMinus(qint64 b) { return SubStep(Form::ExtendAfter, b); }
    qint64 TimesN(qint64 b, qint64 limit) { return MulStep(Form::Extend, b, limit); }
    qint64 DivN(qint64 b) { return DivStep(Form::Extend, b); }
    qint64 NDiv(qint64 b) { return DivStep(Form::ExtendAfter, b); }

    // Brackets round the whole current part.
    void Enclose();

    qint64 value() const { return m_part.value; }
    const ItemPart& part() const { return m_part; }
    void setPart(const ItemPart& part) { m_part = part; }

    // Two-part recipes: X is set aside while Y is built, then joined.
    void SetAside() { m_aside = m_part; }
    const ItemPart& aside() const { return m_aside; }
    void JoinSum() { m_part = ::JoinSum(m_random, m_aside, m_part); }
    void JoinDifference(bool encloseSecond = false) {
        m_part = ::JoinDifference(m_aside, m_part, encloseSecond);
    }
    void JoinProduct() { m_part = ::JoinProduct(m_aside, m_part); }
    void JoinQuotient() { m_part = ::JoinQuotient(m_aside, m_part); }

private:
    qint64 draw(qint64 a, qint64 b) { return Draw(m_random, a, b); }
    bool coin() { return m_random.below(2) == 0; }

    Random& m_random;
    ItemPart m_part;
    ItemPart m_aside;
};
