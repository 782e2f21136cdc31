/*
 * Runs the 数一数 counting window. Each puzzle from CountRules shows either one large figure or a
 * 20-place board of small pictures, both read from a picture library, with a question and four
 * numbered choices. choiceHint marks which choice is right. Clicking a choice updates the
 * counters, places a right or wrong mark beside it and starts a one-second single-shot pause,
 * after which Timer1Timer loads the next puzzle. While that pause runs, further answers are
 * ignored.
 */
#include "Usys.h"

#include "GameRules.h"
#include "controls/Fonts.h"
#include "controls/TImage.h"
#include "platform/Dialogs.h"
#include "shell/App.h"
#include "shell/KESCenter.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>

using namespace CountRules;

namespace {

// The picture library's file name is loaded once in the constructor and passed again to each
// libraryPicture lookup.
const char* const Library = "sys.dll";

// Board places of imgsmall1 … imgsmall20, as laid out on the window.
constexpr std::array<QPoint, 20> SmallPlaces{{
    {106, 171}, {202, 171}, {299, 171}, {396, 171}, {494, 171}, // 1 … 5
    {494, 459},                                                 // 6
    {106, 459},                                                 // 7
    {106, 267}, {202, 267}, {299, 267}, {396, 267}, {494, 267}, // 8 … 12
    {396, 459},                                                 // 13
    {202, 459},                                                 // 14
    {106, 363}, {202, 363}, {299, 363}, {396, 363}, {494, 363}, // 15 … 19
    {299, 459},                                                 // 20
}};
// Top-left corners of the four choice buttons imga … imgd; each number label sits 4 pixels inside
// its button.
constexpr std::array<QPoint, 4> ChoicePlaces{{{700, 144}, {700, 250}, {700, 353}, {701, 456}}};
// The mark stands beside the number of its choice rather than on it.
constexpr int MarkLeft = 785;

// A hovered choice gets the larger size, so its number grows under the mouse.
QFont choiceFont(bool hot) {
    return PixelFont("黑体", hot ? 40 : 35, true); // 30 and 26 points
}

} // namespace

Tfrmsys::Tfrmsys(App& a) : GameForm(a, QStringLiteral("Tfrmsys"), {32, 26}, QStringLiteral("数一数.htm")) {
    setWindowTitle(QStringLiteral("数一数"));
    setFont(PixelFont("宋体", 12));
    buildChrome(QStringLiteral("imgfh"), {834, 625});

    lblabout = MakeLabel(this, QStringLiteral("lblabout"), QRect(129, 98, 491, 49),
                         PixelFont("黑体", 29, true), Qt::yellow, Qt::AlignCenter);
    const QFont counters = PixelFont("黑体", 24, true, true);
    lblcount = MakeLabel(this, QStringLiteral("lblcount"), QRect(762, 49, 48, 26), counters, Qt::blue,
                         Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("0"));
    lblright = MakeLabel(this, QStringLiteral("lblright"), QRect(762, 73, 48, 26), counters,
                         QColor(0, 128, 64), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("0"));
    lblwrong = MakeLabel(this, QStringLiteral("lblwrong"), QRect(762, 96, 48, 26), counters, Qt::red,
                         Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("0"));

    // imglarge covers the board area and is shown instead of the small pictures for figure
    // puzzles.
    imglarge = picture(QStringLiteral("imglarge"), QRect(41, 167, 592, 387));
    imglarge->setCenter(true);
    imglarge->hide();
    for (size_t i = 0; i < 20; ++i) {
        // Each small picture is 90×90 at its listed place and stretched to fit.
        imgsmall[i] = picture(QStringLiteral("imgsmall%1").arg(i + 1), QRect(SmallPlaces[i], QSize(90, 90)));
        imgsmall[i]->setStretch(true);
        imgsmall[i]->hide();
    }

    static const char* const names[] = {"imga", "imgb", "imgc", "imgd"};
    static const char* const labels[] = {"lbla", "lblb", "lblc", "lbld"};
    for (size_t i = 0; i < 4; ++i) {
        choice[i] = imageButton(QString::fromLatin1(names[i]), -2, ChoicePlaces[i], {}, nullptr, {140, 98});
        lbl[i] = MakeLabel(this, QString::fromLatin1(labels[i]),
                           QRect(ChoicePlaces[i] + QPoint(4, 4), QSize(80, 90)), choiceFont(false), Qt::black,
                           Qt::AlignCenter);
        // The number labels let the mouse through, so clicks and hover reach the choice button
        // under them.
        lbl[i]->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    imgok = imageButton(QStringLiteral("imgok"), -2, {559, 576}, QStringLiteral("看看正确答案"));
    imgnext = imageButton(QStringLiteral("imgnext"), -2, {435, 576}, QStringLiteral("next"));
    imgpd = picture(QStringLiteral("imgpd"), QRect(MarkLeft, 0, 115, 73));
    imgpd->hide();
    finishSkin();
    // The labels are raised after finishSkin so the numbers stay above the choice images.
    for (QLabel* l : lbl)
        l->raise();

    loadPictureLibrary(QString::fromLatin1(Library));
    Timer1.setInterval(1000);
    // As a single shot, Timer1 fires once, one second after an answer, and moves on to the next
    // puzzle.
    Timer1.setSingleShot(true);
    connect(&Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
    for (size_t i = 0; i < 4; ++i) {
        const int k = int(i);
        connect(choice[i], &TImage::clicked, this, [this, k] { choiceClick(k); });
        // Entering a choice enlarges its number and turns it blue; leaving the choice or pressing
        // on it restores the plain look.
        connect(choice[i], &TImage::mouseEntered, this, [this, k] { setHot(k, true); });
        connect(choice[i], &TImage::mouseLeft, this, [this, k] { setHot(k, false); });
        connect(choice[i], &TImage::mouseDown, this, [this, k] { setHot(k, false); });
    }
    connect(imgok, &TImage::clicked, this, [this] { imgokClick(); });
    connect(imgnext, &TImage::clicked, this, [this] { imgnextClick(); });
}

void Tfrmsys::showEvent(QShowEvent* e) {
    GameForm::showEvent(e);
    if (!e->spontaneous())
        FormShow();
}

void Tfrmsys::closeEvent(QCloseEvent* e) {
    // The pause stops first so no pending timeout loads a puzzle after closing; the game centre
    // window, when one exists, is shown again.
    Timer1.stop();
    GameForm::closeEvent(e);
    if (TfrmKESCenter* hub = app.forms.frmKESCenter)
        hub->show();
}

void Tfrmsys::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape) {
        close();
        return;
    }
    GameForm::keyPressEvent(e);
}

void Tfrmsys::setHot(int index, bool hot) {
    QLabel* l = lbl[size_t(index)];
    l->setFont(choiceFont(hot));
    l->setStyleSheet(QStringLiteral("color: %1; background: transparent;")
                         .arg(hot ? QStringLiteral("#0000ff") : QStringLiteral("#000000")));
}

void Tfrmsys::FormShow() {
    for (QLabel* l : {lblcount, lblright, lblwrong})
        l->setText(QStringLiteral("0"));
    // Counters restart at 0 and any pending pause is cancelled before the first puzzle is drawn.
    Timer1.stop();
    NewPuzzle();
}

void Tfrmsys::NewPuzzle() {
    showPuzzle(generate(app.random()));
}

void Tfrmsys::NewPuzzle(int kind) {
    showPuzzle(generate(app.random(), kind));
}

void Tfrmsys::showPuzzle(const Puzzle& p) {
    m_puzzle = p;
    imgpd->hide();
    imglarge->hide();
    for (TImage* s : imgsmall)
        s->hide();
    const QString lib = QString::fromLatin1(Library);
    // A figure puzzle uses only the large picture; otherwise each board place i shows the library
    // picture named NP followed by board[i], e.g. board[i] = 3 gives NP3.
    if (p.isFigure()) {
        const QImage figure = libraryPicture(lib, p.pictureName());
        if (!figure.isNull())
            imglarge->setPicture(QPixmap::fromImage(figure));
        imglarge->show();
    } else {
        for (size_t i = 0; i < 20; ++i) {
            const QImage small = libraryPicture(lib, QStringLiteral("NP%1").arg(p.board[i]));
            if (!small.isNull())
                imgsmall[i]->setPicture(QPixmap::fromImage(small));
            imgsmall[i]->show();
        }
    }
    lblabout->setText(question(p.question));
    for (size_t i = 0; i < 4; ++i) {
        lbl[i]->setText(QString::number(p.choices[i]));
        // choiceHint holds "1" for the right choice and "0" for the others; it stays empty until
        // the first puzzle, which makes choiceClick ignore clicks.
        choiceHint[i] = int(i) == p.right ? QStringLiteral("1") : QStringLiteral("0");
    }
}

void Tfrmsys::markAt(int index, bool right) {
    imgpd->setPicture(markPicture(right));
    // The mark sits at x MarkLeft, 22 pixels below its choice's top, e.g. the second choice at y
    // 250 puts it at y 272.
    imgpd->move(MarkLeft, choice[size_t(index)]->y() + 22);
    imgpd->show();
    imgpd->raise();
}

void Tfrmsys::choiceClick(int index) {
    if (choiceHint[size_t(index)].isEmpty() || Timer1.isActive())
        return; // during the pause the puzzle is answered already
    const bool right = choiceHint[size_t(index)] == QLatin1String("1");
    // Every answer raises the puzzle counter and exactly one of the right and wrong counters.
    lblcount->setText(QString::number(lblcount->text().toInt() + 1));
    QLabel* counter = right ? lblright : lblwrong;
    counter->setText(QString::number(counter->text().toInt() + 1));
    markAt(index, right);
    playSound(right ? GameRules::RightSound : GameRules::WrongSound);
    Timer1.start();
}

void Tfrmsys::imgokClick() {
    if (Timer1.isActive())
        return;
    // Showing the answer marks the right choice and starts the same pause without touching the
    // counters; during a pause it does nothing.
    for (size_t i = 0; i < 4; ++i)
        if (choiceHint[i] == QLatin1String("1")) {
            markAt(int(i), true);
            Timer1.start();
            return;
        }
}

void Tfrmsys::imgnextClick() {
    // This shows the tips dialog only; it neither counts anything nor changes the puzzle.
    app.dialogs().message(this, Dialogs::Icon::Information, QString::fromUtf8(TipsTitle),
                          QString::fromUtf8(TipsText));
}

void Tfrmsys::Timer1Timer() {
    // The pause ends by loading the next puzzle, and showPuzzle hides the mark.
    Timer1.stop();
    NewPuzzle();
}
