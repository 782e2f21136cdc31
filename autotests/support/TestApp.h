#pragma once

#include "Fakes.h"
#include "platform/Random.h"
#include "shell/App.h"

#include <QTemporaryDir>
#include <memory>

// An App with fakes and its own temporary program folder (with a DATA folder),
// so a test can place exactly the files it needs.
class TestApp {
public:
    explicit TestApp(quint64 seed = 20261213);
    ~TestApp();

    App& app() { return *m_app; }
    App* operator->() { return m_app.get(); }
    QString programDir() const;
    QString dataDir() const;

    // Copies a file of the build's DATA folder (generated content) into the
    // test's DATA folder under the same relative path.
    bool copyBuiltData(const QString& relative);
    // Builds a small SQLite database at `relative` from SQL statements.
    bool makeDatabase(const QString& relative, const QStringList& statements);
    bool writeFile(const QString& relative, const QByteArray& content);

    FakeRegistry* registry = nullptr;
    FakeSound* sound = nullptr;
    FakeMusicDevice* music = nullptr;
    FakeShell* shell = nullptr;
    FakeDialogs* dialogs = nullptr;
    FakeHelpViewer* help = nullptr;
    FixedClock* clock = nullptr;
    FakeReportViewer* reports = nullptr;

    static QString fixture(const QString& name); // autotests/fixtures/<name>
    static QString builtData();                  // the build's DATA folder
    static QString sourceDir();                  // the project's source folder

private:
    QTemporaryDir m_dir;
    std::unique_ptr<App> m_app;
};
