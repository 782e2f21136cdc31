#pragma once

#include "EquationRules.h"
#include "GameForm.h"

#include <QMap>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class StyledText;

// 趣味算式: an endless series of reasoning puzzles, answered with the keyboard
// or the keypad, with a hint, the worked answer and a copy of the puzzle.
class Tfrmqwss : public GameForm {
    Q_OBJECT
public:
    explicit Tfrmqwss(App& app);

    StyledText* lbltitle;
    QWidget* pnlgl;
    QList<QLabel*> gridCells; // lbl1 … lbl16
    QLineEdit* txtkey;
    QWidget* pnlpen;
    TImage* imgpd;
    QLabel* lblcount;
    QLabel* lblright;
    QLabel* lblwrong;
    QLabel* lbltime;
    GameClock* clock;
    TImage* imgnext;
    TImage* imgok;
    TImage* imgkey;
    TImage* imghint;
    TImage* imgcopy;
    TImage* imghelp;
    QList<TImage*> keypad; // imgzero … imgnine, imgpoint, imgbreak, imgclear
    QPlainTextEdit* memotopic;

    const EquationRules::Puzzle& puzzle() const { return m_puzzle; }
    bool answerShown() const { return m_answerShown; }

    void FormShow();
    void imgnextClick();
    void imgokClick();
    void imgkeyClick();
    void imghintClick();
    void imgcopyClick();
    void keypadClick(TImage* key);

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void judge(bool withSound);
    EquationRules::Puzzle m_puzzle;
    bool m_answerShown = false;
    QMap<TImage*, QString> m_keyHints;
};
