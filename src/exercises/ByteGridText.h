#pragma once

#include <QColor>
#include <QWidget>

// A line of text drawn on a grid of byte cells: a half-width character takes
// one cell, any other character two, each glyph centred in its cells. Items
// padded with spaces line up, and a position counted in GBK bytes is a
// position in pixels, whatever the font's own widths are.
class ByteGridText : public QWidget {
    Q_OBJECT
public:
    ByteGridText(int cellWidth, QWidget* parent = nullptr);

    // A text starting with "<center>" is centred; otherwise it starts at the left edge.
    void setText(const QString& text);
    const QString& text() const { return m_text; }
    void setColor(const QColor& c);
    int cellWidth() const { return m_cell; }
    // Width of the shown text (without the "<center>" tag) in pixels.
    int textWidth() const;

signals:
    void doubleClicked();

protected:
    void paintEvent(QPaintEvent*) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;

private:
    QString shownText() const;
    bool centred() const;
    int m_cell;
    QString m_text;
    QColor m_color = Qt::black;
};
