/*
 * Builds the game centre window and sends each game-button click to an opener registered from
 * outside under that button's object name. The constructor lays out the skinned images and pairs
 * each game button with the preview at the same index. It also wires the hover, leave and click
 * signals. showGame creates a kept game form on first use, shows it and hides the hub and the
 * centre. gameClosed shows both again.
 */
#include "UGameMain.h"

#include "controls/Fonts.h"
#include "controls/TImage.h"
#include "platform/Cursors.h"
#include "shell/App.h"
#include "shell/KESCenter.h"

TFrmGameMain::TFrmGameMain(App& a, QWidget* parent)
    : SkinnedForm(a, QStringLiteral("TFrmGameMain"), {650, 488}, {28, 28}, parent) {
    setWindowTitle(QStringLiteral("数字游戏"));
    setFont(PixelFont("宋体", 12));

    Image1 = picture(QStringLiteral("Image1"), QRect(0, 0, 650, 488));
    Image1->setStretch(true);
    makeBackground(Image1);
    // All four previews share one rectangle and start hidden. Their order fixes the pairing with
    // gameButtons by index.
    for (int i = 1; i <= 4; ++i) {
        TImage* p = picture(QStringLiteral("img%1").arg(i), QRect(33, 88, 447, 362));
        p->setStretch(true);
        p->hide();
        previews << p;
    }
    imgplus = imageButton(QStringLiteral("imgplus"), -2, {485, 211}, QStringLiteral("拼数字和"), nullptr,
                          {135, 56});
    imgdec =
        imageButton(QStringLiteral("imgdec"), -2, {485, 267}, QStringLiteral("拼数字差"), nullptr, {135, 56});
    imgguess =
        imageButton(QStringLiteral("imgguess"), -2, {485, 326}, QStringLiteral("猜数字"), nullptr, {135, 56});
    imgConNum = imageButton(QStringLiteral("imgConNum"), -2, {485, 383}, QStringLiteral("对对碰"), nullptr,
                            {135, 56});
    imgclose =
        imageButton(QStringLiteral("imgclose"), -2, {594, 0}, QStringLiteral("关闭"), nullptr, {39, 23});
    finishSkin();

    // This list must keep the same order as previews, because index i of one is paired with index
    // i of the other.
    gameButtons = {imgplus, imgdec, imgguess, imgConNum};
    for (int i = 0; i < gameButtons.size(); ++i) {
        TImage* b = gameButtons[i];
        TImage* preview = previews[i];
        // Over a button its preview shows; only leaving a control hides them.
        connect(b, &TImage::mouseEntered, this, [preview] {
            preview->show();
            preview->raise();
        });
        // The button itself is passed so that gameClick can look up its opener by objectName, e.g.
        // "imgplus".
        connect(b, &TImage::clicked, this, [this, b] { gameClick(b); });
    }
    // Leaving any of these six images hides every preview, not just the one that is shown.
    for (TImage* b : {Image1, imgplus, imgdec, imgguess, imgConNum, imgclose})
        connect(b, &TImage::mouseLeft, this, [this] {
            for (TImage* p : std::as_const(previews))
                p->hide();
        });
    connect(imgclose, &TImage::clicked, this, [this] { close(); });
}

void TFrmGameMain::setOpener(const QString& button, std::function<void()> open) {
    // insert replaces an opener already stored under the same name, so the last call wins.
    m_openers.insert(button, std::move(open));
}

void TFrmGameMain::gameClick(TImage* button) {
    const auto it = m_openers.constFind(button->objectName());
    // A button with no registered opener does nothing when clicked.
    if (it != m_openers.cend())
        (*it)();
}

void TFrmGameMain::showGame(QPointer<SkinnedForm>& slot, const std::function<SkinnedForm*()>& make,
                            const std::function<void(SkinnedForm*)>& prepare) {
    // A null QPointer means the form was never made or has been destroyed. Either way make()
    // builds a new one and the setup below runs again.
    if (!slot) {
        slot = make();
        if (app.session.gTrueColor)
            slot->DoubleBuffered = true;
        slot->setCursor(app.cursors().cursor(1));
        slot->setRoundedRegion({28, 28});
    }
    // prepare runs on every visit, before show, including visits to a form that already exists.
    if (prepare)
        prepare(slot);
    slot->show();
    slot->raise();
    // When app.forms has no hub, only the centre hides.
    if (TfrmKESCenter* hub = app.forms.frmKESCenter)
        hub->hide();
    hide();
}

void TFrmGameMain::gameClosed() {
    if (TfrmKESCenter* hub = app.forms.frmKESCenter)
        hub->show();
    show();
    raise();
}
