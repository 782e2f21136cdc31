/*
 * Lays out an olympiad question's text with QTextLayout and places the answer box from that same
 * layout, so the painted text and the box agree. displayText turns stored text into shown text,
 * and layoutText widens the blank and wraps the lines. textHeight, answerBox and the label's
 * paintEvent each build a fresh layout through those two steps at the given width. paperReport
 * separately turns a paper into numbered report blocks.
 */
#include "OlympiadPage.h"

#include <QFontMetricsF>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QTextCharFormat>
#include <QTextLayout>

namespace OlympiadPage {

namespace {

constexpr QChar kNoBreakSpace(0x00A0);
constexpr qreal kBlankWidth = 62; // the 50-pixel answer box and a little air on each side

// Six no-break spaces keep wrapping from splitting the blank; layoutText and answerBox find the
// blank again by searching for exactly this string.
QString shownBlank() {
    return QStringLiteral("（") + QString(6, kNoBreakSpace) + QStringLiteral("）");
}

} // namespace

QString displayText(const QString& text) {
    QString t = text;
    // CR LF is folded first, so the lone-CR pass after it does not turn each CR LF into two
    // breaks.
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    t.replace(Olympiad::blank(), shownBlank());
    // QTextLayout takes line breaks as U+2028.
    t.replace(QLatin1Char('\n'), QChar::LineSeparator);
    return t;
}

qreal blankWidth(const QFont& font) {
    return qMax<qreal>(kBlankWidth, QFontMetricsF(font).horizontalAdvance(QString(6, kNoBreakSpace)));
}

void layoutText(QTextLayout& layout, qreal width) {
    // The blank's spaces are widened to hold the answer box with its brackets free.
    const qsizetype at = layout.text().indexOf(shownBlank());
    if (at >= 0) {
        const qreal spaces = QFontMetricsF(layout.font()).horizontalAdvance(QString(6, kNoBreakSpace));
        if (spaces < kBlankWidth) {
            QTextCharFormat wide;
            wide.setFontLetterSpacingType(QFont::AbsoluteSpacing);
            // The missing width is spread over the six spaces: spaces measuring 38 get (62 - 38) /
            // 6 = 4 extra pixels each. The range starts at at + 1 to skip the opening bracket.
            wide.setFontLetterSpacing((kBlankWidth - spaces) / 6);
            layout.setFormats({QTextLayout::FormatRange{int(at) + 1, 6, wide}});
        }
    }
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.setCacheEnabled(true);
    layout.beginLayout();
    qreal y = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        line.setPosition(QPointF(0, y));
        y += line.height();
    }
    layout.endLayout();
}

int textHeight(const QString& text, const QFont& font, int width) {
    QTextLayout layout(displayText(text), font);
    layoutText(layout, width);
    // Rounded up, so a height of 40.2 reports 41.
    return int(std::ceil(layout.boundingRect().height()));
}

QRect answerBox(const QString& text, const QFont& font, int width, QSize box) {
    const QString shown = displayText(text);
    QTextLayout layout(shown, font);
    layoutText(layout, width);
    // Keeps the box inside the width: at width 300 with a 50-wide box, x stays in 0…250, and a box
    // wider than the width goes to 0.
    const auto clampX = [&](qreal x) { return int(qBound(0.0, x, qreal(qMax(0, width - box.width())))); };
    const auto onLine = [&](const QTextLine& line, qreal x) {
        return QRect(QPoint(clampX(x), int(std::round(line.y() + (line.height() - box.height()) / 2))), box);
    };
    // Empty text lays out no lines, so the box goes to the top-left corner.
    if (layout.lineCount() == 0)
        return QRect(QPoint(0, 0), box);
    const qsizetype at = shown.indexOf(shownBlank());
    if (at >= 0) {
        const int first = int(at) + 1; // the first space
        const int last = first + 6;    // just after the last one
        const QTextLine line = layout.lineForTextPosition(first);
        const qreal x0 = line.cursorToX(first);
        const qreal x1 = line.cursorToX(last);
        // x0 and x1 bound the six widened spaces, so the box's centre lands on their midpoint,
        // vertically centred on that line.
        return onLine(line, (x0 + x1) / 2 - box.width() / 2.0);
    }
    // No blank: after the end of the text, or at the start of the next line.
    const QTextLine line = layout.lineAt(layout.lineCount() - 1);
    // The box follows the last line's text after an 8-pixel gap when it fits; otherwise it starts
    // 2 pixels below the last line, at x 0.
    const qreal end = line.naturalTextWidth() + 8;
    if (end + box.width() <= width)
        return onLine(line, end);
    return QRect(QPoint(0, int(std::round(line.y() + line.height() + 2))), box);
}

ReportDocument paperReport(const QString& title, const QList<Olympiad::Question>& paper) {
    ReportDocument doc;
    doc.title = title;
    int number = 0;
    for (const Olympiad::Question& q : paper) {
        ReportBlock b;
        b.kind = ReportBlock::Kind::Item;
        // Numbers run over every question of the paper, starting at 〈1〉.
        b.item.number = QStringLiteral("〈%1〉").arg(++number);
        QString text = q.topic;
        text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
        b.item.text = text;
        if (!q.picture.isEmpty())
            b.item.picture = QImage::fromData(q.picture);
        doc.blocks << b;
    }
    return doc;
}

} // namespace OlympiadPage

OlympiadQuestionLabel::OlympiadQuestionLabel(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TranslucentBackground);
    setMouseTracking(true);
}

void OlympiadQuestionLabel::setText(const QString& text) {
    m_text = text;
    update();
}

// The layout is rebuilt on every paint at the current width through the same layoutText call
// answerBox uses, so the painted blank and the placed box match.
void OlympiadQuestionLabel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    QTextLayout layout(OlympiadPage::displayText(m_text), font());
    OlympiadPage::layoutText(layout, width());
    p.setPen(m_hover ? Qt::blue : Qt::black);
    layout.draw(&p, QPointF(0, 0));
}

void OlympiadQuestionLabel::enterEvent(QEnterEvent* e) {
    m_hover = true;
    update();
    QWidget::enterEvent(e);
}

void OlympiadQuestionLabel::leaveEvent(QEvent* e) {
    m_hover = false;
    update();
    QWidget::leaveEvent(e);
}

void OlympiadQuestionLabel::mouseDoubleClickEvent(QMouseEvent* e) {
    // Only a left-button double click emits the signal; the event is not passed on to QWidget.
    if (e->button() == Qt::LeftButton)
        emit doubleClicked();
}
