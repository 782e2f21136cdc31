/*
 * Tests the Primes helpers against an independent sieve of smallest prime factors covering 2 …
 * MaxValue. Every n gets its isPrime, verdict and factorise checked. RangeSearch is driven in its
 * required order: begin, then initialText, then step until it returns true, then count and
 * summaryText. The joined listing must match expectedListing. readBox rows fix which box texts are
 * accepted.
 */
#include "tools/Primes.h"

#include <QtTest>
#include <vector>

using namespace Primes;

namespace {

// Smallest prime factor of every n up to MaxValue, by an independent sieve.
const std::vector<int>& smallestFactors() {
    // Built once, on first use, by the static lambda. Each unmarked i is a prime and claims every
    // multiple not yet claimed, so s[j] ends as the smallest prime factor. For example, 12 is
    // claimed by 2 and 15 by 3. Entries 0 and 1 stay 0.
    static const std::vector<int> spf = [] {
        std::vector<int> s(MaxValue + 1, 0);
        for (int i = 2; i <= MaxValue; ++i)
            if (s[i] == 0)
                for (int j = i; j <= MaxValue; j += i)
                    if (s[j] == 0)
                        s[j] = i;
        return s;
    }();
    return spf;
}

bool sievePrime(int n) {
    // The n >= 2 guard matters because entries 0 and 1 are 0 and can never equal n.
    return n >= 2 && smallestFactors()[n] == n;
}

// The listing the page must show for lo … hi.
QString expectedListing(int lo, int hi) {
    // The format is a bare "2", then three spaces before each later prime. For lo = 3 … 7 that
    // gives "   3   5   7", with a leading gap.
    QString text = lo <= 2 && hi >= 2 ? QStringLiteral("2") : QString();
    for (int p = qMax(lo, 3); p <= hi; ++p)
        if (sievePrime(p))
            text += QStringLiteral("   ") + QString::number(p);
    return text;
}

} // namespace

class TestPrimes : public QObject {
    Q_OBJECT
private slots:
    void verdictAndFactorsForEveryNumber();
    void listingOfTheWholeRange();
    void ranges_data();
    void ranges();
    void readBox_data();
    void readBox();
};

void TestPrimes::verdictAndFactorsForEveryNumber() {
    const std::vector<int>& spf = smallestFactors();
    QCOMPARE(verdict(1), QStringLiteral("1 即不是质数也不是合数！"));
    QCOMPARE(factorise(1), QStringLiteral("1"));
    for (int n = 2; n <= MaxValue; ++n) {
        const bool prime = spf[n] == n;
        if (isPrime(n) != prime)
            QFAIL(qPrintable(QStringLiteral("isPrime(%1)").arg(n)));
        const QString want = prime ? QStringLiteral("%1是质数！").arg(n)
                                   : QStringLiteral("%1是合数---它至少能被%2整除！").arg(n).arg(spf[n]);
        if (verdict(n) != want)
            QFAIL(qPrintable(QStringLiteral("verdict(%1) = %2").arg(n).arg(verdict(n))));

        // The factors are primes in increasing order and multiply back to n.
        const QStringList factors = factorise(n).split(QStringLiteral("×"));
        // A factorisation passes only if every piece parses as a prime, the pieces never decrease,
        // and their product is n. A prime n splits into a single piece, itself.
        qint64 product = 1;
        int previous = 0;
        for (const QString& f : factors) {
            bool ok = false;
            const int p = f.toInt(&ok);
            if (!ok || !sievePrime(p) || p < previous)
                QFAIL(qPrintable(QStringLiteral("factorise(%1) = %2").arg(n).arg(factorise(n))));
            previous = p;
            product *= p;
        }
        if (product != n)
            QFAIL(qPrintable(QStringLiteral("factorise(%1) = %2").arg(n).arg(factorise(n))));
    }
    QCOMPARE(factorise(12), QStringLiteral("2×2×3"));
    QCOMPARE(factorise(99991), QStringLiteral("99991"));
    QCOMPARE(factorise(97343), QStringLiteral("311×313"));
}

void TestPrimes::listingOfTheWholeRange() {
    RangeSearch search;
    QCOMPARE(search.begin(1, MaxValue), RangeSearch::Start::Search);
    QString text = search.initialText();
    int slices = 0;
    // step appends one batch to its string argument and returns true once the range is exhausted.
    // slices counts the calls, including the last one.
    for (bool done = false; !done; ++slices) {
        QString batch;
        done = search.step(777, batch);
        text += batch;
    }
    // This expects 777 candidates per step from 3 upward, with 2 handled by initialText. The count
    // is the ceiling of (MaxValue − 2) / 777.
    QCOMPARE(slices, (MaxValue - 3 + 1 + 776) / 777);
    QCOMPARE(text, expectedListing(1, MaxValue));
    QCOMPARE(search.count(), 9592);
    QCOMPARE(search.summaryText(), QStringLiteral("共查找到9592个质数！"));
}

void TestPrimes::ranges_data() {
    QTest::addColumn<int>("lo");
    QTest::addColumn<int>("hi");
    QTest::addColumn<int>("start");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("summary");
    const int search = int(RangeSearch::Start::Search);
    QTest::newRow("1 to 10") << 1 << 10 << search << "2   3   5   7"
                             << "共查找到4个质数！";
    QTest::newRow("2 to 2") << 2 << 2 << search << "2"
                            << "共查找到1个质数！";
    QTest::newRow("from 3") << 3 << 7 << search << "   3   5   7"
                            << "共查找到3个质数！";
    QTest::newRow("no primes") << 24 << 28 << search << ""
                               << "此范围内没有质数！";
    QTest::newRow("one number, prime") << 97 << 97 << search << "   97"
                                       << "共查找到1个质数！";
    QTest::newRow("1 to 1") << 1 << 1 << int(RangeSearch::Start::NoPrimes) << ""
                            << "";
    QTest::newRow("reversed") << 10 << 5 << int(RangeSearch::Start::BadRange) << ""
                              << "";
    // hi = 0 is the value readBox gives for a refused box, so this row covers an unreadable upper
    // bound.
    QTest::newRow("upper bound not a number") << 3 << 0 << int(RangeSearch::Start::BadRange) << ""
                                              << "";
}

void TestPrimes::ranges() {
    QFETCH(int, lo);
    QFETCH(int, hi);
    QFETCH(int, start);
    QFETCH(QString, text);
    QFETCH(QString, summary);
    RangeSearch s;
    QCOMPARE(int(s.begin(lo, hi)), start);
    QString listed = s.initialText();
    // step is only called when begin returned Search. Slices of 2 force several calls even for
    // short ranges.
    while (start == int(RangeSearch::Start::Search) && !s.step(2, listed)) {
    }
    QCOMPARE(listed, text);
    if (!summary.isEmpty())
        QCOMPARE(s.summaryText(), summary);
}

void TestPrimes::readBox_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("value"); // 0: refused
    QTest::newRow("one") << "1" << 1;
    QTest::newRow("largest") << "99999" << 99999;
    QTest::newRow("spaces around") << " 97 " << 97;
    QTest::newRow("leading zeros") << "00012" << 12;
    QTest::newRow("empty") << "" << 0;
    QTest::newRow("zero") << "0" << 0;
    QTest::newRow("negative") << "-5" << 0;
    QTest::newRow("plus sign") << "+5" << 0;
    QTest::newRow("decimal") << "2.5" << 0;
    QTest::newRow("exponent") << "1e9" << 0;
    QTest::newRow("small exponent") << "1e3" << 0;
    QTest::newRow("infinity") << "inf" << 0;
    QTest::newRow("not a number") << "nan" << 0;
    QTest::newRow("letters") << "abc" << 0;
    QTest::newRow("six digits") << "100000" << 0;
    QTest::newRow("full-width digits") << "１２" << 0;
}

void TestPrimes::readBox() {
    QFETCH(QString, text);
    QFETCH(int, value);
    // value_or(0) maps a refusal to 0, which the column uses to mean "refused".
    QCOMPARE(Primes::readBox(text).value_or(0), value);
}

QTEST_APPLESS_MAIN(TestPrimes)
#include "tst_primes.moc"
