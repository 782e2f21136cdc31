#pragma once

#include "ScrollBarModel.h"

#include <QColor>
#include <QWidget>
#include <functional>
#include <memory>

class QPainter;

// The program's scroll bar: five parts drawn by DrawPart, or by OnDrawControl
// when OwnerDraw is on. Its rules live in ScrollBarModel; this widget feeds it
// the mouse and paints what it says.
class TIScrollBar : public QWidget {
    Q_OBJECT
public:
    using DrawEvent =
        std::function<void(QPainter& canvas, TDrawScrollBar part, const QRect& r, PartState state)>;

    // A bar of its own, horizontal, 121 × 16. Without a timer source it uses
    // window timers.
    explicit TIScrollBar(QWidget* parent = nullptr, TimerSource* timers = nullptr);
    // A bar that shows and drives a model owned elsewhere (a list box's).
    TIScrollBar(ScrollBarModel& model, QWidget* parent);
    ~TIScrollBar() override;

    ScrollBarModel& model() { return *m_model; }
    const ScrollBarModel& model() const { return *m_model; }

    bool OwnerDraw = false;
    DrawEvent OnDrawControl;
    // The painter a list box's look puts in place of DrawPart.
    DrawEvent LookPainter;

    QColor color() const { return m_color; }
    void setColor(const QColor& c);

    // The default painter of one part.
    virtual void DrawPart(QPainter& canvas, TDrawScrollBar part, const QRect& r, PartState state);

    // An arrow in a button, pointing the way the part scrolls.
    static void DrawArrow(QPainter& canvas, const QRect& area, Qt::Orientation kind, TDrawScrollBar part,
                          const QColor& colour);

signals:
    void OnChange();
    void OnScroll(bool startChange, TIScrollCode code, TScrollMode mode, int changeValue);
    void OnEnabledChange(bool enabled);

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    void wire();

    std::unique_ptr<TimerSource> m_ownTimers;
    std::unique_ptr<ScrollBarModel> m_ownModel;
    ScrollBarModel* m_model = nullptr;
    QColor m_color;
};
