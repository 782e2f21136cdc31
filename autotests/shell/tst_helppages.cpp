/*
 * Checks the help pages in the built data folder. Each page that a window opens must exist,
 * declare UTF-8, link help.css and contain no replacement characters. Every page except index must
 * also have a title equal to its file name without ".htm" and link back to index.htm. linksResolve
 * scans every .htm page in the folder and requires each href to point at an existing file inside
 * the help folder.
 */
#include "TestFolder.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QtTest>

// The help pages as the build ships them: every page a window opens exists, and
// no link inside the help leads nowhere.
class TestHelpPages : public QObject {
    Q_OBJECT
private slots:
    void pagesTheWindowsOpen_data();
    void pagesTheWindowsOpen();
    void linksResolve();

private:
    static QString folder() { return TestFolder::builtData() + "/help/BasicHelp"; }
    static QString read(const QString& file) {
        QFile f(file);
        // An unreadable or absent file reads as empty text, so the page's non-empty check fails
        // with its name.
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }
};

void TestHelpPages::pagesTheWindowsOpen_data() {
    QTest::addColumn<QString>("page");
    for (const char* page :
         {"index.htm",    "同步小节测试.htm", "智能综合测试.htm", "成绩曲线.htm",     "收藏夹.htm",
          "题目搜索.htm", "奥赛数学.htm",     "急转弯.htm",       "智能出题系统.htm", "疯狂算术.htm",
          "找规律.htm",   "趣味算式.htm",     "决战数字.htm",     "数字游戏.htm",     "超级排序.htm",
          "数一数.htm",   "典型课件学习.htm", "家庭相册.htm",     "数学名家.htm",     "数学名题.htm",
          "数学趣题.htm", "事物认知.htm",     "生活中的数学.htm", "图形天地.htm",     "数学字典.htm"})
        QTest::newRow(page) << QString::fromUtf8(page);
}

void TestHelpPages::pagesTheWindowsOpen() {
    QFETCH(QString, page);
    const QString text = read(folder() + "/" + page);
    QVERIFY2(!text.isEmpty(), qPrintable(page));
    QVERIFY(text.contains("<meta charset=\"utf-8\">"));
    QVERIFY(text.contains("href=\"help.css\""));
    const QRegularExpressionMatch title = QRegularExpression("<title>([^<]+)</title>").match(text);
    QVERIFY(title.hasMatch());
    if (page != "index.htm") {
        // For example, 收藏夹.htm must have the title 收藏夹.
        QCOMPARE(title.captured(1) + ".htm", page);
        QVERIFY(text.contains("href=\"index.htm\""));
    }
    // U+FFFD appears when the bytes were not valid UTF-8.
    QVERIFY(!text.contains(QChar(0xFFFD)));
}

void TestHelpPages::linksResolve() {
    const QStringList pages = QDir(folder()).entryList({"*.htm"}, QDir::Files);
    // At least as many pages as the windows open, so an empty or wrong folder cannot pass with no
    // links to check.
    QVERIFY(pages.size() >= 25);
    const QRegularExpression href("href=\"([^\"]+)\"");
    for (const QString& page : pages) {
        const QString text = read(folder() + "/" + page);
        for (auto it = href.globalMatch(text); it.hasNext();) {
            const QString target = it.next().captured(1);
            // A colon would mean a scheme or drive, which points outside the help folder.
            QVERIFY2(!target.contains(':'), qPrintable(page + ": " + target)); // nothing outside the help
            QVERIFY2(QFile::exists(folder() + "/" + target), qPrintable(page + ": " + target));
        }
    }
}

QTEST_APPLESS_MAIN(TestHelpPages)
#include "tst_helppages.moc"
