// The knowledge-tip pages: the HTML exactly as the reading window builds it,
// the picture of an article with its fallback, and picture names that must not
// leave the pictures folder.

#include "TestFolder.h"
#include "materials/TipPages.h"

#include <QDir>
#include <QtTest>

// Checks TipPages, the functions behind the knowledge-tip reader, against literal expected values.
// header and page are compared as UTF-8 bytes, so every carriage return and space must match.
// pictureName and pictureFile choose an article's picture name and the file on disk, collections,
// byMarker and byButton map hub buttons and banners to tables, help pages and flags, and
// previousRow and nextRow give list neighbours. Most cases are data-driven: a _data method fills
// the rows that its partner fetches.
class TestTipPages : public QObject {
    Q_OBJECT
private slots:
    void header_data();
    void header();
    void page();
    void pictureName_data();
    void pictureName();
    void pictureFile_data();
    void pictureFile();
    void collections();
    void navigation_data();
    void navigation();
};

namespace {

// The exact header text, with %1 the font size in pixels and %2 the line height in percent; lines
// end in "\r\n".
QString expectedHeader(const char* size, const char* lineHeight) {
    return QStringLiteral(
               "<html>\r\n<head>\r\n<meta http-equiv=Content-Type content=\"text/html; charset=gb2312\">"
               "\r\n<style type=\"text/css\">\r\n<!--\r\n.STYLE1 {font-size: %1px;}\r\n"
               "body {\tbackground-color: #26C0F2;}\r\n-->\r\n</style>\r\n</head>\r\n<body>"
               "<Style type=\"text/css\"><!--Body {scrollbar-face-color:#C00;"
               "scrollbar-highlight-color:#FF0000;scrollbar-3dlight-color:#C00;"
               "scrollbar-darkshadow-color:#C00;scrollbar-Shadow-color:#FFFFFF;"
               "scrollbar-arrow-color:#000000;scrollbar-track-color:#1870F5;}--></Style>\r\n"
               "<div class=Section1>\r\n  <p style='line-height:%2%'>")
        .arg(QString::fromLatin1(size), QString::fromLatin1(lineHeight));
}

} // namespace

void TestTipPages::header_data() {
    QTest::addColumn<QString>("size");
    QTest::addColumn<QString>("expected");
    // Sizes 23 and 31 use a line height of 350%, and size 43 uses 450%.
    QTest::newRow("23") << QStringLiteral("23") << expectedHeader("23", "350");
    QTest::newRow("31") << QStringLiteral("31") << expectedHeader("31", "350");
    QTest::newRow("43") << QStringLiteral("43") << expectedHeader("43", "450");
}

void TestTipPages::header() {
    QFETCH(QString, size);
    QFETCH(QString, expected);
    QCOMPARE(TipPages::header(size).toUtf8(), expected.toUtf8());
}

// page puts the span with an eight-space indent and the body after the header and closes with the
// fixed tail; with no picture the span follows the header directly.
void TestTipPages::page() {
    const QString h = TipPages::header(QStringLiteral("43"));
    const QString tail = QStringLiteral("\r\n</span></p>\r\n</div>\r\n</body>\r\n</html>");
    const QString indent = QStringLiteral("&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;");
    QCOMPARE(TipPages::page(h, {}, QStringLiteral("正文<br>")).toUtf8(),
             (h + QStringLiteral("\r\n<span class=\"STYLE1\">") + indent + QStringLiteral("正文<br>") + tail)
                 .toUtf8());
    // With a picture, the img tag, with its fixed shape attributes and a semicolon after src,
    // comes before the span.
    QCOMPARE(
        TipPages::page(h, QStringLiteral("/d/zstz/高斯.jpg"), QStringLiteral("正文")).toUtf8(),
        (h +
         QStringLiteral("<img \r\nsrc=\"/d/zstz/高斯.jpg\"; align=left hspace=12 "
                        "u1:shapes=\"_x0000_s1026\"\r\nv:shapes=\"_x0000_s1026\"><span class=\"STYLE1\">") +
         indent + QStringLiteral("正文") + tail)
            .toUtf8());
    // A quotation mark or an ampersand in a picture path cannot end the attribute.
    QVERIFY(TipPages::page(h, QStringLiteral("/d/a\"b&c.jpg"), {})
                .contains(QStringLiteral("src=\"/d/a&quot;b&amp;c.jpg\";")));
}

// column is what the picture column held: text, a string-typed variant holding no value, an
// invalid variant for a table without the column, or an empty string.
void TestTipPages::pictureName_data() {
    QTest::addColumn<bool>("byColumn");
    QTest::addColumn<QVariant>("column");
    QTest::addColumn<QString>("expected");
    QTest::newRow("by title") << false << QVariant(QStringLiteral("图")) << QStringLiteral("标题");
    QTest::newRow("by column") << true << QVariant(QStringLiteral("图")) << QStringLiteral("图");
    QTest::newRow("column null") << true << QVariant(QMetaType(QMetaType::QString)) << QStringLiteral("标题");
    QTest::newRow("no such column") << true << QVariant() << QStringLiteral("标题");
    // Only a real empty string means the article has no picture; the null and missing cases fall
    // back to the title.
    QTest::newRow("column empty: no picture") << true << QVariant(QString()) << QString();
}

void TestTipPages::pictureName() {
    QFETCH(bool, byColumn);
    QFETCH(QVariant, column);
    QFETCH(QString, expected);
    QCOMPARE(TipPages::pictureName(QStringLiteral("标题"), byColumn, column), expected);
}

// Files are written into the pictures folder, into a sub folder and into its parent, so any lookup
// that left the folder or went into a sub folder would find a file and fail its row.
void TestTipPages::pictureFile_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected"); // relative to the pictures folder; empty for none
    QTest::newRow("present") << QStringLiteral("祖冲之") << QStringLiteral("祖冲之.jpg");
    // Names are matched regardless of letter case, and the result uses the file's own spelling.
    QTest::newRow("other letter case") << QStringLiteral("PI") << QStringLiteral("pi.jpg");
    QTest::newRow("missing") << QStringLiteral("高斯") << QString();
    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("parent folder") << QStringLiteral("../secret") << QString();
    QTest::newRow("sub folder") << QStringLiteral("sub/祖冲之") << QString();
    QTest::newRow("backslash") << QStringLiteral("..\\secret") << QString();
    QTest::newRow("dot name") << QStringLiteral("..") << QString();
    QTest::newRow("absolute") << QStringLiteral("/tmp/x") << QString();
    QTest::newRow("wildcard") << QStringLiteral("*") << QString();
}

void TestTipPages::pictureFile() {
    QFETCH(QString, name);
    QFETCH(QString, expected);
    TestFolder f;
    QVERIFY(f.writeFile(QStringLiteral("DATA/zstz/祖冲之.jpg"), "x"));
    QVERIFY(f.writeFile(QStringLiteral("DATA/zstz/pi.jpg"), "x"));
    QVERIFY(f.writeFile(QStringLiteral("DATA/zstz/sub/祖冲之.jpg"), "x"));
    QVERIFY(f.writeFile(QStringLiteral("DATA/secret.jpg"), "x"));
    const QString folder = f.dataDir() + QStringLiteral("/zstz");
    const QString file = TipPages::pictureFile(folder, name);
    // The expected result is an absolute path inside the folder, or a null string when no file
    // fits.
    QCOMPARE(file, expected.isEmpty() ? QString() : QDir(folder).absoluteFilePath(expected));
}

void TestTipPages::collections() {
    // Eight collections, and the loop below finds each one again by its marker.
    QCOMPARE(TipPages::collections().size(), 8);
    // The window tells the collection by its visible banner; none means sxmj.
    QCOMPARE(TipPages::byMarker({}).table, QStringLiteral("sxmj"));
    QCOMPARE(TipPages::byMarker(QStringLiteral("imgshzdsx")).table, QStringLiteral("shzdsx"));
    QCOMPARE(TipPages::byMarker(QStringLiteral("imgsxzd")).table, QStringLiteral("MathGS"));
    QCOMPARE(TipPages::byButton(QStringLiteral("imgshsx"))->table, QStringLiteral("shzdsx"));
    QCOMPARE(TipPages::byButton(QStringLiteral("imgawwsm"))->helpPage, QStringLiteral("数学名家"));
    for (const TipPages::Collection& c : TipPages::collections()) {
        // Only sxqt has a solution, and only three tables take the picture name from a column.
        QCOMPARE(c.solution, c.table == QLatin1String("sxqt"));
        QCOMPARE(c.pictureByColumn, c.table == QLatin1String("shzdsx") ||
                                        c.table == QLatin1String("MathGS") ||
                                        c.table == QLatin1String("awwsm"));
        // byMarker returns a reference into the list that collections() returns, so the addresses
        // match.
        QCOMPARE(&TipPages::byMarker(c.marker), &c);
    }
    // The solution gets a fixed heading line, and each "\r\n" becomes a single "\r".
    QCOMPARE(TipPages::solutionText(QStringLiteral("一\r\n答：二")),
             QStringLiteral("本题解答如下:\r一\r答：二"));
    // 7 entries loaded out of 35 is 20 percent.
    QCOMPARE(TipPages::loadedText(7, 35), QStringLiteral("已经载入7个条目，完成20%"));
}

// Row -1 with count 0 stands for an empty list; -1 as a result means there is no neighbour.
void TestTipPages::navigation_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("previous");
    QTest::addColumn<int>("next");
    QTest::newRow("first") << 0 << 5 << -1 << 1;
    QTest::newRow("middle") << 2 << 5 << 1 << 3;
    QTest::newRow("last") << 4 << 5 << 3 << -1;
    QTest::newRow("only one") << 0 << 1 << -1 << -1;
    QTest::newRow("empty list") << -1 << 0 << -1 << -1;
}

void TestTipPages::navigation() {
    QFETCH(int, row);
    QFETCH(int, count);
    QFETCH(int, previous);
    QFETCH(int, next);
    QCOMPARE(TipPages::previousRow(row, count), previous);
    QCOMPARE(TipPages::nextRow(row, count), next);
}

// These string and file functions need no GUI application.
QTEST_GUILESS_MAIN(TestTipPages)
#include "tst_tippages.moc"
