// The album's transitions: time per frame of every style at the window's
// picture size (737 × 553) and at full HD (1920 × 1080), on one core. A step
// comes every 30 ms, so a frame must take well under that; the goal is 10 ms.
// Times are the process's processor time, so other work on the machine does
// not count.
//
//   bench_transitions [style …]      (the sample album of the build's DATA folder)

#include "picture/PictureLoader.h"
#include "picture/SlideView.h"
#include "picture/TransitionRenderer.h"

#include <QApplication>
#include <QDir>
#include <QPainter>
#include <algorithm>
#include <cstdio>
#include <ctime>

namespace {

// Processor time of the process (all its threads: Qt may share a scaling
// out among several), in milliseconds.
class CpuTimer {
public:
    void restart() { m_start = now(); }
    double ms() const { return now() - m_start; }

private:
    static double now() {
        timespec ts{};
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
        return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
    }
    double m_start = now();
};

// Two of the sample photos, or painted stand-ins when the build has none.
QList<QImage> pictures() {
    QList<QImage> list;
    const QDir album(QStringLiteral(QUORVEL_BUILD_DATA "/Myimages"));
    for (const QString& name : album.entryList(QDir::Files, QDir::Name)) {
        const QImage img = PictureDecoder::read(album.filePath(name), QSize(1920, 1080));
        if (!img.isNull())
            list << img;
        if (list.size() == 2)
            return list;
    }
    for (int i = list.size(); i < 2; ++i) {
        QImage img(1600, 1200, QImage::Format_RGB32);
        QPainter p(&img);
        QLinearGradient g(0, 0, 1600, 1200);
        g.setColorAt(0, i ? QColor(250, 180, 60) : QColor(40, 120, 220));
        g.setColorAt(1, i ? QColor(120, 40, 160) : QColor(60, 200, 120));
        p.fillRect(img.rect(), g);
        list << img;
    }
    return list;
}

} // namespace

int main(int argc, char* argv[]) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QList<int> styles;
    for (int i = 1; i < argc; ++i)
        styles << atoi(argv[i]);
    if (styles.isEmpty())
        for (int n = 1; n <= Transition::StyleCount; ++n)
            styles << n;

    const QList<QImage> photos = pictures();
    printf("Processor time per frame (ms), mean over the %d steps of a transition, and the preparation at "
           "its start.\n",
           100 / Transition::Step + 1);
    for (const QSize size : {QSize(737, 553), QSize(1920, 1080)}) {
        CpuTimer t;
        const QImage from = SlideView::compose(photos[0], size);
        const QImage to = SlideView::compose(photos[1], size);
        const double composeMs = t.ms() / 2;
        printf("\n%d x %d (composing a picture: %.2f ms)\n", size.width(), size.height(), composeMs);
        printf("%4s  %-34s %9s %9s %9s\n", "#", "style", "mean", "worst", "begin");
        TransitionRenderer r;
        QImage out(size, QImage::Format_RGB32);
        double worstMean = 0, total = 0;
        int worstStyle = 0, over = 0;
        for (int n : styles) {
            t.restart();
            r.begin(from, to, n, quint64(n) * 7919);
            const double beginMs = t.ms();
            double sum = 0, worst = 0;
            int frames = 0;
            for (int rep = 0; rep < 3; ++rep)
                for (int progress = 0; progress <= 100;
                     progress = progress == 99 ? 100 : progress + Transition::Step) {
                    t.restart();
                    r.render(progress, out);
                    const double ms = t.ms();
                    sum += ms;
                    worst = std::max(worst, ms);
                    ++frames;
                    if (progress == 100)
                        break;
                }
            const double mean = sum / frames;
            total += mean;
            if (mean > worstMean)
                worstMean = mean, worstStyle = n;
            if (mean > 10)
                ++over;
            printf("%4d  %-34s %9.2f %9.2f %9.2f\n", n, qPrintable(Transition::styleName(n)), mean, worst,
                   beginMs);
        }
        printf("mean of all styles %.2f ms; slowest: %s at %.2f ms; styles over 10 ms: %d\n",
               total / styles.size(), qPrintable(Transition::styleName(worstStyle)), worstMean, over);
    }
    return 0;
}
