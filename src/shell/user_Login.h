#pragma once

#include "controls/SkinnedForm.h"

class QComboBox;
class StyledText;
class QFrame;

// The login window: the program's main window. Greets the child with the
// profile and last study record, chooses the textbook edition, and hands over
// to the hub.
class Tfrm_user_Login : public SkinnedForm {
    Q_OBJECT
public:
    explicit Tfrm_user_Login(App& app);
    ~Tfrm_user_Login() override;

    TImage* imgbg;
    TImage* imgLogin;
    TImage* imgexit;
    StyledText* AAText1;
    StyledText* txtinfo;
    StyledText* AAText2;
    StyledText* AAText3;
    QFrame* pnlkeyok;
    TImage* imgself;
    QComboBox* cmbtype;
    QString memosk; // the content of "DATA\new.txt", written at login

    void FormShow();
    void cmbtypeChange();
    void imgLoginClick();
    void imgexitClick();

    void buttonDown(TImage* button) override;

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
};
