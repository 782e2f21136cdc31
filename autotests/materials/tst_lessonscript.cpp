// The lesson compiler: a term's source is read, checked against the catalogue
// and written as .less files; every fault is reported with its line (and by
// datac with its file), and a good lesson reads back as it was written.

#include "TestFolder.h"
#include "materials/LessonCatalogue.h"
#include "materials/LessonScript.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const char* kGood = R"(lessons 人教版 一年级上
lesson 3 数一数
scene 美丽的校园
say 开学了，小动物们也来到了美丽的校园。
& pic row 小猫 小狗 小兔
scene 一个一个地数
count 花 5
key 数到最后一个是5，就是一共有5朵花。 @4
scene 比一比
compare 苹果 3 梨 4
wait 1
say 3＋1＝4，梨多1个。
scene 试一试
count 星星 6
try 数一数，一共有几颗星星？ | 6颗
)";

// Returns kGood with every occurrence of from replaced; the assert, where active, stops a case
// whose from no longer appears from silently testing the good lesson.
QString replaced(const QString& from, const QString& to) {
    QString s = QString::fromUtf8(kGood);
    Q_ASSERT(s.contains(from));
    return s.replace(from, to);
}

} // namespace

class TestLessonScript : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void goodLessonRoundTrip();
    void faults_data();
    void faults();
    void compilerNamesFileAndLine();
    void guideExamplesAreRight();

private:
    // Loaded once in initTestCase and read by every case through rj().
    LessonCatalogue m_catalogue;
    const CatalogueEdition* rj() const { return m_catalogue.edition(QStringLiteral("rj")); }
};

void TestLessonScript::initTestCase() {
    QVERIFY(m_catalogue.load());
}

void TestLessonScript::goodLessonRoundTrip() {
    LessonScript::TermSource t = LessonScript::parse(QString::fromUtf8(kGood));
    LessonScript::check(t, *rj(), 0);
    // On failure the first problem's reason is printed; value(0) gives an empty problem when the
    // list is empty.
    QVERIFY2(t.problems.isEmpty(), qPrintable(t.problems.value(0).why));
    QCOMPARE(t.lessons.size(), 1);
    const Lesson::Script& s = t.lessons[0].script;
    QCOMPARE(t.lessons[0].number, 3);
    QCOMPARE(s.title, QStringLiteral("数一数"));
    QCOMPARE(s.scenes.size(), 4);

    Lesson::Script back;
    QString why, source;
    // The source name passed to write comes back from read, along with every step field, including
    // the step's source line.
    QVERIFY(LessonScript::read(LessonScript::write(s, QStringLiteral("rj/01.txt")), &back, &why, &source));
    QCOMPARE(source, QStringLiteral("rj/01.txt"));
    QCOMPARE(back.title, s.title);
    QCOMPARE(back.scenes.size(), s.scenes.size());
    for (int i = 0; i < s.scenes.size(); ++i) {
        QCOMPARE(back.scenes[i].caption, s.scenes[i].caption);
        QCOMPARE(back.scenes[i].steps.size(), s.scenes[i].steps.size());
        for (int k = 0; k < s.scenes[i].steps.size(); ++k) {
            const Lesson::Step &a = s.scenes[i].steps[k], &b = back.scenes[i].steps[k];
            QCOMPARE(b.kind, a.kind);
            QCOMPARE(b.text, a.text);
            QCOMPARE(b.answer, a.answer);
            QCOMPARE(b.words, a.words);
            QCOMPARE(b.beside, a.beside);
            QCOMPARE(b.duration, a.duration);
            QCOMPARE(b.line, a.line);
        }
    }
    // The writer's own time and the pause.
    QCOMPARE(s.scenes[1].steps[1].duration, 4000);
    QCOMPARE(s.scenes[2].steps[1].kind, Lesson::Kind::Wait);
    QCOMPARE(LessonScript::pictureSpecs(s),
             (QList<QPair<QString, int>>{{QStringLiteral("row 小猫 小狗 小兔"), 5}}));
    // Items come in the order the count and compare steps name them.
    QCOMPARE(LessonScript::itemsUsed(s), (QStringList{"花", "苹果", "梨", "星星"}));
}

void TestLessonScript::faults_data() {
    QTest::addColumn<QString>("source");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("reason");
    QTest::newRow("unknown step") << replaced("count 花 5", "colum 38 + 45") << 7 << "unknown step \"colum\"";
    QTest::newRow("number out of range") << replaced("count 花 5", "count 花 25") << 7 << "1 … 20";
    QTest::newRow("unknown thing") << replaced("count 花 5", "count 汽车 5") << 7 << "unknown thing";
    QTest::newRow("bad written calculation")
        << replaced("count 花 5", "column 12 － 30") << 7 << "larger one";
    QTest::newRow("caption of another entry")
        << replaced("lesson 3 数一数", "lesson 3 数数") << 2 << "entry 3 is \"数一数\"";
    QTest::newRow("a heading") << replaced("lesson 3 数一数", "lesson 1 ……第一单元……") << 2 << "heading";
    QTest::newRow("no such entry") << replaced("lesson 3 数一数", "lesson 99 数一数") << 2 << "no entry 99";
    QTest::newRow("header of another group")
        << replaced("人教版 一年级上", "人教版 一年级下") << 1 << "this file holds";
    QTest::newRow("step before a scene")
        << replaced("scene 美丽的校园\n", "") << 3 << "before the lesson's first scene";
    QTest::newRow("three scenes") << replaced("scene 比一比\n", "") << 2 << "4 … 10 scenes";
    QTest::newRow("no question at the end")
        << replaced("try 数一数，一共有几颗星星？ | 6颗", "say 一共有6颗星星。") << 13
        << "the last scene asks a question";
    QTest::newRow("question too early") << replaced("wait 1", "try 3＋1＝？ | 4") << 11 << "last scene";
    QTest::newRow("try without answer") << replaced(" | 6颗", "") << 15 << "QUESTION | ANSWER";
    QTest::newRow("wrong sum") << replaced("3＋1＝4", "3＋1＝5") << 12 << "3＋1＝5 is wrong";
    QTest::newRow("wrong answer") << replaced("try 数一数，一共有几颗星星？ | 6颗", "try 4＋2＝？ | 7") << 15
                                  << "should be 6";
    QTest::newRow("beside nothing") << replaced("count 花 5", "& count 花 5") << 7 << "& puts a step beside";
    QTest::newRow("too full") << replaced("count 花 5",
                                          "count 花 20\ncount 花 20\nsteps 1 | 2 | 3 | 4 | 5 | 6 | 7")
                              << 6 << "too full";
    QTest::newRow("bad time") << replaced("@4", "@99") << 8 << "0.3 … 30";
    // The second copy drops kGood's header line, so its "lesson" line lands at 15 + 1 = 16 and
    // names entry 3 again.
    QTest::newRow("twice") << QString::fromUtf8(kGood) +
                                  QString::fromUtf8(kGood).section(QLatin1Char('\n'), 1)
                           << 16 << "has a lesson already";
}

void TestLessonScript::faults() {
    QFETCH(QString, source);
    QFETCH(int, line);
    QFETCH(QString, reason);
    LessonScript::TermSource t = LessonScript::parse(source);
    LessonScript::check(t, *rj(), 0);
    QVERIFY(!t.problems.isEmpty());
    // Other problems may be reported as well. The case passes if any one of them has the expected
    // line and contains the reason, and a failure prints the first problem.
    bool found = false;
    for (const auto& p : std::as_const(t.problems))
        found |= p.line == line && p.why.contains(reason);
    QVERIFY2(found, qPrintable(QStringLiteral("%1: %2").arg(t.problems[0].line).arg(t.problems[0].why)));
}

// The build tool itself: a bad file stops it with file:line and writes nothing;
// a good one writes one file per lesson and removes files the term no longer has.
void TestLessonScript::compilerNamesFileAndLine() {
    // datac is looked for beside the built data folder; when it is absent the test is skipped, not
    // failed.
    const QString datac = TestFolder::builtData() + QStringLiteral("/../build-tools/datac");
    if (!QFile::exists(datac))
        QSKIP("datac is not built");
    QTemporaryDir dir;
    const QString catalogue = TestFolder::sourceDir() + QStringLiteral("/data/lessons/catalogue/rj.txt");
    const QString src = dir.filePath(QStringLiteral("01.txt"));
    const QString out = dir.filePath(QStringLiteral("out"));
    // Overwrites the same source file for each run, waits up to 30 seconds for datac, puts its
    // standard error into err and returns its exit code.
    auto run = [&](const QString& text, QString* err) {
        QFile f(src);
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        f.write(text.toUtf8());
        f.close();
        QProcess p;
        p.start(datac, {QStringLiteral("lessons"), out, catalogue, src});
        p.waitForFinished(30000);
        *err = QString::fromUtf8(p.readAllStandardError());
        return p.exitCode();
    };
    QString err;
    QDir().mkpath(out);
    // An empty output file for an entry the term does not hold, used to see whether the good run
    // removes it.
    QFile stale(out + QStringLiteral("/rj1_9.less"));
    QVERIFY(stale.open(QIODevice::WriteOnly));
    stale.close();
    // The out-of-range count makes datac exit with 1 and name the fault as path:7: on standard
    // error, and no lesson file is written.
    QCOMPARE(run(replaced("count 花 5", "count 花 25"), &err), 1);
    QVERIFY2(err.contains(src + QStringLiteral(":7: ")), qPrintable(err));
    QVERIFY(!QFile::exists(out + QStringLiteral("/rj1_3.less")));
    // The good run writes the lesson's file and removes the stale one.
    QCOMPARE(run(QString::fromUtf8(kGood), &err), 0);
    QVERIFY(QFile::exists(out + QStringLiteral("/rj1_3.less")));
    QVERIFY(!QFile::exists(out + QStringLiteral("/rj1_9.less")));
}

// The writers' guide shows steps and a whole lesson: all of them must compile.
void TestLessonScript::guideExamplesAreRight() {
    QFile f(TestFolder::sourceDir() + QStringLiteral("/data/lessons/README.md"));
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QStringList kinds = Lesson::kindNames();
    // inCode flips at each fence line; collecting starts at a "lesson " line and stops at the next
    // fence, so only the code block holding that lesson is gathered.
    bool inCode = false, collecting = false;
    QString lesson;
    int steps = 0;
    for (const QString& raw : QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'))) {
        const QString line = raw.trimmed();
        if (line.startsWith(QStringLiteral("```"))) {
            inCode = !inCode;
            collecting = false;
            continue;
        }
        if (!inCode)
            continue;
        // Clearing here means that when several code blocks start a lesson, only the last one is
        // compiled as a whole.
        if (line.startsWith(QStringLiteral("lesson "))) {
            lesson.clear(); // the last one is the whole lesson
            collecting = true;
        }
        if (collecting)
            lesson += line + QLatin1Char('\n');
        // A step may start with "&" to stand beside the one before, so the "&" is dropped before
        // the first word is taken as the kind. Lines whose first word is not a kind are skipped.
        const QString word = QString(line).remove(QLatin1Char('&')).trimmed().section(QLatin1Char(' '), 0, 0);
        if (!kinds.contains(word))
            continue;
        QString why;
        QVERIFY2(Lesson::parseStep(line, &why), qPrintable(line + QStringLiteral(": ") + why));
        ++steps;
    }
    // Requiring more than 60 step lines makes sure the scan matched something in the guide.
    QVERIFY(steps > 60);
    // The guide's lesson has no header, so the term header is put in front before checking it as
    // one lesson.
    LessonScript::TermSource t = LessonScript::parse(QStringLiteral("lessons 人教版 一年级上\n") + lesson);
    LessonScript::check(t, *rj(), 0);
    QCOMPARE(t.lessons.size(), 1);
    QVERIFY2(t.problems.isEmpty(), qPrintable(t.problems.value(0).why));
}

QTEST_MAIN(TestLessonScript)
#include "tst_lessonscript.moc"
