/*
 * Keeps the program's settings as named values under one fixed key, written in the registry export
 * text format and stored in a text file. Registry turns read() into typed reads with a status, and
 * RegFormat converts between that text and a list of name/value entries. FileRegistry reloads and
 * parses the whole file on every read. Every write goes through update(): take the lock file,
 * remove temporary files a killed write left behind, reload, apply the change, then replace the
 * file in one step. The autostart value lives apart, as a desktop entry whose Exec line holds the
 * escaped executable path.
 */
#include "Registry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStandardPaths>
#include <QStringList>

#include <algorithm>

Registry::Status Registry::readBinary(const QString& name, QByteArray& out) {
    const auto v = read(name);
    // out is assigned only when the status is Ok; otherwise it keeps whatever the caller put
    // there.
    if (!v)
        return Status::Missing;
    if (v->type != Type::Binary)
        return Status::WrongType;
    out = v->binary;
    return Status::Ok;
}

Registry::Status Registry::readString(const QString& name, QString& out) {
    const auto v = read(name);
    if (!v)
        return Status::Missing;
    if (v->type != Type::String)
        return Status::WrongType;
    out = v->string;
    return Status::Ok;
}

Registry::Status Registry::readInteger(const QString& name, qint32& out) {
    const auto v = read(name);
    if (!v)
        return Status::Missing;
    if (v->type != Type::DWord)
        return Status::WrongType;
    // The stored unsigned 32-bit value is reinterpreted as signed, so dword:ffffffff reads as -1.
    out = qint32(v->dword);
    return Status::Ok;
}

namespace RegFormat {

const QString KeyPath = QStringLiteral("HKEY_CURRENT_USER\\software\\tamblin\\quorvel");

namespace {

QString quote(const QString& s) {
    QString r;
    r.reserve(s.size() + 2);
    // Example: a"b\c is written as "a\"b\\c". A line break becomes \n, so each value stays on one
    // line.
    r += QLatin1Char('"');
    for (QChar c : s) {
        if (c == QLatin1Char('\\') || c == QLatin1Char('"'))
            r += QLatin1Char('\\');
        if (c == QLatin1Char('\n')) {
            r += QLatin1String("\\n");
            continue;
        }
        if (c == QLatin1Char('\r')) {
            r += QLatin1String("\\r");
            continue;
        }
        r += c;
    }
    r += QLatin1Char('"');
    return r;
}

// Reads a quoted string starting at text[pos] == '"'; returns false when unterminated.
bool unquote(const QString& text, int& pos, QString& out) {
    out.clear();
    // Skips the opening quote. On success pos ends just past the closing quote, where parse
    // expects '='.
    ++pos;
    while (pos < text.size()) {
        const QChar c = text[pos];
        if (c == QLatin1Char('\\') && pos + 1 < text.size()) {
            const QChar n = text[pos + 1];
            // \n and \r are restored; any other escaped character, such as \" or \\, is taken
            // literally. A backslash as the last character is kept as it is.
            out += n == QLatin1Char('n') ? QChar(u'\n') : n == QLatin1Char('r') ? QChar(u'\r') : n;
            pos += 2;
            continue;
        }
        if (c == QLatin1Char('"')) {
            ++pos;
            return true;
        }
        out += c;
        ++pos;
    }
    return false;
}

bool isHexDigit(QChar c) {
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) ||
           (c >= QLatin1Char('a') && c <= QLatin1Char('f')) ||
           (c >= QLatin1Char('A') && c <= QLatin1Char('F'));
}

bool parseHex(const QString& data, QByteArray& out) {
    out.clear();
    // Empty parts are skipped, so "" gives no bytes and succeeds, and "0a,,ff" gives two bytes.
    // Any part that is not exactly two hex digits fails the whole list.
    const QStringList parts = data.split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (const QString& p : parts) {
        const QString t = p.trimmed();
        if (t.size() != 2 || !isHexDigit(t[0]) || !isHexDigit(t[1]))
            return false;
        out.append(char(t.toInt(nullptr, 16)));
    }
    return true;
}

// Bytes as the export format lists them, 25 to a line.
QString hexList(const QByteArray& bytes) {
    QString hex;
    for (int i = 0; i < bytes.size(); ++i) {
        if (i > 0) {
            hex += QLatin1Char(',');
            // After every 25th byte the comma is followed by a backslash, a line break and two
            // spaces. So 26 bytes give one full line plus a line of two spaces and the last byte;
            // parse joins them again.
            if (i % 25 == 0)
                hex += QLatin1String("\\\n  ");
        }
        hex += QStringLiteral("%1").arg(quint8(bytes[i]), 2, 16, QLatin1Char('0'));
    }
    return hex;
}

// A value of another type, "hex(N):…", kept as its type number and bytes in one
// canonical unwrapped text, so that writing it back never leaves a dangling
// continuation.
std::optional<QString> canonicalOther(const QString& data) {
    const int close = data.indexOf(QLatin1Char(')'));
    // The caller has already matched "hex(". So close ≥ 5 demands at least one digit, close ≤ 12
    // allows at most eight, and ':' must follow ')'.
    if (close < 5 || close > 12 || close + 1 >= data.size() || data[close + 1] != QLatin1Char(':'))
        return std::nullopt;
    const QString number = data.mid(4, close - 4);
    if (!std::all_of(number.begin(), number.end(), isHexDigit))
        return std::nullopt;
    QByteArray bytes;
    if (!parseHex(data.mid(close + 2), bytes))
        return std::nullopt;
    QStringList list;
    for (char b : bytes)
        list << QStringLiteral("%1").arg(quint8(b), 2, 16, QLatin1Char('0'));
    // The number and bytes are rewritten in lower case without padding or spaces: "hex(0007):41,
    // 0A" becomes "hex(7):41,0a".
    return QStringLiteral("hex(%1):").arg(number.toUInt(nullptr, 16), 0, 16) + list.join(QLatin1Char(','));
}

} // namespace

QString formatEntry(const Entry& e) {
    QString line = quote(e.name) + QLatin1Char('=');
    switch (e.value.type) {
    case Registry::Type::String:
        return line + quote(e.value.string);
    case Registry::Type::DWord:
        // Always eight lower-case hex digits: 255 becomes dword:000000ff, the only width parse
        // accepts back.
        return line + QStringLiteral("dword:%1").arg(e.value.dword, 8, 16, QLatin1Char('0'));
    case Registry::Type::Binary:
        return line + QStringLiteral("hex:") + hexList(e.value.binary);
    case Registry::Type::Other: {
        // The stored text is canonical; its list wraps like a binary one.
        const int colon = e.value.string.indexOf(QLatin1Char(':'));
        QByteArray bytes;
        // The stored list is re-read so it wraps at 25 bytes a line like a binary value. Text that
        // does not parse is written unchanged.
        if (colon > 0 && parseHex(e.value.string.mid(colon + 1), bytes))
            return line + e.value.string.left(colon + 1) + hexList(bytes);
        return line + e.value.string;
    }
    }
    return line;
}

QList<Entry> parse(const QString& text) {
    // Join continuation lines: a hex list that ends in a backslash (spaces after
    // it allowed) goes on in the next line, unless that line starts a new value
    // or key, which ends the list instead of being swallowed by it.
    QStringList lines;
    QString pending;
    bool continuing = false;
    bool hexValue = false; // the pending line holds a hex value
    // Lines may end in "\r\n"; the '\r' is dropped before any test.
    for (QString raw : text.split(QLatin1Char('\n'))) {
        if (raw.endsWith(QLatin1Char('\r')))
            raw.chop(1);
        if (continuing) {
            const QString t = raw.trimmed();
            if (t.startsWith(QLatin1Char('"')) || t.startsWith(QLatin1Char('['))) {
                lines << pending;
                pending = raw;
                // The new line's own hex flag is set at once, because it may itself continue.
                hexValue = pending.contains(QLatin1String("=hex"));
            } else {
                // A continuation line is trimmed, dropping the two-space indent that hexList
                // writes.
                pending += t;
            }
        } else {
            pending = raw;
            // Only lines containing "=hex" (binary and other types) can continue; a string value
            // ending in a backslash ends there.
            hexValue = pending.contains(QLatin1String("=hex"));
        }
        qsizetype end = pending.size();
        while (end > 0 && pending[end - 1].isSpace())
            --end;
        continuing = hexValue && end > 0 && pending[end - 1] == QLatin1Char('\\');
        if (continuing) {
            // The backslash and any spaces after it are cut, leaving the comma before it to
            // separate the next bytes.
            pending.truncate(end - 1);
            continue;
        }
        lines << pending;
        pending.clear();
    }
    // A file ending in the middle of a list keeps what was collected.
    if (continuing)
        lines << pending;

    QList<Entry> entries;
    bool inKey = false;
    for (const QString& l : lines) {
        const QString line = l.trimmed();
        if (line.startsWith(QLatin1Char('['))) {
            // Only values under the program's own key are read, with the key header compared
            // case-insensitively. Any other [section] switches reading off until the key appears
            // again.
            inKey = line.endsWith(QLatin1Char(']')) &&
                    line.mid(1, line.size() - 2).compare(KeyPath, Qt::CaseInsensitive) == 0;
            continue;
        }
        // The version header, blank lines and any line not starting with a quote are skipped.
        if (!inKey || !line.startsWith(QLatin1Char('"')))
            continue;
        int pos = 0;
        Entry e;
        // A malformed or empty name drops only this line.
        if (!unquote(line, pos, e.name) || e.name.isEmpty())
            continue;
        if (pos >= line.size() || line[pos] != QLatin1Char('='))
            continue;
        const QString data = line.mid(pos + 1);
        if (data.startsWith(QLatin1Char('"'))) {
            int p = 0;
            QString s;
            // The quoted string must end the line; any text after it rejects the value.
            if (!unquote(data, p, s) || p != data.size())
                continue;
            e.value = Registry::Value::fromString(s);
        } else if (data.startsWith(QLatin1String("dword:"), Qt::CaseInsensitive)) {
            const QString hex = data.mid(6);
            bool ok = false;
            const quint32 d = hex.toUInt(&ok, 16);
            // Exactly eight hex digits are required: "dword:ff" is rejected even though it
            // converts.
            if (!ok || hex.size() != 8)
                continue;
            e.value = Registry::Value::fromDWord(d);
        } else if (data.startsWith(QLatin1String("hex:"), Qt::CaseInsensitive)) {
            QByteArray b;
            if (!parseHex(data.mid(4), b))
                continue;
            e.value = Registry::Value::fromBinary(b);
        } else if (data.startsWith(QLatin1String("hex("), Qt::CaseInsensitive)) {
            const auto other = canonicalOther(data);
            if (!other)
                continue;
            // Other types keep only their canonical text; the binary and dword fields stay empty.
            e.value = {Registry::Type::Other, {}, *other, 0};
        } else {
            continue;
        }
        // A later duplicate replaces an earlier one, as an import would.
        bool replaced = false;
        // The earlier entry keeps its place and name spelling and takes the later value.
        for (Entry& old : entries) {
            if (old.name.compare(e.name, Qt::CaseInsensitive) == 0) {
                old.value = e.value;
                replaced = true;
            }
        }
        if (!replaced)
            entries << e;
    }
    return entries;
}

QString serialize(const QList<Entry>& entries) {
    // The output names only the one key and lists the entries in list order. Other keys or
    // comments in the old file are therefore not carried into a rewrite.
    QString out =
        QStringLiteral("Windows Registry Editor Version 5.00\n\n[") + KeyPath + QStringLiteral("]\n");
    for (const Entry& e : entries)
        out += formatEntry(e) + QLatin1Char('\n');
    return out;
}

} // namespace RegFormat

FileRegistry::FileRegistry(QString file, QString autostartFile)
    : m_file(std::move(file)), m_autostart(std::move(autostartFile)) {}

QString FileRegistry::defaultFile() {
    const QString over = qEnvironmentVariable("QUORVEL_REGISTRY");
    if (!over.isEmpty())
        return over;
    // Without the environment override, the file lies under the user's generic configuration
    // folder.
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/tamblin/quorvel.reg");
}

QString FileRegistry::defaultAutostartFile() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/autostart/quorvel.desktop");
}

QList<RegFormat::Entry> FileRegistry::load() const {
    QFile f(m_file);
    // A missing or unreadable file counts as an empty registry, so reads report Missing and the
    // first write creates the file.
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return RegFormat::parse(QString::fromUtf8(f.readAll()));
}

std::optional<Registry::Value> FileRegistry::read(const QString& name) {
    // Each read reloads the whole file, so a change by another process is seen at once; parse has
    // already merged duplicates.
    for (const RegFormat::Entry& e : load()) {
        if (e.name.compare(name, Qt::CaseInsensitive) == 0)
            return e.value;
    }
    return std::nullopt;
}

void FileRegistry::removeLeftoverTempFiles() const {
    // A write killed between creating its temporary file and renaming it leaves
    // "<file>.XXXXXX" behind. Under the lock no other write is under way, so any
    // such file is a leftover.
    const QFileInfo info(m_file);
    const QRegularExpression temp(QLatin1Char('^') + QRegularExpression::escape(info.fileName()) +
                                  QStringLiteral("\\.[A-Za-z0-9]{6}$"));
    QDir dir = info.absoluteDir();
    const QStringList names =
        dir.entryList({info.fileName() + QStringLiteral(".*")}, QDir::Files | QDir::Hidden);
    for (const QString& name : names) {
        if (temp.match(name).hasMatch())
            dir.remove(name);
    }
}

template <typename Change> bool FileRegistry::update(Change change) {
    // The folder must exist before the lock file can be created in it.
    QDir().mkpath(QFileInfo(m_file).absolutePath());
    QLockFile lock(m_file + QStringLiteral(".lock"));
    // A write holds the lock for milliseconds; a lock left by a program that died
    // while taking it (before it could record its process) is taken over after 3 s.
    lock.setStaleLockTime(3000);
    // Waits up to 5 s. On timeout nothing is written and the caller gets false.
    if (!lock.tryLock(5000))
        return false;
    removeLeftoverTempFiles();
    // Loading only after taking the lock means two writers never start from the same old contents,
    // so neither loses the other's change.
    QList<RegFormat::Entry> entries = load();
    change(entries);
    QSaveFile out(m_file);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    out.write(RegFormat::serialize(entries).toUtf8());
    // QSaveFile replaces the file only when commit succeeds. The lock is released as it goes out
    // of scope after this.
    return out.commit();
}

bool FileRegistry::write(const QString& name, const Value& value) {
    return update([&](QList<RegFormat::Entry>& entries) {
        for (RegFormat::Entry& e : entries) {
            // A match keeps its stored name spelling and changes only the value. Only a new name
            // is appended, with the caller's spelling.
            if (e.name.compare(name, Qt::CaseInsensitive) == 0) {
                e.value = value;
                return;
            }
        }
        entries.append({name, value});
    });
}

bool FileRegistry::remove(const QString& name) {
    return update([&](QList<RegFormat::Entry>& entries) {
        // Every case-insensitive match is removed. Removing an absent name still rewrites the
        // file, and returns true when that write succeeds.
        entries.removeIf(
            [&](const RegFormat::Entry& e) { return e.name.compare(name, Qt::CaseInsensitive) == 0; });
    });
}

namespace {

// Exec= of a desktop entry: the path is one quoted argument, in which a double
// quote, back quote, dollar sign or backslash takes a backslash and a percent
// sign doubles (field codes); the whole value then takes the escapes of every
// string value (backslash, newline, tab, return), so a backslash in the path
// is written as four.
QString desktopExec(const QString& path) {
    QString quoted = QStringLiteral("\"");
    for (QChar c : path) {
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') || c == QLatin1Char('\\'))
            quoted += QLatin1Char('\\');
        quoted += c;
    }
    quoted += QLatin1Char('"');
    // The doubling comes after quoting, so the added backslashes are unaffected and each '%' in
    // the path ends as "%%".
    quoted.replace(QLatin1Char('%'), QLatin1String("%%"));
    QString out;
    for (QChar c : quoted) {
        // Example: the path a\b is quoted as "a\\b" and escaped to "a\\\\b", and the path /o/$x
        // becomes "/o/\\$x".
        if (c == QLatin1Char('\\'))
            out += QLatin1String("\\\\");
        else if (c == QLatin1Char('\n'))
            out += QLatin1String("\\n");
        else if (c == QLatin1Char('\t'))
            out += QLatin1String("\\t");
        else if (c == QLatin1Char('\r'))
            out += QLatin1String("\\r");
        else
            out += c;
    }
    return out;
}

// The reverse of desktopExec for a value this program wrote; an unquoted value
// (written by hand) is taken as the path.
QString desktopExecPath(const QString& value) {
    QString v;
    for (int i = 0; i < value.size(); ++i) {
        if (value[i] == QLatin1Char('\\') && i + 1 < value.size()) {
            const QChar n = value[++i];
            // First undoes the string escapes, including \s for a space.
            v += n == QLatin1Char('n')   ? QChar(u'\n')
                 : n == QLatin1Char('t') ? QChar(u'\t')
                 : n == QLatin1Char('r') ? QChar(u'\r')
                 : n == QLatin1Char('s') ? QChar(u' ')
                                         : n;
            continue;
        }
        v += value[i];
    }
    // Then restores each doubled percent sign.
    v.replace(QLatin1String("%%"), QLatin1String("%"));
    if (v.size() < 2 || !v.startsWith(QLatin1Char('"')) || !v.endsWith(QLatin1Char('"')))
        return v;
    QString out;
    // Finally strips the quotes and the quoting backslashes: "/o/\\$x" becomes "/o/\$x" and then
    // /o/$x.
    for (int i = 1; i + 1 < v.size(); ++i) {
        // A backslash escapes the next character, except that one directly before the closing
        // quote is kept.
        if (v[i] == QLatin1Char('\\') && i + 2 < v.size())
            ++i;
        out += v[i];
    }
    return out;
}

} // namespace

std::optional<QString> FileRegistry::runValue() {
    QFile f(m_autostart);
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    for (const QString& line : QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'))) {
        // The first Exec= line anywhere in the file is used, whatever its group. A file without
        // one gives no value.
        if (line.startsWith(QLatin1String("Exec=")))
            return desktopExecPath(line.mid(5).trimmed());
    }
    return std::nullopt;
}

bool FileRegistry::setRunValue(const QString& executable) {
    QDir().mkpath(QFileInfo(m_autostart).absolutePath());
    QSaveFile out(m_autostart);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    // The whole entry is rewritten each time, and QSaveFile replaces the file only on commit.
    const QString entry = QStringLiteral("[Desktop Entry]\nType=Application\nName=Quorvel\n"
                                         "Comment=小学数学学习软件\nExec=") +
                          desktopExec(executable) + QStringLiteral("\nX-GNOME-Autostart-enabled=true\n");
    out.write(entry.toUtf8());
    return out.commit();
}

bool FileRegistry::removeRunValue() {
    // An absent file already means no autostart, so it counts as success.
    if (!QFileInfo::exists(m_autostart))
        return true;
    return QFile::remove(m_autostart);
}
