#include "Primes.h"

#include <array>
#include <cmath>

namespace Primes {

namespace {

// Trial division up to the rounded square root, as the page has always done;
// the rounding never falls below the integer square root, so it is exact.
int smallestDivisor(int n) {
    const int r = int(std::lround(std::sqrt(double(n))));
    for (int i = 2; i <= r; ++i)
        if (n % i == 0)
            return i;
    return 0;
}

// The 65 primes 2 … 313. With at most five digits, whatever is left after
// dividing by all of them is itself prime (317² has six digits).
constexpr std::array<int, 65> SmallPrimes{2,   3,   5,   7,   11,  13,  17,  19,  23,  29,  31,  37,  41,
                                          43,  47,  53,  59,  61,  67,  71,  73,  79,  83,  89,  97,  101,
                                          103, 107, 109, 113, 127, 131, 137, 139, 149, 151, 157, 163, 167,
                                          173, 179, 181, 191, 193, 197, 199, 211, 223, 227, 229, 233, 239,
                                          241, 251, 257, 263, 269, 271, 277, 281, 283, 293, 307, 311, 313};

} // namespace

std::optional<int> readBox(const QString& text) {
    const QString t = text.trimmed();
    if (t.isEmpty() || t.size() > 5)
        return std::nullopt;
    int value = 0;
    for (const QChar c : t) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
        value = value * 10 + (c.unicode() - '0');
    }
    if (value < 1 || value > MaxValue)
        return std::nullopt;
    return value;
}

bool isPrime(int n) {
    return n == 2 || (n > 2 && smallestDivisor(n) == 0);
}

QString verdict(int n) {
    if (n == 1)
        return QStringLiteral("1 即不是质数也不是合数！");
    if (n == 2)
        return QStringLiteral("2是质数！");
    if (n < 3)
        return {};
    const int d = smallestDivisor(n);
    if (d)
        return QStringLiteral("%1是合数---它至少能被%2整除！").arg(n).arg(d);
    return QStringLiteral("%1是质数！").arg(n);
}

QString factorise(int n) {
    QString out;
    int x = n;
    std::size_t i = 0;
    for (;;) {
        const int p = SmallPrimes[i];
        if (x % p == 0 && p < x) {
            x /= p;
            out += QString::number(p) + QStringLiteral("×");
            i = 0;
        } else if (p == x || i == SmallPrimes.size() - 1 || x % p == 0) {
            return out + QString::number(x);
        } else {
            ++i;
        }
    }
}

RangeSearch::Start RangeSearch::begin(int lo, int hi) {
    m_count = 0;
    m_initial.clear();
    m_next = lo;
    m_hi = hi;
    if (lo > hi) {
        m_next = hi + 1;
        return Start::BadRange;
    }
    if (lo == 1 && hi == 1) {
        m_next = hi + 1;
        return Start::NoPrimes;
    }
    if (lo <= 2 && hi >= 2) {
        m_initial = QStringLiteral("2");
        m_count = 1;
    }
    m_next = qMax(lo, 3); // 2 is the initial text
    return Start::Search;
}

bool RangeSearch::step(int maxCandidates, QString& batch) {
    for (int k = 0; k < maxCandidates && m_next <= m_hi; ++k, ++m_next) {
        if (smallestDivisor(m_next) == 0) {
            batch += QStringLiteral("   ") + QString::number(m_next);
            ++m_count;
        }
    }
    return finished();
}

QString RangeSearch::progressText() const {
    return QStringLiteral("已找到%1个质数，请等待！").arg(m_count);
}

QString RangeSearch::summaryText() const {
    if (m_count == 0)
        return QStringLiteral("此范围内没有质数！");
    return QStringLiteral("共查找到%1个质数！").arg(m_count);
}

} // namespace Primes
