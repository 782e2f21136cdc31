/*
 * Drives the runner that steps through a test paper and the marking of the handed-in paper.
 * TestRunner writes its position and answers into the TestState it is given: Section mode uses the
 * topic fields, Comprehensive mode the unit fields, and handing in copies both modes' answers into
 * the paper fields. A runner must be loaded and then started before navigation, answers or hand-in
 * take effect. Marking::markPaper turns a list of answer pairs into a score, counts and a
 * formatted list of wrong question numbers.
 */
#include "practice/Marking.h"
#include "practice/TestRunner.h"
#include "practice/TestState.h"

#include <QtTest>

using Mode = TestRunner::Mode;
using State = TestRunner::State;

// Registering these types lets them serve as QTest data columns.
Q_DECLARE_METATYPE(Mode)
Q_DECLARE_METATYPE(Marking::PaperQuestion)

class TestTestRunner : public QObject {
    Q_OBJECT
private slots:
    void navigation_data();
    void navigation();
    void startNeedsAQuestion();
    void answersFollowTheQuestion();
    void handIn_data();
    void handIn();
    void profiles();
    void clock_data();
    void clock();
    void markPaper_data();
    void markPaper();
};

// A script of steps on a four-question paper: s start, p previous, n next, gK go
// to K. After the script: the question shown, whether previous and next are
// enabled and what lblcurrent says.
void TestTestRunner::navigation_data() {
    QTest::addColumn<QString>("steps");
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("back");
    QTest::addColumn<bool>("on");
    QTest::addColumn<QString>("current");
    QTest::newRow("ready") << "" << 0 << false << false << "0";
    // Before start the index stays 0 and no movement is possible.
    QTest::newRow("moving before the start does nothing") << "n n p g3" << 0 << false << false << "0";
    QTest::newRow("started at the first") << "s" << 1 << false << true << "1";
    QTest::newRow("previous at the first does nothing") << "s p" << 1 << false << true << "1";
    QTest::newRow("next") << "s n" << 2 << true << true << "2";
    QTest::newRow("to the last") << "s n n n" << 4 << true << false << "4";
    QTest::newRow("next after the last does nothing") << "s n n n n" << 4 << true << false << "4";
    QTest::newRow("back from the last") << "s n n n p" << 3 << true << true << "3";
    QTest::newRow("find the last") << "s g4" << 4 << true << false << "4";
    QTest::newRow("find the first") << "s g4 g1" << 1 << false << true << "1";
    // goTo ignores numbers outside 1 to 4, so the position stays at 2.
    QTest::newRow("find out of range stays") << "s g2 g5 g0" << 2 << true << true << "2";
    QTest::newRow("a second start does nothing") << "s n s" << 2 << true << true << "2";
}

void TestTestRunner::navigation() {
    QFETCH(QString, steps);
    TestState t;
    TestRunner r(Mode::Section, t);
    r.load({1, 2, 3, 4});
    for (const QString& s : steps.split(u' ', Qt::SkipEmptyParts)) {
        if (s == QLatin1String("s"))
            r.start();
        else if (s == QLatin1String("p"))
            r.previous();
        else if (s == QLatin1String("n"))
            r.next();
        else
            r.goTo(s.mid(1).toInt());
    }
    QTEST(r.index(), "index");
    // In Section mode the runner mirrors its index into the state's topic index.
    QTEST(t.topicindex, "index");
    QTEST(r.canGoBack(), "back");
    QTEST(r.canGoOn(), "on");
    QTEST(r.currentText(), "current");
}

void TestTestRunner::startNeedsAQuestion() {
    TestState t;
    TestRunner r(Mode::Comprehensive, t);
    // With nothing loaded, start and handIn both fail and the runner stays Ready, so closing needs
    // no confirmation.
    r.load({});
    QVERIFY(!r.start());
    QCOMPARE(r.state(), State::Ready);
    QVERIFY(!r.handIn());
    QVERIFY(!r.asksBeforeClosing());
    // One question: no previous, no next.
    r.load({7});
    QVERIFY(r.start());
    QVERIFY(!r.canGoBack() && !r.canGoOn());
    QCOMPARE(r.currentRecord(), 7);
    // A started test asks before closing.
    QVERIFY(r.asksBeforeClosing());
}

void TestTestRunner::answersFollowTheQuestion() {
    TestState t;
    TestRunner r(Mode::Comprehensive, t);
    r.load({5, 3, 9});
    // Answers given before start are dropped.
    r.setAnswer(QStringLiteral("ignored")); // before the start
    // Unit answers are held one-based: three questions give four slots, slot 0 unused.
    QCOMPARE(t.unitanswers, QStringList(4, QString()));
    QCOMPARE(t.unitcount, 3);
    r.start();
    r.setAnswer(QStringLiteral("A"));
    r.next();
    QCOMPARE(r.currentRecord(), 3);
    r.setAnswer(QStringLiteral("√"));
    r.goTo(3);
    r.setAnswer(QStringLiteral("12"));
    r.goTo(1);
    QCOMPARE(r.answer(1), QStringLiteral("A"));
    QCOMPARE(t.unitanswers, (QStringList{"", "A", "√", "12"}));
    // Record numbers use the same one-based layout, with 0 in slot 0.
    QCOMPARE(t.unitrecno, (QList<int>{0, 5, 3, 9}));
    QCOMPARE(t.unitindex, 1);
    // The section's variables are not touched.
    QVERIFY(t.myanswers.isEmpty() && t.topicindex == 0 && t.topiccount == 0);
    // Loading again starts over.
    r.load({1, 2});
    // A new load resets the state to Ready, clears the answers to count plus one slots and sets
    // the index back to 0.
    QCOMPARE(r.state(), State::Ready);
    QCOMPARE(t.unitanswers, QStringList(3, QString()));
    QCOMPARE(t.unitindex, 0);
}

void TestTestRunner::handIn_data() {
    QTest::addColumn<Mode>("mode");
    QTest::addColumn<bool>("unit");
    QTest::newRow("section") << Mode::Section << false;
    QTest::newRow("comprehensive") << Mode::Comprehensive << true;
}

void TestTestRunner::handIn() {
    QFETCH(Mode, mode);
    QFETCH(bool, unit);
    TestState t;
    t.unittitle = QStringLiteral("一年级上期末测试");
    // Five stale answers are replaced outright, not merged, by the three handed in.
    t.paperanswers = QStringList{"old", "old", "old", "old", "old"};
    TestRunner r(mode, t);
    r.load({4, 2, 6});
    r.start();
    r.setAnswer(QStringLiteral("B"));
    r.goTo(3);
    r.setAnswer(QStringLiteral("7"));
    QVERIFY(r.handIn());
    QCOMPARE(r.state(), State::HandedIn);
    // After hand-in the current text is -1 and every move is refused.
    QCOMPARE(r.currentText(), QStringLiteral("-1"));
    QVERIFY(!r.asksBeforeClosing());
    QVERIFY(!r.canGoBack() && !r.canGoOn() && !r.next());
    // Paper answers are zero-based, without the unused slot, and an unanswered question is stored
    // as an empty string.
    QCOMPARE(t.paperanswers, (QStringList{"B", "", "7"}));
    QCOMPARE(t.paperrecno, (QList<int>{4, 2, 6}));
    QCOMPARE(t.papercount, 3);
    QCOMPARE(t.isunittest, unit);
    // Only Comprehensive mode marks the paper as a unit test and copies the unit title.
    QCOMPARE(t.unittesttitle, unit ? QStringLiteral("一年级上期末测试") : QString());
    // A second hand-in is refused.
    QVERIFY(!r.handIn());
}

void TestTestRunner::profiles() {
    const TestRunner::Profile s = TestRunner::profile(Mode::Section);
    const TestRunner::Profile c = TestRunner::profile(Mode::Comprehensive);
    // The two modes have opposite settings for asking before adding to the favourites, showing
    // points and showing the title.
    QVERIFY(s.asksBeforeFavourite && !c.asksBeforeFavourite);
    QVERIFY(s.showsPoints && !c.showsPoints);
    QVERIFY(!s.titleVisible && c.titleVisible);
    QCOMPARE(c.info, QStringLiteral("说明：错题可直接加入收藏夹，可有针对性的复习！"));
    QCOMPARE(c.helpPage, QStringLiteral("智能综合测试.htm"));
    QCOMPARE(s.helpPage, QStringLiteral("同步小节测试.htm"));
    QCOMPARE(c.startText,
             QStringLiteral("现在将带您马上进入智能综合测试。\r点击\"确定\"按钮将开始测试，同时计时开始！"
                            "\r若您没有准备好，请点击\"取消\"按钮。"));
    QCOMPARE(s.startText,
             QStringLiteral("现在将带您马上进入本节题目的测试。\r点击\"确定\"按钮将开始测试，同时计时开始！"
                            "\r若您没有准备好，请点击\"取消\"按钮。"));
    QCOMPARE(c.nothingToPrint, QStringLiteral("当前没有可供打印的题目！"));
    QCOMPARE(s.nothingToPrint, QStringLiteral("本小节没有可供打印的题目！"));
}

void TestTestRunner::clock_data() {
    QTest::addColumn<Mode>("mode");
    QTest::addColumn<qint64>("seconds");
    QTest::addColumn<QString>("text");
    QTest::newRow("section start") << Mode::Section << qint64(0) << "0:00:00";
    QTest::newRow("section 7:05") << Mode::Section << qint64(425) << "0:07:05";
    // Comprehensive mode pads the leading field to two digits; Section mode prints a single 0
    // there.
    QTest::newRow("comprehensive 7:05") << Mode::Comprehensive << qint64(425) << "00:07:05";
    QTest::newRow("comprehensive 12:40") << Mode::Comprehensive << qint64(760) << "00:12:40";
    // Minutes stay at two digits: 101 minutes 9 seconds shows as 01:09.
    QTest::newRow("minutes keep two digits") << Mode::Comprehensive << qint64(101 * 60 + 9) << "00:01:09";
}

void TestTestRunner::clock() {
    QFETCH(Mode, mode);
    QFETCH(qint64, seconds);
    QFETCH(QString, text);
    QCOMPARE(TestRunner::clockText(mode, seconds), text);
    TestState t;
    TestRunner r(mode, t);
    r.load({1});
    r.start();
    // Each tick adds one second, so the running clock must match the static formatter.
    for (qint64 i = 0; i < seconds; ++i)
        r.tick();
    QCOMPARE(r.clockText(), text);
}

void TestTestRunner::markPaper_data() {
    QTest::addColumn<QList<Marking::PaperQuestion>>("paper");
    QTest::addColumn<bool>("unit");
    QTest::addColumn<int>("score");
    QTest::addColumn<int>("right");
    QTest::addColumn<QString>("wrongList");
    using Q = Marking::PaperQuestion;
    QTest::newRow("section: the last two right")
        << QList<Q>{{"2", "3", 10}, {"B", "A", 20}, {"√", "√", 30}, {"5", "5", 40}} << false << 70 << 2
        << " 1, 2,";
    // An empty given answer against a real answer is wrong, while two empty strings count as a
    // match.
    QTest::newRow("section: unanswered is wrong")
        << QList<Q>{{"2", "", 50}, {"", "", 50}} << false << 50 << 1 << " 1,";
    // The fourth field false marks a question as absent, and it is wrong whatever its strings are.
    QTest::newRow("section: a missing row is wrong even if both are empty")
        << QList<Q>{{"", "", 50, false}, {"4", "4", 50}} << false << 50 << 1 << " 1,";
    // Answers are compared as stored, with no normalization: 3/4 does not match the division-sign
    // form.
    QTest::newRow("answers match exactly")
        << QList<Q>{{"3÷4", "3/4", 50}, {"3÷4", "3÷4", 50}} << false << 50 << 1 << " 1,";
    QList<Q> fifty;
    for (int k = 1; k <= 50; ++k)
        fifty << Q{"1", k <= 37 ? "1" : "2", 2};
    QTest::newRow("comprehensive: 37 of 50 is 74")
        << fifty << true << 74 << 37 << "38,39,40,41,42,43,\r44,45,46,47,48,49,\r50,";
    QTest::newRow("comprehensive: percent rounds down")
        << QList<Q>{{"1", "1"}, {"1", "1"}, {"1", "0"}} << true << 66 << 2 << " 3,";
    QTest::newRow("empty paper") << QList<Q>{} << true << 0 << 0 << "";
}

void TestTestRunner::markPaper() {
    QFETCH(QList<Marking::PaperQuestion>, paper);
    QFETCH(bool, unit);
    const Marking::MarkedPaper m = Marking::markPaper(paper, unit);
    QTEST(m.score, "score");
    QTEST(m.rightCount, "right");
    QTEST(m.wrongList, "wrongList");
    // Every question counts as right or wrong, the right list has one entry per question, and
    // wrongNumbers holds one entry per wrong answer.
    QCOMPARE(m.rightCount + m.wrongCount, int(paper.size()));
    QCOMPARE(m.right.size(), paper.size());
    QCOMPARE(m.wrongNumbers.size(), m.wrongCount);
}

QTEST_GUILESS_MAIN(TestTestRunner)
#include "tst_testrunner.moc"
