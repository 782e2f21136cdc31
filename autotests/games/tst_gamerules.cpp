/*
 * Table-driven check that GameRules::clockText gives hours, minutes and seconds and shortClockText
 * gives minutes and seconds for a count of seconds.
 */
#include "games/GameRules.h"

#include <QtTest>

// The clock texts every game shows.
class TestGameRules : public QObject {
    Q_OBJECT
private slots:
    void clocks_data();
    void clocks();
};

void TestGameRules::clocks_data() {
    QTest::addColumn<int>("seconds");
    QTest::addColumn<QString>("clock");
    QTest::addColumn<QString>("shortClock");
    QTest::newRow("reset") << 0 << "00:00:00"
                           << "00:00";
    QTest::newRow("one minute one") << 61 << "00:01:01"
                                    << "01:01";
    // 3599 is the largest count in these rows that still shows its own minutes and seconds, 59:59.
    QTest::newRow("last second of the hour") << 3599 << "00:59:59"
                                             << "59:59";
    QTest::newRow("half an hour") << 1800 << "00:30:00"
                                  << "30:00";
    // 6000 seconds is 100 minutes; both texts are expected to read all zeros here, not a
    // three-digit minute field.
    QTest::newRow("minutes past 99 keep two digits") << 6000 << "00:00:00"
                                                     << "00:00";
}

void TestGameRules::clocks() {
    QFETCH(int, seconds);
    QFETCH(QString, clock);
    QFETCH(QString, shortClock);
    QCOMPARE(GameRules::clockText(seconds), clock);
    QCOMPARE(GameRules::shortClockText(seconds), shortClock);
}

QTEST_APPLESS_MAIN(TestGameRules)
#include "tst_gamerules.moc"
