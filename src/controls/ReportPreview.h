#pragma once

#include "ReportDocument.h"
#include "ReportExport.h"
#include "ReportLayout.h"

#include <QDialog>
#include <memory>

class App;
class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QPrinter;
class QToolBar;
class QWidget;
class ReportPageView;

// The print preview every print button uses: the document laid out on pages
// with zoom, print, page setup, and export to PDF, HTML, RTF and JPEG images.
// An empty document shows nothing.
namespace ReportPreview {
// The name of the print system: the preview's caption, the print job's and
// the saved files' document name.
QString systemTitle(); // "《Quorvel》打印系统"
// Shows the preview modally over `owner` and returns when it is closed.
void show(App& app, QWidget* owner, const ReportDocument& doc);
// The real viewer: the preview window, modal.
std::unique_ptr<ReportViewer> makeViewer(App& app);
} // namespace ReportPreview

// The preview window: the pages on a grey desk, a tool bar (zoom, pages,
// print, page setup, find, save, close) and a find bar. Messages and file
// dialogs go through app.dialogs().
class ReportPreviewWindow : public QDialog {
    Q_OBJECT
public:
    enum class ZoomMode { FitWidth, FitPage, Percent };

    ReportPreviewWindow(App& app, const ReportDocument& doc, QWidget* owner = nullptr);
    ~ReportPreviewWindow() override;

    const ReportLayout& layout() const { return *m_layout; }
    int pageCount() const { return m_layout->pageCount(); }
    int currentPage() const; // 0-based

    void showPage(int index);
    void nextPage();
    void previousPage();

    ZoomMode zoomMode() const { return m_zoomMode; }
    qreal zoom() const; // 1 = the paper's real size
    void setZoom(qreal factor);
    void zoomIn();
    void zoomOut();
    void fitWidth();
    void fitPage();

    // Moves to the next place holding `text` and marks it; says so in a box
    // when there is none.
    bool findNext(const QString& text);
    void showFindBar();

    // Lays the document out again on other paper or margins.
    void setPageLayout(const QPageLayout& page);
    // Writes the report; a failure is told in a box. Returns the files written.
    QStringList saveTo(const QString& file, ReportExport::Format format);

    // The tool bar's commands.
    void save();      // asks for the file and the format
    void print();     // the print dialog
    void pageSetup(); // paper, orientation and margins (works without a printer)

private:
    void updateControls();
    QAction* addTool(const QString& text, const QIcon& icon, const QKeySequence& key,
                     void (ReportPreviewWindow::*slot)());

    App& m_app;
    ReportDocument m_doc;
    std::unique_ptr<ReportLayout> m_layout;
    std::unique_ptr<QPrinter> m_printer; // keeps the chosen printer and its settings between prints
    ReportPageView* m_view = nullptr;
    QToolBar* m_tools = nullptr;
    QComboBox* m_zoomBox = nullptr;
    QLabel* m_pageLabel = nullptr;
    QWidget* m_findBar = nullptr;
    QLineEdit* m_findEdit = nullptr;
    QAction* m_prev = nullptr;
    QAction* m_next = nullptr;
    ZoomMode m_zoomMode = ZoomMode::FitWidth;
    ReportLayout::Match m_match;
};
