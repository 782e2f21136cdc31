// The login window, the hub and the about box.

#include "HubModules.h"
#include "Skin.h"

#include <QPainter>
#include <QPainterPath>

using namespace ArtStyle;
using S = ArtStyle::State;

namespace {

// Faint digits and signs scattered over a band, for a playful maths look.
void numberConfetti(QPainter& p, const QRectF& r, int seed, int alpha) {
    // The set holds seventeen characters, each a single UTF-16 unit, so mid(i, 1) always takes a
    // whole glyph.
    static const QString glyphs = QStringLiteral("1234567890＋－×÷＝%π");
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // The caller's seed is mixed into the xorshift start state, so each band (seeds 3, 7 and 11
    // below) gets its own scatter that repeats on every run.
    quint32 x = quint32(seed) * 2654435761u + 12345;
    auto next = [&x] {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        return x;
    };
    // There is one glyph per 5200 square px, truncated. The 650 × 52 login band gets 6, the 900 ×
    // 128 hub band 22 and the 432 × 302 splash 25.
    const int count = int(r.width() * r.height() / 5200);
    // Each glyph takes a character, a point size from 14 to 35, a position inside r and a tilt
    // from −25 to 24 degrees.
    for (int i = 0; i < count; ++i) {
        const QString g = glyphs.mid(int(next() % glyphs.size()), 1);
        QFont f = font(Sans, 14 + int(next() % 22), true);
        p.setFont(f);
        p.setPen(QColor(255, 255, 255, alpha));
        // The inner save and restore undo each glyph's translate and rotate, so the transforms
        // never build up across glyphs.
        p.save();
        p.translate(r.left() + next() % int(r.width()), r.top() + next() % int(r.height()));
        p.rotate(int(next() % 50) - 25);
        p.drawText(QPointF(0, 0), g);
        p.restore();
    }
    p.restore();
}

// Everything scales with size. For example, size 58 gives a 35 pt Q, a 3.48 px white rim and an
// outline of the same width.
void logo(QPainter& p, const QPointF& at, qreal size) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF disc(at, QSizeF(size, size));
    QRadialGradient g(disc.center() - QPointF(size * 0.2, size * 0.2), size);
    g.setColorAt(0, QColor(255, 214, 90));
    g.setColorAt(1, QColor(255, 140, 30));
    p.setPen(QPen(Qt::white, size * 0.06));
    p.setBrush(g);
    p.drawEllipse(disc);
    // The text box is raised by 0.04·size before the Q is centred in it.
    outlinedText(p, disc.adjusted(0, -size * 0.04, 0, 0), Qt::AlignCenter, QStringLiteral("Q"),
                 font(Sans, int(size * 0.62), true), Qt::white, QColor(200, 90, 0), size * 0.06);
    p.restore();
}

} // namespace

bool paintLogin(const QString& dataDir) {
    Skin s(dataDir, QStringLiteral("Tfrm_user_Login"));
    QImage bg = canvas(650, 488, false);
    {
        // The painter lives in its own block, so it is destroyed and painting is finished before
        // bg is saved.
        QPainter p(&bg);
        p.setRenderHint(QPainter::Antialiasing);
        sky(p, QRectF(0, 0, 650, 488));
        logo(p, {24, 12}, 58);
        outlinedText(p, QRectF(90, 14, 100, 26), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Quorvel"),
                     font(Sans, 20, true), QColor(255, 140, 30), Qt::white, 4);
        text(p, QRectF(90, 42, 110, 22), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("小学数学学习伙伴"),
             font(Kai, 14, true), banner());
        // The profile card.
        panel(p, QRectF(36, 86, 278, 342), 20);
        // The child's picture frame and the edition choice.
        panel(p, QRectF(416, 78, 126, 146), 22, QColor(255, 248, 225));
        text(p, QRectF(404, 230, 230, 22), Qt::AlignLeft | Qt::AlignVCenter,
             QStringLiteral("请选择孩子课本的出版社："), font(Kai, 15, true), ink());
        // Bottom band for the note.
        QLinearGradient band(0, 436, 0, 488);
        band.setColorAt(0, bannerLight());
        band.setColorAt(1, banner());
        p.setPen(Qt::NoPen);
        p.setBrush(band);
        p.drawRect(QRectF(0, 436, 650, 52));
        // The confetti goes over the bottom note band only, at alpha 40.
        numberConfetti(p, QRectF(0, 436, 650, 52), 7, 40);
    }
    s.save(QStringLiteral("imgbg"), bg);
    s.button(QStringLiteral("imgLogin"), -2, [](S st) {
        return pill({140, 52}, QStringLiteral("开始学习"), accent(1), st, 24);
    });
    s.button(QStringLiteral("imgexit"), -2, [](S st) {
        return roundIcon({50, 38}, QStringLiteral("×"), QColor(230, 80, 80), st);
    });
    return s.ok();
}

bool paintHub(const QString& dataDir) {
    Skin s(dataDir, QStringLiteral("TfrmKESCenter"));
    QImage bg = canvas(900, 675, false);
    {
        QPainter p(&bg);
        p.setRenderHint(QPainter::Antialiasing);
        sky(p, QRectF(0, 0, 900, 675));
        bannerBand(p, QRectF(0, 0, 900, 128));
        p.setPen(Qt::NoPen);
        // numberConfetti restores the painter when it returns, so the NoPen set just before still
        // applies to the wave.
        numberConfetti(p, QRectF(0, 0, 900, 128), 3, 38);
        // A wavy lower edge for the title band.
        QPainterPath wave;
        wave.moveTo(0, 118);
        // The curves are 60 px wide around y 118. Even segments bend 8 px up and odd ones 12 px
        // down. The fill reaches y 134, overlapping the band's 128 px bottom.
        for (int x = 0; x <= 900; x += 60)
            wave.quadTo(x + 30, 118 + ((x / 60) % 2 ? 12 : -8), x + 60, 118);
        wave.lineTo(900, 134);
        wave.lineTo(0, 134);
        p.setBrush(skyTop());
        p.drawPath(wave);
        logo(p, {34, 22}, 78);
        outlinedText(p, QRectF(124, 18, 320, 56), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Quorvel"),
                     font(Sans, 44, true), QColor(255, 214, 90), QColor(120, 60, 0), 5);
        outlinedText(p, QRectF(126, 70, 400, 34), Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral("小学数学学习乐园"), font(Kai, 26, true), Qt::white, banner().darker(140),
                     3);
        // Behind the edition and the date line.
        p.setBrush(QColor(0, 30, 90, 70));
        // The dark translucent box spans x 636 to 886, leaving 14 px to the window's right edge.
        p.drawPath(rounded(QRectF(636, 44, 250, 74), 14));
        // Category column and module area.
        panel(p, QRectF(32, 156, 184, 420), 22, QColor(255, 255, 255, 150));
        panel(p, QRectF(226, 140, 652, 452), 24, QColor(255, 255, 255, 120));
        outlinedText(p, QRectF(232, 606, 420, 40), Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral("小朋友，今天也要开心学数学哟！"), font(Kai, 22, true),
                     QColor(255, 130, 30), Qt::white, 4);
    }
    s.save(QStringLiteral("imgbg"), bg);

    // Each category tab takes its name, badge and caption from HubModules and accent(i) by its
    // position in the list.
    const auto& cats = HubModules::categories();
    for (int i = 0; i < cats.size(); ++i) {
        const QString badge = cats[i].badge, caption = cats[i].caption;
        const QColor colour = accent(i);
        // The lambda captures badge, caption and colour by value, so each tab keeps its own
        // copies.
        s.button(cats[i].name, -5, [=](S st) { return tab({152, 64}, badge, caption, colour, st); });
    }
    for (const HubModules::Module& m : HubModules::modules()) {
        // A module's colour is accent of its group number. Modules in the Settings group get one
        // more than their group number.
        const QColor colour = accent(int(m.group) + (m.group == HubModules::Settings ? 1 : 0));
        const QString badge = m.badge, caption = m.caption;
        s.button(m.name, -4, [=](S st) { return tile({196, 136}, badge, caption, colour, st); });
    }
    s.button(QStringLiteral("imghelp"), -2, [](S st) {
        return roundIcon({26, 26}, QStringLiteral("?"), accent(5), st);
    });
    s.button(QStringLiteral("imgmini"), -2, [](S st) {
        return roundIcon({26, 26}, QStringLiteral("–"), accent(1), st);
    });
    s.button(QStringLiteral("imgexit"), -2, [](S st) {
        return roundIcon({26, 26}, QStringLiteral("×"), QColor(230, 80, 80), st);
    });
    s.button(QStringLiteral("imgclose"), -2, [](S st) {
        return pill({108, 44}, QStringLiteral("退出软件"), QColor(230, 90, 90), st, 19);
    });

    // The marks the games and drills borrow.
    for (const bool right : {true, false}) {
        QImage mark = canvas(115, 73);
        QPainter p(&mark);
        p.setRenderHint(QPainter::Antialiasing);
        const QColor c = right ? QColor(60, 180, 80) : QColor(230, 70, 70);
        p.setPen(QPen(Qt::white, 3));
        p.setBrush(c);
        p.drawEllipse(QRectF(4, 6, 60, 60));
        p.setPen(QPen(Qt::white, 8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        if (right) {
            p.drawPolyline(QPolygonF({QPointF(18, 36), QPointF(30, 49), QPointF(50, 22)}));
        } else {
            p.drawLine(QPointF(21, 23), QPointF(47, 49));
            p.drawLine(QPointF(47, 23), QPointF(21, 49));
        }
        outlinedText(p, QRectF(62, 14, 53, 44), Qt::AlignCenter,
                     right ? QStringLiteral("对") : QStringLiteral("错"), font(Kai, 36, true), c, Qt::white,
                     4);
        // The painter is ended before the mark is saved, once per loop pass.
        p.end();
        s.save(right ? QStringLiteral("imgright") : QStringLiteral("imgwrong"), mark);
    }
    return s.ok();
}

bool paintSplash(const QString& dataDir) {
    Skin s(dataDir, QStringLiteral("Tfrmsplash"));
    QImage img = canvas(432, 302, false);
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        QLinearGradient g(0, 0, 0, 302);
        g.setColorAt(0, banner());
        g.setColorAt(1, bannerLight());
        // The gradient runs from banner() at the top to bannerLight() at the bottom, over the
        // whole 302 px height.
        p.fillRect(img.rect(), g);
        numberConfetti(p, QRectF(0, 0, 432, 302), 11, 45);
        logo(p, {40, 56}, 110);
        outlinedText(p, QRectF(166, 60, 250, 60), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Quorvel"),
                     font(Sans, 46, true), QColor(255, 214, 90), QColor(120, 60, 0), 5);
        outlinedText(p, QRectF(168, 118, 250, 40), Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral("小学数学学习伙伴"), font(Kai, 26, true), Qt::white, banner().darker(150),
                     3);
        // The \n splits the feature list into two lines. TextWordWrap also wraps any line wider
        // than 250 px.
        text(p, QRectF(168, 160, 250, 60), Qt::AlignLeft | Qt::TextWordWrap,
             QStringLiteral("同步测试 · 智能出题 · 数学游戏\n农历查询 · 数学工具 · 知识天地"),
             font(Kai, 15, true), QColor(230, 245, 255));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 250, 235));
        // A cream strip fills the bottom 36 px, y 266 to 302, after the confetti, so no glyph
        // shows there.
        p.drawRect(QRectF(0, 266, 432, 36));
    }
    s.save(QStringLiteral("img1"), img);
    return s.ok();
}

// One array registers the three jobs, each pairing a job name with its paint function.
static const ArtJobRegistration registrations[] = {
    {"login", paintLogin}, {"hub", paintHub}, {"splash", paintSplash}};
