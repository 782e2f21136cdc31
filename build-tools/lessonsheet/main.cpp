// lessonsheet: a contact sheet of compiled lessons, for the people who write them.
//
//   lessonsheet [--scale K] <out.png> <lesson.less> [more lessons …]
//
// K (default 0.5) sizes the pictures: 1 is the window's size.
// One row per lesson, one picture per scene: the scene as it stands when all
// its steps have played. It draws with the player's own painter, so what the
// sheet shows is what a child sees.

#include "materials/LessonPainter.h"
#include "materials/LessonPlayer.h"
#include "materials/LessonScript.h"
#include "materials/LessonTimeline.h"

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstdio>

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    double kScale = 0.5;
    if (args.value(0) == QLatin1String("--scale")) {
        kScale = std::clamp(args.value(1).toDouble(), 0.1, 3.0);
        args = args.mid(2);
    }
    if (args.size() < 2) {
        fprintf(stderr, "usage: lessonsheet [--scale K] <out.png> <lesson.less> [more lessons …]\n");
        return 2;
    }
    const QSize tile(int(Lesson::kStageWidth * kScale), int(Lesson::kStageHeight * kScale));
    QList<Lesson::Script> scripts;
    QStringList files;
    int widest = 1;
    for (const QString& file : args.mid(1)) {
        QFile f(file);
        Lesson::Script s;
        QString why;
        if (!f.open(QIODevice::ReadOnly) || !LessonScript::read(f.readAll(), &s, &why)) {
            fprintf(stderr, "lessonsheet: %s: %s\n", qPrintable(file),
                    qPrintable(why.isEmpty() ? QStringLiteral("cannot read") : why));
            return 1;
        }
        widest = std::max(widest, int(s.scenes.size()));
        scripts << s;
        files << file;
    }
    QImage sheet(
        QSize(tile.width() * widest + 8 * (widest + 1), (tile.height() + 8) * int(scripts.size()) + 8),
        QImage::Format_RGB32);
    sheet.fill(QColor(60, 60, 70));
    QPainter p(&sheet);
    for (int i = 0; i < scripts.size(); ++i) {
        LessonPainter painter(scripts[i], LessonPlayer::itemFolder(files[i]));
        LessonTimeline tl(scripts[i]);
        tl.start(0);
        for (int k = 0; k < scripts[i].scenes.size(); ++k) {
            // The scene complete, before it fades.
            const int end =
                tl.sceneLength(k) - (k + 1 < scripts[i].scenes.size() ? LessonTimeline::kOutro : 0) - 1;
            LessonTimeline::Frame f;
            f.scene = k;
            f.t = end;
            p.save();
            p.translate(8 + k * (tile.width() + 8), 8 + i * (tile.height() + 8));
            p.scale(kScale, kScale);
            p.setClipRect(QRectF(0, 0, Lesson::kStageWidth, Lesson::kStageHeight));
            painter.paint(p, tl, f);
            p.restore();
        }
    }
    p.end();
    if (!sheet.save(args[0])) {
        fprintf(stderr, "lessonsheet: cannot write %s\n", qPrintable(args[0]));
        return 1;
    }
    return 0;
}
