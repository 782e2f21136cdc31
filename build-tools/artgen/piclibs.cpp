// The picture libraries of super sort (cjpx) and count the shapes (sys).

#include "FigureArt.h"
#include "ObjectKit.h"
#include "Skin.h"
#include "games/CountFigures.h"
#include "games/CountRules.h"
#include "games/SortRules.h"

#include <QPainter>
#include <cstdio>

namespace {

// The objects behind each super-sort picture, in picture order. The sort
// squeezes thickness and width pictures sideways and shrinks the others, so
// thick and wide things fill their picture across, tall things from top to
// bottom and long things from side to side.
const QList<std::pair<const char*, QStringList>>& sortObjects() {
    static const QList<std::pair<const char*, QStringList>> t{
        {"daxiao",
         {"apple", "pear",   "strawberry", "banana", "watermelon", "cake",  "leaf",     "flower", "sun",
          "star",  "heart",  "balloon",    "ball",   "fish",       "cat",   "panda",    "bear",   "bird",
          "duck",  "rabbit", "butterfly",  "house",  "car",        "clock", "umbrella", "cup"}},
        {"cuxi",
         {"pencil", "candle", "crayon", "bamboo", "column", "trunk", "rope", "brush", "pipe", "bottle",
          "chimney"}},
        {"kuanzhai", {"door", "window", "road", "bookcase", "bed", "bridge", "sofa", "cabinet"}},
        {"gaoai",
         {"tree", "giraffe", "tower", "building", "lighthouse", "rocket", "cactus", "snowman", "lamppost",
          "ladder", "flagpole", "vase", "sunflower", "child", "palm"}},
        {"changduan",
         {"snake", "train", "ruler", "caterpillar", "crocodile", "bench", "bus", "bread", "pencil@90",
          "scarf", "fence"}},
    };
    return t;
}

// The small pictures of the counting board: NP1 … NP12 are the objects the
// questions name, in question order; the rest are other things.
const QStringList& boardObjects() {
    static const QStringList t{"monitor", "shoe",   "strawberry", "apple",   "camera",    "car",
                               "clock",   "leaf",   "scissors",   "giraffe", "fish",      "panda",
                               "banana",  "pencil", "umbrella",   "star",    "house",     "balloon",
                               "cup",     "book",   "sun",        "flower",  "butterfly", "hat",
                               "ball",    "rabbit", "bird",       "pear",    "telephone", "boat"};
    return t;
}

// "name@90" draws the object turned a quarter to the right.
bool drawObject(QPainter& p, const QString& spec, const QRectF& r) {
    const QString name = spec.section(QLatin1Char('@'), 0, 0);
    const int turn = spec.section(QLatin1Char('@'), 1).toInt();
    if (!turn)
        return ObjectKit::draw(p, name, r);
    p.save();
    p.translate(r.center());
    p.rotate(turn);
    p.translate(-r.center());
    const bool ok = ObjectKit::draw(p, name, r);
    p.restore();
    return ok;
}

bool paintSortLibrary(const QString& folder) {
    QList<std::pair<QString, QImage>> pictures;
    bool ok = true;
    for (const auto& [prefix, objects] : sortObjects()) {
        for (int n = 1; n <= objects.size(); ++n) {
            QImage img(260, 260, QImage::Format_RGB32);
            img.fill(Qt::white);
            QPainter p(&img);
            if (!drawObject(p, objects[n - 1], QRectF(4, 4, 252, 252))) {
                fprintf(stderr, "artgen: no object %s\n", qPrintable(objects[n - 1]));
                ok = false;
            }
            p.end();
            pictures.append({QString::fromLatin1(prefix) + QString::number(n), img});
        }
    }
    // Every name the game asks for is drawn.
    QStringList drawn;
    for (const auto& pic : pictures)
        drawn << pic.first;
    if (drawn != SortRules::allPictureNames()) {
        fprintf(stderr, "artgen: the super-sort pictures do not match the game's names\n");
        ok = false;
    }
    return writeLibrary(folder, QStringLiteral("cjpx"), pictures, "JPG") && ok;
}

QImage boardPicture(const QString& object, int n) {
    QImage img(180, 180, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    static const QColor tints[] = {QColor(255, 247, 220), QColor(232, 246, 255), QColor(236, 250, 232),
                                   QColor(252, 236, 246), QColor(244, 238, 255)};
    p.setPen(QPen(QColor(200, 210, 230), 3));
    p.setBrush(tints[n % 5]);
    p.drawRoundedRect(QRectF(4, 4, 172, 172), 22, 22);
    ObjectKit::draw(p, object, QRectF(18, 18, 144, 144));
    return img;
}

bool paintCountLibrary(const QString& folder) {
    QList<std::pair<QString, QImage>> pictures;
    for (int n = 1; n <= boardObjects().size(); ++n)
        pictures.append({QStringLiteral("NP%1").arg(n), boardPicture(boardObjects()[n - 1], n)});
    for (const CountFigures::Figure& f : CountFigures::all())
        pictures.append({f.prefix + QString::number(f.number), figurePicture(f)});
    QStringList drawn;
    for (const auto& pic : pictures)
        drawn << pic.first;
    bool ok = true;
    if (drawn != CountRules::allPictureNames()) {
        fprintf(stderr, "artgen: the counting pictures do not match the game's names\n");
        ok = false;
    }
    return writeLibrary(folder, QStringLiteral("sys"), pictures, "PNG") && ok;
}

const LibraryJobRegistration sortLibrary{"cjpx", paintSortLibrary};
const LibraryJobRegistration countLibrary{"sys", paintCountLibrary};

} // namespace
