#include "DatecnText.h"

#include "DateCn.h"

#include <QLocale>

namespace DatecnText {

QString festivalList() {
    return QStringList{
        QStringLiteral("<Title1><Center>农历节日："),
        QStringLiteral("<textline>--------------------------------------"),
        QStringLiteral("<Text1><Left>春  节:正月初一  元宵节:正月十五"),
        QString(),
        // 寒食 and 冬至 follow the solar year, not a lunar day: 寒食 is the day
        // before 清明, and 冬至 always falls in 冬月 (that is how 冬月 is fixed).
        QStringLiteral("<Text1><Left>龙抬头:二月初二  寒食节:清明前日"),
        QString(),
        QStringLiteral("<Text1><Left>端午节:五月初五  天贶节:六月初六"),
        QString(),
        QStringLiteral("<Text1><Left>七夕节:七月初七  中秋节:八月十五"),
        QString(),
        QStringLiteral("<Text1><Left>重阳节:九月初九  腊八节:腊月初八"),
        QString(),
        QStringLiteral("<Text1><Left>冬  至:冬月里    除  夕:腊月三十     "),
        QStringLiteral("<textline>--------------------------------------         "),
        QStringLiteral("<textline><Right>传统节日,可不能忘记噢! "),
    }
        .join(QLatin1Char('\r'));
}

QString lookupHeading() {
    return QStringList{
        QStringLiteral("<Title1><Center>农历日期查询："),
        QStringLiteral("<textline>--------------------------------------"),
        QStringLiteral("<Text1><Left>要查询的公历日期:"),
        QString(),
        QString(),
        QStringLiteral("<Text1><Left>对应的农历日期是:"),
    }
        .join(QLatin1Char('\r'));
}

QStringList notableEntries(int month) {
    switch (month) {
    case 1:
        return {QStringLiteral("1月1日： 新年元旦"), QStringLiteral("1月8日： 周恩来总理逝世纪念日"),
                QStringLiteral("1月21日：列宁逝世纪念日"), QStringLiteral("1月26日：国际海关日")};
    case 2:
        return {QStringLiteral("2月2日： 世界湿地日"), QStringLiteral("2月10日：国际气象节"),
                QStringLiteral("2月14日：西方情人节"), QStringLiteral("2月19日：邓小平爷爷逝世纪念日")};
    case 3:
        return {QStringLiteral("3月5日： 学雷锋纪念日"), QStringLiteral("3月8日： 国际妇女节"),
                QStringLiteral("3月12日：植树节、孙中山逝世纪念日"),
                QStringLiteral("3月14日：马克思逝世纪念日"), QStringLiteral("3月15日：国际消费者权益日")};
    case 4:
        return {QStringLiteral("4月1日： 国际愚人节"), QStringLiteral("4月5日： 清明节"),
                QStringLiteral("4月7日： 世界卫生日"), QStringLiteral("4月22日：世界地球日"),
                QStringLiteral("4月26日：世界知识产权日")};
    case 5:
        return {QStringLiteral("5月1日：国际劳动节"), QStringLiteral("5月4日：中国青年节"),
                QStringLiteral("5月8日：世界红十字日、世界微笑日"),
                QStringLiteral("5月第2个星期日：国际母亲节"), QStringLiteral("5月31日：世界无烟日")};
    case 6:
        return {QStringLiteral("6月1日： 国际儿童节"), QStringLiteral("6月5日： 国际环境日"),
                QStringLiteral("6月6日： 全国爱眼日"), QStringLiteral("6月第3个星期天：父亲节"),
                QStringLiteral("6月26日：国际禁毒日")};
    case 7:
        return {QStringLiteral("7月1日： 中国共产党诞生节"), QStringLiteral("7月1日： 香港回归纪念日"),
                QStringLiteral("7月7日： 中国人民抗日战争纪念日"), QStringLiteral("7月11日：世界人口日"),
                QStringLiteral("7月11日：中国航海节")};
    case 8:
        return {QStringLiteral("8月1日： 中国建军节"), QStringLiteral("8月6日： 国际电影节"),
                QStringLiteral("8月8日： 中国男子节(爸爸节)"), QStringLiteral("8月12日：国际青年日"),
                QStringLiteral("8月22日：邓小平爷爷诞辰纪念日")};
    case 9:
        return {QStringLiteral("9月9日： 毛泽东主席逝世纪念日"), QStringLiteral("9月10日：中国教师节"),
                QStringLiteral("9月18日：九·一八事变纪念日"), QStringLiteral("9月20日：全国爱牙日"),
                QStringLiteral("9月第三个星期二：国际和平日")};
    case 10:
        return {QStringLiteral("10月1日： 国庆节"), QStringLiteral("10月4日： 世界动物日"),
                QStringLiteral("10月15日：国际盲人节"), QStringLiteral("10月16日：世界粮食日"),
                QStringLiteral("10月24日：联合国日")};
    case 11:
        return {QStringLiteral("11月1日： 万圣节"), QStringLiteral("11月10日：世界青年节"),
                QStringLiteral("11月12日：孙中山诞辰纪念日"), QStringLiteral("11月21日：世界问候日"),
                QStringLiteral("11月第4个星期四：感恩节")};
    case 12:
        return {QStringLiteral("12月1日： 世界爱滋病日"), QStringLiteral("12月3日： 世界残疾人日"),
                QStringLiteral("12月20日：澳门回归纪念日"), QStringLiteral("12月25日：圣诞节"),
                QStringLiteral("12月26日：毛泽东主席诞辰纪念日")};
    default:
        return {};
    }
}

QString notableDays(int month) {
    const QString separator = QStringLiteral("<textline>----------------------------------------------");
    QStringList lines{separator};
    for (const QString& e : notableEntries(month))
        lines << QStringLiteral("<Text1>") + e;
    lines << separator << QStringLiteral("<Title1><Center>%1月值得关注与纪念的日子").arg(month);
    return lines.join(QLatin1Char('\r'));
}

QStringList yearEntries() {
    QStringList years;
    for (int y = DateCn::LastYear; y >= DateCn::FirstYear; --y)
        years << QString::number(y);
    return years;
}

int monthDays(int year, int month) {
    switch (month) {
    case 1:
    case 3:
    case 5:
    case 7:
    case 8:
    case 10:
    case 12:
        return 31;
    case 4:
    case 6:
    case 9:
    case 11:
        return 30;
    case 2:
        return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0 ? 29 : 28;
    default:
        return 0;
    }
}

QStringList dayEntries(int year, int month) {
    QStringList days;
    for (int d = 1; d <= monthDays(year, month); ++d)
        days << QString::number(d);
    return days;
}

QString lookup(const QString& yearText, const QString& monthText, const QString& dayText) {
    bool okY = false, okM = false, okD = false;
    const int year = yearText.toInt(&okY);
    const int month = monthText.toInt(&okM);
    const int day = dayText.toInt(&okD);
    const QDate date(year, month, day);
    if (!okY || !okM || !okD || !date.isValid() || year < DateCn::FirstYear || year > DateCn::LastYear)
        return QStringLiteral("农历日期：无效！");
    return DateCn::LunarGanZhi(year) + QStringLiteral("年（生肖：") + DateCn::LunarZodiac(year) +
           QStringLiteral("）  【") + DateCn::LunarDateText(date) + QStringLiteral("】");
}

QString shortDate(const QDate& date) {
    // Chinese whatever the desktop's language, as on the hub: 2026/12/13.
    return QLocale(QLocale::Chinese, QLocale::China).toString(date, QLocale::ShortFormat);
}

QString todayLine(const QDate& today) {
    return QStringLiteral("今天日期：") + shortDate(today) + QStringLiteral("（农历：") +
           DateCn::LunarGanZhi(today.year()) + QStringLiteral("年") + DateCn::LunarDateText(today) +
           QStringLiteral("）  生肖：") + DateCn::LunarZodiac(today.year());
}

} // namespace DatecnText
