#include "StudyRecord.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QUuid>

#include <cstdio>

namespace StudyRecord {

namespace {

bool copyInto(const QString& source, QSaveFile& out) {
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        return false;
    while (!in.atEnd()) {
        const QByteArray chunk = in.read(1 << 16);
        if (chunk.isEmpty() || out.write(chunk) != chunk.size())
            return false;
    }
    return true;
}

} // namespace

bool backup(const QString& source, const QString& target) {
    if (!QFileInfo(source).isFile() || target.isEmpty())
        return false;
    if (QFileInfo(source).canonicalFilePath() == QFileInfo(target).canonicalFilePath())
        return true;
    QSaveFile out(target);
    out.setDirectWriteFallback(false);
    if (!out.open(QIODevice::WriteOnly) || !copyInto(source, out))
        return false;
    return out.commit();
}

bool isUserDatabase(const QString& file) {
    if (!QFileInfo(file).isFile())
        return false;
    const QString name = QStringLiteral("studyrecord-check-") + QUuid::createUuid().toString(QUuid::Id128);
    bool ok = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(file);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (db.open()) {
            QSqlQuery q(db);
            ok = q.exec(QStringLiteral(
                     "select count(*) from sqlite_master where type = 'table' and name = 'selfinfo'")) &&
                 q.next() && q.value(0).toInt() == 1;
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return ok;
}

Restore restore(const QString& chosen, const QString& target) {
    if (!isUserDatabase(chosen))
        return Restore::NotADatabase;
    const QFileInfo targetInfo(target);
    if (targetInfo.exists() && QFileInfo(chosen).canonicalFilePath() == targetInfo.canonicalFilePath())
        return Restore::SameFile;
    // Only a database file is ever replaced, never a folder or anything else.
    if (targetInfo.exists() && !targetInfo.isFile())
        return Restore::Failed;
    // A record the user marked read-only is not replaced.
    if (targetInfo.exists() && !(targetInfo.permissions() & QFileDevice::WriteOwner))
        return Restore::Failed;
    QDir().mkpath(targetInfo.absolutePath());
    const QString part = target + QStringLiteral(".part");
    const QString bak = target + QStringLiteral(".bak");
    QFile::remove(part);
    if (!QFile::copy(chosen, part))
        return Restore::Failed;
    QFile::setPermissions(part, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                                    QFileDevice::ReadOther);
    if (!isUserDatabase(part)) {
        QFile::remove(part);
        return Restore::Failed;
    }
    // The previous record is kept as a copy, so the record stays in place (and
    // readable) until the new one replaces it in a single rename.
    if (targetInfo.exists()) {
        QFile::remove(bak);
        if (!QFile::copy(target, bak)) {
            QFile::remove(part);
            return Restore::Failed;
        }
    }
    // A journal left by the old record must not be applied to the new one.
    for (const char* side : {"-journal", "-wal", "-shm"})
        QFile::remove(target + QLatin1String(side));
    if (std::rename(QFile::encodeName(part).constData(), QFile::encodeName(target).constData()) != 0) {
        QFile::remove(part);
        return Restore::Failed;
    }
    return Restore::Done;
}

} // namespace StudyRecord
