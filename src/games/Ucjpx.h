#pragma once

#include "GameForm.h"
#include "SortRules.h"

#include <QTimer>
#include <array>

class QFrame;
class QLabel;

// 超级排序: four cards dragged into four slots, from the most, biggest,
// thickest … on the left to the least, smallest, thinnest … on the right.
class Tfrmcjpx : public GameForm {
    Q_OBJECT
public:
    explicit Tfrmcjpx(App& app);

    QLabel* lbltopic;
    QLabel* lblcount;
    QLabel* lblright;
    QLabel* lblwrong;
    QLabel* lblzc;
    QLabel* lblyc;
    std::array<QWidget*, 4> skeyspic{}; // the slots
    std::array<QFrame*, 4> pnl{};       // the cards; pnl[i] belongs in slot i
    std::array<QLabel*, 4> Label{};
    std::array<TImage*, 4> pic{};
    std::array<QWidget*, 4> spic{}; // the frames that take the mouse
    TImage* imgok;
    TImage* imgnext;
    TImage* imgpd;
    QTimer Timer1; // the pause before the next puzzle

    const SortRules::Puzzle& puzzle() const { return m_puzzle; }
    const SortRules::Board& board() const { return m_board; }
    bool picked(int card) const; // the card's frame is shown

    void FormShow();
    void NewPuzzle();
    void NewPuzzle(SortRules::Type type); // a chosen kind, for tests and previews
    void imgokClick();
    void imgnextClick();
    void Timer1Timer();
    // Drags card `card` so that its top-left corner ends at `at` (form
    // coordinates), as the mouse does.
    void dragCard(int card, QPoint at);

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void start(const SortRules::Puzzle& p);
    void placeCards();
    void pickUp(int card);
    void drop(int card);

    SortRules::Puzzle m_puzzle;
    SortRules::Board m_board;
    int m_dragging = -1;
    QPoint m_grab; // where the card was taken, inside it
};
