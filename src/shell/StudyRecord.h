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
// Copies `chosen` over the database file `target`, keeping the previous one as
// target + ".bak"; `target` is replaced in one rename, so it is a whole,
// readable database at every moment. Anything at `target` that is not a plain
// file is left alone. The caller closes its connection to `target` first.
Restore restore(const QString& chosen, const QString& target);

} // namespace StudyRecord
