/*
 * Two flat widgets for the test windows. One is a pick-only combo box that paints its own field,
 * arrow box and elided text from two colours. The other is a check box that lets the window's
 * background show through. setColours also styles the pop-up list, so later colour changes reach
 * both the field and the list.
 */
#include "FlatControls.h"

#include "controls/SkinnedForm.h"

#include <QAbstractItemView>
#include <QPainter>
#include <QPainterPath>

FlatComboBox::FlatComboBox(QWidget* parent, qint32 colour, qint32 arrowColour) : QComboBox(parent) {
    setEditable(false);
    setMaxVisibleItems(12);
    setColours(colour, arrowColour);
}

void FlatComboBox::setColours(qint32 colour, qint32 arrowColour) {
    m_colour = BgrColor(colour);
    m_arrow = BgrColor(arrowColour);
    view()->setStyleSheet(
        QStringLiteral("QAbstractItemView { background: %1; selection-background-color: %2; "
                       "selection-color: white; outline: 0; }")
            .arg(m_colour.name(), m_arrow.darker(120).name()));
    update();
}

void FlatComboBox::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // Half-pixel insets keep the 1-pixel antialiased border on whole pixels instead of spreading
    // it across two.
    const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    // The arrow box is 20 pixels wide, or as wide as the control is high when that is less.
    const qreal arrowWidth = qMin<qreal>(20, height());
    p.setPen(QPen(m_arrow.darker(140), 1));
    p.setBrush(isEnabled() ? m_colour : m_colour.lighter(110));
    p.drawRect(r);
    const QRectF box(r.right() - arrowWidth, r.top(), arrowWidth, r.height());
    p.setBrush(hasFocus() || underMouse() ? m_arrow.lighter(115) : m_arrow);
    p.drawRect(box);
    QPainterPath tri;
    const QPointF c = box.center();
    tri.moveTo(c.x() - 4.5, c.y() - 2);
    tri.lineTo(c.x() + 4.5, c.y() - 2);
    tri.lineTo(c.x(), c.y() + 3);
    tri.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawPath(tri);
    p.setPen(palette().color(QPalette::Text));
    p.setFont(font());
    // The text starts 5 pixels in and stops short of the arrow box; longer text is cut with an
    // ellipsis.
    p.drawText(QRectF(r.left() + 5, r.top(), r.width() - arrowWidth - 8, r.height()),
               Qt::AlignLeft | Qt::AlignVCenter,
               fontMetrics().elidedText(currentText(), Qt::ElideRight, int(r.width() - arrowWidth - 8)));
}

FlatCheckBox::FlatCheckBox(const QString& text, QWidget* parent) : QCheckBox(text, parent) {
    setAttribute(Qt::WA_TranslucentBackground);
    setAutoFillBackground(false);
}
