#include "Fonts.h"

#include <QFont>
#include <QStringList>

void InstallFontSubstitutions() {
    const QString kai = QStringLiteral("AR PL UKai CN");
    const QString ming = QStringLiteral("AR PL UMing CN");
    const QString hei = QStringLiteral("WenQuanYi Zen Hei");
    for (const char* n : {"楷体_GB2312", "楷体", "KaiTi", "KaiTi_GB2312"})
        QFont::insertSubstitutions(QString::fromUtf8(n), {kai, hei});
    for (const char* n : {"宋体", "SimSun", "仿宋_GB2312", "仿宋", "新宋体"})
        QFont::insertSubstitutions(QString::fromUtf8(n), {ming, hei});
    for (const char* n : {"黑体", "SimHei", "微软雅黑", "Microsoft YaHei", "幼圆"})
        QFont::insertSubstitution(QString::fromUtf8(n), hei);
    QFont::insertSubstitutions(QStringLiteral("Tahoma"), {QStringLiteral("DejaVu Sans"), hei});
}
