/*
 * Turns a report into files and printed pages. RTF and HTML are built straight from the
 * ReportDocument, block by block, so they flow freely without page breaks or footers. PDF, JPEG
 * and printing instead paint the pages a ReportLayout has already broken, and PDF and printing
 * share the paintAll loop for that. save picks the writer by Format and returns the names of the
 * files it wrote. Each file goes through QSaveFile, so a failed write leaves the old file in
 * place. The filter helpers keep the save dialog's entries, their indices and the extensions in
 * one matching order.
 */
#include "ReportExport.h"

#include "ReportLayout.h"
#include "ReportPreview.h"
#include "RtfWriter.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QSaveFile>
#include <QXmlStreamWriter>
#include <algorithm>
#include <functional>

namespace ReportExport {

namespace {

// Packs a colour into one integer with red in the low byte and blue in the high byte; this is the
// value handed to RtfWriter as a colour. Pure red (255,0,0) gives 0x0000FF and pure blue gives
// 0xFF0000.
int bgr(const QColor& c) {
    return (c.blue() << 16) | (c.green() << 8) | c.red();
}

// Encodes the image as PNG in memory. The bytes are embedded in RTF as they are, and in HTML as a
// base64 data URL.
QByteArray png(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// The size a picture is shown at, in CSS pixels (96 per inch): its own size,
// shrunk to the text column and to less than half a page as on paper.
QSizeF shownSize(const QImage& image) {
    const QSizeF natural(image.size());
    // A 1200×300 picture gives min(1, 0.5, 1.4) = 0.5 and is shown at 600×150. A 300×200 picture
    // keeps scale 1, so small pictures are never enlarged.
    const qreal scale = std::min({1.0, 600 / natural.width(), 420 / natural.height()});
    return natural * scale;
}

bool writeWhole(const QString& file, const QByteArray& data) {
    // QSaveFile writes to a temporary file and only replaces `file` on commit. A failed open or a
    // short write cancels, so the old file survives.
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly) || out.write(data) != data.size()) {
        out.cancelWriting();
        return false;
    }
    return out.commit();
}

} // namespace

QString fileFilter() {
    // Entries alternate description and pattern, separated by '|'. Their order must match
    // formatOfFilter's indices: 0 RTF, 1 PDF, 2 HTML, 3 JPEG.
    return QStringLiteral("RTF 文档(*.rtf)|*.rtf|PDF 文档(*.pdf)|*.pdf|HTML 网页(*.htm;*.html)|*.htm;*.html|"
                          "JPEG 图片，每页一张(*.jpg;*.jpeg)|*.jpg;*.jpeg");
}

Format formatOfFilter(int index) {
    // Any index outside 1–3, negative ones included, falls back to RTF, the first entry.
    switch (index) {
    case 1:
        return Format::Pdf;
    case 2:
        return Format::Html;
    case 3:
        return Format::Jpeg;
    default:
        return Format::Rtf;
    }
}

std::optional<Format> formatOfFile(const QString& file) {
    // Only the last suffix counts, compared in lower case, so "Report.PDF" is PDF and "a.tar.rtf"
    // is RTF. A name with no suffix or an unknown one gives nullopt.
    const QString ext = QFileInfo(file).suffix().toLower();
    if (ext == QLatin1String("rtf"))
        return Format::Rtf;
    if (ext == QLatin1String("pdf"))
        return Format::Pdf;
    if (ext == QLatin1String("htm") || ext == QLatin1String("html"))
        return Format::Html;
    if (ext == QLatin1String("jpg") || ext == QLatin1String("jpeg"))
        return Format::Jpeg;
    return std::nullopt;
}

QString extension(Format format) {
    switch (format) {
    case Format::Rtf:
        return QStringLiteral("rtf");
    case Format::Pdf:
        return QStringLiteral("pdf");
    case Format::Html:
        return QStringLiteral("htm");
    case Format::Jpeg:
        return QStringLiteral("jpg");
    }
    return {};
}

QByteArray toRtf(const ReportDocument& doc) {
    RtfWriter w;
    // Every body paragraph starts from this format. The title, subtitle, heading and indented
    // formats copy its colour, so the whole document is printed in one colour.
    RtfWriter::Format body;
    body.bold = doc.boldText;
    body.colour = bgr(doc.textColour);
    body.lineSpacing = doc.lineSpacing;

    RtfWriter::Format title = RtfWriter::Format::title();
    title.colour = body.colour;
    if (!doc.title.isEmpty())
        w.paragraph(doc.title, title);
    if (!doc.subtitle.isEmpty()) {
        RtfWriter::Format sub = body;
        sub.align = RtfWriter::Align::Center;
        sub.pointSize = 11;
        // The subtitle is always single-spaced at 11 pt, whatever spacing the body uses.
        sub.lineSpacing = 1;
        sub.spaceAfter = 8;
        w.paragraph(doc.subtitle, sub);
    }
    RtfWriter::Format heading = RtfWriter::Format::heading();
    heading.colour = body.colour;
    RtfWriter::Format indented = body;
    indented.indent = 24; // options and pictures sit under the question text
    for (const ReportBlock& b : doc.blocks) {
        switch (b.kind) {
        case ReportBlock::Kind::Heading:
            w.paragraph(b.text, heading);
            break;
        case ReportBlock::Kind::Line:
            w.paragraph(b.text, body);
            break;
        case ReportBlock::Kind::Item: {
            const ReportItem& item = b.item;
            QList<QString> parts;
            // The number and the text share the first paragraph, joined by a space. An item
            // without a number starts with its text alone.
            parts << (item.number.isEmpty() ? item.text : item.number + QLatin1Char(' ') + item.text);
            for (const QString& o : item.options) {
                // Options that are empty or only whitespace are skipped, as in the layout and the
                // HTML.
                if (!o.trimmed().isEmpty())
                    parts << o;
            }
            for (int i = 0; i < parts.size(); ++i) {
                RtfWriter::Format f = i == 0 ? body : indented;
                // Only the item's last paragraph gets space after it. When a picture follows, the
                // picture paragraph takes that space instead.
                if (i == parts.size() - 1 && item.picture.isNull())
                    f.spaceAfter = 6;
                w.paragraph(parts.at(i), f);
            }
            if (!item.picture.isNull()) {
                RtfWriter::Format f = indented;
                f.spaceAfter = 6;
                // shownSize is in CSS pixels (96 per inch), and multiplying by 0.75 gives points
                // (72 per inch). So a picture shown 600 pixels wide is set 450 pt wide, while its
                // own pixel size is passed alongside.
                w.picture(png(item.picture), item.picture.size(), shownSize(item.picture) * 0.75, f);
            }
            break;
        }
        }
    }
    return w.toRtf();
}

QByteArray toHtml(const ReportDocument& doc) {
    QByteArray out;
    // An XML writer builds the page, so every element is closed and all text is escaped. The
    // stylesheet takes its colour, line height and weight from the document.
    QXmlStreamWriter x(&out);
    // No automatic indenting: paragraphs keep their spaces (pre-wrap).
    x.writeDTD(QStringLiteral("<!DOCTYPE html>"));
    x.writeStartElement(QStringLiteral("html"));
    x.writeAttribute(QStringLiteral("lang"), QStringLiteral("zh-CN"));
    x.writeStartElement(QStringLiteral("head"));
    x.writeEmptyElement(QStringLiteral("meta"));
    x.writeAttribute(QStringLiteral("charset"), QStringLiteral("utf-8"));
    x.writeTextElement(QStringLiteral("title"),
                       doc.title.isEmpty() ? ReportPreview::systemTitle() : doc.title);
    // The line height is 1.4 × max(lineSpacing, 1). A double-spaced paper gets 2.8, and any
    // spacing below 1 is raised to 1.4.
    const QString style =
        QStringLiteral(
            "body { font-family: \"宋体\", SimSun, \"AR PL UMing CN\", serif; font-size: 12pt;"
            " color: %1; max-width: 17cm; margin: 1.5cm auto; }\n"
            "h1 { font-family: \"黑体\", SimHei, sans-serif; font-size: 16pt; text-align: center;"
            " margin: 0 0 0.3em 0; }\n"
            "p.subtitle { text-align: center; font-size: 11pt; margin: 0 0 0.6em 0; }\n"
            "hr { border: none; border-top: 1px solid #555; margin: 0 0 1em 0; }\n"
            "h2 { font-family: \"黑体\", SimHei, sans-serif; font-size: 13pt; margin: 0.8em 0 0.3em 0; }\n"
            "p { margin: 0; white-space: pre-wrap; line-height: %2; font-weight: %3; }\n"
            "div.item { margin: 0 0 0.8em 0; padding-left: 3em; }\n"
            "span.number { display: inline-block; width: 3em; margin-left: -3em; font-weight: bold; }\n"
            "div.item img { display: block; margin-top: 0.3em; }\n")
            .arg(doc.textColour.name())
            .arg(1.4 * std::max<qreal>(doc.lineSpacing, 1))
            .arg(doc.boldText ? QStringLiteral("bold") : QStringLiteral("normal"));
    x.writeTextElement(QStringLiteral("style"), style);
    x.writeEndElement(); // head
    x.writeStartElement(QStringLiteral("body"));

    // Turns CR LF and lone CR into LF, then writes a <br> between lines. So "a\r\nb" becomes a,
    // <br/>, b inside the current element.
    const auto text = [&x](const QString& t) {
        QString s = t;
        s.replace(QLatin1String("\r\n"), QLatin1String("\n"));
        s.replace(QLatin1Char('\r'), QLatin1Char('\n'));
        const QStringList lines = s.split(QLatin1Char('\n'));
        for (int i = 0; i < lines.size(); ++i) {
            if (i > 0)
                x.writeEmptyElement(QStringLiteral("br"));
            x.writeCharacters(lines.at(i));
        }
    };
    // An empty paragraph gets one non-breaking space. Without it, an empty <p> would collapse to
    // zero height and the blank line would vanish.
    const auto paragraph = [&](const QString& tag, const QString& cls, const QString& t) {
        x.writeStartElement(tag);
        if (!cls.isEmpty())
            x.writeAttribute(QStringLiteral("class"), cls);
        text(t);
        if (t.isEmpty())
            x.writeCharacters(QString(QChar(0x00a0))); // keeps an empty line a line
        x.writeEndElement();
    };

    if (!doc.title.isEmpty())
        paragraph(QStringLiteral("h1"), {}, doc.title);
    if (!doc.subtitle.isEmpty())
        paragraph(QStringLiteral("p"), QStringLiteral("subtitle"), doc.subtitle);
    // The rule under the header is written even when there is no title or subtitle.
    x.writeEmptyElement(QStringLiteral("hr"));
    for (const ReportBlock& b : doc.blocks) {
        switch (b.kind) {
        case ReportBlock::Kind::Heading:
            paragraph(QStringLiteral("h2"), {}, b.text);
            break;
        case ReportBlock::Kind::Line:
            paragraph(QStringLiteral("p"), {}, b.text);
            break;
        case ReportBlock::Kind::Item: {
            const ReportItem& item = b.item;
            // Each item is a div padded 3em on the left. The number span is 3em wide with a -3em
            // margin, so it hangs in that padding and the text lines up beside it.
            x.writeStartElement(QStringLiteral("div"));
            x.writeAttribute(QStringLiteral("class"), QStringLiteral("item"));
            x.writeStartElement(QStringLiteral("p"));
            x.writeStartElement(QStringLiteral("span"));
            x.writeAttribute(QStringLiteral("class"), QStringLiteral("number"));
            // For a numberless item, a non-breaking space keeps the number span in place, so its
            // text still starts at the same column.
            x.writeCharacters(item.number.isEmpty() ? QString(QChar(0x00a0)) : item.number);
            x.writeEndElement();
            text(item.text);
            x.writeEndElement();
            for (const QString& o : item.options) {
                if (!o.trimmed().isEmpty())
                    paragraph(QStringLiteral("p"), QStringLiteral("option"), o);
            }
            if (!item.picture.isNull()) {
                // The full PNG is embedded, but its width and height attributes carry the shrunken
                // size from shownSize, rounded to whole pixels. The alt text is the item's number.
                const QSize shown = shownSize(item.picture).toSize();
                x.writeEmptyElement(QStringLiteral("img"));
                x.writeAttribute(QStringLiteral("src"),
                                 QStringLiteral("data:image/png;base64,") +
                                     QString::fromLatin1(png(item.picture).toBase64()));
                x.writeAttribute(QStringLiteral("width"), QString::number(shown.width()));
                x.writeAttribute(QStringLiteral("height"), QString::number(shown.height()));
                x.writeAttribute(QStringLiteral("alt"), item.number);
            }
            x.writeEndElement(); // div
            break;
        }
        }
    }
    x.writeEndElement(); // body
    x.writeEndElement(); // html
    x.writeEndDocument();
    return out;
}

namespace {

// Paints pages from..to inclusive and asks the device for a new page before each page after the
// first. If newPage fails, the remaining pages are dropped and the function simply returns.
void paintAll(QPainter& painter, const ReportLayout& layout, const QRectF& target, int from, int to,
              const std::function<bool()>& newPage) {
    for (int i = from; i <= to; ++i) {
        if (i > from && !newPage())
            return;
        layout.paintPage(painter, i, target);
    }
}

} // namespace

bool savePdf(const ReportLayout& layout, const QString& file) {
    // An empty layout writes nothing and leaves any existing file alone.
    if (layout.pageCount() == 0)
        return false;
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    {
        // The writer and painter live in this block, so both are finished with the device before
        // the file is committed.
        QPdfWriter pdf(&out);
        // The resolution matches the layout's Dpi, so the device size used for the target below
        // equals the layout's page size in its own units.
        pdf.setResolution(int(ReportLayout::Dpi));
        pdf.setTitle(ReportPreview::systemTitle());
        pdf.setCreator(QStringLiteral("Quorvel"));
        // The layout has its own margins: the writer paints the whole sheet.
        QPageLayout page = layout.pageLayout();
        // The minimum margins are cleared first so that zero margins are accepted. Then
        // pdf.width() and height() cover the whole sheet.
        page.setMinimumMargins(QMarginsF());
        page.setMargins(QMarginsF());
        pdf.setPageLayout(page);
        QPainter painter;
        if (!painter.begin(&pdf)) {
            out.cancelWriting();
            return false;
        }
        const QRectF target(0, 0, pdf.width(), pdf.height());
        paintAll(painter, layout, target, 0, layout.pageCount() - 1, [&pdf] { return pdf.newPage(); });
        painter.end();
    }
    return out.commit();
}

QStringList saveJpeg(const ReportLayout& layout, const QString& file, qreal dpi) {
    const int count = layout.pageCount();
    if (count == 0)
        return {};
    const QFileInfo info(file);
    // With no suffix the page files get "jpg". completeBaseName keeps inner dots, so "a.b.jpg"
    // gives the stem "a.b".
    const QString suffix = info.suffix().isEmpty() ? QStringLiteral("jpg") : info.suffix();
    const QString stem = info.dir().filePath(info.completeBaseName());
    QStringList written;
    for (int i = 0; i < count; ++i) {
        // For three pages and file "/out/paper.jpg", the pages go to /out/paper_1.jpg,
        // /out/paper_2.jpg and /out/paper_3.jpg. A single page is written to `file` itself.
        const QString name = count == 1 ? file : stem + QStringLiteral("_%1.").arg(i + 1) + suffix;
        QSaveFile out(name);
        // Each page is rendered at `dpi` and saved as JPEG at quality 90. On any failure, the
        // pages already written in this call are deleted and an empty list is returned.
        if (!out.open(QIODevice::WriteOnly) || !layout.renderPage(i, dpi).save(&out, "JPG", 90) ||
            !out.commit()) {
            out.cancelWriting();
            for (const QString& w : written)
                QFile::remove(w);
            return {};
        }
        written << name;
    }
    return written;
}

QStringList save(const ReportLayout& layout, Format format, const QString& file) {
    // An empty layout writes no file in any format, even though RTF and HTML are built from the
    // document alone.
    if (layout.pageCount() == 0)
        return {};
    switch (format) {
    case Format::Rtf:
        return writeWhole(file, toRtf(layout.document())) ? QStringList{file} : QStringList{};
    case Format::Html:
        return writeWhole(file, toHtml(layout.document())) ? QStringList{file} : QStringList{};
    case Format::Pdf:
        return savePdf(layout, file) ? QStringList{file} : QStringList{};
    case Format::Jpeg:
        return saveJpeg(layout, file);
    }
    return {};
}

bool print(const ReportLayout& layout, QPrinter& printer) {
    const int count = layout.pageCount();
    if (count == 0)
        return false;
    // The printer takes the layout's paper size and orientation. Full-page mode puts the painter's
    // origin at the paper's corner, because the layout positions its own margins.
    printer.setDocName(ReportPreview::systemTitle());
    printer.setPageSize(layout.pageLayout().pageSize());
    printer.setPageOrientation(layout.pageLayout().orientation());
    printer.setFullPage(true); // the layout brings its own margins
    int from = 0;
    int to = count - 1;
    // Printer pages are 1-based, and fromPage 0 means no range was chosen. With 5 pages, a range
    // of 2 to 0 gives from 1 and to 4, which prints pages 2 to 5.
    if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
        from = printer.fromPage() - 1;
        to = printer.toPage() > 0 ? printer.toPage() - 1 : count - 1;
    }
    // A range starting at page 9 of 5 prints just the last page. A "to" before "from" is raised to
    // "from", so at least one page is always printed.
    from = std::clamp(from, 0, count - 1);
    to = std::clamp(to, from, count - 1);
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    // The target covers the whole paper in device pixels, matching full-page mode.
    const QRectF target(QPointF(0, 0), printer.paperRect(QPrinter::DevicePixel).size());
    paintAll(painter, layout, target, from, to, [&printer] { return printer.newPage(); });
    // The result comes from painter.end(), which reports whether the print job finished.
    return painter.end();
}

} // namespace ReportExport
