/*
 * Tests the animated cursor reader on the pointer file shipped with the build, found through the
 * QUORVEL_BUILD_DATA environment variable, and on a set of damaged copies. readAniFirstFrame works
 * on bytes and returns no value on failure. loadAni reads from a file, and a failed load must
 * leave cursor slot 1 as the standard arrow.
 */
#include "platform/Cursors.h"

#include <QFile>
#include <QtEndian>
#include <QtTest>

class TestCursors : public QObject {
    Q_OBJECT
private slots:
    void readsShippedPointer();
    void badFilesKeepTheDefault_data();
    void badFilesKeepTheDefault();
};

static QByteArray shippedAni() {
    // An unset variable or a missing file gives an empty array, which readsShippedPointer rejects
    // at its RIFF check.
    QFile f(qEnvironmentVariable("QUORVEL_BUILD_DATA") + QStringLiteral("/self.ani"));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void TestCursors::readsShippedPointer() {
    const QByteArray ani = shippedAni();
    QVERIFY(ani.startsWith("RIFF"));
    const auto frame = Cursors::readAniFirstFrame(ani);
    QVERIFY(frame.has_value());
    QCOMPARE(frame->image.size(), QSize(32, 32));
    QCOMPARE(frame->hotspot, QPoint(1, 1));
    // The arrow's tip is opaque, the far corner transparent.
    QVERIFY(qAlpha(frame->image.pixel(2, 4)) > 0);
    QCOMPARE(qAlpha(frame->image.pixel(31, 31)), 0);
}

void TestCursors::badFilesKeepTheDefault_data() {
    QTest::addColumn<QByteArray>("data");
    const QByteArray ani = shippedAni();
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("text") << QByteArray("hello, this is not a cursor");
    // Cutting the shipped file to a third keeps its start but ends its chunks early.
    QTest::newRow("truncated") << ani.left(ani.size() / 3);
    QTest::newRow("riff without frames") << QByteArray("RIFF\x04\x00\x00\x00"
                                                       "ACON",
                                                       12);
    QByteArray bad = ani;
    // The four bytes replaced lie 26 bytes past the first "icon" tag, so the shipped file must
    // contain that tag for this row to damage the intended place.
    bad.replace(bad.indexOf("icon") + 8 + 6 + 12, 4,
                QByteArray("\xff\xff\xff\x7f", 4)); // image offset far out
    QTest::newRow("offset out of range") << bad;
    // A chunk length near 4 GiB once wrapped the 32-bit step to 0 and the
    // reader went round the same chunk for ever.
    for (const quint32 len : {0xfffffff7u, 0xfffffff8u}) {
        // Built with an explicit length so the embedded zero bytes are kept: 28 bytes, to which
        // the little-endian chunk length is appended.
        QByteArray wrap("RIFF\x18\x00\x00\x00"
                        "ACON"
                        "LIST\x0c\x00\x00\x00"
                        "fram"
                        "junk",
                        28);
        char le[4];
        qToLittleEndian(len, le);
        wrap.append(le, 4);
        QTest::newRow(qPrintable(QStringLiteral("chunk length %1").arg(len, 0, 16))) << wrap;
    }
    QByteArray pastList = ani;
    // Overwrites the four bytes right after the first "icon" tag; the row expects the reader to
    // refuse the result.
    pastList.replace(pastList.indexOf("icon") + 4, 4, QByteArray("\xf0\xff\x00\x00", 4));
    QTest::newRow("icon longer than its list") << pastList;
}

void TestCursors::badFilesKeepTheDefault() {
    QFETCH(QByteArray, data);
    QVERIFY(!Cursors::readAniFirstFrame(data).has_value());
    const QString file = QDir::tempPath() +
                         QStringLiteral("/bad-cursor-%1.ani").arg(QTest::currentDataTag()).replace(' ', '_');
    QFile f(file);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(data);
    f.close();
    Cursors c;
    // Slot 1 is the slot read back below; a refused file must leave it as the default arrow.
    QVERIFY(!c.loadAni(1, file));
    QCOMPARE(c.cursor(1).shape(), Qt::ArrowCursor);
    QFile::remove(file);
}

QTEST_MAIN(TestCursors)
#include "tst_cursors.moc"
