#pragma once

// What the painters of the question pictures share (QuestionArt*.cpp): the
// canvas, the things and labels every picture uses, and the reading of a spec's
// words. Not part of QuestionArt's interface.

#include <QColor>
#include <QImage>
#include <QList>
#include <QPair>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QStringList>

class QPainter;

namespace QuestionArt::Kit {

// Pictures sit on the right of the question text, so they stay well under the
// 700 pixels the runner allows and under the height at which it would stretch them.
constexpr int kMaxWidth = 640;
constexpr int kMaxHeight = 330;

using Painter = QImage (*)(const QStringList& args, QString* error);

// A white picture of w × h; drawn g_scale times as fine (the lessons ask for
// more pixels so their pictures stay sharp in full screen).
extern qreal g_scale;
QImage canvas(int w, int h);
// Sets *error and returns a null image.
QImage fail(QString* error, const QString& why);

QPointF polar(const QPointF& c, double radius, double degreesFromTwelve);

// A small numbered disc under an item, so a question can say "第2个".
void numberBadge(QPainter& p, const QPointF& centre, int n);
// Kai text for names and captions.
void caption(QPainter& p, const QRectF& r, const QString& text, int px = 17);
// Sans text for numbers and measures.
void label(QPainter& p, const QRectF& r, const QString& text, int px = 16, const QColor& colour = QColor(),
           int flags = 0x84 /* Qt::AlignCenter */);
// A label centred on a point, on a white patch so lines under it do not cut it.
void tag(QPainter& p, const QPointF& centre, const QString& text, int px = 16,
         const QColor& colour = QColor());
qreal textWidth(const QString& text, int px, bool kai = false);
// A stacked fraction (numerator over a bar over denominator) centred on a point.
void fraction(QPainter& p, const QPointF& centre, const QString& numerator, const QString& denominator,
              int px = 15, const QColor& colour = QColor());
// A label that may be a fraction "3/4" (drawn stacked) or plain text.
void numberText(QPainter& p, const QPointF& centre, const QString& text, int px = 15,
                const QColor& colour = QColor());
// A curly brace from a to b bulging `depth` pixels to the left of the direction a→b.
void brace(QPainter& p, const QPointF& a, const QPointF& b, qreal depth, const QColor& colour);
void arrowHead(QPainter& p, const QPointF& tip, const QPointF& from, qreal size, const QColor& colour);
// The small square that marks a right angle at `corner` between the directions to a and b.
void rightAngle(QPainter& p, const QPointF& corner, const QPointF& a, const QPointF& b, qreal size = 12);

const QStringList& thingNames();
// One object to count, drawn in a 48 × 48 cell.
void drawThing(QPainter& p, const QString& thing, const QRectF& r);

// Numbers as writers type them: "3", "-2", "2.5", "3/4".
bool number(const QString& text, double* value);
// Shortest decimal form: 2.50 → "2.5", 3.0 → "3".
QString decimal(double value);

// A measure of a figure: "6" is drawn 6 long and labelled 6 with the unit, "?6"
// is drawn 6 long and labelled "?", "_6" is drawn 6 long without a label.
struct Measure {
    double value = 0;
    enum Show { Shown, Hidden, Silent } show = Shown;
    bool ok = false;
    // The label with the unit ("6cm"), "?", or "" (no label, or no unit given).
    QString text(const QString& unit) const;
};
Measure measure(const QString& text);

// The words of a spec after its kind: plain words in order, and key=value pairs.
class Args {
public:
    explicit Args(const QStringList& words);
    QStringList words; // without "="
    QList<QPair<QString, QString>> pairs;

    bool has(const QString& key) const;
    QString value(const QString& key, const QString& fallback = QString()) const; // the last one
    QStringList values(const QString& key) const;
    // False (with the reason) when a pair's key is not one of `keys`.
    bool keysIn(const QStringList& keys, QString* error) const;
};

// Painters of the kinds beyond counting and clocks, one file per family.
QImage money(const QStringList& args, QString* error);
QImage ruler(const QStringList& args, QString* error);
QImage scale(const QStringList& args, QString* error);
QImage digital(const QStringList& args, QString* error);
QImage calendar(const QStringList& args, QString* error);
QImage abacus(const QStringList& args, QString* error);
QImage table(const QStringList& args, QString* error);
QImage compass(const QStringList& args, QString* error);
QImage map(const QStringList& args, QString* error);

QImage angle(const QStringList& args, QString* error);
QImage triangle(const QStringList& args, QString* error);
QImage rect(const QStringList& args, QString* error);
QImage parallelogram(const QStringList& args, QString* error);
QImage trapezoid(const QStringList& args, QString* error);
QImage polygon(const QStringList& args, QString* error);
QImage circle(const QStringList& args, QString* error);
QImage grid(const QStringList& args, QString* error);
QImage position(const QStringList& args, QString* error);
QImage cuboid(const QStringList& args, QString* error);
QImage cube(const QStringList& args, QString* error);
QImage cylinder(const QStringList& args, QString* error);
QImage cone(const QStringList& args, QString* error);
QImage cubes(const QStringList& args, QString* error);
QImage squares(const QStringList& args, QString* error);
QImage tangram(const QStringList& args, QString* error);

QImage fractionPicture(const QStringList& args, QString* error);
QImage numberAxis(const QStringList& args, QString* error); // numberline with key=value words
QImage barChart(const QStringList& args, QString* error);
QImage lineChart(const QStringList& args, QString* error);
QImage pieChart(const QStringList& args, QString* error);
QImage share(const QStringList& args, QString* error);
QImage array(const QStringList& args, QString* error);
QImage segments(const QStringList& args, QString* error);

} // namespace QuestionArt::Kit
