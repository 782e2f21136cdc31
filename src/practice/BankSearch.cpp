/*
 * Builds the question-bank queries and display texts. It maps grades and terms to bank tables by
 * position in TDMMath::bankTables(). It opens favourites, searches and section prints on a
 * Dataset, checking the table against that list first. It also formats the titles, place notes and
 * progress lines.
 */
#include "BankSearch.h"

#include "SectionTest.h"
#include "shell/Database.h"
#include "shell/UDMMath.h"

namespace BankSearch {

// Escapes backslash, percent and underscore to match the escape character in kLike. For example,
// "5%" gives "%5\%%", which finds a literal "5%" anywhere in the text.
QString containsPattern(const QString& text) {
    QString escaped;
    for (QChar c : text) {
        if (c == u'\\' || c == u'%' || c == u'_')
            escaped += u'\\';
        escaped += c;
    }
    return u'%' + escaped + u'%';
}

// A table's term name is the entry at the same index in SectionTest::terms(); an unknown table
// gives an empty name.
QString termName(const QString& table) {
    const int i = TDMMath::bankTables().indexOf(table);
    return i < 0 ? QString() : SectionTest::terms().value(i);
}

QString table(int term) {
    return TDMMath::bankTables().value(term);
}

QStringList grades() {
    return {QStringLiteral("一年级"), QStringLiteral("二年级"), QStringLiteral("三年级"),
            QStringLiteral("四年级"), QStringLiteral("五年级"), QStringLiteral("六年级")};
}

QStringList gradeTables(int grade) {
    if (grade < 0 || grade >= 6)
        return {};
    // Each grade has two consecutive tables: grade 0 maps to tables 0 and 1, and grade 2 to tables
    // 4 and 5.
    return {table(2 * grade), table(2 * grade + 1)};
}

namespace {
// On an unknown table the dataset is closed, so the caller is not left with rows from an earlier
// query.
bool known(Dataset& q, const QString& table) {
    if (TDMMath::bankTables().contains(table))
        return true;
    q.close();
    return false;
}
const QString kLike = QStringLiteral("题目 like ? escape '\\'");
} // namespace

// A chapter or section of zero or less means no filter on it. The filter values are bound as
// decimal strings.
bool openFavourites(Dataset& q, const QString& table, int chapter, int section) {
    if (!known(q, table))
        return false;
    QString where = QStringLiteral("收藏 = '1'");
    QVariantList binds;
    if (chapter > 0) {
        where += QStringLiteral(" and 第几章 = ?");
        binds << QString::number(chapter);
    }
    if (section > 0) {
        where += QStringLiteral(" and 第几节 = ?");
        binds << QString::number(section);
    }
    // Chapters as numbers: chapter 10 comes after chapter 9.
    return q.open(table, where, binds,
                  QStringLiteral("cast(第几章 as integer), cast(第几节 as integer), rowid"));
}

bool findFavourites(Dataset& q, const QString& table, const QString& text) {
    if (!known(q, table))
        return false;
    // Favourites are matched on question text and use the same numeric chapter ordering as
    // openFavourites.
    return q.open(table, QStringLiteral("收藏 = '1' and ") + kLike, {containsPattern(text)},
                  QStringLiteral("cast(第几章 as integer), cast(第几节 as integer), rowid"));
}

bool findQuestions(Dataset& q, const QString& table, const QString& text) {
    if (!known(q, table))
        return false;
    // This searches every question in the table, in row order.
    return q.open(table, kLike, {containsPattern(text)}, QStringLiteral("rowid"));
}

bool openPrintSection(Dataset& q, const QString& table, int chapter, int section) {
    // The numbers are passed on as decimal strings; no table check is made here.
    return SectionTest::openSection(q, table, QString::number(chapter), QString::number(section));
}

QString favouriteTitle(const QString& kindOfRow, const QString& term, const QString& chapter,
                       const QString& section) {
    // A kindOfRow of "0" selects the first prefix, and any other value the second.
    return (kindOfRow == QLatin1String("0") ? QStringLiteral("辅导题目：") : QStringLiteral("测试题目：")) +
           term + QStringLiteral("，第") + chapter + QStringLiteral("单元，第") + section +
           QStringLiteral("小节");
}

QString placeText(const QString& table, const QString& chapter, const QString& section) {
    // The "\r" separates the two lines of the note.
    return QStringLiteral("本题在[") + termName(table) + QStringLiteral("]册，第") + chapter +
           QStringLiteral("单元，第") + section + QStringLiteral("节。") + QStringLiteral("\r") +
           QStringLiteral("您可以收藏本题，也可在同步典型例题或同步小节测试中查看本题！");
}

QString sectionPrintTitle(const QString& chapter, const QString& term) {
    return QStringLiteral("《") + chapter + QStringLiteral("》－－同步小节测试（") + term +
           QStringLiteral("）");
}

QString favouritesPrintTitle(const QString& term, const QString& chapter) {
    return QStringLiteral("《") + term + QStringLiteral("___") + chapter + QStringLiteral("》收藏夹题目");
}

QString searchedText(const QString& grade, const QString& typed) {
    return grade + QStringLiteral(",包含\"") + typed + QStringLiteral("\"的题目");
}

QString loadProgress(int n, int count) {
    // The percentage is truncated integer division, so 3 of 8 gives 37, and a count of zero gives
    // 0 instead of dividing.
    const int percent = count > 0 ? n * 100 / count : 0;
    return QStringLiteral("已经载入%1题，完成%2%").arg(n).arg(percent);
}

QString searchProgress(int n, int count) {
    // The total count comes first in the text, followed by the number loaded so far.
    return QStringLiteral("满足条件的题目数为：%1题，已经载入%2道！").arg(count).arg(n);
}

} // namespace BankSearch
