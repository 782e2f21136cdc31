/*
 * Tests Album: listing a folder's pictures by suffix, picking them for a show, and joining folder
 * and file names. Each test builds a PictureFixture for its temporary folder and seeded random
 * source, and lists folders made by makeFolder.
 */
#include "PictureFixture.h"
#include "picture/Album.h"
#include "picture/PictureLoader.h"

#include <QtTest>

class TestAlbum : public QObject {
    Q_OBJECT
private slots:
    void picking_data();
    void picking();
    void listing_data();
    void listing();
    void folderWithoutPicturesKeepsTheList();
    void join_data();
    void join();
};

void TestAlbum::picking_data() {
    QTest::addColumn<int>("count");
    QTest::newRow("one picture repeats") << 1;
    QTest::newRow("two alternate") << 2;
    QTest::newRow("three") << 3;
    QTest::newRow("seven") << 7;
}

void TestAlbum::picking() {
    QFETCH(int, count);
    PictureFixture f;
    QStringList files;
    for (int i = 0; i < count; ++i)
        files << QStringLiteral("p%1.png").arg(i);
    Album album(f.app->random(), PictureDecoder::suffixes());
    QCOMPARE(album.list(f.makeFolder("pics", files)), Album::Listing::Found);

    // As the show does it: a pick when shown, then at every tick the current
    // picture becomes the last and a new one is picked, the next drawn ahead.
    QStringList shown{album.pick()};
    // This first upcoming call draws the picture that the next pick must return.
    album.upcoming();
    // With a fixed seed, 300 ticks give 301 picks, enough for every picture to come up.
    for (int tick = 0; tick < 300; ++tick) {
        album.rememberCurrentAsLast();
        const QString upcoming = album.upcoming();
        shown << album.pick();
        // The drawn picture must be what pick returns, even though upcoming already ran at the end
        // of the previous tick.
        QCOMPARE(shown.last(), upcoming);
        album.upcoming();
    }
    QSet<QString> distinct(shown.begin(), shown.end());
    QCOMPARE(distinct.size(), count); // every picture comes
    // With two or more pictures, no picture is shown twice in a row; with one picture, the same
    // name repeats.
    for (int i = 1; i < shown.size(); ++i) {
        if (count == 1)
            QCOMPARE(shown[i], files[0]);
        else
            QVERIFY2(shown[i] != shown[i - 1], qPrintable(QString::number(i)));
    }
}

void TestAlbum::listing_data() {
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QStringList>("names");
    // Names come back in this order with their case unchanged, and the suffix matches in any case.
    QTest::newRow("every readable type, any case")
        << QStringList{"a.JPG", "b.jpeg", "c.png", "d.bmp", "e.ico", "f.gif", "g.Png"}
        << QStringList{"a.JPG", "b.jpeg", "c.png", "d.bmp", "e.ico", "f.gif", "g.Png"};
    // Album filters by the suffix list it is given. Files makeFolder could not write as pictures
    // hold plain bytes, and they are listed or skipped by name alone.
    QTest::newRow("metafiles and other files are skipped")
        << QStringList{"a.emf", "b.wmf", "c.txt", "noext", "d.jpg"} << QStringList{"d.jpg"};
    QTest::newRow("sub-folders are not searched")
        << QStringList{"sub/a.jpg", "b.png"} << QStringList{"b.png"};
}

void TestAlbum::listing() {
    QFETCH(QStringList, files);
    QFETCH(QStringList, names);
    PictureFixture f;
    // makeFolder creates only the folder itself, so pics/sub must exist before "sub/a.jpg" can be
    // written into it.
    QDir().mkpath(f.path("pics/sub"));
    const QString folder = f.makeFolder("pics", files);
    Album album(f.app->random(), PictureDecoder::suffixes());
    QCOMPARE(album.list(folder), Album::Listing::Found);
    QCOMPARE(album.names(), names);
    QCOMPARE(album.folder(), folder);
}

void TestAlbum::folderWithoutPicturesKeepsTheList() {
    PictureFixture f;
    Album album(f.app->random(), PictureDecoder::suffixes());
    const QString pictures = f.makeFolder("pics", {"a.png", "b.png"});
    QCOMPARE(album.list(pictures), Album::Listing::Found);
    // A readable folder with no picture suffix reports NoPictures, and a missing folder or an
    // empty path reports Failed. Neither replaces the last good list or folder.
    QCOMPARE(album.list(f.makeFolder("empty", {"notes.txt"})), Album::Listing::NoPictures);
    QCOMPARE(album.list(f.path("missing")), Album::Listing::Failed);
    QCOMPARE(album.list(QString()), Album::Listing::Failed);
    QCOMPARE(album.names(), QStringList({"a.png", "b.png"}));
    QCOMPARE(album.folder(), pictures);
}

void TestAlbum::join_data() {
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("path");
    // The non-ASCII folder name checks that join keeps such characters as they are. A trailing
    // separator is not doubled, and the root stays a single slash.
    QTest::newRow("folder without separator") << "/home/x/相册"
                                              << "/home/x/相册/a.jpg";
    QTest::newRow("folder with a trailing separator") << "/home/x/相册/"
                                                      << "/home/x/相册/a.jpg";
    QTest::newRow("root") << "/"
                          << "/a.jpg";
}

void TestAlbum::join() {
    QFETCH(QString, folder);
    QFETCH(QString, path);
    QCOMPARE(Album::join(folder, "a.jpg"), path);
}

QTEST_MAIN(TestAlbum)
#include "tst_album.moc"
