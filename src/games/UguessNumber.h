#pragma once

#include "GameForm.h"
#include "GuessRules.h"

#include <QTimer>
#include <array>
#include <functional>

class QLabel;
class TIListBox;

// 猜数字: four hidden different digits, found by guesses answered "mAnB",
// within 16 guesses and 20 minutes.
class TfrmguessNumber : public GameForm {
    Q_OBJECT
public:
    explicit TfrmguessNumber(App& app);

    std::array<QLabel*, 4> digits{}; // lbla … lbld
    QWidget* shpshow;                // the cursor frame; Tag: its position 1 … 4 (0 when no game runs)
    int cursorTag = 0;
    std::array<TImage*, 4> imgnum{}; // imgnumA … imgnumD
    TImage* imgmove;                 // auto-advance marker (visible = on)
    QLabel* lblmove;
    QWidget* shpmove;
    TIListBox* cmbshow;
    QLabel* lblkeyinfo;
    QLabel* lblkey;
    TImage* imgpd;
    QLabel* lbltime;
    std::array<TImage*, 10> keypad{}; // imgzero … imgnine
    TImage* imgbegin;
    TImage* imgclear;
    TImage* imgok;
    TImage* imgkey;
    TImage* imggz;
    TImage* imghelp;
    QTimer Timer1; // cursor blink, 500 ms
    QTimer Timer2; // the clock, 1 s
    int clockTag = 0;

    // Run when the window closes (the game centre shows itself again).
    std::function<void()> closed;

    bool running() const { return Timer2.isActive(); }
    const GuessRules::Code& code() const { return m_code; }
    GuessRules::Entry entry() const;
    bool autoAdvance() const;

    void FormShow();
    void imgbeginClick();
    void digitClick(int digit);
    void moveCursor(int position); // 1 … 4
    void enterKey();
    void imgclearClick();
    void imgokClick();
    void imgkeyClick();
    void imggzClick();
    void lblmoveClick();
    void Timer1Timer();
    void Timer2Timer();

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void startGame();
    void stopGame();
    bool handleKey(QKeyEvent* e);
    void showRight(const char* title, const char* text);
    void showWrong(const char* info);
    void viewAnswer(bool ask);

    GuessRules::Code m_code{};
};
