/*
 * Checks the equation puzzle generator by solving each generated puzzle again from its own text,
 * per family. Families 1 and 2 are parsed into linear rows by side and equations, then solved
 * exactly with Frac by elimination, and the asked value must be the same at every solution. Family
 * 3 tries every distinct digit triple and compares the set of valid answers with what accepts
 * allows. Family 4 grids and family 5 operations are recomputed from the grid cells and the
 * printed definition. Answer judging and the answer block's layout are checked on fixed puzzles.
 */
#include "games/EquationRules.h"
#include "platform/Random.h"

#include <QRegularExpression>
#include <QtTest>

#include <optional>

using namespace EquationRules;

// Fun equations, solved from their own texts: the equations are read back and
// solved, letters are tried digit by digit, grids and new operations are
// evaluated directly.
class TestEquationRules : public QObject {
    Q_OBJECT
private slots:
    void symbolPuzzlesSolve_data();
    void symbolPuzzlesSolve();
    void letterPuzzlesByBruteForce();
    void twoSolutionsAreBothAccepted();
    void judgingIsTextual_data();
    void judgingIsTextual();
    void gridRulesHold();
    void newOperationsMatchDirectEvaluation();
    void answerBlock();
};

namespace {

// Exact fractions for solving the small linear systems.
struct Frac {
    // Fraction kept reduced with a positive denominator whenever built through of, which every
    // operator does; that is why the defaulted == on the fields is exact.
    qint64 n = 0, d = 1;
    // Moves the sign to the numerator and divides by the gcd: of(4, -6) becomes -4/6, then -2/3. A
    // zero numerator has gcd d, so 0/5 becomes 0/1.
    static Frac of(qint64 n, qint64 d = 1) {
        if (d < 0)
            n = -n, d = -d;
        const qint64 g = std::gcd(n < 0 ? -n : n, d);
        return g > 1 ? Frac{n / g, d / g} : Frac{n, d};
    }
    Frac operator+(Frac o) const { return of(n * o.d + o.n * d, d * o.d); }
    Frac operator-(Frac o) const { return of(n * o.d - o.n * d, d * o.d); }
    Frac operator*(Frac o) const { return of(n * o.n, d * o.d); }
    Frac operator/(Frac o) const { return of(n * o.d, d * o.n); }
    bool zero() const { return n == 0; }
    bool operator==(const Frac&) const = default;
};

// a·S1 + b·S2 + c·S3 + k (one side of an equation).
struct Linear {
    std::array<Frac, 3> a{};
    Frac k{};
};

// Reads "12", "○", "3×○", "5Δ", "Δ÷4" joined by ＋ and －.
std::optional<Linear> side(const QString& text, const QStringList& symbols) {
    Linear out;
    static const QRegularExpression term(QStringLiteral("([＋－]?)([^＋－]+)"));
    auto it = term.globalMatch(text);
    while (it.hasNext()) {
        const auto m = it.next();
        const Frac sign = Frac::of(m.captured(1) == QStringLiteral("－") ? -1 : 1);
        QString t = m.captured(2);
        int sym = -1;
        // Symbols are found by containment, and the last one matching wins.
        for (int i = 0; i < 3; ++i)
            if (t.contains(symbols[i]))
                sym = i;
        if (sym < 0) {
            bool ok = false;
            const qint64 v = t.toLongLong(&ok);
            if (!ok)
                return std::nullopt;
            out.k = out.k + sign * Frac::of(v);
            continue;
        }
        Frac coef = Frac::of(1);
        t.remove(symbols[sym]);
        // "Δ÷4" becomes "÷4" once the symbol is removed, and the coefficient is 1/4.
        if (t.startsWith(QStringLiteral("÷"))) {
            coef = Frac::of(1, t.mid(1).toLongLong());
        } else if (!t.isEmpty()) {
            t.remove(QStringLiteral("×"));
            bool ok = false;
            coef = Frac::of(t.toLongLong(&ok));
            if (!ok)
                return std::nullopt;
        }
        out.a[size_t(sym)] = out.a[size_t(sym)] + sign * coef;
    }
    return out;
}

// The equations ⑴ ⑵ ⑶ of a symbol puzzle as rows a·x = b.
QList<std::pair<std::array<Frac, 3>, Frac>> equations(const Puzzle& p) {
    QList<std::pair<std::array<Frac, 3>, Frac>> rows;
    const QStringList symbols{p.s1, p.s2, p.s3};
    for (const QString& line : p.text.split(QLatin1Char('\r'))) {
        const QString t = line.trimmed();
        if (!(t.startsWith(QStringLiteral("⑴")) || t.startsWith(QStringLiteral("⑵")) ||
              t.startsWith(QStringLiteral("⑶"))))
            continue;
        const QStringList sides = t.mid(1).trimmed().split(QStringLiteral("＝"));
        const auto l = side(sides.value(0), symbols), r = side(sides.value(1), symbols);
        // An unreadable side or a line without exactly one ＝ empties the whole result, which the
        // caller rejects as fewer than two rows.
        if (!l || !r || sides.size() != 2)
            return {};
        std::array<Frac, 3> a;
        for (size_t i = 0; i < 3; ++i)
            a[i] = l->a[i] - r->a[i];
        rows.append({a, r->k - l->k});
    }
    return rows;
}

// Solves the rows; returns one solution per choice of the free unknowns
// (0, then 1 for each in turn), or nothing when the rows contradict.
QList<std::array<Frac, 3>> solutions(QList<std::pair<std::array<Frac, 3>, Frac>> rows) {
    QList<int> pivotCol;
    int r = 0;
    for (int col = 0; col < 3 && r < rows.size(); ++col) {
        int piv = -1;
        // Takes the last row with a nonzero entry in this column; any nonzero pivot works, since
        // fractions are exact.
        for (int i = r; i < rows.size(); ++i)
            if (!rows[i].first[size_t(col)].zero())
                piv = i;
        if (piv < 0)
            continue;
        std::swap(rows[r], rows[piv]);
        const Frac f = rows[r].first[size_t(col)];
        for (auto& x : rows[r].first)
            x = x / f;
        rows[r].second = rows[r].second / f;
        // Clears the column from rows both above and below, giving reduced form rather than just
        // echelon form.
        for (int i = 0; i < rows.size(); ++i) {
            if (i == r || rows[i].first[size_t(col)].zero())
                continue;
            const Frac g = rows[i].first[size_t(col)];
            for (size_t j = 0; j < 3; ++j)
                rows[i].first[j] = rows[i].first[j] - g * rows[r].first[j];
            rows[i].second = rows[i].second - g * rows[r].second;
        }
        pivotCol << col;
        ++r;
    }
    // Rows left without a pivot have all-zero coefficients, so a nonzero right side means 0 = c
    // and no solution.
    for (int i = r; i < rows.size(); ++i)
        if (!rows[i].second.zero())
            return {};
    QList<int> free;
    for (int c = 0; c < 3; ++c)
        if (!pivotCol.contains(c))
            free << c;
    QList<std::array<Frac, 3>> out;
    // choice -1 sets every free unknown to 0, then each free unknown is set to 1 in turn. Two free
    // unknowns give 3 solutions; a unique system gives 1.
    for (int choice = -1; choice < int(free.size()); ++choice) {
        std::array<Frac, 3> x{};
        for (int i = 0; i < free.size(); ++i)
            x[size_t(free[i])] = Frac::of(i == choice ? 1 : 0);
        for (int i = 0; i < pivotCol.size(); ++i) {
            Frac v = rows[i].second;
            for (int c : free)
                v = v - rows[i].first[size_t(c)] * x[size_t(c)];
            x[size_t(pivotCol[i])] = v;
        }
        out << x;
    }
    return out;
}

// Puts digits for the letters and evaluates "AB＋BA－C＝…" on both sides.
bool equationHolds(const QString& equation, const QStringList& letters, const std::array<int, 3>& digits) {
    QString e = equation;
    for (int i = 0; i < 3; ++i)
        e.replace(letters[i], QString::number(digits[size_t(i)]));
    const QStringList sides = e.split(QStringLiteral("＝"));
    auto eval = [](const QString& s) {
        qint64 total = 0;
        static const QRegularExpression term(QStringLiteral("([＋－]?)(\\d+)"));
        auto it = term.globalMatch(s);
        while (it.hasNext()) {
            const auto m = it.next();
            total += (m.captured(1) == QStringLiteral("－") ? -1 : 1) * m.captured(2).toLongLong();
        }
        return total;
    };
    return sides.size() == 2 && eval(sides[0]) == eval(sides[1]);
}

} // namespace

void TestEquationRules::symbolPuzzlesSolve_data() {
    QTest::addColumn<int>("family");
    QTest::addColumn<int>("variants");
    QTest::newRow("two equations") << 1 << 10;
    // Over 3000 seeds, family 1 must show 10 distinct variants and family 2 must show 19.
    QTest::newRow("three equations") << 2 << 19;
}

void TestEquationRules::symbolPuzzlesSolve() {
    QFETCH(int, family);
    QFETCH(int, variants);
    QSet<QString> seen;
    for (quint64 seed = 1; seed <= 3000; ++seed) {
        SeededRandom random(seed);
        const Puzzle p = generate(random, family);
        seen.insert(p.variant);
        const QString where = p.variant + QLatin1Char(' ') + p.text;
        const auto rows = equations(p);
        QVERIFY2(rows.size() >= 2, qPrintable(where));
        const auto xs = solutions(rows);
        QVERIFY2(!xs.isEmpty(), qPrintable(where + QStringLiteral(": contradictory")));
        // The asked value as a linear form on (S1, S2, S3), and what it must be.
        std::array<Frac, 3> q{};
        Frac expected = Frac::of(p.answer);
        const int s1 = 0, s3 = 2;
        // This variant asks how many S3 make one S1, so the answer n must satisfy S1 − n·S3 = 0.
        // With n = 4: S1 − 4·S3 = 0.
        if (p.variant == QLatin1String("2.5")) {
            QVERIFY(p.text.endsWith(p.s1 + QStringLiteral("＝（    ）") + p.s3));
            q[s1] = Frac::of(1);
            q[s3] = Frac::of(-p.answer);
            expected = Frac::of(0);
        } else if (p.asked == p.s1 + QStringLiteral("－") + p.s3) {
            q[s1] = Frac::of(1);
            q[s3] = Frac::of(-1);
            QVERIFY(p.text.startsWith(QStringLiteral("看下面的符号算式运算，你知道“") + p.asked));
        } else {
            // Otherwise a single symbol is asked, and its position selects the unit form.
            const int k = int(QStringList{p.s1, p.s2, p.s3}.indexOf(p.asked));
            QVERIFY2(k >= 0, qPrintable(where));
            q[size_t(k)] = Frac::of(1);
            QVERIFY(p.text.startsWith(QStringLiteral("看下面的符号算式运算，你知道") + p.asked +
                                      QStringLiteral("代表什么数字吗？\r  ⑴  ")));
        }
        // The asked value is affine on the solution set. Agreeing at the base point and at each
        // unit step along a free unknown shows it has the same value for every solution.
        for (const auto& x : xs) {
            Frac v{};
            for (size_t i = 0; i < 3; ++i)
                v = v + q[i] * x[i];
            QVERIFY2(v == expected,
                     qPrintable(where + QStringLiteral(" answer ") + QString::number(p.answer)));
        }
        if (p.variant != QLatin1String("2.5"))
            QCOMPARE(p.answerText, p.asked + QStringLiteral("＝") + QString::number(p.answer));
        QVERIFY(p.answer >= 0);
        QVERIFY(!p.hint.isEmpty());
        // Surrounding spaces are ignored when judging, and a neighbouring number is refused.
        QVERIFY(accepts(p, QStringLiteral(" ") + QString::number(p.answer) + QStringLiteral(" ")));
        QVERIFY(!accepts(p, QString::number(p.answer + 1)));
    }
    QCOMPARE(seen.size(), variants);
}

void TestEquationRules::letterPuzzlesByBruteForce() {
    QSet<QString> seen;
    for (quint64 seed = 1; seed <= 1500; ++seed) {
        SeededRandom random(seed);
        const Puzzle p = generate(random, 3);
        seen.insert(p.variant + QString::number(p.letterNumber) +
                    (p.largest ? QStringLiteral("+") : QString()));
        const QStringList letters{p.s1, p.s2, p.s3};
        const QStringList lines = p.text.split(QLatin1Char('\r'));
        QCOMPARE(lines.size(), 2);
        const QString equation = lines[1].trimmed();
        // That word in the first line demands the letters in falling order, a > b > c. Digits run
        // from 1 to 9 and are all different.
        const bool ordered = lines[0].contains(QStringLiteral("大于"));
        // Every triple of different digits that makes the equation true.
        QList<qint64> values;
        for (int a = 1; a <= 9; ++a)
            for (int b = 1; b <= 9; ++b)
                for (int c = 1; c <= 9; ++c) {
                    if (a == b || b == c || a == c || (ordered && !(a > b && b > c)))
                        continue;
                    if (!equationHolds(equation, letters, {a, b, c}))
                        continue;
                    // The value asked: L1L2L3, L3L2L1 or L1＋L2＋L3.
                    values << (p.letterCase == 3   ? 100 * c + 10 * b + a
                               : p.letterCase == 5 ? a + b + c
                                                   : 100 * a + 10 * b + c);
                }
        QVERIFY2(!values.isEmpty(), qPrintable(p.text));
        std::sort(values.begin(), values.end());
        values.erase(std::unique(values.begin(), values.end()), values.end());
        // In case 3 only the largest or the smallest reversed number counts, as p.largest chooses.
        if (p.letterCase == 3)
            values = {p.largest ? values.last() : values.first()};
        QVERIFY2(values.contains(p.answer), qPrintable(p.text));
        // Every number from 1 to 999 must be accepted exactly when brute force found it.
        for (qint64 v = 1; v <= 999; ++v)
            QCOMPARE(accepts(p, QString::number(v)), values.contains(v));
        QVERIFY(p.answerText.startsWith(p.asked + QStringLiteral("＝")));
    }
    QCOMPARE(seen.size(), 12); // 0, 1 (k = 6, 7, 8), 2, 3 (largest, smallest), 4, 5 (s = 6 … 9)
}

void TestEquationRules::twoSolutionsAreBothAccepted() {
    // No upper seed limit: this runs until a seed yields letter case 1 with number 8, whose
    // equation has exactly the two readings tested.
    for (quint64 seed = 1;; ++seed) {
        SeededRandom random(seed);
        const Puzzle p = generate(random, 3);
        if (p.letterCase != 1 || p.letterNumber != 8)
            continue;
        QVERIFY(accepts(p, QStringLiteral("521")));
        QVERIFY(accepts(p, QStringLiteral("431")));
        QVERIFY(!accepts(p, QStringLiteral("125")));
        // The answer text lists both solutions after the asked letters.
        QCOMPARE(p.answerText, p.asked + QStringLiteral("＝521或431"));
        break;
    }
}

// Judging compares text after trimming whitespace, not numeric value, so "012" and "12.0" fail
// although they equal 12.
void TestEquationRules::judgingIsTextual_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("right");
    QTest::newRow("plain") << "12" << true;
    QTest::newRow("spaces") << " 12\t" << true;
    QTest::newRow("leading zero") << "012" << false;
    QTest::newRow("decimal") << "12.0" << false;
    QTest::newRow("empty") << "" << false;
}

void TestEquationRules::judgingIsTextual() {
    QFETCH(QString, typed);
    QFETCH(bool, right);
    Puzzle p;
    p.family = 1;
    p.answer = 12;
    QCOMPARE(accepts(p, typed), right);
}

void TestEquationRules::gridRulesHold() {
    QSet<QString> placeholders;
    QSet<int> missing;
    for (quint64 seed = 1; seed <= 800; ++seed) {
        SeededRandom random(seed);
        const Puzzle p = generate(random, 4);
        for (int row = 1; row <= 4; ++row) {
            // Row r holds lbl(3r−2), lbl(3r−1), lbl(3r) and lbl(12+r).
            const int x = p.grid[size_t(3 * row - 3)], y = p.grid[size_t(3 * row - 2)],
                      z = p.grid[size_t(3 * row - 1)];
            QVERIFY(x >= 1 && x <= 9 && y >= 1 && y <= 9 && z >= 1 && z <= 9);
            const int fourth = p.grid[size_t(11 + row)];
            // With x, y, z = 2, 3, 4, rule 0 gives 10, rule 1 gives 9 and rule 2 gives 18.
            QCOMPARE(fourth, p.rule == 0 ? x * y + z : p.rule == 1 ? x + y + z : (x + z) * y);
        }
        // missing is a 1-based cell number, and all 16 cells must be hidden by some seed.
        QCOMPARE(p.answer, p.grid[size_t(p.missing - 1)]);
        QCOMPARE(p.cellText(p.missing), p.placeholder);
        QCOMPARE(p.text,
                 QStringLiteral("在下面表格中的") + p.placeholder + QStringLiteral("处，该填什么数字呢？"));
        QCOMPARE(p.answerText, p.placeholder + QStringLiteral("＝") + QString::number(p.answer));
        QVERIFY(p.hint.startsWith(QStringLiteral("仔细观察，可以发现：\r每行中第一项")));
        placeholders.insert(p.placeholder);
        missing.insert(p.missing);
    }
    QCOMPARE(placeholders.size(), 7);
    QCOMPARE(missing.size(), 16);
}

void TestEquationRules::newOperationsMatchDirectEvaluation() {
    QSet<QString> seen;
    for (quint64 seed = 1; seed <= 800; ++seed) {
        SeededRandom random(seed);
        const Puzzle p = generate(random, 5);
        seen.insert(p.variant);
        const QStringList lines = p.text.split(QLatin1Char('\r'));
        QCOMPARE(lines.size(), 3);
        QCOMPARE(lines[0], QStringLiteral("对任意自然数a,b，定义新运算“") + p.op + QStringLiteral("”："));
        // The definition as written, applied step by step.
        const QString def = lines[1].mid(2 + int(p.op.size()));
        std::function<qint64(qint64, qint64)> op;
        if (def == QStringLiteral("＝a×b－a＋b"))
            op = [](qint64 a, qint64 b) { return a * b - a + b; };
        else if (def == QStringLiteral("＝(a＋2)×b"))
            op = [](qint64 a, qint64 b) { return (a + 2) * b; };
        else if (def == QStringLiteral("＝a×a＋b×b"))
            op = [](qint64 a, qint64 b) { return a * a + b * b; };
        else if (def.startsWith(QStringLiteral("＝a×(b＋a)－a＋"))) {
            const qint64 w = def.mid(QStringLiteral("＝a×(b＋a)－a＋").size()).toLongLong();
            QVERIFY(w >= 1 && w <= 19);
            op = [w](qint64 a, qint64 b) { return a * (b + a) - a + w; };
        }
        QVERIFY2(op, qPrintable(def));
        QVERIFY(lines[1].startsWith(QStringLiteral("a") + p.op + QStringLiteral("b")));
        QString question = lines[2];
        QVERIFY(question.startsWith(QStringLiteral("求：")) &&
                question.endsWith(QStringLiteral("＝(     )")));
        question = question.mid(2).chopped(QStringLiteral("＝(     )").size());
        const QStringList numbers = question.split(p.op);
        QVERIFY(numbers.size() == 2 || numbers.size() == 3);
        qint64 v = numbers[0].toLongLong();
        // Chains are applied left to right: "3⊕4⊕5" is op(op(3, 4), 5). With a×b－a＋b, op(3, 4) =
        // 12 − 3 + 4 = 13.
        for (int i = 1; i < numbers.size(); ++i)
            v = op(v, numbers[i].toLongLong());
        QCOMPARE(qint64(p.answer), v);
        QCOMPARE(p.answerText, QString::number(v));
    }
    QCOMPARE(seen.size(), 8);
}

// The separator line has 113 dashes. Family 4 grids start the block with one line break, and the
// other families with two.
void TestEquationRules::answerBlock() {
    Puzzle grid;
    grid.family = 4;
    grid.answerText = QStringLiteral("A＝12");
    const QString line = QStringLiteral("<Textline><Left>") + QString(113, QLatin1Char('-'));
    QCOMPARE(EquationRules::answerBlock(grid),
             QStringLiteral("\r") + line + QStringLiteral("\r<Title1><Right>本题答案:A＝12"));
    Puzzle other = grid;
    other.family = 1;
    QCOMPARE(EquationRules::answerBlock(other),
             QStringLiteral("\r\r") + line + QStringLiteral("\r<Title1><Right>本题答案:A＝12"));
}

QTEST_APPLESS_MAIN(TestEquationRules)
#include "tst_equationrules.moc"
