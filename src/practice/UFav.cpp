/*
 * Shows the favourite questions of a chosen term, one at a time, with an optional picture and an
 * answer area that fits the question type, and lets the child view the correct answer, remove
 * favourites, search and print. Showing the form fills the combo boxes and starts Timer1. Its
 * single tick starts the chain grade → chapter → section, which ends in LoadList: BankSearch opens
 * m_q and fill rebuilds the list from it. The open query m_q is the state every handler reads, and
 * list row r is record r + 1 of m_q. Closing the form stops the timer and shows the hub again.
 */
#include "UFav.h"

#include "BankSearch.h"
#include "FlatControls.h"
#include "SectionTest.h"
#include "TestReport.h"
#include "controls/ReportPreview.h"
#include "controls/StyledText.h"
#include "controls/TImage.h"
#include "platform/Cursors.h"
#include "platform/Dialogs.h"
#include "platform/HelpViewer.h"
#include "shell/App.h"
#include "shell/KESCenter.h"
#include "shell/UDMMath.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>

namespace {

// Sizes are set in pixels, not points, so the text matches the fixed pixel geometry used
// throughout the form.
QFont pixelFont(const char* family, int px, bool bold = false) {
    QFont f(QString::fromUtf8(family));
    f.setPixelSize(px);
    f.setBold(bold);
    return f;
}

// The answer area of the runner's option layout, moved right of the list.
const QPoint kAnswerShift(150, -10);
// Index 0 of the chapter and section combos; choosing it leaves m_chapter or m_section at 0, which
// means no filter on that level.
const QString kAllChapters = QStringLiteral("**全部单元**");
const QString kAllSections = QStringLiteral("**全部小节**");

} // namespace

TFrmFav::TFrmFav(App& a) : SkinnedForm(a, QStringLiteral("TFrmFav"), {900, 675}, {35, 35}) {
    setWindowTitle(QStringLiteral("收藏夹"));
    setFont(pixelFont("宋体", 12));
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(0x84, 0xBA, 0x00)); // 47748 as 0x00BBGGRR
    setPalette(p);

    Image1 = picture(QStringLiteral("Image1"), QRect(0, 0, 900, 675));
    makeBackground(Image1);
    // A click anywhere on the background closes the correct-answer panel.
    connect(Image1, &TImage::clicked, this, [this] { pnlkeyok->hide(); });

    cmbgrade = new FlatComboBox(this);
    cmbgrade->setObjectName(QStringLiteral("cmbgrade"));
    cmbgrade->addItems(SectionTest::terms());
    cmbgrade->setGeometry(20, 58, 110, 24);
    cmbchapter = new FlatComboBox(this);
    cmbchapter->setObjectName(QStringLiteral("cmbchapter"));
    cmbchapter->setGeometry(136, 58, 250, 24);
    cmbsection = new FlatComboBox(this);
    cmbsection->setObjectName(QStringLiteral("cmbsection"));
    cmbsection->setGeometry(392, 58, 210, 24);
    for (FlatComboBox* c : {cmbgrade, cmbchapter, cmbsection}) {
        c->setFont(pixelFont("宋体", 14));
        c->setCursor(a.cursors().cursor(1));
    }
    txtsearch = new QLineEdit(this);
    txtsearch->setObjectName(QStringLiteral("txtsearch"));
    txtsearch->setGeometry(612, 58, 200, 24);
    txtsearch->setFont(pixelFont("宋体", 14));
    txtsearch->setToolTip(QStringLiteral("输入题目的大体内容,点击查找按钮!"));
    // The tooltip doubles as the placeholder, so the hint shows in the empty box.
    txtsearch->setPlaceholderText(txtsearch->toolTip());
    FlatButton1 = new QPushButton(QStringLiteral("查找"), this);
    FlatButton1->setObjectName(QStringLiteral("FlatButton1"));
    FlatButton1->setGeometry(816, 58, 64, 24);
    FlatButton1->setToolTip(QStringLiteral("点击查找"));
    FlatButton1->setFlat(true);
    FlatButton1->setStyleSheet(
        QStringLiteral("QPushButton { background: #fff3c0; border: 1px solid #806000; }"));

    // Column 0 is the position in the list ("第n题"), not a record id; columns 1 and 2 hold the
    // chapter and section fields of that record.
    LVmodify = new QTreeWidget(this);
    LVmodify->setObjectName(QStringLiteral("LVmodify"));
    LVmodify->setGeometry(20, 92, 166, 560);
    LVmodify->setRootIsDecorated(false);
    LVmodify->setHeaderLabels({QStringLiteral("题号"), QStringLiteral("单元"), QStringLiteral("小节")});
    LVmodify->setColumnWidth(0, 60);
    LVmodify->setColumnWidth(1, 42);
    LVmodify->setColumnWidth(2, 41);
    LVmodify->setSelectionBehavior(QAbstractItemView::SelectRows);
    LVmodify->setEditTriggers(QAbstractItemView::NoEditTriggers);
    LVmodify->setStyleSheet(
        QStringLiteral("QTreeView::item { border: 1px solid #d0d0d0; }"
                       "QTreeView::item:selected { background: #3875d7; color: white; }"));
    LVmodify->header()->setDefaultAlignment(Qt::AlignCenter);

    lbltitle = MakeLabel(this, QStringLiteral("lbltitle"), QRect(200, 92, 680, 24),
                         pixelFont("宋体", 15, true), QColor(0, 0, 128));

    pnltop = new QWidget(this);
    pnltop->setObjectName(QStringLiteral("pnltop"));
    pnltop->setGeometry(200, 120, 680, 320);
    txttopic = new StyledText(pnltop);
    txttopic->setObjectName(QStringLiteral("txttopic"));
    txttopic->setWordWrap(true);
    // ShowTopic puts "<Text1><Left>" before the question text, and that tag selects this style.
    txttopic->setStyle(QStringLiteral("Text1"),
                       StyledText::makeStyle(QStringLiteral("楷体_GB2312"), 20, Qt::black, false,
                                             QColor(0, 0, 0, 90), false));
    // A right click on the question shows its hint through txttopicRightClick.
    txttopic->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(txttopic, &QWidget::customContextMenuRequested, this, [this] { txttopicRightClick(); });
    // splimg and pnlimg have no geometry here; showPicture lays out the text, separator and
    // picture together for each question.
    splimg = new QFrame(pnltop);
    splimg->setObjectName(QStringLiteral("splimg"));
    splimg->setStyleSheet(QStringLiteral("background: #b9cde5;"));
    pnlimg = new QWidget(pnltop);
    pnlimg->setObjectName(QStringLiteral("pnlimg"));
    dbimg = new TImage(pnlimg);
    dbimg->setObjectName(QStringLiteral("dbimg"));
    dbkeyimg = new TImage(pnlimg);
    dbkeyimg->setObjectName(QStringLiteral("dbkeyimg"));
    for (TImage* i : {dbimg, dbkeyimg})
        i->setCenter(true);

    // Where the child tries an answer.
    txtkey = new QPlainTextEdit(this);
    txtkey->setObjectName(QStringLiteral("txtkey"));
    txtkey->setGeometry(200, 452, 420, 196);
    txtkey->setFont(pixelFont("宋体", 24));
    // The answer is capped at 100 characters. The blocker stops setPlainText from calling this
    // handler again, and the cursor is moved to the end because replacing the text moves it to the
    // start. Pasting 120 characters keeps the first 100.
    connect(txtkey, &QPlainTextEdit::textChanged, this, [this] {
        const QString t = txtkey->toPlainText();
        if (t.size() > 100) {
            QSignalBlocker block(txtkey);
            txtkey->setPlainText(t.left(100));
            txtkey->moveCursor(QTextCursor::End);
        }
    });
    m_choices = new QButtonGroup(this);
    m_judge = new QButtonGroup(this);
    QRadioButton** radios[] = {&rba, &rbb, &rbc, &rbd};
    QLabel** letters[] = {&lba, &lbb, &lbc, &lbd};
    QLabel** items[] = {&lblitema, &lblitemb, &lblitemc, &lblitemd};
    for (int i = 0; i < 4; ++i) {
        // Control names are built from 'a' + i (lba, rba, lblitema …) and the captions from 'A' +
        // i. Geometry stays empty until ShowTopic places the options of a choice question.
        const QChar c(u'a' + i);
        *letters[i] = MakeLabel(this, QStringLiteral("lb%1").arg(c), QRect(),
                                pixelFont("楷体_GB2312", 20, true), Qt::black);
        (*letters[i])->setText(QString(QChar(u'A' + i)) + QLatin1Char(':'));
        *radios[i] = new QRadioButton(this);
        (*radios[i])->setObjectName(QStringLiteral("rb%1").arg(c));
        // The ids 0 to 3 follow the option order.
        m_choices->addButton(*radios[i], i);
        *items[i] = MakeLabel(this, QStringLiteral("lblitem%1").arg(c), QRect(), pixelFont("楷体_GB2312", 20),
                              Qt::black);
        (*items[i])->setWordWrap(true);
        (*items[i])->installEventFilter(this);
    }
    rbright = new QRadioButton(this);
    rbright->setObjectName(QStringLiteral("rbright"));
    rbright->setGeometry(260, 530, 17, 17);
    lblright = MakeLabel(this, QStringLiteral("lblright"), QRect(282, 512, 60, 52),
                         pixelFont("黑体", 34, true), Qt::black);
    lblright->setText(QStringLiteral("√"));
    rbwrong = new QRadioButton(this);
    rbwrong->setObjectName(QStringLiteral("rbwrong"));
    rbwrong->setGeometry(460, 530, 17, 17);
    lblwrong = MakeLabel(this, QStringLiteral("lblwrong"), QRect(482, 512, 60, 52),
                         pixelFont("黑体", 34, true), Qt::black);
    lblwrong->setText(QStringLiteral("×"));
    m_judge->addButton(rbright, 0);
    m_judge->addButton(rbwrong, 1);
    // A click on the large √ or × checks its radio through eventFilter.
    for (QLabel* l : {lblright, lblwrong})
        l->installEventFilter(this);
    // ShowTopic turns exclusivity off for a moment whenever it clears these groups, because an
    // exclusive group will not let its checked button be unchecked.
    for (QButtonGroup* g : {m_choices, m_judge})
        g->setExclusive(true);

    imgkey = imageButton(QStringLiteral("imgkey"), -2, {300, 8}, QStringLiteral("查看本题正确答案（F2）"));
    imgdel = imageButton(QStringLiteral("imgdel"), -2, {366, 8}, QStringLiteral("将题目从本收藏夹中删除"));
    imgdelall = imageButton(QStringLiteral("imgdelall"), -2, {432, 8},
                            QStringLiteral("将当前列表中的全部题目从本收藏夹中删除"));
    imgprint =
        imageButton(QStringLiteral("imgprint"), -2, {498, 8}, QStringLiteral("打印本年级收藏夹中的题目!"));
    imgbz = imageButton(QStringLiteral("imgbz"), -2, {564, 8}, QStringLiteral("对应帮助"));
    imgmini = imageButton(QStringLiteral("imgmini"), -2, {820, 12}, QStringLiteral("最小化"));
    imgclose = imageButton(QStringLiteral("imgclose"), -2, {856, 12}, QStringLiteral("关闭"));
    imgexit = imageButton(QStringLiteral("imgexit"), -2, {630, 8}, QStringLiteral("返回"));

    // The correct answer, over the answer area.
    pnlkeyok = new QFrame(this);
    pnlkeyok->setObjectName(QStringLiteral("pnlkeyok"));
    pnlkeyok->setGeometry(560, 446, 320, 206);
    pnlkeyok->setStyleSheet(
        QStringLiteral("QFrame#pnlkeyok { background: #fff8dc; border: 2px solid #806000; "
                       "border-radius: 6px; }"));
    MakeLabel(pnlkeyok, QStringLiteral("lblkeyhead"), QRect(10, 6, 200, 22), pixelFont("宋体", 14, true),
              QColor(128, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("本题正确答案"));
    // imgkeyclose is wired to the same toggle as imgkey, so clicking it while the panel is open
    // closes it.
    imgkeyclose = new TImage(pnlkeyok);
    imgkeyclose->setObjectName(QStringLiteral("imgkeyclose"));
    imgkeyclose->setGeometry(290, 6, 22, 22);
    imgkeyclose->setToolTip(QStringLiteral("关闭"));
    txt_key = new QPlainTextEdit(pnlkeyok);
    txt_key->setObjectName(QStringLiteral("txt_key"));
    txt_key->setGeometry(10, 32, 300, 164);
    txt_key->setFont(pixelFont("宋体", 14));
    txt_key->setReadOnly(true);
    pnlkeyok->hide();

    // Progress while the list loads.
    pnlTool = new QWidget(this);
    pnlTool->setObjectName(QStringLiteral("pnlTool"));
    pnlTool->setGeometry(200, 120, 680, 320);
    pnlTool->setAutoFillBackground(true);
    QPalette white = pnlTool->palette();
    white.setColor(QPalette::Window, Qt::white);
    pnlTool->setPalette(white);
    lblper = MakeLabel(pnlTool, QStringLiteral("lblper"), QRect(0, 110, 680, 44), pixelFont("宋体", 32),
                       Qt::black, Qt::AlignCenter, QStringLiteral("正在准备收藏夹列表,请等待……"));
    pbper = new QProgressBar(pnlTool);
    pbper->setObjectName(QStringLiteral("pbper"));
    pbper->setGeometry(90, 170, 500, 20);
    pbper->setRange(0, 100);
    pnlTool->hide();
    finishSkin();

    // Timer1Timer stops the timer in its first tick, so each FormShow triggers exactly one delayed
    // load.
    Timer1.setInterval(10);
    connect(&Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
    // activated fires only on user choices. Code that calls setCurrentIndex therefore has to call
    // the next handler in the chain itself, which the handlers below do.
    connect(cmbgrade, &QComboBox::activated, this, [this] { cmbgradeChange(); });
    connect(cmbchapter, &QComboBox::activated, this, [this] { cmbchapterChange(); });
    connect(cmbsection, &QComboBox::activated, this, [this] { cmbsectionChange(); });
    connect(txtsearch, &QLineEdit::returnPressed, this, [this] { FlatButton1Click(); });
    connect(FlatButton1, &QPushButton::clicked, this, [this] { FlatButton1Click(); });
    // fill blocks this signal while it rebuilds the list and then calls ShowTopic once itself.
    connect(LVmodify, &QTreeWidget::currentItemChanged, this, [this] { ShowTopic(current()); });
    connect(imgkey, &TImage::clicked, this, [this] { imgkeyClick(); });
    connect(imgkeyclose, &TImage::clicked, this, [this] { imgkeyClick(); });
    connect(imgdel, &TImage::clicked, this, [this] { imgdelClick(); });
    connect(imgdelall, &TImage::clicked, this, [this] { imgdelallClick(); });
    connect(imgprint, &TImage::clicked, this, [this] { imgprintClick(); });
    connect(imgbz, &TImage::clicked, this, [this] {
        // If the help page cannot be shown, the help index is opened instead.
        if (!app.help().showPage(QStringLiteral("收藏夹.htm")))
            app.help().showIndex();
    });
    connect(imgmini, &TImage::clicked, this, [this] { showMinimized(); });
    connect(imgclose, &TImage::clicked, this, [this] { close(); });
    connect(imgexit, &TImage::clicked, this, [this] { close(); });

    // Without the data module, m_q gets no connection.
    if (TDMMath* dm = app.DMMath.get())
        m_q.setConnection(&dm->ADOCon);
    // No answer controls show until a question of the matching type is displayed.
    hideAnswerControls();
}

int TFrmFav::listed() const {
    return LVmodify->topLevelItemCount();
}

// Returns the 0-based row, or -1 when nothing is selected. Every caller maps row r to record r + 1
// of m_q.
int TFrmFav::current() const {
    QTreeWidgetItem* item = LVmodify->currentItem();
    return item ? LVmodify->indexOfTopLevelItem(item) : -1;
}

QString TFrmFav::termName() const {
    return cmbgrade->currentText();
}

QString TFrmFav::table() const {
    // The term index chooses which bank table is read, so changing cmbgrade switches tables.
    return BankSearch::table(cmbgrade->currentIndex());
}

void TFrmFav::showEvent(QShowEvent* e) {
    SkinnedForm::showEvent(e);
    // Shows that come from the window system, such as restoring from minimized, are spontaneous
    // and skipped. Only shows made by the program reset the filters and reload.
    if (!e->spontaneous())
        FormShow();
}

// The hub is shown again whenever this form closes, because the hub hides while the favourites are
// open.
void TFrmFav::closeEvent(QCloseEvent* e) {
    Timer1.stop();
    pnlkeyok->hide();
    SkinnedForm::closeEvent(e);
    if (TfrmKESCenter* hub = app.forms.frmKESCenter)
        hub->show();
}

// The chapter combo is filled for term 0 right away, so it is not empty during the delayed load.
// cmbgradeChange then fills it again for the same term.
void TFrmFav::FormShow() {
    m_chapter = m_section = 0;
    // The lists are filled at once; the question list follows on the timer.
    pnlTool->show();
    cmbgrade->setCurrentIndex(0);
    cmbchapter->clear();
    cmbchapter->addItem(kAllChapters);
    cmbchapter->addItems(app.curriculum.chapterCaptions(app.session.gEdition, 0));
    cmbchapter->setCurrentIndex(0);
    cmbsection->clear();
    cmbsection->addItem(kAllSections);
    cmbsection->setCurrentIndex(0);
    Timer1.start();
}

void TFrmFav::Timer1Timer() {
    Timer1.stop();
    cmbgradeChange();
}

// The term changes the chapters offered, so the chapter combo returns to "all" and the chain
// continues down to the list.
void TFrmFav::cmbgradeChange() {
    cmbchapter->clear();
    cmbchapter->addItem(kAllChapters);
    cmbchapter->addItems(app.curriculum.chapterCaptions(app.session.gEdition, cmbgrade->currentIndex()));
    cmbchapter->setCurrentIndex(0);
    cmbchapterChange();
}

// Because of the "all" entry at index 0, combo index i is chapter number i, and the 0-based
// chapter passed to sectionCaptions is i − 1. Choosing combo index 3 gives m_chapter 3 and
// sectionCaptions(…, 2).
void TFrmFav::cmbchapterChange() {
    const int i = cmbchapter->currentIndex();
    cmbsection->clear();
    m_chapter = m_section = 0;
    if (i <= 0) {
        cmbsection->addItem(kAllSections);
    } else {
        m_chapter = i;
        const QStringList sections =
            app.curriculum.sectionCaptions(app.session.gEdition, cmbgrade->currentIndex(), i - 1);
        // A chapter of one section lists that section alone; it stands for the chapter.
        if (sections.size() > 1)
            cmbsection->addItem(kAllSections);
        cmbsection->addItems(sections);
    }
    cmbsection->setCurrentIndex(0);
    cmbsectionChange();
}

void TFrmFav::cmbsectionChange() {
    const int j = cmbsection->currentIndex();
    // With an "all" entry, index j is section j. Index 0 always gives 0, the whole chapter.
    m_section = j > 0 ? j : 0;
    LVmodify->setFocus();
    pbper->setValue(0);
    // The list now follows the combos rather than a search, so the search text is cleared.
    txtsearch->clear();
    LoadList();
}

void TFrmFav::bankError() {
    app.dialogs().message(nullptr, Dialogs::Icon::Error, QStringLiteral("题库出错！"),
                          QStringLiteral("当前没有题库文件（或者是您的题库结构损坏）\r建议您重新导入题库！"));
}

void TFrmFav::LoadList() {
    pnlTool->show();
    txttopic->setText(QString());
    LVmodify->clear();
    // Even after an error, fill still runs. If the query is not open, it shows an empty list.
    if (!BankSearch::openFavourites(m_q, table(), m_chapter, m_section))
        bankError();
    fill(false);
}

// The list from the open query. The rows are read at once, so there is no
// loading to wait for and nothing else can run meanwhile.
void TFrmFav::fill(bool searched) {
    // This stops currentItemChanged from calling ShowTopic for every row added or removed.
    const QSignalBlocker block(LVmodify);
    LVmodify->clear();
    // A query that is not open counts as empty, so the loop never divides by a zero count.
    const int count = m_q.isOpen() ? m_q.recordCount() : 0;
    for (int n = 1; n <= count; ++n) {
        m_q.moveTo(n);
        // Integer percent of rows read: row 3 of 8 gives 300 / 8 = 37.
        pbper->setValue(n * 100 / count);
        lblper->setText(searched ? BankSearch::searchProgress(n, count) : BankSearch::loadProgress(n, count));
        auto* item = new QTreeWidgetItem({QStringLiteral("第%1题").arg(n), m_q.text(QStringLiteral("第几章")),
                                          m_q.text(QStringLiteral("第几节"))});
        item->setTextAlignment(1, Qt::AlignCenter);
        item->setTextAlignment(2, Qt::AlignCenter);
        LVmodify->addTopLevelItem(item);
    }
    pnlTool->hide();
    // The search progress text is replaced by the default text, ready for the next load.
    lblper->setText(QStringLiteral("正在准备收藏夹列表,请等待……"));
    if (count > 0)
        LVmodify->setCurrentItem(LVmodify->topLevelItem(0));
    ShowTopic(current());
}

void TFrmFav::hideAnswerControls() {
    for (QWidget* w :
         std::initializer_list<QWidget*>{txtkey, rba, rbb, rbc, rbd, lba, lbb, lbc, lbd, lblitema, lblitemb,
                                         lblitemc, lblitemd, rbright, rbwrong, lblright, lblwrong})
        w->hide();
}

// answer chooses between the answer picture and the question picture. Pictures 450 px or wider get
// a 450 px pane and are stretched, as are pictures taller than pnltop. Narrower pictures get their
// width plus 2. A 300 px picture gives a 302 px pane, a 2 px separator and 680 − 304 = 376 px of
// text. With no picture the text takes all 680 px.
void TFrmFav::showPicture(bool answer) {
    // With no selected row nothing is read, so an empty list shows no picture.
    const QByteArray data = current() >= 0
                                ? m_q.blob(answer ? QStringLiteral("答案用图") : QStringLiteral("题目用图"))
                                : QByteArray();
    QPixmap pic;
    if (!data.isEmpty())
        pic.loadFromData(data);
    TImage* shown = answer ? dbkeyimg : dbimg;
    dbimg->setVisible(!answer);
    dbkeyimg->setVisible(answer);
    int width = 0;
    if (!pic.isNull()) {
        width = pic.width() >= 450 ? 450 : pic.width() + 2;
        shown->setPicture(pic);
        shown->setStretch(pic.width() > 450 || pic.height() > pnltop->height());
    }
    const int split = width > 0 ? 2 : 0;
    const QRect area = pnltop->rect();
    pnlimg->setGeometry(area.width() - width, 0, width, area.height());
    splimg->setGeometry(area.width() - width - split, 0, split, area.height());
    txttopic->setGeometry(0, 0, area.width() - width - split, area.height());
    dbimg->setGeometry(pnlimg->rect());
    dbkeyimg->setGeometry(pnlimg->rect());
}

// row is 0-based and moves m_q to record row + 1. On an empty list or a failed move, only the term
// title and an empty question are shown.
void TFrmFav::ShowTopic(int row) {
    pnlkeyok->hide();
    hideAnswerControls();
    if (row < 0 || !m_q.moveTo(row + 1)) {
        lbltitle->setText(termName() + QStringLiteral("，收藏夹题目。"));
        txttopic->setText(QString());
        showPicture(false);
        return;
    }
    lbltitle->setText(BankSearch::favouriteTitle(m_q.text(QStringLiteral("归类")), termName(),
                                                 m_q.text(QStringLiteral("第几章")),
                                                 m_q.text(QStringLiteral("第几节"))));
    showPicture(false);
    txttopic->setText(QStringLiteral("<Text1><Left>") + m_q.text(QStringLiteral("题目")));
    txt_key->setPlainText(m_q.text(QStringLiteral("解答")));
    // Type 1 shows up to four choice options and type 2 shows √/×. Any other value gets the free
    // text box.
    switch (m_q.integer(QStringLiteral("题目类型"))) {
    case 1: {
        QStringList options;
        for (int i = 0; i < 4; ++i)
            options << SectionTest::optionText(m_q.text(QStringLiteral("题目") + QChar(u'A' + i)), i);
        // runnerLayout decides how many options to place and where. Options from l.count onward
        // still get their text but stay hidden after hideAnswerControls.
        const SectionTest::OptionLayout l = SectionTest::runnerLayout(options);
        QRadioButton* radios[] = {rba, rbb, rbc, rbd};
        QLabel* letters[] = {lba, lbb, lbc, lbd};
        QLabel* items[] = {lblitema, lblitemb, lblitemc, lblitemd};
        m_choices->setExclusive(false);
        for (int i = 0; i < 4; ++i) {
            radios[i]->setChecked(false);
            items[i]->setText(QLatin1Char(' ') + options[i]);
            if (i >= l.count)
                continue;
            const SectionTest::OptionPlace& p = l.places[i];
            // Each position from the runner's layout is moved 150 px right and 10 px up to fit
            // this form.
            letters[i]->setGeometry(p.letter.translated(kAnswerShift));
            radios[i]->setGeometry(p.radio.translated(kAnswerShift));
            items[i]->setGeometry(p.label.translated(kAnswerShift));
            // When the layout puts options side by side, each option text is centred in its cell.
            items[i]->setAlignment(l.sideBySide ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter);
            letters[i]->show();
            radios[i]->show();
            items[i]->show();
        }
        m_choices->setExclusive(true);
        break;
    }
    case 2:
        m_judge->setExclusive(false);
        rbright->setChecked(false);
        rbwrong->setChecked(false);
        m_judge->setExclusive(true);
        for (QWidget* w : std::initializer_list<QWidget*>{rbright, rbwrong, lblright, lblwrong})
            w->show();
        break;
    default:
        txtkey->clear();
        txtkey->show();
        break;
    }
}

// Opens or closes the correct-answer panel (imgkey, imgkeyclose and F2). With no row it only
// toggles a "no question chosen" note.
void TFrmFav::imgkeyClick() {
    if (current() < 0) {
        txt_key->setPlainText(QStringLiteral("没有选择题目!"));
        pnlkeyok->setVisible(!pnlkeyok->isVisible());
        return;
    }
    pnlkeyok->setVisible(pnlkeyok->isHidden());
    // The picture pane shows the answer picture only while the panel is open and one exists.
    // Closing the panel brings back the question picture.
    const bool answerPicture = !m_q.blob(QStringLiteral("答案用图")).isEmpty();
    showPicture(!pnlkeyok->isHidden() && answerPicture);
    if (!pnlkeyok->isHidden())
        pnlkeyok->raise();
}

void TFrmFav::txttopicRightClick() {
    if (current() < 0)
        return;
    const QString hint = m_q.text(QStringLiteral("备注"));
    // A hint made only of spaces counts as no hint.
    if (!hint.trimmed().isEmpty())
        app.dialogs().message(this, Dialogs::Icon::Information, QStringLiteral("本题提示！"), hint);
}

// An empty list refuses to search, and an empty search text just reloads the term. The search uses
// the term's table and the text only, not the chosen chapter or section.
void TFrmFav::FlatButton1Click() {
    if (listed() == 0)
        return;
    const QString text = txtsearch->text().trimmed();
    if (text.isEmpty()) {
        cmbgradeChange();
        return;
    }
    if (!BankSearch::findFavourites(m_q, table(), text)) {
        bankError();
        cmbgradeChange();
        return;
    }
    // On an error or no hits, the whole term is reloaded with the chapter and section reset to
    // "all".
    if (m_q.isEmpty()) {
        app.dialogs().message(this, Dialogs::Icon::Information, QStringLiteral("未找到题目！"),
                              QStringLiteral("没有找到满足条件的题目，您可以重新输入查询条件进行查询。\r"
                                             "点击“确定”后，将返回本年级的收藏夹内容！"));
        cmbgradeChange();
        return;
    }
    // The result replaces the list, and fill shows search progress instead of load progress.
    pnlTool->show();
    fill(true);
}

void TFrmFav::imgdelClick() {
    const int row = current();
    if (row < 0) {
        app.dialogs().message(this, Dialogs::Icon::Information, QStringLiteral("删除题目说明！"),
                              QStringLiteral("当前没有可供删除的收藏题目！"));
        return;
    }
    // Remembers which row to select after the reload. Deleting the last of 5 rows (row 4) selects
    // row 3. Deleting row 2 selects row 2, which is then the following question. Deleting the only
    // row gives −1, so nothing is selected.
    const int keep = row == listed() - 1 ? row - 1 : row;
    // A record whose 收藏 field is already empty is left as it is.
    if (!m_q.moveTo(row + 1) || m_q.text(QStringLiteral("收藏")).isEmpty())
        return;
    m_q.setValue(QStringLiteral("收藏"), QString());
    if (!m_q.post()) {
        // A failed post is cancelled, so the unsaved edit does not stay pending on m_q.
        m_q.cancel();
        return;
    }
    // The reload keeps the current chapter and section choices.
    cmbsectionChange();
    if (keep >= 0 && keep < listed())
        LVmodify->setCurrentItem(LVmodify->topLevelItem(keep));
    if (current() < 0)
        lbltitle->setText(termName() + QStringLiteral("，收藏夹题目。"));
    app.dialogs().message(this, Dialogs::Icon::Information, QStringLiteral("删除收藏题目成功！"),
                          QStringLiteral("本题已经成功从本年级收藏夹中删除！"));
}

// Needs a selected row and a confirming Ok. It clears the 收藏 field of every record in the list as
// shown, whether that is a filter result or a search result.
void TFrmFav::imgdelallClick() {
    if (current() < 0) {
        app.dialogs().message(this, Dialogs::Icon::Information, QStringLiteral("删除题目说明！"),
                              QStringLiteral("当前没有可供删除的收藏题目！"));
        return;
    }
    if (app.dialogs().message(
            this, Dialogs::Icon::Question, QStringLiteral("列表中的题目全部删除？"),
            QStringLiteral("您要将当前列表中的全部题目从本收藏夹中删除吗？\r"
                           "点击\"确定\"按钮将进行列表题目的全部删除！\r否则请点击\"取消\"按钮。"),
            Dialogs::Buttons::OkCancel) != Dialogs::Result::Ok)
        return;
    LVmodify->clear();
    bool ok = true;
    // The loop stops at the first failed move or post, and a failed post is cancelled before the
    // warning is shown.
    for (int n = 1; n <= m_q.recordCount() && ok; ++n) {
        ok = m_q.moveTo(n);
        if (!ok)
            break;
        m_q.setValue(QStringLiteral("收藏"), QString());
        ok = m_q.post();
        if (!ok)
            m_q.cancel();
    }
    if (ok)
        app.dialogs().message(this, Dialogs::Icon::Information, QStringLiteral("成功删除列表中收藏题目！"),
                              QStringLiteral("已经成功删除本列表中的全部收藏题目！"));
    else
        app.dialogs().message(
            this, Dialogs::Icon::Warning, QStringLiteral("清除列表题目失败！"),
            QStringLiteral("删除列表题目时出现错误，可能这些信息已经被清除或者库文件设置为只读！"));
    lbltitle->setText(termName() + QStringLiteral("，收藏夹题目。"));
    cmbsectionChange();
}

void TFrmFav::imgprintClick() {
    // What is printed is the list as shown, in its order.
    QList<int> records;
    // List positions match record numbers in m_q, so the printout follows the list order.
    for (int k = 1; k <= listed(); ++k)
        records << k;
    if (records.isEmpty())
        return;
    const int row = current();
    // The title uses the chapter combo text even when the list holds search results.
    ReportPreview::show(
        app, this,
        TestReport::questions(BankSearch::favouritesPrintTitle(termName(), cmbchapter->currentText()), m_q,
                              records));
    // m_q is moved back to the selected row's record, so later reads of m_q, such as the answer
    // and hint, match the highlighted question.
    if (row >= 0)
        m_q.moveTo(row + 1);
}

void TFrmFav::keyPressEvent(QKeyEvent* e) {
    // Keys the focused control leaves alone arrive here. The search box and the
    // answer box keep Delete for their text.
    if (e->key() == Qt::Key_F2) {
        imgkeyClick();
        return;
    }
    if (e->key() == Qt::Key_Delete) {
        // Delete removes the selected favourite at once, without asking first.
        imgdelClick();
        return;
    }
    SkinnedForm::keyPressEvent(e);
}

// The hover colour and the click-to-check behaviour apply to the four option texts and the √/×
// labels. The event is still passed on, so the labels handle it as usual.
bool TFrmFav::eventFilter(QObject* watched, QEvent* event) {
    QLabel* items[] = {lblitema, lblitemb, lblitemc, lblitemd};
    QRadioButton* radios[] = {rba, rbb, rbc, rbd};
    for (int i = 0; i < 4; ++i) {
        if (watched != items[i])
            continue;
        if (event->type() == QEvent::MouseButtonPress)
            radios[i]->setChecked(true);
        else if (event->type() == QEvent::Enter)
            items[i]->setStyleSheet(QStringLiteral("color: #00ff00; background: transparent;"));
        else if (event->type() == QEvent::Leave)
            items[i]->setStyleSheet(QStringLiteral("color: black; background: transparent;"));
    }
    if (event->type() == QEvent::MouseButtonPress) {
        if (watched == lblright)
            rbright->setChecked(true);
        else if (watched == lblwrong)
            rbwrong->setChecked(true);
    }
    return SkinnedForm::eventFilter(watched, event);
}
