/*
 * Shows the album's picture and animates the change to the next one. setPicture only stores the
 * incoming image. execute composes both pictures at the widget's size and starts the renderer. For
 * style 0 it swaps at once; otherwise it starts the timer, whose ticks move the step on until
 * finish puts the renderer's end frame in place and emits finished. Only m_frame is ever painted.
 */
#include "SlideView.h"

#include <QMouseEvent>
#include <QPainter>

SlideView::SlideView(QWidget* parent) : QWidget(parent) {
    // paintEvent covers every pixel, with the frame or with black, so nothing behind the widget
    // needs drawing.
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_stepTimer.setTimerType(Qt::PreciseTimer);
    m_stepTimer.setInterval(Transition::DelayMs);
    connect(&m_stepTimer, &QTimer::timeout, this, &SlideView::stepTimerTimeout);
}

QImage SlideView::compose(const QImage& picture, QSize size) {
    QImage frame(size.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    frame.fill(Qt::black);
    if (picture.isNull())
        return frame;
    // Example: a 4000×3000 picture in an 800×500 frame fits as 666×500 and is drawn at x 67, y 0.
    const QSize fitted = picture.size().scaled(frame.size(), Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
    // Smooth scaling averages when shrinking, so fine detail does not shimmer.
    const QImage scaled = fitted == picture.size()
                              ? picture
                              : picture.scaled(fitted, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QPainter p(&frame);
    p.drawImage(QPoint((frame.width() - fitted.width()) / 2, (frame.height() - fitted.height()) / 2), scaled);
    return frame;
}

void SlideView::setPicture(const QImage& picture) {
    m_next = picture;
}

void SlideView::setEmptyText(const QString& text) {
    m_emptyText = text;
    update();
}

void SlideView::execute(int style, quint64 seed) {
    if (m_next.isNull())
        return;
    // A running transition is ended first, so m_frame holds its end frame and the new transition
    // starts from what is on screen.
    if (m_busy)
        finish();
    if (m_frame.size() != size())
        m_frame = compose(m_shown, size());
    const QImage to = compose(m_next, size());
    m_shown = m_next;
    m_renderer.begin(m_frame, to, style, seed);
    if (style <= 0) {
        m_frame = to;
        update();
        // finished is emitted before execute returns, just as at the end of an animated
        // transition.
        emit finished();
        return;
    }
    m_busy = true;
    m_step = 0;
    m_renderer.render(0, m_frame);
    m_clock.start();
    m_stepTimer.start();
    update();
}

void SlideView::advanceTo(int step) {
    if (!m_busy || step <= m_step)
        return;
    m_step = step;
    // Once progress reaches 100, finish shows the renderer's target instead of rendering that last
    // step.
    if (Transition::progressAt(step) >= 100) {
        finish();
        return;
    }
    m_renderer.render(Transition::progressAt(step), m_frame);
    update();
}

void SlideView::stepTimerTimeout() {
    // At least one step per tick, more when frames came late.
    advanceTo(std::max(m_step + 1, Transition::stepAfter(m_clock.elapsed())));
}

void SlideView::finish() {
    m_stepTimer.stop();
    m_busy = false;
    m_frame = m_renderer.to();
    update();
    emit finished();
}

void SlideView::stop() {
    if (m_busy)
        finish();
}

void SlideView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (m_frame.size() == size())
        p.drawImage(0, 0, m_frame);
    else
        p.fillRect(rect(), Qt::black);
    if (m_shown.isNull() && !m_busy && !m_emptyText.isEmpty()) {
        p.setPen(QColor(190, 200, 215));
        QFont f = font();
        // Example: a 700-pixel-high view gives 25-pixel text; below 392 pixels the text stays at
        // 14.
        f.setPixelSize(std::max(14, height() / 28));
        p.setFont(f);
        p.drawText(rect().adjusted(20, 20, -20, -20), Qt::AlignCenter | Qt::TextWordWrap, m_emptyText);
    }
    p.setPen(QColor(128, 128, 128));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

void SlideView::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    // A running transition is ended at the old size, and then the frame is recomposed at the new
    // size from the shown picture.
    stop();
    m_frame = compose(m_shown, size());
}

void SlideView::mouseDoubleClickEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton)
        emit doubleClicked();
}
