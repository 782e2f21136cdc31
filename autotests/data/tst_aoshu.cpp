// The olympiad bank, checked from its sources: every question has one blank and
// one answer written the way a typed answer is compared, and every answer that
// can be computed is computed again here, exactly, from the question's numbers
// (the "// 验算：" line under the question).

#include "TestFolder.h"

#include <QFile>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QtTest>

#include <map>
#include <numeric>
#include <optional>

namespace {

// An exact fraction; any overflow makes it invalid rather than wrong.
struct Rational {
    // The numerator carries the sign, because make always keeps the denominator positive.
    qint64 num = 0;
    qint64 den = 1;
    bool valid = true;

    // Reduces to lowest terms with a positive denominator, so equal values have equal fields and
    // the defaulted == can compare them; e.g. make(6, -8) flips to -6/8, divides by gcd 2 and
    // gives -3/4.
    static Rational make(qint64 n, qint64 d) {
        // A zero denominator, as when dividing by a value that came out zero, gives an invalid
        // result instead of a fraction.
        if (d == 0)
            return invalid();
        if (d < 0) {
            n = -n;
            d = -d;
        }
        const qint64 g = std::gcd(n, d);
        return {n / (g ? g : 1), d / (g ? g : 1), true};
    }
    static Rational invalid() { return {0, 1, false}; }
    // Integers print bare and other values print as num/den, the same form answerValue requires of
    // a typed fraction, so the texts compare directly.
    QString text() const {
        if (!valid)
            return QStringLiteral("(invalid)");
        return den == 1 ? QString::number(num) : QStringLiteral("%1/%2").arg(num).arg(den);
    }
    bool operator==(const Rational& o) const = default;
};

// Applies one operator and checks every product, sum and difference with the GCC/Clang overflow
// builtins; the result goes through make, so it comes back reduced.
Rational combine(const Rational& a, const Rational& b, QChar op) {
    if (!a.valid || !b.valid)
        return Rational::invalid();
    qint64 n = 0, d = 0, x = 0, y = 0;
    bool overflow = false;
    switch (op.unicode()) {
    // Cross-multiplies: a/b ± c/d = (a·d ± c·b)/(b·d); e.g. 1/3+1/6 gives x = 6, y = 3, n = 9, d =
    // 18, which make reduces to 1/2.
    case '+':
    case '-':
        overflow =
            __builtin_mul_overflow(a.num, b.den, &x) || __builtin_mul_overflow(b.num, a.den, &y) ||
            (op == QLatin1Char('+') ? __builtin_add_overflow(x, y, &n) : __builtin_sub_overflow(x, y, &n)) ||
            __builtin_mul_overflow(a.den, b.den, &d);
        break;
    case '*':
        overflow = __builtin_mul_overflow(a.num, b.num, &n) || __builtin_mul_overflow(a.den, b.den, &d);
        break;
    // a/b ÷ c/d = (a·d)/(b·c), so a zero divisor makes d zero and make returns invalid; this is
    // how "3/(2-2)" fails.
    default: // '/'
        overflow = __builtin_mul_overflow(a.num, b.den, &n) || __builtin_mul_overflow(a.den, b.num, &d);
        break;
    }
    return overflow ? Rational::invalid() : Rational::make(n, d);
}

// Decimal digits with an optional fraction part, e.g. "12" or "2.5".
std::optional<Rational> parseDecimal(const QString& s) {
    static const QRegularExpression re(QStringLiteral("^([0-9]+)(?:\\.([0-9]+))?$"));
    const auto m = re.match(s);
    // At most 15 characters keeps the joined digits below 10^15, well inside qint64, and keeps the
    // denominator's power of ten in range.
    if (!m.hasMatch() || s.size() > 15)
        return std::nullopt;
    // The fraction digits set the power of ten: "2.5" joins to 25 over 10, which make reduces to
    // 5/2.
    const QString frac = m.captured(2);
    qint64 den = 1;
    for (qsizetype i = 0; i < frac.size(); ++i)
        den *= 10;
    return Rational::make((m.captured(1) + frac).toLongLong(), den);
}

// Recursive descent over + - * / ( ) and decimal numbers, the usual precedence,
// left to right within a level, unary minus allowed.
class Evaluator {
public:
    // Only ASCII spaces are removed; any other character left over stops the parse early, and run
    // then rejects the expression.
    explicit Evaluator(const QString& text) : m_s(QString(text).remove(QLatin1Char(' '))) {}

    // Parses one whole expression. It returns nothing on a parse error, on characters left over
    // (as in "3×4", where parsing stops at ×), or on an invalid value from overflow or division by
    // zero.
    std::optional<Rational> run() {
        const Rational r = sum();
        if (m_failed || m_pos != m_s.size() || !r.valid)
            return std::nullopt;
        return r;
    }

private:
    // At the end peek returns a null QChar, which matches no operator or digit, so every loop
    // below stops without its own bounds check.
    QChar peek() const { return m_pos < m_s.size() ? m_s[m_pos] : QChar(); }

    // Lowest precedence. A loop rather than recursion groups + and - to the left, so "20-5-3" is
    // (20-5)-3 = 12.
    Rational sum() {
        Rational r = product();
        while (peek() == QLatin1Char('+') || peek() == QLatin1Char('-')) {
            const QChar op = m_s[m_pos++];
            r = combine(r, product(), op);
        }
        return r;
    }
    // The same loop one level down, so "12/4/3" is (12/4)/3 = 1, and * and / bind tighter than +
    // and -.
    Rational product() {
        Rational r = factor();
        while (peek() == QLatin1Char('*') || peek() == QLatin1Char('/')) {
            const QChar op = m_s[m_pos++];
            r = combine(r, factor(), op);
        }
        return r;
    }
    Rational factor() {
        if (peek() == QLatin1Char('-')) {
            ++m_pos;
            // Unary minus is 0 minus the following factor and applies before * and /: in
            // "-(3-5)*2" it turns -2 into 2, and the product then gives 4.
            return combine(Rational::make(0, 1), factor(), QLatin1Char('-'));
        }
        if (peek() == QLatin1Char('(')) {
            ++m_pos;
            const Rational r = sum();
            // An unclosed bracket, as in "(3+4", fails here.
            if (peek() != QLatin1Char(')'))
                return fail();
            ++m_pos;
            return r;
        }
        const qsizetype start = m_pos;
        // QChar::isDigit also accepts digits of other scripts, such as full-width ones;
        // parseDecimal's ASCII-only pattern then rejects the token, so the parse fails instead of
        // reading them.
        while (peek().isDigit() || peek() == QLatin1Char('.'))
            ++m_pos;
        // An empty token, as after the dangling operator in "3+", does not match and fails.
        const auto number = parseDecimal(m_s.mid(start, m_pos - start));
        return number ? *number : fail();
    }
    Rational fail() {
        m_failed = true;
        return Rational::invalid();
    }

    QString m_s;
    qsizetype m_pos = 0;
    bool m_failed = false;
};

// The answer as a number when it is one: "12", "2.5" or "3/4" (lowest terms).
std::optional<Rational> answerValue(const QString& answer) {
    // Numerator and denominator must be positive and have no leading zeros, so "0/5", "03/4" and
    // "-1/2" never match.
    static const QRegularExpression fraction(QStringLiteral("^([1-9][0-9]*)/([1-9][0-9]*)$"));
    if (const auto m = fraction.match(answer); m.hasMatch()) {
        const Rational r = Rational::make(m.captured(1).toLongLong(), m.captured(2).toLongLong());
        // The text must equal its own reduced printout. This rejects fractions not in lowest terms
        // and whole numbers written as fractions: "6/8" prints as 3/4 and "4/1" prints as 4.
        return r.text() == answer ? std::optional(r) : std::nullopt;
    }
    // No leading zeros and no trailing zero in the fraction: "0.5" and "12" match, while "9.0",
    // "2." and "012" do not.
    static const QRegularExpression decimal(QStringLiteral("^(0|[1-9][0-9]*)(\\.[0-9]*[1-9])?$"));
    return decimal.match(answer).hasMatch() ? parseDecimal(answer) : std::nullopt;
}

// A name or a word the child types: Chinese characters or capital letters, nothing else.
bool isWordAnswer(const QString& answer) {
    // The range is the CJK Unified Ideographs block. A digit, a lower-case letter or any
    // punctuation fails the whole answer, so "9个" is neither a number nor a word.
    static const QRegularExpression word(QStringLiteral("^[\\x{4e00}-\\x{9fff}A-Z]+$"));
    return word.match(answer).hasMatch();
}

struct Question {
    // The "file:line" of the row line, used as the prefix of every fault for this question.
    QString where;
    // Maps each field name to its value. A repeated name overwrites the earlier value, and
    // continuation lines are joined with CRLF.
    std::map<QString, QString> fields;
    QString check; // the 验算 expression, if any
};

struct Source {
    QString table;
    QList<Question> questions;
    QStringList faults;
};

// Reads a source the way the data compiler does, and keeps the 验算 comments.
Source parseSource(const QString& text, const QString& name) {
    // A field is a name of letters, digits or underscores, then a full-width or ASCII colon, then
    // the value after at most one whitespace character.
    static const QRegularExpression field(QStringLiteral("^([\\p{L}\\p{N}_]+)\\s*[：:]\\s?(.*)$"));
    static const QRegularExpression check(QStringLiteral("^//\\s*验算[：:](.*)$"));
    Source s;
    QString last;
    // Every physical line is counted, blank ones included, so fault positions match the file.
    int n = 0;
    for (QString line : text.split(QLatin1Char('\n'))) {
        ++n;
        // Trimming also drops a trailing carriage return, so CRLF sources read the same as LF
        // ones.
        line = line.trimmed();
        const QString where = QStringLiteral("%1:%2").arg(name).arg(n);
        if (line.isEmpty())
            continue;
        if (line.startsWith(QLatin1String("//"))) {
            if (const auto m = check.match(line); m.hasMatch()) {
                // A 验算 belongs to the question just above it. One before any row, or a second one
                // in the same row, is reported instead of overwriting.
                if (s.questions.isEmpty() || !s.questions.last().check.isEmpty())
                    s.faults << where + QStringLiteral(": 验算 without its question");
                else
                    s.questions.last().check = m.captured(1).trimmed();
            }
            continue;
        }
        if (line.startsWith(QLatin1String("table "))) {
            s.table = line.mid(6).trimmed();
        } else if (line == QLatin1String("row")) {
            // A row starts a new question and forgets the last field, so a continuation line
            // cannot reach back into the previous question.
            s.questions.append({where, {}, {}});
            last.clear();
        } else if (s.questions.isEmpty()) {
            s.faults << where + QStringLiteral(": field outside a row");
        } else if (line.startsWith(QLatin1Char('|'))) {
            if (last.isEmpty())
                s.faults << where + QStringLiteral(": continuation without a field");
            else
                s.questions.last().fields[last] += QStringLiteral("\r\n") + line.mid(1).trimmed();
        } else if (const auto m = field.match(line); m.hasMatch()) {
            // A 图 field is stored, but it cannot take continuation lines because last is cleared
            // for it.
            last = m.captured(1) == QStringLiteral("图") ? QString() : m.captured(1);
            s.questions.last().fields[m.captured(1)] = m.captured(2);
        } else {
            s.faults << where + QStringLiteral(": not a field");
        }
    }
    return s;
}

// Full-width brackets around exactly six ASCII spaces; only this exact form counts as the blank.
const QString kBlank = QStringLiteral("（      ）");

QStringList questionFaults(const Question& q, int number) {
    QStringList faults;
    const auto get = [&](const char* key) {
        const auto it = q.fields.find(QString::fromUtf8(key));
        return it == q.fields.end() ? QString() : it->second;
    };
    static const QStringList known{QStringLiteral("编号"), QStringLiteral("题目"), QStringLiteral("答案"),
                                   QStringLiteral("备注"), QStringLiteral("说明"), QStringLiteral("图")};
    for (const auto& [key, value] : q.fields)
        if (!known.contains(key))
            faults << QStringLiteral("unknown field %1").arg(key);
    // 编号 must be the 1-based position written as a plain number, so a gap, a duplicate or a
    // leading zero shows here.
    if (get("编号") != QString::number(number))
        faults << QStringLiteral("编号 \"%1\" where %2 comes").arg(get("编号")).arg(number);

    // The answer box is placed over the one blank; any other empty bracket would be a second blank.
    static const QRegularExpression anyBlank(QStringLiteral("（[ 　]*）"));
    const QString text = get("题目");
    // Both counts must be one. A shortened blank "（  ）" leaves the kBlank count at 0, and a second
    // blank of any width raises the anyBlank count to 2.
    if (text.count(kBlank) != 1 || text.count(anyBlank) != 1)
        faults << QStringLiteral("题目 needs exactly one blank \"%1\"").arg(kBlank);
    for (const char* key : {"答案", "备注", "说明"})
        if (get(key).trimmed().isEmpty())
            faults << QStringLiteral("%1 is empty").arg(QString::fromUtf8(key));

    const QString answer = get("答案");
    const auto value = answerValue(answer);
    if (!answer.isEmpty() && !value && !isWordAnswer(answer))
        faults << QStringLiteral("答案 \"%1\" is not a typed answer (12, 2.5, 3/4 or a word)").arg(answer);
    if (!q.check.isEmpty()) {
        // Questions without a 验算 are checked on the form of their answer only.
        const auto computed = Evaluator(q.check).run();
        if (!computed)
            faults << QStringLiteral("验算 \"%1\" does not compute").arg(q.check);
        else if (value ? !(*value == *computed) : isWordAnswer(answer)) // a bad form is reported above
            faults << QStringLiteral("答案 \"%1\" but 验算 \"%2\" gives %3")
                          .arg(answer, q.check, computed->text());
    }
    return faults;
}

// Every fault of a grade's source; `computed` counts the answers checked by 验算.
QStringList sourceFaults(const Source& s, int grade, int minimum, int* computed = nullptr) {
    QStringList faults = s.faults;
    // The table named in the source must match the grade being checked, e.g. aoshu3 for grade 3.
    if (s.table != QStringLiteral("aoshu%1").arg(grade))
        faults << QStringLiteral("table \"%1\" is not aoshu%2").arg(s.table).arg(grade);
    // The papers are sets of 20 numbered 20k − 19 … 20k: every set must be full.
    if (s.questions.size() < minimum || s.questions.size() % 20)
        faults << QStringLiteral("%1 questions: at least %2 in full sets of 20 wanted")
                      .arg(s.questions.size())
                      .arg(minimum);
    int checked = 0;
    for (int i = 0; i < s.questions.size(); ++i) {
        for (const QString& f : questionFaults(s.questions[i], i + 1))
            faults << s.questions[i].where + QStringLiteral(": ") + f;
        checked += s.questions[i].check.isEmpty() ? 0 : 1;
    }
    if (computed)
        *computed = checked;
    return faults;
}

// Minimum question count per grade, indexed by grade − 1; each minimum is a multiple of 20, so it
// agrees with the full-set rule.
const int kMinimum[] = {100, 80, 120, 80, 80, 80};

} // namespace

class TestAoshu : public QObject {
    Q_OBJECT
private slots:
    void evaluator_data();
    void evaluator();
    void shippedSources_data();
    void shippedSources();
    void compiledTables();
    void catchesFault_data();
    void catchesFault();
};

// Each row gives an expression and the text of its exact value.
void TestAoshu::evaluator_data() {
    QTest::addColumn<QString>("expression");
    QTest::addColumn<QString>("value"); // empty: does not compute

    QTest::newRow("precedence") << QStringLiteral("2+3*4") << QStringLiteral("14");
    QTest::newRow("brackets") << QStringLiteral("(12+2+4)/3") << QStringLiteral("6");
    QTest::newRow("left to right") << QStringLiteral("20-5-3") << QStringLiteral("12");
    QTest::newRow("division chain") << QStringLiteral("12/4/3") << QStringLiteral("1");
    QTest::newRow("exact fractions") << QStringLiteral("1/3+1/6") << QStringLiteral("1/2");
    // 2.5*4 is 10, and 10 − 1/4 is 39/4, printed as a fraction rather than 9.75.
    QTest::newRow("decimals") << QStringLiteral("2.5*4-0.25") << QStringLiteral("39/4");
    QTest::newRow("unary minus") << QStringLiteral("-(3-5)*2") << QStringLiteral("4");
    QTest::newRow("spaces") << QStringLiteral(" 1 + 2 ") << QStringLiteral("3");
    QTest::newRow("division by zero") << QStringLiteral("3/(2-2)") << QString();
    QTest::newRow("dangling operator") << QStringLiteral("3+") << QString();
    QTest::newRow("open bracket") << QStringLiteral("(3+4") << QString();
    QTest::newRow("unknown sign") << QStringLiteral("3×4") << QString();
    // Each factor fits in qint64, but the product, about 10^22, does not, so the multiplication
    // overflows and the result is invalid.
    QTest::newRow("overflow") << QStringLiteral("99999999999*99999999999") << QString();
}

void TestAoshu::evaluator() {
    QFETCH(QString, expression);
    QFETCH(QString, value);
    const auto r = Evaluator(expression).run();
    QCOMPARE(r ? r->text() : QString(), value);
}

void TestAoshu::shippedSources_data() {
    QTest::addColumn<int>("grade");
    for (int g = 1; g <= 6; ++g)
        QTest::addRow("grade %d", g) << g;
}

void TestAoshu::shippedSources() {
    QFETCH(int, grade);
    QFile f(TestFolder::sourceDir() + QStringLiteral("/data/zstz/aoshu%1.txt").arg(grade));
    QVERIFY2(f.open(QIODevice::ReadOnly), qPrintable(f.fileName()));
    int computed = 0;
    const Source s = parseSource(QString::fromUtf8(f.readAll()), f.fileName());
    const QStringList faults = sourceFaults(s, grade, kMinimum[grade - 1], &computed);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    // Printed even on success, so the log shows how many answers the 验算 lines covered.
    qInfo("grade %d: %d questions, %d answers computed by 验算", grade, int(s.questions.size()), computed);
}

// The compiled file carries every question with its answer, in order.
void TestAoshu::compiledTables() {
    const QString name = QStringLiteral("aoshu-compiled");
    QStringList faults;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(TestFolder::builtData() + QStringLiteral("/zstz.mth"));
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        QVERIFY2(db.open(), qPrintable(db.lastError().text()));
        for (int g = 1; g <= 6; ++g) {
            QFile f(TestFolder::sourceDir() + QStringLiteral("/data/zstz/aoshu%1.txt").arg(g));
            QVERIFY(f.open(QIODevice::ReadOnly));
            const Source s = parseSource(QString::fromUtf8(f.readAll()), f.fileName());
            QSqlQuery q(db);
            QVERIFY2(
                q.exec(QStringLiteral("select 编号, 答案, typeof(编号) from aoshu%1 order by rowid").arg(g)),
                qPrintable(q.lastError().text()));
            int i = 0;
            for (; q.next(); ++i) {
                // Rows beyond the source compare against an empty answer and are reported.
                const QString answer =
                    i < s.questions.size() ? s.questions[i].fields.at(QStringLiteral("答案")) : QString();
                if (q.value(0).toInt() != i + 1 || q.value(2).toString() != QLatin1String("integer") ||
                    q.value(1).toString() != answer)
                    faults << QStringLiteral("aoshu%1 row %2: 编号 %3, 答案 \"%4\"")
                                  .arg(g)
                                  .arg(i + 1)
                                  .arg(q.value(0).toString(), q.value(1).toString());
            }
            // Catches a compiled table shorter than its source, which the per-row loop cannot see.
            if (i != s.questions.size())
                faults << QStringLiteral("aoshu%1 has %2 rows, its source %3")
                              .arg(g)
                              .arg(i)
                              .arg(s.questions.size());
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

// Each row edits the three-question fixture in catchesFault and names a text that the one
// remaining fault must contain.
void TestAoshu::catchesFault_data() {
    QTest::addColumn<QString>("find");
    QTest::addColumn<QString>("replace");
    QTest::addColumn<QString>("fault"); // empty: the source is sound

    QTest::newRow("sound") << QString() << QString() << QString();
    QTest::newRow("wrong answer") << QStringLiteral("答案：9") << QStringLiteral("答案：8")
                                  << QStringLiteral(":2: 答案 \"8\" but 验算 \"7+2\" gives 9");
    QTest::newRow("wrong fraction") << QStringLiteral("答案：3/4") << QStringLiteral("答案：2/3")
                                    << QStringLiteral("答案 \"2/3\" but 验算 \"1/2+1/4\" gives 3/4");
    // 6/8 equals 3/4 but is not in lowest terms, so it is rejected as a typed answer before any
    // comparison with 验算.
    QTest::newRow("fraction not in lowest terms")
        << QStringLiteral("答案：3/4") << QStringLiteral("答案：6/8")
        << QStringLiteral("答案 \"6/8\" is not a typed");
    QTest::newRow("full-width digit") << QStringLiteral("答案：9") << QStringLiteral("答案：９")
                                      << QStringLiteral("答案 \"９\" is not a typed");
    QTest::newRow("trailing zero") << QStringLiteral("答案：9") << QStringLiteral("答案：9.0")
                                   << QStringLiteral("答案 \"9.0\" is not a typed");
    QTest::newRow("unit in the answer") << QStringLiteral("答案：9") << QStringLiteral("答案：9个")
                                        << QStringLiteral("答案 \"9个\" is not a typed");
    QTest::newRow("验算 broken") << QStringLiteral("// 验算：7+2") << QStringLiteral("// 验算：7+")
                                 << QStringLiteral("验算 \"7+\" does not compute");
    QTest::newRow("verified word") << QStringLiteral("答案：丙") << QStringLiteral("答案：丙\n// 验算：3")
                                   << QStringLiteral("答案 \"丙\" but 验算 \"3\" gives 3");
    QTest::newRow("two blanks") << QStringLiteral("7，（      ）") << QStringLiteral("（      ），（      ）")
                                << QStringLiteral(":2: 题目 needs exactly one blank");
    // Shortening the blank leaves "（  ）", which anyBlank counts but kBlank does not.
    QTest::newRow("short blank") << QStringLiteral("7，（      ）") << QStringLiteral("7，（  ）")
                                 << QStringLiteral(":2: 题目 needs exactly one blank");
    QTest::newRow("no hint") << QStringLiteral("备注：看相差。") << QStringLiteral("备注：")
                             << QStringLiteral("备注 is empty");
    // A null replace drops the whole 说明 line, so the field is missing and reads as empty.
    QTest::newRow("no explanation") << QStringLiteral("说明：每次加2。") << QString()
                                    << QStringLiteral("说明 is empty");
    QTest::newRow("number skipped") << QStringLiteral("编号：2") << QStringLiteral("编号：3")
                                    << QStringLiteral("编号 \"3\" where 2 comes");
    QTest::newRow("field of the other banks")
        << QStringLiteral("说明：丙比甲高。") << QStringLiteral("说明：丙比甲高。\n解答：丙")
        << QStringLiteral("unknown field 解答");
    QTest::newRow("wrong table") << QStringLiteral("table aoshu1") << QStringLiteral("table aoshu2")
                                 << QStringLiteral("table \"aoshu2\" is not aoshu1");
}

void TestAoshu::catchesFault() {
    QFETCH(QString, find);
    QFETCH(QString, replace);
    QFETCH(QString, fault);
    // Three sound questions: a number answer, a fraction answer with a continuation line in 说明,
    // and a word answer with no 验算.
    QString text = QStringLiteral("table aoshu1\n"
                                  "row\n"
                                  "编号：1\n"
                                  "题目：按规律填数：1，3，5，7，（      ）。\n"
                                  "答案：9\n"
                                  "备注：看相差。\n"
                                  "说明：每次加2。\n"
                                  "// 验算：7+2\n"
                                  "row\n"
                                  "编号：2\n"
                                  "题目：1/2＋1/4＝（      ）。\n"
                                  "答案：3/4\n"
                                  "备注：通分。\n"
                                  "说明：2/4＋1/4。\n"
                                  "| 得3/4。\n"
                                  "// 验算：1/2+1/4\n"
                                  "row\n"
                                  "编号：3\n"
                                  "题目：谁最高？（      ）\n"
                                  "答案：丙\n"
                                  "备注：比一比。\n"
                                  "说明：丙比甲高。\n");
    if (!find.isEmpty()) {
        QVERIFY(text.contains(find));
        // A null replace removes the line and its newline wherever it occurs; otherwise only the
        // first occurrence is replaced.
        if (replace.isNull()) // drop the whole line
            text.replace(find + QLatin1Char('\n'), QString());
        else
            text.replace(text.indexOf(find), find.size(), replace);
    }
    const QStringList faults = sourceFaults(parseSource(text, QStringLiteral("src")), 1, 3);
    // The fixture has three questions; the minimum 3 is not a multiple of 20, so that fault is always there.
    QStringList rest;
    for (const QString& f : faults)
        if (!f.contains(QLatin1String("in full sets of 20")))
            rest << f;
    if (fault.isEmpty()) {
        QVERIFY2(rest.isEmpty(), qPrintable(rest.join(QLatin1Char('\n'))));
        return;
    }
    // Exactly one other fault must remain, and it must contain the expected text, so an edit that
    // trips several checks fails.
    QVERIFY2(rest.size() == 1 && rest[0].contains(fault),
             qPrintable(
                 QStringLiteral("expected only \"%1\", got:\n%2").arg(fault, rest.join(QLatin1Char('\n')))));
}

QTEST_MAIN(TestAoshu)
#include "tst_aoshu.moc"
