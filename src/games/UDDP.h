#pragma once

#include "PairsForm.h"

// 对对碰: every number hides under two tiles; turn two with the same number to
// clear them, and clear the board within 30 minutes.
class TfrmDDP : public PairsForm {
    Q_OBJECT
public:
    explicit TfrmDDP(App& app);

    GameTile* turnedUp() const;
    void imggzClick();
    void tileClick(GameTile* tile) override;

protected:
    void startGame(const NumGameRules::Level& level) override;
    QString idleState() const override;
    QString clockText(int seconds) const override;
    QString restClock() const override;
    void timeUp() override;
};
