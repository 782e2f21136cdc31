/*
 * Builds the sorting puzzles and tracks where their cards sit. generate draws an arrangement and a
 * type. fill then sets the labels, the topic and the four cards so that card 0 is always the most,
 * biggest or fastest and card 3 the least. It does this with symbol counts, point sizes, falling
 * numbers, one shared picture with shrinking boxes, or speeds in mixed units compared in metres
 * per hour. Board records the slot of each card as drop moves it. right checks that card i sits in
 * slot i, and position turns a card's slot or home place into screen coordinates.
 */
#include "SortRules.h"

#include "platform/Random.h"

#include <QList>

namespace SortRules {

namespace {

// Narrows Random::between to int; the bounds are inclusive, as the header's ranges show (counts
// pattern 0 … 4 is drawn with 0, 4).
int draw(Random& r, int lo, int hi) {
    return int(r.between(lo, hi));
}

const QStringList& countSymbols() {
    static const QStringList s{QStringLiteral("★"), QStringLiteral("☆"), QStringLiteral("●"),
                               QStringLiteral("○"), QStringLiteral("◆"), QStringLiteral("◇"),
                               QStringLiteral("□"), QStringLiteral("¤"), QStringLiteral("Δ")};
    return s;
}

const QStringList& sizeSymbols() {
    // Size symbols are drawn from this list, which lacks the ¤ that countSymbols has.
    static const QStringList s{QStringLiteral("★"), QStringLiteral("☆"), QStringLiteral("●"),
                               QStringLiteral("○"), QStringLiteral("◆"), QStringLiteral("◇"),
                               QStringLiteral("□"), QStringLiteral("Δ")};
    return s;
}

// The rows of symbols on cards 1 … 4, top to bottom, for the five patterns.
const std::array<std::array<QList<int>, 4>, 5>& countPatterns() {
    // Each number is a row length, and each card's total falls strictly from card 0 to card 3, so
    // the count order matches the slot order: pattern 0 gives 9, 7, 6, 4 symbols and pattern 4
    // gives 7, 5, 3, 2.
    static const std::array<std::array<QList<int>, 4>, 5> t{{
        {{{3, 3, 3}, {2, 3, 2}, {3, 2, 1}, {1, 3}}},
        {{{3, 2, 3}, {1, 2, 3}, {3, 2}, {3}}},
        {{{2, 2, 3}, {1, 3, 1}, {3, 1}, {1}}},
        {{{3, 3, 3}, {3, 3, 2}, {3, 2, 1}, {2, 3}}},
        {{{1, 3, 3}, {2, 2, 1}, {1, 1, 1}, {2}}},
    }};
    return t;
}

// Boxes of pictures 2 … 4; picture 1 fills the card.
void squareBoxes(Puzzle& p) {
    // Card 0 keeps the default 130×130 box; each smaller box stays centred at 65, 65 (10 + 110/2,
    // 20 + 90/2, 30 + 70/2), so the pictures shrink around one centre.
    p.cards[1].box = QRect(10, 10, 110, 110);
    p.cards[2].box = QRect(20, 20, 90, 90);
    p.cards[3].box = QRect(30, 30, 70, 70);
}
void narrowBoxes(Puzzle& p) {
    // Only the width shrinks, still centred at x = 65; every box keeps the full 130 height from y
    // = 1.
    p.cards[1].box = QRect(10, 1, 110, 130);
    p.cards[2].box = QRect(20, 1, 90, 130);
    p.cards[3].box = QRect(30, 1, 70, 130);
}

// One picture number serves all four cards; the count passed in must agree with pictureSets, or
// allPictureNames will not list every name fill can draw.
void pictures(Random& r, Puzzle& p, const char* prefix, int count) {
    p.picturePrefix = QString::fromLatin1(prefix);
    p.pictureNumber = draw(r, 1, count);
}

// The unit pairs of cards 1 … 4 for the seven assignments (h, m, s).
const std::array<std::array<Unit, 4>, 7>& unitTable() {
    using enum Unit;
    // Row variant − 1 gives each card's unit; fill derives the numbers so the fast-to-slow order
    // holds whatever units are mixed.
    static const std::array<std::array<Unit, 4>, 7> t{{
        {Hour, Hour, Minute, Second},
        {Hour, Minute, Second, Hour},
        {Minute, Second, Hour, Hour},
        {Second, Hour, Hour, Minute},
        {Minute, Hour, Second, Hour},
        {Hour, Second, Hour, Minute},
        {Hour, Second, Minute, Minute},
    }};
    return t;
}

// Converts a speed number to metres per hour: km/h times 1000, m/min times 60, m/s times 3600;
// Second breaks out to the shared return after the switch.
qint64 factor(Unit u) {
    switch (u) {
    case Unit::Hour:
        return 1000;
    case Unit::Minute:
        return 60;
    case Unit::Second:
        break;
    }
    return 3600;
}

} // namespace

qint64 metresPerHour(const Speed& s) {
    return s.number * factor(s.unit);
}

QString speedText(const Speed& s) {
    switch (s.unit) {
    case Unit::Hour:
        return QStringLiteral("每小时%1千米").arg(s.number);
    case Unit::Minute:
        return QStringLiteral("每分钟%1米").arg(s.number);
    case Unit::Second:
        break;
    }
    return QStringLiteral("每秒%1米").arg(s.number);
}

QString Puzzle::pictureName() const {
    // An empty prefix marks a text card, so no name is built.
    return picturePrefix.isEmpty() ? QString() : picturePrefix + QString::number(pictureNumber);
}

const std::array<int, 4>& homeOrder(int arrangement) {
    static const std::array<std::array<int, 4>, 6> t{{
        {0, 1, 2, 3},
        {1, 0, 3, 2},
        {1, 3, 0, 2},
        {3, 1, 2, 0},
        {0, 3, 2, 1},
        {2, 3, 1, 0},
    }};
    // Out-of-range arrangements are clamped into 0 … 5; each row is a permutation of the four
    // cards, giving the card at home place 0 … 3.
    return t[size_t(qBound(0, arrangement, 5))];
}

const std::array<PictureSet, 5>& pictureSets() {
    static const std::array<PictureSet, 5> t{{
        {"daxiao", 26},
        {"cuxi", 11},
        {"kuanzhai", 8},
        {"gaoai", 15},
        {"changduan", 11},
    }};
    return t;
}

QStringList allPictureNames() {
    // Lists prefix + 1 … prefix + count for each set, 71 names in all.
    QStringList names;
    for (const PictureSet& s : pictureSets())
        for (int n = 1; n <= s.count; ++n)
            names << QString::fromLatin1(s.prefix) + QString::number(n);
    return names;
}

namespace {

void fill(Random& r, Puzzle& p) {
    switch (p.type) {
    case Counts: {
        p.left = QStringLiteral("多");
        p.right = QStringLiteral("少");
        p.topic = QStringLiteral("请按数量的多少，从多到少排列！");
        const QString symbol = countSymbols()[draw(r, 0, int(countSymbols().size()) - 1)];
        p.variant = draw(r, 0, 4);
        for (size_t c = 0; c < 4; ++c) {
            QStringList rows;
            // Pattern 0, card 0 becomes three rows of three symbols joined by carriage returns.
            for (int n : countPatterns()[size_t(p.variant)][c])
                rows << symbol.repeated(n);
            p.cards[c].text = rows.join(QLatin1Char('\r'));
        }
        break;
    }
    case Sizes:
        p.left = QStringLiteral("大");
        p.right = QStringLiteral("小");
        // Variant 1 uses a picture, 2 one symbol at falling point sizes, 3 four numbers.
        p.variant = draw(r, 1, 3);
        if (p.variant == 1) {
            p.topic = QStringLiteral("请按从大到小的顺序排列各图！");
            pictures(r, p, "daxiao", 26);
            squareBoxes(p);
        } else if (p.variant == 2) {
            p.topic = QStringLiteral("请按从大到小的顺序排列各图！");
            const QString symbol = sizeSymbols()[draw(r, 0, int(sizeSymbols().size()) - 1)];
            static const std::array<int, 4> sizes{100, 80, 60, 40};
            for (size_t c = 0; c < 4; ++c) {
                p.cards[c].text = symbol;
                p.cards[c].pointSize = sizes[c];
            }
        } else {
            p.topic = QStringLiteral("请按从大到小的顺序排列各数！");
            // Each draw stays below the previous number and no lower than the next draw's floor,
            // so every range is non-empty and the numbers fall strictly; n1 = 9 leaves n2 in 7 …
            // 8, then n3 in 4 … n2 − 1 and n4 in 0 … n3 − 1.
            const int n1 = draw(r, 9, 99);
            const int n2 = draw(r, 7, n1 - 1);
            const int n3 = draw(r, 4, n2 - 1);
            const int n4 = draw(r, 0, n3 - 1);
            const std::array<int, 4> n{n1, n2, n3, n4};
            for (size_t c = 0; c < 4; ++c) {
                p.cards[c].text = QString::number(n[c]);
                p.cards[c].pointSize = 40;
            }
        }
        break;
    case Thickness:
        p.left = QStringLiteral("粗");
        p.right = QStringLiteral("细");
        p.topic = QStringLiteral("请按从粗到细的顺序排列各图！");
        pictures(r, p, "cuxi", 11);
        narrowBoxes(p);
        break;
    case Width:
        p.left = QStringLiteral("宽");
        p.right = QStringLiteral("窄");
        p.topic = QStringLiteral("请按从宽到窄的顺序排列各图！");
        pictures(r, p, "kuanzhai", 8);
        narrowBoxes(p);
        break;
    case Height:
        p.left = QStringLiteral("高");
        p.right = QStringLiteral("矮");
        p.topic = QStringLiteral("请按从高到矮的顺序排列各图！");
        pictures(r, p, "gaoai", 15);
        squareBoxes(p);
        break;
    case Length:
        p.left = QStringLiteral("长");
        p.right = QStringLiteral("短");
        p.topic = QStringLiteral("请按从长到短的顺序排列各图！");
        pictures(r, p, "changduan", 11);
        squareBoxes(p);
        break;
    case Speeds: {
        p.left = QStringLiteral("快");
        p.right = QStringLiteral("慢");
        p.topic = QStringLiteral("请按从快到慢的顺序排列数据！");
        p.variant = draw(r, 1, 7);
        const auto& units = unitTable()[size_t(p.variant - 1)];
        for (size_t c = 0; c < 4; ++c)
            p.speeds[c].unit = units[c];
        // From the slowest card up, each strictly faster than the one after it.
        p.speeds[3].number = draw(r, 1, 99);
        for (int c = 2; c >= 0; --c) {
            // base is the next card's speed in this card's unit, rounded down, so base + 1 is
            // strictly faster. With units Hour, Hour, Minute, Second, 10 m/s is 36000 m/h; the
            // minute base 600 gives 601 … 700, say 650 (39000 m/h); the hour base 39 gives 40 …
            // 139, and 40 km/h is 40000 m/h.
            const qint64 base = metresPerHour(p.speeds[size_t(c + 1)]) / factor(p.speeds[size_t(c)].unit);
            p.speeds[size_t(c)].number = r.between(base + 1, base + 100);
        }
        for (size_t c = 0; c < 4; ++c)
            p.cards[c].text = speedText(p.speeds[c]);
        break;
    }
    }
}

} // namespace

Puzzle generate(Random& r) {
    Puzzle p;
    // Six arrangements, one per homeOrder row; the type covers all Types values.
    p.arrangement = draw(r, 0, 5);
    p.type = Type(draw(r, 0, Types - 1));
    fill(r, p);
    return p;
}

Puzzle generate(Random& r, Type type) {
    Puzzle p;
    p.arrangement = draw(r, 0, 5);
    p.type = type;
    fill(r, p);
    return p;
}

// SlotLefts are 150 apart, more than SlotSize, so at most one slot lies within 66 of x; the test
// is strict, so a point exactly 66 away misses. A drop at (200, 210) is 41 and 18 from slot 0 and
// lands there.
int slotAt(QPoint at) {
    for (int s = 0; s < 4; ++s)
        if (qAbs(at.x() - SlotLefts[size_t(s)]) < SlotSize / 2 && qAbs(at.y() - SlotTop) < SlotSize / 2)
            return s;
    return -1;
}

int Board::occupant(int slot) const {
    for (int c = 0; c < 4; ++c)
        if (place[size_t(c)] == slot)
            return c;
    return -1;
}

int Board::drop(int card, QPoint at) {
    const int slot = slotAt(at);
    // Outside every slot the card goes home; no other card moves, so the result is −1.
    if (slot < 0) {
        place[size_t(card)] = -1;
        return -1;
    }
    // A card moved from one slot to another leaves its old slot empty by itself, since place is
    // kept per card.
    const int former = occupant(slot);
    if (former >= 0 && former != card)
        place[size_t(former)] = -1;
    place[size_t(card)] = slot;
    // Dropping a card back into its own slot displaces nobody, so the result is −1 rather than the
    // card itself.
    return former == card ? -1 : former;
}

bool Board::right() const {
    for (int c = 0; c < 4; ++c)
        if (place[size_t(c)] != c)
            return false;
    return true;
}

QPoint Board::position(int card, int arrangement) const {
    const int slot = place[size_t(card)];
    if (slot >= 0)
        return {SlotLefts[size_t(slot)], SlotTop};
    // A card not in a slot sits at the home place where homeOrder lists it for this arrangement.
    const auto& order = homeOrder(arrangement);
    for (size_t h = 0; h < 4; ++h)
        if (order[h] == card)
            return {HomeLefts[h], HomeTop};
    return {};
}

} // namespace SortRules
