#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>

class Dataset;

// What the score chart reads: the latest results of the section tests (ceshi)
// or of the comprehensive tests (Unitceshi), and how one result is described.
namespace ScoreChart {

enum class View { Section, Unit };

// The fourteen entries of cmbtest.
QStringList choices();
// The line above the chart for an entry.
QString about(int choice);

struct Query {
    QString table;
    QString where; // with ? for the bound values
    QVariantList binds;
    QString orderBy;
};
// The ten latest matching rows, oldest first.
Query query(View view, int choice);
bool open(Dataset& q, View view, int choice);
QString scoreColumn(View view);

// "book1" … "book12" → "一年级上册" … "六年级下册"; empty for anything else.
QString bookName(const QString& book);

// A comprehensive paper's title starts with its term ("一年级上期末测试"): the
// term (as "一年级上册") and the rest of the title.
struct TitleParts {
    QString term;
    QString paper;
};
TitleParts splitTitle(const QString& title);

// The caption labels of a view, in the order Label1, Label2, Label5, Label6,
// Label3, Label8, Label11 (the last two empty in the comprehensive view, where
// they are hidden).
QStringList captions(View view);

// The texts of the detail labels for the current row.
struct Details {
    QString book, chapter, section, score, wrong, date, time;
    bool operator==(const Details&) const = default;
};
// False (and empty details) when the row cannot be described.
bool details(View view, const Dataset& row, Details* out);

// Deletes every row on show, all or none.
bool deleteShown(Dataset& q);

} // namespace ScoreChart
