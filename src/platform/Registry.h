#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>

// The program's settings key with typed values, and the start-with-login entry.
// Names compare case-insensitively. Reading a value as another type than the
// stored one is an error, reported as WrongType.
class Registry {
public:
    enum class Type { Binary, String, DWord, Other };
    enum class Status { Ok, Missing, WrongType };

    struct Value {
        Type type = Type::String;
        QByteArray binary; // Binary
        QString string;    // String; for Other the raw text after '='
        quint32 dword = 0; // DWord

        static Value fromBinary(const QByteArray& b) { return {Type::Binary, b, {}, 0}; }
        static Value fromString(const QString& s) { return {Type::String, {}, s, 0}; }
        static Value fromDWord(quint32 d) { return {Type::DWord, {}, {}, d}; }
        bool operator==(const Value& o) const = default;
    };

    virtual ~Registry() = default;

    virtual std::optional<Value> read(const QString& name) = 0;
    virtual bool write(const QString& name, const Value& value) = 0;
    virtual bool remove(const QString& name) = 0;

    // Start with the desktop session: the full executable path while on.
    virtual std::optional<QString> runValue() = 0;
    virtual bool setRunValue(const QString& executable) = 0;
    virtual bool removeRunValue() = 0;

    Status readBinary(const QString& name, QByteArray& out);
    Status readString(const QString& name, QString& out);
    Status readInteger(const QString& name, qint32& out);
    bool writeBinary(const QString& name, const QByteArray& b) { return write(name, Value::fromBinary(b)); }
    bool writeString(const QString& name, const QString& s) { return write(name, Value::fromString(s)); }
    bool writeInteger(const QString& name, qint32 v) { return write(name, Value::fromDWord(quint32(v))); }
    bool exists(const QString& name) { return read(name).has_value(); }
};

// One value as a line of a ".reg" export file, and back.
namespace RegFormat {
struct Entry {
    QString name;
    Registry::Value value;
};
QString formatEntry(const Entry& e);
// Parses the values of the file's program key. Lines that are not values of that
// key (headers, comments, garbage, other keys) are skipped.
QList<Entry> parse(const QString& text);
QString serialize(const QList<Entry>& entries);
extern const QString KeyPath;
} // namespace RegFormat

// The back end: a ".reg"-syntax text file. Both programs write it, so every write
// locks, re-reads, changes one value and atomically replaces the file.
class FileRegistry : public Registry {
public:
    FileRegistry(QString file, QString autostartFile);
    // $QUORVEL_REGISTRY, else $XDG_CONFIG_HOME/tamblin/quorvel.reg; autostart entry
    // in $XDG_CONFIG_HOME/autostart/quorvel.desktop.
    static QString defaultFile();
    static QString defaultAutostartFile();

    std::optional<Value> read(const QString& name) override;
    bool write(const QString& name, const Value& value) override;
    bool remove(const QString& name) override;
    std::optional<QString> runValue() override;
    bool setRunValue(const QString& executable) override;
    bool removeRunValue() override;

    const QString& file() const { return m_file; }

private:
    QList<RegFormat::Entry> load() const;
    void removeLeftoverTempFiles() const;
    template <typename Change> bool update(Change change);

    QString m_file;
    QString m_autostart;
};
