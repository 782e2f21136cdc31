/*
 * Tests the DatecnText functions that turn a Gregorian date into Chinese lunar calendar text. They
 * cover the lookup from three strings, month lengths and day lists, the today line, the year list,
 * the festival list and the notable days of each month. Each data-driven check has a `_data` slot
 * that fills named rows and a slot of the same name that fetches the columns and compares. The
 * festival and notable-day checks split the rich-text result on carriage returns and check its
 * structure line by line, not one fixed string.
 */
#include "tools/DateCn.h"
#include "tools/DatecnText.h"

#include <QRegularExpression>
#include <QtTest>

using namespace DatecnText;

// QtTest runs each private slot as a test, and a slot named `x_data` supplies the rows for the
// slot `x`.
class TestDatecnText : public QObject {
    Q_OBJECT
private slots:
    void lookup_data();
    void lookup();
    void monthDays_data();
    void monthDays();
    void todayLine();
    void yearList();
    void festivalsAreLunarDates();
    void notableDays_data();
    void notableDays();
};

void TestDatecnText::lookup_data() {
    QTest::addColumn<QString>("year");
    QTest::addColumn<QString>("month");
    QTest::addColumn<QString>("day");
    QTest::addColumn<QString>("text");
    // The date lies before the lunar new year. The row expects the same text that todayLine is
    // expected to produce for 2012-01-01, so the two paths must agree.
    QTest::newRow("before the new year") << "2012"
                                         << "1"
                                         << "1"
                                         << "壬辰年（生肖：龙）  【腊月初八】";
    QTest::newRow("new year's day") << "2000"
                                    << "2"
                                    << "5"
                                    << "庚辰年（生肖：龙）  【正月初一】";
    // In the expected text, 闰四 marks the leap fourth month, and the row is its first day.
    QTest::newRow("leap month") << "2001"
                                << "5"
                                << "23"
                                << "辛巳年（生肖：蛇）  【闰四初一】";
    // This row and the next are the first and last days that still give a lunar date. The 1900 row
    // below shows that a date just outside gives the invalid text.
    QTest::newRow("first day of the table") << "1901"
                                            << "1"
                                            << "1"
                                            << "辛丑年（生肖：牛）  【冬月十一】";
    QTest::newRow("last day of the table") << "2050"
                                           << "12"
                                           << "31"
                                           << "庚午年（生肖：马）  【冬月十八】";
    // The day is checked against the month's real length, not only against 1..31. 2013 is not a
    // leap year, so February 29 is invalid, and April has no 31st.
    QTest::newRow("day the month lacks") << "2013"
                                         << "2"
                                         << "29"
                                         << "农历日期：无效！";
    QTest::newRow("31 April") << "2024"
                              << "4"
                              << "31"
                              << "农历日期：无效！";
    // Any field that is not a plain number gives the same invalid text as a date outside the
    // range. This applies to a letter inside the year here and to the empty day in the next row.
    QTest::newRow("not a number") << "20a2"
                                  << "1"
                                  << "1"
                                  << "农历日期：无效！";
    QTest::newRow("empty day") << "2012"
                               << "1"
                               << ""
                               << "农历日期：无效！";
    QTest::newRow("outside the table") << "1900"
                                       << "6"
                                       << "1"
                                       << "农历日期：无效！";
}

void TestDatecnText::lookup() {
    QFETCH(QString, year);
    QFETCH(QString, month);
    QFETCH(QString, day);
    QFETCH(QString, text);
    // lookup takes the three combo-box strings unparsed and does its own parsing and range checks.
    QCOMPARE(DatecnText::lookup(year, month, day), text);
}

void TestDatecnText::monthDays_data() {
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("days");
    // Leap rule: 2000 is divisible by 400, so it has 29 days. 1900 is divisible by 100 but not by
    // 400, so it has 28. 2012 is divisible by 4, so it has 29.
    QTest::newRow("2000-02, divisible by 400") << 2000 << 2 << 29;
    QTest::newRow("2012-02") << 2012 << 2 << 29;
    QTest::newRow("1901-02") << 1901 << 2 << 28;
    QTest::newRow("2013-02") << 2013 << 2 << 28;
    QTest::newRow("1900-02, divisible by 100") << 1900 << 2 << 28;
    QTest::newRow("April") << 2024 << 4 << 30;
    QTest::newRow("November") << 2024 << 11 << 30;
    QTest::newRow("August") << 2024 << 8 << 31;
    QTest::newRow("December") << 2024 << 12 << 31;
}

void TestDatecnText::monthDays() {
    QFETCH(int, year);
    QFETCH(int, month);
    QFETCH(int, days);
    QCOMPARE(DatecnText::monthDays(year, month), days);
    // dayEntries must list the day numbers as strings from "1" to the month's length, so for
    // 2012-02 it gives 29 entries ending in "29".
    const QStringList entries = dayEntries(year, month);
    QCOMPARE(entries.size(), days);
    QCOMPARE(entries.first(), QStringLiteral("1"));
    QCOMPARE(entries.last(), QString::number(days));
}

void TestDatecnText::todayLine() {
    // The Gregorian part is written without zero padding, as 2012/1/1.
    QCOMPARE(DatecnText::todayLine(QDate(2026, 12, 13)),
             QStringLiteral("今天日期：2026/12/13（农历：丙午年冬月初五）  生肖：马"));
    QCOMPARE(DatecnText::todayLine(QDate(2012, 1, 1)),
             QStringLiteral("今天日期：2012/1/1（农历：壬辰年腊月初八）  生肖：龙"));
}

void TestDatecnText::yearList() {
    // The list runs downward from 2050 to 1901, which is 2050 − 1901 + 1 = 150 entries.
    const QStringList years = yearEntries();
    QCOMPARE(years.size(), 150);
    QCOMPARE(years.first(), QStringLiteral("2050"));
    QCOMPARE(years.last(), QStringLiteral("1901"));
}

// Every festival of the list names a lunar month and day that exist.
void TestDatecnText::festivalsAreLunarDates() {
    // Lines of festivalList are separated by '\r'. The first is a title and the last a closing
    // line, with the entries between them.
    const QStringList lines = festivalList().split(QLatin1Char('\r'));
    QCOMPARE(lines.size(), 15);
    QCOMPARE(lines.first(), QStringLiteral("<Title1><Center>农历节日："));
    QCOMPARE(lines.last(), QStringLiteral("<textline><Right>传统节日,可不能忘记噢! "));
    // Captures the name, the one-character lunar month and the two-character lunar day. The name
    // may be padded as "X  Y" with two spaces, as in 春  节.
    static const QRegularExpression entry(QStringLiteral("(\\S+(?:  \\S)?):(\\S)月(\\S\\S)"));
    QStringList names;
    // Markup tags are removed before matching, so a tag touching a name does not end up in the
    // captured name.
    static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
    for (const QString& line : lines) {
        // The copy is needed because remove changes its string in place and the split lines are
        // const.
        auto it = entry.globalMatch(QString(line).remove(tag));
        while (it.hasNext()) {
            const auto m = it.next();
            names << m.captured(1);
            // The captured month and day must be among DateCn's own lunar month and day names, so
            // a festival cannot name a date the calendar lacks.
            QVERIFY2(DateCn::LunarMonthNames.end() != std::find(DateCn::LunarMonthNames.begin(),
                                                                DateCn::LunarMonthNames.end(), m.captured(2)),
                     qPrintable(line));
            QVERIFY2(DateCn::LunarDayNames.end() !=
                         std::find(DateCn::LunarDayNames.begin(), DateCn::LunarDayNames.end(), m.captured(3)),
                     qPrintable(line));
        }
    }
    // The ten lunar festivals must appear in exactly this order.
    QCOMPARE(names, (QStringList{"春  节", "元宵节", "龙抬头", "端午节", "天贶节", "七夕节", "中秋节",
                                 "重阳节", "腊八节", "除  夕"}));
    // The two festivals of the solar year are given by when they fall, not by a lunar day.
    const QString all = lines.join(QLatin1Char('\n'));
    QVERIFY(all.contains(QStringLiteral("寒食节:清明前日")));
    QVERIFY(all.contains(QStringLiteral("冬  至:冬月里")));
}

void TestDatecnText::notableDays_data() {
    QTest::addColumn<int>("month");
    // The entry is matched after the `<Text1>` prefix that the test adds.
    QTest::addColumn<QString>("fixedEntry"); // one entry the window must show word for word
    QTest::newRow("1") << 1 << "1月1日： 新年元旦";
    QTest::newRow("2") << 2 << "2月14日：西方情人节";
    QTest::newRow("3") << 3 << "3月15日：国际消费者权益日";
    QTest::newRow("4") << 4 << "4月26日：世界知识产权日";
    QTest::newRow("5") << 5 << "5月第2个星期日：国际母亲节";
    QTest::newRow("6") << 6 << "6月第3个星期天：父亲节";
    QTest::newRow("7") << 7 << "7月7日： 中国人民抗日战争纪念日";
    QTest::newRow("8") << 8 << "8月8日： 中国男子节(爸爸节)";
    QTest::newRow("9") << 9 << "9月18日：九·一八事变纪念日";
    QTest::newRow("10") << 10 << "10月24日：联合国日";
    QTest::newRow("11") << 11 << "11月第4个星期四：感恩节";
    QTest::newRow("12") << 12 << "12月1日： 世界爱滋病日";
}

void TestDatecnText::notableDays() {
    QFETCH(int, month);
    QFETCH(QString, fixedEntry);
    const QStringList lines = DatecnText::notableDays(month).split(QLatin1Char('\r'));
    const QString separator = QStringLiteral("<textline>----------------------------------------------");
    // The layout is a separator, the entries, a second separator and a title. 8 lines means 5
    // entries, and 7 lines means 4.
    QVERIFY(lines.size() == 8 || lines.size() == 7);
    QCOMPARE(lines.first(), separator);
    QCOMPARE(lines[lines.size() - 2], separator);
    QCOMPARE(lines.last(), QStringLiteral("<Title1><Center>%1月值得关注与纪念的日子").arg(month));
    QVERIFY(lines.contains(QStringLiteral("<Text1>") + fixedEntry));
    // Every entry is of this month, on a day the month has, in order.
    static const QRegularExpression day(QStringLiteral("^<Text1>(\\d+)月(?:(\\d+)日：|第)"));
    int previous = 0;
    // The loop starts after the leading separator and stops before the trailing separator and
    // title.
    for (qsizetype i = 1; i < lines.size() - 2; ++i) {
        const auto m = day.match(lines[i]);
        QVERIFY2(m.hasMatch(), qPrintable(lines[i]));
        QCOMPARE(m.captured(1).toInt(), month);
        if (!m.captured(2).isEmpty()) {
            const int d = m.captured(2).toInt();
            // Year 2000 is used because it is a leap year, so 29 is still allowed in February.
            // Dated entries must not go backward, while weekday-rule entries leave `previous` as
            // it was.
            QVERIFY2(d >= previous && d <= DatecnText::monthDays(2000, month), qPrintable(lines[i]));
            previous = d;
        }
    }
}

// No application object is created, because these functions need no widgets.
QTEST_APPLESS_MAIN(TestDatecnText)
#include "tst_datecntext.moc"
