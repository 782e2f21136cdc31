/*
 * Drives the login form against a test application that supplies a program folder, fake dialogs, a
 * fake music player and a clock. Each test builds a fresh TestApp and writes a profile database,
 * pictures or the edition file under its program folder. It then creates the form and calls
 * FormShow, cmbtypeChange or imgLoginClick, and checks widget text, session fields, stored files
 * and the recorded dialogs or music commands. Login tests also build the hub and call
 * createDataModule before clicking, because logging in hides the login form, shows the hub and
 * starts its timers.
 */
#include "ShellFixtures.h"
#include "TestApp.h"
#include "controls/StyledText.h"
#include "controls/TImage.h"
#include "shell/KESCenter.h"
#include "shell/UDMMath.h"
#include "shell/user_Login.h"

#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QtTest>

using namespace ShellFixtures;

// The login window: the profile panel, the edition file and the hand-over to the hub.
class TestLogin : public QObject {
    Q_OBJECT
private slots:
    void fallbackWithoutDatabase();
    void profileAndPicture();
    void pictureNameStaysInItsFolder();
    void editionFile_data();
    void editionFile();
    void editionFileWrittenOnlyAtLogin();
    void loginStoresDateAndStartsMusic_data();
    void loginStoresDateAndStartsMusic();
    void loginWithoutBankGoesOn();

private:
    // Places a 10 by 12 green bitmap at a path relative to the program folder: the empty writeFile
    // is checked first, then QImage saves BMP data over that same file.
    static void putPicture(TestApp& t, const QString& relative) {
        QImage img(10, 12, QImage::Format_RGB32);
        img.fill(Qt::green);
        QVERIFY(t.writeFile(relative, {}));
        QVERIFY(img.save(t.programDir() + "/" + relative, "BMP"));
    }
};

void TestLogin::fallbackWithoutDatabase() {
    TestApp t;
    // With no profile database the only picture present is selfimg/1.bmp, so the hasPicture check
    // below can only be met from that file.
    putPicture(t, "DATA/User/selfimg/1.bmp");
    Tfrm_user_Login f(t.app());
    f.FormShow();
    QCOMPARE(
        f.txtinfo->text(),
        QString("<Title1><Center>请注意：\r<Title2><Left>    "
                "您没有选择用户，请选择或创建一个用户，然后进行登录！\r"
                "<Text1><Left>    "
                "本软件操作简便,有非常智能的学习系统,可对小学数学1至6年级中的每个小节进行全面学习和测试；"
                "众多智能化的学习模块使学习有趣而不枯燥，娱乐性和针对性都非常强！"
                "软件能够智能记录孩子的学习情况，使孩子的学习和家长的辅导事半功倍！\r"
                "<Text2><Right>今天就开始吧……"));
    QVERIFY(f.imgself->hasPicture());
    QVERIFY(t.dialogs->boxes.isEmpty());

    // A file that is not a database is the same as none.
    QVERIFY(t.writeFile(UserFile, "not a database"));
    // Stale text is set first so the prefix check proves FormShow rewrote the panel rather than
    // leaving the old value.
    f.txtinfo->setText("old");
    f.FormShow();
    QVERIFY(f.txtinfo->text().startsWith("<Title1><Center>请注意："));
}

void TestLogin::profileAndPicture() {
    TestApp t;
    // The stored age 13 is shown as 16, three more, and the fifth field names the picture 2.bmp
    // placed next.
    QVERIFY(makeUser(t, UserFile, "'小明', '男', 13, '六年级', '2', '2026年12月12日', '5分3秒', '', '', 0"));
    putPicture(t, "DATA/User/selfimg/2.bmp");
    Tfrm_user_Login f(t.app());
    f.FormShow();
    const QStringList lines = f.txtinfo->text().split('\r');
    QVERIFY(lines.contains("年龄:16岁"));
    QVERIFY(lines.contains("上次学习时间：5分3秒"));
    QCOMPARE(lines.last(), QString("<Text2><Right>我是最棒的！"));
    QVERIFY(f.imgself->hasPicture());

    // Without a name the panel keeps what it showed.
    QVERIFY(makeUser(t, "DATA/User/empty.mat", "'', '男', 3, '', '', '', '', '', '', 0"));
    // QFile::rename does not replace an existing file, so the old database is removed before the
    // nameless one takes its name.
    QVERIFY(QFile::remove(t.programDir() + "/" + UserFile));
    QVERIFY(QFile::rename(t.programDir() + "/DATA/User/empty.mat", t.programDir() + "/" + UserFile));
    f.txtinfo->setText("kept");
    f.FormShow();
    QCOMPARE(f.txtinfo->text(), QString("kept"));
}

void TestLogin::pictureNameStaysInItsFolder() {
    TestApp t;
    putPicture(t, "DATA/User/secret.bmp");
    putPicture(t, "DATA/secret.bmp");
    // Each name tries to leave selfimg through a backslash, a slash, a bare parent reference or an
    // absolute path; bitmaps sit one and two folders up, so any escape would find a picture.
    for (const char* name : {"..\\secret", "../secret", "..", "/tmp/secret"}) {
        // On the first pass no database exists yet, so a failed remove is accepted as long as the
        // file is absent.
        QVERIFY(QFile::remove(t.programDir() + "/" + UserFile) ||
                !QFile::exists(t.programDir() + "/" + UserFile));
        QVERIFY(makeUser(t, UserFile, QString("'小明', '男', 3, '', '%1', '', '', '', '', 0").arg(name)));
        Tfrm_user_Login f(t.app());
        f.FormShow();
        QVERIFY2(!f.imgself->hasPicture(), name);
    }
}

void TestLogin::editionFile_data() {
    QTest::addColumn<QByteArray>("content"); // "missing": no file
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("edition");
    QTest::newRow("missing") << QByteArray("missing") << 0 << "人教版";
    QTest::newRow(" 3 ") << QByteArray(" 3 ") << 2 << "北师大版";
    QTest::newRow("2 with CRLF") << QByteArray("2\r\n") << 1 << "苏教版";
    QTest::newRow("rubbish") << QByteArray("\xff\xfe") << 0 << "人教版";
}

void TestLogin::editionFile() {
    QFETCH(QByteArray, content);
    QFETCH(int, index);
    QFETCH(QString, edition);
    TestApp t;
    if (content != "missing")
        QVERIFY(t.writeFile("DATA/new.txt", content));
    Tfrm_user_Login f(t.app());
    // The combo index, the session edition and the title all come from the file read while the
    // form is constructed, before any FormShow.
    QCOMPARE(f.cmbtype->currentIndex(), index);
    QCOMPARE(t->session.gLoginEdition, edition);
    QCOMPARE(f.AAText1->text(), "<Title1><Center>《Quorvel》－－" + edition);
}

void TestLogin::editionFileWrittenOnlyAtLogin() {
    TestApp t;
    const QString file = t.programDir() + "/DATA/new.txt";
    {
        // This form lives in its own scope and is destroyed before the file check, so neither
        // changing the combo nor closing or destroying the form may create the edition file.
        Tfrm_user_Login f(t.app());
        f.cmbtype->setCurrentIndex(1);
        f.cmbtypeChange();
        QCOMPARE(t->session.gLoginEdition, QString("苏教版"));
        QCOMPARE(f.AAText1->text(), QString("<Title1><Center>《Quorvel》－－苏教版"));
        f.close();
    }
    QVERIFY(!QFile::exists(file));

    Tfrm_user_Login f(t.app());
    f.cmbtype->setCurrentIndex(1);
    f.cmbtypeChange();
    f.imgLoginClick();
    QFile in(file);
    QVERIFY(in.open(QIODevice::ReadOnly));
    // The file holds the one-based number: combo index 1 is written as 2, the same value
    // editionFile reads back as index 1.
    QCOMPARE(in.readAll().trimmed(), QByteArray("2"));
    // The next start selects it again.
    Tfrm_user_Login again(t.app());
    QCOMPARE(again.cmbtype->currentIndex(), 1);
}

void TestLogin::loginStoresDateAndStartsMusic_data() {
    QTest::addColumn<QString>("row"); // empty: a profile table without a row
    QTest::addColumn<QByteArray>("state");
    QTest::addColumn<bool>("music");
    // The on and off rows differ in one state byte, which alone decides whether music starts; the
    // empty row leaves the profile table with no row at all.
    QTest::newRow("music on") << "'小明', '男', 3, '', '', '', '', '', '', 0"
                              << QByteArray::fromHex("000100000001") << true;
    QTest::newRow("music off") << "'小明', '男', 3, '', '', '', '', '', '', 0"
                               << QByteArray::fromHex("000000000001") << false;
    QTest::newRow("table without a row") << "" << QByteArray::fromHex("000100000001") << true;
}

void TestLogin::loginStoresDateAndStartsMusic() {
    QFETCH(QString, row);
    QFETCH(QByteArray, state);
    QFETCH(bool, music);
    TestApp t;
    QVERIFY(makeUser(t, UserFile, row));
    // The question bank file is copied so login succeeds without the error box that
    // loginWithoutBankGoesOn expects.
    QVERIFY(t.copyBuiltData("PepMath.mth"));
    t.registry->writeBinary("state", state);
    Tfrm_user_Login login(t.app());
    TfrmKESCenter hub(t.app());
    t->createDataModule();
    login.show();
    QVERIFY(t.music->commands.isEmpty());

    login.imgLoginClick();
    QVERIFY(t.dialogs->boxes.isEmpty());
    int rows = 0;
    // selfinfo returns the stored study date and counts the profile rows; exactly one row
    // afterwards means that for the empty table login inserted a row.
    QCOMPARE(selfinfo(t.programDir() + "/" + UserFile, "LastStudyDate", &rows).toString(),
             QString("2026年12月13日"));
    QCOMPARE(rows, 1);
    QVERIFY(!login.isVisible());
    QVERIFY(hub.isVisible());
    // No edition file was written, so the hub gets the default first edition.
    QCOMPARE(t->session.gEdition, QString("人教版"));
    QVERIFY(hub.Timer1.isActive());
    QCOMPARE(hub.Timer1Tag, 0);

    // The music starts 100 ms later, once.
    QVERIFY(t.music->commands.isEmpty());
    QVERIFY(hub.Timer2.isActive());
    // QTRY_VERIFY spins the event loop until the single-shot music timer has fired, so the
    // commands below are checked only after it ran.
    QTRY_VERIFY(!hub.Timer2.isActive());
    const QString bg = t.dataDir() + "/bgsnd/bgsound.mid";
    QCOMPARE(t.music->commands,
             music ? QStringList({"open " + bg + " alias mid", "play mid notify"}) : QStringList());
    QCOMPARE(t->session.gMusicPlaying, music);
}

void TestLogin::loginWithoutBankGoesOn() {
    TestApp t;
    QVERIFY(makeUser(t, UserFile, "'小明', '男', 3, '', '', '', '', '', '', 0"));
    Tfrm_user_Login login(t.app());
    TfrmKESCenter hub(t.app());
    t->createDataModule();
    login.show();
    login.imgLoginClick();
    // Without the question bank exactly one box with caption A appears and no study date is
    // stored, yet the hub still opens and the edition file is still written.
    QCOMPARE(t.dialogs->boxes.size(), 1);
    QCOMPARE(t.dialogs->boxes[0].caption, DatabaseBoxes::caption(DatabaseBoxes::Box::A));
    QCOMPARE(selfinfo(t.programDir() + "/" + UserFile, "LastStudyDate").toString(), QString());
    QVERIFY(hub.isVisible());
    QVERIFY(QFile::exists(t.programDir() + "/DATA/new.txt"));
}

QTEST_MAIN(TestLogin)
#include "tst_login.moc"
