#include "ReadBack.h"
#include "SectionFixture.h"
#include "TestApp.h"
#include "controls/ReportExport.h"
#include "controls/ReportLayout.h"
#include "controls/TImage.h"
#include "practice/BankSearch.h"
#include "practice/FlatControls.h"
#include "practice/UFav.h"
#include "practice/Uprintsection.h"
#include "shell/KESCenter.h"
#include "shell/UDMMath.h"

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

struct Env {
    TestApp t;
    explicit Env(const QList<Question>& questions, const QStringList& bankExtra = {}) {
        ok = SectionFixture::makeBank(t, questions, bankExtra) && SectionFixture::makeUser(t, t->user);
        t->createDataModule();
        t->curriculum.load();
        t->session.gEdition = QStringLiteral("人教版");
        t->session.gLoginEdition = QStringLiteral("人教版");
        if (ok)
            ok = t->DMMath->openBank(t->DMMath->ADOCon, QStringLiteral("人教版"));
    }
    App& app() { return t.app(); }
    bool ok = false;
    QStringList captions() const { return t.dialogs->captions(); }
};

// The printed document as pdftotext reads it back, without empty lines.
QStringList printedLines(const ReportDocument& doc) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("print.pdf"));
    if (!ReportExport::savePdf(ReportLayout(doc), file))
        return {};
    bool ok = false;
    const QString text = ReadBack::pdfText(file, &ok);
    if (!ok)
        return {};
    QStringList lines;
    for (const QString& l : text.split(QRegularExpression(QStringLiteral("[\n\f]"))))
        if (!l.trimmed().isEmpty())
            lines << l.trimmed();
    return lines;
}

// Favourites of 一年级上 in several chapters, a test question that is not one,
// and texts with a quote and a percent sign.
QList<Question> favouriteBank() {
    using SectionFixture::question;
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
    return {QStringLiteral("update book1 set 收藏 = '1' where 题目 <> '1＋3＝（　　）'")};
}

int favouritesInBank(Env& e) {
    Dataset q(&e.t->DMMath->ADOCon);
    return q.open(QStringLiteral("book1"), QStringLiteral("收藏 = '1'")) ? q.recordCount() : -1;
}

// The favourites form shown and loaded, as after the timer's tick.
struct Fav {
    TFrmFav f;
    explicit Fav(Env& e) : f(e.app()) {
        f.show();
        f.Timer1Timer();
    }
    void chapter(int i) {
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
            out << it->text(1) + u'/' + it->text(2);
        }
        return out;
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
};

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
    f.cmbchapter->setCurrentIndex(2);
    f.cmbchapterChange();
    f.cmbsection->setCurrentIndex(4);
    f.imgokClick();
    QCOMPARE(e.t.reports->shown.size(), 1);
    const ReportDocument doc = e.t.reports->shown.first();
    QCOMPARE(doc.title, QStringLiteral("《1～5的认识和加减法》－－同步小节测试（一年级上）"));
    // The test questions in 难度 order; the worked example and the empty row stay out.
    const QStringList lines = printedLines(doc);
    QVERIFY2(!lines.isEmpty(), "pdftotext failed");
    QCOMPARE(lines.first(), doc.title);
    // Full-width blanks read back as plain ones: compare up to the brackets.
    QStringList numbered;
    for (const QString& l : lines)
        if (l.startsWith(u'<'))
            numbered << l.section(QStringLiteral("（"), 0, 0);
    QCOMPARE(numbered,
             (QStringList{"<1> 计算：1＋1＝", "<2> 下面哪个算式的得数是4？", "<3> 3＋1＝4。", "<4> 2＋3＝"}));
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
    QCOMPARE(v.rows(), (QStringList{"1/1", "2/1", "3/1", "3/5", "3/6", "7/1"}));
    QCOMPARE(v.f.current(), 0);
    QCOMPARE(v.f.lbltitle->text(), QStringLiteral("测试题目：一年级上，第1单元，第1小节"));
    QVERIFY(!v.f.txtkey->isHidden());

    // A chapter of several sections: "all" first, then section n at entry n.
    v.chapter(3);
    QCOMPARE(v.f.cmbsection->count(), 8);
    QCOMPARE(v.rows(), (QStringList{"3/1", "3/5", "3/6"}));
    v.f.LVmodify->setCurrentItem(v.f.LVmodify->topLevelItem(1));
    QVERIFY(!v.f.rba->isHidden() && !v.f.rbc->isHidden() && v.f.rbd->isHidden());
    QCOMPARE(v.f.lblitemb->text(), QStringLiteral(" 2＋2"));
    v.section(6);
    QCOMPARE(v.rows(), (QStringList{"3/6"}));
    QVERIFY(!v.f.rbright->isHidden() && v.f.txtkey->isHidden());
    v.section(0);
    QCOMPARE(v.f.listed(), 3);

    // A chapter of one section lists that section alone, standing for the chapter.
    v.chapter(2);
    QCOMPARE(v.f.cmbsection->count(), 1);
    QCOMPARE(v.f.cmbsection->itemText(0), QStringLiteral("位置"));
    QCOMPARE(v.rows(), (QStringList{"2/1"}));
    QCOMPARE(v.f.lbltitle->text(), QStringLiteral("辅导题目：一年级上，第2单元，第1小节"));

    // F2 shows and hides the answer.
    QTest::keyClick(v.f.LVmodify, Qt::Key_F2);
    QVERIFY(!v.f.pnlkeyok->isHidden());
    QCOMPARE(v.f.txt_key->toPlainText(), QStringLiteral("上"));
    v.f.imgkeyClick();
    QVERIFY(v.f.pnlkeyok->isHidden());

    // A term without favourites: nothing listed, no answer controls.
    v.f.cmbgrade->setCurrentIndex(1);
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
    search(QStringLiteral("'我有"));
    QCOMPARE(v.rows(), (QStringList{"3/1"}));
    search(QStringLiteral("100%"));
    QCOMPARE(v.rows(), (QStringList{"7/1"}));
    search(QStringLiteral("%"));
    QCOMPARE(v.rows(), (QStringList{"7/1"}));
    search(QStringLiteral("_"));
    QCOMPARE(e.captions().last(), QStringLiteral("未找到题目！"));
    QCOMPARE(v.f.listed(), 6); // back to the term's list
    // A broken bank is the database error, not "no match".
    QSqlQuery drop(e.t->DMMath->ADOCon.db());
    QVERIFY(drop.exec(QStringLiteral("alter table book1 rename to gone")));
    search(QStringLiteral("钟"));
    QVERIFY(e.captions().contains(QStringLiteral("题库出错！")));
    QCOMPARE(e.captions().count(QStringLiteral("未找到题目！")), 1);
}

void TestBankForms::favouritesPrint() {
    Env e(favouriteBank(), favouriteMarks());
    QVERIFY(e.ok);
    Fav v(e);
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

QTEST_MAIN(TestBankForms)
#include "tst_bankforms.moc"
