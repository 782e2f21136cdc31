/*
 * Composes the login window's rich-text panels from a user's profile, and maps the edition file
 * and session length to their display texts. Every line is joined with a carriage return, and the
 * bracket tags set the style and alignment of the text that follows them.
 */
#include "LoginText.h"

#include <QStringList>

namespace LoginText {

namespace {
const QChar CR(u'\r');
const QString Rule = QStringLiteral("<Textline><Left>--------------------------------------");
} // namespace

// A profile with no name gives an empty string.
QString info(const Profile& p) {
    if (p.myname.isEmpty())
        return {};
    QString P = QStringLiteral("<Title2><center>多样而专业的学习平台");
    if (!p.sex.isEmpty())
        P += CR + QStringLiteral("性别:") + p.sex;
    // The stored index is shown three years higher, so 0 reads as 3 years and 13 as 16; 14 reads
    // as over 16, and any other value shows no age line.
    if (p.age >= 0 && p.age < 14)
        P += CR + QStringLiteral("年龄:") + QString::number(p.age + 3) + QStringLiteral("岁");
    else if (p.age == 14)
        P += CR + QStringLiteral("年龄:16岁以上");
    if (!p.grade.isEmpty())
        P += CR + QStringLiteral("年级:") + p.grade;
    P += CR + Rule + CR;

    QString R;
    QString closing = QStringLiteral("<Text2><Right>我是最棒的！");
    // A date counts only when it has more than three characters; the test section and score are
    // shown only when both a study date and a test date are present.
    if (p.LastStudyDate.size() > 3 && p.LastTestDate.size() > 3) {
        R = QStringLiteral("上次学习日期：") + p.LastStudyDate + CR + QStringLiteral("上次学习时间：") +
            p.LastStudyTime + CR + QStringLiteral("上次测试小节：") + p.LastTestSection + CR +
            QStringLiteral("上次测试得分：") + p.LastTestScore + QStringLiteral("分") + CR +
            QStringLiteral("　　请认真学习做错的题目，这是非常重要的！") + CR +
            QStringLiteral("　　坚持，是攻克一切困难的利器！相信自己是最棒的！");
    } else if (p.LastStudyDate.size() > 3) {
        R = QStringLiteral("上次学习日期：") + p.LastStudyDate + CR + QStringLiteral("上次学习时间：") +
            p.LastStudyTime + CR +
            QStringLiteral("    "
                           "小朋友，你还未做过同步小节测试的题目，这部分内容可是非常重要的。要坚持进行同步小"
                           "节测试噢！") +
            CR + QStringLiteral("　　学习园地中的内容是小朋友学好数学的一把金钥匙！");
    } else {
        // With no usable study date, the general introduction and a different closing line are
        // shown instead.
        R = QStringLiteral(
            "    本软件操作简便,有非常智能的学习系统,可对小学数学1至6年级中的每个小节进行全面学习和测试；"
            "众多智能化的学习模块使学习有趣而不枯燥，娱乐性与针对性都非常强！"
            "软件能够智能记录孩子的学习情况，使孩子的学习和家长的辅导事半功倍！");
        closing = QStringLiteral("<Text2><Right>今天就开始吧……");
    }
    return Rule + CR + P + QStringLiteral("<Text1><Left>") + R + CR + closing;
}

QString missingUser() {
    return QStringLiteral("<Title1><Center>请注意：") + CR +
           QStringLiteral("<Title2><Left>    您没有选择用户，请选择或创建一个用户，然后进行登录！") + CR +
           QStringLiteral(
               "<Text1><Left>    "
               "本软件操作简便,有非常智能的学习系统,可对小学数学1至6年级中的每个小节进行全面学习和测试；"
               "众多智能化的学习模块使学习有趣而不枯燥，娱乐性和针对性都非常强！"
               "软件能够智能记录孩子的学习情况，使孩子的学习和家长的辅导事半功倍！") +
           CR + QStringLiteral("<Text2><Right>今天就开始吧……");
}

// Only the first line counts, with surrounding blanks trimmed: "2" gives 1, "3" gives 2, and
// anything else, "1" included, gives 0.
int editionIndex(const QString& fileContent) {
    const QString first = fileContent.section(QLatin1Char('\n'), 0, 0).trimmed();
    if (first == QLatin1String("2"))
        return 1;
    if (first == QLatin1String("3"))
        return 2;
    return 0;
}

QString editionName(int index) {
    static const QStringList names{QStringLiteral("人教版"), QStringLiteral("苏教版"),
                                   QStringLiteral("北师大版")};
    // An index outside 0 … 2 falls back to the first name.
    return names.value(index, names[0]);
}

QString title(const QString& edition) {
    return QStringLiteral("<Title1><Center>《Quorvel》－－") + edition;
}

// Whole minutes, then the remaining seconds: 125 s gives "2分5秒".
QString studyTime(qint64 seconds) {
    return QString::number(seconds / 60) + QStringLiteral("分") + QString::number(seconds % 60) +
           QStringLiteral("秒");
}

} // namespace LoginText
