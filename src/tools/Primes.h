#pragma once

#include <QString>
#include <optional>

// The primes page of the mathematics tools: reading its boxes, the verdict of
// the test mode, the factorisation, and the range search, which runs in
// slices so that the window can stay responsive while it lists.
namespace Primes {

inline constexpr int MaxValue = 99999; // the boxes take five digits

// A box holds a whole number 1 … 99999 written with digits only; anything
// else (empty, 0, signs, decimals, exponents, "inf") gives nothing.
std::optional<int> readBox(const QString& text);

bool isPrime(int n);

// "2是质数！", "9是合数---它至少能被3整除！", …
QString verdict(int n);

// "2×2×3"; "1" for 1.
QString factorise(int n);

// Lists the primes lo … hi. The text grows as "2   3   5   7": every prime after
// the first (or every prime, when 2 is not in the range) comes after three spaces.
class RangeSearch {
public:
    enum class Start { BadRange, NoPrimes, Search };
    Start begin(int lo, int hi);

    // Looks at up to `maxCandidates` more numbers and appends what it finds to
    // `batch`; true once the whole range has been looked at.
    bool step(int maxCandidates, QString& batch);

    const QString& initialText() const { return m_initial; }
    int count() const { return m_count; }
    bool finished() const { return m_next > m_hi; }
    QString progressText() const; // "已找到12个质数，请等待！"
    QString summaryText() const;  // "共查找到4个质数！" or "此范围内没有质数！"

private:
    int m_next = 1;
    int m_hi = 0;
    int m_count = 0;
    QString m_initial;
};

} // namespace Primes
