// Everyday things of the tip pictures: sky, plants, money, signs, books, tools.

#include "TipThings.h"

#include <QtMath>

namespace Tip {

void sun(QPainter& p, QPointF c, qreal r) {
    // Twelve rays, one every 30 degrees, run from 1.25 to 1.6 times the radius, leaving a gap
    // around the disc drawn after them.
    for (int i = 0; i < 12; ++i)
        line(p, polar(c, r * 1.25, i * 30), polar(c, r * 1.6, i * 30), kOrange, 2.5);
    circle(p, c, r, kYellow, kOrange, 2);
}

void moon(QPainter& p, QPointF c, qreal r, qreal phase, const QColor& sky) {
    // The whole disc is drawn first in lighter sky tones as the unlit face; the lit shape is
    // painted over it.
    circle(p, c, r, sky.lighter(130), sky.lighter(160), 1);
    // The lit part: a half disc and an ellipse that widens or narrows it.
    const qreal k = qCos(phase * 2 * M_PI); // 1 new, -1 full
    // Phases up to 0.5 take the half bounded by the arc swept clockwise from the top, which passes
    // through the right side; later phases take the left half.
    const bool waxing = phase <= 0.5;
    QPainterPath half;
    half.moveTo(c + QPointF(0, -r));
    half.arcTo(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), 90, waxing ? -180 : 180);
    half.closeSubpath();
    QPainterPath ell;
    ell.addEllipse(c, r * qAbs(k), r);
    // For k > 0 the ellipse is cut out of the half disc, leaving a crescent; otherwise it is
    // added, giving a gibbous shape. Phase 0 gives k = 1 and nothing lit, 0.25 gives k = 0 and
    // exactly a half, 0.5 gives k = -1 and the full disc.
    const QPainterPath lit = k > 0 ? half.subtracted(ell) : half.united(ell);
    shape(p, lit, QColor(255, 236, 140), kOrange, 1);
}

void cloud(QPainter& p, QPointF c, qreal s, const QColor& col) {
    QPainterPath path;
    path.addEllipse(c + QPointF(-s * 0.6, 0), s * 0.55, s * 0.4);
    path.addEllipse(c + QPointF(0, -s * 0.2), s * 0.6, s * 0.55);
    path.addEllipse(c + QPointF(s * 0.6, 0), s * 0.5, s * 0.38);
    // With winding fill, simplified() merges the overlapping ellipses into one outline, so only
    // the outer edge is stroked and no inner arcs show.
    path.setFillRule(Qt::WindingFill);
    shape(p, path.simplified(), col, QColor(180, 200, 225), 1.5);
}

void star(QPainter& p, QPointF c, qreal r, const QColor& col) {
    shape(p, starShape(c, r, r * 0.45), col, col.darker(130), 1);
}

void tree(QPainter& p, QPointF base, qreal h, const QColor& leaves, bool fruit) {
    // The trunk is 0.14 h wide and reaches from the base to 0.45 h up; the crown centre is 0.65 h
    // up, so the crown covers the trunk's top.
    box(p, QRectF(base.x() - h * 0.07, base.y() - h * 0.45, h * 0.14, h * 0.45), kBrown, kBrown.darker(130),
        2, 1);
    const QPointF c = base + QPointF(0, -h * 0.65);
    QPainterPath crown;
    crown.addEllipse(c, h * 0.32, h * 0.3);
    crown.addEllipse(c + QPointF(-h * 0.2, h * 0.1), h * 0.2, h * 0.18);
    crown.addEllipse(c + QPointF(h * 0.2, h * 0.1), h * 0.2, h * 0.18);
    crown.setFillRule(Qt::WindingFill);
    shape(p, crown.simplified(), leaves, leaves.darker(135), 1.5);
    if (fruit)
        for (const QPointF& f :
             {QPointF(-0.12, -0.05), QPointF(0.14, -0.12), QPointF(0.02, 0.12), QPointF(0.2, 0.1)})
            circle(p, c + f * h, h * 0.045, kRed, kRed.darker(140), 1);
}

void flower(QPainter& p, QPointF c, qreal r, int petals, const QColor& petal, bool stem) {
    if (stem)
        line(p, c, c + QPointF(0, r * 3), kGreen.darker(120), qMax(2.0, r / 5));
    for (int i = 0; i < petals; ++i) {
        QPainterPath path;
        // The petals are spaced evenly at 360 / petals degrees, each 0.6 r from the centre; with
        // petals at zero or below the loop draws none, and the yellow centre drawn after covers
        // their inner ends.
        path.addEllipse(polar(c, r * 0.6, 360.0 * i / petals), r * 0.45, r * 0.45);
        shape(p, path, petal, petal.darker(130), 1);
    }
    circle(p, c, r * 0.38, kYellow, kOrange, 1);
}

void grass(QPainter& p, const QRectF& r) {
    box(p, r, kGrass, kGrass, 0, 0);
    // The blades are 13 px apart, starting 6 px in; each slants 3 px to the right and rises above
    // the strip's top.
    for (qreal x = r.left() + 6; x < r.right(); x += 13)
        line(p, {x, r.top() + 4}, {x + 3, r.top() - 3}, kGreen.darker(115), 1.5);
}

void water(QPainter& p, const QRectF& r) {
    box(p, r, kWater, kWater, 0, 0);
    // Rows are 12 px apart and stay 3 px clear of the bottom. The 10 px shift is dropped only on
    // rows whose integer y is a multiple of 24, so the rows stagger when they land on such values.
    for (qreal y = r.top() + 8; y < r.bottom() - 3; y += 12)
        for (qreal x = r.left() + 6 + (int(y) % 24 ? 10 : 0); x < r.right() - 10; x += 30) {
            QPainterPath w;
            // Each wave is two quadratic humps, one up and one down, 16 px in all, stroked white
            // with an empty QColor as the fill.
            w.moveTo(x, y);
            w.quadTo(x + 4, y - 3, x + 8, y);
            w.quadTo(x + 12, y + 3, x + 16, y);
            shape(p, w, QColor(), Qt::white, 1.3);
        }
}

void house(QPainter& p, const QRectF& r, const QColor& wall, const QColor& roof, const QString& sign) {
    // The walls fill the lower 58% of r, inset 10% on each side; the roof triangle spans the full
    // width from the wall top to r's top centre.
    const QRectF body(r.left() + r.width() * 0.1, r.top() + r.height() * 0.42, r.width() * 0.8,
                      r.height() * 0.58);
    box(p, body, wall, kInk, 2, 1.5);
    shape(p, QPolygonF{{r.left(), body.top()}, {r.center().x(), r.top()}, {r.right(), body.top()}}, roof,
          kInk, 1.5);
    // The door is centred on the wall, a quarter of its width wide and 55% of its height tall,
    // standing on its bottom.
    box(p,
        QRectF(body.center().x() - body.width() * 0.12, body.bottom() - body.height() * 0.55,
               body.width() * 0.24, body.height() * 0.55),
        kWood, kInk, 2, 1.2);
    // The sign sits in the roof, 12% of r's height above the walls, at a size of at least 10 px or
    // a fifth of r's width.
    if (!sign.isEmpty())
        label(p, {r.center().x(), body.top() - r.height() * 0.12}, sign, qMax(10.0, r.width() * 0.2),
              Qt::white, Qt::AlignCenter, false);
}

void apple(QPainter& p, QPointF c, qreal r, const QColor& col) {
    QPainterPath path;
    // The two overlapping ellipses, merged by winding fill and simplified(), give one outline with
    // a dip at the top.
    path.addEllipse(c + QPointF(-r * 0.4, 0), r * 0.65, r * 0.8);
    path.addEllipse(c + QPointF(r * 0.4, 0), r * 0.65, r * 0.8);
    path.setFillRule(Qt::WindingFill);
    shape(p, path.simplified(), col, col.darker(140), 1.2);
    line(p, c + QPointF(0, -r * 0.6), c + QPointF(r * 0.15, -r * 1.1), kBrown, 1.6);
    QPainterPath leaf;
    leaf.addEllipse(c + QPointF(r * 0.4, -r * 0.95), r * 0.3, r * 0.14);
    shape(p, leaf, kGreen, kGreen.darker(130), 1);
}

void egg(QPainter& p, QPointF c, qreal r, const QColor& col) {
    QPainterPath path;
    path.addEllipse(c, r * 0.78, r);
    shape(p, path, col, QColor(190, 160, 120), 1.2);
}

void coin(QPainter& p, QPointF c, qreal r, const QString& text, const QColor& col) {
    circle(p, c, r, col, col.darker(140), 1.5);
    circle(p, c, r * 0.82, QColor(), col.darker(120), 1);
    // Texts longer than two characters get a smaller size so they fit the inner ring: r = 20 gives
    // 14 px for "10" and 11 px for "100".
    label(p, c, text, r * (text.size() > 2 ? 0.55 : 0.7), col.darker(200), Qt::AlignCenter, false);
}

void oldCoin(QPainter& p, QPointF c, qreal r) {
    QPainterPath path;
    path.addEllipse(c, r, r);
    QPainterPath hole;
    // A square of side 0.6 r is subtracted from the disc, so the background shows through the
    // hole.
    hole.addRect(QRectF(c.x() - r * 0.3, c.y() - r * 0.3, r * 0.6, r * 0.6));
    shape(p, path.subtracted(hole), QColor(200, 160, 70), QColor(130, 95, 30), 1.3);
}

void banknote(QPainter& p, const QRectF& r, const QString& value, const QColor& col) {
    // soft(col, 0.55) gives a pale face; the inner frame 4 px in is outline only, with an empty
    // QColor fill.
    box(p, r, soft(col, 0.55), col.darker(130), 3, 1.5);
    box(p, r.adjusted(4, 4, -4, -4), QColor(), col, 2, 1);
    // The medallion is centred 30% from the left and the value 30% from the right, so the two do
    // not overlap.
    circle(p, {r.left() + r.width() * 0.3, r.center().y()}, r.height() * 0.25, soft(col, 0.25), col, 1);
    label(p, {r.right() - r.width() * 0.3, r.center().y()}, value, r.height() * 0.42, col.darker(170),
          Qt::AlignCenter, false);
}

void priceTag(QPainter& p, QPointF c, const QString& text, qreal px, const QColor& col) {
    // The tag is 18 px wider than the formula, 8 px of it for the pointed left end, and 12 px
    // taller than px.
    const qreal w = formulaWidth(text, px) + 18, h = px + 12;
    const QRectF r(c.x() - w / 2, c.y() - h / 2, w, h);
    QPainterPath path;
    path.moveTo(r.left(), r.center().y());
    path.lineTo(r.left() + 8, r.top());
    path.lineTo(r.right(), r.top());
    path.lineTo(r.right(), r.bottom());
    path.lineTo(r.left() + 8, r.bottom());
    path.closeSubpath();
    shape(p, path, col, col.darker(150), 1.5);
    // The hole is 7 px in from the point, and the text is moved 4 px right so it centres in the
    // body rather than over the point.
    circle(p, {r.left() + 7, r.center().y()}, 2, Qt::white, col.darker(150), 1);
    formula(p, {r.center().x() + 4, r.center().y()}, text, px, kInk, Qt::AlignCenter, false);
}

void board(QPainter& p, const QRectF& r, const QStringList& lines, qreal px, const QColor& col, bool posts) {
    if (posts) {
        // The posts start 4 px above the board's bottom and hang 30 px down; the board drawn after
        // covers their tops.
        box(p, QRectF(r.left() + r.width() * 0.15, r.bottom() - 4, 6, 30), kBrown, kBrown.darker(130), 1, 1);
        box(p, QRectF(r.right() - r.width() * 0.15 - 6, r.bottom() - 4, 6, 30), kBrown, kBrown.darker(130), 1,
            1);
    }
    box(p, r, col, kBrown, 6, 2.5);
    // Each line gets an equal band and is centred in it: a 60 px board with three lines puts the
    // centres 10, 30 and 50 px down. Lines are drawn as formulas, so ^, _ and {a/b} work here.
    const qreal lh = r.height() / lines.size();
    for (int i = 0; i < lines.size(); ++i)
        formula(p, {r.center().x(), r.top() + lh * (i + 0.5)}, lines[i], px, kInk, Qt::AlignCenter, false);
}

void book(QPainter& p, const QRectF& r, const QString& title, const QColor& cover) {
    // The page block is offset 3 px right and down and drawn first, so the cover on top leaves a
    // strip of pages showing on the right and bottom.
    box(p, r.translated(3, 3), QColor(245, 240, 225), kInk, 3, 1.2);
    box(p, r, cover, cover.darker(140), 3, 1.5);
    line(p, {r.left() + 6, r.top()}, {r.left() + 6, r.bottom()}, cover.darker(140), 1.5);
    if (!title.isEmpty())
        textBox(p, r.adjusted(8, 4, -2, -4), title, qMin(r.width() / (title.size() > 4 ? 4.5 : 3.5), 18.0),
                Qt::white);
}

void threadBook(QPainter& p, const QRectF& r, const QString& title) {
    box(p, r, QColor(70, 90, 120), QColor(40, 50, 70), 2, 1.5);
    // Four stitches sit at 1/5 to 4/5 of the height along the right edge.
    for (int i = 1; i <= 4; ++i) {
        const qreal y = r.top() + r.height() * i / 5;
        line(p, {r.right() - 10, y}, {r.right(), y}, Qt::white, 1.5);
        dot(p, {r.right() - 10, y}, 1.5, Qt::white);
    }
    const QRectF strip(r.left() + r.width() * 0.12, r.top() + 8, r.width() * 0.28, r.height() * 0.7);
    box(p, strip, QColor(250, 240, 215), QColor(180, 150, 100), 1, 1);
    QString vertical;
    // A newline after each character stacks the title vertically; chop removes the one left after
    // the last character.
    for (const QChar ch : title)
        vertical += QString(ch) + u'\n';
    vertical.chop(1);
    // The size is the smaller of 0.8 of the strip's width and the strip's height shared among the
    // characters with 15% to spare.
    textBox(p, strip, vertical, qMin(strip.width() * 0.8, strip.height() / title.size() * 0.85), kInk);
}

void openBook(QPainter& p, const QRectF& r, const QColor& cover) {
    // The cover reaches 4 px past each side of r and a little below it, so it shows as a rim under
    // the pages.
    box(p, r.adjusted(-4, 4, 4, 6), cover, cover.darker(140), 4, 1.5);
    const QPointF mid(r.center().x(), r.bottom());
    // side = -1 draws the left page and 1 the right; each runs from the spine at the bottom out to
    // its outer corner, up that edge, and back along a raised top curve to the spine.
    for (int side : {-1, 1}) {
        QPainterPath page;
        page.moveTo(mid);
        page.cubicTo(mid + QPointF(side * r.width() * 0.2, -8), mid + QPointF(side * r.width() * 0.35, -6),
                     QPointF(side < 0 ? r.left() : r.right(), r.bottom()));
        page.lineTo(side < 0 ? r.left() : r.right(), r.top());
        page.cubicTo(QPointF(r.center().x() + side * r.width() * 0.35, r.top() - 6),
                     QPointF(r.center().x() + side * r.width() * 0.2, r.top() - 8),
                     QPointF(r.center().x(), r.top()));
        page.closeSubpath();
        shape(p, page, QColor(255, 252, 240), kInk, 1.2);
    }
}

void scroll(QPainter& p, const QRectF& r) {
    box(p, r, QColor(245, 230, 190), QColor(170, 130, 70), 2, 1.5);
    // The rollers are 12 px wide, centred on each short edge, and reach 4 px beyond the top and
    // bottom.
    box(p, QRectF(r.left() - 6, r.top() - 4, 12, r.height() + 8), QColor(190, 140, 80), QColor(120, 80, 40),
        5, 1.2);
    box(p, QRectF(r.right() - 6, r.top() - 4, 12, r.height() + 8), QColor(190, 140, 80), QColor(120, 80, 40),
        5, 1.2);
}

void pencil(QPainter& p, QPointF tip, QPointF end, const QColor& col, qreal w) {
    // d is the unit direction from tip to end and n is perpendicular to it; the pencil's pieces
    // are built along these axes, so w is its width across.
    const QPointF d = (end - tip) / qSqrt(QPointF::dotProduct(end - tip, end - tip)), n(-d.y(), d.x());
    const QPointF wood = tip + d * w * 1.6;
    // The bare wood cone is 1.6 w long; the lead is a smaller dark cone drawn over its point, 0.55
    // w long.
    shape(p, QPolygonF{tip, wood + n * w / 2, wood - n * w / 2}, QColor(245, 215, 170), kInk, 1);
    shape(p, QPolygonF{tip, tip + d * w * 0.55 + n * w * 0.17, tip + d * w * 0.55 - n * w * 0.17}, kInk, kInk,
          0.5);
    shape(p, QPolygonF{wood + n * w / 2, end + n * w / 2, end - n * w / 2, wood - n * w / 2}, col,
          col.darker(140), 1);
    // The eraser adds 0.8 w past end, so the whole pencil is slightly longer than the tip-to-end
    // distance.
    shape(p,
          QPolygonF{end + n * w / 2, end + d * w * 0.8 + n * w / 2, end + d * w * 0.8 - n * w / 2,
                    end - n * w / 2},
          kPink, kPink.darker(140), 1);
}

void balance(QPainter& p, QPointF c, qreal arm, qreal tilt, QPointF* leftPan, QPointF* rightPan) {
    // The post rises 0.9 arm from c down to a trapezoid base; c is the pivot at the top.
    const qreal standH = arm * 0.9;
    shape(p,
          QPolygonF{c + QPointF(-arm * 0.35, standH + 10), c + QPointF(arm * 0.35, standH + 10),
                    c + QPointF(arm * 0.25, standH), c + QPointF(-arm * 0.25, standH)},
          QColor(150, 150, 165), kInk, 1.5);
    line(p, c, c + QPointF(0, standH), kInk, 4);
    // A positive tilt raises the left end and lowers the right, by 0.3 arm × tilt each: arm 100
    // and tilt 1 put them 30 px above and below c.
    const QPointF l = c + QPointF(-arm, arm * tilt * -0.3), r = c + QPointF(arm, arm * tilt * 0.3);
    line(p, l, r, kInk, 4);
    shape(p, QPolygonF{c + QPointF(-6, -2), c + QPointF(6, -2), c + QPointF(0, -14)}, kRed, kInk, 1);
    for (const QPointF& end : {l, r}) {
        // The pans hang 0.5 arm below the beam ends, so they follow the tilt.
        const QPointF pan = end + QPointF(0, arm * 0.5);
        line(p, end, pan + QPointF(-arm * 0.35, 0), kInk, 1.2);
        line(p, end, pan + QPointF(arm * 0.35, 0), kInk, 1.2);
        QPainterPath bowl;
        bowl.moveTo(pan + QPointF(-arm * 0.42, 0));
        bowl.quadTo(pan + QPointF(0, arm * 0.2), pan + QPointF(arm * 0.42, 0));
        bowl.closeSubpath();
        shape(p, bowl, QColor(200, 205, 215), kInk, 1.5);
    }
    // The optional out-parameters return the pan centres, where callers can place weights; null
    // pointers are skipped.
    if (leftPan)
        *leftPan = l + QPointF(0, arm * 0.5);
    if (rightPan)
        *rightPan = r + QPointF(0, arm * 0.5);
}

void weight(QPainter& p, QPointF base, qreal s, const QString& text, const QColor& col) {
    QPainterPath path;
    path.moveTo(base + QPointF(-s * 0.5, 0));
    path.lineTo(base + QPointF(-s * 0.38, -s * 0.8));
    path.lineTo(base + QPointF(s * 0.38, -s * 0.8));
    path.lineTo(base + QPointF(s * 0.5, 0));
    path.closeSubpath();
    // The ring is drawn before the body, so the body hides its lower part and it looks like a
    // handle.
    circle(p, base + QPointF(0, -s * 0.95), s * 0.17, QColor(), col.darker(140), 2.5);
    shape(p, path, col, col.darker(150), 1.5);
    if (!text.isEmpty())
        label(p, base + QPointF(0, -s * 0.4), text, s * 0.36, Qt::white, Qt::AlignCenter, false);
}

} // namespace Tip
