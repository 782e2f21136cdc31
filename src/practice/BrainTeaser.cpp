/*
 * Builds a brain-teaser question's display text and moves a 1-based position through the
 * questions, holding it between the first and the last.
 */
#include "BrainTeaser.h"

#include "shell/Gbk.h"

namespace BrainTeaser {

QString topicText(const QString& question) {
    QString t = question;
    t.replace(QLatin1String("\r\n"), QLatin1String("\r"));
    t.replace(QLatin1Char('\n'), QLatin1Char('\r'));
    // Line breaks become single \r first, so each counts once: a 30-byte question measures 32 and
    // gets "\r\r" before it.
    const int bytes = Gbk::GbkWidth(t) + 2; // with its closing line break
    if (bytes <= 80)
        return QStringLiteral("\r\r") + t;
    if (bytes <= 160)
        return QStringLiteral("\r") + t;
    return t;
}

int previous(int current, int count) {
    if (count <= 0)
        return 0;
    return qBound(1, current - 1, count);
}

int next(int current, int count) {
    if (count <= 0)
        return 0;
    return qBound(1, current + 1, count);
}

} // namespace BrainTeaser
