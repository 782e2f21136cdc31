// picgen: draws the question pictures of a database that datac wrote with
// --unpainted, then moves it to its place.
//
//   picgen <unpainted database> <out>
//
// Every row of unpainted_pictures names a picture column of a row, the picture's
// description and the file:line it was written at. picgen draws each one into
// its column, drops unpainted_pictures and renames the file to <out>. A picture
// that cannot be drawn is reported at its file:line; then nothing is moved and
// the unpainted file is removed, so <out> is never half-made.

#include "QuestionArt.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <cstdio>

namespace {

struct Job {
    QString table;
    qint64 rowid;
    QString column;
    QString spec;
    QString origin;
};

// Draws every picture; the errors, one a line, "file:line: error: why".
QStringList paint(QSqlDatabase& db) {
    QStringList errors;
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("select tbl, rid, col, spec, origin from unpainted_pictures order by rowid")))
        return {QStringLiteral("%1: error: %2").arg(db.databaseName(), q.lastError().text())};
    QList<Job> jobs;
    while (q.next())
        jobs.append({q.value(0).toString(), q.value(1).toLongLong(), q.value(2).toString(),
                     q.value(3).toString(), q.value(4).toString()});
    q.finish();

    // The names come from datac, yet they go into SQL text: only the file's own
    // tables and columns pass.
    QSet<QString> columns;
    for (const QString& table : db.tables()) {
        const QSqlRecord r = db.record(table);
        for (int i = 0; i < r.count(); ++i)
            columns.insert(table + QLatin1Char('\n') + r.fieldName(i));
    }

    db.transaction();
    QSqlQuery update(db);
    for (const Job& job : std::as_const(jobs)) {
        if (!columns.contains(job.table + QLatin1Char('\n') + job.column)) {
            errors << QStringLiteral("%1: error: no column %2 in table %3")
                          .arg(job.origin, job.column, job.table);
            continue;
        }
        QString why;
        const QImage picture = QuestionArt::render(job.spec, &why);
        if (picture.isNull()) {
            errors << QStringLiteral("%1: error: %2").arg(job.origin, why);
            continue;
        }
        update.prepare(
            QStringLiteral("update \"%1\" set \"%2\" = ? where rowid = ?").arg(job.table, job.column));
        update.addBindValue(QuestionArt::png(picture));
        update.addBindValue(job.rowid);
        if (!update.exec() || update.numRowsAffected() != 1)
            errors << QStringLiteral("%1: error: cannot store the picture: %2")
                          .arg(job.origin, update.lastError().text());
    }
    if (errors.isEmpty() && !update.exec(QStringLiteral("drop table unpainted_pictures")))
        errors << QStringLiteral("%1: error: %2").arg(db.databaseName(), update.lastError().text());
    if (!errors.isEmpty()) {
        db.rollback();
        return errors;
    }
    if (!db.commit())
        return {QStringLiteral("%1: error: %2").arg(db.databaseName(), db.lastError().text())};
    update.exec(QStringLiteral("vacuum"));
    return {};
}

} // namespace

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.size() != 2) {
        fprintf(stderr, "usage: picgen <unpainted database> <out>\n");
        return 2;
    }
    const QString& unpainted = args[0];
    const QString& out = args[1];
    if (!QFile::exists(unpainted)) {
        fprintf(stderr, "picgen: %s does not exist\n", qPrintable(unpainted));
        return 1;
    }

    QStringList errors;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("picgen"));
        db.setDatabaseName(unpainted);
        if (!db.open())
            errors << QStringLiteral("%1: error: %2").arg(unpainted, db.lastError().text());
        else
            errors = paint(db);
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("picgen"));

    if (errors.isEmpty()) {
        // rename() replaces the old file in one step: a reader sees the old or the new one.
        if (!QDir().mkpath(QFileInfo(out).absolutePath()) ||
            std::rename(QFile::encodeName(unpainted).constData(), QFile::encodeName(out).constData()) != 0)
            errors << QStringLiteral("picgen: cannot move %1 to %2").arg(unpainted, out);
    }
    if (!errors.isEmpty()) {
        for (const QString& e : std::as_const(errors))
            fprintf(stderr, "%s\n", qPrintable(e));
        QFile::remove(unpainted);
        return 1;
    }
    return 0;
}
