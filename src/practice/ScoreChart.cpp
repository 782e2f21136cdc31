/*
 * Builds the query behind the score chart over section results (ceshi) or comprehensive results
 * (Unitceshi), and turns one result row into label texts. A choice index selects all results,
 * failing ones, or one term. query wraps that condition in a subselect of the ten highest 序号
 * values, and open hands it to the Dataset. deleteShown removes the open rows in one transaction.
 */
#include "ScoreChart.h"

#include "shell/CurriculumTree.h"
#include "shell/Database.h"

#include <QRegularExpression>
#include <QSqlDatabase>

namespace ScoreChart {

QStringList choices() {
    // Entries 0 and 1 are fixed; each term caption adds one more, so choice k ≥ 2 means term k −
    // 1.
    QStringList out{QStringLiteral("最近的10次测试"), QStringLiteral("最近的10次不及格")};
    for (const QString& t : CurriculumTree::termCaptions())
        out << t + QStringLiteral("最后10次");
    return out;
}

QString about(int choice) {
    if (choice <= 0)
        return QStringLiteral("您最近10次的测试成绩曲线图");
    if (choice == 1)
        return QStringLiteral("您最近10次不及格测试成绩的曲线图");
    return QStringLiteral("您第<%1>册最后10次的测试成绩曲线图").arg(choice - 1);
}

QString scoreColumn(View view) {
    return view == View::Section ? QStringLiteral("本节得分") : QStringLiteral("本次成绩");
}

Query query(View view, int choice) {
    Query q;
    q.table = view == View::Section ? QStringLiteral("ceshi") : QStringLiteral("Unitceshi");
    QString condition;
    // Choice 0, or any value outside 1…13, adds no condition.
    if (choice == 1) {
        condition = scoreColumn(view) + QStringLiteral(" < 60");
    } else if (choice >= 2 && choice <= 13) {
        const int term = choice - 1;
        if (view == View::Section) {
            // Section rows hold a bank table name, so choice 4 binds "book3"; unit rows hold a
            // paper title, matched when it contains the term caption.
            condition = QStringLiteral("书籍 = ?");
            q.binds << QStringLiteral("book%1").arg(term);
        } else {
            condition = QStringLiteral("instr(书籍, ?) > 0");
            q.binds << CurriculumTree::termCaptions()[term - 1];
        }
    }
    // The ten largest 序号 values are taken, and the outer order by 序号 puts them oldest first. For
    // choice 1 in the section view this gives "序号 in (select 序号 from ceshi where 本节得分 < 60 order
    // by 序号 desc limit 10)".
    q.where = QStringLiteral("序号 in (select 序号 from ") + q.table +
              (condition.isEmpty() ? QString() : QStringLiteral(" where ") + condition) +
              QStringLiteral(" order by 序号 desc limit 10)");
    q.orderBy = QStringLiteral("序号");
    return q;
}

bool open(Dataset& d, View view, int choice) {
    const Query q = query(view, choice);
    return d.open(q.table, q.where, q.binds, q.orderBy);
}

QString bookName(const QString& book) {
    // Only book1 to book12 match; "book0", "book13" or "Book1" give an empty name.
    static const QRegularExpression re(QStringLiteral("^book([1-9]|1[0-2])$"));
    const auto m = re.match(book);
    if (!m.hasMatch())
        return {};
    return CurriculumTree::termCaptions()[m.captured(1).toInt() - 1] + QStringLiteral("册");
}

TitleParts splitTitle(const QString& title) {
    // A title starting with a term splits into that term and the trimmed rest. Failing that, a
    // title merely containing a term keeps its whole text as the paper. The first caption in list
    // order that matches wins.
    for (const QString& t : CurriculumTree::termCaptions())
        if (title.startsWith(t))
            return {t + QStringLiteral("册"), title.mid(t.size()).trimmed()};
    for (const QString& t : CurriculumTree::termCaptions())
        if (title.contains(t))
            return {t + QStringLiteral("册"), title};
    return {QString(), title};
}

QStringList captions(View view) {
    if (view == View::Section)
        return {QStringLiteral("书  籍："),   QStringLiteral("单  元："),   QStringLiteral("小  节："),
                QStringLiteral("做题日期："), QStringLiteral("用　  时："), QStringLiteral("本节得分："),
                QStringLiteral("做错题目：")};
    return {QStringLiteral("书  籍："),
            QStringLiteral("测试单元："),
            QStringLiteral("做题日期："),
            QStringLiteral("用　  时："),
            QStringLiteral("本次成绩："),
            QString(),
            QString()};
}

bool details(View view, const Dataset& row, Details* out) {
    *out = {};
    if (!row.isOpen() || row.isEmpty())
        return false;
    Details d;
    if (view == View::Section) {
        d.book = bookName(row.text(QStringLiteral("书籍")));
        if (d.book.isEmpty())
            return false;
        d.chapter = QStringLiteral("第<") + row.text(QStringLiteral("第几章")) + QStringLiteral(">章");
        d.section = QStringLiteral("第<") + row.text(QStringLiteral("第几节")) + QStringLiteral(">节");
        d.score = row.text(QStringLiteral("本节得分")) + QStringLiteral(" 分");
        d.wrong = row.text(QStringLiteral("错题"));
        d.date = row.text(QStringLiteral("做题日期"));
        d.time = row.text(QStringLiteral("做题时间"));
    } else {
        // In the unit view the fields carry other columns: chapter holds the paper, section the
        // date, date the time, and time the score. Score and wrong stay empty.
        const TitleParts parts = splitTitle(row.text(QStringLiteral("书籍")));
        d.book = parts.term;
        d.chapter = parts.paper;
        d.section = row.text(QStringLiteral("做题日期"));
        d.date = row.text(QStringLiteral("做题时间"));
        d.time = row.text(QStringLiteral("本次成绩")) + QStringLiteral(" 分");
    }
    *out = d;
    return true;
}

bool deleteShown(Dataset& q) {
    if (!q.isOpen() || !q.connection() || !q.connection()->isOpen())
        return false;
    QSqlDatabase db = q.connection()->db();
    if (!db.transaction())
        return false;
    bool ok = true;
    while (ok && !q.isEmpty())
        ok = q.first() && q.deleteCurrent();
    if (ok && db.commit())
        return true;
    // On any failed delete or commit, everything is rolled back and the dataset reopened so its
    // rows match the table again.
    db.rollback();
    q.reopen();
    return false;
}

} // namespace ScoreChart
