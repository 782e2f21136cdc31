/*
 * Tests Paths, which maps the program's backslash-style relative names onto a program folder and a
 * separate data root, and the seeding of a user data root from shipped files. resolve is checked
 * against a small tree of files with mixed-case names. seedUserDataRoot is checked against a user
 * folder that already holds one of the shipped files.
 */
#include "platform/Paths.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

class TestPaths : public QObject {
    Q_OBJECT
private slots:
    void resolve_data();
    void resolve();
    void seedingNeverOverwrites();
};

static void touch(const QString& path) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("x");
}

void TestPaths::resolve_data() {
    QTest::addColumn<QString>("relative");
    QTest::addColumn<QString>("expected"); // relative to the temporary program folder; "" = refused
    // A leading data folder name in any case is replaced by the data root, and each part is
    // matched to its spelling on disk: "DATA\\new.txt" finds New.TXT.
    QTest::newRow("data root, odd case") << "Data\\bgsnd\\ling.WAV"
                                         << "data-root/bgsnd/ling.wav";
    QTest::newRow("upper DATA") << "DATA\\new.txt"
                                << "data-root/New.TXT";
    QTest::newRow("slashes") << "data/User/selfimg/1.bmp"
                             << "data-root/user/selfimg/1.bmp";
    // A name that matches nothing keeps the caller's spelling under the data root.
    QTest::newRow("missing keeps spelling") << "DATA\\bgsnd\\Nope.WAV"
                                            << "data-root/bgsnd/Nope.WAV";
    QTest::newRow("program folder") << "picture"
                                    << "Picture";
    // A path that climbs out with .. must resolve to a null string; the empty expected value
    // stands for that.
    QTest::newRow("no escape") << "DATA\\..\\..\\etc\\passwd"
                               << "";
}

void TestPaths::resolve() {
    QFETCH(QString, relative);
    QFETCH(QString, expected);
    QTemporaryDir dir;
    touch(dir.path() + "/data-root/bgsnd/ling.wav");
    touch(dir.path() + "/data-root/New.TXT");
    touch(dir.path() + "/data-root/user/selfimg/1.bmp");
    touch(dir.path() + "/Picture");
    const Paths p(dir.path(), dir.path() + "/data-root");
    QCOMPARE(p.resolve(relative), expected.isEmpty() ? QString() : dir.path() + '/' + expected);
}

void TestPaths::seedingNeverOverwrites() {
    QTemporaryDir dir;
    touch(dir.path() + "/shipped/User/默认用户.mat");
    touch(dir.path() + "/shipped/new.txt");
    QDir().mkpath(dir.path() + "/user");
    QFile own(dir.path() + "/user/new.txt");
    QVERIFY(own.open(QIODevice::WriteOnly));
    own.write("3");
    own.close();
    // The returned root is used for the checks: the shipped User folder must appear there, while
    // the user's own new.txt, holding "3", must be left as it is.
    const QString root = Paths::seedUserDataRoot(dir.path() + "/shipped", dir.path() + "/user");
    QVERIFY(QFile::exists(root + "/User/默认用户.mat"));
    QFile f(root + "/new.txt");
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("3"));
}

QTEST_GUILESS_MAIN(TestPaths)
#include "tst_paths.moc"
