#include "SampleReport.h"
#include "controls/Fonts.h"
#include "controls/ReportLayout.h"

#include <QFontMetricsF>
#include <QTest>
#include <numeric>

using Role = ReportElement::Role;
using Kind = ReportElement::Kind;

namespace {

QPageLayout a5Landscape() {
    return QPageLayout(QPageSize(QPageSize::A5), QPageLayout::Landscape, QMarginsF(12, 10, 12, 10),
                       QPageLayout::Millimeter);
}

// Bottom of the first piece that the layout keeps together at the top of a
// page: a whole question, one line, or a heading with the first piece of what
// follows it; one line of a block carried over from the page before.
qreal firstUnitBottom(const ReportLayout& l, int page) {
    const QList<ReportBlock>& blocks = l.document().blocks;
    int current = -1;
    bool carried = false;
    qreal bottom = 0;
    for (const ReportElement& e : l.page(page).elements) {
        if (e.block < 0)
            continue;
        if (current < 0) {
            current = e.block;
            for (const ReportElement& before : l.page(page - 1).elements)
                carried = carried || before.block == e.block;
        } else if (e.block != current) {
            if (blocks.at(current).kind != ReportBlock::Kind::Heading)
                break;
            current = e.block;
        }
        bottom = std::max(bottom, e.rect.bottom());
        if (blocks.at(e.block).kind == ReportBlock::Kind::Line || carried)
            break;
    }
    return bottom;
}

} // namespace

class TestReportLayout : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { InstallFontSubstitutions(); }
    void pagination_data();
    void pagination();
    void emptyDocumentHasNoPages();
    void chineseWrapping_data();
    void chineseWrapping();
    void findAcrossLinesAndPages();
    void linesFitThePage();
};

void TestReportLayout::pagination_data() {
    QTest::addColumn<ReportDocument>("doc");
    QTest::addColumn<QPageLayout>("page");
    QTest::addColumn<int>("minPages");

    QTest::newRow("100 questions with pictures")
        << SampleReport::questions(100) << ReportLayout::defaultPageLayout() << 10;
    QTest::newRow("100 questions, text only")
        << SampleReport::questions(100, false) << ReportLayout::defaultPageLayout() << 5;
    QTest::newRow("small landscape paper") << SampleReport::questions(30) << a5Landscape() << 8;
    QTest::newRow("double-spaced paper with headings")
        << SampleReport::paper(60) << ReportLayout::defaultPageLayout() << 2;

    // A question longer than a page may break; the ones around it may not.
    ReportDocument tall = SampleReport::questions(6);
    tall.blocks[2].item.text = SampleReport::question(4).repeated(30);
    QTest::newRow("a question taller than a page") << tall << ReportLayout::defaultPageLayout() << 3;

    // Pictures far larger than the paper shrink to the column and half a page.
    ReportDocument big = SampleReport::questions(8, false);
    for (int i : {1, 4, 5})
        big.blocks[i].item.picture = SampleReport::picture(i == 4 ? 4000 : 900, i == 5 ? 3000 : 700, i);
    QTest::newRow("huge pictures") << big << ReportLayout::defaultPageLayout() << 2;

    // A heading that would fall on the last line of a page goes over with
    // the question under it.
    ReportDocument lines;
    lines.title = QStringLiteral("应用题");
    for (int i = 0; i < 200; ++i)
        lines.blocks << SampleReport::line(QStringLiteral("第%1行").arg(i + 1));
    const int perPage = ReportLayout(lines).pageLines(0).size() - 2; // minus title and footer
    lines.blocks = lines.blocks.mid(0, perPage - 2); // room for the heading, not for the question
    lines.blocks << SampleReport::heading(QStringLiteral("二、解决问题"));
    lines.blocks << SampleReport::questions(1).blocks.first();
    QTest::newRow("heading at the foot of a page") << lines << ReportLayout::defaultPageLayout() << 2;
}

void TestReportLayout::pagination() {
    QFETCH(ReportDocument, doc);
    QFETCH(QPageLayout, page);
    QFETCH(int, minPages);
    const ReportLayout l(doc, page);
    QVERIFY2(l.pageCount() >= minPages, qPrintable(QString::number(l.pageCount())));
    const qreal line = QFontMetricsF(l.font(Role::Body)).lineSpacing();
    const qreal eps = 0.5;

    QList<int> order;                   // blocks in reading order
    QMap<int, QList<int>> pagesOfBlock; // block → pages it is on
    QMap<int, qreal> spanOfBlock;       // block → height it takes, summed over its pages
    for (int p = 0; p < l.pageCount(); ++p) {
        const ReportPage& pg = l.page(p);
        const QList<ReportElement>& es = pg.elements;
        QVERIFY(pg.body.top() > 0 && pg.body.bottom() < l.pageSize().height());

        // Header: the title on every page, the subtitle on the first only.
        QStringList title, subtitle;
        for (const ReportElement& e : es) {
            if (e.role == Role::Title)
                title << e.text;
            if (e.role == Role::Subtitle)
                subtitle << e.text;
            QVERIFY(e.role == Role::Title || e.role == Role::Subtitle ||
                    e.rect.top() >= pg.body.top() - eps || e.kind == Kind::Rule);
        }
        QCOMPARE(title.join(QString()), doc.title);
        QCOMPARE(subtitle.join(QString()), p == 0 ? doc.subtitle : QString());
        // Footer: "第n页", last, below the body.
        QCOMPARE(es.last().role, Role::Footer);
        QCOMPARE(es.last().text, QStringLiteral("第%1页").arg(p + 1));
        QVERIFY(es.last().rect.top() >= pg.body.bottom() - eps);

        QMap<int, QPair<qreal, qreal>> extent; // block → top, bottom on this page
        int lastBlock = -1;
        for (const ReportElement& e : es) {
            if (e.block < 0)
                continue;
            QVERIFY2(pg.body.adjusted(-eps, -eps, eps, eps).contains(e.rect),
                     qPrintable(QStringLiteral("page %1 block %2 outside the body").arg(p).arg(e.block)));
            if (order.isEmpty() || order.last() != e.block)
                order << e.block;
            if (!pagesOfBlock[e.block].contains(p))
                pagesOfBlock[e.block] << p;
            auto x = extent.find(e.block);
            if (x == extent.end()) {
                extent.insert(e.block, qMakePair(e.rect.top(), e.rect.bottom()));
            } else {
                x->first = std::min(x->first, e.rect.top());
                x->second = std::max(x->second, e.rect.bottom());
            }
            lastBlock = e.block;
            if (e.kind == Kind::Picture) {
                // Whole, in proportion, never enlarged, with its question.
                const QImage& img = doc.blocks.at(e.block).item.picture;
                QVERIFY(e.rect.width() <= img.width() * ReportLayout::Dpi / 96 + eps);
                QVERIFY(qAbs(e.rect.width() / e.rect.height() - qreal(img.width()) / img.height()) < 0.01);
                QVERIFY(std::any_of(es.begin(), es.end(), [&](const ReportElement& t) {
                    return t.block == e.block && t.kind == Kind::Text;
                }));
            }
        }
        for (auto it = extent.begin(); it != extent.end(); ++it)
            spanOfBlock[it.key()] += it.value().second - it.value().first;
        // A heading never ends a page.
        if (p + 1 < l.pageCount() && lastBlock >= 0)
            QVERIFY(doc.blocks.at(lastBlock).kind != ReportBlock::Kind::Heading);

        // No early break: what starts the next page did not fit here.
        if (p + 1 < l.pageCount() && lastBlock >= 0) {
            qreal lastBottom = 0;
            for (const ReportElement& e : es) {
                if (e.block >= 0)
                    lastBottom = std::max(lastBottom, e.rect.bottom());
            }
            const ReportPage& next = l.page(p + 1);
            const qreal need = firstUnitBottom(l, p + 1) - next.body.top();
            QVERIFY2(pg.body.bottom() - lastBottom < need + line,
                     qPrintable(QStringLiteral("page %1 left %2 free for %3")
                                    .arg(p + 1)
                                    .arg(pg.body.bottom() - lastBottom)
                                    .arg(need)));
        }
    }

    // Every block once, in order.
    QList<int> expected(doc.blocks.size());
    std::iota(expected.begin(), expected.end(), 0);
    QCOMPARE(order, expected);
    // A question breaks over pages only when it is taller than a page.
    const qreal body = l.page(l.pageCount() - 1).body.height();
    for (auto it = pagesOfBlock.begin(); it != pagesOfBlock.end(); ++it) {
        if (it.value().size() > 1 && doc.blocks.at(it.key()).kind == ReportBlock::Kind::Item)
            QVERIFY2(spanOfBlock.value(it.key()) > body - line,
                     qPrintable(QStringLiteral("question %1 broken over pages").arg(it.key() + 1)));
    }
}

void TestReportLayout::emptyDocumentHasNoPages() {
    ReportDocument doc;
    doc.title = QStringLiteral("一年级上册");
    doc.subtitle = QStringLiteral("班级：____");
    const ReportLayout l(doc);
    QCOMPARE(l.pageCount(), 0);
    QVERIFY(!l.find(QStringLiteral("一年级")).found());
}

void TestReportLayout::chineseWrapping_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("minLines");
    QTest::newRow("Chinese with punctuation") << SampleReport::question(4).repeated(3) << 4;
    QTest::newRow("a run without break opportunities") << QStringLiteral("1234567890").repeated(40) << 5;
    QTest::newRow("every kind of line break")
        << QStringLiteral("第一行\r\n第二行\r\r") + SampleReport::question(0) << 4;
    QTest::newRow("indented paragraph")
        << QStringLiteral("\u3000\u3000") + SampleReport::question(0).repeated(2) << 3;
}

void TestReportLayout::chineseWrapping() {
    QFETCH(QString, text);
    QFETCH(int, minLines);
    ReportDocument doc;
    doc.title = QStringLiteral("换行");
    doc.blocks << SampleReport::line(text);
    const ReportLayout l(doc);
    QCOMPARE(l.pageCount(), 1);
    QStringList lines;
    for (const ReportElement& e : l.page(0).elements) {
        if (e.block != 0)
            continue;
        QVERIFY(e.rect.right() <= l.page(0).body.right() + 0.5);
        lines << e.text;
    }
    QVERIFY2(lines.size() >= minLines, qPrintable(lines.join(QLatin1Char('|'))));
    QString joined = text;
    joined.remove(QLatin1Char('\r')).remove(QLatin1Char('\n'));
    QCOMPARE(lines.join(QString()), joined);
    for (int i = 1; i < lines.size(); ++i) {
        // Closing punctuation never starts a line.
        QVERIFY2(!QStringLiteral("，。？！；：、”）").contains(lines.at(i).front()), qPrintable(lines.at(i)));
    }
}

void TestReportLayout::findAcrossLinesAndPages() {
    const ReportDocument doc = SampleReport::questions(40);
    const ReportLayout l(doc);
    QVERIFY(l.pageCount() > 2);

    // Every question about the hour hand, in order, then round again.
    // Seven of the forty questions mention it.
    const QString needle = QStringLiteral("时针");
    QList<int> pages, paragraphs;
    ReportLayout::Match m;
    for (int i = 0; i < 8; ++i) {
        m = l.find(needle, m);
        QVERIFY(m.found());
        pages << m.page;
        paragraphs << m.paragraph;
    }
    QVERIFY(std::is_sorted(pages.begin(), pages.begin() + 7));
    QVERIFY(pages.at(6) > pages.at(0));
    QVERIFY(std::adjacent_find(paragraphs.begin(), paragraphs.begin() + 7) == paragraphs.begin() + 7);
    QCOMPARE(paragraphs.at(7), paragraphs.at(0));

    // A phrase broken over two lines is marked on both.
    QList<ReportElement> textLines;
    for (const ReportElement& e : l.page(0).elements) {
        if (e.block == 0)
            textLines << e;
    }
    QVERIFY(textLines.size() >= 3); // the number and two lines at least
    const QString across = textLines.at(1).text.right(2) + textLines.at(2).text.left(2);
    const ReportLayout::Match wrapped = l.find(across);
    QVERIFY(wrapped.found());
    QCOMPARE(wrapped.page, 0);
    QCOMPARE(wrapped.pieces.size(), 2);
    QVERIFY(wrapped.pieces.at(1).second.top() > wrapped.pieces.at(0).second.top());

    QVERIFY(!l.find(QStringLiteral("长方体")).found());
    QVERIFY(l.find(QStringLiteral("第3页")).found());
}

// A document that asks for it keeps each plain line on one line by making the
// body smaller; headings keep their size.
void TestReportLayout::linesFitThePage() {
    ReportDocument doc;
    doc.title = QStringLiteral("口算");
    doc.fitLines = true;
    const QString row =
        QStringList(4, QStringLiteral("(1)  12＋(34－5)×6＝(      )")).join(QStringLiteral("  "));
    doc.blocks << ReportBlock{ReportBlock::Kind::Heading, QStringLiteral("一、单步计算"), {}}
               << SampleReport::line(row) << SampleReport::line(QStringLiteral("短的一行"));
    const ReportLayout fitted(doc);
    QStringList lines;
    for (const ReportElement& e : fitted.page(0).elements) {
        if (e.block == 1) {
            QVERIFY(e.rect.right() <= fitted.page(0).body.right() + 0.5);
            lines << e.text;
        }
    }
    QCOMPARE(lines, QStringList{row});
    QVERIFY(fitted.font(Role::Body).pixelSize() <
            ReportLayout(ReportDocument{}).font(Role::Body).pixelSize());
    QCOMPARE(fitted.font(Role::Heading), ReportLayout(ReportDocument{}).font(Role::Heading));

    doc.fitLines = false;
    int wrapped = 0;
    // Named: a range over a member of a temporary layout outlives the layout.
    const ReportLayout plain(doc);
    for (const ReportElement& e : plain.page(0).elements)
        wrapped += e.block == 1;
    QVERIFY(wrapped > 1);
}

QTEST_MAIN(TestReportLayout)
#include "tst_reportlayout.moc"
