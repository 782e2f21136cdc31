/*
 * Reads olympiad questions for a grade from its aoshu table: either the 20 of a numbered set, or
 * up to 20 picked at random. It normalises typed answers, marks them against the stored ones, and
 * supplies the captions and message texts of the paper window. A paper name from paperNames maps
 * back through setOf to a set number, and setRange turns that into the range readSet reads. mark
 * puts typed and stored answers through the same normalise, and a stored answer that normalises to
 * empty never counts as right.
 */
#include "Olympiad.h"

#include "AnswerRules.h"
#include "platform/Random.h"
#include "shell/Database.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcOlympiad, "quorvel.practice.olympiad")

namespace Olympiad {

namespace {

// Reads the dataset's current record, so the caller has to position the dataset first.
Question questionAt(const Dataset& q) {
    Question r;
    r.number = int(q.integer(QStringLiteral("编号")));
    r.topic = q.text(QStringLiteral("题目"));
    r.picture = q.blob(QStringLiteral("题目用图"));
    r.hint = q.text(QStringLiteral("备注"));
    r.explanation = q.text(QStringLiteral("说明"));
    r.answer = q.text(QStringLiteral("答案"));
    return r;
}

// Message boxes break their lines with a single carriage return.
QString boxLines(const QString& text) {
    QString t = text.trimmed();
    // \r\n is replaced before a lone \n, so a Windows line break becomes one \r, not two.
    t.replace(QLatin1String("\r\n"), QLatin1String("\r"));
    t.replace(QLatin1Char('\n'), QLatin1Char('\r'));
    return t;
}

} // namespace

QStringList gradeNames() {
    return {QStringLiteral("一年级"), QStringLiteral("二年级"), QStringLiteral("三年级"),
            QStringLiteral("四年级"), QStringLiteral("五年级"), QStringLiteral("六年级")};
}

int setCount(int grade) {
    // Sets per grade, indexed from grade 1; any other grade gets 0 sets.
    static const int counts[] = {5, 4, 6, 4, 4, 4};
    return grade >= 1 && grade <= 6 ? counts[grade - 1] : 0;
}

QString randomPaper() {
    return QStringLiteral("随机抽取");
}

QStringList paperNames(int grade) {
    QStringList names{randomPaper()};
    for (int k = 1; k <= setCount(grade); ++k)
        names << QStringLiteral("第%1套").arg(k);
    return names;
}

int setOf(const QString& paper) {
    if (paper == randomPaper())
        return 0;
    if (!paper.startsWith(QStringLiteral("第")) || !paper.endsWith(QStringLiteral("套")))
        return -1;
    bool ok = false;
    // Example: "第3套" loses its first and last characters to give "3", so the set is 3; "第0套" and
    // "第x套" give −1.
    const int k = paper.mid(1, paper.size() - 2).toInt(&ok);
    return ok && k >= 1 ? k : -1;
}

QString tableName(int grade) {
    return grade >= 1 && grade <= 6 ? QStringLiteral("aoshu%1").arg(grade) : QString();
}

Range setRange(int set) {
    return {20 * set - 19, 20 * set};
}

QString paperTitle(const QString& grade, const QString& paper) {
    return grade + QStringLiteral("奥赛数学，") + paper + QStringLiteral("试卷！");
}

QString questionText(int i, const QString& topic) {
    return QStringLiteral("　〈%1〉：").arg(i) + topic;
}

QString blank() {
    return QStringLiteral("（      ）");
}

bool readSet(Dataset& q, int grade, int set, QList<Question>& out) {
    out.clear();
    const QString table = tableName(grade);
    if (table.isEmpty() || set < 1)
        return false;
    const Range r = setRange(set);
    if (!q.open(table, QStringLiteral("编号 between ? and ?"), {r.first, r.last},
                QStringLiteral("编号, rowid"))) {
        qCWarning(lcOlympiad) << "cannot read" << table << "set" << set << ":" << q.lastError();
        return false;
    }
    for (int i = 1; i <= q.recordCount() && out.size() < kPaperSize; ++i) {
        q.moveTo(i);
        out << questionAt(q);
    }
    return true;
}

bool readRandom(Dataset& q, int grade, Random& random, QList<Question>& out) {
    out.clear();
    const QString table = tableName(grade);
    if (table.isEmpty())
        return false;
    if (!q.open(table, {}, {}, QStringLiteral("rowid"))) {
        qCWarning(lcOlympiad) << "cannot read" << table << ":" << q.lastError();
        return false;
    }
    // A partial shuffle of the record numbers: each question at most once.
    QList<int> records;
    for (int i = 1; i <= q.recordCount(); ++i)
        records << i;
    const int n = int(qMin<qsizetype>(kPaperSize, records.size()));
    for (int i = 0; i < n; ++i) {
        // Each step swaps a record picked from those not yet taken into place i, so no record
        // repeats. With 50 records, 20 are taken; with 12, all 12 come in shuffled order.
        const int j = i + int(random.below(records.size() - i));
        records.swapItemsAt(i, j);
        q.moveTo(records[i]);
        out << questionAt(q);
    }
    return true;
}

QString normalise(const QString& answer) {
    QString t;
    t.reserve(answer.size());
    for (QChar c : answer) {
        if (c.isSpace())
            continue;
        const char16_t u = c.unicode();
        // Full-width signs U+FF01–U+FF5E map to ASCII by subtracting 0xFEE0, so "３" (U+FF13)
        // becomes "3". Spaces of every width, the ideographic space included, were already dropped
        // above.
        if (u >= 0xFF01 && u <= 0xFF5E) // full-width forms of the ASCII signs
            c = QChar(char16_t(u - 0xFEE0));
        else if (u == 0x2236) // the ratio sign reads as a colon
            c = QLatin1Char(':');
        // Letters are uppercased before AnswerRules::NormalizeAnswer runs, so at this point "a"
        // and "Ａ" both give "A".
        t += c.toUpper();
    }
    return AnswerRules::NormalizeAnswer(t);
}

bool isRight(const QString& typed, const QString& answer) {
    const QString key = normalise(answer);
    // A stored answer that normalises to empty never matches, not even an empty typed one.
    return !key.isEmpty() && normalise(typed) == key;
}

Marks mark(const QStringList& typed, const QList<Question>& paper) {
    Marks m;
    for (int i = 0; i < paper.size(); ++i) {
        // value(i) gives an empty string for a box missing from `typed`, and that box counts as
        // unanswered and wrong.
        const QString t = typed.value(i);
        const bool right = isRight(t, paper[i].answer);
        m.right << right;
        m.rightCount += right ? 1 : 0;
        m.unanswered += normalise(t).isEmpty() ? 1 : 0;
    }
    return m;
}

QString rightMark() {
    return QStringLiteral("√");
}

QString wrongMark() {
    return QStringLiteral("×");
}

QString answerText(const QString& answer) {
    return QStringLiteral("答案：") + answer;
}

QString summaryCaption() {
    return QStringLiteral("交卷结果");
}

QString summaryText(const Marks& marks, int total) {
    QString t = QStringLiteral("这套试卷共%1道题，你做对了%2道。").arg(total).arg(marks.rightCount);
    // A fully right paper returns early, so it never gets the unanswered line; a paper of 0
    // questions never gets the praise.
    if (total > 0 && marks.rightCount == total)
        return t + QStringLiteral("\r全部做对了，真了不起！");
    if (marks.unanswered > 0)
        t += QStringLiteral("\r有%1道题没有填答案。").arg(marks.unanswered);
    return t + QStringLiteral("\r打“×”的题目下面写着正确答案，双击题目还能看到提示，再想一想吧！");
}

QString unansweredCaption() {
    return QStringLiteral("还有题目没做完");
}

QString unansweredText(int unanswered) {
    return QStringLiteral("还有%1道题没有填答案，确定现在就交卷吗？").arg(unanswered);
}

QString hintCaption() {
    return QStringLiteral("题目提示");
}

QString hintText(const QString& hint) {
    // A hint that is empty or only whitespace falls back to a stock sentence.
    const QString t = boxLines(hint);
    return t.isEmpty() ? QStringLiteral("这道题没有提示，请仔细读题，自己想一想。") : t;
}

QString explanationCaption() {
    return QStringLiteral("解题说明");
}

QString explanationText(const QString& explanation) {
    const QString t = boxLines(explanation);
    return t.isEmpty() ? QStringLiteral("这道题没有解题说明。") : t;
}

QString printCaption() {
    return QStringLiteral("打印试卷");
}

QString printNoPaperText() {
    return QStringLiteral("请先抽取试卷，然后才能打印！");
}

QString printRandomText() {
    return QStringLiteral("随机抽取的试卷每次都不一样，不能打印。\r"
                          "请在“试卷”里选择“第1套”这样的固定试卷，抽取后再打印。");
}

} // namespace Olympiad
