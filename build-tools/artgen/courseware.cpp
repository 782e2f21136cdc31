// The courseware window (典型课件学习).

#include "Skin.h"

#include <QPainter>
#include <QPainterPath>

using namespace ArtStyle;
using S = ArtStyle::State;

namespace {

// A little screen with a play sign, for the title.
void screenIcon(QPainter& p, const QRectF& r) {
    // Paints the courseware window's art: a 900×675 background with a title, a list card and a
    // framed lesson screen, a small arrow for the grade list, and the bottom-row and corner
    // buttons. The bottom buttons are pills built by control, which places either a text glyph or
    // the drawn full-screen corners before a caption. paintCourseware hands each picture to a Skin
    // opened on the data directory with a form name. It gives buttons as lambdas that build one
    // picture for the state they receive, and returns s.ok().
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::white, 2));
    p.setBrush(QColor(40, 60, 110));
    // The screen body is the rect minus its bottom 6 px, which leaves room for the stand; for (22,
    // 8, 38, 36) the body spans y 8 to 38, its centre is (41, 23), and the stand covers y 40 to
    // 43.
    p.drawPath(rounded(r.adjusted(0, 0, 0, -6), 6));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 200, 60));
    const QPointF c = r.adjusted(0, 0, 0, -6).center();
    p.drawPolygon(QPolygonF({c + QPointF(-6, -8), c + QPointF(-6, 8), c + QPointF(9, 0)}));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(c.x() - 8, r.bottom() - 4, 16, 3));
    // restore undoes the pen, brush and antialiasing set here, so the caller's painter state is
    // unchanged.
    p.restore();
}

// The full-screen sign: four corners pointing out.
void cornersGlyph(QPainter& p, const QRectF& r, const QColor& fg, const QColor& edge) {
    QPainterPath path;
    // Each arm is 36% of the width, which is 6.48 px for the 18-px box that control uses.
    const qreal k = r.width() * 0.36;
    const QPointF corners[] = {r.topLeft(), r.topRight(), r.bottomRight(), r.bottomLeft()};
    const QPointF along[] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
    for (int i = 0; i < 4; ++i) {
        const QPointF c = corners[i];
        // For corner i, the stroke runs in along along[i], reaches the corner and leaves along the
        // previous direction negated; at the top-left that gives (x + k, y), (x, y), (x, y + k).
        path.moveTo(c + along[i] * k);
        path.lineTo(c);
        path.lineTo(c + along[(i + 3) % 4] * -k);
    }
    p.setBrush(Qt::NoBrush);
    // A wide stroke in the edge colour under a narrower one in fg outlines the glyph.
    p.setPen(QPen(edge, 5.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
    p.setPen(QPen(fg, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
}

// A button of the bottom row: a pill with a glyph before its caption ("" draws the full-screen sign).
QImage control(const QString& glyph, const QString& caption, const QColor& colour, S s) {
    QImage img = pill({124, 44}, QString(), colour, s);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // A pressed button moves both the glyph and the caption down 1 px.
    const qreal dy = s == S::Pressed ? 1 : 0;
    const QColor fg = s == S::Disabled ? QColor(240, 240, 240) : Qt::white;
    // An empty glyph selects the drawn corners; the glyph zone, x 12 to 48, overlaps the caption
    // zone, x 42 to 118, inside the 124-px pill.
    if (glyph.isEmpty())
        cornersGlyph(p, QRectF(20, 13 + dy, 18, 18), fg, colour.darker(150));
    else
        outlinedText(p, QRectF(12, 4 + dy, 36, 34), Qt::AlignCenter, glyph, font(Sans, 20, true), fg,
                     colour.darker(150), 2);
    outlinedText(p, QRectF(42, 4 + dy, 76, 34), Qt::AlignCenter, caption, font(Kai, 19, true), fg,
                 colour.darker(150), 2.5);
    return img;
}

QImage background() {
    QImage bg = canvas(900, 675, false);
    QPainter p(&bg);
    p.setRenderHint(QPainter::Antialiasing);
    sky(p, QRectF(0, 0, 900, 675));
    waveBand(p, 900, 50);
    screenIcon(p, QRectF(22, 8, 38, 36));
    outlinedText(p, QRectF(70, 4, 240, 40), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("典型课件学习"),
                 font(Kai, 28, true), QColor(255, 214, 90), QColor(120, 60, 0), 4);
    text(p, QRectF(300, 10, 420, 32), Qt::AlignLeft | Qt::AlignVCenter,
         QStringLiteral("跟着动画学数学，一课一课看明白"), font(Kai, 15, true), QColor(230, 245, 255));

    // Behind the lesson's title.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(20, 50, 120, 170));
    p.drawPath(rounded(QRectF(340, 54, 526, 34), 17));

    // The list column: the grade picker and the dark list in a card.
    panel(p, QRectF(24, 80, 175, 512), 16, QColor(255, 255, 255, 200));
    text(p, QRectF(32, 88, 62, 24), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("年级："),
         font(Kai, 17, true), ink());
    p.setBrush(QColor(31, 31, 31));
    // The dark list sits 10 px inside the card on the left, right and bottom, below the grade
    // label: the card spans x 24 to 199 and y 80 to 592, the list x 34 to 189 and y 118 to 582.
    p.drawRect(QRectF(34, 118, 155, 464));

    // A screen's frame round the lesson panel.
    p.setBrush(QColor(0, 0, 0, 50));
    // The shadow is the frame moved 4 px down and made 2 px wider, and it is drawn first so that
    // the frame covers all of it except a strip along the right and lower edges.
    p.drawPath(rounded(QRectF(198, 87, 672, 507), 14));
    QLinearGradient frame(QPointF(0, 83), QPointF(0, 590));
    frame.setColorAt(0, QColor(70, 86, 120));
    frame.setColorAt(1, QColor(34, 42, 62));
    p.setBrush(frame);
    p.drawPath(rounded(QRectF(198, 83, 670, 509), 14));
    p.setBrush(Qt::black);
    // The black screen is inset 10 px from the frame: 198 + 10 = 208, 670 − 20 = 650 wide and 509
    // − 20 = 489 tall.
    p.drawRect(QRectF(208, 93, 650, 489));

    // A soft strip under the buttons, with a hint.
    p.setBrush(QColor(255, 255, 255, 150));
    p.drawPath(rounded(QRectF(24, 606, 776, 58), 16));
    text(p, QRectF(36, 612, 290, 46), Qt::AlignLeft | Qt::AlignVCenter,
         QStringLiteral("点画面暂停或继续，空格键也行；\n右键点一下，打开全部课件目录。"),
         font(Kai, 14, true), ink());
    return bg;
}

// The arrow of the grade list.
QImage comboArrow() {
    QImage img = canvas(12, 8);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(38, 92, 190));
    // A downward-pointing triangle fills the 12×8 image.
    p.drawPolygon(QPolygonF({QPointF(1, 1), QPointF(11, 1), QPointF(6, 7)}));
    return img;
}

} // namespace

bool paintCourseware(const QString& dataDir) {
    Skin s(dataDir, QStringLiteral("Tfrmkjjx"));
    s.save(QStringLiteral("imgmain"), background());
    s.save(QStringLiteral("arrow"), comboArrow());
    // Each lambda builds one button picture for the state it is given; this one passes an empty
    // glyph so that control draws the corners.
    s.button(QStringLiteral("imgfullScr"), -2,
             [](S st) { return control(QString(), QStringLiteral("全屏"), accent(5), st); });
    s.button(QStringLiteral("imgstop"), -2,
             [](S st) { return control(QStringLiteral("◀"), QStringLiteral("上一个"), accent(1), st); });
    s.button(QStringLiteral("imgplay"), -2,
             [](S st) { return control(QStringLiteral("▶"), QStringLiteral("下一个"), accent(0), st); });
    s.button(QStringLiteral("imgfh"), -2, [](S st) {
        return pill({56, 44}, QStringLiteral("返回"), accent(2), st, 17);
    });
    s.button(QStringLiteral("imgbz"), -2, [](S st) {
        return roundIcon({26, 26}, QStringLiteral("?"), accent(5), st);
    });
    s.button(QStringLiteral("imgmini"), -2, [](S st) {
        return roundIcon({26, 26}, QStringLiteral("–"), accent(1), st);
    });
    s.button(QStringLiteral("imgclose"), -2, [](S st) {
        // The close button uses a fixed red rather than an accent colour.
        return roundIcon({26, 26}, QStringLiteral("×"), QColor(230, 80, 80), st);
    });
    return s.ok();
}

static const ArtJobRegistration registration{"courseware", paintCourseware};
