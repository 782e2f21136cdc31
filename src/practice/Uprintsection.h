#pragma once

#include "controls/SkinnedForm.h"
#include "shell/Database.h"

class FlatComboBox;

// The print dialog: term, chapter and section as in the section chooser; OK
// shows the section's test questions in the print preview. It stays open
// after printing.
class Tfrmprintsection : public SkinnedForm {
    Q_OBJECT
public:
    explicit Tfrmprintsection(App& app, QWidget* parent = nullptr);

    TImage* imgmain;
    TImage *imggrade, *imgchapter, *imgsection;
    FlatComboBox* cmbgrade;
    FlatComboBox* cmbchapter;
    FlatComboBox* cmbsection;
    TImage* imgok;
    TImage* imgclose;

    void FormShow();
    void cmbgradeChange();
    void cmbchapterChange();
    void imgokClick();

    void buttonDown(TImage* button) override;

protected:
    void showEvent(QShowEvent* e) override;

private:
    Connection m_bank{QStringLiteral("printsection")};
};
