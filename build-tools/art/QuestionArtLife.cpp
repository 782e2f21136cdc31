// Question pictures of everyday measures: money, rulers, scales, clocks shown
// digitally, calendars, the abacus, drawn tables and maps.

#include "ArtStyle.h"
#include "QuestionArtKit.h"

#include <QDate>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QRegularExpression>
#include <QtMath>
#include <cmath>

namespace QuestionArt::Kit {

namespace {

// ---------------------------------------------------------------- money

struct Piece {
    // The spec word that selects this piece, such as "5角"; money matches it exactly.
    QString name;
    // True for paper money, which is drawn as a rectangle and fanned. False for coins, which are
    // discs whose diameter is w.
    bool note;
    int fen;           // value in 分
    qreal w, h;        // size of one piece
    QColor colour;     // paper or metal
    QString big, unit; // what is printed large, and the unit character
};

// Built once, ordered from smallest to largest value. money keeps the last entry whose name
// matches; the names are distinct, so at most one does.
const QList<Piece>& pieces() {
    static const QList<Piece> list{
        {QStringLiteral("1分"), false, 1, 34, 34, QColor(222, 226, 232), QStringLiteral("1"),
         QStringLiteral("分")},
        {QStringLiteral("2分"), false, 2, 38, 38, QColor(222, 226, 232), QStringLiteral("2"),
         QStringLiteral("分")},
        {QStringLiteral("5分"), false, 5, 42, 42, QColor(222, 226, 232), QStringLiteral("5"),
         QStringLiteral("分")},
        {QStringLiteral("1角"), false, 10, 42, 42, QColor(210, 214, 222), QStringLiteral("1"),
         QStringLiteral("角")},
        {QStringLiteral("5角"), false, 50, 48, 48, QColor(236, 190, 80), QStringLiteral("5"),
         QStringLiteral("角")},
        {QStringLiteral("1元"), false, 100, 56, 56, QColor(200, 206, 216), QStringLiteral("1"),
         QStringLiteral("元")},
        {QStringLiteral("5元"), true, 500, 112, 58, QColor(176, 120, 196), QStringLiteral("5"),
         QStringLiteral("元")},
        {QStringLiteral("10元"), true, 1000, 116, 60, QColor(70, 120, 200), QStringLiteral("10"),
         QStringLiteral("元")},
        {QStringLiteral("20元"), true, 2000, 120, 60, QColor(180, 120, 70), QStringLiteral("20"),
         QStringLiteral("元")},
        {QStringLiteral("50元"), true, 5000, 124, 62, QColor(60, 150, 110), QStringLiteral("50"),
         QStringLiteral("元")},
        {QStringLiteral("100元"), true, 10000, 128, 64, QColor(220, 70, 70), QStringLiteral("100"),
         QStringLiteral("元")},
    };
    return list;
}

// Draws the coin with a radial gradient that is lighter toward the upper left and darker at the
// rim, plus an inner ring 4 px in. The value sits in the upper half and the unit below it, both
// sized from the radius. Example, 1元: r is 28, the value is drawn at 22 px and the unit at 15 px.
void drawCoin(QPainter& p, const Piece& c, const QPointF& centre) {
    const qreal r = c.w / 2;
    QRadialGradient g(centre - QPointF(r * 0.35, r * 0.4), r * 1.4);
    g.setColorAt(0, c.colour.lighter(125));
    g.setColorAt(1, c.colour.darker(118));
    p.setPen(QPen(c.colour.darker(160), 1.8));
    p.setBrush(g);
    p.drawEllipse(centre, r, r);
    p.setPen(QPen(c.colour.darker(135), 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(centre, r - 4, r - 4);
    const QColor ink = c.colour.darker(250);
    label(p, QRectF(centre.x() - r, centre.y() - r * 0.86, 2 * r, r * 1.0), c.big, int(r * 0.8), ink);
    label(p, QRectF(centre.x() - r, centre.y() + r * 0.06, 2 * r, r * 0.72), c.unit, int(r * 0.56), ink);
}

// Notes are placed by their top-left corner, unlike coins, which are placed by their centre.
void drawNote(QPainter& p, const Piece& n, const QPointF& topLeft) {
    const QRectF r(topLeft, QSizeF(n.w, n.h));
    QLinearGradient g(r.topLeft(), r.bottomRight());
    g.setColorAt(0, n.colour.lighter(165));
    g.setColorAt(1, n.colour.lighter(130));
    p.setPen(QPen(n.colour.darker(130), 1.8));
    p.setBrush(g);
    p.drawRoundedRect(r, 4, 4);
    // An inner frame and a round watermark, as on the paper.
    p.setPen(QPen(n.colour, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(r.adjusted(4, 4, -4, -4), 3, 3);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 120));
    p.drawEllipse(QPointF(r.right() - n.h * 0.55, r.center().y()), n.h * 0.3, n.h * 0.34);
    const QColor ink = n.colour.darker(190);
    const int px = int(n.h * 0.42);
    const qreal bw = textWidth(n.big, px);
    label(p, QRectF(r.left() + 8, r.top() + 5, bw + 4, n.h * 0.55), n.big, px, ink,
          Qt::AlignLeft | Qt::AlignVCenter);
    // The unit's box starts 2 px after the value's measured width (the value is drawn from
    // left+8), so value and unit read as one word.
    ArtStyle::text(p, QRectF(r.left() + 10 + bw, r.top() + 5, 40, n.h * 0.55),
                   Qt::AlignLeft | Qt::AlignVCenter, n.unit,
                   ArtStyle::font(ArtStyle::Kai, int(n.h * 0.34), true), ink);
    label(p, QRectF(r.left() + 8, r.bottom() - n.h * 0.38, n.w * 0.5, n.h * 0.32), n.big, int(n.h * 0.2), ink,
          Qt::AlignLeft | Qt::AlignVCenter);
}

// How far each note of a fan lies from the one under it: enough to read its value.
qreal noteFan(const Piece& n) {
    // Uses the same pixel size as drawNote's large value, so the fan offset is the drawn number
    // plus a 16 px margin. Example, 10元: h is 60, so px is 25.
    return textWidth(n.big, int(n.h * 0.42)) + 16;
}

} // namespace

// "money 10元 5角*3 1元*2": coins and notes in a row, each kind as many times as asked.
QImage money(const QStringList& args, QString* error) {
    // Each word is either NAME or NAME*N. At most six words are allowed.
    if (args.isEmpty() || args.size() > 6)
        return fail(error, QStringLiteral("1 … 6 kinds of money"));
    struct Group {
        const Piece* piece;
        int n;
        qreal w, h;
    };
    QList<Group> groups;
    int total = 0;
    for (const QString& a : args) {
        // "5角*3" splits into the name and a count. A word without '*' counts as one piece. More
        // than one '*' fails below.
        const QStringList nc = a.split(QLatin1Char('*'));
        const Piece* found = nullptr;
        for (const Piece& pc : pieces())
            if (pc.name == nc[0])
                found = &pc;
        bool ok = true;
        // ok stays true when there is no count, so the n < 1 … n > 10 check below applies only to
        // a given count.
        const int n = nc.size() == 2 ? nc[1].toInt(&ok) : 1;
        if (!found)
            return fail(error, QStringLiteral("unknown piece \"%1\"").arg(nc[0]));
        if (nc.size() > 2 || !ok || n < 1 || n > 10)
            return fail(error, QStringLiteral("\"%1\": the count after * is 1 … 10").arg(a));
        total += n;
        // Coins lie side by side; notes fan out so that each one's value shows.
        const qreal fan = noteFan(*found);
        // Coins take n diameters plus 6 px gaps: 5角*3 is 3·48 + 2·6 = 156. Notes take one full
        // note plus one fan step per extra note, and each extra note drops 4 px. So 10元*2 is 116 +
        // fan wide and 64 tall.
        const qreal w = found->note ? found->w + (n - 1) * fan : n * found->w + (n - 1) * 6;
        const qreal h = found->note ? found->h + (n - 1) * 4 : found->h;
        groups.append({found, n, w, h});
    }
    // This limit counts pieces in total, not kinds.
    if (total > 20)
        return fail(error, QStringLiteral("at most 20 pieces in all"));
    // Lay the groups out in lines of at most 620 pixels.
    QList<QList<int>> lines{{}};
    // lines starts with one empty list, so the first group always has a line to join. x is the
    // running width of the current line, including the 22 px gap after each group.
    qreal x = 0;
    for (int i = 0; i < groups.size(); ++i) {
        // A single group wider than 616 px fits on no line, so the spec fails instead of wrapping.
        if (groups[i].w > 616)
            return fail(error, QStringLiteral("\"%1\" is too wide for one line").arg(args[i]));
        // The x > 0 test stops a new line from being opened while the current one is still empty.
        if (x > 0 && x + groups[i].w > 616) {
            lines.append(QList<int>());
            x = 0;
        }
        lines.last().append(i);
        x += groups[i].w + 22;
    }
    // height starts with a 12 px top margin and adds each line's tallest group plus 14 px.
    qreal width = 0, height = 12;
    QList<qreal> lineH;
    for (const QList<int>& line : lines) {
        qreal w = 0, h = 0;
        for (int i : line) {
            w += groups[i].w + 22;
            h = qMax(h, groups[i].h);
        }
        // Drops the last group's trailing 22 px gap. The image then adds a 12 px margin on each
        // side.
        width = qMax(width, w - 22);
        lineH << h;
        height += h + 14;
    }
    if (height > kMaxHeight)
        return fail(error, QStringLiteral("too many pieces for one picture"));
    QImage img = canvas(int(width) + 24, int(height));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    qreal y = 12;
    for (int l = 0; l < lines.size(); ++l) {
        qreal gx = 12;
        for (int i : lines[l]) {
            const Group& g = groups[i];
            // Each group is centred vertically within its line's tallest group.
            const qreal top = y + (lineH[l] - g.h) / 2;
            for (int k = 0; k < g.n; ++k) {
                // Each note is drawn after the previous one, so it lies on top of it, offset
                // noteFan to the right and 4 px down.
                if (g.piece->note)
                    drawNote(p, *g.piece, QPointF(gx + k * noteFan(*g.piece), top + k * 4));
                else
                    drawCoin(p, *g.piece,
                             QPointF(gx + k * (g.piece->w + 6) + g.piece->w / 2, top + g.piece->h / 2));
            }
            gx += g.w + 22;
        }
        y += lineH[l] + 14;
    }
    return img;
}

// ---------------------------------------------------------------- ruler

namespace {

// The object spans x0 to x1 and is centred on y. The outline pen set here is used by every kind
// except the stick and the line segment, which set their own pens.
void drawRulerObject(QPainter& p, const QString& object, qreal x0, qreal x1, qreal y) {
    const QPen outline(ArtStyle::ink(), 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(outline);
    if (object == QStringLiteral("铅笔")) {
        // Tip and cap take at most a quarter and an eighth of the length (capped at 24 and 12 px),
        // so a short pencil still has a body. A 1 cm pencil at 48 px gets a 12 px tip and a 5.76
        // px cap.
        const qreal tip = qMin(24.0, (x1 - x0) * 0.25);
        const qreal cap = qMin(12.0, (x1 - x0) * 0.12);
        p.setBrush(QColor(240, 150, 160));
        p.drawRect(QRectF(x0, y - 9, cap, 18));
        p.setBrush(QColor(90, 180, 90));
        p.drawRect(QRectF(x0 + cap, y - 9, x1 - x0 - cap - tip, 18));
        p.setBrush(QColor(245, 215, 160));
        p.drawPolygon(QPolygonF({QPointF(x1 - tip, y - 9), QPointF(x1, y), QPointF(x1 - tip, y + 9)}));
        p.setBrush(ArtStyle::ink());
        // The dark graphite point fills the front 30% of the wooden tip.
        p.drawPolygon(
            QPolygonF({QPointF(x1 - tip * 0.3, y - 2.7), QPointF(x1, y), QPointF(x1 - tip * 0.3, y + 2.7)}));
    } else if (object == QStringLiteral("纸条")) {
        p.setBrush(QColor(150, 200, 245));
        p.drawRect(QRectF(x0, y - 8, x1 - x0, 16));
    } else if (object == QStringLiteral("小棒")) {
        p.setPen(QPen(QColor(170, 120, 50), 1.5));
        p.setBrush(QColor(240, 200, 110));
        p.drawRoundedRect(QRectF(x0, y - 4, x1 - x0, 8), 3, 3);
    } else if (object == QStringLiteral("橡皮")) {
        p.setBrush(QColor(250, 250, 250));
        p.drawRoundedRect(QRectF(x0, y - 13, x1 - x0, 26), 5, 5);
        p.setBrush(QColor(80, 150, 230));
        // The sleeve runs from 30% of the length to 4 px short of the right end.
        p.drawRect(QRectF(x0 + (x1 - x0) * 0.3, y - 13, (x1 - x0) * 0.7 - 4, 26));
    } else if (object == QStringLiteral("钉子")) {
        p.setBrush(QColor(170, 175, 185));
        // The shaft runs from inside the head to the 12 px point. The head is 6 px wide at x0 and
        // is drawn last, so it overlaps the shaft end.
        p.drawRect(QRectF(x0 + 5, y - 3, x1 - x0 - 17, 6));
        p.drawPolygon(QPolygonF({QPointF(x1 - 12, y - 3), QPointF(x1, y), QPointF(x1 - 12, y + 3)}));
        p.drawRoundedRect(QRectF(x0, y - 11, 6, 22), 2, 2);
    } else { // 线段
        // Only "线段" reaches this branch, because ruler validates object against its list before
        // drawing.
        p.setPen(QPen(ArtStyle::accent(5).darker(120), 3, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(x0, y), QPointF(x1, y));
        p.drawLine(QPointF(x0, y - 7), QPointF(x0, y + 7));
        p.drawLine(QPointF(x1, y - 7), QPointF(x1, y + 7));
    }
}

} // namespace

// "ruler cm=10 from=2 to=8.5 object=铅笔": a centimetre ruler, an object laid on it.
QImage ruler(const QStringList& words, QString* error) {
    const Args args(words);
    // Any key outside this list fails with keysIn's message.
    if (!args.keysIn({QStringLiteral("cm"), QStringLiteral("from"), QStringLiteral("to"),
                      QStringLiteral("object"), QStringLiteral("label"), QStringLiteral("marks")},
                     error))
        return {};
    if (!args.words.isEmpty())
        return fail(error, QStringLiteral("unexpected \"%1\"").arg(args.words[0]));
    static const QStringList objects{QStringLiteral("线段"), QStringLiteral("铅笔"), QStringLiteral("纸条"),
                                     QStringLiteral("小棒"), QStringLiteral("橡皮"), QStringLiteral("钉子")};
    // Giving any of from, to or object means an object is drawn. from then defaults to 0, but to
    // must be given: an absent to is an empty string, which number rejects.
    const bool hasObject = args.has(QStringLiteral("from")) || args.has(QStringLiteral("to")) ||
                           args.has(QStringLiteral("object"));
    double from = 0, to = 0;
    if (hasObject && (!number(args.value(QStringLiteral("from"), QStringLiteral("0")), &from) ||
                      !number(args.value(QStringLiteral("to")), &to)))
        return fail(error, QStringLiteral("from and to must be numbers"));
    // True when v is a whole number of tenths within 1e-6. 2.5 and 8 pass; 2.55 fails.
    const auto tenths = [](double v) { return std::abs(v * 10 - std::round(v * 10)) < 1e-6; };
    if (hasObject && (from < 0 || to <= from || !tenths(from) || !tenths(to)))
        return fail(error, QStringLiteral("the object runs from A to B with 0 ≤ A < B, in steps of 0.1"));
    const QString object = args.value(QStringLiteral("object"), QStringLiteral("线段"));
    if (!objects.contains(object))
        return fail(error, QStringLiteral("unknown object \"%1\"").arg(object));
    bool ok = true;
    // Without cm, the ruler is one centimetre longer than the object's end, and at least 5 cm. to
    // = 8.5 gives ceil 9, so 10 cm. For to = 8, the 1e-9 keeps ceil at 8, giving 9 cm. With no
    // object, to is 0 and the ruler is 5 cm.
    int cm = args.has(QStringLiteral("cm")) ? args.value(QStringLiteral("cm")).toInt(&ok)
                                            : qMax(5, int(std::ceil(to - 1e-9)) + 1);
    if (!ok || cm < 3 || cm > 15)
        return fail(error, QStringLiteral("cm is 3 … 15"));
    // An explicit cm shorter than the object fails. The tolerance lets the object end exactly at
    // cm.
    if (to > cm + 1e-9)
        return fail(error, QStringLiteral("the object ends at %1, past the ruler's %2 cm").arg(to).arg(cm));
    const QString marks = args.value(QStringLiteral("marks"), QStringLiteral("mm"));
    if (marks != QLatin1String("mm") && marks != QLatin1String("cm"))
        return fail(error, QStringLiteral("marks is mm or cm"));
    const QString text = args.value(QStringLiteral("label"));

    // Pixels per centimetre: at most 48, otherwise shrunk so that cm plus 0.6 cm of ruler fits in
    // 580 px. 10 cm gives 48; 15 cm gives about 37.2.
    const qreal unit = qMin(48.0, 580.0 / (cm + 0.6));
    const qreal left = 22;
    // Leaves room above the ruler for the object (48) or for the object and its caption (74). A
    // bare ruler needs only a 10 px margin.
    const qreal top = hasObject ? (text.isEmpty() ? 48 : 74) : 10; // the ruler's upper edge
    const int w = int(left * 2 + (cm + 0.6) * unit);
    QImage img = canvas(w, int(top + 62));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // The body starts 12 px before the zero tick and ends 0.6 cm after the last one.
    const QRectF body(left - 12, top, (cm + 0.6) * unit + 12, 50);
    p.setPen(QPen(QColor(190, 150, 60), 1.5));
    p.setBrush(QColor(255, 238, 170));
    p.drawRoundedRect(body, 4, 4);
    // i counts millimetres. With marks=cm, only whole centimetres are drawn. Ticks are 18 px long
    // at each centimetre (which also gets its number), 12 px at half centimetres and 7 px
    // otherwise.
    for (int i = 0; i <= cm * 10; ++i) {
        if (marks == QLatin1String("cm") && i % 10)
            continue;
        const qreal x = left + i * unit / 10;
        const qreal len = i % 10 == 0 ? 18 : i % 5 == 0 ? 12 : 7;
        p.setPen(QPen(ArtStyle::ink(), i % 10 == 0 ? 1.6 : 1));
        p.drawLine(QPointF(x, top), QPointF(x, top + len));
        if (i % 10 == 0)
            label(p, QRectF(x - 16, top + 19, 32, 18), QString::number(i / 10), 14);
    }
    ArtStyle::text(p, QRectF(body.right() - 34, top + 30, 30, 18), Qt::AlignRight | Qt::AlignVCenter,
                   QStringLiteral("cm"), ArtStyle::font(ArtStyle::Sans, 12), ArtStyle::ink());
    if (hasObject) {
        // The object is drawn 22 px above the ruler's edge. Dashed lines drop from its ends to the
        // ruler so the reading can be checked.
        const qreal x0 = left + from * unit, x1 = left + to * unit;
        const qreal y = top - 22;
        p.setPen(QPen(QColor(120, 120, 140), 1, Qt::DashLine));
        p.drawLine(QPointF(x0, y), QPointF(x0, top));
        p.drawLine(QPointF(x1, y), QPointF(x1, top));
        drawRulerObject(p, object, x0, x1, y);
        // The caption is centred over the object, in a 200 px box at the top of the picture.
        if (!text.isEmpty())
            caption(p, QRectF((x0 + x1) / 2 - 100, 6, 200, 26), text, 18);
    }
    return img;
}

// ---------------------------------------------------------------- scale

// "scale max=5 value=2 unit=千克 thing=苹果": a platform scale whose dial reads the value.
QImage scale(const QStringList& words, QString* error) {
    const Args args(words);
    if (!args.keysIn(
            {QStringLiteral("max"), QStringLiteral("value"), QStringLiteral("unit"), QStringLiteral("thing")},
            error))
        return {};
    double max = 0, value = 0;
    // The checks below allow value to equal 0 or max.
    if (!number(args.value(QStringLiteral("max")), &max) || max <= 0 || max > 100000)
        return fail(error, QStringLiteral("max is a positive number"));
    if (!number(args.value(QStringLiteral("value")), &value) || value < 0 || value > max)
        return fail(error, QStringLiteral("value runs from 0 to max"));
    const QString unit = args.value(QStringLiteral("unit"), QStringLiteral("千克"));
    static const QStringList units{QStringLiteral("千克"), QStringLiteral("克"), QStringLiteral("kg"),
                                   QStringLiteral("g")};
    if (!units.contains(unit))
        return fail(error, QStringLiteral("unit is 千克, 克, kg or g"));
    const QString thing = args.value(QStringLiteral("thing"));
    if (!thing.isEmpty() && !thingNames().contains(thing))
        return fail(error, QStringLiteral("unknown thing \"%1\"").arg(thing));
    // Numbered marks at a round step, four to ten of them, a step of 1, 10, 100 … preferred;
    // finer marks between.
    double step = 0;
    // m is the outer loop, so steps of 1·10^k are tried across every base before any 2·10^k, then
    // 5·10^k. The first step giving a whole number of majors from 4 to 10 wins. max 5 gives step 1
    // with 5 majors. For max 20 no power of ten works (20 or 2 majors), so step 2 with 10 majors.
    // max 13 fails.
    for (double m : {1.0, 2.0, 5.0})
        for (double base = 1e-3; base <= 1e5 && step == 0; base *= 10) {
            const double s = base * m;
            const double n = max / s;
            if (n >= 4 - 1e-9 && n <= 10 + 1e-9 && std::abs(n - std::round(n)) < 1e-6)
                step = s;
        }
    if (step == 0)
        return fail(error, QStringLiteral("max must be a round number (5, 10, 200, 1000, …)"));
    const int majors = int(std::round(max / step));
    // Picks the finest minor count per major, from 10, 5, 4, 2 or 1, that keeps the dial at 60
    // ticks or fewer. 10 majors take 5 minors (50 ticks); 5 majors take 10.
    int minor = 10;
    for (int m : {10, 5, 4, 2, 1})
        if (majors * m <= 60) {
            minor = m;
            break;
        }

    // Fixed size: every coordinate below is in this 300×322 space.
    QImage img = canvas(300, 322);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // Tray and whatever lies on it.
    p.setPen(QPen(ArtStyle::ink(), 2));
    p.setBrush(QColor(190, 195, 205));
    p.drawRoundedRect(QRectF(110, 78, 80, 14), 4, 4);
    p.setBrush(QColor(225, 228, 235));
    p.drawRoundedRect(QRectF(40, 64, 220, 16), 8, 8);
    if (!thing.isEmpty()) {
        p.save();
        // The thing is drawn 1.3 times size around (150, 34), just above the tray.
        p.translate(150, 34);
        p.scale(1.3, 1.3);
        drawThing(p, thing, QRectF(-24, -24, 48, 48));
        p.restore();
    }
    // Body and dial.
    p.setPen(QPen(ArtStyle::ink(), 2));
    p.setBrush(ArtStyle::accent(5));
    p.drawRoundedRect(QRectF(30, 90, 240, 226), 26, 26);
    const QPointF c(150, 202);
    const qreal r = 96;
    p.setBrush(QColor(255, 253, 245));
    p.drawEllipse(c, r, r);
    // The dial covers 330 of 360 degrees, clockwise from twelve o'clock. This leaves a gap before
    // zero, so the zero and max marks do not meet.
    const double sweep = 330;
    for (int i = 0; i <= majors * minor; ++i) {
        const double a = sweep * i / (majors * minor);
        const bool major = i % minor == 0;
        // With an even minor count, the middle tick of each major gets a medium length. Minor 10
        // lengthens every fifth tick; minor 5 has no half ticks.
        const bool half = minor % 2 == 0 && i % (minor / 2) == 0;
        p.setPen(QPen(ArtStyle::ink(), major ? 2.2 : 1.1));
        p.drawLine(polar(c, r - 4, a), polar(c, r - (major ? 18 : half ? 13 : 9), a));
        if (major) {
            const QPointF at = polar(c, r - 32, a);
            // Each major is labelled with its value, step·i/minor, formatted through decimal, so
            // 0.5 shows as "0.5" and 2 as "2".
            label(p, QRectF(at.x() - 24, at.y() - 10, 48, 20), decimal(step * i / minor),
                  max >= 1000 ? 12 : 14);
        }
    }
    caption(p, QRectF(c.x() - 40, c.y() + 22, 80, 24), unit, 18);
    // The pointer's angle is value/max of the sweep. The line starts 14 px on the opposite side of
    // the hub, forming a short tail.
    const QPointF tip = polar(c, r - 10, sweep * value / max);
    p.setPen(QPen(QColor(220, 40, 40), 3.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(polar(c, 14, sweep * value / max + 180), tip);
    p.setPen(Qt::NoPen);
    p.setBrush(ArtStyle::ink());
    p.drawEllipse(c, 6, 6);
    return img;
}

// ---------------------------------------------------------------- digital clock

namespace {

// Seven segments a … g of a digit in a w × h box.
void sevenSegment(QPainter& p, const QRectF& r, int digit, const QColor& on, const QColor& off) {
    // Each entry lists the lit segments for digit 0–9. Letter 'a'+i names segs[i] below: a top, b
    // upper right, c lower right, d bottom, e lower left, f upper left, g middle.
    static const char* lit[10] = {"abcdef", "bc",     "abdeg", "abcdg",   "bcfg",
                                  "acdfg",  "acdefg", "abc",   "abcdefg", "abcdfg"};
    // Segment thickness is a fifth of the digit's width.
    const qreal t = r.width() * 0.2; // thickness
    const qreal w = r.width(), h = r.height();
    // Each bar is a hexagon whose pointed ends are inset 0.6 thickness, so neighbouring segments
    // do not touch at the corners.
    const auto horizontal = [&](qreal y) {
        const qreal x0 = r.left() + t * 0.6, x1 = r.left() + w - t * 0.6;
        return QPolygonF({QPointF(x0, y), QPointF(x0 + t / 2, y - t / 2), QPointF(x1 - t / 2, y - t / 2),
                          QPointF(x1, y), QPointF(x1 - t / 2, y + t / 2), QPointF(x0 + t / 2, y + t / 2)});
    };
    const auto vertical = [&](qreal x, qreal y0, qreal y1) {
        y0 += t * 0.6;
        y1 -= t * 0.6;
        return QPolygonF({QPointF(x, y0), QPointF(x + t / 2, y0 + t / 2), QPointF(x + t / 2, y1 - t / 2),
                          QPointF(x, y1), QPointF(x - t / 2, y1 - t / 2), QPointF(x - t / 2, y0 + t / 2)});
    };
    const qreal top = r.top() + t / 2, mid = r.top() + h / 2, bottom = r.bottom() - t / 2;
    const qreal left = r.left() + t / 2, right = r.right() - t / 2;
    const QPolygonF segs[7] = {horizontal(top),    vertical(right, top, mid),   vertical(right, mid, bottom),
                               horizontal(bottom), vertical(left, mid, bottom), vertical(left, top, mid),
                               horizontal(mid)};
    // A negative digit lights nothing, so only the faint off segments show. Blank positions are
    // drawn this way.
    const QString on7 = digit >= 0 ? QString::fromLatin1(lit[digit]) : QString();
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 7; ++i) {
        p.setBrush(on7.contains(QLatin1Char('a' + i)) ? on : off);
        p.drawPolygon(segs[i]);
    }
}

} // namespace

// "digital 8:30 20:45:10": electronic clock displays.
QImage digital(const QStringList& args, QString* error) {
    if (args.isEmpty() || args.size() > 4)
        return fail(error, QStringLiteral("1 … 4 times"));
    // The hour has one or two digits, minutes two, and optional seconds two.
    static const QRegularExpression re(QStringLiteral("^(\\d{1,2}):(\\d\\d)(?::(\\d\\d))?$"));
    struct Shown {
        QString h;
        int m, s;
    };
    QList<Shown> times;
    for (const QString& a : args) {
        const auto m = re.match(a);
        if (!m.hasMatch() || m.captured(1).toInt() > 23 || m.captured(2).toInt() > 59 ||
            (m.hasCaptured(3) && m.captured(3).toInt() > 59))
            return fail(error, QStringLiteral("\"%1\" is no time H:MM or H:MM:SS").arg(a));
        // The hour is kept as typed, so "8" stays one digit and is later padded with a space,
        // which shows as a blank digit. s of -1 means no seconds were given.
        times.append({m.captured(1), m.captured(2).toInt(), m.hasCaptured(3) ? m.captured(3).toInt() : -1});
    }
    const bool several = times.size() > 1;
    // If any time has seconds, every display gets six digit places, and times without seconds
    // leave the last two blank.
    bool seconds = false;
    for (const Shown& t : times)
        seconds = seconds || t.s >= 0;
    // Digit size so that the row fits.
    const int digits = seconds ? 6 : 4;
    const qreal perDisplay = 600.0 / times.size();
    // Fits each display into 600/n px, less a 40 px allowance, at 1.3 widths per digit and 0.6 per
    // colon, capped at 34. Four times with seconds: (150 − 40) / (6·1.3 + 1.2) ≈ 12.2.
    const qreal dw = qMin(34.0, (perDisplay - 40) / (digits * 1.3 + (seconds ? 1.2 : 0.6)));
    const qreal dh = dw * 1.75;
    const qreal displayW = digits * dw * 1.3 + (seconds ? 2 : 1) * dw * 0.6 + 28;
    const qreal displayH = dh + 28;
    // Each display adds a 16 px gap, plus an 8 px margin overall. When there are several times, 32
    // px more is added below for their badges.
    QImage img = canvas(int(times.size() * (displayW + 16) + 8), int(displayH + (several ? 54 : 22)));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor on(35, 45, 40), off(35, 45, 40, 22);
    for (int i = 0; i < times.size(); ++i) {
        const QRectF frame(12 + i * (displayW + 16), 10, displayW, displayH);
        p.setPen(QPen(ArtStyle::ink(), 2));
        p.setBrush(ArtStyle::accent(5).darker(140));
        p.drawRoundedRect(frame.adjusted(-6, -6, 6, 6), 14, 14);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(196, 218, 186));
        p.drawRoundedRect(frame.adjusted(2, 2, -2, -2), 6, 6);
        QString text = times[i].h.rightJustified(2, QLatin1Char(' ')) +
                       QString::number(times[i].m).rightJustified(2, QLatin1Char('0'));
        if (seconds)
            text += times[i].s >= 0 ? QString::number(times[i].s).rightJustified(2, QLatin1Char('0'))
                                    : QStringLiteral("  ");
        qreal x = frame.left() + 14;
        const qreal y = frame.top() + 14;
        for (int d = 0; d < text.size(); ++d) {
            // A colon is drawn before the third and fifth characters, taking 0.6 digit widths.
            if (d == 2 || d == 4) {
                p.setBrush(on);
                p.drawEllipse(QPointF(x + dw * 0.3, y + dh * 0.3), dw * 0.11, dw * 0.11);
                p.drawEllipse(QPointF(x + dw * 0.3, y + dh * 0.7), dw * 0.11, dw * 0.11);
                x += dw * 0.6;
            }
            const QChar ch = text[d];
            sevenSegment(p, QRectF(x, y, dw, dh), ch.isDigit() ? ch.digitValue() : -1, on, off);
            x += dw * 1.3;
        }
        if (several)
            numberBadge(p, QPointF(frame.center().x(), frame.bottom() + 30), i + 1);
    }
    return img;
}

// ---------------------------------------------------------------- calendar

namespace {

// Empty text gives an empty list with ok true. Days are checked only against 1–31 here; the caller
// checks them against the month's length.
QList<int> dayList(const QString& text, bool* ok) {
    QList<int> out;
    *ok = true;
    for (const QString& d : text.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool okD = false;
        // Once *ok is false it stays false, but parsing continues to the end of the list.
        const int v = d.toInt(&okD);
        *ok = *ok && okD && v >= 1 && v <= 31;
        out << v;
    }
    return out;
}

} // namespace

// "calendar 2024-2 mark=14 hide=29": one month page, Sunday first.
QImage calendar(const QStringList& words, QString* error) {
    const Args args(words);
    if (!args.keysIn({QStringLiteral("mark"), QStringLiteral("hide")}, error))
        return {};
    static const QRegularExpression re(QStringLiteral("^(\\d{4})-(\\d{1,2})$"));
    // value(0) gives an empty string when there are no words, so the match simply fails.
    const auto m = re.match(args.words.value(0));
    const int year = m.captured(1).toInt(), month = m.captured(2).toInt();
    if (args.words.size() != 1 || !m.hasMatch() || year < 1901 || year > 2099 || month < 1 || month > 12)
        return fail(error, QStringLiteral("the month is written YYYY-M, 1901 … 2099"));
    bool okM = false, okH = false;
    const QList<int> marked = dayList(args.value(QStringLiteral("mark")), &okM);
    const QList<int> hidden = dayList(args.value(QStringLiteral("hide")), &okH);
    const QDate first(year, month, 1);
    const int days = first.daysInMonth();
    // Both lists are checked against the month's length, and a failure from either is folded into
    // okM, so one message covers both.
    for (int d : marked + hidden)
        okM = okM && d <= days;
    if (!okM || !okH)
        return fail(error, QStringLiteral("mark and hide list days of the month, like 1,15"));
    // QDate counts Monday as 1 through Sunday as 7, so % 7 makes Sunday 0. The result is the
    // number of blank cells before day 1.
    const int lead = first.dayOfWeek() % 7; // Sunday first
    // Rows are rounded up. A 31-day month starting on Saturday has 6 leading cells and needs (6 +
    // 31 + 6) / 7 = 6 rows.
    const int rows = (lead + days + 6) / 7;
    // The page is a 40 px title band, a 28 px weekday row, and then the day rows, each ch tall.
    const qreal cw = 46, ch = 32, left = 10, top = 10;
    QImage img = canvas(int(left * 2 + 7 * cw), int(top + 40 + 28 + rows * ch + 10));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF page(left, top, 7 * cw, 40 + 28 + rows * ch);
    p.setPen(QPen(ArtStyle::ink(), 1.5));
    p.setBrush(Qt::white);
    p.drawRoundedRect(page, 8, 8);
    p.save();
    // The clip to the rounded page stops the band and the weekday strip from painting over its
    // corners. restore drops the clip before the title text is drawn.
    p.setClipPath(ArtStyle::rounded(page, 8));
    ArtStyle::bannerBand(p, QRectF(left, top, 7 * cw, 40));
    p.fillRect(QRectF(left, top + 40, 7 * cw, 28), QColor(232, 242, 255));
    p.restore();
    ArtStyle::text(p, QRectF(left, top, 7 * cw, 40), Qt::AlignCenter,
                   QStringLiteral("%1年%2月").arg(year).arg(month), ArtStyle::font(ArtStyle::Kai, 22, true),
                   Qt::white);
    const QStringList names{QStringLiteral("日"), QStringLiteral("一"), QStringLiteral("二"),
                            QStringLiteral("三"), QStringLiteral("四"), QStringLiteral("五"),
                            QStringLiteral("六")};
    const QColor weekend(210, 50, 50);
    for (int i = 0; i < 7; ++i)
        ArtStyle::text(p, QRectF(left + i * cw, top + 40, cw, 28), Qt::AlignCenter, names[i],
                       ArtStyle::font(ArtStyle::Kai, 17, true), i == 0 || i == 6 ? weekend : ArtStyle::ink());
    for (int d = 1; d <= days; ++d) {
        // cell counts from the page's first grid cell. Columns 0 and 6 are Sunday and Saturday,
        // drawn in the weekend red.
        const int cell = lead + d - 1;
        const int col = cell % 7;
        const QRectF r(left + col * cw, top + 68 + (cell / 7) * ch, cw, ch);
        // Hidden wins over marked: a day listed in both shows only the empty box.
        if (hidden.contains(d)) {
            p.setPen(QPen(ArtStyle::accent(0), 1.8));
            p.setBrush(QColor(255, 246, 230));
            p.drawRoundedRect(r.adjusted(10, 4, -10, -4), 4, 4);
            continue;
        }
        if (marked.contains(d)) {
            p.setPen(QPen(ArtStyle::accent(0), 2.2));
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(r.center(), 15, 13);
        }
        label(p, r, QString::number(d), 15, col == 0 || col == 6 ? weekend : ArtStyle::ink());
    }
    return img;
}

// ---------------------------------------------------------------- abacus

// "abacus 2035", "abacus 305 cols=5", "abacus 3.25": a counting frame, beads from the bottom.
QImage abacus(const QStringList& words, QString* error) {
    const Args args(words);
    if (!args.keysIn({QStringLiteral("cols")}, error))
        return {};
    // The whole part has one to nine digits and the optional decimal part one to three. No sign is
    // allowed.
    static const QRegularExpression re(QStringLiteral("^(\\d{1,9})(?:\\.(\\d{1,3}))?$"));
    const auto m = re.match(args.words.value(0));
    if (args.words.size() != 1 || !m.hasMatch())
        return fail(error, QStringLiteral("the number has up to 9 whole digits and 3 decimals"));
    QString whole = m.captured(1);
    const QString decimals = m.captured(2);
    if (args.has(QStringLiteral("cols"))) {
        bool ok = false;
        const int cols = args.value(QStringLiteral("cols")).toInt(&ok);
        if (!ok || cols < whole.size() || cols > 9)
            return fail(error, QStringLiteral("cols is at least the number's whole digits and at most 9"));
        // Pads zeros on the left to fill cols. "305 cols=5" becomes "00305", which draws empty
        // rods for 万 and 千.
        whole = whole.rightJustified(cols, QLatin1Char('0'));
    }
    // Whole and decimal columns together are limited to 9, so 8 whole digits with 2 decimals
    // fails.
    if (whole.size() + decimals.size() > 9)
        return fail(error, QStringLiteral("at most 9 columns"));
    static const QStringList places{QStringLiteral("个"),   QStringLiteral("十"),   QStringLiteral("百"),
                                    QStringLiteral("千"),   QStringLiteral("万"),   QStringLiteral("十万"),
                                    QStringLiteral("百万"), QStringLiteral("千万"), QStringLiteral("亿")};
    static const QStringList tenths{QStringLiteral("十分位"), QStringLiteral("百分位"),
                                    QStringLiteral("千分位")};
    QStringList names;
    // places is indexed from the ones column, so walking whole from its last index gives names
    // from left to right: three whole digits give 百 十 个.
    for (qsizetype i = whole.size() - 1; i >= 0; --i)
        names << places[i];
    for (qsizetype i = 0; i < decimals.size(); ++i)
        names << tenths[i];
    const QString digits = whole + decimals;
    const qreal step = 60, left = 20, beadH = 14;
    const int cols = int(digits.size());
    const qreal w = left * 2 + cols * step;
    QImage img = canvas(int(w), 232);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor wood(200, 140, 80);
    const qreal base = 180;
    for (int i = 0; i < cols; ++i) {
        const qreal x = left + step * (i + 0.5);
        p.setPen(QPen(QColor(120, 120, 130), 4, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(x, 18), QPointF(x, base));
        const int n = digits[i].digitValue();
        // For whole-number columns, the colour follows the place index, so the ones rod has the
        // same colour whatever its position on the frame.
        const QColor colour = ArtStyle::accent(int(whole.size()) - 1 - i);
        for (int b = 0; b < n; ++b) {
            // Beads stack up from the frame: bead b's bottom sits b·14 px above base, so 9 beads
            // reach 126 px up.
            const QRectF bead(x - 19, base - (b + 1) * beadH - 1, 38, beadH);
            QLinearGradient g(bead.topLeft(), bead.bottomLeft());
            g.setColorAt(0, colour.lighter(140));
            g.setColorAt(1, colour.darker(110));
            p.setPen(QPen(colour.darker(150), 1.2));
            p.setBrush(g);
            p.drawEllipse(bead);
        }
        // The three-character decimal place names get a smaller font.
        caption(p, QRectF(x - step / 2, base + 16, step, 26), names[i], names[i].size() > 2 ? 14 : 18);
    }
    p.setPen(QPen(wood.darker(140), 2));
    p.setBrush(wood);
    p.drawRoundedRect(QRectF(left - 8, base, cols * step + 16, 14), 5, 5);
    if (!decimals.isEmpty()) {
        p.setPen(Qt::NoPen);
        p.setBrush(ArtStyle::ink());
        // The decimal point is a dot under the frame, at the border between the last whole column
        // and the first decimal column.
        p.drawEllipse(QPointF(left + step * whole.size(), base + 28), 4, 4);
    }
    return img;
}

// ---------------------------------------------------------------- table

namespace {

// Tally strokes of 正 for n, five to a character.
void tally(QPainter& p, const QRectF& r, int n) {
    // Each 正 group is a 22 px square with 6 px gaps, and the groups are centred in r. k is 5 for
    // full groups and the remainder for the last, so n = 7 draws one full 正 and two strokes.
    const qreal s = 22;
    const int groups = (n + 4) / 5;
    qreal x = r.center().x() - (groups * (s + 6) - 6) / 2;
    const qreal y = r.center().y() - s / 2;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(200, 40, 40), 2.4, Qt::SolidLine, Qt::RoundCap));
    for (int g = 0; g < groups; ++g, x += s + 6) {
        const int k = qMin(5, n - g * 5);
        // The strokes follow the writing order of 正: top bar, middle vertical, right short bar,
        // left short vertical, bottom bar.
        const QLineF strokes[5] = {
            QLineF(x + 2, y + 1, x + s - 2, y + 1), QLineF(x + s / 2, y + 1, x + s / 2, y + s),
            QLineF(x + s / 2, y + s / 2, x + s - 4, y + s / 2), QLineF(x + 5, y + s / 2 + 2, x + 5, y + s),
            QLineF(x, y + s, x + s, y + s)};
        for (int i = 0; i < k; ++i)
            p.drawLine(strokes[i]);
    }
    p.restore();
}

} // namespace

// "table title=… 水果|苹果|梨 人数|5|正7": a drawn table, the first row the header.
QImage table(const QStringList& words, QString* error) {
    // A word starting with title= sets the title wherever it appears. Every other word is a row,
    // split at '|'.
    QString title;
    QList<QStringList> rows;
    for (const QString& w : words) {
        if (w.startsWith(QLatin1String("title=")))
            title = w.mid(6);
        else
            rows.append(w.split(QLatin1Char('|')));
    }
    if (rows.isEmpty() || rows.size() > 7)
        return fail(error, QStringLiteral("1 … 7 rows"));
    // The first row fixes the column count. cols > 8 is tested inside the loop, which always runs
    // because rows is not empty.
    const qsizetype cols = rows[0].size();
    for (const QStringList& r : rows)
        if (r.size() != cols || cols > 8)
            return fail(error, QStringLiteral("every row needs the same number of cells, at most 8"));
    // A cell such as "正7" draws seven tally strokes; the count has one or two digits.
    static const QRegularExpression tallyRe(QStringLiteral("^正(\\d{1,2})$"));
    QList<qreal> widths(cols, 44);
    for (const QStringList& r : rows)
        for (qsizetype c = 0; c < cols; ++c) {
            const auto t = tallyRe.match(r[c]);
            // Tally cells need 28 px per group plus 16; text cells need their Kai width plus 22.
            // Each column starts at 44 px and takes its widest cell, so "正7" needs 2·28 + 16 = 72.
            qreal w =
                t.hasMatch() ? ((t.captured(1).toInt() + 4) / 5) * 28 + 16 : textWidth(r[c], 17, true) + 22;
            // A backslash cell needs both names side by side at 14 px plus 20. This replaces the
            // width computed above, and only the first two parts are measured.
            if (r[c].contains(QLatin1Char('\\'))) {
                const QStringList two = r[c].split(QLatin1Char('\\'));
                w = textWidth(two.value(0), 14, true) + textWidth(two.value(1), 14, true) + 20;
            }
            widths[c] = qMax(widths[c], w);
        }
    qreal total = 0;
    for (qreal w : widths)
        total += w;
    if (total > 620)
        return fail(error, QStringLiteral("the table is %1 pixels wide, more than 620").arg(int(total)));
    // Rows shrink to 34 px when there are more than five. A title adds a 30 px band at the top.
    const qreal rowH = rows.size() > 5 ? 34 : 38, top = title.isEmpty() ? 8 : 38, left = 8;
    QImage img = canvas(int(total + 2 * left), int(top + rows.size() * rowH + 8));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    if (!title.isEmpty())
        caption(p, QRectF(0, 4, img.deviceIndependentSize().width(), 30), title, 19);
    // The header row is tinted across its full width, and the first column is tinted below it.
    p.fillRect(QRectF(left, top, total, rowH), QColor(225, 238, 255));
    p.fillRect(QRectF(left, top + rowH, widths[0], (rows.size() - 1) * rowH), QColor(246, 249, 255));
    p.setPen(QPen(ArtStyle::ink(), 1.4));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(left, top, total, rows.size() * rowH));
    for (int r = 1; r < rows.size(); ++r)
        p.drawLine(QPointF(left, top + r * rowH), QPointF(left + total, top + r * rowH));
    qreal x = left;
    for (qsizetype c = 0; c < cols; ++c) {
        if (c)
            p.drawLine(QPointF(x, top), QPointF(x, top + rows.size() * rowH));
        for (int r = 0; r < rows.size(); ++r) {
            const QRectF cell(x, top + r * rowH, widths[c], rowH);
            const QString& t = rows[r][c];
            const auto m = tallyRe.match(t);
            if (m.hasMatch()) {
                tally(p, cell, m.captured(1).toInt());
            } else if (t.contains(QLatin1Char('\\'))) {
                // A slashed corner: the first name upper right, the second lower left.
                const QStringList two = t.split(QLatin1Char('\\'));
                p.setPen(QPen(ArtStyle::ink(), 1.2));
                p.drawLine(cell.topLeft(), cell.bottomRight());
                ArtStyle::text(p, cell.adjusted(4, 1, -4, -rowH / 2), Qt::AlignRight | Qt::AlignVCenter,
                               two.value(0), ArtStyle::font(ArtStyle::Kai, 14, true), ArtStyle::ink());
                ArtStyle::text(p, cell.adjusted(4, rowH / 2, -4, -1), Qt::AlignLeft | Qt::AlignVCenter,
                               two.value(1), ArtStyle::font(ArtStyle::Kai, 14, true), ArtStyle::ink());
                // Puts the pen back to grid width, because the next column's divider line is drawn
                // with it.
                p.setPen(QPen(ArtStyle::ink(), 1.4));
            } else {
                caption(p, cell, t, 17);
            }
        }
        x += widths[c];
    }
    return img;
}

// ---------------------------------------------------------------- directions

namespace {

// Compass bearing in degrees clockwise from north: 东 90, 东北 45, 北偏东30° 30;
// *reference is the direction a "偏" bearing is measured from (北偏东30°: 北, 0).
bool bearing(const QString& text, double* degrees, double* reference) {
    // The eight plain names are checked first; for these the reference equals the bearing.
    static const QList<QPair<QString, double>> eight{
        {QStringLiteral("北"), 0},     {QStringLiteral("东北"), 45}, {QStringLiteral("东"), 90},
        {QStringLiteral("东南"), 135}, {QStringLiteral("南"), 180},  {QStringLiteral("西南"), 225},
        {QStringLiteral("西"), 270},   {QStringLiteral("西北"), 315}};
    for (const auto& [name, d] : eight)
        if (text == name) {
            *degrees = *reference = d;
            return true;
        }
    // A base direction, then 偏, then a second direction, then a one- or two-digit angle. The
    // degree sign is optional.
    static const QRegularExpression re(QStringLiteral("^([东南西北])偏([东南西北])(\\d{1,2})°?$"));
    const auto m = re.match(text);
    if (!m.hasMatch())
        return false;
    const auto base = [](const QString& d) {
        return d == QStringLiteral("北")   ? 0.0
               : d == QStringLiteral("东") ? 90.0
               : d == QStringLiteral("南") ? 180.0
                                           : 270.0;
    };
    const double from = base(m.captured(1)), to = base(m.captured(2));
    // diff 90 means the second direction lies clockwise from the first, 270 counter-clockwise. 0
    // or 180, as in 北偏南, is rejected, as are angles of 0 and 90 or more. 北偏东30 gives 30; 北偏西20
    // gives 340; 南偏西40 gives 220; 东偏北10 gives 80.
    const double diff = std::fmod(to - from + 360, 360);
    const double off = m.captured(3).toDouble();
    if ((diff != 90 && diff != 270) || off <= 0 || off >= 90)
        return false;
    *reference = from;
    *degrees = std::fmod(from + (diff == 90 ? off : -off) + 360, 360);
    return true;
}

const QStringList& eightNames() {
    static const QStringList names{QStringLiteral("北"),   QStringLiteral("东北"), QStringLiteral("东"),
                                   QStringLiteral("东南"), QStringLiteral("南"),   QStringLiteral("西南"),
                                   QStringLiteral("西"),   QStringLiteral("西北")};
    return names;
}

// Draws a north arrow: a vertical line with an arrowhead pointing up, and 北 above it.
void miniCompass(QPainter& p, const QPointF& c) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(ArtStyle::ink(), 2));
    p.drawLine(c + QPointF(0, 22), c - QPointF(0, 18));
    arrowHead(p, c - QPointF(0, 26), c, 12, ArtStyle::ink());
    caption(p, QRectF(c.x() - 14, c.y() - 52, 28, 24), QStringLiteral("北"), 17);
    p.restore();
}

} // namespace

// "compass hide=东南": the eight directions around a rose, some hidden behind boxes.
QImage compass(const QStringList& words, QString* error) {
    const Args args(words);
    if (!args.keysIn({QStringLiteral("hide")}, error))
        return {};
    if (!args.words.isEmpty())
        return fail(error, QStringLiteral("unexpected \"%1\"").arg(args.words[0]));
    // The value is a comma list of names from the eight; empty parts are skipped.
    const QStringList hidden = args.value(QStringLiteral("hide")).split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (const QString& h : hidden)
        if (!eightNames().contains(h))
            return fail(error, QStringLiteral("unknown direction \"%1\"").arg(h));
    QImage img = canvas(280, 280);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF c(140, 140);
    p.setPen(QPen(QColor(200, 215, 235), 2));
    p.setBrush(QColor(245, 250, 255));
    p.drawEllipse(c, 84, 84);
    // Even i are the four main directions, with long 84 px points; odd i are the diagonals, at 60
    // px. i 0 is north, drawn red. Each point is a kite from its tip through 10 px side points to
    // the centre.
    for (int i = 0; i < 8; ++i) {
        const bool main = i % 2 == 0;
        const qreal len = main ? 84 : 60;
        const QPointF tip = polar(c, len, i * 45.0);
        const QPointF side1 = polar(c, 10, i * 45.0 + 90), side2 = polar(c, 10, i * 45.0 - 90);
        p.setPen(QPen(ArtStyle::ink(), 1.2));
        p.setBrush(i == 0 ? QColor(220, 60, 60) : main ? ArtStyle::accent(5) : QColor(170, 190, 220));
        p.drawPolygon(QPolygonF({tip, side1, c, side2}));
        // Labels for the main directions sit further out than those for the diagonals.
        const QPointF at = polar(c, main ? 112 : 100, i * 45.0);
        const QRectF box(at.x() - 24, at.y() - 15, 48, 30);
        // eightNames is ordered by i·45 degrees, so each hidden name lines up with its point.
        if (hidden.contains(eightNames()[i])) {
            p.setPen(QPen(ArtStyle::accent(0), 2));
            p.setBrush(QColor(255, 246, 230));
            p.drawRoundedRect(box.adjusted(4, 1, -4, -1), 5, 5);
        } else {
            caption(p, box, eightNames()[i], 20);
        }
    }
    p.setPen(Qt::NoPen);
    p.setBrush(ArtStyle::ink());
    p.drawEllipse(c, 5, 5);
    return img;
}

// "map 学校 北=公园 东=医院:300米 北偏东30°=灯塔:20km": places around a centre, north up.
QImage map(const QStringList& words, QString* error) {
    const Args args(words);
    // keysIn is not used here, because every pair's key is a direction, and bearing checks it
    // instead.
    if (args.words.size() != 1)
        return fail(error, QStringLiteral("one centre place first, then DIR=PLACE[:DISTANCE]"));
    if (args.pairs.isEmpty() || args.pairs.size() > 8)
        return fail(error, QStringLiteral("1 … 8 places around the centre"));
    struct Place {
        double bearing, reference;
        QString name, distance;
        double length;
        bool degrees;
    };
    QList<Place> places;
    double longest = 0;
    // Takes the distance's leading number, used only for scaling; the full text, unit included,
    // stays as the label.
    static const QRegularExpression lengthRe(QStringLiteral("^(\\d+(?:\\.\\d+)?)"));
    for (const auto& [dir, rest] : args.pairs) {
        double b = 0, ref = 0;
        if (!bearing(dir, &b, &ref))
            return fail(error, QStringLiteral("unknown direction \"%1\"").arg(dir));
        const qsizetype colon = rest.indexOf(QLatin1Char(':'));
        // degrees is true for 偏 bearings, which get a reference line and an angle arc.
        Place pl{b,
                 ref,
                 colon < 0 ? rest : rest.left(colon),
                 colon < 0 ? QString() : rest.mid(colon + 1),
                 0,
                 !eightNames().contains(dir)};
        if (pl.name.isEmpty())
            return fail(error, QStringLiteral("a place needs a name: %1=NAME").arg(dir));
        const auto lm = lengthRe.match(pl.distance);
        pl.length = lm.hasMatch() ? lm.captured(1).toDouble() : 0;
        // A distance that is given but does not start with a number fails. With no distance at
        // all, length stays 0.
        if (!pl.distance.isEmpty() && pl.length <= 0)
            return fail(error,
                        QStringLiteral("distance \"%1\" does not start with a number").arg(pl.distance));
        longest = qMax(longest, pl.length);
        places.append(pl);
    }
    QImage img = canvas(560, 326);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF c(270, 163);
    const qreal radius = 132;
    miniCompass(p, QPointF(500, 80));
    const QFont f = ArtStyle::font(ArtStyle::Kai, 17, true);
    for (const Place& pl : places) {
        // Lengths are scaled so the longest reaches the full radius of 132, but never below 70% of
        // it, which keeps near places clear of the centre box. Places without a distance sit at
        // the full radius. Distances 300 and 100 give 132 and 92.4.
        const qreal r = pl.length > 0 ? qMax(0.7, pl.length / longest) * radius : radius;
        const QPointF at = polar(c, r, pl.bearing);
        p.setPen(QPen(QColor(120, 130, 160), 1.8, Qt::DashLine));
        p.drawLine(c, at);
        if (pl.degrees) {
            // The reference direction and the angle from it, as the textbook draws them.
            const double near = pl.reference;
            p.setPen(QPen(QColor(150, 160, 180), 1.2, Qt::DotLine));
            p.drawLine(c, polar(c, 70, near));
            // The span is brought into -180…180 so the arc takes the short way round: reference 0
            // with bearing 340 gives span -20.
            double from = near, span = pl.bearing - near;
            if (span > 180)
                span -= 360;
            if (span < -180)
                span += 360;
            QPainterPath arc;
            arc.moveTo(polar(c, 46, from));
            for (int i = 1; i <= 20; ++i)
                arc.lineTo(polar(c, 46, from + span * i / 20));
            p.setPen(QPen(ArtStyle::accent(4), 1.8));
            p.setBrush(Qt::NoBrush);
            p.drawPath(arc);
            // The label shows the absolute span, so -20 reads 20°.
            tag(p, polar(c, 62, from + span / 2), QStringLiteral("%1°").arg(qAbs(span)), 13,
                ArtStyle::accent(4).darker(130));
        }
        if (!pl.distance.isEmpty()) {
            // Beside the line, just short of the place.
            const QPointF along = polar(c, r - 42, pl.bearing), side = polar(QPointF(), 16, pl.bearing + 90);
            // The tag sits 42 px back from the place along the line and 16 px to the right of the
            // direction of travel (bearing + 90).
            tag(p, along + side, pl.distance, 13, QColor(90, 100, 130));
        }
        const qreal tw = textWidth(pl.name, 17, true) + 18;
        QRectF box(at.x() - tw / 2, at.y() - 15, tw, 30);
        // The box is kept 4 px inside the image, so places near the edge stay readable.
        box.moveLeft(qBound(4.0, box.left(), img.deviceIndependentSize().width() - box.width() - 4));
        box.moveTop(qBound(4.0, box.top(), img.deviceIndependentSize().height() - box.height() - 4));
        p.setPen(QPen(ArtStyle::accent(1).darker(130), 1.8));
        p.setBrush(QColor(236, 250, 236));
        p.drawRoundedRect(box, 8, 8);
        ArtStyle::text(p, box, Qt::AlignCenter, pl.name, f, ArtStyle::ink());
    }
    // The centre is drawn last, so its box lies over the lines that meet at c.
    const QString centre = args.words[0];
    const qreal tw = textWidth(centre, 18, true) + 22;
    const QRectF box(c.x() - tw / 2, c.y() - 16, tw, 32);
    p.setPen(QPen(QColor(200, 40, 40), 2));
    p.setBrush(QColor(255, 238, 232));
    p.drawRoundedRect(box, 9, 9);
    ArtStyle::text(p, box, Qt::AlignCenter, centre, ArtStyle::font(ArtStyle::Kai, 18, true), ArtStyle::ink());
    return img;
}

} // namespace QuestionArt::Kit
