/*
 * Holds a registry from names to drawing functions, which the Registration objects in the object
 * files fill during static initialisation. draw looks a name up and sets the painter so that a
 * drawer's 100 × 100 coordinates fill a square centred in the target rectangle. The remaining
 * functions are the shared outline pen, brush, highlight, eye and smile helpers that drawers use.
 */
#include "ObjectKit.h"

#include <QMap>
#include <QPainter>

namespace ObjectKit {

namespace {
QMap<QString, Drawer>& drawers() {
    // A function-local static is built on first use, so registrations from other files work
    // whatever their initialisation order. A repeated name replaces the earlier drawer.
    static QMap<QString, Drawer> map;
    return map;
}
} // namespace

Registration::Registration(const char* name, Drawer drawer) {
    drawers().insert(QString::fromLatin1(name), drawer);
}

bool draw(QPainter& p, const QString& name, const QRectF& r) {
    const Drawer d = drawers().value(name);
    if (!d)
        return false;
    const double side = qMin(r.width(), r.height());
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // For r = 200 × 100, side is 100, the origin moves to (50, 0) and the scale is 1.
    p.translate(r.center().x() - side / 2, r.center().y() - side / 2);
    p.scale(side / 100, side / 100);
    // Drawers start with the outline pen already set. save and restore leave the caller's painter
    // unchanged.
    p.setPen(outline());
    d(p);
    p.restore();
    return true;
}

QStringList names() {
    // QMap keys come back sorted by name.
    return drawers().keys();
}

QPen outline(double width) {
    return QPen(QColor(58, 42, 40), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

void fill(QPainter& p, const QColor& c) {
    p.setPen(outline());
    p.setBrush(c);
}

void shine(QPainter& p, const QRectF& r, int alpha) {
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, alpha));
    p.drawEllipse(r);
    p.restore();
}

QPainterPath roundedRect(const QRectF& r, double radius) {
    QPainterPath path;
    path.addRoundedRect(r, radius, radius);
    return path;
}

void eye(QPainter& p, QPointF c, double r) {
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 30, 30));
    p.drawEllipse(c, r, r);
    p.setBrush(Qt::white);
    p.drawEllipse(c + QPointF(-r * 0.35, -r * 0.35), r * 0.35, r * 0.35);
    p.restore();
}

void smile(QPainter& p, QPointF c, double w) {
    p.save();
    p.setBrush(Qt::NoBrush);
    p.setPen(outline(1.8));
    // Arc angles are in sixteenths of a degree: 200° to 340° passes through 270°, the bottom, so
    // the arc curves like a smile.
    p.drawArc(QRectF(c.x() - w / 2, c.y() - w / 2, w, w), 200 * 16, 140 * 16);
    p.restore();
}

} // namespace ObjectKit
