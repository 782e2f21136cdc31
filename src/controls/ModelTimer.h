#pragma once

#include <QObject>
#include <QTimer>
#include <functional>
#include <memory>

// A timer a control's rules start and stop. The rules never read the time of
// day: everything that waits (auto-repeat, the wheel pause, drag scrolling,
// the slide animation) is a timer from an injected source, so a test can run
// them by advancing its own clock.
class ModelTimer {
public:
    virtual ~ModelTimer() = default;
    // (Re)starts the timer; it fires every `ms` until stopped, or once when single-shot.
    virtual void start(int ms) = 0;
    virtual void stop() = 0;
    virtual bool isActive() const = 0;
    virtual int interval() const = 0;
    // Changes the interval of a running timer from the next period on.
    virtual void setInterval(int ms) = 0;
    virtual void setSingleShot(bool on) = 0;

    std::function<void()> timeout;
};

class TimerSource {
public:
    virtual ~TimerSource() = default;
    virtual std::unique_ptr<ModelTimer> create() = 0;
};

// Window timers on the event loop.
class QtTimerSource : public TimerSource {
public:
    std::unique_ptr<ModelTimer> create() override;
};
