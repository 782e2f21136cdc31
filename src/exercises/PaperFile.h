#pragma once

#include "Paper.h"

#include <QByteArray>
#include <QString>

// Saving a paper: title, header-field line, headings and items, no answers.
namespace PaperFile {

enum class Format { PlainText, RichText };

// The file's own extension decides (".txt" plain, ".rtf" and ".doc" rich);
// for any other name the chosen filter does (0 Word, 1 WordPad, 2 text).
Format formatFor(const QString& fileName, int filterIndex);

// UTF-8 text, one line per line of the paper.
QByteArray plainText(const QString& title, const QString& fields, const QList<Paper::Line>& lines);
// Rich text with double line spacing.
QByteArray richText(const QString& title, const QString& fields, const QList<Paper::Line>& lines);

// Writes the whole file or nothing; false when it cannot be written.
bool save(const QString& file, Format format, const QString& title, const QString& fields,
          const QList<Paper::Line>& lines);

} // namespace PaperFile
