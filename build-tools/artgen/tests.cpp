// The section test: chooser, runner, marking form and score chart.

#include "Skin.h"
#include "practice/SectionTest.h"

#include <QPainter>
#include <QPainterPath>

using namespace ArtStyle;
using S = ArtStyle::State;

namespace {

// The dark title band across the top of a window, with its title.
void titleBand(QPainter& p, qreal width, qreal height, const QString& title, const QString& subtitle = {}) {
    // The band is drawn first; the medal, the title and the subtitle are painted over it.
    bannerBand(p, QRectF(0, 0, width, height));
    p.setPen(Qt::NoPen);
    // A little medal with a tick: the test windows' sign.
    const QRectF medal(16, (height - 38) / 2, 38, 38);
    // The medal is vertically centred in the band (top 9 for a 56-high band, 8 for a 54-high one),
    // and the gradient's centre sits 6 pixels up and left of its middle for a lit look.
    QRadialGradient g(medal.center() - QPointF(6, 6), 30);
    g.setColorAt(0, QColor(255, 220, 110));
    g.setColorAt(1, QColor(255, 150, 40));
    p.setPen(QPen(Qt::white, 2.5));
    p.setBrush(g);
    p.drawEllipse(medal);
    // The tick runs from left of centre down to just below the centre, then up to the upper right,
    // in a thick round-ended white stroke.
    p.setPen(QPen(Qt::white, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(QPolygonF({medal.center() + QPointF(-9, 0), medal.center() + QPointF(-2, 7),
                              medal.center() + QPointF(10, -8)}));
    // The title starts at x 64, 10 pixels past the medal's right edge at 54.
    outlinedText(p, QRectF(64, 0, 300, height), Qt::AlignLeft | Qt::AlignVCenter, title, font(Kai, 26, true),
                 QColor(255, 226, 120), banner().darker(150), 4);
    // The subtitle is placed 14 pixels after the title's measured width in the same 26-pixel Kai
    // font, so it follows titles of any length; an empty subtitle draws nothing.
    if (!subtitle.isEmpty())
        text(p, QRectF(64 + QFontMetrics(font(Kai, 26, true)).horizontalAdvance(title) + 14, 0, 360, height),
             Qt::AlignLeft | Qt::AlignVCenter, subtitle, font(Kai, 15, true), QColor(220, 236, 255));
}

// A caption tag beside a list: a soft pill with the word in Kai.
QImage captionTag(QSize size, const QString& caption, const QColor& colour) {
    QImage img = canvas(size.width(), size.height());
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // The 1-pixel inset keeps the 1.5-pixel outline from being cut off at the image edge.
    const QRectF r(1, 1, size.width() - 2, size.height() - 2);
    p.setPen(QPen(colour.darker(115), 1.5));
    p.setBrush(colour.lighter(175));
    // Half the height as the corner value gives round ends: 14 for the 30-high tags used in this
    // file.
    p.drawPath(rounded(r, r.height() / 2));
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    // The 10-pixel dot starts 7 pixels in and is centred vertically; the caption area starts 20
    // pixels in, just past the dot's right edge at 17.
    p.drawEllipse(QRectF(r.left() + 7, r.center().y() - 5, 10, 10));
    text(p, r.adjusted(20, 0, -4, 0), Qt::AlignCenter, caption, font(Kai, 17, true), colour.darker(170));
    return img;
}

QImage digit(QSize size, const QString& d) {
    QImage img = canvas(size.width(), size.height());
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // The numeral is sized at 92 percent of the image height: 73 pixels for the 80-high digits.
    QFont f = font(Sans, int(size.height() * 0.92), true);
    outlinedText(p, QRectF(0, 2, size.width(), size.height()), Qt::AlignCenter, d, f, QColor(238, 64, 54),
                 Qt::white, 6);
    // A shine on the upper half.
    QPainterPath path;
    const QFontMetricsF fm(f);
    // The shine path repeats the centring by hand: x centres the measured advance and the baseline
    // centres the ascent-to-descent box, shifted 2 pixels down like the rect given to
    // outlinedText, so the shine lands on the numeral.
    path.addText(QPointF((size.width() - fm.horizontalAdvance(d)) / 2,
                         2 + (size.height() + fm.ascent() - fm.descent()) / 2),
                 f, d);
    // The clip keeps only the top 45 percent of the numeral under the translucent white, and it
    // stays in force until the painter is destroyed on return.
    p.setClipRect(QRectF(0, 0, size.width(), size.height() * 0.45));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 70));
    p.drawPath(path);
    return img;
}

// Registers the minimise and exit icons at one size; each lambda keeps its own copy of size.
void closeLooks(Skin& s, QSize size) {
    s.button(QStringLiteral("imgmini"), -2,
             [size](S st) { return roundIcon(size, QStringLiteral("–"), accent(1), st); });
    s.button(QStringLiteral("imgexit"), -2,
             [size](S st) { return roundIcon(size, QStringLiteral("×"), QColor(230, 80, 80), st); });
}

} // namespace

// Paints the section chooser: a 500x375 background, four caption tags saved as separate images
// rather than drawn into the background, and the confirm and close buttons.
bool paintTestChoice(const QString& dataDir) {
    Skin s(dataDir, QStringLiteral("Tfrmtestchoice"));
    QImage bg = canvas(500, 375, false);
    {
        QPainter p(&bg);
        p.setRenderHint(QPainter::Antialiasing);
        sky(p, QRectF(0, 0, 500, 375));
        titleBand(p, 500, 56, QStringLiteral("小节选择"), QStringLiteral("选好要测试的小节"));
        panel(p, QRectF(24, 88, 452, 214), 20);
    }
    s.save(QStringLiteral("imgmain"), bg);
    s.save(QStringLiteral("imggrade"), captionTag({96, 30}, QStringLiteral("年　级"), accent(0)));
    s.save(QStringLiteral("imgchapter"), captionTag({96, 30}, QStringLiteral("单　元"), accent(1)));
    s.save(QStringLiteral("imgsection"), captionTag({96, 30}, QStringLiteral("小　节"), accent(5)));
    s.save(QStringLiteral("imgnandu"), captionTag({96, 30}, QStringLiteral("试　卷"), accent(2)));
    s.button(QStringLiteral("imgok"), -2, [](S st) {
        return pill({132, 50}, QStringLiteral("确　定"), accent(1), st, 22);
    });
    s.button(QStringLiteral("imgclose"), -2, [](S st) {
        return roundIcon({30, 30}, QStringLiteral("×"), QColor(230, 80, 80), st);
    });
    return s.ok();
}

// The section runner and the comprehensive runner share one window and its looks.
bool paintRunner(const QString& dataDir, const QString& formClass, const QString& title) {
    // The skin is keyed by the caller's form class, so the two runners write the same looks under
    // different class names.
    Skin s(dataDir, formClass);
    QImage bg = canvas(1024, 675, false);
    {
        QPainter p(&bg);
        p.setRenderHint(QPainter::Antialiasing);
        sky(p, QRectF(0, 0, 1024, 675));
        titleBand(p, 1024, 54, title);
        // The clock beside the time.
        const QPointF c(708, 27);
        // A small clock face of radius 12, centred in the 54-high band at y 27, with a long hand
        // straight up and a short one towards the lower right.
        p.setPen(QPen(Qt::white, 2));
        p.setBrush(QColor(255, 255, 255, 40));
        p.drawEllipse(c, 12, 12);
        p.drawLine(c, c + QPointF(0, -8));
        p.drawLine(c, c + QPointF(6, 3));
        // The title strip and the question counter.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, 170));
        // The strip behind the title and the counter spans x 20 to 820.
        p.drawPath(rounded(QRectF(20, 60, 800, 34), 12));
        const QFont counter = font(Kai, 20, true);
        const QColor maroon(128, 0, 0);
        // The counter's fixed words leave two empty gaps between them, x 610 to 666 and x 730 to
        // 784.
        text(p, QRectF(578, 60, 32, 34), Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("第"), counter,
             maroon);
        text(p, QRectF(666, 60, 64, 34), Qt::AlignCenter, QStringLiteral("题，共"), counter, maroon);
        text(p, QRectF(784, 60, 30, 34), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("题"), counter,
             maroon);
        // Question card, answer card and the button column.
        panel(p, QRectF(20, 100, 800, 340), 16, QColor(255, 255, 255, 245));
        // With the question card above it (y 100 to 440), this answer card fills y 446 to 666, and
        // the button column runs from x 840 to 1014, right of both cards.
        panel(p, QRectF(20, 446, 800, 220), 16, QColor(255, 251, 236, 240));
        panel(p, QRectF(840, 94, 174, 566), 20, QColor(255, 255, 255, 120));
    }
    s.save(QStringLiteral("imgbg"), bg);

    // Most runner buttons share this 150x46 size; the hand-in button is taller at 150x58.
    const QSize big(150, 46);
    s.button(QStringLiteral("imgbegin"), -6,
             [big](S st) { return pill(big, QStringLiteral("开始测试"), accent(1), st, 21); });
    s.button(QStringLiteral("imgpre"), -6,
             [big](S st) { return pill(big, QStringLiteral("◀ 上一题"), accent(5), st, 21); });
    s.button(QStringLiteral("imgnext"), -6,
             [big](S st) { return pill(big, QStringLiteral("下一题 ▶"), accent(5), st, 21); });
    s.button(QStringLiteral("imgchasel"), -2,
             [big](S st) { return pill(big, QStringLiteral("查找题目"), accent(3), st, 21); });
    s.button(QStringLiteral("imghint"), -2,
             [big](S st) { return pill(big, QStringLiteral("本题提示"), accent(3), st, 21); });
    s.button(QStringLiteral("imgfav"), -2,
             [big](S st) { return pill(big, QStringLiteral("收藏本题"), accent(4), st, 21); });
    s.button(QStringLiteral("imgprint"), -2,
             [big](S st) { return pill(big, QStringLiteral("打印题目"), accent(2), st, 21); });
    s.button(QStringLiteral("imgkey"), -2, [](S st) {
        return pill({150, 58}, QStringLiteral("交　卷"), accent(0), st, 26);
    });
    // The hand-in pill is also saved on its own in the disabled state, as a plain image next to
    // its button states.
    s.save(QStringLiteral("imgkey3"), pill({150, 58}, QStringLiteral("交　卷"), accent(0), S::Disabled, 26));
    s.button(QStringLiteral("imgbz"), -2,
             [big](S st) { return pill(big, QStringLiteral("帮　助"), QColor(120, 150, 190), st, 21); });
    s.button(QStringLiteral("imgclose"), -2,
             [big](S st) { return pill(big, QStringLiteral("关　闭"), QColor(230, 90, 90), st, 21); });
    s.button(QStringLiteral("imghelp"), -2, [](S st) {
        return roundIcon({28, 28}, QStringLiteral("?"), accent(5), st);
    });
    closeLooks(s, {28, 28});

    // The symbol keyboard with its keys painted in.
    const QSize kb = SectionTest::keyboardSize();
    // The keyboard image takes its size, key list and key rectangles from SectionTest, so the
    // painted keys follow the layout that class reports.
    QImage keyboard = canvas(kb.width(), kb.height());
    {
        QPainter p(&keyboard);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(120, 160, 215), 1.5));
        p.setBrush(QColor(214, 232, 252));
        // The 0.75 inset is half of the 1.5-pixel pen, so the outline stays inside the image.
        p.drawPath(rounded(QRectF(0.75, 0.75, kb.width() - 1.5, kb.height() - 1.5), 12));
        const QStringList keys = SectionTest::keyboardKeys();
        for (int i = 0; i < keys.size(); ++i) {
            // keyRect(i) is indexed in step with keyboardKeys(); the 1-pixel inset leaves a gap
            // between neighbouring keys.
            const QRectF r = QRectF(SectionTest::keyRect(i)).adjusted(1, 1, -1, -1);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(120, 150, 200, 90));
            // A translucent copy 2 pixels lower acts as each key's shadow.
            p.drawPath(rounded(r.translated(0, 2), 7));
            // A key counts as a digit only if it is a single digit character: "7" is, "10" is not.
            const bool digitKey = keys[i].size() == 1 && keys[i][0].isDigit();
            QLinearGradient g(r.topLeft(), r.bottomLeft());
            g.setColorAt(0, Qt::white);
            // Digit keys fade to a warm yellow and get orange captions; other keys fade to pale
            // blue and get dark blue captions.
            g.setColorAt(1, digitKey ? QColor(255, 240, 205) : QColor(236, 244, 255));
            p.setBrush(g);
            p.setPen(QPen(QColor(150, 175, 215), 1));
            p.drawPath(rounded(r, 7));
            const QString caption = SectionTest::keyCaption(keys[i]);
            // The caption comes from keyCaption and can differ from the key itself; captions
            // longer than one character use 15-pixel Kai, single characters 20-pixel Sans.
            const int px = caption.size() > 1 ? 15 : 20;
            text(p, r, Qt::AlignCenter, caption, font(caption.size() > 1 ? Kai : Sans, px, true),
                 digitKey ? QColor(200, 90, 0) : QColor(30, 60, 130));
        }
    }
    s.save(QStringLiteral("imgfh"), keyboard);

    // The find panel's close button: rest, hover and pressed.
    const auto closeGlyph = [](S st) {
        return roundIcon({24, 24}, QStringLiteral("×"), QColor(230, 80, 80), st);
    };
    // The three states are saved as separate images, with no suffix, 1 and 2, instead of being
    // registered as one button.
    s.save(QStringLiteral("imgkeyclose"), closeGlyph(S::Rest));
    s.save(QStringLiteral("imgkeyclose1"), closeGlyph(S::Hover));
    s.save(QStringLiteral("imgkeyclose2"), closeGlyph(S::Pressed));
    return s.ok();
}

bool paintCeshi(const QString& dataDir) {
    // Both runners go through paintRunner and differ only in form class and title.
    return paintRunner(dataDir, QStringLiteral("Tfrmceshi"), QStringLiteral("同步小节测试"));
}

bool paintZnzhceshi(const QString& dataDir) {
    return paintRunner(dataDir, QStringLiteral("TfrmZnzhceshi"), QStringLiteral("智能综合测试"));
}

// Paints the combined-test setup window; unlike the section chooser, its two caption tags are
// drawn straight into the background, inside the right-hand panel that starts at x 178.
bool paintUnitTest(const QString& dataDir) {
    Skin s(dataDir, QStringLiteral("TFrmUnitTest"));
    QImage bg = canvas(500, 375, false);
    {
        QPainter p(&bg);
        p.setRenderHint(QPainter::Antialiasing);
        sky(p, QRectF(0, 0, 500, 375));
        titleBand(p, 500, 56, QStringLiteral("智能综合测试"), QStringLiteral("随机抽题组试卷"));
        panel(p, QRectF(18, 70, 152, 184), 18, QColor(255, 255, 255, 150));
        panel(p, QRectF(178, 70, 304, 184), 18);
        p.drawImage(QPointF(188, 108), captionTag({92, 30}, QStringLiteral("年　级"), accent(0)));
        p.drawImage(QPointF(188, 180), captionTag({92, 30}, QStringLiteral("单　元"), accent(1)));
    }
    s.save(QStringLiteral("imgmain"), bg);
    const QSize kind(132, 44);
    // Three tabs share the 132x44 size, each with a one-character mark and a longer caption.
    s.button(QStringLiteral("imgdy"), -5, [kind](S st) {
        return tab(kind, QStringLiteral("单"), QStringLiteral("单元测试"), accent(1), st);
    });
    s.button(QStringLiteral("imgqz"), -5, [kind](S st) {
        return tab(kind, QStringLiteral("中"), QStringLiteral("期中测试"), accent(5), st);
    });
    s.button(QStringLiteral("imgqm"), -5, [kind](S st) {
        return tab(kind, QStringLiteral("末"), QStringLiteral("期末测试"), accent(2), st);
    });
    s.button(QStringLiteral("imgok"), -2, [](S st) {
        return pill({132, 50}, QStringLiteral("开始抽题"), accent(1), st, 22);
    });
    s.button(QStringLiteral("imgclose"), -2, [](S st) {
        return roundIcon({30, 30}, QStringLiteral("×"), QColor(230, 80, 80), st);
    });
    return s.ok();
}

bool paintCeshigo(const QString& dataDir) {
    Skin s(dataDir, QStringLiteral("Tfrmceshigo"));
    QImage bg = canvas(900, 675, false);
    {
        QPainter p(&bg);
        p.setRenderHint(QPainter::Antialiasing);
        sky(p, QRectF(0, 0, 900, 675));
        titleBand(p, 900, 54, QStringLiteral("测试成绩单"), QStringLiteral("看看这次做得怎么样"));
        panel(p, QRectF(14, 58, 564, 90), 16, QColor(255, 255, 255, 215));
        const QFont f = font(Kai, 17, true);
        const QColor c = ink();
        // The summary labels sit in two rows, y 90 and y 118; in the second row each label leaves
        // a gap before its unit word, e.g. x 82 to 126 after the first.
        text(p, QRectF(28, 90, 60, 26), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("用时："), f, c);
        text(p, QRectF(28, 118, 54, 26), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("共有："), f, c);
        text(p, QRectF(126, 118, 30, 26), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("题"), f, c);
        // The correct-count label is green and the wrong-count label red; the other labels use
        // ink().
        text(p, QRectF(158, 118, 54, 26), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("做对："), f,
             QColor(40, 140, 60));
        text(p, QRectF(256, 118, 30, 26), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("题"), f, c);
        text(p, QRectF(288, 118, 54, 26), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("做错："), f,
             QColor(200, 60, 60));
        text(p, QRectF(386, 118, 30, 26), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("题"), f, c);
        // The score card.
        panel(p, QRectF(596, 58, 290, 90), 18, QColor(255, 250, 225));
        // The score card has its heading at the left and its unit at the right edge, x 836 to 880,
        // leaving the middle free.
        outlinedText(p, QRectF(608, 58, 70, 90), Qt::AlignCenter, QStringLiteral("得分"), font(Kai, 24, true),
                     QColor(255, 140, 30), Qt::white, 4);
        outlinedText(p, QRectF(836, 80, 44, 60), Qt::AlignCenter, QStringLiteral("分"), font(Kai, 26, true),
                     QColor(238, 64, 54), Qt::white, 4);
        // Behind the list and the review.
        panel(p, QRectF(6, 148, 888, 256), 8, QColor(255, 255, 255, 200), 3);
        // The small panel at x 526 to 692 sits left of the two-line hint, which wraps within 186
        // pixels.
        panel(p, QRectF(526, 406, 166, 126), 10, QColor(255, 255, 255, 200), 3);
        text(p, QRectF(700, 414, 186, 56), Qt::AlignCenter | Qt::TextWordWrap,
             QStringLiteral("选中一道题，\n看看正确答案吧！"), font(Kai, 17, true), QColor(200, 90, 0));
        // A footer tip runs across the bottom at y 640, in the banner colour.
        text(p, QRectF(14, 640, 870, 26), Qt::AlignLeft | Qt::AlignVCenter,
             QStringLiteral(
                 "小提示：在题目列表上点右键，可以收藏题目、查看提示；把鼠标移到图片上，可以看大图。"),
             font(Kai, 16, true), banner());
    }
    s.save(QStringLiteral("Image1"), bg);

    // img1 is a narrower 40-pixel-wide numeral, separate from the 56-wide img01 made in the loop.
    s.save(QStringLiteral("img1"), digit({40, 80}, QStringLiteral("1")));
    // Each digit 0 to 9 is painted once and saved under two names: d = 3 gives img03 and img003
    // with the same picture.
    for (int d = 0; d <= 9; ++d) {
        const QImage pic = digit({56, 80}, QString::number(d));
        s.save(QStringLiteral("img0%1").arg(d), pic);
        s.save(QStringLiteral("img00%1").arg(d), pic);
    }
    {
        QImage badge = canvas(110, 40);
        QPainter p(&badge);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(Qt::white, 2));
        p.setBrush(accent(2));
        p.drawPath(rounded(QRectF(2, 2, 106, 36), 18));
        outlinedText(p, QRectF(2, 2, 106, 36), Qt::AlignCenter, QStringLiteral("综合测试"),
                     font(Kai, 19, true), Qt::white, accent(2).darker(150), 3);
        // The painter is still alive inside this block, so it is ended explicitly before the badge
        // is saved.
        p.end();
        s.save(QStringLiteral("imgzhshow"), badge);
    }
    // Six score-report buttons share the 90x44 size.
    const QSize b(90, 44);
    s.button(QStringLiteral("imgchart"), -2,
             [b](S st) { return pill(b, QStringLiteral("成绩曲线"), accent(5), st, 18); });
    s.button(QStringLiteral("imgprint"), -4,
             [b](S st) { return pill(b, QStringLiteral("打印试卷"), accent(2), st, 18); });
    s.button(QStringLiteral("imgshow"), -2,
             [b](S st) { return pill(b, QStringLiteral("收藏题目"), accent(4), st, 18); });
    s.button(QStringLiteral("imgclear"), -2,
             [b](S st) { return pill(b, QStringLiteral("清空记录"), accent(0), st, 18); });
    s.button(QStringLiteral("imgbz"), -2,
             [b](S st) { return pill(b, QStringLiteral("帮　助"), QColor(120, 150, 190), st, 18); });
    s.button(QStringLiteral("imgclose"), -2,
             [b](S st) { return pill(b, QStringLiteral("关　闭"), QColor(230, 90, 90), st, 18); });
    closeLooks(s, {28, 28});
    return s.ok();
}

// Paints the score-chart window: two panels, two 180x46 tabs for the two kinds of test, three
// buttons and the close pair.
bool paintStudyChart(const QString& dataDir) {
    Skin s(dataDir, QStringLiteral("Tfrmstudychart"));
    QImage bg = canvas(900, 675, false);
    {
        QPainter p(&bg);
        p.setRenderHint(QPainter::Antialiasing);
        sky(p, QRectF(0, 0, 900, 675));
        titleBand(p, 900, 54, QStringLiteral("成绩曲线"), QStringLiteral("一步一个脚印，天天都进步"));
        panel(p, QRectF(14, 110, 872, 356), 18, QColor(255, 255, 255, 235));
        panel(p, QRectF(20, 474, 860, 144), 16, QColor(255, 251, 236, 240));
    }
    s.save(QStringLiteral("Image1"), bg);
    s.button(QStringLiteral("imgtbcs"), -5, [](S st) {
        return tab({180, 46}, QStringLiteral("节"), QStringLiteral("同步小节测试"), accent(0), st);
    });
    s.button(QStringLiteral("imgzhcs"), -5, [](S st) {
        return tab({180, 46}, QStringLiteral("综"), QStringLiteral("智能综合测试"), accent(2), st);
    });
    const QSize b(100, 40);
    s.button(QStringLiteral("imgts"), -2,
             [b](S st) { return pill(b, QStringLiteral("清除记录"), accent(0), st, 18); });
    s.button(QStringLiteral("imgbz"), -2,
             [b](S st) { return pill(b, QStringLiteral("帮　助"), QColor(120, 150, 190), st, 18); });
    s.button(QStringLiteral("imgclose"), -2,
             [b](S st) { return pill(b, QStringLiteral("关　闭"), QColor(230, 90, 90), st, 18); });
    closeLooks(s, {28, 28});
    return s.ok();
}

// Paints the print chooser: like the section chooser, but with three caption tags and a print
// button.
bool paintPrintSection(const QString& dataDir) {
    Skin s(dataDir, QStringLiteral("Tfrmprintsection"));
    QImage bg = canvas(500, 375, false);
    {
        QPainter p(&bg);
        p.setRenderHint(QPainter::Antialiasing);
        sky(p, QRectF(0, 0, 500, 375));
        titleBand(p, 500, 56, QStringLiteral("打印题目"), QStringLiteral("打印一个小节的测试题"));
        panel(p, QRectF(24, 108, 452, 190), 20);
    }
    s.save(QStringLiteral("imgmain"), bg);
    s.save(QStringLiteral("imggrade"), captionTag({96, 30}, QStringLiteral("年　级"), accent(0)));
    s.save(QStringLiteral("imgchapter"), captionTag({96, 30}, QStringLiteral("单　元"), accent(1)));
    s.save(QStringLiteral("imgsection"), captionTag({96, 30}, QStringLiteral("小　节"), accent(5)));
    s.button(QStringLiteral("imgok"), -2, [](S st) {
        return pill({132, 50}, QStringLiteral("打　印"), accent(1), st, 22);
    });
    s.button(QStringLiteral("imgclose"), -2, [](S st) {
        return roundIcon({30, 30}, QStringLiteral("×"), QColor(230, 80, 80), st);
    });
    return s.ok();
}

// The favourites and the question search share their tool buttons' looks.
void bankTools(Skin& s) {
    // Every tool pill is 60x36 with 16-pixel text.
    const QSize b(60, 36);
    // Each entry gives the image name, its caption and an index passed to accent(); imgkey and
    // imgshowkey share both caption and colour.
    const struct {
        const char* name;
        const char* caption;
        int colour;
    } tools[] = {{"imgkey", "答案", 1},    {"imgshowkey", "答案", 1}, {"imgdel", "删除", 0},
                 {"imgdelall", "全删", 4}, {"imgfav", "收藏", 4},     {"imgprint", "打印", 5},
                 {"imgbz", "帮助", 3},     {"imgexit", "返回", 2}};
    // Names are ASCII and go through fromLatin1, while captions are read as UTF-8; each lambda
    // holds its own copy of the entry, whose pointers refer to string literals.
    for (const auto& t : tools)
        s.button(QString::fromLatin1(t.name), -2,
                 [b, t](S st) { return pill(b, QString::fromUtf8(t.caption), accent(t.colour), st, 16); });
    // The minimise, close and search buttons come on top of the table's eight pills, so both
    // callers register all eleven images.
    s.button(QStringLiteral("imgmini"), -2, [](S st) {
        return roundIcon({28, 28}, QStringLiteral("–"), accent(1), st);
    });
    s.button(QStringLiteral("imgclose"), -2, [](S st) {
        return roundIcon({28, 28}, QStringLiteral("×"), QColor(230, 80, 80), st);
    });
    s.button(QStringLiteral("imghint"), -2, [](S st) {
        return pill({72, 30}, QStringLiteral("搜索"), accent(0), st, 16);
    });
}

// Paints the favourites window: a narrow panel on the left and a wide one on the right, saved as
// Image1, with the shared tool buttons.
bool paintFav(const QString& dataDir) {
    Skin s(dataDir, QStringLiteral("TFrmFav"));
    QImage bg = canvas(900, 675, false);
    {
        QPainter p(&bg);
        p.setRenderHint(QPainter::Antialiasing);
        sky(p, QRectF(0, 0, 900, 675));
        titleBand(p, 900, 52, QStringLiteral("收藏夹"));
        panel(p, QRectF(12, 86, 182, 574), 14, QColor(255, 255, 255, 150));
        panel(p, QRectF(194, 86, 694, 574), 14);
    }
    s.save(QStringLiteral("Image1"), bg);
    bankTools(s);
    return s.ok();
}

// Paints the question search: a 900x640 background with a short top panel and a large lower panel,
// saved as imgbg rather than Image1, with the same tool buttons.
bool paintTopicFind(const QString& dataDir) {
    Skin s(dataDir, QStringLiteral("TfrmTopicFind"));
    QImage bg = canvas(900, 640, false);
    {
        QPainter p(&bg);
        p.setRenderHint(QPainter::Antialiasing);
        sky(p, QRectF(0, 0, 900, 640));
        titleBand(p, 900, 52, QStringLiteral("题目搜索"));
        panel(p, QRectF(12, 60, 876, 84), 14, QColor(255, 255, 255, 150));
        panel(p, QRectF(12, 150, 876, 478), 14);
    }
    s.save(QStringLiteral("imgbg"), bg);
    bankTools(s);
    return s.ok();
}

// Maps nine job names to the painters in this file; the two runner jobs, ceshi and znzhceshi, both
// go through paintRunner.
static const ArtJobRegistration registrations[] = {
    {"printsection", paintPrintSection}, {"fav", paintFav},         {"topicfind", paintTopicFind},
    {"testchoice", paintTestChoice},     {"ceshi", paintCeshi},     {"znzhceshi", paintZnzhceshi},
    {"unittest", paintUnitTest},         {"ceshigo", paintCeshigo}, {"studychart", paintStudyChart}};
