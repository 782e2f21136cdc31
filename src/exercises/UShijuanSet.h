#pragma once

#include "controls/SkinnedForm.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class Tfrmznchuti;

// The paper settings: title, header fields, numbering and sheet colour of the
// paper window that owns the dialog. The dialog lives as long as that window.
class Tfrmshijuanset : public SkinnedForm {
    Q_OBJECT
public:
    Tfrmshijuanset(App& app, Tfrmznchuti* paper);

    TImage* Image1;
    QLineEdit* txtshijuanname;
    QLabel* Label1;
    QCheckBox* cbbanji;
    QCheckBox* cbxingming;
    QCheckBox* cbdefen;
    QCheckBox* cbshijian;
    QCheckBox* cbtihao;
    QLabel* lbclass;
    QLabel* lbname;
    QLabel* lbscore;
    QLabel* lbtime;
    QLabel* Label2;
    QLabel* lbltime;
    QLabel* btncolor; // shows the chosen sheet colour
    QPushButton* btnchoicecolor;
    TImage* imgsave;
    TImage* imgbegin;
    TImage* imgquit;
    TImage* imgclose;

    void FormShow();
    void imgsaveClick();
    void imgbeginClick();
    void btnchoicecolorClick();
    qint32 panelColour() const { return m_colour; }

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setPanelColour(qint32 colour);
    Tfrmznchuti* m_paper;
    qint32 m_colour = 0;
    QMap<QLabel*, QCheckBox*> m_toggles;
};
