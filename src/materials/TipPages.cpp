/*
 * Holds the fixed table of the eight tip collections and the helpers the tips window uses. These
 * cover lookups by button, table or visible banner marker, the HTML page built around an article's
 * text, and finding an article's picture file. They also cover the texts and row arithmetic of the
 * loading panel and of browsing. Nothing here reads the database or widgets: callers pass in
 * column values and folder paths. header and page work as a pair, since header opens the body, a
 * div and a paragraph, and the tail added by page closes them.
 */
#include "TipPages.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace TipPages {

namespace {

const QString kCrLf = QStringLiteral("\r\n");

} // namespace

const QList<Collection>& collections() {
    // Fields run button, table, marker, help page, picture by column and solution. Only sxmj has
    // no marker, and only sxqt shows a solution. For 生活中的数学 the marker imgshzdsx differs from its
    // button imgshsx, so byButton and byMarker must each be given the matching name.
    static const QList<Collection> list{
        {QStringLiteral("imgsxmj"), QStringLiteral("sxmj"), QString(), QStringLiteral("数学名家"), false,
         false},
        {QStringLiteral("imgsxmt"), QStringLiteral("sxmt"), QStringLiteral("imgsxmt"),
         QStringLiteral("数学名题"), false, false},
        {QStringLiteral("imgsxqt"), QStringLiteral("sxqt"), QStringLiteral("imgsxqt"),
         QStringLiteral("数学趣题"), false, true},
        {QStringLiteral("imgswrz"), QStringLiteral("swrz"), QStringLiteral("imgswrz"),
         QStringLiteral("事物认知"), false, false},
        {QStringLiteral("imgshsx"), QStringLiteral("shzdsx"), QStringLiteral("imgshzdsx"),
         QStringLiteral("生活中的数学"), true, false},
        {QStringLiteral("imgtxtd"), QStringLiteral("txtd"), QStringLiteral("imgtxtd"),
         QStringLiteral("图形天地"), false, false},
        {QStringLiteral("imgsxzd"), QStringLiteral("MathGS"), QStringLiteral("imgsxzd"),
         QStringLiteral("数学字典"), true, false},
        // The why-questions share the help page of the famous mathematicians.
        {QStringLiteral("imgawwsm"), QStringLiteral("awwsm"), QStringLiteral("imgawwsm"),
         QStringLiteral("数学名家"), true, false},
    };
    return list;
}

const Collection* byButton(const QString& button) {
    for (const Collection& c : collections())
        if (c.button == button)
            return &c;
    return nullptr;
}

const Collection* byTable(const QString& table) {
    for (const Collection& c : collections())
        if (c.table == table)
            return &c;
    return nullptr;
}

QStringList markers() {
    // Same order as the collections list, without sxmj, and these are marker names rather than
    // button names.
    return {QStringLiteral("imgsxmt"),   QStringLiteral("imgsxqt"), QStringLiteral("imgswrz"),
            QStringLiteral("imgshzdsx"), QStringLiteral("imgtxtd"), QStringLiteral("imgsxzd"),
            QStringLiteral("imgawwsm")};
}

const Collection& byMarker(const QString& visibleMarker) {
    // An empty or unmatched marker both end at the first entry, sxmj.
    if (!visibleMarker.isEmpty())
        for (const Collection& c : collections())
            if (c.marker == visibleMarker)
                return c;
    return collections().first();
}

QStringList sizes() {
    return {QStringLiteral("23"), QStringLiteral("31"), QStringLiteral("43")};
}

QString defaultSize() {
    return QStringLiteral("23");
}

QString header(const QString& size) {
    // The paragraph opened at the end is closed by the tail in page. The largest size, 43, gets a
    // taller line height (450% against 350%).
    return QStringLiteral("<html>\r\n<head>\r\n<meta http-equiv=Content-Type content=\"text/html; "
                          "charset=gb2312\">\r\n<style type=\"text/css\">\r\n<!--\r\n.STYLE1 {font-size: ") +
           size + QStringLiteral("px;}") + kCrLf + QStringLiteral("body {\tbackground-color: #26C0F2;}") +
           kCrLf + QStringLiteral("-->") + kCrLf + QStringLiteral("</style>") + kCrLf +
           QStringLiteral("</head>") + kCrLf + QStringLiteral("<body>") +
           QStringLiteral("<Style type=\"text/css\"><!--") +
           QStringLiteral("Body {scrollbar-face-color:#C00;scrollbar-highlight-color:#FF0000;") +
           QStringLiteral("scrollbar-3dlight-color:#C00;scrollbar-darkshadow-color:#C00;") +
           QStringLiteral("scrollbar-Shadow-color:#FFFFFF;scrollbar-arrow-color:#000000;") +
           QStringLiteral("scrollbar-track-color:#1870F5;}--></Style>") + kCrLf +
           QStringLiteral("<div class=Section1>") + kCrLf +
           (size == QLatin1String("43") ? QStringLiteral("  <p style='line-height:450%'>")
                                        : QStringLiteral("  <p style='line-height:350%'>"));
}

QString page(const QString& header, const QString& pictureUrl, const QString& text) {
    static const QString indent = QStringLiteral("&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;");
    const QString tail = QStringLiteral("\r\n</span></p>\r\n</div>") + kCrLf + QStringLiteral("</body>") +
                         kCrLf + QStringLiteral("</html>");
    // With a picture, the image floats left before the text span. The URL is HTML-escaped, while
    // the article text is inserted as given.
    if (!pictureUrl.isEmpty())
        return header + QStringLiteral("<img \r\nsrc=\"") + pictureUrl.toHtmlEscaped() +
               QStringLiteral("\"; align=left hspace=12 u1:shapes=\"_x0000_s1026\"") + kCrLf +
               QStringLiteral("v:shapes=\"_x0000_s1026\"><span class=\"STYLE1\">") + indent + text + tail;
    return header + QStringLiteral("\r\n<span class=\"STYLE1\">") + indent + text + tail;
}

QString pictureName(const QString& title, bool byColumn, const QVariant& column) {
    // An invalid or null column value, as when 所用图形 cannot be read, falls back to the title.
    if (!byColumn || !column.isValid() || column.isNull())
        return title;
    return column.toString();
}

QString pictureFile(const QString& folder, const QString& name) {
    // A plain file name only: no folder parts, no drive, no hidden or parent names.
    static const QRegularExpression bad(QStringLiteral("[/\\\\:*?\"<>|\\x00-\\x1f]"));
    // Rejects blank names, path separators, drive colons, wildcards, control characters and names
    // starting with a dot, so "a/b" or "..x" give an empty result.
    if (name.trimmed().isEmpty() || name.contains(bad) || name.startsWith(QLatin1Char('.')))
        return {};
    const QDir dir(folder);
    const QString file = QDir::cleanPath(dir.absoluteFilePath(name + QStringLiteral(".jpg")));
    // Checked again after resolving: the file's folder must be the folder itself, not a subfolder
    // or a parent.
    if (QFileInfo(file).absolutePath() != QDir::cleanPath(dir.absolutePath()))
        return {};
    // Names compare without regard to letter case, as on the desktop the files come from.
    if (QFileInfo(file).isFile())
        return file;
    const QStringList entries = dir.entryList({name + QStringLiteral(".jpg")}, QDir::Files);
    return entries.isEmpty() ? QString() : dir.absoluteFilePath(entries.first());
}

QString solutionText(const QString& remark) {
    QString t = remark;
    // CR LF pairs become a single CR, the same line break the prefix uses.
    t.replace(QLatin1String("\r\n"), QLatin1String("\r"));
    return QStringLiteral("本题解答如下:") + QLatin1Char('\r') + t;
}

QString loadingText() {
    return QStringLiteral("正在准备生成列表,请等待……");
}

int loadingPercent(int loaded, int count) {
    // Whole percent, rounded down: 7 of 30 gives 23. A count of 0 gives 0 instead of dividing by
    // zero.
    return count > 0 ? loaded * 100 / count : 0;
}

QString loadedText(int loaded, int count) {
    return QStringLiteral("已经载入%1个条目，完成%2%").arg(loaded).arg(loadingPercent(loaded, count));
}

int previousRow(int row, int count) {
    // Also -1 for a row outside 0 … count-1, so a lost selection does not move.
    return row > 0 && row < count ? row - 1 : -1;
}

int nextRow(int row, int count) {
    return row >= 0 && row + 1 < count ? row + 1 : -1;
}

} // namespace TipPages
