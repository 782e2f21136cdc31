/*
 * Runs a timed test over questions read from the bank dataset, with `runner` holding the state
 * (Ready, Running, HandedIn), the current position, the answers, the points and the clock. The
 * constructor builds every control at fixed pixel positions, and `imgbeginClick` starts the
 * runner, works out the points and shows the first question. `showCurrent` and `ShowTopic` then
 * move the dataset to the runner's current record, share the panel between text and picture, and
 * show only the answer controls of that question's kind. Every move (previous, next, find) calls
 * `SaveAnswer` first, so the visible answer is stored under the runner's old position. Handing in
 * passes title and time to a `Tfrmceshigo` form and closes this one.
 */
#include "Uceshi.h"

#include "FavouriteBox.h"
#include "FlatControls.h"
#include "SectionTest.h"
#include "TestReport.h"
#include "Uceshigo.h"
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
#include <QComboBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextCursor>

namespace {

// Pixel sizes do not scale with the screen's DPI the way point sizes do, so text keeps fitting the
// fixed pixel rectangles used throughout this form.
QFont pixelFont(const char* family, int px, bool bold = false) {
    QFont f(QString::fromUtf8(family));
    f.setPixelSize(px);
    f.setBold(bold);
    return f;
}

// `makeStyle` takes the shadow flag before the bold flag, the reverse of this helper's order.
// Every style made here gets the same translucent black shadow colour (alpha 90).
StyledText::Style textStyle(const char* family, int px, const QColor& colour, bool bold, bool shadow) {
    return StyledText::makeStyle(QString::fromUtf8(family), px, colour, shadow, QColor(0, 0, 0, 90), bold);
}

} // namespace

// Section mode under this class name; the bank flag takes its declared default.
Tfrmceshi::Tfrmceshi(App& a) : Tfrmceshi(a, TestRunner::Mode::Section, QStringLiteral("Tfrmceshi")) {}

// The runner is built from the mode and the app's shared test record. Its profile supplies the
// per-mode title, info text, start text and flags read throughout this form.
Tfrmceshi::Tfrmceshi(App& a, TestRunner::Mode mode, const QString& className, bool openBank)
    : SkinnedForm(a, className, {1024, 675}, {36, 36}), runner(mode, a.test) {
    // The form deletes itself once closed, so `imgkeyClick` can show the marking form and then
    // simply call `close()`.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(runner.profile().windowTitle);
    setFont(pixelFont("宋体", 12));
    QPalette silver = palette();
    silver.setColor(QPalette::Window, QColor(192, 192, 192));
    setPalette(silver);

    imgbg = picture(QStringLiteral("imgbg"), QRect(0, 0, 1024, 675));
    makeBackground(imgbg);

    lblinfo = MakeLabel(this, "lblinfo", QRect(236, 16, 430, 22), pixelFont("宋体", 14), Qt::yellow);
    lblinfo->setText(runner.profile().info);
    lbltime = MakeLabel(this, "lbltime", QRect(726, 14, 110, 26), pixelFont("宋体", 16, true), Qt::white);
    lbltime->setText(QStringLiteral("00:00:00"));
    lbltitleshow = MakeLabel(this, "lbltitleshow", QRect(30, 64, 560, 26), pixelFont("宋体", 15, true),
                             QColor(0, 0, 128));
    // Only one of `lbltitle` and `lbltitleshow` is ever visible, chosen by the profile. The
    // visible `lbltitle` is narrowed to 479 px, while the other one spans the full 560.
    lbltitle = MakeLabel(this, "lbltitle", QRect(30, 64, runner.profile().titleVisible ? 479 : 560, 26),
                         pixelFont("宋体", 15, true), QColor(0, 0, 128));
    lbltitle->setVisible(runner.profile().titleVisible);
    lbltitleshow->setVisible(!runner.profile().titleVisible);
    const QColor maroon(128, 0, 0);
    lblcurrent = MakeLabel(this, "lblcurrent", QRect(612, 60, 52, 32), pixelFont("黑体", 20, true), maroon,
                           Qt::AlignCenter);
    lblcurrent->setText(QStringLiteral("0"));
    lbltotal = MakeLabel(this, "lbltotal", QRect(730, 60, 52, 32), pixelFont("黑体", 20, true), maroon,
                         Qt::AlignCenter);
    lbltotal->setText(QStringLiteral("0"));

    // The question area: text on the left, picture on the right.
    pnltop = new QWidget(this);
    pnltop->setObjectName(QStringLiteral("pnltop"));
    pnltop->setGeometry(20, 100, 800, 340);
    txttopic = new StyledText(pnltop);
    txttopic->setObjectName(QStringLiteral("txttopic"));
    txttopic->setWordWrap(true);
    txttopic->setStyle(QStringLiteral("Title1"), textStyle("楷体_GB2312", 29, maroon, true, false));
    txttopic->setStyle(QStringLiteral("Title2"), textStyle("楷体_GB2312", 21, Qt::black, false, true));
    StyledText::Style rule = textStyle("宋体", 14, QColor(0, 0, 128), false, false);
    rule.wrap = false;
    txttopic->setStyle(QStringLiteral("Textline"), rule);
    txttopic->setStyle(QStringLiteral("Text1"), textStyle("楷体_GB2312", 20, Qt::black, false, true));
    txttopic->setStyle(QStringLiteral("Text2"), textStyle("楷体_GB2312", 21, maroon, true, true));
    txttopic->setLineSpacing(6);
    splimg = new QFrame(pnltop);
    splimg->setObjectName(QStringLiteral("splimg"));
    splimg->setStyleSheet(QStringLiteral("background: #b9cde5;"));
    dbimg = new TImage(pnltop);
    dbimg->setObjectName(QStringLiteral("dbimg"));
    dbimg->setAttribute(Qt::WA_TranslucentBackground, false);
    dbimg->setAutoFillBackground(true);
    dbimg->setStyleSheet(QStringLiteral("background: white;"));
    LabelShow = MakeLabel(pnltop, "LabelShow", QRect(), pixelFont("楷体_GB2312", 21, true), maroon,
                          Qt::AlignRight | Qt::AlignVCenter);
    LabelShow->setVisible(runner.profile().showsPoints);
    // No picture yet, so the text takes the whole panel width.
    layoutQuestionArea(0);

    // The answer area.
    lblname =
        MakeLabel(this, "lblname", QRect(60, 470, 420, 34), pixelFont("楷体_GB2312", 21, true), Qt::blue);
    txtkey = new QPlainTextEdit(this);
    txtkey->setObjectName(QStringLiteral("txtkey"));
    txtkey->setGeometry(46, 458, 332, 196);
    txtkey->setFont(pixelFont("宋体", 24, true));
    txtkey->setFrameShape(QFrame::NoFrame);
    txtkey->viewport()->setCursor(app.cursors().cursor(3));
    // The `QSignalBlocker` stops `setPlainText` from re-entering this handler. For example,
    // pasting 120 characters keeps the first 100 and puts the cursor at the end.
    connect(txtkey, &QPlainTextEdit::textChanged, this, [this] {
        // At most 100 characters, as the edit box allows.
        const QString t = txtkey->toPlainText();
        if (t.size() > 100) {
            QSignalBlocker block(txtkey);
            txtkey->setPlainText(t.left(100));
            txtkey->moveCursor(QTextCursor::End);
        }
    });
    // The on-screen keyboard picture; its size and key rectangles come from `SectionTest`, so both
    // agree.
    imgfh = picture(QStringLiteral("imgfh"), QRect(QPoint(390, 452), SectionTest::keyboardSize()));
    // `bjshp` is the hover outline and `bjbel` the pressed outline of a key. Both ignore the
    // mouse, so the key labels under them keep getting their Enter, Leave and press events.
    bjshp = new QFrame(this);
    bjshp->setObjectName(QStringLiteral("bjshp"));
    bjshp->setStyleSheet(QStringLiteral("QFrame#bjshp { border: 2px solid aqua; background: transparent; }"));
    bjshp->setAttribute(Qt::WA_TransparentForMouseEvents);
    bjshp->hide();
    bjbel = new QFrame(this);
    bjbel->setObjectName(QStringLiteral("bjbel"));
    bjbel->setFrameShape(QFrame::Panel);
    bjbel->setFrameShadow(QFrame::Sunken);
    bjbel->setLineWidth(2);
    bjbel->setAttribute(Qt::WA_TransparentForMouseEvents);
    bjbel->hide();
    // One transparent label per key. Its tooltip holds the text that gets inserted, and its
    // rectangle is `keyRect` shifted by the keyboard picture's position. The event filter turns
    // hover, press and release on it into outlines and clicks.
    const QStringList keyTexts = SectionTest::keyboardKeys();
    for (int i = 0; i < keyTexts.size(); ++i) {
        auto* k = new QLabel(this);
        k->setObjectName(QStringLiteral("lblkey%1").arg(i + 1));
        k->setProperty("Tag", 1);
        k->setToolTip(keyTexts[i]);
        k->setGeometry(SectionTest::keyRect(i).translated(imgfh->pos()));
        k->setAttribute(Qt::WA_TranslucentBackground);
        k->setCursor(app.cursors().cursor(1));
        k->installEventFilter(this);
        keys << k;
    }

    // Choice ids 0…3 become the letters A…D in `SaveAnswer`; judge id 0 is right and 1 is wrong.
    m_choices = new QButtonGroup(this);
    m_judge = new QButtonGroup(this);
    const QFont letterFont = pixelFont("楷体_GB2312", 20, true);
    const QFont optionFont = pixelFont("楷体_GB2312", 20);
    // Pointers to the member pointers let one loop create and assign all four letter, radio and
    // option sets.
    QRadioButton** radios[] = {&rba, &rbb, &rbc, &rbd};
    QLabel** letters[] = {&lba, &lbb, &lbc, &lbd};
    QLabel** items[] = {&lblitema, &lblitemb, &lblitemc, &lblitemd};
    for (int i = 0; i < 4; ++i) {
        const QChar c(u'a' + i);
        *letters[i] = MakeLabel(this, QStringLiteral("lb%1").arg(c).toLatin1().constData(), QRect(),
                                letterFont, Qt::black);
        (*letters[i])->setText(QString(QChar(u'A' + i)) + QLatin1Char(':'));
        *radios[i] = new QRadioButton(this);
        (*radios[i])->setObjectName(QStringLiteral("rb%1").arg(c));
        // The id is the option's position, so `checkedId()` maps straight back to a letter.
        m_choices->addButton(*radios[i], i);
        *items[i] = MakeLabel(this, QStringLiteral("lblitem%1").arg(c).toLatin1().constData(), QRect(),
                              optionFont, Qt::black);
        (*items[i])->setWordWrap(true);
        (*items[i])->installEventFilter(this);
    }
    const QFont markFont = pixelFont("黑体", 34, true);
    rbright = new QRadioButton(this);
    rbright->setObjectName(QStringLiteral("rbright"));
    rbright->setGeometry(110, 530, 17, 17);
    lblright = MakeLabel(this, "lblright", QRect(132, 512, 60, 52), markFont, Qt::black);
    lblright->setText(QStringLiteral("√"));
    rbwrong = new QRadioButton(this);
    rbwrong->setObjectName(QStringLiteral("rbwrong"));
    rbwrong->setGeometry(310, 530, 17, 17);
    lblwrong = MakeLabel(this, "lblwrong", QRect(332, 512, 60, 52), markFont, Qt::black);
    lblwrong->setText(QStringLiteral("×"));
    m_judge->addButton(rbright, 0);
    m_judge->addButton(rbwrong, 1);
    for (QLabel* l : {lblright, lblwrong})
        l->installEventFilter(this);
    // These widgets can hold the focus; filtering them lets F3 and F4 reach `handleFunctionKey`
    // before the widget itself uses the key.
    for (QWidget* w : {static_cast<QWidget*>(txtkey), static_cast<QWidget*>(rba), static_cast<QWidget*>(rbb),
                       static_cast<QWidget*>(rbc), static_cast<QWidget*>(rbd), static_cast<QWidget*>(rbright),
                       static_cast<QWidget*>(rbwrong)})
        w->installEventFilter(this);

    // The buttons down the right side and across the top.
    imgbegin = imageButton(QStringLiteral("imgbegin"), -6, {852, 104});
    imgpre =
        imageButton(QStringLiteral("imgpre"), -6, {852, 158}, QStringLiteral("按功能键F3也能查看上一题"));
    imgnext =
        imageButton(QStringLiteral("imgnext"), -6, {852, 212}, QStringLiteral("按功能键F4也能查看下一题"));
    imgchasel = imageButton(QStringLiteral("imgchasel"), -2, {852, 266});
    imghint = imageButton(QStringLiteral("imghint"), -2, {852, 318},
                          QStringLiteral("如果本题有提示，点击此处可以弹出相应提示。"));
    imgfav = imageButton(QStringLiteral("imgfav"), -2, {852, 370},
                         QStringLiteral("将重要的题加入收藏，可以通过收藏夹进行题目查看和管理！"));
    imgprint = imageButton(QStringLiteral("imgprint"), -2, {852, 422});
    imgkey = imageButton(QStringLiteral("imgkey"), -2, {852, 478}, QStringLiteral("做完题目后，请点我！！"));
    // An overlay on top of the hand-in button, shown only in the Ready state (see `showState`).
    // Clicking it still calls `imgkeyClick`, which then explains that the test has not started.
    imgkey3 = picture(QStringLiteral("imgkey3"), QRect(imgkey->geometry()));
    imgkey3->setToolTip(QStringLiteral("做完题目后，请点我！！"));
    imgkey3->setCursor(app.cursors().cursor(1));
    imgbz = imageButton(QStringLiteral("imgbz"), -2, {852, 548}, QStringLiteral("对应帮助"));
    imgclose = imageButton(QStringLiteral("imgclose"), -2, {852, 602}, QStringLiteral("关闭"));
    imghelp = imageButton(QStringLiteral("imghelp"), -2, {914, 12}, QStringLiteral("对应帮助"));
    imgmini = imageButton(QStringLiteral("imgmini"), -2, {948, 12}, QStringLiteral("最小化"));
    imgexit = imageButton(QStringLiteral("imgexit"), -2, {982, 12}, QStringLiteral("返回"));
    // Raised after all the buttons are made, so it stays above `imgkey`.
    imgkey3->raise();

    // The find panel.
    pnlkeyok = new QFrame(this);
    pnlkeyok->setObjectName(QStringLiteral("pnlkeyok"));
    pnlkeyok->setGeometry(262, 170, 316, 158);
    pnlkeyok->setStyleSheet(QStringLiteral("QFrame#pnlkeyok { background: #3f78d0; border: none; }"));
    auto* header = MakeLabel(pnlkeyok, "lblfindtitle", QRect(12, 4, 250, 26),
                             pixelFont("楷体_GB2312", 17, true), Qt::white);
    header->setText(QStringLiteral("查找指定的题目！"));
    imgkeyclose = picture(QStringLiteral("imgkeyclose"), QRect(284, 5, 24, 24), pnlkeyok);
    imgkeyclose->setToolTip(QStringLiteral("关闭"));
    imgkeyclose->setMouseTracking(true);
    // `imgkeyclose1` and `imgkeyclose2` are the hover and pressed looks of the close button. They
    // ignore the mouse, so `imgkeyclose` gets every event, and they are found by name in
    // `eventFilter` and `imgkeycloseClick`.
    for (int k = 1; k <= 2; ++k) {
        TImage* look = picture(QStringLiteral("imgkeyclose%1").arg(k), imgkeyclose->geometry(), pnlkeyok);
        look->setAttribute(Qt::WA_TransparentForMouseEvents);
        look->hide();
    }
    imgkeyclose->raise();
    imgkeyclose->installEventFilter(this);
    pnlfind = new QFrame(pnlkeyok);
    pnlfind->setObjectName(QStringLiteral("pnlfind"));
    pnlfind->setGeometry(6, 34, 304, 118);
    pnlfind->setStyleSheet(QStringLiteral("QFrame#pnlfind { background: #fff8e1; border-radius: 6px; }"));
    auto* prompt = MakeLabel(pnlfind, "lblfind", QRect(14, 10, 270, 26), pixelFont("楷体_GB2312", 17, true),
                             QColor(60, 50, 70));
    prompt->setText(QStringLiteral("选择要查找的题号："));
    cmbfind = new FlatComboBox(pnlfind);
    cmbfind->setObjectName(QStringLiteral("cmbfind"));
    cmbfind->setGeometry(16, 52, 150, 30);
    // The panel's style sheet would otherwise hand down its own font.
    cmbfind->setStyleSheet(QStringLiteral("font-family: \"宋体\"; font-size: 16px;"));
    cmbfind->setMaxVisibleItems(12);
    btnfind = new QPushButton(QStringLiteral(" 查 找"), pnlfind);
    btnfind->setObjectName(QStringLiteral("btnfind"));
    btnfind->setGeometry(186, 50, 100, 34);
    btnfind->setFont(pixelFont("楷体_GB2312", 18, true));
    btnfind->setStyleSheet(QStringLiteral(
        "QPushButton { background: #ff9a2e; color: white; border: 1px solid #c96a10; border-radius: 8px; }"
        "QPushButton:hover { background: #ffb055; } QPushButton:pressed { background: #e0801a; }"));
    setRoundedRegion(pnlkeyok, {12, 12});
    pnlkeyok->hide();

    finishSkin();

    // Ready: start button ready, previous and next disabled, the hand-in covered.
    showState();
    hideAnswerControls();
    lblname->setText(QStringLiteral("请在此处答题！"));

    // One-second ticks advance the runner's clock.
    Timer1.setInterval(1000);
    connect(&Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
    connect(imgbegin, &TImage::clicked, this, [this] { imgbeginClick(); });
    connect(imgpre, &TImage::clicked, this, [this] { imgpreClick(); });
    connect(imgnext, &TImage::clicked, this, [this] { imgnextClick(); });
    connect(imgkey, &TImage::clicked, this, [this] { imgkeyClick(); });
    connect(imgkey3, &TImage::clicked, this, [this] { imgkeyClick(); });
    connect(imghint, &TImage::clicked, this, [this] { imghintClick(); });
    connect(imgfav, &TImage::clicked, this, [this] { imgfavClick(); });
    connect(imgprint, &TImage::clicked, this, [this] { imgprintClick(); });
    connect(imgchasel, &TImage::clicked, this, [this] { showFindPanel(); });
    connect(imgbz, &TImage::clicked, this, [this] { helpClick(); });
    connect(imghelp, &TImage::clicked, this, [this] { helpClick(); });
    connect(imgmini, &TImage::clicked, this, [this] { showMinimized(); });
    connect(imgclose, &TImage::clicked, this, [this] { close(); });
    connect(imgexit, &TImage::clicked, this, [this] { close(); });
    connect(btnfind, &QPushButton::clicked, this, [this] { btnfindClick(); });
    // Double-clicking the background, the picture, the text or (through the filter) the points
    // label opens the find panel.
    connect(imgbg, &TImage::doubleClicked, this, [this] { showFindPanel(); });
    connect(dbimg, &TImage::doubleClicked, this, [this] { showFindPanel(); });
    connect(txttopic, &StyledText::doubleClicked, this, [this] { showFindPanel(); });
    connect(txttopic, &StyledText::rightClicked, this, [this] { txttopicRightClick(); });
    LabelShow->installEventFilter(this);

    // The runner reads the bank of the edition in use.
    TDMMath* dm = app.DMMath.get();
    // A failed open only shows a message; the form still comes up. The question dataset is bound
    // to the contest connection below either way.
    if (openBank && (!dm || !dm->openBank(dm->adocontest, app.session.gEdition)))
        app.dialogs().message(this, Dialogs::Icon::Error, QStringLiteral("题库文件丢失或损坏"),
                              QStringLiteral("没有找到对应的题库文件（或者是您的题库结构已经损坏）！\r"
                                             "您可以从其它地方拷贝一个题库文件到软件的data目录中。"));
    if (dm && dm->adoquetest.connection() != &dm->adocontest)
        dm->adoquetest.setConnection(&dm->adocontest);
}

Tfrmceshi::~Tfrmceshi() = default;

// Every record this form reads goes through this dataset. Its current record is the shared
// position that `ShowTopic`, the hint and the favourite actions use, so it must be moved before
// they run.
Dataset& Tfrmceshi::query() {
    return app.DMMath->adoquetest;
}

// Siblings 1…4 are alternate looks of a button. Only look `k` is shown, moved onto the button, and
// any other `k` hides them all. `showState` uses 1 when the action is possible and 4 when it is
// not.
void Tfrmceshi::setLook(TImage* button, int k) {
    for (int i = 1; i <= 4; ++i)
        if (TImage* s = sibling(button, i)) {
            if (i == k) {
                s->move(button->pos());
                s->show();
            } else {
                s->hide();
            }
        }
}

bool Tfrmceshi::showsLook(TImage* button, int k) const {
    const TImage* s = sibling(button, k);
    return s && !s->isHidden();
}

// Refreshes the position text and the button looks from the runner; call it after every change of
// the runner's state or position.
void Tfrmceshi::showState() {
    const bool ready = runner.state() == TestRunner::State::Ready;
    lblcurrent->setText(runner.currentText());
    setLook(imgbegin, ready ? 1 : 4);
    setLook(imgpre, runner.canGoBack() ? 1 : 4);
    setLook(imgnext, runner.canGoOn() ? 1 : 4);
    imgkey3->setVisible(ready);
}

QString Tfrmceshi::paperTitle() const {
    return app.test.testtitle;
}

// Returns the width to set aside for the picture. A picture that is not stretched is centred
// instead.
int Tfrmceshi::fitPicture(QPixmap& pm) const {
    const SectionTest::PictureFit fit = SectionTest::pictureFit(pm.size());
    dbimg->setStretch(fit.stretch);
    dbimg->setCenter(!fit.stretch);
    return fit.width;
}

// Runs on every show, so font settings changed elsewhere are applied when the form appears again.
void Tfrmceshi::showEvent(QShowEvent* e) {
    SkinnedForm::showEvent(e);
    FormShow();
}

void Tfrmceshi::FormShow() {
    app.playSound(QStringLiteral("Data\\bgsnd\\ling.WAV"));
    // Sizes are clamped to 6…72 pt, so a stored 100 becomes 72.
    const TTopicFonts& f = app.session.gTopicFonts;
    // The style sheet carries the answer font, so the box's frame and font agree.
    txtkey->setStyleSheet(QStringLiteral("QPlainTextEdit { background: #fffdf2; border: 2px solid #8fb3e0; "
                                         "border-radius: 6px; font-family: \"%1\"; font-size: %2pt; "
                                         "font-weight: bold; color: %3; }")
                              .arg(f.KeyFontCS)
                              .arg(qBound(6, f.KeySizeCS, 72))
                              .arg(BgrColor(f.KeyColorCS).name()));
    StyledText::Style topic;
    topic.font = QFont(f.TopicFontCS);
    topic.font.setPointSize(qBound(6, f.TopicSizeCS, 72));
    topic.color = BgrColor(f.TopicColorCS);
    txttopic->setDefaultStyle(topic);
}

// Worked example, panel 800×340 with a 300 px picture: the divider is 2 px wide, so the picture
// sits at x 500, the divider at x 498 and the text area is 498 px. That gives the text 474×292 at
// (14, 10) and the points label 470×30 at y 304. With no picture the divider is 0 and the text
// gets 776 px.
void Tfrmceshi::layoutQuestionArea(int pictureWidth) {
    const int w = pnltop->width(), h = pnltop->height();
    const int split = pictureWidth > 0 ? 2 : 0;
    dbimg->setGeometry(w - pictureWidth, 0, pictureWidth, h);
    dbimg->setVisible(pictureWidth > 0);
    splimg->setGeometry(w - pictureWidth - split, 0, split, h);
    splimg->setVisible(split > 0);
    const int textWidth = w - pictureWidth - split;
    txttopic->setGeometry(14, 10, qMax(0, textWidth - 24), h - 48);
    LabelShow->setGeometry(14, h - 36, qMax(0, textWidth - 28), 30);
}

// Clears the picture and gives the full width back to the text.
void Tfrmceshi::collapsePicture() {
    dbimg->setPicture(QPixmap());
    layoutQuestionArea(0);
}

// Hides the controls of all three answer kinds. `ShowTopic` then shows only one kind, and
// `SaveAnswer` decides what to store from which kind is not hidden.
void Tfrmceshi::hideAnswerControls() {
    for (QWidget* w :
         {static_cast<QWidget*>(txtkey), static_cast<QWidget*>(imgfh), static_cast<QWidget*>(rbright),
          static_cast<QWidget*>(rbwrong), static_cast<QWidget*>(lblright), static_cast<QWidget*>(lblwrong),
          static_cast<QWidget*>(bjshp), static_cast<QWidget*>(bjbel)})
        w->hide();
    for (QLabel* k : std::as_const(keys))
        k->hide();
    for (QWidget* w :
         {static_cast<QWidget*>(rba), static_cast<QWidget*>(rbb), static_cast<QWidget*>(rbc),
          static_cast<QWidget*>(rbd), static_cast<QWidget*>(lba), static_cast<QWidget*>(lbb),
          static_cast<QWidget*>(lbc), static_cast<QWidget*>(lbd), static_cast<QWidget*>(lblitema),
          static_cast<QWidget*>(lblitemb), static_cast<QWidget*>(lblitemc), static_cast<QWidget*>(lblitemd)})
        w->hide();
}

// An exclusive group will not let its checked button be unchecked, so exclusivity is turned off
// while clearing and then restored.
void Tfrmceshi::uncheck(QButtonGroup* group) {
    group->setExclusive(false);
    for (QAbstractButton* b : group->buttons())
        b->setChecked(false);
    group->setExclusive(true);
}

// Reads each question's raw points in the runner's order. A record that cannot be found counts 0.
// The dataset's current record is restored afterwards, but only when it was a positive record
// number. The flag given to `paperPoints` is true unless the test's `testnandu` is "0".
void Tfrmceshi::computePoints() {
    if (!runner.profile().showsPoints)
        return;
    Dataset& q = query();
    const int here = q.recNo();
    QList<int> raw;
    for (int k = 1; k <= runner.count(); ++k)
        raw << (q.moveTo(runner.record(k)) ? int(q.integer(QStringLiteral("题目分数"))) : 0);
    if (here > 0)
        q.moveTo(here);
    runner.setPoints(SectionTest::paperPoints(raw, app.test.testnandu != QLatin1String("0")));
}

// If the record cannot be found, only the picture is cleared; the text and answer controls are
// left as they were.
void Tfrmceshi::showCurrent() {
    showState();
    if (query().moveTo(runner.currentRecord()))
        ShowTopic();
    else
        collapsePicture();
}

// Reads the dataset's current record, so `query()` must already sit on the runner's current
// question.
void Tfrmceshi::ShowTopic() {
    Dataset& q = query();
    // 1. The picture decides how much room the text gets.
    QPixmap pm;
    const QByteArray blob = q.blob(QStringLiteral("题目用图"));
    // An empty or unreadable blob leaves the pixmap null, which collapses the picture area.
    if (!blob.isEmpty())
        pm.loadFromData(blob);
    if (!pm.isNull()) {
        const int width = fitPicture(pm);
        dbimg->setPicture(pm);
        layoutQuestionArea(width);
    } else {
        collapsePicture();
    }
    // 2, 3. The question and its points.
    hideAnswerControls();
    txttopic->setText(q.text(QStringLiteral("题目")));
    if (runner.profile().showsPoints)
        LabelShow->setText(QStringLiteral("本题分数：") + QString::number(runner.points(runner.index())) +
                           QStringLiteral("分"));
    // 4. The answer controls of its kind, with the answer given before.
    const QString stored = runner.answer(runner.index());
    // Kind 0 is a typed answer with the keyboard, 1 a four-way choice and 2 a right/wrong mark.
    // Any other value shows no answer controls, so `SaveAnswer` then stores nothing.
    switch (q.integer(QStringLiteral("题目类型"))) {
    case 0:
        txtkey->setPlainText(stored);
        txtkey->moveCursor(QTextCursor::End);
        txtkey->show();
        imgfh->show();
        // Raised above the keyboard picture so the key labels, not the picture, get the mouse.
        for (QLabel* k : std::as_const(keys)) {
            k->show();
            k->raise();
        }
        txtkey->setFocus();
        break;
    case 1: {
        QStringList options;
        // Option texts come from columns `题目A` … `题目D`.
        for (int i = 0; i < 4; ++i)
            options << SectionTest::optionText(q.text(QStringLiteral("题目") + QChar(u'A' + i)), i);
        const SectionTest::OptionLayout l = SectionTest::runnerLayout(options);
        QRadioButton* radios[] = {rba, rbb, rbc, rbd};
        QLabel* letters[] = {lba, lbb, lbc, lbd};
        QLabel* items[] = {lblitema, lblitemb, lblitemc, lblitemd};
        for (int i = 0; i < 4; ++i) {
            items[i]->setText(options[i]);
            items[i]->setStyleSheet(QStringLiteral("color: black; background: transparent;"));
            // Options past the layout's count get text but stay hidden.
            if (i >= l.count)
                continue;
            const SectionTest::OptionPlace& p = l.places[i];
            letters[i]->setGeometry(p.letter);
            radios[i]->setGeometry(p.radio);
            items[i]->setGeometry(p.label);
            items[i]->setAlignment(l.sideBySide ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter);
            letters[i]->show();
            radios[i]->show();
            items[i]->show();
        }
        // The size check is needed because `indexOf` of an empty string returns 0, which would
        // check A. For example, a stored "B" checks the second radio when the layout has at least
        // 2 options; otherwise the group is cleared.
        const int checked = QStringLiteral("ABCD").indexOf(stored);
        if (stored.size() == 1 && checked >= 0 && checked < l.count)
            radios[checked]->setChecked(true);
        else
            uncheck(m_choices);
        break;
    }
    case 2:
        for (QWidget* w : {static_cast<QWidget*>(rbright), static_cast<QWidget*>(rbwrong),
                           static_cast<QWidget*>(lblright), static_cast<QWidget*>(lblwrong)})
            w->show();
        // Anything but the two marks, including empty, leaves the question unanswered.
        if (stored == QStringLiteral("√"))
            rbright->setChecked(true);
        else if (stored == QStringLiteral("×"))
            rbwrong->setChecked(true);
        else
            uncheck(m_judge);
        break;
    default:
        break;
    }
}

// Writes to the runner's current index, so it must run before the runner moves. `isHidden` tests
// the explicit hide flag, so this still works while the form is minimised, when `isVisible` would
// be false. An unchecked choice or mark stores an empty string.
void Tfrmceshi::SaveAnswer() {
    if (!txtkey->isHidden()) {
        runner.setAnswer(SectionTest::savedFillIn(txtkey->toPlainText()));
    } else if (!rbright->isHidden()) {
        runner.setAnswer(rbright->isChecked()   ? QStringLiteral("√")
                         : rbwrong->isChecked() ? QStringLiteral("×")
                                                : QString());
    } else if (!rba->isHidden()) {
        const int id = m_choices->checkedId();
        runner.setAnswer(id >= 0 ? QString(QChar(u'A' + id)) : QString());
    }
}

// The points need the runner started (it fixes the count and order). The clock text is set at
// once, so it does not wait a second for the first tick.
void Tfrmceshi::imgbeginClick() {
    if (runner.state() != TestRunner::State::Ready)
        return;
    if (runner.count() == 0) {
        app.dialogs().message(
            this, Dialogs::Icon::Question, QStringLiteral("没有题目！"),
            QStringLiteral("当前测试的题目数量为0，不能用于测试。\r请下载更多题库来进行测试!"));
        return;
    }
    if (app.dialogs().message(this, Dialogs::Icon::Question, QStringLiteral("开始测试吗？"),
                              runner.profile().startText, Dialogs::Buttons::OkCancel) != Dialogs::Result::Ok)
        return;
    lblname->hide();
    lblname->clear();
    runner.start();
    computePoints();
    showCurrent();
    lbltime->setText(runner.clockText());
    Timer1.start();
}

void Tfrmceshi::Timer1Timer() {
    runner.tick();
    lbltime->setText(runner.clockText());
}

// The answer is saved at the old position before `previous()` moves the runner.
void Tfrmceshi::imgpreClick() {
    if (!runner.canGoBack())
        return;
    SaveAnswer();
    runner.previous();
    showCurrent();
}

// The answer is saved at the old position before `next()` moves the runner.
void Tfrmceshi::imgnextClick() {
    if (!runner.canGoOn())
        return;
    SaveAnswer();
    runner.next();
    showCurrent();
}

// The find panel is offered only while the test is running.
void Tfrmceshi::showFindPanel() {
    if (runner.state() != TestRunner::State::Running) {
        app.dialogs().message(this, Dialogs::Icon::Information, QStringLiteral("查找说明！"),
                              QStringLiteral("请先点击〖开始〗按钮进入测试，然后才能进行题目的查找！"));
        return;
    }
    pnlkeyok->show();
    pnlkeyok->raise();
}

// The combo's text is parsed as the question number. Text that is not a number gives 0, which is
// out of range and ignored. The panel closes in every case.
void Tfrmceshi::btnfindClick() {
    if (cmbfind->currentIndex() >= 0) {
        if (runner.count() <= 0) {
            app.dialogs().message(this, Dialogs::Icon::Information, QStringLiteral("查找说明！"),
                                  QStringLiteral("当前题目数为0，无法进行查找！"));
        } else {
            const int number = cmbfind->currentText().toInt();
            if (number >= 1 && number <= runner.count()) {
                SaveAnswer();
                runner.goTo(number);
                showCurrent();
            }
        }
    }
    pnlkeyok->hide();
}

// Hides the hover and pressed looks too, so they do not reappear when the panel is opened again.
void Tfrmceshi::imgkeycloseClick() {
    for (int k = 1; k <= 2; ++k)
        if (QWidget* look = pnlkeyok->findChild<QWidget*>(QStringLiteral("imgkeyclose%1").arg(k)))
            look->hide();
    pnlkeyok->hide();
}

// In the HandedIn state this returns without a word, after the Ready and empty checks. The answer
// is saved before the timer stops and before `handIn()`, so the last question counts and the
// marking form gets the final time.
void Tfrmceshi::imgkeyClick() {
    if (runner.state() == TestRunner::State::Ready) {
        app.dialogs().message(
            nullptr, Dialogs::Icon::Question, QStringLiteral("没有开始测试！"),
            QStringLiteral("您还没有开始测试题目，请选择[开始]按钮进入测试，然后可以交卷评测分数。"));
        return;
    }
    if (runner.count() <= 0) {
        app.dialogs().message(this, Dialogs::Icon::Question, QStringLiteral("测试信息"),
                              QStringLiteral("没有测试的题目！"));
        return;
    }
    if (runner.state() != TestRunner::State::Running)
        return;
    app.playSound(QStringLiteral("Data\\bgsnd\\daan.WAV"));
    if (app.dialogs().message(this, Dialogs::Icon::Question, QStringLiteral("我要交卷！"),
                              QStringLiteral("您现在要交卷吗？\r点击\"确定\"按钮将结束测试，同时给您打分！\r"
                                             "若您想检查一下自己的答案，请点击\"取消\"按钮。"),
                              Dialogs::Buttons::OkCancel) != Dialogs::Result::Ok)
        return;
    SaveAnswer();
    Timer1.stop();

    // The marking form takes the visible title, keeping the full title as a tooltip when the
    // shortened one is shown.
    auto* go = new Tfrmceshigo(app);
    go->place(pos());
    if (runner.profile().titleVisible) {
        go->lbltitle->setText(lbltitle->text());
    } else {
        go->lbltitle->setText(lbltitleshow->text());
        go->lbltitle->setToolTip(lbltitle->toolTip());
    }
    go->lbltime->setText(lbltime->text());
    // Only in comprehensive mode is the title written back into the shared test record.
    if (runner.mode() == TestRunner::Mode::Comprehensive)
        app.test.unittitle = lbltitle->text();
    // Handing in before `close()` lets `closeEvent` see HandedIn and skip the quit prompt and the
    // centre window.
    runner.handIn();
    lblcurrent->setText(runner.currentText());
    go->imgprint->show();
    // Sibling look 1 of the marking form's print button is shown along with the button itself.
    if (TImage* rest = go->sibling(go->imgprint, 1))
        rest->show();
    go->show();
    close();
}

void Tfrmceshi::imghintClick() {
    if (runner.state() == TestRunner::State::Ready) {
        app.dialogs().message(
            this, Dialogs::Icon::Information, QStringLiteral("提示说明！"),
            QStringLiteral("请先点击〖开始〗按钮进入测试，然后才能查看相应题目的提示内容！"));
        return;
    }
    // Reads the hint column of the dataset's current record, which is the question on screen.
    const QString hint = query().text(QStringLiteral("备注"));
    if (!hint.isEmpty())
        app.dialogs().message(this, Dialogs::Icon::Information, QStringLiteral("本题提示！"), hint);
    else
        app.dialogs().message(this, Dialogs::Icon::Information, QStringLiteral("提示说明！"),
                              QStringLiteral("本题没有提示！\r不建议在测试时使用本功能！"));
}

void Tfrmceshi::txttopicRightClick() {
    // Unlike the hint button, a right-click says nothing when the question has no hint.
    const QString hint = query().text(QStringLiteral("备注"));
    if (!hint.isEmpty())
        app.dialogs().message(this, Dialogs::Icon::Information, QStringLiteral("本题提示！"), hint);
}

void Tfrmceshi::imgfavClick() {
    // The confirmation, when the profile asks for it, comes before the Running check. Outside a
    // running test the action therefore returns silently after the question is answered.
    if (runner.profile().asksBeforeFavourite &&
        app.dialogs().message(this, Dialogs::Icon::Question, QStringLiteral("收藏题目？"),
                              QStringLiteral("你真的要收藏本题至本年级的收藏夹吗？"),
                              Dialogs::Buttons::YesNo) == Dialogs::Result::No)
        return;
    if (runner.state() != TestRunner::State::Running)
        return;
    Dataset& q = query();
    q.setValue(QStringLiteral("收藏"), QStringLiteral("1"));
    // A failed post is cancelled so the pending edit does not stay on the record.
    const bool written = q.post();
    if (!written)
        q.cancel();
    SectionTest::tellFavourite(app.dialogs(), this, written);
}

void Tfrmceshi::imgprintClick() {
    if (runner.count() <= 0) {
        app.dialogs().message(this, Dialogs::Icon::Information, QStringLiteral("打印说明！"),
                              runner.profile().nothingToPrint);
        return;
    }
    // The test's own questions in the test's order: what is printed is what is asked.
    QList<int> records;
    for (int k = 1; k <= runner.count(); ++k)
        records << runner.record(k);
    ReportPreview::show(app, this, TestReport::questions(paperTitle(), query(), records));
}

void Tfrmceshi::helpClick() {
    // Falls back to the help index when the profile's page cannot be shown.
    if (!app.help().showPage(runner.profile().helpPage))
        app.help().showIndex();
}

void Tfrmceshi::keyClick(QLabel* key) {
    // Key clicks count only while both the keyboard and the typing box are on screen.
    if (imgfh->isHidden() || txtkey->isHidden())
        return;
    const QString text = key->toolTip();
    // One key text means a new line. `appendPlainText` adds a paragraph at the end whatever the
    // cursor position; every other text is inserted at the cursor. The 100-character limit still
    // applies afterwards.
    if (text == QStringLiteral("换行")) {
        txtkey->appendPlainText(QString());
        txtkey->setFocus();
        return;
    }
    txtkey->textCursor().insertText(text);
    txtkey->setFocus();
}

// Returns whether the key was used up. Before the test runs, F3 and F4 are swallowed without
// acting, and other keys fall through.
bool Tfrmceshi::handleFunctionKey(int key) {
    // Before the start F3 and F4 do nothing.
    if (runner.state() != TestRunner::State::Running)
        return key == Qt::Key_F3 || key == Qt::Key_F4;
    if (key == Qt::Key_F3) {
        imgpreClick();
        return true;
    }
    if (key == Qt::Key_F4) {
        imgnextClick();
        return true;
    }
    return false;
}

void Tfrmceshi::keyPressEvent(QKeyEvent* e) {
    if (handleFunctionKey(e->key()))
        return;
    SkinnedForm::keyPressEvent(e);
}

bool Tfrmceshi::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    // F3 and F4 on any filtered widget are handled first, whatever that widget is.
    if (type == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if ((key == Qt::Key_F3 || key == Qt::Key_F4) && handleFunctionKey(key))
            return true;
    }
    // Hover and press outlines appear only while the keyboard is shown. Press is consumed, so the
    // label never sees it. The click fires on a left release inside the key, so dragging off a key
    // cancels it.
    if (auto* k = qobject_cast<QLabel*>(watched); k && keys.contains(k)) {
        const bool keyboard = !imgfh->isHidden();
        if (type == QEvent::Enter && keyboard) {
            bjshp->setGeometry(k->geometry());
            bjshp->show();
            bjshp->raise();
            bjbel->hide();
        } else if (type == QEvent::MouseButtonPress && keyboard) {
            bjbel->setGeometry(k->geometry());
            bjbel->show();
            bjbel->raise();
            bjshp->hide();
            return true;
        } else if (type == QEvent::MouseButtonRelease) {
            bjshp->hide();
            bjbel->hide();
            if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton &&
                k->rect().contains(static_cast<QMouseEvent*>(event)->position().toPoint()))
                keyClick(k);
            return true;
        } else if (type == QEvent::Leave) {
            bjshp->hide();
            bjbel->hide();
        }
        return SkinnedForm::eventFilter(watched, event);
    }
    // Option and mark labels map by position to the radios they stand for. Hover colours the text
    // and a press checks the radio.
    QLabel* items[] = {lblitema, lblitemb, lblitemc, lblitemd, lblright, lblwrong};
    QRadioButton* targets[] = {rba, rbb, rbc, rbd, rbright, rbwrong};
    for (int i = 0; i < 6; ++i) {
        if (watched != items[i])
            continue;
        if (type == QEvent::Enter)
            items[i]->setStyleSheet(QStringLiteral("color: blue; background: transparent;"));
        else if (type == QEvent::Leave)
            items[i]->setStyleSheet(QStringLiteral("color: black; background: transparent;"));
        else if (type == QEvent::MouseButtonPress)
            targets[i]->setChecked(true);
        return SkinnedForm::eventFilter(watched, event);
    }
    // A move with a button held keeps the pressed look. A release closes the panel wherever the
    // pointer is.
    if (watched == imgkeyclose) {
        QWidget* hover = pnlkeyok->findChild<QWidget*>(QStringLiteral("imgkeyclose1"));
        QWidget* down = pnlkeyok->findChild<QWidget*>(QStringLiteral("imgkeyclose2"));
        if (type == QEvent::MouseMove || type == QEvent::Enter) {
            const bool held =
                type == QEvent::MouseMove && static_cast<QMouseEvent*>(event)->buttons() != Qt::NoButton;
            if (!held && hover && down) {
                hover->show();
                down->hide();
            }
        } else if (type == QEvent::MouseButtonPress && hover && down) {
            down->show();
            hover->hide();
        } else if (type == QEvent::MouseButtonRelease) {
            imgkeycloseClick();
        } else if (type == QEvent::Leave && hover && down) {
            hover->hide();
            down->hide();
        }
    } else if (watched == LabelShow && type == QEvent::MouseButtonDblClick) {
        showFindPanel();
    }
    return SkinnedForm::eventFilter(watched, event);
}

void Tfrmceshi::closeEvent(QCloseEvent* e) {
    // After hand-in the form just stops the clock and closes, without asking and without showing
    // the centre window.
    if (runner.state() == TestRunner::State::HandedIn) {
        // Handed in: the marking form owns the test now.
        Timer1.stop();
        SkinnedForm::closeEvent(e);
        return;
    }
    // Ignoring the event keeps the form open and the test running.
    if (runner.asksBeforeClosing()) {
        if (app.dialogs().message(this, Dialogs::Icon::Question, QStringLiteral("退出测试？"),
                                  QStringLiteral("当前正在进行题目的测试，您真的要退出吗？\r"
                                                 "点击\"确定\"按钮将退出测试，同时将不保存成绩！\r"
                                                 "点击\"取消\"按钮将继续测试。"),
                                  Dialogs::Buttons::OkCancel) != Dialogs::Result::Ok) {
            e->ignore();
            return;
        }
    }
    Timer1.stop();
    SkinnedForm::closeEvent(e);
    // On any other close the centre window is shown again, if it exists.
    if (app.forms.frmKESCenter)
        app.forms.frmKESCenter->show();
}
