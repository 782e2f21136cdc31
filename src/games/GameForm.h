#pragma once

#include "controls/SkinnedForm.h"

#include <QImage>
#include <QTimer>

class QLabel;

// The window every game shares: 900 × 675, borderless and rounded, dragged by
// its background, with help, minimise, close and return buttons, a clock,
// the right and wrong marks, the game sounds and the picture libraries.
class GameForm : public SkinnedForm {
    Q_OBJECT
public:
    GameForm(App& app, const QString& className, QSize cornerEllipse, const QString& helpPage);

    TImage* imgbg = nullptr;
    TImage* imgbz = nullptr;
    TImage* imgmini = nullptr;
    TImage* imgclose = nullptr;
    TImage* imgfh = nullptr; // return ("imgfh" or "imgexit"), where the window has one

    const QString& helpPage() const { return m_helpPage; }

    // Help opens the game's page; without it, the help file itself.
    void helpClick();
    // A sound of the data folder; a missing one is silence.
    void playSound(const char* relative);
    // The hub's right or wrong mark, as the games copy it.
    QPixmap markPicture(bool right) const;
    // A picture of a picture library of the data folder ("bgshow.dll" is read
    // from Data\bgshow.rcc), by resource name; null when either is missing.
    bool loadPictureLibrary(const QString& module);
    QImage libraryPicture(const QString& module, const QString& name) const;

protected:
    // Builds the background and the top-right chrome; `returnName` adds the
    // return button at `returnPos`.
    void buildChrome(const QString& returnName = {}, QPoint returnPos = {});
    // Close and return; games override to stop their timers first.
    virtual void returnClick();

private:
    QString m_helpPage;
};

// A running clock: a one-second timer whose count is shown in a label.
class GameClock : public QObject {
    Q_OBJECT
public:
    enum class Format { Long, Short };
    GameClock(QLabel* label, Format format, QObject* parent = nullptr);
    QTimer timer;
    int Tag = 0;    // seconds counted
    int wrapAt = 0; // the count restarts at 0 here (0: never)
    void reset();   // count 0, "00:00:00" (or "00:00")
    void start() { timer.start(); }
    void stop() { timer.stop(); }
    bool isActive() const { return timer.isActive(); }
    void tick();
    void show();

signals:
    void ticked(int seconds);

private:
    QLabel* m_label;
    Format m_format;
};
