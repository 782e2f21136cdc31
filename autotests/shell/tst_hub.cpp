/*
 * Drives the hub window and the login window against TestApp's recording fakes for music, dialogs
 * and the shell. The tests cover re-login, background music looping, the study time stored at
 * close, backup, restore and starting the album program. LoggedIn builds a session whose user
 * database holds one profile, 小明, then logs in and clears what was recorded on the way. Each test
 * therefore sees only the music commands and message boxes its own actions produce. Stored values
 * are read back through selfinfo's own connection, separate from the one the program uses.
 */
#include "ShellFixtures.h"
#include "TestApp.h"
#include "controls/StyledText.h"
#include "controls/TImage.h"
#include "shell/KESCenter.h"
#include "shell/UDMMath.h"
#include "shell/user_Login.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QtTest>
#include <memory>

using namespace ShellFixtures;
using Result = Dialogs::Result;

// A logged-in session: user database, question bank, login window and hub.
struct LoggedIn {
    // Byte 1 of the registry state decides whether the login starts the background music: with 01
    // it does, with 00 no music commands are recorded.
    explicit LoggedIn(const QByteArray& state = QByteArray::fromHex("000100000001")) {
        ok = makeUser(t, UserFile, "'小明', '男', 3, '一年级', '', '', '', '', '', 0") &&
             t.copyBuiltData("PepMath.mth");
        t.registry->writeBinary("state", state);
        login = std::make_unique<Tfrm_user_Login>(t.app());
        hub = std::make_unique<TfrmKESCenter>(t.app());
        t->createDataModule();
        login->show();
        login->imgLoginClick();
        // Runs the hub's Timer2 handler once, directly, after the login click.
        hub->Timer2Timer();
        // Cleared so later comparisons count only what the test itself triggers.
        t.music->commands.clear();
        t.dialogs->boxes.clear();
    }
    QString userFile() const { return t.programDir() + "/" + UserFile; }
    QString name(const QString& file) const { return selfinfo(file, "myname").toString(); }

    TestApp t;
    bool ok = false;
    std::unique_ptr<Tfrm_user_Login> login;
    std::unique_ptr<TfrmKESCenter> hub;
};

class TestHub : public QObject {
    Q_OBJECT
private slots:
    void relogin_data();
    void relogin();
    void musicLoopsUntilStopped();
    void studyTimeAtClose();
    void backup_data();
    void backup();
    void restore_data();
    void restore();
    void albumStartsBesideTheProgram_data();
    void albumStartsBesideTheProgram();
};

void TestHub::relogin_data() {
    QTest::addColumn<Result>("answer");
    QTest::addColumn<QByteArray>("state");
    QTest::addColumn<QStringList>("commands");
    // Cancelling sends no music command. Confirming stops the music only when byte 1 of the state
    // turned it on.
    QTest::newRow("cancel") << Result::Cancel << QByteArray::fromHex("000100000001") << QStringList();
    QTest::newRow("confirm") << Result::Ok << QByteArray::fromHex("000100000001")
                             << QStringList{"stop mid notify"};
    QTest::newRow("confirm, music off") << Result::Ok << QByteArray::fromHex("000000000001") << QStringList();
}

void TestHub::relogin() {
    QFETCH(Result, answer);
    QFETCH(QByteArray, state);
    QFETCH(QStringList, commands);
    LoggedIn s(state);
    QVERIFY(s.ok);
    s.hub->selectCategory(s.hub->button("imgset"));
    // 3725 seconds is 62 × 60 + 5, stored as 62分5秒.
    s.hub->Timer1Tag = 3725;
    s.t.dialogs->answers << answer;
    s.hub->imgcxdlClick();

    QCOMPARE(s.t.dialogs->boxes.size(), 1);
    QCOMPARE(s.t.dialogs->boxes[0].caption, QString("重新登录？"));
    QCOMPARE(s.t.dialogs->boxes[0].text,
             QString("您确定要重新登录吗?\r点击\"确定\"按钮,将退出当前用户,转入登录界面。"));
    QCOMPARE(s.t.music->commands, commands);
    if (answer == Result::Cancel) {
        QVERIFY(s.hub->isVisible());
        QVERIFY(!s.login->isVisible());
        // Cancel leaves the settings category selected and stores no time. Confirm stores the time
        // and resets the hub to Study.
        QCOMPARE(s.hub->selected, HubModules::Settings);
        QCOMPARE(selfinfo(s.userFile(), "LastStudyTime").toString(), QString());
        QVERIFY(s.hub->Timer1.isActive());
        return;
    }
    QVERIFY(!s.hub->isVisible());
    QVERIFY(s.login->isVisible());
    QCOMPARE(s.hub->selected, HubModules::Study);
    QCOMPARE(selfinfo(s.userFile(), "LastStudyTime").toString(), QString("62分5秒"));
    // The login shows the stored time: it was written before the login was shown.
    QVERIFY(s.login->txtinfo->text().split('\r').contains("上次学习时间：62分5秒"));

    // The end notice of the stop does not start the music again…
    s.t.music->commands.clear();
    s.t.music->finish();
    QVERIFY(!s.t.music->commands.contains("play mid notify"));
    // …the next login does.
    s.t.music->commands.clear();
    s.login->imgLoginClick();
    QVERIFY(s.hub->isVisible());
    // A new login starts the study timer from zero, and Timer2 is polled until it stops.
    QCOMPARE(s.hub->Timer1Tag, 0);
    QTRY_VERIFY(!s.hub->Timer2.isActive());
    const QString bg = s.t.dataDir() + "/bgsnd/bgsound.mid";
    QCOMPARE(s.t.music->commands,
             state[1] ? QStringList({"open " + bg + " alias mid", "play mid notify"}) : QStringList());
}

void TestHub::musicLoopsUntilStopped() {
    LoggedIn s;
    QVERIFY(s.ok);
    s.t.music->status = "stopped";
    s.t.music->finish();
    // At the end notice the hub asks for the status; when stopped it rewinds and plays again, when
    // still playing it does nothing more, and a notice for another alias is ignored.
    QCOMPARE(s.t.music->commands, QStringList({"status mid mode", "seek mid to start", "play mid notify"}));
    s.t.music->commands.clear();
    s.t.music->status = "playing";
    s.t.music->finish();
    QCOMPARE(s.t.music->commands, QStringList({"status mid mode"}));
    s.t.music->commands.clear();
    s.t.music->finish("other");
    QVERIFY(s.t.music->commands.isEmpty());
}

void TestHub::studyTimeAtClose() {
    LoggedIn s;
    QVERIFY(s.ok);
    // Closing the hub stores the elapsed time as 62分5秒, the same as re-login does.
    s.hub->Timer1Tag = 3725;
    s.hub->close();
    QCOMPARE(selfinfo(s.userFile(), "LastStudyTime").toString(), QString("62分5秒"));
}

void TestHub::backup_data() {
    QTest::addColumn<QString>("target"); // below a temporary folder; empty: cancelled
    QTest::addColumn<bool>("folderExists");
    QTest::newRow("plain") << "备份.mat" << true;
    // "很长的文件夹名字/" is 9 characters, and 12 of them give 108 before the file name.
    QTest::newRow("path far longer than 100 characters")
        << QString("很长的文件夹名字/").repeated(12) + "学习记录备份.mat" << true;
    // The parent folder is not created, so the copy fails and no file may be left behind.
    QTest::newRow("folder that does not exist") << "missing/x.mat" << false;
    // No file is queued, so the save dialog yields none and no message box follows.
    QTest::newRow("cancelled") << "" << true;
}

void TestHub::backup() {
    QFETCH(QString, target);
    QFETCH(bool, folderExists);
    LoggedIn s;
    QVERIFY(s.ok);
    QTemporaryDir dir;
    const QString file = dir.path() + "/" + target;
    if (!target.isEmpty()) {
        if (folderExists)
            QVERIFY(QDir().mkpath(QFileInfo(file).absolutePath()));
        s.t.dialogs->files << file;
    }
    s.hub->backupClick();
    QCOMPARE(s.t.dialogs->fileDialogTitles, QStringList{"请输入用户记录要备份的路径和文件名！"});
    if (target.isEmpty()) {
        QVERIFY(s.t.dialogs->boxes.isEmpty());
        return;
    }
    QCOMPARE(s.t.dialogs->boxes.size(), 1);
    if (folderExists) {
        QCOMPARE(s.t.dialogs->boxes[0].caption, QString("学习记录备份成功！"));
        QCOMPARE(s.t.dialogs->boxes[0].text, QString("学习记录已经成功备份到了您的系统中！"));
        // The copy holds the live profile, so its myname is 小明.
        QCOMPARE(s.name(file), QString("小明"));
    } else {
        QCOMPARE(s.t.dialogs->boxes[0].icon, Dialogs::Icon::Error);
        QCOMPARE(s.t.dialogs->boxes[0].caption, QString("学习记录备份出错！"));
        QCOMPARE(s.t.dialogs->boxes[0].text, QString("学习记录备份出错，您可以手工来备份学习记录！"));
        QVERIFY(!QFile::exists(file));
    }
}

void TestHub::restore_data() {
    // "good", "other name", "folder name", "not a database", "live", "cancel"
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<bool>("readOnly"); // the record in use is read-only
    QTest::addColumn<bool>("success");
    QTest::addColumn<QString>("liveName"); // myname of the record in use afterwards
    QTest::newRow("good file") << "good" << false << true << "小红";
    // Whatever the file is called, it replaces the record in use and nothing else.
    QTest::newRow("file with another name") << "other name" << false << true << "小红";
    // A file named selfimg, the same as the pictures folder beside the user record, must still
    // only replace the record.
    QTest::newRow("file named like a folder") << "folder name" << false << true << "小红";
    QTest::newRow("not a database") << "not a database" << false << false << "小明";
    QTest::newRow("the live file itself") << "live" << false << true << "小明";
    // A read-only live record makes the restore fail and keeps 小明.
    QTest::newRow("read-only record") << "good" << true << false << "小明";
    QTest::newRow("question cancelled") << "cancel" << false << false << "小明";
}

void TestHub::restore() {
    QFETCH(QString, chosen);
    QFETCH(bool, readOnly);
    QFETCH(bool, success);
    QFETCH(QString, liveName);
    LoggedIn s;
    QVERIFY(s.ok);
    s.hub->selectCategory(s.hub->button("imgset"));
    QTemporaryDir dir;
    QString file;
    const QString pictures = s.t.programDir() + "/DATA/User/selfimg";
    QVERIFY(QDir().mkpath(pictures));
    QFile picture(pictures + "/1.bmp");
    QVERIFY(picture.open(QIODevice::WriteOnly));
    picture.close();
    if (chosen == "good" || chosen == "other name" || chosen == "folder name") {
        file = dir.path() + (chosen == "good"         ? "/默认用户.mat"
                             : chosen == "other name" ? "/备份.mat"
                                                      : "/selfimg");
        // makeDatabase takes a path relative to the program folder, so the temporary path is
        // converted.
        QVERIFY(s.t.makeDatabase(QDir(s.t.programDir()).relativeFilePath(file),
                                 {selfinfoTable(), "insert into selfinfo (myname) values ('小红')"}));
    } else if (chosen == "not a database") {
        file = dir.path() + "/默认用户.mat";
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("this is not a study record");
    } else if (chosen == "live") {
        // Restoring the live file onto itself counts as success, and the profile stays 小明.
        file = s.userFile();
    }
    if (readOnly)
        QVERIFY(QFile::setPermissions(s.userFile(), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    if (chosen == "cancel")
        s.t.dialogs->answers << Result::Cancel;
    else
        s.t.dialogs->files << file;

    s.hub->restoreClick();

    const auto& boxes = s.t.dialogs->boxes;
    QVERIFY(!boxes.isEmpty());
    QCOMPARE(boxes[0].caption, QString("您确定要还原学习记录吗？"));
    QCOMPARE(
        boxes[0].text,
        QString("该操作将恢复您要导入的用户和相应学习记录！\r如果导入的用户名已经在用户列表中存在，则将\r"
                "要导入的用户记录会替换已经存在的用户记录！"));
    // myname of the live record after the restore: 小红 when a good file replaced it, 小明 otherwise.
    QCOMPARE(s.name(s.userFile()), liveName);
    if (chosen == "cancel") {
        QCOMPARE(boxes.size(), 1);
        QVERIFY(s.t.dialogs->fileDialogTitles.isEmpty());
        QVERIFY(s.hub->isVisible());
        return;
    }
    QCOMPARE(s.t.dialogs->fileDialogTitles, QStringList{"系统会将您要导入的用户记录文件！"});
    QCOMPARE(boxes.size(), 2);
    if (success) {
        QCOMPARE(boxes[1].caption, QString("还原学习记录成功！"));
        QCOMPARE(boxes[1].text, QString("您的学习记录已经成功的还原到您的系统中！\r"
                                        "点击“确定”按钮，将重新登录软件，重新记录您的学习！"));
        QVERIFY(!s.hub->isVisible());
        QVERIFY(s.login->isVisible());
        QCOMPARE(s.hub->selected, HubModules::Study);
        // Whatever the chosen file is called, no copy under its own name is left in DATA/User.
        QVERIFY(!QFile::exists(s.t.programDir() + "/DATA/User/备份.mat"));
        if (chosen != "live")
            QCOMPARE(s.name(s.userFile() + ".bak"), QString("小明"));
    } else {
        QCOMPARE(boxes[1].icon, Dialogs::Icon::Error);
        QCOMPARE(boxes[1].caption, QString("还原学习记录出错！"));
        QCOMPARE(boxes[1].text, QString("还原学习记录出错，请确保您的学习记录文件未设为只读属性。另外，"
                                        "您也可以手工导入学习记录文件！"));
        QVERIFY(s.hub->isVisible());
        QVERIFY(!s.login->isVisible());
    }
    // The child's pictures are untouched; no part file is left.
    QVERIFY(QFileInfo(pictures).isDir());
    QVERIFY(QFile::exists(pictures + "/1.bmp"));
    // No .part file may be left after the restore, whether it succeeded or failed.
    QVERIFY(!QFile::exists(s.userFile() + ".part"));
    // The record in use still works through the login's connection.
    s.hub->Timer1Tag = 61;
    s.hub->storeStudyTime();
    if (!readOnly)
        QCOMPARE(selfinfo(s.userFile(), "LastStudyTime").toString(), QString("1分1秒"));
    // The login's own connection must now read the restored file, so it shows the same name as the
    // check above.
    QVERIFY(s.t->user.ADOQueself.open("selfinfo"));
    QCOMPARE(s.t->user.ADOQueself.text("myname"), liveName);
}

void TestHub::albumStartsBesideTheProgram_data() {
    QTest::addColumn<bool>("found");
    QTest::newRow("started as a program of its own") << true;
    QTest::newRow("missing") << false;
}

void TestHub::albumStartsBesideTheProgram() {
    QFETCH(bool, found);
    LoggedIn s;
    QVERIFY(s.ok);
    // The fake shell's succeed flag decides whether starting the album program works.
    s.t.shell->succeed = found;
    s.hub->moduleClick(s.hub->button("imgjtxc"));
    // The album is started from Picture in the program folder in both cases, and the hub stays
    // open.
    QCOMPARE(s.t.shell->started, QStringList{s.t.programDir() + "/Picture"});
    QVERIFY(s.hub->isVisible());
    // Only a failed start shows a box: an error titled 家庭相册调用失败！ suggesting reinstallation.
    QCOMPARE(s.t.dialogs->captions(), found ? QStringList() : QStringList{"家庭相册调用失败！"});
    if (!found) {
        QCOMPARE(s.t.dialogs->last()->icon, Dialogs::Icon::Error);
        QCOMPARE(s.t.dialogs->last()->text, QStringLiteral("没有找到家庭相册程序，建议重新安装软件！"));
    }
}

QTEST_MAIN(TestHub)
#include "tst_hub.moc"
