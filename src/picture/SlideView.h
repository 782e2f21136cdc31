#pragma once

#include "TransitionRenderer.h"

#include <QElapsedTimer>
#include <QImage>
#include <QTimer>
#include <QWidget>

// The picture area of the album: a black background with the picture centred
// and scaled to fit, a thin grey frame, and the transitions between pictures,
// one step (3 of 100) every 30 ms. Steps follow the clock, so a late frame is
// made up by skipping ahead and a transition always lasts about a second.
class SlideView : public QWidget {
    Q_OBJECT
public:
    explicit SlideView(QWidget* parent = nullptr);

    // The picture the next transition brings in.
    void setPicture(const QImage& picture);
    bool hasPicture() const { return !m_next.isNull(); }
    // Shown in the empty area until a first picture arrives.
    void setEmptyText(const QString& text);
    // Runs transition `style` (0: a plain change) from what is shown to the picture.
    void execute(int style, quint64 seed);
    // Ends a running transition on its last frame.
    void stop();
    bool busy() const { return m_busy; }
    int style() const { return m_renderer.style(); }

    // What is on the screen, and the picture it shows (null before the first).
    const QImage& frame() const { return m_frame; }
    const QImage& shownPicture() const { return m_shown; }

    // The step clock: moves a running transition to step `step` (the timer does
    // this with the steps the elapsed time allows).
    void advanceTo(int step);
    // The frame of a picture at a size: black, the picture centred and fitted.
    static QImage compose(const QImage& picture, QSize size);

signals:
    void doubleClicked();
    void finished();

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;

private:
    void stepTimerTimeout();
    void finish();

    QString m_emptyText;
    QImage m_shown;
    QImage m_next;
    QImage m_frame;
    TransitionRenderer m_renderer;
    QTimer m_stepTimer;
    QElapsedTimer m_clock;
    int m_step = 0;
    bool m_busy = false;
};
