#pragma once

#include "controls/SkinnedForm.h"
#include "shell/Session.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The basic settings: start with the desktop session, the hub's date line, the
// section chooser's memory, the background music and the photo album's folder
// and music.
class Tfrmbaseset : public SkinnedForm {
    Q_OBJECT
public:
    explicit Tfrmbaseset(App& app, QWidget* parent = nullptr);

    TImage* imgbg;
    QLabel* Label1;
    QCheckBox* cbwinrun;
    QCheckBox* cbcalandar;
    QCheckBox* cbchoicegrade;
    QCheckBox* cbsound;
    QLineEdit* txtsound;
    QPushButton* btnsound;
    QCheckBox* chkimagedir;
    QLineEdit* txtimagedir;
    QPushButton* btnimagedir;
    QCheckBox* chkMymusic;
    QLineEdit* txtMymusic;
    QPushButton* btnmymusic;
    TImage* imgsave;
    TImage* imgbegin;
    TImage* imgquit;
    TImage* imgclose;

    void FormShow();
    void imgsaveClick();
    void imgbeginClick();
    void imgquitClick();
    void btnsoundClick();
    void btnimagedirClick();
    void btnmymusicClick();

protected:
    void showEvent(QShowEvent* e) override;

private:
    void enableFields();
    TStateFlags m_state; // the dialog's own copy of "state"
};

// The look the settings dialogs share for their standard controls.
namespace SettingsLook {
// `skinFolder` holds the pictures tick.png and arrow.png.
QString styleSheet(const QString& skinFolder);
QFont controlFont();
} // namespace SettingsLook
