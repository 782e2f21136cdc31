/*
 * Checks the helpers behind section practice: answer normalization and how a typed fill-in is
 * stored, the elapsed-time text, option and picture geometry for the runner and review screens,
 * splitting a section into two half papers with their points, and the query that loads one
 * section. Each data-driven check pairs a `_data` row table with a slot that fetches those columns
 * and compares one call's result, so a new case needs only a new row. The query check builds a
 * bank on disk through SectionFixture, then reads it back through a Connection and a Dataset.
 */
#include "SectionFixture.h"
#include "practice/AnswerRules.h"
#include "practice/SectionTest.h"
#include "shell/Database.h"

#include <QtTest>

using namespace SectionTest;

class TestSectionTest : public QObject {
    Q_OBJECT
private slots:
    void normalizeAnswer_data();
    void normalizeAnswer();
    void savedFillIn_data();
    void savedFillIn();
    void clock_data();
    void clock();
    void runnerLayout_data();
    void runnerLayout();
    void reviewLayout();
    void pictureFit_data();
    void pictureFit();
    void halfPapers();
    void halfPaperPoints_data();
    void halfPaperPoints();
    void sectionQuery();
};

void TestSectionTest::normalizeAnswer_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    // Normalization maps the typed form to the stored form: slash becomes the division sign,
    // full-width digits and full stop become ASCII, the full-width colon becomes the ratio sign,
    // and the ASCII operators become full-width.
    QTest::newRow("division") << "3/4"
                              << "3÷4";
    QTest::newRow("full-width digits") << "１２"
                                       << "12";
    QTest::newRow("full-width colon is a ratio") << "5：3"
                                                 << "5∶3";
    QTest::newRow("half-width colon stays") << "5:3"
                                            << "5:3";
    QTest::newRow("ideographic full stop") << "0。5"
                                           << "0.5";
    QTest::newRow("operators") << "2+3=5>4<6"
                               << "2＋3＝5＞4＜6";
    QTest::newRow("minus, times, percent") << "7-2*1％"
                                           << "7－2×1%";
    // Commas are replaced only up to twenty, so with 21 commas the last one stays ASCII, as the
    // next row shows.
    QTest::newRow("twenty commas replaced") << QString(20, QLatin1Char(',')) << QString(20, QChar(u'，'));
    QTest::newRow("the 21st comma stays")
        << QString(21, QLatin1Char(',')) << QString(20, QChar(u'，')) + QLatin1Char(',');
}

void TestSectionTest::normalizeAnswer() {
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    QCOMPARE(AnswerRules::NormalizeAnswer(typed), stored);
}

void TestSectionTest::savedFillIn_data() {
    QTest::addColumn<QString>("typed"); // as the edit box gives it
    QTest::addColumn<QString>("stored");
    // A single-line entry is trimmed and also normalized, so full-width 12 with blanks around it
    // is stored as plain 12.
    QTest::newRow("one line loses its blanks") << "  １２ "
                                               << "12";
    QTest::newRow("closing line break is no second line") << " 5\n"
                                                          << "5";
    // With two real lines nothing is trimmed and the line break is stored as a CR-LF pair.
    QTest::newRow("two lines keep their blanks") << " 3\n4 "
                                                 << " 3\r\n4 ";
    QTest::newRow("empty") << ""
                           << "";
}

void TestSectionTest::savedFillIn() {
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    QCOMPARE(SectionTest::savedFillIn(typed), stored);
}

void TestSectionTest::clock_data() {
    QTest::addColumn<qint64>("seconds");
    QTest::addColumn<QString>("text");
    QTest::newRow("start") << qint64(0) << "0:00:00";
    QTest::newRow("425 ticks") << qint64(425) << "0:07:05";
    QTest::newRow("99 minutes") << qint64(99 * 60 + 59) << "0:99:59";
    // Minutes are shown modulo 100 with the hour fixed at 0: 6003 seconds is 100 minutes 3
    // seconds, which prints as 0:00:03, while 5999 seconds still prints as 0:99:59.
    QTest::newRow("100 minutes show their last two digits") << qint64(100 * 60 + 3) << "0:00:03";
}

void TestSectionTest::clock() {
    QFETCH(qint64, seconds);
    QFETCH(QString, text);
    QCOMPARE(clockText(seconds), text);
}

void TestSectionTest::runnerLayout_data() {
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<bool>("sideBySide");
    QTest::addColumn<QList<int>>("radioTops");
    QTest::addColumn<QList<int>>("labelLefts");
    QTest::addColumn<QList<int>>("labelTops");
    QTest::addColumn<QList<int>>("labelWidths");
    // A three-line option with a bar is what makes the layout go side by side in the rows below.
    const QString frac = QStringLiteral("1\r\n──\r\n2");
    // Four stacked options start at radio top 461 and step 48; each label sits 6 pixels above its
    // radio, at left 92 with width 636.
    QTest::newRow("four stacked") << QStringList{"a", "b", "c", "d"} << false
                                  << QList<int>{461, 509, 557, 605} << QList<int>{92, 92, 92, 92}
                                  << QList<int>{455, 503, 551, 599} << QList<int>{636, 636, 636, 636};
    // An option that holds only blanks counts as empty, so only three are placed, and their block
    // is moved down to 483.
    QTest::newRow("blank D: three stacked")
        << QStringList{"a", "b", "c", "  "} << false << QList<int>{483, 531, 580} << QList<int>{92, 92, 92}
        << QList<int>{477, 525, 574} << QList<int>{636, 636, 636};
    // The first empty option ends the list: D is dropped even though it has text, and two options
    // are spaced 64 apart.
    QTest::newRow("blank C decides: two")
        << QStringList{"a", "b", "", "d"} << false << QList<int>{501, 565} << QList<int>{92, 92}
        << QList<int>{495, 559} << QList<int>{636, 636};
    // Side by side, labels start at 92 and step 130 with width 88; a label holding a bar sits at
    // top 484, and a plain one 9 pixels lower at 493.
    QTest::newRow("four side by side")
        << QStringList{frac, "b", frac, "d"} << true << QList<int>{526, 526, 526, 526}
        << QList<int>{92, 222, 352, 482} << QList<int>{484, 493, 484, 493} << QList<int>{88, 88, 88, 88};
    // Three options step 200 from 120, and the last label is wider (200 against 160).
    QTest::newRow("three side by side")
        << QStringList{"a", frac, "c", ""} << true << QList<int>{526, 526, 526} << QList<int>{120, 320, 520}
        << QList<int>{493, 484, 493} << QList<int>{160, 160, 200};
    // Two options step 250 from 130, each with width 210.
    QTest::newRow("two side by side") << QStringList{frac, frac, "", ""} << true << QList<int>{526, 526}
                                      << QList<int>{130, 380} << QList<int>{484, 484} << QList<int>{210, 210};
    // The bar in D is ignored because D comes after the empty C, so the layout stays stacked.
    QTest::newRow("a bar in a hidden option does not count")
        << QStringList{"a", "b", "", frac} << false << QList<int>{501, 565} << QList<int>{92, 92}
        << QList<int>{495, 559} << QList<int>{636, 636};
}

void TestSectionTest::runnerLayout() {
    QFETCH(QStringList, options);
    QFETCH(bool, sideBySide);
    QFETCH(QList<int>, radioTops);
    QFETCH(QList<int>, labelLefts);
    QFETCH(QList<int>, labelTops);
    QFETCH(QList<int>, labelWidths);
    const OptionLayout l = SectionTest::runnerLayout(options);
    QCOMPARE(l.sideBySide, sideBySide);
    QCOMPARE(l.count, radioTops.size());
    for (int i = 0; i < l.count; ++i) {
        QCOMPARE(l.places[i].radio.top(), radioTops[i]);
        QCOMPARE(l.places[i].label.left(), labelLefts[i]);
        QCOMPARE(l.places[i].label.top(), labelTops[i]);
        QCOMPARE(l.places[i].label.width(), labelWidths[i]);
        // Label height depends only on the mode: 85 side by side, 29 stacked.
        QCOMPARE(l.places[i].label.height(), sideBySide ? 85 : 29);
    }
}

void TestSectionTest::reviewLayout() {
    const OptionLayout stacked = SectionTest::reviewLayout({"a", "b", "c", ""});
    QCOMPARE(stacked.count, 3);
    // The third stacked option on the review screen has its radio at (21, 90) and its label 2
    // pixels higher at (40, 88).
    QCOMPARE(stacked.places[2].radio.topLeft(), QPoint(21, 90));
    QCOMPARE(stacked.places[2].label, QRect(40, 88, 460, 25));
    const OptionLayout side = SectionTest::reviewLayout({"1\r\n──\r\n2", "b", "c", "d"});
    QVERIFY(side.sideBySide);
    // In the review layout each option also has a letter box placed to the left of its radio, here
    // 22 pixels to the left.
    QCOMPARE(side.places[3].letter.topLeft(), QPoint(380, 60));
    QCOMPARE(side.places[3].radio.topLeft(), QPoint(402, 60));
    QCOMPARE(side.places[3].label, QRect(420, 25, 80, 75));
    const OptionLayout two = SectionTest::reviewLayout({"1\r\n──\r\n2", "b", "", ""});
    // With two options side by side the second label begins at 300 and is 100 wide, against 80
    // wide for four.
    QCOMPARE(two.places[1].label, QRect(300, 25, 100, 75));
}

void TestSectionTest::pictureFit_data() {
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("stretch");
    // A picture wider than the frame is fitted to a width of 700 without stretching.
    QTest::newRow("wide picture in a 700 frame") << QSize(800, 200) << 700 << false;
    QTest::newRow("small picture at its size") << QSize(300, 200) << 302 << false;
    // The same width as the smaller picture, but its height of 336 turns stretching on.
    QTest::newRow("tall picture stretched") << QSize(300, 336) << 302 << true;
    // An empty size gives width 0 and no stretch.
    QTest::newRow("no picture") << QSize() << 0 << false;
}

void TestSectionTest::pictureFit() {
    QFETCH(QSize, picture);
    QFETCH(int, width);
    QFETCH(bool, stretch);
    const PictureFit fit = SectionTest::pictureFit(picture);
    QCOMPARE(fit.width, width);
    QCOMPARE(fit.stretch, stretch);
}

void TestSectionTest::halfPapers() {
    // For each count, half 0 must give every record, and halves 1 and 2 must split that set
    // without overlap and in ascending order.
    for (int count : {0, 1, 2, 7, 150}) {
        const QList<int> all = paperRecords(0, count);
        const QList<int> one = paperRecords(1, count);
        const QList<int> two = paperRecords(2, count);
        QCOMPARE(all.size(), count);
        QCOMPARE(one.size() + two.size(), count);
        QList<int> both = one + two;
        std::sort(both.begin(), both.end());
        QCOMPARE(both, all); // disjoint, together the whole section
        QVERIFY(std::is_sorted(one.begin(), one.end()));
        QVERIFY(std::is_sorted(two.begin(), two.end()));
    }
    // Half 1 takes the odd positions and half 2 the even ones, counting from 1.
    QCOMPARE(paperRecords(1, 5), (QList<int>{1, 3, 5}));
    QCOMPARE(paperRecords(2, 5), (QList<int>{2, 4}));
}

void TestSectionTest::halfPaperPoints_data() {
    QTest::addColumn<QList<int>>("bank");
    QTest::addColumn<bool>("half");
    QTest::addColumn<QList<int>>("points");
    // Without halving the bank's own points are returned unchanged.
    QTest::newRow("whole section keeps the bank's points")
        << QList<int>{10, 20, 30, 40} << false << QList<int>{10, 20, 30, 40};
    // Halved points are scaled to total 100: 10 and 30 out of 40 become 25 and 75.
    QTest::newRow("half scaled to 100") << QList<int>{10, 30} << true << QList<int>{25, 75};
    // Three equal shares of 33.33 floor to 99, and the leftover point goes to the first question.
    QTest::newRow("largest remainders make 100") << QList<int>{10, 10, 10} << true << QList<int>{34, 33, 33};
    // With no points at all, 100 is shared out: 100 / 7 is 14 remainder 2, so the first two
    // questions get 15.
    QTest::newRow("no points: equal shares")
        << QList<int>{0, 0, 0, 0, 0, 0, 0} << true << QList<int>{15, 15, 14, 14, 14, 14, 14};
    QTest::newRow("empty paper") << QList<int>{} << true << QList<int>{};
}

void TestSectionTest::halfPaperPoints() {
    QFETCH(QList<int>, bank);
    QFETCH(bool, half);
    QFETCH(QList<int>, points);
    QCOMPARE(paperPoints(bank, half), points);
}

void TestSectionTest::sectionQuery() {
    TestFolder t;
    QList<SectionFixture::Question> qs = SectionFixture::additionSection();
    // Two questions of equal 难度: bank order decides.
    qs.append(SectionFixture::question("3", "5", 0, "同难度甲", "1", 0, 2));
    // This question differs from the one above in its second field and its text, and its text is
    // absent from the expected list, so openSection must filter on that field.
    qs.append(SectionFixture::question("3", "6", 0, "别的小节", "1", 0, 1));
    QVERIFY(SectionFixture::makeBank(t, qs));
    Connection c(QStringLiteral("bank"));
    // The bank file lives in the temporary folder's data directory that makeBank wrote to.
    QVERIFY(c.open(t.dataDir() + QStringLiteral("/PepMath.mth")));
    Dataset q(&c);
    QVERIFY(openSection(q, QStringLiteral("book1"), QStringLiteral("3"), QStringLiteral("5")));
    QStringList texts;
    // Dataset records are numbered from 1, so the loop visits positions 1 to recordCount.
    for (int k = 1; k <= q.recordCount(); ++k) {
        q.moveTo(k);
        texts << q.text(QStringLiteral("题目"));
    }
    // No worked example, no empty question, 难度 ascending, ties in bank order.
    QCOMPARE(texts, (QStringList{"计算：1＋1＝（　　）", "下面哪个算式的得数是4？", "同难度甲",
                                 "3＋1＝4。（　　）", "2＋3＝（　　）"}));
    // Values are bound, and the table comes from the fixed list.
    QVERIFY(openSection(q, QStringLiteral("book1"), QStringLiteral("3' or '1'='1"), QStringLiteral("5")));
    // The quoted value is compared as literal text, so no row matches and the open still succeeds
    // with zero records.
    QCOMPARE(q.recordCount(), 0);
    // A table name outside the fixed list makes openSection fail instead of running a query.
    QVERIFY(!openSection(q, QStringLiteral("book1 where 1=1 --"), QStringLiteral("3"), QStringLiteral("5")));
    QVERIFY(!openSection(q, QStringLiteral("book0"), QStringLiteral("0"), QStringLiteral("0")));
}

QTEST_MAIN(TestSectionTest)
#include "tst_sectiontest.moc"
