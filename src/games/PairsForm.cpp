/*
 * Sets up the window shared by the number-pairs and match-pairs games and runs the parts of a
 * round they have in common. The constructor builds the board, labels, level buttons and image
 * buttons. A start click asks before discarding a running round, resets the counters and hands the
 * chosen level to the subclass's startGame, which fills the tiles through buildBoard. Tile clicks
 * go to the subclass's tileClick, which removes matched tiles with clearPair until won() holds. A
 * round counts as running exactly while Timer1, ticking once a second, is active.
 */
#include "PairsForm.h"

#include "GameBoard.h"
#include "GameRules.h"
#include "controls/Fonts.h"
#include "controls/TImage.h"
#include "platform/Dialogs.h"
#include "platform/Random.h"
#include "shell/App.h"
#include "shell/KESCenter.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QRadioButton>

using namespace NumGameRules;

// Face is the tiles' resting colour and also what clearPair restores; Hover and Pressed are given
// to every tile in buildBoard.
const QColor PairsForm::Face(96, 174, 17);
const QColor PairsForm::Hover(177, 228, 22);
const QColor PairsForm::Pressed(61, 137, 10);

namespace {
const char* const BoardLibrary = "bgshow.dll";
}

PairsForm::PairsForm(App& a, const QString& className, const QString& title)
    : GameForm(a, className, {28, 28}, QStringLiteral("数字游戏.htm")) {
    setWindowTitle(title);
    setFont(PixelFont("宋体", 14));
    buildChrome(QStringLiteral("imgexit"), {830, 623});
    // The background made by buildChrome is renamed imgbgpic, leaving the name imgbg to the
    // board's own picture.
    imgbgpic = imgbg;
    imgbgpic->setObjectName(QStringLiteral("imgbgpic"));

    pnlmain = new GameBoard(this);
    // Tall enough for the 4 × 143 and 7 × 82 boards, whose rows share their borders.
    pnlmain->setGeometry(31, 75, 699, 571);
    pnlmain->setAttribute(Qt::WA_StyledBackground);
    pnlmain->setStyleSheet(QStringLiteral("#pnlmain { background: white; border: 1px solid black; }"));
    boardPicture = new TImage(pnlmain);
    boardPicture->setObjectName(QStringLiteral("imgbg"));
    boardPicture->setGeometry(1, 1, 697, 565);
    boardPicture->setStretch(true);
    // The picture sits beneath the tiles; buildBoard lowers it again after laying tiles out.
    boardPicture->lower();
    // Each tile click on the board is forwarded to the subclass's tileClick.
    connect(pnlmain, &GameBoard::tileClicked, this, [this](GameTile* t) { tileClick(t); });

    lblstate = MakeLabel(this, QStringLiteral("lblstate"), QRect(488, 13, 249, 36),
                         PixelFont("楷体_GB2312", 19, true), Qt::yellow, Qt::AlignCenter);
    lbltime = MakeLabel(this, QStringLiteral("lbltime"), QRect(785, 50, 101, 40), PixelFont("宋体", 19, true),
                        Qt::white, Qt::AlignCenter);
    lbltime->setToolTip(QStringLiteral("游戏时间最长为30分钟。"));

    static const int tops[] = {273, 309, 346, 382};
    for (size_t i = 0; i < 4; ++i) {
        rb[i] = new QRadioButton(this);
        rb[i]->setObjectName(QStringLiteral("rb%1").arg(i + 1));
        rb[i]->setGeometry(782, tops[i], 90, 26);
        // Level buttons never take keyboard focus. Level 1 is checked here and again by FormShow.
        rb[i]->setFocusPolicy(Qt::NoFocus);
        rb[i]->setStyleSheet(QStringLiteral("QRadioButton::indicator { width: 18px; height: 18px; }"));
    }
    rb[0]->setChecked(true);

    imgnext = imageButton(QStringLiteral("imgnext"), -2, {754, 454}, QStringLiteral("开始游戏"));
    imggz = imageButton(QStringLiteral("imggz"), -2, {754, 540}, QStringLiteral("游戏规则"));
    imghelp = imageButton(QStringLiteral("imghelp"), -2, {774, 623}, QStringLiteral("对应帮助"));
    finishSkin();

    loadPictureLibrary(QString::fromLatin1(BoardLibrary));
    Timer1.setInterval(1000);
    connect(&Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
    connect(imgnext, &TImage::clicked, this, [this] { imgnextClick(); });
    connect(imghelp, &TImage::clicked, this, [this] { helpClick(); });
}

// Falls back to level 1 when no button is checked.
int PairsForm::checkedLevel() const {
    for (size_t i = 0; i < 4; ++i)
        if (rb[i]->isChecked())
            return int(i) + 1;
    return 1;
}

void PairsForm::showEvent(QShowEvent* e) {
    GameForm::showEvent(e);
    // Only shows requested by the program, not ones sent by the window system, reset the level,
    // hide the tiles and pick a new picture.
    if (!e->spontaneous())
        FormShow();
}

void PairsForm::FormShow() {
    rb[0]->setChecked(true);
    pnlmain->hideAll();
    loadBoardPicture();
}

// Stops the clock and restores the idle texts before the base class handles the close. Afterwards,
// the closed callback, when set, runs instead of showing the game centre.
void PairsForm::closeEvent(QCloseEvent* e) {
    Timer1.stop();
    lblstate->setText(idleState());
    lbltime->setText(restClock());
    GameForm::closeEvent(e);
    if (closed)
        closed();
    else if (TfrmKESCenter* hub = app.forms.frmKESCenter)
        hub->show();
}

void PairsForm::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape) {
        close();
        return;
    }
    GameForm::keyPressEvent(e);
}

// Picks bg1 … bg15 from the library at random; a picture that fails to load leaves the previous
// one showing.
void PairsForm::loadBoardPicture() {
    const QImage bg = libraryPicture(QString::fromLatin1(BoardLibrary),
                                     QStringLiteral("bg%1").arg(app.random().between(1, 15)));
    if (!bg.isNull())
        boardPicture->setPicture(QPixmap::fromImage(bg));
}

void PairsForm::imgnextClick() {
    // A running round is abandoned only after a Yes; any other answer returns and leaves it
    // untouched.
    if (running() && app.dialogs().message(this, Dialogs::Icon::Question, QString::fromUtf8(RestartTitle),
                                           QString::fromUtf8(RestartQuestion),
                                           Dialogs::Buttons::YesNo) != Dialogs::Result::Yes)
        return;
    Timer1.stop();
    playSound(GameRules::RightSound);
    pnlmain->hide();
    loadBoardPicture();
    m_cleared = 0;
    pnlmain->hideAll();
    const Level& l = level(checkedLevel());
    // won() compares the cleared count with this level's pair count, for example 28 on level 3.
    m_needed = l.pairs;
    startGame(l);
}

// Entry k of texts and tags belongs to the tile at row k / cols, column k % cols, and missing
// entries give an empty text and tag 0. m_used keeps that row-major order even after shuffle moves
// the tiles.
void PairsForm::buildBoard(const Level& l, const QStringList& texts, const QList<int>& tags) {
    m_used.clear();
    for (int i = 0; i < l.rows; ++i)
        for (int j = 0; j < l.cols; ++j) {
            GameTile* t = pnlmain->tile(i, j);
            const int k = i * l.cols + j;
            t->setText(texts.value(k));
            t->Tag = tags.value(k);
            t->setStateColours(Hover, Pressed);
            m_used << t;
        }
    QFont f(QStringLiteral("黑体"));
    f.setPixelSize(48); // 36 points
    f.setBold(true);
    pnlmain->arrange(m_used, l.cols, l.tile, Face, f);
    pnlmain->shuffle(app.random(), m_used, l.rows, l.cols);
    boardPicture->lower();
}

// Each cleared pair adds one. Resetting the face colour leaves a hidden tile plain when it is
// reused.
void PairsForm::clearPair(GameTile* a, GameTile* b) {
    for (GameTile* t : {a, b}) {
        t->hide();
        t->setFace(Face);
    }
    ++m_cleared;
}

// Shows 0 seconds at once, a second before the first tick.
void PairsForm::startClock() {
    clockTag = 0;
    lbltime->setText(clockText(0));
    Timer1.start();
}

// Leaves lbltime showing the last time.
void PairsForm::stopClock() {
    clockTag = 0;
    Timer1.stop();
}

// At 1800 ticks the timer stops before timeUp runs, so running() is already false inside timeUp.
void PairsForm::Timer1Timer() {
    ++clockTag;
    lbltime->setText(clockText(clockTag));
    if (clockTag >= TimeLimit) {
        Timer1.stop();
        timeUp();
    }
}
