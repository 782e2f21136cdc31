/*
 * Holds a per-user lock file for as long as the guard lives. The constructor picks the folder and
 * creates the QLockFile, tryAcquire takes it without waiting, and release or the destructor frees
 * it.
 */
#include "InstanceGuard.h"

#include <QDir>
#include <QLockFile>
#include <QStandardPaths>

LockFileInstanceGuard::LockFileInstanceGuard(const QString& name, const QString& folder) {
    QString dir = folder;
    if (dir.isEmpty())
        dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (dir.isEmpty())
        dir = QDir::tempPath();
    QDir().mkpath(dir);
    m_lock = std::make_unique<QLockFile>(dir + QLatin1Char('/') + name + QStringLiteral(".lock"));
    // Never stale by age: only a lock whose holder is gone may be taken over.
    m_lock->setStaleLockTime(0);
}

LockFileInstanceGuard::~LockFileInstanceGuard() {
    release();
}

bool LockFileInstanceGuard::tryAcquire() {
    // Returns true at once when this guard already holds the lock, so a repeated call does not
    // fail against itself.
    return m_lock->isLocked() || m_lock->tryLock(0);
}

void LockFileInstanceGuard::release() {
    if (m_lock && m_lock->isLocked())
        m_lock->unlock();
}
