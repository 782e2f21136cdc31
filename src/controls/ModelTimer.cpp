/*
 * Backs the ModelTimer interface with a precise QTimer, forwarding each QTimer timeout to the
 * timeout callback; QtTimerSource hands out a new one per create call, owned by the caller.
 */
#include "ModelTimer.h"

namespace {

class QtModelTimer : public ModelTimer {
public:
    QtModelTimer() {
        m_timer.setTimerType(Qt::PreciseTimer);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            // An unset callback is skipped, since calling an empty std::function throws.
            if (timeout)
                timeout();
        });
    }
    void start(int ms) override { m_timer.start(ms); }
    void stop() override { m_timer.stop(); }
    bool isActive() const override { return m_timer.isActive(); }
    int interval() const override { return m_timer.interval(); }
    void setInterval(int ms) override { m_timer.setInterval(ms); }
    void setSingleShot(bool on) override { m_timer.setSingleShot(on); }

private:
    QTimer m_timer;
};

} // namespace

std::unique_ptr<ModelTimer> QtTimerSource::create() {
    return std::make_unique<QtModelTimer>();
}
