/*
 * Drives both hub games and their picture libraries end to end on a TestApp. The hub opens and
 * keeps each game form. The sort form is driven through NewPuzzle, dragCard or raw mouse events
 * and the imgok, imgnext and Timer1 handlers; the count form is driven through NewPuzzle,
 * choiceClick and the hover signals. A judged answer starts a pause that ignores further input
 * until Timer1Timer runs, so the tests call it before any step that must count. Picture checks
 * compare the shown images with what the app's picture library returns for the puzzle's picture
 * name.
 */
#include "TestApp.h"
#include "controls/TImage.h"
#include "games/CountFigures.h"
#include "games/Ucjpx.h"
#include "games/Usys.h"
#include "platform/PictureLibrary.h"
#include "shell/KESCenter.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QtTest>

// Super sort and count the shapes from the hub, and the picture libraries
// behind every game.
class TestSortCount : public QObject {
    Q_OBJECT
private slots:
    void hubOpensBothGames_data();
    void hubOpensBothGames();
    void sortJudging();
    void sortCardsMoveWithTheMouse();
    void sortPictures();
    void countAnswering();
    void countBoardsAndFigures();
    void libraryLookups_data();
    void libraryLookups();
};

namespace {

// Members are built in declaration order, so the TestApp exists before the hub form is created
// from it, and the hub is destroyed before the TestApp.
struct Hub {
    TestApp t;
    std::unique_ptr<TfrmKESCenter> hub;
    Hub() {
        hub = std::make_unique<TfrmKESCenter>(t.app());
        hub->show();
    }
};

// Both tests that judge answers call this before building their form; a failed QVERIFY records the
// failure but returns only from this helper, so the calling test carries on.
void copyMarks(TestApp& t) {
    QVERIFY(t.copyBuiltData(QStringLiteral("skin/TfrmKESCenter/imgright.png")));
    QVERIFY(t.copyBuiltData(QStringLiteral("skin/TfrmKESCenter/imgwrong.png")));
}

// sendEvent delivers synchronously, so the handler has run when this returns; the button state is
// LeftButton for press and move but none on release, as in a real drag once the button is let go.
void sendMouse(QWidget* w, QEvent::Type type, QPoint local) {
    QMouseEvent e(type, QPointF(local), QPointF(w->mapToGlobal(local)), Qt::LeftButton,
                  type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

// The same pixels, whatever the formats.
bool samePicture(const QImage& a, const QImage& b) {
    return a.convertToFormat(QImage::Format_ARGB32) == b.convertToFormat(QImage::Format_ARGB32);
}

} // namespace

// Each row names a hub button and the window title its game must show.
void TestSortCount::hubOpensBothGames_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("title");
    QTest::newRow("super sort") << "imgcjpx"
                                << "超级排序";
    QTest::newRow("count the shapes") << "imgcount"
                                      << "数一数";
}

void TestSortCount::hubOpensBothGames() {
    QFETCH(QString, button);
    QFETCH(QString, title);
    Hub h;
    h.hub->moduleClick(h.hub->button(button));
    // A QPointer goes null if the form is deleted, so the next check also catches a form destroyed
    // on opening.
    QPointer<SkinnedForm> game = h.hub->keptForm(button);
    QVERIFY(game && game->isVisible() && h.hub->isHidden());
    QCOMPARE(game->windowTitle(), title);
    QCOMPARE(game->size(), QSize(900, 675));
    auto* count = game->findChild<QLabel*>(QStringLiteral("lblcount"));
    QCOMPARE(count->text(), QStringLiteral("0"));
    // A non-zero counter makes the reset on the next visit observable.
    count->setText(QStringLiteral("5"));
    QTest::mouseClick(game->findChild<TImage*>(QStringLiteral("imgfh")), Qt::LeftButton);
    QVERIFY(game->isHidden() && h.hub->isVisible());
    // Kept between visits; the counters start over.
    h.hub->moduleClick(h.hub->button(button));
    // Because the same form is reused, count still points at a live label and can be read again.
    QCOMPARE(h.hub->keptForm(button).data(), game.data());
    QCOMPARE(count->text(), QStringLiteral("0"));
    game->close();
}

void TestSortCount::sortJudging() {
    TestApp t;
    copyMarks(t);
    Tfrmcjpx f(t.app());
    f.show();
    f.NewPuzzle(SortRules::Speeds);
    QCOMPARE(f.lblzc->text(), QStringLiteral("快"));
    QCOMPARE(f.lbltopic->text(), QStringLiteral("请按从快到慢的顺序排列数据！"));
    // The cards start on the lower row in the puzzle's order.
    for (int c = 0; c < 4; ++c) {
        QCOMPARE(f.pnl[size_t(c)]->y(), 404);
        // Each card's Tag records its home x, which the eviction check below uses to find where a
        // card is sent back.
        QCOMPARE(f.pnl[size_t(c)]->property("Tag").toInt(), f.pnl[size_t(c)]->x());
        // Card labels may be broken over lines; with the breaks removed the text equals the puzzle
        // card's text.
        QCOMPARE(f.Label[size_t(c)]->text().remove(QLatin1Char('\n')), f.puzzle().cards[size_t(c)].text);
    }
    // One card still below: wrong.
    for (int c = 0; c < 3; ++c)
        f.dragCard(c, {SortRules::SlotLefts[size_t(c)] + 20, 200});
    QVERIFY(f.picked(0) && !f.picked(3));
    f.imgokClick();
    QCOMPARE(f.lblcount->text(), QStringLiteral("1"));
    QCOMPARE(f.lblwrong->text(), QStringLiteral("1"));
    QCOMPARE(t.sound->lastName(), QStringLiteral("wrong.WAV"));
    QCOMPARE(f.imgpd->picture().toImage(), f.markPicture(false).toImage());
    // During the pause nothing counts twice and no second puzzle starts.
    const QString topic = f.puzzle().cards[0].text;
    f.imgokClick();
    f.imgnextClick();
    f.dragCard(3, {610, 192});
    QCOMPARE(f.lblcount->text(), QStringLiteral("1"));
    QCOMPARE(f.puzzle().cards[0].text, topic);
    QCOMPARE(f.board().place[3], -1);
    // Ending the pause hides the mark and stops the timer; without this call the drags below would
    // be ignored.
    f.Timer1Timer();
    QVERIFY(f.imgpd->isHidden() && !f.Timer1.isActive());
    // All four in order: right.
    for (int c = 0; c < 4; ++c)
        f.dragCard(c, {SortRules::SlotLefts[size_t(c)], 192});
    for (int c = 0; c < 4; ++c)
        QCOMPARE(f.pnl[size_t(c)]->pos(), QPoint(SortRules::SlotLefts[size_t(c)], 192));
    f.imgokClick();
    QCOMPARE(f.lblright->text(), QStringLiteral("1"));
    QCOMPARE(t.sound->lastName(), QStringLiteral("right.WAV"));
    f.Timer1Timer();
    // A card dropped on a taken slot sends the other home; one dragged out goes home.
    f.dragCard(2, {159, 192});
    f.dragCard(1, {159, 192});
    QCOMPARE(f.pnl[2]->pos(), QPoint(f.pnl[2]->property("Tag").toInt(), 404));
    QVERIFY(!f.picked(2));
    // y 420 is outside every slot, so card 1 returns home.
    f.dragCard(1, {300, 420});
    QCOMPARE(f.pnl[1]->y(), 404);
    // Next starts a new puzzle at once.
    f.imgnextClick();
    QCOMPARE(f.lblcount->text(), QStringLiteral("2"));
    for (int c = 0; c < 4; ++c)
        QCOMPARE(f.pnl[size_t(c)]->y(), 404);
}

void TestSortCount::sortCardsMoveWithTheMouse() {
    TestApp t;
    Tfrmcjpx f(t.app());
    f.show();
    QWidget* frame = f.spic[2];
    sendMouse(frame, QEvent::MouseButtonPress, {20, 20});
    QVERIFY(f.picked(2));
    const QPoint target(SortRules::SlotLefts[2] + 30, 192 + 30);
    // The target is mapped from form into frame coordinates and the 20, 20 grab offset is added,
    // so the card's top-left should sit exactly on target, 30 pixels right of and below slot 2.
    sendMouse(frame, QEvent::MouseMove, frame->mapFrom(&f, target + QPoint(20, 20)));
    QCOMPARE(f.pnl[2]->pos(), target);
    // Release snaps the card to slot 2 because an offset of 30 is inside the snapping distance.
    sendMouse(frame, QEvent::MouseButtonRelease, {20, 20});
    QCOMPARE(f.pnl[2]->pos(), QPoint(SortRules::SlotLefts[2], 192)); // snapped into slot 3
    QCOMPARE(f.board().place[2], 2);
}

void TestSortCount::sortPictures() {
    TestApp t;
    QVERIFY(t.copyBuiltData(QStringLiteral("cjpx.rcc")));
    Tfrmcjpx f(t.app());
    f.show();
    // Thickness and Height are picture kinds, so each card should show the library picture and no
    // text.
    for (SortRules::Type type : {SortRules::Thickness, SortRules::Height}) {
        f.NewPuzzle(type);
        const QImage expected = t->pictures().picture(QStringLiteral("cjpx.dll"), f.puzzle().pictureName());
        QVERIFY(!expected.isNull());
        for (int c = 0; c < 4; ++c) {
            QVERIFY(f.pic[size_t(c)]->isVisible());
            QVERIFY(samePicture(f.pic[size_t(c)]->picture().toImage(), expected));
            // Each picture sits at its card box moved one pixel right and down.
            QCOMPARE(f.pic[size_t(c)]->geometry(), f.puzzle().cards[size_t(c)].box.translated(1, 1));
            QVERIFY(f.Label[size_t(c)]->text().isEmpty());
        }
    }
    f.NewPuzzle(SortRules::Counts);
    QVERIFY(f.pic[0]->isHidden());
    // Each row of symbols on a line of its own.
    for (int c = 0; c < 4; ++c)
        QCOMPARE(f.Label[size_t(c)]->text().split(QLatin1Char('\n')),
                 f.puzzle().cards[size_t(c)].text.split(QLatin1Char('\r')));
}

void TestSortCount::countAnswering() {
    TestApp t;
    copyMarks(t);
    Tfrmsys f(t.app());
    f.show();
    f.NewPuzzle(4); // squares
    QCOMPARE(f.lblabout->text(), QStringLiteral("请数出正方形的个数？"));
    const int right = f.puzzle().right;
    // Adding one modulo four always picks another choice; for example right 3 gives wrong 0.
    const int wrong = (right + 1) % 4;
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(f.lbl[size_t(i)]->text(), QString::number(f.puzzle().choices[size_t(i)]));
        QCOMPARE(f.choiceHint[size_t(i)], i == right ? QStringLiteral("1") : QStringLiteral("0"));
    }
    // The number under the mouse grows and turns blue.
    emit f.choice[size_t(wrong)]->mouseEntered();
    QCOMPARE(f.lbl[size_t(wrong)]->font().pixelSize(), 40);
    emit f.choice[size_t(wrong)]->mouseLeft();
    QCOMPARE(f.lbl[size_t(wrong)]->font().pixelSize(), 35);
    f.choiceClick(wrong);
    QCOMPARE(f.lblcount->text(), QStringLiteral("1"));
    QCOMPARE(f.lblwrong->text(), QStringLiteral("1"));
    QCOMPARE(t.sound->lastName(), QStringLiteral("wrong.WAV"));
    // The mark is placed 22 pixels below the top of the answered choice.
    QCOMPARE(f.imgpd->y(), f.choice[size_t(wrong)]->y() + 22);
    // Beside the number, not over it.
    QVERIFY(f.imgpd->x() >= f.lbl[size_t(wrong)]->geometry().right());
    // During the pause further answers and "show the answer" are ignored.
    f.choiceClick(right);
    f.imgokClick();
    QCOMPARE(f.lblcount->text(), QStringLiteral("1"));
    QCOMPARE(f.imgpd->y(), f.choice[size_t(wrong)]->y() + 22);
    f.Timer1Timer();
    QVERIFY(f.imgpd->isHidden());
    // Showing the answer marks the right choice and counts nothing.
    f.imgokClick();
    QCOMPARE(f.imgpd->y(), f.choice[size_t(f.puzzle().right)]->y() + 22);
    QCOMPARE(f.imgpd->picture().toImage(), f.markPicture(true).toImage());
    QCOMPARE(f.lblcount->text(), QStringLiteral("1"));
    f.Timer1Timer();
    f.choiceClick(f.puzzle().right);
    QCOMPARE(f.lblright->text(), QStringLiteral("1"));
    QCOMPARE(t.sound->lastName(), QStringLiteral("right.WAV"));
    // imgnextClick here produces a prompt box, recorded by the fake dialogs, whose caption and
    // opening text are checked.
    f.imgnextClick();
    QCOMPARE(t.dialogs->last()->caption, QStringLiteral("《数一数》提示！"));
    QVERIFY(t.dialogs->last()->text.startsWith(QStringLiteral("　　《数一数》 提示信息。\r１、")));
}

void TestSortCount::countBoardsAndFigures() {
    TestApp t;
    QVERIFY(t.copyBuiltData(QStringLiteral("sys.rcc")));
    Tfrmsys f(t.app());
    f.show();
    const QString lib = QStringLiteral("sys.dll");
    // Kind 1 draws random boards, so twelve rounds exercise several of them.
    for (int round = 0; round < 12; ++round) {
        f.NewPuzzle(1);
        QVERIFY(f.imglarge->isHidden());
        // The target picture is NP followed by the question number counted from 1, so question 0
        // uses NP1.
        const QImage target = t->pictures().picture(lib, QStringLiteral("NP%1").arg(f.puzzle().question + 1));
        int shown = 0;
        for (TImage* small : f.imgsmall) {
            QVERIFY(small->isVisible() && small->hasPicture());
            // The bool adds 1 for each small picture equal to the target.
            shown += samePicture(small->picture().toImage(), target);
        }
        QCOMPARE(shown, f.puzzle().answer); // the child counts exactly the answer
    }
    for (int kind = 2; kind <= CountRules::Kinds; ++kind) {
        f.NewPuzzle(kind);
        QVERIFY(f.imglarge->isVisible());
        for (TImage* small : f.imgsmall)
            QVERIFY(small->isHidden());
        QVERIFY(samePicture(f.imglarge->picture().toImage(),
                            t->pictures().picture(lib, f.puzzle().pictureName())));
        // The question text for kind k is CountRules::question(k + 10); kind 2 uses question 12.
        QCOMPARE(f.lblabout->text(), CountRules::question(kind + 10));
    }
}

void TestSortCount::libraryLookups_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("library");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("missing");
    // Backgrounds run bg1 to bg15, so bg16 is the first name that must be absent.
    QStringList boards;
    for (int n = 1; n <= 15; ++n)
        boards << QStringLiteral("bg%1").arg(n);
    QTest::newRow("board backgrounds") << "bgshow.rcc"
                                       << "bgshow.dll" << boards << "bg16";
    QTest::newRow("super sort") << "cjpx.rcc"
                                << "cjpx.dll" << SortRules::allPictureNames() << "cuxi12";
    QTest::newRow("count the shapes") << "sys.rcc"
                                      << "sys.dll" << CountRules::allPictureNames() << "NPTixing7";
}

// Every picture name a game can ask for is in its library, at a size the game
// can show; a name beyond them is not.
void TestSortCount::libraryLookups() {
    QFETCH(QString, file);
    QFETCH(QString, library);
    QFETCH(QStringList, names);
    QFETCH(QString, missing);
    TestApp t;
    QVERIFY(t.copyBuiltData(file));
    // The library is loaded explicitly from the copied file, so this test does not rely on any
    // form loading it.
    QVERIFY(t->pictures().load(library, t.dataDir() + QLatin1Char('/') + file));
    for (const QString& name : names) {
        const QImage img = t->pictures().picture(library, name);
        QVERIFY2(!img.isNull(), qPrintable(name));
        // Only names of NP, a non-digit and more than four characters are size-checked: NPTixing7
        // qualifies, NP12 does not because its third character is a digit.
        if (name.startsWith(QLatin1String("NP")) && name.size() > 4 && !name[2].isDigit())
            QVERIFY(img.width() <= 592 && img.height() <= 387); // fits the large picture unscaled
    }
    // Equal counts mean the library holds no pictures beyond the listed names, provided the list
    // has no duplicates.
    QCOMPARE(t->pictures().names(library).size(), names.size());
    QVERIFY(t->pictures().picture(library, missing).isNull());
}

QTEST_MAIN(TestSortCount)
#include "tst_sortcount.moc"
