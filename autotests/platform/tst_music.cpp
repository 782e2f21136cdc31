/*
 * Drives SdlMusicDevice through its text commands on one SdlAudio opened for the whole run: open
 * with an alias, play with notify, status, seek, stop and close. send returns the reply text and
 * reports success through an optional bool. The sound file comes from the QUORVEL_BUILD_DATA
 * folder, and initTestCase fails the run if that file or the audio output is missing.
 */
#include "platform/Sound.h"

#include <QSignalSpy>
#include <QThread>
#include <QtTest>

// The music device on the silent dummy driver: the command strings the hub
// sends, and the end notice arriving on the GUI thread.
class TestMusic : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void playEndsWithNoticeOnGuiThread();
    void stopNotifyAndClose();
    void badCommandsFailQuietly_data();
    void badCommandsFailQuietly();
    void soundsFromFileAndMemory();

private:
    QString m_short; // a short sound file played as music
    // Created once in initTestCase; every device and sound in the tests is constructed from it.
    std::unique_ptr<SdlAudio> m_audio;
};

void TestMusic::initTestCase() {
    m_short = qEnvironmentVariable("QUORVEL_BUILD_DATA") + QStringLiteral("/bgsnd/right.WAV");
    QVERIFY2(QFileInfo::exists(m_short), qPrintable(m_short));
    m_audio = std::make_unique<SdlAudio>();
    QVERIFY(m_audio->isOpen());
}

void TestMusic::playEndsWithNoticeOnGuiThread() {
    SdlMusicDevice dev(*m_audio);
    // Records the thread the notified slot runs on, to compare it with the test's own thread once
    // the play ends.
    QThread* guiThread = QThread::currentThread();
    QThread* noticeThread = nullptr;
    QStringList aliases;
    connect(&dev, &MusicDevice::notified, this, [&](const QString& a) {
        aliases << a;
        noticeThread = QThread::currentThread();
    });
    bool ok = false;
    dev.send(QStringLiteral("open ") + m_short + QStringLiteral(" alias mid"), &ok);
    QVERIFY(ok);
    dev.send(QStringLiteral("play mid notify"), &ok);
    QVERIFY(ok);
    QCOMPARE(dev.send(QStringLiteral("status mid mode")), QStringLiteral("playing"));
    // The play lasts as long as the short file; up to 10 s is allowed for the end notice, which
    // reaches the slot while QTRY spins the event loop.
    QTRY_COMPARE_WITH_TIMEOUT(aliases, QStringList{"mid"}, 10000);
    QCOMPARE(noticeThread, guiThread);
    QCOMPARE(dev.send(QStringLiteral("status mid mode")), QStringLiteral("stopped"));
    // The hub's loop: seek to start and play again.
    dev.send(QStringLiteral("seek mid to start"));
    dev.send(QStringLiteral("play mid notify"));
    QCOMPARE(dev.send(QStringLiteral("status mid mode")), QStringLiteral("playing"));
    // The second play, after seeking to start, must send its own notice, making two in all.
    QTRY_COMPARE_WITH_TIMEOUT(aliases.size(), 2, 10000);
    // Opening the alias again while it is open leaves it open and playable.
    dev.send(QStringLiteral("open ") + m_short + QStringLiteral(" alias mid"), &ok);
    QVERIFY(!ok);
    dev.send(QStringLiteral("play mid notify"), &ok);
    QVERIFY(ok);
    dev.send(QStringLiteral("close mid"));
}

void TestMusic::stopNotifyAndClose() {
    SdlMusicDevice dev(*m_audio);
    QSignalSpy spy(&dev, &MusicDevice::notified);
    dev.send(QStringLiteral("open ") + m_short + QStringLiteral(" alias mid"));
    dev.send(QStringLiteral("play mid notify"));
    dev.send(QStringLiteral("stop mid notify"));
    // A stop with notify must send the single notice itself, without waiting for the file to end.
    QTRY_COMPARE(spy.count(), 1);
    QCOMPARE(dev.send(QStringLiteral("status mid mode")), QStringLiteral("stopped"));
    QTest::qWait(300);
    QCOMPARE(spy.count(), 1); // no second notice from the halted play
    dev.send(QStringLiteral("close mid"));
    // After close the alias is unknown, and status answers "not ready".
    QCOMPARE(dev.send(QStringLiteral("status mid mode")), QStringLiteral("not ready"));
}

void TestMusic::badCommandsFailQuietly_data() {
    QTest::addColumn<QString>("command");
    QTest::newRow("missing file") << "open /no/such/file.mid alias mid";
    QTest::newRow("not music") << "open /etc/hostname alias mid";
    QTest::newRow("no alias") << "open /x.mid";
    QTest::newRow("unknown alias") << "play other notify";
    QTest::newRow("garbage") << "hello";
    QTest::newRow("empty") << "";
}

void TestMusic::badCommandsFailQuietly() {
    QFETCH(QString, command);
    SdlMusicDevice dev(*m_audio);
    // ok starts true, so the check shows that send itself set it to false for each bad command.
    bool ok = true;
    dev.send(command, &ok);
    QVERIFY(!ok);
}

void TestMusic::soundsFromFileAndMemory() {
    SdlSound s(*m_audio);
    s.playFile(m_short);
    s.playFile(QStringLiteral("/no/such.wav")); // silence, not an error
    QFile f(m_short);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray wav = f.readAll();
    s.playMemory(wav);
    s.playMemory(wav); // a new sound cuts the one playing
    // Nothing is asserted here: each call, including the missing file and the bytes that are not a
    // wav, only has to return without crashing.
    s.playMemory(QByteArray("not a wav"));
    s.stop();
}

QTEST_GUILESS_MAIN(TestMusic)
#include "tst_music.moc"
