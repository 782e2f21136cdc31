/*
 * Measures and converts text for GB18030 byte layouts. GbkWidth counts ASCII as 1, a surrogate
 * pair as 4 and any other character as 2, and GbkPos turns a match offset into a 1-based byte
 * position by that count. encode and decode use Qt's GB18030 codec, falling back to UTF-8 when it
 * is unavailable.
 */
#include "Gbk.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace Gbk {

int GbkWidth(const QString& text) {
    int w = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            w += 4; // outside the BMP: four bytes in GB18030
            ++i;
            continue;
        }
        w += c.unicode() < 0x80 ? 1 : 2;
    }
    return w;
}

int GbkPos(const QString& needle, const QString& text) {
    const qsizetype at = text.indexOf(needle);
    if (at < 0)
        return 0;
    // E.g. needle "x" in "ab中x": "ab中" is 4 wide, giving 5.
    return GbkWidth(text.left(at)) + 1;
}

QByteArray encode(const QString& text) {
    QStringEncoder enc("GB18030");
    if (!enc.isValid())
        return text.toUtf8();
    return enc.encode(text);
}

QString decode(const QByteArray& bytes) {
    QStringDecoder dec("GB18030");
    if (!dec.isValid())
        return QString::fromUtf8(bytes);
    return dec.decode(bytes);
}

QByteArray encodeCut(const QString& text, int maxBytes) {
    QByteArray out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        qsizetype len = 1;
        // A surrogate pair is encoded as one unit, so the cut never splits it.
        if (text[i].isHighSurrogate() && i + 1 < text.size())
            len = 2;
        const QByteArray one = encode(text.mid(i, len));
        if (out.size() + one.size() > maxBytes)
            break;
        out += one;
        i += len - 1;
    }
    return out;
}

} // namespace Gbk
