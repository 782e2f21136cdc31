#pragma once

#include "ModelTimer.h"
#include "ScrollBarModel.h"

#include <QBitArray>
#include <QFlags>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <memory>

enum TListItemState {
    isActive = 0x01,
    isSelected = 0x02,
    isDown = 0x04,
    isUp = 0x08,
    isDisabled = 0x10,
    isFocused = 0x20,
};
Q_DECLARE_FLAGS(TListItemStates, TListItemState)
Q_DECLARE_OPERATORS_FOR_FLAGS(TListItemStates)

// The rules of the program's list box, without a screen: item count, rows and
// scrolling through its embedded vertical scroll bar, the current, focused,
// anchor, hot and active items, selection, mouse, wheel and keyboard, drag
// auto-scroll and the slide animation. Coordinates are the control's own.
class ListControlModel : public QObject {
    Q_OBJECT
public:
    static constexpr int BarWidth = 16;

    explicit ListControlModel(TimerSource& timers, QObject* parent = nullptr);
    ~ListControlModel() override;

    ScrollBarModel& bar() { return *m_bar; }
    const ScrollBarModel& bar() const { return *m_bar; }

    // Geometry. The frame rectangle is the client area less the look's inset;
    // the items use it all unless the scroll bar is shown at its right edge.
    void setFrameRect(const QRect& r);
    QRect frameRect() const { return m_frame; }
    QRect itemsRect() const;
    QRect barRect() const;
    int visibleRows() const;         // a partly visible row counts
    int fullRows() const;            // rows shown whole, at least 1
    QRect itemRect(int index) const; // where the item is at the current top index
    int itemAtPos(QPoint p) const;   // −1 outside the items

    int count() const { return m_count; }
    int topIndex() const { return m_top; }
    void setTopIndex(int index);
    int itemHeight() const { return m_itemHeight; }
    // Throws std::invalid_argument("Can not Set ItemHeight < 1.") below 1.
    void setItemHeight(int height);
    int itemIndex() const { return m_itemIndex; }
    void setItemIndex(int index);
    int activeItem() const { return m_active; }
    void setActiveItem(int index);
    int focusItem() const { return m_focus; }
    int anchorItem() const { return m_anchor; }
    int hotItem() const { return m_hot; }
    bool pressed() const { return m_pressed; }
    int pressedItem() const { return m_downItem; }

    bool multiSelect() const { return m_multi; }
    void setMultiSelect(bool on);
    bool isSelected(int index) const;
    void setSelected(int index, bool on);
    // Selects one item the way the program does: its bit with multi-select,
    // else it becomes the current item.
    void selectItem(int index);
    void clearSelection();
    QList<int> selectedItems() const;

    bool hasFocus() const { return m_hasFocus; }
    void setFocused(bool on);
    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool on);
    TListItemStates itemState(int index) const;

    // The view's top in pixels from the first item: top index × item height,
    // or between two places while the slide animation runs.
    double viewTop() const;
    bool sliding() const;

    // Changes of the items (the string list reports them).
    void itemAdded();
    void itemInserted(int index);
    void itemDeleted(int index);
    void itemMoved(int from, int to);
    void itemChanged(int index);
    void itemsCleared();
    void itemsReset(int count); // whole text assigned: back to the top

    // Input.
    void mouseDown(QPoint p, Qt::KeyboardModifiers modifiers);
    void mouseMove(QPoint p);
    void mouseUp(QPoint p);
    void mouseDoubleClick(QPoint p);
    void mouseLeave();
    // Wheel notches: positive toward the top of the list.
    void wheel(int notches);
    bool keyDown(int key, Qt::KeyboardModifiers modifiers);
    void keyUp(int key);
    int dragZone() const { return m_zone; }

    // Suppresses repaint requests until the matching endUpdate().
    void beginUpdate();
    void endUpdate();

    // Timer handlers.
    void wheelTimer();
    void dragTimer();
    void slideTimer();
    ModelTimer& wheelTimerObject() { return *m_wheelTimer; }
    ModelTimer& dragTimerObject() { return *m_dragTimer; }
    ModelTimer& slideTimerObject() { return *m_slideTimer; }

signals:
    void repaint();
    void layoutChanged(); // the bar was shown or hidden, or the items area moved
    void hotChanged(int previous, int current);
    void itemDown(int index);
    void itemUp(int index);
    void itemClick(int index);
    void itemDblClick(int index);
    void clicked(); // the current item was changed by a key

private:
    void requestRepaint();
    void updateBar();
    int maxTop() const;
    void clampTop();
    void setTopDirect(int top);
    void slideTo(int top);
    void stopSlide();
    void barScrolled(bool startChange, TIScrollCode code, TScrollMode mode, int amount);
    void setIndex(int index, bool animate);
    void scrollIntoView(int index, bool animate);
    void setHot(int index);
    int rowAtY(int y) const;
    void selectRange(int from, int to, bool only);
    void dragSelect(int target);
    void setZone(int zone);
    void endPress();
    template <typename F> void remap(F f);

    std::unique_ptr<ScrollBarModel> m_bar;
    std::unique_ptr<ModelTimer> m_wheelTimer;
    std::unique_ptr<ModelTimer> m_dragTimer;
    std::unique_ptr<ModelTimer> m_slideTimer;

    QRect m_frame{0, 0, 180, 180};
    int m_count = 0;
    int m_top = 0;
    int m_itemHeight = 14;
    int m_itemIndex = -1;
    int m_active = -1;
    int m_focus = -1;
    int m_anchor = -1;
    int m_hot = -1;
    int m_downItem = -1;
    bool m_pressed = false;
    bool m_shift = false;
    bool m_ctrlDrag = false;
    bool m_ctrlState = false; // what Ctrl made of the item it toggled
    bool m_multi = false;
    QBitArray m_sel;
    QBitArray m_saved;
    bool m_hasFocus = false;
    bool m_enabled = true;
    int m_lock = 0;
    bool m_pendingRepaint = false;
    int m_zone = 0;
    int m_wheelCount = 0;
    int m_keyMarker = 0;
    bool m_barEnabled = false;

    double m_slideFrom = 0;
    double m_slideTo = 0;
    int m_slideStep = 0;
    int m_slideSteps = 0;
};
