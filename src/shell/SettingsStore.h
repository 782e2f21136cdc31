#pragma once

#include "Session.h"

#include <QString>
#include <QStringList>
#include <optional>

class Paths;
class Registry;

// The values behind the two settings dialogs: what they read from the registry,
// what they write, and the rules of the question-size boxes.
namespace SettingsStore {

// What the basic-settings dialog shows.
struct BaseValues {
    TStateFlags state;
    QString bgsound;  // the background-music file
    QString myimages; // the photo album's picture folder
    QString mymusic;  // the photo album's music file
    bool operator==(const BaseValues&) const = default;
};

// The defaults the dialog's restore button brings back.
BaseValues baseDefaults(const Paths& paths);

// Reads "state", "bgsound", "Myimages" and "mymusic". A value that cannot be read
// ("state" missing, longer than 6 bytes or not binary; a string value of another
// type) writes the defaults of all four, and the dialog shows the default album
// folder and music. A background-music text shorter than 5 characters stands for
// the default file.
BaseValues readBase(Registry& reg, const Paths& paths);
void writeBase(Registry& reg, const BaseValues& values);

// The question-size boxes: "8" … "72".
const QStringList& sizeItems();
// The text of a size box as an integer; nothing for a text that is not one.
std::optional<qint32> parseSize(const QString& text);
// The error shown when a size box holds no number.
QString notAnInteger(const QString& text);

// The question display after its restore button: the question sizes become 18.
TTopicFonts restoredTopicFonts();

} // namespace SettingsStore
