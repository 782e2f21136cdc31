// Solids of the tip pictures: polyhedra in a turned view, boxes, cylinders, cones, balls.

#include "TipThings.h"

#include <QRadialGradient>
#include <QtMath>
#include <algorithm>

namespace Tip {

namespace {

// Small 3D vector helpers used by the hull and shading code below.
Vec3 sub(Vec3 a, Vec3 b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
Vec3 crossV(Vec3 a, Vec3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
qreal dotV(Vec3 a, Vec3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
qreal len(Vec3 a) {
    return qSqrt(dotV(a, a));
}

// The faces of the convex hull of points that lie on a sphere: every plane through
// three points with all others on one side, grouped by plane.
QList<QList<int>> hullFaces(const QList<Vec3>& v) {
    QList<QList<int>> faces;
    QList<Vec3> normals;
    const int n = int(v.size());
    for (int i = 0; i < n; ++i)
        for (int j = i + 1; j < n; ++j)
            for (int k = j + 1; k < n; ++k) {
                // A collinear triple gives a near-zero normal and is skipped.
                Vec3 nrm = crossV(sub(v[j], v[i]), sub(v[k], v[i]));
                const qreal l = len(nrm);
                if (l < 1e-9)
                    continue;
                nrm = {nrm.x / l, nrm.y / l, nrm.z / l};
                // The normal is turned away from the origin. This relies on the points surrounding
                // the origin, as points on a sphere centred there do.
                if (dotV(nrm, v[i]) < 0)
                    nrm = {-nrm.x, -nrm.y, -nrm.z};
                const qreal d = dotV(nrm, v[i]);
                bool outer = true;
                QList<int> on;
                for (int m = 0; m < n && outer; ++m) {
                    const qreal s = dotV(nrm, v[m]) - d;
                    // The tolerance of 1e-6 marks a point as beyond the plane (this disqualifies
                    // it), on it (it joins the face) or behind it.
                    if (s > 1e-6)
                        outer = false;
                    else if (s > -1e-6)
                        on << m;
                }
                if (!outer)
                    continue;
                bool known = false;
                for (const Vec3& e : normals)
                    known = known || dotV(e, nrm) > 1 - 1e-6;
                if (known)
                    continue;
                // Order the face's corners round its centre.
                Vec3 c{0, 0, 0};
                for (int m : on)
                    c = {c.x + v[m].x / on.size(), c.y + v[m].y / on.size(), c.z + v[m].z / on.size()};
                // u and w span the face plane. Sorting the corners by atan2 in that basis puts
                // them in order around the centre.
                const Vec3 u = sub(v[on[0]], c);
                const Vec3 w = crossV(nrm, u);
                std::sort(on.begin(), on.end(), [&](int a, int b) {
                    const Vec3 da = sub(v[a], c), db = sub(v[b], c);
                    return qAtan2(dotV(da, w), dotV(da, u)) < qAtan2(dotV(db, w), dotV(db, u));
                });
                normals << nrm;
                faces << on;
            }
    return faces;
}

} // namespace

// The vertices are turned by yaw about y and then by pitch about x, and projected by dropping z.
// Hidden faces are culled by their normal's z. Shading uses lighter(85 to 120) by the cosine to a
// fixed light. faceColour receives the face's corner count, so a caller can colour faces by shape.
void polyhedron(QPainter& p, QPointF c, qreal scale, const QList<Vec3>& vertices, qreal yaw, qreal pitch,
                const std::function<QColor(int)>& faceColour, qreal w) {
    const qreal cy = qCos(qDegreesToRadians(yaw)), sy = qSin(qDegreesToRadians(yaw));
    const qreal cp = qCos(qDegreesToRadians(pitch)), sp = qSin(qDegreesToRadians(pitch));
    QList<Vec3> t;
    for (const Vec3& v : vertices) {
        const Vec3 a{v.x * cy + v.z * sy, v.y, -v.x * sy + v.z * cy};
        t << Vec3{a.x, a.y * cp - a.z * sp, a.y * sp + a.z * cp};
    }
    const Vec3 light{-0.4, -0.6, 0.7};
    for (const QList<int>& f : hullFaces(t)) {
        Vec3 nrm = crossV(sub(t[f[1]], t[f[0]]), sub(t[f[2]], t[f[0]]));
        Vec3 c3{0, 0, 0};
        for (int m : f)
            c3 = {c3.x + t[m].x, c3.y + t[m].y, c3.z + t[m].z};
        // The summed corner vector points from the origin toward the face, so the normal is
        // flipped to match it and face outward.
        if (dotV(nrm, c3) < 0)
            nrm = {-nrm.x, -nrm.y, -nrm.z};
        if (nrm.z <= 1e-6) // facing away (z towards the viewer)
            continue;
        const qreal lit = qBound(0.0, dotV(nrm, light) / len(nrm) / len(light), 1.0);
        QPolygonF poly;
        for (int m : f)
            poly << QPointF(c.x() + t[m].x * scale, c.y() + t[m].y * scale);
        const QColor base = faceColour(int(f.size()));
        shape(p, poly, base.lighter(int(85 + 35 * lit)), kInk, w);
    }
}

// Returns the vertices for 4, 6, 8, 12 or 20 faces, scaled onto the unit sphere; any other count
// gives an empty list. The dodecahedron is the cube's corners plus twelve golden-ratio points, and
// the icosahedron is the cyclic (0, ±1, ±g) points. The octahedron's 1.4 disappears in the
// normalisation.
QList<Vec3> platonic(int faces) {
    const qreal g = (1 + qSqrt(5.0)) / 2;
    QList<Vec3> v;
    switch (faces) {
    case 4:
        v = {{1, 1, 1}, {1, -1, -1}, {-1, 1, -1}, {-1, -1, 1}};
        break;
    case 6:
        for (int i = 0; i < 8; ++i)
            v << Vec3{i & 1 ? 1.0 : -1.0, i & 2 ? 1.0 : -1.0, i & 4 ? 1.0 : -1.0};
        break;
    case 8:
        v = {{1.4, 0, 0}, {-1.4, 0, 0}, {0, 1.4, 0}, {0, -1.4, 0}, {0, 0, 1.4}, {0, 0, -1.4}};
        break;
    case 12:
        for (int i = 0; i < 8; ++i)
            v << Vec3{i & 1 ? 1.0 : -1.0, i & 2 ? 1.0 : -1.0, i & 4 ? 1.0 : -1.0};
        for (int s1 : {-1, 1})
            for (int s2 : {-1, 1}) {
                v << Vec3{0, s1 / g, s2 * g} << Vec3{s1 / g, s2 * g, 0} << Vec3{s1 * g, 0, s2 / g};
            }
        break;
    case 20:
        for (int s1 : {-1, 1})
            for (int s2 : {-1, 1})
                v << Vec3{0, qreal(s1), s2 * g} << Vec3{qreal(s1), s2 * g, 0} << Vec3{s1 * g, 0, qreal(s2)};
        break;
    }
    for (Vec3& x : v) {
        const qreal l = len(x);
        x = {x.x / l, x.y / l, x.z / l};
    }
    return v;
}

QList<Vec3> footballVertices() {
    // The truncated icosahedron: every edge of the icosahedron cut at a third from each end.
    const QList<Vec3> ico = platonic(20);
    QList<Vec3> v;
    // The initial value of 10 exceeds any distance between unit vectors (at most 2), so the loop
    // finds the true edge length.
    qreal edge = 10;
    for (int i = 0; i < ico.size(); ++i)
        for (int j = i + 1; j < ico.size(); ++j)
            edge = qMin(edge, len(sub(ico[i], ico[j])));
    // Each ordered pair of neighbours yields one point a third of the way from a toward b. Twelve
    // vertices with five neighbours each give 60 points.
    for (int i = 0; i < ico.size(); ++i)
        for (int j = 0; j < ico.size(); ++j)
            if (i != j && len(sub(ico[i], ico[j])) < edge * 1.01) {
                const Vec3 a = ico[i], b = ico[j];
                v << Vec3{a.x + (b.x - a.x) / 3, a.y + (b.y - a.y) / 3, a.z + (b.z - a.z) / 3};
            }
    for (Vec3& x : v) {
        const qreal l = len(x);
        x = {x.x / l, x.y / l, x.z / l};
    }
    return v;
}

void football(QPainter& p, QPointF c, qreal r) {
    // The static list is built on first use and reused on later calls.
    static const QList<Vec3> v = footballVertices();
    circle(p, c, r, Qt::white, kInk, 0.5);
    polyhedron(
        p, c, r, v, 20, -25, [](int n) { return n == 5 ? QColor(50, 50, 60) : QColor(225, 225, 230); }, 1.2);
}

void cuboid(QPainter& p, const QRectF& f, QPointF d, const QColor& col, bool hiddenEdges) {
    const QPolygonF front(f);
    // The top and side faces are drawn before the front so the front face covers their shared
    // edges.
    shape(p, QPolygonF{f.topLeft(), f.topLeft() + d, f.topRight() + d, f.topRight()}, col.lighter(125), kInk,
          1.8);
    shape(p, QPolygonF{f.topRight(), f.topRight() + d, f.bottomRight() + d, f.bottomRight()}, col.darker(112),
          kInk, 1.8);
    shape(p, front, col, kInk, 1.8);
    if (hiddenEdges) {
        // Dashed edges meet at the back bottom corner, bottomLeft + d.
        const QPointF h = f.bottomLeft() + d;
        dashed(p, h, f.bottomLeft(), kInk, 1.2);
        dashed(p, h, f.topLeft() + d, kInk, 1.2);
        dashed(p, h, f.bottomRight() + d, kInk, 1.2);
    }
}

void cylinder(QPainter& p, const QRectF& r, const QColor& col, bool hiddenEdge) {
    // e, the height of the end ellipses, is 0.3 of the width.
    const qreal e = r.width() * 0.3;
    QPainterPath side;
    side.moveTo(r.left(), r.top() + e / 2);
    side.lineTo(r.left(), r.bottom() - e / 2);
    // The arc goes from 180 through 270 to 360, the lower front half of the base ellipse. The
    // dashed back half (0 to 180) is added only when hiddenEdge is set.
    side.arcTo(QRectF(r.left(), r.bottom() - e, r.width(), e), 180, 180);
    side.lineTo(r.right(), r.top() + e / 2);
    side.closeSubpath();
    shape(p, side, col, kInk, 1.8);
    if (hiddenEdge) {
        QPainterPath back;
        back.arcMoveTo(QRectF(r.left(), r.bottom() - e, r.width(), e), 0);
        back.arcTo(QRectF(r.left(), r.bottom() - e, r.width(), e), 0, 180);
        p.save();
        p.setPen(QPen(kInk, 1.2, Qt::DashLine));
        p.drawPath(back);
        p.restore();
    }
    QPainterPath top;
    // The top ellipse is drawn last over the side.
    top.addEllipse(QRectF(r.left(), r.top(), r.width(), e));
    shape(p, top, col.lighter(120), kInk, 1.8);
}

void cone(QPainter& p, const QRectF& r, const QColor& col, bool hiddenEdge) {
    const qreal e = r.width() * 0.3;
    QPainterPath side;
    // The apex is at the top centre and the base uses the same ellipse as the cylinder.
    side.moveTo(r.center().x(), r.top());
    side.lineTo(r.left(), r.bottom() - e / 2);
    side.arcTo(QRectF(r.left(), r.bottom() - e, r.width(), e), 180, 180);
    side.closeSubpath();
    shape(p, side, col, kInk, 1.8);
    if (hiddenEdge) {
        QPainterPath back;
        back.arcMoveTo(QRectF(r.left(), r.bottom() - e, r.width(), e), 0);
        back.arcTo(QRectF(r.left(), r.bottom() - e, r.width(), e), 0, 180);
        p.save();
        p.setPen(QPen(kInk, 1.2, Qt::DashLine));
        p.drawPath(back);
        p.restore();
    }
}

void sphere(QPainter& p, QPointF c, qreal r, const QColor& col) {
    // The gradient centre is moved up and left by 0.35r and its radius is 1.3r. This puts the
    // highlight upper left and leaves the rim close to col.
    QRadialGradient g(c + QPointF(-r * 0.35, -r * 0.35), r * 1.3);
    g.setColorAt(0, col.lighter(160));
    g.setColorAt(1, col);
    p.save();
    p.setPen(QPen(kInk, 1.8));
    p.setBrush(g);
    p.drawEllipse(c, r, r);
    p.restore();
}

} // namespace Tip
