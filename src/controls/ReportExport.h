#pragma once

#include "ReportDocument.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

class QPrinter;
class ReportLayout;

// Saving and printing a report. Files are replaced whole or left untouched.
namespace ReportExport {

enum class Format { Rtf, Pdf, Html, Jpeg };

// The save dialog's filter in the Dialogs syntax, RTF first (the default),
// and the format of each of its entries (0-based).
QString fileFilter();
Format formatOfFilter(int index);
// The format a file name asks for by its extension, if it names one.
std::optional<Format> formatOfFile(const QString& file);
QString extension(Format format); // "rtf", "pdf", "htm", "jpg"

// The document as rich text, without page breaks, headers or footers.
QByteArray toRtf(const ReportDocument& doc);
// The document as one HTML page (well-formed, UTF-8, pictures inside).
QByteArray toHtml(const ReportDocument& doc);

bool savePdf(const ReportLayout& layout, const QString& file);
// One JPEG per page: `file` itself for a single page, otherwise "name_1.jpg",
// "name_2.jpg", … beside it. Returns the files written, empty on failure.
QStringList saveJpeg(const ReportLayout& layout, const QString& file, qreal dpi = 150);
// Writes `file` in `format`; returns the files written, empty on failure.
QStringList save(const ReportLayout& layout, Format format, const QString& file);

// Prints the pages in the printer's page range (all when it has none) on
// the layout's paper.
bool print(const ReportLayout& layout, QPrinter& printer);

} // namespace ReportExport
