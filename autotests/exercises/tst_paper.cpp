/*
 * Qt Test suite for the Paper functions, which plan, compose, lay out and mark a generated
 * arithmetic paper, and for PaperFile::formatFor, which picks the save format. Operation codes add
 * add=1, sub=2, mul=4 and div=8, plus 100 for brackets; for example, 115 is all four operations
 * with brackets. Range indexes 0 to 3 name growing limits, and UnlimitedRange means no limit.
 * Composition takes a SeededRandom so the same seed yields the same items, which lets the tests
 * check exact geometry, numbering and answer lists. The other tests are data-driven tables of
 * inputs against expected text or flags.
 */
#include "exercises/Paper.h"
#include "exercises/PaperFile.h"
#include "shell/Gbk.h"

#include <QtTest>

// Composition, layout and marking of generated papers.
class TestPaper : public QObject {
    Q_OBJECT
private slots:
    void headerFields_data();
    void headerFields();
    void headerFieldsOutsideTheMasks();
    void plan_data();
    void plan();
    void limitFollowsTheRange();
    void tenAdditions();
    void hundredItemsOfOneOperation();
    void withoutNumbering();
    void layoutNeverOverlaps();
    void marking_data();
    void marking();
    void summary();
    void saveFormat_data();
    void saveFormat();
};

namespace {
// Answer box height passed to compose for every sheet built here.
constexpr int kBoxHeight = 24;

// Builds a request with numbering and the range limit switched on unless told otherwise.
Paper::Request request(int code, int rangeIndex, int count, bool limited = true, bool numbering = true) {
    Paper::Request r;
    r.code = code;
    r.rangeIndex = rangeIndex;
    r.count = count;
    r.limited = limited;
    r.numbering = numbering;
    return r;
}
} // namespace

// Mask bits are 1 class, 2 name, 4 score and 8 time, and fields appear in that order separated by
// two spaces. For example, 13 = 1 + 4 + 8 gives class, score and time.
void TestPaper::headerFields_data() {
    QTest::addColumn<int>("mask");
    QTest::addColumn<QString>("text");
    QTest::newRow("0") << 0 << QString();
    QTest::newRow("1") << 1 << QStringLiteral("班级：____");
    QTest::newRow("2") << 2 << QStringLiteral("姓名：____");
    QTest::newRow("3") << 3 << QStringLiteral("班级：____  姓名：____");
    QTest::newRow("4") << 4 << QStringLiteral("得分：____");
    QTest::newRow("5") << 5 << QStringLiteral("班级：____  得分：____");
    QTest::newRow("6") << 6 << QStringLiteral("姓名：____  得分：____");
    QTest::newRow("7") << 7 << QStringLiteral("班级：____  姓名：____  得分：____");
    QTest::newRow("8") << 8 << QStringLiteral("时间：____");
    QTest::newRow("9") << 9 << QStringLiteral("班级：____  时间：____");
    QTest::newRow("10") << 10 << QStringLiteral("姓名：____  时间：____");
    QTest::newRow("11") << 11 << QStringLiteral("班级：____  姓名：____  时间：____");
    QTest::newRow("12") << 12 << QStringLiteral("得分：____  时间：____");
    QTest::newRow("13") << 13 << QStringLiteral("班级：____  得分：____  时间：____");
    QTest::newRow("14") << 14 << QStringLiteral("姓名：____  得分：____  时间：____");
    QTest::newRow("15") << 15 << QStringLiteral("班级：____  姓名：____  得分：____  时间：____");
}

void TestPaper::headerFields() {
    QFETCH(int, mask);
    QFETCH(QString, text);
    QCOMPARE(Paper::headerFields(mask), text);
    // The string overload must parse to the same text, and fieldsMask must rebuild the mask from
    // its four flags, giving a round trip.
    QCOMPARE(Paper::headerFields(QString::number(mask)), text);
    QCOMPARE(Paper::fieldsMask(mask & 1, mask & 2, mask & 4, mask & 8), mask);
}

// Anything outside 0 to 15, or not a number, yields no header at all.
void TestPaper::headerFieldsOutsideTheMasks() {
    for (const QString& s : {QStringLiteral("16"), QStringLiteral("-1"), QStringLiteral("abc"), QString()})
        QCOMPARE(Paper::headerFields(s), QString());
}

// In these rows, codes with one or two operations get two headed sections, with the first holding
// 60% of the items (10 gives 6, 80 gives 48). Mixed codes of three or more operations get no
// headings, and every item falls in the first section. The label width is 666 for a single-column
// paper and otherwise grows with the range and operations.
void TestPaper::plan_data() {
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("rangeIndex");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<int>("firstSize");
    QTest::addColumn<int>("labelWidth");

    QTest::newRow("addition, ten items")
        << 1 << 2 << 10 << QStringLiteral("100以内的加法") << QStringLiteral("一、单步计算")
        << QStringLiteral("二、连加运算") << 6 << 666;
    QTest::newRow("addition with brackets") << 101 << 0 << 50 << QStringLiteral("20以内的加法（带括号）")
                                            << QStringLiteral("一、带括号的加法运算（题型一）")
                                            << QStringLiteral("二、带括号的加法运算（题型二）") << 30 << 353;
    QTest::newRow("subtraction") << 2 << 1 << 20 << QStringLiteral("50以内的减法")
                                 << QStringLiteral("一、单步计算") << QStringLiteral("二、连减运算") << 12
                                 << 353;
    QTest::newRow("addition and subtraction") << 3 << 3 << 30 << QStringLiteral("1000以内的加法与减法")
                                              << QStringLiteral("一、三个数的加减法混合运算")
                                              << QStringLiteral("二、四个数的加减法混合运算") << 18 << 353;
    QTest::newRow("multiplication") << 4 << 2 << 80 << QStringLiteral("100以内的乘法")
                                    << QStringLiteral("一、单步计算") << QStringLiteral("二、连乘运算") << 48
                                    << 353;
    QTest::newRow("subtraction and multiplication, brackets")
        << 106 << 2 << 100 << QStringLiteral("100以内的减法与乘法（带括号）")
        << QStringLiteral("一、带括号的减法与乘法混合运算（题型一）")
        << QStringLiteral("二、带括号的减法与乘法混合运算（题型二）") << 60 << 353;
    QTest::newRow("division, no range")
        << 8 << 4 << 50 << QStringLiteral("不限制条件的除法") << QStringLiteral("一、单步计算")
        << QStringLiteral("二、连除运算") << 30 << 353;
    QTest::newRow("multiplication and division")
        << 12 << 2 << 50 << QStringLiteral("100以内的乘除法")
        << QStringLiteral("一、乘法与除法混合运算（题型一）")
        << QStringLiteral("二、乘法与除法混合运算（题型二）") << 30 << 353;
    QTest::newRow("three without division")
        << 7 << 2 << 50 << QStringLiteral("100以内的加法、减法、乘法混合运算") << QString() << QString() << 50
        << 353;
    QTest::newRow("three without division, no range")
        << 7 << 4 << 50 << QStringLiteral("不限制条件的加法、减法、乘法混合运算") << QString() << QString()
        << 50 << 393;
    QTest::newRow("add, subtract, divide")
        << 11 << 2 << 50 << QStringLiteral("100以内的加法、减法、除法混合运算") << QString() << QString()
        << 50 << 353;
    QTest::newRow("add, multiply, divide, brackets, no range")
        << 113 << 4 << 20 << QStringLiteral("不限制条件的加法、乘法、除法混合运算（带括号）") << QString()
        << QString() << 20 << 393;
    QTest::newRow("subtract, multiply, divide")
        << 14 << 0 << 10 << QStringLiteral("20以内的减法、乘法、除法混合运算") << QString() << QString() << 10
        << 666;
    QTest::newRow("all four, no range")
        << 15 << 4 << 100 << QStringLiteral("不限制条件的加法、减法、乘法、除法混合运算") << QString()
        << QString() << 100 << 393;
    QTest::newRow("all four with brackets, 1000")
        << 115 << 3 << 100 << QStringLiteral("1000以内的加法、减法、乘法、除法混合运算（带括号）")
        << QString() << QString() << 100 << 438;
    QTest::newRow("all four with brackets, no range")
        << 115 << 4 << 50 << QStringLiteral("不限制条件的加法、减法、乘法、除法混合运算（带括号）")
        << QString() << QString() << 50 << 438;
    QTest::newRow("all four with brackets, 100")
        << 115 << 2 << 50 << QStringLiteral("100以内的加法、减法、乘法、除法混合运算（带括号）") << QString()
        << QString() << 50 << 353;
}

void TestPaper::plan() {
    QFETCH(int, code);
    QFETCH(int, rangeIndex);
    QFETCH(int, count);
    const Paper::Plan p = Paper::plan(request(code, rangeIndex, count));
    QTEST(p.title, "title");
    QTEST(p.firstHeading, "first");
    QTEST(p.secondHeading, "second");
    // The headings flag is set exactly when a first heading text exists.
    QCOMPARE(p.headings, !p.firstHeading.isEmpty());
    QTEST(p.firstSize, "firstSize");
    QTEST(p.labelWidth, "labelWidth");
    // In these rows, only a 10-item paper is laid out in one column.
    QCOMPARE(p.columns, count == 10 ? 1 : 2);
}

void TestPaper::limitFollowsTheRange() {
    // A bounded range offers both the limited text and "不限制". The unlimited range offers only the
    // latter.
    QCOMPARE(Paper::limitTexts(3), QStringList({QStringLiteral("1000以内"), QStringLiteral("不限制")}));
    QCOMPARE(Paper::limitTexts(Paper::UnlimitedRange), QStringList{QStringLiteral("不限制")});
    QCOMPARE(Paper::plan(request(1, 1, 10, true)).limit, 50);
    QCOMPARE(Paper::plan(request(1, 1, 10, false)).limit, -1);
    // With no range, "limited" cannot hold: only "不限制" is offered.
    QCOMPARE(Paper::plan(request(1, Paper::UnlimitedRange, 10, true)).limit, -1);
    // With no range, the limit is -1 whatever the flag says, and 2000 serves as the numeric range
    // for generating operands.
    QCOMPARE(Paper::plan(request(1, Paper::UnlimitedRange, 10, true)).range, 2000);
    // The booleans are add, sub, mul, div and brackets. The brackets flag adds 100 only when some
    // operation is chosen: nothing selected gives 0, while add and mul with brackets give 1 + 4 +
    // 100 = 105.
    QCOMPARE(Paper::operationCode(false, false, false, false, true), 0);
    QCOMPARE(Paper::operationCode(true, false, true, false, true), 105);
}

void TestPaper::tenAdditions() {
    // Seed 7 makes the ten items reproducible, so the layout checks below are deterministic.
    SeededRandom random(7);
    const Paper::Sheet s = Paper::compose(random, request(1, 2, 10), kBoxHeight);
    QCOMPARE(s.items.size(), 10);
    for (const Paper::Item& item : s.items) {
        // Numbering restarts in the second section: with six items in the first, index 7 is
        // numbered (1).
        const int expected = item.index <= 6 ? item.index : item.index - 6;
        QCOMPARE(item.number, expected);
        QCOMPARE(item.section, item.index <= 6 ? 0 : 1);
        // The gap after the number narrows for two digits, so "(9)  " and "(10) " both take five
        // characters and the questions line up.
        const QString prefix = QStringLiteral("(%1)").arg(expected) +
                               (expected <= 9 ? QStringLiteral("  ") : QStringLiteral(" "));
        QVERIFY2(item.text.startsWith(prefix), qPrintable(item.text));
        // The answer list counts through the whole paper.
        QVERIFY(s.answers.contains(QStringLiteral("  <%1>:%2").arg(item.index).arg(item.answer)));
        QCOMPARE(item.label.left(), Paper::LabelLeft);
        QCOMPARE(item.label.width(), 666);
    }
    QVERIFY(s.answers.startsWith(QStringLiteral("  <1>:")));
    QVERIFY(s.answers.contains(QStringLiteral("  <10>:")));

    // One column: the first heading at 100, items from 144, the second heading
    // just below item 6 and item 7 just below it.
    QCOMPARE(s.firstHeading, QRect(10, 100, 635, 44));
    QCOMPARE(s.items[0].label.top(), 144);
    for (int k = 1; k < 6; ++k)
        QCOMPARE(s.items[k].label.top(), s.items[k - 1].label.top() + 46);
    QCOMPARE(s.secondHeading.top(), s.items[5].label.top() + 46);
    QCOMPARE(s.items[6].label.top(), s.secondHeading.top() + 45);

    // Twelve lines: two headings and ten single-item rows, each item indented by four spaces.
    QCOMPARE(s.lines.size(), 12);
    QCOMPARE(s.lines[0].text, QStringLiteral("一、单步计算"));
    QVERIFY(s.lines[0].heading);
    QCOMPARE(s.lines[7].text, QStringLiteral("二、连加运算"));
    QVERIFY(s.lines[7].heading);
    QCOMPARE(s.lines[1].text, QStringLiteral("    ") + s.items[0].text);
    QCOMPARE(s.lines[8].text, QStringLiteral("    ") + s.items[6].text);
    QVERIFY(s.lines[8].text.startsWith(QStringLiteral("    (1)  ")));
}

void TestPaper::hundredItemsOfOneOperation() {
    SeededRandom random(11);
    const Paper::Sheet s = Paper::compose(random, request(2, 2, 100), kBoxHeight);
    int first = 0;
    QSet<int> rows;
    for (const Paper::Item& item : s.items) {
        first += item.section == 0;
        rows << item.label.top();
        // Indexes are 1-based, so an even index is the right-hand item, and items[index - 2] is
        // its left partner on the same row, placed 1 px past that partner's right edge.
        if (item.index % 2 == 0) {
            const Paper::Item& left = s.items[item.index - 2];
            QCOMPARE(item.label.top(), left.label.top());
            QCOMPARE(item.label.left(), left.label.left() + left.label.width() + 1);
        }
    }
    // 60 of 100 items are in the first section, and two per row give 50 distinct row tops.
    QCOMPARE(first, 60);
    QCOMPARE(rows.size(), 50);
    QCOMPARE(s.items[59].number, 60);
    QCOMPARE(s.items[60].number, 1);
    QCOMPARE(s.items[99].number, 40);
    // The second heading sits below row 30 and above item 61.
    QCOMPARE(s.secondHeading.top(), s.items[58].label.top() + 46);
    QCOMPARE(s.items[60].label.top(), s.secondHeading.top() + 45);
    // Lines: heading, 30 rows, heading, 20 rows; a row is two items two spaces apart.
    QCOMPARE(s.lines.size(), 52);
    QCOMPARE(s.lines[31].text, QStringLiteral("二、连减运算"));
    QCOMPARE(s.lines[1].text, s.items[0].text + QStringLiteral("  ") + s.items[1].text);
    QCOMPARE(s.lines[32].text, s.items[60].text + QStringLiteral("  ") + s.items[61].text);
    QVERIFY(s.answers.endsWith(QStringLiteral("  <100>:") + QString::number(s.items[99].answer)));
    // The content area extends past the last label, so nothing is clipped.
    QVERIFY(s.content.height() > s.items[99].label.bottom());
}

void TestPaper::withoutNumbering() {
    SeededRandom random(3);
    const Paper::Sheet s = Paper::compose(random, request(4, 0, 20, true, false), kBoxHeight);
    for (const Paper::Item& item : s.items) {
        QVERIFY(item.text.startsWith(QStringLiteral("  ")));
        // Without numbering, each item keeps only its two leading spaces and no "(n)".
        QVERIFY(!item.text.contains(QRegularExpression(QStringLiteral("^  \\(\\d+\\)"))));
    }
    QCOMPARE(Paper::labelText(9, QStringLiteral("x"), true), QStringLiteral("(9)  x"));
    QCOMPARE(Paper::labelText(10, QStringLiteral("x"), true), QStringLiteral("(10) x"));
    QCOMPARE(Paper::labelText(10, QStringLiteral("x"), false), QStringLiteral("  x"));
}

// Every code and range: an item's text ends before its right-hand neighbour
// starts, and the answer box and mark sit inside the item's "(      )".
void TestPaper::layoutNeverOverlaps() {
    // One generator is shared across the loops, so the items drawn for a case depend on every case
    // before it.
    SeededRandom random(2024);
    QList<int> codes;
    // Codes 1 to 15 and their bracketed forms 101 to 115, tried at every range, with the limit
    // flag on for even ranges only.
    for (int c = 1; c <= 15; ++c)
        codes << c << c + 100;
    for (int code : codes) {
        for (int range = 0; range <= Paper::UnlimitedRange; ++range) {
            const Paper::Sheet s =
                Paper::compose(random, request(code, range, 100, range % 2 == 0), kBoxHeight);
            for (const Paper::Item& item : s.items) {
                // The text's right edge is its GBK byte width times ByteWidth from the label's
                // left.
                const int textRight = item.label.left() + Gbk::GbkWidth(item.text) * Paper::ByteWidth;
                // An odd 1-based index below 100 is a left-hand item, and items[index] in 0-based
                // terms is its right-hand neighbour.
                if (item.index % 2 == 1 && item.index < 100)
                    QVERIFY2(textRight < s.items[item.index].label.left(),
                             qPrintable(
                                 QStringLiteral("code %1 range %2: %3").arg(code).arg(range).arg(item.text)));
                const int blank = Gbk::GbkPos(QStringLiteral("(      )"), item.text);
                QVERIFY(blank > 0);
                // GbkPos is 1-based, so a blank at byte 5 opens at left + 4 * ByteWidth. The box
                // must start within the brackets and end before the closing bracket at byte 7, and
                // the mark must fit before byte 8 ends.
                const int open = item.label.left() + (blank - 1) * Paper::ByteWidth;
                QVERIFY(item.box.left() >= open + Paper::ByteWidth - 1);
                QVERIFY(item.box.right() < open + 7 * Paper::ByteWidth);
                QVERIFY(item.mark.x() + Paper::MarkWidth <= open + 8 * Paper::ByteWidth);
                QVERIFY(item.box.top() >= item.label.top() && item.box.bottom() <= item.label.bottom());
                QVERIFY(textRight <= s.content.width());
            }
        }
    }
}

// Surrounding whitespace is ignored, but the text must be plain ASCII digits with no sign, point,
// leading zero or inner space. An empty box is wrong even when the answer is 0.
void TestPaper::marking_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<qint64>("answer");
    QTest::addColumn<bool>("right");
    QTest::newRow("exact") << QStringLiteral("7") << qint64(7) << true;
    QTest::newRow("spaces around") << QStringLiteral("  7 ") << qint64(7) << true;
    QTest::newRow("tab and newline") << QStringLiteral("\t42\n") << qint64(42) << true;
    QTest::newRow("leading zero") << QStringLiteral("07") << qint64(7) << false;
    QTest::newRow("empty") << QString() << qint64(7) << false;
    QTest::newRow("empty for zero") << QString() << qint64(0) << false;
    QTest::newRow("zero") << QStringLiteral("0") << qint64(0) << true;
    QTest::newRow("decimal point") << QStringLiteral("7.0") << qint64(7) << false;
    QTest::newRow("plus sign") << QStringLiteral("+7") << qint64(7) << false;
    QTest::newRow("space inside") << QStringLiteral("1 2") << qint64(12) << false;
    QTest::newRow("full-width digits") << QStringLiteral("１２") << qint64(12) << false;
    QTest::newRow("large") << QStringLiteral("4000000") << qint64(4000000) << true;
}

void TestPaper::marking() {
    QFETCH(QString, typed);
    QFETCH(qint64, answer);
    QFETCH(bool, right);
    QCOMPARE(Paper::isRight(typed, answer), right);
    // The mark is a tick or a cross followed by one space.
    QCOMPARE(Paper::markText(right), right ? QStringLiteral("√ ") : QStringLiteral("× "));
}

void TestPaper::summary() {
    // The wrong count is derived as total minus right (10 - 7 = 3), and lines are separated by \r.
    QCOMPARE(
        Paper::summary(10, 7, QStringLiteral("  <1>:3  <2>:5")),
        QStringLiteral("本次测试中，共出题10道,做对7道,做错3道。\r本次出题的答案如下：\r  <1>:3  <2>:5"));
}

void TestPaper::saveFormat_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("filter");
    QTest::addColumn<bool>("plain");
    // A .txt extension, in any case, means plain text whatever the filter. Any other extension
    // means not plain, even under filter 2. A name with no extension follows the filter, where
    // only 2 gives plain text.
    QTest::newRow("txt by the text filter") << QStringLiteral("/tmp/a.txt") << 2 << true;
    QTest::newRow("txt whatever the filter") << QStringLiteral("/tmp/a.TXT") << 0 << true;
    QTest::newRow("doc") << QStringLiteral("/tmp/a.doc") << 0 << false;
    QTest::newRow("rtf under the text filter") << QStringLiteral("/tmp/a.rtf") << 2 << false;
    QTest::newRow("no extension, text filter") << QStringLiteral("/tmp/试卷") << 2 << true;
    QTest::newRow("no extension, Word filter") << QStringLiteral("/tmp/试卷") << 0 << false;
    QTest::newRow("other extension, WordPad filter") << QStringLiteral("/tmp/a.b") << 1 << false;
}

void TestPaper::saveFormat() {
    QFETCH(QString, file);
    QFETCH(int, filter);
    QFETCH(bool, plain);
    QCOMPARE(PaperFile::formatFor(file, filter) == PaperFile::Format::PlainText, plain);
}

// QTEST_APPLESS_MAIN creates no application object; the Paper and PaperFile functions tested here
// need no widgets.
QTEST_APPLESS_MAIN(TestPaper)
#include "tst_paper.moc"
