/*
 * Checks the sort game's rules without any widgets. generate builds a Puzzle from a SeededRandom,
 * so each seed gives a repeatable puzzle, and Board tracks which of the four slots each card
 * occupies. The puzzle tests sweep thousands of seeds, assert invariants on every result, then
 * check that each type and variant appeared at least once. The board tests replay fixed drop
 * positions against the slot and home coordinates in SortRules.
 */
#include "games/SortRules.h"
#include "platform/Random.h"

#include <QSet>
#include <QtTest>

using namespace SortRules;

class TestSortRules : public QObject {
    Q_OBJECT
private slots:
    void puzzlesRunFromMostToLeast();
    void speedsAreStrictlyOrdered();
    void arrangementsArePermutations();
    void snapping_data();
    void snapping();
    void dropsAndEviction();
};

namespace {

// The symbols on a counting card, whatever the rows.
int symbolCount(const QString& text) {
    // Rows are separated by carriage returns, so removing them leaves one character per symbol.
    return int(QString(text).remove(QLatin1Char('\r')).size());
}

} // namespace

void TestSortRules::puzzlesRunFromMostToLeast() {
    const QStringList names = allPictureNames();
    QCOMPARE(names.size(), 71);
    QSet<int> types, sizeVariants;
    for (quint64 seed = 1; seed <= 4000; ++seed) {
        SeededRandom r(seed);
        const Puzzle p = generate(r);
        types.insert(p.type);
        QVERIFY(p.arrangement >= 0 && p.arrangement <= 5);
        QVERIFY(!p.left.isEmpty() && !p.right.isEmpty() && p.topic.endsWith(QStringLiteral("！")));
        if (!p.picturePrefix.isEmpty()) {
            QVERIFY2(names.contains(p.pictureName()), qPrintable(p.pictureName()));
            // The first box fills the whole 130 by 130 card.
            QCOMPARE(p.cards[0].box, QRect(0, 0, 130, 130));
            // Each later box is smaller: narrower, and for the square kinds lower too.
            for (size_t c = 1; c < 4; ++c) {
                QVERIFY(p.cards[c].box.width() < p.cards[c - 1].box.width());
                const bool narrow = p.type == Thickness || p.type == Width;
                // Thickness and Width boxes keep full height and only narrow; the other picture
                // kinds stay square.
                QCOMPARE(p.cards[c].box.height(), narrow ? 130 : p.cards[c].box.width());
                // For a box 90 wide, x must be 20, leaving 20 pixels on each side.
                QCOMPARE(2 * p.cards[c].box.x() + p.cards[c].box.width(), 130); // centred in the card
            }
        }
        switch (p.type) {
        case Counts:
            for (size_t c = 1; c < 4; ++c)
                QVERIFY(symbolCount(p.cards[c].text) < symbolCount(p.cards[c - 1].text));
            for (const Card& c : p.cards)
                for (const QString& row : c.text.split(QLatin1Char('\r')))
                    QVERIFY(row.size() >= 1 && row.size() <= 3);
            break;
        case Sizes:
            sizeVariants.insert(p.variant);
            // Variant 1 uses pictures, variant 2 one symbol shrinking from 100 to 40 points,
            // variant 3 numbers falling within 0 to 99.
            if (p.variant == 1)
                QVERIFY(p.pictureName().startsWith(QStringLiteral("daxiao")));
            if (p.variant == 2) {
                QCOMPARE(p.cards[0].pointSize, 100);
                QCOMPARE(p.cards[3].pointSize, 40);
                QVERIFY(p.cards[0].text == p.cards[3].text && p.cards[0].text != QStringLiteral("¤"));
            }
            if (p.variant == 3) {
                QVERIFY(p.cards[0].text.toInt() <= 99 && p.cards[3].text.toInt() >= 0);
                for (size_t c = 1; c < 4; ++c)
                    QVERIFY(p.cards[c].text.toInt() < p.cards[c - 1].text.toInt());
            }
            break;
        case Speeds:
            for (const Card& c : p.cards)
                QVERIFY(c.text.startsWith(QStringLiteral("每")));
            break;
        default:
            QVERIFY(!p.picturePrefix.isEmpty());
        }
    }
    // These pass only if the 4000 seeds happen to cover every type and all three size variants.
    QCOMPARE(types.size(), Types);
    QCOMPARE(sizeVariants.size(), 3);
}

void TestSortRules::speedsAreStrictlyOrdered() {
    QSet<int> assignments;
    // 20000 seeds are swept so that all seven variants appear.
    for (quint64 seed = 1; seed <= 20000; ++seed) {
        SeededRandom r(seed);
        const Puzzle p = generate(r, Speeds);
        assignments.insert(p.variant);
        for (size_t c = 0; c < 4; ++c) {
            QVERIFY(p.speeds[c].number >= 1);
            QCOMPARE(p.cards[c].text, speedText(p.speeds[c]));
            // Order is judged after conversion to metres per hour, not by the shown number.
            if (c > 0)
                QVERIFY2(metresPerHour(p.speeds[c - 1]) > metresPerHour(p.speeds[c]),
                         qPrintable(p.cards[c - 1].text + QLatin1Char(' ') + p.cards[c].text));
        }
    }
    QCOMPARE(assignments.size(), 7);
    // The units convert into metres per hour.
    QCOMPARE(metresPerHour({Unit::Hour, 3}), 3000);
    // Minutes are multiplied by 60 (50 gives 3000) and seconds by 3600 (2 gives 7200); hours count
    // as kilometres, so 3 gives 3000.
    QCOMPARE(metresPerHour({Unit::Minute, 50}), 3000);
    QCOMPARE(metresPerHour({Unit::Second, 2}), 7200);
    QCOMPARE(speedText({Unit::Minute, 35}), QStringLiteral("每分钟35米"));
    QCOMPARE(speedText({Unit::Hour, 120}), QStringLiteral("每小时120千米"));
}

void TestSortRules::arrangementsArePermutations() {
    // Sorting each home order must give 0 to 3, so every one of the six arrangements is a
    // permutation.
    for (int k = 0; k < 6; ++k) {
        std::array<int, 4> order = homeOrder(k);
        std::sort(order.begin(), order.end());
        QCOMPARE(order, (std::array<int, 4>{0, 1, 2, 3}));
    }
    QCOMPARE(homeOrder(0), (std::array<int, 4>{0, 1, 2, 3}));
    QCOMPARE(homeOrder(5), (std::array<int, 4>{2, 3, 1, 0}));
    // Home places never line up with a slot.
    for (int home : HomeLefts)
        for (int slot : SlotLefts)
            QVERIFY(home != slot);
}

void TestSortRules::snapping_data() {
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<int>("slot");
    QTest::newRow("on slot 1") << QPoint(159, 192) << 0;
    // Slot 4 starts at x 610; 65 pixels off in both directions is still inside, while 66 is
    // outside, as the next two rows show.
    QTest::newRow("just inside slot 4") << QPoint(610 + 65, 192 - 65) << 3;
    QTest::newRow("half a slot away") << QPoint(159 + 66, 192) << -1;
    QTest::newRow("too low") << QPoint(309, 192 + 66) << -1;
    // Slot lefts 309 and 459 are 91 and 59 pixels from x 400, so index 2 is the only one in reach.
    QTest::newRow("between 2 and 3, nearer 3") << QPoint(400, 200) << 2;
    // A card overlapping two slots goes where it is within half a slot.
    QTest::newRow("overlapping 1 and 2") << QPoint(224, 180) << 0;
    // y 404 is more than 65 below the slot row at 192.
    QTest::newRow("home row") << QPoint(98, 404) << -1;
}

void TestSortRules::snapping() {
    QFETCH(QPoint, at);
    QFETCH(int, slot);
    QCOMPARE(slotAt(at), slot);
}

void TestSortRules::dropsAndEviction() {
    Board b;
    // drop returns the card it evicted, or -1 when none was.
    QCOMPARE(b.drop(2, {159, 192}), -1); // card 3 into slot 1
    QCOMPARE(b.place[2], 0);
    QCOMPARE(b.position(2, 0), QPoint(159, 192));
    // Another card on the same slot sends the occupant home.
    QCOMPARE(b.drop(0, {170, 200}), 2);
    QCOMPARE(b.place[2], -1);
    QCOMPARE(b.position(2, 3), QPoint(HomeLefts[2], HomeTop)); // arrangement 3: card 3 third from left
    // A card in a slot can be picked up again: into another slot, or home.
    QCOMPARE(b.drop(0, {309, 192}), -1);
    QCOMPARE(b.occupant(0), -1);
    QCOMPARE(b.occupant(1), 0);
    // A drop on the home row takes the card out of its slot.
    QCOMPARE(b.drop(0, {500, 404}), -1);
    QCOMPARE(b.place[0], -1);
    // Dropping a card back on its own slot keeps it there.
    b.drop(1, {309, 192});
    // The occupant is the dropped card itself, so nothing is evicted and -1 comes back.
    QCOMPARE(b.drop(1, {315, 190}), -1);
    QCOMPARE(b.place[1], 1);
    QVERIFY(!b.right());
    b.drop(0, {159, 192});
    b.drop(2, {459, 192});
    QVERIFY(!b.right()); // card 4 still at home
    b.drop(3, {610, 192});
    // right() becomes true once each card index c sits in slot c.
    QVERIFY(b.right());
    b.drop(3, {459, 192}); // card 4 onto slot 3 sends card 3 home
    QCOMPARE(b.place[2], -1);
    QVERIFY(!b.right());
}

QTEST_APPLESS_MAIN(TestSortRules)
#include "tst_sortrules.moc"
