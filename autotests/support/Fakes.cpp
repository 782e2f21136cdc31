/*
 * Implements the recording fakes. Each call appends what it was asked to a public list and answers
 * from a queue or a flag the test sets. When the queue runs dry it falls back to an empty or
 * default answer.
 */
#include "Fakes.h"

#include <QFileInfo>

QString FakeSound::lastName() const {
    return played.isEmpty() ? QString() : QFileInfo(played.last()).fileName();
}

// Every command is recorded and ok follows succeed. Only commands that begin with "status" get the
// scripted status; all others get an empty string.
QString FakeMusicDevice::send(const QString& command, bool* ok) {
    commands << command;
    if (ok)
        *ok = succeed;
    if (command.startsWith(QLatin1String("status")))
        return status;
    return {};
}

// The box is recorded before it is answered, so it counts even when the script gives the result.
// With no script, a Yes/No box answers Yes and any other box answers Ok.
Dialogs::Result FakeDialogs::message(QWidget*, Icon icon, const QString& caption, const QString& text,
                                     Buttons buttons) {
    boxes.append({icon, caption, text, buttons});
    if (!answers.isEmpty())
        return answers.dequeue();
    switch (buttons) {
    case Buttons::YesNo:
        return Result::Yes;
    default:
        return Result::Ok;
    }
}

// filterIndex is set even when the dialog counts as cancelled.
QString FakeDialogs::saveFile(QWidget*, const QString& title, const QString&, const QString&,
                              int* filterIndex) {
    fileDialogTitles << title;
    if (filterIndex)
        *filterIndex = fileFilterIndex;
    return files.isEmpty() ? QString() : files.dequeue();
}

QString FakeDialogs::openFile(QWidget*, const QString& title, const QString&) {
    fileDialogTitles << title;
    return files.isEmpty() ? QString() : files.dequeue();
}

QString FakeDialogs::chooseFolder(QWidget*, const QString& title, const QString&) {
    fileDialogTitles << title;
    return files.isEmpty() ? QString() : files.dequeue();
}

std::optional<QColor> FakeDialogs::chooseColour(QWidget*, const QColor&) {
    if (colours.isEmpty())
        return std::nullopt;
    return colours.dequeue();
}

QStringList FakeDialogs::captions() const {
    QStringList out;
    for (const Box& b : boxes)
        out << b.caption;
    return out;
}
