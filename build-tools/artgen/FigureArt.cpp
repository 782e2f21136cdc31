/*
 * Renders a counting figure into a 592 × 387 transparent image on a rounded white card. Figures
 * that have cubes go through drawCubes, which projects unit cubes obliquely, fits and centres
 * them, then paints their faces from back to front. Other figures go through drawLines, which fits
 * the lines' bounding box into the frame through the painter's transform. In both paths the figure
 * is scaled to fill the frame inside a 26-pixel margin and is centred on the frame's centre.
 */
#include "FigureArt.h"

#include <QPainter>
#include <QPainterPath>

namespace {

constexpr QSize Frame(592, 387);
constexpr double Margin = 26;
const QColor Line(36, 58, 120);

// Unit cubes seen from the front, a little from the right and above: the back
// rows stand higher and further right.
struct CubeView {
    // Pixels per cube edge; 1 while bounds are first measured, so those bounds are in cube units.
    double s = 1;
    // Number of rows in depth; y = 0 is the back row and y = rows the front plane.
    int rows = 0;
    QPointF at(double x, double y, double z) const {
        // With rows = 2, a point at y = 0 has depth 2 and moves 1 unit right and 0.8 up, while a
        // point at y = 2 is not shifted.
        const double depth = rows - y;
        // z is negated because screen y grows downwards, so higher cubes land higher on the card.
        return {(x + depth * 0.5) * s, (-z - depth * 0.4) * s};
    }
};

// Returns the screen-space box around all eight corners of every cube, or a null rect when there
// are no cubes.
QRectF cubeBounds(const CountFigures::Figure& f, const CubeView& v) {
    QRectF b;
    for (const CountFigures::Cube& c : f.cubes)
        for (int dx = 0; dx <= 1; ++dx)
            for (int dy = 0; dy <= 1; ++dy)
                for (int dz = 0; dz <= 1; ++dz) {
                    const QPointF p = v.at(c.x + dx, c.y + dy, c.z + dz);
                    // Each corner becomes a tiny rect rather than a point, since a zero-size
                    // QRectF is null and united() would ignore it.
                    b = b.isNull() ? QRectF(p, QSizeF(0.001, 0.001))
                                   : b.united(QRectF(p, QSizeF(0.001, 0.001)));
                }
    return b;
}

void drawCubes(QPainter& p, const CountFigures::Figure& f) {
    CubeView v;
    for (const CountFigures::Cube& c : f.cubes)
        v.rows = qMax(v.rows, c.y + 1);
    const QRectF unit = cubeBounds(f, v);
    v.s = qMin((Frame.width() - 2 * Margin) / unit.width(), (Frame.height() - 2 * Margin) / unit.height());
    v.s = qMin(v.s, 70.0);
    // Bounds are measured again at the chosen scale to find the centre that is moved onto the
    // frame centre.
    const QRectF b = cubeBounds(f, v);
    p.translate(QPointF(Frame.width() / 2.0, Frame.height() / 2.0) - b.center());
    QList<CountFigures::Cube> cubes = f.cubes;
    // Back rows first, then left to right, then upwards: nearer faces cover farther ones.
    std::sort(cubes.begin(), cubes.end(),
              [](const auto& a, const auto& b) { return std::tie(a.y, a.x, a.z) < std::tie(b.y, b.x, b.z); });
    // The scale is built into v.s rather than into the painter, so this pen width stays in pixels.
    p.setPen(QPen(Line, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    for (const CountFigures::Cube& c : cubes) {
        const double x = c.x, y = c.y + 1, z = c.z; // the front face lies at y + 1
        // Only the front, top and right faces can be seen from this viewpoint, so only those three
        // are built.
        const QPolygonF front({v.at(x, y, z), v.at(x + 1, y, z), v.at(x + 1, y, z + 1), v.at(x, y, z + 1)});
        const QPolygonF top(
            {v.at(x, y, z + 1), v.at(x + 1, y, z + 1), v.at(x + 1, y - 1, z + 1), v.at(x, y - 1, z + 1)});
        const QPolygonF right(
            {v.at(x + 1, y, z), v.at(x + 1, y - 1, z), v.at(x + 1, y - 1, z + 1), v.at(x + 1, y, z + 1)});
        // Each face has its own shade (top lightest, right darkest), which gives the stack its
        // depth.
        p.setBrush(QColor(120, 190, 255));
        p.drawPolygon(front);
        p.setBrush(QColor(190, 228, 255));
        p.drawPolygon(top);
        p.setBrush(QColor(70, 140, 220));
        p.drawPolygon(right);
    }
}

void drawLines(QPainter& p, const CountFigures::Figure& f) {
    QRectF b;
    for (const QLineF& l : f.lines)
        b = b.isNull() ? QRectF(l.p1(), l.p2()).normalized() : b.united(QRectF(l.p1(), l.p2()).normalized());
    // qMax keeps the divisor at least 1, so a perfectly horizontal or vertical figure gives a
    // finite scale.
    const double s = qMin((Frame.width() - 2 * Margin) / qMax(b.width(), 1.0),
                          (Frame.height() - 2 * Margin) / qMax(b.height(), 1.0));
    // Centre, scale, then shift by the box centre: the box centre lands on the frame centre at
    // scale s.
    p.translate(Frame.width() / 2.0, Frame.height() / 2.0);
    p.scale(s, s);
    p.translate(-b.center());
    // Widths are divided by s so that, after scaling, strokes are 3.2 pixels and dots have a
    // 6-pixel radius.
    QPen pen(Line, 3.2 / s, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    for (const QLineF& l : f.lines)
        p.drawLine(l);
    if (f.markPoints) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(220, 50, 60));
        for (const QPointF& d : f.dots)
            p.drawEllipse(d, 6.0 / s, 6.0 / s);
    }
}

} // namespace

QImage figurePicture(const CountFigures::Figure& f) {
    QImage img(Frame, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(200, 214, 236), 3));
    p.setBrush(QColor(255, 255, 252));
    // Inset by 2 so the 3-pixel border is not clipped at the image edge.
    p.drawRoundedRect(QRectF(2, 2, Frame.width() - 4, Frame.height() - 4), 20, 20);
    if (!f.cubes.isEmpty())
        drawCubes(p, f);
    else
        drawLines(p, f);
    return img;
}
