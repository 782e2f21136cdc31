// The settings file: any content reads without a crash, and what is read is
// written back so that reading it again gives the same values.
#include "platform/Registry.h"

#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const QList<RegFormat::Entry> first = RegFormat::parse(text);
    const QString written = RegFormat::serialize(first);
    const QList<RegFormat::Entry> second = RegFormat::parse(QString::fromUtf8(written.toUtf8()));
    bool same = first.size() == second.size();
    for (qsizetype i = 0; same && i < first.size(); ++i)
        same = first[i].name == second[i].name && first[i].value == second[i].value;
    if (!same) {
        std::fprintf(stderr, "settings round trip changed the values; written:\n%s\n", qPrintable(written));
        std::abort();
    }
    // Reading back what was written changes nothing more.
    if (RegFormat::serialize(second) != written) {
        std::fprintf(stderr, "settings file not stable after one write\n");
        std::abort();
    }
    return 0;
}
