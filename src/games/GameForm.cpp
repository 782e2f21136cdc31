/*
 * Gives every game window its shared chrome, help, sounds, right and wrong marks and picture
 * libraries, plus a clock shown in a label. buildChrome creates the image buttons and then
 * connects them. The close and return buttons both end in returnClick, which games may override.
 * GameClock counts seconds on a one-second QTimer, redraws its label after each count and emits
 * ticked.
 */
#include "GameForm.h"

#include "GameRules.h"
#include "controls/TImage.h"
#include "platform/HelpViewer.h"
#include "platform/PictureLibrary.h"
#include "shell/App.h"
#include "shell/KESCenter.h"

#include <QFileInfo>
#include <QLabel>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcGames, "quorvel.games")

GameForm::GameForm(App& a, const QString& className, QSize cornerEllipse, const QString& helpPage)
    : SkinnedForm(a, className, {900, 675}, cornerEllipse), m_helpPage(helpPage) {}

void GameForm::buildChrome(const QString& returnName, QPoint returnPos) {
    imgbg = picture(QStringLiteral("imgbg"), QRect(0, 0, 900, 675));
    makeBackground(imgbg);
    imgbz = imageButton(QStringLiteral("imgbz"), -2, {798, 4}, QStringLiteral("对应帮助"));
    imgmini = imageButton(QStringLiteral("imgmini"), -2, {826, 4}, QStringLiteral("最小化"));
    imgclose = imageButton(QStringLiteral("imgclose"), -2, {854, 4}, QStringLiteral("关闭"));
    if (!returnName.isEmpty())
        imgfh = imageButton(returnName, -2, returnPos, QStringLiteral("返回"));
    connect(imgbz, &TImage::clicked, this, [this] { helpClick(); });
    connect(imgmini, &TImage::clicked, this, [this] { showMinimized(); });
    // Close goes through returnClick rather than close(), so a game's override can stop its timers
    // first.
    connect(imgclose, &TImage::clicked, this, [this] { returnClick(); });
    if (imgfh)
        connect(imgfh, &TImage::clicked, this, [this] { returnClick(); });
}

void GameForm::returnClick() {
    close();
}

void GameForm::helpClick() {
    // If the game's page cannot be shown, the help index opens instead.
    if (!app.help().showPage(m_helpPage))
        app.help().showIndex();
}

void GameForm::playSound(const char* relative) {
    app.playSound(QString::fromLatin1(relative));
}

QPixmap GameForm::markPicture(bool right) const {
    // The hub may be absent or its mark empty; the picture is then read from the skin folder, e.g.
    // markPicture(false) reads DATA\skin\TfrmKESCenter\imgwrong.png.
    if (TfrmKESCenter* hub = app.forms.frmKESCenter) {
        const QPixmap& p = (right ? hub->imgright : hub->imgwrong)->picture();
        if (!p.isNull())
            return p;
    }
    return QPixmap(app.path(QStringLiteral("DATA\\skin\\TfrmKESCenter\\") +
                            (right ? QStringLiteral("imgright.png") : QStringLiteral("imgwrong.png"))));
}

bool GameForm::loadPictureLibrary(const QString& module) {
    // For example, "bgshow.dll" gives the base name "bgshow" and so Data\bgshow.rcc. Loading is
    // tried only when that file exists; otherwise a warning is logged and false is returned.
    const QString file =
        app.path(QStringLiteral("Data\\") + QFileInfo(module).completeBaseName() + QStringLiteral(".rcc"));
    if (QFileInfo(file).isFile() && app.pictures().load(module, file))
        return true;
    qCWarning(lcGames) << "picture library" << module << "not loaded from" << file;
    return false;
}

QImage GameForm::libraryPicture(const QString& module, const QString& name) const {
    QImage picture = app.pictures().picture(module, name);
    // The warning is given only for a loaded library, so a library that failed to load does not
    // log once for each picture.
    if (picture.isNull() && app.pictures().isLoaded(module))
        qCWarning(lcGames) << "no picture" << name << "in" << module;
    return picture;
}

GameClock::GameClock(QLabel* label, Format format, QObject* parent)
    : QObject(parent), m_label(label), m_format(format) {
    // Only the interval is set here; counting waits for start().
    timer.setInterval(1000);
    connect(&timer, &QTimer::timeout, this, [this] { tick(); });
}

void GameClock::reset() {
    Tag = 0;
    show();
}

void GameClock::show() {
    m_label->setText(m_format == Format::Long ? GameRules::clockText(Tag) : GameRules::shortClockText(Tag));
}

void GameClock::tick() {
    ++Tag;
    // With wrapAt 3600, the tick after 3599 gives 0, so the label reads "00:00:00", and ticked
    // also reports 0.
    if (wrapAt > 0 && Tag >= wrapAt)
        Tag = 0;
    show();
    emit ticked(Tag);
}
