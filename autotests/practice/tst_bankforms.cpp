/*
 * Tests the practice forms that read the question bank: the section-print form, the favourites
 * form and the topic search form, along with BankSearch::containsPattern. Each test builds a fresh
 * bank and user database through Env and drives a form through its handlers directly, as clicks
 * and timers would. It then checks three things: the captions the dialog stub recorded, the rows
 * the form lists or the bank marks, and printed reports. printedLines renders a ReportDocument to
 * PDF and reads it back as text, so assertions see the printed words, not the document's
 * internals. Fav and Find wrap the form setup shared by the favourites and search tests.
 */
#include "ReadBack.h"
#include "SectionFixture.h"
#include "TestApp.h"
#include "controls/ReportExport.h"
#include "controls/ReportLayout.h"
#include "controls/StyledText.h"
#include "controls/TImage.h"
#include "practice/BankSearch.h"
#include "practice/FlatControls.h"
#include "practice/UFav.h"
#include "practice/UTopicFind.h"
#include "practice/Uprintsection.h"
#include "shell/KESCenter.h"
#include "shell/UDMMath.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>

using SectionFixture::Question;

namespace {

// A bank of the given questions (plus extra SQL) and a user database, with the data module and
// curriculum loaded and 人教版 opened as the bank; ok is false if any step failed, and every test
// checks it first.
struct Env {
    TestApp t;
    explicit Env(const QList<Question>& questions, const QStringList& bankExtra = {}) {
        // makeUser runs only after makeBank succeeded, because of the short-circuit &&.
        ok = SectionFixture::makeBank(t, questions, bankExtra) && SectionFixture::makeUser(t, t->user);
        t->createDataModule();
        t->curriculum.load();
        t->session.gEdition = QStringLiteral("人教版");
        t->session.gLoginEdition = QStringLiteral("人教版");
        // The editions are set before openBank, and the bank is opened only when both databases
        // were built.
        if (ok)
            ok = t->DMMath->openBank(t->DMMath->ADOCon, QStringLiteral("人教版"));
    }
    App& app() { return t.app(); }
    bool ok = false;
    // Titles of the message boxes shown so far, in order, so last() is the most recent message.
    QStringList captions() const { return t.dialogs->captions(); }
};

// The printed document as pdftotext reads it back, without empty lines.
QStringList printedLines(const ReportDocument& doc) {
    // The temporary directory is removed on return, so the PDF exists only while it is read back.
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("print.pdf"));
    // An empty list on any failure lets callers report it as "pdftotext failed".
    if (!ReportExport::savePdf(ReportLayout(doc), file))
        return {};
    bool ok = false;
    const QString text = ReadBack::pdfText(file, &ok);
    if (!ok)
        return {};
    QStringList lines;
    // Form feeds separate pages, so they split lines just like newlines do; each line is trimmed
    // and blank ones are dropped.
    for (const QString& l : text.split(QRegularExpression(QStringLiteral("[\n\f]"))))
        if (!l.trimmed().isEmpty())
            lines << l.trimmed();
    return lines;
}

// Favourites of 一年级上 in several chapters, a test question that is not one,
// and texts with a quote and a percent sign.
QList<Question> favouriteBank() {
    using SectionFixture::question;
    // All rows go into book1 (一年级上). The 2/1 row is a worked example (归类 "0"), and the 1＋3 row is
    // the test question left unmarked by favouriteMarks.
    return {
        question("3", "5", 1, "下面哪个算式的得数是4？", "B", 20, 2, "1",
                 {"(A):1＋2", "(B):2＋2", "(C):3＋2", ""}),
        question("1", "1", 0, "数一数：有几个苹果？", "3", 10, 1),
        question("3", "6", 2, "5－2＝3。（　　）", "√", 10, 1, "1", {}, "想一想：5个拿走2个。"),
        question("2", "1", 0, "例：小猫在小狗的上面。", "上", 0, 1, "0"),
        question("3", "1", 0, "小明说：'我有3个。'他有几个？", "3", 10, 1),
        question("7", "1", 0, "钟面上是几时？答对100%有奖。", "3时", 10, 1),
        question("3", "5", 0, "1＋3＝（　　）", "4", 10, 1),
    };
}

QStringList favouriteMarks() {
    // Marks six of the seven rows: 1/1, 2/1, 3/1, 3/5, 3/6 and 7/1.
    return {QStringLiteral("update book1 set 收藏 = '1' where 题目 <> '1＋3＝（　　）'")};
}

// Returns -1 when book1 cannot be opened, so a broken bank is not mistaken for zero favourites.
int favouritesInBank(Env& e) {
    Dataset q(&e.t->DMMath->ADOCon);
    return q.open(QStringLiteral("book1"), QStringLiteral("收藏 = '1'")) ? q.recordCount() : -1;
}

// The favourites form shown and loaded, as after the timer's tick.
struct Fav {
    TFrmFav f;
    explicit Fav(Env& e) : f(e.app()) {
        f.show();
        // Runs the timer handler at once, which loads the list the form would otherwise load on
        // its first tick.
        f.Timer1Timer();
    }
    void chapter(int i) {
        // Each helper sets the combo entry and then calls the form's change handler, so the list
        // reloads for that entry.
        f.cmbchapter->setCurrentIndex(i);
        f.cmbchapterChange();
    }
    void section(int j) {
        f.cmbsection->setCurrentIndex(j);
        f.cmbsectionChange();
    }
    QStringList rows() const {
        QStringList out;
        for (int i = 0; i < f.listed(); ++i) {
            const QTreeWidgetItem* it = f.LVmodify->topLevelItem(i);
            // Each row reads as "chapter/section", from columns 1 and 2 of the listed item.
            out << it->text(1) + u'/' + it->text(2);
        }
        return out;
    }
};

// Grade one in both its terms: clock questions in each, and texts with a
// quote and a percent sign.
struct SearchEnv : Env {
    // Adds a clock question in book2 (一年级下, chapter 6 section 1) and one in book3. A grade-one
    // search should find only book1 and book2, and a grade-two search only book3.
    SearchEnv()
        : Env(favouriteBank(),
              {SectionFixture::insert(QStringLiteral("book2"),
                                      SectionFixture::question("6", "1", 0,
                                                               "钟面上分针指着12，时针指着8，是几时？", "8时",
                                                               10, 1)),
               SectionFixture::insert(QStringLiteral("book3"),
                                      SectionFixture::question("1", "1", 0, "二年级的钟表题", "1", 10, 1))}) {
    }
};

struct Find {
    TfrmTopicFind f;
    explicit Find(Env& e) : f(e.app()) { f.show(); }
    // Grade index 0 is 一年级; the hint image's click handler runs the search on the edit text.
    void search(const QString& text, int grade = 0) {
        f.cmbsex->setCurrentIndex(grade);
        f.txtsearch->setEditText(text);
        f.imghintClick();
    }
};

} // namespace

class TestBankForms : public QObject {
    Q_OBJECT
private slots:
    void containsPattern_data();
    void containsPattern();
    void printSection();
    void printSectionErrors();
    void favouritesFilter();
    void favouritesRemove();
    void favouritesDeleteKey();
    void favouritesSearch();
    void favouritesPrint();
    void searchBothTerms();
    void searchTexts_data();
    void searchTexts();
    void searchFavouriteAndPrint();
    void searchBrokenBank();
};

// Expects the text wrapped in % wildcards, with %, _ and backslash escaped by a backslash; a quote
// passes through unchanged.
void TestBankForms::containsPattern_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("pattern");
    QTest::newRow("plain") << QStringLiteral("钟") << QStringLiteral("%钟%");
    QTest::newRow("percent") << QStringLiteral("50%") << QStringLiteral("%50\\%%");
    QTest::newRow("underscore and backslash") << QStringLiteral("a_b\\") << QStringLiteral("%a\\_b\\\\%");
    QTest::newRow("quote") << QStringLiteral("'") << QStringLiteral("%'%");
}

void TestBankForms::containsPattern() {
    QFETCH(QString, text);
    QFETCH(QString, pattern);
    QCOMPARE(BankSearch::containsPattern(text), pattern);
}

void TestBankForms::printSection() {
    Env e(SectionFixture::additionSection());
    QVERIFY(e.ok);
    Tfrmprintsection f(e.app());
    f.show();
    QCOMPARE(f.windowTitle(), QStringLiteral("打印题目"));
    QCOMPARE(f.cmbgrade->currentText(), QStringLiteral("一年级上"));
    // Chapter entry 2 and section entry 4 select 第3单元 第5小节, where additionSection puts its rows.
    f.cmbchapter->setCurrentIndex(2);
    f.cmbchapterChange();
    f.cmbsection->setCurrentIndex(4);
    f.imgokClick();
    QCOMPARE(e.t.reports->shown.size(), 1);
    const ReportDocument doc = e.t.reports->shown.first();
    // The title comes from the curriculum's chapter name and the selected term.
    QCOMPARE(doc.title, QStringLiteral("《1～5的认识和加减法》－－同步小节测试（一年级上）"));
    // The test questions in 难度 order; the worked example and the empty row stay out.
    const QStringList lines = printedLines(doc);
    QVERIFY2(!lines.isEmpty(), "pdftotext failed");
    QCOMPARE(lines.first(), doc.title);
    // Full-width blanks read back as plain ones: compare up to the brackets.
    QStringList numbered;
    // Keeps only the numbered question lines and cuts each at its first full-width bracket.
    for (const QString& l : lines)
        if (l.startsWith(u'<'))
            numbered << l.section(QStringLiteral("（"), 0, 0);
    // Ordered by 难度 1 to 4, the 10-, 20-, 30- and 40-point questions print as <1> to <4>.
    QCOMPARE(numbered,
             (QStringList{"<1> 计算：1＋1＝", "<2> 下面哪个算式的得数是4？", "<3> 3＋1＝4。", "<4> 2＋3＝"}));
    // The example row (归类 "0") is not printed, and neither is the row with empty text, since only
    // four numbers appear.
    QVERIFY(!lines.join(u'\n').contains(QStringLiteral("例：1＋2＝3")));
    QVERIFY(f.isVisible()); // stays open after printing
}

void TestBankForms::printSectionErrors() {
    // A section holding only a worked example has nothing to print.
    Env e({SectionFixture::question("1", "1", 0, "例：数一数。", "3", 0, 1, "0")});
    QVERIFY(e.ok);
    Tfrmprintsection f(e.app());
    f.show();
    f.imgokClick();
    QCOMPARE(e.captions().last(), QStringLiteral("同步小节测试出错！"));
    QVERIFY(e.t.reports->shown.isEmpty());

    // A bank without its tables is the database error.
    QSqlQuery drop(e.t->DMMath->ADOCon.db());
    // With book1 gone, the same click now fails in the query and reports the bank error instead.
    QVERIFY(drop.exec(QStringLiteral("drop table book1")));
    f.imgokClick();
    QCOMPARE(e.captions().last(), QStringLiteral("题库出错！"));
}

void TestBankForms::favouritesFilter() {
    Env e(favouriteBank(), favouriteMarks());
    QVERIFY(e.ok);
    Fav v(e);
    QCOMPARE(v.f.windowTitle(), QStringLiteral("收藏夹"));
    // Entry 0 is the whole term, in chapter order.
    QCOMPARE(v.f.cmbchapter->itemText(0), QStringLiteral("**全部单元**"));
    // The whole-term list is ordered by chapter and then section, and the first row is selected.
    QCOMPARE(v.rows(), (QStringList{"1/1", "2/1", "3/1", "3/5", "3/6", "7/1"}));
    QCOMPARE(v.f.current(), 0);
    // The 1/1 row is a test question, so its title reads 测试题目; the 2/1 example below reads 辅导题目.
    QCOMPARE(v.f.lbltitle->text(), QStringLiteral("测试题目：一年级上，第1单元，第1小节"));
    QVERIFY(!v.f.txtkey->isHidden());

    // A chapter of several sections: "all" first, then section n at entry n.
    v.chapter(3);
    // Chapter 3 has "all" plus seven sections, so section n sits at entry n and section(6) selects
    // 3/6.
    QCOMPARE(v.f.cmbsection->count(), 8);
    QCOMPARE(v.rows(), (QStringList{"3/1", "3/5", "3/6"}));
    v.f.LVmodify->setCurrentItem(v.f.LVmodify->topLevelItem(1));
    // Row 1 is the 3/5 choice question. Its options A to C are shown, the empty fourth option
    // hides its radio button, and the label shows the option without its stored "(B):" prefix.
    QVERIFY(!v.f.rba->isHidden() && !v.f.rbc->isHidden() && v.f.rbd->isHidden());
    QCOMPARE(v.f.lblitemb->text(), QStringLiteral(" 2＋2"));
    v.section(6);
    QCOMPARE(v.rows(), (QStringList{"3/6"}));
    // 3/6 is a kind-2 √/× question, so the right/wrong buttons replace the text answer box.
    QVERIFY(!v.f.rbright->isHidden() && v.f.txtkey->isHidden());
    v.section(0);
    QCOMPARE(v.f.listed(), 3);

    // A chapter of one section lists that section alone, standing for the chapter.
    v.chapter(2);
    // Chapter 2 has the single section 位置, so the section combo holds that section alone and no
    // "all" entry.
    QCOMPARE(v.f.cmbsection->count(), 1);
    QCOMPARE(v.f.cmbsection->itemText(0), QStringLiteral("位置"));
    QCOMPARE(v.rows(), (QStringList{"2/1"}));
    QCOMPARE(v.f.lbltitle->text(), QStringLiteral("辅导题目：一年级上，第2单元，第1小节"));

    // F2 shows and hides the answer.
    QTest::keyClick(v.f.LVmodify, Qt::Key_F2);
    // F2 in the list opens the answer panel with the selected row's answer, and the key image
    // closes it again.
    QVERIFY(!v.f.pnlkeyok->isHidden());
    QCOMPARE(v.f.txt_key->toPlainText(), QStringLiteral("上"));
    v.f.imgkeyClick();
    QVERIFY(v.f.pnlkeyok->isHidden());

    // A term without favourites: nothing listed, no answer controls.
    v.f.cmbgrade->setCurrentIndex(1);
    // Grade entry 1 is 一年级下; book2 holds no favourites there.
    v.f.cmbgradeChange();
    QCOMPARE(v.f.listed(), 0);
    QVERIFY(v.f.txtkey->isHidden() && v.f.rba->isHidden() && v.f.rbright->isHidden());
}

void TestBankForms::favouritesRemove() {
    Env e(favouriteBank(), favouriteMarks());
    QVERIFY(e.ok);
    Fav v(e);
    v.chapter(3);
    v.f.LVmodify->setCurrentItem(v.f.LVmodify->topLevelItem(1));
    // Removes row 1 (3/5). The selection stays at index 1, which now holds 3/6, and the bank keeps
    // the other five marks.
    v.f.imgdelClick();
    QCOMPARE(e.captions().last(), QStringLiteral("删除收藏题目成功！"));
    QCOMPARE(v.rows(), (QStringList{"3/1", "3/6"}));
    QCOMPARE(v.f.current(), 1); // the neighbour moved up into the place
    QCOMPARE(favouritesInBank(e), 5);
    // Removing the last row selects the one above.
    v.f.imgdelClick();
    QCOMPARE(v.rows(), (QStringList{"3/1"}));
    QCOMPARE(v.f.current(), 0);

    // Remove all listed: asked first; Cancel keeps them.
    v.chapter(0);
    e.t.dialogs->answers.enqueue(Dialogs::Result::Cancel);
    v.f.imgdelallClick();
    QCOMPARE(v.f.listed(), 4);
    e.t.dialogs->answers.enqueue(Dialogs::Result::Ok);
    v.f.imgdelallClick();
    QCOMPARE(e.captions().last(), QStringLiteral("成功删除列表中收藏题目！"));
    QCOMPARE(v.f.listed(), 0);
    QCOMPARE(favouritesInBank(e), 0);
    // With an empty list, delete shows its explanation instead of removing anything.
    v.f.imgdelClick();
    QCOMPARE(e.captions().last(), QStringLiteral("删除题目说明！"));
}

void TestBankForms::favouritesDeleteKey() {
    Env e(favouriteBank(), favouriteMarks());
    QVERIFY(e.ok);
    Fav v(e);
    // In the search box Delete edits the text and nothing else.
    v.f.txtsearch->setFocus();
    v.f.txtsearch->setText(QStringLiteral("钟面"));
    v.f.txtsearch->setCursorPosition(0);
    // The cursor is at 0, so Delete removes "钟". Deleting the selected text then empties the box,
    // and the list and bank still hold six favourites.
    QTest::keyClick(v.f.txtsearch, Qt::Key_Delete);
    QCOMPARE(v.f.txtsearch->text(), QStringLiteral("面"));
    v.f.txtsearch->selectAll();
    QTest::keyClick(v.f.txtsearch, Qt::Key_Delete);
    QCOMPARE(v.f.listed(), 6);
    QCOMPARE(favouritesInBank(e), 6);
    // In the list it removes the question shown.
    QTest::keyClick(v.f.LVmodify, Qt::Key_Delete);
    QCOMPARE(v.f.listed(), 5);
    QCOMPARE(favouritesInBank(e), 5);
}

void TestBankForms::favouritesSearch() {
    Env e(favouriteBank(), favouriteMarks());
    QVERIFY(e.ok);
    Fav v(e);
    const auto search = [&v](const QString& text) {
        v.f.txtsearch->setText(text);
        v.f.FlatButton1Click();
    };
    // A quote is searched as text. "100%", "%" and "_" are matched literally: % finds only the 7/1
    // text, and _ finds nothing.
    search(QStringLiteral("'我有"));
    QCOMPARE(v.rows(), (QStringList{"3/1"}));
    search(QStringLiteral("100%"));
    QCOMPARE(v.rows(), (QStringList{"7/1"}));
    search(QStringLiteral("%"));
    QCOMPARE(v.rows(), (QStringList{"7/1"}));
    search(QStringLiteral("_"));
    QCOMPARE(e.captions().last(), QStringLiteral("未找到题目！"));
    // A search with no match shows its message and then relists the term's six favourites.
    QCOMPARE(v.f.listed(), 6); // back to the term's list
    // A broken bank is the database error, not "no match".
    QSqlQuery drop(e.t->DMMath->ADOCon.db());
    // After the rename the search query fails. The form reports the bank error, and the no-match
    // message still appears only once, from the earlier search.
    QVERIFY(drop.exec(QStringLiteral("alter table book1 rename to gone")));
    search(QStringLiteral("钟"));
    QVERIFY(e.captions().contains(QStringLiteral("题库出错！")));
    QCOMPARE(e.captions().count(QStringLiteral("未找到题目！")), 1);
}

void TestBankForms::favouritesPrint() {
    Env e(favouriteBank(), favouriteMarks());
    QVERIFY(e.ok);
    Fav v(e);
    // Prints chapter 3's favourites, titled with the term and chapter name, in section order 3/1,
    // 3/5, 3/6.
    v.chapter(3);
    v.f.imgprintClick();
    QCOMPARE(e.t.reports->shown.size(), 1);
    const ReportDocument doc = e.t.reports->shown.first();
    QCOMPARE(doc.title, QStringLiteral("《一年级上___1～5的认识和加减法》收藏夹题目"));
    const QStringList lines = printedLines(doc);
    QVERIFY2(!lines.isEmpty(), "pdftotext failed");
    QStringList numbered;
    for (const QString& l : lines)
        if (l.startsWith(u'<'))
            numbered << l.section(QStringLiteral("（"), 0, 0);
    QCOMPARE(numbered, (QStringList{"<1> 小明说：'我有3个。'他有几个？", "<2> 下面哪个算式的得数是4？",
                                    "<3> 5－2＝3。"}));
}

void TestBankForms::searchBothTerms() {
    SearchEnv e;
    QVERIFY(e.ok);
    Find s(e);
    QCOMPARE(s.f.windowTitle(), QStringLiteral("题目搜索"));
    QCOMPARE(s.f.allname->text(), QStringLiteral("还未进行搜索"));
    QCOMPARE(s.f.txtinfo->text(), TfrmTopicFind::guideText());
    // An empty box only asks for a word.
    s.search(QString());
    QCOMPARE(e.captions().last(), QStringLiteral("题目搜索提示！"));
    QCOMPARE(s.f.allname->text(), QStringLiteral("还未进行搜索"));

    s.search(QStringLiteral("  钟面"));
    // The caption keeps the leading spaces as typed, yet the search still finds both clock
    // questions.
    QCOMPARE(s.f.allname->text(), QStringLiteral("一年级,包含\"  钟面\"的题目"));
    QCOMPARE(s.f.lbltal->text(), QStringLiteral("2"));
    // Grade one covers both of its terms: the 7/1 row from book1 comes first, then the 6/1 row
    // from book2.
    QCOMPARE(s.f.tableOf(0), QStringLiteral("book1"));
    QCOMPARE(s.f.tableOf(1), QStringLiteral("book2"));
    s.f.LVmodify->setCurrentItem(s.f.LVmodify->topLevelItem(1));
    s.f.placeClick();
    // The place message names the row's term, chapter and section; \r is its line break.
    QCOMPARE(
        e.t.dialogs->boxes.last().text,
        QStringLiteral("本题在[一年级下]"
                       "册，第6单元，第1节。\r您可以收藏本题，也可在同步典型例题或同步小节测试中查看本题！"));
    s.f.imgshowkeyClick();
    // Showing the key appends the answer as a marked-up line at the end of the info text.
    QVERIFY(s.f.txtinfo->text().endsWith(QStringLiteral("<text3><left>8时")));

    // Grade two searches its own terms only.
    s.search(QStringLiteral("钟"), 1);
    QCOMPARE(s.f.lbltal->text(), QStringLiteral("1"));
    QCOMPARE(s.f.tableOf(0), QStringLiteral("book3"));
}

// Each row builds a fresh SearchEnv and searches grade one. The quote, a literal % and a choice
// question match; "_" (literal) and an unknown word match nothing.
void TestBankForms::searchTexts_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("found");
    QTest::newRow("quote") << QStringLiteral("'我有") << QStringList{"小明说：'我有3个。'他有几个？"};
    QTest::newRow("percent") << QStringLiteral("%") << QStringList{"钟面上是几时？答对100%有奖。"};
    QTest::newRow("underscore") << QStringLiteral("_") << QStringList{};
    QTest::newRow("unknown") << QStringLiteral("长颈鹿") << QStringList{};
    QTest::newRow("choice") << QStringLiteral("算式") << QStringList{"下面哪个算式的得数是4？"};
}

void TestBankForms::searchTexts() {
    QFETCH(QString, text);
    QFETCH(QStringList, found);
    SearchEnv e;
    QVERIFY(e.ok);
    Find s(e);
    s.search(text);
    QStringList texts;
    for (int i = 0; i < s.f.found(); ++i)
        texts << s.f.LVmodify->topLevelItem(i)->text(1);
    QCOMPARE(texts, found);
    QCOMPARE(s.f.lbltal->text(), QString::number(found.size()));
    // With no match the info pane shows the fixed no-result text; otherwise it shows the first
    // found question.
    if (found.isEmpty())
        QCOMPARE(s.f.txtinfo->text(), TfrmTopicFind::noResultText());
    else
        QVERIFY(s.f.txtinfo->text().contains(found.first()));
    // A choice question shows its options under the text; others show none.
    QCOMPARE(s.f.txtinfo->text().contains(QStringLiteral("(B):2＋2")), text == QStringLiteral("算式"));
}

void TestBankForms::searchFavouriteAndPrint() {
    SearchEnv e;
    QVERIFY(e.ok);
    Find s(e);
    s.search(QStringLiteral("钟面"));
    s.f.LVmodify->setCurrentItem(s.f.LVmodify->topLevelItem(1));
    // The Yes answer confirms the favourite, which is then marked in the row's own table, book2.
    e.t.dialogs->answers.enqueue(Dialogs::Result::Yes);
    s.f.imgfavClick();
    QCOMPARE(e.captions().last(), QStringLiteral("收藏题目成功！"));
    Dataset q(&e.t->DMMath->ADOCon);
    QVERIFY(q.open(QStringLiteral("book2"), QStringLiteral("收藏 = '1'")));
    QCOMPARE(q.recordCount(), 1);

    s.f.imgprintClick();
    QCOMPARE(e.t.reports->shown.size(), 1);
    const ReportDocument doc = e.t.reports->shown.first();
    const QStringList lines = printedLines(doc);
    QVERIFY2(!lines.isEmpty(), "pdftotext failed");
    // The printed heading is the search caption for "钟面", followed by the found questions in their
    // listed order, whole lines this time.
    QCOMPARE(lines.first(), QStringLiteral("一年级,包含\"钟面\"的题目"));
    QStringList numbered;
    for (const QString& l : lines)
        if (l.startsWith(u'<'))
            numbered << l;
    QCOMPARE(numbered,
             (QStringList{"<1> 钟面上是几时？答对100%有奖。", "<2> 钟面上分针指着12，时针指着8，是几时？"}));
}

void TestBankForms::searchBrokenBank() {
    SearchEnv e;
    QVERIFY(e.ok);
    Find s(e);
    QSqlQuery rename(e.t->DMMath->ADOCon.db());
    // Grade one's search reads book1 and then book2. With book2 renamed it shows the missing-bank
    // message, not the no-result text, and book1's hit is not listed either.
    QVERIFY(rename.exec(QStringLiteral("alter table book2 rename to gone")));
    s.search(QStringLiteral("钟"));
    QCOMPARE(e.captions().last(), QStringLiteral("题库文件丢失或损坏"));
    QVERIFY(s.f.txtinfo->text() != TfrmTopicFind::noResultText());
    QCOMPARE(s.f.found(), 0);
}

QTEST_MAIN(TestBankForms)
#include "tst_bankforms.moc"
