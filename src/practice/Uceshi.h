#pragma once

#include "TestRunner.h"
#include "controls/SkinnedForm.h"

#include <QList>
#include <QTimer>

class QButtonGroup;
class QComboBox;
class QFrame;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class StyledText;
class Dataset;

// The section test runner: one question at a time against the clock, with
// previous and next, the find panel, hints, favourites, printing and hand-in.
// What the test is at lives in `runner`; the window shows it. The comprehensive
// runner is this window in the other mode.
class Tfrmceshi : public SkinnedForm {
    Q_OBJECT
public:
    explicit Tfrmceshi(App& app);
    ~Tfrmceshi() override;

    TestRunner runner;

    TImage* imgbg;
    QLabel* lblinfo;
    QLabel* lbltitleshow;
    QLabel* lbltitle; // hidden: the printing title; its hint is term + "——" + section
    QLabel* lbltime;
    QLabel* lblcurrent;
    QLabel* lbltotal;
    QLabel* lblname;
    QWidget* pnltop;
    StyledText* txttopic;
    QFrame* splimg;
    TImage* dbimg;
    QLabel* LabelShow;
    QPlainTextEdit* txtkey;
    TImage* imgfh;
    QList<QLabel*> keys; // over imgfh; the hint is the inserted text
    QFrame* bjshp;
    QFrame* bjbel;
    QRadioButton *rba, *rbb, *rbc, *rbd;
    QLabel *lba, *lbb, *lbc, *lbd;
    QLabel *lblitema, *lblitemb, *lblitemc, *lblitemd;
    QRadioButton *rbright, *rbwrong;
    QLabel *lblright, *lblwrong;
    TImage *imgbegin, *imgpre, *imgnext, *imgkey, *imgkey3, *imghint, *imgfav, *imgprint, *imgchasel;
    TImage *imgbz, *imghelp, *imgmini, *imgclose, *imgexit;
    QFrame* pnlkeyok;
    TImage* imgkeyclose;
    QFrame* pnlfind;
    QComboBox* cmbfind;
    QPushButton* btnfind;
    QTimer Timer1; // the clock; the runner counts the seconds

    void FormShow();
    void imgbeginClick();
    void imgpreClick();
    void imgnextClick();
    void Timer1Timer();
    void imgkeyClick();
    void imghintClick();
    void txttopicRightClick();
    void imgfavClick();
    void imgprintClick();
    void showFindPanel();
    void btnfindClick();
    void imgkeycloseClick();
    void keyClick(QLabel* key);
    void helpClick();
    void SaveAnswer();
    void ShowTopic();

    // The look a Tag −6 button shows: k = 1 ready/enabled, 4 disabled.
    void setLook(TImage* button, int k);
    bool showsLook(TImage* button, int k) const;
    // Shows what the runner says: the question number, the start, previous and
    // next buttons and the cover of the hand-in button.
    void showState();
    // The title the paper is printed and marked under.
    virtual QString paperTitle() const;

protected:
    // `openBank`: open the question bank of the edition in use, as a runner's
    // creation does unless its chooser has just opened it to draw the paper.
    Tfrmceshi(App& app, TestRunner::Mode mode, const QString& className, bool openBank = true);
    void collapsePicture();
    // The picture frame of the question area: its width and the picture to show.
    virtual int fitPicture(QPixmap& picture) const;

    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    Dataset& query();

private:
    void layoutQuestionArea(int pictureWidth);
    void hideAnswerControls();
    void uncheck(QButtonGroup* group);
    bool handleFunctionKey(int key);
    void computePoints();
    void showCurrent();

    QButtonGroup* m_choices;
    QButtonGroup* m_judge;
};
