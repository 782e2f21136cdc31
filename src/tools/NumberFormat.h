#pragma once

#include <QString>

// Numbers as the windows show them: the shortest form with at most 15
// significant digits, no thousands separator, whole values without a decimal
// point, and exponent notation ("1E-6", "1.5E20") for magnitudes of 10^15 or
// more and below 0.00001. Not-a-number and the infinities read "NAN", "INF",
// "-INF".
namespace NumberFormat {
QString general(double value);
} // namespace NumberFormat
