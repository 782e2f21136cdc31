/*
 * Runs a timed mental-arithmetic drill. NextQuestion draws a question for the chosen grade and
 * difficulty, resets the time bar and both clocks, and moves the answer box to sit after the
 * question's text. Timer1 widens the bar one pixel per tick; when DrillRules says time is up, the
 * answer is judged as if the show-answer button had been pressed. Timer2 only counts the seconds
 * shown. judge records Right or Wrong in m_judgement, which blocks a second submit, and a right
 * submit starts the single-shot m_advance timer that calls NextQuestion. The keypad turns clicks
 * into synthetic key events on txtkey, so clicks and typing share the line edit's own editing.
 */
#include "Ukousuan.h"

#include "ByteGridText.h"
#include "DrillRules.h"
#include "controls/Fonts.h"
#include "controls/TImage.h"
#include "platform/Cursors.h"
#include "platform/Dialogs.h"
#include "platform/HelpViewer.h"
#include "shell/App.h"
#include "shell/KESCenter.h"

#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>

namespace {} // namespace

Tfrmkousuan::Tfrmkousuan(App& a) : SkinnedForm(a, QStringLiteral("Tfrmkousuan"), {900, 675}, {20, 20}) {
    setWindowTitle(QStringLiteral("疯狂算术"));
    setFont(PixelFont("宋体", 12, false));

    imgbg = picture(QStringLiteral("imgbg"), QRect(0, 0, 900, 675));
    makeBackground(imgbg);

    cmbgrade = new QComboBox(this);
    cmbgrade->setObjectName(QStringLiteral("cmbgrade"));
    cmbgrade->setGeometry(210, 118, 118, 30);
    cmbgrade->setFont(PixelFont("宋体", 16, true));
    cmbgrade->setStyleSheet(QStringLiteral("QComboBox { color: blue; }"));
    cmbgrade->addItems(DrillSources::gradeTexts());
    cmbgrade->setCursor(a.cursors().cursor(1));

    // Difficulty: the indicators lie under transparent click areas.
    imgnda1 = picture(QStringLiteral("imgnda1"), QRect(455, 120, 56, 30));
    // imgndb1 starts hidden, so difficulty 1 is in force at first. NextQuestion reads the level
    // back from this indicator's visibility.
    imgndb1 = picture(QStringLiteral("imgndb1"), QRect(516, 120, 56, 30));
    imgndb1->hide();
    imgnda = picture(QStringLiteral("imgnda"), QRect(455, 120, 56, 30));
    imgndb = picture(QStringLiteral("imgndb"), QRect(516, 120, 56, 30));
    for (TImage* t : {imgnda, imgndb})
        t->setCursor(a.cursors().cursor(1));

    txttopic = new ByteGridText(18, this);
    txttopic->setObjectName(QStringLiteral("txttopic"));
    txttopic->setGeometry(75, 253, 716, 57);
    txttopic->setFont(PixelFont("黑体", 35, true));
    txttopic->setToolTip(QStringLiteral("双击题目，可以复制本题。"));

    imgpd = picture(QStringLiteral("imgpd"), QRect(593, 279, 115, 73));
    imgpd->hide();

    txtkey = new QLineEdit(this);
    txtkey->setObjectName(QStringLiteral("txtkey"));
    txtkey->setGeometry(0, 256, 106, 32);
    txtkey->setFrame(false);
    txtkey->setFont(PixelFont("黑体", 33, true));
    txtkey->setAlignment(Qt::AlignCenter);
    txtkey->setCursor(a.cursors().cursor(3));
    {
        QPalette pal = txtkey->palette();
        pal.setColor(QPalette::Base, BgrColor(2545029));
        pal.setColor(QPalette::Text, Qt::blue);
        txtkey->setPalette(pal);
    }
    // Numbers only: no input method composing in the box.
    txtkey->setAttribute(Qt::WA_InputMethodEnabled, false);
    // Lets eventFilter turn Return or Enter in the answer box into a submit.
    txtkey->installEventFilter(this);

    // The submit button's hint held the answer; it is kept in imgokHint, never shown.
    imgok = imageButton(QStringLiteral("imgok"), -2, {792, 236});
    imgts = imageButton(QStringLiteral("imgts"), -2, {275, 491});
    imgjd = imageButton(QStringLiteral("imgjd"), -2, {411, 491});
    imgnext = imageButton(QStringLiteral("imgnext"), -2, {545, 491});

    // Keypad: . 清空 删除 / 7 8 9 / 4 5 6 / 1 2 3 0.
    static const char* names[] = {"imgzero", "imgone", "imgtwo",   "imgthree", "imgfour",
                                  "imgfive", "imgsix", "imgseven", "imgeight", "imgnine"};
    for (int d = 0; d <= 9; ++d) {
        // Key 0 sits alone at the bottom. Keys 1 to 9 fill three columns upwards from y 564. For
        // example, d = 5 gives column 1 and row 1, so it sits at (715, 516), and d = 7 gives (663,
        // 468).
        const QPoint at =
            d == 0 ? QPoint(820, 564) : QPoint(663 + 52 * ((d - 1) % 3), 564 - 48 * ((d - 1) / 3));
        TImage* key = imageButton(QString::fromLatin1(names[d]), -2, at);
        // Storing Qt::Key_0 + d lets keypadClick recover the digit as code - Qt::Key_0.
        m_keyCodes.insert(key, Qt::Key_0 + d);
        imgdigits << key;
    }
    imgpoint = imageButton(QStringLiteral("imgpoint"), -2, {663, 420}, QStringLiteral("."));
    imgclear = imageButton(QStringLiteral("imgclear"), -2, {715, 420}, QStringLiteral("清空答案框"));
    imgbreak = imageButton(QStringLiteral("imgbreak"), -2, {768, 420}, QStringLiteral("删除字符"));
    m_keyCodes.insert(imgpoint, Qt::Key_Period);
    m_keyCodes.insert(imgclear, Qt::Key_Clear);
    m_keyCodes.insert(imgbreak, Qt::Key_Backspace);

    lbltotal =
        MakeLabel(this, QStringLiteral("lbltotal"), QRect(51, 166, 100, 30), PixelFont("黑体", 24, false),
                  Qt::red, Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("0"));
    lblcount =
        MakeLabel(this, QStringLiteral("lblcount"), QRect(752, 70, 90, 26), PixelFont("黑体", 24, true, true),
                  Qt::blue, Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("0"));
    lblright =
        MakeLabel(this, QStringLiteral("lblright"), QRect(752, 94, 90, 26), PixelFont("黑体", 24, true, true),
                  QColor(0, 255, 0), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("0"));
    lblwrong = MakeLabel(this, QStringLiteral("lblwrong"), QRect(752, 118, 90, 26),
                         PixelFont("黑体", 24, true, true), Qt::red, Qt::AlignLeft | Qt::AlignVCenter,
                         QStringLiteral("0"));

    // The time bar starts at width 0. Timer1Timer grows it, and NextQuestion shrinks it back to 0.
    imgstate = picture(QStringLiteral("imgstate"), QRect(127, 608, 0, 32));
    lblper = MakeLabel(this, QStringLiteral("lblper"), QRect(352, 610, 60, 28), PixelFont("黑体", 18, true),
                       Qt::red, Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("0%"));
    lblper->setAlignment(Qt::AlignCenter);
    Label1 = MakeLabel(this, QStringLiteral("Label1"), QRect(614, 611, 90, 24), PixelFont("黑体", 16, false),
                       Qt::white, Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("用时:    秒"));
    lbltime =
        MakeLabel(this, QStringLiteral("lbltime"), QRect(651, 610, 32, 24), PixelFont("黑体", 16, false),
                  Qt::white, Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("0"));
    lbltime->setAlignment(Qt::AlignCenter);

    // The hidden box keeps the question as plain text for txttopicDblClick. txttopic itself
    // receives the text with a leading "<center>" markup.
    txtcopy = new QLineEdit(this);
    txtcopy->setObjectName(QStringLiteral("txtcopy"));
    txtcopy->setGeometry(0, 0, 4, 20);
    txtcopy->hide();

    imgbz = imageButton(QStringLiteral("imgbz"), -2, {798, 0}, QStringLiteral("对应帮助"));
    imgmini = imageButton(QStringLiteral("imgmini"), -2, {826, 0}, QStringLiteral("最小化"));
    imgclose = imageButton(QStringLiteral("imgclose"), -2, {852, 0}, QStringLiteral("关闭"));
    imgfh = imageButton(QStringLiteral("imgfh"), -2, {776, 622}, QStringLiteral("返回"));
    finishSkin();

    // Timer1's interval is not set here. NextQuestion sets it for every question from the grade
    // and the level.
    connect(&Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
    Timer2.setInterval(1000);
    connect(&Timer2, &QTimer::timeout, this, [this] { Timer2Timer(); });
    // A single shot, so a right answer moves on exactly once. Any later NextQuestion stops it.
    m_advance.setSingleShot(true);
    m_advance.setInterval(DrillRules::AdvanceDelayMs);
    connect(&m_advance, &QTimer::timeout, this, [this] { NextQuestion(); });

    connect(imgnda, &TImage::clicked, this, [this] { difficultyClick(1); });
    connect(imgndb, &TImage::clicked, this, [this] { difficultyClick(2); });
    connect(txttopic, &ByteGridText::doubleClicked, this, [this] { txttopicDblClick(); });
    connect(imgok, &TImage::clicked, this, [this] { imgokClick(); });
    connect(imgjd, &TImage::clicked, this, [this] { imgjdClick(); });
    connect(imgnext, &TImage::clicked, this, [this] { imgnextClick(); });
    connect(imgts, &TImage::clicked, this, [this] { imgtsClick(); });
    // The map holds the ten digits plus the point, clear and backspace keys, so each key gets one
    // connection.
    for (auto it = m_keyCodes.cbegin(); it != m_keyCodes.cend(); ++it) {
        TImage* key = it.key();
        connect(key, &TImage::clicked, this, [this, key] { keypadClick(key); });
    }
    connect(imgmini, &TImage::clicked, this, [this] { showMinimized(); });
    connect(imgbz, &TImage::clicked, this, [this] {
        // If the drill's own help page cannot be shown, the help index opens instead.
        if (!app.help().showPage(QStringLiteral("疯狂算术.htm")))
            app.help().showIndex();
    });
    connect(imgclose, &TImage::clicked, this, [this] { close(); });
    connect(imgfh, &TImage::clicked, this, [this] { close(); });
}

Tfrmkousuan::~Tfrmkousuan() = default;

int Tfrmkousuan::barWidth() const {
    return imgstate->width();
}

// A restore from minimised arrives as a spontaneous show. It is skipped so that it does not
// restart the counters and draw a new question.
void Tfrmkousuan::showEvent(QShowEvent* e) {
    SkinnedForm::showEvent(e);
    if (!e->spontaneous())
        FormShow();
}

void Tfrmkousuan::closeEvent(QCloseEvent* e) {
    // Stopping all three timers keeps a bar tick or a pending advance from firing after the window
    // has closed.
    stopTimers();
    m_advance.stop();
    SkinnedForm::closeEvent(e);
}

void Tfrmkousuan::buttonDown(TImage* button) {
    SkinnedForm::buttonDown(button);
    // The hub window may not exist, in which case no click sound plays.
    if (TfrmKESCenter* hub = app.forms.frmKESCenter)
        hub->playClick();
}

void Tfrmkousuan::FormShow() {
    // All four counters go back to 0. NextQuestion then bumps lbltotal to 1 for the first
    // question.
    for (QLabel* l : {lbltotal, lblcount, lblright, lblwrong})
        l->setText(QStringLiteral("0"));
    imgpd->hide();
    Timer2.start();
    NextQuestion();
}

void Tfrmkousuan::difficultyClick(int level) {
    imgnda1->setVisible(level == 1);
    imgndb1->setVisible(level == 2);
    m_level = level;
    // For the quick-tricks grade the indicator and m_level still change, but the current question
    // stays and the user is only told that this grade has no levels.
    if (cmbgrade->currentIndex() == DrillSources::QuickTricks) {
        app.dialogs().message(this, Dialogs::Icon::Information, QStringLiteral("趣味速算难度提示！"),
                              QStringLiteral("“趣味速算”中的题目，不分难度！"));
        return;
    }
    NextQuestion();
}

void Tfrmkousuan::bump(QLabel* counter) {
    // Text that is not a number reads as 0 through toInt, so the counter then shows 1.
    counter->setText(QString::number(counter->text().toInt() + 1));
}

void Tfrmkousuan::stopTimers() {
    Timer1.stop();
    Timer2.stop();
}

void Tfrmkousuan::NextQuestion() {
    // Whatever led here, the pending move to the next question is spent.
    m_advance.stop();
    // An empty combo reports index -1, and qMax clamps it to grade 0.
    const int grade = qMax(0, cmbgrade->currentIndex());
    m_level = imgndb1->isHidden() ? 1 : 2;
    // The bar's speed depends on grade and level, so the same bar width means a different time on
    // each setting.
    Timer1.setInterval(DrillRules::tickInterval(grade, m_level));

    txtkey->setReadOnly(false);
    txtkey->clear();
    // lbltotal counts questions shown, whereas lblcount counts judged answers.
    bump(lbltotal);
    imgstate->resize(0, imgstate->height());
    lblper->setText(QStringLiteral("0%"));
    lbltime->setText(QStringLiteral("0"));
    m_seconds = 0;
    Timer1.start();
    Timer2.start();
    imgpd->hide();
    imgtsHint.clear();
    // Going back to None re-enables submit and makes imgjdClick judge before it reveals anything.
    m_judgement = Judgement::None;

    m_question = DrillSources::question(app.random(), grade, m_level);
    imgokHint = m_question.answer;
    imgtsHint = m_question.tip;
    txtcopy->setText(m_question.text);
    txttopic->setText(QStringLiteral("<center>") + m_question.text);

    // answerBoxLeft places the box after the question text. raise keeps it drawn above txttopic,
    // which it overlaps, and the focus lets typing start at once.
    txtkey->move(DrillRules::answerBoxLeft(m_question.text), txtkey->y());
    txtkey->raise();
    txtkey->setFocus();
}

void Tfrmkousuan::Timer1Timer() {
    // Each tick adds one pixel. After 50 ticks the bar is 50 pixels wide, and that width alone
    // drives both the percentage and the time-up test.
    imgstate->resize(imgstate->width() + 1, imgstate->height());
    lblper->setText(DrillRules::percentText(imgstate->width()));
    if (DrillRules::timeUp(imgstate->width())) {
        // The clocks stop before imgjdClick runs. Because m_judgement is still None, that call
        // judges the current input and shows the answer if it is wrong.
        stopTimers();
        imgjdClick();
    }
}

void Tfrmkousuan::Timer2Timer() {
    ++m_seconds;
    lbltime->setText(QString::number(m_seconds));
}

QPixmap Tfrmkousuan::mark(bool right) const {
    QPixmap hubMark;
    // The hub's own mark images are used first, then the skin files on disk. If neither loads, an
    // empty pixmap comes back and imgpd shows nothing.
    if (TfrmKESCenter* hub = app.forms.frmKESCenter)
        hubMark = (right ? hub->imgright : hub->imgwrong)->picture();
    if (hubMark.isNull())
        hubMark =
            QPixmap(app.path(QStringLiteral("DATA\\skin\\TfrmKESCenter\\") +
                             (right ? QStringLiteral("imgright.png") : QStringLiteral("imgwrong.png"))));
    if (hubMark.isNull())
        return {};
    // The judgement place overlaps the end of a long question; the mark sits in
    // its lower right part, below the question's line.
    QPixmap out(imgpd->size());
    out.fill(Qt::transparent);
    QPainter p(&out);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // The target rect ends at 115 x 73, the size of imgpd, so the mark fills that picture's
    // lower-right part.
    const QRect target(23, 15, 92, 58);
    p.drawPixmap(target, hubMark);
    return out;
}

void Tfrmkousuan::judge(bool fromShowAnswer) {
    bump(lblcount);
    // The read-only state freezes the answer. Synthetic keypad keys stop editing it, and
    // keypadClick's clear checks this state explicitly.
    txtkey->setReadOnly(true);
    // The typed text is compared as a number against the stored answer text rather than as a
    // string.
    const bool right = DrillRules::sameNumber(txtkey->text(), imgokHint);
    m_judgement = right ? Judgement::Right : Judgement::Wrong;
    imgpd->setPicture(mark(right));
    imgpd->show();
    imgpd->raise();
    if (!right) {
        bump(lblwrong);
        app.playSound(QStringLiteral("Data\\bgsnd\\jiayou.WAV"));
        // A wrong answer shows the correct one only on the show-answer or time-up path. A wrong
        // submit only marks it.
        if (fromShowAnswer)
            showAnswerBox();
        return;
    }
    bump(lblright);
    app.playSound(QStringLiteral("Data\\bgsnd\\100down.WAV"));
    // A right answer reached through show-answer or time-up does not advance by itself; only a
    // right submit starts the pause.
    if (!fromShowAnswer)
        m_advance.start();
}

void Tfrmkousuan::showAnswerBox() {
    app.dialogs().message(this, Dialogs::Icon::Information, QStringLiteral("本题答案！"),
                          QStringLiteral("本题的答案为：") + imgokHint);
}

void Tfrmkousuan::imgokClick() {
    // The clocks stop and the seconds reset even when the question was already judged, so a
    // repeated Enter also halts them.
    stopTimers();
    m_seconds = 0;
    if (m_judgement != Judgement::None)
        return;
    judge(false);
}

void Tfrmkousuan::imgjdClick() {
    stopTimers();
    // An unjudged question is judged first, through the show-answer path. A wrong answer then
    // shows its box, and a right one shows nothing.
    if (m_judgement == Judgement::None) {
        judge(true);
        return;
    }
    // During the pause after a right answer the move on waits for the box, and
    // happens once.
    const bool pending = m_advance.isActive();
    m_advance.stop();
    showAnswerBox();
    if (pending)
        NextQuestion();
}

void Tfrmkousuan::imgnextClick() {
    NextQuestion();
}

void Tfrmkousuan::imgtsClick() {
    if (!imgtsHint.isEmpty()) {
        app.dialogs().message(this, Dialogs::Icon::Information, QStringLiteral("疯狂算术说明！"), imgtsHint);
        return;
    }
    app.dialogs().message(this, Dialogs::Icon::Information, QStringLiteral("提示！"),
                          QStringLiteral("本年级没有相应的提示，只有“趣味速算”模块才有相应的提示信息！"));
}

void Tfrmkousuan::keypadClick(TImage* key) {
    txtkey->setFocus();
    const int code = m_keyCodes.value(key);
    // QLineEdit::clear also empties a read-only box, so the check keeps a judged answer in place.
    if (code == Qt::Key_Clear) {
        if (!txtkey->isReadOnly())
            txtkey->clear();
        return;
    }
    // Backspace carries no text, the point carries ".", and a digit carries its own character. For
    // example, Qt::Key_0 + 7 yields "7".
    const QString text = code == Qt::Key_Backspace ? QString()
                         : code == Qt::Key_Period  ? QStringLiteral(".")
                                                   : QString::number(code - Qt::Key_0);
    QKeyEvent press(QEvent::KeyPress, code, Qt::NoModifier, text);
    QKeyEvent release(QEvent::KeyRelease, code, Qt::NoModifier, text);
    // The events go straight to the line edit, which handles them as real typing, including its
    // read-only rule and cursor position.
    QCoreApplication::sendEvent(txtkey, &press);
    QCoreApplication::sendEvent(txtkey, &release);
}

void Tfrmkousuan::txttopicDblClick() {
    if (QClipboard* c = QGuiApplication::clipboard())
        c->setText(txtcopy->text());
    app.dialogs().message(
        this, Dialogs::Icon::Information, QStringLiteral("复制题目成功！"),
        QStringLiteral("本题已经成功的复制到剪贴板中！\r您可以用记事本等编辑器，将题目粘贴进去。"));
}

bool Tfrmkousuan::eventFilter(QObject* watched, QEvent* event) {
    if (watched == txtkey && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Both the main Return key and the keypad Enter submit, and the event is consumed so the
        // line edit does not also handle it.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            imgokClick();
            return true;
        }
    }
    return SkinnedForm::eventFilter(watched, event);
}
