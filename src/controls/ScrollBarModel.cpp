/*
 * Keeps a scroll bar's range and its geometry in step: each setter clamps its value, calls layout
 * to recompute the five part rectangles and emits repaint, and a changed position also emits
 * changed. m_enabled combines the range condition from updateEnabled with the control's state from
 * setControlEnabled, and it gates mouse input and part states and, with auto-hide, visibility.
 * Input runs mouseDown, mouseMove, mouseUp: pressing a button or a track space steps once and
 * starts the repeat timer, while pressing the thumb starts a drag that maps the pointer's offset
 * back to a position. Moves the user makes emit scrolled with code, direction and amount.
 */
#include "ScrollBarModel.h"

#include <QtGlobal>
#include <algorithm>

namespace {
// Length of each end button along the bar; also the thumb's length when the page size is zero.
constexpr int ButtonLength = 16;
// Milliseconds between repeats after the first, longer delay in m_firstDelay.
constexpr int RepeatInterval = 50;

bool isButton(TDrawScrollBar part) {
    return part == dsLeftBtn || part == dsRightBtn;
}
bool isSpace(TDrawScrollBar part) {
    return part == dsSpaceLeft || part == dsSpaceRight;
}
} // namespace

ScrollBarModel::ScrollBarModel(TimerSource& timers, QObject* parent)
    : QObject(parent), m_repeat(timers.create()) {
    // Binds the timer's timeout to repeatTimer; the layout call makes partRect valid before any
    // setSize.
    m_repeat->timeout = [this] { repeatTimer(); };
    layout();
}

ScrollBarModel::~ScrollBarModel() = default;

void ScrollBarModel::setPosition(int value) {
    // Clamped to Min…Max only; the page-size limit is applied in moveTo, so a direct set can go
    // past Max − PageSize + 1.
    value = std::clamp(value, m_min, m_max);
    if (value == m_position)
        return;
    m_position = value;
    layout();
    emit repaint();
    emit changed();
}

void ScrollBarModel::setMax(int value) {
    // Max can't drop below Min; with a page size the largest position is Max − PageSize + 1, so
    // Max 100 and PageSize 10 pull any position above 91 back to 91.
    value = std::max(value, m_min);
    if (value == m_max)
        return;
    m_max = value;
    if (m_pageSize <= 0 && m_max < m_position)
        setPosition(m_max);
    else if (m_pageSize > 0 && m_max - m_pageSize + 1 < m_position)
        setPosition(m_max - m_pageSize + 1);
    updateEnabled();
    layout();
    emit repaint();
}

void ScrollBarModel::setMin(int value) {
    // Min can't rise above Max; a position now below Min is raised to it.
    value = std::min(value, m_max);
    if (value == m_min)
        return;
    m_min = value;
    if (m_position < m_min)
        setPosition(m_min);
    updateEnabled();
    layout();
    emit repaint();
}

void ScrollBarModel::setPageSize(int value) {
    // Negative sizes are ignored; 0 means no page, which gives the fixed-length thumb in layout.
    if (value < 0 || value == m_pageSize)
        return;
    m_pageSize = value;
    updateEnabled();
    layout();
    emit repaint();
}

void ScrollBarModel::setSmallChange(int value) {
    m_smallChange = std::clamp(value, 1, 32767);
}

void ScrollBarModel::setLargeChange(int value) {
    m_largeChange = std::clamp(value, 1, 32767);
}

void ScrollBarModel::setKind(Qt::Orientation kind) {
    if (kind == m_kind)
        return;
    m_kind = kind;
    layout();
    emit repaint();
}

void ScrollBarModel::setControlEnabled(bool on) {
    m_controlEnabled = on;
    setEnabledState(m_rangeEnabled && m_controlEnabled);
}

void ScrollBarModel::setAutoHide(bool on) {
    m_autoHide = on;
    if (on)
        setVisible(m_enabled);
}

void ScrollBarModel::setVisible(bool on) {
    if (on == m_visible)
        return;
    m_visible = on;
    emit visibleChanged(on);
}

void ScrollBarModel::setSize(QSize size) {
    if (size == m_size)
        return;
    m_size = size;
    layout();
    emit repaint();
}

void ScrollBarModel::updateEnabled() {
    // With Min 0 and Max 100 the bar is enabled for any PageSize up to 100 and disabled at 101.
    m_rangeEnabled = m_max - m_min >= m_pageSize;
    setEnabledState(m_rangeEnabled && m_controlEnabled);
}

void ScrollBarModel::setEnabledState(bool on) {
    if (on == m_enabled)
        return;
    m_enabled = on;
    // Disabling drops hover and press and stops auto-repeat, so no step or drag goes on while
    // disabled.
    if (!on) {
        m_pressed.reset();
        m_hot.reset();
        m_repeat->stop();
        m_startChange = false;
    }
    if (m_autoHide)
        setVisible(on);
    layout();
    emit repaint();
    emit enabledChanged(on);
}

int ScrollBarModel::length() const {
    return m_kind == Qt::Vertical ? m_size.height() : m_size.width();
}

int ScrollBarModel::range() const {
    // Positions the thumb can travel over: Min 0, Max 100, PageSize 10 gives 91; with PageSize 0
    // and Min 0 the std::min caps it at 100 instead of 101.
    return std::min(m_max, m_max - m_min - m_pageSize + 1);
}

QRect ScrollBarModel::span(int from, int to) const {
    if (to <= from)
        return {};
    return m_kind == Qt::Vertical ? QRect(0, from, m_size.width(), to - from)
                                  : QRect(from, 0, to - from, m_size.height());
}

int ScrollBarModel::along(QPoint p) const {
    return m_kind == Qt::Vertical ? p.y() : p.x();
}

void ScrollBarModel::layout() {
    // While the thumb is dragged, the rectangles mouseMove set are kept; mouseUp lays out again.
    if (draggingThumb())
        return;
    const int len = length();
    // A bar no longer than two buttons splits its length between them and has no track: length 20
    // gives two 10-pixel buttons.
    const int button = len <= 2 * ButtonLength ? len / 2 : ButtonLength;
    m_trackStart = button;
    m_trackEnd = len <= 2 * ButtonLength ? button : len - button;
    const int track = m_trackEnd - m_trackStart;

    if (!m_enabled)
        m_thumbLength = 0;
    else if (m_pageSize == 0)
        m_thumbLength = ButtonLength;
    else if (m_pageSize >= m_max - m_min + 1)
        m_thumbLength = 0;
    else
        m_thumbLength = std::max(9, qRound(double(track) * m_pageSize / (m_max - m_min + 1)));
    // The thumb is hidden when it and both buttons don't fit within the length.
    m_thumbShown = m_thumbLength > 0 && m_thumbLength + 2 * ButtonLength < len;

    m_parts[dsLeftBtn] = span(0, m_trackStart);
    m_parts[dsRightBtn] = span(m_trackEnd, len);
    if (m_thumbShown) {
        const int r = range();
        int start = m_trackStart;
        if (r > 0)
            start += qRound(double(track - m_thumbLength) * std::min(m_position - m_min, r) / r);
        m_parts[dsTrack] = span(start, start + m_thumbLength);
        m_parts[dsSpaceLeft] = span(m_trackStart, start);
        m_parts[dsSpaceRight] = span(start + m_thumbLength, m_trackEnd);
    } else {
        m_parts[dsTrack] = QRect();
        m_parts[dsSpaceLeft] = QRect();
        // Without a thumb the whole track counts as the right space, if there is a track at all.
        m_parts[dsSpaceRight] = len > 2 * ButtonLength ? span(m_trackStart, m_trackEnd) : QRect();
    }
}

std::optional<TDrawScrollBar> ScrollBarModel::partAt(QPoint p) const {
    // Parts are tested in screen order and the first rectangle holding the point wins; an empty
    // rectangle holds no point.
    for (TDrawScrollBar part : {dsLeftBtn, dsSpaceLeft, dsTrack, dsSpaceRight, dsRightBtn})
        if (m_parts[part].contains(p))
            return part;
    return std::nullopt;
}

PartState ScrollBarModel::partState(TDrawScrollBar part) const {
    if (!m_enabled)
        return PartState::Disabled;
    // While something is pressed, other parts show no hover; a pressed button looks down only
    // while the pointer is over it, and a pressed space or thumb stays down.
    if (m_pressed) {
        if (part != *m_pressed)
            return PartState::Normal;
        if (isButton(part))
            return m_hot == part ? PartState::Down : PartState::Normal;
        return PartState::Down;
    }
    // The hover look applies to the buttons and the thumb, not to the track spaces.
    if (m_hot == part && !isSpace(part))
        return PartState::Up;
    return PartState::Normal;
}

void ScrollBarModel::setHot(std::optional<TDrawScrollBar> part) {
    if (part == m_hot)
        return;
    m_hot = part;
    emit repaint();
}

bool ScrollBarModel::moveTo(int target, bool startChange, TIScrollCode code) {
    // The upper limit is Max − PageSize + 1, or Max when PageSize is 0; an unchanged target
    // returns false and emits nothing.
    target = std::min(target, std::min(m_max - m_pageSize + 1, m_max));
    target = std::max(target, m_min);
    if (target == m_position)
        return false;
    const TScrollMode mode = target > m_position ? smAdd : smDec;
    // The amount is unsigned; the direction goes in mode.
    const int amount = std::abs(target - m_position);
    setPosition(target);
    emit scrolled(startChange, code, mode, amount);
    return true;
}

void ScrollBarModel::step(TIScrollCode code, TScrollMode mode) {
    int change = code == scLarge ? m_largeChange : m_smallChange;
    if (mode == smDec)
        change = -change;
    moveTo(m_position + change, m_startChange, code);
}

void ScrollBarModel::scrollBy(int amount, bool startChange) {
    moveTo(m_position + amount, startChange, scCustom);
}

void ScrollBarModel::mouseMove(QPoint p) {
    m_lastMouse = p;
    if (!draggingThumb()) {
        setHot(partAt(p));
        return;
    }
    const int track = m_trackEnd - m_trackStart;
    // The thumb moves by the pointer's offset from the press point, held within the track.
    int start = along(p) + m_dragThumbStart - along(m_dragStart);
    start = std::max(m_trackStart, std::min(start, m_trackEnd - m_thumbLength));
    // The thumb is drawn where it is dragged, not where the position would put it.
    m_parts[dsTrack] = span(start, start + m_thumbLength);
    m_parts[dsSpaceLeft] = span(m_trackStart, start);
    m_parts[dsSpaceRight] = span(start + m_thumbLength, m_trackEnd);
    // Maps the thumb's start back to a position: track 89, thumb 18, range 81 and start 52 give
    // round(81 × 36 / 71) = 41; a thumb filling the track pins the position at Min.
    const int target =
        track == m_thumbLength
            ? m_min
            : m_min + qRound(double(range()) * (start - m_trackStart) / (track - m_thumbLength));
    if (target != m_position) {
        const TScrollMode mode = target > m_position ? smAdd : smDec;
        const int amount = std::abs(target - m_position);
        setPosition(target);
        emit scrolled(m_startChange, scTrackMove, mode, amount);
        // StartChange is true only on the first scroll of a drag.
        m_startChange = false;
    }
    emit repaint();
}

void ScrollBarModel::mouseLeave() {
    setHot(std::nullopt);
}

void ScrollBarModel::mouseDown(QPoint p) {
    if (!m_enabled)
        return;
    m_repeat->stop();
    // Set before the first step so that step's scrolled signal carries true.
    m_startChange = true;
    m_lastMouse = p;
    setHot(partAt(p));
    m_pressed = m_hot;
    if (!m_pressed) {
        m_startChange = false;
        return;
    }
    switch (*m_pressed) {
    case dsTrack:
        m_dragStart = p;
        m_dragThumbStart = along(m_parts[dsTrack].topLeft());
        break;
    case dsSpaceRight:
        // Without a thumb this space covers the whole track, and pressing it does nothing.
        if (!m_thumbShown) {
            m_pressed.reset();
            m_startChange = false;
            break;
        }
        [[fallthrough]];
    default:
        // Buttons step by SmallChange and spaces by LargeChange; the left button and left space
        // decrease.
        m_repeatCode = isButton(*m_pressed) ? scSmall : scLarge;
        m_repeatMode = *m_pressed == dsLeftBtn || *m_pressed == dsSpaceLeft ? smDec : smAdd;
        step(m_repeatCode, m_repeatMode);
        m_startChange = false;
        // The first tick comes after m_firstDelay; repeatTimer then shortens the interval.
        m_firstTick = true;
        m_repeat->setSingleShot(false);
        m_repeat->start(m_firstDelay);
        break;
    }
    emit repaint();
}

void ScrollBarModel::repeatTimer() {
    if (!m_pressed || *m_pressed == dsTrack) {
        m_repeat->stop();
        return;
    }
    // In a space the hot part is found again because the thumb moves toward the pointer; once the
    // thumb reaches it, the pressed space is no longer hot and stepping stops.
    if (isSpace(*m_pressed))
        setHot(partAt(m_lastMouse));
    // A pressed button repeats only while the pointer is still over it.
    if (m_pressed == m_hot)
        step(m_repeatCode, m_repeatMode);
    if (m_firstTick) {
        m_firstTick = false;
        m_repeat->setInterval(RepeatInterval);
    }
}

void ScrollBarModel::mouseUp(QPoint p) {
    m_repeat->stop();
    m_startChange = false;
    m_pressed.reset();
    // Runs after m_pressed is cleared so the thumb moves from where it was dragged to where the
    // position puts it.
    layout();
    m_lastMouse = p;
    // Set directly rather than through setHot; the repaint below covers the change.
    m_hot = partAt(p);
    emit repaint();
}
