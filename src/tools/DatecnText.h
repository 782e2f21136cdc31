#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

// The texts of the calendar window: the festival list, the look-up heading and
// result, today's line, the notable days of each month, and the lists.
namespace DatecnText {

QString festivalList();  // styled-text lines, carriage returns between them
QString lookupHeading(); // styled-text lines
// Separator, the month's entries, separator, title; carriage returns between.
QString notableDays(int month);
QStringList notableEntries(int month); // "1月1日： 新年元旦", …

QStringList yearEntries();                   // "2050" … "1901"
QStringList dayEntries(int year, int month); // "1" … the month's day count
int monthDays(int year, int month);          // 0 for a month outside 1 … 12

// "壬辰年（生肖：龙）  【腊月初八】", or "农历日期：无效！" when the three texts are
// not a date of the table's years.
QString lookup(const QString& year, const QString& month, const QString& day);
// "今天日期：2026/12/13（农历：…年…）  生肖：…"
QString todayLine(const QDate& today);
QString shortDate(const QDate& date);

} // namespace DatecnText
