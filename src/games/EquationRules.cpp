/*
 * Builds symbol-arithmetic puzzles in five families and checks typed answers. generate hands a
 * fresh Puzzle to a Maker, whose family method draws numbers and fixes their parity or range so
 * that the asked value comes out whole and not negative. It fills the text, the asked symbol, the
 * answer, the answer text, a hint and a variant tag. The letter family stores only its case and
 * number; letterAnswers and lettersFit solve it again by trying every digit triple, for both the
 * answer text and accepts. answerBlock formats answerText as a trailing block.
 */
#include "EquationRules.h"

#include "platform/Random.h"

#include <algorithm>

namespace EquationRules {

namespace {

QString n(qint64 v) {
    return QString::number(v);
}

// The line break used throughout the puzzle texts.
const QString CR = QStringLiteral("\r");

// The question comes first, then each equation on its own line with ⑴, ⑵ or ⑶ in order, so callers
// pass at most three.
QString symbolText(const QString& asked, const QStringList& equations) {
    static const QStringList marks{QStringLiteral("⑴"), QStringLiteral("⑵"), QStringLiteral("⑶")};
    QString t = QStringLiteral("看下面的符号算式运算，你知道") + asked + QStringLiteral("代表什么数字吗？");
    for (int i = 0; i < equations.size(); ++i)
        t += CR + QStringLiteral("  ") + marks[i] + QStringLiteral("  ") + equations[i];
    return t;
}

// Holds only a reference to the caller's Random, so it must not outlive it. generate builds one
// per puzzle.
class Maker {
public:
    explicit Maker(Random& random) : r(random) {}
    qint64 draw(qint64 lo, qint64 hi) { return r.between(lo, hi); }

    // Gives one drawn triple to s1, s2 and s3. The families then name them S1 … S3, or L1 … L3 for
    // letters.
    void pickSymbols(Puzzle& p, const QList<std::array<QString, 3>>& triples) {
        const auto& t = triples[int(r.below(triples.size()))];
        p.s1 = t[0];
        p.s2 = t[1];
        p.s3 = t[2];
    }

    // The puzzle asks for `symbol`; the answer text is symbol ＝ answer.
    static void ask(Puzzle& p, const QString& symbol, qint64 answer, const QStringList& equations,
                    const QString& hint) {
        // The answer is narrowed to qint32, and the answer text always reads "symbol＝value".
        p.asked = symbol;
        p.answer = qint32(answer);
        p.answerText = symbol + QStringLiteral("＝") + n(answer);
        p.text = symbolText(symbol, equations);
        p.hint = hint;
    }

    void family1(Puzzle& p);
    void family2(Puzzle& p);
    void family3(Puzzle& p);
    void family4(Puzzle& p);
    void family5(Puzzle& p);

    Random& r;
};

void Maker::family1(Puzzle& p) {
    pickSymbols(p, symbolTriples());
    const QString &S1 = p.s1, &S2 = p.s2;
    const QString plus = QStringLiteral("＋"), minus = QStringLiteral("－"), eq = QStringLiteral("＝");
    const int variant = int(draw(1, 4));
    const int order = variant == 2 ? int(draw(1, 2)) : 1;
    const int sub = int(draw(1, 2));
    // The tag holds variant and sub, and for variant 2 also the equation order: variant 2, order
    // 2, sub 1 gives "1.2.21", while variant 3, sub 2 gives "1.3.2".
    p.variant = QStringLiteral("1.%1.%2").arg(variant).arg(variant == 2 ? order * 10 + sub : sub);
    switch (variant) {
    case 1: {
        // N is even, so S1 + S1 = N gives S1 = N / 2. With sub 1, m ≥ N / 2 keeps S2 = m − N / 2
        // at zero or more; N = 20 and m = 35 give S2 = 25. With sub 2, m < N / 2 keeps S2 at one
        // or more; m = 3 gives S2 = 7.
        const qint64 N = 2 * draw(4, 39);
        const QString hint = QStringLiteral("本题可以先算(2)式，得出") + S1 +
                             QStringLiteral("的值，然后带入(1)式，得出") + S2 + QStringLiteral("的值。");
        if (sub == 1) {
            const qint64 m = draw(N / 2, 100);
            ask(p, S2, m - N / 2, {S1 + plus + S2 + eq + n(m), S1 + plus + S1 + eq + n(N)}, hint);
        } else {
            const qint64 m = draw(0, N / 2 - 1);
            ask(p, S2, N / 2 - m, {S1 + minus + S2 + eq + n(m), S1 + plus + S1 + eq + n(N)}, hint);
        }
        break;
    }
    case 2: {
        // The sum and the difference fix S1 = (P + Q) / 2 and S2 = (Q − P) / 2. Q is bumped,
        // possibly to 101, to make Q − P even. For example, P = 7 and Q = 20 give Q = 21, so S1 =
        // 14 and S2 = 7.
        const qint64 P = draw(1, 69);
        qint64 Q = draw(P + 1, 100);
        if ((Q - P) % 2)
            Q += 1;
        const QString sum = S1 + plus + S2 + eq + n(Q);
        const QString diff = S1 + minus + S2 + eq + n(P);
        const QStringList eqs = order == 1 ? QStringList{sum, diff} : QStringList{diff, sum};
        if (sub == 1)
            ask(p, S1, (P + Q) / 2, eqs,
                QStringLiteral("仔细观察两式，可以发现：\r(1)式与(2)式的和，是2倍") + S1 +
                    QStringLiteral("的值，从而可求。"));
        else
            ask(p, S2, (Q - P) / 2, eqs,
                (order == 1 ? QStringLiteral("仔细观察两式，可以发现：\r(1)式与(2)式的差，是2倍")
                            : QStringLiteral("仔细观察两式，可以发现：\r(2)式与(1)式的差，是2倍")) +
                    S2 + QStringLiteral("的值，从而可求。"));
        break;
    }
    case 3: {
        // S1 is P + k with sub 1 and Q − k with sub 2. The draws keep Q at P + k or more, so S2 is
        // never negative: k = 4, P = 30 and Q = 50 give S1 = 34 and S2 = 16.
        const qint64 k = draw(1, 10);
        if (sub == 1) {
            const qint64 P = draw(11, 69);
            const qint64 Q = draw(P + k, 119);
            ask(p, S2, Q - P - k, {S1 + minus + n(k) + eq + n(P), S1 + plus + S2 + eq + n(Q)},
                QStringLiteral("根据(2)式－(1)式，便可计算出") + S2);
        } else {
            const qint64 P = draw(1, 49);
            const qint64 Q = draw(P + k, 99);
            ask(p, S2, Q - k - P, {n(k) + plus + S1 + eq + n(Q), S1 + minus + S2 + eq + n(P)},
                QStringLiteral("根据(1)式计算出") + S1 + QStringLiteral("，然后带入(2)式，从而可求。"));
        }
        break;
    }
    default: {
        if (sub == 1) {
            // Subtracting the first equation from the second leaves 2·S1 = Q − P + b − a. The
            // lower end P + a − b for Q keeps that at zero or more, and the bump makes it even.
            // For example, a = 3, b = 8, P = 25 and Q = 40 give S1 = 10 and S2 = 27.
            const qint64 a = draw(1, 10);
            const qint64 b = draw(a, a + 10);
            const qint64 P = draw(20, 49);
            qint64 Q = draw(P + a - b, 100);
            if ((Q + b - P - a) % 2)
                Q += 1;
            ask(p, S1, (Q + b - P - a) / 2,
                {S2 + plus + n(b) + minus + S1 + eq + n(P), S1 + plus + n(a) + plus + S2 + eq + n(Q)},
                QStringLiteral("仔细观察两式，可以发现：\r两式相减后可以把") + S2 +
                    QStringLiteral("消掉，只剩") + S1 + QStringLiteral("，从而可求。"));
        } else {
            // b × S1 = b·N gives S1 = N. S2 is then (x + N)·c, so the division by c is exact: b =
            // 5, N = 3, x = 10 and c = 4 give S2 = 52.
            const qint64 b = draw(2, 11);
            const qint64 N = draw(1, 11);
            const qint64 x = draw(0, 49);
            const qint64 c = draw(2, 9);
            ask(p, S2, (x + N) * c,
                {n(b) + QStringLiteral("×") + S1 + eq + n(b * N),
                 S2 + QStringLiteral("÷") + n(c) + minus + S1 + eq + n(x)},
                QStringLiteral("先从(1)式计算出") + S1 + QStringLiteral("，然后再代入(2)式，进行求解。"));
        }
        break;
    }
    }
}

void Maker::family2(Puzzle& p) {
    pickSymbols(p, symbolTriples());
    const QString &S1 = p.s1, &S2 = p.s2, &S3 = p.s3;
    const QString plus = QStringLiteral("＋"), minus = QStringLiteral("－"), eq = QStringLiteral("＝");
    const QString look = QStringLiteral("仔细观察，可以发现：\r");
    const QString rest = QStringLiteral("，从而可求。");
    const int kase = int(draw(1, 6));
    switch (kase) {
    case 1: {
        // The two equations differ by 2·S3 (sub 1) or 2·S2 (sub 2), so s is bumped, possibly to
        // 101, to make s − x even. For example, x = 10 and s = 31 give s = 32 and the answer 11.
        const qint64 x = draw(0, 39);
        qint64 s = draw(x, 100);
        if ((s - x) % 2)
            s += 1;
        const int sub = int(draw(1, 2));
        p.variant = QStringLiteral("2.1.%1").arg(sub);
        if (sub == 1)
            ask(p, S3, (s - x) / 2,
                {S1 + plus + S2 + plus + S3 + eq + n(s), S1 + plus + S2 + minus + S3 + eq + n(x)},
                QStringLiteral("仔细观察两式，可以发现：\r(1)式与(2)式的差，正好可以将") + S1 +
                    QStringLiteral("和") + S2 + QStringLiteral("消掉，只剩") + S3 + rest);
        else
            ask(p, S2, (s - x) / 2,
                {S1 + minus + S2 + minus + S3 + eq + n(x), S1 + plus + S2 + minus + S3 + eq + n(s)},
                QStringLiteral("仔细观察两式，可以发现：\r(2)式与(1)式的差，正好可以将") + S1 +
                    QStringLiteral("和") + S3 + QStringLiteral("消掉，只剩") + S2 + rest);
        break;
    }
    case 2: {
        qint64 a = draw(5, 30);
        const qint64 b = draw(30, 79);
        qint64 c = draw(b - a, a + b - 1);
        const int sub = int(draw(1, 3));
        p.variant = QStringLiteral("2.2.%1").arg(sub);
        // The parity is fixed first so the answer is whole.
        if (sub == 1 && (a + c - b) % 2)
            a += 1;
        if (sub == 2 && (a + b - c) % 2)
            c -= 1;
        if (sub == 3 && (b - a + c) % 2)
            a -= 1;
        // a + c − b, a + b − c and b + c − a differ by even amounts, so the one adjustment above
        // makes all three symbols whole. For example, a = 10, b = 40, c = 35 with sub 1 gives a =
        // 11, and then S1 = 3, S2 = 8, S3 = 32.
        const QStringList eqs{S1 + plus + S2 + eq + n(a), S2 + plus + S3 + eq + n(b),
                              S3 + plus + S1 + eq + n(c)};
        if (sub == 1)
            ask(p, S1, (a + c - b) / 2, eqs,
                look + QStringLiteral("(1)式＋(3)式－(2)式的差，正好可以将") + S2 + QStringLiteral("与") +
                    S3 + QStringLiteral("消掉，只剩") + S1 + rest);
        else if (sub == 2)
            ask(p, S2, (a + b - c) / 2, eqs,
                look + QStringLiteral("(1)式＋(2)式－(3)式的差，正好可以将") + S1 + QStringLiteral("与") +
                    S3 + QStringLiteral("消掉，只剩") + S2 + rest);
        else
            ask(p, S3, (b + c - a) / 2, eqs,
                look + QStringLiteral("(2)式＋(3)式－(1)式的差，正好可以将") + S2 + QStringLiteral("与") +
                    S1 + QStringLiteral("消掉，只剩") + S3 + rest);
        break;
    }
    case 3: {
        qint64 d = draw(1, 59);
        qint64 e = draw(1, 59);
        qint64 c = draw(d + e, 120);
        // Half the time the puzzle asks for S1 − S3 = d + e from the first two equations only. The
        // value already drawn for c is left unused.
        if (r.below(2) == 0) {
            p.variant = QStringLiteral("2.3.0");
            const QString expr = S1 + minus + S3;
            p.asked = expr;
            p.answer = qint32(d + e);
            p.answerText = expr + eq + n(d + e);
            p.text = QStringLiteral("看下面的符号算式运算，你知道“") + expr + QStringLiteral("”是多少吗？") +
                     CR + QStringLiteral("  ⑴  ") + S1 + minus + S2 + eq + n(d) + CR +
                     QStringLiteral("  ⑵  ") + S2 + minus + S3 + eq + n(e);
            p.hint = look + QStringLiteral("(1)式＋(2)式，正好可以得") + expr + rest;
            break;
        }
        const int sub = int(draw(1, 3));
        p.variant = QStringLiteral("2.3.%1").arg(sub);
        // c + d + e, c + e − d and c − d − e differ by 2d or 2e, so one bump makes every symbol
        // whole. Since c ≥ d + e, S3 is not negative. For example, d = 5, e = 7 and c = 20 give S1
        // = 16, S2 = 11 and S3 = 4.
        if (sub == 1 && (d + e + c) % 2)
            d += 1;
        if (sub == 2 && (c + e - d) % 2)
            e += 1;
        if (sub == 3 && (c - e - d) % 2)
            c += 1;
        const QStringList eqs{S1 + minus + S2 + eq + n(d), S2 + minus + S3 + eq + n(e),
                              S3 + plus + S1 + eq + n(c)};
        if (sub == 1)
            ask(p, S1, (c + d + e) / 2, eqs,
                look + QStringLiteral("(1)式＋(2)式＋(3)式的和，正好可以将") + S2 + QStringLiteral("与") +
                    S3 + QStringLiteral("消掉，只剩") + S1 + rest);
        else if (sub == 2)
            ask(p, S2, (c + e - d) / 2, eqs,
                look + QStringLiteral("(2)式＋(3)式－(1)式的差，正好可以将") + S1 + QStringLiteral("与") +
                    S3 + QStringLiteral("消掉，只剩") + S2 + rest);
        else
            ask(p, S3, (c - d - e) / 2, eqs,
                look + QStringLiteral("(3)式－(2)式－(1)式的差，正好可以将") + S1 + QStringLiteral("与") +
                    S2 + QStringLiteral("消掉，只剩") + S3 + rest);
        break;
    }
    case 4: {
        qint64 c = draw(1, 30);
        const qint64 b = draw(c + 1, 70);
        // b − S1 = S2 and S1 − S2 = c give S1 = (b + c) / 2 and S2 = (b − c) / 2. Lowering c,
        // possibly to 0, makes these whole and leaves b − c at least 2, so v2 ≥ 1. For example, b
        // = 41 and c = 10 become c = 9, v1 = 25 and v2 = 16.
        if ((b + c) % 2)
            c -= 1;
        const qint64 v1 = (b + c) / 2, v2 = (b - c) / 2;
        const int sub = int(draw(1, 2));
        const int which = int(draw(1, 3));
        p.variant = QStringLiteral("2.4.%1.%2").arg(sub).arg(which);
        if (sub == 1) {
            // v starts at v2, so S3 = v − v2 is never negative.
            const qint64 v = draw(v2, b + c - 1);
            const QStringList eqs{n(b) + minus + S1 + eq + S2, S1 + minus + S2 + eq + n(c),
                                  S2 + plus + S3 + eq + n(v)};
            const QString useless = QStringLiteral("仔细观察，可以发现(3)式其实没有用：\r");
            if (which == 1)
                ask(p, S1, v1, eqs,
                    useless + QStringLiteral("(2)式－(1)式的差，正好可以将") + S2 +
                        QStringLiteral("消掉，只剩") + S1 + rest);
            else if (which == 2)
                ask(p, S2, v2, eqs,
                    useless + QStringLiteral("(1)式＋(2)式的和，正好可以将") + S1 +
                        QStringLiteral("消掉，只剩") + S2 + rest);
            else
                ask(p, S3, v - v2, eqs,
                    look + QStringLiteral("2×(3)式＋(1)式＋(2)式的和，正好可以将") + S1 +
                        QStringLiteral("与") + S2 + QStringLiteral("消掉，只剩") + S3 + rest);
        } else {
            // v stays below v2, so S3 = v2 − v is at least 1. Because v2 ≥ 1, the range is never
            // empty.
            const qint64 v = draw(0, (b - c) / 2 - 1);
            const QStringList eqs{n(b) + minus + S1 + eq + S2, S2 + minus + S3 + eq + n(v),
                                  S1 + minus + S2 + eq + n(c)};
            const QString useless = QStringLiteral("仔细观察，可以发现(2)式其实没有用：\r");
            if (which == 1)
                ask(p, S1, v1, eqs,
                    useless + QStringLiteral("(1)式－(3)式的差，正好可以将") + S2 +
                        QStringLiteral("消掉，只剩") + S1 + rest);
            else if (which == 2)
                ask(p, S2, v2, eqs,
                    useless + QStringLiteral("(1)式＋(3)式的和，正好可以将") + S1 +
                        QStringLiteral("消掉，只剩") + S2 + rest);
            else
                ask(p, S3, v2 - v, eqs,
                    look + QStringLiteral("(1)式＋(3)式＋2×(2)式的和，正好可以将") + S1 +
                        QStringLiteral("与") + S2 + QStringLiteral("消掉，只剩") + S3 + rest);
        }
        break;
    }
    case 5: {
        p.variant = QStringLiteral("2.5");
        // Substituting gives S1 = e·d·S3, so e = 3 and d = 4 give 12. The answer text here is the
        // bare number, not the "symbol＝value" form.
        const qint64 e = draw(2, 8);
        const qint64 d = draw(2, 10);
        p.asked = S1;
        p.answer = qint32(e * d);
        p.answerText = n(e * d);
        p.text = QStringLiteral("  ⑴  ") + S1 + eq + n(e) + S2 + CR + QStringLiteral("  ⑵  ") + S2 + eq +
                 n(d) + S3 + CR + QStringLiteral("看上面的符号运算，请在下面的括号里填上正确的数字。") + CR +
                 QStringLiteral("    ") + S1 + QStringLiteral("＝（    ）") + S3;
        p.hint = QStringLiteral("本题可将(2)式带入(1)式，消掉") + S2 + QStringLiteral("，从而可求。");
        break;
    }
    default: {
        const qint64 P = draw(2, 5);
        const qint64 Q = draw(2, 6);
        const qint64 k = draw(1, 4);
        // t is k(PQ + 1), so S3 + PQ·S3 = t gives S3 = k. For example, P = 2, Q = 3 and k = 2 give
        // t = 14, S3 = 2, S2 = 6 and S1 = 12.
        const qint64 t = k * (P * Q + 1);
        const int which = int(draw(1, 3));
        p.variant = QStringLiteral("2.6.%1").arg(which);
        const QStringList eqs{S1 + eq + n(P) + S2, S2 + eq + n(Q) + S3, S3 + plus + S1 + eq + n(t)};
        const QString hint =
            QStringLiteral("本题可逐个算式得出相应的等量关系，依次带入其它算式，计算出结果。");
        if (which == 1)
            ask(p, S1, P * Q * k, eqs, hint);
        else if (which == 2)
            ask(p, S3, k, eqs, hint);
        else
            ask(p, S2, Q * k, eqs, hint);
        break;
    }
    }
}

void Maker::family3(Puzzle& p) {
    pickSymbols(p, letterTriples());
    const QString &L1 = p.s1, &L2 = p.s2, &L3 = p.s3;
    const QString plus = QStringLiteral("＋"), eq = QStringLiteral("＝");
    // The case stays in letterCase. For cases 0 … 4, p.answer holds one fixed solution, while the
    // answer text and accepts work from letterAnswers and lettersFit instead.
    const int kase = int(draw(0, 5));
    p.letterCase = kase;
    p.variant = QStringLiteral("3.%1").arg(kase);
    const QString head = QStringLiteral("下面是一个由") + L1 + QStringLiteral("、") + L2 +
                         QStringLiteral("、") + L3 + QStringLiteral("组成的等式，") + L1 +
                         QStringLiteral("、") + L2 + QStringLiteral("、") + L3;
    const QString L123 = L1 + L2 + L3;
    const QString whichNumber =
        QStringLiteral("分别是1～9中的不同整数，你知道数字") + L123 + QStringLiteral("代表什么数吗？");
    const QString twice = L1 + L1 + plus + L2 + L2 + plus + L3 + L3;
    QString condition, equation;
    switch (kase) {
    case 0:
        condition = whichNumber;
        equation = twice + eq + L123;
        // 1, 9, 8 fits: 11 × 18 = 198.
        p.answer = 198;
        p.hint = QStringLiteral("先看个位数，因为") + L1 + plus + L2 + plus + L3 +
                 QStringLiteral("的结果为") + L3 + QStringLiteral(",那么") + L1 + plus + L2 +
                 QStringLiteral("＝10,因为运算的每个数都小于100，所以") + L1 +
                 QStringLiteral("应小于3。然后用排除法可进行计算，得出答案！");
        break;
    case 1: {
        const int k = int(draw(6, 8));
        p.letterNumber = k;
        condition = QStringLiteral("分别是1～9中的不同整数，且") + L1 + QStringLiteral("大于") + L2 +
                    QStringLiteral(",") + L2 + QStringLiteral("大于") + L3 + QStringLiteral("你知道数字") +
                    L123 + QStringLiteral("代表什么数吗？");
        equation = twice + eq + n(k) + n(k);
        // For k = 8, both 521 and 431 have falling digits summing to 8. The answer text therefore
        // reads "521或431" while answer holds 521, and accepts takes either one.
        p.answer = k == 6 ? 321 : k == 7 ? 421 : 521;
        p.hint = QStringLiteral("根据算式，易知：11×(") + L1 + plus + L2 + plus + L3 +
                 QStringLiteral(")＝11×") + n(k) + QStringLiteral("。") + CR + QStringLiteral("有") + L1 +
                 plus + L2 + plus + L3 + eq + n(k) + QStringLiteral(",然后可推算出答案！");
        break;
    }
    case 2:
        condition = whichNumber;
        equation = twice + eq + L3 + L1 + L3;
        // a = 2, b = 8, c = 1 fits: 11 × 11 = 121 = 101 × 1 + 10 × 2.
        p.answer = 281;
        p.hint = QStringLiteral("根据算式，易知：11×(") + L1 + plus + L2 + plus + L3 + QStringLiteral(")＝") +
                 L3 + L1 + L3 + QStringLiteral("。") + CR + QStringLiteral("可推算出") + L1 +
                 QStringLiteral("＝2") + L3 + QStringLiteral("。") + CR +
                 QStringLiteral("由三个两位数相加，其和不超过300，可知，") + L3 +
                 QStringLiteral("只能为1或2,用排除法可推算出答案！");
        break;
    case 3:
        // 11a + c = 2b forces a = 1 and leaves c = 3, 5 or 7, so L3L2L1 is 371, 581 or 791. Only
        // the extreme that was asked for counts.
        p.largest = r.below(2) == 0;
        condition = QStringLiteral("分别是1～9中的不同整数，数字") + L3 + L2 + L1 +
                    (p.largest ? QStringLiteral("最大是几？") : QStringLiteral("最小是几？"));
        equation = L1 + L3 + plus + L1 + QStringLiteral("－") + L2 + eq + L2;
        p.answer = p.largest ? 791 : 371;
        p.hint = QStringLiteral("根据算式，易知：") + L1 + QStringLiteral("＝1。") + CR +
                 QStringLiteral("从而可推算出答案！");
        break;
    case 4:
        condition = whichNumber;
        equation = L1 + L1 + L1 + plus + L2 + L2 + L2 + plus + L3 + L3 + L3 + eq + L1 + L2 + L2 + L3;
        p.answer = 198;
        p.hint = QStringLiteral("先看个位数，因为") + L1 + plus + L2 + plus + L3 +
                 QStringLiteral("的结果为") + L3 + QStringLiteral(",那么") + L1 + plus + L2 +
                 QStringLiteral("＝10,因为运算的每个数都小于100，所以") + L1 +
                 QStringLiteral("应小于3。然后用排除法可计算出") + L3 + QStringLiteral("只能为8，得出答案！");
        break;
    default: {
        // The three rotations add up to 111 times the letters' sum, so every fitting triple has
        // the sum s. The smallest case, 1 + 2 + 3, makes s = 6 reachable.
        const int s = int(draw(6, 9));
        p.letterNumber = s;
        condition = QStringLiteral("分别是1～9中的不同整数，你知道") + L1 + plus + L2 + plus + L3 +
                    QStringLiteral("的值是多少吗？");
        equation = L123 + plus + L2 + L3 + L1 + plus + L3 + L1 + L2 + eq + n(s) + n(s) + n(s);
        p.answer = s;
        p.hint = QStringLiteral("根据算式，可知：100×(") + L1 + plus + L2 + plus + L3 +
                 QStringLiteral(")＋10×(") + L1 + plus + L2 + plus + L3 + QStringLiteral(")＋(") + L1 + plus +
                 L2 + plus + L3 + QStringLiteral(")＝111×") + n(s) + QStringLiteral("。") + CR +
                 QStringLiteral("从而可推算出答案！");
        break;
    }
    }
    p.text = head + condition + CR + QStringLiteral("  ") + equation;
    // Every number that fits is named, so a puzzle with two solutions shows both.
    const QString asked = kase == 3 ? L3 + L2 + L1 : kase == 5 ? L1 + plus + L2 + plus + L3 : L123;
    p.asked = asked;
    QStringList answers;
    // Case 5 yields a single value, since every triple has the same sum, and case 3 yields only
    // the extreme asked for.
    for (qint64 v : letterAnswers(p))
        answers << n(v);
    p.answerText = asked + eq + answers.join(QStringLiteral("或"));
}

void Maker::family4(Puzzle& p) {
    // Cells 1 … 12 hold the three inputs of each row, row by row, and cells 13 … 16 hold the four
    // row results. Every input must be drawn before the rule fills the results.
    for (int i = 0; i < 12; ++i)
        p.grid[size_t(i)] = int(draw(1, 9));
    p.rule = int(draw(0, 2));
    p.variant = QStringLiteral("4.%1").arg(p.rule);
    for (int row = 1; row <= 4; ++row) {
        // Row r reads cells 3r − 2 … 3r (1-based) and writes cell 12 + r. Under rule 2, the row 3,
        // 4, 5 gives (3 + 5) × 4 = 32.
        const int x = p.grid[size_t(3 * row - 3)], y = p.grid[size_t(3 * row - 2)],
                  z = p.grid[size_t(3 * row - 1)];
        p.grid[size_t(11 + row)] = p.rule == 0 ? x * y + z : p.rule == 1 ? x + y + z : (x + z) * y;
    }
    static const QStringList hints{
        QStringLiteral("仔细观察，可以发现：\r每行中第一项与第二项之积与第三项的和，等于第四项的值。"),
        QStringLiteral("仔细观察，可以发现：\r每行中第一项与第二项及第三项的和，等于第四项的值。"),
        QStringLiteral("仔细观察，可以发现：\r每行中第一项与第三项的和，乘以第二项的积，等于第四项的值。")};
    p.hint = hints[p.rule];
    // The hidden cell is 1-based. It may be an input or a row result, and the answer is read back
    // from the grid.
    p.missing = int(draw(1, 16));
    static const QStringList placeholders{QStringLiteral("？"), QStringLiteral("A"), QStringLiteral("X"),
                                          QStringLiteral("Δ"),  QStringLiteral("□"), QStringLiteral("☆"),
                                          QStringLiteral("B")};
    p.placeholder = placeholders[int(draw(0, placeholders.size() - 1))];
    p.answer = p.grid[size_t(p.missing - 1)];
    p.asked = p.placeholder;
    p.text = QStringLiteral("在下面表格中的") + p.placeholder + QStringLiteral("处，该填什么数字呢？");
    p.answerText = p.placeholder + QStringLiteral("＝") + n(p.answer);
}

void Maker::family5(Puzzle& p) {
    static const QStringList ops{QStringLiteral("※"), QStringLiteral("Δ"), QStringLiteral("☆"),
                                 QStringLiteral("⊕")};
    p.op = ops[int(draw(0, 3))];
    p.rule = int(draw(0, 3));
    const qint64 x = draw(1, 15), y = draw(2, 21), z = draw(4, 29);
    // Only rule 3 draws w. For the other rules, p.w is left as it was.
    if (p.rule == 3)
        p.w = draw(1, 19);
    const bool two = r.below(2) == 0;
    p.variant = QStringLiteral("5.%1.%2").arg(p.rule).arg(two ? 2 : 1);
    p.operands = two ? QList<qint64>{x, y, z} : QList<qint64>{x, y};
    QString definition;
    qint64 one = 0, both = 0;
    // The three-operand form chains left to right, (x op y) op z, so `both` applies the rule again
    // with the one-step result as a.
    switch (p.rule) {
    case 0: {
        definition = QStringLiteral("b＝a×b－a＋b");
        const qint64 E = x * y - x + y;
        one = E;
        // a = E and b = z give E·z − E + z, which is z(E + 1) − E.
        both = z * (E + 1) - E;
        break;
    }
    case 1: {
        definition = QStringLiteral("b＝(a＋2)×b");
        const qint64 F = y * (x + 2);
        one = F;
        // For example, x = 3, y = 4 and z = 5 give F = 20 and then (20 + 2) × 5 = 110.
        both = (F + 2) * z;
        break;
    }
    case 2: {
        definition = QStringLiteral("b＝a×a＋b×b");
        const qint64 G = x * x + y * y;
        one = G;
        // The largest case is 15² + 21² = 666, and then 666² + 29² = 444,397, well within qint32.
        both = G * G + z * z;
        break;
    }
    default: {
        definition = QStringLiteral("b＝a×(b＋a)－a") + QStringLiteral("＋") + n(p.w);
        // H = x(y + x) − x, so one = H + w. With a = H + w, a(z + a) − a + w simplifies to (H +
        // w)(H + w + z) − H.
        const qint64 H = x * (x + y - 1);
        one = H + p.w;
        both = (H + p.w) * (H + p.w + z) - H;
        break;
    }
    }
    QString question = n(x) + p.op + n(y);
    if (two)
        question += p.op + n(z);
    // The definition follows "a" and the operator, as in "a※b＝a×b－a＋b".
    p.text = QStringLiteral("对任意自然数a,b，定义新运算“") + p.op + QStringLiteral("”：") + CR +
             QStringLiteral("a") + p.op + definition + CR + QStringLiteral("求：") + question +
             QStringLiteral("＝(     )");
    p.answer = qint32(two ? both : one);
    p.answerText = n(p.answer);
    p.asked = question;
    p.hint =
        QStringLiteral("本题需要将新运算按顺序带入要求的算式中。\r如果有多个新运算符号，可采取分步计算方法，"
                       "将分步运算的结果与算式中相应的数再执行新运算。");
}

} // namespace

// i is 1-based over the 16 cells. Only family 4 replaces the hidden cell with its placeholder.
QString Puzzle::cellText(int i) const {
    if (family == 4 && i == missing)
        return placeholder;
    return QString::number(grid[size_t(i - 1)]);
}

// Ten ordered triples drawn from ○, Δ, □ and ☆, none repeating a symbol within a triple.
QList<std::array<QString, 3>> symbolTriples() {
    const QString o = QStringLiteral("○"), d = QStringLiteral("Δ"), s = QStringLiteral("□"),
                  st = QStringLiteral("☆");
    return {{o, d, s},  {o, s, st}, {o, st, d}, {d, s, o},  {d, st, s},
            {s, st, o}, {st, o, d}, {st, d, o}, {s, d, st}, {s, o, st}};
}

QList<std::array<QString, 3>> letterTriples() {
    return {{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")},
            {QStringLiteral("X"), QStringLiteral("Y"), QStringLiteral("Z")},
            {QStringLiteral("M"), QStringLiteral("N"), QStringLiteral("P")}};
}

Puzzle generate(Random& random) {
    // Draws a family from 1 … 5.
    return generate(random, int(random.between(1, 5)));
}

Puzzle generate(Random& random, int family) {
    Puzzle p;
    p.family = family;
    Maker m(random);
    switch (family) {
    case 1:
        m.family1(p);
        break;
    case 2:
        m.family2(p);
        break;
    case 3:
        m.family3(p);
        break;
    case 4:
        m.family4(p);
        break;
    // Any other number, such as 0 or 6, makes family 5, and the puzzle records 5.
    default:
        p.family = 5;
        m.family5(p);
        break;
    }
    return p;
}

// Each of a, b, c must be a different digit from 1 to 9. `number` matters only in cases 1 and 5,
// and an unknown case never fits.
bool lettersFit(int letterCase, int number, int a, int b, int c) {
    for (int v : {a, b, c})
        if (v < 1 || v > 9)
            return false;
    if (a == b || b == c || a == c)
        return false;
    switch (letterCase) {
    case 0:
        return 11 * (a + b + c) == 100 * a + 10 * b + c;
    case 1:
        return a > b && b > c && 11 * (a + b + c) == 11 * number;
    case 2:
        return 11 * (a + b + c) == 100 * c + 10 * a + c;
    case 3:
        return (10 * a + c) + a - b == b;
    case 4:
        // For example, 198: 111 × 18 = 1998 = 1000 + 990 + 8.
        return 111 * (a + b + c) == 1000 * a + 100 * b + 10 * b + c;
    case 5:
        return (100 * a + 10 * b + c) + (100 * b + 10 * c + a) + (100 * c + 10 * a + b) == 111 * number;
    default:
        return false;
    }
}

// Tries all 729 digit triples and records, per case, the number L1L2L3, L3L2L1 (case 3) or the sum
// (case 5). Duplicates are dropped and the list is sorted from high to low. Case 3 keeps only the
// largest or the smallest, and no fit gives an empty list.
QList<qint64> letterAnswers(const Puzzle& p) {
    QList<qint64> found;
    for (int a = 1; a <= 9; ++a)
        for (int b = 1; b <= 9; ++b)
            for (int c = 1; c <= 9; ++c) {
                if (!lettersFit(p.letterCase, p.letterNumber, a, b, c))
                    continue;
                const qint64 v = p.letterCase == 3   ? 100 * c + 10 * b + a
                                 : p.letterCase == 5 ? a + b + c
                                                     : 100 * a + 10 * b + c;
                if (!found.contains(v))
                    found << v;
            }
    std::sort(found.begin(), found.end(), std::greater<>());
    if (p.letterCase == 3 && !found.isEmpty())
        return {p.largest ? found.first() : found.last()};
    return found;
}

bool accepts(const Puzzle& p, const QString& typed) {
    const QString t = typed.trimmed();
    // Outside the letter family, the trimmed text must equal the number exactly, so "07" is
    // refused for 7.
    if (p.family != 3)
        return t == QString::number(p.answer);
    for (QChar ch : t)
        if (ch < QLatin1Char('0') || ch > QLatin1Char('9'))
            return false;
    if (p.letterCase == 5) {
        // Any triple of the puzzle gives its letters' sum.
        for (int a = 1; a <= 9; ++a)
            for (int b = 1; b <= 9; ++b)
                for (int c = 1; c <= 9; ++c)
                    if (lettersFit(5, p.letterNumber, a, b, c) && t == QString::number(a + b + c))
                        return true;
        return false;
    }
    // Other cases need exactly three digits, taken as L1, L2, L3 in order. A 0 digit fails inside
    // lettersFit.
    if (t.size() != 3)
        return false;
    const int d0 = t[0].digitValue(), d1 = t[1].digitValue(), d2 = t[2].digitValue();
    if (p.letterCase != 3)
        return lettersFit(p.letterCase, p.letterNumber, d0, d1, d2);
    // The number is written L3 L2 L1; it must fit and be the extreme asked for.
    if (!lettersFit(3, 0, d2, d1, d0))
        return false;
    // letterAnswers has already narrowed case 3 to the one extreme, so first() is the only value
    // accepted.
    const QList<qint64> best = letterAnswers(p);
    return !best.isEmpty() && best.first() == t.toInt();
}

QString answerBlock(const Puzzle& p) {
    // A 113-dash separator line, then the titled answer text. Family 4 is preceded by one line
    // break, and every other family by two.
    const QString block = QStringLiteral("<Textline><Left>") + QString(113, QLatin1Char('-')) + CR +
                          QStringLiteral("<Title1><Right>本题答案:") + p.answerText;
    return (p.family == 4 ? CR : CR + CR) + block;
}

} // namespace EquationRules
