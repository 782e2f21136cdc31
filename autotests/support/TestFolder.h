#pragma once

#include <QByteArray>
#include <QStringList>
#include <QTemporaryDir>

// A temporary program folder with a DATA folder, so a test can place exactly the
// files it needs, and the places of the fixtures, the build's DATA folder and the
// sources.
class TestFolder {
public:
    TestFolder();
    TestFolder(const TestFolder&) = delete;
    TestFolder& operator=(const TestFolder&) = delete;

    QString programDir() const;
    QString dataDir() const;

    // Copies a file of the build's DATA folder (generated content) into the
    // test's DATA folder under the same relative path.
    bool copyBuiltData(const QString& relative);
    // Builds a small SQLite database at `relative` from SQL statements.
    bool makeDatabase(const QString& relative, const QStringList& statements);
    bool writeFile(const QString& relative, const QByteArray& content);

    static QString fixture(const QString& name); // autotests/fixtures/<name>
    static QString builtData();                  // the build's DATA folder
    static QString sourceDir();                  // the project's source folder

private:
    QTemporaryDir m_dir;
};
