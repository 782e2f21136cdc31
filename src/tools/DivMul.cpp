#include "DivMul.h"

namespace DivMul {

const QStringList& modeNames() {
    static const QStringList list{QStringLiteral("求约数"), QStringLiteral("求倍数"),
                                  QStringLiteral("最大公约数"), QStringLiteral("最小公倍数")};
    return list;
}

ModeLayout layout(int mode) {
    switch (mode) {
    case Multiples:
        return {QStringLiteral("初始数："), QStringLiteral("最大值："), true, 5,
                QStringLiteral("倍数共有0个：")};
    case Gcd:
        return {QStringLiteral("约数一："), QStringLiteral("约数二："), true, 5,
                QStringLiteral("最大公约数为：")};
    case Lcm:
        return {QStringLiteral("第一个数："), QStringLiteral("第二个数："), true, 4,
                QStringLiteral("最小公倍数为：")};
    default:
        return {QStringLiteral("请在右侧输入一个约数："), QString(), false, 5,
                QStringLiteral("这个数的约数列举如下：")};
    }
}

int readBox(const QString& text) {
    bool ok = false;
    const int v = text.trimmed().toInt(&ok, 10);
    return ok ? v : 0;
}

QString divisors(int a, int* count) {
    QString out;
    int n = 0;
    for (int i = 1; i <= a; ++i) {
        if (a % i == 0) {
            out += QStringLiteral("     ") + QString::number(i);
            ++n;
        }
    }
    if (count)
        *count = n;
    return out;
}

QString divisorsCaption(int count) {
    return QStringLiteral("这个数的约数共有 %1 个：").arg(count);
}

qint64 gcd(qint64 a, qint64 b) {
    a = a < 0 ? -a : a;
    b = b < 0 ? -b : b;
    while (b) {
        const qint64 t = a % b;
        a = b;
        b = t;
    }
    return a;
}

qint64 lcm(qint64 a, qint64 b) {
    const qint64 g = gcd(a, b);
    return g ? a / g * b : 0;
}

void MultiplesListing::begin(int a, int b) {
    m_step = a;
    m_next = a;
    m_last = b;
    m_count = 0;
}

bool MultiplesListing::step(int maxMultiples, QString& batch) {
    for (int k = 0; k < maxMultiples && m_next <= m_last; ++k, m_next += m_step) {
        batch += QStringLiteral("     ") + QString::number(m_next);
        ++m_count;
    }
    return finished();
}

} // namespace DivMul
