/*
 * A modal, always-on-top dialog that chooses a term, chapter and section and previews a printable
 * list of that section's questions. The three combo boxes cascade: choosing a term refills the
 * chapters, which in turn refills the sections, and each show resets everything to the first term.
 * Pressing OK opens the bank for the edition in use, queries the chosen section and passes every
 * record to a report preview. It reports an error instead when the bank cannot be opened or holds
 * no matching question.
 */
#include "Uprintsection.h"

#include "BankSearch.h"
#include "FlatControls.h"
#include "SectionTest.h"
#include "TestReport.h"
#include "controls/ReportPreview.h"
#include "controls/TImage.h"
#include "platform/Cursors.h"
#include "platform/Dialogs.h"
#include "shell/App.h"
#include "shell/KESCenter.h"
#include "shell/UDMMath.h"

namespace {
QFont songFont(int px) {
    QFont f(QStringLiteral("宋体"));
    f.setPixelSize(px);
    return f;
}
} // namespace

Tfrmprintsection::Tfrmprintsection(App& a, QWidget* parent)
    : SkinnedForm(a, QStringLiteral("Tfrmprintsection"), {500, 375}, {30, 30}, parent) {
    setWindowTitle(QStringLiteral("打印题目"));
    setWindowFlag(Qt::WindowStaysOnTopHint);
    setModal(true);
    setFont(songFont(12));

    imgmain = picture(QStringLiteral("imgmain"), QRect(0, 0, 500, 375));
    makeBackground(imgmain);
    imggrade = picture(QStringLiteral("imggrade"), QRect(52, 133, 96, 30));
    imgchapter = picture(QStringLiteral("imgchapter"), QRect(52, 193, 96, 30));
    imgsection = picture(QStringLiteral("imgsection"), QRect(52, 252, 96, 30));

    cmbgrade = new FlatComboBox(this);
    cmbgrade->setObjectName(QStringLiteral("cmbgrade"));
    cmbgrade->setFont(songFont(16));
    cmbgrade->addItems(SectionTest::terms());
    cmbgrade->setGeometry(158, 136, 179, 24);
    cmbchapter = new FlatComboBox(this);
    cmbchapter->setObjectName(QStringLiteral("cmbchapter"));
    cmbchapter->setGeometry(158, 196, 290, 24);
    cmbsection = new FlatComboBox(this);
    cmbsection->setObjectName(QStringLiteral("cmbsection"));
    cmbsection->setGeometry(158, 255, 290, 24);
    for (FlatComboBox* c : {cmbchapter, cmbsection})
        c->setFont(songFont(15));
    for (FlatComboBox* c : {cmbgrade, cmbchapter, cmbsection})
        c->setCursor(a.cursors().cursor(1));

    imgclose = imageButton(QStringLiteral("imgclose"), -2, {460, 10}, QStringLiteral("关闭"));
    imgok = imageButton(QStringLiteral("imgok"), -2, {338, 308});
    finishSkin();

    connect(cmbgrade, &QComboBox::activated, this, [this] { cmbgradeChange(); });
    connect(cmbchapter, &QComboBox::activated, this, [this] { cmbchapterChange(); });
    connect(imgok, &TImage::clicked, this, [this] { imgokClick(); });
    connect(imgclose, &TImage::clicked, this, [this] { reject(); });
}

// Plays the hub's click sound only for the OK button, when it is pressed down.
void Tfrmprintsection::buttonDown(TImage* button) {
    SkinnedForm::buttonDown(button);
    if (button == imgok && app.forms.frmKESCenter)
        app.forms.frmKESCenter->playClick();
}

void Tfrmprintsection::showEvent(QShowEvent* e) {
    SkinnedForm::showEvent(e);
    FormShow();
}

// Each time the dialog is shown it starts again from the first term, and the cascade fills
// chapters and sections to match.
void Tfrmprintsection::FormShow() {
    cmbgrade->setCurrentIndex(0);
    cmbgradeChange();
}

// Chapter captions come from the curriculum for the session's edition and the chosen term index.
// An empty list leaves the index at -1, and cmbchapterChange then leaves the sections empty.
void Tfrmprintsection::cmbgradeChange() {
    cmbchapter->clear();
    cmbchapter->addItems(app.curriculum.chapterCaptions(app.session.gEdition, cmbgrade->currentIndex()));
    cmbchapter->setCurrentIndex(cmbchapter->count() > 0 ? 0 : -1);
    cmbchapterChange();
}

void Tfrmprintsection::cmbchapterChange() {
    cmbsection->clear();
    if (cmbchapter->currentIndex() >= 0)
        cmbsection->addItems(app.curriculum.sectionCaptions(app.session.gEdition, cmbgrade->currentIndex(),
                                                            cmbchapter->currentIndex()));
    // When there are no sections the index is -1, so imgokClick passes section number 0 to the
    // search.
    cmbsection->setCurrentIndex(cmbsection->count() > 0 ? 0 : -1);
}

void Tfrmprintsection::imgokClick() {
    Dialogs& dialogs = app.dialogs();
    TDMMath* dm = app.DMMath.get();
    // The bank the lists describe: the edition in use.
    Dataset q(&m_bank);
    if (!dm || !dm->openBank(m_bank, app.session.gEdition) ||
        !BankSearch::openPrintSection(q, BankSearch::table(cmbgrade->currentIndex()),
                                      cmbchapter->currentIndex() + 1, cmbsection->currentIndex() + 1)) {
        dialogs.message(nullptr, Dialogs::Icon::Error, QStringLiteral("题库出错！"),
                        QStringLiteral("当前没有同步小节测试的题库文件（或者是您的题库结构损坏）\r"
                                       "建议您重新导入同步小节测试的题库！"));
        return;
    }
    if (q.isEmpty()) {
        dialogs.message(nullptr, Dialogs::Icon::Error, QStringLiteral("同步小节测试出错！"),
                        QStringLiteral("没有在您选择的题库中找到任何题目！"));
        return;
    }
    // Record numbers 1..recordCount select every question found, in query order, for the report;
    // three hits give [1, 2, 3].
    QList<int> records;
    for (int k = 1; k <= q.recordCount(); ++k)
        records << k;
    const QString title = BankSearch::sectionPrintTitle(cmbchapter->currentText(), cmbgrade->currentText());
    ReportPreview::show(app, this, TestReport::questions(title, q, records));
}
