/*
 * Reads articles from several tip collections in one window. The hub calls selectCollection, which
 * makes at most one title banner visible, and table() maps the visible banner back to the database
 * table. Each show from the program starts a 10 ms timer; loadList opens that table and loadStep
 * fills the title list a few rows per pass of the event loop behind a progress panel, then selects
 * the first title. showSelected builds an HTML page from the header, the picture file and the
 * text, and for collections with solutions a checkbox shortens the page to reveal the solution box
 * behind it. Showing hides the hub and closing stops every timer, resets the progress panel and
 * shows the hub again.
 */
#include "Usxmj.h"

#include "TipPages.h"
#include "controls/TImage.h"
#include "platform/Cursors.h"
#include "platform/HelpViewer.h"
#include "practice/FlatControls.h"
#include "shell/App.h"
#include "shell/KESCenter.h"
#include "shell/UDMMath.h"

#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QRadioButton>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextEdit>

namespace {

// A pixel size keeps text the same size whatever the screen's DPI.
QFont pixelFont(const char* family, int px, bool bold = false) {
    QFont f(QString::fromUtf8(family));
    f.setPixelSize(px);
    f.setBold(bold);
    return f;
}

const int kRowsPerStep = 8; // titles added per step of the loading

} // namespace

Tfrmsxmj::Tfrmsxmj(App& a) : SkinnedForm(a, QStringLiteral("Tfrmsxmj"), {900, 672}, {35, 35}) {
    setWindowTitle(QStringLiteral("知识天地"));
    setFont(pixelFont("宋体", 12));
    setCursor(app.cursors().cursor(1));

    Image0 = picture(QStringLiteral("Image0"), QRect(0, 0, 900, 672));
    makeBackground(Image0);
    // Each banner sits at the same place and starts hidden; table() finds the collection by the
    // one that is visible.
    for (const QString& name : TipPages::markers()) {
        TImage* m = picture(name, QRect(20, 12, 280, 56));
        m->hide();
        markers.insert(name, m);
    }

    lbtopic = new QListWidget(this);
    lbtopic->setObjectName(QStringLiteral("lbtopic"));
    lbtopic->setGeometry(19, 74, 137, 529);
    lbtopic->setFont(pixelFont("微软雅黑", 16));
    lbtopic->setFrameShape(QFrame::NoFrame);
    lbtopic->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lbtopic->setTextElideMode(Qt::ElideRight);
    lbtopic->setStyleSheet(
        QStringLiteral("QListWidget { background: #fffaf0; color: maroon; border-radius: 8px; }"
                       "QListWidget::item { height: 30px; padding-left: 4px; }"
                       "QListWidget::item:selected { background: #ffd27a; color: maroon; }"
                       "QListWidget::item:hover { background: #fff0c8; }"));

    lblabout = MakeLabel(this, QStringLiteral("lblabout"), QRect(336, 38, 353, 40), pixelFont("黑体", 20),
                         Qt::red, Qt::AlignCenter);

    // The solution lies behind the page; the page is made shorter to show it.
    txtkey = new QTextEdit(this);
    txtkey->setObjectName(QStringLiteral("txtkey"));
    txtkey->setGeometry(173, 427, 695, 170);
    txtkey->setReadOnly(true);
    txtkey->setFont(pixelFont("仿宋_GB2312", 20, true));
    txtkey->setFrameShape(QFrame::NoFrame);
    txtkey->setStyleSheet(QStringLiteral("QTextEdit { background: #fffdf2; border-radius: 6px; }"));
    // A separator line, shown only while the page is shortened to show the solution.
    imgfgx = picture(QStringLiteral("imgfgx"), QRect(165, 420, 712, 6));
    imgfgx->hide();

    pnlmain = new QWidget(this);
    pnlmain->setObjectName(QStringLiteral("pnlmain"));
    pnlmain->setGeometry(174, 83, 703, 515);
    WebBrowser1 = new QTextBrowser(pnlmain);
    WebBrowser1->setObjectName(QStringLiteral("WebBrowser1"));
    // The browser is 6 px taller than its 515 px panel, which clips the extra; setPageHeight keeps
    // that difference.
    WebBrowser1->setGeometry(0, 0, 703, 521);
    WebBrowser1->setFrameShape(QFrame::NoFrame);
    WebBrowser1->setOpenLinks(false);
    QPalette page = WebBrowser1->palette();
    page.setColor(QPalette::Base, QColor(0x26, 0xC0, 0xF2)); // the page's own background
    WebBrowser1->setPalette(page);
    // No context menu on the page.
    WebBrowser1->setContextMenuPolicy(Qt::NoContextMenu);
    WebBrowser1->viewport()->setContextMenuPolicy(Qt::NoContextMenu);
    WebBrowser1->setHtml(QString()); // about:blank
    pnlmain->hide();

    pnlTool = new QWidget(this);
    pnlTool->setObjectName(QStringLiteral("pnlTool"));
    // Centred over pnlmain: left 174 + 283 / 2 = 315, top 83 + 425 / 2 = 295.
    pnlTool->setGeometry(174 + (703 - 420) / 2, 83 + (515 - 90) / 2, 420, 90);
    pnlTool->setAutoFillBackground(true);
    pnlTool->setStyleSheet(QStringLiteral("QWidget#pnlTool { background: #fffaf0; border: 2px solid #f0b040; "
                                          "border-radius: 10px; }"));
    lblper = MakeLabel(pnlTool, QStringLiteral("lblper"), QRect(20, 12, 380, 30), pixelFont("宋体", 16, true),
                       QColor(128, 0, 0), Qt::AlignCenter, TipPages::loadingText());
    pbper = new QProgressBar(pnlTool);
    pbper->setObjectName(QStringLiteral("pbper"));
    pbper->setGeometry(20, 50, 380, 22);
    pbper->setRange(0, 100);
    pbper->setValue(0);
    pbper->setTextVisible(false);

    Label1 = MakeLabel(this, QStringLiteral("Label1"), QRect(700, 50, 40, 24), pixelFont("宋体", 14, true),
                       QColor(0, 0, 128));
    Label1->setText(QStringLiteral("字号:"));
    const QStringList sizes = TipPages::sizes();
    QRadioButton** buttons[] = {&rb1, &rb2, &rb3};
    const char* captions[] = {"小", "中", "大"};
    // Each button's tooltip holds its size from TipPages::sizes(), which sizeClick reads back into
    // m_size; sizes must have at least three entries.
    for (int i = 0; i < 3; ++i) {
        auto* rb = new QRadioButton(QString::fromUtf8(captions[i]), this);
        rb->setObjectName(QStringLiteral("rb%1").arg(i + 1));
        rb->setToolTip(sizes[i]);
        rb->setFont(pixelFont("宋体", 14, true));
        rb->setGeometry(736 + 40 * i, 50, 40, 24);
        connect(rb, &QRadioButton::clicked, this, [this, rb] { sizeClick(rb); });
        *buttons[i] = rb;
    }
    rb1->setChecked(true);

    chksxqt = new FlatCheckBox(QStringLiteral("看看本题解答"), this);
    chksxqt->setObjectName(QStringLiteral("chksxqt"));
    chksxqt->setGeometry(440, 626, 150, 26);
    chksxqt->setFont(pixelFont("宋体", 15, true));
    chksxqt->hide();

    imgback = imageButton(QStringLiteral("imgback"), -2, {643, 618}, QStringLiteral("上一个"));
    imgnext = imageButton(QStringLiteral("imgnext"), -2, {710, 618}, QStringLiteral("下一个"));
    imgbz = imageButton(QStringLiteral("imgbz"), -2, {777, 618}, QStringLiteral("对应帮助"));
    imgclose = imageButton(QStringLiteral("imgclose"), -2, {832, 622}, QStringLiteral("关闭"));
    imgmini = imageButton(QStringLiteral("imgmini"), -2, {828, 10}, QStringLiteral("最小化"));
    imgexit = imageButton(QStringLiteral("imgexit"), -2, {862, 10}, QStringLiteral("返回"));
    finishSkin();

    m_size = TipPages::defaultSize();
    m_header = TipPages::header(m_size);

    // All three timers are single-shot; the step timer's 0 ms interval runs loadStep as soon as
    // the event loop is free.
    m_loadTimer.setSingleShot(true);
    m_loadTimer.setInterval(10);
    connect(&m_loadTimer, &QTimer::timeout, this, [this] { loadList(); });
    m_stepTimer.setSingleShot(true);
    m_stepTimer.setInterval(0);
    connect(&m_stepTimer, &QTimer::timeout, this, [this] { loadStep(); });
    m_solutionTimer.setSingleShot(true);
    m_solutionTimer.setInterval(10);
    connect(&m_solutionTimer, &QTimer::timeout, this, [this] { applySolutionView(); });

    connect(lbtopic, &QListWidget::itemClicked, this, [this] { lbtopicClick(); });
    // m_loading keeps row changes made during the loading from opening pages.
    connect(lbtopic, &QListWidget::currentRowChanged, this, [this](int) {
        if (!m_loading && lbtopic->hasFocus())
            lbtopicClick(); // moving with the arrow keys
    });
    connect(chksxqt, &QCheckBox::clicked, this, [this] { chksxqtClick(); });
    connect(imgback, &TImage::clicked, this, [this] { imgbackClick(); });
    connect(imgnext, &TImage::clicked, this, [this] { imgnextClick(); });
    connect(imgbz, &TImage::clicked, this, [this] { helpClick(); });
    connect(imgmini, &TImage::clicked, this, [this] { showMinimized(); });
    connect(imgclose, &TImage::clicked, this, [this] { close(); });
    connect(imgexit, &TImage::clicked, this, [this] { close(); });

    if (TDMMath* dm = app.DMMath.get())
        dm->openZstz(dm->adozstz); // a missing file leaves the list empty
}

Tfrmsxmj::~Tfrmsxmj() = default;

void Tfrmsxmj::selectCollection(const QString& hubButton) {
    // An unknown button leaves every banner hidden and the solution checkbox hidden.
    const TipPages::Collection* c = TipPages::byButton(hubButton);
    for (auto it = markers.cbegin(); it != markers.cend(); ++it)
        it.value()->setVisible(c && it.key() == c->marker);
    chksxqt->setChecked(false);
    chksxqt->setVisible(c && c->solution);
}

QString Tfrmsxmj::table() const {
    // The first visible banner in TipPages order decides the table; with none visible, the lookup
    // is made with an empty marker name.
    for (const QString& name : TipPages::markers())
        if (!markers.value(name)->isHidden())
            return TipPages::byMarker(name).table;
    return TipPages::byMarker({}).table;
}

void Tfrmsxmj::showEvent(QShowEvent* e) {
    SkinnedForm::showEvent(e);
    if (!e->spontaneous())
        FormShow();
}

void Tfrmsxmj::FormShow() {
    pnlmain->hide();
    lblabout->clear();
    // The rounded outline is set again on each show.
    setRoundedRegion(QSize(35, 35));
    m_loadTimer.start();
    // The hub stays hidden while this window is open; closeEvent shows it again.
    if (TfrmKESCenter* hub = app.forms.frmKESCenter)
        hub->hide();
}

void Tfrmsxmj::setPageHeight(int panel) {
    pnlmain->resize(pnlmain->width(), panel);
    // The browser stays 6 px taller than its panel.
    WebBrowser1->resize(WebBrowser1->width(), panel + 6);
}

void Tfrmsxmj::loadList() {
    // Stops a step still pending from an earlier loading so two loadings never add rows into the
    // same list.
    m_stepTimer.stop();
    lbtopic->clear();
    chksxqt->setChecked(false);
    setPageHeight(515);
    imgfgx->hide();
    txtkey->clear();
    pnlTool->show();
    pnlTool->raise();
    m_loaded = 0;
    m_loading = false;
    TDMMath* dm = app.DMMath.get();
    if (!dm)
        return;
    Dataset& q = dm->adoqueswrz;
    // The dataset is shared through DMMath and ordered by rowid; showSelected later reads list row
    // r as record r+1 of what is opened here.
    q.setConnection(&dm->adozstz);
    if (!q.open(table(), {}, {}, QStringLiteral("rowid"))) {
        // Missing database or table: an empty list and an empty page.
        WebBrowser1->setHtml(QString());
        m_page.clear();
        pnlTool->hide();
        pnlmain->show();
        return;
    }
    m_loading = true;
    loadStep();
}

void Tfrmsxmj::loadStep() {
    TDMMath* dm = app.DMMath.get();
    if (!m_loading || !dm)
        return;
    Dataset& q = dm->adoqueswrz;
    const int count = q.recordCount();
    // A few titles per step; the rest follow from the event loop, so the window
    // stays responsive and shows its progress.
    for (int n = 0; n < kRowsPerStep && m_loaded < count; ++n) {
        // Records are numbered from 1; a failed move ends this step early.
        if (!q.moveTo(m_loaded + 1))
            break;
        lbtopic->addItem(q.text(QStringLiteral("题目")));
        ++m_loaded;
    }
    pbper->setValue(TipPages::loadingPercent(m_loaded, count));
    lblper->setText(TipPages::loadedText(m_loaded, count));
    // Another step is scheduled while rows remain: with 20 records the steps add 8, 8 and 4
    // titles, and the third reaches the count and finishes.
    if (m_loaded < count && m_loaded == lbtopic->count()) {
        m_stepTimer.start();
        return;
    }
    m_loading = false;
    // The loading is over before the first row is selected, so the row-change handler does not
    // open pages while rows are still being added.
    if (lbtopic->count() > 0) {
        lbtopic->setCurrentRow(0);
        showSelected();
    } else {
        WebBrowser1->setHtml(QString());
        m_page.clear();
    }
    pnlTool->hide();
    pnlmain->show();
    // The panel is reset for the next loading.
    lblper->setText(TipPages::loadingText());
    pbper->setValue(0);
}

void Tfrmsxmj::showSelected() {
    TDMMath* dm = app.DMMath.get();
    const int row = lbtopic->currentRow();
    if (!dm || row < 0)
        return;
    Dataset& q = dm->adoqueswrz;
    // The list row is matched to its record by position, so the shared dataset must still hold the
    // table loaded by loadList.
    if (!q.moveTo(row + 1))
        return;
    const QString title = q.text(QStringLiteral("题目"));
    lblabout->setText(title);
    // The collection comes from the dataset's table; when it names pictures by column, the 所用图形
    // value picks the picture, and a missing column gives a null QVariant.
    const TipPages::Collection* c = TipPages::byTable(q.table());
    const bool byColumn = c && c->pictureByColumn;
    const QVariant column =
        q.hasColumn(QStringLiteral("所用图形")) ? q.value(QStringLiteral("所用图形")) : QVariant();
    const QString name = TipPages::pictureName(title, byColumn, column);
    const QString file = TipPages::pictureFile(app.path(QStringLiteral("data\\zstz")), name);
    m_page = TipPages::page(m_header, file, q.text(QStringLiteral("说明")));
    // The browser here reads the page's class style from its own sheet.
    WebBrowser1->document()->setDefaultStyleSheet(QStringLiteral(".STYLE1 { font-size: %1px; }").arg(m_size));
    WebBrowser1->setHtml(m_page);
    if (c && c->solution) {
        // Carriage returns become newlines so the text box breaks the lines.
        txtkey->setPlainText(TipPages::solutionText(q.text(QStringLiteral("备注")))
                                 .replace(QLatin1Char('\r'), QLatin1Char('\n')));
        QTextCursor cursor(txtkey->document());
        // The cursor starts at the beginning of the document, so this selects the first line of
        // the solution and colours it red.
        cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
        QTextCharFormat red;
        red.setForeground(Qt::red);
        cursor.mergeCharFormat(red);
    }
    // Focus goes back to the list so the arrow keys keep moving through the titles.
    lbtopic->setFocus();
}

void Tfrmsxmj::lbtopicClick() {
    showSelected();
}

void Tfrmsxmj::imgbackClick() {
    // A negative row means there is no move, and the selection stays as it is; imgnextClick does
    // the same.
    const int row = TipPages::previousRow(lbtopic->currentRow(), lbtopic->count());
    if (row < 0)
        return;
    lbtopic->setCurrentRow(row);
    showSelected();
}

void Tfrmsxmj::imgnextClick() {
    const int row = TipPages::nextRow(lbtopic->currentRow(), lbtopic->count());
    if (row < 0)
        return;
    lbtopic->setCurrentRow(row);
    showSelected();
}

void Tfrmsxmj::sizeClick(QRadioButton* rb) {
    // The header is rebuilt at the new size and the current article is shown again with it.
    m_size = rb->toolTip();
    m_header = TipPages::header(m_size);
    showSelected();
}

void Tfrmsxmj::chksxqtClick() {
    // applySolutionView runs 10 ms later and reads the box's state at that time; clicks within
    // those 10 ms restart the timer and only one change applies.
    m_solutionTimer.start();
}

void Tfrmsxmj::applySolutionView() {
    if (chksxqt->isChecked()) {
        // The panel's bottom moves to 83 + 337 = 420, where the separator starts, and the solution
        // box below it starts at 427.
        setPageHeight(337);
        imgfgx->show();
        imgfgx->raise();
    } else {
        setPageHeight(515);
        imgfgx->hide();
    }
}

void Tfrmsxmj::helpClick() {
    const QString t = table();
    const TipPages::Collection* c = TipPages::byTable(t);
    // An unknown collection, or a page that cannot be shown, opens the help index instead.
    if (!c || !app.help().showPage(c->helpPage + QStringLiteral(".htm")))
        app.help().showIndex();
}

void Tfrmsxmj::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape)
        close(); // closing shows the hub again
    else
        SkinnedForm::keyPressEvent(e);
}

void Tfrmsxmj::closeEvent(QCloseEvent* e) {
    // Stopping the timers keeps loading steps from running after the window closes, and the
    // visible progress panel is ready for the next show.
    m_loadTimer.stop();
    m_stepTimer.stop();
    m_solutionTimer.stop();
    m_loading = false;
    pnlTool->show();
    lblper->setText(TipPages::loadingText());
    pbper->setValue(0);
    imgfgx->hide();
    SkinnedForm::closeEvent(e);
    if (TfrmKESCenter* hub = app.forms.frmKESCenter)
        hub->show();
}
