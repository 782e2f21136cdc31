/*
 * Tests Fractions::compute. It takes a mode (common denominator or one of four operations), an
 * operator and the four input-box strings. It returns an Outcome that holds either result-box
 * strings or an error caption, message and mask of boxes to empty. A table of examples pins the
 * exact result boxes and every error message. A randomized check compares each result with the
 * exact value computed in 128-bit integers and requires it in lowest terms.
 */
#include "platform/Random.h"
#include "tools/Fractions.h"

#include <QtTest>

using namespace Fractions;

namespace {

using i128 = __int128;

// QString::toLongLong yields 0 when the text is not a number, so an empty or malformed result box
// reads as 0.
qint64 num(const QString& s) {
    return s.toLongLong();
}

// a/b = c/d, cross-multiplied in 128 bits so that no product can overflow.
bool sameValue(qint64 a, qint64 b, qint64 c, qint64 d) {
    // For example, 3/6 against 1/2 gives 3·2 = 1·6, so the two are equal.
    return i128(a) * d == i128(c) * b;
}

// Builds the Inputs aggregate in its field order: mode, operator, p1, q1, p2, q2.
Inputs operate(int op, qint64 p1, qint64 q1, qint64 p2, qint64 q2) {
    return {Mode::Operate,      op, QString::number(p1), QString::number(q1), QString::number(p2),
            QString::number(q2)};
}

} // namespace

class TestFractions : public QObject {
    Q_OBJECT
private slots:
    void examples_data();
    void examples();
    void resultsAreExactAndReduced();
};

void TestFractions::examples_data() {
    // `emptied` is the mask of input boxes compute asks the caller to clear, compared with P2, Q2
    // or AllInputs.
    QTest::addColumn<bool>("common");
    QTest::addColumn<int>("op");
    QTest::addColumn<QStringList>("in");     // p1, q1, p2, q2
    QTest::addColumn<QStringList>("result"); // 通分: four boxes; 运算: two boxes
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("emptied");

    QTest::newRow("common 1/2 1/3") << true << 0 << QStringList{"1", "2", "1", "3"}
                                    << QStringList{"3", "6", "2", "6"} << "" << 0;
    // The result uses the least common denominator, 12 for 1/4 and 1/6, not the product 24.
    QTest::newRow("common 1/4 1/6") << true << 0 << QStringList{"1", "4", "1", "6"}
                                    << QStringList{"3", "12", "2", "12"} << "" << 0;
    // An empty denominator is read as 1, so 2 and 3 become 2/1 and 3/1.
    QTest::newRow("common, empty denominators")
        << true << 0 << QStringList{"2", "", "3", ""} << QStringList{"2", "1", "3", "1"} << "" << 0;
    QTest::newRow("plus") << false << int(Plus) << QStringList{"1", "2", "1", "3"} << QStringList{"5", "6"}
                          << "" << 0;
    // 1/2 + 1/2 gives 1 over 1, so a whole number still fills both boxes.
    QTest::newRow("whole sum") << false << int(Plus) << QStringList{"1", "2", "1", "2"}
                               << QStringList{"1", "1"} << "" << 0;
    // 2 + 1/3 is shown as 7/3, not as a mixed number.
    QTest::newRow("improper stays improper")
        << false << int(Plus) << QStringList{"2", "", "1", "3"} << QStringList{"7", "3"} << "" << 0;
    // A zero result fills the numerator with "0" and leaves the denominator empty.
    QTest::newRow("zero difference") << false << int(Minus) << QStringList{"1", "2", "1", "2"}
                                     << QStringList{"0", ""} << "" << 0;
    QTest::newRow("zero product") << false << int(Times) << QStringList{"0", "3", "1", "2"}
                                  << QStringList{"0", ""} << "" << 0;
    QTest::newRow("quotient") << false << int(Divide) << QStringList{"3", "4", "9", "8"}
                              << QStringList{"2", "3"} << "" << 0;
    // A difference below zero is refused. The message says the first value must not be smaller
    // than the second.
    QTest::newRow("negative difference")
        << false << int(Minus) << QStringList{"1", "3", "1", "2"} << QStringList{}
        << "输入的数据中，前面不能大于后面（否则会出现负数）！" << 0;
    // Each error clears a different set of boxes: all four for division by zero, only Q2 for a
    // zero denominator, and only P2 for a zero numerator in common mode.
    QTest::newRow("divide by zero") << false << int(Divide) << QStringList{"1", "2", "0", "5"}
                                    << QStringList{} << "除数不能为0，请重新输入！" << int(AllInputs);
    QTest::newRow("zero denominator") << false << int(Plus) << QStringList{"1", "2", "1", "0"}
                                      << QStringList{} << "您输入的分母没有意义，请重新输入！" << int(Q2);
    QTest::newRow("common, zero numerator") << true << 0 << QStringList{"1", "2", "0", "3"} << QStringList{}
                                            << "请在分子栏中输入非0的数字,请重新输入！" << int(P2);
    QTest::newRow("empty numerator") << false << int(Plus) << QStringList{"", "2", "1", "3"} << QStringList{}
                                     << "数据输入有误，请重新检查！" << int(AllInputs);
    QTest::newRow("not a number") << false << int(Plus) << QStringList{"1", "2", "1", "x"} << QStringList{}
                                  << "数据输入有误，请重新检查！" << int(AllInputs);
    QTest::newRow("negative") << false << int(Times) << QStringList{"-1", "2", "1", "3"} << QStringList{}
                              << "数据输入不能小于0，请您重新输入！" << int(AllInputs);
    QTest::newRow("common, negative") << true << 0 << QStringList{"1", "-4", "1", "6"} << QStringList{}
                                      << "数据输入不能小于0，请您重新输入！" << int(AllInputs);
}

void TestFractions::examples() {
    QFETCH(bool, common);
    QFETCH(int, op);
    QFETCH(QStringList, in);
    QFETCH(QStringList, result);
    QFETCH(QString, message);
    QFETCH(int, emptied);
    const Outcome o = compute({common ? Mode::Common : Mode::Operate, op, in[0], in[1], in[2], in[3]});
    QCOMPARE(o.text, message);
    QCOMPARE(o.emptyInputs, emptied);
    // Every error carries the same caption, and neither result flag is set, so no result boxes are
    // filled.
    if (!message.isEmpty()) {
        QCOMPARE(o.caption, QStringLiteral("出错信息"));
        QVERIFY(!o.common && !o.operate);
    } else if (common) {
        QVERIFY(o.common);
        QCOMPARE((QStringList{o.r1num, o.r1den, o.r2num, o.r2den}), result);
    } else {
        QVERIFY(o.operate);
        QCOMPARE((QStringList{o.num, o.den}), result);
    }
}

// Over random fractions, including the largest 32-bit values: every result is
// the exact value in lowest terms.
void TestFractions::resultsAreExactAndReduced() {
    // Every tenth draw is taken near 2147483647, the largest 32-bit signed value. Other odd
    // iterations draw up to 9999 and even ones up to 99. Numerators start at 0 and denominators at
    // 1, so a drawn denominator is never zero.
    SeededRandom random(9);
    const qint64 big = 2147483647;
    for (int i = 0; i < 20000; ++i) {
        auto draw = [&](qint64 lo) {
            return i % 10 == 0 ? big - random.below(3)
                   : i % 2     ? random.between(lo, 9999)
                               : random.between(lo, 99);
        };
        const qint64 p1 = draw(0), q1 = draw(1), p2 = draw(0), q2 = draw(1);
        const QString where = QStringLiteral("%1/%2, %3/%4").arg(p1).arg(q1).arg(p2).arg(q2);

        // Common mode runs only when both numerators are positive, because a zero numerator is an
        // error there.
        if (p1 > 0 && p2 > 0) {
            const Outcome c = compute({Mode::Common, 0, QString::number(p1), QString::number(q1),
                                       QString::number(p2), QString::number(q2)});
            QVERIFY2(c.common && c.r1den == c.r2den, qPrintable(where));
            QVERIFY2(sameValue(num(c.r1num), num(c.r1den), p1, q1), qPrintable(where));
            QVERIFY2(sameValue(num(c.r2num), num(c.r2den), p2, q2), qPrintable(where));
            // The two numerators and the shared denominator must have no common factor. For 1/2
            // and 1/3, the result 3/6, 2/6 gives gcd(3, 2, 6) = 1, while 6/12, 4/12 would give 2.
            QVERIFY2(gcd(gcd(num(c.r1num), num(c.r2num)), num(c.r1den)) == 1, qPrintable(where));
        }
        for (int op = Plus; op <= Divide; ++op) {
            // The exact value as numerator and denominator in 128 bits.
            i128 s = 0, r = i128(q1) * q2;
            switch (op) {
            case Plus:
                s = i128(p1) * q2 + i128(p2) * q1;
                break;
            case Minus:
                s = i128(p1) * q2 - i128(p2) * q1;
                break;
            case Times:
                s = i128(p1) * p2;
                break;
            default:
                s = i128(p1) * q2;
                r = i128(q1) * p2;
                break;
            }
            const Outcome o = compute(operate(op, p1, q1, p2, q2));
            // A negative numerator can come only from Minus, and a zero denominator only from
            // Divide with p2 = 0. Both must give an error and no result.
            if (s < 0 || r == 0) {
                QVERIFY2(!o.operate && !o.caption.isEmpty(), qPrintable(where));
                continue;
            }
            QVERIFY2(o.operate, qPrintable(where + QStringLiteral(" op %1").arg(op)));
            // A zero value has no denominator box, matching the table rows.
            if (s == 0) {
                QVERIFY2(o.num == QLatin1String("0") && o.den.isEmpty(), qPrintable(where));
                continue;
            }
            const qint64 n = num(o.num), d = num(o.den);
            // n/d must equal s/r exactly. This is checked by cross-multiplying in 128 bits, with
            // the denominator required positive.
            QVERIFY2(d > 0 && i128(n) * r == s * i128(d),
                     qPrintable(where + QStringLiteral(" op %1").arg(op)));
            // Together with the check above, this means the fraction shown is the exact value in
            // lowest terms.
            QVERIFY2(gcd(n, d) == 1, qPrintable(where));
        }
    }
}

QTEST_APPLESS_MAIN(TestFractions)
#include "tst_fractions.moc"
