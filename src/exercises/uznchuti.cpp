/*
 * Builds arithmetic papers, lets the child answer them on screen, and saves or previews them.
 * imgokClick checks that an operation is chosen and asks Paper::compose for the whole layout. It
 * then hides the old items and starts the zero-interval m_build timer, whose buildStep places one
 * item per event-loop pass through placeItem while pbper and lblper show progress. finishPaper
 * sizes the sheet, starts the mm:ss clock and focuses the first box. While m_building is set,
 * setBuilding disables the controls and most handlers return early. The paper's count, title,
 * answers, colour and numbering live in app.paper, and imgkeyClick marks every box against the
 * composed items.
 */
#include "uznchuti.h"

#include "ByteGridText.h"
#include "PaperFile.h"
#include "UShijuanSet.h"
#include "controls/Fonts.h"
#include "controls/ReportPreview.h"
#include "controls/TImage.h"
#include "platform/Cursors.h"
#include "platform/Dialogs.h"
#include "platform/HelpViewer.h"
#include "shell/App.h"
#include "shell/KESCenter.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QWheelEvent>

namespace {

// Both roles are set so that labels, which draw WindowText, and editable widgets, which draw Text,
// take the same colour.
void setTextColour(QWidget* w, const QColor& c) {
    QPalette pal = w->palette();
    pal.setColor(QPalette::WindowText, c);
    pal.setColor(QPalette::Text, c);
    w->setPalette(pal);
}

// The answer box's height; the layout places boxes and marks by it.
constexpr int kBoxHeight = 24;
// One wheel notch scrolls one row of items.
constexpr int kLine = Paper::LabelHeight + 1;

// FormShow shows this prompt in lblper whenever the window is shown without a paper.
const QString kPrompt = QStringLiteral("请选择相应的试卷类型，然后点击“出题”");

} // namespace

Tfrmznchuti::Tfrmznchuti(App& a) : SkinnedForm(a, QStringLiteral("Tfrmznchuti"), {900, 675}, {36, 36}) {
    setWindowTitle(QStringLiteral("智能出题系统"));
    // Closing also deletes the window, after closeEvent has stopped its timers and shown the hub
    // again.
    setAttribute(Qt::WA_DeleteOnClose);
    setFont(PixelFont("宋体", 12, false));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, BgrColor(10603492));
    setPalette(pal);
    setAutoFillBackground(true);

    imgbg = picture(QStringLiteral("imgbg"), QRect(0, 0, 900, 675));
    makeBackground(imgbg);

    imgclose = imageButton(QStringLiteral("imgclose"), -2, {852, 0}, QStringLiteral("关闭"));
    imgmini = imageButton(QStringLiteral("imgmini"), -2, {826, 0}, QStringLiteral("最小化"));
    imgbz = imageButton(QStringLiteral("imgbz"), -2, {798, 0}, QStringLiteral("对应帮助"));

    // Operations: a box and, beside it, a picture that toggles it.
    struct Op {
        const char* box;
        const char* pic;
        QPoint at;
    };
    const Op ops[] = {{"cbjiafa", "imgjiafa", {720, 60}},
                      {"cbjianfa", "imgjianfa", {816, 60}},
                      {"cbchengfa", "imgchengfa", {720, 92}},
                      {"cbchufa", "imgchufa", {816, 92}},
                      {"cbkuohao", "imgkuohao", {720, 122}}};
    QList<QCheckBox*> boxes;
    QList<TImage*> pics;
    for (const Op& op : ops) {
        auto* cb = new QCheckBox(this);
        cb->setObjectName(QString::fromLatin1(op.box));
        cb->setGeometry(QRect(op.at, QSize(18, 18)));
        cb->setCursor(a.cursors().cursor(1));
        // The picture sits 18 pixels to the right of its box and 4 pixels higher, so each pair
        // reads as one toggle.
        TImage* pic = picture(QString::fromLatin1(op.pic), QRect(op.at + QPoint(18, -4), QSize(56, 26)));
        pic->setCursor(a.cursors().cursor(1));
        // The check on isEnabled keeps the picture from toggling its box while setBuilding has
        // disabled the box.
        connect(pic, &TImage::clicked, cb, [cb] {
            if (cb->isEnabled())
                cb->toggle();
        });
        boxes << cb;
        pics << pic;
    }
    // The indices follow the order of ops.
    cbjiafa = boxes[0];
    cbjianfa = boxes[1];
    cbchengfa = boxes[2];
    cbchufa = boxes[3];
    cbkuohao = boxes[4];
    imgjiafa = pics[0];
    imgjianfa = pics[1];
    imgchengfa = pics[2];
    imgchufa = pics[3];
    imgkuohao = pics[4];

    // The combos share their column, size, font and cursor, and differ only in row, items and
    // starting index.
    auto combo = [this](const char* name, int y, const QStringList& items, int current) {
        auto* c = new QComboBox(this);
        c->setObjectName(QString::fromLatin1(name));
        c->setGeometry(788, y, 96, 26);
        c->addItems(items);
        c->setCurrentIndex(current);
        c->setCursor(app.cursors().cursor(1));
        c->setFont(PixelFont("宋体", 14, true));
        return c;
    };
    cmbyunsuan = combo("cmbyunsuan", 163, Paper::rangeTexts(), Paper::DefaultRange);
    // The limit texts depend on the range, so cmbyunsuanChange refills this combo whenever the
    // range changes.
    cmbdeshu = combo("cmbdeshu", 202, Paper::limitTexts(Paper::DefaultRange), 0);
    cmbshuliang = combo("cmbshuliang", 239, Paper::countTexts(), Paper::DefaultCount);
    connect(cmbyunsuan, &QComboBox::currentIndexChanged, this, [this] { cmbyunsuanChange(); });

    imgok = imageButton(QStringLiteral("imgok"), -2, {694, 287});
    imgkey = imageButton(QStringLiteral("imgkey"), -2, {794, 287});
    imgsave = imageButton(QStringLiteral("imgsave"), -2, {695, 350}, QStringLiteral("保存题目"));
    imgprint = imageButton(QStringLiteral("imgprint"), -2, {794, 350}, QStringLiteral("将试题打印出来"));
    imghint = imageButton(QStringLiteral("imghint"), -2, {694, 410}, QStringLiteral("查看出题说明。"));
    imgset = imageButton(QStringLiteral("imgset"), -2, {794, 410}, QStringLiteral("设置出题时的一些项目"));

    // Keypad: 7 8 9 / 4 5 6 / 1 2 3 / 0 删除 下一题. The hint of a digit key is
    // the key code it types; it is kept with the key rather than shown.
    static const char* names[] = {"imgzero", "imgone", "imgtwo",   "imgthree", "imgfour",
                                  "imgfive", "imgsix", "imgseven", "imgeight", "imgnine"};
    for (int d = 0; d <= 9; ++d) {
        const QPoint at =
            d == 0 ? QPoint(704, 610) : QPoint(704 + 59 * ((d - 1) % 3), 566 - 44 * ((d - 1) / 3));
        TImage* key = imageButton(QString::fromLatin1(names[d]), -2, at);
        // 48 + d is the character code of the digit. keypadClick turns it back into both a
        // character and a Qt key.
        m_keyCodes.insert(key, 48 + d);
        imgdigits << key;
    }
    imgclear = imageButton(QStringLiteral("imgclear"), -2, {763, 610}, QStringLiteral("删除字符"));
    imgbreak = imageButton(QStringLiteral("imgbreak"), -2, {822, 610}, QStringLiteral("回车进入下一题"));
    m_keyCodes.insert(imgclear, Qt::Key_Backspace);
    // Tab is used as the "next question" code, and keypadClick moves the focus on instead of
    // typing.
    m_keyCodes.insert(imgbreak, Qt::Key_Tab);

    // The caption always shows "00:" as the hour part, while lbltime carries minutes and seconds.
    lbltimecap = new QLabel(QStringLiteral("00:"), this);
    lbltimecap->setGeometry(576, 16, 40, 22);
    lbltime = new QLabel(QStringLiteral("00:00"), this);
    lbltime->setObjectName(QStringLiteral("lbltime"));
    lbltime->setGeometry(620, 16, 60, 22);
    for (QLabel* l : {lbltimecap, lbltime}) {
        l->setFont(PixelFont("黑体", 15, true));
        setTextColour(l, Qt::white);
    }

    lblper = new QLabel(this);
    lblper->setObjectName(QStringLiteral("lblper"));
    lblper->setGeometry(16, 251, 673, 137);
    lblper->setFont(PixelFont("楷体_GB2312", 32, true));
    lblper->setAlignment(Qt::AlignCenter);
    lblper->setWordWrap(true);
    setTextColour(lblper, Qt::red);

    pbper = new QProgressBar(this);
    pbper->setGeometry(15, 623, 675, 32);
    pbper->setRange(0, 100);
    pbper->setTextVisible(false);
    pbper->hide();

    const qint32 colours[] = {16224618, 0xFFFFFF, PaperState::DefaultColor, 4047468};
    static const char* colourNames[] = {"btnsound", "FlatButton1", "FlatButton2", "FlatButton3"};
    for (int i = 0; i < 4; ++i) {
        auto* b = new QPushButton(this);
        b->setObjectName(QString::fromLatin1(colourNames[i]));
        // The four swatches sit side by side 27 pixels apart. Each one only passes its stored
        // colour value to colourClick.
        b->setGeometry(304 + 27 * i, 35, 23, 19);
        b->setToolTip(QStringLiteral("试卷颜色"));
        b->setFocusPolicy(Qt::NoFocus);
        b->setCursor(a.cursors().cursor(1));
        const QColor c = BgrColor(colours[i]);
        b->setStyleSheet(
            QStringLiteral("QPushButton { background: %1; border: 2px solid white; border-radius: 4px; }"
                           "QPushButton:hover { border-color: #ffd84a; }")
                .arg(c.name()));
        const qint32 bgr = colours[i];
        connect(b, &QPushButton::clicked, this, [this, bgr] { colourClick(bgr); });
        colourButtons << b;
    }

    sbox = new QScrollArea(this);
    sbox->setObjectName(QStringLiteral("sbox"));
    sbox->setGeometry(15, 59, Paper::SheetWidth, Paper::SheetHeight);
    sbox->setFrameShape(QFrame::NoFrame);
    sbox->setFocusPolicy(Qt::ClickFocus);
    // The sheet is not resized with the viewport. finishPaper sizes it to the paper's content so
    // the scroll bars can reach every item.
    sbox->setWidgetResizable(false);
    // The single step of one item row is what the wheel filter scrolls by.
    sbox->verticalScrollBar()->setSingleStep(kLine);
    sbox->horizontalScrollBar()->setSingleStep(kLine);
    sheet = new QWidget;
    sheet->setObjectName(QStringLiteral("sheet"));
    sheet->setAutoFillBackground(true);
    sheet->resize(Paper::SheetWidth, Paper::SheetHeight);
    sbox->setWidget(sheet);
    // The viewport's wheel events go to eventFilter, which scrolls by whole rows.
    sbox->viewport()->installEventFilter(this);
    sbox->hide();

    lblName = new QLabel(sheet);
    lblName->setObjectName(QStringLiteral("lblName"));
    lblName->setFont(PixelFont("黑体", 24, true));
    lblName->setAlignment(Qt::AlignCenter);
    lblminxi = new QLabel(sheet);
    lblminxi->setObjectName(QStringLiteral("lblminxi"));
    lblminxi->setFont(PixelFont("Tahoma", 16, true));
    lblminxi->setAlignment(Qt::AlignCenter);
    lblFirst = new QLabel(sheet);
    lblsecond = new QLabel(sheet);
    for (QLabel* h : {lblFirst, lblsecond}) {
        h->setFont(PixelFont("楷体_GB2312", 21, true));
        h->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        h->resize(Paper::HeadingWidth, Paper::HeadingHeight);
        h->hide();
    }
    lblFirst->setObjectName(QStringLiteral("lblFirst"));
    lblsecond->setObjectName(QStringLiteral("lblsecond"));

    // The 100 items' controls: labels under boxes under marks.
    for (int i = 0; i < Paper::MaxItems; ++i) {
        auto* l = new ByteGridText(Paper::ByteWidth, sheet);
        l->setFont(PixelFont("宋体", 16, true));
        l->hide();
        itemLabels << l;
    }
    // The boxes are created after the labels, and the marks after the boxes, so as later siblings
    // each layer is drawn above the one before.
    for (int i = 0; i < Paper::MaxItems; ++i) {
        auto* e = new QLineEdit(sheet);
        e->setObjectName(QStringLiteral("answer%1").arg(i + 1));
        e->setFrame(false);
        e->setFont(PixelFont("宋体", 16, true));
        e->resize(Paper::BoxWidth, kBoxHeight);
        e->setCursor(Qt::IBeamCursor);
        // The filter gives Tab, Return, Enter and Backtab box-to-box movement.
        e->installEventFilter(this);
        e->hide();
        answerBoxes << e;
    }
    for (int i = 0; i < Paper::MaxItems; ++i) {
        auto* m = new QLabel(sheet);
        m->setFont(PixelFont("宋体", 24, true));
        m->resize(Paper::MarkWidth, Paper::MarkHeight);
        m->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        // Clicks pass through a mark to the answer box beneath it.
        m->setAttribute(Qt::WA_TransparentForMouseEvents);
        setTextColour(m, Qt::red);
        m->hide();
        markLabels << m;
    }
    // All boxes take the current paper colour up front. colourClick later repaints only the boxes
    // in use.
    paintSheet(app.paper.gPaperColor);
    paintBoxes(app.paper.gPaperColor, Paper::MaxItems);

    finishSkin();

    Timer1.setInterval(1000);
    connect(&Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
    // With interval 0 the timer fires on every pass of the event loop. One item is placed per
    // pass, so the progress bar repaints in between.
    m_build.setInterval(0);
    connect(&m_build, &QTimer::timeout, this, [this] { buildStep(); });

    connect(imgclose, &TImage::clicked, this, [this] { close(); });
    connect(imgmini, &TImage::clicked, this, [this] { showMinimized(); });
    connect(imgbz, &TImage::clicked, this, [this] {
        if (!app.help().showPage(QStringLiteral("智能出题系统.htm")))
            app.help().showIndex();
    });
    connect(imgok, &TImage::clicked, this, [this] { imgokClick(); });
    connect(imgkey, &TImage::clicked, this, [this] { imgkeyClick(); });
    connect(imgsave, &TImage::clicked, this, [this] { imgsaveClick(); });
    connect(imgprint, &TImage::clicked, this, [this] { imgprintClick(); });
    connect(imghint, &TImage::clicked, this, [this] { imghintClick(); });
    connect(imgset, &TImage::clicked, this, [this] { imgsetClick(); });
    for (auto it = m_keyCodes.cbegin(); it != m_keyCodes.cend(); ++it) {
        TImage* key = it.key();
        connect(key, &TImage::clicked, this, [this, key] { keypadClick(key); });
    }
}

Tfrmznchuti::~Tfrmznchuti() = default;

void Tfrmznchuti::showEvent(QShowEvent* e) {
    SkinnedForm::showEvent(e);
    // Restoring a minimised window is no new show.
    if (!e->spontaneous())
        FormShow();
}

void Tfrmznchuti::FormShow() {
    // Every non-spontaneous show clears the clock and app.paper's state and goes back to the
    // prompt. Items placed earlier stay on the hidden sheet until the next build.
    Timer1.stop();
    m_seconds = 0;
    lbltime->setText(QStringLiteral("00:00"));
    app.paper.reset();
    paintSheet(app.paper.gPaperColor);
    pbper->hide();
    sbox->hide();
    lblper->setText(kPrompt);
    lblper->show();
}

void Tfrmznchuti::closeEvent(QCloseEvent* e) {
    Timer1.stop();
    // Stopping the build and clearing m_building keeps a half-built paper from continuing after
    // close.
    m_build.stop();
    m_building = false;
    SkinnedForm::closeEvent(e);
    // The hub is shown again because this window is being closed.
    if (TfrmKESCenter* hub = app.forms.frmKESCenter)
        hub->show();
}

void Tfrmznchuti::buttonDown(TImage* button) {
    SkinnedForm::buttonDown(button);
    if (TfrmKESCenter* hub = app.forms.frmKESCenter)
        hub->playClick();
}

void Tfrmznchuti::cmbyunsuanChange() {
    // Blocking signals keeps the clear and refill from emitting intermediate index changes.
    const QSignalBlocker block(cmbdeshu);
    cmbdeshu->clear();
    cmbdeshu->addItems(Paper::limitTexts(cmbyunsuan->currentIndex()));
    cmbdeshu->setCurrentIndex(0);
}

bool Tfrmznchuti::paperShown() const {
    // A paper counts as shown only once building has finished, the sheet is visible and it has at
    // least one item.
    return !m_building && !sbox->isHidden() && app.paper.gPaperCount > 0;
}

void Tfrmznchuti::setBuilding(bool on) {
    m_building = on;
    // Nothing that could start, mark, save or restyle a paper works while one is built.
    QList<QWidget*> controls{cbjiafa,    cbjianfa, cbchengfa, cbchufa,    cbkuohao, imgjiafa,    imgjianfa,
                             imgchengfa, imgchufa, imgkuohao, cmbyunsuan, cmbdeshu, cmbshuliang, imgok,
                             imgkey,     imgsave,  imgprint,  imghint,    imgset,   imgclear,    imgbreak};
    // The keypad keys and colour swatches join the fixed list, so none of them acts during a
    // build.
    for (TImage* k : std::as_const(imgdigits))
        controls << k;
    for (QPushButton* b : std::as_const(colourButtons))
        controls << b;
    for (QWidget* w : std::as_const(controls))
        w->setEnabled(!on);
}

void Tfrmznchuti::imgokClick() {
    if (m_building)
        return;
    // Brackets are passed as false here and added afterwards as 100. Ticking brackets alone
    // therefore still gives code 0 and the warning.
    int code = Paper::operationCode(cbjiafa->isChecked(), cbjianfa->isChecked(), cbchengfa->isChecked(),
                                    cbchufa->isChecked(), false);
    if (code == 0) {
        app.dialogs().message(
            this, Dialogs::Icon::Warning, QStringLiteral("【出题】提示！"),
            QStringLiteral("请先选择您本次出题的运算类型，及相应的范围，然后再点击“出题”按钮！"));
        return;
    }
    // The old paper is hidden, its answers and clock are cleared, and the scroll position returns
    // to the top left before the new one is composed.
    pbper->setValue(0);
    pbper->show();
    lblper->setText(QStringLiteral("正在准备生成试卷,请等待……"));
    lblper->show();
    sbox->hide();
    sbox->horizontalScrollBar()->setValue(0);
    sbox->verticalScrollBar()->setValue(0);
    app.paper.gPaperAnswers.clear();
    Timer1.stop();
    m_seconds = 0;
    lbltime->setText(QStringLiteral("00:00"));
    if (cbkuohao->isChecked())
        code += 100;
    lblFirst->hide();
    lblsecond->hide();
    lblminxi->setText(Paper::headerFields(app.paper.gPaperFields));
    RichEdit1.clear();

    Paper::Request request;
    request.code = code;
    request.rangeIndex = cmbyunsuan->currentIndex();
    // The first limit entry means limited only when the combo offers at least two choices. A
    // single-entry list never limits.
    request.limited = cmbdeshu->currentIndex() == 0 && cmbdeshu->count() >= 2;
    request.count = Paper::countValue(cmbshuliang->currentIndex());
    request.numbering = app.paper.gPaperNumbering == 1;
    // The same box height the boxes use is passed in, so the composed layout and the widgets
    // agree.
    m_sheet = Paper::compose(app.random(), request, kBoxHeight);
    const Paper::Plan& plan = m_sheet.plan;
    app.paper.gPaperCount = request.count;
    app.paper.gPaperTitle = plan.title;
    lblName->setText(plan.title);
    lblFirst->setText(plan.firstHeading);
    lblsecond->setText(plan.secondHeading);
    // The first heading is shown at once. The second appears in placeItem when its first item is
    // placed.
    if (plan.headings) {
        lblFirst->move(m_sheet.firstHeading.topLeft());
        lblFirst->show();
    }
    for (int i = 0; i < Paper::MaxItems; ++i) {
        // Every item is hidden and emptied. Boxes beyond the requested count also become
        // read-only, so stray focus cannot fill them.
        const bool used = i < request.count;
        itemLabels[i]->setVisible(false);
        answerBoxes[i]->setVisible(false);
        answerBoxes[i]->clear();
        answerBoxes[i]->setReadOnly(!used);
        markLabels[i]->hide();
    }
    m_right = 0;
    m_next = 0;
    // The controls are disabled before the timer starts, so no other action can start between
    // steps.
    setBuilding(true);
    m_build.start();
}

void Tfrmznchuti::buildStep() {
    // This also ends a build whose item list is empty, on the first tick.
    if (m_next >= m_sheet.items.size()) {
        finishPaper();
        return;
    }
    const Paper::Item& item = m_sheet.items[m_next++];
    const int count = int(m_sheet.items.size());
    // item.index is 1-based, so the last item gives 100%. For example, item 25 of 50 gives 25 *
    // 100 / 50 = 50.
    const int percent = item.index * 100 / count;
    pbper->setValue(percent);
    lblper->setText(QStringLiteral("已经载入") + QString::number(item.index) +
                    QStringLiteral("个条目，完成") + QString::number(percent) + QStringLiteral("%"));
    placeItem(item);
    // Finishing right after the last item saves one idle timer tick before the paper appears.
    if (m_next >= count)
        finishPaper();
}

void Tfrmznchuti::placeItem(const Paper::Item& item) {
    // Items are numbered from 1, while the widget lists start at 0.
    const int i = item.index - 1;
    ByteGridText* label = itemLabels[i];
    label->setGeometry(item.label);
    label->setText(item.text);
    // The label carries its answer as the "Tag" property as well as in app.paper's answer text.
    label->setProperty("Tag", item.answer);
    label->show();
    QLineEdit* box = answerBoxes[i];
    box->setGeometry(item.box);
    box->clear();
    box->setReadOnly(false);
    box->show();
    markLabels[i]->move(item.mark);
    markLabels[i]->hide();
    // The second heading goes in just before the first item of the second group, at index
    // firstSize + 1, and only when the layout has one.
    if (!m_sheet.secondHeading.isNull() && item.index == m_sheet.plan.firstSize + 1) {
        lblsecond->move(m_sheet.secondHeading.topLeft());
        lblsecond->show();
    }
    // Each answer is appended as "  <n>:value", for example "  <3>:12", and the whole string goes
    // into the summary after marking.
    app.paper.gPaperAnswers += QStringLiteral("  <") + QString::number(item.index) + QStringLiteral(">:") +
                               QString::number(item.answer);
}

void Tfrmznchuti::finishBuilding() {
    // Runs the remaining steps at once. finishPaper clears m_building through setBuilding(false),
    // which ends the loop. If no build is running, it returns immediately.
    while (m_building)
        buildStep();
}

void Tfrmznchuti::finishPaper() {
    m_build.stop();
    RichEdit1 = m_sheet.lines;
    // The visible width is the sheet width minus a vertical scroll bar. The content is never
    // smaller than that width by Paper::SheetHeight, so a short paper still fills the view.
    const int viewport = Paper::SheetWidth - sbox->verticalScrollBar()->sizeHint().width();
    const QSize content = m_sheet.content.expandedTo(QSize(viewport, Paper::SheetHeight));
    sheet->resize(content);
    // The title and header fields are centred across the visible width rather than across the
    // possibly wider sheet.
    lblName->setGeometry(0, 4, viewport, Paper::HeadingHeight);
    lblminxi->setGeometry(0, 50, viewport, Paper::HeadingHeight);
    setBuilding(false);
    pbper->hide();
    lblper->hide();
    sbox->show();
    // The clock starts only now, so time spent building does not count toward the answering time.
    Timer1.start();
    focusBox(0);
}

int Tfrmznchuti::boxIndex(QWidget* w) const {
    // Only the boxes of the current paper count. Any other widget, or an unused box, gives -1, and
    // callers then ignore the key.
    for (int i = 0; i < app.paper.gPaperCount && i < answerBoxes.size(); ++i)
        if (answerBoxes[i] == w)
            return i;
    return -1;
}

void Tfrmznchuti::focusBox(int index) {
    const int count = qMin(app.paper.gPaperCount, int(answerBoxes.size()));
    if (count <= 0)
        return;
    // The index wraps in both directions. With 20 boxes, index 20 gives box 0 and index -1 gives
    // ((-1 % 20) + 20) % 20 = 19.
    QLineEdit* box = answerBoxes[((index % count) + count) % count];
    box->setFocus();
    // The margins of 20 and 40 pixels scroll a little beyond the box so that the box does not sit
    // at the edge of the view.
    sbox->ensureWidgetVisible(box, 20, 40);
}

void Tfrmznchuti::Timer1Timer() {
    // The seconds wrap at one hour. For example, 75 shows "01:15", and after 3599 ("59:59") the
    // display returns to "00:00".
    m_seconds = (m_seconds + 1) % 3600;
    lbltime->setText(QStringLiteral("%1:%2")
                         .arg(m_seconds / 60, 2, 10, QLatin1Char('0'))
                         .arg(m_seconds % 60, 2, 10, QLatin1Char('0')));
}

void Tfrmznchuti::keypadClick(TImage* key) {
    // The keypad works only while the clock runs, and only on an answer box.
    if (!Timer1.isActive() || m_building)
        return;
    // The keypad acts on the box that holds the focus. If focus is elsewhere, the click does
    // nothing.
    const int index = boxIndex(focusWidget());
    if (index < 0)
        return;
    const int code = m_keyCodes.value(key);
    if (code == Qt::Key_Tab) {
        focusBox(index + 1);
        return;
    }
    QLineEdit* box = answerBoxes[index];
    // A digit code becomes both its character and its Qt key. For example, code 55 gives text "7"
    // and Qt::Key_0 + 7. Backspace carries no text.
    const QString text = code == Qt::Key_Backspace ? QString() : QString(QChar(code));
    const int qtKey = code == Qt::Key_Backspace ? Qt::Key_Backspace : Qt::Key_0 + (code - 48);
    QKeyEvent press(QEvent::KeyPress, qtKey, Qt::NoModifier, text);
    QKeyEvent release(QEvent::KeyRelease, qtKey, Qt::NoModifier, text);
    QCoreApplication::sendEvent(box, &press);
    QCoreApplication::sendEvent(box, &release);
}

void Tfrmznchuti::imgkeyClick() {
    if (m_building)
        return;
    if (!paperShown()) {
        app.dialogs().message(
            this, Dialogs::Icon::Information, QStringLiteral("【智能出题系统】说明！"),
            QStringLiteral("小朋友，不要着急，你还没有出题呢！\r请选择好相应的出题类型，然后点击“出"
                           "题”按钮。\r交卷后，可以看到所有答案噢。"));
        return;
    }
    app.playSound(QStringLiteral("Data\\bgsnd\\jiaojuan.WAV"));
    // Stopping the clock also disables the keypad, since keypadClick requires the clock to be
    // running.
    Timer1.stop();
    m_right = 0;
    for (const Paper::Item& item : std::as_const(m_sheet.items)) {
        const int i = item.index - 1;
        // Wrong boxes become read-only, while right ones stay editable. m_right is recounted from
        // 0 on every submit.
        const bool right = Paper::isRight(answerBoxes[i]->text(), item.answer);
        markLabels[i]->setText(Paper::markText(right));
        if (right)
            ++m_right;
        else
            answerBoxes[i]->setReadOnly(true);
        markLabels[i]->show();
        markLabels[i]->raise();
    }
    // The summary receives the item count, the number right, and the accumulated answer text.
    app.dialogs().message(this, Dialogs::Icon::Information, QStringLiteral("【测试信息】："),
                          Paper::summary(app.paper.gPaperCount, m_right, app.paper.gPaperAnswers));
}

void Tfrmznchuti::imgsaveClick() {
    if (m_building)
        return;
    int filter = 0;
    const QString file = app.dialogs().saveFile(
        this, QStringLiteral("请输入用户记录要备份的路径和文件名！"),
        QStringLiteral("Word文档(*.doc)|*.doc|写字板文档(*.rtf)|*.rtf|文本文件(*.txt)|*.txt"),
        QStringLiteral("*.doc"), &filter);
    // An empty name means the dialog was cancelled, and nothing is written.
    if (file.isEmpty())
        return;
    if (!savePaper(file, filter))
        app.dialogs().message(
            this, Dialogs::Icon::Error, QStringLiteral("保存试卷出错！"),
            QStringLiteral("试卷没有保存成功，请检查保存的位置是否可以写入，然后再试一次！"));
}

bool Tfrmznchuti::savePaper(const QString& file, int filterIndex) {
    // The format comes from the chosen file name together with the selected filter index.
    const PaperFile::Format format = PaperFile::formatFor(file, filterIndex);
    return PaperFile::save(file, format, lblName->text(), lblminxi->text(), RichEdit1);
}

ReportDocument Tfrmznchuti::printDocument() const {
    ReportDocument doc;
    doc.title = lblName->text();
    doc.subtitle = lblminxi->text();
    // As on the sheet: bold lines, double spaced.
    doc.lineSpacing = 2;
    doc.boldText = true;
    doc.fitLines = true;
    // Each composed line becomes one preview block, and heading lines stay headings.
    for (const Paper::Line& l : RichEdit1) {
        ReportBlock b;
        b.kind = l.heading ? ReportBlock::Kind::Heading : ReportBlock::Kind::Line;
        b.text = l.text;
        doc.blocks << b;
    }
    return doc;
}

void Tfrmznchuti::imgprintClick() {
    if (m_building)
        return;
    // The paper goes to the preview directly; the user's clipboard stays as it was.
    ReportPreview::show(app, this, printDocument());
}

void Tfrmznchuti::imghintClick() {
    app.dialogs().message(
        this, Dialogs::Icon::Information, QStringLiteral("【智能出题系统】说明！"),
        QStringLiteral(
            "(1).本出题系统，在出题前，需要首先选择参与运算的运算符。\r(2).如果要打印试卷，您可在出题前先进行"
            "设置，方便打印时的显示输出。\r(3).因为各种限制因素，本出题系统不能保证同一试卷中题目都各不相同，"
            "请注意。"));
}

void Tfrmznchuti::imgsetClick() {
    if (m_building)
        return;
    // The settings dialog is created on first use and reused afterwards. It opens modally at a
    // fixed offset from this window.
    if (!frmshijuanset)
        frmshijuanset = new Tfrmshijuanset(app, this);
    frmshijuanset->place(pos() + QPoint(76, 148));
    frmshijuanset->exec();
}

void Tfrmznchuti::colourClick(qint32 colour) {
    if (m_building)
        return;
    // The colour is stored in app.paper so later shows and builds use it. Only the boxes of the
    // current paper are repainted.
    app.paper.gPaperColor = colour;
    paintSheet(colour);
    paintBoxes(colour, app.paper.gPaperCount);
}

void Tfrmznchuti::paintSheet(qint32 colour) {
    QPalette pal = sheet->palette();
    pal.setColor(QPalette::Window, BgrColor(colour));
    sheet->setPalette(pal);
    // The viewport takes the same colour, so the area around a small sheet matches the sheet.
    sbox->viewport()->setPalette(pal);
}

void Tfrmznchuti::paintBoxes(qint32 colour, int count) {
    // The count is clamped to the list size, so a count above it cannot index past the boxes.
    for (int i = 0; i < qMin(count, int(answerBoxes.size())); ++i) {
        QPalette pal = answerBoxes[i]->palette();
        pal.setColor(QPalette::Base, BgrColor(colour));
        pal.setColor(QPalette::Text, Qt::blue);
        answerBoxes[i]->setPalette(pal);
    }
}

bool Tfrmznchuti::eventFilter(QObject* watched, QEvent* event) {
    if (watched == sbox->viewport() && event->type() == QEvent::Wheel) {
        const auto* w = static_cast<QWheelEvent*>(event);
        QScrollBar* v = sbox->verticalScrollBar();
        // A notch down scrolls one row down. A notch up scrolls one row up and also one step left,
        // which brings a scrolled-right sheet back. The wheel event is always consumed.
        if (w->angleDelta().y() < 0) {
            v->setValue(v->value() + v->singleStep());
        } else if (w->angleDelta().y() > 0) {
            v->setValue(v->value() - v->singleStep());
            QScrollBar* h = sbox->horizontalScrollBar();
            h->setValue(h->value() - h->singleStep());
        }
        return true;
    }
    if (event->type() == QEvent::KeyPress) {
        // Tab, Return and Enter in a box of the current paper move to the next box, wrapping after
        // the last one. Backtab moves to the previous box. The key is consumed so the default
        // focus chain does not run.
        const int index = boxIndex(qobject_cast<QWidget*>(watched));
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (index >= 0 && (key == Qt::Key_Tab || key == Qt::Key_Return || key == Qt::Key_Enter)) {
            focusBox(index + 1);
            return true;
        }
        if (index >= 0 && key == Qt::Key_Backtab) {
            focusBox(index - 1);
            return true;
        }
    }
    return SkinnedForm::eventFilter(watched, event);
}
