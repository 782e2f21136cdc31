#pragma once

#include "TestApp.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

// Small user databases for the login and hub tests.
namespace ShellFixtures {

inline const QString UserFile = QStringLiteral("DATA/User/默认用户.mat");

inline QString selfinfoTable() {
    return QStringLiteral(
        "create table selfinfo (myname text default '', sex text default '', age integer default 0,"
        " grade text default '', Myimage text default '', LastStudyDate text default '',"
        " LastStudyTime text default '', LastTestDate text default '',"
        " LastTestSection text default '', LastTestScore integer default 0)");
}

// A user database at `relative` with one profile row (no row when `values` is empty).
inline bool makeUser(TestApp& t, const QString& relative, const QString& values) {
    QStringList sql{selfinfoTable()};
    if (!values.isEmpty())
        sql << QStringLiteral(
                   "insert into selfinfo (myname, sex, age, grade, Myimage, LastStudyDate, LastStudyTime,"
                   " LastTestDate, LastTestSection, LastTestScore) values (") +
                   values + QLatin1Char(')');
    return t.makeDatabase(relative, sql);
}

// One column of the first profile row, read with a connection of its own.
inline QVariant selfinfo(const QString& file, const QString& column, int* rows = nullptr) {
    QVariant v;
    {
        QSqlDatabase db =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("fixture-read"));
        db.setDatabaseName(file);
        if (db.open()) {
            QSqlQuery q(db);
            if (q.exec(QStringLiteral("select ") + column +
                       QStringLiteral(" from selfinfo order by rowid"))) {
                int n = 0;
                while (q.next()) {
                    if (n++ == 0)
                        v = q.value(0);
                }
                if (rows)
                    *rows = n;
            }
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("fixture-read"));
    return v;
}

} // namespace ShellFixtures
