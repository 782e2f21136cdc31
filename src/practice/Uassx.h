#pragma once

#include "Olympiad.h"
#include "controls/SkinnedForm.h"

#include <QList>
#include <QPointer>

class FlatComboBox;
class OlympiadQuestionLabel;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QWidget;

// The olympiad papers: a grade's fixed sets or a random draw of 20 questions on
// a scrolling page, answered in boxes over the blanks, handed in and marked,
// with hints, printing and a full-screen mode.
class Tfrmassx : public SkinnedForm {
    Q_OBJECT
public:
    explicit Tfrmassx(App& app);
    ~Tfrmassx() override;

    TImage* Image0;
    QLabel* lblinfo;
    QLabel* lbltitle;
    FlatComboBox* cmbgrade;
    FlatComboBox* cmbtype;
    TImage *imgchoujuan, *imgkey, *imgprint, *imgceshi;
    TImage* Image4;
    TImage *imgbz, *imgmini, *imgclose, *imgexit;
    QWidget* pnlbutton;
    FlatComboBox* cmbgrade1;
    FlatComboBox* cmbtype1;
    QPushButton *btnlb, *btnlbupd, *FlatButton1, *btnfull;
    QWidget* pnltop;
    QLabel* Label3;
    QPushButton* btnsentence1;        // hidden; its glyph goes onto every hint button
    QScrollArea* scrollbox = nullptr; // the question area, made anew for each paper

    // The controls of question i (index i − 1), made when a paper is drawn.
    struct QuestionControls {
        TImage* picture = nullptr;
        OlympiadQuestionLabel* label = nullptr;
        QLabel* answer = nullptr; // the right answer, shown on hand-in
        QLineEdit* edit = nullptr;
        QLabel* mark = nullptr; // √ or ×
        QPushButton* hint = nullptr;
        QString explanation;
    };
    QList<QuestionControls> questions;
    QList<Olympiad::Question> paper;
    int paperSet = -1; // the set drawn: 0 random, −1 none yet
    bool handedIn = false;

    void FormShow();
    void gradeChange(FlatComboBox* grade);
    void imgchoujuanClick();
    void btnlbClick();
    void imgkeyClick();
    void btnlbupdClick() { imgkeyClick(); }
    void imgceshiClick() { enterFullScreen(); }
    void imgcloseClick() { close(); }
    void imgprintClick();
    void helpClick();
    void enterFullScreen();
    void leaveFullScreen();
    bool fullScreen() const { return m_full; }
    void questionDoubleClick(int index);
    void hintButtonClick(int index);
    // The grade chosen in the window's own list (1 … 6).
    int grade() const;

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void newQuestionArea();
    void buildPaper();
    void placeQuestionArea();

    bool m_full = false;
    bool m_wasFull = false;
    bool m_opened = false; // the bank could be opened
};
