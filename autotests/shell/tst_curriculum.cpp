/*
 * Tests CurriculumTree, which parses text sources into a tree of edition roots, twelve terms each,
 * chapters and sections, where a section can carry a hint and tag, image and help extras. One tree
 * is loaded once from the shipped sources and shared by the read-only checks: root order, chapter
 * and section counts per term, a worked example for 人教版 一年级上, bank keys, and lookups that must
 * come back empty. The parser tests build fresh trees through addSource from generated sources, so
 * they do not depend on the shipped files. The load result and error text are kept in fields, so
 * later slots can report a failed load with its message.
 */
#include "shell/CurriculumTree.h"

#include <QtTest>

class TestCurriculum : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void loadsAllEditions();
    void counts_data();
    void counts();
    void termNodes_data();
    void termNodes();
    void workedExampleCaptions();
    void workedExampleExtras_data();
    void workedExampleExtras();
    void bankKeys_data();
    void bankKeys();
    void emptyLists_data();
    void emptyLists();
    void captionsAndHints();
    void rejectsBadSource_data();
    void rejectsBadSource();
    void acceptsBomCrlfAndTabs();
    void editionsKeepTreeOrder();

private:
    // Filled once by initTestCase and only read afterwards, so all slots see the same loaded tree.
    CurriculumTree m_tree;
    // Set from load(); loadsAllEditions fails with m_loadError when this is false.
    bool m_loaded = false;
    QString m_loadError;
};

namespace {

// Lookups take the bare edition name; the matching root's caption carries a 题库 suffix, which
// lookups do not accept.
const QString kPep = QStringLiteral("人教版");

// A minimal valid source: every term has one chapter "单元" with one section
// "小节". Line 1 is the edition; term t starts at line 2 + 4t.
QStringList goodSource(const QString& edition = QStringLiteral("人教版")) {
    // One edition line plus four lines for each of the twelve term captions gives 49 lines.
    QStringList lines{QStringLiteral("edition ") + edition};
    for (const QString& term : CurriculumTree::termCaptions())
        lines << QStringLiteral("term ") + term << QStringLiteral("  chapter 单元")
              << QStringLiteral("    section 小节") << QStringLiteral("      hint 目标。");
    return lines;
}

int termLine(int term) {
    return 2 + 4 * term;
}

} // namespace

void TestCurriculum::initTestCase() {
    // A failed load is not reported here; loadsAllEditions shows it, and counts names it for each
    // missing edition.
    m_loaded = m_tree.load(&m_loadError);
}

void TestCurriculum::loadsAllEditions() {
    QVERIFY2(m_loaded, qPrintable(m_loadError));
    QStringList roots;
    for (const CurriculumNode& r : m_tree.roots())
        roots << r.caption;
    // Roots come out in this fixed order whatever order the sources load in, as
    // editionsKeepTreeOrder also checks.
    QCOMPARE(roots, (QStringList{QStringLiteral("北师大版题库"), QStringLiteral("人教版题库"),
                                 QStringLiteral("苏教版题库")}));
}

void TestCurriculum::counts_data() {
    QTest::addColumn<QString>("edition");
    QTest::addColumn<int>("term");
    QTest::addColumn<int>("chapters");
    QTest::addColumn<int>("sections");
    // Chapters / sections per term for 北师大版, 人教版, 苏教版.
    static const int table[12][3][2] = {
        {{8, 34}, {8, 20}, {10, 27}}, // 一年级上
        {{6, 27}, {7, 14}, {6, 24}},  // 一年级下
        {{9, 25}, {8, 22}, {7, 21}},  // 二年级上
        {{8, 26}, {9, 19}, {8, 22}},  // 二年级下
        {{9, 26}, {10, 23}, {7, 21}}, // 三年级上
        {{8, 24}, {8, 21}, {10, 23}}, // 三年级下
        {{9, 27}, {8, 18}, {9, 17}},  // 四年级上
        {{7, 25}, {9, 22}, {9, 20}},  // 四年级下
        {{8, 30}, {7, 20}, {9, 24}},  // 五年级上
        {{8, 23}, {8, 19}, {8, 22}},  // 五年级下
        {{8, 22}, {8, 20}, {6, 23}},  // 六年级上
        {{4, 11}, {5, 10}, {6, 12}},  // 六年级下: 北师大版 4 chapters, 人教版 5
    };
    // Column e of the table is taken as editions()[e], so editions() must list 北师大版, 人教版 and 苏教版
    // in that order. Each row is named from the edition and the term caption, for example "人教版
    // 一年级上".
    for (int e = 0; e < 3; ++e) {
        const QString edition = CurriculumTree::editions()[e];
        for (int t = 0; t < 12; ++t)
            QTest::addRow("%s %s", qPrintable(edition), qPrintable(CurriculumTree::termCaptions()[t]))
                << edition << t << table[t][e][0] << table[t][e][1];
    }
}

void TestCurriculum::counts() {
    QFETCH(QString, edition);
    QFETCH(int, term);
    QFETCH(int, chapters);
    QFETCH(int, sections);
    // Without this check, a missing edition would show up as a mismatch against empty lists
    // instead of naming the load error.
    if (!m_tree.edition(edition))
        QFAIL(qPrintable(QStringLiteral("%1 not loaded: %2").arg(edition, m_loadError)));
    const QStringList chapterList = m_tree.chapterCaptions(edition, term);
    QCOMPARE(chapterList.size(), chapters);
    int total = 0;
    // Every chapter must have at least one section, and the sum must match the table. For 人教版 一年级上
    // the eight chapters hold 1+1+7+1+5+1+1+3 = 20 sections, which is the {8, 20} entry.
    for (int c = 0; c < chapterList.size(); ++c) {
        const int n = int(m_tree.sectionCaptions(edition, term, c).size());
        QVERIFY2(n > 0, qPrintable(chapterList[c]));
        total += n;
    }
    QCOMPARE(total, sections);
}

void TestCurriculum::termNodes_data() {
    QTest::addColumn<int>("term");
    QTest::addColumn<QString>("hint");
    // Terms 0 to 5 carry the 我的题库 hint and terms 6 to 11 the 同步辅导 hint. The rows cover both ends
    // of each range.
    QTest::newRow("一年级上") << 0 << QStringLiteral("|我的题库──【一年级上】");
    QTest::newRow("三年级下") << 5 << QStringLiteral("|我的题库──【三年级下】");
    QTest::newRow("四年级上") << 6 << QStringLiteral("|同步辅导──【四年级上】");
    QTest::newRow("六年级下") << 11 << QStringLiteral("|同步辅导──【六年级下】");
}

void TestCurriculum::termNodes() {
    QFETCH(int, term);
    QFETCH(QString, hint);
    QVERIFY(!m_tree.roots().isEmpty());
    for (const CurriculumNode& root : m_tree.roots()) {
        QCOMPARE(root.children.size(), 12);
        const CurriculumNode& node = root.children[term];
        QCOMPARE(node.caption, CurriculumTree::termCaptions()[term]);
        // A term node's tag is its 1-based term number, so term 5 has tag 6.
        QCOMPARE(node.tag, term + 1);
        QCOMPARE(node.hint, hint);
    }
}

void TestCurriculum::workedExampleCaptions() {
    // The section lists below must add up to the 20 sections that the counts table gives for this
    // term.
    QCOMPARE(m_tree.chapterCaptions(kPep, 0),
             (QStringList{"准备课", "位置", "1～5的认识和加减法", "认识图形（一）", "6～10的认识和加减法",
                          "11～20各数的认识", "认识钟表", "20以内的进位加法"}));
    const QList<QStringList> sections{
        {"准备课"},
        {"位置"},
        {"1～5的认识", "比多少", "第几", "分与合", "加法", "减法", "0"},
        {"认识图形（一）"},
        {"6和7", "8和9", "10", "连加　连减", "加减混合"},
        {"11～20各数的认识"},
        {"认识钟表"},
        {"9加几", "8、7、6加几", "5、4、3、2加几"},
    };
    for (int c = 0; c < sections.size(); ++c)
        QCOMPARE(m_tree.sectionCaptions(kPep, 0, c), sections[c]);
}

void TestCurriculum::workedExampleExtras_data() {
    QTest::addColumn<int>("chapter");
    QTest::addColumn<int>("section");
    QTest::addColumn<int>("tag");
    QTest::addColumn<int>("image");
    QTest::addColumn<int>("help");
    struct Row {
        int chapter, section, tag, image, help;
    };
    // 0-based positions; "1～5的认识" carries no Tag (default 0).
    static const Row rows[] = {
        {0, 0, 2, 3, 32},  {1, 0, 9, 3, 30},  {2, 0, 0, 3, 31},  {2, 1, 12, 3, 31}, {2, 2, 13, 3, 30},
        {2, 3, 17, 3, 32}, {2, 4, 18, 3, 35}, {2, 5, 19, 3, 34}, {2, 6, 21, 3, 38}, {3, 0, 25, 3, 40},
        {4, 0, 32, 3, 42}, {4, 1, 34, 3, 48}, {4, 2, 36, 3, 42}, {4, 3, 41, 3, 50}, {4, 4, 40, 3, 45},
        {5, 0, 43, 3, 60}, {6, 0, 46, 2, 33}, {7, 0, 49, 2, 40}, {7, 1, 51, 2, 40}, {7, 2, 51, 2, 44},
    };
    for (const Row& r : rows)
        QTest::addRow("chapter %d section %d", r.chapter + 1, r.section + 1)
            << r.chapter << r.section << r.tag << r.image << r.help;
}

void TestCurriculum::workedExampleExtras() {
    QFETCH(int, chapter);
    QFETCH(int, section);
    QFETCH(int, tag);
    QFETCH(int, image);
    QFETCH(int, help);
    const CurriculumNode* s = m_tree.section(kPep, 0, chapter, section);
    QVERIFY(s);
    QCOMPARE(s->tag, tag);
    QCOMPARE(s->imageIndex, image);
    QCOMPARE(s->helpContext, help);
    // Extras sit only on sections; the chapter holding each section keeps tag 0.
    QCOMPARE(m_tree.edition(kPep)->children[0].children[chapter].tag, 0);
}

void TestCurriculum::bankKeys_data() {
    QTest::addColumn<int>("term");
    QTest::addColumn<int>("chapter");
    QTest::addColumn<int>("section");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("chapterKey");
    QTest::addColumn<QString>("sectionKey");
    // keys() takes only positions, so the edition plays no part: the table is "book" plus term+1,
    // and the chapter and section keys are the 1-based positions. For example term 0, chapter 2,
    // section 6 gives book1, 3 and 7.
    QTest::newRow("一年级上 3.7") << 0 << 2 << 6 << "0"
                                  << "book1"
                                  << "3"
                                  << "7";
    // Keys are compared as text, so two-digit positions must not be padded.
    QTest::newRow("三年级上 10.1") << 4 << 9 << 0 << "总复习"
                                   << "book5"
                                   << "10"
                                   << "1";
    // The caption check confirms that the position points at the expected section of the loaded
    // tree.
    QTest::newRow("六年级下 5.1") << 11 << 4 << 0 << "鸽巢问题"
                                  << "book12"
                                  << "5"
                                  << "1";
}

void TestCurriculum::bankKeys() {
    QFETCH(int, term);
    QFETCH(int, chapter);
    QFETCH(int, section);
    QFETCH(QString, caption);
    QFETCH(QString, table);
    QFETCH(QString, chapterKey);
    QFETCH(QString, sectionKey);
    const CurriculumNode* s = m_tree.section(kPep, term, chapter, section);
    QVERIFY(s);
    QCOMPARE(s->caption, caption);
    QCOMPARE(CurriculumTree::keys(term, chapter, section),
             (CurriculumTree::Keys{table, chapterKey, sectionKey}));
}

void TestCurriculum::emptyLists_data() {
    QTest::addColumn<QString>("edition");
    QTest::addColumn<int>("term");
    QTest::addColumn<int>("chapter");
    QTest::addColumn<bool>("hasChapters");
    // Editions match only by exact name. An empty name, a prefix, the root caption, a trailing
    // space or a Latin name all give no chapters.
    QTest::newRow("empty edition") << QString() << 0 << 0 << false;
    QTest::newRow("partial name") << QStringLiteral("人教") << 0 << 0 << false;
    QTest::newRow("subtree caption") << QStringLiteral("人教版题库") << 0 << 0 << false;
    QTest::newRow("trailing space") << QStringLiteral("人教版 ") << 0 << 0 << false;
    QTest::newRow("latin") << QStringLiteral("PEP") << 0 << 0 << false;
    // Terms outside 0..11 give nothing.
    QTest::newRow("term -1") << kPep << -1 << 0 << false;
    QTest::newRow("term 12") << kPep << 12 << 0 << false;
    // A bad chapter index still finds the term's chapters, but returns no sections and no section
    // node. 人教版 一年级上 has chapters 0..7, so 8 is one past the end.
    QTest::newRow("chapter -1") << kPep << 0 << -1 << true;
    QTest::newRow("chapter past end") << kPep << 0 << 8 << true;
}

void TestCurriculum::emptyLists() {
    QFETCH(QString, edition);
    QFETCH(int, term);
    QFETCH(int, chapter);
    QFETCH(bool, hasChapters);
    QCOMPARE(!m_tree.chapterCaptions(edition, term).isEmpty(), hasChapters);
    QVERIFY(m_tree.sectionCaptions(edition, term, chapter).isEmpty());
    QVERIFY(!m_tree.section(edition, term, chapter, 0));
}

void TestCurriculum::captionsAndHints() {
    QVERIFY(!m_tree.roots().isEmpty());
    // Captions and hints are read by parents next to the textbook: full-width
    // punctuation only.
    static const QRegularExpression ascii(QStringLiteral("[,;?!()~\"]"));
    QStringList problems;
    // Problems are collected instead of failing at the first one, so a single run lists every bad
    // caption or hint.
    auto checkText = [&](const QString& where, const QString& text) {
        if (text.trimmed().isEmpty())
            problems << where + QStringLiteral(": empty");
        else if (text.contains(ascii))
            problems << where + QStringLiteral(": ASCII punctuation in \"") + text + QLatin1Char('"');
    };
    for (const CurriculumNode& root : m_tree.roots()) {
        for (const CurriculumNode& term : root.children) {
            // Chapter captions must be unique within a term, and section captions within a
            // chapter; the same caption may appear in different terms.
            QSet<QString> chapters;
            for (const CurriculumNode& ch : term.children) {
                const QString where =
                    root.caption + QLatin1Char(' ') + term.caption + QLatin1Char(' ') + ch.caption;
                checkText(where, ch.caption);
                if (chapters.contains(ch.caption))
                    problems << where + QStringLiteral(": duplicate chapter");
                chapters.insert(ch.caption);
                QSet<QString> sections;
                for (const CurriculumNode& s : ch.children) {
                    checkText(where + QLatin1Char('/') + s.caption, s.caption);
                    // Only section hints are checked here; term hints are covered by termNodes.
                    checkText(where + QLatin1Char('/') + s.caption + QStringLiteral(" hint"), s.hint);
                    if (sections.contains(s.caption))
                        problems << where + QLatin1Char('/') + s.caption +
                                        QStringLiteral(": duplicate section");
                    sections.insert(s.caption);
                }
            }
        }
    }
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
}

void TestCurriculum::rejectsBadSource_data() {
    // Each row gives the lines of a bad source, the 1-based line the error must name, and text the
    // message must contain.
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("message");
    const QStringList good = goodSource();
    // Line numbers of term t's own lines, and the list entry holding a line.
    auto sectionLine = [](int t) { return termLine(t) + 2; };
    auto hintLine = [](int t) { return termLine(t) + 3; };
    // Turns a 1-based line number into the list entry that holds it.
    auto at = [](QStringList& lines, int line) -> QString& { return lines[line - 1]; };

    QTest::newRow("section before chapter")
        << QStringList{"edition 人教版", "term 一年级上", "section 准备课"} << 3
        << "section before the first chapter";
    QStringList missing = good;
    missing.erase(missing.begin() + termLine(1) - 1, missing.begin() + termLine(2) - 1); // no 一年级下
    QTest::newRow("missing term") << missing << termLine(1) << "expected term \"一年级下\"";
    const QStringList eleven = good.mid(0, termLine(11) - 1);
    QTest::newRow("eleven terms") << eleven << int(eleven.size()) << "11 terms instead of 12";
    QStringList badTag = good;
    at(badTag, sectionLine(3)) += " | tag=x";
    // Both a non-number value and an unknown key are reported as "bad extra" with the offending
    // text quoted.
    QTest::newRow("bad extra value") << badTag << sectionLine(3) << "bad extra \"tag=x\"";
    QStringList badKey = good;
    at(badKey, sectionLine(3)) += " | tag=1 colour=3";
    QTest::newRow("unknown extra") << badKey << sectionLine(3) << "bad extra \"colour=3\"";
    QStringList twoBars = good;
    at(twoBars, sectionLine(3)) += " | tag=1 | help=2";
    QTest::newRow("two bars") << twoBars << sectionLine(3) << "more than one '|'";
    QStringList termExtras = good;
    // Term 4's own line is 18; extras are allowed on section lines only.
    at(termExtras, termLine(4)) += " | tag=7";
    QTest::newRow("extras on a term") << termExtras << termLine(4) << "a term takes no extras";
    // An empty chapter or term is reported where it starts, not where the next one does.
    QStringList emptyChapter = good;
    emptyChapter.erase(emptyChapter.begin() + sectionLine(5) - 1, emptyChapter.begin() + hintLine(5));
    QTest::newRow("chapter without section") << emptyChapter << termLine(5) + 1 << "has no section";
    QStringList emptyTerm = good;
    emptyTerm.erase(emptyTerm.begin() + termLine(5), emptyTerm.begin() + hintLine(5));
    QTest::newRow("term without chapter") << emptyTerm << termLine(5) << "term 三年级下 has no chapter";
    QTest::newRow("last term without chapter")
        << good.mid(0, termLine(11)) << termLine(11) << "term 六年级下 has no chapter";
    QTest::newRow("hint before section")
        << QStringList{"edition 人教版", "term 一年级上", "chapter 准备课", "hint 目标。"} << 4
        << "hint before the first section";
    QStringList twoHints = good;
    twoHints.insert(hintLine(0), "hint 又一个目标。");
    QTest::newRow("second hint") << twoHints << hintLine(0) + 1 << "second hint";
    QStringList emptyHint = good;
    at(emptyHint, hintLine(0)) = "hint";
    QTest::newRow("empty hint") << emptyHint << hintLine(0) << "empty hint";
    QStringList emptyCaption = good;
    // A section line that has only extras has an empty caption.
    at(emptyCaption, sectionLine(0)) = "section | tag=1";
    QTest::newRow("empty caption") << emptyCaption << sectionLine(0) << "empty caption";
    QStringList typo = good;
    at(typo, sectionLine(0)) = "sectoin 小节";
    QTest::newRow("unknown keyword") << typo << sectionLine(0) << "unknown keyword \"sectoin\"";
    QStringList unknown = good;
    at(unknown, 1) = "edition 人民版";
    QTest::newRow("unknown edition") << unknown << 1 << "unknown edition \"人民版\"";
    QTest::newRow("no edition") << good.mid(1) << 1 << "must start with \"edition\"";
}

void TestCurriculum::rejectsBadSource() {
    QFETCH(QStringList, lines);
    QFETCH(int, line);
    QFETCH(QString, message);
    CurriculumTree tree;
    QString error;
    // The good source goes in first, so the final checks can show that a failed addSource leaves
    // the earlier edition as it was.
    QVERIFY2(tree.addSource(goodSource().join(QLatin1Char('\n')), QStringLiteral("good.txt"), &error),
             qPrintable(error));
    QVERIFY(!tree.addSource(lines.join(QLatin1Char('\n')), QStringLiteral("bad.txt"), &error));
    // Errors take the form "file:line: message", using the name passed to addSource.
    QVERIFY2(error.startsWith(QStringLiteral("bad.txt:%1: ").arg(line)), qPrintable(error));
    QVERIFY2(error.contains(message), qPrintable(error));
    // The edition loaded before is untouched.
    QCOMPARE(tree.roots().size(), 1);
    // Most bad sources also declare 人教版; term 11 still having only the good source's single
    // chapter shows the failed parse replaced nothing.
    QCOMPARE(tree.chapterCaptions(kPep, 11), QStringList{QStringLiteral("单元")});
}

void TestCurriculum::acceptsBomCrlfAndTabs() {
    QStringList lines = goodSource();
    lines[termLine(0) + 1] = "\tsection\t准备课 | tag=2 image=3 help=32"; // the section line
    // A '|' inside a hint is kept as text, since only section lines split off extras.
    lines[termLine(0) + 2] = "hint 会数数|会比较。";
    // A comment line shifts every later line by one and must be skipped.
    lines.insert(1, "// 注释");
    CurriculumTree tree;
    QString error;
    // A leading byte order mark plus CRLF endings, including one after the last line, must parse
    // like the plain source.
    QVERIFY2(tree.addSource(QChar(0xFEFF) + lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"),
                            QStringLiteral("crlf.txt"), &error),
             qPrintable(error));
    const CurriculumNode* s = tree.section(kPep, 0, 0, 0);
    QVERIFY(s);
    QCOMPARE(s->caption, QStringLiteral("准备课"));
    QCOMPARE(s->tag, 2);
    QCOMPARE(s->imageIndex, 3);
    QCOMPARE(s->helpContext, 32);
    QCOMPARE(s->hint, QStringLiteral("会数数|会比较。"));
    // Term 11's hint still being read shows that the trailing CRLF and the extra comment line
    // disturb nothing at the end of the file.
    QCOMPARE(tree.section(kPep, 11, 0, 0)->hint, QStringLiteral("目标。"));
}

void TestCurriculum::editionsKeepTreeOrder() {
    CurriculumTree tree;
    QString error;
    // 人教版 is loaded twice. Three roots in the fixed order show that a repeated edition adds no
    // root and that load order does not matter.
    for (const char* edition : {"苏教版", "人教版", "北师大版", "人教版"})
        QVERIFY2(tree.addSource(goodSource(QString::fromUtf8(edition)).join(QLatin1Char('\n')),
                                QStringLiteral("e.txt"), &error),
                 qPrintable(error));
    QStringList roots;
    for (const CurriculumNode& r : tree.roots())
        roots << r.caption;
    QCOMPARE(roots, (QStringList{QStringLiteral("北师大版题库"), QStringLiteral("人教版题库"),
                                 QStringLiteral("苏教版题库")}));
}

QTEST_GUILESS_MAIN(TestCurriculum)
#include "tst_curriculum.moc"
