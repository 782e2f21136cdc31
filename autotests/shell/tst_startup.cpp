/*
 * Checks start-up behaviour using TestApp and FakeDialogs. It covers the single-instance guard,
 * how an edition name maps to its question-bank file, and refusing a bank that is missing, empty,
 * not SQLite or short of tables. It also covers the four database error boxes and a login that
 * goes on after a missing bank. Each check reads the boxes FakeDialogs recorded, or the state of
 * the forms and the session, so no real message box has to be answered.
 */
#include "TestApp.h"
#include "platform/InstanceGuard.h"
#include "shell/DatabaseBoxes.h"
#include "shell/KESCenter.h"
#include "shell/Program.h"
#include "shell/user_Login.h"

#include <QComboBox>
#include <QTemporaryDir>
#include <QtTest>

class TestStartup : public QObject {
    Q_OBJECT
private slots:
    void secondInstanceIsTold();
    void bankFileMap_data();
    void bankFileMap();
    void brokenDatabasesDoNotOpen_data();
    void brokenDatabasesDoNotOpen();
    void databaseBoxes_data();
    void databaseBoxes();
    void loginWithMissingBankShowsBoxAAndGoesOn();
};

// Both guards use the same name and folder, so the second sees the first one's lock. The first
// call passes with no box. The second is refused with exactly one warning box. After release, the
// same second guard gets through.
void TestStartup::secondInstanceIsTold() {
    QTemporaryDir dir;
    LockFileInstanceGuard first(QStringLiteral("Quorvel"), dir.path());
    LockFileInstanceGuard second(QStringLiteral("Quorvel"), dir.path());
    FakeDialogs dialogs;
    QVERIFY(Program::ensureSingleInstance(first, dialogs));
    QVERIFY(dialogs.boxes.isEmpty());
    QVERIFY(!Program::ensureSingleInstance(second, dialogs));
    QCOMPARE(dialogs.boxes.size(), 1);
    QCOMPARE(dialogs.last()->icon, Dialogs::Icon::Warning);
    QCOMPARE(dialogs.last()->caption, QStringLiteral("《Quorvel》运行提示"));
    QCOMPARE(dialogs.last()->text, QStringLiteral("《Quorvel》已经运行！\r感谢您使用本软件！"));
    // Once the first one ends, the next start gets through.
    first.release();
    QVERIFY(Program::ensureSingleInstance(second, dialogs));
}

void TestStartup::bankFileMap_data() {
    QTest::addColumn<QString>("edition");
    QTest::addColumn<QString>("file");
    QTest::newRow("pep") << "人教版"
                         << "DATA\\PepMath.mth";
    QTest::newRow("sj") << "苏教版"
                        << "DATA\\SJ.mth";
    QTest::newRow("bsd") << "北师大版"
                         << "DATA\\BSD.mth";
    // The trailing space makes this row miss, so the edition text must match exactly; a miss or an
    // empty edition maps to an empty path.
    QTest::newRow("other") << "人教版 "
                           << "";
    QTest::newRow("empty") << ""
                           << "";
}

void TestStartup::bankFileMap() {
    QFETCH(QString, edition);
    QFETCH(QString, file);
    QCOMPARE(TDMMath::bankFile(edition), file);
}

void TestStartup::brokenDatabasesDoNotOpen_data() {
    QTest::addColumn<QByteArray>("content"); // empty: no file at all
    QTest::addColumn<QStringList>("tables"); // the tables the file gets when it is a database
    QTest::newRow("missing") << QByteArray() << QStringList();
    QTest::newRow("not sqlite") << QByteArray("this is not a database at all, just text\n") << QStringList();
    QTest::newRow("empty file") << QByteArray("EMPTY") << QStringList();
    // Only book1 and book2 are created here, so openBank must refuse a file that is valid SQLite
    // but lacks a table it needs.
    QTest::newRow("lacks a table") << QByteArray("DB") << QStringList{"book1", "book2"};
}

// The content column picks the file. "EMPTY" writes a zero-byte SJ.mth. "DB" builds a real SQLite
// file with one text column per listed table. Any other bytes are written as they stand.
void TestStartup::brokenDatabasesDoNotOpen() {
    QFETCH(QByteArray, content);
    QFETCH(QStringList, tables);
    TestApp t;
    if (content == "DB") {
        QStringList sql;
        for (const QString& table : tables)
            sql << QStringLiteral("create table %1 (第几章 text)").arg(table);
        QVERIFY(t.makeDatabase(QStringLiteral("DATA/SJ.mth"), sql));
    } else if (content == "EMPTY") {
        QVERIFY(t.writeFile(QStringLiteral("DATA/SJ.mth"), QByteArray()));
    } else if (!content.isEmpty()) {
        QVERIFY(t.writeFile(QStringLiteral("DATA/SJ.mth"), content));
    }
    TDMMath dm(t->paths());
    // Every row must fail and leave the connection closed, so a half-opened bank is never kept.
    QVERIFY(!dm.openBank(dm.ADOCon, QStringLiteral("苏教版")));
    QVERIFY(!dm.ADOCon.isOpen());
    // A missing file is never created by trying to open it.
    if (content.isEmpty())
        QVERIFY(!QFile::exists(t.dataDir() + QStringLiteral("/SJ.mth")));
}

void TestStartup::databaseBoxes_data() {
    QTest::addColumn<int>("box");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("text");
    QTest::newRow("A")
        << int(DatabaseBoxes::Box::A) << "题库文件丢失或损坏"
        << "【提示】：没有找到对应的题库文件（或者是题库结构已经损坏）！\r建议重新安装本软件的完整版。";
    QTest::newRow("B") << int(DatabaseBoxes::Box::B) << "题库文件丢失或损坏"
                       << "没有找到对应的题库文件（或者是您的题库结构已经损坏）！\r"
                          "您可以从其它地方拷贝一个题库文件到软件的data目录中。";
    QTest::newRow("C") << int(DatabaseBoxes::Box::C) << "奥赛数学题库文件丢失或损坏"
                       << "【提示】：没有找到对应的奥赛数学题库文件（或者是奥赛数学题库结构已经损坏）！\r"
                          "建议重新安装本软件的完整版。";
    QTest::newRow("D") << int(DatabaseBoxes::Box::D) << "题库文件丢失或损坏"
                       << "没有找到对应的题库文件！\r可能是您使用的题库文件丢失或损坏。";
}

void TestStartup::databaseBoxes() {
    QFETCH(int, box);
    QFETCH(QString, caption);
    QFETCH(QString, text);
    FakeDialogs d;
    // A null owner is passed. Each box must give exactly one error-icon message with the row's
    // caption and text, with \r between the lines.
    DatabaseBoxes::show(d, nullptr, DatabaseBoxes::Box(box));
    QCOMPARE(d.boxes.size(), 1);
    QCOMPARE(d.last()->icon, Dialogs::Icon::Error);
    QCOMPARE(d.last()->caption, caption);
    QCOMPARE(d.last()->text, text);
}

// Only the 人教版 bank and the default user are copied, so the second edition points at a missing
// bank. The caption fits A, B and D, and of those only A's text starts with 【提示】, so this pins box
// A. After the box, the hub must show, the login must hide and the session must keep the chosen
// edition.
void TestStartup::loginWithMissingBankShowsBoxAAndGoesOn() {
    TestApp t;
    QVERIFY(t.copyBuiltData(QStringLiteral("PepMath.mth")));
    QVERIFY(t.copyBuiltData(QStringLiteral("User/默认用户.mat")));
    Tfrm_user_Login login(t.app());
    TfrmKESCenter hub(t.app());
    t->createDataModule();
    login.show();
    login.cmbtype->setCurrentIndex(1); // 江苏教育出版社: its bank is not there
    login.cmbtypeChange();
    login.imgLoginClick();
    QCOMPARE(t.dialogs->captions(), QStringList{"题库文件丢失或损坏"});
    QVERIFY(t.dialogs->last()->text.startsWith(QStringLiteral("【提示】")));
    QVERIFY(hub.isVisible());
    QVERIFY(!login.isVisible());
    QCOMPARE(t->session.gEdition, QStringLiteral("苏教版"));
}

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
