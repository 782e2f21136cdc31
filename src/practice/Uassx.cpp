/*
 * Runs Olympiad maths papers: pick a grade and a paper, draw it at random or as a fixed set from
 * the database opened in the constructor, answer in a scrolled page of questions, hand in for
 * marks and answers, print fixed papers, and switch to a full-screen mode. imgchoujuanClick reads
 * the questions into paper, newQuestionArea replaces the scroll area, and buildPaper creates one
 * QuestionControls per question in questions, which imgkeyClick marks. Full-screen state lives in
 * m_full and m_wasFull, and placeQuestionArea positions the area for either mode.
 */
#include "Uassx.h"

#include "FlatControls.h"
#include "OlympiadPage.h"
#include "controls/TImage.h"
#include "platform/Cursors.h"
#include "platform/Dialogs.h"
#include "platform/HelpViewer.h"
#include "shell/App.h"
#include "shell/Database.h"
#include "shell/DatabaseBoxes.h"
#include "shell/UDMMath.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QWheelEvent>

namespace {

QFont pixelFont(const char* family, int px, bool bold = false) {
    QFont f(QString::fromUtf8(family));
    f.setPixelSize(px);
    f.setBold(bold);
    return f;
}

// The fonts of the paper, in pixels at the desktop's usual 96 dots per inch:
// 宋体 12, 14 and 20 points.
QFont questionFont() {
    // 16 pixels is 12 points at 96 dots per inch (12 × 96 / 72); the 14 and 20 point sizes appear
    // below as 19 and 27 pixels.
    return pixelFont("宋体", 16);
}

const QString kHelpPage = QStringLiteral("奥赛数学.htm");
// The paper area in normal mode; kQuestionAreaBack is one pixel wider on each side (x 27, width
// 844) and is used once the window has left full screen.
const QRect kQuestionArea(28, 61, 842, 545);
const QRect kQuestionAreaBack(27, 61, 844, 545);
// One wheel notch and one scroll-bar arrow step both move 16 pixels.
const int kLineStep = 16; // one wheel notch

QString intro() {
    return QStringLiteral(
        "　　您的试卷如选择“随机抽取”，那么将在所选年级的\r\r奥赛题库中抽取，每次抽取的题目都不重复，您也可以"
        "直\r\r"
        "接选择特定的试卷。所有的奥赛试卷，都可以打印。\r\r    "
        "【特别说明】：您只要在题目上双击鼠标，就能看到\r\r"
        "题目解答的提示（每个题目均有提示！）。\r\r    【全屏功能】：软件支持全屏，您可以双击标题栏在\r\r"
        "全屏与非全屏模式下切换，方便查看题目。");
}

// Builds the flat tool bar buttons of full-screen mode, all with the same look; the hint becomes
// the tool tip.
QPushButton* flatButton(QWidget* parent, const QString& name, const QString& text, const QString& hint = {}) {
    auto* b = new QPushButton(text, parent);
    b->setObjectName(name);
    b->setToolTip(hint);
    b->setFlat(true);
    b->setFont(pixelFont("宋体", 14, true));
    b->setStyleSheet(QStringLiteral("QPushButton { background: #fff6d8; border: 1px solid #c9a64a; "
                                    "border-radius: 5px; padding: 2px 10px; color: #5a3a00; }"
                                    "QPushButton:hover { background: #ffe9a8; }"
                                    "QPushButton:pressed { background: #f5d270; }"));
    return b;
}

} // namespace

// Lays out the 900 × 675 window: the intro label, the title, the grade and paper lists and the
// image buttons along the bottom, then the full-screen banner and tool bar, hidden until
// enterFullScreen. Each tool bar button is wired to the same handler as its image button, so both
// modes behave alike.
Tfrmassx::Tfrmassx(App& a) : SkinnedForm(a, QStringLiteral("Tfrmassx"), {900, 675}, {30, 30}) {
    setWindowTitle(QStringLiteral("奥赛数学"));
    setFont(pixelFont("宋体", 12));
    setCursor(app.cursors().cursor(1));

    Image0 = picture(QStringLiteral("Image0"), QRect(0, 0, 900, 675));
    makeBackground(Image0);
    Image4 = picture(QStringLiteral("Image4"), kQuestionArea);
    Image4->setToolTip(QStringLiteral("双击某个题目,如果此题有提示,便会弹出相应的提示信息!"));

    lblinfo = MakeLabel(this, QStringLiteral("lblinfo"), QRect(52, 92, 800, 480), pixelFont("宋体", 24),
                        QColor(60, 40, 20), Qt::AlignLeft | Qt::AlignTop);
    lbltitle = MakeLabel(this, QStringLiteral("lbltitle"), QRect(236, 14, 540, 28),
                         pixelFont("宋体", 16, true), QColor(255, 226, 120));

    const QFont listFont = pixelFont("宋体", 14);
    auto combo = [&](QWidget* parent, const QString& name, const QRect& r) {
        auto* c = new FlatComboBox(parent);
        c->setObjectName(name);
        c->setGeometry(r);
        c->setFont(listFont);
        return c;
    };
    cmbgrade = combo(this, QStringLiteral("cmbgrade"), QRect(80, 624, 92, 26));
    cmbtype = combo(this, QStringLiteral("cmbtype"), QRect(230, 624, 96, 26));
    cmbgrade->addItems(Olympiad::gradeNames());

    imgchoujuan = imageButton(QStringLiteral("imgchoujuan"), -2, {342, 616});
    imgkey = imageButton(QStringLiteral("imgkey"), -2, {432, 616},
                         QStringLiteral("交卷后能够看到您的做题情况和相关答案！"));
    imgprint = imageButton(QStringLiteral("imgprint"), -2, {522, 616},
                           QStringLiteral("打印当前试卷（随机抽取的试卷无法打印）"));
    imgceshi = imageButton(QStringLiteral("imgceshi"), -2, {612, 616});
    imgbz = imageButton(QStringLiteral("imgbz"), -2, {702, 616}, QStringLiteral("对应帮助"));
    imgclose = imageButton(QStringLiteral("imgclose"), -2, {792, 616}, QStringLiteral("关闭"));
    imgmini = imageButton(QStringLiteral("imgmini"), -2, {826, 13}, QStringLiteral("最小化"));
    imgexit = imageButton(QStringLiteral("imgexit"), -2, {860, 13}, QStringLiteral("返回"));
    finishSkin();

    // The full-screen banner and tool bar.
    pnltop = new QWidget(this);
    pnltop->setObjectName(QStringLiteral("pnltop"));
    pnltop->setAutoFillBackground(true);
    pnltop->setStyleSheet(QStringLiteral("QWidget#pnltop { background: #1d4f8c; }"));
    Label3 = MakeLabel(pnltop, QStringLiteral("Label3"), QRect(16, 0, 700, 40), pixelFont("黑体", 20, true),
                       QColor(255, 226, 120));
    Label3->setText(QStringLiteral("Quorvel──【奥赛数学】全屏模式！"));
    Label3->installEventFilter(this);
    pnltop->hide();

    pnlbutton = new QWidget(this);
    pnlbutton->setObjectName(QStringLiteral("pnlbutton"));
    pnlbutton->setAutoFillBackground(true);
    pnlbutton->setStyleSheet(QStringLiteral("QWidget#pnlbutton { background: #dcecfb; }"));
    const QFont barFont = pixelFont("宋体", 14, true);
    MakeLabel(pnlbutton, QStringLiteral("Label1"), QRect(12, 9, 72, 26), barFont, QColor(0, 0, 128))
        ->setText(QStringLiteral("选择年级"));
    cmbgrade1 = combo(pnlbutton, QStringLiteral("cmbgrade1"), QRect(86, 9, 92, 26));
    cmbgrade1->addItems(Olympiad::gradeNames());
    MakeLabel(pnlbutton, QStringLiteral("Label2"), QRect(190, 9, 40, 26), barFont, QColor(0, 0, 128))
        ->setText(QStringLiteral("试卷"));
    cmbtype1 = combo(pnlbutton, QStringLiteral("cmbtype1"), QRect(230, 9, 96, 26));
    btnlb = flatButton(pnlbutton, QStringLiteral("btnlb"), QStringLiteral("抽取试卷"),
                       QStringLiteral("可以随机抽取本年级的题目"));
    btnlb->setGeometry(344, 6, 100, 32);
    // The tool bar's hand-in and print buttons reuse the tool tips of the matching image buttons.
    btnlbupd =
        flatButton(pnlbutton, QStringLiteral("btnlbupd"), QStringLiteral("我要交卷"), imgkey->toolTip());
    btnlbupd->setGeometry(452, 6, 100, 32);
    FlatButton1 =
        flatButton(pnlbutton, QStringLiteral("FlatButton1"), QStringLiteral("打印试卷"), imgprint->toolTip());
    FlatButton1->setGeometry(560, 6, 100, 32);
    btnfull = flatButton(pnlbutton, QStringLiteral("btnfull"), QStringLiteral("退出全屏"));
    btnfull->setGeometry(668, 6, 100, 32);
    pnlbutton->hide();

    // btnsentence1 stays hidden; it only carries the skin icon that buildPaper copies onto every
    // hint button.
    btnsentence1 = new QPushButton(this);
    btnsentence1->setObjectName(QStringLiteral("btnsentence1"));
    const QPixmap glyph = skinPicture(QStringLiteral("btnsentence1"));
    if (!glyph.isNull())
        btnsentence1->setIcon(QIcon(glyph));
    btnsentence1->hide();

    connect(cmbgrade, &QComboBox::activated, this, [this] { gradeChange(cmbgrade); });
    connect(cmbgrade1, &QComboBox::activated, this, [this] { gradeChange(cmbgrade1); });
    connect(imgchoujuan, &TImage::clicked, this, [this] { imgchoujuanClick(); });
    connect(btnlb, &QPushButton::clicked, this, [this] { btnlbClick(); });
    connect(imgkey, &TImage::clicked, this, [this] { imgkeyClick(); });
    connect(btnlbupd, &QPushButton::clicked, this, [this] { imgkeyClick(); });
    connect(imgprint, &TImage::clicked, this, [this] { imgprintClick(); });
    connect(FlatButton1, &QPushButton::clicked, this, [this] { imgprintClick(); });
    connect(imgceshi, &TImage::clicked, this, [this] { enterFullScreen(); });
    connect(btnfull, &QPushButton::clicked, this, [this] { leaveFullScreen(); });
    // Double-clicking the background, or the title through eventFilter, enters full screen.
    connect(Image0, &TImage::doubleClicked, this, [this] { enterFullScreen(); });
    lbltitle->installEventFilter(this);
    connect(imgbz, &TImage::clicked, this, [this] { helpClick(); });
    connect(imgmini, &TImage::clicked, this, [this] { showMinimized(); });
    connect(imgclose, &TImage::clicked, this, [this] { close(); });
    connect(imgexit, &TImage::clicked, this, [this] { close(); });

    // The papers come from the fun-material database on a connection of their own.
    TDMMath* dm = app.DMMath.get();
    // The database is opened once here and m_opened is checked on every draw, so after a failed
    // open each draw ends without a paper.
    m_opened = dm && dm->openZstz(dm->adoconAssx);
    if (!m_opened)
        DatabaseBoxes::show(app.dialogs(), this, DatabaseBoxes::Box::C);
}

Tfrmassx::~Tfrmassx() = default;

// The Olympiad reads take a 1-based grade: list index 0 is grade 1.
int Tfrmassx::grade() const {
    return cmbgrade->currentIndex() + 1;
}

void Tfrmassx::showEvent(QShowEvent* e) {
    SkinnedForm::showEvent(e);
    FormShow();
}

// A show while in full screen or with a paper area present changes nothing. Otherwise the intro is
// shown, its \r turned into \n for the label, and the first grade selected; closeEvent deletes the
// area, so a reopened window starts here again.
void Tfrmassx::FormShow() {
    if (m_full || scrollbox)
        return; // shown again after being minimised: the paper stays
    QString text = intro();
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    lblinfo->setText(text);
    lblinfo->show();
    cmbgrade->setCurrentIndex(0);
    gradeChange(cmbgrade);
}

// Keeps the main lists and the tool bar lists in step: both grade lists take the source's index,
// and both paper lists are refilled for that grade with the first paper chosen. The blockers keep
// these programmatic changes from emitting the lists' signals.
void Tfrmassx::gradeChange(FlatComboBox* source) {
    const int index = source->currentIndex();
    // Both grade lists show the same grade; both paper lists that grade's papers.
    for (FlatComboBox* g : {cmbgrade, cmbgrade1}) {
        QSignalBlocker block(g);
        g->setCurrentIndex(index);
    }
    for (FlatComboBox* t : {cmbtype, cmbtype1}) {
        QSignalBlocker block(t);
        t->clear();
        t->addItems(Olympiad::paperNames(index + 1));
        t->setCurrentIndex(0);
    }
}

// Drawing from the tool bar copies its choices into the main lists first, because imgchoujuanClick
// reads only cmbgrade and cmbtype.
void Tfrmassx::btnlbClick() {
    if (cmbgrade->currentIndex() != cmbgrade1->currentIndex()) {
        cmbgrade->setCurrentIndex(cmbgrade1->currentIndex());
        gradeChange(cmbgrade);
    }
    cmbtype->setCurrentIndex(cmbtype1->currentIndex());
    imgchoujuanClick();
}

// Deleting the old scroll area also deletes every question widget on its page, so questions is
// cleared with it. The page keeps the size buildPaper gives it, since widgetResizable is off, and
// the area stays hidden until buildPaper shows it.
void Tfrmassx::newQuestionArea() {
    delete scrollbox;
    questions.clear();
    scrollbox = new QScrollArea(this);
    scrollbox->setObjectName(QStringLiteral("scrollbox"));
    scrollbox->setFrameShape(QFrame::NoFrame);
    scrollbox->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scrollbox->setWidgetResizable(false);
    scrollbox->viewport()->installEventFilter(this);
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("page"));
    page->setAutoFillBackground(true);
    QPalette white = page->palette();
    white.setColor(QPalette::Window, Qt::white);
    page->setPalette(white);
    scrollbox->setWidget(page);
    scrollbox->setPalette(white);
    scrollbox->hide();
    placeQuestionArea();
}

// Resets before reading: a new area, an empty paper and handedIn false. paperSet 0 draws at random
// and a positive set reads that fixed paper; a negative set or an unopened database stops with the
// empty, hidden area.
void Tfrmassx::imgchoujuanClick() {
    lblinfo->hide();
    const QString gradeName = cmbgrade->currentText();
    const QString paperName = cmbtype->currentText();
    lbltitle->setText(Olympiad::paperTitle(gradeName, paperName));
    newQuestionArea();
    app.playSound(QStringLiteral("Data\\bgsnd\\shijuan.WAV"));
    paper.clear();
    handedIn = false;
    paperSet = Olympiad::setOf(paperName);
    if (!m_opened || paperSet < 0)
        return;
    Dataset q(&app.DMMath->adoconAssx);
    const bool read = paperSet == 0 ? Olympiad::readRandom(q, grade(), app.random(), paper)
                                    : Olympiad::readSet(q, grade(), paperSet, paper);
    if (!read)
        return;
    buildPaper();
}

// Lays the questions out top to bottom on the page, each with a label, an answer field lying over
// it, a hidden mark and answer, a hint button and an optional picture at the right edge; the page
// is then sized to the lowest answer or picture.
void Tfrmassx::buildPaper() {
    QWidget* page = scrollbox->widget();
    scrollbox->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The scroll bar is forced on first so its width is known: with a 17-pixel bar the page is 842
    // − 17 = 825 pixels wide.
    const int pageWidth = kQuestionArea.width() - scrollbox->verticalScrollBar()->sizeHint().width();
    const QFont font = questionFont();
    // Answer fields are 50 pixels wide and as tall as the bold 16-pixel font plus 4.
    const QSize editSize(50, QFontMetrics(pixelFont("宋体", 16, true)).height() + 4);
    QWidget* previous = nullptr; // the previous question label
    int bottom = 0;
    for (int i = 1; i <= paper.size(); ++i) {
        const Olympiad::Question& item = paper[i - 1];
        QuestionControls c;
        // The first question starts 10 pixels down; each later one starts 15 pixels below the
        // previous label.
        const int top = previous ? previous->geometry().bottom() + 1 + 15 : 10;

        QPixmap pic;
        if (!item.picture.isEmpty())
            pic.loadFromData(item.picture);
        int labelWidth = pageWidth - 2;
        // Starting height: 110 for a question text with a line break, 80 otherwise.
        int labelHeight =
            item.topic.contains(QLatin1Char('\n')) || item.topic.contains(QLatin1Char('\r')) ? 110 : 80;
        if (!pic.isNull()) {
            // Pictures taller than 380 are scaled to 380 high, keeping their shape, and set flush
            // with the right edge just under the previous label, 15 pixels above this label's top.
            if (pic.height() > 380)
                pic = pic.scaledToHeight(380, Qt::SmoothTransformation);
            c.picture = new TImage(page);
            c.picture->setObjectName(QStringLiteral("imgtopic%1").arg(i));
            c.picture->setPicture(pic);
            c.picture->setGeometry(pageWidth - pic.width(), previous ? previous->geometry().bottom() + 1 : 1,
                                   pic.width(), pic.height());
            // The label takes the width left of the picture rounded down to a multiple of 8: 825 −
            // 300 = 525 gives 520. The picture's height becomes the label's starting height.
            labelWidth = (pageWidth - pic.width()) / 8 * 8;
            labelHeight = pic.height();
        }

        const QString text = Olympiad::questionText(i, item.topic);
        c.label = new OlympiadQuestionLabel(page);
        c.label->setObjectName(QStringLiteral("lbltopic%1").arg(i));
        c.label->setFont(font);
        c.label->setText(text);
        c.label->setToolTip(item.hint);
        // Tall enough for the whole text and the answer line under it.
        labelHeight = qMax(labelHeight, OlympiadPage::textHeight(text, font, labelWidth) + 28);
        const QRect box = OlympiadPage::answerBox(text, font, labelWidth, editSize);
        // The label also grows to hold the answer box with 28 pixels beneath it.
        labelHeight = qMax(labelHeight, box.bottom() + 1 + 28);
        c.label->setGeometry(1, top, labelWidth, labelHeight);
        const int index = i - 1;
        connect(c.label, &OlympiadQuestionLabel::doubleClicked, this,
                [this, index] { questionDoubleClick(index); });

        // The answer label overlaps the last 15 pixels of the question label and is shown only
        // after hand-in.
        c.answer = MakeLabel(page, QStringLiteral("lblanswer%1").arg(i),
                             QRect(2, c.label->geometry().bottom() + 1 - 15, 250, 25),
                             pixelFont("宋体", 19, true), Qt::red);
        c.answer->hide();

        c.edit = new QLineEdit(page);
        c.edit->setObjectName(QStringLiteral("txtanswer%1").arg(i));
        c.edit->setFrame(false);
        c.edit->setFont(pixelFont("宋体", 16, true));
        c.edit->setAlignment(Qt::AlignCenter);
        c.edit->setCursor(app.cursors().cursor(3));
        c.edit->setStyleSheet(QStringLiteral("QLineEdit { background: white; color: blue; "
                                             "border: none; border-bottom: 1px solid #8fb3e0; }"));
        // The box is in label coordinates, so it is shifted by the label's position onto the page.
        c.edit->setGeometry(box.translated(c.label->pos()));

        // The mark sits 10 pixels right of and 17 below the answer field's corner and is shown at
        // hand-in.
        c.mark = MakeLabel(page, QStringLiteral("lblmark%1").arg(i),
                           QRect(c.edit->x() + 10, c.edit->y() + 17, 50, 25), pixelFont("宋体", 27, true),
                           Qt::red);
        c.mark->hide();

        c.explanation = item.explanation;
        c.hint = new QPushButton(page);
        c.hint->setObjectName(QStringLiteral("btnhint%1").arg(i));
        c.hint->setFlat(true);
        c.hint->setIcon(btnsentence1->icon());
        if (btnsentence1->icon().isNull())
            c.hint->setText(QStringLiteral("?"));
        c.hint->setToolTip(item.explanation);
        c.hint->setGeometry(1, top - 3, 20, 20);
        c.hint->setStyleSheet(
            QStringLiteral("QPushButton { background: %1; border: 1px solid %2; border-radius: 3px; "
                           "color: white; font-weight: bold; }"
                           "QPushButton:hover { background: %3; }")
                .arg(BgrColor(14791596).name(), BgrColor(12676947).name(), BgrColor(13342358).name()));
        connect(c.hint, &QPushButton::clicked, this, [this, index] { hintButtonClick(index); });

        previous = c.label;
        // bottom follows the lowest answer label or picture, which sets the page height.
        bottom = qMax(bottom, c.answer->geometry().bottom());
        if (c.picture)
            bottom = qMax(bottom, c.picture->geometry().bottom());
        questions << c;
    }
    // The hint buttons and the boxes lie over the labels.
    for (const QuestionControls& c : std::as_const(questions)) {
        c.edit->raise();
        c.hint->raise();
    }
    page->resize(pageWidth, bottom + 20);
    scrollbox->verticalScrollBar()->setSingleStep(kLineStep);
    scrollbox->show();
    if (!questions.isEmpty())
        questions.first().edit->setFocus();
}

// Marks the typed answers against paper. The unanswered warning is asked only on the first
// hand-in, and cancelling it leaves the paper open. Each field then becomes read-only and shows
// its mark and the correct answer; a later hand-in re-marks the same text without asking.
void Tfrmassx::imgkeyClick() {
    if (questions.isEmpty()) {
        app.dialogs().message(this, Dialogs::Icon::Information, QStringLiteral("奥赛数学说明！"),
                              QStringLiteral("请先抽取试卷，然后才能交卷！"));
        return;
    }
    QStringList typed;
    for (const QuestionControls& c : std::as_const(questions))
        typed << c.edit->text();
    const Olympiad::Marks marks = Olympiad::mark(typed, paper);
    if (!handedIn && marks.unanswered > 0 &&
        app.dialogs().message(this, Dialogs::Icon::Question, Olympiad::unansweredCaption(),
                              Olympiad::unansweredText(marks.unanswered),
                              Dialogs::Buttons::OkCancel) != Dialogs::Result::Ok)
        return;
    app.playSound(QStringLiteral("Data\\bgsnd\\jiaojuan.WAV"));
    for (int i = 0; i < questions.size(); ++i) {
        const QuestionControls& c = questions[i];
        c.edit->setReadOnly(true);
        // QList::value gives false for a missing index, so a question without a result shows as
        // wrong.
        c.mark->setText(marks.right.value(i) ? Olympiad::rightMark() : Olympiad::wrongMark());
        c.mark->show();
        c.mark->raise();
        c.answer->setText(Olympiad::answerText(paper[i].answer));
        // At least 250 pixels wide, wider when the answer text needs it.
        c.answer->resize(qMax(250, c.answer->sizeHint().width()), c.answer->height());
        c.answer->show();
    }
    handedIn = true;
    app.dialogs().message(this, Dialogs::Icon::Information, Olympiad::summaryCaption(),
                          Olympiad::summaryText(marks, int(paper.size())));
}

// Printing needs a drawn paper, and a random one (paperSet 0) is refused.
void Tfrmassx::imgprintClick() {
    if (paper.isEmpty()) {
        app.dialogs().message(this, Dialogs::Icon::Information, Olympiad::printCaption(),
                              Olympiad::printNoPaperText());
        return;
    }
    if (paperSet == 0) {
        app.dialogs().message(this, Dialogs::Icon::Information, Olympiad::printCaption(),
                              Olympiad::printRandomText());
        return;
    }
    app.reports().show(this, OlympiadPage::paperReport(lbltitle->text(), paper));
}

void Tfrmassx::helpClick() {
    if (!app.help().showPage(kHelpPage))
        app.help().showIndex();
}

// Indices come from the lambdas set in buildPaper and are checked against the current paper before
// use.
void Tfrmassx::questionDoubleClick(int index) {
    if (index < 0 || index >= paper.size())
        return;
    app.dialogs().message(this, Dialogs::Icon::Information, Olympiad::hintCaption(),
                          Olympiad::hintText(paper[index].hint));
}

void Tfrmassx::hintButtonClick(int index) {
    if (index < 0 || index >= questions.size())
        return;
    app.dialogs().message(this, Dialogs::Icon::Information, Olympiad::explanationCaption(),
                          Olympiad::explanationText(questions[index].explanation));
}

// In full screen the banner sits at the top, the tool bar at the bottom and the area between, all
// window wide: at 1280 × 800 with bars of 40 and 44 the area is 1280 × 716 at y 40. Normal mode
// uses the fixed rectangles.
void Tfrmassx::placeQuestionArea() {
    if (m_full) {
        const int top = pnltop->height();
        const int bottom = height() - pnlbutton->height();
        pnltop->setGeometry(0, 0, width(), pnltop->height());
        pnlbutton->setGeometry(0, bottom, width(), pnlbutton->height());
        if (scrollbox)
            scrollbox->setGeometry(0, top, width(), bottom - top);
    } else if (scrollbox) {
        // Back from the full screen the area sits one pixel wider on each side.
        scrollbox->setGeometry(m_wasFull ? kQuestionAreaBack : kQuestionArea);
    }
}

// Copies the main choices into the tool bar, drops the window's mask, sets the bar heights and
// covers the screen, falling back to 1280 × 800 when no screen is known. Without a paper, a black
// empty area is created to fill the space between the bars.
void Tfrmassx::enterFullScreen() {
    if (m_full)
        return;
    m_full = true;
    // The tool bar starts from the window's own choices.
    cmbgrade1->setCurrentIndex(cmbgrade->currentIndex());
    cmbtype1->setCurrentIndex(cmbtype->currentIndex());
    clearMask();
    pnltop->resize(pnltop->width(), 40);
    pnlbutton->resize(pnlbutton->width(), 44);
    const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    setGeometry(s ? s->geometry() : QRect(0, 0, 1280, 800));
    if (!scrollbox) {
        // An empty, black area until a paper is drawn.
        scrollbox = new QScrollArea(this);
        scrollbox->setObjectName(QStringLiteral("scrollbox"));
        scrollbox->setFrameShape(QFrame::NoFrame);
        scrollbox->viewport()->installEventFilter(this);
        scrollbox->setStyleSheet(QStringLiteral("QScrollArea { background: black; }"));
    }
    for (QWidget* w : {static_cast<QWidget*>(pnltop), static_cast<QWidget*>(pnlbutton),
                       static_cast<QWidget*>(scrollbox)}) {
        w->show();
        w->raise();
    }
    placeQuestionArea();
}

// Restores the 900 × 675 window centred on its screen with its rounded corners. An area without
// questions is the black filler from enterFullScreen and is deleted, while a paper stays.
// m_wasFull stays true from here on.
void Tfrmassx::leaveFullScreen() {
    if (!m_full)
        return;
    m_full = false;
    m_wasFull = true;
    pnltop->hide();
    pnlbutton->hide();
    resize(900, 675);
    if (const QScreen* s = screen())
        move(s->availableGeometry().center() - rect().center());
    setRoundedRegion(QSize(30, 30));
    if (scrollbox && questions.isEmpty()) {
        delete scrollbox; // the empty black area goes with the full screen
        scrollbox = nullptr;
    }
    placeQuestionArea();
}

// Only the full-screen layout depends on the window size.
void Tfrmassx::resizeEvent(QResizeEvent* e) {
    SkinnedForm::resizeEvent(e);
    if (m_full)
        placeQuestionArea();
}

void Tfrmassx::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape) {
        // Esc leaves the full screen; it never throws the paper away.
        leaveFullScreen();
        return;
    }
    SkinnedForm::keyPressEvent(e);
}

// Double-clicking the title enters full screen and double-clicking the banner leaves it; both are
// consumed. On the paper's viewport each wheel notch of 120 moves 16 pixels: one notch away from
// the user (+120) scrolls up 16.
bool Tfrmassx::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonDblClick) {
        if (watched == lbltitle) {
            enterFullScreen();
            return true;
        }
        if (watched == Label3) {
            leaveFullScreen();
            return true;
        }
    }
    if (scrollbox && watched == scrollbox->viewport() && event->type() == QEvent::Wheel) {
        // One line per notch.
        const int notches = static_cast<QWheelEvent*>(event)->angleDelta().y() / 120;
        QScrollBar* bar = scrollbox->verticalScrollBar();
        bar->setValue(bar->value() - notches * kLineStep);
        return true;
    }
    return SkinnedForm::eventFilter(watched, event);
}

// Leaves full screen so the window closes at its normal size, and deletes the paper area so the
// next show starts from the intro in FormShow.
void Tfrmassx::closeEvent(QCloseEvent* e) {
    leaveFullScreen();
    delete scrollbox;
    scrollbox = nullptr;
    questions.clear();
    SkinnedForm::closeEvent(e);
}
