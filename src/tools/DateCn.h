#pragma once

#include <QDate>
#include <QString>
#include <QStringView>
#include <QtGlobal>

#include <array>

// The Chinese lunar calendar for the Gregorian years 1901 … 2050: pure
// computation over one constant table, no state.
namespace DateCn {

inline constexpr int FirstYear = 1901;
inline constexpr int LastYear = 2050;

// One record per Gregorian year, FirstYear … LastYear, written as its four
// bytes with byte 0 as the highest:
//   byte 0, bit 7    lunar month in progress on 1 January: 1 → 12 (腊月), 0 → 11 (冬月)
//   byte 0, bits 0–6 its day number (1-based) on 1 January
//   bytes 1–2        lengths of 16 lunar months from that one on, the first in
//                    the highest bit: 1 → 30 days, 0 → 29 days
//   byte 3           leap month of the lunar year that begins in that year, 0 for none
extern const std::array<quint32, LastYear - FirstYear + 1> LunarYearTable;

extern const std::array<QStringView, 12> LunarMonthNames; // months 1 … 12: 正 … 腊
extern const std::array<QStringView, 30> LunarDayNames;   // days 1 … 30: 初一 … 三十
extern const std::array<QStringView, 10> LunarStems;      // by year mod 10: 庚 … 己
extern const std::array<QStringView, 12> LunarBranches;   // by year mod 12: 申 … 未
extern const std::array<QStringView, 12> LunarAnimals;    // by year mod 12: 猴 … 羊

// Sexagenary name of a year number (2009 → 己丑); empty for years before 1.
QString LunarGanZhi(int year);
// Zodiac animal of a year number (2008 → 鼠); empty for years before 1.
QString LunarZodiac(int year);

// 1 for 1 January; 0 for an invalid date.
int SolarDayOfYear(const QDate& date);

// month · 100 + day (105 is 正月初五), negated for a day of a leap month
// (−401 is 闰四月初一); 0 for a date outside FirstYear … LastYear.
int LunarDate(const QDate& date);

// "正月" … "腊月" for an ordinary month, "闰四" for a leap month; empty outside the table.
QString LunarMonthText(const QDate& date);
// "初一" … "三十"; empty outside the table.
QString LunarDayText(const QDate& date);
// Month and day together ("正月初一", "闰四初五"); empty outside the table.
QString LunarDateText(const QDate& date);

} // namespace DateCn
