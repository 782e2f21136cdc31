#pragma once

#include "PairsForm.h"

// 数字游戏 (拼数字和 / 拼数字差): two tiles whose sum or difference is the
// target disappear together; clear the board within 30 minutes.
class Tfrmnumgame : public PairsForm {
    Q_OBJECT
public:
    explicit Tfrmnumgame(App& app);

    TImage* imgpszc; // mode marker: visible in difference mode

    NumGameRules::Mode mode() const { return m_mode; }
    int target() const { return m_target; }
    GameTile* selected() const;
    // The numbers of the tiles still on the board.
    QList<int> numbersLeft() const;

    void imggzClick();
    void tileClick(GameTile* tile) override;

protected:
    void showEvent(QShowEvent* e) override;
    void startGame(const NumGameRules::Level& level) override;
    QString idleState() const override;
    QString clockText(int seconds) const override;
    QString restClock() const override;
    void timeUp() override;

private:
    NumGameRules::Mode m_mode = NumGameRules::Mode::Sum;
    int m_target = 0;
};
