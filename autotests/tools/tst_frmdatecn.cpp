/*
 * Drives the Tfrmdatecn window through its year, month and day combo boxes and checks the lunar
 * label, the today line and the notable-day label. TestApp supplies the application and the fixed
 * clock the window reads. The tests type into the editable combos and call the month handler
 * directly. A lookup happens only once the typed text is an entry of the list. Text that is not an
 * entry is replaced by the first entry, on Enter or when focus leaves. The day list's length
 * follows both the month and the year.
 */
#include "TestApp.h"
#include "controls/StyledText.h"
#include "tools/DatecnText.h"
#include "tools/Udatecn.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

class TestFrmDatecn : public QObject {
    Q_OBJECT
private slots:
    void showsToday();
    void typingAYear();
    void yearNotInTheList_data();
    void yearNotInTheList();
    void dayNotInTheList();
    void februaryFollowsTheYear();

private:
    // Selecting all first makes the typed text replace the box's contents instead of being added
    // to them.
    static void type(QComboBox* box, const QString& text) {
        box->lineEdit()->selectAll();
        QTest::keyClicks(box->lineEdit(), text);
    }
};

void TestFrmDatecn::showsToday() {
    TestApp t; // the clock stands at 2026-12-13
    Tfrmdatecn f(t.app());
    f.show();
    QCOMPARE(f.lbltaday->text(), QStringLiteral("今天日期：2026/12/13（农历：丙午年冬月初五）  生肖：马"));
    QCOMPARE(f.Dyear->currentText(), QStringLiteral("2026"));
    QCOMPARE(f.Dmonth->currentText(), QStringLiteral("12"));
    QCOMPARE(f.Ddate->currentText(), QStringLiteral("13"));
    // December has 31 days, so the day list holds 31 entries.
    QCOMPARE(f.Ddate->count(), 31);
    QCOMPARE(f.lblcnyear->text(), QStringLiteral("丙午年（生肖：马）  【冬月初五】"));
    // The notable-day label shows the text for the current month.
    QCOMPARE(f.lblday1->text(), DatecnText::notableDays(12));
}

// A year can be typed digit by digit; it is looked up once it is one of the list's.
void TestFrmDatecn::typingAYear() {
    TestApp t;
    Tfrmdatecn f(t.app());
    f.show();
    const QString today = f.lblcnyear->text();
    // With everything selected, the first keystroke replaces "2026".
    f.Dyear->lineEdit()->selectAll();
    // "2", "20" and "201" are not years in the list, so the label must keep today's text while
    // they are typed.
    for (const QString& partial : {QStringLiteral("2"), QStringLiteral("20"), QStringLiteral("201")}) {
        QTest::keyClick(f.Dyear->lineEdit(), partial.back().toLatin1());
        QCOMPARE(f.Dyear->currentText(), partial);
        QCOMPARE(f.lblcnyear->text(), today);
    }
    QTest::keyClick(f.Dyear->lineEdit(), '2');
    // Once 2012 is complete, the day drops back to 1 while the month stays at 12, and the label is
    // looked up for that date.
    QCOMPARE(f.Dyear->currentText(), QStringLiteral("2012"));
    QCOMPARE(f.Ddate->currentText(), QStringLiteral("1"));
    QCOMPARE(f.lblcnyear->text(),
             DatecnText::lookup(QStringLiteral("2012"), QStringLiteral("12"), QStringLiteral("1")));

    // After the index is set, the handler is called directly. Index 0 is January, so the label
    // becomes the 2012-01-01 text from the lookup test.
    f.Dmonth->setCurrentIndex(0);
    f.DmonthChange();
    QCOMPARE(f.lblcnyear->text(), QStringLiteral("壬辰年（生肖：龙）  【腊月初八】"));
}

void TestFrmDatecn::yearNotInTheList_data() {
    QTest::addColumn<bool>("byEnter"); // else by leaving the box
    QTest::newRow("Enter") << true;
    QTest::newRow("leaving the box") << false;
}

void TestFrmDatecn::yearNotInTheList() {
    QFETCH(bool, byEnter);
    TestApp t;
    Tfrmdatecn f(t.app());
    f.show();
    f.activateWindow();
    // The window must be active for focus to move between its boxes. The row that moves focus to
    // the month box relies on this.
    QVERIFY(QTest::qWaitForWindowActive(&f));
    f.Dyear->lineEdit()->setFocus();
    type(f.Dyear, QStringLiteral("19"));
    QCOMPARE(f.Dyear->currentText(), QStringLiteral("19"));
    if (byEnter)
        QTest::keyClick(f.Dyear->lineEdit(), Qt::Key_Return);
    else
        f.Dmonth->setFocus();
    // "19" is not a listed year, so it becomes the list's first entry, 2050, with the day reset to
    // 1.
    QCOMPARE(f.Dyear->currentText(), QStringLiteral("2050"));
    QCOMPARE(f.Ddate->currentText(), QStringLiteral("1"));
    QCOMPARE(f.lblcnyear->text(),
             DatecnText::lookup(QStringLiteral("2050"), QStringLiteral("12"), QStringLiteral("1")));
}

void TestFrmDatecn::dayNotInTheList() {
    TestApp t;
    Tfrmdatecn f(t.app());
    f.show();
    // Index 3 is April, so the day list shrinks to 30 entries.
    f.Dmonth->setCurrentIndex(3); // April
    f.DmonthChange();
    QCOMPARE(f.Ddate->count(), 30);
    type(f.Ddate, QStringLiteral("3"));
    const QString third =
        DatecnText::lookup(QStringLiteral("2026"), QStringLiteral("4"), QStringLiteral("3"));
    QCOMPARE(f.lblcnyear->text(), third);
    // Typing '1' after '3' makes "31", which April lacks. The label keeps the 3rd's text until
    // Enter replaces the day with the first entry, 1.
    QTest::keyClick(f.Ddate->lineEdit(), '1');
    QCOMPARE(f.Ddate->currentText(), QStringLiteral("31"));
    QCOMPARE(f.lblcnyear->text(), third);
    QTest::keyClick(f.Ddate->lineEdit(), Qt::Key_Return);
    QCOMPARE(f.Ddate->currentText(), QStringLiteral("1"));
    QCOMPARE(f.lblcnyear->text(),
             DatecnText::lookup(QStringLiteral("2026"), QStringLiteral("4"), QStringLiteral("1")));
}

void TestFrmDatecn::februaryFollowsTheYear() {
    TestApp t;
    Tfrmdatecn f(t.app());
    f.show();
    f.Dmonth->setCurrentIndex(1);
    f.DmonthChange();
    // 2026 is not a leap year, so February has 28 days.
    QCOMPARE(f.Ddate->count(), 28); // 2026
    type(f.Dyear, QStringLiteral("2000"));
    QCOMPARE(f.Ddate->count(), 29);
    type(f.Dyear, QStringLiteral("1900"));
    // 1900 is outside the list, so Enter turns it into 2050. That is not a leap year, so February
    // goes back to 28 days.
    QTest::keyClick(f.Dyear->lineEdit(), Qt::Key_Return); // not in the list: 2050
    QCOMPARE(f.Ddate->count(), 28);
    type(f.Dyear, QStringLiteral("2012"));
    QCOMPARE(f.Ddate->count(), 29);
}

// Unlike the plain-function tests, this one needs a full application because it creates widgets.
QTEST_MAIN(TestFrmDatecn)
#include "tst_frmdatecn.moc"
