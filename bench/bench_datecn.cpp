// Converts every day of 1901 … 2050 to its lunar date and prints the time per
// conversion, for the integer result and for the text.
#include "tools/DateCn.h"

#include <QElapsedTimer>
#include <QList>

#include <algorithm>
#include <cstdio>

using namespace DateCn;

namespace {

QList<QDate> allDays() {
    QList<QDate> days;
    for (QDate d(FirstYear, 1, 1); d.year() <= LastYear; d = d.addDays(1))
        days.append(d);
    return days;
}

// Best of several rounds, in nanoseconds per conversion.
template <typename Convert> double measure(const QList<QDate>& days, int rounds, Convert convert) {
    double best = 1e300;
    for (int r = 0; r < rounds; ++r) {
        QElapsedTimer timer;
        timer.start();
        for (const QDate& d : days)
            convert(d);
        best = std::min(best, double(timer.nsecsElapsed()) / double(days.size()));
    }
    return best;
}

} // namespace

int main() {
    const QList<QDate> days = allDays();
    constexpr int rounds = 20;

    long long sum = 0; // keeps the conversions from being optimised away
    const double dateNs = measure(days, rounds, [&](const QDate& d) { sum += LunarDate(d); });
    qsizetype chars = 0;
    const double textNs = measure(days, rounds, [&](const QDate& d) { chars += LunarDateText(d).size(); });

    std::printf("days converted: %lld (1901-01-01 … 2050-12-31), best of %d rounds\n",
                static_cast<long long>(days.size()), rounds);
    std::printf("LunarDate:     %8.1f ns per conversion (%.2f ms for all days)\n", dateNs,
                dateNs * double(days.size()) / 1e6);
    std::printf("LunarDateText: %8.1f ns per conversion (%.2f ms for all days)\n", textNs,
                textNs * double(days.size()) / 1e6);
    std::printf("checksum: %lld %lld\n", sum, static_cast<long long>(chars));
    return 0;
}
