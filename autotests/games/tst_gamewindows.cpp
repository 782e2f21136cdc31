/*
 * Drives the game windows inside a full QApplication, either through a shown hub form or by
 * building a game form directly. Tests press controls with synthetic clicks, call timer slots such
 * as Timer1Timer directly instead of waiting, and read results from labels, visibility and the
 * sound and dialog records of TestApp. Modal games are checked from inside their own event loop by
 * whenModal, which must be armed before the click that opens the window. Each test builds its own
 * TestApp, so no window or counter carries over between tests.
 */
#include "TestApp.h"
#include "controls/StyledText.h"
#include "controls/TImage.h"
#include "games/GameBoard.h"
#include "games/GameForm.h"
#include "games/UGameMain.h"
#include "games/Ujzsz.h"
#include "games/Uqwss.h"
#include "games/Uzgl.h"
#include "shell/KESCenter.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTimer>
#include <QtTest>

#include <functional>

// The games as a child plays them from the hub: windows opening and closing in
// their order, marking, sounds and the texts shown.
class TestGameWindows : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void modalGamesHideTheHub_data();
    void modalGamesHideTheHub();
    void funEquationsIsFreedOnClose();
    void gameCentreChoreography();
    void patternSheetIsMarked_data();
    void patternSheetIsMarked();
    void patternTimeRunsOut();
    void patternHints();
    void patternKeys();
    void equationsCountFirstJudgements();
    void equationsClipboardOnlyOnCopy();
    void equationsKeypadAndClock();
    void battleJudging();
    void battleDuplicateTexts();
    void battleTimeRunsOut();
    void boardPictureLibrary();
};

namespace {

// Pairs a fresh TestApp with a shown hub; t is declared first, so the hub is destroyed before the
// app it was built on.
struct Hub {
    TestApp t;
    std::unique_ptr<TfrmKESCenter> hub;
    Hub() {
        hub = std::make_unique<TfrmKESCenter>(t.app());
        hub->show();
    }
    TImage* button(const char* name) const { return hub->button(QString::fromLatin1(name)); }
};

// The hub's marks, as the build draws them.
void copyMarks(TestApp& t) {
    // A failing QVERIFY returns only from this helper, so the calling test records the failure and
    // keeps running.
    QVERIFY(t.copyBuiltData(QStringLiteral("skin/TfrmKESCenter/imgright.png")));
    QVERIFY(t.copyBuiltData(QStringLiteral("skin/TfrmKESCenter/imgwrong.png")));
}

void click(QWidget* w) {
    // Left click at (3, 3), just inside the top-left corner, so it lands on the control itself.
    QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(3, 3));
}

// Runs `check` on the modal window once it is up, then closes it.
template <typename F> void whenModal(F check) {
    // A zero-delay shot runs when an event loop next processes events; armed before the blocking
    // call that opens the window, it fires inside that window's own loop.
    QTimer::singleShot(0, [check] {
        QWidget* w = QApplication::activeModalWidget();
        // Without a modal window this returns from the lambda before check runs, leaving the
        // caller's flag false.
        QVERIFY(w);
        check(w);
        // Closing ends the modal loop, so the blocking call in the test can return.
        w->close();
    });
}

} // namespace

void TestGameWindows::initTestCase() {
    // The marks the games copy from the hub.
    QVERIFY(!QPixmap(TestApp::builtData() + QStringLiteral("/skin/TfrmKESCenter/imgright.png")).isNull());
}

void TestGameWindows::modalGamesHideTheHub_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("window");
    QTest::newRow("find the pattern") << "imgzgl"
                                      << "frmzgl";
    QTest::newRow("number battle") << "imgjzsz"
                                   << "frmjzsz";
}

void TestGameWindows::modalGamesHideTheHub() {
    QFETCH(QString, button);
    QFETCH(QString, window);
    Hub h;
    bool seen = false;
    whenModal([&](QWidget* w) {
        seen = true;
        QCOMPARE(w->objectName(), window);
        QVERIFY(h.hub->isHidden());
        QCOMPARE(w->size(), QSize(900, 675));
    });
    // Blocks until the game window closes; the hub stays hidden meanwhile.
    h.hub->moduleClick(h.hub->button(button));
    QVERIFY(seen);
    QVERIFY(h.hub->isVisible());
    QVERIFY(!h.hub->findChild<QDialog*>(window)); // freed on return
}

void TestGameWindows::funEquationsIsFreedOnClose() {
    Hub h;
    // Unlike the modal games, this returns with the form still open and kept by the hub.
    h.hub->moduleClick(h.button("imgqwss"));
    // A QPointer, so the checks below see the deletion instead of a dangling pointer.
    QPointer<SkinnedForm> form = h.hub->keptForm(QStringLiteral("imgqwss"));
    QVERIFY(form && form->isVisible());
    QVERIFY(h.hub->isHidden());
    QCOMPARE(form->windowTitle(), QStringLiteral("趣味算式"));
    click(static_cast<Tfrmqwss*>(form.data())->imgfh);
    QTRY_VERIFY(!form); // deleted later in the event loop
    QVERIFY(h.hub->isVisible());
    // The next click makes a new one, counting from zero again.
    h.hub->moduleClick(h.button("imgqwss"));
    auto* again = static_cast<Tfrmqwss*>(h.hub->keptForm(QStringLiteral("imgqwss")).data());
    QVERIFY(again);
    QCOMPARE(again->lblcount->text(), QStringLiteral("1"));
    again->close();
}

void TestGameWindows::gameCentreChoreography() {
    Hub h;
    h.hub->moduleClick(h.button("imgszyx"));
    auto* centre = qobject_cast<TFrmGameMain*>(h.hub->keptForm(QStringLiteral("imgszyx")).data());
    QVERIFY(centre && centre->isVisible());
    QVERIFY(h.hub->isVisible()); // the centre stands over the hub
    QCOMPARE(centre->size(), QSize(650, 488));
    // Hovering shows a preview; leaving any control hides them all.
    emit centre->imgguess->mouseEntered();
    QVERIFY(centre->previews[2]->isVisible());
    // Entering a second control adds its preview without hiding the one already shown.
    emit centre->imgplus->mouseEntered();
    QVERIFY(centre->previews[0]->isVisible() && centre->previews[2]->isVisible());
    emit centre->imgplus->mouseLeft();
    for (TImage* p : centre->previews)
        QVERIFY(p->isHidden());
    // A game of the centre hides both and brings both back; it is kept.
    QPointer<SkinnedForm>& slot = centre->keptGame(QStringLiteral("imgguess"));
    int made = 0;
    auto make = [&]() -> SkinnedForm* {
        ++made;
        return new GameForm(h.t.app(), QStringLiteral("TfrmguessNumber"), {30, 30},
                            QStringLiteral("数字游戏.htm"));
    };
    // With the slot empty, showGame calls make and shows the game in place of both centre and hub.
    centre->showGame(slot, make);
    QVERIFY(slot->isVisible() && centre->isHidden() && h.hub->isHidden());
    slot->hide();
    // The test calls gameClosed itself after hiding the game; it shows centre and hub again.
    centre->gameClosed();
    QVERIFY(centre->isVisible() && h.hub->isVisible());
    centre->showGame(slot, make);
    // The slot was already filled, so showGame reused that form and make ran only once.
    QCOMPARE(made, 1);
    slot->hide();
    centre->gameClosed();
    // Closing the centre only hides it; the next click shows the same one.
    click(centre->imgclose);
    QVERIFY(centre->isHidden());
    h.hub->moduleClick(h.button("imgszyx"));
    QCOMPARE(h.hub->keptForm(QStringLiteral("imgszyx")).data(), centre);
    QVERIFY(centre->isVisible());
}

void TestGameWindows::patternSheetIsMarked_data() {
    QTest::addColumn<int>("right");
    QTest::addColumn<QStringList>("pictures");
    QTest::addColumn<QString>("sound");
    // At 20 per right row these are totals 0, 60, 80 and 100, with the pictures and sounds
    // PatternRules::result gives for those totals.
    QTest::newRow("none") << 0 << QStringList{"img01", "imgdx"} << "60down.WAV";
    QTest::newRow("three") << 3 << QStringList{"img6", "img02", "imgdx"} << "jiayou.WAV";
    QTest::newRow("four") << 4 << QStringList{"img8", "img02", "imgdx"} << "90down.WAV";
    QTest::newRow("all") << 5 << QStringList{"img1", "img01", "img02", "imgdx"} << "100down.WAV";
}

void TestGameWindows::patternSheetIsMarked() {
    QFETCH(int, right);
    QFETCH(QStringList, pictures);
    QFETCH(QString, sound);
    TestApp t;
    Tfrmzgl f(t.app());
    f.show();
    QVERIFY(f.Timer1.isActive() && f.clock->isActive());
    // 360 ms is the Simple, 0–20 interval, the setting a new form starts on.
    QCOMPARE(f.Timer1.interval(), 360);
    for (int i = 0; i < 5; ++i) {
        const PatternRules::Row& row = f.sheet().rows[size_t(i)];
        // The answer box sits over the hidden cell, which stays blank; hidden counts from 1.
        QCOMPARE(f.answers[size_t(i)]->x(), f.cells[size_t(i)][size_t(row.hidden - 1)]->x());
        QVERIFY(f.cells[size_t(i)][size_t(row.hidden - 1)]->text().isEmpty());
        // Right rows get a leading space, which marking ignores; wrong rows get a trailing 0, so
        // the text differs from the answer.
        f.answers[size_t(i)]->setText(i < right ? QStringLiteral(" ") + row.answer
                                                : row.answer + QStringLiteral("0"));
    }
    // imgjd hands the sheet in; each right row scores 20.
    click(f.imgjd);
    QCOMPARE(f.total(), 20 * right);
    for (int i = 0; i < 5; ++i)
        QCOMPARE(f.lblkey[size_t(i)]->text(),
                 i < right ? QStringLiteral("√") : f.sheet().rows[size_t(i)].answer);
    QStringList shown;
    for (TImage* p : f.scorePictures)
        if (!p->isHidden())
            shown << p->objectName();
    std::sort(shown.begin(), shown.end());
    std::sort(pictures.begin(), pictures.end());
    QCOMPARE(shown, pictures);
    QCOMPARE(t.sound->lastName(), sound);
    // Handing in locks the boxes and stops both the progress timer and the clock.
    QVERIFY(f.answers[0]->isReadOnly());
    QVERIFY(!f.Timer1.isActive() && !f.clock->isActive());
    // Handing in again gives the same total and plays the sound again.
    const int played = int(t.sound->played.size());
    click(f.imgjd);
    QCOMPARE(f.total(), 20 * right);
    QCOMPARE(t.sound->played.size(), played + 1);
    // A new sheet starts over.
    click(f.imgnext);
    // A new sheet zeroes the total, unlocks and empties the boxes and hides every score picture.
    QCOMPARE(f.total(), 0);
    QVERIFY(!f.answers[0]->isReadOnly() && f.answers[0]->text().isEmpty());
    for (TImage* p : f.scorePictures)
        QVERIFY(p->isHidden());
}

void TestGameWindows::patternTimeRunsOut() {
    TestApp t;
    Tfrmzgl f(t.app());
    f.show();
    // setCurrentIndex does not emit activated, which QComboBox sends only for user choices, so the
    // test emits it; index 2 gives the Simple, over-100 interval of 1000 ms.
    f.CmbRange->setCurrentIndex(2);
    emit f.CmbRange->activated(2);
    QCOMPARE(f.Timer1.interval(), 1000);
    // imgndb switches to Complex, which doubles the interval to 2000 ms.
    click(f.imgndb);
    QCOMPARE(f.difficulty(), PatternRules::Difficulty::Complex);
    QCOMPARE(f.Timer1.interval(), 2000);
    // Direct steps instead of waiting: 480 show 99%, as percentText gives in the rules tests, and
    // the bar is not yet full.
    for (int i = 0; i < 480; ++i)
        f.Timer1Timer();
    QCOMPARE(f.lblper->text(), QStringLiteral("99%"));
    QVERIFY(!f.answers[0]->isReadOnly());
    // The 481st step fills the bar and hands the sheet in; with nothing typed it scores 0 and
    // plays the low-score sound.
    f.Timer1Timer();
    QCOMPARE(f.lblper->text(), QStringLiteral("100%"));
    QVERIFY(f.answers[0]->isReadOnly());
    QVERIFY(!f.Timer1.isActive() && !f.clock->isActive());
    QCOMPARE(t.sound->lastName(), QStringLiteral("60down.WAV"));
    // Six characters fit the boxes.
    QCOMPARE(f.answers[0]->maxLength(), 6);
}

void TestGameWindows::patternHints() {
    TestApp t;
    Tfrmzgl f(t.app());
    f.show();
    // A Simple sheet has no hints, so only a fixed notice appears.
    click(f.imgts);
    QCOMPARE(t.dialogs->last()->caption, QStringLiteral("找规律提示说明！"));
    QCOMPARE(t.dialogs->last()->text, QStringLiteral("［简单］题目没有提示，只有［复杂］题目可以显示题示！"));
    click(f.imgndb);
    click(f.imgts);
    QCOMPARE(t.dialogs->last()->caption, QStringLiteral("找规律解答提示！"));
    // On a Complex sheet the five row hints are joined with carriage returns, each opening with
    // its row number as in row.hint.
    const QStringList lines = t.dialogs->last()->text.split(QLatin1Char('\r'));
    QCOMPARE(lines.size(), 5);
    for (int i = 0; i < 5; ++i)
        QVERIFY(lines[i].startsWith(QStringLiteral("第%1题：").arg(i + 1)));
}

void TestGameWindows::patternKeys() {
    TestApp t;
    Tfrmzgl f(t.app());
    f.show();
    f.activateWindow();
    f.answers[1]->setText(QStringLiteral("7"));
    f.answers[0]->setFocus();
    // Return moves focus to the next box and selects its text.
    QTest::keyClick(f.answers[0], Qt::Key_Return);
    QCOMPARE(f.focusWidget(), f.answers[1]);
    QCOMPARE(f.answers[1]->selectedText(), QStringLiteral("7"));
    f.answers[4]->setFocus();
    QTest::keyClick(f.answers[4], Qt::Key_Return);
    QCOMPARE(f.focusWidget(), f.answers[4]);
}

void TestGameWindows::equationsCountFirstJudgements() {
    TestApp t;
    // The marks must be in place for markPicture to return a picture.
    copyMarks(t);
    Tfrmqwss f(t.app());
    f.show();
    QCOMPARE(f.lblcount->text(), QStringLiteral("1"));
    // One more than the answer is a wrong entry, judged by Return in the box.
    f.txtkey->setText(QString::number(f.puzzle().answer + 1));
    QTest::keyClick(f.txtkey, Qt::Key_Return);
    QCOMPARE(t.sound->lastName(), QStringLiteral("jiayou.WAV"));
    QCOMPARE(f.lblwrong->text(), QStringLiteral("1"));
    QVERIFY(f.imgpd->isVisible());
    // Later judgements of the same puzzle change the mark, not the counters.
    f.txtkey->setText(QString::number(f.puzzle().answer));
    click(f.imgok);
    QCOMPARE(t.sound->lastName(), QStringLiteral("100down.WAV"));
    QCOMPARE(f.lblright->text(), QStringLiteral("0"));
    QVERIFY(!f.markPicture(true).isNull());
    QCOMPARE(f.imgpd->picture().toImage(), f.markPicture(true).toImage());
    // Viewing the answer judges a new puzzle without a sound, and appends once.
    click(f.imgnext);
    QCOMPARE(f.lblcount->text(), QStringLiteral("2"));
    QVERIFY(f.imgpd->isHidden());
    const int played = int(t.sound->played.size());
    const QString before = f.lbltitle->text();
    // Clicked twice: the answer goes into the title, and the puzzle into lblwrong, only once.
    click(f.imgkey);
    click(f.imgkey);
    QCOMPARE(t.sound->played.size(), played);
    QCOMPARE(f.lblwrong->text(), QStringLiteral("2"));
    QCOMPARE(f.lbltitle->text(), before + EquationRules::answerBlock(f.puzzle()));
    click(f.imghint);
    QCOMPARE(t.dialogs->last()->caption, QStringLiteral("本题提示！"));
    QCOMPARE(t.dialogs->last()->text, f.puzzle().hint);
}

void TestGameWindows::equationsClipboardOnlyOnCopy() {
    TestApp t;
    QGuiApplication::clipboard()->setText(QStringLiteral("the child's own text"));
    Tfrmqwss f(t.app());
    f.show();
    for (int i = 0; i < 5; ++i)
        click(f.imgnext);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("the child's own text"));
    click(f.imgcopy);
    // A copy of the puzzle text, so replace can turn its carriage returns into newlines without
    // changing the puzzle.
    QCOMPARE(QGuiApplication::clipboard()->text(),
             QString(f.puzzle().text).replace(QLatin1Char('\r'), QLatin1Char('\n')));
    QCOMPARE(t.dialogs->last()->caption, QStringLiteral("复制题目成功！"));
}

void TestGameWindows::equationsKeypadAndClock() {
    TestApp t;
    Tfrmqwss f(t.app());
    f.show();
    f.activateWindow();
    f.txtkey->setFocus();
    auto key = [&](const char* name) { click(f.findChild<TImage*>(QString::fromLatin1(name))); };
    key("imgone");
    key("imgtwo");
    key("imgpoint");
    key("imgfive");
    QCOMPARE(f.txtkey->text(), QStringLiteral("12.5"));
    // Four characters put the pen panel at 13 × 4 + 261 = 313; an empty box puts it at 256.
    QCOMPARE(f.pnlpen->x(), 13 * 4 + 261);
    key("imgbreak");
    QCOMPARE(f.txtkey->text(), QStringLiteral("12."));
    key("imgclear");
    QVERIFY(f.txtkey->text().isEmpty());
    QCOMPARE(f.pnlpen->x(), 256);
    // Four grid puzzles show the grid; the others hide it.
    for (int i = 0; i < 40; ++i) {
        // Forty fresh puzzles give the grid family a chance to come up; its grid cell at missing,
        // counted from 1, shows the placeholder.
        click(f.imgnext);
        QCOMPARE(f.pnlgl->isVisible(), f.puzzle().family == 4);
        if (f.puzzle().family == 4)
            QCOMPARE(f.gridCells[f.puzzle().missing - 1]->text(), f.puzzle().placeholder);
    }
    // The clock wraps after 59:59.
    f.clock->Tag = 3599;
    f.clock->tick();
    QCOMPARE(f.lbltime->text(), QStringLiteral("00:00:00"));
}

void TestGameWindows::battleJudging() {
    TestApp t;
    copyMarks(t);
    Tfrmjzsz f(t.app());
    f.show();
    for (int layout = 1; layout <= 4; ++layout) {
        // Each layout 1–4 is dealt directly; the topic label and the interval must come from the
        // dealt puzzle.
        f.NewPuzzle(layout, 1);
        QCOMPARE(f.lbltopic->text(), f.puzzle().topic);
        QCOMPARE(f.Timer1.interval(), f.puzzle().interval);
        // Choose exactly the targets.
        for (int i = 0; i < f.puzzle().tiles.size(); ++i) {
            GameTile* tile = f.tileOf(i);
            QVERIFY(tile->isVisible());
            QCOMPARE(tile->text(), f.puzzle().tiles[i].text);
            // Tag 1 marks a target; clicking each adds one entry to cmbshow.
            if (f.puzzle().tiles[i].Tag == 1)
                click(tile);
        }
        QCOMPARE(f.cmbshow->count(), f.puzzle().targetCount());
        click(f.imgok);
        QCOMPARE(t.sound->lastName(), QStringLiteral("100down.WAV"));
        QCOMPARE(f.imgpd->picture().toImage(), f.markPicture(true).toImage());
        QVERIFY(!f.pnlmain->isEnabled() && !f.cmbshow->isEnabled());
    }
    // A wrong answer shows the targets in orange and keeps the list.
    f.NewPuzzle(4, 3);
    int wrongTile = -1;
    // Tag −1 marks a non-target tile; the loop stops at the first one.
    for (int i = 0; i < f.puzzle().tiles.size() && wrongTile < 0; ++i)
        if (f.puzzle().tiles[i].Tag == -1)
            wrongTile = i;
    QVERIFY(wrongTile >= 0);
    click(f.tileOf(wrongTile));
    QCOMPARE(f.tileOf(wrongTile)->face(), Tfrmjzsz::Chosen);
    click(f.imgok);
    QCOMPARE(t.sound->lastName(), QStringLiteral("jiayou.WAV"));
    QCOMPARE(f.cmbshow->count(), 1);
    // After the wrong hand-in, targets are Revealed and every other tile, the wrong choice too, is
    // back to Normal.
    for (int i = 0; i < f.puzzle().tiles.size(); ++i)
        QCOMPARE(f.tileOf(i)->face(), f.puzzle().tiles[i].Tag == 1 ? Tfrmjzsz::Revealed : Tfrmjzsz::Normal);
    // Nothing chosen is wrong without looking further.
    f.NewPuzzle(1, 3);
    click(f.imgok);
    QCOMPARE(t.sound->lastName(), QStringLiteral("jiayou.WAV"));
    click(f.imggz);
    QCOMPARE(t.dialogs->last()->caption, QStringLiteral("《决战数字》游戏说明！"));
}

void TestGameWindows::battleDuplicateTexts() {
    TestApp t;
    Tfrmjzsz f(t.app());
    f.show();
    // A board where two tiles show the same text.
    int a = -1, b = -1;
    // Up to 200 deals of layout 3 until two tiles share a text; break leaves only the inner loop,
    // and a >= 0 ends the others.
    for (int tries = 0; tries < 200 && a < 0; ++tries) {
        f.NewPuzzle(3, 3);
        const auto& tiles = f.puzzle().tiles;
        for (int i = 0; i < tiles.size() && a < 0; ++i)
            for (int j = i + 1; j < tiles.size(); ++j)
                if (tiles[i].text == tiles[j].text) {
                    a = i;
                    b = j;
                    break;
                }
    }
    QVERIFY(a >= 0);
    // The later tile is chosen first, then the earlier one.
    click(f.tileOf(b));
    click(f.tileOf(a));
    QCOMPARE(f.cmbshow->count(), 2);
    // Deleting the second entry frees the earlier tile, the one it stands for.
    f.cmbshow->setCurrentRow(1);
    // Each entry is tied to its own tile, not to its text; after deleting, the selection moves to
    // row 0.
    click(f.imgdell);
    QCOMPARE(f.tileOf(a)->face(), Tfrmjzsz::Normal);
    QCOMPARE(f.tileOf(b)->face(), Tfrmjzsz::Chosen);
    QCOMPARE(f.choice().tiles(), QList<int>{b});
    QCOMPARE(f.cmbshow->currentRow(), 0);
    // Unchoosing a tile by clicking it removes its own entry.
    click(f.tileOf(a));
    click(f.tileOf(b));
    QCOMPARE(f.choice().tiles(), QList<int>{a});
    QCOMPARE(f.cmbshow->item(0)->text(), f.puzzle().tiles[a].text);
}

void TestGameWindows::battleTimeRunsOut() {
    TestApp t;
    Tfrmjzsz f(t.app());
    f.show();
    // 420 direct steps leave the board unjudged; the 421st fills the bar and judges it.
    for (int i = 0; i < 420; ++i)
        f.Timer1Timer();
    QVERIFY(!f.judged());
    f.Timer1Timer();
    QCOMPARE(f.lblper->text(), QStringLiteral("100%"));
    QVERIFY(f.judged());
    QVERIFY(!f.Timer1.isActive() && !f.clock->isActive());
    QVERIFY(!f.pnlmain->isEnabled());
    // Handing in again judges the same board again.
    click(f.imgok);
    QCOMPARE(t.sound->lastName(), QStringLiteral("jiayou.WAV"));
    click(f.imgnext);
    QVERIFY(f.pnlmain->isEnabled() && !f.judged());
}

void TestGameWindows::boardPictureLibrary() {
    TestApp t;
    GameForm f(t.app(), QStringLiteral("TfrmDDP"), {28, 28}, QStringLiteral("数字游戏.htm"));
    // Missing: nothing is reported, the pictures stay empty.
    QVERIFY(!f.loadPictureLibrary(QStringLiteral("bgshow.dll")));
    QVERIFY(f.libraryPicture(QStringLiteral("bgshow.dll"), QStringLiteral("bg1")).isNull());
    // The library is asked for by its .dll name but supplied as the built bgshow.rcc file.
    QVERIFY(t.copyBuiltData(QStringLiteral("bgshow.rcc")));
    QVERIFY(f.loadPictureLibrary(QStringLiteral("bgshow.dll")));
    // BG1 to BG15 all load at 697 × 565; bg16 gives a null picture.
    for (int n = 1; n <= 15; ++n)
        QCOMPARE(f.libraryPicture(QStringLiteral("bgshow.dll"), QStringLiteral("BG%1").arg(n)).size(),
                 QSize(697, 565));
    QVERIFY(f.libraryPicture(QStringLiteral("bgshow.dll"), QStringLiteral("bg16")).isNull());
}

QTEST_MAIN(TestGameWindows)
#include "tst_gamewindows.moc"
