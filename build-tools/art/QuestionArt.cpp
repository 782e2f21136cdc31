/*
 * Turns a one-line text spec such as "clock 3:00" or "count 苹果 5" into a picture for a maths
 * question. render() splits the spec on spaces, finds the first word in the kinds() table and
 * passes the remaining words to that kind's painter. The painters in this file cover clocks,
 * counting, adding and taking away, number lines, rows, shelves and solids; the table also routes
 * other kinds to Kit. render() treats a null image from a painter as bad arguments and adds the
 * kind's form text to the reason. It also rejects any image larger than kMaxWidth × kMaxHeight.
 * item() draws one named thing, animal or solid as a square, png() encodes an image, and
 * kindNames() and help() list the table.
 */
#include "QuestionArt.h"

#include "ArtStyle.h"
#include "QuestionArtKit.h"

#include <QBuffer>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QRegularExpression>
#include <QStringList>
#include <QtMath>
#include <functional>
#include <vector>

namespace QuestionArt {

namespace {

using namespace Kit;

// ---------------------------------------------------------------- animals

const QStringList& animalNames() {
    // The list is built once on first use. Membership in it decides whether a name is drawn as an
    // animal face with a caption or handed to drawThing.
    static const QStringList names{QStringLiteral("小猫"), QStringLiteral("小狗"), QStringLiteral("小兔"),
                                   QStringLiteral("小鸡"), QStringLiteral("小熊"), QStringLiteral("小猪"),
                                   QStringLiteral("熊猫"), QStringLiteral("小猴")};
    return names;
}

// Each eye is an ink dot placed dx either side of the centre and moved by dy. A small white
// highlight sits 1.2 px up and to the right of each dot.
void eyes(QPainter& p, const QPointF& c, qreal dx, qreal dy, qreal size = 3.5) {
    p.setPen(Qt::NoPen);
    p.setBrush(ArtStyle::ink());
    p.drawEllipse(QPointF(c.x() - dx, c.y() + dy), size, size);
    p.drawEllipse(QPointF(c.x() + dx, c.y() + dy), size, size);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(c.x() - dx + 1.2, c.y() + dy - 1.2), 1.1, 1.1);
    p.drawEllipse(QPointF(c.x() + dx + 1.2, c.y() + dy - 1.2), 1.1, 1.1);
}

void smile(QPainter& p, const QPointF& at, qreal w) {
    p.setPen(QPen(ArtStyle::ink(), 2, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // Qt arc angles are in sixteenths of a degree. Starting at 200° and sweeping 140° draws the
    // lower part of the ellipse, from lower left to lower right, which makes the smile.
    p.drawArc(QRectF(at.x() - w, at.y() - w * 0.7, 2 * w, 1.4 * w), 200 * 16, 140 * 16);
}

void cheeks(QPainter& p, const QPointF& c, qreal dx, qreal dy) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 130, 130, 110));
    p.drawEllipse(QPointF(c.x() - dx, c.y() + dy), 5, 3.5);
    p.drawEllipse(QPointF(c.x() + dx, c.y() + dy), 5, 3.5);
}

// A friendly animal face in a 76 × 76 cell.
void drawAnimal(QPainter& p, const QString& animal, const QRectF& r) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QPen outline(ArtStyle::ink(), 2);
    p.setPen(outline);
    const qreal rad = 26;
    // The face centre sits rad + 4 px above the cell's bottom, so every face rests on the same
    // line. Ears and tufts grow upward into the rest of the cell.
    QPointF c(r.center().x(), r.bottom() - rad - 4);
    if (animal == QStringLiteral("小猫")) {
        const QColor fur(250, 175, 80);
        p.setBrush(fur);
        p.drawPolygon(QPolygonF({c + QPointF(-24, -8), c + QPointF(-20, -36), c + QPointF(-4, -24)}));
        p.drawPolygon(QPolygonF({c + QPointF(24, -8), c + QPointF(20, -36), c + QPointF(4, -24)}));
        p.drawEllipse(c, rad, rad * 0.92);
        eyes(p, c, 10, -4);
        p.setBrush(QColor(240, 110, 120));
        p.drawPolygon(QPolygonF({c + QPointF(-3, 4), c + QPointF(3, 4), c + QPointF(0, 8)}));
        p.setPen(QPen(ArtStyle::ink(), 1.2));
        // s mirrors the whiskers: two lines on the left for -1 and two on the right for +1.
        for (int s : {-1, 1}) {
            p.drawLine(c + QPointF(s * 8, 8), c + QPointF(s * 26, 5));
            p.drawLine(c + QPointF(s * 8, 10), c + QPointF(s * 26, 13));
        }
        smile(p, c + QPointF(0, 10), 5);
    } else if (animal == QStringLiteral("小狗")) {
        p.setBrush(QColor(205, 150, 95));
        p.drawEllipse(c, rad, rad * 0.95);
        p.setBrush(QColor(130, 85, 50));
        p.drawEllipse(QRectF(c.x() - 33, c.y() - 22, 15, 34));
        p.drawEllipse(QRectF(c.x() + 18, c.y() - 22, 15, 34));
        p.setBrush(QColor(245, 225, 200));
        p.drawEllipse(QRectF(c.x() - 12, c.y() + 1, 24, 18));
        eyes(p, c, 10, -7);
        p.setPen(Qt::NoPen);
        p.setBrush(ArtStyle::ink());
        p.drawEllipse(QPointF(c.x(), c.y() + 5), 5, 3.5);
        p.setBrush(QColor(240, 100, 110));
        p.drawEllipse(QRectF(c.x() - 3.5, c.y() + 13, 7, 8));
    } else if (animal == QStringLiteral("小兔")) {
        // Long ears, so the face sits lower and a little smaller.
        c.setY(r.bottom() - 26);
        p.setBrush(Qt::white);
        p.drawEllipse(QRectF(c.x() - 16, c.y() - 42, 12, 32));
        p.drawEllipse(QRectF(c.x() + 4, c.y() - 42, 12, 32));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 175, 190));
        p.drawEllipse(QRectF(c.x() - 13, c.y() - 38, 6, 24));
        p.drawEllipse(QRectF(c.x() + 7, c.y() - 38, 6, 24));
        p.setPen(outline);
        p.setBrush(Qt::white);
        p.drawEllipse(c, 23, 21);
        eyes(p, c, 9, -3);
        cheeks(p, c, 14, 6);
        p.setBrush(QColor(240, 110, 130));
        p.setPen(Qt::NoPen);
        p.drawEllipse(QPointF(c.x(), c.y() + 5), 3, 2.5);
        smile(p, c + QPointF(0, 10), 4);
    } else if (animal == QStringLiteral("小鸡")) {
        p.setBrush(QColor(255, 215, 60));
        p.drawEllipse(QRectF(c.x() - 4, c.y() - rad - 9, 8, 12));
        p.drawEllipse(c, rad, rad);
        eyes(p, c, 9, -6);
        p.setBrush(QColor(250, 140, 40));
        p.setPen(outline);
        p.drawPolygon(QPolygonF({c + QPointF(-6, 2), c + QPointF(6, 2), c + QPointF(0, 11)}));
        cheeks(p, c, 15, 4);
    } else if (animal == QStringLiteral("小熊")) {
        const QColor fur(160, 105, 60);
        p.setBrush(fur);
        p.drawEllipse(c + QPointF(-20, -20), 10, 10);
        p.drawEllipse(c + QPointF(20, -20), 10, 10);
        p.drawEllipse(c, rad, rad * 0.92);
        p.setBrush(QColor(235, 200, 160));
        p.drawEllipse(QRectF(c.x() - 11, c.y() + 1, 22, 17));
        eyes(p, c, 10, -6);
        p.setPen(Qt::NoPen);
        p.setBrush(ArtStyle::ink());
        p.drawEllipse(QPointF(c.x(), c.y() + 6), 4.5, 3.2);
        smile(p, c + QPointF(0, 11), 4);
    } else if (animal == QStringLiteral("小猪")) {
        const QColor skin(255, 180, 195);
        p.setBrush(skin);
        p.drawPolygon(QPolygonF({c + QPointF(-22, -12), c + QPointF(-24, -32), c + QPointF(-6, -24)}));
        p.drawPolygon(QPolygonF({c + QPointF(22, -12), c + QPointF(24, -32), c + QPointF(6, -24)}));
        p.drawEllipse(c, rad, rad * 0.92);
        eyes(p, c, 11, -8);
        p.setBrush(QColor(245, 140, 160));
        p.drawEllipse(QRectF(c.x() - 10, c.y() - 1, 20, 13));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(150, 60, 80));
        p.drawEllipse(QPointF(c.x() - 4, c.y() + 5.5), 2, 3);
        p.drawEllipse(QPointF(c.x() + 4, c.y() + 5.5), 2, 3);
    } else if (animal == QStringLiteral("熊猫")) {
        p.setBrush(QColor(40, 40, 45));
        p.drawEllipse(c + QPointF(-19, -20), 9, 9);
        p.drawEllipse(c + QPointF(19, -20), 9, 9);
        p.setBrush(Qt::white);
        p.drawEllipse(c, rad, rad * 0.92);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(40, 40, 45));
        p.drawEllipse(QRectF(c.x() - 16, c.y() - 11, 11, 13));
        p.drawEllipse(QRectF(c.x() + 5, c.y() - 11, 11, 13));
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(c.x() - 10, c.y() - 5), 2.5, 2.5);
        p.drawEllipse(QPointF(c.x() + 10, c.y() - 5), 2.5, 2.5);
        p.setBrush(QColor(40, 40, 45));
        p.drawEllipse(QPointF(c.x(), c.y() + 6), 4, 3);
        smile(p, c + QPointF(0, 11), 4);
    } else { // 小猴
        // This branch catches every name not matched above. Callers check animalNames() first, and
        // a name outside the list would be drawn as the monkey.
        const QColor fur(165, 110, 70);
        p.setBrush(fur);
        p.drawEllipse(c + QPointF(-25, -2), 8, 10);
        p.drawEllipse(c + QPointF(25, -2), 8, 10);
        p.drawEllipse(c, rad - 2, rad - 2);
        p.setBrush(QColor(245, 210, 170));
        p.drawEllipse(QRectF(c.x() - 17, c.y() - 15, 16, 20));
        p.drawEllipse(QRectF(c.x() + 1, c.y() - 15, 16, 20));
        p.drawEllipse(QRectF(c.x() - 15, c.y() - 2, 30, 22));
        eyes(p, c, 8, -6, 3);
        smile(p, c + QPointF(0, 9), 6);
    }
    p.restore();
}

// Things and animals count as items here, but solids do not, so row, shelf and compare refuse
// solid names.
bool isItem(const QString& name) {
    return thingNames().contains(name) || animalNames().contains(name);
}

// This joined list is what the error messages for row, shelf and compare quote back, with animals
// first.
QString itemList() {
    return (animalNames() + thingNames()).join(QLatin1Char('/'));
}

// An animal with its name under it, or a thing, centred in a 76 × 96 cell.
void drawNamedItem(QPainter& p, const QString& name, const QRectF& r) {
    // An animal takes the top 74 px and its name goes in a 22 px strip below, widened by 6 px on
    // each side. A thing has no caption and is drawn 48 px square, centred 16 px from the cell's
    // top.
    if (animalNames().contains(name)) {
        drawAnimal(p, name, QRectF(r.left(), r.top(), r.width(), 74));
        caption(p, QRectF(r.left() - 6, r.top() + 74, r.width() + 12, 22), name);
    } else {
        drawThing(p, name, QRectF(r.center().x() - 30, r.top() + 10, 60, 60).adjusted(6, 6, -6, -6));
    }
}

// ---------------------------------------------------------------- clock

// "H:MM", or "H:MM:SS" for a clock with a second hand.
bool parseTime(const QString& text, int* h, int* m, int* sec = nullptr) {
    // h and m are written before they are checked, so they hold parsed values even when false is
    // returned. Minutes must be exactly two digits: "3:05" passes and "3:5" fails. Hours must be 0
    // to 23.
    const QStringList hm = text.split(QLatin1Char(':'));
    bool okH = false, okM = false, okS = true;
    *h = hm.value(0).toInt(&okH);
    *m = hm.value(1).toInt(&okM);
    int s = -1;
    if (hm.size() == 3) {
        s = hm[2].toInt(&okS);
        // Seconds must be two digits from 0 to 59. A three-part time is also refused when the
        // caller passes no sec pointer, so "3:05:40" fails for such callers.
        okS = okS && sec && hm[2].size() == 2 && s >= 0 && s <= 59;
    }
    if (sec)
        *sec = s;
    return (hm.size() == 2 || hm.size() == 3) && hm[1].size() == 2 && okH && okM && okS && *h >= 0 &&
           *h <= 23 && *m >= 0 && *m <= 59;
}

void drawClock(QPainter& p, const QPointF& c, qreal radius, int h, int m, int sec = -1) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // The clock is designed for radius 100, and every length is multiplied by k: radius 102 gives
    // k = 1.02.
    const qreal k = radius / 100.0;
    p.setPen(QPen(ArtStyle::accent(5).darker(120), 9 * k));
    p.setBrush(QColor(255, 250, 235));
    p.drawEllipse(c, radius, radius);
    // There are 60 ticks, one every 6°. Every fifth tick is thicker and starts further in (84
    // rather than 89), which marks the hours.
    for (int i = 0; i < 60; ++i) {
        const bool five = i % 5 == 0;
        p.setPen(QPen(ArtStyle::ink(), (five ? 3.5 : 1.5) * k, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(polar(c, (five ? 84 : 89) * k, i * 6.0), polar(c, 93 * k, i * 6.0));
    }
    p.setPen(ArtStyle::ink());
    p.setFont(ArtStyle::font(ArtStyle::Sans, int(20 * k), true));
    for (int i = 1; i <= 12; ++i) {
        const QPointF at = polar(c, 70 * k, i * 30.0);
        p.drawText(QRectF(at.x() - 16 * k, at.y() - 14 * k, 32 * k, 28 * k), Qt::AlignCenter,
                   QString::number(i));
    }
    // Short, thick hour hand; long, thin minute hand, as the children learn them.
    const QPointF hourTip = polar(c, 45 * k, (h % 12) * 30.0 + m * 0.5);
    const QPointF minuteTip = polar(c, 78 * k, m * 6.0);
    p.setPen(QPen(QColor(200, 40, 40), 9 * k, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(c, hourTip);
    p.setPen(QPen(QColor(30, 80, 200), 5 * k, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(c, minuteTip);
    if (sec >= 0) {
        // The second hand: longest and thinnest, with a short tail.
        p.setPen(QPen(QColor(230, 120, 20), 2.2 * k, Qt::SolidLine, Qt::RoundCap));
        // The second hand starts 16 units from the centre on the opposite side (angle + 180°),
        // which gives it its tail, and ends at 86 units.
        p.drawLine(polar(c, 16 * k, sec * 6.0 + 180), polar(c, 86 * k, sec * 6.0));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(ArtStyle::ink());
    p.drawEllipse(c, 7 * k, 7 * k);
    p.restore();
}

// "clock 3:00" draws one clock; "clock 3:00 9:00 12:00" a numbered row of smaller
// ones; "clock 3:05:40" adds a second hand.
QImage clock(const QStringList& args, QString* error) {
    // More than four times would make the row too wide, so 1 to 4 arguments are accepted.
    if (args.isEmpty() || args.size() > 4) {
        return fail(error, QStringLiteral("clock wants 1 to 4 times H:MM or H:MM:SS"));
    }
    struct Time {
        int h, m, s;
    };
    QList<Time> times;
    for (const QString& a : args) {
        int h = 0, m = 0, sec = -1;
        if (!parseTime(a, &h, &m, &sec)) {
            return fail(error, QStringLiteral("clock wants H:MM or H:MM:SS, not \"%1\"").arg(a));
        }
        times.append({h, m, sec});
    }
    // A single time gets one large clock of radius 102 on a 220 × 220 canvas.
    if (times.size() == 1) {
        QImage img = canvas(220, 220);
        QPainter p(&img);
        drawClock(p, QPointF(110, 110), 102, times[0].h, times[0].m, times[0].s);
        return img;
    }
    const int cell = 150;
    // Several clocks share a row of 150 px cells, with 34 px extra height for a number badge under
    // each. Three clocks make a 460 × 184 image.
    QImage img = canvas(int(times.size()) * cell + 10, cell + 34);
    QPainter p(&img);
    for (int i = 0; i < times.size(); ++i) {
        const QPointF c(5 + i * cell + cell / 2.0, cell / 2.0 + 4);
        drawClock(p, c, 68, times[i].h, times[i].m, times[i].s);
        numberBadge(p, QPointF(c.x(), cell + 16), i + 1);
    }
    return img;
}

// ---------------------------------------------------------------- counting and comparing

int countArg(const QString& text, int max, bool* ok) {
    // The parsed value is returned even when ok is false, so callers must test ok and not the
    // number. A non-numeric string, a negative number or a number above max all clear ok.
    const int n = text.toInt(ok);
    *ok = *ok && n >= 0 && n <= max;
    return n;
}

// "count 苹果 5" one kind (rows of five, or of ten above ten); "count 苹果 3 花 4" a row per kind.
QImage count(const QStringList& args, QString* error) {
    const QString usage = QStringLiteral("count wants <thing> N [<thing> N …], things %1, N 1 … 20")
                              .arg(thingNames().join(QLatin1Char('/')));
    // Arguments come in thing–count pairs, so an odd count is refused. Eight words means at most
    // four kinds.
    if (args.isEmpty() || args.size() % 2 || args.size() > 8) {
        return fail(error, usage);
    }
    QList<QPair<QString, int>> rows;
    for (int i = 0; i < args.size(); i += 2) {
        bool ok = false;
        const int n = countArg(args[i + 1], 20, &ok);
        if (!thingNames().contains(args[i]) || !ok || n < 1) {
            return fail(error, usage);
        }
        rows.append({args[i], n});
    }
    const int step = 52;
    if (rows.size() == 1) {
        const int n = rows[0].second;
        // Up to ten items are laid out in rows of at most five: 7 gives rows of 5 and 2, and 3
        // gives one row of 3. Above ten the rows hold ten, so 13 gives 10 and 3.
        const int perRow = n <= 10 ? qMin(n, 5) : 10;
        const int lines = (n + perRow - 1) / perRow;
        // Each item steps 52 px inside an 8 px margin: 7 items need 5 × 52 + 16 = 276 by 2 × 52 +
        // 16 = 120.
        QImage img = canvas(perRow * step + 16, lines * step + 16);
        QPainter p(&img);
        for (int i = 0; i < n; ++i)
            drawThing(p, rows[0].first, QRectF(8 + (i % perRow) * step, 8 + (i / perRow) * step, 48, 48));
        return img;
    }
    int widest = 0;
    for (const auto& r : rows)
        widest = qMax(widest, r.second);
    // With several kinds, each kind gets a single row, so each kind is limited to ten.
    if (widest > 10) {
        return fail(error, QStringLiteral("count with several kinds takes at most 10 of each"));
    }
    // Rows are 60 px apart, one 52 px step plus 8 px, so the kinds stay clearly apart.
    QImage img = canvas(widest * step + 16, int(rows.size()) * (step + 8) + 8);
    QPainter p(&img);
    for (int row = 0; row < rows.size(); ++row)
        for (int i = 0; i < rows[row].second; ++i)
            drawThing(p, rows[row].first, QRectF(8 + i * step, 8 + row * (step + 8), 48, 48));
    return img;
}

// "compare 苹果 5 梨 3": two rows matched one to one, for 比多少.
QImage compare(const QStringList& args, QString* error) {
    // The counts are read before the size check. args.value gives an empty string for a missing
    // word, which simply fails countArg. The size test comes first in the condition below, so
    // args[0] and args[2] are only read when four words exist.
    bool okA = false, okB = false;
    const int a = countArg(args.value(1), 10, &okA);
    const int b = countArg(args.value(3), 10, &okB);
    // Either row may be empty, so "苹果 0 梨 3" works, but both rows being empty is refused.
    if (args.size() != 4 || !isItem(args[0]) || !isItem(args[2]) || !okA || !okB || a + b == 0) {
        return fail(
            error,
            QStringLiteral("compare wants <item> N <item> M, N and M 0 … 10, items %1").arg(itemList()));
    }
    // If either row holds an animal, both rows use the larger 62 px step and 78 px row height, so
    // the two rows still line up one to one.
    const bool big = animalNames().contains(args[0]) || animalNames().contains(args[2]);
    const int step = big ? 62 : 52;
    const int rowH = big ? 78 : 60;
    const int n = qMax(a, b);
    // The width is clamped to kMaxWidth so that render's size check does not refuse the picture:
    // ten animals would otherwise need 10 × 62 + 20 = 640 px.
    QImage img = canvas(qMin(kMaxWidth, n * step + 20), 2 * rowH + 14);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    for (int row = 0; row < 2; ++row) {
        const QString& item = args[row * 2];
        const int k = row ? b : a;
        const qreal top = 6 + row * (rowH + 4);
        p.setPen(Qt::NoPen);
        p.setBrush(row ? QColor(240, 250, 235) : QColor(255, 246, 230));
        // Each row's tinted background spans the whole canvas, whatever its count.
        p.drawRoundedRect(QRectF(4, top, img.deviceIndependentSize().width() - 8, rowH), 10, 10);
        for (int i = 0; i < k; ++i) {
            // The cell is centred vertically in its row: with step 52 and row height 60 the cell
            // is 48 px and starts 6 px below the row's top.
            const QRectF cell(10 + i * step, top + (rowH - (step - 4)) / 2.0, step - 4, step - 4);
            if (animalNames().contains(item))
                drawAnimal(p, item, cell);
            else
                drawThing(p, item, cell.adjusted((step - 52) / 2.0, 0, -(step - 52) / 2.0, 0));
        }
    }
    return img;
}

// "plus 苹果 3 2": two groups put together, a bracket below asks how many in all.
QImage plus(const QStringList& args, QString* error) {
    bool okA = false, okB = false;
    const int a = countArg(args.value(1), 9, &okA);
    const int b = countArg(args.value(2), 9, &okB);
    // Each addend must be at least 1 and the sum at most 10, so the two groups fit on one line.
    // Allowing up to 9 per addend still permits 9 + 1.
    if (args.size() != 3 || !thingNames().contains(args[0]) || !okA || !okB || a < 1 || b < 1 || a + b > 10) {
        return fail(error, QStringLiteral("plus wants <thing> A B with A, B ≥ 1 and A + B ≤ 10"));
    }
    const int step = 50, gap = 34;
    // The width covers all items, the gap between the groups and the margins: 3 + 2 gives 5 × 50 +
    // 34 + 24 = 308 px.
    const int w = (a + b) * step + gap + 24;
    QImage img = canvas(w, 130);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // Each group gets a dashed rounded frame around its k things, starting at its left edge.
    const auto group = [&](int k, qreal left) {
        p.setPen(QPen(QColor(140, 160, 200), 2, Qt::DashLine));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(left - 4, 8, k * step + 6, 60), 14, 14);
        for (int i = 0; i < k; ++i)
            drawThing(p, args[0], QRectF(left + i * step, 14, 48, 48));
    };
    group(a, 12);
    // The second group starts after the first group's cells plus a 34 px gap, so the two frames do
    // not touch.
    group(b, 12 + a * step + gap);
    // The bracket under both groups with a question mark: 一共有几个？
    const qreal l = 10, r = w - 10, y = 78;
    QPainterPath brace;
    brace.moveTo(l, y);
    brace.quadTo(l, y + 12, l + 14, y + 12);
    brace.lineTo((l + r) / 2 - 10, y + 12);
    brace.quadTo((l + r) / 2, y + 12, (l + r) / 2, y + 22);
    brace.quadTo((l + r) / 2, y + 12, (l + r) / 2 + 10, y + 12);
    brace.lineTo(r - 14, y + 12);
    brace.quadTo(r, y + 12, r, y);
    p.setPen(QPen(ArtStyle::banner(), 2.5));
    p.drawPath(brace);
    caption(p, QRectF(l, y + 22, r - l, 28), QStringLiteral("？个"), 20);
    return img;
}

// "minus 小球 5 2": five things, the last two crossed out (taken away).
QImage minus(const QStringList& args, QString* error) {
    bool okA = false, okB = false;
    const int a = countArg(args.value(1), 10, &okA);
    const int b = countArg(args.value(2), 10, &okB);
    // b may equal a, so everything may be taken away, but it may never be more than a.
    if (args.size() != 3 || !thingNames().contains(args[0]) || !okA || !okB || a < 1 || b < 1 || b > a) {
        return fail(error, QStringLiteral("minus wants <thing> A B with 1 ≤ B ≤ A ≤ 10"));
    }
    const int step = 52;
    QImage img = canvas(a * step + 16, 64);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < a; ++i) {
        const QRectF cell(8 + i * step, 8, 48, 48);
        drawThing(p, args[0], cell);
        // The last b items are crossed out: for a = 5 and b = 2, items 3 and 4 get the red stroke.
        if (i >= a - b) {
            p.setPen(QPen(QColor(220, 30, 30), 4, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(cell.topRight() + QPointF(-4, 4), cell.bottomLeft() + QPointF(4, -4));
        }
    }
    return img;
}

// "sticks 13": bundles of ten tied with a band, then the single sticks.
QImage sticks(const QStringList& args, QString* error) {
    bool ok = false;
    const int n = countArg(args.value(0), 20, &ok);
    if (args.size() != 1 || !ok || n < 1) {
        return fail(error, QStringLiteral("sticks wants N, 1 … 20"));
    }
    // 13 splits into 1 bundle and 3 singles, giving a width of 20 + 78 + 3 × 18 + 20 = 172. The
    // extra 20 px gap appears only when both parts exist.
    const int bundles = n / 10, singles = n % 10;
    const int w = 20 + bundles * 78 + singles * 18 + (bundles && singles ? 20 : 0);
    // The width is at least 60 px, so a single stick (38 px) still gets a reasonable image.
    QImage img = canvas(qMax(w, 60), 124);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const auto stick = [&](qreal x) {
        p.setPen(QPen(QColor(170, 120, 50), 1.5));
        p.setBrush(QColor(240, 200, 110));
        p.drawRoundedRect(QRectF(x, 12, 8, 100), 3, 3);
    };
    qreal x = 14;
    for (int b = 0; b < bundles; ++b) {
        // The ten sticks are 8 px wide but spaced 6 px apart, so they overlap like a tied bundle.
        // A red band is drawn across their middle.
        for (int i = 0; i < 10; ++i)
            stick(x + i * 6);
        p.setPen(QPen(QColor(150, 20, 30), 1.5));
        p.setBrush(QColor(225, 50, 60));
        p.drawRoundedRect(QRectF(x - 4, 54, 70, 14), 4, 4);
        x += 78;
    }
    if (bundles && singles)
        x += 20;
    for (int i = 0; i < singles; ++i)
        stick(x + i * 18);
    return img;
}

// Arc height grows by 6 px per step from a base of 30, up to 70: a hop of 3 is 48 px high, and any
// hop of 7 or more is 70 px.
qreal hopHeight(int by) {
    return qMin(70.0, 30 + std::abs(by) * 6.0);
}

// "numberline 0 10 [3+4] [7-2] [?5]": a number line, hops drawn as arcs and labels
// hidden behind a blank box for the child to fill.
QImage numberLine(const QStringList& args, QString* error) {
    // Any word containing "=" hands the whole spec to numberAxis, the decimal and fraction form,
    // so the two forms cannot be mixed.
    for (const QString& a : args)
        if (a.contains(QLatin1Char('=')))
            return numberAxis(args, error);
    const QString usage =
        QStringLiteral("numberline wants FROM TO (0 … 20, at most 20 steps) then hops like 3+4 or 7-2 and "
                       "hidden labels like ?5");
    bool okA = false, okB = false;
    const int from = args.value(0).toInt(&okA);
    const int to = args.value(1).toInt(&okB);
    // from must be at least 0, to at most 20, and there must be at least two steps between them. A
    // reversed range fails the last test.
    if (!okA || !okB || from < 0 || to > 20 || to - from < 2) {
        return fail(error, usage);
    }
    struct Hop {
        int start, by;
    };
    QList<Hop> hops;
    QList<int> hidden;
    static const QRegularExpression hopRe(QStringLiteral("^(\\d+)([+-])(\\d+)$"));
    static const QRegularExpression hideRe(QStringLiteral("^\\?(\\d+)$"));
    for (const QString& a : args.mid(2)) {
        if (const auto m = hopRe.match(a); m.hasMatch()) {
            const int s = m.captured(1).toInt();
            const int by = m.captured(3).toInt() * (m.captured(2) == QLatin1String("+") ? 1 : -1);
            // Both ends of a hop must lie on the line. A zero hop such as "3+0" is refused,
            // because it would draw no arc.
            if (s < from || s > to || s + by < from || s + by > to || by == 0)
                return fail(error, QStringLiteral("hop %1 leaves the line").arg(a));
            hops.append({s, by});
        } else if (const auto h = hideRe.match(a); h.hasMatch()) {
            const int v = h.captured(1).toInt();
            if (v < from || v > to)
                return fail(error, QStringLiteral("%1 is not on the line").arg(a));
            hidden.append(v);
        } else {
            return fail(error, usage);
        }
    }
    const int steps = to - from;
    // Steps are up to 44 px wide and shrink so the line stays within about 560 px: 10 steps get 44
    // px each, and 20 steps get 28 px each.
    const qreal unit = qMin(44.0, 560.0 / steps);
    const qreal left = 24;
    // The width is the line plus 24 px on each side: 10 steps give 48 + 440 = 488 px.
    const int w = int(left * 2 + steps * unit);
    // Hops to the right arc above the line, hops to the left below the numbers, so
    // "4+5 9-3" never draws one label on top of the other arc.
    qreal above = 0, below = 0;
    for (const Hop& hop : hops)
        (hop.by > 0 ? above : below) = qMax(hop.by > 0 ? above : below, hopHeight(hop.by));
    // The line sits just under the tallest arc above it, or 20 px from the top when no hop goes
    // right.
    const qreal y = above > 0 ? above + 12 : 20;
    // Leftward arcs start 38 px below the line, under the number labels, which occupy y + 10 to y
    // + 34.
    const qreal belowBase = y + 38;
    // When arcs hang below, the image is made tall enough for their drawn peak (three quarters of
    // the tallest height) plus room for their labels.
    QImage img = canvas(w, int(below > 0 ? belowBase + below * 0.75 + 28 : y + 42));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(ArtStyle::ink(), 2.5));
    p.drawLine(QPointF(left - 12, y), QPointF(w - 8, y));
    p.setBrush(ArtStyle::ink());
    p.drawPolygon(QPolygonF({QPointF(w - 4, y), QPointF(w - 14, y - 6), QPointF(w - 14, y + 6)}));
    // When a step is narrower than 30 px the labels drop to 14 px, so two-digit numbers do not run
    // into each other.
    const QFont f = ArtStyle::font(ArtStyle::Sans, unit < 30 ? 14 : 18, true);
    for (int v = from; v <= to; ++v) {
        const qreal x = left + (v - from) * unit;
        p.setPen(QPen(ArtStyle::ink(), 2));
        p.drawLine(QPointF(x, y - 7), QPointF(x, y + 7));
        const QRectF label(x - unit / 2, y + 10, unit, 24);
        // A hidden value gets an empty orange box of the label's size in place of its number, for
        // the child to fill.
        if (hidden.contains(v)) {
            p.setPen(QPen(ArtStyle::accent(0), 2));
            p.setBrush(QColor(255, 246, 230));
            p.drawRoundedRect(QRectF(x - 11, y + 11, 22, 24), 4, 4);
        } else {
            ArtStyle::text(p, label, Qt::AlignHCenter | Qt::AlignTop, QString::number(v), f, ArtStyle::ink());
        }
    }
    for (const Hop& hop : hops) {
        const bool right = hop.by > 0;
        const QColor colour = right ? ArtStyle::accent(5) : ArtStyle::accent(4);
        const qreal x0 = left + (hop.start - from) * unit;
        const qreal x1 = left + (hop.start + hop.by - from) * unit;
        const qreal up = right ? -1 : 1; // away from the line
        const qreal base = right ? y - 4 : belowBase;
        const qreal height = hopHeight(hop.by);
        QPainterPath arc;
        arc.moveTo(x0, base);
        // Both control points sit at the full height, so the curve's peak, at its midpoint,
        // reaches (0 + 3 + 3 + 0) / 8 = 0.75 of that height.
        arc.cubicTo(x0, base + up * height, x1, base + up * height, x1, base);
        p.setPen(QPen(colour, 3));
        p.setBrush(Qt::NoBrush);
        p.drawPath(arc);
        const qreal dir = right ? 1 : -1;
        p.setBrush(colour);
        p.setPen(Qt::NoPen);
        // The arrowhead points at the landing tick. Its other two corners trail back against the
        // hop's direction.
        p.drawPolygon(QPolygonF({QPointF(x1, base + up), QPointF(x1 - dir * 8, base + up * 12),
                                 QPointF(x1 + dir * 6, base + up * 11)}));
        const QString sign = right ? QStringLiteral("＋%1") : QStringLiteral("－%1");
        // 0.75 is where the cubic's peak lies, so the "+N" or "−N" label sits just beyond the top
        // of its arc.
        const qreal peak = base + up * height * 0.75;
        ArtStyle::text(p, QRectF((x0 + x1) / 2 - 30, right ? peak - 24 : peak + 2, 60, 22), Qt::AlignCenter,
                       sign.arg(std::abs(hop.by)), ArtStyle::font(ArtStyle::Sans, 16, true),
                       colour.darker(120));
    }
    return img;
}

// ---------------------------------------------------------------- positions

// "row [左右|前后] 小猫 小狗 小兔": animals (or things) side by side, named, with the
// two ends labelled when a direction word comes first.
QImage row(const QStringList& args, QString* error) {
    QStringList items = args;
    QString ends;
    // A direction word is only recognised in first position; anywhere else it is checked as an
    // item and refused.
    if (!items.isEmpty() && (items[0] == QStringLiteral("左右") || items[0] == QStringLiteral("前后")))
        ends = items.takeFirst();
    if (items.isEmpty() || items.size() > 7) {
        return fail(error, QStringLiteral("row wants [左右|前后] and 1 … 7 items of %1").arg(itemList()));
    }
    for (const QString& it : items)
        if (!isItem(it))
            return fail(error, QStringLiteral("row: unknown item \"%1\"; known: %2").arg(it, itemList()));
    const int margin = ends.isEmpty() ? 8 : 44;
    // Cells are up to 80 px and shrink so the row fits 632 px minus the margins: 7 items with end
    // labels get (632 − 88) / 7 = 77 px.
    const int cell = qMin(80, int(632 - 2 * margin) / int(items.size()));
    // A 前后 row is 28 px taller, to leave room for the walking arrow under the ground strip.
    QImage img = canvas(int(items.size()) * cell + 2 * margin, ends == QStringLiteral("前后") ? 140 : 112);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(215, 240, 200));
    // The green strip from y 78 to 108 is the ground the animals stand on.
    p.drawRoundedRect(QRectF(4, 78, img.deviceIndependentSize().width() - 8, 30), 12, 12);
    for (int i = 0; i < items.size(); ++i)
        drawNamedItem(p, items[i], QRectF(margin + i * cell + 2, 6, cell - 4, 96));
    if (!ends.isEmpty()) {
        const QFont f = ArtStyle::font(ArtStyle::Kai, 24, true);
        // The first character of the direction word labels the left end and the rest labels the
        // right end, so 前后 puts 前 on the left.
        ArtStyle::outlinedText(p, QRectF(2, 30, margin - 4, 36), Qt::AlignCenter, ends.left(1), f,
                               ArtStyle::accent(0), Qt::white, 0.1);
        ArtStyle::outlinedText(p,
                               QRectF(img.deviceIndependentSize().width() - margin + 2, 30, margin - 4, 36),
                               Qt::AlignCenter, ends.mid(1), f, ArtStyle::accent(5), Qt::white, 0.1);
    }
    if (ends == QStringLiteral("前后")) {
        // The way they walk: towards 前.
        const qreal y = 124;
        p.setPen(QPen(ArtStyle::accent(0), 3, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(margin + 20, y), QPointF(img.deviceIndependentSize().width() - margin - 20, y));
        p.setBrush(ArtStyle::accent(0));
        p.setPen(Qt::NoPen);
        // The arrowhead sits at the left end, so the arrow points towards 前, the side the first
        // item is on.
        p.drawPolygon(
            QPolygonF({QPointF(margin + 8, y), QPointF(margin + 22, y - 8), QPointF(margin + 22, y + 8)}));
    }
    return img;
}

// "shelf 小猫 小狗+小兔 苹果": a toy cupboard, one layer per word from the top; a
// layer may hold several items joined by "+".
QImage shelf(const QStringList& args, QString* error) {
    if (args.isEmpty() || args.size() > 3) {
        return fail(error, QStringLiteral("shelf wants 1 … 3 layers, items joined by + within a layer"));
    }
    QList<QStringList> layers;
    int widest = 1;
    for (const QString& a : args) {
        // Empty parts are skipped, so "小猫++小狗" reads as two items. A lone "+" gives an empty layer
        // and is refused below.
        const QStringList items = a.split(QLatin1Char('+'), Qt::SkipEmptyParts);
        for (const QString& it : items)
            if (!isItem(it))
                return fail(error,
                            QStringLiteral("shelf: unknown item \"%1\"; known: %2").arg(it, itemList()));
        if (items.isEmpty() || items.size() > 4) {
            return fail(error, QStringLiteral("shelf: 1 … 4 items per layer"));
        }
        layers.append(items);
        widest = qMax(widest, int(items.size()));
    }
    const int cell = 84, layerH = 100;
    // The cupboard is sized by its widest layer: 3 items and 3 layers give 3 × 84 + 40 = 292 by 3
    // × 100 + 26 = 326.
    const int w = widest * cell + 40;
    const int h = int(layers.size()) * layerH + 26;
    QImage img = canvas(w, h);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor wood(200, 140, 80);
    p.setPen(QPen(wood.darker(140), 2));
    p.setBrush(QColor(250, 235, 210));
    p.drawRoundedRect(QRectF(6, 6, w - 12, h - 12), 6, 6);
    p.setBrush(wood);
    for (int i = 0; i < layers.size(); ++i) {
        // Layer i's board lies at 10 + (i + 1) × 100. Its items stand on the board, drawn 98 px
        // above it and centred across the cupboard.
        const qreal bottom = 10 + (i + 1) * layerH;
        p.drawRect(QRectF(10, bottom, w - 20, 8));
        const qreal left = (w - layers[i].size() * cell) / 2.0;
        for (int k = 0; k < layers[i].size(); ++k)
            drawNamedItem(p, layers[i][k], QRectF(left + k * cell + 4, bottom - 98, cell - 8, 96));
        p.setPen(QPen(wood.darker(140), 2));
    }
    return img;
}

// ---------------------------------------------------------------- solids

const QStringList& solidNames() {
    // Everyday objects sit next to the geometric solids. drawSolid draws each of them with the
    // box, cylinder or ball code of the solid it resembles.
    static const QStringList names{
        QStringLiteral("长方体"), QStringLiteral("正方体"), QStringLiteral("圆柱"),
        QStringLiteral("球"),     QStringLiteral("纸箱"),   QStringLiteral("魔方"),
        QStringLiteral("易拉罐"), QStringLiteral("皮球"),   QStringLiteral("圆锥")};
    return names;
}

// A box in cabinet projection: front face, top and right side, the hidden edges dashed.
void box(QPainter& p, const QPointF& frontBottomLeft, qreal w, qreal h, qreal dx, qreal dy,
         const QColor& colour, bool hiddenEdges,
         const std::function<void(const QPolygonF&, int)>& decorate = {}) {
    // a, b, c and d are the front face's bottom-left, bottom-right, top-right and top-left
    // corners. off moves dx right and dy up (screen y grows down) to reach the back.
    const QPointF a = frontBottomLeft;
    const QPointF b = a + QPointF(w, 0), c = a + QPointF(w, -h), d = a + QPointF(0, -h);
    const QPointF off(dx, -dy);
    const QPolygonF front({a, b, c, d});
    const QPolygonF top({d, c, c + off, d + off});
    const QPolygonF side({b, b + off, c + off, c});
    p.setPen(QPen(ArtStyle::ink(), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(colour);
    p.drawPolygon(front);
    p.setBrush(colour.lighter(125));
    p.drawPolygon(top);
    p.setBrush(colour.darker(118));
    p.drawPolygon(side);
    // Decorations are drawn after all three faces are filled, so they sit on top. Each call gets
    // its face polygon and index: 0 front (from a), 1 top (from d), 2 side (from b).
    if (decorate) {
        decorate(front, 0);
        decorate(top, 1);
        decorate(side, 2);
    }
    if (hiddenEdges) {
        p.setPen(QPen(ArtStyle::ink(), 1.3, Qt::DashLine));
        // The three hidden edges meet at the back-bottom-left corner a + off, which is the only
        // corner no visible face touches.
        const QPointF back = a + off;
        p.drawLine(back, a);
        p.drawLine(back, b + off);
        p.drawLine(back, d + off);
    }
}

void cylinder(QPainter& p, const QRectF& r, const QColor& colour, bool hiddenEdge, bool can) {
    // The end ellipses are 18% of the width high on each side of their centre, which sets how
    // steeply the cylinder is seen.
    const qreal ry = r.width() * 0.18;
    const QRectF topE(r.left(), r.top(), r.width(), 2 * ry);
    const QRectF botE(r.left(), r.bottom() - 2 * ry, r.width(), 2 * ry);
    QPainterPath body;
    body.moveTo(r.left(), r.top() + ry);
    body.lineTo(r.left(), r.bottom() - ry);
    // The outline goes down the left side, along the front half of the base ellipse, up the right
    // side and along the front half of the top ellipse. The whole top ellipse is then drawn over
    // it.
    body.arcTo(botE, 180, 180);
    body.lineTo(r.right(), r.top() + ry);
    body.arcTo(topE, 0, -180);
    QLinearGradient g(r.topLeft(), r.topRight());
    g.setColorAt(0, colour.darker(110));
    g.setColorAt(0.35, colour.lighter(130));
    g.setColorAt(1, colour.darker(125));
    p.setPen(QPen(ArtStyle::ink(), 2));
    p.setBrush(g);
    p.drawPath(body);
    // A can gets a white label band 20 px tall around its middle. The band's upper and lower edges
    // curve like the end ellipses.
    if (can) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, 200));
        QPainterPath band;
        const qreal y0 = r.center().y() - 10, y1 = r.center().y() + 10;
        band.moveTo(r.left() + 1, y0);
        band.arcTo(QRectF(r.left() + 1, y0 - ry, r.width() - 2, 2 * ry), 180, 180);
        band.lineTo(r.right() - 1, y1);
        band.arcTo(QRectF(r.left() + 1, y1 - ry, r.width() - 2, 2 * ry), 0, -180);
        band.closeSubpath();
        p.drawPath(band);
    }
    p.setPen(QPen(ArtStyle::ink(), 2));
    p.setBrush(colour.lighter(can ? 160 : 135));
    p.drawEllipse(topE);
    if (can) {
        p.setBrush(QColor(190, 190, 200));
        p.drawEllipse(topE.adjusted(6, 3, -6, -3));
    }
    if (hiddenEdge) {
        p.setPen(QPen(ArtStyle::ink(), 1.3, Qt::DashLine));
        p.setBrush(Qt::NoBrush);
        // The back half of the base is drawn dashed, as an edge seen through the solid.
        p.drawArc(botE, 0, 180 * 16);
    }
}

void ball(QPainter& p, const QPointF& c, qreal r, const QColor& colour, bool striped) {
    QRadialGradient g(c - QPointF(r * 0.35, r * 0.4), r * 1.3);
    g.setColorAt(0, colour.lighter(170));
    g.setColorAt(1, colour.darker(115));
    p.setPen(QPen(ArtStyle::ink(), 2));
    p.setBrush(g);
    p.drawEllipse(c, r, r);
    if (striped) {
        p.save();
        QPainterPath clip;
        // The clip is 1 px inside the outline, so the stripes do not cover the ink edge.
        clip.addEllipse(c, r - 1, r - 1);
        p.setClipPath(clip);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, 210));
        p.drawRect(QRectF(c.x() - r, c.y() - r * 0.2, 2 * r, r * 0.4));
        p.setBrush(QColor(255, 210, 60, 220));
        p.drawEllipse(QRectF(c.x() - r * 0.2, c.y() - r, r * 0.4, 2 * r));
        p.restore();
    }
}

// One solid centred in a 120 × 120 cell.
void drawSolid(QPainter& p, const QString& solid, const QRectF& r) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF c = r.center();
    if (solid == QStringLiteral("长方体")) {
        box(p, QPointF(c.x() - 50, c.y() + 26), 76, 44, 26, 22, QColor(110, 170, 240), true);
    } else if (solid == QStringLiteral("纸箱")) {
        box(p, QPointF(c.x() - 50, c.y() + 30), 76, 50, 26, 22, QColor(215, 165, 100), false,
            [&](const QPolygonF& face, int which) {
                if (which != 1)
                    return;
                // The tape along the lid.
                p.setPen(QPen(QColor(200, 120, 60), 5));
                // On the top face, face[0] and face[3] are the front and back ends of its left
                // edge, and face[1] and face[2] those of its right edge. The tape joins the two
                // edge midpoints along the lid.
                p.drawLine((face[0] + face[3]) / 2, (face[1] + face[2]) / 2);
                p.setPen(QPen(ArtStyle::ink(), 2));
            });
    } else if (solid == QStringLiteral("正方体") || solid == QStringLiteral("魔方")) {
        // 魔方 shares the cube's geometry. It has no dashed hidden edges, starts red, and gets
        // stickers on every face.
        const bool cube = solid == QStringLiteral("魔方");
        const QColor colours[] = {QColor(240, 80, 70), QColor(255, 220, 60), QColor(70, 170, 90)};
        box(p, QPointF(c.x() - 40, c.y() + 34), 62, 62, 24, 20, cube ? colours[0] : QColor(250, 160, 70),
            !cube, [&](const QPolygonF& face, int which) {
                if (!cube)
                    return;
                // Three by three stickers on every face.
                p.setPen(QPen(ArtStyle::ink(), 1.5));
                // Each face takes its sticker colour by index; the side face is darkened 15% so
                // that it reads as shaded.
                p.setBrush(colours[which].darker(which == 2 ? 115 : 100));
                // u and v are thirds of the face's two edges from corner 0, so stepping i and j
                // from 0 to 2 tiles the face with nine parallelograms that follow the projection.
                const QPointF o = face[0], u = (face[1] - face[0]) / 3, v = (face[3] - face[0]) / 3;
                for (int i = 0; i < 3; ++i)
                    for (int j = 0; j < 3; ++j) {
                        const QPointF q = o + u * i + v * j;
                        p.drawPolygon(QPolygonF({q, q + u, q + u + v, q + v}));
                    }
            });
    } else if (solid == QStringLiteral("圆柱")) {
        cylinder(p, QRectF(c.x() - 30, c.y() - 46, 60, 92), QColor(110, 200, 120), true, false);
    } else if (solid == QStringLiteral("易拉罐")) {
        cylinder(p, QRectF(c.x() - 28, c.y() - 46, 56, 92), QColor(225, 60, 60), false, true);
    } else if (solid == QStringLiteral("球")) {
        ball(p, c, 42, QColor(240, 100, 150), false);
    } else if (solid == QStringLiteral("圆锥")) {
        // The body runs from the apex to the left end of the base, along the front half of the
        // base ellipse, and closes back to the apex. The back half is added as a dashed arc below.
        const QRectF base(c.x() - 36, c.y() + 30, 72, 24);
        QPainterPath body;
        body.moveTo(c.x(), c.y() - 48);
        body.lineTo(base.left(), base.center().y());
        body.arcTo(base, 180, 180);
        body.closeSubpath();
        QLinearGradient g(base.topLeft(), base.topRight());
        g.setColorAt(0, QColor(250, 200, 90).darker(105));
        g.setColorAt(0.35, QColor(250, 200, 90).lighter(125));
        g.setColorAt(1, QColor(250, 200, 90).darker(125));
        p.setPen(QPen(ArtStyle::ink(), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(g);
        p.drawPath(body);
        p.setPen(QPen(ArtStyle::ink(), 1.3, Qt::DashLine));
        p.setBrush(Qt::NoBrush);
        p.drawArc(base, 0, 180 * 16);
    } else { // 皮球
        ball(p, c, 42, QColor(70, 140, 240), true);
    }
    p.restore();
}

// "solids 长方体 圆柱 球": a row of solids, numbered when there are several.
QImage solids(const QStringList& args, QString* error) {
    if (args.isEmpty() || args.size() > 5) {
        return fail(error,
                    QStringLiteral("solids wants 1 … 5 of %1").arg(solidNames().join(QLatin1Char('/'))));
    }
    for (const QString& s : args)
        if (!solidNames().contains(s))
            return fail(error, QStringLiteral("solids: unknown \"%1\"; known: %2")
                                   .arg(s, solidNames().join(QLatin1Char('/'))));
    const int cell = 124;
    const bool numbered = args.size() > 1;
    // Several solids get 30 px more height, for the number badges under each cell.
    QImage img = canvas(int(args.size()) * cell + 12, numbered ? 164 : 134);
    QPainter p(&img);
    for (int i = 0; i < args.size(); ++i) {
        drawSolid(p, args[i], QRectF(6 + i * cell + 2, 6, 120, 120));
        if (numbered)
            numberBadge(p, QPointF(6 + i * cell + cell / 2.0, 146), i + 1);
    }
    return img;
}

// name is matched against the spec's first word, painter draws from the remaining words, and form
// is quoted in error messages and by help().
struct Kind {
    const char* name;
    Painter painter;
    const char* form;
};

// Every kind with the form of its arguments, which a bad spec's message repeats.
const std::vector<Kind>& kinds() {
    // The list is built once. Its order is the order kindNames() and help() report, and render()
    // uses the first entry whose name matches.
    static const std::vector<Kind> list{
        {"clock", clock, "clock H:MM[:SS] [H:MM[:SS] …] (1 … 4 clocks; seconds add a second hand)"},
        {"digital", Kit::digital, "digital H:MM[:SS] [H:MM[:SS] …] (1 … 4 displays, 0:00 … 23:59)"},
        {"count", count, "count <thing> N [<thing> N …] (one kind 1 … 20, up to four kinds 1 … 10)"},
        {"compare", compare, "compare <item> N <item> M (0 … 10 each)"},
        {"plus", plus, "plus <thing> A B (A, B ≥ 1, A + B ≤ 10)"},
        {"minus", minus, "minus <thing> A B (1 ≤ B ≤ A ≤ 10)"},
        {"sticks", sticks, "sticks N (1 … 20)"},
        {"numberline", numberLine,
         "numberline FROM TO [S+N] [S-N] [?V] (whole numbers 0 … 20) | numberline from=A to=B [step=S] "
         "[labels=units|all|none|V,V,…] [?V …] [P=V …] (decimals or fractions, at most 40 steps)"},
        {"row", row, "row [左右|前后] <item> … (1 … 7 items)"},
        {"shelf", shelf, "shelf <item>[+<item>…] … (1 … 3 layers, 1 … 4 items a layer)"},
        {"solids", solids, "solids <solid> … (1 … 5 of 长方体 正方体 圆柱 球 圆锥 纸箱 魔方 易拉罐 皮球)"},
        {"money", Kit::money,
         "money <piece>[*N] … (pieces 1分 2分 5分 1角 5角 1元 5元 10元 20元 50元 100元, N 1 … 10, at "
         "most 6 kinds and 20 pieces)"},
        {"ruler", Kit::ruler,
         "ruler [cm=N] [from=A to=B] [object=线段|铅笔|纸条|小棒|橡皮|钉子] [label=TEXT] [marks=mm|cm] "
         "(N 3 … 15, 0 ≤ A < B ≤ N in steps of 0.1)"},
        {"scale", Kit::scale, "scale max=M value=V [unit=千克|克|kg|g] [thing=<thing>] (0 ≤ V ≤ M)"},
        {"calendar", Kit::calendar, "calendar YYYY-M [mark=D,D,…] [hide=D,D,…] (years 1901 … 2099)"},
        {"abacus", Kit::abacus, "abacus N [cols=K] (N up to 9 whole digits and 3 decimals, K up to 9)"},
        {"table", Kit::table,
         "table [title=TEXT] CELL|CELL|… CELL|CELL|… … (first row is the header; 正N draws a "
         "tally of N; 1 … 7 rows, 1 … 8 columns)"},
        {"compass", Kit::compass, "compass [hide=DIR,DIR,…] (DIR: 东 南 西 北 东北 东南 西北 西南)"},
        {"map", Kit::map,
         "map CENTRE [DIR=PLACE[:DISTANCE]] … (DIR: 东 南 西 北 东北 东南 西北 西南, or 北偏东30° and the "
         "like; 1 … 8 places)"},
        {"angle", Kit::angle,
         "angle DEG [DEG …] [protractor] [turn=D] [names=A,O,B] [label=TEXT] (0 < DEG ≤ 360; several "
         "angles are numbered; the protractor takes one angle of at most 180°)"},
        {"triangle", Kit::triangle,
         "triangle angles=A,B[,C] | sides=AB,BC,CA | base=B height=H [apex=X] — and [names=A,B,C] [unit=U] "
         "[height] (?V labels \"?\", _V no label)"},
        {"rect", Kit::rect, "rect w=W h=H [unit=U] [names=A,B,C,D] [grid] (?V labels \"?\", _V no label)"},
        {"parallelogram", Kit::parallelogram,
         "parallelogram base=B height=H [side=S | slant=X] [unit=U] [names=A,B,C,D]"},
        {"trapezoid", Kit::trapezoid,
         "trapezoid top=T bottom=B height=H [left=X] [right] [unit=U] [names=A,B,C,D]"},
        {"polygon", Kit::polygon,
         "polygon pts=x,y;x,y;… [sides=TEXT,TEXT,…] [dashed=x1,y1;x2,y2 …] [names=A,B,…] (3 … 12 corners, y "
         "up; "
         "side i runs from corner i to the next; an empty label skips a side)"},
        {"circle", Kit::circle, "circle r=R | d=D [unit=U] [show=r|d|none] [inner=R2] [half]"},
        {"grid", Kit::grid,
         "grid size=CxR [shape=x,y;x,y;…] [move=DX,DY] [turn=X,Y,DEG] [mirror] [cells=x,y;x1,y1-x2,y2] "
         "[axis=vX|hY] [point=x,y,NAME] [arrow=x,y;x,y] [label=x,y,TEXT] [note=TEXT] (C ≤ 20, R ≤ 12, "
         "points from the bottom-left corner, halves allowed)"},
        {"position", Kit::position, "position cols=C rows=R NAME=x,y … (C ≤ 10, R ≤ 8, 1 … 8 points)"},
        {"cuboid", Kit::cuboid, "cuboid l=L w=W h=H [unit=U]"},
        {"cube", Kit::cube, "cube a=A [unit=U]"},
        {"cylinder", Kit::cylinder, "cylinder r=R | d=D h=H [unit=U]"},
        {"cone", Kit::cone, "cone r=R | d=D h=H [unit=U]"},
        {"cubes", Kit::cubes,
         "cubes ROW,ROW,… [show=stack,front,left,top] (rows from back to front, a digit 0 … 5 per column, "
         "at most 5 × 5)"},
        {"squares", Kit::squares,
         "squares ROW,ROW,… [ROW,ROW,… …] (rows of 0/1 from the top, 1 … 5 figures)"},
        {"tangram", Kit::tangram, "tangram [numbers]"},
        {"fraction", Kit::fractionPicture,
         "fraction bar|circle|grid K/N [K/N …] [labels] (N 1 … 16 for bar and circle, 1 … 100 for grid; "
         "K up to 3 wholes; 1 … 4 fractions)"},
        {"barchart", Kit::barChart,
         "barchart cats=A,B,… data=[NAME:]V,V,… [data=…] [step=S] [max=M] [unit=U] [title=T] [horizontal] "
         "(1 … 8 categories, 1 … 3 series; ?V hides a value)"},
        {"linechart", Kit::lineChart,
         "linechart cats=A,B,… data=[NAME:]V,V,… [data=…] [step=S] [max=M] [unit=U] [title=T] (2 … 12 "
         "categories, 1 … 2 series; ?V hides a value)"},
        {"piechart", Kit::pieChart,
         "piechart NAME:P NAME:P … [title=T] (2 … 6 parts, percentages adding up to 100; ?P "
         "hides a percentage)"},
        {"share", Kit::share,
         "share <thing> N K [undone] (N 1 … 30, K 2 … 6 plates; a remainder stays aside)"},
        {"array", Kit::array, "array RxC [<thing>] (dots: R ≤ 10, C ≤ 12; things: R ≤ 5, C ≤ 10)"},
        {"segments", Kit::segments,
         "segments NAME=PART+PART…[|TOTAL] … (PART is [~]LENGTH[:LABEL], ~ for a dashed part; 1 … 4 bars, "
         "1 … 8 parts)"},
    };
    return list;
}

} // namespace

QImage render(const QString& spec, QString* error) {
    // Runs of spaces are skipped. An empty spec gives an empty kind, which matches no entry and
    // ends in the unknown-kind message.
    const QStringList words = spec.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    const QString kind = words.value(0);
    const QStringList args = words.mid(1);
    for (const Kind& k : kinds()) {
        if (QLatin1String(k.name) != kind)
            continue;
        QString why;
        QImage img = k.painter(args, &why);
        if (img.isNull()) {
            *error =
                QStringLiteral("picture \"%1\": %2\n  form: %3").arg(spec, why, QString::fromUtf8(k.form));
            return {};
        }
        // The size is measured in device-independent pixels, so an image drawn at a higher device
        // pixel ratio is judged by its logical size.
        if (img.deviceIndependentSize().width() > kMaxWidth ||
            img.deviceIndependentSize().height() > kMaxHeight) {
            *error = QStringLiteral("picture \"%1\" is %2 × %3 pixels, more than %4 × %5")
                         .arg(spec)
                         .arg(img.deviceIndependentSize().width())
                         .arg(img.deviceIndependentSize().height())
                         .arg(kMaxWidth)
                         .arg(kMaxHeight);
            return {};
        }
        return img;
    }
    *error = QStringLiteral("unknown picture \"%1\"; known kinds:\n%2").arg(kind, help());
    return {};
}

QImage render(const QString& spec, QString* error, qreal scale) {
    // g_scale is set only for this call and then put back, so later calls without a scale see the
    // earlier value again.
    const qreal was = g_scale;
    g_scale = scale;
    QImage img = render(spec, error);
    g_scale = was;
    return img;
}

QStringList itemNames() {
    // Unlike isItem(), this list includes the solids, because item() can draw all three groups.
    return thingNames() + animalNames() + solidNames();
}

QImage item(const QString& name, int px) {
    QImage img(px, px, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // Each kind is drawn in the cell it was designed for, scaled to fill the picture.
    if (thingNames().contains(name)) {
        // Things are drawn in a 48 px cell scaled to the picture: px = 96 doubles every length.
        p.scale(px / 48.0, px / 48.0);
        drawThing(p, name, QRectF(0, 0, 48, 48));
    } else if (animalNames().contains(name)) {
        p.scale(px / 76.0, px / 76.0);
        // Animals use their 76 px wide cell with 74 px of height starting 1 px down, the same
        // height drawNamedItem gives them.
        drawAnimal(p, name, QRectF(0, 1, 76, 74));
    } else if (solidNames().contains(name)) {
        p.scale(px / 120.0, px / 120.0);
        drawSolid(p, name, QRectF(0, 0, 120, 120));
    } else {
        // A name from none of the three lists gives a null image.
        return {};
    }
    return img;
}

// Encodes the image as PNG into a byte array held in memory; no file is written.
QByteArray png(const QImage& image) {
    QByteArray bytes;
    QBuffer buf(&bytes);
    buf.open(QIODevice::WriteOnly);
    image.save(&buf, "PNG");
    return bytes;
}

QStringList kindNames() {
    QStringList out;
    for (const Kind& k : kinds())
        out << QString::fromUtf8(k.name);
    return out;
}

// Each kind's form goes on its own line, indented by two spaces. render() appends this list when
// the first word names no kind.
QString help() {
    QStringList lines;
    for (const Kind& k : kinds())
        lines << QStringLiteral("  ") + QString::fromUtf8(k.form);
    return lines.join(QLatin1Char('\n'));
}

} // namespace QuestionArt
