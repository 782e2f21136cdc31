#pragma once

// Cartoon objects for the game pictures: each drawer paints one object in a
// 100 × 100 box with a bold outline and flat bright colours.

#include <QColor>
#include <QPainterPath>
#include <QPen>
#include <QRectF>
#include <QStringList>

class QPainter;

namespace ObjectKit {

// Draws the named object scaled into `r` (its own proportions inside a square
// box centred in `r`). False when there is no such object.
bool draw(QPainter& p, const QString& name, const QRectF& r);
QStringList names();

using Drawer = void (*)(QPainter&);
struct Registration {
    Registration(const char* name, Drawer drawer);
};

// What the drawers share.
QPen outline(double width = 2.2);
void fill(QPainter& p, const QColor& c);                   // brush c, outline pen
void shine(QPainter& p, const QRectF& r, int alpha = 120); // a white highlight ellipse
QPainterPath roundedRect(const QRectF& r, double radius);
void eye(QPainter& p, QPointF c, double r);
void smile(QPainter& p, QPointF c, double w);

} // namespace ObjectKit
