#pragma once

#include "platform/Random.h"

#include <QString>
#include <QStringList>

// The questions of the mental-arithmetic drill: a text with one blank
// "(      )", the answer in decimal, and for the quick tricks a tip.
struct DrillQuestion {
    QString text;
    QString answer;
    QString tip;  // 趣味速算 only
    QString name; // the trick's name, 趣味速算 only
};

namespace DrillSources {

inline const QString Blank = QStringLiteral("(      )");

// The grade list of the drill, in list order.
QStringList gradeTexts(); // 一年级, 二年级, 三年级, 高年级, 趣味速算
inline constexpr int QuickTricks = 4;

// One question of a grade (index into gradeTexts()) at a difficulty level
// (1 for A, 2 for B; the quick tricks have no levels).
DrillQuestion question(Random& random, int grade, int level);

// 一年级.
DrillQuestion EasySingleItem(Random& random); // A: one step within 20
DrillQuestion EasyChainItem(Random& random);  // A: three numbers within 20
DrillQuestion MoneyUnitItem(Random& random);  // B: 元, 角 and 分
DrillQuestion HardSingleItem(Random& random); // B: one step within 100
DrillQuestion HardChainItem(Random& random);  // B: three numbers within 100

// 二年级: the multiplication table and its division, addition and subtraction within 100.
DrillQuestion SecondGradeItem(Random& random, int level);
// 三年级: multi-digit by one-digit products, division by a one-digit divisor,
// addition and subtraction within 10000.
DrillQuestion ThirdGradeItem(Random& random, int level);
// 高年级: decimals, fractions and percentages.
DrillQuestion UpperGradeItem(Random& random, int level);
// 趣味速算: a named trick with a tip.
DrillQuestion QuickTrickItem(Random& random);

// How many kinds of quick tricks there are, and one of them by number, for tests.
int quickTrickCount();
DrillQuestion QuickTrickItem(Random& random, int trick);

// Decimal text of units / 10^scale without trailing zeros ("0.06", "1.2", "4").
QString decimalText(qint64 units, int scale);

} // namespace DrillSources
