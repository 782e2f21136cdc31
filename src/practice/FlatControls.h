#pragma once

#include <QCheckBox>
#include <QColor>
#include <QComboBox>

// The flat drop-down list of the test windows: a pick-only list with a coloured
// field and arrow box (colours as 0x00BBGGRR integers).
class FlatComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit FlatComboBox(QWidget* parent = nullptr, qint32 colour = 11394270, qint32 arrowColour = 16744576);
    void setColours(qint32 colour, qint32 arrowColour);

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    QColor m_colour;
    QColor m_arrow;
};

// A check box drawn on the window's picture.
class FlatCheckBox : public QCheckBox {
    Q_OBJECT
public:
    explicit FlatCheckBox(const QString& text, QWidget* parent = nullptr);
};
