/*
 * Checks the text builders behind the login window without any widgets. LoginText::info turns a
 * Profile into the panel markup, editionIndex, editionName and title handle the edition file and
 * the caption, and studyTime formats seconds. Each table row pairs one input with the exact
 * expected string, and several checks split the output of info at carriage returns to test single
 * lines.
 */
#include "shell/LoginText.h"

#include <QtTest>

// The texts of the login window: profile and study record, edition file, study time.
class TestLoginText : public QObject {
    Q_OBJECT
private slots:
    void fullText();
    void ageLine_data();
    void ageLine();
    void record_data();
    void record();
    void noNameNoText();
    void editionIndex_data();
    void editionIndex();
    void studyTime_data();
    void studyTime();
};

// Base profile with name, sex, age 6 and grade but no study record; each test copies it and
// changes only the fields it needs.
static LoginText::Profile child() {
    LoginText::Profile p;
    p.myname = "小明";
    p.sex = "男";
    p.age = 6;
    p.grade = "三年级";
    return p;
}

void TestLoginText::fullText() {
    LoginText::Profile p = child();
    p.LastStudyDate = "2026年12月12日";
    p.LastStudyTime = "62分5秒";
    p.LastTestDate = "2026/12/12";
    p.LastTestSection = "两位数加两位数";
    p.LastTestScore = "95";
    const QString rule = "<Textline><Left>--------------------------------------";
    // The stored age 6 is shown as 9, three more, the score gets a unit suffix, and the study
    // record sits between the second rule line and the closing line.
    const QString expected =
        rule + "\r<Title2><center>多样而专业的学习平台\r性别:男\r年龄:9岁\r年级:三年级\r" + rule +
        "\r<Text1><Left>上次学习日期：2026年12月12日\r上次学习时间：62分5秒\r"
        "上次测试小节：两位数加两位数\r上次测试得分：95分\r"
        "　　请认真学习做错的题目，这是非常重要的！\r"
        "　　坚持，是攻克一切困难的利器！相信自己是最棒的！\r<Text2><Right>我是最棒的！";
    QCOMPARE(LoginText::info(p), expected);
}

void TestLoginText::ageLine_data() {
    QTest::addColumn<int>("age");
    QTest::addColumn<QString>("line"); // empty: no age line
    // Ages 0 to 13 are shown three higher, 14 gets the open-ended form, and 15 or a negative value
    // drops the line altogether.
    QTest::newRow("0") << 0 << "年龄:3岁";
    QTest::newRow("13") << 13 << "年龄:16岁";
    QTest::newRow("14") << 14 << "年龄:16岁以上";
    QTest::newRow("15") << 15 << "";
    QTest::newRow("-1") << -1 << "";
}

void TestLoginText::ageLine() {
    QFETCH(int, age);
    QFETCH(QString, line);
    LoginText::Profile p = child();
    p.age = age;
    const QStringList lines = LoginText::info(p).split('\r');
    const QStringList ageLines = lines.filter("年龄");
    QCOMPARE(ageLines, line.isEmpty() ? QStringList() : QStringList{line});
    // When present, the age line comes straight after the sex line.
    if (!line.isEmpty())
        QCOMPARE(lines.indexOf(line), lines.indexOf("性别:男") + 1);
}

void TestLoginText::record_data() {
    QTest::addColumn<QString>("studyDate");
    QTest::addColumn<QString>("testDate");
    QTest::addColumn<QString>("record"); // what follows "<Text1><Left>"
    QTest::addColumn<QString>("closing");
    const QString intro =
        "    本软件操作简便,有非常智能的学习系统,可对小学数学1至6年级中的每个小节进行全面学习和测试；"
        "众多智能化的学习模块使学习有趣而不枯燥，娱乐性与针对性都非常强！"
        "软件能够智能记录孩子的学习情况，使孩子的学习和家长的辅导事半功倍！";
    QTest::newRow("studied and tested")
        << "2026年12月12日"
        << "2026/12/12"
        << "上次学习日期：2026年12月12日\r上次学习时间：3分0秒\r上次测试小节：认识钟表\r"
           "上次测试得分：80分\r　　请认真学习做错的题目，这是非常重要的！\r"
           "　　坚持，是攻克一切困难的利器！相信自己是最棒的！"
        << "<Text2><Right>我是最棒的！";
    QTest::newRow("studied, never tested")
        << "2026年12月12日"
        << ""
        << "上次学习日期：2026年12月12日\r上次学习时间：3分0秒\r    小朋友，你还未做过同步小节测试的题目，"
           "这部分内容可是非常重要的。要坚持进行同步小节测试噢！\r　　学习园地中的内容是小朋友学好数学的一把"
           "金钥匙！"
        << "<Text2><Right>我是最棒的！";
    QTest::newRow("never studied") << ""
                                   << "" << intro << "<Text2><Right>今天就开始吧……";
    // Dates are judged by their length: a three-character study date counts as never studied, so
    // the intro and the start-today closing appear although a test date is set.
    QTest::newRow("study date of 3 characters counts as never")
        << "abc"
        << "2026/12/12" << intro << "<Text2><Right>今天就开始吧……";
    // A three-character test date likewise counts as untested, giving the prompt to take the
    // section tests.
    QTest::newRow("test date of 3 characters counts as untested")
        << "2026年12月12日"
        << "1/1"
        << "上次学习日期：2026年12月12日\r上次学习时间：3分0秒\r    小朋友，你还未做过同步小节测试的题目，"
           "这部分内容可是非常重要的。要坚持进行同步小节测试噢！\r　　学习园地中的内容是小朋友学好数学的一把"
           "金钥匙！"
        << "<Text2><Right>我是最棒的！";
}

void TestLoginText::record() {
    QFETCH(QString, studyDate);
    QFETCH(QString, testDate);
    QFETCH(QString, record);
    QFETCH(QString, closing);
    LoginText::Profile p = child();
    p.LastStudyDate = studyDate;
    p.LastStudyTime = "3分0秒";
    p.LastTestDate = testDate;
    p.LastTestSection = "认识钟表";
    p.LastTestScore = "80";
    const QString text = LoginText::info(p);
    // Thirteen is the length of the Text1 tag, so mid returns everything after it; the at > 0
    // check also fails when the tag is missing.
    const qsizetype at = text.indexOf("<Text1><Left>");
    QVERIFY(at > 0);
    QCOMPARE(text.mid(at + 13), record + "\r" + closing);
}

void TestLoginText::noNameNoText() {
    LoginText::Profile p = child();
    p.myname.clear();
    p.LastStudyDate = "2026年12月12日";
    // An empty name yields an empty string even though a study record is present.
    QCOMPARE(LoginText::info(p), QString());
}

void TestLoginText::editionIndex_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("index");
    QTest::newRow("missing or empty") << "" << 0;
    // Only the first line is read and trimmed, and "1" to "3" map to 0 to 2; empty, out-of-range
    // or non-numeric text gives 0, as does an empty first line placed before a "3".
    QTest::newRow("1") << "1" << 0;
    QTest::newRow("2 with CRLF") << "2\r\n" << 1;
    QTest::newRow(" 3 ") << " 3 " << 2;
    QTest::newRow("3 then more lines") << "3\n1\n" << 2;
    QTest::newRow("second line ignored") << "\n3" << 0;
    QTest::newRow("4") << "4" << 0;
    QTest::newRow("text") << "北师大版" << 0;
}

void TestLoginText::editionIndex() {
    QFETCH(QString, file);
    QFETCH(int, index);
    QCOMPARE(LoginText::editionIndex(file), index);
    static const QStringList names{"人教版", "苏教版", "北师大版"};
    // For each index, editionName gives back the edition name and title builds the caption from
    // that name.
    QCOMPARE(LoginText::editionName(index), names[index]);
    QCOMPARE(LoginText::title(names[index]), "<Title1><Center>《Quorvel》－－" + names[index]);
}

void TestLoginText::studyTime_data() {
    QTest::addColumn<qint64>("seconds");
    QTest::addColumn<QString>("text");
    // Minutes are never folded into hours: 3725 seconds is 62 minutes and 5 seconds, and 100000 is
    // 1666 times 60 plus 40.
    QTest::newRow("3725") << qint64(3725) << "62分5秒";
    QTest::newRow("0") << qint64(0) << "0分0秒";
    QTest::newRow("59") << qint64(59) << "0分59秒";
    QTest::newRow("60") << qint64(60) << "1分0秒";
    QTest::newRow("a long day") << qint64(100000) << "1666分40秒";
}

void TestLoginText::studyTime() {
    QFETCH(qint64, seconds);
    QFETCH(QString, text);
    QCOMPARE(LoginText::studyTime(seconds), text);
}

QTEST_APPLESS_MAIN(TestLoginText)
#include "tst_logintext.moc"
