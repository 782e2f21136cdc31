// Tables, charts and number tools of the tip pictures.

#include "TipThings.h"

#include <QtMath>
#include <algorithm>

namespace Tip {

// Column widths are shares of r.width() by weight, the column count comes from the first row, and
// every row gets the same height. Example: three columns with colWeights {2} are padded to {2, 1,
// 1}, total 4, so the first column takes half the width. Each column is drawn top to bottom with
// its optional fill, then its text, then the divider on its right.
void table(QPainter& p, const QRectF& r, const QList<QStringList>& rows, qreal px,
           const std::function<QColor(int, int)>& fill, const QList<qreal>& colWeights) {
    // An empty table draws nothing, which also keeps the row height below from dividing by zero.
    if (rows.isEmpty())
        return;
    // Rows shorter than the first leave their extra cells blank through the size check further
    // down; entries past the first row's length are never drawn.
    const int cols = int(rows.first().size());
    QList<qreal> weights = colWeights;
    while (weights.size() < cols)
        weights << 1;
    qreal total = 0;
    for (int i = 0; i < cols; ++i)
        total += weights[i];
    const qreal rh = r.height() / rows.size();
    // White background and outline first; the outline is drawn again at the end with an invalid
    // fill so it lies on top of the cell fills and dividers.
    box(p, r, Qt::white, kInk, 0, 1.5);
    qreal x = r.left();
    for (int c = 0; c < cols; ++c) {
        const qreal cw = r.width() * weights[c] / total;
        for (int j = 0; j < rows.size(); ++j) {
            const QRectF cell(x, r.top() + j * rh, cw, rh);
            // The fill callback is optional and is called as (column, row); an invalid colour
            // leaves that cell white.
            const QColor f = fill ? fill(c, j) : QColor();
            if (f.isValid())
                shape(p, QPolygonF(cell), f, kInk, 0);
            if (c < rows[j].size())
                formula(p, cell.center(), rows[j][c], px, kInk, Qt::AlignCenter, false);
        }
        x += cw;
        // No divider after the last column, since the outer border already closes the right edge.
        if (c < cols - 1)
            line(p, {x, r.top()}, {x, r.bottom()}, kInk, 1);
    }
    // Horizontal rules start at row 1 because the top edge belongs to the border.
    for (int j = 1; j < rows.size(); ++j)
        line(p, {r.left(), r.top() + j * rh}, {r.right(), r.top() + j * rh}, kInk, 1);
    box(p, r, QColor(), kInk, 0, 1.5);
}

namespace {

// Axes with a title, value gridlines and category slots; returns the plot rectangle.
QRectF axes(QPainter& p, const QRectF& r, const QString& title, qreal from, qreal step, qreal top,
            const QString& unit) {
    // The plot is inset 26 px on the left for value labels, 6 px on the right, 22 px at the bottom
    // for category names, and 14 px at the top, or 30 px when a title needs room.
    const QRectF plot(r.left() + 26, r.top() + (title.isEmpty() ? 14 : 30), r.width() - 32,
                      r.height() - (title.isEmpty() ? 14 : 30) - 22);
    if (!title.isEmpty())
        label(p, {r.center().x(), r.top() + 10}, title, 15);
    // The 1e-9 slack keeps the top value when repeated addition of step lands a hair past it.
    // Example: from 0, step 5, top 20 gives labels 0, 5, 10, 15 and 20.
    for (qreal v = from; v <= top + 1e-9; v += step) {
        // Linear map: from sits on the plot bottom and top on its upper edge.
        const qreal y = plot.bottom() - (v - from) / (top - from) * plot.height();
        // No gridline at the first value, where the x axis is drawn.
        if (v > from)
            line(p, {plot.left(), y}, {plot.right(), y}, QColor(205, 215, 230), 1);
        note(p, {plot.left() - 3, y}, QString::number(v), 10, kInk, Qt::AlignRight | Qt::AlignVCenter, false);
    }
    // The value axis overshoots the plot top by 8 px for its arrowhead, and the unit is written
    // beside that tip.
    arrow(p, {plot.left(), plot.bottom()}, {plot.left(), plot.top() - 8}, kInk, 1.5, 6);
    line(p, {plot.left(), plot.bottom()}, {plot.right(), plot.bottom()}, kInk, 1.5);
    if (!unit.isEmpty())
        note(p, {plot.left() + 4, plot.top() - 8}, unit, 10, kInk, Qt::AlignLeft | Qt::AlignVCenter);
    return plot;
}

} // namespace

// Bars always start at zero, and values is indexed once per category, so it needs at least
// cats.size() entries. Each bar fills the middle 56% of its slot with 22% free on each side.
// Example: a 300 px plot with three categories gives 100 px slots and a bar from 22 to 78 px
// within each; a value of half of top reaches half the plot height.
void barChart(QPainter& p, const QRectF& r, const QString& title, const QStringList& cats,
              const QList<qreal>& values, qreal step, qreal top, const QString& unit,
              const QList<QColor>& colours) {
    const QRectF plot = axes(p, r, title, 0, step, top, unit);
    const qreal slot = plot.width() / cats.size();
    for (int i = 0; i < cats.size(); ++i) {
        const qreal h = values[i] / top * plot.height();
        const QRectF bar(plot.left() + slot * i + slot * 0.22, plot.bottom() - h, slot * 0.56, h);
        // Categories past the end of colours fall back to rainbow with odd indices.
        const QColor col = i < colours.size() ? colours[i] : rainbow(i * 2 + 1);
        box(p, bar, col, col.darker(130), 2, 1.2);
        // Value just above the bar, category name 10 px below the baseline.
        note(p, {bar.center().x(), bar.top() - 7}, QString::number(values[i]), 11, kInk);
        note(p, {bar.center().x(), plot.bottom() + 10}, cats[i], 11, kInk);
    }
}

// Unlike bars, points map from the lower bound from, so the value axis may start above zero; each
// point sits in the centre of its category slot.
void lineChart(QPainter& p, const QRectF& r, const QString& title, const QStringList& cats,
               const QList<qreal>& values, qreal from, qreal step, qreal top, const QString& unit) {
    const QRectF plot = axes(p, r, title, from, step, top, unit);
    const qreal slot = plot.width() / cats.size();
    QPolygonF pts;
    for (int i = 0; i < cats.size(); ++i) {
        const QPointF pt(plot.left() + slot * (i + 0.5),
                         plot.bottom() - (values[i] - from) / (top - from) * plot.height());
        pts << pt;
        note(p, {pt.x(), plot.bottom() + 10}, cats[i], 10, kInk);
    }
    // save and restore keep the thicker red pen from reaching later drawing.
    p.save();
    p.setPen(QPen(kRed, 2.2));
    p.drawPolyline(pts);
    p.restore();
    // Markers and their values go on after the polyline so the line does not cross them.
    for (int i = 0; i < pts.size(); ++i) {
        circle(p, pts[i], 3.5, Qt::white, kRed, 1.8);
        note(p, pts[i] + QPointF(0, -10), QString::number(values[i]), 10, kInk);
    }
}

// Each sector's sweep is its share of 360 degrees, and at accumulates so sectors follow one
// another without gaps. Example: parts {1, 1, 2} give sweeps of 90, 90 and 180 starting at 0, 90
// and 180. Missing colours fall back to a softened rainbow colour, and labels sit at 60% of the
// radius on each sector's middle angle.
void pie(QPainter& p, QPointF c, qreal r, const QList<qreal>& parts, const QStringList& labels,
         const QList<QColor>& colours) {
    qreal total = 0;
    for (qreal v : parts)
        total += v;
    qreal at = 0;
    for (int i = 0; i < parts.size(); ++i) {
        const qreal span = parts[i] / total * 360;
        const QColor col = i < colours.size() ? colours[i] : soft(rainbow(i * 2 + 1), 0.3);
        sector(p, c, r, at, span, col, Qt::white, 2);
        if (i < labels.size())
            label(p, polar(c, r * 0.6, at + span / 2), labels[i], 12, kInk);
        at += span;
    }
}

// Ticks go at every whole step from from to to, placed through the returned NumberLine's x
// mapping, which callers reuse for jumps. The shaft overshoots by 8 px on the left and 14 px on
// the right for the arrowhead.
NumberLine numberLine(QPainter& p, qreal x0, qreal x1, qreal y, qreal from, qreal to, qreal labelEvery,
                      const QColor& c, qreal px) {
    const NumberLine l{x0, x1, y, from, to};
    arrow(p, {x0 - 8, y}, {x1 + 14, y}, c, 2, 8);
    for (qreal v = from; v <= to + 1e-9; v += 1) {
        // fmod keeps the sign of v, so negative values need qAbs. Example: labelEvery 5 makes -10,
        // -5, 0 and 5 major with 5 px ticks, while -7 gives -2 and stays minor with a 3 px tick.
        const bool major = qAbs(std::fmod(v, labelEvery)) < 1e-9;
        line(p, {l.x(v), y - (major ? 5 : 3)}, {l.x(v), y}, c, 1.5);
        // Labels swap the ASCII hyphen of negative numbers for a full-width hyphen-minus.
        if (major)
            note(p, {l.x(v), y + px * 0.5 + 4}, QString::number(v).replace(u'-', u'－'), px, c);
    }
    return l;
}

// The bow is 45% of the horizontal distance, and its sign flips when either the direction or the
// side flips: forward jumps above and backward jumps below get +bow, the other two -bow. Both ends
// are lifted 3 px off the line toward the chosen side.
void jump(QPainter& p, const NumberLine& l, qreal a, qreal b, const QColor& c, bool above) {
    const qreal bow = qAbs(l.x(b) - l.x(a)) * 0.45;
    curveArrow(p, {l.x(a), l.y - (above ? 3 : -3)}, {l.x(b), l.y - (above ? 3 : -3)},
               (b > a) == above ? bow : -bow, c, 1.8, 6);
}

// A translucent black disc 2 px lower and 2 px wider gives the face a shadow; rim and hand widths
// grow with r but never fall below fixed minimums.
void clock(QPainter& p, QPointF c, qreal r, int hour, int minute, bool seconds, bool minuteTicks,
           bool numbers, const QColor& rim) {
    circle(p, c + QPointF(0, 2), r + 2, QColor(0, 0, 0, 30), Qt::transparent, 0);
    circle(p, c, r, Qt::white, rim, qMax(3.0, r / 10));
    // Minute ticks skip every fifth position, where the longer hour ticks go.
    if (minuteTicks)
        for (int i = 0; i < 60; ++i)
            if (i % 5)
                line(p, polar(c, r * 0.86, i * 6), polar(c, r * 0.8, i * 6), kGrey, 1);
    for (int i = 0; i < 12; ++i) {
        line(p, polar(c, r * 0.86, i * 30), polar(c, r * 0.74, i * 30), kInk, 2);
        // Small faces keep only the quarter numbers, so that they stay legible.
        if (numbers && (r >= 45 || i % 3 == 0))
            label(p, polar(c, r * (r >= 45 ? 0.6 : 0.56), i * 30), QString::number(i ? i : 12),
                  r >= 45 ? r * 0.2 : qMax(10.0, r * 0.3), kInk, Qt::AlignCenter, false);
    }
    // The hour hand advances half a degree per minute. Example: 3:30 gives 3 * 30 + 30 * 0.5 = 105
    // degrees, halfway from the 3 toward the 4; hour 15 gives the same as 3.
    const qreal hourDeg = (hour % 12) * 30 + minute * 0.5;
    line(p, c, polar(c, r * 0.45, hourDeg), kInk, qMax(3.0, r / 14));
    line(p, c, polar(c, r * 0.7, minute * 6), kBlue.darker(120), qMax(2.2, r / 20));
    // The second hand uses a fixed 120 degrees (20 * 6), with its short tail drawn 180 degrees
    // opposite.
    if (seconds)
        line(p, polar(c, r * 0.15, 180 + 20 * 6), polar(c, r * 0.8, 20 * 6), kRed, 1.2);
    dot(p, c, qMax(2.5, r / 18), kRed);
}

// firstWeekday is the column of day 1, counted from the weekday shown first in the header. The
// height below the title band is split into rows + 1 equal parts, the first for the weekday names.
// Example: firstWeekday 3 and 31 days give (3 + 31 + 6) / 7 = 5 week rows; day 10 lands in slot
// 12, column 5 of the second week row.
void calendarPage(QPainter& p, const QRectF& r, const QString& title, int firstWeekday, int days,
                  const std::function<QColor(int)>& mark, bool numbers) {
    box(p, r, Qt::white, kInk, 4, 1.5);
    // The title band takes 17% of the height, capped at 24 px.
    const qreal head = qMin(24.0, r.height() * 0.17);
    const QRectF band(r.left(), r.top(), r.width(), head);
    box(p, band, kRed, kRed.darker(120), 4, 1);
    label(p, band.center(), title, head * 0.62, Qt::white, Qt::AlignCenter, false);
    const int rows = (firstWeekday + days + 6) / 7;
    const qreal cw = r.width() / 7, ch = (r.height() - head) / (rows + 1);
    const QString week = QStringLiteral("日一二三四五六");
    const qreal px = qMin(ch * 0.6, cw * 0.5);
    // Columns 0 and 6 get red names, the rest ink; each name is one character taken by mid.
    for (int i = 0; i < 7; ++i)
        note(p, {r.left() + cw * (i + 0.5), r.top() + head + ch / 2}, week.mid(i, 1), px,
             i == 0 || i == 6 ? kRed : kInk, Qt::AlignCenter, false);
    for (int d = 1; d <= days; ++d) {
        const int slot = firstWeekday + d - 1;
        const QRectF cell(r.left() + cw * (slot % 7), r.top() + head + ch * (slot / 7 + 1), cw, ch);
        // The mark callback is optional and called per day; an invalid colour leaves the day
        // plain, a valid one draws an inset box with a softened fill.
        const QColor m = mark ? mark(d) : QColor();
        if (m.isValid())
            box(p, cell.adjusted(1, 1, -1, -1), soft(m, 0.6), m, 3, 1.2);
        if (numbers)
            note(p, cell.center(), QString::number(d), px, kInk, Qt::AlignCenter, false);
    }
}

// The tube is centred 30% across r with a bulb of radius 32% of the width at its foot; y maps from
// to the tube's lower end just above the bulb and to to 6 px below r's top. The red column runs
// from y(value) down into the bulb, which is drawn over it.
void thermometer(QPainter& p, const QRectF& r, int from, int to, qreal value, int labelEvery) {
    const qreal bulbR = r.width() * 0.32;
    const qreal tubeW = r.width() * 0.28;
    const qreal x = r.left() + r.width() * 0.3;
    const qreal top = r.top() + 6, bottom = r.bottom() - bulbR * 2 - 2;
    auto y = [&](qreal v) { return bottom - (v - from) / (to - from) * (bottom - top); };
    box(p, QRectF(x - tubeW / 2, r.top(), tubeW, r.height() - bulbR), Qt::white, kInk, tubeW / 2, 1.5);
    box(p, QRectF(x - tubeW / 4, y(value), tubeW / 2, r.bottom() - bulbR - y(value)), kRed, kRed, 1, 0);
    circle(p, {x, r.bottom() - bulbR}, bulbR, kRed, kInk, 1.5);
    for (int v = from; v <= to; ++v) {
        const bool major = v % labelEvery == 0;
        // For ranges wider than 40 only even minor ticks are kept; v % 2 is -1 for odd negatives,
        // which still counts as true. Example: -20 to 50 with labelEvery 10 skips -7 and 3 but
        // keeps -6 and 10.
        if (!major && (to - from > 40 ? v % 2 : 0))
            continue;
        line(p, {x + tubeW / 2, y(v)}, {x + tubeW / 2 + (major ? 8 : 4), y(v)}, kInk, major ? 1.4 : 0.8);
        if (major)
            note(p, {x + tubeW / 2 + 11, y(v)}, QString::number(v).replace(u'-', u'－'), 10, kInk,
                 Qt::AlignLeft | Qt::AlignVCenter, false);
    }
    // A red line marks zero when the range crosses it.
    if (from < 0 && to > 0)
        line(p, {x - tubeW / 2 - 4, y(0)}, {x + tubeW / 2 + 8, y(0)}, kRed, 2);
}

// Each whole unit is split into minor steps across the bar, padded 8 px at both ends. Example: 0
// to 10 with minor 10 gives n = 100: tall ticks at i = 0, 10, ..., medium ones at i = 5, 15, ...
// because minor is even, and short ones elsewhere.
void rulerBar(QPainter& p, const QRectF& r, int from, int to, int labelEvery, int minor,
              const QString& unit) {
    box(p, r, QColor(255, 236, 160), kInk, 3, 1.5);
    const qreal left = r.left() + 8, right = r.right() - 8;
    const int n = (to - from) * minor;
    for (int i = 0; i <= n; ++i) {
        const qreal x = left + (right - left) * i / n;
        const bool major = i % minor == 0, half = minor % 2 == 0 && i % (minor / 2) == 0;
        line(p, {x, r.top()},
             {x, r.top() + (major  ? r.height() * 0.45
                            : half ? r.height() * 0.32
                                   : r.height() * 0.2)},
             kInk, major ? 1.3 : 0.8);
        // A major tick is labelled only when its value from + i / minor is a multiple of
        // labelEvery.
        if (major && ((i / minor + from) % labelEvery == 0))
            note(p, {x, r.top() + r.height() * 0.72}, QString::number(i / minor + from), 10, kInk,
                 Qt::AlignCenter, false);
    }
    if (!unit.isEmpty())
        note(p, {r.right() - 4, r.bottom() - 7}, unit, 9, kInk, Qt::AlignRight | Qt::AlignVCenter, false);
}

// Digits are right-aligned on the rods and leading rods without a digit show 0. Example: 5 rods
// with digits {3, 7} leave rods 0 to 2 at 0, rod 3 at 3 and rod 4 at 7. The beam sits 34% down the
// inner frame, and each bead is a hexagon 2 * bh tall and bw wide.
void abacus(QPainter& p, const QRectF& r, int rods, const QList<int>& digits) {
    box(p, r, QColor(140, 80, 40), QColor(90, 50, 25), 5, 2);
    const QRectF in = r.adjusted(8, 8, -8, -8);
    box(p, in, QColor(255, 246, 226), QColor(90, 50, 25), 2, 1);
    const qreal beamY = in.top() + in.height() * 0.34;
    const qreal dx = in.width() / rods;
    // Beads sized so that two fit above the beam and five below, each side with a gap of one bead.
    const qreal bh = std::min({dx * 0.3, (beamY - in.top() - 4) / 7, (in.bottom() - beamY - 4) / 13}),
                bw = dx * 0.82;
    for (int i = 0; i < rods; ++i) {
        const qreal x = in.left() + dx * (i + 0.5);
        line(p, {x, in.top()}, {x, in.bottom()}, QColor(120, 90, 60), 1.5);
        const int digitIndex = i - (rods - int(digits.size()));
        const int d = digitIndex >= 0 ? digits[digitIndex] : 0;
        // A digit splits into the upper five-bead and ones lower beads. Example: 7 gives five true
        // and ones 2.
        const bool five = d >= 5;
        const int ones = d % 5;
        auto bead = [&](qreal cy) {
            QPainterPath path;
            path.moveTo(x - bw / 2, cy);
            path.lineTo(x - bw / 6, cy - bh);
            path.lineTo(x + bw / 6, cy - bh);
            path.lineTo(x + bw / 2, cy);
            path.lineTo(x + bw / 6, cy + bh);
            path.lineTo(x - bw / 6, cy + bh);
            path.closeSubpath();
            shape(p, path, QColor(170, 60, 40), QColor(90, 30, 20), 1);
        };
        // Upper beads: one counts five when pushed down to the beam.
        bead(in.top() + bh + 1);
        // The second upper bead stops 1 px above the beam for five, otherwise it rests just below
        // the first bead.
        bead(five ? beamY - bh - 1 : in.top() + 3 * bh + 2);
        for (int k = 0; k < 5; ++k) {
            // Counted beads stack down from the beam and the rest stack up from the bottom, each 2
            // * bh + 1 apart, leaving the gap between the two groups.
            const bool up = k < ones;
            const qreal y =
                up ? beamY + bh + 1 + k * (2 * bh + 1) : in.bottom() - bh - 1 - (4 - k) * (2 * bh + 1);
            bead(y);
        }
    }
    // The beam is drawn last so it covers the rods and bead edges where they meet it.
    box(p, QRectF(in.left(), beamY - 2.5, in.width(), 5), QColor(90, 50, 25), QColor(90, 50, 25), 1, 0);
}

// Rods are spread evenly over r's width above a 16 px base. beads.value(i) yields 0 past the
// list's end, so rods without a count stay empty; each bead is 8 px tall and sits 8.5 px above the
// one below.
void counter(QPainter& p, const QRectF& r, const QStringList& names, const QList<int>& beads,
             const QColor& bead) {
    const qreal baseH = 16;
    box(p, QRectF(r.left(), r.bottom() - baseH, r.width(), baseH), kWood, kBrown, 3, 1.5);
    const qreal dx = r.width() / names.size();
    for (int i = 0; i < names.size(); ++i) {
        const qreal x = r.left() + dx * (i + 0.5);
        line(p, {x, r.top()}, {x, r.bottom() - baseH}, kGrey, 2.5);
        for (int k = 0; k < beads.value(i); ++k)
            p.save(), p.setPen(QPen(bead.darker(140), 1)), p.setBrush(bead),
                p.drawEllipse(QRectF(x - 11, r.bottom() - baseH - 8 - k * 8.5, 22, 8)), p.restore();
        label(p, {x, r.bottom() - baseH / 2}, names[i], 12, kInk, Qt::AlignCenter, false);
    }
}

} // namespace Tip
