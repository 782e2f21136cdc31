// When a lesson's scenes and steps happen, and the player that shows them, all
// on a clock the test moves by hand.

#include "materials/LessonCatalogue.h"
#include "materials/LessonPlayer.h"
#include "materials/LessonScript.h"
#include "materials/LessonTimeline.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {

// Builds a four-scene lesson from source text and checks how LessonTimeline turns its step times
// into scene lengths, step starts, step progress and frames. The timeline is started at a chosen
// time and then asked about later times; pause, resume, seek and replay change what those times
// map to. LessonPlayer gets the same script from a written .less file and a clock lambda that
// reads a local variable. Each tick, key or mouse event therefore sees exactly the time the test
// has just set.
const char* kLesson = R"(lessons 人教版 一年级上
lesson 3 数一数
scene 一
say 一二三四五 @2
wait 1
count 花 3 @3
scene 二
key 记住 @2
scene 三
say 六七 @1
scene 四
try 2＋3＝？ | 5 @10
)";

// Parses the source, checks it against the "rj" edition and returns the first lesson's script; the
// problem list is only asserted empty where Q_ASSERT is active.
Lesson::Script script() {
    LessonCatalogue catalogue;
    catalogue.load();
    LessonScript::TermSource t = LessonScript::parse(QString::fromUtf8(kLesson));
    LessonScript::check(t, *catalogue.edition(QStringLiteral("rj")), 0);
    Q_ASSERT(t.problems.isEmpty());
    return t.lessons.value(0).script;
}

} // namespace

class TestLessonPlayer : public QObject {
    Q_OBJECT
private slots:
    void timing();
    void pauseAndSeek();
    void idleUntilTheNextStep();
    void playerFollowsTheClock();
    void playerInput();
    void badFiles();
};

void TestLessonPlayer::timing() {
    const Lesson::Script s = script();
    LessonTimeline tl(s);
    const int in = LessonTimeline::kIntro, out = LessonTimeline::kOutro;
    QCOMPARE(tl.sceneCount(), 4);
    // The "@2", "wait 1" and "@3" steps give 2000, 1000 and 3000 ms, so scene 0 lasts the intro,
    // 6000 ms and the outro.
    QCOMPARE(tl.sceneLength(0), in + 2000 + 1000 + 3000 + out);
    QCOMPARE(tl.sceneLength(3), in + 10000); // the last scene stays, no fade
    // Step 2, the count, begins after the 2000 ms sentence and the 1000 ms wait, so at intro plus
    // 3000.
    QCOMPARE(tl.stepStart(0, 2), in + 3000);

    // Times passed from here on are absolute; the start of 1000 is subtracted, so frame(1000) is
    // the very beginning of scene 0.
    tl.start(1000);
    QCOMPARE(tl.frame(1000).scene, 0);
    QCOMPARE(tl.progress(0, 0, in - 1), -1.0); // the caption comes in first
    QVERIFY(tl.progress(0, 0, in + 100) > 0);
    QCOMPARE(tl.progress(0, 1, in + 2000), 1.0); // a pause does not move
    QCOMPARE(tl.progress(0, 2, in + 2999), -1.0);
    // Five ms past the end of scene 0 gives t = 5 in scene 1, because t counts from the start of
    // the current scene and not of the lesson.
    const LessonTimeline::Frame second = tl.frame(1000 + tl.sceneLength(0) + 5);
    QCOMPARE(second.scene, 1);
    QCOMPARE(second.t, 5);
    const qint64 end = 1000 + tl.totalLength();
    // finished turns true exactly at start plus totalLength, and later frames keep the last scene
    // instead of running past it.
    QVERIFY(!tl.frame(end - 1).finished);
    QVERIFY(tl.frame(end).finished);
    QCOMPARE(tl.frame(end + 99999).scene, 3);
}

void TestLessonPlayer::pauseAndSeek() {
    LessonTimeline tl(script());
    tl.start(0);
    // pause(1500) freezes t at 1500, whatever time later frames are asked for.
    tl.pause(1500);
    QVERIFY(tl.paused());
    QCOMPARE(tl.frame(9000).t, 1500); // time stands still
    QVERIFY(!tl.animating(9000));
    QCOMPARE(tl.nextChange(9000), LessonTimeline::kNever);
    tl.resume(9000);
    // Resuming at 9000 carries on from 1500, so 100 ms later t is 1600.
    QCOMPARE(tl.frame(9100).t, 1600);
    // seekScene restarts t at 0 in the chosen scene, and an index past the end is clamped to the
    // last scene.
    tl.seekScene(2, 9100);
    QCOMPARE(tl.frame(9100).scene, 2);
    QCOMPARE(tl.frame(9100).t, 0);
    tl.seekScene(99, 9100); // clamped to the last
    QCOMPARE(tl.frame(9100).scene, 3);
    tl.replay(20000);
    QCOMPARE(tl.frame(20000).scene, 0);
    QCOMPARE(tl.frame(20000).t, 0);
}

// Between steps nothing moves: the player need not draw until the next starts.
void TestLessonPlayer::idleUntilTheNextStep() {
    const Lesson::Script s = script();
    LessonTimeline tl(s);
    tl.start(0);
    const int in = LessonTimeline::kIntro;
    // anim is how long the sentence moves. From its end until the count at intro plus 3000, the
    // timeline reports no animation and names the count's start as its next change.
    const int sayEnd = in + s.scenes[0].steps[0].anim;
    QVERIFY(tl.animating(in + 10));
    QVERIFY(!tl.animating(sayEnd + 10));
    QCOMPARE(tl.nextChange(sayEnd + 10), qint64(in + 3000)); // the count begins
    QVERIFY(tl.animating(in + 3000));
}

void TestLessonPlayer::playerFollowsTheClock() {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("rj1_3.less"));
    QFile f(file);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(LessonScript::write(script()));
    f.close();

    qint64 now = 5000;
    // The clock lambda reads now by reference, and now is declared before the player so it
    // outlives it. The test moves time by changing now and then calling tick().
    LessonPlayer player(nullptr, [&now] { return now; });
    player.resize(650, 489);
    QVERIFY(player.load(file));
    QCOMPARE(player.frame().scene, 0);
    // nextTick is the delay the player asks for before its next tick: 33 while something moves,
    // the time left to the next step while idle, and -1 when nothing more will change.
    QCOMPARE(player.nextTick(), 33); // the caption is moving
    const QImage start = player.grabFrame(QSize(325, 245));
    // Half a second into the first sentence, the drawn frame must differ from the first one.
    now += LessonTimeline::kIntro + 500;
    player.tick();
    QVERIFY(player.grabFrame(QSize(325, 245)) != start);
    // Idle after the sentence: the timer waits for the count to start.
    now = 5000 + LessonTimeline::kIntro + player.script().scenes[0].steps[0].anim + 100;
    player.tick();
    // With the count at 5000 + intro + 3000 and now 100 ms past the sentence's anim, the wait
    // asked for is exactly the gap between the two.
    QCOMPARE(player.nextTick(), int(5000 + LessonTimeline::kIntro + 3000 - now));
    // Scene by scene to the end, where the player rests.
    now = 5000 + player.timeline().sceneLength(0) + 1;
    player.tick();
    QCOMPARE(player.frame().scene, 1);
    now = 5000 + player.timeline().totalLength() + 1;
    player.tick();
    QVERIFY(player.frame().finished);
    QCOMPARE(player.nextTick(), -1);
}

void TestLessonPlayer::playerInput() {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("rj1_3.less"));
    QFile f(file);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(LessonScript::write(script()));
    f.close();
    qint64 now = 0;
    LessonPlayer player(nullptr, [&now] { return now; });
    player.resize(650, 489);
    QVERIFY(player.load(file));
    now = 1200;
    // Space pauses at t = 1200; the player then asks for no ticks, and t is still 1200 once now
    // jumps to 60000.
    QTest::keyClick(&player, Qt::Key_Space);
    QVERIFY(player.frame().paused);
    QCOMPARE(player.nextTick(), -1);
    now = 60000;
    QCOMPARE(player.frame().t, 1200);
    // A left click while paused resumes from 1200, so at 60100 t is 1300.
    QTest::mouseClick(&player, Qt::LeftButton);
    QVERIFY(!player.frame().paused);
    now = 60100;
    QCOMPARE(player.frame().t, 1300);
    // Right moves to scene 1; with now unchanged, the Left that follows comes early in that scene.
    QTest::keyClick(&player, Qt::Key_Right);
    QCOMPARE(player.frame().scene, 1);
    QTest::keyClick(&player, Qt::Key_Left); // early in a scene: the one before
    QCOMPARE(player.frame().scene, 0);
    // At the end a click plays the lesson again.
    now += player.timeline().totalLength() + 10;
    QVERIFY(player.frame().finished);
    QTest::mouseClick(&player, Qt::LeftButton);
    QCOMPARE(player.frame().scene, 0);
    QCOMPARE(player.frame().t, 0);
}

void TestLessonPlayer::badFiles() {
    QTemporaryDir dir;
    LessonPlayer player;
    QString why;
    // A missing file fails, and the reason written into why contains "cannot open".
    QVERIFY(!player.load(dir.filePath(QStringLiteral("missing.less")), &why));
    QVERIFY(why.contains(QStringLiteral("cannot open")));
    QFile f(dir.filePath(QStringLiteral("bad.less")));
    QVERIFY(f.open(QIODevice::WriteOnly));
    // Bytes that are not a lesson must be refused, leaving the player unloaded and asking for no
    // ticks.
    f.write("CWS\x08not a lesson");
    f.close();
    QVERIFY(!player.load(f.fileName(), &why));
    QVERIFY(!player.loaded());
    QCOMPARE(player.nextTick(), -1);
}

// QTEST_MAIN because the player is a widget that is resized, drawn and sent input.
QTEST_MAIN(TestLessonPlayer)
#include "tst_lessonplayer.moc"
