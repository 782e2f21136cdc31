/*
 * Drives the game centre and its three games through their click handlers, timer slots and keys,
 * with TestApp supplying fake dialogs and sound so each test can read back the last caption, text
 * and sound name. Hub opens the centre window over a TestApp; copyMarks puts the right and wrong
 * mark pictures in place; type feeds digits through digitClick; wrongGuess finds an entry of four
 * distinct digits that is not the code. Tests that play to a win read the hidden answer from the
 * form: the code, the built pairs or the tile tags.
 */
#include "TestApp.h"
#include "controls/TImage.h"
#include "controls/uIListControl.h"
#include "games/GameBoard.h"
#include "games/UDDP.h"
#include "games/UGameMain.h"
#include "games/UNumGame.h"
#include "games/UguessNumber.h"
#include "shell/KESCenter.h"

#include <QLabel>
#include <QRadioButton>
#include <QtTest>

// The games behind the game centre, played as a child plays them.
class TestCentreGames : public QObject {
    Q_OBJECT
private slots:
    void centreOpensItsGames();
    void guessToTheWin();
    void guessChecksTheEntry();
    void guessKeys();
    void guessSixteenWrongGuesses();
    void guessTimeRunsOut();
    void guessViewAnswer();
    void numberPairsToTheWin_data();
    void numberPairsToTheWin();
    void numberPairsStuckBoard();
    void numberPairsTimeUpAndRestart();
    void matchPairsToTheWin();
};

namespace {

// The TestApp member is declared first, so it is built before the centre window and destroyed
// after it.
struct Hub {
    TestApp t;
    std::unique_ptr<TfrmKESCenter> hub;
    Hub() {
        hub = std::make_unique<TfrmKESCenter>(t.app());
        hub->show();
    }
};

// A failing QVERIFY here only returns from this helper; the calling test carries on.
void copyMarks(TestApp& t) {
    QVERIFY(t.copyBuiltData(QStringLiteral("skin/TfrmKESCenter/imgright.png")));
    QVERIFY(t.copyBuiltData(QStringLiteral("skin/TfrmKESCenter/imgwrong.png")));
}

// Each character's digit value goes to digitClick as a press of that digit button would.
void type(TfrmguessNumber& f, const QString& digits) {
    for (QChar d : digits)
        f.digitClick(d.digitValue());
}

// Four different digits that are not the code.
QString wrongGuess(const QString& code, int n) {
    // Counts up from n, writing v mod 10000 with leading zeros, until the four digits are distinct
    // and differ from the code, e.g. n = 123 tries "0123" first.
    for (int v = n;; ++v) {
        QString g = QStringLiteral("%1").arg(v % 10000, 4, 10, QLatin1Char('0'));
        if (g != code && QSet<QChar>(g.begin(), g.end()).size() == 4)
            return g;
    }
}

} // namespace

void TestCentreGames::centreOpensItsGames() {
    Hub h;
    // The centre opens from the hub's "imgszyx" button and is kept by the hub, so keptForm finds
    // it afterwards.
    h.hub->moduleClick(h.hub->button(QStringLiteral("imgszyx")));
    auto* centre = qobject_cast<TFrmGameMain*>(h.hub->keptForm(QStringLiteral("imgszyx")).data());
    QVERIFY(centre);
    // Sum and difference share one window, told apart by the mode marker.
    QTest::mouseClick(centre->imgplus, Qt::LeftButton);
    // Opening a game hides both the centre and the hub; closing it shows them again.
    auto* pairs = qobject_cast<Tfrmnumgame*>(centre->keptGame(QStringLiteral("numgame")).data());
    QVERIFY(pairs && pairs->isVisible() && centre->isHidden() && h.hub->isHidden());
    QCOMPARE(pairs->mode(), NumGameRules::Mode::Sum);
    QCOMPARE(pairs->windowTitle(), QStringLiteral("数字游戏"));
    pairs->close();
    QVERIFY(centre->isVisible() && h.hub->isVisible());
    // Closing the game resets its clock label.
    QCOMPARE(pairs->lbltime->text(), QStringLiteral("00:00"));
    QTest::mouseClick(centre->imgdec, Qt::LeftButton);
    // The difference button reuses the same form object as the sum button and only switches its
    // mode.
    QCOMPARE(centre->keptGame(QStringLiteral("numgame")).data(), pairs);
    QCOMPARE(pairs->mode(), NumGameRules::Mode::Difference);
    QVERIFY(pairs->imgpszc->isVisible());
    pairs->close();
    // The guessing and matching games are kept under their button names, each sized 900 by 675.
    const std::pair<const char*, const char*> others[] = {{"imgguess", "猜数字"}, {"imgConNum", "对对碰"}};
    for (const auto& [button, title] : others) {
        QTest::mouseClick(centre->findChild<TImage*>(QString::fromLatin1(button)), Qt::LeftButton);
        SkinnedForm* game = centre->keptGame(QString::fromLatin1(button));
        QVERIFY(game && game->isVisible() && centre->isHidden());
        QCOMPARE(game->windowTitle(), QString::fromUtf8(title));
        QCOMPARE(game->size(), QSize(900, 675));
        game->close();
        QVERIFY(centre->isVisible() && h.hub->isVisible());
    }
}

void TestCentreGames::guessToTheWin() {
    TestApp t;
    copyMarks(t);
    TfrmguessNumber f(t.app());
    f.show();
    // A new game runs as soon as the window is shown, with the cursor on the first of the four
    // digits.
    QVERIFY(f.running() && f.Timer1.isActive());
    QCOMPARE(f.cursorTag, 1);
    QCOMPARE(f.lbltime->text(), QStringLiteral("0分0秒"));
    const QString code = GuessRules::codeText(f.code());
    type(f, wrongGuess(code, 1234));
    QCOMPARE(f.cursorTag, 1); // after D back to A
    f.imgokClick();
    QCOMPARE(f.cmbshow->Items().count(), 1);
    QCOMPARE(f.lblkeyinfo->text(), QStringLiteral("猜错了,加油噢!本次结果："));
    QCOMPARE(t.sound->lastName(), QStringLiteral("wrong.WAV"));
    QVERIFY(f.imgpd->isHidden());
    // Each Timer2 tick adds one second to the clock, so 75 ticks show 1分15秒.
    for (int i = 0; i < 75; ++i)
        f.Timer2Timer();
    QCOMPARE(f.lbltime->text(), QStringLiteral("1分15秒"));
    type(f, code);
    f.imgokClick();
    // History lines count guesses from 1 and the right code scores 4A0B; the list selects the
    // newest line.
    QCOMPARE(f.cmbshow->Items().at(1), QStringLiteral("第2次：%1判断：4A0B").arg(code));
    QCOMPARE(f.cmbshow->itemIndex(), 1);
    QVERIFY(!f.running() && !f.Timer1.isActive() && f.shpshow->isHidden());
    QCOMPARE(f.lblkeyinfo->text(), QStringLiteral("太棒了，你猜对了！答案是："));
    QCOMPARE(f.lblkey->text(), code);
    QCOMPARE(f.imgpd->picture().toImage(), f.markPicture(true).toImage());
    QCOMPARE(t.sound->lastName(), QStringLiteral("100down.WAV"));
    QCOMPARE(t.dialogs->last()->caption, QStringLiteral("恭喜你猜出结果！"));
    // Digits and OK do nothing until a new game starts.
    f.digitClick(5);
    QCOMPARE(f.digits[0]->text(), code.left(1));
    // Since no game is running, the start button begins a new one without asking and empties the
    // history.
    f.imgbeginClick(); // no question: no game runs
    QVERIFY(f.running());
    QCOMPARE(f.cmbshow->Items().count(), 0);
    QCOMPARE(f.lblkeyinfo->text(), QStringLiteral("数字对应显示屏"));
}

void TestCentreGames::guessChecksTheEntry() {
    TestApp t;
    TfrmguessNumber f(t.app());
    f.show();
    // Only two digits are filled, so OK refuses and explains in a box instead of scoring.
    type(f, QStringLiteral("12"));
    f.imgokClick();
    QCOMPARE(t.dialogs->last()->text, QStringLiteral("请将所有的数字填写完毕后再点击“确定”按钮！"));
    QCOMPARE(t.dialogs->last()->caption, QStringLiteral("《猜数字》游戏说明！"));
    // "32" fills the last two places, giving 1232 with the 2 repeated.
    type(f, QStringLiteral("32"));
    QCOMPARE(GuessRules::entryText(f.entry()), QStringLiteral("1232"));
    f.imgokClick();
    // A repeated digit is not listed; the cursor goes to B, which repeats D.
    QCOMPARE(t.dialogs->last()->text, QStringLiteral("你填写的数字不能重复！"));
    QCOMPARE(f.cmbshow->Items().count(), 0);
    QCOMPARE(f.cursorTag, 2);
    // The cursor shape sits 11 pixels right of the digit box it marks.
    QCOMPARE(f.shpshow->x(), f.digits[1]->x() + 11);
    // With auto-advance off the cursor stays where it is.
    QTest::mouseClick(f.lblmove, Qt::LeftButton);
    QVERIFY(!f.autoAdvance());
    f.digitClick(7);
    f.digitClick(8);
    QCOMPARE(f.cursorTag, 2);
    QCOMPARE(GuessRules::entryText(f.entry()), QStringLiteral("1832"));
    // Clear empties all four places.
    f.imgclearClick();
    QCOMPARE(GuessRules::entryText(f.entry()), QString());
    // Showing the window again starts afresh, auto-advance on.
    f.hide();
    f.show();
    QVERIFY(f.autoAdvance());
}

void TestCentreGames::guessKeys() {
    TestApp t;
    TfrmguessNumber f(t.app());
    f.show();
    f.activateWindow();
    // Typed keys fill the first two places and leave the cursor on the third.
    QTest::keyClicks(&f, QStringLiteral("90"));
    QCOMPARE(f.cursorTag, 3);
    QCOMPARE(f.focusWidget(), f.cmbshow); // typing moves on to the list
    // Enter with a gap sends the cursor there.
    QTest::keyClick(f.cmbshow, Qt::Key_Return);
    QCOMPARE(f.cursorTag, 3);
    // "12" fills the last two places, so Enter submits 9012, which wins only if it happens to be
    // the code.
    QTest::keyClicks(f.cmbshow, QStringLiteral("12"));
    QTest::keyClick(f.cmbshow, Qt::Key_Enter);
    const bool won = GuessRules::codeText(f.code()) == QLatin1String("9012");
    QCOMPARE(f.cmbshow->Items().count(), 1);
    QCOMPARE(f.running(), !won);
}

void TestCentreGames::guessSixteenWrongGuesses() {
    TestApp t;
    TfrmguessNumber f(t.app());
    f.show();
    const QString code = GuessRules::codeText(f.code());
    // Starting points 123, 1234, 2345 and so on give sixteen different wrong entries; the game
    // still runs before each.
    for (int i = 0; i < 16; ++i) {
        QVERIFY(f.running());
        type(f, wrongGuess(code, 123 + 1111 * i));
        f.imgokClick();
    }
    QCOMPARE(f.cmbshow->Items().count(), 16);
    QVERIFY(!f.running());
    // Told, then shown the code without being asked.
    QCOMPARE(t.dialogs->last()->caption, QStringLiteral("《猜数字》游戏次数到！"));
    for (const FakeDialogs::Box& b : t.dialogs->boxes)
        QVERIFY(b.buttons == Dialogs::Buttons::Ok);
    QCOMPARE(f.lblkeyinfo->text(), QStringLiteral("这次猜错了,加油噢！答案是："));
    QCOMPARE(f.lblkey->text(), code);
    QCOMPARE(t.sound->lastName(), QStringLiteral("jiayou.WAV"));
}

void TestCentreGames::guessTimeRunsOut() {
    TestApp t;
    TfrmguessNumber f(t.app());
    f.show();
    // 1200 ticks reach 20 minutes with the game still running; the next tick ends it.
    for (int i = 0; i < 1200; ++i)
        f.Timer2Timer();
    QVERIFY(f.running());
    QCOMPARE(f.lbltime->text(), QStringLiteral("20分0秒"));
    f.Timer2Timer();
    QVERIFY(!f.running());
    QCOMPARE(t.dialogs->last()->caption, QStringLiteral("《猜数字》游戏时间到！"));
    QCOMPARE(f.lblkeyinfo->text(), QStringLiteral("你猜错了,加油噢，答案应该是："));
    QCOMPARE(f.lbltime->text(), QStringLiteral("20分0秒")); // the time stays as it ended
    // The code typed in at the last moment still wins.
    f.imgbeginClick();
    type(f, GuessRules::codeText(f.code()));
    for (int i = 0; i <= 1200; ++i)
        f.Timer2Timer();
    QCOMPARE(t.dialogs->last()->caption, QStringLiteral("《数字游戏－猜数字》游戏时间到！"));
    QCOMPARE(t.sound->lastName(), QStringLiteral("100down.WAV"));
}

void TestCentreGames::guessViewAnswer() {
    TestApp t;
    TfrmguessNumber f(t.app());
    f.show();
    const QString code = GuessRules::codeText(f.code());
    type(f, wrongGuess(code, 4567));
    f.imgokClick();
    // The fake dialogs take the next queued answer for the next question; No keeps the game
    // running.
    t.dialogs->answers.enqueue(Dialogs::Result::No);
    f.imgkeyClick();
    QCOMPARE(t.dialogs->last()->caption, QStringLiteral("查看答案？"));
    QVERIFY(f.running());
    t.dialogs->answers.enqueue(Dialogs::Result::Yes);
    f.imgkeyClick();
    QVERIFY(!f.running());
    QCOMPARE(t.dialogs->last()->caption, QStringLiteral("没猜对噢！"));
    QCOMPARE(f.lblkey->text(), code);
    // Once the game is over, asking for the answer only tells the child to press start.
    f.imgkeyClick();
    QCOMPARE(t.dialogs->last()->text, QStringLiteral("请点击“开始”按钮，正式计时开始！"));
    // Starting over while a game runs asks first.
    f.imgbeginClick();
    // The first start, with no game running, begins a new game without a question; the second,
    // while running, asks, and No keeps the same code.
    const QString second = GuessRules::codeText(f.code());
    t.dialogs->answers.enqueue(Dialogs::Result::No);
    f.imgbeginClick();
    QCOMPARE(t.dialogs->last()->caption, QStringLiteral("重新来一局？"));
    QCOMPARE(GuessRules::codeText(f.code()), second);
}

void TestCentreGames::numberPairsToTheWin_data() {
    QTest::addColumn<bool>("difference");
    QTest::addColumn<int>("level");
    QTest::newRow("sum, level 1") << false << 1;
    QTest::newRow("sum, level 3") << false << 3;
    QTest::newRow("difference, level 2") << true << 2;
    QTest::newRow("difference, level 4") << true << 4;
}

// Clearing the pairs as they were built always wins.
void TestCentreGames::numberPairsToTheWin() {
    QFETCH(bool, difference);
    QFETCH(int, level);
    TestApp t;
    // The board background comes from this resource file, which is why the board picture is
    // checked below.
    QVERIFY(t.copyBuiltData(QStringLiteral("bgshow.rcc")));
    Tfrmnumgame f(t.app());
    // The marker's visibility, set before showing, decides between sum and difference mode.
    f.imgpszc->setVisible(difference);
    f.show();
    QVERIFY(f.rb[0]->isChecked());
    QVERIFY(f.boardPicture->hasPicture());
    // rb is zero-based for levels 1 to 4, and the level must be chosen before next builds the
    // board.
    f.rb[size_t(level - 1)]->setChecked(true);
    f.imgnextClick();
    const NumGameRules::Level& l = NumGameRules::level(level);
    QCOMPARE(t.dialogs->last()->caption, QStringLiteral("游戏正式开始！"));
    QCOMPARE(t.dialogs->last()->text, NumGameRules::startText(f.mode(), f.target()));
    QCOMPARE(f.lblstate->text(), NumGameRules::stateText(f.mode(), f.target()));
    QCOMPARE(f.used().size(), l.rows * l.cols);
    QVERIFY(f.running());
    // Every tile lies inside the board.
    for (GameTile* tile : f.used()) {
        QVERIFY(f.pnlmain->rect().contains(tile->geometry()));
        QCOMPARE(tile->size(), l.tile);
        // Every tile shows its own Tag value.
        QCOMPARE(tile->text(), QString::number(tile->Tag));
    }
    // drawnCells lists the cells in the order the pairs were built and mirror gives each one's
    // partner; clearing them in that order gives one more cleared pair each time.
    const QList<int> drawn = NumGameRules::drawnCells(l.rows, l.cols);
    for (int k = 0; k < drawn.size(); ++k) {
        GameTile* a = f.used()[drawn[k]];
        GameTile* b = f.used()[NumGameRules::mirror(drawn[k], l.rows, l.cols)];
        // The first pair is started from a and the others from b, so clicking order within a pair
        // does not matter.
        if (k == 0) {
            // The chosen tile again does nothing.
            f.tileClick(a);
            f.tileClick(a);
            QCOMPARE(f.selected(), a);
            f.tileClick(b);
        } else {
            f.tileClick(b);
            f.tileClick(a);
        }
        QVERIFY(a->isHidden() && b->isHidden());
        QCOMPARE(f.pairsCleared(), k + 1);
        QVERIFY(!f.selected());
    }
    QCOMPARE(t.dialogs->last()->caption, QStringLiteral("你赢了！"));
    QCOMPARE(t.sound->lastName(), QStringLiteral("good.WAV"));
    QVERIFY(!f.running());
}

void TestCentreGames::numberPairsStuckBoard() {
    TestApp t;
    Tfrmnumgame f(t.app());
    f.imgpszc->show();
    f.show();
    f.imgnextClick();
    const int target = f.target();
    // Four numbers left: 0, T, 2T and 3T. Taking T with 2T leaves 0 and 3T.
    const QList<GameTile*> tiles = f.used();
    for (GameTile* tile : tiles)
        tile->hide();
    for (int i = 0; i < 4; ++i) {
        tiles[i]->Tag = i * target;
        tiles[i]->setText(QString::number(i * target));
        tiles[i]->show();
    }
    // A wrong pair first: the sound, and the last tile stays chosen.
    f.tileClick(tiles[0]);
    // 0 and 2T differ by 2T, not T, so no pair is made.
    f.tileClick(tiles[2]);
    QCOMPARE(t.sound->lastName(), QStringLiteral("wrong.WAV"));
    QCOMPARE(f.selected(), tiles[2]);
    t.dialogs->answers.enqueue(Dialogs::Result::No);
    // 2T and T differ by T and clear, leaving 0 and 3T, which no click can pair; the queued No
    // answers the question in the stuck box, and the game stops.
    f.tileClick(tiles[1]);
    QCOMPARE(t.dialogs->last()->caption, QStringLiteral("没有可以拼的数了！"));
    QCOMPARE(t.dialogs->last()->text, NumGameRules::stuckText(NumGameRules::Mode::Difference, target));
    QVERIFY(!f.running());
    // A new board on request, without the question about the running game.
    f.imgnextClick();
    const QString captionsBefore = t.dialogs->captions().join(QLatin1Char('|'));
    for (GameTile* tile : f.used())
        tile->hide();
    for (int i = 0; i < 4; ++i) {
        f.used()[i]->Tag = i * f.target();
        f.used()[i]->show();
    }
    // Yes to the stuck question starts the new board straight away.
    t.dialogs->answers.enqueue(Dialogs::Result::Yes);
    f.tileClick(f.used()[1]);
    f.tileClick(f.used()[2]);
    QVERIFY(f.running());
    QCOMPARE(t.dialogs->last()->caption, QStringLiteral("游戏正式开始！"));
    // Only captions shown after the second board was made are searched for the restart question.
    QVERIFY(!t.dialogs->captions()
                 .join(QLatin1Char('|'))
                 .mid(captionsBefore.size())
                 .contains(QStringLiteral("重新来一局？")));
}

void TestCentreGames::numberPairsTimeUpAndRestart() {
    TestApp t;
    Tfrmnumgame f(t.app());
    f.show();
    f.imgnextClick();
    // 1799 ticks show 00:29:59, one second before the limit.
    for (int i = 0; i < 1799; ++i)
        f.Timer1Timer();
    QCOMPARE(f.lbltime->text(), QStringLiteral("00:29:59"));
    t.dialogs->answers.enqueue(Dialogs::Result::No);
    f.imgnextClick(); // running: asks, and No keeps the game
    QCOMPARE(t.dialogs->last()->caption, QStringLiteral("重新来一局？"));
    // Answering No leaves the running clock where it was.
    QCOMPARE(f.clockTag, 1799);
    f.Timer1Timer();
    QVERIFY(!f.running());
    QCOMPARE(t.dialogs->last()->caption, QStringLiteral("游戏时间到！"));
    GameTile* tile = f.used().first();
    // After time-up a tile click selects nothing.
    f.tileClick(tile);
    QVERIFY(!f.selected());
    f.close();
    QCOMPARE(f.lblstate->text(), QStringLiteral("请点击“开始”按钮"));
    QCOMPARE(f.lbltime->text(), QStringLiteral("00:00"));
}

void TestCentreGames::matchPairsToTheWin() {
    Hub h;
    TestApp& t = h.t;
    TfrmDDP f(t.app());
    f.show();
    // The second level gives a board of 30 tiles.
    f.rb[1]->setChecked(true);
    f.imgnextClick();
    QCOMPARE(f.lblstate->text(), QStringLiteral("游戏已经开始，抓紧噢！"));
    QVERIFY(f.running());
    QCOMPARE(f.used().size(), 30);
    // The match and click sounds must differ so the checks below can tell them apart.
    QVERIFY(h.hub->FOkSound != h.hub->FClickSound);
    for (GameTile* tile : f.used())
        QVERIFY(tile->text().isEmpty() && tile->Tag >= 1 && tile->Tag <= 19);
    // Two different numbers: the first goes back under its tile.
    GameTile* first = f.used()[0];
    GameTile* other = nullptr;
    for (GameTile* tile : f.used())
        if (tile->Tag != first->Tag)
            other = tile;
    QVERIFY(other);
    f.tileClick(first);
    QCOMPARE(first->text(), QString::number(first->Tag));
    QCOMPARE(first->face(), PairsForm::Pressed);
    f.tileClick(first); // the turned-up tile again: nothing
    QCOMPARE(f.turnedUp(), first);
    // The mismatch below must play exactly one more sound, the click sound.
    const int memory = int(t.sound->playedMemory.size());
    f.tileClick(other);
    QCOMPARE(f.turnedUp(), other);
    QVERIFY(first->text().isEmpty());
    QCOMPARE(first->face(), PairsForm::Face);
    QCOMPARE(t.sound->playedMemory.last(), h.hub->FClickSound);
    QCOMPARE(t.sound->playedMemory.size(), memory + 1);
    // Any two tiles with the same number match; the last pair wins.
    while (f.pairsCleared() < f.pairsNeeded()) {
        GameTile* up = f.turnedUp();
        GameTile* match = nullptr;
        for (GameTile* tile : f.used())
            if (tile != up && !tile->isHidden() && up && tile->Tag == up->Tag)
                match = tile;
        if (!up) {
            for (GameTile* tile : f.used())
                if (!tile->isHidden()) {
                    f.tileClick(tile);
                    break;
                }
            continue;
        }
        f.tileClick(match);
        QVERIFY(up->isHidden() && match->isHidden());
        QCOMPARE(t.sound->playedMemory.last(), h.hub->FOkSound);
    }
    // The last pair ends the game with the winning text, box and sound, and nothing left turned
    // up.
    QCOMPARE(f.lblstate->text(), QStringLiteral("你是大赢家！不要骄傲噢！"));
    QCOMPARE(t.dialogs->last()->caption, QStringLiteral("你赢了！"));
    QCOMPARE(t.sound->lastName(), QStringLiteral("good.WAV"));
    QVERIFY(!f.running());
    QVERIFY(!f.turnedUp());
}

QTEST_MAIN(TestCentreGames)
#include "tst_centregames.moc"
