#pragma once

#include <QString>
#include <memory>

class QLockFile;

// One running program per user: the named lock is held for the whole run.
class InstanceGuard {
public:
    virtual ~InstanceGuard() = default;
    virtual bool tryAcquire() = 0; // false: another instance holds it
    virtual void release() = 0;
};

class LockFileInstanceGuard : public InstanceGuard {
public:
    // `name` becomes <runtime folder>/<name>.lock; `folder` overrides the runtime folder.
    explicit LockFileInstanceGuard(const QString& name, const QString& folder = {});
    ~LockFileInstanceGuard() override;
    bool tryAcquire() override;
    void release() override;

private:
    std::unique_ptr<QLockFile> m_lock;
};
