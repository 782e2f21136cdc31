/*
 * Declares the brain-teaser form. Its widgets are public members created in the constructor, its
 * handler methods follow the form's events, and m_current holds the 1-based number of the question
 * shown.
 */
#pragma once

#include "controls/SkinnedForm.h"

#include <QTimer>

class FlatCheckBox;
class FlatComboBox;
class QLabel;
class QLineEdit;
class StyledText;

// The brain teasers: one question at a time from the fun-material database,
// the answer shown on request or always.
class Tfrmjzw : public SkinnedForm {
    Q_OBJECT
public:
    explicit Tfrmjzw(App& app);
    ~Tfrmjzw() override;

    TImage* Image0;
    StyledText* lbltopic;
    QLabel* lblkey;
    TImage* imgkeyok;
    FlatComboBox* cmblist;
    FlatCheckBox* chkkey;
    TImage *imgback, *imgnext, *imgkey;
    TImage *imgbz, *imgmini, *imgclose, *imgexit;
    QLineEdit* txthide;
    QTimer Timer1;

    void FormShow();
    void showQuestion(int n); // 1-based
    void cmblistChange();
    void imgbackClick();
    void imgnextClick();
    void imgkeyClick();
    void chkkeyClick();
    void Timer1Timer();
    void helpClick();
    int current() const { return m_current; }
    int count() const;
    bool answerShown() const;

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool functionKey(int key);
    void showAnswer(bool on);
    // Equals the combo box index plus one once a question is shown; 0 means none is loaded, which
    // imgkeyClick and Timer1Timer check before showing the answer.
    int m_current = 0;
};
