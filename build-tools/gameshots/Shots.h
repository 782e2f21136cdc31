#pragma once

#include "platform/Dialogs.h"

#include <QImage>

class App;
class QWidget;

// What the preview renderer and the window screenshots share.
namespace Shots {

// Shows the window off screen (once) and renders it as it looks now.
QImage grab(QWidget& w);
bool save(const QImage& img, const QString& file);

// Message boxes answered at once: Yes to a question, OK to the rest.
class QuietDialogs : public Dialogs {
public:
    Result message(QWidget*, Icon, const QString&, const QString&, Buttons buttons = Buttons::Ok) override;
    QString saveFile(QWidget*, const QString&, const QString&, const QString&, int*) override { return {}; }
    QString openFile(QWidget*, const QString&, const QString&) override { return {}; }
    QString chooseFolder(QWidget*, const QString&, const QString&) override { return {}; }
    std::optional<QColor> chooseColour(QWidget*, const QColor&) override { return {}; }
};

// The games of the centre a little way into a game.
QImage numberPairs(App& app, bool difference);
QImage guessNumber(App& app);
QImage matchPairs(App& app);

// Screenshots of every game window in the states a child meets, into `folder`.
bool windows(App& app, const QString& folder);

} // namespace Shots
