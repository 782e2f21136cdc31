#pragma once

#include <QByteArray>
#include <QList>
#include <QSize>
#include <QSizeF>
#include <QString>

// Rich text for Chinese documents, readable by every word processor: the text
// is GBK under code page 936 (what Chinese editors write), with the fonts 宋体,
// 黑体 and 楷体, colours, alignment, line spacing and PNG pictures. Characters
// outside GBK go out as Unicode escapes. The page is A4 with 2 cm margins.
//
//     RtfWriter w;
//     w.paragraph(title, RtfWriter::Format::title());
//     w.paragraph(QStringLiteral("一、单步计算"), RtfWriter::Format::heading());
//     RtfWriter::Format body;
//     body.lineSpacing = 2;
//     w.paragraph(line, body);
//     w.save(file);
class RtfWriter {
public:
    enum class Font { Song, Hei, Kai }; // 宋体, 黑体, 楷体
    enum class Align { Left, Center, Right };

    struct Format {
        Font font = Font::Song;
        qreal pointSize = 12;
        bool bold = false;
        Align align = Align::Left;
        int colour = 0;        // 0x00BBGGRR, as the windows give colours
        qreal lineSpacing = 1; // a multiple of single spacing: 2 is double spacing
        qreal indent = 0;      // left indent of every line, in points
        qreal spaceAfter = 0;  // in points
        bool keepWithNext = false;

        static Format title();   // 黑体 18 pt bold, centred
        static Format heading(); // 黑体 14 pt bold, kept with the next paragraph
    };

    // One paragraph; line breaks inside the text ("\n", "\r\n" or "\r") stay
    // line breaks within it.
    void paragraph(const QString& text, const Format& format);
    void paragraph(const QString& text) { paragraph(text, Format()); }
    // A PNG picture in a paragraph of its own, `shown` points large (empty:
    // the pixels at 96 dpi).
    void picture(const QByteArray& png, const QSize& pixels, const QSizeF& shown, const Format& format);
    void picture(const QByteArray& png, const QSize& pixels) { picture(png, pixels, QSizeF(), Format()); }

    QByteArray toRtf() const;
    // Replaces `file` whole or leaves it untouched.
    bool save(const QString& file) const;

    // Text as it appears inside a paragraph: control characters escaped, GBK
    // bytes as \'hh, other characters as {\uN?}.
    static QByteArray encodeText(const QString& text);

private:
    int colourIndex(int bgr);
    QByteArray paragraphStart(const Format& format);

    QList<int> m_colours; // colour table entries after the automatic colour
    QByteArray m_body;
};
