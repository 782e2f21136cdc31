#pragma once

#include "BattleRules.h"
#include "GameForm.h"

#include <QTimer>

class GameBoard;
class GameTile;
class QLabel;
class QListWidget;

// 决战数字: a board of number tiles and a task; the child picks every tile
// that fulfils it before the progress bar is full. All or nothing.
class Tfrmjzsz : public GameForm {
    Q_OBJECT
public:
    explicit Tfrmjzsz(App& app);

    static const QColor Normal, Chosen, Revealed;

    GameBoard* pnlmain;
    QListWidget* cmbshow;
    QLabel* Label1;
    QLabel* lbltopic;
    TImage* imgpd;
    TImage* imgstate;
    QLabel* lblper;
    QLabel* lbltime;
    TImage* imgnext;
    TImage* imgok;
    TImage* imgdell;
    TImage* imggz;
    QTimer Timer1; // progress
    GameClock* clock;

    const BattleRules::Puzzle& puzzle() const { return m_puzzle; }
    const BattleRules::Choice& choice() const { return m_choice; }
    GameTile* tileOf(int index) const; // the puzzle's tile `index` (row-major)
    bool judged() const { return m_judged; }

    void NewPuzzle();
    void NewPuzzle(int layout, int type); // a chosen kind of board, for tests
    void tileClick(GameTile* tile);
    void imgdellClick();
    void imgokClick();
    void imggzClick();
    void Timer1Timer();

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void start(const BattleRules::Puzzle& p);
    void refreshList();
    BattleRules::Puzzle m_puzzle;
    BattleRules::Choice m_choice;
    bool m_judged = false;
};
