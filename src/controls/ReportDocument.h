#pragma once

#include <QColor>
#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>

// What the program prints: a title for every page header, an optional line of
// header fields under it on the first page, then headings, plain lines and
// numbered questions (text, options, picture). Pages get "第n页" in the footer.
struct ReportItem {
    QString number;      // as printed, e.g. "<1>"
    QString text;        // may hold line breaks
    QStringList options; // printed on the lines after the text; empty entries are skipped
    QImage picture;      // optional
};

struct ReportBlock {
    enum class Kind { Heading, Line, Item };
    Kind kind = Kind::Item;
    QString text;    // Heading and Line
    ReportItem item; // Item
};

struct ReportDocument {
    QString title;
    QString subtitle; // e.g. the header-field line of a paper; empty for none; first page only
    QList<ReportBlock> blocks;
    // How the body (lines, question texts and options) is printed; a generated
    // paper asks for bold, double-spaced lines.
    qreal lineSpacing = 1; // 2 = double spacing
    bool boldText = false;
    // Plain lines wider than the page make the body text smaller instead of
    // wrapping (a generated paper keeps each row of items on one line).
    bool fitLines = false;
    QColor textColour = Qt::black;
    bool isEmpty() const { return blocks.isEmpty(); }
};

class QWidget;

// Shows a document to the user: the print preview in the program, a recorder
// in tests.
class ReportViewer {
public:
    virtual ~ReportViewer() = default;
    virtual void show(QWidget* owner, const ReportDocument& doc) = 0;
};
