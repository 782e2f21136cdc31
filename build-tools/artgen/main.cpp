// artgen: draws the program's artwork (window backgrounds, button looks, marks,
// the pointer, the default child picture and the pictures of the tips) into the
// DATA folder.
//
//   artgen [--<option> <value> …] <DATA folder> [job …]
//   artgen --library <name> <folder>     the pictures of one picture library
//
// Without job names every job runs except those that ask for options of their
// own (the tip pictures need --zstz); they run when named.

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

QHash<QString, QString>& artOptions() {
    static QHash<QString, QString> options;
    return options;
}

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    if (args.size() == 3 && args[0] == QLatin1String("--library")) {
        for (const LibraryJob& job : libraryJobs())
            if (args[1] == QLatin1String(job.name))
                return job.run(args[2]) ? 0 : 1;
        fprintf(stderr, "artgen: no picture library %s\n", qPrintable(args[1]));
        return 2;
    }
    while (args.size() >= 2 && args[0].startsWith(QLatin1String("--"))) {
        artOptions().insert(args[0].mid(2), args[1]);
        args = args.mid(2);
    }
    if (args.isEmpty() || args[0].startsWith(QLatin1String("--"))) {
        fprintf(stderr, "usage: artgen [--<option> <value> …] <DATA folder> [job …]\n"
                        "       artgen --library <name> <folder>\n");
        return 2;
    }
    const QStringList only = args.mid(1);
    bool ok = true;
    for (const ArtJob& job : artJobs()) {
        const bool named = only.contains(QString::fromLatin1(job.name));
        if (only.isEmpty() ? job.onRequest : !named)
            continue;
        if (!job.run(args[0])) {
            fprintf(stderr, "artgen: %s failed\n", job.name);
            ok = false;
        }
    }
    return ok ? 0 : 1;
}
