/*
 * Runs the sorting game, in which four cards are dragged into four slots and then judged. start
 * loads each generated puzzle into the labels and card faces. placeCards then moves every card to
 * the position m_board gives it and draws its frame while it is placed. eventFilter catches mouse
 * events on the CardFrame overlays; it picks a card up, moves it with the pointer and hands the
 * drop point to Board::drop. dragCard does the same in one step. imgokClick scores the board and
 * starts the single-shot Timer1. While Timer1 is active, drags, judging and skipping are refused
 * until its timeout deals a new puzzle.
 */
#include "Ucjpx.h"

#include "GameRules.h"
#include "controls/Fonts.h"
#include "controls/TImage.h"
#include "platform/Cursors.h"
#include "shell/App.h"
#include "shell/KESCenter.h"

#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QRegularExpression>

using namespace SortRules;

namespace {

// The same name loads the library in the constructor and fetches each puzzle's picture in start.
const char* const Library = "cjpx.dll";
const QColor Navy(0, 0, 128);

int pointsToPixels(int points) {
    // Converts points to pixels at 96 dpi, rounded to nearest: 12 pt gives (1152 + 36) / 72 = 16,
    // and 11 pt gives 1092 / 72 = 15.
    return (points * 96 + 36) / 72;
}

// The frame over a card: it takes the mouse and, while the card is picked,
// shows a fuchsia border.
class CardFrame : public QWidget {
public:
    using QWidget::QWidget;
    bool shown = false;
    void setShown(bool on) {
        shown = on;
        update();
    }

protected:
    // The 3-pixel pen is inset by half its width so that the whole border stays inside the widget.
    void paintEvent(QPaintEvent*) override {
        if (!shown)
            return;
        QPainter p(this);
        p.setPen(QPen(QColor(255, 0, 255), 3));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5));
    }
};

// Rows of symbols are kept apart by carriage returns, which a label does not
// break at. Speeds read better on two lines: the time, then the distance.
QString cardText(const Puzzle& p, size_t card) {
    if (p.type != Speeds)
        return QString(p.cards[card].text).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QString t = p.cards[card].text;
    // Splits the text just before its first digit.
    return t.insert(t.indexOf(QRegularExpression(QStringLiteral("\\d"))), QLatin1Char('\n'));
}

} // namespace

Tfrmcjpx::Tfrmcjpx(App& a)
    : GameForm(a, QStringLiteral("Tfrmcjpx"), {30, 30}, QStringLiteral("超级排序.htm")) {
    setWindowTitle(QStringLiteral("超级排序"));
    setFont(PixelFont("宋体", 12));
    buildChrome(QStringLiteral("imgfh"), {834, 625});

    lbltopic = MakeLabel(this, QStringLiteral("lbltopic"), QRect(130, 74, 490, 49),
                         PixelFont("黑体", 24, true), Qt::yellow, Qt::AlignCenter);
    const QFont counters = PixelFont("黑体", 24, true, true);
    lblcount = MakeLabel(this, QStringLiteral("lblcount"), QRect(760, 58, 48, 26), counters, Qt::yellow,
                         Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("0"));
    lblright = MakeLabel(this, QStringLiteral("lblright"), QRect(760, 80, 48, 26), counters,
                         QColor(0, 255, 0), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("0"));
    lblwrong = MakeLabel(this, QStringLiteral("lblwrong"), QRect(760, 104, 48, 26), counters, Qt::red,
                         Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("0"));
    const QFont ends = PixelFont("黑体", 48, true);
    lblzc =
        MakeLabel(this, QStringLiteral("lblzc"), QRect(56, 200, 97, 113), ends, Qt::blue, Qt::AlignCenter);
    lblyc =
        MakeLabel(this, QStringLiteral("lblyc"), QRect(747, 200, 97, 113), ends, Qt::blue, Qt::AlignCenter);

    // The slots are markers only and let the mouse through.
    for (size_t i = 0; i < 4; ++i) {
        skeyspic[i] = new QWidget(this);
        skeyspic[i]->setObjectName(QStringLiteral("skeyspic%1").arg(i + 1));
        skeyspic[i]->setGeometry(SlotLefts[i], SlotTop, SlotSize, SlotSize);
        skeyspic[i]->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    // Each card stacks a text label, a hidden picture and, created last and therefore on top, a
    // CardFrame covering the whole card. That frame receives every mouse event on the card.
    for (size_t i = 0; i < 4; ++i) {
        auto* card = new QFrame(this);
        card->setObjectName(QStringLiteral("pnl%1").arg(i + 1));
        card->setGeometry(HomeLefts[i], HomeTop, SlotSize, SlotSize);
        // The selector uses the object name so that the style does not cascade to the label and
        // picture inside.
        card->setStyleSheet(
            QStringLiteral("#pnl%1 { background: white; border: 1px solid black; }").arg(i + 1));
        pnl[i] = card;
        Label[i] = MakeLabel(card, QStringLiteral("Label%1").arg(i + 1), QRect(1, 1, 130, 130),
                             PixelFont("宋体", pointsToPixels(CardFont), true), Navy, Qt::AlignCenter);
        Label[i]->setWordWrap(true);
        pic[i] = new TImage(card);
        pic[i]->setObjectName(QStringLiteral("pic%1").arg(i + 1));
        pic[i]->setStretch(true);
        pic[i]->setAttribute(Qt::WA_TransparentForMouseEvents);
        pic[i]->hide();
        auto* frame = new CardFrame(card);
        frame->setObjectName(QStringLiteral("spic%1").arg(i + 1));
        frame->setGeometry(0, 0, SlotSize, SlotSize);
        frame->setCursor(a.cursors().cursor(2));
        // eventFilter tells the four frames apart by their index in spic.
        frame->installEventFilter(this);
        spic[i] = frame;
    }

    imgok = imageButton(QStringLiteral("imgok"), -2, {435, 576}, QStringLiteral("排好了，看看对不对"));
    imgnext = imageButton(QStringLiteral("imgnext"), -2, {558, 576}, QStringLiteral("next"));
    imgpd = picture(QStringLiteral("imgpd"), QRect(743, 287, 115, 73));
    imgpd->hide();
    finishSkin();

    // The library is loaded before the first show, because start may fetch a picture from it.
    loadPictureLibrary(QString::fromLatin1(Library));
    Timer1.setInterval(1000);
    // isActive() doubles as the "judged" flag that the handlers below check.
    Timer1.setSingleShot(true);
    connect(&Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
    connect(imgok, &TImage::clicked, this, [this] { imgokClick(); });
    connect(imgnext, &TImage::clicked, this, [this] { imgnextClick(); });
}

void Tfrmcjpx::showEvent(QShowEvent* e) {
    GameForm::showEvent(e);
    // Only shows triggered by the program reset the counters and deal a new puzzle.
    if (!e->spontaneous())
        FormShow();
}

void Tfrmcjpx::closeEvent(QCloseEvent* e) {
    // Stopping the timer keeps a pending puzzle from being dealt after the close. Clearing
    // m_dragging ends any drag left open.
    Timer1.stop();
    m_dragging = -1;
    GameForm::closeEvent(e);
    if (TfrmKESCenter* hub = app.forms.frmKESCenter)
        hub->show();
}

void Tfrmcjpx::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape) {
        close();
        return;
    }
    GameForm::keyPressEvent(e);
}

void Tfrmcjpx::FormShow() {
    for (QLabel* l : {lblcount, lblright, lblwrong})
        l->setText(QStringLiteral("0"));
    Timer1.stop();
    NewPuzzle();
}

void Tfrmcjpx::NewPuzzle() {
    start(generate(app.random()));
}

void Tfrmcjpx::NewPuzzle(Type type) {
    start(generate(app.random(), type));
}

void Tfrmcjpx::start(const Puzzle& p) {
    m_puzzle = p;
    // The board and the drag state are reset so that nothing from the last puzzle reaches
    // placeCards.
    m_board = Board();
    m_dragging = -1;
    imgpd->hide();
    lblzc->setText(p.left);
    lblyc->setText(p.right);
    lbltopic->setText(p.topic);
    const QImage picture =
        p.picturePrefix.isEmpty() ? QImage() : libraryPicture(QString::fromLatin1(Library), p.pictureName());
    for (size_t i = 0; i < 4; ++i) {
        Label[i]->setFont(PixelFont("宋体", pointsToPixels(p.cards[i].pointSize), true));
        Label[i]->setText(p.picturePrefix.isEmpty() ? cardText(p, i) : QString());
        pic[i]->setVisible(!p.picturePrefix.isEmpty());
        // Each picture box is moved 1 pixel right and down, matching the label's inset inside the
        // card border.
        pic[i]->setGeometry(p.cards[i].box.translated(1, 1));
        pic[i]->setPicture(QPixmap::fromImage(picture));
        static_cast<CardFrame*>(spic[i])->setShown(false);
    }
    placeCards();
}

bool Tfrmcjpx::picked(int card) const {
    return static_cast<CardFrame*>(spic[size_t(card)])->shown;
}

void Tfrmcjpx::placeCards() {
    // order lists card indices by home position. E.g. for {2,0,3,1}, card 0 is found at index 1
    // and gets HomeLefts[1].
    const auto& order = homeOrder(m_puzzle.arrangement);
    for (int c = 0; c < 4; ++c) {
        // A card's Tag is its home left edge for this puzzle.
        const auto home = size_t(std::find(order.begin(), order.end(), c) - order.begin());
        pnl[size_t(c)]->setProperty("Tag", HomeLefts[home]);
        // A card's frame is drawn exactly when its board place is 0 or more.
        pnl[size_t(c)]->move(m_board.position(c, m_puzzle.arrangement));
        static_cast<CardFrame*>(spic[size_t(c)])->setShown(m_board.place[size_t(c)] >= 0);
    }
}

void Tfrmcjpx::pickUp(int card) {
    static_cast<CardFrame*>(spic[size_t(card)])->setShown(true);
    // raise keeps the moving card above the other three.
    pnl[size_t(card)]->raise();
}

void Tfrmcjpx::drop(int card) {
    // Board::drop decides from the card's current top-left where it lands. placeCards then snaps
    // every card to the board's positions.
    m_board.drop(card, pnl[size_t(card)]->pos());
    placeCards();
}

void Tfrmcjpx::dragCard(int card, QPoint at) {
    if (Timer1.isActive())
        return; // the puzzle is judged; the next one comes in a moment
    pickUp(card);
    // The card is moved first and its pos() then read by drop, the same path as a mouse release.
    pnl[size_t(card)]->move(at);
    drop(card);
}

bool Tfrmcjpx::eventFilter(QObject* watched, QEvent* event) {
    const auto it = std::find(spic.begin(), spic.end(), watched);
    if (it != spic.end()) {
        const int card = int(it - spic.begin());
        // The cast is used only in the three mouse cases below.
        auto* m = static_cast<QMouseEvent*>(event);
        switch (event->type()) {
        case QEvent::MouseButtonPress:
            if (m->button() == Qt::LeftButton && !Timer1.isActive()) {
                m_dragging = card;
                // The frame covers its card from (0,0), so the press point is also the grab offset
                // inside the card.
                m_grab = m->position().toPoint();
                pickUp(card);
            }
            // A refused press (not the left button, or while judged) is still consumed.
            return true;
        case QEvent::MouseMove:
            if (m_dragging == card)
                pnl[size_t(card)]->move(mapFromGlobal(m->globalPosition().toPoint()) - m_grab);
            return true;
        case QEvent::MouseButtonRelease:
            // Only the card whose drag began is dropped. Other releases are swallowed.
            if (m_dragging == card) {
                m_dragging = -1;
                drop(card);
            }
            return true;
        default:
            break;
        }
    }
    return GameForm::eventFilter(watched, event);
}

void Tfrmcjpx::imgokClick() {
    if (Timer1.isActive())
        return; // judged already; nothing counts twice
    // The verdict comes from m_board alone, not from the widgets' positions.
    const bool right = m_board.right();
    // The counts live in the label texts, and each judgement adds one to lblcount and to exactly
    // one of lblright or lblwrong.
    lblcount->setText(QString::number(lblcount->text().toInt() + 1));
    QLabel* counter = right ? lblright : lblwrong;
    counter->setText(QString::number(counter->text().toInt() + 1));
    imgpd->setPicture(markPicture(right));
    imgpd->show();
    imgpd->raise();
    playSound(right ? GameRules::RightSound : GameRules::WrongSound);
    // Judging starts the one-second pause before Timer1Timer deals the next puzzle.
    Timer1.start();
}

void Tfrmcjpx::imgnextClick() {
    if (Timer1.isActive())
        return; // the next puzzle is on its way
    // Skipping a puzzle changes no counter.
    NewPuzzle();
}

void Tfrmcjpx::Timer1Timer() {
    // stop() ensures isActive() is false before the next puzzle starts.
    Timer1.stop();
    NewPuzzle();
}
