// The knowledge-tips reading window over a small fun-material database: the
// list loading in steps, the page of the selected article with its picture,
// previous and next, text sizes, the solution pane, help and the hub buttons.

#include "TestApp.h"
#include "controls/TImage.h"
#include "materials/TipPages.h"
#include "materials/Usxmj.h"
#include "practice/FlatControls.h"
#include "shell/KESCenter.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QRadioButton>
#include <QTextBrowser>
#include <QTextEdit>
#include <QtTest>

namespace {

// Builds a test application with a small fun-material database and its picture files, then drives
// the Tfrmsxmj reading window by calling its click and load handlers directly instead of going
// through the event loop. Env creates the tables from the zstz schema, fills sxmj with 20
// articles, and fills shzdsx and sxqt with rows that cover each picture and solution case. It also
// writes one small JPEG under several names. open() picks a collection by its hub button and runs
// the stepwise list loading to its end, which most cases need before they look at the page, list
// or solution pane; hubButtons instead opens the window from TfrmKESCenter.
struct Env {
    TestApp t;
    bool ok = false;
    // Only the schema statements that contain "create" are kept; the rows come from the inserts
    // below.
    Env() {
        QFile schema(TestFolder::sourceDir() + QStringLiteral("/data/schema/zstz.sql"));
        QStringList sql;
        if (schema.open(QIODevice::ReadOnly))
            for (const QString& s : QString::fromUtf8(schema.readAll()).split(QLatin1Char(';')))
                if (s.contains(QLatin1String("create")))
                    sql << s;
        for (int i = 1; i <= 20; ++i)
            sql << QStringLiteral("insert into sxmj (题目, 说明) values ('名家%1', '第%1篇<br>文章')").arg(i);
        // The three shzdsx rows give the picture column a name, null and an empty string. The
        // first sxqt note has two lines joined by "\r\n", and the second holds only the answer.
        sql << QStringLiteral("insert into shzdsx (题目, 说明, 所用图形) values ('按名字', '甲', '钟面')")
            << QStringLiteral("insert into shzdsx (题目, 说明, 所用图形) values ('读不出', '乙', null)")
            << QStringLiteral("insert into shzdsx (题目, 说明, 所用图形) values ('不配图', '丙', '')")
            << QStringLiteral("insert into sxqt (题目, 说明, 备注) values ('小狗', '题一', "
                              "'两人相遇用2小时。\r\n答：20千米。')")
            << QStringLiteral("insert into sxqt (题目, 说明, 备注) values ('蜗牛', '题二', '答：8天。')");
        // Any valid JPEG serves here; the same bytes are written under four names.
        QImage img(28, 21, QImage::Format_RGB32);
        img.fill(Qt::yellow);
        QByteArray jpg;
        {
            // The buffer is closed at the end of this block, before jpg is used.
            QBuffer b(&jpg);
            b.open(QIODevice::WriteOnly);
            img.save(&b, "JPG");
        }
        // 名家1 has a picture but 名家2 has none. 不配图.jpg exists so that the empty-column case shows a
        // file named after the title is ignored.
        ok = t.makeDatabase(QStringLiteral("DATA/zstz.mth"), sql) &&
             t.writeFile(QStringLiteral("DATA/zstz/名家1.jpg"), jpg) &&
             t.writeFile(QStringLiteral("DATA/zstz/钟面.jpg"), jpg) &&
             t.writeFile(QStringLiteral("DATA/zstz/读不出.jpg"), jpg) &&
             t.writeFile(QStringLiteral("DATA/zstz/不配图.jpg"), jpg);
        // The data module is created after the database file has been written.
        t->createDataModule();
    }
    // The path the page is expected to put in its img src.
    QString picture(const QString& name) {
        return dataDir() + QStringLiteral("/zstz/") + name + QStringLiteral(".jpg");
    }
    QString dataDir() { return t.dataDir(); }
};

// Shows the window for a hub button and runs the loading to its end.
void open(Tfrmsxmj& f, const QString& button) {
    f.hide();
    f.selectCollection(button);
    f.show();
    // loadList brings in the first part of the list, and loadStep is then called until loading()
    // is false, in place of the event loop.
    f.loadList();
    while (f.loading())
        f.loadStep();
}

} // namespace

class TestTipsForm : public QObject {
    Q_OBJECT
private slots:
    void loadsInSteps();
    void pictureByColumn();
    void navigation();
    void textSize();
    void solution();
    void missingTable();
    void hubButtons();
};

void TestTipsForm::loadsInSteps() {
    Env e;
    QVERIFY(e.ok);
    Tfrmsxmj f(e.t.app());
    f.selectCollection(QStringLiteral("imgsxmj"));
    f.show();
    // Before loading, the main panel is hidden and the title label is empty.
    QVERIFY(!f.pnlmain->isVisible());
    QVERIFY(f.lblabout->text().isEmpty());
    f.loadList();
    // The first part of the list is in; the rest waits for the event loop.
    QVERIFY(f.loading());
    // With 8 of the 20 rows in, both the label and the bar show 40 percent.
    QCOMPARE(f.lbtopic->count(), 8);
    QCOMPARE(f.lblper->text(), QStringLiteral("已经载入8个条目，完成40%"));
    QCOMPARE(f.pbper->value(), 40);
    QVERIFY(f.pnlTool->isVisible());
    while (f.loading())
        f.loadStep();
    QCOMPARE(f.lbtopic->count(), 20);
    QCOMPARE(f.lbtopic->item(19)->text(), QStringLiteral("名家20")); // in stored order
    // When loading ends, the progress panel hides, the label and bar go back to their waiting
    // state, and the first row is selected and shown.
    QVERIFY(!f.pnlTool->isVisible() && f.pnlmain->isVisible());
    QCOMPARE(f.lblper->text(), QStringLiteral("正在准备生成列表,请等待……"));
    QCOMPARE(f.pbper->value(), 0);
    QCOMPARE(f.lbtopic->currentRow(), 0);
    QCOMPARE(f.lblabout->text(), QStringLiteral("名家1"));
    // Size 23 is the default.
    QCOMPARE(f.pageHtml(),
             TipPages::page(TipPages::header(QStringLiteral("23")), e.picture(QStringLiteral("名家1")),
                            QStringLiteral("第1篇<br>文章")));
    QVERIFY(!f.chksxqt->isVisible());
    // The second article has no picture file: the page without one.
    f.lbtopic->setCurrentRow(1);
    f.lbtopicClick();
    QCOMPARE(f.pageHtml(),
             TipPages::page(TipPages::header(QStringLiteral("23")), {}, QStringLiteral("第2篇<br>文章")));
}

void TestTipsForm::pictureByColumn() {
    Env e;
    QVERIFY(e.ok);
    Tfrmsxmj f(e.t.app());
    open(f, QStringLiteral("imgshsx"));
    QCOMPARE(f.table(), QStringLiteral("shzdsx"));
    // The imgshsx button opens shzdsx, whose visible banner is imgshzdsx.
    QVERIFY(f.markers.value(QStringLiteral("imgshzdsx"))->isVisible());
    QVERIFY(f.pageHtml().contains(QStringLiteral("src=\"") + e.picture(QStringLiteral("钟面")) +
                                  QLatin1Char('"')));
    f.imgnextClick(); // 所用图形 null: the title names the picture
    QVERIFY(f.pageHtml().contains(QStringLiteral("src=\"") + e.picture(QStringLiteral("读不出")) +
                                  QLatin1Char('"')));
    f.imgnextClick(); // empty: no picture, although a file of the title exists
    QVERIFY(!f.pageHtml().contains(QStringLiteral("<img")));
}

void TestTipsForm::navigation() {
    Env e;
    QVERIFY(e.ok);
    Tfrmsxmj f(e.t.app());
    open(f, QStringLiteral("imgsxmj"));
    f.imgbackClick(); // at the first title
    QCOMPARE(f.lbtopic->currentRow(), 0);
    QCOMPARE(f.lblabout->text(), QStringLiteral("名家1"));
    f.imgnextClick();
    QCOMPARE(f.lbtopic->currentRow(), 1);
    QCOMPARE(f.lblabout->text(), QStringLiteral("名家2"));
    f.lbtopic->setCurrentRow(19);
    f.lbtopicClick();
    const QString last = f.pageHtml();
    f.imgnextClick(); // at the last title
    QCOMPARE(f.lbtopic->currentRow(), 19);
    // At the last row, next does nothing, so the page stays the same.
    QCOMPARE(f.pageHtml(), last);
    f.imgbackClick();
    QCOMPARE(f.lblabout->text(), QStringLiteral("名家19"));
}

void TestTipsForm::textSize() {
    Env e;
    QVERIFY(e.ok);
    Tfrmsxmj f(e.t.app());
    open(f, QStringLiteral("imgsxmj"));
    QVERIFY(f.pageHtml().contains(QStringLiteral("line-height:350%")));
    // The third size button selects 43, which also raises the line height from 350% to 450%.
    f.rb3->click();
    QCOMPARE(f.sizeText(), QStringLiteral("43"));
    QVERIFY(f.pageHtml().startsWith(TipPages::header(QStringLiteral("43"))));
    QVERIFY(f.pageHtml().contains(QStringLiteral("line-height:450%")));
    // The size stays for the next collection.
    open(f, QStringLiteral("imgsxzd"));
    // MathGS has no rows here, so the page may be empty; when there is one, it keeps size 43.
    QVERIFY(f.pageHtml().isEmpty() || f.pageHtml().startsWith(TipPages::header(QStringLiteral("43"))));
    f.rb2->click();
    QCOMPARE(f.sizeText(), QStringLiteral("31"));
}

void TestTipsForm::solution() {
    Env e;
    QVERIFY(e.ok);
    Tfrmsxmj f(e.t.app());
    open(f, QStringLiteral("imgsxqt"));
    QVERIFY(f.chksxqt->isVisible());
    // The "\r\n" in the note shows as separate lines under the heading.
    QCOMPARE(f.txtkey->toPlainText(), QStringLiteral("本题解答如下:\n两人相遇用2小时。\n答：20千米。"));
    QTextCursor c(f.txtkey->document());
    // The first character, in the heading, is red; the first character of the next block is not.
    c.movePosition(QTextCursor::NextCharacter);
    QCOMPARE(c.charFormat().foreground().color(), QColor(Qt::red));
    c.movePosition(QTextCursor::NextBlock);
    c.movePosition(QTextCursor::NextCharacter);
    QVERIFY(c.charFormat().foreground().color() != QColor(Qt::red));
    // 515 is the main panel's height while the solution is hidden.
    QCOMPARE(f.pnlmain->height(), 515);
    // Checking the box schedules the layout change; applySolutionView is then called directly so
    // the test does not wait.
    f.chksxqt->click();
    f.applySolutionView(); // the 10 ms timer
    QCOMPARE(f.pnlmain->height(), 337);
    QCOMPARE(f.WebBrowser1->height(), 343);
    QVERIFY(f.imgfgx->isVisible());
    // Moving on fills the pane with the next article's solution.
    f.imgnextClick();
    QCOMPARE(f.txtkey->toPlainText(), QStringLiteral("本题解答如下:\n答：8天。"));
    // Opening the collection again starts with the solution hidden.
    open(f, QStringLiteral("imgsxqt"));
    QVERIFY(!f.chksxqt->isChecked());
    QCOMPARE(f.pnlmain->height(), 515);
    QVERIFY(!f.imgfgx->isVisible());
}

void TestTipsForm::missingTable() {
    // No database file is made, so the imgtxtd collection has no table to read.
    TestApp t;
    t->createDataModule();
    Tfrmsxmj f(t.app());
    open(f, QStringLiteral("imgtxtd"));
    QCOMPARE(f.lbtopic->count(), 0);
    QVERIFY(f.pageHtml().isEmpty());
    QVERIFY(f.pnlmain->isVisible());
    // A missing table gives an empty list and page without any message box.
    QVERIFY(t.dialogs->boxes.isEmpty());
}

void TestTipsForm::hubButtons() {
    Env e;
    QVERIFY(e.ok);
    auto* hub = new TfrmKESCenter(e.t.app());
    hub->show();
    // Opening a module hides the hub; the window is kept under the key "imgsxmj" whichever button
    // opened it.
    hub->moduleClick(hub->button(QStringLiteral("imgsxqt")));
    QVERIFY(!hub->isVisible());
    auto* f = qobject_cast<Tfrmsxmj*>(hub->keptForm(QStringLiteral("imgsxmj")).data());
    QVERIFY(f && f->isVisible());
    QCOMPARE(f->table(), QStringLiteral("sxqt"));
    f->helpClick();
    // Help opens the collection's help page with ".htm" added.
    QCOMPARE(e.t.help->pages.last(), QStringLiteral("数学趣题.htm"));
    f->close();
    // Closing the window shows the hub again.
    QVERIFY(hub->isVisible() && !f->isVisible());
    // The dictionary from the tools group, the same window.
    hub->moduleClick(hub->button(QStringLiteral("imgsxzd")));
    // Another button reuses the same window and switches its table, and the solution box stays
    // hidden outside sxqt.
    QCOMPARE(hub->keptForm(QStringLiteral("imgsxmj")).data(), f);
    QCOMPARE(f->table(), QStringLiteral("MathGS"));
    QVERIFY(!f->chksxqt->isVisible());
    f->close();
    hub->moduleClick(hub->button(QStringLiteral("imgawwsm")));
    QCOMPARE(f->table(), QStringLiteral("awwsm"));
    f->helpClick();
    QCOMPARE(e.t.help->pages.last(), QStringLiteral("数学名家.htm"));
    f->close();
    // f is deleted before the hub that keeps it.
    delete f;
    delete hub;
}

QTEST_MAIN(TestTipsForm)
#include "tst_tipsform.moc"
