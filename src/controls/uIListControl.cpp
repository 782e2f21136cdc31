/*
 * A scrollable list widget whose behaviour, such as the scroll position, the hot, pressed and
 * selected items, the timers and the scroll-bar state, lives in ListControlModel. The widget
 * forwards mouse, wheel, key, focus and enable changes to the model and answers its signals by
 * repainting, placing the bar or calling the virtual item hooks. Item data live outside the model:
 * TIListControlString keeps strings and reports each change through the Item* methods so the
 * model's count stays in step. TIGUIListControl adds three frame, item and scroll-bar looks, and
 * TIListBox draws the strings as elided text with an optional height taken from the font.
 */
#include "uIListControl.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QWheelEvent>
#include <cmath>

// ---- TIListControl ----------------------------------------------------------

TIListControl::TIListControl(QWidget* parent, TimerSource* timers) : QWidget(parent) {
    // When the caller gives no timer source, the control owns a QtTimerSource, and the model is
    // built on it.
    if (!timers) {
        m_ownTimers = std::make_unique<QtTimerSource>();
        timers = m_ownTimers.get();
    }
    m_model = std::make_unique<ListControlModel>(*timers);
    m_bar = new TIScrollBar(m_model->bar(), this);
    m_bar->setObjectName(QStringLiteral("ScrollBar"));
    // The bar takes no focus, so keys keep going to the list.
    m_bar->setFocusPolicy(Qt::NoFocus);
    setFocusPolicy(Qt::StrongFocus);
    // paintEvent covers the whole widget with the frame, so Qt need not clear it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    resize(180, 180);

    ListControlModel* m = m_model.get();
    connect(m, &ListControlModel::repaint, this, [this] { update(); });
    connect(m, &ListControlModel::layoutChanged, this, [this] {
        m_bar->setGeometry(m_model->barRect());
        m_bar->setVisible(m_model->bar().isVisible());
        update();
    });
    connect(m, &ListControlModel::hotChanged, this, [this](int previous, int current) {
        // An index of −1 means no item; the old hot item gets its leave before the new one gets
        // its enter.
        if (previous >= 0)
            ItemLeave(previous);
        if (current >= 0)
            ItemEnter(current);
    });
    connect(m, &ListControlModel::itemDown, this, [this](int i) { ItemDown(i); });
    connect(m, &ListControlModel::itemUp, this, [this](int i) { ItemUp(i); });
    connect(m, &ListControlModel::itemClick, this, [this](int i) { ItemClick(i); });
    connect(m, &ListControlModel::itemDblClick, this, &TIListControl::OnItemDlbClick);
    connect(m, &ListControlModel::clicked, this, &TIListControl::OnClick);
    relayout();
}

TIListControl::~TIListControl() {
    // The bar shows the model: let it go first.
    delete m_bar;
}

void TIListControl::relayout() {
    QRect r = rect();
    // Subclasses can shrink the rectangle here to leave room for a frame before the model lays out
    // items and bar.
    AdjustItemsRect(r);
    m_model->setFrameRect(r);
    m_bar->setGeometry(m_model->barRect());
    m_bar->setVisible(m_model->bar().isVisible());
    update();
}

void TIListControl::setItemHeight(int height) {
    m_model->setItemHeight(height);
}

void TIListControl::setColor(const QColor& c) {
    m_color = c;
    update();
}

void TIListControl::setOwnerDraw(bool on) {
    m_ownerDraw = on;
    m_bar->OwnerDraw = on;
    update();
    m_bar->update();
}

int TIListControl::ItemAtPos(int x, int y) const {
    return m_model->itemAtPos(QPoint(x, y));
}

void TIListControl::ItemAdded() {
    m_model->itemAdded();
}
void TIListControl::ItemDeleted(int index) {
    m_model->itemDeleted(index);
}
void TIListControl::ItemInserted(int index) {
    m_model->itemInserted(index);
}
void TIListControl::ItemMoved(int fromIndex, int toIndex) {
    m_model->itemMoved(fromIndex, toIndex);
}
void TIListControl::ItemChanged(int index) {
    m_model->itemChanged(index);
}
void TIListControl::ItemsCleared() {
    m_model->itemsCleared();
}
void TIListControl::ItemsReset(int count) {
    m_model->itemsReset(count);
}

// These hooks are empty here; subclasses override the ones they need.
void TIListControl::DrawItem(QPainter&, int, TListItemStates, const QRect&) {}
void TIListControl::ItemEnter(int) {}
void TIListControl::ItemLeave(int) {}
void TIListControl::ItemDown(int) {}
void TIListControl::ItemUp(int) {}
void TIListControl::AdjustItemsRect(QRect&) {}

void TIListControl::ItemClick(int index) {
    emit OnItemClick(index);
}

void TIListControl::PaintFrame(QPainter& canvas) {
    canvas.fillRect(rect(), m_color);
}

void TIListControl::paintEvent(QPaintEvent*) {
    QPainter p(this);
    PaintFrame(p);
    const QRect items = m_model->itemsRect();
    // An empty item area leaves only the frame painted.
    if (items.isEmpty())
        return;
    if (m_model->count() == 0) {
        p.fillRect(items, m_color);
        return;
    }
    const qreal dpr = devicePixelRatioF();
    const QSize device = (QSizeF(items.size()) * dpr).toSize();
    // The item buffer is sized in device pixels and is reused while the item area and pixel ratio
    // stay the same.
    if (m_bitmap.size() != device) {
        m_bitmap = QPixmap(device);
        m_bitmap.setDevicePixelRatio(dpr);
    }
    m_bitmap.fill(m_color);
    {
        QPainter bp(&m_bitmap);
        bp.setFont(font());
        const int h = m_model->itemHeight();
        const double top = m_model->viewTop();
        // The first visible item and its offset come from the scroll position: item height 20 and
        // top 45 give item 2, drawn at y = −5, so its first 5 pixels are cut off.
        const int first = int(std::floor(top / h));
        int y = int(std::lround(first * double(h) - top));
        // Drawing stops at the last item or once a row starts below the item area.
        for (int i = first; i < m_model->count() && y < items.height(); ++i, y += h) {
            const QRect r(0, y, items.width(), h);
            const TListItemStates state = m_model->itemState(i);
            bp.save();
            // Each row is clipped to its own rectangle, and the painter state is restored after,
            // so one item's drawing cannot spill into the next.
            bp.setClipRect(r);
            // An item-draw callback replaces DrawItem only when owner-draw is on and a callback is
            // set.
            if (m_ownerDraw && OnItemDraw)
                OnItemDraw(bp, i, r, state);
            else
                DrawItem(bp, i, state, r);
            bp.restore();
        }
    }
    p.drawPixmap(items.topLeft(), m_bitmap);
}

QImage TIListControl::snapshot() {
    QImage img(size(), QImage::Format_ARGB32_Premultiplied);
    // Starts from transparent pixels so areas the widget does not paint stay clear.
    img.fill(Qt::transparent);
    render(&img);
    return img;
}

void TIListControl::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    relayout();
}

void TIListControl::mousePressEvent(QMouseEvent* e) {
    // Only the left button reaches the model; other buttons neither act nor take focus.
    if (e->button() != Qt::LeftButton)
        return;
    m_model->mouseDown(e->position().toPoint(), e->modifiers());
    setFocus(Qt::MouseFocusReason);
}

void TIListControl::mouseMoveEvent(QMouseEvent* e) {
    m_model->mouseMove(e->position().toPoint());
}

void TIListControl::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton)
        m_model->mouseUp(e->position().toPoint());
}

void TIListControl::mouseDoubleClickEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton)
        m_model->mouseDoubleClick(e->position().toPoint());
}

void TIListControl::leaveEvent(QEvent* e) {
    QWidget::leaveEvent(e);
    m_model->mouseLeave();
}

void TIListControl::wheelEvent(QWheelEvent* e) {
    // A notch is 120; finer wheels and touch pads send parts of one.
    m_wheelRest += e->angleDelta().y();
    const int notches = m_wheelRest / 120;
    m_wheelRest -= notches * 120;
    if (notches != 0)
        m_model->wheel(notches);
    e->accept();
}

void TIListControl::keyPressEvent(QKeyEvent* e) {
    // Keys the model does not use go to the base class, which passes them to the parent.
    if (!m_model->keyDown(e->key(), e->modifiers()))
        QWidget::keyPressEvent(e);
}

void TIListControl::keyReleaseEvent(QKeyEvent* e) {
    // Auto-repeat releases are skipped, so the model sees one key-up per real release.
    if (!e->isAutoRepeat())
        m_model->keyUp(e->key());
    QWidget::keyReleaseEvent(e);
}

void TIListControl::focusInEvent(QFocusEvent* e) {
    QWidget::focusInEvent(e);
    m_model->setFocused(true);
}

void TIListControl::focusOutEvent(QFocusEvent* e) {
    QWidget::focusOutEvent(e);
    m_model->setFocused(false);
}

void TIListControl::changeEvent(QEvent* e) {
    QWidget::changeEvent(e);
    if (e->type() == QEvent::EnabledChange)
        m_model->setEnabled(isEnabled());
    else if (e->type() == QEvent::FontChange)
        update();
}

// ---- TIGUIListControl --------------------------------------------------------

namespace {

// The top and left edges take the first colour and the bottom and right edges the second; swapping
// them turns a raised look into a sunken one.
void frame3d(QPainter& p, const QRect& r, const QColor& topLeft, const QColor& bottomRight) {
    p.setPen(topLeft);
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.setPen(bottomRight);
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
}

void outline(QPainter& p, const QRect& r, const QColor& c) {
    frame3d(p, r, c, c);
}

} // namespace

TIGUIListControl::TIGUIListControl(QWidget* parent, TimerSource* timers) : TIListControl(parent, timers) {
    // The scroll bar draws its parts through DrawBarPart, so it follows the list's look.
    scrollBar()->LookPainter = [this](QPainter& p, TDrawScrollBar part, const QRect& r, PartState state) {
        DrawBarPart(p, part, r, state);
    };
    setGUIStyle(lcgFlat);
}

void TIGUIListControl::setGUIStyle(TListControlGUI style) {
    m_style = style;
    // The flat look gets a fixed light bar colour; the others take the palette's button colour.
    scrollBar()->setColor(style == lcgFlat ? QColor(244, 244, 248) : palette().color(QPalette::Button));
    // The frame inset depends on the look, so items and bar must be laid out again.
    relayout();
    scrollBar()->update();
}

void TIGUIListControl::AdjustItemsRect(QRect& r) {
    // The flat frame is two pixels thick and the others one: a 180×180 flat control has its items
    // in a 176×176 area at (2,2).
    const int inset = m_style == lcgFlat ? 2 : 1;
    r.adjust(inset, inset, -inset, -inset);
}

void TIGUIListControl::PaintFrame(QPainter& p) {
    const QRect r = rect();
    p.fillRect(r, color());
    switch (m_style) {
    case lcgLowered:
        outline(p, r, QColor(31, 31, 31));
        break;
    case lcgFlat:
        outline(p, r, QColor(128, 128, 142));
        // The second flat line is in the fill colour, one pixel inside the grey outline.
        outline(p, r.adjusted(1, 1, -1, -1), color());
        break;
    case lcgIintaglio:
        frame3d(p, r, palette().color(QPalette::Dark), palette().color(QPalette::Light));
        break;
    }
}

void TIGUIListControl::DrawItemBackground(QPainter& p, TListItemStates state, const QRect& r) {
    switch (m_style) {
    case lcgLowered:
        // Selection wins over the active state when both are set.
        if (state & isSelected) {
            p.fillRect(r, QColor(50, 50, 50));
            frame3d(p, r, QColor(79, 79, 79), QColor(31, 31, 31));
        } else if (state & isActive) {
            p.fillRect(r, QColor(50, 50, 50));
            outline(p, r, QColor(79, 79, 79));
        } else {
            p.fillRect(r, QColor(64, 64, 64));
            frame3d(p, r, QColor(79, 79, 79), QColor(31, 31, 31));
        }
        break;
    case lcgFlat:
        if (state & isSelected) {
            p.fillRect(r, QColor(193, 209, 238));
            outline(p, r, QColor(49, 106, 197));
        } else if (state & isActive) {
            p.fillRect(r, QColor(247, 222, 156));
            outline(p, r, QColor(160, 150, 131));
        } else {
            p.fillRect(r, color());
        }
        break;
    case lcgIintaglio:
        p.fillRect(r, state & isSelected ? palette().color(QPalette::Active, QPalette::Highlight) : color());
        break;
    }
}

void TIGUIListControl::DrawItem(QPainter& p, int, TListItemStates state, const QRect& r) {
    DrawItemBackground(p, state, r);
}

void TIGUIListControl::DrawBarPart(QPainter& p, TDrawScrollBar part, const QRect& r, PartState state) {
    // The space parts are the track areas on either side of the thumb; they get no frame or arrow.
    const bool space = part == dsSpaceLeft || part == dsSpaceRight;
    const Qt::Orientation kind = scrollBar()->model().kind();
    switch (m_style) {
    case lcgLowered: {
        if (space) {
            p.fillRect(r, state == PartState::Down ? QColor(110, 110, 110) : QColor(196, 187, 181));
            return;
        }
        const bool lit = state == PartState::Up || state == PartState::Down;
        p.fillRect(r, lit ? QColor(50, 50, 50) : QColor(64, 64, 64));
        // A pressed part swaps the edge colours so it looks pushed in, and its arrow moves one
        // pixel right and down.
        if (state == PartState::Down)
            frame3d(p, r, QColor(31, 31, 31), QColor(79, 79, 79));
        else
            frame3d(p, r, QColor(79, 79, 79), QColor(31, 31, 31));
        if (part != dsTrack) {
            const QRect area = state == PartState::Down ? r.adjusted(3, 3, -2, -2) : r.adjusted(2, 2, -2, -2);
            TIScrollBar::DrawArrow(p, area, kind, part,
                                   state == PartState::Disabled ? QColor(110, 110, 110)
                                                                : QColor(220, 214, 210));
        }
        return;
    }
    case lcgFlat: {
        const QColor bar = scrollBar()->color();
        p.fillRect(r, bar);
        if (space) {
            p.setPen(QColor(194, 194, 201));
            if (kind == Qt::Vertical) {
                p.drawLine(r.topLeft(), r.bottomLeft());
                p.drawLine(r.topRight(), r.bottomRight());
            } else {
                p.drawLine(r.topLeft(), r.topRight());
                p.drawLine(r.bottomLeft(), r.bottomRight());
            }
            return;
        }
        QColor border(128, 128, 142), fill = bar, glyph(77, 97, 133);
        // Hovered and pressed parts share a blue fill with a white glyph and differ only in
        // border; disabled parts keep the bar colour.
        if (state == PartState::Up) {
            border = QColor(192, 220, 192);
            fill = QColor(78, 145, 214);
            glyph = Qt::white;
        } else if (state == PartState::Down) {
            border = QColor(49, 106, 197);
            fill = QColor(78, 145, 214);
            glyph = Qt::white;
        } else if (state == PartState::Disabled) {
            border = QColor(194, 194, 201);
            glyph = QColor(194, 194, 201);
        }
        p.fillRect(r, fill);
        outline(p, r, border);
        if (part == dsTrack) {
            // A three-dot grip across the middle of the thumb.
            const QPoint c = r.center();
            for (int k = -1; k <= 1; ++k) {
                const QPoint d = kind == Qt::Vertical ? QPoint(c.x() - 1, c.y() + 3 * k - 1)
                                                      : QPoint(c.x() + 3 * k - 1, c.y() - 1);
                p.fillRect(QRect(d, QSize(2, 2)), glyph);
            }
        } else {
            TIScrollBar::DrawArrow(p, r.adjusted(2, 2, -2, -2), kind, part, glyph);
        }
        return;
    }
    case lcgIintaglio:
        // The intaglio look uses the bar's own drawing.
        scrollBar()->DrawPart(p, part, r, state);
        return;
    }
}

// ---- TIListControlString ------------------------------------------------------

int TIListControlString::add(const QString& s) {
    m_strings << s;
    // Every change notifies the owner so the model's item count stays in step with the strings.
    m_owner.ItemAdded();
    return count() - 1;
}

void TIListControlString::insert(int index, const QString& s) {
    // Out-of-range indexes are clamped: with 3 strings, insert(10, s) appends at index 3 and
    // insert(−1, s) goes first.
    index = std::clamp(index, 0, count());
    m_strings.insert(index, s);
    m_owner.ItemInserted(index);
}

void TIListControlString::removeAt(int index) {
    // An invalid index is ignored without notifying the owner.
    if (index < 0 || index >= count())
        return;
    m_strings.removeAt(index);
    m_owner.ItemDeleted(index);
}

void TIListControlString::move(int fromIndex, int toIndex) {
    // Invalid indexes or a move onto the same place do nothing and send no notice.
    if (fromIndex < 0 || fromIndex >= count() || toIndex < 0 || toIndex >= count() || fromIndex == toIndex)
        return;
    m_strings.move(fromIndex, toIndex);
    m_owner.ItemMoved(fromIndex, toIndex);
}

void TIListControlString::set(int index, const QString& s) {
    // Setting an unchanged string sends no notice, so no repaint follows.
    if (index < 0 || index >= count() || m_strings[index] == s)
        return;
    m_strings[index] = s;
    m_owner.ItemChanged(index);
}

void TIListControlString::clear() {
    m_strings.clear();
    m_owner.ItemsCleared();
}

void TIListControlString::setText(const QString& text) {
    QString t = text;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QStringList lines = t.split(QLatin1Char('\n'));
    // A final line break adds no empty item: "a\nb\n" gives two items, and an empty text gives
    // none.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    assign(lines);
}

QString TIListControlString::text() const {
    // Each item is followed by a line break, so setText(text()) gives back the same items.
    return m_strings.isEmpty() ? QString() : m_strings.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

void TIListControlString::assign(const QStringList& list) {
    m_strings = list;
    // The whole list is replaced at once, so the model is reset to the new count rather than told
    // of each item.
    m_owner.ItemsReset(count());
}

// ---- TIListBox ---------------------------------------------------------------

TIListBox::TIListBox(QWidget* parent, TimerSource* timers)
    : TIGUIListControl(parent, timers), m_items(*this) {
    setColor(Qt::white);
}

void TIListBox::setAutoItemHeight(bool on) {
    m_autoItemHeight = on;
    applyAutoItemHeight();
}

void TIListBox::setGUIStyle(TListControlGUI style) {
    TIGUIListControl::setGUIStyle(style);
    applyAutoItemHeight();
}

void TIListBox::applyAutoItemHeight() {
    // The height is not applied while hidden; showEvent applies it once the control is shown.
    if (!m_autoItemHeight || !isVisible())
        return;
    // Font height 13 gives rows of 17 in the flat and lowered looks and 13 in intaglio; rows are
    // never less than one pixel.
    const int h = QFontMetrics(font()).height() + (guiStyle() == lcgIintaglio ? 0 : 4);
    model().setItemHeight(std::max(1, h));
}

void TIListBox::showEvent(QShowEvent* e) {
    TIGUIListControl::showEvent(e);
    applyAutoItemHeight();
}

void TIListBox::changeEvent(QEvent* e) {
    TIGUIListControl::changeEvent(e);
    if (e->type() == QEvent::FontChange)
        applyAutoItemHeight();
}

void TIListBox::DrawItem(QPainter& p, int index, TListItemStates state, const QRect& r) {
    DrawItemBackground(p, state, r);
    const TListControlGUI look = guiStyle();
    QColor ink = palette().color(QPalette::Text);
    // Disabled text wins, then inverted text for a selected intaglio item, then the lowered look's
    // colours, focused before active.
    if (state & isDisabled)
        ink = palette().color(QPalette::Disabled, QPalette::Text);
    else if (look == lcgIintaglio && (state & isSelected))
        ink = QColor(255 - ink.red(), 255 - ink.green(), 255 - ink.blue());
    else if (look == lcgLowered)
        ink = (state & isFocused)  ? QColor(255, 200, 0)
              : (state & isActive) ? QColor(255, 157, 60)
                                   : QColor(196, 187, 181);
    QRect tr = look == lcgIintaglio ? r : r.adjusted(1, 1, -1, -1);
    tr.adjust(4, 0, -2, 0); // breathing room before the text
    const QFontMetrics fm(p.font());
    p.setPen(ink);
    p.drawText(tr, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
               fm.elidedText(m_items.at(index), Qt::ElideRight, tr.width()));
    // Only the intaglio look draws the platform focus frame around the focused item.
    if (look == lcgIintaglio && (state & isFocused)) {
        QStyleOptionFocusRect opt;
        opt.initFrom(this);
        opt.rect = r;
        opt.backgroundColor = state & isSelected ? palette().color(QPalette::Highlight) : color();
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &opt, &p, this);
    }
}
