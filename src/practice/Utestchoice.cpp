/*
 * A modal, always-on-top dialog for picking term, chapter, section and paper. The lists cascade: a
 * term change refills the chapters from app.curriculum for the session's edition, which refills
 * the sections, which resets the paper to its first choice. FormShow restores the remembered
 * positions from the session when RememberGrade is 1. The mode is read from imgok's tooltip. In
 * section mode OK fills app.test, builds a Tfrmceshi runner loaded with a list of record numbers
 * and ends with mrOk; otherwise the choice is only saved and the dialog ends with mrIgnore.
 */
#include "Utestchoice.h"

#include "FlatControls.h"
#include "SectionTest.h"
#include "Uceshi.h"
#include "controls/StyledText.h"
#include "controls/TImage.h"
#include "platform/Cursors.h"
#include "platform/Registry.h"
#include "shell/App.h"
#include "shell/KESCenter.h"
#include "shell/UDMMath.h"

#include <QComboBox>
#include <QLabel>

namespace {
QFont songFont(int px) {
    QFont f(QStringLiteral("宋体"));
    f.setPixelSize(px);
    return f;
}
} // namespace

Tfrmtestchoice::Tfrmtestchoice(App& a, QWidget* parent)
    : SkinnedForm(a, QStringLiteral("Tfrmtestchoice"), {500, 375}, {30, 30}, parent) {
    setWindowTitle(QStringLiteral("小节选择"));
    setWindowFlag(Qt::WindowStaysOnTopHint);
    setModal(true);
    setFont(songFont(12));

    imgmain = picture(QStringLiteral("imgmain"), QRect(0, 0, 500, 375));
    makeBackground(imgmain);
    // All four caption images start at the same spot; placeLists moves each one beside its list.
    imggrade = picture(QStringLiteral("imggrade"), QRect(52, 0, 96, 30));
    imgchapter = picture(QStringLiteral("imgchapter"), QRect(52, 0, 96, 30));
    imgsection = picture(QStringLiteral("imgsection"), QRect(52, 0, 96, 30));
    imgnandu = picture(QStringLiteral("imgnandu"), QRect(52, 0, 96, 30));

    cmbgrade = new FlatComboBox(this);
    cmbgrade->setObjectName(QStringLiteral("cmbgrade"));
    cmbgrade->setFont(songFont(16));
    cmbgrade->addItems(SectionTest::terms());
    cmbchapter = new FlatComboBox(this);
    cmbchapter->setObjectName(QStringLiteral("cmbchapter"));
    cmbsection = new FlatComboBox(this);
    cmbsection->setObjectName(QStringLiteral("cmbsection"));
    cmbnandu = new FlatComboBox(this);
    cmbnandu->setObjectName(QStringLiteral("cmbnandu"));
    cmbnandu->addItems(SectionTest::paperChoices());
    for (FlatComboBox* c : {cmbchapter, cmbsection, cmbnandu})
        c->setFont(songFont(15));
    for (FlatComboBox* c : {cmbgrade, cmbchapter, cmbsection, cmbnandu})
        c->setCursor(a.cursors().cursor(1));

    chkgrade = new FlatCheckBox(QStringLiteral("智能记忆所选小节"), this);
    chkgrade->setObjectName(QStringLiteral("chkgrade"));
    chkgrade->setToolTip(QStringLiteral("本选择，将对所有软件用户有效。"));
    chkgrade->setGeometry(54, 318, 220, 26);
    QFont cf(QStringLiteral("楷体_GB2312"));
    cf.setPixelSize(16);
    cf.setBold(true);
    chkgrade->setFont(cf);

    imgclose = imageButton(QStringLiteral("imgclose"), -2, {460, 10}, QStringLiteral("关闭"));
    imgok = imageButton(QStringLiteral("imgok"), -2, {338, 308});
    finishSkin();
    // Lays out the section-mode positions; FormShow lays them out again for the actual mode.
    placeLists(true);

    // activated fires only on user choices, so programmatic selections call the change handlers
    // explicitly to keep the cascade going.
    connect(cmbgrade, &QComboBox::activated, this, [this] { cmbgradeChange(); });
    connect(cmbchapter, &QComboBox::activated, this, [this] { cmbchapterChange(); });
    connect(cmbsection, &QComboBox::activated, this, [this] { cmbsectionChange(); });
    connect(cmbnandu, &QComboBox::activated, this, [this] { cmbnanduChange(); });
    connect(imgok, &TImage::clicked, this, [this] { imgokClick(); });
    connect(imgclose, &TImage::clicked, this, [this] { imgcloseClick(); });
}

bool Tfrmtestchoice::sectionMode() const {
    // The caller must set imgok's tooltip before the dialog is shown, because FormShow reads the
    // mode from it.
    return imgok->toolTip() == SectionTest::modeHint();
}

void Tfrmtestchoice::placeLists(bool sectionTest) {
    // Lists are 24 pixels high, and each caption image sits 3 pixels above its list. Example: in
    // section mode the term list is at y=116 and its caption at 113. In the other mode the three
    // lists spread out and the paper row stays hidden.
    const QList<int> tops = sectionTest ? QList<int>{116, 169, 220, 270} : QList<int>{136, 196, 255, 270};
    cmbgrade->setGeometry(158, tops[0], 179, 24);
    cmbchapter->setGeometry(158, tops[1], 290, 24);
    cmbsection->setGeometry(158, tops[2], 290, 24);
    cmbnandu->setGeometry(158, tops[3], 179, 24);
    imggrade->move(52, tops[0] - 3);
    imgchapter->move(52, tops[1] - 3);
    imgsection->move(52, tops[2] - 3);
    imgnandu->move(52, tops[3] - 3);
}

void Tfrmtestchoice::buttonDown(TImage* button) {
    SkinnedForm::buttonDown(button);
    if (button == imgok && app.forms.frmKESCenter)
        app.forms.frmKESCenter->playClick();
}

void Tfrmtestchoice::showEvent(QShowEvent* e) {
    SkinnedForm::showEvent(e);
    FormShow();
}

void Tfrmtestchoice::cmbgradeChange() {
    cmbchapter->clear();
    cmbchapter->addItems(app.curriculum.chapterCaptions(app.session.gEdition, cmbgrade->currentIndex()));
    // Selects the first chapter, or none when the term has no chapters. The cascade is then
    // continued directly, because setting the index emits no activated.
    cmbchapter->setCurrentIndex(cmbchapter->count() > 0 ? 0 : -1);
    cmbchapterChange();
}

void Tfrmtestchoice::cmbchapterChange() {
    cmbsection->clear();
    // With no chapter selected, the section list stays empty.
    if (cmbchapter->currentIndex() >= 0)
        cmbsection->addItems(app.curriculum.sectionCaptions(app.session.gEdition, cmbgrade->currentIndex(),
                                                            cmbchapter->currentIndex()));
    cmbsection->setCurrentIndex(cmbsection->count() > 0 ? 0 : -1);
    cmbsectionChange();
}

void Tfrmtestchoice::cmbsectionChange() {
    // Any change of section resets the paper to the first choice and testnandu to "0".
    cmbnandu->setCurrentIndex(0);
    app.test.testnandu = QStringLiteral("0");
}

void Tfrmtestchoice::cmbnanduChange() {
    // The paper index is stored as text; -1 is clamped to 0.
    app.test.testnandu = QString::number(qMax(0, cmbnandu->currentIndex()));
}

void Tfrmtestchoice::FormShow() {
    const Session& s = app.session;
    const auto select = [](QComboBox* c, int position) {
        // A remembered position outside the refilled list becomes -1 (no selection) rather than an
        // unrelated item.
        c->setCurrentIndex(position >= 0 && position < c->count() ? position : -1);
    };
    // The order matters: each select follows the refill done by the previous change handler, and
    // selecting earlier would be wiped by that handler's clear. Example: remembered 1, 2, 0 picks
    // term 1, refills the chapters, picks chapter 2, refills the sections and picks section 0.
    if (s.gState.RememberGrade == 1) {
        chkgrade->setChecked(true);
        select(cmbgrade, s.gMyBook);
        cmbgradeChange();
        select(cmbchapter, s.gMyChapter);
        cmbchapterChange();
        select(cmbsection, s.gMySection);
        cmbsectionChange();
    } else {
        chkgrade->setChecked(false);
        // Without memory, the first term is chosen and the cascade picks the first chapter and
        // section.
        cmbgrade->setCurrentIndex(0);
        cmbgradeChange();
    }
    // The paper row is visible only in section mode. The paper is reset in both modes, repeating
    // what cmbsectionChange did.
    const bool section = sectionMode();
    cmbnandu->setVisible(section);
    imgnandu->setVisible(section);
    cmbnandu->setCurrentIndex(0);
    app.test.testnandu = QStringLiteral("0");
    placeLists(section);
}

void Tfrmtestchoice::remember() {
    Session& s = app.session;
    Registry& reg = app.registry();
    if (chkgrade->isChecked()) {
        s.gMyBook = cmbgrade->currentIndex();
        s.gMyChapter = cmbchapter->currentIndex();
        s.gMySection = cmbsection->currentIndex();
        s.gState.RememberGrade = 1;
        // With &&, writing stops at the first failed write; on any failure all three keys are
        // written as 0.
        const bool ok = reg.writeInteger(QStringLiteral("mybook"), s.gMyBook) &&
                        reg.writeInteger(QStringLiteral("mychapter"), s.gMyChapter) &&
                        reg.writeInteger(QStringLiteral("mysection"), s.gMySection);
        if (!ok) {
            reg.writeInteger(QStringLiteral("mybook"), 0);
            reg.writeInteger(QStringLiteral("mychapter"), 0);
            reg.writeInteger(QStringLiteral("mysection"), 0);
        }
    } else {
        // The registry keys keep their values here; only the state bytes written below record
        // RememberGrade = 0.
        s.gMyBook = 0;
        s.gMyChapter = 0;
        s.gMySection = 0;
        s.gState.RememberGrade = 0;
    }
    // The state is written in both branches, so the checkbox choice persists either way.
    reg.writeBinary(QStringLiteral("state"), s.gState.toBytes());
}

void Tfrmtestchoice::imgokClick() {
    TestState& t = app.test;
    // Positions are stored 1-based: term index 0 gives "book1", and chapter index 2 gives "3".
    t.testbook = QStringLiteral("book%1").arg(cmbgrade->currentIndex() + 1);
    t.testchapter = QString::number(cmbchapter->currentIndex() + 1);
    t.testsection = QString::number(cmbsection->currentIndex() + 1);
    // Runs before the mode check, so both modes save the choice.
    remember();
    if (!sectionMode()) {
        // The worked-example mode only remembers the choice.
        done(mrIgnore);
        return;
    }
    // The runner is built before the dialog ends, and shown only after done.
    openRunner();
    done(mrOk);
    frmceshi->show();
}

void Tfrmtestchoice::openRunner() {
    TestState& t = app.test;
    const QString section = cmbsection->currentText();
    const QString term = cmbgrade->currentText();
    t.testtitle = SectionTest::title(section, term);

    frmceshi = new Tfrmceshi(app);
    Tfrmceshi& r = *frmceshi;
    r.lbltitle->setText(t.testtitle);
    r.lbltitleshow->setText(SectionTest::shownTitle(section, term));
    r.lbltitle->setToolTip(SectionTest::titleHint(term, section));
    r.lbltime->setText(QStringLiteral("00:00:00"));
    r.lblname->show();
    r.lblname->setText(QStringLiteral("请在此处答题！"));
    r.txttopic->setText(SectionTest::description());
    r.LabelShow->clear();
    r.cmbfind->clear();

    // The section's questions; the paper is a choice of their record numbers.
    QList<int> paper;
    // Without the data module, the paper stays empty: the runner is loaded with no questions and
    // lbltotal shows 0.
    if (TDMMath* dm = app.DMMath.get()) {
        Dataset& q = dm->adoquetest;
        if (SectionTest::openSection(q, t.testbook, t.testchapter, t.testsection)) {
            q.first();
            // paperRecords turns the paper index and the record count into record numbers; the
            // first of them becomes the current record.
            paper = SectionTest::paperRecords(t.testnandu.toInt(), q.recordCount());
            if (!paper.isEmpty())
                q.moveTo(paper.first());
            // The jump list is filled, numbered 1 … n, only when the paper has more than one
            // question.
            if (paper.size() > 1)
                for (int k = 1; k <= paper.size(); ++k)
                    r.cmbfind->addItem(QString::number(k));
        }
    }
    r.runner.load(paper);
    r.lbltotal->setText(QString::number(paper.size()));
    r.showState();
}

void Tfrmtestchoice::imgcloseClick() {
    done(mrIgnore);
}

void Tfrmtestchoice::reject() {
    // Esc and the window's close end with the same mrIgnore as the close button, instead of
    // QDialog's Rejected.
    done(mrIgnore);
}
