// The portrait medallion of the mathematicians: a friendly drawn face in a round
// frame, never a likeness; the name in Kai, dates and country beneath.

#include "TipThings.h"

namespace Tip {

namespace {

// Builds an ellipse path centred on c with radii rx and ry and draws it through shape with the ink
// outline; the outline width defaults to 1.3.
void oval(QPainter& p, QPointF c, qreal rx, qreal ry, const QColor& fill, qreal w = 1.3) {
    QPainterPath path;
    path.addEllipse(c, rx, ry);
    shape(p, path, fill, kInk, w);
}

// Draws back to front so each later layer covers the one before: robe, neck, hair behind the head,
// ears, face, top hair, eyes and cheeks, mouth, beard, moustache, then hat. The head centre sits 6
// above c, and every face offset is measured from it in units of the head radius r = 21.
void sitter(QPainter& p, const Sitter& s, QPointF c) {
    const QPointF head = c + QPointF(0, -6);
    const qreal r = 21;
    // Robe and shoulders.
    QPainterPath robe;
    // The robe runs from the bottom left up two mirrored cubics that meet at the neck point 16
    // below c, then closes straight back along the bottom.
    robe.moveTo(c + QPointF(-46, 60));
    robe.cubicTo(c + QPointF(-44, 22), c + QPointF(-24, 16), c + QPointF(0, 16));
    robe.cubicTo(c + QPointF(24, 16), c + QPointF(44, 22), c + QPointF(46, 60));
    robe.closeSubpath();
    shape(p, robe, s.robe, kInk, 1.4);
    // A V-shaped collar from the neck down to 30 below c, in a paler robe colour.
    shape(p, QPolygonF{c + QPointF(-10, 16), c + QPointF(0, 30), c + QPointF(10, 16)}, soft(s.robe, 0.7),
          kInk, 1.2);
    // The neck spans 6 to 18 below c. It is drawn before the head, so the face circle hides its
    // top.
    box(p, QRectF(c.x() - 6, c.y() + 6, 12, 12), s.skin, kInk, 2, 1.2);
    // Hair behind the head.
    if (s.hair == Hair::Long || s.hair == Hair::Wig || (s.woman && s.hair != Hair::Bun))
        oval(p, head + QPointF(0, 12), r + (s.hair == Hair::Wig ? 9 : 5), r + 10, s.hairColour, 1.2);
    // The bun sits just above the crown, centred r + 2 above the head centre.
    if (s.hair == Hair::Bun)
        circle(p, head + QPointF(0, -r - 2), 9, s.hairColour, kInk, 1.2);
    // Seven curls spaced 33 degrees apart, starting at -100, so they cover a band of 198 degrees
    // around the head.
    if (s.hair == Hair::Curly || s.hair == Hair::Wig)
        for (int i = 0; i < 7; ++i)
            circle(p, polar(head, r + 2, -100 + i * 33), 7, s.hairColour, kInk, 1);
    // Ears, face.
    circle(p, head + QPointF(-r, 2), 5, s.skin, kInk, 1.2);
    circle(p, head + QPointF(r, 2), 5, s.skin, kInk, 1.2);
    // The face is drawn after the ears, so only the outer halves of the ears show.
    circle(p, head, r, s.skin, kInk, 1.4);
    // Hair on top.
    if (s.hair != Hair::Bald) {
        // The arc starts at the left side (180 degrees) and sweeps -180 over the top to the right
        // side. The quadratic then closes the cap back across the forehead.
        QPainterPath top;
        top.moveTo(head + QPointF(-r, 2));
        top.arcTo(QRectF(head.x() - r, head.y() - r, 2 * r, 2 * r), 180, -180);
        // A side parting ends partway down the left side instead of at the start point, which
        // gives a lopsided fringe.
        if (s.hair == Hair::Side)
            top.quadTo(head + QPointF(-2, -r * 0.6), head + QPointF(-r * 0.6, -r * 0.35));
        else
            top.quadTo(head + QPointF(0, -r * 0.5), head + QPointF(-r, 2));
        top.closeSubpath();
        shape(p, top, s.hairColour, kInk, 1.2);
    } else {
        // When bald, only two small tufts are drawn, just inside each ear.
        oval(p, head + QPointF(-r + 2, -2), 4, 8, s.hairColour, 1);
        oval(p, head + QPointF(r - 2, -2), 4, 8, s.hairColour, 1);
    }
    // Eyes, brows, cheeks, smile.
    const QPointF le = head + QPointF(-7.5, 3), re = head + QPointF(7.5, 3);
    dot(p, le, 2.2, kInk);
    // A closed eye is a flat 6-wide stroke in place of the dot.
    if (s.oneEyeClosed)
        line(p, re + QPointF(-3, 0), re + QPointF(3, 0), kInk, 1.6);
    else
        dot(p, re, 2.2, kInk);
    // The cheeks are translucent pink with no outline.
    circle(p, head + QPointF(-12, 10), 3.5, alpha(kPink, 100), Qt::transparent, 0);
    circle(p, head + QPointF(12, 10), 3.5, alpha(kPink, 100), Qt::transparent, 0);
    // Each rim has radius 6 around its eye. The bridge runs from the inner edge of one rim to the
    // other, which is 3 units wide since the eyes are 15 apart.
    if (s.glasses) {
        circle(p, le, 6, QColor(), kInk, 1.4);
        circle(p, re, 6, QColor(), kInk, 1.4);
        line(p, le + QPointF(6, 0), re - QPointF(6, 0), kInk, 1.2);
    }
    // The mouth is built once. It is drawn here only with no beard or a moustache alone; after a
    // chin beard it is drawn again so it sits on top.
    QPainterPath mouth;
    mouth.moveTo(head + QPointF(-6, 12));
    mouth.quadTo(head + QPointF(0, 17), head + QPointF(6, 12));
    if (s.beard == Beard::None || s.beard == Beard::Moustache)
        shape(p, mouth, QColor(), kInk, 1.5);
    // Beards.
    const QColor bc = s.hairColour == QColor(245, 245, 245) ? QColor(235, 235, 240) : s.hairColour;
    // The chin length is 24, 14 or 8 for long, full or short. The lowest point is r + len below
    // the head centre, so a long beard reaches 45 below it.
    if (s.beard == Beard::Long || s.beard == Beard::Full || s.beard == Beard::Short) {
        const qreal len = s.beard == Beard::Long ? 24 : s.beard == Beard::Full ? 14 : 8;
        QPainterPath b;
        b.moveTo(head + QPointF(-r + 3, 8));
        b.quadTo(head + QPointF(-r + 4, r + len * 0.6), head + QPointF(0, r + len));
        b.quadTo(head + QPointF(r - 4, r + len * 0.6), head + QPointF(r - 3, 8));
        // The inner curve runs back through 26 below the head centre. This leaves the beard as a
        // band around the chin and not a solid disc over the mouth.
        b.quadTo(head + QPointF(0, 26), head + QPointF(-r + 3, 8));
        shape(p, b, bc, kInk, 1.2);
        shape(p, mouth, QColor(), kInk, 1.5);
    }
    // Every beard, moustache included, gets the two moustache strokes from under the nose.
    // darker(100) leaves a lone moustache in the hair colour, while darker(115) sets it off
    // against a beard of the same colour.
    if (s.beard != Beard::None) {
        QPainterPath m;
        m.moveTo(head + QPointF(0, 10));
        m.quadTo(head + QPointF(-8, 7), head + QPointF(-11, 13));
        m.moveTo(head + QPointF(0, 10));
        m.quadTo(head + QPointF(8, 7), head + QPointF(11, 13));
        shape(p, m, QColor(), bc.darker(s.beard == Beard::Moustache ? 100 : 115), 3);
    }
    // Hats.
    const QRectF crown(head.x() - r, head.y() - r, 2 * r, 2 * r);
    switch (s.hat) {
    case Hat::None:
        break;
    // The lambda builds the wrap path in place: an arc over a slightly enlarged crown, closed by a
    // curve across the forehead. The knot is a circle above the top.
    case Hat::Scarf: // a soft cloth wrap with a knot on top
        shape(
            p,
            [&] {
                QPainterPath h;
                h.moveTo(head + QPointF(-r - 1, -2));
                h.arcTo(crown.adjusted(-1, -3, 1, 0), 180, -180);
                h.quadTo(head + QPointF(0, -r * 0.35), head + QPointF(-r - 1, -2));
                return h;
            }(),
            s.robe.darker(125), kInk, 1.2);
        circle(p, head + QPointF(0, -r - 3), 5, s.robe.darker(125), kInk, 1.2);
        break;
    case Hat::ScholarCap:
        box(p, QRectF(head.x() - 13, head.y() - r - 10, 26, 14), QColor(50, 50, 60), kInk, 4, 1.2);
        box(p, QRectF(head.x() - r + 2, head.y() - r + 2, 2 * r - 4, 6), QColor(50, 50, 60), kInk, 2, 1);
        break;
    case Hat::Official:
        // A dark box with two thick wings reaching 34 out from the head centre on each side.
        box(p, QRectF(head.x() - 15, head.y() - r - 10, 30, 16), QColor(40, 40, 50), kInk, 3, 1.2);
        line(p, head + QPointF(-15, -r), head + QPointF(-34, -r - 3), QColor(40, 40, 50), 3);
        line(p, head + QPointF(15, -r), head + QPointF(34, -r - 3), QColor(40, 40, 50), 3);
        break;
    case Hat::Wreath:
        // Nine leaves 22.5 degrees apart from -90 cover 180 degrees of the head's rim.
        for (int i = 0; i < 9; ++i) {
            QPainterPath leaf;
            leaf.addEllipse(polar(head, r - 1, -90 + i * 22.5), 5, 3);
            shape(p, leaf, kGreen, kGreen.darker(140), 1);
        }
        break;
    case Hat::Medieval:
        shape(p,
              QPolygonF{head + QPointF(-r - 2, -r * 0.35), head + QPointF(-r * 0.7, -r - 10),
                        head + QPointF(r * 0.9, -r - 6), head + QPointF(r + 2, -r * 0.35)},
              kRed.darker(110), kInk, 1.2);
        break;
    case Hat::RoundCap:
        shape(
            p,
            [&] {
                QPainterPath h;
                h.moveTo(head + QPointF(-r, -r * 0.3));
                // The arc sweeps 150 degrees, from 165 to 15, and closePath joins its ends with a
                // straight brim line.
                h.arcTo(crown.adjusted(1, -2, -1, 0), 165, -150);
                h.closeSubpath();
                return h;
            }(),
            QColor(40, 40, 60), kInk, 1.2);
        break;
    case Hat::TopHat:
        // A 26-tall crown is drawn first, then a 48-wide brim across the top of the head.
        box(p, QRectF(head.x() - 14, head.y() - r - 22, 28, 26), QColor(40, 40, 50), kInk, 2, 1.2);
        box(p, QRectF(head.x() - 24, head.y() - r + 1, 48, 5), QColor(40, 40, 50), kInk, 2, 1.2);
        break;
    case Hat::Turban:
        // A white oval on the upper head, with one grey stroke as a fold.
        oval(p, head + QPointF(0, -r * 0.65), r + 3, r * 0.55, Qt::white, 1.2);
        line(p, head + QPointF(-r, -r * 0.5), head + QPointF(r * 0.8, -r), kGrey, 1);
        break;
    }
}

} // namespace

// The medallion is centred at (62,70) with inner radius 52. Order matters: drop shadow 3 below,
// frame disc of radius 57, then a clipped inner disc with the sky and sitter, then an inner ring
// and the three text lines below.
void portrait(QPainter& p, const Sitter& s, const QString& name, const QString& dates,
              const QString& country) {
    const QPointF c(62, 70);
    const qreal r = 52;
    circle(p, c + QPointF(0, 3), r + 5, QColor(0, 0, 0, 30), Qt::transparent, 0);
    circle(p, c, r + 5, s.frame, s.frame.darker(135), 2);
    p.save();
    QPainterPath clip;
    clip.addEllipse(c, r, r);
    // IntersectClip keeps any clip already set, and the robe and hats are cut to the disc.
    // save/restore drops the clip before the ring and text are drawn.
    p.setClipPath(clip, Qt::IntersectClip);
    circle(p, c, r, kSky, Qt::transparent, 0);
    // Shifting by 6 puts the sitter's head centre exactly on the medallion centre, because sitter
    // lifts the head 6 above its own point.
    sitter(p, s, c + QPointF(0, 6));
    p.restore();
    circle(p, c, r, QColor(), s.frame.darker(115), 2);
    // Short names get larger type: 3 characters or fewer at 26, exactly 4 at 22, anything longer
    // at 19.
    const qreal px = name.size() <= 3 ? 26 : name.size() == 4 ? 22 : 19;
    label(p, {c.x(), 146}, name, px, kRed.darker(120));
    // Dates longer than 10 characters shrink from 12.5 to 11.
    note(p, {c.x(), 172}, dates, dates.size() > 10 ? 11 : 12.5, kInk);
    note(p, {c.x(), 191}, country, 12.5, kInk.lighter(130));
    // A pale vertical rule runs from y = 16 to 194, 2 left of kEmblemLeft.
    line(p, {kEmblemLeft - 2, 16}, {kEmblemLeft - 2, 194}, QColor(230, 220, 200), 1.5);
}

} // namespace Tip
