/*
 * Tests StyledText's parser of rich-label markup, in which each line may start with a style tag
 * and an alignment tag, and the control built on that parser. parse is static and takes the set of
 * known style names; the control supplies its own set, the styles registered through setStyle. The
 * data rows pin down the rules: tags match in any case and are reported in lower case, an untagged
 * line inherits the previous line's style and alignment, and anything unrecognised turns the whole
 * line into text.
 */
#include "controls/StyledText.h"

#include <QtTest>

using Line = StyledText::Line;
// Registers the list type so it can be a QTest data column; each Line holds a style, an alignment
// and the text.
Q_DECLARE_METATYPE(QList<StyledText::Line>)

// The markup of the rich labels: "<Style><Align>text" lines.
class TestStyledText : public QObject {
    Q_OBJECT
private slots:
    void parse_data();
    void parse();
    void stylesOfTheControl();
};

void TestStyledText::parse_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<Line>>("lines");
    // A line before any tag has an empty style and left alignment, as the untagged rows show.
    const Qt::Alignment L = Qt::AlignLeft, C = Qt::AlignHCenter, R = Qt::AlignRight;

    QTest::newRow("style and alignment")
        << "<Title1><Center>测试说明:" << QList<Line>{{"title1", C, "测试说明:"}};
    QTest::newRow("tags in any case")
        << "<TITLE2><cEnTeR>多样\r<text1><RIGHT>棒" << QList<Line>{{"title2", C, "多样"}, {"text1", R, "棒"}};
    QTest::newRow("alignment before style")
        << "<Right><Text2>我是最棒的！" << QList<Line>{{"text2", R, "我是最棒的！"}};
    QTest::newRow("untagged line keeps style and alignment")
        << "<Title2><center>多样而专业的学习平台\r性别:男\r年龄:9岁"
        << QList<Line>{
               {"title2", C, "多样而专业的学习平台"}, {"title2", C, "性别:男"}, {"title2", C, "年龄:9岁"}};
    QTest::newRow("unknown tag is text in the current style")
        << "<Text1><Left>上次\r<Bold>粗体<Text2>"
        << QList<Line>{{"text1", L, "上次"}, {"text1", L, "<Bold>粗体<Text2>"}};
    // Tag reading stops at the first unknown tag, and everything from there on, later known tags
    // included, is text.
    QTest::newRow("known style after an unknown tag is text")
        << "<Foo><Title1>x" << QList<Line>{{"", L, "<Foo><Title1>x"}};
    QTest::newRow("alignment alone keeps the style")
        << "<Title1><Center>a\r<Right>b" << QList<Line>{{"title1", C, "a"}, {"title1", R, "b"}};
    QTest::newRow("style alone keeps the alignment")
        << "<Title1><Center>a\r<Text1>b" << QList<Line>{{"title1", C, "a"}, {"text1", C, "b"}};
    // Tags count only at the start of a line; a tag that follows text stays in the text.
    QTest::newRow("tags only a prefix") << "<Text1><Left>a<Right>b" << QList<Line>{{"text1", L, "a<Right>b"}};
    QTest::newRow("unclosed tag") << "<Text1" << QList<Line>{{"", L, "<Text1"}};
    // "\n\r" is two breaks, LF and then CR, so it yields an empty line between b and c, while CRLF
    // is a single break.
    QTest::newRow("line breaks CR, LF, CRLF; empty lines kept")
        << "<Text1><Left>a\r\nb\n\rc"
        << QList<Line>{{"text1", L, "a"}, {"text1", L, "b"}, {"text1", L, ""}, {"text1", L, "c"}};
    QTest::newRow("plain text without tags") << "一二三" << QList<Line>{{"", L, "一二三"}};
}

void TestStyledText::parse() {
    QFETCH(QString, text);
    QFETCH(QList<Line>, lines);
    // textline is known but no row uses it.
    const QStringList known{"title1", "title2", "textline", "text1", "text2"};
    QCOMPARE(StyledText::parse(text, known), lines);
}

void TestStyledText::stylesOfTheControl() {
    // A control knows only the styles it defines, whatever case they were given in;
    // a tag it does not define is text.
    StyledText t;
    const StyledText::Style red = StyledText::makeStyle("楷体_GB2312", 16, Qt::red, true);
    // Registered as "Title1", matched as "title1" and looked up again as "TITLE1".
    t.setStyle("Title1", red);
    t.setText("<title1><Center>请注意：\r<Title2><Left>您没有选择用户");
    const QList<Line> lines = t.lines();
    QCOMPARE(lines.size(), 2);
    QCOMPARE(lines[0], (Line{"title1", Qt::AlignHCenter, "请注意："}));
    // Title2 is not defined on this control, so the line is text in the style and alignment
    // carried down from the line above.
    QCOMPARE(lines[1], (Line{"title1", Qt::AlignHCenter, "<Title2><Left>您没有选择用户"}));
    QCOMPARE(t.style("TITLE1").color, QColor(Qt::red));
    QVERIFY(t.style("TITLE1").shadow);
    // Wrapped text grows downwards; a wider control needs no more height.
    t.setWordWrap(true);
    t.setText("<Title1><Left>" + QString(40, QChar(0x6570)));
    // Forty copies of one wide character need more wrapped rows at width 100 than at width 800.
    QVERIFY(t.contentHeight(100) > t.contentHeight(800));
}

QTEST_MAIN(TestStyledText)
#include "tst_styledtext.moc"
