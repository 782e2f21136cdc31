#pragma once

#include <QByteArray>
#include <QString>

class Registry;
class Paths;

// The six one-byte flags of the registry value "state", byte for byte.
struct TStateFlags {
    quint8 ShowLunar = 0;     // the hub's date line is lunar
    quint8 BgMusic = 1;       // background music on
    quint8 AlbumMusic = 0;    // settings box "更改家庭相册音乐"
    quint8 AlbumDir = 0;      // settings box "更改家庭相册路径"
    quint8 Saved = 0;         // set by saving the basic settings; read by nobody
    quint8 RememberGrade = 1; // the section chooser reopens at the last choice

    static constexpr int Size = 6;
    QByteArray toBytes() const;
    // Overwrites as many leading bytes as `bytes` holds (at most Size).
    void overwrite(const QByteArray& bytes);
    bool operator==(const TStateFlags&) const = default;
};

// The question-display setting, the 156-byte little-endian registry value "font".
// LT is the example display, CS the test display.
struct TTopicFonts {
    QString TopicFontLT = QStringLiteral("黑体");
    QString KeyFontLT = QStringLiteral("黑体");
    QString TopicFontCS = QStringLiteral("黑体");
    QString KeyFontCS = QStringLiteral("宋体");
    qint32 TopicSizeLT = 17;
    qint32 TopicSizeCS = 17;
    qint32 KeySizeLT = 16;
    qint32 KeySizeCS = 16;
    qint32 TopicColorLT = 0; // 0x00BBGGRR
    qint32 KeyColorLT = 0;
    qint32 TopicColorCS = 0;
    qint32 KeyColorCS = 0;

    static constexpr int Size = 156;
    static constexpr int NameBytes = 30;
    QByteArray toBytes() const;
    static TTopicFonts fromBytes(const QByteArray& bytes); // exactly Size bytes
    // Overwrites as many leading bytes of the stored layout as `bytes` holds.
    void overwrite(const QByteArray& bytes);
    bool operator==(const TTopicFonts&) const = default;
};

// The program-wide session variables.
struct Session {
    bool gTrueColor = false;
    QString gLoginEdition = QStringLiteral("人教版");
    QString gEdition;
    qint32 gMyBook = 0;
    qint32 gMyChapter = 0;
    qint32 gMySection = 0;
    TStateFlags gState;
    QString gBgSound;
    TTopicFonts gTopicFonts;
    bool gMusicPlaying = false;
};

namespace SessionState {
// Registry value names.
inline const QString State = QStringLiteral("state");
inline const QString BgSound = QStringLiteral("bgsound");
inline const QString MyMusic = QStringLiteral("mymusic");
inline const QString MyImages = QStringLiteral("Myimages");
inline const QString Font = QStringLiteral("font");
inline const QString MyBook = QStringLiteral("mybook");
inline const QString MyChapter = QStringLiteral("mychapter");
inline const QString MySection = QStringLiteral("mysection");

// Default file values: program folder + the given relative path.
QString defaultBgSound(const Paths& paths);
QString defaultAlbumMusic(const Paths& paths);
QString defaultAlbumFolder(const Paths& paths);

// Loads the registry into the session, repairing what cannot be read, and writes
// "state", "bgsound" and "font" back.
void load(Session& s, Registry& reg, const Paths& paths);
} // namespace SessionState
