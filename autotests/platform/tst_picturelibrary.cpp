/*
 * Loads a compiled resource file, named by the QUORVEL_TEST_RCC build setting, under a library
 * name such as "Data\\sys.dll", then looks pictures up by name. The library name and the picture
 * name both match in any letter case, and a picture name may leave out its extension. An absent
 * picture or library gives a null image.
 */
#include "platform/PictureLibrary.h"

#include <QtTest>

class TestPictureLibrary : public QObject {
    Q_OBJECT
private slots:
    void namesAreCaseInsensitive_data();
    void namesAreCaseInsensitive();
    void missingLibraryIsSilent();
};

void TestPictureLibrary::namesAreCaseInsensitive_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size"); // invalid: absent
    QTest::newRow("exact") << "Star.PNG" << QSize(8, 6);
    QTest::newRow("other case") << "STAR.png" << QSize(8, 6);
    QTest::newRow("without extension") << "star" << QSize(8, 6);
    QTest::newRow("second") << "CARD01" << QSize(5, 5);
    QTest::newRow("absent") << "moon" << QSize();
}

void TestPictureLibrary::namesAreCaseInsensitive() {
    QFETCH(QString, name);
    QFETCH(QSize, size);
    PictureLibrary lib;
    QVERIFY(lib.load(QStringLiteral("Data\\sys.dll"), QStringLiteral(QUORVEL_TEST_RCC)));
    QVERIFY(lib.isLoaded(QStringLiteral("data\\SYS.dll")));
    const QImage img = lib.picture(QStringLiteral("DATA\\sys.DLL"), name);
    // A null image is mapped to an invalid QSize, so absent rows compare against QSize().
    QCOMPARE(img.isNull() ? QSize() : img.size(), size);
}

void TestPictureLibrary::missingLibraryIsSilent() {
    PictureLibrary lib;
    QVERIFY(!lib.load(QStringLiteral("none"), QStringLiteral("/no/such/file.rcc")));
    QVERIFY(lib.picture(QStringLiteral("none"), QStringLiteral("x")).isNull());
    QVERIFY(lib.names(QStringLiteral("none")).isEmpty());
}

QTEST_GUILESS_MAIN(TestPictureLibrary)
#include "tst_picturelibrary.moc"
