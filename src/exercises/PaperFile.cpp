/*
 * Writes a paper's title, header-field line and body lines to disk, either as UTF-8 text or as
 * rich text through RtfWriter. formatFor chooses the format from the file name or the dialog
 * filter, and save builds the bytes and writes them as a whole.
 */
#include "PaperFile.h"

#include "controls/RtfWriter.h"
#include "shell/Gbk.h"

#include <QFileInfo>
#include <QSaveFile>

#include <cmath>

namespace PaperFile {

Format formatFor(const QString& fileName, int filterIndex) {
    // The suffix is lowercased, so "PAPER.TXT" counts as plain text.
    const QString ext = QFileInfo(fileName).suffix().toLower();
    if (ext == QLatin1String("txt"))
        return Format::PlainText;
    if (ext == QLatin1String("rtf") || ext == QLatin1String("doc"))
        return Format::RichText;
    return filterIndex == 2 ? Format::PlainText : Format::RichText;
}

QByteArray plainText(const QString& title, const QString& fields, const QList<Paper::Line>& lines) {
    return Paper::textLines(title, fields, lines).join(QLatin1Char('\n')).toUtf8() + '\n';
}

QByteArray richText(const QString& title, const QString& fields, const QList<Paper::Line>& lines) {
    RtfWriter w;
    w.paragraph(title, RtfWriter::Format::title());
    RtfWriter::Format centred;
    centred.align = RtfWriter::Align::Center;
    centred.spaceAfter = 6;
    w.paragraph(fields, centred);
    // The paper's own lines: 宋体 bold, double spaced, their spaces kept so the
    // items line up.
    // A row wider than the page (A4, 2 cm margins: 170 mm) gets a smaller
    // size rather than wrapping; half-width characters are half an em.
    int widest = 0;
    for (const Paper::Line& l : lines)
        widest = qMax(widest, Gbk::GbkWidth(l.text));
    // This is the printable width in points: 170 mm ≈ 481.9 pt.
    const qreal pageWidth = 170 / 25.4 * 72;
    RtfWriter::Format body;
    // The widest row spans widest/2 ems; the fitting size is rounded down to a quarter point and
    // capped at 11.25. A 100-byte row gives 481.9/50 = 9.64, ×4 = 38.55, floor 38, so 9.5 pt.
    body.pointSize = widest > 0 ? qMin(11.25, std::floor(pageWidth / (widest / 2.0) * 4) / 4) : 11.25;
    body.bold = true;
    body.lineSpacing = 2;
    for (const Paper::Line& l : lines)
        w.paragraph(l.text, l.heading ? RtfWriter::Format::heading() : body);
    return w.toRtf();
}

bool save(const QString& file, Format format, const QString& title, const QString& fields,
          const QList<Paper::Line>& lines) {
    const bool plain = format == Format::PlainText;
    const QByteArray bytes = plain ? plainText(title, fields, lines) : richText(title, fields, lines);
    if (bytes.isEmpty())
        return false;
    QSaveFile out(file);
    // Text mode writes each '\n' as the platform line ending. QSaveFile replaces the target only
    // on commit, so a short write leaves the old file as it was.
    if (!out.open(plain ? QIODevice::WriteOnly | QIODevice::Text : QIODevice::WriteOnly))
        return false;
    if (out.write(bytes) != bytes.size()) {
        out.cancelWriting();
        return false;
    }
    return out.commit();
}

} // namespace PaperFile
