#include "TestFolder.h"
#include "platform/Registry.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QThread>
#include <QtTest>

// A program killed while it writes must leave every file readable and keep
// every write it finished. A worker writes settings and results without end and
// is killed at random moments, round after round, for about two seconds; what
// is checked afterwards holds whatever the moments were.
class TestKillSafety : public QObject {
    Q_OBJECT
private slots:
    void killedWritersLoseNothingConfirmed();
};

void TestKillSafety::killedWritersLoseNothingConfirmed() {
    TestFolder t;
    const QString db = QStringLiteral("User/默认用户.mat");
    QVERIFY(t.copyBuiltData(db));
    const QString dbFile = t.dataDir() + QLatin1Char('/') + db;
    const QString regFile = t.programDir() + QStringLiteral("/config/quorvel.reg");

    QRandomGenerator random(20240501);
    QList<QString> confirmed;
    QElapsedTimer clock;
    clock.start();
    int rounds = 0;
    while (clock.elapsed() < 2000 && rounds < 200) {
        const QString prefix = QStringLiteral("k%1_").arg(rounds++);
        QProcess worker;
        worker.start(QStringLiteral(QUORVEL_KILLWORKER), {regFile, dbFile, prefix});
        QVERIFY(worker.waitForStarted());
        // Let it finish a few writes, then kill it somewhere inside the next ones.
        const int writes = int(random.bounded(1, 6));
        QByteArray out;
        while (out.count('\n') < writes && worker.state() == QProcess::Running) {
            worker.waitForReadyRead(5000);
            out += worker.readAllStandardOutput();
        }
        QThread::usleep(random.bounded(0, 15000));
        worker.kill();
        QVERIFY(worker.waitForFinished(5000));
        out += worker.readAllStandardOutput();
        QVERIFY2(worker.exitStatus() == QProcess::CrashExit,
                 qPrintable(QStringLiteral("worker ended by itself: %1").arg(worker.exitCode())));
        for (const QByteArray& line : out.split('\n'))
            if (!line.isEmpty())
                confirmed << prefix + QString::fromLatin1(line);
    }
    QVERIFY(rounds >= 5);
    QVERIFY(confirmed.size() >= rounds);

    // The settings file parses and holds every confirmed value.
    FileRegistry reg(regFile, regFile + QStringLiteral(".desktop"));
    for (const QString& key : confirmed) {
        QString v;
        QCOMPARE(reg.readString(key, v), Registry::Status::Ok);
        QCOMPARE(v, QStringLiteral("值%1").arg(key.section(QLatin1Char('_'), 1)));
    }
    // A new write succeeds at once and leaves no temporary file behind.
    QVERIFY(reg.writeString(QStringLiteral("after"), QStringLiteral("ok")));
    QDir dir(QFileInfo(regFile).absolutePath());
    QCOMPARE(dir.entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("quorvel.reg")});

    // The database is whole and holds every confirmed result.
    {
        QSqlDatabase sql = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("check"));
        sql.setDatabaseName(dbFile);
        QVERIFY(sql.open());
        QSqlQuery q(sql);
        QVERIFY(q.exec(QStringLiteral("pragma integrity_check")) && q.next());
        QCOMPARE(q.value(0).toString(), QStringLiteral("ok"));
        QSet<QString> stored;
        QVERIFY(q.exec(QStringLiteral("select 书籍 from Unitceshi")));
        while (q.next())
            stored.insert(q.value(0).toString());
        for (const QString& key : confirmed)
            QVERIFY2(stored.contains(key), qPrintable(key));
    }
    QSqlDatabase::removeDatabase(QStringLiteral("check"));
}

QTEST_GUILESS_MAIN(TestKillSafety)
#include "tst_killsafety.moc"
