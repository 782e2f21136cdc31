/*
 * Reads and writes the basic-settings values in the registry and supplies the rules of the
 * question-size boxes. readBase starts from a default BaseValues, overlays "state" and the three
 * strings, and, when any of them cannot be read, resets the state and album values to the defaults
 * and writes all four through writeBase. baseDefaults takes its file values from SessionState.
 * sizeItems, parseSize and notAnInteger serve the question-display dialog, and restoredTopicFonts
 * gives the values of its restore button.
 */
#include "SettingsStore.h"

#include "platform/Paths.h"
#include "platform/Registry.h"

namespace SettingsStore {

BaseValues baseDefaults(const Paths& paths) {
    BaseValues v;
    v.bgsound = SessionState::defaultBgSound(paths);
    v.myimages = SessionState::defaultAlbumFolder(paths);
    v.mymusic = SessionState::defaultAlbumMusic(paths);
    return v;
}

BaseValues readBase(Registry& reg, const Paths& paths) {
    BaseValues v;
    bool ok = true;
    QByteArray state;
    // A shorter "state" overwrites only its leading flags: 4 stored bytes set ShowLunar, BgMusic,
    // AlbumMusic and AlbumDir, while Saved and RememberGrade keep 0 and 1.
    if (reg.readBinary(SessionState::State, state) == Registry::Status::Ok &&
        state.size() <= TStateFlags::Size)
        v.state.overwrite(state);
    else
        ok = false;
    // Missing strings read as empty; only a value of another type is an error.
    // The reads stop at the first failure, as the dialog's own copy does.
    const QString* names[] = {&SessionState::BgSound, &SessionState::MyImages, &SessionState::MyMusic};
    QString* fields[] = {&v.bgsound, &v.myimages, &v.mymusic};
    // The `ok` condition ends the loop at the first WrongType, so later strings are not read.
    for (int i = 0; i < 3 && ok; ++i)
        ok = reg.readString(*names[i], *fields[i]) != Registry::Status::WrongType;
    // On failure the state and album values become the defaults, but v.bgsound keeps whatever was
    // read before the failure; all four defaults, including the default bgsound, are written back.
    if (!ok) {
        const BaseValues d = baseDefaults(paths);
        v.state = d.state;
        v.myimages = d.myimages;
        v.mymusic = d.mymusic;
        writeBase(reg, d);
    }
    // An empty or missing value falls here too: "a.mp" (4 characters) is replaced, while "a.mp3"
    // (5) is kept.
    if (v.bgsound.size() < 5)
        v.bgsound = SessionState::defaultBgSound(paths);
    return v;
}

void writeBase(Registry& reg, const BaseValues& values) {
    reg.writeBinary(SessionState::State, values.state.toBytes());
    reg.writeString(SessionState::BgSound, values.bgsound);
    reg.writeString(SessionState::MyMusic, values.mymusic);
    reg.writeString(SessionState::MyImages, values.myimages);
}

const QStringList& sizeItems() {
    // Built once on first call and returned by reference; 17 is not among the sizes.
    static const QStringList items{
        QStringLiteral("8"),  QStringLiteral("9"),  QStringLiteral("10"), QStringLiteral("11"),
        QStringLiteral("12"), QStringLiteral("14"), QStringLiteral("16"), QStringLiteral("18"),
        QStringLiteral("20"), QStringLiteral("22"), QStringLiteral("24"), QStringLiteral("26"),
        QStringLiteral("28"), QStringLiteral("36"), QStringLiteral("48"), QStringLiteral("72")};
    return items;
}

std::optional<qint32> parseSize(const QString& text) {
    bool ok = false;
    // " 16 " gives 16, while "" and "16.5" give nothing; any integer passes, including one not in
    // sizeItems, such as 13.
    const int v = text.trimmed().toInt(&ok);
    if (!ok)
        return std::nullopt;
    return v;
}

QString notAnInteger(const QString& text) {
    return QStringLiteral("“") + text + QStringLiteral("”不是有效的整数值。");
}

// Only the two question sizes differ from the TTopicFonts defaults (17 becomes 18); fonts, answer
// sizes and colours keep theirs.
TTopicFonts restoredTopicFonts() {
    TTopicFonts f;
    f.TopicSizeLT = 18;
    f.TopicSizeCS = 18;
    return f;
}

} // namespace SettingsStore
