// The arithmetic of the lessons: written calculations worked digit by digit,
// and the checks that keep a wrong sum out of a lesson's text.

#include "materials/LessonMath.h"

#include <QRandomGenerator>
#include <QtTest>

using namespace LessonMath;

// Tests the free functions of LessonMath. column lays out a written calculation as cells and rules
// on numbered steps; wrongEqualities, wrongSteps and wrongTry return what they find wrong in a
// lesson's text, and return nothing when nothing is wrong.
class TestLessonMath : public QObject {
    Q_OBJECT
private slots:
    void columnResults_data();
    void columnResults();
    void columnMarks();
    void columnAgreesWithArithmetic();
    void columnRejects_data();
    void columnRejects();
    void equalities_data();
    void equalities();
    void writtenSteps_data();
    void writtenSteps();
    void tryAnswers_data();
    void tryAnswers();
};

// Each row gives the operands as text, the sign in full-width or ASCII form, the decimal places a
// division is carried to, and the expected result text and row count. Additions and subtractions
// take three rows: the two operands and the result. 23×14 takes five, adding its two partial
// products. 105×203 also takes five, because its zero digit gives no partial row.
void TestLessonMath::columnResults_data() {
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("op");
    QTest::addColumn<QString>("b");
    QTest::addColumn<int>("places");
    QTest::addColumn<QString>("result");
    QTest::addColumn<int>("rows");
    QTest::newRow("carry") << "38"
                           << "＋"
                           << "45" << 0 << "83" << 3;
    QTest::newRow("carry out of the top") << "99"
                                          << "+"
                                          << "1" << 0 << "100" << 3;
    QTest::newRow("borrow") << "52"
                            << "－"
                            << "47" << 0 << "5" << 3;
    QTest::newRow("borrow across zeros") << "1000"
                                         << "-"
                                         << "1" << 0 << "999" << 3;
    QTest::newRow("decimals aligned") << "3.45"
                                      << "＋"
                                      << "2.7" << 0 << "6.15" << 3;
    // 2.35+1.65 adds to 4.00, whose two trailing zeros are crossed out, leaving 4.
    QTest::newRow("zeros crossed out") << "2.35"
                                       << "＋"
                                       << "1.65" << 0 << "4" << 3;
    QTest::newRow("decimal below one") << "5.2"
                                       << "－"
                                       << "4.7" << 0 << "0.5" << 3;
    QTest::newRow("one-digit multiplier") << "124"
                                          << "×"
                                          << "3" << 0 << "372" << 3;
    QTest::newRow("two partial products") << "23"
                                          << "×"
                                          << "14" << 0 << "322" << 5;
    QTest::newRow("zero in the multiplier") << "105"
                                            << "×"
                                            << "203" << 0 << "21315" << 5;
    QTest::newRow("decimal product") << "0.25"
                                     << "×"
                                     << "4" << 0 << "1" << 3;
    // 0.2×0.3 multiplies to 6, which needs two zeros before it to show two decimal places: 0.06.
    QTest::newRow("zeros before the digits") << "0.2"
                                             << "×"
                                             << "0.3" << 0 << "0.06" << 3;
    QTest::newRow("exact division") << "125"
                                    << "÷"
                                    << "5" << 0 << "25" << 6;
    QTest::newRow("zero in the quotient") << "408"
                                          << "÷"
                                          << "4" << 0 << "102" << 6;
    QTest::newRow("zero at the end") << "120"
                                     << "÷"
                                     << "6" << 0 << "20" << 4;
    // A remainder is written after ……, and a dividend smaller than the divisor gives quotient 0
    // with the whole dividend left over.
    QTest::newRow("remainder") << "17"
                               << "÷"
                               << "5" << 0 << "3……2" << 4;
    QTest::newRow("first digit too small") << "3"
                                           << "÷"
                                           << "5" << 0 << "0……3" << 2;
    // With places 2, 1÷4 goes on to 0.25, while 7.5÷3 stops at 2.5 once nothing remains rather
    // than writing 2.50.
    QTest::newRow("decimal quotient") << "1"
                                      << "÷"
                                      << "4" << 2 << "0.25" << 6;
    QTest::newRow("stops when exact") << "7.5"
                                      << "÷"
                                      << "3" << 2 << "2.5" << 6;
    QTest::newRow("two-digit divisor") << "936"
                                       << "÷"
                                       << "36" << 0 << "26" << 6;
}

void TestLessonMath::columnResults() {
    QFETCH(QString, a);
    QFETCH(QString, op);
    QFETCH(QString, b);
    QFETCH(int, places);
    QFETCH(QString, result);
    QFETCH(int, rows);
    QString why;
    // why receives the reason when column refuses the calculation.
    const auto work = column(a, op, b, places, &why);
    QVERIFY2(work, qPrintable(why));
    QCOMPARE(work->result, result);
    QCOMPARE(work->rows, rows);
    // Every step writes something, and the steps are numbered without gaps.
    QList<bool> used(work->steps, false);
    // There is one flag per step number. Each cell and rule marks its step, and any flag left
    // false is a step that writes nothing.
    for (const auto& c : work->cells) {
        // QVERIFY returns from the test on failure, so used is only indexed with an order already
        // found in range.
        QVERIFY(c.order >= 0 && c.order < work->steps);
        used[c.order] = true;
        QVERIFY(c.col >= 0 && c.col < work->cols);
    }
    for (const auto& r : work->rules)
        used[r.order] = true;
    QVERIFY(!used.contains(false));
}

void TestLessonMath::columnMarks() {
    // Counts the cells that carry one role in a layout.
    auto count = [](const ColumnWork& w, ColumnWork::Role role) {
        return std::count_if(w.cells.cbegin(), w.cells.cend(),
                             [role](const auto& c) { return c.role == role; });
    };
    QString why;
    // 8+5 = 13 carries once into the tens; 1000-1 borrows through three places; 4.00 has two zeros
    // crossed out; the two partial products of 23×14 hold two digits each.
    QCOMPARE(count(*column("38", "+", "45", 0, &why), ColumnWork::Carry), 1);
    QCOMPARE(count(*column("1000", "-", "1", 0, &why), ColumnWork::Borrow), 3);
    QCOMPARE(count(*column("2.35", "+", "1.65", 0, &why), ColumnWork::Cancelled), 2);
    QCOMPARE(count(*column("23", "×", "14", 0, &why), ColumnWork::Partial), 4); // 92 and 23
    const auto division = column("408", "÷", "4", 0, &why);
    QVERIFY(division->division);
    // 408÷4 is laid out as a division with a one-column divisor, and all three quotient digits are
    // marked, the middle zero included.
    QCOMPARE(division->divisorCols, 1);
    QCOMPARE(count(*division, ColumnWork::Quotient), 3);
}

// Any pair of numbers in range: the written result is the exact one.
void TestLessonMath::columnAgreesWithArithmetic() {
    // A fixed seed gives the same 3000 cases on every run, so a failure can be reproduced.
    QRandomGenerator rng(20240601);
    // The whole part runs from 1 to 10^wholeDigits - 1, followed by places random digits after a
    // point; the last digit may be 0.
    auto decimal = [&](int wholeDigits, int places) {
        QString s = QString::number(rng.bounded(1, int(std::pow(10, wholeDigits))));
        if (places) {
            s += QLatin1Char('.');
            for (int i = 0; i < places; ++i)
                s += QChar('0' + rng.bounded(10));
        }
        return s;
    };
    for (int i = 0; i < 3000; ++i) {
        // i % 4 cycles through the four signs, 750 cases each. Because bounded's upper bound is
        // exclusive, the operands have 1 to 5 and 1 to 3 whole digits and 0 to 2 places.
        const int kind = i % 4;
        QString a = decimal(rng.bounded(1, 6), rng.bounded(0, 3)),
                b = decimal(rng.bounded(1, 4), rng.bounded(0, 3));
        Rat x = *parseNumber(a), y = *parseNumber(b);
        QString why;
        if (kind == 0) {
            // The digit-by-digit result must equal the exact sum of the parsed Rat values,
            // formatted the same way.
            QCOMPARE(column(a, "＋", b, 0, &why)->result, format(x + y));
        } else if (kind == 1) {
            // Operands are swapped so the larger comes first, since column refuses a smaller
            // number minus a larger one.
            if (x < y) {
                std::swap(a, b);
                std::swap(x, y);
            }
            QCOMPARE(column(a, "－", b, 0, &why)->result, format(x - y));
        } else if (kind == 2) {
            a = decimal(rng.bounded(1, 4), rng.bounded(0, 3)); // at most five digits
            // The multiplier is a whole number of one to three digits, inside the length column
            // accepts.
            const QString c = decimal(rng.bounded(1, 4), 0);
            const auto w = column(a, "×", c, 0, &why);
            QVERIFY2(w, qPrintable(why));
            QCOMPARE(w->result, format(*parseNumber(a) * *parseNumber(c)));
        } else {
            // Divisor 1 to 99 and dividend 1 to 99999, whole numbers only, since a decimal divisor
            // is refused.
            const qint64 d = rng.bounded(1, 100);
            const qint64 n = rng.bounded(1, 100000);
            const auto w = column(QString::number(n), "÷", QString::number(d), 0, &why);
            QVERIFY2(w, qPrintable(why));
            const QString expected =
                n % d ? QStringLiteral("%1……%2").arg(n / d).arg(n % d) : QString::number(n / d);
            QCOMPARE(w->result, expected);
            // With places, the quotient is the exact one cut after them.
            const auto p = column(QString::number(n), "÷", QString::number(d), 3, &why);
            // The expected quotient is cut after three places: for example, n = 1 and d = 3 give
            // 1000/3 = 333, and so 0.333.
            const qint64 scaled = n * 1000 / d;
            QCOMPARE(*parseNumber(p->result), Rat::make(scaled, 1000));
        }
    }
}

// Each row must be refused with a non-empty reason. Some sit next to accepted cases: 7.5÷3 is
// accepted but 7.5÷2.5 is not, a three-digit multiplier is accepted but 1234 is not, and places
// are only allowed on a division.
void TestLessonMath::columnRejects_data() {
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("op");
    QTest::addColumn<QString>("b");
    QTest::addColumn<int>("places");
    QTest::newRow("smaller minus larger") << "12"
                                          << "－"
                                          << "30" << 0;
    QTest::newRow("decimal divisor") << "7.5"
                                     << "÷"
                                     << "2.5" << 0;
    QTest::newRow("divisor zero") << "7"
                                  << "÷"
                                  << "0" << 0;
    QTest::newRow("long multiplier") << "12"
                                     << "×"
                                     << "1234" << 0;
    QTest::newRow("not a number") << "1a"
                                  << "＋"
                                  << "2" << 0;
    QTest::newRow("unknown sign") << "1"
                                  << "%"
                                  << "2" << 0;
    QTest::newRow("places on a sum") << "1"
                                     << "＋"
                                     << "2" << 2;
}

void TestLessonMath::columnRejects() {
    QFETCH(QString, a);
    QFETCH(QString, op);
    QFETCH(QString, b);
    QFETCH(int, places);
    QString why;
    QVERIFY(!column(a, op, b, places, &why));
    QVERIFY(!why.isEmpty());
}

// Each row is a piece of lesson text and whether wrongEqualities must report something in it.
// Every link of a chain is checked, so in 25×4＋6＝100＋6＝116 the last link is found, because 100+6
// is 106. Text the checker cannot value, such as an unknown, a range like 1-10, a unit conversion
// or a ≈, must not be reported.
void TestLessonMath::equalities_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("wrong");
    QTest::newRow("sum") << "3＋2＝5，5个苹果。" << false;
    QTest::newRow("wrong sum") << "3＋4＝8" << true;
    QTest::newRow("chain") << "25×4＋6＝100＋6＝106" << false;
    QTest::newRow("wrong chain") << "25×4＋6＝100＋6＝116" << true;
    QTest::newRow("brackets") << "（3＋5）×2＝16" << false;
    QTest::newRow("unit after") << "5－2＝3（个）" << false;
    QTest::newRow("wrong with unit after") << "5－2＝4（个）" << true;
    QTest::newRow("remainder") << "17÷5＝3……2" << false;
    QTest::newRow("wrong remainder") << "17÷5＝3……3" << true;
    QTest::newRow("fractions") << "1/4＋2/4＝3/4" << false;
    QTest::newRow("fraction division") << "1/2÷1/4＝2" << false;
    QTest::newRow("percent") << "50%＝0.5" << false;
    QTest::newRow("decimals") << "0.1＋0.2＝0.3" << false;
    QTest::newRow("negative") << "－3＋5＝2" << false;
    QTest::newRow("unknown is not checked") << "x＋3＝10" << false;
    QTest::newRow("a range is not a sum") << "1-10数字歌" << false;
    QTest::newRow("units are not checked") << "1米＝10分米" << false;
    QTest::newRow("approximation") << "3.14×2≈6.3" << false;
}

void TestLessonMath::equalities() {
    QFETCH(QString, text);
    QFETCH(bool, wrong);
    QCOMPARE(!wrongEqualities(text).isEmpty(), wrong);
}

// Each row is a list of written lines and whether wrongSteps must report a step. A line starting
// with ＝ goes on from the one before. In an equation each line must keep the same solution, so
// 3x＝20＋5 after 3x＋5＝20 is caught, and x＝6 after x＝10－3 is caught because 10-3 is 7.
void TestLessonMath::writtenSteps_data() {
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<bool>("wrong");
    QTest::newRow("calculation") << QStringList{"25×4＋6", "＝100＋6", "＝106"} << false;
    QTest::newRow("slip in a line") << QStringList{"25×4＋6", "＝100＋6", "＝107"} << true;
    QTest::newRow("equation") << QStringList{"解：3x＋5＝20", "3x＝20－5", "3x＝15", "x＝5"} << false;
    QTest::newRow("equation with a slip") << QStringList{"3x＋5＝20", "3x＝20＋5", "x＝5"} << true;
    QTest::newRow("wrong solution") << QStringList{"x＋3＝10", "x＝10－3", "x＝6"} << true;
    QTest::newRow("words between") << QStringList{"先算：6×7＝42", "再算：42＋8＝50"} << false;
    QTest::newRow("wrong words between") << QStringList{"先算：6×7＝42", "再算：42＋8＝51"} << true;
}

void TestLessonMath::writtenSteps() {
    QFETCH(QStringList, lines);
    QFETCH(bool, wrong);
    QCOMPARE(!wrongSteps(lines).isEmpty(), wrong);
}

// Each row is a question with a blank written as ？ or （  ）, a pupil's answer, and whether wrongTry
// must report it. A unit after the number is allowed, and 17÷5 takes its answer as quotient and
// remainder. A question with no calculation in it must not be reported.
void TestLessonMath::tryAnswers_data() {
    QTest::addColumn<QString>("question");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("wrong");
    QTest::newRow("right") << "8＋5＝？"
                           << "13" << false;
    QTest::newRow("wrong") << "8＋5＝（  ）"
                           << "12" << true;
    QTest::newRow("answer with unit") << "一共有几个？3＋4＝？"
                                      << "7个" << false;
    QTest::newRow("remainder") << "17÷5＝（  ）……（  ）"
                               << "3……2" << false;
    QTest::newRow("wrong remainder") << "17÷5＝（  ）……（  ）"
                                     << "3……1" << true;
    QTest::newRow("fraction") << "1/5＋2/5＝？"
                              << "3/5" << false;
    QTest::newRow("words only") << "数一数，有几颗星星？"
                                << "6颗" << false;
}

void TestLessonMath::tryAnswers() {
    QFETCH(QString, question);
    QFETCH(QString, answer);
    QFETCH(bool, wrong);
    QCOMPARE(!wrongTry(question, answer).isEmpty(), wrong);
}

// No application object is needed; every function tested is called directly.
QTEST_APPLESS_MAIN(TestLessonMath)
#include "tst_lessonmath.moc"
