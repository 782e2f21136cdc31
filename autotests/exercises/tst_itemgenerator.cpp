/*
 * Tests the arithmetic-item generator: GenerateItem for every operator code, range and limit, and
 * its helpers Draw, DivisorTable, PickDivisor and the Join functions. ItemReader re-evaluates each
 * generated text with exact Rational arithmetic the way a child reads it. While reading, it
 * records the operators, the bracket pairs and the largest whole value met. checkItem compares
 * these findings with the answer, the operator bits of the code, the expected GBK width and the
 * limit. CountingRandom throws once one item uses more draws than its budget, so a generator that
 * never settles fails instead of hanging.
 */
#include "exercises/ItemGenerator.h"
#include "shell/Gbk.h"

#include <QSet>
#include <QtTest>

#include <optional>
#include <stdexcept>

// Lets ItemPart serve as a QTest data column in joins_data.
Q_DECLARE_METATYPE(ItemPart)

namespace {

// Exact rational arithmetic, wide enough for every product an item can hold.
struct Rational {
    __int128 num = 0;
    __int128 den = 1;

    // The first argument is made non-negative and each remainder is kept non-negative, so the
    // result is never negative.
    static __int128 gcd(__int128 a, __int128 b) {
        if (a < 0)
            a = -a;
        while (b != 0) {
            const __int128 t = a % b;
            a = b;
            b = t < 0 ? -t : t;
        }
        return a;
    }
    static Rational make(__int128 n, __int128 d) {
        if (d < 0) {
            n = -n;
            d = -d;
        }
        const __int128 g = gcd(n, d);
        // gcd(0, d) is d, so zero becomes 0/1.
        return g > 1 ? Rational{n / g, d / g} : Rational{n, d};
    }
    Rational operator+(Rational o) const { return make(num * o.den + o.num * den, den * o.den); }
    Rational operator-(Rational o) const { return make(num * o.den - o.num * den, den * o.den); }
    Rational operator*(Rational o) const { return make(num * o.num, den * o.den); }
    // Callers must rule out a zero divisor first; term() does this before dividing.
    Rational operator/(Rational o) const { return make(num * o.den, den * o.num); }
    // This relies on make() having reduced the value: 4/2 is stored as 2/1.
    bool isInteger() const { return den == 1; }
    bool negative() const { return num < 0; }
};

// Reads an item as a child would: × and ÷ before ＋ and －, left to right,
// brackets first. Collects what the checks below need.
class ItemReader {
public:
    explicit ItemReader(const QString& expr) : m_s(expr) {}

    std::optional<Rational> read() {
        Rational v = expr();
        if (!m_error.isEmpty())
            return std::nullopt;
        if (m_pos != m_s.size()) {
            fail(QStringLiteral("unexpected character"));
            return std::nullopt;
        }
        return v;
    }

    // Compared as a whole with signsOf(code), so both a missing operator and an extra one fail.
    QSet<QChar> signs;         // operators seen
    // Counts opening brackets; an item whose code is above 100 needs at least one.
    int brackets = 0;          // bracket pairs
    // Only whole values raise it; checkItem compares it with the range when the item is limited.
    __int128 largestValue = 0; // of every number, product/quotient run and bracket

    // Public so that checkItem can return the reason.
    QString m_error;

private:
    // Keeps only the first failure and its position; errors that follow from it are dropped.
    void fail(const QString& why) {
        if (m_error.isEmpty())
            m_error = why + QStringLiteral(" at ") + QString::number(m_pos);
    }
    QChar peek() const { return m_pos < m_s.size() ? m_s[m_pos] : QChar(); }
    // Every number, bracket and product or quotient run passes through here, so any negative value
    // in one of them fails.
    void note(Rational v) {
        if (v.negative())
            fail(QStringLiteral("negative value"));
        if (v.isInteger() && v.num > largestValue)
            largestValue = v.num;
    }

    Rational expr() {
        Rational v = term();
        // The full-width plus and minus; the ASCII signs are not accepted.
        while (peek() == QChar(0xFF0B) || peek() == QChar(0xFF0D)) {
            const QChar op = m_s[m_pos++];
            signs.insert(op);
            const Rational r = term();
            v = op == QChar(0xFF0B) ? v + r : v - r;
            // The running value is checked after each step, so 3－5＋4 fails at 3－5 even though the
            // total, 2, is positive.
            if (v.negative())
                fail(QStringLiteral("negative running value"));
        }
        return v;
    }
    Rational term() {
        Rational v = factor();
        // A run is noted once at its end; a bare number is left out here because factor() has
        // already noted it.
        bool run = false;
        while (peek() == QChar(0x00D7) || peek() == QChar(0x00F7)) {
            const QChar op = m_s[m_pos++];
            signs.insert(op);
            const Rational r = factor();
            run = true;
            if (op == QChar(0x00D7)) {
                v = v * r;
            } else if (r.num == 0) {
                fail(QStringLiteral("division by zero"));
                return v;
            } else {
                v = v / r;
                // Each division step must be whole: 6÷4×2 fails at 6÷4, although the result is 3.
                if (!v.isInteger())
                    fail(QStringLiteral("inexact division"));
            }
        }
        if (run)
            note(v);
        return v;
    }
    Rational factor() {
        if (peek() == QLatin1Char('(')) {
            ++m_pos;
            ++brackets;
            const Rational v = expr();
            if (peek() != QLatin1Char(')')) {
                fail(QStringLiteral("missing )"));
                return v;
            }
            ++m_pos;
            note(v);
            return v;
        }
        const qsizetype start = m_pos;
        // isDigit alone would accept full-width and other Unicode digits; the code limit keeps to
        // ASCII.
        while (peek().isDigit() && peek().unicode() < 0x80)
            ++m_pos;
        if (m_pos == start) {
            fail(QStringLiteral("number expected"));
            return {};
        }
        const QString digits = m_s.mid(start, m_pos - start);
        // "07" fails; a lone "0" is allowed.
        if (digits.size() > 1 && digits[0] == QLatin1Char('0'))
            fail(QStringLiteral("leading zero"));
        Rational v{digits.toLongLong(), 1};
        note(v);
        return v;
    }

    QString m_s;
    qsizetype m_pos = 0;
};

struct DrawBudgetExceeded : std::runtime_error {
    DrawBudgetExceeded() : std::runtime_error("draw budget exceeded") {}
};

// Counts the engine's draws and stops a call that runs away.
class CountingRandom : public Random {
public:
    CountingRandom(quint64 seed, quint64 budget) : m_inner(seed), m_budget(budget) {}
    // The caller resets count before each item, so the budget applies to one GenerateItem call;
    // the throw leaves that call at once.
    quint64 next() override {
        if (++count > m_budget)
            throw DrawBudgetExceeded();
        return m_inner.next();
    }
    quint64 count = 0;

private:
    SeededRandom m_inner;
    quint64 m_budget;
};

// The last two digits are operator bits and cover all fifteen non-empty mixes of the four
// operators. The hundreds mark items that must contain brackets.
const int kCodes[] = {1,   2,   3,   4,   5,   6,   7,   8,   9,   10,  11,  12,  13,  14,  15,
                      101, 102, 103, 104, 105, 106, 107, 108, 109, 110, 111, 112, 113, 114, 115};
// Spread so that expectedWidth reaches each of its three columns: 20, 50 and 99, then 999, then
// 2000.
const int kRanges[] = {20, 50, 99, 999, 2000};

// Widths by code row and range column (R < 100, R < 1000, otherwise).
int expectedWidth(int code, bool second, int range) {
    // Column 0 is for ranges below 100, 1 for ranges below 1000, 2 for the rest.
    const int c = range < 100 ? 0 : range < 1000 ? 1 : 2;
    auto pick = [&](std::array<int, 3> first, std::array<int, 3> later) {
        return second ? later[c] : first[c];
    };
    switch (code) {
    case 1:
    case 2:
    case 4:
    case 8:
        return pick({16, 18, 20}, {24, 28, 32});
    case 101:
    case 102:
    case 104:
    case 108:
    case 103:
    case 105:
    case 106:
    case 109:
    case 112:
        return pick({22, 26, 30}, {26, 30, 34});
    case 110:
        return pick({22, 26, 30}, {28, 32, 36});
    case 3:
    case 5:
    case 6:
    case 9:
    case 10:
    case 12:
        return pick({20, 24, 28}, {24, 28, 32});
    case 7:
    case 11:
    case 15:
        return pick({28, 33, 38}, {28, 33, 38});
    case 107:
    case 111:
        return pick({28, 32, 36}, {28, 32, 36});
    case 13:
    case 14:
        return pick({24, 28, 32}, {24, 28, 32});
    case 113:
    case 114:
        return pick({26, 30, 34}, {26, 30, 34});
    case 115:
        return pick({34, 40, 46}, {34, 40, 46});
    }
    // -1 for codes outside the table.
    return -1;
}

QSet<QChar> signsOf(int code) {
    // Bit 1 is plus, 2 minus, 4 times and 8 divide: code 105 has the bits 5, meaning plus and
    // times.
    const int ops = code % 100;
    QSet<QChar> s;
    if (ops & 1)
        s.insert(QChar(0xFF0B));
    if (ops & 2)
        s.insert(QChar(0xFF0D));
    if (ops & 4)
        s.insert(QChar(0x00D7));
    if (ops & 8)
        s.insert(QChar(0x00F7));
    return s;
}

// Every item must end with this, the equals sign followed by the bracketed blank.
const QString kBlank = QStringLiteral("＝(      )");

// Every check of one item; returns an empty string when it is sound.
QString checkItem(const GeneratedItem& item, int code, bool second, int range, bool limited) {
    const QString& text = item.text;
    if (!text.endsWith(kBlank))
        return QStringLiteral("no blank");
    // Leading spaces are padding and are measured apart from the body.
    qsizetype lead = 0;
    while (lead < text.size() && text[lead] == QLatin1Char(' '))
        ++lead;
    const QString body = text.mid(lead);
    const int width = expectedWidth(code, second, range);
    const int bodyWidth = Gbk::GbkWidth(body);
    // A body narrower than the expected width must be padded with leading spaces up to exactly
    // that width; a body as wide or wider must have no padding. "3＋5＝(      )" is 14 bytes, so it
    // needs 2 spaces to reach 16.
    if (bodyWidth < width ? Gbk::GbkWidth(text) != width : lead != 0)
        return QStringLiteral("width %1 instead of %2").arg(Gbk::GbkWidth(text)).arg(width);

    // chopped() removes the equals sign and the blank, so the reader sees only the expression.
    ItemReader reader(body.chopped(kBlank.size()));
    const std::optional<Rational> value = reader.read();
    if (!value)
        return reader.m_error;
    // The value must be whole and equal to the stated answer; a fraction or mismatch is reported
    // as num/den.
    if (!value->isInteger() || value->num != item.answer)
        return QStringLiteral("evaluates to %1/%2, answer %3")
            .arg(qint64(value->num))
            .arg(qint64(value->den))
            .arg(item.answer);
    if (reader.signs != signsOf(code))
        return QStringLiteral("operators do not match the code");
    if (code > 100 && reader.brackets == 0)
        return QStringLiteral("no brackets");
    // With a limit, both the final value and every whole value along the way must stay within the
    // range.
    if (limited && qMax(reader.largestValue, value->num) > range)
        return QStringLiteral("exceeds the limit");
    return {};
}

} // namespace

class TestItemGenerator : public QObject {
    Q_OBJECT
private slots:
    void sweep_data();
    void sweep();
    void draw_data();
    void draw();
    void divisorTable();
    void pickDivisorOverTable();
    void pickDivisorValues_data();
    void pickDivisorValues();
    void joins_data();
    void joins();
    void additionLimit();
    void limitedProductFactors();
    void shortItemIsPadded();
    void unknownRequests_data();
    void unknownRequests();
};

void TestItemGenerator::sweep_data() {
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("second");
    QTest::addColumn<int>("range");
    QTest::addColumn<bool>("limited");
    // 30 codes × 2 × 5 ranges × 2 gives 600 rows.
    for (int code : kCodes)
        for (bool second : {false, true})
            for (int range : kRanges)
                for (bool limited : {true, false})
                    QTest::addRow("%d %s %d %s", code, second ? "second" : "first", range,
                                  limited ? "limited" : "unlimited")
                        << code << second << range << limited;
}

// Every setting, many seeds: each item reads back to its answer, divides
// exactly, never goes negative, keeps the limit, the operators and the width,
// and ends within a bounded number of draws.
void TestItemGenerator::sweep() {
    QFETCH(int, code);
    QFETCH(bool, second);
    QFETCH(int, range);
    QFETCH(bool, limited);
    // Small ranges reach their corner cases (a part equal to the limit, a
    // product of 0) rarely, so they get more items.
    const int items = range <= 50 ? 20000 : 5000;
    const int seeds = 20;
    const quint64 budget = 20000;
    for (int s = 0; s < seeds; ++s) {
        // The seed differs with the code, range, seed index and second flag, so rows do not share
        // streams.
        CountingRandom random(quint64(code) * 1000003u + quint64(range) * 101u + quint64(s) * 7u + second,
                              budget);
        // Items are split evenly over the seeds: 1000 or 250 for each seed.
        for (int i = 0; i < items / seeds; ++i) {
            // The reset makes the budget apply to each item, not to the whole seed.
            random.count = 0;
            GeneratedItem item;
            try {
                // A limited item uses its range as the limit, and -1 means no limit.
                item = GenerateItem(random, code, range, limited ? range : -1, second ? 1 : 0);
            } catch (const DrawBudgetExceeded&) {
                // QFAIL returns from sweep, so the rest of the draws are skipped.
                QFAIL(qPrintable(
                    QStringLiteral("no item after %1 draws (seed %2, item %3)").arg(budget).arg(s).arg(i)));
            }
            const QString fault = checkItem(item, code, second, range, limited);
            if (!fault.isEmpty())
                QFAIL(qPrintable(QStringLiteral("%1: \"%2\" = %3").arg(fault, item.text).arg(item.answer)));
        }
    }
}

void TestItemGenerator::draw_data() {
    QTest::addColumn<qint64>("a");
    QTest::addColumn<qint64>("b");
    QTest::addColumn<QList<qint64>>("outcomes");
    QTest::newRow("forward") << qint64(3) << qint64(7) << QList<qint64>{3, 4, 5, 6, 7};
    QTest::newRow("single") << qint64(5) << qint64(5) << QList<qint64>{5};
    QTest::newRow("one below") << qint64(5) << qint64(4) << QList<qint64>{5};
    // When b is below a, the rows expect the values strictly between them, and a alone when none
    // lie between, as in (5, 4) giving 5.
    QTest::newRow("reversed") << qint64(5) << qint64(1) << QList<qint64>{2, 3, 4};
    QTest::newRow("reversed by two") << qint64(8) << qint64(6) << QList<qint64>{7};
    QTest::newRow("one to zero") << qint64(1) << qint64(0) << QList<qint64>{1};
}

void TestItemGenerator::draw() {
    QFETCH(qint64, a);
    QFETCH(qint64, b);
    QFETCH(QList<qint64>, outcomes);
    SeededRandom random(11);
    QSet<qint64> seen;
    for (int i = 0; i < 500; ++i)
        seen.insert(Draw(random, a, b));
    // 500 draws are taken as enough to see every allowed value, and no other value may appear.
    QCOMPARE(seen, QSet<qint64>(outcomes.begin(), outcomes.end()));
}

void TestItemGenerator::divisorTable() {
    // Entries list the divisors d with 2 ≤ d ≤ √n, so 0, 1 and primes give an empty entry.
    QCOMPARE(DivisorTable(0), QString());
    QCOMPARE(DivisorTable(1), QString());
    QCOMPARE(DivisorTable(4), QStringLiteral("2"));
    QCOMPARE(DivisorTable(12), QStringLiteral("2,3"));
    QCOMPARE(DivisorTable(36), QStringLiteral("2,3,4,6"));
    // 169 is 13², and its root is left out, so the entry is empty.
    QCOMPARE(DivisorTable(169), QString());
    // 441 is 21², and 21 is left out while 3, 7 and 9 stay.
    QCOMPARE(DivisorTable(441), QStringLiteral("3,7,9"));
    QCOMPARE(DivisorTable(29989), QString()); // prime
    QCOMPARE(DivisorTable(30001), QString()); // beyond the table

    // The perfect squares whose root the table leaves out; every other square lists its root, as
    // 36 lists 6.
    const QSet<int> rootless{169,  441,  676,  841,   1764,  2704,  3136,  3364,  3481,  4225, 4489,
                             4761, 4900, 8464, 10404, 13225, 15376, 22201, 22500, 23716, 28561};
    // Rebuilds the whole table by trial division and compares each entry.
    for (int n = 0; n <= 30000; ++n) {
        QStringList expected;
        for (int d = 2; d * d <= n; ++d)
            if (n % d == 0 && !(d * d == n && rootless.contains(n)))
                expected << QString::number(d);
        if (DivisorTable(n) != expected.join(QLatin1Char(',')))
            QFAIL(qPrintable(QStringLiteral("entry %1 is \"%2\"").arg(n).arg(DivisorTable(n))));
    }
}

// Within the table a pick divides n; it is 1 or n exactly when the entry is empty.
void TestItemGenerator::pickDivisorOverTable() {
    SeededRandom random(3);
    for (qint64 n = 0; n <= 30000; ++n) {
        const bool empty = DivisorTable(int(n)).isEmpty();
        for (int i = 0; i < 6; ++i) {
            const qint64 d = PickDivisor(random, n);
            const bool trivial = d == 1 || d == n;
            // A pick must divide n; for n = 0 it must be 1; and it is 1 or n itself exactly when
            // the entry is empty.
            if (d < 1 || (n > 0 && n % d != 0) || (n == 0 && d != 1) || trivial != empty)
                QFAIL(qPrintable(QStringLiteral("PickDivisor(%1) gave %2").arg(n).arg(d)));
        }
    }
}

void TestItemGenerator::pickDivisorValues_data() {
    QTest::addColumn<qint64>("n");
    QTest::addColumn<QList<qint64>>("outcomes");
    QTest::newRow("0") << qint64(0) << QList<qint64>{1};
    QTest::newRow("1") << qint64(1) << QList<qint64>{1};
    QTest::newRow("prime 2") << qint64(2) << QList<qint64>{1, 2};
    QTest::newRow("square without root") << qint64(169) << QList<qint64>{1, 169};
    // Each table entry d or its cofactor n/d: from 2, 3, 4 and 6 come 18, 12, 9 and 6.
    QTest::newRow("36") << qint64(36) << QList<qint64>{2, 3, 4, 6, 9, 12, 18};
    QTest::newRow("441") << qint64(441) << QList<qint64>{3, 7, 9, 49, 63, 147};
    // An empty list means that only the proper-divisor check below applies.
    QTest::newRow("30000") << qint64(30000) << QList<qint64>{};
    // 30007 is 37 × 811, beyond the table, and only 37 is expected.
    QTest::newRow("30007") << qint64(30007) << QList<qint64>{37};
    QTest::newRow("30011") << qint64(30011) << QList<qint64>{1, 30011};
    QTest::newRow("97 squared times 101") << qint64(97 * 97 * 101) << QList<qint64>{97};
    // Shows that values past 32 bits are taken whole.
    QTest::newRow("beyond 32 bits") << qint64(16000000000000) << QList<qint64>{2};
}

void TestItemGenerator::pickDivisorValues() {
    QFETCH(qint64, n);
    QFETCH(QList<qint64>, outcomes);
    SeededRandom random(5);
    QSet<qint64> seen;
    for (int i = 0; i < 2000; ++i)
        seen.insert(PickDivisor(random, n));
    if (outcomes.isEmpty()) { // only the proper-divisor property
        for (qint64 d : seen)
            QVERIFY(d > 1 && d < n && n % d == 0);
        return;
    }
    QCOMPARE(seen, QSet<qint64>(outcomes.begin(), outcomes.end()));
}

static ItemPart part(const char* text, qint64 value, ItemPart::Kind kind, bool enclosed = false) {
    ItemPart p;
    p.text = QString::fromUtf8(text);
    p.value = value;
    p.kind = kind;
    p.enclosed = enclosed;
    return p;
}

void TestItemGenerator::joins_data() {
    using K = ItemPart::Kind;
    QTest::addColumn<ItemPart>("x");
    QTest::addColumn<ItemPart>("y");
    QTest::addColumn<QString>("op");
    QTest::addColumn<QString>("text");
    QTest::addColumn<qint64>("value");
    QTest::newRow("larger first, sum bracketed")
        << part("5×4", 20, K::Product) << part("3＋2", 5, K::Sum) << "－"
        << "5×4－(3＋2)" << qint64(15);
    // The larger value goes first whichever side holds it, and a sum on the right of － is
    // bracketed.
    QTest::newRow("larger part second") << part("3＋2", 5, K::Sum) << part("5×4", 20, K::Product) << "－"
                                        << "5×4－(3＋2)" << qint64(15);
    QTest::newRow("equal: Y first") << part("2＋3", 5, K::Sum) << part("10÷2", 5, K::Quotient) << "－"
                                    << "10÷2－(2＋3)" << qint64(0);
    // A difference on the left of － needs no brackets.
    QTest::newRow("difference as minuend")
        << part("9－4", 5, K::Difference) << part("1", 1, K::Number) << "－"
        << "9－4－1" << qint64(4);
    // A part already enclosed gets no second pair of brackets.
    QTest::newRow("already enclosed")
        << part("9", 9, K::Number) << part("(7－4)", 3, K::Difference, true) << "－"
        << "9－(7－4)" << qint64(6);
    // Sums and differences are bracketed beside ×, and a quotient is not.
    QTest::newRow("sums beside ×") << part("3＋2", 5, K::Sum) << part("7－1", 6, K::Difference) << "×"
                                   << "(3＋2)×(7－1)" << qint64(30);
    QTest::newRow("quotient beside ×") << part("8÷2", 4, K::Quotient) << part("3", 3, K::Number) << "×"
                                       << "8÷2×3" << qint64(12);
    // A product used as divisor is bracketed; a product used as dividend is not.
    QTest::newRow("product divisor") << part("4×6", 24, K::Product) << part("2×3", 6, K::Product) << "÷"
                                     << "4×6÷(2×3)" << qint64(4);
    QTest::newRow("sum dividend") << part("4＋8", 12, K::Sum) << part("(1＋2)", 3, K::Sum, true) << "÷"
                                  << "(4＋8)÷(1＋2)" << qint64(4);
}

void TestItemGenerator::joins() {
    QFETCH(ItemPart, x);
    QFETCH(ItemPart, y);
    QFETCH(QString, op);
    QFETCH(QString, text);
    QFETCH(qint64, value);
    // The op column picks the join: "－" for difference, "×" for product, anything else for
    // quotient.
    const ItemPart joined = op == QStringLiteral("－")  ? JoinDifference(x, y)
                            : op == QStringLiteral("×") ? JoinProduct(x, y)
                                                        : JoinQuotient(x, y);
    QCOMPARE(joined.text, text);
    QCOMPARE(joined.value, value);
}

// Without a limit two numbers up to the range are added, so range 20 reaches 40.
void TestItemGenerator::additionLimit() {
    SeededRandom random(21);
    qint64 limitedMax = 0, unlimitedMax = 0;
    for (int i = 0; i < 5000; ++i) {
        // With limit 20, the largest answer is exactly 20; without a limit it is exactly 40, which
        // is 20 + 20.
        limitedMax = qMax(limitedMax, GenerateItem(random, 1, 20, 20, 0).answer);
        unlimitedMax = qMax(unlimitedMax, GenerateItem(random, 1, 20, -1, 0).answer);
    }
    QCOMPARE(limitedMax, qint64(20));
    QCOMPARE(unlimitedMax, qint64(40));
}

// A limited product takes its factors from the divisor pick: a prime p is
// 1×p or p×1, a composite one never has the factor 1.
void TestItemGenerator::limitedProductFactors() {
    SeededRandom random(8);
    QSet<qint64> products;
    const QRegularExpression shape(QStringLiteral("^ *(\\d+)×(\\d+)＝"));
    for (int i = 0; i < 3000; ++i) {
        const GeneratedItem item = GenerateItem(random, 4, 20, 20, 0);
        const QRegularExpressionMatch m = shape.match(item.text);
        QVERIFY2(m.hasMatch(), qPrintable(item.text));
        const qint64 x = m.captured(1).toLongLong(), y = m.captured(2).toLongLong();
        const qint64 p = item.answer;
        products.insert(p);
        QCOMPARE(x * y, p);
        // DivisorTable(1) is empty too, so the product 1 must be written 1×1.
        const bool prime = DivisorTable(int(p)).isEmpty();
        QVERIFY2(prime == (x == 1 || y == 1), qPrintable(item.text));
    }
    // Every product from 1 to 20 appears, and 0 never does.
    QCOMPARE(products.size(), 20); // 1 … 20
    QVERIFY(!products.contains(0));
}

void TestItemGenerator::shortItemIsPadded() {
    SeededRandom random(2);
    // Searches up to 100000 draws for this one sum.
    for (int i = 0; i < 100000; ++i) {
        const GeneratedItem item = GenerateItem(random, 1, 20, 20, 0);
        if (item.text.trimmed() == QStringLiteral("3＋5＝(      )")) {
            // Two leading spaces bring the 14 bytes up to the 16 that expectedWidth gives for code
            // 1, first, range 20.
            QCOMPARE(item.text, QStringLiteral("  3＋5＝(      )"));
            QCOMPARE(Gbk::GbkWidth(item.text), 16);
            return;
        }
    }
    QFAIL("3＋5 never drawn");
}

void TestItemGenerator::unknownRequests_data() {
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("range");
    QTest::addColumn<int>("limit");
    // Codes outside 1–15 and 101–115, ranges of 10 and 0, and a limit other than the range.
    QTest::newRow("code 0") << 0 << 99 << 99;
    QTest::newRow("code 16") << 16 << 99 << 99;
    QTest::newRow("code 100") << 100 << 99 << 99;
    QTest::newRow("code 116") << 116 << 99 << 99;
    QTest::newRow("range 10") << 8 << 10 << -1;
    QTest::newRow("range 0") << 8 << 0 << -1;
    QTest::newRow("limit not the range") << 15 << 99 << 50;
}

// Requests the paper window never makes get no item rather than a loop that
// cannot end (a range of 0 leaves no divisible quotient).
void TestItemGenerator::unknownRequests() {
    QFETCH(int, code);
    QFETCH(int, range);
    QFETCH(int, limit);
    SeededRandom random(1);
    const GeneratedItem item = GenerateItem(random, code, range, limit, 1);
    // The request gets an empty text and answer 0, which the caller can test for.
    QVERIFY(item.text.isEmpty());
    QCOMPARE(item.answer, qint64(0));
}

QTEST_APPLESS_MAIN(TestItemGenerator)
#include "tst_itemgenerator.moc"
