/*
 * Draws multi-line text where each line may start with a style tag and an alignment tag. parse
 * turns the raw text into Line records, with both tags carrying over to later lines until changed.
 * layout uses one pass both to measure and to paint, so contentHeight and paintEvent follow the
 * same rules. Styles are stored under lower-case tags, and any tag without a stored style falls
 * back to the default style.
 */
#include "StyledText.h"

#include <QMouseEvent>
#include <QPainter>
#include <QTextLayout>

StyledText::StyledText(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TranslucentBackground);
    // The default style starts from the widget's font at construction.
    m_default.font = font();
}

StyledText::Style StyledText::makeStyle(const QString& family, int pixelSize, const QColor& colour,
                                        bool shadow, const QColor& shadowColour, bool bold) {
    Style s;
    s.font = QFont(family);
    s.font.setPixelSize(pixelSize);
    s.font.setBold(bold);
    s.color = colour;
    s.shadow = shadow;
    s.shadowColor = shadowColour;
    return s;
}

void StyledText::setStyle(const QString& tag, const Style& style) {
    // Keys are stored lower-case to match the lower-cased tags that parse produces.
    m_styles[tag.toLower()] = style;
    update();
}

void StyledText::setDefaultStyle(const Style& style) {
    m_default = style;
    update();
}

void StyledText::setText(const QString& text) {
    m_text = text;
    update();
}

void StyledText::setWordWrap(bool on) {
    m_wrap = on;
    update();
}

void StyledText::setLineSpacing(int pixels) {
    m_spacing = pixels;
    update();
}

const StyledText::Style& StyledText::style(const QString& tag) const {
    const auto it = m_styles.constFind(tag.toLower());
    // An empty or unknown tag yields the default style.
    return it == m_styles.cend() ? m_default : *it;
}

QList<StyledText::Line> StyledText::parse(const QString& text, const QStringList& knownStyles) {
    QString t = text;
    // CRLF pairs are turned into one line feed before lone CRs are, so "\r\n" does not make an
    // empty extra line.
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QList<Line> out;
    QString style;
    Qt::Alignment align = Qt::AlignLeft;
    // The style and alignment are declared outside the loop, so they stay in force for later
    // lines: "<Title1><Center>A\nB" with the style "title1" known gives both lines style "title1",
    // centred.
    for (const QString& raw : t.split(QLatin1Char('\n'))) {
        QString rest = raw;
        // Up to one style tag and one alignment tag, in either order.
        for (int round = 0; round < 2 && rest.startsWith(QLatin1Char('<')); ++round) {
            const qsizetype close = rest.indexOf(QLatin1Char('>'));
            // A "<" with no ">" is kept as text.
            if (close < 0)
                break;
            const QString tag = rest.mid(1, close - 1).toLower();
            // The alignment names are checked first, so a style with one of these names can never
            // be chosen by tag.
            if (tag == QLatin1String("left"))
                align = Qt::AlignLeft;
            else if (tag == QLatin1String("center"))
                align = Qt::AlignHCenter;
            else if (tag == QLatin1String("right"))
                align = Qt::AlignRight;
            else if (knownStyles.contains(tag))
                style = tag;
            else
                break;
            rest = rest.mid(close + 1);
        }
        out.append({style, align, rest});
    }
    return out;
}

int StyledText::layout(QPainter* p, int width) const {
    int y = 0;
    for (const Line& line : lines()) {
        const Style& st = style(line.style);
        const QFontMetrics fm(st.font);
        if (line.text.isEmpty()) {
            // An empty line still takes a line of its style's font height, plus the spacing.
            y += fm.height() + m_spacing;
            continue;
        }
        QTextLayout tl(line.text, st.font);
        QTextOption opt(line.align);
        // Wrapping needs both the widget's setting and the line's style to allow it.
        opt.setWrapMode(m_wrap && st.wrap ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
        tl.setTextOption(opt);
        tl.beginLayout();
        for (;;) {
            QTextLine tlLine = tl.createLine();
            if (!tlLine.isValid())
                break;
            tlLine.setLineWidth(width);
            tlLine.setPosition(QPointF(0, y));
            // Every line, the last included, adds the spacing: two 16-pixel lines with spacing 2
            // give 36.
            y += int(tlLine.height()) + m_spacing;
        }
        tl.endLayout();
        // Without a painter the pass only measures, which is how contentHeight works.
        if (p) {
            if (st.shadow) {
                p->setPen(st.shadowColor);
                // The shadow is drawn first at its offset, so the main text covers it.
                tl.draw(p, QPointF(st.shadowOffset));
            }
            p->setPen(st.color);
            tl.draw(p, QPointF(0, 0));
        }
    }
    return y;
}

int StyledText::contentHeight(int width) const {
    return layout(nullptr, width);
}

void StyledText::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::TextAntialiasing);
    layout(&p, width());
}

void StyledText::mousePressEvent(QMouseEvent* e) {
    if (e->button() == Qt::RightButton)
        emit rightClicked();
    // mouseDown is emitted for every button, after rightClicked for the right button.
    emit mouseDown(e);
}

void StyledText::mouseDoubleClickEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton)
        emit doubleClicked();
}
