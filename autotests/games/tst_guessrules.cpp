/*
 * Checks GuessRules, the logic of a four-digit guessing game: code generation from a seeded random
 * source, A/B scoring, entry checking with a cursor to the box that needs attention, and the texts
 * the game shows. Each part is tested as a free function, with no widgets or application object.
 */
#include "games/GuessRules.h"
#include "platform/Random.h"

#include <QSet>
#include <QtTest>
#include <algorithm>

using namespace GuessRules;

class TestGuessRules : public QObject {
    Q_OBJECT
private slots:
    void codesAreFourDistinctDigitsInSixOrders();
    void scoring_data();
    void scoring();
    void checking_data();
    void checking();
    void textsAndCursor();
};

void TestGuessRules::codesAreFourDistinctDigitsInSixOrders() {
    QSet<int> ordersSeen;
    // One set per code position, to show each position can hold every digit 0–9.
    QSet<int> digitsSeen[4];
    // Seeds 1–20000 give repeatable codes; each is sorted so distinctness and its order can be
    // checked.
    for (quint64 seed = 1; seed <= 20000; ++seed) {
        SeededRandom r(seed);
        const Code code = newCode(r);
        std::array<int, 4> ascending = code;
        std::sort(ascending.begin(), ascending.end());
        for (int i = 0; i < 4; ++i) {
            QVERIFY(code[size_t(i)] >= 0 && code[size_t(i)] <= 9);
            digitsSeen[i].insert(code[size_t(i)]);
            // Strictly rising sorted digits mean all four digits differ.
            if (i > 0)
                QVERIFY2(ascending[size_t(i)] > ascending[size_t(i - 1)], qPrintable(codeText(code)));
        }
        int order = -1;
        // orders()[k][i] says which sorted digit goes to position i; a code must match one of the
        // six orders.
        for (int k = 0; k < 6; ++k) {
            bool same = true;
            for (size_t i = 0; i < 4; ++i)
                same = same && code[i] == ascending[size_t(orders()[size_t(k)][i])];
            if (same)
                order = k;
        }
        QVERIFY2(order >= 0, qPrintable(codeText(code)));
        ordersSeen.insert(order);
        // Never in descending order (that order is not among the six).
        QVERIFY(!(code[0] > code[1] && code[1] > code[2] && code[2] > code[3]));
    }
    QCOMPARE(ordersSeen.size(), 6);
    for (const QSet<int>& d : digitsSeen)
        QCOMPARE(d.size(), 10);
}

void TestGuessRules::scoring_data() {
    QTest::addColumn<QString>("guess");
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    // A counts digits in their right place, B right digits in the wrong place; for 4106 against
    // 4570, 4 is placed right and 0 is misplaced, giving 1A1B.
    QTest::newRow("all right") << "4572"
                               << "4572" << 4 << 0;
    QTest::newRow("none") << "1369"
                          << "4572" << 0 << 0;
    QTest::newRow("all misplaced") << "2745"
                                   << "4572" << 0 << 4;
    QTest::newRow("two and two") << "4527"
                                 << "4572" << 2 << 2;
    QTest::newRow("one right one misplaced") << "4106"
                                             << "4570" << 1 << 1;
    QTest::newRow("three right") << "4573"
                                 << "4572" << 3 << 0;
    QTest::newRow("zero counts as a digit") << "0123"
                                            << "3210" << 0 << 4;
}

void TestGuessRules::scoring() {
    QFETCH(QString, guess);
    QFETCH(QString, code);
    QFETCH(int, a);
    QFETCH(int, b);
    QCOMPARE(score(guess, code), (Score{a, b}));
    QCOMPARE(listLine(3, guess, score(guess, code)),
             QStringLiteral("第3次：%1判断：%2A%3B").arg(guess).arg(a).arg(b));
}

void TestGuessRules::checking_data() {
    QTest::addColumn<QStringList>("entry");
    QTest::addColumn<int>("problem");
    QTest::addColumn<int>("cursor");
    // cursor is the 1-based box to focus, 0 when there is no problem; an empty box is reported
    // before any repeat.
    QTest::newRow("fine") << QStringList{"1", "2", "3", "4"} << int(Problem::None) << 0;
    QTest::newRow("third empty") << QStringList{"1", "2", "", "4"} << int(Problem::Empty) << 3;
    QTest::newRow("all empty") << QStringList{"", "", "", ""} << int(Problem::Empty) << 1;
    // For repeats the cursor is the earliest box whose digit appears again later: with 5225, box A
    // clashes with D, so the cursor is 1 although B and C also clash.
    QTest::newRow("A with B") << QStringList{"5", "5", "3", "4"} << int(Problem::Repeated) << 1;
    QTest::newRow("A with D before B with C")
        << QStringList{"5", "2", "2", "5"} << int(Problem::Repeated) << 1;
    QTest::newRow("B with D") << QStringList{"1", "7", "3", "7"} << int(Problem::Repeated) << 2;
    QTest::newRow("B with C before C with D")
        << QStringList{"1", "7", "7", "7"} << int(Problem::Repeated) << 2;
    QTest::newRow("C with D") << QStringList{"1", "2", "0", "0"} << int(Problem::Repeated) << 3;
    QTest::newRow("empty before repeated") << QStringList{"1", "1", "", "4"} << int(Problem::Empty) << 3;
}

void TestGuessRules::checking() {
    QFETCH(QStringList, entry);
    QFETCH(int, problem);
    QFETCH(int, cursor);
    Entry e;
    for (size_t i = 0; i < 4; ++i)
        e[i] = entry[int(i)];
    const Check c = check(e);
    QCOMPARE(int(c.problem), problem);
    QCOMPARE(c.cursor, cursor);
}

void TestGuessRules::textsAndCursor() {
    // advance steps the cursor through boxes 1–4 and wraps from 4 back to 1.
    QCOMPARE(advance(1), 2);
    QCOMPARE(advance(4), 1);
    QCOMPARE(clockText(0), QStringLiteral("0分0秒"));
    // 1199 seconds is 19 minutes 59 seconds.
    QCOMPARE(clockText(1199), QStringLiteral("19分59秒"));
    QCOMPARE(resultText(QStringLiteral("1234"), {1, 2}), QStringLiteral("1234（1A2B）"));
    QCOMPARE(rulesText().count(QLatin1Char('\r')), 6); // seven numbered points
}

QTEST_APPLESS_MAIN(TestGuessRules)
#include "tst_guessrules.moc"
