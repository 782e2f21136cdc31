#pragma once

#include "ReportDocument.h"

#include <QFont>
#include <QList>
#include <QPageLayout>
#include <QRectF>

class QPainter;

// One laid-out piece of a page. Rectangles are in page units (ReportLayout::Dpi
// per inch, origin at the paper's top left corner).
struct ReportElement {
    enum class Kind { Text, Picture, Rule };
    enum class Role { Title, Subtitle, Heading, Number, Body, Footer };
    Kind kind = Kind::Text;
    Role role = Role::Body;
    QRectF rect;        // for text: the line box, as wide as the text
    QString text;       // one line
    QImage picture;     // scaled into rect when painted
    int block = -1;     // index of the document block; -1 for the page header and footer
    int paragraph = -1; // the lines wrapped from one text share it
    int offset = 0;     // where `text` starts within that paragraph
};

// A place found by ReportLayout::find(): the match starts at `position` of
// `paragraph`; `pieces` are the marked rectangles with their pages.
struct ReportMatch {
    int paragraph = -1;
    int position = -1;
    int page = -1;
    QList<QPair<int, QRectF>> pieces;
    bool found() const { return page >= 0; }
};

struct ReportPage {
    QList<ReportElement> elements; // in reading order
    QRectF body;                   // the area the blocks may fill
};

// Lays a document out on pages: the title (and, on the first page, the
// subtitle) in the header, the blocks in order, "第n页" in the footer. A
// question (number, text, options, picture) never breaks across pages unless
// it is taller than a page; a heading stays with what follows it; pictures
// shrink to the column and to half the page height. Device independent:
// paintPage() scales the same layout onto screen, printer, PDF or image.
class ReportLayout {
public:
    static constexpr qreal Dpi = 720;
    static QPageLayout defaultPageLayout(); // A4 portrait, margins 20 mm left and right, 15 mm top and bottom

    explicit ReportLayout(const ReportDocument& doc, const QPageLayout& page = defaultPageLayout());

    int pageCount() const { return int(m_pages.size()); }
    const ReportPage& page(int index) const { return m_pages.at(index); }
    QSizeF pageSize() const { return m_pageSize; }
    const QPageLayout& pageLayout() const { return m_pageLayout; }
    const ReportDocument& document() const { return m_doc; }
    QFont font(ReportElement::Role role) const;
    QStringList pageLines(int index) const; // the texts of a page in reading order

    // Paints page `index` scaled into `target` (painter coordinates), with a
    // marker behind the `highlights` (page units). Paints no paper background.
    void paintPage(QPainter& painter, int index, const QRectF& target,
                   const QList<QRectF>& highlights = {}) const;
    QImage renderPage(int index, qreal dpi) const; // on white paper

    using Match = ReportMatch;
    // The next match after `after` in reading order (case-insensitive),
    // continuing from the start when the end is reached.
    Match find(const QString& text, const Match& after = {}) const;

private:
    struct Row {
        qreal height = 0;
        QList<ReportElement> elements; // y relative to the row's top
    };
    struct Chunk {
        QList<Row> rows;
        int block = -1;
        bool whole = true;         // moves to the next page as a whole when it fits on one
        bool keepWithNext = false; // a heading
        qreal gapBefore = 0;       // dropped at the top of a page
        qreal gapAfter = 0;
        qreal height() const;
    };

    static constexpr qreal RuleWidth = 0.75; // points; the line under the page header
    static constexpr qreal RuleGap = 5;      // points above and below it, and above the footer
    static constexpr qreal Leading = 1.25;   // single line spacing, in font heights

    qreal headerHeight(bool first) const;
    qreal footerHeight() const;
    QList<Row> textRows(const QString& text, ReportElement::Role role, qreal x, qreal width,
                        Qt::Alignment align, int block, qreal spacing);
    Chunk chunkFor(int block);
    void startPage();
    void finishPage();
    void place(const Row& row);

    ReportDocument m_doc;
    QPageLayout m_pageLayout;
    QSizeF m_pageSize;
    QRectF m_content; // the page inside its margins
    qreal m_numberColumn = 0;
    qreal m_bodyScale = 1;     // below 1 when the document's lines must fit the page
    qreal m_pictureHeight = 0; // the tallest a picture may be
    QList<ReportPage> m_pages;
    QStringList m_paragraphs;                          // full texts, by paragraph number
    QList<QList<QPair<int, int>>> m_paragraphElements; // (page, element) of each paragraph's lines
    // while laying out
    qreal m_y = 0;
    bool m_pageHasBody = false;
};
