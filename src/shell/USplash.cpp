/*
 * Shows a picture with a version line, then fades it out and closes. showEvent clears the closing
 * flag, restores full opacity and starts the two-second timer; the timer or a click on the picture
 * calls fadeAndClose. A dialog that is shown again starts fully visible.
 */
#include "USplash.h"

#include "controls/TImage.h"

#include <QLabel>
#include <QPropertyAnimation>

Tfrmsplash::Tfrmsplash(App& a, QWidget* parent)
    : SkinnedForm(a, QStringLiteral("Tfrmsplash"), {432, 302}, {}, parent) {
    setModal(true);
    img1 = picture(QStringLiteral("img1"), QRect(0, 0, 432, 302));
    img1->setStretch(true);
    VerLabel = new QLabel(QStringLiteral("软件版本 V9.7 ，欢迎您的使用！"), this);
    VerLabel->setObjectName(QStringLiteral("VerLabel"));
    VerLabel->setGeometry(8, 272, 416, 24);
    VerLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    VerLabel->setStyleSheet(QStringLiteral("color: #5a3a00; background: transparent;"));
    QFont f(QStringLiteral("宋体"));
    f.setPixelSize(13);
    VerLabel->setFont(f);
    Timer1.setInterval(2000);
    connect(&Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
    connect(img1, &TImage::clicked, this, [this] { img1Click(); });
}

void Tfrmsplash::showEvent(QShowEvent* e) {
    SkinnedForm::showEvent(e);
    m_closing = false;
    setWindowOpacity(1.0);
    Timer1.start();
}

void Tfrmsplash::Timer1Timer() {
    fadeAndClose();
}
void Tfrmsplash::img1Click() {
    fadeAndClose();
}

void Tfrmsplash::fadeAndClose() {
    // Stopped first so the repeating timer cannot call in again during the fade.
    Timer1.stop();
    // A click during the fade, or the timer after a click, starts no second animation.
    if (m_closing)
        return;
    m_closing = true;
    auto* fade = new QPropertyAnimation(this, "windowOpacity", this);
    fade->setDuration(800);
    fade->setStartValue(1.0);
    fade->setEndValue(0.0);
    connect(fade, &QPropertyAnimation::finished, this, [this] {
        accept();
        // Reset after accept so a later showing begins fully opaque.
        setWindowOpacity(1.0);
    });
    // The animation deletes itself when it stops.
    fade->start(QAbstractAnimation::DeleteWhenStopped);
}
