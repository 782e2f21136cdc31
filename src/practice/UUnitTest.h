#pragma once

#include "ComprehensiveTest.h"
#include "controls/SkinnedForm.h"

class FlatComboBox;
class QLabel;
class TfrmZnzhceshi;

// The comprehensive test chooser: the kind of paper, the term and the unit; it
// draws the paper and opens the comprehensive runner in place of the hub.
class TFrmUnitTest : public SkinnedForm {
    Q_OBJECT
public:
    explicit TFrmUnitTest(App& app, QWidget* parent = nullptr);

    TImage* imgmain;
    TImage *imgdy, *imgqz, *imgqm; // unit, mid-term, end-of-term
    FlatComboBox* cmbgrade;
    FlatComboBox* cmbchapter;
    QLabel* lblinfo;
    TImage* imgok;
    TImage* imgclose;
    TfrmZnzhceshi* frmZnzhceshi = nullptr; // the runner a successful draw opened

    ComprehensiveTest::Kind kind() const { return m_kind; }
    void selectKind(ComprehensiveTest::Kind kind);

    void FormShow();
    void cmbgradeChange();
    void imgokClick();

    void buttonDown(TImage* button) override;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void setInfo(const QString& text);
    void drawFailed();

    ComprehensiveTest::Kind m_kind = ComprehensiveTest::Kind::Unit;
};
