/*
 * Maps the relative paths used by the program onto the program folder and the data root, matching
 * each existing segment case-insensitively. forRunningProgram picks the data root: the environment
 * override, else the shipped DATA folder when it is writable, else a per-user copy filled by
 * seedUserDataRoot. resolve then walks a relative path segment by segment through findEntry.
 */
#include "Paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>

namespace {

QString withoutTrailingSlash(QString p) {
    // A lone "/" is kept so the filesystem root stays valid.
    while (p.size() > 1 && p.endsWith(QLatin1Char('/')))
        p.chop(1);
    return p;
}

bool folderIsWritable(const QString& dir) {
    QFileInfo fi(dir);
    if (!fi.isDir())
        return false;
    // Actually creating a temporary file tests write access; the probe is removed again when it
    // goes out of scope.
    QTemporaryFile probe(dir + QStringLiteral("/.write-probe-XXXXXX"));
    return probe.open();
}

} // namespace

Paths::Paths(QString programDir, QString dataRoot)
    : m_programDir(withoutTrailingSlash(QDir::cleanPath(programDir))),
      m_dataRoot(withoutTrailingSlash(QDir::cleanPath(dataRoot))) {}

Paths Paths::forRunningProgram() {
    const QString programDir = QCoreApplication::applicationDirPath();
    const QString over = qEnvironmentVariable("QUORVEL_DATA");
    if (!over.isEmpty())
        return Paths(programDir, over);

    QString shipped = findEntry(programDir, QStringLiteral("DATA"));
    // When no DATA entry is found in any letter case, the expected path is used, so the
    // writability test fails and the per-user copy is set up.
    if (shipped.isEmpty())
        shipped = programDir + QStringLiteral("/DATA");
    if (folderIsWritable(shipped))
        return Paths(programDir, shipped);

    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    const QString userRoot = base + QStringLiteral("/quorvel/DATA");
    return Paths(programDir, seedUserDataRoot(shipped, userRoot));
}

QString Paths::seedUserDataRoot(const QString& shipped, const QString& userRoot) {
    QDir().mkpath(userRoot);
    // Hidden files and every subfolder are included.
    QDirIterator it(shipped, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    const QDir from(shipped);
    while (it.hasNext()) {
        const QString src = it.next();
        const QString target = userRoot + QLatin1Char('/') + from.relativeFilePath(src);
        // Files already present, including the user's own edits, are left as they are.
        if (QFileInfo::exists(target))
            continue;
        QDir().mkpath(QFileInfo(target).absolutePath());
        if (QFile::copy(src, target))
            QFile(target).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup |
                                         QFile::ReadOther);
    }
    return userRoot;
}

QString Paths::findEntry(const QString& dir, const QString& name) {
    if (name.isEmpty())
        return {};
    const QString exact = dir + QLatin1Char('/') + name;
    // The exact spelling is tried first, which saves a directory listing in the common case.
    if (QFileInfo::exists(exact))
        return exact;
    const QDir d(dir);
    // When several names differ only in case, the first match in listing order wins.
    const QStringList entries = d.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QString& e : entries) {
        if (e.compare(name, Qt::CaseInsensitive) == 0)
            return dir + QLatin1Char('/') + e;
    }
    return {};
}

QString Paths::resolve(const QString& relative) const {
    QString rel = relative;
    rel.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (QDir::isAbsolutePath(rel))
        return QDir::cleanPath(rel);
    QStringList segments = rel.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    segments.removeAll(QStringLiteral("."));
    if (segments.contains(QStringLiteral("..")))
        return {}; // relative paths never leave the program's folders

    QString current = m_programDir;
    int first = 0;
    // Example: "Data\bgsnd\ling.WAV" becomes [Data, bgsnd, ling.WAV]. The first segment selects
    // the data root, and the rest are looked up inside it.
    if (!segments.isEmpty() && segments.first().compare(QLatin1String("DATA"), Qt::CaseInsensitive) == 0) {
        current = m_dataRoot;
        first = 1;
    }
    bool exists = true;
    for (int i = first; i < segments.size(); ++i) {
        QString next;
        // Once a segment is missing nothing below it can exist, so the remaining segments are
        // appended as written without further lookups.
        if (exists)
            next = findEntry(current, segments[i]);
        if (next.isEmpty()) {
            exists = false;
            next = current + QLatin1Char('/') + segments[i];
        }
        current = next;
    }
    // An empty relative path gives the program folder itself.
    return current;
}
