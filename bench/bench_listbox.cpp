// The list box with 10 000 items: filling it, painting a whole view, and
// 1 000 wheel steps with their slide animation painted frame by frame.
//
//   QT_QPA_PLATFORM=offscreen build/bench/bench_listbox
#include "controls/uIListControl.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QWheelEvent>

#include <algorithm>
#include <cstdio>

namespace {

qint64 g_sink = 0; // keeps the work from being optimised away

void paint(TIListBox& box, QImage& frame) {
    box.render(&frame);
    g_sink += frame.pixel(20, 20);
}

void wheel(QWidget* w, int delta) {
    QWheelEvent e(QPointF(60, 60), w->mapToGlobal(QPointF(60, 60)), QPoint(), QPoint(0, delta), Qt::NoButton,
                  Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(w, &e);
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QStringList items;
    for (int i = 1; i <= 10000; ++i)
        items << QStringLiteral("第%1课　两位数加两位数（进位加法）").arg(i);

    QElapsedTimer t;
    double addUs = 0;
    {
        TIListBox grow;
        t.start();
        for (const QString& s : std::as_const(items))
            grow.Items().add(s);
        addUs = t.nsecsElapsed() / 1e3 / items.size();
    }

    TIListBox box;
    box.setGUIStyle(lcgLowered);
    box.setAutoItemHeight(false);
    box.setItemHeight(34);
    box.resize(320, 682); // 20 rows
    t.start();
    box.Items().assign(items);
    const double fillMs = t.nsecsElapsed() / 1e6;
    box.setItemIndex(5);
    box.show();

    QImage frame(box.size(), QImage::Format_ARGB32_Premultiplied);
    const int paints = 300;
    t.start();
    for (int i = 0; i < paints; ++i) {
        box.setTopIndex(i * 31 % 10000);
        paint(box, frame);
    }
    const double viewMs = t.nsecsElapsed() / 1e6 / paints;

    // 1 000 wheel steps in bursts of four notches (accelerating), down through
    // the list and back, each painted where its slide ends.
    ListControlModel& m = box.model();
    box.setTopIndex(0);
    double worstStepMs = 0;
    QElapsedTimer all;
    all.start();
    for (int step = 0; step < 1000; ++step) {
        if (step % 4 == 0)
            m.wheelTimer(); // the pause between bursts
        QElapsedTimer one;
        one.start();
        wheel(&box, step < 500 ? -120 : 120);
        while (m.sliding())
            m.slideTimer();
        paint(box, frame);
        worstStepMs = std::max(worstStepMs, one.nsecsElapsed() / 1e6);
    }
    const double wheelMs = all.nsecsElapsed() / 1e6;

    // The slide itself: every frame of 100 steps painted.
    int frames = 0;
    t.start();
    for (int step = 0; step < 100; ++step) {
        m.wheelTimer();
        wheel(&box, -120);
        paint(box, frame);
        ++frames;
        while (m.sliding()) {
            m.slideTimer();
            paint(box, frame);
            ++frames;
        }
    }
    const double slideMs = t.nsecsElapsed() / 1e6;

    std::printf("list box, %d items, 320 x 682 (20 rows of 34)\n", m.count());
    std::printf("  add 10 000 items one by one: %8.3f us an item\n", addUs);
    std::printf("  assign 10 000 items:         %8.2f ms\n", fillMs);
    std::printf("  paint a full view:           %8.3f ms\n", viewMs);
    std::printf("  1 000 wheel steps:           %8.1f ms (%.3f ms a step, worst %.2f ms)\n", wheelMs,
                wheelMs / 1000, worstStepMs);
    std::printf("  slide frames:                %8.3f ms a frame (%d frames of 100 steps)\n",
                slideMs / frames, frames);
    return g_sink == 42 ? 1 : 0;
}
