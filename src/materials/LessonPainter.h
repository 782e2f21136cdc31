#pragma once

#include "Lesson.h"
#include "LessonTimeline.h"

#include <QFont>
#include <QHash>
#include <QImage>
#include <QString>

class QPainter;

// Draws one frame of a lesson on the stage (650 × 489 units; the caller scales
// the painter to the screen, so everything is drawn as shapes and text and
// stays sharp at any size). Every step kind has its own drawing, moved by the
// step's progress.
class LessonPainter {
public:
    // `itemFolder` holds the pictures of the things to count (DATA/Lesson/items).
    LessonPainter(const Lesson::Script& script, QString itemFolder);

    void paint(QPainter& p, const LessonTimeline& timeline, const LessonTimeline::Frame& frame);

    // A frame in two layers, for a player that keeps what stands still: the
    // steps that have finished moving (`settled`, the first ones of the scene)
    // never change again while the scene lasts and the caption band stands
    // (`steady`), so they are drawn once into a still layer and only the rest
    // is drawn on it every frame.
    int settled(const LessonTimeline& timeline, const LessonTimeline::Frame& frame) const;
    bool steady(const LessonTimeline& timeline, const LessonTimeline::Frame& frame) const;
    void paintLayer(QPainter& p, const LessonTimeline& timeline, const LessonTimeline::Frame& frame,
                    int upto);
    void paintMoving(QPainter& p, const LessonTimeline& timeline, const LessonTimeline::Frame& frame,
                     int from);

    // Reads one more of the lesson's pictures ahead of its step; false when all are read.
    bool prefetch();

    // The layout of every scene, with the real sizes of the pictures.
    const QList<Lesson::Layout>& layouts() const { return m_layouts; }

private:
    struct Ctx;
    int sceneOf(const LessonTimeline::Frame& f) const;
    void paintSteps(QPainter& p, const LessonTimeline& tl, const LessonTimeline::Frame& f, int from, int to,
                    double opacity);
    void paintBackground(QPainter& p);
    void paintBand(QPainter& p, int scene, int t);
    void paintDots(QPainter& p, const LessonTimeline& tl, const LessonTimeline::Frame& f);
    void paintStep(QPainter& p, const Lesson::Step& step, const QRectF& block, QSizeF natural, double wrap,
                   double progress, int ms, int scene);
    void paintOverlay(QPainter& p, const LessonTimeline::Frame& f);

    // Step kinds.
    void say(Ctx& c);
    void key(Ctx& c);
    void math(Ctx& c);
    void steps(Ctx& c);
    void table(Ctx& c);
    void tryIt(Ctx& c);
    void count(Ctx& c);
    void add(Ctx& c);
    void take(Ctx& c);
    void compare(Ctx& c);
    void share(Ctx& c);
    void groups(Ctx& c);
    void array(Ctx& c);
    void lineup(Ctx& c);
    void sticks(Ctx& c);
    void blocks(Ctx& c);
    void counter(Ctx& c);
    void numLine(Ctx& c);
    void column(Ctx& c);
    void clock(Ctx& c);
    void ruler(Ctx& c);
    void balance(Ctx& c);
    void shape(Ctx& c);
    void solid(Ctx& c);
    void net(Ctx& c);
    void angle(Ctx& c);
    void grid(Ctx& c);
    void coords(Ctx& c);
    void area(Ctx& c);
    void fraction(Ctx& c);
    void circleArea(Ctx& c);
    void segments(Ctx& c);
    void barChart(Ctx& c);
    void lineChart(Ctx& c);
    void pieChart(Ctx& c);
    void picture(Ctx& c);
    void split(Ctx& c);
    void makeTen(Ctx& c);
    void write(Ctx& c);

    void drawItem(QPainter& p, const QString& name, const QRectF& r, double opacity = 1);
    const QImage& item(const QString& name);
    const QImage& pictureImage(const QString& spec);

    const Lesson::Script& m_script;
    QString m_itemFolder;
    QList<Lesson::Layout> m_layouts;
    QHash<QString, QImage> m_pictures;
    static QHash<QString, QImage>& itemCache();
};
