/*
 * Checks the picture transitions in two ways. The block order tables and the step clock are tested
 * as plain functions, and TransitionRenderer is run style by style over two made-up pictures.
 * Frames are compared by a SHA-1 digest of their pixels, so two frames count as equal only when
 * every pixel matches. Each renderer test calls begin with both pictures, a style number and a
 * seed before any render, and reuses one output image across calls.
 */
#include "picture/TransitionRenderer.h"
#include "picture/TransitionStyles.h"

#include <QCryptographicHash>
#include <QPainter>
#include <QSet>
#include <QtTest>

using namespace Transition;

namespace {

// Two pictures whose every row and column differ, so that a picture moved,
// scaled or mirrored never looks like one shown in place.
QImage pattern(QSize size, bool second) {
    // Every pixel of both pictures comes from formulas of x and y alone, so the same size and flag
    // always give the same image and therefore the same digest.
    QImage img(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x) {
            const int r = second ? 40 + (x * 7 + y * 3) % 180 : (x * 255) / std::max(1, size.width());
            const int g = second ? (y * 255) / std::max(1, size.height()) : 60 + (x * 5 + y * 11) % 150;
            const int b = second ? 200 - (x * y) % 90 : (x ^ y) % 256;
            img.setPixel(x, y, qRgb(r, g, b));
        }
    return img;
}

QByteArray digest(const QImage& img) {
    // Converting first makes the digest depend only on pixel colours, not on the format render
    // hands back; each row then adds exactly width × 4 bytes, one 32-bit pixel each.
    const QImage i = img.convertToFormat(QImage::Format_RGB32);
    QCryptographicHash h(QCryptographicHash::Sha1);
    for (int y = 0; y < i.height(); ++y)
        h.addData(QByteArrayView(reinterpret_cast<const char*>(i.constScanLine(y)), i.width() * 4));
    return h.result();
}

// Blocks are numbered row by row, so a block's column is index % cols and its row is index / cols;
// two blocks touch when those differ by one in total. With cols = 3, blocks 1 and 4 touch (same
// column, rows 0 and 1), while 2 and 3 do not, since they sit at opposite ends of neighbouring
// rows.
bool neighbours(int a, int b, int cols) {
    return std::abs(a % cols - b % cols) + std::abs(a / cols - b / cols) == 1;
}

} // namespace

class TestTransitions : public QObject {
    Q_OBJECT
private slots:
    void catalogueHasEveryStyleOnce();
    void orderTables_data();
    void orderTables();
    void stepClock_data();
    void stepClock();
    void everyStyleStartsAndEndsExactly_data();
    void everyStyleStartsAndEndsExactly();
    void middleFramesAreDistinct();
    void styleZeroIsAPlainChange();
};

void TestTransitions::catalogueHasEveryStyleOnce() {
    QSet<QString> names;
    // Styles run from 1 to StyleCount; 0 is left out here and tested on its own as the plain
    // change.
    for (int n = 1; n <= StyleCount; ++n) {
        QVERIFY2(!styleName(n).isEmpty(), qPrintable(QString::number(n)));
        names.insert(styleName(n));
        // Each style is compared with every earlier one, so two numbers with the same settings
        // fail even when their names differ.
        for (int m = 1; m < n; ++m)
            QVERIFY2(!(style(m) == style(n)), qPrintable(styleName(n)));
    }
    QCOMPARE(names.size(), StyleCount);
    // A number past the last style must give an empty name rather than repeat one.
    QVERIFY(styleName(StyleCount + 1).isEmpty());
}

void TestTransitions::orderTables_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("cols");
    QTest::addColumn<int>("rows");
    QTest::addColumn<bool>("adjacent"); // consecutive blocks touch
    // The 1 × 1 grid checks that each order copes with a single block; 5 × 7 has more rows than
    // columns, the others more columns than rows.
    const QList<QPair<int, int>> grids{{1, 1}, {3, 2}, {8, 6}, {5, 7}, {16, 9}};
    for (const auto& g : grids) {
        const QString size = QStringLiteral(" %1x%2").arg(g.first).arg(g.second);
        QTest::newRow(qPrintable("spiral cw" + size)) << "spiral cw" << g.first << g.second << true;
        QTest::newRow(qPrintable("spiral ccw" + size)) << "spiral ccw" << g.first << g.second << true;
        QTest::newRow(qPrintable("snake h" + size)) << "snake h" << g.first << g.second << true;
        QTest::newRow(qPrintable("snake v" + size)) << "snake v" << g.first << g.second << true;
        for (int corner = 0; corner < 4; ++corner)
            QTest::newRow(qPrintable(QStringLiteral("diagonal %1").arg(corner) + size))
                << QStringLiteral("diagonal %1").arg(corner) << g.first << g.second << false;
        QTest::newRow(qPrintable("random" + size)) << "random" << g.first << g.second << false;
    }
}

void TestTransitions::orderTables() {
    QFETCH(QString, kind);
    QFETCH(int, cols);
    QFETCH(int, rows);
    QFETCH(bool, adjacent);
    // Each table maps a block index to the step at which that block appears.
    QList<int> ranks;
    if (kind == "spiral cw" || kind == "spiral ccw")
        ranks = spiralOrder(cols, rows, kind == "spiral cw");
    else if (kind.startsWith("snake"))
        ranks = snakeOrder(cols, rows, kind == "snake h" ? Horizontal : Vertical);
    else if (kind.startsWith("diagonal"))
        ranks = diagonalOrder(cols, rows, kind.right(1).toInt());
    else
        ranks = randomOrder(cols * rows, 99);

    // A permutation: every block appears exactly once.
    QCOMPARE(ranks.size(), cols * rows);
    // Inverts the table so that sequence[step] is the block shown at that step; -1 marks steps not
    // yet filled, so a step claimed twice fails the comparison below.
    QList<int> sequence(ranks.size(), -1);
    for (int index = 0; index < ranks.size(); ++index) {
        QVERIFY(ranks[index] >= 0 && ranks[index] < ranks.size());
        QCOMPARE(sequence[ranks[index]], -1);
        sequence[ranks[index]] = index;
    }
    // Only spirals and snakes promise that each step's block touches the one before; diagonal and
    // random orders are checked only as permutations.
    if (adjacent)
        for (int k = 1; k < sequence.size(); ++k)
            QVERIFY2(neighbours(sequence[k - 1], sequence[k], cols), qPrintable(QString::number(k)));
    if (kind.startsWith("spiral") || kind.startsWith("snake"))
        QCOMPARE(sequence.first(), 0); // from the top-left corner
    // Corners run 0 top-left, 1 top-right, 2 bottom-right, 3 bottom-left; for corner 2 on a 3 × 2
    // grid the first block is 1 × 3 + 2 = 5.
    if (kind.startsWith("diagonal")) {
        const int corner = kind.right(1).toInt();
        const int col = corner == 1 || corner == 2 ? cols - 1 : 0;
        const int row = corner >= 2 ? rows - 1 : 0;
        QCOMPARE(sequence.first(), row * cols + col);
    }
    // The guards skip grids where no second block lies in that direction, such as the 1 × 1 grid.
    if (kind == "spiral cw" && cols > 1)
        QCOMPARE(sequence[1], 1); // along the top first
    if (kind == "spiral ccw" && rows > 1)
        QCOMPARE(sequence[1], cols); // down the left side first
}

void TestTransitions::stepClock_data() {
    QTest::addColumn<qint64>("elapsed");
    QTest::addColumn<int>("progress");
    // The table expects one step every 30 ms, each worth 3 of progress, capped at 100: 95 ms is 3
    // whole steps, so 9, and 34 steps reach 100 however late the frame.
    QTest::newRow("start") << qint64(0) << 0;
    QTest::newRow("before the first step") << qint64(29) << 0;
    QTest::newRow("first step") << qint64(30) << 3;
    QTest::newRow("a slow frame is made up") << qint64(95) << 9;
    QTest::newRow("last step but one") << qint64(33 * 30) << 99;
    QTest::newRow("end") << qint64(34 * 30) << 100;
    QTest::newRow("long after") << qint64(60000) << 100;
}

void TestTransitions::stepClock() {
    QFETCH(qint64, elapsed);
    QFETCH(int, progress);
    // stepAfter turns elapsed time into a step count, and progressAt turns that count into the
    // percentage the renderer takes.
    QCOMPARE(progressAt(stepAfter(elapsed)), progress);
}

void TestTransitions::everyStyleStartsAndEndsExactly_data() {
    QTest::addColumn<QSize>("size");
    // Odd, portrait and tiny sizes make any division of the width or height leave a remainder.
    QTest::newRow("4:3") << QSize(160, 120);
    QTest::newRow("odd sizes") << QSize(97, 61);
    QTest::newRow("portrait") << QSize(45, 80);
    QTest::newRow("tiny") << QSize(3, 2);
}

void TestTransitions::everyStyleStartsAndEndsExactly() {
    QFETCH(QSize, size);
    const QImage from = pattern(size, false), to = pattern(size, true);
    const QByteArray fromDigest = digest(from), toDigest = digest(to);
    TransitionRenderer r;
    QImage out;
    // One renderer serves every style, so begin has to replace whatever the previous style left
    // behind.
    for (int n = 1; n <= StyleCount; ++n) {
        r.begin(from, to, n, 4242);
        const char* name = qPrintable(styleName(n));
        // Progress 0 must reproduce the first picture and 100 the second, pixel for pixel; at 51
        // only the output size is checked.
        r.render(0, out);
        QVERIFY2(digest(out) == fromDigest, name);
        r.render(51, out);
        QCOMPARE(out.size(), size);
        r.render(100, out);
        QVERIFY2(digest(out) == toDigest, name);
    }
}

void TestTransitions::middleFramesAreDistinct() {
    const QSize size(160, 120);
    const QImage from = pattern(size, false), to = pattern(size, true);
    const QByteArray fromDigest = digest(from), toDigest = digest(to);
    // Maps each half-way digest to the style that made it, so a clash can name both styles in the
    // failure message.
    QHash<QByteArray, int> seen;
    TransitionRenderer r;
    QImage out;
    for (int n = 1; n <= StyleCount; ++n) {
        r.begin(from, to, n, 4242);
        r.render(51, out);
        const QByteArray d = digest(out);
        // Half-way a transition shows neither picture alone…
        QVERIFY2(d != fromDigest && d != toDigest, qPrintable(styleName(n)));
        // …and no other style's frame.
        QVERIFY2(!seen.contains(d), qPrintable(styleName(n) + " = " + styleName(seen.value(d))));
        seen.insert(d, n);
    }
}

void TestTransitions::styleZeroIsAPlainChange() {
    const QSize size(40, 30);
    TransitionRenderer r;
    // Style 0 with seed 1: even the first frame, at progress 0, is already the second picture.
    r.begin(pattern(size, false), pattern(size, true), 0, 1);
    QImage out;
    r.render(0, out);
    QCOMPARE(digest(out), digest(pattern(size, true)));
}

QTEST_MAIN(TestTransitions)
#include "tst_transitions.moc"
