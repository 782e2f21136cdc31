/*
 * Shared drawing and parsing helpers for the question pictures. A painter first gets a white image
 * from canvas, sized through g_scale, and then draws on it with a QPainter using these helpers.
 * The text helpers build on one another: numberText splits a fraction or mixed number and calls
 * fraction, fraction calls label, and the box sizes come from textWidth. number, decimal and
 * measure turn spec words into values and back again. Args splits a spec's words into plain words
 * and key=value pairs, which the painters can then query and validate.
 */
#include "QuestionArtKit.h"

#include "ArtStyle.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>
#include <cmath>

namespace QuestionArt::Kit {

// canvas reads this factor each time it is called, so set it before making an image; images made
// earlier keep the size they were created with.
qreal g_scale = 1;

// Allocates w×h times g_scale device pixels and sets the matching device pixel ratio, so painters
// still draw in w×h logical coordinates. For example, canvas(300, 200) with g_scale 2 gives a
// 600×400 image that a QPainter addresses as 300×200. RGB32 has no alpha channel, so the white
// fill is the picture's background.
QImage canvas(int w, int h) {
    QImage img(QSize(w, h) * g_scale, QImage::Format_RGB32);
    img.setDevicePixelRatio(g_scale);
    img.fill(Qt::white);
    return img;
}

// error must point at a string, because it is written unconditionally. The null QImage returned
// here is the failure signal that painters pass back to their caller.
QImage fail(QString* error, const QString& why) {
    *error = why;
    return {};
}

// The angle runs clockwise from straight up. Subtracting 90 makes 0 degrees give cos 0 and sin -1,
// which is up on screen because y grows downward. 90 degrees points right: polar(c, 10, 90) is c +
// (10, 0).
QPointF polar(const QPointF& c, double radius, double degreesFromTwelve) {
    const double a = qDegreesToRadians(degreesFromTwelve - 90);
    return {c.x() + radius * std::cos(a), c.y() + radius * std::sin(a)};
}

// Draws a disc of radius 12 with the number centred in its 24×24 box. save/restore keeps the
// caller's pen and brush.
void numberBadge(QPainter& p, const QPointF& centre, int n) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(ArtStyle::banner(), 2));
    p.setBrush(QColor(235, 244, 255));
    p.drawEllipse(centre, 12, 12);
    ArtStyle::text(p, QRectF(centre.x() - 12, centre.y() - 12, 24, 24), Qt::AlignCenter, QString::number(n),
                   ArtStyle::font(ArtStyle::Sans, 15, true), ArtStyle::banner());
    p.restore();
}

void caption(QPainter& p, const QRectF& r, const QString& text, int px) {
    ArtStyle::text(p, r, Qt::AlignCenter, text, ArtStyle::font(ArtStyle::Kai, px, true), ArtStyle::ink());
}

// ---------------------------------------------------------------- things to count

const QStringList& thingNames() {
    // Built once, on the first call. These are the names drawThing tells apart; any other name
    // falls through to its last branch, the gradient ball.
    static const QStringList names{QStringLiteral("苹果"),   QStringLiteral("梨"),    QStringLiteral("星星"),
                                   QStringLiteral("花"),     QStringLiteral("小鱼"),  QStringLiteral("小球"),
                                   QStringLiteral("气球"),   QStringLiteral("铅笔"),  QStringLiteral("圆"),
                                   QStringLiteral("三角形"), QStringLiteral("正方形")};
    return names;
}

// The offsets are fixed pixel values tuned for a 48×48 cell r, so a cell of another size shifts
// the parts against each other. The pen is 2 px ink unless a branch changes it.
void drawThing(QPainter& p, const QString& thing, const QRectF& r) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(ArtStyle::ink(), 2));
    const QPointF c = r.center();
    if (thing == QStringLiteral("苹果")) {
        p.setBrush(QColor(225, 50, 50));
        // The body is inset more at the top (10) than the bottom (4) to leave room for the stem
        // and the leaf above it.
        p.drawEllipse(r.adjusted(6, 10, -6, -4));
        p.setPen(QPen(QColor(110, 70, 30), 3));
        p.drawLine(QPointF(c.x(), r.top() + 12), QPointF(c.x() + 3, r.top() + 3));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(70, 170, 60));
        p.drawEllipse(QRectF(c.x() + 3, r.top() + 3, 12, 7));
    } else if (thing == QStringLiteral("梨")) {
        QPainterPath pear;
        // WindingFill followed by simplified() merges the two overlapping ellipses into one
        // outline, so no seam is stroked where they cross.
        pear.setFillRule(Qt::WindingFill);
        pear.addEllipse(QRectF(r.left() + 7, r.top() + 20, 34, 26));
        pear.addEllipse(QRectF(r.left() + 14, r.top() + 8, 20, 22));
        p.setBrush(QColor(222, 210, 70));
        p.drawPath(pear.simplified());
        p.setPen(QPen(QColor(110, 70, 30), 3));
        p.drawLine(QPointF(c.x(), r.top() + 9), QPointF(c.x() - 2, r.top() + 2));
    } else if (thing == QStringLiteral("星星")) {
        QPainterPath star;
        // Ten points alternate between radius 21 (even i) and radius 9 (odd i), 36 degrees apart,
        // starting with a tip straight up. The path is started with moveTo only when i is 0.
        for (int i = 0; i < 10; ++i) {
            const QPointF pt = polar(c, i % 2 ? 9 : 21, i * 36.0);
            i ? star.lineTo(pt) : star.moveTo(pt);
        }
        star.closeSubpath();
        p.setBrush(QColor(255, 200, 30));
        p.drawPath(star);
    } else if (thing == QStringLiteral("花")) {
        p.setBrush(QColor(245, 120, 170));
        // Five petals sit 72 degrees apart on a ring of radius 11. The centre disc is drawn
        // afterwards so it covers their inner edges.
        for (int i = 0; i < 5; ++i)
            p.drawEllipse(polar(c, 11, i * 72.0), 9, 9);
        p.setBrush(QColor(255, 210, 60));
        p.drawEllipse(c, 7, 7);
    } else if (thing == QStringLiteral("小鱼")) {
        p.setBrush(QColor(255, 150, 50));
        // The tail triangle is drawn first so the body ellipse overlaps its base.
        p.drawPolygon(QPolygonF({QPointF(r.right() - 16, c.y()), QPointF(r.right() - 3, c.y() - 11),
                                 QPointF(r.right() - 3, c.y() + 11)}));
        p.drawEllipse(QRectF(r.left() + 4, c.y() - 12, 32, 24));
        p.setBrush(ArtStyle::ink());
        p.drawEllipse(QPointF(r.left() + 13, c.y() - 3), 2.5, 2.5);
    } else if (thing == QStringLiteral("气球")) {
        p.setBrush(QColor(80, 170, 240));
        p.drawEllipse(QRectF(r.left() + 11, r.top() + 2, 26, 32));
        p.setPen(QPen(ArtStyle::ink(), 1.5));
        p.drawLine(QPointF(c.x(), r.top() + 34), QPointF(c.x() - 3, r.bottom() - 2));
    } else if (thing == QStringLiteral("铅笔")) {
        const QRectF body(c.x() - 6, r.top() + 4, 12, 30);
        p.setBrush(QColor(90, 180, 90));
        p.drawRect(body);
        p.setBrush(QColor(245, 215, 160));
        p.drawPolygon(QPolygonF({body.bottomLeft(), body.bottomRight(), QPointF(c.x(), r.bottom() - 2)}));
        p.setBrush(QColor(240, 150, 160));
        p.drawRect(QRectF(body.left(), body.top() - 2, 12, 5));
    } else if (thing == QStringLiteral("圆")) {
        p.setBrush(QColor(90, 160, 230));
        p.drawEllipse(r.adjusted(6, 6, -6, -6));
    } else if (thing == QStringLiteral("三角形")) {
        p.setBrush(QColor(120, 200, 90));
        p.drawPolygon(QPolygonF({QPointF(c.x(), r.top() + 6), QPointF(r.right() - 5, r.bottom() - 6),
                                 QPointF(r.left() + 5, r.bottom() - 6)}));
    } else if (thing == QStringLiteral("正方形")) {
        p.setBrush(QColor(250, 150, 60));
        p.drawRect(r.adjusted(8, 8, -8, -8));
    } else { // 小球
        // The gradient centre is moved 5 px up and left, so the ball looks lit from the upper
        // left.
        QRadialGradient g(c - QPointF(5, 5), 18);
        g.setColorAt(0, QColor(255, 170, 210));
        g.setColorAt(1, QColor(230, 80, 150));
        p.setBrush(g);
        p.drawEllipse(r.adjusted(8, 8, -8, -8));
    }
    p.restore();
}

// flags 0 means centred, and an invalid (default) colour means ink. With the header's defaults
// this gives bold Sans text in ink, centred in r.
void label(QPainter& p, const QRectF& r, const QString& text, int px, const QColor& colour, int flags) {
    ArtStyle::text(p, r, flags ? flags : int(Qt::AlignCenter), text, ArtStyle::font(ArtStyle::Sans, px, true),
                   colour.isValid() ? colour : ArtStyle::ink());
}

// Measures at the bold weight that label and caption use, so boxes sized from this width fit the
// drawn text.
qreal textWidth(const QString& text, int px, bool kai) {
    return QFontMetricsF(ArtStyle::font(kai ? ArtStyle::Kai : ArtStyle::Sans, px, true))
        .horizontalAdvance(text);
}

// Empty text draws nothing, not even the patch. The patch is 3 px wider than the text on each
// side, px+6 tall, nearly opaque white, with corners rounded by 4.
void tag(QPainter& p, const QPointF& centre, const QString& text, int px, const QColor& colour) {
    if (text.isEmpty())
        return;
    const qreal w = textWidth(text, px) + 6, h = px + 6;
    const QRectF r(centre.x() - w / 2, centre.y() - h / 2, w, h);
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 225));
    p.drawRoundedRect(r, 4, 4);
    p.restore();
    label(p, r, text, px, colour);
}

// Both halves get boxes 2w wide centred on the point: the numerator sits just above centre.y, the
// denominator starts 1 px below it. The bar is only w long. Since w is the wider text plus 4, the
// bar overhangs that text by 2 px on each side.
void fraction(QPainter& p, const QPointF& centre, const QString& numerator, const QString& denominator,
              int px, const QColor& colour) {
    const QColor c = colour.isValid() ? colour : ArtStyle::ink();
    const qreal w = qMax(textWidth(numerator, px), textWidth(denominator, px)) + 4;
    label(p, QRectF(centre.x() - w, centre.y() - px - 2, 2 * w, px + 2), numerator, px, c);
    label(p, QRectF(centre.x() - w, centre.y() + 1, 2 * w, px + 2), denominator, px, c);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(c, 1.6));
    p.drawLine(QPointF(centre.x() - w / 2, centre.y()), QPointF(centre.x() + w / 2, centre.y()));
    p.restore();
}

void numberText(QPainter& p, const QPointF& centre, const QString& text, int px, const QColor& colour) {
    // A slash at the very start or end does not count as a fraction, so "/4" and "3/" are drawn as
    // plain text.
    const qsizetype slash = text.indexOf(QLatin1Char('/'));
    if (slash > 0 && slash < text.size() - 1) {
        // A mixed number "1又3/4" or "-3/4": the whole part (or sign) stands before the fraction.
        QString head = text.left(slash);
        QString whole;
        // 又 must have something before it to count as a whole part. In "又3/4" the index is 0, so
        // the head stays "又3" and is drawn whole as the numerator.
        const qsizetype you = head.indexOf(QStringLiteral("又"));
        if (you > 0) {
            whole = head.left(you);
            head = head.mid(you + 1);
        } else if (head.startsWith(QLatin1Char('-'))) {
            // A full-width minus replaces the ASCII sign in the drawn whole part.
            whole = QStringLiteral("－");
            head = head.mid(1);
        }
        // The whole part is one pixel larger than the fraction. Its box ends 2 px left of centre
        // and is right-aligned. The fraction is then shifted right by half the whole part's width,
        // so the pair stays roughly centred. For "1又3/4": whole is "1", numerator "3", denominator
        // "4".
        const qreal ww = whole.isEmpty() ? 0 : textWidth(whole, px + 1);
        if (!whole.isEmpty())
            label(p, QRectF(centre.x() - ww - 4, centre.y() - px, ww + 2, 2 * px), whole, px + 1, colour,
                  Qt::AlignRight | Qt::AlignVCenter);
        fraction(p, QPointF(centre.x() + ww / 2, centre.y()), head, text.mid(slash + 1), px, colour);
        return;
    }
    // Plain text gets a fixed box 120 wide and 2·px tall, centred on the point.
    label(p, QRectF(centre.x() - 60, centre.y() - px, 120, 2 * px), text, px, colour);
}

// The path goes from a in a curve out to half the depth, then straight to just before the middle.
// Two curves rise to the point at full depth and come back, then a straight run and a final curve
// return to b. r is capped at len/4 so that on short braces the end curves and the middle curves
// do not overlap. Chords shorter than 1 px draw nothing.
void brace(QPainter& p, const QPointF& a, const QPointF& b, qreal depth, const QColor& colour) {
    const QPointF along = b - a;
    const qreal len = std::hypot(along.x(), along.y());
    if (len < 1)
        return;
    const QPointF u = along / len;
    // For a→b pointing right, u is (1, 0) and n is (0, -1), so the brace bulges upward on screen.
    const QPointF n(u.y(), -u.x()); // to the left of a→b
    const qreal d = depth;
    const qreal r = qMin(d, len / 4);
    const QPointF mid = (a + b) / 2;
    QPainterPath path;
    path.moveTo(a);
    path.quadTo(a + n * (d / 2), a + n * (d / 2) + u * r);
    path.lineTo(mid - u * r + n * (d / 2));
    path.quadTo(mid + n * (d / 2), mid + n * d);
    path.quadTo(mid + n * (d / 2), mid + u * r + n * (d / 2));
    path.lineTo(b - u * r + n * (d / 2));
    path.quadTo(b + n * (d / 2), b);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(colour, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
    p.restore();
}

// Draws a triangle pointing from `from` toward the tip. Its base lies size behind the tip and is
// size wide, half on each side. When the two points coincide there is no direction, so nothing is
// drawn.
void arrowHead(QPainter& p, const QPointF& tip, const QPointF& from, qreal size, const QColor& colour) {
    const QPointF d = tip - from;
    const qreal len = std::hypot(d.x(), d.y());
    if (len < 0.001)
        return;
    const QPointF u = d / len, n(-u.y(), u.x());
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPolygon(QPolygonF({tip, tip - u * size + n * size * 0.5, tip - u * size - n * size * 0.5}));
    p.restore();
}

// Draws a square of side size along the two directions. If the directions are not perpendicular,
// the mark becomes a parallelogram. If a or b equals corner, unit leaves that direction as the
// zero vector.
void rightAngle(QPainter& p, const QPointF& corner, const QPointF& a, const QPointF& b, qreal size) {
    const auto unit = [](QPointF v) {
        const qreal l = std::hypot(v.x(), v.y());
        return l > 0 ? v / l : v;
    };
    const QPointF u = unit(a - corner) * size, v = unit(b - corner) * size;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(ArtStyle::ink(), 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(QPolygonF({corner + u, corner + u + v, corner + v}));
    p.restore();
}

bool number(const QString& text, double* value) {
    const qsizetype slash = text.indexOf(QLatin1Char('/'));
    bool ok = false;
    if (slash > 0) {
        bool okD = false;
        const double n = text.left(slash).toDouble(&ok);
        const double d = text.mid(slash + 1).toDouble(&okD);
        if (!ok || !okD || d == 0)
            return false;
        *value = n / d;
        return std::isfinite(*value);
    }
    *value = text.toDouble(&ok);
    return ok && std::isfinite(*value) && !text.contains(QLatin1Char('e'), Qt::CaseInsensitive);
}

// Formats with four decimals, then trims trailing zeros and a trailing dot. Trimming runs only
// while a dot remains, so "100" keeps its zeros. 2.5 gives "2.5000" and then "2.5"; 3.0 gives "3".
// A value that rounds to zero from below gives "-0", which is returned as "0".
QString decimal(double value) {
    QString s = QString::number(value, 'f', 4);
    while (s.contains(QLatin1Char('.')) && (s.endsWith(QLatin1Char('0')) || s.endsWith(QLatin1Char('.'))))
        s.chop(1);
    return s == QLatin1String("-0") ? QStringLiteral("0") : s;
}

// Hidden gives "?" even when no unit is given. Shown with an empty unit gives an empty label.
QString Measure::text(const QString& unit) const {
    if (show == Hidden)
        return QStringLiteral("?");
    if (show == Silent || unit.isEmpty())
        return QString();
    return decimal(value) + unit;
}

// Only one prefix is read: "?" marks Hidden and "_" marks Silent. The rest must be a number above
// zero, otherwise ok stays false. "?6" gives 6, Hidden, ok; "0" and "-2" are not ok.
Measure measure(const QString& text) {
    Measure m;
    QString t = text;
    if (t.startsWith(QLatin1Char('?'))) {
        m.show = Measure::Hidden;
        t = t.mid(1);
    } else if (t.startsWith(QLatin1Char('_'))) {
        m.show = Measure::Silent;
        t = t.mid(1);
    }
    m.ok = number(t, &m.value) && m.value > 0;
    return m;
}

// A word is split at its first '='. A word with no '=', or one that starts with '=' (index 0), is
// kept as a plain word. Both lists keep spec order, and duplicate keys stay as separate pairs.
Args::Args(const QStringList& all) {
    for (const QString& w : all) {
        const qsizetype eq = w.indexOf(QLatin1Char('='));
        if (eq > 0)
            pairs.append({w.left(eq), w.mid(eq + 1)});
        else
            words.append(w);
    }
}

bool Args::has(const QString& key) const {
    for (const auto& [k, v] : pairs)
        if (k == key)
            return true;
    return false;
}

// Scans every pair, so the last duplicate wins: "a=1 a=2" gives "2". An absent key returns the
// fallback, but "a=" returns an empty string, not the fallback.
QString Args::value(const QString& key, const QString& fallback) const {
    QString out = fallback;
    for (const auto& [k, v] : pairs)
        if (k == key)
            out = v;
    return out;
}

// Returns every value given for the key, in spec order.
QStringList Args::values(const QString& key) const {
    QStringList out;
    for (const auto& [k, v] : pairs)
        if (k == key)
            out << v;
    return out;
}

// Stops at the first pair whose key is not listed and names that key in *error. Plain words are
// not checked here.
bool Args::keysIn(const QStringList& keys, QString* error) const {
    for (const auto& [k, v] : pairs)
        if (!keys.contains(k)) {
            *error = QStringLiteral("unknown key \"%1\"").arg(k);
            return false;
        }
    return true;
}

} // namespace QuestionArt::Kit
