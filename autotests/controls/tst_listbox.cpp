/*
 * Widget-level tests of TIListBox and its scroll bar. Box builds a 153 × 152 box with fixed
 * 34-pixel rows on a ManualTimerSource, so timed scrolling moves only when a test advances the
 * timers. looks() paints each look and reads pixels back, itemsReportToTheBox() edits Items() and
 * checks that the current index, top row and bar follow, and mouseWheelAndKeys() sends real Qt
 * input events to the box and its bar. autoItemHeight() checks the row height each look computes
 * from the font.
 */
#include "ManualTimers.h"
#include "controls/uIListControl.h"

#include <QApplication>
#include <QSignalSpy>
#include <QWheelEvent>
#include <QtTest>

namespace {

// A list box as the games and the courseware place it: 153 × 152, rows of 34.
struct Box {
    ManualTimerSource timers;
    // timers is declared before box, so it is built first and destroyed last, and the box can use
    // it for its whole life.
    TIListBox box{nullptr, &timers};
    explicit Box(TListControlGUI look = lcgLowered, int count = 30) {
        box.setGUIStyle(look);
        box.setAutoItemHeight(false);
        box.setItemHeight(34);
        box.resize(153, 152);
        QStringList items;
        for (int i = 1; i <= count; ++i)
            items << QStringLiteral("第%1课").arg(i);
        box.Items().assign(items);
        box.show();
    }
    // The centre of an item's rectangle, in box coordinates, so a mouse event sent there lands on
    // that item.
    QPoint at(int index) const { return box.model().itemRect(index).center(); }
};

void wheel(QWidget* w, int delta) {
    // The angle delta is vertical, with no pixel delta. 120 is one full notch. The event is
    // delivered directly to the widget, so it needs no window focus.
    QWheelEvent e(QPointF(60, 60), w->mapToGlobal(QPointF(60, 60)), QPoint(), QPoint(0, delta), Qt::NoButton,
                  Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(w, &e);
}

// Pixels in a rectangle that differ from `background`: the item's text.
int inkPixels(const QImage& img, const QRect& r, const QColor& background) {
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            n += img.pixel(x, y) != background.rgb();
    return n;
}

} // namespace

class TestListBox : public QObject {
    Q_OBJECT
private slots:
    void looks_data();
    void looks();
    void itemsReportToTheBox();
    void mouseWheelAndKeys();
    void autoItemHeight();
};

void TestListBox::looks_data() {
    QTest::addColumn<int>("look");
    QTest::addColumn<int>("inset");
    QTest::addColumn<QColor>("frame");
    QTest::addColumn<QColor>("normal");
    QTest::addColumn<QColor>("selected");
    QTest::addColumn<QColor>("active");

    const QPalette pal = QApplication::palette();
    // Each row gives the frame inset, the frame colour and the item background colours. The
    // intaglio row takes its colours from the application palette, so its expectations follow the
    // running theme.
    QTest::newRow("lowered") << int(lcgLowered) << 1 << QColor(31, 31, 31) << QColor(64, 64, 64)
                             << QColor(50, 50, 50) << QColor(50, 50, 50);
    QTest::newRow("flat") << int(lcgFlat) << 2 << QColor(128, 128, 142) << QColor(Qt::white)
                          << QColor(193, 209, 238) << QColor(247, 222, 156);
    QTest::newRow("intaglio") << int(lcgIintaglio) << 1 << pal.color(QPalette::Dark) << QColor(Qt::white)
                              << pal.color(QPalette::Active, QPalette::Highlight) << QColor(Qt::white);
}

// Paints each look and reads back a few pixels: frame, item backgrounds, text
// and the 16-pixel bar at the right.
void TestListBox::looks() {
    QFETCH(int, look);
    QFETCH(int, inset);
    QFETCH(QColor, frame);
    QFETCH(QColor, normal);
    QFETCH(QColor, selected);
    QFETCH(QColor, active);
    // Box's default 30 items overflow the 152-pixel height, so the bar is shown.
    Box b{TListControlGUI(look)};
    // Item 0 is selected and item 2 is active, so rows 0, 1 and 2 sample the selected, normal and
    // active backgrounds.
    b.box.setItemIndex(0);
    b.box.setActiveItem(2);
    const QImage img = b.box.snapshot();

    // x 0 lies on the left frame edge. y 80 is roughly halfway down.
    QCOMPARE(img.pixel(0, 80), frame.rgb());
    const QRect items = b.box.model().itemsRect();
    // The item area is inset on all sides and is 16 narrower for the bar. For flat (inset 2) that
    // is QRect(2, 2, 133, 148).
    QCOMPARE(items, QRect(inset, inset, 153 - 2 * inset - 16, 152 - 2 * inset));
    QVERIFY(b.box.scrollBar()->isVisible());
    // For flat the bar sits at x 135, y 2, and is 16 × 148.
    QCOMPARE(b.box.scrollBar()->geometry(), QRect(153 - inset - 16, inset, 16, 152 - 2 * inset));

    const int x = items.right() - 10; // right of the short texts
    // inset + 17 is the middle of 34-pixel row 0. Adding 34 and 68 samples rows 1 and 2 at the
    // same height within the row.
    QCOMPARE(img.pixel(x, inset + 17), selected.rgb());
    QCOMPARE(img.pixel(x, inset + 34 + 17), normal.rgb());
    QCOMPARE(img.pixel(x, inset + 68 + 17), active.rgb());
    // The text area of row 1 starts 4 pixels in. More than 20 off-background pixels means text was
    // drawn.
    QVERIFY(inkPixels(img, QRect(inset + 4, inset + 34 + 6, 50, 22), normal) > 20);

    // The bar's two buttons and thumb are drawn over the right edge.
    const QRect bar = b.box.scrollBar()->geometry();
    // The reference is the colour at the bar's centre. Any differing pixel in the top 12 × 12
    // square shows that the up button was painted.
    QVERIFY(inkPixels(img, QRect(bar.left() + 2, bar.top() + 2, 12, 12), img.pixelColor(bar.center())) > 0);

    // Disabled, every item says so and the bar goes.
    b.box.setEnabled(false);
    // isDisabled is a bit within the item state, hence the mask test.
    QVERIFY(b.box.model().itemState(1) & isDisabled);
    QVERIFY(!b.box.scrollBar()->isVisible());
    QVERIFY(!b.box.snapshot().isNull());
}

void TestListBox::itemsReportToTheBox() {
    // Three flat rows take 102 pixels, which fit in 148, so no bar is shown.
    Box b(lcgFlat, 3);
    TIListControlString& items = b.box.Items();
    QVERIFY(!b.box.scrollBar()->isVisible());
    b.box.setItemIndex(1);
    // Inserting before the current item shifts it from 1 to 2, and it still names 第2课.
    items.insert(0, QStringLiteral("新的一课"));
    QCOMPARE(b.box.count(), 4);
    QCOMPARE(b.box.itemIndex(), 2);
    QCOMPARE(items[b.box.itemIndex()], QStringLiteral("第2课"));
    items.add(QStringLiteral("第4课")); // five rows: the fifth would be cut, so the bar shows
    QVERIFY(b.box.scrollBar()->isVisible());
    // Flat insets 2 pixels on each side: 153 − 4 − 16 = 133.
    QCOMPARE(b.box.model().itemsRect().width(), 153 - 4 - 16);
    // Moving the current item carries the current index with it, from 2 to 4.
    items.move(2, 4);
    QCOMPARE(b.box.itemIndex(), 4);
    // Removing the current item, which is the last one, makes the item before it (3) current.
    items.removeAt(4);
    QCOMPARE(b.box.itemIndex(), 3);
    QCOMPARE(items[3], QStringLiteral("第4课"));
    items.set(3, QStringLiteral("第四课"));
    QCOMPARE(items[b.box.itemIndex()], QStringLiteral("第四课"));
    // Four rows need 136 pixels, which fit in 148, so the bar goes away again.
    QVERIFY(!b.box.scrollBar()->isVisible());
    for (int i = 0; i < 6; ++i)
        items.add(QStringLiteral("复习"));
    b.box.setTopIndex(2);
    QCOMPARE(b.box.topIndex(), 2);
    // setText replaces every item. It resets the top to 0 and leaves no current item (−1). CRLF
    // breaks are read as line ends, and text() gives them back as LF with a trailing newline.
    items.setText(QStringLiteral("一\r\n二\r\n三\r\n"));
    QCOMPARE(items.count(), 3);
    QCOMPARE(b.box.topIndex(), 0);
    QCOMPARE(b.box.itemIndex(), -1);
    QCOMPARE(items.text(), QStringLiteral("一\n二\n三\n"));
    items.clear();
    QCOMPARE(b.box.count(), 0);
    // An empty box still paints to a valid image.
    QVERIFY(!b.box.snapshot().isNull());
}

void TestListBox::mouseWheelAndKeys() {
    // A lowered box has inset 1 and 150 pixels of rows: four whole rows and part of a fifth.
    Box b(lcgLowered, 100);
    QSignalSpy itemClicks(&b.box, &TIListBox::OnItemClick);
    QSignalSpy doubles(&b.box, &TIListBox::OnItemDlbClick);
    QSignalSpy keyClicks(&b.box, &TIListBox::OnClick);

    // A press and release on item 2 gives one OnItemClick carrying index 2 and makes item 2
    // current.
    QTest::mouseClick(&b.box, Qt::LeftButton, {}, b.at(2));
    QCOMPARE(itemClicks.size(), 1);
    QCOMPARE(itemClicks[0][0].toInt(), 2);
    QCOMPARE(b.box.itemIndex(), 2);
    QTest::mouseDClick(&b.box, Qt::LeftButton, {}, b.at(2));
    QCOMPARE(doubles.size(), 1);

    // A key that moves the current item also emits OnClick, which keyClicks counts.
    QTest::keyClick(&b.box, Qt::Key_Down);
    QCOMPARE(b.box.itemIndex(), 3);
    QCOMPARE(keyClicks.size(), 1);
    QTest::keyClick(&b.box, Qt::Key_End);
    QCOMPARE(b.box.itemIndex(), 99);
    // End shows item 99 whole on the last full row: top 96 shows rows 96–99 whole.
    QCOMPARE(b.box.topIndex(), 96);

    b.box.setTopIndex(0);
    // A negative delta scrolls down. One notch is three rows.
    wheel(&b.box, -120);
    QCOMPARE(b.box.topIndex(), 3);
    wheel(&b.box, -60); // half a notch waits for the other half
    QCOMPARE(b.box.topIndex(), 3);
    // The two halves make a second notch. Because no time has passed, it counts as the second in a
    // run and scrolls 6 rows: 3 → 9.
    wheel(&b.box, -60);
    QCOMPARE(b.box.topIndex(), 9);
    // topIndex changes at once while the pixel view slides. One second covers the slide, leaving
    // viewTop at 9 × 34 = 306.
    b.timers.advance(1000);
    QCOMPARE(b.box.model().viewTop(), 9 * 34.0);

    // The bar scrolls the list: a click on its bottom button is one row.
    TIScrollBar* bar = b.box.scrollBar();
    // x 8 is the middle of the 16-pixel bar, and 4 pixels above its lower edge is its bottom
    // button.
    QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(8, bar->height() - 4));
    QCOMPARE(b.box.topIndex(), 10);
}

void TestListBox::autoItemHeight() {
    // timers is declared before the box, so it outlives it.
    ManualTimerSource timers;
    TIListBox box(nullptr, &timers);
    QFont f = box.font();
    f.setPixelSize(20);
    box.setFont(f);
    box.show();
    const int text = QFontMetrics(f).height();
    // The default look sizes rows to the font height plus 4. Intaglio sizes them to the bare font
    // height.
    QCOMPARE(box.itemHeight(), text + 4);
    box.setGUIStyle(lcgIintaglio);
    QCOMPARE(box.itemHeight(), text);
    box.setAutoItemHeight(false);
    box.setItemHeight(34);
    box.setGUIStyle(lcgFlat);
    // With automatic height off, a fixed 34 survives a change of look.
    QCOMPARE(box.itemHeight(), 34);
    // A height of zero is rejected with an exception and the old height is kept.
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, box.setItemHeight(0));
    QCOMPARE(box.itemHeight(), 34);
}

QTEST_MAIN(TestListBox)
#include "tst_listbox.moc"
