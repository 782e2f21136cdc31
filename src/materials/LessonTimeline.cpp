/*
 * Turns a lesson script into per-scene step start times and scene lengths, then maps a clock
 * reading onto a scene and a time within it. The constructor lays out every scene once. After
 * that, start, pause, resume and seekScene only move m_origin and m_pausedAt. Elapsed time is
 * therefore the clock minus the origin, frozen at the pause moment while paused. frame walks the
 * scene lengths to find where that time falls, and animating and nextChange build on frame to tell
 * the player whether to redraw now or when to wake next.
 */
#include "LessonTimeline.h"

#include <algorithm>

using Lesson::Script;

LessonTimeline::LessonTimeline(const Script& script) {
    for (int k = 0; k < script.scenes.size(); ++k) {
        SceneTimes st;
        // Steps begin after the caption intro. A scene with steps of 1000 and 500 ms gets starts
        // 700 and 1700, and length 700 + 1500 + 450 = 2650 unless it is the last scene.
        int t = kIntro;
        for (const Lesson::Step& s : script.scenes[k].steps) {
            st.starts << t;
            st.anims << s.anim;
            t += s.duration;
        }
        // The last scene stays: it needs no fade.
        st.length = t + (k + 1 < script.scenes.size() ? kOutro : 0);
        m_scenes << st;
    }
}

int LessonTimeline::sceneLength(int scene) const {
    return scene >= 0 && scene < m_scenes.size() ? m_scenes[scene].length : 0;
}

int LessonTimeline::stepStart(int scene, int step) const {
    if (scene < 0 || scene >= m_scenes.size() || step < 0 || step >= m_scenes[scene].starts.size())
        return 0;
    return m_scenes[scene].starts[step];
}

qint64 LessonTimeline::totalLength() const {
    qint64 total = 0;
    for (const SceneTimes& s : m_scenes)
        total += s.length;
    return total;
}

qint64 LessonTimeline::sceneBegin(int scene) const {
    qint64 t = 0;
    for (int k = 0; k < scene && k < m_scenes.size(); ++k)
        t += m_scenes[k].length;
    return t;
}

void LessonTimeline::start(qint64 now) {
    m_started = true;
    m_paused = false;
    m_origin = now;
}

void LessonTimeline::pause(qint64 now) {
    if (!m_started || m_paused)
        return;
    m_paused = true;
    m_pausedAt = now;
}

void LessonTimeline::resume(qint64 now) {
    if (!m_started || !m_paused)
        return;
    // Moving the origin forward by the paused span makes elapsed continue from where it froze.
    // Paused at 5000 with origin 1000 (elapsed 4000) and resumed at 8000, the origin becomes 4000,
    // so elapsed is again 4000.
    m_origin += now - m_pausedAt;
    m_paused = false;
}

void LessonTimeline::togglePause(qint64 now) {
    m_paused ? resume(now) : pause(now);
}

void LessonTimeline::replay(qint64 now) {
    start(now);
}

void LessonTimeline::seekScene(int scene, qint64 now) {
    if (m_scenes.isEmpty())
        return;
    scene = std::clamp(scene, 0, int(m_scenes.size()) - 1);
    // While paused, the frozen clock is the reference, so after the seek elapsed equals the
    // scene's begin and the pause holds there.
    const qint64 at = m_paused ? m_pausedAt : now;
    m_origin = at - sceneBegin(scene);
    m_started = true;
}

qint64 LessonTimeline::elapsed(qint64 now) const {
    if (!m_started)
        return 0;
    // Clamped at 0 so that a clock reading before the origin never gives negative time.
    return std::max<qint64>(0, (m_paused ? m_pausedAt : now) - m_origin);
}

LessonTimeline::Frame LessonTimeline::frame(qint64 now) const {
    Frame f;
    f.paused = m_paused;
    if (m_scenes.isEmpty()) {
        f.finished = true;
        return f;
    }
    qint64 e = elapsed(now);
    for (int k = 0; k < m_scenes.size(); ++k) {
        // e becomes time within scene k once the earlier scenes' lengths are taken off. With
        // lengths 2650 and 2000 and elapsed 3000, the result is scene 1 at t 350.
        if (e < m_scenes[k].length) {
            f.scene = k;
            f.t = int(e);
            return f;
        }
        e -= m_scenes[k].length;
    }
    // Past the end, the frame stays on the last scene's final moment and is marked finished.
    f.scene = int(m_scenes.size()) - 1;
    f.t = m_scenes.back().length;
    f.finished = true;
    return f;
}

bool LessonTimeline::animating(qint64 now) const {
    if (!m_started || m_paused)
        return false;
    const Frame f = frame(now);
    if (f.finished)
        return false;
    const SceneTimes& s = m_scenes[f.scene];
    if (f.t < kIntro)
        return true;
    // The fade exists only for a scene followed by another, matching the lengths the constructor
    // built.
    if (f.scene + 1 < m_scenes.size() && f.t >= s.length - kOutro)
        return true;
    for (int i = 0; i < s.starts.size(); ++i)
        if (f.t >= s.starts[i] && f.t < s.starts[i] + s.anims[i])
            return true;
    return false;
}

qint64 LessonTimeline::nextChange(qint64 now) const {
    if (!m_started || m_paused)
        return kNever;
    const Frame f = frame(now);
    if (f.finished)
        return kNever;
    if (animating(now))
        return now;
    const SceneTimes& s = m_scenes[f.scene];
    // With nothing moving, the next change is the start of the fade (or the end of the last
    // scene), or the first later step that has an animation, whichever is earlier. Starts ascend,
    // so the first match is the earliest one.
    int next = s.length - (f.scene + 1 < m_scenes.size() ? kOutro : 0);
    for (int i = 0; i < s.starts.size(); ++i)
        if (s.starts[i] > f.t && s.anims[i] > 0) {
            next = std::min(next, s.starts[i]);
            break;
        }
    // The last scene ends in the finished state, which shows the replay sign.
    return now + std::max(1, next - f.t);
}

double LessonTimeline::progress(int scene, int step, int t) const {
    if (scene < 0 || scene >= m_scenes.size() || step < 0 || step >= m_scenes[scene].starts.size())
        return -1;
    const int start = m_scenes[scene].starts[step];
    if (t < start)
        return -1;
    const int anim = m_scenes[scene].anims[step];
    // A step without animation jumps straight to done once its start is reached.
    if (anim <= 0)
        return 1;
    return std::min(1.0, double(t - start) / anim);
}
