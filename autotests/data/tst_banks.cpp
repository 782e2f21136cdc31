// The bank validator: every row of every compiled question bank must be a
// question a child can answer and be marked right on, with a hint to ask for,
// and every section must make a whole test: at least ten questions of at least
// two kinds worth 100 points, and a worked example.

#include "TestFolder.h"
#include "practice/AnswerRules.h"
#include "shell/CurriculumTree.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QtTest>

#include <algorithm>
#include <map>

namespace {

const QString kPep = QStringLiteral("人教版");

// Totals for one section, gathered while one table is read: test questions, their summed points
// and distinct kinds, and the count of examples.
struct SectionTotals {
    int tests = 0;
    int points = 0;
    int examples = 0;
    QSet<int> kinds;
};

// An option counts as present only if something other than blanks is left once
// AnswerRules::ReplaceSymbol has replaced its "(X):" tag with nothing, so an option of just "(C):
// " is absent.
bool optionPresent(const QString& text, QChar letter) {
    const QString tag = QStringLiteral("(%1):").arg(letter);
    return !AnswerRules::ReplaceSymbol(text, tag, QString()).trimmed().isEmpty();
}

// Returns the faults of one row; term is the zero-based table index, with book1 as term 0.
QStringList rowFaults(const QSqlRecord& r, const QString& edition, int term, const CurriculumTree& tree) {
    QStringList faults;
    const auto text = [&](const char* column) { return r.value(QString::fromUtf8(column)).toString(); };

    const QString chapter = text("第几章"), section = text("第几节");
    // Keys are compared as text, so "01" would never be found: only the plain decimal form names a section.
    bool okC = false, okS = false;
    const int c = chapter.toInt(&okC), s = section.toInt(&okS);
    // The 1-based keys are passed to the tree as zero-based indices, so "3"."2" looks up chapter
    // index 2, section index 1.
    if (!okC || !okS || QString::number(c) != chapter || QString::number(s) != section ||
        !tree.section(edition, term, c - 1, s - 1))
        faults << QStringLiteral("chapter/section \"%1\".\"%2\" is no section of %3 %4")
                      .arg(chapter, section, edition, CurriculumTree::termCaptions().value(term));

    if (text("题目").trimmed().isEmpty())
        faults << QStringLiteral("题目 is empty");
    const QString classification = text("归类");
    // 归类 "0" marks a worked example and "1" a test question.
    if (classification != QLatin1String("0") && classification != QLatin1String("1"))
        faults << QStringLiteral("归类 \"%1\" is neither '0' nor '1'").arg(classification);
    // Any 归类 other than "0", including a bad one, is held to the point and hint rules of a test
    // question.
    if (classification != QLatin1String("0") && r.value(QStringLiteral("题目分数")).toInt() <= 0)
        faults << QStringLiteral("a test question worth no points");
    if (classification != QLatin1String("0") && text("备注").trimmed().isEmpty())
        faults << QStringLiteral("a test question without a hint (备注)");

    const QString answer = text("解答");
    bool kindOk = false;
    const int kind = r.value(QStringLiteral("题目类型")).toInt(&kindOk);
    // 题目类型 selects the answer rules: 0 fill-in, 1 choice, 2 right-or-wrong. A non-number fails
    // toInt and is reported with its raw text.
    if (!kindOk || kind < 0 || kind > 2) {
        faults << QStringLiteral("kind %1 is not 0, 1 or 2").arg(text("题目类型"));
    } else if (kind == 0) {
        // A typed answer is stored normalised and trimmed: anything else can never be matched.
        if (answer.trimmed().isEmpty())
            faults << QStringLiteral("fill-in 解答 is empty");
        else if (AnswerRules::NormalizeAnswer(answer).trimmed() != answer)
            faults << QStringLiteral("fill-in 解答 \"%1\" is not normalised (\"%2\")")
                          .arg(answer, AnswerRules::NormalizeAnswer(answer).trimmed());
    } else if (kind == 1) {
        // The options come from the columns 题目A … 题目D, each checked for its own letter's tag.
        bool present[4];
        for (int i = 0; i < 4; ++i) {
            const QChar letter(u'A' + i);
            present[i] = optionPresent(r.value(QStringLiteral("题目") + letter).toString(), letter);
        }
        if (!present[0] || !present[1])
            faults << QStringLiteral("choice without options A and B");
        if (present[3] && !present[2])
            faults << QStringLiteral("option D without option C is never shown");
        // indexOf is case-sensitive, so "c" gives -1. An empty or longer answer can still give 0,
        // so the size check must come first; the checks short-circuit, so present[named] is read
        // only for a single letter found in ABCD.
        const qsizetype named = QStringLiteral("ABCD").indexOf(answer);
        if (answer.size() != 1 || named < 0 || !present[named])
            faults << QStringLiteral("choice 解答 \"%1\" names no present option").arg(answer);
    } else if (answer != QStringLiteral("√") && answer != QStringLiteral("×")) {
        // Kind 2 must be exactly √ or ×; 对 or a Latin x fails.
        faults << QStringLiteral("right-or-wrong 解答 \"%1\" is not √ or ×").arg(answer);
    }

    // Picture columns are optional: empty means no picture, but any bytes present must decode as
    // an image.
    for (const char* column : {"题目用图", "答案用图"}) {
        const QByteArray bytes = r.value(QString::fromUtf8(column)).toByteArray();
        if (!bytes.isEmpty() && QImage::fromData(bytes).isNull())
            faults << QStringLiteral("%1 is not a picture").arg(QString::fromUtf8(column));
    }
    return faults;
}

// Every fault of a bank file, one a line: "book1 row 12: …" or "book1 section 3.2: …".
QStringList validateBank(const QString& file, const QString& edition, const CurriculumTree& tree) {
    QStringList faults;
    // A missing file is the only fault reported, since there is nothing to open.
    if (!QFileInfo(file).isFile())
        return {QStringLiteral("%1 is missing").arg(file)};
    const QString name = QStringLiteral("bank-validator");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(file);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        // A failed open is reported, and the table loop below is skipped through its isOpen
        // condition.
        if (!db.open())
            faults << QStringLiteral("%1 does not open: %2").arg(file, db.lastError().text());
        for (int term = 0; db.isOpen() && term < 12; ++term) {
            const QString table = QStringLiteral("book%1").arg(term + 1);
            QSqlQuery q(db);
            // rowid is selected first, so column 0 is the row number used in fault positions; the
            // ordering keeps rows in insertion order.
            if (!q.exec(QStringLiteral("select rowid, * from %1 order by rowid").arg(table))) {
                // A missing or unreadable table, e.g. after "drop table book7", is reported with
                // the driver's error, and the other tables are still checked.
                faults << QStringLiteral("%1: %2").arg(table, q.lastError().text());
                continue;
            }
            // Sections are keyed by the raw key text, so a row under a key such as "03" forms a
            // section of its own instead of joining 3.2.
            std::map<std::pair<QString, QString>, SectionTotals> sections;
            while (q.next()) {
                const QSqlRecord r = q.record();
                for (const QString& f : rowFaults(r, edition, term, tree))
                    faults << QStringLiteral("%1 row %2: %3").arg(table, r.value(0).toString(), f);
                // Totals are gathered for rows with faults as well, so a bad row still counts
                // toward its section.
                SectionTotals& t = sections[{r.value(QStringLiteral("第几章")).toString(),
                                             r.value(QStringLiteral("第几节")).toString()}];
                if (r.value(QStringLiteral("归类")).toString() == QLatin1String("0")) {
                    ++t.examples;
                } else {
                    ++t.tests;
                    t.points += r.value(QStringLiteral("题目分数")).toInt();
                    t.kinds << r.value(QStringLiteral("题目类型")).toInt();
                }
            }
            for (const auto& [key, t] : sections) {
                const QString where = QStringLiteral("%1 section %2.%3").arg(table, key.first, key.second);
                if (!t.tests)
                    continue;
                // The fixture's ten questions at 10 points each make 100; lowering one to 5 gives
                // 95, and raising one to 60 gives 150.
                if (t.points != 100)
                    faults
                        << QStringLiteral("%1: test points add up to %2, not 100").arg(where).arg(t.points);
                if (t.tests < 10)
                    faults << QStringLiteral("%1: %2 test questions, fewer than 10").arg(where).arg(t.tests);
                // kinds is a set, so this counts distinct 题目类型 values among the test questions.
                if (t.kinds.size() < 2)
                    faults << QStringLiteral("%1: test questions of one kind only").arg(where);
                if (!t.examples)
                    faults << QStringLiteral("%1: test questions but no worked example").arg(where);
            }
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return faults;
}

// The bank tables exactly as the compiler creates them.
QStringList bankSchema() {
    QFile f(TestFolder::sourceDir() + QStringLiteral("/data/schema/bank.sql"));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QStringList lines;
    for (const QString& l : QString::fromUtf8(f.readAll()).split(QLatin1Char('\n')))
        lines << l.left(l.indexOf(QLatin1String("--")) < 0 ? l.size() : l.indexOf(QLatin1String("--")));
    QStringList statements;
    for (const QString& s : lines.join(QLatin1Char('\n')).split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        if (s.trimmed().isEmpty())
            continue;
        // Each statement is repeated for book1 … book12 with {table} replaced, so a fixture gets
        // all twelve term tables that validateBank reads.
        for (int i = 1; i <= 12; ++i)
            statements << QString(s).replace(QLatin1String("{table}"), QStringLiteral("book%1").arg(i));
    }
    return statements;
}

} // namespace

class TestBanks : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void shippedBanks_data();
    void shippedBanks();
    void pepFirstTermIsComplete();
    void catchesFault_data();
    void catchesFault();

private:
    // Loaded once in initTestCase and read by every test after it.
    CurriculumTree m_tree;
};

void TestBanks::initTestCase() {
    QString error;
    // Every later test depends on the tree, so a load failure stops here with the reported error.
    QVERIFY2(m_tree.load(&error), qPrintable(error));
}

void TestBanks::shippedBanks_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("edition");
    QTest::newRow("人教版") << QStringLiteral("PepMath.mth") << kPep;
    QTest::newRow("苏教版") << QStringLiteral("SJ.mth") << QStringLiteral("苏教版");
    QTest::newRow("北师大版") << QStringLiteral("BSD.mth") << QStringLiteral("北师大版");
}

void TestBanks::shippedBanks() {
    QFETCH(QString, file);
    QFETCH(QString, edition);
    const QStringList faults =
        validateBank(TestFolder::builtData() + QLatin1Char('/') + file, edition, m_tree);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

// The starter content: every section of 人教版 一年级上 makes a test with all three
// kinds of question, in rising difficulty, and has an explained example.
void TestBanks::pepFirstTermIsComplete() {
    const QString name = QStringLiteral("pep-first-term");
    QStringList gaps;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(TestFolder::builtData() + QStringLiteral("/PepMath.mth"));
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        QVERIFY(db.open());
        // Term 0 is 一年级上, read from book1; the starter content must have eight chapters there.
        const QStringList chapters = m_tree.chapterCaptions(kPep, 0);
        QCOMPARE(chapters.size(), 8);
        for (int c = 0; c < chapters.size(); ++c) {
            const QStringList sections = m_tree.sectionCaptions(kPep, 0, c);
            for (int s = 0; s < sections.size(); ++s) {
                const QString where = QStringLiteral("%1.%2 %3").arg(c + 1).arg(s + 1).arg(sections[s]);
                QSqlQuery q(db);
                q.prepare(QStringLiteral(
                    "select 题目类型, 归类, 难度, 备注 from book1 where 第几章 = ? and 第几节 = ? "
                    "order by rowid"));
                // Keys are bound as decimal text to match how 第几章 and 第几节 are stored.
                q.addBindValue(QString::number(c + 1));
                q.addBindValue(QString::number(s + 1));
                QVERIFY(q.exec());
                int tests = 0, explained = 0;
                QSet<int> kinds;
                QList<double> levels;
                while (q.next()) {
                    // An example counts as explained only if its 备注 is not blank; examples add
                    // nothing to the test totals.
                    if (q.value(1).toString() == QLatin1String("0")) {
                        explained += q.value(3).toString().trimmed().isEmpty() ? 0 : 1;
                        continue;
                    }
                    ++tests;
                    kinds << q.value(0).toInt();
                    levels << q.value(2).toDouble();
                }
                if (tests < 10)
                    gaps << where + QStringLiteral(": %1 test questions").arg(tests);
                // Exactly three distinct kinds are required: fill-in, choice and right-or-wrong.
                if (kinds.size() != 3)
                    gaps << where + QStringLiteral(": not all three kinds");
                if (!explained)
                    gaps << where + QStringLiteral(": no example with an explanation");
                // is_sorted accepts an empty list, so isEmpty must be tested before first() and
                // last() are read. E.g. 1,1,2,3 passes; 2,2,2 fails because it never rises; 1,3,2
                // fails because it is unsorted.
                if (!std::is_sorted(levels.begin(), levels.end()) || levels.isEmpty() || levels.first() < 1 ||
                    levels.last() > 3 || levels.first() == levels.last())
                    gaps << where + QStringLiteral(": 难度 does not rise from 1 to at most 3");
            }
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    QVERIFY2(gaps.isEmpty(), qPrintable(gaps.join(QLatin1Char('\n'))));
}

void TestBanks::catchesFault_data() {
    QTest::addColumn<QStringList>("changes");
    QTest::addColumn<QString>("fault"); // empty: the bank is sound

    // The fixture is one good section, 3.2 比多少 of 一年级上: an example (row 1), a
    // fill-in (row 2), a choice (row 3), a right-or-wrong (row 4) and seven more
    // fill-ins (rows 5 … 11), every test question worth 10 points and with a hint.
    const auto set = [](int row, const QString& assignment) {
        // Updates one fixture row by rowid; rowids follow insertion order, starting at 1.
        return QStringLiteral("update book1 set %1 where rowid = %2").arg(assignment).arg(row);
    };
    // A small white PNG, hex-encoded for SQLite's x'…' blob literal, gives the picture columns a
    // value QImage can decode.
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    const QString hex = QString::fromLatin1(png.toHex());

    QTest::newRow("sound") << QStringList{} << QString();
    QTest::newRow("sound with pictures")
        << QStringList{set(2, QStringLiteral("题目用图 = x'%1', 答案用图 = x'%1'").arg(hex))} << QString();
    QTest::newRow("empty 题目") << QStringList{set(2, QStringLiteral("题目 = ''"))}
                                << QStringLiteral("row 2: 题目 is empty");
    QTest::newRow("blank 题目") << QStringList{set(3, QStringLiteral("题目 = '   '"))}
                                << QStringLiteral("row 3: 题目 is empty");
    QTest::newRow("kind 3") << QStringList{set(4, QStringLiteral("题目类型 = 3"))}
                            << QStringLiteral("row 4: kind 3 is not 0, 1 or 2");
    QTest::newRow("kind -1") << QStringList{set(2, QStringLiteral("题目类型 = -1"))}
                             << QStringLiteral("row 2: kind -1");
    QTest::newRow("fill-in without 解答")
        << QStringList{set(2, QStringLiteral("解答 = ''"))} << QStringLiteral("row 2: fill-in 解答 is empty");
    QTest::newRow("fill-in half-width sign") << QStringList{set(2, QStringLiteral("解答 = '<'"))}
                                             << QStringLiteral("row 2: fill-in 解答 \"<\" is not normalised");
    // The example row is changed here, so the fill-in answer rules apply to examples as well as to
    // test questions.
    QTest::newRow("fill-in full-width digit")
        << QStringList{set(1, QStringLiteral("解答 = '４'"))}
        << QStringLiteral("row 1: fill-in 解答 \"４\" is not normalised");
    QTest::newRow("fill-in half-width comma")
        << QStringList{set(2, QStringLiteral("解答 = '3,1'"))}
        << QStringLiteral("row 2: fill-in 解答 \"3,1\" is not normalised");
    // Trimming removes the trailing blank, so the stored answer differs from its normalised form.
    QTest::newRow("fill-in trailing blank")
        << QStringList{set(2, QStringLiteral("解答 = '＜ '"))}
        << QStringLiteral("row 2: fill-in 解答 \"＜ \" is not normalised");
    QTest::newRow("choice names a missing option")
        << QStringList{set(3, QStringLiteral("解答 = 'D'"))}
        << QStringLiteral("row 3: choice 解答 \"D\" names no present option");
    QTest::newRow("choice option is only its tag")
        << QStringList{set(3, QStringLiteral("题目C = '(C): '"))}
        << QStringLiteral("row 3: choice 解答 \"C\" names no present option");
    QTest::newRow("choice answer in lower case")
        << QStringList{set(3, QStringLiteral("解答 = 'c'"))}
        << QStringLiteral("row 3: choice 解答 \"c\" names no present option");
    // An empty answer would give index 0 in ABCD; only the single-letter check rejects it.
    QTest::newRow("choice answer empty") << QStringList{set(3, QStringLiteral("解答 = ''"))}
                                         << QStringLiteral("row 3: choice 解答 \"\" names no present option");
    QTest::newRow("choice with one option")
        << QStringList{set(3, QStringLiteral("题目B = '', 题目C = '', 解答 = 'A'"))}
        << QStringLiteral("row 3: choice without options A and B");
    QTest::newRow("choice D without C")
        << QStringList{set(3, QStringLiteral("题目C = '', 题目D = '(D):丁', 解答 = 'A'"))}
        << QStringLiteral("row 3: option D without option C");
    QTest::newRow("right-or-wrong in words")
        << QStringList{set(4, QStringLiteral("解答 = '对'"))}
        << QStringLiteral("row 4: right-or-wrong 解答 \"对\" is not √ or ×");
    QTest::newRow("right-or-wrong as a letter x") << QStringList{set(4, QStringLiteral("解答 = 'x'"))}
                                                  << QStringLiteral("row 4: right-or-wrong 解答 \"x\"");
    QTest::newRow("归类 empty") << QStringList{set(4, QStringLiteral("归类 = ''"))}
                                << QStringLiteral("row 4: 归类 \"\" is neither");
    QTest::newRow("归类 other") << QStringList{set(4, QStringLiteral("归类 = '2'"))}
                                << QStringLiteral("row 4: 归类 \"2\" is neither");
    QTest::newRow("points short of 100")
        << QStringList{set(4, QStringLiteral("题目分数 = 5"))}
        << QStringLiteral("book1 section 3.2: test points add up to 95, not 100");
    QTest::newRow("points over 100") << QStringList{set(2, QStringLiteral("题目分数 = 60"))}
                                     << QStringLiteral(
                                            "book1 section 3.2: test points add up to 150, not 100");
    QTest::newRow("no hint") << QStringList{set(3, QStringLiteral("备注 = ''"))}
                             << QStringLiteral("row 3: a test question without a hint (备注)");
    QTest::newRow("blank hint") << QStringList{set(11, QStringLiteral("备注 = '  '"))}
                                << QStringLiteral("row 11: a test question without a hint");
    QTest::newRow("an example needs no hint")
        << QStringList{set(1, QStringLiteral("备注 = ''"))} << QString();
    // Deleting row 11 leaves nine questions worth 90 points; raising row 2 to 20 brings the total
    // back to 100, so only the count fault remains.
    QTest::newRow("nine test questions")
        << QStringList{QStringLiteral("delete from book1 where rowid = 11"),
                       set(2, QStringLiteral("题目分数 = 20"))}
        << QStringLiteral("book1 section 3.2: 9 test questions, fewer than 10");
    QTest::newRow("one kind only") << QStringList{set(3, QStringLiteral("题目类型 = 0")),
                                                  set(4, QStringLiteral("题目类型 = 0"))}
                                   << QStringLiteral("book1 section 3.2: test questions of one kind only");
    QTest::newRow("no worked example")
        << QStringList{QStringLiteral("delete from book1 where rowid = 1")}
        << QStringLiteral("book1 section 3.2: test questions but no worked example");
    // Row 3 takes the 10 points row 2 loses, keeping the total at 100, so only the zero-point
    // fault remains.
    QTest::newRow("a free question") << QStringList{set(2, QStringLiteral("题目分数 = 0")),
                                                    set(3, QStringLiteral("题目分数 = 20"))}
                                     << QStringLiteral("row 2: a test question worth no points");
    // An extra example under a wrong key leaves the section's totals alone.
    const auto example = [](const QString& table, const QString& chapter, const QString& section) {
        // Inserts a worked example into any table under any key; in book1 it becomes row 12, after
        // the eleven fixture rows.
        return QStringLiteral(
                   "insert into %1 (第几章, 第几节, 题目, 题目类型, 解答, 归类) values ('%2', '%3', "
                   "'0比1小。（  ）', 2, '√', '0')")
            .arg(table, chapter, section);
    };
    QTest::newRow("section past the chapter's end")
        << QStringList{example(QStringLiteral("book1"), QStringLiteral("3"), QStringLiteral("8"))}
        << QStringLiteral("book1 row 12: chapter/section \"3\".\"8\" is no section of 人教版 一年级上");
    QTest::newRow("key with a leading zero")
        << QStringList{example(QStringLiteral("book1"), QStringLiteral("03"), QStringLiteral("2"))}
        << QStringLiteral("book1 row 12: chapter/section \"03\".\"2\"");
    QTest::newRow("key not a number")
        << QStringList{example(QStringLiteral("book1"), QStringLiteral("三"), QStringLiteral("2"))}
        << QStringLiteral("book1 row 12: chapter/section \"三\".\"2\"");
    // book12 is empty, so the inserted example is its row 1, and 6.1 is expected to be no section
    // of 人教版 六年级下.
    QTest::newRow("section of another term")
        << QStringList{example(QStringLiteral("book12"), QStringLiteral("6"), QStringLiteral("1"))}
        << QStringLiteral("book12 row 1: chapter/section \"6\".\"1\" is no section of 人教版 六年级下");
    QTest::newRow("broken picture") << QStringList{set(3, QStringLiteral("题目用图 = x'00112233'"))}
                                    << QStringLiteral("row 3: 题目用图 is not a picture");
    // The fault is the table name followed by the driver's error text, so only that prefix is
    // matched.
    QTest::newRow("missing term table")
        << QStringList{QStringLiteral("drop table book7")} << QStringLiteral("book7: ");
}

// Builds a fresh bank in a TestFolder from the schema and the eleven-row fixture, applies the
// row's changes, then validates the bank under 人教版.
void TestBanks::catchesFault() {
    QFETCH(QStringList, changes);
    QFETCH(QString, fault);
    TestFolder t;
    const QStringList schema = bankSchema();
    QVERIFY(!schema.isEmpty());
    const QString cols =
        QStringLiteral("insert into book1 (第几章, 第几节, 题目, 题目类型, 题目A, 题目B, 题目C, 解答, "
                       "题目分数, 难度, 归类, 备注) values ");
    QStringList statements{QStringLiteral("begin")}; // one write to disk instead of one per statement
    // Row 1 is the example worth 0 points; rows 2 to 4 are one question of each kind, worth 10
    // points each, with 难度 1, 2 and 3.
    statements << schema
               << cols + QStringLiteral("('3', '2', '4（  ）2', 0, '', '', '', '＞', 0, 1, '0', '4比2大。')")
               << cols + QStringLiteral("('3', '2', '3（  ）5', 0, '', '', '', '＜', 10, 1, '1', '比大小。')")
               << cols + QStringLiteral(
                             "('3', '2', '比一比。', 1, '(A):多', '(B):少', '(C):同样多', 'C', 10, 2, "
                             "'1', '一个对一个。')")
               << cols + QStringLiteral(
                             "('3', '2', '3＜4。（  ）', 2, '', '', '', '√', 10, 3, '1', '数一数。')");
    // Rows 5 … 11 are fill-ins "n（  ）n" answered ＝, making ten test questions worth 100 points in
    // all.
    for (int n = 1; n <= 7; ++n)
        statements << cols + QStringLiteral(
                                 "('3', '2', '%1（  ）%1', 0, '', '', '', '＝', 10, 3, '1', '比大小。')")
                                 .arg(n);
    // The changes run inside the same transaction, after the fixture rows, so they can update,
    // delete or insert rows and drop tables.
    statements << changes << QStringLiteral("commit");
    QVERIFY(t.makeDatabase(QStringLiteral("DATA/PepMath.mth"), statements));

    const QStringList faults = validateBank(t.dataDir() + QStringLiteral("/PepMath.mth"), kPep, m_tree);
    if (fault.isEmpty()) {
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
        return;
    }
    // Exactly one fault must be found, and it must contain the expected text, so an edit that
    // breaks more than one rule fails.
    QVERIFY2(
        faults.size() == 1 && faults[0].contains(fault),
        qPrintable(
            QStringLiteral("expected only \"%1\", got:\n%2").arg(fault, faults.join(QLatin1Char('\n')))));
}

QTEST_MAIN(TestBanks)
#include "tst_banks.moc"
