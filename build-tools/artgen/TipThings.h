#pragma once

// The larger words of the tip pictures' vocabulary: tables and charts, number
// tools, everyday things, people and animals, solids and the portrait medallion.

#include "TipArt.h"

namespace Tip {

// ---------------------------------------------------------------- numbers, tables, charts
// A table of text cells; `fill(col, row)` colours a cell (invalid: paper).
void table(QPainter& p, const QRectF& r, const QList<QStringList>& rows, qreal px = 12,
           const std::function<QColor(int, int)>& fill = {}, const QList<qreal>& colWeights = {});
// Bars with their values on top; the value axis from 0 to `top` in steps of `step`.
void barChart(QPainter& p, const QRectF& r, const QString& title, const QStringList& cats,
              const QList<qreal>& values, qreal step, qreal top, const QString& unit = {},
              const QList<QColor>& colours = {});
void lineChart(QPainter& p, const QRectF& r, const QString& title, const QStringList& cats,
               const QList<qreal>& values, qreal from, qreal step, qreal top, const QString& unit = {});
void pie(QPainter& p, QPointF c, qreal r, const QList<qreal>& parts, const QStringList& labels,
         const QList<QColor>& colours = {});
// A number line from `from` to `to` between x0 and x1 at height y.
struct NumberLine {
    qreal x0, x1, y;
    qreal from, to;
    qreal x(qreal v) const { return x0 + (v - from) * (x1 - x0) / (to - from); }
};
NumberLine numberLine(QPainter& p, qreal x0, qreal x1, qreal y, qreal from, qreal to, qreal labelEvery = 1,
                      const QColor& c = kInk, qreal px = 12);
// A hop from a to b over (or under) the line.
void jump(QPainter& p, const NumberLine& l, qreal a, qreal b, const QColor& c, bool above = true);
void clock(QPainter& p, QPointF c, qreal r, int hour, int minute, bool seconds = false,
           bool minuteTicks = true, bool numbers = true, const QColor& rim = kBlue);
// A month page with a seven-day header starting on Sunday; `mark(day)` colours a day.
void calendarPage(QPainter& p, const QRectF& r, const QString& title, int firstWeekday, int days,
                  const std::function<QColor(int)>& mark = {}, bool numbers = true);
void thermometer(QPainter& p, const QRectF& r, int from, int to, qreal value, int labelEvery = 10);
void rulerBar(QPainter& p, const QRectF& r, int from, int to, int labelEvery = 1, int minor = 10,
              const QString& unit = {});
// An abacus with two upper and five lower beads per rod; `digits` right-aligned, one per rod.
void abacus(QPainter& p, const QRectF& r, int rods, const QList<int>& digits = {});
// A counting frame (计数器) with rods named under it and `beads` on each.
void counter(QPainter& p, const QRectF& r, const QStringList& names, const QList<int>& beads,
             const QColor& bead = kRed);

// ---------------------------------------------------------------- things
void sun(QPainter& p, QPointF c, qreal r);
// phase 0 new, 0.5 full; the lit side grows from the right.
void moon(QPainter& p, QPointF c, qreal r, qreal phase = 0.2, const QColor& sky = QColor(40, 50, 100));
void cloud(QPainter& p, QPointF c, qreal s, const QColor& col = Qt::white);
void star(QPainter& p, QPointF c, qreal r, const QColor& col = kYellow);
void tree(QPainter& p, QPointF base, qreal h, const QColor& leaves = kGreen, bool fruit = false);
void flower(QPainter& p, QPointF c, qreal r, int petals, const QColor& petal, bool stem = true);
void grass(QPainter& p, const QRectF& r);
void water(QPainter& p, const QRectF& r);
void house(QPainter& p, const QRectF& r, const QColor& wall = QColor(255, 235, 200),
           const QColor& roof = kRed, const QString& sign = {});
void apple(QPainter& p, QPointF c, qreal r, const QColor& col = kRed);
void egg(QPainter& p, QPointF c, qreal r, const QColor& col = QColor(250, 236, 210));
void coin(QPainter& p, QPointF c, qreal r, const QString& text, const QColor& col = kGold);
void oldCoin(QPainter& p, QPointF c, qreal r); // round with a square hole
void banknote(QPainter& p, const QRectF& r, const QString& value, const QColor& col);
void priceTag(QPainter& p, QPointF c, const QString& text, qreal px = 14, const QColor& col = kYellow);
// A sign board on two posts, or hanging when `posts` is false.
void board(QPainter& p, const QRectF& r, const QStringList& lines, qreal px = 14,
           const QColor& col = QColor(255, 246, 220), bool posts = true);
void book(QPainter& p, const QRectF& r, const QString& title, const QColor& cover = kBlue);
void threadBook(QPainter& p, const QRectF& r, const QString& title); // 线装书
void openBook(QPainter& p, const QRectF& r, const QColor& cover = kBlue);
void scroll(QPainter& p, const QRectF& r);
void pencil(QPainter& p, QPointF tip, QPointF end, const QColor& col = kOrange, qreal w = 9);
// A balance: beam centre `c`, half width `arm`; `tilt` > 0 drops the right pan. Pan tops come back.
void balance(QPainter& p, QPointF c, qreal arm, qreal tilt, QPointF* leftPan = nullptr,
             QPointF* rightPan = nullptr);
void weight(QPainter& p, QPointF base, qreal size, const QString& text,
            const QColor& col = QColor(120, 120, 135));
void bottle(QPainter& p, const QRectF& r, const QColor& col, qreal fill = 0.7);
void can(QPainter& p, const QRectF& r, const QColor& col);
void carton(QPainter& p, const QRectF& r, const QColor& col, const QString& text = {});
void bulb(QPainter& p, QPointF c, qreal r, bool on);
void monitor(QPainter& p, const QRectF& r, const std::function<void(QPainter&, const QRectF&)>& screen = {});
void thoughtBubble(QPainter& p, const QRectF& r, QPointF tail, const QColor& fill = Qt::white);
void speechBubble(QPainter& p, const QRectF& r, QPointF tail, const QColor& fill = Qt::white);
void boat(QPainter& p, QPointF c, qreal w, const QColor& col = kWood);
void car(QPainter& p, QPointF c, qreal w, const QColor& col = kBlue);
void wheel(QPainter& p, QPointF c, qreal r, int spokes = 8);
void bicycle(QPainter& p, QPointF c, qreal wheelR, const QColor& frame = kRed);
void cake(QPainter& p, QPointF c, qreal w, int candles = 0);
void plate(QPainter& p, QPointF c, qreal w);
void compasses(QPainter& p, QPointF needle, QPointF pencilTip, qreal height);
void setSquare(QPainter& p, QPointF rightCorner, qreal a, qreal b,
               const QColor& col = QColor(120, 200, 230, 150));
void protractor(QPainter& p, QPointF c, qreal r);
void lantern(QPainter& p, QPointF c, qreal s);

// ---------------------------------------------------------------- people and animals
struct Look {
    QColor shirt = kBlue;
    QColor trousers = QColor(70, 90, 140);
    QColor hair = QColor(60, 45, 40);
    bool girl = false;
    bool adult = false;
};
// A standing figure whose feet touch `feet`; `h` is the height. Arms in degrees from
// hanging down (left, right): 0 hangs, 90 sideways, 170 up.
void person(QPainter& p, QPointF feet, qreal h, const Look& look = {}, qreal leftArm = 20,
            qreal rightArm = 20);
// mood: 0 smile, 1 surprised, 2 thinking, 3 sad.
void face(QPainter& p, QPointF c, qreal r, const QColor& hair = QColor(60, 45, 40), bool girl = false,
          int mood = 0);
// A hand seen from the back: `up` marks the fingers raised (thumb first).
void hand(QPainter& p, QPointF wrist, qreal s, const QList<bool>& up, const QColor& col = kSkin);
// A closed fist seen from above, knuckles along the top; knuckle and dip points come back.
void fist(QPainter& p, const QRectF& r, QList<QPointF>* knuckles, QList<QPointF>* dips);
enum class Animal {
    Rabbit,
    Chicken,
    Chick,
    Cow,
    Horse,
    Monkey,
    Dog,
    Wolf,
    Sheep,
    Elephant,
    Bee,
    Ant,
    Snail,
    Butterfly,
    Fly,
    Mouse
};
void animal(QPainter& p, Animal a, QPointF c, qreal s, bool facingLeft = false);

// ---------------------------------------------------------------- solids
struct Vec3 {
    qreal x, y, z;
};
// A convex polyhedron given by its vertices, turned by `yaw` and `pitch` degrees, shaded faces;
// `faceColour(n)` colours a face with n corners.
void polyhedron(QPainter& p, QPointF c, qreal scale, const QList<Vec3>& vertices, qreal yaw, qreal pitch,
                const std::function<QColor(int)>& faceColour, qreal w = 1.5);
QList<Vec3> platonic(int faces); // 4, 6, 8, 12, 20
QList<Vec3> footballVertices();
void football(QPainter& p, QPointF c, qreal r);
// A box in oblique view: front face `front`, depth offset `depth` (up and right).
void cuboid(QPainter& p, const QRectF& front, QPointF depth, const QColor& col, bool hiddenEdges = true);
void cylinder(QPainter& p, const QRectF& r, const QColor& col, bool hiddenEdge = true);
void cone(QPainter& p, const QRectF& r, const QColor& col, bool hiddenEdge = true);
void sphere(QPainter& p, QPointF c, qreal r, const QColor& col);

// ---------------------------------------------------------------- portraits of mathematicians
enum class Hat { None, Scarf, ScholarCap, Official, Wreath, Medieval, RoundCap, TopHat, Turban };
enum class Hair { Short, Long, Bald, Wig, Bun, Curly, Side };
enum class Beard { None, Long, Short, Full, Moustache };
struct Sitter {
    Hair hair = Hair::Short;
    QColor hairColour = QColor(55, 45, 40);
    Hat hat = Hat::None;
    Beard beard = Beard::None;
    bool glasses = false;
    bool woman = false;
    bool oneEyeClosed = false;
    QColor robe = kBlue;
    QColor skin = kSkin;
    QColor frame = kGold;
};
// The left column: medallion, name in Kai, dates and country; the right part is the emblem's.
void portrait(QPainter& p, const Sitter& s, const QString& name, const QString& dates,
              const QString& country);
constexpr qreal kEmblemLeft = 120; // the emblem area is x 120 … 274, y 6 … 204

} // namespace Tip
