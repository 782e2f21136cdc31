#include "StudyRecord.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QUuid>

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
    if (targetInfo.exists()) {
        QFile::remove(bak);
        if (!QFile::rename(target, bak)) {
            QFile::remove(part);
            return Restore::Failed;
        }
    }
    if (!QFile::rename(part, target)) {
        QFile::remove(part);
        if (QFileInfo::exists(bak))
            QFile::rename(bak, target);
        return Restore::Failed;
    }
    return Restore::Done;
}

} // namespace StudyRecord
