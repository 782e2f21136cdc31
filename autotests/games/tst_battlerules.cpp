/*
 * Generates number-battle boards of every layout and type over 400 seeds and checks, from the tile
 * texts and the task wording alone, which tiles should be targets. Helpers read a tile's shown
 * text back to its value, pull the numbers out of a task, test primes by trial division and spot
 * the one tile that breaks an even step. The remaining slots check the prime table, that a choice
 * keeps tiles with equal texts apart, that judging needs exactly the target set, and board helpers
 * shared with other games.
 */
#include "games/BattleRules.h"
#include "games/GameRules.h"
#include "platform/Random.h"

#include <QRegularExpression>
#include <QtTest>

using namespace BattleRules;

// Number battle: every kind of board over many seeds, its targets found again
// from the tile texts and the task; the answer list and the judging.
class TestBattleRules : public QObject {
    Q_OBJECT
private slots:
    void primeTable();
    void targetsOfEveryKind_data();
    void targetsOfEveryKind();
    void sameTextsStayApart();
    void judging_data();
    void judging();
    void boardHelpers();
};

namespace {

// Accepts a bare number or "a＋b" / "a－b" with full-width signs and returns the value, e.g. "12－5"
// gives 7; any other text gives -1, which the caller rejects because every value must be at least
// 0 and equal the tile's own value.
qint64 valueOf(const QString& text) {
    static const QRegularExpression re(QStringLiteral("^(\\d+)(?:([＋－])(\\d+))?$"));
    const auto m = re.match(text);
    if (!m.hasMatch())
        return -1;
    const qint64 a = m.captured(1).toLongLong();
    if (m.captured(2).isEmpty())
        return a;
    const qint64 b = m.captured(3).toLongLong();
    return m.captured(2) == QStringLiteral("＋") ? a + b : a - b;
}

// Trial division up to the square root; 0, 1 and negatives are not prime. Both the prime table and
// the target rules for kinds 11, 12 and 13 rest on it.
bool prime(qint64 v) {
    if (v < 2)
        return false;
    for (qint64 d = 2; d * d <= v; ++d)
        if (v % d == 0)
            return false;
    return true;
}

// Every run of digits in the task, in reading order; in the composites task n[0] and n[1] are the
// two bounds, and in the divisible and divisors tasks n[0] is the one number.
QList<qint64> numbersIn(const QString& s) {
    QList<qint64> v;
    static const QRegularExpression re(QStringLiteral("\\d+"));
    auto it = re.globalMatch(s);
    while (it.hasNext())
        v << it.next().captured().toLongLong();
    return v;
}

// In reading order, all tiles but `i` step evenly and tile `i` does not.
bool breaksPattern(const QList<qint64>& v, int i) {
    QList<int> others;
    for (int j = 0; j < v.size() && others.size() < 2; ++j)
        if (j != i)
            others << j;
    // The first two tiles other than i fix the step d = (v[b] - v[a]) / (b - a) and the value base
    // that tile 0 would have; a step that does not divide evenly means no whole-number pattern.
    // Example: v = {3, 5, 9, 9}, i = 2 gives d = 2, base = 3; tile 3 matches 3 + 3·2 = 9 and tile
    // 2 differs from 7, so true.
    const int a = others[0], b = others[1];
    if ((v[b] - v[a]) % (b - a))
        return false;
    const qint64 d = (v[b] - v[a]) / (b - a);
    const qint64 base = v[a] - a * d;
    for (int j = 0; j < v.size(); ++j)
        if (j != i && v[j] != base + j * d)
            return false;
    // Only steps from 1 to 4 count, and tile i must differ from the value the pattern puts there.
    return d >= 1 && d <= 4 && v[i] != base + i * d;
}

} // namespace

void TestBattleRules::primeTable() {
    const QList<int>& p = primes();
    // The table holds the 65 primes from 2 to 313; the loop checks every value in that range
    // against trial division, so nothing is missing or extra.
    QCOMPARE(p.size(), 65);
    QCOMPARE(p.first(), 2);
    QCOMPARE(p.last(), 313);
    for (int v = 2; v <= 313; ++v)
        QCOMPARE(p.contains(v), prime(v));
}

void TestBattleRules::targetsOfEveryKind_data() {
    QTest::addColumn<int>("layout");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("topic"); // the task, numbers written as #
    QTest::addColumn<int>("interval");
    QTest::newRow("primes") << 1 << 1 << "请把所有的质数找出来。" << 250;
    QTest::newRow("composites") << 1 << 2 << "请把所有大于#且小于#的合数找出来。" << 150;
    QTest::newRow("odd one out") << 1 << 3 << "下面哪个数字是不应该出现的?" << 250;
    QTest::newRow("closest sum") << 2 << 1 << "把所有与#的和最接近#的找出来。" << 1000;
    QTest::newRow("broken pattern") << 2 << 2 << "请把不符合规律的数字找出来。" << 300;
    QTest::newRow("largest number") << 3 << 1 << "请把最大的数字找出来。" << 100;
    QTest::newRow("smallest number") << 3 << 2 << "请把最小的数字找出来。" << 100;
    QTest::newRow("divisible") << 3 << 3 << "把能被#整除的数找出来。" << 400;
    QTest::newRow("smallest sum") << 4 << 1 << "请把最小的数或算式找出来。" << 400;
    QTest::newRow("largest sum") << 4 << 2 << "请把最大的数或算式找出来。" << 400;
    QTest::newRow("divisors") << 4 << 3 << "下面的数字中,哪些是#的约数?" << 600;
}

void TestBattleRules::targetsOfEveryKind() {
    QFETCH(int, layout);
    QFETCH(int, type);
    QFETCH(QString, topic);
    QFETCH(int, interval);
    // Expected rows, columns, tile width and tile height for each layout, compared with every
    // generated puzzle.
    static const QMap<int, QList<int>> shapes{
        {1, {3, 5, 123, 126}}, {2, {5, 7, 88, 76}}, {3, {5, 4, 153, 76}}, {4, {5, 3, 204, 76}}};
    // Set when a largest or smallest board has more than one tile showing the extreme, so the end
    // of the test proves ties do occur in these seeds.
    bool sawRepeatedExtreme = false;
    for (quint64 seed = 1; seed <= 400; ++seed) {
        SeededRandom random(seed);
        const Puzzle p = generate(random, layout, type);
        QCOMPARE(QList<int>({p.rows, p.cols, p.tileSize.width(), p.tileSize.height()}), shapes[layout]);
        QCOMPARE(p.tiles.size(), p.rows * p.cols);
        QCOMPARE(p.interval, interval);
        // Replacing each digit run with # lets one pattern match the task of every seed.
        QCOMPARE(QString(p.topic).replace(QRegularExpression(QStringLiteral("\\d+")), QStringLiteral("#")),
                 topic);
        // Every board is shuffled except the broken pattern, whose reading order carries the
        // pattern.
        QCOMPARE(p.shuffle, !(layout == 2 && type == 2));
        const QList<qint64> n = numbersIn(p.topic);
        QList<qint64> v;
        for (const Tile& t : p.tiles) {
            v << valueOf(t.text);
            QCOMPARE(v.last(), t.value);
            QVERIFY2(t.value >= 0, qPrintable(t.text));
        }
        // What each kind says is a target, found from the texts alone.
        QList<bool> want;
        const qint64 lo = *std::min_element(v.begin(), v.end()), hi = *std::max_element(v.begin(), v.end());
        for (int i = 0; i < v.size(); ++i) {
            const qint64 x = v[i];
            bool target = false;
            // The kind is layout·10 + type, so layout 2 with type 1 is case 21.
            switch (layout * 10 + type) {
            case 11:
                target = prime(x);
                break;
            case 12:
                target = x > n[0] && x < n[1] && x > 1 && !prime(x);
                break;
            case 13:
                target = !prime(x);
                break;
            case 21: {
                // A tile is the target only when n[0] + x is strictly nearer n[1] than for any
                // tile with another value, e.g. n = {5, 20} and x = 14 gives gap 1.
                const qint64 gap = qAbs(n[0] + x - n[1]);
                target = std::all_of(v.begin(), v.end(),
                                     [&](qint64 y) { return y == x || qAbs(n[0] + y - n[1]) > gap; });
                break;
            }
            case 22:
                target = breaksPattern(v, i);
                break;
            case 31:
                target = x == hi;
                break;
            case 32:
                target = x == lo;
                break;
            case 33:
                target = x % n[0] == 0;
                break;
            case 41:
                target = x == lo;
                break;
            case 42:
                target = x == hi;
                break;
            case 43:
                target = n[0] % x == 0;
                break;
            }
            want << target;
        }
        int targets = 0;
        for (int i = 0; i < v.size(); ++i) {
            // Tag 1 marks a target; any other tag means not a target, and the message names the
            // seed and tile for a failing run.
            QVERIFY2((p.tiles[i].Tag == 1) == want[i],
                     qPrintable(QStringLiteral("seed %1 tile %2 ").arg(seed).arg(i) + p.tiles[i].text +
                                QLatin1Char(' ') + p.topic));
            targets += want[i];
        }
        QCOMPARE(p.targetCount(), targets);
        QVERIFY(targets >= 1);
        // Kinds with one target have exactly one; the first tile is a target
        // except in the broken pattern, where any tile may be.
        if (QList<int>{13, 21, 22, 41, 42}.contains(layout * 10 + type))
            QCOMPARE(targets, 1);
        // The primes board is exempt from the first-tile check as well as the broken pattern.
        if (layout * 10 + type != 22 && layout * 10 + type != 11)
            QCOMPARE(p.tiles[0].Tag, 1);
        if ((layout == 3 && type <= 2) && targets > 1)
            sawRepeatedExtreme = true;
    }
    if (layout == 3 && type <= 2)
        QVERIFY(sawRepeatedExtreme);
}

void TestBattleRules::sameTextsStayApart() {
    // Tiles 3 and 7 both show "12"; 7 is chosen first, then 3.
    Choice c;
    QVERIFY(c.toggle(7));
    QVERIFY(c.toggle(3));
    QCOMPARE(c.tiles(), (QList<int>{7, 3}));
    // Deleting the second entry frees tile 3, not the first tile showing "12".
    QCOMPARE(c.removeAt(1), 3);
    QVERIFY(c.isChosen(7) && !c.isChosen(3));
    // Unchoosing a tile removes its own entry.
    QVERIFY(c.toggle(3));
    // Toggling a chosen tile unchooses it and returns false.
    QVERIFY(!c.toggle(7));
    QCOMPARE(c.tiles(), (QList<int>{3}));
    // An index past the list removes nothing and gives -1.
    QCOMPARE(c.removeAt(5), -1);
}

void TestBattleRules::judging_data() {
    QTest::addColumn<QList<int>>("chosen");
    QTest::addColumn<bool>("right");
    // Targets are tiles 0 and 2.
    QTest::newRow("nothing chosen") << QList<int>{} << false;
    QTest::newRow("exactly the targets") << QList<int>{2, 0} << true;
    QTest::newRow("one missing") << QList<int>{0} << false;
    QTest::newRow("one extra") << QList<int>{0, 1, 2} << false;
    QTest::newRow("right count, wrong tile") << QList<int>{0, 1} << false;
}

void TestBattleRules::judging() {
    QFETCH(QList<int>, chosen);
    QFETCH(bool, right);
    Puzzle p;
    // Tiles 0 and 1 both show "4" but only tile 0 is a target, so choosing tile 1 in its place
    // must be judged wrong; the order of choosing does not matter.
    p.tiles = {{QStringLiteral("4"), 4, 1}, {QStringLiteral("4"), 4, -1}, {QStringLiteral("9"), 9, 1}};
    Choice c;
    for (int t : chosen)
        c.toggle(t);
    QCOMPARE(isRight(p, c), right);
}

void TestBattleRules::boardHelpers() {
    // The shown percent and the full check are tested at their edge: 421 already shows 100% while
    // 420 is still not full.
    QCOMPARE(GameRules::percentText(421, PerTenth), QStringLiteral("100%"));
    QVERIFY(!GameRules::progressFull(420, PerTenth));
    for (quint64 seed = 1; seed <= 50; ++seed) {
        SeededRandom random(seed);
        // On a 5 by 7 board the shuffled places must be a permutation of 0 to 34, whatever the
        // seed.
        const QList<int> places = GameRules::shuffledPlaces(GameRules::shufflePartners(random, 5, 7));
        QList<int> sorted = places;
        std::sort(sorted.begin(), sorted.end());
        for (int i = 0; i < 35; ++i)
            QCOMPARE(sorted[i], i);
    }
    // Neighbouring tiles share their border pixel.
    QCOMPARE(GameRules::tileOrigin(0, 0, 88, 76), (std::array<int, 2>{1, 1}));
    // The first argument is the row and the second the column: each step moves one pixel less than
    // the tile size, 87 across and 75 down.
    QCOMPARE(GameRules::tileOrigin(2, 3, 88, 76), (std::array<int, 2>{1 + 3 * 87, 1 + 2 * 75}));
}

// No application object is created; the rules and helpers tested here are called directly.
QTEST_APPLESS_MAIN(TestBattleRules)
#include "tst_battlerules.moc"
