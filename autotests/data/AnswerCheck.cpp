/*
 * Checks the stored answers of a question bank by working each answer out again from the question
 * itself. readSource turns a UTF-8 text file into Question records, and check sends each record by
 * its kind to fillIn, rightOrWrong or choice. Each of these tries recognisers in a fixed order:
 * exact fractions in Num, an expression parser with blanks, quantities with units, relations and
 * equations, number patterns, and readers for picture and figure specifications. A recogniser that
 * reaches a conclusion returns a Verdict holding the rule name, the expected answer as text and
 * whether the stored answer agrees. When none concludes, or one rejects the question outright, a
 * default-constructed Verdict comes back.
 */
#include "AnswerCheck.h"

#include <QDate>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <vector>

namespace AnswerCheck {

// ---------------------------------------------------------------- sources

QList<Question> readSource(const QString& file, QString* error) {
    // Reads the whole file at once and splits it on '\n'. If the file cannot be opened, a message
    // is written through error and an empty list is returned; error is dereferenced without a
    // check, so callers pass a valid pointer.
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot read %1").arg(file);
        return {};
    }
    QList<Question> out;
    // q points at the record being filled. It is set to &out.last() right after each append and is
    // not used across another append, so a reallocation of out never leaves it dangling.
    Question* q = nullptr;
    QString* last = nullptr; // the text field a "|" line continues
    // A field line is a key of letters, digits or underscores, then a full-width or ASCII colon,
    // at most one space, and the value. For example "A：12" gives key "A" and value "12", and "解答:
    // 3÷4" gives key "解答" and value "3÷4".
    static const QRegularExpression field(QStringLiteral("^([\\p{L}\\p{N}_]+)\\s*[：:]\\s?(.*)$"));
    int n = 0;
    // n counts every physical line, blank and comment lines included, so Question::line is the
    // 1-based line of the header in the file.
    for (QString raw : QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'))) {
        ++n;
        const QString t = raw.trimmed();
        if (t.isEmpty() || t.startsWith(QLatin1String("//")))
            continue;
        // head is the first space-separated word. In "question 填空", head is "question" and the
        // second word "填空" becomes the kind that check dispatches on.
        const QString head = t.section(QLatin1Char(' '), 0, 0);
        if (head == QLatin1String("question") || head == QLatin1String("example")) {
            out.append(Question());
            q = &out.last();
            q->file = file;
            q->line = n;
            q->example = head == QLatin1String("example");
            q->kind = t.section(QLatin1Char(' '), 1, 1);
            // Four empty slots are made up front so that options A to D can be written by index 0
            // to 3 without a size check.
            q->options = QStringList(4);
            last = nullptr;
            continue;
        }
        // A bank or section header closes the current question, so field lines that follow it are
        // ignored until the next question or example header.
        if (head == QLatin1String("bank") || head == QLatin1String("section")) {
            q = nullptr;
            continue;
        }
        // Field and continuation lines that come before any question header belong to no record
        // and are dropped.
        if (!q)
            continue;
        // A line starting with "|" continues the last text field on a new line, with one leading
        // space removed. "题目：a" followed by "| b" gives "a\nb". With no open field the line is
        // dropped.
        if (t.startsWith(QLatin1Char('|'))) {
            if (last) {
                QString rest = t.mid(1);
                if (rest.startsWith(QLatin1Char(' ')))
                    rest = rest.mid(1);
                *last += QLatin1Char('\n') + rest;
            }
            continue;
        }
        // Lines that are not continuations and do not look like key/value pairs are skipped
        // without closing the current field.
        const auto m = field.match(t);
        if (!m.hasMatch())
            continue;
        const QString key = m.captured(1), value = m.captured(2);
        // Any recognised field ends the previous continuation. Only 题目, 解答 and the options A to D
        // can be continued; 图 and unknown keys leave last null.
        last = nullptr;
        // The assignment expression yields the field itself, so last points into the record in
        // out. An option key must be one letter from A to D, mapped to slots 0 to 3.
        if (key == QStringLiteral("题目"))
            last = &(q->text = value);
        else if (key == QStringLiteral("解答"))
            last = &(q->answer = value);
        else if (key == QStringLiteral("图"))
            q->picture = value;
        else if (key.size() == 1 && key[0] >= QLatin1Char('A') && key[0] <= QLatin1Char('D'))
            last = &(q->options[key[0].unicode() - 'A'] = value);
    }
    return out;
}

namespace {

// ---------------------------------------------------------------- exact numbers

struct Num {
    // A fraction n/d. After make, d is positive and the pair is in lowest terms, so equal values
    // have equal fields. ok=false marks a failed result, and every operator passes it on as bad().
    long long n = 0, d = 1;
    bool ok = true;
};

// The failure value is stored as 0/1, so code that reads n or d without checking ok sees zero.
Num bad() {
    return {0, 1, false};
}

// Builds a normalised fraction from 128-bit parts. It moves the sign into n, divides both parts by
// their gcd, and rejects a zero denominator or a magnitude above 2^60. Keeping parts below 2^60
// means later cross-products (below 2^121) never overflow __int128. Example: make(6, -4) becomes
// -6/4, the gcd is 2, and the result is -3/2.
Num make(__int128 n, __int128 d) {
    if (d == 0)
        return bad();
    if (d < 0) {
        n = -n;
        d = -d;
    }
    // Euclid's algorithm on |n| and d. When n is 0 the gcd comes out as d, so 0/7 becomes 0/1.
    __int128 a = n < 0 ? -n : n, b = d;
    while (b) {
        const __int128 t = a % b;
        a = b;
        b = t;
    }
    // Both divisions are exact because a divides both parts.
    if (a > 1) {
        n /= a;
        d /= a;
    }
    // The bound applies after reduction, so 2^61/2 still passes as 2^60/1.
    const __int128 limit = __int128(1) << 60;
    if (n > limit || n < -limit || d > limit)
        return bad();
    return {static_cast<long long>(n), static_cast<long long>(d), true};
}

// A whole number v as v/1. The caller must keep v within the 2^60 bound, because this skips make.
Num whole(long long v) {
    return {v, 1, true};
}
// All four operators cross-multiply in __int128 and let make reduce and range-check the result. A
// bad operand gives bad(). Example: 1/2 + 1/3 = (3 + 2)/6 = 5/6.
Num operator+(Num a, Num b) {
    return a.ok && b.ok ? make(__int128(a.n) * b.d + __int128(b.n) * a.d, __int128(a.d) * b.d) : bad();
}
Num operator-(Num a, Num b) {
    return a.ok && b.ok ? make(__int128(a.n) * b.d - __int128(b.n) * a.d, __int128(a.d) * b.d) : bad();
}
Num operator*(Num a, Num b) {
    return a.ok && b.ok ? make(__int128(a.n) * b.n, __int128(a.d) * b.d) : bad();
}
// Dividing by a zero value gives bad() instead of calling make with a zero denominator.
Num operator/(Num a, Num b) {
    return a.ok && b.ok && b.n != 0 ? make(__int128(a.n) * b.d, __int128(a.d) * b.n) : bad();
}
// Returns -1, 0 or 1 by comparing a.n*b.d with b.n*a.d. This is valid because both denominators
// are positive. ok is not consulted, so a bad value (0/1) compares like zero.
int compare(Num a, Num b) {
    const __int128 x = __int128(a.n) * b.d, y = __int128(b.n) * a.d;
    return x < y ? -1 : x > y ? 1 : 0;
}
// Both values must be ok. Because make keeps fractions in lowest terms, equal numbers have equal
// fields: 2/4 and 1/2 are both stored as 1/2.
bool same(Num a, Num b) {
    return a.ok && b.ok && a.n == b.n && a.d == b.d;
}
// True for a valid value with denominator 1, including negative wholes and zero.
bool isWhole(Num a) {
    return a.ok && a.d == 1;
}

// As 解答 would hold it: a whole number, a finite decimal, or a÷b (typing 3/4 stores 3÷4);
// with `asFraction` always a÷b unless whole.
QString written(Num v, bool asFraction = false) {
    // A failed value is shown as "?", which parseStored never accepts.
    if (!v.ok)
        return QStringLiteral("?");
    // The sign is the full-width minus, the form parseStored recognises.
    const QString sign = v.n < 0 ? QStringLiteral("－") : QString();
    const long long n = v.n < 0 ? -v.n : v.n;
    if (v.d == 1)
        return sign + QString::number(n);
    // The denominator is stripped of its 2s and 5s. Only when nothing else is left does the
    // fraction end as a decimal.
    long long d = v.d;
    int twos = 0, fives = 0;
    while (d % 2 == 0) {
        d /= 2;
        ++twos;
    }
    while (d % 5 == 0) {
        d /= 5;
        ++fives;
    }
    // 10^places is divisible by the denominator when places is the larger of the two counts.
    // Example: 5/8 has twos=3, so places=3, scale=1000, scaled=5*125=625, and the result is
    // "0.625". 1/3 fails the test and is written "1÷3". The cap of 8 places keeps scale within
    // long long.
    if (d == 1 && qMax(twos, fives) <= 8 && !asFraction) {
        const int places = qMax(twos, fives);
        long long scale = 1;
        for (int i = 0; i < places; ++i)
            scale *= 10;
        // scale / v.d is exact here. For -7/4 the absolute value 7 gives scaled=7*25=175, and the
        // result is "－1.75".
        const long long scaled = n * (scale / v.d);
        QString frac = QString::number(scaled % scale).rightJustified(places, QLatin1Char('0'));
        // The fraction part is padded to places digits and trailing zeros are then trimmed. 1/20
        // has places 2 and scaled 5, which pads to "05" and gives "0.05".
        while (frac.endsWith(QLatin1Char('0')))
            frac.chop(1);
        return sign + QString::number(scaled / scale) + QLatin1Char('.') + frac;
    }
    // A fraction keeps its reduced numerator and denominator, with the sign in front: -3/4 is
    // written "－3÷4".
    return sign + QStringLiteral("%1÷%2").arg(n).arg(v.d);
}

// A decimal or fraction as written in a question: "12", "2.5", "3/4".
bool parseNumberText(const QString& t, Num* out) {
    // Accepts digits, an optional decimal part and an optional "/denominator", with no sign and no
    // spaces.
    static const QRegularExpression re(QStringLiteral("^(\\d+)(?:\\.(\\d+))?(?:/(\\d+))?$"));
    const auto m = re.match(t);
    // The length limits keep the parts within range: 15 integer digits stay below 2^60 and 9
    // decimals give a scale of at most 10^9.
    if (!m.hasMatch() || m.captured(1).size() > 15 || m.captured(2).size() > 9)
        return false;
    Num v = whole(m.captured(1).toLongLong());
    // "2.5" becomes 2 + 5/10 = 5/2. A decimal with a fraction bar, such as "2.5/3", is rejected in
    // the next step.
    if (m.hasCaptured(2) && !m.captured(2).isEmpty()) {
        long long scale = 1;
        for (int i = 0; i < m.captured(2).size(); ++i)
            scale *= 10;
        v = v + make(m.captured(2).toLongLong(), scale);
        if (m.hasCaptured(3))
            return false;
    }
    // "3/4" is 3 divided by 4. "3/0" gives a bad value, so the function returns false instead of
    // storing a usable number.
    if (m.hasCaptured(3) && !m.captured(3).isEmpty())
        v = v / whole(m.captured(3).toLongLong());
    *out = v;
    return v.ok;
}

// A stored answer read as a number: "17", "－3", "2.5", "3÷4", "1又1÷2", "25%".
bool parseStored(QString t, Num* out) {
    // The order is: leading full-width minus, trailing "%", then "whole又numerator÷denominator".
    // Example: "－1又1÷2" gives 1÷2 = 1/2, plus 1 makes 3/2, negated to -3/2. Only the full-width
    // minus is taken as a sign; an ASCII "-" makes the pattern fail.
    t = t.trimmed();
    bool negative = false;
    if (t.startsWith(QStringLiteral("－"))) {
        negative = true;
        t = t.mid(1);
    }
    Num scale = whole(1);
    // A percent scales the final value by 1/100, so "25%" is 1/4 and "12.5%" is 1/8.
    if (t.endsWith(QLatin1Char('%'))) {
        scale = make(1, 100);
        t.chop(1);
    }
    // Both sides of "÷" may be decimals ("1.5÷3" is 1/2), but the slash form of parseNumberText is
    // not part of this pattern.
    static const QRegularExpression re(
        QStringLiteral("^(?:(\\d+)又)?(\\d+(?:\\.\\d+)?)(?:÷(\\d+(?:\\.\\d+)?))?$"));
    const auto m = re.match(t);
    if (!m.hasMatch())
        return false;
    Num v;
    if (!parseNumberText(m.captured(2), &v))
        return false;
    // A zero divisor makes v bad, and the function then returns false through out->ok.
    if (m.hasCaptured(3) && !m.captured(3).isEmpty()) {
        Num d;
        if (!parseNumberText(m.captured(3), &d))
            return false;
        v = v / d;
    }
    // The whole part of a mixed number is added after the division, so "2又3÷4" is 2 + 3/4 = 11/4.
    if (m.hasCaptured(1) && !m.captured(1).isEmpty())
        v = whole(m.captured(1).toLongLong()) + v;
    v = v * scale;
    *out = negative ? whole(0) - v : v;
    return out->ok;
}

// ---------------------------------------------------------------- units

struct Unit {
    const char* name;
    const char* family;
    long long num, den; // size in the family's smallest unit
};

// Longest names first where one begins another (分米 before 分).
const std::vector<Unit>& units() {
    // Smallest units per family: length in millimetres, area in mm², volume in cm³ (mL), mass in
    // grams, time in seconds, month in months, money in 分 (1元 = 100). unitAt takes the longest
    // name that matches, whatever its place in the list, so order decides only between names of
    // equal length. Example: 3米 is 3000 and 290厘米 is 2900, in the same family, so the two compare
    // directly.
    static const std::vector<Unit> list{
        {"平方千米", "area", 1000000000000LL, 1},
        {"平方分米", "area", 10000, 1},
        {"平方厘米", "area", 100, 1},
        {"平方毫米", "area", 1, 1},
        {"平方米", "area", 1000000, 1},
        {"公顷", "area", 10000000000LL, 1},
        {"立方分米", "volume", 1000, 1},
        {"立方厘米", "volume", 1, 1},
        {"立方米", "volume", 1000000, 1},
        {"毫升", "volume", 1, 1},
        {"升", "volume", 1000, 1},
        {"千米", "length", 1000000, 1},
        {"分米", "length", 100, 1},
        {"厘米", "length", 10, 1},
        {"毫米", "length", 1, 1},
        {"公里", "length", 1000000, 1},
        {"米", "length", 1000, 1},
        {"千克", "mass", 1000, 1},
        {"公斤", "mass", 1000, 1},
        {"吨", "mass", 1000000, 1},
        {"克", "mass", 1, 1},
        {"星期", "time", 604800, 1},
        {"小时", "time", 3600, 1},
        {"分钟", "time", 60, 1},
        {"周", "time", 604800, 1},
        {"天", "time", 86400, 1},
        {"日", "time", 86400, 1},
        {"时", "time", 3600, 1},
        {"秒", "time", 1, 1},
        {"分", "time", 60, 1}, // or money: decided by the other units of the line
        {"个月", "month", 1, 1},
        {"年", "month", 12, 1},
        {"季度", "month", 3, 1},
        {"元", "money", 100, 1},
        {"角", "money", 10, 1},
        {"km²", "area", 1000000000000LL, 1},
        {"hm²", "area", 10000000000LL, 1},
        {"dm²", "area", 10000, 1},
        {"cm²", "area", 100, 1},
        {"mm²", "area", 1, 1},
        {"m²", "area", 1000000, 1},
        {"㎡", "area", 1000000, 1},
        {"dm³", "volume", 1000, 1},
        {"cm³", "volume", 1, 1},
        {"m³", "volume", 1000000, 1},
        {"mL", "volume", 1, 1},
        {"ml", "volume", 1, 1},
        {"L", "volume", 1000, 1},
        {"km", "length", 1000000, 1},
        {"㎞", "length", 1000000, 1},
        {"dm", "length", 100, 1},
        {"cm", "length", 10, 1},
        {"㎝", "length", 10, 1},
        {"mm", "length", 1, 1},
        {"㎜", "length", 1, 1},
        {"m", "length", 1000, 1},
        {"kg", "mass", 1000, 1},
        {"㎏", "mass", 1000, 1},
        {"t", "mass", 1000000, 1},
        {"g", "mass", 1, 1},
    };
    return list;
}

// Tries every name at position at and keeps the longest match, so "分米" wins over "分" and "mm" over
// "m". With no match it returns null and sets length to 0.
const Unit* unitAt(const QString& s, int at, int* length) {
    const Unit* best = nullptr;
    int bestLen = 0;
    for (const Unit& u : units()) {
        const QString name = QString::fromUtf8(u.name);
        // A name is replaced only by a strictly longer one, so among equal lengths the earlier
        // entry in the list stays.
        if (name.size() > bestLen && s.mid(at, name.size()) == name) {
            best = &u;
            bestLen = int(name.size());
        }
    }
    *length = bestLen;
    return best;
}

// ---------------------------------------------------------------- expressions

const QRegularExpression& blankRe() {
    static const QRegularExpression re(QStringLiteral("（[ 　]*）"));
    return re;
}

// Tree node for ExprParser. Children are indices into Expr::nodes, and leaves keep -1. op is '+',
// '-', '*' or '/' in ASCII form, whichever symbol appeared in the text.
struct Node {
    enum Kind { Number, Blank, Binary } kind = Number;
    Num value;
    QChar op;
    int left = -1, right = -1;
};

// Nodes are appended children first, so a parent always comes after its operands. root is -1 until
// a parse succeeds. blanks counts the Blank nodes created, which lets solveEquation require
// exactly one.
struct Expr {
    std::vector<Node> nodes;
    int root = -1;
    int blanks = 0;
};

// Recursive descent: expr handles + and -, term handles × and ÷, and factor handles blanks,
// brackets and signed numbers, each optionally followed by a percent sign. Loops build
// left-associative trees, so "8－3－2" becomes (8-3)-2.
class ExprParser {
public:
    explicit ExprParser(const QString& s) : m_s(s) {}

    // The whole text as one expression, or false.
    bool parse(Expr* e) {
        // Each call resets the cursor and writes into e. The nodes of a failed attempt stay in e,
        // which is why parseSide resets the Expr before falling back.
        m_e = e;
        m_i = 0;
        e->root = expr();
        skip();
        // The whole text must be used up. Anything left over, such as the unit in "3米", makes this
        // false, which is how parseSide tells expressions from quantities.
        return e->root >= 0 && m_i == m_s.size();
    }

private:
    QString m_s;
    int m_i = 0;
    Expr* m_e = nullptr;

    // Only ASCII spaces and U+3000 are skipped. Tabs and other whitespace stop the parser.
    void skip() {
        while (m_i < m_s.size() && (m_s[m_i] == QLatin1Char(' ') || m_s[m_i] == QChar(0x3000)))
            ++m_i;
    }
    int add(const Node& n) {
        m_e->nodes.push_back(n);
        return int(m_e->nodes.size()) - 1;
    }
    // Looks at the next operator without consuming it. Full-width plus and minus, × and ÷ map to
    // the ASCII symbol; anything else gives a null QChar, which ends the caller's loop.
    QChar opAt() {
        skip();
        if (m_i >= m_s.size())
            return {};
        const QChar c = m_s[m_i];
        if (c == QChar(0xFF0B) || c == QLatin1Char('+'))
            return QLatin1Char('+');
        if (c == QChar(0xFF0D) || c == QLatin1Char('-'))
            return QLatin1Char('-');
        if (c == QChar(0x00D7) || c == QLatin1Char('*'))
            return QLatin1Char('*');
        if (c == QChar(0x00F7) || c == QLatin1Char('/'))
            return QLatin1Char('/');
        return {};
    }
    // Sums and differences of terms. Once an operator has been taken, a missing right term fails
    // the whole expression with -1 instead of leaving the operator in the text.
    int expr() {
        int l = term();
        while (l >= 0) {
            const QChar op = opAt();
            if (op != QLatin1Char('+') && op != QLatin1Char('-'))
                break;
            // opAt has already skipped any spaces before the operator, so this one step moves past
            // the operator itself.
            ++m_i;
            const int r = term();
            if (r < 0)
                return -1;
            l = add({Node::Binary, {}, op, l, r});
        }
        return l;
    }
    int term() {
        int l = factor();
        while (l >= 0) {
            const QChar op = opAt();
            if (op != QLatin1Char('*') && op != QLatin1Char('/'))
                break;
            ++m_i;
            const int r = factor();
            if (r < 0)
                return -1;
            l = add({Node::Binary, {}, op, l, r});
        }
        return l;
    }
    // A trailing "%" or "％" turns the factor into a division by 100, so "50%" becomes the node
    // 50/100, and "（  ）%" works the same on a blank.
    int percent(int node) {
        skip();
        if (node >= 0 && m_i < m_s.size() && (m_s[m_i] == QLatin1Char('%') || m_s[m_i] == QChar(0xFF05))) {
            ++m_i;
            return add(
                {Node::Binary, {}, QLatin1Char('/'), node, add({Node::Number, whole(100), {}, -1, -1})});
        }
        return node;
    }
    // Alternatives are tried in order: a blank first, then an opening bracket, then an optional
    // minus and a number. This order makes an empty full-width pair a blank and a filled one a
    // group.
    int factor() {
        skip();
        if (m_i >= m_s.size())
            return -1;
        // The match is anchored at the cursor, so a blank further to the right does not count
        // here.
        const auto blank = blankRe().match(m_s, m_i, QRegularExpression::NormalMatch,
                                           QRegularExpression::AnchorAtOffsetMatchOption);
        if (blank.hasMatch()) {
            m_i = int(blank.capturedEnd());
            ++m_e->blanks;
            return percent(add({Node::Blank, {}, {}, -1, -1}));
        }
        // Each opening bracket is paired by index with its closer, so "（" must be closed by "）"
        // and "[" by "]". "(3+2）" fails because the closer's index differs from the opener's.
        static const QString opens = QStringLiteral("（([［〔{｛"), closes = QStringLiteral("）)]］〕}｝");
        const qsizetype open = opens.indexOf(m_s[m_i]);
        if (open >= 0) {
            ++m_i;
            const int inner = expr();
            skip();
            if (inner < 0 || m_i >= m_s.size() || closes.indexOf(m_s[m_i]) != open)
                return -1;
            ++m_i;
            return percent(inner);
        }
        bool negative = false;
        // A minus here attaches only to the number literal that follows it; a bracket or blank
        // after the minus makes the factor fail.
        if (m_s[m_i] == QChar(0xFF0D) || m_s[m_i] == QLatin1Char('-')) {
            negative = true;
            ++m_i;
        }
        // The same shape as parseNumberText. parseNumberText's length limits still apply, so an
        // overlong literal fails the factor.
        static const QRegularExpression number(QStringLiteral("\\d+(?:\\.\\d+)?(?:/\\d+)?"));
        const auto m = number.match(m_s, m_i, QRegularExpression::NormalMatch,
                                    QRegularExpression::AnchorAtOffsetMatchOption);
        Num v;
        if (!m.hasMatch() || !parseNumberText(m.captured(0), &v))
            return -1;
        m_i = int(m.capturedEnd());
        // A negative literal is stored as 0 - v, so "－3" evaluates to -3/1.
        return percent(add({Node::Number, negative ? whole(0) - v : v, {}, -1, -1}));
    }
};

// Evaluates the tree below node, with every blank taking blankValue. A failed sub-result or a
// division by zero gives bad, which spreads up through the operators. node must be a valid index.
Num eval(const Expr& e, int node, Num blankValue) {
    const Node& n = e.nodes[node];
    if (n.kind == Node::Number)
        return n.value;
    if (n.kind == Node::Blank)
        return blankValue;
    const Num a = eval(e, n.left, blankValue), b = eval(e, n.right, blankValue);
    switch (n.op.unicode()) {
    case '+':
        return a + b;
    case '-':
        return a - b;
    case '*':
        return a * b;
    default:
        return a / b;
    }
}

// True when a Blank leaf lies somewhere under node. solve uses it to choose which operand to
// invert.
bool holdsBlank(const Expr& e, int node) {
    const Node& n = e.nodes[node];
    return n.kind == Node::Blank ||
           (n.kind == Node::Binary && (holdsBlank(e, n.left) || holdsBlank(e, n.right)));
}

// The value the one blank below `node` must take for the node to equal `target`.
Num solve(const Expr& e, int node, Num target) {
    // Works down from node to the blank, inverting one operation per level. The caller guarantees
    // exactly one blank. Example: 3＋（  ）×2 = 11. The blank is on the right of "+", so want = 11 -
    // 3 = 8. It is then on the left of "×", so want = 8 / 2 = 4.
    const Node& n = e.nodes[node];
    if (n.kind == Node::Blank)
        return target;
    if (n.kind != Node::Binary)
        return bad();
    // The other operand holds no blank, so evaluating it with a blank value of 0 gives its true
    // value.
    const bool inLeft = holdsBlank(e, n.left);
    const Num known = eval(e, inLeft ? n.right : n.left, whole(0));
    Num want;
    switch (n.op.unicode()) {
    case '+':
        want = target - known;
        break;
    case '-':
        // x - k = t gives x = t + k; k - x = t gives x = k - t.
        want = inLeft ? target + known : known - target;
        break;
    case '*':
        // x × 0 has either no solution or every number as a solution, so it is reported as bad.
        want = known.n == 0 ? bad() : target / known;
        break;
    default:
        // x ÷ k = t gives x = t × k. k ÷ x = t gives x = k ÷ t, and t = 0 is refused because k ÷ x
        // is never 0 unless k is.
        want = inLeft ? target * known : (target.n == 0 ? bad() : known / target);
    }
    // The recursion ends at the Blank leaf, which returns the accumulated want. A Number node in
    // the path returns bad.
    return solve(e, inLeft ? n.left : n.right, want);
}

// ---------------------------------------------------------------- sides of a relation

struct Part {
    // One piece of a quantity such as "3米" or "（  ）厘米". value is meaningful only when blank is
    // false, and unit points into the static table from units().
    bool blank = false;
    Num value;
    const Unit* unit = nullptr;
};

// One side of a relation: either an expression (quantity false) or a list of number-and-unit parts
// (quantity true). Only the member matching the flag holds data.
struct Side {
    bool quantity = false;
    Expr expr;
    QList<Part> parts;
    // For a quantity, each blank part counts once, so "（  ）时（  ）分" has 2.
    int blanks() const {
        if (!quantity)
            return expr.blanks;
        int n = 0;
        for (const Part& p : parts)
            n += p.blank;
        return n;
    }
};

// Reads pairs of "number or blank" followed by a unit, with optional spaces. "2米5厘米" gives two
// parts. A number without a unit, or an unknown unit, rejects the whole text, as does an empty
// text.
bool parseQuantity(const QString& s, QList<Part>* parts) {
    int i = 0;
    static const QRegularExpression number(QStringLiteral("\\d+(?:\\.\\d+)?(?:/\\d+)?"));
    while (i < s.size()) {
        while (i < s.size() && s[i].isSpace())
            ++i;
        if (i >= s.size())
            break;
        Part p;
        const auto blank = blankRe().match(s, i, QRegularExpression::NormalMatch,
                                           QRegularExpression::AnchorAtOffsetMatchOption);
        if (blank.hasMatch()) {
            p.blank = true;
            i = int(blank.capturedEnd());
        } else {
            const auto m = number.match(s, i, QRegularExpression::NormalMatch,
                                        QRegularExpression::AnchorAtOffsetMatchOption);
            if (!m.hasMatch() || !parseNumberText(m.captured(0), &p.value))
                return false;
            i = int(m.capturedEnd());
        }
        while (i < s.size() && s[i].isSpace())
            ++i;
        int len = 0;
        // The unit must follow at once (after spaces). Because of the longest-match rule, "5分钟"
        // takes 分钟, not 分.
        p.unit = unitAt(s, i, &len);
        if (!p.unit)
            return false;
        i += len;
        parts->append(p);
    }
    return !parts->isEmpty();
}

// Expression first, quantity second: "3＋4" and "12" stay expressions and "3米" becomes a quantity.
// An empty side is rejected.
bool parseSide(const QString& text, Side* side) {
    const QString t = text.trimmed();
    if (t.isEmpty())
        return false;
    if (ExprParser(t).parse(&side->expr)) {
        side->quantity = false;
        return true;
    }
    // The failed expression attempt may have left nodes in side->expr, so it is cleared before the
    // quantity parse.
    side->expr = Expr();
    side->quantity = true;
    return parseQuantity(t, &side->parts);
}

// The family all quantities of the sides share ("分" is money beside 元 or 角, time
// beside 时 or 秒), or empty when they do not share one.
QString familyOf(const QList<const Side*>& sides) {
    // 分 is set aside while the other units fix the family. It is accepted afterwards only beside
    // time or money. "1元＝（  ）分" is money and "1时＝（  ）分" is time. A relation using 分 alone ends
    // with an empty family and is rejected.
    QString family;
    bool fen = false;
    for (const Side* s : sides)
        for (const Part& p : s->parts) {
            const QString f = QString::fromUtf8(p.unit->family);
            if (QString::fromUtf8(p.unit->name) == QStringLiteral("分")) {
                fen = true;
                continue;
            }
            if (!family.isEmpty() && family != f)
                return {};
            family = f;
        }
    if (fen && family != QLatin1String("time") && family != QLatin1String("money"))
        return {};
    return family;
}

// 分 counts as 1 in money (1元 is 100) and as its table size of 60 seconds in time. Every other unit
// uses its table size.
Num unitSize(const Part& p, const QString& family) {
    if (QString::fromUtf8(p.unit->name) == QStringLiteral("分") && family == QLatin1String("money"))
        return whole(1);
    return make(p.unit->num, p.unit->den);
}

// A blank counts as zero, on an expression or a quantity side, so solveEquation can subtract a
// side's known parts. Example: "2米5厘米" is 2×1000 + 5×10 = 2050 millimetres.
Num sideValue(const Side& s, const QString& family) {
    if (!s.quantity)
        return s.expr.root >= 0 ? eval(s.expr, s.expr.root, whole(0)) : bad();
    Num total = whole(0);
    for (const Part& p : s.parts)
        total = total + (p.blank ? whole(0) : p.value * unitSize(p, family));
    return total;
}

// left and right are parsed sides. family is set only when both sides are quantities and is empty
// for plain numbers.
struct Relation {
    Side left, right;
    QChar op; // '=', '>', '<', or '?' for a blank between the sides
    QString family;
};

// The six relation characters: full-width first, then ASCII, in the same order as the lookup
// string in relationChar.
const QString kRelations = QStringLiteral("＝＞＜=><");

// The position in kRelations selects the same position in "=><=><", so "＞" and ">" both become
// '>'.
QChar relationChar(QChar c) {
    const qsizetype i = kRelations.indexOf(c);
    return i < 0 ? QChar() : QChar(QLatin1Char("=><=><"[i]));
}

// "A＝B", "A＞B", "A＜B", or "A（  ）B" (the blank asks for the sign).
bool parseRelation(const QString& line, Relation* r) {
    // Every relation character on the line is counted. Chains such as "1＜2＜3" are refused, so each
    // relation has exactly two sides.
    int at = -1, count = 0;
    for (int i = 0; i < line.size(); ++i)
        if (!relationChar(line[i]).isNull()) {
            at = i;
            ++count;
        }
    if (count > 1)
        return false;
    if (count == 1) {
        r->op = relationChar(line[at]);
        if (!parseSide(line.left(at), &r->left) || !parseSide(line.mid(at + 1), &r->right))
            return false;
    } else {
        // Without a relation character, the line must hold exactly one blank, and that blank is
        // the slot for the sign. Text before and after it are the two sides.
        const auto m = blankRe().match(line);
        if (!m.hasMatch() || blankRe().match(line, m.capturedEnd()).hasMatch())
            return false;
        r->op = QLatin1Char('?');
        // A sign question must have no blanks on either side, since both values have to be known.
        if (!parseSide(line.left(m.capturedStart()), &r->left) ||
            !parseSide(line.mid(m.capturedEnd()), &r->right) || r->left.blanks() || r->right.blanks())
            return false;
    }
    // One quantity side with one plain-number side is refused, as are quantities whose units do
    // not share a family.
    if (r->left.quantity || r->right.quantity) {
        // Quantities compare only with quantities of the same kind.
        if (!r->left.quantity || !r->right.quantity)
            return false;
        r->family = familyOf({&r->left, &r->right});
        if (r->family.isEmpty())
            return false;
    }
    return true;
}

// Full-width signs, the form compared against stored answers and options.
QString sign(int c) {
    return c < 0 ? QStringLiteral("＜") : c > 0 ? QStringLiteral("＞") : QStringLiteral("＝");
}

// The values of the blanks of an equation, in order; empty when it cannot be solved by rule.
QList<Num> solveEquation(const Relation& r) {
    // Only equations, and only with every blank on one side. Blanks on both sides, or on neither,
    // give an empty list.
    if (r.op != QLatin1Char('='))
        return {};
    const int lb = r.left.blanks(), rb = r.right.blanks();
    if ((lb > 0) == (rb > 0))
        return {};
    const Side& open = lb ? r.left : r.right;
    const Side& known = lb ? r.right : r.left;
    // The known side is reduced to one value: an evaluated expression or a total in the smallest
    // unit.
    const Num target = sideValue(known, r.family);
    if (!target.ok)
        return {};
    // An expression side must hold one blank. The solution is put back into the expression and
    // must give the target again, otherwise nothing is returned.
    if (!open.quantity) {
        if (open.expr.blanks != 1)
            return {};
        const Num x = solve(open.expr, open.expr.root, target);
        if (!x.ok || !same(eval(open.expr, open.expr.root, x), target))
            return {};
        return {x};
    }
    // Quantities: what is left after the known parts, in the blanks' units.
    const Num rest = target - sideValue(open, r.family);
    QList<int> blanks;
    for (int i = 0; i < open.parts.size(); ++i)
        if (open.parts[i].blank)
            blanks << i;
    // Example: "3米＝（  ）厘米". target is 3000 and rest is 3000. The blank's unit 厘米 has size 10, so
    // the answer is 300. "1米（  ）厘米＝130厘米" leaves rest 300 and gives 30.
    if (blanks.size() == 1) {
        const Num x = rest / unitSize(open.parts[blanks[0]], r.family);
        return x.ok ? QList<Num>{x} : QList<Num>{};
    }
    // Two blanks are handled only as "（  ）big（  ）small". The bigger unit must come first and rest
    // may not be negative. Example: "135分＝（  ）时（  ）分" gives rest 8100 seconds, q = 8100/3600 =
    // 9/4, so 2时 and (8100 - 7200)/60 = 15分.
    if (blanks.size() == 2 && open.parts.size() == 2) {
        const Num big = unitSize(open.parts[0], r.family), small = unitSize(open.parts[1], r.family);
        if (compare(big, small) <= 0 || compare(rest, whole(0)) < 0)
            return {};
        const Num q = rest / big;
        // Integer division truncates toward zero, which is the floor because rest is not negative
        // here.
        const Num wholePart = whole(q.n / q.d);
        // A remainder that is not whole (e.g. seconds left over when the blanks are 时 and 分) means
        // the blanks cannot be filled with whole numbers, so there is no answer.
        const Num remainder = (rest - wholePart * big) / small;
        if (!isWhole(remainder))
            return {};
        return {wholePart, remainder};
    }
    return {};
}

// "17÷5＝（  ）……（  ）" and the like: the blanks of a division with remainder.
std::optional<QList<Num>> remainderForm(const QString& line, bool* isStatement, bool* holds) {
    // Each of the four slots is digits or a blank. "…" may repeat, and the "=" may be full-width
    // or ASCII. Anything else gives nullopt so that other rules can try the line.
    static const QRegularExpression re(
        QStringLiteral("^\\s*(\\d+|（[ 　]*）)\\s*÷\\s*(\\d+|（[ 　]*）)\\s*[＝=]\\s*(\\d+|（[ "
                       "　]*）)\\s*…+\\s*(\\d+|（[ 　]*）)\\s*$"));
    const auto m = re.match(line);
    if (!m.hasMatch())
        return std::nullopt;
    // Slots that hold a blank stay unset. Each branch below reads only the slots its pattern of
    // blanks guarantees are filled.
    long long v[4];
    QList<int> open;
    for (int i = 0; i < 4; ++i) {
        const QString t = m.captured(i + 1);
        if (t.startsWith(QStringLiteral("（")))
            open << i;
        else
            v[i] = t.toLongLong();
    }
    *isStatement = open.isEmpty();
    // With no blanks the line is a statement. It holds when the divisor is positive, the division
    // adds up and the remainder is below the divisor: 17÷5＝3……2 holds because 5×3+2 = 17 and 2 <
    // 5.
    if (open.isEmpty()) {
        *holds = v[1] > 0 && v[0] == v[1] * v[2] + v[3] && v[3] < v[1];
        return QList<Num>{};
    }
    // Quotient and remainder both open: 17 and 5 give 3 and 2.
    if (open == QList<int>{2, 3} && v[1] > 0)
        return QList<Num>{whole(v[0] / v[1]), whole(v[0] % v[1])};
    // Only the quotient is open. The given remainder must be the real one, otherwise nothing is
    // returned.
    if (open == QList<int>{2} && v[1] > 0 && v[0] % v[1] == v[3])
        return QList<Num>{whole(v[0] / v[1])};
    if (open == QList<int>{3} && v[1] > 0 && v[0] / v[1] == v[2])
        return QList<Num>{whole(v[0] % v[1])};
    // The dividend is open: 5×3+2 = 17, given that the remainder is below the divisor.
    if (open == QList<int>{0} && v[3] < v[1])
        return QList<Num>{whole(v[1] * v[2] + v[3])};
    // The divisor is open. (dividend - remainder) must divide exactly by the quotient and the
    // divisor must exceed the remainder: 17÷（  ）＝3……2 gives 15/3 = 5, and 5 > 2.
    if (open == QList<int>{1} && v[2] > 0 && (v[0] - v[3]) % v[2] == 0) {
        const long long divisor = (v[0] - v[3]) / v[2];
        if (divisor > v[3])
            return QList<Num>{whole(divisor)};
    }
    return std::nullopt;
}

// Declared ahead because truth calls both before they are defined.
std::optional<Num> valueOf(const QString& text);
std::optional<bool> composition(const QString& line);

// The truth of a statement without blanks: "3＋1＝4", "8＞9", "3米＞290厘米", "17÷5＝3……2",
// "0比1大", "10比9少1", "4可以分成2和2".
std::optional<bool> truth(const QString& line) {
    // "A比B大/小/多/少" with an optional amount. The captures are lazy, so in "10比9少1" A is "10" and B
    // is "9". Both sides must be plain expressions for valueOf.
    static const QRegularExpression than(QStringLiteral("^(.+?)比(.+?)(大|小|多|少)(\\d+(?:\\.\\d+)?)?$"));
    if (const auto m = than.match(line); m.hasMatch()) {
        const std::optional<Num> a = valueOf(m.captured(1)), b = valueOf(m.captured(2));
        if (!a || !b)
            return std::nullopt;
        const bool bigger = m.captured(3) == QStringLiteral("大") || m.captured(3) == QStringLiteral("多");
        // Without an amount it is a strict comparison: "0比1大" is false.
        if (m.captured(4).isEmpty())
            return bigger ? compare(*a, *b) > 0 : compare(*a, *b) < 0;
        Num by;
        // With an amount, the difference in the stated direction must equal it exactly. "10比9少1"
        // computes 9 - 10 = -1, which is not 1, so it is false. "10比9多1" gives 1 and is true.
        parseNumberText(m.captured(4), &by);
        return same(bigger ? *a - *b : *b - *a, by);
    }
    // Only a fully filled composition returns here; one with a blank falls through to the later
    // forms.
    if (const std::optional<bool> c = composition(line))
        return c;
    bool isStatement = false, holds = false;
    // A division-with-remainder line ends the search either way. A statement returns whether it
    // holds; a form with blanks is not a statement and gives nullopt.
    if (remainderForm(line, &isStatement, &holds).has_value())
        return isStatement ? std::optional<bool>(holds) : std::nullopt;
    Relation r;
    // A sign blank or any blank on a side means there is nothing to judge.
    if (!parseRelation(line, &r) || r.op == QLatin1Char('?') || r.left.blanks() || r.right.blanks())
        return std::nullopt;
    const Num a = sideValue(r.left, r.family), b = sideValue(r.right, r.family);
    if (!a.ok || !b.ok)
        return std::nullopt;
    const int c = compare(a, b);
    // The relation's character decides which comparison result counts as true.
    return r.op == QLatin1Char('=') ? c == 0 : r.op == QLatin1Char('>') ? c > 0 : c < 0;
}

// A pure expression without blanks, evaluated.
std::optional<Num> valueOf(const QString& text) {
    // Whitespace around the text is trimmed. A parse failure, any blank, or a failed computation
    // such as division by zero gives nullopt.
    Expr e;
    if (!ExprParser(text.trimmed()).parse(&e) || e.blanks)
        return std::nullopt;
    const Num v = eval(e, e.root, whole(0));
    return v.ok ? std::optional<Num>(v) : std::nullopt;
}

// ---------------------------------------------------------------- numbers and their parts

// "5可以分成2和（  ）", "1和4合成（  ）", "（  ）和2合成5": the parts of a number.
struct Composition {
    // Each field is nullopt where the line has a blank in that place.
    std::optional<long long> whole, a, b;
};

// Both phrasings map to the same fields. In the split form the whole comes first; in the join form
// the whole is the third capture and the parts are the first two.
std::optional<Composition> parseComposition(const QString& line) {
    static const QRegularExpression split(
        QStringLiteral("^(\\d+|（[ 　]*）)可以分成(\\d+|（[ 　]*）)和(\\d+|（[ 　]*）)$"));
    static const QRegularExpression join(
        QStringLiteral("^(\\d+|（[ 　]*）)和(\\d+|（[ 　]*）)合成(\\d+|（[ 　]*）)$"));
    // A blank (text starting with "（") becomes nullopt; digits become their value.
    const auto value = [](const QString& t) {
        return t.startsWith(QStringLiteral("（")) ? std::optional<long long>()
                                                  : std::optional<long long>(t.toLongLong());
    };
    if (const auto m = split.match(line); m.hasMatch())
        return Composition{value(m.captured(1)), value(m.captured(2)), value(m.captured(3))};
    if (const auto m = join.match(line); m.hasMatch())
        return Composition{value(m.captured(3)), value(m.captured(1)), value(m.captured(2))};
    return std::nullopt;
}

std::optional<bool> composition(const QString& line) {
    // A statement needs all three numbers. "4可以分成2和2" is true because 2+2 = 4.
    const std::optional<Composition> c = parseComposition(line);
    if (!c || !c->whole || !c->a || !c->b)
        return std::nullopt;
    return *c->a + *c->b == *c->whole;
}

std::optional<Num> compositionBlank(const QString& line) {
    // Exactly two of the three must be known. A missing whole is the sum, and a missing part is
    // the whole minus the known part, refused when negative. "5可以分成2和（  ）" gives 3.
    const std::optional<Composition> c = parseComposition(line);
    if (!c || int(c->whole.has_value()) + int(c->a.has_value()) + int(c->b.has_value()) != 2)
        return std::nullopt;
    if (!c->whole)
        return whole(*c->a + *c->b);
    const long long rest = *c->whole - (c->a ? *c->a : *c->b);
    return rest >= 0 ? std::optional<Num>(whole(rest)) : std::nullopt;
}

// "1，2，（  ），4，5": a run of numbers with the same step and one gap.
std::optional<Num> sequenceBlank(const QString& line) {
    // Items are split on full-width commas or 、. At least four items, with exactly one blank, are
    // needed so the step is confirmed by more than one pair.
    const QStringList items = line.split(QRegularExpression(QStringLiteral("[，、]")));
    if (items.size() < 4)
        return std::nullopt;
    QList<std::optional<Num>> v;
    int gaps = 0;
    for (const QString& it : items) {
        // The trimmed item must be nothing but the blank: "（  ）" qualifies, "（  ）个" does not and
        // then fails as a number.
        if (blankRe().match(it.trimmed()).hasMatch() &&
            blankRe().match(it.trimmed()).capturedLength() == it.trimmed().size()) {
            v << std::nullopt;
            ++gaps;
            continue;
        }
        Num n;
        if (!parseNumberText(it.trimmed(), &n))
            return std::nullopt;
        v << n;
    }
    if (gaps != 1)
        return std::nullopt;
    std::optional<Num> step;
    // The step comes from the first two neighbouring known items.
    for (int i = 0; i + 1 < v.size(); ++i)
        if (v[i] && v[i + 1]) {
            step = *v[i + 1] - *v[i];
            break;
        }
    if (!step)
        return std::nullopt;
    int known = 0;
    std::optional<Num> first;
    // Every known item at index i must give the same first term, value - step×i. Example: "1，2，（
    // ），4，5" has step 1 and first term 1 throughout, so the gap at index 2 is 3. "2，4，（  ），7"
    // gives first terms 2, 2 and -2, and no answer.
    for (int i = 0; i < v.size(); ++i)
        if (v[i]) {
            const Num start = *v[i] - *step * whole(i);
            if (first && !same(*first, start))
                return std::nullopt;
            first = start;
            ++known;
        }
    for (int i = 0; i < v.size(); ++i)
        if (!v[i])
            return *first + *step * whole(i);
    return std::nullopt;
}

// "3个百、4个十和5个一组成的数是（  ）".
std::optional<Num> placeValueBlank(const QString& line) {
    // The whole line must be a chain of "N个<place>", optionally joined by 、 or 和, ending in
    // "组成的数是（  ）". Longer place names come first in the alternation, so 十万 is not read as 十 and 万.
    static const QRegularExpression shape(
        QStringLiteral("^(?:\\d+个(?:千万|百万|十万|万|千|百|十|一)[、和]?)+组成的数是（[ 　]*）$"));
    if (!shape.match(line).hasMatch())
        return std::nullopt;
    // Each place's position in names is its power of ten: 一 is 10^0, 十万 at index 5 is 10^5.
    // 3个百、4个十和5个一 gives 300+40+5 = 345.
    static const QRegularExpression part(QStringLiteral("(\\d+)个(千万|百万|十万|万|千|百|十|一)"));
    static const QStringList names{QStringLiteral("一"),   QStringLiteral("十"),  QStringLiteral("百"),
                                   QStringLiteral("千"),   QStringLiteral("万"),  QStringLiteral("十万"),
                                   QStringLiteral("百万"), QStringLiteral("千万")};
    long long total = 0;
    auto it = part.globalMatch(line);
    while (it.hasNext()) {
        const auto m = it.next();
        long long place = 1;
        for (qsizetype i = 0; i < names.indexOf(m.captured(2)); ++i)
            place *= 10;
        total += m.captured(1).toLongLong() * place;
    }
    return whole(total);
}

// ---------------------------------------------------------------- the question's lines

int blankCount(const QString& s) {
    // Counts blanks that do not overlap, using the same blank pattern as the parser.
    int n = 0;
    auto it = blankRe().globalMatch(s);
    while (it.hasNext()) {
        it.next();
        ++n;
    }
    return n;
}

// The part of a line after its instruction ("看图计算：2＋1＝（  ）") without the end stop.
QString core(QString line) {
    // The instruction ends at the last colon (full-width or ASCII) before the first blank, or
    // anywhere when there is no blank. "看图计算：2＋1＝（  ）。" becomes "2＋1＝（  ）". A colon after the
    // first blank is kept.
    const auto first = blankRe().match(line);
    const qsizetype upTo = first.hasMatch() ? first.capturedStart() : line.size();
    const qsizetype colon =
        qMax(line.lastIndexOf(QStringLiteral("："), upTo), line.lastIndexOf(QLatin1Char(':'), upTo));
    if (colon >= 0 && colon < upTo)
        line = line.mid(colon + 1);
    line = line.trimmed();
    // Every trailing full stop, full-width or ASCII, is removed after trimming.
    while (line.endsWith(QStringLiteral("。")) || line.endsWith(QLatin1Char('.')))
        line.chop(1);
    return line.trimmed();
}

// The lines of a question that hold its answer blanks: instructions such as
// "在（  ）里填上＞、＜或＝" and "（按顺序填两个数……）" are not among them.
QStringList answerLines(const QString& text) {
    // A line counts when it has a blank and does not contain "）里". That marker is how instructions
    // such as "在（  ）里填上…" are told apart from the lines to be filled.
    QStringList out;
    for (const QString& l : text.split(QLatin1Char('\n')))
        if (blankCount(l) && !l.contains(QStringLiteral("）里")))
            out << l;
    return out;
}

QStringList storedParts(const QString& answer) {
    // Several blanks in one answer are separated by the full-width comma. An empty answer gives a
    // single empty part, which parseStored rejects.
    return answer.split(QStringLiteral("，"));
}

Verdict verdict(const QString& rule, const QString& expected, bool agrees) {
    // Packs the status, the expected text and the rule name, in the order the Verdict aggregate
    // takes them.
    return {agrees ? Verdict::Agrees : Verdict::Differs, expected, rule};
}

// Stored numbers against the expected ones, by value.
Verdict numbers(const QString& rule, const QList<Num>& expected, const QString& stored) {
    // Shown the way the writer wrote the answer: as fractions when 解答 holds one.
    QStringList shown;
    // The expected values are shown as fractions only when the stored answer itself uses ÷, so 1/2
    // is shown as "1÷2" next to "1÷2" and as "0.5" otherwise.
    for (const Num& n : expected)
        shown << written(n, stored.contains(QStringLiteral("÷")));
    // The number of parts must equal the number of expected values. Each part is compared by
    // value, so "0.5", "1÷2" and "50%" all agree with 1/2.
    const QStringList parts = storedParts(stored);
    bool agrees = parts.size() == expected.size();
    for (int i = 0; agrees && i < parts.size(); ++i) {
        Num v;
        agrees = parseStored(parts[i], &v) && same(v, expected[i]);
    }
    return verdict(rule, shown.join(QStringLiteral("，")), agrees);
}

// ---------------------------------------------------------------- pictures

struct Picture {
    // kind is the first word of a 图 specification and words are the rest. Each kind reads its
    // words in its own way, by position or as key=value.
    QString kind;
    QStringList words;
    // Returns what follows "key=" in the first word that starts with it, or an empty string when
    // no word does. For "ruler from=2 to=7.5", value("to") is "7.5".
    QString value(const QString& key) const {
        for (const QString& w : words)
            if (w.startsWith(key + QLatin1Char('=')))
                return w.mid(key.size() + 1);
        return {};
    }
};

Picture picture(const QString& spec) {
    // Runs of spaces are collapsed. An empty specification gives an empty kind and no words.
    const QStringList w = spec.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    return {w.value(0), w.mid(1)};
}

// The one blank of a fill-in question and the text around it.
struct Blank {
    // The text before and after the blank. Rules test these ends for words such as "有" before or a
    // unit after.
    QString before, after;
};
std::optional<Blank> singleBlank(const QString& text) {
    // Exactly one blank, otherwise nullopt, so a question with two blanks never reaches the
    // one-blank picture rules.
    if (blankCount(text) != 1)
        return std::nullopt;
    const auto m = blankRe().match(text);
    return Blank{text.left(m.capturedStart()), text.mid(m.capturedEnd())};
}

bool afterStartsWith(const Blank& b, const QStringList& words) {
    for (const QString& w : words)
        if (b.after.startsWith(w))
            return true;
    return false;
}

// How many of each thing a counting picture shows, in order.
QList<QPair<QString, int>> pairsOf(const QStringList& words) {
    // Words alternate name and count. A trailing name without a count is ignored, and a count that
    // is not a number reads as 0.
    QList<QPair<QString, int>> out;
    for (int i = 0; i + 1 < words.size(); i += 2)
        out.append({words[i], words[i + 1].toInt()});
    return out;
}

bool mentionsComparison(const QString& text) {
    // Questions with these characters compare amounts, so rules that count one group stay away
    // from them.
    return text.contains(QStringLiteral("多")) || text.contains(QStringLiteral("少")) ||
           text.contains(QStringLiteral("比"));
}

// "（  ）时", "（  ）时（  ）分" about one clock or display.
std::optional<Verdict> clockTime(const Question& q, const Picture& pic) {
    // The picture must show exactly one time, "H:MM" with optional seconds. Several faces belong
    // to whichClock.
    if (pic.words.size() != 1)
        return std::nullopt;
    static const QRegularExpression timeRe(QStringLiteral("^(\\d{1,2}):(\\d\\d)(?::\\d\\d)?$"));
    const auto m = timeRe.match(pic.words[0]);
    if (!m.hasMatch())
        return std::nullopt;
    int h = m.captured(1).toInt();
    const int mins = m.captured(2).toInt();
    // An analogue face shows 1 to 12: 0 and 12 become 12 and 15 becomes 3. A digital display keeps
    // the 24-hour value.
    const bool analogue = pic.kind == QLatin1String("clock");
    if (analogue)
        h = h % 12 == 0 ? 12 : h % 12;
    const QString t = q.text;
    // An analogue face does not tell morning from afternoon.
    if (analogue && (t.contains(QStringLiteral("下午")) || t.contains(QStringLiteral("晚上")) ||
                     t.contains(QStringLiteral("24时"))))
        return std::nullopt;
    // Fill-in answers are numbers: the hour alone, or the hour and the minutes.
    if (q.kind == QStringLiteral("填空")) {
        // The hour-only pattern refuses "（  ）时（  ）". Only a whole hour (minutes 0), asked without
        // 大约, is checked this way, since an approximate reading cannot be judged exactly.
        static const QRegularExpression hourOnly(QStringLiteral("（[ 　]*）时(?!（)"));
        static const QRegularExpression hourMinute(QStringLiteral("（[ 　]*）时（[ 　]*）分"));
        const int blanks = blankCount(t);
        if (blanks == 1 && hourOnly.match(t).hasMatch() && mins == 0 && !t.contains(QStringLiteral("大约")))
            return numbers(QStringLiteral("clock: the hour"), {whole(h)}, q.answer);
        // Two blanks as "（  ）时（  ）分": the answer is "h，m", e.g. 3:05 gives 3 and 5.
        if (blanks == 2 && hourMinute.match(t).hasMatch())
            return numbers(QStringLiteral("clock: hours and minutes"), {whole(h), whole(mins)}, q.answer);
        return std::nullopt;
    }
    // A time written in an option or statement: "10时", "3时30分", "3时半", "8:05".
    const auto spoken = [](const QString& s, int* hh, int* mm) {
        // An optional lead-in "钟面上是" or "钟面上的时间是" is allowed. Minutes come from "N分", from "半"
        // (30) or from ":MM", and are 0 when only "N时" is given. A bare number does not count as a
        // time.
        static const QRegularExpression re(
            QStringLiteral("^(?:钟面上(?:的时间)?是)?(\\d{1,2})(?:时(?:(\\d{1,2})分|(半))?|:(\\d\\d))$"));
        const auto x = re.match(s.trimmed());
        if (!x.hasMatch())
            return false;
        *hh = x.captured(1).toInt();
        *mm = !x.captured(2).isEmpty()   ? x.captured(2).toInt()
              : !x.captured(3).isEmpty() ? 30
              : !x.captured(4).isEmpty() ? x.captured(4).toInt()
                                         : 0;
        return true;
    };
    // An analogue face matches hours modulo 12, so "15时" and "3时" both fit a 3:00 face. A digital
    // display needs the exact hour. Minutes must be equal in both cases.
    const auto matches = [&](int hh, int mm) {
        return mm == mins && (analogue ? hh % 12 == h % 12 : hh == h);
    };
    if (q.kind == QStringLiteral("判断")) {
        int hh = 0, mm = 0;
        // The statement is the last line of the text, with its instruction, blanks and trailing
        // full stops removed.
        const QString statement = core(t.section(QLatin1Char('\n'), -1)).remove(blankRe());
        QString s = statement;
        while (s.endsWith(QStringLiteral("。")))
            s.chop(1);
        if (!spoken(s, &hh, &mm))
            return std::nullopt;
        const bool ok = matches(hh, mm);
        return verdict(QStringLiteral("clock: the time stated"),
                       ok ? QStringLiteral("√") : QStringLiteral("×"),
                       q.answer == (ok ? QStringLiteral("√") : QStringLiteral("×")));
    }
    // Every non-empty option must read as a time. Exactly one of them must match the picture; none
    // or two give no verdict.
    int right = -1;
    for (int i = 0; i < 4; ++i) {
        if (q.options[i].isEmpty())
            continue;
        int hh = 0, mm = 0;
        if (!spoken(q.options[i], &hh, &mm))
            return std::nullopt;
        if (matches(hh, mm)) {
            if (right >= 0)
                return std::nullopt;
            right = i;
        }
    }
    if (right < 0)
        return std::nullopt;
    // Option index 0 to 3 maps to the letters A to D.
    const QString letter(QChar(u'A' + right));
    return verdict(QStringLiteral("clock: the option naming its time"), letter, q.answer == letter);
}

// "哪个钟面表示9时？" over a row of clocks, options "第1个" ….
std::optional<Verdict> whichClock(const Question& q, const Picture& pic) {
    // The question must name exactly one whole hour ("N时" not followed by a digit) and mention
    // neither 分 nor 半, so only faces at minute 0 are compared.
    static const QRegularExpression askRe(QStringLiteral("(\\d{1,2})时(?!\\d)"));
    QList<int> hits;
    const auto asked = askRe.match(q.text);
    if (!asked.hasMatch() || askRe.match(q.text, asked.capturedEnd()).hasMatch() ||
        q.text.contains(QStringLiteral("分")) || q.text.contains(QStringLiteral("半")))
        return std::nullopt;
    // Hours are compared modulo 12, so asking for 21时 finds a face at 9:00.
    const int want = asked.captured(1).toInt() % 12;
    for (int i = 0; i < pic.words.size(); ++i) {
        const QStringList hm = pic.words[i].split(QLatin1Char(':'));
        if (hm.size() != 2)
            return std::nullopt;
        // Every word must be "H:MM", and faces are numbered from 1 in picture order. Exactly one
        // face may match.
        if (hm[0].toInt() % 12 == want && hm[1].toInt() == 0)
            hits << i + 1;
    }
    if (hits.size() != 1)
        return std::nullopt;
    // Options are "第N个", "N个" or "N". Any other non-empty option aborts the rule.
    static const QRegularExpression optRe(QStringLiteral("^第?(\\d)个?$"));
    for (int i = 0; i < 4; ++i) {
        const auto m = optRe.match(q.options[i]);
        if (!q.options[i].isEmpty() && !m.hasMatch())
            return std::nullopt;
        if (m.hasMatch() && m.captured(1).toInt() == hits[0]) {
            const QString letter(QChar(u'A' + i));
            return verdict(QStringLiteral("clocks: the one showing the time asked"), letter,
                           q.answer == letter);
        }
    }
    return std::nullopt;
}

// Statements about two rows matched one to one: "X比Y多", "X和Y同样多", "X多".
std::optional<bool> compareStatement(QString s, const QString& a, int na, const QString& b, int nb) {
    // a and b are the two rows named in the picture and na, nb their counts. Trailing full stops
    // and "图中的" are removed before matching.
    s = s.trimmed();
    while (s.endsWith(QStringLiteral("。")))
        s.chop(1);
    s.remove(QStringLiteral("图中的"));
    // Names other than the two rows give -1, which makes every form below return nullopt.
    const auto count = [&](const QString& name) { return name == a ? na : name == b ? nb : -1; };
    // Example with 苹果 3 and 梨 5: "梨比苹果多" is 5 > 3, true; "苹果和梨同样多" is false; "梨多" is true.
    static const QRegularExpression than(QStringLiteral("^(\\S+?)比(\\S+?)(多|少)$"));
    static const QRegularExpression equal(QStringLiteral("^(\\S+?)和(\\S+?)同样多(?:，可以写成(.+))?$"));
    static const QRegularExpression more(QStringLiteral("^(\\S+?)(多|少)$"));
    if (const auto m = than.match(s); m.hasMatch()) {
        const int x = count(m.captured(1)), y = count(m.captured(2));
        if (x < 0 || y < 0 || m.captured(1) == m.captured(2))
            return std::nullopt;
        return m.captured(3) == QStringLiteral("多") ? x > y : x < y;
    }
    if (const auto m = equal.match(s); m.hasMatch()) {
        const int x = count(m.captured(1)), y = count(m.captured(2));
        if (x < 0 || y < 0 || m.captured(1) == m.captured(2))
            return std::nullopt;
        // "…同样多，可以写成3＝3": the equation must be a true statement and must contain the first row's
        // count, and the two rows must be equal.
        if (!m.captured(3).isEmpty()) {
            const std::optional<bool> written = truth(m.captured(3));
            if (!written || !s.contains(QString::number(x)))
                return std::nullopt;
            return x == y && *written;
        }
        return x == y;
    }
    // A bare "同样多" names no rows and simply compares the two counts.
    if (s == QStringLiteral("同样多"))
        return na == nb;
    if (const auto m = more.match(s); m.hasMatch()) {
        const int x = count(m.captured(1));
        if (x < 0)
            return std::nullopt;
        // y is the other row's count: nb when the name is the first row, na when it is the second.
        const int y = x == na && m.captured(1) == a ? nb : na;
        return m.captured(2) == QStringLiteral("多") ? x > y : x < y;
    }
    return std::nullopt;
}

std::optional<Verdict> comparePicture(const Question& q, const Picture& pic) {
    // The words must be "name count name count" with two different names.
    if (pic.words.size() != 4 || pic.words[0] == pic.words[2])
        return std::nullopt;
    const QString a = pic.words[0], b = pic.words[2];
    const int na = pic.words[1].toInt(), nb = pic.words[3].toInt();
    // A true-or-false question is read from its whole text with the blanks removed.
    if (q.kind == QStringLiteral("判断")) {
        QString s = q.text;
        s.remove(blankRe());
        const std::optional<bool> t = compareStatement(s, a, na, b, nb);
        if (!t)
            return std::nullopt;
        const QString e = *t ? QStringLiteral("√") : QStringLiteral("×");
        return verdict(QStringLiteral("compare: the statement about the two rows"), e, q.answer == e);
    }
    // A choice needs exactly one true option, and every non-empty option must be a statement the
    // reader understands.
    if (q.kind == QStringLiteral("选择")) {
        int right = -1;
        for (int i = 0; i < 4; ++i) {
            if (q.options[i].isEmpty())
                continue;
            const std::optional<bool> t = compareStatement(q.options[i], a, na, b, nb);
            if (!t)
                return std::nullopt;
            if (*t) {
                if (right >= 0)
                    return std::nullopt;
                right = i;
            }
        }
        if (right < 0)
            return std::nullopt;
        const QString letter(QChar(u'A' + right));
        return verdict(QStringLiteral("compare: the true option about the two rows"), letter,
                       q.answer == letter);
    }
    // "X的个数（  ）Y的个数" asks for the sign; "X比Y多（  ）" for the difference.
    const QStringList lines = answerLines(q.text);
    if (lines.size() != 1)
        return std::nullopt;
    // A sign question names the two rows on either side of the blank, optionally as "X的个数" with
    // one of the listed measure words. Either order is accepted, and the sign follows the order in
    // the text.
    static const QRegularExpression signRe(QStringLiteral(
        "^(\\S+?)(?:的(?:个|只|条|朵|颗|支|根)数)?（[ 　]*）(\\S+?)(?:的(?:个|只|条|朵|颗|支|根)数)?$"));
    const QString line = core(lines[0]);
    if (const auto m = signRe.match(line); m.hasMatch()) {
        const QString x = m.captured(1), y = m.captured(2);
        if ((x == a && y == b) || (x == b && y == a)) {
            const int cx = x == a ? na : nb, cy = x == a ? nb : na;
            const QString e = sign(cx < cy ? -1 : cx > cy ? 1 : 0);
            return verdict(QStringLiteral("compare: the sign between the two counts"), e, q.answer == e);
        }
    }
    // For "X比Y多（  ）" each name is cut down to a picture name it ends with, so "图中苹果" is read as
    // "苹果". The difference must be positive: "苹果比梨多（  ）" with 3 and 5 gives no verdict.
    static const QRegularExpression diffRe(QStringLiteral("(\\S+?)比(\\S+?)(多|少)（[ 　]*）"));
    if (const auto m = diffRe.match(line); m.hasMatch()) {
        QString x = m.captured(1), y = m.captured(2);
        for (QString* name : {&x, &y})
            for (const QString& item : {a, b})
                if (name->endsWith(item))
                    *name = item;
        if (!((x == a && y == b) || (x == b && y == a)))
            return std::nullopt;
        const int cx = x == a ? na : nb, cy = x == a ? nb : na;
        const int diff = m.captured(3) == QStringLiteral("多") ? cx - cy : cy - cx;
        if (diff <= 0)
            return std::nullopt;
        return numbers(QStringLiteral("compare: how many more or fewer"), {whole(diff)}, q.answer);
    }
    return std::nullopt;
}

// An equation "看图…" must be the picture's: its numbers are the groups shown.
std::optional<Verdict> equationMatchesPicture(const Question& q, const Picture& pic) {
    // The picture words are a kind word and the two group sizes. Only a single answer line of the
    // form "x＋y＝（  ）" or "x－y＝（  ）" is looked at.
    if (!q.text.startsWith(QStringLiteral("看图")) || pic.words.size() != 3)
        return std::nullopt;
    const QStringList lines = answerLines(q.text);
    if (lines.size() != 1)
        return std::nullopt;
    static const QRegularExpression re(QStringLiteral("^(\\d+)\\s*([＋－])\\s*(\\d+)\\s*＝\\s*（[ 　]*）$"));
    const auto m = re.match(core(lines[0]));
    if (!m.hasMatch())
        return std::nullopt;
    const int x = m.captured(1).toInt(), y = m.captured(3).toInt();
    const int a = pic.words[1].toInt(), b = pic.words[2].toInt();
    const bool plus = pic.kind == QLatin1String("plus");
    // The wrong operator gives a Differs verdict showing the picture's own equation, e.g. "3＋2".
    if (m.captured(2) != (plus ? QStringLiteral("＋") : QStringLiteral("－")))
        return verdict(
            QStringLiteral("the equation of the picture"),
            QStringLiteral("%1%2%3").arg(a).arg(plus ? QStringLiteral("＋") : QStringLiteral("－")).arg(b),
            false);
    // Addition may list the groups in either order; subtraction must start from the first number
    // shown. A fitting equation gives nullopt so that the arithmetic rule judges the result.
    const bool fits = plus ? ((x == a && y == b) || (x == b && y == a)) : (x == a && y == b);
    if (!fits)
        return verdict(QStringLiteral("the equation of the picture"),
                       QStringLiteral("%1%2%3").arg(a).arg(m.captured(2)).arg(b), false);
    return std::nullopt; // the arithmetic itself is checked as arithmetic
}

// Of the true equations among the options, the one that is the picture's.
bool equationOfPicture(const QString& option, const Picture& pic) {
    // The option must be exactly "x±y＝z" with full-width signs. z is not compared here, since
    // choice has already kept only the true statements.
    static const QRegularExpression re(QStringLiteral("^(\\d+)([＋－])(\\d+)＝(\\d+)$"));
    const auto m = re.match(option.trimmed());
    if (!m.hasMatch() || pic.words.size() != 3)
        return false;
    const int x = m.captured(1).toInt(), y = m.captured(3).toInt();
    const int a = pic.words[1].toInt(), b = pic.words[2].toInt();
    if (pic.kind == QLatin1String("plus"))
        return m.captured(2) == QStringLiteral("＋") && ((x == a && y == b) || (x == b && y == a));
    return m.captured(2) == QStringLiteral("－") && x == a && y == b;
}

// The option (a name or a place) that is right, or the verdict on a statement, for
// pictures of things in a row, on shelves, counted, solids and number lines.
std::optional<Verdict> pictureChoiceOrStatement(const Question& q, const Picture& pic) {
    // The row, shelf, count, solids and number-line kinds are handled here. Each returns either a
    // choice picked through pickWhere or a √/× verdict through judged, and nullopt when the text
    // fits none of its patterns.
    const QString t = q.text;
    const bool isChoice = q.kind == QStringLiteral("选择"), isJudge = q.kind == QStringLiteral("判断");
    // The options that satisfy `fits`; a verdict when exactly one does.
    const auto pickWhere =
        [&](const QString& rule,
            const std::function<std::optional<bool>(const QString&)>& fits) -> std::optional<Verdict> {
        // Blank options are skipped. If fits cannot judge an option, the whole rule gives up. Two
        // fitting options also give no verdict.
        int right = -1;
        for (int i = 0; i < 4; ++i) {
            if (q.options[i].trimmed().isEmpty())
                continue;
            const std::optional<bool> f = fits(q.options[i].trimmed());
            if (!f)
                return std::nullopt;
            if (*f) {
                if (right >= 0)
                    return std::nullopt;
                right = i;
            }
        }
        if (right < 0)
            return std::nullopt;
        const QString letter(QChar(u'A' + right));
        return verdict(rule, letter, q.answer == letter);
    };
    // A true-or-false answer is stored as "√" or "×" and compared as text.
    const auto judged = [&](const QString& rule, bool holds) -> std::optional<Verdict> {
        const QString e = holds ? QStringLiteral("√") : QStringLiteral("×");
        return verdict(rule, e, q.answer == e);
    };
    // Options giving a place: "第3个", "3个" or "3", read as a number from 1 to 9.
    static const QRegularExpression placeOpt(QStringLiteral("^第?(\\d)个?$"));
    const auto placeOf = [](const QString& o) -> std::optional<int> {
        const auto m = placeOpt.match(o);
        return m.hasMatch() ? std::optional<int>(m.captured(1).toInt()) : std::nullopt;
    };
    // An optional first word "左右" or "前后" says which axis the row is drawn on. The rules here
    // require it, and require every item name to be unique so that positions are well defined.
    if (pic.kind == QLatin1String("row")) {
        QStringList items = pic.words;
        QString ends;
        if (!items.isEmpty() && (items[0] == QStringLiteral("左右") || items[0] == QStringLiteral("前后")))
            ends = items.takeFirst();
        if (QSet<QString>(items.begin(), items.end()).size() != items.size() || ends.isEmpty())
            return std::nullopt;
        // 左 and 前 are both drawn at the left end.
        const auto sideIsLeft = [&](const QString& side) -> std::optional<bool> {
            if ((side == QStringLiteral("左") || side == QStringLiteral("右")) &&
                ends == QStringLiteral("左右"))
                return side == QStringLiteral("左");
            if ((side == QStringLiteral("前") || side == QStringLiteral("后")) &&
                ends == QStringLiteral("前后"))
                return side == QStringLiteral("前");
            return std::nullopt;
        };
        // Example: "从右数，第2个是（" on a row of five items picks items[5 - 2], the fourth item.
        static const QRegularExpression nthRe(
            QStringLiteral("从(左|右|前|后)(?:边|面)?(?:往\\S)?数，第(\\d)个是（"));
        static const QRegularExpression besideRe(
            QStringLiteral("([^，。：、\\s（）]+?)的(左|右|前|后)(?:边|面)是（"));
        static const QRegularExpression endRe(QStringLiteral("排在最(前|后)面的是（"));
        static const QRegularExpression placeRe(QStringLiteral(
            "从(左|右|前|后)(?:边|面)?(?:往\\S)?数，([^，。：、\\s（）]+?)排(?:在)?第(\\d)个。"));
        // The number of items, compared with each option read as a stored number.
        if (isChoice && t.contains(QStringLiteral("一共有（")))
            return pickWhere(QStringLiteral("row: how many"), [&](const QString& o) -> std::optional<bool> {
                Num v;
                return parseStored(o, &v) ? std::optional<bool>(same(v, whole(items.size()))) : std::nullopt;
            });
        // The side word must belong to the row's axis, and the place must lie within the row.
        if (const auto m = nthRe.match(t); isChoice && m.hasMatch()) {
            const std::optional<bool> left = sideIsLeft(m.captured(1));
            const int n = m.captured(2).toInt();
            if (!left || n < 1 || n > items.size())
                return std::nullopt;
            const QString who = items[*left ? n - 1 : items.size() - n];
            return pickWhere(QStringLiteral("row: the one at a place"),
                             [&](const QString& o) { return std::optional<bool>(o == who); });
        }
        // Every item on the named side fits, not only the neighbour. So the rule yields a verdict
        // only when exactly one option lies on that side, and an option that is not in the row
        // makes it give up.
        if (const auto m = besideRe.match(t); isChoice && m.hasMatch() && items.contains(m.captured(1))) {
            const std::optional<bool> left = sideIsLeft(m.captured(2));
            if (!left)
                return std::nullopt;
            const qsizetype at = items.indexOf(m.captured(1));
            return pickWhere(QStringLiteral("row: the one on a side"),
                             [&](const QString& o) -> std::optional<bool> {
                                 if (!items.contains(o))
                                     return std::nullopt;
                                 return *left ? items.indexOf(o) < at : items.indexOf(o) > at;
                             });
        }
        // "最前" is the first item and "最后" the last, and only for a row drawn as 前后.
        if (const auto m = endRe.match(t); isChoice && m.hasMatch() && ends == QStringLiteral("前后")) {
            const QString who = m.captured(1) == QStringLiteral("前") ? items.first() : items.last();
            return pickWhere(QStringLiteral("row: the one at an end"),
                             [&](const QString& o) { return std::optional<bool>(o == who); });
        }
        // A full stop is added so that a statement without one still matches. The line must hold
        // exactly the one judging blank. Counted from the right, the place is size - index: with
        // four items, the item at index 1 is third.
        if (const auto m = placeRe.match(t + QStringLiteral("。"));
            isJudge && m.hasMatch() && items.contains(m.captured(2))) {
            const std::optional<bool> left = sideIsLeft(m.captured(1));
            if (!left || blankCount(t) != 1)
                return std::nullopt;
            const qsizetype at = items.indexOf(m.captured(2));
            const int place = int(*left ? at + 1 : items.size() - at);
            return judged(QStringLiteral("row: the place stated"), place == m.captured(3).toInt());
        }
        return std::nullopt;
    }
    // Each word is a layer, top first, with several items in one layer joined by "+", e.g. "球 车+熊
    // 书".
    if (pic.kind == QLatin1String("shelf")) {
        QList<QStringList> layers;
        for (const QString& w : pic.words)
            layers << w.split(QLatin1Char('+'));
        // Gives the index of the only layer holding name, -1 when none does and -2 when several
        // do. Both negative values end the rules below.
        const auto layerOf = [&](const QString& name) {
            int found = -1;
            for (int i = 0; i < layers.size(); ++i)
                if (layers[i].contains(name))
                    found = found < 0 ? i : -2;
            return found;
        };
        // "最上面一层" and "最下面一层" need their layer to hold a single item.
        static const QRegularExpression topRe(QStringLiteral("最(上|下)面一层是（"));
        static const QRegularExpression aboveRe(QStringLiteral("([^，。：、\\s（）]+?)的(上|下)面是（"));
        static const QRegularExpression whereRe(
            QStringLiteral("([^，。：、\\s（）]+?)在([^，。：、\\s（）]+?)的（[ 　]*）面"));
        static const QRegularExpression stateRe(
            QStringLiteral("([^，。：、\\s（）]+?)在([^，。：、\\s（）]+?)的(上|下)面。（[ 　]*）$"));
        // Removes lead-in phrases that the lazy name capture can take in.
        const auto strip = [](QString name) {
            return name.remove(QStringLiteral("看图，")).remove(QStringLiteral("玩具柜里"));
        };
        if (const auto m = topRe.match(t); isChoice && m.hasMatch()) {
            const QStringList layer = m.captured(1) == QStringLiteral("上") ? layers.first() : layers.last();
            if (layer.size() != 1)
                return std::nullopt;
            return pickWhere(QStringLiteral("shelf: the top or bottom layer"),
                             [&](const QString& o) { return std::optional<bool>(o == layer[0]); });
        }
        // Above means a smaller layer index. Any item in any layer above counts, so only one
        // option may lie above for a verdict.
        if (const auto m = aboveRe.match(t); isChoice && m.hasMatch()) {
            const int at = layerOf(strip(m.captured(1)));
            if (at < 0)
                return std::nullopt;
            const bool up = m.captured(2) == QStringLiteral("上");
            return pickWhere(QStringLiteral("shelf: the one above or below"),
                             [&](const QString& o) -> std::optional<bool> {
                                 const int l = layerOf(o);
                                 if (l < 0)
                                     return std::nullopt;
                                 return up ? l < at : l > at;
                             });
        }
        // "X在Y的（  ）面" is answered by the options "上" or "下". Other options make the rule give up.
        if (const auto m = whereRe.match(t); isChoice && m.hasMatch()) {
            const int a = layerOf(strip(m.captured(1))), b = layerOf(strip(m.captured(2)));
            if (a < 0 || b < 0 || a == b)
                return std::nullopt;
            return pickWhere(QStringLiteral("shelf: above or below"),
                             [&](const QString& o) -> std::optional<bool> {
                                 if (o != QStringLiteral("上") && o != QStringLiteral("下"))
                                     return std::nullopt;
                                 return (o == QStringLiteral("上")) == (a < b);
                             });
        }
        // The statement "X在Y的上面。（  ）" is true when X's layer is above Y's; the two must lie in
        // different layers.
        if (const auto m = stateRe.match(t); isJudge && m.hasMatch()) {
            const int a = layerOf(strip(m.captured(1))), b = layerOf(strip(m.captured(2)));
            if (a < 0 || b < 0 || a == b)
                return std::nullopt;
            return judged(QStringLiteral("shelf: the place stated"),
                          (m.captured(3) == QStringLiteral("上")) == (a < b));
        }
        return std::nullopt;
    }
    // "有N个的是" or "哪一种有N个": the option must be a kind from the picture. An unknown option aborts,
    // and exactly one kind may have the count.
    if (pic.kind == QLatin1String("count") && isChoice) {
        static const QRegularExpression askRe(QStringLiteral("(?:有(\\d+)个的是|哪一种有(\\d+)个)"));
        const auto m = askRe.match(t);
        if (!m.hasMatch())
            return std::nullopt;
        const int want = (m.captured(1).isEmpty() ? m.captured(2) : m.captured(1)).toInt();
        const QList<QPair<QString, int>> kinds = pairsOf(pic.words);
        return pickWhere(QStringLiteral("count: the kind with the number asked"),
                         [&](const QString& o) -> std::optional<bool> {
                             for (const auto& [name, n] : kinds)
                                 if (name == o)
                                     return n == want;
                             return std::nullopt;
                         });
    }
    // Everyday objects are mapped to the names of their solids. Words not in the map are taken as
    // solid names already.
    if (pic.kind == QLatin1String("solids") && isChoice) {
        static const QMap<QString, QString> shapeOf{{QStringLiteral("纸箱"), QStringLiteral("长方体")},
                                                    {QStringLiteral("魔方"), QStringLiteral("正方体")},
                                                    {QStringLiteral("易拉罐"), QStringLiteral("圆柱")},
                                                    {QStringLiteral("皮球"), QStringLiteral("球")}};
        QStringList shapes;
        for (const QString& w : pic.words)
            shapes << shapeOf.value(w, w);
        if (pic.words.size() == 1 && t.contains(QStringLiteral("这个图形是（")))
            return pickWhere(QStringLiteral("solids: the name of the solid"),
                             [&](const QString& o) { return std::optional<bool>(o == shapes[0]); });
        // The solid asked for must appear exactly once in the picture. Its 1-based place is
        // compared with the options read by placeOf.
        static const QRegularExpression whichRe(QStringLiteral(
            "(?:图中的([^，。：、\\s（）]+?)是第几个|形状是([^，。：、\\s（）]+?)的物体是第（)"));
        if (const auto m = whichRe.match(t); m.hasMatch()) {
            const QString want = m.captured(1).isEmpty() ? m.captured(2) : m.captured(1);
            if (shapes.count(want) != 1)
                return std::nullopt;
            const int place = int(shapes.indexOf(want)) + 1;
            return pickWhere(QStringLiteral("solids: the place of a solid"),
                             [&](const QString& o) -> std::optional<bool> {
                                 const std::optional<int> p = placeOf(o);
                                 return p ? std::optional<bool>(*p == place) : std::nullopt;
                             });
        }
        return std::nullopt;
    }
    // Words starting with "?" are the hidden labels. They are sorted ascending, so their order
    // matches reading the line from left to right.
    if (pic.kind == QLatin1String("numberline") &&
        (t.contains(QStringLiteral("方框")) || t.contains(QStringLiteral("□")))) {
        QList<Num> hidden;
        for (const QString& w : pic.words)
            if (w.startsWith(QLatin1Char('?'))) {
                Num v;
                if (!parseNumberText(w.mid(1), &v))
                    return std::nullopt;
                hidden << v;
            }
        std::sort(hidden.begin(), hidden.end(), [](Num a, Num b) { return compare(a, b) < 0; });
        if (isChoice && hidden.size() == 1)
            return pickWhere(QStringLiteral("number line: the hidden label"),
                             [&](const QString& o) -> std::optional<bool> {
                                 Num v;
                                 return parseStored(o, &v) ? std::optional<bool>(same(v, hidden[0]))
                                                           : std::nullopt;
                             });
        // A fill-in needs one blank per hidden label, and "从左到右" when there are several, so the
        // answer parts line up with the sorted values.
        if (q.kind == QStringLiteral("填空") && hidden.size() >= 1 && blankCount(t) == hidden.size() &&
            (hidden.size() == 1 || t.contains(QStringLiteral("从左到右"))))
            return numbers(QStringLiteral("number line: the hidden labels"), hidden, q.answer);
        return std::nullopt;
    }
    return std::nullopt;
}

// Questions answered by reading a picture.
std::optional<Verdict> fromPicture(const Question& q) {
    // blank is set only for a fill-in with exactly one blank. The clock, compare, plus and minus
    // kinds are tried first, then pictureChoiceOrStatement; everything after that needs the single
    // blank.
    const Picture pic = picture(q.picture);
    const QString t = q.text;
    const std::optional<Blank> blank = q.kind == QStringLiteral("填空") ? singleBlank(t) : std::nullopt;
    if (pic.kind == QLatin1String("clock") || pic.kind == QLatin1String("digital")) {
        // Several faces together with a choice ask which face shows a time; everything else reads
        // one face.
        if (pic.words.size() > 1 && q.kind == QStringLiteral("选择"))
            return whichClock(q, pic);
        return clockTime(q, pic);
    }
    if (pic.kind == QLatin1String("compare"))
        return comparePicture(q, pic);
    if (pic.kind == QLatin1String("plus") || pic.kind == QLatin1String("minus")) {
        if (q.kind == QStringLiteral("填空")) {
            if (auto v = equationMatchesPicture(q, pic))
                return v;
            // The group sizes are the second and third words. A missing word reads as 0.
            const int a = pic.words.value(1).toInt(), b = pic.words.value(2).toInt();
            // "一共" asks for the total a+b when the single answer line is not an equation. An
            // equation line is left to equationMatchesPicture and the arithmetic rules.
            if (blank && pic.kind == QLatin1String("plus") && t.contains(QStringLiteral("一共")) &&
                !mentionsComparison(t) && answerLines(t).size() == 1 &&
                !core(answerLines(t)[0]).contains(QStringLiteral("＝")))
                return numbers(QStringLiteral("plus: how many in all"), {whole(a + b)}, q.answer);
            // "还剩" asks for a-b, again only when the answer line is not an equation.
            if (blank && pic.kind == QLatin1String("minus") && t.contains(QStringLiteral("还剩")) &&
                !core(answerLines(t).value(0)).contains(QStringLiteral("＝")))
                return numbers(QStringLiteral("minus: how many are left"), {whole(a - b)}, q.answer);
        }
        return std::nullopt;
    }
    if (auto v = pictureChoiceOrStatement(q, pic))
        return v;
    if (!blank)
        return std::nullopt;
    // Counting needs exactly one kind from the picture named in the text, found by substring, and
    // the blank must follow "有". A picture of a single kind is also accepted with "数一数" and no
    // name.
    if (pic.kind == QLatin1String("count")) {
        const QList<QPair<QString, int>> kinds = pairsOf(pic.words);
        if (mentionsComparison(t) || t.contains(QStringLiteral("最")))
            return std::nullopt;
        int found = -1, named = 0;
        for (int i = 0; i < kinds.size(); ++i)
            if (t.contains(kinds[i].first)) {
                found = i;
                ++named;
            }
        if (kinds.size() == 1 && named == 0 && t.contains(QStringLiteral("数一数")))
            found = 0, named = 1;
        if (named != 1 || !blank->before.endsWith(QStringLiteral("有")))
            return std::nullopt;
        return numbers(QStringLiteral("count: the things shown"), {whole(kinds[found].second)}, q.answer);
    }
    // The blank must be followed by "根". The count is the first word.
    if (pic.kind == QLatin1String("sticks")) {
        if (!blank->after.startsWith(QStringLiteral("根")) || mentionsComparison(t))
            return std::nullopt;
        return numbers(QStringLiteral("sticks: how many sticks"), {whole(pic.words.value(0).toInt())},
                       q.answer);
    }
    // The first word is "RxC". A 3x4 array gives 12. Questions about rows or columns (行, 列) are
    // left alone.
    if (pic.kind == QLatin1String("array")) {
        const QStringList rc = pic.words.value(0).split(QLatin1Char('x'));
        if (rc.size() != 2 || !t.contains(QStringLiteral("一共")) || mentionsComparison(t) ||
            t.contains(QStringLiteral("行")) || t.contains(QStringLiteral("列")))
            return std::nullopt;
        return numbers(QStringLiteral("array: rows times columns"), {whole(rc[0].toInt() * rc[1].toInt())},
                       q.answer);
    }
    // "有（  ）个X" counts the words equal to X. No such word gives no verdict instead of the answer
    // 0.
    if (pic.kind == QLatin1String("solids")) {
        static const QRegularExpression re(QStringLiteral("有（[ 　]*）个(\\S+?)。?$"));
        const auto m = re.match(t);
        if (!m.hasMatch() || mentionsComparison(t))
            return std::nullopt;
        const int n = int(pic.words.count(m.captured(1)));
        if (!n)
            return std::nullopt;
        return numbers(QStringLiteral("solids: how many of one solid"), {whole(n)}, q.answer);
    }
    // Here the axis word is optional, but the side word must agree with it: 左/右 only with 左右, 前/后
    // only with 前后, and the item must appear once.
    if (pic.kind == QLatin1String("row")) {
        QStringList items = pic.words;
        QString ends;
        if (!items.isEmpty() && (items[0] == QStringLiteral("左右") || items[0] == QStringLiteral("前后")))
            ends = items.takeFirst();
        static const QRegularExpression posRe(
            QStringLiteral("从(左|右|前|后)(?:边|面)?(?:往\\S)?数，(\\S+?)排(?:在)?第（"));
        if (const auto m = posRe.match(t); m.hasMatch()) {
            const QString side = m.captured(1), who = m.captured(2);
            if (items.count(who) != 1 ||
                (side == QStringLiteral("左") || side == QStringLiteral("右")) !=
                    (ends == QStringLiteral("左右")) ||
                ((side == QStringLiteral("前") || side == QStringLiteral("后")) &&
                 ends != QStringLiteral("前后")))
                return std::nullopt;
            const int i = int(items.indexOf(who));
            // 前 is drawn at the left end of the row.
            const bool fromLeft = side == QStringLiteral("左") || side == QStringLiteral("前");
            return numbers(QStringLiteral("row: the place counted from one end"),
                           {whole(fromLeft ? i + 1 : items.size() - i)}, q.answer);
        }
        return std::nullopt;
    }
    // Words: a kind word, the total n and the number of plates k. The total must divide exactly:
    // 12 over 3 plates gives 4.
    if (pic.kind == QLatin1String("share")) {
        const int n = pic.words.value(1).toInt(), k = pic.words.value(2).toInt();
        if (pic.words.size() != 3 || k <= 0 || !blank->before.contains(QStringLiteral("每")) || n % k)
            return std::nullopt;
        return numbers(QStringLiteral("share: how many on each plate"), {whole(n / k)}, q.answer);
    }
    // Each word is "N分", "N角" or "N元", optionally "*count". The total is kept in 分: "1元 5角*3" is
    // 100+150 = 250. The unit right after the blank sets the divisor, so "（  ）元" gives 250/100 =
    // 5/2, shown "2.5".
    if (pic.kind == QLatin1String("money")) {
        if (!t.contains(QStringLiteral("一共")))
            return std::nullopt;
        long long fen = 0;
        static const QRegularExpression pieceRe(QStringLiteral("^(\\d+)(分|角|元)(?:\\*(\\d+))?$"));
        for (const QString& w : pic.words) {
            const auto m = pieceRe.match(w);
            if (!m.hasMatch())
                return std::nullopt;
            const int each = m.captured(1).toInt() * (m.captured(2) == QStringLiteral("元")   ? 100
                                                      : m.captured(2) == QStringLiteral("角") ? 10
                                                                                              : 1);
            fen += each * (m.captured(3).isEmpty() ? 1 : m.captured(3).toInt());
        }
        const QString unit = blank->after.left(1);
        const int size = unit == QStringLiteral("元")   ? 100
                         : unit == QStringLiteral("角") ? 10
                         : unit == QStringLiteral("分") ? 1
                                                        : 0;
        if (!size)
            return std::nullopt;
        return numbers(QStringLiteral("money: the total"), {make(fen, size)}, q.answer);
    }
    // Exactly one word after the first contains "/", read as shaded/total. The text must mention
    // shading, and either a fraction or a blank after "占" or "的".
    if (pic.kind == QLatin1String("fraction")) {
        if (pic.words.size() < 2 || pic.words.mid(1).filter(QStringLiteral("/")).size() != 1 ||
            !(t.contains(QStringLiteral("涂色")) || t.contains(QStringLiteral("阴影"))) ||
            !(t.contains(QStringLiteral("分数")) || t.contains(QStringLiteral("几分之")) ||
              blank->before.endsWith(QStringLiteral("占")) || blank->before.endsWith(QStringLiteral("的"))))
            return std::nullopt;
        const QStringList kn = pic.words.mid(1).filter(QStringLiteral("/"))[0].split(QLatin1Char('/'));
        return numbers(QStringLiteral("fraction: the shaded part"),
                       {make(kn[0].toLongLong(), kn[1].toLongLong())}, q.answer);
    }
    // Ruler marks are in centimetres. from defaults to 0. from=2 to=7.5 gives 5.5 for a blank in
    // 厘米 or cm, and 55 for 毫米 or mm; any other unit gives no verdict.
    if (pic.kind == QLatin1String("ruler")) {
        Num from = whole(0), to;
        if (!parseNumberText(pic.value(QStringLiteral("to")), &to) ||
            (!pic.value(QStringLiteral("from")).isEmpty() &&
             !parseNumberText(pic.value(QStringLiteral("from")), &from)) ||
            !t.contains(QStringLiteral("长")))
            return std::nullopt;
        Num length = to - from;
        if (afterStartsWith(*blank, {QStringLiteral("毫米"), QStringLiteral("mm")}))
            length = length * whole(10);
        else if (!afterStartsWith(*blank, {QStringLiteral("厘米"), QStringLiteral("cm")}))
            return std::nullopt;
        return numbers(QStringLiteral("ruler: the length measured"), {length}, q.answer);
    }
    // The scale reads value= in unit= (千克 when unit is absent). The blank must be followed by that
    // same unit, since no conversion is done.
    if (pic.kind == QLatin1String("scale")) {
        Num value;
        const QString unit = pic.value(QStringLiteral("unit")).isEmpty() ? QStringLiteral("千克")
                                                                         : pic.value(QStringLiteral("unit"));
        if (!parseNumberText(pic.value(QStringLiteral("value")), &value) || !blank->after.startsWith(unit))
            return std::nullopt;
        return numbers(QStringLiteral("scale: the reading"), {value}, q.answer);
    }
    // Only 。 may follow the blank, so the number asked is the whole reading. The first word is the
    // number shown.
    if (pic.kind == QLatin1String("abacus")) {
        Num value;
        if (!t.contains(QStringLiteral("计数器")) || !t.contains(QStringLiteral("数")) ||
            !blank->after.trimmed().remove(QStringLiteral("。")).isEmpty() ||
            !parseNumberText(pic.words.value(0), &value))
            return std::nullopt;
        return numbers(QStringLiteral("abacus: the number shown"), {value}, q.answer);
    }
    // The first word is "YYYY-M". An impossible month makes the date invalid and stops the rule.
    if (pic.kind == QLatin1String("calendar")) {
        const QStringList ym = pic.words.value(0).split(QLatin1Char('-'));
        const QDate first(ym.value(0).toInt(), ym.value(1).toInt(), 1);
        if (!first.isValid())
            return std::nullopt;
        if (t.contains(QStringLiteral("这个月")) && blank->after.startsWith(QStringLiteral("天")))
            return numbers(QStringLiteral("calendar: the days of the month"), {whole(first.daysInMonth())},
                           q.answer);
        // QDate numbers Monday to Sunday as 1 to 7, so the index picks 一 to 日. For Sunday the
        // answer 天 is accepted as well.
        static const QRegularExpression dayRe(QStringLiteral("(\\d{1,2})(?:日|号)是星期$"));
        if (const auto m = dayRe.match(blank->before); m.hasMatch()) {
            const QDate d(first.year(), first.month(), m.captured(1).toInt());
            if (!d.isValid())
                return std::nullopt;
            static const QStringList names{QStringLiteral("一"), QStringLiteral("二"), QStringLiteral("三"),
                                           QStringLiteral("四"), QStringLiteral("五"), QStringLiteral("六"),
                                           QStringLiteral("日")};
            const QString e = names[d.dayOfWeek() - 1];
            return verdict(QStringLiteral("calendar: the day of the week"), e,
                           q.answer == e || (e == QStringLiteral("日") && q.answer == QStringLiteral("天")));
        }
        return std::nullopt;
    }
    // Exactly one word must be a number, the degrees. The blank must be followed by ° or 度.
    if (pic.kind == QLatin1String("angle")) {
        QList<Num> degrees;
        for (const QString& w : pic.words) {
            Num v;
            if (parseNumberText(w, &v))
                degrees << v;
        }
        if (degrees.size() != 1 || !afterStartsWith(*blank, {QStringLiteral("°"), QStringLiteral("度")}) ||
            !(t.contains(QStringLiteral("这个角")) || t.contains(QStringLiteral("量"))))
            return std::nullopt;
        return numbers(QStringLiteral("angle: its degrees"), degrees, q.answer);
    }
    // angles=a,b,c lists three angles with one marked "?". The number after the mark is the
    // expected answer, so the other two are not used.
    if (pic.kind == QLatin1String("triangle")) {
        const QStringList parts =
            pic.value(QStringLiteral("angles")).split(QLatin1Char(','), Qt::SkipEmptyParts);
        if (parts.size() != 3 || parts.filter(QRegularExpression(QStringLiteral("^\\?"))).size() != 1 ||
            !afterStartsWith(*blank, {QStringLiteral("°"), QStringLiteral("度")}))
            return std::nullopt;
        for (const QString& p : parts) {
            if (!p.startsWith(QLatin1Char('?')))
                continue;
            Num v;
            if (!parseNumberText(p.mid(1), &v))
                return std::nullopt;
            return numbers(QStringLiteral("triangle: the hidden angle"), {v}, q.answer);
        }
        return std::nullopt;
    }
    // Words are "name:percent", the hidden one written "name:?percent". Exactly one may be hidden,
    // and the blank must be followed by %.
    if (pic.kind == QLatin1String("piechart")) {
        QList<Num> hidden;
        for (const QString& w : pic.words) {
            const qsizetype colon = w.lastIndexOf(QLatin1Char(':'));
            Num v;
            if (colon > 0 && w.mid(colon + 1).startsWith(QLatin1Char('?')) &&
                parseNumberText(w.mid(colon + 2), &v))
                hidden << v;
        }
        if (hidden.size() != 1 || !blank->after.startsWith(QLatin1Char('%')))
            return std::nullopt;
        return numbers(QStringLiteral("pie chart: the hidden percentage"), hidden, q.answer);
    }
    // Each "name=x,y" word except cols= and rows= is a point. The first point whose name appears
    // before the blank gives "(x，y)", compared as text with the stored answer.
    if (pic.kind == QLatin1String("position")) {
        for (const QString& w : pic.words) {
            const qsizetype eq = w.indexOf(QLatin1Char('='));
            if (eq <= 0 || w.startsWith(QLatin1String("cols=")) || w.startsWith(QLatin1String("rows=")))
                continue;
            if (!t.contains(QStringLiteral("数对")) || !blank->before.contains(w.left(eq)))
                continue;
            const QStringList xy = w.mid(eq + 1).split(QLatin1Char(','));
            const QString e = QStringLiteral("(%1，%2)").arg(xy.value(0), xy.value(1));
            return verdict(QStringLiteral("position: the pair of a point"), e, q.answer == e);
        }
        return std::nullopt;
    }
    return std::nullopt;
}

// ---------------------------------------------------------------- measures of figures

std::optional<Verdict> fromFigure(const Question& q) {
    // Only fill-ins with one blank. The figure's key=value words are read into m, and the unit
    // after the blank decides the conversion.
    const Picture pic = picture(q.picture);
    const std::optional<Blank> blank = q.kind == QStringLiteral("填空") ? singleBlank(q.text) : std::nullopt;
    if (!blank)
        return std::nullopt;
    // Every measure must be shown: a hidden one is what the question asks about.
    QMap<QString, Num> m;
    // The unit, names and show keys are not measures. Any other value that is not a plain number
    // stops the rule, which excludes figures where a measure is itself the unknown.
    for (const QString& w : pic.words) {
        const qsizetype eq = w.indexOf(QLatin1Char('='));
        if (eq <= 0)
            continue;
        const QString key = w.left(eq), value = w.mid(eq + 1);
        if (key == QLatin1String("unit") || key == QLatin1String("names") || key == QLatin1String("show"))
            continue;
        Num v;
        if (!parseNumberText(value, &v))
            return std::nullopt;
        m[key] = v;
    }
    // The figure's unit may be written as cm, dm, m, mm or km, or already in Chinese. A figure
    // without a unit gets no verdict.
    const QString unitName = pic.value(QStringLiteral("unit"));
    static const QMap<QString, QString> unitWords{{QStringLiteral("cm"), QStringLiteral("厘米")},
                                                  {QStringLiteral("dm"), QStringLiteral("分米")},
                                                  {QStringLiteral("m"), QStringLiteral("米")},
                                                  {QStringLiteral("mm"), QStringLiteral("毫米")},
                                                  {QStringLiteral("km"), QStringLiteral("千米")}};
    const QString base = unitWords.value(unitName, unitName);
    // Questions about cutting (剪) or joining (拼) figures change the shape, so the formulas below
    // do not apply.
    if (base.isEmpty() || q.text.contains(QStringLiteral("剪")) || q.text.contains(QStringLiteral("拼")))
        return std::nullopt;
    const QString t = q.text;
    // Circles, cylinders and cones are checked only when the text says to use 3.14, and then
    // 314/100 is used exactly.
    const bool pi = t.contains(QStringLiteral("3.14"));
    const Num piValue = make(314, 100);
    enum Measure { Length, Area, Volume };
    std::optional<Num> value;
    Measure kind = Length;
    // v returns a default Num (0/1, ok) for a missing key. That is why each formula first checks
    // has() for its keys.
    const auto has = [&](const char* key) { return m.contains(QString::fromUtf8(key)); };
    const auto v = [&](const char* key) { return m.value(QString::fromUtf8(key)); };
    const bool perimeter = t.contains(QStringLiteral("周长"));
    // "表面积" and "侧面积" also contain "面积", so they are excluded from plain area.
    const bool area = t.contains(QStringLiteral("面积")) && !t.contains(QStringLiteral("表面积")) &&
                      !t.contains(QStringLiteral("侧面积"));
    // A rectangle with 周长 in the text gets the perimeter even if 面积 appears too.
    if (pic.kind == QLatin1String("rect") && has("w") && has("h")) {
        if (perimeter)
            value = (v("w") + v("h")) * whole(2);
        else if (area)
            value = v("w") * v("h"), kind = Area;
    } else if (pic.kind == QLatin1String("parallelogram") && area && has("base") && has("height")) {
        value = v("base") * v("height"), kind = Area;
    } else if (pic.kind == QLatin1String("triangle") && area && has("base") && has("height")) {
        value = v("base") * v("height") / whole(2), kind = Area;
    } else if (pic.kind == QLatin1String("trapezoid") && area && has("top") && has("bottom") &&
               has("height")) {
        value = (v("top") + v("bottom")) * v("height") / whole(2), kind = Area;
    } else if (pic.kind == QLatin1String("circle") && pi && !has("inner") &&
               !pic.words.contains(QStringLiteral("half"))) {
        const Num r = has("r") ? v("r") : v("d") / whole(2);
        if (perimeter)
            value = r * whole(2) * piValue;
        else if (area)
            value = r * r * piValue, kind = Area;
    } else if (pic.kind == QLatin1String("cuboid") || pic.kind == QLatin1String("cube")) {
        // A cube uses a for all three edges. A missing length reads as 0 and stops the rule
        // through l.n == 0.
        const Num l = has("a") ? v("a") : v("l"), w = has("a") ? v("a") : v("w"),
                  h = has("a") ? v("a") : v("h");
        if (!l.ok || !w.ok || !h.ok || l.n == 0)
            return std::nullopt;
        if (t.contains(QStringLiteral("体积")) || t.contains(QStringLiteral("容积")))
            value = l * w * h, kind = Volume;
        else if (t.contains(QStringLiteral("表面积")))
            value = (l * w + l * h + w * h) * whole(2), kind = Area;
        else if (t.contains(QStringLiteral("棱长总和")) || t.contains(QStringLiteral("棱长之和")))
            value = (l + w + h) * whole(4);
    } else if ((pic.kind == QLatin1String("cylinder") || pic.kind == QLatin1String("cone")) && pi &&
               has("h")) {
        // The base area r²π is shared: a cylinder's volume is base×h, a cone's base×h÷3. The
        // surface area of a cylinder adds two bases to the side 2πrh.
        const Num r = has("r") ? v("r") : v("d") / whole(2);
        const Num bottom = r * r * piValue;
        if (t.contains(QStringLiteral("体积")) || t.contains(QStringLiteral("容积")))
            value = pic.kind == QLatin1String("cone") ? bottom * v("h") / whole(3) : bottom * v("h"),
            kind = Volume;
        else if (pic.kind == QLatin1String("cylinder") && t.contains(QStringLiteral("侧面积")))
            value = r * whole(2) * piValue * v("h"), kind = Area;
        else if (pic.kind == QLatin1String("cylinder") && t.contains(QStringLiteral("表面积")))
            value = r * whole(2) * piValue * v("h") + bottom * whole(2), kind = Area;
    }
    // No formula fitted the figure and the question, or the arithmetic failed.
    if (!value || !value->ok)
        return std::nullopt;
    // The blank's unit: the figure's unit, its square or its cube, maybe converted.
    const QString prefix = kind == Area     ? QStringLiteral("平方")
                           : kind == Volume ? QStringLiteral("立方")
                                            : QString();
    int len = 0;
    // The unit asked for is read at the very start of the text after the blank. "（  ）平方厘米" takes
    // 平方厘米, not 平方 or 厘米.
    const Unit* asked = unitAt(blank->after, 0, &len);
    const Unit* given = nullptr;
    // The figure's unit gets the prefix of the measure, e.g. 平方 + 分米.
    for (const Unit& u : units())
        if (QString::fromUtf8(u.name) == prefix + base)
            given = &u;
    // Both units must exist and belong to the same family, so a length unit after an area blank
    // gives no verdict.
    if (!asked || !given || QString::fromUtf8(asked->family) != QString::fromUtf8(given->family))
        return std::nullopt;
    // Example: a rectangle 3 by 2 in dm asked in 平方厘米. The area is 6, times 10000 (平方分米) and
    // divided by 100 (平方厘米), which gives 600.
    const Num converted = *value * make(given->num, given->den) / make(asked->num, asked->den);
    return numbers(
        QStringLiteral("%1: %2").arg(pic.kind, prefix.isEmpty() ? QStringLiteral("length") : prefix),
        {converted}, q.answer);
}

// ---------------------------------------------------------------- the three kinds

Verdict fillIn(const Question& q) {
    // Blanks on instruction lines ("…）里…") are counted apart. The text-only rules run only when
    // the one answer line holds every other blank.
    const QStringList lines = answerLines(q.text);
    int instructionBlanks = 0;
    for (const QString& l : q.text.split(QLatin1Char('\n')))
        if (l.contains(QStringLiteral("）里")))
            instructionBlanks += blankCount(l);
    if (lines.size() == 1 && blankCount(lines[0]) == blankCount(q.text) - instructionBlanks) {
        const QString line = core(lines[0]);
        bool isStatement = false, holds = false;
        // A division with remainder that still has blanks is answered from remainderForm.
        if (const auto r = remainderForm(line, &isStatement, &holds); r && !isStatement)
            return numbers(QStringLiteral("division with remainder"), *r, q.answer);
        Relation rel;
        if (parseRelation(line, &rel)) {
            // A sign between two known sides is checked as "＞", "＜" or "＝".
            if (rel.op == QLatin1Char('?')) {
                const Num a = sideValue(rel.left, rel.family), b = sideValue(rel.right, rel.family);
                if (a.ok && b.ok) {
                    const QString e = sign(compare(a, b));
                    return verdict(rel.family.isEmpty() ? QStringLiteral("comparison")
                                                        : QStringLiteral("comparison of %1").arg(rel.family),
                                   e, q.answer == e);
                }
            } else {
                const QList<Num> x = solveEquation(rel);
                if (!x.isEmpty()) {
                    // When a picture is attached, an equation that does not match the picture
                    // overrides the arithmetic answer.
                    if (!q.picture.isEmpty())
                        if (auto v = equationMatchesPicture(q, picture(q.picture)))
                            return *v;
                    return numbers(rel.family.isEmpty() ? QStringLiteral("arithmetic")
                                                        : QStringLiteral("conversion of %1").arg(rel.family),
                                   x, q.answer);
                }
            }
        }
        // These single-blank patterns are tried only after the relation rules find nothing.
        if (blankCount(line) == 1) {
            if (const std::optional<Num> x = compositionBlank(line))
                return numbers(QStringLiteral("parts of a number"), {*x}, q.answer);
            if (const std::optional<Num> x = sequenceBlank(line))
                return numbers(QStringLiteral("a run of numbers"), {*x}, q.answer);
            if (const std::optional<Num> x = placeValueBlank(line))
                return numbers(QStringLiteral("place value"), {*x}, q.answer);
        }
    }
    // Picture rules come last, and readers of pictures are tried before measures of figures.
    if (!q.picture.isEmpty()) {
        if (auto v = fromPicture(q))
            return *v;
        if (auto v = fromFigure(q))
            return *v;
    }
    return {};
}

Verdict rightOrWrong(const Question& q) {
    // The statement must be a single line ending in its only blank, the slot for √ or ×.
    // Everything before the blank, with its instruction removed, is judged by truth.
    const QStringList lines = q.text.split(QLatin1Char('\n'));
    if (lines.size() == 1) {
        QString s = lines[0].trimmed();
        const auto end = blankRe().match(s);
        if (end.hasMatch() && end.capturedEnd() == s.size() && blankCount(s) == 1) {
            s = core(s.left(end.capturedStart()));
            if (const std::optional<bool> t = truth(s)) {
                const QString e = *t ? QStringLiteral("√") : QStringLiteral("×");
                return verdict(QStringLiteral("statement"), e, q.answer == e);
            }
        }
    }
    if (!q.picture.isEmpty())
        if (auto v = fromPicture(q))
            return *v;
    return {};
}

Verdict choice(const Question& q) {
    // Indices of non-empty options, so the letters keep their places even when some slots are
    // empty.
    QList<int> present;
    for (int i = 0; i < 4; ++i)
        if (!q.options[i].trimmed().isEmpty())
            present << i;
    const auto pick = [&](const QString& rule, int i) {
        const QString letter(QChar(u'A' + i));
        return verdict(rule, letter, q.answer == letter);
    };
    // Options that are statements: the true one (or the false one, when the question asks for it).
    QList<bool> truths;
    // The loop stops at the first option truth cannot judge. The sizes then differ and this
    // section is skipped.
    for (int i : present) {
        const std::optional<bool> t = truth(q.options[i]);
        if (!t)
            break;
        truths << *t;
    }
    const QString t = q.text;
    if (truths.size() == present.size()) {
        // The negative words are checked first, since "不正确" contains "正确" and "不对" contains "对".
        const bool wantsFalse = t.contains(QStringLiteral("错")) || t.contains(QStringLiteral("不正确")) ||
                                t.contains(QStringLiteral("不对")) || t.contains(QStringLiteral("不成立"));
        const bool wantsTrue =
            !wantsFalse && (t.contains(QStringLiteral("对")) || t.contains(QStringLiteral("正确")) ||
                            t.contains(QStringLiteral("成立")));
        if (wantsTrue || wantsFalse) {
            QList<int> hits;
            for (int k = 0; k < present.size(); ++k)
                if (truths[k] == wantsTrue)
                    hits << present[k];
            const Picture pic = picture(q.picture);
            // Several true equations beside a plus or minus picture and "看图": only those that are
            // the picture's own are kept.
            if (wantsTrue && hits.size() > 1 &&
                (pic.kind == QLatin1String("plus") || pic.kind == QLatin1String("minus")) &&
                t.contains(QStringLiteral("看图"))) {
                QList<int> fitting;
                for (int i : hits)
                    if (equationOfPicture(q.options[i], pic))
                        fitting << i;
                hits = fitting;
            }
            if (hits.size() == 1)
                return pick(wantsTrue ? QStringLiteral("choice: the true statement")
                                      : QStringLiteral("choice: the false statement"),
                            hits[0]);
        }
    }
    // Options "A和B": the pair that makes the number ("5可以分成（  ）", "哪一组合起来是4").
    static const QRegularExpression makesRe(QStringLiteral("(?:^(\\d+)可以分成（[ 　]*）|合起来是(\\d+))"));
    // When the question has this form, every option must be "a和b", otherwise no verdict. Exactly
    // one pair may add up to the number.
    if (const auto m = makesRe.match(t); m.hasMatch()) {
        const long long want = (m.captured(1).isEmpty() ? m.captured(2) : m.captured(1)).toLongLong();
        static const QRegularExpression pairRe(QStringLiteral("^(\\d+)和(\\d+)$"));
        QList<int> hits;
        for (int i : present) {
            const auto p = pairRe.match(q.options[i].trimmed());
            if (!p.hasMatch())
                return {};
            if (p.captured(1).toLongLong() + p.captured(2).toLongLong() == want)
                hits << i;
        }
        if (hits.size() == 1)
            return pick(QStringLiteral("choice: the parts that make the number"), hits[0]);
        return {};
    }
    // Options that are expressions: the one whose value the question names.
    static const QRegularExpression resultRe(QStringLiteral("(?:得数|结果)是(\\d+(?:\\.\\d+)?)的"));
    // The number named in the text is the target, and every option must be an expression without
    // blanks.
    if (const auto m = resultRe.match(t); m.hasMatch()) {
        Num want;
        parseNumberText(m.captured(1), &want);
        QList<int> hits;
        for (int i : present) {
            const std::optional<Num> v = valueOf(q.options[i]);
            if (!v)
                return {};
            if (same(*v, want))
                hits << i;
        }
        if (hits.size() == 1)
            return pick(QStringLiteral("choice: the expression with the value asked"), hits[0]);
        return {};
    }
    // Options that are numbers or signs: the value of the question's own expression or blank.
    const QStringList lines = answerLines(t);
    // The question's single answer line is either "…的得数是（  ）", a sign question or an equation with
    // one unknown. Options must then all be numbers, or all be full-width signs.
    if (lines.size() == 1) {
        const QString line = core(lines[0]);
        std::optional<Num> want;
        QString wantSign;
        static const QRegularExpression valueRe(QStringLiteral("^(.+?)的得数是（[ 　]*）$"));
        Relation rel;
        if (const auto m = valueRe.match(line); m.hasMatch())
            want = valueOf(m.captured(1));
        else if (parseRelation(line, &rel)) {
            if (rel.op == QLatin1Char('?')) {
                const Num a = sideValue(rel.left, rel.family), b = sideValue(rel.right, rel.family);
                if (a.ok && b.ok)
                    wantSign = sign(compare(a, b));
            } else if (const QList<Num> x = solveEquation(rel); x.size() == 1) {
                want = x[0];
            }
        }
        if (want || !wantSign.isEmpty()) {
            QList<int> hits;
            for (int i : present) {
                Num v;
                const QString o = q.options[i].trimmed();
                // When a number is wanted, an option that does not parse as a stored number ends
                // the rule. When a sign is wanted, only "＞", "＜" and "＝" are allowed.
                if (want ? !parseStored(o, &v)
                         : !(o == QStringLiteral("＞") || o == QStringLiteral("＜") ||
                             o == QStringLiteral("＝")))
                    return {};
                if (want ? same(v, *want) : o == wantSign)
                    hits << i;
            }
            if (hits.size() == 1)
                return pick(QStringLiteral("choice: the option with the computed value"), hits[0]);
            return {};
        }
    }
    if (!q.picture.isEmpty())
        if (auto v = fromPicture(q))
            return *v;
    return {};
}

} // namespace

// The kind word from the question header picks the checker. Any other kind gets a default Verdict.
Verdict check(const Question& q) {
    if (q.kind == QStringLiteral("填空"))
        return fillIn(q);
    if (q.kind == QStringLiteral("判断"))
        return rightOrWrong(q);
    if (q.kind == QStringLiteral("选择"))
        return choice(q);
    return {};
}

} // namespace AnswerCheck
