/*
 * Tests Sequence::solve, which takes three given quantity indices, their box texts and a sought
 * index, and returns an Outcome. The Outcome carries ok with a value string, or a message in text.
 * A table pins exact values and messages for worked cases and bad input. agreesWithBruteForce then
 * sweeps every choice of three givens and a sought quantity over small integer values. It checks
 * each answer or refusal against an Oracle built by search. search treats the givens as linear
 * equations in the first term a1 and difference d, for every length 1 … MaxTerms.
 */
#include "tools/Sequence.h"

#include <QtTest>
#include <cmath>

using namespace Sequence;

namespace {

const QString Contradiction =
    QStringLiteral("请检查您的选项是否正确，看看您的已知条件和所求的选择是不是有相同的！");
const QString Missing = QStringLiteral("您有的项目还没有输入，请重新输入！");
const QString NotANumber = QStringLiteral("您的输入项目中输入的不是一个有效数字，请您重新输入！");
const QString NotWhole = QStringLiteral("项数不是整数，请您重新输入数据！");
const QString NegativeTerm = QStringLiteral("数列的首项和末项都不能小于0，请您重新输入数据！");
const QString Undetermined =
    QStringLiteral("根据您输入的已知条件，项数可以是任意的，求不出确定的结果，请您换一组已知条件！");

// What a brute-force search finds for three givens and a sought quantity: for
// every length n = 1 … MaxTerms the givens are linear equations in the first
// term and the common difference; each solvable length contributes the sought
// value, or makes it free when the equations leave it open.
struct Oracle {
    // values holds one sought value per length that fits. free is set when a fitting length leaves
    // the sought value undetermined.
    QList<double> values;
    bool free = false;
    // The tolerance is relative above magnitude 1 and absolute below it. A free Oracle contains
    // every x.
    bool contains(double x) const {
        if (free)
            return true;
        for (double v : values)
            if (std::fabs(v - x) <= 1e-6 * std::max(1.0, std::fabs(v)))
                return true;
        return false;
    }
    // Counts values that differ by more than the same tolerance that contains uses. A quadratic
    // scan is enough for at most MaxTerms entries.
    int distinct() const {
        QList<double> seen;
        for (double v : values) {
            bool found = false;
            for (double s : seen)
                found = found || std::fabs(s - v) <= 1e-6 * std::max(1.0, std::fabs(v));
            if (!found)
                seen << v;
        }
        return int(seen.size());
    }
};

// The search bounds lengths to this count, so lengths above 200 never contribute.
constexpr int MaxTerms = 200;

// The coefficients of a quantity in (a1, d) for a sequence of n terms.
std::array<double, 2> row(int q, int n) {
    // The coefficients follow the arithmetic-sequence formulas: Last = a1 + (n−1)d and Sum = n·a1
    // + n(n−1)/2·d. For n = 3, a1 = 1, d = 2, that gives 3 + 3·2 = 9. Terms also falls into the
    // default, but search never uses that row for Terms.
    switch (q) {
    case First:
        return {1, 0};
    case Last:
        return {1, double(n - 1)};
    case Difference:
        return {0, 1};
    default: // Sum
        return {double(n), n * (n - 1) / 2.0};
    }
}

Oracle search(const std::array<int, 3>& given, const std::array<double, 3>& v, int sought) {
    Oracle o;
    for (int n = 1; n <= MaxTerms; ++n) {
        QList<std::array<double, 3>> eqs; // c1·a1 + c2·d = rhs
        bool lengthFits = true;
        for (int i = 0; i < 3; ++i) {
            // A given Terms does not become an equation; it only rules out every other length.
            // With three distinct givens there is at most one Terms, so eqs always holds two or
            // three equations.
            if (given[i] == Terms)
                lengthFits = lengthFits && v[i] == n;
            else
                eqs.append({row(given[i], n)[0], row(given[i], n)[1], v[i]});
        }
        if (!lengthFits)
            continue;
        // Solve with the first independent pair, then check every equation.
        std::optional<std::array<double, 2>> sol;
        // Cramer's rule on the first pair whose determinant is not near zero. A third equation, if
        // any, is then checked by fits.
        for (qsizetype i = 0; i < eqs.size() && !sol; ++i)
            for (qsizetype j = i + 1; j < eqs.size() && !sol; ++j) {
                const double det = eqs[i][0] * eqs[j][1] - eqs[i][1] * eqs[j][0];
                if (std::fabs(det) > 1e-12)
                    sol = std::array<double, 2>{(eqs[i][2] * eqs[j][1] - eqs[i][1] * eqs[j][2]) / det,
                                                (eqs[i][0] * eqs[j][2] - eqs[i][2] * eqs[j][0]) / det};
            }
        // The residual test is relative to the right-hand side, so large sums are not held to an
        // absolute 1e-9.
        auto fits = [&](double a1, double d) {
            for (const auto& e : eqs)
                if (std::fabs(e[0] * a1 + e[1] * d - e[2]) > 1e-9 * std::max(1.0, std::fabs(e[2])))
                    return false;
            return true;
        };
        // A length whose unique solution breaks an equation is skipped. When Terms is sought, the
        // length itself is the value.
        if (sol) {
            if (!fits((*sol)[0], (*sol)[1]))
                continue;
            const auto c = row(sought, n);
            o.values << (sought == Terms ? double(n) : c[0] * (*sol)[0] + c[1] * (*sol)[1]);
            continue;
        }
        // Rank one: a line of solutions. The sought value is fixed on it only
        // when its coefficients are a multiple of the equations'.
        const auto& r = eqs.first();
        const double norm = r[0] * r[0] + r[1] * r[1];
        const double a1 = r[0] * r[2] / norm, d = r[1] * r[2] / norm;
        if (!fits(a1, d))
            continue;
        const auto c = row(sought, n);
        // (−r1, r0) runs along the solution line. If the sought row has a nonzero product with it,
        // the value changes along the line and is free. For n = 1 with a sought Difference, row
        // (0, 1) against r = (1, 0) gives 1, so it is free.
        if (sought == Terms)
            o.values << n;
        else if (std::fabs(c[0] * -r[1] + c[1] * r[0]) > 1e-12)
            o.free = true;
        else
            o.values << c[0] * a1 + c[1] * d;
    }
    return o;
}

} // namespace

class TestSequence : public QObject {
    Q_OBJECT
private slots:
    void examples_data();
    void examples();
    void agreesWithBruteForce();
};

void TestSequence::examples_data() {
    QTest::addColumn<QList<int>>("given");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<int>("sought");
    QTest::addColumn<QString>("value");   // when a value is shown
    QTest::addColumn<QString>("message"); // otherwise

    const QList<int> ald{First, Last, Difference};
    // Three terms 1, 3, 5: n = (5−1)/2 + 1 = 3, and the sum is 3·(1+5)/2 = 9.
    QTest::newRow("sum of 1, 3, 5") << ald << QStringList{"1", "5", "2"} << int(Sum) << "9"
                                    << "";
    QTest::newRow("last from terms and sum")
        << QList<int>{First, Terms, Sum} << QStringList{"1", "3", "9"} << int(Last) << "5"
        << "";
    QTest::newRow("difference from terms and sum")
        << QList<int>{First, Terms, Sum} << QStringList{"1", "3", "9"} << int(Difference) << "2"
        << "";
    QTest::newRow("difference from ends and sum")
        << QList<int>{First, Last, Sum} << QStringList{"1", "5", "9"} << int(Difference) << "2"
        << "";
    // With Last 8 and Difference 2, a1 = 10 − 2n and the sum is n(9 − n). Setting that to 20 gives
    // n = 4 (2…8) or n = 5 (0…8), and the row expects the larger root, 5.
    QTest::newRow("terms, plus root")
        << QList<int>{Last, Difference, Sum} << QStringList{"8", "2", "20"} << int(Terms) << "5"
        << "";
    // Here a1 = 2n and the sum is n(n+1) = 20, so n = 4 and a1 = 8. The next row asks for that
    // first term.
    QTest::newRow("terms, negative difference")
        << QList<int>{Last, Sum, Difference} << QStringList{"2", "20", "-2"} << int(Terms) << "4"
        << "";
    QTest::newRow("first, negative difference")
        << QList<int>{Last, Sum, Difference} << QStringList{"2", "20", "-2"} << int(First) << "8"
        << "";
    QTest::newRow("decimals") << QList<int>{First, Difference, Terms} << QStringList{"0.5", "0.25", "4"}
                              << int(Sum) << "3.5"
                              << "";
    QTest::newRow("constant sequence, terms")
        << QList<int>{Last, Sum, Difference} << QStringList{"3", "12", "0"} << int(Terms) << "4"
        << "";
    QTest::newRow("zero accepted as 0")
        << QList<int>{First, Last, Difference} << QStringList{"0", "8", "2"} << int(Sum) << "20"
        << "";

    QTest::newRow("terms would be 2.5") << ald << QStringList{"1", "7", "4"} << int(Sum) << "" << NotWhole;
    // a1 = 11 − 4n and the sum is n(9 − 2n) = 10, so n = 2 or 2.5. The whole root gives a1 = 3,
    // and that answer is shown instead of a refusal.
    QTest::newRow("other root fits") << QList<int>{Last, Sum, Difference} << QStringList{"7", "10", "4"}
                                     << int(First) << "3"
                                     << "";
    // a1 = 6 − 2n and the sum is n(5 − n) = 6.25, a double root at n = 2.5, so no whole length
    // exists.
    QTest::newRow("terms would be 2.5, first sought")
        << QList<int>{Last, Sum, Difference} << QStringList{"4", "6.25", "2"} << int(First) << "" << NotWhole;
    QTest::newRow("one term, first and sum differ")
        << QList<int>{First, Sum, Terms} << QStringList{"0", "2", "1"} << int(Last) << ""
        << QStringLiteral("在只有一项的情况下，首项必须与数列和相同，请您重新输入数据！");
    QTest::newRow("terms would be negative")
        << ald << QStringList{"1", "5", "-2"} << int(Terms) << ""
        << QStringLiteral("根据您输入的已知条件，找不到这样的等差数列，请您重新输入数据！");
    // Every length fits the constant sequence 3, 3, …, so the number of terms cannot be fixed.
    QTest::newRow("constant sequence, any length")
        << ald << QStringList{"3", "3", "0"} << int(Terms) << "" << Undetermined;
    QTest::newRow("zero difference, unequal ends")
        << ald << QStringList{"3", "5", "0"} << int(Sum) << ""
        << QStringLiteral("公差为0的时候，首项必须与末项相同，请您重新输入数据！");
    QTest::newRow("one term, unequal ends")
        << QList<int>{First, Last, Terms} << QStringList{"3", "4", "1"} << int(Difference) << ""
        << QStringLiteral("在只有一项的情况下，首项和末项必需相等才行，请重新输入！");
    QTest::newRow("one term, last and sum differ")
        << QList<int>{Last, Sum, Terms} << QStringList{"3", "4", "1"} << int(Difference) << ""
        << QStringLiteral("在只有一项的情况下，数列和与未项必须相同才可，请您重新输入数据！");

    QTest::newRow("same quantity twice") << QList<int>{First, First, Difference} << QStringList{"1", "2", "3"}
                                         << int(Sum) << "" << Contradiction;
    QTest::newRow("sought is given") << ald << QStringList{"1", "2", "3"} << int(First) << ""
                                     << Contradiction;
    QTest::newRow("empty box") << ald << QStringList{"1", "", "3"} << int(Sum) << "" << Missing;
    // These rows expect a fraction in the third box to be refused as not a number, while "0.0" and
    // exponent forms are refused in any box.
    QTest::newRow("third box decimal") << ald << QStringList{"1", "5", "2.5"} << int(Sum) << "" << NotANumber;
    QTest::newRow("0.0 is not 0") << ald << QStringList{"0.0", "5", "1"} << int(Sum) << "" << NotANumber;
    QTest::newRow("infinity") << ald << QStringList{"inf", "5", "1"} << int(Sum) << "" << NotANumber;
    QTest::newRow("exponent") << ald << QStringList{"1e3", "5", "1"} << int(Sum) << "" << NotANumber;
    QTest::newRow("terms not whole") << QList<int>{Terms, First, Difference} << QStringList{"2.5", "1", "1"}
                                     << int(Sum) << "" << NotWhole;
    QTest::newRow("terms zero") << QList<int>{First, Difference, Terms} << QStringList{"1", "1", "0"}
                                << int(Sum) << ""
                                << QStringLiteral("数列的项数必须大于0，请您重新输入项数！");
    QTest::newRow("negative first term")
        << ald << QStringList{"-1", "5", "2"} << int(Sum) << "" << NegativeTerm;
}

void TestSequence::examples() {
    QFETCH(QList<int>, given);
    QFETCH(QStringList, texts);
    QFETCH(int, sought);
    QFETCH(QString, value);
    QFETCH(QString, message);
    const Outcome o = solve({given[0], given[1], given[2]}, {texts[0], texts[1], texts[2]}, sought);
    // An empty value column marks a row that expects a refusal. Only then is the message compared.
    QCOMPARE(o.ok, !value.isEmpty());
    if (o.ok)
        QCOMPARE(o.value, value);
    else
        QCOMPARE(o.text, message);
}

// Every question over small givens: a value shown must belong to a sequence
// that fits the givens; a refusal is right only when no sequence fits, or, for
// the "any length" message, when the givens leave the answer open.
void TestSequence::agreesWithBruteForce() {
    // Value ranges per quantity for the sweep. Sum gets a wider range, including negatives, so
    // that sums reached by short sequences are covered.
    auto range = [](int q) -> std::pair<int, int> {
        switch (q) {
        case First:
        case Last:
            return {0, 6};
        case Difference:
            return {-3, 3};
        case Terms:
            return {1, 6};
        default:
            return {-2, 24};
        }
    };
    int shown = 0, refused = 0, open = 0;
    // Every combination of three distinct indices out of five, each with both remaining sought
    // indices, at every value in the ranges.
    for (int q0 = 0; q0 < 5; ++q0)
        for (int q1 = q0 + 1; q1 < 5; ++q1)
            for (int q2 = q1 + 1; q2 < 5; ++q2) {
                const std::array<int, 3> given{q0, q1, q2};
                for (int sought = 0; sought < 5; ++sought) {
                    if (sought == q0 || sought == q1 || sought == q2)
                        continue;
                    const auto [l0, h0] = range(q0);
                    const auto [l1, h1] = range(q1);
                    const auto [l2, h2] = range(q2);
                    for (int v0 = l0; v0 <= h0; ++v0)
                        for (int v1 = l1; v1 <= h1; ++v1)
                            for (int v2 = l2; v2 <= h2; ++v2) {
                                const Outcome o = solve(
                                    given, {QString::number(v0), QString::number(v1), QString::number(v2)},
                                    sought);
                                const Oracle oracle =
                                    search(given, {double(v0), double(v1), double(v2)}, sought);
                                const QString where = QStringLiteral("%1=%2 %3=%4 %5=%6, %7 sought: %8 %9")
                                                          .arg(names()[q0])
                                                          .arg(v0)
                                                          .arg(names()[q1])
                                                          .arg(v1)
                                                          .arg(names()[q2])
                                                          .arg(v2)
                                                          .arg(names()[sought], o.value, o.text);
                                // A shown value must match some fitting length. The open message
                                // needs either a free value or at least two distinct values. Any
                                // other refusal is right only when nothing fits.
                                if (o.ok) {
                                    ++shown;
                                    if (!oracle.contains(o.value.toDouble()))
                                        QFAIL(qPrintable(where));
                                } else if (o.text == Undetermined) {
                                    ++open;
                                    if (!oracle.free && oracle.distinct() < 2)
                                        QFAIL(qPrintable(where));
                                } else {
                                    ++refused;
                                    if (oracle.free || !oracle.values.isEmpty())
                                        QFAIL(qPrintable(where));
                                }
                            }
                }
            }
    // The sweep must exercise every kind of answer.
    QVERIFY(shown > 1000);
    QVERIFY(refused > 1000);
    QVERIFY(open > 0);
}

QTEST_APPLESS_MAIN(TestSequence)
#include "tst_sequence.moc"
