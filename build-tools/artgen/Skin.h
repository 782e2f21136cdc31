#pragma once

#include "ArtStyle.h"

#include <QHash>
#include <QImage>
#include <QString>
#include <functional>

// Writes the pictures of one window into DATA/skin/<window class>/<name>.png.
class Skin {
public:
    Skin(const QString& dataDir, const QString& formClass);
    bool save(const QString& name, const QImage& image);
    // The looks of a skinned button by its Tag: −2 rest (painted into the
    // background by the program), hover (1) and pressed (2); −4 rest (1), hover
    // (2), pressed (3); −5 rest, hover (1), selected (2); −6 rest (1), hover (2),
    // pressed (3), disabled (4). `look` draws one state.
    void button(const QString& name, int tag, const std::function<QImage(ArtStyle::State)>& look);
    const QString& folder() const { return m_folder; }
    bool ok() const { return m_ok; }

private:
    QString m_folder;
    bool m_ok = true;
};

// One entry per window or group of pictures; the tool runs them all. Each
// source file registers its own jobs: static const ArtJobRegistration r{"name", paintX};
// A job `onRequest` runs only when named on the command line.
struct ArtJob {
    const char* name;
    bool (*run)(const QString& dataDir);
    bool onRequest = false;
};
QList<ArtJob>& artJobs();
struct ArtJobRegistration {
    ArtJobRegistration(const char* name, bool (*run)(const QString& dataDir), bool onRequest = false) {
        artJobs().append({name, run, onRequest});
    }
};
// The command line's "--name value" options.
QHash<QString, QString>& artOptions();

// A picture library: pictures written into a folder with the .qrc file that
// lists them (aliases without folders); the build turns it into DATA/<name>.rcc.
struct LibraryJob {
    const char* name;
    bool (*run)(const QString& folder);
};
QList<LibraryJob>& libraryJobs();
struct LibraryJobRegistration {
    LibraryJobRegistration(const char* name, bool (*run)(const QString& folder)) {
        libraryJobs().append({name, run});
    }
};
// Saves the pictures as <name>.<format> and writes <library>.qrc beside them.
bool writeLibrary(const QString& folder, const QString& library,
                  const QList<std::pair<QString, QImage>>& pictures, const char* format);
