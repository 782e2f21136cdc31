/*
 * Builds the album window: a frameless, skinned form with a background image, a black picture
 * frame holding a SlideView, image buttons, music and full-screen toggles, and a
 * seconds-per-picture combo box. The constructor loads the stored folder and music, lists the
 * folder and starts the music, but Timer1 only starts on the first real show. After that, each
 * tick calls advance, which takes the picked picture from the PictureLoader, hands it to the
 * SlideView with the Album's transition style, and prefetches the next one. The music runs under
 * the device alias Player and is restarted on each end notification while it is on.
 */
#include "Ujtxc.h"

#include "AlbumSettings.h"
#include "PictureApp.h"
#include "PictureLog.h"
#include "SlideView.h"
#include "controls/Fonts.h"
#include "controls/TImage.h"
#include "platform/Dialogs.h"
#include "platform/HelpViewer.h"
#include "platform/Random.h"
#include "platform/Registry.h"
#include "platform/Sound.h"

#include <QComboBox>
#include <QFileInfo>
#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <QWindow>

namespace {
const QString HintFull = QStringLiteral("双击图片可以全屏");
const QString HintLeave = QStringLiteral("双击图片可以退出全屏");
const QString AlbumHelpPage = QStringLiteral("家庭相册.htm");
const QString EmptyText = QStringLiteral("这里还没有照片。\n请点击右边的“相册路径”，选择放照片的文件夹。");
// Timer1Timer tells the first tick from later ones by comparing the interval with this value; the
// combo box offers only whole seconds, so a later interval is at least 2000 ms and never equals
// it.
constexpr int FirstTick = 100; // ms: the first picture comes at once
} // namespace

// Children are created bottom to top, so imgmain, made first, stays under everything. The album
// and folder are ready when the constructor ends, but nothing is shown until showEvent calls
// FormShow.
Tfrmjtxc::Tfrmjtxc(PictureApp& a, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), app(a),
      album(a.random(), PictureDecoder::suffixes()), loader(a.screen()) {
    setObjectName(QStringLiteral("frmjtxc"));
    setWindowTitle(QStringLiteral("Quorvel－家庭相册"));
    setFixedSize(Width, Height);
    setFont(PixelFont(QStringLiteral("宋体"), 12));

    imgmain = new TImage(this);
    imgmain->setObjectName(QStringLiteral("imgmain"));
    imgmain->setGeometry(0, 0, Width, Height);
    imgmain->setPicture(skinPicture(QStringLiteral("imgmain")));
    // Without a skin picture the background is a flat colour, and paintRestingLooks then leaves
    // the buttons with no resting look painted.
    if (!imgmain->hasPicture())
        imgmain->setStyleSheet(QStringLiteral("background: #3a78c8;"));
    // This filter lets eventFilter drag the window by its background.
    imgmain->installEventFilter(this);

    pnlmain = new QFrame(this);
    pnlmain->setObjectName(QStringLiteral("pnlmain"));
    pnlmain->setGeometry(PictureFrame);
    pnlmain->setStyleSheet(QStringLiteral("QFrame#pnlmain { background: black; }"));
    auto* layout = new QVBoxLayout(pnlmain);
    layout->setContentsMargins(0, 0, 0, 0);
    slideView = new SlideView(pnlmain);
    slideView->setObjectName(QStringLiteral("PictureArea"));
    slideView->setToolTip(HintFull);
    layout->addWidget(slideView);
    connect(slideView, &SlideView::doubleClicked, this, &Tfrmjtxc::slideViewDblClick);

    // Each imageButton call adds two hidden look images and then the button itself, all the same
    // size at the same point.
    imgsetpath = imageButton(QStringLiteral("imgsetpath"), {761, 176}, {}, &Tfrmjtxc::imgsetpathClick);
    imgbgmusic = imageButton(QStringLiteral("imgbgmusic"), {761, 235}, {}, &Tfrmjtxc::imgbgmusicClick);
    imginfo = imageButton(QStringLiteral("imginfo"), {761, 295}, {}, &Tfrmjtxc::imginfoClick);
    imgplay =
        imageButton(QStringLiteral("imgplay"), {779, 403}, QStringLiteral("播放"), &Tfrmjtxc::imgplayClick);
    imgstop = imageButton(QStringLiteral("imgstop"), {779, 497}, QStringLiteral("停止播放"),
                          &Tfrmjtxc::imgstopClick);
    imghelp = imageButton(QStringLiteral("imghelp"), {773, 622}, QStringLiteral("对应帮助"),
                          &Tfrmjtxc::imghelpClick);
    // imgbz and imgfh have no handlers of their own; they reuse help and close.
    imgbz =
        imageButton(QStringLiteral("imgbz"), {799, 0}, QStringLiteral("对应帮助"), &Tfrmjtxc::imghelpClick);
    imgmini =
        imageButton(QStringLiteral("imgmini"), {826, 0}, QStringLiteral("最小化"), &Tfrmjtxc::imgminiClick);
    imgfh =
        imageButton(QStringLiteral("imgfh"), {832, 622}, QStringLiteral("关闭"), &Tfrmjtxc::imgcloseClick);
    imgclose =
        imageButton(QStringLiteral("imgclose"), {852, 0}, QStringLiteral("关闭"), &Tfrmjtxc::imgcloseClick);

    const QFont barFont = PixelFont(QStringLiteral("楷体_GB2312"), 17, true);
    const QString barText = QStringLiteral("color: white; background: transparent;");

    imgenablemusic = new TImage(this);
    imgenablemusic->setObjectName(QStringLiteral("imgenablemusic"));
    imgenablemusic->setPicture(skinPicture(QStringLiteral("imgenablemusic")));
    // The on-mark takes the size of its skin image, or 24 × 24 without one.
    imgenablemusic->setGeometry(QRect(
        QPoint(542, 22), imgenablemusic->hasPicture() ? imgenablemusic->picture().size() : QSize(24, 24)));
    // lblmusic lies over imgenablemusic, and its indent of 30 pixels keeps the text clear of the
    // mark. Whether the mark is hidden is the music state that musicOn reports.
    lblmusic = new TImage(this);
    lblmusic->setObjectName(QStringLiteral("lblmusic"));
    lblmusic->setGeometry(542, 20, 100, 28);
    lblmusic->setText(QStringLiteral("背景音乐"));
    lblmusic->setIndent(30);
    lblmusic->setFont(barFont);
    lblmusic->setStyleSheet(barText);
    lblmusic->setCursor(Qt::PointingHandCursor);
    lblmusic->setToolTip(QStringLiteral("打开或关闭相册音乐"));
    connect(lblmusic, &TImage::clicked, this, &Tfrmjtxc::lblmusicClick);

    imgfull = new TImage(this);
    imgfull->setObjectName(QStringLiteral("imgfull"));
    imgfull->setPicture(skinPicture(QStringLiteral("imgfull")));
    imgfull->setGeometry(
        QRect(QPoint(676, 22), imgfull->hasPicture() ? imgfull->picture().size() : QSize(80, 28)));
    imgfull->hide();
    lblfull = new TImage(this);
    lblfull->setObjectName(QStringLiteral("lblfull"));
    lblfull->setGeometry(653, 20, 106, 28);
    lblfull->setText(QStringLiteral("全屏观看"));
    lblfull->setIndent(31);
    lblfull->setFont(barFont);
    lblfull->setStyleSheet(barText);
    lblfull->setCursor(Qt::PointingHandCursor);
    connect(lblfull, &TImage::clicked, this, &Tfrmjtxc::lblfullClick);
    connect(lblfull, &TImage::mouseEntered, imgfull, &QWidget::show);
    connect(lblfull, &TImage::mouseLeft, imgfull, &QWidget::hide);

    cmbuser = new QComboBox(this);
    cmbuser->setObjectName(QStringLiteral("cmbuser"));
    cmbuser->setGeometry(441, 26, 52, 26);
    cmbuser->addItems({QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("5"),
                       QStringLiteral("6"), QStringLiteral("8"), QStringLiteral("10"), QStringLiteral("20")});
    // The default of 5 seconds is set before currentIndexChanged is connected, so construction
    // never calls cmbuserChange.
    cmbuser->setCurrentText(QStringLiteral("5"));
    cmbuser->setFont(PixelFont(QStringLiteral("Tahoma"), 14, true));
    cmbuser->setToolTip(QStringLiteral("每张照片显示的秒数"));
    QString comboStyle = QStringLiteral(
        "QComboBox { background: white; color: #1d4f91; border: 2px solid #ffd45a; border-radius: 6px;"
        " padding-left: 8px; }"
        "QComboBox::drop-down { border: none; width: 16px; }");
    // The arrow image is optional; without the file the drop-down keeps no image of its own.
    const QString arrow = app.path(QStringLiteral("DATA\\skin\\Tfrmjtxc\\arrow.png"));
    if (QFileInfo(arrow).isFile())
        comboStyle +=
            QStringLiteral("QComboBox::down-arrow { image: url(\"%1\"); width: 10px; height: 7px; }")
                .arg(arrow);
    cmbuser->setStyleSheet(comboStyle);
    connect(cmbuser, &QComboBox::currentIndexChanged, this, &Tfrmjtxc::cmbuserChange);
    // The filter is installed on every widget that may hold the focus, so Esc reaches eventFilter
    // from each of them.
    cmbuser->installEventFilter(this);

    btnpic = new QPushButton(QStringLiteral("退出全屏"), this);
    btnpic->setObjectName(QStringLiteral("btnpic"));
    btnpic->resize(96, 32);
    btnpic->setFont(PixelFont(QStringLiteral("黑体"), 15));
    btnpic->setCursor(Qt::PointingHandCursor);
    btnpic->setStyleSheet(QStringLiteral("QPushButton { color: white; background: rgba(20, 40, 80, 170); "
                                         "border: 1px solid rgba(255,255,255,150);"
                                         " border-radius: 8px; }"
                                         "QPushButton:hover { background: rgba(40, 90, 170, 220); }"));
    btnpic->hide();
    connect(btnpic, &QPushButton::clicked, this, &Tfrmjtxc::btnpicClick);
    btnpic->installEventFilter(this);

    // A zero-size line edit that cannot be seen; it only takes the keyboard focus back from the
    // combo box and buttons.
    txtfoc = new QLineEdit(this);
    txtfoc->setObjectName(QStringLiteral("txtfoc"));
    txtfoc->setGeometry(0, 0, 0, 0);
    txtfoc->installEventFilter(this);

    installEventFilter(this); // Esc on the window itself
    // This must follow every imageButton call, because it finds the buttons by their tag.
    paintRestingLooks();
    connect(&Timer1, &QTimer::timeout, this, &Tfrmjtxc::Timer1Timer);
    // The music device notifies for every alias; only notifications for Player restart the album
    // music.
    connect(&app.music(), &MusicDevice::notified, this, [this](const QString& alias) {
        if (alias.compare(Player, Qt::CaseInsensitive) == 0)
            MediaPlayer1Notify();
    });

    // Creation: region, settings, the folder, the music.
    setRoundedRegion({45, 45});
    // The folder is listed with atStart set, so a folder that fails now resets the stored settings
    // instead of showing an error, unless writing the defaults fails.
    const AlbumSettings::Values settings = AlbumSettings::load(app.registry(), app.paths());
    musicFile = settings.music;
    listFolder(settings.folder, true);
    playMusic();
}

Tfrmjtxc::~Tfrmjtxc() = default;

// Returns a null pixmap when the file is missing, and callers test for that. For example,
// "imgplay1" reads DATA\skin\Tfrmjtxc\imgplay1.png under app.path.
QPixmap Tfrmjtxc::skinPicture(const QString& name) const {
    const QString file = app.path(QStringLiteral("DATA\\skin\\Tfrmjtxc\\") + name + QStringLiteral(".png"));
    return QFileInfo(file).isFile() ? QPixmap(file) : QPixmap();
}

// The button, named without a suffix, is created after its two looks, so it lies above them and
// receives the mouse. Its enter, leave, and left-button down and up events go to SwapImageState
// with a state name, and a click goes to the given handler.
TImage* Tfrmjtxc::imageButton(const QString& name, QPoint pos, const QString& hint,
                              void (Tfrmjtxc::*click)()) {
    // Tag −2: the resting look lies in the background, 1 is the hover look and 2
    // the pressed one, both under the (empty) button that takes the mouse.
    const QPixmap looks[2] = {skinPicture(name + QStringLiteral("1")),
                              skinPicture(name + QStringLiteral("2"))};
    // Both looks and the button take the size of the hover look, in device-independent pixels, or
    // 60 × 30 when that look is missing.
    const QSize size = looks[0].isNull() ? QSize(60, 30) : looks[0].deviceIndependentSize().toSize();
    for (int k = 1; k <= 2; ++k) {
        auto* s = new TImage(this);
        s->setObjectName(name + QString::number(k));
        s->setGeometry(QRect(pos, size));
        s->setPicture(looks[k - 1]);
        // The looks let the mouse through, so the button above them keeps getting enter, leave and
        // click events.
        s->setAttribute(Qt::WA_TransparentForMouseEvents);
        s->hide();
    }
    auto* n = new TImage(this);
    n->setObjectName(name);
    n->Tag = -2;
    n->setGeometry(QRect(pos, size));
    n->setToolTip(hint);
    n->setCursor(Qt::PointingHandCursor);
    connect(n, &TImage::mouseEntered, this, [n] { SwapImageState(n, QStringLiteral("MVEnter")); });
    connect(n, &TImage::mouseLeft, this, [n] { SwapImageState(n, QStringLiteral("MVLeave")); });
    connect(n, &TImage::mouseDown, this, [n](QMouseEvent* e) {
        if (e->button() == Qt::LeftButton)
            SwapImageState(n, QStringLiteral("MVDown"));
    });
    connect(n, &TImage::mouseUp, this, [n](QMouseEvent* e) {
        if (e->button() == Qt::LeftButton)
            SwapImageState(n, QStringLiteral("MVUp"));
    });
    connect(n, &TImage::clicked, this, click);
    return n;
}

// Paints a copy of the background and then swaps the copy in. Only direct children tagged −2, the
// imageButton buttons, get their resting look, read from the file with the bare button name. A
// button whose file is missing shows nothing at rest.
void Tfrmjtxc::paintRestingLooks() {
    if (!imgmain->hasPicture())
        return;
    QPixmap bg = imgmain->picture();
    QPainter p(&bg);
    for (TImage* b : findChildren<TImage*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (b->Tag != -2)
            continue;
        const QPixmap rest = skinPicture(b->objectName());
        if (!rest.isNull())
            p.drawPixmap(b->pos(), rest);
    }
    p.end();
    imgmain->setPicture(bg);
}

// The corner radii are half the given size: 45 at construction gives 22.5 pixels. The rounded path
// is flattened to a polygon before it becomes the mask.
void Tfrmjtxc::setRoundedRegion(QSize cornerEllipse) {
    QPainterPath path;
    path.addRoundedRect(QRectF(0, 0, width(), height()), cornerEllipse.width() / 2.0,
                        cornerEllipse.height() / 2.0);
    setMask(QRegion(path.toFillPolygon().toPolygon()));
}

void Tfrmjtxc::folderError() {
    app.dialogs().message(this, Dialogs::Icon::Error, QStringLiteral("家庭相片路径错误！"),
                          QStringLiteral("您设置的家庭相册路径有错，请重新设置！"));
}

// The requested folder is stored before listing, so even a folder that fails to list is offered
// again by the folder dialog. forget drops any picture read ahead from the previous folder.
void Tfrmjtxc::listFolder(const QString& folder, bool atStart) {
    m_requestedFolder = folder;
    loader.forget();
    const Album::Listing listed = album.list(folder);
    // Until a first picture arrives the area tells how to get one.
    slideView->setEmptyText(album.names().isEmpty() ? EmptyText : QString());
    if (listed != Album::Listing::Failed)
        return;
    // At start a folder that cannot be listed is forgotten for the next start.
    if (!atStart || !AlbumSettings::writeDefaults(app.registry(), app.paths()))
        folderError();
}

// An empty pick means the album has no pictures, so nothing is read ahead.
void Tfrmjtxc::pickPicture() {
    // The picture picked now goes out at the first tick, before it was ever on
    // screen; the one that comes in then is drawn and read ahead.
    if (!album.pick().isEmpty())
        loader.prefetch(album.filePath(album.upcoming()));
}

// The first tick comes FirstTick after the show, and the focus goes to txtfoc so Esc reaches the
// filter.
void Tfrmjtxc::FormShow() {
    txtfoc->setFocus();
    Timer1.setInterval(FirstTick);
    Timer1.start();
    pickPicture();
}

void Tfrmjtxc::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    // The window is shown once; coming back from the task bar or being shown
    // again after becoming top-most is no new start of the show.
    if (!m_shown && !e->spontaneous()) {
        m_shown = true;
        FormShow();
    }
}

// advance runs first. Only after the first tick does the interval become the chosen seconds: "5"
// gives 5000 ms.
void Tfrmjtxc::Timer1Timer() {
    advance();
    if (Timer1.interval() == FirstTick)
        Timer1.setInterval(cmbuser->currentText().toInt() * 1000);
}

// With no pictures every tick does nothing. Any running transition is stopped before the next
// starts, and each transition gets a fresh random number from the app's source.
void Tfrmjtxc::advance() {
    if (album.names().isEmpty())
        return;
    slideView->stop();
    album.rememberCurrentAsLast();
    // The size of the picture going out decides; the one coming in is drawn next.
    const int style = album.styleForOutgoing();
    const QString name = album.pick();
    const QImage picture = loader.take(album.filePath(name));
    // A picture that could not be read skips its transition, but the next one is still read ahead.
    if (!picture.isNull()) {
        slideView->setPicture(picture);
        slideView->execute(style, app.random().next());
    }
    loader.prefetch(album.filePath(album.upcoming()));
}

void Tfrmjtxc::imgplayClick() {
    // Starts again at the current interval, which is the chosen seconds once the first tick is
    // past.
    Timer1.start();
}

void Tfrmjtxc::imgstopClick() {
    Timer1.stop();
}

void Tfrmjtxc::cmbuserChange() {
    // If this runs before the first tick, the interval no longer equals FirstTick, so the first
    // tick keeps the chosen seconds. The focus goes back to txtfoc so Esc still reaches the
    // filter.
    Timer1.setInterval(cmbuser->currentText().toInt() * 1000);
    txtfoc->setFocus();
}

void Tfrmjtxc::imgsetpathClick() {
    // The dialog opens at the listed folder, or at the last requested one when none was listed.
    const QString folder =
        app.dialogs().chooseFolder(this, QStringLiteral("设置家庭相册图片的文件夹路径"),
                                   album.folder().isEmpty() ? m_requestedFolder : album.folder());
    if (folder.isEmpty())
        return;
    // After the new folder is listed, the show restarts as on first show: a tick after FirstTick
    // and a fresh pick. The folder is stored even if listing it failed; a failed write is only
    // logged.
    album.clearList();
    listFolder(folder, false);
    Timer1.setInterval(FirstTick);
    Timer1.start();
    pickPicture();
    if (!app.registry().writeString(AlbumSettings::MyImages, folder))
        qCWarning(lcPicture) << "cannot store the picture folder" << folder;
}

bool Tfrmjtxc::playMusic() {
    // Closing first makes a new start play the file from its beginning.
    app.music().send(QStringLiteral("close ") + Player);
    bool ok = false;
    // ok receives each command's result; play is sent only after a successful open. Playing with
    // notify makes the device report the end of the piece, which MediaPlayer1Notify turns into a
    // loop.
    app.music().send(QStringLiteral("open ") + musicFile + QStringLiteral(" alias ") + Player, &ok);
    if (ok)
        app.music().send(QStringLiteral("play ") + Player + QStringLiteral(" notify"), &ok);
    if (!ok)
        qCWarning(lcPicture) << "cannot play the album music" << musicFile;
    return ok;
}

void Tfrmjtxc::reportMusicFailure() {
    // A missing file is silence; a file that is there but will not play is reported.
    if (QFileInfo::exists(musicFile))
        app.dialogs().message(
            this, Dialogs::Icon::Error, QStringLiteral("家庭相册音乐控置失败！"),
            QStringLiteral("无法控制音乐文件,可能是您的声卡驱动未正确安装或缺少必要的系统文件！"));
}

void Tfrmjtxc::imgbgmusicClick() {
    const QString file = app.dialogs().openFile(this, QStringLiteral("请选择您的相册音乐文件！"),
                                                QStringLiteral("音频文件|*.mp3;*.wav;*.mid;*.midi;"));
    if (file.isEmpty())
        return;
    // The new file is stored either way but plays at once only while the music is on.
    musicFile = file;
    if (!app.registry().writeString(AlbumSettings::MyMusic, file))
        qCWarning(lcPicture) << "cannot store the album music" << file;
    if (musicOn() && !playMusic())
        reportMusicFailure();
}

bool Tfrmjtxc::musicOn() const {
    return !imgenablemusic->isHidden();
}

void Tfrmjtxc::lblmusicClick() {
    if (musicOn()) {
        imgenablemusic->hide();
        // Stopping leaves the device open; turning the music on again goes through playMusic,
        // which closes and reopens it, so the piece starts from its beginning.
        app.music().send(QStringLiteral("stop ") + Player);
        return;
    }
    imgenablemusic->show();
    if (!playMusic())
        reportMusicFailure();
}

void Tfrmjtxc::MediaPlayer1Notify() {
    // The end of the piece: start it again, so the music loops.
    if (musicOn())
        playMusic();
}

void Tfrmjtxc::imginfoClick() {
    app.dialogs().message(
        this, Dialogs::Icon::Information, QStringLiteral("家庭相册演示说明！"),
        QStringLiteral("如果没有图片显示，请设置您的相册路径。\r"
                       "如果单张图片比较大（超过1M），显示会比较慢，为顾及性能，有的可能显示不完全，"
                       "请您注意！\r"
                       "我们建议您将图片的大小修改到1M以内，这样显示效果会很好！\r"
                       "您也可通过《Quorvel》的【软件设置】，设置相册目录和音乐！\r"
                       "默认状态下，图片大小如果超过1.7M，将不采用特效显示。"));
}

void Tfrmjtxc::imghelpClick() {
    // When the album page cannot be shown, the help index opens instead.
    if (!app.help().showPage(AlbumHelpPage))
        app.help().showIndex();
}

void Tfrmjtxc::imgminiClick() {
    showMinimized();
}

void Tfrmjtxc::imgcloseClick() {
    close();
}

void Tfrmjtxc::closeEvent(QCloseEvent* e) {
    // The clock and the transition stop before the music device closes. main connects closed to a
    // queued quit, so the program ends after this event is handled.
    Timer1.stop();
    slideView->stop();
    app.music().send(QStringLiteral("close ") + Player);
    QWidget::closeEvent(e);
    emit closed();
}

bool Tfrmjtxc::fullScreen() const {
    // The picture frame sits at x 0 only in full screen; at the window's size PictureFrame puts it
    // at 19.
    return pnlmain->x() == 0;
}

void Tfrmjtxc::enterFullScreen() {
    // Without a screen, the window's own size stands in for the screen area.
    const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    const QRect area = s ? s->geometry() : QRect(0, 0, Width, Height);
    // The flag is set only once, since setting it makes a new native window.
    if (!(windowFlags() & Qt::WindowStaysOnTopHint))
        setWindowFlag(Qt::WindowStaysOnTopHint, true);
    setFixedSize(area.size());
    move(area.topLeft());
    clearMask();
    pnlmain->setGeometry(0, 0, area.width(), area.height());
    pnlmain->raise();
    pnlmain->hide();
    pnlmain->show();
    // The exit button keeps 11 pixels from the right edge and 2 from the top: on a 1920-pixel
    // screen it sits at x = 1920 − 96 − 11 = 1813.
    btnpic->move(area.width() - btnpic->width() - 11, 2);
    btnpic->show();
    btnpic->raise();
    txtfoc->raise();
    slideView->setToolTip(HintLeave);
    showFullScreen();
    raise();
    activateWindow();
    // Becoming top-most made a new native window, which took the old region
    // along from the window handle: clear it there too.
    if (QWindow* w = windowHandle())
        w->setMask(QRegion());
    txtfoc->setFocus();
}

void Tfrmjtxc::leaveFullScreen() {
    btnpic->hide();
    const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    const QRect area = s ? s->geometry() : QRect(0, 0, Width, Height);
    showNormal();
    setFixedSize(Width, Height);
    // Integer division rounds toward zero, also on a screen smaller than the window.
    move(area.x() + (area.width() - Width) / 2, area.y() + (area.height() - Height) / 2);
    pnlmain->setGeometry(PictureFrame);
    // The region is rebuilt with 35-pixel corners; full screen cleared it.
    setRoundedRegion({35, 35});
    slideView->setToolTip(HintFull);
    txtfoc->setFocus();
}

void Tfrmjtxc::lblfullClick() {
    enterFullScreen();
}

void Tfrmjtxc::btnpicClick() {
    leaveFullScreen();
}

void Tfrmjtxc::slideViewDblClick() {
    if (fullScreen())
        leaveFullScreen();
    else
        enterFullScreen();
}

bool Tfrmjtxc::eventFilter(QObject* watched, QEvent* event) {
    // Esc acts only while btnpic is visible, that is in full screen, and is then consumed from
    // whichever filtered widget it reaches.
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape &&
        !btnpic->isHidden()) {
        leaveFullScreen();
        return true; // swallowed
    }
    // Mouse handling applies only to the background. The cast result is read only after the event
    // type has been checked.
    if (watched == imgmain) {
        const auto* me = static_cast<QMouseEvent*>(event);
        if (event->type() == QEvent::MouseButtonPress && me->button() == Qt::LeftButton) {
            // The window manager moves the window; where it cannot, follow the mouse.
            if (!windowHandle() || !windowHandle()->startSystemMove()) {
                m_manualDrag = true;
                m_dragOffset = QCursor::pos() - frameGeometry().topLeft();
            }
        } else if (event->type() == QEvent::MouseMove && m_manualDrag) {
            move(QCursor::pos() - m_dragOffset);
        } else if (event->type() == QEvent::MouseButtonRelease) {
            // Any release ends a manual drag, including one with a button other than the left.
            m_manualDrag = false;
        }
    }
    // Every other event goes on to its widget unchanged.
    return QWidget::eventFilter(watched, event);
}
