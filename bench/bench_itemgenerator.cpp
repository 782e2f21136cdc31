// Items per second for every operation code, the time of a 100-item paper,
// and the cost of a divisor pick.

#include "exercises/ItemGenerator.h"

#include <QElapsedTimer>

#include <cstdio>

namespace {

// The fifteen codes appear twice, plain and plus 100; firstSection looks only at code % 100, so 7
// and 107 split a paper alike.
const int kCodes[] = {1,   2,   3,   4,   5,   6,   7,   8,   9,   10,  11,  12,  13,  14,  15,
                      101, 102, 103, 104, 105, 106, 107, 108, 109, 110, 111, 112, 113, 114, 115};

struct Setting {
    const char* name;
    int range;
    int limit;
};
// Each code is timed under both settings; the second passes -1 as its limit to GenerateItem.
const Setting kSettings[] = {{"99 limited", 99, 99}, {"2000 unlimited", 2000, -1}};

// Keeps the optimiser from dropping the work.
qint64 g_sink = 0;

// Times 50 000 calls and divides by the elapsed seconds: 50 000 items in 25 ms gives 2 000 000
// items per second.
double itemsPerSecond(Random& random, int code, int section, const Setting& s) {
    const int n = 50000;
    QElapsedTimer t;
    t.start();
    for (int i = 0; i < n; ++i) {
        const GeneratedItem item = GenerateItem(random, code, s.range, s.limit, section);
        // Adding each answer and text length into g_sink keeps the calls from being dropped.
        g_sink += item.answer + item.text.size();
    }
    return n / (double(t.nsecsElapsed()) / 1e9);
}

// Items in the first section of a paper of `count` items, as the paper window splits it.
int firstSection(int code, int count) {
    // Codes ending in 7, 11, 13, 14 or 15 keep the whole paper in section 0; others put three
    // fifths there, so 100 items give 60, and integer division makes 7 items give 4.
    switch (code % 100) {
    case 7:
    case 11:
    case 13:
    case 14:
    case 15:
        return count;
    default:
        return count * 3 / 5;
    }
}

double paperMicroseconds(Random& random, int code, const Setting& s) {
    const int papers = 500, count = 100;
    const int first = firstSection(code, count);
    QElapsedTimer t;
    t.start();
    for (int p = 0; p < papers; ++p) {
        QString answers;
        for (int i = 1; i <= count; ++i) {
            // Items are numbered from 1, so with first = 60, items 1 to 60 use section 0 and 61 to
            // 100 use section 1.
            const GeneratedItem item = GenerateItem(random, code, s.range, s.limit, i <= first ? 0 : 1);
            answers += QString::number(item.answer) + QLatin1Char(',');
        }
        g_sink += answers.size();
    }
    return double(t.nsecsElapsed()) / 1e3 / papers;
}

double pickNanoseconds(Random& random, qint64 from, qint64 to) {
    QElapsedTimer t;
    t.start();
    // The range is inclusive at both ends, matching the divisor to - from + 1 below.
    for (qint64 n = from; n <= to; ++n)
        g_sink += PickDivisor(random, n);
    return double(t.nsecsElapsed()) / double(to - from + 1);
}

} // namespace

int main() {
    // One generator serves every measurement, so each continues the sequence left by the one
    // before.
    SeededRandom random(20240601);

    std::printf("Items per second (50000 items each)\n");
    std::printf("%-6s %-16s %14s %14s\n", "code", "setting", "first section", "second section");
    for (int code : kCodes) {
        for (const Setting& s : kSettings) {
            const double first = itemsPerSecond(random, code, 0, s);
            const double second = itemsPerSecond(random, code, 1, s);
            std::printf("%-6d %-16s %14.0f %14.0f\n", code, s.name, first, second);
        }
    }

    std::printf("\n100-item paper (mean of 500 papers, microseconds)\n");
    std::printf("%-6s %16s %16s\n", "code", kSettings[0].name, kSettings[1].name);
    double worst = 0;
    for (int code : kCodes) {
        const double a = paperMicroseconds(random, code, kSettings[0]);
        const double b = paperMicroseconds(random, code, kSettings[1]);
        worst = qMax(worst, qMax(a, b));
        std::printf("%-6d %16.1f %16.1f\n", code, a, b);
    }
    std::printf("slowest paper: %.1f us\n", worst);

    std::printf("\nPickDivisor, ns per call\n");
    std::printf("0 … 30000 (table):          %8.1f\n", pickNanoseconds(random, 0, 30000));
    std::printf("30001 … 1030000 (division): %8.1f\n", pickNanoseconds(random, 30001, 1030000));

    // Returning a result that depends on g_sink makes the summed work observable.
    return g_sink == 42 ? 1 : 0;
}
