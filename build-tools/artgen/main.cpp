// artgen: draws the program's artwork (window backgrounds, button looks, marks,
// the pointer and the default child picture) into the DATA folder.
//
//   artgen <DATA folder> [job …]

#include "Skin.h"

#include <QGuiApplication>
#include <cstdio>

const QList<ArtJob>& artJobs() {
    static const QList<ArtJob> jobs{
        {"common", paintCommon},   {"login", paintLogin},           {"hub", paintHub},
        {"splash", paintSplash},   {"testchoice", paintTestChoice}, {"ceshi", paintCeshi},
        {"ceshigo", paintCeshigo}, {"studychart", paintStudyChart},
    };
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
