/*
 * Wraps Qt's SQLite driver in a named Connection and an in-memory Dataset cursor. A Connection
 * registers its own QSqlDatabase entry, opens a file only if it exists, reads as a database and
 * has the required tables, and remembers file and tables so reopen can repeat the same steps. A
 * Dataset copies a whole select into m_rows, keeping each row's rowid in m_rowids; navigation,
 * reads and pending edits then work on that copy, and post or deleteCurrent write back by rowid
 * and refresh or drop the local row. The Dataset holds its Connection by plain pointer.
 */
#include "Database.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

namespace {
// Column lookups ignore case, so value("ID") finds a column named id; returns the first match or
// -1.
qsizetype columnIndex(const QStringList& columns, const QString& name) {
    for (qsizetype i = 0; i < columns.size(); ++i)
        if (columns[i].compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}
// Wraps a name in double quotes without escaping anything inside, which is why names pass
// isIdentifier before they reach SQL.
QString quoted(const QString& identifier) {
    return QLatin1Char('"') + identifier + QLatin1Char('"');
}
} // namespace

Connection::Connection(const QString& name)
    : m_name(name), m_connection(name + QStringLiteral("#") + QString::number(quintptr(this), 16)) {}

Connection::~Connection() {
    close();
    QSqlDatabase::removeDatabase(m_connection);
}

bool Connection::open(const QString& file, const QStringList& requiredTables) {
    // Closing first lets one Connection switch files; file and tables are stored before any check
    // so that reopen can retry even after a failure.
    close();
    m_file = file;
    m_required = requiredTables;
    m_error.clear();
    // Checked up front because SQLite would create a new empty database for a missing path.
    if (!QFileInfo(file).isFile()) {
        m_error = QStringLiteral("file not found: ") + file;
        return false;
    }
    // The driver entry is created on the first open and reused afterwards, so each object has at
    // most one registration.
    QSqlDatabase db = QSqlDatabase::contains(m_connection)
                          ? QSqlDatabase::database(m_connection, false)
                          : QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
    db.setDatabaseName(file);
    // Waits up to 30 seconds for a lock held elsewhere before a statement fails as busy.
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=30000"));
    if (!db.open()) {
        m_error = db.lastError().text();
        return false;
    }
    // SQLite reads the file only on the first statement: this is where a file
    // that is not a database is found out.
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("select name from sqlite_master where type = 'table'"))) {
        m_error = q.lastError().text();
        db.close();
        return false;
    }
    QStringList tables;
    while (q.next())
        tables << q.value(0).toString().toLower();
    for (const QString& t : requiredTables) {
        if (!tables.contains(t.toLower())) {
            m_error = QStringLiteral("missing table ") + t;
            // The query is finished before the close so no active statement remains on the
            // database being closed.
            q.finish();
            db.close();
            return false;
        }
    }
    return true;
}

bool Connection::reopen() {
    // Already open counts as success; a Connection never given a file fails.
    if (isOpen())
        return true;
    if (m_file.isEmpty())
        return false;
    return open(m_file, m_required);
}

void Connection::close() {
    if (QSqlDatabase::contains(m_connection)) {
        QSqlDatabase db = QSqlDatabase::database(m_connection, false);
        if (db.isOpen())
            db.close();
    }
}

bool Connection::isOpen() const {
    return QSqlDatabase::contains(m_connection) && QSqlDatabase::database(m_connection, false).isOpen();
}

QSqlDatabase Connection::db() const {
    return QSqlDatabase::database(m_connection, false);
}

bool Dataset::isIdentifier(const QString& name) {
    // Letters or underscore, then letters, digits or underscore, Unicode letters included: book1
    // passes, while 1book, "a b" or any name with a quote fails.
    static const QRegularExpression re(QStringLiteral("^[\\p{L}_][\\p{L}\\p{N}_]*$"));
    return re.match(name).hasMatch();
}

void Dataset::setConnection(Connection* c) {
    close();
    m_connection = c;
}

bool Dataset::fail(const QString& error) {
    m_error = error;
    return false;
}

bool Dataset::open(const QString& table, const QString& where, const QVariantList& binds,
                   const QString& orderBy, int limit) {
    // Stores the query parts so a later reopen reruns the same select.
    close();
    m_table = table;
    m_where = where;
    m_binds = binds;
    m_orderBy = orderBy;
    m_limit = limit;
    return reopen();
}

bool Dataset::reopen() {
    // State is cleared before any check, so a failed reopen leaves an empty, closed dataset.
    m_open = false;
    m_rows.clear();
    m_rowids.clear();
    m_columns.clear();
    m_current = 0;
    m_mode = Mode::Browse;
    m_pending.clear();
    if (!m_connection || !m_connection->reopen())
        return fail(QStringLiteral("connection closed"));
    if (!isIdentifier(m_table))
        return fail(QStringLiteral("bad table name"));
    // The rowid comes first under its own alias, so column 0 is skipped when names and values are
    // collected. E.g. open("book1", "chapter = ?", {3}, "id", 10) runs select rowid as "__rowid",
    // * from "book1" where chapter = ? order by id limit 10.
    QString sql = QStringLiteral("select rowid as \"__rowid\", * from ") + quoted(m_table);
    if (!m_where.isEmpty())
        sql += QStringLiteral(" where ") + m_where;
    if (!m_orderBy.isEmpty())
        sql += QStringLiteral(" order by ") + m_orderBy;
    // A negative limit adds no limit clause.
    if (m_limit >= 0)
        sql += QStringLiteral(" limit ") + QString::number(m_limit);
    QSqlQuery q(m_connection->db());
    q.setForwardOnly(true);
    if (!q.prepare(sql))
        return fail(q.lastError().text());
    // Binds are positional, in the order the where text uses its ? marks.
    for (const QVariant& v : std::as_const(m_binds))
        q.addBindValue(v);
    if (!q.exec())
        return fail(q.lastError().text());
    const QSqlRecord rec = q.record();
    for (int i = 1; i < rec.count(); ++i)
        m_columns << rec.fieldName(i);
    // Every row is copied into memory in one forward pass; the file is not read again until reopen
    // or a post.
    while (q.next()) {
        m_rowids << q.value(0).toLongLong();
        QVariantList row;
        row.reserve(m_columns.size());
        for (int i = 1; i < rec.count(); ++i)
            row << q.value(i);
        m_rows << row;
    }
    m_open = true;
    m_error.clear();
    return true;
}

void Dataset::close() {
    // Unlike reopen, close keeps m_columns, so columns() still lists the last result's names.
    m_open = false;
    m_rows.clear();
    m_rowids.clear();
    m_current = 0;
    m_mode = Mode::Browse;
    m_pending.clear();
}

bool Dataset::moveTo(int recno) {
    // recno is 1-based; on failure the current record and any pending edit stay as they were.
    if (!m_open || recno < 1 || recno > m_rows.size())
        return fail(QStringLiteral("no such record"));
    // Moving, even to the same record, discards any unposted edit or insert.
    m_mode = Mode::Browse;
    m_pending.clear();
    m_current = recno - 1;
    return true;
}

bool Dataset::next() {
    // Fails past the last record, and prior fails before the first, because moveTo rejects 0 and
    // recordCount() + 1.
    return moveTo(recNo() + 1);
}
bool Dataset::prior() {
    return moveTo(recNo() - 1);
}

bool Dataset::hasColumn(const QString& column) const {
    return columnIndex(m_columns, column) >= 0;
}

QVariant Dataset::value(const QString& column) const {
    // While editing or inserting, a pending value wins; inserting gives null for unset columns
    // rather than falling back to the current row.
    if (m_mode != Mode::Browse) {
        for (auto it = m_pending.cbegin(); it != m_pending.cend(); ++it)
            if (it.key().compare(column, Qt::CaseInsensitive) == 0)
                return it.value();
        if (m_mode == Mode::Insert)
            return {};
    }
    if (!m_open || m_rows.isEmpty())
        return {};
    const qsizetype i = columnIndex(m_columns, column);
    if (i < 0)
        return {};
    return m_rows[m_current][i];
}

QString Dataset::text(const QString& column) const {
    const QVariant v = value(column);
    return v.isNull() ? QString() : v.toString();
}

qint64 Dataset::integer(const QString& column) const {
    return value(column).toLongLong();
}

QByteArray Dataset::blob(const QString& column) const {
    return value(column).toByteArray();
}

bool Dataset::edit() {
    // Only a loaded, non-empty result can be edited; starting an edit drops earlier pending
    // values.
    if (!m_open || m_rows.isEmpty())
        return fail(QStringLiteral("no record to edit"));
    m_mode = Mode::Edit;
    m_pending.clear();
    return true;
}

bool Dataset::append() {
    if (!m_open)
        return fail(QStringLiteral("dataset closed"));
    // Append works on an empty result too; the row is only created by post.
    m_mode = Mode::Insert;
    m_pending.clear();
    return true;
}

void Dataset::setValue(const QString& column, const QVariant& v) {
    // Setting a value while browsing first starts an edit of the current record.
    if (m_mode == Mode::Browse)
        edit();
    m_pending[column] = v;
}

void Dataset::cancel() {
    m_mode = Mode::Browse;
    m_pending.clear();
}

bool Dataset::readRow(qint64 rowid, QVariantList& row) {
    // Reloads one row by rowid in m_columns order, so the local copy shows what the database
    // actually stored.
    QSqlQuery q(m_connection->db());
    q.prepare(QStringLiteral("select * from ") + quoted(m_table) + QStringLiteral(" where rowid = ?"));
    q.addBindValue(rowid);
    if (!q.exec() || !q.next())
        return fail(q.lastError().text());
    row.clear();
    const QSqlRecord rec = q.record();
    for (const QString& c : std::as_const(m_columns))
        row << q.value(rec.indexOf(c));
    return true;
}

bool Dataset::post() {
    // Nothing to write in Browse mode counts as success.
    if (m_mode == Mode::Browse)
        return true;
    if (!m_connection || !m_connection->isOpen())
        return fail(QStringLiteral("connection closed"));
    QStringList cols;
    QVariantList vals;
    for (auto it = m_pending.cbegin(); it != m_pending.cend(); ++it) {
        // Every pending column is checked before any SQL runs, so an unknown name fails with no
        // write and the pending values kept.
        if (!isIdentifier(it.key()) || !hasColumn(it.key()))
            return fail(QStringLiteral("no column ") + it.key());
        cols << it.key();
        vals << it.value();
    }
    QSqlQuery q(m_connection->db());
    if (m_mode == Mode::Edit) {
        // An edit with no changed columns ends without running a statement.
        if (cols.isEmpty()) {
            cancel();
            return true;
        }
        QStringList sets;
        for (const QString& c : cols)
            sets << quoted(c) + QStringLiteral(" = ?");
        q.prepare(QStringLiteral("update ") + quoted(m_table) + QStringLiteral(" set ") +
                  sets.join(QStringLiteral(", ")) + QStringLiteral(" where rowid = ?"));
        for (const QVariant& v : vals)
            q.addBindValue(v);
        // The rowid is bound last, matching the where placeholder that follows the set list.
        q.addBindValue(m_rowids[m_current]);
        if (!q.exec())
            return fail(q.lastError().text());
        QVariantList row;
        if (!readRow(m_rowids[m_current], row))
            return false;
        m_rows[m_current] = row;
    } else {
        QStringList marks;
        for (int i = 0; i < cols.size(); ++i)
            marks << QStringLiteral("?");
        QStringList qcols;
        for (const QString& c : cols)
            qcols << quoted(c);
        // An insert with no values lets the table fill every column with its defaults.
        if (cols.isEmpty())
            q.prepare(QStringLiteral("insert into ") + quoted(m_table) + QStringLiteral(" default values"));
        else
            q.prepare(QStringLiteral("insert into ") + quoted(m_table) + QLatin1Char('(') +
                      qcols.join(QStringLiteral(", ")) + QStringLiteral(") values (") +
                      marks.join(QStringLiteral(", ")) + QLatin1Char(')'));
        for (const QVariant& v : vals)
            q.addBindValue(v);
        if (!q.exec())
            return fail(q.lastError().text());
        // Under SQLite lastInsertId is the new rowid, which readRow uses to fetch the stored row.
        const qint64 rowid = q.lastInsertId().toLongLong();
        QVariantList row;
        if (!readRow(rowid, row))
            return false;
        // The new row is appended and made current, wherever the order by clause would have placed
        // it.
        m_rowids << rowid;
        m_rows << row;
        m_current = int(m_rows.size()) - 1;
    }
    m_mode = Mode::Browse;
    m_pending.clear();
    return true;
}

bool Dataset::deleteCurrent() {
    if (!m_open || m_rows.isEmpty())
        return fail(QStringLiteral("no record to delete"));
    if (!m_connection || !m_connection->isOpen())
        return fail(QStringLiteral("connection closed"));
    QSqlQuery q(m_connection->db());
    q.prepare(QStringLiteral("delete from ") + quoted(m_table) + QStringLiteral(" where rowid = ?"));
    q.addBindValue(m_rowids[m_current]);
    if (!q.exec())
        return fail(q.lastError().text());
    // Zero rows changed means the row was already deleted elsewhere; the local copy is then left
    // in place.
    if (q.numRowsAffected() == 0)
        return fail(QStringLiteral("record already gone"));
    m_rows.removeAt(m_current);
    m_rowids.removeAt(m_current);
    // The next row moves into the deleted slot; deleting the last row steps back, e.g. three rows
    // with index 2 deleted leaves index 1, and deleting the only row leaves an empty result with
    // recNo 0.
    if (m_current >= m_rows.size() && m_current > 0)
        --m_current;
    m_mode = Mode::Browse;
    m_pending.clear();
    return true;
}
