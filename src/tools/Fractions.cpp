#include "Fractions.h"

#include "DivMul.h"

#include <optional>

namespace Fractions {

qint64 gcd(qint64 a, qint64 b) {
    return DivMul::gcd(a, b);
}

namespace {

std::optional<qint64> readInt(const QString& text) {
    bool ok = false;
    const int v = text.toInt(&ok, 10);
    if (!ok)
        return std::nullopt;
    return v;
}

Outcome message(const QString& text, int emptyInputs) {
    Outcome o;
    o.caption = QStringLiteral("出错信息");
    o.text = text;
    o.emptyInputs = emptyInputs;
    return o;
}

Outcome badInput() {
    return message(QStringLiteral("数据输入有误，请重新检查！"), AllInputs);
}

} // namespace

Outcome compute(const Inputs& in) {
    // Boxes are read in the page's order; the first bad one ends it.
    if (in.mode == Mode::Common) {
        for (const auto& [text, box] : {std::pair{&in.p1, P1}, std::pair{&in.p2, P2}}) {
            const std::optional<qint64> p = readInt(*text);
            if (!p)
                return badInput();
            if (*p == 0)
                return message(QStringLiteral("请在分子栏中输入非0的数字,请重新输入！"), box);
        }
    }
    auto denominator = [](const QString& text) -> std::optional<qint64> {
        return text.isEmpty() ? std::optional<qint64>(1) : readInt(text);
    };
    const std::optional<qint64> q1 = denominator(in.q1);
    if (!q1)
        return badInput();
    if (*q1 == 0)
        return message(QStringLiteral("您输入的分母没有意义，请重新输入！"), Q1);
    const std::optional<qint64> p1 = readInt(in.p1);
    const std::optional<qint64> p2 = p1 ? readInt(in.p2) : std::nullopt;
    if (!p1 || !p2)
        return badInput();
    const std::optional<qint64> q2 = denominator(in.q2);
    if (!q2)
        return badInput();
    if (*q2 == 0)
        return message(QStringLiteral("您输入的分母没有意义，请重新输入！"), Q2);

    const qint64 P1v = *p1, Q1v = *q1, P2v = *p2, Q2v = *q2;
    // Negative numbers have no meaning on this page, in either mode.
    if (P1v < 0 || Q1v < 0 || P2v < 0 || Q2v < 0)
        return message(QStringLiteral("数据输入不能小于0，请您重新输入！"), AllInputs);

    Outcome o;
    if (in.mode == Mode::Common) {
        const qint64 A = P1v * Q2v, B = P2v * Q1v, D = Q1v * Q2v;
        const qint64 g = gcd(gcd(A, B), D);
        o.common = true;
        o.r1num = QString::number(A / g);
        o.r2num = QString::number(B / g);
        o.r1den = o.r2den = QString::number(D / g);
        return o;
    }

    qint64 S = 0, R = Q1v * Q2v;
    switch (in.op) {
    case Plus:
        S = P1v * Q2v + P2v * Q1v;
        break;
    case Minus:
        S = P1v * Q2v - P2v * Q1v;
        if (S < 0) {
            Outcome m = message(QStringLiteral("输入的数据中，前面不能大于后面（否则会出现负数）！"), 0);
            m.emptyOperateResult = true;
            return m;
        }
        break;
    case Times:
        S = P1v * P2v;
        break;
    default:
        if (P2v == 0)
            return message(QStringLiteral("除数不能为0，请重新输入！"), AllInputs);
        S = P1v * Q2v;
        R = Q1v * P2v;
        break;
    }
    o.operate = true;
    if (S == 0) {
        o.num = QStringLiteral("0");
        return o;
    }
    const qint64 e = gcd(S, R);
    o.num = QString::number(S / e);
    o.den = QString::number(R / e);
    return o;
}

} // namespace Fractions
