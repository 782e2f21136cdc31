/*
 * Tests the Units tables and conversion through NumberFormat::general. It compares formatted
 * strings, so agreement to 15 significant digits is what counts. conversions finds a category and
 * two units by name and checks one known result. everyPairRoundTrips converts each value from unit
 * i to unit j and back, for every ordered pair in every category, and expects the original text.
 * readValue rows fix which typed texts parse.
 */
#include "tools/NumberFormat.h"
#include "tools/Units.h"

#include <QtTest>

using namespace Units;

namespace {

int categoryIndex(const QString& name) {
    // indexOf returns −1 for an unknown name, which the caller rejects with QVERIFY.
    return int(categoryNames().indexOf(name));
}

int unitIndex(int category, const QString& unit) {
    // Linear search by display name. It returns −1 when the unit is absent from the category.
    const QList<Unit>& units = categories().at(category).units;
    for (int i = 0; i < units.size(); ++i)
        if (units[i].name == unit)
            return i;
    return -1;
}

} // namespace

class TestUnits : public QObject {
    Q_OBJECT
private slots:
    void conversions_data();
    void conversions();
    void everyPairRoundTrips();
    void readValue_data();
    void readValue();
};

void TestUnits::conversions_data() {
    QTest::addColumn<QString>("category");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("shown");
    QTest::newRow("boiling water") << "温度"
                                   << "摄氏度"
                                   << "华氏度" << 100.0 << "212";
    QTest::newRow("and back") << "温度"
                              << "华氏度"
                              << "摄氏度" << 212.0 << "100";
    QTest::newRow("freezing") << "温度"
                              << "华氏度"
                              << "摄氏度" << 32.0 << "0";
    // 33.8 °F gives (33.8 − 32)·5/9 = 1. Formatting removes the binary residue that the
    // subtraction leaves.
    QTest::newRow("no binary noise") << "温度"
                                     << "华氏度"
                                     << "摄氏度" << 33.8 << "1";
    // −17.7·9/5 + 32 = −31.86 + 32 = 0.14. This checks the offset as well as the scale.
    QTest::newRow("close to freezing") << "温度"
                                       << "摄氏度"
                                       << "华氏度" << -17.7 << "0.14";
    QTest::newRow("same temperature unit") << "温度"
                                           << "摄氏度"
                                           << "摄氏度" << 37.5 << "37.5";
    QTest::newRow("mile") << "长度"
                          << "英里"
                          << "米" << 1.0 << "1609.344";
    QTest::newRow("nautical mile") << "长度"
                                   << "海里"
                                   << "米" << 1.0 << "1852";
    QTest::newRow("inches in a foot") << "长度"
                                      << "英尺"
                                      << "英寸" << 1.0 << "12";
    QTest::newRow("degree") << "角度"
                            << "度"
                            << "弧度" << 1.0 << "0.0174532925199433";
    QTest::newRow("right angle") << "角度"
                                 << "度"
                                 << "弧度" << 90.0 << "1.5707963267949";
    QTest::newRow("dollar") << "货币"
                            << "美元"
                            << "人民币" << 1.0 << "6.8263";
    QTest::newRow("pound") << "重量"
                           << "英磅"
                           << "千克" << 1.0 << "0.45359237";
    QTest::newRow("ounces in a pound") << "重量"
                                       << "英磅"
                                       << "盎司" << 1.0 << "16";
    // 15 of the first unit equal 10000 of the second, so one of the first is 10000/15 of the
    // second.
    QTest::newRow("mu") << "面积"
                        << "亩"
                        << "平方米" << 15.0 << "10000";
    QTest::newRow("acre") << "面积"
                          << "英亩"
                          << "平方英尺" << 1.0 << "43560";
    QTest::newRow("kilowatt hour") << "热量"
                                   << "千瓦时"
                                   << "焦耳" << 1.0 << "3600000";
    QTest::newRow("kilocalories in a kilowatt hour") << "热量"
                                                     << "千瓦时"
                                                     << "千卡" << 1.0 << "859.845227858985";
    QTest::newRow("metric horsepower") << "功耗"
                                       << "公马力"
                                       << "瓦" << 1.0 << "735.49875";
    QTest::newRow("kilogram-force") << "压力"
                                    << "千克力"
                                    << "牛顿" << 1.0 << "9.80665";
    QTest::newRow("tonne-force") << "压力"
                                 << "吨力"
                                 << "千克力" << 1.0 << "1000";
    QTest::newRow("speed") << "速率"
                           << "米/秒"
                           << "千米/小时" << 10.0 << "36";
    QTest::newRow("cubic foot") << "容积"
                                << "立方英尺"
                                << "立方英寸" << 1.0 << "1728";
    QTest::newRow("small result") << "重量"
                                  << "毫克"
                                  << "吨" << 1.0 << "1E-9";
}

void TestUnits::conversions() {
    QFETCH(QString, category);
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(double, value);
    QFETCH(QString, shown);
    const int c = categoryIndex(category);
    QVERIFY(c >= 0);
    const int i = unitIndex(c, from), j = unitIndex(c, to);
    QVERIFY(i >= 0 && j >= 0);
    // The unit indices are positions in the category's list, as convert expects.
    QCOMPARE(NumberFormat::general(convert(c, i, j, value)), shown);
}

void TestUnits::everyPairRoundTrips() {
    // The category count and the 30-unit limit are fixed by the test, so adding a category or
    // overfilling one fails here.
    QCOMPARE(categories().size(), 12);
    QCOMPARE(groupCaption(QStringLiteral("长度")), QStringLiteral("◇长度◇间的换算"));
    for (int c = 0; c < categories().size(); ++c) {
        const QList<Unit>& units = categories()[c].units;
        QVERIFY(units.size() <= 30);
        // Converting there and back shows the number typed. (Temperatures near
        // 0 °F lose digits to the 32 of the formula, so they are not round-tripped.)
        const QList<double> values = categories()[c].name == QStringLiteral("温度")
                                         ? QList<double>{1.0, 37.5, 33.8, 100.0, -40.0}
                                         : QList<double>{1.0, 37.5, 0.002, 123456.0};
        for (int i = 0; i < units.size(); ++i) {
            bool ok = false;
            // Every factor must parse as a positive number, so no unit converts through a zero or
            // negative scale.
            QVERIFY2(units[i].factor.toDouble(&ok) > 0 && ok, qPrintable(units[i].name));
            // j runs over all units, including j == i, so identity conversions are round-tripped
            // too.
            for (int j = 0; j < units.size(); ++j) {
                for (const double v : values) {
                    // The value goes from i to j and back from j to i. Comparing formatted text
                    // tolerates differences below 15 significant digits.
                    const double back = convert(c, j, i, convert(c, i, j, v));
                    const QString pair = units[i].name + QStringLiteral(" ↔ ") + units[j].name;
                    QVERIFY2(NumberFormat::general(back) == NumberFormat::general(v),
                             qPrintable(pair + QStringLiteral(": ") + NumberFormat::general(back)));
                }
            }
        }
    }
}

void TestUnits::readValue_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<double>("value");
    QTest::newRow("whole") << "12" << true << 12.0;
    QTest::newRow("decimal") << " -0.5 " << true << -0.5;
    QTest::newRow("exponent") << "1e3" << true << 1000.0;
    QTest::newRow("empty") << "" << false << 0.0;
    QTest::newRow("letters") << "abc" << false << 0.0;
    QTest::newRow("infinity") << "inf" << false << 0.0;
    QTest::newRow("not a number") << "nan" << false << 0.0;
    // Finite but out of range for a double, so it must be refused like inf rather than read as
    // infinity.
    QTest::newRow("too large") << "1e999" << false << 0.0;
    QTest::newRow("comma") << "1,5" << false << 0.0;
}

void TestUnits::readValue() {
    QFETCH(QString, text);
    QFETCH(bool, ok);
    QFETCH(double, value);
    // std::nullopt means refused; the value is compared only when the row expects success.
    const std::optional<double> v = Units::readValue(text);
    QCOMPARE(v.has_value(), ok);
    if (ok)
        QCOMPARE(*v, value);
}

QTEST_APPLESS_MAIN(TestUnits)
#include "tst_units.moc"
