/*
 * Exact rational arithmetic, the checks built on it for lesson texts, and the layouts of written
 * calculations. Text first passes through normalise, which folds full-width digits and brackets to
 * ASCII and ASCII signs to the full-width forms the parser matches. Parser then evaluates a
 * formula as a reduced fraction in 64 bits, with 128-bit intermediates. wrongEqualities,
 * wrongSteps and wrongTry find formulas in prose, worked lines or a question and compare the
 * values on each side. column lays out a vertical calculation as ordered cells and rules, and
 * tenWay gives the two lines of a make-ten sum.
 */
#include "LessonMath.h"

#include <QRegularExpression>
#include <numeric>

namespace LessonMath {

namespace {

using Wide = __int128;

// Both ends must stay within ±INT64_MAX; INT64_MIN is excluded, so negating a stored numerator
// cannot overflow.
bool fits(Wide v) {
    return v <= Wide(INT64_MAX) && v >= -Wide(INT64_MAX);
}

// Moves the sign to the numerator, divides by Euclid's gcd on the 128-bit values, and refuses any
// result that does not fit qint64. A zero denominator gives an invalid Rat. Example: reduce(6, −4)
// → (−6, 4) → gcd 2 → −3/2.
Rat reduce(Wide n, Wide d) {
    if (d == 0)
        return Rat::invalid();
    if (d < 0) {
        n = -n;
        d = -d;
    }
    Wide a = n < 0 ? -n : n, b = d;
    while (b) {
        const Wide t = a % b;
        a = b;
        b = t;
    }
    if (a > 1) {
        n /= a;
        d /= a;
    }
    if (!fits(n) || !fits(d))
        return Rat::invalid();
    return {qint64(n), qint64(d), true};
}

// These are the operator signs as they stand after normalise: full-width plus and minus, ×, ÷ and
// '/'.
bool isFormulaOperator(QChar c) {
    return c == QChar(0xFF0B) || c == QChar(0xFF0D) || c == QChar(0x00D7) || c == QChar(0x00F7) ||
           c == QLatin1Char('/');
}

} // namespace

Rat Rat::make(qint64 n, qint64 d) {
    return reduce(n, d);
}

bool Rat::operator<(const Rat& o) const {
    // Cross-multiplying in 128 bits compares exactly. It relies on positive denominators, which
    // reduce guarantees.
    return Wide(n) * o.d < Wide(o.n) * d;
}

// Every operation goes through reduce, so results are in lowest terms. An invalid operand or an
// overflow yields an invalid Rat instead of a wrong value.
Rat operator+(const Rat& a, const Rat& b) {
    if (!a.valid || !b.valid)
        return Rat::invalid();
    return reduce(Wide(a.n) * b.d + Wide(b.n) * a.d, Wide(a.d) * b.d);
}

Rat operator-(const Rat& a, const Rat& b) {
    if (!a.valid || !b.valid)
        return Rat::invalid();
    return reduce(Wide(a.n) * b.d - Wide(b.n) * a.d, Wide(a.d) * b.d);
}

Rat operator*(const Rat& a, const Rat& b) {
    if (!a.valid || !b.valid)
        return Rat::invalid();
    return reduce(Wide(a.n) * b.n, Wide(a.d) * b.d);
}

Rat operator/(const Rat& a, const Rat& b) {
    // A zero divisor gives an invalid Rat.
    if (!a.valid || !b.valid || b.n == 0)
        return Rat::invalid();
    return reduce(Wide(a.n) * b.d, Wide(a.d) * b.n);
}

// Replaces characters one for one, so positions are kept. Full-width digits, point, percent and
// slash become ASCII, and square brackets of both widths become round ones. ASCII +, -, U+2212, *
// and = become the full-width forms that the parser and this file's regular expressions match.
// Letters are left alone, so "x" can still be a variable.
QString normalise(const QString& text) {
    QString out = text;
    for (QChar& c : out) {
        const ushort u = c.unicode();
        if (u >= 0xFF10 && u <= 0xFF19)
            c = QChar(u - 0xFF10 + '0');
        else if (u == 0xFF0E)
            c = QLatin1Char('.');
        else if (u == 0xFF08 || u == 0xFF3B || c == QLatin1Char('['))
            c = QLatin1Char('(');
        else if (u == 0xFF09 || u == 0xFF3D || c == QLatin1Char(']'))
            c = QLatin1Char(')');
        else if (c == QLatin1Char('+'))
            c = QChar(0xFF0B);
        else if (c == QLatin1Char('-') || u == 0x2212)
            c = QChar(0xFF0D);
        else if (c == QLatin1Char('*'))
            c = QChar(0x00D7);
        else if (c == QLatin1Char('='))
            c = QChar(0xFF1D);
        else if (u == 0xFF05)
            c = QLatin1Char('%');
        else if (u == 0xFF0F)
            c = QLatin1Char('/');
    }
    return out;
}

// Accepts an optional leading minus and trailing percent around either a decimal (at most 15 whole
// and 9 decimal digits) or a fraction a/b. The digit limits keep the qint64 arithmetic in range.
// Example: "12.5%" → 125/10 → divided by 100 → 1/8.
std::optional<Rat> parseNumber(const QString& raw) {
    QString t = normalise(raw.trimmed());
    bool negative = false;
    if (t.startsWith(QChar(0xFF0D))) {
        negative = true;
        t = t.mid(1);
    }
    bool percent = false;
    if (t.endsWith(QLatin1Char('%'))) {
        percent = true;
        t.chop(1);
    }
    static const QRegularExpression dec(QStringLiteral("^(\\d{1,15})(?:\\.(\\d{1,9}))?$"));
    static const QRegularExpression frac(QStringLiteral("^(\\d{1,12})/(\\d{1,12})$"));
    Rat r;
    if (const auto m = dec.match(t); m.hasMatch()) {
        const QString decimals = m.captured(2);
        qint64 scale = 1;
        for (int i = 0; i < decimals.size(); ++i)
            scale *= 10;
        // "3.05": scale 100, so 3×100 + 5 = 305 over 100, reduced to 61/20.
        r = Rat::make(m.captured(1).toLongLong() * scale + (decimals.isEmpty() ? 0 : decimals.toLongLong()),
                      scale);
    } else if (const auto f = frac.match(t); f.hasMatch()) {
        r = Rat::make(f.captured(1).toLongLong(), f.captured(2).toLongLong());
    } else {
        return std::nullopt;
    }
    if (!r.valid)
        return std::nullopt;
    if (percent)
        r = r / Rat::make(100, 1);
    if (negative)
        r = Rat::make(0, 1) - r;
    return r.valid ? std::optional<Rat>(r) : std::nullopt;
}

// Writes a terminating decimal when the reduced denominator has only the factors 2 and 5 and needs
// at most 9 places; otherwise it writes a fraction. Example: 61/20 has twos 2 and fives 1, so
// places is 2 and scale 100; 61 × (100/20) = 305 → "3.05". 1/3 stays "1/3".
QString format(const Rat& r) {
    if (!r.valid)
        return QStringLiteral("?");
    qint64 d = r.d;
    int twos = 0, fives = 0;
    while (d % 2 == 0) {
        d /= 2;
        ++twos;
    }
    while (d % 5 == 0) {
        d /= 5;
        ++fives;
    }
    const QString sign = r.n < 0 ? QStringLiteral("-") : QString();
    const qint64 n = r.n < 0 ? -r.n : r.n;
    if (d != 1 || std::max(twos, fives) > 9)
        return sign + QStringLiteral("%1/%2").arg(n).arg(r.d);
    const int places = std::max(twos, fives);
    qint64 scale = 1;
    for (int i = 0; i < places; ++i)
        scale *= 10;
    const Wide scaled = Wide(n) * (scale / r.d);
    const qint64 whole = qint64(scaled / scale);
    const qint64 part = qint64(scaled % scale);
    QString s = QString::number(whole);
    if (places)
        s += QLatin1Char('.') + QStringLiteral("%1").arg(part, places, 10, QLatin1Char('0'));
    return sign + s;
}

// Counts every character after the first point, whatever those characters are.
int decimalPlaces(const QString& text) {
    const QString t = normalise(text);
    const qsizetype dot = t.indexOf(QLatin1Char('.'));
    return dot < 0 ? 0 : int(t.size() - dot - 1);
}

// ---------------------------------------------------------------- formulas

namespace {

// Recursive descent over normalised text. expr handles ＋ and －, term handles × ÷ / and implicit
// multiplication, factor handles a leading minus and a trailing %, and primary handles brackets,
// one-letter variables and numbers. It keeps references to the text and the variables, so both
// must outlive it.
class Parser {
public:
    Parser(const QString& text, const QMap<QChar, Rat>& vars) : s(text), vars(vars) {}

    std::optional<Rat> run() {
        skip();
        auto v = expr();
        skip();
        // The whole text must be consumed, so "3＋" or trailing words give no value.
        if (!v || i != s.size() || !v->valid)
            return std::nullopt;
        return v;
    }

private:
    const QString& s;
    const QMap<QChar, Rat>& vars;
    qsizetype i = 0;

    void skip() {
        while (i < s.size() && (s[i] == QLatin1Char(' ') || s[i] == QChar(0x3000)))
            ++i;
    }
    QChar peek() {
        skip();
        return i < s.size() ? s[i] : QChar();
    }
    static bool isLetter(QChar c) {
        return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) ||
               (c >= QLatin1Char('A') && c <= QLatin1Char('Z'));
    }

    std::optional<Rat> expr() {
        auto v = term();
        while (v) {
            const QChar c = peek();
            if (c == QChar(0xFF0B) || c == QChar(0xFF0D)) {
                ++i;
                auto w = term();
                if (!w)
                    return std::nullopt;
                v = c == QChar(0xFF0B) ? *v + *w : *v - *w;
            } else {
                break;
            }
        }
        return v;
    }

    std::optional<Rat> term() {
        auto v = factor();
        while (v) {
            const QChar c = peek();
            if (c == QChar(0x00D7) || c == QChar(0x00F7) || c == QLatin1Char('/')) {
                ++i;
                auto w = factor();
                if (!w)
                    return std::nullopt;
                v = c == QChar(0x00D7) ? *v * *w : *v / *w;
            } else if (isLetter(c) || c == QLatin1Char('(')) { // 3x, 2(a＋b)
                auto w = factor();
                if (!w)
                    return std::nullopt;
                v = *v * *w;
            } else {
                break;
            }
        }
        return v;
    }

    std::optional<Rat> factor() {
        const QChar c = peek();
        // The minus binds to a single factor: "－2×3" is (−2)×3.
        if (c == QChar(0xFF0D)) {
            ++i;
            auto v = factor();
            return v ? std::optional<Rat>(Rat::make(0, 1) - *v) : std::nullopt;
        }
        auto v = primary();
        // The percent binds to the primary before it: "50%×4" is 2.
        if (v && peek() == QLatin1Char('%')) {
            ++i;
            v = *v / Rat::make(100, 1);
        }
        return v;
    }

    std::optional<Rat> primary() {
        const QChar c = peek();
        if (c == QLatin1Char('(')) {
            ++i;
            auto v = expr();
            if (!v || peek() != QLatin1Char(')'))
                return std::nullopt;
            ++i;
            return v;
        }
        if (isLetter(c)) {
            ++i;
            const auto it = vars.constFind(c);
            // An unknown letter fails the whole formula; it is never counted as zero.
            if (it == vars.cend())
                return std::nullopt;
            return *it;
        }
        const qsizetype start = i;
        while (i < s.size() && (s[i].isDigit() || s[i] == QLatin1Char('.')))
            ++i;
        if (start == i)
            return std::nullopt;
        QString number = s.mid(start, i - start);
        // A written fraction "3/4" binds tighter than the signs around it.
        if (!number.contains(QLatin1Char('.')) && i + 1 < s.size() && s[i] == QLatin1Char('/') &&
            s[i + 1].isDigit()) {
            const qsizetype d0 = ++i;
            while (i < s.size() && s[i].isDigit())
                ++i;
            number += QLatin1Char('/') + s.mid(d0, i - d0);
        }
        return parseNumber(number);
    }
};

// Accepts ASCII digits, Latin letters when `letters` is set, and the point, percent, brackets,
// full-width equals, operators and space. A stretch of these characters is a candidate formula.
bool formulaChar(QChar c, bool letters) {
    if (c.isDigit() && c.unicode() < 128)
        return true;
    if (letters && ((c >= QLatin1Char('a') && c <= QLatin1Char('z')) ||
                    (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))))
        return true;
    return c == QLatin1Char('.') || c == QLatin1Char('%') || c == QLatin1Char('(') || c == QLatin1Char(')') ||
           c == QChar(0xFF1D) || isFormulaOperator(c) || c == QLatin1Char(' ');
}

// A bracket or percent also counts as an operator, so "50%＝0.5" gets checked while a bare "5＝5"
// does not.
bool hasOperator(const QString& part) {
    for (const QChar c : part)
        if (isFormulaOperator(c) || c == QLatin1Char('%') || c == QLatin1Char('('))
            return true;
    return false;
}

// Drops what cannot begin or end a formula: signs at the ends, a bracket that
// opens at the end or closes at the start.
QString trimRun(QString run) {
    run = run.trimmed();
    auto badStart = [](QChar c) {
        return c == QLatin1Char(')') || c == QChar(0xFF1D) || c == QChar(0xFF0B) || c == QChar(0x00D7) ||
               c == QChar(0x00F7) || c == QLatin1Char('/') || c == QLatin1Char('%') || c == QLatin1Char('.');
    };
    auto badEnd = [](QChar c) {
        return c == QLatin1Char('(') || c == QChar(0xFF1D) || isFormulaOperator(c) || c == QLatin1Char('.');
    };
    while (!run.isEmpty() && badStart(run.front()))
        run.remove(0, 1);
    while (!run.isEmpty() && badEnd(run.back()))
        run.chop(1);
    // Unbalanced brackets at the ends ("3＋2＝5（" was cut before a unit).
    int depth = 0;
    for (const QChar c : std::as_const(run))
        depth += c == QLatin1Char('(') ? 1 : c == QLatin1Char(')') ? -1 : 0;
    while (depth > 0 && !run.isEmpty() && run.front() == QLatin1Char('(')) {
        run.remove(0, 1);
        --depth;
    }
    while (depth < 0 && !run.isEmpty() && run.back() == QLatin1Char(')')) {
        run.chop(1);
        ++depth;
    }
    return run.trimmed();
}

// Checks one run "a＝b＝c"; `remainder` is the text of "……r" right after it.
void checkRun(const QString& run, const QString& remainder, QStringList* wrong) {
    // Every part between ＝ signs must evaluate. An empty or unreadable part skips the whole run
    // instead of reporting it, and so does a run with no operator anywhere.
    const QStringList parts = run.split(QChar(0xFF1D));
    if (parts.size() < 2)
        return;
    bool anyOperator = false;
    QList<Rat> values;
    for (const QString& p : parts) {
        if (p.trimmed().isEmpty())
            return;
        anyOperator |= hasOperator(p);
        const auto v = evaluate(p);
        if (!v)
            return;
        values << *v;
    }
    if (!anyOperator)
        return;
    // A remainder is checked only for "a÷b＝q" with whole numbers. 17÷5＝3……2 holds, since 5×3＋2 =
    // 17 and 0 ≤ 2 < 5; "17÷5＝3……1" is reported with 3……2.
    if (!remainder.isEmpty() && parts.size() == 2) {
        static const QRegularExpression div(QStringLiteral("^\\s*(\\d+)\\s*÷\\s*(\\d+)\\s*$"));
        const auto m = div.match(parts[0]);
        const auto q = parseNumber(parts[1]);
        const auto r = parseNumber(remainder);
        if (m.hasMatch() && q && r && q->isInteger() && r->isInteger()) {
            const qint64 a = m.captured(1).toLongLong(), b = m.captured(2).toLongLong();
            if (b == 0 || a != b * q->n + r->n || r->n < 0 || r->n >= b)
                *wrong << QStringLiteral("%1……%2 is wrong: %3÷%4 is %5……%6")
                              .arg(run, remainder)
                              .arg(a)
                              .arg(b)
                              .arg(b ? a / b : 0)
                              .arg(b ? a % b : 0);
            return;
        }
    }
    // Each part is compared with the first, and only the first mismatch of a run is reported.
    for (int k = 1; k < values.size(); ++k) {
        if (!(values[k] == values[0])) {
            *wrong << QStringLiteral("%1 is wrong: %2 is %3, not %4")
                          .arg(run, parts[0].trimmed(), format(values[0]), format(values[k]));
            return;
        }
    }
}

// The formula runs of a text, each with the "……r" remainder that follows it.
QList<QPair<QString, QString>> runs(const QString& text, bool letters) {
    // A run starts at a formula character that is not a space and covers the longest stretch of
    // formula characters. The scan resumes after the stretch, so runs never overlap. A run is kept
    // only if it still holds ＝ after trimRun. With `letters` off, a letter ends a run.
    QList<QPair<QString, QString>> out;
    const QString t = normalise(text);
    qsizetype i = 0;
    while (i < t.size()) {
        if (!formulaChar(t[i], letters) || t[i] == QLatin1Char(' ')) {
            ++i;
            continue;
        }
        const qsizetype start = i;
        while (i < t.size() && formulaChar(t[i], letters))
            ++i;
        const QString run = trimRun(t.mid(start, i - start));
        QString remainder;
        static const QRegularExpression rest(QStringLiteral("^……\\s*(\\d+)"));
        // The remainder is read straight after the untrimmed stretch.
        const auto m = rest.match(t.mid(i));
        if (m.hasMatch())
            remainder = m.captured(1);
        if (run.contains(QChar(0xFF1D)))
            out.append({run, remainder});
    }
    return out;
}

bool hasLetter(const QString& s) {
    for (const QChar c : s)
        if ((c >= QLatin1Char('a') && c <= QLatin1Char('z')) ||
            (c >= QLatin1Char('A') && c <= QLatin1Char('Z')))
            return true;
    return false;
}

// The formula part of a written line: what follows "解：" and the like, up to
// the first word that is not part of a formula ("＝106（个）" → "＝106").
QString formulaOf(const QString& line) {
    // Works on the text after the last colon, full-width or ASCII. trimRun drops a leading ＝, so
    // it is put back, letting the line continue a chain: "＝106（个）" → "＝106(" → "106" → "＝106".
    QString t = normalise(line);
    const qsizetype colon = std::max(t.lastIndexOf(QChar(0xFF1A)), t.lastIndexOf(QLatin1Char(':')));
    if (colon >= 0)
        t = t.mid(colon + 1);
    qsizetype end = 0;
    while (end < t.size() && formulaChar(t[end], true))
        ++end;
    QString f = t.left(end).trimmed();
    const bool leadingEquals = f.startsWith(QChar(0xFF1D));
    f = trimRun(f);
    return leadingEquals && !f.isEmpty() ? QString(QChar(0xFF1D)) + f : f;
}

} // namespace

std::optional<Rat> evaluate(const QString& formula, const QMap<QChar, Rat>& vars) {
    const QString t = normalise(formula);
    // Blank text gives no value.
    if (t.trimmed().isEmpty())
        return std::nullopt;
    Parser p(t, vars);
    return p.run();
}

QStringList wrongEqualities(const QString& text) {
    QStringList wrong;
    for (const auto& [run, remainder] : runs(text, false))
        checkRun(run, remainder, &wrong);
    return wrong;
}

// Works in one of two modes. Without letters, the worked lines are joined into chains: "25×4＋6",
// "＝100＋6", "＝106" become "25×4＋6＝100＋6＝106", which is checked as one run. An empty formula, or a
// line that does not start with ＝, closes the chain.
QStringList wrongSteps(const QStringList& lines) {
    QStringList wrong;
    QStringList formulas;
    for (const QString& l : lines)
        formulas << formulaOf(l);
    bool letters = false;
    for (const QString& f : std::as_const(formulas))
        letters |= hasLetter(f);
    if (!letters) {
        // Lines that begin with ＝ carry on the chain of the line before.
        QString chain;
        auto flush = [&] {
            if (!chain.isEmpty())
                checkRun(chain, QString(), &wrong);
            chain.clear();
        };
        for (const QString& f : std::as_const(formulas)) {
            if (f.isEmpty()) {
                flush();
                continue;
            }
            if (!f.startsWith(QChar(0xFF1D)))
                flush();
            chain += f;
        }
        flush();
        for (const QString& l : lines)
            wrong << wrongEqualities(l.section(QChar(0xFF1A), 1)); // remarks after a colon
        // A remark can also be its line's formula part, so the same fault may be found twice;
        // duplicates are removed here.
        wrong.removeDuplicates();
        return wrong;
    }
    // An equation: the last line gives the unknown, and every line holds for it.
    static const QRegularExpression solved(QStringLiteral("^([a-zA-Z])\\s*＝\\s*(.+)$"));
    const auto m = solved.match(formulas.value(formulas.size() - 1));
    if (!m.hasMatch())
        return wrong;
    const auto value = evaluate(m.captured(2));
    if (!value)
        return wrong;
    const QMap<QChar, Rat> vars{{m.captured(1).at(0), *value}};
    for (const QString& f : std::as_const(formulas)) {
        const QStringList parts = f.split(QChar(0xFF1D));
        if (parts.size() < 2 || parts.front().trimmed().isEmpty())
            continue;
        std::optional<Rat> first;
        for (const QString& p : parts) {
            const auto v = evaluate(p, vars);
            if (!v) {
                first.reset();
                break;
            }
            if (!first) {
                first = v;
            } else if (!(*v == *first)) {
                wrong << QStringLiteral("%1 does not hold for %2＝%3").arg(f, m.captured(1), format(*value));
                break;
            }
        }
    }
    return wrong;
}

QStringList wrongTry(const QString& question, const QString& answer) {
    const QString q = normalise(question);
    // A blank is ＝ followed by ？, ?, □, underscores or an empty pair of brackets. Full-width
    // brackets are already folded by normalise.
    static const QRegularExpression blank(QStringLiteral("＝\\s*(?:？|\\?|□|_+|\\(\\s*\\))"));
    QStringList wrong;
    for (auto it = blank.globalMatch(q); it.hasNext();) {
        const auto m = it.next();
        // The formula that ends at this ＝.
        qsizetype start = m.capturedStart();
        // Walks back over formula characters, letters excluded, and stops at an earlier ＝, so
        // "3＋4＝7＋2＝？" yields "7＋2".
        while (start > 0 && formulaChar(q[start - 1], false) && q[start - 1] != QChar(0xFF1D))
            --start;
        const QString formula = trimRun(q.mid(start, m.capturedStart() - start));
        // A blank whose formula has no operator or does not evaluate is passed over. Only the
        // first checkable blank is compared with the answer, and the function returns after it.
        if (!hasOperator(formula))
            continue;
        const auto value = evaluate(formula);
        if (!value)
            continue;
        const QString a = normalise(answer).trimmed();
        static const QRegularExpression lead(QStringLiteral("^(－?[\\d./%]+)(?:\\s*……\\s*(\\d+))?"));
        const auto am = lead.match(a);
        const bool withRemainder = q.mid(m.capturedEnd()).trimmed().startsWith(QStringLiteral("……"));
        static const QRegularExpression div(QStringLiteral("^(\\d+)÷(\\d+)$"));
        const auto dm = div.match(formula);
        // Example: "17÷5＝□……□" with answer "3……2" passes. The answer must carry a remainder and
        // read exactly q……r. A zero divisor already failed evaluate above.
        if (withRemainder && dm.hasMatch()) {
            const qint64 x = dm.captured(1).toLongLong(), y = dm.captured(2).toLongLong();
            const QString expected = y ? QStringLiteral("%1……%2").arg(x / y).arg(x % y) : QString();
            if (!am.hasMatch() || am.captured(2).isEmpty() ||
                QStringLiteral("%1……%2").arg(am.captured(1), am.captured(2)) != expected)
                wrong
                    << QStringLiteral("the answer of %1 should be %2, not %3").arg(formula, expected, answer);
            return wrong;
        }
        // Only the answer's leading number is compared, by value, so "7个" passes for "3＋4＝？" and
        // "0.5" matches 1/2.
        const auto given = am.hasMatch() ? parseNumber(am.captured(1)) : std::nullopt;
        if (!given || !(*given == *value))
            wrong << QStringLiteral("the answer of %1 should be %2, not %3")
                         .arg(formula, format(*value), answer);
        return wrong;
    }
    return wrong;
}

// ---------------------------------------------------------------- written calculations

namespace {

// "3.05" is stored as digits "305" with places 2, so whole() is 1.
struct Decimal {
    QString digits; // without the point, no sign
    int places = 0; // digits after the point
    int whole() const { return int(digits.size()) - places; }
};

// Drops leading zeros of the whole part but keeps one, and keeps trailing decimal zeros: "007.50"
// → digits "750", places 2. Numbers with more digits than the limits are refused.
std::optional<Decimal> readDecimal(const QString& text, int maxWhole, int maxPlaces) {
    static const QRegularExpression re(QStringLiteral("^(\\d+)(?:\\.(\\d+))?$"));
    const auto m = re.match(normalise(text).trimmed());
    if (!m.hasMatch())
        return std::nullopt;
    QString whole = m.captured(1);
    while (whole.size() > 1 && whole.front() == QLatin1Char('0'))
        whole.remove(0, 1);
    const QString frac = m.captured(2);
    if (whole.size() > maxWhole || frac.size() > maxPlaces)
        return std::nullopt;
    return Decimal{whole + frac, int(frac.size())};
}

// Pads with zeros so there is always a whole digit: ("5", 2) → "0.05".
QString withPoint(const QString& digits, int places) {
    if (!places)
        return digits;
    QString d = digits;
    while (d.size() <= places)
        d.prepend(QLatin1Char('0'));
    return d.left(d.size() - places) + QLatin1Char('.') + d.right(places);
}

// Zeros are stripped only after a point, so "100" stays as it is.
QString stripZeros(QString s) {
    if (s.contains(QLatin1Char('.'))) {
        while (s.endsWith(QLatin1Char('0')))
            s.chop(1);
        if (s.endsWith(QLatin1Char('.')))
            s.chop(1);
    }
    return s;
}

// Collects the cells and rules of a ColumnWork. `order` is the next step number, and cells given
// the same `at` appear together. rows and cols grow to cover every cell.
class Builder {
public:
    ColumnWork w;
    int order = 0;

    void cell(int row, int col, const QString& text, ColumnWork::Role role, int at) {
        w.cells.append({row, col, text, role, at});
        w.rows = std::max(w.rows, row + 1);
        w.cols = std::max(w.cols, col + 1);
    }
    // Writes `digits` so that its last digit is in column `lastCol`; a point
    // goes after the digit `places` from the end.
    void number(int row, int lastCol, const QString& digits, int places, ColumnWork::Role role, int at) {
        for (int k = 0; k < digits.size(); ++k) {
            const int col = lastCol - (int(digits.size()) - 1 - k);
            cell(row, col, digits.mid(k, 1), role, at);
            // The point shares the cell of the last whole digit: "125" with places 2 puts it with
            // the "1".
            if (places && k == digits.size() - 1 - places)
                cell(row, col, QStringLiteral("."), role, at);
        }
    }
    void rule(int row, int from, int to, int at) { w.rules.append({row, from, to, at}); }
    ColumnWork finish() {
        w.steps = order;
        return w;
    }
};

// Trailing zeros after the point of a result are crossed out in one last step.
void cancelZeros(Builder& b, int row, int lastCol, const QString& digits, int places) {
    // Example: digits "060" with places 2 have one trailing zero, which is crossed out in column
    // lastCol.
    int zeros = 0;
    while (zeros < places && digits[digits.size() - 1 - zeros] == QLatin1Char('0'))
        ++zeros;
    if (!zeros)
        return;
    const int at = b.order++;
    for (int k = 0; k < zeros; ++k)
        b.cell(row, lastCol - k, QStringLiteral("0"), ColumnWork::Cancelled, at);
}

// Column 0 holds the sign, row 0 the first number, row 1 the second, then a rule, and row 2 the
// result. The width has one spare column for a final carry.
std::optional<ColumnWork> addOrSubtract(const Decimal& a, const Decimal& c, bool add, QString* why) {
    const int places = std::max(a.places, c.places);
    auto padded = [places](const Decimal& d) {
        return d.digits + QString(places - d.places, QLatin1Char('0'));
    };
    const QString pa = padded(a), pc = padded(c);
    const int width = int(std::max(pa.size(), pc.size())) + 1;
    auto digitAt = [](const QString& s, int fromRight) {
        return fromRight < s.size() ? s[s.size() - 1 - fromRight].digitValue() : 0;
    };
    if (!add) {
        const QString la = pa.rightJustified(width, QLatin1Char('0')),
                      lc = pc.rightJustified(width, QLatin1Char('0'));
        // After padding both numbers to one width, string order equals numeric order.
        if (la < lc) {
            *why = QStringLiteral("the number taken away is the larger one");
            return std::nullopt;
        }
    }
    Builder b;
    const int last = width; // column of the last digit; column 0 holds the sign
    // The numbers as written: each keeps its own places, aligned on the point.
    b.number(0, last - (places - a.places), a.digits, a.places, ColumnWork::Number, b.order++);
    const int signAt = b.order++;
    b.cell(1, 0, add ? QStringLiteral("＋") : QStringLiteral("－"), ColumnWork::Sign, signAt);
    b.number(1, last - (places - c.places), c.digits, c.places, ColumnWork::Number, signAt);
    b.rule(1, 0, last, b.order++);
    // Work out every digit first: leading zeros of the whole part are not
    // written (52 − 47 = 5, 5.2 − 4.7 = 0.5).
    QString result;
    QList<int> carries; // carry (or borrow) out of each column, from the right
    int carry = 0;
    // Example 52−47: units 2−7 gives 5 with a borrow, tens 5−4−1 gives 0, the spare column 0, so
    // "005" is trimmed to "5". With one place (5.2−4.7), two digits are kept: "05" → "0.5".
    for (int k = 0; k < width; ++k) {
        int d = add ? digitAt(pa, k) + digitAt(pc, k) + carry : digitAt(pa, k) - digitAt(pc, k) - carry;
        carry = 0;
        if (add && d >= 10) {
            d -= 10;
            carry = 1;
        } else if (!add && d < 0) {
            d += 10;
            carry = 1;
        }
        result.prepend(QChar('0' + d));
        carries << carry;
    }
    QString trimmed = result;
    while (trimmed.size() > places + 1 && trimmed.front() == QLatin1Char('0'))
        trimmed.remove(0, 1);
    for (int k = 0; k < trimmed.size(); ++k) {
        const int at = b.order++;
        // A carry writes "1" over the next column in the second number's row. A borrow writes "·"
        // over the next digit of the first number. Either appears in the same step as the digit
        // that caused it.
        if (carries[k] && k + 1 < width)
            b.cell(add ? 1 : 0, last - k - 1, add ? QStringLiteral("1") : QStringLiteral("·"),
                   add ? ColumnWork::Carry : ColumnWork::Borrow, at);
        b.cell(2, last - k, trimmed.mid(trimmed.size() - 1 - k, 1), ColumnWork::Result, at);
        if (places && k == places)
            b.cell(2, last - k, QStringLiteral("."), ColumnWork::Result, at);
    }
    cancelZeros(b, 2, last, trimmed, places);
    b.w.result = stripZeros(withPoint(trimmed, places));
    return b.finish();
}

// Multiplies the digit strings as integers and places the point by the sum of the places. One row
// suffices when the second number's only non-zero digit is its units, as in 12×3 or 1.5×0.4.
// Otherwise each non-zero digit gives a partial row shifted by its position, followed by a rule
// and the total.
std::optional<ColumnWork> multiply(const Decimal& a, const Decimal& c, QString* why) {
    if (a.digits.size() > 5 || c.digits.size() > 3) {
        *why = QStringLiteral("×: at most 5 digits times at most 3 digits");
        return std::nullopt;
    }
    const qint64 x = a.digits.toLongLong(), y = c.digits.toLongLong();
    const int places = a.places + c.places;
    Builder b;
    const QString product = QString::number(x * y);
    // Example: 1.5×0.4 → 15×4 = 60 with places 2 → "060", which becomes "0.6" once the zero is
    // crossed out.
    const QString shown =
        product.size() <= places ? product.rightJustified(places + 1, QLatin1Char('0')) : product;
    // The last digits are lined up, points or not.
    QList<int> partialDigits;
    for (int k = 0; k < c.digits.size(); ++k)
        if (c.digits[c.digits.size() - 1 - k] != QLatin1Char('0'))
            partialDigits << k;
    const bool several = partialDigits.size() > 1 || (partialDigits.size() == 1 && partialDigits[0] > 0);
    // The width covers both factors, the product and each shifted partial row, plus column 0 for
    // the sign.
    int width = int(std::max({a.digits.size(), c.digits.size(), shown.size()})) + 1;
    for (int k : std::as_const(partialDigits))
        width = std::max(
            width, int(QString::number(x * c.digits[c.digits.size() - 1 - k].digitValue()).size()) + k + 1);
    const int last = width;
    b.number(0, last, a.digits, a.places, ColumnWork::Number, b.order++);
    const int signAt = b.order++;
    b.cell(1, 0, QStringLiteral("×"), ColumnWork::Sign, signAt);
    b.number(1, last, c.digits, c.places, ColumnWork::Number, signAt);
    b.rule(1, 0, last, b.order++);
    // carries[k] is the carry out of the k-th digit from the right. It is written one column to
    // the left in the same row, and skipped for the leading digit.
    auto writeRow = [&](int row, int shift, const QString& digits, int rowPlaces, const QList<int>& carries,
                        ColumnWork::Role role) {
        for (int k = 0; k < digits.size(); ++k) {
            const int at = b.order++;
            const int col = last - shift - k;
            if (k < carries.size() && carries[k] && k + 1 < digits.size())
                b.cell(row, col - 1, QString::number(carries[k]), ColumnWork::Carry, at);
            b.cell(row, col, digits.mid(digits.size() - 1 - k, 1), role, at);
            if (rowPlaces && k == rowPlaces)
                b.cell(row, col, QStringLiteral("."), role, at);
        }
    };
    // Multiplies the first number by one digit, from the right, and a final carry becomes the
    // leading digit. Example 15×4: 5×4 = 20 gives 0 carry 2, 1×4+2 = 6 gives 6, so digits are "60"
    // and carries [2, 0].
    auto partial = [&](int digit, QString* digits, QList<int>* carries) {
        int carry = 0;
        for (int k = int(a.digits.size()) - 1; k >= 0; --k) {
            const int v = a.digits[k].digitValue() * digit + carry;
            carry = v / 10;
            digits->prepend(QChar('0' + v % 10));
            carries->append(carry);
        }
        if (carry)
            digits->prepend(QString::number(carry));
    };
    if (!several) {
        QString digits;
        QList<int> carries;
        partial(c.digits.back().digitValue(), &digits, &carries);
        if (digits.toLongLong() == 0)
            digits = QStringLiteral("0");
        if (digits.size() <= places)
            digits = digits.rightJustified(places + 1, QLatin1Char('0'));
        writeRow(2, 0, digits, places, carries, ColumnWork::Result);
        cancelZeros(b, 2, last, digits, places);
        b.w.result = stripZeros(withPoint(digits, places));
        return b.finish();
    }
    int row = 2;
    for (int k : std::as_const(partialDigits)) {
        QString digits;
        QList<int> carries;
        partial(c.digits[c.digits.size() - 1 - k].digitValue(), &digits, &carries);
        writeRow(row++, k, digits, 0, carries, ColumnWork::Partial);
    }
    b.rule(row - 1, 0, last, b.order++);
    writeRow(row, 0, shown, places, {}, ColumnWork::Result);
    cancelZeros(b, row, last, shown, places);
    b.w.result = stripZeros(withPoint(shown, places));
    return b.finish();
}

// Row 0 holds the quotient. Row 1 holds the divisor in columns 0 … divisorCols−1 and the dividend
// from column divisorCols+1. Each subtraction adds a product row and a difference row below.
// `places` is the to= value; 0 means stop at the units or when the division is exact. Zeros it
// asks for are appended to the dividend's digits.
std::optional<ColumnWork> divide(const Decimal& a, const Decimal& c, int places, QString* why) {
    if (c.places || c.digits.size() > 3 || c.digits.toLongLong() == 0) {
        *why = QStringLiteral("÷: the divisor is a whole number of 1 … 3 digits (move the points first)");
        return std::nullopt;
    }
    if (places > 4 || (places && places < a.places)) {
        *why = QStringLiteral("÷: to= gives 1 … 4 places, at least the dividend's own");
        return std::nullopt;
    }
    const qint64 divisor = c.digits.toLongLong();
    const int extra = places ? places - a.places : 0;
    const QString digits = a.digits + QString(extra, QLatin1Char('0'));
    const int given = int(a.digits.size());
    const int wholeDigits = a.whole();
    const int totalPlaces = a.places + extra;
    Builder b;
    b.w.division = true;
    b.w.divisorCols = int(c.digits.size());
    const int first = b.w.divisorCols + 1; // column of the dividend's first digit
    auto colOf = [first](int j) { return first + j; };
    // The divisor, the bracket and the dividend as written (zeros added later).
    const int start = b.order++;
    b.number(1, b.w.divisorCols - 1, c.digits, 0, ColumnWork::Number, start);
    b.number(1, colOf(given - 1), a.digits, a.places, ColumnWork::Number, start);
    qint64 cur = 0;
    int firstQuotient = -1;
    QString quotient;
    int row = 1;           // the row holding the current partial dividend
    bool rowEmpty = false; // a difference of 0 is not written while digits follow
    int j = 0;
    for (; j < digits.size(); ++j) {
        const int col = colOf(j);
        if (firstQuotient >= 0) {
            // Bring the next digit down; a zero added to the dividend shows up now.
            // A zero brought down to an empty row is not written while digits follow.
            const bool toDividend = j >= given;
            const bool toRow =
                row > 1 && !(rowEmpty && digits[j] == QLatin1Char('0') && j + 1 < digits.size());
            const int at = toDividend || toRow ? b.order++ : -1;
            if (toDividend) {
                b.cell(1, col, QStringLiteral("0"), ColumnWork::Number, at);
                // The first added zero after a whole dividend also writes the point after the
                // units digit.
                if (j == given && !a.places)
                    b.cell(1, col - 1, QStringLiteral("."), ColumnWork::Number, at);
            }
            if (toRow) {
                b.cell(row, col, digits.mid(j, 1), ColumnWork::Number, at);
                rowEmpty = false;
            }
        }
        cur = cur * 10 + digits[j].digitValue();
        // Leading digits are combined until the partial dividend reaches the divisor, but never
        // past the units digit, so 3÷5 still writes a 0 quotient over the 3.
        if (firstQuotient < 0 && cur < divisor && j < wholeDigits - 1)
            continue;
        const qint64 q = cur / divisor;
        const int qAt = b.order++;
        b.cell(0, col, QString::number(q), ColumnWork::Quotient, qAt);
        if (totalPlaces && j == wholeDigits - 1)
            b.cell(0, col, QStringLiteral("."), ColumnWork::Quotient, qAt);
        if (firstQuotient < 0)
            firstQuotient = j;
        quotient += QString::number(q);
        if (q == 0)
            continue;
        const QString prod = QString::number(q * divisor);
        const int pAt = b.order++;
        b.number(row + 1, col, prod, 0, ColumnWork::Partial, pAt);
        b.rule(row + 1, col - int(prod.size()) + 1, col, pAt);
        cur -= q * divisor;
        row += 2;
        // The difference counts as the remainder at the last digit, or when it is 0 once every
        // given digit has been used.
        const bool end = j == digits.size() - 1 || (cur == 0 && j >= given - 1);
        if (cur || end)
            b.number(row, col, QString::number(cur), 0, end ? ColumnWork::Remainder : ColumnWork::Number,
                     b.order++);
        rowEmpty = !cur && !end;
        if (!cur && j >= given - 1) {
            ++j;
            break; // exact: no more zeros are needed
        }
    }
    // lastCol is the index of the last digit used, and quotient digits after wholeDigits−1 are
    // decimals. Example 17÷5 to=1: digits "170", quotient 3 over the 7 and 4 over the added 0,
    // exact at j = 2, so lastCol 2, qPlaces 1 → "3.4". Without to=, the result is "3" with
    // remainder 2 → "3……2".
    const int lastCol = std::min(j, int(digits.size())) - 1;
    const int qPlaces = std::max(0, lastCol - (wholeDigits - 1));
    b.w.result = withPoint(quotient, qPlaces);
    if (cur && !totalPlaces)
        b.w.result += QStringLiteral("……") + QString::number(cur);
    return b.finish();
}

} // namespace

std::optional<ColumnWork> column(const QString& a, const QString& op, const QString& b, int places,
                                 QString* why) {
    // normalise turns ASCII + - * into the full-width signs tested below, so ASCII input also
    // works.
    const QString o = normalise(op);
    const bool times = o == QStringLiteral("×") || o == QStringLiteral("x") || o == QStringLiteral("X");
    const bool div = o == QStringLiteral("÷") || o == QStringLiteral("/");
    const bool plus = o == QStringLiteral("＋"), minus = o == QStringLiteral("－");
    if (!times && !div && !plus && !minus) {
        *why = QStringLiteral("the sign is one of ＋ － × ÷");
        return std::nullopt;
    }
    const auto x = readDecimal(a, 7, 3), y = readDecimal(b, 7, 3);
    if (!x || !y) {
        *why = QStringLiteral("numbers are whole or decimal, at most 7 digits before the point and 3 after");
        return std::nullopt;
    }
    if (places && !div) {
        *why = QStringLiteral("to= belongs to a division");
        return std::nullopt;
    }
    if (times)
        return multiply(*x, *y, why);
    if (div)
        return divide(*x, *y, places, why);
    return addOrSubtract(*x, *y, plus, why);
}

std::optional<TenWay> tenWay(int a, const QString& op, int b, const QString& method, QString* why) {
    const QString o = normalise(op);
    TenWay w;
    w.a = a;
    w.b = b;
    // Builds one line such as "8＋2＝10".
    auto eq = [](int x, const char* sign, int y, int z) {
        return QStringLiteral("%1%2%3＝%4").arg(x).arg(QString::fromUtf8(sign)).arg(y).arg(z);
    };
    // Example 8＋5: by default the smaller number, 5, is split, so keep 8, near 2, far 3 gives
    // "8＋2＝10" and "10＋3＝13". A sum of at least 11 keeps far at 1 or more.
    if (o == QStringLiteral("＋")) {
        if (a < 1 || a > 9 || b < 1 || b > 9 || a + b < 11) {
            *why = QStringLiteral("凑十: two numbers 1 … 9 whose sum is 11 … 18");
            return std::nullopt;
        }
        if (!method.isEmpty() && method != QStringLiteral("first") && method != QStringLiteral("second")) {
            *why = QStringLiteral("a sum splits its first or second number (split=first|second)");
            return std::nullopt;
        }
        w.plus = true;
        w.result = a + b;
        // The smaller number is split to bring the larger up to ten (凑大数).
        w.split = method == QStringLiteral("first")    ? 0
                  : method == QStringLiteral("second") ? 1
                                                       : (b <= a ? 1 : 0);
        const int keep = w.split ? a : b, part = w.split ? b : a;
        w.near = 10 - keep;
        w.far = part - w.near;
        w.lines = {eq(keep, "＋", w.near, 10), eq(10, "＋", w.far, w.result)};
        return w;
    }
    // Example 13－5: 破十 (the default) takes 5 from the ten and then adds the ones: "10－5＝5",
    // "5＋3＝8". 平十 takes off a−10 first: "13－3＝10", "10－2＝8". The rule a−b ≤ 9 keeps far at 1 or
    // more in 平十.
    if (o == QStringLiteral("－")) {
        if (a < 11 || a > 18 || b < 2 || b > 9 || a - b > 9) {
            *why = QStringLiteral("破十: a number 11 … 18 less a number 2 … 9, crossing ten");
            return std::nullopt;
        }
        w.plus = false;
        w.result = a - b;
        if (method == QStringLiteral("平十")) {
            w.split = 1;
            w.near = a - 10;
            w.far = b - w.near;
            w.lines = {eq(a, "－", w.near, 10), eq(10, "－", w.far, w.result)};
        } else if (method.isEmpty() || method == QStringLiteral("破十")) {
            w.split = 0;
            w.near = 10;
            w.far = a - 10;
            w.lines = {eq(10, "－", b, 10 - b), eq(10 - b, "＋", w.far, w.result)};
        } else {
            *why = QStringLiteral("a difference is worked 破十 or 平十");
            return std::nullopt;
        }
        return w;
    }
    *why = QStringLiteral("the sign is ＋ or －");
    return std::nullopt;
}

} // namespace LessonMath
