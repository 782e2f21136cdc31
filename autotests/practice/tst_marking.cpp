/*
 * Checks Marking's pure helpers: the wrong-question list text, the sound for each score band, the
 * digit pictures of a score, the unit percentage and locale-free dates. It also checks how section
 * results are stored in the ceshi table of a fresh user database made by SectionFixture. A
 * repeated result for the same section is kept as first stored, not replaced.
 */
#include "SectionFixture.h"
#include "practice/Marking.h"

#include <QtTest>

class TestMarking : public QObject {
    Q_OBJECT
private slots:
    void wrongList_data();
    void wrongList();
    void band_data();
    void band();
    void digits_data();
    void digits();
    void unitScore();
    void sectionKeepsItsFirstResult();
    void datesIgnoreTheLocale();
};

// Each number is right-aligned to two characters and followed by a comma, six to a line with '\r'
// between lines. Numbers of three digits take their own width, so 99, 100, 101 give "99,100,101,".
void TestMarking::wrongList_data() {
    QTest::addColumn<QList<int>>("wrong");
    QTest::addColumn<QString>("text");
    QTest::newRow("none") << QList<int>{} << "";
    QTest::newRow("small numbers get a blank") << QList<int>{2, 5, 11} << " 2, 5,11,";
    QTest::newRow("six fill a line") << QList<int>{1, 2, 3, 4, 5, 6} << " 1, 2, 3, 4, 5, 6,";
    QTest::newRow("the 7th starts a new line")
        << QList<int>{1, 2, 3, 4, 5, 6, 7} << " 1, 2, 3, 4, 5, 6,\r 7,";
    QTest::newRow("13th a third line") << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}
                                       << " 1, 2, 3, 4, 5, 6,\r 7, 8, 9,10,11,12,\r13,";
    QTest::newRow("beyond a hundred") << QList<int>{99, 100, 101} << "99,100,101,";
}

void TestMarking::wrongList() {
    QFETCH(QList<int>, wrong);
    QFETCH(QString, text);
    QCOMPARE(Marking::wrongList(wrong), text);
}

// Bands are 0–59, 60–74, 75–89 and 90 up, each boundary tested from both sides.
void TestMarking::band_data() {
    QTest::addColumn<int>("score");
    QTest::addColumn<QString>("sound");
    QTest::newRow("59") << 59 << "Data\\bgsnd\\60down.WAV";
    QTest::newRow("60") << 60 << "Data\\bgsnd\\jiayou.WAV";
    QTest::newRow("74") << 74 << "Data\\bgsnd\\jiayou.WAV";
    QTest::newRow("75") << 75 << "Data\\bgsnd\\90down.WAV";
    QTest::newRow("89") << 89 << "Data\\bgsnd\\90down.WAV";
    QTest::newRow("90") << 90 << "Data\\bgsnd\\100down.WAV";
}

void TestMarking::band() {
    QFETCH(int, score);
    QFETCH(QString, sound);
    QCOMPARE(Marking::bandSound(score), sound);
}

// The zeros after img mark the place: none for hundreds, one for tens, two for units. 70 gives
// img07 then img000; a single-digit score shows only in the tens place, so 5 gives img05 and 0
// gives img00.
void TestMarking::digits_data() {
    QTest::addColumn<int>("score");
    QTest::addColumn<QStringList>("pictures");
    QTest::newRow("0") << 0 << QStringList{"img00"};
    QTest::newRow("a single digit in the tens place") << 5 << QStringList{"img05"};
    QTest::newRow("70") << 70 << QStringList{"img07", "img000"};
    QTest::newRow("100 reads 1-0-0") << 100 << QStringList{"img1", "img00", "img000"};
    QTest::newRow("109") << 109 << QStringList{"img1", "img00", "img009"};
    QTest::newRow("above 109 keeps its digits") << 125 << QStringList{"img1", "img02", "img005"};
}

void TestMarking::digits() {
    QFETCH(int, score);
    QFETCH(QStringList, pictures);
    QCOMPARE(Marking::scorePictures(score), pictures);
}

// The percentage is truncated: 37 × 100 / 50 = 74 and 1 × 100 / 3 = 33.3, shown as 33.
void TestMarking::unitScore() {
    QCOMPARE(Marking::unitScore(37, 50), 74);
    QCOMPARE(Marking::unitScore(1, 3), 33);
    // A total of zero gives 0 instead of dividing by zero.
    QCOMPARE(Marking::unitScore(0, 0), 0);
}

void TestMarking::sectionKeepsItsFirstResult() {
    TestFolder t;
    UserDatabase user;
    QVERIFY(SectionFixture::makeUser(t, user));
    Dataset& q = user.ADOQueself;
    // Book book1, chapter 3, section 5, scored 70 in 0:07:05 with questions 1 and 2 wrong.
    const Marking::SectionResult first{"book1", "3", "5", "2026-12-13", 70, "0:07:05", " 1, 2,"};
    qint64 firstRow = 0, row = 0;
    QCOMPARE(Marking::storeSection(q, first, &firstRow), Marking::Store::Stored);
    QVERIFY(firstRow > 0);
    Marking::SectionResult again = first;
    again.score = 100;
    // The same book, chapter and section again is Kept, reports row 0 and leaves the first score
    // of 70.
    QCOMPARE(Marking::storeSection(q, again, &row), Marking::Store::Kept);
    QCOMPARE(row, 0);
    // Another section is its own.
    again.section = QStringLiteral("6");
    QCOMPARE(Marking::storeSection(q, again, &row), Marking::Store::Stored);
    // Clearing takes exactly the row given, and nothing without one.
    QVERIFY(!Marking::deleteStored(q, QStringLiteral("ceshi"), 0));
    // A row id of 0 deletes nothing, and so does the right id given with the wrong table.
    QVERIFY(!Marking::deleteStored(q, QStringLiteral("selfinfo"), firstRow));
    QVERIFY(Marking::deleteStored(q, QStringLiteral("ceshi"), firstRow));
    QVERIFY(q.open(QStringLiteral("ceshi")));
    QCOMPARE(q.recordCount(), 1);
    QCOMPARE(q.text(QStringLiteral("第几节")), QStringLiteral("6"));
}

void TestMarking::datesIgnoreTheLocale() {
    // The default locale is saved and restored so later tests run under the original locale.
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QCOMPARE(Marking::dateText(QDate(2026, 3, 7)), QStringLiteral("2026-03-07"));
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    QCOMPARE(Marking::dateText(QDate(2026, 3, 7)), QStringLiteral("2026-03-07"));
    QLocale::setDefault(before);
}

QTEST_MAIN(TestMarking)
#include "tst_marking.moc"
