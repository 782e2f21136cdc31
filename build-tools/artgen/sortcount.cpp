// Super sort and count the shapes.

#include "GameArt.h"
#include "Skin.h"

#include <QPainter>
#include <QPainterPath>

using namespace ArtStyle;
using namespace GameArt;
using S = ArtStyle::State;

namespace {

// A dark strip for a yellow question or instruction.
void questionStrip(QPainter& p, const QRectF& r) {
    // The corner value is half the strip's height, so for the 57-pixel strips both painters draw
    // it is 28.5.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 30, 90, 160));
    p.drawPath(rounded(r, r.height() / 2));
}

// Three counters with their names, on a dark card.
void counterCard(QPainter& p, const QRectF& r, const QStringList& names, const QList<int>& tops, bool light) {
    // The light flag picks the card fill and the label colour together: near-opaque white with ink
    // labels, or translucent dark blue with white labels, so the labels keep their contrast.
    panel(p, r, 14, light ? QColor(255, 255, 255, 230) : QColor(0, 30, 90, 150), 3);
    // tops holds an absolute y for each label, not an offset within r, and needs at least as many
    // entries as names; in paintSort the card starts at 56 and the labels at 58, 80 and 104.
    for (int i = 0; i < names.size(); ++i)
        text(p, QRectF(r.left() + 6, tops[i], 62, 26), Qt::AlignRight | Qt::AlignVCenter, names[i],
             font(Kai, 19, true), light ? ink() : Qt::white);
}

bool paintSort(const QString& dataDir) {
    Skin s(dataDir, QStringLiteral("Tfrmcjpx"));
    QImage bg = canvas(900, 675, false);
    {
        // The painter lives only inside this block, so painting on bg has ended before bg is
        // handed to s.save.
        QPainter p(&bg);
        p.setRenderHint(QPainter::Antialiasing);
        sky(p, QRectF(0, 0, 900, 675));
        titleBand(p, 900, 56, QStringLiteral("超级排序"));
        questionStrip(p, QRectF(122, 70, 506, 57));
        counterCard(p, QRectF(688, 56, 132, 78),
                    {QStringLiteral("题数："), QStringLiteral("答对："), QStringLiteral("答错：")},
                    {58, 80, 104}, false);
        // The two ends of the order, with an arrow between them under the slots.
        for (int x : {56, 747}) {
            panel(p, QRectF(x, 206, 97, 100), 48, Qt::white);
        }
        // The shaft ends at x 720 while the head's base is at 716, so the rounded end of the shaft
        // is hidden under the head.
        QPainterPath arrow(QPointF(170, 340));
        arrow.lineTo(720, 340);
        p.setPen(QPen(QColor(255, 255, 255, 220), 6, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(arrow);
        p.setBrush(QColor(255, 255, 255, 220));
        // The head is filled with the shaft's colour and has no outline.
        p.setPen(Qt::NoPen);
        p.drawPolygon(QPolygonF({QPointF(736, 340), QPointF(716, 328), QPointF(716, 352)}));
        // The four slots, numbered.
        static const int slotLefts[] = {159, 309, 459, 610};
        // Slot lefts step by 150 or 151 and each slot is 132 wide, leaving gaps of 18 to 19
        // pixels; the slots span y 192 to 324, above the arrow at 340.
        for (int i = 0; i < 4; ++i) {
            const QRectF r(slotLefts[i], 192, 132, 132);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(255, 255, 255, 110));
            p.drawRect(r);
            p.setPen(QPen(Qt::black, 3));
            p.setBrush(Qt::NoBrush);
            // Insetting by 1.5, half the 3-pixel pen, keeps the whole border stroke inside the
            // slot.
            p.drawRect(r.adjusted(1.5, 1.5, -1.5, -1.5));
            text(p, r, Qt::AlignCenter, QString::number(i + 1), font(Sans, 64, true),
                 QColor(255, 255, 255, 150));
        }
        // The dotted line and the cards' row.
        p.setPen(QPen(QColor(60, 80, 140), 2, Qt::DotLine));
        // The dotted line at y 358 sits between the arrow and the card row, which spans 392 to 550
        // with the instruction just under it.
        p.drawLine(QPointF(43, 358), QPointF(857, 358));
        panel(p, QRectF(84, 392, 722, 158), 18, QColor(255, 255, 255, 120), 2);
        text(p, QRectF(84, 548, 722, 26), Qt::AlignCenter,
             QStringLiteral("用鼠标把下面的卡片拖到上面的方框里，排好后点击“判断”"), font(Kai, 18, true),
             ink());
    }
    s.save(QStringLiteral("imgbg"), bg);
    pillButton(s, "imgok", {89, 88}, QStringLiteral("判断"), accent(1), 24);
    pillButton(s, "imgnext", {89, 88}, QStringLiteral("换一题"), accent(5), 20);
    pillButton(s, "imgfh", {60, 44}, QStringLiteral("返回"), accent(3), 18);
    chrome(s);
    return s.ok();
}

QImage choiceCard(int i, S st) {
    QImage img = canvas(140, 98);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // A pressed card drops 2 pixels and loses its shadow, so it looks pushed in; the 140x98 canvas
    // holds the 90-high card plus its 3-pixel margin and the 3-pixel shadow offset.
    const qreal dy = st == S::Pressed ? 2 : 0;
    const QRectF r(3, 3 + dy, 134, 90);
    if (st != S::Pressed) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 45));
        p.drawPath(rounded(r.translated(0, 3), 18));
    }
    const QColor c = accent(i);
    // Hover fills with a lightened accent; any state other than rest also darkens the border and
    // thickens it from 3 to 4.
    p.setBrush(st == S::Hover ? c.lighter(170) : QColor(255, 252, 240));
    p.setPen(QPen(st == S::Rest ? c : c.darker(120), st == S::Rest ? 3 : 4));
    p.drawPath(rounded(r, 18));
    // i indexes this table, so it must be 0 to 3, which is what paintCount passes.
    static const char* const letters[] = {"A", "B", "C", "D"};
    outlinedText(p, QRectF(r.left() + 6, r.top() + 2, 24, 24), Qt::AlignCenter,
                 QString::fromLatin1(letters[i]), font(Sans, 16, true), c, Qt::white, 3);
    return img;
}

bool paintCount(const QString& dataDir) {
    Skin s(dataDir, QStringLiteral("Tfrmsys"));
    QImage bg = canvas(900, 675, false);
    {
        QPainter p(&bg);
        p.setRenderHint(QPainter::Antialiasing);
        sky(p, QRectF(0, 0, 900, 675));
        titleBand(p, 900, 56, QStringLiteral("数一数"));
        questionStrip(p, QRectF(120, 94, 510, 57));
        counterCard(p, QRectF(686, 45, 134, 82),
                    {QStringLiteral("答题："), QStringLiteral("答对："), QStringLiteral("答错：")},
                    {49, 73, 96}, true);
        // Where the picture or the board of small pictures goes.
        panel(p, QRectF(36, 160, 602, 400), 20, QColor(255, 255, 255, 170), 3);
    }
    s.save(QStringLiteral("imgbg"), bg);
    static const char* const names[] = {"imga", "imgb", "imgc", "imgd"};
    // Each lambda captures i by value, so every button keeps its own letter and accent after the
    // loop has ended.
    for (int i = 0; i < 4; ++i)
        s.button(QString::fromLatin1(names[i]), -2, [i](S st) { return choiceCard(i, st); });
    pillButton(s, "imgok", {86, 88}, QStringLiteral("看答案"), accent(1), 20);
    pillButton(s, "imgnext", {86, 88}, QStringLiteral("提示"), accent(2), 24);
    pillButton(s, "imgfh", {60, 44}, QStringLiteral("返回"), accent(3), 18);
    chrome(s);
    return s.ok();
}

// Pairs each job name with its painter: supersort with paintSort, countshapes with paintCount.
const ArtJobRegistration registrations[] = {{"supersort", paintSort}, {"countshapes", paintCount}};

} // namespace
