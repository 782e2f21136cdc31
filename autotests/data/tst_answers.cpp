// Mechanical answer check: wherever a question's answer follows from the
// question by rule (arithmetic, comparisons, unit conversions, reading a
// picture), it is worked out independently from the bank's text sources and
// compared with the stored 解答. A wrong answer is reported with the edition,
// term, file and line, the question, and expected against stored.

#include "AnswerCheck.h"
#include "TestFolder.h"
#include "shell/CurriculumTree.h"

#include <QDir>
#include <QtTest>

using AnswerCheck::Question;
using AnswerCheck::Verdict;

// Two data-driven QtTest slots. shippedBanks runs the rule-based check over every book source of
// each edition folder. recognises feeds hand-built questions to AnswerCheck::check to fix which
// question shapes it recognises and the answer text it derives.
class TestAnswers : public QObject {
    Q_OBJECT
private slots:
    void shippedBanks_data();
    void shippedBanks();
    void recognises_data();
    void recognises();
};

// One row per edition. The row name is the edition's display name, which shippedBanks reads back
// through currentDataTag to label its messages. The column holds the folder name under data/banks.
void TestAnswers::shippedBanks_data() {
    QTest::addColumn<QString>("folder");
    QTest::newRow("人教版") << QStringLiteral("pep");
    QTest::newRow("苏教版") << QStringLiteral("sj");
    QTest::newRow("北师大版") << QStringLiteral("bsd");
}

// Checks every book of one edition, collecting each stored answer that differs from the derived
// one, then fails once with the full list.
void TestAnswers::shippedBanks() {
    QFETCH(QString, folder);
    // currentDataTag gives the newRow name as a UTF-8 C string, so fromUtf8 recovers the Chinese
    // edition name for the report.
    const QString edition = QString::fromUtf8(QTest::currentDataTag());
    const QDir dir(TestFolder::sourceDir() + QStringLiteral("/data/banks/") + folder);
    // Only files matching book*.txt are read, sorted by name so the log lists them in book order.
    const QStringList books = dir.entryList({QStringLiteral("book*.txt")}, QDir::Files, QDir::Name);
    // A folder without books is logged, not failed: the loop does nothing, wrong stays empty and
    // the final QVERIFY2 passes.
    if (books.isEmpty())
        qInfo("%s: no question sources yet", qPrintable(edition));
    // Mismatches are gathered across all books and reported together, so one wrong answer does not
    // hide the rest. A read error, by contrast, ends the row at once.
    QStringList wrong;
    for (const QString& book : books) {
        QString error;
        const QList<Question> questions = AnswerCheck::readSource(dir.filePath(book), &error);
        // QVERIFY2 returns from the test function on failure, so an unreadable file stops this
        // edition before any later book is checked.
        QVERIFY2(error.isEmpty(), qPrintable(error));
        // The two characters after "book" are read as a 1-based term number and made 0-based. For
        // example, book03.txt gives "03", then 3, then term 2. Non-digits give toInt 0 and a term
        // of -1, which is looked up through value() rather than indexed directly.
        const int term = book.mid(4, 2).toInt() - 1;
        const QString where =
            QStringLiteral("%1 %2").arg(edition, CurriculumTree::termCaptions().value(term));
        // Counts only questions the check recognised, so the log shows how much of each book the
        // rules actually cover.
        int checked = 0;
        for (const Question& q : questions) {
            const Verdict v = AnswerCheck::check(q);
            if (v.state == Verdict::Skipped)
                continue;
            ++checked;
            // The message gives path:line, edition and term, the rule that fired, the question and
            // expected against stored. Line breaks in the question become " | " so each mismatch
            // stays on one log line. Each arg call fills the lowest remaining placeholders: first
            // %1 and %2, then %3 with the int line, then %4 to %8. The question is copied before
            // replace because q is const.
            if (v.state == Verdict::Differs)
                wrong << QStringLiteral("data/banks/%1/%2:%3 (%4) [%5] 题目「%6」: expected %7, stored %8")
                             .arg(folder, book)
                             .arg(q.line)
                             .arg(where, v.rule,
                                  QString(q.text).replace(QLatin1Char('\n'), QStringLiteral(" | ")),
                                  v.expected, q.answer);
        }
        // Logged for every book, whether or not anything differs, giving recognised against total
        // questions.
        qInfo("%s %s: checked %d of %d questions", qPrintable(where), qPrintable(book), checked,
              int(questions.size()));
    }
    // The joined list starts with a newline so each mismatch begins on its own line below the
    // failure header.
    QVERIFY2(wrong.isEmpty(), qPrintable(QStringLiteral("\n") + wrong.join(QLatin1Char('\n'))));
}

// Each row is one hand-written question with its stored answer. An empty expected means the check
// must skip the question; stored and agrees then do not matter.
void TestAnswers::recognises_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("text");    // lines joined by "|"
    QTest::addColumn<QString>("options"); // A|B|C|D
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("expected"); // "" when the question is not one the check recognises
    QTest::addColumn<bool>("agrees");

    // Kinds: F fill-in, C choice, J right or wrong. Texts and options join their lines with "|".
    struct Case {
        // Plain UTF-8 literals keep the table compact; they become QStrings only when the rows are
        // added.
        const char *name, *kind, *text, *options, *picture, *stored, *expected;
        bool agrees;
    };
    // Cases for each shape pair agreeing and differing answers with near-misses that must be
    // skipped. For example, "2，4，（  ），16" has no constant step, and "60分" could be minutes or
    // money. In "order of operations", 3×4 is done first, so 2＋12 gives 14 and the stored 20
    // differs.
    static const Case cases[] = {
        // Arithmetic with one blank anywhere, brackets, decimals, fractions.
        {"sum", "F", "9＋4＝（  ）", "", "", "13", "13", true},
        {"wrong sum", "F", "9＋4＝（  ）", "", "", "14", "13", false},
        {"after an instruction", "F", "看数轴计算：2＋3＋4＝（  ）", "", "", "9", "9", true},
        {"blank first", "F", "（  ）－5＝0", "", "", "5", "5", true},
        {"blank on the right", "F", "6＝（  ）＋4", "", "", "2", "2", true},
        {"divisor", "F", "24÷（  ）＝6", "", "", "4", "4", true},
        {"brackets", "F", "(3＋5)×（  ）＝40", "", "", "5", "5", true},
        {"order of operations", "F", "2＋3×4＝（  ）", "", "", "20", "14", false},
        {"square brackets", "F", "[12－(4＋2)]÷3＝（  ）", "", "", "2", "2", true},
        {"decimals", "F", "0.3＋0.45＝（  ）", "", "", "0.75", "0.75", true},
        {"fraction answer typed a/b", "F", "1/4＋2/4＝（  ）", "", "", "3÷4", "3÷4", true},
        {"fraction by value", "F", "1/3＋1/3＝（  ）", "", "", "2÷3", "2÷3", true},
        {"fraction wrong", "F", "1/3＋1/3＝（  ）", "", "", "2÷6", "2÷3", false},
        {"percent", "F", "0.25＝（  ）%", "", "", "25", "25", true},
        {"remainder", "F", "17÷5＝（  ）……（  ）", "", "", "3，2", "3，2", true},
        {"remainder wrong", "F", "17÷5＝（  ）……（  ）", "", "", "3，3", "3，2", false},
        {"remainder dividend", "F", "（  ）÷5＝3……2", "", "", "17", "17", true},
        {"not a number", "F", "9＋4＝（  ）", "", "", "13个", "13", false},
        // Comparisons and units.
        {"comparison", "F", "在（  ）里填上＞、＜或＝。|4＋4（  ）9", "", "", "＜", "＜", true},
        {"comparison wrong", "F", "在（  ）里填上＞、＜或＝。|7＋6（  ）8＋5", "", "", "＞", "＝", false},
        {"length", "F", "3米＝（  ）厘米", "", "", "300", "300", true},
        {"compound money", "F", "1元5角＝（  ）角", "", "", "15", "15", true},
        {"two units", "F", "150厘米＝（  ）米（  ）厘米", "", "", "1，50", "1，50", true},
        {"time with 分", "F", "2时＝（  ）分", "", "", "120", "120", true},
        {"area", "F", "5平方米＝（  ）平方分米", "", "", "500", "500", true},
        {"volume", "F", "2.5升＝（  ）毫升", "", "", "2500", "2500", true},
        {"mass to a decimal", "F", "4500克＝（  ）千克", "", "", "4.5", "4.5", true},
        {"comparing lengths", "F", "在（  ）里填上＞、＜或＝。|3米（  ）290厘米", "", "", "＞", "＞", true},
        {"分 alone is ambiguous", "F", "60分＝（  ）分", "", "", "60", "", true},
        {"mixed kinds", "F", "3米＝（  ）克", "", "", "3", "", true},
        // Not computable by rule: skipped.
        {"word problem", "F", "树上有5只小鸟，飞走了2只，还剩（  ）只。", "", "", "3", "", true},
        {"chain of signs", "F", "在（  ）里填一个数。|5＞（  ）＞3", "", "", "4", "", true},
        // Numbers and their parts.
        {"parts of a number", "F", "5可以分成2和（  ）。", "", "", "3", "3", true},
        {"joining parts", "F", "（  ）和2合成5。", "", "", "3", "3", true},
        {"parts judged", "J", "3和2合成6。（  ）", "", "", "√", "×", false},
        {"parts chosen", "C", "下面哪一组合起来是4？（  ）", "1和2|3和1|2和3", "", "B", "B", true},
        {"a run of numbers", "F", "按顺序填数：9，8，（  ），6。", "", "", "7", "7", true},
        {"a run with a step of 5", "F", "5，10，15，（  ），25", "", "", "20", "20", true},
        {"not a run", "F", "2，4，（  ），16", "", "", "8", "", true},
        {"place value", "F", "3个百、4个十和5个一组成的数是（  ）。", "", "", "345", "345", true},
        {"bigger by words", "J", "0比1大。（  ）", "", "", "×", "×", true},
        {"fewer by a number", "J", "10比9少1。（  ）", "", "", "√", "×", false},
        // Right or wrong, and choices.
        {"true statement", "J", "3＋1＝4。（  ）", "", "", "√", "√", true},
        {"false statement", "J", "8＞9。（  ）", "", "", "√", "×", false},
        {"remainder statement", "J", "17÷5＝3……2。（  ）", "", "", "√", "√", true},
        {"words not judged", "J", "0表示一个也没有。（  ）", "", "", "√", "", true},
        {"the true option", "C", "下面写对了的是（  ）。", "2＞3|5＞4|1＞1", "", "B", "B", true},
        {"the false option", "C", "下面算错的是（  ）。", "2＋2＝4|3＋3＝7|1＋1＝2", "", "A", "B", false},
        {"two true options", "C", "正确的算式是（  ）。", "4＋1＝5|4－1＝3", "", "A", "", true},
        {"the option of a value", "C", "得数是9的算式是（  ）。", "4＋4|5＋4|9－1", "", "B", "B", true},
        {"value of an expression", "C", "8－3－3的得数是（  ）。", "2|3|8", "", "A", "A", true},
        {"equation of the picture", "C", "看图，列式正确的是（  ）。", "5－3＝2|5－2＝3|3＋2＝5",
         "minus 气球 5 3", "A", "A", true},
        // Pictures.
        {"count", "F", "数一数，图中有（  ）个苹果。", "", "count 苹果 5", "5", "5", true},
        {"count wrong", "F", "数一数，图中有（  ）个苹果。", "", "count 苹果 5", "6", "5", false},
        {"count one kind of several", "F", "图中有（  ）朵花。", "", "count 苹果 3 花 4", "4", "4", true},
        {"count the most", "F", "数量最多的一种有（  ）个。", "", "count 苹果 3 花 4", "4", "", true},
        {"sticks", "F", "图中一共有（  ）根小棒。", "", "sticks 13", "13", "13", true},
        {"compare judged", "J", "图中的苹果和梨同样多。（  ）", "", "compare 苹果 3 梨 3", "√", "√", true},
        {"compare choice", "C", "比一比，（  ）。", "小猫比小鱼多|小猫比小鱼少|小猫和小鱼同样多",
         "compare 小猫 3 小鱼 5", "B", "B", true},
        {"compare sign", "F", "星星的个数（  ）花的个数", "", "compare 星星 2 花 5", "＜", "＜", true},
        {"compare difference", "F", "小鱼比小猫多（  ）条。", "", "compare 小猫 3 小鱼 5", "2", "2", true},
        {"picture equation", "F", "看图计算：2＋1＝（  ）", "", "plus 小球 2 1", "3", "3", true},
        {"equation not the picture's", "F", "看图计算：2＋2＝（  ）", "", "plus 小球 2 1", "4", "2＋1",
         false},
        {"row: the one beside", "C", "看图，小狗的右边是（  ）。", "小猫|小兔", "row 左右 小猫 小狗 小兔",
         "B", "B", true},
        {"row: at a place", "C", "从右边数，第2个是（  ）。", "小猫|小狗|小兔", "row 左右 小猫 小狗 小兔",
         "B", "B", true},
        {"row: the front", "C", "排在最前面的是（  ）。", "小兔|小猫|小狗", "row 前后 小兔 小猫 小狗", "C",
         "A", false},
        {"row: a place stated", "J", "从左边数，小兔排在第2个。（  ）", "", "row 左右 小猫 小狗 小兔", "×",
         "×", true},
        {"shelf: above", "C", "看图，小猪在熊猫的（  ）面。", "上|下", "shelf 小狗 小猪 熊猫", "A", "A",
         true},
        {"shelf: stated", "J", "看图，小猴在小鸡的下面。（  ）", "", "shelf 小鸡 小猴 小熊", "√", "√", true},
        {"shelf: two on a layer", "C", "最上面一层是（  ）。", "小猫|小球", "shelf 小猫+小球 小兔", "A", "",
         true},
        {"count: which kind", "C", "图中有6个的是（  ）。", "苹果|花|星星", "count 苹果 6 花 4 星星 5", "A",
         "A", true},
        {"solids: which place", "C", "形状是圆柱的物体是第（  ）个。", "1|2|3|4",
         "solids 纸箱 魔方 易拉罐 皮球", "C", "C", true},
        {"solids: its name", "C", "这个图形是（  ）。", "长方体|正方体|圆柱", "solids 魔方", "B", "B", true},
        {"two hidden labels", "F", "两个方框里从左到右依次是（  ）和（  ）。", "", "numberline 0 10 ?9 ?7",
         "7，9", "7，9", true},
        {"hidden label chosen", "C", "方框里应填（  ）。", "0|1|6", "numberline 0 5 ?0", "A", "A", true},
        {"hidden fraction", "F", "方框里的数是（  ）。", "", "numberline from=0 to=1 step=1/4 ?3/4", "3÷4",
         "3÷4", true},
        {"array", "F", "一共有（  ）个。", "", "array 3x4", "12", "12", true},
        {"share", "F", "平均分，每盘（  ）个。", "", "share 苹果 12 3", "4", "4", true},
        {"money total", "F", "一共有（  ）元。", "", "money 1元*3 5角*2", "4", "4", true},
        {"money in 元 and 角", "F", "一共有（  ）角。", "", "money 1元 5角 1角*2", "17", "17", true},
        {"clock hour", "F", "钟面上是（  ）时。", "", "clock 8:00", "8", "8", true},
        {"clock hour wrong", "F", "钟面上是（  ）时。", "", "clock 7:00", "12", "7", false},
        {"clock minutes", "F", "钟面上是（  ）时（  ）分。", "", "clock 3:25", "3，25", "3，25", true},
        {"clock judged", "J", "钟面上是12时。（  ）", "", "clock 7:00", "×", "×", true},
        {"clock option", "C", "钟面上的时间是（  ）。", "10时|2时|12时", "clock 10:00", "A", "A", true},
        {"which clock", "C", "哪个钟面表示9时？（  ）", "第1个|第2个|第3个", "clock 3:00 4:00 9:00", "C", "C",
         true},
        {"digital", "F", "电子表上是（  ）时（  ）分。", "", "digital 20:45", "20，45", "20，45", true},
        {"fraction shaded", "F", "涂色部分用分数表示是（  ）。", "", "fraction bar 3/4", "3÷4", "3÷4", true},
        {"ruler", "F", "铅笔长（  ）厘米。", "", "ruler cm=10 from=2 to=8 object=铅笔", "6", "6", true},
        {"ruler in mm", "F", "线段长（  ）毫米。", "", "ruler from=1 to=4.5", "35", "35", true},
        {"scale", "F", "苹果重（  ）千克。", "", "scale max=5 value=2 thing=苹果", "2", "2", true},
        {"abacus", "F", "计数器上表示的数是（  ）。", "", "abacus 2035", "2035", "2035", true},
        {"hidden label", "F", "看数轴，方框里应填（  ）。", "", "numberline 10 20 ?13", "13", "13", true},
        {"calendar days", "F", "这个月有（  ）天。", "", "calendar 2024-2", "29", "29", true},
        {"calendar weekday", "F", "这个月的14日是星期（  ）。", "", "calendar 2024-2", "三", "三", true},
        {"row from the left", "F", "看图，从左边数，小鸡排在第（  ）个。", "",
         "row 左右 小猫 小狗 小兔 小鸡 小熊", "4", "4", true},
        {"row from the right", "F", "看图，从右边数，小熊排在第（  ）个。", "",
         "row 左右 小猫 小狗 小兔 小鸡 小熊", "1", "1", true},
        {"protractor", "F", "量一量，这个角是（  ）°。", "", "angle 125 protractor", "125", "125", true},
        {"third angle", "F", "∠C＝（  ）°。", "", "triangle angles=60,70,?50", "50", "50", true},
        {"rectangle area", "F", "长方形的面积是（  ）平方厘米。", "", "rect w=6 h=4 unit=cm", "24", "24",
         true},
        {"rectangle perimeter", "F", "长方形的周长是（  ）厘米。", "", "rect w=6 h=4 unit=cm", "24", "20",
         false},
        {"triangle area", "F", "三角形的面积是（  ）平方米。", "", "triangle base=5 height=3 apex=7 unit=m",
         "7.5", "7.5", true},
        {"circle area", "F", "圆的面积是（  ）平方厘米。（π取3.14）", "", "circle r=3 unit=cm", "28.26",
         "28.26", true},
        {"circle without π", "F", "圆的面积是（  ）平方厘米。", "", "circle r=3 unit=cm", "9π", "", true},
        {"cuboid volume", "F", "长方体的体积是（  ）立方厘米。", "", "cuboid l=8 w=5 h=4 unit=cm", "160",
         "160", true},
        {"cuboid surface in dm²", "F", "长方体的表面积是（  ）平方分米。", "", "cuboid l=8 w=5 h=4 unit=cm",
         "1.84", "1.84", true},
        {"hidden measure asked", "F", "长方体的体积是（  ）立方厘米。", "", "cuboid l=8 w=?5 h=4 unit=cm",
         "160", "", true},
        {"cone volume", "F", "圆锥的体积是（  ）立方厘米。（π取3.14）", "", "cone r=3 h=6 unit=cm", "56.52",
         "56.52", true},
        {"pie hidden part", "F", "其他占（  ）%。", "", "piechart 文艺:25 体育:40 科技:20 其他:?15", "15",
         "15", true},
        {"pair", "F", "A的位置用数对表示是（  ）。", "", "position cols=6 rows=5 A=2,3", "(2，3)", "(2，3)",
         true},
    };
    // The one-letter kind maps to the bank's kind names: F is 填空, C is 选择, and any other letter is
    // 判断.
    for (const Case& c : cases)
        QTest::newRow(c.name) << (*c.kind == 'F'   ? QStringLiteral("填空")
                                  : *c.kind == 'C' ? QStringLiteral("选择")
                                                   : QStringLiteral("判断"))
                              << QString::fromUtf8(c.text) << QString::fromUtf8(c.options)
                              << QString::fromUtf8(c.picture) << QString::fromUtf8(c.stored)
                              << QString::fromUtf8(c.expected) << c.agrees;
}

// Builds a Question the way readSource presents one and checks the verdict. With no expected
// answer it must be skipped. Otherwise it must be recognised, derive exactly the expected text,
// and agree with the stored answer exactly when the row says so.
void TestAnswers::recognises() {
    QFETCH(QString, kind);
    QFETCH(QString, text);
    QFETCH(QString, options);
    QFETCH(QString, picture);
    QFETCH(QString, stored);
    QFETCH(QString, expected);
    QFETCH(bool, agrees);
    Question q;
    q.kind = kind;
    // replace changes the fetched string in place. This turns the table's "|" separators into the
    // '\n' joins that Question::text uses.
    q.text = text.replace(QLatin1Char('|'), QLatin1Char('\n'));
    // Options are padded to four entries, matching Question::options, which holds A to D with ""
    // for absent ones. With no options, QStringList(4) gives four empty strings. A three-option
    // case such as "2|3|8" gets one empty D from the loop.
    q.options = options.isEmpty() ? QStringList(4) : options.split(QLatin1Char('|'));
    while (q.options.size() < 4)
        q.options << QString();
    q.picture = picture;
    q.answer = stored;
    const Verdict v = AnswerCheck::check(q);
    // On failure the message shows which rule fired and what it derived, which explains why the
    // shape was wrongly recognised.
    if (expected.isEmpty()) {
        QVERIFY2(v.state == Verdict::Skipped, qPrintable(v.rule + QStringLiteral(" → ") + v.expected));
        return;
    }
    // The derived text is compared before agreement. A rule that finds the right value but writes
    // it differently, such as 3/4 instead of 3÷4 or "3,2" instead of "3，2", fails here.
    QVERIFY2(v.state != Verdict::Skipped, "not recognised");
    QCOMPARE(v.expected, expected);
    QCOMPARE(v.state == Verdict::Agrees, agrees);
}

// QTEST_MAIN supplies main(). The moc include is needed because the Q_OBJECT class is declared in
// this .cpp rather than a header.
QTEST_MAIN(TestAnswers)
#include "tst_answers.moc"
