/*
 * Drives the timetable window Tfrmlesson against a copy of the shipped user database and checks
 * what it shows, what it writes to the Mylesson table and which message boxes it raises. init
 * gives every test a fresh TestApp with that database opened, so SQL run through exec shapes the
 * record the window then reads. stored and shown turn the table row and the window's boxes into
 * string lists with one entry per box, which are compared directly. Dialog answers are queued
 * before the click that asks for them, and the captions the test app recorded are compared
 * afterwards, in order.
 */
#include "TestApp.h"
#include "controls/TImage.h"
#include "materials/Timetable.h"
#include "materials/ULesson.h"
#include "shell/KESCenter.h"
#include "shell/user_Login.h"

#include <QLineEdit>
#include <QPointer>
#include <QSqlQuery>
#include <QtTest>
#include <memory>

using Result = Dialogs::Result;

namespace {

// The shipped user database, opened the way the login opens it.
bool openUser(TestApp& t) {
    // The database is opened only after the built file was copied under the test app's path, so a
    // failed copy shows up as a failed QVERIFY in init.
    return t.copyBuiltData(QStringLiteral("User/默认用户.mat")) &&
           t->user.adoconself.open(t->path(UserDatabase::relativeFile()), {QStringLiteral("selfinfo")});
}

bool exec(TestApp& t, const QString& sql) {
    // Runs on the connection openUser opened and reports only whether the statement succeeded; the
    // tests wrap it in QVERIFY so a mistyped statement stops the test.
    QSqlQuery q(t->user.adoconself.db());
    return q.exec(sql);
}

// The stored boxes, null ones as "<null>"; empty when there is no record.
QStringList stored(TestApp& t) {
    QSqlQuery q(t->user.adoconself.db());
    QStringList values;
    // Reads only the first row by rowid, taking one value per box from Timetable::column(n). A
    // null column becomes "<null>", so a cleared table is told apart from one holding empty text,
    // which is what a saved empty box gives.
    if (q.exec(QStringLiteral("select * from Mylesson order by rowid")) && q.next())
        for (int n = 1; n <= Timetable::Boxes; ++n) {
            const QVariant v = q.value(Timetable::column(n));
            values << (v.isNull() ? QStringLiteral("<null>") : v.toString());
        }
    return values;
}

QStringList shown(const Tfrmlesson& f) {
    QStringList values;
    // Lists the boxes in txt order, so index i is box i+1 (txt[0] is named txt1), the same order
    // stored uses.
    for (const QLineEdit* t : f.txt)
        values << t->text();
    return values;
}

QStringList nulls() {
    // This is what stored returns once every box column of the record is null, as after an
    // accepted clear.
    return QStringList(Timetable::Boxes, QStringLiteral("<null>"));
}

// A different text in every box.
QStringList week() {
    QStringList values;
    // The text is numbered by box, so a box written to the wrong column shows up as a mismatch.
    for (int n = 1; n <= Timetable::Boxes; ++n)
        values << QStringLiteral("课%1").arg(n);
    return values;
}

// Types into a box key by key, Chinese characters included.
void type(QLineEdit* box, const QString& text, bool replace = true) {
    // With replace, the old text is selected and deleted first; with replace false, the keys are
    // added where the cursor is, which is how a keystroke past the limit is tried.
    if (replace) {
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Delete);
    }
    // Each character is sent as a key event carrying that text, so it passes through the box's own
    // input handling as a user's typing would.
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

} // namespace

class TestLesson : public QObject {
    Q_OBJECT
private slots:
    void init();
    // form is a QPointer, so if the window already deleted itself this deletes nothing.
    void cleanup() { delete form; }
    void showsTheStoredWeek();
    void save_data();
    void save();
    void clearWritesAtOnce_data();
    void clearWritesAtOnce();
    void undoGoesBackToTheLastRead();
    void missingRecordIsMade();
    void brokenTable();
    void hubOpensItAndItSurvivesARestart();

private:
    // Replaced in every init, which gives each test its own copied database.
    std::unique_ptr<TestApp> t;
    // Tracks only the window last made by open and turns null when that window is destroyed;
    // clearWritesAtOnce uses this to see that exit deletes it.
    QPointer<Tfrmlesson> form;
    // Each call makes a new window that reads the current database state. The previous window is
    // not deleted here, so tests that reopen delete it themselves or rely on it having closed.
    Tfrmlesson* open() {
        form = new Tfrmlesson(t->app());
        form->show();
        return form;
    }
};

void TestLesson::init() {
    // A window left from an earlier test is removed before its TestApp is replaced.
    delete form;
    t = std::make_unique<TestApp>();
    QVERIFY(openUser(*t));
}

void TestLesson::showsTheStoredWeek() {
    // Fills the first, the twelfth and the last box, so both ends and a middle box of the column
    // mapping are checked.
    QVERIFY(exec(*t, "update Mylesson set txt1 = '语文', txt12 = '数学', txt64 = '美术'"));
    Tfrmlesson* f = open();
    QCOMPARE(f->txt.size(), 64);
    QCOMPARE(f->txt[0]->objectName(), QStringLiteral("txt1"));
    QCOMPARE(f->txt[0]->geometry(), QRect(71, 90, 63, 25));
    // With 64 boxes and eight to a row, txt12 sits at row (12-1)/8+1 = 2 and column (12-1)%8+1 =
    // 4, while txt64 is the last box of the last row.
    QCOMPARE(f->txt[11]->geometry().topLeft(), QPoint(278, 127)); // row 2, column 4
    QCOMPARE(f->txt[63]->geometry().topLeft(), QPoint(559, 353));
    QCOMPARE(f->txt[0]->text(), QStringLiteral("语文"));
    QCOMPARE(f->txt[11]->text(), QStringLiteral("数学"));
    QCOMPARE(f->txt[63]->text(), QStringLiteral("美术"));
    QCOMPARE(f->txt[1]->text(), QString());
    // Reading a well-formed record raises no message box.
    QVERIFY(t->dialogs->boxes.isEmpty());

    // At most ten characters in a box.
    type(f->txt[4], QStringLiteral("一二三四五六七八九十"));
    // Ten characters fill the box, each Chinese character counting as one; the eleventh, typed
    // without replacing, is dropped.
    type(f->txt[4], QStringLiteral("多"), false);
    QCOMPARE(f->txt[4]->text(), QStringLiteral("一二三四五六七八九十"));
    // "8:00-8:40 " is ten characters including the space, so the trailing "a" is the eleventh and
    // is cut by the same limit.
    type(f->txt[5], QStringLiteral("8:00-8:40 a"));
    QCOMPARE(f->txt[5]->text(), QStringLiteral("8:00-8:40 "));
}

void TestLesson::save_data() {
    // OK writes the typed boxes; Cancel leaves the record as it was before the click.
    QTest::addColumn<Result>("answer");
    QTest::addColumn<bool>("written");
    QTest::newRow("OK") << Result::Ok << true;
    QTest::newRow("Cancel changes nothing") << Result::Cancel << false;
}

void TestLesson::save() {
    QFETCH(Result, answer);
    QFETCH(bool, written);
    // Box 2 holds text first and is then emptied by typing. The OK case therefore shows that
    // saving writes an empty box as empty text, rather than keeping the old value or writing null.
    QVERIFY(exec(*t, "update Mylesson set txt2 = '体育'"));
    const QStringList before = stored(*t);
    Tfrmlesson* f = open();
    type(f->txt[0], QStringLiteral("语文"));
    type(f->txt[1], QString());
    type(f->txt[8], QStringLiteral("数学"));
    // Queued before the click because the confirmation is asked for inside imgsaveClick.
    t->dialogs->answers << answer;
    f->imgsaveClick();
    // Starts as the record before saving, which is what the Cancel row must still find.
    QStringList expected = before;
    if (written) {
        expected = shown(*f);
        QCOMPARE(expected[0], QStringLiteral("语文"));
        QCOMPARE(t->dialogs->captions(), (QStringList{"保存课程表？", "保存成功！"}));
        QCOMPARE(t->dialogs->boxes[0].text,
                 QStringLiteral("您确定您的课程表填写正确吗？\r确认填写正确后将进行保存！"));
        // The confirmation offers OK and Cancel; the success box comes second.
        QCOMPARE(t->dialogs->boxes[0].buttons, Dialogs::Buttons::OkCancel);
        QCOMPARE(t->dialogs->boxes[1].text, QStringLiteral("课程表的内容已经成功保存！"));
    } else {
        // After Cancel only the confirmation appears, and the boxes are not reloaded from the
        // record.
        QCOMPARE(t->dialogs->captions(), QStringList{"保存课程表？"});
        QCOMPARE(f->txt[0]->text(), QStringLiteral("语文")); // the boxes keep what was typed
    }
    QCOMPARE(stored(*t), expected);
}

void TestLesson::clearWritesAtOnce_data() {
    // Both answers are run to see that the clear, not the exit, decides what the record holds.
    QTest::addColumn<Result>("answer");
    QTest::newRow("OK") << Result::Ok;
    QTest::newRow("Cancel") << Result::Cancel;
}

// Clearing writes at once: closing without saving leaves the table empty.
void TestLesson::clearWritesAtOnce() {
    QFETCH(Result, answer);
    QVERIFY(exec(*t, "update Mylesson set txt1 = '语文', txt30 = '音乐'"));
    const QStringList before = stored(*t);
    Tfrmlesson* f = open();
    t->dialogs->answers << answer;
    // Clear is followed straight by exit, with no save click in between.
    f->imgbeginClick();
    f->imgexitClick();
    // Runs the pending deferred deletion without an event loop; form then reads null only if exit
    // scheduled the window's deletion.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!form);
    if (answer == Result::Ok) {
        QCOMPARE(stored(*t), nulls());
        QCOMPARE(t->dialogs->captions(), (QStringList{"初始化课程表？", "清空课程表成功！"}));
        QCOMPARE(t->dialogs->boxes[0].text,
                 QStringLiteral("本操作将把您的课程表的各项内容置成初始值？\r您真的要继续吗？"));
        QCOMPARE(t->dialogs->boxes[1].text, QStringLiteral("课程表的内容已经成功清除！"));
    } else {
        QCOMPARE(stored(*t), before);
        QCOMPARE(t->dialogs->captions(), QStringList{"初始化课程表？"});
    }
    // A new window reads the record again. txt[29] is box 30, written with 音乐 above: it is empty
    // after an accepted clear and unchanged after Cancel.
    Tfrmlesson* again = open();
    QCOMPARE(again->txt[29]->text(), answer == Result::Ok ? QString() : QStringLiteral("音乐"));
}

void TestLesson::undoGoesBackToTheLastRead() {
    QVERIFY(exec(*t, "update Mylesson set txt1 = '语文', txt2 = '数学'"));
    Tfrmlesson* f = open();
    // The values as first read, used as the undo target.
    const QStringList read = shown(*f);
    type(f->txt[0], QStringLiteral("英语"));
    type(f->txt[1], QString());
    type(f->txt[40], QStringLiteral("科学"));
    // Undo also restores box 2, which was emptied, and empties box 41, which was filled. It raises
    // no message box, as the captions at the end show.
    f->imgcancleClick();
    QCOMPARE(shown(*f), read);

    // After a save, undo goes back to what was saved.
    type(f->txt[2], QStringLiteral("品德"));
    // No answer is queued, yet the captions show the save was confirmed and succeeded, so the
    // saved values become the new undo target.
    f->imgsaveClick();
    const QStringList saved = shown(*f);
    type(f->txt[2], QStringLiteral("书法"));
    f->imgcancleClick();
    QCOMPARE(shown(*f), saved);
    QCOMPARE(f->txt[2]->text(), QStringLiteral("品德"));
    QCOMPARE(t->dialogs->captions(), (QStringList{"保存课程表？", "保存成功！"}));
}

// A user database whose timetable has no record: the first save or clear makes it.
void TestLesson::missingRecordIsMade() {
    // With an empty table the window shows every box empty, and neither reading nor undo raises a
    // message box.
    QVERIFY(exec(*t, "delete from Mylesson"));
    Tfrmlesson* f = open();
    QVERIFY(t->dialogs->boxes.isEmpty());
    QCOMPARE(shown(*f), QStringList(64, QString()));
    f->imgcancleClick();
    QVERIFY(t->dialogs->boxes.isEmpty());

    const QStringList all = week();
    // setText fills all boxes at once without key events.
    for (int i = 0; i < 64; ++i)
        f->txt[i]->setText(all[i]);
    f->imgsaveClick();
    QCOMPARE(t->dialogs->captions(), (QStringList{"保存课程表？", "保存成功！"}));
    // A row now exists holding each box's text, so the save inserted a record rather than only
    // updating one.
    QCOMPARE(stored(*t), all);
    // Deleted before reopening, so that form tracks the new window.
    delete f;
    Tfrmlesson* again = open();
    QCOMPARE(shown(*again), all);

    QVERIFY(exec(*t, "delete from Mylesson"));
    delete again;
    Tfrmlesson* third = open();
    // A clear on an empty table also creates the record, with every box null.
    third->imgbeginClick();
    QCOMPARE(stored(*t), nulls());
    // The recorder keeps the captions of the earlier save, so only the last one is checked.
    QCOMPARE(t->dialogs->captions().last(), QStringLiteral("清空课程表成功！"));
}

void TestLesson::brokenTable() {
    // Replaces Mylesson with a one-column table, so the window's reads and writes of the other box
    // columns fail.
    QVERIFY(exec(*t, "drop table Mylesson"));
    QVERIFY(exec(*t, "create table Mylesson (txt1 text)"));
    Tfrmlesson* f = open();
    QCOMPARE(t->dialogs->captions(), QStringList{"初始化课程表出错！"});
    QCOMPARE(t->dialogs->last()->icon, Dialogs::Icon::Error);
    QCOMPARE(t->dialogs->last()->text, QStringLiteral("课程表结构损坏，您可以尝试点击\"初始化\"按钮来恢复！\r"
                                                      "若仍然不行，请用您备份过的数据恢复！"));
    type(f->txt[0], QStringLiteral("语文"));
    f->imgsaveClick();
    f->imgcancleClick();
    f->imgbeginClick();
    // Every action reports its own error. Save and clear still ask for their confirmation first
    // and, with nothing queued, go on to the error, while undo fails without asking.
    QCOMPARE(t->dialogs->captions(), (QStringList{"初始化课程表出错！", "保存课程表？", "保存课程表出错！",
                                                  "取消修改出错！", "初始化课程表？", "清空课程表出错！"}));
    QCOMPARE(t->dialogs->boxes[2].text, QStringLiteral("修改课程表出错，可能是数据表信息被破坏所致！"));
    QCOMPARE(t->dialogs->boxes[3].text, QStringLiteral("取消课程表修改出错，可能是课程表信息被破坏所致！"));
    QCOMPARE(t->dialogs->boxes[5].text, QStringLiteral("初始化数据时出错，可能是数据表信息被破坏所致！"));
    // The failed actions leave the typed text in place and the window open.
    QCOMPARE(f->txt[0]->text(), QStringLiteral("语文"));
    QVERIFY(f->isVisible());
}

// The hub's timetable button makes the window beside it; what the child saved
// is there again after the program was closed and started anew.
void TestLesson::hubOpensItAndItSurvivesARestart() {
    // Copies a second built file into the test app's directory and writes a state value into the
    // test registry before logging in.
    QVERIFY(t->copyBuiltData(QStringLiteral("PepMath.mth")));
    t->registry->writeBinary("state", QByteArray::fromHex("000100000001"));
    const QStringList all = week();
    {
        // The first login lives in this scope, and leaving it destroys the login and hub windows.
        // Both user connections are closed first, so the second login below has to read the saved
        // record again.
        Tfrm_user_Login login(t->app());
        TfrmKESCenter hub(t->app());
        t->app().createDataModule();
        login.show();
        login.imgLoginClick();
        hub.move(100, 60);
        // The hub was moved to (100, 60) and the child is expected at (294, 190), an offset of
        // (194, 130) from it.
        hub.moduleClick(hub.button(QStringLiteral("imgkcb")));
        // The hub keeps the window under the button's name; qobject_cast yields null if the kept
        // window is not a Tfrmlesson.
        QPointer<Tfrmlesson> f = qobject_cast<Tfrmlesson*>(hub.keptForm(QStringLiteral("imgkcb")).data());
        QVERIFY(f);
        QVERIFY(f->isVisible());
        QVERIFY(hub.isVisible());
        QCOMPARE(f->pos(), QPoint(294, 190));
        for (int i = 0; i < 64; ++i)
            f->txt[i]->setText(all[i]);
        f->imgsaveClick();
        f->imgexitClick();
        // Processes the exit's deferred deletion so that the QPointer f turns null.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!f);
        (*t)->user.ADOQueself.close();
        (*t)->user.adoconself.close();
    }
    Tfrm_user_Login login(t->app());
    TfrmKESCenter hub(t->app());
    login.show();
    login.imgLoginClick();
    hub.moduleClick(hub.button(QStringLiteral("imgkcb")));
    // A fresh hub makes a new window that must show every text saved before the restart.
    auto* f = qobject_cast<Tfrmlesson*>(hub.keptForm(QStringLiteral("imgkcb")).data());
    QVERIFY(f);
    QCOMPARE(shown(*f), all);
    // Deleted here so the window is gone before the hub and login are destroyed at the end of the
    // function.
    delete f;
}

// Needs a full application object because the tests show widgets and send key events.
QTEST_MAIN(TestLesson)
#include "tst_lesson.moc"
