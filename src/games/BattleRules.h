#pragma once

#include <QList>
#include <QSize>
#include <QString>

class Random;

// Number battle: a board of number tiles and a task; the child chooses every
// tile that fulfils it.
namespace BattleRules {

struct Tile {
    QString text; // a number or a small sum or difference
    qint64 value = 0;
    int Tag = -1; // 1 for a target, −1 otherwise
};

struct Puzzle {
    int layout = 1; // 1 … 4
    int type = 1;   // per layout: 1 … 3 (layout 2: 1 … 2)
    int rows = 3, cols = 5;
    QSize tileSize{123, 126};
    QString topic;
    int interval = 250; // progress tick, ms
    bool shuffle = true;
    QList<Tile> tiles; // rows × cols, row-major; tiles[0] is filled first
    int targetCount() const;
    // Closest-sum puzzles: the sum's addend and the sum aimed at.
    qint64 addend = 0, aim = 0;
};

// The 65 primes from 2 to 313.
const QList<int>& primes();

Puzzle generate(Random& random); // layout and type drawn
Puzzle generate(Random& random, int layout, int type);
int typesOf(int layout);

inline constexpr int PerTenth = 42; // the bar is full after 421 ticks

// The answer list: the chosen tiles in the order they were chosen. Each entry
// remembers its tile, so two tiles showing the same text stay apart.
class Choice {
public:
    // Chooses the tile, or unchooses it when it is already chosen. Returns
    // whether it is chosen afterwards.
    bool toggle(int tile);
    // Removes the entry at `row` and returns its tile (−1 when out of range).
    int removeAt(int row);
    void clear() { m_tiles.clear(); }
    bool isChosen(int tile) const { return m_tiles.contains(tile); }
    int rowOf(int tile) const { return int(m_tiles.indexOf(tile)); }
    const QList<int>& tiles() const { return m_tiles; }
    int size() const { return int(m_tiles.size()); }

private:
    QList<int> m_tiles;
};

// Right when something is chosen, as many entries as targets, and every target chosen.
bool isRight(const Puzzle& puzzle, const Choice& choice);

inline constexpr const char* RulesTitle = "《决战数字》游戏说明！";
QString rulesText();

} // namespace BattleRules
