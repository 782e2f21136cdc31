// The rules of the olympiad papers: which papers a grade has, which questions a
// set holds, random draws, and marking with normalised answers.

#include "TestFolder.h"
#include "platform/Random.h"
#include "practice/Olympiad.h"
#include "shell/Database.h"

#include <QFile>
#include <QSet>
#include <QtTest>

namespace {

// A fun-material database of the real layout; grade 3 has 130 questions
// numbered from 1, stored out of order so that reading by row order would show.
bool makeBank(TestFolder& f) {
    // Without the schema file no database is made and the bank reports failure.
    QFile schema(TestFolder::sourceDir() + QStringLiteral("/data/schema/zstz.sql"));
    if (!schema.open(QIODevice::ReadOnly))
        return false;
    QStringList statements;
    for (const QString& s : QString::fromUtf8(schema.readAll()).split(QLatin1Char(';')))
        if (s.contains(QLatin1String("create")))
            statements << s;
    // Inserted from 130 down to 1, so the row order is the reverse of 编号; each answer is the
    // question's own number.
    for (int k = 130; k >= 1; --k)
        statements << QStringLiteral("insert into aoshu3 (编号, 题目, 备注, 说明, 答案) values "
                                     "(%1, '第%1题（      ）', '提示%1', '说明%1', '%1')")
                          .arg(k);
    return f.makeDatabase(QStringLiteral("DATA/zstz.mth"), statements);
}

} // namespace

class TestOlympiad : public QObject {
    Q_OBJECT
private slots:
    void papers_data();
    void papers();
    void setRange_data();
    void setRange();
    void readSet();
    void readRandom();
    void normalise_data();
    void normalise();
    void marking();
};

void TestOlympiad::papers_data() {
    QTest::addColumn<int>("grade");
    QTest::addColumn<int>("sets");
    QTest::addColumn<QString>("last");
    QTest::newRow("一年级") << 1 << 5 << QStringLiteral("第5套");
    QTest::newRow("二年级") << 2 << 4 << QStringLiteral("第4套");
    QTest::newRow("三年级") << 3 << 6 << QStringLiteral("第6套");
    QTest::newRow("四年级") << 4 << 4 << QStringLiteral("第4套");
    QTest::newRow("五年级") << 5 << 4 << QStringLiteral("第4套");
    QTest::newRow("六年级") << 6 << 4 << QStringLiteral("第4套");
    QTest::newRow("no grade") << 7 << 0 << QStringLiteral("随机抽取");
}

// Every grade's list starts with 随机抽取 and then 第1套 to 第n套; grade 7 has only the random entry.
void TestOlympiad::papers() {
    QFETCH(int, grade);
    QFETCH(int, sets);
    QFETCH(QString, last);
    const QStringList names = Olympiad::paperNames(grade);
    QCOMPARE(names.size(), sets + 1);
    QCOMPARE(names.first(), QStringLiteral("随机抽取"));
    QCOMPARE(names.last(), last);
    // setOf maps each name to its position: 0 for 随机抽取 and k for 第k套; a name without a number
    // gives -1.
    for (int k = 0; k < names.size(); ++k)
        QCOMPARE(Olympiad::setOf(names[k]), k);
    QCOMPARE(Olympiad::setOf(QStringLiteral("第套")), -1);
}

// Each set is 20 questions: set s runs from 20(s − 1) + 1 to 20s, so set 3 is 41..60.
void TestOlympiad::setRange_data() {
    QTest::addColumn<int>("set");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");
    QTest::newRow("1") << 1 << 1 << 20;
    QTest::newRow("3") << 3 << 41 << 60;
    QTest::newRow("6") << 6 << 101 << 120;
}

void TestOlympiad::setRange() {
    QFETCH(int, set);
    QFETCH(int, first);
    QFETCH(int, last);
    QCOMPARE(Olympiad::setRange(set).first, first);
    QCOMPARE(Olympiad::setRange(set).last, last);
}

void TestOlympiad::readSet() {
    TestFolder f;
    QVERIFY(makeBank(f));
    Connection c(QStringLiteral("olympiad-set"));
    QVERIFY(c.open(f.dataDir() + QStringLiteral("/zstz.mth")));
    Dataset q(&c);
    QList<Olympiad::Question> paper;
    // Grade 3, set 3 comes back as 41..60 in number order although the rows were stored in
    // reverse.
    QVERIFY(Olympiad::readSet(q, 3, 3, paper));
    QCOMPARE(paper.size(), 20);
    for (int i = 0; i < 20; ++i) {
        QCOMPARE(paper[i].number, 41 + i);
        QCOMPARE(paper[i].answer, QString::number(41 + i));
    }
    // questionText puts the given index, not the stored number, in front of the topic.
    QCOMPARE(Olympiad::questionText(1, paper[0].topic), QStringLiteral("　〈1〉：第41题（      ）"));
    QCOMPARE(Olympiad::paperTitle(QStringLiteral("三年级"), QStringLiteral("第3套")),
             QStringLiteral("三年级奥赛数学，第3套试卷！"));
    // A grade without questions gives an empty paper; no such grade, no paper.
    QVERIFY(Olympiad::readSet(q, 1, 1, paper));
    QVERIFY(paper.isEmpty());
    QVERIFY(!Olympiad::readSet(q, 9, 1, paper));
}

void TestOlympiad::readRandom() {
    TestFolder f;
    QVERIFY(makeBank(f));
    Connection c(QStringLiteral("olympiad-random"));
    QVERIFY(c.open(f.dataDir() + QStringLiteral("/zstz.mth")));
    Dataset q(&c);
    // A fixed seed of 7 makes the twenty draws the same on every run.
    SeededRandom random(7);
    QList<QList<int>> draws;
    for (int n = 0; n < 20; ++n) {
        QList<Olympiad::Question> paper;
        QVERIFY(Olympiad::readRandom(q, 3, random, paper));
        QList<int> numbers;
        for (const Olympiad::Question& item : paper)
            numbers << item.number;
        QCOMPARE(numbers.size(), 20);
        QCOMPARE(QSet<int>(numbers.begin(), numbers.end()).size(), 20); // never twice in a paper
        for (int k : numbers)
            QVERIFY(k >= 1 && k <= 130);
        QVERIFY2(!draws.contains(numbers), "two draws gave the same paper");
        draws << numbers;
    }
    // Fewer questions than a paper: all of them, once each.
    QVERIFY(f.makeDatabase(
        QStringLiteral("DATA/small.mth"),
        {QStringLiteral("create table aoshu2 (编号 integer, 题目 text, 题目用图 blob, 备注 text, "
                        "说明 text, 答案 text)"),
         QStringLiteral("insert into aoshu2 values (1, 'a', null, '', '', '1')"),
         QStringLiteral("insert into aoshu2 values (2, 'b', null, '', '', '2')")}));
    // The second database holds aoshu2 with only two rows, fewer than a paper of 20.
    Connection small(QStringLiteral("olympiad-small"));
    QVERIFY(small.open(f.dataDir() + QStringLiteral("/small.mth")));
    Dataset s(&small);
    QList<Olympiad::Question> paper;
    // The same random source is used again; both questions come back, each once.
    QVERIFY(Olympiad::readRandom(s, 2, random, paper));
    QCOMPARE(paper.size(), 2);
    QVERIFY(paper[0].number != paper[1].number);
}

// Spaces, ideographic spaces, full-width digits and slashes, ÷ for / and 。 for . are all accepted,
// and letter case is ignored. An empty typed answer is wrong even when the key is empty too.
void TestOlympiad::normalise_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("right");
    QTest::newRow("same") << QStringLiteral("162") << QStringLiteral("162") << true;
    QTest::newRow("spaces") << QStringLiteral(" 1 62 ") << QStringLiteral("162") << true;
    QTest::newRow("ideographic space") << QStringLiteral("　162　") << QStringLiteral("162") << true;
    QTest::newRow("full-width digits") << QStringLiteral("１６２") << QStringLiteral("162") << true;
    QTest::newRow("fraction as stored") << QStringLiteral("3/4") << QStringLiteral("3/4") << true;
    QTest::newRow("fraction with division sign") << QStringLiteral("3÷4") << QStringLiteral("3/4") << true;
    QTest::newRow("full-width slash") << QStringLiteral("３／４") << QStringLiteral("3/4") << true;
    QTest::newRow("decimal point as full stop") << QStringLiteral("4。8") << QStringLiteral("4.8") << true;
    QTest::newRow("small letter") << QStringLiteral("b") << QStringLiteral("B") << true;
    QTest::newRow("Chinese name") << QStringLiteral("小明") << QStringLiteral("小明") << true;
    QTest::newRow("wrong") << QStringLiteral("163") << QStringLiteral("162") << false;
    // 4/3 against 3/4 is wrong, so the check matches the answer as written and does not treat the
    // two as equal fractions.
    QTest::newRow("other fraction") << QStringLiteral("4/3") << QStringLiteral("3/4") << false;
    QTest::newRow("empty") << QString() << QStringLiteral("162") << false;
    QTest::newRow("no key") << QString() << QString() << false;
}

void TestOlympiad::normalise() {
    QFETCH(QString, typed);
    QFETCH(QString, answer);
    QFETCH(bool, right);
    QCOMPARE(Olympiad::isRight(typed, answer), right);
}

// Question i has the answer 3i.
void TestOlympiad::marking() {
    QList<Olympiad::Question> paper;
    for (int i = 1; i <= 20; ++i) {
        Olympiad::Question q;
        q.number = i;
        q.answer = QString::number(i * 3);
        paper << q;
    }
    // Questions 1–15 are typed right, 16–18 typed wrong as "0", and 19–20 left empty, giving 15
    // right and 2 unanswered.
    QStringList typed;
    for (int i = 1; i <= 20; ++i)
        typed << (i <= 15 ? QString::number(i * 3) : i <= 18 ? QStringLiteral("0") : QString());
    // The first answer becomes " ３ ", which must still count as 3.
    typed[0] = QStringLiteral(" ３ "); // full width and spaces still count
    const Olympiad::Marks m = Olympiad::mark(typed, paper);
    QCOMPARE(m.rightCount, 15);
    QCOMPARE(m.unanswered, 2);
    QCOMPARE(m.right.size(), 20);
    QVERIFY(m.right[0] && !m.right[15] && !m.right[19]);
    // The blank count gets its own sentence, followed by the hint about crossed questions.
    QCOMPARE(Olympiad::summaryText(m, 20),
             QStringLiteral("这套试卷共20道题，你做对了15道。\r有2道题没有填答案。\r"
                            "打“×”的题目下面写着正确答案，双击题目还能看到提示，再想一想吧！"));
    QStringList perfect;
    for (const Olympiad::Question& q : paper)
        perfect << q.answer;
    // With every answer right, the summary drops both the blank count and the hint.
    QCOMPARE(Olympiad::summaryText(Olympiad::mark(perfect, paper), 20),
             QStringLiteral("这套试卷共20道题，你做对了20道。\r全部做对了，真了不起！"));
}

QTEST_GUILESS_MAIN(TestOlympiad)
#include "tst_olympiad.moc"
