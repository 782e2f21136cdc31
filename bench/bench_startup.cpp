// Start-up: time from process start to the first window shown, and peak memory.
// The parent starts itself as a child several times and times each child from
// launch to its report that the login window is on screen.
//
//   bench_startup [runs]          (uses the build's DATA folder; a throwaway registry)

#include "shell/Program.h"
#include "shell/user_Login.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QWindow>
#include <algorithm>
#include <cstdio>
#include <sys/resource.h>

namespace {

// Runs in the child process. It starts the real program, waits until the login window is exposed,
// prints "shown", lets things settle, then prints its peak resident size as "maxrss N". The parent
// reads both lines from this process's standard output.
int child() {
    // QApplication needs argc and argv to stay valid for its whole life, so both are allocated on
    // the heap rather than in this frame; argv ends with a null entry.
    QApplication app(
        *new int(1), new char* [2] { const_cast<char*>("bench_startup"), nullptr });
    Program::prepareApplication();
    // The program's root is taken as the directory above the executable's own, and DATA is looked
    // for inside it.
    const QString dir = QCoreApplication::applicationDirPath() + QStringLiteral("/..");
    const Paths paths(dir, dir + QStringLiteral("/DATA"));
    Program::Running r = Program::start(paths, Program::realServices(paths));
    QWindow* w = r.login->windowHandle();
    // windowHandle() can be null until the native window exists, so it is fetched again on every
    // pass; the loop ends only once the window is exposed.
    while (!w || !w->isExposed()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        w = r.login->windowHandle();
    }
    // Standard output is a pipe here, so without the flush the parent would see "shown" only when
    // the child exits, and the start-up time would include the 300 ms settle.
    printf("shown\n");
    fflush(stdout);
    // Let the hub finish and the first paint settle before reading peak memory.
    QElapsedTimer settle;
    settle.start();
    while (settle.elapsed() < 300)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    rusage ru{};
    // On Linux ru_maxrss is in kilobytes; the parent divides by 1024 to report MiB.
    getrusage(RUSAGE_SELF, &ru);
    printf("maxrss %ld\n", ru.ru_maxrss);
    fflush(stdout);
    return 0;
}

} // namespace

int main(int argc, char* argv[]) {
    // The child check comes before any application object is built, because child() creates its
    // own QApplication.
    if (argc > 1 && QByteArray(argv[1]) == "--child")
        return child();
    QCoreApplication app(argc, argv);
    // A non-numeric argument makes atoi return 0, and qMax turns that into a single run.
    const int runs = argc > 1 ? qMax(1, atoi(argv[1])) : 10;
    QTemporaryDir tmp;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The registry file and runtime directory point into the temporary directory, which is deleted
    // when tmp goes out of scope at the end of main.
    env.insert(QStringLiteral("QUORVEL_REGISTRY"), tmp.path() + QStringLiteral("/bench.reg"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), tmp.path());
    if (!env.contains(QStringLiteral("DISPLAY")) && !env.contains(QStringLiteral("WAYLAND_DISPLAY")))
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));

    QList<double> times;
    QList<long> memory;
    for (int i = 0; i < runs; ++i) {
        QProcess p;
        p.setProcessEnvironment(env);
        p.setProcessChannelMode(QProcess::SeparateChannels);
        QElapsedTimer t;
        t.start();
        p.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--child")});
        double shownMs = -1;
        QByteArray out;
        // Reading goes on after the child has exited for as long as bytes remain, so the final
        // "maxrss" line is not lost. waitForReadyRead returns as soon as output arrives; the 50 ms
        // timeout only paces the loop.
        while (p.state() != QProcess::NotRunning || p.bytesAvailable()) {
            p.waitForReadyRead(50);
            out += p.readAllStandardOutput();
            if (shownMs < 0 && out.contains("shown\n"))
                shownMs = double(t.nsecsElapsed()) / 1e6;
        }
        const qsizetype at = out.indexOf("maxrss ");
        if (shownMs < 0 || at < 0) {
            fprintf(stderr, "run %d failed:\n%s\n", i, p.readAllStandardError().constData());
            return 1;
        }
        times << shownMs;
        // at + 7 skips the seven characters of "maxrss " so that only the number is parsed.
        memory << out.mid(at + 7).trimmed().toLong();
    }
    std::sort(times.begin(), times.end());
    std::sort(memory.begin(), memory.end());
    // The median is the middle element of the sorted list. With 10 runs that is index 5, the upper
    // of the two middle values.
    printf("start-up to first window shown, %d runs: median %.1f ms, best %.1f ms, worst %.1f ms\n", runs,
           times[times.size() / 2], times.first(), times.last());
    printf("peak memory (max RSS): median %.1f MiB\n", memory[memory.size() / 2] / 1024.0);
    return 0;
}
