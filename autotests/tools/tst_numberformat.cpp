/*
 * Checks NumberFormat::general against a table of doubles and the exact text expected for each.
 * The rows pin these rules: at most 15 significant digits, with the last one rounded; fixed
 * notation from 0.00001 up to just below 1E15, and E notation outside that range; exponents with
 * no plus sign and no padding; negative zero shown as 0; NaN and the infinities in upper case.
 */
#include "tools/NumberFormat.h"

#include <QtTest>
#include <cmath>
#include <limits>

class TestNumberFormat : public QObject {
    Q_OBJECT
private slots:
    void general_data();
    void general();
};

void TestNumberFormat::general_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("zero") << 0.0 << "0";
    QTest::newRow("negative zero") << -0.0 << "0";
    QTest::newRow("whole") << 212.0 << "212";
    QTest::newRow("negative whole") << -45.0 << "-45";
    QTest::newRow("decimal") << 1609.344 << "1609.344";
    QTest::newRow("binary noise rounded away") << 0.1 + 0.2 << "0.3";
    QTest::newRow("fifteen digits") << 1.0 / 3 << "0.333333333333333";
    QTest::newRow("last digit rounded up") << 2.0 / 3 << "0.666666666666667";
    QTest::newRow("degree in radians") << 3600 / 206264.80624709636 << "0.0174532925199433";
    QTest::newRow("smallest fixed") << 0.00001 << "0.00001";
    QTest::newRow("just above 0.00001") << 0.0000123 << "0.0000123";
    QTest::newRow("below 0.00001") << 0.0000099 << "9.9E-6";
    QTest::newRow("one millionth") << 1e-6 << "1E-6";
    QTest::newRow("negative small") << -2.5e-7 << "-2.5E-7";
    QTest::newRow("largest fixed") << 999999999999999.0 << "999999999999999";
    // 999999999999999.9 rounds to 1E15 at 15 digits, so the choice between fixed and E notation is
    // made after rounding, as the next row expects.
    QTest::newRow("10^15") << 1e15 << "1E15";
    QTest::newRow("rounds up to 10^15") << 999999999999999.9 << "1E15";
    QTest::newRow("large") << 1.5e20 << "1.5E20";
    QTest::newRow("many digits, large") << 123456789012345678.0 << "1.23456789012346E17";
    QTest::newRow("many digits, fixed") << 123456.7890123456789 << "123456.789012346";
    QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << "NAN";
    QTest::newRow("infinity") << std::numeric_limits<double>::infinity() << "INF";
    QTest::newRow("minus infinity") << -std::numeric_limits<double>::infinity() << "-INF";
}

void TestNumberFormat::general() {
    QFETCH(double, value);
    QFETCH(QString, text);
    // Compares strings rather than doubles, so any drift in digits or notation fails the row.
    QCOMPARE(NumberFormat::general(value), text);
}

QTEST_APPLESS_MAIN(TestNumberFormat)
#include "tst_numberformat.moc"
