/*
 * Checks the counting game's rules against independent recounts. FigureCounter finds shapes in
 * line drawings, first on hand-made figures and then on every catalogued figure, whose count must
 * match the game's stored answer. Cube-stack figures are checked by rebuilding their column
 * heights. The choice generators must put the answer at the reported index, with distinct
 * distractors inside fixed ranges. Seeded generate runs must yield consistent puzzles that
 * together cover every kind, every object answer from 1 to 20 and every picture name.
 */
#include "FigureCounter.h"
#include "games/CountFigures.h"
#include "games/CountRules.h"
#include "platform/Random.h"

#include <QSet>
#include <QtTest>

using namespace CountRules;

class TestCountRules : public QObject {
    Q_OBJECT
private slots:
    void counterOnKnownFigures_data();
    void counterOnKnownFigures();
    void figureCounts_data();
    void figureCounts();
    void cubeStacksCanBeCounted();
    void figureChoices();
    void figureAboveItsBound();
    void objectChoices();
    void objectBoards();
};

namespace {

using CountFigures::Family::grid;

// Counts a catalogued figure from both its lines and its dots; the hand-made tests below pass no
// dots.
FigureCounter::Counts counts(const CountFigures::Figure& f) {
    return FigureCounter(f.lines, f.dots).count();
}

} // namespace

// The counter itself, on figures whose counts every teacher knows.
void TestCountRules::counterOnKnownFigures_data() {
    QTest::addColumn<QList<QLineF>>("lines");
    QTest::addColumn<QList<int>>(
        "expected"); // segments, angles, triangles, squares, rectangles, trapezoids, lookalikes
    QTest::newRow("square with both diagonals")
        << QList<QLineF>{{0, 0, 10, 0}, {10, 0, 10, 10}, {10, 10, 0, 10},
                         {0, 10, 0, 0}, {0, 0, 10, 10},  {10, 0, 0, 10}}
        << QList<int>{10, 16, 8, 1, 1, 0, 0};
    // Each of the 3 horizontal and 3 vertical lines has 3 points, giving C(3,2) = 3 segments each,
    // so 18 in all. Rectangles include squares: C(3,2)·C(3,2) = 9 rectangles, of which 4 small and
    // 1 large are squares.
    QTest::newRow("2 × 2 grid") << grid({0, 0}, 2, 2, 5, 5).lines << QList<int>{18, 16, 0, 5, 9, 0, 0};
    // The base holds 4 points and each pair, joined to the apex, makes a triangle: C(4,2) = 6.
    QTest::newRow("triangle with two lines from the apex")
        << QList<QLineF>{{0, 0, -6, 9}, {0, 0, 6, 9}, {-6, 9, 6, 9}, {0, 0, -1, 9}, {0, 0, 2, 9}}
        << QList<int>{10, 12, 6, 0, 0, 0, 0};
    // The cross line yields the small top triangle plus the whole one, and the band below it is
    // the single trapezoid. Each side splits into 2 pieces plus the whole, giving 3 + 3 + 1 + 1 =
    // 8 segments.
    QTest::newRow("triangle cut by a line across")
        << QList<QLineF>{{0, 0, -6, 9}, {0, 0, 6, 9}, {-6, 9, 6, 9}, {-4, 6, 4, 6}}
        << QList<int>{8, 7, 2, 0, 0, 1, 0};
    QTest::newRow("crossing lines") << QList<QLineF>{{-5, 0, 5, 0}, {0, -5, 0, 5}}
                                    << QList<int>{6, 4, 0, 0, 0, 0, 0};
    // A single cell whose sides differ slightly is still a rectangle, not a square, and is flagged
    // as one lookalike.
    QTest::newRow("almost a square") << grid({0, 0}, 1, 1, 100, 106).lines << QList<int>{4, 4, 0, 0, 1, 0, 1};
    // The top and bottom edges are nearly but not exactly parallel, so there is no trapezoid, only
    // a lookalike.
    QTest::newRow("almost a trapezoid")
        << QList<QLineF>{{0, 0, 100, 0}, {100, 0, 104, 60}, {104, 60, -2, 62}, {-2, 62, 0, 0}}
        << QList<int>{4, 4, 0, 0, 0, 0, 1};
}

void TestCountRules::counterOnKnownFigures() {
    QFETCH(QList<QLineF>, lines);
    QFETCH(QList<int>, expected);
    const FigureCounter::Counts c = FigureCounter(lines, {}).count();
    QCOMPARE(
        (QList<int>{c.segments, c.angles, c.triangles, c.squares, c.rectangles, c.trapezoids, c.lookalikes}),
        expected);
}

void TestCountRules::figureCounts_data() {
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("answer");
    int figures = 0;
    for (const FigureKind& k : figureKinds())
        for (int n = 1; n <= k.answers.size(); ++n) {
            QTest::addRow("%s%d", k.prefix, n) << QString::fromLatin1(k.prefix) << n << k.answers[n - 1];
            ++figures;
        }
    // The total must change whenever a kind's answer list grows or shrinks; row names join prefix
    // and number, e.g. "NPbox3".
    QCOMPARE(figures, 70);
}

// Every figure holds exactly as many shapes of its kind as the game's answer,
// counted from the lines the picture is drawn from.
void TestCountRules::figureCounts() {
    QFETCH(QString, prefix);
    QFETCH(int, number);
    QFETCH(int, answer);
    const CountFigures::Figure f = CountFigures::figure(prefix, number);
    QCOMPARE(f.number, number);
    // Cube-stack figures are answered by their cube count and have no lines to count.
    if (prefix == QLatin1String("NPbox")) {
        QCOMPARE(int(f.cubes.size()), answer);
        return;
    }
    QVERIFY(!f.lines.isEmpty());
    const FigureCounter::Counts c = counts(f);
    // Nothing the child has to guess about: no near-square, nothing almost parallel.
    QCOMPARE(c.lookalikes, 0);
    // The kind's question code decides which count must equal the answer; a code the switch does
    // not handle fails the row.
    int question = 0;
    for (const FigureKind& k : figureKinds())
        if (prefix == QLatin1String(k.prefix))
            question = k.question;
    switch (question) {
    case 13:
        QCOMPARE(c.triangles, answer);
        break;
    case 14:
        QCOMPARE(c.squares, answer);
        break;
    case 15:
        QCOMPARE(c.rectangles, answer);
        // Rectangles include squares, so a square anywhere would make the rectangle answer depend
        // on the child's reading.
        QCOMPARE(c.squares, 0); // no square to argue about
        break;
    case 16:
        QCOMPARE(c.angles, answer);
        break;
    case 17:
        QCOMPARE(c.parallelograms, answer);
        QCOMPARE(c.rectangles, 0);
        break;
    case 18:
        QCOMPARE(c.segments, answer);
        QVERIFY(f.markPoints);
        break;
    case 19:
        QCOMPARE(c.trapezoids, answer);
        QCOMPARE(c.parallelograms, 0); // nothing that might or might not be a trapezoid
        break;
    default:
        QFAIL("unknown kind");
    }
}

// Stacks stand on the floor and step down towards the viewer and to the right,
// so every column's top is in sight and the cubes under it are implied.
void TestCountRules::cubeStacksCanBeCounted() {
    // Column height is the highest cube's z + 1, with 0 for an empty column, so h can look past
    // the figure's edge.
    for (int n = 1; n <= 12; ++n) {
        const CountFigures::Figure f = CountFigures::figure(QStringLiteral("NPbox"), n);
        std::map<std::pair<int, int>, int> height;
        auto h = [&](int x, int y) {
            const auto it = height.find(std::make_pair(x, y));
            return it == height.end() ? 0 : it->second;
        };
        for (const CountFigures::Cube& c : f.cubes)
            height[std::make_pair(c.x, c.y)] = qMax(h(c.x, c.y), c.z + 1);
        for (const CountFigures::Cube& c : f.cubes) {
            QVERIFY(c.z < h(c.x, c.y));
            // Neighbours at y + 1 and x + 1 may not be taller, otherwise a taller column would
            // hide cubes behind it.
            QVERIFY2(h(c.x, c.y + 1) <= h(c.x, c.y), qPrintable(QString::number(n)));
            QVERIFY2(h(c.x + 1, c.y) <= h(c.x, c.y), qPrintable(QString::number(n)));
        }
        int total = 0;
        for (const auto& column : height)
            total += column.second;
        // Heights sum to the cube count only if each column is filled from the floor once; cubes
        // at z = 0 and z = 2 alone give height 3 but count 2.
        QCOMPARE(total, int(f.cubes.size())); // no cube twice, none floating
    }
}

// Answers above a kind's bound are left to figureAboveItsBound. With bound 10 and answer 8,
// distractors may range over 1 … 17.
void TestCountRules::figureChoices() {
    for (const FigureKind& k : figureKinds())
        for (int answer : k.answers) {
            if (answer > k.bound)
                continue;
            for (quint64 seed = 1; seed <= 300; ++seed) {
                SeededRandom r(seed);
                int right = -1;
                const auto c = CountRules::figureChoices(r, answer, k.bound, &right);
                QVERIFY(right >= 0 && right < 4);
                QCOMPARE(c[size_t(right)], answer);
                for (int i = 0; i < 4; ++i) {
                    if (i == right)
                        continue;
                    QVERIFY(c[size_t(i)] != answer);
                    QVERIFY(c[size_t(i)] >= 1 && c[size_t(i)] <= qMax(k.bound, answer + 9));
                }
            }
        }
}

void TestCountRules::figureAboveItsBound() {
    // The trapezoid of 126 against a bound of 122: never the only number above it.
    int largest = 0;
    for (quint64 seed = 1; seed <= 2000; ++seed) {
        SeededRandom r(seed);
        int right = -1;
        // 135 is the answer plus 9. At least one distractor must also exceed 122, so the answer
        // never stands out as the lone large number.
        const auto c = CountRules::figureChoices(r, 126, 122, &right);
        int above = 0;
        for (int i = 0; i < 4; ++i) {
            if (i != right) {
                QVERIFY(c[size_t(i)] != 126 && c[size_t(i)] >= 1 && c[size_t(i)] <= 135);
                above += c[size_t(i)] > 122;
            }
        }
        QVERIFY(above >= 1);
        largest += *std::max_element(c.begin(), c.end()) == 126;
    }
    // Out of 2000 seeds the answer must be the maximum in more than 200 and fewer than 1800, so
    // its position among the sizes varies.
    QVERIFY(largest > 200 && largest < 1800); // sometimes the largest, often not
}

// Distractors below the answer appear only when the answer exceeds 6, then exactly one, within 1 …
// 6; all others lie up to answer + 14. For answer 10: one of 1 … 6 and two of 11 … 24.
void TestCountRules::objectChoices() {
    for (int answer = 1; answer <= 20; ++answer)
        for (quint64 seed = 1; seed <= 200; ++seed) {
            SeededRandom r(seed);
            int right = -1;
            const auto c = CountRules::objectChoices(r, answer, &right);
            QCOMPARE(c[size_t(right)], answer);
            int smaller = 0;
            for (int i = 0; i < 4; ++i) {
                if (i == right)
                    continue;
                QVERIFY(c[size_t(i)] != answer);
                if (c[size_t(i)] < answer) {
                    ++smaller;
                    QVERIFY(c[size_t(i)] >= 1 && c[size_t(i)] <= 6);
                } else {
                    QVERIFY(c[size_t(i)] <= answer + 14);
                }
            }
            QCOMPARE(smaller, answer <= 6 ? 0 : 1);
        }
}

void TestCountRules::objectBoards() {
    QSet<int> kinds, answers;
    for (quint64 seed = 1; seed <= 3000; ++seed) {
        SeededRandom r(seed);
        // Figure puzzles are checked against their kind's answer table and the picture catalogue.
        // Object puzzles are recounted from their board.
        const Puzzle p = generate(r);
        kinds.insert(p.kind);
        QCOMPARE(p.choices[size_t(p.right)], p.answer);
        QVERIFY(!question(p.question).isEmpty());
        if (p.isFigure()) {
            QCOMPARE(p.answer, figureKind(p.question).answers[p.picture - 1]);
            QVERIFY(allPictureNames().contains(p.pictureName()));
            continue;
        }
        answers.insert(p.answer);
        QVERIFY(p.question >= 0 && p.question <= 11);
        int targets = 0;
        for (int n : p.board) {
            QVERIFY(n >= 1 && n <= ObjectPictures);
            // Picture numbers are 1-based against a 0-based question, so question 3 counts the
            // cells holding 4.
            targets += n == p.question + 1;
        }
        QCOMPARE(targets, p.answer);
    }
    // 3000 seeds must reach every puzzle kind and every object answer from 1 to 20.
    QCOMPARE(kinds.size(), Kinds);
    QCOMPARE(answers.size(), 20);
    QCOMPARE(allPictureNames().size(), 100);
}

QTEST_APPLESS_MAIN(TestCountRules)
#include "tst_countrules.moc"
