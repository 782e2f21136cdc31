/*
 * Tests ScrollBarModel by setting its range and geometry and feeding it mouse moves, presses and
 * releases. Time comes from a ManualTimerSource, whose advance calls fire the model's repeat
 * timer, so auto-repeat is stepped deterministically in milliseconds. Results are read back
 * through the position, thumb geometry from partRect, hit tests from partAt, per-part states, and
 * the changed, scrolled and enabledChanged signals captured with QSignalSpy. Each case builds a
 * fresh Bar, so no state carries over between rows.
 */
#include "ManualTimers.h"
#include "controls/ScrollBarModel.h"

#include <QSignalSpy>
#include <QtTest>

// Registers the optional part type so it can be a QTest data column; an empty optional means the
// point hits no part.
Q_DECLARE_METATYPE(std::optional<TDrawScrollBar>)

namespace {

// A vertical bar 16 × 200: buttons 0–15 and 184–199, a track of 168.
struct Bar {
    // Declared before m, so it already exists when m is constructed from it; members initialise in
    // declaration order.
    ManualTimerSource timers;
    ScrollBarModel m{timers};
    // With the defaults the range 0 … 100 has 101 positions, so with a page of 10 the last
    // position is 100 − 10 + 1 = 91.
    explicit Bar(int max = 100, int page = 10, int length = 200) {
        m.setKind(Qt::Vertical);
        m.setSize(QSize(16, length));
        m.setMax(max);
        m.setPageSize(page);
        m.setLargeChange(10);
    }
};

} // namespace

class TestScrollBar : public QObject {
    Q_OBJECT
private slots:
    void setters_data();
    void setters();
    void steps_data();
    void steps();
    void thumb_data();
    void thumb();
    void hitTest_data();
    void hitTest();
    void partStates();
    void holdingOnTheTrackStopsAtTheMouse();
    void holdingAButtonRepeatsOnlyWhileOverIt();
    void draggingTheThumb();
    void disablingEndsThePress();
};

void TestScrollBar::setters_data() {
    QTest::addColumn<int>("min");
    QTest::addColumn<int>("max");
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("pos");
    QTest::addColumn<QString>("set");
    QTest::addColumn<int>("value");
    QTest::addColumn<QList<int>>("expected"); // min, max, page, pos
    QTest::addColumn<bool>("enabled");

    // With a page the position range is min … max − page + 1; with no page it is min … max.
    QTest::newRow("position above Max")
        << 0 << 100 << 0 << 0 << "pos" << 150 << QList{0, 100, 0, 100} << true;
    QTest::newRow("position below Min")
        << 10 << 100 << 0 << 50 << "pos" << -5 << QList{10, 100, 0, 10} << true;
    QTest::newRow("Max below Min") << 10 << 100 << 0 << 20 << "max" << 5 << QList{10, 10, 0, 10} << true;
    QTest::newRow("Max below position, no page")
        << 0 << 100 << 0 << 80 << "max" << 50 << QList{0, 50, 0, 50} << true;
    // Worked: pos 80 no longer fits under 85 − 10 + 1 = 76, so it is pulled back to 76.
    QTest::newRow("Max cuts into the last page")
        << 0 << 100 << 10 << 80 << "max" << 85 << QList{0, 85, 10, 76} << true;
    QTest::newRow("Max leaves the position")
        << 0 << 100 << 10 << 20 << "max" << 85 << QList{0, 85, 10, 20} << true;
    // A min above max drags max up with it, and the position follows to 100.
    QTest::newRow("Min above Max") << 0 << 100 << 0 << 50 << "min" << 200 << QList{100, 100, 0, 100} << true;
    QTest::newRow("Min raises the position")
        << 0 << 100 << 0 << 5 << "min" << 20 << QList{20, 100, 0, 20} << true;
    // A negative page is rejected and the old page of 10 stays.
    QTest::newRow("negative page ignored")
        << 0 << 100 << 10 << 0 << "page" << -3 << QList{0, 100, 10, 0} << true;
    QTest::newRow("page equal to the range")
        << 0 << 100 << 10 << 0 << "page" << 100 << QList{0, 100, 100, 0} << true;
    // The bar is enabled only while the page is smaller than the max − min + 1 positions: 100 <
    // 101 stays enabled, 101 does not.
    QTest::newRow("page beyond the range")
        << 0 << 100 << 10 << 0 << "page" << 101 << QList{0, 100, 101, 0} << false;
    // 0 … 9 is ten positions against a page of ten, so the bar disables while the position stays
    // at 0.
    QTest::newRow("Max shrinks below the page")
        << 0 << 100 << 10 << 0 << "max" << 9 << QList{0, 9, 10, 0} << false;
    QTest::newRow("Min closes the range")
        << 0 << 100 << 10 << 0 << "min" << 95 << QList{95, 100, 10, 95} << false;
}

void TestScrollBar::setters() {
    QFETCH(int, min);
    QFETCH(int, max);
    QFETCH(int, page);
    QFETCH(int, pos);
    QFETCH(QString, set);
    QFETCH(int, value);
    QFETCH(QList<int>, expected);
    QFETCH(bool, enabled);
    Bar b(max, page);
    b.m.setMin(min);
    // These setup calls run before the spy exists, so only signals from the change under test are
    // counted.
    b.m.setPosition(pos);
    QSignalSpy changes(&b.m, &ScrollBarModel::changed);
    const int before = b.m.position();
    if (set == "pos")
        b.m.setPosition(value);
    else if (set == "max")
        b.m.setMax(value);
    else if (set == "min")
        b.m.setMin(value);
    else
        b.m.setPageSize(value);
    QCOMPARE((QList<int>{b.m.min(), b.m.max(), b.m.pageSize(), b.m.position()}), expected);
    QCOMPARE(b.m.isEnabled(), enabled);
    // changed fires exactly once when the position moves and not at all otherwise, even when min,
    // max or page changed.
    QCOMPARE(changes.size(), b.m.position() == before ? 0 : 1);
}

void TestScrollBar::steps_data() {
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("pos");
    QTest::addColumn<int>("code");   // scSmall, scLarge, or scCustom with `amount`
    QTest::addColumn<int>("amount"); // signed: the direction of a step
    QTest::addColumn<int>("expected");

    QTest::newRow("small down") << 10 << 0 << int(scSmall) << 1 << 1;
    QTest::newRow("small up at Min") << 10 << 0 << int(scSmall) << -1 << 0;
    QTest::newRow("large up") << 10 << 50 << int(scLarge) << -1 << 40;
    // 88 + 10 = 98 is past the last position, 91, so the step stops there and scrolled reports 3.
    QTest::newRow("large into the last page") << 10 << 88 << int(scLarge) << 1 << 91;
    QTest::newRow("at the last page") << 10 << 91 << int(scSmall) << 1 << 91;
    // With page 0 the end is Max itself: 95 + 10 clamps to 100.
    QTest::newRow("no page: up to Max") << 0 << 95 << int(scLarge) << 1 << 100;
    QTest::newRow("custom past Min") << 10 << 30 << int(scCustom) << -1000 << 0;
    // scrollBy clamps as well: 30 + 1000 gives 91 and a reported amount of 61.
    QTest::newRow("custom past the end") << 10 << 30 << int(scCustom) << 1000 << 91;
}

void TestScrollBar::steps() {
    QFETCH(int, page);
    QFETCH(int, pos);
    QFETCH(int, code);
    QFETCH(int, amount);
    QFETCH(int, expected);
    Bar b(100, page);
    b.m.setPosition(pos);
    QSignalSpy scrolls(&b.m, &ScrollBarModel::scrolled);
    if (code == scCustom)
        b.m.scrollBy(amount, true);
    else
        b.m.step(TIScrollCode(code), amount < 0 ? smDec : smAdd);
    QCOMPARE(b.m.position(), expected);
    // A step that cannot move emits no scrolled signal at all.
    if (expected == pos) {
        QCOMPARE(scrolls.size(), 0);
    } else {
        QCOMPARE(scrolls.size(), 1);
        // Argument 0 is the start-of-change flag, 1 the scroll code, 2 the direction and 3 the
        // distance actually moved.
        QCOMPARE(scrolls[0][1].value<TIScrollCode>(), TIScrollCode(code));
        QCOMPARE(scrolls[0][2].value<TScrollMode>(), expected > pos ? smAdd : smDec);
        QCOMPARE(scrolls[0][3].toInt(), std::abs(expected - pos));
    }
}

void TestScrollBar::thumb_data() {
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("max");
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("pos");
    QTest::addColumn<int>("thumbLength");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<int>("thumbTop");

    // The track is 200 − 32 = 168. With no page the thumb is 16 long and travels 152, so pos 50 of
    // 100 sits 152 × 50 / 100 = 76 below the track top.
    QTest::newRow("no page: 16 long") << 200 << 100 << 0 << 50 << 16 << true << 16 + 76;
    // The thumb length is the track scaled by page over the 101 positions: 168 × 10 / 101 = 16.6,
    // rounded to 17, which leaves a travel of 151.
    QTest::newRow("page 10 of 101, top") << 200 << 100 << 10 << 0 << 17 << true << 16;
    QTest::newRow("page 10 of 101, end") << 200 << 100 << 10 << 91 << 17 << true << 184 - 17;
    // 151 × 45 / 91 = 74.7, rounded to 75.
    QTest::newRow("page 10 of 101, middle") << 200 << 100 << 10 << 45 << 17 << true << 16 + 75;
    // 168 × 1 / 1001 is under one pixel, so the minimum length of 9 applies.
    QTest::newRow("at least 9") << 200 << 1000 << 1 << 0 << 9 << true << 16;
    QTest::newRow("page fills the range") << 200 << 100 << 101 << 0 << 0 << false << -1;
    // A 48-long bar leaves a 16-pixel track, no longer than the thumb, so the thumb hides; at 49
    // the track is 17 and the thumb shows.
    QTest::newRow("too short for the thumb") << 48 << 100 << 0 << 0 << 16 << false << -1;
    QTest::newRow("just long enough") << 49 << 100 << 0 << 0 << 16 << true << 16;
}

void TestScrollBar::thumb() {
    QFETCH(int, length);
    QFETCH(int, max);
    QFETCH(int, page);
    QFETCH(int, pos);
    QFETCH(int, thumbLength);
    QFETCH(bool, shown);
    QFETCH(int, thumbTop);
    Bar b(max, page, length);
    b.m.setPosition(pos);
    QCOMPARE(b.m.thumbLength(), thumbLength);
    QCOMPARE(b.m.thumbShown(), shown);
    // partRect(dsTrack) is the thumb itself; the space above it is dsSpaceLeft and the space below
    // is dsSpaceRight.
    const QRect thumb = b.m.partRect(dsTrack);
    QCOMPARE(thumb.isEmpty(), !shown);
    if (shown) {
        QCOMPARE(thumb.top(), thumbTop);
        QCOMPARE(thumb.height(), thumbLength);
        // The space above, the thumb and the space below together fill the track exactly.
        QCOMPARE(b.m.partRect(dsSpaceLeft).height() + thumbLength + b.m.partRect(dsSpaceRight).height(),
                 length - 32);
    } else if (length > 32) {
        // With no thumb, the whole track is reported as the space after it.
        QCOMPARE(b.m.partRect(dsSpaceRight), QRect(0, 16, 16, length - 32));
    }
}

void TestScrollBar::hitTest_data() {
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("pos");
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<std::optional<TDrawScrollBar>>("part");

    using P = std::optional<TDrawScrollBar>;
    QTest::newRow("top button") << 200 << 0 << QPoint(8, 0) << P(dsLeftBtn);
    // Both coordinates are inclusive: x 15 and y 15 are the last pixel of a 16 × 16 button.
    QTest::newRow("button's last pixel") << 200 << 0 << QPoint(15, 15) << P(dsLeftBtn);
    QTest::newRow("thumb at the top") << 200 << 0 << QPoint(8, 16) << P(dsTrack);
    // At pos 0 the thumb covers 16 … 32, so y 33 is already space.
    QTest::newRow("below the thumb") << 200 << 0 << QPoint(8, 33) << P(dsSpaceRight);
    QTest::newRow("bottom button") << 200 << 0 << QPoint(8, 199) << P(dsRightBtn);
    // At pos 91 the thumb lies at 167 … 183, leaving y 100 in the space above it.
    QTest::newRow("above the thumb") << 200 << 91 << QPoint(8, 100) << P(dsSpaceLeft);
    QTest::newRow("outside") << 200 << 0 << QPoint(16, 100) << P();
    // A 30-long bar cannot fit two 16-pixel buttons, so each gets half: 0 … 14 and 15 … 29.
    QTest::newRow("short bar: halves") << 30 << 0 << QPoint(8, 15) << P(dsRightBtn);
    QTest::newRow("short bar: first half") << 30 << 0 << QPoint(8, 14) << P(dsLeftBtn);
}

void TestScrollBar::hitTest() {
    QFETCH(int, length);
    QFETCH(int, pos);
    QFETCH(QPoint, point);
    QFETCH(std::optional<TDrawScrollBar>, part);
    Bar b(100, 10, length);
    b.m.setPosition(pos);
    QCOMPARE(b.m.partAt(point), part);
}

void TestScrollBar::partStates() {
    Bar b;
    b.m.mouseMove(QPoint(8, 20)); // over the thumb
    // Hovering the thumb gives Up, while hovering a space shows nothing.
    QCOMPARE(b.m.partState(dsTrack), PartState::Up);
    b.m.mouseMove(QPoint(8, 100)); // a space shows no hover
    QCOMPARE(b.m.partState(dsSpaceRight), PartState::Normal);
    QCOMPARE(b.m.partState(dsTrack), PartState::Normal);

    b.m.mouseMove(QPoint(8, 190));
    b.m.mouseDown(QPoint(8, 190));
    QCOMPARE(b.m.partState(dsRightBtn), PartState::Down);
    QCOMPARE(b.m.partState(dsLeftBtn), PartState::Normal);
    b.m.mouseMove(QPoint(8, 100)); // a button is down only while the mouse is on it
    QCOMPARE(b.m.partState(dsRightBtn), PartState::Normal);
    b.m.mouseMove(QPoint(8, 195));
    QCOMPARE(b.m.partState(dsRightBtn), PartState::Down);
    b.m.mouseUp(QPoint(8, 195));
    // After a release with the mouse still on it, the button shows hover.
    QCOMPARE(b.m.partState(dsRightBtn), PartState::Up);

    // A page of 200 covers the whole range, so parts report Disabled and the thumb collapses to 0.
    b.m.setPageSize(200);
    QCOMPARE(b.m.partState(dsRightBtn), PartState::Disabled);
    QCOMPARE(b.m.thumbLength(), 0);
}

// Holding the mouse on the track pages toward it and stops when the thumb
// reaches the mouse.
void TestScrollBar::holdingOnTheTrackStopsAtTheMouse() {
    Bar b;
    QSignalSpy scrolls(&b.m, &ScrollBarModel::scrolled);
    // The mouse at 150 is below the thumb (16 … 32), so each repeat pages down.
    const QPoint mouse(8, 150);
    b.m.mouseMove(mouse);
    b.m.mouseDown(mouse);
    QCOMPARE(b.m.position(), 10); // the first page at once
    QCOMPARE(scrolls.size(), 1);
    QCOMPARE(scrolls[0][0].toBool(), true); // StartChange on the first step only
    // With the repeat delay left unset, the first repeat comes at 500 ms and later ones every 50
    // ms.
    b.timers.advance(499);
    QCOMPARE(b.m.position(), 10);
    b.timers.advance(1);
    QCOMPARE(b.m.position(), 20);
    QCOMPARE(scrolls[1][0].toBool(), false);
    b.timers.advance(50);
    QCOMPARE(b.m.position(), 30);
    // Paging continues until the thumb covers the mouse, which happens before the last position,
    // 91.
    b.timers.advance(5000);
    QVERIFY(b.m.partRect(dsTrack).contains(mouse));
    QVERIFY(b.m.position() < 91);
    const int stopped = b.m.position();
    b.timers.advance(1000);
    QCOMPARE(b.m.position(), stopped);
    b.m.mouseUp(mouse);
    // Releasing stops the repeat timer.
    QVERIFY(!b.m.repeatTimerObject().isActive());
}

void TestScrollBar::holdingAButtonRepeatsOnlyWhileOverIt() {
    Bar b;
    // A 150 ms delay and then 50 ms steps: the press gives 1, and repeats at 150, 200, 250 and 300
    // ms bring it to 5.
    b.m.setRepeatDelay(150);
    b.m.mouseMove(QPoint(8, 190));
    b.m.mouseDown(QPoint(8, 190));
    QCOMPARE(b.m.position(), 1);
    b.timers.advance(150 + 50 * 3);
    QCOMPARE(b.m.position(), 5);
    // Leaving the button pauses repeating without ending the press; coming back resumes it, and
    // 100 ms gives two more steps, reaching 7.
    b.m.mouseMove(QPoint(8, 100));
    b.timers.advance(500);
    QCOMPARE(b.m.position(), 5);
    b.m.mouseMove(QPoint(8, 190));
    b.timers.advance(100);
    QCOMPARE(b.m.position(), 7);
    // After the release, no amount of time moves it further.
    b.m.mouseUp(QPoint(8, 190));
    b.timers.advance(500);
    QCOMPARE(b.m.position(), 7);
}

void TestScrollBar::draggingTheThumb() {
    Bar b; // thumb 17 long, travel 151 for positions 0 … 91
    QSignalSpy scrolls(&b.m, &ScrollBarModel::scrolled);
    b.m.mouseMove(QPoint(8, 20));
    // A press inside the thumb (16 … 32) starts a drag instead of paging.
    b.m.mouseDown(QPoint(8, 20));
    QVERIFY(b.m.draggingThumb());
    b.m.mouseMove(QPoint(8, 30)); // 10 px: 91 × 10 / 151 = 6.03
    QCOMPARE(b.m.position(), 6);
    QCOMPARE(b.m.partRect(dsTrack).top(), 26); // where it was dragged, not snapped
    QCOMPARE(scrolls.size(), 1);
    QCOMPARE(scrolls[0][1].value<TIScrollCode>(), scTrackMove);
    QCOMPARE(scrolls[0][0].toBool(), true);
    // Dragging past the end clamps to 91 with the thumb's bottom on the track's last pixel, 183;
    // only the first drag step carries the start flag.
    b.m.mouseMove(QPoint(8, 1000));
    QCOMPARE(b.m.position(), 91);
    QCOMPARE(b.m.partRect(dsTrack).bottom(), 183);
    QCOMPARE(scrolls.last()[0].toBool(), false);
    b.m.mouseMove(QPoint(8, -1000));
    QCOMPARE(b.m.position(), 0);
    b.m.mouseMove(QPoint(8, 31)); // 11 px: 6.63 → 7; on release the thumb snaps to it
    b.m.mouseUp(QPoint(8, 31));
    QCOMPARE(b.m.position(), 7);
    // 151 × 7 / 91 = 11.6, so the snapped top is 16 + 12 = 28, not the 27 that the 11-pixel mouse
    // offset gave.
    QCOMPARE(b.m.partRect(dsTrack).top(), 16 + qRound(151.0 * 7 / 91));
}

void TestScrollBar::disablingEndsThePress() {
    Bar b;
    // With auto-hide on, a disabled bar is also hidden.
    b.m.setAutoHide(true);
    QSignalSpy enabled(&b.m, &ScrollBarModel::enabledChanged);
    b.m.mouseMove(QPoint(8, 190));
    b.m.mouseDown(QPoint(8, 190));
    // Disabling in mid-press emits enabledChanged once and clears the pressed part, the hot part
    // and the repeat timer, so no leftover repeat fires later.
    b.m.setMax(5); // all of it fits the page now
    QCOMPARE(enabled.size(), 1);
    QVERIFY(!b.m.isVisible());
    QVERIFY(!b.m.pressedPart());
    QVERIFY(!b.m.hotPart());
    QVERIFY(!b.m.repeatTimerObject().isActive());
    // Enabling the bar again shows it again.
    b.m.setMax(50);
    QVERIFY(b.m.isEnabled());
    QVERIFY(b.m.isVisible());
}

QTEST_GUILESS_MAIN(TestScrollBar)
#include "tst_scrollbar.moc"
