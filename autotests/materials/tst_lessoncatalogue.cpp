// The courseware catalogue as the program has it built in: the sizes of every
// group, the opening entries of 人教版 一年级上, headings that follow the
// curriculum tree, and one lesson file per entry.

#include "materials/LessonCatalogue.h"
#include "shell/CurriculumTree.h"

#include <QSet>
#include <QtTest>

// One catalogue is loaded in initTestCase and read by every test function after it; badSources
// builds its own so a failing source cannot touch it.
class TestLessonCatalogue : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void groupSizes_data();
    void groupSizes();
    void editionTotals();
    void opening();
    void headingsFollowTheCurriculum();
    void fileNames();
    void badSources_data();
    void badSources();

private:
    LessonCatalogue m_catalogue;
};

void TestLessonCatalogue::initTestCase() {
    QString error;
    // A failed load stops the whole run with the loader's error text, and exactly three editions
    // must come out.
    QVERIFY2(m_catalogue.load(&error), qPrintable(error));
    QCOMPARE(m_catalogue.editions().size(), 3);
}

void TestLessonCatalogue::groupSizes_data() {
    QTest::addColumn<QString>("edition");
    QTest::addColumn<int>("group");
    QTest::addColumn<int>("lessons");
    QTest::addColumn<int>("headings");
    // sizes[e][g] holds {lessons, headings} for group g of edition e, with twelve groups each.
    // Each edition's rows add up to its totals in editionTotals: for 人教版 the lessons 68+32+…+26
    // give 474 and the headings 8+7+…+5 give 100.
    const int sizes[3][12][2] = {{{68, 8},
                                  {32, 7},
                                  {31, 8},
                                  {41, 9},
                                  {34, 10},
                                  {35, 9},
                                  {38, 8},
                                  {40, 8},
                                  {38, 7},
                                  {62, 9},
                                  {29, 12},
                                  {26, 5}},
                                 {{80, 10},
                                  {28, 6},
                                  {39, 7},
                                  {43, 8},
                                  {35, 7},
                                  {29, 10},
                                  {31, 9},
                                  {42, 9},
                                  {41, 9},
                                  {49, 8},
                                  {39, 6},
                                  {22, 6}},
                                 {{100, 9},
                                  {30, 6},
                                  {49, 9},
                                  {49, 8},
                                  {34, 9},
                                  {35, 8},
                                  {53, 9},
                                  {39, 7},
                                  {52, 8},
                                  {34, 8},
                                  {31, 8},
                                  {18, 4}}};
    const QStringList editions{QStringLiteral("人教版"), QStringLiteral("苏教版"),
                               QStringLiteral("北师大版")};
    // Rows are named with the group number counted from 1, while the group index passed on starts
    // at 0.
    for (int e = 0; e < 3; ++e)
        for (int g = 0; g < 12; ++g)
            QTest::addRow("%s %d", qPrintable(editions[e]), g + 1)
                << editions[e] << g << sizes[e][g][0] << sizes[e][g][1];
}

void TestLessonCatalogue::groupSizes() {
    QFETCH(QString, edition);
    QFETCH(int, group);
    QFETCH(int, lessons);
    QFETCH(int, headings);
    // The edition is looked up by its name here and by its code in editionTotals, so edition
    // accepts both.
    const CatalogueEdition* ed = m_catalogue.edition(edition);
    QVERIFY(ed);
    const CatalogueGroup& g = ed->groups.at(group);
    // Each group's caption must be the one groupCaptions gives at the same index.
    QCOMPARE(g.caption, LessonCatalogue::groupCaptions(edition).at(group));
    int l = 0, h = 0;
    // An entry counts either as a heading or as a lesson, so the two counts add up to the group's
    // size.
    for (const CatalogueEntry& e : g.entries)
        e.heading() ? ++h : ++l;
    QCOMPARE(l, lessons);
    QCOMPARE(h, headings);
    QVERIFY(g.entries.first().heading()); // entry 1 is the one after the opening heading
}

void TestLessonCatalogue::editionTotals() {
    const QList<std::tuple<QString, QString, int, int>> totals{
        {QStringLiteral("人教版"), QStringLiteral("rj"), 474, 100},
        {QStringLiteral("苏教版"), QStringLiteral("sj"), 478, 95},
        {QStringLiteral("北师大版"), QStringLiteral("bsd"), 524, 93}};
    // Checks both directions: the code finds the edition carrying the given name, and editionCode
    // turns that name back into the code.
    for (const auto& [name, code, lessons, headings] : totals) {
        const CatalogueEdition* ed = m_catalogue.edition(code);
        QVERIFY(ed);
        QCOMPARE(ed->name, name);
        QCOMPARE(LessonCatalogue::editionCode(name), code);
        int l = 0, h = 0;
        for (const CatalogueGroup& g : ed->groups)
            for (const CatalogueEntry& e : g.entries)
                e.heading() ? ++h : ++l;
        QCOMPARE(l, lessons);
        QCOMPARE(h, headings);
    }
}

void TestLessonCatalogue::opening() {
    const QStringList expected{QStringLiteral("……第一单元……"),   QStringLiteral("可爱的校园"),
                               QStringLiteral("数一数"),         QStringLiteral("学数数"),
                               QStringLiteral("圆圈记数"),       QStringLiteral("用圆圈数数"),
                               QStringLiteral("1-10数字歌"),     QStringLiteral("数数练习－做值日"),
                               QStringLiteral("数数练习－浇花"), QStringLiteral("……第二单元……"),
                               QStringLiteral("上、下"),         QStringLiteral("上、下（移位游戏）")};
    // The first group of 人教版 starts with a heading, and its next heading is the tenth entry.
    const CatalogueGroup& g = m_catalogue.edition(QStringLiteral("人教版"))->groups.first();
    for (int i = 0; i < expected.size(); ++i)
        QCOMPARE(g.entries.at(i).caption, expected[i]);
}

// Read in order, the chapters the headings stand for are the chapters of the
// curriculum tree, each once; a heading without chapters is a unit of its own
// (总复习, 综合与实践).
void TestLessonCatalogue::headingsFollowTheCurriculum() {
    CurriculumTree tree;
    QString error;
    QVERIFY2(tree.load(&error), qPrintable(error));
    for (const CatalogueEdition& ed : m_catalogue.editions()) {
        for (int g = 0; g < 12; ++g) {
            QStringList named;
            // Chapters are collected from every entry in order. Since badSources rejects a lesson
            // naming a chapter, only headings add to the list, and the comparison fails on a
            // chapter that is repeated, missing or out of order.
            for (const CatalogueEntry& e : ed.groups[g].entries)
                named << e.chapters;
            QCOMPARE(named, tree.chapterCaptions(ed.name, g));
            // The offending caption is printed when a heading without chapters is still named as a
            // unit.
            for (const CatalogueEntry& e : ed.groups[g].entries)
                if (e.heading() && e.chapters.isEmpty())
                    QVERIFY2(!e.caption.contains(QStringLiteral("单元")), qPrintable(e.caption));
        }
    }
}

// Every entry of an edition has a file of its own, and the file of a group is
// told apart from the files of the others by its prefix.
void TestLessonCatalogue::fileNames() {
    // lessonFile joins the code, the group number from 1, an underscore and the entry number from
    // 1. Group 0 entry 12 gives rj1_13 and group 10 entry 2 gives rj11_3; without the underscore
    // both would read rj113.
    QCOMPARE(LessonCatalogue::lessonFile(QStringLiteral("rj"), 0, 2), QStringLiteral("rj1_3.less"));
    QCOMPARE(LessonCatalogue::lessonFile(QStringLiteral("rj"), 0, 12), QStringLiteral("rj1_13.less"));
    QCOMPARE(LessonCatalogue::lessonFile(QStringLiteral("rj"), 10, 2), QStringLiteral("rj11_3.less"));
    for (const CatalogueEdition& ed : m_catalogue.editions()) {
        QSet<QString> names;
        int entries = 0;
        for (int g = 0; g < ed.groups.size(); ++g)
            for (int e = 0; e < ed.groups[g].entries.size(); ++e) {
                names.insert(LessonCatalogue::lessonFile(ed.code, g, e));
                ++entries;
            }
        // The set drops duplicates, so equal sizes mean no two entries share a file.
        QCOMPARE(names.size(), entries);
    }
}

void TestLessonCatalogue::badSources_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("where");
    const QString head = QStringLiteral("edition 人教版 rj\ngroup 一年级上\n1 ……第一单元…… = 准备课\n");
    QTest::newRow("no edition") << QStringLiteral("group 一年级上\n") << QStringLiteral(":1:");
    // A known name paired with another edition's code is refused on its own line.
    QTest::newRow("code of another edition")
        << QStringLiteral("edition 人教版 sj\n") << QStringLiteral(":1:");
    QTest::newRow("skipped number") << head + QStringLiteral("3 数一数\n") << QStringLiteral(":4:");
    QTest::newRow("group out of order") << head + QStringLiteral("group 二年级上\n") << QStringLiteral(":4:");
    QTest::newRow("lesson naming a chapter")
        << head + QStringLiteral("2 数一数 = 准备课\n") << QStringLiteral(":4:");
    QTest::newRow("group without heading")
        << QStringLiteral("edition 人教版 rj\ngroup 一年级上\n1 数一数\n") << QStringLiteral(":3:");
    // The source ends after one group, so the error names the group count instead of a line.
    QTest::newRow("too few groups") << head << QStringLiteral("not 12");
}

void TestLessonCatalogue::badSources() {
    QFETCH(QString, text);
    QFETCH(QString, where);
    LessonCatalogue c;
    QString error;
    QVERIFY(!c.addSource(text, QStringLiteral("cat.txt"), &error));
    QVERIFY2(error.contains(where), qPrintable(error));
    // A refused source must leave the catalogue without any edition, so nothing from its valid
    // first lines is kept.
    QVERIFY(c.editions().isEmpty());
}

// No application object is made; the catalogue and the curriculum tree load without one.
QTEST_APPLESS_MAIN(TestLessonCatalogue)
#include "tst_lessoncatalogue.moc"
