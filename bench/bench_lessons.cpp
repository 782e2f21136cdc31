// The courseware player: how long a lesson takes to open and show its first
// frame, and how much of one core it uses while it plays.
//
//   build/bench/bench_lessons [seconds of playing, default 15]
//
// Opening is measured on every lesson of the build (DATA/Lesson), the first
// time (pictures of things not yet read) and again. Playing runs a lesson in a
// shown window, in real time, in the window's size and at full-screen size,
// and compares the process's CPU time with the time that passed.
#include "materials/LessonPlayer.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QImage>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <ctime>

namespace {

struct Times {
    QList<double> ms;
    void print(const char* what) {
        std::sort(ms.begin(), ms.end());
        if (ms.isEmpty())
            return;
        printf("%-34s %4lld lessons   median %6.2f ms   90%% %6.2f ms   max %6.2f ms\n", what,
               qlonglong(ms.size()), ms[ms.size() / 2], ms[ms.size() * 9 / 10], ms.back());
    }
};

double cpuSeconds() {
    return double(std::clock()) / CLOCKS_PER_SEC;
}

void play(const QString& file, QSize size, int seconds) {
    LessonPlayer player;
    player.resize(size);
    player.show();
    if (!player.load(file)) {
        printf("cannot load %s\n", qPrintable(file));
        return;
    }
    QElapsedTimer wall;
    wall.start();
    const double cpu0 = cpuSeconds();
    QEventLoop loop;
    QTimer::singleShot(seconds * 1000, &loop, &QEventLoop::quit);
    loop.exec();
    const double cpu = cpuSeconds() - cpu0, passed = wall.elapsed() / 1000.0;
    printf("playing %-10s at %4d × %-4d    %5.1f %% of one core (%.2f s CPU in %.1f s)\n",
           qPrintable(QFileInfo(file).fileName()), size.width(), size.height(), 100 * cpu / passed, cpu,
           passed);
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const int seconds = argc > 1 ? std::max(3, atoi(argv[1])) : 15;
    const QString folder = QStringLiteral(QUORVEL_BUILD_DATA "/Lesson");
    const QStringList files = QDir(folder).entryList({QStringLiteral("*.less")}, QDir::Files, QDir::Name);
    if (files.isEmpty()) {
        printf("no lessons in %s; build first\n", qPrintable(folder));
        return 1;
    }
    Times cold, warm;
    for (int round = 0; round < 2; ++round) {
        for (const QString& f : files) {
            QElapsedTimer t;
            t.start();
            LessonPlayer player;
            player.resize(650, 489);
            if (!player.load(folder + QLatin1Char('/') + f))
                continue;
            const QImage frame = player.grabFrame(QSize(650, 489));
            (round ? warm : cold).ms << t.nsecsElapsed() / 1e6;
            Q_UNUSED(frame);
        }
    }
    cold.print("open and draw the first frame");
    warm.print("the same, pictures already read");
    const QString lesson = folder + QStringLiteral("/rj1_3.less");
    play(QFile::exists(lesson) ? lesson : folder + QLatin1Char('/') + files.first(), QSize(650, 489),
         seconds);
    play(QFile::exists(lesson) ? lesson : folder + QLatin1Char('/') + files.first(), QSize(1090, 800),
         seconds);
    return 0;
}
