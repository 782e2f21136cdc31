/*
 * Paints a single line of text cell by cell. Each character advances by one or two cell widths,
 * whatever its glyph's own width, and an optional leading tag centres the line in the widget.
 * Left-button double-clicks are reported through doubleClicked.
 */
#include "ByteGridText.h"

#include <QMouseEvent>
#include <QPainter>

namespace {
const QString kCenter = QStringLiteral("<center>");
int cells(QChar c) {
    // UTF-16 code units below 0x80 take one cell; every other unit takes two.
    return c.unicode() < 0x80 ? 1 : 2;
}
} // namespace

ByteGridText::ByteGridText(int cellWidth, QWidget* parent) : QWidget(parent), m_cell(cellWidth) {
    setAttribute(Qt::WA_TranslucentBackground);
}

void ByteGridText::setText(const QString& text) {
    m_text = text;
    update();
}

void ByteGridText::setColor(const QColor& c) {
    m_color = c;
    update();
}

bool ByteGridText::centred() const {
    return m_text.startsWith(kCenter, Qt::CaseInsensitive);
}

QString ByteGridText::shownText() const {
    QString t = centred() ? m_text.mid(kCenter.size()) : m_text;
    // Trailing line breaks are stripped so they take no cells.
    while (t.endsWith(QLatin1Char('\n')) || t.endsWith(QLatin1Char('\r')))
        t.chop(1);
    return t;
}

int ByteGridText::textWidth() const {
    int n = 0;
    for (QChar c : shownText())
        n += cells(c);
    return n * m_cell;
}

void ByteGridText::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setFont(font());
    p.setPen(m_color);
    const QFontMetricsF fm(font());
    const QString t = shownText();
    // A line wider than the widget gets a negative start and overhangs both edges equally.
    int x = centred() ? (width() - textWidth()) / 2 : 0;
    for (QChar c : t) {
        const int w = cells(c) * m_cell;
        if (!c.isSpace()) {
            // A glyph wider than its cells is narrowed so it never touches its neighbours.
            const qreal advance = fm.horizontalAdvance(c);
            const qreal room = w - 1.0;
            p.save();
            p.translate(x + w / 2.0, 0);
            if (advance > room)
                p.scale(room / advance, 1.0);
            p.drawText(QRectF(-w, 0, 2.0 * w, height()), Qt::AlignCenter, QString(c));
            p.restore();
        }
        x += w;
    }
}

void ByteGridText::mouseDoubleClickEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton)
        emit doubleClicked();
    QWidget::mouseDoubleClickEvent(e);
}
