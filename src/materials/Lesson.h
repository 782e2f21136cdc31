#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QPair>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <optional>

// One animated lesson: a title and a short run of scenes, each a caption and a
// few steps from a fixed vocabulary (data/lessons/README.md describes the
// source format). The same parser reads the sources at build time and the
// compiled .less files when a lesson opens, so both agree on what a step means.
namespace Lesson {

enum class Kind {
    Say,
    Key,
    Math,
    Steps,
    Table,
    Try,
    Wait,
    Count,
    Add,
    Take,
    Compare,
    Share,
    Groups,
    Array,
    Lineup,
    Sticks,
    Blocks,
    Counter,
    NumLine,
    Column,
    Clock,
    Ruler,
    Balance,
    Shape,
    Solid,
    Net,
    Angle,
    Grid,
    Coords,
    Area,
    Fraction,
    CircleArea,
    Segments,
    BarChart,
    LineChart,
    PieChart,
    Pic,
    Split,
    MakeTen,
    Write,
};

struct Step {
    Kind kind = Kind::Say;
    QString name;                         // the word that names the kind in the source
    QString args;                         // the rest of the line, as written (without "@" and "&")
    QString text;                         // say / key / try question / math formula
    QString answer;                       // try
    QStringList words;                    // arguments without "="
    QList<QPair<QString, QString>> pairs; // key=value arguments, in order
    QStringList lines;                    // steps: the written lines; table: the rows
    int anim = 0;                         // ms of movement from the step's start
    int duration = 0;                     // ms until the next step starts
    bool beside = false;                  // placed to the right of the step before ("&")
    bool timed = false;                   // the writer gave the time ("@")
    int line = 0;                         // source line

    bool has(const QString& key) const;
    QString value(const QString& key, const QString& fallback = QString()) const;
    QStringList values(const QString& key) const;
    bool visual() const { return kind != Kind::Wait; }
};

struct Scene {
    QString caption;
    QList<Step> steps;
    int line = 0;
};

struct Script {
    QString title;
    QList<Scene> scenes;
    // Pictures drawn at build time for the "pic" steps: spec → PNG.
    QMap<QString, QByteArray> pictures;
    QMap<QString, QSizeF> pictureSizes; // their size on the stage, known without decoding them
    int line = 0;
};

// Parses one step line ("count 苹果 5", "& say 一共5个。 @3"). On a fault the
// result is empty and `why` says what is wrong.
std::optional<Step> parseStep(const QString& line, QString* why);
// The names of every kind, for messages.
QStringList kindNames();

// Objects the counting steps draw (things and animals of the question
// pictures), and the solids.
const QStringList& itemNames();

// Where the blocks of a scene go inside the stage (650 × 489), from estimated
// sizes, so the compiler can reject a crowded scene and the player places the
// same blocks. `scale` is what every block was shrunk by to fit.
struct Layout {
    QList<QRectF> blocks;  // one per step; empty for steps that show nothing
    QList<QSizeF> natural; // the size each block was designed at (blocks are this × scale)
    QList<double> wraps;   // the text width each block was laid out for
    double scale = 1;
};
constexpr double kStageWidth = 650;
constexpr double kStageHeight = 489;
QRectF contentArea();
// The natural size of a step's block. `pictureSize` is the size of a "pic"
// step's picture when known.
QSizeF naturalSize(const Step& step, double wrapWidth, QSizeF pictureSize = {});
Layout layout(const Scene& scene, const QList<QSizeF>& pictureSizes = {});
// Width of a text in a font of `px` pixels, estimated: Chinese characters and
// full-width signs take 1 em, digits and Latin letters about 0.58 em.
double textWidth(const QString& text, double px);

// Wrong sums and answers in a lesson's texts (see LessonMath), each with the
// step's line.
QList<QPair<int, QString>> arithmeticFaults(const Script& script);

} // namespace Lesson
