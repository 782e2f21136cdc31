/*
 * Tests SessionState::load, which fills a Session from a FakeRegistry, and the byte layout of
 * TTopicFonts. Each load test seeds the fake registry, loads with program folder /prog and data
 * folder /prog/DATA, and checks both the session fields and what load wrote back. Missing or
 * malformed values fall back to defaults, and the default paths are built under the data folder.
 * The font tests serialize TTopicFonts to its fixed 156-byte form and read it back.
 */
#include "CoreFakes.h"
#include "platform/Paths.h"
#include "shell/Gbk.h"
#include "shell/Session.h"

#include <QtTest>

class TestSession : public QObject {
    Q_OBJECT
private slots:
    void firstStartWritesDefaults();
    void storedValues_data();
    void storedValues();
    void remembersChoiceUntilFirstFailure();
    void fontLayout();
    void fontNameCutAtCharacterBoundary();

private:
    // Default paths written by load are built under the data folder, for example
    // /prog/DATA/bgsnd/bgsound.mid.
    const Paths m_paths{QStringLiteral("/prog"), QStringLiteral("/prog/DATA")};
};

// The serialized default font block, against which the font value stored by a first load is
// compared.
static QByteArray defaultFontBytes() {
    return TTopicFonts().toBytes();
}

void TestSession::firstStartWritesDefaults() {
    FakeRegistry reg;
    Session s;
    // With an empty registry load writes every value: six state bytes, the 156 font bytes, three
    // paths and three zero integers, while the session keeps default flags.
    SessionState::load(s, reg, m_paths);
    QByteArray b;
    QCOMPARE(reg.readBinary("state", b), Registry::Status::Ok);
    QCOMPARE(b, QByteArray::fromHex("000100000001"));
    QCOMPARE(reg.readBinary("font", b), Registry::Status::Ok);
    QCOMPARE(b.size(), 156);
    QCOMPARE(b, defaultFontBytes());
    QString str;
    QCOMPARE(reg.readString("bgsound", str), Registry::Status::Ok);
    QCOMPARE(str, QStringLiteral("/prog/DATA/bgsnd/bgsound.mid"));
    QCOMPARE(reg.readString("mymusic", str), Registry::Status::Ok);
    QCOMPARE(str, QStringLiteral("/prog/DATA/love.mid"));
    QCOMPARE(reg.readString("Myimages", str), Registry::Status::Ok);
    QCOMPARE(str, QStringLiteral("/prog/DATA/Myimages"));
    for (const char* n : {"mybook", "mychapter", "mysection"}) {
        qint32 v = -1;
        QCOMPARE(reg.readInteger(n, v), Registry::Status::Ok);
        QCOMPARE(v, 0);
    }
    QCOMPARE(s.gBgSound, QStringLiteral("/prog/DATA/bgsnd/bgsound.mid"));
    QCOMPARE(s.gState, TStateFlags());
}

void TestSession::storedValues_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<Registry::Value>("stored");
    QTest::addColumn<QByteArray>("state"); // gState afterwards
    QTest::addColumn<QString>("bgsound");  // gBgSound afterwards
    QTest::addColumn<bool>("fontDefault"); // gTopicFonts afterwards is the default
    using V = Registry::Value;
    // A shorter state keeps its bytes and the defaults fill the rest: the four stored bytes
    // followed by the last two default bytes give 010001000001.
    QTest::newRow("4-byte state") << "state" << V::fromBinary(QByteArray::fromHex("01000100"))
                                  << QByteArray::fromHex("010001000001") << "/prog/DATA/bgsnd/bgsound.mid"
                                  << true;
    // A state longer than six bytes, a string-typed state, a font block over 156 bytes or a
    // non-string sound path is replaced entirely by its default.
    QTest::newRow("7-byte state") << "state" << V::fromBinary(QByteArray(7, '\x01'))
                                  << QByteArray::fromHex("000100000001") << "/prog/DATA/bgsnd/bgsound.mid"
                                  << true;
    QTest::newRow("state as string") << "state" << V::fromString("x") << QByteArray::fromHex("000100000001")
                                     << "/prog/DATA/bgsnd/bgsound.mid" << true;
    QTest::newRow("font too long") << "font" << V::fromBinary(QByteArray(157, '\x05'))
                                   << QByteArray::fromHex("000100000001") << "/prog/DATA/bgsnd/bgsound.mid"
                                   << true;
    QTest::newRow("bgsound wrong type") << "bgsound" << V::fromDWord(5) << QByteArray::fromHex("000100000001")
                                        << "/prog/DATA/bgsnd/bgsound.mid" << true;
    QTest::newRow("bgsound kept") << "bgsound" << V::fromString("/music/x.mid")
                                  << QByteArray::fromHex("000100000001") << "/music/x.mid" << true;
}

void TestSession::storedValues() {
    QFETCH(QString, name);
    QFETCH(Registry::Value, stored);
    QFETCH(QByteArray, state);
    QFETCH(QString, bgsound);
    QFETCH(bool, fontDefault);
    FakeRegistry reg;
    // mymusic gets its own path so the last check can tell whether load reset it.
    reg.write("mymusic", Registry::Value::fromString("/my/music.mp3"));
    reg.write(name, stored);
    Session s;
    SessionState::load(s, reg, m_paths);
    QCOMPARE(s.gState.toBytes(), state);
    QCOMPARE(s.gBgSound, bgsound);
    QCOMPARE(s.gTopicFonts == TTopicFonts(), fontDefault);
    // Whatever was stored, the three values are written back in their own types.
    QByteArray b;
    QCOMPARE(reg.readBinary("state", b), Registry::Status::Ok);
    QCOMPARE(b, state);
    QCOMPARE(reg.readBinary("font", b), Registry::Status::Ok);
    QCOMPARE(b.size(), 156);
    QString str;
    QCOMPARE(reg.readString("bgsound", str), Registry::Status::Ok);
    QCOMPARE(str, bgsound);
    // A wrong-typed bgsound resets the album music too; otherwise it is kept.
    QCOMPARE(reg.readString("mymusic", str), Registry::Status::Ok);
    QCOMPARE(str, name == "bgsound" && stored.type != Registry::Type::String ? QString("/prog/DATA/love.mid")
                                                                             : QString("/my/music.mp3"));
}

void TestSession::remembersChoiceUntilFirstFailure() {
    FakeRegistry reg;
    // mychapter is stored as a string, so reading it fails; mysection is then not taken either,
    // although it holds a valid 3, while mybook, read before the failure, keeps 4 in the session.
    reg.writeInteger("mybook", 4);
    reg.writeString("mychapter", "2");
    reg.writeInteger("mysection", 3);
    Session s;
    SessionState::load(s, reg, m_paths);
    QCOMPARE(s.gMyBook, 4);
    QCOMPARE(s.gMyChapter, 0);
    QCOMPARE(s.gMySection, 0);
    // All three are nevertheless written back as 0, including mybook, whose session value stays 4.
    for (const char* n : {"mybook", "mychapter", "mysection"}) {
        qint32 v = -1;
        QCOMPARE(reg.readInteger(n, v), Registry::Status::Ok);
        QCOMPARE(v, 0);
    }
}

void TestSession::fontLayout() {
    TTopicFonts f;
    f.KeyFontCS = QStringLiteral("楷体_GB2312");
    f.TopicSizeCS = 18;
    f.KeyColorCS = 0x00FF0000;
    const QByteArray b = f.toBytes();
    QCOMPARE(b.size(), 156);
    QCOMPARE(quint8(b[0]), quint8(4)); // "黑体" is four GBK bytes
    QCOMPARE(b.mid(1, 4), Gbk::encode(QStringLiteral("黑体")));
    // Offsets 93, 128 and 152 are where KeyFontCS, TopicSizeCS and KeyColorCS show up: the GBK
    // length of the name (four bytes for the two characters plus seven for the rest gives 11),
    // then 18 and the colour as little-endian 32-bit integers.
    QCOMPARE(quint8(b[93]), quint8(11));
    QCOMPARE(b.mid(128, 4), QByteArray::fromHex("12000000"));
    QCOMPARE(b.mid(152, 4), QByteArray::fromHex("0000ff00"));
    QCOMPARE(TTopicFonts::fromBytes(b), f);

    // A short stored value overwrites only the leading bytes.
    TTopicFonts g;
    // Fields beyond the first 62 bytes, such as KeyFontCS, keep the values of the
    // default-constructed g.
    g.overwrite(b.left(62));
    QCOMPARE(g.KeyFontCS, QStringLiteral("宋体"));
    QCOMPARE(g.TopicFontLT, QStringLiteral("黑体"));
}

void TestSession::fontNameCutAtCharacterBoundary() {
    TTopicFonts f;
    f.TopicFontLT = QStringLiteral("a") + QString(20, QChar(0x6C49)); // 1 + 40 bytes
    const QByteArray b = f.toBytes();
    QCOMPARE(quint8(b[0]), quint8(29)); // "a" + 14 characters: the 15th would need bytes 30 and 31
    // Reading back gives the shortened name, so the cut never leaves half of a two-byte character
    // in the field.
    QCOMPARE(TTopicFonts::fromBytes(b).TopicFontLT, QStringLiteral("a") + QString(14, QChar(0x6C49)));
}

QTEST_GUILESS_MAIN(TestSession)
#include "tst_session.moc"
