/*
 * Tests how AlbumSettings::load reads the album's folder, music and state entries at start, and
 * which defaults it writes back. A table of stored entries drives one test against the fake
 * registry. It checks the values returned, the names written in order, and that the store
 * afterwards holds what was used. A second test runs load repeatedly against a file-backed
 * registry while a separate writer process adds its own entries. It then checks that no entry from
 * either side was lost.
 */
#include "PictureFixture.h"
#include "picture/AlbumSettings.h"
#include "platform/Registry.h"

#include <QProcess>
#include <QtTest>

using Value = Registry::Value;
using Entries = QList<QPair<QString, Value>>;
// Lets Registry::Value serve as the type of a data-table column.
Q_DECLARE_METATYPE(Value)

namespace {
const Value Folder = Value::fromString("/home/family/photos");
const Value Music = Value::fromString("/home/family/song.mid");
const Value State = Value::fromBinary(QByteArray::fromHex("010100000001"));
} // namespace

class TestAlbumSettings : public QObject {
    Q_OBJECT
private slots:
    void startRules_data();
    void startRules();
    void otherProgramWritingMeanwhileKeepsBoth();
};

void TestAlbumSettings::startRules_data() {
    QTest::addColumn<Entries>("stored");
    QTest::addColumn<bool>("defaults");      // the album uses (and stores) both defaults
    QTest::addColumn<QStringList>("writes"); // names written, in order
    QTest::addColumn<Value>("stateAfter");   // "state" after the start (empty binary: absent)

    const Value none = Value::fromBinary({});
    const Value defaultState = Value::fromBinary(AlbumSettings::defaultState());
    QTest::newRow("both stored") << Entries{{"state", State}, {"Myimages", Folder}, {"mymusic", Music}}
                                 << false << QStringList() << State;
    // Names are matched regardless of case, so nothing is written, and an absent state stays
    // absent.
    QTest::newRow("names in any case")
        << Entries{{"MYIMAGES", Folder}, {"MyMusic", Music}} << false << QStringList() << none;
    // With nothing stored, both defaults are written, folder first, while state is left unwritten.
    QTest::newRow("first start: both written")
        << Entries{} << true << QStringList{"Myimages", "mymusic"} << none;
    // Only the missing entry is written; the stored folder is kept.
    QTest::newRow("music missing") << Entries{{"Myimages", Folder}} << false << QStringList{"mymusic"}
                                   << none;
    // A wrong type for either path discards both and writes both defaults, but a valid state is
    // left untouched.
    QTest::newRow("folder of the wrong type")
        << Entries{{"state", State}, {"Myimages", Value::fromDWord(3)}, {"mymusic", Music}} << true
        << QStringList{"Myimages", "mymusic"} << State;
    QTest::newRow("music of the wrong type")
        << Entries{{"Myimages", Folder}, {"mymusic", Value::fromBinary("x")}} << true
        << QStringList{"Myimages", "mymusic"} << none;
    // A bad state is replaced by defaultState and written first. It also resets both paths to
    // their defaults, even though they are valid.
    QTest::newRow("state of the wrong type")
        << Entries{{"state", Value::fromString("x")}, {"Myimages", Folder}, {"mymusic", Music}} << true
        << QStringList{"state", "Myimages", "mymusic"} << defaultState;
    // The 6-byte State of the first row is accepted, this 7-byte state is rejected, and the 4-byte
    // state in the next row passes.
    QTest::newRow("state too long") << Entries{{"state", Value::fromBinary(QByteArray(7, '\1'))},
                                               {"Myimages", Folder},
                                               {"mymusic", Music}}
                                    << true << QStringList{"state", "Myimages", "mymusic"} << defaultState;
    QTest::newRow("short state is fine") << Entries{{"state", Value::fromBinary(QByteArray(4, '\1'))},
                                                    {"Myimages", Folder},
                                                    {"mymusic", Music}}
                                         << false << QStringList() << Value::fromBinary(QByteArray(4, '\1'));
}

void TestAlbumSettings::startRules() {
    QFETCH(Entries, stored);
    QFETCH(bool, defaults);
    QFETCH(QStringList, writes);
    QFETCH(Value, stateAfter);
    PictureFixture f;
    // Entries go straight into the fake's list, so the writes log shows only what load itself
    // writes.
    for (const auto& e : stored)
        f.registry->entries.append({e.first, e.second});

    const AlbumSettings::Values v = AlbumSettings::load(*f.registry, f.app->paths());
    const QString defaultFolder = f.dataDir() + "/Myimages";
    const QString defaultMusic = f.dataDir() + "/love.mid";
    QCOMPARE(AlbumSettings::defaultFolder(f.app->paths()), defaultFolder);
    QCOMPARE(AlbumSettings::defaultMusic(f.app->paths()), defaultMusic);
    QCOMPARE(f.registry->writes, writes);
    if (defaults) {
        QCOMPARE(v, (AlbumSettings::Values{defaultFolder, defaultMusic}));
    } else {
        // Starts from the defaults, so a row that stores only one name still expects the default
        // for the other.
        QString folder = defaultFolder, music = defaultMusic;
        for (const auto& e : stored) {
            if (e.first.compare("Myimages", Qt::CaseInsensitive) == 0)
                folder = e.second.string;
            if (e.first.compare("mymusic", Qt::CaseInsensitive) == 0)
                music = e.second.string;
        }
        QCOMPARE(v, (AlbumSettings::Values{folder, music}));
    }
    // What was used is what the next start reads.
    QCOMPARE(f.registry->read("Myimages")->string, v.folder);
    QCOMPARE(f.registry->read("mymusic")->string, v.music);
    const auto state = f.registry->read("state");
    QCOMPARE(state.value_or(Value::fromBinary({})), stateAfter);
}

void TestAlbumSettings::otherProgramWritingMeanwhileKeepsBoth() {
    // The main program (here a writer process) stores its values while the
    // album starts again and again with its two values missing.
    PictureFixture f;
    const QString file = f.path("quorvel.reg");
    // Both files sit in the fixture's temporary folder and are removed with it.
    FileRegistry reg(file, file + ".desktop");
    QProcess writer;
    // The checks below expect the writer to leave entries main0 to main79 holding 0 to 79.
    writer.start(QUORVEL_REGWRITER, {file, "main", "80"});
    QVERIFY(writer.waitForStarted());
    // Each round deletes both album entries, so load must write both defaults again while the
    // writer is writing to the same file.
    for (int i = 0; i < 40; ++i) {
        QVERIFY(reg.remove("Myimages") && reg.remove("mymusic"));
        AlbumSettings::load(reg, f.app->paths());
    }
    QVERIFY(writer.waitForFinished(60000));
    QCOMPARE(writer.exitCode(), 0);

    qint32 v = -1;
    // Every one of the writer's 80 entries must survive the album's 40 rounds of rewrites.
    for (int i = 0; i < 80; ++i) {
        QCOMPARE(reg.readInteger(QStringLiteral("main%1").arg(i), v), Registry::Status::Ok);
        QCOMPARE(v, i);
    }
    QString folder, music;
    QCOMPARE(reg.readString("Myimages", folder), Registry::Status::Ok);
    QCOMPARE(reg.readString("mymusic", music), Registry::Status::Ok);
    // The defaults from the last load must also survive the writer's later writes.
    QCOMPARE(folder, f.dataDir() + "/Myimages");
    QCOMPARE(music, f.dataDir() + "/love.mid");
}

QTEST_GUILESS_MAIN(TestAlbumSettings)
#include "tst_albumsettings.moc"
