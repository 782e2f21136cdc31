/*
 * Checks RtfWriter. encodeText turns a QString into RTF body bytes; paragraph and picture append
 * content under a Format; toRtf builds the whole document with its font and colour tables; save
 * writes those bytes to a file. The document tests drive a writer through paragraph and picture
 * calls and then inspect toRtf. readBack saves a file and parses it back through
 * ReadBack::rtfLines to compare the plain lines. Expected byte strings are compared exactly, so
 * any change to spacing or to the order of control words in the writer shows up here.
 */
#include "ReadBack.h"
#include "controls/RtfWriter.h"

#include <QTemporaryDir>
#include <QTest>

class TestRtfWriter : public QObject {
    Q_OBJECT
private slots:
    void encodeText_data();
    void encodeText();
    void document();
    void readBack();
    void saveReplacesWholeOrNothing();
};

void TestRtfWriter::encodeText_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("rtf");
    QTest::newRow("plain ASCII") << QStringLiteral("abc 12.") << QByteArray("abc 12.");
    QTest::newRow("control characters of RTF") << QStringLiteral("{a}\\b") << QByteArray("\\{a\\}\\\\b");
    QTest::newRow("Chinese as GBK bytes") << QStringLiteral("小明") << QByteArray("\\'d0\\'a1\\'c3\\'f7");
    QTest::newRow("full-width signs")
        << QStringLiteral("３＋４＝") << QByteArray("\\'a3\\'b3\\'a3\\'ab\\'a3\\'b4\\'a3\\'bd");
    QTest::newRow("ideographic space indent")
        << QStringLiteral("\u3000\u3000") << QByteArray("\\'a1\\'a1\\'a1\\'a1");
    // CRLF counts as one break, so four lines give three \line words, each followed by the space
    // that ends the control word.
    QTest::newRow("every kind of line break")
        << QStringLiteral("a\r\nb\rc\nd") << QByteArray("a\\line b\\line c\\line d");
    // A tab becomes \tab plus a delimiter space, while 0x01 and DEL (0x7f) are dropped, so "b" and
    // "c" end up adjacent.
    QTest::newRow("tab and stray control characters") << QStringLiteral("a\tb\x01\x7f"
                                                                        "c")
                                                      << QByteArray("a\\tab b"
                                                                    "c");
    // Outside GBK: a signed 16-bit \u, grouped; beyond the BMP as surrogates.
    QTest::newRow("Hangul") << QStringLiteral("\uD55C") << QByteArray("{\\u-10916?}");
    // U+1F600 is written as its UTF-16 pair D83D and DE00: 55357 − 65536 = −10179 and 56832 −
    // 65536 = −8704, both in one group, with the ASCII "x" after it.
    QTest::newRow("beyond the BMP") << QString::fromUcs4(U"\U0001F600x")
                                    << QByteArray("{\\u-10179?\\u-8704?}x");
}

void TestRtfWriter::encodeText() {
    QFETCH(QString, text);
    QFETCH(QByteArray, rtf);
    QCOMPARE(RtfWriter::encodeText(text), rtf);
}

void TestRtfWriter::document() {
    RtfWriter w;
    w.paragraph(QStringLiteral("试卷"), RtfWriter::Format::title());
    w.paragraph(QStringLiteral("一、单步计算"), RtfWriter::Format::heading());
    RtfWriter::Format body;
    body.font = RtfWriter::Font::Kai;
    body.pointSize = 11.5;
    body.lineSpacing = 2;
    body.colour = 0x0000ff; // red, as 0x00BBGGRR
    w.paragraph(QStringLiteral("(1)  3＋4＝(      )"), body);
    body.colour = 0xff0000; // blue
    w.paragraph(QStringLiteral("(2)"), body);
    body.colour = 0x0000ff; // red again: the same table entry
    w.paragraph(QStringLiteral("(3)"), body);
    w.picture(QByteArray::fromHex("89504e47"), QSize(40, 30));
    const QByteArray rtf = w.toRtf();

    // \ansicpg936 declares code page 936, which the GBK bytes in the body rely on.
    QVERIFY(rtf.startsWith("{\\rtf1\\ansi\\ansicpg936"));
    // 宋体, 黑体, 楷体 by their GBK names, character set GB2312
    QVERIFY(rtf.contains("{\\f0\\fnil\\fprq2\\fcharset134 \\'cb\\'ce\\'cc\\'e5;}"));
    QVERIFY(rtf.contains("{\\f1\\fnil\\fprq2\\fcharset134 \\'ba\\'da\\'cc\\'e5;}"));
    QVERIFY(rtf.contains("{\\f2\\fnil\\fprq2\\fcharset134 \\'bf\\'ac\\'cc\\'e5;}"));
    // Entry 0 of the colour table is empty (the leading ";"), so red is \cf1 and blue is \cf2; red
    // appears once although two paragraphs use it.
    QVERIFY(rtf.contains("{\\colortbl ;\\red255\\green0\\blue0;\\red0\\green0\\blue255;}"));
    // \fs counts half points: the title is \fs36, and the Kai body at 11.5 pt becomes \fs23 in the
    // checks below.
    QVERIFY(rtf.contains("\\pard\\plain\\qc\\sa120\\f1\\fs36\\b \\'ca\\'d4\\'be\\'ed\\par"));
    QVERIFY(rtf.contains("\\keepn\\f1\\fs28\\b "));
    // lineSpacing 2 shows as \sl480\slmult1, twice the 240 of single spacing.
    QVERIFY(rtf.contains("\\pard\\plain\\ql\\sl480\\slmult1\\f2\\fs23\\cf1 (1)  3\\'a3\\'ab4"));
    QVERIFY(rtf.contains("\\cf2 (2)\\par"));
    QVERIFY(rtf.contains("\\cf1 (3)\\par"));
    // Goal sizes are in twips at 15 per pixel here: 40 × 15 = 600 and 30 × 15 = 450; the picture
    // body is the hex of the given bytes.
    QVERIFY(rtf.contains("{\\pict\\pngblip\\picw40\\pich30\\picwgoal600\\pichgoal450\n89504e47\n}"));
    // Groups balance once escaped braces are left out.
    int depth = 0;
    for (qsizetype i = 0; i < rtf.size(); ++i) {
        if (rtf[i] == '\\') {
            ++i;
            continue;
        }
        depth += rtf[i] == '{' ? 1 : rtf[i] == '}' ? -1 : 0;
        QVERIFY(depth >= 0);
    }
    QCOMPARE(depth, 0);
}

void TestRtfWriter::readBack() {
    // The lines mix GBK text, an ideographic indent, literal braces, backslashes and Hangul, so
    // the read-back covers each escaping path of encodeText.
    const QStringList lines = {QStringLiteral("《Quorvel》打印系统"),
                               QStringLiteral("\u3000\u3000小明有３个苹果，小红给他{2}个。"),
                               QStringLiteral("路径 C:\\数学\\一年级"), QStringLiteral("한국어 words stay"),
                               QStringLiteral("“＞”“＜”或“＝”：12＋2（　）13。")};
    RtfWriter w;
    w.paragraph(lines[0], RtfWriter::Format::title());
    RtfWriter::Format f;
    f.lineSpacing = 2;
    w.paragraph(lines[1], f);
    // The \n inside one paragraph becomes \line, which the reader returns as two separate lines.
    w.paragraph(lines[2] + QLatin1Char('\n') + lines[3]);
    w.paragraph(lines[4], RtfWriter::Format::heading());
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("paper.rtf"));
    QVERIFY(w.save(file));
    bool ok = false;
    QStringList read = ReadBack::rtfLines(file, &ok);
    QVERIFY2(ok, "unrtf failed");
    // Blank lines that the reader puts between paragraphs are dropped before comparing.
    read.removeAll(QString());
    QCOMPARE(read, lines);
}

void TestRtfWriter::saveReplacesWholeOrNothing() {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("a.rtf"));
    RtfWriter w;
    w.paragraph(QStringLiteral("第一题"));
    QVERIFY(w.save(file));
    QFile f(file);
    QVERIFY(f.open(QIODevice::ReadOnly));
    // The file holds exactly toRtf's bytes, nothing added or changed.
    QCOMPARE(f.readAll(), w.toRtf());
    // Saving into a folder that doesn't exist must report failure.
    QVERIFY(!w.save(dir.filePath(QStringLiteral("missing/folder/a.rtf"))));
}

QTEST_GUILESS_MAIN(TestRtfWriter)
#include "tst_rtfwriter.moc"
