/*
 * Maps a textbook edition to its question-bank file, lists the tables each kind of database holds,
 * and opens connections from these. openBank and openZstz resolve a relative file name through the
 * program's Paths and hand it to Connection::open with a fixed table list. DatabaseBoxes gives the
 * caption and text of the four messages shown when a database file cannot be opened.
 */
#include "UDMMath.h"

#include "platform/Paths.h"

// Only a reference is kept, so the Paths object must outlive this module.
TDMMath::TDMMath(const Paths& paths) : m_paths(paths) {}

// Exact comparison: no trimming and no match on part of the text.
QString TDMMath::bankFile(const QString& edition) {
    if (edition == QStringLiteral("人教版"))
        return QStringLiteral("DATA\\PepMath.mth");
    if (edition == QStringLiteral("苏教版"))
        return QStringLiteral("DATA\\SJ.mth");
    if (edition == QStringLiteral("北师大版"))
        return QStringLiteral("DATA\\BSD.mth");
    return {};
}

QStringList TDMMath::bankTables() {
    QStringList t;
    // Twelve names, book1 to book12.
    for (int i = 1; i <= 12; ++i)
        t << QStringLiteral("book%1").arg(i);
    return t;
}

QStringList TDMMath::zstzTables() {
    // Fifteen names: jzw, aoshu1 to aoshu6, then eight fixed tables.
    QStringList t{QStringLiteral("jzw")};
    for (int i = 1; i <= 6; ++i)
        t << QStringLiteral("aoshu%1").arg(i);
    t << QStringLiteral("sxmt") << QStringLiteral("sxqt") << QStringLiteral("swrz")
      << QStringLiteral("shzdsx") << QStringLiteral("txtd") << QStringLiteral("MathGS")
      << QStringLiteral("awwsm") << QStringLiteral("sxmj");
    return t;
}

QStringList TDMMath::userTables() {
    // selfinfo here is the table that StudyRecord::isUserDatabase looks for.
    return {QStringLiteral("selfinfo"), QStringLiteral("ceshi"), QStringLiteral("Unitceshi"),
            QStringLiteral("Mylesson")};
}

bool TDMMath::openBank(Connection& c, const QString& edition) {
    const QString rel = bankFile(edition);
    // Returning before open leaves `c` untouched.
    if (rel.isEmpty())
        return false;
    return c.open(m_paths.resolve(rel), bankTables());
}

bool TDMMath::openZstz(Connection& c) {
    return c.open(m_paths.resolve(QStringLiteral("DATA\\zstz.mth")), zstzTables());
}

namespace DatabaseBoxes {

QString caption(Box box) {
    // Only Box::C has a caption of its own; A, B and D share the general one.
    switch (box) {
    case Box::C:
        return QStringLiteral("奥赛数学题库文件丢失或损坏");
    default:
        return QStringLiteral("题库文件丢失或损坏");
    }
}

QString text(Box box) {
    // The texts break lines with \r; the final return covers a value outside the four enumerators.
    switch (box) {
    case Box::A:
        return QStringLiteral(
            "【提示】：没有找到对应的题库文件（或者是题库结构已经损坏）！\r建议重新安装本软件的完整版。");
    case Box::B:
        return QStringLiteral("没有找到对应的题库文件（或者是您的题库结构已经损坏）！\r"
                              "您可以从其它地方拷贝一个题库文件到软件的data目录中。");
    case Box::C:
        return QStringLiteral("【提示】：没有找到对应的奥赛数学题库文件（或者是奥赛数学题库结构已经损坏）！\r"
                              "建议重新安装本软件的完整版。");
    case Box::D:
        return QStringLiteral("没有找到对应的题库文件！\r可能是您使用的题库文件丢失或损坏。");
    }
    return {};
}

} // namespace DatabaseBoxes
