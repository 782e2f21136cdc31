#pragma once

#include "DrillSources.h"
#include "controls/SkinnedForm.h"

#include <QMap>
#include <QTimer>

class ByteGridText;
class QComboBox;
class QLabel;
class QLineEdit;

// 疯狂算术: one question at a time against a growing time bar; a right answer
// moves on by itself, a wrong or late one shows the answer on request.
class Tfrmkousuan : public SkinnedForm {
    Q_OBJECT
public:
    explicit Tfrmkousuan(App& app);
    ~Tfrmkousuan() override;

    enum class Judgement { None, Right, Wrong };

    TImage* imgbg;
    QComboBox* cmbgrade;
    TImage* imgnda;
    TImage* imgndb;
    TImage* imgnda1;
    TImage* imgndb1;
    ByteGridText* txttopic;
    QLineEdit* txtkey;
    TImage* imgpd;
    TImage* imgok;
    TImage* imgts;
    TImage* imgjd;
    TImage* imgnext;
    QList<TImage*> imgdigits; // imgzero … imgnine
    TImage* imgpoint;
    TImage* imgclear;
    TImage* imgbreak;
    QLabel* lbltotal;
    QLabel* lblcount;
    QLabel* lblright;
    QLabel* lblwrong;
    TImage* imgstate; // the time bar
    QLabel* lblper;
    QLabel* Label1;
    QLabel* lbltime;
    QLineEdit* txtcopy;
    TImage* imgmini;
    TImage* imgbz;
    TImage* imgclose;
    TImage* imgfh;
    QTimer Timer1; // the time bar
    QTimer Timer2; // seconds

    // The current question's answer and tip (kept where the hints of the
    // submit and tip buttons kept them).
    QString imgokHint;
    QString imgtsHint;

    void FormShow();
    void difficultyClick(int level);
    void NextQuestion();
    void Timer1Timer();
    void Timer2Timer();
    void imgokClick();
    void imgjdClick();
    void imgnextClick();
    void imgtsClick();
    void keypadClick(TImage* key);
    void txttopicDblClick();

    int level() const { return m_level; }
    Judgement judgement() const { return m_judgement; }
    bool advancePending() const { return m_advance.isActive(); }
    int barWidth() const;
    const DrillQuestion& current() const { return m_question; }

    void buttonDown(TImage* button) override;

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void judge(bool fromShowAnswer);
    void stopTimers();
    void showAnswerBox();
    void bump(QLabel* counter);
    QPixmap mark(bool right) const;

    DrillQuestion m_question;
    int m_level = 1;
    int m_seconds = 0;
    Judgement m_judgement = Judgement::None;
    QTimer m_advance; // the pause between a right answer and the next question
    QMap<TImage*, int> m_keyCodes;
};
