#pragma once

#include "ModelTimer.h"

#include <QObject>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <memory>
#include <optional>

enum TIScrollCode { scLarge, scSmall, scTrackMove, scCustom };
enum TScrollMode { smAdd, smDec };
// The five parts of a scroll bar: the left (top) button, the right (bottom)
// button, the thumb, and the track before and after the thumb.
enum TDrawScrollBar { dsLeftBtn, dsRightBtn, dsTrack, dsSpaceLeft, dsSpaceRight };
// How a part is drawn: Up is the hover look.
enum class PartState { Normal, Up, Down, Disabled };

// The rules of the program's scroll bar, without a screen: range and position
// with their clamping, enabling, the geometry of the five parts, hover and
// press, stepping with auto-repeat and thumb dragging. Coordinates are the
// bar's own (0,0 at its top left).
class ScrollBarModel : public QObject {
    Q_OBJECT
public:
    explicit ScrollBarModel(TimerSource& timers, QObject* parent = nullptr);
    ~ScrollBarModel() override;

    int position() const { return m_position; }
    int min() const { return m_min; }
    int max() const { return m_max; }
    int pageSize() const { return m_pageSize; }
    int smallChange() const { return m_smallChange; }
    int largeChange() const { return m_largeChange; }
    Qt::Orientation kind() const { return m_kind; }
    void setPosition(int value);
    void setMin(int value);
    void setMax(int value);
    void setPageSize(int value);
    void setSmallChange(int value); // 1 … 32767
    void setLargeChange(int value); // 1 … 32767
    void setKind(Qt::Orientation kind);

    bool isEnabled() const { return m_enabled; }
    // The bar also follows the enabled state of its control.
    void setControlEnabled(bool on);
    // With auto-hide the bar is visible exactly while it is enabled.
    void setAutoHide(bool on);
    bool autoHide() const { return m_autoHide; }
    bool isVisible() const { return m_visible; }
    void setVisible(bool on);
    // First delay of auto-repeat; later repeats come every 50 ms.
    void setRepeatDelay(int ms) { m_firstDelay = ms; }
    int repeatDelay() const { return m_firstDelay; }

    void setSize(QSize size);
    QSize size() const { return m_size; }

    // Geometry of the last layout (kept while the thumb is dragged).
    QRect partRect(TDrawScrollBar part) const { return m_parts[part]; }
    int thumbLength() const { return m_thumbLength; }
    bool thumbShown() const { return m_thumbShown; }
    std::optional<TDrawScrollBar> partAt(QPoint p) const;
    PartState partState(TDrawScrollBar part) const;
    std::optional<TDrawScrollBar> hotPart() const { return m_hot; }
    std::optional<TDrawScrollBar> pressedPart() const { return m_pressed; }
    bool startChange() const { return m_startChange; }
    bool draggingThumb() const { return m_pressed == dsTrack; }

    // A step by code and direction, as the buttons and the track do it.
    void step(TIScrollCode code, TScrollMode mode);
    // Scrolls by a signed amount, reported as scCustom with the given StartChange.
    void scrollBy(int amount, bool startChange);

    void mouseMove(QPoint p);
    void mouseLeave();
    void mouseDown(QPoint p);
    void mouseUp(QPoint p);
    // The auto-repeat timer's handler.
    void repeatTimer();
    ModelTimer& repeatTimerObject() { return *m_repeat; }

signals:
    void changed();                                                                        // OnChange
    void scrolled(bool startChange, TIScrollCode code, TScrollMode mode, int changeValue); // OnScroll
    void enabledChanged(bool enabled);                                                     // OnEnabledChange
    void visibleChanged(bool visible);
    void repaint();

private:
    void layout();
    void updateEnabled();
    void setEnabledState(bool on);
    void setHot(std::optional<TDrawScrollBar> part);
    int length() const;
    int range() const;
    QRect span(int from, int to) const; // along the bar's axis
    int along(QPoint p) const;
    bool moveTo(int target, bool startChange, TIScrollCode code);
    void repeatStep();

    std::unique_ptr<ModelTimer> m_repeat;
    int m_position = 0;
    int m_min = 0;
    int m_max = 100;
    int m_pageSize = 0;
    int m_smallChange = 1;
    int m_largeChange = 8;
    Qt::Orientation m_kind = Qt::Horizontal;
    bool m_enabled = true;      // the bar's own state: range and control
    bool m_rangeEnabled = true; // Max − Min ≥ PageSize
    bool m_controlEnabled = true;
    bool m_autoHide = false;
    bool m_visible = true;
    int m_firstDelay = 500;
    QSize m_size{121, 16};

    QRect m_parts[5];
    int m_thumbLength = 0;
    bool m_thumbShown = false;
    int m_trackStart = 0; // end of the first button
    int m_trackEnd = 0;   // start of the second button

    std::optional<TDrawScrollBar> m_hot;
    std::optional<TDrawScrollBar> m_pressed;
    bool m_startChange = false;
    TIScrollCode m_repeatCode = scSmall;
    TScrollMode m_repeatMode = smAdd;
    bool m_firstTick = true;
    QPoint m_lastMouse;
    QPoint m_dragStart;
    int m_dragThumbStart = 0;
};
