/*
 * Builds borderless skinned dialogs whose controls show pictures loaded from a folder named after
 * the form's class. The constructor fixes the size and clips the window to a rounded rectangle,
 * which resizeEvent rebuilds; showEvent centres the window on its first showing unless place()
 * came first. imageButton makes a button picture plus hidden numbered sibling pictures that
 * SwapImageState shows and hides on mouse events. finishSkin paints the resting pictures into the
 * background, so it must run after makeBackground and after the buttons exist. The background also
 * carries an event filter that drags the window.
 */
#include "SkinnedForm.h"

#include "TImage.h"
#include "platform/Cursors.h"
#include "shell/App.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QWindow>

// The colour goes through a style sheet with a transparent background, so the label shows whatever
// is painted beneath it.
QLabel* MakeLabel(QWidget* parent, const QString& name, const QRect& geometry, const QFont& font,
                  const QColor& colour, Qt::Alignment align, const QString& text) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    l->setGeometry(geometry);
    l->setFont(font);
    l->setAlignment(align);
    l->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(colour.name()));
    return l;
}

// Takes the low byte as red and the third byte as blue; for example 0x00FF0000 gives blue 255 with
// red and green 0.
QColor BgrColor(qint32 bgr) {
    return QColor(bgr & 0xff, (bgr >> 8) & 0xff, (bgr >> 16) & 0xff);
}
// The inverse of BgrColor: a colour with red 255 and blue 0 gives 0x000000FF.
qint32 ToBgr(const QColor& c) {
    return c.red() | (c.green() << 8) | (c.blue() << 16);
}

SkinnedForm::SkinnedForm(App& a, const QString& className, QSize clientSize, QSize cornerEllipse,
                         QWidget* parent)
    : QDialog(parent, Qt::Window | Qt::FramelessWindowHint), app(a), m_className(className),
      m_corner(cornerEllipse) {
    setObjectName(className.mid(1)); // the form variable drops the leading T
    setFixedSize(clientSize);
    setCursor(app.cursors().cursor(1));
    // The flag is set only when the session reports true colour and is never cleared here.
    if (app.session.gTrueColor)
        DoubleBuffered = true;
    // Applies the initial mask; resizeEvent keeps it matching later sizes.
    setRoundedRegion(cornerEllipse);
}

void SkinnedForm::setRoundedRegion(QSize cornerEllipse) {
    m_corner = cornerEllipse;
    setRoundedRegion(this, cornerEllipse);
}

void SkinnedForm::setRoundedRegion(QWidget* w, QSize cornerEllipse) {
    // An empty ellipse size removes any mask, so the window becomes a plain rectangle.
    if (cornerEllipse.isEmpty()) {
        w->clearMask();
        return;
    }
    QPainterPath path;
    // Each corner radius is half the ellipse size: a 20×14 ellipse gives radii of 10 and 7.
    path.addRoundedRect(QRectF(0, 0, w->width(), w->height()), cornerEllipse.width() / 2.0,
                        cornerEllipse.height() / 2.0);
    // The rounded path is flattened to a polygon, because a widget mask takes a region rather than
    // a curve.
    w->setMask(QRegion(path.toFillPolygon().toPolygon()));
}

void SkinnedForm::resizeEvent(QResizeEvent* e) {
    QDialog::resizeEvent(e);
    // The mask is built from the size at the time it is set, so it has to be rebuilt for each new
    // size.
    if (!m_corner.isEmpty())
        setRoundedRegion(this, m_corner);
}

void SkinnedForm::place(QPoint topLeft) {
    move(topLeft);
    // Setting the flag stops showEvent from centring the window over the position given here.
    m_placed = true;
}

void SkinnedForm::showEvent(QShowEvent* e) {
    // Centres only on the first showing, on the parent's screen or else the primary screen; with
    // an available-area centre of (960,540) and a 400×300 window, the top-left goes to (760,390).
    if (!m_placed) {
        m_placed = true;
        const QScreen* s = (parentWidget() ? parentWidget()->screen() : nullptr);
        if (!s)
            s = QGuiApplication::primaryScreen();
        if (s)
            move(s->availableGeometry().center() - QPoint(width() / 2, height() / 2));
    }
    QDialog::showEvent(e);
}

QString SkinnedForm::comboArrowRule() const {
    const QString file =
        app.path(QStringLiteral("DATA\\skin\\") + m_className + QStringLiteral("\\arrow.png"));
    // With no arrow file for this class the rule is empty, so the drop-down lists keep their
    // default arrow.
    if (!QFileInfo(file).isFile())
        return {};
    return QStringLiteral("QComboBox::down-arrow { image: url(\"%1\"); width: 12px; height: 8px; }")
        .arg(file);
}

QPixmap SkinnedForm::skinPicture(const QString& name) const {
    const QString file = app.path(QStringLiteral("DATA\\skin\\") + m_className + QLatin1Char('\\') + name +
                                  QStringLiteral(".png"));
    // A missing file yields a null pixmap, which callers test with isNull() before using it.
    if (!QFileInfo(file).isFile())
        return {};
    return QPixmap(file);
}

TImage* SkinnedForm::picture(const QString& name, const QRect& geometry, QWidget* parent) {
    // Without an explicit parent the control is a direct child of the form.
    auto* img = new TImage(parent ? parent : this);
    img->setObjectName(name);
    img->setGeometry(geometry);
    const QPixmap pm = skinPicture(name);
    if (!pm.isNull())
        img->setPicture(pm);
    return img;
}

TImage* SkinnedForm::imageButton(const QString& name, int tag, QPoint pos, const QString& hint,
                                 QWidget* parent, QSize size) {
    QWidget* host = parent ? parent : this;
    // The number of sibling pictures comes from the Tag: 1 for −1, 2 for −2 and −5, 3 for −3 and
    // −4, and 4 for any other Tag, including −6.
    const int siblings = tag == -1 ? 1 : tag == -2 ? 2 : tag == -3 ? 3 : tag == -4 ? 3 : tag == -5 ? 2 : 4;
    QList<QPixmap> pics;
    for (int k = 1; k <= siblings; ++k)
        pics << skinPicture(name + QString::number(k));
    // An explicit size wins; otherwise the first sibling picture that loaded decides, then the
    // resting picture N, and 60×30 if none exists.
    if (!size.isValid()) {
        for (const QPixmap& p : std::as_const(pics))
            if (!p.isNull()) {
                size = p.deviceIndependentSize().toSize();
                break;
            }
        if (!size.isValid()) {
            const QPixmap rest = skinPicture(name);
            size = rest.isNull() ? QSize(60, 30) : rest.deviceIndependentSize().toSize();
        }
    }
    for (int k = 1; k <= siblings; ++k) {
        auto* s = new TImage(host);
        s->setObjectName(name + QString::number(k));
        s->setGeometry(QRect(pos, size));
        s->setPicture(pics[k - 1]);
        // Siblings let the mouse through, so the button on top receives every mouse event while a
        // sibling is showing beneath it.
        s->setAttribute(Qt::WA_TransparentForMouseEvents);
        s->setToolTip(hint);
        s->hide();
    }
    // The button itself is given no picture; its resting look is what finishSkin paints into the
    // background.
    auto* n = new TImage(host);
    n->setObjectName(name);
    n->Tag = tag;
    n->setGeometry(QRect(pos, size));
    n->setToolTip(hint);
    n->setCursor(app.cursors().cursor(1));
    n->raise();
    // The form is the connection context, so these connections end when the form is destroyed.
    connect(n, &TImage::mouseEntered, this, [n] { SwapImageState(n, QStringLiteral("MVEnter")); });
    connect(n, &TImage::mouseLeft, this, [n] { SwapImageState(n, QStringLiteral("MVLeave")); });
    // Only the left button reaches buttonDown and buttonUp, which forms may override.
    connect(n, &TImage::mouseDown, this, [this, n](QMouseEvent* e) {
        if (e->button() == Qt::LeftButton)
            buttonDown(n);
    });
    connect(n, &TImage::mouseUp, this, [this, n](QMouseEvent* e) {
        if (e->button() == Qt::LeftButton)
            buttonUp(n);
    });
    return n;
}

TImage* SkinnedForm::sibling(TImage* button, int k) const {
    QWidget* parent = button->parentWidget();
    // Looks only among the button's parent's direct children, for the name N followed by the
    // index, e.g. "Ok2" for button "Ok" and index 2.
    return parent ? parent->findChild<TImage*>(button->objectName() + QString::number(k),
                                               Qt::FindDirectChildrenOnly)
                  : nullptr;
}

void SkinnedForm::buttonDown(TImage* button) {
    SwapImageState(button, QStringLiteral("MVDown"));
}
void SkinnedForm::buttonUp(TImage* button) {
    SwapImageState(button, QStringLiteral("MVUp"));
}

void SkinnedForm::makeBackground(TImage* background) {
    m_background = background;
    // Lowering puts the background behind every other child of its parent.
    background->lower();
    background->installEventFilter(this);
}

void SkinnedForm::finishSkin() {
    // Nothing happens without a background that has a picture.
    if (!m_background || !m_background->hasPicture())
        return;
    QPixmap bg = m_background->picture();
    QPainter p(&bg);
    const auto buttons = findChildren<TImage*>();
    for (TImage* b : buttons) {
        // Only Tags −1, −2, −3 and −5 get their resting picture painted in.
        if (b->Tag != -1 && b->Tag != -2 && b->Tag != -3 && b->Tag != -5)
            continue;
        // Buttons under a different parent than the background are skipped, since their positions
        // are not in the background's coordinates.
        if (b->parentWidget() != m_background->parentWidget())
            continue;
        const QPixmap rest = skinPicture(b->objectName());
        if (!rest.isNull())
            p.drawPixmap(b->pos() - m_background->pos(), rest);
    }
    p.end();
    m_background->setPicture(bg);
}

void SkinnedForm::dragWindow() {
    // The window manager moves the window; where it cannot, follow the mouse.
    if (windowHandle() && windowHandle()->startSystemMove())
        return;
    // From here on eventFilter moves the window with the mouse, keeping the cursor's offset from
    // the window's top-left.
    m_manualDrag = true;
    m_dragOffset = QCursor::pos() - frameGeometry().topLeft();
}

bool SkinnedForm::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_background) {
        // Only a left-button press on the background starts a drag.
        if (event->type() == QEvent::MouseButtonPress &&
            static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            dragWindow();
        } else if (event->type() == QEvent::MouseMove && m_manualDrag) {
            move(QCursor::pos() - m_dragOffset);
        } else if (event->type() == QEvent::MouseButtonRelease) {
            // Any release ends a manual drag.
            m_manualDrag = false;
        }
    }
    // The event is not swallowed, so the background still gets its own handling and signals.
    return QDialog::eventFilter(watched, event);
}
