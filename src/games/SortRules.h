#pragma once

#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>
#include <array>

class Random;

// Super sort: four cards to be put in order into four slots, from the most,
// biggest, thickest … on the left to the least, smallest, thinnest … on the
// right. Card i always belongs in slot i; only the cards' starting places vary.
namespace SortRules {

enum Type { Counts = 0, Sizes, Thickness, Width, Height, Length, Speeds };
inline constexpr int Types = 7;

inline constexpr std::array<int, 4> HomeLefts{98, 285, 472, 660};
inline constexpr int HomeTop = 404;
inline constexpr std::array<int, 4> SlotLefts{159, 309, 459, 610};
inline constexpr int SlotTop = 192;
inline constexpr int SlotSize = 132; // slots and cards alike
inline constexpr int CardFont = 26;  // points

struct Card {
    QString text;              // symbols (rows joined by "\r"), a number or a speed
    int pointSize = CardFont;  // of the card's text
    QRect box{0, 0, 130, 130}; // the picture's box inside the card, when there is one
};

// A speed: "每" + time unit + number + distance unit.
enum class Unit { Hour, Minute, Second };
struct Speed {
    Unit unit = Unit::Hour;
    qint64 number = 0;
};
qint64 metresPerHour(const Speed& s);
QString speedText(const Speed& s);

struct Puzzle {
    int arrangement = 0; // K: which card starts at which home place
    Type type = Counts;
    int variant = 0; // counts: pattern 0 … 4; sizes: 1 … 3; speeds: unit assignment 1 … 7
    QString left, right, topic;
    std::array<Card, 4> cards;
    QString picturePrefix; // empty: no picture
    int pictureNumber = 0;
    std::array<Speed, 4> speeds{}; // speed puzzles
    QString pictureName() const;   // prefix + number, e.g. "cuxi7"
};

Puzzle generate(Random& random);
Puzzle generate(Random& random, Type type); // the arrangement still drawn

// Cards at the home places 0 … 3, left to right, for arrangement K (0 … 5).
const std::array<int, 4>& homeOrder(int arrangement);

// How many pictures each picture kind has in the library.
struct PictureSet {
    const char* prefix;
    int count;
};
const std::array<PictureSet, 5>& pictureSets();
QStringList allPictureNames();

// The slot (0 … 3) that takes a card dropped with its top-left corner at
// `at`: the first within half a slot in both directions, or −1.
int slotAt(QPoint at);

// Where the four cards are: at home (−1) or in slot 0 … 3.
class Board {
public:
    Board() { place.fill(-1); }
    std::array<int, 4> place;
    int occupant(int slot) const; // the card in the slot, or −1
    // Drops `card` with its top-left at `at`. A slot takes it and sends its
    // former occupant home; without a slot the card goes home. A card already
    // in a slot may be picked up again. Returns the card sent home by the
    // drop (the occupant), or −1.
    int drop(int card, QPoint at);
    bool right() const; // every card in its own slot
    QPoint position(int card, int arrangement) const;
};

} // namespace SortRules
