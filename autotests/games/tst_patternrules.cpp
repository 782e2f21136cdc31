/*
 * Checks PatternRules, which deals five-row number sequences with one hidden cell per row, against
 * an independent reader. readRow recomputes each row's rule from its visible cells alone and
 * rebuilds the hint a Complex sheet should show, so a generator fault shows up as a failed reading
 * rather than a mismatch with a fixed answer. Other tests cover the role shuffle, answer lengths,
 * marking of typed answers, the score result table and the timer interval.
 */
#include "games/GameRules.h"
#include "games/PatternRules.h"
#include "platform/Random.h"

#include <QRegularExpression>
#include <QtTest>

using namespace PatternRules;

// Find the pattern: every row of every sheet, over many seeds, checked by an
// independent reading of its cells.
class TestPatternRules : public QObject {
    Q_OBJECT
private slots:
    void rolesArePermutations();
    void everyRowKeepsItsRule_data();
    void everyRowKeepsItsRule();
    void answersFitTheBox();
    void marking_data();
    void marking();
    void results_data();
    void results();
    void timeLimit_data();
    void timeLimit();
};

namespace {

using Cells = QList<qint64>;

// Cells are numbered from 1, so this collects cells 1 through visible.
Cells visibleCells(const Row& row) {
    Cells c;
    for (int i = 1; i <= row.visible; ++i)
        c << row.cell(i);
    return c;
}

// Differences between neighbours; a row of n cells gives n − 1 gaps.
Cells gaps(const Cells& c) {
    Cells g;
    for (int i = 1; i < c.size(); ++i)
        g << c[i] - c[i - 1];
    return g;
}

QString joined(const Cells& v) {
    QStringList s;
    for (qint64 x : v)
        s << QString::number(x);
    return s.join(QStringLiteral("，"));
}

// An empty list counts as all equal, since the lambda is never called for it.
bool allEqual(const Cells& v) {
    return std::all_of(v.begin(), v.end(), [&](qint64 x) { return x == v.first(); });
}

// Checks the row's rule on its visible cells and returns the hint a complex
// sheet must show for it (without "第n"), or an error starting with "!".
QString readRow(const Row& row, Range range) {
    const Cells c = visibleCells(row);
    const Cells g = gaps(c);
    const int n = int(c.size());
    // Failure messages start with ! so the caller can tell them from hints and from the empty
    // result of Simple kinds.
    auto fail = [&](const char* what) { return QStringLiteral("!") + QString::fromLatin1(what); };
    switch (row.kind) {
    case Kind::Arithmetic:
        // Equal gaps that are not zero, e.g. 2, 5, 8, 11.
        return allEqual(g) && g.first() != 0 ? QString() : fail("constant difference");
    case Kind::Period2:
        for (int i = 2; i < n; ++i)
            if (c[i] != c[i - 2])
                return fail("period 2");
        return {};
    case Kind::Period3:
        for (int i = 3; i < n; ++i)
            if (c[i] != c[i - 3])
                return fail("period 3");
        // Besides repeating every three cells, the first two cells must differ, so a constant row
        // does not pass as period 3.
        return c[0] != c[1] ? QString() : fail("period 3 is not constant");
    case Kind::PairSum:
        // Each later pair must add up to the first pair; a trailing odd cell is not checked.
        for (int i = 2; i + 1 < n; i += 2)
            if (c[i] + c[i + 1] != c[0] + c[1])
                return fail("pair sums");
        return {};
    case Kind::JumpRun: {
        // One jump of at least 2, then steps of exactly 1 in the same direction, e.g. 3, 8, 9, 10
        // with gaps 5, 1, 1.
        const Cells tail = g.mid(1);
        if (!allEqual(tail) || qAbs(tail.first()) != 1 || (g.first() > 0) != (tail.first() > 0) ||
            qAbs(g.first()) < 2)
            return fail("jump and run");
        return {};
    }
    case Kind::JumpGrowing:
        for (int i = 1; i < g.size(); ++i)
            if (g[i] != g[i - 1] + 1)
                return fail("gaps k+1 … k+5");
        // Gaps rising by one from at least 2, e.g. 1, 3, 6, 10 with gaps 2, 3, 4.
        return g.first() >= 2 ? QString() : fail("first gap");
    case Kind::Squares: {
        // The root of the first cell is rounded, then each cell must be the next square: 16, 25,
        // 36 gives k = 4.
        const qint64 k = qint64(std::llround(std::sqrt(double(c[0]))));
        for (int i = 0; i < n; ++i)
            if (c[i] != (k + i) * (k + i))
                return fail("squares");
        return {};
    }
    case Kind::Geometric:
        // The ratio c[1] / c[0] must divide evenly and hold throughout, e.g. 3, 6, 12, 24 with
        // ratio 2.
        for (int i = 1; i < n; ++i)
            if (c[i] != c[1] / c[0] * c[i - 1] || c[1] % c[0])
                return fail("ratio");
        return {};
    case Kind::GrowingGaps: {
        const Cells second = gaps(g);
        // Second differences all 1 or all −1; the hint lists the gap sizes, so 1, 3, 6, 10 gives
        // 2，3，4.
        if (!allEqual(second) || qAbs(second.first()) != 1)
            return fail("gaps by one");
        Cells shown = g;
        for (qint64& x : shown)
            x = qAbs(x);
        return QStringLiteral("题：相邻两项的差依次相差：") + joined(shown);
    }
    case Kind::MultipleGaps: {
        // Gaps k, 2k, 3k and so on, e.g. 5, 8, 14, 23 with gaps 3, 6, 9.
        for (int i = 0; i < g.size(); ++i)
            if (g[i] != g[0] * (i + 1))
                return fail("gaps k, 2k, …");
        Cells shown = g;
        for (qint64& x : shown)
            x = qAbs(x);
        return QStringLiteral("题：相邻两项的差依次相差：") + joined(shown);
    }
    case Kind::Fibonacci:
        for (int i = 2; i < n; ++i)
            if (c[i] != c[i - 1] + c[i - 2])
                return fail("sum of the two before");
        return QStringLiteral("题：相邻三项中，前两项的和为第三项的值。");
    case Kind::BackFibonacci:
        // Each cell is the one two back minus the one before, e.g. 20, 8, 12, −4.
        for (int i = 2; i < n; ++i)
            if (c[i] != c[i - 2] - c[i - 1])
                return fail("difference of the two before");
        return QStringLiteral("题：相邻三项中，前两项的差为第三项的值。");
    case Kind::OddEven:
        // Index i counts from 0, so even i are the 1st, 3rd and later odd cells, which rise by 1
        // while the others fall by 1.
        for (int i = 2; i < n; ++i)
            if (c[i] != c[i - 2] + (i % 2 == 0 ? 1 : -1))
                return fail("odd rise, even fall");
        return QStringLiteral("题：奇数项递增1，偶数项递减1");
    case Kind::FixedPairs:
        for (int i = 2; i + 1 < n; i += 2)
            if (c[i + 1] - c[i] != c[1] - c[0])
                return fail("fixed pair difference");
        // Only the hint's list of even positions depends on the range.
        return range == Over100 ? QStringLiteral("题：第n项－第(n-1)项为固定值，其中n为偶数(2，4，6)")
                                : QStringLiteral("题：第n项－第(n-1)项为固定值，其中n为偶数(2，4，6，8)");
    case Kind::SquareGaps:
        // Gaps 1, 4, 9, 16 and onward, from any starting value.
        for (int i = 0; i < g.size(); ++i)
            if (g[i] != qint64(i + 1) * (i + 1))
                return fail("square gaps");
        return QStringLiteral("题：后一项比前一项依次大n×n（其中n为前一项的项数）");
    case Kind::TimesAdd: {
        qint64 m = 0, a = 0;
        if (c[1] == c[0]) {
            // c1·(m − 1) = a makes a constant row; only the hint tells m and a.
            static const QRegularExpression re(QStringLiteral("的(\\d)倍([＋－])(\\d)$"));
            const auto h = re.match(row.hint);
            if (!h.hasMatch())
                return fail("constant times-and-add row without its numbers");
            m = h.captured(1).toInt();
            a = (h.captured(2) == QStringLiteral("＋") ? 1 : -1) * h.captured(3).toInt();
        } else {
            // m comes from the ratio of the first two gaps and a from the second cell: 2, 7, 22
            // gives m = 15 / 5 = 3 and a = 7 − 6 = 1.
            m = (c[2] - c[1]) / (c[1] - c[0]);
            a = c[1] - m * c[0];
        }
        for (int i = 1; i < n; ++i)
            if (c[i] != m * c[i - 1] + a)
                return fail("times and add");
        // Accepted rows multiply by 2 or 3 and add a non-zero amount of at most 4 either way.
        if (m < 2 || m > 3 || a == 0 || qAbs(a) > 4)
            return fail("times-and-add numbers");
        return QStringLiteral("题：相邻两项中后一项为前一项的") + QString::number(m) +
               (a > 0 ? QStringLiteral("倍＋") : QStringLiteral("倍－")) + QString::number(qAbs(a));
    }
    case Kind::Quotient: {
        // Integer quotient of the first two cells, then each cell times m must give the one
        // before, e.g. 96, 48, 24 with m = 2.
        const qint64 m = c[0] / c[1];
        for (int i = 1; i < n; ++i)
            if (c[i - 1] != m * c[i])
                return fail("quotient");
        return QStringLiteral("题：相邻两项的商为") + QString::number(m) + QStringLiteral("的关系");
    }
    case Kind::SteppedOddEven: {
        // k is the rise from the first to the third cell; cells at even index rise by k and the
        // others fall by k.
        const qint64 k = c[2] - c[0];
        for (int i = 2; i < n; ++i)
            if (c[i] != c[i - 2] + (i % 2 == 0 ? k : -k))
                return fail("stepped odd-even");
        return QStringLiteral("题：奇数项递增") + QString::number(k) + QStringLiteral(",偶数项递减") +
               QString::number(k);
    }
    }
    // Reached only for a kind not handled above, since every case returns.
    return fail("unknown kind");
}

} // namespace

void TestPatternRules::rolesArePermutations() {
    QSet<QList<int>> seen;
    SeededRandom random(7);
    for (int i = 0; i < 500; ++i) {
        // Each draw must use each of rows 1–5 exactly once.
        const auto r = roles(random);
        QList<int> sorted(r.begin(), r.end());
        std::sort(sorted.begin(), sorted.end());
        QCOMPARE(sorted, (QList<int>{1, 2, 3, 4, 5}));
        // P, R, S share rows 1–3; Q and T rows 4–5.
        QVERIFY(r[0] <= 3 && r[2] <= 3 && r[3] <= 3);
        seen.insert(QList<int>(r.begin(), r.end()));
    }
    QCOMPARE(seen.size(), 6); // three arrangements of the first rows, two of the last
}

void TestPatternRules::everyRowKeepsItsRule_data() {
    QTest::addColumn<bool>("complex");
    QTest::addColumn<int>("range");
    QTest::addColumn<QList<int>>("kinds"); // every kind the sheet can show
    // Converts Kind lists to ints, since the data column holds QList<int>.
    const auto k = [](std::initializer_list<Kind> l) {
        QList<int> v;
        for (Kind x : l)
            v << int(x);
        return v;
    };
    QTest::newRow("简单 0～20") << false << int(Upto20)
                                << k({Kind::Arithmetic, Kind::Period2, Kind::Period3});
    QTest::newRow("简单 0～100") << false << int(Upto100)
                                 << k({Kind::Arithmetic, Kind::PairSum, Kind::JumpRun});
    QTest::newRow("简单 ＞100") << false << int(Over100)
                                << k({Kind::Arithmetic, Kind::Squares, Kind::PairSum, Kind::JumpRun,
                                      Kind::JumpGrowing, Kind::Geometric});
    QTest::newRow("复杂 0～20") << true << int(Upto20)
                                << k({Kind::GrowingGaps, Kind::Fibonacci, Kind::BackFibonacci, Kind::OddEven,
                                      Kind::FixedPairs});
    QTest::newRow("复杂 0～100") << true << int(Upto100)
                                 << k({Kind::GrowingGaps, Kind::Fibonacci, Kind::BackFibonacci, Kind::OddEven,
                                       Kind::SquareGaps, Kind::FixedPairs});
    QTest::newRow("复杂 ＞100") << true << int(Over100)
                                << k({Kind::MultipleGaps, Kind::TimesAdd, Kind::Fibonacci,
                                      Kind::BackFibonacci, Kind::Quotient, Kind::OddEven,
                                      Kind::SteppedOddEven, Kind::FixedPairs});
}

void TestPatternRules::everyRowKeepsItsRule() {
    QFETCH(bool, complex);
    QFETCH(int, range);
    QFETCH(QList<int>, kinds);
    const Difficulty difficulty = complex ? Difficulty::Complex : Difficulty::Simple;
    QSet<int> seenKinds;
    QSet<int> seenHidden;
    // 600 seeds per setting; the end checks require every listed kind, and hidden positions 1 and
    // 6, to have come up.
    for (quint64 seed = 1; seed <= 600; ++seed) {
        SeededRandom random(seed);
        const Sheet sheet = generate(random, difficulty, Range(range));
        QList<int> roleRows{sheet.P, sheet.Q, sheet.R, sheet.S, sheet.T};
        std::sort(roleRows.begin(), roleRows.end());
        QCOMPARE(roleRows, (QList<int>{1, 2, 3, 4, 5}));
        for (int i = 1; i <= 5; ++i) {
            const Row& row = sheet.rows[size_t(i - 1)];
            const QString where = QStringLiteral("seed %1 row %2: ").arg(seed).arg(i);
            QVERIFY2(kinds.contains(int(row.kind)), qPrintable(where + QStringLiteral("unexpected kind")));
            seenKinds.insert(int(row.kind));
            // Six to eight cells are visible and the hidden one lies among them.
            QVERIFY2(row.visible >= 6 && row.visible <= 8, qPrintable(where));
            QVERIFY2(row.hidden >= 1 && row.hidden <= row.visible,
                     qPrintable(where + QStringLiteral("hidden")));
            seenHidden.insert(row.hidden);
            // The stored answer must be the hidden cell's own value, written as a plain number.
            QCOMPARE(row.answer, QString::number(row.cell(row.hidden)));
            const QString expected = readRow(row, Range(range));
            QVERIFY2(!expected.startsWith(QLatin1Char('!')),
                     qPrintable(where + expected + QStringLiteral(" in ") + joined(visibleCells(row))));
            // Complex hints are 第 and the row number followed by the reader's text, so the hint
            // must agree with the cells; Simple rows carry no hint.
            if (complex)
                QCOMPARE(row.hint, QStringLiteral("第") + QString::number(i) + expected);
            else
                QVERIFY(row.hint.isEmpty());
            // Only the 0–20 range bounds the values a row shows.
            if (range == Upto20)
                for (qint64 v : visibleCells(row))
                    QVERIFY2(v >= 0 && v <= 20, qPrintable(where + joined(visibleCells(row))));
        }
    }
    QCOMPARE(seenKinds.size(), kinds.size());
    QVERIFY(seenHidden.contains(1) && seenHidden.contains(6));
}

void TestPatternRules::answersFitTheBox() {
    int sixDigits = 0;
    // 3000 Complex, over-100 sheets search for Quotient rows starting at 100000 or more, whose
    // six-digit answers must still fit AnswerLength.
    for (quint64 seed = 1; seed <= 3000; ++seed) {
        SeededRandom random(seed);
        const Sheet sheet = generate(random, Difficulty::Complex, Over100);
        for (const Row& row : sheet.rows) {
            QVERIFY(row.answer.size() <= AnswerLength);
            if (row.kind == Kind::Quotient && row.cell(1) >= 100000)
                ++sixDigits;
        }
    }
    QVERIFY(sixDigits > 0); // the case the six-character boxes are for does occur
}

void TestPatternRules::marking_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("right");
    QTest::newRow("exact") << "12"
                           << "12" << true;
    // Surrounding spaces are ignored, but the text is otherwise compared as written, so 05 does
    // not match 5.
    QTest::newRow("spaces around") << "  12 "
                                   << "12" << true;
    QTest::newRow("leading zero") << "05"
                                  << "5" << false;
    // An empty box does not match even the answer 0.
    QTest::newRow("empty") << ""
                           << "0" << false;
    QTest::newRow("negative") << "-3"
                              << "-3" << true;
    QTest::newRow("six digits") << "131072"
                                << "131072" << true;
}

void TestPatternRules::marking() {
    QFETCH(QString, typed);
    QFETCH(QString, answer);
    QFETCH(bool, right);
    QCOMPARE(isRight(typed, answer), right);
}

void TestPatternRules::results_data() {
    QTest::addColumn<int>("total");
    QTest::addColumn<QStringList>("pictures");
    QTest::addColumn<QString>("sound");
    // Totals of 0, 20 and 40 all play the same low-score sound and differ only in the digit
    // picture.
    QTest::newRow("0") << 0 << QStringList{"img01", "imgdx"} << "60down.WAV";
    QTest::newRow("20") << 20 << QStringList{"img02", "img2", "imgdx"} << "60down.WAV";
    QTest::newRow("40") << 40 << QStringList{"img02", "img4", "imgdx"} << "60down.WAV";
    QTest::newRow("60") << 60 << QStringList{"img6", "img02", "imgdx"} << "jiayou.WAV";
    QTest::newRow("80") << 80 << QStringList{"img8", "img02", "imgdx"} << "90down.WAV";
    QTest::newRow("100") << 100 << QStringList{"img1", "img01", "img02", "imgdx"} << "100down.WAV";
}

void TestPatternRules::results() {
    QFETCH(int, total);
    QFETCH(QStringList, pictures);
    QFETCH(QString, sound);
    const Result r = result(total);
    QCOMPARE(r.pictures, pictures);
    // result gives the sound as a backslash-separated relative path under Data\bgsnd.
    QCOMPARE(r.sound, QStringLiteral("Data\\bgsnd\\") + sound);
}

void TestPatternRules::timeLimit_data() {
    QTest::addColumn<bool>("complex");
    QTest::addColumn<int>("range");
    QTest::addColumn<int>("interval");
    // Intervals are in milliseconds per step; Complex doubles the Simple one, e.g. 360 to 720 for
    // 0–20.
    QTest::newRow("简单 0～20") << false << 0 << 360;
    QTest::newRow("简单 0～100") << false << 1 << 600;
    QTest::newRow("简单 ＞100") << false << 2 << 1000;
    QTest::newRow("复杂 0～20") << true << 0 << 720;
    QTest::newRow("复杂 ＞100") << true << 2 << 2000;
}

void TestPatternRules::timeLimit() {
    QFETCH(bool, complex);
    QFETCH(int, range);
    QFETCH(int, interval);
    QCOMPARE(progressInterval(complex ? Difficulty::Complex : Difficulty::Simple, Range(range)), interval);
    // 480 steps still show 99%, and the bar is full only from step 481.
    QCOMPARE(GameRules::percentText(480, PerTenth), QStringLiteral("99%"));
    QVERIFY(!GameRules::progressFull(480, PerTenth));
    QVERIFY(GameRules::progressFull(481, PerTenth));
}

QTEST_APPLESS_MAIN(TestPatternRules)
#include "tst_patternrules.moc"
