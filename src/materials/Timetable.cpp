#include "Timetable.h"

#include "shell/Database.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcTimetable, "quorvel.materials.timetable")

namespace Timetable {

namespace {

const QString Table = QStringLiteral("Mylesson");

bool onTable(const Dataset& q) {
    if (!q.isOpen() || q.table() != Table)
        return false;
    for (int n = 1; n <= Boxes; ++n)
        if (!q.hasColumn(column(n)))
            return false;
    return true;
}

// The query on Mylesson, opened again only when another window moved it.
bool ensureOpen(Dataset& q) {
    if (onTable(q))
        return true;
    if (!q.open(Table, {}, {}, QStringLiteral("rowid"))) {
        qCWarning(lcTimetable) << "cannot read the timetable:" << q.lastError();
        return false;
    }
    if (!onTable(q)) {
        qCWarning(lcTimetable) << "the timetable lacks some of its columns";
        return false;
    }
    return true;
}

bool write(Dataset& q, const QStringList& boxes, bool nulls) {
    if (!ensureOpen(q))
        return false;
    // A missing record is made here rather than reported as damage.
    if (!(q.isEmpty() ? q.append() : q.first() && q.edit())) {
        qCWarning(lcTimetable) << "cannot edit the timetable:" << q.lastError();
        return false;
    }
    for (int n = 1; n <= Boxes; ++n) {
        // An empty box is stored as an empty text; only clearing stores nulls.
        const QString text = boxes.value(n - 1);
        q.setValue(column(n), nulls ? QVariant() : QVariant(text.isNull() ? QStringLiteral("") : text));
    }
    if (!q.post()) {
        qCWarning(lcTimetable) << "cannot write the timetable:" << q.lastError();
        q.cancel();
        return false;
    }
    return true;
}

} // namespace

QString column(int n) {
    return QStringLiteral("txt%1").arg(n);
}

bool read(Dataset& q, QStringList& boxes) {
    if (!q.open(Table, {}, {}, QStringLiteral("rowid"))) {
        qCWarning(lcTimetable) << "cannot read the timetable:" << q.lastError();
        return false;
    }
    return current(q, boxes);
}

bool current(const Dataset& q, QStringList& boxes) {
    if (!onTable(q)) {
        qCWarning(lcTimetable) << "the timetable query is not on its table";
        return false;
    }
    boxes.clear();
    // The first record is the current one while this window owns the query.
    for (int n = 1; n <= Boxes; ++n)
        boxes << (q.isEmpty() ? QString() : q.text(column(n)));
    return true;
}

bool save(Dataset& q, const QStringList& boxes) {
    return write(q, boxes, false);
}

bool clear(Dataset& q) {
    return write(q, {}, true);
}

} // namespace Timetable
