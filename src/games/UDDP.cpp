/*
 * Runs the 对对碰 pairs game on top of PairsForm. startGame draws the numbers for the checked level,
 * lays them out as blank tiles and starts the clock, and tileClick turns tiles and matches them.
 * At most one tile shows its number at a time, and turnedUp finds it by its non-empty text. A
 * click either turns up a first tile, clears a matching pair, or turns the old tile back down and
 * shows the new one.
 */
#include "UDDP.h"

#include "GameBoard.h"
#include "GameRules.h"
#include "controls/Fonts.h"
#include "controls/TImage.h"
#include "platform/Dialogs.h"
#include "shell/App.h"
#include "shell/KESCenter.h"

#include <QLabel>

using namespace NumGameRules;

TfrmDDP::TfrmDDP(App& a) : PairsForm(a, QStringLiteral("TfrmDDP"), QStringLiteral("对对碰")) {
    lbltime->setGeometry(789, 50, 85, 40);
    lbltime->setFont(PixelFont("宋体", 21, true));
    lbltime->setText(QStringLiteral("00:00"));
    lblstate->setText(idleState());
    connect(imggz, &TImage::clicked, this, [this] { imggzClick(); });
}

QString TfrmDDP::idleState() const {
    return QString::fromUtf8(MatchRules::StartHere);
}
QString TfrmDDP::clockText(int seconds) const {
    return GameRules::shortClockText(seconds);
}
QString TfrmDDP::restClock() const {
    return QStringLiteral("00:00");
}

void TfrmDDP::startGame(const Level& l) {
    lblstate->setText(QString::fromUtf8(MatchRules::Running));
    const QList<int> numbers =
        MatchRules::buildNumbers(app.random(), l, MatchRules::numberBound(checkedLevel()));
    buildBoard(l, QStringList(numbers.size(), QString()), numbers);
    pnlmain->show();
    startClock();
}

GameTile* TfrmDDP::turnedUp() const {
    for (GameTile* t : used())
        if (!t->isHidden() && !t->text().isEmpty())
            return t;
    return nullptr;
}

void TfrmDDP::tileClick(GameTile* tile) {
    // Clicks are ignored while the game is stopped, on hidden tiles, on the tile already showing
    // its number and on tiles outside the current board.
    if (!running() || tile->isHidden() || !tile->text().isEmpty() || !used().contains(tile))
        return;
    TfrmKESCenter* hub = app.forms.frmKESCenter;
    GameTile* u = turnedUp();
    if (!u) {
        tile->setText(QString::number(tile->Tag));
        tile->setFace(Pressed);
        return;
    }
    if (u->Tag == tile->Tag) {
        // The turned-up tile's text is wiped before clearing and the second tile never gets text,
        // so turnedUp finds nothing afterwards.
        u->setText(QString());
        clearPair(u, tile);
        if (hub)
            hub->playOk();
        if (won()) {
            playSound(GameRules::GoodSound);
            lblstate->setText(QString::fromUtf8(MatchRules::Winner));
            stopClock();
            app.dialogs().message(this, Dialogs::Icon::Information, QString::fromUtf8(WonTitle),
                                  QString::fromUtf8(WonText));
        }
        return;
    }
    // On a mismatch the old tile goes face down, leaving the new one as the only tile showing.
    u->setText(QString());
    u->setFace(Face);
    if (hub)
        hub->playClick();
    tile->setText(QString::number(tile->Tag));
    tile->setFace(Pressed);
}

void TfrmDDP::timeUp() {
    lblstate->setText(QString::fromUtf8(MatchRules::TimeUp));
    app.dialogs().message(this, Dialogs::Icon::Question, QString::fromUtf8(TimeUpTitle),
                          QString::fromUtf8(TimeUpText));
}

void TfrmDDP::imggzClick() {
    app.dialogs().message(this, Dialogs::Icon::Information, QString::fromUtf8(MatchRules::RulesTitle),
                          MatchRules::rulesText());
}
