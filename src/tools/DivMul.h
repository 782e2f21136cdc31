#pragma once

#include <QString>
#include <QStringList>

// The divisors-and-multiples page of the mathematics tools.
namespace DivMul {

enum Mode { Divisors, Multiples, Gcd, Lcm }; // 求约数, 求倍数, 最大公约数, 最小公倍数
const QStringList& modeNames();

// What a mode change puts on the page.
struct ModeLayout {
    QString first;  // caption of the first box
    QString second; // caption of the second box
    bool secondShown;
    int secondMaxLength;
    QString result; // caption of the result
};
ModeLayout layout(int mode);

// A box: trimmed, as a 32-bit integer; anything else counts as 0.
int readBox(const QString& text);

// Every divisor of a, each after five spaces; `count` receives how many.
QString divisors(int a, int* count);
QString divisorsCaption(int count); // "这个数的约数共有 6 个："

qint64 gcd(qint64 a, qint64 b);
qint64 lcm(qint64 a, qint64 b);

// The multiples a, 2a, … up to b, listed in slices like the prime search.
class MultiplesListing {
public:
    // Callers have checked 0 < a <= b and b / a <= MaxRatio.
    void begin(int a, int b);
    bool step(int maxMultiples, QString& batch); // true once done
    bool finished() const { return m_next > m_last; }
    int count() const { return m_count; }
    static QString progressText() { return QStringLiteral("正在查找....请等待"); }
    QString summaryText() const { return QStringLiteral("共有倍数%1个").arg(m_count); }
    static constexpr int MaxRatio = 1000;

private:
    qint64 m_step = 1;
    qint64 m_next = 1;
    qint64 m_last = 0;
    int m_count = 0;
};

} // namespace DivMul
