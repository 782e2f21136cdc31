#pragma once

// Reading written reports back with the system's own tools, as a user's
// other programs would: pdftotext for PDF, unrtf for RTF.

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>

namespace ReadBack {

inline QString run(const QString& program, const QStringList& args, bool* ok = nullptr) {
    QProcess p;
    p.start(program, args);
    const bool done = p.waitForFinished(60000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    if (ok)
        *ok = done;
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The text of a PDF line by line as it stands on the pages; pages end with a
// form feed.
inline QString pdfText(const QString& file, bool* ok = nullptr) {
    return run(QStringLiteral("pdftotext"),
               {QStringLiteral("-layout"), QStringLiteral("-enc"), QStringLiteral("UTF-8"), file,
                QStringLiteral("-")},
               ok);
}

// The lines of an RTF file as `unrtf --text` reads them, without its banner.
// unrtf's stock text output writes characters beyond Latin-1 as single
// bytes, so it gets a copy of its configuration that writes them as numeric
// references, which are decoded here.
inline QStringList rtfLines(const QString& file, bool* ok = nullptr) {
    if (ok)
        *ok = false;
    const QString version = [] {
        QProcess p;
        p.start(QStringLiteral("unrtf"), {QStringLiteral("--version")});
        p.waitForFinished(10000);
        return QString::fromUtf8(p.readAllStandardError() + p.readAllStandardOutput());
    }();
    const QRegularExpressionMatch where =
        QRegularExpression(QStringLiteral("search path is: (\\S+)")).match(version);
    const QString confDir = where.hasMatch() ? where.captured(1) : QStringLiteral("/usr/share/unrtf/");
    static QTemporaryDir dir;
    const QDir source(confDir);
    for (const QString& name : source.entryList(QDir::Files)) {
        QFile::remove(dir.filePath(name));
        QFile::copy(source.filePath(name), dir.filePath(name));
    }
    QFile conf(dir.filePath(QStringLiteral("text.conf")));
    if (!conf.open(QIODevice::Append))
        return {};
    conf.write("\nunisymbol_print\n\t&#%;\n");
    conf.close();

    bool done = false;
    QString text =
        run(QStringLiteral("unrtf"),
            {QStringLiteral("-P"), dir.path(), QStringLiteral("--nopict"), QStringLiteral("--text"), file},
            &done);
    if (!done)
        return {};
    static const QRegularExpression entity(QStringLiteral("&#(\\d+);"));
    QString decoded;
    qsizetype last = 0;
    for (auto it = entity.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        decoded += text.mid(last, m.capturedStart() - last);
        const char32_t code = m.captured(1).toUInt();
        decoded += QString::fromUcs4(&code, 1);
        last = m.capturedEnd();
    }
    decoded += text.mid(last);

    QStringList lines = decoded.split(QLatin1Char('\n'));
    // The banner: comment lines, then a rule.
    const qsizetype rule = lines.indexOf(QStringLiteral("-----------------"));
    if (rule >= 0)
        lines = lines.mid(rule + 1);
    while (!lines.isEmpty() && lines.first().trimmed().isEmpty())
        lines.removeFirst();
    while (!lines.isEmpty() && lines.last().trimmed().isEmpty())
        lines.removeLast();
    if (ok)
        *ok = true;
    return lines;
}

} // namespace ReadBack
