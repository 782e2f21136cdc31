/*
 * Drives timers from a virtual millisecond clock. Each ManualTimer joins its source's list when it
 * is made and leaves it when destroyed. advance walks that list and fires due timers one at a
 * time. If the source dies first, it clears every timer's back-pointer so their destructors skip
 * the list.
 */
#include "ManualTimers.h"

#include <algorithm>

class ManualTimer : public ModelTimer {
public:
    explicit ManualTimer(ManualTimerSource* source) : m_source(source) { source->m_timers << this; }
    ~ManualTimer() override {
        if (m_source)
            m_source->m_timers.removeOne(this);
    }
    void start(int ms) override {
        m_interval = ms;
        m_active = true;
        // A negative interval is due at once, never in the past.
        m_due = m_source->m_now + std::max(ms, 0);
    }
    void stop() override { m_active = false; }
    bool isActive() const override { return m_active; }
    int interval() const override { return m_interval; }
    void setInterval(int ms) override {
        m_interval = ms;
        if (m_active)
            m_due = m_source->m_now + std::max(ms, 0);
    }
    void setSingleShot(bool on) override { m_singleShot = on; }

    ManualTimerSource* m_source;
    bool m_active = false;
    bool m_singleShot = false;
    int m_interval = 0;
    qint64 m_due = 0;
};

ManualTimerSource::~ManualTimerSource() {
    for (ManualTimer* t : std::as_const(m_timers))
        t->m_source = nullptr;
}

std::unique_ptr<ModelTimer> ManualTimerSource::create() {
    return std::make_unique<ManualTimer>(this);
}

void ManualTimerSource::advance(int ms) {
    const qint64 target = m_now + ms;
    for (;;) {
        ManualTimer* next = nullptr;
        // The list is scanned again after every firing, so timers a callback starts or stops are
        // seen. When due times are equal, the earlier timer in the list wins.
        for (ManualTimer* t : std::as_const(m_timers))
            if (t->m_active && t->m_due <= target && (!next || t->m_due < next->m_due))
                next = t;
        if (!next)
            break;
        // The clock stands at the timer's due time while it fires. A repeating timer steps on by
        // at least 1 ms, so an interval of 0 fires once per millisecond instead of looping
        // forever. Example: interval 100 started at 0, then advance(250), fires at 100 and 200,
        // leaves the clock at 250 and the timer due at 300.
        m_now = next->m_due;
        if (next->m_singleShot)
            next->m_active = false;
        else
            next->m_due += std::max(next->m_interval, 1);
        if (next->timeout)
            next->timeout();
    }
    m_now = target;
}
