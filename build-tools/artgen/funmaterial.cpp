// The olympiad papers, the brain teasers and the knowledge-tips reading window.

#include "Skin.h"

#include <QPainter>
#include <QPainterPath>

using namespace ArtStyle;
using S = ArtStyle::State;

namespace {

void windowTitle(QPainter& p, qreal width, qreal height, const QString& title, const QString& subtitle,
                 const QString& badge, const QColor& colour) {
    // The title is laid over the wave band. The text and medal are centred in the top height − 12
    // pixels, not in the whole band.
    waveBand(p, width, height);
    // The 38 px medal is centred vertically in that area. With a height of 58 its top is at (58 −
    // 12 − 38) / 2 = 4.
    const QRectF medal(18, (height - 12 - 38) / 2, 38, 38);
    p.setPen(QPen(Qt::white, 2.5));
    p.setBrush(colour);
    p.drawEllipse(medal);
    outlinedText(p, medal, Qt::AlignCenter, badge, font(Kai, 22, true), Qt::white, colour.darker(150), 3);
    outlinedText(p, QRectF(66, 0, 220, height - 12), Qt::AlignLeft | Qt::AlignVCenter, title,
                 font(Kai, 28, true), QColor(255, 214, 90), QColor(120, 60, 0), 4);
    // The subtitle starts 14 px after the title's measured advance, so it follows titles of any
    // length. An empty subtitle, as in the olympiad window, draws nothing.
    if (!subtitle.isEmpty())
        text(
            p,
            QRectF(66 + QFontMetrics(font(Kai, 28, true)).horizontalAdvance(title) + 14, 0, 420, height - 12),
            Qt::AlignLeft | Qt::AlignVCenter, subtitle, font(Kai, 15, true), QColor(230, 245, 255));
}

void closeLooks(Skin& s) {
    // Both 28×28 round icons, imgmini and imgexit, are added to whichever Skin is passed in. This
    // is shared by all three windows here.
    s.button(QStringLiteral("imgmini"), -2, [](S st) {
        return roundIcon({28, 28}, QStringLiteral("–"), accent(1), st);
    });
    s.button(QStringLiteral("imgexit"), -2, [](S st) {
        return roundIcon({28, 28}, QStringLiteral("×"), QColor(230, 80, 80), st);
    });
}

void captionText(QPainter& p, const QRectF& r, const QString& caption) {
    // Captions are right-aligned, so each rectangle's right edge sets where the text ends.
    text(p, r, Qt::AlignRight | Qt::AlignVCenter, caption, font(Kai, 18, true), QColor(0, 0, 110));
}

// A small light bulb: the glyph of the olympiad hint buttons.
QImage bulb() {
    // The bulb is a 16×16 glyph: a yellow 10 px globe with a grey base below it.
    QImage img = canvas(16, 16);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(150, 100, 0), 1));
    p.setBrush(QColor(255, 232, 90));
    p.drawEllipse(QRectF(3, 1, 10, 10));
    p.setBrush(QColor(170, 170, 180));
    p.drawRect(QRectF(5.5, 10.5, 5, 4));
    p.setPen(QPen(QColor(255, 255, 255, 200), 1.2));
    // drawArc takes angles in sixteenths of a degree. It starts at 90° and spans 90°, which puts
    // the white highlight on the globe's upper-left quarter.
    p.drawArc(QRectF(5, 3, 5, 5), 90 * 16, 90 * 16);
    return img;
}

QImage banner(QSize size, const QString& caption, const QColor& colour) {
    QImage img = canvas(size.width(), size.height());
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // The body is inset 2 px sideways and 4 px vertically, with a radius of half its height for
    // round ends.
    const QRectF r(2, 4, size.width() - 4, size.height() - 8);
    p.setPen(QPen(Qt::white, 2.5));
    p.setBrush(colour);
    p.drawPath(rounded(r, r.height() / 2));
    // The medal is a square of side r.height() − 10. For the 280×56 banners, r is (2, 4, 276, 48)
    // and the medal is (8, 9, 38, 38).
    const QRectF medal(r.left() + 6, r.top() + 5, r.height() - 10, r.height() - 10);
    p.setBrush(Qt::white);
    p.setPen(Qt::NoPen);
    p.drawEllipse(medal);
    // The medal shows only the caption's first character, drawn with a zero outline width.
    outlinedText(p, medal, Qt::AlignCenter, caption.left(1), font(Kai, 22, true), colour.darker(130),
                 Qt::white, 0);
    // The text box starts r.height() past the left edge. For 280×56 it spans x 50 to 268, clear of
    // the medal, which ends at 46.
    outlinedText(p, r.adjusted(r.height(), 0, -10, 0), Qt::AlignCenter, caption, font(Kai, 26, true),
                 Qt::white, colour.darker(160), 3.5);
    return img;
}

} // namespace

bool paintAssx(const QString& dataDir) {
    Skin s(dataDir, QStringLiteral("Tfrmassx"));
    QImage bg = canvas(900, 675, false);
    {
        QPainter p(&bg);
        p.setRenderHint(QPainter::Antialiasing);
        sky(p, QRectF(0, 0, 900, 675));
        // The olympiad window passes an empty subtitle, so only the badge and title appear.
        windowTitle(p, 900, 58, QStringLiteral("奥赛数学"), QString(), QStringLiteral("奥"), accent(2));
        panel(p, QRectF(22, 56, 854, 556), 14, QColor(255, 255, 255, 235));
        // The lower translucent panel holds the two captions, at x 26 and 176.
        panel(p, QRectF(22, 614, 300, 44), 14, QColor(255, 255, 255, 150), 2);
        captionText(p, QRectF(26, 624, 50, 26), QStringLiteral("年级"));
        captionText(p, QRectF(176, 624, 50, 26), QStringLiteral("试卷"));
    }
    s.save(QStringLiteral("Image0"), bg);
    // The sheet area is 842×545, which fits inside the 854×556 panel drawn on the background.
    QImage area = canvas(842, 545, false);
    {
        QPainter p(&area);
        p.fillRect(area.rect(), Qt::white);
        // Faint ruled lines, like an exercise book.
        p.setPen(QPen(QColor(225, 235, 250), 1));
        // Ruled lines start at y 40 and repeat every 32 px: 40, 72, …, 520, sixteen lines in all.
        for (int y = 40; y < 545; y += 32)
            p.drawLine(20, y, 822, y);
        text(p, QRectF(0, 420, 842, 40), Qt::AlignCenter,
             QStringLiteral("选好年级和试卷，点“抽取试卷”就可以开始了"), font(Kai, 18, true),
             QColor(170, 185, 210));
    }
    s.save(QStringLiteral("Image4"), area);
    const QSize size(86, 40);
    // Unlike the paper window's table, these rows carry a QColor directly rather than an accent
    // index.
    const struct {
        const char* name;
        const char* caption;
        QColor colour;
    } buttons[] = {{"imgchoujuan", "抽取试卷", accent(1)},     {"imgkey", "交　卷", accent(0)},
                   {"imgprint", "打　印", accent(2)},          {"imgceshi", "全　屏", accent(3)},
                   {"imgbz", "帮　助", QColor(120, 150, 190)}, {"imgclose", "关　闭", QColor(230, 90, 90)}};
    for (const auto& b : buttons) {
        const QString caption = QString::fromUtf8(b.caption);
        const QColor colour = b.colour;
        // All six pills share the 86×40 size and size 18 text. The lambda copies size, caption and
        // colour.
        s.button(QString::fromLatin1(b.name), -2, [=](S st) { return pill(size, caption, colour, st, 18); });
    }
    closeLooks(s);
    // The bulb is saved as a plain image, not as a stateful button.
    s.save(QStringLiteral("btnsentence1"), bulb());
    return s.ok();
}

bool paintJzw(const QString& dataDir) {
    Skin s(dataDir, QStringLiteral("Tfrmjzw"));
    QImage bg = canvas(800, 600, false);
    {
        QPainter p(&bg);
        p.setRenderHint(QPainter::Antialiasing);
        sky(p, QRectF(0, 0, 800, 600));
        windowTitle(p, 800, 58, QStringLiteral("脑筋急转弯"), QStringLiteral("动动脑筋，换个角度想一想"),
                    QStringLiteral("?"), accent(4));
        // The question card with a little thought bubble.
        panel(p, QRectF(54, 86, 692, 270), 26, QColor(255, 253, 240));
        // The dashed border sits 10 px inside the card.
        p.setPen(QPen(accent(4).lighter(130), 3, Qt::DashLine));
        p.setBrush(Qt::NoBrush);
        p.drawPath(rounded(QRectF(64, 96, 672, 250), 20));
        p.setPen(Qt::NoPen);
        p.setBrush(accent(4));
        // Two discs, 34 px and then 16 px, step up and to the right to form a thought bubble. The
        // question mark is centred on the larger one.
        p.drawEllipse(QRectF(700, 70, 34, 34));
        p.drawEllipse(QRectF(736, 60, 16, 16));
        outlinedText(p, QRectF(700, 70, 34, 34), Qt::AlignCenter, QStringLiteral("?"), font(Sans, 22, true),
                     Qt::white, accent(4).darker(150), 2);
        panel(p, QRectF(26, 508, 748, 60), 18, QColor(255, 255, 255, 150), 2);
        // The first caption ends at x 88 and the second starts at x 168, which leaves an 80 px gap
        // between them.
        captionText(p, QRectF(40, 527, 48, 26), QStringLiteral("第"));
        text(p, QRectF(168, 527, 30, 26), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("题"),
             font(Kai, 18, true), QColor(0, 0, 110));
    }
    s.save(QStringLiteral("Image0"), bg);
    QImage frame = canvas(580, 120);
    {
        QPainter p(&frame);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(190, 120, 210), 3));
        p.setBrush(QColor(250, 238, 255));
        p.drawPath(rounded(QRectF(2, 2, 576, 116), 22));
        // The answer frame is a separate 580×120 image with its caption at the top left.
        outlinedText(p, QRectF(12, 6, 80, 28), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("答案"),
                     font(Kai, 18, true), QColor(150, 60, 170), Qt::white, 3);
    }
    s.save(QStringLiteral("imgkeyok"), frame);
    const QSize size(84, 40);
    const struct {
        const char* name;
        const char* caption;
        QColor colour;
    } buttons[] = {{"imgback", "上一题", accent(5)},
                   {"imgkey", "看答案", accent(0)},
                   {"imgnext", "下一题", accent(5)},
                   {"imgbz", "帮　助", QColor(120, 150, 190)},
                   {"imgclose", "关　闭", QColor(230, 90, 90)}};
    for (const auto& b : buttons) {
        const QString caption = QString::fromUtf8(b.caption);
        const QColor colour = b.colour;
        s.button(QString::fromLatin1(b.name), -2, [=](S st) { return pill(size, caption, colour, st, 18); });
    }
    closeLooks(s);
    return s.ok();
}

bool paintSxmj(const QString& dataDir) {
    Skin s(dataDir, QStringLiteral("Tfrmsxmj"));
    // This one size is shared by the banner painted into the background and by all seven saved
    // markers, so any marker exactly covers it.
    const QSize bannerSize(280, 56);
    QImage bg = canvas(900, 672, false);
    {
        QPainter p(&bg);
        p.setRenderHint(QPainter::Antialiasing);
        sky(p, QRectF(0, 0, 900, 672));
        // Here the band is only 8 px high, because the banner below stands in for a title.
        bannerBand(p, QRectF(0, 0, 900, 8));
        panel(p, QRectF(12, 66, 151, 544), 14, QColor(255, 250, 240));
        // The main content panel is a solid bright blue, unlike the translucent white panels
        // elsewhere.
        panel(p, QRectF(168, 76, 716, 530), 14, QColor(38, 192, 242));
        panel(p, QRectF(690, 44, 188, 36), 14, QColor(255, 255, 255, 170), 2);
        // The famous mathematicians' banner; the other collections cover it with their own.
        p.drawImage(20, 12, banner(bannerSize, QStringLiteral("数学名家"), accent(0)));
    }
    s.save(QStringLiteral("Image0"), bg);
    const struct {
        const char* name;
        const char* caption;
        int colour;
    } markers[] = {{"imgsxmt", "数学名题", 2},       {"imgsxqt", "数学趣题", 4}, {"imgswrz", "事物认知", 1},
                   {"imgshzdsx", "生活中的数学", 3}, {"imgtxtd", "图形天地", 5}, {"imgsxzd", "数学字典", 2},
                   {"imgawwsm", "爱问为什么", 1}};
    // Each of the seven markers is saved as a plain image with its own caption and accent.
    for (const auto& m : markers)
        s.save(QString::fromLatin1(m.name),
               banner(bannerSize, QString::fromUtf8(m.caption), accent(m.colour)));
    // The divider is 712×6 with a radius of 3, half its height, so it is a thin capsule.
    QImage divider = canvas(712, 6);
    {
        QPainter p(&divider);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 170, 40));
        p.drawPath(rounded(QRectF(0, 0, 712, 6), 3));
    }
    s.save(QStringLiteral("imgfgx"), divider);
    // The navigation pills are only 62×40, so their three-character captions use size 15.
    s.button(QStringLiteral("imgback"), -2, [](S st) {
        return pill({62, 40}, QStringLiteral("上一个"), accent(5), st, 15);
    });
    s.button(QStringLiteral("imgnext"), -2, [](S st) {
        return pill({62, 40}, QStringLiteral("下一个"), accent(5), st, 15);
    });
    s.button(QStringLiteral("imgbz"), -2, [](S st) {
        return pill({52, 40}, QStringLiteral("帮助"), QColor(120, 150, 190), st, 15);
    });
    s.button(QStringLiteral("imgclose"), -2, [](S st) {
        // The imgclose pill is 36 px high, 4 px lower than the imghelp pill beside it.
        return pill({52, 36}, QStringLiteral("返回"), QColor(230, 90, 90), st, 15);
    });
    closeLooks(s);
    return s.ok();
}

// Each window is registered separately under its own job name.
static const ArtJobRegistration assx{"assx", paintAssx};
static const ArtJobRegistration jzw{"jzw", paintJzw};
static const ArtJobRegistration sxmj{"sxmj", paintSxmj};
