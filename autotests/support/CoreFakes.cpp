/*
 * Keeps registry values in a plain list and matches names without regard to case. It records each
 * accepted write by name and refuses every write while writable is false.
 */
#include "CoreFakes.h"

std::optional<Registry::Value> FakeRegistry::read(const QString& name) {
    for (const RegFormat::Entry& e : entries)
        if (e.name.compare(name, Qt::CaseInsensitive) == 0)
            return e.value;
    return std::nullopt;
}

bool FakeRegistry::write(const QString& name, const Value& value) {
    if (!writable)
        return false;
    writes << name;
    for (RegFormat::Entry& e : entries) {
        if (e.name.compare(name, Qt::CaseInsensitive) == 0) {
            e.value = value;
            return true;
        }
    }
    entries.append({name, value});
    return true;
}

// Drops every case-insensitive match and reports success even when no entry matched.
bool FakeRegistry::remove(const QString& name) {
    entries.removeIf(
        [&](const RegFormat::Entry& e) { return e.name.compare(name, Qt::CaseInsensitive) == 0; });
    return true;
}
