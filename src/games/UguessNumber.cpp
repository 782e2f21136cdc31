/*
 * Runs a four-digit guessing game. The player fills four digit labels from the on-screen keypad or
 * the keyboard and submits the entry. Each guess is scored against a code drawn by GuessRules and
 * listed in cmbshow. startGame draws the code, clears the form, puts the cursor on position 1 and
 * starts two timers: Timer1 blinks the cursor frame and Timer2 counts clockTag seconds up to
 * TimeLimit. The win, answer and time-up paths all end through showRight or showWrong, which call
 * stopGame. keyPressEvent and the list's eventFilter both pass keys to handleKey, so digits and
 * Enter work wherever focus is.
 */
#include "UguessNumber.h"

#include "GameRules.h"
#include "controls/Fonts.h"
#include "controls/TImage.h"
#include "controls/uIListControl.h"
#include "platform/Dialogs.h"
#include "shell/App.h"
#include "shell/KESCenter.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>

using namespace GuessRules;

namespace {

// These are the left edges of the digit labels. The cursor frame and the position buttons are
// placed relative to them.
constexpr std::array<int, 4> DigitLefts{41, 212, 382, 554};
constexpr int DigitTop = 84;
constexpr QSize DigitSize{150, 140};

// The blinking cursor: a yellow frame, 4 pixels wide.
class CursorFrame : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(255, 230, 0), 4));
        p.setBrush(Qt::NoBrush);
        // The 4-pixel pen is inset by half its width so that the rounded frame stays inside the
        // widget.
        p.drawRoundedRect(QRectF(rect()).adjusted(2, 2, -2, -2), 14, 14);
    }
};

} // namespace

TfrmguessNumber::TfrmguessNumber(App& a)
    : GameForm(a, QStringLiteral("TfrmguessNumber"), {28, 28}, QStringLiteral("数字游戏.htm")) {
    setWindowTitle(QStringLiteral("猜数字"));
    setFont(PixelFont("宋体", 12));
    buildChrome(QStringLiteral("imgexit"), {776, 616});

    static const char* const digitNames[] = {"lbla", "lblb", "lblc", "lbld"};
    static const char* const posNames[] = {"imgnumA", "imgnumB", "imgnumC", "imgnumD"};
    static const char* const posHints[] = {"把光标移到第一位（A）", "把光标移到第二位（B）",
                                           "把光标移到第三位（C）", "把光标移到第四位（D）"};
    // Index i of digits, imgnum and the three name tables is the same position, A to D.
    for (size_t i = 0; i < 4; ++i) {
        digits[i] = MakeLabel(this, QString::fromLatin1(digitNames[i]),
                              QRect(QPoint(DigitLefts[i], DigitTop), DigitSize),
                              PixelFont("Tahoma", 64, true), QColor(38, 92, 190), Qt::AlignCenter);
        imgnum[i] = imageButton(QString::fromLatin1(posNames[i]), -2, {DigitLefts[i] + 25, 234},
                                QString::fromUtf8(posHints[i]));
    }
    shpshow = new CursorFrame(this);
    shpshow->setObjectName(QStringLiteral("shpshow"));
    // The cursor is 11 pixels inside the digit on each side and 2 pixels taller at top and bottom.
    // moveCursor keeps this offset when it shifts the cursor along x.
    shpshow->setGeometry(DigitLefts[0] + 11, DigitTop - 2, DigitSize.width() - 22, DigitSize.height() + 4);
    shpshow->setAttribute(Qt::WA_TransparentForMouseEvents);
    shpshow->hide();

    static const char* const keyNames[] = {"imgzero", "imgone", "imgtwo",   "imgthree", "imgfour",
                                           "imgfive", "imgsix", "imgseven", "imgeight", "imgnine"};
    for (int d = 0; d <= 9; ++d)
        keypad[size_t(d)] =
            imageButton(QString::fromLatin1(keyNames[d]), -2, {41 + 66 * d, 292}, QString::number(d));

    // imgmove's visibility is the auto-advance setting that autoAdvance reads. It starts shown.
    imgmove = picture(QStringLiteral("imgmove"), QRect(44, 366, 26, 26));
    lblmove = MakeLabel(this, QStringLiteral("lblmove"), QRect(76, 364, 300, 30),
                        PixelFont("楷体_GB2312", 20, true), QColor(20, 40, 110),
                        Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("填好一位后，光标自动跳到下一位"));
    lblmove->setCursor(Qt::PointingHandCursor);
    // The label's hover underline and its clicks come through eventFilter.
    lblmove->installEventFilter(this);
    shpmove = new QWidget(this);
    shpmove->setObjectName(QStringLiteral("shpmove"));
    shpmove->setGeometry(76, 393, 300, 2);
    shpmove->setStyleSheet(QStringLiteral("background: rgb(20,40,110);"));
    shpmove->hide();

    lblkeyinfo = MakeLabel(this, QStringLiteral("lblkeyinfo"), QRect(41, 412, 360, 44),
                           PixelFont("楷体_GB2312", 22, true), QColor(20, 40, 110),
                           Qt::AlignRight | Qt::AlignVCenter, QString::fromUtf8(KeyInfoRest));
    lblkey = MakeLabel(this, QStringLiteral("lblkey"), QRect(405, 412, 200, 44),
                       PixelFont("Tahoma", 26, true), QColor(220, 40, 40), Qt::AlignLeft | Qt::AlignVCenter);
    imgpd = picture(QStringLiteral("imgpd"), QRect(596, 398, 115, 73));
    imgpd->hide();

    cmbshow = new TIListBox(this);
    cmbshow->setObjectName(QStringLiteral("cmbshow"));
    cmbshow->setGUIStyle(lcgLowered);
    cmbshow->setAutoItemHeight(false);
    cmbshow->setItemHeight(34);
    cmbshow->setColor(QColor(169, 0, 141));
    cmbshow->setFont(PixelFont("宋体", 14));
    cmbshow->setGeometry(716, 120, 168, 323);
    // The list's key presses go through eventFilter so that digits and Enter still work while the
    // list has focus.
    cmbshow->installEventFilter(this);

    lbltime = MakeLabel(this, QStringLiteral("lbltime"), QRect(780, 454, 104, 36),
                        PixelFont("黑体", 20, true), Qt::white, Qt::AlignCenter, QStringLiteral("0分0秒"));

    imgbegin = imageButton(QStringLiteral("imgbegin"), -2, {41, 486}, QStringLiteral("开始新的一局"));
    imgclear =
        imageButton(QStringLiteral("imgclear"), -2, {175, 486}, QStringLiteral("清除四个位置上的数字"));
    imgok = imageButton(QStringLiteral("imgok"), -2, {309, 486}, QStringLiteral("看看猜得对不对"));
    imgkey = imageButton(QStringLiteral("imgkey"), -2, {443, 486}, QStringLiteral("结束本局，查看答案"));
    imggz = imageButton(QStringLiteral("imggz"), -2, {577, 486}, QStringLiteral("游戏规则"));
    imghelp = imageButton(QStringLiteral("imghelp"), -2, {660, 616}, QStringLiteral("对应帮助"));
    finishSkin();

    // Timer1 blinks the cursor twice a second, and Timer2 is the one-second game clock.
    Timer1.setInterval(500);
    Timer2.setInterval(1000);
    connect(&Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
    connect(&Timer2, &QTimer::timeout, this, [this] { Timer2Timer(); });
    for (size_t i = 0; i < 4; ++i)
        connect(imgnum[i], &TImage::clicked, this, [this, i] {
            if (running())
                moveCursor(int(i) + 1);
        });
    for (int d = 0; d <= 9; ++d)
        connect(keypad[size_t(d)], &TImage::clicked, this, [this, d] { digitClick(d); });
    connect(imgbegin, &TImage::clicked, this, [this] { imgbeginClick(); });
    connect(imgclear, &TImage::clicked, this, [this] { imgclearClick(); });
    connect(imgok, &TImage::clicked, this, [this] { imgokClick(); });
    connect(imgkey, &TImage::clicked, this, [this] { imgkeyClick(); });
    connect(imggz, &TImage::clicked, this, [this] { imggzClick(); });
    connect(imghelp, &TImage::clicked, this, [this] { helpClick(); });
    // Clicking either the check picture or the label toggles auto-advance.
    connect(imgmove, &TImage::clicked, this, [this] { lblmoveClick(); });
}

void TfrmguessNumber::showEvent(QShowEvent* e) {
    GameForm::showEvent(e);
    // Only shows triggered by the program reset the form and start a new game. A window that the
    // system restores keeps its game and clock.
    if (!e->spontaneous())
        FormShow();
}

void TfrmguessNumber::closeEvent(QCloseEvent* e) {
    Timer1.stop();
    Timer2.stop();
    GameForm::closeEvent(e);
    // A closed callback, when set, takes the place of showing the hub.
    if (closed)
        closed();
    else if (TfrmKESCenter* hub = app.forms.frmKESCenter)
        hub->show();
}

Entry TfrmguessNumber::entry() const {
    Entry e;
    // Each position's text is copied as shown and is empty if the position is unfilled.
    for (size_t i = 0; i < 4; ++i)
        e[i] = digits[i]->text();
    return e;
}

bool TfrmguessNumber::autoAdvance() const {
    return !imgmove->isHidden();
}

void TfrmguessNumber::FormShow() {
    shpshow->hide();
    cursorTag = 0;
    imgpd->hide();
    Timer1.stop();
    Timer2.stop();
    clockTag = 0;
    cmbshow->Items().clear();
    for (QLabel* d : digits)
        d->clear();
    lbltime->clear();
    lblkey->clear();
    lblkeyinfo->setText(QString::fromUtf8(KeyInfoRest));
    cmbshow->resize(cmbshow->width(), 323);
    // Auto-advance is turned back on each time the program shows the form.
    imgmove->show();
    startGame();
}

void TfrmguessNumber::imgbeginClick() {
    // Confirmation is asked only while a game runs, and any answer but Yes keeps that game.
    if (running() && app.dialogs().message(this, Dialogs::Icon::Question, QString::fromUtf8(RestartTitle),
                                           QString::fromUtf8(RestartQuestion),
                                           Dialogs::Buttons::YesNo) != Dialogs::Result::Yes)
        return;
    startGame();
}

void TfrmguessNumber::startGame() {
    imgpd->hide();
    clockTag = 0;
    cmbshow->Items().clear();
    lblkeyinfo->setText(QString::fromUtf8(KeyInfoRest));
    lblkey->clear();
    // The clock shows zero at once instead of waiting a second for Timer2.
    lbltime->setText(clockText(0));
    m_code = newCode(app.random());
    for (QLabel* d : digits)
        d->clear();
    // This sets cursorTag to 1. digitClick and Timer1Timer act only while it is above 0.
    moveCursor(1);
    Timer2.start();
    Timer1.start();
}

void TfrmguessNumber::stopGame() {
    Timer1.stop();
    Timer2.stop();
    shpshow->hide();
    // cursorTag 0 means there is no cursor, so digits are ignored and blinking stops.
    cursorTag = 0;
    clockTag = 0;
}

void TfrmguessNumber::moveCursor(int position) {
    // Positions are clamped to 1–4: 0 gives A and 5 gives D.
    cursorTag = qBound(1, position, 4);
    shpshow->move(digits[size_t(cursorTag - 1)]->x() + 11, shpshow->y());
    shpshow->show();
    shpshow->raise();
}

void TfrmguessNumber::digitClick(int digit) {
    if (!running() || cursorTag < 1)
        return;
    // Typing over a filled position replaces its digit.
    digits[size_t(cursorTag - 1)]->setText(QString::number(digit));
    // advance may return a position outside 1–4, and moveCursor clamps it.
    if (autoAdvance())
        moveCursor(advance(cursorTag));
}

void TfrmguessNumber::enterKey() {
    // Enter submits a complete entry. Otherwise, during a game, it sends the cursor to the first
    // empty position.
    if (complete(entry()))
        imgokClick();
    else if (running())
        moveCursor(firstEmpty(entry()));
}

void TfrmguessNumber::imgclearClick() {
    // The cursor and the guess list stay as they are.
    for (QLabel* d : digits)
        d->clear();
}

void TfrmguessNumber::lblmoveClick() {
    imgmove->setVisible(imgmove->isHidden());
}

void TfrmguessNumber::imgokClick() {
    // A check outside a game does nothing and shows no message.
    if (!running())
        return;
    const Entry e = entry();
    const Check c = check(e);
    if (c.problem == Problem::Empty) {
        app.dialogs().message(this, Dialogs::Icon::Warning, QString::fromUtf8(Title),
                              QString::fromUtf8(FillAll));
        return;
    }
    if (c.problem == Problem::Repeated) {
        // The cursor goes to the position that the check points at, so the player can overwrite
        // the repeated digit.
        moveCursor(c.cursor);
        app.dialogs().message(this, Dialogs::Icon::Warning, QString::fromUtf8(Title),
                              QString::fromUtf8(NoRepeats));
        return;
    }
    const QString guess = entryText(e);
    const Score s = score(guess, codeText(m_code));
    // Each line is numbered by its place in the list, so the count is the number of guesses made.
    cmbshow->Items().add(listLine(cmbshow->Items().count() + 1, guess, s));
    cmbshow->setItemIndex(cmbshow->Items().count() - 1);
    if (s.a == 4) {
        showRight(RightTitle, RightText);
    } else if (cmbshow->Items().count() < MaxGuesses) {
        lblkeyinfo->setText(QString::fromUtf8(WrongInfo));
        lblkey->setText(resultText(guess, s));
        playSound(GameRules::WrongSound);
    } else {
        app.dialogs().message(this, Dialogs::Icon::Information, QString::fromUtf8(OutOfGuessesTitle),
                              QString::fromUtf8(OutOfGuessesText));
        viewAnswer(false);
    }
}

void TfrmguessNumber::showRight(const char* title, const char* text) {
    // Both timers are off before the result is shown.
    stopGame();
    lblkeyinfo->setText(QString::fromUtf8(RightInfo));
    imgpd->setPicture(markPicture(true));
    imgpd->show();
    imgpd->raise();
    // Both endings reveal the code in lblkey.
    lblkey->setText(codeText(m_code));
    playSound(GameRules::Down100Sound);
    app.dialogs().message(this, Dialogs::Icon::Information, QString::fromUtf8(title),
                          QString::fromUtf8(text));
}

void TfrmguessNumber::showWrong(const char* info) {
    stopGame();
    lblkeyinfo->setText(QString::fromUtf8(info));
    imgpd->setPicture(markPicture(false));
    imgpd->show();
    imgpd->raise();
    lblkey->setText(codeText(m_code));
    playSound(GameRules::JiayouSound);
}

void TfrmguessNumber::imgkeyClick() {
    if (!running()) {
        app.dialogs().message(this, Dialogs::Icon::Information, QString::fromUtf8(Title),
                              QString::fromUtf8(PressStart));
        return;
    }
    // The question is asked only while 15 or fewer guesses are listed. With more, the answer is
    // shown at once.
    viewAnswer(cmbshow->Items().count() <= 15);
}

void TfrmguessNumber::viewAnswer(bool ask) {
    if (ask && app.dialogs().message(this, Dialogs::Icon::Question, QString::fromUtf8(ViewTitle),
                                     QString::fromUtf8(ViewQuestion),
                                     Dialogs::Buttons::YesNo) != Dialogs::Result::Yes)
        return;
    // An entry that already equals the code counts as a win, even when the player asked for the
    // answer.
    if (entryText(entry()) == codeText(m_code)) {
        showRight(RightTitle, RightText);
        return;
    }
    showWrong(ViewInfo);
    // This extra message appears only while fewer than 15 guesses are listed.
    if (cmbshow->Items().count() < 15)
        app.dialogs().message(this, Dialogs::Icon::Information, QString::fromUtf8(ViewWrongTitle),
                              QString::fromUtf8(ViewWrongText));
}

void TfrmguessNumber::imggzClick() {
    app.dialogs().message(this, Dialogs::Icon::Information, QString::fromUtf8(Title), rulesText());
}

void TfrmguessNumber::Timer1Timer() {
    // Blinking flips the cursor's visibility every 500 ms, and only while there is a cursor.
    if (cursorTag > 0)
        shpshow->setVisible(shpshow->isHidden());
}

void TfrmguessNumber::Timer2Timer() {
    // The check comes before the increment, so the tick after clockTag reaches TimeLimit ends the
    // game.
    if (clockTag >= TimeLimit) {
        // The time shown stays at 20 minutes once the game is over.
        if (entryText(entry()) == codeText(m_code)) {
            showRight(TimeUpRightTitle, TimeUpRightText);
        } else {
            showWrong(TimeUpInfo);
            app.dialogs().message(this, Dialogs::Icon::Information, QString::fromUtf8(TimeUpTitle),
                                  QString::fromUtf8(TimeUpText));
        }
        return;
    }
    ++clockTag;
    lbltime->setText(clockText(clockTag));
}

bool TfrmguessNumber::handleKey(QKeyEvent* e) {
    const int k = e->key();
    if (k == Qt::Key_Return || k == Qt::Key_Enter) {
        enterKey();
        return true;
    }
    if (k >= Qt::Key_0 && k <= Qt::Key_9) {
        // Qt's Key_0 to Key_9 are consecutive, so k − Key_0 is the digit. Focus then moves to the
        // list, whose keys still reach handleKey through the filter.
        digitClick(k - Qt::Key_0);
        cmbshow->setFocus();
        return true;
    }
    // Other keys are left to the caller.
    return false;
}

void TfrmguessNumber::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape) {
        close();
        return;
    }
    if (handleKey(e))
        return;
    // Any other key moves on to the list, which scrolls with the arrows.
    cmbshow->setFocus();
}

bool TfrmguessNumber::eventFilter(QObject* watched, QEvent* event) {
    // Keys that handleKey leaves return false, so the list still gets them and can scroll.
    if (watched == cmbshow && event->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(event);
        if (k->key() == Qt::Key_Escape) {
            close();
            return true;
        }
        return handleKey(k);
    }
    // These events are watched but not consumed, so the label's own handling still runs.
    if (watched == lblmove) {
        if (event->type() == QEvent::Enter)
            shpmove->show();
        else if (event->type() == QEvent::Leave)
            shpmove->hide();
        else if (event->type() == QEvent::MouseButtonRelease)
            lblmoveClick();
    }
    return GameForm::eventFilter(watched, event);
}
