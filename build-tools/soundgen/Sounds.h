#pragma once

#include <QByteArray>
#include <QString>
#include <vector>

namespace soundgen {

struct SoundFile {
    QString name;    // file name as the program asks for it
    QByteArray data; // complete WAV file
};

// The short sounds of the data folder's bgsnd folder.
std::vector<SoundFile> dataSounds();
// The two sounds the program embeds: "ok.wav" and the click "wrong.wav".
std::vector<SoundFile> embeddedSounds();

} // namespace soundgen
