/*
 * Connects a scroll bar widget to a ScrollBarModel. Mouse presses, moves, releases and leaves go
 * to the model, and the model's signals come back as repaints and as the widget's own OnChange,
 * OnScroll and OnEnabledChange. A standalone bar owns its model and timer source, and keeps the
 * model's size, enabled state and visibility in step with the widget. A bar built on another's
 * model only draws and forwards input. Painting asks the model for each part's rectangle and state
 * and hands them to one of three painters.
 */
#include "uIScrollBar.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPolygon>

TIScrollBar::TIScrollBar(QWidget* parent, TimerSource* timers) : QWidget(parent) {
    // A null timer source is replaced by a window-timer source the bar owns. The model built from
    // it must not outlive it, and the member order destroys the model first.
    if (!timers) {
        m_ownTimers = std::make_unique<QtTimerSource>();
        timers = m_ownTimers.get();
    }
    m_ownModel = std::make_unique<ScrollBarModel>(*timers);
    m_model = m_ownModel.get();
    resize(121, 16);
    wire();
}

// No size or enabled state is pushed here, because wire skips both while m_ownModel is empty.
TIScrollBar::TIScrollBar(ScrollBarModel& model, QWidget* parent) : QWidget(parent), m_model(&model) {
    wire();
}

TIScrollBar::~TIScrollBar() = default;

void TIScrollBar::wire() {
    m_color = palette().color(QPalette::Button);
    // Tracking delivers moves even when no button is held, so the model can follow hover.
    setMouseTracking(true);
    // paintEvent fills the whole rectangle first, so Qt need not erase behind it.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // A bar of its own follows its widget; an embedded bar's model is sized by its owner.
    if (m_ownModel) {
        m_model->setSize(size());
        m_model->setControlEnabled(isEnabled());
    }
    connect(m_model, &ScrollBarModel::repaint, this, [this] { update(); });
    connect(m_model, &ScrollBarModel::changed, this, &TIScrollBar::OnChange);
    connect(m_model, &ScrollBarModel::scrolled, this, &TIScrollBar::OnScroll);
    connect(m_model, &ScrollBarModel::enabledChanged, this, &TIScrollBar::OnEnabledChange);
    if (m_ownModel)
        connect(m_model, &ScrollBarModel::visibleChanged, this, [this](bool on) { setVisible(on); });
}

void TIScrollBar::setColor(const QColor& c) {
    m_color = c;
    update();
}

void TIScrollBar::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    if (m_ownModel)
        m_model->setSize(size());
}

void TIScrollBar::changeEvent(QEvent* e) {
    QWidget::changeEvent(e);
    if (e->type() == QEvent::EnabledChange && m_ownModel)
        m_model->setControlEnabled(isEnabled());
}

void TIScrollBar::mousePressEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton)
        m_model->mouseDown(e->position().toPoint());
}

void TIScrollBar::mouseMoveEvent(QMouseEvent* e) {
    m_model->mouseMove(e->position().toPoint());
}

void TIScrollBar::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton)
        m_model->mouseUp(e->position().toPoint());
}

void TIScrollBar::leaveEvent(QEvent* e) {
    QWidget::leaveEvent(e);
    m_model->mouseLeave();
}

void TIScrollBar::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), m_color);
    // Thumb first, then the buttons and the two spaces.
    for (TDrawScrollBar part : {dsTrack, dsLeftBtn, dsRightBtn, dsSpaceLeft, dsSpaceRight}) {
        const QRect r = m_model->partRect(part);
        if (r.isEmpty())
            continue;
        const PartState state = m_model->partState(part);
        p.save();
        p.setClipRect(r);
        // OnDrawControl is used only when OwnerDraw is set and the event is assigned; a look's
        // LookPainter comes next, and DrawPart is the fallback. The clip and save/restore keep
        // each painter's changes inside its own part.
        if (OwnerDraw && OnDrawControl)
            OnDrawControl(p, part, r, state);
        else if (LookPainter)
            LookPainter(p, part, r, state);
        else
            DrawPart(p, part, r, state);
        p.restore();
    }
}

void TIScrollBar::DrawArrow(QPainter& p, const QRect& area, Qt::Orientation kind, TDrawScrollBar part,
                            const QColor& colour) {
    // Half the base of the arrow: smaller buttons get smaller arrows.
    const int side = std::min(area.width(), area.height());
    // A 16 × 16 button gets half 4, a 12-pixel one 3, and an 8-pixel one 2.
    const int half = side >= 14 ? 4 : side >= 10 ? 3 : side >= 6 ? 2 : 1;
    const QPoint c = area.center();
    const bool forward = part == dsRightBtn;
    QPolygon tri;
    if (kind == Qt::Vertical) {
        // Only dsRightBtn points forward (down or right); every other part points back. With
        // centre x 20 and half 4, a forward horizontal tip lands at 23 and its base at 19.
        const int tip = forward ? c.y() + half / 2 + 1 : c.y() - half / 2 - 1;
        const int base = forward ? tip - half : tip + half;
        tri << QPoint(c.x() - half, base) << QPoint(c.x() + half, base) << QPoint(c.x(), tip);
    } else {
        const int tip = forward ? c.x() + half / 2 + 1 : c.x() - half / 2 - 1;
        const int base = forward ? tip - half : tip + half;
        tri << QPoint(base, c.y() - half) << QPoint(base, c.y() + half) << QPoint(tip, c.y());
    }
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(colour);
    p.setBrush(colour);
    p.drawPolygon(tri);
    p.restore();
}

void TIScrollBar::DrawPart(QPainter& p, TDrawScrollBar part, const QRect& r, PartState state) {
    p.fillRect(r, m_color);
    if (part == dsSpaceLeft || part == dsSpaceRight) {
        // A pressed space shows black; otherwise it is slightly darker than the bar.
        p.fillRect(r, state == PartState::Down ? QColor(Qt::black) : m_color.darker(108));
        return;
    }
    const bool down = state == PartState::Down;
    const QColor light = m_color.lighter(135), dark = m_color.darker(150);
    // Light top-left and dark bottom-right edges give a raised bevel, and a press swaps them.
    p.setPen(down ? dark : light);
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.setPen(down ? light : dark);
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
    if (part == dsTrack)
        return;
    QRect area = r.adjusted(2, 2, -2, -2);
    // When pressed, the arrow area shrinks by one more pixel and moves one down and right, so the
    // arrow looks pushed in.
    if (down)
        area = r.adjusted(3, 3, -3, -3).translated(1, 1);
    DrawArrow(p, area, m_model->kind(), part,
              state == PartState::Disabled ? m_color.darker(130) : palette().color(QPalette::ButtonText));
}
