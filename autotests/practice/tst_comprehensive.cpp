/*
 * Tests the ComprehensiveTest helpers behind unit, mid-term and end-of-term tests. Covered are the
 * chapters each kind covers, its title, the draw of at most kMaxQuestions candidate rows spread
 * over chapters, the paper read back in drawn order, and the fit of a picture into the display
 * area. chapters and bankDraw build a bank from bank.sql through SectionFixture and pass the
 * helper output to candidates and openPaper. SeededRandom makes each draw reproducible per seed,
 * so the counts can be checked exactly.
 */
#include "SectionFixture.h"
#include "platform/Random.h"
#include "practice/ComprehensiveTest.h"
#include "shell/Database.h"

#include <QSet>
#include <QtTest>

using namespace ComprehensiveTest;
using SectionFixture::Question;

// Registers Kind so it can be a QTest data column.
Q_DECLARE_METATYPE(ComprehensiveTest::Kind)

class TestComprehensive : public QObject {
    Q_OBJECT
private slots:
    void chapters_data();
    void chapters();
    void titles();
    void draw_data();
    void draw();
    void drawsDiffer();
    void bankDraw();
    void pictureFit_data();
    void pictureFit();
};

void TestComprehensive::chapters_data() {
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<int>("term");
    QTest::addColumn<int>("chapterCount");
    QTest::addColumn<int>("unit");
    QTest::addColumn<QList<int>>("chapters");
    // unit is zero-based: 2 gives chapter 3 and 9 of 10 gives chapter 10, while 10 or -1 give
    // nothing. A mid-term takes the first half rounded up: 8→4, 9→5, 10→5, 1→1. Term 0 drops
    // chapter 1 from its end-of-term test.
    QTest::newRow("unit") << Kind::Unit << 3 << 8 << 2 << QList<int>{3};
    QTest::newRow("unit ten of ten") << Kind::Unit << 4 << 10 << 9 << QList<int>{10};
    QTest::newRow("unit out of range") << Kind::Unit << 4 << 10 << 10 << QList<int>{};
    QTest::newRow("unit not chosen") << Kind::Unit << 4 << 10 << -1 << QList<int>{};
    QTest::newRow("mid-term of eight") << Kind::MidTerm << 2 << 8 << 0 << QList<int>{1, 2, 3, 4};
    QTest::newRow("mid-term of nine takes the middle")
        << Kind::MidTerm << 3 << 9 << 0 << QList<int>{1, 2, 3, 4, 5};
    QTest::newRow("mid-term of ten") << Kind::MidTerm << 4 << 10 << 0 << QList<int>{1, 2, 3, 4, 5};
    QTest::newRow("mid-term of one") << Kind::MidTerm << 11 << 1 << 0 << QList<int>{1};
    QTest::newRow("end of term of ten")
        << Kind::EndOfTerm << 4 << 10 << 0 << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    QTest::newRow("一年级上 leaves out chapter 1")
        << Kind::EndOfTerm << 0 << 8 << 0 << QList<int>{2, 3, 4, 5, 6, 7, 8};
    QTest::newRow("一年级下 keeps chapter 1")
        << Kind::EndOfTerm << 1 << 7 << 0 << QList<int>{1, 2, 3, 4, 5, 6, 7};
    QTest::newRow("no chapters") << Kind::EndOfTerm << 5 << 0 << 0 << QList<int>{};
}

void TestComprehensive::chapters() {
    QFETCH(Kind, kind);
    QFETCH(int, term);
    QFETCH(int, chapterCount);
    QFETCH(int, unit);
    QFETCH(QList<int>, chapters);
    QCOMPARE(ComprehensiveTest::chapters(kind, term, chapterCount, unit), chapters);

    // The condition matches exactly those chapters of a bank that has every
    // chapter from 1 to 12, compared as numbers ("10" is not below "5").
    TestFolder f;
    // One question in each chapter 1 to 12, all in section 1, so the candidates' chapters must
    // equal the expected list exactly; an empty list must find none yet still succeed.
    QStringList sql = SectionFixture::schema(QStringLiteral("bank.sql"), {QStringLiteral("book1")});
    for (int c = 1; c <= 12; ++c)
        sql << SectionFixture::insert(QStringLiteral("book1"),
                                      SectionFixture::question(QString::number(c), "1", 0, "题", "1", 10, 1));
    QVERIFY(f.makeDatabase(QStringLiteral("DATA/b.mth"), sql));
    Connection con(QStringLiteral("chapters"));
    QVERIFY(con.open(f.dataDir() + QStringLiteral("/b.mth")));
    QList<Candidate> found;
    QVERIFY(candidates(con.db(), QStringLiteral("book1"), chapters, &found));
    QList<int> got;
    for (const Candidate& c : found)
        got << c.chapter;
    QCOMPARE(got, chapters);
}

void TestComprehensive::titles() {
    QCOMPARE(title(Kind::EndOfTerm, QStringLiteral("一年级上"), QStringLiteral("位置")),
             QStringLiteral("一年级上期末测试"));
    QCOMPARE(title(Kind::MidTerm, QStringLiteral("三年级下"), QStringLiteral("位置")),
             QStringLiteral("三年级下期中测试"));
    QCOMPARE(title(Kind::Unit, QStringLiteral("一年级上"), QStringLiteral("位置")),
             QStringLiteral("一年级上《位置》单元测试"));
}

// Candidates as "chapter:count" groups; what a draw of at most 50 must hold.
void TestComprehensive::draw_data() {
    QTest::addColumn<QList<int>>("perChapter"); // questions of chapters 1, 2, …
    QTest::addColumn<QList<int>>("expected");   // questions drawn per chapter
    QTest::newRow("fewer than 50: all of them") << QList<int>{12, 7} << QList<int>{12, 7};
    QTest::newRow("exactly 50") << QList<int>{25, 25} << QList<int>{25, 25};
    QTest::newRow("one big chapter") << QList<int>{300} << QList<int>{50};
    // 50×100/400 = 12.5 for each of the first two chapters, split as 13 and 12, and 50×200/400 =
    // 25. In the next row 50×1/801 is below one, yet the chapter keeps its one question and the
    // other 49 go 24 and 25.
    QTest::newRow("in proportion") << QList<int>{100, 100, 200} << QList<int>{13, 12, 25};
    QTest::newRow("a small chapter is still asked") << QList<int>{1, 400, 400} << QList<int>{1, 24, 25};
    QTest::newRow("nothing to draw") << QList<int>{} << QList<int>{};
}

void TestComprehensive::draw() {
    QFETCH(QList<int>, perChapter);
    QFETCH(QList<int>, expected);
    QList<Candidate> all;
    qint64 id = 100;
    // Candidate ids start at 100; chapters are numbered from 1 as perChapter's index plus one.
    for (int c = 0; c < perChapter.size(); ++c)
        for (int i = 0; i < perChapter[c]; ++i)
            all.append({id++, c + 1});
    // For each of 20 seeds the draw must respect the cap, hold no duplicates, and come only from
    // the candidates. Its per-chapter counts must also match expected whatever the seed.
    for (quint64 seed = 1; seed <= 20; ++seed) {
        SeededRandom random(seed);
        const QList<qint64> drawn = ComprehensiveTest::draw(all, random);
        QVERIFY(drawn.size() <= kMaxQuestions);
        QCOMPARE(QSet<qint64>(drawn.begin(), drawn.end()).size(), drawn.size());
        QList<int> counts(perChapter.size(), 0);
        for (qint64 row : drawn) {
            const auto it =
                std::find_if(all.cbegin(), all.cend(), [row](const Candidate& c) { return c.rowid == row; });
            QVERIFY(it != all.cend());
            ++counts[it->chapter - 1];
        }
        QCOMPARE(counts, expected);
    }
}

void TestComprehensive::drawsDiffer() {
    QList<Candidate> all;
    for (int i = 1; i <= 30; ++i)
        all.append({i, 1 + i % 3});
    SeededRandom random(7);
    const QList<qint64> a = ComprehensiveTest::draw(all, random);
    const QList<qint64> b = ComprehensiveTest::draw(all, random);
    QCOMPARE(a.size(), 30);
    QVERIFY(a != b); // the same questions, in another order
    QList<qint64> sa = a, sb = b;
    std::sort(sa.begin(), sa.end());
    std::sort(sb.begin(), sb.end());
    QCOMPARE(sa, sb);
}

// The draw from a bank: test questions only, in drawn order, never another table.
void TestComprehensive::bankDraw() {
    TestFolder f;
    QStringList sql = SectionFixture::schema(QStringLiteral("bank.sql"), SectionFixture::bookTables());
    // Sixty questions spread over chapters 2, 3 and 4 (2 + k % 3). The extra rows are an example,
    // an empty text and a chapter-1 row. End of term for term 0 leaves out chapter 1, so only the
    // 60 remain as candidates.
    for (int k = 1; k <= 60; ++k)
        sql << SectionFixture::insert(QStringLiteral("book1"),
                                      SectionFixture::question(QString::number(2 + k % 3), "1", 0,
                                                               QStringLiteral("第%1题").arg(k), "1", 2, 1));
    sql << SectionFixture::insert(QStringLiteral("book1"),
                                  SectionFixture::question("2", "1", 0, "例题", "1", 0, 1, "0"))
        << SectionFixture::insert(QStringLiteral("book1"),
                                  SectionFixture::question("2", "1", 0, "", "1", 1, 1))
        << SectionFixture::insert(QStringLiteral("book1"),
                                  SectionFixture::question("1", "1", 0, "准备课", "1", 1, 1));
    QVERIFY(f.makeDatabase(QStringLiteral("DATA/b.mth"), sql));
    Connection con(QStringLiteral("bankdraw"));
    QVERIFY(con.open(f.dataDir() + QStringLiteral("/b.mth")));
    QList<Candidate> c;
    QVERIFY(candidates(con.db(), QStringLiteral("book1"),
                       ComprehensiveTest::chapters(Kind::EndOfTerm, 0, 8, 0), &c));
    QCOMPARE(c.size(), 60);
    SeededRandom random(3);
    const QList<qint64> drawn = ComprehensiveTest::draw(c, random);
    QCOMPARE(drawn.size(), 50);
    Dataset q(&con);
    // openPaper returns the drawn rows in drawn order, checked at records 1, 25 and 50 against
    // single-row reads by rowid.
    QVERIFY(openPaper(q, QStringLiteral("book1"), drawn));
    QCOMPARE(q.recordCount(), 50);
    // Record k is the k-th drawn row.
    Dataset one(&con);
    for (int k : {1, 25, 50}) {
        QVERIFY(q.moveTo(k));
        QVERIFY(one.open(QStringLiteral("book1"), QStringLiteral("rowid = ?"), {drawn[k - 1]}));
        QCOMPARE(q.text(QStringLiteral("题目")), one.text(QStringLiteral("题目")));
    }
    for (int k = 1; k <= 50; ++k) {
        q.moveTo(k);
        QVERIFY(q.text(QStringLiteral("归类")) != QLatin1String("0"));
        QVERIFY(q.text(QStringLiteral("题目")).startsWith(QStringLiteral("第")));
    }
    // candidates fails for selfinfo, and openPaper refuses a table name carrying a second
    // statement. An empty id list opens successfully with no records.
    QVERIFY(!candidates(con.db(), QStringLiteral("selfinfo"), {1}, &c));
    QVERIFY(!openPaper(q, QStringLiteral("book1; drop table book1"), drawn));
    QVERIFY(openPaper(q, QStringLiteral("book2"), {}));
    QVERIFY(q.isEmpty());
}

void TestComprehensive::pictureFit_data() {
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<int>("width");
    QTest::addColumn<QSize>("shown");
    // The reported width is the shown width plus 2: 300 gives 302. Wider pictures shrink to 548:
    // 640×320 becomes 548×274. Taller ones shrink to 340 high: 400×680 becomes 200×340. No picture
    // gives width 0 and an empty size.
    QTest::newRow("small, as it is") << QSize(300, 200) << 302 << QSize(300, 200);
    QTest::newRow("548 still fits") << QSize(548, 200) << 550 << QSize(548, 200);
    QTest::newRow("640 wide, scaled to the frame") << QSize(640, 320) << 550 << QSize(548, 274);
    QTest::newRow("800 wide") << QSize(800, 200) << 550 << QSize(548, 137);
    QTest::newRow("tall, scaled to the area") << QSize(400, 680) << 202 << QSize(200, 340);
    QTest::newRow("336 high fits the area") << QSize(300, 336) << 302 << QSize(300, 336);
    QTest::newRow("none") << QSize() << 0 << QSize();
}

void TestComprehensive::pictureFit() {
    QFETCH(QSize, picture);
    QFETCH(int, width);
    QFETCH(QSize, shown);
    const PictureFit fit = ComprehensiveTest::pictureFit(picture, QSize(800, 340));
    QCOMPARE(fit.width, width);
    QCOMPARE(fit.shown, shown);
}

QTEST_GUILESS_MAIN(TestComprehensive)
#include "tst_comprehensive.moc"
