// The pictures of the knowledge tips as the build ships them: every picture an
// article of the eight collections names lies in DATA/zstz as a readable JPEG of
// the one agreed size, and no name reaches outside that folder.

#include "TestApp.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QtTest>

namespace {

const QSize kPictureSize(280, 210);

// The picture file of an article as the reading window builds it, or empty when
// the name could leave the folder.
QString pictureFile(const QDir& folder, const QString& name) {
    static const QRegularExpression bad(QStringLiteral("[/\\\\:*?\"<>|\\x00-\\x1f]"));
    if (name.isEmpty() || name.contains(bad) || name.startsWith(QLatin1Char('.')))
        return {};
    const QString file = QDir::cleanPath(folder.absoluteFilePath(name + QStringLiteral(".jpg")));
    return QFileInfo(file).absolutePath() == QDir::cleanPath(folder.absolutePath()) ? file : QString();
}

} // namespace

class TestTipPictures : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void everyNamedPicture_data();
    void everyNamedPicture();

private:
    QSqlDatabase m_db;
};

void TestTipPictures::initTestCase() {
    m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("tippictures"));
    m_db.setDatabaseName(TestApp::builtData() + QStringLiteral("/zstz.mth"));
    m_db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
    QVERIFY2(m_db.open(), qPrintable(m_db.lastError().text()));
}

void TestTipPictures::cleanupTestCase() {
    m_db.close();
    m_db = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("tippictures"));
}

void TestTipPictures::everyNamedPicture_data() {
    QTest::addColumn<QString>("table");
    QTest::addColumn<bool>("byColumn");
    for (const char* t : {"sxmj", "sxmt", "sxqt", "swrz", "txtd"})
        QTest::newRow(t) << QString::fromLatin1(t) << false;
    for (const char* t : {"shzdsx", "MathGS", "awwsm"})
        QTest::newRow(t) << QString::fromLatin1(t) << true;
}

void TestTipPictures::everyNamedPicture() {
    QFETCH(QString, table);
    QFETCH(bool, byColumn);
    const QDir folder(TestApp::builtData() + QStringLiteral("/zstz"));
    QSqlQuery q(m_db);
    QVERIFY2(q.exec(QStringLiteral("select 题目, 所用图形 from %1 order by rowid").arg(table)),
             qPrintable(q.lastError().text()));
    QStringList faults;
    int pictures = 0;
    while (q.next()) {
        const QString title = q.value(0).toString();
        // A null picture name falls back to the title; an empty one means no picture.
        const QString name = byColumn && !q.value(1).isNull() ? q.value(1).toString() : title;
        if (byColumn && name.isEmpty())
            continue;
        ++pictures;
        const QString file = pictureFile(folder, name);
        if (file.isEmpty()) {
            faults << QStringLiteral("%1: \"%2\" is no plain file name").arg(title, name);
            continue;
        }
        QImageReader reader(file);
        const QByteArray format = reader.format();
        const QImage img = reader.read();
        if (img.isNull())
            faults << QStringLiteral("%1: %2: %3").arg(title, file, reader.errorString());
        else if (img.size() != kPictureSize || format != "jpeg")
            faults << QStringLiteral("%1: %2 is %3 %4×%5")
                          .arg(title, file, QString::fromLatin1(format))
                          .arg(img.width())
                          .arg(img.height());
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    QVERIFY2(pictures >= 30, qPrintable(QStringLiteral("only %1 pictures named").arg(pictures)));
}

QTEST_GUILESS_MAIN(TestTipPictures)
#include "tst_tippictures.moc"
