/*
 * Qt Test suite that drives the drill window Tfrmkousuan through a TestApp harness, which records
 * the sounds played and the dialog boxes raised so the tests can inspect them. Each test builds a
 * Drill fixture that shows the form, acts through real mouse or key events or by calling handlers
 * such as imgokClick and Timer1Timer directly, and then checks the labels, timers, judgement and
 * pending advance. A right answer starts a pause after which the form moves on. Several tests
 * check that Next or Show answer during that pause takes over the move, so the question total
 * rises only once. Timer ticks are called by hand rather than waited for, so the timed tests run
 * quickly and give the same result each run.
 */
#include "TestApp.h"
#include "controls/TImage.h"
#include "exercises/ByteGridText.h"
#include "exercises/DrillRules.h"
#include "exercises/Ukousuan.h"
#include "shell/Gbk.h"

#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

// The mental-arithmetic drill as a child uses it.
class TestDrillWindow : public QObject {
    Q_OBJECT
private slots:
    void showDrawsTheFirstQuestion();
    void everyGradeAsksOverItsBlank();
    void rightAnswerMovesOnOnce();
    void nextDuringThePauseMovesOnOnce();
    void showAnswerDuringThePauseMovesOnOnce();
    void submitAfterJudgingChangesNothing();
    void wrongAnswer();
    void showAnswerJudgesTheEmptyBox();
    void emptyBoxIsRightForZero();
    void timeRunsOut();
    void difficultyAndTime();
    void quickTricksHaveNoDifficulty();
    void tips();
    void keypad();
    void doubleClickCopiesTheQuestion();
};

namespace {

// Fixture for one test. Constructing it shows the form, which draws the first question, so total()
// starts at 1.
struct Drill {
    TestApp t;
    // The form is built from t.app(), so t must be declared before f, because members are
    // initialised in declaration order.
    Tfrmkousuan f{t.app()};
    Drill() { f.show(); }
    // Count of questions drawn so far, including the current one, read back from the label.
    int total() const { return f.lbltotal->text().toInt(); }
    void answerRight() { f.txtkey->setText(f.current().answer); }
    // Appending a digit always makes the text differ from the answer; for example "12" becomes
    // "121".
    void answerWrong() { f.txtkey->setText(f.current().answer + QStringLiteral("1")); }
    // Draws until the current question's answer satisfies `want`.
    template <typename P> void until(P want) {
        // The loop is capped at 2000 draws, so a predicate that never matches fails the QVERIFY
        // below instead of hanging the test.
        for (int i = 0; i < 2000 && !want(f.current().answer); ++i)
            f.NextQuestion();
        QVERIFY(want(f.current().answer));
    }
};

void click(QWidget* w) {
    QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(5, 5));
}

} // namespace

// State after show: every counter is zero, one question is drawn, the judgement image is hidden,
// both timers run and the time bar is empty at grade one, level 1.
void TestDrillWindow::showDrawsTheFirstQuestion() {
    Drill d;
    QCOMPARE(d.f.lbltotal->text(), QStringLiteral("1"));
    for (QLabel* l : {d.f.lblcount, d.f.lblright, d.f.lblwrong})
        QCOMPARE(l->text(), QStringLiteral("0"));
    QVERIFY(d.f.imgpd->isHidden());
    QVERIFY(d.f.Timer1.isActive() && d.f.Timer2.isActive());
    QCOMPARE(d.f.Timer1.interval(), 50);
    QCOMPARE(d.f.cmbgrade->currentText(), QStringLiteral("一年级"));
    QCOMPARE(d.f.level(), 1);
    QCOMPARE(d.f.barWidth(), 0);
    QCOMPARE(d.f.lblper->text(), QStringLiteral("0%"));
    // The displayed question is wrapped for centring, while txtcopy keeps the bare text that is
    // copied to the clipboard.
    QCOMPARE(d.f.txttopic->text(), QStringLiteral("<center>") + d.f.current().text);
    QCOMPARE(d.f.txtcopy->text(), d.f.current().text);
    QCOMPARE(d.f.imgokHint, d.f.current().answer);
    QVERIFY(d.f.imgok->toolTip().isEmpty()); // the answer is never shown as a hint
    QCOMPARE(d.f.txtkey->x(), DrillRules::answerBoxLeft(d.f.current().text));
    QCOMPARE(d.f.focusWidget(), d.f.txtkey);
}

// Walks every grade and draws 30 questions in each, checking that each question has exactly one
// blank and that the answer box is placed inside it.
void TestDrillWindow::everyGradeAsksOverItsBlank() {
    Drill d;
    for (int grade = 0; grade < d.f.cmbgrade->count(); ++grade) {
        d.f.cmbgrade->setCurrentIndex(grade);
        for (int i = 0; i < 30; ++i) {
            d.f.imgnextClick();
            const QString text = d.f.current().text;
            QCOMPARE(text.count(QStringLiteral("(      )")), 1);
            QVERIFY(!d.f.imgokHint.isEmpty());
            // The box lies inside the question's brackets as drawn.
            const int open = d.f.txttopic->x() + (d.f.txttopic->width() - d.f.txttopic->textWidth()) / 2 +
                             18 * (Gbk::GbkPos(QStringLiteral("(      )"), text) - 1);
            QVERIFY2(d.f.txtkey->x() >= open + 15, qPrintable(text));
            // The box must end before the closing bracket, which starts 7 bytes (126 px) after the
            // opening one, plus 3 px of slack.
            QVERIFY2(d.f.txtkey->x() + d.f.txtkey->width() <= open + 7 * 18 + 3, qPrintable(text));
        }
    }
    // Changing the grade draws no question; only imgnextClick does. The expected 151 therefore
    // assumes the combo box holds five grades.
    QCOMPARE(d.total(), 1 + 5 * 30);
}

void TestDrillWindow::rightAnswerMovesOnOnce() {
    Drill d;
    d.answerRight();
    // Pressing Return in the answer box submits the answer.
    QTest::keyClick(d.f.txtkey, Qt::Key_Return);
    QCOMPARE(d.f.judgement(), Tfrmkousuan::Judgement::Right);
    QCOMPARE(d.f.lblcount->text(), QStringLiteral("1"));
    QCOMPARE(d.f.lblright->text(), QStringLiteral("1"));
    QCOMPARE(d.f.lblwrong->text(), QStringLiteral("0"));
    QCOMPARE(d.t.sound->lastName(), QStringLiteral("100down.WAV"));
    QVERIFY(d.f.txtkey->isReadOnly());
    QVERIFY(!d.f.imgpd->isHidden());
    // Both timers stop and the box is locked while the pause before the next question runs.
    QVERIFY(!d.f.Timer1.isActive() && !d.f.Timer2.isActive());
    QVERIFY(d.f.advancePending());
    QCOMPARE(d.total(), 1);
    // QTRY_COMPARE polls until the delayed advance happens. The extra wait afterwards checks that
    // the delay fires only once.
    QTRY_COMPARE(d.total(), 2);
    QTest::qWait(DrillRules::AdvanceDelayMs + 100);
    QCOMPARE(d.total(), 2);
    // A new question resets the judgement, clears and unlocks the box, and restarts the time bar.
    QCOMPARE(d.f.judgement(), Tfrmkousuan::Judgement::None);
    QVERIFY(!d.f.txtkey->isReadOnly() && d.f.txtkey->text().isEmpty());
    QVERIFY(d.f.Timer1.isActive());
}

void TestDrillWindow::nextDuringThePauseMovesOnOnce() {
    Drill d;
    d.answerRight();
    d.f.imgokClick();
    QVERIFY(d.f.advancePending());
    // Next during the pause moves on at once and cancels the pending advance, so waiting past the
    // delay adds nothing.
    click(d.f.imgnext);
    QCOMPARE(d.total(), 2);
    QVERIFY(!d.f.advancePending());
    QTest::qWait(DrillRules::AdvanceDelayMs + 150);
    QCOMPARE(d.total(), 2);
}

void TestDrillWindow::showAnswerDuringThePauseMovesOnOnce() {
    Drill d;
    // The answer is captured first, because Show answer during the pause moves on and current()
    // then holds the next question.
    const QString answer = d.f.current().answer;
    d.answerRight();
    d.f.imgokClick();
    d.f.imgjdClick();
    // The box names the answer of the question just judged.
    QCOMPARE(d.t.dialogs->last()->caption, QStringLiteral("本题答案！"));
    QCOMPARE(d.t.dialogs->last()->text, QStringLiteral("本题的答案为：") + answer);
    QCOMPARE(d.total(), 2);
    QTest::qWait(DrillRules::AdvanceDelayMs + 150);
    QCOMPARE(d.total(), 2);
    QCOMPARE(d.f.lblright->text(), QStringLiteral("1"));
}

// A wrong answer submitted three times, twice by direct call and once by a real click, is counted
// and sounded only once.
void TestDrillWindow::submitAfterJudgingChangesNothing() {
    Drill d;
    d.answerWrong();
    d.f.imgokClick();
    d.f.imgokClick();
    click(d.f.imgok);
    QCOMPARE(d.f.lblcount->text(), QStringLiteral("1"));
    QCOMPARE(d.f.lblwrong->text(), QStringLiteral("1"));
    QCOMPARE(d.t.sound->played.size(), 1);
    // Show answer on a judged question only names the answer.
    d.f.imgjdClick();
    QCOMPARE(d.f.lblcount->text(), QStringLiteral("1"));
    QCOMPARE(d.t.dialogs->last()->text, QStringLiteral("本题的答案为：") + d.f.current().answer);
}

// A wrong answer gives no pause, no dialog and no advance. The child stays on the same question.
void TestDrillWindow::wrongAnswer() {
    Drill d;
    d.answerWrong();
    d.f.imgokClick();
    QCOMPARE(d.f.judgement(), Tfrmkousuan::Judgement::Wrong);
    QCOMPARE(d.f.lblwrong->text(), QStringLiteral("1"));
    QCOMPARE(d.f.lblright->text(), QStringLiteral("0"));
    QCOMPARE(d.t.sound->lastName(), QStringLiteral("jiayou.WAV"));
    QVERIFY(!d.f.advancePending());
    QVERIFY(d.t.dialogs->boxes.isEmpty());
    QTest::qWait(DrillRules::AdvanceDelayMs + 100);
    QCOMPARE(d.total(), 1);
}

void TestDrillWindow::showAnswerJudgesTheEmptyBox() {
    Drill d;
    // Answers of "0" are skipped because an empty box counts as right for zero, as
    // emptyBoxIsRightForZero shows.
    d.until([](const QString& a) { return a != QLatin1String("0"); });
    const int shown = d.total();
    d.f.imgjdClick();
    QCOMPARE(d.f.judgement(), Tfrmkousuan::Judgement::Wrong);
    QCOMPARE(d.f.lblcount->text(), QStringLiteral("1"));
    QCOMPARE(d.t.dialogs->last()->caption, QStringLiteral("本题答案！"));
    QCOMPARE(d.t.dialogs->last()->text, QStringLiteral("本题的答案为：") + d.f.current().answer);
    QVERIFY(!d.f.advancePending());

    // A right answer found by Show answer counts, but stays.
    d.f.imgnextClick();
    d.answerRight();
    const int boxes = int(d.t.dialogs->boxes.size());
    d.f.imgjdClick();
    QCOMPARE(d.f.judgement(), Tfrmkousuan::Judgement::Right);
    QCOMPARE(d.t.dialogs->boxes.size(), boxes);
    QVERIFY(!d.f.advancePending());
    QCOMPARE(d.total(), shown + 1);
}

void TestDrillWindow::emptyBoxIsRightForZero() {
    Drill d;
    d.until([](const QString& a) { return a == QLatin1String("0"); });
    d.f.imgokClick();
    QCOMPARE(d.f.judgement(), Tfrmkousuan::Judgement::Right);
}

void TestDrillWindow::timeRunsOut() {
    Drill d;
    d.until([](const QString& a) { return a != QLatin1String("0"); });
    // Each Timer1Timer call advances the bar one step. BarWidth - 1 steps leave the question
    // unjudged at 99%.
    for (int i = 0; i < DrillRules::BarWidth - 1; ++i)
        d.f.Timer1Timer();
    QCOMPARE(d.f.lblper->text(), QStringLiteral("99%"));
    QCOMPARE(d.f.judgement(), Tfrmkousuan::Judgement::None);
    // The final step fills the bar, stops both timers, judges the empty box wrong and shows the
    // answer.
    d.f.Timer1Timer();
    QCOMPARE(d.f.barWidth(), 481);
    QCOMPARE(d.f.lblper->text(), QStringLiteral("100%"));
    QVERIFY(!d.f.Timer1.isActive() && !d.f.Timer2.isActive());
    QCOMPARE(d.f.judgement(), Tfrmkousuan::Judgement::Wrong);
    QCOMPARE(d.t.dialogs->last()->text, QStringLiteral("本题的答案为：") + d.f.current().answer);
}

void TestDrillWindow::difficultyAndTime() {
    Drill d;
    QCOMPARE(d.f.Timer1.interval(), 50);
    // Clicking the harder level draws a new question straight away (total 2) and doubles the tick
    // interval.
    click(d.f.imgndb);
    QCOMPARE(d.f.level(), 2);
    QVERIFY(!d.f.imgndb1->isHidden() && d.f.imgnda1->isHidden());
    QCOMPARE(d.f.Timer1.interval(), 100); // about 48 s instead of 24
    QCOMPARE(d.total(), 2);
    d.f.cmbgrade->setCurrentIndex(2);
    QCOMPARE(d.f.Timer1.interval(), 100); // a grade applies from the next question
    d.f.imgnextClick();
    QCOMPARE(d.f.Timer1.interval(), 300);
    // Unlike a grade change, a level change applies its interval at once: level 1 at grade index 2
    // gives 150 ms.
    d.f.difficultyClick(1);
    QCOMPARE(d.f.Timer1.interval(), 150);
    QVERIFY(!d.f.imgnda1->isHidden() && d.f.imgndb1->isHidden());
    // Timer2 counts elapsed seconds in lbltime, and a new question resets the count.
    for (int i = 0; i < 5; ++i)
        d.f.Timer2Timer();
    QCOMPARE(d.f.lbltime->text(), QStringLiteral("5"));
    d.f.imgnextClick();
    QCOMPARE(d.f.lbltime->text(), QStringLiteral("0"));
}

void TestDrillWindow::quickTricksHaveNoDifficulty() {
    Drill d;
    d.f.cmbgrade->setCurrentIndex(4);
    // Grade index 4 refuses a level change with a dialog and draws no question.
    d.f.difficultyClick(2);
    QCOMPARE(d.t.dialogs->last()->caption, QStringLiteral("趣味速算难度提示！"));
    QCOMPARE(d.t.dialogs->last()->text, QStringLiteral("“趣味速算”中的题目，不分难度！"));
    QCOMPARE(d.total(), 1);
    QVERIFY(!d.f.imgndb1->isHidden());
}

void TestDrillWindow::tips() {
    Drill d;
    // At a grade without tips, the tip button only explains where tips exist.
    d.f.imgtsClick();
    QCOMPARE(d.t.dialogs->last()->caption, QStringLiteral("提示！"));
    QCOMPARE(d.t.dialogs->last()->text,
             QStringLiteral("本年级没有相应的提示，只有“趣味速算”模块才有相应的提示信息！"));
    d.f.cmbgrade->setCurrentIndex(4);
    d.f.imgnextClick();
    QVERIFY(!d.f.current().tip.isEmpty());
    QCOMPARE(d.f.imgtsHint, d.f.current().tip);
    d.f.imgtsClick();
    QCOMPARE(d.t.dialogs->last()->caption, QStringLiteral("疯狂算术说明！"));
    QCOMPARE(d.t.dialogs->last()->text, d.f.current().tip);
    // Back to a grade without tips: the next question has none.
    d.f.cmbgrade->setCurrentIndex(1);
    d.f.imgnextClick();
    QVERIFY(d.f.imgtsHint.isEmpty());
}

// Keypad buttons edit txtkey: digits and the point append, imgbreak removes the last character and
// imgclear empties the box.
void TestDrillWindow::keypad() {
    Drill d;
    click(d.f.imgdigits[3]);
    click(d.f.imgpoint);
    click(d.f.imgdigits[5]);
    QCOMPARE(d.f.txtkey->text(), QStringLiteral("3.5"));
    click(d.f.imgbreak);
    QCOMPARE(d.f.txtkey->text(), QStringLiteral("3."));
    click(d.f.imgclear);
    QCOMPARE(d.f.txtkey->text(), QString());
    // The keypad writes into the answer box even while the combo box has focus, and it leaves the
    // grade unchanged.
    d.f.cmbgrade->setFocus();
    click(d.f.imgdigits[7]);
    QCOMPARE(d.f.txtkey->text(), QStringLiteral("7"));
    QCOMPARE(d.f.cmbgrade->currentIndex(), 0);
    // Once the question is judged the box is read-only, so keypad input and clear leave "7" in
    // place.
    d.f.imgokClick();
    click(d.f.imgdigits[1]);
    click(d.f.imgclear);
    QCOMPARE(d.f.txtkey->text(), QStringLiteral("7"));
}

// Double-clicking the question puts its plain text on the clipboard and confirms with a dialog.
void TestDrillWindow::doubleClickCopiesTheQuestion() {
    Drill d;
    QTest::mouseDClick(d.f.txttopic, Qt::LeftButton);
    QCOMPARE(QGuiApplication::clipboard()->text(), d.f.current().text);
    QCOMPARE(d.t.dialogs->last()->caption, QStringLiteral("复制题目成功！"));
    QCOMPARE(d.t.dialogs->last()->text,
             QStringLiteral("本题已经成功的复制到剪贴板中！\r您可以用记事本等编辑器，将题目粘贴进去。"));
}

// QTEST_MAIN supplies main and the application object that the widget tests need.
QTEST_MAIN(TestDrillWindow)
#include "tst_kousuan.moc"
