/*
 * Drives the comprehensive-test forms end to end against a small generated question bank. A
 * chooser draws a paper and a runner form shows it; handing in opens a result form and stores a
 * row in the user's Unitceshi table. Each test builds an Env, which creates the bank and user
 * databases, loads the curriculum and sets the edition. Its destructor deletes every top-level
 * SkinnedForm left open, so no window outlives its test. draw() steps the chooser through kind,
 * term and unit as a user would, keeps the chooser's info text and returns the runner it opened,
 * if any. Dialog boxes are recorded by TestApp's dialogs, so tests read their captions and texts
 * afterwards.
 */
#include "SectionFixture.h"
#include "TestApp.h"
#include "controls/StyledText.h"
#include "controls/TImage.h"
#include "practice/FlatControls.h"
#include "practice/UUnitTest.h"
#include "practice/UZnzhceshi.h"
#include "practice/Uceshigo.h"
#include "practice/Ustudychat.h"
#include "shell/KESCenter.h"
#include "shell/UDMMath.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSqlQuery>
#include <QTableWidget>
#include <QtTest>

using SectionFixture::Question;
using Kind = ComprehensiveTest::Kind;

namespace {

// 一年级上: twelve fill-in questions in chapter 3 (answer k for "第k题"), four
// in chapter 5, a worked example and preparation questions in chapter 1.
QList<Question> smallBank() {
    QList<Question> qs;
    // k = 1..12 go to chapter "3" and k = 13..16 to chapter "5", so a chapter-5 unit paper has
    // exactly four questions; the answer is k written out, which endToEnd recovers from "第k题" by
    // dropping its first and last character.
    for (int k = 1; k <= 16; ++k)
        qs.append(SectionFixture::question(k <= 12 ? "3" : "5", "1", 0, QStringLiteral("第%1题").arg(k),
                                           QString::number(k), 5, 1, "1", {}, QStringLiteral("数一数。")));
    // endToEnd expects an end-of-term paper of 16, so neither this example row nor the chapter-1
    // row below is drawn.
    qs.append(SectionFixture::question("3", "1", 0, "例题", "1", 0, 1, "0"));
    qs.append(SectionFixture::question("1", "1", 0, "准备课题", "1", 5, 1));
    return qs;
}

struct Env {
    TestApp t;
    explicit Env(const QList<Question>& questions = smallBank()) {
        // createDataModule still runs when this fails; the failure shows up as the QVERIFY(e.ok)
        // that each test in this file makes first.
        ok = SectionFixture::makeBank(t, questions) && SectionFixture::makeUser(t, t->user);
        t->createDataModule();
        t->curriculum.load();
        // failedDrawLeavesNoRunner overrides this edition to make the bank file missing.
        t->session.gEdition = QStringLiteral("人教版");
    }
    ~Env() {
        // The forms are held in QPointers because deleting one form can take another with it; a
        // pointer whose form is already gone reads null, and delete on null does nothing.
        QList<QPointer<SkinnedForm>> forms;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* f = qobject_cast<SkinnedForm*>(w))
                forms << f;
        for (const QPointer<SkinnedForm>& f : forms)
            delete f.data();
    }
    bool ok = false;

    // Draws a paper in the chooser; the runner it opened, if any.
    TfrmZnzhceshi* draw(Kind kind, int term, int unit = 0) {
        // The chooser lives only for this call, while the tests go on using the runner it returns,
        // so that runner must outlive it.
        TFrmUnitTest chooser(t.app());
        chooser.show();
        chooser.selectKind(kind);
        chooser.cmbgrade->setCurrentIndex(term);
        // The change handler is called by hand after the term is set, so the chapter list matches
        // the term before the unit index is chosen.
        chooser.cmbgradeChange();
        chooser.cmbchapter->setCurrentIndex(unit);
        chooser.imgokClick();
        // Read here because the chooser, and its label, are destroyed when draw returns.
        info = chooser.lblinfo->text();
        return chooser.frmZnzhceshi;
    }
    QString info;

    // Counts runner windows whether shown or hidden; a failed draw must leave none behind.
    int runners() const {
        int n = 0;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<TfrmZnzhceshi*>(w))
                ++n;
        return n;
    }
    QStringList captions() const { return t.dialogs->captions(); }
};

// Uses isHidden rather than isVisible, so a widget counts as shown even when its window is not yet
// visible; null gives false.
bool shows(QWidget* w) {
    return w && !w->isHidden();
}

} // namespace

class TestComprehensiveForms : public QObject {
    Q_OBJECT
private slots:
    void endToEnd();
    void unitPaperOfFewerQuestions();
    void failedDrawLeavesNoRunner();
    void termWithoutQuestions();
    void hubOpensTheChooser();
};

void TestComprehensiveForms::endToEnd() {
    Env e;
    QVERIFY(e.ok);
    auto* hub = new TfrmKESCenter(e.t.app());
    hub->show();
    // Term index 0 is 一年级上; the end-of-term paper takes all twelve chapter-3 questions and the
    // four of chapter 5.
    TfrmZnzhceshi* r = e.draw(Kind::EndOfTerm, 0);
    QVERIFY(r && r->isVisible());
    // Opening the runner hides the hub; the last check expects the hub back once the result form
    // closes.
    QVERIFY(!hub->isVisible());
    QCOMPARE(e.info, QStringLiteral("试卷生成成功！"));
    const TestState& s = e.t->test;
    QCOMPARE(s.unittitle, QStringLiteral("一年级上期末测试"));
    QCOMPARE(s.unitcount, 16); // chapter 1 and the example stay out
    QCOMPARE(r->lbltotal->text(), QStringLiteral("16"));
    QCOMPARE(r->cmbfind->count(), 16);
    QCOMPARE(r->cmbfind->itemText(15), QStringLiteral("16"));
    QVERIFY(shows(r->lbltitle) && !shows(r->lbltitleshow) && !shows(r->LabelShow));
    QCOMPARE(r->lbltitle->text(), QStringLiteral("一年级上期末测试"));
    QCOMPARE(r->lblinfo->text(), QStringLiteral("说明：错题可直接加入收藏夹，可有针对性的复习！"));
    QCOMPARE(r->lblcurrent->text(), QStringLiteral("0"));
    QVERIFY(r->txttopic->text().contains(QStringLiteral("此处将显示题目")));

    r->imgbeginClick();
    QCOMPARE(e.t.dialogs->last()->text,
             QStringLiteral("现在将带您马上进入智能综合测试。\r点击\"确定\"按钮将开始测试，同时计时开始！"
                            "\r若您没有准备好，请点击\"取消\"按钮。"));
    QCOMPARE(r->lblcurrent->text(), QStringLiteral("1"));
    // The favourite is kept without asking.
    const int asked = int(e.t.dialogs->boxes.size());
    // Comparing the box count before and after proves that exactly one box appears, the success
    // notice, and no confirmation question.
    r->imgfavClick();
    QCOMPARE(e.t.dialogs->boxes.size(), asked + 1);
    QCOMPARE(e.captions().last(), QStringLiteral("收藏题目成功！"));
    QSqlQuery fav(e.t->DMMath->adocontest.db());
    // The favourite is marked with 收藏 = '1' in book1, and it must be the question now on screen.
    QVERIFY(fav.exec(QStringLiteral("select 题目 from book1 where 收藏 = '1'")) && fav.next());
    const QString favourite = fav.value(0).toString();
    QCOMPARE(r->txttopic->text(), favourite);

    // Printed: the drawn questions in drawn order under the paper's title.
    QStringList drawn;
    // The paper's dataset rows 1..16 are read straight through as the drawn order, and the cursor
    // is put back on the first row before printing.
    Dataset& q = e.t->DMMath->adoquetest;
    for (int k = 1; k <= 16; ++k) {
        q.moveTo(k);
        drawn << q.text(QStringLiteral("题目"));
    }
    q.moveTo(1);
    r->imgprintClick();
    QCOMPARE(e.t.reports->shown.size(), 1);
    const ReportDocument& doc = e.t.reports->shown.last();
    QCOMPARE(doc.title, QStringLiteral("一年级上期末测试"));
    QStringList printed;
    for (const ReportBlock& b : doc.blocks)
        printed << b.item.text;
    QCOMPARE(printed, drawn);

    // Answer the first 13 shown questions right.
    for (int k = 1; k <= 16; ++k) {
        const QString topic = r->txttopic->text();
        // For "第12题", mid(1, size - 2) gives "12"; the first 13 questions get that number and the
        // last three get n + 1, so 13 of 16 are right.
        const int n = topic.mid(1, topic.size() - 2).toInt();
        r->txtkey->setPlainText(QString::number(k <= 13 ? n : n + 1));
        r->imgnextClick();
    }
    // 425 ticks read as 00:07:05, i.e. 7 × 60 + 5 seconds, one second per tick.
    for (int i = 0; i < 425; ++i)
        r->Timer1Timer();
    QCOMPARE(r->lbltime->text(), QStringLiteral("00:07:05"));
    QPointer<TfrmZnzhceshi> runner(r);
    // Handing in removes the runner through a deferred delete, which happens only once
    // DeferredDelete events are processed; the QPointer then reads null.
    r->imgkeyClick();
    QCOMPARE(e.captions().last(), QStringLiteral("我要交卷！"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!runner);

    Tfrmceshigo* m = nullptr;
    // The last visible result form found among the top-level widgets is taken.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* g = qobject_cast<Tfrmceshigo*>(w); g && g->isVisible())
            m = g;
    QVERIFY(m);
    QVERIFY(s.isunittest);
    QCOMPARE(m->lbltitle->text(), QStringLiteral("一年级上期末测试"));
    QCOMPARE(m->score(), 81); // 13 of 16
    // 13 × 100 / 16 = 81.25 shows as 81. A comprehensive paper shows imgzhshow and hides the
    // points column.
    QVERIFY(shows(m->imgzhshow) && m->LVtest->isColumnHidden(Tfrmceshigo::ColPoints));
    QCOMPARE(m->lbltolwrong->text(), QStringLiteral("3"));

    // The paper is stored as one Unitceshi row with its title, time, score and wrong count.
    Dataset u(&e.t->user.adoconself);
    QVERIFY(u.open(QStringLiteral("Unitceshi")));
    QCOMPARE(u.recordCount(), 1);
    QCOMPARE(u.text(QStringLiteral("书籍")), QStringLiteral("一年级上期末测试"));
    QCOMPARE(u.text(QStringLiteral("做题时间")), QStringLiteral("00:07:05"));
    QCOMPARE(u.integer(QStringLiteral("本次成绩")), 81);
    QCOMPARE(u.integer(QStringLiteral("做错题目数")), 3);
    // The section-result table ceshi stays empty, so a comprehensive paper is never stored as a
    // section.
    QVERIFY(u.open(QStringLiteral("ceshi")));
    QVERIFY(u.isEmpty());

    // The chart's comprehensive view lists it under its term and not another.
    Tfrmstudychart c(e.t.app());
    c.show();
    c.switchView(ScoreChart::View::Unit);
    c.cmbtest->setCurrentIndex(2); // 一年级上最后10次
    c.ChooseTest();
    QCOMPARE(c.points(), (QList<QPointF>{QPointF(1, 81)}));
    QCOMPARE(c.lblbook->text(), QStringLiteral("一年级上册"));
    QCOMPARE(c.lblchapter->text(), QStringLiteral("期末测试"));
    // Another entry of the list must not show this paper's point.
    c.cmbtest->setCurrentIndex(3);
    c.ChooseTest();
    QVERIFY(c.points().isEmpty());
    m->close();
    // Closing the result form brings the hub back.
    QVERIFY(hub->isVisible());
}

void TestComprehensiveForms::unitPaperOfFewerQuestions() {
    Env e;
    QVERIFY(e.ok);
    TfrmZnzhceshi* r = e.draw(Kind::Unit, 0, 4); // chapter 5: four questions
    QVERIFY(r);
    // Unit index 4 of 一年级上 is chapter 5, so the title names that chapter and the paper holds its
    // four questions.
    QCOMPARE(e.t->test.unittitle, QStringLiteral("一年级上《6～10的认识和加减法》单元测试"));
    QCOMPARE(e.t->test.unitcount, 4);
    QCOMPARE(r->cmbfind->count(), 4);
    QCOMPARE(r->cmbfind->itemText(3), QStringLiteral("4"));
    // F4 before the start does nothing; after the last, next is disabled.
    QTest::keyClick(r, Qt::Key_F4);
    QCOMPARE(r->lblcurrent->text(), QStringLiteral("0"));
    r->imgbeginClick();
    // Entry 3 of the find list, text "4", jumps to the last question.
    r->showFindPanel();
    r->cmbfind->setCurrentIndex(3);
    r->btnfindClick();
    QCOMPARE(r->lblcurrent->text(), QStringLiteral("4"));
    QVERIFY(r->showsLook(r->imgnext, 4) && r->showsLook(r->imgpre, 1));
    // Closing a running paper asks and stores nothing.
    r->close();
    QCOMPARE(e.captions().last(), QStringLiteral("退出测试？"));
    Dataset u(&e.t->user.adoconself);
    QVERIFY(u.open(QStringLiteral("Unitceshi")) && u.isEmpty());
}

void TestComprehensiveForms::failedDrawLeavesNoRunner() {
    Env e;
    QVERIFY(e.ok);
    e.t->session.gEdition = QStringLiteral("苏教版"); // no SJ.mth in this program folder
    // A second attempt must fail the same way, with no runner left over from the first.
    for (int attempt = 0; attempt < 2; ++attempt) {
        QVERIFY(!e.draw(Kind::EndOfTerm, 0));
        QCOMPARE(e.info, QStringLiteral("生成试卷失败，请检查软件完整性！"));
        QCOMPARE(e.captions().last(), QStringLiteral("题库出错！"));
        QCOMPARE(
            e.t.dialogs->last()->text,
            QStringLiteral("当前没有测试的题库文件（或者是您的题库结构损坏）\r建议您重新导入测试的题库！"));
        QCOMPARE(e.runners(), 0);
    }
}

void TestComprehensiveForms::termWithoutQuestions() {
    Env e;
    QVERIFY(e.ok);
    QVERIFY(!e.draw(Kind::EndOfTerm, 4)); // 三年级上 has no rows in this bank
    QCOMPARE(e.captions().last(), QStringLiteral("没有题目！"));
    QCOMPARE(e.t.dialogs->last()->text,
             QStringLiteral("当前测试的题目数量为0，不能用于测试。\r请下载更多题库来进行测试!"));
    // A bank with no rows for the term leaves the chooser's descriptive text in place, whereas a
    // missing bank file replaces it with the failure message.
    QCOMPARE(e.info, QStringLiteral("本部分内容，采取随机抽题方式，非常灵活和多样！"));
    QCOMPARE(e.runners(), 0);
    // A unit paper of a chapter without test questions says the same.
    QVERIFY(!e.draw(Kind::Unit, 0, 1));
    QCOMPARE(e.captions().last(), QStringLiteral("没有题目！"));
}

void TestComprehensiveForms::hubOpensTheChooser() {
    Env e;
    QVERIFY(e.ok);
    auto* hub = new TfrmKESCenter(e.t.app());
    hub->show();
    // The chooser is expected at the hub's position offset by (268, 178).
    const QPoint at = hub->pos() + QPoint(268, 178);
    // The chooser is modal, so moduleClick blocks in its event loop; this zero-delay timer, queued
    // first, runs inside that loop and can inspect and close the dialog.
    QTimer::singleShot(0, hub, [at] {
        auto* c = qobject_cast<TFrmUnitTest*>(QApplication::activeModalWidget());
        QVERIFY(c);
        QCOMPARE(c->pos(), at);
        QCOMPARE(c->kind(), Kind::Unit);
        QVERIFY(c->cmbchapter->isEnabled());
        QCOMPARE(c->cmbchapter->currentText(), QStringLiteral("准备课"));
        c->reject();
    });
    // The rejected chooser leaves the hub shown and opens no runner.
    hub->moduleClick(hub->button(QStringLiteral("imgzhcs")));
    QVERIFY(hub->isVisible());
    QCOMPARE(e.runners(), 0);
    // If no modal chooser is up, the lambda does nothing and the checks after moduleClick fail.
    QTimer::singleShot(0, hub, [] {
        if (auto* c = qobject_cast<TFrmUnitTest*>(QApplication::activeModalWidget())) {
            // Pressing imgqm switches to a kind that takes no chapter, which disables the chapter
            // list; OK then draws a paper, hiding the hub.
            c->buttonDown(c->imgqm);
            QVERIFY(!c->cmbchapter->isEnabled());
            c->imgokClick();
        }
    });
    hub->moduleClick(hub->button(QStringLiteral("imgzhcs")));
    QVERIFY(!hub->isVisible());
    QCOMPARE(e.runners(), 1);
}

QTEST_MAIN(TestComprehensiveForms)
#include "tst_comprehensiveforms.moc"
