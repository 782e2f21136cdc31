#include "RtfWriter.h"

#include <QSaveFile>
#include <QStringEncoder>
#include <cmath>

namespace {

// Twentieths of a point, rounded to nearest: 10.5 pt gives 210.
int twips(qreal points) {
    return int(std::lround(points * 20));
}

QByteArray number(qint64 n) {
    return QByteArray::number(n);
}

// Each byte becomes \'hh with two lowercase hex digits, so 0x0a gives \'0a.
QByteArray hexBytes(const QByteArray& bytes) {
    QByteArray out;
    for (const char b : bytes)
        out += "\\'" + QByteArray::number(uchar(b), 16).rightJustified(2, '0');
    return out;
}

// The font table: names in GBK, character set 134 (GB2312) so that editors
// read the \'hh pairs of the text as Chinese.
QByteArray fontTable() {
    // The names go out as hex bytes, so the file carries no raw non-ASCII bytes; entry i is the
    // \fN that paragraphStart writes from int(format.font), Song 0, Hei 1, Kai 2.
    QStringEncoder gbk("GB18030");
    QByteArray out = "{\\fonttbl";
    const char* names[] = {"宋体", "黑体", "楷体"};
    for (int i = 0; i < 3; ++i)
        out += "{\\f" + number(i) + "\\fnil\\fprq2\\fcharset134 " +
               hexBytes(gbk.encode(QString::fromUtf8(names[i]))) + ";}";
    return out + "}";
}

} // namespace

RtfWriter::Format RtfWriter::Format::title() {
    Format f;
    f.font = Font::Hei;
    f.pointSize = 18;
    f.bold = true;
    f.align = Align::Center;
    f.spaceAfter = 6;
    return f;
}

RtfWriter::Format RtfWriter::Format::heading() {
    Format f;
    f.font = Font::Hei;
    f.pointSize = 14;
    f.bold = true;
    f.spaceAfter = 3;
    f.keepWithNext = true;
    return f;
}

QByteArray RtfWriter::encodeText(const QString& text) {
    QString t = text;
    // CR LF is folded first so it gives one line break, not two; a lone CR then also becomes LF.
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));

    QStringEncoder gbk("GB18030");
    QByteArray out;
    // Four bytes per character covers the \'hh\'hh form of a double-byte character; longer escapes
    // only make the array grow.
    out.reserve(t.size() * 4);
    for (qsizetype i = 0; i < t.size(); ++i) {
        const char16_t c = t[i].unicode();
        if (c == '\\' || c == '{' || c == '}') {
            out += '\\';
            out += char(c);
        } else if (c == '\n') {
            // The trailing space ends the control word and is not printed.
            out += "\\line ";
        } else if (c == '\t') {
            out += "\\tab ";
        } else if (c < 0x20 || c == 0x7f) {
            continue; // other control characters have no place in a document
        } else if (c < 0x80) {
            out += char(c);
        } else {
            // A surrogate pair is encoded as one character; an unpaired surrogate is taken alone.
            const bool pair = QChar::isHighSurrogate(c) && i + 1 < t.size() && t[i + 1].isLowSurrogate();
            const QStringView one = QStringView(t).mid(i, pair ? 2 : 1);
            const QByteArray bytes = gbk.encode(one);
            if (!gbk.hasError() && bytes.size() == 2) {
                out += hexBytes(bytes); // the double-byte range that code page 936 shares
            } else {
                // Clears the error flag so that the next character's hasError reflects that
                // character alone.
                gbk.resetState();
                // \u takes a signed 16-bit number; a character beyond the BMP
                // goes out as its two surrogates. The group keeps readers
                // that skip too much after the '?' from eating the next word.
                out += '{';
                for (const QChar u : one)
                    out += "\\u" + number(qint16(u.unicode())) + '?';
                out += '}';
            }
            // Skips the low surrogate already written with its high one.
            if (pair)
                ++i;
        }
    }
    return out;
}

int RtfWriter::colourIndex(int bgr) {
    // Any value whose low 24 bits are zero maps to the empty first entry of the colour table; the
    // high byte is ignored throughout.
    if ((bgr & 0xffffff) == 0)
        return 0; // the automatic colour, black
    // Indices start at 1 because toRtf writes the automatic entry before m_colours: the first new
    // colour returns 1, and a repeated colour reuses its index.
    const int at = int(m_colours.indexOf(bgr & 0xffffff));
    if (at >= 0)
        return at + 1;
    m_colours << (bgr & 0xffffff);
    return int(m_colours.size());
}

QByteArray RtfWriter::paragraphStart(const Format& format) {
    // \pard\plain resets paragraph and character formatting so nothing carries over from the
    // previous paragraph.
    QByteArray out = "\\pard\\plain";
    switch (format.align) {
    case Align::Left:
        out += "\\ql";
        break;
    case Align::Center:
        out += "\\qc";
        break;
    case Align::Right:
        out += "\\qr";
        break;
    }
    if (format.indent > 0)
        out += "\\li" + number(twips(format.indent));
    if (format.spaceAfter > 0)
        out += "\\sa" + number(twips(format.spaceAfter));
    // Spacing is a multiple of 240 twips with \slmult1: 2 gives \sl480, while 1, zero or a
    // negative value keeps the reader's default.
    if (format.lineSpacing > 0 && !qFuzzyCompare(format.lineSpacing, 1.0))
        out += "\\sl" + number(std::lround(240 * format.lineSpacing)) + "\\slmult1";
    if (format.keepWithNext)
        out += "\\keepn";
    out += "\\f" + number(int(format.font));
    // \fs counts half-points, at least 2: 12 pt gives \fs24 and 10.5 pt gives \fs21.
    out += "\\fs" + number(std::max(2L, std::lround(format.pointSize * 2)));
    if (format.bold)
        out += "\\b";
    const int colour = colourIndex(format.colour);
    if (colour > 0)
        out += "\\cf" + number(colour);
    return out + ' ';
}

void RtfWriter::paragraph(const QString& text, const Format& format) {
    m_body += paragraphStart(format) + encodeText(text) + "\\par\n";
}

void RtfWriter::picture(const QByteArray& png, const QSize& pixels, const QSizeF& shown,
                        const Format& format) {
    // Nothing is written for empty data or a zero-sized picture.
    if (png.isEmpty() || pixels.isEmpty())
        return;
    // Without a shown size the pixels are taken at 96 dpi, 0.75 pt each: 200×100 px becomes 150×75
    // pt, written as \picwgoal3000\pichgoal1500.
    const QSizeF points = shown.isEmpty() ? QSizeF(pixels) * 0.75 : shown;
    QByteArray out = paragraphStart(format);
    out += "{\\pict\\pngblip\\picw" + number(pixels.width()) + "\\pich" + number(pixels.height()) +
           "\\picwgoal" + number(twips(points.width())) + "\\pichgoal" + number(twips(points.height())) +
           '\n';
    const QByteArray hex = png.toHex();
    // The hex is split into lines of 128 digits (64 bytes); newlines inside \pict are ignored by
    // readers.
    for (qsizetype i = 0; i < hex.size(); i += 128)
        out += hex.mid(i, 128) + '\n';
    out += "}\\par\n";
    m_body += out;
}

QByteArray RtfWriter::toRtf() const {
    QByteArray out = "{\\rtf1\\ansi\\ansicpg936\\deff0\\deflang1033\\deflangfe2052\\uc1\n";
    out += fontTable() + '\n';
    out += "{\\colortbl ;";
    // Red is the low byte of the stored 0x00BBGGRR value: 0x0000FF gives \red255\green0\blue0.
    for (const int bgr : m_colours)
        out += "\\red" + number(bgr & 0xff) + "\\green" + number((bgr >> 8) & 0xff) + "\\blue" +
               number((bgr >> 16) & 0xff) + ';';
    out += "}\n";
    // A4 with 2 cm margins
    out += "\\paperw11906\\paperh16838\\margl1134\\margr1134\\margt1134\\margb1134\\viewkind4\n";
    out += m_body;
    out += "}\n";
    return out;
}

bool RtfWriter::save(const QString& file) const {
    // QSaveFile writes to a temporary file and replaces the target only on commit; a short write
    // cancels, leaving the old file as it was.
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    const QByteArray data = toRtf();
    if (out.write(data) != data.size()) {
        out.cancelWriting();
        return false;
    }
    return out.commit();
}
