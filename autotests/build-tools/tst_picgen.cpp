// datac and picgen as the build runs them: a database with question pictures is
// written without them, then drawn and moved into place, and a bad picture stops
// the build at its file and line without touching the file already in place.

#include "TestFolder.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QtTest>

namespace {

// Outcome of one child process; exitCode stays -1 unless the process finished normally, so a crash
// never satisfies a check for 0 or 1.
struct Run {
    int exitCode = -1;
    QString errors;
};

// Waits with no time limit (-1). A failed start or a crash returns the default Run with empty
// errors. Only standard error is kept, decoded as UTF-8, because that is where the checked
// messages appear.
Run run(const QString& program, const QStringList& args) {
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(-1) || p.exitStatus() != QProcess::NormalExit)
        return {};
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardError())};
}

// Tables of the database, and the first picture of aoshu1 (empty when none).
QStringList tables(const QString& file, QByteArray* picture) {
    QStringList names;
    {
        // The connection lives in its own block under a fixed name, so db and q are destroyed
        // before removeDatabase drops the name; Qt warns when a connection still in use is
        // removed.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("picgen-read"));
        db.setDatabaseName(file);
        if (db.open()) {
            names = db.tables();
            names.sort();
            QSqlQuery q(db);
            // Reads only the first row by rowid. On a failed query or an empty table, *picture is
            // left as the caller passed it, which is why callers pass an empty array.
            if (q.exec(QStringLiteral("select 题目用图 from aoshu1 order by rowid")) && q.next())
                *picture = q.value(0).toByteArray();
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("picgen-read"));
    return names;
}

} // namespace

class TestPicgen : public QObject {
    Q_OBJECT
private slots:
    void build_data();
    void build();
    void picturesNeedPicgen();
};

void TestPicgen::build_data() {
    QTest::addColumn<QString>("spec");
    QTest::addColumn<QString>("error"); // empty: drawn and moved into place
    QTest::newRow("drawn") << "count 苹果 3" << QString();
    QTest::newRow("two drawn") << "clock 3:00 9:30" << QString();
    // Reasons and accepted forms are the picture code's; picgen puts the source line in front.
    QTest::newRow("unknown kind") << "wobble 3"
                                  << "source.txt:5: error: unknown picture \"wobble\"; known kinds:";
    QTest::newRow("bad arguments") << "clock 25"
                                   << "source.txt:5: error: picture \"clock 25\": ";
}

void TestPicgen::build() {
    QFETCH(QString, spec);
    QFETCH(QString, error);
    TestFolder t;
    QVERIFY(t.writeFile(QStringLiteral("schema.sql"),
                        "create table aoshu1 (编号 integer not null, 题目 text not null, 题目用图 blob);"
                        "create table jzw (题目 text not null);"));
    QVERIFY(t.writeFile(QStringLiteral("source.txt"),
                        QStringLiteral("table aoshu1\nrow\n编号：1\n题目：数一数。\n"
                                       "题目用图：%1\ntable jzw\nrow\n题目：谜语\n")
                            .arg(spec)
                            .toUtf8()));
    const QString dir = t.programDir() + QLatin1Char('/');
    const QString unpainted = dir + QStringLiteral("unpainted.mth");
    const QString out = dir + QStringLiteral("DATA/zstz.mth");
    // Known earlier contents at the final path; a failing picgen must leave them byte for byte.
    QVERIFY(t.writeFile(QStringLiteral("DATA/zstz.mth"), "the database of the last build"));

    QDir::setCurrent(t.programDir()); // the messages name the source as it was given
    const Run datac = run(QStringLiteral(QUORVEL_DATAC),
                          {QStringLiteral("tables"), QStringLiteral("--unpainted"), unpainted,
                           dir + QStringLiteral("schema.sql"), QStringLiteral("source.txt")});
    QVERIFY2(datac.exitCode == 0, qPrintable(datac.errors));
    QByteArray picture;
    // After datac the extra unpainted_pictures table is present and the picture column is still
    // empty.
    QCOMPARE(tables(unpainted, &picture), (QStringList{QStringLiteral("aoshu1"), QStringLiteral("jzw"),
                                                       QStringLiteral("unpainted_pictures")}));
    QVERIFY(picture.isEmpty());

    const Run picgen = run(QStringLiteral(QUORVEL_PICGEN), {unpainted, out});
    // picgen removes the unpainted file whether it succeeds or fails.
    QVERIFY(!QFile::exists(unpainted));
    if (!error.isEmpty()) {
        QCOMPARE(picgen.exitCode, 1);
        QVERIFY2(picgen.errors.contains(error), qPrintable(picgen.errors));
        // Both failing rows must also show "clock H:MM", so the message carries accepted forms and
        // not only the reason.
        QVERIFY2(picgen.errors.contains(QStringLiteral("clock H:MM")), qPrintable(picgen.errors));
        QFile kept(out);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), QByteArray("the database of the last build"));
        return;
    }
    QVERIFY2(picgen.exitCode == 0, qPrintable(picgen.errors));
    // On success only the two schema tables remain. unpainted_pictures is gone, and picture now
    // holds what was drawn for the first aoshu1 row.
    QCOMPARE(tables(out, &picture), (QStringList{QStringLiteral("aoshu1"), QStringLiteral("jzw")}));
    QImage image;
    QVERIFY(image.loadFromData(picture, "PNG"));
    // Must decode as PNG and be more than 20 pixels each way, so a real drawing was stored.
    QVERIFY(image.width() > 20 && image.height() > 20);
}

// A file no picgen finishes may not carry picture descriptions.
void TestPicgen::picturesNeedPicgen() {
    // Here datac runs without --unpainted, so a picture line must be refused.
    TestFolder t;
    QVERIFY(t.writeFile(QStringLiteral("schema.sql"),
                        "create table aoshu1 (题目 text not null, 题目用图 blob);"));
    QVERIFY(
        t.writeFile(QStringLiteral("source.txt"), "table aoshu1\nrow\n题目：数一数。\n题目用图：sticks 3\n"));
    QDir::setCurrent(t.programDir());
    const QString out = t.dataDir() + QStringLiteral("/user.mat");
    const Run datac =
        run(QStringLiteral(QUORVEL_DATAC),
            {QStringLiteral("tables"), out, QStringLiteral("schema.sql"), QStringLiteral("source.txt")});
    QCOMPARE(datac.exitCode, 1);
    QVERIFY2(
        datac.errors.contains(QStringLiteral("source.txt:4: error: no pictures are drawn into this file")),
        qPrintable(datac.errors));
    QVERIFY(!QFile::exists(out));
}

QTEST_GUILESS_MAIN(TestPicgen)
#include "tst_picgen.moc"
