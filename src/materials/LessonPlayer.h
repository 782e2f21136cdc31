#pragma once

#include "Lesson.h"
#include "LessonTimeline.h"

#include <QElapsedTimer>
#include <QImage>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>

class LessonPainter;

// Plays one lesson (.less) in its panel: the stage is drawn with QPainter at
// whatever size the panel has, scene follows scene by itself, and a click or
// the space bar pauses and goes on (or plays the lesson again once it is
// over); the arrow keys go to the scene before or after. The time comes from
// an injected clock, so a test can drive the animation step by step.
class LessonPlayer : public QWidget {
    Q_OBJECT
public:
    using Clock = std::function<qint64()>; // milliseconds, never going back
    explicit LessonPlayer(QWidget* parent = nullptr, Clock clock = {});
    ~LessonPlayer() override;

    // Reads and starts a lesson. False (and nothing plays) when the file is
    // missing or is not a lesson; `why` says which.
    bool load(const QString& file, QString* why = nullptr);
    // Stops and forgets the lesson.
    void unload();
    bool loaded() const { return m_painter != nullptr; }
    const Lesson::Script& script() const { return m_script; }
    const LessonTimeline& timeline() const { return m_timeline; }
    LessonTimeline::Frame frame() const { return m_timeline.frame(now()); }

    void togglePause();
    void replay();
    void nextScene();
    void previousScene();

    // Brings the picture to the clock's time and plans the next update: every
    // frame while something moves, otherwise the moment the next thing starts.
    void tick();
    // The interval the timer waits now (−1 when it waits for nothing).
    int nextTick() const { return m_timer.isActive() ? m_timer.interval() : -1; }
    // The frame at the clock's time, drawn at a size (previews, tests).
    QImage grabFrame(QSize size);

    // The pictures of the things to count for lessons in this folder.
    static QString itemFolder(const QString& lessonFile);

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    qint64 now() const { return m_clock(); }
    // `layered`: keep the part of the frame that stands still between frames.
    void render(QPainter& p, QSizeF size, bool layered);

    Clock m_clock;
    QElapsedTimer m_elapsed;
    QTimer m_timer;
    QTimer m_prefetch;
    Lesson::Script m_script;
    LessonTimeline m_timeline;
    std::unique_ptr<LessonPainter> m_painter;
    struct Still {
        int scene = -1;
        int settled = -1;
        QSize size;
        qreal dpr = 0;
        bool operator==(const Still&) const = default;
    };
    Still m_stillKey;
    QImage m_still;
};
