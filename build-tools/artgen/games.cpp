// The game centre, the three number games and the right and wrong marks the
// games copy from the hub.

#include "GameArt.h"
#include "Skin.h"

#include <QPainter>
#include <QPainterPath>
#include <QtMath>

using namespace ArtStyle;
using S = ArtStyle::State;
using namespace GameArt;

namespace {

// A progress bar at full width: green through yellow to red.
QImage progressBar(int width) {
    // The bar is always 32 px high, and only its width varies with the caller.
    QImage img = canvas(width, 32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, width, 0);
    g.setColorAt(0, QColor(120, 210, 90));
    g.setColorAt(0.55, QColor(255, 215, 70));
    g.setColorAt(1, QColor(255, 120, 80));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    // The fill is a plain rectangle with square ends.
    p.drawRect(QRectF(0, 0, width, 32));
    p.setBrush(QColor(255, 255, 255, 80));
    p.drawRect(QRectF(0, 3, width, 10));
    // Stripes so the growing bar reads as moving.
    p.setBrush(QColor(255, 255, 255, 40));
    // A stripe starts every 24 px. Each runs from x to x + 12 at the bottom and from x + 32 to x +
    // 44 at the top. Starting at −32 lets the first stripe's top reach the left edge. For a width
    // of 481 the loop draws 22 stripes, the last at x 472.
    for (int x = -32; x < width; x += 24) {
        QPolygonF stripe({QPointF(x, 32), QPointF(x + 12, 32), QPointF(x + 44, 0), QPointF(x + 32, 0)});
        p.drawPolygon(stripe);
    }
    return img;
}

// The track the progress bar grows in, with the clock's place beside it.
void progressTrack(QPainter& p, const QRectF& bar, const QRectF& clock) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 30, 90, 120));
    // The dark surround is 8 px wider on each side and 6 px taller than the bar. The white inner
    // track matches the bar exactly, and the clock gets its own dark box.
    p.drawPath(rounded(bar.adjusted(-8, -6, 8, 6), 14));
    p.setBrush(QColor(255, 255, 255, 200));
    p.drawPath(rounded(bar, 6));
    p.setBrush(QColor(0, 30, 90, 140));
    p.drawPath(rounded(clock, 12));
}

// A big stroked digit for the score.
QImage digit(const QString& d, QSize size) {
    QImage img = canvas(size.width(), size.height());
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // Size 34 text fills a cell that is only 16 or 24 px wide and 36 px high. The white outline
    // keeps the red digit readable on any background.
    outlinedText(p, QRectF(QPointF(0, 0), size), Qt::AlignCenter, d, font(Sans, 34, true),
                 QColor(255, 70, 50), Qt::white, 4);
    return img;
}

// A hand-drawn tick or cross on a little card, 115 × 73.
QImage mark(bool right) {
    QImage img = canvas(115, 73);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor c = right ? QColor(40, 170, 60) : QColor(225, 50, 50);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 40));
    // The shadow disc sits 3 px right and 3 px down from the white disc drawn next.
    p.drawEllipse(QRectF(8, 6, 60, 60));
    p.setBrush(Qt::white);
    p.setPen(QPen(c, 4));
    p.drawEllipse(QRectF(5, 3, 60, 60));
    // A 9 px stroke with round caps and joins gives the mark its hand-drawn look.
    QPen stroke(c, 9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(stroke);
    p.setBrush(Qt::NoBrush);
    if (right) {
        QPainterPath tick;
        // The tick is a short stroke down and to the right, then a curve rising to the upper
        // right.
        tick.moveTo(18, 34);
        tick.lineTo(31, 48);
        tick.cubicTo(40, 30, 48, 20, 58, 14);
        p.drawPath(tick);
    } else {
        // The cross is two diagonals from (22, 19) to (48, 47), mirrored.
        p.drawLine(QPointF(22, 19), QPointF(48, 47));
        p.drawLine(QPointF(48, 19), QPointF(22, 47));
    }
    // The word is drawn in the right 51 px, beside the disc.
    outlinedText(p, QRectF(64, 8, 51, 56), Qt::AlignCenter,
                 right ? QStringLiteral("对") : QStringLiteral("错"), font(Kai, 34, true), c, Qt::white, 4);
    return img;
}

// The pen that follows the typed answer.
QImage pen() {
    QImage img = canvas(26, 34);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // The origin moves to the centre of the 26×34 image before the 30° turn, so the pen tilts
    // about its own middle. The body runs from −16 to 8, the cap above it and the tip from 8 to
    // 16.
    p.translate(13, 17);
    p.rotate(30);
    p.setPen(QPen(QColor(120, 70, 20), 1.2));
    p.setBrush(QColor(255, 190, 50));
    p.drawRect(QRectF(-4, -16, 8, 24));
    p.setBrush(QColor(255, 140, 150));
    p.drawRect(QRectF(-4, -19, 8, 4));
    QPainterPath tip;
    tip.moveTo(-4, 8);
    tip.lineTo(4, 8);
    tip.lineTo(0, 16);
    tip.closeSubpath();
    p.setBrush(QColor(250, 225, 180));
    p.drawPath(tip);
    p.setBrush(QColor(60, 60, 80));
    p.drawEllipse(QPointF(0, 14.5), 1.4, 1.6);
    return img;
}

// A small cartoon magnifier, for the pattern game.
void magnifier(QPainter& p, const QPointF& c, qreal r) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // The handle's width scales with r, at 0.35r. It runs diagonally from 0.7r to 1.6r down and to
    // the right of the centre.
    p.setPen(QPen(QColor(150, 90, 30), r * 0.35, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(c + QPointF(r * 0.7, r * 0.7), c + QPointF(r * 1.6, r * 1.6));
    p.setPen(QPen(QColor(255, 170, 40), r * 0.2));
    p.setBrush(QColor(220, 240, 255, 200));
    p.drawEllipse(c, r, r);
    // The font size is the radius truncated, so 24 for the r of 24 used by the pattern game.
    text(p, QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), Qt::AlignCenter, QStringLiteral("?"),
         font(Sans, int(r), true), QColor(60, 110, 200));
    p.restore();
}

} // namespace

bool paintMarks(const QString& dataDir) {
    // The hub keeps the two marks; every game copies them from there.
    Skin s(dataDir, QStringLiteral("TfrmKESCenter"));
    // mark(true) gives the green tick and mark(false) the red cross, both on 115×73 cards.
    s.save(QStringLiteral("imgright"), mark(true));
    s.save(QStringLiteral("imgwrong"), mark(false));
    return s.ok();
}

bool paintGameCentre(const QString& dataDir) {
    Skin s(dataDir, QStringLiteral("TFrmGameMain"));
    QImage bg = canvas(650, 488, false);
    {
        QPainter p(&bg);
        p.setRenderHint(QPainter::Antialiasing);
        sky(p, QRectF(0, 0, 650, 488));
        // The game centre draws its own 72 px band and title instead of using the shared title
        // helper.
        bannerBand(p, QRectF(0, 0, 650, 72));
        outlinedText(p, QRectF(24, 4, 400, 64), Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral("数字游戏中心"), font(Kai, 32, true), QColor(255, 220, 90),
                     banner().darker(150), 4);
        text(p, QRectF(250, 10, 330, 60), Qt::AlignLeft | Qt::AlignVCenter,
             QStringLiteral("把鼠标放到按钮上，看看游戏的样子"), font(Kai, 16, true), QColor(225, 240, 255));
        // The preview frame: a picture card with a caption when nothing is shown.
        panel(p, QRectF(24, 80, 465, 380), 18, QColor(255, 255, 255, 235));
        p.setPen(QPen(QColor(170, 200, 235), 2, Qt::DashLine));
        p.setBrush(Qt::NoBrush);
        p.drawPath(rounded(QRectF(33, 88, 447, 362), 10));
        // The tiles show a sample sum. Full-width characters need the fromUtf8 conversion below.
        static const char* faces[] = {"3", "＋", "7", "＝", "10"};
        for (int i = 0; i < 5; ++i) {
            // Tiles stand at 86 + 70i, so the fifth spans x 366 to 428, inside the dashed frame,
            // which runs from 33 to 480.
            const QRectF t(86 + 70 * i, 190, 62, 62);
            p.setPen(QPen(QColor(61, 137, 10), 2));
            p.setBrush(QColor(96, 174, 17));
            p.drawPath(rounded(t, 8));
            text(p, t, Qt::AlignCenter, QString::fromUtf8(faces[i]), font(Sans, 28, true), Qt::white);
        }
        text(p, QRectF(33, 300, 447, 40), Qt::AlignCenter, QStringLiteral("选一个游戏，动动脑筋吧！"),
             font(Kai, 24, true), ink());
        // The buttons' column.
        panel(p, QRectF(474, 92, 158, 360), 18, QColor(255, 255, 255, 200));
        // The embedded newline splits the caption into two centred lines.
        text(p, QRectF(474, 120, 158, 70), Qt::AlignCenter, QStringLiteral("四个小游戏\n任你挑选"),
             font(Kai, 20, true), ink());
    }
    s.save(QStringLiteral("Image1"), bg);
    // The four game buttons share a 135×56 size and size 22 text, each with its own accent from 0
    // to 3.
    pillButton(s, "imgplus", {135, 56}, QStringLiteral("拼数字和"), accent(0), 22);
    pillButton(s, "imgdec", {135, 56}, QStringLiteral("拼数字差"), accent(1), 22);
    pillButton(s, "imgguess", {135, 56}, QStringLiteral("猜数字"), accent(2), 22);
    pillButton(s, "imgConNum", {135, 56}, QStringLiteral("对对碰"), accent(3), 22);
    s.button(QStringLiteral("imgclose"), -2, [](S st) {
        // The close icon is 39×23, not square like the icons in the other windows.
        return roundIcon({39, 23}, QStringLiteral("×"), QColor(230, 80, 80), st);
    });
    return s.ok();
}

bool paintPattern(const QString& dataDir) {
    Skin s(dataDir, QStringLiteral("Tfrmzgl"));
    QImage bg = canvas(900, 675, false);
    {
        QPainter p(&bg);
        p.setRenderHint(QPainter::Antialiasing);
        sky(p, QRectF(0, 0, 900, 675));
        titleBand(p, 900, 56, QStringLiteral("找规律"), QStringLiteral("找出每一行数的规律，填上空着的数"));
        // Difficulty and range.
        panel(p, QRectF(30, 70, 490, 56), 18, QColor(255, 255, 255, 225));
        text(p, QRectF(40, 80, 76, 36), Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("难度："),
             font(Kai, 20, true), ink());
        text(p, QRectF(290, 80, 92, 36), Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("范围："),
             font(Kai, 20, true), ink());
        for (int i = 0; i < 2; ++i) {
            // The two difficulty slots are 70×30, at x 121 and 203.
            const QRectF r(121 + 82 * i, 83, 70, 30);
            p.setPen(QPen(accent(i == 0 ? 1 : 0), 2));
            p.setBrush(Qt::white);
            p.drawPath(rounded(r, 15));
            text(p, r, Qt::AlignCenter, i == 0 ? QStringLiteral("简单") : QStringLiteral("复杂"),
                 font(Kai, 18, true), accent(i == 0 ? 1 : 0).darker(130));
        }
        // The score board.
        panel(p, QRectF(656, 66, 112, 76), 16, QColor(255, 255, 255, 225));
        // Five rows of numbers, each on its own strip, and the verdicts.
        panel(p, QRectF(92, 140, 648, 346), 22, QColor(255, 255, 255, 235));
        for (int i = 1; i <= 5; ++i) {
            // Strip tops follow 67i + 97, giving 164, 231, 298, 365 and 432. Each strip is drawn
            // from 10 px above that, 50 px high, and alternates blue and cream with i.
            const qreal top = 67 * i + 97;
            p.setPen(Qt::NoPen);
            p.setBrush(i % 2 ? QColor(232, 243, 255) : QColor(255, 246, 226));
            p.drawPath(rounded(QRectF(102, top - 10, 628, 50), 12));
            outlinedText(p, QRectF(92, top - 12, 20, 54), Qt::AlignCenter, QString::number(i),
                         font(Sans, 17, true), accent(i - 1), Qt::white, 3);
            p.setPen(QPen(QColor(255, 255, 255, 220), 2, Qt::DashLine));
            p.setBrush(QColor(255, 255, 255, 150));
            // Verdict boxes sit at 81 + 68i − 4, from 145 to 417. Their step is 68 against the
            // strips' 67, so the gap between each box and its strip grows by 1 px per row.
            p.drawPath(rounded(QRectF(750, 81 + 68 * i - 4, 81, 58), 12));
        }
        text(p, QRectF(744, 112, 94, 28), Qt::AlignCenter, QStringLiteral("对错"), font(Kai, 18, true),
             Qt::white);
        magnifier(p, QPointF(60, 300), 24);
        // Progress and clock.
        progressTrack(p, QRectF(127, 608, 481, 32), QRectF(666, 604, 104, 40));
    }
    s.save(QStringLiteral("imgbg"), bg);
    for (int i = 0; i < 2; ++i) {
        // The filled capsule (3, 3, 70, 30) in a 76×36 image matches the 70×30 slot outlines in
        // the background.
        QImage img = canvas(76, 36);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        const QColor c = accent(i == 0 ? 1 : 0);
        p.setPen(QPen(c.darker(130), 2));
        p.setBrush(c);
        p.drawPath(rounded(QRectF(3, 3, 70, 30), 15));
        outlinedText(p, QRectF(3, 3, 70, 30), Qt::AlignCenter,
                     i == 0 ? QStringLiteral("简单") : QStringLiteral("复杂"), font(Kai, 18, true), Qt::white,
                     c.darker(150), 2);
        p.end();
        s.save(i == 0 ? QStringLiteral("imgnda1") : QStringLiteral("imgndb1"), img);
    }
    s.save(QStringLiteral("imgstate"), progressBar(481));
    // img01 and img02 are both a 24 px "0". img1 is 16 px wide, narrower than the other digits.
    // Beyond these, only 2, 4, 6 and 8 are saved, at 24×36.
    s.save(QStringLiteral("img01"), digit(QStringLiteral("0"), {24, 36}));
    s.save(QStringLiteral("img02"), digit(QStringLiteral("0"), {24, 36}));
    s.save(QStringLiteral("img1"), digit(QStringLiteral("1"), {16, 36}));
    for (int d : {2, 4, 6, 8})
        s.save(QStringLiteral("img%1").arg(d), digit(QString::number(d), {24, 36}));
    {
        // The score caption is a separate 88×24 image.
        QImage img = canvas(88, 24);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        text(p, QRectF(0, 0, 88, 24), Qt::AlignCenter, QStringLiteral("本卷得分"), font(Kai, 17, true),
             ink());
        p.end();
        s.save(QStringLiteral("imgdx"), img);
    }
    pillButton(s, "imgts", {116, 42}, QStringLiteral("提示"), accent(2));
    pillButton(s, "imgnext", {116, 42}, QStringLiteral("换一张"), accent(5));
    pillButton(s, "imgjd", {116, 42}, QStringLiteral("交卷"), accent(0));
    // The return pill is smaller, 96×40, and passes size 20 explicitly. The pills above pass no
    // size and take pillButton's default.
    pillButton(s, "imgfh", {96, 40}, QStringLiteral("返回"), accent(3), 20);
    chrome(s);
    return s.ok();
}

bool paintEquations(const QString& dataDir) {
    Skin s(dataDir, QStringLiteral("Tfrmqwss"));
    QImage bg = canvas(900, 675, false);
    {
        QPainter p(&bg);
        p.setRenderHint(QPainter::Antialiasing);
        sky(p, QRectF(0, 0, 900, 675));
        titleBand(p, 900, 56, QStringLiteral("趣味算式"),
                  QStringLiteral("符号、字母、表格和新运算，开动脑筋想一想"));
        // The puzzle card.
        panel(p, QRectF(36, 76, 682, 318), 22, QColor(255, 255, 255, 240));
        // The answer line.
        panel(p, QRectF(36, 404, 682, 62), 18, QColor(255, 255, 255, 230));
        text(p, QRectF(60, 412, 180, 44), Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("我的答案："),
             font(Kai, 24, true), ink());
        p.setPen(QPen(QColor(170, 200, 235), 2));
        p.drawLine(QPointF(252, 454), QPointF(560, 454));
        // Counters and clock.
        panel(p, QRectF(730, 76, 150, 112), 18, QColor(0, 30, 90, 120), 3);
        const QStringList counters{QStringLiteral("题数："), QStringLiteral("答对："),
                                   QStringLiteral("答错：")};
        for (int i = 0; i < 3; ++i)
            text(p, QRectF(736, 86 + 32 * i, 68, 28), Qt::AlignRight | Qt::AlignVCenter, counters[i],
                 font(Kai, 20, true), Qt::white);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 30, 90, 140));
        p.drawPath(rounded(QRectF(752, 194, 126, 36), 12));
        // Keypad tray.
        p.setBrush(QColor(255, 255, 255, 150));
        p.drawPath(rounded(QRectF(728, 238, 156, 264), 14));
        text(p, QRectF(728, 242, 156, 24), Qt::AlignCenter, QStringLiteral("数字键盘"), font(Kai, 16, true),
             ink());
    }
    s.save(QStringLiteral("imgbg"), bg);
    // The pen image is saved plain, as Image1.
    s.save(QStringLiteral("Image1"), pen());
    pillButton(s, "imgok", {112, 46}, QStringLiteral("判断"), accent(1));
    pillButton(s, "imgkey", {112, 46}, QStringLiteral("看答案"), accent(0));
    pillButton(s, "imghint", {112, 46}, QStringLiteral("提示"), accent(2));
    pillButton(s, "imgcopy", {112, 46}, QStringLiteral("复制"), accent(3));
    pillButton(s, "imgnext", {112, 46}, QStringLiteral("下一题"), accent(5));
    pillButton(s, "imghelp", {100, 40}, QStringLiteral("帮助"), accent(4), 20);
    pillButton(s, "imgexit", {96, 40}, QStringLiteral("返回"), accent(3), 20);
    static const char* names[] = {"imgzero", "imgone", "imgtwo",   "imgthree", "imgfour",
                                  "imgfive", "imgsix", "imgseven", "imgeight", "imgnine"};
    // The equations keypad names its digits the same way but uses its own 44×42 size.
    for (int d = 0; d <= 9; ++d) {
        const QString caption = QString::number(d);
        s.button(QString::fromLatin1(names[d]), -2, [=](S st) {
            return key({44, 42}, caption, Qt::white, st, 22);
        });
    }
    s.button(QStringLiteral("imgpoint"), -2, [](S st) {
        // A single-character caption takes Sans. The light face, with a lightness of 227, gets the
        // dark-blue caption.
        return key({44, 42}, QStringLiteral("."), QColor(255, 240, 200), st, 24);
    });
    s.button(QStringLiteral("imgbreak"), -2, [](S st) {
        return key({44, 42}, QStringLiteral("删除"), QColor(240, 110, 100), st, 15);
    });
    s.button(QStringLiteral("imgclear"), -2, [](S st) {
        // imgclear is a wide 140×40 bar. Its face, with a lightness of 162, gets a white caption.
        return key({140, 40}, QStringLiteral("清空"), QColor(255, 170, 70), st, 18);
    });
    chrome(s);
    return s.ok();
}

bool paintBattle(const QString& dataDir) {
    Skin s(dataDir, QStringLiteral("Tfrmjzsz"));
    QImage bg = canvas(900, 675, false);
    {
        QPainter p(&bg);
        p.setRenderHint(QPainter::Antialiasing);
        sky(p, QRectF(0, 0, 900, 675));
        titleBand(p, 900, 56, QStringLiteral("决战数字"), QStringLiteral("找出所有符合要求的数，和时间赛跑"));
        // The task on a dark strip, the board's frame.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 30, 90, 150));
        p.drawPath(rounded(QRectF(36, 82, 626, 56), 16));
        // The board frame is a dark translucent green, drawn after the task strip and overlapping
        // its lower edge.
        panel(p, QRectF(32, 136, 634, 394), 16, QColor(30, 60, 30, 200), 4);
        // The answer list's card.
        panel(p, QRectF(678, 84, 196, 404), 18, QColor(0, 30, 90, 110), 3);
        // Progress and clock.
        progressTrack(p, QRectF(124, 531, 421, 32), QRectF(566, 584, 104, 40));
        // The progress label ends at x 120, just before the bar, which starts at 124.
        text(p, QRectF(40, 531, 80, 32), Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("进度："),
             font(Kai, 18, true), Qt::white);
    }
    s.save(QStringLiteral("imgbg"), bg);
    // The 421 px bar matches the track rectangle given to progressTrack above.
    s.save(QStringLiteral("imgstate"), progressBar(421));
    // The widest pill, at 210 px, holds the eight-character caption at size 21.
    pillButton(s, "imgok", {210, 48}, QStringLiteral("选好了，查看答案"), accent(1), 21);
    pillButton(s, "imgnext", {124, 48}, QStringLiteral("下一题"), accent(5));
    pillButton(s, "imggz", {124, 48}, QStringLiteral("游戏说明"), accent(2));
    pillButton(s, "imgdell", {176, 42}, QStringLiteral("删除"), QColor(240, 110, 100));
    pillButton(s, "imgfh", {96, 40}, QStringLiteral("返回"), accent(3), 20);
    chrome(s);
    return s.ok();
}

static const ArtJobRegistration registrations[] = {{"marks", paintMarks},
                                                   {"gamecentre", paintGameCentre},
                                                   {"pattern", paintPattern},
                                                   {"equations", paintEquations},
                                                   {"battle", paintBattle}};

namespace {

// A five-pointed star path.
QPainterPath star(const QPointF& c, qreal r) {
    QPainterPath path;
    for (int i = 0; i < 10; ++i) {
        // Points start at −90°, the top, and step 36°, ten points in all. Even indices lie on the
        // outer radius and odd ones on the inner.
        const double a = qDegreesToRadians(-90.0 + i * 36.0);
        // The inner points sit at 0.45r, so for r = 10 they are 4.5 from the centre.
        const qreal rr = i % 2 ? r * 0.45 : r;
        const QPointF pt(c.x() + rr * std::cos(a), c.y() + rr * std::sin(a));
        // The first point starts the path and each later one extends it. closeSubpath then joins
        // the tenth back to the first.
        i ? path.lineTo(pt) : path.moveTo(pt);
    }
    path.closeSubpath();
    return path;
}

// Board background n (1 … 15) of the pairing games: a calm scene in one of
// five palettes, with hills, balloons, stars or bubbles and faint numbers.
QImage boardBackground(int n) {
    const int w = 697, h = 565;
    // The image is opaque RGB32. The gradient fill that follows covers every pixel before anything
    // else is drawn.
    QImage img(w, h, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    static const QColor tops[] = {QColor(126, 200, 255), QColor(255, 196, 140), QColor(40, 50, 110),
                                  QColor(150, 220, 190), QColor(230, 180, 240)};
    static const QColor bottoms[] = {QColor(220, 244, 255), QColor(255, 240, 200), QColor(110, 90, 170),
                                     QColor(235, 250, 220), QColor(255, 235, 245)};
    // palette cycles through 0 to 4 and kind steps every five pictures. For example, n = 7 gives
    // palette 1 and kind 1, and n from 1 to 15 covers each of the 15 combinations once. Callers
    // must pass n from 1 to 15.
    const int palette = (n - 1) % 5;
    QLinearGradient g(0, 0, 0, h);
    g.setColorAt(0, tops[palette]);
    g.setColorAt(1, bottoms[palette]);
    p.fillRect(img.rect(), g);
    // The seed depends only on n and wraps modulo 2³², so a rebuild reproduces the same pictures.
    // For n = 1 the seed is 2654435761 + 977 = 2654436738.
    quint32 x = quint32(n) * 2654435761u + 977;
    // Each call advances x by three xor-shifts (13, 17 and 5). Every later draw depends on how
    // many calls came before, so adding or reordering next() calls changes all the shapes that
    // follow.
    auto next = [&x] {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        return x;
    };
    const int kind = (n - 1) / 5; // 0 hills and balloons, 1 stars, 2 bubbles and fish
    if (kind == 0) {
        // Three hills are drawn back to front, with bases at 505, 535 and 565. Each later hill is
        // lighter and covers the lower part of the one before.
        for (int i = 0; i < 3; ++i) {
            QPainterPath hill;
            const qreal base = h - 60 + 30 * i;
            hill.moveTo(0, h);
            hill.lineTo(0, base);
            hill.cubicTo(w * 0.3, base - 120 + 20 * i, w * 0.6, base + 40, w, base - 80 + 30 * i);
            hill.lineTo(w, h);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(90 + 30 * i, 170 + 20 * i, 80 + 10 * i));
            p.drawPath(hill);
        }
        for (int i = 0; i < 6; ++i) {
            // Balloon centres fall in x 40 to 655 and y 60 to 341, with radii from 22 to 41. Four
            // next() calls are spent per balloon.
            const QPointF c(40 + next() % (w - 80), 60 + next() % (h / 2));
            const qreal r = 22 + next() % 20;
            p.setPen(QPen(QColor(120, 90, 60), 1.5));
            // The string hangs 60 px from the balloon's bottom. sin(i) × 6 gives each of the six
            // strings a different sideways sway.
            p.drawLine(c + QPointF(0, r), c + QPointF(std::sin(i) * 6, r + 60));
            p.setPen(Qt::NoPen);
            p.setBrush(accent(int(next() % 6)).lighter(110));
            p.drawEllipse(c, r * 0.85, r);
            p.setBrush(QColor(255, 255, 255, 110));
            p.drawEllipse(c + QPointF(-r * 0.35, -r * 0.4), r * 0.2, r * 0.3);
        }
    } else if (kind == 1) {
        // There are 40 stars, with radii from 4 to 19 and alpha from 120 to 239.
        for (int i = 0; i < 40; ++i) {
            const QPointF c(next() % w, next() % h);
            const qreal r = 4 + next() % 16;
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(255, 230, 120, 120 + int(next() % 120)));
            p.drawPath(star(c, r));
        }
        p.setBrush(QColor(255, 250, 220));
        // The moon becomes a crescent because a second disc in the palette's top colour, shifted
        // 22 px right and 16 px up, covers most of the pale one.
        p.drawEllipse(QPointF(w - 110, 100), 56, 56);
        p.setBrush(tops[palette]);
        p.drawEllipse(QPointF(w - 88, 84), 50, 50);
    } else {
        for (int i = 0; i < 30; ++i) {
            const QPointF c(next() % w, next() % h);
            // Bubble radii run from 6 to 31.
            const qreal r = 6 + next() % 26;
            p.setPen(QPen(QColor(255, 255, 255, 170), 2));
            p.setBrush(QColor(255, 255, 255, 50));
            p.drawEllipse(c, r, r);
        }
        for (int i = 0; i < 5; ++i) {
            const QPointF c(60 + next() % (w - 120), 80 + next() % (h - 160));
            const QColor body = accent(int(next() % 6));
            p.setPen(Qt::NoPen);
            p.setBrush(body);
            p.drawEllipse(c, 34, 20);
            // The tail is on the right and the eye on the left, so every fish faces left.
            QPolygonF tail({c + QPointF(28, 0), c + QPointF(52, -16), c + QPointF(52, 16)});
            p.drawPolygon(tail);
            p.setBrush(Qt::white);
            p.drawEllipse(c + QPointF(-18, -5), 5, 5);
            p.setBrush(QColor(40, 40, 60));
            p.drawEllipse(c + QPointF(-19, -5), 2.5, 2.5);
        }
    }
    // Faint numbers over every scene.
    for (int i = 0; i < 14; ++i) {
        // The 14 faint numbers continue the same generator after the scene. Each is rotated
        // between −25° and 24°, at size 26 to 55, with a value from 0 to 99.
        p.save();
        p.translate(next() % w, next() % h);
        p.rotate(int(next() % 50) - 25);
        p.setFont(font(Sans, 26 + int(next() % 30), true));
        p.setPen(QColor(255, 255, 255, 70));
        p.drawText(QPointF(0, 0), QString::number(next() % 100));
        p.restore();
    }
    return img;
}

bool paintBoardLibrary(const QString& folder) {
    QList<std::pair<QString, QImage>> pictures;
    // The pictures are added in order n = 1 to 15, named bg1 to bg15.
    for (int n = 1; n <= 15; ++n)
        pictures.append({QStringLiteral("bg%1").arg(n), boardBackground(n)});
    // All 15 pictures go into one library named bgshow in JPG form, and the result is
    // writeLibrary's.
    return writeLibrary(folder, QStringLiteral("bgshow"), pictures, "JPG");
}

} // namespace

// This registers the library job under bgshow. It uses LibraryJobRegistration rather than the
// per-window ArtJobRegistration.
static const LibraryJobRegistration boardLibrary{"bgshow", paintBoardLibrary};
