// Writes every sound and music file the programs play: the short WAV sounds of
// DATA/bgsnd, the two embedded sounds, and the MIDI music.
//
//   soundgen <data folder> <embedded sounds folder>

#include "Sounds.h"
#include "Tunes.h"

#include <QByteArray>
#include <QDir>
#include <QSaveFile>
#include <QString>
#include <cstdio>
#include <exception>

namespace {
bool write(const QString& path, const QByteArray& data) {
    QSaveFile file(path); // a build stopped halfway leaves no half-written file
    if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size() || !file.commit()) {
        std::fprintf(stderr, "soundgen: cannot write %s\n", qPrintable(QDir::toNativeSeparators(path)));
        return false;
    }
    return true;
}
} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: soundgen <data folder> <embedded sounds folder>\n");
        return 2;
    }
    const QString data = QString::fromLocal8Bit(argv[1]);
    const QString embedded = QString::fromLocal8Bit(argv[2]);
    const QString bgsnd = data + QStringLiteral("/bgsnd");
    if (!QDir().mkpath(bgsnd) || !QDir().mkpath(embedded)) {
        std::fprintf(stderr, "soundgen: cannot create the output folders\n");
        return 1;
    }
    try {
        bool ok = true;
        for (const auto& sound : soundgen::dataSounds())
            ok = write(bgsnd + '/' + sound.name, sound.data) && ok;
        for (const auto& sound : soundgen::embeddedSounds())
            ok = write(embedded + '/' + sound.name, sound.data) && ok;
        ok = write(bgsnd + QStringLiteral("/bgsound.mid"), soundgen::backgroundMusic()) && ok;
        ok = write(data + QStringLiteral("/love.mid"), soundgen::albumMusic()) && ok;
        return ok ? 0 : 1;
    } catch (const std::exception& e) {
        // A slip in a written phrase (a bar of the wrong length, a bad note name).
        std::fprintf(stderr, "soundgen: %s\n", e.what());
        return 1;
    }
}
