// artgen: draws the program's artwork (window backgrounds, button looks, marks,
// the pointer and the default child picture) into the DATA folder.
//
//   artgen <DATA folder> [job …]
//   artgen --library <name> <folder>     the pictures of one picture library

#include "Skin.h"

#include <QGuiApplication>
#include <cstdio>

QList<ArtJob>& artJobs() {
    static QList<ArtJob> jobs;
    return jobs;
}

QList<LibraryJob>& libraryJobs() {
    static QList<LibraryJob> jobs;
    return jobs;
}

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.isEmpty()) {
        fprintf(stderr, "usage: artgen <DATA folder> [job …]\n");
        return 2;
    }
    if (args[0] == QLatin1String("--library") && args.size() == 3) {
        for (const LibraryJob& job : libraryJobs())
            if (args[1] == QLatin1String(job.name))
                return job.run(args[2]) ? 0 : 1;
        fprintf(stderr, "artgen: no picture library %s\n", qPrintable(args[1]));
        return 2;
    }
    const QStringList only = args.mid(1);
    bool ok = true;
    for (const ArtJob& job : artJobs()) {
        if (!only.isEmpty() && !only.contains(QString::fromLatin1(job.name)))
            continue;
        if (!job.run(args[0])) {
            fprintf(stderr, "artgen: %s failed\n", job.name);
            ok = false;
        }
    }
    return ok ? 0 : 1;
}
