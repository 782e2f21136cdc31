// The photo album's window: background, buttons and the two switch pictures.

#include "Skin.h"

#include <QPainter>
#include <QPainterPath>
#include <QtMath>

using namespace ArtStyle;
using S = ArtStyle::State;

namespace {

constexpr int W = 900, H = 675;
// PictureFrame is the black area where photos show. The white mount around it is 8 px wider on the
// left, right and bottom but only 2 px taller on top, so it spans x 11 to 764 and y 60 to 623.
const QRectF PictureFrame(19, 62, 737, 553);

// A little camera: body, lens and flash, in white on a medallion.
void camera(QPainter& p, const QPointF& c, qreal size) {
    // Saving and restoring the painter keeps the antialias hint, pen and brush set here from
    // reaching the caller.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // The body is size wide and 0.68·size high, centred 0.06·size below c. For size 26 that is a
    // 26 × 17.68 body whose centre sits 1.56 px under the medallion centre.
    const qreal w = size, h = size * 0.68;
    const QRectF body(c.x() - w / 2, c.y() - h / 2 + size * 0.06, w, h);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    // The flash bump is drawn before the body so the body covers its lower part. The bump starts
    // 0.2·h above the body top and is 0.3·h tall, so only its upper 0.2·h shows.
    p.drawPath(rounded(QRectF(body.left() + w * 0.14, body.top() - h * 0.2, w * 0.3, h * 0.3), h * 0.08));
    p.drawPath(rounded(body, h * 0.18));
    // The lens is three discs sharing the body centre: a darkened accent ring of radius 0.33·h, a
    // light-blue glass of 0.2·h, and a small white glint shifted up and left.
    p.setBrush(accent(5).darker(110));
    p.drawEllipse(body.center(), h * 0.33, h * 0.33);
    p.setBrush(QColor(170, 215, 255));
    p.drawEllipse(body.center(), h * 0.2, h * 0.2);
    p.setBrush(Qt::white);
    p.drawEllipse(body.center() - QPointF(h * 0.07, h * 0.07), h * 0.06, h * 0.06);
    // The yellow flash dot sits 0.14·w in from the body's right edge and 0.2·h below its top.
    p.setBrush(QColor(255, 200, 70));
    p.drawEllipse(QPointF(body.right() - w * 0.14, body.top() + h * 0.2), h * 0.07, h * 0.07);
    p.restore();
}

// Small hearts and stars scattered over the title band.
void sparkles(QPainter& p, const QRectF& r, int count) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // The seed is fixed, so every run scatters the same glyphs in the same places and the
    // background comes out identical.
    quint32 x = 20260611u;
    // Each call advances a 32-bit xorshift state with shifts 13, 17 and 5 and returns the new
    // state.
    auto next = [&x] {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        return x;
    };
    // All four characters are single UTF-16 units, so mid(i, 1) always takes a whole character.
    const QString glyphs = QStringLiteral("★♥✿♪");
    for (int i = 0; i < count; ++i) {
        // Each sparkle gets a point size from 10 to 23 and white at alpha 40 to 69.
        p.setFont(font(Sans, 10 + int(next() % 14), true));
        p.setPen(QColor(255, 255, 255, 40 + int(next() % 30)));
        // x can fall anywhere across the band. The baseline y starts 12 px down and ranges over
        // height − 8, so the 58 px band gives baselines from 12 to 61.
        p.drawText(QPointF(r.left() + next() % int(r.width()), r.top() + 12 + next() % int(r.height() - 8)),
                   glyphs.mid(int(next() % glyphs.size()), 1));
    }
    p.restore();
}

QImage background() {
    QImage bg = canvas(W, H, false);
    QPainter p(&bg);
    p.setRenderHint(QPainter::Antialiasing);
    sky(p, QRectF(0, 0, W, H));

    // Title band with a wavy lower edge.
    bannerBand(p, QRectF(0, 0, W, 58));
    // The sparkles cover only x 330 to 710 of the band, leaving the medallion and most of the
    // title bare.
    sparkles(p, QRectF(330, 0, 380, 58), 18);
    // The wave is a row of 60 px quadratic curves around y 54. Even segments bend 4 px up and odd
    // ones 7 px down. The last curve ends at x 960, past W. Filled down to y 64 in the sky's top
    // colour, it turns the band's straight lower edge into waves.
    QPainterPath wave;
    wave.moveTo(0, 54);
    for (int x = 0; x <= W; x += 60)
        wave.quadTo(x + 30, 54 + ((x / 60) % 2 ? 7 : -4), x + 60, 54);
    wave.lineTo(W, 64);
    wave.lineTo(0, 64);
    p.setPen(Qt::NoPen);
    p.setBrush(skyTop());
    p.drawPath(wave);

    // Medallion with the camera, and the title.
    const QPointF mc(44, 29);
    // The gradient's centre is offset 7 px up and left of the medallion centre, so the disc looks
    // lit from the top left.
    QRadialGradient mg(mc - QPointF(7, 7), 30);
    mg.setColorAt(0, accent(4).lighter(135));
    mg.setColorAt(1, accent(4));
    p.setPen(QPen(Qt::white, 3));
    p.setBrush(mg);
    p.drawEllipse(mc, 22, 22);
    camera(p, mc, 26);
    outlinedText(p, QRectF(76, 4, 260, 48), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("家庭相册"),
                 font(Kai, 30, true), Qt::white, banner().darker(140), 3);
    // The yellow Latin name sits on the band to the right of the Chinese title, in a box that
    // starts at x 216.
    text(p, QRectF(216, 18, 120, 30), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Quorvel"),
         font(Sans, 15, true), QColor(255, 214, 90));

    // Around the seconds box: "每张 [5] 秒".
    const QFont barFont = font(Kai, 17, true);
    // One word is right-aligned to end at x 438 and the other left-aligned from x 497, so the pair
    // brackets the 59 px gap where the seconds box goes.
    text(p, QRectF(392, 24, 46, 30), Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("每张"), barFont,
         Qt::white);
    text(p, QRectF(497, 24, 30, 30), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("秒"), barFont,
         Qt::white);

    // The music switch's empty box.
    p.setPen(QPen(Qt::white, 2));
    // Only the empty box is painted here. musicOnBox() supplies the ticked 24 × 24 picture, saved
    // as imgenablemusic.
    p.setBrush(QColor(255, 255, 255, 60));
    p.drawPath(rounded(QRectF(544, 24, 20, 20), 5));

    // The full-screen sign: four corners.
    p.setPen(QPen(Qt::white, 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    // Each corner mark is a two-arm polyline, k = 6 px per arm, running out from one corner of the
    // 17 px square fs.
    const QRectF fs(657, 26, 17, 17);
    const qreal k = 6;
    p.drawPolyline(QPolygonF({fs.topLeft() + QPointF(0, k), fs.topLeft(), fs.topLeft() + QPointF(k, 0)}));
    p.drawPolyline(QPolygonF({fs.topRight() + QPointF(-k, 0), fs.topRight(), fs.topRight() + QPointF(0, k)}));
    p.drawPolyline(
        QPolygonF({fs.bottomRight() + QPointF(0, -k), fs.bottomRight(), fs.bottomRight() + QPointF(-k, 0)}));
    p.drawPolyline(
        QPolygonF({fs.bottomLeft() + QPointF(k, 0), fs.bottomLeft(), fs.bottomLeft() + QPointF(0, -k)}));

    // A white photo mount around the picture area.
    panel(p, PictureFrame.adjusted(-8, -2, 8, 8), 10, QColor(255, 255, 255), 6);
    // The black picture area is filled after the mount, so it covers the mount's middle and only
    // the white border shows.
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawRect(PictureFrame);

    // The tip under the picture.
    outlinedText(p, QRectF(24, 628, 730, 34), Qt::AlignLeft | Qt::AlignVCenter,
                 QStringLiteral("小提示：双击照片可以全屏观看；全屏时按 Esc 键或点“退出全屏”回到窗口。"),
                 font(Kai, 17, true), banner().darker(115), Qt::white, 4);

    // The control column: a card with the album's sign.
    panel(p, QRectF(764, 72, 124, 536), 18, QColor(255, 255, 255, 175), 5);
    // The sign is centred on the column: 764 + 124 / 2 = 826.
    const QPointF cc(826, 120);
    QRadialGradient cg(cc - QPointF(9, 9), 40);
    cg.setColorAt(0, accent(5).lighter(140));
    cg.setColorAt(1, accent(5));
    p.setPen(QPen(Qt::white, 3));
    p.setBrush(cg);
    p.drawEllipse(cc, 30, 30);
    camera(p, cc, 36);
    text(p, QRectF(764, 150, 124, 22), Qt::AlignCenter, QStringLiteral("我的照片"), font(Kai, 17, true),
         banner());
    // A thin rule above the play buttons.
    p.setPen(QPen(QColor(170, 200, 235), 1.5, Qt::DashLine));
    // The dashed rule runs from x 778 to 874, 14 px inside each side of the 124 px column (764 to
    // 888).
    p.drawLine(QPointF(778, 388), QPointF(874, 388));
    p.end();
    return bg;
}

// A big round button with a glyph and a caption under it.
QImage playButton(QSize size, bool play, S state) {
    QImage img = canvas(size.width(), size.height());
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor colour = play ? accent(1) : accent(0);
    // Hover lightens the base colour and Pressed darkens it. Any other state keeps the colour
    // unchanged.
    const QColor base = state == S::Hover     ? colour.lighter(115)
                        : state == S::Pressed ? colour.darker(120)
                                              : colour;
    const qreal r = 27;
    // The circle has radius 27 and its centre sits 31 px from the top, or 33 px when pressed. That
    // 2 px drop, together with the missing shadow, makes the pressed picture look pushed in.
    const QPointF c(size.width() / 2.0, r + 4 + (state == S::Pressed ? 2 : 0));
    if (state != S::Pressed) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 45));
        p.drawEllipse(c + QPointF(0, 3), r, r);
    }
    // The highlight focus sits 0.35·r left of and 0.4·r above the centre, and the gradient spreads
    // to 1.5·r.
    QRadialGradient g(c - QPointF(r * 0.35, r * 0.4), r * 1.5);
    g.setColorAt(0, base.lighter(135));
    g.setColorAt(1, base);
    p.setPen(QPen(Qt::white, 3));
    p.setBrush(g);
    p.drawEllipse(c, r, r);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    if (play) {
        p.drawPolygon(QPolygonF({c + QPointF(-8, -12), c + QPointF(13, 0), c + QPointF(-8, 12)}));
    } else {
        p.drawPath(rounded(QRectF(c.x() - 10, c.y() - 10, 20, 20), 3));
    }
    // The caption fills the bottom 24 px. With an 86 px height it starts at y 62, just below the
    // shadow, whose lowest point is 31 + 27 + 3 = 61.
    outlinedText(p, QRectF(0, size.height() - 24, size.width(), 22), Qt::AlignCenter,
                 play ? QStringLiteral("播放") : QStringLiteral("停止"), font(Kai, 19, true),
                 state == S::Hover ? base.darker(125) : ink(), Qt::white, 4);
    return img;
}

QImage musicOnBox() {
    QImage img = canvas(24, 24);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::white, 2));
    p.setBrush(accent(1));
    p.drawPath(rounded(QRectF(2, 2, 20, 20), 5));
    p.setPen(QPen(Qt::white, 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // The tick is drawn with round caps and joins in white over the accent-filled rounded box.
    p.drawPolyline(QPolygonF({QPointF(6.5, 12.5), QPointF(10.5, 16.5), QPointF(17.5, 8)}));
    return img;
}

// The arrow of the seconds box.
QImage arrow() {
    QImage img = canvas(10, 7);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(29, 79, 145));
    p.drawPolygon(QPolygonF({QPointF(0.5, 0.5), QPointF(9.5, 0.5), QPointF(5, 6.5)}));
    return img;
}

// The program's icon: the camera on its medallion.
QImage icon() {
    QImage img = canvas(64, 64);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QRadialGradient g(QPointF(24, 22), 44);
    g.setColorAt(0, accent(4).lighter(135));
    g.setColorAt(1, accent(4));
    p.setPen(QPen(Qt::white, 4));
    p.setBrush(g);
    p.drawEllipse(QPointF(32, 32), 29, 29);
    // The first painter is ended before a second one opens on the same image, because Qt allows
    // only one active painter per paint device.
    p.end();
    QPainter c(&img);
    // The 36 px camera sits in the middle of the 29 px-radius disc.
    camera(c, QPointF(32, 32), 36);
    return img;
}

QImage fullHighlight() {
    QImage img = canvas(82, 28);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(255, 255, 255, 170), 1.5));
    p.setBrush(QColor(255, 255, 255, 55));
    // The corner radius of 13 is half the 26 px height, so the pill's ends are fully round.
    p.drawPath(rounded(QRectF(1, 1, 80, 26), 13));
    return img;
}

} // namespace

bool paintPicture(const QString& dataDir) {
    // Every picture below is saved or registered through this one Skin, named Tfrmjtxc. The
    // function returns s.ok() only after all of them have been done.
    Skin s(dataDir, QStringLiteral("Tfrmjtxc"));
    s.save(QStringLiteral("imgmain"), background());
    s.save(QStringLiteral("imgenablemusic"), musicOnBox());
    s.save(QStringLiteral("imgfull"), fullHighlight());
    s.save(QStringLiteral("arrow"), arrow());
    s.save(QStringLiteral("icon"), icon());
    // The three column pills share this size. It is 126 px wide, 2 px more than the 124 px control
    // card behind them.
    const QSize column(126, 48);
    // Skin::button calls the lambda with a State to get each picture. The lambda captures column
    // by value.
    s.button(QStringLiteral("imgsetpath"), -2,
             [=](S st) { return pill(column, QStringLiteral("相册路径"), accent(3), st, 20); });
    s.button(QStringLiteral("imgbgmusic"), -2,
             [=](S st) { return pill(column, QStringLiteral("相册音乐"), accent(2), st, 20); });
    s.button(QStringLiteral("imginfo"), -2,
             [=](S st) { return pill(column, QStringLiteral("使用说明"), accent(4), st, 20); });
    // The play and stop buttons share the 92 × 86 size and differ only in the play flag: a
    // triangle in accent(1) or a square in accent(0).
    s.button(QStringLiteral("imgplay"), -2, [](S st) { return playButton({92, 86}, true, st); });
    s.button(QStringLiteral("imgstop"), -2, [](S st) { return playButton({92, 86}, false, st); });
    s.button(QStringLiteral("imghelp"), -2, [](S st) {
        return pill({56, 42}, QStringLiteral("帮助"), accent(5), st, 18);
    });
    s.button(QStringLiteral("imgfh"), -2, [](S st) {
        return pill({56, 42}, QStringLiteral("关闭"), QColor(230, 90, 90), st, 18);
    });
    s.button(QStringLiteral("imgbz"), -2, [](S st) {
        return roundIcon({26, 26}, QStringLiteral("?"), accent(5), st);
    });
    s.button(QStringLiteral("imgmini"), -2, [](S st) {
        return roundIcon({26, 26}, QStringLiteral("–"), accent(1), st);
    });
    s.button(QStringLiteral("imgclose"), -2, [](S st) {
        return roundIcon({26, 26}, QStringLiteral("×"), QColor(230, 80, 80), st);
    });
    return s.ok();
}

// paintPicture is reached through this file-scope registration object, built with the job name
// "picture".
static const ArtJobRegistration registration{"picture", paintPicture};
