/*
 * Breaks a ReportDocument into pages of positioned text, picture and rule elements, measured in a
 * device-independent unit of Dpi per inch, then paints, renders or searches those pages. The
 * constructor first settles the values that font() and chunkFor read: the body scale, the number
 * column and the picture height cap. It then turns each block into a Chunk of Rows and pours the
 * rows onto pages with startPage, place and finishPage, which share the running position m_y and
 * the page list. textRows records each laid-out paragraph in m_paragraphs, and element offsets
 * into those paragraphs let find map a text match to rectangles on pages. paintPage maps layout
 * units onto any target rectangle.
 */
#include "ReportLayout.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QPaintEngine>
#include <QPainter>
#include <QTextLayout>
#include <algorithm>

namespace {

constexpr qreal U = ReportLayout::Dpi;
// Converts points to layout units: 72 pt is one inch, which is Dpi units.
qreal points(qreal pt) {
    return pt * U / 72;
}

// CR LF and lone CR become LF, so wrap splits on a single character and element offsets count one
// character per break.
QString normalised(const QString& text) {
    QString t = text;
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return t;
}

// One output line of wrap, given as a range of the text plus its drawn width.
struct WrappedLine {
    int start = 0; // in the text given to wrap()
    int length = 0;
    qreal width = 0; // without trailing spaces
};

// Lines of `text` no wider than `width`. Breaks follow the Unicode rules, so
// Chinese breaks between characters but never before "，" or "。"; a run that
// has no break opportunity is cut anywhere. Hard line breaks are kept; an
// empty line is a line too.
QList<WrappedLine> wrap(const QString& text, const QFont& font, qreal width) {
    QList<WrappedLine> out;
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    option.setUseDesignMetrics(true);
    int start = 0;
    // Looping while start <= size lets a text that ends in '\n' produce a final empty line, and
    // makes empty text one empty line. "" gives {0,0,0}; "a\nb" gives lines at offsets 0 and 2;
    // "a\n" gives "a" and an empty line at 2.
    while (start <= text.size()) {
        int end = int(text.indexOf(QLatin1Char('\n'), start));
        if (end < 0)
            end = int(text.size());
        const QString segment = text.mid(start, end - start);
        if (segment.isEmpty()) {
            out << WrappedLine{start, 0, 0};
        } else {
            QTextLayout layout(segment, font);
            layout.setTextOption(option);
            layout.beginLayout();
            // Every line gets the same width and QTextLayout chooses the breaks. Creating lines
            // stops once the segment's text runs out.
            for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine())
                line.setLineWidth(width);
            layout.endLayout();
            for (int i = 0; i < layout.lineCount(); ++i) {
                const QTextLine line = layout.lineAt(i);
                // Offsets are shifted by the segment start so they index the whole text.
                // naturalTextWidth leaves out trailing spaces, and that width is what centring and
                // right alignment use.
                out << WrappedLine{start + line.textStart(), line.textLength(), line.naturalTextWidth()};
            }
        }
        start = end + 1;
    }
    return out;
}

// Whether the font that `font` resolves to has a bold face of its own. The
// Chinese fonts have none; their bold is made up when drawn.
bool hasBoldFace(const QFont& font) {
    // Looks up the family the font actually resolves to, not the one requested. Any style of that
    // family at DemiBold weight or heavier counts as a bold face.
    const QString family = QFontInfo(font).family();
    const QStringList styles = QFontDatabase::styles(family);
    return std::any_of(styles.begin(), styles.end(),
                       [&](const QString& s) { return QFontDatabase::weight(family, s) >= QFont::DemiBold; });
}

} // namespace

QPageLayout ReportLayout::defaultPageLayout() {
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(20, 15, 20, 15),
                       QPageLayout::Millimeter);
}

QFont ReportLayout::font(ReportElement::Role role) const {
    // Sizes are in points until converted below. Only the body role follows the document's bold
    // setting and m_bodyScale, so fitLines shrinks body text while title, subtitle, heading,
    // number and footer keep their sizes; a scale of 0.784 makes the body 9.408 pt.
    const char* family = "宋体";
    qreal size = 12;
    bool bold = false;
    switch (role) {
    case ReportElement::Role::Title:
        family = "黑体";
        size = 16;
        bold = true;
        break;
    case ReportElement::Role::Subtitle:
        size = 11;
        break;
    case ReportElement::Role::Heading:
        family = "黑体";
        size = 13;
        bold = true;
        break;
    case ReportElement::Role::Number:
        bold = true;
        break;
    case ReportElement::Role::Body:
        bold = m_doc.boldText;
        size *= m_bodyScale;
        break;
    case ReportElement::Role::Footer:
        size = 9;
        break;
    }
    QFont f(QString::fromUtf8(family));
    // Pixel sizes in page units keep the layout the same on every device.
    f.setPixelSize(qRound(points(size)));
    f.setBold(bold);
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

qreal ReportLayout::Chunk::height() const {
    // Sums the row heights only; the chunk's gaps before and after are not included.
    qreal h = 0;
    for (const Row& r : rows)
        h += r.height;
    return h;
}

QList<ReportLayout::Row> ReportLayout::textRows(const QString& text, ReportElement::Role role, qreal x,
                                                qreal width, Qt::Alignment align, int block, qreal spacing) {
    // Every call appends the normalised text to m_paragraphs and tags its elements with that index
    // and their offsets, which is what find searches. Header and footer calls pass block -1 but
    // are recorded too.
    const QString t = normalised(text);
    const int paragraph = int(m_paragraphs.size());
    m_paragraphs << t;
    const QFont f = font(role);
    const qreal lineHeight = QFontMetricsF(f).lineSpacing();
    // Each wrapped line becomes one row of lineSpacing × Leading × max(spacing, 1). Spacing 2
    // therefore doubles the row, while the glyph box stays one line high at the row's bottom.
    const qreal rowHeight = lineHeight * Leading * std::max<qreal>(spacing, 1);
    QList<Row> rows;
    for (const WrappedLine& l : wrap(t, f, width)) {
        Row row;
        row.height = rowHeight;
        // Empty lines still give a row of full height, but one with no element.
        if (l.length > 0) {
            ReportElement e;
            e.role = role;
            e.text = t.mid(l.start, l.length);
            qreal left = x;
            // Centring uses the line's width without trailing spaces. A 300-wide line in a
            // 500-wide column starting at x=100 sits at 200.
            if (align & Qt::AlignHCenter)
                left = x + (width - l.width) / 2;
            else if (align & Qt::AlignRight)
                left = x + width - l.width;
            // Extra spacing goes above the line, as word processors do.
            e.rect = QRectF(left, rowHeight - lineHeight, l.width, lineHeight);
            e.block = block;
            e.paragraph = paragraph;
            e.offset = l.start;
            row.elements << e;
        }
        rows << row;
    }
    return rows;
}

ReportLayout::Chunk ReportLayout::chunkFor(int index) {
    const ReportBlock& block = m_doc.blocks.at(index);
    // Gaps between chunks are fractions of the body font's line spacing, so they shrink together
    // with fitLines.
    const qreal line = QFontMetricsF(font(ReportElement::Role::Body)).lineSpacing();
    Chunk c;
    c.block = index;
    switch (block.kind) {
    case ReportBlock::Kind::Heading:
        c.rows = textRows(block.text, ReportElement::Role::Heading, m_content.left(), m_content.width(),
                          Qt::AlignLeft, index, 1);
        // The pagination loop moves a heading to the next page together with the start of the
        // chunk after it.
        c.keepWithNext = true;
        c.gapBefore = line / 2;
        c.gapAfter = line / 4;
        break;
    case ReportBlock::Kind::Line:
        c.rows = textRows(block.text, ReportElement::Role::Body, m_content.left(), m_content.width(),
                          Qt::AlignLeft, index, m_doc.lineSpacing);
        c.whole = false; // long runs of lines flow over pages
        break;
    case ReportBlock::Kind::Item: {
        const ReportItem& item = block.item;
        const qreal x = m_content.left() + m_numberColumn;
        const qreal width = m_content.width() - m_numberColumn;
        c.rows =
            textRows(item.text, ReportElement::Role::Body, x, width, Qt::AlignLeft, index, m_doc.lineSpacing);
        for (const QString& option : item.options) {
            if (!option.trimmed().isEmpty())
                c.rows += textRows(option, ReportElement::Role::Body, x, width, Qt::AlignLeft, index,
                                   m_doc.lineSpacing);
        }
        // The number goes in the left column on the first row, bottom-aligned like the text, so
        // double spacing lowers both alike. c.rows is not empty here, because wrap gives at least
        // one line even for empty text.
        if (!item.number.isEmpty()) {
            const QFont nf = font(ReportElement::Role::Number);
            const QFontMetricsF fm(nf);
            ReportElement n;
            n.role = ReportElement::Role::Number;
            n.text = item.number;
            const qreal rowHeight = c.rows.first().height;
            n.rect = QRectF(m_content.left(), rowHeight - fm.lineSpacing(), fm.horizontalAdvance(item.number),
                            fm.lineSpacing());
            n.block = index;
            n.paragraph = int(m_paragraphs.size());
            m_paragraphs << item.number;
            c.rows.first().elements.prepend(n);
        }
        if (!item.picture.isNull()) {
            // Pictures are drawn for the screen (96 dpi); shrink them to the
            // column and to less than half a page, never enlarge them.
            const QSizeF natural = QSizeF(item.picture.size()) * (U / 96);
            const qreal scale = std::min({1.0, width / natural.width(), m_pictureHeight / natural.height()});
            const qreal gap = line / 4;
            ReportElement p;
            p.kind = ReportElement::Kind::Picture;
            p.picture = item.picture;
            p.rect = QRectF(x, gap, natural.width() * scale, natural.height() * scale);
            p.block = index;
            Row row;
            // The picture row includes the gap above the picture, so the gap moves with it onto a
            // new page.
            row.height = gap + p.rect.height();
            row.elements << p;
            c.rows << row;
        }
        c.gapAfter = line * 0.6;
        break;
    }
    }
    return c;
}

qreal ReportLayout::headerHeight(bool first) const {
    // Predicts the header that startPage builds, without placing anything: the title rows, the
    // subtitle rows on the first page only, and the rule with a gap on each side. The constructor
    // uses it to size pictures against a later page's body before any page exists.
    const QFontMetricsF title(font(ReportElement::Role::Title));
    qreal h = title.lineSpacing() * Leading *
              wrap(normalised(m_doc.title), font(ReportElement::Role::Title), m_content.width()).size();
    if (first && !m_doc.subtitle.isEmpty()) {
        const QFont sf = font(ReportElement::Role::Subtitle);
        h += QFontMetricsF(sf).lineSpacing() * Leading *
             wrap(normalised(m_doc.subtitle), sf, m_content.width()).size();
    }
    return h + points(RuleGap) * 2 + points(RuleWidth);
}

qreal ReportLayout::footerHeight() const {
    // The footer line plus one rule gap. startPage ends each body this far above the content
    // bottom, and finishPage puts the page number in that space.
    return QFontMetricsF(font(ReportElement::Role::Footer)).lineSpacing() + points(RuleGap);
}

void ReportLayout::startPage() {
    // Must run before any place call on the page. It resets m_y to the content top, lays out the
    // header and fixes the body rectangle. Clearing m_pageHasBody means the first chunk on the
    // page gets no gap before it and cannot force another break.
    const bool first = m_pages.isEmpty();
    m_pages << ReportPage();
    m_y = m_content.top();
    m_pageHasBody = false;
    const auto header = [&](const QString& text, ReportElement::Role role) {
        for (const Row& row :
             textRows(text, role, m_content.left(), m_content.width(), Qt::AlignHCenter, -1, 1)) {
            for (ReportElement e : row.elements) {
                e.rect.translate(0, m_y);
                m_pages.last().elements << e;
            }
            m_y += row.height;
        }
    };
    header(m_doc.title, ReportElement::Role::Title);
    if (first && !m_doc.subtitle.isEmpty())
        header(m_doc.subtitle, ReportElement::Role::Subtitle);
    m_y += points(RuleGap);
    ReportElement rule;
    rule.kind = ReportElement::Kind::Rule;
    rule.rect = QRectF(m_content.left(), m_y, m_content.width(), points(RuleWidth));
    m_pages.last().elements << rule;
    m_y += points(RuleWidth) + points(RuleGap);
    m_pages.last().body =
        QRectF(m_content.left(), m_y, m_content.width(), m_content.bottom() - footerHeight() - m_y);
}

void ReportLayout::finishPage() {
    // The page number is the number of pages so far, so finishPage must run before the next
    // startPage. The footer text is never empty, which guarantees that
    // rows.first().elements.first() exists.
    const int number = int(m_pages.size());
    const QList<Row> rows = textRows(QStringLiteral("第%1页").arg(number), ReportElement::Role::Footer,
                                     m_content.left(), m_content.width(), Qt::AlignRight, -1, 1);
    ReportElement e = rows.first().elements.first();
    // Its bottom meets the content bottom, inside the space that footerHeight reserved.
    e.rect.moveBottom(m_content.bottom());
    m_pages.last().elements << e;
}

void ReportLayout::place(const Row& row) {
    // Copies each element and shifts it from row-relative to page coordinates. Marking the page as
    // having body lets the loop break pages from then on.
    for (ReportElement e : row.elements) {
        e.rect.translate(0, m_y);
        m_pages.last().elements << e;
    }
    m_y += row.height;
    m_pageHasBody = true;
}

ReportLayout::ReportLayout(const ReportDocument& doc, const QPageLayout& page)
    : m_doc(doc), m_pageLayout(page) {
    // The page size and margins are read in points and converted to layout units.
    const QRectF full = page.fullRect(QPageLayout::Point);
    m_pageSize = full.size() * (U / 72);
    const QMarginsF margins = page.margins(QPageLayout::Point);
    m_content = QRectF(points(margins.left()), points(margins.top()),
                       m_pageSize.width() - points(margins.left() + margins.right()),
                       m_pageSize.height() - points(margins.top() + margins.bottom()));
    // With no blocks, or no room inside the margins, the constructor stops here with no pages; the
    // export functions check pageCount() for zero.
    if (m_doc.isEmpty() || m_content.width() <= 0 || m_content.height() <= 0)
        return; // nothing is printed for an empty document

    // Only plain lines are measured, using the body font at the scale it has before this step. If
    // the widest line is 1.25 × the content width, the scale becomes 0.8 × 0.98 = 0.784.
    if (m_doc.fitLines) {
        const QFontMetricsF body(font(ReportElement::Role::Body));
        qreal widest = 0;
        for (const ReportBlock& b : m_doc.blocks) {
            if (b.kind == ReportBlock::Kind::Line)
                widest = std::max(widest, body.horizontalAdvance(b.text));
        }
        // A little room for the rounding of the smaller font's size.
        if (widest > m_content.width())
            m_bodyScale = m_content.width() / widest * 0.98;
    }

    // Question texts line up after the widest number.
    const QFontMetricsF numbers(font(ReportElement::Role::Number));
    qreal widest = 0;
    for (const ReportBlock& b : m_doc.blocks) {
        if (b.kind == ReportBlock::Kind::Item && !b.item.number.isEmpty())
            widest = std::max(widest, numbers.horizontalAdvance(b.item.number));
    }
    // If the widest number is 40 units and a space is 10, the column is 55 units. It is capped at
    // a third of the content width so long numbers cannot squeeze out the text.
    if (widest > 0)
        m_numberColumn =
            std::min(widest + numbers.horizontalAdvance(QLatin1Char(' ')) * 1.5, m_content.width() / 3);

    // This is the body height of a page after the first, which has no subtitle. It decides which
    // chunks can fit on a fresh page, and it caps pictures at 45% of that height, but never below
    // 12 pt.
    const qreal laterBody = m_content.height() - headerHeight(false) - footerHeight();
    m_pictureHeight = std::max<qreal>(laterBody * 0.45, points(12));

    QList<Chunk> chunks;
    chunks.reserve(m_doc.blocks.size());
    for (int i = 0; i < m_doc.blocks.size(); ++i)
        chunks << chunkFor(i);
    // Guarantees each chunk has at least one row, which leading() and rows.first() rely on.
    for (Chunk& c : chunks) {
        if (c.rows.isEmpty())
            c.rows << Row{}; // an empty heading or line still takes its place in the order
    }
    // Gives how much must fit before a chunk starts. That is all of the chunk when it is whole and
    // would fit on a fresh later page; otherwise it is just the first row, since the chunk will
    // split anyway.
    const auto leading = [&](const Chunk& c) {
        return c.whole && c.height() <= laterBody ? c.height() : c.rows.first().height;
    };

    startPage();
    for (int i = 0; i < chunks.size(); ++i) {
        const Chunk& c = chunks.at(i);
        qreal need = leading(c);
        // A keepWithNext chunk also needs the gaps and the leading part of the next chunk, so a
        // heading moves to the next page rather than ending one alone.
        if (c.keepWithNext && i + 1 < chunks.size())
            need += c.gapAfter + chunks.at(i + 1).gapBefore + leading(chunks.at(i + 1));
        const qreal bottom = m_pages.last().body.bottom();
        // Breaks only when the page already has body (so a page is never left empty), the needed
        // part does not fit, and it would fit on a fresh page. With body bottom 1000, m_y 900, gap
        // 10 and a whole chunk of 150, 1060 > 1000, so the chunk starts a new page.
        if (m_pageHasBody && m_y + c.gapBefore + need > bottom && need <= laterBody) {
            finishPage();
            startPage();
        }
        // The gap before a chunk is dropped at the top of a page.
        if (m_pageHasBody)
            m_y += c.gapBefore;
        for (const Row& row : c.rows) {
            // Rows still break one by one. This covers splittable lines, chunks taller than a
            // page, and any chunk whose leading part fit but whose rest does not.
            if (m_pageHasBody && m_y + row.height > m_pages.last().body.bottom()) {
                finishPage();
                startPage();
            }
            place(row);
        }
        // gapAfter may push m_y past the bottom; the next chunk's checks then start a new page.
        m_y += c.gapAfter;
    }
    finishPage();

    // For each paragraph, this lists the (page, element index) pairs of its elements in page
    // order, so find can turn a match into rectangles without scanning every page. Elements whose
    // paragraph index is negative are skipped.
    m_paragraphElements.resize(m_paragraphs.size());
    for (int p = 0; p < m_pages.size(); ++p) {
        const QList<ReportElement>& elements = m_pages.at(p).elements;
        for (int e = 0; e < elements.size(); ++e) {
            if (elements.at(e).paragraph >= 0)
                m_paragraphElements[elements.at(e).paragraph] << qMakePair(p, e);
        }
    }
}

// Returns the text of the page's text elements in the order they were placed, including header,
// body and footer. Rules and pictures are left out.
QStringList ReportLayout::pageLines(int index) const {
    QStringList out;
    for (const ReportElement& e : m_pages.at(index).elements) {
        if (e.kind == ReportElement::Kind::Text)
            out << e.text;
    }
    return out;
}

void ReportLayout::paintPage(QPainter& painter, int index, const QRectF& target,
                             const QList<QRectF>& highlights) const {
    if (index < 0 || index >= pageCount() || target.isEmpty())
        return;
    // Coordinates are mapped here rather than by scaling the painter: text
    // drawn through a scaled painter loses the synthetic bold of fonts that
    // have no bold face, and the Chinese fonts have none.
    const qreal sx = target.width() / m_pageSize.width();
    const qreal sy = target.height() / m_pageSize.height();
    const auto map = [&](const QRectF& r) {
        return QRectF(target.left() + r.left() * sx, target.top() + r.top() * sy, r.width() * sx,
                      r.height() * sy);
    };
    // The device's logical DPI turns the target pixel size into a point size. When there is no
    // device, 96 is assumed.
    const qreal dpi = painter.device() ? painter.device()->logicalDpiY() : 96;
    // PDF output (printing included) does not make up bold faces as the
    // screen does; there bold text without a bold face is printed three
    // times, a little to the right each time. Text extraction ignores such
    // copies.
    const bool paper = painter.paintEngine() && painter.paintEngine()->type() == QPaintEngine::Pdf;
    // Indexed by role value up to Footer. It is filled only for the PDF engine and stays all false
    // elsewhere.
    bool overprint[int(ReportElement::Role::Footer) + 1] = {};
    for (int r = 0; paper && r <= int(ReportElement::Role::Footer); ++r) {
        const QFont f = font(ReportElement::Role(r));
        overprint[r] = f.bold() && !hasBoldFace(f);
    }
    painter.save();
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                           QPainter::SmoothPixmapTransform);
    // Highlights are given in layout coordinates, mapped like the elements, and filled before the
    // text so the text stays on top.
    for (const QRectF& r : highlights)
        painter.fillRect(map(r), QColor(255, 214, 0, 150));
    painter.setPen(m_doc.textColour);
    for (const ReportElement& e : m_pages.at(index).elements) {
        switch (e.kind) {
        case ReportElement::Kind::Text: {
            const QFont f = font(e.role);
            QFont shown = f;
            // A pixel size of 50 units with sy 0.5 is 25 device pixels, which at 96 dpi is 18.75
            // pt.
            shown.setPointSizeF(f.pixelSize() * sy * 72 / dpi);
            painter.setFont(shown);
            const QRectF r = map(e.rect);
            // The baseline is the mapped top plus the layout font's ascent scaled by sy, so text
            // sits where the layout measured it.
            const QPointF at(r.left(), r.top() + QFontMetricsF(f).ascent() * sy);
            painter.drawText(at, e.text);
            if (overprint[int(e.role)]) {
                // With a pixel size of 50 and sx 1, step is 1, and the two extra copies go 1 and 2
                // units to the right.
                const qreal step = f.pixelSize() * sx / 50;
                painter.drawText(at + QPointF(step, 0), e.text);
                painter.drawText(at + QPointF(2 * step, 0), e.text);
            }
            break;
        }
        case ReportElement::Kind::Picture:
            painter.drawImage(map(e.rect), e.picture);
            break;
        case ReportElement::Kind::Rule:
            painter.fillRect(map(e.rect), QColor(0x55, 0x55, 0x55));
            break;
        }
    }
    painter.restore();
}

QImage ReportLayout::renderPage(int index, qreal dpi) const {
    // The image is the page size scaled by dpi / Dpi. Its contents start undefined, which is why
    // it is filled white before painting.
    const QSize size = (m_pageSize * (dpi / U)).toSize();
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    // Dots per metre is dpi / 0.0254, so 150 dpi is stored as 5906, and the JPEG carries the
    // resolution it was rendered at.
    image.setDotsPerMeterX(qRound(dpi / 0.0254));
    image.setDotsPerMeterY(qRound(dpi / 0.0254));
    QPainter painter(&image);
    paintPage(painter, index, QRectF(QPointF(0, 0), QSizeF(size)));
    return image;
}

ReportLayout::Match ReportLayout::find(const QString& text, const Match& after) const {
    // A case-insensitive search over the laid-out paragraphs that starts just after `after` and
    // wraps round. It returns the first match that covers at least one drawn element, or an empty
    // Match.
    const int count = int(m_paragraphs.size());
    if (text.isEmpty() || count == 0)
        return {};
    const int first = std::clamp(after.paragraph, 0, count - 1);
    // With 3 paragraphs and after.paragraph 1, the order is 1 (from position + 1), 2, 0, then 1
    // again from 0, which catches matches earlier in the starting paragraph. A negative
    // after.paragraph starts at paragraph 0, position 0.
    for (int k = 0; k <= count; ++k) {
        const int p = (first + k) % count;
        const int from = (k == 0 && after.paragraph >= 0) ? after.position + 1 : 0;
        const QString& paragraph = m_paragraphs.at(p);
        for (int at = int(paragraph.indexOf(text, from, Qt::CaseInsensitive)); at >= 0;
             at = int(paragraph.indexOf(text, at + 1, Qt::CaseInsensitive))) {
            Match m;
            m.paragraph = p;
            m.position = at;
            const int end = at + int(text.size());
            // Each element's range [offset, offset + length) is overlapped with [at, end). For an
            // element at offset 10 holding "abcdef" and a match over 12..15, the piece runs from
            // the advance of "ab" to that of "abcde", measured with the unscaled layout font.
            for (const auto& [page, index] : m_paragraphElements.at(p)) {
                const ReportElement& e = m_pages.at(page).elements.at(index);
                const int s = std::max(at, e.offset);
                const int f = std::min(end, e.offset + int(e.text.size()));
                if (s >= f)
                    continue;
                const QFontMetricsF fm(font(e.role));
                const qreal x1 = fm.horizontalAdvance(e.text.left(s - e.offset));
                const qreal x2 = fm.horizontalAdvance(e.text.left(f - e.offset));
                m.pieces << qMakePair(page,
                                      QRectF(e.rect.left() + x1, e.rect.top(), x2 - x1, e.rect.height()));
            }
            // A match that covers no element is passed over and the search goes on. The match's
            // page is the page of its first piece.
            if (!m.pieces.isEmpty()) {
                m.page = m.pieces.first().first;
                return m;
            }
        }
    }
    return {};
}
