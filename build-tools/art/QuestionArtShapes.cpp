// Question pictures of geometry: angles, plane figures with their measures,
// figures on square grids, solids with labelled edges and stacks of cubes.

#include "ArtStyle.h"
#include "QuestionArtKit.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>
#include <cmath>
#include <functional>

namespace QuestionArt::Kit {

namespace {

// Alpha 70 of 255 keeps the fill of plane figures translucent; drawFigure uses it as its default
// brush and circle sets it by hand.
const QColor kFigure(120, 180, 240, 70); // fill of plane figures
const QColor kEdge(40, 80, 160);         // their outline
// One colour marks every measure: side and height labels, angle arcs, dashed heights, radius lines
// and dimension arrows.
QColor measureColour() {
    return QColor(200, 70, 40);
}

// Figure coordinates (y up) mapped into a picture with a margin for labels.
struct Fit {
    // s is pixels per figure unit, (ox, oy) is the pixel position of the figure origin, and w, h
    // are the picture size in pixels; operator() negates y because figure y grows upward while
    // pixel y grows downward.
    qreal s = 1, ox = 0, oy = 0;
    int w = 0, h = 0;
    QPointF operator()(const QPointF& u) const { return {ox + u.x() * s, oy - u.y() * s}; }
};

// The scale is the smallest of maxW over the width, maxH over the height and maxScale, so the
// figure fits both ways and small figures are not blown up past maxScale. Example with (0,0),
// (5,0), (2,3), maxW 400, maxH 230, margin 46, maxScale 80: 400/5 = 80 and 230/3 ≈ 76.7 give s ≈
// 76.7, a picture about 475 by 322 pixels. Each caller here passes at least three points.
Fit fitPoints(const QList<QPointF>& pts, qreal maxW, qreal maxH, qreal margin, qreal maxScale = 1e9) {
    // The start values lie beyond any real coordinate, so the first point sets all four bounds.
    qreal x0 = 1e18, x1 = -1e18, y0 = 1e18, y1 = -1e18;
    for (const QPointF& q : pts) {
        x0 = qMin(x0, q.x());
        x1 = qMax(x1, q.x());
        y0 = qMin(y0, q.y());
        y1 = qMax(y1, q.y());
    }
    Fit f;
    // A flat extent, for example all points on one horizontal line, is raised to 1e-9 so the
    // divisions below stay finite; maxScale then caps the huge quotient.
    const qreal w = qMax(1e-9, x1 - x0), h = qMax(1e-9, y1 - y0);
    f.s = qMin(maxScale, qMin(maxW / w, maxH / h));
    f.w = int(w * f.s + 2 * margin);
    f.h = int(h * f.s + 2 * margin);
    // The smallest x lands on the left margin and the largest y, the top of the figure, lands on
    // the top margin.
    f.ox = margin - x0 * f.s;
    f.oy = margin + y1 * f.s;
    return f;
}

// A zero vector comes back unchanged instead of being divided by its zero length.
QPointF unit(const QPointF& v) {
    const qreal l = std::hypot(v.x(), v.y());
    return l > 0 ? v / l : v;
}

// The mean of the vertices, not the area centroid; callers use it as a point inside the figure to
// tell outward from inward. An empty polygon gives (0, 0).
QPointF centroid(const QPolygonF& poly) {
    QPointF c;
    for (const QPointF& q : poly)
        c += q;
    return poly.isEmpty() ? c : c / poly.size();
}

// Round joins keep sharp corners from spiking past the outline; drawQuad calls this a second time
// with Qt::NoBrush to redraw only the outline over its grid lines.
void drawFigure(QPainter& p, const QPolygonF& poly, const QBrush& fill = kFigure) {
    p.setPen(QPen(kEdge, 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(fill);
    p.drawPolygon(poly);
}

// A measure beside the side a–b, outside the figure whose centre is `inside`.
void sideLabel(QPainter& p, const QPointF& a, const QPointF& b, const QPointF& inside, const QString& text,
               qreal off = 16) {
    // An empty text, as for a side with no measure, draws nothing.
    if (text.isEmpty())
        return;
    const QPointF mid = (a + b) / 2;
    // The normal is the side direction turned a quarter; it is flipped when it points toward
    // `inside`, so the label lands on the far side of the edge. For convex figures the centroid
    // lies inside, which makes this reliable.
    QPointF n = unit(QPointF(-(b - a).y(), (b - a).x()));
    if (QPointF::dotProduct(n, mid - inside) < 0)
        n = -n;
    // |n.x| is near 1 beside a vertical side and near 0 beside a horizontal one, so wide text is
    // pushed further out only where its width would overlap the edge. Example: a 40 pixel label
    // beside a vertical side sits 16 + 14 = 30 pixels off the middle.
    const qreal extra = std::abs(n.x()) * textWidth(text, 16) * 0.35;
    tag(p, mid + n * (off + extra), text, 16, measureColour());
}

// Each name sits 16 pixels beyond its corner on the ray from the centroid; names past the last
// corner are ignored and missing names leave corners bare.
void vertexNames(QPainter& p, const QPolygonF& poly, const QStringList& names) {
    const QPointF c = centroid(poly);
    for (int i = 0; i < poly.size() && i < names.size(); ++i) {
        const QPointF at = poly[i] + unit(poly[i] - c) * 16;
        label(p, QRectF(at.x() - 14, at.y() - 12, 28, 24), names[i], 17, kEdge.darker(120));
    }
}

// With a comma the text splits into names that may be longer than one letter ("A,B,C"); without
// one, each character is a name ("ABC" gives A, B, C). An empty text yields an empty list.
QStringList nameList(const QString& text) {
    if (text.contains(QLatin1Char(',')))
        return text.split(QLatin1Char(','));
    QStringList out;
    for (const QChar ch : text)
        out << QString(ch);
    return out;
}

// A dashed height from `top` down to the line through a and b, with its right-angle mark;
// the base is extended dashed when the foot falls outside it.
QPointF heightLine(QPainter& p, const QPointF& top, const QPointF& a, const QPointF& b) {
    // d runs along the base from a to b; the foot is the projection of `top` onto that line.
    const QPointF d = unit(b - a);
    const QPointF foot = a + d * QPointF::dotProduct(top - a, d);
    // t is the foot's distance from a along the base and len the base's length, so t < 0 or t >
    // len means the foot falls beyond an end.
    const qreal t = QPointF::dotProduct(foot - a, d), len = QPointF::dotProduct(b - a, d);
    p.setPen(QPen(kEdge, 1.6, Qt::DashLine));
    // The base is continued dashed from a to 8 pixels past the foot, so the height meets a drawn
    // line.
    if (t < 0)
        p.drawLine(foot - d * 8, a);
    if (t > len)
        p.drawLine(b, foot + d * 8);
    p.setPen(QPen(measureColour(), 2, Qt::DashLine));
    p.drawLine(top, foot);
    // The square mark opens toward the longer part of the base: a foot in the first half points it
    // toward b, otherwise toward a. The foot is returned so triangle can tell which corner the
    // height already marks.
    rightAngle(p, foot, top, t < len / 2 ? b : a, 10);
    return foot;
}

// The arc of the angle at v between the directions to a and b (the smaller side), and its label.
void angleMark(QPainter& p, const QPointF& v, const QPointF& a, const QPointF& b, const QString& text,
               qreal radius = 24) {
    // y is negated because pixel y grows downward, giving counter-clockwise degrees from the
    // positive x axis as QPainterPath arcs expect.
    const qreal a1 = qRadiansToDegrees(std::atan2(-(a - v).y(), (a - v).x()));
    const qreal a2 = qRadiansToDegrees(std::atan2(-(b - v).y(), (b - v).x()));
    // The sweep is brought into (−180, 180] so the arc takes the smaller side. Example: a1 = 350
    // and a2 = 10 give −340, raised to +20.
    qreal sweep = a2 - a1;
    while (sweep > 180)
        sweep -= 360;
    while (sweep < -180)
        sweep += 360;
    // Within half a degree of 90 a square mark replaces the arc, so right angles computed with
    // rounding still read as right.
    if (std::abs(std::abs(sweep) - 90) < 0.5) {
        rightAngle(p, v, a, b, 13);
    } else {
        QPainterPath arc;
        // arcMoveTo starts the path on the circle, so no line is drawn from the box corner to the
        // arc.
        arc.arcMoveTo(QRectF(v.x() - radius, v.y() - radius, 2 * radius, 2 * radius), a1);
        arc.arcTo(QRectF(v.x() - radius, v.y() - radius, 2 * radius, 2 * radius), a1, sweep);
        p.setPen(QPen(measureColour(), 1.8));
        p.setBrush(Qt::NoBrush);
        p.drawPath(arc);
    }
    if (!text.isEmpty()) {
        // The label sits on the bisector, and its distance grows with 0.4 of the text width so
        // long labels clear the arc.
        const qreal mid = qDegreesToRadians(a1 + sweep / 2);
        const qreal r = radius + 10 + textWidth(text, 15) * 0.4;
        tag(p, v + QPointF(std::cos(mid), -std::sin(mid)) * r, text, 15, measureColour());
    }
}

// The result is true when something is wrong, the reverse of keysIn. Each bare word must be one of
// `flags`; the first stray one is named in *error.
bool badKeys(const Args& args, const QStringList& keys, const QStringList& flags, QString* error) {
    if (!args.keysIn(keys, error))
        return true;
    for (const QString& w : args.words)
        if (!flags.contains(w)) {
            *error = QStringLiteral("unexpected \"%1\"").arg(w);
            return true;
        }
    return false;
}

// The value of `key` goes through measure(); when it fails, *error names the key and the accepted
// forms. The result is m->ok, so callers can chain these checks with ||.
bool measureOf(const Args& args, const QString& key, Measure* m, QString* error) {
    *m = measure(args.value(key));
    if (!m->ok)
        *error = QStringLiteral("%1 wants a positive number, as 6, ?6 or _6").arg(key);
    return m->ok;
}

QString unitOf(const Args& args) {
    return args.value(QStringLiteral("unit"));
}

} // namespace

// ---------------------------------------------------------------- angles

namespace {

// r is the outer radius and `turn` rotates the base line; at(deg, rad) gives the point at angle
// turn + deg on a circle of radius rad around v, with y negated for pixels.
void protractor(QPainter& p, const QPointF& v, qreal turn, qreal r) {
    const auto at = [&](qreal deg, qreal rad) {
        const qreal a = qDegreesToRadians(turn + deg);
        return v + QPointF(std::cos(a), -std::sin(a)) * rad;
    };
    // The half disc is 181 points one degree apart, closed along the diameter.
    QPainterPath half;
    half.moveTo(at(0, r));
    for (int d = 1; d <= 180; ++d)
        half.lineTo(at(d, r));
    half.closeSubpath();
    p.setPen(QPen(QColor(70, 130, 200), 1.5));
    p.setBrush(QColor(170, 215, 250, 110));
    p.drawPath(half);
    p.setBrush(Qt::NoBrush);
    // A second, unfilled half circle at 0.26 r carries the short inner ticks.
    QPainterPath inner;
    inner.moveTo(at(0, r * 0.26));
    for (int d = 1; d <= 180; ++d)
        inner.lineTo(at(d, r * 0.26));
    p.drawPath(inner);
    for (int d = 0; d <= 180; ++d) {
        // Ticks are 14 pixels every 10°, 10 pixels every 5° and 5 pixels at every other degree,
        // thicker at the tens.
        const qreal len = d % 10 == 0 ? 14 : d % 5 == 0 ? 10 : 5;
        p.setPen(QPen(QColor(40, 70, 120), d % 10 == 0 ? 1.3 : 0.8));
        p.drawLine(at(d, r), at(d, r - len));
        if (d % 10 == 0) {
            p.drawLine(at(d, r * 0.26), at(d, r * 0.26 + 5));
            // The end numbers sit a little above the base line, clear of it.
            const qreal shown = qBound(3.5, qreal(d), 176.5);
            // The outer row, at r − 25, shows 180 − d and the inner row, at r − 44, shows d, so
            // the two scales read in opposite directions. Example d = 30: the outer number is 150,
            // the inner 30.
            const QPointF o = at(shown, r - 25), i = at(shown, r - 44);
            label(p, QRectF(o.x() - 14, o.y() - 8, 28, 16), QString::number(180 - d), 11,
                  QColor(30, 60, 140));
            label(p, QRectF(i.x() - 14, i.y() - 7, 28, 14), QString::number(d), 10, QColor(200, 50, 50));
        }
    }
    // The base line is drawn last so it lies over the ends of the ticks at 0° and 180°.
    p.setPen(QPen(QColor(40, 70, 120), 1.2));
    p.drawLine(at(0, r), at(180, r));
}

// One angle at v: its first side along `turn`, the second `deg` further, counter-clockwise.
void drawAngle(QPainter& p, const QPointF& v, qreal turn, qreal deg, qreal len, const QString& text,
               const QStringList& names) {
    // dir gives the unit vector for an angle in degrees with y negated for pixels, matching the
    // arc angles QPainterPath uses.
    const auto dir = [](qreal a) {
        const qreal r = qDegreesToRadians(a);
        return QPointF(std::cos(r), -std::sin(r));
    };
    const QPointF e1 = v + dir(turn) * len, e2 = v + dir(turn + deg) * len;
    p.setPen(QPen(ArtStyle::ink(), 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(v, e1);
    p.drawLine(v, e2);
    // The arc radius is 30 pixels for long sides and 18 otherwise; a single angle has sides of 150
    // or 200 pixels, the numbered row 62.
    const qreal r = len > 100 ? 30 : 18;
    // Only an exact 90 gets the square mark here; angleMark allows half a degree.
    if (std::abs(deg - 90) < 1e-6) {
        rightAngle(p, v, e1, e2, len > 100 ? 16 : 11);
    } else {
        QPainterPath arc;
        const QRectF box(v.x() - r, v.y() - r, 2 * r, 2 * r);
        arc.arcMoveTo(box, turn);
        arc.arcTo(box, turn, deg);
        p.setPen(QPen(measureColour(), 2));
        p.setBrush(Qt::NoBrush);
        p.drawPath(arc);
        // A full turn of 359.9° or more gets an arrow head at the start of its arc.
        if (deg >= 359.9)
            arrowHead(p, box.center() + dir(turn) * r, box.center() + dir(turn - 8) * r, 9, measureColour());
    }
    // The label goes on the bisector; capping deg at 359 keeps a full turn's label off the start
    // direction, and the distance grows with 0.3 of the text width.
    if (!text.isEmpty())
        tag(p, v + dir(turn + qMin(deg, 359.0) / 2) * (r + 14 + textWidth(text, 16) * 0.3), text, 16,
            measureColour());
    p.setPen(Qt::NoPen);
    p.setBrush(ArtStyle::ink());
    p.drawEllipse(v, 3.5, 3.5);
    // Names are drawn only when there are exactly three: end of the first side, vertex, end of the
    // second side.
    if (names.size() == 3) {
        // The vertex name goes outside the angle: opposite its arc.
        const QPointF away = unit(dir(turn) + dir(turn + deg)) * (deg > 180 ? 16 : -16);
        // The end names sit 14 pixels beyond each side, the first nudged 4 pixels to one side via
        // dir(turn − 90).
        const QPointF at[3] = {e1 + dir(turn) * 14 + dir(turn - 90) * 4,
                               v + (deg > 359 ? dir(turn + 200) * 16 : away), e2 + dir(turn + deg) * 14};
        for (int i = 0; i < 3; ++i)
            label(p, QRectF(at[i].x() - 14, at[i].y() - 12, 28, 24), names[i], 17, kEdge.darker(120));
    }
}

// Points relative to the vertex, y already downward, whose bounding box covers the drawn angle:
// the vertex, both side ends and 37 samples along the arc. With a protractor the samples follow a
// half circle at 0.85 of the side length instead of the 30 pixel arc; example len 200 gives radius
// 170.
QList<QPointF> angleExtent(qreal turn, qreal deg, qreal len, bool withProtractor) {
    QList<QPointF> pts{{0, 0}};
    const auto dir = [](qreal a) {
        const qreal r = qDegreesToRadians(a);
        return QPointF(std::cos(r), -std::sin(r));
    };
    pts << dir(turn) * len << dir(turn + deg) * len;
    const qreal arcTo = withProtractor ? 180 : deg;
    const qreal arcR = withProtractor ? len * 0.85 : 30;
    for (int i = 0; i <= 36; ++i)
        pts << dir(turn + arcTo * i / 36) * arcR;
    return pts;
}

} // namespace

// "angle 60 protractor", "angle 30 90 135 180": one angle (optionally on a protractor) or a numbered row.
QImage angle(const QStringList& words, QString* error) {
    // Allowed keys are turn, names and label; bare words are checked one by one in the loop below.
    const Args args(words);
    if (!args.keysIn({QStringLiteral("turn"), QStringLiteral("names"), QStringLiteral("label")}, error))
        return {};
    QList<double> degrees;
    bool withProtractor = false;
    // Each bare word is either "protractor" or a number of degrees above 0 and at most 360.
    for (const QString& w : args.words) {
        if (w == QLatin1String("protractor")) {
            withProtractor = true;
            continue;
        }
        double d = 0;
        if (!number(w, &d) || d <= 0 || d > 360)
            return fail(error, QStringLiteral("\"%1\" is no angle of 0 … 360 degrees").arg(w));
        degrees << d;
    }
    double turn = 0;
    if (args.has(QStringLiteral("turn")) && !number(args.value(QStringLiteral("turn")), &turn))
        return fail(error, QStringLiteral("turn is a number of degrees"));
    const QStringList names = nameList(args.value(QStringLiteral("names")));
    // names may be given as "A,O,B" or "AOB"; either way nameList must yield exactly three.
    if (args.has(QStringLiteral("names")) && names.size() != 3)
        return fail(error,
                    QStringLiteral("names=A,O,B names the end of the first side, the vertex, the end of "
                                   "the second side"));
    // One to four angles; more than one draws a numbered row.
    if (degrees.isEmpty() || degrees.size() > 4)
        return fail(error, QStringLiteral("1 … 4 angles"));
    // A row carries no protractor, names or label, since these are placed for a single angle.
    if (degrees.size() > 1 &&
        (withProtractor || args.has(QStringLiteral("names")) || args.has(QStringLiteral("label"))))
        return fail(error, QStringLiteral("protractor, names and label go with a single angle"));
    if (withProtractor && degrees[0] > 180)
        return fail(error, QStringLiteral("the protractor measures angles of at most 180°"));
    // A single angle gets a canvas sized from its extent plus a margin of 34 pixels on each side.
    if (degrees.size() == 1) {
        const qreal len = withProtractor ? 200 : 150;
        QList<QPointF> pts = angleExtent(turn, degrees[0], len, withProtractor);
        // Points every 5° on a half circle of radius 180, the radius passed to protractor below,
        // so the whole protractor fits the canvas.
        if (withProtractor)
            for (int i = 0; i <= 36; ++i) {
                const qreal a = qDegreesToRadians(turn + i * 5);
                pts << QPointF(std::cos(a), -std::sin(a)) * 180;
            }
        qreal x0 = 1e9, x1 = -1e9, y0 = 1e9, y1 = -1e9;
        for (const QPointF& q : pts) {
            x0 = qMin(x0, q.x());
            x1 = qMax(x1, q.x());
            y0 = qMin(y0, q.y());
            y1 = qMax(y1, q.y());
        }
        const qreal m = 34;
        QImage img = canvas(int(x1 - x0 + 2 * m), int(y1 - y0 + 2 * m));
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        // The vertex is placed so the extent's smallest x and y land on the margin.
        const QPointF v(m - x0, m - y0);
        if (withProtractor)
            protractor(p, v, turn, 180);
        drawAngle(p, v, turn, degrees[0], len, args.value(QStringLiteral("label")), names);
        return img;
    }
    // Each angle of the row gets a 150 pixel cell in a canvas 186 pixels high, with 5 pixels of
    // padding at the left.
    const qreal cell = 150;
    QImage img = canvas(int(degrees.size() * cell + 10), 186);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < degrees.size(); ++i) {
        const QList<QPointF> pts = angleExtent(turn, degrees[i], 62, false);
        qreal x0 = 1e9, x1 = -1e9, y0 = 1e9, y1 = -1e9;
        for (const QPointF& q : pts) {
            x0 = qMin(x0, q.x());
            x1 = qMax(x1, q.x());
            y0 = qMin(y0, q.y());
            y1 = qMax(y1, q.y());
        }
        // The angle's extent box is centred in its cell horizontally and at y 74 vertically,
        // leaving room for the number badge at y 168.
        const QPointF v(5 + i * cell + cell / 2 - (x0 + x1) / 2, 74 - (y0 + y1) / 2);
        drawAngle(p, v, turn, degrees[i], 62, QString(), {});
        numberBadge(p, QPointF(5 + i * cell + cell / 2, 168), i + 1);
    }
    return img;
}

// ---------------------------------------------------------------- plane figures

// "triangle angles=60,70", "triangle sides=3,4,5 unit=cm", "triangle base=6 height=4 apex=1 unit=cm".
QImage triangle(const QStringList& words, QString* error) {
    // Allowed keys are listed first; the only bare word is "height", which draws the height in the
    // angles and sides forms.
    const Args args(words);
    if (badKeys(args,
                {QStringLiteral("angles"), QStringLiteral("sides"), QStringLiteral("base"),
                 QStringLiteral("height"), QStringLiteral("apex"), QStringLiteral("names"),
                 QStringLiteral("unit")},
                {QStringLiteral("height")}, error))
        return {};
    // Counting the three forms enforces that exactly one of angles=, sides= or base= is given.
    const int forms = int(args.has(QStringLiteral("angles"))) + int(args.has(QStringLiteral("sides"))) +
                      int(args.has(QStringLiteral("base")));
    if (forms != 1)
        return fail(error, QStringLiteral("give exactly one of angles=, sides= or base= with height="));
    const QString unitText = unitOf(args);
    // A stays at the origin and B on the x axis; each form below sets B and C in figure units with
    // y up.
    QPointF A(0, 0), B, C;
    // sideText holds AB, BC, CA and angleText the angles at A, B, C; empty entries draw nothing.
    QStringList sideText(3), angleText(3);
    bool baseForm = false;
    Measure heightM;
    if (args.has(QStringLiteral("angles"))) {
        const QStringList parts = args.value(QStringLiteral("angles")).split(QLatin1Char(','));
        if (parts.size() < 2 || parts.size() > 3)
            return fail(error, QStringLiteral("angles=A,B or angles=A,B,C"));
        Measure m[3];
        for (int i = 0; i < parts.size(); ++i) {
            m[i] = measure(parts[i]);
            if (!m[i].ok)
                return fail(error, QStringLiteral("angle \"%1\" is no number").arg(parts[i]));
            // A Hidden measure shows "?", a Silent one no text, any other its number with a degree
            // sign.
            angleText[i] = m[i].show == Measure::Hidden   ? QStringLiteral("?")
                           : m[i].show == Measure::Silent ? QString()
                                                          : decimal(m[i].value) + QStringLiteral("°");
        }
        const double a = m[0].value, b = m[1].value;
        // The angles at A and B must leave a positive angle at C.
        if (a + b >= 180)
            return fail(error, QStringLiteral("the angles at A and B leave nothing for C"));
        // A third angle, when given, must make the sum 180° within 0.01.
        if (parts.size() == 3 && std::abs(a + b + m[2].value - 180) > 0.01)
            return fail(error,
                        QStringLiteral("the three angles add up to %1°, not 180°").arg(a + b + m[2].value));
        // AB is fixed at 5 units; only the shape matters, as fitPoints rescales the figure anyway.
        B = QPointF(5, 0);
        const double ta = std::tan(qDegreesToRadians(a)), tb = std::tan(qDegreesToRadians(b));
        // C lies where the side from A at angle a meets the side from B at angle b.
        double x = 0, y = 0;
        // At 90° the tangent is unusable, so C stands straight above A (or B) at height 5 tan of
        // the other angle.
        if (std::abs(a - 90) < 1e-9) {
            x = 0;
            y = 5 * tb;
        } else if (std::abs(b - 90) < 1e-9) {
            x = 5;
            y = 5 * ta;
        } else {
            // C solves y = ta·x and y = tb·(5 − x). Example a = b = 45: ta = tb = 1 gives C =
            // (2.5, 2.5). An obtuse a has a negative tangent and puts C left of A: a = 120, b = 30
            // give x = −2.5, y ≈ 4.33.
            x = 5 * tb / (ta + tb);
            y = ta * x;
        }
        C = QPointF(x, y);
        // A right angle is marked, not written.
        for (int i = 0; i < 3; ++i) {
            const double v = i < parts.size() ? m[i].value : 180 - a - b;
            if (std::abs(v - 90) < 1e-9 && m[i].show == Measure::Shown)
                angleText[i].clear();
        }
    } else if (args.has(QStringLiteral("sides"))) {
        // The order AB, BC, CA makes them c, a, b in the usual naming, the side opposite each
        // corner.
        const QStringList parts = args.value(QStringLiteral("sides")).split(QLatin1Char(','));
        if (parts.size() != 3)
            return fail(error, QStringLiteral("sides=AB,BC,CA"));
        Measure m[3];
        for (int i = 0; i < 3; ++i) {
            m[i] = measure(parts[i]);
            if (!m[i].ok)
                return fail(error, QStringLiteral("side \"%1\" is no positive number").arg(parts[i]));
            sideText[i] = m[i].text(unitText);
        }
        const double c = m[0].value, a = m[1].value, b = m[2].value;
        // The triangle inequality with a small tolerance rejects flat and impossible triangles.
        if (a + b <= c + 1e-9 || a + c <= b + 1e-9 || b + c <= a + 1e-9)
            return fail(error, QStringLiteral("no triangle has the sides %1, %2, %3").arg(c).arg(a).arg(b));
        // By the law of cosines C lies at x = (b² + c² − a²) / 2c; qMax keeps rounding from taking
        // the root of a tiny negative. Example sides 3,4,5: c = 3, a = 4, b = 5 give x = 3 and y =
        // 4, a right angle at B.
        B = QPointF(c, 0);
        const double x = (b * b + c * c - a * a) / (2 * c);
        C = QPointF(x, std::sqrt(qMax(0.0, b * b - x * x)));
    } else {
        Measure base;
        if (!measureOf(args, QStringLiteral("base"), &base, error) ||
            !measureOf(args, QStringLiteral("height"), &heightM, error))
            return {};
        // Without apex= the top sits over the middle of the base, an isosceles triangle; an apex
        // outside 0 … base gives an obtuse triangle whose height falls outside the base.
        double apex = base.value / 2;
        if (args.has(QStringLiteral("apex")) && !number(args.value(QStringLiteral("apex")), &apex))
            return fail(error, QStringLiteral("apex is a number"));
        B = QPointF(base.value, 0);
        C = QPointF(apex, heightM.value);
        sideText[0] = base.text(unitText);
        baseForm = true;
    }
    const QStringList names = nameList(args.value(QStringLiteral("names")));
    if (args.has(QStringLiteral("names")) && names.size() != 3)
        return fail(error, QStringLiteral("names=A,B,C names the corners: lower left, lower right, top"));
    // The foot of the height is added so a base extension drawn by heightLine still fits the
    // picture.
    QList<QPointF> extent{A, B, C};
    if (baseForm)
        extent << QPointF(C.x(), 0);
    // At most 80 pixels per unit; the 46 pixel margin leaves room for labels and names.
    Fit fit = fitPoints(extent, 400, 230, 46, 80);
    QImage img = canvas(fit.w, fit.h);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QPolygonF poly({fit(A), fit(B), fit(C)});
    drawFigure(p, poly);
    const QPointF mid = centroid(poly);
    // The sentinel foot lies far from every corner, so without a height the test below never
    // excludes a corner.
    QPointF foot(-1e9, -1e9);
    if (baseForm || args.words.contains(QStringLiteral("height"))) {
        // The height drops from C, the third corner, onto AB.
        foot = heightLine(p, poly[2], poly[0], poly[1]);
        if (baseForm) {
            const QString t = heightM.text(unitText);
            if (!t.isEmpty())
                tag(p, (poly[2] + foot) / 2 + QPointF(textWidth(t, 16) / 2 + 10, 0), t, 16, measureColour());
        }
    }
    sideLabel(p, poly[0], poly[1], mid, sideText[0]);
    sideLabel(p, poly[1], poly[2], mid, sideText[1]);
    sideLabel(p, poly[2], poly[0], mid, sideText[2]);
    // Corner i is measured between its two neighbours, taken in cyclic order.
    for (int i = 0; i < 3; ++i) {
        const QPointF v = poly[i], a = poly[(i + 1) % 3], b = poly[(i + 2) % 3];
        const QPointF u1 = unit(a - v), u2 = unit(b - v);
        // A right angle at the height's foot is marked once, by the height.
        const bool right = std::abs(QPointF::dotProduct(u1, u2)) < 1e-6 && QLineF(v, foot).length() > 1;
        if (!angleText[i].isEmpty() || right)
            angleMark(p, v, a, b, angleText[i]);
    }
    vertexNames(p, poly, names);
    return img;
}

namespace {

// A quadrilateral A B C D (counter-clockwise from the lower left) with its measures.
struct Quad {
    // Corners in figure units, y up, counter-clockwise from the lower left; the drawing code
    // assumes AB lies on y = 0 as the base.
    QPointF pts[4];
    QString sides[4]; // AB, BC, CD, DA
    // When set, drawQuad draws a dashed height from the top side at heightX down to AB, with
    // heightText beside it.
    bool height = false;
    qreal heightX = 0; // where the height stands, between the top and the bottom side
    QString heightText;
};

// A height placed where it meets neither the base's label nor a corner, as the textbook draws it.
qreal heightPlace(qreal topLeft, qreal topRight, qreal bottom) {
    // lo … hi is the stretch where the top side lies over the base; outside it the foot would
    // leave the base.
    const qreal lo = qMax(topLeft, 0.0), hi = qMin(topRight, bottom);
    // With no overlap the height stands at the top's left end and heightLine extends the base to
    // meet it.
    if (hi - lo < 1e-9)
        return topLeft;
    // The height goes 72% across the overlap, unless that lands within 12% of the base width from
    // its middle, where the base label sits; then 30% is used. Example parallelogram base 6, slant
    // 2: lo = 2, hi = 6, want = 4.88, which is 1.88 from 3, so 4.88 stays.
    const qreal want = lo + (hi - lo) * 0.72;
    return std::abs(want - bottom / 2) < bottom * 0.12 ? lo + (hi - lo) * 0.3 : want;
}

QImage drawQuad(const Quad& q, const QStringList& names, bool unitGrid, QString* error) {
    // names may be absent or name all four corners.
    if (!names.isEmpty() && names.size() != 4)
        return fail(error,
                    QStringLiteral("names=A,B,C,D names the corners from the lower left, counter-clockwise"));
    QList<QPointF> extent{q.pts[0], q.pts[1], q.pts[2], q.pts[3]};
    // The height's foot on y = 0 is added so an extended base fits.
    if (q.height)
        extent << QPointF(q.heightX, 0);
    // At most 70 pixels per unit with a 48 pixel margin; rect and trapezoid repeat these exact
    // arguments to find the same corners again.
    const Fit fit = fitPoints(extent, 420, 220, 48, 70);
    QImage img = canvas(fit.w, fit.h);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QPolygonF poly;
    for (const QPointF& pt : q.pts)
        poly << fit(pt);
    drawFigure(p, poly);
    if (unitGrid) {
        p.setPen(QPen(QColor(120, 160, 210), 1));
        // Lines at each whole unit inside the figure; this reads the width from B's x and the
        // height from C's y, so it suits only the rectangle that rect builds.
        for (int x = 1; x < std::round(q.pts[1].x()); ++x)
            p.drawLine(fit(QPointF(x, 0)), fit(QPointF(x, q.pts[2].y())));
        for (int y = 1; y < std::round(q.pts[2].y()); ++y)
            p.drawLine(fit(QPointF(0, y)), fit(QPointF(q.pts[1].x(), y)));
        // The outline is drawn again without fill so it lies over the ends of the grid lines.
        drawFigure(p, poly, Qt::NoBrush);
    }
    const QPointF mid = centroid(poly);
    if (q.height) {
        // The height starts on the top side, whose y is taken from D.
        const QPointF top = fit(QPointF(q.heightX, q.pts[3].y()));
        const QPointF foot = heightLine(p, top, poly[0], poly[1]);
        if (!q.heightText.isEmpty())
            tag(p, (top + foot) / 2 + QPointF(textWidth(q.heightText, 16) / 2 + 10, 0), q.heightText, 16,
                measureColour());
    }
    // Sides with no text are skipped inside sideLabel.
    for (int i = 0; i < 4; ++i)
        sideLabel(p, poly[i], poly[(i + 1) % 4], mid, q.sides[i]);
    vertexNames(p, poly, names);
    return img;
}

} // namespace

// "rect w=6 h=4 unit=cm": a rectangle or square with its length and width.
QImage rect(const QStringList& words, QString* error) {
    const Args args(words);
    if (badKeys(args,
                {QStringLiteral("w"), QStringLiteral("h"), QStringLiteral("unit"), QStringLiteral("names")},
                {QStringLiteral("grid")}, error))
        return {};
    Measure w, h;
    if (!measureOf(args, QStringLiteral("w"), &w, error) || !measureOf(args, QStringLiteral("h"), &h, error))
        return {};
    // "grid" divides the rectangle into unit squares.
    const bool unitGrid = args.words.contains(QStringLiteral("grid"));
    // The grid needs whole sides of at most 20 by 12 units, since lines are drawn at whole units
    // only.
    if (unitGrid &&
        (w.value > 20 || h.value > 12 || w.value != std::round(w.value) || h.value != std::round(h.value)))
        return fail(error, QStringLiteral("grid wants whole sides of at most 20 × 12"));
    Quad q;
    q.pts[0] = {0, 0};
    q.pts[1] = {w.value, 0};
    q.pts[2] = {w.value, h.value};
    q.pts[3] = {0, h.value};
    // Only AB (length) and BC (width) are labelled; the opposite sides equal them.
    q.sides[0] = w.text(unitOf(args));
    q.sides[1] = h.text(unitOf(args));
    QImage img = drawQuad(
        q, args.has(QStringLiteral("names")) ? nameList(args.value(QStringLiteral("names"))) : QStringList(),
        unitGrid, error);
    // The marks are added after drawQuad returns, with the same fitPoints arguments and the same
    // four corners, so the pixels match the drawn figure; a null image means drawQuad failed and
    // *error is set.
    if (!img.isNull()) {
        // Right angles at the corners make it read as a rectangle, not any quadrilateral.
        const Fit fit = fitPoints({q.pts[0], q.pts[1], q.pts[2], q.pts[3]}, 420, 220, 48, 70);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        // One right-angle mark at A, between AB and AD.
        rightAngle(p, fit(q.pts[0]), fit(q.pts[1]), fit(q.pts[3]), 11);
    }
    return img;
}

// "parallelogram base=6 height=4 side=5 unit=cm".
QImage parallelogram(const QStringList& words, QString* error) {
    const Args args(words);
    if (badKeys(args,
                {QStringLiteral("base"), QStringLiteral("height"), QStringLiteral("side"),
                 QStringLiteral("slant"), QStringLiteral("unit"), QStringLiteral("names")},
                {}, error))
        return {};
    Measure base, height, side;
    if (!measureOf(args, QStringLiteral("base"), &base, error) ||
        !measureOf(args, QStringLiteral("height"), &height, error))
        return {};
    // Without side= or slant= the top is shifted right by half the height.
    double slant = height.value * 0.5;
    if (args.has(QStringLiteral("side")) && args.has(QStringLiteral("slant")))
        return fail(error, QStringLiteral("side= or slant=, not both"));
    if (args.has(QStringLiteral("side"))) {
        if (!measureOf(args, QStringLiteral("side"), &side, error))
            return {};
        if (side.value < height.value)
            return fail(error, QStringLiteral("the side cannot be shorter than the height"));
        // The side is the hypotenuse over height and slant. Example side 5, height 4: slant 3.
        slant = std::sqrt(side.value * side.value - height.value * height.value);
    } else if (args.has(QStringLiteral("slant")) && !number(args.value(QStringLiteral("slant")), &slant)) {
        // slant= is read as a plain number and does not go through measure().
        return fail(error, QStringLiteral("slant is a number"));
    }
    Quad q;
    q.pts[0] = {0, 0};
    q.pts[1] = {base.value, 0};
    q.pts[2] = {base.value + slant, height.value};
    q.pts[3] = {slant, height.value};
    q.sides[0] = base.text(unitOf(args));
    // DA is labelled only when side= was given and parsed.
    q.sides[3] = side.ok ? side.text(unitOf(args)) : QString();
    q.height = true;
    // The height is placed along the top side, which runs from slant to slant + base.
    q.heightX = heightPlace(slant, slant + base.value, base.value);
    q.heightText = height.text(unitOf(args));
    return drawQuad(
        q, args.has(QStringLiteral("names")) ? nameList(args.value(QStringLiteral("names"))) : QStringList(),
        false, error);
}

// "trapezoid top=4 bottom=8 height=3 unit=cm", "trapezoid … right" for a right trapezoid.
QImage trapezoid(const QStringList& words, QString* error) {
    const Args args(words);
    if (badKeys(args,
                {QStringLiteral("top"), QStringLiteral("bottom"), QStringLiteral("height"),
                 QStringLiteral("left"), QStringLiteral("unit"), QStringLiteral("names")},
                {QStringLiteral("right")}, error))
        return {};
    Measure top, bottom, height;
    if (!measureOf(args, QStringLiteral("top"), &top, error) ||
        !measureOf(args, QStringLiteral("bottom"), &bottom, error) ||
        !measureOf(args, QStringLiteral("height"), &height, error))
        return {};
    // "right" makes a right trapezoid: D stands above A and AD is itself the height.
    const bool right = args.words.contains(QStringLiteral("right"));
    // Otherwise the top is centred by default. Example top 4, bottom 8: left 2, so D = (2, h) and
    // C = (6, h).
    double left = right ? 0 : (bottom.value - top.value) / 2;
    // left= is refused for a right trapezoid, whose left offset is 0 by definition.
    if (args.has(QStringLiteral("left")) && (right || !number(args.value(QStringLiteral("left")), &left)))
        return fail(error, QStringLiteral("left is a number, and a right trapezoid has none"));
    Quad q;
    q.pts[0] = {0, 0};
    q.pts[1] = {bottom.value, 0};
    q.pts[2] = {left + top.value, height.value};
    q.pts[3] = {left, height.value};
    q.sides[0] = bottom.text(unitOf(args));
    q.sides[2] = top.text(unitOf(args));
    // In a right trapezoid the height's measure labels side DA instead of a separate dashed line.
    if (right)
        q.sides[3] = height.text(unitOf(args));
    else {
        q.height = true;
        q.heightX = heightPlace(left, left + top.value, bottom.value);
        q.heightText = height.text(unitOf(args));
    }
    QImage img = drawQuad(
        q, args.has(QStringLiteral("names")) ? nameList(args.value(QStringLiteral("names"))) : QStringList(),
        false, error);
    // Right angles at A and D, found with the same fitPoints arguments as drawQuad so they land on
    // its corners.
    if (!img.isNull() && right) {
        const Fit fit = fitPoints({q.pts[0], q.pts[1], q.pts[2], q.pts[3]}, 420, 220, 48, 70);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        rightAngle(p, fit(q.pts[0]), fit(q.pts[1]), fit(q.pts[3]), 11);
        rightAngle(p, fit(q.pts[3]), fit(q.pts[2]), fit(q.pts[0]), 11);
    }
    return img;
}

// "polygon pts=0,0;8,0;8,3;5,3;5,6;0,6 sides=8cm,3cm,,,,6cm dashed=5,3;0,3": any figure by its corners
// (y up), a composite figure with its measures written along its sides and dividing lines dashed.
QImage polygon(const QStringList& words, QString* error) {
    const Args args(words);
    if (badKeys(args,
                {QStringLiteral("pts"), QStringLiteral("sides"), QStringLiteral("names"),
                 QStringLiteral("dashed")},
                {}, error))
        return {};
    // Parses "x,y;x,y;…" into out; empty parts between semicolons are skipped and any malformed
    // point makes the whole list fail.
    const auto points = [](const QString& text, QList<QPointF>* out) {
        for (const QString& pt : text.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            const QStringList xy = pt.split(QLatin1Char(','));
            double x = 0, y = 0;
            if (xy.size() != 2 || !number(xy[0], &x) || !number(xy[1], &y))
                return false;
            out->append(QPointF(x, y));
        }
        return true;
    };
    QList<QPointF> pts;
    // 3 to 12 corners, in figure units with y up.
    if (!points(args.value(QStringLiteral("pts")), &pts) || pts.size() < 3 || pts.size() > 12)
        return fail(error, QStringLiteral("pts=x,y;x,y;… lists 3 … 12 corners"));
    // Label i belongs to the side from corner i to corner i + 1; fewer labels than sides are
    // allowed and empty ones are skipped. Example sides=8cm,3cm,,,,6cm labels sides 0, 1 and 5.
    const QStringList sides = args.value(QStringLiteral("sides")).split(QLatin1Char(','));
    if (args.has(QStringLiteral("sides")) && sides.size() > pts.size())
        return fail(error,
                    QStringLiteral("sides= has %1 labels for %2 sides").arg(sides.size()).arg(pts.size()));
    const QStringList names = nameList(args.value(QStringLiteral("names")));
    if (args.has(QStringLiteral("names")) && names.size() != pts.size())
        return fail(error, QStringLiteral("names= names every corner"));
    QList<QList<QPointF>> dashed;
    // dashed= may be repeated, each giving exactly two points of a dividing line.
    for (const QString& d : args.values(QStringLiteral("dashed"))) {
        QList<QPointF> seg;
        if (!points(d, &seg) || seg.size() != 2)
            return fail(error, QStringLiteral("dashed=x1,y1;x2,y2"));
        dashed << seg;
    }
    // At most 60 pixels per unit with a 50 pixel margin.
    const Fit fit = fitPoints(pts, 420, 230, 50, 60);
    QImage img = canvas(fit.w, fit.h);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QPolygonF poly;
    for (const QPointF& q : pts)
        poly << fit(q);
    drawFigure(p, poly);
    p.setPen(QPen(kEdge, 1.6, Qt::DashLine));
    for (const QList<QPointF>& seg : dashed)
        p.drawLine(fit(seg[0]), fit(seg[1]));
    // args.has is checked because splitting an absent value still yields a list.
    for (int i = 0; i < sides.size() && args.has(QStringLiteral("sides")); ++i) {
        if (sides[i].isEmpty())
            continue;
        const QPointF a = poly[i], b = poly[(i + 1) % poly.size()];
        // Outside is where a step off the side's middle leaves the figure (concave corners included).
        QPointF n = unit(QPointF(-(b - a).y(), (b - a).x()));
        // A step of 3 pixels off the middle tells outside from inside even at concave corners,
        // where the centroid test of sideLabel could fail.
        if (poly.containsPoint((a + b) / 2 + n * 3, Qt::OddEvenFill))
            n = -n;
        // Wide text is pushed out by half its width beside vertical sides, more than sideLabel's
        // 0.35.
        const qreal extra = std::abs(n.x()) * textWidth(sides[i], 16) * 0.5;
        tag(p, (a + b) / 2 + n * (14 + extra), sides[i], 16, measureColour());
    }
    vertexNames(p, poly, names);
    return img;
}

// "circle r=3 unit=cm", "circle d=6 show=d", "circle r=5 inner=3" (a ring), "circle r=2 half".
QImage circle(const QStringList& words, QString* error) {
    const Args args(words);
    if (badKeys(args,
                {QStringLiteral("r"), QStringLiteral("d"), QStringLiteral("unit"), QStringLiteral("show"),
                 QStringLiteral("inner")},
                {QStringLiteral("half")}, error))
        return {};
    // Exactly one of r= and d= must be given.
    if (args.has(QStringLiteral("r")) == args.has(QStringLiteral("d")))
        return fail(error, QStringLiteral("give r= or d="));
    Measure m;
    const bool byD = args.has(QStringLiteral("d"));
    if (!measureOf(args, byD ? QStringLiteral("d") : QStringLiteral("r"), &m, error))
        return {};
    // show defaults to the key that was given, so "circle d=6" draws the diameter.
    const QString show = args.value(QStringLiteral("show"), byD ? QStringLiteral("d") : QStringLiteral("r"));
    if (show != QLatin1String("r") && show != QLatin1String("d") && show != QLatin1String("none"))
        return fail(error, QStringLiteral("show is r, d or none"));
    const double radius = byD ? m.value / 2 : m.value;
    Measure inner;
    if (args.has(QStringLiteral("inner"))) {
        if (!measureOf(args, QStringLiteral("inner"), &inner, error))
            return {};
        // The inner circle of a ring must be smaller than the outer.
        if (inner.value >= radius)
            return fail(error, QStringLiteral("the inner circle must be smaller"));
    }
    const bool half = args.words.contains(QStringLiteral("half"));
    // The circle is drawn at a fixed 110 pixel radius whatever its measure; only an inner circle
    // is scaled against it.
    const qreal R = 110;
    // A half circle needs only its upper half plus room for labels, R + 80 pixels high.
    QImage img = canvas(int(2 * R + 100), int(half ? R + 80 : 2 * R + 40));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF c(img.deviceIndependentSize().width() / 2.0, half ? R + 30 : R + 20);
    const QRectF box(c.x() - R, c.y() - R, 2 * R, 2 * R);
    p.setPen(QPen(kEdge, 2.5));
    p.setBrush(kFigure);
    if (half) {
        QPainterPath path;
        // The path starts at the right end, arcs over the top to the left end and closes along the
        // diameter.
        path.moveTo(c + QPointF(R, 0));
        path.arcTo(box, 0, 180);
        path.closeSubpath();
        p.drawPath(path);
    } else {
        p.drawEllipse(box);
    }
    if (inner.ok) {
        // The inner radius keeps the measured ratio. Example r=5, inner=3: 110 · 3 / 5 = 66
        // pixels.
        const qreal r2 = R * inner.value / radius;
        // A white disc covers the fill, leaving the ring.
        p.setBrush(Qt::white);
        p.drawEllipse(c, r2, r2);
        p.setPen(QPen(measureColour(), 2));
        // The inner radius runs down and to the left, 0.71 being about cos 45°, away from the
        // outer radius line drawn to the right.
        const QPointF e = c + QPointF(-r2 * 0.71, r2 * 0.71);
        p.drawLine(c, e);
        tag(p, (c + e) / 2 + QPointF(-18, -6), inner.text(unitOf(args)), 15, measureColour());
    }
    const QString text = m.text(unitOf(args));
    p.setPen(QPen(measureColour(), 2));
    if (show == QLatin1String("r")) {
        p.drawLine(c, c + QPointF(R, 0));
        // With no measure text the line is labelled with the letter r (or d below).
        tag(p, c + QPointF(R / 2, -14), text.isEmpty() ? QStringLiteral("r") : text, 16, measureColour());
    } else if (show == QLatin1String("d")) {
        p.drawLine(c - QPointF(R, 0), c + QPointF(R, 0));
        tag(p, c + QPointF(R / 2, -14), text.isEmpty() ? QStringLiteral("d") : text, 16, measureColour());
    }
    p.setPen(Qt::NoPen);
    p.setBrush(ArtStyle::ink());
    p.drawEllipse(c, 3.5, 3.5);
    // The centre is named O, above and to the left of its dot.
    label(p, QRectF(c.x() - 28, c.y() - 26, 24, 22), QStringLiteral("O"), 16, kEdge.darker(120));
    return img;
}

// ---------------------------------------------------------------- square grids

namespace {

// Parses "x,y;x,y;…" like polygon's reader, but also requires each coordinate to be a whole or
// half unit; points are appended to out, and an empty result counts as failure.
bool pointList(const QString& text, QList<QPointF>* out) {
    for (const QString& pt : text.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QStringList xy = pt.split(QLatin1Char(','));
        double x = 0, y = 0;
        if (xy.size() != 2 || !number(xy[0], &x) || !number(xy[1], &y))
            return false;
        // Grid points fall on whole or half units.
        if (std::abs(x * 2 - std::round(x * 2)) > 1e-9 || std::abs(y * 2 - std::round(y * 2)) > 1e-9)
            return false;
        out->append(QPointF(x, y));
    }
    return !out->isEmpty();
}

} // namespace

// "grid size=12x8 shape=1,1;4,1;4,3 move=5,0 axis=v6 cells=0,0-2,1 point=3,3,O …".
QImage grid(const QStringList& words, QString* error) {
    const Args args(words);
    if (badKeys(args,
                {QStringLiteral("size"), QStringLiteral("shape"), QStringLiteral("move"),
                 QStringLiteral("turn"), QStringLiteral("cells"), QStringLiteral("axis"),
                 QStringLiteral("point"), QStringLiteral("arrow"), QStringLiteral("label"),
                 QStringLiteral("note")},
                {QStringLiteral("mirror")}, error))
        return {};
    // size is "CxR", as 12x8, with 1 to 20 columns and 1 to 12 rows.
    const QStringList size = args.value(QStringLiteral("size")).split(QLatin1Char('x'));
    bool okC = false, okR = false;
    const int cols = size.value(0).toInt(&okC), rows = size.value(1).toInt(&okR);
    if (size.size() != 2 || !okC || !okR || cols < 1 || cols > 20 || rows < 1 || rows > 12)
        return fail(error, QStringLiteral("size=CxR with C ≤ 20 and R ≤ 12"));
    const QString note = args.value(QStringLiteral("note"));
    // The cell edge is at most 30 pixels and fits the grid into 600 by 300 pixels, or 272 when a
    // note needs its caption row. Example 12x8: min(30, 50, 37.5) = 30.
    const qreal s = qMin(30.0, qMin(600.0 / cols, (note.isEmpty() ? 300.0 : 272.0) / rows));
    const qreal left = 14, top = 12;
    QImage img = canvas(int(cols * s + 2 * left), int(rows * s + 2 * top + (note.isEmpty() ? 0 : 28)));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // at maps grid units, y up, to pixels; inside allows a tiny tolerance at the grid's edges.
    const auto at = [&](const QPointF& u) { return QPointF(left + u.x() * s, top + (rows - u.y()) * s); };
    const auto inside = [&](const QPointF& u) {
        return u.x() >= -1e-9 && u.x() <= cols + 1e-9 && u.y() >= -1e-9 && u.y() <= rows + 1e-9;
    };
    p.setPen(QPen(QColor(190, 205, 225), 1));
    for (int x = 0; x <= cols; ++x)
        p.drawLine(at(QPointF(x, 0)), at(QPointF(x, rows)));
    for (int y = 0; y <= rows; ++y)
        p.drawLine(at(QPointF(0, y)), at(QPointF(cols, y)));
    // Shaded cells: "x,y" one cell (its lower left corner), "x1,y1-x2,y2" a block.
    for (const QString& c : args.value(QStringLiteral("cells")).split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        // A single cell "x,y" has one end, so ends[0] serves as both corners of the block.
        const QStringList ends = c.split(QLatin1Char('-'));
        QList<QPointF> a, b;
        if (ends.size() > 2 || !pointList(ends[0], &a) || !pointList(ends.value(ends.size() - 1), &b))
            return fail(error, QStringLiteral("cells are x,y or x1,y1-x2,y2, joined by ;"));
        // Cells are named by their lower left corners, so the block runs from the smaller corner
        // to the larger one plus 1. Example "0,0-2,1" covers x 0 … 3 and y 0 … 2, six cells.
        const QRectF r(at(QPointF(qMin(a[0].x(), b[0].x()), qMax(a[0].y(), b[0].y()) + 1)),
                       at(QPointF(qMax(a[0].x(), b[0].x()) + 1, qMin(a[0].y(), b[0].y()))));
        // Both named corners must be on the grid, and the block's far edges, one unit further,
        // must not pass the right or top edge beyond half a pixel.
        if (!inside(a[0]) || !inside(b[0]) || r.right() > at(QPointF(cols, 0)).x() + 0.5 ||
            r.top() < at(QPointF(0, rows)).y() - 0.5)
            return fail(error, QStringLiteral("cell %1 lies off the grid").arg(c));
        p.setPen(QPen(QColor(60, 150, 70), 1));
        p.setBrush(QColor(120, 200, 110, 150));
        p.drawRect(r);
    }
    // Shapes, each maybe followed by its image after a move, a turn or the mirror.
    QList<QPolygonF> shapes;
    QString axis = args.value(QStringLiteral("axis"));
    double axisAt = 0;
    bool vertical = true;
    if (!axis.isEmpty()) {
        // "v6" is the vertical line x = 6 and "h3" the horizontal line y = 3; the line must lie on
        // the grid.
        vertical = axis.startsWith(QLatin1Char('v'));
        if ((!vertical && !axis.startsWith(QLatin1Char('h'))) || !number(axis.mid(1), &axisAt) ||
            !inside(vertical ? QPointF(axisAt, 0) : QPointF(0, axisAt)))
            return fail(error,
                        QStringLiteral("axis is vX (a vertical line) or hY (a horizontal one) on the grid"));
    }
    // Shapes take colours in turn; colour % 4 picks one of four.
    int colour = 0;
    const auto drawShape = [&](const QPolygonF& units, int c, bool image) {
        QPolygonF poly;
        for (const QPointF& u : units)
            poly << at(u);
        // Shapes 0 … 3 map to accents 5, 0, 3 and 4; images pass c = 1, accent 0, and are drawn
        // lighter and dashed.
        QColor fill = ArtStyle::accent(c == 0 ? 5 : c == 1 ? 0 : c + 1);
        fill.setAlpha(image ? 80 : 120);
        p.setPen(
            QPen(fill.darker(150), 2.2, image ? Qt::DashLine : Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(fill);
        // Two points make a segment instead of a polygon.
        if (units.size() == 2)
            p.drawLine(poly[0], poly[1]);
        else
            p.drawPolygon(poly);
    };
    // last is the most recent shape; move, turn and mirror act on it, not on an earlier image.
    QPolygonF last;
    // Pairs are read in the order given, so each move or turn applies to the shape written before
    // it; other keys such as size or cells are handled elsewhere and fall through here.
    for (const auto& [key, value] : args.pairs) {
        if (key == QLatin1String("shape")) {
            QList<QPointF> pts;
            if (!pointList(value, &pts) || pts.size() < 2)
                return fail(error, QStringLiteral("shape is x,y;x,y;… with at least two points"));
            for (const QPointF& u : pts)
                if (!inside(u))
                    return fail(error,
                                QStringLiteral("shape point %1,%2 lies off the grid").arg(u.x()).arg(u.y()));
            last = QPolygonF(pts);
            drawShape(last, colour++ % 4, false);
        } else if (key == QLatin1String("move") || key == QLatin1String("turn")) {
            if (last.isEmpty())
                return fail(error, QStringLiteral("%1 needs a shape before it").arg(key));
            QList<QPointF> nums;
            const QStringList parts = value.split(QLatin1Char(','));
            for (const QString& n : parts) {
                double v = 0;
                if (!number(n, &v))
                    return fail(error, QStringLiteral("%1=%2 wants numbers").arg(key, value));
                // Each number is kept in the x of a point; only the x values are read below.
                nums << QPointF(v, 0);
            }
            QPolygonF image;
            if (key == QLatin1String("move")) {
                if (nums.size() != 2)
                    return fail(error, QStringLiteral("move=DX,DY"));
                image = last.translated(nums[0].x(), nums[1].x());
            } else {
                // nums.value(2) yields a zero point when a third number is missing, so deg becomes
                // 0 and the check fails.
                const int deg = int(std::lround(nums.value(2).x()));
                if (nums.size() != 3 || deg % 90 != 0 || deg == 0)
                    return fail(error,
                                QStringLiteral("turn=X,Y,DEG with DEG 90, 180 or 270 (clockwise; negative "
                                               "for anticlockwise)"));
                const QPointF o(nums[0].x(), nums[1].x());
                for (const QPointF& u : last) {
                    QPointF d = u - o;
                    // Any multiple of 90 becomes 0 … 3 clockwise quarter turns: −90 gives 270,
                    // three clockwise quarters, which is one quarter anticlockwise. Example d =
                    // (1, 0) turns to (0, −1).
                    for (int k = 0; k < ((deg % 360) + 360) % 360 / 90; ++k)
                        d = QPointF(d.y(), -d.x()); // a quarter turn clockwise, y up
                    image << o + d;
                }
                p.setPen(Qt::NoPen);
                p.setBrush(ArtStyle::ink());
                // The centre of the turn is marked with a dot.
                p.drawEllipse(at(o), 4, 4);
            }
            for (const QPointF& u : image)
                if (!inside(u))
                    return fail(error,
                                QStringLiteral("the image after %1=%2 leaves the grid").arg(key, value));
            drawShape(image, 1, true);
            // The move's arrow runs from the shape's first point to the same point of its image.
            if (key == QLatin1String("move")) {
                const QPointF a = at(last[0]), b = at(image[0]);
                p.setPen(QPen(ArtStyle::accent(4), 2.2));
                p.drawLine(a, b);
                arrowHead(p, b, a, 12, ArtStyle::accent(4));
            }
        } else if (key == QLatin1String("arrow")) {
            QList<QPointF> pts;
            if (!pointList(value, &pts) || pts.size() != 2)
                return fail(error, QStringLiteral("arrow=x1,y1;x2,y2"));
            p.setPen(QPen(ArtStyle::accent(4), 2.2));
            p.drawLine(at(pts[0]), at(pts[1]));
            arrowHead(p, at(pts[1]), at(pts[0]), 12, ArtStyle::accent(4));
        } else if (key == QLatin1String("point") || key == QLatin1String("label")) {
            const QStringList parts = value.split(QLatin1Char(','));
            QList<QPointF> pts;
            if (parts.size() != 3 || !pointList(parts[0] + QLatin1Char(',') + parts[1], &pts) ||
                !inside(pts[0]))
                return fail(error, QStringLiteral("%1=x,y,TEXT on the grid").arg(key));
            if (key == QLatin1String("point")) {
                p.setPen(Qt::NoPen);
                p.setBrush(ArtStyle::ink());
                p.drawEllipse(at(pts[0]), 4, 4);
                tag(p, at(pts[0]) + QPointF(12, -12), parts[2], 16, ArtStyle::ink());
            } else {
                tag(p, at(pts[0]), parts[2], 16, ArtStyle::ink());
            }
        }
    }
    // The mirror is drawn once, after all pairs, and reflects the last shape: x becomes 2·axis − x
    // for a vertical axis. Example axis v6 maps (4, 1) to (8, 1).
    if (args.words.contains(QStringLiteral("mirror"))) {
        if (axis.isEmpty() || last.isEmpty())
            return fail(error, QStringLiteral("mirror needs axis= and a shape"));
        QPolygonF image;
        for (const QPointF& u : last)
            image << (vertical ? QPointF(2 * axisAt - u.x(), u.y()) : QPointF(u.x(), 2 * axisAt - u.y()));
        for (const QPointF& u : image)
            if (!inside(u))
                return fail(error, QStringLiteral("the mirror image leaves the grid"));
        drawShape(image, 1, true);
    }
    // The axis goes on last, over the shapes, reaching 8 pixels past the grid at each end.
    if (!axis.isEmpty()) {
        p.setPen(QPen(QColor(220, 40, 40), 2.2, Qt::DashDotLine));
        if (vertical)
            p.drawLine(at(QPointF(axisAt, 0)) + QPointF(0, 8), at(QPointF(axisAt, rows)) - QPointF(0, 8));
        else
            p.drawLine(at(QPointF(0, axisAt)) - QPointF(8, 0), at(QPointF(cols, axisAt)) + QPointF(8, 0));
    }
    // The note fills the 28 pixel row added to the canvas height.
    if (!note.isEmpty())
        caption(p,
                QRectF(0, img.deviceIndependentSize().height() - 32, img.deviceIndependentSize().width(), 28),
                note, 16);
    return img;
}

// "position cols=6 rows=5 A=2,3 学校=5,1": a 数对 grid, columns and rows numbered from 0.
QImage position(const QStringList& words, QString* error) {
    // No keysIn check: every pair except cols and rows names a point.
    const Args args(words);
    bool okC = false, okR = false;
    const int cols = args.value(QStringLiteral("cols")).toInt(&okC);
    const int rows = args.value(QStringLiteral("rows")).toInt(&okR);
    if (!okC || !okR || cols < 1 || cols > 10 || rows < 1 || rows > 8)
        return fail(error, QStringLiteral("cols=C rows=R with C ≤ 10 and R ≤ 8"));
    if (!args.words.isEmpty())
        return fail(error, QStringLiteral("unexpected \"%1\"").arg(args.words[0]));
    QList<QPair<QString, QPoint>> points;
    for (const auto& [key, value] : args.pairs) {
        if (key == QLatin1String("cols") || key == QLatin1String("rows"))
            continue;
        const QStringList xy = value.split(QLatin1Char(','));
        bool okX = false, okY = false;
        const int x = xy.value(0).toInt(&okX), y = xy.value(1).toInt(&okY);
        // Points are whole numbers on the grid lines, edges included: 0 … cols and 0 … rows.
        if (xy.size() != 2 || !okX || !okY || x < 0 || x > cols || y < 0 || y > rows)
            return fail(error, QStringLiteral("%1=%2 is no point x,y of the grid").arg(key, value));
        points.append({key, QPoint(x, y)});
    }
    if (points.size() > 8)
        return fail(error, QStringLiteral("at most 8 points"));
    // The cell edge is at most 46 pixels and fits the grid into 500 by 250 pixels.
    const qreal s = qMin(46.0, qMin(500.0 / cols, 250.0 / rows));
    const qreal left = 40, top = 30;
    QImage img = canvas(int(left + cols * s + 56), int(top + rows * s + 40));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const auto at = [&](qreal x, qreal y) { return QPointF(left + x * s, top + (rows - y) * s); };
    p.setPen(QPen(QColor(180, 195, 220), 1.2));
    for (int x = 0; x <= cols; ++x)
        p.drawLine(at(x, 0), at(x, rows));
    for (int y = 0; y <= rows; ++y)
        p.drawLine(at(0, y), at(cols, y));
    p.setPen(QPen(ArtStyle::ink(), 2));
    // Both axes run 20 pixels past the grid and end in arrow heads.
    p.drawLine(at(0, 0), at(cols, 0) + QPointF(20, 0));
    p.drawLine(at(0, 0), at(0, rows) - QPointF(0, 20));
    arrowHead(p, at(cols, 0) + QPointF(26, 0), at(cols, 0), 10, ArtStyle::ink());
    arrowHead(p, at(0, rows) - QPointF(0, 26), at(0, rows), 10, ArtStyle::ink());
    // Columns are numbered from 0; rows start at 1 because the 0 at the corner serves both axes.
    for (int x = 0; x <= cols; ++x)
        label(p, QRectF(at(x, 0).x() - 12, at(x, 0).y() + 4, 24, 20), QString::number(x), 14);
    for (int y = 1; y <= rows; ++y)
        label(p, QRectF(at(0, y).x() - 30, at(0, y).y() - 10, 24, 20), QString::number(y), 14);
    caption(p, QRectF(at(cols, 0).x() + 8, at(cols, 0).y() + 4, 40, 22), QStringLiteral("列"), 17);
    caption(p, QRectF(at(0, rows).x() - 36, at(0, rows).y() - 28, 30, 22), QStringLiteral("行"), 17);
    for (const auto& [name, pt] : points) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(220, 60, 60));
        p.drawEllipse(at(pt.x(), pt.y()), 5, 5);
        // The text box is as wide as the measured name plus 8 pixels, so long names are not cut.
        const qreal tw = textWidth(name, 16, true);
        ArtStyle::outlinedText(p, QRectF(at(pt.x(), pt.y()).x() + 6, at(pt.x(), pt.y()).y() - 26, tw + 8, 22),
                               Qt::AlignLeft | Qt::AlignVCenter, name,
                               ArtStyle::font(ArtStyle::Kai, 17, true), ArtStyle::ink(), Qt::white, 3);
    }
    return img;
}

// ---------------------------------------------------------------- solids with measures

namespace {

// A cuboid in cabinet projection, its length, width and height labelled.
QImage box3d(const Measure& l, const Measure& w, const Measure& h, const QString& unit) {
    // Depth is drawn at half the width, receding at 40°. Example w = 4: depth 2, offset (1.53,
    // 1.29).
    const double depth = w.value * 0.5;
    const QPointF off(depth * std::cos(qDegreesToRadians(40.0)), depth * std::sin(qDegreesToRadians(40.0)));
    // Corners 0 … 3 form the front face counter-clockwise from the lower left, and 4 … 7 the same
    // corners of the back face shifted by off.
    const QList<QPointF> corners{{0, 0},
                                 {l.value, 0},
                                 {l.value, h.value},
                                 {0, h.value},
                                 QPointF(0, 0) + off,
                                 QPointF(l.value, 0) + off,
                                 QPointF(l.value, h.value) + off,
                                 QPointF(0, h.value) + off};
    // At most 60 pixels per unit with a 52 pixel margin.
    const Fit fit = fitPoints(corners, 360, 220, 52, 60);
    QImage img = canvas(fit.w, fit.h);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QPointF c[8];
    for (int i = 0; i < 8; ++i)
        c[i] = fit(corners[i]);
    const QColor colour(150, 200, 245);
    p.setPen(QPen(kEdge, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(colour);
    // The front, top and right faces are filled in three shades so they read as different sides.
    p.drawPolygon(QPolygonF({c[0], c[1], c[2], c[3]}));
    p.setBrush(colour.lighter(118));
    p.drawPolygon(QPolygonF({c[3], c[2], c[6], c[7]}));
    p.setBrush(colour.darker(112));
    p.drawPolygon(QPolygonF({c[1], c[5], c[6], c[2]}));
    // The three edges meeting at the hidden back lower left corner are dashed.
    p.setPen(QPen(kEdge, 1.4, Qt::DashLine));
    p.drawLine(c[4], c[0]);
    p.drawLine(c[4], c[5]);
    p.drawLine(c[4], c[7]);
    const QString lt = l.text(unit), wt = w.text(unit), ht = h.text(unit);
    // Length goes below the front bottom edge, width beside the receding right edge and height
    // left of the front left edge; empty texts are skipped.
    if (!lt.isEmpty())
        tag(p, (c[0] + c[1]) / 2 + QPointF(0, 16), lt, 16, measureColour());
    if (!wt.isEmpty())
        tag(p, (c[1] + c[5]) / 2 + QPointF(textWidth(wt, 16) / 2 + 10, 6), wt, 16, measureColour());
    if (!ht.isEmpty())
        tag(p, (c[0] + c[3]) / 2 - QPointF(textWidth(ht, 16) / 2 + 10, 0), ht, 16, measureColour());
    return img;
}

// Exactly one of r= and d= must be given; *byDiameter records which before its value is parsed.
bool radiusOf(const Args& args, Measure* m, bool* byDiameter, QString* error) {
    if (args.has(QStringLiteral("r")) == args.has(QStringLiteral("d"))) {
        *error = QStringLiteral("give r= or d=");
        return false;
    }
    *byDiameter = args.has(QStringLiteral("d"));
    return measureOf(args, *byDiameter ? QStringLiteral("d") : QStringLiteral("r"), m, error);
}

// A cylinder or a cone standing on its base, radius (or diameter) and height labelled.
QImage round3d(const Args& args, bool coneShape, QString* error) {
    // No bare words are accepted, only r or d, h and unit.
    if (badKeys(args, {QStringLiteral("r"), QStringLiteral("d"), QStringLiteral("h"), QStringLiteral("unit")},
                {}, error))
        return {};
    Measure rm, h;
    bool byD = false;
    if (!radiusOf(args, &rm, &byD, error) || !measureOf(args, QStringLiteral("h"), &h, error))
        return {};
    const double radius = byD ? rm.value / 2 : rm.value;
    // The scale keeps at most 60 pixels per unit, the radius at most 110 pixels and the height at
    // most 200. Example r = 3, h = 5: min(60, 36.7, 40) gives R = 110 and H ≈ 183.
    const qreal s = qMin(60.0, qMin(110.0 / radius, 200.0 / h.value));
    // The base ellipse is 0.3 times as high as it is wide, showing the circle at a slant.
    const qreal R = radius * s, H = h.value * s, ry = R * 0.3;
    QImage img = canvas(int(2 * R + 150), int(H + 2 * ry + 60));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF base(60 + R, 30 + ry + H); // centre of the bottom ellipse
    const QRectF bottom(base.x() - R, base.y() - ry, 2 * R, 2 * ry);
    const QRectF topE = bottom.translated(0, -H);
    const QColor colour(150, 200, 245);
    // A horizontal gradient across the base's width shades the round body.
    QLinearGradient g(bottom.topLeft(), bottom.topRight());
    g.setColorAt(0, colour.darker(108));
    g.setColorAt(0.35, colour.lighter(120));
    g.setColorAt(1, colour.darker(120));
    QPainterPath body;
    // The cone runs from the apex down the left side, along the front (lower) half of the base
    // ellipse and back up to the apex.
    if (coneShape) {
        body.moveTo(base.x(), base.y() - H);
        body.lineTo(bottom.left(), base.y());
        body.arcTo(bottom, 180, 180);
        body.closeSubpath();
    } else {
        // The cylinder runs down the left side, along the front of the base, up the right side and
        // back along the lower half of the top ellipse; the whole top face is painted over it
        // below.
        body.moveTo(bottom.left(), base.y() - H);
        body.lineTo(bottom.left(), base.y());
        body.arcTo(bottom, 180, 180);
        body.lineTo(bottom.right(), base.y() - H);
        body.arcTo(topE, 0, -180);
    }
    p.setPen(QPen(kEdge, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(g);
    p.drawPath(body);
    if (!coneShape) {
        p.setBrush(colour.lighter(125));
        p.drawEllipse(topE);
    }
    p.setPen(QPen(kEdge, 1.4, Qt::DashLine));
    p.setBrush(Qt::NoBrush);
    // The back half of the base is dashed; drawArc counts in sixteenths of a degree, 0 to 180°
    // being the upper, hidden half.
    p.drawArc(bottom, 0, 180 * 16);
    // The radius or diameter on the base.
    const QString rt = rm.text(unitOf(args));
    p.setPen(QPen(measureColour(), 2));
    // The radius goes on the base for a cone and on the top face for a cylinder, where it is seen;
    // its label sits below the line for a cone and above for a cylinder.
    const QRectF labelBase = coneShape ? bottom : topE;
    const QPointF o = labelBase.center();
    if (byD) {
        p.drawLine(QPointF(labelBase.left(), o.y()), QPointF(labelBase.right(), o.y()));
        tag(p, o + QPointF(R / 2, coneShape ? 12 : -12), rt, 15, measureColour());
    } else {
        p.drawLine(o, QPointF(labelBase.right(), o.y()));
        tag(p, o + QPointF(R / 2, coneShape ? 12 : -12), rt, 15, measureColour());
    }
    p.setPen(Qt::NoPen);
    p.setBrush(ArtStyle::ink());
    p.drawEllipse(o, 3, 3);
    const QString ht = h.text(unitOf(args));
    if (coneShape) {
        // The cone's height is a dashed line from the apex to the base centre, marked square with
        // the base radius and labelled left of it at 55% of the way up.
        p.setPen(QPen(measureColour(), 1.8, Qt::DashLine));
        p.drawLine(QPointF(base.x(), base.y() - H), base);
        rightAngle(p, base, QPointF(base.x(), base.y() - H), QPointF(bottom.right(), base.y()), 9);
        tag(p, QPointF(base.x() - textWidth(ht, 16) / 2 - 8, base.y() - H * 0.55), ht, 16, measureColour());
    } else if (!ht.isEmpty()) {
        // A dimension line beside the cylinder.
        const qreal x = bottom.right() + 18;
        p.setPen(QPen(measureColour(), 1.6));
        p.drawLine(QPointF(x, base.y() - H), QPointF(x, base.y()));
        arrowHead(p, QPointF(x, base.y() - H), QPointF(x, base.y()), 8, measureColour());
        arrowHead(p, QPointF(x, base.y()), QPointF(x, base.y() - H), 8, measureColour());
        tag(p, QPointF(x + textWidth(ht, 16) / 2 + 8, base.y() - H / 2), ht, 16, measureColour());
    }
    return img;
}

} // namespace

QImage cuboid(const QStringList& words, QString* error) {
    const Args args(words);
    if (badKeys(args, {QStringLiteral("l"), QStringLiteral("w"), QStringLiteral("h"), QStringLiteral("unit")},
                {}, error))
        return {};
    Measure l, w, h;
    if (!measureOf(args, QStringLiteral("l"), &l, error) ||
        !measureOf(args, QStringLiteral("w"), &w, error) || !measureOf(args, QStringLiteral("h"), &h, error))
        return {};
    return box3d(l, w, h, unitOf(args));
}

QImage cube(const QStringList& words, QString* error) {
    const Args args(words);
    if (badKeys(args, {QStringLiteral("a"), QStringLiteral("unit")}, {}, error))
        return {};
    Measure a;
    if (!measureOf(args, QStringLiteral("a"), &a, error))
        return {};
    // The width and height copy the edge but are marked Silent, the show state that the angles
    // form turns into no text, so one edge carries the measure.
    Measure silent = a;
    silent.show = Measure::Silent;
    return box3d(a, silent, silent, unitOf(args));
}

QImage cylinder(const QStringList& words, QString* error) {
    // Cylinder and cone share one drawing and differ only in coneShape.
    return round3d(Args(words), false, error);
}

QImage cone(const QStringList& words, QString* error) {
    return round3d(Args(words), true, error);
}

// ---------------------------------------------------------------- stacks of cubes

namespace {

// Rows of digits, back to front: the height of the stack at each place.
bool heightMap(const QString& text, QList<QList<int>>* rows) {
    // Comma-separated rows, each digit 0 … 5 the height of one stack. Example "211,100": the back
    // row holds stacks of 2, 1, 1 and the front row 1, 0, 0.
    for (const QString& r : text.split(QLatin1Char(','))) {
        QList<int> row;
        for (const QChar ch : r) {
            if (!ch.isDigit() || ch.digitValue() > 5)
                return false;
            row << ch.digitValue();
        }
        // An empty row, as in "21,,1", is refused.
        if (row.isEmpty())
            return false;
        rows->append(row);
    }
    // One to five rows.
    return !rows->isEmpty() && rows->size() <= 5;
}

void unitCube(QPainter& p, const QPointF& frontBottomLeft, qreal e, const QPointF& off,
              const QColor& colour) {
    // a is the front face's lower left corner; the face rises by e pixels (negative y) and the top
    // and right faces recede along off.
    const QPointF a = frontBottomLeft, b = a + QPointF(e, 0), c = a + QPointF(e, -e), d = a + QPointF(0, -e);
    p.setPen(QPen(kEdge.darker(130), 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(colour);
    p.drawPolygon(QPolygonF({a, b, c, d}));
    p.setBrush(colour.lighter(125));
    p.drawPolygon(QPolygonF({d, c, c + off, d + off}));
    p.setBrush(colour.darker(120));
    p.drawPolygon(QPolygonF({b, b + off, c + off, c}));
}

// A view: columns of squares of the given heights (bottom aligned), or the top view's grid.
void drawView(QPainter& p, const QPointF& bottomLeft, const QList<QList<bool>>& cells, qreal e) {
    p.setPen(QPen(kEdge, 1.6));
    p.setBrush(QColor(150, 200, 245));
    // Row 0 is drawn highest; row r starts (rows − r) edges above the baseline, so the last row
    // sits on it.
    const int rows = int(cells.size());
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cells[r].size(); ++c)
            if (cells[r][c])
                p.drawRect(QRectF(bottomLeft.x() + c * e, bottomLeft.y() - (rows - r) * e, e, e));
}

} // namespace

// "cubes 211,100 show=stack,front,left,top": a stack of small cubes and what it looks like from three sides.
QImage cubes(const QStringList& words, QString* error) {
    const Args args(words);
    // Only show= is a key; the heights come as one bare word.
    if (!args.keysIn({QStringLiteral("show")}, error))
        return {};
    QList<QList<int>> rows;
    if (args.words.size() != 1 || !heightMap(args.words[0], &rows))
        return fail(error, QStringLiteral("rows of digits 0 … 5 from back to front, like 211,100"));
    int width = 0, tallest = 0;
    for (const QList<int>& r : rows) {
        width = qMax(width, int(r.size()));
        for (int v : r)
            tallest = qMax(tallest, v);
    }
    // Rows may differ in length, but none may be longer than 5, and some stack must be taller than
    // 0.
    if (width > 5 || tallest == 0)
        return fail(error, QStringLiteral("at most 5 columns, and at least one cube"));
    const int depth = int(rows.size());
    // Positions past the end of a short row count as empty.
    const auto height = [&](int r, int c) { return c < rows[r].size() ? rows[r][c] : 0; };
    const QStringList show =
        args.value(QStringLiteral("show"), QStringLiteral("stack")).split(QLatin1Char(','));
    static const QStringList panels{QStringLiteral("stack"), QStringLiteral("front"), QStringLiteral("left"),
                                    QStringLiteral("top")};
    for (const QString& s : show)
        if (!panels.contains(s))
            return fail(error, QStringLiteral("show lists stack, front, left, top"));
    // Three or four panels get 26 pixel cubes, two get 32; a lone stack fits 250 pixels, at most
    // 44 per cube. Example one panel of width 3 and depth 2: 250 / 3.84 ≈ 65, capped to 44. View
    // squares are 22 pixels.
    const qreal e = show.size() > 2    ? 26
                    : show.size() == 2 ? 32
                                       : qMin(44.0, 250.0 / (width + depth * 0.42)),
                v = 22; // cube edge, view square
    // Each row further back shifts right by off.x and up by off.y.
    const QPointF off(e * 0.42, -e * 0.34);
    QList<QSizeF> sizes;
    for (const QString& s : show) {
        if (s == QLatin1String("stack"))
            sizes << QSizeF(width * e + depth * off.x() + 10, tallest * e - depth * off.y() + 10);
        else if (s == QLatin1String("front"))
            sizes << QSizeF(width * v, tallest * v);
        else if (s == QLatin1String("left"))
            sizes << QSizeF(depth * v, tallest * v);
        else
            sizes << QSizeF(width * v, depth * v);
    }
    qreal total = 0, high = 0;
    for (const QSizeF& sz : sizes) {
        // Each panel gets a slot at least 96 pixels wide, so captions fit, plus a 24 pixel gap;
        // the 58 extra pixels of height hold the captions.
        total += qMax(sz.width(), 96.0) + 24;
        high = qMax(high, sz.height());
    }
    QImage img = canvas(int(total + 12), int(high + 58));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    qreal x = 12;
    const qreal baseY = high + 16;
    for (int i = 0; i < show.size(); ++i) {
        const qreal slot = qMax(sizes[i].width(), 96.0);
        // A panel narrower than its slot is centred in it.
        const qreal left = x + (slot - sizes[i].width()) / 2;
        if (show[i] == QLatin1String("stack")) {
            // The back row is drawn first, each row left to right and bottom up, so nearer, higher
            // and further right cubes cover the hidden faces of those drawn before.
            for (int r = 0; r < depth; ++r) {
                const int behind = depth - 1 - r; // rows in front of this one
                for (int c = 0; c < width; ++c)
                    for (int z = 0; z < height(r, c); ++z)
                        unitCube(p,
                                 QPointF(left + c * e + behind * off.x(), baseY - z * e + behind * off.y()),
                                 e, off, QColor(150, 200, 245));
            }
        } else {
            QList<QList<bool>> cells;
            QString title;
            if (show[i] == QLatin1String("front")) {
                title = QStringLiteral("从正面看");
                // From the front, level z of column c is filled when the tallest stack in that
                // column, over all rows, passes z. Example 211,100: tallest stacks 2, 1, 1 give
                // one square on top and three below.
                for (int z = tallest - 1; z >= 0; --z) {
                    QList<bool> line;
                    for (int c = 0; c < width; ++c) {
                        int hmax = 0;
                        for (int r = 0; r < depth; ++r)
                            hmax = qMax(hmax, height(r, c));
                        line << (hmax > z);
                    }
                    cells << line;
                }
            } else if (show[i] == QLatin1String("left")) {
                // Seen from the left, the back row is on the left and the front row on the right.
                title = QStringLiteral("从左面看");
                // Each column of this view is one row of stacks, taking the tallest stack in it.
                // Example 211,100: rows reach 2 and 1, giving one square above two.
                for (int z = tallest - 1; z >= 0; --z) {
                    QList<bool> line;
                    for (int r = 0; r < depth; ++r) {
                        int hmax = 0;
                        for (int c = 0; c < width; ++c)
                            hmax = qMax(hmax, height(r, c));
                        line << (hmax > z);
                    }
                    cells << line;
                }
            } else {
                // From above, rows run back to front down the view and a square shows wherever a
                // stack has any cube.
                title = QStringLiteral("从上面看");
                for (int r = 0; r < depth; ++r) {
                    QList<bool> line;
                    for (int c = 0; c < width; ++c)
                        line << (height(r, c) > 0);
                    cells << line;
                }
            }
            drawView(p, QPointF(left, baseY), cells, v);
            // The caption sits below the panel, slightly wider than the slot.
            caption(p, QRectF(x - 10, baseY + 8, slot + 20, 26), title, 16);
        }
        x += slot + 24;
    }
    return img;
}

// "squares 111,010 11,11": figures made of squares, numbered when there are several.
QImage squares(const QStringList& args, QString* error) {
    // Each argument is one figure; one to five are allowed.
    if (args.isEmpty() || args.size() > 5)
        return fail(error, QStringLiteral("1 … 5 figures"));
    QList<QList<QList<bool>>> figures;
    int tallest = 0;
    qreal total = 0;
    const qreal e = 26;
    for (const QString& a : args) {
        QList<QList<bool>> rows;
        int width = 0;
        bool any = false;
        // Rows of 0 and 1 joined by commas; a row may be shorter than the others.
        for (const QString& r : a.split(QLatin1Char(','))) {
            QList<bool> row;
            for (const QChar ch : r) {
                if (ch != QLatin1Char('0') && ch != QLatin1Char('1'))
                    return fail(error, QStringLiteral("\"%1\": rows of 0 and 1 joined by commas").arg(a));
                row << (ch == QLatin1Char('1'));
                any = any || ch == QLatin1Char('1');
            }
            width = qMax(width, int(row.size()));
            rows << row;
        }
        // Each figure needs at least one square and fits 6 by 6.
        if (!any || rows.size() > 6 || width > 6)
            return fail(error, QStringLiteral("\"%1\": at most 6 × 6 with at least one square").arg(a));
        figures << rows;
        tallest = qMax(tallest, int(rows.size()));
        // Each figure takes its width, at least 40 pixels, plus a 30 pixel gap; the layout loop
        // below repeats the same sums.
        total += qMax(width * e, 40.0) + 30;
    }
    const bool several = figures.size() > 1;
    // Several figures need 58 extra pixels for their number badges, one figure only 24.
    QImage img = canvas(int(total + 14), int(tallest * e + (several ? 58 : 24)));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    qreal x = 20;
    for (int i = 0; i < figures.size(); ++i) {
        int width = 0;
        for (const QList<bool>& r : figures[i])
            width = qMax(width, int(r.size()));
        // Figures stand on a common bottom line: shorter ones start lower. Example tallest 3 rows,
        // figure of 2: top = 12 + 26 = 38.
        const qreal top = 12 + (tallest - figures[i].size()) * e;
        // Each figure takes its own accent colour, lightened for the fill and darkened for the
        // edges.
        const QColor fill = ArtStyle::accent(i).lighter(150);
        p.setPen(QPen(ArtStyle::accent(i).darker(140), 1.8));
        p.setBrush(fill);
        for (int r = 0; r < figures[i].size(); ++r)
            for (int c = 0; c < figures[i][r].size(); ++c)
                if (figures[i][r][c])
                    p.drawRect(QRectF(x + c * e, top + r * e, e, e));
        // The number badge is centred under the figure's slot.
        if (several)
            numberBadge(p, QPointF(x + qMax(width * e, 40.0) / 2, 12 + tallest * e + 24), i + 1);
        x += qMax(width * e, 40.0) + 30;
    }
    return img;
}

// "tangram [numbers]": the seven pieces in their square.
QImage tangram(const QStringList& args, QString* error) {
    // The only word allowed is "numbers", which writes 1 … 7 on the pieces.
    if (args.size() > 1 || (args.size() == 1 && args[0] != QLatin1String("numbers")))
        return fail(error, QStringLiteral("only the word numbers may follow"));
    // The pieces fill a 4 by 4 unit square; these coordinates are used with y down, without the
    // flip of Fit.
    const QList<QPolygonF> pieces{
        QPolygonF({QPointF(0, 0), QPointF(4, 0), QPointF(2, 2)}),                // large
        QPolygonF({QPointF(0, 0), QPointF(2, 2), QPointF(0, 4)}),                // large
        QPolygonF({QPointF(4, 2), QPointF(4, 4), QPointF(2, 4)}),                // medium
        QPolygonF({QPointF(2, 2), QPointF(3, 1), QPointF(3, 3)}),                // small
        QPolygonF({QPointF(0, 4), QPointF(1, 3), QPointF(2, 4)}),                // small
        QPolygonF({QPointF(2, 2), QPointF(3, 3), QPointF(2, 4), QPointF(1, 3)}), // square
        QPolygonF({QPointF(3, 1), QPointF(4, 0), QPointF(4, 2), QPointF(3, 3)}), // parallelogram
    };
    // 60 pixels per unit and a 14 pixel margin make a 268 pixel square picture.
    const qreal s = 60, m = 14;
    QImage img = canvas(int(4 * s + 2 * m), int(4 * s + 2 * m));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < pieces.size(); ++i) {
        QPolygonF poly;
        for (const QPointF& q : pieces[i])
            poly << QPointF(m + q.x() * s, m + q.y() * s);
        p.setPen(QPen(Qt::white, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        // i / 6 is 0 for the first six pieces, so their accents stay as they are; the seventh, the
        // parallelogram, then has its brush replaced by a fixed yellow.
        p.setBrush(ArtStyle::accent(i == 6 ? 3 : i).lighter(i == 6 ? 110 : 100 + 12 * (i / 6)));
        if (i == 6)
            p.setBrush(QColor(250, 200, 60));
        p.drawPolygon(poly);
        // Numbers sit at the mean of each piece's corners, in white outlined with ink.
        if (!args.isEmpty())
            ArtStyle::outlinedText(p, QRectF(centroid(poly) - QPointF(16, 14), QSizeF(32, 28)),
                                   Qt::AlignCenter, QString::number(i + 1),
                                   ArtStyle::font(ArtStyle::Sans, 20, true), Qt::white, ArtStyle::ink(), 3);
    }
    // The outer square is drawn last, over the white borders between the pieces.
    p.setPen(QPen(ArtStyle::ink(), 2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(m, m, 4 * s, 4 * s));
    return img;
}

} // namespace QuestionArt::Kit
