// People, hands and animals of the tip pictures: round, simple and friendly.

#include "TipThings.h"

#include <QtMath>

namespace Tip {

namespace {
// Fills and strokes an axis-aligned ellipse of radii rx and ry through shape; callers pass w = 0
// for patches laid over a body, such as spots and muzzles.
void oval(QPainter& p, QPointF c, qreal rx, qreal ry, const QColor& fill, qreal w = 1.3,
          const QColor& stroke = kInk) {
    QPainterPath path;
    path.addEllipse(c, rx, ry);
    shape(p, path, fill, stroke, w);
}
} // namespace

// The head is a skin circle with a hair cap drawn over it: an arc from the left edge over the top
// to the right edge, then a curve back to the left point whose control point sits right of centre,
// so the hairline sweeps diagonally across the forehead. Eyes are dots of radius 11% of r but at
// least 1.3, and the cheeks are translucent pink circles.
void face(QPainter& p, QPointF c, qreal r, const QColor& hair, bool girl, int mood) {
    // Side hair goes first so the face circle covers its inner half.
    if (girl) {
        oval(p, c + QPointF(-r * 0.95, r * 0.1), r * 0.3, r * 0.45, hair, 1);
        oval(p, c + QPointF(r * 0.95, r * 0.1), r * 0.3, r * 0.45, hair, 1);
    }
    circle(p, c, r, kSkin, kInk, 1.3);
    QPainterPath top;
    top.moveTo(c + QPointF(-r, 0));
    top.arcTo(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), 180, -180);
    top.quadTo(c + QPointF(r * 0.3, -r * 0.45), c + QPointF(-r, 0));
    shape(p, top, hair, kInk, 1);
    const qreal e = qMax(1.3, r * 0.11);
    dot(p, c + QPointF(-r * 0.35, r * 0.1), e, kInk);
    dot(p, c + QPointF(r * 0.35, r * 0.1), e, kInk);
    circle(p, c + QPointF(-r * 0.55, r * 0.38), r * 0.14, alpha(kPink, 110), Qt::transparent, 0);
    circle(p, c + QPointF(r * 0.55, r * 0.38), r * 0.14, alpha(kPink, 110), Qt::transparent, 0);
    QPainterPath mouth;
    const QPointF m = c + QPointF(0, r * 0.45);
    // mood 1 draws an open oval mouth; otherwise mood 3 lifts the curve's control point so the
    // line bows upward, mood 2 keeps it straight, and any other value pulls it down by 20% of r.
    if (mood == 1) {
        mouth.addEllipse(m, r * 0.12, r * 0.16);
        shape(p, mouth, kRed.darker(120), kInk, 1);
    } else {
        const qreal bend = mood == 3 ? -r * 0.15 : mood == 2 ? 0 : r * 0.2;
        mouth.moveTo(m + QPointF(-r * 0.25, 0));
        mouth.quadTo(m + QPointF(0, bend), m + QPointF(r * 0.25, 0));
        shape(p, mouth, QColor(), kInk, qMax(1.2, r * 0.08));
    }
}

// feet is the bottom centre and h the full height, so the top of the head lands at feet.y() - h.
// Example: a child with h = 100 has headR 15, neck 70 px above the feet, hip 34 px above, leaving
// legH 34. Arm angles are in degrees from straight down: 0 hangs, 90 points out to its own side,
// 180 points up; s mirrors the x part so both arms share this convention.
void person(QPainter& p, QPointF feet, qreal h, const Look& look, qreal leftArm, qreal rightArm) {
    const qreal headR = h * (look.adult ? 0.12 : 0.15);
    const QPointF neck = feet + QPointF(0, -h + headR * 2);
    const qreal bodyH = h * 0.36, legH = h - headR * 2 - bodyH;
    const qreal bw = h * (look.adult ? 0.2 : 0.22);
    const QPointF hip = neck + QPointF(0, bodyH);
    const qreal armLen = bodyH * 0.95;
    // Legs, then arms behind the body, then the body and the head.
    for (int s : {-1, 1})
        line(p, hip + QPointF(s * bw * 0.22, -2), feet + QPointF(s * bw * 0.3, 0), look.trousers,
             qMax(3.0, h * 0.07));
    for (int s : {-1, 1}) {
        const qreal a = s < 0 ? leftArm : rightArm;
        const QPointF shoulder = neck + QPointF(s * bw * 0.42, h * 0.03);
        const QPointF handAt =
            shoulder + QPointF(s * qSin(qDegreesToRadians(a)), qCos(qDegreesToRadians(a))) * armLen;
        line(p, shoulder, handAt, look.shirt.darker(115), qMax(2.5, h * 0.055));
        // A slightly darker skin dot marks each hand at the arm's end.
        dot(p, handAt, qMax(2.0, h * 0.035), kSkin.darker(108));
    }
    QPainterPath body;
    // Girls get a trapezoid dress flaring past the hip by a quarter of the leg length; others get
    // a rounded-rectangle shirt exactly bodyH tall.
    if (look.girl) {
        body.moveTo(neck + QPointF(-bw * 0.4, 0));
        body.lineTo(neck + QPointF(bw * 0.4, 0));
        body.lineTo(hip + QPointF(bw * 0.65, legH * 0.25));
        body.lineTo(hip + QPointF(-bw * 0.65, legH * 0.25));
        body.closeSubpath();
    } else {
        body.addRoundedRect(QRectF(neck.x() - bw / 2, neck.y(), bw, bodyH), bw * 0.25, bw * 0.25);
    }
    shape(p, body, look.shirt, kInk, 1.2);
    // The head centre sits 0.95 headR above the neck so it overlaps the body slightly; face is
    // called without a mood, so its declared default applies.
    face(p, neck + QPointF(0, -headR * 0.95), headR, look.hair, look.girl);
}

// up is indexed thumb first, then index to little finger; QList::value returns false past the end,
// so a short list folds the remaining digits. The palm is 0.9 s wide and 0.85 s tall, centred on
// wrist, with its bottom 0.05 s above it.
void hand(QPainter& p, QPointF wrist, qreal s, const QList<bool>& up, const QColor& col) {
    const QRectF palm(wrist.x() - s * 0.45, wrist.y() - s * 0.9, s * 0.9, s * 0.85);
    // Fingers (index to little) and the thumb on the left.
    const qreal fw = s * 0.2;
    for (int i = 1; i < 5; ++i) {
        const qreal x = palm.left() + fw * 0.6 + (i - 1) * fw * 1.02 + fw / 2;
        // Raised lengths differ per finger: 0.75 s for the middle (i == 2), 0.5 s for the little
        // finger, 0.66 s for the others; folded fingers stick out 0.2 s. Each box also reaches fw
        // below the palm top so the palm, drawn afterwards, hides the join.
        const qreal len = (up.value(i) ? (i == 2 ? 0.75 : i == 4 ? 0.5 : 0.66) : 0.2) * s;
        box(p, QRectF(x - fw / 2, palm.top() - len, fw, len + fw), col, kInk, fw / 2, 1.2);
    }
    const QPointF base(palm.left() + fw * 0.2, palm.bottom() - s * 0.35);
    // A raised thumb is two strokes, a wider ink one under a narrower coloured one, giving an
    // outlined digit; it is drawn before the palm so its base is covered.
    if (up.value(0))
        line(p, base, base + QPointF(-s * 0.35, -s * 0.35), kInk, fw + 2.4),
            line(p, base, base + QPointF(-s * 0.35, -s * 0.35), col, fw);
    box(p, palm, col, kInk, s * 0.18, 1.2);
    // A folded thumb is drawn after the palm, lying across its left edge.
    if (!up.value(0))
        box(p, QRectF(palm.left() - fw * 0.2, palm.top() + s * 0.3, fw * 1.2, s * 0.35), col, kInk, fw / 2,
            1.2);
}

// The knuckle edge is four quadratic bumps, one per finger of width kw, each bending toward a
// control point half a finger above r's top. Points are appended to the optional lists, never
// cleared: four knuckle tops and three dips between them, and null pointers are skipped. Crease
// lines run from the dips halfway down the back of the hand.
void fist(QPainter& p, const QRectF& r, QList<QPointF>* knuckles, QList<QPointF>* dips) {
    // The thumb folded across the side, then the back of the hand with its knuckles.
    QPainterPath thumb;
    thumb.addRoundedRect(
        QRectF(r.left() - r.width() * 0.1, r.top() + r.height() * 0.35, r.width() * 0.3, r.height() * 0.28),
        r.height() * 0.14, r.height() * 0.14);
    shape(p, thumb, kSkin.darker(104), kInk, 1.5);
    QPainterPath path;
    const qreal kw = r.width() / 4;
    path.moveTo(r.left(), r.bottom());
    path.lineTo(r.left(), r.top() + kw * 0.6);
    for (int i = 0; i < 4; ++i) {
        const qreal x = r.left() + kw * i;
        path.quadTo(x + kw * 0.5, r.top() - kw * 0.5, x + kw, r.top() + kw * 0.55);
    }
    path.lineTo(r.right(), r.bottom());
    path.closeSubpath();
    shape(p, path, kSkin, kInk, 1.5);
    for (int i = 0; i < 4; ++i) {
        const QPointF k(r.left() + kw * (i + 0.5), r.top() - kw * 0.05);
        if (knuckles)
            *knuckles << k;
        if (dips && i < 3)
            *dips << QPointF(r.left() + kw * (i + 1), r.top() + kw * 0.45);
    }
    for (int i = 1; i < 4; ++i)
        line(p, {r.left() + kw * i, r.top() + kw * 0.6}, {r.left() + kw * i, r.top() + r.height() * 0.5},
             kSkin.darker(125), 1.2);
}

// Each animal is drawn in local coordinates around the origin, side views with the head toward +x;
// the translate moves that origin to c and the negative scale mirrors it for facingLeft. s scales
// all sizes, and the draw order within each case decides what overlaps what. restore at the end
// undoes both transforms, and an enum value without a case draws nothing.
void animal(QPainter& p, Animal a, QPointF c, qreal s, bool facingLeft) {
    p.save();
    p.translate(c);
    if (facingLeft)
        p.scale(-1, 1);
    const QPointF o(0, 0);
    // Eye dots scale with s but keep a radius of at least 1.2.
    auto eye = [&](QPointF at) { dot(p, at, qMax(1.2, s * 0.045), kInk); };
    switch (a) {
    case Animal::Rabbit:
        oval(p, {-s * 0.1, s * 0.1}, s * 0.42, s * 0.32, Qt::white);
        oval(p, {s * 0.28, -s * 0.62}, s * 0.09, s * 0.3, Qt::white);
        oval(p, {s * 0.42, -s * 0.58}, s * 0.09, s * 0.3, Qt::white);
        // Pink inner ear on the first ear only.
        oval(p, {s * 0.28, -s * 0.62}, s * 0.04, s * 0.2, soft(kPink, 0.4), 0);
        circle(p, {s * 0.35, -s * 0.2}, s * 0.25, Qt::white, kInk, 1.3);
        circle(p, {-s * 0.5, s * 0.05}, s * 0.1, Qt::white, kInk, 1.2);
        eye({s * 0.42, -s * 0.25});
        dot(p, {s * 0.58, -s * 0.16}, s * 0.04, kPink);
        break;
    case Animal::Chicken:
    // Chicken and chick share one outline; the chick is yellow and skips the red comb and the tail
    // triangle.
    case Animal::Chick: {
        const bool chick = a == Animal::Chick;
        const QColor body = chick ? kYellow : Qt::white;
        oval(p, o, s * 0.4, s * 0.32, body);
        circle(p, {s * 0.3, -s * 0.35}, s * 0.2, body, kInk, 1.3);
        if (!chick) {
            shape(p,
                  QPolygonF{{s * 0.2, -s * 0.52},
                            {s * 0.28, -s * 0.66},
                            {s * 0.36, -s * 0.55},
                            {s * 0.44, -s * 0.64},
                            {s * 0.46, -s * 0.48}},
                  kRed, kRed.darker(130), 1);
            shape(p, QPolygonF{{-s * 0.36, -s * 0.1}, {-s * 0.6, -s * 0.4}, {-s * 0.5, -s * 0.02}}, kOrange,
                  kInk, 1);
        }
        shape(p, QPolygonF{{s * 0.48, -s * 0.38}, {s * 0.62, -s * 0.33}, {s * 0.48, -s * 0.28}}, kOrange,
              kInk, 1);
        eye({s * 0.35, -s * 0.4});
        line(p, {-s * 0.05, s * 0.3}, {-s * 0.05, s * 0.48}, kOrange, 2);
        line(p, {s * 0.12, s * 0.3}, {s * 0.12, s * 0.48}, kOrange, 2);
        break;
    }
    case Animal::Cow:
    // Cow and horse share legs, body and head; the cow is white with black patches, two pale
    // triangles and a pink oval on its head, the horse brown with a triangle and a thick tail
    // line.
    case Animal::Horse: {
        const bool cow = a == Animal::Cow;
        const QColor body = cow ? QColor(250, 250, 250) : QColor(200, 140, 80);
        // Legs are drawn before the body so the body hides their upper ends.
        for (qreal x : {-0.35, -0.2, 0.2, 0.35})
            line(p, {x * s, s * 0.05}, {x * s, s * 0.45}, kInk, s * 0.07);
        oval(p, o, s * 0.5, s * 0.25, body);
        if (cow) {
            oval(p, {-s * 0.15, -s * 0.05}, s * 0.13, s * 0.1, kInk, 0);
            oval(p, {s * 0.2, s * 0.08}, s * 0.1, s * 0.07, kInk, 0);
        }
        const QPointF head(s * 0.6, -s * 0.25);
        oval(p, head, s * 0.17, s * (cow ? 0.17 : 0.22), body);
        if (cow) {
            shape(p,
                  QPolygonF{head + QPointF(-s * 0.1, -s * 0.12), head + QPointF(-s * 0.2, -s * 0.3),
                            head + QPointF(-s * 0.02, -s * 0.16)},
                  QColor(240, 230, 200), kInk, 1);
            shape(p,
                  QPolygonF{head + QPointF(s * 0.1, -s * 0.12), head + QPointF(s * 0.2, -s * 0.3),
                            head + QPointF(s * 0.02, -s * 0.16)},
                  QColor(240, 230, 200), kInk, 1);
            oval(p, head + QPointF(s * 0.04, s * 0.12), s * 0.13, s * 0.08, soft(kPink, 0.3));
        } else {
            shape(p, QPolygonF{{s * 0.3, -s * 0.2}, {s * 0.5, -s * 0.45}, {s * 0.55, -s * 0.3}}, kBrown, kInk,
                  1);
            line(p, {-s * 0.5, -s * 0.05}, {-s * 0.65, s * 0.25}, kBrown, s * 0.06);
        }
        eye(head + QPointF(s * 0.05, -s * 0.04));
        line(p, {-s * 0.5, 0}, {-s * 0.62, s * 0.15}, kInk, 1.5);
        break;
    }
    case Animal::Monkey:
        oval(p, {0, s * 0.2}, s * 0.28, s * 0.3, QColor(170, 110, 60));
        // Ears first, so the head circle covers their inner halves.
        circle(p, {-s * 0.3, -s * 0.3}, s * 0.12, QColor(170, 110, 60), kInk, 1.2);
        circle(p, {s * 0.3, -s * 0.3}, s * 0.12, QColor(170, 110, 60), kInk, 1.2);
        circle(p, {0, -s * 0.3}, s * 0.3, QColor(170, 110, 60), kInk, 1.3);
        oval(p, {0, -s * 0.24}, s * 0.2, s * 0.2, QColor(245, 215, 180), 0);
        eye({-s * 0.09, -s * 0.32});
        eye({s * 0.09, -s * 0.32});
        shape(
            p,
            [&] {
                QPainterPath m;
                m.moveTo(-s * 0.08, -s * 0.15);
                m.quadTo(0, -s * 0.08, s * 0.08, -s * 0.15);
                return m;
            }(),
            QColor(), kInk, 1.2);
        break;
    case Animal::Dog:
    case Animal::Wolf: {
        const bool wolf = a == Animal::Wolf;
        const QColor body = wolf ? QColor(140, 145, 160) : QColor(235, 190, 120);
        for (qreal x : {-0.3, -0.15, 0.2, 0.32})
            line(p, {x * s, s * 0.05}, {x * s, s * 0.4}, body.darker(130), s * 0.07);
        oval(p, o, s * 0.42, s * 0.2, body);
        // The tail end drops below the body line for the wolf (positive y) and rises above it for
        // the dog.
        line(p, {-s * 0.4, -s * 0.05}, {-s * 0.6, wolf ? s * 0.1 : -s * 0.3}, body.darker(110), s * 0.08);
        const QPointF head(s * 0.45, -s * 0.25);
        circle(p, head, s * 0.2, body, kInk, 1.3);
        shape(p,
              QPolygonF{head + QPointF(s * 0.12, -s * 0.05), head + QPointF(s * 0.35, s * 0.05),
                        head + QPointF(s * 0.12, s * 0.12)},
              body, kInk, 1.2);
        // The ear reaches 0.38 s up for the wolf but only 0.1 s for the dog.
        shape(p,
              QPolygonF{head + QPointF(-s * 0.15, -s * 0.1),
                        head + QPointF(-s * 0.1, -s * (wolf ? 0.38 : 0.1)),
                        head + QPointF(-s * 0.02, -s * 0.18)},
              body.darker(wolf ? 110 : 140), kInk, 1.2);
        eye(head + QPointF(s * 0.05, -s * 0.04));
        dot(p, head + QPointF(s * 0.34, s * 0.04), s * 0.04, kInk);
        break;
    }
    case Animal::Sheep:
        for (qreal x : {-0.25, 0.25})
            line(p, {x * s, s * 0.1}, {x * s, s * 0.4}, kInk, s * 0.06);
        // Seven wool circles 51 degrees apart (357 degrees in all) ring the centre, then a
        // borderless white oval covers their inner overlaps.
        for (int i = 0; i < 7; ++i)
            circle(p, polar({0, 0}, s * 0.22, i * 51), s * 0.18, Qt::white, kGrey, 1.2);
        oval(p, o, s * 0.32, s * 0.22, Qt::white, 0);
        oval(p, {s * 0.42, -s * 0.12}, s * 0.13, s * 0.17, QColor(90, 80, 80));
        eye({s * 0.46, -s * 0.16});
        break;
    case Animal::Elephant:
        for (qreal x : {-0.3, -0.1, 0.15, 0.32})
            box(p, QRectF(x * s - s * 0.07, s * 0.05, s * 0.14, s * 0.35), QColor(160, 170, 190), kInk, 3,
                1.2);
        oval(p, o, s * 0.48, s * 0.3, QColor(170, 180, 200));
        circle(p, {s * 0.45, -s * 0.2}, s * 0.25, QColor(170, 180, 200), kInk, 1.3);
        oval(p, {s * 0.32, -s * 0.15}, s * 0.15, s * 0.2, QColor(150, 160, 185));
        shape(
            p,
            [&] {
                QPainterPath t;
                t.moveTo(s * 0.65, -s * 0.22);
                t.quadTo(s * 0.85, s * 0.1, s * 0.75, s * 0.35);
                return t;
            }(),
            QColor(), QColor(120, 130, 155), s * 0.1);
        eye({s * 0.52, -s * 0.26});
        break;
    case Animal::Bee:
        oval(p, {-s * 0.05, -s * 0.3}, s * 0.22, s * 0.16, QColor(220, 240, 255, 200), 1);
        oval(p, {s * 0.15, -s * 0.3}, s * 0.2, s * 0.14, QColor(220, 240, 255, 200), 1);
        oval(p, o, s * 0.38, s * 0.25, kYellow);
        for (qreal x : {-0.15, 0.05})
            box(p, QRectF(x * s, -s * 0.23, s * 0.08, s * 0.46), kInk, kInk, 1, 0);
        eye({s * 0.24, -s * 0.05});
        break;
    case Animal::Ant:
        // Three body segments with a smaller middle one; x == 0 matches exactly because 0.0 is in
        // the list.
        for (qreal x : {-0.3, 0.0, 0.3})
            circle(p, {x * s, 0}, s * (x == 0 ? 0.13 : 0.17), QColor(90, 50, 40), kInk, 1);
        // Legs fan out from the middle: each starts at x s and ends at 3 x s, once below and once
        // above.
        for (qreal x : {-0.08, 0.0, 0.08}) {
            line(p, {x * s, 0}, {x * s * 3, s * 0.25}, kInk, 1.2);
            line(p, {x * s, 0}, {x * s * 3, -s * 0.22}, kInk, 1.2);
        }
        line(p, {s * 0.38, -s * 0.1}, {s * 0.5, -s * 0.35}, kInk, 1.2);
        break;
    case Animal::Snail: {
        oval(p, {0, s * 0.25}, s * 0.5, s * 0.1, QColor(180, 220, 160));
        line(p, {s * 0.38, s * 0.18}, {s * 0.45, -s * 0.1}, QColor(120, 170, 100), s * 0.1);
        line(p, {s * 0.45, -s * 0.1}, {s * 0.5, -s * 0.25}, kInk, 1);
        circle(p, {-s * 0.05, -s * 0.02}, s * 0.3, QColor(230, 170, 90), kInk, 1.3);
        QPainterPath spiral;
        // 41 points 22 degrees apart make about 2.4 turns (880 degrees), the radius shrinking
        // linearly from 0.28 s to 0.28 s * 5 / 45 at the last point, so the spiral stops short of
        // the centre.
        for (int i = 0; i <= 40; ++i) {
            const QPointF pt = polar({-s * 0.05, -s * 0.02}, s * 0.28 * (1 - i / 45.0), i * 22);
            i == 0 ? spiral.moveTo(pt) : spiral.lineTo(pt);
        }
        shape(p, spiral, QColor(), kBrown, 1.3);
        dot(p, {s * 0.5, -s * 0.25}, s * 0.04, kInk);
        break;
    }
    case Animal::Butterfly:
        // Both wings and antennae come from one loop with sgn mirroring x; the body goes on last
        // over the wing roots.
        for (int sgn : {-1, 1}) {
            oval(p, {sgn * s * 0.28, -s * 0.18}, s * 0.28, s * 0.24, kOrange, 1.3);
            oval(p, {sgn * s * 0.22, s * 0.2}, s * 0.18, s * 0.16, kPink, 1.3);
            circle(p, {sgn * s * 0.3, -s * 0.2}, s * 0.08, kYellow, kInk, 1);
            line(p, {0, -s * 0.3}, {sgn * s * 0.15, -s * 0.5}, kInk, 1.2);
        }
        oval(p, o, s * 0.06, s * 0.3, kInk, 0);
        break;
    case Animal::Fly:
        oval(p, {-s * 0.1, -s * 0.3}, s * 0.22, s * 0.14, QColor(220, 240, 255, 200), 1);
        oval(p, {s * 0.1, -s * 0.3}, s * 0.22, s * 0.14, QColor(220, 240, 255, 200), 1);
        oval(p, o, s * 0.25, s * 0.2, QColor(70, 70, 80));
        circle(p, {s * 0.24, -s * 0.04}, s * 0.1, kRed.darker(130), kInk, 1);
        break;
    case Animal::Mouse:
        oval(p, o, s * 0.35, s * 0.22, kGrey);
        circle(p, {s * 0.3, -s * 0.25}, s * 0.12, kGrey, kInk, 1.2);
        circle(p, {s * 0.38, -s * 0.05}, s * 0.15, kGrey, kInk, 1.2);
        eye({s * 0.42, -s * 0.08});
        line(p, {-s * 0.35, 0}, {-s * 0.6, -s * 0.15}, kInk, 1.2);
        break;
    }
    p.restore();
}

} // namespace Tip
