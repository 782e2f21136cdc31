#pragma once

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
class Tfrmceshi : public SkinnedForm {
    Q_OBJECT
public:
    explicit Tfrmceshi(App& app);
    ~Tfrmceshi() override;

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
    QTimer Timer1;
    qint64 Timer1Tag = 0; // seconds of the clock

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
    // The points each question of this paper carries (index k, 1-based).
    int topicPoints(int k) const;

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Dataset& query();
    void layoutQuestionArea(int pictureWidth);
    void collapsePicture();
    void hideAnswerControls();
    void uncheck(QButtonGroup* group);
    bool handleFunctionKey(int key);
    void computePoints();

    QButtonGroup* m_choices;
    QButtonGroup* m_judge;
    QList<int> m_points; // index k
};
