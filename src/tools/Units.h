#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// The unit-conversion page of the mathematics tools: twelve categories, each
// with its units and their factors. A factor is the value of one unit in the
// category's reference unit, kept as decimal text as the page lists it.
namespace Units {

struct Unit {
    QString name;
    QString factor;
};
struct Category {
    QString name;
    QList<Unit> units;
};

const QList<Category>& categories();
QStringList categoryNames();

// "◇长度◇间的换算"
QString groupCaption(const QString& category);

// A number as typed in the value box: plain decimals, optionally with an
// exponent; anything else (empty, "inf", "nan", "1,5") gives nothing.
std::optional<double> readValue(const QString& text);

// v in unit `from` expressed in unit `to`, by their factors; 摄氏度 and 华氏度
// convert into each other by formula.
double convert(const QString& fromUnit, const QString& fromFactor, const QString& toUnit,
               const QString& toFactor, double v);
// The same by positions in a category's list.
double convert(int category, int from, int to, double v);

} // namespace Units
