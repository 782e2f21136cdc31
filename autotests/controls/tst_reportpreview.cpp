/*
 * Drives ReportPreviewWindow through TestApp to check the modal preview, paging, zoom, find,
 * saving and page setup. TestApp's dialogs object records message boxes and answers file dialogs
 * from a queue. showAndInspect opens the real preview through ReportPreview::show and runs a check
 * from a zero-delay timer, which fires inside the modal event loop and then rejects the window.
 * The other tests build the window directly and call its slots or send it keys.
 */
#include "SampleReport.h"
#include "TestApp.h"
#include "controls/Fonts.h"
#include "controls/ReportPreview.h"

#include <QApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

namespace {

// Runs `inspect` on the modal window that ReportPreview::show() opens and then
// closes it; returns whether one opened.
bool showAndInspect(App& app, const ReportDocument& doc,
                    const std::function<void(ReportPreviewWindow&)>& inspect) {
    app.setReports(ReportPreview::makeViewer(app)); // the real window, not the test recorder
    bool opened = false;
    // The timer fires once the modal window's event loop runs. If no window opens, show returns
    // first, the later processEvents runs the timer with no modal widget, and opened stays false.
    QTimer::singleShot(0, [&] {
        if (auto* w = qobject_cast<ReportPreviewWindow*>(QApplication::activeModalWidget())) {
            opened = true;
            inspect(*w);
            // Rejecting ends the modal loop, so show returns.
            w->reject();
        }
    });
    ReportPreview::show(app, nullptr, doc);
    QCoreApplication::processEvents(); // runs the check when no window blocked
    return opened;
}

// Counts only visible buttons that have text, so hidden or icon-only buttons never satisfy a label
// check.
QStringList toolTexts(const ReportPreviewWindow& w) {
    QStringList out;
    for (const QToolButton* b : w.findChild<QToolBar*>()->findChildren<QToolButton*>()) {
        if (!b->text().isEmpty() && b->isVisible())
            out << b->text();
    }
    return out;
}

// Returns the first n bytes, or an empty array when the file cannot be opened; a missing file
// therefore fails any non-empty magic comparison.
QByteArray head(const QString& file, int n) {
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.read(n) : QByteArray();
}

} // namespace

class TestReportPreview : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { InstallFontSubstitutions(); }
    void emptyDocumentOpensNothing();
    void showsTheDocumentModally();
    void pagesAndZoom();
    void find();
    void save_data();
    void save();
    void otherPaperLaysOutAgain();
};

// A document with only a title lays out to no pages, so showing it opens no window and no message
// box.
void TestReportPreview::emptyDocumentOpensNothing() {
    TestApp t;
    ReportDocument doc;
    doc.title = QStringLiteral("一年级上册　第一单元");
    QVERIFY(!showAndInspect(t.app(), doc, [](ReportPreviewWindow&) {}));
    QVERIFY(t.dialogs->boxes.isEmpty());
}

void TestReportPreview::showsTheDocumentModally() {
    TestApp t;
    const ReportDocument doc = SampleReport::questions(30);
    QImage shot;
    const bool opened = showAndInspect(t.app(), doc, [&](ReportPreviewWindow& w) {
        QCOMPARE(w.windowTitle(), QStringLiteral("《Quorvel》打印系统"));
        QCOMPARE(w.pageCount(), ReportLayout(doc).pageCount());
        QCOMPARE(w.currentPage(), 0);
        const QStringList tools = toolTexts(w);
        for (const char* label :
             {"打印", "页面设置", "保存", "放大", "缩小", "适合宽度", "上一页", "下一页", "查找", "退出"})
            QVERIFY2(tools.contains(QString::fromUtf8(label)), label);
        QCOMPARE(w.findChild<QLabel*>(QStringLiteral("pageLabel"))->text(),
                 QStringLiteral("第 1 / %1 页").arg(w.pageCount()));
        shot = w.grab().toImage();
    });
    QVERIFY(opened);
    // The first page, white, on the grey desk under the tool bar.
    QVERIFY(!shot.isNull());
    // Sampled three quarters of the way down, below the tool bar: the desk colour at the left edge
    // and the white page near the right edge.
    const int y = shot.height() * 3 / 4;
    QCOMPARE(QColor(shot.pixel(4, y)), QColor(0x7d, 0x84, 0x8c));
    QCOMPARE(QColor(shot.pixel(shot.width() - 40, y)), QColor(Qt::white));
}

// The window starts in fit-width mode. From zoom 1, zoomIn gives 1.25 and two zoomOut calls give
// 0.75, and the combo box then shows that zoom as "75%".
void TestReportPreview::pagesAndZoom() {
    TestApp t;
    ReportPreviewWindow w(t.app(), SampleReport::questions(40));
    w.resize(900, 700);
    w.show();
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    const int n = w.pageCount();
    QVERIFY(n >= 4);

    // Fit width first: the page fills the view but for the desk's margins.
    QCOMPARE(w.zoomMode(), ReportPreviewWindow::ZoomMode::FitWidth);
    const qreal fitWidth = w.zoom();
    QVERIFY(fitWidth > 0.8 && fitWidth < 1.3);
    w.fitPage();
    QVERIFY(w.zoom() < fitWidth);
    w.setZoom(1);
    QCOMPARE(w.zoom(), 1.0);
    w.zoomIn();
    QCOMPARE(w.zoom(), 1.25);
    w.zoomOut();
    w.zoomOut();
    QCOMPARE(w.zoom(), 0.75);
    QCOMPARE(w.findChild<QComboBox*>()->currentText(), QStringLiteral("75%"));
    // Emitting textActivated directly has the same effect as picking the entry; the fit-width
    // entry restores the fit-width zoom measured earlier.
    w.findChild<QComboBox*>()->textActivated(QStringLiteral("200%"));
    QCOMPARE(w.zoom(), 2.0);
    w.findChild<QComboBox*>()->textActivated(QStringLiteral("适合宽度"));
    QCOMPARE(w.zoom(), fitWidth);

    // Page down and up, by command and by key; no further than the ends.
    w.nextPage();
    QCOMPARE(w.currentPage(), 1);
    QTest::keyClick(&w, Qt::Key_PageDown);
    QCOMPARE(w.currentPage(), 2);
    w.previousPage();
    QCOMPARE(w.currentPage(), 1);
    // showPage clamps an index past the end to the last page, nextPage there stays put, and
    // Ctrl+Home returns to the first page.
    w.showPage(n + 5);
    QCOMPARE(w.currentPage(), n - 1);
    QCOMPARE(w.findChild<QLabel*>(QStringLiteral("pageLabel"))->text(),
             QStringLiteral("第 %1 / %1 页").arg(n));
    w.nextPage();
    QCOMPARE(w.currentPage(), n - 1);
    QTest::keyClick(&w, Qt::Key_Home, Qt::ControlModifier);
    QCOMPARE(w.currentPage(), 0);
}

// The target page comes from five chained finds on the layout. The same five searches are then
// driven through the find box with Return, and the window must land on that page with no message
// box.
void TestReportPreview::find() {
    TestApp t;
    const ReportDocument doc = SampleReport::questions(40);
    ReportPreviewWindow w(t.app(), doc);
    w.resize(900, 700);
    w.show();
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    const ReportLayout& l = w.layout();

    // The fifth question about the hour hand is far down: find walks there.
    ReportLayout::Match m;
    for (int i = 0; i < 5; ++i)
        m = l.find(QStringLiteral("时针"), m);
    QVERIFY(m.page > 1);
    // Ctrl+F is what makes the find edit visible.
    QTest::keyClick(&w, Qt::Key_F, Qt::ControlModifier);
    auto* edit = w.findChild<QLineEdit*>(QStringLiteral("findEdit"));
    QVERIFY(edit->isVisible());
    edit->insert(QStringLiteral("时针"));
    for (int i = 0; i < 5; ++i)
        QTest::keyClick(edit, Qt::Key_Return);
    QCOMPARE(w.currentPage(), m.page);
    QVERIFY(t.dialogs->boxes.isEmpty());

    // A failed search reports in a box captioned 查找 that names the text, and it leaves the current
    // page unchanged.
    QVERIFY(!w.findNext(QStringLiteral("长方体")));
    QVERIFY(t.dialogs->last());
    QCOMPARE(t.dialogs->last()->caption, QStringLiteral("查找"));
    QCOMPARE(t.dialogs->last()->text, QStringLiteral("没有找到“长方体”。"));
    QCOMPARE(w.currentPage(), m.page);
}

// Without an extension in the name, the filter index picks the format. An extension in the name
// overrides the filter, even in capitals as with .JPG. JPEG pages get _1 and so on appended, an
// empty answer cancels, and a path under missing folders fails.
void TestReportPreview::save_data() {
    QTest::addColumn<QString>("answer"); // file name given in the dialog, empty = cancelled
    QTest::addColumn<int>("filter");
    QTest::addColumn<QString>("written"); // the first file written
    QTest::addColumn<QByteArray>("magic");
    QTest::newRow("rtf, the default") << "试卷" << 0 << "试卷.rtf" << QByteArray("{\\rtf1\\ansi\\ansicpg936");
    QTest::newRow("pdf by the filter") << "试卷" << 1 << "试卷.pdf" << QByteArray("%PDF");
    QTest::newRow("html by the name") << "试卷.html" << 0 << "试卷.html" << QByteArray("<!DOCTYPE html>");
    QTest::newRow("jpeg, one per page") << "试卷.JPG" << 0 << "试卷_1.JPG" << QByteArray("\xff\xd8\xff");
    QTest::newRow("cancelled") << "" << 0 << "" << QByteArray();
    QTest::newRow("unwritable") << "no/such/folder/试卷.pdf" << 0 << "" << QByteArray();
}

void TestReportPreview::save() {
    QFETCH(QString, answer);
    QFETCH(int, filter);
    QFETCH(QString, written);
    QFETCH(QByteArray, magic);
    TestApp t;
    QTemporaryDir dir;
    ReportPreviewWindow w(t.app(), SampleReport::questions(20));
    // Only a non-empty answer is queued; the empty queue is how the cancelled row answers the
    // dialog.
    if (!answer.isEmpty())
        t.dialogs->files.enqueue(dir.filePath(answer));
    t.dialogs->fileFilterIndex = filter;
    w.save();
    QCOMPARE(t.dialogs->fileDialogTitles, QStringList{QStringLiteral("保存报表")});
    // On cancel or failure the folder stays empty, and only a failed write shows a box, captioned
    // 保存失败.
    if (written.isEmpty()) {
        QVERIFY(QDir(dir.path()).entryList(QDir::Files).isEmpty());
        QCOMPARE(t.dialogs->captions(),
                 answer.isEmpty() ? QStringList() : QStringList{QStringLiteral("保存失败")});
        return;
    }
    QVERIFY(t.dialogs->boxes.isEmpty());
    QCOMPARE(head(dir.filePath(written), magic.size()), magic);
}

// Closing the page setup dialog leaves the layout alone. Accepting A5 landscape with a 10 mm left
// margin lays the document out again on more pages, while keeping the current page index and
// fit-width zoom.
void TestReportPreview::otherPaperLaysOutAgain() {
    TestApp t;
    ReportPreviewWindow w(t.app(), SampleReport::questions(40));
    w.resize(900, 700);
    w.show();
    const int a4 = w.pageCount();
    w.showPage(a4 - 1);

    // Cancelled: nothing changes.
    QTimer::singleShot(0, [] { QApplication::activeModalWidget()->close(); });
    w.pageSetup();
    QCOMPARE(w.pageCount(), a4);

    // A5 across, narrow margins: more pages, still on the last one, still fitted.
    QTimer::singleShot(0, [] {
        auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        QVERIFY(d);
        QCOMPARE(d->windowTitle(), QStringLiteral("页面设置"));
        auto* paper = d->findChild<QComboBox*>(QStringLiteral("paperSize"));
        // MatchStartsWith finds the entry even when its text carries more than the bare paper
        // name.
        paper->setCurrentIndex(paper->findText(QStringLiteral("A5"), Qt::MatchStartsWith));
        d->findChild<QRadioButton*>(QStringLiteral("landscape"))->setChecked(true);
        d->findChild<QDoubleSpinBox*>(QStringLiteral("marginLeft"))->setValue(10);
        d->accept();
    });
    w.pageSetup();
    const QPageLayout page = w.layout().pageLayout();
    QCOMPARE(page.pageSize().id(), QPageSize::A5);
    QCOMPARE(page.orientation(), QPageLayout::Landscape);
    QCOMPARE(page.margins(QPageLayout::Millimeter).left(), 10.0);
    QVERIFY(w.pageCount() > a4);
    QCOMPARE(w.currentPage(), a4 - 1);
    QCOMPARE(w.zoomMode(), ReportPreviewWindow::ZoomMode::FitWidth);
}

QTEST_MAIN(TestReportPreview)
#include "tst_reportpreview.moc"
