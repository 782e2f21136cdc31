/*
 * A print preview window for a ReportDocument. ReportPreviewWindow builds a ReportLayout from its
 * own copy of the document and shows it in ReportPageView, a scroll area that stacks the pages and
 * paints each one from a cached image. The tool bar, shortcuts and find bar call window methods
 * that change the view's scale or current page, or replace the layout after page setup, and
 * updateControls keeps the page label, arrows and zoom box in step. The view reports page changes,
 * resizes and Ctrl+wheel through the three callbacks the window sets. ReportPreview::show hands
 * non-empty documents to app.reports(), and makeViewer creates a PreviewViewer that opens the
 * window modally.
 */
#include "ReportPreview.h"

#include "platform/Dialogs.h"
#include "shell/App.h"

#include <QAbstractScrollArea>
#include <QAction>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <functional>

namespace ReportPreview {

// Used as the preview window's caption.
QString systemTitle() {
    return QStringLiteral("《Quorvel》打印系统");
}

namespace {
// A ReportViewer that opens a ReportPreviewWindow on the stack and blocks in exec(), so the window
// is destroyed as soon as the user closes it.
class PreviewViewer : public ReportViewer {
public:
    // Holds only a reference, so the App must outlive the viewer.
    explicit PreviewViewer(App& app) : m_app(app) {}
    void show(QWidget* owner, const ReportDocument& doc) override {
        ReportPreviewWindow window(m_app, doc, owner);
        window.exec();
    }

private:
    App& m_app;
};
} // namespace

// An empty document opens no window at all; any other document goes to whichever viewer
// app.reports() holds.
void show(App& app, QWidget* owner, const ReportDocument& doc) {
    if (doc.isEmpty())
        return;
    app.reports().show(owner, doc);
}

std::unique_ptr<ReportViewer> makeViewer(App& app) {
    return std::make_unique<PreviewViewer>(app);
}

} // namespace ReportPreview

// The pages one under the other on a grey desk. Each page is drawn once per
// zoom into an image, so scrolling stays smooth.
class ReportPageView : public QAbstractScrollArea {
public:
    // Pixels between neighbouring pages and around the stack; the fit scales, page rectangles and
    // scroll targets all count it.
    static constexpr int Gap = 18;

    explicit ReportPageView(QWidget* parent) : QAbstractScrollArea(parent) {
        setFrameShape(QFrame::NoFrame);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn); // a steady width for "fit width"
        setFocusPolicy(Qt::StrongFocus);
        verticalScrollBar()->setSingleStep(40);
        horizontalScrollBar()->setSingleStep(40);
        // paintEvent fills the whole viewport itself, so the background fill is turned off.
        viewport()->setAutoFillBackground(false);
    }

    // Set by the window: currentChanged fires after m_current changes, resized fires on a resize
    // before the scroll ranges are recomputed, and ctrlWheel receives the wheel's vertical angle
    // delta.
    std::function<void()> currentChanged;
    std::function<void()> resized;
    std::function<void(int)> ctrlWheel;

    // Cached images and highlights belong to the old layout and are dropped. m_current goes back
    // to 0, but the scroll position is left for the caller to set with showPage.
    void setReport(const ReportLayout* report) {
        m_report = report;
        m_cache.clear();
        m_highlights.clear();
        m_current = 0;
        relayout();
    }
    qreal scale() const { return m_scale; }
    // m_scale is screen pixels per page unit. An unchanged scale returns early so no cache is
    // thrown away, and after a change the current page is scrolled back to the top.
    void setScale(qreal scale) {
        if (qFuzzyCompare(scale, m_scale))
            return;
        m_scale = scale;
        m_cache.clear();
        relayout();
        showPage(m_current);
    }
    // Viewport width less the two side gaps, at least 50 px, over the page width in page units.
    // Example: A4 is about 5953 units wide, so a 900 px viewport gives (900 − 36) / 5953 ≈ 0.145.
    // Needs a report to be set.
    qreal fitWidthScale() const {
        return std::max<qreal>(viewport()->width() - 2 * Gap, 50) / m_report->pageSize().width();
    }
    // The smaller of the width and height fits, so one whole page is visible.
    qreal fitPageScale() const {
        const qreal h = std::max<qreal>(viewport()->height() - 2 * Gap, 50) / m_report->pageSize().height();
        return std::min(fitWidthScale(), h);
    }
    int currentPage() const { return m_current; }
    void showPage(int index) {
        if (!m_report || m_report->pageCount() == 0)
            return;
        // The index is clamped, so callers may pass −1 or pageCount().
        m_current = std::clamp(index, 0, m_report->pageCount() - 1);
        // m_moving keeps scrollContentsBy from guessing a page from the new scroll value. The
        // chosen page therefore stays current even when the scroll bar cannot reach its top, as
        // with the last pages.
        m_moving = true;
        verticalScrollBar()->setValue(pageRect(m_current).top() - Gap);
        m_moving = false;
        viewport()->update();
        if (currentChanged)
            currentChanged();
    }
    void setHighlights(const QList<QPair<int, QRectF>>& pieces) {
        m_highlights = pieces;
        viewport()->update();
    }
    // Scrolls so that `rect` (page units) of `page` is in sight.
    void reveal(int page, const QRectF& rect) {
        // Converts the page-unit rectangle to content pixels. It scrolls vertically only when the
        // rectangle is not fully in sight, and then places it a third of the way down.
        // Horizontally it brings the left edge to Gap from the viewport's side. The given page
        // becomes current whatever the scroll position.
        const QRect page0 = pageRect(page);
        const QRectF r(page0.left() + rect.left() * m_scale, page0.top() + rect.top() * m_scale,
                       rect.width() * m_scale, rect.height() * m_scale);
        m_moving = true;
        const int top = verticalScrollBar()->value();
        if (r.top() < top || r.bottom() > top + viewport()->height())
            verticalScrollBar()->setValue(int(r.top() - viewport()->height() / 3));
        const int left = horizontalScrollBar()->value();
        if (r.left() < left || r.right() > left + viewport()->width())
            horizontalScrollBar()->setValue(int(r.left() - Gap));
        m_moving = false;
        m_current = page;
        viewport()->update();
        if (currentChanged)
            currentChanged();
    }

protected:
    // Only the pages that cross the viewport are drawn: the loop skips pages above it and stops at
    // the first one below it. The 8 px slack keeps a page's 6 px shadow painted while the page
    // itself has just scrolled out above.
    void paintEvent(QPaintEvent*) override {
        QPainter p(viewport());
        p.fillRect(viewport()->rect(), QColor(0x7d, 0x84, 0x8c));
        if (!m_report)
            return;
        const QPoint scroll(horizontalScrollBar()->value(), verticalScrollBar()->value());
        QHash<int, QImage> kept;
        for (int i = 0; i < m_report->pageCount(); ++i) {
            const QRect r = pageRect(i).translated(-scroll);
            if (r.bottom() + 8 < 0)
                continue;
            if (r.top() > viewport()->height())
                break;
            // A soft shadow down and to the right, then the paper.
            for (int k = 1; k <= 6; ++k)
                p.fillRect(r.translated(k, k), QColor(0, 0, 0, 22));
            // A page missing from the cache is rendered at its current pixel size.
            const QImage image = m_cache.contains(i) ? m_cache.value(i) : render(i, r.size());
            kept.insert(i, image);
            p.drawImage(r.topLeft(), image);
            p.setPen(QColor(0x5a, 0x5f, 0x66));
            p.drawRect(r.adjusted(0, 0, -1, -1));
            // Multiply turns white paper yellow but leaves black text black, so the marked words
            // stay readable under the marker.
            p.setCompositionMode(QPainter::CompositionMode_Multiply);
            for (const auto& [page, rect] : m_highlights) {
                if (page == i)
                    p.fillRect(QRectF(r.left() + rect.left() * m_scale, r.top() + rect.top() * m_scale,
                                      rect.width() * m_scale, rect.height() * m_scale),
                               QColor(255, 214, 40));
            }
            p.setCompositionMode(QPainter::CompositionMode_SourceOver);
        }
        m_cache = kept; // pages out of sight are drawn again when they come back
    }
    // The window's resized callback runs first so a fit mode can set its new scale. relayout then
    // fits the scroll ranges to the new viewport in every zoom mode.
    void resizeEvent(QResizeEvent* e) override {
        QAbstractScrollArea::resizeEvent(e);
        if (resized)
            resized();
        relayout();
    }
    // Everything is painted rather than being child widgets, so a scroll only needs a repaint. The
    // current page is the one whose stride holds the point a quarter of the viewport down, less
    // half a gap. Example: stride 860, viewport 600, value 700: (700 + 150 − 9) / 860 → page 0; at
    // value 720 it becomes page 1.
    void scrollContentsBy(int, int) override {
        viewport()->update();
        if (m_moving || !m_report || m_report->pageCount() == 0)
            return;
        const QScrollBar* v = verticalScrollBar();
        int page;
        // At the very bottom the last page counts as current, because a short last page may never
        // reach the quarter line.
        if (v->value() >= v->maximum() && v->maximum() > 0)
            page = m_report->pageCount() - 1;
        else
            page = int((v->value() + viewport()->height() / 4 - Gap / 2) / stride());
        page = std::clamp(page, 0, m_report->pageCount() - 1);
        if (page != m_current) {
            m_current = page;
            if (currentChanged)
                currentChanged();
        }
    }
    // Ctrl+wheel zooms through the callback instead of scrolling. The event is accepted even with
    // no callback, so it never scrolls.
    void wheelEvent(QWheelEvent* e) override {
        if (e->modifiers() & Qt::ControlModifier) {
            if (ctrlWheel)
                ctrlWheel(e->angleDelta().y());
            e->accept();
            return;
        }
        QAbstractScrollArea::wheelEvent(e);
    }

private:
    // Uses the same rounded page height as pageSizePx, so page i starts at Gap + i × stride, in
    // step with pageRect.
    qreal stride() const { return std::round(m_report->pageSize().height() * m_scale) + Gap; }
    QSize pageSizePx() const {
        return QSize(int(std::round(m_report->pageSize().width() * m_scale)),
                     int(std::round(m_report->pageSize().height() * m_scale)));
    }
    // In content coordinates.
    QRect pageRect(int i) const {
        const QSize s = pageSizePx();
        // Pages are centred when the viewport is wider than a page; otherwise they start Gap from
        // the left and the horizontal scroll bar takes over.
        const int left = std::max(Gap, (viewport()->width() - s.width()) / 2);
        return QRect(QPoint(left, Gap + i * (s.height() + Gap)), s);
    }
    // The image has device pixels (size × devicePixelRatio) for sharp text, while
    // setDevicePixelRatio lets paintPage work in logical pixels. It is filled white because
    // paintPage paints no paper.
    QImage render(int i, const QSize& size) const {
        const qreal ratio = devicePixelRatioF();
        QImage image(size * ratio, QImage::Format_RGB32);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::white);
        QPainter p(&image);
        m_report->paintPage(p, i, QRectF(QPointF(0, 0), QSizeF(size)));
        return image;
    }
    // Content height is every page plus a gap above each and one below the last. Example: 3 pages
    // of 842 px give 3 × 860 + 18 = 2598, so a 700 px viewport scrolls from 0 to 1898. Ranges are
    // zero when everything fits.
    void relayout() {
        if (!m_report)
            return;
        const QSize s = pageSizePx();
        const int n = m_report->pageCount();
        const int width = s.width() + 2 * Gap;
        const int height = n * (s.height() + Gap) + Gap;
        verticalScrollBar()->setRange(0, std::max(0, height - viewport()->height()));
        verticalScrollBar()->setPageStep(viewport()->height());
        horizontalScrollBar()->setRange(0, std::max(0, width - viewport()->width()));
        horizontalScrollBar()->setPageStep(viewport()->width());
        viewport()->update();
    }

    // Owned by the window, which calls setReport again each time it replaces the layout.
    const ReportLayout* m_report = nullptr;
    // 0.1 pixels per page unit is 72 pixels per inch at 720 units per inch.
    qreal m_scale = 0.1;
    int m_current = 0;
    bool m_moving = false;
    // Images at the current scale, by page index; only pages painted in the last paintEvent are
    // kept.
    QHash<int, QImage> m_cache;
    // Pairs of page index and rectangle in page units.
    QList<QPair<int, QRectF>> m_highlights;
};

namespace {

enum class Glyph { ZoomIn, ZoomOut, FitWidth, FitPage, Previous, Next, Print, PageSetup, Find, Save, Close };

// Tool bar pictures, drawn in a 24 × 24 box.
QIcon glyph(Glyph g) {
    // The pixmap has twice the pixels of the 24-unit drawing and the painter is scaled by 2, so
    // icons stay sharp when shown larger.
    QPixmap pm(48, 48);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(2, 2);
    const QColor ink(0x34, 0x49, 0x5e);
    const QColor blue(0x1e, 0x88, 0xe5);
    // Also clears the brush, so shapes stay hollow unless a brush is set after the pen.
    const auto pen = [&](const QColor& c, qreal w) {
        p.setPen(QPen(c, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
    };
    const auto page = [&](const QRectF& r) {
        pen(ink, 1.6);
        p.setBrush(Qt::white);
        p.drawRect(r);
    };
    // "-" draws only the bar, "+" adds the upright stroke, and an empty sign gives the plain
    // magnifier used for Find.
    const auto lens = [&](const QString& sign) {
        pen(ink, 2.2);
        p.setBrush(QColor(0xe3, 0xf2, 0xfd));
        p.drawEllipse(QPointF(10, 10), 6.5, 6.5);
        pen(ink, 3.4);
        p.drawLine(QPointF(15, 15), QPointF(21, 21));
        pen(blue, 2);
        if (!sign.isEmpty())
            p.drawLine(QPointF(7, 10), QPointF(13, 10));
        if (sign == QLatin1String("+"))
            p.drawLine(QPointF(10, 7), QPointF(10, 13));
    };
    // d is the unit direction and n its normal. The two head strokes go 3.5 back from the tip and
    // 3 to either side. from and to must differ, because the code divides by their distance.
    const auto arrow = [&](QPointF from, QPointF to) {
        pen(blue, 2);
        p.drawLine(from, to);
        const QPointF d = (to - from) / std::hypot(to.x() - from.x(), to.y() - from.y());
        const QPointF n(-d.y(), d.x());
        p.drawLine(to, to - d * 3.5 + n * 3);
        p.drawLine(to, to - d * 3.5 - n * 3);
    };
    switch (g) {
    case Glyph::ZoomIn:
        lens(QStringLiteral("+"));
        break;
    case Glyph::ZoomOut:
        lens(QStringLiteral("-"));
        break;
    case Glyph::Find:
        lens({});
        break;
    case Glyph::FitWidth:
        page(QRectF(5, 3, 14, 18));
        arrow(QPointF(12, 12), QPointF(2, 12));
        arrow(QPointF(12, 12), QPointF(22, 12));
        break;
    case Glyph::FitPage:
        page(QRectF(5, 2, 14, 20));
        arrow(QPointF(12, 12), QPointF(12, 3.5));
        arrow(QPointF(12, 12), QPointF(12, 20.5));
        break;
    case Glyph::Previous:
    case Glyph::Next: {
        QPainterPath tri;
        const bool next = g == Glyph::Next;
        tri.moveTo(next ? 8 : 16, 5);
        tri.lineTo(next ? 18 : 6, 12);
        tri.lineTo(next ? 8 : 16, 19);
        tri.closeSubpath();
        p.setPen(Qt::NoPen);
        p.setBrush(blue);
        p.drawPath(tri);
        break;
    }
    case Glyph::Print:
        page(QRectF(7, 2, 10, 8));
        pen(ink, 1.6);
        p.setBrush(QColor(0xcf, 0xd8, 0xdc));
        p.drawRoundedRect(QRectF(2.5, 8.5, 19, 9), 2, 2);
        page(QRectF(7, 14, 10, 8));
        pen(blue, 1.2);
        p.drawLine(QPointF(9, 17), QPointF(15, 17));
        p.drawLine(QPointF(9, 19.5), QPointF(15, 19.5));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x43, 0xa0, 0x47));
        p.drawEllipse(QPointF(18.5, 11.5), 1.2, 1.2);
        break;
    case Glyph::PageSetup:
        page(QRectF(4, 2, 14, 20));
        pen(blue, 1);
        p.setPen(QPen(blue, 1, Qt::DashLine));
        p.drawRect(QRectF(6.5, 4.5, 9, 15));
        pen(ink, 1.8);
        p.setBrush(QColor(0xff, 0xb3, 0x00));
        p.drawEllipse(QPointF(18, 18), 4, 4);
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(18, 18), 1.3, 1.3);
        break;
    case Glyph::Save:
        pen(ink, 1.6);
        p.setBrush(blue);
        p.drawRoundedRect(QRectF(3, 3, 18, 18), 2, 2);
        p.setBrush(Qt::white);
        p.drawRect(QRectF(7, 3, 10, 6));
        p.drawRect(QRectF(6, 13, 12, 8));
        break;
    case Glyph::Close:
        pen(ink, 1.6);
        p.setBrush(QColor(0xd7, 0xcc, 0xc8));
        p.drawRect(QRectF(4, 3, 10, 18));
        arrow(QPointF(9, 12), QPointF(21, 12));
        break;
    }
    return QIcon(pm);
}

// Zoom factors (1 = real size at the screen's logical DPI) that zoomIn and zoomOut step through.
// They must stay in ascending order.
constexpr qreal ZoomSteps[] = {0.25, 0.5, 0.75, 1, 1.25, 1.5, 2, 3, 4};

} // namespace

// Paper, orientation and margins. The printer's own settings stay in the
// print dialog; this works with no printer installed too.
class ReportPageSetup : public QDialog {
public:
    // Starts from the current layout's paper, orientation and margins.
    ReportPageSetup(const QPageLayout& page, QWidget* parent) : QDialog(parent) {
        setWindowTitle(QStringLiteral("页面设置"));
        setObjectName(QStringLiteral("ReportPageSetup"));
        auto* form = new QVBoxLayout(this);

        auto* paperBox = new QGroupBox(QStringLiteral("纸张"), this);
        auto* paperRows = new QFormLayout(paperBox);
        m_paper = new QComboBox(paperBox);
        m_paper->setObjectName(QStringLiteral("paperSize"));
        const QList<QPair<QString, QPageSize>> papers = {
            {QStringLiteral("A4（210 × 297 毫米）"), QPageSize(QPageSize::A4)},
            {QStringLiteral("A5（148 × 210 毫米）"), QPageSize(QPageSize::A5)},
            {QStringLiteral("B5（176 × 250 毫米）"), QPageSize(QPageSize::B5)},
            {QStringLiteral("16开（184 × 260 毫米）"),
             QPageSize(QSizeF(184, 260), QPageSize::Millimeter, QStringLiteral("16开"))},
            {QStringLiteral("A3（297 × 420 毫米）"), QPageSize(QPageSize::A3)},
            {QStringLiteral("Letter（216 × 279 毫米）"), QPageSize(QPageSize::Letter)}};
        for (const auto& [name, size] : papers) {
            m_paper->addItem(name);
            m_sizes << size;
        }
        // at is the index of the first listed size equivalent to the current paper. When none
        // matches, at equals the list's size, and the paper is then appended so that index points
        // at it.
        const int at =
            int(std::find_if(m_sizes.begin(), m_sizes.end(),
                             [&](const QPageSize& s) { return s.isEquivalentTo(page.pageSize()); }) -
                m_sizes.begin());
        if (at == m_sizes.size()) {
            m_sizes << page.pageSize();
            m_paper->addItem(page.pageSize().name());
        }
        m_paper->setCurrentIndex(at);
        paperRows->addRow(QStringLiteral("纸张大小："), m_paper);
        auto* turn = new QHBoxLayout;
        auto* portrait = new QRadioButton(QStringLiteral("纵向"), paperBox);
        m_landscape = new QRadioButton(QStringLiteral("横向"), paperBox);
        m_landscape->setObjectName(QStringLiteral("landscape"));
        (page.orientation() == QPageLayout::Landscape ? m_landscape : portrait)->setChecked(true);
        turn->addWidget(portrait);
        turn->addWidget(m_landscape);
        turn->addStretch(1);
        paperRows->addRow(QStringLiteral("方向："), turn);
        form->addWidget(paperBox);

        auto* marginBox = new QGroupBox(QStringLiteral("页边距（毫米）"), this);
        auto* grid = new QFormLayout(marginBox);
        // Read in millimetres, the unit of the spin boxes and of pageLayout().
        const QMarginsF m = page.margins(QPageLayout::Millimeter);
        const auto spin = [&](const QString& label, const char* name, qreal value) {
            auto* s = new QDoubleSpinBox(marginBox);
            s->setObjectName(QString::fromLatin1(name));
            s->setRange(5, 50); // leaves a usable column on the smallest paper
            s->setDecimals(1);
            s->setSingleStep(1);
            s->setValue(value);
            grid->addRow(label, s);
            return s;
        };
        m_top = spin(QStringLiteral("上："), "marginTop", m.top());
        m_bottom = spin(QStringLiteral("下："), "marginBottom", m.bottom());
        m_left = spin(QStringLiteral("左："), "marginLeft", m.left());
        m_right = spin(QStringLiteral("右："), "marginRight", m.right());
        form->addWidget(marginBox);

        auto* buttons = new QDialogButtonBox(this);
        buttons->addButton(QStringLiteral("确定"), QDialogButtonBox::AcceptRole);
        buttons->addButton(QStringLiteral("取消"), QDialogButtonBox::RejectRole);
        connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
        connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
        form->addWidget(buttons);
    }

    // Falls back to A4 only if the combo has no current item. QMarginsF takes left, top, right,
    // bottom, in that order.
    QPageLayout pageLayout() const {
        return QPageLayout(m_sizes.value(m_paper->currentIndex(), QPageSize(QPageSize::A4)),
                           m_landscape->isChecked() ? QPageLayout::Landscape : QPageLayout::Portrait,
                           QMarginsF(m_left->value(), m_top->value(), m_right->value(), m_bottom->value()),
                           QPageLayout::Millimeter);
    }

private:
    QComboBox* m_paper = nullptr;
    QList<QPageSize> m_sizes;
    QRadioButton* m_landscape = nullptr;
    QDoubleSpinBox* m_top = nullptr;
    QDoubleSpinBox* m_bottom = nullptr;
    QDoubleSpinBox* m_left = nullptr;
    QDoubleSpinBox* m_right = nullptr;
};

// With a shortcut, the tooltip shows the text followed by the key in the platform's notation. The
// slot is a member pointer called on this window. The action is returned so callers can keep the
// page arrows for enabling.
QAction* ReportPreviewWindow::addTool(const QString& text, const QIcon& icon, const QKeySequence& key,
                                      void (ReportPreviewWindow::*slot)()) {
    QAction* a = m_tools->addAction(icon, text);
    if (!key.isEmpty()) {
        a->setShortcut(key);
        a->setToolTip(text + QStringLiteral("（") + key.toString(QKeySequence::NativeText) +
                      QStringLiteral("）"));
    }
    connect(a, &QAction::triggered, this, [this, slot] { (this->*slot)(); });
    return a;
}

// The first layout uses ReportLayout's default page.
ReportPreviewWindow::ReportPreviewWindow(App& app, const ReportDocument& doc, QWidget* owner)
    : QDialog(owner, Qt::Window | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint), m_app(app),
      m_doc(doc), m_layout(std::make_unique<ReportLayout>(doc)) {
    setObjectName(QStringLiteral("ReportPreviewWindow"));
    setWindowTitle(ReportPreview::systemTitle());
    // The tool bar needs the full width; the height gives way on short screens.
    QSize size(980, 740);
    // The 980 px width is kept; only the height is capped at the available height less 60. The
    // window is centred on the owner's screen, or on the primary screen when there is no owner.
    if (const QScreen* screen = owner ? owner->screen() : QGuiApplication::primaryScreen()) {
        const QRect avail = screen->availableGeometry();
        size.setHeight(qMin(size.height(), avail.height() - 60));
        resize(size);
        move(avail.center() - QPoint(size.width() / 2, size.height() / 2));
    } else {
        resize(size);
    }

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    m_tools = new QToolBar(this);
    m_tools->setIconSize(QSize(24, 24));
    m_tools->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    m_tools->setMovable(false);
    m_tools->setStyleSheet(QStringLiteral(
        "QToolBar, QToolBar QComboBox, QLabel#pageLabel { font-family: \"微软雅黑\"; font-size: 12px; }"
        "QToolBar { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #fdfdfd, stop:1 #e4e9ee);"
        " border-bottom: 1px solid #b0b8c0; padding: 2px 6px; spacing: 2px; }"
        "QToolButton { min-width: 52px; padding: 3px 4px; border: 1px solid transparent; border-radius: 5px;"
        " color: #263238; }"
        "QToolButton:hover { background: #dcebfa; border-color: #90b8e0; }"
        "QToolButton:pressed { background: #c3dcf5; }"
        "QToolButton:disabled { color: #9aa4ad; }"
        "QComboBox { min-width: 92px; padding: 3px 6px; border: 1px solid #a8b4c0; border-radius: 4px;"
        " background: white; }"
        "QLabel#pageLabel { color: #263238; padding: 0 10px; }"));

    addTool(QStringLiteral("打印"), glyph(Glyph::Print), QKeySequence::Print, &ReportPreviewWindow::print);
    addTool(QStringLiteral("页面设置"), glyph(Glyph::PageSetup), {}, &ReportPreviewWindow::pageSetup);
    addTool(QStringLiteral("保存"), glyph(Glyph::Save), QKeySequence::Save, &ReportPreviewWindow::save);
    m_tools->addSeparator();
    addTool(QStringLiteral("放大"), glyph(Glyph::ZoomIn), QKeySequence::ZoomIn, &ReportPreviewWindow::zoomIn);
    addTool(QStringLiteral("缩小"), glyph(Glyph::ZoomOut), QKeySequence::ZoomOut,
            &ReportPreviewWindow::zoomOut);
    m_zoomBox = new QComboBox(m_tools);
    m_zoomBox->setEditable(true);
    m_zoomBox->setInsertPolicy(QComboBox::NoInsert);
    m_zoomBox->addItems({QStringLiteral("适合宽度"), QStringLiteral("适合页面"), QStringLiteral("50%"),
                         QStringLiteral("75%"), QStringLiteral("100%"), QStringLiteral("150%"),
                         QStringLiteral("200%")});
    m_zoomBox->setToolTip(QStringLiteral("显示比例"));
    m_tools->addWidget(m_zoomBox);
    // The two named entries switch to the fit modes. Any other text has ASCII and full-width
    // percent signs stripped and is read as a number, so "150%" gives 1.5. Text that is not a
    // positive number leaves the zoom as it was.
    connect(m_zoomBox, &QComboBox::textActivated, this, [this](const QString& text) {
        if (text == QStringLiteral("适合宽度"))
            return fitWidth();
        if (text == QStringLiteral("适合页面"))
            return fitPage();
        QString t = text;
        bool ok = false;
        const double percent = t.remove(QLatin1Char('%')).remove(QChar(0xff05)).trimmed().toDouble(&ok);
        if (ok && percent > 0)
            setZoom(percent / 100);
        // Shows the real zoom again, unless the box's text field still has focus.
        updateControls();
    });
    addTool(QStringLiteral("适合宽度"), glyph(Glyph::FitWidth), {}, &ReportPreviewWindow::fitWidth);
    addTool(QStringLiteral("整页"), glyph(Glyph::FitPage), {}, &ReportPreviewWindow::fitPage);
    m_tools->addSeparator();
    m_prev = addTool(QStringLiteral("上一页"), glyph(Glyph::Previous), QKeySequence(Qt::Key_PageUp),
                     &ReportPreviewWindow::previousPage);
    m_pageLabel = new QLabel(m_tools);
    m_pageLabel->setObjectName(QStringLiteral("pageLabel"));
    m_tools->addWidget(m_pageLabel);
    m_next = addTool(QStringLiteral("下一页"), glyph(Glyph::Next), QKeySequence(Qt::Key_PageDown),
                     &ReportPreviewWindow::nextPage);
    m_tools->addSeparator();
    addTool(QStringLiteral("查找"), glyph(Glyph::Find), QKeySequence::Find,
            &ReportPreviewWindow::showFindBar);
    m_tools->addSeparator();
    addTool(QStringLiteral("退出"), glyph(Glyph::Close), {}, &ReportPreviewWindow::reject);

    // These shortcuts have no tool button: Ctrl+Home and Ctrl+End jump to the ends, and FindNext
    // repeats the search. The view clamps and ignores an empty report.
    auto* first = new QAction(this);
    first->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Home));
    connect(first, &QAction::triggered, this, [this] { showPage(0); });
    auto* last = new QAction(this);
    last->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_End));
    connect(last, &QAction::triggered, this, [this] { showPage(pageCount() - 1); });
    auto* again = new QAction(this);
    again->setShortcut(QKeySequence::FindNext);
    // With nothing typed yet, FindNext opens the find bar instead of searching.
    connect(again, &QAction::triggered, this, [this] {
        if (m_findEdit->text().isEmpty())
            showFindBar();
        else
            findNext(m_findEdit->text());
    });
    addActions({first, last, again});

    m_findBar = new QWidget(this);
    m_findBar->setObjectName(QStringLiteral("findBar"));
    m_findBar->setStyleSheet(
        QStringLiteral("QWidget#findBar { background: #fff8e1; border-bottom: 1px solid #e0c97a; }"));
    auto* findRow = new QHBoxLayout(m_findBar);
    findRow->setContentsMargins(10, 5, 10, 5);
    findRow->addWidget(new QLabel(QStringLiteral("查找内容："), m_findBar));
    m_findEdit = new QLineEdit(m_findBar);
    m_findEdit->setObjectName(QStringLiteral("findEdit"));
    m_findEdit->setPlaceholderText(QStringLiteral("输入要查找的文字"));
    m_findEdit->setMaximumWidth(320);
    findRow->addWidget(m_findEdit);
    auto* findButton = new QPushButton(QStringLiteral("查找下一个"), m_findBar);
    findButton->setAutoDefault(false); // Return in the text box finds once, not twice
    findRow->addWidget(findButton);
    auto* hideButton = new QToolButton(m_findBar);
    hideButton->setText(QStringLiteral("×"));
    hideButton->setToolTip(QStringLiteral("关闭查找"));
    hideButton->setAutoRaise(true);
    findRow->addWidget(hideButton);
    findRow->addStretch(1);
    m_findBar->hide();
    connect(m_findEdit, &QLineEdit::returnPressed, this, [this] { findNext(m_findEdit->text()); });
    connect(findButton, &QPushButton::clicked, this, [this] { findNext(m_findEdit->text()); });
    // Clearing m_match makes the next search start from the beginning of the document again.
    connect(hideButton, &QToolButton::clicked, this, [this] {
        m_findBar->hide();
        m_match = {};
        m_view->setHighlights({});
        m_view->setFocus();
    });

    m_view = new ReportPageView(this);
    m_view->setReport(m_layout.get());
    m_view->currentChanged = [this] { updateControls(); };
    // Fit modes follow the window's size; in percent mode a resize keeps the scale.
    m_view->resized = [this] {
        if (m_zoomMode == ZoomMode::FitWidth)
            m_view->setScale(m_view->fitWidthScale());
        else if (m_zoomMode == ZoomMode::FitPage)
            m_view->setScale(m_view->fitPageScale());
        updateControls();
    };
    // Only the sign counts: each wheel event moves one zoom step, however large the delta.
    m_view->ctrlWheel = [this](int delta) {
        if (delta > 0)
            zoomIn();
        else if (delta < 0)
            zoomOut();
    };

    column->addWidget(m_tools);
    column->addWidget(m_findBar);
    column->addWidget(m_view, 1);
    m_view->setFocus();
    // The starting scale may use an early viewport size; the resized callback refits it whenever
    // the view is resized.
    fitWidth();
}

ReportPreviewWindow::~ReportPreviewWindow() = default;

int ReportPreviewWindow::currentPage() const {
    return m_view->currentPage();
}

void ReportPreviewWindow::showPage(int index) {
    m_view->showPage(index);
    updateControls();
}

void ReportPreviewWindow::nextPage() {
    showPage(currentPage() + 1);
}
void ReportPreviewWindow::previousPage() {
    showPage(currentPage() - 1);
}

// Converts pixels per page unit into a factor where 1 shows the page at its real size in logical
// inches. Example: at 96 DPI a scale of 96 / 720 ≈ 0.133 gives 1.0.
qreal ReportPreviewWindow::zoom() const {
    return m_view->scale() * ReportLayout::Dpi / m_view->logicalDpiX();
}

// The factor is clamped to 10%–500%. Percent mode stops later resizes from refitting.
void ReportPreviewWindow::setZoom(qreal factor) {
    m_zoomMode = ZoomMode::Percent;
    m_view->setScale(std::clamp<qreal>(factor, 0.1, 5) * m_view->logicalDpiX() / ReportLayout::Dpi);
    updateControls();
}

// Picks the first step more than 1% above the current zoom, so a rounded 0.999 does not step to 1
// and stall. At 400% or more nothing happens.
void ReportPreviewWindow::zoomIn() {
    const qreal now = zoom();
    for (const qreal z : ZoomSteps) {
        if (z > now * 1.01)
            return setZoom(z);
    }
}

// Picks the largest step more than 1% below the current zoom; at 25% or less nothing happens.
void ReportPreviewWindow::zoomOut() {
    const qreal now = zoom();
    for (auto it = std::rbegin(ZoomSteps); it != std::rend(ZoomSteps); ++it) {
        if (*it < now * 0.99)
            return setZoom(*it);
    }
}

void ReportPreviewWindow::fitWidth() {
    m_zoomMode = ZoomMode::FitWidth;
    m_view->setScale(m_view->fitWidthScale());
    updateControls();
}

void ReportPreviewWindow::fitPage() {
    m_zoomMode = ZoomMode::FitPage;
    m_view->setScale(m_view->fitPageScale());
    updateControls();
}

// The label shows 0 of 0 when there are no pages, and the arrows are disabled at either end. The
// zoom text is not overwritten while the user is typing in it.
void ReportPreviewWindow::updateControls() {
    const int n = pageCount();
    const int current = currentPage();
    m_pageLabel->setText(QStringLiteral("第 %1 / %2 页").arg(n ? current + 1 : 0).arg(n));
    m_prev->setEnabled(current > 0);
    m_next->setEnabled(current + 1 < n);
    if (!m_zoomBox->lineEdit()->hasFocus())
        m_zoomBox->setEditText(QStringLiteral("%1%").arg(qRound(zoom() * 100)));
}

void ReportPreviewWindow::showFindBar() {
    m_findBar->show();
    m_findEdit->setFocus();
    m_findEdit->selectAll();
}

// Each search starts from the previous match, so repeated calls walk through the document and wrap
// as ReportLayout::find does. A miss clears the highlights and leaves m_match not found, so the
// next search starts over. A hit marks every piece and scrolls to the first one.
bool ReportPreviewWindow::findNext(const QString& text) {
    if (text.isEmpty())
        return false;
    if (m_findEdit->text() != text)
        m_findEdit->setText(text);
    const ReportLayout::Match from = m_match;
    m_match = m_layout->find(text, from);
    if (!m_match.found()) {
        m_view->setHighlights({});
        m_app.dialogs().message(this, Dialogs::Icon::Information, QStringLiteral("查找"),
                                QStringLiteral("没有找到“%1”。").arg(text));
        return false;
    }
    m_view->setHighlights(m_match.pieces);
    m_view->reveal(m_match.page, m_match.pieces.first().second);
    updateControls();
    return true;
}

// The current page is read first because setReport resets it to 0. The layout is rebuilt from the
// window's own copy of the document, so the old match's pages and rectangles no longer apply. A
// fit mode is applied again for the new paper size, and the same page index is shown, clamped to
// the new count.
void ReportPreviewWindow::setPageLayout(const QPageLayout& page) {
    const int current = currentPage();
    m_layout = std::make_unique<ReportLayout>(m_doc, page);
    m_match = {};
    m_view->setReport(m_layout.get());
    if (m_zoomMode == ZoomMode::FitWidth)
        fitWidth();
    else if (m_zoomMode == ZoomMode::FitPage)
        fitPage();
    showPage(std::min(current, pageCount() - 1));
}

// ReportExport::save returns the files it wrote; an empty list counts as failure and is reported
// with the path in native separators.
QStringList ReportPreviewWindow::saveTo(const QString& file, ReportExport::Format format) {
    const QStringList written = ReportExport::save(*m_layout, format, file);
    if (written.isEmpty())
        m_app.dialogs().message(this, Dialogs::Icon::Error, QStringLiteral("保存失败"),
                                QStringLiteral("无法保存到文件：\r%1").arg(QDir::toNativeSeparators(file)));
    return written;
}

// The format comes from the typed extension when it is recognised. Otherwise it comes from the
// chosen filter, whose extension is added, so a bare name gets "." plus that format's extension.
void ReportPreviewWindow::save() {
    int filter = 0;
    QString file = m_app.dialogs().saveFile(this, QStringLiteral("保存报表"), ReportExport::fileFilter(),
                                            QStringLiteral("*.rtf"), &filter);
    if (file.isEmpty())
        return;
    const std::optional<ReportExport::Format> named = ReportExport::formatOfFile(file);
    const ReportExport::Format format = named.value_or(ReportExport::formatOfFilter(filter));
    if (!named)
        file += QLatin1Char('.') + ReportExport::extension(format);
    saveTo(file, format);
}

// One printer is created and kept, so dialog choices carry over between prints in this window. The
// layout's page is set on it each time so the paper matches the preview.
void ReportPreviewWindow::print() {
    if (!m_printer)
        m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    m_printer->setPageLayout(m_layout->pageLayout());
    QPrintDialog dialog(m_printer.get(), this);
    dialog.setWindowTitle(QStringLiteral("打印"));
    dialog.setOptions(QAbstractPrintDialog::PrintPageRange | QAbstractPrintDialog::PrintCurrentPage |
                      QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintCollateCopies |
                      QAbstractPrintDialog::PrintShowPageSize);
    dialog.setMinMax(1, pageCount());
    if (dialog.exec() != QDialog::Accepted)
        return;
    // "Current page" becomes a page range of that one page, numbered from 1: current index 2
    // prints from 3 to 3.
    if (m_printer->printRange() == QPrinter::CurrentPage) {
        m_printer->setPrintRange(QPrinter::PageRange);
        m_printer->setFromTo(currentPage() + 1, currentPage() + 1);
    }
    if (!ReportExport::print(*m_layout, *m_printer))
        m_app.dialogs().message(this, Dialogs::Icon::Error, QStringLiteral("打印失败"),
                                QStringLiteral("报表没有打印出来。\r请检查打印机是否已经连接并且可以使用。"));
}

// The layout is rebuilt only when the dialog is accepted.
void ReportPreviewWindow::pageSetup() {
    ReportPageSetup dialog(m_layout->pageLayout(), this);
    if (dialog.exec() == QDialog::Accepted)
        setPageLayout(dialog.pageLayout());
}
