/*
 * Tests FileRegistry, a registry kept as a text file in the .reg export format, which keeps its
 * run value as an autostart desktop entry. Values are written and read by name with typed calls
 * that return a Status, and reads are often repeated through a fresh FileRegistry to check what
 * reached the file. Concurrency is tested by starting a helper program twice at once and by
 * killing it mid-run, and RegFormat's parse and serialize are tested on raw text. All tests share
 * one temporary folder, each with its own file name.
 */
#include "platform/Registry.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

class TestRegistry : public QObject {
    Q_OBJECT
private slots:
    void typedValuesRoundTrip();
    void wrongTypeIsAnError();
    void namesAreCaseInsensitive();
    void garbledFileIsRead_data();
    void garbledFileIsRead();
    void writeKeepsOtherValuesWrittenMeanwhile();
    void killedWriterLeavesWholeFile();
    void fileRoundTrips_data();
    void fileRoundTrips();
    void continuationNeverSwallowsTheNextValue();
    void leftoverTempFilesAreRemoved();
    void runValueIsAutostartEntry_data();
    void runValueIsAutostartEntry();

private:
    QTemporaryDir m_dir;
    // Every registry made here shares the same autostart file, autostart/q.desktop in the
    // temporary folder; only the registry file name varies.
    FileRegistry make(const QString& name = QStringLiteral("q.reg")) {
        return FileRegistry(m_dir.path() + QLatin1Char('/') + name,
                            m_dir.path() + QStringLiteral("/autostart/q.desktop"));
    }
};

void TestRegistry::typedValuesRoundTrip() {
    FileRegistry reg = make(QStringLiteral("types.reg"));
    // 156 bytes of 0x7f, to check that a long binary value reads back whole.
    const QByteArray longBin(156, '\x7f');
    QVERIFY(reg.writeBinary(QStringLiteral("state"), QByteArray::fromHex("000100000001")));
    QVERIFY(reg.writeBinary(QStringLiteral("font"), longBin));
    // The string mixes non-ASCII text, double quotes and a backslash, and all of them must survive
    // quoting in the file.
    QVERIFY(reg.writeString(QStringLiteral("bgsound"), QStringLiteral("/音乐/a \"b\" \\c.mid")));
    QVERIFY(reg.writeInteger(QStringLiteral("mybook"), -3));

    // A second instance reads the file afresh, so the checks below see what was written to disk.
    FileRegistry again = make(QStringLiteral("types.reg"));
    QByteArray b;
    QCOMPARE(again.readBinary(QStringLiteral("state"), b), Registry::Status::Ok);
    QCOMPARE(b, QByteArray::fromHex("000100000001"));
    QCOMPARE(again.readBinary(QStringLiteral("font"), b), Registry::Status::Ok);
    QCOMPARE(b, longBin);
    QString s;
    QCOMPARE(again.readString(QStringLiteral("bgsound"), s), Registry::Status::Ok);
    QCOMPARE(s, QStringLiteral("/音乐/a \"b\" \\c.mid"));
    qint32 i = 0;
    QCOMPARE(again.readInteger(QStringLiteral("mybook"), i), Registry::Status::Ok);
    QCOMPARE(i, -3);

    QFile f(again.file());
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(f.readAll());
    QVERIFY(text.contains(QStringLiteral("\"state\"=hex:00,01,00,00,00,01")));
    // -3 is stored as its 32-bit two's complement, fffffffd, and reads back signed.
    QVERIFY(text.contains(QStringLiteral("\"mybook\"=dword:fffffffd")));
}

void TestRegistry::wrongTypeIsAnError() {
    FileRegistry reg = make(QStringLiteral("wrong.reg"));
    reg.writeString(QStringLiteral("state"), QStringLiteral("x"));
    reg.writeBinary(QStringLiteral("bgsound"), QByteArray("\x01", 1));
    QByteArray b;
    QString s;
    qint32 i;
    QCOMPARE(reg.readBinary(QStringLiteral("state"), b), Registry::Status::WrongType);
    QCOMPARE(reg.readString(QStringLiteral("bgsound"), s), Registry::Status::WrongType);
    QCOMPARE(reg.readInteger(QStringLiteral("state"), i), Registry::Status::WrongType);
    // A name that was never written is Missing, not WrongType.
    QCOMPARE(reg.readInteger(QStringLiteral("none"), i), Registry::Status::Missing);
}

void TestRegistry::namesAreCaseInsensitive() {
    FileRegistry reg = make(QStringLiteral("case.reg"));
    reg.writeString(QStringLiteral("Myimages"), QStringLiteral("a"));
    // The same name in another case: the second write replaces the first value instead of adding a
    // new one.
    reg.writeString(QStringLiteral("MYIMAGES"), QStringLiteral("b"));
    QString s;
    QCOMPARE(reg.readString(QStringLiteral("myimages"), s), Registry::Status::Ok);
    QCOMPARE(s, QStringLiteral("b"));
    QVERIFY(reg.remove(QStringLiteral("myImages")));
    QVERIFY(!reg.exists(QStringLiteral("Myimages")));
}

void TestRegistry::garbledFileIsRead_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("readable"); // the value name that must still read as a string
    QTest::newRow("truncated") << QByteArray(
                                      "Windows Registry Editor Version 5.00\n\n[HKEY_CURRENT_USER\\software\\"
                                      "tamblin\\quorvel]\n\"bgsound\"=\"ok\"\n\"state\"=hex:00,0")
                               << "bgsound";
    QTest::newRow("garbage") << QByteArray(
                                    "\xff\xfe garbage\n[HKEY_CURRENT_USER\\software\\tamblin\\quorvel]\n"
                                    "nonsense line\n\"x\"=dword:zz\n\"bgsound\"=\"ok\"\n")
                             << "bgsound";
    // Values under a different key are ignored, so nothing is readable.
    QTest::newRow("other key") << QByteArray("[HKEY_CURRENT_USER\\other]\n\"bgsound\"=\"no\"\n") << "";
    QTest::newRow("empty") << QByteArray() << "";
}

void TestRegistry::garbledFileIsRead() {
    QFETCH(QByteArray, content);
    QFETCH(QString, readable);
    const QString name =
        QStringLiteral("garbled-%1.reg").arg(QTest::currentDataTag()).replace(QLatin1Char(' '), '_');
    QFile f(m_dir.path() + QLatin1Char('/') + name);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(content);
    f.close();
    FileRegistry reg = make(name);
    QByteArray b;
    // In every row state is Missing, so the truncated hex line in the first row yields no value at
    // all.
    QCOMPARE(reg.readBinary(QStringLiteral("state"), b), Registry::Status::Missing);
    QString s;
    if (!readable.isEmpty()) {
        QCOMPARE(reg.readString(readable, s), Registry::Status::Ok);
        QCOMPARE(s, QStringLiteral("ok"));
    } else {
        QCOMPARE(reg.readString(QStringLiteral("bgsound"), s), Registry::Status::Missing);
    }
    // A write repairs the file into clean syntax and keeps what could be read.
    QVERIFY(reg.writeInteger(QStringLiteral("mybook"), 2));
    qint32 i = 0;
    // Read back through a new instance, so the value must be in the repaired file.
    QCOMPARE(make(name).readInteger(QStringLiteral("mybook"), i), Registry::Status::Ok);
    QCOMPARE(i, 2);
}

void TestRegistry::writeKeepsOtherValuesWrittenMeanwhile() {
    // Two programs write the same file: each write re-reads under the lock, so
    // neither loses the other's values.
    const QString file = m_dir.path() + QStringLiteral("/shared.reg");
    // QUORVEL_REGWRITER is the build path of the helper program; each copy gets the shared file,
    // its own prefix p0_ or p1_, and a count of 40.
    const QString helper = QStringLiteral(QUORVEL_REGWRITER);
    QList<QProcess*> procs;
    for (int p = 0; p < 2; ++p) {
        auto* proc = new QProcess(this);
        proc->start(helper, {file, QStringLiteral("p%1_").arg(p), QStringLiteral("40")});
        procs << proc;
    }
    for (QProcess* p : procs) {
        // Each helper must end within 60 s with exit code 0, which it returns only when every
        // write succeeded.
        QVERIFY(p->waitForFinished(60000));
        QCOMPARE(p->exitCode(), 0);
    }
    FileRegistry reg(file, m_dir.path() + QStringLiteral("/a.desktop"));
    for (int p = 0; p < 2; ++p)
        for (int i = 0; i < 40; ++i) {
            qint32 v = -1;
            QCOMPARE(reg.readInteger(QStringLiteral("p%1_%2").arg(p).arg(i), v), Registry::Status::Ok);
            QCOMPARE(v, i);
        }
    // No temporary or lock file is left beside it.
    QDir d(m_dir.path());
    // Hidden is included so that dot-files beside the registry are counted too; only the registry
    // file itself may match.
    QCOMPARE(d.entryList({QStringLiteral("shared.reg*")}, QDir::Files | QDir::Hidden),
             QStringList{"shared.reg"});
}

void TestRegistry::killedWriterLeavesWholeFile() {
    // A writer killed at any moment leaves either the old or the new file, never
    // half of one, and its lock does not block the next writer.
    const QString file = m_dir.path() + QStringLiteral("/killed.reg");
    // Each round uses its own prefix, k0_ to k4_, and asks for 100000 writes so the helper is
    // still writing when it is killed.
    for (int round = 0; round < 5; ++round) {
        QProcess proc;
        proc.start(QStringLiteral(QUORVEL_REGWRITER),
                   {file, QStringLiteral("k%1_").arg(round), QStringLiteral("100000")});
        QVERIFY(proc.waitForStarted());
        FileRegistry probe(file, m_dir.path() + QStringLiteral("/k.desktop"));
        // Waits until the first value has reached the file, then a further 10, 30, 50, 70 or 90
        // ms, so the kill lands at a different point in each round.
        QTRY_VERIFY_WITH_TIMEOUT(probe.exists(QStringLiteral("k%1_0").arg(round)), 20000);
        QTest::qWait(10 + 20 * round);
        proc.kill();
        proc.waitForFinished();
        FileRegistry reg(file, m_dir.path() + QStringLiteral("/k.desktop"));
        int present = 0;
        // The helper writes in index order, so what survives must be an unbroken run from 0 with
        // each value equal to its index; the loop stops at the first missing one.
        for (int i = 0; i < 100000; ++i) {
            qint32 v = -1;
            if (reg.readInteger(QStringLiteral("k%1_%2").arg(round).arg(i), v) != Registry::Status::Ok)
                break;
            QCOMPARE(v, i);
            ++present;
        }
        QVERIFY(present > 0);
        // A write must finish in under 4 s after the kill, which shows the killed helper's lock
        // did not hold it up.
        QElapsedTimer t;
        t.start();
        QVERIFY(reg.writeString(QStringLiteral("after"), QStringLiteral("ok")));
        QVERIFY(t.elapsed() < 4000);
        QString s;
        QCOMPARE(reg.readString(QStringLiteral("after"), s), Registry::Status::Ok);
    }
}

// The header a well-formed file starts with, used to build the raw texts below.
static const QByteArray kHeader("Windows Registry Editor Version 5.00\n\n"
                                "[HKEY_CURRENT_USER\\software\\tamblin\\quorvel]\n");

void TestRegistry::fileRoundTrips_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("continuation with trailing space")
        << kHeader + "\"x\"=hex(2):41,00,\\ \n\"mymusic\"=\"/home/kid/song.mid\"\n";
    QTest::newRow("continuation at the end") << kHeader + "\"x\"=hex:01,02,\\";
    QTest::newRow("dangling continuation before a key")
        << kHeader + "\"x\"=hex:01,\\\n[HKEY_CURRENT_USER\\other]\n\"y\"=\"no\"\n";
    QTest::newRow("long other type") << kHeader + "\"e\"=HEX(0002):" + QByteArray("41,00,").repeated(30) +
                                            "00,00\n";
    QTest::newRow("odd names and strings")
        << kHeader +
               "\"a\\\"b\\\\\"=\"line\\nnext\\r\\\\\"\n\"=hex\"=\"x\\\\\"\n\"\\u00e9\\t\"=dword:0000002a\n";
    QTest::newRow("duplicates in two cases")
        << kHeader + "\"Mybook\"=dword:00000001\n\"MYBOOK\"=dword:00000002\n";
    // Malformed bytes, with signs, a 0x prefix or an empty item, must be read the same way each
    // time.
    QTest::newRow("signs in a byte") << kHeader + "\"b\"=hex:+f,-1,0x\n\"c\"=hex:0a,,0b\n";
}

// Reading, writing and reading again gives the same values: a write never
// changes or drops what was read.
void TestRegistry::fileRoundTrips() {
    QFETCH(QByteArray, content);
    // Only the two parses are compared, so a row passes whatever the first parse makes of odd
    // text, as long as serializing and parsing again keeps it.
    const QList<RegFormat::Entry> first = RegFormat::parse(QString::fromUtf8(content));
    const QList<RegFormat::Entry> second =
        RegFormat::parse(QString::fromUtf8(RegFormat::serialize(first).toUtf8()));
    QCOMPARE(second.size(), first.size());
    for (qsizetype i = 0; i < first.size(); ++i) {
        QCOMPARE(second[i].name, first[i].name);
        QVERIFY2(second[i].value == first[i].value, qPrintable(first[i].name));
    }
}

void TestRegistry::continuationNeverSwallowsTheNextValue() {
    // A hex list ending in "\ " once took the next line into it on the next
    // write, and the album's music fell back to the default.
    const QString name = QStringLiteral("swallow.reg");
    QFile f(m_dir.path() + QLatin1Char('/') + name);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(kHeader + "\"x\"=hex(2):41,00,\\ \n\"mymusic\"=\"/home/kid/song.mid\"\n");
    f.close();
    // Three rounds, each with a fresh instance: every round after the first reads the file as
    // rewritten by the previous round's write.
    for (int start = 0; start < 3; ++start) {
        FileRegistry reg = make(name);
        QString s;
        QCOMPARE(reg.readString(QStringLiteral("mymusic"), s), Registry::Status::Ok);
        QCOMPARE(s, QStringLiteral("/home/kid/song.mid"));
        const auto x = reg.read(QStringLiteral("x"));
        QVERIFY(x.has_value());
        QCOMPARE(x->type, Registry::Type::Other);
        // The value before the broken continuation is kept as an Other entry whose text has lost
        // the trailing comma and backslash.
        QCOMPARE(x->string, QStringLiteral("hex(2):41,00"));
        QVERIFY(reg.writeInteger(QStringLiteral("mybook"), start));
    }
}

void TestRegistry::leftoverTempFilesAreRemoved() {
    FileRegistry reg = make(QStringLiteral("temp.reg"));
    QVERIFY(reg.writeInteger(QStringLiteral("mybook"), 1));
    QDir d(m_dir.path());
    for (const char* n :
         {"temp.reg.aB3dE9", "temp.reg.ZZZZZZ", "temp.reg.keep", "temp.reg.b@d123", "other.reg.aB3dE9"}) {
        // Opening each file for writing creates it empty; the QFile closes at the end of each
        // pass.
        QFile f(d.filePath(QString::fromLatin1(n)));
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    QVERIFY(reg.writeInteger(QStringLiteral("mybook"), 2));
    QStringList left = d.entryList({QStringLiteral("*.reg.*")}, QDir::Files | QDir::Hidden);
    left.sort();
    // The write is expected to remove temp.reg.aB3dE9 and temp.reg.ZZZZZZ, whose suffixes are six
    // letters or digits after this registry's name, and to keep the four-letter suffix, the suffix
    // with @, and the file beside other.reg.
    QCOMPARE(left, (QStringList{"other.reg.aB3dE9", "temp.reg.b@d123", "temp.reg.keep"}));
    qint32 v = 0;
    QCOMPARE(reg.readInteger(QStringLiteral("mybook"), v), Registry::Status::Ok);
    QCOMPARE(v, 2);
}

void TestRegistry::runValueIsAutostartEntry_data() {
    QTest::addColumn<QString>("exe");
    QTest::addColumn<QByteArray>("exec"); // the Exec= line as a desktop launcher reads it
    QTest::newRow("plain") << QStringLiteral("/opt/quorvel/Quorvel")
                           << QByteArray("Exec=\"/opt/quorvel/Quorvel\"");
    QTest::newRow("quotes and space") << QStringLiteral("/opt/my \"apps\"/Quorvel")
                                      << QByteArray("Exec=\"/opt/my \\\\\"apps\\\\\"/Quorvel\"");
    QTest::newRow("percent and backslash")
        << QStringLiteral("/opt/100%\\x/Quorvel") << QByteArray("Exec=\"/opt/100%%\\\\\\\\x/Quorvel\"");
    QTest::newRow("dollar and back quote")
        << QStringLiteral("/opt/$HOME`/Quorvel") << QByteArray("Exec=\"/opt/\\\\$HOME\\\\`/Quorvel\"");
    QTest::newRow("new line") << QStringLiteral("/opt/a\nb/Quorvel")
                              << QByteArray("Exec=\"/opt/a\\nb/Quorvel\"");
}

void TestRegistry::runValueIsAutostartEntry() {
    QFETCH(QString, exe);
    QFETCH(QByteArray, exec);
    FileRegistry reg = make(QStringLiteral("run.reg"));
    // All rows share run.reg and q.desktop, so each row starts without a run value only because
    // the row before removed it.
    QVERIFY(!reg.runValue().has_value());
    QVERIFY(reg.setRunValue(exe));
    QCOMPARE(reg.runValue().value_or(QString()), exe);
    QFile f(m_dir.path() + QStringLiteral("/autostart/q.desktop"));
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = f.readAll().split('\n');
    QCOMPARE(lines.value(0), QByteArray("[Desktop Entry]"));
    QVERIFY2(lines.contains(exec), qPrintable(QStringLiteral("expected %1").arg(QString::fromUtf8(exec))));
    QVERIFY(reg.removeRunValue());
    QVERIFY(!reg.runValue().has_value());
    QVERIFY(reg.removeRunValue()); // removing twice is fine
}

QTEST_GUILESS_MAIN(TestRegistry)
#include "tst_registry.moc"
