/*
 * Builds the five-page mathematics tool window and runs the calculation of whichever page is
 * shown. The left image buttons map, by their order in m_menu, to pages of the stacked widget.
 * selectPage shows the page and records it in pageCode, on which the compute and clear buttons
 * dispatch. Most answers come at once from the Primes, Sequence, DivMul, Fractions and Units
 * helpers, but prime ranges and multiples are listed in slices by a zero-interval timer.
 * startListing locks the compute and clear buttons and the mode lists, sliceTimer appends each
 * batch through appendWrapped, and endListing unlocks them.
 */
#include "Umathtool.h"

#include "Fractions.h"
#include "NumberFormat.h"
#include "Sequence.h"
#include "Units.h"
#include "controls/Fonts.h"
#include "controls/StyledText.h"
#include "controls/TImage.h"
#include "platform/Dialogs.h"
#include "shell/App.h"

#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTextBlock>
#include <QTextCursor>

namespace {

// Object names of the pages, in page order. The page pictures, the notes and the skin picture
// look-up are named from them.
const QString PageNames[] = {QStringLiteral("ZS"), QStringLiteral("SL"), QStringLiteral("YS"),
                             QStringLiteral("FS"), QStringLiteral("DW")};

QLabel* label(QWidget* parent, const QString& name, const QString& text, const QRect& geometry) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    l->setGeometry(geometry);
    l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    l->setFont(PixelFont(QStringLiteral("楷体_GB2312"), 16, true));
    return l;
}

// A maxLength of 0 keeps the box's default limit; positive values cap the typed length.
QLineEdit* edit(QWidget* parent, const QString& name, const QRect& geometry, int maxLength,
                bool readOnly = false) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(name);
    e->setGeometry(geometry);
    if (maxLength > 0)
        e->setMaxLength(maxLength);
    e->setReadOnly(readOnly);
    return e;
}

QComboBox* combo(QWidget* parent, const QString& name, const QRect& geometry, const QStringList& items) {
    auto* c = new QComboBox(parent);
    c->setObjectName(name);
    c->setGeometry(geometry);
    c->addItems(items);
    c->setMaxVisibleItems(14);
    return c;
}

// Result memos are read-only and wrap at the memo's width, between words where possible and
// anywhere otherwise, so a long unbroken run of digits still wraps.
QPlainTextEdit* memo(QWidget* parent, const QString& name, const QRect& geometry) {
    auto* m = new QPlainTextEdit(parent);
    m->setObjectName(name);
    m->setGeometry(geometry);
    m->setReadOnly(true);
    m->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    m->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    return m;
}

// A two-pixel dark strip, used as the line of a fraction.
QFrame* bar(QWidget* parent, const QRect& geometry) {
    auto* f = new QFrame(parent);
    f->setGeometry(geometry);
    f->setStyleSheet(QStringLiteral("background: #233a66; border: none;"));
    return f;
}

// The note along the bottom of every page: a separator, then the note, centred.
void note(QWidget* page, const QString& text) {
    // Each note is named after its page, so the five notes stay distinct. The hyphen line uses the
    // non-wrapping textline style, so it stays on one line.
    auto* t = new StyledText(page);
    t->setObjectName(QStringLiteral("note") + page->objectName());
    t->setGeometry(12, 300, 364, 54);
    StyledText::Style line =
        StyledText::makeStyle(QStringLiteral("黑体"), 12, QColor(120, 150, 200), false, {}, false);
    line.wrap = false;
    t->setStyle(QStringLiteral("textline"), line);
    t->setStyle(QStringLiteral("Text1"),
                StyledText::makeStyle(QStringLiteral("楷体_GB2312"), 15, QColor(200, 80, 20)));
    t->setLineSpacing(1);
    t->setText(QStringLiteral("<textline><Center>") + QString(70, QLatin1Char('-')) +
               QStringLiteral("\r<Text1><Center>") + text);
}

} // namespace

// Builds every page up front. Signals are connected after finishSkin, and the last steps put the
// mode-dependent widgets into the state their lists show.
Tfrmmathtool::Tfrmmathtool(App& a, QWidget* parent)
    : SkinnedForm(a, QStringLiteral("Tfrmmathtool"), {650, 450}, {}, parent) {
    setWindowTitle(QStringLiteral("数学工具"));
    setFont(PixelFont(QStringLiteral("楷体_GB2312"), 15, true));
    setStyleSheet(
        QStringLiteral(
            "QLabel { background: transparent; color: #3c3246; }"
            "QLineEdit, QComboBox, QPlainTextEdit { background: #fffdf5; border: 1px solid #8fb8e0; "
            "border-radius: 4px;"
            " font-family: '宋体'; font-size: 15px; font-weight: normal; color: #233a66; }"
            "QLineEdit { padding: 0 4px; }"
            "QLineEdit[readOnly=\"true\"], QPlainTextEdit { background: #eef6ff; }"
            "QLineEdit:focus, QComboBox:focus { border: 2px solid #ff922b; }"
            "QComboBox { padding: 0 4px; }"
            "QComboBox:disabled { color: #9aa3b5; background: #f0f0f0; }"
            "QComboBox::drop-down { width: 18px; border: none; }"
            "QComboBox QAbstractItemView { background: #fffdf5; selection-background-color: #ffd98a;"
            " selection-color: #5a2d00; }"
            "QGroupBox { border: 1px solid #8fb8e0; border-radius: 8px; margin-top: 12px; background: "
            "rgba(255,255,255,120); }"
            "QGroupBox::title { subcontrol-origin: margin; subcontrol-position: top center; padding: 0 6px;"
            " color: #265cbe; }") +
        comboArrowRule());

    Image3 = picture(QStringLiteral("Image3"), QRect(0, 0, 650, 450));
    makeBackground(Image3);

    const QStringList menuNames{QStringLiteral("imgzshs"), QStringLiteral("imgsl"), QStringLiteral("imgysbs"),
                                QStringLiteral("imgfs"), QStringLiteral("imgdwzh")};
    const int menuY[] = {94, 160, 226, 291, 358};
    // The order of m_menu must match PageNames: buttonDown maps a pressed button to its index and
    // takes that index as the page.
    for (int i = 0; i < 5; ++i)
        m_menu << imageButton(menuNames[i], -5, {27, menuY[i]}, {}, nullptr, {113, 48});
    imgzshs = m_menu[0];
    imgsl = m_menu[1];
    imgysbs = m_menu[2];
    imgfs = m_menu[3];
    imgdwzh = m_menu[4];

    imgtz = imageButton(QStringLiteral("imgtz"), -4, {548, 110}, QStringLiteral("停止当前的操作"), nullptr,
                        {70, 73});
    imgqc = imageButton(QStringLiteral("imgqc"), -2, {548, 212}, QStringLiteral("清空填入的内容"), nullptr,
                        {70, 73});
    imgjs = imageButton(QStringLiteral("imgjs"), -2, {548, 314}, {}, nullptr, {70, 73});
    imgexit = imageButton(QStringLiteral("imgexit"), -2, {596, 0}, QStringLiteral("关闭"), nullptr, {38, 23});

    Notebook1 = new QStackedWidget(this);
    Notebook1->setObjectName(QStringLiteral("Notebook1"));
    Notebook1->setGeometry(158, 68, 388, 358);
    QList<QWidget*> pages;
    for (const QString& name : PageNames) {
        auto* page = new QWidget;
        page->setObjectName(name);
        Notebook1->addWidget(page);
        pages << page;
    }
    // All pages show the picture of the last one.
    const QPixmap pagePicture = skinPicture(QStringLiteral("Image") + PageNames[4]);
    for (QWidget* page : pages) {
        auto* bg = new TImage(page);
        bg->setObjectName(QStringLiteral("Image") + page->objectName());
        bg->setGeometry(0, 0, 388, 358);
        bg->setPicture(pagePicture);
        // Each page picture covers its whole page, so filtering its mouse presses lets the window
        // be dragged from any empty page area.
        bg->installEventFilter(this);
        pagePictures << bg;
    }

    // Page 0: primes.
    QWidget* p = pages[0];
    // cmbprime's index is the mode: 0 judges one number, 1 lists the primes in a range, 2
    // factorises. lblprime and txtresult share one area, and cmbprimeChange shows the one the mode
    // needs.
    Label6 = label(p, QStringLiteral("Label6"), QStringLiteral("请选择要判断的类型："), {16, 16, 176, 28});
    cmbprime =
        combo(p, QStringLiteral("cmbprime"), {196, 16, 160, 28},
              {QStringLiteral("判断质数"), QStringLiteral("输入质数范围"), QStringLiteral("分解质因数")});
    lblprimefirst = label(p, QStringLiteral("lblprimefirst"), {}, {16, 56, 180, 28});
    txtprime = edit(p, QStringLiteral("txtprime"), {196, 56, 110, 28}, 5);
    lblprimeother =
        label(p, QStringLiteral("lblprimeother"), QStringLiteral("请输入数的上限："), {16, 94, 180, 28});
    txtprimeother = edit(p, QStringLiteral("txtprimeother"), {196, 94, 110, 28}, 5);
    lblresult = label(p, QStringLiteral("lblresult"), {}, {16, 132, 356, 26});
    lblprime = label(p, QStringLiteral("lblprime"), {}, {45, 180, 297, 41});
    lblprime->setAlignment(Qt::AlignCenter);
    lblprime->setWordWrap(true);
    lblprime->setFont(PixelFont(QStringLiteral("宋体"), 17, true));
    lblprime->setStyleSheet(QStringLiteral("color: #000080;"));
    txtresult = memo(p, QStringLiteral("txtresult"), {16, 160, 356, 136});
    note(p, QStringLiteral("请不要输入特别大的数，否则查找将比较慢！"));

    // Page 1: arithmetic sequences.
    p = pages[1];
    Label32 = label(p, QStringLiteral("Label32"), QStringLiteral("已知条件："), {16, 12, 200, 28});
    // The three given lists and the result list offer the same quantities, and their indices are
    // Sequence::Quantity values.
    const QStringList quantities = Sequence::names();
    dc1 = combo(p, QStringLiteral("dc1"), {46, 46, 110, 28}, quantities);
    dc2 = combo(p, QStringLiteral("dc2"), {46, 86, 110, 28}, quantities);
    dc3 = combo(p, QStringLiteral("dc3"), {46, 126, 110, 28}, quantities);
    dc1->setCurrentIndex(Sequence::First);
    dc2->setCurrentIndex(Sequence::Last);
    dc3->setCurrentIndex(Sequence::Difference);
    dc11 = edit(p, QStringLiteral("dc11"), {176, 46, 150, 28}, 5);
    dc21 = edit(p, QStringLiteral("dc21"), {176, 86, 150, 28}, 5);
    dc31 = edit(p, QStringLiteral("dc31"), {176, 126, 150, 28}, 5);
    auto* bevel = new QFrame(p);
    bevel->setGeometry(16, 172, 356, 2);
    bevel->setFrameShape(QFrame::HLine);
    bevel->setStyleSheet(QStringLiteral("color: #8fb8e0;"));
    Label27 = label(p, QStringLiteral("Label27"), QStringLiteral("求："), {16, 182, 200, 28});
    dcr = combo(p, QStringLiteral("dcr"), {46, 216, 110, 28}, quantities);
    dcr->setCurrentIndex(Sequence::Sum);
    dcr1 = edit(p, QStringLiteral("dcr1"), {176, 216, 150, 28}, 0, true);
    note(p, QStringLiteral("如果数列的末项<首项，请在公差栏里输入负值！"));

    // Page 2: divisors and multiples.
    p = pages[2];
    Label2 =
        label(p, QStringLiteral("Label2"), QStringLiteral("请选择您想要求解的项目："), {16, 16, 190, 28});
    // The labels, the second box's visibility and its length come from DivMul::layout for the
    // chosen mode, in cmbdivMulChange.
    cmbdivMul = combo(p, QStringLiteral("cmbdivMul"), {212, 16, 144, 28}, DivMul::modeNames());
    lbldivMul1 = label(p, QStringLiteral("lbldivMul1"), {}, {16, 56, 180, 28});
    txtdivMul1 = edit(p, QStringLiteral("txtdivMul1"), {212, 56, 110, 28}, 5);
    lbldivMul2 = label(p, QStringLiteral("lbldivMul2"), {}, {16, 94, 180, 28});
    txtdivMul2 = edit(p, QStringLiteral("txtdivMul2"), {212, 94, 110, 28}, 5);
    lbldivMulresult = label(p, QStringLiteral("lbldivMulresult"), {}, {16, 132, 356, 26});
    txtdivMulresult = memo(p, QStringLiteral("txtdivMulresult"), {16, 160, 356, 136});
    note(p, QStringLiteral("请不要输入特别大的数，否则查找将比较慢！"));

    // Page 3: fractions. Each fraction is a numerator box over a bar over a denominator box.
    p = pages[3];
    Label1 = label(p, QStringLiteral("Label1"), QStringLiteral("请选择要求解的项目："), {16, 16, 176, 28});
    cmbfraction = combo(p, QStringLiteral("cmbfraction"), {196, 16, 130, 28},
                        {QStringLiteral("分数通分"), QStringLiteral("分数运算")});
    // Three columns: the first fraction on the left, the operator and its result in the middle,
    // the second fraction on the right. Each numerator sits at y 56 and each denominator at y 94,
    // around the bar at y 88.
    const int left = 62, mid = 162, right = 262, w = 64;
    txtfraction11 = edit(p, QStringLiteral("txtfraction11"), {left, 56, w, 28}, 4);
    bar(p, {left - 4, 88, w + 8, 2});
    txtfraction12 = edit(p, QStringLiteral("txtfraction12"), {left, 94, w, 28}, 4);
    txtfraction21 = edit(p, QStringLiteral("txtfraction21"), {right, 56, w, 28}, 4);
    bar(p, {right - 4, 88, w + 8, 2});
    txtfraction22 = edit(p, QStringLiteral("txtfraction22"), {right, 94, w, 28}, 4);
    fractionoperate =
        combo(p, QStringLiteral("fractionoperate"), {mid, 74, w, 30},
              {QStringLiteral("＋"), QStringLiteral("－"), QStringLiteral("×"), QStringLiteral("÷")});
    fractionoperate->setFont(PixelFont(QStringLiteral("宋体"), 18, true));
    Label3 = label(p, QStringLiteral("Label3"), QStringLiteral("结果："), {16, 142, 80, 28});
    // These large labels sit between each input fraction and its result row. They are shown only
    // in common-denominator mode, together with the result fractions under them.
    lblfraction1 = label(p, QStringLiteral("lblfraction1"), QStringLiteral("Ⅱ"), {left, 128, w, 40});
    lblfraction2 = label(p, QStringLiteral("lblfraction2"), QStringLiteral("Ⅱ"), {right, 128, w, 40});
    for (QLabel* l : {lblfraction1, lblfraction2}) {
        l->setAlignment(Qt::AlignCenter);
        l->setFont(PixelFont(QStringLiteral("宋体"), 29, true));
        l->setStyleSheet(QStringLiteral("color: #000080;"));
    }
    txtfraction1r1 = edit(p, QStringLiteral("txtfraction1r1"), {left, 172, w, 28}, 0, true);
    // The bars under the common-mode results and the bar under the middle result are kept, so
    // showFractionMode can show one set and hide the other.
    m_commonBars << bar(p, {left - 4, 204, w + 8, 2});
    txtfraction1r2 = edit(p, QStringLiteral("txtfraction1r2"), {left, 210, w, 28}, 0, true);
    txtfraction2r1 = edit(p, QStringLiteral("txtfraction2r1"), {right, 172, w, 28}, 0, true);
    m_commonBars << bar(p, {right - 4, 204, w + 8, 2});
    txtfraction2r2 = edit(p, QStringLiteral("txtfraction2r2"), {right, 210, w, 28}, 0, true);
    txtfractionr1 = edit(p, QStringLiteral("txtfractionr1"), {mid, 172, w, 28}, 0, true);
    m_operateBar = bar(p, {mid - 4, 204, w + 8, 2});
    txtfractionr2 = edit(p, QStringLiteral("txtfractionr2"), {mid, 210, w, 28}, 0, true);
    for (QLineEdit* e : {txtfraction11, txtfraction12, txtfraction21, txtfraction22, txtfraction1r1,
                         txtfraction1r2, txtfraction2r1, txtfraction2r2, txtfractionr1, txtfractionr2})
        e->setAlignment(Qt::AlignCenter);
    // Only these four input boxes get the key filter; the result boxes are read-only.
    m_fractionInputs = {txtfraction11, txtfraction12, txtfraction21, txtfraction22};
    for (QLineEdit* e : std::as_const(m_fractionInputs))
        e->installEventFilter(this);
    note(p, QStringLiteral("请注意：如果运算比较慢，请等待一会儿！"));

    // Page 4: unit conversion.
    p = pages[4];
    Label4 =
        label(p, QStringLiteral("Label4"), QStringLiteral("  请选择要转化的单位种类：  "), {8, 16, 226, 28});
    // cmb1 and cmb2 start empty; cmbunitChange fills them for the chosen category when page 4 is
    // entered.
    cmbunit = combo(p, QStringLiteral("cmbunit"), {236, 16, 120, 28}, Units::categoryNames());
    gbunit = new QGroupBox(p);
    gbunit->setObjectName(QStringLiteral("gbunit"));
    gbunit->setGeometry(12, 58, 364, 196);
    gbunit->setFont(PixelFont(QStringLiteral("楷体_GB2312"), 16, true));
    Label8 = label(gbunit, QStringLiteral("Label8"), QStringLiteral("转化前的单位"), {14, 28, 150, 26});
    cmb1 = combo(gbunit, QStringLiteral("cmb1"), {14, 56, 150, 28}, {});
    Label9 = label(gbunit, QStringLiteral("Label9"), QStringLiteral("－>>"), {166, 56, 32, 28});
    Label9->setAlignment(Qt::AlignCenter);
    Label10 = label(gbunit, QStringLiteral("Label10"), QStringLiteral("转化后的单位"), {200, 28, 150, 26});
    cmb2 = combo(gbunit, QStringLiteral("cmb2"), {200, 56, 150, 28}, {});
    Label5 = label(gbunit, QStringLiteral("Label5"), QStringLiteral("转化前的值"), {14, 104, 150, 26});
    txtold = edit(gbunit, QStringLiteral("txtold"), {14, 132, 150, 28}, 20);
    txtold->setToolTip(QStringLiteral("回车后可以直接进行转化"));
    Label7 = label(gbunit, QStringLiteral("Label7"), QStringLiteral("转化后的值"), {200, 104, 150, 26});
    txtnew = edit(gbunit, QStringLiteral("txtnew"), {200, 132, 150, 28}, 0, true);
    // This button is hidden and has no connection here. Conversion runs from Enter in txtold, from
    // the compute button and from either unit list.
    btnzh = new QPushButton(QStringLiteral("转化>>"), gbunit);
    btnzh->setObjectName(QStringLiteral("btnzh"));
    btnzh->setGeometry(166, 132, 32, 28);
    btnzh->setAutoDefault(false);
    btnzh->hide();
    note(p, QStringLiteral("单位转化不一定非常精确，有可能存在一定误差（比如货币转化）"));

    finishSkin();

    connect(imgjs, &TImage::clicked, this, [this] { imgjsClick(); });
    connect(imgqc, &TImage::clicked, this, [this] { imgqcClick(); });
    connect(imgtz, &TImage::clicked, this, [this] { imgtzClick(); });
    connect(imgexit, &TImage::clicked, this, [this] { imgexitClick(); });
    connect(cmbprime, &QComboBox::activated, this, [this] { cmbprimeChange(); });
    connect(cmbdivMul, &QComboBox::activated, this, [this] { cmbdivMulChange(); });
    connect(cmbfraction, &QComboBox::activated, this, [this] { cmbfractionChange(); });
    connect(cmbunit, &QComboBox::activated, this, [this] { cmbunitChange(); });
    connect(cmb1, &QComboBox::activated, this, [this] { unitChange(); });
    connect(cmb2, &QComboBox::activated, this, [this] { unitChange(); });
    connect(txtold, &QLineEdit::returnPressed, this, [this] { convert(); });
    // With interval 0 the timer fires whenever the event loop is idle. Each slice therefore runs
    // between user events, and the stop button stays clickable during a long listing.
    m_slices.setInterval(0);
    connect(&m_slices, &QTimer::timeout, this, [this] { sliceTimer(); });

    // Create: page 0, range mode; the divisor and fraction pages show their first mode.
    Notebook1->setCurrentIndex(0);
    // Setting the index in code emits no activated signal, so the mode handlers are called
    // directly. showFractionMode(true) matches the fraction list's first entry.
    cmbprime->setCurrentIndex(1);
    cmbprimeChange();
    cmbdivMulChange();
    showFractionMode(true);
}

// FormShow runs after the base class on every show.
void Tfrmmathtool::showEvent(QShowEvent* e) {
    SkinnedForm::showEvent(e);
    FormShow();
}

// Resets the dispatch code to page 0. It puts the first menu button's second sibling over that
// button, shows the stop button's first sibling over the stop button and hides its second sibling.
void Tfrmmathtool::FormShow() {
    pageCode = QStringLiteral("0");
    if (TImage* s = sibling(imgzshs, 2)) {
        s->move(imgzshs->pos());
        s->show();
    }
    imgtz->show();
    if (TImage* s = sibling(imgtz, 1)) {
        s->move(imgtz->pos());
        s->show();
    }
    if (TImage* s = sibling(imgtz, 2))
        s->hide();
}

// The base class handles the press first. Only presses on the five menu buttons change the page,
// since indexOf gives -1 for any other button.
void Tfrmmathtool::buttonDown(TImage* button) {
    SkinnedForm::buttonDown(button);
    const int page = int(m_menu.indexOf(button));
    if (page >= 0)
        selectPage(page);
}

void Tfrmmathtool::selectPage(int page) {
    // Computed before m_page changes, so it tells a new page from a repeated press on the current
    // one.
    const bool entering = page != m_page;
    pageCode = QString::number(page);
    m_page = page;
    Notebook1->setCurrentIndex(page);
    // Only the selected menu button shows its second sibling, moved onto it; buttons without such
    // a sibling are skipped.
    for (int i = 0; i < m_menu.size(); ++i) {
        TImage* s = sibling(m_menu[i], 2);
        if (!s)
            continue;
        if (i == page) {
            s->move(m_menu[i]->pos());
            s->show();
        } else {
            s->hide();
        }
    }
    // The stop button is visible only on the prime page. Of its siblings 1 … 3, only the first is
    // shown, and only there.
    imgtz->setVisible(page == 0);
    for (int k = 1; k <= 3; ++k) {
        if (TImage* s = sibling(imgtz, k)) {
            s->move(imgtz->pos());
            s->setVisible(page == 0 && k == 1);
        }
    }
    // The unit lists are rebuilt only on entering the unit page, so pressing its button again
    // keeps the chosen units. Moving from page 2 to 4 refills them; pressing 4 while on 4 does
    // not.
    if (page == 4 && entering)
        cmbunitChange();
}

void Tfrmmathtool::warn(const QString& caption, const QString& text) {
    app.dialogs().message(this, Dialogs::Icon::Warning, caption, text);
}

// Ignored while a listing runs. Otherwise pageCode, 0 … 4, picks the page's calculation, and the
// unit page takes the default branch.
void Tfrmmathtool::imgjsClick() {
    if (listing())
        return;
    switch (pageCode.toInt()) {
    case 0:
        primeOperate();
        break;
    case 1:
        sequenceCalc();
        break;
    case 2:
        divMulOperate();
        break;
    case 3:
        fractionOperate();
        break;
    default:
        convert();
        break;
    }
}

// Blocked during a listing like the compute button. The divisor page is cleared by
// cmbdivMulChange, which also resets its labels for the current mode.
void Tfrmmathtool::imgqcClick() {
    if (listing())
        return;
    switch (pageCode.toInt()) {
    case 0:
        txtprime->clear();
        lblprime->clear();
        txtresult->clear();
        txtprimeother->clear();
        break;
    case 1:
        for (QLineEdit* e : {dc11, dc21, dc31, dcr1})
            e->clear();
        break;
    case 2:
        cmbdivMulChange();
        break;
    case 3:
        for (QLineEdit* e : {txtfraction11, txtfraction12, txtfraction21, txtfraction22, txtfraction1r1,
                             txtfraction1r2, txtfraction2r1, txtfraction2r2, txtfractionr1, txtfractionr2})
            e->clear();
        break;
    default:
        txtold->clear();
        txtnew->clear();
        break;
    }
}

void Tfrmmathtool::imgtzClick() {
    // sliceTimer reads this flag before each prime slice and ends that listing. primeOperate and
    // cmbprimeChange set it back to false.
    gStopSearch = true;
}

void Tfrmmathtool::imgexitClick() {
    close();
}

void Tfrmmathtool::done(int result) {
    // Closing the window ends a listing that is still running.
    m_slices.stop();
    m_listing = Listing::None;
    SkinnedForm::done(result);
}

// Switching mode clears all inputs and results and the stop flag, then sets the labels for the
// mode. A search overwrites lblresult, so resetting it here also removes an old progress or
// summary line.
void Tfrmmathtool::cmbprimeChange() {
    txtprime->clear();
    txtprimeother->clear();
    txtresult->clear();
    lblprime->clear();
    gStopSearch = false;
    switch (cmbprime->currentIndex()) {
    case 0:
        lblprimefirst->setText(QStringLiteral("在右侧输入要判断的数："));
        lblresult->setText(QStringLiteral("判断结果："));
        break;
    case 1:
        lblprimefirst->setText(QStringLiteral("请输入数的下限："));
        lblresult->setText(QStringLiteral("此范围内的质数有："));
        break;
    default:
        lblprimefirst->setText(QStringLiteral("在右侧输入要分解的数："));
        lblresult->setText(QStringLiteral("此数分解结果为："));
        break;
    }
    // Only the range mode, 1, shows the upper-limit box. Mode 0 shows the verdict label, and modes
    // 1 and 2 show the memo.
    const int mode = cmbprime->currentIndex();
    txtprimeother->setVisible(mode == 1);
    lblprimeother->setVisible(mode == 1);
    txtresult->setVisible(mode != 0);
    lblprime->setVisible(mode == 0);
}

void Tfrmmathtool::cmbdivMulChange() {
    txtdivMul1->clear();
    txtdivMul2->clear();
    txtdivMulresult->clear();
    // The mode decides both labels, whether the second box is shown, its length limit and the
    // result caption.
    const DivMul::ModeLayout l = DivMul::layout(cmbdivMul->currentIndex());
    lbldivMul1->setText(l.first);
    lbldivMul2->setText(l.second);
    txtdivMul2->setVisible(l.secondShown);
    txtdivMul2->setMaxLength(l.secondMaxLength);
    lbldivMulresult->setText(l.result);
}

// With common true, the result fractions under each input, with their bars and labels, are shown,
// and the operator, the middle result and its bar are hidden. With common false, it is the other
// way round.
void Tfrmmathtool::showFractionMode(bool common) {
    for (QWidget* w : {static_cast<QWidget*>(lblfraction1), static_cast<QWidget*>(lblfraction2),
                       static_cast<QWidget*>(txtfraction1r1), static_cast<QWidget*>(txtfraction1r2),
                       static_cast<QWidget*>(txtfraction2r1), static_cast<QWidget*>(txtfraction2r2)})
        w->setVisible(common);
    for (QFrame* b : std::as_const(m_commonBars))
        b->setVisible(common);
    fractionoperate->setVisible(!common);
    txtfractionr1->setVisible(!common);
    txtfractionr2->setVisible(!common);
    m_operateBar->setVisible(!common);
}

void Tfrmmathtool::cmbfractionChange() {
    // Only the results are cleared, so fractions typed in one mode carry over into the other.
    for (QLineEdit* e :
         {txtfraction1r1, txtfraction1r2, txtfraction2r1, txtfraction2r2, txtfractionr1, txtfractionr2})
        e->clear();
    showFractionMode(cmbfraction->currentIndex() == 0);
}

void Tfrmmathtool::cmbunitChange() {
    // qMax turns an index of -1 into the first category.
    const int c = qMax(0, cmbunit->currentIndex());
    const Units::Category& category = Units::categories().at(c);
    gbunit->setTitle(Units::groupCaption(category.name));
    cmb1->clear();
    cmb2->clear();
    // UnitFactors is kept parallel to the items of cmb1 and cmb2: item i of either list has the
    // factor UnitFactors[i], which convert relies on.
    UnitFactors.clear();
    for (const Units::Unit& u : category.units) {
        cmb1->addItem(u.name);
        cmb2->addItem(u.name);
        UnitFactors << u.factor;
    }
    // Both lists start on the first unit, and a value already typed is converted again at once.
    cmb1->setCurrentIndex(0);
    cmb2->setCurrentIndex(0);
    unitChange();
}

void Tfrmmathtool::unitChange() {
    // A blank value box is skipped, so changing units before typing a value shows no warning.
    if (!txtold->text().trimmed().isEmpty())
        convert();
}

void Tfrmmathtool::primeOperate() {
    txtresult->clear();
    gStopSearch = false;
    // A missing or unreadable entry yields no value. The warning then clears both input boxes.
    const std::optional<int> n = Primes::readBox(txtprime->text());
    if (!n) {
        warn(QStringLiteral("输入错误"),
             QStringLiteral("请重新输入！\r输入不能为空，而且必须是大于0的整数！"));
        txtprime->clear();
        txtprimeother->clear();
        return;
    }
    switch (cmbprime->currentIndex()) {
    case 0:
        lblprime->setText(Primes::verdict(*n));
        break;
    case 1:
        // An empty or unreadable upper limit is passed as 0 and left to begin to judge. Its three
        // outcomes warn, report an empty range, or start the sliced listing.
        switch (m_primes.begin(*n, Primes::readBox(txtprimeother->text()).value_or(0))) {
        case Primes::RangeSearch::Start::BadRange:
            warn(QStringLiteral("输入范围错误"),
                 QStringLiteral("请重新输入！\r数的下限不能大于数的上限,并且不能输入空值或非数值型数据！"));
            break;
        case Primes::RangeSearch::Start::NoPrimes:
            lblresult->setText(QStringLiteral("此范围内没有质数"));
            break;
        case Primes::RangeSearch::Start::Search:
            // The memo starts with the initial text and m_lineWidth takes that text's width, so
            // appendWrapped continues this first line.
            txtresult->setPlainText(m_primes.initialText());
            m_lineWidth = txtresult->fontMetrics().horizontalAdvance(m_primes.initialText());
            startListing(Listing::Primes);
            break;
        }
        break;
    default:
        txtresult->setPlainText(Primes::factorise(*n));
        break;
    }
}

void Tfrmmathtool::sequenceCalc() {
    // Cleared first, so a failed solve leaves the result box empty.
    dcr1->clear();
    const Sequence::Outcome o =
        Sequence::solve({dc1->currentIndex(), dc2->currentIndex(), dc3->currentIndex()},
                        {dc11->text(), dc21->text(), dc31->text()}, dcr->currentIndex());
    if (o.ok)
        dcr1->setText(o.value);
    else
        warn(o.caption, o.text);
}

void Tfrmmathtool::divMulOperate() {
    txtdivMulresult->clear();
    const int mode = cmbdivMul->currentIndex();
    // Both boxes are always read. The second is checked only in modes other than Divisors, which
    // needs one number.
    const int a = DivMul::readBox(txtdivMul1->text());
    const int b = DivMul::readBox(txtdivMul2->text());
    if (txtdivMul1->text().isEmpty() || a <= 0 ||
        (mode != DivMul::Divisors && (txtdivMul2->text().isEmpty() || b <= 0))) {
        warn(QStringLiteral("输入错误"),
             QStringLiteral("请重新输入！\r输入不能为空，而且必须是大于0的整数！"));
        txtdivMul1->clear();
        txtdivMul2->clear();
        txtdivMulresult->clear();
        return;
    }
    switch (mode) {
    case DivMul::Divisors: {
        int count = 0;
        // divisors sets count to the number of divisors it listed, and the caption shows that
        // number.
        txtdivMulresult->setPlainText(DivMul::divisors(a, &count));
        lbldivMulresult->setText(DivMul::divisorsCaption(count));
        break;
    }
    case DivMul::Multiples:
        if (b < a) {
            warn(QStringLiteral("出错信息"), QStringLiteral("初始数不能大于最大数！"));
            return;
        }
        txtdivMulresult->clear();
        // b / a is integer division, so a = 3 and b = 3005 give 1001. A ratio above MaxRatio is
        // refused before any listing starts.
        if (b / a > DivMul::MultiplesListing::MaxRatio) {
            warn(QStringLiteral("注意"),
                 QStringLiteral("您指定的数查找起来费时太多，请将指定的两数之比不大于1000！"));
            return;
        }
        m_multiples.begin(a, b);
        startListing(Listing::Multiples);
        break;
    case DivMul::Gcd:
        txtdivMulresult->setPlainText(QString::number(DivMul::gcd(a, b)));
        break;
    default:
        txtdivMulresult->setPlainText(QString::number(DivMul::lcm(a, b)));
        break;
    }
}

void Tfrmmathtool::fractionOperate() {
    // The common results are cleared before each run. The middle result is cleared only when the
    // outcome asks for it; otherwise it stays until overwritten.
    for (QLineEdit* e : {txtfraction1r1, txtfraction1r2, txtfraction2r1, txtfraction2r2})
        e->clear();
    Fractions::Inputs in;
    in.mode = cmbfraction->currentIndex() == 0 ? Fractions::Mode::Common : Fractions::Mode::Operate;
    in.op = fractionoperate->currentIndex();
    in.p1 = txtfraction11->text();
    in.q1 = txtfraction12->text();
    in.p2 = txtfraction21->text();
    in.q2 = txtfraction22->text();
    const Fractions::Outcome o = Fractions::compute(in);
    // A non-empty caption marks failure. emptyInputs is a bit mask over P1, Q1, P2 and Q2 naming
    // the input boxes to clear; a set Q1 bit alone clears only the first denominator.
    if (!o.caption.isEmpty()) {
        warn(o.caption, o.text);
        const QList<std::pair<int, QLineEdit*>> boxes{{Fractions::P1, txtfraction11},
                                                      {Fractions::Q1, txtfraction12},
                                                      {Fractions::P2, txtfraction21},
                                                      {Fractions::Q2, txtfraction22}};
        for (const auto& [bit, box] : boxes)
            if (o.emptyInputs & bit)
                box->clear();
        if (o.emptyOperateResult) {
            txtfractionr1->clear();
            txtfractionr2->clear();
        }
        return;
    }
    // The common and operate flags each say which result set the outcome carries.
    if (o.common) {
        txtfraction1r1->setText(o.r1num);
        txtfraction1r2->setText(o.r1den);
        txtfraction2r1->setText(o.r2num);
        txtfraction2r2->setText(o.r2den);
    }
    if (o.operate) {
        txtfractionr1->setText(o.num);
        txtfractionr2->setText(o.den);
    }
}

void Tfrmmathtool::convert() {
    // An unreadable value warns and selects the typed text for retyping, before any index check.
    const std::optional<double> v = Units::readValue(txtold->text());
    const int from = cmb1->currentIndex(), to = cmb2->currentIndex();
    if (!v) {
        warn(QStringLiteral("单位转化出错！"), QStringLiteral("请在左侧的单位输入框中输入数字"));
        txtold->setFocus();
        txtold->selectAll();
        return;
    }
    // Indices of -1, as for an empty list, or beyond UnitFactors end the call without a message.
    if (from < 0 || to < 0 || from >= UnitFactors.size() || to >= UnitFactors.size())
        return;
    // Both unit names and both factors go to Units::convert, and the result is written in general
    // number format.
    txtnew->setText(NumberFormat::general(
        Units::convert(cmb1->currentText(), UnitFactors[from], cmb2->currentText(), UnitFactors[to], *v)));
}

// Locks and unlocks compute and clear around a listing. A disabled button shows the skin picture
// named after its object name plus off.
void Tfrmmathtool::setButtonEnabled(TImage* button, bool enabled) {
    button->setEnabled(enabled);
    // The resting look is part of the background; a disabled button covers it.
    button->setPicture(enabled ? QPixmap() : skinPicture(button->objectName() + QStringLiteral("off")));
    // Siblings 1 and 2 are hidden on disabling; enabling does not show them again.
    if (!enabled)
        for (int k = 1; k <= 2; ++k)
            if (TImage* s = sibling(button, k))
                s->hide();
}

void Tfrmmathtool::startListing(Listing kind) {
    // m_listing is set before the timer starts, since sliceTimer picks its branch from it. The
    // mode lists are locked too, because a mode change would clear the memo the listing writes to.
    m_listing = kind;
    setButtonEnabled(imgjs, false);
    setButtonEnabled(imgqc, false);
    cmbprime->setEnabled(false);
    cmbdivMul->setEnabled(false);
    if (kind == Listing::Primes)
        lblresult->setText(m_primes.progressText());
    else
        lbldivMulresult->setText(DivMul::MultiplesListing::progressText());
    m_slices.start();
}

void Tfrmmathtool::endListing() {
    // Stops the timer first so no further slice runs, then unlocks what startListing locked.
    m_slices.stop();
    m_listing = Listing::None;
    setButtonEnabled(imgjs, true);
    setButtonEnabled(imgqc, true);
    cmbprime->setEnabled(true);
    cmbdivMul->setEnabled(true);
}

void Tfrmmathtool::appendWrapped(QPlainTextEdit* memo, const QString& batch, const QString& separator) {
    if (batch.isEmpty())
        return;
    // A memo lays out a whole paragraph again whenever it grows, so one long
    // wrapped paragraph would make every batch slower than the last. Each line
    // is therefore a paragraph of its own, broken where the memo would wrap it:
    // the line break takes the place of the spaces before the next number.
    memo->ensurePolished();
    const QFontMetrics fm(memo->font());
    // room is the memo's usable text width: its width minus both frames, the scroll bar, both
    // document margins and 4 pixels of slack.
    const int room = memo->width() - 2 * memo->frameWidth() - memo->verticalScrollBar()->sizeHint().width() -
                     2 * int(memo->document()->documentMargin()) - 4;
    QTextCursor c(memo->document());
    c.movePosition(QTextCursor::End);
    // A block length of 1 or less means the last paragraph is empty, as after a clear, so the
    // running width starts again at 0.
    if (c.block().length() <= 1)
        m_lineWidth = 0;
    QString out;
    for (const QString& number : batch.split(separator, Qt::SkipEmptyParts)) {
        // Each number is measured together with its separator. Empty parts are skipped, so a batch
        // that begins with a separator still splits cleanly.
        const int w = fm.horizontalAdvance(separator + number);
        // A number that would pass the room on a line already holding text begins a new paragraph
        // without the separator. With room 300, m_lineWidth 280 and w 30, the sum 310 starts a new
        // line, and m_lineWidth becomes the number's own width. On an empty line, a number is
        // always placed.
        if (m_lineWidth > 0 && m_lineWidth + w > room) {
            out += QLatin1Char('\n') + number;
            m_lineWidth = fm.horizontalAdvance(number);
        } else {
            out += separator + number;
            m_lineWidth += w;
        }
    }
    // The whole batch goes in with one insert at the end of the document.
    c.insertText(out);
}

void Tfrmmathtool::sliceTimer() {
    if (m_listing == Listing::Primes) {
        // The flag is checked before stepping, so no slice runs after the stop button has been
        // pressed.
        if (gStopSearch) {
            lblresult->setText(QStringLiteral("用户停止查找！"));
            endListing();
            return;
        }
        QString batch;
        // step fills batch and returns whether the search has finished. The progress caption is
        // refreshed after each slice that is not the last.
        const bool done = m_primes.step(PrimeSlice, batch);
        appendWrapped(txtresult, batch, QStringLiteral("   "));
        if (done) {
            lblresult->setText(m_primes.summaryText());
            endListing();
        } else {
            lblresult->setText(m_primes.progressText());
        }
    } else if (m_listing == Listing::Multiples) {
        QString batch;
        // The multiples branch has no stop check and no progress update; its caption changes only
        // when step reports the end.
        const bool done = m_multiples.step(MultipleSlice, batch);
        appendWrapped(txtdivMulresult, batch, QStringLiteral("     "));
        if (done) {
            lbldivMulresult->setText(m_multiples.summaryText());
            endListing();
        }
    } else {
        // A timeout with no listing only stops the timer.
        m_slices.stop();
    }
}

bool Tfrmmathtool::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        if (auto* box = qobject_cast<QLineEdit*>(watched); box && m_fractionInputs.contains(box)) {
            // Fraction boxes take digits and the minus sign; other typed characters
            // are dropped. Editing and navigation keys pass.
            const QString t = static_cast<QKeyEvent*>(event)->text();
            // Only a single printable character other than a digit or '-' is refused. Typing a
            // beeps and is swallowed, 5 or - passes, and Backspace or the arrow keys pass because
            // their text is empty or not printable.
            if (t.size() == 1 && t.at(0).isPrint() &&
                !(t.at(0) >= QLatin1Char('0') && t.at(0) <= QLatin1Char('9')) &&
                t.at(0) != QLatin1Char('-')) {
                QApplication::beep();
                return true;
            }
        }
    }
    if (event->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        // A left press on a page picture drags the window and is consumed; all other events go to
        // the base class.
        if (auto* img = qobject_cast<TImage*>(watched); img && pagePictures.contains(img)) {
            dragWindow();
            return true;
        }
    }
    return SkinnedForm::eventFilter(watched, event);
}
