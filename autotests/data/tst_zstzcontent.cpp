// The compiled fun-material database as the windows read it: full olympiad
// sets with consecutive numbers, a blank and an answer in every question,
// enough brain teasers and articles, and every picture an article names found
// by the reading window's own lookup.

#include "TestFolder.h"
#include "materials/TipPages.h"
#include "practice/Olympiad.h"

#include <QSet>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QtTest>

// Checks the built zstz.mth database, opened read-only once for the whole run under a named
// connection that cleanup removes again. Each olympiad grade from 1 to 6 and each collection that
// TipPages::collections lists becomes one data row, named after its table so a failure points at
// it. The olympiad and tips checks gather every faulty row and fail once with the full list. The
// brain-teaser check stops at the first bad row. Table names, blank, answer normalising and
// picture lookup all come from Olympiad and TipPages, so the checks follow whatever those report.
class TestZstzContent : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void olympiad_data();
    void olympiad();
    void brainTeasers();
    void tips_data();
    void tips();

private:
    // Shared by every slot; valid only between initTestCase and cleanupTestCase.
    QSqlDatabase m_db;
};

void TestZstzContent::initTestCase() {
    // A named connection leaves Qt's default connection alone; the name must match the one removed
    // in cleanupTestCase.
    m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("zstzcontent"));
    m_db.setDatabaseName(TestFolder::builtData() + QStringLiteral("/zstz.mth"));
    // SQLite opened read-only does not create a missing file, so a wrong path fails open here
    // instead of yielding an empty database.
    m_db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
    QVERIFY2(m_db.open(), qPrintable(m_db.lastError().text()));
}

void TestZstzContent::cleanupTestCase() {
    m_db.close();
    // The handle is dropped before removeDatabase, which otherwise warns that the connection is
    // still in use.
    m_db = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("zstzcontent"));
}

void TestZstzContent::olympiad_data() {
    QTest::addColumn<int>("grade");
    for (int g = 1; g <= 6; ++g)
        QTest::newRow(qPrintable(Olympiad::tableName(g))) << g;
}

void TestZstzContent::olympiad() {
    QFETCH(int, grade);
    QSqlQuery q(m_db);
    // Rows are read in rowid order, which the numbering check below compares against.
    QVERIFY2(q.exec(QStringLiteral("select 编号, 题目, 答案, 备注, 说明 from %1 order by rowid")
                        .arg(Olympiad::tableName(grade))),
             qPrintable(q.lastError().text()));
    QStringList faults;
    int n = 0;
    while (q.next()) {
        ++n;
        const QString where = QStringLiteral("%1 row %2").arg(Olympiad::tableName(grade)).arg(n);
        // Numbers must run 1, 2, 3… in rowid order; rows numbered 1, 2, 4 flag row 3 with the
        // value 4.
        if (q.value(0).toInt() != n)
            faults << where + QStringLiteral(": 编号 %1").arg(q.value(0).toInt());
        // Zero blanks and two blanks both fail.
        if (q.value(1).toString().count(Olympiad::blank()) != 1)
            faults << where + QStringLiteral(": not exactly one blank");
        // The answer is judged after Olympiad::normalise, so one that normalises to nothing counts
        // as missing.
        if (Olympiad::normalise(q.value(2).toString()).isEmpty())
            faults << where + QStringLiteral(": no answer");
        if (q.value(3).toString().trimmed().isEmpty() || q.value(4).toString().trimmed().isEmpty())
            faults << where + QStringLiteral(": no hint or explanation");
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    // At least 20 questions for each set: a grade with 5 sets needs 100 rows or more.
    QVERIFY2(n >= 20 * Olympiad::setCount(grade), qPrintable(QStringLiteral("%1 questions").arg(n)));
}

void TestZstzContent::brainTeasers() {
    QSqlQuery q(m_db);
    QVERIFY(q.exec(QStringLiteral("select 题目, 说明 from jzw order by rowid")));
    int n = 0;
    QSet<QString> seen;
    while (q.next()) {
        ++n;
        QVERIFY2(!q.value(0).toString().trimmed().isEmpty() && !q.value(1).toString().trimmed().isEmpty(),
                 qPrintable(QStringLiteral("jzw row %1").arg(n)));
        // Titles are compared untrimmed, so two that differ only in spacing both pass.
        QVERIFY2(!seen.contains(q.value(0).toString()), qPrintable(q.value(0).toString()));
        seen << q.value(0).toString();
    }
    QVERIFY(n >= 150);
}

void TestZstzContent::tips_data() {
    QTest::addColumn<QString>("table");
    for (const TipPages::Collection& c : TipPages::collections())
        QTest::newRow(qPrintable(c.table)) << c.table;
}

void TestZstzContent::tips() {
    QFETCH(QString, table);
    // byTable must find each table that tips_data listed; the QVERIFY stops before a null
    // dereference below.
    const TipPages::Collection* c = TipPages::byTable(table);
    QVERIFY(c);
    const QString folder = TestFolder::builtData() + QStringLiteral("/zstz");
    QSqlQuery q(m_db);
    QVERIFY(q.exec(QStringLiteral("select 题目, 说明, 所用图形, 备注 from %1 order by rowid").arg(table)));
    QStringList faults;
    QSet<QString> titles;
    int n = 0;
    while (q.next()) {
        ++n;
        const QString title = q.value(0).toString();
        if (title.trimmed().isEmpty() || titles.contains(title))
            faults << QStringLiteral("row %1: title \"%2\" empty or repeated").arg(n).arg(title);
        titles << title;
        if (q.value(1).toString().trimmed().isEmpty())
            faults << title + QStringLiteral(": no text");
        // Only collections whose solution flag is set need the fourth column filled.
        if (c->solution && q.value(3).toString().trimmed().isEmpty())
            faults << title + QStringLiteral(": no solution");
        // An empty name means the row names no picture, and the file lookup is skipped.
        const QString name = TipPages::pictureName(title, c->pictureByColumn, q.value(2));
        // An empty result from pictureFile means no matching file under the zstz folder.
        if (!name.isEmpty() && TipPages::pictureFile(folder, name).isEmpty())
            faults << title + QStringLiteral(": no picture \"%1\"").arg(name);
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    // MathGS needs at least 100 rows; every other collection needs 30.
    QVERIFY(n >= (table == QLatin1String("MathGS") ? 100 : 30));
}

QTEST_GUILESS_MAIN(TestZstzContent)
#include "tst_zstzcontent.moc"
