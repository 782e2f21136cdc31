#include "TestApp.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

TestApp::TestApp(quint64 seed) {
    QDir(m_dir.path()).mkpath(QStringLiteral("DATA/User/selfimg"));
    QDir(m_dir.path()).mkpath(QStringLiteral("DATA/bgsnd"));
    Services s;
    auto reg = std::make_unique<FakeRegistry>();
    auto snd = std::make_unique<FakeSound>();
    auto mus = std::make_unique<FakeMusicDevice>();
    auto sh = std::make_unique<FakeShell>();
    auto dlg = std::make_unique<FakeDialogs>();
    auto hlp = std::make_unique<FakeHelpViewer>();
    auto clk = std::make_unique<FixedClock>();
    registry = reg.get();
    sound = snd.get();
    music = mus.get();
    shell = sh.get();
    dialogs = dlg.get();
    help = hlp.get();
    clock = clk.get();
    s.registry = std::move(reg);
    s.sound = std::move(snd);
    s.music = std::move(mus);
    s.shell = std::move(sh);
    s.dialogs = std::move(dlg);
    s.help = std::move(hlp);
    s.clock = std::move(clk);
    s.random = std::make_unique<SeededRandom>(seed);
    auto rep = std::make_unique<FakeReportViewer>();
    reports = rep.get();
    s.reports = std::move(rep);
    s.executable = m_dir.path() + QStringLiteral("/Quorvel");
    m_app = std::make_unique<App>(Paths(m_dir.path(), m_dir.path() + QStringLiteral("/DATA")), std::move(s));
}

TestApp::~TestApp() = default;

QString TestApp::programDir() const {
    return m_dir.path();
}
QString TestApp::dataDir() const {
    return m_dir.path() + QStringLiteral("/DATA");
}

QString TestApp::fixture(const QString& name) {
    return qEnvironmentVariable("QUORVEL_FIXTURES") + QLatin1Char('/') + name;
}
QString TestApp::builtData() {
    return qEnvironmentVariable("QUORVEL_BUILD_DATA");
}
QString TestApp::sourceDir() {
    return qEnvironmentVariable("QUORVEL_SOURCE_DIR");
}

bool TestApp::copyBuiltData(const QString& relative) {
    const QString src = builtData() + QLatin1Char('/') + relative;
    const QString dst = dataDir() + QLatin1Char('/') + relative;
    QDir().mkpath(QFileInfo(dst).absolutePath());
    QFile::remove(dst);
    return QFile::copy(src, dst) && QFile(dst).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
}

bool TestApp::writeFile(const QString& relative, const QByteArray& content) {
    const QString dst = m_dir.path() + QLatin1Char('/') + relative;
    QDir().mkpath(QFileInfo(dst).absolutePath());
    QFile f(dst);
    return f.open(QIODevice::WriteOnly) && f.write(content) == content.size();
}

bool TestApp::makeDatabase(const QString& relative, const QStringList& statements) {
    const QString file = m_dir.path() + QLatin1Char('/') + relative;
    QDir().mkpath(QFileInfo(file).absolutePath());
    bool ok = true;
    {
        QSqlDatabase db =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("testapp-make"));
        db.setDatabaseName(file);
        ok = db.open();
        QSqlQuery q(db);
        for (const QString& s : statements) {
            if (!q.exec(s)) {
                qWarning("makeDatabase: %s: %s", qPrintable(s), qPrintable(q.lastError().text()));
                ok = false;
            }
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("testapp-make"));
    return ok;
}
