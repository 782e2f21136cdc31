// The courseware window: the list of a group, what plays and what does not,
// the catalogue menu on the right button, full screen and the missing-lesson box.

#include "TestApp.h"
#include "controls/uIListControl.h"
#include "materials/LessonScript.h"
#include "materials/UKjjx.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QtTest>

namespace {

// Caption of the box shown when a lesson file is absent or not a lesson.
const QString kMissingCaption = QStringLiteral("没找到相应的学习课件！");

// A window on a test App whose DATA holds the built lessons named here.
struct Window {
    // Declared first, so the TestApp outlives the form built from it.
    TestApp t;
    std::unique_ptr<Tfrmkjjx> f;
    // The player's clock reads this value instead of real time; no test here moves it, so it stays
    // 0.
    qint64 now = 0;
    explicit Window(const QStringList& lessons, const QString& edition = QStringLiteral("人教版")) {
        // Set before the form is built; editionsHaveTheirOwnCatalogue shows that the menu and list
        // follow the edition.
        t->session.gEdition = edition;
        for (const QString& l : lessons)
            t.copyBuiltData(QStringLiteral("Lesson/") + l);
        f = std::make_unique<Tfrmkjjx>(t.app());
        f->setPlayerClock([this] { return now; });
        f->show();
    }
    QString title() const { return f->lbltitle->text(); }
    int boxes() const { return int(t.dialogs->boxes.size()); }
};

// A small lesson of our own, where the build has none yet.
bool writeLesson(TestApp& t, const QString& file, const QString& title) {
    // The script holds one lesson of four scenes, the last a question with its answer; only that
    // lesson's script is written under DATA/Lesson.
    const LessonScript::TermSource src = LessonScript::parse(
        QStringLiteral("lessons x y\nlesson 1 %1\nscene 一\nsay 一\nscene 二\nsay 二\nscene 三\nsay 三\n"
                       "scene 四\ntry 1＋1＝？ | 2\n")
            .arg(title));
    return t.writeFile(QStringLiteral("DATA/Lesson/") + file,
                       LessonScript::write(src.lessons.value(0).script));
}

QString caption(Tfrmkjjx& f, int i) {
    // value returns an empty string for an index outside the list.
    return f.lbml->Items().strings().value(i);
}

} // namespace

class TestFrmKjjx : public QObject {
    Q_OBJECT
private slots:
    void opensAtTheFirstLesson();
    void headingsNeverPlay();
    void nextAndPreviousStopAtTheEnds();
    void menuPickSelectsGroupAndEntry();
    void missingLessonShowsTheBox();
    void rightClickShowsTheCatalogue();
    void fullScreenAndEscape();
    void editionsHaveTheirOwnCatalogue_data();
    void editionsHaveTheirOwnCatalogue();
    void help();
};

void TestFrmKjjx::opensAtTheFirstLesson() {
    Window w({"rj1_2.less"});
    QCOMPARE(w.f->cmbnumber->currentText(), QStringLiteral("一年级上"));
    QCOMPARE(w.f->lbml->count(), 76);
    QCOMPARE(caption(*w.f, 0), QStringLiteral("……第一单元……"));
    // Entry 0 is a heading, so the first lesson is entry 1.
    QCOMPARE(w.f->lbml->itemIndex(), 1);
    QCOMPARE(w.title(), Tfrmkjjx::titlePrefix() + QStringLiteral("可爱的校园"));
    QVERIFY(w.f->player && w.f->player->loaded());
    QCOMPARE(w.f->player->script().title, QStringLiteral("可爱的校园"));
    QVERIFY(!w.f->pnlbegin->isVisible());
    QCOMPARE(w.boxes(), 0);
    // Another group: its first lesson plays.
    w.f->cmbnumber->setCurrentIndex(1);
    // The change handler is called directly after setting the index, so the list is rebuilt for
    // the new group.
    w.f->cmbnumberChange();
    QCOMPARE(w.f->lbml->count(), 39);
    QCOMPARE(w.f->lbml->itemIndex(), 1);
}

// A heading selected by a click, or reached with Next or Previous, plays nothing
// and the lesson playing goes on.
void TestFrmKjjx::headingsNeverPlay() {
    Window w({"rj1_2.less", "rj1_9.less", "rj1_11.less"});
    QPointer<LessonPlayer> playing = w.f->player;
    const QString title = w.title();
    // Clicking the heading at entry 0 keeps the same player object and title.
    w.f->lbmlItemClick(0);
    QCOMPARE(w.f->player, playing);
    QCOMPARE(w.title(), title);
    w.f->lbml->setItemIndex(8);
    w.f->openEntry(8);
    QCOMPARE(w.title(), Tfrmkjjx::titlePrefix() + QStringLiteral("数数练习－浇花"));
    playing = w.f->player;
    // imgplayClick steps to the next entry; from 8 that is the heading at 9, selected without
    // loading anything.
    w.f->imgplayClick();
    QCOMPARE(w.f->lbml->itemIndex(), 9); // ……第二单元…… stays selected
    QCOMPARE(w.f->player, playing);
    QVERIFY(w.f->player->loaded());
    QCOMPARE(w.title(), Tfrmkjjx::titlePrefix() + QStringLiteral("数数练习－浇花"));
    // A second step passes the heading and opens entry 10.
    w.f->imgplayClick();
    QCOMPARE(w.title(), Tfrmkjjx::titlePrefix() + QStringLiteral("上、下"));
    QCOMPARE(w.boxes(), 0);
}

void TestFrmKjjx::nextAndPreviousStopAtTheEnds() {
    Window w({"rj1_2.less", "rj1_76.less"});
    const int last = w.f->lbml->count() - 1;
    w.f->lbml->setItemIndex(last);
    w.f->openEntry(last);
    QPointer<LessonPlayer> playing = w.f->player;
    // On the last entry imgplayClick neither moves nor replaces the player; imgstopClick does the
    // same at entry 0.
    w.f->imgplayClick();
    QCOMPARE(w.f->lbml->itemIndex(), last);
    QCOMPARE(w.f->player, playing);
    w.f->lbml->setItemIndex(0);
    w.f->imgstopClick();
    QCOMPARE(w.f->lbml->itemIndex(), 0);
    QCOMPARE(w.f->player, playing);
    w.f->lbml->setItemIndex(2);
    // From entry 2, imgstopClick goes back to entry 1 and opens its lesson.
    w.f->imgstopClick();
    QCOMPARE(w.f->lbml->itemIndex(), 1);
    QCOMPARE(w.title(), Tfrmkjjx::titlePrefix() + QStringLiteral("可爱的校园"));
}

void TestFrmKjjx::menuPickSelectsGroupAndEntry() {
    Window w({"rj1_2.less"});
    // A lesson is written so the pick below can open one; the player's title must then match the
    // caption of entry 3.
    QVERIFY(writeLesson(w.t, QStringLiteral("rj3_4.less"), QStringLiteral("认识米")));
    QMenu* menu = w.f->catalogueMenu();
    QCOMPARE(menu, &w.f->poprenjiao);
    // The menu holds 12 actions; action 2's submenu is the group at combo index 2.
    QCOMPARE(menu->actions().size(), 12);
    QMenu* group = menu->actions().at(2)->menu();
    QCOMPARE(group->title(), QStringLiteral("二年级上"));
    QVERIFY(!group->actions().at(0)->isEnabled()); // the heading
    // Triggering entry 3 of that submenu switches the combo and list, then opens the lesson.
    group->actions().at(3)->trigger();
    QCOMPARE(w.f->cmbnumber->currentIndex(), 2);
    QCOMPARE(w.f->lbml->itemIndex(), 3);
    QCOMPARE(w.title(), Tfrmkjjx::titlePrefix() + caption(*w.f, 3));
    QCOMPARE(w.f->player->script().title, caption(*w.f, 3));
}

// A lesson that is not there: the box, then the list goes on working.
void TestFrmKjjx::missingLessonShowsTheBox() {
    Window w({"rj1_2.less", "rj1_4.less"});
    w.f->lbml->setItemIndex(2);
    // Entry 2 has no copied lesson, so opening it shows one error box and leaves the player
    // unloaded.
    w.f->lbmlItemClick(2);
    QCOMPARE(w.boxes(), 1);
    const FakeDialogs::Box* box = w.t.dialogs->last();
    QCOMPARE(box->icon, Dialogs::Icon::Error);
    QCOMPARE(box->caption, kMissingCaption);
    QCOMPARE(box->text, QStringLiteral("没有找到本年级相应的典型课件学习内容！\r"
                                       "请确保您的安装文件没有丢失！您也可以重新安装软件解决此问题。"));
    QVERIFY(!w.f->player->loaded());
    // Next reaches a copied lesson without raising another box.
    w.f->imgplayClick();
    QCOMPARE(w.boxes(), 1);
    QCOMPARE(w.f->player->script().title, QStringLiteral("学数数"));
    // A file that is not a lesson is missing too.
    QVERIFY(w.t.writeFile(QStringLiteral("DATA/Lesson/rj1_5.less"), "FWS not a lesson"));
    w.f->imgplayClick();
    QCOMPARE(w.boxes(), 2);
}

void TestFrmKjjx::rightClickShowsTheCatalogue() {
    Window w({"rj1_2.less"});
    // A right press on the list and one on the player both pop up the catalogue menu.
    QTest::mousePress(w.f->lbml, Qt::RightButton, {}, QPoint(20, 20));
    QCOMPARE(QApplication::activePopupWidget(), w.f->catalogueMenu());
    w.f->catalogueMenu()->close();
    QTest::mousePress(w.f->player, Qt::RightButton, {}, QPoint(40, 40));
    QCOMPARE(QApplication::activePopupWidget(), w.f->catalogueMenu());
    w.f->catalogueMenu()->close();
    // Closed, the window leaves the right button alone.
    w.f->close();
    QWidget other;
    other.show();
    QTest::mousePress(&other, Qt::RightButton, {}, QPoint(5, 5));
    QVERIFY(!QApplication::activePopupWidget());
}

void TestFrmKjjx::fullScreenAndEscape() {
    Window w({"rj1_2.less"});
    const QRect screen = w.f->screen()->geometry();
    QTest::keyClick(w.f.get(), Qt::Key_Escape); // in the window: nothing
    QVERIFY(w.f->isVisible());
    QCOMPARE(w.f->size(), QSize(900, 675));
    w.f->imgfullScrClick();
    QCOMPARE(w.f->geometry(), screen);
    QVERIFY(w.f->btnpic->isVisible() && w.f->btnclose->isVisible());
    // The close button's x is the screen width less btnpic's width, and btnpic's right edge plus 2
    // equals it: a one-pixel gap, since QRect::right is x + width - 1.
    QCOMPARE(w.f->btnclose->x(), screen.width() - w.f->btnpic->width());
    QCOMPARE(w.f->btnpic->geometry().right() + 2, w.f->btnclose->x());
    // Full screen gives the list a 190-pixel column on the left and the rest of the screen to
    // pnlmain and the player.
    QCOMPARE(w.f->pnlmain->geometry(), QRect(190, 0, screen.width() - 190, screen.height()));
    QCOMPARE(w.f->player->size(), w.f->pnlmain->size());
    QCOMPARE(w.f->lbml->geometry().left(), 0);
    QCOMPARE(w.f->lbml->width(), 190);
    // Escape in full screen restores the 900 by 675 window and the windowed layout.
    QTest::keyClick(w.f.get(), Qt::Key_Escape);
    QVERIFY(w.f->isVisible());
    QCOMPARE(w.f->size(), QSize(900, 675));
    QVERIFY(!w.f->btnpic->isVisible());
    QCOMPARE(w.f->pnlmain->geometry(), QRect(208, 93, 650, 489));
    QCOMPARE(w.f->lbml->geometry(), QRect(35, 119, 153, 462));
    QCOMPARE(w.f->player->size(), QSize(650, 489));
}

void TestFrmKjjx::editionsHaveTheirOwnCatalogue_data() {
    QTest::addColumn<QString>("edition");
    QTest::addColumn<QString>("menu");
    QTest::addColumn<int>("entries");
    // Each edition selects its own menu object and list length.
    QTest::newRow("人教版") << "人教版"
                            << "poprenjiao" << 76;
    QTest::newRow("苏教版") << "苏教版"
                            << "popsujiao" << 90;
    QTest::newRow("北师大版") << "北师大版"
                              << "popbeishida" << 109;
}

void TestFrmKjjx::editionsHaveTheirOwnCatalogue() {
    QFETCH(QString, edition);
    QFETCH(QString, menu);
    QFETCH(int, entries);
    Window w({}, edition);
    QCOMPARE(w.f->catalogueMenu()->objectName(), menu);
    QCOMPARE(w.f->lbml->count(), entries);
    // No lessons copied: the first one is missing.
    QCOMPARE(w.t.dialogs->captions(), QStringList{kMissingCaption});
}

void TestFrmKjjx::help() {
    Window w({"rj1_2.less"});
    w.f->imgbzClick();
    QCOMPARE(w.t.help->pages, QStringList{"典型课件学习.htm"});
    // When the help page is reported missing, the index page is opened instead.
    w.t.help->pageExists = false;
    w.f->imgbzClick();
    QCOMPARE(w.t.help->pages.last(), QStringLiteral("index.htm"));
}

QTEST_MAIN(TestFrmKjjx)
#include "tst_frmkjjx.moc"
