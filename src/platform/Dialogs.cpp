/*
 * Implements the Dialogs interface with Qt's message box and its file, folder and colour dialogs.
 * Texts pass through lineBreaks, and pipe-separated filters are rewritten by qtFilter into Qt's
 * "description (patterns)" entries joined by ";;". saveFile uses that one translated list both to
 * fill the dialog and to turn the chosen filter back into a 0-based index.
 */
#include "Dialogs.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QStringList>

QString Dialogs::lineBreaks(const QString& text) {
    QString t = text;
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    // Once "\r\n" has become "\n", any lone "\r" left is a break of its own. Doing the steps the
    // other way round would turn "\r\n" into two breaks.
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return t;
}

QString Dialogs::qtFilter(const QString& filter) {
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList out;
    // Parts are taken in pairs, and a trailing description without patterns is dropped. Example:
    // "文本|*.txt; *.doc|全部|*.*" gives "文本 (*.txt *.doc);;全部 (*.*)".
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QStringList patterns = parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts);
        for (QString& p : patterns)
            p = p.trimmed();
        out << parts[i].trimmed() + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
    }
    return out.join(QStringLiteral(";;"));
}

Dialogs::Result WidgetDialogs::message(QWidget* owner, Icon icon, const QString& caption, const QString& text,
                                       Buttons buttons) {
    QMessageBox box(owner);
    box.setWindowTitle(caption);
    box.setText(lineBreaks(text));
    switch (icon) {
    case Icon::Information:
        box.setIcon(QMessageBox::Information);
        break;
    case Icon::Warning:
        box.setIcon(QMessageBox::Warning);
        break;
    case Icon::Error:
        box.setIcon(QMessageBox::Critical);
        break;
    case Icon::Question:
        box.setIcon(QMessageBox::Question);
        break;
    }
    QPushButton* first = nullptr;
    QPushButton* second = nullptr;
    switch (buttons) {
    case Buttons::Ok:
        first = box.addButton(QStringLiteral("确定"), QMessageBox::AcceptRole);
        break;
    case Buttons::OkCancel:
        first = box.addButton(QStringLiteral("确定"), QMessageBox::AcceptRole);
        second = box.addButton(QStringLiteral("取消"), QMessageBox::RejectRole);
        break;
    case Buttons::YesNo:
        first = box.addButton(QStringLiteral("是(&Y)"), QMessageBox::YesRole);
        second = box.addButton(QStringLiteral("否(&N)"), QMessageBox::NoRole);
        break;
    }
    // The first button is the default and the second, if any, answers Escape.
    box.setDefaultButton(first);
    if (second)
        box.setEscapeButton(second);
    box.exec();
    // Closing the box any way other than with the first button counts as the negative answer:
    // Escape, the second button or the window's close button.
    const bool yes = box.clickedButton() == first;
    if (buttons == Buttons::YesNo)
        return yes ? Result::Yes : Result::No;
    // With a single button the answer is Ok however the box was closed.
    if (buttons == Buttons::Ok)
        return Result::Ok;
    return yes ? Result::Ok : Result::Cancel;
}

QString WidgetDialogs::saveFile(QWidget* owner, const QString& title, const QString& filter,
                                const QString& defaultExt, int* filterIndex) {
    QFileDialog dlg(owner, title);
    dlg.setAcceptMode(QFileDialog::AcceptSave);
    dlg.setFileMode(QFileDialog::AnyFile);
    const QString qf = qtFilter(filter);
    dlg.setNameFilters(qf.split(QStringLiteral(";;")));
    QString ext = defaultExt;
    // "*.txt" and ".txt" both become "txt", the form setDefaultSuffix takes.
    ext.remove(QLatin1Char('*')).remove(QLatin1Char('.'));
    dlg.setDefaultSuffix(ext);
    // A name typed without an extension gets the one of the chosen filter.
    QObject::connect(&dlg, &QFileDialog::filterSelected, &dlg, [&dlg](const QString& chosen) {
        // Takes the first pattern's extension: "文本 (*.txt *.doc)" gives "txt", cut at the space. A
        // "*.*" filter yields "*", which is ignored, so the previous suffix stays.
        const qsizetype star = chosen.indexOf(QStringLiteral("*."));
        if (star < 0)
            return;
        QString suffix = chosen.mid(star + 2);
        const qsizetype end = suffix.indexOf(QRegularExpression(QStringLiteral("[ );]")));
        if (end >= 0)
            suffix.truncate(end);
        if (!suffix.isEmpty() && suffix != QLatin1String("*"))
            dlg.setDefaultSuffix(suffix);
    });
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty())
        return {};
    if (filterIndex)
        *filterIndex = int(qf.split(QStringLiteral(";;")).indexOf(dlg.selectedNameFilter()));
    return dlg.selectedFiles().first();
}

QString WidgetDialogs::openFile(QWidget* owner, const QString& title, const QString& filter) {
    return QFileDialog::getOpenFileName(owner, title, QString(), qtFilter(filter));
}

QString WidgetDialogs::chooseFolder(QWidget* owner, const QString& title, const QString& start) {
    return QFileDialog::getExistingDirectory(owner, title, start);
}

std::optional<QColor> WidgetDialogs::chooseColour(QWidget* owner, const QColor& initial) {
    const QColor c = QColorDialog::getColor(initial, owner);
    if (!c.isValid())
        return std::nullopt;
    return c;
}
