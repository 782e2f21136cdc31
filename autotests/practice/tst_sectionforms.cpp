/*
 * These tests run the section test forms end to end, from the hub and the chooser through the
 * runner to the marking window and the score chart. Env builds a question bank and a user database
 * from SectionFixture data, creates the data module and loads the curriculum. choose() then takes
 * the chooser to a runner, and takeTest() takes the runner to its marking window. The test app
 * records dialogs, sounds, registry values and reports, and queued dialog answers steer the
 * prompts, so most checks read back captions and stored rows.
 */
#include "SectionFixture.h"
#include "TestApp.h"
#include "controls/StyledText.h"
#include "controls/TImage.h"
#include "practice/FlatControls.h"
#include "practice/TestReport.h"
#include "practice/Uceshi.h"
#include "practice/Uceshigo.h"
#include "practice/Ustudychat.h"
#include "practice/Utestchoice.h"
#include "shell/KESCenter.h"
#include "shell/UDMMath.h"

#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSqlQuery>
#include <QTableWidget>
#include <QtTest>

using SectionFixture::Question;

namespace {

// A test program with a bank, a user database, the data module and the tree.
struct Env {
    TestApp t;
    explicit Env(const QList<Question>& questions, const QStringList& bankExtra = {},
                 const QStringList& userExtra = {}) {
        // ok is true only when both files were built. The data module is created after them,
        // whether or not that succeeded.
        ok = SectionFixture::makeBank(t, questions, bankExtra) &&
             SectionFixture::makeUser(t, t->user, userExtra);
        t->createDataModule();
        t->curriculum.load();
        t->session.gEdition = QStringLiteral("人教版");
    }
    // The forms are deleted here while the TestApp member, which is destroyed after this body,
    // still exists. QPointer skips any form that an earlier deletion in the loop has already
    // removed.
    ~Env() {
        // Forms go before the program they belong to.
        QList<QPointer<SkinnedForm>> forms;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* f = qobject_cast<SkinnedForm*>(w))
                forms << f;
        for (const QPointer<SkinnedForm>& f : forms)
            delete f.data();
    }
    App& app() { return t.app(); }
    bool ok = false;

    // Opens the chooser at a remembered section, confirms it, returns the runner.
    Tfrmceshi* choose(int term, int chapter, int section, int paper = 0) {
        // These session values open the chooser on a remembered term, chapter and section, all
        // zero-based. The imgok tooltip selects the section test mode; with another tooltip, OK
        // starts nothing.
        t->session.gState.RememberGrade = 1;
        t->session.gMyBook = term;
        t->session.gMyChapter = chapter;
        t->session.gMySection = section;
        Tfrmtestchoice chooser(app());
        chooser.imgok->setToolTip(QStringLiteral("同步小节测试"));
        chooser.show();
        // The difficulty change is called directly so that the topic list follows the chosen paper
        // before OK is pressed.
        if (paper > 0) {
            chooser.cmbnandu->setCurrentIndex(paper);
            chooser.cmbnanduChange();
        }
        chooser.imgokClick();
        // The runner is read before the stack chooser is destroyed; the tests go on using it
        // afterwards.
        return chooser.frmceshi;
    }

    // Returns the first visible marking window. A marking window that has been closed but is still
    // waiting for deletion is hidden, so it is skipped.
    Tfrmceshigo* marking() const {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* m = qobject_cast<Tfrmceshigo*>(w); m && m->isVisible())
                return m;
        return nullptr;
    }

    // Starts, answers with `answer` for each question shown, hands in.
    Tfrmceshigo* takeTest(Tfrmceshi* r, const std::function<void(Tfrmceshi&, int)>& answer = {}) {
        r->imgbeginClick();
        for (int k = 1; k <= t->test.topiccount; ++k) {
            if (answer)
                answer(*r, k);
            if (k < t->test.topiccount)
                r->imgnextClick();
        }
        r->imgkeyClick();
        return marking();
    }

    int rows(const QString& table) {
        Dataset q(&t->user.adoconself);
        // -1 means the table could not be opened, which keeps it apart from an empty table.
        return q.open(table) ? q.recordCount() : -1;
    }

    QStringList captions() const { return t.dialogs->captions(); }
};

bool shows(QWidget* w) {
    // This checks isHidden rather than isVisible, so a widget counts as shown when it was not
    // hidden explicitly, even if its window is not on screen.
    return w && !w->isHidden();
}

QList<Question> numbered(int n) {
    // Builds n fill-in questions in chapter 1, section 1; question k asks for k, and its stored
    // answer is k.
    QList<Question> qs;
    for (int k = 1; k <= n; ++k)
        qs.append(SectionFixture::question("1", "1", 0, QStringLiteral("第%1题：写出%1。").arg(k),
                                           QString::number(k), 1, double(k)));
    return qs;
}

} // namespace

class TestSectionForms : public QObject {
    Q_OBJECT
private slots:
    void chooserRemembersTheChoice();
    void chooserForgetsWhenUnchecked();
    void staleRememberedChapter();
    void chooserInAnotherMode();
    void missingBank();
    void hubOpensTheChooser();
    void closingARunningTestStoresNothing();
    void endToEnd();
    void halfPaperIsMarkedOutOf100();
    void moreThanHundredQuestions();
    void printingKeepsTheTestsOwnQuestions();
    void favouriteThatCannotBeWritten();
    void chart();
};

void TestSectionForms::chooserRemembersTheChoice() {
    Env e(SectionFixture::additionSection());
    QVERIFY(e.ok);
    // The zero-based indices term 0, chapter 2 and section 4 become book1, chapter "3" and section
    // "5" in the test state, each one above the index.
    e.t->session.gMyBook = 0;
    e.t->session.gMyChapter = 2;
    e.t->session.gMySection = 4;
    Tfrmtestchoice chooser(e.app());
    chooser.imgok->setToolTip(QStringLiteral("同步小节测试"));
    chooser.show();
    QVERIFY(chooser.chkgrade->isChecked());
    QCOMPARE(chooser.cmbgrade->currentText(), QStringLiteral("一年级上"));
    QCOMPARE(chooser.cmbchapter->currentText(), QStringLiteral("1～5的认识和加减法"));
    QCOMPARE(chooser.cmbsection->count(), 7);
    QCOMPARE(chooser.cmbsection->currentText(), QStringLiteral("加法"));
    QVERIFY(shows(chooser.cmbnandu));
    QCOMPARE(chooser.cmbnandu->currentText(), QStringLiteral("本节全部题目"));
    // With the difficulty list shown, the chapter and difficulty combos sit at these y positions;
    // the other mode moves them.
    QCOMPARE(chooser.cmbchapter->y(), 169);
    QCOMPARE(chooser.cmbnandu->y(), 270);

    chooser.imgokClick();
    QCOMPARE(chooser.result(), int(Tfrmtestchoice::mrOk));
    qint32 v = -1;
    QCOMPARE(e.t.registry->readInteger(QStringLiteral("mychapter"), v), Registry::Status::Ok);
    QCOMPARE(v, 2);
    QCOMPARE(e.t.registry->readInteger(QStringLiteral("mysection"), v), Registry::Status::Ok);
    QCOMPARE(v, 4);
    QByteArray state;
    QCOMPARE(e.t.registry->readBinary(QStringLiteral("state"), state), Registry::Status::Ok);
    // Byte 5 of the stored state is the remember flag. It is set here because the box was checked.
    QCOMPARE(state.at(5), char(1));
    const TestState& s = e.t->test;
    QCOMPARE(s.testbook, QStringLiteral("book1"));
    QCOMPARE(s.testchapter, QStringLiteral("3"));
    QCOMPARE(s.testsection, QStringLiteral("5"));
    QCOMPARE(s.testtitle, QStringLiteral("《加法》－－同步小节测试（一年级上）"));
    QCOMPARE(s.topiccount, 4);

    Tfrmceshi* r = chooser.frmceshi;
    QVERIFY(r && r->isVisible());
    QCOMPARE(r->lbltitleshow->text(), QStringLiteral("《加法》－－（一年级上）"));
    QCOMPARE(r->lbltitle->toolTip(), QStringLiteral("一年级上——加法"));
    QCOMPARE(r->lbltotal->text(), QStringLiteral("4"));
    QCOMPARE(r->cmbfind->count(), 4);
    QCOMPARE(r->lblname->text(), QStringLiteral("请在此处答题！"));
    // In the runner the start button shows look 1 before starting, and previous and next show look
    // 4.
    QVERIFY(r->showsLook(r->imgbegin, 1));
    QVERIFY(r->showsLook(r->imgpre, 4) && r->showsLook(r->imgnext, 4));
    QVERIFY(shows(r->imgkey3));
    QCOMPARE(e.t.sound->lastName(), QStringLiteral("ling.WAV"));
}

void TestSectionForms::chooserForgetsWhenUnchecked() {
    Env e(SectionFixture::additionSection());
    QVERIFY(e.ok);
    for (const char* n : {"mybook", "mychapter", "mysection"})
        e.t.registry->writeInteger(QString::fromLatin1(n), 7);
    {
        Tfrmtestchoice chooser(e.app());
        chooser.imgok->setToolTip(QStringLiteral("同步小节测试"));
        chooser.show();
        // With remembering off, the three keys keep the value 7 they had before, the flag byte
        // becomes 0, and the session term stays 0 even though the chosen grade index 1 gives
        // book2.
        chooser.chkgrade->setChecked(false);
        chooser.cmbgrade->setCurrentIndex(1);
        chooser.cmbgradeChange();
        QCOMPARE(chooser.cmbchapter->currentIndex(), 0);
        chooser.imgokClick();
    }
    QByteArray state;
    QCOMPARE(e.t.registry->readBinary(QStringLiteral("state"), state), Registry::Status::Ok);
    QCOMPARE(state.at(5), char(0));
    for (const char* n : {"mybook", "mychapter", "mysection"}) {
        qint32 v = 0;
        e.t.registry->readInteger(QString::fromLatin1(n), v);
        QCOMPARE(v, 7);
    }
    QCOMPARE(e.t->session.gMyBook, 0);
    QCOMPARE(e.t->test.testbook, QStringLiteral("book2"));
    // The next opening starts at the first term.
    e.t->session.gMyBook = 5;
    Tfrmtestchoice again(e.app());
    again.show();
    // Without the flag, a new chooser starts at the first term whatever the session holds.
    QVERIFY(!again.chkgrade->isChecked());
    QCOMPARE(again.cmbgrade->currentIndex(), 0);
    QCOMPARE(again.cmbchapter->currentText(), QStringLiteral("准备课"));
}

void TestSectionForms::staleRememberedChapter() {
    Env e(SectionFixture::additionSection());
    QVERIFY(e.ok);
    // Chapter index 8 is past the last of eight chapters (0 to 7), so no chapter is selected. The
    // stored chapter then becomes "0", that is the index -1 plus one.
    e.t->session.gMyChapter = 8; // 一年级上 has eight chapters
    Tfrmtestchoice chooser(e.app());
    chooser.imgok->setToolTip(QStringLiteral("同步小节测试"));
    chooser.show();
    QCOMPARE(chooser.cmbchapter->currentIndex(), -1);
    QCOMPARE(chooser.cmbsection->count(), 0);
    chooser.imgokClick();
    QCOMPARE(e.t->test.testchapter, QStringLiteral("0"));
    QCOMPARE(e.t->test.testsection, QStringLiteral("0"));
    QCOMPARE(e.t->test.topiccount, 0);
    Tfrmceshi* r = chooser.frmceshi;
    QCOMPARE(r->lbltotal->text(), QStringLiteral("0"));
    // With no questions, starting only shows a message, and the start button keeps its first look.
    r->imgbeginClick();
    QCOMPARE(e.t.dialogs->last()->caption, QStringLiteral("没有题目！"));
    QVERIFY(r->showsLook(r->imgbegin, 1));
}

void TestSectionForms::chooserInAnotherMode() {
    Env e(SectionFixture::additionSection());
    QVERIFY(e.ok);
    Tfrmtestchoice chooser(e.app());
    chooser.imgok->setToolTip(QStringLiteral("同步辅导"));
    chooser.show();
    // In another mode the difficulty controls are hidden, the layout moves up, and both OK and
    // close end with mrIgnore without creating a runner.
    QVERIFY(!shows(chooser.cmbnandu) && !shows(chooser.imgnandu));
    QCOMPARE(chooser.cmbgrade->y(), 136);
    QCOMPARE(chooser.cmbsection->y(), 255);
    chooser.imgokClick();
    QCOMPARE(chooser.result(), int(Tfrmtestchoice::mrIgnore));
    QVERIFY(!chooser.frmceshi);
    chooser.show();
    chooser.imgcloseClick();
    QCOMPARE(chooser.result(), int(Tfrmtestchoice::mrIgnore));
}

void TestSectionForms::missingBank() {
    Env e(SectionFixture::additionSection());
    QVERIFY(e.ok);
    // No bank file exists for this edition. The error box is the first one raised, yet the runner
    // still opens, empty, and refuses to hand in before a start.
    e.t->session.gEdition = QStringLiteral("苏教版"); // no SJ.mth in this program folder
    Tfrmceshi* r = e.choose(0, 2, 4);
    QCOMPARE(e.t.dialogs->boxes.first().caption, QStringLiteral("题库文件丢失或损坏"));
    QCOMPARE(e.t.dialogs->boxes.first().text,
             QStringLiteral("没有找到对应的题库文件（或者是您的题库结构已经损坏）！\r"
                            "您可以从其它地方拷贝一个题库文件到软件的data目录中。"));
    QVERIFY(r && r->isVisible());
    QCOMPARE(r->lbltotal->text(), QStringLiteral("0"));
    r->imgkeyClick();
    QCOMPARE(e.captions().last(), QStringLiteral("没有开始测试！"));
}

void TestSectionForms::hubOpensTheChooser() {
    Env e(SectionFixture::additionSection());
    QVERIFY(e.ok);
    auto* hub = new TfrmKESCenter(e.app());
    hub->show();
    e.t->session.gEdition = QStringLiteral("人教版");
    // The chooser must open at this offset from the hub's position.
    const QPoint at = hub->pos() + QPoint(268, 178);
    // Closed: the hub stays.
    QTimer::singleShot(0, hub, [at] {
        auto* c = qobject_cast<Tfrmtestchoice*>(QApplication::activeModalWidget());
        QVERIFY(c);
        QCOMPARE(c->pos(), at);
        QCOMPARE(c->imgok->toolTip(), QStringLiteral("同步小节测试"));
        c->imgcloseClick();
    });
    hub->moduleClick(hub->button(QStringLiteral("imgxjcs")));
    QVERIFY(hub->isVisible());
    // Started: the runner shows and the hub goes.
    QTimer::singleShot(0, hub, [] {
        if (auto* c = qobject_cast<Tfrmtestchoice*>(QApplication::activeModalWidget()))
            c->imgokClick();
    });
    hub->moduleClick(hub->button(QStringLiteral("imgxjcs")));
    QVERIFY(!hub->isVisible());
    Tfrmceshi* runner = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* r = qobject_cast<Tfrmceshi*>(w); r && r->isVisible())
            runner = r;
    QVERIFY(runner);
    // Closing before the start goes back to the hub.
    runner->close();
    QVERIFY(hub->isVisible());
}

void TestSectionForms::closingARunningTestStoresNothing() {
    Env e(SectionFixture::additionSection());
    QVERIFY(e.ok);
    auto* hub = new TfrmKESCenter(e.app());
    Tfrmceshi* r = e.choose(0, 2, 4);
    r->imgbeginClick();
    r->txtkey->setPlainText(QStringLiteral("2"));
    // Cancel answers the exit prompt, so the first close is refused while the test runs. The
    // second close is accepted, and no result row is written.
    e.t.dialogs->answers.enqueue(Dialogs::Result::Cancel);
    QVERIFY(!r->close());
    QCOMPARE(e.captions().last(), QStringLiteral("退出测试？"));
    QVERIFY(r->isVisible() && !hub->isVisible());
    QVERIFY(r->close());
    QVERIFY(hub->isVisible());
    QCOMPARE(e.rows(QStringLiteral("ceshi")), 0);
}

void TestSectionForms::endToEnd() {
    // With an English locale, the stored date must still come out as yyyy-MM-dd; the default is
    // set back to C at the end.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); // dates must not follow it
    Env e(SectionFixture::additionSection());
    QVERIFY(e.ok);
    TestState& s = e.t->test;
    Tfrmceshi* r = e.choose(0, 2, 4);
    QVERIFY(r);

    // Before the start F4 does nothing.
    QTest::keyClick(r, Qt::Key_F4);
    QCOMPARE(r->lblcurrent->text(), QStringLiteral("0"));
    r->imgbeginClick();
    QCOMPARE(e.captions().last(), QStringLiteral("开始测试吗？"));
    QCOMPARE(r->lblcurrent->text(), QStringLiteral("1"));
    QVERIFY(!shows(r->imgkey3) && r->showsLook(r->imgbegin, 4));
    QCOMPARE(r->txttopic->text(), QStringLiteral("计算：1＋1＝（　　）"));
    QCOMPARE(r->LabelShow->text(), QStringLiteral("本题分数：10分"));
    QVERIFY(shows(r->txtkey) && shows(r->imgfh) && !shows(r->rba));

    // 1: wrong; 2: wrong choice; 3: right; 4: right, typed full-width.
    r->txtkey->setPlainText(QStringLiteral("3"));
    QTest::keyClick(r->txtkey, Qt::Key_F4);
    QCOMPARE(r->lblcurrent->text(), QStringLiteral("2"));
    QVERIFY(shows(r->rbc) && !shows(r->rbd) && !shows(r->txtkey));
    QCOMPARE(r->lblitemb->text(), QStringLiteral("2＋2"));
    r->rba->setChecked(true);
    QTest::keyClick(r->rba, Qt::Key_F4);
    QVERIFY(shows(r->rbright));
    r->rbright->setChecked(true);
    // F3 goes back to question 2, and the answer given there is still checked.
    QTest::keyClick(r, Qt::Key_F3);
    QVERIFY(r->rba->isChecked());
    r->imgnextClick();
    QVERIFY(r->rbright->isChecked());
    r->imgnextClick();
    QVERIFY(r->showsLook(r->imgnext, 4));
    r->txtkey->setPlainText(QStringLiteral(" ５ "));
    // On the last question next does nothing, but the typed " ５ " is still kept, trimmed and
    // folded to "5".
    r->imgnextClick(); // the last question: nothing happens
    QCOMPARE(s.topicindex, 4);
    r->showFindPanel();
    QVERIFY(shows(r->pnlkeyok));
    r->cmbfind->setCurrentIndex(0);
    r->btnfindClick();
    QVERIFY(!shows(r->pnlkeyok));
    QCOMPARE(r->txtkey->toPlainText(), QStringLiteral("3"));
    QVERIFY(r->showsLook(r->imgpre, 4) && r->showsLook(r->imgnext, 1));
    // myanswers is indexed by question number, so slot 0 stays empty.
    QCOMPARE(s.myanswers, (QStringList{"", "3", "A", "√", "5"}));
    r->imghintClick();
    QCOMPARE(e.t.dialogs->last()->text, QStringLiteral("本题没有提示！\r不建议在测试时使用本功能！"));
    // Each tick adds one second: 425 ticks are 7 × 60 + 5 seconds, shown as 0:07:05.
    for (int i = 0; i < 425; ++i)
        r->Timer1Timer();
    QCOMPARE(r->lbltime->text(), QStringLiteral("0:07:05"));

    // Handing in deletes the runner later. Flushing the deferred deletes and checking the QPointer
    // proves that it is gone.
    QPointer<Tfrmceshi> runner(r);
    r->imgkeyClick();
    QCOMPARE(e.captions().last(), QStringLiteral("我要交卷！"));
    QVERIFY(e.t.sound->played.last().endsWith(QStringLiteral("jiayou.WAV")));
    QVERIFY(e.t.sound->played.contains(e.t->path(QStringLiteral("Data\\bgsnd\\daan.WAV"))));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!runner);

    Tfrmceshigo* m = e.marking();
    QVERIFY(m);
    // The points are 10, 20, 30 and 40 for questions 1 to 4, so questions 3 and 4 right give 30 +
    // 40 = 70. The wrong list holds 1 and 2.
    QCOMPARE(m->score(), 70);
    QCOMPARE(m->wrongText(), QStringLiteral(" 1, 2,"));
    QCOMPARE(m->lbltitle->text(), QStringLiteral("《加法》－－（一年级上）"));
    QCOMPARE(m->lbltime->text(), QStringLiteral("0:07:05"));
    QCOMPARE(m->lbltol->text(), QStringLiteral("4"));
    QCOMPARE(m->lbltolright->text(), QStringLiteral("2"));
    QCOMPARE(m->lbltolwrong->text(), QStringLiteral("2"));
    QStringList digits;
    for (TImage* i : m->findChildren<TImage*>(QRegularExpression(QStringLiteral("^img(1|0\\d|00\\d)$"))))
        if (shows(i))
            digits << i->objectName();
    digits.sort();
    QCOMPARE(digits, (QStringList{"img000", "img07"}));
    QCOMPARE(m->LVtest->rowCount(), 4);
    QCOMPARE(m->LVtest->item(1, Tfrmceshigo::ColAnswer)->text(), QStringLiteral("A"));
    QCOMPARE(m->LVtest->item(1, Tfrmceshigo::ColJudge)->text(), QStringLiteral("×"));
    QCOMPARE(m->LVtest->item(3, Tfrmceshigo::ColPoints)->text(), QStringLiteral("40"));
    // Wrong rows get a background colour and right rows get no brush.
    QCOMPARE(m->LVtest->item(0, 0)->background().color(), BgrColor(14593910));
    QVERIFY(m->LVtest->item(2, 0)->background().style() == Qt::NoBrush);
    QVERIFY(shows(m->pnlkeytxt));
    QCOMPARE(m->txtkey->text(), QStringLiteral("2"));
    m->LVtestSelect(1);
    QVERIFY(shows(m->pnlkeychoice) && m->rbb->isChecked() && !shows(m->rbd));
    m->LVtestSelect(2);
    QVERIFY(shows(m->pnlpd) && m->rbright->isChecked());
    // Selecting row 2 (zero-based) makes record 3 the reviewed one, and the hint shown belongs to
    // that question.
    QCOMPARE(s.reviewrecno, 3);
    m->hintClick();
    QCOMPARE(e.t.dialogs->last()->text, QStringLiteral("想一想：3个添上1个是几个？"));

    // Stored once, dates as yyyy-MM-dd.
    Dataset q(&e.t->user.adoconself);
    QVERIFY(q.open(QStringLiteral("ceshi")));
    QCOMPARE(q.recordCount(), 1);
    QCOMPARE(q.text(QStringLiteral("书籍")), QStringLiteral("book1"));
    // Chapter "3" and section "5" are stored as separate columns; joined they read "35".
    QCOMPARE(q.text(QStringLiteral("第几章")) + q.text(QStringLiteral("第几节")), QStringLiteral("35"));
    QCOMPARE(q.text(QStringLiteral("做题日期")), QStringLiteral("2026-12-13"));
    QCOMPARE(q.integer(QStringLiteral("本节得分")), 70);
    QCOMPARE(q.text(QStringLiteral("做题时间")), QStringLiteral("0:07:05"));
    QCOMPARE(q.text(QStringLiteral("错题")), QStringLiteral(" 1, 2,"));
    QVERIFY(q.open(QStringLiteral("selfinfo")));
    QCOMPARE(q.text(QStringLiteral("LastTestSection")), QStringLiteral("一年级上——加法"));
    QCOMPARE(q.text(QStringLiteral("LastTestDate")), QStringLiteral("2026-12-13"));
    QCOMPARE(q.integer(QStringLiteral("LastTestScore")), 70);

    // All wrong questions into the favourites.
    m->favAllClick();
    QCOMPARE(e.captions().mid(e.captions().size() - 2), (QStringList{"收藏全部错题？", "收藏题目成功！"}));
    QSqlQuery fav(e.t->DMMath->adocontest.db());
    // Both wrong questions get their favourite column set to '1' in book1.
    QVERIFY(fav.exec(QStringLiteral("select count(*) from book1 where 收藏 = '1'")) && fav.next());
    QCOMPARE(fav.value(0).toInt(), 2);

    // Clearing takes this marking's result; a second clear has nothing to take.
    m->clearClick();
    QCOMPARE(e.captions().last(), QStringLiteral("清除信息成功！"));
    QCOMPARE(e.rows(QStringLiteral("ceshi")), 0);
    m->clearClick();
    QCOMPARE(e.captions().last(), QStringLiteral("清空记录失败！"));
    m->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // The next test is stored; the one after is marked but not stored, and its
    // clearing leaves the stored result alone.
    m = e.takeTest(e.choose(0, 2, 4), [](Tfrmceshi& run, int k) {
        if (k == 1)
            run.txtkey->setPlainText(QStringLiteral("2"));
    });
    QVERIFY(m);
    QCOMPARE(m->score(), 10);
    QVERIFY(m->storedRow() > 0);
    m->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m = e.takeTest(e.choose(0, 2, 4));
    QVERIFY(m);
    QCOMPARE(m->score(), 0);
    QCOMPARE(m->storedRow(), 0);
    QCOMPARE(m->wrongText(), QStringLiteral(" 1, 2, 3, 4,"));
    QCOMPARE(e.t.sound->lastName(), QStringLiteral("60down.WAV"));
    m->clearClick();
    QCOMPARE(e.captions().last(), QStringLiteral("清空记录失败！"));
    QVERIFY(q.open(QStringLiteral("ceshi")));
    QCOMPARE(q.recordCount(), 1);
    QCOMPARE(q.integer(QStringLiteral("本节得分")), 10);
    QLocale::setDefault(QLocale::c());
}

void TestSectionForms::halfPaperIsMarkedOutOf100() {
    Env e(SectionFixture::additionSection());
    QVERIFY(e.ok);
    // Paper 1 takes the 10-point and 30-point questions and scales them to 100: 10 / 40 × 100 = 25
    // and 30 / 40 × 100 = 75.
    Tfrmceshi* r = e.choose(0, 2, 4, 1);
    QCOMPARE(e.t->test.topiccount, 2);
    QCOMPARE(r->cmbfind->count(), 2);
    r->imgbeginClick();
    QCOMPARE(r->txttopic->text(), QStringLiteral("计算：1＋1＝（　　）"));
    QCOMPARE(r->LabelShow->text(), QStringLiteral("本题分数：25分"));
    r->txtkey->setPlainText(QStringLiteral("2"));
    r->imgnextClick();
    QCOMPARE(r->txttopic->text(), QStringLiteral("3＋1＝4。（　　）"));
    QCOMPARE(r->LabelShow->text(), QStringLiteral("本题分数：75分"));
    r->rbright->setChecked(true);
    r->imgkeyClick();
    Tfrmceshigo* m = e.marking();
    QVERIFY(m);
    QCOMPARE(m->score(), 100);
    QCOMPARE(m->LVtest->item(1, Tfrmceshigo::ColPoints)->text(), QStringLiteral("75"));
    QCOMPARE(e.t.sound->lastName(), QStringLiteral("100down.WAV"));
    m->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The other half is the rest of the section.
    r = e.choose(0, 2, 4, 2);
    // Paper 2 takes records 2 and 4, the rest of the section; slot 0 of topicrecno is unused.
    QCOMPARE(e.t->test.topicrecno, (QList<int>{0, 2, 4}));
}

void TestSectionForms::moreThanHundredQuestions() {
    Env e(numbered(105));
    QVERIFY(e.ok);
    // Over a hundred questions the find list still holds all 105, and the jump goes straight to
    // the last one.
    Tfrmceshi* r = e.choose(0, 0, 0);
    QCOMPARE(e.t->test.topiccount, 105);
    QCOMPARE(r->cmbfind->count(), 105);
    r->imgbeginClick();
    r->txtkey->setPlainText(QStringLiteral("1"));
    r->showFindPanel();
    r->cmbfind->setCurrentIndex(104);
    r->btnfindClick();
    QCOMPARE(r->lblcurrent->text(), QStringLiteral("105"));
    QCOMPARE(r->txttopic->text(), QStringLiteral("第105题：写出105。"));
    QVERIFY(r->showsLook(r->imgnext, 4));
    // Only questions 1 and 105 are right, the second typed in full-width digits, so 103 are wrong.
    // The long wrong list is broken with CR before its last entries.
    r->txtkey->setPlainText(QStringLiteral("１０５"));
    r->imgkeyClick();
    Tfrmceshigo* m = e.marking();
    QVERIFY(m);
    QCOMPARE(e.t->test.papercount, 105);
    QCOMPARE(m->LVtest->rowCount(), 105);
    QCOMPARE(m->score(), 2);
    QCOMPARE(m->lbltolwrong->text(), QStringLiteral("103"));
    QVERIFY(m->wrongText().endsWith(QStringLiteral("103,\r104,")));
}

void TestSectionForms::printingKeepsTheTestsOwnQuestions() {
    Env e(SectionFixture::additionSection());
    QVERIFY(e.ok);
    Tfrmceshi* r = e.choose(0, 2, 4);
    r->imgbeginClick();
    // A question added to the bank meanwhile must not shift the test.
    QSqlQuery add(e.t->DMMath->adocontest.db());
    QVERIFY(add.exec(SectionFixture::insert(QStringLiteral("book1"),
                                            SectionFixture::question("3", "5", 0, "新题", "1", 5, 0.1))));
    r->imgprintClick();
    r->imgnextClick();
    QCOMPARE(r->txttopic->text(), QStringLiteral("下面哪个算式的得数是4？"));

    Dataset& q = e.t->DMMath->adoquetest;
    // Questions are printed in the order given, here records 3 then 2, and are renumbered from
    // <1>; the dataset is left on record 2. Empty option slots stay as empty strings.
    const ReportDocument doc = TestReport::questions(QStringLiteral("标题"), q, {3, 2});
    QCOMPARE(q.recNo(), 2);
    QCOMPARE(doc.title, QStringLiteral("标题"));
    QCOMPARE(doc.blocks.size(), 2);
    QCOMPARE(doc.blocks[0].item.number, QStringLiteral("<1>"));
    QCOMPARE(doc.blocks[0].item.text, QStringLiteral("3＋1＝4。（　　）"));
    QCOMPARE(doc.blocks[1].item.options, (QStringList{"(A):1＋2", "(B):2＋2", "(C):3＋2", ""}));

    // Nothing to print without questions.
    Tfrmceshi* empty = e.choose(0, 0, 0);
    empty->imgprintClick();
    QCOMPARE(e.captions().last(), QStringLiteral("打印说明！"));
}

void TestSectionForms::favouriteThatCannotBeWritten() {
    // The trigger aborts every update on book1, so writing a favourite fails. Before the start,
    // only the question is asked.
    Env e(SectionFixture::additionSection(),
          {QStringLiteral(
              "create trigger nofav before update on book1 begin select raise(abort, 'read only'); end")});
    QVERIFY(e.ok);
    Tfrmceshi* r = e.choose(0, 2, 4);
    r->imgfavClick(); // before the start: asked, nothing written
    QCOMPARE(e.captions().last(), QStringLiteral("收藏题目？"));
    r->imgbeginClick();
    r->imgfavClick();
    QCOMPARE(e.captions().last(), QStringLiteral("收藏题目失败！"));
    Tfrmceshigo* m = e.takeTest(r);
    QVERIFY(m);
    m->favOneClick();
    QCOMPARE(e.captions().last(), QStringLiteral("收藏题目失败！"));
    // Nothing was answered, so all four questions are wrong, and each failed write is counted in
    // the message.
    m->favAllClick();
    QCOMPARE(e.t.dialogs->last()->text,
             QStringLiteral("有4道错题没有能加入收藏夹！\r可能是题库文件被设为只读或者已经损坏。"));
}

void TestSectionForms::chart() {
    QStringList results;
    // Twelve results in section i score 60 + 3i. The latest ten are i = 3 (69) to i = 12 (96),
    // plotted at x 1 to 10 oldest first, and the section label shows the oldest one, section 03.
    for (int i = 1; i <= 12; ++i)
        results << QStringLiteral(
                       "insert into ceshi (书籍, 第几章, 第几节, 做题日期, 本节得分, 做题时间, 错题) "
                       "values ('book1', '3', '%1', '2026-12-%1', %2, '0:05:00', ' 1,')")
                       .arg(i, 2, 10, QLatin1Char('0'))
                       .arg(60 + i * 3);
    results << QStringLiteral("insert into Unitceshi (书籍, 做题日期, 做错题目数, 本次成绩, 做题时间) "
                              "values ('一年级下期末测试', '2026-12-13', 13, 74, '00:12:40')");
    Env e(SectionFixture::additionSection(), {}, results);
    QVERIFY(e.ok);
    Tfrmstudychart c(e.app());
    c.show();
    const QList<QPointF> points = c.points();
    QCOMPARE(points.size(), 10);
    QCOMPARE(points.first(), QPointF(1, 69)); // the third result is the oldest on show
    QCOMPARE(points.last(), QPointF(10, 96));
    QCOMPARE(c.cmbsection->count(), 10);
    QCOMPARE(c.lblabout->text(), QStringLiteral("您最近10次的测试成绩曲线图"));
    QCOMPARE(c.lblbook->text(), QStringLiteral("一年级上册"));
    QCOMPARE(c.lblsection->text(), QStringLiteral("第<03>节"));
    c.cmbsection->setCurrentIndex(9);
    c.cmbsectionChange();
    QCOMPARE(c.lblscore->text(), QStringLiteral("96 分"));

    // No failed result: an empty chart, and nothing to delete.
    c.cmbtest->setCurrentIndex(1);
    c.ChooseTest();
    QVERIFY(c.points().isEmpty());
    QCOMPARE(c.cmbsection->count(), 0);
    QCOMPARE(c.lblbook->text(), QString());
    c.imgtsClick();
    QCOMPARE(e.captions().last(), QStringLiteral("测试信息为空！"));

    // The comprehensive view.
    c.switchView(ScoreChart::View::Unit);
    QCOMPARE(c.Label2->text(), QStringLiteral("测试单元："));
    QVERIFY(!shows(c.lblscore) && !shows(c.Label11));
    c.cmbtest->setCurrentIndex(3);
    c.ChooseTest();
    QCOMPARE(c.points(), (QList<QPointF>{QPointF(1, 74)}));
    QCOMPARE(c.lblbook->text(), QStringLiteral("一年级下册"));
    QCOMPARE(c.lblchapter->text(), QStringLiteral("期末测试"));
    QCOMPARE(c.lbltime->text(), QStringLiteral("74 分"));

    // Deleting the ten on show keeps the two older ones.
    c.switchView(ScoreChart::View::Section);
    c.cmbtest->setCurrentIndex(0);
    c.ChooseTest();
    // After confirming, deleting removes the ten results on show, so the two oldest rows remain.
    c.imgtsClick();
    QCOMPARE(e.captions().mid(e.captions().size() - 2), (QStringList{"清空测试？", "清除信息成功！"}));
    QCOMPARE(c.cmbsection->count(), 0);
    QCOMPARE(e.rows(QStringLiteral("ceshi")), 2);
}

QTEST_MAIN(TestSectionForms)
#include "tst_sectionforms.moc"
