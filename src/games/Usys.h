#pragma once

#include "CountRules.h"
#include "GameForm.h"

#include <QTimer>
#include <array>

class QLabel;

// 数一数: how many of one object on a board of twenty pictures, or how many
// cubes, triangles, squares … in one large figure; four numbers to choose from.
class Tfrmsys : public GameForm {
    Q_OBJECT
public:
    explicit Tfrmsys(App& app);

    QLabel* lblabout;
    QLabel* lblcount;
    QLabel* lblright;
    QLabel* lblwrong;
    TImage* imglarge;
    std::array<TImage*, 20> imgsmall{}; // imgsmall1 … imgsmall20
    std::array<TImage*, 4> choice{};    // imga … imgd
    std::array<QLabel*, 4> lbl{};       // lbla … lbld
    std::array<QString, 4> choiceHint;  // "1" for the right choice, "0" for the others
    TImage* imgok;
    TImage* imgnext;
    TImage* imgpd;
    QTimer Timer1; // the pause before the next puzzle

    const CountRules::Puzzle& puzzle() const { return m_puzzle; }

    void FormShow();
    void NewPuzzle();
    void NewPuzzle(int kind); // a chosen kind, for tests and previews
    void showPuzzle(const CountRules::Puzzle& p);
    void choiceClick(int index); // 0 … 3
    void imgokClick();
    void imgnextClick();
    void Timer1Timer();

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void setHot(int index, bool hot);
    void markAt(int index, bool right);

    CountRules::Puzzle m_puzzle;
};
