#pragma once

// The small drawing vocabulary of the tip pictures: every picture is 280 × 210,
// drawn on a soft paper card in the house palette, with labels in the house
// fonts. Pictures are registered by name (the article title, or the value of its
// 所用图形) from the files tips_*.cpp:
//
//   TIP("圆") { circle(p, …); label(p, …); }

#include "ArtStyle.h"

#include <QColor>
#include <QList>
#include <QMap>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <functional>

namespace Tip {

constexpr int kWidth = 280;
constexpr int kHeight = 210;

using Draw = std::function<void(QPainter&)>;
struct Entry {
    Draw draw;
    const char* where; // file that drew it, for duplicate reports
};
QMap<QString, Entry>& table();
// Names registered twice; the job refuses to run with any.
QStringList& duplicates();
struct Registration {
    Registration(const char* name, const Draw& draw, const char* where);
};
// One picture, card and all.
QImage render(const Draw& draw);

#define TIP_JOIN2(a, b) a##b
#define TIP_JOIN(a, b) TIP_JOIN2(a, b)
#define TIP(name)                                                                                            \
    static void TIP_JOIN(tipDraw, __LINE__)(QPainter&);                                                      \
    static const Tip::Registration TIP_JOIN(tipReg, __LINE__)(name, TIP_JOIN(tipDraw, __LINE__), __FILE__);  \
    static void TIP_JOIN(tipDraw, __LINE__)([[maybe_unused]] QPainter & p)

// ---------------------------------------------------------------- palette
inline const QColor kInk(60, 50, 70);
inline const QColor kRed(226, 62, 62);
inline const QColor kOrange(255, 146, 43);
inline const QColor kYellow(255, 204, 51);
inline const QColor kGreen(76, 175, 80);
inline const QColor kTeal(32, 170, 180);
inline const QColor kBlue(66, 133, 244);
inline const QColor kPurple(146, 110, 230);
inline const QColor kPink(240, 98, 146);
inline const QColor kBrown(150, 100, 60);
inline const QColor kGrey(150, 150, 160);
inline const QColor kSkin(255, 220, 186);
inline const QColor kGold(236, 184, 48);
inline const QColor kWood(214, 160, 100);
inline const QColor kWater(120, 190, 240);
inline const QColor kGrass(140, 205, 100);
inline const QColor kSky(205, 232, 255);
inline const QColor kPaper(255, 253, 246);
// A colour mixed towards white: 0 keeps it, 1 is white.
QColor soft(const QColor& c, qreal towardsWhite = 0.55);
QColor alpha(const QColor& c, int a);
// The n-th of a row of cheerful fills (red, orange, yellow, green, teal, blue, purple, pink).
QColor rainbow(int i);

// ---------------------------------------------------------------- text
// Latin letters and digits in a clean face, Chinese in Kai (or Hei when `kai` is false).
QFont font(qreal px, bool kai = true, bool bold = true);
// Text centred on `at` by default; `align` picks which side of the text sits at `at`
// (Qt::AlignLeft: text starts there, Qt::AlignRight: ends there, AlignTop/AlignBottom likewise).
// A white halo keeps it legible over lines.
void label(QPainter& p, QPointF at, const QString& text, qreal px = 15, const QColor& colour = kInk,
           int align = Qt::AlignCenter, bool halo = true);
// Small print in Hei, which stays crisp at 11 to 13 pixels.
void note(QPainter& p, QPointF at, const QString& text, qreal px = 12, const QColor& colour = kInk,
          int align = Qt::AlignCenter, bool halo = true);
// Text in a box, wrapped, centred unless `flags` say otherwise.
void textBox(QPainter& p, const QRectF& r, const QString& text, qreal px, const QColor& colour = kInk,
             int flags = Qt::AlignCenter | Qt::TextWordWrap, bool kai = true);
// The caption band along the bottom (or top) of a picture.
void caption(QPainter& p, const QString& text, qreal px = 16, bool top = false, const QColor& colour = kInk);
// Mathematics on one line: "{3/4}" is a stacked fraction, "^2" or "^{n}" a
// superscript, "_1" or "_{锥}" a subscript. Returns the width drawn.
qreal formula(QPainter& p, QPointF at, const QString& spec, qreal px = 16, const QColor& colour = kInk,
              int align = Qt::AlignCenter, bool halo = true);
qreal formulaWidth(const QString& spec, qreal px);

// ---------------------------------------------------------------- lines and marks
void line(QPainter& p, QPointF a, QPointF b, const QColor& c = kInk, qreal w = 2,
          Qt::PenStyle style = Qt::SolidLine);
void dashed(QPainter& p, QPointF a, QPointF b, const QColor& c = kInk, qreal w = 1.6);
void arrow(QPainter& p, QPointF from, QPointF to, const QColor& c = kInk, qreal w = 2, qreal head = 8,
           bool bothEnds = false, Qt::PenStyle style = Qt::SolidLine);
// An arc arrow around `c`, angles in degrees clockwise from twelve o'clock.
void arcArrow(QPainter& p, QPointF c, qreal r, qreal fromDeg, qreal spanDeg, const QColor& col = kInk,
              qreal w = 2, qreal head = 7);
// A curved arrow from a to b bowing sideways by `bow` (positive: to the left of a→b).
void curveArrow(QPainter& p, QPointF a, QPointF b, qreal bow, const QColor& c = kInk, qreal w = 2,
                qreal head = 7);
// A measuring line beside a→b (offset to the left of a→b), with end ticks and a label.
void dimension(QPainter& p, QPointF a, QPointF b, const QString& text, qreal offset = 12,
               const QColor& c = kInk, qreal px = 13);
// A brace beside the segment a→b (on its left, `depth` deep) with a label at its tip.
void brace(QPainter& p, QPointF a, QPointF b, qreal depth, const QString& text, const QColor& c = kInk,
           qreal px = 13);
void rightAngle(QPainter& p, QPointF corner, QPointF towardsA, QPointF towardsB, qreal size = 9,
                const QColor& c = kInk);
// The arc of the angle at `v` from ray v→a to ray v→b (the smaller side), filled softly.
void angleArc(QPainter& p, QPointF v, QPointF a, QPointF b, qreal r, const QColor& c,
              const QString& text = {}, qreal textR = 0, bool fill = true);
// Equal-length marks across the middle of a→b.
void ticks(QPainter& p, QPointF a, QPointF b, int count, const QColor& c = kInk);
void dot(QPainter& p, QPointF at, qreal r = 3.5, const QColor& c = kInk);
// A labelled point; `dirDeg` is the direction (degrees clockwise from twelve) in which the name sits.
void point(QPainter& p, QPointF at, const QString& name, qreal dirDeg, qreal r = 3.5, const QColor& c = kInk,
           qreal px = 14);
void tick(QPainter& p, QPointF c, qreal size = 14, const QColor& col = kGreen); // √
void cross(QPainter& p, QPointF c, qreal size = 14, const QColor& col = kRed);  // ×
void question(QPainter& p, QPointF c, qreal px = 34, const QColor& col = kRed);

// ---------------------------------------------------------------- shapes
QPointF polar(QPointF c, qreal r, qreal degFromTwelve);
QPolygonF regular(QPointF c, qreal r, int n, qreal rotationDeg = 0);
QPolygonF starShape(QPointF c, qreal outer, qreal inner, int points = 5, qreal rotationDeg = 0);
void shape(QPainter& p, const QPolygonF& poly, const QColor& fill, const QColor& stroke = kInk, qreal w = 2);
void shape(QPainter& p, const QPainterPath& path, const QColor& fill, const QColor& stroke = kInk,
           qreal w = 2);
void circle(QPainter& p, QPointF c, qreal r, const QColor& fill, const QColor& stroke = kInk, qreal w = 2);
void box(QPainter& p, const QRectF& r, const QColor& fill, const QColor& stroke = kInk, qreal radius = 6,
         qreal w = 2);
// A pie slice; angles clockwise from twelve.
void sector(QPainter& p, QPointF c, qreal r, qreal fromDeg, qreal spanDeg, const QColor& fill,
            const QColor& stroke = kInk, qreal w = 1.5);
void grid(QPainter& p, const QRectF& r, int cols, int rows, const QColor& c = QColor(170, 200, 230),
          qreal w = 1);
// A shape cut into equal parts with `shaded` of them filled: a circle (pie) or a bar.
void fractionCircle(QPainter& p, QPointF c, qreal r, int parts, int shaded, const QColor& col = kOrange);
void fractionBar(QPainter& p, const QRectF& r, int parts, int shaded, const QColor& col = kOrange);

} // namespace Tip
