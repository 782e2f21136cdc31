/*
 * Keeps a list box's state without drawing it: the owner feeds in frame geometry, item changes and
 * mouse, wheel and key input, and listens for the repaint, layout, hot and click signals.
 * Scrolling runs through the owned ScrollBarModel: wheel, drag zones and scrollIntoView ask the
 * bar to scroll, and barScrolled turns its position into the top index, at once or by a timed
 * slide. Selection is m_sel, one bit per item, with m_saved as a Ctrl snapshot; item changes shift
 * both and remap the index fields. beginUpdate and endUpdate nest, folding repaints into one.
 */
#include "ListControlModel.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {
constexpr int WheelPause = 80;   // ms without wheel turns that ends an acceleration
constexpr int WheelRows = 3;     // rows per notch, times the notches since the pause
constexpr int SlideTime = 200;   // ms for a whole slide
constexpr int SlideSteps = 20;   // at most
constexpr int SlideMinStep = 10; // ms
} // namespace

// The wheel timer is single-shot so its one timeout resets the acceleration count; the closing
// updateBar fits the bar to the default 180-pixel frame and no items.
ListControlModel::ListControlModel(TimerSource& timers, QObject* parent)
    : QObject(parent), m_bar(std::make_unique<ScrollBarModel>(timers)), m_wheelTimer(timers.create()),
      m_dragTimer(timers.create()), m_slideTimer(timers.create()) {
    m_bar->setKind(Qt::Vertical);
    m_bar->setRepeatDelay(150);
    m_bar->setAutoHide(true);
    m_wheelTimer->setSingleShot(true);
    m_wheelTimer->timeout = [this] { wheelTimer(); };
    m_dragTimer->timeout = [this] { dragTimer(); };
    m_slideTimer->timeout = [this] { slideTimer(); };
    connect(m_bar.get(), &ScrollBarModel::scrolled, this, &ListControlModel::barScrolled);
    updateBar();
}

ListControlModel::~ListControlModel() = default;

void ListControlModel::requestRepaint() {
    if (m_lock > 0)
        m_pendingRepaint = true;
    else
        emit repaint();
}

void ListControlModel::beginUpdate() {
    ++m_lock;
}

void ListControlModel::endUpdate() {
    // The m_lock > 0 test keeps an unmatched endUpdate from going negative; only the outermost one
    // emits the held repaint.
    if (m_lock > 0 && --m_lock == 0 && m_pendingRepaint) {
        m_pendingRepaint = false;
        emit repaint();
    }
}

// ---- geometry --------------------------------------------------------------

void ListControlModel::setFrameRect(const QRect& r) {
    if (r == m_frame)
        return;
    m_frame = r;
    updateBar();
    emit layoutChanged();
    requestRepaint();
}

QRect ListControlModel::itemsRect() const {
    QRect r = m_frame;
    if (m_bar->isEnabled())
        r.setRight(r.right() - BarWidth);
    return r;
}

QRect ListControlModel::barRect() const {
    // right() is inclusive, so the strip ends on the frame's last column: a frame from x 0 to 179
    // puts the bar at 164 to 179.
    return QRect(m_frame.right() - BarWidth + 1, m_frame.top(), BarWidth, m_frame.height());
}

int ListControlModel::visibleRows() const {
    const int h = std::max(0, m_frame.height());
    // Rounds up: a 180-pixel frame of 14-pixel items has 12 whole rows and 12 pixels more, so 13.
    return h / m_itemHeight + (h % m_itemHeight ? 1 : 0);
}

int ListControlModel::fullRows() const {
    return std::max(1, std::max(0, m_frame.height()) / m_itemHeight);
}

QRect ListControlModel::itemRect(int index) const {
    const QRect items = itemsRect();
    return QRect(items.left(), items.top() + (index - m_top) * m_itemHeight, items.width(), m_itemHeight);
}

int ListControlModel::itemAtPos(QPoint p) const {
    if (!itemsRect().contains(p))
        return -1;
    const int row = m_top + (p.y() - itemsRect().top()) / m_itemHeight;
    return row < m_count ? row : -1;
}

int ListControlModel::rowAtY(int y) const {
    const QRect items = itemsRect();
    // Only y is tested, unlike itemAtPos, so a drag still finds its row when the pointer leaves
    // the list sideways.
    if (y < items.top() || y > items.bottom())
        return -1;
    const int row = m_top + (y - items.top()) / m_itemHeight;
    return row < m_count ? row : -1;
}

// ---- scrolling -------------------------------------------------------------

void ListControlModel::updateBar() {
    // clampTop comes after the setters because maxTop depends on whether they left the bar
    // enabled; layoutChanged fires only when that flips, since it changes the items' width.
    m_bar->setMax(m_count);
    m_bar->setPageSize(visibleRows());
    m_bar->setLargeChange(std::max(1, visibleRows()));
    m_bar->setSize(QSize(BarWidth, std::max(0, m_frame.height())));
    clampTop();
    if (m_bar->isEnabled() != m_barEnabled) {
        m_barEnabled = m_bar->isEnabled();
        emit layoutChanged();
    }
}

int ListControlModel::maxTop() const {
    // The +1 lets the last item reach the whole rows when the bottom row is partial: 20 items in
    // 13 visible rows give a maximum top of 8, items 8 to 19 filling the 12 whole rows.
    return m_bar->isEnabled() ? std::max(0, m_count - visibleRows() + 1) : 0;
}

void ListControlModel::clampTop() {
    setTopDirect(m_top);
}

void ListControlModel::setTopIndex(int index) {
    setTopDirect(index);
}

void ListControlModel::setTopDirect(int top) {
    top = std::clamp(top, 0, maxTop());
    const bool moved = top != m_top;
    m_top = top;
    // Written even when unchanged, so bar and model agree after every clamp; a real move cancels
    // any slide and jumps.
    m_bar->setPosition(top);
    if (moved) {
        stopSlide();
        requestRepaint();
    }
}

void ListControlModel::barScrolled(bool startChange, TIScrollCode code, TScrollMode, int) {
    const int top = std::clamp(m_bar->position(), 0, maxTop());
    if (startChange && code != scTrackMove)
        slideTo(top);
    else
        setTopDirect(top);
    if (m_zone != 0) {
        // Drag-selecting past the edge: the current item follows the edge row.
        const int target = m_zone <= 3 ? std::min(m_top + fullRows() - 1, m_count - 1) : m_top;
        dragSelect(target);
    }
}

double ListControlModel::viewTop() const {
    if (!sliding())
        return double(m_top) * m_itemHeight;
    // Linear: from 0 to 140 pixels in 20 steps, step 5 gives 35.
    return m_slideFrom + (m_slideTo - m_slideFrom) * m_slideStep / m_slideSteps;
}

bool ListControlModel::sliding() const {
    return m_slideSteps > 0 && m_slideStep < m_slideSteps;
}

void ListControlModel::slideTo(int top) {
    const double from = viewTop();
    // Starting from the drawn position lets an interrupted slide go on without a jump; m_top is
    // set here, not by setTopDirect, which would stop the slide.
    m_top = top;
    m_bar->setPosition(top);
    const double to = double(top) * m_itemHeight;
    const int distance = int(std::lround(std::abs(to - from)));
    if (distance == 0) {
        stopSlide();
        requestRepaint();
        return;
    }
    m_slideFrom = from;
    m_slideTo = to;
    m_slideStep = 0;
    // One step per pixel up to 20, over 200 ms with at least 10 ms a tick: 140 pixels give 20
    // ticks of 10 ms, 5 pixels 5 ticks of 40 ms.
    m_slideSteps = std::min(SlideSteps, distance);
    m_slideTimer->setSingleShot(false);
    m_slideTimer->start(std::max(SlideMinStep, SlideTime / m_slideSteps));
    requestRepaint();
}

void ListControlModel::slideTimer() {
    if (!sliding()) {
        stopSlide();
        return;
    }
    if (++m_slideStep >= m_slideSteps)
        stopSlide();
    requestRepaint();
}

void ListControlModel::stopSlide() {
    m_slideTimer->stop();
    m_slideSteps = 0;
    m_slideStep = 0;
}

void ListControlModel::setItemHeight(int height) {
    // Checked before any change, so a throw changes nothing.
    if (height < 1)
        throw std::invalid_argument("Can not Set ItemHeight < 1.");
    if (height == m_itemHeight)
        return;
    m_itemHeight = height;
    stopSlide();
    updateBar();
    requestRepaint();
}

void ListControlModel::scrollIntoView(int index, bool animate) {
    if (index < 0)
        return;
    // Whole rows only, so an item below lands on the bottom whole row: top 0, 12 whole rows and
    // index 15 give top 4; the move is asked of the bar, whose scrolled signal reaches
    // barScrolled.
    const int rows = fullRows();
    int top = m_top;
    if (index < m_top)
        top = index;
    else if (index >= m_top + rows)
        top = index - rows + 1;
    if (top != m_top)
        m_bar->scrollBy(top - m_top, animate);
}

// ---- current item and selection ---------------------------------------------

void ListControlModel::setItemIndex(int index) {
    setIndex(index, true);
}

void ListControlModel::setIndex(int index, bool animate) {
    // Out-of-range indices become the last item or none; in single mode the selection bit mirrors
    // the current item.
    index = std::clamp(index, -1, m_count - 1);
    if (index == m_itemIndex)
        return;
    m_itemIndex = index;
    if (!m_multi) {
        m_sel.fill(false);
        if (index >= 0)
            m_sel.setBit(index);
    }
    m_focus = index;
    scrollIntoView(index, animate);
    requestRepaint();
}

void ListControlModel::setActiveItem(int index) {
    index = std::clamp(index, -1, m_count - 1);
    if (index == m_active)
        return;
    m_active = index;
    requestRepaint();
}

void ListControlModel::setMultiSelect(bool on) {
    if (on == m_multi)
        return;
    m_multi = on;
    m_sel.fill(false);
    m_saved.clear();
    if (!on && m_itemIndex >= 0)
        m_sel.setBit(m_itemIndex);
    requestRepaint();
}

bool ListControlModel::isSelected(int index) const {
    return index >= 0 && index < m_sel.size() && m_sel.testBit(index);
}

void ListControlModel::setSelected(int index, bool on) {
    if (index < 0 || index >= m_count || m_sel.testBit(index) == on)
        return;
    // In single mode a set bit only marks the current item, so setting one makes it current and
    // clearing it leaves none.
    if (!m_multi) {
        setIndex(on ? index : -1, true);
        return;
    }
    m_sel.setBit(index, on);
    requestRepaint();
}

void ListControlModel::selectItem(int index) {
    if (m_multi)
        setSelected(index, true);
    else
        setItemIndex(index);
}

void ListControlModel::clearSelection() {
    if (m_sel.count(true) == 0)
        return;
    m_sel.fill(false);
    requestRepaint();
}

QList<int> ListControlModel::selectedItems() const {
    QList<int> list;
    for (int i = 0; i < m_sel.size(); ++i)
        if (m_sel.testBit(i))
            list << i;
    return list;
}

// Ends are swapped and clamped to the list; it asks for no repaint, its callers do.
void ListControlModel::selectRange(int from, int to, bool only) {
    if (only)
        m_sel.fill(false);
    if (from > to)
        std::swap(from, to);
    from = std::max(from, 0);
    to = std::min(to, m_count - 1);
    if (from <= to)
        m_sel.fill(true, from, to + 1);
}

void ListControlModel::dragSelect(int target) {
    if (target < 0 || target == m_itemIndex)
        return;
    setIndex(target, false);
    if (!m_multi)
        return;
    const int anchor = m_anchor >= 0 ? m_anchor : target;
    // A Ctrl drag restores the press-time snapshot and paints anchor to target with the state Ctrl
    // gave the first item, so shrinking the drag gives skipped items back their old state; this
    // needs the snapshot to still hold one bit per item.
    if (m_ctrlDrag && m_saved.size() == m_count) {
        m_sel = m_saved;
        const int lo = std::min(anchor, target), hi = std::max(anchor, target);
        m_sel.fill(m_ctrlState, lo, hi + 1);
    } else {
        selectRange(anchor, target, true);
    }
    requestRepaint();
}

TListItemStates ListControlModel::itemState(int index) const {
    TListItemStates s;
    if (isSelected(index))
        s |= TListItemState::isSelected;
    if (index == m_active)
        s |= TListItemState::isActive;
    if (index == m_focus && m_hasFocus)
        s |= TListItemState::isFocused;
    // isDown needs the button held over the item it went down on; isUp is hover without a press;
    // disabled shows neither.
    if (!m_enabled)
        s |= TListItemState::isDisabled;
    else if (m_pressed && index == m_downItem && index == m_hot)
        s |= TListItemState::isDown;
    else if (!m_pressed && index == m_hot)
        s |= TListItemState::isUp;
    return s;
}

void ListControlModel::setFocused(bool on) {
    m_hasFocus = on;
    if (!on) {
        m_saved.clear();
        m_shift = false;
        m_pressed = false;
        setZone(0);
    }
    requestRepaint();
}

void ListControlModel::setEnabled(bool on) {
    if (on == m_enabled)
        return;
    m_enabled = on;
    if (!on) {
        m_anchor = -1;
        setHot(-1);
        m_pressed = false;
        m_saved.clear();
        setZone(0);
    }
    m_bar->setControlEnabled(on);
    updateBar();
    requestRepaint();
}

// ---- item changes ----------------------------------------------------------

template <typename F> void ListControlModel::remap(F f) {
    // Maps the four indices every item change moves alike; m_active is handled separately by each
    // caller.
    m_anchor = f(m_anchor);
    m_itemIndex = f(m_itemIndex);
    m_focus = f(m_focus);
    m_downItem = f(m_downItem);
}

void ListControlModel::itemAdded() {
    ++m_count;
    m_sel.resize(m_count);
    if (!m_saved.isEmpty())
        m_saved.resize(m_count);
    updateBar();
    requestRepaint();
}

void ListControlModel::itemInserted(int index) {
    // An index past the end appends; bits shift up from it, so 1,0,1 with an insert at 1 becomes
    // 1,0,0,1.
    index = std::clamp(index, 0, m_count);
    ++m_count;
    auto shiftUp = [index](QBitArray& bits) {
        bits.resize(bits.size() + 1);
        for (qsizetype j = bits.size() - 1; j > index; --j)
            bits.setBit(j, bits.testBit(j - 1));
        bits.clearBit(index);
    };
    shiftUp(m_sel);
    if (!m_saved.isEmpty())
        shiftUp(m_saved);
    const auto up = [index](int x) { return x >= index ? x + 1 : x; };
    remap(up);
    if (m_active >= index)
        ++m_active;
    updateBar();
    requestRepaint();
}

void ListControlModel::itemDeleted(int index) {
    if (index < 0 || index >= m_count)
        return;
    auto shiftDown = [index](QBitArray& bits) {
        if (index >= bits.size())
            return;
        for (qsizetype j = index; j + 1 < bits.size(); ++j)
            bits.setBit(j, bits.testBit(j + 1));
        bits.resize(bits.size() - 1);
    };
    shiftDown(m_sel);
    if (!m_saved.isEmpty())
        shiftDown(m_saved);
    --m_count;
    // The item before the deleted one becomes current; deleting the first
    // makes the next one (now first) current, and deleting the last leaves none.
    const int count = m_count;
    remap([index, count](int x) {
        if (x < index)
            return x;
        if (x > index)
            return x - 1;
        return index > 0 ? index - 1 : (count > 0 ? 0 : -1);
    });
    if (m_active == index)
        m_active = -1;
    else if (m_active > index)
        --m_active;
    if (m_hot >= m_count)
        m_hot = -1;
    if (!m_multi) {
        m_sel.fill(false);
        if (m_itemIndex >= 0)
            m_sel.setBit(m_itemIndex);
    }
    updateBar();
    requestRepaint();
}

void ListControlModel::itemMoved(int from, int to) {
    if (from < 0 || from >= m_count || to < 0 || to >= m_count || from == to)
        return;
    // Rotates the span: a,b,c,d moved from 1 to 3 become a,c,d,b.
    auto moveBit = [from, to](QBitArray& bits) {
        if (bits.size() <= std::max(from, to))
            return;
        const bool b = bits.testBit(from);
        if (from < to)
            for (int j = from; j < to; ++j)
                bits.setBit(j, bits.testBit(j + 1));
        else
            for (int j = from; j > to; --j)
                bits.setBit(j, bits.testBit(j - 1));
        bits.setBit(to, b);
    };
    moveBit(m_sel);
    if (!m_saved.isEmpty())
        moveBit(m_saved);
    // Items the moved one passed shift one toward its old place: a move from 1 to 3 sends 2 to 1
    // and 3 to 2.
    const auto follow = [from, to](int x) {
        if (x == from)
            return to;
        if (from < to && x > from && x <= to)
            return x - 1;
        if (from > to && x >= to && x < from)
            return x + 1;
        return x;
    };
    remap(follow);
    m_active = follow(m_active);
    requestRepaint();
}

void ListControlModel::itemChanged(int index) {
    if (index >= m_top && index < m_top + visibleRows())
        requestRepaint();
}

void ListControlModel::itemsCleared() {
    m_count = 0;
    m_anchor = m_itemIndex = m_focus = m_active = m_downItem = -1;
    setHot(-1);
    m_sel.clear();
    m_saved.clear();
    stopSlide();
    m_top = 0;
    updateBar();
    requestRepaint();
}

void ListControlModel::itemsReset(int count) {
    // The bracket folds the repaints of clearing, resizing and scrolling into one; a negative
    // count counts as zero.
    beginUpdate();
    itemsCleared();
    m_count = std::max(0, count);
    m_sel.resize(m_count);
    updateBar();
    setTopDirect(0);
    requestRepaint();
    endUpdate();
}

// ---- mouse -----------------------------------------------------------------

void ListControlModel::setHot(int index) {
    if (index == m_hot)
        return;
    const int previous = m_hot;
    m_hot = index;
    emit hotChanged(previous, index);
    requestRepaint();
}

void ListControlModel::mouseDown(QPoint p, Qt::KeyboardModifiers modifiers) {
    if (!m_enabled)
        return;
    beginUpdate();
    const int item = itemAtPos(p);
    if (item >= 0) {
        m_shift = modifiers & Qt::ShiftModifier;
        m_pressed = true;
        m_downItem = item;
        setHot(item);
        // Set first: in single mode this also sets the bit, in multi mode the branches below
        // choose the bits.
        setItemIndex(item);
        m_ctrlDrag = false;
        if (m_multi) {
            // Shift without an anchor falls to the Ctrl or plain case; Ctrl snapshots the bits for
            // dragSelect and remembers the toggled state.
            if (m_shift && m_anchor >= 0) {
                selectRange(m_anchor, item, true);
            } else if (modifiers & Qt::ControlModifier) {
                m_saved = m_sel;
                m_ctrlState = !m_sel.testBit(item);
                m_sel.setBit(item, m_ctrlState);
                m_ctrlDrag = true;
                m_anchor = item;
            } else {
                selectRange(item, item, true);
                m_anchor = item;
            }
        } else {
            m_anchor = item;
        }
        emit itemDown(item);
    }
    requestRepaint();
    endUpdate();
}

void ListControlModel::mouseMove(QPoint p) {
    if (!m_enabled)
        return;
    if (!m_pressed) {
        setHot(itemAtPos(p));
        return;
    }
    setHot(rowAtY(p.y()));
    const QRect items = itemsRect();
    const int lastShown = std::min(m_top + fullRows() - 1, m_count - 1);
    int target;
    // Above the items the target is the top row, below them the last whole row.
    if (p.y() < items.top())
        target = m_top;
    else if (p.y() > items.bottom())
        target = lastShown;
    else
        target = std::min(m_top + (p.y() - items.top()) / m_itemHeight, m_count - 1);
    dragSelect(target);

    // A pointer 20 pixels below the items' last pixel row gives d 19, zone 2 and a 50 ms tick; the
    // -1 makes the first pixel below count 0, as bottom() is inclusive.
    int zone = 0;
    if (p.y() < items.top()) {
        const int d = items.top() - p.y();
        zone = d < 15 ? 4 : d <= 30 ? 5 : 6;
    } else if (p.y() > items.bottom()) {
        const int d = p.y() - items.bottom() - 1;
        zone = d < 16 ? 1 : d <= 30 ? 2 : 3;
    }
    setZone(zone);
}

void ListControlModel::setZone(int zone) {
    if (zone == m_zone)
        return;
    const int previous = m_zone;
    m_zone = zone;
    if (zone == 0) {
        m_dragTimer->stop();
        return;
    }
    static constexpr int intervals[] = {0, 100, 50, 10, 100, 50, 10};
    m_dragTimer->setSingleShot(false);
    m_dragTimer->start(intervals[zone]);
    // Entering a zone from none scrolls one row at once with animation; later ticks jump, down for
    // zones 1 to 3, up for 4 to 6.
    if (previous == 0)
        m_bar->scrollBy(zone <= 3 ? 1 : -1, true);
}

void ListControlModel::dragTimer() {
    if (m_zone == 0) {
        m_dragTimer->stop();
        return;
    }
    m_bar->scrollBy(m_zone <= 3 ? 1 : -1, false);
}

void ListControlModel::endPress() {
    setZone(0);
    m_saved.clear();
    m_shift = false;
    m_ctrlDrag = false;
    m_pressed = false;
}

void ListControlModel::mouseUp(QPoint p) {
    const bool wasPressed = m_pressed;
    endPress();
    if (!m_enabled)
        return;
    const int hot = m_hot;
    if (hot >= 0)
        emit itemUp(hot);
    // A click needs the release on the item the press went down on; m_hot holds that row, since
    // mouseMove tracks rows while the button is held.
    if (wasPressed && hot >= 0 && hot == m_downItem)
        emit itemClick(hot);
    setHot(itemAtPos(p));
    requestRepaint();
}

void ListControlModel::mouseDoubleClick(QPoint p) {
    if (!m_enabled)
        return;
    const int item = itemAtPos(p);
    if (item >= 0 && item == m_downItem && item == m_hot)
        emit itemDblClick(item);
}

void ListControlModel::mouseLeave() {
    if (!m_pressed)
        setHot(-1);
}

void ListControlModel::wheel(int notches) {
    // Each notch adds three rows times the running count: two notches in a first event scroll 3 +
    // 6 = 9 rows, and a third before the reset 9 more.
    if (m_zone != 0 || notches == 0 || !m_enabled)
        return;
    int rows = 0;
    for (int n = std::abs(notches); n > 0; --n)
        rows += WheelRows * ++m_wheelCount;
    // Started only when idle, so the count resets 80 ms after a burst's first notch, not its last.
    if (!m_wheelTimer->isActive())
        m_wheelTimer->start(WheelPause);
    m_bar->scrollBy(notches > 0 ? -rows : rows, true);
}

void ListControlModel::wheelTimer() {
    m_wheelCount = 0;
}

// ---- keyboard --------------------------------------------------------------

bool ListControlModel::keyDown(int key, Qt::KeyboardModifiers modifiers) {
    if (!m_enabled)
        return false;
    const int index = m_itemIndex;
    int target;
    switch (key) {
    case Qt::Key_Up:
    case Qt::Key_Left:
        // With no current item Up and Down both go to the first; Down past the end is clamped
        // below.
        target = index > 0 ? index - 1 : 0;
        break;
    case Qt::Key_Down:
    case Qt::Key_Right:
        target = index + 1;
        break;
    case Qt::Key_PageUp:
        if (!m_bar->isEnabled())
            return true;
        // Claimed but inert while the bar is hidden. In a long list, from index 5 with 13 visible
        // rows PageDown reaches 18 and PageUp 0.
        target = std::max(0, index - visibleRows() + 1);
        break;
    case Qt::Key_PageDown:
        if (!m_bar->isEnabled())
            return true;
        target = index + visibleRows();
        break;
    case Qt::Key_Home:
        target = 0;
        break;
    case Qt::Key_End:
        target = m_count - 1;
        break;
    default:
        return false;
    }
    if (m_count == 0)
        return true;
    target = std::clamp(target, 0, m_count - 1);
    // The first press slides the view; a held key jumps.
    const bool first = m_keyMarker != key;
    // keyUp clears the marker, so repeats before a release count as held.
    m_keyMarker = key;
    beginUpdate();
    if (target == index)
        scrollIntoView(target, first); // e.g. a partly shown last item
    else
        setIndex(target, first);
    if (m_multi) {
        if (modifiers & Qt::ShiftModifier) {
            // The anchor defaults to the item current before the key; without Shift the target
            // alone is selected and becomes the anchor.
            if (m_anchor < 0)
                m_anchor = index >= 0 ? index : target;
            selectRange(m_anchor, target, true);
        } else {
            selectRange(target, target, true);
            m_anchor = target;
        }
        requestRepaint();
    } else {
        m_anchor = target;
    }
    endUpdate();
    if (target != index)
        emit clicked();
    return true;
}

void ListControlModel::keyUp(int key) {
    if (key == m_keyMarker)
        m_keyMarker = 0;
}
