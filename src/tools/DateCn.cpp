/*
 * Converts Gregorian dates from FirstYear to LastYear into Chinese lunar dates, using one packed
 * 32-bit record per year, and names years by stem, branch and animal. LunarDate does the
 * conversion: it returns month * 100 + day, negated for a leap month, or 0 for an invalid or
 * out-of-range date. The text functions only format that number. The stem, branch and animal
 * tables are indexed by the year modulo 10 or 12.
 */
#include "DateCn.h"

#include <cstdlib>

namespace DateCn {

// The new moons of 1989-08-02 (00:06) and 2013-06-08 (23:56, Beijing time)
// fall next to midnight: 六月 1989 has 30 days and 七月 29 (七月初一 is
// 1989-08-02); 四月 2013 has 29 days and 五月 30 (五月初一 is 2013-06-08).
// clang-format off
const std::array<quint32, LastYear - FirstYear + 1> LunarYearTable = {
    // 1901–1910
    0x0b52ba00, 0x16a95d00, 0x83a93705, 0x0e749b00, 0x1ab65500,
    0x87b55504, 0x1155aa00, 0x1ca6b500, 0x8aa57502, 0x1452ba00,
    // 1911–1920
    0x81526e06, 0x0de93700, 0x18749700, 0x86ea9605, 0x106d5500,
    0x1a35aa00, 0x884b6a02, 0x13a56d00, 0x1ed26e07, 0x0bd25e00,
    // 1921–1930
    0x17e92e00, 0x84d92d05, 0x0fda9500, 0x195b5200, 0x8756d404,
    0x114ada00, 0x1ca55d00, 0x89a4bd02, 0x15d25d00, 0x82b25b06,
    // 1931–1940
    0x0db52b00, 0x18ba9500, 0x86b6a505, 0x1056b400, 0x1a4ada00,
    0x8749ba03, 0x13a4bb00, 0x1eb25b07, 0x0b725700, 0x16752b00,
    // 1941–1950
    0x846d2a06, 0x0fad5500, 0x1955aa00, 0x86556c04, 0x12c97600,
    0x1c64b700, 0x8ae4ae02, 0x15ea5600, 0x83da5507, 0x0d5b2a00,
    // 1951–1960
    0x18ad5500, 0x85aad505, 0x10536a00, 0x1ba96d00, 0x88a95d03,
    0x13d4ae00, 0x81d4ab08, 0x0cba5500, 0x165aaa00, 0x8356aa06,
    // 1961–1970
    0x0faad500, 0x1952da00, 0x8652ba04, 0x11a95d00, 0x1dd49b00,
    0x8a749b03, 0x15b65500, 0x82ad5507, 0x0d55aa00, 0x18a5b500,
    // 1971–1980
    0x85a57505, 0x0f52b600, 0x1b693700, 0x89e93704, 0x13749700,
    0x81ea9608, 0x0c6d5200, 0x162daa00, 0x834b6a06, 0x0ea56d00,
    // 1981–1990
    0x1ad26e00, 0x87d25e04, 0x12e92e00, 0x1dec960a, 0x0bda9500,
    0x155b5200, 0x8256d206, 0x0c2ada00, 0x18a55d00, 0x85a4bd05,
    // 1991–2000
    0x10d25d00, 0x1bd92d00, 0x89b52b03, 0x14ba9500, 0x81b59508,
    0x0b56b200, 0x162ada00, 0x8349b605, 0x0e64bb00, 0x19b25b00,
    // 2001–2010
    0x876a5704, 0x12752b00, 0x1db69500, 0x8aad5502, 0x1555aa00,
    0x82556c07, 0x0dc97600, 0x1764b700, 0x86e4ae05, 0x11ea5600,
    // 2011–2020
    0x1b6d2a00, 0x885aaa04, 0x14ab5500, 0x81aad509, 0x0b52ea00,
    0x16a96d00, 0x84a95d06, 0x0fd4ae00, 0x1aea4d00, 0x87ba5504,
    // 2021–2030
    0x125aaa00, 0x1dab5500, 0x8aa6d502, 0x1452da00, 0x8252ba06,
    0x0da93b00, 0x18b49b00, 0x85749b05, 0x11b54d00, 0x1cd6a900,
    // 2031–2040
    0x8835aa03, 0x13a5b500, 0x81a5750b, 0x0b52b600, 0x16693700,
    0x84e92f06, 0x10f49700, 0x1a754b00, 0x876d5205, 0x112d6900,
    // 2041–2050
    0x1d95b500, 0x8aa56d02, 0x15d26e00, 0x82d25e07, 0x0ee92e00,
    0x19ea9600, 0x86da9505, 0x105b4a00, 0x1cab6900, 0x882ad803,
};
// clang-format on

const std::array<QStringView, 12> LunarMonthNames = {u"正", u"二", u"三", u"四", u"五", u"六",
                                                     u"七", u"八", u"九", u"十", u"冬", u"腊"};

// The index is the lunar day minus one; dayText takes the absolute value modulo 100, so days of
// leap months map the same way.
const std::array<QStringView, 30> LunarDayNames = {
    u"初一", u"初二", u"初三", u"初四", u"初五", u"初六", u"初七", u"初八", u"初九", u"初十",
    u"十一", u"十二", u"十三", u"十四", u"十五", u"十六", u"十七", u"十八", u"十九", u"二十",
    u"廿一", u"廿二", u"廿三", u"廿四", u"廿五", u"廿六", u"廿七", u"廿八", u"廿九", u"三十"};

// Ordered so that year % 10 picks the stem directly. With year % 12 on the next two tables, 2024
// gives indexes 4 and 8, which are 甲 and 辰, and 8 is 龙 among the animals.
const std::array<QStringView, 10> LunarStems = {u"庚", u"辛", u"壬", u"癸", u"甲",
                                                u"乙", u"丙", u"丁", u"戊", u"己"};

const std::array<QStringView, 12> LunarBranches = {u"申", u"酉", u"戌", u"亥", u"子", u"丑",
                                                   u"寅", u"卯", u"辰", u"巳", u"午", u"未"};

const std::array<QStringView, 12> LunarAnimals = {u"猴", u"鸡", u"狗", u"猪", u"鼠", u"牛",
                                                  u"虎", u"兔", u"龙", u"蛇", u"马", u"羊"};

// Rejecting years below 1 also keeps both remainders non-negative for indexing.
QString LunarGanZhi(int year) {
    if (year < 1)
        return {};
    return LunarStems[year % 10].toString() + LunarBranches[year % 12].toString();
}

QString LunarZodiac(int year) {
    if (year < 1)
        return {};
    return LunarAnimals[year % 12].toString();
}

// Counts from 1 January as day 1 using cumulative month lengths, adding one after February in leap
// years. For example, 1 March in a leap year is 59 + 1 + 1 = 61. An invalid date gives 0.
int SolarDayOfYear(const QDate& date) {
    if (!date.isValid())
        return 0;
    static constexpr int before[12] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
    const int y = date.year();
    const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    return before[date.month() - 1] + date.day() + (leap && date.month() > 2 ? 1 : 0);
}

int LunarDate(const QDate& date) {
    if (!date.isValid())
        return 0;
    const int y = date.year();
    if (y < FirstYear || y > LastYear)
        return 0;

    // From the top byte down, the record holds: a high bit choosing whether 1 January falls in
    // lunar month 12 or 11; seven bits for the lunar day of 1 January; sixteen bits of month
    // lengths, first month in the highest bit, where 1 means 30 days and 0 means 29; and the leap
    // month number in the low byte, 0 for none.
    const quint32 record = LunarYearTable[y - FirstYear];
    const int byte0 = int(record >> 24);
    const int startDay = byte0 & 0x7f;
    const unsigned lengths = (record >> 8) & 0xffff;
    const int leapMonth = int(record & 0xff);

    std::array<int, 16> days{};
    std::array<int, 17> months{};
    // months lists the months in order, starting with the one that contains 1 January, and stores
    // a leap month as the negative of its base month. With leap month 4 the run reads 4, -4, 5:
    // only the positive 4 matches leapMonth, and abs(-4) % 12 + 1 gives 5. Month 12 is followed by
    // 1.
    months[0] = (byte0 & 0x80) ? 12 : 11;
    for (int i = 0; i < 16; ++i) {
        days[i] = (lengths >> (15 - i)) & 1 ? 30 : 29;
        if (leapMonth != 0 && months[i] == leapMonth)
            months[i + 1] = -leapMonth; // the month after month k is its leap month
        else
            months[i + 1] = std::abs(months[i]) % 12 + 1;
    }

    // e is the zero-based day of the year. If 1 January is day 20 of a 30-day month 0, end is 10:
    // e = 10 is day 30, and e = 11 becomes day 1 of month 1.
    const int e = SolarDayOfYear(date) - 1;
    int end = days[0] - startDay; // e of the last day of month 0
    int month = 0;
    int day = 0;
    // The recursive check below looks at 31 December of the previous year, whose e never lies
    // within its first month, so the recursion goes at most one level deep.
    if (e <= end) {
        day = startDay + e;
        month = months[0];
        // The record cannot tell whether 1 January lies in a leap month (as in
        // 2034); the previous year's last day can.
        if (y > FirstYear && LunarDate(QDate(y - 1, 12, 31)) < 0)
            month = -month;
    } else {
        for (int i = 1; i < 16; ++i) {
            if (e <= end + days[i]) {
                month = months[i];
                day = e - end;
                break;
            }
            end += days[i];
        }
    }
    // If the sixteen listed months end before the date, month stays 0 and 0 is returned.
    if (month == 0)
        return 0;
    // Leap month 4, day 3 gives -403; ordinary month 4, day 3 gives 403.
    return month < 0 ? month * 100 - day : month * 100 + day;
}

// Integer division truncates towards zero, so -403 / 100 is -4, which gives 闰 followed by 四; only
// ordinary months get the 月 suffix.
static QString monthText(int lunar) {
    if (lunar == 0)
        return {};
    const int month = lunar / 100;
    if (month < 0)
        return QStringLiteral("闰") + LunarMonthNames[-month - 1].toString();
    return LunarMonthNames[month - 1].toString() + QStringLiteral("月");
}

static QString dayText(int lunar) {
    if (lunar == 0)
        return {};
    return LunarDayNames[std::abs(lunar) % 100 - 1].toString();
}

QString LunarMonthText(const QDate& date) {
    return monthText(LunarDate(date));
}

QString LunarDayText(const QDate& date) {
    return dayText(LunarDate(date));
}

// Converts once and formats both parts from the same number; a result of 0 yields an empty string.
QString LunarDateText(const QDate& date) {
    const int lunar = LunarDate(date);
    return monthText(lunar) + dayText(lunar);
}

} // namespace DateCn
