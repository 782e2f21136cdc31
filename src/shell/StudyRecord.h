#pragma once

#include <QString>

// Backup and restore of the user's database file. Neither ever leaves the
// record in use broken: files are written beside the target and renamed into
// place.
namespace StudyRecord {

bool backup(const QString& source, const QString& target);

// True when `file` is an SQLite database with the profile table.
bool isUserDatabase(const QString& file);

enum class Restore { Done, SameFile, NotADatabase, Failed };
// Copies `chosen` over `target`, keeping the previous target as target + ".bak".
// The caller closes its connection to `target` first.
Restore restore(const QString& chosen, const QString& target);

} // namespace StudyRecord
