/*
 * A modal, always-on-top chooser for a comprehensive test: the kind of paper, the term and the
 * chapter, which is enabled only for a unit paper. Each show resets to a unit paper and the
 * remembered term, and changing the term refills the chapter list. The OK button opens the test
 * bank, draws a paper into the shared test dataset, creates the runner with the drawn record
 * count, closes the chooser and shows the runner in place of the hub.
 */
#include "UUnitTest.h"

#include "FlatControls.h"
#include "SectionTest.h"
#include "UZnzhceshi.h"
#include "controls/TImage.h"
#include "platform/Cursors.h"
#include "platform/Dialogs.h"
#include "shell/App.h"
#include "shell/KESCenter.h"
#include "shell/UDMMath.h"

#include <QLabel>

using ComprehensiveTest::Kind;

namespace {

QFont songFont(int px) {
    QFont f(QStringLiteral("宋体"));
    f.setPixelSize(px);
    return f;
}

// The default info text, also put back after a draw that found no questions.
const QString kInfo = QStringLiteral("本部分内容，采取随机抽题方式，非常灵活和多样！");

} // namespace

TFrmUnitTest::TFrmUnitTest(App& a, QWidget* parent)
    : SkinnedForm(a, QStringLiteral("TFrmUnitTest"), {500, 375}, {30, 30}, parent) {
    setWindowTitle(QStringLiteral("智能综合测试"));
    setWindowFlag(Qt::WindowStaysOnTopHint);
    setModal(true);
    setFont(songFont(12));

    imgmain = picture(QStringLiteral("imgmain"), QRect(0, 0, 500, 375));
    makeBackground(imgmain);
    imgdy = imageButton(QStringLiteral("imgdy"), -5, {30, 84});
    imgqz = imageButton(QStringLiteral("imgqz"), -5, {30, 140});
    imgqm = imageButton(QStringLiteral("imgqm"), -5, {30, 196});

    cmbgrade = new FlatComboBox(this);
    cmbgrade->setObjectName(QStringLiteral("cmbgrade"));
    cmbgrade->setFont(songFont(14));
    cmbgrade->addItems(SectionTest::terms());
    cmbgrade->setGeometry(284, 110, 190, 26);
    cmbchapter = new FlatComboBox(this);
    cmbchapter->setObjectName(QStringLiteral("cmbchapter"));
    cmbchapter->setFont(songFont(14));
    cmbchapter->setGeometry(284, 182, 190, 26);
    for (FlatComboBox* c : {cmbgrade, cmbchapter})
        c->setCursor(a.cursors().cursor(1));

    QFont info = songFont(12);
    lblinfo = MakeLabel(this, QStringLiteral("lblinfo"), QRect(20, 262, 460, 22), info, QColor(128, 0, 0),
                        Qt::AlignCenter, kInfo);

    imgok = imageButton(QStringLiteral("imgok"), -2, {338, 308});
    imgclose = imageButton(QStringLiteral("imgclose"), -2, {460, 10}, QStringLiteral("关闭"));
    finishSkin();

    connect(cmbgrade, &QComboBox::activated, this, [this] { cmbgradeChange(); });
    connect(imgok, &TImage::clicked, this, [this] { imgokClick(); });
    connect(imgclose, &TImage::clicked, this, [this] { reject(); });
}

void TFrmUnitTest::showEvent(QShowEvent* e) {
    SkinnedForm::showEvent(e);
    FormShow();
}

// With RememberGrade 1 and gMyBook 3 among eight listed terms, index 3 is chosen; any other
// setting, or a book outside the list, selects the first term.
void TFrmUnitTest::FormShow() {
    selectKind(Kind::Unit);
    // The term remembered for the section tests is the likely one here too.
    const Session& s = app.session;
    const int term =
        s.gState.RememberGrade == 1 && s.gMyBook >= 0 && s.gMyBook < cmbgrade->count() ? s.gMyBook : 0;
    cmbgrade->setCurrentIndex(term);
    cmbgradeChange();
}

void TFrmUnitTest::cmbgradeChange() {
    cmbchapter->clear();
    cmbchapter->addItems(app.curriculum.chapterCaptions(app.session.gEdition, cmbgrade->currentIndex()));
    cmbchapter->setCurrentIndex(cmbchapter->count() > 0 ? 0 : -1);
}

// Button i stands for the kind whose value is i, so the three buttons must stay in the enum's
// order. Each button's sibling 2 is moved onto it and shown only for the chosen kind, and its
// sibling 1 is hidden for the chosen kind.
void TFrmUnitTest::selectKind(Kind kind) {
    m_kind = kind;
    TImage* buttons[] = {imgdy, imgqz, imgqm};
    for (int i = 0; i < 3; ++i) {
        const bool chosen = int(kind) == i;
        if (TImage* look = sibling(buttons[i], 2)) {
            look->move(buttons[i]->pos());
            look->setVisible(chosen);
        }
        if (TImage* hover = sibling(buttons[i], 1); hover && chosen)
            hover->hide();
    }
    // Only a unit paper asks for its unit.
    cmbchapter->setEnabled(kind == Kind::Unit);
}

// Pressing one of the three kind buttons selects its kind at once; the OK button also plays the
// hub's click sound when the hub exists.
void TFrmUnitTest::buttonDown(TImage* button) {
    SkinnedForm::buttonDown(button);
    if (button == imgdy)
        selectKind(Kind::Unit);
    else if (button == imgqz)
        selectKind(Kind::MidTerm);
    else if (button == imgqm)
        selectKind(Kind::EndOfTerm);
    else if (button == imgok && app.forms.frmKESCenter)
        app.forms.frmKESCenter->playClick();
}

// repaint paints at once, so each progress message is seen even though the drawing steps that
// follow run without returning to the event loop.
void TFrmUnitTest::setInfo(const QString& text) {
    lblinfo->setText(text);
    lblinfo->repaint();
}

void TFrmUnitTest::drawFailed() {
    setInfo(QStringLiteral("生成试卷失败，请检查软件完整性！"));
    app.dialogs().message(
        this, Dialogs::Icon::Error, QStringLiteral("题库出错！"),
        QStringLiteral("当前没有测试的题库文件（或者是您的题库结构损坏）\r建议您重新导入测试的题库！"));
}

// Nothing happens without a chosen term. The title is stored before the draw, so the runner
// created below can show it.
void TFrmUnitTest::imgokClick() {
    TestState& t = app.test;
    const int term = cmbgrade->currentIndex();
    if (term < 0)
        return;
    t.unittitle = ComprehensiveTest::title(m_kind, cmbgrade->currentText(), cmbchapter->currentText());
    setInfo(QStringLiteral("正在初始化试卷模块，请等待……"));
    // The paper is drawn before the runner exists, so a failed draw leaves no window behind.
    TDMMath* dm = app.DMMath.get();
    if (!dm || !dm->openBank(dm->adocontest, app.session.gEdition)) {
        drawFailed();
        return;
    }
    setInfo(QStringLiteral("完成试卷布局，正在随机生成题目，请等待……"));
    // Term tables are named by 1-based term number: term index 0 reads book1.
    const QString table = QStringLiteral("book%1").arg(term + 1);
    const int chapterCount = int(app.curriculum.chapterCaptions(app.session.gEdition, term).size());
    const QList<int> chapters =
        ComprehensiveTest::chapters(m_kind, term, chapterCount, cmbchapter->currentIndex());
    QList<ComprehensiveTest::Candidate> candidates;
    Dataset& q = dm->adoquetest;
    // The test dataset is pointed at the test connection just opened when it sits on another one.
    if (q.connection() != &dm->adocontest)
        q.setConnection(&dm->adocontest);
    if (!ComprehensiveTest::candidates(dm->adocontest.db(), table, chapters, &candidates) ||
        !ComprehensiveTest::openPaper(q, table, ComprehensiveTest::draw(candidates, app.random()))) {
        drawFailed();
        return;
    }
    if (q.isEmpty()) {
        // This term has no questions yet: say so rather than open an empty paper.
        setInfo(kInfo);
        app.dialogs().message(
            this, Dialogs::Icon::Question, QStringLiteral("没有题目！"),
            QStringLiteral("当前测试的题目数量为0，不能用于测试。\r请下载更多题库来进行测试!"));
        return;
    }
    setInfo(QStringLiteral("试卷生成成功！"));
    q.first();
    // Room for 51 answers, all empty, with the runner starting at the first question.
    t.unitanswers = QStringList(51, QString());
    t.unitindex = 0;
    frmZnzhceshi = new TfrmZnzhceshi(app);
    frmZnzhceshi->loadPaper(q.recordCount());
    // The chooser closes before the hub is hidden and the runner shown; the runner stays reachable
    // through frmZnzhceshi.
    accept();
    if (app.forms.frmKESCenter)
        app.forms.frmKESCenter->hide();
    frmZnzhceshi->show();
}
