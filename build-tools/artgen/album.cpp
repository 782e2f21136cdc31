// The sample photo album of DATA/Myimages: painted scenes of the seasons,
// flowers and landscapes, so the album has something lovely to show before
// the family picks its own folder.

#include "Skin.h"

#include <QDir>
#include <QImageWriter>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>
#include <cstdio>

using namespace ArtStyle;

namespace {

// A small deterministic random source, so every build paints the same photos.
class Dice {
public:
    // The seed is mixed by a multiply and +1 before the first step. The same seed always gives the
    // same sequence, so each scene, with its own fixed seed, paints identical pixels on every
    // build.
    explicit Dice(quint32 seed) : m_x(seed * 2654435761u + 1) {}
    // One xorshift step: three shift-and-xor mixes of the 32-bit state, which is also the returned
    // value. Adding or removing any dice call in a scene shifts every value drawn after it in that
    // scene.
    quint32 next() {
        m_x ^= m_x << 13;
        m_x ^= m_x >> 17;
        m_x ^= m_x << 5;
        return m_x;
    }
    // unit gives 0.00000 to 0.99999 in steps of 1e-5 and never 1, so between covers lo up to but
    // not including hi. For example, unit 0.5 in between(200, 260) gives 230.
    double unit() { return (next() % 100000) / 100000.0; }
    double between(double lo, double hi) { return lo + (hi - lo) * unit(); }

private:
    quint32 m_x;
};

// Every scene starts from an opaque RGB32 canvas filled white, so any area a scene leaves
// unpainted shows white and the saved picture has no alpha.
QImage photo(int w, int h) {
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(Qt::white);
    return img;
}

// Fills r with a top-to-bottom gradient. Stop positions are fractions of r's height, and past the
// last stop the last colour holds, so stops ending at 0.6 leave the lower 40% flat.
void skyGradient(QPainter& p, const QRectF& r, const QList<QPair<qreal, QColor>>& stops) {
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    for (const auto& s : stops)
        g.setColorAt(s.first, s.second);
    p.fillRect(r, g);
}

// Draws a soft halo 3.2 times the radius, fading from the colour at alpha 110 to transparent
// white, then the solid disc over it. The painter is left with no pen and the disc colour as
// brush, and the caller's later drawing inherits both.
void sun(QPainter& p, QPointF c, qreal r, const QColor& colour) {
    QRadialGradient glow(c, r * 3.2);
    QColor halo = colour;
    halo.setAlpha(110);
    glow.setColorAt(0, halo);
    glow.setColorAt(1, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(c, r * 3.2, r * 3.2);
    p.setBrush(colour);
    p.drawEllipse(c, r, r);
}

// Four overlapping ellipses make one puff, and s scales every offset and radius, so s = 70 gives a
// body about 210 wide. The painter is left with no pen and the cloud colour as brush.
void cloud(QPainter& p, QPointF c, qreal s, const QColor& colour = QColor(255, 255, 255, 235)) {
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    QPainterPath path;
    path.addEllipse(c, s * 1.5, s * 0.75);
    path.addEllipse(c + QPointF(-s * 0.9, s * 0.15), s * 0.9, s * 0.6);
    path.addEllipse(c + QPointF(s * 0.95, s * 0.1), s, s * 0.65);
    path.addEllipse(c + QPointF(-s * 0.2, -s * 0.45), s * 0.85, s * 0.75);
    // Winding fill counts the overlaps as inside; under the default odd-even rule, the areas where
    // two ellipses overlap would be holes. simplified() then turns the union into a single
    // outline.
    path.setFillRule(Qt::WindingFill);
    p.drawPath(path.simplified());
}

// A range of rolling hills from x = 0 to `width`, filled down to `bottom`.
QPainterPath hills(qreal width, qreal baseY, qreal amplitude, qreal bottom, Dice& dice, int bumps = 4) {
    // The path starts at bottom-left and rises to baseY. Each bump is one cubic whose two control
    // points sit at 30% and 70% of the step at a crest height. It ends at a valley height where
    // the next bump begins. With amplitude 140, a crest lies 56 to 140 above baseY and a valley 28
    // above to 35 below it. Each bump uses two dice values.
    QPainterPath path;
    path.moveTo(0, bottom);
    path.lineTo(0, baseY);
    const qreal step = width / bumps;
    qreal y = baseY;
    for (int i = 0; i < bumps; ++i) {
        const qreal x0 = i * step;
        const qreal top = baseY - amplitude * dice.between(0.4, 1.0);
        const qreal next = baseY + amplitude * dice.between(-0.2, 0.25);
        path.cubicTo(x0 + step * 0.3, top, x0 + step * 0.7, top, x0 + step, next);
        y = next;
    }
    Q_UNUSED(y);
    // Down the right edge and closed along the bottom, so filling covers everything from the ridge
    // to `bottom`.
    path.lineTo(width, bottom);
    path.closeSubpath();
    return path;
}

// Jagged mountains with a lighter face on one side.
QPainterPath mountains(qreal width, qreal baseY, qreal height, qreal bottom, Dice& dice, int peaks) {
    // Straight lines only, which gives sharp ridges. The path starts at x = 0, 20–50% of `height`
    // up. Each peak adds a summit 60–100% high in the middle 35–65% of its step, then a saddle
    // 15–45% high at the step's right end. That is three dice values per peak, plus one.
    QPainterPath path;
    path.moveTo(0, bottom);
    path.lineTo(0, baseY - height * dice.between(0.2, 0.5));
    const qreal step = width / peaks;
    for (int i = 0; i < peaks; ++i) {
        const qreal x = i * step;
        path.lineTo(x + step * dice.between(0.35, 0.65), baseY - height * dice.between(0.6, 1.0));
        path.lineTo(x + step, baseY - height * dice.between(0.15, 0.45));
    }
    path.lineTo(width, bottom);
    path.closeSubpath();
    return path;
}

// The trunk is 0.1h wide and 0.45h tall. The crown is three ellipses sharing one radial gradient,
// centred up and to the left and lighter there, so the crown looks lit from that side. For h =
// 200, r = 60 and the main crown is centred 130 above the base.
void roundTree(QPainter& p, qreal x, qreal baseY, qreal h, const QColor& leaves) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(120, 80, 50));
    p.drawRect(QRectF(x - h * 0.05, baseY - h * 0.45, h * 0.1, h * 0.45));
    const qreal r = h * 0.3;
    QRadialGradient g(QPointF(x - r * 0.4, baseY - h * 0.75), r * 1.8);
    g.setColorAt(0, leaves.lighter(130));
    g.setColorAt(1, leaves);
    p.setBrush(g);
    p.drawEllipse(QPointF(x, baseY - h * 0.65), r, r * 1.05);
    p.drawEllipse(QPointF(x - r * 0.6, baseY - h * 0.52), r * 0.7, r * 0.65);
    p.drawEllipse(QPointF(x + r * 0.6, baseY - h * 0.52), r * 0.7, r * 0.65);
}

void pine(QPainter& p, qreal x, qreal baseY, qreal h, const QColor& colour, bool snow) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(100, 70, 45));
    p.drawRect(QRectF(x - h * 0.04, baseY - h * 0.15, h * 0.08, h * 0.15));
    // Three tiers are painted top first, each lower one wider and overlapping the one above. For h
    // = 100 the tiers span 100 to 39, 78 to 23 and 56 to 7 above baseY, with half-widths 18, 25
    // and 32, so only the trunk's lowest 7 shows.
    for (int i = 0; i < 3; ++i) {
        const qreal top = baseY - h * (1.0 - i * 0.22);
        const qreal bottom = baseY - h * (0.12 + (2 - i) * 0.16) + h * 0.05;
        const qreal half = h * (0.18 + i * 0.07);
        QPolygonF tri({QPointF(x, top), QPointF(x + half, bottom), QPointF(x - half, bottom)});
        p.setBrush(colour);
        p.drawPolygon(tri);
        // The snow cap is a ragged five-point shape hanging from each tier's tip to about half the
        // tier's height, drawn over the green.
        if (snow) {
            p.setBrush(QColor(250, 252, 255));
            p.drawPolygon(QPolygonF({QPointF(x, top), QPointF(x + half * 0.45, top + (bottom - top) * 0.45),
                                     QPointF(x + half * 0.1, top + (bottom - top) * 0.38),
                                     QPointF(x - half * 0.15, top + (bottom - top) * 0.5),
                                     QPointF(x - half * 0.45, top + (bottom - top) * 0.45)}));
        }
    }
}

void flower(QPainter& p, QPointF c, qreal r, const QColor& petal, const QColor& centre, int petals,
            qreal turn = 0) {
    p.setPen(Qt::NoPen);
    p.setBrush(petal);
    // Each petal is an ellipse centred 0.6r out along the rotated up axis, so it reaches from the
    // centre to 1.2r. Petals are spaced 360/petals degrees from `turn`; six petals sit 60° apart.
    // save/restore keeps each translate and rotate from piling onto the next.
    for (int i = 0; i < petals; ++i) {
        p.save();
        p.translate(c);
        p.rotate(turn + i * 360.0 / petals);
        p.drawEllipse(QPointF(0, -r * 0.6), r * 0.32, r * 0.6);
        p.restore();
    }
    // The centre disc goes last so it hides the petal roots.
    p.setBrush(centre);
    p.drawEllipse(c, r * 0.3, r * 0.3);
}

void tulip(QPainter& p, QPointF base, qreal h, const QColor& colour) {
    // The stem is 0.7h tall with a round cap. The pen is cleared afterwards, so the leaf and cup
    // get no outline.
    p.setPen(QPen(QColor(70, 150, 60), h * 0.05, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(base, base - QPointF(0, h * 0.7));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(90, 170, 70));
    QPainterPath leaf;
    leaf.moveTo(base);
    leaf.quadTo(base + QPointF(h * 0.25, -h * 0.25), base + QPointF(h * 0.12, -h * 0.45));
    leaf.quadTo(base + QPointF(h * 0.02, -h * 0.2), base);
    p.drawPath(leaf);
    const QPointF top = base - QPointF(0, h * 0.7);
    // The cup's top is a zigzag of five points: two notches and a middle tip 0.25h above the stem
    // end. Its sides are two quadratic curves meeting at the top of the stem.
    QPainterPath cup;
    const qreal w = h * 0.16;
    cup.moveTo(top + QPointF(-w, -h * 0.22));
    cup.lineTo(top + QPointF(-w * 0.4, -h * 0.12));
    cup.lineTo(top + QPointF(0, -h * 0.25));
    cup.lineTo(top + QPointF(w * 0.4, -h * 0.12));
    cup.lineTo(top + QPointF(w, -h * 0.22));
    cup.quadTo(top + QPointF(w * 1.05, h * 0.02), top);
    cup.quadTo(top + QPointF(-w * 1.05, h * 0.02), top + QPointF(-w, -h * 0.22));
    // Shading runs from lighter at the petal tips to darker where the cup meets the stem.
    QLinearGradient g(top - QPointF(0, h * 0.25), top);
    g.setColorAt(0, colour.lighter(125));
    g.setColorAt(1, colour.darker(110));
    p.setBrush(g);
    p.drawPath(cup);
}

// Upper wings first, then the paler, smaller lower wings, then the dark body over the joint.
void butterfly(QPainter& p, QPointF c, qreal s, const QColor& colour) {
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawEllipse(c + QPointF(-s * 0.55, -s * 0.3), s * 0.55, s * 0.45);
    p.drawEllipse(c + QPointF(s * 0.55, -s * 0.3), s * 0.55, s * 0.45);
    p.setBrush(colour.lighter(130));
    p.drawEllipse(c + QPointF(-s * 0.4, s * 0.35), s * 0.35, s * 0.3);
    p.drawEllipse(c + QPointF(s * 0.4, s * 0.35), s * 0.35, s * 0.3);
    p.setBrush(QColor(60, 40, 40));
    p.drawEllipse(c, s * 0.1, s * 0.5);
}

void gull(QPainter& p, QPointF c, qreal s) {
    // Stroke only: two quadratic curves meet at c to form the bent wings. NoBrush keeps the curves
    // from being filled.
    p.setPen(QPen(QColor(60, 70, 90), s * 0.12, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    QPainterPath path;
    path.moveTo(c + QPointF(-s, -s * 0.2));
    path.quadTo(c + QPointF(-s * 0.45, -s * 0.55), c);
    path.quadTo(c + QPointF(s * 0.45, -s * 0.55), c + QPointF(s, -s * 0.2));
    p.drawPath(path);
}

// Painted back to front, since each layer covers the ones before it: sky, sun, clouds, two hill
// ranges, trees, meadow, flowers, tulips, butterflies. Seed 1 fixes every random place and size.
QImage springGarden() {
    const int w = 1600, h = 1200;
    QImage img = photo(w, h);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    Dice dice(1);
    skyGradient(p, QRectF(0, 0, w, h), {{0, QColor(90, 170, 245)}, {0.6, QColor(200, 235, 255)}});
    sun(p, {1330, 190}, 70, QColor(255, 236, 140));
    cloud(p, {330, 220}, 70);
    cloud(p, {820, 140}, 55);
    cloud(p, {1100, 330}, 45);
    // No pen is set here; the hills rely on cloud() having left the painter with no pen.
    p.setBrush(QColor(120, 190, 110));
    p.drawPath(hills(w, 620, 140, h, dice, 3));
    p.setBrush(QColor(95, 175, 85));
    p.drawPath(hills(w, 720, 110, h, dice, 4));
    // Four trees, with bases jittered between 720 and 745 and heights of 200 to 260.
    for (qreal x : {180.0, 420.0, 1240.0, 1480.0})
        roundTree(p, x, 735 + dice.between(-15, 10), dice.between(200, 260), QColor(60, 150, 70));
    QLinearGradient meadow(0, 760, 0, h);
    meadow.setColorAt(0, QColor(110, 195, 90));
    meadow.setColorAt(1, QColor(70, 160, 60));
    p.setPen(Qt::NoPen);
    p.setBrush(meadow);
    p.drawPath(hills(w, 820, 50, h, dice, 5));
    const QColor petals[] = {QColor(255, 255, 255), QColor(255, 220, 90), QColor(250, 150, 190),
                             QColor(190, 150, 240)};
    // Flower size grows with depth: radius 8 + (y − 850)/14, so a flower at y = 850 has radius 8
    // and one at y = 1130 has 28. Colour, petal count (6 to 8) and turn come from the dice.
    for (int i = 0; i < 170; ++i) {
        const qreal y = dice.between(850, h - 20);
        const qreal r = 8 + (y - 850) / 14;
        flower(p, {dice.between(0, w), y}, r, petals[dice.next() % 4], QColor(255, 190, 60),
               6 + dice.next() % 3, dice.between(0, 60));
    }
    const QColor tulips[] = {QColor(235, 60, 70), QColor(255, 170, 40), QColor(240, 100, 170)};
    // Fourteen tulips spaced 110 apart from x = 90, with up to ±20 jitter. Colours cycle through
    // the three in order, not by dice.
    for (int i = 0; i < 14; ++i)
        tulip(p, {90.0 + i * 110 + dice.between(-20, 20), h - dice.between(10, 60)}, dice.between(190, 250),
              tulips[i % 3]);
    butterfly(p, {700, 560}, 26, QColor(255, 150, 60));
    butterfly(p, {930, 640}, 20, QColor(120, 170, 255));
    return img;
}

// The land is painted once into its own transparent layer, so it can be laid over the sky and then
// reused upside down as the lake's reflection.
QImage lakeAndMountains() {
    const int w = 1600, h = 1200;
    QImage img = photo(w, h);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    Dice dice(2);
    const qreal horizon = 700;
    skyGradient(p, QRectF(0, 0, w, horizon),
                {{0, QColor(70, 60, 140)}, {0.45, QColor(230, 110, 120)}, {1, QColor(255, 190, 110)}});
    sun(p, {1050, 380}, 75, QColor(255, 225, 150));
    cloud(p, {350, 200}, 60, QColor(255, 200, 200, 150));
    cloud(p, {1300, 260}, 50, QColor(255, 210, 190, 150));
    // The layer is as tall as the horizon, so every path filled down to `horizon` reaches its
    // bottom edge.
    QImage land(w, int(horizon), QImage::Format_ARGB32_Premultiplied);
    land.fill(Qt::transparent);
    {
        QPainter l(&land);
        l.setRenderHint(QPainter::Antialiasing);
        l.setPen(Qt::NoPen);
        l.setBrush(QColor(120, 90, 150));
        l.drawPath(mountains(w, horizon - 120, 380, horizon, dice, 5));
        l.setBrush(QColor(85, 70, 125));
        l.drawPath(mountains(w, horizon - 40, 260, horizon, dice, 7));
        l.setBrush(QColor(45, 60, 80));
        l.drawPath(hills(w, horizon - 10, 60, horizon, dice, 6));
        for (int i = 0; i < 30; ++i)
            pine(l, dice.between(0, w), horizon - dice.between(0, 20), dice.between(50, 110),
                 QColor(35, 55, 65), false);
    }
    p.drawImage(0, 0, land);
    // The lake mirrors sky and land, a little darker and rippled.
    skyGradient(p, QRectF(0, horizon, w, h - horizon),
                {{0, QColor(240, 160, 110)}, {0.5, QColor(170, 100, 140)}, {1, QColor(50, 50, 110)}});
    // The land layer is flipped vertically at 55% opacity, so its bottom row meets the horizon.
    // The target is 700 high, like the layer, so nothing is scaled. The lake is only 500 tall, so
    // the reflection's lowest 200 rows fall past the image edge.
    p.save();
    p.setOpacity(0.55);
    p.drawImage(QRectF(0, horizon, w, horizon), land.mirrored(false, true));
    p.restore();
    p.setPen(QPen(QColor(255, 230, 190, 130), 3, Qt::SolidLine, Qt::RoundCap));
    // Glints sit under the sun, centred on its x of 1050 and widening with distance below the
    // horizon. At y = 900 a line's centre lies within ±100 from the depth term, plus up to ±60
    // more. Lengths run from 30 to 120.
    for (int i = 0; i < 60; ++i) {
        const qreal y = dice.between(horizon + 10, h - 10);
        const qreal x = 1050 + dice.between(-1, 1) * (y - horizon) * 0.5 + dice.between(-60, 60);
        const qreal len = dice.between(30, 120);
        p.drawLine(QPointF(x - len / 2, y), QPointF(x + len / 2, y));
    }
    // A small boat.
    p.setPen(Qt::NoPen);
    // The hull is a trapezoid 160 wide at the top and 100 at the bottom, followed by the mast and
    // a triangular sail.
    p.setBrush(QColor(40, 35, 60));
    QPainterPath hull;
    hull.moveTo(420, 930);
    hull.lineTo(580, 930);
    hull.lineTo(550, 958);
    hull.lineTo(450, 958);
    hull.closeSubpath();
    p.drawPath(hull);
    p.drawRect(QRectF(497, 830, 6, 100));
    p.setBrush(QColor(250, 235, 215));
    p.drawPolygon(QPolygonF({QPointF(505, 835), QPointF(505, 922), QPointF(570, 922)}));
    return img;
}

// Sky above the horizon at 560 and sea below it, then waves, beach, boat, gulls, umbrella, ball
// and shells, each over what came before.
QImage seaside() {
    const int w = 1600, h = 1200;
    QImage img = photo(w, h);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    Dice dice(3);
    const qreal horizon = 560;
    skyGradient(p, QRectF(0, 0, w, horizon), {{0, QColor(60, 150, 230)}, {1, QColor(190, 230, 250)}});
    sun(p, {300, 180}, 75, QColor(255, 240, 160));
    cloud(p, {900, 170}, 65);
    cloud(p, {1350, 260}, 50);
    skyGradient(p, QRectF(0, horizon, w, h - horizon),
                {{0, QColor(30, 120, 190)}, {0.5, QColor(40, 170, 200)}, {1, QColor(110, 215, 210)}});
    p.setPen(QPen(QColor(255, 255, 255, 120), 3, Qt::SolidLine, Qt::RoundCap));
    // Waves are the upper arcs of flat ellipses. drawArc takes sixteenths of a degree, so these
    // values draw from 20° through 160°. Width grows with depth as 20 + (y − 560)/6, giving 70 at
    // y = 860.
    for (int i = 0; i < 70; ++i) {
        const qreal y = dice.between(horizon + 15, 860);
        const qreal len = 20 + (y - horizon) / 6;
        const qreal x = dice.between(0, w);
        p.drawArc(QRectF(x, y, len, len * 0.4), 20 * 16, 140 * 16);
    }
    // Sand with the foam line.
    QPainterPath beach;
    beach.moveTo(0, 900);
    beach.cubicTo(400, 840, 900, 960, w, 880);
    beach.lineTo(w, h);
    beach.lineTo(0, h);
    beach.closeSubpath();
    QLinearGradient sand(0, 860, 0, h);
    sand.setColorAt(0, QColor(245, 225, 170));
    sand.setColorAt(1, QColor(225, 190, 130));
    // The wide, translucent white pen outlines the whole beach path. The shoreline curve gets the
    // foam stroke, while the other edges lie on the image border.
    p.setPen(QPen(QColor(255, 255, 255, 220), 10));
    p.setBrush(sand);
    p.drawPath(beach);
    // A sailboat far out.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 70, 60));
    p.drawPolygon(
        QPolygonF({QPointF(1080, 610), QPointF(1200, 610), QPointF(1180, 632), QPointF(1100, 632)}));
    p.setBrush(Qt::white);
    p.drawPolygon(QPolygonF({QPointF(1140, 470), QPointF(1140, 600), QPointF(1215, 600)}));
    p.drawPolygon(QPolygonF({QPointF(1132, 495), QPointF(1132, 600), QPointF(1085, 600)}));
    for (const QPointF& g : {QPointF(620, 300), QPointF(700, 350), QPointF(560, 380)})
        gull(p, g, 26);
    // A beach umbrella and a ball.
    p.setPen(QPen(QColor(120, 90, 60), 8));
    p.drawLine(QPointF(1250, 1110), QPointF(1280, 860));
    p.setPen(Qt::NoPen);
    const QColor stripes[] = {QColor(240, 80, 80), QColor(255, 255, 255)};
    // Six 30° slices fill 0° to 180° of the 320 × 180 ellipse, its upper half, alternating red and
    // white as canopy stripes.
    for (int i = 0; i < 6; ++i) {
        p.setBrush(stripes[i % 2]);
        p.drawPie(QRectF(1120, 790, 320, 180), (i * 30) * 16, 30 * 16);
    }
    // The beach ball is a yellow disc with two opposite 60° blue wedges, starting at 60° and at
    // 240°.
    p.setBrush(QColor(255, 210, 60));
    p.drawEllipse(QPointF(420, 1080), 48, 48);
    p.setBrush(QColor(60, 150, 240));
    p.drawPie(QRectF(372, 1032, 96, 96), 60 * 16, 60 * 16);
    p.drawPie(QRectF(372, 1032, 96, 96), 240 * 16, 60 * 16);
    // Shells.
    for (int i = 0; i < 8; ++i) {
        // Shells are upper half-discs of radius 16, scattered in the lower part of the sand.
        const QPointF c(dice.between(100, 1100), dice.between(1000, 1180));
        p.setBrush(QColor(255, 200, 190));
        p.drawPie(QRectF(c.x() - 16, c.y() - 16, 32, 32), 0, 180 * 16);
    }
    return img;
}

// Portrait format, 1200 × 1600. The far flowers come first, then the five big blooms in list
// order, each overlapping the ones before it.
QImage sunflowers() {
    const int w = 1200, h = 1600;
    QImage img = photo(w, h);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    Dice dice(4);
    skyGradient(p, QRectF(0, 0, w, h), {{0, QColor(70, 160, 240)}, {0.55, QColor(200, 235, 255)}});
    cloud(p, {260, 180}, 60);
    cloud(p, {900, 300}, 50);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(110, 170, 80));
    p.drawPath(hills(w, 900, 90, h, dice, 3));
    // Far flowers as golden dots, near ones in full.
    for (int i = 0; i < 260; ++i) {
        // Dot radius is 6 + (y − 880)/25, from 6 at the back up to about 12.8 at y = 1050.
        const qreal y = dice.between(880, 1050);
        p.setBrush(QColor(250, 200, 40));
        p.drawEllipse(QPointF(dice.between(0, w), y), 6 + (y - 880) / 25, 6 + (y - 880) / 25);
    }
    struct Bloom {
        QPointF c;
        qreal r;
    };
    const Bloom blooms[] = {
        {{220, 1010}, 95}, {{960, 980}, 105}, {{600, 760}, 150}, {{330, 1250}, 130}, {{860, 1330}, 140}};
    for (const Bloom& b : blooms) {
        p.setPen(QPen(QColor(70, 140, 50), b.r * 0.14, Qt::SolidLine, Qt::RoundCap));
        // The stem runs from the bloom centre to 20 below the image bottom, leaning right by 0.2r,
        // so its end never shows.
        p.drawLine(b.c, QPointF(b.c.x() + b.r * 0.2, h + 20));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(80, 160, 60));
        for (int side : {-1, 1}) {
            QPainterPath leaf;
            // The two leaves start 1.6r below the centre, 20 apart vertically, and curve out to
            // the left for side = −1 and to the right for side = 1.
            const QPointF at(b.c.x() + b.r * 0.1, b.c.y() + b.r * 1.6 + side * 20);
            leaf.moveTo(at);
            leaf.quadTo(at + QPointF(side * b.r * 0.9, -b.r * 0.5),
                        at + QPointF(side * b.r * 1.2, b.r * 0.1));
            leaf.quadTo(at + QPointF(side * b.r * 0.5, b.r * 0.3), at);
            p.drawPath(leaf);
        }
        // Two rings of 18 petals: the outer at 1.15r in darker orange, then the inner at 0.95r in
        // yellow, turned 10°. The brown centre that flower() paints at 0.3r is covered by the
        // larger seed disc drawn next.
        for (int ring = 0; ring < 2; ++ring)
            flower(p, b.c, b.r * (ring ? 0.95 : 1.15), ring ? QColor(255, 205, 40) : QColor(245, 170, 20),
                   QColor(110, 60, 25), 18, ring * 10);
        QRadialGradient seeds(b.c, b.r * 0.4);
        seeds.setColorAt(0, QColor(90, 50, 20));
        seeds.setColorAt(1, QColor(140, 80, 30));
        p.setBrush(seeds);
        p.drawEllipse(b.c, b.r * 0.42, b.r * 0.42);
        p.setBrush(QColor(60, 35, 15));
        // Forty seeds: each turns 2.39996 radians further round, and its distance grows with the
        // square root of k/40, so the seeds fill the disc at even density. Seed k = 10 sits at
        // 0.19r.
        for (int k = 0; k < 40; ++k) {
            const qreal a = k * 2.39996, rr = b.r * 0.38 * qSqrt(k / 40.0);
            p.drawEllipse(b.c + QPointF(rr * qCos(a), rr * qSin(a)), b.r * 0.025, b.r * 0.025);
        }
    }
    butterfly(p, {760, 560}, 24, QColor(250, 120, 60));
    return img;
}

// Back to front: far hill, nine trees, a nearer hill, the path, seven near trees, falling leaves.
QImage autumnWood() {
    const int w = 1600, h = 1200;
    QImage img = photo(w, h);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    Dice dice(5);
    skyGradient(p, QRectF(0, 0, w, h), {{0, QColor(120, 180, 235)}, {0.5, QColor(250, 225, 185)}});
    sun(p, {1350, 220}, 60, QColor(255, 230, 160));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(210, 170, 90));
    p.drawPath(hills(w, 640, 120, h, dice, 3));
    const QColor leaves[] = {QColor(230, 110, 40), QColor(240, 170, 40), QColor(200, 60, 40),
                             QColor(170, 140, 50)};
    // Trees are spaced 185 apart from x = 60, each ±30, all based at 690. The dice pick each
    // tree's leaf colour.
    for (int i = 0; i < 9; ++i)
        roundTree(p, 60 + i * 185 + dice.between(-30, 30), 690, dice.between(230, 300),
                  leaves[dice.next() % 4]);
    p.setBrush(QColor(190, 140, 70));
    p.drawPath(hills(w, 760, 60, h, dice, 4));
    // The path winding away.
    QPainterPath path;
    // The path is one closed shape, 400 wide at the bottom edge (620 to 1020) and 30 wide at y =
    // 760, so it narrows as it recedes.
    path.moveTo(620, h);
    path.cubicTo(700, 1000, 900, 900, 820, 760);
    path.lineTo(850, 760);
    path.cubicTo(960, 900, 860, 1040, 1020, h);
    path.closeSubpath();
    p.setBrush(QColor(235, 205, 150));
    p.drawPath(path);
    // Three near trees on the left at 80, 250 and 420, and four on the right at 1100, 1250, 1400
    // and 1550, which keeps the path in view.
    for (int i = 0; i < 7; ++i)
        roundTree(p, i < 3 ? 80 + i * 170 : 1100 + (i - 3) * 150, h - dice.between(40, 120),
                  dice.between(380, 470), leaves[dice.next() % 4]);
    // Falling leaves.
    for (int i = 0; i < 90; ++i) {
        // Each leaf is a 14 × 6 ellipse, moved and spun inside its own save/restore so the
        // transforms don't build up.
        p.save();
        p.translate(dice.between(0, w), dice.between(80, h));
        p.rotate(dice.between(0, 360));
        p.setBrush(leaves[dice.next() % 4]);
        p.drawEllipse(QPointF(0, 0), 14, 6);
        p.restore();
    }
    return img;
}

// Snowy hill, snow-capped pines, a nearer snow bank, houses, a snowman, and last the falling snow
// over everything.
QImage snowyVillage() {
    const int w = 1600, h = 1200;
    QImage img = photo(w, h);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    Dice dice(6);
    skyGradient(p, QRectF(0, 0, w, h), {{0, QColor(150, 185, 225)}, {0.6, QColor(235, 242, 250)}});
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(225, 235, 248));
    p.drawPath(hills(w, 600, 150, h, dice, 3));
    for (int i = 0; i < 16; ++i)
        pine(p, dice.between(0, w), 640 + dice.between(-40, 30), dice.between(120, 200), QColor(50, 100, 90),
             true);
    p.setBrush(QColor(245, 248, 255));
    p.drawPath(hills(w, 720, 70, h, dice, 4));
    // Houses with snowy roofs and warm windows.
    const QColor walls[] = {QColor(225, 170, 120), QColor(240, 215, 160), QColor(200, 140, 110)};
    const qreal xs[] = {260, 610, 1010, 1330};
    for (int i = 0; i < 4; ++i) {
        // House bases alternate between 860 and 900, since (i % 2) × 40. Walls cycle through three
        // colours, so the fourth house repeats the first. Each house is 210 × 150.
        const qreal x = xs[i], base = 860 + i % 2 * 40, bw = 210, bh = 150;
        p.setBrush(walls[i % 3]);
        p.drawRect(QRectF(x - bw / 2, base - bh, bw, bh));
        p.setBrush(QColor(190, 60, 50));
        p.drawPolygon(QPolygonF({QPointF(x - bw * 0.62, base - bh), QPointF(x, base - bh - 110),
                                 QPointF(x + bw * 0.62, base - bh)}));
        p.setBrush(QColor(252, 253, 255));
        // The roof snow's outer edge follows the roof, about 4 wider on each side and 4 higher.
        // Its lower edge dips in two curves, so red roof shows beneath it.
        QPainterPath roofSnow;
        roofSnow.moveTo(x - bw * 0.64, base - bh + 4);
        roofSnow.lineTo(x, base - bh - 114);
        roofSnow.lineTo(x + bw * 0.64, base - bh + 4);
        roofSnow.quadTo(x + bw * 0.3, base - bh - 30, x, base - bh - 70);
        roofSnow.quadTo(x - bw * 0.3, base - bh - 20, x - bw * 0.64, base - bh + 4);
        p.drawPath(roofSnow);
        p.setBrush(QColor(255, 215, 100));
        p.drawRect(QRectF(x - 70, base - bh + 40, 44, 44));
        p.drawRect(QRectF(x + 26, base - bh + 40, 44, 44));
        p.setBrush(QColor(120, 70, 40));
        p.drawRect(QRectF(x - 22, base - 70, 44, 70));
        // Smoke from the chimney.
        p.setBrush(QColor(150, 80, 60));
        p.drawRect(QRectF(x + 40, base - bh - 90, 24, 50));
        p.setBrush(QColor(255, 255, 255, 150));
        // Smoke puffs climb 34 and drift 14 right per step while growing, from 14 × 12 up to 29 ×
        // 24.
        for (int k = 0; k < 4; ++k)
            p.drawEllipse(QPointF(x + 52 + k * 14, base - bh - 110 - k * 34), 14 + k * 5, 12 + k * 4);
    }
    // The snowman.
    p.setBrush(Qt::white);
    // A pale blue outline sets the white snowman apart from the white snow behind. Body, then
    // head, then eyes, carrot nose and red scarf, drawn with no pen.
    p.setPen(QPen(QColor(200, 210, 230), 3));
    p.drawEllipse(QPointF(800, 1060), 90, 85);
    p.drawEllipse(QPointF(800, 930), 62, 60);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 40, 50));
    p.drawEllipse(QPointF(780, 915), 7, 7);
    p.drawEllipse(QPointF(820, 915), 7, 7);
    p.setBrush(QColor(250, 130, 40));
    p.drawPolygon(QPolygonF({QPointF(800, 930), QPointF(850, 940), QPointF(800, 945)}));
    p.setBrush(QColor(220, 50, 60));
    p.drawRect(QRectF(742, 975, 116, 22));
    // Falling snow.
    p.setBrush(QColor(255, 255, 255, 220));
    // Drawn last so the flakes fall in front of everything. Width and height are drawn separately,
    // each 2 to 6, so some flakes are oval.
    for (int i = 0; i < 260; ++i)
        p.drawEllipse(QPointF(dice.between(0, w), dice.between(0, h)), dice.between(2, 6),
                      dice.between(2, 6));
    return img;
}

// Night sky, Milky Way band, stars, moon glow and crescent, two dark hill ranges, pines, a lit
// tent, fireflies.
QImage summerNight() {
    const int w = 1600, h = 1200;
    QImage img = photo(w, h);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    Dice dice(7);
    skyGradient(p, QRectF(0, 0, w, h),
                {{0, QColor(10, 15, 45)}, {0.6, QColor(35, 50, 110)}, {1, QColor(60, 70, 130)}});
    // A faint band of the Milky Way.
    p.save();
    // The band's gradient is laid out in a frame centred at (800, 450) and turned 25°
    // anticlockwise. The 2200-wide rectangle reaches across the picture at that angle, and its
    // edges fade to transparent.
    p.translate(800, 450);
    p.rotate(-25);
    QLinearGradient band(0, -140, 0, 140);
    band.setColorAt(0, QColor(255, 255, 255, 0));
    band.setColorAt(0.5, QColor(200, 200, 255, 45));
    band.setColorAt(1, QColor(255, 255, 255, 0));
    p.fillRect(QRectF(-1100, -140, 2200, 280), band);
    p.restore();
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 420; ++i) {
        // About 92% of stars get small radii (0.8–2.2) and the rest larger ones. The unit() draw
        // is taken for every star. Stars stop at y = 820, above the hills.
        const qreal r = dice.unit() < 0.92 ? dice.between(0.8, 2.2) : dice.between(2.5, 4.5);
        p.setBrush(QColor(255, 255, 230, 120 + int(dice.next() % 135)));
        p.drawEllipse(QPointF(dice.between(0, w), dice.between(0, 820)), r, r);
    }
    // The crescent moon.
    QPainterPath moon;
    moon.addEllipse(QPointF(1250, 220), 90, 90);
    // The crescent is the disc minus a slightly smaller one shifted 40 right and 30 up, leaving a
    // sliver toward the lower left. The glow is drawn first so the moon sits on top.
    QPainterPath bite;
    bite.addEllipse(QPointF(1290, 190), 80, 80);
    QRadialGradient mg(QPointF(1250, 220), 260);
    mg.setColorAt(0, QColor(255, 250, 200, 70));
    mg.setColorAt(1, QColor(255, 250, 200, 0));
    p.setBrush(mg);
    p.drawEllipse(QPointF(1250, 220), 260, 260);
    p.setBrush(QColor(255, 245, 190));
    p.drawPath(moon.subtracted(bite));
    p.setBrush(QColor(25, 35, 60));
    p.drawPath(hills(w, 860, 120, h, dice, 3));
    p.setBrush(QColor(15, 22, 40));
    p.drawPath(hills(w, 960, 70, h, dice, 5));
    for (int i = 0; i < 12; ++i)
        pine(p, dice.between(0, w), 960 + dice.between(-20, 40), dice.between(140, 230), QColor(12, 18, 32),
             false);
    // A tent with a warm light, and fireflies.
    p.setBrush(QColor(230, 140, 60));
    // The orange tent is a triangle 240 wide. The narrow lighter triangle inside it is the lit
    // doorway.
    p.drawPolygon(QPolygonF({QPointF(520, 1100), QPointF(640, 940), QPointF(760, 1100)}));
    p.setBrush(QColor(255, 220, 120));
    p.drawPolygon(QPolygonF({QPointF(610, 1100), QPointF(640, 1010), QPointF(670, 1100)}));
    // Fireflies are radial gradients of radius 14 fading to transparent, kept low, from y = 880
    // down.
    for (int i = 0; i < 40; ++i) {
        const QPointF c(dice.between(0, w), dice.between(880, h - 20));
        QRadialGradient g(c, 14);
        g.setColorAt(0, QColor(230, 255, 120, 220));
        g.setColorAt(1, QColor(230, 255, 120, 0));
        p.setBrush(g);
        p.drawEllipse(c, 14, 14);
    }
    return img;
}

// The whole frame is pond water, with ripples, lily pads, lotus flowers, a bud and a dragonfly on
// top.
QImage lotusPond() {
    const int w = 1600, h = 1200;
    QImage img = photo(w, h);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    Dice dice(8);
    skyGradient(p, QRectF(0, 0, w, h), {{0, QColor(60, 140, 150)}, {1, QColor(30, 95, 110)}});
    p.setPen(QPen(QColor(255, 255, 255, 40), 2));
    // Ripples are thin translucent ellipse outlines about three times wider than tall; NoBrush
    // keeps them hollow.
    for (int i = 0; i < 40; ++i) {
        const QPointF c(dice.between(0, w), dice.between(0, h));
        const qreal r = dice.between(20, 70);
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(c, r, r * 0.35);
    }
    // Lily pads, each with its notch.
    for (int i = 0; i < 26; ++i) {
        // Pad centres reach 50 beyond each edge, so the frame cuts some pads off. drawPie, in
        // sixteenths of a degree, starts 12° past `notch` and spans 336°, leaving a 24° notch
        // centred on `notch`. Each pad is 2r wide and 1.6r tall.
        const QPointF c(dice.between(-50, w + 50), dice.between(-50, h + 50));
        const qreal r = dice.between(70, 150);
        const qreal notch = dice.between(0, 360);
        QRadialGradient g(c, r);
        g.setColorAt(0, QColor(120, 190, 80));
        g.setColorAt(1, QColor(60, 140, 60));
        p.setPen(QPen(QColor(40, 110, 50), 2));
        p.setBrush(g);
        p.drawPie(QRectF(c.x() - r, c.y() - r * 0.8, 2 * r, 1.6 * r), int((notch + 12) * 16), int(336 * 16));
    }
    // Lotus flowers: layered pink petals around a golden seed head.
    const QPointF blooms[] = {{430, 520}, {1040, 360}, {1180, 860}, {660, 960}};
    for (const QPointF& c : blooms) {
        const qreal r = dice.between(95, 130);
        // Outer layer: 8 petals of length r. Inner layer: 6 petals of 0.8r, turned a further 22°
        // and painted over the outer. Each petal is two quadratic curves from the centre to the
        // tip, bulging 0.35r to each side. It shades from pale at the centre to pink at the tip
        // along the rotated axis.
        for (int layer = 0; layer < 2; ++layer) {
            const int petals = layer ? 6 : 8;
            for (int i = 0; i < petals; ++i) {
                p.save();
                p.translate(c);
                p.rotate(i * 360.0 / petals + layer * 22);
                QLinearGradient g(0, 0, 0, -r * (layer ? 0.8 : 1.0));
                g.setColorAt(0, QColor(255, 235, 240));
                g.setColorAt(1, layer ? QColor(245, 120, 160) : QColor(235, 100, 150));
                p.setPen(QPen(QColor(220, 90, 140), 1.5));
                p.setBrush(g);
                QPainterPath petal;
                const qreal len = r * (layer ? 0.8 : 1.0), half = r * 0.22;
                petal.moveTo(0, 0);
                petal.quadTo(half * 1.6, -len * 0.5, 0, -len);
                petal.quadTo(-half * 1.6, -len * 0.5, 0, 0);
                p.drawPath(petal);
                p.restore();
            }
        }
        // The golden seed head, 0.2r across, covers the point where the petals meet.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(250, 210, 80));
        p.drawEllipse(c, r * 0.2, r * 0.2);
    }
    // A bud and a dragonfly.
    p.setPen(QPen(QColor(60, 120, 60), 8));
    p.drawLine(QPointF(860, 700), QPointF(880, 560));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(240, 120, 160));
    p.drawEllipse(QPointF(882, 530), 26, 42);
    // Dragonfly: four translucent wings in two pairs, then a narrow body ellipse 20 wide and 130
    // tall drawn over the wing roots.
    p.setBrush(QColor(200, 235, 255, 170));
    p.drawEllipse(QPointF(300, 230), 70, 18);
    p.drawEllipse(QPointF(300, 270), 62, 16);
    p.drawEllipse(QPointF(420, 230), 70, 18);
    p.drawEllipse(QPointF(420, 270), 62, 16);
    p.setBrush(QColor(40, 90, 170));
    p.drawEllipse(QRectF(350, 205, 20, 130));
    return img;
}

// Rainbow, clouds, two hill ranges, a house, sheep, white flowers.
QImage rainbowHills() {
    const int w = 1600, h = 1200;
    QImage img = photo(w, h);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    Dice dice(9);
    skyGradient(p, QRectF(0, 0, w, h), {{0, QColor(110, 180, 240)}, {0.6, QColor(215, 240, 255)}});
    const QColor bands[] = {QColor(240, 70, 70),  QColor(250, 150, 50), QColor(250, 220, 60),
                            QColor(90, 200, 90),  QColor(70, 150, 240), QColor(110, 90, 210),
                            QColor(170, 100, 210)};
    p.setBrush(Qt::NoBrush);
    // Seven concentric half-rings around (800, 880), radii from 640 down to 424 in steps of 36.
    // Each pen is 38 wide, so neighbouring bands overlap by 2. FlatCap ends the bands squarely.
    // The hills drawn after fill everything below their ridge, at y ≤ 810, so they cover the band
    // ends at y = 880.
    for (int i = 0; i < 7; ++i) {
        QColor c = bands[i];
        c.setAlpha(190);
        p.setPen(QPen(c, 38, Qt::SolidLine, Qt::FlatCap));
        const qreal r = 640 - i * 36;
        p.drawArc(QRectF(800 - r, 880 - r, 2 * r, 2 * r), 0, 180 * 16);
    }
    cloud(p, {240, 760}, 80);
    cloud(p, {1380, 760}, 80);
    cloud(p, {700, 170}, 50);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(130, 200, 100));
    p.drawPath(hills(w, 780, 120, h, dice, 3));
    p.setBrush(QColor(100, 185, 80));
    p.drawPath(hills(w, 900, 90, h, dice, 4));
    // A little house on the hill.
    p.setBrush(QColor(255, 240, 210));
    p.drawRect(QRectF(1150, 700, 150, 110));
    p.setBrush(QColor(220, 80, 70));
    p.drawPolygon(QPolygonF({QPointF(1130, 705), QPointF(1225, 620), QPointF(1320, 705)}));
    p.setBrush(QColor(120, 180, 230));
    p.drawRect(QRectF(1170, 730, 40, 40));
    p.setBrush(QColor(140, 90, 60));
    p.drawRect(QRectF(1240, 740, 38, 70));
    // Sheep: woolly clouds on legs.
    for (int i = 0; i < 6; ++i) {
        // Six sheep spaced 230 apart from x = 180. Each gets two legs first, then a woolly cloud()
        // body covering the leg tops, then a dark head to the right.
        const QPointF c(180.0 + i * 230 + dice.between(-40, 40), 1000 + dice.between(-30, 120));
        p.setBrush(QColor(60, 60, 60));
        for (int leg : {-1, 1})
            p.drawRect(QRectF(c.x() + leg * 22 - 5, c.y() + 20, 10, 36));
        cloud(p, c, 38, QColor(255, 255, 255));
        p.setBrush(QColor(70, 70, 70));
        p.drawEllipse(c + QPointF(55, -10), 20, 16);
    }
    // Sixty small white flowers in the strip from y = 1050 down.
    for (int i = 0; i < 60; ++i)
        flower(p, {dice.between(0, w), dice.between(1050, h)}, 12, QColor(255, 255, 255),
               QColor(255, 200, 60), 6);
    return img;
}

// QImageWriter chooses the format from the file suffix, and only .jpg names get quality 88. A
// failed write is reported on stderr with the writer's message and returns false.
bool save(const QString& folder, const QString& name, const QImage& img) {
    const QString file = folder + QLatin1Char('/') + name;
    QImageWriter writer(file);
    if (name.endsWith(QLatin1String(".jpg")))
        writer.setQuality(88);
    if (!writer.write(img)) {
        fprintf(stderr, "artgen: cannot write %s: %s\n", qPrintable(file), qPrintable(writer.errorString()));
        return false;
    }
    return true;
}

} // namespace

// Creates DATA/Myimages and any missing parents, and returns false at once if that fails.
// Otherwise each scene is painted and saved in turn.
bool paintAlbum(const QString& dataDir) {
    const QString folder = dataDir + QStringLiteral("/Myimages");
    if (!QDir().mkpath(folder))
        return false;
    struct Photo {
        const char* name;
        QImage (*paint)();
    };
    // Each entry pairs a UTF-8 file name with its painter. The suffix decides the format, so the
    // last entry is written as PNG.
    const Photo photos[] = {
        {"春天的花园.jpg", springGarden}, {"湖光山色.jpg", lakeAndMountains},
        {"海边的下午.jpg", seaside},      {"向日葵.jpg", sunflowers},
        {"秋天的树林.jpg", autumnWood},   {"雪后的小村.jpg", snowyVillage},
        {"夏夜星空.jpg", summerNight},    {"荷塘.jpg", lotusPond},
        {"彩虹山坡.png", rainbowHills},
    };
    bool ok = true;
    // save is evaluated before && ok, so a failure doesn't skip the remaining photos; ok ends
    // false if any save failed.
    for (const Photo& ph : photos)
        ok = save(folder, QString::fromUtf8(ph.name), ph.paint()) && ok;
    return ok;
}

// Constructing this static appends the "album" job to artJobs(). onRequest stays false, so the
// tool runs it along with the other jobs.
static const ArtJobRegistration registration{"album", paintAlbum};
