/*
 * Tests the Chinese-calendar functions of DateCn. Every day of the table is compared with a
 * separate list of lunar month starts read from a fixture. Chosen dates pin the numeric code and
 * the month and day texts. The tests also check that days run on without gaps, count the new
 * years, and cover out-of-range dates, the year names and the solar day of the year. LunarDate
 * gives month × 100 + day, negated in a leap month, and 0 outside the table.
 */
#include "TestFolder.h"
#include "tools/DateCn.h"

#include <QFile>
#include <QtTest>

using namespace DateCn;

namespace {

// One fixture entry: the date a lunar month begins, its month number and whether it is a leap
// month.
struct MonthStart {
    QDate first; // 初一
    int month;   // 1 … 12
    bool leap;
};

// The first days of the lunar months from the independent reference.
QList<MonthStart> readMonthStarts(QString* error) {
    // A fixture line holds an ISO date, a month and a leap flag separated by spaces, such as
    // "2001-05-23 4 1" for the start of the leap fourth month. Blank lines and # lines are
    // skipped. Any malformed line stops the read with an empty list and the error set.
    QList<MonthStart> starts;
    QFile file(TestFolder::fixture(QStringLiteral("lunar-month-starts.txt")));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        *error = QStringLiteral("cannot open ") + file.fileName();
        return {};
    }
    int lineNo = 0;
    while (!file.atEnd()) {
        ++lineNo;
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const QStringList f = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        bool monthOk = false;
        bool leapOk = false;
        // value() gives an empty string for a missing field, so a short line reaches the checks
        // below without reading past the list. Only a flag of exactly 1 counts as leap, and a line
        // with more or fewer than three fields fails.
        MonthStart m{f.value(0).isEmpty() ? QDate() : QDate::fromString(f.value(0), Qt::ISODate),
                     f.value(1).toInt(&monthOk), f.value(2).toInt(&leapOk) == 1};
        if (f.size() != 3 || !m.first.isValid() || !monthOk || !leapOk || m.month < 1 || m.month > 12) {
            *error = QStringLiteral("bad fixture line %1: %2").arg(lineNo).arg(line);
            return {};
        }
        starts.append(m);
    }
    return starts;
}

} // namespace

class TestDateCn : public QObject {
    Q_OBJECT
private slots:
    void everyDayAgreesWithReference();
    void lunarDates_data();
    void lunarDates();
    void daysRunWithoutGaps();
    void outsideTheTable_data();
    void outsideTheTable();
    void yearNames_data();
    void yearNames();
    void dayOfYear();
};

void TestDateCn::everyDayAgreesWithReference() {
    QString error;
    const QList<MonthStart> starts = readMonthStarts(&error);
    QVERIFY2(error.isEmpty(), qPrintable(error));

    const QDate first(FirstYear, 1, 1);
    const QDate last(LastYear, 12, 31);
    QVERIFY(!starts.isEmpty());
    // The reference must start no later than the table's first day, or the first days would have
    // no month to count from.
    QVERIFY(starts.first().first <= first);
    // The reference itself must be a calendar: lunar months of 29 or 30 days.
    for (qsizetype i = 1; i < starts.size(); ++i) {
        const qint64 length = starts[i - 1].first.daysTo(starts[i].first);
        QVERIFY2(length == 29 || length == 30, qPrintable(starts[i].first.toString(Qt::ISODate)));
    }

    QStringList wrong;
    int wrongDays = 0;
    int checked = 0;
    qsizetype m = 0;
    // m only moves forward as d advances, so each day's month is found without a search. The day
    // number is the offset from that month's first day plus one, so a value over 30 means the last
    // listed month has run out.
    for (QDate d = first; d <= last; d = d.addDays(1)) {
        while (m + 1 < starts.size() && starts[m + 1].first <= d)
            ++m;
        const MonthStart& s = starts[m];
        const int day = int(s.first.daysTo(d)) + 1;
        QVERIFY2(day <= 30, "reference ends before the table");
        // For example, 2001-05-24 is day 2 of the leap fourth month, so expected is -402.
        const int expected = s.leap ? -(s.month * 100 + day) : s.month * 100 + day;
        const int actual = LunarDate(d);
        // Only the first 20 differing days are listed, but all of them are counted.
        if (actual != expected && ++wrongDays <= 20)
            wrong << QStringLiteral("%1: %2, reference %3")
                         .arg(d.toString(Qt::ISODate))
                         .arg(actual)
                         .arg(expected);
        ++checked;
    }
    if (wrongDays > 0)
        wrong << QStringLiteral("%1 days differ").arg(wrongDays);
    QVERIFY2(wrongDays == 0, qPrintable(wrong.join(QLatin1Char('\n'))));
    // 54787 is the number of days from 1901-01-01 through 2050-12-31: 150 × 365 plus 37 leap days,
    // one every fourth year from 1904 to 2048. So FirstYear and LastYear must span exactly those
    // years.
    QCOMPARE(checked, 54787);
}

void TestDateCn::lunarDates_data() {
    QTest::addColumn<QDate>("date");
    QTest::addColumn<int>("lunar");
    QTest::addColumn<QString>("month");
    QTest::addColumn<QString>("day");

    QTest::newRow("first day of the table") << QDate(1901, 1, 1) << 1111 << "冬月"
                                            << "十一";
    QTest::newRow("last day of the table") << QDate(2050, 12, 31) << 1118 << "冬月"
                                           << "十八";
    QTest::newRow("new year's eve 2000") << QDate(2000, 2, 4) << 1229 << "腊月"
                                         << "廿九";
    QTest::newRow("new year 2000") << QDate(2000, 2, 5) << 101 << "正月"
                                   << "初一";
    QTest::newRow("leap fourth month begins") << QDate(2001, 5, 23) << -401 << "闰四"
                                              << "初一";
    QTest::newRow("leap fourth month ends") << QDate(2001, 6, 20) << -429 << "闰四"
                                            << "廿九";
    QTest::newRow("fifth month after the leap") << QDate(2001, 6, 21) << 501 << "五月"
                                                << "初一";
    QTest::newRow("leap eleventh month begins") << QDate(2033, 12, 22) << -1101 << "闰冬"
                                                << "初一";
    // 1 January 2034 still falls in the leap eleventh month that began on 22 December 2033, so the
    // code is -1111.
    QTest::newRow("1 January in a leap month") << QDate(2034, 1, 1) << -1111 << "闰冬"
                                               << "十一";
    QTest::newRow("new year 2034") << QDate(2034, 2, 19) << 101 << "正月"
                                   << "初一";
    QTest::newRow("1949-10-01") << QDate(1949, 10, 1) << 810 << "八月"
                                << "初十";
    QTest::newRow("1 January in the twelfth month") << QDate(2012, 1, 1) << 1208 << "腊月"
                                                    << "初八";
    QTest::newRow("thirtieth day") << QDate(2024, 2, 9) << 1230 << "腊月"
                                   << "三十";
    QTest::newRow("tenth month twentieth") << QDate(2023, 12, 2) << 1020 << "十月"
                                           << "二十";
    // The two months the published calendar starts a day apart from the old table.
    QTest::newRow("1989 sixth month thirtieth") << QDate(1989, 8, 1) << 630 << "六月"
                                                << "三十";
    QTest::newRow("1989 seventh month begins") << QDate(1989, 8, 2) << 701 << "七月"
                                               << "初一";
    QTest::newRow("1989 eighth month unchanged") << QDate(1989, 8, 31) << 801 << "八月"
                                                 << "初一";
    QTest::newRow("2013 fourth month twenty-ninth") << QDate(2013, 6, 7) << 429 << "四月"
                                                    << "廿九";
    QTest::newRow("2013 fifth month begins") << QDate(2013, 6, 8) << 501 << "五月"
                                             << "初一";
    QTest::newRow("2013 sixth month unchanged") << QDate(2013, 7, 8) << 601 << "六月"
                                                << "初一";
}

void TestDateCn::lunarDates() {
    QFETCH(QDate, date);
    QFETCH(int, lunar);
    QFETCH(QString, month);
    QFETCH(QString, day);
    QCOMPARE(LunarDate(date), lunar);
    QCOMPARE(LunarMonthText(date), month);
    QCOMPARE(LunarDayText(date), day);
    // The full text is the month text followed directly by the day text.
    QCOMPARE(LunarDateText(date), month + day);
}

void TestDateCn::daysRunWithoutGaps() {
    // Each day must either follow the previous day in the same month, or start a new month after
    // day 29 or 30. Dividing by 100 keeps the sign, so a leap month and the ordinary month of the
    // same number count as different months: 429 followed by -401 passes only as a new month.
    int previous = LunarDate(QDate(FirstYear, 1, 1));
    int newYears = 0;
    for (QDate d(FirstYear, 1, 2); d.year() <= LastYear; d = d.addDays(1)) {
        const int lunar = LunarDate(d);
        const int day = std::abs(lunar) % 100;
        const int previousDay = std::abs(previous) % 100;
        const bool sameMonth = lunar / 100 == previous / 100 && day == previousDay + 1;
        const bool nextMonth = day == 1 && (previousDay == 29 || previousDay == 30);
        QVERIFY2(sameMonth || nextMonth, qPrintable(d.toString(Qt::ISODate)));
        if (lunar == 101)
            ++newYears;
        previous = lunar;
    }
    // The table's first day is the eleventh month and its last day the eleventh month too, so each
    // of the 150 lunar new years from 1901 to 2050 lies inside it and is counted once.
    QCOMPARE(newYears, 150);
}

void TestDateCn::outsideTheTable_data() {
    QTest::addColumn<QDate>("date");
    QTest::newRow("day before") << QDate(1900, 12, 31);
    QTest::newRow("day after") << QDate(2051, 1, 1);
    QTest::newRow("invalid") << QDate();
}

void TestDateCn::outsideTheTable() {
    QFETCH(QDate, date);
    // A date before or after the table, or an invalid date, gives 0 and empty texts.
    QCOMPARE(LunarDate(date), 0);
    QCOMPARE(LunarMonthText(date), QString());
    QCOMPARE(LunarDayText(date), QString());
    QCOMPARE(LunarDateText(date), QString());
}

void TestDateCn::yearNames_data() {
    QTest::addColumn<int>("year");
    QTest::addColumn<QString>("ganZhi");
    QTest::addColumn<QString>("zodiac");
    QTest::newRow("2009") << 2009 << "己丑"
                          << "牛";
    QTest::newRow("2000") << 2000 << "庚辰"
                          << "龙";
    QTest::newRow("2008") << 2008 << "戊子"
                          << "鼠";
    QTest::newRow("2012") << 2012 << "壬辰"
                          << "龙";
    // Names repeat every 60 years counting from 1984. The rows for year 1 and 2100 show they are
    // computed outside the table's years too, while 0 and negative years give empty names.
    QTest::newRow("1984 starts a cycle") << 1984 << "甲子"
                                         << "鼠";
    QTest::newRow("year 1") << 1 << "辛酉"
                            << "鸡";
    QTest::newRow("beyond the table") << 2100 << "庚申"
                                      << "猴";
    QTest::newRow("zero") << 0 << ""
                          << "";
    QTest::newRow("negative") << -5 << ""
                              << "";
}

void TestDateCn::yearNames() {
    QFETCH(int, year);
    QFETCH(QString, ganZhi);
    QFETCH(QString, zodiac);
    QCOMPARE(LunarGanZhi(year), ganZhi);
    QCOMPARE(LunarZodiac(year), zodiac);
}

void TestDateCn::dayOfYear() {
    // Century years decide the leap rule: 1900 and 2100 are common, 2000 is leap.
    for (int y : {1900, 1901, 1904, 2000, 2023, 2100}) {
        // Every day of each year is compared with QDate::dayOfYear, and an invalid date must give
        // 0.
        for (QDate d(y, 1, 1); d.year() == y; d = d.addDays(1))
            QCOMPARE(SolarDayOfYear(d), d.dayOfYear());
    }
    QCOMPARE(SolarDayOfYear(QDate()), 0);
}

QTEST_GUILESS_MAIN(TestDateCn)
#include "tst_datecn.moc"
