/*
 * Checks that ReportExport writes a ReportLayout to PDF, RTF, HTML, JPEG and a printer by reading
 * each output back and comparing it with the ReportDocument. The text checks share two helpers.
 * expectedLines flattens a document into the title, subtitle, block texts, numbered questions and
 * options. squeezed strips whitespace, so lines that a reader wrapped still match. The pdf, rtf
 * and html tests take their rows from documents_data. Most output goes to m_dir, one temporary
 * folder kept for the whole run, while the tests that count files make their own folder.
 */
#include "ReadBack.h"
#include "SampleReport.h"
#include "controls/Fonts.h"
#include "controls/ReportExport.h"
#include "controls/ReportLayout.h"

#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

namespace {

// Removes every whitespace character, so text read back with a reader's own breaks and spacing
// compares equal to the source; for example, "a b\nc" becomes "abc".
QString squeezed(QString s) {
    // Static, so the pattern is compiled once; UseUnicodePropertiesOption makes \s match non-ASCII
    // whitespace such as the ideographic space too.
    static const QRegularExpression space(QStringLiteral("\\s"),
                                          QRegularExpression::UseUnicodePropertiesOption);
    s.remove(space);
    return s;
}

// unrtf prints a run of spaces as one.
QStringList singleSpaced(QStringList lines) {
    // Only runs of two or more ASCII spaces collapse, so "a   b" becomes "a b"; single spaces and
    // other whitespace stay as they are.
    static const QRegularExpression run(QStringLiteral(" {2,}"));
    lines.replaceInStrings(run, QStringLiteral(" "));
    return lines;
}

// What a reader should find, block by block: the title, the header fields,
// then every heading, line, question (number and text) and option.
QStringList expectedLines(const ReportDocument& doc, const QString& afterNumber = QStringLiteral(" ")) {
    // The subtitle is listed only when it is non-empty. An Item gives one entry of number,
    // afterNumber and text joined, so number "3" and text "x" give "3 x" by default, followed by
    // each option as its own entry. Any other block kind gives its text.
    QStringList out{doc.title};
    if (!doc.subtitle.isEmpty())
        out << doc.subtitle;
    for (const ReportBlock& b : doc.blocks) {
        if (b.kind != ReportBlock::Kind::Item) {
            out << b.text;
            continue;
        }
        out << b.item.number + afterNumber + b.item.text;
        for (const QString& o : b.item.options)
            out << o;
    }
    return out;
}

} // namespace

// Each private slot is a Qt Test case, and a slot named X_data supplies the rows for X.
class TestReportExport : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { InstallFontSubstitutions(); }
    void documents_data();
    // pdf, rtf and html all run on the two document rows from documents_data.
    void pdf_data() { documents_data(); }
    void pdf();
    void rtf_data() { documents_data(); }
    void rtf();
    void html_data() { documents_data(); }
    void html();
    void jpegOnePerPage_data();
    void jpegOnePerPage();
    void unwritableFileLeavesNothing_data();
    void unwritableFileLeavesNothing();
    void printsThePageRange();
    void boldTextReadsOnceInPdf();

private:
    // Lives as long as the test object, so rows that reuse a file name overwrite the previous
    // row's output.
    QTemporaryDir m_dir;
};

void TestReportExport::documents_data() {
    QTest::addColumn<ReportDocument>("doc");
    QTest::newRow("questions with pictures and options") << SampleReport::questions(40);
    QTest::newRow("double-spaced paper") << SampleReport::paper(50);
}

// Saves to a file with a non-ASCII name and reads it back with pdftotext. It then checks the page
// count, each page's header and footer, and that every expected line appears in order.
void TestReportExport::pdf() {
    QFETCH(ReportDocument, doc);
    const ReportLayout layout(doc);
    const QString file = m_dir.filePath(QStringLiteral("报表.pdf"));
    QVERIFY(ReportExport::savePdf(layout, file));
    bool ok = false;
    const QString text = ReadBack::pdfText(file, &ok);
    QVERIFY2(ok, "pdftotext failed");

    // pdftotext ends each page with a form feed, so the split leaves a trailing blank piece, which
    // is dropped before counting.
    QStringList pages = text.split(QLatin1Char('\f'));
    if (pages.last().trimmed().isEmpty())
        pages.removeLast();
    QCOMPARE(pages.size(), layout.pageCount());
    for (int p = 0; p < pages.size(); ++p) {
        const QString page = squeezed(pages.at(p));
        // Each page must start with the title and end with its 1-based page footer; the third
        // page, for example, must end with 第3页.
        QVERIFY2(page.startsWith(squeezed(doc.title)), qPrintable(page.left(40)));
        QVERIFY2(page.endsWith(QStringLiteral("第%1页").arg(p + 1)), qPrintable(page.right(40)));
    }
    // Every text in order, wrapped lines joined again.
    const QString all = squeezed(text);
    // Each search starts one past the previous hit, which enforces reading order. Because all
    // whitespace is gone, a line wrapped over two PDF lines still matches as one run.
    qsizetype at = 0;
    for (const QString& line : expectedLines(doc)) {
        const qsizetype found = all.indexOf(squeezed(line), at);
        QVERIFY2(found >= 0, qPrintable(QStringLiteral("missing or out of order: ") + line));
        at = found + 1;
    }
}

// The RTF must come out as exactly one file, the name asked for.
void TestReportExport::rtf() {
    QFETCH(ReportDocument, doc);
    const QString file = m_dir.filePath(QStringLiteral("报表.rtf"));
    const QStringList written = ReportExport::save(ReportLayout(doc), ReportExport::Format::Rtf, file);
    QCOMPARE(written, QStringList{file});
    QFile f(file);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray rtf = f.readAll();
    QVERIFY(!rtf.contains("\\page")); // one flowing document
    // With \slmult1, \sl480 is 480/240 = 2 times single spacing, so it must appear exactly when
    // the document asks for double spacing.
    QCOMPARE(rtf.contains("\\sl480\\slmult1"), doc.lineSpacing == 2);

    bool ok = false;
    QStringList lines = ReadBack::rtfLines(file, &ok);
    QVERIFY2(ok, "unrtf failed");
    // Blank lines are dropped so that only text lines are compared.
    lines.removeAll(QString());
    // unrtf notes each picture it skips.
    QStringList pictures, expectedPictures;
    // From each picture note, the text after "dimensions are " up to the first comma is kept; "...
    // dimensions are 320 by 240, ..." gives "320 by 240". These are compared in block order with
    // each picture's pixel size.
    for (const QString& l : lines.filter(QRegularExpression(QStringLiteral("^### picture data found"))))
        pictures << l.section(QStringLiteral("dimensions are "), 1).section(QLatin1Char(','), 0, 0);
    for (const ReportBlock& b : doc.blocks) {
        // Blocks without a picture hold a null QImage, so only real pictures are expected.
        if (!b.item.picture.isNull())
            expectedPictures
                << QStringLiteral("%1 by %2").arg(b.item.picture.width()).arg(b.item.picture.height());
    }
    QCOMPARE(pictures, expectedPictures);
    // Once the picture notes are removed, the remaining lines must equal the expected text
    // exactly, after runs of spaces are collapsed.
    lines.removeIf([](const QString& l) { return l.startsWith(QLatin1String("###")); });
    QCOMPARE(lines, singleSpaced(expectedLines(doc)));
}

// Parses the HTML as XML, which also requires it to be well formed. It collects the text of every
// h1, h2 and p, and requires each img to be a base64 PNG data URI that decodes to an image.
void TestReportExport::html() {
    QFETCH(ReportDocument, doc);
    const QByteArray html = ReportExport::toHtml(doc);
    QVERIFY(html.startsWith("<!DOCTYPE html>"));
    QXmlStreamReader x(html);
    QStringList texts;
    QString text;
    // Character data counts only while more than two elements are open, so whitespace between
    // outer elements is ignored. depth must end at 0, meaning every opened element was closed.
    int depth = 0;
    int pictures = 0;
    while (!x.atEnd()) {
        x.readNext();
        if (x.isStartElement()) {
            ++depth;
            const QString tag = x.name().toString();
            // Opening a heading or paragraph starts a fresh text, discarding any characters
            // gathered before it.
            if (tag == QLatin1String("h1") || tag == QLatin1String("h2") || tag == QLatin1String("p"))
                text.clear();
            if (tag == QLatin1String("img")) {
                const QString src = x.attributes().value(QStringLiteral("src")).toString();
                const QString prefix = QStringLiteral("data:image/png;base64,");
                QVERIFY(src.startsWith(prefix));
                QVERIFY(
                    !QImage::fromData(QByteArray::fromBase64(src.mid(prefix.size()).toLatin1())).isNull());
                ++pictures;
            }
        } else if (x.isEndElement()) {
            --depth;
            const QString tag = x.name().toString();
            // Closing one records everything gathered since it opened, including the text of
            // nested child elements.
            if (tag == QLatin1String("h1") || tag == QLatin1String("h2") || tag == QLatin1String("p")) {
                texts << text;
                text.clear();
            }
        } else if (x.isCharacters() && depth > 2) {
            text += x.text();
        }
    }
    QVERIFY2(!x.hasError(), qPrintable(x.errorString()));
    QCOMPARE(depth, 0);
    // Empty separator: inside one paragraph, number and question text are read back with nothing
    // between them.
    QCOMPARE(texts, expectedLines(doc, QString()));
    int expectedPictures = 0;
    for (const ReportBlock& b : doc.blocks)
        expectedPictures += b.item.picture.isNull() ? 0 : 1;
    QCOMPARE(pictures, expectedPictures);
}

void TestReportExport::jpegOnePerPage_data() {
    QTest::addColumn<int>("questions");
    QTest::newRow("many pages") << 40;
    QTest::newRow("one page") << 2;
}

// A layout of several pages is written as one file per page, with _1, _2 and so on before the
// extension; a one-page layout keeps the exact name given.
void TestReportExport::jpegOnePerPage() {
    QFETCH(int, questions);
    const ReportLayout layout(SampleReport::questions(questions));
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("试卷.jpg"));
    const QStringList written = ReportExport::save(layout, ReportExport::Format::Jpeg, file);
    QStringList expected;
    for (int i = 1; layout.pageCount() > 1 && i <= layout.pageCount(); ++i)
        expected << dir.filePath(QStringLiteral("试卷_%1.jpg").arg(i));
    if (layout.pageCount() == 1)
        expected << file;
    QCOMPARE(written, expected);
    // The folder must hold the page files and nothing else.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), expected.size());
    for (const QString& name : written) {
        QImage page(name, "JPG");
        QCOMPARE(page.size(), QSize(1240, 1754)); // A4 at 150 dpi
        int dark = 0;
        // Samples every fourth pixel each way; more than 100 dark samples means something was
        // drawn.
        for (int y = 0; y < page.height(); y += 4) {
            for (int x = 0; x < page.width(); x += 4)
                dark += qGray(page.pixel(x, y)) < 128;
        }
        QVERIFY(dark > 100); // printed on, not blank
    }
}

void TestReportExport::unwritableFileLeavesNothing_data() {
    QTest::addColumn<ReportExport::Format>("format");
    QTest::newRow("rtf") << ReportExport::Format::Rtf;
    QTest::newRow("pdf") << ReportExport::Format::Pdf;
    QTest::newRow("html") << ReportExport::Format::Html;
    QTest::newRow("jpeg") << ReportExport::Format::Jpeg;
}

// A plain file named folder occupies the place of the target's parent directory. Saving in every
// format must therefore fail, return no names, and leave only that file behind.
void TestReportExport::unwritableFileLeavesNothing() {
    QFETCH(ReportExport::Format, format);
    QTemporaryDir dir;
    QFile blocker(dir.filePath(QStringLiteral("folder")));
    QVERIFY(blocker.open(QIODevice::WriteOnly)); // a file where the folder should be
    blocker.close();
    const QString file = dir.filePath(QStringLiteral("folder/报表.") + ReportExport::extension(format));
    QVERIFY(ReportExport::save(ReportLayout(SampleReport::questions(20)), format, file).isEmpty());
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::NoDotAndDotDot),
             QStringList{QStringLiteral("folder")});
    // Nothing at all for an empty document, even where it could be written.
    QVERIFY(ReportExport::save(ReportLayout(ReportDocument()), format, dir.filePath(QStringLiteral("empty")))
                .isEmpty());
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("empty"))));
}

// Prints pages 2 to 3 of a layout with at least four pages to a PDF printer. The output must hold
// exactly those two pages, identified by their footers, and the printer must report A4 paper.
void TestReportExport::printsThePageRange() {
    const ReportLayout layout(SampleReport::questions(40));
    QVERIFY(layout.pageCount() >= 4);
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    const QString file = m_dir.filePath(QStringLiteral("printed.pdf"));
    printer.setOutputFileName(file);
    printer.setPrintRange(QPrinter::PageRange);
    printer.setFromTo(2, 3);
    QVERIFY(ReportExport::print(layout, printer));
    const QString text = ReadBack::pdfText(file);
    QStringList pages = text.split(QLatin1Char('\f'));
    // Empty pieces, such as the one after the final form feed, are removed before counting.
    pages.removeAll(QString());
    QCOMPARE(pages.size(), 2);
    QVERIFY(squeezed(pages.at(0)).endsWith(QStringLiteral("第2页")));
    QVERIFY(squeezed(pages.at(1)).endsWith(QStringLiteral("第3页")));
    QCOMPARE(printer.pageLayout().pageSize().id(), QPageSize::A4);
}

void TestReportExport::boldTextReadsOnceInPdf() {
    // Bold without a bold face is over-printed on paper; readers must still
    // find each line once.
    ReportDocument doc;
    doc.title = QStringLiteral("看图列式");
    for (int i = 0; i < 12; ++i)
        doc.blocks << SampleReport::line(QStringLiteral("请你想一想，再把算式和答案写在横线上。"));
    doc.boldText = true;
    const QString pdf = m_dir.filePath(QStringLiteral("bold.pdf"));
    QVERIFY(ReportExport::savePdf(ReportLayout(doc), pdf));
    const QString text = ReadBack::pdfText(pdf);
    // Exactly twelve matches shows the over-printed copies are not read as extra text; the title
    // must likewise be found once.
    QCOMPARE(text.count(QStringLiteral("请你想一想，再把算式和答案写在横线上。")), 12);
    QCOMPARE(text.count(QStringLiteral("看图列式")), 1);
}

QTEST_MAIN(TestReportExport)
#include "tst_reportexport.moc"
