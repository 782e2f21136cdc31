#pragma once

// Stand-ins for the QtCore facilities, for tests only.

#include "platform/Clock.h"
#include "platform/Registry.h"

#include <QList>
#include <QStringList>

class FakeRegistry : public Registry {
public:
    std::optional<Value> read(const QString& name) override;
    bool write(const QString& name, const Value& value) override;
    bool remove(const QString& name) override;
    std::optional<QString> runValue() override { return run; }
    bool setRunValue(const QString& exe) override {
        run = exe;
        return true;
    }
    bool removeRunValue() override {
        run.reset();
        return true;
    }

    QList<RegFormat::Entry> entries;
    std::optional<QString> run;
    QStringList writes;   // names in the order written
    bool writable = true; // false: every write fails and changes nothing
};

class FixedClock : public Clock {
public:
    explicit FixedClock(QDateTime t = QDateTime(QDate(2026, 12, 13), QTime(9, 30))) : time(std::move(t)) {}
    QDateTime now() const override { return time; }
    QDateTime time;
};
