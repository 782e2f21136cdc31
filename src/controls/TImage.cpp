/*
 * Picture controls that paint a pixmap stretched, centred or at the top-left and turn raw mouse
 * events into signals, together with the picture swap used by skinned buttons. SwapImageState
 * finds a button's numbered siblings by object name among its parent's direct children and shows
 * or hides them by a table keyed on the Tag and the event keyword. A sibling that is shown is
 * first moved onto the button. The button receives the mouse, so its signals drive the swaps.
 */
#include "TImage.h"

#include <QMouseEvent>
#include <QPainter>

TImage::TImage(QWidget* parent) : QLabel(parent) {
    setAttribute(Qt::WA_TranslucentBackground);
    setAutoFillBackground(false);
}

void TImage::setPicture(const QPixmap& p) {
    m_picture = p;
    update();
}

void TImage::setStretch(bool on) {
    m_stretch = on;
    update();
}

void TImage::setCenter(bool on) {
    m_center = on;
    update();
}

void TImage::paintEvent(QPaintEvent* e) {
    // With no picture the control paints as a plain label.
    if (m_picture.isNull()) {
        QLabel::paintEvent(e);
        return;
    }
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // Stretching wins over centring when both are on.
    if (m_stretch) {
        p.drawPixmap(rect(), m_picture);
    } else if (m_center) {
        const QSize s = m_picture.deviceIndependentSize().toSize();
        // A 60×20 picture in a 100×40 control is drawn at (20,10); a picture larger than the
        // control gets negative offsets and is cut on both sides.
        p.drawPixmap((width() - s.width()) / 2, (height() - s.height()) / 2, m_picture);
    } else {
        p.drawPixmap(0, 0, m_picture);
    }
}

void TImage::mousePressEvent(QMouseEvent* e) {
    // Only a left press counts towards a later click.
    m_pressedInside = e->button() == Qt::LeftButton;
    emit mouseDown(e);
}

void TImage::mouseReleaseEvent(QMouseEvent* e) {
    // A click needs a left press, a left release, and the release inside the control; releasing
    // outside gives mouseUp alone.
    const bool click =
        m_pressedInside && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint());
    m_pressedInside = false;
    emit mouseUp(e);
    if (click)
        emit clicked();
}

void TImage::mouseDoubleClickEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton)
        emit doubleClicked();
    // The double click also counts as a press, so mouseDown is emitted and the next release can
    // produce a click.
    mousePressEvent(e);
}

void TImage::enterEvent(QEnterEvent* e) {
    QLabel::enterEvent(e);
    emit mouseEntered();
}

void TImage::leaveEvent(QEvent* e) {
    QLabel::leaveEvent(e);
    emit mouseLeft();
}

namespace {

QWidget* sibling(QWidget* n, int k) {
    QWidget* parent = n->parentWidget();
    if (!parent)
        return nullptr;
    return parent->findChild<QWidget*>(n->objectName() + QString::number(k), Qt::FindDirectChildrenOnly);
}

bool visible(QWidget* n, int k) {
    QWidget* s = sibling(n, k);
    // A sibling that does not exist counts as not visible.
    return s && !s->isHidden();
}

void show(QWidget* n, int k) {
    if (QWidget* s = sibling(n, k)) {
        // A sibling is moved onto the button before being shown, so it always appears at the
        // button's current place.
        s->move(n->pos());
        s->show();
    }
}

void hide(QWidget* n, int k) {
    if (QWidget* s = sibling(n, k))
        s->hide();
}

} // namespace

void SwapImageState(QWidget* control, const QString& keyword) {
    auto* n = qobject_cast<TImage*>(control);
    // Only Tags from −6 to −1 take part; any other control or Tag is left alone.
    if (!n || n->Tag > -1 || n->Tag < -6)
        return;
    const bool enter = keyword == QLatin1String("MVEnter");
    const bool leave = keyword == QLatin1String("MVLeave");
    const bool down = keyword == QLatin1String("MVDown");
    const bool up = keyword == QLatin1String("MVUp");
    // One row per Tag: pictures shown, pictures hidden, per event.
    auto apply = [n](std::initializer_list<int> shown, std::initializer_list<int> hidden) {
        // Pictures are hidden before others are shown; no row lists the same picture in both
        // lists.
        for (int k : hidden)
            hide(n, k);
        for (int k : shown)
            show(n, k);
    };
    switch (n->Tag) {
    case -1:
        if (enter)
            apply({1}, {});
        else if (leave || down)
            apply({}, {1});
        break;
    case -2:
        if (enter)
            apply({1}, {2});
        else if (leave || up)
            apply({}, {1, 2});
        else if (down)
            apply({2}, {1});
        break;
    case -3:
        // While sibling 3 is shown, every event is ignored and the button keeps that look.
        if (visible(n, 3))
            break;
        if (enter)
            apply({1}, {2, 3});
        else if (leave || up)
            apply({}, {1, 2, 3});
        else if (down)
            apply({2}, {1, 3});
        break;
    case -4:
        // Sibling 1 is the resting look here: leaving or releasing shows it again, hovering swaps
        // it for 2 and pressing for 3.
        if (enter)
            apply({2}, {1, 3});
        else if (leave || up)
            apply({1}, {2, 3});
        else if (down)
            apply({3}, {1, 2});
        break;
    case -5:
        // While sibling 2 is shown, entering, leaving and pressing are ignored.
        if (visible(n, 2) && !up)
            break;
        if (enter)
            apply({1}, {});
        else if (leave)
            apply({}, {1});
        else if (down)
            apply({2}, {1});
        break;
    case -6:
        // While sibling 4 is shown, every event is ignored; otherwise it follows the −4 pattern
        // with 4 also kept hidden.
        if (visible(n, 4))
            break;
        if (enter)
            apply({2}, {1, 3, 4});
        else if (leave || up)
            apply({1}, {2, 3, 4});
        else if (down)
            apply({3}, {1, 2, 4});
        break;
    }
}
