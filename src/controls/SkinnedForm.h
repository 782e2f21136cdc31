#pragma once

#include <QDialog>
#include <QPixmap>
#include <QPointer>

class App;
class QLabel;
class TImage;

// The base of every window: borderless, with a rounded window region, dragged by
// its background picture, with pictures taken from the skin folder
// DATA/skin/<class name>/<control name>.png.
class SkinnedForm : public QDialog {
    Q_OBJECT
public:
    SkinnedForm(App& app, const QString& className, QSize clientSize, QSize cornerEllipse,
                QWidget* parent = nullptr);

    App& app;
    const QString& className() const { return m_className; }

    QPixmap skinPicture(const QString& name) const;
    // A picture control; its picture comes from the skin when one exists.
    TImage* picture(const QString& name, const QRect& geometry, QWidget* parent = nullptr);
    // A skinned button N with the siblings N1 … N4 its Tag uses, all placed at
    // `pos` and hidden. The size comes from `size`, else from the first sibling
    // picture found. For Tags −1, −2, −3 and −5 the resting look (skin picture N)
    // is painted into the background by finishSkin().
    TImage* imageButton(const QString& name, int tag, QPoint pos, const QString& hint = {},
                        QWidget* parent = nullptr, QSize size = {});
    TImage* sibling(TImage* button, int k) const;

    // Pressing this picture drags the window.
    void makeBackground(TImage* background);
    // Paints the resting looks into the background; call once the buttons exist.
    void finishSkin();
    void setRoundedRegion(QSize cornerEllipse);
    void setRoundedRegion(QWidget* w, QSize cornerEllipse);
    void dragWindow();
    // Puts the window at a given place; without it the window is centred on the
    // screen when first shown.
    void place(QPoint topLeft);
    // A style rule giving drop-down lists the arrow drawn for this window, if any.
    QString comboArrowRule() const;

    // Per-button mouse routing; forms override to add their own steps.
    virtual void buttonDown(TImage* button);
    virtual void buttonUp(TImage* button);

    bool DoubleBuffered = false; // kept for the windows' own rules; Qt always double-buffers

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    QString m_className;
    QSize m_corner;
    QPointer<TImage> m_background;
    QPoint m_dragOffset;
    bool m_manualDrag = false;
    bool m_placed = false;
};

// A transparent label in the given font and colour.
QLabel* MakeLabel(QWidget* parent, const QString& name, const QRect& geometry, const QFont& font,
                  const QColor& colour, Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter,
                  const QString& text = {});

// Windows name their colours as 0x00BBGGRR integers.
QColor BgrColor(qint32 bgr);
qint32 ToBgr(const QColor& c);
