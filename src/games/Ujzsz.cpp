/*
 * Runs the 决战数字 window. A puzzle from BattleRules is laid out as tiles on a GameBoard. Clicks
 * toggle tiles in a Choice whose entries are mirrored in the answer list, while Timer1 grows a
 * progress bar until the player confirms or the bar fills. start resets all per-puzzle state and
 * runs on each programmatic show and from the next button. imgokClick ends a round: it disables
 * the board and list, stops both timers and judges the choice against the puzzle.
 */
#include "Ujzsz.h"

#include "GameBoard.h"
#include "GameRules.h"
#include "controls/Fonts.h"
#include "controls/TImage.h"
#include "platform/Dialogs.h"
#include "shell/App.h"

#include <QCloseEvent>
#include <QLabel>
#include <QListWidget>

using namespace BattleRules;

// Tile faces: Normal for unpicked tiles, Chosen for picked ones, and Revealed after a wrong answer
// for the tiles whose puzzle Tag is 1.
const QColor Tfrmjzsz::Normal(96, 174, 17);
const QColor Tfrmjzsz::Chosen(0, 128, 255);
const QColor Tfrmjzsz::Revealed(255, 128, 0);

Tfrmjzsz::Tfrmjzsz(App& a)
    : GameForm(a, QStringLiteral("Tfrmjzsz"), {30, 30}, QStringLiteral("决战数字.htm")) {
    setWindowTitle(QStringLiteral("决战数字"));
    setFont(PixelFont("宋体", 12));
    buildChrome(QStringLiteral("imgfh"), {776, 628});

    lbltopic = MakeLabel(this, QStringLiteral("lbltopic"), QRect(43, 88, 612, 44),
                         PixelFont("黑体", 26, true), Qt::yellow, Qt::AlignCenter);
    pnlmain = new GameBoard(this);
    pnlmain->setGeometry(43, 144, 612, 378);
    connect(pnlmain, &GameBoard::tileClicked, this, [this](GameTile* t) { tileClick(t); });

    Label1 = MakeLabel(this, QStringLiteral("Label1"), QRect(688, 92, 176, 36), PixelFont("黑体", 24, true),
                       Qt::white, Qt::AlignCenter, QStringLiteral("我的答案"));
    cmbshow = new QListWidget(this);
    cmbshow->setObjectName(QStringLiteral("cmbshow"));
    cmbshow->setGeometry(688, 134, 176, 300);
    cmbshow->setFont(PixelFont("黑体", 32));
    cmbshow->setStyleSheet(
        QStringLiteral("QListWidget { background: white; border: 2px solid rgb(90,120,190); "
                       "border-radius: 6px; color: rgb(20,40,110); }"
                       "QListWidget::item { height: 33px; }"
                       "QListWidget::item:selected { background: rgb(0,128,255); color: white; }"));
    imgdell = imageButton(QStringLiteral("imgdell"), -2, {688, 442}, QStringLiteral("删除选中的答案"));

    imgpd = picture(QStringLiteral("imgpd"), QRect(718, 500, 115, 73));
    imgpd->hide();

    // The progress bar starts zero pixels wide; Timer1Timer widens it one pixel per tick, and its
    // width is the only progress measure.
    imgstate = picture(QStringLiteral("imgstate"), QRect(124, 531, 0, 32));
    lblper = MakeLabel(this, QStringLiteral("lblper"), QRect(548, 533, 56, 28), PixelFont("黑体", 18, true),
                       Qt::red, Qt::AlignCenter, QStringLiteral("0%"));
    lbltime = MakeLabel(this, QStringLiteral("lbltime"), QRect(566, 590, 104, 28),
                        PixelFont("黑体", 18, true), Qt::white, Qt::AlignCenter, QStringLiteral("00:00:00"));

    imgok = imageButton(QStringLiteral("imgok"), -2, {60, 580}, QStringLiteral("选好了，查看答案"));
    imgnext = imageButton(QStringLiteral("imgnext"), -2, {286, 580}, QStringLiteral("下一题"));
    imggz = imageButton(QStringLiteral("imggz"), -2, {424, 580}, QStringLiteral("游戏说明"));
    finishSkin();

    clock = new GameClock(lbltime, GameClock::Format::Long, this);
    connect(&Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
    connect(imgnext, &TImage::clicked, this, [this] { NewPuzzle(); });
    connect(imgok, &TImage::clicked, this, [this] { imgokClick(); });
    connect(imgdell, &TImage::clicked, this, [this] { imgdellClick(); });
    connect(imggz, &TImage::clicked, this, [this] { imggzClick(); });
}

GameTile* Tfrmjzsz::tileOf(int index) const {
    return pnlmain->tile(index);
}

void Tfrmjzsz::showEvent(QShowEvent* e) {
    GameForm::showEvent(e);
    // Only a show made by the program starts a puzzle; a spontaneous show, such as restoring the
    // window from the window system, keeps the running one.
    if (!e->spontaneous())
        NewPuzzle();
}

void Tfrmjzsz::closeEvent(QCloseEvent* e) {
    // Both timers stop so no tick widens the bar or judges the puzzle after the window has closed.
    Timer1.stop();
    clock->stop();
    GameForm::closeEvent(e);
}

void Tfrmjzsz::NewPuzzle() {
    start(generate(app.random()));
}

void Tfrmjzsz::NewPuzzle(int layout, int type) {
    start(generate(app.random(), layout, type));
}

void Tfrmjzsz::start(const Puzzle& p) {
    // The board stays hidden while tiles are refilled and arranged, and is enabled again because
    // imgokClick left it disabled.
    pnlmain->hide();
    pnlmain->setEnabled(true);
    cmbshow->setEnabled(true);
    lblper->setText(QStringLiteral("0%"));
    imgstate->resize(0, imgstate->height());
    cmbshow->clear();
    m_choice.clear();
    imgpd->hide();
    m_judged = false;
    // Every tile is first reset to Tag −1 and hidden, so tiles beyond this puzzle's count stay out
    // of sight and carry no leftover Tag.
    for (GameTile* t : pnlmain->tiles()) {
        t->Tag = -1;
        t->hide();
    }

    m_puzzle = p;
    lbltopic->setText(p.topic);
    // Each puzzle sets its own tick interval, so the time the bar takes to fill differs from
    // puzzle to puzzle.
    Timer1.setInterval(p.interval);
    QList<GameTile*> used;
    // Puzzle tiles map to board tiles by index: board tile i shows p.tiles[i], and that index is
    // what tileClick and the Choice work with.
    for (int i = 0; i < p.tiles.size(); ++i) {
        GameTile* t = pnlmain->tile(i);
        t->setText(p.tiles[i].text);
        t->Tag = p.tiles[i].Tag;
        used << t;
    }
    QFont f(QStringLiteral("黑体"));
    f.setPointSize(36);
    pnlmain->arrange(used, p.cols, p.tileSize, Normal, f);
    if (p.shuffle)
        pnlmain->shuffle(app.random(), used, p.rows, p.cols);

    pnlmain->show();
    Timer1.start();
    // Stopping, resetting and then starting makes the clock count again from zero for each puzzle.
    clock->stop();
    clock->reset();
    clock->start();
}

void Tfrmjzsz::refreshList() {
    // The list is rebuilt from the Choice's tile indexes; the old selection returns only if that
    // row still exists, e.g. row 4 after the list shrank to 3 entries leaves nothing selected.
    const int keep = cmbshow->currentRow();
    cmbshow->clear();
    for (int tile : m_choice.tiles())
        cmbshow->addItem(m_puzzle.tiles[tile].text);
    if (keep >= 0 && keep < cmbshow->count())
        cmbshow->setCurrentRow(keep);
}

void Tfrmjzsz::tileClick(GameTile* tile) {
    // Clicks are ignored once the puzzle is judged, because the board is then disabled, and for
    // board tiles past the puzzle's tile count.
    if (!pnlmain->isEnabled() || tile->index >= m_puzzle.tiles.size())
        return;
    // toggle reports whether the tile is chosen after the click, which picks its face colour.
    const bool chosen = m_choice.toggle(tile->index);
    tile->setFace(chosen ? Chosen : Normal);
    refreshList();
}

void Tfrmjzsz::imgdellClick() {
    if (!pnlmain->isEnabled())
        return;
    const int row = cmbshow->currentRow();
    if (row < 0)
        return;
    // The entry knows its own tile, even when another tile shows the same text.
    const int tile = m_choice.removeAt(row);
    // A negative result means no tile was removed, so no tile is recoloured.
    if (tile >= 0)
        pnlmain->tile(tile)->setFace(Normal);
    refreshList();
    // The selection stays on the same row or moves to the new last one, e.g. deleting row 2 of 3
    // leaves 2 rows and selects row 1.
    if (cmbshow->count() > 0)
        cmbshow->setCurrentRow(qMin(row, cmbshow->count() - 1));
}

void Tfrmjzsz::imgokClick() {
    // Reached from the button or from Timer1Timer when the bar fills; after it, only a new puzzle
    // re-enables the board and the list.
    pnlmain->setEnabled(false);
    cmbshow->setEnabled(false);
    Timer1.stop();
    clock->stop();
    clock->Tag = 0;
    m_judged = true;
    const bool right = isRight(m_puzzle, m_choice);
    imgpd->setPicture(markPicture(right));
    imgpd->show();
    imgpd->raise();
    if (right) {
        playSound(GameRules::Down100Sound);
        return;
    }
    // On a wrong answer every tile is repainted: Tag 1 tiles in Revealed and all others in Normal,
    // which also clears the player's Chosen colour.
    for (int i = 0; i < m_puzzle.tiles.size(); ++i)
        pnlmain->tile(i)->setFace(m_puzzle.tiles[i].Tag == 1 ? Revealed : Normal);
    playSound(GameRules::JiayouSound);
}

void Tfrmjzsz::imggzClick() {
    app.dialogs().message(this, Dialogs::Icon::Information, QString::fromUtf8(RulesTitle), rulesText());
}

void Tfrmjzsz::Timer1Timer() {
    // The bar grows one pixel per tick; the percent label and the automatic judgement both read
    // its width against PerTenth.
    imgstate->resize(imgstate->width() + 1, imgstate->height());
    lblper->setText(GameRules::percentText(imgstate->width(), PerTenth));
    if (GameRules::progressFull(imgstate->width(), PerTenth))
        imgokClick();
}
