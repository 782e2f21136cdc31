#pragma once

#include "GameForm.h"
#include "NumGameRules.h"

#include <QTimer>
#include <array>
#include <functional>

class GameBoard;
class GameTile;
class QLabel;
class QRadioButton;

// What number pairs and match pairs share: the board of 81 tiles with its
// background picture, the four levels, start and rules buttons, the state
// line and the 30-minute clock.
class PairsForm : public GameForm {
    Q_OBJECT
public:
    static const QColor Face, Hover, Pressed;

    PairsForm(App& app, const QString& className, const QString& title);

    TImage* imgbgpic; // the window's background
    GameBoard* pnlmain;
    TImage* boardPicture; // "imgbg": the board's background, one of the library's pictures
    QLabel* lblstate;
    QLabel* lbltime;
    std::array<QRadioButton*, 4> rb{};
    TImage* imgnext;
    TImage* imggz;
    TImage* imghelp;
    QTimer Timer1;
    int clockTag = 0;

    // Run when the window closes (the game centre shows itself again).
    std::function<void()> closed;

    bool running() const { return Timer1.isActive(); }
    int checkedLevel() const; // 1 … 4
    // The tiles of the board in play, row-major as they were laid out.
    const QList<GameTile*>& used() const { return m_used; }
    int pairsCleared() const { return m_cleared; }
    int pairsNeeded() const { return m_needed; }

    void imgnextClick();
    virtual void Timer1Timer();

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

    // The game's own start: numbers on the tiles, state line, message.
    virtual void startGame(const NumGameRules::Level& level) = 0;
    virtual void tileClick(GameTile* tile) = 0;
    virtual QString idleState() const = 0;
    virtual QString clockText(int seconds) const = 0;
    virtual QString restClock() const = 0;
    virtual void timeUp() = 0;

    void FormShow();
    void loadBoardPicture();
    // Lays out rows × cols tiles with the given texts and tags, then shuffles them.
    void buildBoard(const NumGameRules::Level& level, const QStringList& texts, const QList<int>& tags);
    void clearPair(GameTile* a, GameTile* b);
    bool won() const { return m_cleared >= m_needed; }
    void startClock();
    void stopClock();

private:
    QList<GameTile*> m_used;
    int m_cleared = 0;
    int m_needed = 0;
};
