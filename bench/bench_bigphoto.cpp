// Showing a 24-megapixel photo (6000 × 4000 JPEG) in the album: the time to
// read it and compose its frame, and the peak memory of the process, when read
// at the size of a full-HD screen (as the album does) and at full size.
// Each measurement runs in a fresh child process so that peak memory is its own.
// Times are wall-clock milliseconds, and for reading also the processor time of
// the reading thread (the one figure that other work on the machine leaves alone).
//
//   bench_bigphoto [photo.jpg]       (without a file, one is painted first)

#include "picture/PictureLoader.h"
#include "picture/SlideView.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QPainter>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <cstdio>
#include <ctime>
#include <sys/resource.h>

namespace {

double cpuMs() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

long peakKiB() {
    rusage ru{};
    getrusage(RUSAGE_SELF, &ru);
    return ru.ru_maxrss;
}

// A photo-like picture: sky, hills and plenty of fine detail, so the JPEG has
// the size of a real one (several megabytes).
int makePhoto(const QString& file) {
    QImage img(6000, 4000, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, 4000);
    sky.setColorAt(0, QColor(70, 150, 235));
    sky.setColorAt(1, QColor(220, 240, 255));
    p.fillRect(img.rect(), sky);
    QRandomGenerator rnd(24);
    for (int i = 0; i < 4000; ++i) {
        p.setPen(Qt::NoPen);
        p.setBrush(
            QColor::fromHsv(int(rnd.bounded(360)), 120 + int(rnd.bounded(120)), 120 + int(rnd.bounded(120))));
        const double x = rnd.bounded(6000.0), y = 1500 + rnd.bounded(2500.0), r = 4 + rnd.bounded(60.0);
        p.drawEllipse(QPointF(x, y), r, r * 0.7);
    }
    p.end();
    // Grain, as a sensor leaves it.
    for (int y = 0; y < img.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            const int n = int(rnd.generate() % 17) - 8;
            const QRgb c = line[x];
            line[x] = qRgb(qBound(0, qRed(c) + n, 255), qBound(0, qGreen(c) + n, 255),
                           qBound(0, qBlue(c) + n, 255));
        }
    }
    return img.save(file, "JPEG", 92) ? 0 : 1;
}

// Reads the photo within `bound` (0 × 0: full size), composes the window's and
// the screen's frame, and reports times and peak memory.
int show(const QString& file, QSize bound) {
    const long before = peakKiB();
    const double cpu = cpuMs();
    QElapsedTimer t;
    t.start();
    const QImage img = PictureDecoder::read(file, bound.isEmpty() ? QSize() : bound);
    const double readMs = t.nsecsElapsed() / 1e6;
    const double readCpuMs = cpuMs() - cpu;
    t.restart();
    const QImage window = SlideView::compose(img, QSize(737, 553));
    const double windowMs = t.nsecsElapsed() / 1e6;
    t.restart();
    const QImage screen = SlideView::compose(img, QSize(1920, 1080));
    const double screenMs = t.nsecsElapsed() / 1e6;
    printf("%d %d %.1f %.1f %.1f %.1f %ld %ld\n", img.width(), img.height(), readMs, readCpuMs, windowMs,
           screenMs, before, peakKiB());
    return img.isNull() || window.isNull() || screen.isNull() ? 1 : 0;
}

} // namespace

int main(int argc, char* argv[]) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (argc == 3 && QByteArray(argv[1]) == "--make") {
        QGuiApplication app(argc, argv);
        return makePhoto(QString::fromLocal8Bit(argv[2]));
    }
    if (argc == 5 && QByteArray(argv[1]) == "--show") {
        QGuiApplication app(argc, argv);
        return show(QString::fromLocal8Bit(argv[2]), QSize(atoi(argv[3]), atoi(argv[4])));
    }

    QCoreApplication app(argc, argv);
    QTemporaryDir tmp;
    QString photo = argc > 1 ? QString::fromLocal8Bit(argv[1]) : tmp.filePath(QStringLiteral("24mp.jpg"));
    if (argc <= 1) {
        printf("painting a 6000 x 4000 photo …\n");
        fflush(stdout);
        if (QProcess::execute(QCoreApplication::applicationFilePath(), {QStringLiteral("--make"), photo}) !=
            0) {
            fprintf(stderr, "cannot write %s\n", qPrintable(photo));
            return 1;
        }
    }
    printf("photo: %s (%.1f MB)\n\n", qPrintable(photo), QFileInfo(photo).size() / 1e6);
    printf("%-24s %11s %9s %9s %10s %10s %14s\n", "read", "size", "read ms", "(cpu)", "window ms",
           "screen ms", "peak MiB (+)");
    const struct {
        const char* name;
        QSize bound;
    } runs[] = {{"at the screen (1920x1080)", {1920, 1080}}, {"at full size", {0, 0}}};
    for (const auto& run : runs) {
        for (int rep = 0; rep < 3; ++rep) {
            QProcess child;
            child.start(QCoreApplication::applicationFilePath(),
                        {QStringLiteral("--show"), photo, QString::number(run.bound.width()),
                         QString::number(run.bound.height())});
            child.waitForFinished(120000);
            const QStringList v = QString::fromLatin1(child.readAllStandardOutput()).split(QLatin1Char(' '));
            if (child.exitCode() != 0 || v.size() != 8) {
                fprintf(stderr, "the child failed: %s\n", child.readAllStandardError().constData());
                return 1;
            }
            printf("%-24s %5s x %-5s %9s %9s %10s %10s %7.1f (+%.1f)\n", run.name, qPrintable(v[0]),
                   qPrintable(v[1]), qPrintable(v[2]), qPrintable(v[3]), qPrintable(v[4]), qPrintable(v[5]),
                   v[7].toLong() / 1024.0, (v[7].toLong() - v[6].toLong()) / 1024.0);
        }
    }
    printf("\n(+) growth of the peak over the process before reading: the picture's own cost.\n");
    return 0;
}
