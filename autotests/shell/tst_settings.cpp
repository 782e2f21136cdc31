/*
 * Drives the basic settings form Tfrmbaseset and the question display form Tfrmtopicset through a
 * TestApp whose fake registry, dialogs, music player and clock record every effect. Tests seed
 * registry entries and the start-with-login value, build the hub that applying updates, call
 * FormShow and set widgets, then trigger imgsaveClick or imgbeginClick. A Cancel answer is queued
 * explicitly; with no answer queued the question is accepted. Checks compare boxes and fields,
 * session flags and fonts, stored values and recorded writes, the hub date label and the music
 * commands, including those issued later by the hub's Timer2.
 */
#include "TestApp.h"
#include "controls/TImage.h"
#include "shell/KESCenter.h"
#include "shell/SettingsStore.h"
#include "shell/UTopicSet.h"
#include "shell/UbaseSet.h"
#include "tools/DateCn.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using Result = Dialogs::Result;
using V = Registry::Value;

// The basic settings and the question display, driven as a parent uses them.
class TestSettings : public QObject {
    Q_OBJECT
private slots:
    void baseShow_data();
    void baseShow();
    void baseApply_data();
    void baseApply();
    void baseApplyCancelled();
    void baseRestore();
    void fileButtons();
    void topicFirstStart();
    void topicSizeNotANumber();
    void topicRestoreAndColours();
    void hubOpensKeptDialogs();

private:
    // Both helpers ignore the returned status and give back whatever the read left in the out
    // value.
    static QByteArray stored(TestApp& t, const QString& name) {
        QByteArray b;
        t.registry->readBinary(name, b);
        return b;
    }
    static QString storedString(TestApp& t, const QString& name) {
        QString s;
        t.registry->readString(name, s);
        return s;
    }
};

void TestSettings::baseShow_data() {
    QTest::addColumn<QList<RegFormat::Entry>>("values");
    QTest::addColumn<QString>("run");       // the start-with-login entry; "exe": this program
    QTest::addColumn<QByteArray>("checks"); // winrun, calendar, sound, album dir, album music, grade
    QTest::addColumn<QString>("sound");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("music");
    QTest::addColumn<bool>("repaired"); // defaults written back
    // An @ stands for the program folder and is expanded in baseShow; these are the defaults shown
    // or written back.
    const QString def = "@/DATA/bgsnd/bgsound.mid", folder = "@/DATA/Myimages", love = "@/DATA/love.mid";
    QTest::newRow("stored values, entry of this program")
        << QList<RegFormat::Entry>{{"state", V::fromBinary(QByteArray::fromHex("010001010100"))},
                                   {"bgsound", V::fromString("/music/春天.mid")},
                                   {"Myimages", V::fromString("/photos")},
                                   {"mymusic", V::fromString("/music/album.mp3")}}
        << "exe" << QByteArray("110110") << "/music/春天.mid"
        << "/photos"
        << "/music/album.mp3" << false;
    // A start-with-login entry that points at another path leaves winrun unchecked.
    QTest::newRow("entry of a moved program")
        << QList<RegFormat::Entry>{{"state", V::fromBinary(QByteArray::fromHex("000100000001"))}}
        << "/old/Quorvel" << QByteArray("001001") << def << ""
        << "" << false;
    // A stored sound path as short as a.mi is shown as the default but not written back, so
    // repaired stays false.
    QTest::newRow("short music value shows the default")
        << QList<RegFormat::Entry>{{"state", V::fromBinary(QByteArray::fromHex("000100000001"))},
                                   {"bgsound", V::fromString("a.mi")}}
        << "" << QByteArray("001001") << def << ""
        << "" << false;
    QTest::newRow("four state bytes")
        << QList<RegFormat::Entry>{{"state", V::fromBinary(QByteArray::fromHex("01000101"))}} << ""
        << QByteArray("010111") << def << ""
        << "" << false;
    // A wrong-typed or over-long state, or a wrong-typed album folder, makes showing write all
    // defaults back, so the stored /music/a.mid is replaced by the default sound as well.
    QTest::newRow("state of the wrong type")
        << QList<RegFormat::Entry>{{"state", V::fromString("x")}, {"bgsound", V::fromString("/music/a.mid")}}
        << "" << QByteArray("001001") << def << folder << love << true;
    QTest::newRow("state too long") << QList<RegFormat::Entry>{{"state", V::fromBinary(QByteArray(7, '\1'))}}
                                    << "" << QByteArray("001001") << def << folder << love << true;
    QTest::newRow("album folder of the wrong type")
        << QList<RegFormat::Entry>{{"state", V::fromBinary(QByteArray::fromHex("010101010101"))},
                                   {"Myimages", V::fromDWord(3)}}
        << "" << QByteArray("001001") << def << folder << love << true;
}

void TestSettings::baseShow() {
    QFETCH(QList<RegFormat::Entry>, values);
    QFETCH(QString, run);
    QFETCH(QByteArray, checks);
    QFETCH(QString, sound);
    QFETCH(QString, folder);
    QFETCH(QString, music);
    QFETCH(bool, repaired);
    TestApp t;
    const QString prog = t.programDir();
    // The program folder exists only once TestApp is built, so the @ placeholders are expanded
    // here.
    for (QString* s : {&sound, &folder, &music})
        s->replace("@", prog);
    // Entries go straight into the fake registry, so no write is recorded before the form is
    // shown.
    t.registry->entries = values;
    if (!run.isEmpty())
        t.registry->run = run == "exe" ? t->executable() : run;
    Tfrmbaseset f(t.app());
    f.FormShow();
    const QList<QCheckBox*> boxes{f.cbwinrun,    f.cbcalandar, f.cbsound,
                                  f.chkimagedir, f.chkMymusic, f.cbchoicegrade};
    for (int i = 0; i < boxes.size(); ++i)
        QVERIFY2(boxes[i]->isChecked() == (checks[i] == '1'), qPrintable(boxes[i]->objectName()));
    QCOMPARE(f.txtsound->text(), sound);
    QCOMPARE(f.txtimagedir->text(), folder);
    QCOMPARE(f.txtMymusic->text(), music);
    // Each field and its button follow their check box.
    QCOMPARE(f.txtsound->isEnabled(), f.cbsound->isChecked());
    QCOMPARE(f.btnsound->isEnabled(), f.cbsound->isChecked());
    QCOMPARE(f.txtimagedir->isEnabled(), f.chkimagedir->isChecked());
    QCOMPARE(f.btnimagedir->isEnabled(), f.chkimagedir->isChecked());
    QCOMPARE(f.btnmymusic->isEnabled(), f.chkMymusic->isChecked());
    // Clicking flips the box, proving that the enabled state follows later changes and not only
    // the value set by FormShow.
    f.chkMymusic->click();
    QCOMPARE(f.txtMymusic->isEnabled(), f.chkMymusic->isChecked());
    QCOMPARE(f.btnmymusic->isEnabled(), f.chkMymusic->isChecked());

    if (repaired) {
        // Repair stores the default state bytes and sound path, plus the folder and music defaults
        // that the fields now show.
        QCOMPARE(stored(t, "state"), QByteArray::fromHex("000100000001"));
        QCOMPARE(storedString(t, "bgsound"), prog + "/DATA/bgsnd/bgsound.mid");
        QCOMPARE(storedString(t, "Myimages"), folder);
        QCOMPARE(storedString(t, "mymusic"), music);
    } else {
        QVERIFY(t.registry->writes.isEmpty()); // showing writes nothing
    }
    QVERIFY(t.dialogs->boxes.isEmpty());
}

void TestSettings::baseApply_data() {
    QTest::addColumn<QByteArray>("checks"); // winrun, calendar, sound, album dir, album music, grade
    QTest::addColumn<QByteArray>("state");
    QTest::addColumn<bool>("lunar");
    // Each row pairs a check pattern with the six state bytes apply must produce; only the
    // calendar box, the second character, decides the lunar label.
    QTest::newRow("all on") << QByteArray("111111") << QByteArray::fromHex("010101010101") << true;
    QTest::newRow("all off") << QByteArray("000000") << QByteArray::fromHex("000000000100") << false;
    QTest::newRow("start with login only")
        << QByteArray("100000") << QByteArray::fromHex("000000000100") << false;
    QTest::newRow("music and grade") << QByteArray("001001") << QByteArray::fromHex("000100000101") << false;
}

void TestSettings::baseApply() {
    QFETCH(QByteArray, checks);
    QFETCH(QByteArray, state);
    QFETCH(bool, lunar);
    TestApp t;
    TfrmKESCenter hub(t.app());
    // An old start-with-login path is stored, so a checked winrun must overwrite it with this
    // executable.
    t.registry->run = "/old/place/Quorvel";
    Tfrmbaseset f(t.app());
    f.FormShow();
    const QList<QCheckBox*> boxes{f.cbwinrun,    f.cbcalandar, f.cbsound,
                                  f.chkimagedir, f.chkMymusic, f.cbchoicegrade};
    for (int i = 0; i < boxes.size(); ++i)
        boxes[i]->setChecked(checks[i] == '1');
    f.txtsound->setText("/music/new song.mid");
    f.txtimagedir->setText("/photos/家");
    f.txtMymusic->setText("/music/album.mp3");
    // Writes made while showing are cleared, so the stored values checked afterwards come from
    // applying.
    t.registry->writes.clear();

    // No answer is queued, so the question box is accepted and apply goes ahead.
    f.imgsaveClick();
    QCOMPARE(t.dialogs->boxes.size(), 1);
    QCOMPARE(t.dialogs->boxes[0].icon, Dialogs::Icon::Question);
    QCOMPARE(t.dialogs->boxes[0].caption, QString("应用设置？"));
    QCOMPARE(t.dialogs->boxes[0].text,
             QString("如果有多个学习用户，将共同使用您目前的设置。\r点击“确定”按钮将应用设置。"));

    // Start with login: on writes this program's path (so a moved program is
    // updated), off removes the entry.
    if (checks[0] == '1')
        QCOMPARE(t.registry->run, std::optional<QString>(t->executable()));
    else
        QVERIFY(!t.registry->run.has_value());
    QCOMPARE(t->session.gState.toBytes(), state);
    QCOMPARE(stored(t, "state"), state);
    QCOMPARE(storedString(t, "bgsound"), QString("/music/new song.mid"));
    QCOMPARE(storedString(t, "Myimages"), QString("/photos/家"));
    QCOMPARE(storedString(t, "mymusic"), QString("/music/album.mp3"));
    // The hub date label is rebuilt at once from the test clock: lunar text from DateCn when the
    // calendar box is on, otherwise the solar date.
    const QDate today = t.clock->today();
    QCOMPARE(hub.lbldate->text(),
             lunar ? "农历：" + DateCn::LunarGanZhi(today.year()) + "年" + DateCn::LunarDateText(today)
                   : QString("阳历：2026/12/13"));
    // The music plays the chosen file at once, or stops.
    const bool music = checks[2] == '1';
    // Applying always closes the current music first; with sound checked it then opens and plays
    // the typed file at once, without waiting for the hub timer.
    QCOMPARE(t.music->commands,
             music ? QStringList({"close mid", "open /music/new song.mid alias mid", "play mid notify"})
                   : QStringList({"close mid"}));
    QCOMPARE(t->session.gMusicPlaying, music);
    // The session sound path stays the data-folder default, although the typed file is the one
    // stored and played.
    QCOMPARE(t->session.gBgSound, t.dataDir() + "/bgsnd/bgsound.mid");
}

void TestSettings::baseApplyCancelled() {
    TestApp t;
    TfrmKESCenter hub(t.app());
    Tfrmbaseset f(t.app());
    f.FormShow();
    f.cbwinrun->setChecked(true);
    f.cbsound->setChecked(false);
    t.registry->writes.clear();
    // With Cancel queued nothing is written, no start entry is added, no music command runs and
    // the flags stay default.
    t.dialogs->answers << Result::Cancel;
    f.imgsaveClick();
    QVERIFY(t.registry->writes.isEmpty());
    QVERIFY(!t.registry->run.has_value());
    QVERIFY(t.music->commands.isEmpty());
    QCOMPARE(t->session.gState, TStateFlags());
}

void TestSettings::baseRestore() {
    TestApp t;
    t.registry->writeBinary("state", QByteArray::fromHex("010001010101"));
    t.registry->writeString("bgsound", "/music/mine.mid");
    // These stored values make the form differ from the defaults before restoring: winrun on and
    // sound off.
    t.registry->run = t->executable();
    TfrmKESCenter hub(t.app());
    QVERIFY(hub.lbldate->text().startsWith("农历："));
    Tfrmbaseset f(t.app());
    f.FormShow();
    QVERIFY(f.cbwinrun->isChecked());
    QVERIFY(!f.cbsound->isChecked());

    // The first restore is cancelled, so the boxes keep their state and no music timer starts.
    t.dialogs->answers << Result::Cancel;
    f.imgbeginClick();
    QVERIFY(f.cbwinrun->isChecked());
    QVERIFY(!hub.Timer2.isActive());

    // With no answer queued the second restore is accepted and resets the boxes, fields, session
    // flags, hub label, start entry and stored values.
    f.imgbeginClick();
    QCOMPARE(t.dialogs->boxes.last().caption, QString("应用设置？"));
    QCOMPARE(t.dialogs->boxes.last().text,
             QString("如果有多个学习用户，将共同使用软件默认的设置。\r点击“确定”按钮将应用设置。"));
    const QString prog = t.programDir();
    for (QCheckBox* c : {f.cbwinrun, f.cbcalandar, f.chkMymusic, f.chkimagedir})
        QVERIFY2(!c->isChecked(), qPrintable(c->objectName()));
    QVERIFY(f.cbsound->isChecked());
    QVERIFY(f.cbchoicegrade->isChecked());
    QCOMPARE(f.txtsound->text(), prog + "/DATA/bgsnd/bgsound.mid");
    QCOMPARE(f.txtimagedir->text(), prog + "/DATA/Myimages");
    QCOMPARE(f.txtMymusic->text(), prog + "/DATA/love.mid");
    QVERIFY(f.txtsound->isEnabled() && f.btnsound->isEnabled());
    QVERIFY(!f.txtimagedir->isEnabled() && !f.btnimagedir->isEnabled());
    QVERIFY(!f.txtMymusic->isEnabled() && !f.btnmymusic->isEnabled());

    QCOMPARE(t->session.gState, TStateFlags());
    QCOMPARE(hub.lbldate->text(), QString("阳历：2026/12/13"));
    QVERIFY(!t.registry->run.has_value());
    QCOMPARE(stored(t, "state"), QByteArray::fromHex("000100000001"));
    QCOMPARE(storedString(t, "bgsound"), prog + "/DATA/bgsnd/bgsound.mid");
    QCOMPARE(storedString(t, "Myimages"), prog + "/DATA/Myimages");
    QCOMPARE(storedString(t, "mymusic"), prog + "/DATA/love.mid");

    // The music starts 100 ms later, even though it was off, with the file of this run.
    QVERIFY(t.music->commands.isEmpty());
    QVERIFY(hub.Timer2.isActive());
    QTRY_VERIFY(!hub.Timer2.isActive());
    // The path played is the one stored before the hub was built, not the default the registry
    // holds now.
    QCOMPARE(t.music->commands, QStringList({"open /music/mine.mid alias mid", "play mid notify"}));
    QVERIFY(t->session.gMusicPlaying);
}

void TestSettings::fileButtons() {
    TestApp t;
    Tfrmbaseset f(t.app());
    f.FormShow();
    // Checking both album boxes enables their buttons, without which the clicks below would do
    // nothing.
    for (QCheckBox* c : {f.chkimagedir, f.chkMymusic})
        c->click();
    // File dialog answers are used in click order, and the empty third one stands for a cancelled
    // dialog.
    t.dialogs->files << "/music/a.mid"
                     << "/photos"
                     << ""
                     << "/music/b.wav";
    f.btnsound->click();
    f.btnimagedir->click();
    const QString before = f.txtMymusic->text();
    f.btnmymusic->click(); // cancelled: the field keeps its text
    QCOMPARE(f.txtMymusic->text(), before);
    f.btnmymusic->click();
    QCOMPARE(f.txtsound->text(), QString("/music/a.mid"));
    QCOMPARE(f.txtimagedir->text(), QString("/photos"));
    QCOMPARE(f.txtMymusic->text(), QString("/music/b.wav"));
    // Every opening records its title, the cancelled one included, so the album music title
    // appears twice.
    QCOMPARE(t.dialogs->fileDialogTitles,
             QStringList({"请选择您的背景音乐文件！", "设置家庭相册图片的文件夹路径",
                          "请选择您的相册音乐文件！", "请选择您的相册音乐文件！"}));
}

void TestSettings::topicFirstStart() {
    TestApp t;
    TfrmKESCenter hub(t.app()); // first start: the stored defaults have question sizes 17
    QCOMPARE(t->session.gTopicFonts.TopicSizeLT, 17);
    Tfrmtopicset f(t.app());
    f.FormShow();
    // 17 is not among the size choices, so the LT topic size box shows no text.
    QCOMPARE(f.cmbfontsizetopicLT->currentText(), QString());
    QCOMPARE(f.cmbfontsizetopicCS->currentText(), QString("18"));
    QCOMPARE(f.cmbfontsizekeyLT->currentText(), QString("16"));
    QCOMPARE(f.cmbfontsizekeyCS->currentText(), QString("16"));
    QCOMPARE(f.cmbfonttopicLT->currentText(), QString("黑体"));
    QCOMPARE(f.cmbfontKeyCS->currentText(), QString("宋体"));
    QCOMPARE(f.cmbfontcolortopicCS->currentText(), QString("黑色"));
    QCOMPARE(f.cmbfontsizetopicCS->count(), 16);

    f.cmbfontKeyCS->setCurrentIndex(f.cmbfontKeyCS->findText("楷体_GB2312"));
    f.cmbfontsizekeyCS->setCurrentIndex(f.cmbfontsizekeyCS->findText("20"));
    f.cmbfontcolorkeyCS->setCurrentIndex(f.cmbfontcolorkeyCS->findText("红色"));
    f.imgsaveClick();
    QCOMPARE(t.dialogs->boxes.size(), 1);
    QCOMPARE(t.dialogs->boxes[0].caption, QString("应用设置？"));
    QCOMPARE(t.dialogs->boxes[0].text,
             QString("如果有多个学习用户，将共同使用您目前的题目效果设置。\r点击“确定”按钮将应用设置。"));
    TTopicFonts expected;
    // After saving, both question sizes are 18, although only the CS key font, size and colour
    // were picked.
    expected.TopicSizeLT = expected.TopicSizeCS = 18;
    expected.KeyFontCS = "楷体_GB2312";
    expected.KeySizeCS = 20;
    // Colours are stored with blue high and red low, so red is 0x0000FF.
    expected.KeyColorCS = 0x0000FF;
    QCOMPARE(t->session.gTopicFonts, expected);
    QCOMPARE(stored(t, "font"), expected.toBytes());
}

void TestSettings::topicSizeNotANumber() {
    TestApp t;
    TTopicFonts odd;
    odd.KeySizeLT = 15; // not offered by its box
    t.registry->writeBinary("font", odd.toBytes());
    TfrmKESCenter hub(t.app());
    Tfrmtopicset f(t.app());
    f.FormShow();
    // A stored size that the box does not offer is shown as empty text.
    QCOMPARE(f.cmbfontsizekeyLT->currentText(), QString());
    f.cmbfonttopicCS->setCurrentIndex(f.cmbfonttopicCS->findText("宋体"));
    t.registry->writes.clear();
    f.imgsaveClick();
    // Saving with the empty size box first asks the question, which is accepted, then reports the
    // empty text as not an integer; nothing is written and the session keeps the stored fonts.
    QCOMPARE(t.dialogs->boxes.size(), 2);
    QCOMPARE(t.dialogs->boxes[1].icon, Dialogs::Icon::Error);
    QCOMPARE(t.dialogs->boxes[1].text, SettingsStore::notAnInteger(""));
    QVERIFY(t.registry->writes.isEmpty());
    QCOMPARE(t->session.gTopicFonts, odd);

    // Cancelling the question changes nothing either.
    f.cmbfontsizekeyLT->setCurrentIndex(0);
    // A valid size is now chosen, so only the cancelled question stops the write, and still
    // nothing is written.
    t.dialogs->answers << Result::Cancel;
    f.imgsaveClick();
    QVERIFY(t.registry->writes.isEmpty());
}

void TestSettings::topicRestoreAndColours() {
    TestApp t;
    TTopicFonts mine;
    mine.TopicFontCS = "楷体";
    mine.TopicSizeCS = 24;
    mine.TopicColorLT = 0x123456; // not in the list: the custom entry
    mine.KeyColorLT = 0xFF0000;   // blue
    t.registry->writeBinary("font", mine.toBytes());
    TfrmKESCenter hub(t.app());
    Tfrmtopicset f(t.app());
    f.FormShow();
    QCOMPARE(f.cmbfonttopicCS->currentText(), QString("楷体"));
    QCOMPARE(f.cmbfontsizetopicCS->currentText(), QString("24"));
    // colourOf reads the colour held by the selected entry, so a value outside the list is kept on
    // the custom entry.
    QCOMPARE(Tfrmtopicset::colourOf(f.cmbfontcolortopicLT), 0x123456);
    QCOMPARE(f.cmbfontcolorkeyLT->currentText(), QString("蓝色"));
    // Picking the custom entry asks for a colour.
    t.dialogs->colours << QColor(10, 20, 30);
    // setCurrentIndex does not emit activated, so the signal is emitted by hand to open the colour
    // dialog, which returns the queued colour.
    f.cmbfontcolorkeyCS->setCurrentIndex(0);
    emit f.cmbfontcolorkeyCS->activated(0);
    // QColor(10, 20, 30) becomes 0x1E140A: blue 30 in the high byte, then green 20, then red 10 in
    // the low byte.
    QCOMPARE(Tfrmtopicset::colourOf(f.cmbfontcolorkeyCS), 0x1E140A);
    f.imgsaveClick();
    QCOMPARE(t->session.gTopicFonts.TopicColorLT, 0x123456);
    QCOMPARE(t->session.gTopicFonts.KeyColorCS, 0x1E140A);
    // Saving also gives the LT question size the 24 stored for CS.
    QCOMPARE(t->session.gTopicFonts.TopicSizeLT, 24);

    // The accepted restore sets the default font block with both question sizes 18, stores it and
    // shows it in the boxes.
    f.imgbeginClick();
    QCOMPARE(t.dialogs->boxes.last().text,
             QString("如果有多个学习用户，将共同使用软件默认的设置。\r点击“确定”按钮将应用设置。"));
    TTopicFonts restored;
    restored.TopicSizeLT = restored.TopicSizeCS = 18;
    QCOMPARE(t->session.gTopicFonts, restored);
    QCOMPARE(stored(t, "font"), restored.toBytes());
    QCOMPARE(f.cmbfonttopicCS->currentText(), QString("黑体"));
    QCOMPARE(f.cmbfontsizetopicLT->currentText(), QString("18"));
    QCOMPARE(f.cmbfontsizetopicCS->currentText(), QString("18"));
    QCOMPARE(f.cmbfontcolortopicLT->currentText(), QString("黑色"));
}

void TestSettings::hubOpensKeptDialogs() {
    TestApp t;
    TfrmKESCenter hub(t.app());
    hub.move(100, 50);
    hub.show();
    hub.selectCategory(hub.button("imgset"));
    for (const char* name : {"imgjbsz", "imgtmxg"}) {
        QList<QWidget*> seen;
        // Each button is clicked twice so the widget seen on each opening can be compared.
        for (int round = 0; round < 2; ++round) {
            // moduleClick opens the dialog modally, so this zero-delay timer runs inside its event
            // loop, records the active modal widget and closes it, which lets moduleClick return.
            QTimer::singleShot(0, this, [&seen] {
                QWidget* w = QApplication::activeModalWidget();
                seen << w;
                if (w)
                    w->close();
            });
            hub.moduleClick(hub.button(name));
        }
        QCOMPARE(seen.size(), 2);
        QVERIFY(seen[0]);
        QCOMPARE(seen[0], seen[1]); // kept between openings
        // The dialog opens at a fixed offset of 242 by 148 from the hub, which was moved to 100,
        // 50 first.
        QCOMPARE(seen[0]->pos(), hub.pos() + QPoint(242, 148));
        QCOMPARE(seen[0]->metaObject()->className(),
                 name == QByteArray("imgjbsz") ? "Tfrmbaseset" : "Tfrmtopicset");
        QVERIFY(hub.isVisible());
    }
}

QTEST_MAIN(TestSettings)
#include "tst_settings.moc"
