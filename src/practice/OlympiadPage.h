#pragma once

#include "Olympiad.h"
#include "controls/ReportDocument.h"

#include <QFont>
#include <QRect>
#include <QString>
#include <QWidget>

class QTextLayout;

// How an olympiad question is laid out on the paper: the question text wraps
// at the label's width in the label's own font, and the answer box is placed
// over the blank from that very layout.
namespace OlympiadPage {

// The text as the label shows it: line breaks as line feeds, and the blank's
// spaces unbreakable so that the blank never splits across two lines.
QString displayText(const QString& text);

// The width of the blank's spaces as laid out: wide enough for the answer box.
qreal blankWidth(const QFont& font);

// Lays `text` out at `width` in `font` (the layout the question label paints).
void layoutText(QTextLayout& layout, qreal width);
int textHeight(const QString& text, const QFont& font, int width);

// Where a box of `box` size goes, relative to the label: centred over the
// blank's spaces on the blank's line; without a blank, after the end of the
// text (or at the start of the next line when the last line is full). Always
// inside the label's width.
QRect answerBox(const QString& text, const QFont& font, int width, QSize box);

// The printout of a set paper: the title, then each question's running number,
// text and picture; the report adds "第n页".
ReportDocument paperReport(const QString& title, const QList<Olympiad::Question>& paper);

} // namespace OlympiadPage

// A question on the paper: word-wrapped text painted from the same layout the
// answer box is placed by, blue under the mouse, its hint as the tooltip.
class OlympiadQuestionLabel : public QWidget {
    Q_OBJECT
public:
    explicit OlympiadQuestionLabel(QWidget* parent = nullptr);
    void setText(const QString& text); // as stored; shown through displayText()
    const QString& text() const { return m_text; }
    bool hovered() const { return m_hover; }

signals:
    void doubleClicked();

protected:
    void paintEvent(QPaintEvent* e) override;
    void enterEvent(QEnterEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;

private:
    QString m_text;
    bool m_hover = false;
};
