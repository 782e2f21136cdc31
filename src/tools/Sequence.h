#pragma once

#include <QString>
#include <QStringList>
#include <array>

// The arithmetic-sequence page of the mathematics tools: three given
// quantities (each a list choice and a value box) and one sought quantity.
namespace Sequence {

// In the order of the page's lists.
enum Quantity { First, Last, Difference, Terms, Sum };
const QStringList& names(); // "首项", "末项", "公差", "项数", "数列和"

struct Outcome {
    bool ok = false;
    QString value;   // what the result box shows when ok
    QString caption; // the message box otherwise
    QString text;    // its text; a line break separates two parts
};

// `given` are the quantities the three lists name, `texts` the three value
// boxes as typed, `sought` the quantity of the result list.
Outcome solve(const std::array<int, 3>& given, const std::array<QString, 3>& texts, int sought);

} // namespace Sequence
