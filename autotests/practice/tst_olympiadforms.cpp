// The olympiad paper window with the shipped questions: drawing a set, the
// answer boxes over the blanks, handing in, hints, printing, full screen, and
// the hub button that opens it.

#include "TestApp.h"
#include "practice/FlatControls.h"
#include "practice/Olympiad.h"
#include "practice/OlympiadPage.h"
#include "practice/Uassx.h"
#include "shell/KESCenter.h"
#include "shell/UDMMath.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QSqlQuery>
#include <QTextLayout>
#include <QtTest>

namespace {

// The layout under test and this test's QFontMetricsF must both measure with this same 16-pixel
// font, or the expected blank centre drifts away from the computed box.
QFont paperFont() {
    QFont f(QStringLiteral("宋体"));
    f.setPixelSize(16);
    return f;
}

// A per-test program with the built question file copied in and the data module created; ok
// records only whether the copy succeeded, and each test stops on it before touching the database.
struct Env {
    TestApp t;
    bool ok = false;
    Env() {
        ok = t.copyBuiltData(QStringLiteral("zstz.mth"));
        t->createDataModule();
    }
    // The stored questions of a grade by their numbers.
    QList<Olympiad::Question> stored(int grade, int first, int last) {
        // Reads the rows straight from the database, so the expected values never come from the
        // form under test. For example, grade 3 with numbers 41 to 60 reads from table aoshu3.
        QList<Olympiad::Question> list;
        // Opens the connection only on first use, so later calls reuse it.
        if (!t->DMMath->adoconAssx.isOpen())
            t->DMMath->openZstz(t->DMMath->adoconAssx);
        QSqlQuery q(t->DMMath->adoconAssx.db());
        // The bounds are bound values and between includes both ends. Rows come back ordered by
        // number, so list index i matches question i + 1 of a drawn set.
        q.prepare(
            QStringLiteral("select 编号, 题目, 备注, 说明, 答案 from aoshu%1 where 编号 between ? and ? "
                           "order by 编号")
                .arg(grade));
        q.addBindValue(first);
        q.addBindValue(last);
        // The exec result is not checked, so a failed query simply leaves the list empty.
        q.exec();
        while (q.next()) {
            Olympiad::Question item;
            item.number = q.value(0).toInt();
            item.topic = q.value(1).toString();
            item.hint = q.value(2).toString();
            item.explanation = q.value(3).toString();
            item.answer = q.value(4).toString();
            list << item;
        }
        return list;
    }
};

// Drives a draw the way the user does it. gradeChange is called directly, before the paper index
// is set, because it refills the paper list and the index has to be chosen from the refilled list.
// Paper index 0 is the random draw and index n is fixed set n.
void draw(Tfrmassx& f, int gradeIndex, int paperIndex) {
    f.cmbgrade->setCurrentIndex(gradeIndex);
    f.gradeChange(f.cmbgrade);
    f.cmbtype->setCurrentIndex(paperIndex);
    f.imgchoujuanClick();
}

// An answer as a child might type it: full-width digits and signs, spaces around.
QString fullWidth(const QString& answer) {
    QString t = QStringLiteral(" ");
    for (QChar c : answer)
        t += c.unicode() > 0x20 && c.unicode() < 0x7F ? QChar(char16_t(c.unicode() + 0xFEE0)) : c;
    // An ASCII space goes in front and an ideographic space goes after, so both kinds of space
    // have to be trimmed before comparing.
    return t + QStringLiteral("　");
}

} // namespace

class TestOlympiadForms : public QObject {
    Q_OBJECT
private slots:
    void answerBox_data();
    void answerBox();
    void drawsASet();
    void handsIn();
    void handInAndPrintNeedAPaper();
    void hints();
    void printsASetOnly();
    void fullScreen();
    void hubOpensTheWindow();
};

// Each row gives the label text, the text on the blank's own line up to its opening bracket, and
// the zero-based line the blank is on. The third row shows that CR LF counts as one line break.
void TestOlympiadForms::answerBox_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("before"); // the text on the blank's line before its spaces
    QTest::addColumn<int>("line");       // the blank's line
    QTest::newRow("first line") << QStringLiteral("　〈1〉：按规律填数：2，6，18，54，（      ）。")
                                << QStringLiteral("　〈1〉：按规律填数：2，6，18，54，（") << 0;
    QTest::newRow("first line, then a line break")
        << QStringLiteral("　〈1〉：甲有（      ）个。\n乙比甲多3个，乙有12个。")
        << QStringLiteral("　〈1〉：甲有（") << 0;
    QTest::newRow("after a line break")
        << QStringLiteral("　〈2〉：看图。\r\n一共有（      ）个三角形。") << QStringLiteral("一共有（") << 1;
    QTest::newRow("two line breaks") << QStringLiteral("　〈3〉：一\n二\n三是（      ）。")
                                     << QStringLiteral("三是（") << 2;
}

void TestOlympiadForms::answerBox() {
    QFETCH(QString, text);
    QFETCH(QString, before);
    QFETCH(int, line);
    const QFont font = paperFont();
    const QFontMetricsF fm(font);
    const int width = 820;
    const QSize size(50, 22);
    // answerBox lays the text out at the given width and returns the box in label coordinates.
    const QRect box = OlympiadPage::answerBox(text, font, width, size);
    // Over the six spaces of the blank, on its own line, inside the label.
    const qreal spaces = OlympiadPage::blankWidth(font);
    // The blank has to be at least 8 px wider than the 50 px box, so at least 58 px, leaving room
    // on both sides for the brackets.
    QVERIFY(spaces >= size.width() + 8); // the brackets stay clear of the box
    // The blank's spaces start right after the opening bracket, so its centre is the advance of
    // the preceding text plus half the blank width.
    const qreal centre = fm.horizontalAdvance(before) + spaces / 2;
    // QRect::center rounds down over the inclusive right edge. A 50 px box at left 100 reports 124
    // while its true middle is 125, hence the extra half pixel and the 1.5 px tolerance.
    QVERIFY2(qAbs(box.center().x() + 0.5 - centre) <= 1.5,
             qPrintable(QStringLiteral("box at %1, blank centre %2").arg(box.center().x()).arg(centre)));
    // Dividing the box centre's y by the line spacing gives the line index. This only works if the
    // label's first line starts at y 0.
    QCOMPARE(int(box.center().y() / fm.lineSpacing()), line);
    // The box must stay inside the 820 px label width even when the blank sits near the right
    // margin.
    QVERIFY(box.left() >= 0 && box.right() < width);
    QCOMPARE(box.size(), size);
}

void TestOlympiadForms::drawsASet() {
    Env e;
    QVERIFY(e.ok);
    Tfrmassx f(e.t.app());
    f.show();
    QCOMPARE(f.cmbgrade->currentText(), QStringLiteral("一年级"));
    // Grade one offers six entries in the paper list before any draw.
    QCOMPARE(f.cmbtype->count(), 6);
    QVERIFY(f.lblinfo->isVisible());
    // Grade index 2 is the third grade and paper index 3 is set 3. Set n holds numbers 20n - 19 to
    // 20n, so set 3 is numbers 41 to 60.
    draw(f, 2, 3);
    // cmbtype1 is the tool bar's paper list; it is refilled by the same grade change.
    QCOMPARE(f.cmbtype1->count(), 7); // both paper lists follow the grade
    QCOMPARE(f.lbltitle->text(), QStringLiteral("三年级奥赛数学，第3套试卷！"));
    QVERIFY(!f.lblinfo->isVisible());
    QCOMPARE(e.t.sound->lastName(), QStringLiteral("shijuan.WAV"));
    const QList<Olympiad::Question> expected = e.stored(3, 41, 60);
    QCOMPARE(expected.size(), 20);
    QCOMPARE(f.questions.size(), 20);
    QVERIFY(f.scrollbox && f.scrollbox->isVisible());
    for (int i = 0; i < 20; ++i) {
        const Tfrmassx::QuestionControls& c = f.questions[i];
        // The label text is built from the running number (1 to 20), not from the stored number.
        // Its tooltip holds the hint and the hint button's tooltip holds the explanation.
        QCOMPARE(c.label->text(), Olympiad::questionText(i + 1, expected[i].topic));
        QCOMPARE(c.label->toolTip(), expected[i].hint);
        QCOMPARE(c.hint->toolTip(), expected[i].explanation);
        // Each box lies on its own question, over the blank.
        const QRect onLabel = c.edit->geometry().translated(-c.label->pos());
        QCOMPARE(onLabel,
                 OlympiadPage::answerBox(c.label->text(), c.label->font(), c.label->width(), c.edit->size()));
        QVERIFY(onLabel.left() >= 0 && onLabel.right() < c.label->width());
        QVERIFY(c.label->rect().contains(onLabel.center()));
        QVERIFY(!c.mark->isVisible() && !c.answer->isVisible());
        // Labels are stacked with a 15 px gap; the bottom edge is inclusive, hence the extra 1.
        if (i > 0)
            QCOMPARE(c.label->y(), f.questions[i - 1].label->geometry().bottom() + 1 + 15);
    }
    // Accepts either focus on the first answer box or no focused widget anywhere.
    QVERIFY(f.questions.first().edit->hasFocus() || !QApplication::focusWidget());
}

void TestOlympiadForms::handsIn() {
    Env e;
    QVERIFY(e.ok);
    Tfrmassx f(e.t.app());
    f.show();
    draw(f, 2, 3);
    const QList<Olympiad::Question> expected = e.stored(3, 41, 60);
    // Even questions right (typed in full width with spaces), odd ones wrong, the last two empty.
    for (int i = 0; i < 18; ++i)
        f.questions[i].edit->setText(i % 2 == 0 ? fullWidth(expected[i].answer) : QStringLiteral("错"));
    // The queued Cancel answers the "questions left unanswered" prompt, so the paper must stay
    // unmarked.
    e.t.dialogs->answers << Dialogs::Result::Cancel;
    f.imgkeyClick();
    QCOMPARE(e.t.dialogs->last()->caption, QStringLiteral("还有题目没做完"));
    QCOMPARE(e.t.dialogs->last()->text, QStringLiteral("还有2道题没有填答案，确定现在就交卷吗？"));
    QVERIFY(!f.handedIn && !f.questions[0].mark->isVisible());
    // This button hands in without the prompt; after it, every mark and answer is shown and the
    // boxes are read-only.
    f.btnlbupdClick();
    QVERIFY(f.handedIn);
    for (int i = 0; i < 20; ++i) {
        const Tfrmassx::QuestionControls& c = f.questions[i];
        QCOMPARE(c.mark->text(), i < 18 && i % 2 == 0 ? QStringLiteral("√") : QStringLiteral("×"));
        QVERIFY(c.mark->isVisible() && c.answer->isVisible());
        // The answer line shows the stored answer even for unanswered questions.
        QCOMPARE(c.answer->text(), QStringLiteral("答案：") + expected[i].answer);
        QVERIFY(c.edit->isReadOnly());
    }
    QCOMPARE(e.t.dialogs->last()->caption, QStringLiteral("交卷结果"));
    QVERIFY2(e.t.dialogs->last()->text.startsWith(
                 QStringLiteral("这套试卷共20道题，你做对了9道。\r有2道题没有填答案。")),
             qPrintable(e.t.dialogs->last()->text));
    QCOMPARE(e.t.sound->lastName(), QStringLiteral("jiaojuan.WAV"));
    // A new paper starts clean.
    draw(f, 2, 1);
    QVERIFY(!f.handedIn && !f.questions[0].edit->isReadOnly() && f.questions[0].edit->text().isEmpty());
}

void TestOlympiadForms::handInAndPrintNeedAPaper() {
    Env e;
    QVERIFY(e.ok);
    Tfrmassx f(e.t.app());
    f.show();
    // Without a drawn set, both handing in and printing only show a message, and no report is
    // produced.
    f.imgkeyClick();
    QCOMPARE(e.t.dialogs->last()->caption, QStringLiteral("奥赛数学说明！"));
    QCOMPARE(e.t.dialogs->last()->text, QStringLiteral("请先抽取试卷，然后才能交卷！"));
    f.imgprintClick();
    QCOMPARE(e.t.dialogs->last()->text, Olympiad::printNoPaperText());
    QVERIFY(e.t.reports->shown.isEmpty());
}

void TestOlympiadForms::hints() {
    Env e;
    QVERIFY(e.ok);
    Tfrmassx f(e.t.app());
    f.show();
    draw(f, 0, 1);
    const QList<Olympiad::Question> expected = e.stored(1, 1, 20);
    // A double-click on question 5's label shows its hint, formatted by hintText.
    QTest::mouseDClick(f.questions[4].label, Qt::LeftButton);
    QCOMPARE(e.t.dialogs->last()->caption, QStringLiteral("题目提示"));
    QCOMPARE(e.t.dialogs->last()->text, Olympiad::hintText(expected[4].hint));
    QVERIFY(!e.t.dialogs->last()->text.isEmpty());
    f.questions[6].hint->click();
    QCOMPARE(e.t.dialogs->last()->caption, QStringLiteral("解题说明"));
    // The explanation breaks its lines with CR alone; a LF anywhere fails this check.
    QVERIFY(!e.t.dialogs->last()->text.contains(QLatin1Char('\n'))); // lines break with CR alone
    QCOMPARE(e.t.dialogs->last()->text, Olympiad::explanationText(expected[6].explanation));
}

void TestOlympiadForms::printsASetOnly() {
    Env e;
    QVERIFY(e.ok);
    Tfrmassx f(e.t.app());
    f.show();
    // A random set cannot be printed, and two random draws should give different topics.
    draw(f, 5, 0); // 六年级 随机抽取
    QCOMPARE(f.questions.size(), 20);
    QStringList first;
    for (const auto& q : f.paper)
        first << q.topic;
    f.imgprintClick();
    QVERIFY(e.t.reports->shown.isEmpty());
    QCOMPARE(e.t.dialogs->last()->text, Olympiad::printRandomText());
    draw(f, 5, 0);
    QStringList second;
    for (const auto& q : f.paper)
        second << q.topic;
    QVERIFY(first != second);

    // Set 4 of grade six is numbers 61 to 80. The printed blocks are renumbered 〈1〉 to 〈20〉 rather
    // than carrying the stored numbers.
    draw(f, 5, 4);
    f.FlatButton1->click();
    QCOMPARE(e.t.reports->shown.size(), 1);
    const ReportDocument& doc = e.t.reports->shown.first();
    QCOMPARE(doc.title, QStringLiteral("六年级奥赛数学，第4套试卷！"));
    const QList<Olympiad::Question> expected = e.stored(6, 61, 80);
    QCOMPARE(doc.blocks.size(), 20);
    for (int i = 0; i < 20; ++i) {
        QCOMPARE(doc.blocks[i].item.number, QStringLiteral("〈%1〉").arg(i + 1));
        QCOMPARE(doc.blocks[i].item.text, expected[i].topic);
    }
}

void TestOlympiadForms::fullScreen() {
    Env e;
    QVERIFY(e.ok);
    Tfrmassx f(e.t.app());
    f.show();
    // Before a paper: an empty black area.
    f.imgceshiClick();
    QVERIFY(f.fullScreen() && f.pnltop->isVisible() && f.pnlbutton->isVisible());
    QVERIFY(f.scrollbox && f.scrollbox->isVisible());
    QCOMPARE(f.scrollbox->geometry(), QRect(0, f.pnltop->height(), f.width(),
                                            f.height() - f.pnltop->height() - f.pnlbutton->height()));
    // The tool bar draws with its own choices.
    f.cmbgrade1->setCurrentIndex(3);
    f.gradeChange(f.cmbgrade1);
    QCOMPARE(f.cmbtype->count(), 5);
    f.cmbtype1->setCurrentIndex(2);
    f.btnlb->click();
    QCOMPARE(f.lbltitle->text(), QStringLiteral("四年级奥赛数学，第2套试卷！"));
    QCOMPARE(f.questions.size(), 20);
    QCOMPARE(f.scrollbox->geometry().top(), f.pnltop->height());
    // Esc leaves it, the paper stays.
    QTest::keyClick(&f, Qt::Key_Escape);
    QVERIFY(!f.fullScreen() && !f.pnltop->isVisible() && !f.pnlbutton->isVisible());
    QVERIFY(f.isVisible());
    QCOMPARE(f.size(), QSize(900, 675));
    QCOMPARE(f.scrollbox->geometry(), QRect(27, 61, 844, 545));
    QCOMPARE(f.questions.size(), 20);
    // Double-clicks on the title and on the banner switch.
    QTest::mouseDClick(f.lbltitle, Qt::LeftButton);
    QVERIFY(f.fullScreen());
    QTest::mouseDClick(f.Label3, Qt::LeftButton);
    QVERIFY(!f.fullScreen());
}

void TestOlympiadForms::hubOpensTheWindow() {
    Env e;
    QVERIFY(e.ok);
    auto* hub = new TfrmKESCenter(e.t.app());
    hub->show();
    bool seen = false;
    // moduleClick runs the window modally and does not return until it closes, so the checks are
    // queued beforehand on a zero-delay timer that fires inside the modal loop. A failing QVERIFY
    // there only returns from the lambda, which is why seen is checked afterwards.
    QTimer::singleShot(0, hub, [&] {
        auto* f = qobject_cast<Tfrmassx*>(QApplication::activeModalWidget());
        QVERIFY(f);
        seen = true;
        // The hub hides while the olympiad window is open and shows again once the window closes.
        QVERIFY(!e.t->forms.frmKESCenter->isVisible());
        f->imgcloseClick();
    });
    hub->moduleClick(hub->button(QStringLiteral("imgassx")));
    QVERIFY(seen);
    QVERIFY(hub->isVisible());
    delete hub;
}

QTEST_MAIN(TestOlympiadForms)
#include "tst_olympiadforms.moc"
