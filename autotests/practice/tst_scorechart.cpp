/*
 * These tests check the query side of the score chart against user databases built by
 * SectionFixture::makeUser. They cover the list of choices, which results each choice selects and
 * in what order, the unit results filtered by term, the detail fields of the current record, and
 * deleting the results on show. ScoreChart::open fills user.ADOQueself, and scores() then reads
 * the chosen view's score column record by record.
 */
#include "SectionFixture.h"
#include "practice/ScoreChart.h"

#include <QtTest>

using ScoreChart::View;

namespace {
// Builds n section results. Odd i goes to book1 and even i to book2, with section i, day i padded
// to two digits, and score 8i. For example, i = 3 gives book1, section 3, score 24.
QStringList results(int n) {
    QStringList sql;
    for (int i = 1; i <= n; ++i)
        sql << QStringLiteral("insert into ceshi (书籍, 第几章, 第几节, 做题日期, 本节得分, 做题时间, 错题) "
                              "values ('book%1', '1', '%2', '2026-12-%3', %4, '0:05:00', ' 1,')")
                   .arg(i % 2 ? 1 : 2)
                   .arg(i)
                   .arg(i, 2, 10, QLatin1Char('0'))
                   .arg(i * 8);
    return sql;
}
QList<int> scores(Dataset& q, View view) {
    QList<int> out;
    // Records are 1-based. Each record is visited with moveTo, and the score column depends on the
    // view.
    for (int k = 1; k <= q.recordCount(); ++k) {
        q.moveTo(k);
        out << int(q.integer(ScoreChart::scoreColumn(view)));
    }
    return out;
}
} // namespace

class TestScoreChart : public QObject {
    Q_OBJECT
private slots:
    void choices();
    void latestTenOldestFirst_data();
    void latestTenOldestFirst();
    void comprehensiveByTerm();
    void details();
    void deleteShown();
};

void TestScoreChart::choices() {
    const QStringList c = ScoreChart::choices();
    // There are two general choices followed by twelve term choices. Choice k from 2 upward is
    // book k - 1, so choice 3 is book 2 and choice 13 is book 12.
    QCOMPARE(c.size(), 14);
    QCOMPARE(c[0], QStringLiteral("最近的10次测试"));
    QCOMPARE(c[1], QStringLiteral("最近的10次不及格"));
    QCOMPARE(c[3], QStringLiteral("一年级下最后10次"));
    QCOMPARE(c[13], QStringLiteral("六年级下最后10次"));
    QCOMPARE(ScoreChart::about(3), QStringLiteral("您第<2>册最后10次的测试成绩曲线图"));
}

void TestScoreChart::latestTenOldestFirst_data() {
    QTest::addColumn<int>("choice");
    QTest::addColumn<QList<int>>("scores");
    // Twelve results score 8, 16, … 96; odd ones are book1, even ones book2.
    QTest::newRow("latest ten") << 0 << QList<int>{24, 32, 40, 48, 56, 64, 72, 80, 88, 96};
    QTest::newRow("failed ones") << 1 << QList<int>{8, 16, 24, 32, 40, 48, 56};
    QTest::newRow("一年级上") << 2 << QList<int>{8, 24, 40, 56, 72, 88};
    QTest::newRow("一年级下") << 3 << QList<int>{16, 32, 48, 64, 80, 96};
    QTest::newRow("六年级下: none") << 13 << QList<int>{};
}

void TestScoreChart::latestTenOldestFirst() {
    QFETCH(int, choice);
    QFETCH(QList<int>, scores);
    TestFolder t;
    UserDatabase user;
    QVERIFY(SectionFixture::makeUser(t, user, results(12)));
    Dataset& q = user.ADOQueself;
    QVERIFY(ScoreChart::open(q, View::Section, choice));
    QCOMPARE(::scores(q, View::Section), scores);
}

void TestScoreChart::comprehensiveByTerm() {
    TestFolder t;
    UserDatabase user;
    QVERIFY(SectionFixture::makeUser(
        t, user,
        {QStringLiteral("insert into Unitceshi (书籍, 做题日期, 做错题目数, 本次成绩, 做题时间) "
                        "values ('一年级下期末测试', '2026-12-13', 13, 74, '00:12:40')"),
         QStringLiteral("insert into Unitceshi (书籍, 做题日期, 做错题目数, 本次成绩, 做题时间) "
                        "values ('一年级上第3单元测试', '2026-12-14', 2, 96, '00:10:00')")}));
    Dataset& q = user.ADOQueself;
    // The unit view picks rows by the term named in the title. Choice 3 (grade one, second term)
    // finds the 74 and choice 2 finds the 96. The failed choice finds nothing, because both scores
    // are at least 60.
    QVERIFY(ScoreChart::open(q, View::Unit, 3));
    QCOMPARE(::scores(q, View::Unit), QList<int>{74});
    QVERIFY(ScoreChart::open(q, View::Unit, 2));
    QCOMPARE(::scores(q, View::Unit), QList<int>{96});
    QVERIFY(ScoreChart::open(q, View::Unit, 1));
    QCOMPARE(q.recordCount(), 0);
}

void TestScoreChart::details() {
    TestFolder t;
    UserDatabase user;
    QVERIFY(SectionFixture::makeUser(
        t, user,
        {QStringLiteral("insert into ceshi (书籍, 第几章, 第几节, 做题日期, 本节得分, 做题时间, 错题) "
                        "values ('book3', '2', '4', '2026-12-13', 70, '0:07:05', ' 1, 2,')"),
         QStringLiteral("insert into ceshi (书籍, 第几章, 第几节, 做题日期, 本节得分, 做题时间, 错题) "
                        "values ('book13', '1', '1', '2026-12-13', 80, '0:01:00', '')"),
         QStringLiteral("insert into Unitceshi (书籍, 做题日期, 做错题目数, 本次成绩, 做题时间) "
                        "values ('五年级上期末测试', '2026-12-13', 3, 94, '00:20:00')")}));
    Dataset& q = user.ADOQueself;
    ScoreChart::Details d;
    QVERIFY(ScoreChart::open(q, View::Section, 0));
    q.moveTo(1);
    // book3 is the first term of grade two. Chapter and section come back wrapped, and the score
    // gets a unit appended.
    QVERIFY(ScoreChart::details(View::Section, q, &d));
    QCOMPARE(d, (ScoreChart::Details{"二年级上册", "第<2>章", "第<4>节", "70 分", " 1, 2,", "2026-12-13",
                                     "0:07:05"}));
    q.moveTo(2); // not a term table: nothing to show
    // A book outside the twelve term books gives false and leaves the details cleared.
    QVERIFY(!ScoreChart::details(View::Section, q, &d));
    QCOMPARE(d, ScoreChart::Details{});
    QVERIFY(ScoreChart::open(q, View::Unit, 0));
    QVERIFY(ScoreChart::details(View::Unit, q, &d));
    // The unit view fills the same fields in a different order: the time is sixth and the score is
    // last, while the chapter field holds the part of the title after the term.
    QCOMPARE(d, (ScoreChart::Details{"五年级上册", "期末测试", "2026-12-13", "", "", "00:20:00", "94 分"}));
    QCOMPARE(ScoreChart::splitTitle(QStringLiteral("综合练习")).term, QString());
}

void TestScoreChart::deleteShown() {
    TestFolder t;
    UserDatabase user;
    QVERIFY(SectionFixture::makeUser(t, user, results(12)));
    Dataset& q = user.ADOQueself;
    QVERIFY(ScoreChart::open(q, View::Section, 0));
    // This deletes the ten results on show (24 to 96), which leaves the two oldest.
    QVERIFY(ScoreChart::deleteShown(q));
    QVERIFY(ScoreChart::open(q, View::Section, 0));
    QCOMPARE(::scores(q, View::Section), (QList<int>{8, 16})); // the two oldest remain
}

QTEST_MAIN(TestScoreChart)
#include "tst_scorechart.moc"
