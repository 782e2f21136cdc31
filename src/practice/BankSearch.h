#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class Dataset;

// The question-bank queries of the favourites, the question search and the
// section printout. Table names come from the fixed list book1 … book12; every
// value, the searched text included, is bound.
namespace BankSearch {

// The pattern of a "contains" search: % and _ (and the escape \ itself) in the
// text stand for themselves; used with LIKE ? ESCAPE '\'.
QString containsPattern(const QString& text);

// "book1" → "一年级上" … "book12" → "六年级下"; empty for any other name.
QString termName(const QString& table);
QString table(int term); // 0-based term position → "book1" …
QStringList grades();    // "一年级" … "六年级"
// Both terms of a grade (0-based): the upper and the lower book.
QStringList gradeTables(int grade);

// The favourites of a term, optionally narrowed to a chapter and a section
// (0 = all), in chapter order.
bool openFavourites(Dataset& q, const QString& table, int chapter, int section);
// The favourites of a term whose text contains `text`.
bool findFavourites(Dataset& q, const QString& table, const QString& text);
// The questions of a table whose text contains `text`, in bank order.
bool findQuestions(Dataset& q, const QString& table, const QString& text);
// The test questions of one section in 难度 order, as a section test asks them.
bool openPrintSection(Dataset& q, const QString& table, int chapter, int section);

// The kind and place line above a favourite.
QString favouriteTitle(const QString& kindOfRow, const QString& term, const QString& chapter,
                       const QString& section);
// The answer to "本题所在的小节".
QString placeText(const QString& table, const QString& chapter, const QString& section);
// The title of a printed section.
QString sectionPrintTitle(const QString& chapter, const QString& term);
// The title of the printed favourites.
QString favouritesPrintTitle(const QString& term, const QString& chapter);
// What a search looked for, shown above the results.
QString searchedText(const QString& grade, const QString& typed);
// The favourites' progress line while the list loads.
QString loadProgress(int n, int count);
QString searchProgress(int n, int count);

} // namespace BankSearch
