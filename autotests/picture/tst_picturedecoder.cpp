#include "picture/PictureLoader.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

namespace {

// A JPEG as a phone writes it: the picture stored sideways and an EXIF
// orientation tag saying how to turn it.
QByteArray jpegWithOrientation(const QImage& stored, quint16 orientation) {
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    stored.save(&buffer, "JPEG", 95);
    // APP1 "Exif": a big-endian TIFF header and one IFD with the orientation.
    QByteArray tiff = QByteArray::fromHex("4d4d002a00000008" // "MM", 42, IFD at 8
                                          "0001"             // one entry
                                          "0112000300000001" // orientation, SHORT, count 1
    );
    char value[4] = {0, 0, 0, 0};
    qToBigEndian(orientation, value);
    tiff.append(value, 4);
    tiff.append(QByteArray(4, '\0')); // no next IFD
    const QByteArray payload = QByteArray("Exif\0\0", 6) + tiff;
    char length[2];
    qToBigEndian(quint16(payload.size() + 2), length);
    const QByteArray app1 = QByteArray::fromHex("ffe1") + QByteArray(length, 2) + payload;
    return jpeg.left(2) + app1 + jpeg.mid(2); // right after the start marker
}

// Left half red, right half blue.
QImage halves(QSize size) {
    QImage img(size, QImage::Format_RGB32);
    img.fill(Qt::blue);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width() / 2; ++x)
            img.setPixel(x, y, qRgb(255, 0, 0));
    return img;
}

bool reddish(QRgb c) {
    return qRed(c) > 180 && qBlue(c) < 80;
}

} // namespace

class TestPictureDecoder : public QObject {
    Q_OBJECT
private slots:
    void readableTypes();
    void phonePhotosAreUpright_data();
    void phonePhotosAreUpright();
    void largePicturesAreReadAtTheBound();
    void unreadableFileIsNull();
    void loaderHandsOverPrefetchedPictures();

private:
    QTemporaryDir m_dir;
};

void TestPictureDecoder::readableTypes() {
    const QStringList s = PictureDecoder::suffixes();
    for (const char* t : {"jpg", "jpeg", "bmp", "ico", "png", "gif"})
        QVERIFY2(s.contains(QLatin1String(t)), t);
    QVERIFY(!s.contains("emf"));
    QVERIFY(!s.contains("wmf"));
}

void TestPictureDecoder::phonePhotosAreUpright_data() {
    QTest::addColumn<int>("orientation");
    QTest::addColumn<QSize>("bound");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QPoint>("redAt"); // where the stored left half ends up
    // Stored 80 × 40, red on the left.
    QTest::newRow("as stored") << 1 << QSize() << QSize(80, 40) << QPoint(5, 20);
    QTest::newRow("turned right") << 6 << QSize() << QSize(40, 80) << QPoint(20, 5);
    QTest::newRow("turned left") << 8 << QSize() << QSize(40, 80) << QPoint(20, 75);
    QTest::newRow("upside down") << 3 << QSize() << QSize(80, 40) << QPoint(75, 20);
    // The bound applies to the upright picture: 40 × 80 into 40 × 20 is 10 × 20.
    QTest::newRow("turned and bounded") << 6 << QSize(40, 20) << QSize(10, 20) << QPoint(5, 2);
}

void TestPictureDecoder::phonePhotosAreUpright() {
    QFETCH(int, orientation);
    QFETCH(QSize, bound);
    QFETCH(QSize, size);
    QFETCH(QPoint, redAt);
    const QString file = m_dir.filePath(QStringLiteral("phone%1.jpg").arg(QTest::currentDataTag()));
    QFile f(file);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(jpegWithOrientation(halves({80, 40}), quint16(orientation)));
    f.close();
    const QImage img = PictureDecoder::read(file, bound);
    QCOMPARE(img.size(), size);
    QVERIFY(reddish(img.pixel(redAt)));
}

void TestPictureDecoder::largePicturesAreReadAtTheBound() {
    const QString file = m_dir.filePath("large.jpg");
    QVERIFY(halves({3000, 2000}).save(file, "JPEG", 85));
    const QImage img = PictureDecoder::read(file, QSize(600, 600));
    QCOMPARE(img.size(), QSize(600, 400));
    QVERIFY(reddish(img.pixel(100, 200)));
    // A picture smaller than the bound keeps its size.
    QCOMPARE(PictureDecoder::read(file, QSize(4000, 4000)).size(), QSize(3000, 2000));
}

void TestPictureDecoder::unreadableFileIsNull() {
    const QString file = m_dir.filePath("broken.jpg");
    QFile f(file);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("not a picture at all");
    f.close();
    QVERIFY(PictureDecoder::read(file, {}).isNull());
    QVERIFY(PictureDecoder::read(m_dir.filePath("missing.jpg"), {}).isNull());
}

void TestPictureDecoder::loaderHandsOverPrefetchedPictures() {
    const QString a = m_dir.filePath("a.png"), b = m_dir.filePath("b.png");
    QVERIFY(halves({64, 32}).save(a));
    QVERIFY(halves({32, 64}).save(b));
    PictureLoader loader(QSize(16, 16));
    loader.prefetch(a);
    loader.prefetch(b);
    QCOMPARE(loader.take(b).size(), QSize(8, 16));
    QCOMPARE(loader.take(a).size(), QSize(16, 8)); // not kept after b was taken: read again
}

QTEST_GUILESS_MAIN(TestPictureDecoder)
#include "tst_picturedecoder.moc"
