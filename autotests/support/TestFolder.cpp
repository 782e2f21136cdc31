/*
 * Gives each test a private program folder backed by a QTemporaryDir, with DATA/User/selfimg and
 * DATA/bgsnd made up front. Its helpers place files there. The fixture, build-data and source
 * locations are read from environment variables on each call.
 */
#include "TestFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

TestFolder::TestFolder() {
    QDir(m_dir.path()).mkpath(QStringLiteral("DATA/User/selfimg"));
    QDir(m_dir.path()).mkpath(QStringLiteral("DATA/bgsnd"));
}

QString TestFolder::programDir() const {
    return m_dir.path();
}
QString TestFolder::dataDir() const {
    return m_dir.path() + QStringLiteral("/DATA");
}

QString TestFolder::fixture(const QString& name) {
    return qEnvironmentVariable("QUORVEL_FIXTURES") + QLatin1Char('/') + name;
}
QString TestFolder::builtData() {
    return qEnvironmentVariable("QUORVEL_BUILD_DATA");
}
QString TestFolder::sourceDir() {
    return qEnvironmentVariable("QUORVEL_SOURCE_DIR");
}

bool TestFolder::copyBuiltData(const QString& relative) {
    const QString src = builtData() + QLatin1Char('/') + relative;
    const QString dst = dataDir() + QLatin1Char('/') + relative;
    QDir().mkpath(QFileInfo(dst).absolutePath());
    // QFile::copy does not overwrite an existing file, so an earlier copy is removed first. The
    // owner read and write bits are then set so a read-only source does not leave a read-only
    // copy.
    QFile::remove(dst);
    return QFile::copy(src, dst) && QFile(dst).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
}

bool TestFolder::writeFile(const QString& relative, const QByteArray& content) {
    // Unlike copyBuiltData, this path is relative to the program folder, so callers add DATA/
    // themselves.
    const QString dst = m_dir.path() + QLatin1Char('/') + relative;
    QDir().mkpath(QFileInfo(dst).absolutePath());
    QFile f(dst);
    return f.open(QIODevice::WriteOnly) && f.write(content) == content.size();
}

bool TestFolder::makeDatabase(const QString& relative, const QStringList& statements) {
    const QString file = m_dir.path() + QLatin1Char('/') + relative;
    QDir().mkpath(QFileInfo(file).absolutePath());
    bool ok = true;
    {
        QSqlDatabase db =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("testapp-make"));
        db.setDatabaseName(file);
        ok = db.open();
        QSqlQuery q(db);
        for (const QString& s : statements) {
            if (!q.exec(s)) {
                qWarning("makeDatabase: %s: %s", qPrintable(s), qPrintable(q.lastError().text()));
                ok = false;
            }
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("testapp-make"));
    return ok;
}
