#pragma once

// Small databases for the section-test tests, built from the program's own
// schemas: a bank with a few questions and an empty user database.

#include "TestFolder.h"
#include "shell/UserDatabase.h"

#include <QFile>
#include <QRegularExpression>

namespace SectionFixture {

// The statements of a schema file, with {table} expanded to every table given.
inline QStringList schema(const QString& file, const QStringList& tables = {}) {
    QFile f(TestFolder::sourceDir() + QStringLiteral("/data/schema/") + file);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QString text = QString::fromUtf8(f.readAll());
    text.remove(QRegularExpression(QStringLiteral("--[^\n]*")));
    QStringList out;
    for (QString s : text.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        s = s.trimmed();
        if (s.isEmpty())
            continue;
        if (!s.contains(QLatin1String("{table}"))) {
            out << s;
            continue;
        }
        for (const QString& t : tables)
            out << QString(s).replace(QLatin1String("{table}"), t);
    }
    return out;
}

inline QStringList bookTables() {
    QStringList t;
    for (int i = 1; i <= 12; ++i)
        t << QStringLiteral("book%1").arg(i);
    return t;
}

struct Question {
    QString chapter, section;
    int kind = 0;
    QString text;
    QString answer;
    int points = 0;
    double nandu = 1;
    QString kindOfRow = QStringLiteral("1"); // 归类
    QStringList options;                     // 题目A … 题目D as stored
    QString hint;
};

inline Question question(const QString& chapter, const QString& section, int kind, const QString& text,
                         const QString& answer, int points, double nandu,
                         const QString& kindOfRow = QStringLiteral("1"), const QStringList& options = {},
                         const QString& hint = {}) {
    Question q;
    q.chapter = chapter;
    q.section = section;
    q.kind = kind;
    q.text = text;
    q.answer = answer;
    q.points = points;
    q.nandu = nandu;
    q.kindOfRow = kindOfRow;
    q.options = options;
    q.hint = hint;
    return q;
}

inline QString quoted(const QString& s) {
    return QLatin1Char('\'') + QString(s).replace(QLatin1Char('\''), QLatin1String("''")) + QLatin1Char('\'');
}

inline QString insert(const QString& table, const Question& q) {
    return QStringLiteral(
               "insert into %1 (第几章, 第几节, 题目, 题目类型, 题目A, 题目B, 题目C, 题目D, 解答, 题目分数, "
               "难度, 归类, 备注) values (%2, %3, %4, %5, %6, %7, %8, %9, %10, %11, %12, %13, %14)")
        .arg(table, quoted(q.chapter), quoted(q.section), quoted(q.text), QString::number(q.kind),
             quoted(q.options.value(0)), quoted(q.options.value(1)), quoted(q.options.value(2)),
             quoted(q.options.value(3)))
        .arg(quoted(q.answer), QString::number(q.points), QString::number(q.nandu), quoted(q.kindOfRow),
             quoted(q.hint));
}

// 人教版 一年级上, 第3单元 第5小节 (加法): four test questions worth 10, 20, 30
// and 40 points, in 难度 order, plus a worked example and an empty row that a
// test never takes.
inline QList<Question> additionSection() {
    return {
        question("3", "5", 0, "计算：1＋1＝（　　）", "2", 10, 1),
        question("3", "5", 1, "下面哪个算式的得数是4？", "B", 20, 2, "1",
                 {"(A):1＋2", "(B):2＋2", "(C):3＋2", ""}),
        question("3", "5", 2, "3＋1＝4。（　　）", "√", 30, 3, "1", {}, "想一想：3个添上1个是几个？"),
        question("3", "5", 0, "2＋3＝（　　）", "5", 40, 4),
        question("3", "5", 0, "例：1＋2＝3", "3", 0, 0.5, "0"),
        question("3", "5", 0, "", "1", 10, 0.5),
    };
}

inline bool makeBank(TestFolder& t, const QList<Question>& questions, const QStringList& extra = {}) {
    QStringList sql = schema(QStringLiteral("bank.sql"), bookTables());
    for (const Question& q : questions)
        sql << insert(QStringLiteral("book1"), q);
    return t.makeDatabase(QStringLiteral("DATA/PepMath.mth"), sql + extra);
}

inline QString userFile(TestFolder& t) {
    return t.dataDir() + QStringLiteral("/User/默认用户.mat");
}

// The user database with one profile record, opened into `user` as the login does.
inline bool makeUser(TestFolder& t, UserDatabase& user, const QStringList& extra = {}) {
    QStringList sql = schema(QStringLiteral("user.sql"));
    sql << QStringLiteral("insert into selfinfo (myname) values ('小明')");
    if (!t.makeDatabase(QStringLiteral("DATA/User/默认用户.mat"), sql + extra))
        return false;
    return user.adoconself.open(userFile(t), {QStringLiteral("selfinfo")});
}

} // namespace SectionFixture
