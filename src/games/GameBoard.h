#pragma once

#include <QColor>
#include <QList>
#include <QPushButton>
#include <QWidget>

class Random;

// A flat tile of a game board: a push button with a face colour and a Tag.
class GameTile : public QPushButton {
    Q_OBJECT
public:
    explicit GameTile(QWidget* parent = nullptr);
    int Tag = -1;
    int index = 0; // place in the board's pool of 81, row-major over 9 × 9
    void setFace(const QColor& face);
    const QColor& face() const { return m_face; }
    // Colours of a tile under the mouse and while pressed; invalid: the face.
    void setStateColours(const QColor& hover, const QColor& pressed);

private:
    void restyle();
    QColor m_face{96, 174, 17};
    QColor m_hover, m_pressed;
};

// The board panel with its pool of 81 tiles (9 × 9), created once. A game
// lays out some of them: neighbouring tiles share their one-pixel border.
class GameBoard : public QWidget {
    Q_OBJECT
public:
    explicit GameBoard(QWidget* parent = nullptr);
    static constexpr int Pool = 81;
    GameTile* tile(int index) const { return m_tiles[index]; }
    GameTile* tile(int row, int col) const { return m_tiles[row * 9 + col]; } // 0-based
    const QList<GameTile*>& tiles() const { return m_tiles; }

    void hideAll();
    // Shows `used` (in reading order) as rows of `cols` tiles of the given
    // size, face colour and font; the rest stay as they are.
    void arrange(const QList<GameTile*>& used, int cols, QSize size, const QColor& face, const QFont& font);
    // Every tile in reading order swaps its place with a tile drawn at a
    // random row and column of the same board.
    void shuffle(Random& random, const QList<GameTile*>& used, int rows, int cols);

signals:
    void tileClicked(GameTile* tile);

private:
    QList<GameTile*> m_tiles;
};
