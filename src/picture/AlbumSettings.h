#pragma once

#include <QByteArray>
#include <QString>

class Paths;
class Registry;

// The album's two settings, shared with the main program through its settings
// file: the picture folder "Myimages" and the music file "mymusic".
namespace AlbumSettings {

inline const QString State = QStringLiteral("state");
inline const QString MyImages = QStringLiteral("Myimages");
inline const QString MyMusic = QStringLiteral("mymusic");

QString defaultFolder(const Paths& paths); // DATA\Myimages
QString defaultMusic(const Paths& paths);  // DATA\love.mid
// The main program's own first-start flags (music on, grade memory on).
QByteArray defaultState();

struct Values {
    QString folder;
    QString music;
    bool operator==(const Values&) const = default;
};

// The start-up rules. A missing folder or music value is written with its
// default and used. A value of the wrong type (or a "state" that is not a
// binary of at most 6 bytes) writes both defaults, and uses them; "state" is
// only rewritten when it is itself unreadable, and then with the main program's
// default, so the album never switches the main program's music off.
Values load(Registry& reg, const Paths& paths);

// Both defaults, for the next start after the folder could not be listed.
// False when they could not be written.
bool writeDefaults(Registry& reg, const Paths& paths);

} // namespace AlbumSettings
