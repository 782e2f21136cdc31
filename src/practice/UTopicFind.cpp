/*
 * Searches the question bank of one grade for a typed word and lets the user study, favourite,
 * locate and print the hits. The grade's two term tables from BankSearch::gradeTables are each
 * queried into one of the two datasets in m_parts. Every hit becomes a list row whose item data
 * records which dataset and which 1-based record it came from. rowData turns a row back into its
 * dataset moved to that record, and every action on the selected question goes through it.
 * FormShow reopens the bank and resets the form on each explicit show, and imghintClick fills the
 * list.
 */
#include "UTopicFind.h"

#include "BankSearch.h"
#include "FavouriteBox.h"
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
#include "shell/DatabaseBoxes.h"
#include "shell/KESCenter.h"
#include "shell/UDMMath.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTreeWidget>

namespace {

QFont pixelFont(const char* family, int px, bool bold = false) {
    QFont f(QString::fromUtf8(family));
    f.setPixelSize(px);
    f.setBold(bold);
    return f;
}

// Every style built here passes the same fourth argument and the same translucent black colour;
// only family, pixel size, colour and boldness vary.
StyledText::Style textStyle(const char* family, int px, const QColor& colour, bool bold) {
    return StyledText::makeStyle(QString::fromUtf8(family), px, colour, false, QColor(0, 0, 0, 90), bold);
}

// Item data roles on column 0: PartRole holds the index into m_parts (0 or 1) and RecordRole the
// 1-based record number within that dataset.
enum Role { PartRole = Qt::UserRole, RecordRole };
// Size of the question picture box. It also splits the lower panel, giving the text 876 − 200 =
// 676 pixels and the picture the rest, and it is the minimum size of the enlarged view.
constexpr int kPicW = 200, kPicH = 226;

} // namespace

// Builds the fixed 900 × 640 layout: the grade and search row, the result list, the question text
// beside its picture area, the hidden enlarged-picture panel and the image buttons. It then wires
// the buttons, the context menu and the list selection to the handlers below.
TfrmTopicFind::TfrmTopicFind(App& a) : SkinnedForm(a, QStringLiteral("TfrmTopicFind"), {900, 640}, {35, 35}) {
    setWindowTitle(QStringLiteral("题目搜索"));
    setFont(pixelFont("宋体", 12));
    imgbg = picture(QStringLiteral("imgbg"), QRect(0, 0, 900, 640));
    makeBackground(imgbg);

    Panel2 = new QWidget(this);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Panel2->setGeometry(12, 60, 876, 84);
    cmbsex = new FlatComboBox(Panel2);
    cmbsex->setObjectName(QStringLiteral("cmbsex"));
    cmbsex->addItems(BankSearch::grades());
    cmbsex->setGeometry(12, 10, 100, 26);
    cmbsex->setFont(pixelFont("宋体", 15));
    txtsearch = new QComboBox(Panel2);
    txtsearch->setObjectName(QStringLiteral("txtsearch"));
    txtsearch->setEditable(true);
    // NoInsert keeps searched words out of the suggestion list, which holds only the preset
    // question kinds.
    txtsearch->setInsertPolicy(QComboBox::NoInsert);
    txtsearch->addItems({QStringLiteral("填空"), QStringLiteral("选择"), QStringLiteral("判断"),
                         QStringLiteral("应用题"), QStringLiteral("计算"), QStringLiteral("口算"),
                         QStringLiteral("找规律"), QStringLiteral("画一画"), QStringLiteral("想一想")});
    txtsearch->setGeometry(122, 10, 240, 26);
    txtsearch->setFont(pixelFont("宋体", 15));
    txtsearch->lineEdit()->setMaxLength(13);
    txtsearch->setToolTip(QStringLiteral("请在此处输入要搜索的题目内容。"));
    // The filter selects the whole text on a mouse release, so typing after a click replaces the
    // previous search.
    txtsearch->lineEdit()->installEventFilter(this);
    for (QWidget* w : std::initializer_list<QWidget*>{cmbsex, txtsearch})
        w->setCursor(a.cursors().cursor(1));
    allname = MakeLabel(Panel2, QStringLiteral("allname"), QRect(12, 46, 600, 28), pixelFont("宋体", 19),
                        QColor(128, 0, 0));
    MakeLabel(Panel2, QStringLiteral("lbltalcaption"), QRect(640, 46, 120, 28), pixelFont("宋体", 16),
              QColor(128, 0, 0), Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("找到题目数："));
    lbltal = MakeLabel(Panel2, QStringLiteral("lbltal"), QRect(762, 46, 100, 28), pixelFont("宋体", 16, true),
                       Qt::red);

    LVmodify = new QTreeWidget(this);
    LVmodify->setObjectName(QStringLiteral("LVmodify"));
    LVmodify->setGeometry(12, 152, 876, 220);
    LVmodify->setRootIsDecorated(false);
    LVmodify->setHeaderHidden(true);
    // Only column 0 (the per-part record number) and column 1 (the question text) are shown;
    // columns 2 to 6 carry the answer and the four options filled in by imghintClick.
    LVmodify->setColumnCount(7);
    LVmodify->setColumnWidth(0, 80);
    LVmodify->setColumnWidth(1, 774);
    for (int c = 2; c < 7; ++c)
        LVmodify->setColumnHidden(c, true);
    LVmodify->setFont(pixelFont("宋体", 19));
    LVmodify->setEditTriggers(QAbstractItemView::NoEditTriggers);
    LVmodify->setSelectionBehavior(QAbstractItemView::SelectRows);
    LVmodify->setStyleSheet(
        QStringLiteral("QTreeView { color: #02bd06; background: white; }"
                       "QTreeView::item { border-bottom: 1px solid #d0d0d0; }"
                       "QTreeView::item:selected { background: #3875d7; color: white; }"));
    LVmodify->setContextMenuPolicy(Qt::CustomContextMenu);

    pnltopic = new QWidget(this);
    pnltopic->setObjectName(QStringLiteral("pnltopic"));
    pnltopic->setGeometry(12, 380, 876, 248);
    txtinfo = new StyledText(pnltopic);
    txtinfo->setObjectName(QStringLiteral("txtinfo"));
    txtinfo->setGeometry(0, 0, 876 - kPicW, 248);
    txtinfo->setWordWrap(true);
    txtinfo->setStyle(QStringLiteral("Title1"), textStyle("楷体_GB2312", 22, QColor(128, 0, 0), true));
    txtinfo->setStyle(QStringLiteral("Text1"), textStyle("楷体_GB2312", 20, Qt::black, false));
    txtinfo->setStyle(QStringLiteral("Text3"), textStyle("楷体_GB2312", 20, Qt::blue, true));
    txtinfo->setLineSpacing(4);
    pnlpic = new QWidget(pnltopic);
    pnlpic->setObjectName(QStringLiteral("pnlpic"));
    pnlpic->setGeometry(876 - kPicW, 0, kPicW, 248);
    DBImage1 = new TImage(pnlpic);
    DBImage1->setObjectName(QStringLiteral("DBImage1"));
    dbimgkey = new TImage(pnlpic);
    dbimgkey->setObjectName(QStringLiteral("dbimgkey"));
    dbimgkey->setToolTip(QStringLiteral("答案用图"));
    for (TImage* i : {DBImage1, dbimgkey}) {
        i->setGeometry(0, 11, kPicW, kPicH);
        i->setCenter(true);
    }

    pnlbg = new QWidget(this);
    pnlbg->setObjectName(QStringLiteral("pnlbg"));
    pnlbg->setAutoFillBackground(true);
    pnlbg->setStyleSheet(QStringLiteral("QWidget#pnlbg { background: white; border: 1px solid #406080; }"));
    imgall = new TImage(pnlbg);
    imgall->setObjectName(QStringLiteral("imgall"));
    imgall->setCenter(true);
    // lblmove is sized to cover the whole enlarged panel in showEnlarged, so the mouse leaving it,
    // caught in eventFilter, hides the panel.
    lblmove = new QLabel(pnlbg);
    lblmove->setObjectName(QStringLiteral("lblmove"));
    lblmove->setAttribute(Qt::WA_TranslucentBackground);
    lblmove->installEventFilter(this);
    pnlbg->hide();

    imgshowkey = imageButton(QStringLiteral("imgshowkey"), -2, {420, 8}, QStringLiteral("查看本题的答案"));
    imgfav = imageButton(QStringLiteral("imgfav"), -2, {486, 8}, QStringLiteral("将本题添加到收藏夹"));
    imgprint = imageButton(QStringLiteral("imgprint"), -2, {552, 8}, QStringLiteral("打印搜索出来的题目"));
    imgbz = imageButton(QStringLiteral("imgbz"), -2, {618, 8}, QStringLiteral("对应帮助"));
    imgexit = imageButton(QStringLiteral("imgexit"), -2, {684, 8}, QStringLiteral("返回"));
    imgmini = imageButton(QStringLiteral("imgmini"), -2, {820, 12}, QStringLiteral("最小化"));
    imgclose = imageButton(QStringLiteral("imgclose"), -2, {856, 12}, QStringLiteral("关闭"));
    imghint = imageButton(QStringLiteral("imghint"), -2, {386, 68}, QStringLiteral("点击我，进行搜索……"));
    finishSkin();

    actKey = poplist.addAction(QStringLiteral("显示答案(&A)"));
    actFav = poplist.addAction(QStringLiteral("收藏本题(&I)"));
    poplist.addSeparator();
    actPlace = poplist.addAction(QStringLiteral("本题所在的小节"));
    connect(actKey, &QAction::triggered, this, [this] { imgshowkeyClick(); });
    connect(actFav, &QAction::triggered, this, [this] { imgfavClick(); });
    connect(actPlace, &QAction::triggered, this, [this] { placeClick(); });
    // The menu opens only over a selected row, since its three actions all need a current
    // question.
    connect(LVmodify, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        if (current() >= 0)
            poplist.popup(LVmodify->viewport()->mapToGlobal(at));
    });
    // Every change of selection redraws the question; imghintClick blocks this signal while it
    // refills the list.
    connect(LVmodify, &QTreeWidget::currentItemChanged, this, [this] { ShowResult(); });
    connect(txtsearch->lineEdit(), &QLineEdit::returnPressed, this, [this] { imghintClick(); });
    connect(imghint, &TImage::clicked, this, [this] { imghintClick(); });
    connect(imgshowkey, &TImage::clicked, this, [this] { imgshowkeyClick(); });
    connect(imgfav, &TImage::clicked, this, [this] { imgfavClick(); });
    connect(imgprint, &TImage::clicked, this, [this] { imgprintClick(); });
    connect(DBImage1, &TImage::mouseEntered, this, [this] { showEnlarged(false); });
    connect(dbimgkey, &TImage::mouseEntered, this, [this] { showEnlarged(true); });
    connect(imgbz, &TImage::clicked, this, [this] {
        if (!app.help().showPage(QStringLiteral("题目搜索.htm")))
            app.help().showIndex();
    });
    connect(imgmini, &TImage::clicked, this, [this] { showMinimized(); });
    connect(imgclose, &TImage::clicked, this, [this] { close(); });
    connect(imgexit, &TImage::clicked, this, [this] { close(); });
}

// The text shown before any search; its tags name styles registered on txtinfo in the constructor.
QString TfrmTopicFind::guideText() {
    return QStringLiteral("<Title1><Center>") +
           QStringLiteral(
               "\r\r请在上面的搜索框内选择或输入相应的题目内容！\r\r输入完毕后，点击右侧的搜索按钮。\r\r"
               "在题目列表中右击鼠标，可看到更多的内容。");
}

QString TfrmTopicFind::noResultText() {
    return QStringLiteral("\r\r<Title1><Center>没有相关题目，请重新选择或输入题目内容！");
}

int TfrmTopicFind::found() const {
    return LVmodify->topLevelItemCount();
}

// Returns the current item's position among the top-level rows, or −1 when nothing is current, as
// right after the list is cleared.
int TfrmTopicFind::current() const {
    QTreeWidgetItem* item = LVmodify->currentItem();
    return item ? LVmodify->indexOfTopLevelItem(item) : -1;
}

// Falls back to an empty string when the row does not exist; QStringList::value also returns an
// empty string for a part index beyond m_tables.
QString TfrmTopicFind::tableOf(int row) const {
    const QTreeWidgetItem* item = LVmodify->topLevelItem(row);
    return item ? m_tables.value(item->data(0, PartRole).toInt()) : QString();
}

// Both datasets share ADOCon and the selected row may belong to either, so callers come through
// here before reading fields. A failed move yields nullptr, which every caller treats as no
// selection.
Dataset* TfrmTopicFind::rowData(int row) {
    const QTreeWidgetItem* item = LVmodify->topLevelItem(row);
    if (!item)
        return nullptr;
    Dataset& q = m_parts[item->data(0, PartRole).toInt()];
    return q.moveTo(item->data(0, RecordRole).toInt()) ? &q : nullptr;
}

// Only non-spontaneous show events, those from show() rather than from the window system such as a
// restore after minimising, reset the form, so a minimised search keeps its results.
void TfrmTopicFind::showEvent(QShowEvent* e) {
    SkinnedForm::showEvent(e);
    if (!e->spontaneous())
        FormShow();
}

// Hides the enlarged picture before closing and brings the hub window back when one exists.
void TfrmTopicFind::closeEvent(QCloseEvent* e) {
    pnlbg->hide();
    SkinnedForm::closeEvent(e);
    if (TfrmKESCenter* hub = app.forms.frmKESCenter)
        hub->show();
}

// Reopens the bank for the current edition on the form's own connection. A missing data module or
// a failed open only shows the database box, and the reset below still runs, so the form opens in
// its empty state.
void TfrmTopicFind::FormShow() {
    ADOCon.close();
    TDMMath* dm = app.DMMath.get();
    if (!dm || !dm->openBank(ADOCon, app.session.gEdition))
        DatabaseBoxes::show(app.dialogs(), this, DatabaseBoxes::Box::D);
    txtsearch->setCurrentIndex(-1);
    txtsearch->setEditText(QString());
    LVmodify->clear();
    // List rows point into these datasets by record number, so both are closed together with the
    // list.
    for (Dataset& q : m_parts)
        q.close();
    lbltal->setText(QStringLiteral("0"));
    cmbsex->setCurrentIndex(0);
    hidePictures();
    allname->setText(QStringLiteral("还未进行搜索"));
    txtinfo->setText(guideText());
}

void TfrmTopicFind::hidePictures() {
    pnlbg->hide();
    pnlpic->hide();
    DBImage1->hide();
    dbimgkey->hide();
}

// An empty search stops with a hint. Text made only of spaces passes this check and is searched
// trimmed, while allname shows it as typed.
void TfrmTopicFind::imghintClick() {
    pnlbg->hide();
    const QString typed = txtsearch->currentText();
    if (typed.isEmpty()) {
        app.dialogs().message(this, Dialogs::Icon::Information, QStringLiteral("题目搜索提示！"),
                              QStringLiteral("请在题目搜索框中输入1个以上的字符，然后点击“搜索”按钮！"));
        return;
    }
    hidePictures();
    m_tables = BankSearch::gradeTables(cmbsex->currentIndex());
    m_text = typed.trimmed();
    allname->setText(BankSearch::searchedText(cmbsex->currentText(), typed));

    // With the list's signals blocked, clearing and refilling it does not call ShowResult on each
    // change. The blocker lasts to the end of the function, which is why ShowResult is called
    // explicitly after the first row is selected.
    const QSignalBlocker block(LVmodify);
    LVmodify->clear();
    // The search expects exactly two tables, one per dataset in m_parts; any other count is
    // handled as a broken bank rather than read past the array.
    bool failed = m_tables.size() != 2;
    for (int part = 0; part < m_tables.size() && !failed; ++part) {
        Dataset& q = m_parts[part];
        if (!BankSearch::findQuestions(q, m_tables[part], m_text)) {
            failed = true;
            break;
        }
        // Records are numbered from 1 within each part, so the visible number restarts for the
        // second term: 3 hits in part 0 and 2 in part 1 list as 1, 2, 3, 1, 2.
        for (int n = 1; n <= q.recordCount(); ++n) {
            q.moveTo(n);
            QStringList cells{QString::number(n), q.text(QStringLiteral("题目")),
                              q.text(QStringLiteral("解答"))};
            // The four option field names are the question field name followed by the letters A to
            // D, and fill the hidden columns 3 to 6.
            for (int i = 0; i < 4; ++i)
                cells << q.text(QStringLiteral("题目") + QChar(u'A' + i));
            auto* item = new QTreeWidgetItem(cells);
            item->setData(0, PartRole, part);
            item->setData(0, RecordRole, n);
            LVmodify->addTopLevelItem(item);
        }
    }
    if (failed) {
        // A broken bank is said as such, not as "nothing found".
        LVmodify->clear();
        for (Dataset& q : m_parts)
            q.close();
        lbltal->setText(QStringLiteral("0"));
        txtinfo->setText(QString());
        DatabaseBoxes::show(app.dialogs(), this, DatabaseBoxes::Box::D);
        return;
    }
    lbltal->setText(QString::number(found()));
    if (found() == 0) {
        txtinfo->setText(noResultText());
        return;
    }
    // Selects the first hit so the question area is not left on the guide text after a successful
    // search.
    LVmodify->setCurrentItem(LVmodify->topLevelItem(0));
    ShowResult();
}

// Composes the question text with only its non-blank options and keeps it in m_shown so
// imgshowkeyClick can append the answer to it. Both pictures are then loaded: the answer picture
// stays hidden, while the question picture and its panel show only when that picture decodes.
void TfrmTopicFind::ShowResult() {
    pnlbg->hide();
    const int row = current();
    Dataset* q = row >= 0 ? rowData(row) : nullptr;
    if (!q)
        return;
    dbimgkey->hide();
    QString text =
        QStringLiteral("<Title1><Left>　　题  目:\r<Text1><Left>") + q->text(QStringLiteral("题目"));
    for (int i = 0; i < 4; ++i) {
        const QString option = q->text(QStringLiteral("题目") + QChar(u'A' + i));
        if (!option.trimmed().isEmpty())
            text += QStringLiteral("\r<Text1><Left>") + option;
    }
    m_shown = text;
    txtinfo->setText(text);
    // Loads the bytes into the image, stretching only pictures larger than the 200 × 226 box, and
    // reports whether a picture decoded; empty bytes give an empty picture and false.
    const auto place = [](TImage* image, const QByteArray& data) {
        QPixmap pic;
        if (!data.isEmpty())
            pic.loadFromData(data);
        image->setPicture(pic);
        image->setStretch(pic.width() > kPicW || pic.height() > kPicH);
        return !pic.isNull();
    };
    place(dbimgkey, q->blob(QStringLiteral("答案用图")));
    const bool picture = place(DBImage1, q->blob(QStringLiteral("题目用图")));
    DBImage1->setVisible(picture);
    pnlpic->setVisible(picture);
}

// Shows the hovered picture at full size in pnlbg, never smaller than the 200 × 226 box, with the
// panel's bottom-right corner kept at (879, 613). A 150 × 100 picture gets a 200 × 226 image, a
// 202 × 228 panel with its 1-pixel border, placed at (677, 385). A hidden source is skipped, so
// hovering the answer picture does nothing until the answer has been shown.
void TfrmTopicFind::showEnlarged(bool answer) {
    TImage* source = answer ? dbimgkey : DBImage1;
    if (!source->hasPicture() || source->isHidden())
        return;
    const QPixmap pic = source->picture();
    imgall->setPicture(pic);
    const QSize size(qMax(pic.width(), kPicW), qMax(pic.height(), kPicH));
    imgall->setGeometry(QRect(QPoint(1, 1), size));
    pnlbg->resize(size + QSize(2, 2));
    pnlbg->move(QPoint(879, 613) - QPoint(pnlbg->width(), pnlbg->height()));
    lblmove->setGeometry(pnlbg->rect());
    pnlbg->show();
    pnlbg->raise();
}

// Appends the answer to the stored question text instead of rebuilding it; when the question has
// an answer picture, it takes the place of the question picture.
void TfrmTopicFind::imgshowkeyClick() {
    const int row = current();
    Dataset* q = row >= 0 ? rowData(row) : nullptr;
    if (!q)
        return;
    pnlbg->hide();
    txtinfo->setText(m_shown + QStringLiteral("\r<Title1><Left>　　答  案:") + QStringLiteral("\r") +
                     QStringLiteral("<text3><left>") + q->text(QStringLiteral("解答")));
    if (dbimgkey->hasPicture()) {
        DBImage1->hide();
        dbimgkey->show();
        pnlpic->show();
    }
}

// Marks the selected question as a favourite after confirmation by setting its favourite field to
// "1" and posting. A question already marked is not written again and still reports success. A
// failed post is cancelled so the dataset holds no pending edit, and SectionTest::tellFavourite
// reports the failure.
void TfrmTopicFind::imgfavClick() {
    const int row = current();
    Dataset* q = row >= 0 ? rowData(row) : nullptr;
    if (!q) {
        app.dialogs().message(this, Dialogs::Icon::Information, QStringLiteral("收藏题目说明！"),
                              QStringLiteral("当前没有题目可以加入收藏夹！"));
        return;
    }
    if (app.dialogs().message(this, Dialogs::Icon::Question, QStringLiteral("收藏题目？"),
                              QStringLiteral("你真的要收藏本题至本年级的收藏夹吗？"),
                              Dialogs::Buttons::YesNo) == Dialogs::Result::No)
        return;
    bool written = true;
    if (q->text(QStringLiteral("收藏")).isEmpty()) {
        q->setValue(QStringLiteral("收藏"), QStringLiteral("1"));
        written = q->post();
        if (!written)
            q->cancel();
    }
    if (written)
        app.dialogs().message(this, Dialogs::Icon::Information, QStringLiteral("收藏题目成功！"),
                              QStringLiteral("本题已经成功加入本年级收藏夹中！"));
    else
        SectionTest::tellFavourite(app.dialogs(), this, false);
}

// Tells where the selected question sits, from its table name and its chapter and section fields.
void TfrmTopicFind::placeClick() {
    const int row = current();
    Dataset* q = row >= 0 ? rowData(row) : nullptr;
    if (!q)
        return;
    app.dialogs().message(this, Dialogs::Icon::Information, QStringLiteral("题目搜索说明！"),
                          BankSearch::placeText(tableOf(row), q->text(QStringLiteral("第几章")),
                                                q->text(QStringLiteral("第几节"))));
}

void TfrmTopicFind::imgprintClick() {
    // The results as listed, each from its own term.
    ReportDocument doc;
    doc.title = allname->text();
    const int row = current();
    // Part 0's records go in first, then part 1's, each in the order they are listed.
    for (int part = 0; part < 2; ++part) {
        QList<int> records;
        for (int r = 0; r < found(); ++r) {
            const QTreeWidgetItem* item = LVmodify->topLevelItem(r);
            if (item->data(0, PartRole).toInt() == part)
                records << item->data(0, RecordRole).toInt();
        }
        if (!records.isEmpty())
            doc.blocks += TestReport::questions(doc.title, m_parts[part], records).blocks;
    }
    // Numbers the blocks straight through both parts: 3 blocks from part 0 and 2 from part 1 read
    // <1> to <5>.
    for (int k = 0; k < doc.blocks.size(); ++k)
        doc.blocks[k].item.number = QStringLiteral("<%1>").arg(k + 1);
    // Moves the selected row's dataset back onto its record after the report has gone through the
    // records.
    if (row >= 0)
        rowData(row);
    ReportPreview::show(app, this, doc);
}

// Leaving lblmove, which covers the enlarged panel, hides the panel; releasing the mouse in the
// search field selects its whole text. Neither consumes the event.
bool TfrmTopicFind::eventFilter(QObject* watched, QEvent* event) {
    if (watched == lblmove && event->type() == QEvent::Leave)
        pnlbg->hide();
    if (watched == txtsearch->lineEdit() && event->type() == QEvent::MouseButtonRelease)
        txtsearch->lineEdit()->selectAll();
    return SkinnedForm::eventFilter(watched, event);
}
