#pragma once

#include "controls/ModelTimer.h"

#include <QList>

class ManualTimer;

// Timers on a clock that only moves when the test says so.
class ManualTimerSource : public TimerSource {
public:
    ~ManualTimerSource() override;
    std::unique_ptr<ModelTimer> create() override;
    qint64 now() const { return m_now; }
    // Moves the clock on, firing every timer that falls due on the way, in order.
    void advance(int ms);

private:
    friend class ManualTimer;
    QList<ManualTimer*> m_timers;
    qint64 m_now = 0;
};
