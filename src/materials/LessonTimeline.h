#pragma once

#include "Lesson.h"

#include <QList>
#include <limits>

// When everything of a lesson happens. Scenes play one after another: the
// caption comes in, the steps follow one by one (each waits for the one before
// to finish and be read), a short fade ends the scene, and the last scene
// stays on screen when the lesson is over. Times are milliseconds of an
// injected clock, so the player can be driven by a test.
class LessonTimeline {
public:
    static constexpr int kIntro = 700; // the caption band comes in
    static constexpr int kOutro = 450; // the scene fades before the next one
    static constexpr qint64 kNever = std::numeric_limits<qint64>::max();

    LessonTimeline() = default;
    explicit LessonTimeline(const Lesson::Script& script);

    int sceneCount() const { return int(m_scenes.size()); }
    int sceneLength(int scene) const;
    int stepStart(int scene, int step) const;
    qint64 totalLength() const;

    struct Frame {
        int scene = 0;
        int t = 0; // ms since the scene began
        bool finished = false;
        bool paused = false;
    };

    void start(qint64 now);
    void pause(qint64 now);
    void resume(qint64 now);
    void togglePause(qint64 now);
    // From the first scene again, playing.
    void replay(qint64 now);
    // To the beginning of a scene (clamped), keeping the pause state.
    void seekScene(int scene, qint64 now);

    bool started() const { return m_started; }
    bool paused() const { return m_paused; }
    Frame frame(qint64 now) const;
    bool finished(qint64 now) const { return frame(now).finished; }
    // Whether the picture moves at this moment; when it does not, the next
    // moment it will (kNever when it will not before the next input).
    bool animating(qint64 now) const;
    qint64 nextChange(qint64 now) const;

    // Where a step stands at time t of its scene: below 0 before it starts,
    // 0 … 1 while it moves, 1 afterwards (a step without movement jumps to 1).
    double progress(int scene, int step, int t) const;
    // The milliseconds since the step started (negative before).
    int stepTime(int scene, int step, int t) const { return t - stepStart(scene, step); }

private:
    struct SceneTimes {
        QList<int> starts;
        QList<int> anims;
        int length = 0;
    };
    QList<SceneTimes> m_scenes;
    qint64 elapsed(qint64 now) const;
    qint64 sceneBegin(int scene) const;
    bool m_started = false;
    bool m_paused = false;
    qint64 m_origin = 0;   // clock time at which the lesson's time was 0
    qint64 m_pausedAt = 0; // clock time of the pause
};
