#pragma once

#include <QColor>
#include <QString>
#include <optional>

class QWidget;

// Message boxes and the file, folder and colour dialogs. Texts may break lines
// with carriage returns; they show as line breaks. Filters are written
// "description|patterns|description|patterns", patterns separated by ';'.
class Dialogs {
public:
    enum class Icon { Information, Warning, Error, Question };
    enum class Buttons { Ok, OkCancel, YesNo };
    enum class Result { Ok, Cancel, Yes, No };

    virtual ~Dialogs() = default;
    virtual Result message(QWidget* owner, Icon icon, const QString& caption, const QString& text,
                           Buttons buttons = Buttons::Ok) = 0;
    // Empty when cancelled. `filterIndex` (0-based) receives the chosen filter.
    virtual QString saveFile(QWidget* owner, const QString& title, const QString& filter,
                             const QString& defaultExt, int* filterIndex = nullptr) = 0;
    virtual QString openFile(QWidget* owner, const QString& title, const QString& filter) = 0;
    virtual QString chooseFolder(QWidget* owner, const QString& title, const QString& start) = 0;
    virtual std::optional<QColor> chooseColour(QWidget* owner, const QColor& initial) = 0;

    static QString lineBreaks(const QString& text); // "\r\n" and "\r" → "\n"
    static QString qtFilter(const QString& filter); // "a|*.x;*.y" → "a (*.x *.y)"
};

class WidgetDialogs : public Dialogs {
public:
    Result message(QWidget* owner, Icon icon, const QString& caption, const QString& text,
                   Buttons buttons = Buttons::Ok) override;
    QString saveFile(QWidget* owner, const QString& title, const QString& filter, const QString& defaultExt,
                     int* filterIndex = nullptr) override;
    QString openFile(QWidget* owner, const QString& title, const QString& filter) override;
    QString chooseFolder(QWidget* owner, const QString& title, const QString& start) override;
    std::optional<QColor> chooseColour(QWidget* owner, const QColor& initial) override;
};
