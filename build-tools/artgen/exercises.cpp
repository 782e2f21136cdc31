// The paper window, its settings dialog and the mental-arithmetic drill.

#include "Skin.h"

#include <QPainter>
#include <QPainterPath>

using namespace ArtStyle;
using S = ArtStyle::State;

namespace {

// A title band across the top of a window.
void titleBand(QPainter& p, int width, int height, const QString& title, const QString& subtitle = {}) {
    // The band fills the whole rectangle it is given. The translucent white strip over its bottom
    // four pixels lights the lower edge, so it must be drawn after the band.
    bannerBand(p, QRectF(0, 0, width, height));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 40));
    p.drawRect(QRectF(0, height - 4, width, 4));
    // The title box starts 22 px in and is 300 px wide whatever the title's length. A subtitle
    // always starts at x 200, so a title must end before that point or the two overlap.
    outlinedText(p, QRectF(22, 0, 300, height), Qt::AlignLeft | Qt::AlignVCenter, title, font(Kai, 28, true),
                 QColor(255, 220, 90), banner().darker(150), 4);
    // An empty subtitle, which is the default, draws nothing; the paper window and the settings
    // dialog rely on this.
    if (!subtitle.isEmpty())
        text(p, QRectF(200, 0, 300, height), Qt::AlignLeft | Qt::AlignVCenter, subtitle, font(Kai, 17, true),
             QColor(225, 240, 255));
}

// A calculator key: a rounded square with its caption.
QImage key(QSize size, const QString& caption, const QColor& colour, S state, int px = 20) {
    // The key is drawn on a fresh canvas of the requested size and returned, so each call to a
    // Skin button lambda produces an independent image.
    QImage img = canvas(size.width(), size.height());
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // A pressed key moves its face down 2 px and loses its shadow, so it looks pushed in. For a
    // 55×40 key the face is (2, 2, 51, 34) normally and (2, 4, 51, 34) when pressed.
    const qreal dy = state == S::Pressed ? 2 : 0;
    // The face is 6 px shorter than the image, which leaves room for either the 3 px shadow offset
    // or the 2 px press shift. For example, the unpressed shadow ends at 2 + 34 + 3 = 39, inside a
    // height of 40.
    const QRectF r(2, 2 + dy, size.width() - 4, size.height() - 6);
    p.setPen(Qt::NoPen);
    if (state != S::Pressed) {
        p.setBrush(QColor(0, 0, 0, 45));
        p.drawPath(rounded(r.translated(0, 3), 9));
    }
    // Hover lightens the face and a press darkens it, both by 12 percent. Every other state keeps
    // the colour as given.
    QColor face = colour;
    if (state == S::Hover)
        face = face.lighter(112);
    else if (state == S::Pressed)
        face = face.darker(112);
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, face.lighter(108));
    g.setColorAt(1, face.darker(104));
    p.setBrush(g);
    // Hover also gives the key a thicker orange border. Other states use a border 35 percent
    // darker than the face.
    p.setPen(
        QPen(state == S::Hover ? QColor(255, 190, 40) : face.darker(135), state == S::Hover ? 2.5 : 1.5));
    p.drawPath(rounded(r, 9));
    // The caption colour follows the face's HSL lightness, (max + min) / 2. A white face gives
    // 255, which takes the dark-blue caption. The (240, 110, 100) key gives exactly 170, which is
    // not above the threshold, so its caption is white. The test runs after the state change, so
    // hover or press can move a borderline colour across it.
    const bool light = face.lightness() > 170;
    // A caption of more than one character uses the Kai face and a single character uses Sans.
    // Digits and "." therefore get Sans, and the two- or three-character keys get Kai.
    text(p, r, Qt::AlignCenter, caption, font(caption.size() > 1 ? Kai : Sans, px, true),
         light ? QColor(40, 60, 110) : Qt::white);
    return img;
}

// The ten digit keys imgzero … imgnine of a keypad.
void digitKeys(Skin& s, QSize size) {
    // Entry d is the button name for digit d, so the loop index serves both as the caption and as
    // the name lookup.
    static const char* names[] = {"imgzero", "imgone", "imgtwo",   "imgthree", "imgfour",
                                  "imgfive", "imgsix", "imgseven", "imgeight", "imgnine"};
    for (int d = 0; d <= 9; ++d) {
        const QString caption = QString::number(d);
        // The lambda copies size and caption by value. Each key therefore keeps its own digit
        // after this iteration's locals are gone, whenever Skin calls it.
        s.button(QString::fromLatin1(names[d]), -2,
                 [=](S st) { return key(size, caption, Qt::white, st, 22); });
    }
}

// The operation tags beside the paper window's check boxes.
QImage opTag(const QString& sign, const QString& name, const QColor& colour) {
    // The tag is 56×26: a 20 px coloured disc at the left holds the sign, and the name fills the
    // remaining 34 px.
    QImage img = canvas(56, 26);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawEllipse(QRectF(1, 3, 20, 20));
    // A sign longer than one character, such as "()", gets size 11 instead of 14 so that it fits
    // inside the 20 px disc.
    text(p, QRectF(1, 2, 20, 20), Qt::AlignCenter, sign, font(Sans, sign.size() > 1 ? 11 : 14, true),
         Qt::white);
    text(p, QRectF(22, 0, 34, 26), Qt::AlignLeft | Qt::AlignVCenter, name, font(Kai, 16, true), ink());
    return img;
}

// A sheet of paper with lines and a pencil, for the empty sheet area.
void paperSketch(QPainter& p, const QRectF& r) {
    // The save/restore pair brackets the translate and both rotations, so the caller's painter
    // comes back unchanged.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // All later coordinates are relative to the rectangle's centre, and the rotate of −6 tilts the
    // sheet 6° anticlockwise.
    p.translate(r.center());
    p.rotate(-6);
    // The sheet is 64 percent of the width, centred, and as tall as the rectangle. With the
    // 130×140 box used by the paper window it is about 83×140.
    const QRectF sheet(-r.width() * 0.32, -r.height() / 2, r.width() * 0.64, r.height());
    p.setPen(QPen(QColor(150, 180, 220), 2));
    p.setBrush(QColor(255, 255, 255));
    p.drawPath(rounded(sheet, 8));
    p.setPen(QPen(QColor(190, 210, 240), 2));
    for (int i = 1; i <= 5; ++i) {
        // Dividing by 6.5 rather than 6 keeps the fifth line clear of the bottom. At a height of
        // 140, y runs from about −48 to 38, against a sheet bottom of 70.
        const qreal y = sheet.top() + sheet.height() * i / 6.5;
        p.drawLine(QPointF(sheet.left() + 14, y), QPointF(sheet.right() - 14, y));
    }
    // The sample sum sits in the top fifth of the sheet, above the first ruled line.
    text(p, QRectF(sheet.left(), sheet.top() + 4, sheet.width(), sheet.height() / 5), Qt::AlignCenter,
         QStringLiteral("3＋4＝(  )"), font(Sans, 15, true), QColor(120, 150, 200));
    // This turns the pencil a further 40°, so it leans 34° overall on screen. Its body runs from
    // −h/2 to 0.3h and the eraser occupies the 10 px above it. The tip begins exactly at 0.3h,
    // where the body ends.
    p.rotate(40);
    p.setPen(QPen(QColor(170, 110, 40), 1.5));
    p.setBrush(QColor(255, 200, 60));
    p.drawRect(QRectF(-8, -r.height() * 0.5, 16, r.height() * 0.8));
    p.setBrush(QColor(255, 150, 150));
    p.drawRect(QRectF(-8, -r.height() * 0.5 - 10, 16, 10));
    QPainterPath tip;
    tip.moveTo(-8, r.height() * 0.3);
    tip.lineTo(8, r.height() * 0.3);
    tip.lineTo(0, r.height() * 0.3 + 18);
    tip.closeSubpath();
    p.setBrush(QColor(250, 225, 180));
    p.drawPath(tip);
    p.restore();
}

// A stopwatch with a friendly face, for the drill.
void stopwatch(QPainter& p, const QPointF& c, qreal r) {
    // The save/restore pair keeps the pen, brush and transforms below local to the stopwatch.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(200, 90, 30), 4));
    p.setBrush(QColor(255, 170, 60));
    // The crown runs from 1.28r to 1.06r above the centre. With r = 56 that is about 72 to 59 px
    // up, just clear of the outer ring, whose 4 px pen reaches 58.
    p.drawRect(QRectF(c.x() - r * 0.15, c.y() - r * 1.28, r * 0.3, r * 0.22));
    p.drawEllipse(c, r, r);
    p.setBrush(QColor(255, 252, 240));
    p.setPen(QPen(QColor(200, 90, 30), 2));
    p.drawEllipse(c, r * 0.8, r * 0.8);
    // Twelve ticks sit 30° apart, each running from 0.62r to 0.72r, inside the 0.8r face.
    for (int i = 0; i < 12; ++i) {
        p.save();
        // Each tick is drawn straight up from the centre after a rotation. The inner save/restore
        // undoes that rotation before the next tick.
        p.translate(c);
        p.rotate(i * 30);
        p.drawLine(QPointF(0, -r * 0.72), QPointF(0, -r * 0.62));
        p.restore();
    }
    p.setPen(QPen(QColor(60, 50, 70), 3, Qt::SolidLine, Qt::RoundCap));
    // A single hand points up and to the right at 45°, reaching about half the radius.
    p.drawLine(c, c + QPointF(r * 0.35, -r * 0.35));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 50, 70));
    // These two small ellipses below the centre form the face's eyes, and the translucent pink
    // ellipse after them is a cheek.
    p.drawEllipse(c + QPointF(-r * 0.28, r * 0.1), r * 0.07, r * 0.09);
    p.drawEllipse(c + QPointF(r * 0.1, r * 0.18), r * 0.07, r * 0.09);
    p.setBrush(QColor(255, 140, 140, 160));
    p.drawEllipse(c + QPointF(-r * 0.45, r * 0.3), r * 0.1, r * 0.06);
    p.restore();
}

} // namespace

bool paintPaperWindow(const QString& dataDir) {
    // The Skin pairs the data folder with the form name. Every image and button below goes through
    // it, and the function returns its ok() at the end.
    Skin s(dataDir, QStringLiteral("Tfrmznchuti"));
    QImage bg = canvas(900, 675, false);
    {
        // The painter lives in this inner scope so that it is destroyed, which ends painting on
        // bg, before bg is saved.
        QPainter p(&bg);
        p.setRenderHint(QPainter::Antialiasing);
        sky(p, QRectF(0, 0, 900, 675));
        titleBand(p, 900, 54, QStringLiteral("智能出题系统"));
        // The colour label is right-aligned so that it ends at x 302, just inside the title band.
        text(p, QRectF(218, 30, 84, 28), Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("试卷颜色："),
             font(Kai, 15, true), Qt::white);
        // Behind the clock.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 30, 90, 110));
        p.drawPath(rounded(QRectF(564, 11, 124, 32), 16));
        // The sheet's place and what shows there before a paper exists.
        panel(p, QRectF(9, 56, 688, 606), 16, QColor(255, 255, 255, 225));
        // The sketch box is 130×140 at (290, 96), which centres the tilted sheet near (355, 166)
        // in the empty sheet area.
        paperSketch(p, QRectF(290, 96, 130, 140));
        // The choices.
        panel(p, QRectF(702, 52, 190, 612), 18, QColor(255, 255, 255, 215));
        const QStringList captions{QStringLiteral("运算范围"), QStringLiteral("得数范围"),
                                   QStringLiteral("出题数量")};
        // These are the y positions of the three caption rows, in the same order as captions.
        const int ys[] = {163, 202, 239};
        for (int i = 0; i < 3; ++i)
            text(p, QRectF(708, ys[i], 78, 26), Qt::AlignLeft | Qt::AlignVCenter, captions[i],
                 font(Kai, 17, true), ink());
        p.setPen(QPen(QColor(190, 215, 240), 1.5));
        // Three separators at y 152, 276 and 468 divide the side column. The tinted block below
        // starts at 474, just under the last one.
        p.drawLine(QPointF(712, 152), QPointF(882, 152));
        p.drawLine(QPointF(712, 276), QPointF(882, 276));
        p.drawLine(QPointF(712, 468), QPointF(882, 468));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(225, 238, 252));
        p.drawPath(rounded(QRectF(700, 474, 184, 182), 12));
    }
    s.save(QStringLiteral("imgbg"), bg);

    // Each of the five tags takes its own accent, from index 0 to 4. Only the bracket tag has a
    // two-character sign and so a smaller glyph.
    s.save(QStringLiteral("imgjiafa"), opTag(QStringLiteral("＋"), QStringLiteral("加法"), accent(0)));
    s.save(QStringLiteral("imgjianfa"), opTag(QStringLiteral("－"), QStringLiteral("减法"), accent(1)));
    s.save(QStringLiteral("imgchengfa"), opTag(QStringLiteral("×"), QStringLiteral("乘法"), accent(2)));
    s.save(QStringLiteral("imgchufa"), opTag(QStringLiteral("÷"), QStringLiteral("除法"), accent(3)));
    s.save(QStringLiteral("imgkuohao"), opTag(QStringLiteral("()"), QStringLiteral("括号"), accent(4)));

    // Each row describes one pill button: a Latin-1 button name, a UTF-8 caption and an accent
    // index.
    struct Button {
        const char* name;
        const char* caption;
        int colour;
    };
    const Button buttons[] = {{"imgok", "出题", 1},    {"imgkey", "交卷", 0},  {"imgsave", "保存", 5},
                              {"imgprint", "打印", 3}, {"imghint", "说明", 2}, {"imgset", "设置", 4}};
    for (const Button& b : buttons) {
        // The caption and colour are converted once, outside the lambda, which copies them. Each
        // pill is 92×50 with size 22 text.
        const QString caption = QString::fromUtf8(b.caption);
        const QColor colour = accent(b.colour);
        s.button(QString::fromLatin1(b.name), -2, [=](S st) {
            return pill({92, 50}, caption, colour, st, 22);
        });
    }
    // The keypad's ten digit keys are 55×40, the same size as imgclear and imgbreak below, so the
    // pad stays uniform.
    digitKeys(s, {55, 40});
    s.button(QStringLiteral("imgclear"), -2, [](S st) {
        return key({55, 40}, QStringLiteral("删除"), QColor(240, 110, 100), st, 17);
    });
    // A three-character caption gets size 15 rather than 17 so that it fits across the 55 px key.
    s.button(QStringLiteral("imgbreak"), -2, [](S st) {
        return key({55, 40}, QStringLiteral("下一题"), accent(1), st, 15);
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

bool paintPaperSettings(const QString& dataDir) {
    // This dialog uses a smaller 550×400 background and the same Skin pattern as the paper window.
    Skin s(dataDir, QStringLiteral("Tfrmshijuanset"));
    QImage bg = canvas(550, 400, false);
    {
        QPainter p(&bg);
        p.setRenderHint(QPainter::Antialiasing);
        sky(p, QRectF(0, 0, 550, 400));
        titleBand(p, 550, 50, QStringLiteral("试卷设置"));
        panel(p, QRectF(16, 58, 518, 274), 18, QColor(255, 255, 255, 230));
        // The title label is right-aligned so that it ends at x 218.
        text(p, QRectF(110, 70, 108, 26), Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("试卷标题："),
             font(Kai, 18, true), ink());
        // The header fields in a frame with its caption on the border.
        p.setPen(QPen(QColor(170, 200, 235), 1.5));
        p.setBrush(Qt::NoBrush);
        p.drawPath(rounded(QRectF(96, 110, 400, 108), 12));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255));
        // The white rectangle spans y 100 to 120 and covers the frame's top edge at y 110 between
        // x 112 and 204. The caption drawn next therefore seems set into the border line.
        p.drawRect(QRectF(112, 100, 92, 20));
        text(p, QRectF(112, 98, 92, 24), Qt::AlignCenter, QStringLiteral("表头项目"), font(Kai, 17, true),
             banner());
        // One font is shared by all five field labels.
        const QFont caption = font(Sans, 16, true);
        // The labels form two columns at x 138 and 362 and two rows at y 123 and 177. The fifth
        // label stands alone at y 233, below the frame, whose bottom is at 218.
        text(p, QRectF(138, 123, 84, 22), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("班级"), caption,
             ink());
        text(p, QRectF(362, 123, 84, 22), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("姓名"), caption,
             ink());
        text(p, QRectF(138, 177, 84, 22), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("得分"), caption,
             ink());
        text(p, QRectF(362, 177, 84, 22), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("时间"), caption,
             ink());
        text(p, QRectF(138, 233, 76, 22), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("题目编号"),
             caption, ink());
        text(p, QRectF(96, 292, 118, 26), Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("试卷颜色："),
             font(Kai, 18, true), ink());
    }
    s.save(QStringLiteral("Image1"), bg);
    // The dialog has three 120×44 pills with size 20 text and a 30×30 close icon.
    s.button(QStringLiteral("imgsave"), -2, [](S st) {
        return pill({120, 44}, QStringLiteral("应用设置"), accent(1), st, 20);
    });
    s.button(QStringLiteral("imgbegin"), -2, [](S st) {
        return pill({120, 44}, QStringLiteral("恢复默认"), accent(0), st, 20);
    });
    s.button(QStringLiteral("imgquit"), -2, [](S st) {
        return pill({120, 44}, QStringLiteral("关闭"), accent(5), st, 20);
    });
    s.button(QStringLiteral("imgclose"), -2, [](S st) {
        return roundIcon({30, 30}, QStringLiteral("×"), QColor(230, 80, 80), st);
    });
    return s.ok();
}

bool paintDrill(const QString& dataDir) {
    Skin s(dataDir, QStringLiteral("Tfrmkousuan"));
    QImage bg = canvas(900, 675, false);
    {
        QPainter p(&bg);
        p.setRenderHint(QPainter::Antialiasing);
        sky(p, QRectF(0, 0, 900, 675));
        // Unlike the paper windows, the drill's title band carries a subtitle, starting at x 200.
        titleBand(p, 900, 56, QStringLiteral("疯狂算术"), QStringLiteral("看谁算得又快又对！"));
        // Grade and difficulty.
        panel(p, QRectF(136, 104, 458, 58), 18, QColor(255, 255, 255, 225));
        text(p, QRectF(146, 118, 62, 30), Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("年级："),
             font(Kai, 20, true), ink());
        text(p, QRectF(386, 120, 66, 30), Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("难度："),
             font(Kai, 20, true), ink());
        for (int i = 0; i < 2; ++i) {
            // There are two outline slots, at x 457 and 518 and 52×26 each. A radius of 13, half
            // the height, gives them round ends.
            const QRectF r(457 + 61 * i, 122, 52, 26);
            p.setPen(QPen(accent(i == 0 ? 1 : 0), 2));
            p.setBrush(Qt::white);
            p.drawPath(rounded(r, 13));
            text(p, r, Qt::AlignCenter, i == 0 ? QStringLiteral("A") : QStringLiteral("B"),
                 font(Sans, 18, true), accent(i == 0 ? 1 : 0).darker(120));
        }
        // Questions shown.
        panel(p, QRectF(26, 104, 100, 100), 18, QColor(255, 255, 255, 225));
        // The ideographic space between the two characters spreads the caption across the narrow
        // panel.
        text(p, QRectF(26, 118, 100, 30), Qt::AlignCenter, QStringLiteral("题　数"), font(Kai, 20, true),
             ink());
        // Answered, right, wrong.
        panel(p, QRectF(676, 64, 204, 90), 16, QColor(255, 255, 255, 225));
        const QStringList counters{QStringLiteral("答题："), QStringLiteral("答对："),
                                   QStringLiteral("答错：")};
        for (int i = 0; i < 3; ++i)
            text(p, QRectF(684, 70 + 24 * i, 66, 26), Qt::AlignRight | Qt::AlignVCenter, counters[i],
                 font(Kai, 19, true), ink());
        // The question.
        panel(p, QRectF(56, 222, 730, 144), 22, QColor(255, 255, 255, 235));
        text(p, QRectF(78, 228, 300, 22), Qt::AlignLeft | Qt::AlignVCenter,
             QStringLiteral("请在方框里填上答案："), font(Kai, 16, true), QColor(120, 130, 160));
        // Keypad and a friendly stopwatch.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, 150));
        p.drawPath(rounded(QRectF(655, 412, 224, 200), 14));
        stopwatch(p, QPointF(150, 468), 56);
        outlinedText(p, QRectF(40, 536, 220, 40), Qt::AlignCenter, QStringLiteral("加油！"),
                     font(Kai, 28, true), QColor(255, 140, 40), Qt::white, 4);
        // The time bar's track and the seconds.
        p.setBrush(QColor(0, 30, 90, 120));
        // The white inner track is 485×36 at (125, 606). The 481×32 imgstate bar saved below
        // leaves 2 px on each side if it is placed at (127, 608).
        p.drawPath(rounded(QRectF(116, 600, 596, 48), 14));
        p.setBrush(QColor(255, 255, 255, 200));
        p.drawPath(rounded(QRectF(125, 606, 485, 36), 8));
    }
    s.save(QStringLiteral("imgbg"), bg);

    // The chosen difficulty.
    for (int i = 0; i < 2; ++i) {
        // Each selected marker is the same 52×26 capsule as its background slot, placed at (2, 2)
        // in a 56×30 image but filled solid. Laid over the slot, it replaces the outline with a
        // filled capsule.
        QImage img = canvas(56, 30);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        const QColor c = accent(i == 0 ? 1 : 0);
        p.setPen(QPen(c.darker(130), 2));
        p.setBrush(c);
        p.drawPath(rounded(QRectF(2, 2, 52, 26), 13));
        outlinedText(p, QRectF(2, 2, 52, 26), Qt::AlignCenter,
                     i == 0 ? QStringLiteral("A") : QStringLiteral("B"), font(Sans, 18, true), Qt::white,
                     c.darker(150), 2);
        // The painter is still in scope here, so end() is called to finish painting before the
        // image is saved.
        p.end();
        s.save(i == 0 ? QStringLiteral("imgnda1") : QStringLiteral("imgndb1"), img);
    }
    // The time bar at full width: green to red.
    {
        QImage img = canvas(481, 32);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        // The gradient runs along x: green at the left, yellow at 55 percent and orange-red at the
        // right end, 481 px away.
        QLinearGradient g(0, 0, 481, 0);
        g.setColorAt(0, QColor(120, 210, 90));
        g.setColorAt(0.55, QColor(255, 215, 70));
        g.setColorAt(1, QColor(255, 120, 80));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawPath(rounded(QRectF(0, 0, 481, 32), 8));
        p.setBrush(QColor(255, 255, 255, 80));
        // The translucent strip across the upper part gives the bar a glossy highlight.
        p.drawPath(rounded(QRectF(4, 3, 473, 10), 5));
        p.end();
        s.save(QStringLiteral("imgstate"), img);
    }

    s.button(QStringLiteral("imgok"), -2, [](S st) {
        return pill({90, 50}, QStringLiteral("确定"), accent(1), st, 22);
    });
    s.button(QStringLiteral("imgts"), -2, [](S st) {
        return pill({112, 48}, QStringLiteral("提示"), accent(2), st, 21);
    });
    s.button(QStringLiteral("imgjd"), -2, [](S st) {
        return pill({112, 48}, QStringLiteral("看答案"), accent(0), st, 21);
    });
    s.button(QStringLiteral("imgnext"), -2, [](S st) {
        return pill({112, 48}, QStringLiteral("下一题"), accent(5), st, 21);
    });
    s.button(QStringLiteral("imgfh"), -2, [](S st) {
        return pill({100, 44}, QStringLiteral("返回"), accent(3), st, 20);
    });
    // The drill's keypad uses 48×44 keys, a different size from the paper window's 55×40.
    digitKeys(s, {48, 44});
    s.button(QStringLiteral("imgpoint"), -2, [](S st) {
        // A single "." takes Sans at size 24. Its face, (255, 240, 200), has a lightness of 227,
        // so the caption is dark blue.
        return key({48, 44}, QStringLiteral("."), QColor(255, 240, 200), st, 24);
    });
    s.button(QStringLiteral("imgclear"), -2, [](S st) {
        // The (255, 170, 70) face has a lightness of 162, which is not above 170, so imgclear's
        // caption is white.
        return key({48, 44}, QStringLiteral("清空"), QColor(255, 170, 70), st, 16);
    });
    s.button(QStringLiteral("imgbreak"), -2, [](S st) {
        return key({48, 44}, QStringLiteral("删除"), QColor(240, 110, 100), st, 16);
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

// Each entry pairs a job name with the function that paints its images.
static const ArtJobRegistration registrations[] = {
    {"papers", paintPaperWindow}, {"papersettings", paintPaperSettings}, {"drill", paintDrill}};
