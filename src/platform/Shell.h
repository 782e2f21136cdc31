#pragma once

#include <QString>
#include <QStringList>

// Opening files, programs and addresses the way the desktop does, and starting
// programs without waiting for them. No shell is involved: arguments are passed
// as they are.
class Shell {
public:
    virtual ~Shell() = default;
    virtual bool openUrl(const QString& url) = 0;   // mailto:, http:, file:
    virtual bool openFile(const QString& path) = 0; // with its associated program
    virtual bool startDetached(const QString& program, const QStringList& args = {}) = 0;
    // The first of the usual desktop calculators on the PATH; empty when none.
    virtual QString findCalculator() = 0;
};

class DesktopShell : public Shell {
public:
    bool openUrl(const QString& url) override;
    bool openFile(const QString& path) override;
    bool startDetached(const QString& program, const QStringList& args = {}) override;
    QString findCalculator() override;
};
