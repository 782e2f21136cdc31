#pragma once

#include <QString>

// Where the program and its data live. Relative paths are written the way the
// windows name them ("DATA\new.txt", "Data\bgsnd\ling.WAV"): backslashes or
// slashes, any letter case. "DATA"/"Data" as first segment means the data root,
// which is the shipped DATA folder when writable, else a per-user copy of it.
class Paths {
public:
    Paths(QString programDir, QString dataRoot);

    // Program folder = the executable's folder. Data root chosen by the rule above;
    // QUORVEL_DATA overrides it (used by the benchmarks and the run script).
    static Paths forRunningProgram();

    // The per-user data root, seeded from `shipped`: missing files are copied,
    // the user's own files are never overwritten.
    static QString seedUserDataRoot(const QString& shipped, const QString& userRoot);

    const QString& programDir() const { return m_programDir; }
    const QString& dataRoot() const { return m_dataRoot; }

    // Absolute native path of a relative path. Every existing segment is matched
    // case-insensitively; segments that do not exist yet are kept as written.
    QString resolve(const QString& relative) const;

    // Case-insensitive lookup of one name inside a folder; empty when absent.
    static QString findEntry(const QString& dir, const QString& name);

private:
    QString m_programDir;
    QString m_dataRoot;
};
