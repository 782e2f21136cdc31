#pragma once

#include "Database.h"

#include <QString>

// The user's own database: opened by the login window each time it is shown and
// used by every window that reads or writes the user's tables.
struct UserDatabase {
    Connection adoconself{QStringLiteral("adoconself")};
    Dataset ADOQueself{&adoconself};
    static QString relativeFile() { return QStringLiteral("DATA\\User\\默认用户.mat"); }
};
