// Guess the number, number pairs and match pairs.

#include "GameArt.h"
#include "Skin.h"

#include <QPainter>
#include <QPainterPath>

using namespace ArtStyle;
using namespace GameArt;
using S = ArtStyle::State;

namespace {

// A green tick on a white box, the auto-advance marker.
QImage tick() {
    // The box spans 1 to 25 inside the 26-px image, so its 2-px border is not clipped at the
    // edges.
    QImage img = canvas(26, 26);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(90, 120, 190), 2));
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(1, 1, 24, 24), 5, 5);
    // The path makes a short stroke down from (6,13) to (11,19), then a long one up to (21,6).
    QPainterPath t(QPointF(6, 13));
    t.lineTo(11, 19);
    t.lineTo(21, 6);
    // With round caps and joins, the 4-px stroke stays inside the box's 24-px interior.
    p.setPen(QPen(QColor(40, 170, 60), 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(t);
    return img;
}

bool paintGuess(const QString& dataDir) {
    Skin s(dataDir, QStringLiteral("TfrmguessNumber"));
    QImage bg = canvas(900, 675, false);
    {
        // The painter lives only in this block, so it has finished painting bg before s.save is
        // called at the end.
        QPainter p(&bg);
        p.setRenderHint(QPainter::Antialiasing);
        sky(p, QRectF(0, 0, 900, 675));
        titleBand(p, 900, 56, QStringLiteral("猜数字"), QStringLiteral("猜出电脑藏起来的四个不同的数字"));
        // The four places, each a card with its letter.
        static const int lefts[] = {41, 212, 382, 554};
        static const char* const letters[] = {"A", "B", "C", "D"};
        // Each place card's letter takes the same accent(i) as its "A位"…"D位" button below. The
        // letter sits in a 30-px square 10 px in from the card's left edge.
        for (int i = 0; i < 4; ++i) {
            panel(p, QRectF(lefts[i], 84, 150, 140), 20, Qt::white);
            outlinedText(p, QRectF(lefts[i] + 10, 86, 30, 30), Qt::AlignCenter,
                         QString::fromLatin1(letters[i]), font(Sans, 20, true), accent(i), Qt::white, 3);
        }
        // The keypad tray and the auto-advance line.
        panel(p, QRectF(32, 284, 672, 70), 16, QColor(255, 255, 255, 150), 2);
        // This draws the same bordered white box that tick() draws at (1,1) in its 26-px image.
        // Placed at (44,366), the tick image would cover the box exactly.
        p.setPen(QPen(QColor(90, 120, 190), 2));
        p.setBrush(Qt::white);
        p.drawRoundedRect(QRectF(45, 367, 24, 24), 5, 5);
        // The result line.
        panel(p, QRectF(32, 404, 672, 64), 16, QColor(255, 255, 255, 225));
        // The guesses and the clock.
        panel(p, QRectF(708, 78, 184, 422), 16, QColor(0, 30, 90, 120), 3);
        text(p, QRectF(708, 84, 184, 32), Qt::AlignCenter, QStringLiteral("猜过的数"), font(Kai, 20, true),
             Qt::white);
        text(p, QRectF(716, 454, 64, 36), Qt::AlignCenter, QStringLiteral("用时"), font(Kai, 20, true),
             QColor(255, 230, 120));
        // How to read the answers.
        panel(p, QRectF(32, 550, 600, 50), 14, QColor(255, 246, 220, 235), 2);
        text(p, QRectF(44, 550, 580, 50), Qt::AlignLeft | Qt::AlignVCenter,
             QStringLiteral("A：数字对，位置也对；  B：数字对，位置不对。猜出4A就赢了！"),
             font(Kai, 19, true), ink());
    }
    s.save(QStringLiteral("imgbg"), bg);
    s.save(QStringLiteral("imgmove"), tick());
    // positions and captions are parallel arrays; index i names both the button and its caption.
    static const char* const positions[] = {"imgnumA", "imgnumB", "imgnumC", "imgnumD"};
    static const char* const captions[] = {"A位", "B位", "C位", "D位"};
    for (int i = 0; i < 4; ++i)
        pillButton(s, positions[i], {100, 38}, QString::fromUtf8(captions[i]), accent(i), 20);
    static const char* const keys[] = {"imgzero", "imgone", "imgtwo",   "imgthree", "imgfour",
                                       "imgfive", "imgsix", "imgseven", "imgeight", "imgnine"};
    // keys is indexed by the digit itself, so keys[d] is the button for caption d, 0 to 9.
    for (int d = 0; d <= 9; ++d) {
        const QString caption = QString::number(d);
        s.button(QString::fromLatin1(keys[d]), -2, [=](S st) {
            return key({58, 54}, caption, Qt::white, st, 28);
        });
    }
    pillButton(s, "imgbegin", {124, 48}, QStringLiteral("开始"), accent(1));
    pillButton(s, "imgclear", {124, 48}, QStringLiteral("清除"), accent(0));
    pillButton(s, "imgok", {124, 48}, QStringLiteral("确定"), accent(5));
    pillButton(s, "imgkey", {124, 48}, QStringLiteral("看答案"), accent(4));
    pillButton(s, "imggz", {124, 48}, QStringLiteral("游戏规则"), accent(2));
    pillButton(s, "imghelp", {100, 40}, QStringLiteral("帮助"), accent(3), 20);
    pillButton(s, "imgexit", {96, 40}, QStringLiteral("返回"), accent(3), 20);
    chrome(s);
    return s.ok();
}

// The window of the two board games: title, clock, levels and the board's frame.
QImage boardWindow(const QString& title, const QString& levelsTitle) {
    QImage bg = canvas(900, 675, false);
    QPainter p(&bg);
    p.setRenderHint(QPainter::Antialiasing);
    sky(p, QRectF(0, 0, 900, 675));
    bannerBand(p, QRectF(0, 0, 900, 66));
    // The title's rect (19,7,171,56) is the one paintNumberPairs matches when it draws the
    // replacement title.
    outlinedText(p, QRectF(19, 7, 171, 56), Qt::AlignCenter, title, font(Kai, 30, true), QColor(255, 220, 90),
                 banner().darker(150), 4);
    // The target line and the clock.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 20, 70, 110));
    p.drawPath(rounded(QRectF(480, 11, 265, 40), 14));
    p.setBrush(QColor(0, 30, 90, 150));
    p.drawPath(rounded(QRectF(770, 50, 122, 40), 12));
    // The label starts at y 92, just below the clock box, which ends at 50 + 40 = 90.
    text(p, QRectF(770, 92, 122, 22), Qt::AlignCenter, QStringLiteral("游戏时间"), font(Kai, 16, true),
         ink());
    // The board's frame.
    panel(p, QRectF(27, 71, 707, 575), 8, QColor(255, 255, 255, 120), 4);
    // The levels, named beside their buttons.
    panel(p, QRectF(750, 232, 140, 188), 16, QColor(255, 255, 255, 225));
    text(p, QRectF(750, 236, 140, 30), Qt::AlignCenter, levelsTitle, font(Kai, 19, true), banner());
    // Each level name is set at x 808 in a 34-px-high rect starting 4 px above its top value. The
    // tops step by about 36 px.
    static const int tops[] = {273, 309, 346, 382};
    static const char* const names[] = {"一级", "二级", "三级", "四级"};
    for (int i = 0; i < 4; ++i)
        text(p, QRectF(808, tops[i] - 4, 80, 34), Qt::AlignLeft | Qt::AlignVCenter,
             QString::fromUtf8(names[i]), font(Kai, 21, true), ink());
    return bg;
}

// Both board games call this, so their windows get buttons with the same names, sizes and
// captions.
void boardButtons(Skin& s) {
    pillButton(s, "imgnext", {132, 48}, QStringLiteral("开始"), accent(1), 22);
    pillButton(s, "imggz", {132, 48}, QStringLiteral("游戏规则"), accent(2), 21);
    pillButton(s, "imghelp", {52, 40}, QStringLiteral("帮助"), accent(5), 17);
    pillButton(s, "imgexit", {56, 40}, QStringLiteral("返回"), accent(3), 17);
    chrome(s);
}

bool paintNumberPairs(const QString& dataDir) {
    Skin s(dataDir, QStringLiteral("Tfrmnumgame"));
    s.save(QStringLiteral("imgbg"), boardWindow(QStringLiteral("拼数字和"), QStringLiteral("选择级别")));
    // The difference mode's name, laid over the sum mode's on the title band.
    QImage marker = canvas(171, 56, false);
    {
        QPainter p(&marker);
        p.setRenderHint(QPainter::Antialiasing);
        // The band is shifted by (−19, −7), the title rect's origin in boardWindow. That way the
        // band inside this 171 × 56 image matches the part of the band it covers at (19,7).
        bannerBand(p, QRectF(-19, -7, 900, 66));
        outlinedText(p, QRectF(0, 0, 171, 56), Qt::AlignCenter, QStringLiteral("拼数字差"),
                     font(Kai, 30, true), QColor(255, 220, 90), banner().darker(150), 4);
    }
    // "imgpszc" holds the difference mode's title, the same size as the title rect, so it can
    // replace the sum title.
    s.save(QStringLiteral("imgpszc"), marker);
    boardButtons(s);
    return s.ok();
}

bool paintMatchPairs(const QString& dataDir) {
    Skin s(dataDir, QStringLiteral("TfrmDDP"));
    // Match pairs uses the same window as number pairs, but with its own title and a different
    // heading for the levels panel.
    s.save(QStringLiteral("imgbg"), boardWindow(QStringLiteral("对对碰"), QStringLiteral("数的范围")));
    boardButtons(s);
    return s.ok();
}

// Registers the three game jobs under the names main matches against the command line's job list.
const ArtJobRegistration registrations[] = {
    {"guessnumber", paintGuess}, {"numberpairs", paintNumberPairs}, {"matchpairs", paintMatchPairs}};

} // namespace
