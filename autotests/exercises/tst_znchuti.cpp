/*
 * Drives the paper window Tfrmznchuti and its settings dialog Tfrmshijuanset through a TestApp
 * harness. The tests read message boxes, sounds, shown reports and queued file and colour answers
 * back from it. Most slots build a Window helper, pick operations and a count, and call imgokClick
 * and then finishBuilding so the paper is complete. They then check labels, answer boxes, the
 * shared PaperState and what printing and saving produce. Answers for file and colour dialogs must
 * be enqueued on t.dialogs before the click that opens them. The read-back tests turn the printed
 * PDF and the saved RTF into lines through ReadBack and compare them with the window's RichEdit1
 * lines.
 */
#include "ReadBack.h"
#include "TestApp.h"
#include "controls/ReportExport.h"
#include "controls/ReportLayout.h"
#include "controls/TImage.h"
#include "exercises/ByteGridText.h"
#include "exercises/UShijuanSet.h"
#include "exercises/uznchuti.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QtTest>

// The paper window and its settings dialog, driven as a parent and a child would.
class TestPaperWindow : public QObject {
    Q_OBJECT
private slots:
    void showResetsThePaperState();
    void noOperationAsksForOne();
    void tenAdditionsOnTheSheet();
    void buildingRunsInTheEventLoopWithControlsOff();
    void rangeWithoutLimit();
    void keypadTypesOnlyIntoTheFocusedAnswerBox();
    void handInMarks();
    void handInWithoutPaper();
    void clockWrapsAtAnHour();
    void headerFieldMasks_data();
    void headerFieldMasks();
    void settingsTakeEffectAsTheyShould();
    void restoreDefaults();
    void settingsDialogGoesWithTheWindow();
    void printingLeavesTheClipboardAlone();
    void printedPaperReadsBack_data();
    void printedPaperReadsBack();
    void savedRichTextReadsBack_data();
    void savedRichTextReadsBack();
    void savesPlainTextForTxt();
    void failedSaveSaysSo();
};

namespace {

// A paper window with a paper of `count` items of the given operations.
struct Window {
    // Declared before f, so the harness is built first and still exists while the destructor body
    // deletes the window.
    TestApp t;
    Tfrmznchuti* f;
    // The window is shown at once, so the isHidden, focus and palette checks see it as a user
    // would.
    Window() : f(new Tfrmznchuti(t.app())) { f->show(); }
    ~Window() { delete f; }

    // Ticks exactly the operation boxes named in ops and clears the rest. Calling finishBuilding
    // after imgokClick means the paper is fully laid out when this returns. countIndex 0 gives a
    // 10-item paper and 5 gives 100 (see the count checks below).
    void generate(const QList<QCheckBox*>& ops, int countIndex = 0, bool brackets = false) {
        for (QCheckBox* c : {f->cbjiafa, f->cbjianfa, f->cbchengfa, f->cbchufa})
            c->setChecked(ops.contains(c));
        f->cbkuohao->setChecked(brackets);
        f->cmbshuliang->setCurrentIndex(countIndex);
        f->imgokClick();
        f->finishBuilding();
    }
    // Creates the dialog once, parented to the window, and reuses it afterwards. FormShow runs on
    // every call, so the fields reload from the current paper state each time.
    Tfrmshijuanset* settings() {
        if (!f->frmshijuanset)
            f->frmshijuanset = new Tfrmshijuanset(t.app(), f);
        f->frmshijuanset->FormShow();
        return f->frmshijuanset;
    }
    // Snapshot of every answer box, shown or not, used to prove that a key press changed nothing.
    QStringList boxesText() const {
        QStringList out;
        for (QLineEdit* e : f->answerBoxes)
            out << e->text();
        return out;
    }
};

// Clicks at a fixed point near the widget's top-left corner rather than at the default centre.
void click(QWidget* w) {
    QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(5, 5));
}

} // namespace

void TestPaperWindow::showResetsThePaperState() {
    TestApp t;
    PaperState& s = t->paper;
    // Every field is set to a non-default value first, so each comparison below proves that show()
    // overwrote it.
    s.gPaperFields = QStringLiteral("8");
    s.gPaperTitle = QStringLiteral("旧卷");
    s.gPaperNumbering = 0;
    s.gPaperTimeField = 1;
    s.gPaperColor = 0xFFFFFF;
    Tfrmznchuti f(t.app());
    f.show();
    QCOMPARE(s.gPaperFields, QStringLiteral("7"));
    QCOMPARE(s.gPaperTitle, QStringLiteral("试卷题目"));
    QCOMPARE(s.gPaperNumbering, 1);
    QCOMPARE(s.gPaperTimeField, 0);
    QCOMPARE(s.gPaperColor, 16369491);
    // The stored default colour value must appear on the sheet as this exact RGB colour.
    QCOMPARE(f.sheet->palette().color(QPalette::Window), QColor(83, 199, 249));
    QCOMPARE(f.lbltime->text(), QStringLiteral("00:00"));
    QVERIFY(!f.Timer1.isActive());
    QVERIFY(f.sbox->isHidden());
    QVERIFY(f.pbper->isHidden());
    QCOMPARE(f.lblper->text(), QStringLiteral("请选择相应的试卷类型，然后点击“出题”"));
    QCOMPARE(f.cmbyunsuan->currentText(), QStringLiteral("100以内"));
    QCOMPARE(f.cmbdeshu->currentText(), QStringLiteral("100以内"));
    QCOMPARE(f.cmbshuliang->currentText(), QStringLiteral(" 50 道"));
}

void TestPaperWindow::noOperationAsksForOne() {
    Window w;
    // Brackets alone are not an operation; the window must refuse to build and raise exactly one
    // prompt.
    w.f->cbkuohao->setChecked(true);
    w.f->imgokClick();
    QVERIFY(!w.f->building());
    QCOMPARE(w.t.dialogs->boxes.size(), 1);
    QCOMPARE(w.t.dialogs->last()->caption, QStringLiteral("【出题】提示！"));
    QCOMPARE(w.t.dialogs->last()->text,
             QStringLiteral("请先选择您本次出题的运算类型，及相应的范围，然后再点击“出题”按钮！"));
    QVERIFY(w.f->sbox->isHidden());
}

void TestPaperWindow::tenAdditionsOnTheSheet() {
    Window w;
    w.generate({w.f->cbjiafa});
    Tfrmznchuti* f = w.f;
    QVERIFY(!f->sbox->isHidden());
    QVERIFY(f->lblper->isHidden());
    QVERIFY(f->Timer1.isActive());
    QCOMPARE(f->lblName->text(), QStringLiteral("100以内的加法"));
    QCOMPARE(w.t->paper.gPaperTitle, QStringLiteral("100以内的加法"));
    QCOMPARE(f->lblminxi->text(), QStringLiteral("班级：____  姓名：____  得分：____"));
    QCOMPARE(f->lblFirst->text(), QStringLiteral("一、单步计算"));
    QCOMPARE(f->lblsecond->text(), QStringLiteral("二、连加运算"));
    QVERIFY(!f->lblFirst->isHidden() && !f->lblsecond->isHidden());
    // All 100 item slots exist up front. Only the first gPaperCount (here 10) are shown, and no
    // mark is visible before hand-in.
    for (int i = 0; i < 100; ++i) {
        QCOMPARE(!f->itemLabels[i]->isHidden(), i < 10);
        QCOMPARE(!f->answerBoxes[i]->isHidden(), i < 10);
        QVERIFY(f->markLabels[i]->isHidden());
    }
    // Numbering restarts under the second heading: item 6 reads "(6)" and item 7 reads "(1)". The
    // second heading must therefore sit between them on screen.
    QVERIFY(f->itemLabels[5]->text().startsWith(QStringLiteral("(6)  ")));
    QVERIFY(f->itemLabels[6]->text().startsWith(QStringLiteral("(1)  ")));
    QVERIFY(f->lblsecond->y() > f->itemLabels[5]->y() && f->lblsecond->y() < f->itemLabels[6]->y());
    // The answer list keeps a running number, so the seventh item is "<7>" even though its label
    // says "(1)".
    QVERIFY(w.t->paper.gPaperAnswers.contains(QStringLiteral("  <7>:")));
    QCOMPARE(w.t->paper.gPaperCount, 10);
    QCOMPARE(f->focusWidget(), f->answerBoxes[0]);
    // 12 lines = 2 headings + 10 items, the same split of 6 and 4 that the print blocks show.
    QCOMPARE(f->RichEdit1.size(), 12);
}

// The paper is laid out step by step from the window's event loop; meanwhile
// nothing that could start, mark, save or restyle a paper reacts.
void TestPaperWindow::buildingRunsInTheEventLoopWithControlsOff() {
    Window w;
    Tfrmznchuti* f = w.f;
    f->cbjianfa->setChecked(true);
    // Index 5 gives 100 items, enough that building spans several event-loop steps.
    f->cmbshuliang->setCurrentIndex(5);
    f->imgokClick();
    // Right after the click the paper is still being built and no item is visible yet.
    QVERIFY(f->building());
    QVERIFY(f->itemLabels[0]->isHidden());
    QVERIFY(!f->pbper->isHidden());
    QCOMPARE(f->lblper->text(), QStringLiteral("正在准备生成试卷,请等待……"));
    for (QWidget* c : {static_cast<QWidget*>(f->imgok), static_cast<QWidget*>(f->imgkey),
                       static_cast<QWidget*>(f->imgsave), static_cast<QWidget*>(f->imgprint),
                       static_cast<QWidget*>(f->imgset), static_cast<QWidget*>(f->cbjiafa),
                       static_cast<QWidget*>(f->cmbshuliang), static_cast<QWidget*>(f->imgdigits[3]),
                       static_cast<QWidget*>(f->colourButtons[1])})
        QVERIFY2(!c->isEnabled(), qPrintable(c->objectName()));
    // Clicks on the disabled controls must neither start a hand-in nor raise a prompt.
    click(f->imgkey);
    click(f->imgok);
    QVERIFY(w.t.dialogs->boxes.isEmpty());

    // Progress shows between the steps.
    QTRY_VERIFY(f->lblper->text().startsWith(QStringLiteral("已经载入")) || !f->building());
    QTRY_VERIFY(!f->building());
    QCOMPARE(f->pbper->value(), 100);
    QVERIFY(f->pbper->isHidden());
    QVERIFY(f->imgok->isEnabled() && f->imgdigits[3]->isEnabled());
    QCOMPARE(w.t->paper.gPaperCount, 100);
    QVERIFY(!f->itemLabels[99]->isHidden());
    // The answer string ends with the last item's answer, so all 100 steps wrote into it.
    QVERIFY(w.t->paper.gPaperAnswers.endsWith(QStringLiteral("  <100>:") +
                                              QString::number(f->currentSheet().items[99].answer)));
}

void TestPaperWindow::rangeWithoutLimit() {
    Window w;
    // Choosing the unlimited range collapses the second combo to a single entry. The built plan
    // then carries limit -1.
    w.f->cmbyunsuan->setCurrentIndex(Paper::UnlimitedRange);
    QCOMPARE(w.f->cmbdeshu->count(), 1);
    QCOMPARE(w.f->cmbdeshu->currentText(), QStringLiteral("不限制"));
    w.generate({w.f->cbchengfa});
    QCOMPARE(w.f->currentSheet().plan.limit, -1);
    QCOMPARE(w.f->lblName->text(), QStringLiteral("不限制条件的乘法"));
    // Switching back refills the second combo with two entries and selects the first.
    w.f->cmbyunsuan->setCurrentIndex(0);
    QCOMPARE(w.f->cmbdeshu->count(), 2);
    QCOMPARE(w.f->cmbdeshu->itemText(0), QStringLiteral("20以内"));
    QCOMPARE(w.f->cmbdeshu->currentIndex(), 0);
}

void TestPaperWindow::keypadTypesOnlyIntoTheFocusedAnswerBox() {
    Window w;
    Tfrmznchuti* f = w.f;
    // No paper yet: the keypad does nothing.
    f->cmbyunsuan->setFocus();
    click(f->imgdigits[4]);
    QCOMPARE(f->cmbyunsuan->currentText(), QStringLiteral("100以内"));

    w.generate({w.f->cbjiafa});
    QCOMPARE(f->focusWidget(), f->answerBoxes[0]);
    // Digits 1, 2 and 0 append to the focused box to give "120". imgclear then removes only the
    // last character, leaving "12".
    click(f->imgdigits[1]);
    click(f->imgdigits[2]);
    click(f->imgdigits[0]);
    QCOMPARE(f->answerBoxes[0]->text(), QStringLiteral("120"));
    click(f->imgclear);
    QCOMPARE(f->answerBoxes[0]->text(), QStringLiteral("12"));
    click(f->imgbreak);
    QCOMPARE(f->focusWidget(), f->answerBoxes[1]);
    click(f->imgdigits[7]);
    QCOMPARE(f->answerBoxes[1]->text(), QStringLiteral("7"));

    // Another control has the focus: nothing is typed anywhere.
    const QStringList before = w.boxesText();
    // The combo has focus, so neither the digit nor the clear key may touch any box or the combo.
    // The combo keeps " 10 道", set by generate's index 0.
    f->cmbshuliang->setFocus();
    click(f->imgdigits[3]);
    click(f->imgclear);
    QCOMPARE(w.boxesText(), before);
    QCOMPARE(f->cmbshuliang->currentText(), QStringLiteral(" 10 道"));

    // From the last box "下一题" goes round to the first.
    f->answerBoxes[9]->setFocus();
    click(f->imgbreak);
    QCOMPARE(f->focusWidget(), f->answerBoxes[0]);

    // After hand-in the clock is stopped and the keypad rests.
    f->imgkeyClick();
    f->answerBoxes[0]->setFocus();
    click(f->imgdigits[5]);
    QCOMPARE(f->answerBoxes[0]->text(), QStringLiteral("12"));
}

void TestPaperWindow::handInMarks() {
    Window w;
    w.generate({w.f->cbjiafa, w.f->cbjianfa});
    Tfrmznchuti* f = w.f;
    const QList<Paper::Item>& items = f->currentSheet().items;
    // Surrounding spaces are tolerated and the answer counts as right. A leading zero (next line)
    // makes box 1 wrong. Box 3 is right and the empty boxes are wrong, so right() is 2.
    f->answerBoxes[0]->setText(QStringLiteral("  ") + QString::number(items[0].answer) + QStringLiteral(" "));
    f->answerBoxes[1]->setText(QStringLiteral("0") + QString::number(items[1].answer));
    f->answerBoxes[3]->setText(QString::number(items[3].answer));
    f->imgkeyClick();

    QCOMPARE(f->right(), 2);
    QVERIFY(!f->Timer1.isActive());
    QCOMPARE(w.t.sound->lastName(), QStringLiteral("jiaojuan.WAV"));
    for (int i = 0; i < 10; ++i) {
        const bool right = i == 0 || i == 3;
        QVERIFY(!f->markLabels[i]->isHidden());
        QCOMPARE(f->markLabels[i]->text(), right ? QStringLiteral("√ ") : QStringLiteral("× "));
        // Wrong answers become read-only while right ones stay editable.
        QCOMPARE(f->answerBoxes[i]->isReadOnly(), !right);
    }
    // Marks appear only for the 10 items on the paper.
    QVERIFY(f->markLabels[10]->isHidden());
    QCOMPARE(w.t.dialogs->last()->caption, QStringLiteral("【测试信息】："));
    // The summary adds up as 10 = 2 + 8 and then lists every answer as "  <n>:value".
    QVERIFY(w.t.dialogs->last()->text.startsWith(
        QStringLiteral("本次测试中，共出题10道,做对2道,做错8道。\r本次出题的答案如下：\r  <1>:") +
        QString::number(items[0].answer) + QStringLiteral("  <2>:")));
    QVERIFY(w.t.dialogs->last()->text.endsWith(QStringLiteral("  <10>:") + QString::number(items[9].answer)));

    // Handing in again marks the same.
    f->imgkeyClick();
    QCOMPARE(f->right(), 2);
    QCOMPARE(w.t.dialogs->boxes.size(), 2);
    // The next paper takes the marks away.
    w.generate({w.f->cbjiafa});
    QVERIFY(f->markLabels[0]->isHidden());
    QVERIFY(!f->answerBoxes[1]->isReadOnly());
    QVERIFY(f->answerBoxes[0]->text().isEmpty());
}

void TestPaperWindow::handInWithoutPaper() {
    Window w;
    w.f->imgkeyClick();
    QCOMPARE(w.t.dialogs->last()->caption, QStringLiteral("【智能出题系统】说明！"));
    QCOMPARE(
        w.t.dialogs->last()->text,
        QStringLiteral(
            "小朋友，不要着急，你还没有出题呢！\r请选择好相应的出题类型，然后点击“出题”按钮。\r交卷后，可以"
            "看到所有答案噢。"));
    // Without a paper only the prompt appears; no hand-in sound is played.
    QVERIFY(w.t.sound->played.isEmpty());
}

void TestPaperWindow::clockWrapsAtAnHour() {
    Window w;
    w.generate({w.f->cbjiafa});
    // Each tick is one second: 61 ticks show "01:01", 3599 show "59:59", and tick 3600 wraps to
    // "00:00".
    for (int i = 0; i < 61; ++i)
        w.f->Timer1Timer();
    QCOMPARE(w.f->lbltime->text(), QStringLiteral("01:01"));
    for (int i = 61; i < 3599; ++i)
        w.f->Timer1Timer();
    QCOMPARE(w.f->lbltime->text(), QStringLiteral("59:59"));
    w.f->Timer1Timer();
    QCOMPARE(w.f->lbltime->text(), QStringLiteral("00:00"));
}

void TestPaperWindow::headerFieldMasks_data() {
    QTest::addColumn<int>("mask");
    // 16 rows cover every combination of the four header-field bits.
    for (int m = 0; m < 16; ++m)
        QTest::newRow(qPrintable(QString::number(m))) << m;
}

// Whatever subset of fields is applied shows at once on the sheet, in print
// and in the saved file, and stays for the next paper.
void TestPaperWindow::headerFieldMasks() {
    QFETCH(int, mask);
    Window w;
    w.generate({w.f->cbjiafa});
    Tfrmshijuanset* d = w.settings();
    // Bit 1 is the class field, 2 the name field, 4 the score field and 8 the time field. The
    // default mask 7 yields the three-field header seen elsewhere.
    d->cbbanji->setChecked(mask & 1);
    d->cbxingming->setChecked(mask & 2);
    d->cbdefen->setChecked(mask & 4);
    d->cbshijian->setChecked(mask & 8);
    d->imgsaveClick();

    const PaperState& s = w.t->paper;
    const QString expected = Paper::headerFields(mask);
    // The mask is stored as its decimal string, alongside one 0/1 flag per field.
    QCOMPARE(s.gPaperFields, QString::number(mask));
    QCOMPARE(s.gPaperClassField, (mask & 1) ? 1 : 0);
    QCOMPARE(s.gPaperNameField, (mask & 2) ? 1 : 0);
    QCOMPARE(s.gPaperScoreField, (mask & 4) ? 1 : 0);
    QCOMPARE(s.gPaperTimeField, (mask & 8) ? 1 : 0);
    QCOMPARE(w.f->lblminxi->text(), expected);
    QCOMPARE(w.f->printDocument().subtitle, expected);

    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("paper.txt"));
    w.t.dialogs->files.enqueue(file);
    // Saving with no filter answer queued still writes text whose second line is the header.
    w.f->imgsaveClick();
    QFile in(file);
    QVERIFY(in.open(QIODevice::ReadOnly | QIODevice::Text));
    const QStringList lines = QString::fromUtf8(in.readAll()).split(QLatin1Char('\n'));
    QCOMPARE(lines.value(1), expected);

    // The header survives building the next paper.
    w.generate({w.f->cbjianfa});
    QCOMPARE(w.f->lblminxi->text(), expected);
}

// Title: at once, replaced by the next paper. Numbering: at the next paper.
// Colour: at once.
void TestPaperWindow::settingsTakeEffectAsTheyShould() {
    Window w;
    w.generate({w.f->cbjiafa});
    Tfrmshijuanset* d = w.settings();
    // The dialog opens with the current paper's title and the default field choices.
    QCOMPARE(d->txtshijuanname->text(), QStringLiteral("100以内的加法"));
    QVERIFY(d->cbtihao->isChecked() && d->cbbanji->isChecked() && !d->cbshijian->isChecked());

    d->txtshijuanname->setText(QStringLiteral("二(3)班口算练习"));
    d->cbtihao->setChecked(false);
    // The queued colour becomes the answer to the colour chooser opened by the next call.
    w.t.dialogs->colours.enqueue(QColor(255, 255, 255));
    d->btnchoicecolorClick();
    d->imgsaveClick();

    QCOMPARE(w.f->lblName->text(), QStringLiteral("二(3)班口算练习"));
    QCOMPARE(w.f->printDocument().title, QStringLiteral("二(3)班口算练习"));
    // Turning numbering off is stored at once, but the labels already shown keep "(1)" until the
    // next paper.
    QCOMPARE(w.t->paper.gPaperNumbering, 0);
    QVERIFY(w.f->itemLabels[0]->text().startsWith(QStringLiteral("(1)")));
    QCOMPARE(w.t->paper.gPaperColor, 0xFFFFFF);
    QCOMPARE(w.f->sheet->palette().color(QPalette::Window), QColor(Qt::white));
    QCOMPARE(w.f->answerBoxes[0]->palette().color(QPalette::Base), QColor(Qt::white));
    QCOMPARE(w.f->answerBoxes[99]->palette().color(QPalette::Base), QColor(Qt::white));

    // A new paper replaces the custom title with the generated one, and its labels start with two
    // spaces instead of a number.
    w.generate({w.f->cbjiafa});
    QCOMPARE(w.f->lblName->text(), QStringLiteral("100以内的加法"));
    QVERIFY(w.f->itemLabels[0]->text().startsWith(QStringLiteral("  ")));
    QVERIFY(!w.f->itemLabels[0]->text().contains(QStringLiteral("(1)")));

    // A colour button paints the sheet and the boxes at once as well.
    w.f->colourButtons[3]->click();
    QCOMPARE(w.t->paper.gPaperColor, 4047468);
    QCOMPARE(w.f->answerBoxes[0]->palette().color(QPalette::Base), BgrColor(4047468));
    QCOMPARE(w.f->sheet->palette().color(QPalette::Window), BgrColor(4047468));

    // Closing the dialog applies nothing.
    d = w.settings();
    d->txtshijuanname->setText(QStringLiteral("不要"));
    d->close();
    QCOMPARE(w.f->lblName->text(), QStringLiteral("100以内的加法"));
}

void TestPaperWindow::restoreDefaults() {
    Window w;
    w.generate({w.f->cbchufa});
    Tfrmshijuanset* d = w.settings();
    d->txtshijuanname->setText(QStringLiteral("别的题目"));
    d->cbbanji->setChecked(false);
    d->cbshijian->setChecked(true);
    d->cbtihao->setChecked(false);
    w.t.dialogs->colours.enqueue(QColor(10, 20, 30));
    d->btnchoicecolorClick();
    d->imgsaveClick();

    // imgbeginClick resets the state, the dialog's own fields and the window's title, header and
    // box colour, all at once.
    d->imgbeginClick();
    const PaperState& s = w.t->paper;
    QCOMPARE(s.gPaperFields, QStringLiteral("7"));
    QCOMPARE(s.gPaperColor, 16369491);
    QCOMPARE(d->panelColour(), 16369491);
    QCOMPARE(s.gPaperNumbering, 1);
    QCOMPARE(s.gPaperClassField + s.gPaperNameField + s.gPaperScoreField, 3);
    QCOMPARE(s.gPaperTimeField, 0);
    QVERIFY(d->cbbanji->isChecked() && d->cbtihao->isChecked() && !d->cbshijian->isChecked());
    QCOMPARE(d->txtshijuanname->text(), QStringLiteral("100以内的除法"));
    QCOMPARE(w.f->lblName->text(), QStringLiteral("100以内的除法"));
    QCOMPARE(w.f->lblminxi->text(), QStringLiteral("班级：____  姓名：____  得分：____"));
    QCOMPARE(w.f->answerBoxes[0]->palette().color(QPalette::Base), QColor(83, 199, 249));
}

// The dialog belongs to the paper window: closing the window frees both, and
// a new window gets a new dialog.
void TestPaperWindow::settingsDialogGoesWithTheWindow() {
    TestApp t;
    auto* f = new Tfrmznchuti(t.app());
    f->show();
    f->move(40, 30);
    // Queued before imgsetClick. If the dialog runs its own event loop, it is checked and closed
    // from inside that loop, so the call can return.
    QTimer::singleShot(0, f, [f] {
        QVERIFY(f->frmshijuanset);
        QVERIFY(f->frmshijuanset->isVisible());
        f->frmshijuanset->close();
    });
    f->imgsetClick();
    QPointer<Tfrmshijuanset> d = f->frmshijuanset;
    QVERIFY(d);
    // The dialog opens at a fixed offset of (76, 148) from the window.
    QCOMPARE(d->pos(), f->pos() + QPoint(76, 148));
    QPointer<Tfrmznchuti> window = f;
    // The window is deleted after close, which is later, hence QTRY. The dialog is its child and
    // must be gone with it.
    f->close();
    QTRY_VERIFY(window.isNull());
    QVERIFY(d.isNull());
}

void TestPaperWindow::printingLeavesTheClipboardAlone() {
    Window w;
    // The clipboard text set before printing must still be there afterwards.
    QGuiApplication::clipboard()->setText(QStringLiteral("孩子自己的笔记"));
    w.generate({w.f->cbjiafa});
    w.f->imgprintClick();
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("孩子自己的笔记"));

    QCOMPARE(w.t.reports->shown.size(), 1);
    const ReportDocument& doc = w.t.reports->shown.first();
    QCOMPARE(doc.title, QStringLiteral("100以内的加法"));
    QCOMPARE(doc.subtitle, QStringLiteral("班级：____  姓名：____  得分：____"));
    QCOMPARE(doc.lineSpacing, 2);
    QVERIFY(doc.boldText);
    // Blocks mirror the sheet: a heading, 6 items, a heading and 4 items. Each item line is its
    // label with four leading spaces.
    QCOMPARE(doc.blocks.size(), 12);
    QCOMPARE(doc.blocks[0].kind, ReportBlock::Kind::Heading);
    QCOMPARE(doc.blocks[0].text, QStringLiteral("一、单步计算"));
    QCOMPARE(doc.blocks[7].kind, ReportBlock::Kind::Heading);
    QCOMPARE(doc.blocks[7].text, QStringLiteral("二、连加运算"));
    QCOMPARE(doc.blocks[1].kind, ReportBlock::Kind::Line);
    QCOMPARE(doc.blocks[1].text, QStringLiteral("    ") + w.f->itemLabels[0]->text());
}

// The printed paper, read back from its PDF, holds the title, the header
// fields, the headings and every row of items, each row on one line.
void TestPaperWindow::printedPaperReadsBack_data() {
    QTest::addColumn<int>("range");
    // Row names give each range; 2 is the combo index used for the first row.
    QTest::newRow("100以内") << 2;
    QTest::newRow("不限制") << int(Paper::UnlimitedRange);
}

void TestPaperWindow::printedPaperReadsBack() {
    QFETCH(int, range);
    Window w;
    w.f->cmbyunsuan->setCurrentIndex(range);
    // Count index 5 with all operations and brackets gives a paper of 50 lines (checked at the
    // end).
    w.generate({w.f->cbjiafa, w.f->cbjianfa, w.f->cbchengfa, w.f->cbchufa}, 5, true);
    w.f->imgprintClick();
    QCOMPARE(w.t.reports->shown.size(), 1);
    const ReportDocument doc = w.t.reports->shown.first();
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("paper.pdf"));
    QVERIFY(ReportExport::savePdf(ReportLayout(doc), file));
    bool ok = false;
    const QString text = ReadBack::pdfText(file, &ok);
    QVERIFY2(ok, "pdftotext failed");

    QStringList read;
    // pdftotext separates pages with form feeds. Lines are simplified so spacing differences in
    // the extracted text do not matter.
    const QStringList pages = text.split(QLatin1Char('\f'), Qt::SkipEmptyParts);
    static const QRegularExpression footer(QStringLiteral("^第\\d+页$"));
    for (int p = 0; p < pages.size(); ++p) {
        QStringList lines;
        for (const QString& l : pages[p].split(QLatin1Char('\n')))
            if (!l.simplified().isEmpty())
                lines << l.simplified();
        if (lines.isEmpty())
            continue;
        // Each page begins with the title and only the first page carries the header fields. Each
        // page ends with a footer matching the page-number pattern, which is dropped before
        // comparing.
        QCOMPARE(lines.takeFirst(), doc.title.simplified());
        if (p == 0)
            QCOMPARE(lines.takeFirst(), doc.subtitle.simplified());
        QVERIFY(footer.match(lines.takeLast()).hasMatch());
        read += lines;
    }
    QStringList expected;
    for (const Paper::Line& l : w.f->RichEdit1)
        expected << l.text.simplified();
    QCOMPARE(read, expected);
    QCOMPARE(expected.size(), 50);
}

// ".doc" and ".rtf" are rich text, read back by another program line by line.
void TestPaperWindow::savedRichTextReadsBack_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("filter");
    // Filters 0 and 1 write rich text, and so does a name without an extension under filter 1. An
    // ".rtf" name stays rich text even under the text filter 2.
    QTest::newRow("doc") << QStringLiteral("试卷.doc") << 0;
    QTest::newRow("rtf") << QStringLiteral("试卷.rtf") << 1;
    QTest::newRow("no extension, WordPad filter") << QStringLiteral("试卷") << 1;
    QTest::newRow("rtf name, text filter") << QStringLiteral("试卷.rtf") << 2;
}

void TestPaperWindow::savedRichTextReadsBack() {
    QFETCH(QString, name);
    QFETCH(int, filter);
    Window w;
    w.f->cmbyunsuan->setCurrentIndex(Paper::UnlimitedRange);
    w.generate({w.f->cbjiafa, w.f->cbjianfa, w.f->cbchengfa, w.f->cbchufa}, 5, true);
    Tfrmshijuanset* d = w.settings();
    // Turning the time field on makes the saved header carry four fields.
    d->cbshijian->setChecked(true);
    d->imgsaveClick();
    QTemporaryDir dir;
    const QString file = dir.filePath(name);
    w.t.dialogs->files.enqueue(file);
    w.t.dialogs->fileFilterIndex = filter;
    w.f->imgsaveClick();
    // No message box means the save did not report an error.
    QVERIFY(w.t.dialogs->boxes.isEmpty());

    QFile raw(file);
    QVERIFY(raw.open(QIODevice::ReadOnly));
    const QByteArray rtf = raw.readAll();
    QVERIFY(rtf.startsWith("{\\rtf1"));
    QVERIFY(rtf.contains("\\ansicpg936"));
    QVERIFY(rtf.contains("\\slmult1")); // double spacing
    // Answer blanks keep their inner spaces in the raw file.
    QVERIFY(rtf.contains("(      )"));  // the blanks keep their spaces

    bool ok = false;
    QStringList read = ReadBack::rtfLines(file, &ok);
    QVERIFY2(ok, "unrtf failed");
    // Empty lines from unrtf are dropped. The title, the header and every RichEdit1 line must then
    // come back in order.
    read.removeAll(QString());
    QStringList expected{w.f->lblName->text(), QStringLiteral("班级：____ 姓名：____ 得分：____ 时间：____")};
    for (const Paper::Line& l : w.f->RichEdit1)
        expected << l.text.simplified();
    for (QString& l : read)
        l = l.simplified();
    QCOMPARE(read, expected);
    // The saved paper contains no answer list.
    QVERIFY(!read.join(QString()).contains(QStringLiteral("<1>")));
}

// The ".txt" choice writes plain text: title, header fields, headings and
// items with their blanks, no answers.
void TestPaperWindow::savesPlainTextForTxt() {
    Window w;
    w.generate({w.f->cbjiafa, w.f->cbchengfa}, 1);
    QTemporaryDir dir;
    // No extension with filter 2 selects plain text.
    const QString file = dir.filePath(QStringLiteral("口算卷"));
    w.t.dialogs->files.enqueue(file);
    w.t.dialogs->fileFilterIndex = 2;
    w.f->imgsaveClick();
    QCOMPARE(w.t.dialogs->fileDialogTitles.last(), QStringLiteral("请输入用户记录要备份的路径和文件名！"));
    QFile in(file);
    QVERIFY(in.open(QIODevice::ReadOnly | QIODevice::Text));
    const QString text = QString::fromUtf8(in.readAll());
    QVERIFY(!text.startsWith(QStringLiteral("{\\rtf")));
    QStringList lines = text.split(QLatin1Char('\n'));
    // The file ends with a newline, so splitting leaves one empty last element.
    QCOMPARE(lines.takeLast(), QString());
    // Count index 1 gives 20 items, two per row. That makes title + header + heading + 6 rows +
    // heading + 4 rows = 14 lines.
    QCOMPARE(lines.size(), 2 + 1 + 6 + 1 + 4);
    QCOMPARE(lines[0], QStringLiteral("100以内的加法与乘法"));
    QCOMPARE(lines[1], QStringLiteral("班级：____  姓名：____  得分：____"));
    QCOMPARE(lines[2], QStringLiteral("一、加法与乘法混合运算（题型一）"));
    // A row joins two item labels with two spaces.
    QCOMPARE(lines[3], w.f->itemLabels[0]->text() + QStringLiteral("  ") + w.f->itemLabels[1]->text());
    QCOMPARE(lines[9], QStringLiteral("二、加法与乘法混合运算（题型二）"));
    QCOMPARE(text.count(QStringLiteral("(      )")), 20);
    QVERIFY(!text.contains(QStringLiteral("<1>")));
}

void TestPaperWindow::failedSaveSaysSo() {
    Window w;
    w.generate({w.f->cbjiafa});
    QTemporaryDir dir;
    // The folder does not exist, so writing must fail with an error message box and leave no file
    // behind.
    w.t.dialogs->files.enqueue(dir.filePath(QStringLiteral("no/such/folder/paper.txt")));
    w.f->imgsaveClick();
    QCOMPARE(w.t.dialogs->last()->icon, Dialogs::Icon::Error);
    QCOMPARE(w.t.dialogs->last()->caption, QStringLiteral("保存试卷出错！"));
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("no/such/folder/paper.txt"))));
}

QTEST_MAIN(TestPaperWindow)
#include "tst_znchuti.moc"
