/*
 * Turns one script line into a checked lesson Step and lays steps out on the stage. parseStep
 * strips an optional leading & (beside the previous step) and a trailing @seconds, finds the step
 * kind by name, and then either keeps the arguments as text or splits them into bare words and
 * key=value pairs. check, with its Reader helpers, validates each kind's arguments and derives
 * anim and duration in milliseconds. naturalSize gives each step's unscaled box, layout packs
 * visual steps into rows and scales them into contentArea, and arithmeticFaults runs LessonMath's
 * checks over captions and the text-bearing steps.
 */
#include "Lesson.h"

#include "LessonMath.h"

#include <QRegularExpression>
#include <cmath>
#include <functional>
#include <numbers>

namespace Lesson {

using LessonMath::Rat;

// True when a key=value pair has this key or a bare word equals it, so a flag such as trace and an
// option such as angles=… both count.
bool Step::has(const QString& key) const {
    for (const auto& p : pairs)
        if (p.first == key)
            return true;
    return words.contains(key);
}

// Scans every pair and keeps the last match, so when a key repeats its last value wins; fallback
// applies only when the key is absent.
QString Step::value(const QString& key, const QString& fallback) const {
    QString v = fallback;
    for (const auto& p : pairs)
        if (p.first == key)
            v = p.second;
    return v;
}

// Every value of a repeated key, in order; charts read their one or two data= series this way.
QStringList Step::values(const QString& key) const {
    QStringList out;
    for (const auto& p : pairs)
        if (p.first == key)
            out << p.second;
    return out;
}

// The things that count, add, take and similar steps may draw; Reader::item checks names against
// this list and its error message lists them all.
const QStringList& itemNames() {
    static const QStringList names{
        QStringLiteral("苹果"),   QStringLiteral("梨"),     QStringLiteral("星星"),
        QStringLiteral("花"),     QStringLiteral("小鱼"),   QStringLiteral("小球"),
        QStringLiteral("气球"),   QStringLiteral("铅笔"),   QStringLiteral("圆"),
        QStringLiteral("三角形"), QStringLiteral("正方形"), QStringLiteral("小猫"),
        QStringLiteral("小狗"),   QStringLiteral("小兔"),   QStringLiteral("小鸡"),
        QStringLiteral("小熊"),   QStringLiteral("小猪"),   QStringLiteral("熊猫"),
        QStringLiteral("小猴"),   QStringLiteral("长方体"), QStringLiteral("正方体"),
        QStringLiteral("圆柱"),   QStringLiteral("球"),     QStringLiteral("圆锥"),
        QStringLiteral("纸箱"),   QStringLiteral("魔方"),   QStringLiteral("易拉罐"),
        QStringLiteral("皮球")};
    return names;
}

namespace {

// textual decides whether parseStep keeps the arguments as one text or splits them into words and
// key=value pairs.
struct KindInfo {
    Kind kind;
    const char* name;
    bool textual; // the rest of the line is text, not words
};

// The order here is the order kindNames reports; parseStep searches the whole list by name.
const QList<KindInfo>& kinds() {
    static const QList<KindInfo> list{
        {Kind::Say, "say", true},
        {Kind::Key, "key", true},
        {Kind::Math, "math", true},
        {Kind::Steps, "steps", true},
        {Kind::Table, "table", false},
        {Kind::Try, "try", true},
        {Kind::Wait, "wait", false},
        {Kind::Count, "count", false},
        {Kind::Add, "add", false},
        {Kind::Take, "take", false},
        {Kind::Compare, "compare", false},
        {Kind::Share, "share", false},
        {Kind::Groups, "groups", false},
        {Kind::Array, "array", false},
        {Kind::Lineup, "lineup", false},
        {Kind::Sticks, "sticks", false},
        {Kind::Blocks, "blocks", false},
        {Kind::Counter, "counter", false},
        {Kind::NumLine, "numline", false},
        {Kind::Column, "column", false},
        {Kind::Clock, "clock", false},
        {Kind::Ruler, "ruler", false},
        {Kind::Balance, "balance", true},
        {Kind::Shape, "shape", false},
        {Kind::Solid, "solid", false},
        {Kind::Net, "net", false},
        {Kind::Angle, "angle", false},
        {Kind::Grid, "grid", false},
        {Kind::Coords, "coords", false},
        {Kind::Area, "area", false},
        {Kind::Fraction, "fraction", false},
        {Kind::CircleArea, "circlearea", false},
        {Kind::Segments, "segments", false},
        {Kind::BarChart, "barchart", false},
        {Kind::LineChart, "linechart", false},
        {Kind::PieChart, "piechart", false},
        {Kind::Pic, "pic", true},
        {Kind::Split, "split", false},
        {Kind::MakeTen, "maketen", false},
        {Kind::Write, "write", true},
    };
    return list;
}

// ---------------------------------------------------------------- argument readers

struct Reader {
    // The step being checked, where the first fault's reason goes, and whether any fault has been
    // seen yet.
    Step& s;
    QString* why;
    bool ok = true;

    // Only the first reason is stored, so later checks on an already failed step do not overwrite
    // it; returning false lets callers write return r.fail(...).
    bool fail(const QString& w) {
        if (ok)
            *why = w;
        ok = false;
        return false;
    }
    // On a bad or out-of-range value the fault is recorded and lo is returned, so the caller can
    // still compute times; for example take with A "x" continues with A as 1, which makes B's
    // range 1 … 1.
    int integer(const QString& text, int lo, int hi, const QString& what) {
        bool good = false;
        const int v = LessonMath::normalise(text).toInt(&good);
        if (!good || v < lo || v > hi) {
            fail(QStringLiteral("%1 is a whole number %2 … %3, not \"%4\"")
                     .arg(what)
                     .arg(lo)
                     .arg(hi)
                     .arg(text));
            return lo;
        }
        return v;
    }
    // An empty result means a fault was recorded; callers test r.ok before dereferencing.
    std::optional<Rat> number(const QString& text, const QString& what) {
        const auto v = LessonMath::parseNumber(text);
        if (!v)
            fail(QStringLiteral("%1 is a number (12, 2.5, 3/4), not \"%2\"").arg(what, text));
        return v;
    }
    bool item(const QString& name) {
        if (!itemNames().contains(name))
            return fail(QStringLiteral("unknown thing \"%1\"; known: %2")
                            .arg(name, itemNames().join(QLatin1Char(' '))));
        return true;
    }
    // Each pair's key must be listed; with an empty list any pair fails. The message joins the
    // allowed keys, so {step, labels} reads "step= labels=".
    bool keys(const QStringList& allowed) {
        for (const auto& p : std::as_const(s.pairs))
            if (!allowed.contains(p.first))
                return fail(QStringLiteral("unknown option %1=; %2 takes %3")
                                .arg(p.first, s.name,
                                     allowed.isEmpty()
                                         ? QStringLiteral("none")
                                         : allowed.join(QStringLiteral("= ")) + QLatin1Char('=')));
        return true;
    }
    // Words from index positional on must be allowed flags; the positional words before it are
    // checked by each case.
    bool flagsIn(const QStringList& allowed, int positional) {
        for (int i = positional; i < s.words.size(); ++i)
            if (!allowed.contains(s.words[i]))
                return fail(QStringLiteral("unexpected \"%1\"").arg(s.words[i]));
        return true;
    }
    bool wordCount(int lo, int hi, const QString& form) {
        if (s.words.size() < lo || s.words.size() > hi)
            return fail(QStringLiteral("%1 wants: %2").arg(s.name, form));
        return true;
    }
};

// 60 ms per character: a 10-character text takes 600 ms.
int typing(const QString& text) {
    return 60 * int(text.size());
}

// 100 ms per character with a 1500 ms floor: 10 characters give 1500, 20 give 2000.
int reading(const QString& text) {
    return std::max(1500, 100 * int(text.size()));
}

// Splits on ASCII whitespace and the ideographic space U+3000, dropping empty parts.
QStringList splitWords(const QString& text) {
    static const QRegularExpression ws(QStringLiteral("[\\s\\x{3000}]+"));
    return text.split(ws, Qt::SkipEmptyParts);
}

// Points "x,y" with halves allowed, separated by ";".
bool points(Reader& r, const QString& text, int maxX, int maxY, QList<QPointF>* out) {
    // Each ;-separated item must be exactly two numbers inside 0 … maxX and 0 … maxY, ends
    // included; out may be null to validate only, and the first bad point stops the scan.
    for (const QString& pt : text.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QStringList xy = pt.split(QLatin1Char(','));
        bool okx = false, oky = false;
        const double x = xy.value(0).toDouble(&okx), y = xy.value(1).toDouble(&oky);
        if (xy.size() != 2 || !okx || !oky || x < 0 || y < 0 || x > maxX || y > maxY)
            return r.fail(QStringLiteral("point \"%1\" is not x,y inside the %2 × %3 grid")
                              .arg(pt)
                              .arg(maxX)
                              .arg(maxY));
        if (out)
            out->append({x, y});
    }
    return true;
}

bool size(Reader& r, const QString& text, int maxC, int maxR, int* c, int* rows) {
    // Accepts x, × or X between the counts: "8x5" gives 8 columns and 5 rows, each of which must
    // be 1 … the given maximum.
    static const QRegularExpression re(QStringLiteral("^(\\d+)[x×X](\\d+)$"));
    const auto m = re.match(text);
    if (!m.hasMatch())
        return r.fail(QStringLiteral("size is CxR, for example 8x5, not \"%1\"").arg(text));
    *c = m.captured(1).toInt();
    *rows = m.captured(2).toInt();
    if (*c < 1 || *rows < 1 || *c > maxC || *rows > maxR)
        return r.fail(QStringLiteral("size at most %1x%2").arg(maxC).arg(maxR));
    return true;
}

// Fills in the arguments of a step and its times; false (with the reason) on a fault.
bool check(Step& s, QString* why) {
    Reader r{s, why};
    const QStringList& w = s.words;
    // A case that finds a fault returns false; the rest break out to return r.ok, which also
    // catches faults that item, integer or number recorded without returning.
    switch (s.kind) {
    case Kind::Say:
    case Kind::Key: {
        // Key adds 500 ms before typing and 700 ms after reading: a 5-character key gives anim 500
        // + 300 = 800 and duration 800 + 1500 + 700 = 3000.
        const int max = s.kind == Kind::Say ? 60 : 40;
        if (s.text.isEmpty() || s.text.size() > max)
            return r.fail(QStringLiteral("%1 wants a text of 1 … %2 characters").arg(s.name).arg(max));
        s.anim = (s.kind == Kind::Key ? 500 : 0) + typing(s.text);
        s.duration = s.anim + reading(s.text) + (s.kind == Kind::Key ? 700 : 0);
        break;
    }
    case Kind::Math: {
        if (s.text.isEmpty() || s.text.size() > 40)
            return r.fail(QStringLiteral("math wants a formula of 1 … 40 characters"));
        // Half the characters count as tokens, at least 1 and capped at 12: a 10-character formula
        // gives 5 tokens, anim 1750 and duration 3550.
        const int tokens = std::max(1, int(s.text.size()) / 2);
        s.anim = 350 * std::min(tokens, 12);
        s.duration = s.anim + 1800;
        break;
    }
    case Kind::Steps: {
        // Cleared first because s.lines is filled here; an empty line such as the middle of "a||b"
        // is rejected.
        s.lines.clear();
        for (const QString& l : s.text.split(QLatin1Char('|')))
            s.lines << l.trimmed();
        if (s.lines.size() < 2 || s.lines.size() > 7 || s.lines.contains(QString()))
            return r.fail(QStringLiteral("steps wants 2 … 7 lines separated by |"));
        for (const QString& l : std::as_const(s.lines))
            if (l.size() > 28)
                return r.fail(QStringLiteral("a line of steps has at most 28 characters: \"%1\"").arg(l));
        // 1300 ms per line: three lines give anim 3900 and duration 5900.
        s.anim = 1300 * int(s.lines.size());
        s.duration = s.anim + 2000;
        break;
    }
    case Kind::Table: {
        // Each word is a row, so a cell cannot contain a space; cells within a row are separated
        // by |.
        s.lines = w;
        if (w.isEmpty() || w.size() > 8)
            return r.fail(QStringLiteral("table wants 1 … 8 rows of cells A|B|C, separated by spaces"));
        for (const QString& row : w)
            if (row.split(QLatin1Char('|')).size() > 10)
                return r.fail(QStringLiteral("a table row has at most 10 cells"));
        // head= is the only option, and its only accepted value is none.
        if (!r.keys({QStringLiteral("head")}))
            return false;
        if (s.has(QStringLiteral("head")) && s.value(QStringLiteral("head")) != QStringLiteral("none"))
            return r.fail(QStringLiteral("table: head=none draws the first row like the others"));
        s.anim = 600 * int(w.size());
        s.duration = s.anim + 2200;
        break;
    }
    case Kind::Try: {
        // lastIndexOf lets the question itself contain |; only text after the last bar is the
        // answer, so "3+4=? | 7" gives question "3+4=?" and answer "7".
        const qsizetype bar = s.text.lastIndexOf(QLatin1Char('|'));
        if (bar < 0)
            return r.fail(QStringLiteral("try wants QUESTION | ANSWER"));
        s.answer = s.text.mid(bar + 1).trimmed();
        s.text = s.text.left(bar).trimmed();
        if (s.text.isEmpty() || s.text.size() > 60)
            return r.fail(QStringLiteral("the question of try has 1 … 60 characters"));
        if (s.answer.isEmpty() || s.answer.size() > 30)
            return r.fail(QStringLiteral("the answer of try has 1 … 30 characters"));
        // The question is read, there is time to think, then the answer comes.
        s.anim = typing(s.text) + 6000 + 800;
        // A 5-character question gives anim 300 + 6800 = 7100 and duration 10600.
        s.duration = s.anim + 3500;
        break;
    }
    case Kind::Wait: {
        bool good = false;
        // One word of seconds, 0.2 … 10, kept as milliseconds with no animation: 1.5 gives a
        // duration of 1500.
        const double sec = w.value(0).toDouble(&good);
        if (w.size() != 1 || !good || sec < 0.2 || sec > 10)
            return r.fail(QStringLiteral("wait wants seconds, 0.2 … 10"));
        s.anim = 0;
        s.duration = int(sec * 1000);
        break;
    }
    case Kind::Count: {
        // Words come in ITEM N pairs, up to four kinds; one kind may have up to 20 things, several
        // kinds up to 10 each.
        if (!r.keys({}) || w.isEmpty() || w.size() % 2 || w.size() > 8)
            return r.fail(QStringLiteral("count wants ITEM N [ITEM N …] (1 … 4 kinds)"));
        const int max = w.size() == 2 ? 20 : 10;
        int total = 0;
        // Bad names or numbers do not stop the loop; the final return r.ok reports them. 苹果 3 梨 2
        // gives 5 things, anim 3150.
        for (int i = 0; i < w.size(); i += 2) {
            r.item(w[i]);
            total += r.integer(w[i + 1], 1, max, QStringLiteral("the number of %1").arg(w[i]));
        }
        s.anim = 550 * total + 400;
        s.duration = s.anim + 1500;
        break;
    }
    case Kind::Add: {
        // Only the flag ask may follow the three positional words. A 3 and B 4 give anim 280 × 7 +
        // 1600 = 3560.
        if (!r.keys({}) || !r.flagsIn({QStringLiteral("ask")}, 3) || s.words.size() < 3)
            return r.fail(QStringLiteral("add wants ITEM A B [ask]"));
        r.item(w[0]);
        const int a = r.integer(w[1], 1, 10, QStringLiteral("A")),
                  b = r.integer(w[2], 1, 10, QStringLiteral("B"));
        s.anim = 280 * (a + b) + 1600;
        s.duration = s.anim + 1600;
        break;
    }
    case Kind::Take: {
        if (!r.keys({}) || !r.flagsIn({QStringLiteral("ask")}, 3) || s.words.size() < 3)
            return r.fail(QStringLiteral("take wants ITEM A B [ask] (B of the A go away)"));
        r.item(w[0]);
        const int a = r.integer(w[1], 1, 20, QStringLiteral("A"));
        // B's upper bound is A, so no more are taken away than there are.
        const int b = r.integer(w[2], 1, a, QStringLiteral("B"));
        s.anim = 220 * a + 500 * b + 600;
        s.duration = s.anim + 1600;
        break;
    }
    case Kind::Compare: {
        if (!r.keys({}) || !r.wordCount(4, 4, QStringLiteral("compare ITEM A ITEM B")))
            return false;
        r.item(w[0]);
        r.item(w[2]);
        const int a = r.integer(w[1], 0, 12, QStringLiteral("A")),
                  b = r.integer(w[3], 0, 12, QStringLiteral("B"));
        // Zero is allowed on either side; A 5 and B 3 give 1440 + 900 + 900 = 3240 ms.
        s.anim = 180 * (a + b) + 300 * std::min(a, b) + 900;
        s.duration = s.anim + 1600;
        break;
    }
    case Kind::Share: {
        if (!r.keys({}) || !r.wordCount(3, 3, QStringLiteral("share ITEM N K (N shared out into K plates)")))
            return false;
        r.item(w[0]);
        const int n = r.integer(w[1], 1, 30, QStringLiteral("N"));
        // K is only range-checked here; the time depends on N alone.
        r.integer(w[2], 2, 6, QStringLiteral("K"));
        s.anim = 380 * n + 600;
        s.duration = s.anim + 1600;
        break;
    }
    case Kind::Groups: {
        if (!r.keys({}) || !r.wordCount(3, 3, QStringLiteral("groups ITEM N K (N ringed K at a time)")))
            return false;
        r.item(w[0]);
        const int n = r.integer(w[1], 2, 30, QStringLiteral("N"));
        const int k = r.integer(w[2], 1, 10, QStringLiteral("K"));
        // One ring per K things, rounded up: N 10 and K 3 give 4 rings and anim 1200 + 2600 =
        // 3800; std::max keeps the divisor at least 1.
        s.anim = 120 * n + 650 * ((n + k - 1) / std::max(1, k));
        s.duration = s.anim + 1600;
        break;
    }
    case Kind::Array: {
        if (!r.keys({}) || !r.wordCount(3, 3, QStringLiteral("array ITEM R C (R rows of C)")))
            return false;
        r.item(w[0]);
        const int rows = r.integer(w[1], 1, 6, QStringLiteral("R"));
        r.integer(w[2], 1, 10, QStringLiteral("C"));
        // Only the row count drives the time, 750 ms per row.
        s.anim = 750 * rows;
        s.duration = s.anim + 1600;
        break;
    }
    case Kind::Lineup: {
        if (!r.keys({QStringLiteral("mark")}))
            return false;
        int first = 0;
        // An optional first word, 左右 or 前后, picks the direction and is not counted among the
        // things; "前后 小猫 小狗 小兔 mark=2" has n = 3 and anim 1260 + 900 = 2160.
        if (w.value(0) == QStringLiteral("左右") || w.value(0) == QStringLiteral("前后"))
            first = 1;
        const int n = int(w.size()) - first;
        if (n < 2 || n > 8)
            return r.fail(QStringLiteral("lineup wants [左右|前后] ITEM ITEM … (2 … 8 things) [mark=K]"));
        for (int i = first; i < w.size(); ++i)
            r.item(w[i]);
        if (s.has(QStringLiteral("mark")))
            r.integer(s.value(QStringLiteral("mark")), 1, n, QStringLiteral("mark"));
        s.anim = 420 * n + (s.has(QStringLiteral("mark")) ? 900 : 0);
        s.duration = s.anim + 1500;
        break;
    }
    case Kind::Sticks: {
        if (!r.keys({}) || !r.wordCount(1, 1, QStringLiteral("sticks N (1 … 100)")))
            return false;
        const int n = r.integer(w[0], 1, 100, QStringLiteral("N"));
        // 550 ms per ten and 320 ms per one: 23 gives 1100 + 960 + 300 = 2360.
        s.anim = 550 * (n / 10) + 320 * (n % 10) + 300;
        s.duration = s.anim + 1500;
        break;
    }
    case Kind::Blocks: {
        if (!r.keys({}) || !r.wordCount(1, 1, QStringLiteral("blocks N (1 … 9999)")))
            return false;
        const int n = r.integer(w[0], 1, 9999, QStringLiteral("N"));
        // The number of pieces is the digit sum: 1203 gives 6 pieces and anim 1960.
        const int pieces = n / 1000 + n / 100 % 10 + n / 10 % 10 + n % 10;
        s.anim = 260 * pieces + 400;
        s.duration = s.anim + 1600;
        break;
    }
    case Kind::Counter: {
        if (!r.keys({}) ||
            !r.wordCount(1, 1,
                         QStringLiteral("counter N (up to 9 digits, or a decimal with up to 3 places)")))
            return false;
        // Up to 9 whole digits and up to 3 decimals, and the next check limits the combined digits
        // to 9.
        static const QRegularExpression re(QStringLiteral("^(\\d{1,9})(?:\\.(\\d{1,3}))?$"));
        const auto m = re.match(w[0]);
        if (!m.hasMatch() || m.captured(1).size() + m.captured(2).size() > 9)
            return r.fail(
                QStringLiteral("counter wants a number of at most 9 digits, up to 3 after the point"));
        // The time follows the digit sum plus the text length: "12.5" has a digit sum of 8 and
        // length 4, so anim 1120 + 1000 + 300 = 2420.
        int beads = 0;
        for (const QChar c : w[0])
            if (c.isDigit())
                beads += c.digitValue();
        s.anim = 140 * beads + 250 * int(w[0].size()) + 300;
        s.duration = s.anim + 1600;
        break;
    }
    case Kind::NumLine: {
        if (!r.keys({QStringLiteral("step"), QStringLiteral("labels")}) || w.size() < 2)
            return r.fail(QStringLiteral(
                "numline wants FROM TO [step=S] [labels=all|ends|none|V,V…] [A+B] [A-B] [*V] [?V]"));
        const auto from = r.number(w[0], QStringLiteral("FROM")), to = r.number(w[1], QStringLiteral("TO"));
        // step= defaults to 1; r.ok is tested before any of the three values is dereferenced.
        const auto step =
            r.number(s.value(QStringLiteral("step"), QStringLiteral("1")), QStringLiteral("step"));
        if (!r.ok)
            return false;
        if (!(*from < *to) || step->n <= 0)
            return r.fail(QStringLiteral("numline runs from a smaller number to a larger one, step above 0"));
        // The tick count must be whole and 1 … 40: from 0 to 10 with step=0.5 gives 20 ticks.
        const Rat ticks = (*to - *from) / *step;
        if (!ticks.isInteger() || ticks.n > 40 || ticks.n < 1)
            return r.fail(QStringLiteral("numline: (TO − FROM) ÷ step is a whole number 1 … 40"));
        auto onLine = [&](const Rat& v) { return *from <= v && v <= *to; };
        int jumps = 0, marks = 0;
        // The start is the shortest text before a plus or minus sign (ASCII or full width), so
        // "5-2" gives start 5 and length 2, and the end 3 must also lie on the line.
        static const QRegularExpression jump(QStringLiteral("^([^+＋]+?)([+＋\\-－])(.+)$"));
        for (int i = 2; i < w.size(); ++i) {
            const QString& t = w[i];
            // *V and ?V both mark a point that must lie on the line; an unreadable value is
            // recorded by number and the scan goes on.
            if (t.startsWith(QLatin1Char('*')) || t.startsWith(QLatin1Char('?'))) {
                const auto v = r.number(t.mid(1), QStringLiteral("a point"));
                if (v && !onLine(*v))
                    return r.fail(QStringLiteral("point %1 is off the line").arg(t));
                ++marks;
                continue;
            }
            const auto m = jump.match(t);
            if (!m.hasMatch())
                return r.fail(
                    QStringLiteral("\"%1\" is neither a jump A+B / A-B nor a point *V / ?V").arg(t));
            const auto a = r.number(m.captured(1), QStringLiteral("a jump's start"));
            const auto b = r.number(m.captured(3), QStringLiteral("a jump's length"));
            if (!r.ok)
                return false;
            const bool plus = m.captured(2) == QStringLiteral("+") || m.captured(2) == QStringLiteral("＋");
            const Rat end = plus ? *a + *b : *a - *b;
            if (!onLine(*a) || !onLine(end))
                return r.fail(QStringLiteral("jump %1 leaves the line").arg(t));
            ++jumps;
        }
        // all, ends and none are keywords; anything else is a comma list of values, each of which
        // must lie on the line.
        const QString labels = s.value(QStringLiteral("labels"), QStringLiteral("all"));
        if (labels != QStringLiteral("all") && labels != QStringLiteral("ends") &&
            labels != QStringLiteral("none"))
            for (const QString& v : labels.split(QLatin1Char(',')))
                if (const auto x = r.number(v, QStringLiteral("a label")); x && !onLine(*x))
                    return r.fail(QStringLiteral("label %1 is off the line").arg(v));
        // Two jumps and one point give anim 1000 + 2200 + 600 = 3800.
        s.anim = 1000 + 1100 * jumps + 600 * marks;
        s.duration = s.anim + 1800;
        break;
    }
    case Kind::Column: {
        if (!r.keys({QStringLiteral("to")}) ||
            !r.wordCount(3, 3, QStringLiteral("column A ＋|－|×|÷ B [to=N]")))
            return false;
        // to= gives 1 … 4 places, else 0; LessonMath::column may still refuse with its own reason,
        // and its step count drives the time.
        const int places = s.has(QStringLiteral("to"))
                               ? r.integer(s.value(QStringLiteral("to")), 1, 4, QStringLiteral("to"))
                               : 0;
        if (!r.ok)
            return false;
        QString because;
        const auto work = LessonMath::column(w[0], w[1], w[2], places, &because);
        if (!work)
            return r.fail(QStringLiteral("column %1 %2 %3: %4").arg(w[0], w[1], w[2], because));
        s.anim = 750 * work->steps;
        s.duration = s.anim + 2000;
        break;
    }
    case Kind::Clock: {
        if (!r.keys({}) || !r.wordCount(1, 2, QStringLiteral("clock H:MM[:SS] [H:MM[:SS]]")))
            return false;
        // Hours 0 … 23 with an optional leading digit, two-digit minutes and optional two-digit
        // seconds; two times take 3600 ms, one takes 900.
        static const QRegularExpression t(QStringLiteral("^([01]?\\d|2[0-3]):([0-5]\\d)(?::([0-5]\\d))?$"));
        for (const QString& x : w)
            if (!t.match(x).hasMatch())
                return r.fail(QStringLiteral("\"%1\" is not a time H:MM or H:MM:SS").arg(x));
        s.anim = w.size() == 2 ? 3600 : 900;
        s.duration = s.anim + 1800;
        break;
    }
    case Kind::Ruler: {
        if (!r.keys({QStringLiteral("object"), QStringLiteral("from"), QStringLiteral("label")}) ||
            !r.wordCount(
                1, 1,
                QStringLiteral(
                    "ruler LENGTH [from=A] [object=铅笔|线段|小棒|纸条|橡皮|钉子] [label=TEXT] (cm)")))
            return false;
        const auto len = r.number(w[0], QStringLiteral("LENGTH"));
        const auto from =
            r.number(s.value(QStringLiteral("from"), QStringLiteral("0")), QStringLiteral("from"));
        if (!r.ok)
            return false;
        // Length and start must be whole tenths, the length above 0, the start at least 0 and the
        // end at most 15 cm: from=2.5 with length 6.3 ends at 8.8 and passes, while 10 + 6 fails.
        const Rat tenth = Rat::make(1, 10);
        if (!((*len / tenth).isInteger() && (*from / tenth).isInteger()) || len->n <= 0 || from->n < 0 ||
            Rat::make(15, 1) < *len + *from)
            return r.fail(
                QStringLiteral("ruler: the object lies within 0 … 15 cm, in tenths of a centimetre"));
        static const QStringList objects{QStringLiteral("铅笔"), QStringLiteral("线段"),
                                         QStringLiteral("小棒"), QStringLiteral("纸条"),
                                         QStringLiteral("橡皮"), QStringLiteral("钉子")};
        // object= defaults to 线段.
        if (!objects.contains(s.value(QStringLiteral("object"), QStringLiteral("线段"))))
            return r.fail(QStringLiteral("ruler: object is one of %1").arg(objects.join(QLatin1Char(' '))));
        s.anim = 2400;
        s.duration = s.anim + 1800;
        break;
    }
    case Kind::Balance: {
        // Exactly one | is allowed; each side's length is counted before trimming, so surrounding
        // spaces count toward the 14.
        const QStringList sides = s.text.split(QLatin1Char('|'));
        if (sides.size() != 2 || sides[0].trimmed().isEmpty() || sides[1].trimmed().isEmpty() ||
            sides[0].size() > 14 || sides[1].size() > 14)
            return r.fail(QStringLiteral("balance wants LEFT | RIGHT (up to 14 characters each)"));
        s.lines = {sides[0].trimmed(), sides[1].trimmed()};
        s.anim = 1800;
        s.duration = s.anim + 1800;
        break;
    }
    case Kind::Shape: {
        static const QStringList shapes{
            QStringLiteral("长方形"),     QStringLiteral("正方形"),     QStringLiteral("三角形"),
            QStringLiteral("直角三角形"), QStringLiteral("锐角三角形"), QStringLiteral("钝角三角形"),
            QStringLiteral("等腰三角形"), QStringLiteral("等边三角形"), QStringLiteral("平行四边形"),
            QStringLiteral("梯形"),       QStringLiteral("圆"),         QStringLiteral("线段"),
            QStringLiteral("射线"),       QStringLiteral("直线"),       QStringLiteral("五边形"),
            QStringLiteral("六边形")};
        if (w.isEmpty() || !shapes.contains(w[0]))
            return r.fail(QStringLiteral("shape wants one of %1").arg(shapes.join(QLatin1Char(' '))));
        if (!r.keys({QStringLiteral("w"), QStringLiteral("h"), QStringLiteral("a"), QStringLiteral("base"),
                     QStringLiteral("height"), QStringLiteral("top"), QStringLiteral("r"),
                     QStringLiteral("d"), QStringLiteral("unit"), QStringLiteral("names"),
                     QStringLiteral("label"), QStringLiteral("angles")}) ||
            !r.flagsIn({QStringLiteral("trace"), QStringLiteral("fill"), QStringLiteral("dash"),
                        QStringLiteral("angles"), QStringLiteral("noname")},
                       1))
            return false;
        // angles=A,B is accepted only for names containing 三角形: 30,60 passes, while 90,90 fails
        // since the sum must be below 180.
        if (!s.value(QStringLiteral("angles")).isEmpty()) {
            // A triangle given by the two angles at its base.
            const QStringList ab = s.value(QStringLiteral("angles")).split(QLatin1Char(','));
            bool okA = false, okB = false;
            const double a = ab.value(0).toDouble(&okA), b = ab.value(1).toDouble(&okB);
            if (!w[0].contains(QStringLiteral("三角形")) || ab.size() != 2 || !okA || !okB || a <= 0 ||
                b <= 0 || a + b >= 180)
                return r.fail(QStringLiteral(
                    "angles=A,B gives a triangle's two base angles, adding up to less than 180"));
        }
        // A leading ? is stripped before the size value is read; any value given must be above 0.
        for (const char* k : {"w", "h", "a", "base", "height", "top", "r", "d"})
            if (s.has(QString::fromLatin1(k))) {
                QString v = s.value(QString::fromLatin1(k));
                if (v.startsWith(QLatin1Char('?')))
                    v = v.mid(1);
                if (const auto x = r.number(v, QString::fromLatin1(k)); x && x->n <= 0)
                    return r.fail(QStringLiteral("%1= is above 0").arg(QString::fromLatin1(k)));
            }
        // 圆 and names containing 线 count one edge, names containing 三角 three, 五边形 five, 六边形 six,
        // the rest four: 长方形 with trace takes 2200 + 700 + 2600 = 5500 ms.
        const int edges = w[0] == QStringLiteral("圆")            ? 1
                          : w[0].contains(QStringLiteral("三角")) ? 3
                          : w[0].contains(QStringLiteral("线"))   ? 1
                          : w[0] == QStringLiteral("五边形")      ? 5
                          : w[0] == QStringLiteral("六边形")      ? 6
                                                                  : 4;
        s.anim = 550 * edges + 700 + (s.has(QStringLiteral("trace")) ? 2600 : 0) +
                 (s.has(QStringLiteral("fill")) ? 900 : 0) + (s.has(QStringLiteral("dash")) ? 700 : 0);
        s.duration = s.anim + 1800;
        break;
    }
    case Kind::Solid:
    case Kind::Net: {
        static const QStringList solids{QStringLiteral("长方体"), QStringLiteral("正方体"),
                                        QStringLiteral("圆柱"), QStringLiteral("圆锥"), QStringLiteral("球")};
        static const QStringList nets{QStringLiteral("长方体"), QStringLiteral("正方体"),
                                      QStringLiteral("圆柱")};
        // net accepts only the three solids that have a net here; solid also takes 圆锥 and 球.
        const QStringList& allowed = s.kind == Kind::Solid ? solids : nets;
        if (w.isEmpty() || !allowed.contains(w[0]))
            return r.fail(QStringLiteral("%1 wants one of %2").arg(s.name, allowed.join(QLatin1Char(' '))));
        if (!r.keys({QStringLiteral("l"), QStringLiteral("w"), QStringLiteral("h"), QStringLiteral("a"),
                     QStringLiteral("r"), QStringLiteral("d"), QStringLiteral("unit")}) ||
            !r.flagsIn({QStringLiteral("names")}, 1))
            return false;
        for (const char* k : {"l", "w", "h", "a", "r", "d"})
            if (s.has(QString::fromLatin1(k)))
                if (const auto x = r.number(s.value(QString::fromLatin1(k)), QString::fromLatin1(k));
                    x && x->n <= 0)
                    return r.fail(QStringLiteral("%1= is above 0").arg(QString::fromLatin1(k)));
        s.anim = s.kind == Kind::Solid ? 2600 : 4200;
        s.duration = s.anim + 1800;
        break;
    }
    case Kind::Angle: {
        if (!r.keys({QStringLiteral("name")}) || w.isEmpty() ||
            !r.flagsIn({QStringLiteral("protractor"), QStringLiteral("kind")}, 1))
            return r.fail(QStringLiteral("angle wants DEG [protractor] [kind] [name=TEXT]"));
        // 1 … 360 degrees, but at most 180 when the protractor flag is set; the kind flag adds 600
        // ms.
        const int deg = r.integer(w[0], 1, 360, QStringLiteral("DEG"));
        if (s.has(QStringLiteral("protractor")) && deg > 180)
            return r.fail(QStringLiteral("a protractor measures at most 180°"));
        s.anim = 1800 + (s.has(QStringLiteral("protractor")) ? 1800 : 0) +
                 (s.has(QStringLiteral("kind")) ? 600 : 0);
        s.duration = s.anim + 1800;
        break;
    }
    case Kind::Grid: {
        if (!r.keys({QStringLiteral("shape"), QStringLiteral("move"), QStringLiteral("turn"),
                     QStringLiteral("mirror"), QStringLiteral("cells")}) ||
            !r.wordCount(
                1, 1,
                QStringLiteral(
                    "grid CxR [shape=x,y;x,y;…] [move=DX,DY | turn=X,Y,DEG | mirror=vX|hY] [cells=x,y;…]")))
            return false;
        int c = 0, rows = 0;
        // Grids are at most 20 columns by 12 rows.
        if (!size(r, w[0], 20, 12, &c, &rows))
            return false;
        QList<QPointF> shape;
        // Shape points lie on grid lines, 0 … C and 0 … R; cells below use 0 … C−1 and 0 … R−1,
        // one corner per cell. A shape needs at least two points.
        if (s.has(QStringLiteral("shape")) && !points(r, s.value(QStringLiteral("shape")), c, rows, &shape))
            return false;
        if (s.has(QStringLiteral("shape")) && shape.size() < 2)
            return r.fail(QStringLiteral("grid: a shape has at least 2 points"));
        QList<QPointF> cells;
        if (s.has(QStringLiteral("cells")) &&
            !points(r, s.value(QStringLiteral("cells")), c - 1, rows - 1, &cells))
            return false;
        // At most one of move=, turn= or mirror=, and only when a shape is given.
        const int moves = int(s.has(QStringLiteral("move"))) + int(s.has(QStringLiteral("turn"))) +
                          int(s.has(QStringLiteral("mirror")));
        if (moves > 1 || (moves && shape.isEmpty()))
            return r.fail(QStringLiteral("grid: one of move=, turn=, mirror=, and only with a shape"));
        // The 1e-9 slack absorbs rounding from the floating-point transforms.
        auto inside = [&](const QList<QPointF>& pts) {
            for (const QPointF& p : pts)
                if (p.x() < -1e-9 || p.y() < -1e-9 || p.x() > c + 1e-9 || p.y() > rows + 1e-9)
                    return false;
            return true;
        };
        QList<QPointF> moved = shape;
        if (s.has(QStringLiteral("move"))) {
            QList<QPointF> d;
            const QStringList xy = s.value(QStringLiteral("move")).split(QLatin1Char(','));
            bool a = false, b = false;
            const double dx = xy.value(0).toDouble(&a), dy = xy.value(1).toDouble(&b);
            if (xy.size() != 2 || !a || !b)
                return r.fail(QStringLiteral("move=DX,DY, for example move=5,0"));
            // move=5,0 shifts every point 5 to the right.
            for (QPointF& p : moved)
                p += QPointF(dx, dy);
        } else if (s.has(QStringLiteral("turn"))) {
            const QStringList t = s.value(QStringLiteral("turn")).split(QLatin1Char(','));
            bool a = false, b = false, d = false;
            const double x = t.value(0).toDouble(&a), y = t.value(1).toDouble(&b);
            const int deg = t.value(2).toInt(&d);
            if (t.size() != 3 || !a || !b || !d || (deg % 90) || deg == 0 || std::abs(deg) > 270)
                return r.fail(QStringLiteral(
                    "turn=X,Y,DEG about the point X,Y; DEG ±90, ±180, ±270 (+ is anticlockwise)"));
            // Rotates each point about (X, Y), anticlockwise for positive DEG, and rounds each
            // coordinate to a whole number: (3,1) about (1,1) by 90 has offset (2,0) and lands on
            // (1,3).
            const double rad = deg * std::numbers::pi / 180;
            for (QPointF& p : moved) {
                const QPointF v = p - QPointF(x, y);
                p = QPointF(x + std::round(v.x() * std::cos(rad) - v.y() * std::sin(rad)),
                            y + std::round(v.x() * std::sin(rad) + v.y() * std::cos(rad)));
            }
        } else if (s.has(QStringLiteral("mirror"))) {
            const QString m = s.value(QStringLiteral("mirror"));
            bool a = false;
            const double at = m.mid(1).toDouble(&a);
            if (!a || (m.front() != QLatin1Char('v') && m.front() != QLatin1Char('h')))
                return r.fail(
                    QStringLiteral("mirror=vX (an upright axis at x = X) or hY (a level one at y = Y)"));
            // v4 reflects x into 8 − x, so (1,3) goes to (7,3); h2 reflects y into 4 − y.
            for (QPointF& p : moved)
                p = m.front() == QLatin1Char('v') ? QPointF(2 * at - p.x(), p.y())
                                                  : QPointF(p.x(), 2 * at - p.y());
        }
        // The transformed shape must still fit on the grid.
        if (moves && !inside(moved))
            return r.fail(QStringLiteral("grid: the moved shape leaves the grid"));
        // A four-point shape with a move and two cells gives 1500 + 2600 + 520 = 4620 ms.
        s.anim = (shape.isEmpty() ? 0 : 300 * int(shape.size()) + 300) + (moves ? 2600 : 0) +
                 260 * int(cells.size());
        s.duration = s.anim + 1800;
        break;
    }
    case Kind::Coords: {
        if (w.isEmpty())
            return r.fail(QStringLiteral("coords wants CxR NAME=x,y …"));
        int c = 0, rows = 0;
        // At most 10 × 8, and the size must be the only bare word; the points come as NAME=x,y
        // pairs.
        if (!size(r, w[0], 10, 8, &c, &rows) || !r.wordCount(1, 1, QStringLiteral("coords CxR NAME=x,y …")))
            return false;
        if (s.pairs.isEmpty() || s.pairs.size() > 8)
            return r.fail(QStringLiteral("coords wants 1 … 8 points NAME=x,y"));
        // Each point needs whole coordinates inside the grid, ends included; three points give
        // anim 700 + 2700 = 3400.
        for (const auto& p : std::as_const(s.pairs)) {
            const QStringList xy = p.second.split(QLatin1Char(','));
            bool a = false, b = false;
            const int x = xy.value(0).toInt(&a), y = xy.value(1).toInt(&b);
            if (xy.size() != 2 || !a || !b || x < 0 || y < 0 || x > c || y > rows)
                return r.fail(QStringLiteral("point %1=%2 is not a whole x,y inside 0 … %3, 0 … %4")
                                  .arg(p.first, p.second)
                                  .arg(c)
                                  .arg(rows));
        }
        s.anim = 700 + 900 * int(s.pairs.size());
        s.duration = s.anim + 1800;
        break;
    }
    case Kind::Area: {
        if (!r.keys({QStringLiteral("unit")}) ||
            !r.wordCount(2, 2, QStringLiteral("area W H [unit=U] (W ≤ 12, H ≤ 8)")))
            return false;
        const int a = r.integer(w[0], 1, 12, QStringLiteral("W")),
                  b = r.integer(w[1], 1, 8, QStringLiteral("H"));
        // 130 ms per unit square, capped at 7000: 12 × 8 = 96 squares would give 12480, so anim is
        // 7500.
        s.anim = 500 + std::min(7000, 130 * a * b);
        s.duration = s.anim + 1800;
        break;
    }
    case Kind::Fraction: {
        if (!r.keys({}) || w.size() < 2 || w.size() > 5)
            return r.fail(QStringLiteral("fraction wants circle|bar|square K/N [K/N …] (1 … 4 fractions)"));
        if (w[0] != QStringLiteral("circle") && w[0] != QStringLiteral("bar") &&
            w[0] != QStringLiteral("square"))
            return r.fail(QStringLiteral("fraction draws a circle, bar or square, not \"%1\"").arg(w[0]));
        int parts = 0;
        static const QRegularExpression kn(QStringLiteral("^(\\d+)/(\\d+)$"));
        for (int i = 1; i < w.size(); ++i) {
            const auto m = kn.match(w[i]);
            // N may reach 100 for a square and 16 otherwise, and K at most 3N, three wholes.
            const int maxN = w[0] == QStringLiteral("square") ? 100 : 16;
            if (!m.hasMatch())
                return r.fail(QStringLiteral("\"%1\" is not a fraction K/N").arg(w[i]));
            const int k = m.captured(1).toInt(), n = m.captured(2).toInt();
            if (n < 1 || n > maxN || k > 3 * n)
                return r.fail(QStringLiteral("fraction %1: N is 1 … %2 and K at most three wholes")
                                  .arg(w[i])
                                  .arg(maxN));
            // A square is cut into a grid, so N must be one of the listed counts.
            if (w[0] == QStringLiteral("square") && n != 100 && n != 10 && n != 4 && n != 9 && n != 16 &&
                n != 25 && n != 36 && n != 64)
                return r.fail(
                    QStringLiteral("a square is cut into a grid: N is 4, 9, 10, 16, 25, 36, 64 or 100"));
            parts += std::min(k, 40);
        }
        // Each fraction costs 600 ms plus 260 per shaded part, up to 40 parts: bar 3/4 2/4 gives
        // 1200 + 1300 = 2500.
        s.anim = 600 * int(w.size() - 1) + 260 * parts;
        s.duration = s.anim + 1800;
        break;
    }
    case Kind::CircleArea: {
        if (!r.keys({}) || !r.wordCount(1, 1, QStringLiteral("circlearea N (8, 16 or 32 pieces)")))
            return false;
        const int n = r.integer(w[0], 8, 32, QStringLiteral("N"));
        // The range check leaves 8 … 32, and only 8, 16 and 32 pass.
        if (n != 8 && n != 16 && n != 32)
            return r.fail(QStringLiteral("circlearea cuts the circle into 8, 16 or 32 pieces"));
        s.anim = 5200;
        s.duration = s.anim + 2000;
        break;
    }
    case Kind::Segments: // checked with the bars in parseStep()
        break;
    case Kind::BarChart:
    case Kind::LineChart: {
        // Bar charts take 1 … 8 categories and may be horizontal; line charts take 2 … 12.
        const bool bar = s.kind == Kind::BarChart;
        if (!r.keys({QStringLiteral("cats"), QStringLiteral("data"), QStringLiteral("step"),
                     QStringLiteral("unit"), QStringLiteral("title")}) ||
            !r.flagsIn({QStringLiteral("horizontal")}, 0))
            return false;
        if (!bar && s.has(QStringLiteral("horizontal")))
            return r.fail(QStringLiteral("a line chart is not horizontal"));
        const QStringList cats = s.value(QStringLiteral("cats")).split(QLatin1Char(','), Qt::SkipEmptyParts);
        const QStringList data = s.values(QStringLiteral("data"));
        const int minCats = bar ? 1 : 2, maxCats = bar ? 8 : 12;
        if (cats.size() < minCats || cats.size() > maxCats)
            return r.fail(
                QStringLiteral("%1: cats= has %2 … %3 names").arg(s.name).arg(minCats).arg(maxCats));
        if (data.isEmpty() || data.size() > 2)
            return r.fail(QStringLiteral("%1: one or two data= series").arg(s.name));
        for (QString d : data) {
            // An optional NAME: prefix is dropped; section keeps everything after the first colon.
            if (d.contains(QLatin1Char(':')))
                d = d.section(QLatin1Char(':'), 1);
            const QStringList vs = d.split(QLatin1Char(','));
            if (vs.size() != cats.size())
                return r.fail(QStringLiteral("%1: a series has one value per category").arg(s.name));
            // One value per category, with an optional leading ? stripped, and none negative.
            for (QString v : vs) {
                if (v.startsWith(QLatin1Char('?')))
                    v = v.mid(1);
                if (const auto x = r.number(v, QStringLiteral("a value")); x && x->n < 0)
                    return r.fail(QStringLiteral("%1: values are not negative").arg(s.name));
            }
        }
        if (s.has(QStringLiteral("step")))
            if (const auto x = r.number(s.value(QStringLiteral("step")), QStringLiteral("step"));
                x && x->n <= 0)
                return r.fail(QStringLiteral("step= is above 0"));
        // Four categories in two bar series give 800 + 650 × 8 = 6000 ms.
        s.anim = 800 + (bar ? 650 : 480) * int(cats.size() * data.size());
        s.duration = s.anim + 2000;
        break;
    }
    case Kind::PieChart: {
        if (!r.keys({QStringLiteral("title")}))
            return false;
        if (w.size() < 2 || w.size() > 6)
            return r.fail(QStringLiteral("piechart wants 2 … 6 parts NAME:P (percentages adding up to 100)"));
        Rat total = Rat::make(0, 1);
        for (const QString& part : w) {
            // A part needs a non-empty name before its last colon; the value may carry a leading ?
            // and a trailing %.
            const qsizetype colon = part.lastIndexOf(QLatin1Char(':'));
            QString v = colon > 0 ? part.mid(colon + 1) : QString();
            if (v.startsWith(QLatin1Char('?')))
                v = v.mid(1);
            if (v.endsWith(QLatin1Char('%')))
                v.chop(1);
            const auto x = colon > 0 ? r.number(v, QStringLiteral("a percentage")) : std::nullopt;
            if (!x)
                return r.fail(QStringLiteral("piechart: \"%1\" is not NAME:P").arg(part));
            total = total + *x;
        }
        // Exact rational sums: 50% 25 25 passes, while three parts of 33.3 add up to 99.9 and
        // fail.
        if (!(total == Rat::make(100, 1)))
            return r.fail(
                QStringLiteral("piechart: the parts add up to %1, not 100").arg(LessonMath::format(total)));
        s.anim = 700 * int(w.size()) + 500;
        s.duration = s.anim + 2000;
        break;
    }
    case Kind::Split: {
        if (!r.keys({}) || !r.flagsIn({QStringLiteral("join")}, 3) || w.size() < 3)
            return r.fail(
                QStringLiteral("split wants N A B [join] (N splits into A and B; one of them may be ?)"));
        // ? becomes −1; other values must be whole 0 … 1000, with the word itself used as the
        // label in any fault.
        auto value = [&](const QString& t) {
            return t == QStringLiteral("?") ? -1 : r.integer(t, 0, 1000, t);
        };
        const int n = value(w[0]), a = value(w[1]), b = value(w[2]);
        if (!r.ok)
            return false;
        // With nothing unknown N must equal A + B, and with one part unknown the known part may
        // not exceed N: "10 ? 4" passes, "3 ? 5" fails.
        if (int(n < 0) + int(a < 0) + int(b < 0) > 1)
            return r.fail(QStringLiteral("split: at most one number is ?"));
        if (n >= 0 && a >= 0 && b >= 0 && n != a + b)
            return r.fail(
                QStringLiteral("split: %1 is not %2 and %3 (%2＋%3＝%4)").arg(n).arg(a).arg(b).arg(a + b));
        if ((a < 0 && b > n) || (b < 0 && a > n))
            return r.fail(QStringLiteral("split: a part is larger than the whole"));
        s.anim = 2200;
        s.duration = s.anim + 1800;
        break;
    }
    case Kind::MakeTen: {
        if (!r.keys({QStringLiteral("method")}) ||
            !r.wordCount(3, 3, QStringLiteral("maketen A ＋|－ B [method=first|second|破十|平十]")))
            return false;
        // A 1 … 18 and B 1 … 9; the sign word and method= go to LessonMath::tenWay, which gives
        // its own reason on refusal.
        const int a = r.integer(w[0], 1, 18, QStringLiteral("A")),
                  b = r.integer(w[2], 1, 9, QStringLiteral("B"));
        if (!r.ok)
            return false;
        QString because;
        if (!LessonMath::tenWay(a, w[1], b, s.value(QStringLiteral("method")), &because))
            return r.fail(QStringLiteral("maketen %1 %2 %3: %4").arg(w[0], w[1], w[2], because));
        s.anim = 8200;
        s.duration = s.anim + 2200;
        break;
    }
    case Kind::Write: {
        // 1 … 6 characters without spaces, 1300 ms each.
        if (s.text.isEmpty() || s.text.size() > 6 || s.text.contains(QLatin1Char(' ')))
            return r.fail(QStringLiteral("write wants 1 … 6 characters without spaces"));
        s.anim = 1300 * int(s.text.size());
        s.duration = s.anim + 1500;
        break;
    }
    case Kind::Pic: {
        if (s.text.isEmpty())
            return r.fail(QStringLiteral("pic wants a picture spec as in a question bank's 图："));
        s.anim = 700;
        s.duration = s.anim + 2200;
        break;
    }
    }
    // False when a Reader helper recorded a fault without the case returning.
    return r.ok;
}

} // namespace

// The step names in the order of the kinds table, used in the unknown-step message.
QStringList kindNames() {
    QStringList out;
    for (const KindInfo& k : kinds())
        out << QString::fromLatin1(k.name);
    return out;
}

std::optional<Step> parseStep(const QString& raw, QString* why) {
    QString line = raw.trimmed();
    Step s;
    // A leading & asks layout to place this step beside the previous one.
    if (line.startsWith(QLatin1Char('&'))) {
        s.beside = true;
        line = line.mid(1).trimmed();
    }
    // A trailing " @S" fixes the duration, 0.3 … 30 seconds, and is removed before the name is
    // read: "say 你好 @2.5" fixes 2500 ms.
    static const QRegularExpression timed(QStringLiteral("\\s@(\\d+(?:\\.\\d+)?)$"));
    int fixed = -1;
    if (const auto m = timed.match(line); m.hasMatch()) {
        const double sec = m.captured(1).toDouble();
        if (sec < 0.3 || sec > 30) {
            *why = QStringLiteral("@ gives 0.3 … 30 seconds");
            return std::nullopt;
        }
        fixed = int(sec * 1000);
        line = line.left(m.capturedStart()).trimmed();
    }
    // The name runs to the first whitespace or ideographic space; the trimmed rest is the argument
    // text.
    const qsizetype space = line.indexOf(QRegularExpression(QStringLiteral("[\\s\\x{3000}]")));
    s.name = space < 0 ? line : line.left(space);
    s.args = space < 0 ? QString() : line.mid(space + 1).trimmed();
    const KindInfo* info = nullptr;
    for (const KindInfo& k : kinds())
        if (s.name == QLatin1String(k.name))
            info = &k;
    if (!info) {
        *why = QStringLiteral("unknown step \"%1\"; steps are: %2")
                   .arg(s.name, kindNames().join(QLatin1Char(' ')));
        return std::nullopt;
    }
    s.kind = info->kind;
    // Textual kinds keep the arguments verbatim; others split into words, and a word with = after
    // its first character becomes a pair, so "=5" stays a bare word.
    if (info->textual) {
        s.text = s.args;
    } else {
        for (const QString& word : splitWords(s.args)) {
            const qsizetype eq = word.indexOf(QLatin1Char('='));
            if (eq > 0)
                s.pairs.append({word.left(eq), word.mid(eq + 1)});
            else
                s.words << word;
        }
    }
    // Every argument must be a NAME=… bar, 1 … 4 of them; the text before the first | is split on
    // +, and each part, after an optional ~, needs a LENGTH above 0 before any colon, as in
    // A=3:苹果+~2|5.
    if (s.kind == Kind::Segments) {
        // Bars look like pairs; check their parts here.
        if (!s.words.isEmpty() || s.pairs.isEmpty() || s.pairs.size() > 4) {
            *why =
                QStringLiteral("segments wants 1 … 4 bars NAME=PART+PART…[|TOTAL], PART = [~]LENGTH[:LABEL]");
            return std::nullopt;
        }
        for (const auto& bar : std::as_const(s.pairs)) {
            const QString parts = bar.second.section(QLatin1Char('|'), 0, 0);
            const QStringList list = parts.split(QLatin1Char('+'));
            if (list.isEmpty() || list.size() > 8) {
                *why = QStringLiteral("a bar of segments has 1 … 8 parts");
                return std::nullopt;
            }
            for (QString p : list) {
                if (p.startsWith(QLatin1Char('~')))
                    p = p.mid(1);
                const auto len = LessonMath::parseNumber(p.section(QLatin1Char(':'), 0, 0));
                if (!len || len->n <= 0) {
                    *why =
                        QStringLiteral("segments: \"%1\" is not LENGTH[:LABEL] with a length above 0").arg(p);
                    return std::nullopt;
                }
            }
        }
        // Two bars give anim 2500 and duration 4500.
        s.anim = 1000 * int(s.pairs.size()) + 500;
        s.duration = s.anim + 2000;
    } else if (!check(s, why)) {
        return std::nullopt;
    }
    // @ overrides the derived duration and clips anim to it: a try step with anim 7100 and @5 gets
    // anim 5000 and duration 5000.
    if (fixed >= 0) {
        s.timed = true;
        s.duration = fixed;
        s.anim = std::min(s.anim, fixed);
    }
    return s;
}

// ---------------------------------------------------------------- layout

namespace {
// The largest enlargement layout applies to a sparse scene.
constexpr double kMaxScale = 1.2;
} // namespace

// The stage minus 24 px side margins, from y 68 and 386 px tall.
QRectF contentArea() {
    return QRectF(24, 68, kStageWidth - 48, 386);
}

// An estimate in em: characters below U+2E80 count 0.58 except × and ÷, which count 1 like CJK
// characters, so "3×4" at 20 px is 2.16 × 20 = 43.2 px.
double textWidth(const QString& text, double px) {
    double w = 0;
    for (const QChar c : text)
        w += (c.unicode() < 0x2E80 && c.unicode() != 0x00D7 && c.unicode() != 0x00F7) ? 0.58 : 1.0;
    return w * px;
}

namespace {

// The 1e-9 keeps an exact fit on one line; the result is at least 1.
int lineCount(const QString& text, double px, double width) {
    return std::max(1, int(std::ceil(textWidth(text, px) / width - 1e-9)));
}

// Square cells no larger than maxCell that fit both limits: 20 × 12 in 560 × 330 takes min(30, 28,
// 27.5) = 27.5, giving 550 × 330.
QSizeF gridCell(double maxCell, double maxW, double maxH, int c, int r) {
    const double cell = std::min({maxCell, maxW / c, maxH / r});
    return {cell * c, cell * r};
}

} // namespace

// Unscaled box of a step before layout scales it; wrap is the width available and picture the
// supplied size for a pic step. Words are read with normalise and toInt.
QSizeF naturalSize(const Step& s, double wrap, QSizeF picture) {
    const QStringList& w = s.words;
    auto n = [&](int i) { return LessonMath::normalise(w.value(i)).toInt(); };
    switch (s.kind) {
    case Kind::Wait:
        // A wait has no box.
        return {};
    case Kind::Say: {
        // 24 px text, at least 40 px wide and 36 px per wrapped line.
        const double width = std::min(textWidth(s.text, 24), wrap);
        return {std::max(width, 40.0), 36.0 * lineCount(s.text, 24, wrap)};
    }
    case Kind::Key: {
        // Keys get 20 px of padding on each side and 22 px extra height.
        const double inner = wrap - 40;
        return {std::min(textWidth(s.text, 25), inner) + 40, 38.0 * lineCount(s.text, 25, inner) + 22};
    }
    case Kind::Math: {
        // A digit/digit fraction in the formula makes the box taller.
        const bool fractions = s.text.contains(QRegularExpression(QStringLiteral("\\d/\\d")));
        return {std::min(textWidth(s.text, 36) + 20, wrap), fractions ? 100.0 : 58.0};
    }
    case Kind::Steps: {
        double width = 0;
        bool fractions = false;
        for (const QString& l : s.lines) {
            width = std::max(width, textWidth(l, 28));
            fractions |= l.contains(QRegularExpression(QStringLiteral("\\d/\\d")));
        }
        return {std::min(width + 40, wrap), (fractions ? 70.0 : 44.0) * s.lines.size()};
    }
    case Kind::Table: {
        // Each column is as wide as its widest cell plus 22, at least 44 px; 38 px per row.
        QList<double> cols;
        for (const QString& row : s.lines) {
            const QStringList cells = row.split(QLatin1Char('|'));
            for (int i = 0; i < cells.size(); ++i) {
                if (cols.size() <= i)
                    cols << 0;
                cols[i] = std::max(cols[i], textWidth(cells[i], 20) + 22);
            }
        }
        double width = 0;
        for (double c : cols)
            width += std::max(c, 44.0);
        return {width, 38.0 * s.lines.size()};
    }
    case Kind::Try: {
        const int q = lineCount(s.text, 24, wrap - 70);
        return {wrap, 36.0 * q + 100};
    }
    case Kind::Count: {
        // One kind wraps ten per row: 13 things give 520 × (62 × 2 + 6) = 520 × 130. Several kinds
        // take one row each, as wide as the largest count plus 40.
        if (w.size() == 2) {
            const int k = n(1);
            return {52.0 * std::min(k, 10), 62.0 * ((k + 9) / 10) + 6};
        }
        int most = 0;
        for (int i = 1; i < w.size(); i += 2)
            most = std::max(most, n(i));
        return {52.0 * most + 40, 60.0 * (w.size() / 2)};
    }
    case Kind::Add: {
        // Each addend wraps five per row: 3 and 7 give 138 + 230 + 70 = 438 wide and 2 rows, 168
        // high.
        auto group = [](int k) { return 46.0 * std::min(k, 5); };
        const int rows = std::max((n(1) + 4) / 5, (n(2) + 4) / 5);
        return {group(n(1)) + group(n(2)) + 70, 46.0 * rows + 76};
    }
    case Kind::Take: {
        const int k = n(1);
        return {std::max(50.0 * std::min(k, 10), 220.0), 52.0 * ((k + 9) / 10) + 34};
    }
    case Kind::Compare:
        return {48.0 * std::max({n(1), n(3), 1}) + 70, 128};
    case Kind::Share: {
        // K plates of 112 px each, or 15 things per row, whichever is wider.
        const int k = n(2), total = n(1);
        return {std::max(112.0 * k, 30.0 * std::min(total, 15)), 60.0 * ((total + 14) / 15) + 116};
    }
    case Kind::Groups: {
        // A ring holds up to five per row; K 3 gives 130 × 54 rings, and N 10 gives 4 rings, with
        // up to int(580 / 140) = 4 across, so 560 × 64.
        const int total = n(1), k = n(2);
        const int per = std::min(k, 5);
        const double cw = 38.0 * per + 16, ch = 38.0 * ((k + 4) / 5) + 16;
        const int clusters = (total + k - 1) / k;
        const int across = std::max(1, std::min(clusters, int(580 / (cw + 10))));
        return {across * (cw + 10), ((clusters + across - 1) / across) * (ch + 10)};
    }
    case Kind::Array:
        return {48.0 * n(2), 48.0 * n(1)};
    case Kind::Lineup: {
        const int first =
            (w.value(0) == QStringLiteral("左右") || w.value(0) == QStringLiteral("前后")) ? 1 : 0;
        return {74.0 * (w.size() - first) + (first ? 80 : 0), 124};
    }
    case Kind::Sticks: {
        const int k = n(0);
        const double tens = k / 10 ? std::max(64.0, 38.0 * (k / 10)) : 0,
                     ones = k % 10 ? std::max(64.0, 16.0 * (k % 10)) : 0;
        // Tens bundles take 38 px each and ones 16 px each, each group at least 64 px wide, then
        // everything is scaled by 1.4.
        return QSizeF(tens + ones + (tens && ones ? 12 : 0) + 20, 122) * 1.4; // drawn large
    }
    case Kind::Blocks: {
        const int k = n(0);
        // 92 px per thousand, 78 per hundred, 16 per ten, and the ones in up to five columns,
        // clamped to 60 … 600 px.
        const double width = 92.0 * (k / 1000) + 78.0 * (k / 100 % 10) + 16.0 * (k / 10 % 10) +
                             (k % 10 ? 16.0 * std::min(5, k % 10) + 10 : 0) + 20;
        return {std::min(std::max(width, 60.0), 600.0), 120};
    }
    case Kind::Counter:
        // 58 px per digit with the point removed, at least three digits.
        return {std::max(3, int(w.value(0).remove(QLatin1Char('.')).size())) * 58.0 + 40, 214};
    case Kind::NumLine:
        return {std::min(580.0, wrap), 126};
    case Kind::Column: {
        QString because;
        // The column work is recomputed here; when LessonMath::column refuses, a 100 × 100 box is
        // used.
        const auto work = LessonMath::column(w.value(0), w.value(1), w.value(2),
                                             s.value(QStringLiteral("to")).toInt(), &because);
        if (!work)
            return {100, 100};
        return {34.0 * work->cols + (work->division ? 20 : 12), 50.0 * work->rows + 10};
    }
    case Kind::Clock:
        return {200, 232};
    case Kind::Ruler:
        return {580, 138};
    case Kind::Balance:
        return {430, 206};
    case Kind::Shape:
        return w.value(0).contains(QStringLiteral("线")) ? QSizeF(420, 90) : QSizeF(330, 236);
    case Kind::Solid:
        return {310, 236};
    case Kind::Net:
        return w.value(0) == QStringLiteral("圆柱") ? QSizeF(540, 280) : QSizeF(560, 300);
    case Kind::Angle:
        return {330, 210};
    case Kind::Grid: {
        // The size is parsed again here, and 1 × 1 is used if the word does not match.
        int c = 1, r = 1;
        static const QRegularExpression re(QStringLiteral("^(\\d+)[x×X](\\d+)$"));
        if (const auto m = re.match(w.value(0)); m.hasMatch()) {
            c = m.captured(1).toInt();
            r = m.captured(2).toInt();
        }
        return gridCell(30, 560, 330, c, r);
    }
    case Kind::Coords: {
        int c = 1, r = 1;
        static const QRegularExpression re(QStringLiteral("^(\\d+)[x×X](\\d+)$"));
        if (const auto m = re.match(w.value(0)); m.hasMatch()) {
            c = m.captured(1).toInt();
            r = m.captured(2).toInt();
        }
        const QSizeF g = gridCell(38, 440, 300, c, r);
        return {g.width() + 70, g.height() + 50};
    }
    case Kind::Area: {
        const QSizeF g = gridCell(40, 520, 300, std::max(1, n(0)), std::max(1, n(1)));
        return {g.width() + 60, g.height() + 40};
    }
    case Kind::Fraction: {
        const bool bar = w.value(0) == QStringLiteral("bar");
        double width = 0;
        for (int i = 1; i < w.size(); ++i) {
            const QStringList kn = w[i].split(QLatin1Char('/'));
            const int k = kn.value(0).toInt(), d = std::max(1, kn.value(1).toInt());
            // Circles and squares draw one figure per whole needed: 7/4 needs two, so 150 × 2 + 20
            // = 320 px.
            const int wholes = std::max(1, (k + d - 1) / d);
            width += (bar ? 250.0 : 150.0) * (bar ? 1 : wholes) + 20;
        }
        return bar ? QSizeF(std::min(560.0, 290.0), 76.0 * (w.size() - 1) + 10) : QSizeF(width, 220);
    }
    case Kind::CircleArea:
        return {570, 230};
    case Kind::Segments:
        return {560, 84.0 * s.pairs.size() + 20};
    case Kind::BarChart:
        return {500, 300};
    case Kind::LineChart:
        return {520, 300};
    case Kind::PieChart:
        return {460, 260};
    case Kind::Pic:
        // The supplied picture size is used when valid and non-empty, else 420 × 220.
        return picture.isValid() && !picture.isEmpty() ? picture : QSizeF(420, 220);
    case Kind::Split:
        return {220, 164};
    case Kind::MakeTen:
        return {440, 236};
    case Kind::Write:
        // 98 px per written character.
        return {98.0 * s.text.size(), 104};
    }
    return {};
}

Layout layout(const Scene& scene, const QList<QSizeF>& pictureSizes) {
    const QRectF area = contentArea();
    struct Row {
        QList<int> steps;
        double width = 0;
        double height = 0;
    };
    QList<Row> rows;
    QList<QSizeF> sizes;
    QList<double> wraps;
    int picture = 0;
    // A step joins the previous row only if it is marked beside and a row already holds a step; a
    // step next to another, before or after, wraps at half the content width minus 12.
    for (int i = 0; i < scene.steps.size(); ++i) {
        const Step& s = scene.steps[i];
        const bool besidePrev = s.beside && !rows.isEmpty() && !rows.back().steps.isEmpty();
        const bool nextBeside = i + 1 < scene.steps.size() && scene.steps[i + 1].beside;
        const double wrap = (besidePrev || nextBeside) ? area.width() / 2 - 12 : area.width();
        // pictureSizes is consumed in the order of pic steps; a missing entry yields an invalid
        // size and so the default picture box.
        const QSizeF size =
            naturalSize(s, wrap, s.kind == Kind::Pic ? pictureSizes.value(picture++) : QSizeF());
        sizes << size;
        wraps << wrap;
        // A step whose visual() is false keeps its natural size and wrap but gets no row, so its
        // block stays an empty rectangle.
        if (!s.visual())
            continue;
        if (!besidePrev)
            rows.append(Row{});
        Row& r = rows.back();
        r.steps << i;
        // A row's width is its boxes plus 24 px between them, and its height is that of its
        // tallest box.
        r.width += (r.steps.size() > 1 ? 24 : 0) + size.width();
        r.height = std::max(r.height, size.height());
    }
    double total = 0, widest = 0;
    for (const Row& r : std::as_const(rows)) {
        total += r.height;
        widest = std::max(widest, r.width);
    }
    const double gap = 14;
    // 14 px between rows.
    total += gap * std::max<qsizetype>(0, rows.size() - 1);
    Layout out;
    out.blocks.resize(scene.steps.size());
    out.natural = sizes;
    out.wraps = wraps;
    // A sparse scene is drawn a little larger; a crowded one shrinks to fit.
    out.scale = std::min(
        {kMaxScale, total > 0 ? area.height() / total : 1.0, widest > 0 ? area.width() / widest : 1.0});
    // For example, with rows 300 px tall in a 386 px area the height ratio is 1.287, which is
    // capped to 1.2.
    const double k = out.scale;
    // Content sits a little above the middle: the eye starts at the top.
    double y = area.top() + std::max(0.0, (area.height() - total * k) / 3);
    // Each row is centred across the area and each box is centred vertically within its row; the
    // starting y sits one third of the spare height below the top.
    for (const Row& r : std::as_const(rows)) {
        double x = area.left() + (area.width() - r.width * k) / 2;
        for (int i : r.steps) {
            const QSizeF sz = sizes[i] * k;
            out.blocks[i] = QRectF(QPointF(x, y + (r.height * k - sz.height()) / 2), sz);
            x += sz.width() + 24 * k;
        }
        y += (r.height + gap) * k;
    }
    return out;
}

// Returns (line, message) pairs: each scene's caption, then say and key texts, math with brackets
// removed, steps lines as a chain, try's question, answer-against-question and answer, and every
// table cell; other kinds are not checked.
QList<QPair<int, QString>> arithmeticFaults(const Script& script) {
    QList<QPair<int, QString>> out;
    for (const Scene& scene : script.scenes) {
        for (const QString& f : LessonMath::wrongEqualities(scene.caption))
            out.append({scene.line, f});
        for (const Step& s : scene.steps) {
            QStringList faults;
            switch (s.kind) {
            case Kind::Say:
            case Kind::Key:
                faults = LessonMath::wrongEqualities(s.text);
                break;
            case Kind::Math: {
                QString t = s.text;
                t.remove(QLatin1Char('[')).remove(QLatin1Char(']'));
                faults = LessonMath::wrongEqualities(t);
                break;
            }
            case Kind::Steps:
                faults = LessonMath::wrongSteps(s.lines);
                break;
            case Kind::Try:
                faults = LessonMath::wrongEqualities(s.text) + LessonMath::wrongTry(s.text, s.answer) +
                         LessonMath::wrongEqualities(s.answer);
                break;
            case Kind::Table:
                for (const QString& row : s.lines)
                    for (const QString& cell : row.split(QLatin1Char('|')))
                        faults << LessonMath::wrongEqualities(cell);
                break;
            default:
                break;
            }
            for (const QString& f : std::as_const(faults))
                out.append({s.line, f});
        }
    }
    return out;
}

} // namespace Lesson
