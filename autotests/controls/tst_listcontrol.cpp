/*
 * Tests ListControlModel without any widget. List gives the model a 151 × height frame with
 * 34-pixel rows and count items added through itemAdded(), then feeds it mouse points, keys and
 * wheel notches directly. Time comes from a ManualTimerSource, so slides, wheel runs and drag
 * auto-scroll move only through timers.advance(), and each step can be checked. The slots cover
 * geometry and the bar, clamping of the top and current index, how the current item and selection
 * follow inserts, deletes and moves, mouse, drag and keyboard selection, click signals, drag zones
 * and slide timing.
 */
#include "ManualTimers.h"
#include "controls/ListControlModel.h"

#include <QSignalSpy>
#include <QtTest>
#include <stdexcept>

namespace {

// A list 151 × `height` inside its frame, rows of 34: with 150 that is four
// whole rows and part of a fifth.
struct List {
    ManualTimerSource timers;
    // timers is declared first, so it exists before the model that is built on it.
    ListControlModel m{timers};
    explicit List(int count, int height = 150) {
        // The frame starts at (1, 1), as inside a one-pixel border. With height 150, 150 / 34 ≈
        // 4.4 rows.
        m.setFrameRect(QRect(1, 1, 151, height));
        m.setItemHeight(34);
        for (int i = 0; i < count; ++i)
            m.itemAdded();
    }
    QPoint at(int index) const { return m.itemRect(index).center(); }
    // The pointer moves first, so the item is hot before the press, in the order a real mouse
    // gives.
    void click(int index, Qt::KeyboardModifiers mods = {}) {
        const QPoint p = at(index);
        m.mouseMove(p);
        m.mouseDown(p, mods);
        m.mouseUp(p);
    }
    // 1000 ms is longer than any slide these tests start (the longest shown takes 200 ms), so the
    // view ends at its target.
    void settle() { timers.advance(1000); }
};

} // namespace

class TestListControl : public QObject {
    Q_OBJECT
private slots:
    void geometry_data();
    void geometry();
    void topIndex_data();
    void topIndex();
    void itemIndex_data();
    void itemIndex();
    void itemHeight();
    void itemChanges_data();
    void itemChanges();
    void mouseSelection();
    void dragSelection();
    void keyboardSelection();
    void clicks();
    void wheel();
    void dragZones_data();
    void dragZones();
    void dragAutoScroll();
    void keys_data();
    void keys();
    void heldKeyJumps();
    void slide();
};

void TestListControl::geometry_data() {
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("visibleRows");
    QTest::addColumn<bool>("bar");
    QTest::addColumn<int>("maxTop");

    // visibleRows counts a partly shown row: 150 pixels give 5, and an exact 136 gives 4. The bar
    // appears once count reaches visibleRows, and the top can go to count − visibleRows + 1. For
    // example, 100 items in 150 pixels give 96, and 4 items that fill 136 pixels exactly still get
    // a bar and a top of 1.
    QTest::newRow("empty") << 150 << 0 << 5 << false << 0;
    QTest::newRow("four fit whole") << 150 << 4 << 5 << false << 0;
    QTest::newRow("five: the last would be cut") << 150 << 5 << 5 << true << 1;
    QTest::newRow("a hundred") << 150 << 100 << 5 << true << 96;
    QTest::newRow("exact rows, fewer items") << 136 << 3 << 4 << false << 0;
    QTest::newRow("exact rows, as many items") << 136 << 4 << 4 << true << 1;
}

void TestListControl::geometry() {
    QFETCH(int, height);
    QFETCH(int, count);
    QFETCH(int, visibleRows);
    QFETCH(bool, bar);
    QFETCH(int, maxTop);
    List l(count, height);
    QCOMPARE(l.m.visibleRows(), visibleRows);
    QCOMPARE(l.m.bar().isVisible(), bar);
    QCOMPARE(l.m.bar().isEnabled(), bar);
    // The bar is 16 wide at the right edge; without it the items use the full width.
    QCOMPARE(l.m.itemsRect(), QRect(1, 1, bar ? 135 : 151, height));
    // barRect keeps its place even while the bar is hidden.
    QCOMPARE(l.m.barRect(), QRect(136, 1, 16, height));
    QCOMPARE(l.m.bar().size(), QSize(16, height));
    // The bar's range is the item count. Its page size and large change are the visible rows.
    QCOMPARE(l.m.bar().max(), count);
    QCOMPARE(l.m.bar().pageSize(), visibleRows);
    QCOMPARE(l.m.bar().largeChange(), visibleRows);
    // An oversized top is clamped to maxTop.
    l.m.setTopIndex(100000);
    QCOMPARE(l.m.topIndex(), maxTop);
}

void TestListControl::topIndex_data() {
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("set");
    QTest::addColumn<int>("expected");

    // Without a bar nothing can scroll, so any top is clamped to 0.
    QTest::newRow("no bar: always 0") << 3 << 2 << 0;
    QTest::newRow("below 0") << 100 << -5 << 0;
    QTest::newRow("inside") << 100 << 50 << 50;
    QTest::newRow("past the end") << 100 << 1000 << 96;
}

void TestListControl::topIndex() {
    QFETCH(int, count);
    QFETCH(int, set);
    QFETCH(int, expected);
    List l(count);
    l.m.setTopIndex(set);
    QCOMPARE(l.m.topIndex(), expected);
    QCOMPARE(l.m.bar().position(), expected);
    // Setting the top directly moves the view without starting a slide.
    QVERIFY(!l.m.sliding());
}

void TestListControl::itemIndex_data() {
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("set");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("expectedTop");

    // Indices below −1 clamp to −1 (nothing current). Indices past the end clamp to the last item,
    // 99, which is then shown whole with top 96.
    QTest::newRow("below -1") << 0 << -7 << -1 << 0;
    QTest::newRow("past the end") << 0 << 500 << 99 << 96;
    QTest::newRow("shown whole") << 0 << 3 << 3 << 0;
    // Row 4 spans pixels 136–170 of a 150-pixel view, so the top moves down one row to show it
    // whole.
    QTest::newRow("partly shown: scrolls it whole") << 0 << 4 << 4 << 1;
    // An item below the view becomes the last whole row: top 10 − 3 = 7.
    QTest::newRow("below: last row") << 0 << 10 << 10 << 7;
    QTest::newRow("above: top row") << 20 << 5 << 5 << 5;
    QTest::newRow("inside: stays") << 20 << 22 << 22 << 20;
}

void TestListControl::itemIndex() {
    QFETCH(int, top);
    QFETCH(int, set);
    QFETCH(int, index);
    QFETCH(int, expectedTop);
    List l(100);
    l.m.setTopIndex(top);
    l.m.setItemIndex(set);
    QCOMPARE(l.m.itemIndex(), index);
    QCOMPARE(l.m.focusItem(), index);
    QCOMPARE(l.m.topIndex(), expectedTop);
    // With single selection the current item is the only selected one.
    QCOMPARE(l.m.selectedItems(), index >= 0 ? QList<int>{index} : QList<int>{});
    l.settle();
    // The top changes at once. The pixel view reaches top × 34 only after the slide settles.
    QCOMPARE(l.m.viewTop(), expectedTop * 34.0);
}

void TestListControl::itemHeight() {
    List l(100);
    l.m.setTopIndex(96);
    // Zero and negative heights both throw invalid_argument with this message, and the height
    // stays 34.
    for (int bad : {0, -3}) {
        try {
            l.m.setItemHeight(bad);
            QFAIL("no error");
        } catch (const std::invalid_argument& e) {
            QCOMPARE(QString::fromLatin1(e.what()), QStringLiteral("Can not Set ItemHeight < 1."));
        }
        QCOMPARE(l.m.itemHeight(), 34);
    }
    // Shorter rows: more of them, and the last one stays in view.
    l.m.setItemHeight(20);
    // 150 / 20 = 7.5, which gives 8 visible rows. The old top 96 then clamps to 100 − 8 + 1 = 93,
    // so the last item stays in view.
    QCOMPARE(l.m.visibleRows(), 8);
    QCOMPARE(l.m.bar().pageSize(), 8);
    QCOMPARE(l.m.topIndex(), 93);
}

void TestListControl::itemChanges_data() {
    QTest::addColumn<bool>("multi");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("current");
    QTest::addColumn<QList<int>>("selected"); // extra bits with multi-select
    QTest::addColumn<QString>("op");
    QTest::addColumn<int>("index");
    QTest::addColumn<QList<int>>("expectedSelected");

    using L = QList<int>;
    // Deleting the current item makes the one before it current. Deleting an earlier item shifts
    // the current index down by one. Deleting a later item leaves it unchanged.
    QTest::newRow("delete the current: the one before") << false << 10 << 5 << L{} << "del 5" << 4 << L{4};
    QTest::newRow("delete before the current") << false << 10 << 5 << L{} << "del 2" << 4 << L{4};
    QTest::newRow("delete after the current") << false << 10 << 5 << L{} << "del 7" << 5 << L{5};
    QTest::newRow("delete the last and current") << false << 10 << 9 << L{} << "del 9" << 8 << L{8};
    // When item 0 is current and deleted there is nothing before it, so the item that moves up
    // into place 0 becomes current.
    QTest::newRow("delete item 0, current 0: next is first")
        << false << 10 << 0 << L{} << "del 0" << 0 << L{0};
    QTest::newRow("delete item 0, current 3: follows") << false << 10 << 3 << L{} << "del 0" << 2 << L{2};
    QTest::newRow("delete the only item") << false << 1 << 0 << L{} << "del 0" << -1 << L{};
    QTest::newRow("insert at the current") << false << 10 << 5 << L{} << "ins 5" << 6 << L{6};
    QTest::newRow("insert after the current") << false << 10 << 5 << L{} << "ins 6" << 5 << L{5};
    QTest::newRow("move the current") << false << 10 << 2 << L{} << "mov 2 7" << 7 << L{7};
    // Moving 0 to 4 passes over current 2, which shifts to 1. Moving 8 to 1 passes over it the
    // other way, shifting it to 3.
    QTest::newRow("move over the current, down") << false << 10 << 2 << L{} << "mov 0 4" << 1 << L{1};
    QTest::newRow("move over the current, up") << false << 10 << 2 << L{} << "mov 8 1" << 3 << L{3};
    // Selection bits travel with their items: deleting 3 moves the bit at 5 to 4, and deleting
    // selected item 2 drops its bit.
    QTest::newRow("multi: delete between") << true << 10 << 5 << L{2, 5} << "del 3" << 4 << L{2, 4};
    QTest::newRow("multi: delete a selected") << true << 10 << 5 << L{2, 5} << "del 2" << 4 << L{4};
    QTest::newRow("multi: insert first") << true << 10 << 5 << L{2, 5} << "ins 0" << 6 << L{3, 6};
    // Moving the current item 5 to 0 carries both the current index and its bit, while the bit at
    // 2 shifts to 3.
    QTest::newRow("multi: move keeps the bit") << true << 10 << 5 << L{2, 5} << "mov 5 0" << 0 << L{0, 3};
    QTest::newRow("clear") << true << 10 << 5 << L{2, 5} << "clr" << -1 << L{};
}

void TestListControl::itemChanges() {
    QFETCH(bool, multi);
    QFETCH(int, count);
    QFETCH(int, current);
    QFETCH(QList<int>, selected);
    QFETCH(QString, op);
    QFETCH(int, index);
    QFETCH(QList<int>, expectedSelected);
    List l(count);
    l.m.setMultiSelect(multi);
    l.m.setItemIndex(current);
    for (int s : selected)
        l.m.setSelected(s, true);
    // op is a verb plus indices: "del n", "ins n" or "mov from to". Anything else clears the list.
    const QStringList w = op.split(' ');
    int expectedCount = count;
    if (w[0] == "del") {
        l.m.itemDeleted(w[1].toInt());
        --expectedCount;
    } else if (w[0] == "ins") {
        l.m.itemInserted(w[1].toInt());
        ++expectedCount;
    } else if (w[0] == "mov") {
        l.m.itemMoved(w[1].toInt(), w[2].toInt());
    } else {
        l.m.itemsCleared();
        expectedCount = 0;
    }
    QCOMPARE(l.m.count(), expectedCount);
    QCOMPARE(l.m.itemIndex(), index);
    QCOMPARE(l.m.focusItem(), index);
    QCOMPARE(l.m.selectedItems(), expectedSelected);
    // After every edit the current index stays below count, and is −1 once the list is empty.
    QVERIFY(l.m.itemIndex() < l.m.count());
}

void TestListControl::mouseSelection() {
    List l(10);
    l.m.setMultiSelect(true);
    using L = QList<int>;
    l.click(1);
    QCOMPARE(l.m.selectedItems(), L{1});
    // A Shift-click selects from the anchor (1) to the clicked item and makes it current, without
    // moving the anchor.
    l.click(3, Qt::ShiftModifier);
    QCOMPARE(l.m.selectedItems(), (L{1, 2, 3}));
    QCOMPARE(l.m.anchorItem(), 1);
    QCOMPARE(l.m.itemIndex(), 3);
    // A Ctrl-click toggles one item and moves the anchor to it.
    l.click(2, Qt::ControlModifier);
    QCOMPARE(l.m.selectedItems(), (L{1, 3}));
    QCOMPARE(l.m.anchorItem(), 2);
    l.click(0, Qt::ControlModifier);
    QCOMPARE(l.m.selectedItems(), (L{0, 1, 3}));
    l.click(2, Qt::ShiftModifier); // a range from the new anchor replaces the rest
    QCOMPARE(l.m.selectedItems(), (L{0, 1, 2}));
    // A plain click replaces the selection and resets the anchor.
    l.click(3);
    QCOMPARE(l.m.selectedItems(), L{3});
    QCOMPARE(l.m.anchorItem(), 3);

    // Without multi-select a click is the selection.
    List s(10);
    s.click(1);
    // Without multi-select, modifiers are ignored.
    s.click(3, Qt::ShiftModifier | Qt::ControlModifier);
    QCOMPARE(s.m.selectedItems(), L{3});
}

void TestListControl::dragSelection() {
    using L = QList<int>;
    List l(10);
    l.m.setMultiSelect(true);
    l.m.mouseMove(l.at(1));
    l.m.mouseDown(l.at(1), {});
    // While the button is held, the selection runs from the pressed item to the item under the
    // pointer, and it shrinks again as the pointer moves back.
    l.m.mouseMove(l.at(3));
    QCOMPARE(l.m.selectedItems(), (L{1, 2, 3}));
    QCOMPARE(l.m.itemIndex(), 3);
    l.m.mouseMove(l.at(2));
    QCOMPARE(l.m.selectedItems(), (L{1, 2}));
    l.m.mouseUp(l.at(2));

    // Ctrl-dragging sets (or clears) a range on top of what was selected.
    l.m.mouseMove(l.at(0));
    l.m.mouseDown(l.at(0), Qt::ControlModifier); // 0 was clear: the range is set
    QCOMPARE(l.m.selectedItems(), (L{0, 1, 2}));
    l.m.mouseMove(l.at(3));
    QCOMPARE(l.m.selectedItems(), (L{0, 1, 2, 3}));
    l.m.mouseUp(l.at(3));
    l.m.mouseMove(l.at(2));
    l.m.mouseDown(l.at(2), Qt::ControlModifier); // 2 was set: the range is cleared
    l.m.mouseMove(l.at(1));
    // The cleared range is 2 to the pointer. Reaching 1 clears 1–2 from {0, 1, 2, 3}, leaving {0,
    // 3}. Moving to 3 clears 2–3 instead, and 1, now outside the range, gets its bit back.
    QCOMPARE(l.m.selectedItems(), (L{0, 3}));
    l.m.mouseMove(l.at(3));
    QCOMPARE(l.m.selectedItems(), (L{0, 1}));
    l.m.mouseUp(l.at(3));
}

void TestListControl::keyboardSelection() {
    using L = QList<int>;
    List l(10);
    l.m.setMultiSelect(true);
    l.click(3);
    // Shift+Down extends from the anchor 3. Shift+Up shrinks back toward it.
    l.m.keyDown(Qt::Key_Down, Qt::ShiftModifier);
    l.m.keyDown(Qt::Key_Down, Qt::ShiftModifier);
    QCOMPARE(l.m.selectedItems(), (L{3, 4, 5}));
    l.m.keyDown(Qt::Key_Up, Qt::ShiftModifier);
    QCOMPARE(l.m.selectedItems(), (L{3, 4}));
    // A plain Down replaces the selection and moves the anchor to the new item.
    l.m.keyDown(Qt::Key_Down, {});
    QCOMPARE(l.m.selectedItems(), L{5});
    QCOMPARE(l.m.anchorItem(), 5);
    // Shift+Home selects from item 0 to the anchor 5.
    l.m.keyDown(Qt::Key_Home, Qt::ShiftModifier);
    QCOMPARE(l.m.selectedItems(), (L{0, 1, 2, 3, 4, 5}));
}

void TestListControl::clicks() {
    List l(10);
    QSignalSpy clicks(&l.m, &ListControlModel::itemClick);
    QSignalSpy doubles(&l.m, &ListControlModel::itemDblClick);
    l.m.mouseMove(l.at(2));
    QCOMPARE(l.m.hotItem(), 2);
    // Hovering makes the item hot and gives it the isUp state.
    QVERIFY(l.m.itemState(2) & isUp);
    l.m.mouseDown(l.at(2), {});
    // The press alone selects the item. itemClick waits for the release over the same item.
    QVERIFY(l.m.itemState(2) & isDown);
    QVERIFY(l.m.itemState(2) & isSelected);
    l.m.mouseUp(l.at(2));
    QCOMPARE(clicks.size(), 1);
    QCOMPARE(clicks[0][0].toInt(), 2);
    l.m.mouseDoubleClick(l.at(2));
    QCOMPARE(doubles.size(), 1);
    QCOMPARE(doubles[0][0].toInt(), 2);

    // Pressed on one item, released on another: no click.
    l.m.mouseDown(l.at(1), {});
    l.m.mouseMove(l.at(3));
    // The item under the pointer is not marked pressed when the press began elsewhere.
    QVERIFY(!(l.m.itemState(3) & isDown));
    l.m.mouseUp(l.at(3));
    QCOMPARE(clicks.size(), 1);
    // A double click on item 0, which had no click before, emits no itemDblClick.
    l.m.mouseDoubleClick(l.at(0));
    QCOMPARE(doubles.size(), 1);

    // Outside the items nothing is pressed.
    l.m.mouseDown(QPoint(300, 300), {});
    QVERIFY(!l.m.pressed());
    l.m.mouseLeave();
    QCOMPARE(l.m.hotItem(), -1);
}

// Each wheel notch scrolls 3 rows times the notches since the last 80 ms pause.
void TestListControl::wheel() {
    List l(200);
    // A negative delta scrolls down. The first notch moves 3 rows and starts a slide.
    l.m.wheel(-1);
    QCOMPARE(l.m.topIndex(), 3);
    QVERIFY(l.m.sliding());
    l.timers.advance(30);
    l.m.wheel(-1); // within 80 ms: 6 rows
    QCOMPARE(l.m.topIndex(), 9);
    l.timers.advance(30);
    // The third notch within 80 ms of the first moves 3 × 3 = 9 rows: 9 → 18.
    l.m.wheel(-1);
    QCOMPARE(l.m.topIndex(), 18);
    l.timers.advance(30); // 90 ms after the first notch: the count starts again
    l.m.wheel(-1);
    QCOMPARE(l.m.topIndex(), 21);
    l.timers.advance(100);
    l.m.wheel(2); // two notches in one message count as two
    // The two notches count as the first and second of a new run: 3 + 6 rows up, 21 → 12.
    QCOMPARE(l.m.topIndex(), 21 - 3 - 6);
    l.timers.advance(100);
    l.m.wheel(10);
    // Ten notches up would pass the start, so the top clamps at 0.
    QCOMPARE(l.m.topIndex(), 0);
    l.settle();
    QCOMPARE(l.m.viewTop(), 0.0);
}

void TestListControl::dragZones_data() {
    QTest::addColumn<int>("y");
    QTest::addColumn<int>("zone");
    QTest::addColumn<int>("interval");

    // The items run from y 1 to y 150.
    QTest::newRow("inside") << 100 << 0 << 0;
    // Above the items the zones run 4–6, below them 1–3, in 15-pixel bands: 1–14 pixels above is
    // zone 4, 15–30 is zone 5 and 31 or more is zone 6. The interval drops from 100 to 50 to 10 ms
    // the further out the pointer is.
    QTest::newRow("above by 1") << 0 << 4 << 100;
    QTest::newRow("above by 14") << -13 << 4 << 100;
    QTest::newRow("above by 15") << -14 << 5 << 50;
    QTest::newRow("above by 30") << -29 << 5 << 50;
    QTest::newRow("above by 31") << -30 << 6 << 10;
    QTest::newRow("below by 0") << 151 << 1 << 100;
    QTest::newRow("below by 15") << 166 << 1 << 100;
    QTest::newRow("below by 16") << 167 << 2 << 50;
    QTest::newRow("below by 30") << 181 << 2 << 50;
    QTest::newRow("below by 31") << 182 << 3 << 10;
}

void TestListControl::dragZones() {
    QFETCH(int, y);
    QFETCH(int, zone);
    QFETCH(int, interval);
    List l(100);
    // A top of 50 with item 51 pressed leaves room to scroll both ways.
    l.m.setTopIndex(50);
    l.m.mouseDown(l.at(51), {});
    l.m.mouseMove(QPoint(60, y));
    QCOMPARE(l.m.dragZone(), zone);
    QCOMPARE(l.m.dragTimerObject().isActive(), zone != 0);
    if (zone)
        QCOMPARE(l.m.dragTimerObject().interval(), interval);
    // Entering a zone scrolls one row at once.
    QCOMPARE(l.m.topIndex(), zone == 0 ? 50 : zone <= 3 ? 51 : 49);
    // The wheel waits while a zone is active.
    const int top = l.m.topIndex();
    l.m.wheel(-1);
    // Outside any zone a notch scrolls 3 rows. While a zone is active the wheel has no effect.
    QCOMPARE(l.m.topIndex(), zone ? top : top + 3);
}

void TestListControl::dragAutoScroll() {
    List l(100);
    l.m.mouseMove(l.at(1));
    l.m.mouseDown(l.at(1), {});
    l.m.mouseMove(QPoint(60, 170)); // zone 2: every 50 ms
    QCOMPARE(l.m.topIndex(), 1);
    // The current item follows to the last whole row: with top 1, rows 1–4 are whole, so item 4.
    QCOMPARE(l.m.itemIndex(), 4); // the last whole row
    l.timers.advance(50);
    // Each 50 ms tick scrolls one row down, and the current item follows.
    QCOMPARE(l.m.topIndex(), 2);
    QCOMPARE(l.m.itemIndex(), 5);
    l.timers.advance(100);
    // 100 ms makes two ticks: top 2 → 4, current item 7.
    QCOMPARE(l.m.topIndex(), 4);
    QCOMPARE(l.m.itemIndex(), 7);
    l.m.mouseMove(QPoint(60, -40)); // zone 6: up every 10 ms
    QCOMPARE(l.m.topIndex(), 4);    // not from one zone to another
    // Above the items, the current item becomes the top row, 4.
    QCOMPARE(l.m.itemIndex(), 4);
    l.timers.advance(20);
    // Two 10 ms ticks scroll two rows up, 4 → 2, and the current item stays on the top row.
    QCOMPARE(l.m.topIndex(), 2);
    QCOMPARE(l.m.itemIndex(), 2);
    l.m.mouseMove(l.at(3)); // back inside: the scrolling stops
    l.timers.advance(500);
    QCOMPARE(l.m.topIndex(), 2);
    // Back inside, the item under the pointer becomes current and the timer stops.
    QCOMPARE(l.m.itemIndex(), 3);
    l.m.mouseUp(l.at(3));
    // Releasing the button ends the drag, leaving zone 0.
    QCOMPARE(l.m.dragZone(), 0);
}

void TestListControl::keys_data() {
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("expectedIndex");
    QTest::addColumn<int>("expectedTop");

    // Right acts as Down and Left as Up. Each key changes the top only as far as needed to show
    // the new item whole.
    QTest::newRow("Down") << 100 << 0 << 2 << int(Qt::Key_Down) << 3 << 0;
    QTest::newRow("Right into the cut row") << 100 << 0 << 3 << int(Qt::Key_Right) << 4 << 1;
    QTest::newRow("Up at the first") << 100 << 0 << 0 << int(Qt::Key_Up) << 0 << 0;
    QTest::newRow("Left above the view") << 100 << 10 << 10 << int(Qt::Key_Left) << 9 << 9;
    QTest::newRow("Page Down") << 100 << 0 << 0 << int(Qt::Key_PageDown) << 5 << 2;
    QTest::newRow("Page Down near the end") << 100 << 90 << 97 << int(Qt::Key_PageDown) << 99 << 96;
    QTest::newRow("Page Up") << 100 << 44 << 50 << int(Qt::Key_PageUp) << 46 << 44;
    QTest::newRow("Page Up near the start") << 100 << 0 << 2 << int(Qt::Key_PageUp) << 0 << 0;
    // With 4 items there is no bar, so Page Down leaves the current item and top where they are.
    QTest::newRow("Page keys need the bar") << 4 << 0 << 1 << int(Qt::Key_PageDown) << 1 << 0;
    QTest::newRow("Home") << 100 << 50 << 52 << int(Qt::Key_Home) << 0 << 0;
    QTest::newRow("End") << 100 << 0 << 2 << int(Qt::Key_End) << 99 << 96;
    // Down on the last item keeps it current but scrolls it whole: 95 → 96.
    QTest::newRow("Down at the cut last item") << 100 << 95 << 99 << int(Qt::Key_Down) << 99 << 96;
    // With nothing current, Down makes item 0 current.
    QTest::newRow("nothing current: Down") << 100 << 0 << -1 << int(Qt::Key_Down) << 0 << 0;
}

void TestListControl::keys() {
    QFETCH(int, count);
    QFETCH(int, top);
    QFETCH(int, index);
    QFETCH(int, key);
    QFETCH(int, expectedIndex);
    QFETCH(int, expectedTop);
    List l(count);
    // The index is set first, so the row's own top then overrides any scrolling setItemIndex did.
    l.m.setItemIndex(index);
    l.m.setTopIndex(top);
    QSignalSpy clicked(&l.m, &ListControlModel::clicked);
    QVERIFY(l.m.keyDown(key, {}));
    QCOMPARE(l.m.itemIndex(), expectedIndex);
    QCOMPARE(l.m.topIndex(), expectedTop);
    // clicked is emitted only when the current item changes.
    QCOMPARE(clicked.size(), expectedIndex != index ? 1 : 0);
    // keyDown returns false for keys it does not handle.
    QVERIFY(!l.m.keyDown(Qt::Key_A, {}));
}

// The first press slides the view; a held key (its repeats) jumps.
void TestListControl::heldKeyJumps() {
    List l(100);
    l.m.setItemIndex(3);
    // Down from 3 to 4 reaches the cut row, so the top moves to 1 with a slide.
    l.m.keyDown(Qt::Key_Down, {});
    QCOMPARE(l.m.topIndex(), 1);
    QVERIFY(l.m.sliding());
    // A second keyDown without keyUp counts as a repeat: the top jumps to 2 and the view goes
    // straight to 2 × 34 = 68.
    l.m.keyDown(Qt::Key_Down, {});
    QCOMPARE(l.m.topIndex(), 2);
    QVERIFY(!l.m.sliding());
    QCOMPARE(l.m.viewTop(), 68.0);
    // keyUp ends the hold, so the next press slides again.
    l.m.keyUp(Qt::Key_Down);
    l.m.keyDown(Qt::Key_Down, {});
    QVERIFY(l.m.sliding());
}

void TestListControl::slide() {
    List l(100);
    l.m.setItemIndex(6); // top 0 → 3: 102 px in 20 steps of 10 ms
    QCOMPARE(l.m.topIndex(), 3);
    QCOMPARE(l.m.viewTop(), 0.0);
    QCOMPARE(l.m.slideTimerObject().interval(), 10);
    l.timers.advance(10);
    // Each 10 ms step covers 102 / 20 = 5.1 pixels.
    QCOMPARE(l.m.viewTop(), 102.0 / 20);
    l.timers.advance(90);
    // After 100 ms, ten steps give 51 pixels.
    QCOMPARE(l.m.viewTop(), 51.0);
    // A new slide starts where the view is.
    l.m.setItemIndex(0);
    // The new slide starts from 51 pixels, not from row 3's 102.
    QCOMPARE(l.m.viewTop(), 51.0);
    l.timers.advance(100);
    // Half of the 20 steps cover half the 51 pixels: 25.5.
    QCOMPARE(l.m.viewTop(), 25.5);
    l.timers.advance(100);
    QCOMPARE(l.m.viewTop(), 0.0);
    QVERIFY(!l.m.sliding());
    QVERIFY(!l.m.slideTimerObject().isActive());
    // A short way takes fewer, longer steps.
    l.m.setTopIndex(0);
    // With 5-pixel rows, 150 / 5 gives 30 visible rows, so item 30 is partly shown and needs a
    // one-row, 5-pixel scroll.
    l.m.setItemHeight(5);
    l.m.setItemIndex(30); // 30 rows of 5 visible: one row down, 5 px
    QCOMPARE(l.m.topIndex(), 1);
    QCOMPARE(l.m.slideTimerObject().interval(), 40);
    l.timers.advance(200);
    // Five 40 ms ticks reach the 5-pixel target.
    QCOMPARE(l.m.viewTop(), 5.0);
}

QTEST_GUILESS_MAIN(TestListControl)
#include "tst_listcontrol.moc"
