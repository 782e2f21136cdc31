// lessonart: the drawn part of the lessons.
//
//   lessonart items <Lesson folder>
//       draws every thing the counting steps use into <Lesson folder>/items/<name>.png
//   lessonart term <compiled folder> <Lesson folder> <code> <NN>
//       takes the lessons datac compiled for one term, draws their pictures
//       ("pic" steps, in the question pictures' language) at twice their size so
//       they stay sharp in full screen, and writes the finished .less files
//
// A picture that cannot be drawn stops the build with the lesson source's file
// and line. The data compiler works without a painting library; this tool is
// the one that has it.

#include "QuestionArt.h"
#include "materials/Lesson.h"
#include "materials/LessonCatalogue.h"
#include "materials/LessonScript.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QSaveFile>
#include <QSet>
#include <cstdio>

namespace {

constexpr qreal kPictureScale = 2;
constexpr int kItemPixels = 160;

bool save(const QString& path, const QByteArray& bytes) {
    QSaveFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size() && f.commit();
}

int items(const QString& folder) {
    const QString dir = folder + QStringLiteral("/items");
    if (!QDir().mkpath(dir)) {
        fprintf(stderr, "lessonart: cannot make %s\n", qPrintable(dir));
        return 1;
    }
    for (const QString& name : Lesson::itemNames()) {
        const QImage img = QuestionArt::item(name, kItemPixels);
        if (img.isNull()) {
            fprintf(stderr, "lessonart: the pictures have no \"%s\"\n", qPrintable(name));
            return 1;
        }
        if (!save(dir + QLatin1Char('/') + name + QStringLiteral(".png"), QuestionArt::png(img))) {
            fprintf(stderr, "lessonart: cannot write %s/%s.png\n", qPrintable(dir), qPrintable(name));
            return 1;
        }
    }
    return 0;
}

int term(const QString& compiled, const QString& out, const QString& code, int group) {
    if (!QDir().mkpath(out)) {
        fprintf(stderr, "lessonart: cannot make %s\n", qPrintable(out));
        return 1;
    }
    const QString pattern = QStringLiteral("%1%2_*.less").arg(code).arg(group);
    QSet<QString> done;
    bool ok = true;
    for (const QString& name : QDir(compiled).entryList({pattern}, QDir::Files)) {
        QFile in(compiled + QLatin1Char('/') + name);
        Lesson::Script script;
        QString why, source;
        if (!in.open(QIODevice::ReadOnly) || !LessonScript::read(in.readAll(), &script, &why, &source)) {
            fprintf(stderr, "lessonart: %s: %s\n", qPrintable(in.fileName()), qPrintable(why));
            ok = false;
            continue;
        }
        for (const auto& [spec, line] : LessonScript::pictureSpecs(script)) {
            if (script.pictures.contains(spec))
                continue;
            QString error;
            const QImage img = QuestionArt::render(spec, &error, kPictureScale);
            if (img.isNull()) {
                fprintf(stderr, "%s:%d: %s\n", qPrintable(source), line, qPrintable(error));
                ok = false;
                continue;
            }
            script.pictures.insert(spec, QuestionArt::png(img));
            script.pictureSizes.insert(spec, img.deviceIndependentSize());
        }
        for (const QString& item : LessonScript::itemsUsed(script))
            if (QuestionArt::item(item, 8).isNull()) {
                fprintf(stderr, "%s:%d: the pictures have no \"%s\"\n", qPrintable(source), script.line,
                        qPrintable(item));
                ok = false;
            }
        if (ok && !save(out + QLatin1Char('/') + name, LessonScript::write(script, source))) {
            fprintf(stderr, "lessonart: cannot write %s/%s\n", qPrintable(out), qPrintable(name));
            ok = false;
        }
        done.insert(name);
    }
    if (!ok)
        return 1;
    for (const QString& old : QDir(out).entryList({pattern}, QDir::Files))
        if (!done.contains(old))
            QFile::remove(out + QLatin1Char('/') + old);
    return 0;
}

} // namespace

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.size() == 2 && args[0] == QLatin1String("items"))
        return items(args[1]);
    bool number = false;
    const int group = args.value(4).toInt(&number);
    if (args.size() == 5 && args[0] == QLatin1String("term") && number && group >= 1 && group <= 12)
        return term(args[1], args[2], args[3], group);
    fprintf(stderr, "usage: lessonart items <Lesson folder>\n"
                    "       lessonart term <compiled folder> <Lesson folder> <code> <NN>\n");
    return 2;
}
