/*
 * Implements the desktop shell with Qt: addresses and existing files go to QDesktopServices,
 * programs start through QProcess without waiting for them, and the calculator is looked up on the
 * PATH.
 */
#include "Shell.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

bool DesktopShell::openUrl(const QString& url) {
    // Tolerant mode accepts loosely written addresses; one that still fails to parse returns false
    // without reaching the desktop.
    const QUrl u(url, QUrl::TolerantMode);
    if (!u.isValid())
        return false;
    return QDesktopServices::openUrl(u);
}

bool DesktopShell::openFile(const QString& path) {
    if (!QFileInfo::exists(path))
        return false;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

bool DesktopShell::startDetached(const QString& program, const QStringList& args) {
    const QFileInfo fi(program);
    // An absolute path must name an executable regular file, while a bare program name is passed
    // on for QProcess to find.
    if (fi.isAbsolute() && !(fi.isFile() && fi.isExecutable()))
        return false;
    return QProcess::startDetached(program, args);
}

QString DesktopShell::findCalculator() {
    // The order is the priority: the first name found on the PATH wins.
    static const char* const candidates[] = {"gnome-calculator", "kcalc",         "galculator",
                                             "mate-calc",        "qalculate-gtk", "xcalc"};
    for (const char* c : candidates) {
        const QString found = QStandardPaths::findExecutable(QString::fromLatin1(c));
        if (!found.isEmpty())
            return found;
    }
    return {};
}
