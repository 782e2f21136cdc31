#pragma once

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

// One SQLite database file, opened by the steps every site of the program uses:
// close, set the file, open, check. A file that is absent, is not a database or
// lacks one of the tables the site needs does not open.
class Connection {
public:
    explicit Connection(const QString& name);
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    bool open(const QString& file, const QStringList& requiredTables = {});
    // Opens the file last set again (a query run on a closed connection does this).
    bool reopen();
    void close();
    bool isOpen() const;
    QSqlDatabase db() const;
    const QString& file() const { return m_file; }
    const QString& name() const { return m_name; }
    const QString& lastError() const { return m_error; }

private:
    QString m_name;
    QString m_connection;
    QString m_file;
    QStringList m_required;
    QString m_error;
};

// A query result held as rows with a current record, the way the windows walk
// and edit a result: move to a record number, read fields, edit and post, append,
// delete. Table and column names come from the program's fixed lists; every
// value is bound.
class Dataset {
public:
    explicit Dataset(Connection* connection = nullptr) : m_connection(connection) {}

    void setConnection(Connection* c);
    Connection* connection() const { return m_connection; }

    // select * from table [where …] [order by …] [limit n]; `where` uses ? for values.
    bool open(const QString& table, const QString& where = {}, const QVariantList& binds = {},
              const QString& orderBy = {}, int limit = -1);
    bool reopen();
    void close();
    bool isOpen() const { return m_open; }

    int recordCount() const { return int(m_rows.size()); }
    int recNo() const { return m_rows.isEmpty() ? 0 : m_current + 1; } // 1-based
    bool moveTo(int recno);
    bool first() { return moveTo(1); }
    bool last() { return moveTo(recordCount()); }
    bool next();
    bool prior();
    bool isEmpty() const { return m_rows.isEmpty(); }

    bool hasColumn(const QString& column) const;
    QVariant value(const QString& column) const;
    QString text(const QString& column) const;
    qint64 integer(const QString& column) const;
    QByteArray blob(const QString& column) const;

    bool edit();
    bool append();
    void setValue(const QString& column, const QVariant& value);
    bool post();
    void cancel();
    bool deleteCurrent();

    const QString& table() const { return m_table; }
    const QStringList& columns() const { return m_columns; }
    const QString& lastError() const { return m_error; }

    static bool isIdentifier(const QString& name);

private:
    bool fail(const QString& error);
    bool readRow(qint64 rowid, QVariantList& row);

    Connection* m_connection = nullptr;
    bool m_open = false;
    QString m_table;
    QString m_where;
    QVariantList m_binds;
    QString m_orderBy;
    int m_limit = -1;
    QStringList m_columns; // without the row id
    QList<qint64> m_rowids;
    QList<QVariantList> m_rows;
    int m_current = 0;
    enum class Mode { Browse, Edit, Insert } m_mode = Mode::Browse;
    QVariantMap m_pending;
    QString m_error;
};
