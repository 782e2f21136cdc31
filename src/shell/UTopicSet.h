#pragma once

#include "controls/SkinnedForm.h"
#include "shell/Session.h"

class QComboBox;

// The question display: fonts, sizes and colours of the question and answer
// texts, for the example display (LT) and the test display (CS).
class Tfrmtopicset : public SkinnedForm {
    Q_OBJECT
public:
    explicit Tfrmtopicset(App& app, QWidget* parent = nullptr);

    TImage* imgbg;
    QComboBox* cmbfonttopicLT;
    QComboBox* cmbfontkeyLT;
    QComboBox* cmbfonttopicCS;
    QComboBox* cmbfontKeyCS;
    QComboBox* cmbfontsizetopicLT;
    QComboBox* cmbfontsizekeyLT;
    QComboBox* cmbfontsizetopicCS;
    QComboBox* cmbfontsizekeyCS;
    QComboBox* cmbfontcolortopicLT;
    QComboBox* cmbfontcolorkeyLT;
    QComboBox* cmbfontcolortopicCS;
    QComboBox* cmbfontcolorkeyCS;
    TImage* imgsave;
    TImage* imgbegin;
    TImage* imgquit;
    TImage* imgclose;

    void FormShow();
    void imgsaveClick();
    void imgbeginClick();
    void imgquitClick();

    // The colour a colour box stands for, as 0x00BBGGRR.
    static qint32 colourOf(const QComboBox* box);

protected:
    void showEvent(QShowEvent* e) override;

private:
    void select(const TTopicFonts& f);
    void colourActivated(QComboBox* box, int index);
};
