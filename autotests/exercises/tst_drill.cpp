/*
 * Tests the drill's question sources against an independent reader, plus its clock, judging and
 * layout rules. holds() writes the answer into the blank and checks that both sides of the equals
 * sign agree exactly: as a quotient with a remainder, as amounts of money, or else through
 * Reader's exact rational arithmetic. For the five first-grade sources, formsOf lists every
 * accepted text shape as an anchored pattern with a range predicate. firstGradeForms draws 20000
 * seeded questions and needs each one to match a form and every form to appear. The remaining
 * slots pin DrillRules outputs against small tables.
 */
#include "exercises/DrillRules.h"
#include "exercises/DrillSources.h"
#include "shell/Gbk.h"

#include <QRegularExpression>
#include <QtTest>

#include <functional>
#include <optional>

// The drill's question sources, checked over many draws by an independent
// reader, and its clock and judging rules.
class TestDrill : public QObject {
    Q_OBJECT
private slots:
    void firstGradeForms_data();
    void firstGradeForms();
    void everySourceIsSound_data();
    void everySourceIsSound();
    void everyQuickTrickAppears();
    void readNumber_data();
    void readNumber();
    void sameNumber_data();
    void sameNumber();
    void timeBar_data();
    void timeBar();
    void tickInterval();
    void answerBoxOverTheBlank();
};

namespace {

using Source = std::function<DrillQuestion(Random&)>;

// Exact rationals, enough for every question the drill asks.
struct Q {
    // Numerator; carries the sign after make().
    __int128 n = 0;
    // Denominator; positive after make().
    __int128 d = 1;
    // Moves the sign to the numerator and divides both parts by their gcd, so equal values have
    // equal fields: make(6, -4) becomes -6/4, gcd 2, giving -3/2.
    static Q make(__int128 n, __int128 d) {
        if (d < 0) {
            n = -n;
            d = -d;
        }
        __int128 a = n < 0 ? -n : n, b = d;
        while (b) {
            const __int128 t = a % b;
            a = b;
            b = t;
        }
        // Zero reduces to 0/1 because gcd(0, d) is d.
        return a > 1 ? Q{n / a, d / a} : Q{n, d};
    }
    // Field-wise equality is only sound because every value built here passes through make().
    bool operator==(const Q& o) const { return n == o.n && d == o.d; }
};

// Reads "12.5＋(3－1)×4÷2" with × ÷ / before ＋ －, left to right; "%" is a hundredth.
class Reader {
public:
    explicit Reader(QString s) : m_s(std::move(s)) {}
    // Fails when any step set m_ok false or when characters remain unread; "3＋" fails for lack of
    // a second number, and "3)" leaves ")" unread.
    std::optional<Q> read() {
        const Q v = expr();
        if (!m_ok || m_at != m_s.size())
            return std::nullopt;
        return v;
    }

private:
    // At the end a null QChar is returned; it is no operator and no digit, so every loop stops
    // there.
    QChar peek() const { return m_at < m_s.size() ? m_s[m_at] : QChar(); }
    Q expr() {
        Q v = term();
        while (peek() == QChar(u'＋') || peek() == QChar(u'－')) {
            const bool plus = m_s[m_at++] == QChar(u'＋');
            const Q w = term();
            // a/b ± c/d is (ad ± cb)/bd; for 1/2＋1/3 this gives (3+2)/6 = 5/6.
            v = Q::make(v.n * w.d + (plus ? 1 : -1) * w.n * v.d, v.d * w.d);
        }
        return v;
    }
    Q term() {
        Q v = factor();
        while (peek() == QChar(u'×') || peek() == QChar(u'÷') || peek() == QLatin1Char('/')) {
            // Both ÷ and / divide; only × multiplies.
            const bool times = m_s[m_at++] == QChar(u'×');
            const Q w = factor();
            // A zero divisor ends the term with m_ok false, so read() returns nothing instead of
            // building a zero denominator.
            if (!times && w.n == 0) {
                m_ok = false;
                return v;
            }
            v = times ? Q::make(v.n * w.n, v.d * w.d) : Q::make(v.n * w.d, v.d * w.n);
        }
        return v;
    }
    Q factor() {
        if (peek() == QLatin1Char('(')) {
            ++m_at;
            const Q v = expr();
            // A missing closing bracket fails the whole read.
            if (peek() != QLatin1Char(')'))
                m_ok = false;
            ++m_at;
            return v;
        }
        __int128 n = 0, d = 1;
        bool digits = false, point = false;
        // Each digit after the point multiplies d by ten, so "12.5" becomes 125/10. A second point
        // stops the number, and read() then fails because characters remain: "1.2.3" reads 12/10
        // and leaves ".3".
        while (peek().isDigit() || (peek() == QLatin1Char('.') && !point)) {
            if (peek() == QLatin1Char('.')) {
                point = true;
            } else {
                n = n * 10 + peek().digitValue();
                if (point)
                    d *= 10;
                digits = true;
            }
            ++m_at;
        }
        if (!digits)
            m_ok = false;
        // A trailing % divides by a further hundred: "12.5%" is 125/1000, which reduces to 1/8.
        if (peek() == QLatin1Char('%')) {
            ++m_at;
            d *= 100;
        }
        return Q::make(n, d);
    }
    QString m_s;
    qsizetype m_at = 0;
    bool m_ok = true;
};

// Money in 分: "3元5角", "12角".
std::optional<qint64> money(const QString& side) {
    // Each match is one amount with its unit; several may follow each other, as in "3元5角".
    static const QRegularExpression part(QStringLiteral("(\\d+)([元角分])"));
    qint64 total = 0;
    qsizetype used = 0;
    auto it = part.globalMatch(side);
    while (it.hasNext()) {
        const auto m = it.next();
        // Units convert to 分: 元 is 100, 角 is 10, 分 is 1, so "3元5角" totals 350.
        const qint64 unit = m.captured(2) == QStringLiteral("元")   ? 100
                            : m.captured(2) == QStringLiteral("角") ? 10
                                                                    : 1;
        total += m.captured(1).toLongLong() * unit;
        used += m.capturedLength();
    }
    // Every character must belong to a matched part: "3元x" uses 2 of 3 characters and fails.
    if (used != side.size())
        return std::nullopt;
    return total;
}

// True when the question with its answer written into the blank is a true statement.
bool holds(const DrillQuestion& q, QString* why) {
    // why is written only for the equals-sign and unreadable failures; the other false results
    // leave it unchanged.
    QString s = q.text;
    s.replace(DrillSources::Blank, q.answer);
    // Spaces are removed after the answer goes in, so padding around the blank or the numbers
    // never reaches the readers.
    s.remove(QLatin1Char(' '));
    const QStringList sides = s.split(QChar(u'＝'));
    if (sides.size() != 2) {
        *why = QStringLiteral("not one equals sign");
        return false;
    }
    // The form a÷b＝q……r holds when 0 ≤ r < b and a = b·q + r; 17÷5＝3……2 passes because 5·3 + 2 =
    // 17.
    if (s.contains(QStringLiteral("……"))) {
        const QStringList qr = sides[1].split(QStringLiteral("……"));
        const QStringList nd = sides[0].split(QChar(u'÷'));
        if (qr.size() != 2 || nd.size() != 2)
            return false;
        const qint64 n = nd[0].toLongLong(), d = nd[1].toLongLong(), quo = qr[0].toLongLong(),
                     rest = qr[1].toLongLong();
        return d > 0 && rest >= 0 && rest < d && n == d * quo + rest;
    }
    // Any money unit anywhere sends both sides to money(), so 1元2角＝12角 compares 120 with 120.
    if (s.contains(QRegularExpression(QStringLiteral("[元角分]")))) {
        const auto a = money(sides[0]), b = money(sides[1]);
        return a && b && *a == *b;
    }
    // The exact comparison makes 0.1＋0.2＝0.3 hold, which would fail in doubles.
    const auto a = Reader(sides[0]).read(), b = Reader(sides[1]).read();
    if (!a || !b) {
        *why = QStringLiteral("unreadable");
        return false;
    }
    return *a == *b;
}

// Truncates each number toward zero, so "12.5" gives 12 and "3/4" gives 3 and 4; used only for the
// grade's size bounds.
QList<qint64> integers(const QString& text) {
    QList<qint64> out;
    static const QRegularExpression number(QStringLiteral("\\d+(\\.\\d+)?"));
    auto it = number.globalMatch(text);
    while (it.hasNext())
        out << qint64(it.next().captured().toDouble());
    return out;
}

// A form of a first-grade source: the exact text with its numbers captured,
// and what those numbers (and the answer) may be.
struct Form {
    // Anchored at both ends, so the text must match exactly, spaces included; the captures are the
    // shown numbers, left to right.
    QRegularExpression pattern;
    // Gets the captured numbers and the answer as an integer, and checks the ranges the source may
    // draw from.
    std::function<bool(const QList<qint64>& n, qint64 answer)> ok;
    Form(const char* p, std::function<bool(const QList<qint64>&, qint64)> f)
        : pattern(QString::fromUtf8(p)), ok(std::move(f)) {}
};

// Inclusive at both ends.
bool in(qint64 v, qint64 lo, qint64 hi) {
    return v >= lo && v <= hi;
}
// 10·draw(2..10) − draw(1..3)
bool nearTens(qint64 v) {
    // Only last digits 7 to 9 can appear: 20 − 3 = 17 is the lowest and 100 − 1 = 99 the highest.
    return in(v, 17, 99) && v % 10 >= 7;
}
// 10·draw(1..4) + draw(4..10)
bool tensPlus(qint64 v) {
    // A last digit of 4 to 9 comes from a draw of 4 to 9; a draw of 10 lands on a round ten of 20
    // to 50, never 10.
    return in(v, 14, 50) && (v % 10 >= 4 || (v % 10 == 0 && v >= 20));
}

QList<Form> formsOf(const QString& source) {
    using N = const QList<qint64>&;
    auto addPair = [](qint64 a, qint64 b) {
        // Sums within ten when the first addend is 1 to 5, or up to 18 when it is 6 to 9.
        return (in(a, 1, 5) && in(b, 1, 4)) || (in(a, 6, 9) && in(b, 1, 9));
    };
    // A teen minus at most its last digit, so no borrowing: 17−5 passes, 17−8 fails.
    auto kind5 = [](qint64 b, qint64 a) { return in(b, 12, 19) && in(a, 1, b % 10); };
    auto smallSub = [](qint64 b, qint64 a) { return in(b, 1, 9) && in(a, 0, b); };
    // A teen minus at least its last digit: for 15, any subtrahend from 5 to 15.
    auto hard1 = [](qint64 a, qint64 b) { return in(a, 12, 19) && in(b, a % 10, a); };
    // Any two-digit number minus a one-digit number.
    auto hard4 = [](qint64 a, qint64 b) { return in(a, 10, 99) && in(b, 1, 9); };
    // Patterns that differ only by a space are separate forms with their own ranges, and
    // firstGradeForms needs every one of them to turn up.
    if (source == QLatin1String("EasySingleItem"))
        return {
            {"^(\\d+)＋(\\d+)＝\\(      \\) $", [=](N n, qint64) { return addPair(n[0], n[1]); }},
            {"^(\\d+)＋\\(      \\)＝(\\d+)$",
             [=](N n, qint64 x) { return addPair(n[0], x) && n[1] == n[0] + x; }},
            {"^\\(      \\)＋(\\d+)＝(\\d+)$",
             [=](N n, qint64 x) { return addPair(n[0], x) && n[1] == n[0] + x; }},
            {"^(\\d+)－(\\d+)＝\\(      \\) $", [=](N n, qint64) { return smallSub(n[0], n[1]); }},
            {"^(\\d+)－\\(      \\)＝(\\d+)$",
             [=](N n, qint64 x) { return (in(n[0], 1, 5) && in(x, 0, n[0])) || kind5(n[0], x); }},
            {"^(\\d+)－\\(      \\)＝ (\\d+)$",
             [=](N n, qint64 x) { return in(n[0], 6, 9) && in(x, 0, n[0]); }},
            {"^\\(      \\)－(\\d+)＝(\\d+)$",
             [=](N n, qint64 x) { return smallSub(x, n[0]) || kind5(x, n[0]); }},
            {"^(\\d+)－(\\d+)＝\\(      \\)$", [=](N n, qint64) { return kind5(n[0], n[1]); }},
        };
    if (source == QLatin1String("EasyChainItem"))
        return {
            {"^(\\d+)＋(\\d+)＋(\\d+)＝\\(      \\)$",
             [](N n, qint64) {
                 // The second addend is smaller than the first, and the third keeps the sum at 19
                 // or below.
                 return in(n[0], 1, 9) && in(n[1], 0, n[0] - 1) && in(n[2], 0, 19 - n[0] - n[1]);
             }},
            {"^(\\d+)－(\\d+)－(\\d+)＝\\(      \\)$",
             [](N n, qint64) { return in(n[0], 7, 9) && in(n[1], 0, n[0]) && in(n[2], 0, n[0] - n[1]); }},
            {"^(\\d+)＋(\\d+)－(\\d+)＝\\(      \\)$",
             [](N n, qint64) {
                 // m is the last digit of a+b; subtracting less than m avoids crossing a ten: 7+5
                 // = 12 gives m = 2, so c is 0 or 1, and 4+6 = 10 allows only c = 0.
                 const qint64 m = (n[0] + n[1]) % 10;
                 return in(n[0], 1, 9) && in(n[1], 1, 9) && (m == 0 ? n[2] == 0 : in(n[2], 0, m - 1));
             }},
            {"^(\\d+)－(\\d+)＋(\\d+)＝\\(      \\)$",
             [](N n, qint64) { return in(n[0], 1, 9) && in(n[1], 0, n[0]) && in(n[2], 0, 9); }},
        };
    // Each conversion is a whole number of 元 or 角 from 1 to 9, so the other side is ten times it.
    if (source == QLatin1String("MoneyUnitItem"))
        return {
            {"^\\(      \\)角＝(\\d+)元$", [](N n, qint64) { return in(n[0], 1, 9); }},
            {"^(\\d+)角＝\\(      \\)元$", [](N n, qint64 x) { return in(x, 1, 9) && n[0] == 10 * x; }},
            {"^\\(      \\)角＝(\\d+)分$", [](N n, qint64 x) { return in(x, 1, 9) && n[0] == 10 * x; }},
            {"^(\\d+)角＝\\(      \\)分$", [](N n, qint64) { return in(n[0], 1, 9); }},
            {"^(\\d+)角(\\d+)分＝\\(      \\)分$",
             [](N n, qint64) { return in(n[0], 1, 9) && in(n[1], 1, 9); }},
            {"^(\\d+)元(\\d+)角＝\\(      \\)角$",
             [](N n, qint64) { return in(n[0], 1, 9) && in(n[1], 1, 9); }},
        };
    if (source == QLatin1String("HardSingleItem"))
        return {
            {"^(\\d+)－(\\d+)＝\\(      \\)$",
             [=](N n, qint64) { return hard1(n[0], n[1]) || hard4(n[0], n[1]); }},
            {"^(\\d+)－\\(      \\)＝(\\d+)$",
             [=](N n, qint64 x) { return hard1(n[0], x) || hard4(n[0], x); }},
            {"^\\(      \\)－(\\d+)＝(\\d+)$",
             [=](N n, qint64 x) { return hard1(x, n[0]) || hard4(x, n[0]); }},
            {"^(\\d+)＋\\(      \\)＝(\\d+)$",
             [=](N n, qint64 x) { return hard1(n[1], n[0]) || (in(n[0], 15, 99) && in(x, 1, 9)); }},
            {"^\\(      \\)＋(\\d+)＝(\\d+)$",
             [=](N n, qint64 x) {
                 // Three ways to fill the first addend: the teen case, a large sum with a
                 // one-digit addend, or a near-ten plus a tens-plus value.
                 return hard1(n[1], n[0]) || (in(x, 15, 99) && in(n[0], 1, 9)) ||
                        (nearTens(x) && tensPlus(n[0]));
             }},
            {"^(\\d+)＋(\\d+)＝\\(      \\)$",
             [](N n, qint64) { return in(n[0], 15, 99) && in(n[1], 1, 9); }},
            {"^(\\d+)＋(\\d+)＝\\(      \\) $", [](N n, qint64) { return nearTens(n[0]) && tensPlus(n[1]); }},
            {"^(\\d+)＋\\(      \\)＝ (\\d+)$", [](N n, qint64 x) { return nearTens(n[0]) && tensPlus(x); }},
        };
    // HardChainItem
    auto fives = [](qint64 a, qint64 b, qint64 c) {
        // Multiples of 5 from 5 to 45, multiples of 10 from 10 to 50, and multiples of 5 from 5 to
        // 50.
        return a % 5 == 0 && in(a, 5, 45) && b % 10 == 0 && in(b, 10, 50) && c % 5 == 0 && in(c, 5, 50);
    };
    auto tensDown = [](qint64 a, qint64 b, qint64 c) {
        // c is at most 5·((a−b)/5 − 1), so at least 5 remains: a = 70, b = 40 allows up to 25,
        // leaving 5.
        return a % 10 == 0 && in(a, 70, 100) && b % 10 == 0 && in(b, 10, 40) && c % 5 == 0 &&
               in(c, 5, 5 * ((a - b) / 5 - 1));
    };
    auto mixed = [](qint64 a, qint64 b, qint64 c) {
        // c ends in 7 to 9 and stays below the sum's round ten: 14+17 = 31 allows c up to 19,
        // giving 7, 8, 9, 17, 18 or 19.
        return tensPlus(a) && nearTens(b) && c % 10 >= 7 && in(c, 7, 10 * ((a + b) / 10 - 1) - 1);
    };
    return {
        {"^(\\d+)＋(\\d+)＋(\\d+)＝\\(      \\)$", [=](N n, qint64) { return fives(n[0], n[1], n[2]); }},
        {"^(\\d+)＋\\(      \\)＋(\\d+)＝(\\d+)$",
         [=](N n, qint64 x) { return fives(n[0], n[1], x) && n[2] == n[0] + n[1] + x; }},
        {"^\\(      \\)＋(\\d+)＋(\\d+)＝(\\d+)$",
         [=](N n, qint64 x) { return fives(n[1], n[0], x) && n[2] == n[0] + n[1] + x; }},
        {"^(\\d+)－(\\d+)－(\\d+)＝\\(      \\) $", [=](N n, qint64) { return tensDown(n[0], n[1], n[2]); }},
        {"^(\\d+)－\\(      \\)－(\\d+)＝(\\d+)$", [=](N n, qint64 x) { return tensDown(n[0], n[1], x); }},
        {"^\\(      \\)－(\\d+)－(\\d+)＝(\\d+)$", [=](N n, qint64 x) { return tensDown(x, n[0], n[1]); }},
        {"^(\\d+)＋(\\d+)－(\\d+)＝\\(      \\)$", [=](N n, qint64) { return mixed(n[0], n[1], n[2]); }},
        {"^(\\d+)＋(\\d+)－\\(      \\)＝(\\d+)$", [=](N n, qint64 x) { return mixed(n[0], n[1], x); }},
        {"^\\(      \\) ＋ (\\d+)－(\\d+)＝(\\d+)$", [=](N n, qint64 x) { return mixed(x, n[0], n[1]); }},
    };
}

// Any name other than the first four falls through to HardChainItem.
Source firstGradeSource(const QString& name) {
    if (name == QLatin1String("EasySingleItem"))
        return DrillSources::EasySingleItem;
    if (name == QLatin1String("EasyChainItem"))
        return DrillSources::EasyChainItem;
    if (name == QLatin1String("MoneyUnitItem"))
        return DrillSources::MoneyUnitItem;
    if (name == QLatin1String("HardSingleItem"))
        return DrillSources::HardSingleItem;
    return DrillSources::HardChainItem;
}

// Draws per data row; enough for the rarest form of each source to appear.
constexpr int kDraws = 20000;

} // namespace

void TestDrill::firstGradeForms_data() {
    QTest::addColumn<QString>("source");
    for (const char* s :
         {"EasySingleItem", "EasyChainItem", "MoneyUnitItem", "HardSingleItem", "HardChainItem"})
        QTest::newRow(s) << QString::fromLatin1(s);
}

// Every first-grade question is one of its source's forms, with numbers from
// that form's ranges, and every form turns up.
void TestDrill::firstGradeForms() {
    QFETCH(QString, source);
    const QList<Form> forms = formsOf(source);
    const Source make = firstGradeSource(source);
    // A fixed seed makes a failing draw reproducible.
    SeededRandom random(99);
    QSet<int> seen;
    for (int i = 0; i < kDraws; ++i) {
        const DrillQuestion q = make(random);
        bool matched = false;
        // Tries forms in order until one has both a matching pattern and accepted ranges; a text
        // whose pattern matches but whose ranges fail goes on to later forms.
        for (int f = 0; f < forms.size() && !matched; ++f) {
            const auto m = forms[f].pattern.match(q.text);
            if (!m.hasMatch())
                continue;
            QList<qint64> n;
            // Captured numbers are passed in order; toLongLong reads any non-numeric answer as 0.
            for (int c = 1; c <= m.lastCapturedIndex(); ++c)
                n << m.captured(c).toLongLong();
            if (forms[f].ok(n, q.answer.toLongLong())) {
                matched = true;
                seen << f;
            }
        }
        QVERIFY2(matched, qPrintable(q.text + QStringLiteral(" → ") + q.answer));
        QString why;
        QVERIFY2(holds(q, &why),
                 qPrintable(q.text + QStringLiteral(" → ") + q.answer + QLatin1Char(' ') + why));
    }
    // Each form index must be seen at least once across all draws.
    QCOMPARE(seen.size(), forms.size());
}

void TestDrill::everySourceIsSound_data() {
    QTest::addColumn<int>("grade");
    QTest::addColumn<int>("level");
    // Grades are indexed from 0; each gets a row for level 1 (A) and level 2 (B).
    const QStringList grades = DrillSources::gradeTexts();
    for (int g = 0; g < grades.size(); ++g)
        for (int level : {1, 2})
            QTest::newRow(qPrintable(grades[g] + (level == 1 ? QStringLiteral(" A") : QStringLiteral(" B"))))
                << g << level;
}

// One blank, a canonical decimal answer that makes the statement true, and
// numbers within what the grade learns.
void TestDrill::everySourceIsSound() {
    QFETCH(int, grade);
    QFETCH(int, level);
    // A distinct seed per row: grade 2 at level 1 uses 1021.
    SeededRandom random(quint64(1000 + grade * 10 + level));
    static const QRegularExpression product(QStringLiteral("(\\d+)×(\\d+)"));
    static const QRegularExpression quotient(QStringLiteral("(\\d+)÷(\\d+)"));
    static const QRegularExpression decimal(QStringLiteral("\\d\\.\\d"));
    for (int i = 0; i < kDraws; ++i) {
        const DrillQuestion q = DrillSources::question(random, grade, level);
        const QString shown = q.text + QStringLiteral(" → ") + q.answer;
        QCOMPARE(q.text.count(DrillSources::Blank), 1);
        // The answer must already be in the canonical form readNumber produces, so "0.50" fails
        // where "0.5" passes.
        QCOMPARE(DrillRules::readNumber(q.answer), q.answer);
        QVERIFY2(!q.answer.startsWith(QLatin1Char('-')), qPrintable(shown));
        QString why;
        QVERIFY2(holds(q, &why), qPrintable(shown + QLatin1Char(' ') + why));
        // Only the QuickTricks grade carries a tip.
        QCOMPARE(q.tip.isEmpty(), grade != DrillSources::QuickTricks);

        QString filled = q.text;
        filled.replace(DrillSources::Blank, q.answer);
        const QList<qint64> numbers = integers(filled);
        // The largest number in the filled text, answer included, bounds what the grade may show.
        const qint64 largest = *std::max_element(numbers.begin(), numbers.end());
        switch (grade) {
        case 0: // the sums of B reach 149
            QVERIFY2(largest < 150 && !decimal.match(filled).hasMatch(), qPrintable(shown));
            break;
        case 1: { // 表内乘除法, 100以内加减
            QVERIFY2(largest <= 100 && !decimal.match(filled).hasMatch(), qPrintable(shown));
            // match() finds only the leftmost product, so only the first × in the text is bounded.
            auto p = product.match(filled);
            if (p.hasMatch())
                QVERIFY2(p.captured(1).toInt() <= 9 && p.captured(2).toInt() <= 9, qPrintable(shown));
            auto d = quotient.match(filled);
            if (d.hasMatch())
                QVERIFY2(d.captured(2).toInt() <= 9 && d.captured(1).toInt() <= 89, qPrintable(shown));
            break;
        }
        case 2: { // 多位数乘一位数, 除数是一位数的除法, 万以内加减
            QVERIFY2(largest < 10000 && !decimal.match(filled).hasMatch(), qPrintable(shown));
            auto p = product.match(filled);
            if (p.hasMatch())
                QVERIFY2(p.captured(1).toInt() <= 9 || p.captured(2).toInt() <= 9, qPrintable(shown));
            auto d = quotient.match(filled);
            if (d.hasMatch())
                QVERIFY2(d.captured(2).toInt() <= 9, qPrintable(shown));
            break;
        }
        case 3: { // 小数与分数
            QVERIFY2(largest < 10000, qPrintable(shown));
            const qsizetype point = q.answer.indexOf(QLatin1Char('.'));
            // At most four decimal places: "0.125" has its point at index 1 in 5 characters,
            // leaving 3.
            QVERIFY2(point < 0 || q.answer.size() - point - 1 <= 4, qPrintable(shown));
            // The text must show a decimal point, a fraction slash or a percent sign.
            QVERIFY2(filled.contains(QLatin1Char('.')) || filled.contains(QLatin1Char('/')) ||
                         filled.contains(QLatin1Char('%')),
                     qPrintable(shown));
            break;
        }
        default:
            // Every grade past the fourth has whole answers, and its tip starts with 【 and the
            // trick's name and contains 例如.
            QVERIFY2(largest < 20000 && !q.answer.contains(QLatin1Char('.')), qPrintable(shown));
            QVERIFY2(q.tip.startsWith(QStringLiteral("【") + q.name), qPrintable(q.tip));
            QVERIFY(q.tip.contains(QStringLiteral("例如")));
            break;
        }
    }
}

// 2000 seeded draws must produce every trick name at least once.
void TestDrill::everyQuickTrickAppears() {
    SeededRandom random(5);
    QSet<QString> names;
    for (int i = 0; i < 2000; ++i)
        names << DrillSources::QuickTrickItem(random).name;
    QCOMPARE(names.size(), DrillSources::quickTrickCount());
    QVERIFY(names.contains(QStringLiteral("两位数乘11")));
    QVERIFY(names.contains(QStringLiteral("乘5")));
    QVERIFY(names.contains(QStringLiteral("加法凑整")));
}

void TestDrill::readNumber_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("number");
    // Anything that does not read as a number is 0; outer spaces, leading zeros and trailing zeros
    // go, and -0.0 becomes 0.
    QTest::newRow("empty") << QString() << QStringLiteral("0");
    QTest::newRow("spaces") << QStringLiteral(" 3 ") << QStringLiteral("3");
    QTest::newRow("trailing point") << QStringLiteral("3.") << QStringLiteral("3");
    QTest::newRow("leading point") << QStringLiteral(".5") << QStringLiteral("0.5");
    QTest::newRow("leading zeros") << QStringLiteral("007") << QStringLiteral("7");
    QTest::newRow("trailing zeros") << QStringLiteral("0.250") << QStringLiteral("0.25");
    QTest::newRow("negative zero") << QStringLiteral("-0.0") << QStringLiteral("0");
    QTest::newRow("negative") << QStringLiteral("-12") << QStringLiteral("-12");
    QTest::newRow("letters") << QStringLiteral("abc") << QStringLiteral("0");
    QTest::newRow("two points") << QStringLiteral("1.2.3") << QStringLiteral("0");
    QTest::newRow("inner space") << QStringLiteral("1 2") << QStringLiteral("0");
    QTest::newRow("only a point") << QStringLiteral(".") << QStringLiteral("0");
    // Forty nines come back unchanged, so the reading keeps the text instead of rounding through a
    // double.
    QTest::newRow("very long") << QString(40, QLatin1Char('9')) << QString(40, QLatin1Char('9'));
}

void TestDrill::readNumber() {
    QFETCH(QString, text);
    QTEST(DrillRules::readNumber(text), "number");
}

void TestDrill::sameNumber_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("right");
    // An empty box reads as 0, so it is right only when the answer is 0.
    QTest::newRow("empty box, answer 0") << QString() << QStringLiteral("0") << true;
    QTest::newRow("empty box") << QString() << QStringLiteral("5") << false;
    QTest::newRow("3.") << QStringLiteral("3.") << QStringLiteral("3") << true;
    QTest::newRow(" 3 ") << QStringLiteral(" 3 ") << QStringLiteral("3") << true;
    QTest::newRow("07") << QStringLiteral("07") << QStringLiteral("7") << true;
    QTest::newRow("decimal") << QStringLiteral("1.20") << QStringLiteral("1.2") << true;
    QTest::newRow("wrong decimal") << QStringLiteral("1.02") << QStringLiteral("1.2") << false;
    QTest::newRow("letters read as 0") << QStringLiteral("x") << QStringLiteral("0") << true;
    // The two texts compare as different, which is consistent with the text-level reading shown
    // above.
    QTest::newRow("no float rounding")
        << QStringLiteral("0.30000000000000004") << QStringLiteral("0.3") << false;
}

void TestDrill::sameNumber() {
    QFETCH(QString, typed);
    QFETCH(QString, answer);
    QTEST(DrillRules::sameNumber(typed, answer), "right");
}

void TestDrill::timeBar_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("up");
    // The results agree with rounding width·100/481 down: 49 gives 10.2, shown as 10%, and 480
    // gives 99.8, shown as 99%. Only 481 reaches 100% and ends the time.
    QTest::newRow("0") << 0 << QStringLiteral("0%") << false;
    QTest::newRow("1") << 1 << QStringLiteral("0%") << false;
    QTest::newRow("49") << 49 << QStringLiteral("10%") << false;
    QTest::newRow("480") << 480 << QStringLiteral("99%") << false;
    QTest::newRow("481") << 481 << QStringLiteral("100%") << true;
}

void TestDrill::timeBar() {
    QFETCH(int, width);
    QTEST(DrillRules::percentText(width), "text");
    QTEST(DrillRules::timeUp(width), "up");
}

void TestDrill::tickInterval() {
    // Level B ticks twice as slowly as A; grade 4 at level B ticks every 500.
    QCOMPARE(DrillRules::tickInterval(0, 1), 50);
    QCOMPARE(DrillRules::tickInterval(0, 2), 100);
    QCOMPARE(DrillRules::tickInterval(4, 2), 500);
    // About 24 s for A and 48 s for B in the first grade.
    QCOMPARE(DrillRules::BarWidth * DrillRules::tickInterval(0, 1), 24050);
    QCOMPARE(DrillRules::BarWidth * DrillRules::tickInterval(0, 2), 48100);
}

// The box covers the blank of the question drawn centred in the 716-pixel
// question box at 75 with 18 pixels per byte, inside its brackets.
void TestDrill::answerBoxOverTheBlank() {
    // Pins one known text to a fixed left edge.
    QCOMPARE(DrillRules::answerBoxLeft(QStringLiteral("2＋3＝(      ) ")), 423);
    SeededRandom random(8);
    for (int grade = 0; grade < 5; ++grade) {
        for (int i = 0; i < 2000; ++i) {
            const QString text = DrillSources::question(random, grade, 1 + i % 2).text;
            // The text width in pixels is 18 for each GBK byte, centred in the 716-pixel box that
            // starts at 75.
            const int width = 18 * Gbk::GbkWidth(text);
            // open is the pixel where the blank starts, counted in GBK bytes from the text's left
            // edge.
            const int open = 75 + (716 - width) / 2 + 18 * (Gbk::GbkPos(DrillSources::Blank, text) - 1);
            const int left = DrillRules::answerBoxLeft(text);
            // The 106-pixel box must start at least 15 pixels inside the blank and end no more
            // than 3 pixels past seven bytes (126 pixels) from the blank's start.
            QVERIFY2(left >= open + 15 && left + 106 <= open + 7 * 18 + 3, qPrintable(text));
            QVERIFY2(width <= 716, qPrintable(text));
        }
    }
}

QTEST_APPLESS_MAIN(TestDrill)
#include "tst_drill.moc"
