#include "Sequence.h"

#include "NumberFormat.h"

#include <QRegularExpression>
#include <cmath>
#include <optional>

namespace Sequence {

const QStringList& names() {
    static const QStringList list{QStringLiteral("首项"), QStringLiteral("末项"), QStringLiteral("公差"),
                                  QStringLiteral("项数"), QStringLiteral("数列和")};
    return list;
}

namespace {

Outcome fail(const QString& caption, const QString& text) {
    return {false, {}, caption, text};
}

Outcome notWhole() {
    return fail(QStringLiteral("计算错误"), QStringLiteral("项数不是整数，请您重新输入数据！"));
}
// Givens that no sequence fits: a negative root, a number of terms of 0 or
// less, a division by a zero sum of terms.
Outcome noSequence() {
    return fail(QStringLiteral("计算错误"),
                QStringLiteral("根据您输入的已知条件，找不到这样的等差数列，请您重新输入数据！"));
}
// Givens that many sequences of different lengths fit, so the sought value is
// not fixed by them.
Outcome undetermined() {
    return fail(
        QStringLiteral("条件不足"),
        QStringLiteral("根据您输入的已知条件，项数可以是任意的，求不出确定的结果，请您换一组已知条件！"));
}

bool isWhole(double x) {
    return std::fabs(x - std::round(x)) <= 1e-9 * std::max(1.0, std::fabs(x));
}

// Plain decimals only ("12", "-3", "0.5", ".5"): no exponents, no "inf".
std::optional<double> readNumber(const QString& text) {
    static const QRegularExpression re(QStringLiteral("^[+-]?(\\d+(\\.\\d*)?|\\.\\d+)$"));
    const QString t = text.trimmed();
    if (!re.match(t).hasMatch())
        return std::nullopt;
    return t.toDouble();
}

std::optional<double> readWhole(const QString& text) {
    static const QRegularExpression re(QStringLiteral("^[+-]?\\d{1,9}$"));
    const QString t = text.trimmed();
    if (!re.match(t).hasMatch())
        return std::nullopt;
    return t.toDouble();
}

struct Seq {
    double a1 = 0, an = 0, d = 0, n = 1, S = 0;
    double get(int q) const {
        switch (q) {
        case First:
            return a1;
        case Last:
            return an;
        case Difference:
            return d;
        case Terms:
            return n;
        default:
            return S;
        }
    }
};

// One possible answer before the checks: a whole sequence, or one whose
// number of terms is free when the givens leave it open.
struct Candidate {
    Seq s;
    bool freeTerms = false;
};

// The candidates when the number of terms has to be derived, in the order of
// preference (the plus root of a quadratic first).
QList<Candidate> deriveTerms(const Seq& g, int sought, int missing) {
    QList<Candidate> out;
    auto add = [&out](double a1, double an, double d, double n, double S) {
        out.append(Candidate{Seq{a1, an, d, n, S}, false});
    };
    auto addFree = [&out](const Seq& s) { out.append(Candidate{s, true}); };
    const double a1 = g.a1, an = g.an, d = g.d, S = g.S;
    // The unknown end term when the other end, d and S are known: the roots of
    // a quadratic, and for d = 0 the constant sequence.
    auto otherEnd = [&](bool firstUnknown) {
        const double known = firstUnknown ? an : a1;
        if (d != 0) {
            const double disc = firstUnknown ? d * d + 4 * an * an + 4 * an * d - 8 * d * S
                                             : d * d + 4 * a1 * a1 - 4 * a1 * d + 8 * d * S;
            if (disc < 0)
                return;
            for (const double sign : {1.0, -1.0}) {
                const double x =
                    firstUnknown ? (d + sign * std::sqrt(disc)) / 2 : (-d + sign * std::sqrt(disc)) / 2;
                const double first = firstUnknown ? x : a1, last = firstUnknown ? an : x;
                add(first, last, d, (last - first) / d + 1, S);
            }
        } else if (known != 0) {
            add(known, known, 0, S / known, S);
        } else if (S == 0) {
            addFree({0, 0, 0, 1, 0});
        }
    };

    if (missing == Terms) {
        switch (sought) {
        case First:
            otherEnd(true);
            break;
        case Last:
            otherEnd(false);
            break;
        case Difference:
            if (a1 + an != 0) {
                const double n = 2 * S / (a1 + an);
                add(a1, an, std::fabs(n - 1) < 1e-12 ? 0 : (an - a1) / (n - 1), n, S);
            } else if (S == 0) {
                addFree({a1, an, 0, 1, 0});
            }
            break;
        case Sum:
            if (d != 0) {
                const double n = (an - a1) / d + 1;
                add(a1, an, d, n, (a1 + an) * n / 2);
            } else if (a1 == an) {
                if (a1 == 0)
                    addFree({0, 0, 0, 1, 0});
                else
                    out.append(Candidate{Seq{a1, an, 0, 1, 0}, true}); // S = n·a1 for any n
            }
            break;
        }
        return out;
    }

    // The number of terms is the sought quantity.
    switch (missing) {
    case First:
    case Last:
        if (d != 0) {
            const bool firstMissing = missing == First;
            const double disc = firstMissing ? 4 * an * an + d * d + 4 * an * d - 8 * d * S
                                             : d * d + 4 * a1 * a1 - 4 * a1 * d + 8 * d * S;
            if (disc < 0)
                break;
            for (const double sign : {1.0, -1.0}) {
                const double n = firstMissing ? (2 * an + d + sign * std::sqrt(disc)) / (2 * d)
                                              : (d - 2 * a1 + sign * std::sqrt(disc)) / (2 * d);
                if (firstMissing)
                    add(an - (n - 1) * d, an, d, n, S);
                else
                    add(a1, a1 + (n - 1) * d, d, n, S);
            }
        } else {
            const double term = missing == First ? an : a1;
            if (term != 0)
                add(term, term, 0, S / term, S);
            else if (S == 0)
                addFree({0, 0, 0, 1, 0});
        }
        break;
    case Difference:
        if (a1 + an != 0) {
            const double n = 2 * S / (a1 + an);
            add(a1, an, std::fabs(n - 1) < 1e-12 ? 0 : (an - a1) / (n - 1), n, S);
        } else if (S == 0) {
            addFree({a1, an, 0, 1, 0});
        }
        break;
    case Sum:
        if (d != 0) {
            const double n = (an - a1) / d + 1;
            add(a1, an, d, n, (a1 + an) * n / 2);
        } else if (a1 == an) {
            addFree({a1, an, 0, 1, 0});
        }
        break;
    }
    return out;
}

bool near(double x, double y) {
    return std::fabs(x - y) <= 1e-9 * std::max({1.0, std::fabs(x), std::fabs(y)});
}

// The whole check, built from the quantities: a positive whole number of
// terms, and terms and sum that agree with it. The values are recomputed from
// the rounded number of terms so that the answer carries no rounding noise.
std::optional<Seq> settle(const Candidate& c, int sought, int missing) {
    Seq s = c.s;
    if (c.freeTerms)
        return s;
    if (!(s.n > 0.5) || !isWhole(s.n))
        return std::nullopt;
    s.n = std::round(s.n);
    const double n = s.n;
    if (sought == First || missing == First)
        s.a1 = s.an - (n - 1) * s.d;
    else if (sought == Last || missing == Last)
        s.an = s.a1 + (n - 1) * s.d;
    else if ((sought == Difference || missing == Difference) && n > 1)
        s.d = (s.an - s.a1) / (n - 1);
    if (sought == Sum || missing == Sum)
        s.S = n * (s.a1 + s.an) / 2;
    if (!near(s.an, s.a1 + (n - 1) * s.d) || !near(s.S, n * (s.a1 + s.an) / 2))
        return std::nullopt;
    return s;
}

Outcome shown(double v) {
    if (!std::isfinite(v))
        return noSequence();
    return {true, NumberFormat::general(v == 0 ? 0.0 : v), {}, {}};
}

// A one-term sequence is its own first term, last term and sum.
Outcome oneTermLastSum() {
    return fail(QStringLiteral("输入错误"),
                QStringLiteral("在只有一项的情况下，数列和与未项必须相同才可，请您重新输入数据！"));
}
Outcome oneTermFirstSum() {
    return fail(QStringLiteral("计算错误"),
                QStringLiteral("在只有一项的情况下，首项必须与数列和相同，请您重新输入数据！"));
}

// The rows where the number of terms is given: straight formulas, with the
// page's own messages for a one-term sequence whose givens disagree.
Outcome withTerms(const Seq& g, int sought, int missing) {
    const double a1 = g.a1, an = g.an, d = g.d, n = g.n, S = g.S;
    switch (sought) {
    case First:
        if (missing == Last)
            return shown(S / n - d * n / 2 + d / 2);
        if (missing == Difference)
            return n == 1 && an != S ? oneTermLastSum() : shown(2 * S / n - an);
        return shown(an + d - d * n);
    case Last:
        if (missing == First)
            return shown(S / n + d * n / 2 - d / 2);
        if (missing == Difference)
            return n == 1 && a1 != S ? oneTermFirstSum() : shown(2 * S / n - a1);
        return shown(a1 - d + d * n);
    case Difference:
        if (missing == First) {
            if (n != 1)
                return shown((2 * an - 2 * S / n) / (n - 1));
            return an == S ? shown(0) : oneTermLastSum();
        }
        if (missing == Last) {
            if (n != 1)
                return shown(2 * (S - n * a1) / (n * (n - 1)));
            return a1 == S ? shown(0) : oneTermFirstSum();
        }
        if (n == 1) {
            if (a1 == an)
                return shown(0);
            return fail(QStringLiteral("错误输入"),
                        QStringLiteral("在只有一项的情况下，首项和末项必需相等才行，请重新输入！"));
        }
        return shown((an - a1) / (n - 1));
    default: // Sum
        if (missing == First)
            return shown((an + (an + d - d * n)) * n / 2);
        if (missing == Last)
            return shown((a1 + (d * n - d + a1)) * n / 2);
        if (n == 1 && a1 != an)
            return fail(QStringLiteral("错误输入"),
                        QStringLiteral("在只有一项的情况下，首项和末项必需相等才行，请重新输入！"));
        return shown((a1 + an) * n / 2);
    }
}

} // namespace

Outcome solve(const std::array<int, 3>& given, const std::array<QString, 3>& texts, int sought) {
    // 1. Contradicting choices.
    if (given[0] == given[1] || given[0] == given[2] || given[1] == given[2] || sought == given[0] ||
        sought == given[1] || sought == given[2])
        return fail(QStringLiteral("选项矛盾"),
                    QStringLiteral("请检查您的选项是否正确，看看您的已知条件和所求的选择是不是有相同的！"));
    // 2. Empty boxes.
    for (const QString& t : texts)
        if (t.isEmpty())
            return fail(QStringLiteral("缺少输入项"), QStringLiteral("您有的项目还没有输入，请重新输入！"));
    // 3. Numbers; a zero only as the text "0"; the third box whole.
    std::array<double, 3> v{};
    for (int i = 0; i < 3; ++i) {
        const std::optional<double> x = i < 2 ? readNumber(texts[i]) : readWhole(texts[i]);
        if (!x || (*x == 0 && texts[i] != QLatin1String("0")))
            return fail(QStringLiteral("输入错误"),
                        QStringLiteral("您的输入项目中输入的不是一个有效数字，请您重新输入！"));
        v[i] = *x;
    }
    // 4. The quantities.
    Seq g;
    for (int i = 0; i < 3; ++i) {
        switch (given[i]) {
        case First:
            g.a1 = v[i];
            break;
        case Last:
            g.an = v[i];
            break;
        case Difference:
            g.d = v[i];
            break;
        case Terms:
            g.n = v[i];
            break;
        default:
            g.S = v[i];
            break;
        }
    }
    // 5., 6. A given number of terms, and given end terms.
    if (g.n <= 0)
        return fail(QStringLiteral("项数输入错误"),
                    QStringLiteral("数列的项数必须大于0，请您重新输入项数！"));
    if (g.n != std::floor(g.n))
        return notWhole();
    if (g.a1 < 0 || g.an < 0)
        return fail(QStringLiteral("输入错误"),
                    QStringLiteral("数列的首项和末项都不能小于0，请您重新输入数据！"));

    // 7. The missing quantity is the one neither given nor sought.
    int missing = First;
    while (missing == given[0] || missing == given[1] || missing == given[2] || missing == sought)
        ++missing;
    if (sought != Terms && missing != Terms)
        return withTerms(g, sought, missing);

    // The number of terms has to be derived.
    // The page's own messages come first: a zero common difference with unequal
    // end terms, and a one-term sequence with unequal end terms.
    if (g.d == 0 && ((sought == Sum && missing == Terms) || (sought == Terms && missing == Sum)) &&
        g.a1 != g.an)
        return fail(QStringLiteral("计算错误"),
                    QStringLiteral("公差为0的时候，首项必须与末项相同，请您重新输入数据！"));
    if (sought == Difference && missing == Terms && g.a1 + g.an != 0 && g.a1 != g.an) {
        const double n = 2 * g.S / (g.a1 + g.an);
        if (isWhole(n) && std::round(n) == 1)
            return fail(QStringLiteral("错误输入"),
                        QStringLiteral("在只有一项的情况下，首项和末项必需相等才行，请重新输入！"));
    }

    const QList<Candidate> candidates = deriveTerms(g, sought, missing);
    std::optional<Seq> best;
    bool bestNonNegative = false;
    bool positiveFraction = false;
    for (const Candidate& c : candidates) {
        if (c.freeTerms) {
            // Any length fits; only a value that is the same for all of them can be shown.
            const bool fixedValue = sought != Terms && (sought != Sum || c.s.a1 == 0);
            if (!fixedValue)
                return undetermined();
            return shown(c.s.get(sought));
        }
        if (c.s.n > 0.5 && !isWhole(c.s.n))
            positiveFraction = true;
        const std::optional<Seq> s = settle(c, sought, missing);
        if (!s)
            continue;
        // Among sequences that fit, prefer one whose end terms are not negative,
        // as the page asks of the end terms it is given.
        const bool nonNegative = s->a1 >= -1e-9 && s->an >= -1e-9;
        if (!best || (nonNegative && !bestNonNegative)) {
            best = s;
            bestNonNegative = nonNegative;
        }
    }
    if (best)
        return shown(best->get(sought));
    if (positiveFraction)
        return notWhole();
    return noSequence();
}

} // namespace Sequence
