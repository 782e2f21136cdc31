#pragma once

#include <QLabel>

// A picture control: shows a picture (or nothing), carries a Tag, and reports
// the mouse. Skinned buttons are pictures with a negative Tag (see SwapImageState).
class TImage : public QLabel {
    Q_OBJECT
public:
    explicit TImage(QWidget* parent = nullptr);

    int Tag = 0;
    void setPicture(const QPixmap& p);
    const QPixmap& picture() const { return m_picture; }
    bool hasPicture() const { return !m_picture.isNull(); }
    void setStretch(bool on); // scale the picture to the control
    void setCenter(bool on);  // centre an unscaled picture

signals:
    void mouseDown(QMouseEvent* e);
    void mouseUp(QMouseEvent* e);
    void clicked();
    void doubleClicked();
    void mouseEntered();
    void mouseLeft();

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void enterEvent(QEnterEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    QPixmap m_picture;
    bool m_stretch = false;
    bool m_center = false;
    bool m_pressedInside = false;
};

// The picture swap of skinned buttons by their Tag (−1 … −6) and the events
// "MVEnter", "MVLeave", "MVDown", "MVUp". Siblings N1 … N4 are found by name
// among the children of the button's parent; a sibling that is shown is moved
// to the button's place. Anything else is left alone.
void SwapImageState(QWidget* control, const QString& keyword);
