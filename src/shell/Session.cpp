/*
 * Stores the session settings as fixed-layout byte blocks in the registry and loads them at start.
 * The state flags take one byte each; the topic fonts are four length-prefixed GBK names followed
 * by eight little-endian 32-bit integers. Loading starts from defaults, lets the stored bytes
 * overwrite the leading part, repairs values that have the wrong type or size, and always writes
 * the result back.
 */
#include "Session.h"

#include "Gbk.h"
#include "platform/Paths.h"
#include "platform/Registry.h"

#include <QtEndian>

QByteArray TStateFlags::toBytes() const {
    QByteArray b(Size, '\0');
    b[0] = char(ShowLunar);
    b[1] = char(BgMusic);
    b[2] = char(AlbumMusic);
    b[3] = char(AlbumDir);
    b[4] = char(Saved);
    b[5] = char(RememberGrade);
    return b;
}

// Only the leading bytes that are present are copied, so a shorter block keeps the defaults for
// the later flags.
void TStateFlags::overwrite(const QByteArray& bytes) {
    quint8* fields[Size] = {&ShowLunar, &BgMusic, &AlbumMusic, &AlbumDir, &Saved, &RememberGrade};
    for (int i = 0; i < Size && i < bytes.size(); ++i)
        *fields[i] = quint8(bytes[i]);
}

namespace {

// The name is GBK-encoded and cut to NameBytes; a length byte precedes it, and the rest of the
// slot stays zero.
void putName(QByteArray& b, int offset, const QString& name) {
    const QByteArray g = Gbk::encodeCut(name, TTopicFonts::NameBytes);
    b[offset] = char(g.size());
    for (int i = 0; i < g.size(); ++i)
        b[offset + 1 + i] = g[i];
}

QString getName(const QByteArray& b, int offset) {
    // The stored length is capped at NameBytes, so a damaged length byte cannot read into the next
    // slot.
    const int len = qMin<int>(quint8(b[offset]), TTopicFonts::NameBytes);
    QString s = Gbk::decode(b.mid(offset + 1, len));
    while (s.endsWith(QChar(0xFFFD)))
        s.chop(1); // a stored name cut inside a character
    return s;
}

void putInt(QByteArray& b, int offset, qint32 v) {
    qToLittleEndian<qint32>(v, b.data() + offset);
}
qint32 getInt(const QByteArray& b, int offset) {
    return qFromLittleEndian<qint32>(b.constData() + offset);
}

} // namespace

// The name slots lie 31 bytes apart from offset 0; the eight integers follow from offset 124, 4
// bytes each, in the order listed.
QByteArray TTopicFonts::toBytes() const {
    QByteArray b(Size, '\0');
    putName(b, 0, TopicFontLT);
    putName(b, 31, KeyFontLT);
    putName(b, 62, TopicFontCS);
    putName(b, 93, KeyFontCS);
    const qint32 ints[8] = {TopicSizeLT,  TopicSizeCS, KeySizeLT,    KeySizeCS,
                            TopicColorLT, KeyColorLT,  TopicColorCS, KeyColorCS};
    for (int i = 0; i < 8; ++i)
        putInt(b, 124 + 4 * i, ints[i]);
    return b;
}

// A block of any other size gives the defaults unchanged.
TTopicFonts TTopicFonts::fromBytes(const QByteArray& b) {
    TTopicFonts f;
    if (b.size() != Size)
        return f;
    f.TopicFontLT = getName(b, 0);
    f.KeyFontLT = getName(b, 31);
    f.TopicFontCS = getName(b, 62);
    f.KeyFontCS = getName(b, 93);
    qint32* ints[8] = {&f.TopicSizeLT,  &f.TopicSizeCS, &f.KeySizeLT,    &f.KeySizeCS,
                       &f.TopicColorLT, &f.KeyColorLT,  &f.TopicColorCS, &f.KeyColorCS};
    for (int i = 0; i < 8; ++i)
        *ints[i] = getInt(b, 124 + 4 * i);
    return f;
}

// Starts from the current values encoded in full, copies the leading stored bytes over them, and
// decodes, so a short block changes only the fields it covers.
void TTopicFonts::overwrite(const QByteArray& bytes) {
    QByteArray b = toBytes();
    for (int i = 0; i < Size && i < bytes.size(); ++i)
        b[i] = bytes[i];
    *this = fromBytes(b);
}

namespace SessionState {

QString defaultBgSound(const Paths& paths) {
    return paths.resolve(QStringLiteral("DATA\\bgsnd\\bgsound.mid"));
}
QString defaultAlbumMusic(const Paths& paths) {
    return paths.resolve(QStringLiteral("DATA\\love.mid"));
}
QString defaultAlbumFolder(const Paths& paths) {
    return paths.resolve(QStringLiteral("DATA\\Myimages"));
}

// Loading is done in a fixed order, and the result is always written back at the end, so the
// registry ends up holding a complete, well-sized copy.
void load(Session& s, Registry& reg, const Paths& paths) {
    // 1. Defaults.
    s.gState = TStateFlags();
    s.gTopicFonts = TTopicFonts();
    s.gMyBook = s.gMyChapter = s.gMySection = 0;

    // 3. "state": up to 6 stored bytes overwrite the leading defaults; anything
    // else is replaced by the defaults.
    QByteArray bytes;
    switch (reg.readBinary(State, bytes)) {
    case Registry::Status::Ok:
        // A block longer than the struct is not read; the defaults are written over it.
        if (bytes.size() <= TStateFlags::Size)
            s.gState.overwrite(bytes);
        else
            reg.writeBinary(State, s.gState.toBytes());
        break;
    case Registry::Status::WrongType:
        reg.writeBinary(State, s.gState.toBytes());
        break;
    case Registry::Status::Missing:
        break;
    }

    // 4. "bgsound", and the album values when they are absent.
    QString bg;
    // A background sound of the wrong type resets the album music and album folder too; otherwise
    // an empty or missing value gives the default, and only absent album values are written.
    if (reg.readString(BgSound, bg) == Registry::Status::WrongType) {
        s.gBgSound = defaultBgSound(paths);
        reg.writeString(BgSound, s.gBgSound);
        reg.writeString(MyMusic, defaultAlbumMusic(paths));
        reg.writeString(MyImages, defaultAlbumFolder(paths));
    } else {
        s.gBgSound = bg.isEmpty() ? defaultBgSound(paths) : bg;
        if (!reg.exists(MyMusic))
            reg.writeString(MyMusic, defaultAlbumMusic(paths));
        if (!reg.exists(MyImages))
            reg.writeString(MyImages, defaultAlbumFolder(paths));
    }

    // 5. "font", with the rule of step 3.
    switch (reg.readBinary(Font, bytes)) {
    case Registry::Status::Ok:
        if (bytes.size() <= TTopicFonts::Size)
            s.gTopicFonts.overwrite(bytes);
        else
            reg.writeBinary(Font, s.gTopicFonts.toBytes());
        break;
    case Registry::Status::WrongType:
        reg.writeBinary(Font, s.gTopicFonts.toBytes());
        break;
    case Registry::Status::Missing:
        break;
    }

    // 6. The remembered choice; on the first failure all three become 0 in the
    // registry, the variables keep what was read before it.
    qint32* vars[3] = {&s.gMyBook, &s.gMyChapter, &s.gMySection};
    const QString names[3] = {MyBook, MyChapter, MySection};
    // E.g. when the chapter read fails, the book keeps its read value, the chapter and section
    // stay 0, and all three are stored as 0.
    for (int i = 0; i < 3; ++i) {
        qint32 v = 0;
        if (reg.readInteger(names[i], v) != Registry::Status::Ok) {
            for (const QString& n : names)
                reg.writeInteger(n, 0);
            break;
        }
        *vars[i] = v;
    }

    // 7. Write back.
    reg.writeBinary(State, s.gState.toBytes());
    reg.writeString(BgSound, s.gBgSound);
    reg.writeBinary(Font, s.gTopicFonts.toBytes());
}

} // namespace SessionState
