// The brain teasers: where a question stands in its frame, moving through the
// questions with buttons, keys and the right mouse button, and the answer shown
// on request or kept shown.

#include "TestApp.h"
#include "controls/StyledText.h"
#include "controls/TImage.h"
#include "practice/BrainTeaser.h"
#include "practice/FlatControls.h"
#include "practice/Ujzw.h"
#include "shell/KESCenter.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

namespace {

// Builds zstz.mth from the schema's create statements plus three jzw rows, questions 一, 二, 三 with
// answers 答一, 答二, 答三, which the window tests read back.
struct Env {
    TestApp t;
    bool ok = false;
    Env() {
        // The real layout: the window opens the file only with all its tables.
        QFile schema(TestFolder::sourceDir() + QStringLiteral("/data/schema/zstz.sql"));
        QStringList sql;
        // Splitting on ';' and keeping only pieces that contain "create" drops every other
        // statement and the empty tail; if the schema file is missing, only the inserts remain and
        // makeDatabase decides ok.
        if (schema.open(QIODevice::ReadOnly))
            for (const QString& s : QString::fromUtf8(schema.readAll()).split(QLatin1Char(';')))
                if (s.contains(QLatin1String("create")))
                    sql << s;
        for (const char* n : {"一", "二", "三"})
            sql << QStringLiteral("insert into jzw values ('%1', '答%1')").arg(QString::fromUtf8(n));
        ok = t.makeDatabase(QStringLiteral("DATA/zstz.mth"), sql);
        t->createDataModule();
    }
};

} // namespace

class TestJzw : public QObject {
    Q_OBJECT
private slots:
    void topicText_data();
    void topicText();
    void steps_data();
    void steps();
    void window();
    void keepAnswer();
    void hubButton();
};

// Going by the row names, an ideograph counts two bytes and an ASCII letter one, with 39
// ideographs measuring 80. Up to 80 bytes gets two leading returns, 82 to 160 one, and 162 or more
// none; 78 letters fall in the two-return band.
void TestJzw::topicText_data() {
    QTest::addColumn<QString>("question");
    QTest::addColumn<int>("emptyLines");
    QTest::newRow("ten characters") << QStringLiteral("什么东西越洗越脏呢？") << 2;
    QTest::newRow("39 characters: 80 bytes") << QString(39, QChar(0x4E00)) << 2;
    QTest::newRow("40 characters: 82 bytes") << QString(40, QChar(0x4E00)) << 1;
    QTest::newRow("79 characters: 160 bytes") << QString(79, QChar(0x4E00)) << 1;
    QTest::newRow("80 characters: 162 bytes") << QString(80, QChar(0x4E00)) << 0;
    QTest::newRow("ASCII counts one") << QString(78, QLatin1Char('a')) << 2;
}

void TestJzw::topicText() {
    QFETCH(QString, question);
    QFETCH(int, emptyLines);
    QCOMPARE(BrainTeaser::topicText(question), QString(emptyLines, QLatin1Char('\r')) + question);
}

// Stepping clamps to 1..count: previous stays at 1, next stays at count, and an empty list gives 0
// both ways.
void TestJzw::steps_data() {
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("previous");
    QTest::addColumn<int>("next");
    QTest::newRow("first") << 1 << 3 << 1 << 2;
    QTest::newRow("last") << 3 << 3 << 2 << 3;
    QTest::newRow("only") << 1 << 1 << 1 << 1;
    QTest::newRow("none") << 0 << 0 << 0 << 0;
}

void TestJzw::steps() {
    QFETCH(int, current);
    QFETCH(int, count);
    QFETCH(int, previous);
    QFETCH(int, next);
    QCOMPARE(BrainTeaser::previous(current, count), previous);
    QCOMPARE(BrainTeaser::next(current, count), next);
}

void TestJzw::window() {
    Env e;
    QVERIFY(e.ok);
    Tfrmjzw f(e.t.app());
    // Before show the label holds its default text; the questions are read when the window is
    // shown.
    QCOMPARE(f.lbltopic->text(), QStringLiteral("急转弯"));
    f.show();
    QCOMPARE(f.cmblist->count(), 3);
    QCOMPARE(f.cmblist->currentText(), QStringLiteral("1"));
    // A short question gets two leading returns, as in topicText.
    QCOMPARE(f.lbltopic->text(), QStringLiteral("\r\r一"));
    QVERIFY(!f.answerShown());
    f.imgbackClick(); // nothing before the first
    QCOMPARE(f.current(), 1);
    f.imgkeyClick();
    QVERIFY(f.answerShown() && f.imgkeyok->isVisible());
    QCOMPARE(f.lblkey->text(), QStringLiteral("答一"));
    // Moving on hides the answer again.
    QTest::keyClick(f.txthide, Qt::Key_F4);
    QCOMPARE(f.current(), 2);
    QCOMPARE(f.cmblist->currentText(), QStringLiteral("2"));
    QVERIFY(!f.answerShown());
    // After the step, focus is back on txthide or on no widget at all.
    QVERIFY(f.txthide->hasFocus() || !QApplication::focusWidget());
    // F4 moves on from the list box too, and F3 on the window moves back.
    QTest::keyClick(f.cmblist, Qt::Key_F4);
    QCOMPARE(f.current(), 3);
    f.imgnextClick(); // nothing after the last
    QCOMPARE(f.current(), 3);
    // lblkey carries the current question's answer even while it is hidden.
    QCOMPARE(f.lblkey->text(), QStringLiteral("答三"));
    QTest::keyClick(&f, Qt::Key_F3);
    QCOMPARE(f.current(), 2);
    // A double-click on the question shows the answer; a right-button release moves on.
    QTest::mouseDClick(f.lbltopic, Qt::LeftButton);
    QVERIFY(f.answerShown());
    // Only the release of the right button is sent, and it moves on from question 2 to 3.
    QTest::mouseRelease(f.lbltopic, Qt::RightButton);
    QCOMPARE(f.current(), 3);
    f.cmblist->setCurrentIndex(0);
    // The change handler is called by hand after the index is set, jumping back to the first
    // question.
    f.cmblistChange();
    QCOMPARE(f.lbltopic->text(), QStringLiteral("\r\r一"));
}

void TestJzw::keepAnswer() {
    Env e;
    QVERIFY(e.ok);
    Tfrmjzw f(e.t.app());
    f.show();
    // Ticking chkkey starts Timer1; a single tick stops it and applies the box's state.
    f.chkkey->click();
    QVERIFY(f.Timer1.isActive());
    f.Timer1Timer();
    QVERIFY(!f.Timer1.isActive());
    QVERIFY(f.answerShown());
    // While the box is ticked the answer stays shown on the next question, with that question's
    // answer.
    f.imgnextClick();
    QVERIFY(f.answerShown());
    QCOMPARE(f.lblkey->text(), QStringLiteral("答二"));
    f.chkkey->click();
    f.Timer1Timer();
    QVERIFY(!f.answerShown());
}

void TestJzw::hubButton() {
    Env e;
    QVERIFY(e.ok);
    auto* hub = new TfrmKESCenter(e.t.app());
    hub->show();
    hub->moduleClick(hub->button(QStringLiteral("imgjzw")));
    // The hub keeps the form under its button name, so the same object can be fetched again.
    auto* f = qobject_cast<Tfrmjzw*>(hub->keptForm(QStringLiteral("imgjzw")).data());
    QVERIFY(f && f->isVisible());
    QVERIFY(!hub->isVisible());
    f->helpClick();
    QCOMPARE(e.t.help->pages.last(), QStringLiteral("急转弯.htm"));
    f->imgnextClick();
    // Escape hides the form rather than deleting it, and the hub comes back.
    QTest::keyClick(f, Qt::Key_Escape);
    QVERIFY(!f->isVisible() && hub->isVisible());
    // Shown again: the list is read anew and starts at the first question.
    hub->moduleClick(hub->button(QStringLiteral("imgjzw")));
    // The kept form is reused, and the earlier step to question 2 is undone.
    QCOMPARE(hub->keptForm(QStringLiteral("imgjzw")).data(), f);
    QCOMPARE(f->current(), 1);
    f->close();
    // The test deletes the kept form and the hub itself once it has finished with them.
    delete f;
    delete hub;
}

QTEST_MAIN(TestJzw)
#include "tst_jzw.moc"
