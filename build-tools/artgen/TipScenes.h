#pragma once

// Figures that more than one tip picture shows.

#include "TipThings.h"

namespace Tip {

// The river with two islands and seven bridges, fitted into `r`; the centres of the
// four land masses (north bank, south bank, west island, east land) come back.
void sevenBridges(QPainter& p, const QRectF& r, QList<QPointF>* lands = nullptr);
// The graph of the seven bridges: four points and seven edges, with optional names and degrees.
void sevenBridgesGraph(QPainter& p, const QRectF& r, bool names, bool degrees);
// Hexagon cells covering `r`; `honey(i)` fills some of them.
void honeycomb(QPainter& p, const QRectF& r, qreal cell, const std::function<bool(int)>& honey = {});
// A six-armed snowflake.
void snowflake(QPainter& p, QPointF c, qreal r, const QColor& col = Qt::white, int style = 0);
// A map of regions in four colours, no two neighbours alike.
void fourColourMap(QPainter& p, const QRectF& r);
// The 3 × 3 Luo Shu square 4 9 2 / 3 5 7 / 8 1 6.
void magicSquare(QPainter& p, const QRectF& r, qreal px = 20);
// Zhao Shuang's figure: four right triangles (legs a, b) round a small square, side c = hypotenuse.
void xianTu(QPainter& p, QPointF c, qreal hyp, qreal turnDeg = 0);
// A right triangle with its legs on the axes and squares of unit cells on the three sides.
void pythagorasSquares(QPainter& p, QPointF rightCorner, qreal unit, int a, int b, bool cells);
// The golden rectangle split into squares 13, 8, 5, 3, 2, 1, 1 with the quarter-circle spiral.
void goldenSpiral(QPainter& p, const QRectF& r, bool numbers);
// Koch snowflake of the given order.
QPolygonF koch(QPointF c, qreal r, int order);
// A paper strip with a half twist joined end to end.
void mobius(QPainter& p, QPointF c, qreal w, qreal h, bool ant);
// Towers of Hanoi: three pegs, discs on the first.
void hanoi(QPainter& p, const QRectF& r, int discs);
// A tangram square of side s at `tl`, the areas written in when `areas`.
void tangramSquare(QPainter& p, QPointF tl, qreal s, bool areas);
// A circle cut into 2n sectors, and the sectors laid top and bottom as a near rectangle.
void circleToRectangle(QPainter& p, QPointF c, qreal r, const QRectF& rect, int n);
// The angle kinds in a row inside `r`.
void angleFamily(QPainter& p, const QRectF& r, const QList<int>& degrees, bool ranges);
// A cube net of six squares given as (column, row) cells, with numbers.
void cubeNet(QPainter& p, QPointF tl, qreal s, const QList<QPoint>& cells, const QList<int>& numbers);

// The two triangles of a bicycle frame drawn by bicycle(c, r), traced in red.
void bicycleTriangles(QPainter& p, QPointF c, qreal r);

} // namespace Tip
