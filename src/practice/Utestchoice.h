#pragma once

#include "controls/SkinnedForm.h"

class FlatCheckBox;
class FlatComboBox;
class Tfrmceshi;

// The section chooser: term, chapter and section from the curriculum tree of
// the edition in use, the remembered choice, and the paper. Confirming in
// section-test mode loads the section and opens the runner.
class Tfrmtestchoice : public SkinnedForm {
    Q_OBJECT
public:
    // How the dialog ends: started (the runner is open) or closed.
    enum ModalResult { mrOk = 1, mrCancel = 2, mrIgnore = 5 };

    explicit Tfrmtestchoice(App& app, QWidget* parent = nullptr);

    TImage* imgmain;
    TImage* imgclose;
    TImage* imgok; // its hint carries the mode
    TImage* imgnandu;
    TImage *imggrade, *imgchapter, *imgsection; // captions beside the lists
    FlatComboBox* cmbgrade;
    FlatComboBox* cmbchapter;
    FlatComboBox* cmbsection;
    FlatComboBox* cmbnandu;
    FlatCheckBox* chkgrade;
    Tfrmceshi* frmceshi = nullptr; // the runner this dialog opened

    void FormShow();
    void cmbgradeChange();
    void cmbchapterChange();
    void cmbsectionChange();
    void cmbnanduChange();
    void imgokClick();
    void imgcloseClick();

    void buttonDown(TImage* button) override;

public slots:
    void reject() override; // Esc and the window's close are the close button

protected:
    void showEvent(QShowEvent* e) override;

private:
    bool sectionMode() const;
    void placeLists(bool sectionTest);
    void remember();
    void openRunner();
};
