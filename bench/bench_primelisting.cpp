// Lists the primes 1 … 99999 into the mathematics tools' page, as a child does
// with 输入质数范围, and prints the time from pressing 计算 to the last line
// shown, and how long the slices take early and late in the listing (they must
// not grow with the text).
//
//   QT_QPA_PLATFORM=offscreen build/bench/bench_primelisting
//
// The window's pictures come from the build's DATA folder.
#include "platform/Dialogs.h"
#include "shell/App.h"
#include "tools/Umathtool.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextDocument>

#include <algorithm>
#include <cstdio>
#include <numeric>

namespace {

struct Run {
    double totalMs = 0;
    QList<double> sliceMs; // time between consecutive batches reaching the page
    qsizetype chars = 0;
};

Run listOnce(App& app) {
    Tfrmmathtool f(app);
    f.show();
    QApplication::processEvents();
    f.txtprime->setText(QStringLiteral("1"));
    f.txtprimeother->setText(QStringLiteral("99999"));

    Run run;
    QElapsedTimer timer;
    qint64 last = 0;
    QObject::connect(f.txtresult->document(), &QTextDocument::contentsChanged, &f, [&] {
        const qint64 now = timer.nsecsElapsed();
        run.sliceMs << double(now - last) / 1e6;
        last = now;
    });
    timer.start();
    f.imgjsClick();
    while (f.listing())
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    // The last line on screen.
    f.txtresult->moveCursor(QTextCursor::End);
    f.txtresult->ensureCursorVisible();
    f.txtresult->viewport()->repaint();
    QApplication::processEvents();
    run.totalMs = double(timer.nsecsElapsed()) / 1e6;
    run.chars = f.txtresult->toPlainText().size();
    return run;
}

double mean(const QList<double>& v, qsizetype from, qsizetype to) {
    if (to <= from)
        return 0;
    return std::accumulate(v.begin() + from, v.begin() + to, 0.0) / double(to - from);
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication qapp(argc, argv);
    Services services;
    services.dialogs = std::make_unique<WidgetDialogs>();
    const QString data = QStringLiteral(QUORVEL_BUILD_DATA);
    App app(Paths(QFileInfo(data).absolutePath(), data), std::move(services));

    constexpr int rounds = 5;
    QList<Run> runs;
    for (int r = 0; r < rounds; ++r)
        runs << listOnce(app);
    const Run& best = *std::min_element(runs.begin(), runs.end(),
                                        [](const Run& a, const Run& b) { return a.totalMs < b.totalMs; });
    const qsizetype n = best.sliceMs.size();
    const qsizetype quarter = std::max<qsizetype>(1, n / 4);

    std::printf("primes 1 … 99999 listed into the page: %lld characters, %lld slices of %d numbers\n",
                static_cast<long long>(best.chars), static_cast<long long>(n), Tfrmmathtool::PrimeSlice);
    std::printf("pressing 计算 to the last line shown: %.1f ms (best of %d; worst %.1f ms)\n", best.totalMs,
                rounds, std::max_element(runs.begin(), runs.end(), [](const Run& a, const Run& b) {
                            return a.totalMs < b.totalMs;
                        })->totalMs);
    std::printf("time per slice: first quarter %.2f ms, last quarter %.2f ms, longest %.2f ms\n",
                mean(best.sliceMs, 1, quarter + 1), mean(best.sliceMs, n - quarter, n),
                *std::max_element(best.sliceMs.begin(), best.sliceMs.end()));
    return 0;
}
