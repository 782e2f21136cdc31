/*
 * Builds, on first use, a fixed table of unit categories whose factors are decimal text, and
 * converts a typed value between two units of one category. readValue turns the value box text
 * into a number. The by-position convert looks up names and factors in the table and hands them to
 * the by-name convert. That convert multiplies by the source factor and divides by the target
 * factor, except between 摄氏度 and 华氏度, which use the formula and then keepDigits to strip binary
 * rounding noise.
 */
#include "Units.h"

#include <QRegularExpression>
#include <cmath>

namespace Units {

namespace {

// Names are decoded as UTF-8 because they are Chinese literals, while factors are plain ASCII
// digits and Latin-1 suffices.
Category cat(const char* name, std::initializer_list<std::pair<const char*, const char*>> units) {
    Category c{QString::fromUtf8(name), {}};
    for (const auto& [n, f] : units)
        c.units.append({QString::fromUtf8(n), QString::fromLatin1(f)});
    return c;
}

// Adding or taking away 32 cancels leading digits, and with them the binary
// rounding of the input comes to the surface (33.8 °F would give
// 0.999999999999998 °C). Keep only the significant digits that the larger
// operand carries, and one more so that conversions back and forth agree.
double keepDigits(double result, double operand) {
    // The operand is at least 32 at each call, so the logarithm is defined and unit is at most
    // 1e-14; for operand 32, floor(log10 32) is 1 and unit is 1e-14, so 0.999999999999998 rounds
    // to 1.
    const double unit = std::pow(10.0, std::floor(std::log10(operand)) - 15);
    return std::round(result / unit) * unit;
}

} // namespace

// Exact where a definition exists: the international yard and pound
// (1959), the standard gravity 9.80665 m/s², 648000/π seconds of arc per radian.
// Money has no exact value; those are sample rates in 人民币.
const QList<Category>& categories() {
    // A function-local static, built once on the first call and shared by every later call; the
    // reference unit of a category is the one with factor 1, for example seconds for angles and
    // time and 人民币 for money.
    static const QList<Category> list{
        cat("长度", {{"米", "1"},
                     {"公里(千米)", "1000"},
                     {"毫米", "0.001"},
                     {"厘米", "0.01"},
                     {"分米", "0.1"},
                     {"英里", "1609.344"},
                     {"海里", "1852"},
                     {"公厘", "0.001"},
                     {"公分", "0.01"},
                     {"英寸", "0.0254"},
                     {"英尺", "0.3048"},
                     {"码", "0.9144"}}),
        cat("面积", {{"平方米", "1"},
                     {"公顷", "10000"},
                     {"平方公里", "1000000"},
                     {"平方分米", "0.01"},
                     {"平方厘米", "0.0001"},
                     {"平方毫米", "0.000001"},
                     {"亩", "666.66666666666667"},
                     {"公亩", "100"},
                     {"平方英尺", "0.09290304"},
                     {"平方英寸", "0.00064516"},
                     {"平方英里", "2589988.110336"},
                     {"英亩", "4046.8564224"}}),
        cat("重量", {{"公斤", "1"},
                     {"市斤", "0.5"},
                     {"市两", "0.05"},
                     {"吨", "1000"},
                     {"毫克", "0.000001"},
                     {"克", "0.001"},
                     {"千克", "1"},
                     {"英磅", "0.45359237"},
                     {"盎司", "0.028349523125"},
                     {"喱", "0.00006479891"},
                     {"公吨", "1000"}}),
        cat("容积", {{"公升", "1"},
                     {"毫升", "0.001"},
                     {"立方米", "1000"},
                     {"立方分米", "1"},
                     {"立方厘米", "0.001"},
                     {"立方英寸", "0.016387064"},
                     {"立方英尺", "28.316846592"}}),
        cat("角度", {{"度", "3600"}, {"分", "60"}, {"秒", "1"}, {"弧度", "206264.80624709636"}}),
        cat("时间", {{"小时", "3600"}, {"分钟", "60"}, {"秒", "1"}, {"天", "86400"}, {"周", "604800"}}),
        cat("货币", {{"美元", "6.8263"},       {"人民币", "1"},          {"欧元", "9.1414"},
                     {"英磅", "10.5255"},      {"德国马克", "4.6493"},   {"法国法郎", "1.3864"},
                     {"瑞士法郎", "6.3472"},   {"日元", "0.0733"},       {"新台币", "0.2176"},
                     {"港元", "0.8795"},       {"澳门元", "0.8539"},     {"韩币", "0.0062"},
                     {"新加坡元", "4.8457"},   {"马来西亚元", "2.1359"}, {"澳大利亚元", "6.3192"},
                     {"加拿大元", "6.8184"},   {"比利时法郎", "0.2255"}, {"瑞典克朗", "0.9452"},
                     {"荷兰盾", "4.1268"},     {"南非兰特", "0.9142"},   {"意大利里拉", "0.004699"},
                     {"奥地利先令", "0.6609"}, {"丹麦克朗", "1.2220"},   {"挪威克朗", "1.1512"},
                     {"菲律宾比索", "0.1540"}, {"新西兰元", "4.8455"},   {"泰国铢", "0.2119"}}),
        cat("温度", {{"摄氏度", "33.8"}, {"华氏度", "1"}}),
        cat("热量", {{"焦耳", "1"}, {"千克力米", "9.80665"}, {"千卡", "4186.8"}, {"千瓦时", "3600000"}}),
        cat("速率", {{"米/秒", "1"},
                     {"千米/小时", "0.27777777777777778"},
                     {"英寸/秒", "0.0254"},
                     {"米/小时", "0.00027777777777777778"},
                     {"英尺/分", "0.00508"}}),
        cat("功耗", {{"瓦", "1"},
                     {"千克力米/秒", "9.80665"},
                     {"英马力", "745.69987158227022"},
                     {"公马力", "735.49875"}}),
        cat("压力", {{"牛顿", "1"},
                     {"吨力", "9806.65"},
                     {"千克力", "9.80665"},
                     {"磅力", "4.4482216152605"},
                     {"达因", "0.00001"},
                     {"PDL", "0.138254954376"}}),
    };
    return list;
}

QStringList categoryNames() {
    QStringList names;
    for (const Category& c : categories())
        names << c.name;
    return names;
}

QString groupCaption(const QString& category) {
    return QStringLiteral("◇") + category + QStringLiteral("◇间的换算");
}

std::optional<double> readValue(const QString& text) {
    // Requires at least one digit, so "5.", ".5" and "1e3" pass while "", ".", "+" and "1e" fail;
    // surrounding blanks are trimmed first.
    static const QRegularExpression re(QStringLiteral("^[+-]?(\\d+(\\.\\d*)?|\\.\\d+)([eE][+-]?\\d+)?$"));
    const QString t = text.trimmed();
    if (!re.match(t).hasMatch())
        return std::nullopt;
    const double v = t.toDouble();
    // Text that matches the pattern can still convert to a non-finite double, and such a value is
    // refused here.
    if (!std::isfinite(v))
        return std::nullopt;
    return v;
}

double convert(const QString& fromUnit, const QString& fromFactor, const QString& toUnit,
               const QString& toFactor, double v) {
    // The larger of |1.8v| and 32 sets the rounding scale, so a large input keeps its own
    // precision; for v = 1, the operand is 32 and the result is 33.8.
    if (fromUnit == QStringLiteral("摄氏度") && toUnit == QStringLiteral("华氏度"))
        return keepDigits(v * 1.8 + 32, std::max(std::fabs(v * 1.8), 32.0));
    if (fromUnit == QStringLiteral("华氏度") && toUnit == QStringLiteral("摄氏度"))
        return keepDigits((v - 32) / 1.8, std::max(std::fabs(v), 32.0));
    // Any other pair goes through the reference unit: 2 英里 to 米 gives 2 × 1609.344 / 1 = 3218.688.
    // The same unit on both sides returns v unchanged, apart from floating-point rounding.
    return v * fromFactor.toDouble() / toFactor.toDouble();
}

double convert(int category, int from, int to, double v) {
    // category, from and to must be valid positions in the table and in the unit list, because
    // at() expects an index within range.
    const QList<Unit>& units = categories().at(category).units;
    return convert(units.at(from).name, units.at(from).factor, units.at(to).name, units.at(to).factor, v);
}

} // namespace Units
