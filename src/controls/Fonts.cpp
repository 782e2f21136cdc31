/*
 * Points the family names the windows ask for at installed fonts through Qt's substitution table,
 * and builds the list a font box offers. The three name groups feed both: each name gets
 * substitutes, and the Chinese-script ones lead the list ahead of every other installed,
 * non-private family, sorted without regard to case.
 */
#include "Fonts.h"

#include <QFont>
#include <QFontDatabase>

namespace {
const char* const KaiNames[] = {"楷体_GB2312", "楷体", "KaiTi", "KaiTi_GB2312"};
const char* const SongNames[] = {"宋体", "SimSun", "仿宋_GB2312", "仿宋", "新宋体"};
const char* const HeiNames[] = {"黑体", "SimHei", "微软雅黑", "Microsoft YaHei", "幼圆"};
} // namespace

void InstallFontSubstitutions() {
    const QString kai = QStringLiteral("AR PL UKai CN");
    const QString ming = QStringLiteral("AR PL UMing CN");
    const QString hei = QStringLiteral("WenQuanYi Zen Hei");
    // Kai and Song names try their own style first and fall back to the Hei font.
    for (const char* n : KaiNames)
        QFont::insertSubstitutions(QString::fromUtf8(n), {kai, hei});
    for (const char* n : SongNames)
        QFont::insertSubstitutions(QString::fromUtf8(n), {ming, hei});
    for (const char* n : HeiNames)
        QFont::insertSubstitution(QString::fromUtf8(n), hei);
    QFont::insertSubstitutions(QStringLiteral("Tahoma"), {QStringLiteral("DejaVu Sans"), hei});
}

QStringList ScreenFontNames() {
    QStringList names;
    // The Chinese names first: they are the ones the stored settings use.
    auto addChinese = [&names](const auto& group) {
        for (const char* n : group) {
            const QString name = QString::fromUtf8(n);
            // A first character at or above U+2E80, where the CJK blocks begin, keeps the Chinese
            // names and drops Latin ones such as SimSun.
            if (name.front().unicode() >= 0x2e80)
                names << name;
        }
    };
    addChinese(SongNames);
    addChinese(HeiNames);
    addChinese(KaiNames);
    QStringList installed = QFontDatabase::families();
    installed.sort(Qt::CaseInsensitive);
    for (const QString& f : std::as_const(installed))
        if (!names.contains(f) && !QFontDatabase::isPrivateFamily(f))
            names << f;
    return names;
}

QFont PixelFont(const QString& family, int pixelSize, bool bold, bool italic) {
    QFont f(family);
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    f.setItalic(italic);
    return f;
}
