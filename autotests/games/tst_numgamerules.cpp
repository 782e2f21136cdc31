/*
 * Checks NumGameRules, the board builder for a pairing game whose tiles are cleared in pairs that
 * meet a target by sum or by difference. drawnCells picks one cell of each mirror pair, mirror
 * gives its partner, and buildNumbers fills both so they match the drawn target; hasPair tells
 * whether any legal pair remains. Seeded random sources make every board repeatable, and the play
 * loops here clear random legal pairs to see whether a board can be emptied.
 */
#include "games/NumGameRules.h"
#include "platform/Random.h"

#include <QMap>
#include <QSet>
#include <QtTest>

using namespace NumGameRules;

class TestNumGameRules : public QObject {
    Q_OBJECT
private slots:
    void mirrorBuild_data();
    void mirrorBuild();
    void boardsPairUp_data();
    void boardsPairUp();
    void sumModeStaysWinnable();
    void differenceModeCanGetStuck();
    void matchBoardsHoldEveryNumberTwice();
};

void TestNumGameRules::mirrorBuild_data() {
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("cols");
    QTest::addColumn<int>("pairs");
    // Half the cells are drawn, whether the row count is odd or even: 5 × 6 = 30 cells give 15
    // pairs.
    QTest::newRow("even rows 4 × 5") << 4 << 5 << 10;
    QTest::newRow("odd rows 5 × 6") << 5 << 6 << 15;
    QTest::newRow("odd rows 7 × 8") << 7 << 8 << 28;
    QTest::newRow("even rows 2 × 3") << 2 << 3 << 3;
}

// Every tile belongs to exactly one pair: a drawn tile and its mirror.
void TestNumGameRules::mirrorBuild() {
    QFETCH(int, rows);
    QFETCH(int, cols);
    QFETCH(int, pairs);
    const QList<int> drawn = drawnCells(rows, cols);
    QCOMPARE(drawn.size(), pairs);
    QSet<int> covered;
    for (int cell : drawn) {
        const int m = mirror(cell, rows, cols);
        // mirror is its own inverse and never maps a drawn cell to itself.
        QCOMPARE(mirror(m, rows, cols), cell);
        QVERIFY(!covered.contains(cell) && !covered.contains(m) && m != cell);
        covered << cell << m;
    }
    QCOMPARE(covered.size(), rows * cols);
    // The top-left tile pairs with the bottom-right one.
    QCOMPARE(mirror(0, rows, cols), rows * cols - 1);
}

void TestNumGameRules::boardsPairUp_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("level");
    // Both modes are checked at each of levels 1–4.
    for (int l = 1; l <= 4; ++l) {
        QTest::addRow("sum, level %d", l) << int(Mode::Sum) << l;
        QTest::addRow("difference, level %d", l) << int(Mode::Difference) << l;
    }
}

void TestNumGameRules::boardsPairUp() {
    QFETCH(int, mode);
    QFETCH(int, level);
    const Mode m = Mode(mode);
    const Level& l = NumGameRules::level(level);
    QSet<int> targets;
    for (quint64 seed = 1; seed <= 1500; ++seed) {
        SeededRandom r(seed);
        // 1500 seeds are enough to draw every target in the level's range, which is checked at the
        // end.
        const int t = drawTarget(r, m, l);
        targets.insert(t);
        QVERIFY(m == Mode::Sum ? t >= l.sumLow && t <= l.sumHigh : t >= l.diffLow && t <= l.diffHigh);
        const QList<int> numbers = buildNumbers(r, m, l, t);
        QCOMPARE(numbers.size(), l.rows * l.cols);
        for (int cell : drawnCells(l.rows, l.cols)) {
            const int a = numbers[cell], b = numbers[mirror(cell, l.rows, l.cols)];
            // Each drawn cell and its mirror meet the target in either order; sums use numbers
            // from 1, differences numbers from 0 to the level's largest.
            QVERIFY(matches(m, t, a, b) && matches(m, t, b, a));
            if (m == Mode::Sum)
                QVERIFY(a >= 1 && b >= 1);
            else
                QVERIFY(a >= 0 && a <= l.largest && b >= 0 && b <= l.largest);
        }
    }
    QCOMPARE(targets.size(), m == Mode::Sum ? l.sumHigh - l.sumLow + 1 : l.diffHigh - l.diffLow + 1);
}

// Clearing any two tiles that add up to the target leaves a board that can
// still be cleared: every number still has a partner.
void TestNumGameRules::sumModeStaysWinnable() {
    for (quint64 seed = 1; seed <= 300; ++seed) {
        SeededRandom r(seed);
        // seed % 4 + 1 cycles the level: seeds 1, 2, 3, 4 give levels 2, 3, 4, 1.
        const Level& l = level(int(seed % 4) + 1);
        const int t = drawTarget(r, Mode::Sum, l);
        QList<int> left = buildNumbers(r, Mode::Sum, l, t);
        while (!left.isEmpty()) {
            QVERIFY2(hasPair(Mode::Sum, t, left), qPrintable(QString::number(seed)));
            QList<std::pair<int, int>> legal;
            for (int i = 0; i < left.size(); ++i)
                for (int j = i + 1; j < left.size(); ++j)
                    if (matches(Mode::Sum, t, left[i], left[j]))
                        legal.append({i, j});
            // A random legal pair is cleared; j is removed first because j > i, so removing it
            // leaves i's index unchanged.
            const auto [i, j] = legal[int(r.below(legal.size()))];
            left.removeAt(j);
            left.removeAt(i);
        }
    }
}

void TestNumGameRules::differenceModeCanGetStuck() {
    // Built as 0–3 and 9–6; clearing 3 and 6 leaves 0 and 9.
    QVERIFY(hasPair(Mode::Difference, 3, {0, 3, 9, 6}));
    // The remaining 0 and 9 differ by 9, so no pair with difference 3 is left; an empty list has
    // none either.
    QVERIFY(!hasPair(Mode::Difference, 3, {0, 9}));
    QVERIFY(!hasPair(Mode::Difference, 3, {}));
    QVERIFY(hasPair(Mode::Difference, 10, {10, 0}));
    // Random play gets stuck on some boards; the game must notice.
    int stuck = 0;
    for (quint64 seed = 1; seed <= 300; ++seed) {
        SeededRandom r(seed);
        const Level& l = level(1);
        const int t = drawTarget(r, Mode::Difference, l);
        QList<int> left = buildNumbers(r, Mode::Difference, l, t);
        // Plays random legal pairs until none remains; a non-empty rest means the board got stuck.
        while (hasPair(Mode::Difference, t, left)) {
            QList<std::pair<int, int>> legal;
            for (int i = 0; i < left.size(); ++i)
                for (int j = i + 1; j < left.size(); ++j)
                    if (matches(Mode::Difference, t, left[i], left[j]))
                        legal.append({i, j});
            const auto [i, j] = legal[int(r.below(legal.size()))];
            left.removeAt(j);
            left.removeAt(i);
        }
        stuck += !left.isEmpty();
    }
    QVERIFY(stuck > 0);
}

void TestNumGameRules::matchBoardsHoldEveryNumberTwice() {
    for (int lv = 1; lv <= 4; ++lv) {
        const Level& l = level(lv);
        // numberBound caps the values: every number lies from 1 to bound − 1.
        const int bound = MatchRules::numberBound(lv);
        for (quint64 seed = 1; seed <= 200; ++seed) {
            SeededRandom r(seed);
            const QList<int> numbers = MatchRules::buildNumbers(r, l, bound);
            QMap<int, int> times;
            for (int n : numbers) {
                QVERIFY(n >= 1 && n <= bound - 1);
                ++times[n];
            }
            // Each number occurs an even number of times, and every cell holds the same number as
            // its mirror.
            for (int k : times)
                QCOMPARE(k % 2, 0);
            for (int cell : drawnCells(l.rows, l.cols))
                QCOMPARE(numbers[mirror(cell, l.rows, l.cols)], numbers[cell]);
        }
    }
}

// No QApplication is needed for these pure rules.
QTEST_APPLESS_MAIN(TestNumGameRules)
#include "tst_numgamerules.moc"
