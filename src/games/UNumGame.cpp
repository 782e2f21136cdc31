/*
 * Runs the pair-clearing number game on top of PairsForm: two tiles disappear when their sum or
 * difference meets a drawn target. showEvent picks the mode from the imgpszc marker. startGame
 * uses that mode with the level to draw the target and the numbers. tileClick then handles
 * selecting, matching, the win check and the stuck check. NumGameRules supplies the texts and the
 * arithmetic, and m_mode and m_target carry the state between calls.
 */
#include "UNumGame.h"

#include "GameBoard.h"
#include "GameRules.h"
#include "controls/TImage.h"
#include "platform/Dialogs.h"
#include "shell/App.h"

#include <QLabel>
#include <QShowEvent>

using namespace NumGameRules;

Tfrmnumgame::Tfrmnumgame(App& a) : PairsForm(a, QStringLiteral("Tfrmnumgame"), QStringLiteral("数字游戏")) {
    imgpszc = picture(QStringLiteral("imgpszc"), QRect(19, 7, 171, 56));
    // The marker starts hidden, which means sum mode. Its visibility is read in showEvent to pick
    // the mode.
    imgpszc->hide();
    lblstate->setText(idleState());
    lbltime->setText(QStringLiteral("00:00:00"));
    connect(imggz, &TImage::clicked, this, [this] { imggzClick(); });
}

void Tfrmnumgame::showEvent(QShowEvent* e) {
    // Only shows triggered by the program re-read the mode. A window that the system restores
    // keeps the mode of the game in progress.
    if (!e->spontaneous())
        m_mode = imgpszc->isHidden() ? Mode::Sum : Mode::Difference;
    PairsForm::showEvent(e);
}

QString Tfrmnumgame::idleState() const {
    return QString::fromUtf8(StartHere);
}
QString Tfrmnumgame::clockText(int seconds) const {
    return GameRules::clockText(seconds);
}
QString Tfrmnumgame::restClock() const {
    return QStringLiteral("00:00");
}

void Tfrmnumgame::startGame(const Level& l) {
    // The target is drawn first because buildNumbers makes the numbers from it.
    m_target = drawTarget(app.random(), m_mode, l);
    lblstate->setText(stateText(m_mode, m_target));
    const QList<int> numbers = buildNumbers(app.random(), m_mode, l, m_target);
    QStringList texts;
    // tileClick and numbersLeft later read each tile's number back from its Tag.
    for (int n : numbers)
        texts << QString::number(n);
    buildBoard(l, texts, numbers);
    pnlmain->show();
    app.dialogs().message(this, Dialogs::Icon::Information, QString::fromUtf8(StartTitle),
                          startText(m_mode, m_target));
    startClock();
}

// tileClick keeps at most one visible tile Pressed, so the first one found is the selection.
GameTile* Tfrmnumgame::selected() const {
    for (GameTile* t : used())
        if (!t->isHidden() && t->face() == Pressed)
            return t;
    return nullptr;
}

// Hidden tiles are the cleared ones. A number that is on several tiles appears once per tile.
QList<int> Tfrmnumgame::numbersLeft() const {
    QList<int> left;
    for (GameTile* t : used())
        if (!t->isHidden())
            left << t->Tag;
    return left;
}

void Tfrmnumgame::tileClick(GameTile* tile) {
    if (!running() || tile->isHidden() || tile->face() == Pressed || !used().contains(tile))
        return;
    GameTile* s = selected();
    if (!s) {
        tile->setFace(Pressed);
        return;
    }
    // A wrong pair moves the selection to the new tile rather than clearing it. E.g. in sum mode
    // with target 10 and 3 selected, clicking 6 unpresses 3 and presses 6; clicking 4 next clears
    // 6 and 4.
    if (!matches(m_mode, m_target, s->Tag, tile->Tag)) {
        s->setFace(Face);
        playSound(GameRules::WrongSound);
        tile->setFace(Pressed);
        return;
    }
    clearPair(s, tile);
    playSound(GameRules::RightSound);
    // The win check comes first because an empty board has no pair left either.
    if (won()) {
        playSound(GameRules::GoodSound);
        stopClock();
        app.dialogs().message(this, Dialogs::Icon::Information, QString::fromUtf8(WonTitle),
                              QString::fromUtf8(WonText));
        return;
    }
    // A wrong partner can leave numbers that no longer pair up; say so at once
    // rather than let the clock run out.
    if (!hasPair(m_mode, m_target, numbersLeft())) {
        // The clock stops before the question. Yes goes on through imgnextClick. No leaves the
        // board as it is with the clock stopped.
        stopClock();
        if (app.dialogs().message(this, Dialogs::Icon::Question, QString::fromUtf8(StuckTitle),
                                  stuckText(m_mode, m_target),
                                  Dialogs::Buttons::YesNo) == Dialogs::Result::Yes)
            imgnextClick();
    }
}

void Tfrmnumgame::timeUp() {
    app.dialogs().message(this, Dialogs::Icon::Question, QString::fromUtf8(TimeUpTitle),
                          QString::fromUtf8(TimeUpText));
}

void Tfrmnumgame::imggzClick() {
    // The rules title and text both depend on the current mode.
    app.dialogs().message(this, Dialogs::Icon::Information, rulesTitle(m_mode), rulesText(m_mode));
}
