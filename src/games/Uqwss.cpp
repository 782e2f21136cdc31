/*
 * Runs the 趣味算式 window, an endless series of puzzles from EquationRules. Each puzzle is shown as
 * styled text, with a 4×4 grid of labels for family 4 puzzles. The player types an answer into
 * txtkey with the keyboard or the on-screen keypad, whose clicks are turned into synthetic key
 * events. judge compares the typed text with the puzzle and counts only the first verdict per
 * puzzle, while imgkeyClick appends the worked answer once. A pen picture follows the end of the
 * text and hides while a key is held down.
 */
#include "Uqwss.h"

#include "GameRules.h"
#include "controls/Fonts.h"
#include "controls/StyledText.h"
#include "controls/TImage.h"
#include "platform/Cursors.h"
#include "platform/Dialogs.h"
#include "shell/App.h"
#include "shell/KESCenter.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

using namespace EquationRules;

namespace {
// PenLeft is the pen's x with an empty answer box; AnswerTop is the answer box's y, and the pen is
// drawn 4 pixels above it.
constexpr int PenLeft = 256;
constexpr int AnswerTop = 418;
} // namespace

Tfrmqwss::Tfrmqwss(App& a)
    : GameForm(a, QStringLiteral("Tfrmqwss"), {36, 36}, QStringLiteral("趣味算式.htm")) {
    setWindowTitle(QStringLiteral("趣味算式"));
    setFont(PixelFont("宋体", 12));
    setAttribute(Qt::WA_DeleteOnClose); // freed on close; the next click makes a new one
    buildChrome(QStringLiteral("imgexit"), {776, 624});

    lbltitle = new StyledText(this);
    lbltitle->setObjectName(QStringLiteral("lbltitle"));
    lbltitle->setGeometry(49, 89, 656, 294);
    lbltitle->setDefaultStyle(StyledText::makeStyle(QStringLiteral("楷体_GB2312"), 23, QColor(20, 40, 110)));
    lbltitle->setStyle(QStringLiteral("title1"),
                       StyledText::makeStyle(QStringLiteral("楷体_GB2312"), 24, QColor(200, 40, 40)));
    StyledText::Style line =
        StyledText::makeStyle(QStringLiteral("宋体"), 12, QColor(150, 160, 190), false, QColor(), false);
    line.wrap = false;
    lbltitle->setStyle(QStringLiteral("textline"), line);
    lbltitle->setLineSpacing(8);

    pnlgl = new QWidget(this);
    pnlgl->setObjectName(QStringLiteral("pnlgl"));
    // The panel is one pixel wider and taller than four 154×53 steps, so the right and bottom
    // borders of the 155×54 labels still fit, since each label overlaps its neighbours by one
    // pixel.
    pnlgl->setGeometry(69, 176, 4 * 154 + 1, 4 * 53 + 1);
    pnlgl->setStyleSheet(QStringLiteral("#pnlgl { background: white; }"));
    const QFont gridFont = PixelFont("黑体", 28, true);
    for (int i = 1; i <= 16; ++i) {
        // Row r holds lbl(3r−2), lbl(3r−1), lbl(3r) and lbl(12+r).
        const int row = i <= 12 ? (i - 1) / 3 : i - 13;
        // For example, lbl5 gives row 1, column 1 and lbl14 gives row 1, column 3; column 3 is
        // drawn in red on a warm background, the others in blue.
        const int col = i <= 12 ? (i - 1) % 3 : 3;
        auto* l = new QLabel(pnlgl);
        l->setObjectName(QStringLiteral("lbl%1").arg(i));
        l->setGeometry(col * 154, row * 53, 155, 54);
        l->setFont(gridFont);
        l->setAlignment(Qt::AlignCenter);
        l->setStyleSheet(QStringLiteral("color: %1; border: 1px solid rgb(90,120,190); background: %2;")
                             .arg(col == 3 ? QStringLiteral("#c0392b") : QStringLiteral("#1d3a8a"),
                                  col == 3 ? QStringLiteral("#fff4e0") : QStringLiteral("#f3f8ff")));
        gridCells << l;
    }
    pnlgl->hide();

    txtkey = new QLineEdit(this);
    txtkey->setObjectName(QStringLiteral("txtkey"));
    txtkey->setGeometry(PenLeft - 4, AnswerTop, 300, 34);
    txtkey->setMaxLength(12);
    txtkey->setFrame(false);
    txtkey->setFont(PixelFont("宋体", 24, true));
    // Input methods are turned off for the box, and all of its key events pass through eventFilter
    // first.
    txtkey->setAttribute(Qt::WA_InputMethodEnabled, false);
    txtkey->setCursor(a.cursors().cursor(3));
    txtkey->setStyleSheet(QStringLiteral("QLineEdit { background: transparent; color: rgb(20,40,110); }"));
    txtkey->installEventFilter(this);

    pnlpen = new QWidget(this);
    pnlpen->setObjectName(QStringLiteral("pnlpen"));
    pnlpen->setGeometry(PenLeft, AnswerTop - 4, 26, 34);
    // The pen ignores the mouse, so clicks over it reach the answer box beneath.
    pnlpen->setAttribute(Qt::WA_TransparentForMouseEvents);
    picture(QStringLiteral("Image1"), QRect(0, 0, 26, 34), pnlpen); // the pen

    imgpd = picture(QStringLiteral("imgpd"), QRect(586, 396, 115, 73));
    imgpd->hide();

    const QFont counterFont = PixelFont("黑体", 24, true, true);
    lblcount = MakeLabel(this, QStringLiteral("lblcount"), QRect(806, 86, 70, 28), counterFont, Qt::white,
                         Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("0"));
    lblright = MakeLabel(this, QStringLiteral("lblright"), QRect(806, 118, 70, 28), counterFont,
                         QColor(0, 255, 0), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("0"));
    lblwrong = MakeLabel(this, QStringLiteral("lblwrong"), QRect(806, 150, 70, 28), counterFont, Qt::red,
                         Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("0"));
    lbltime = MakeLabel(this, QStringLiteral("lbltime"), QRect(760, 198, 110, 28),
                        PixelFont("黑体", 20, true), Qt::white, Qt::AlignCenter, QStringLiteral("00:00:00"));

    imgok = imageButton(QStringLiteral("imgok"), -2, {60, 486}, QStringLiteral("判断答案"));
    imgkey = imageButton(QStringLiteral("imgkey"), -2, {184, 486}, QStringLiteral("查看答案"));
    imghint = imageButton(QStringLiteral("imghint"), -2, {308, 486},
                          QStringLiteral("如果本题有提示，点击此处可以弹出相应提示。"));
    imgcopy = imageButton(QStringLiteral("imgcopy"), -2, {432, 486}, QStringLiteral("复制本题"));
    imgnext = imageButton(QStringLiteral("imgnext"), -2, {556, 486}, QStringLiteral("下一题"));
    imghelp = imageButton(QStringLiteral("imghelp"), -2, {60, 600}, QStringLiteral("对应帮助"));

    // Keypad: 7 8 9 / 4 5 6 / 1 2 3 / 0 . ← / 清空.
    static const char* names[] = {"imgzero", "imgone", "imgtwo",   "imgthree", "imgfour",
                                  "imgfive", "imgsix", "imgseven", "imgeight", "imgnine"};
    for (int d = 0; d <= 9; ++d) {
        // Digits 1 … 9 fill a 3×3 block going upward from y 362, 48 pixels apart across and 46 up:
        // 1 sits at (736, 362), 5 at (784, 316) and 9 at (832, 270), with 0 below 1 at (736, 408).
        const QPoint at =
            d == 0 ? QPoint(736, 408) : QPoint(736 + 48 * ((d - 1) % 3), 362 - 46 * ((d - 1) / 3));
        TImage* key = imageButton(QString::fromLatin1(names[d]), -2, at);
        // Each digit key's hint is its character code as decimal text, e.g. "55" for 7;
        // keypadClick turns it back into the digit by subtracting 48.
        m_keyHints.insert(key, QString::number(48 + d));
        keypad << key;
    }
    TImage* imgpoint = imageButton(QStringLiteral("imgpoint"), -2, {784, 408});
    TImage* imgbreak = imageButton(QStringLiteral("imgbreak"), -2, {832, 408}, QStringLiteral("删除字符"));
    TImage* imgclear = imageButton(QStringLiteral("imgclear"), -2, {736, 454}, QStringLiteral("清空答案框"));
    // The other three keys are told apart only by their hint text, so these strings must match the
    // ones keypadClick compares with.
    m_keyHints.insert(imgpoint, QStringLiteral("."));
    m_keyHints.insert(imgbreak, QStringLiteral("删除字符"));
    m_keyHints.insert(imgclear, QStringLiteral("清空答案框"));
    keypad << imgpoint << imgbreak << imgclear;

    memotopic = new QPlainTextEdit(this);
    memotopic->setObjectName(QStringLiteral("memotopic"));
    // The hidden plain-text copy of the puzzle is what the copy button puts on the clipboard.
    memotopic->hide();
    finishSkin();

    clock = new GameClock(lbltime, GameClock::Format::Long, this);
    clock->wrapAt = ClockWrap;

    connect(imgnext, &TImage::clicked, this, [this] { imgnextClick(); });
    connect(imgok, &TImage::clicked, this, [this] { imgokClick(); });
    connect(imgkey, &TImage::clicked, this, [this] { imgkeyClick(); });
    connect(imghint, &TImage::clicked, this, [this] { imghintClick(); });
    connect(imgcopy, &TImage::clicked, this, [this] { imgcopyClick(); });
    connect(imghelp, &TImage::clicked, this, [this] { helpClick(); });
    for (TImage* key : std::as_const(keypad))
        connect(key, &TImage::clicked, this, [this, key] { keypadClick(key); });
    // The pen sits 13 pixels per character to the right of x 261, e.g. three characters put it at
    // x 300.
    connect(txtkey, &QLineEdit::textChanged, this,
            [this](const QString& t) { pnlpen->move(13 * int(t.size()) + 261, pnlpen->y()); });
}

void Tfrmqwss::showEvent(QShowEvent* e) {
    GameForm::showEvent(e);
    if (!e->spontaneous())
        FormShow();
}

void Tfrmqwss::closeEvent(QCloseEvent* e) {
    // The clock stops before the base close runs, and the game centre window, when one exists, is
    // shown again.
    clock->stop();
    clock->Tag = 0;
    GameForm::closeEvent(e);
    if (TfrmKESCenter* hub = app.forms.frmKESCenter)
        hub->show();
}

void Tfrmqwss::FormShow() {
    for (QLabel* l : {lblcount, lblright, lblwrong})
        l->setText(QStringLiteral("0"));
    // imgnextClick raises the puzzle counter, so the first puzzle after opening shows as 1.
    clock->reset();
    clock->start();
    imgnextClick();
}

void Tfrmqwss::imgnextClick() {
    // The count is read back from the label's text and incremented; the mark, answer box, pen and
    // grid are cleared before the new puzzle is drawn.
    lblcount->setText(QString::number(lblcount->text().toInt() + 1));
    m_answerShown = false;
    imgpd->hide();
    txtkey->clear();
    pnlpen->move(PenLeft, pnlpen->y());
    pnlgl->hide();
    m_puzzle = generate(app.random());
    lbltitle->setText(m_puzzle.text);
    // Only family 4 puzzles use the grid; cellText(i) gives the text of label i, in the same 1 …
    // 16 order as gridCells.
    if (m_puzzle.family == 4) {
        for (int i = 1; i <= 16; ++i)
            gridCells[i - 1]->setText(m_puzzle.cellText(i));
        pnlgl->show();
    }
    // The copy is kept for the copy button; the clipboard is left alone.
    memotopic->setPlainText(QString(m_puzzle.text).replace(QLatin1Char('\r'), QLatin1Char('\n')));
    // Focus returns to the answer box so typed keys and keypad keys land there.
    txtkey->setFocus();
}

void Tfrmqwss::judge(bool withSound) {
    const bool right = accepts(m_puzzle, txtkey->text());
    // A hidden mark means this puzzle has not been judged yet; only that first verdict moves the
    // right or wrong counter, and later ones just redraw the mark.
    const bool first = imgpd->isHidden();
    if (withSound)
        playSound(right ? GameRules::Down100Sound : GameRules::JiayouSound);
    imgpd->setPicture(markPicture(right));
    if (first) {
        QLabel* counter = right ? lblright : lblwrong;
        counter->setText(QString::number(counter->text().toInt() + 1));
    }
    imgpd->show();
    imgpd->raise();
}

void Tfrmqwss::imgokClick() {
    judge(true);
}

void Tfrmqwss::imgkeyClick() {
    // Viewing the answer judges the current text silently, which counts as the first verdict if
    // none was given; the answer block is appended to the title only once per puzzle.
    judge(false);
    if (m_answerShown)
        return;
    lbltitle->setText(lbltitle->text() + answerBlock(m_puzzle));
    m_answerShown = true;
}

void Tfrmqwss::imghintClick() {
    app.dialogs().message(this, Dialogs::Icon::Information, QString::fromUtf8(HintTitle), m_puzzle.hint);
}

void Tfrmqwss::imgcopyClick() {
    if (QClipboard* c = QGuiApplication::clipboard())
        c->setText(memotopic->toPlainText());
    app.dialogs().message(this, Dialogs::Icon::Information, QString::fromUtf8(CopyTitle),
                          QString::fromUtf8(CopyText));
}

void Tfrmqwss::keypadClick(TImage* key) {
    const QString hint = m_keyHints.value(key);
    // Clearing needs no key event: the box is emptied and the pen is put back at PenLeft directly.
    if (hint == QStringLiteral("清空答案框")) {
        txtkey->clear();
        pnlpen->move(PenLeft, pnlpen->y());
        return;
    }
    int code = 0;
    QString text;
    if (hint == QStringLiteral("删除字符")) {
        code = Qt::Key_Backspace;
    } else if (hint == QLatin1String(".")) {
        code = Qt::Key_Period;
        text = hint;
    } else {
        // Digit keys turn their hint back into the digit, e.g. "55" gives 7, so the code is
        // Qt::Key_0 + 7 and the text is "7".
        code = Qt::Key_0 + hint.toInt() - 48;
        text = QString::number(hint.toInt() - 48);
    }
    // The keystroke goes to whatever has the keyboard focus, normally the answer box.
    QWidget* target = focusWidget();
    if (!target)
        target = txtkey;
    // A press and a release are both sent, so eventFilter hides the pen and shows it again just as
    // for a real key.
    QKeyEvent press(QEvent::KeyPress, code, Qt::NoModifier, text);
    QKeyEvent release(QEvent::KeyRelease, code, Qt::NoModifier, text);
    QCoreApplication::sendEvent(target, &press);
    QCoreApplication::sendEvent(target, &release);
}

bool Tfrmqwss::eventFilter(QObject* watched, QEvent* event) {
    if (watched == txtkey) {
        // While a key is down in the box the pen is hidden; the release shows it again.
        if (event->type() == QEvent::KeyPress) {
            pnlpen->hide();
            const int key = static_cast<QKeyEvent*>(event)->key();
            // Return or Enter judges the answer and is consumed here, so the line edit never
            // receives it; the pen is shown at once rather than waiting for the release.
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                pnlpen->show();
                imgokClick();
                return true;
            }
        } else if (event->type() == QEvent::KeyRelease) {
            pnlpen->show();
        }
    }
    return GameForm::eventFilter(watched, event);
}
