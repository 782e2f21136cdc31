/*
 * Holds the drill's timing arithmetic and answer comparison. It covers the time bar's tick
 * interval and label, the answer box's position, and a numeric reading under which two answers are
 * equal when they denote the same decimal.
 */
#include "DrillRules.h"

#include "shell/Gbk.h"

namespace DrillRules {

int tickInterval(int grade, int level) {
    // Grade index 2 at level 2 gives 3 · 50 · 2 = 300 ms per tick.
    return (grade + 1) * 50 * level;
}

QString percentText(int barWidth) {
    return QString::number((barWidth - 1) * 10 / 48) + QLatin1Char('%');
}

bool timeUp(int barWidth) {
    // Width 481 gives 480 · 10 / 48 = 100, and the label stays "100%" up to width 485.
    return percentText(barWidth) == QLatin1String("100%");
}

int answerBoxLeft(const QString& question) {
    // The question box holds "<center>", the question and a line break.
    const QString shown = QStringLiteral("<center>") + question + QStringLiteral("\r\n");
    const int length = Gbk::GbkWidth(shown);
    const int at = Gbk::GbkPos(QStringLiteral("(      "), shown);
    // With length 30 and at 10, the box starts at (756 − 540) / 2 + 180 = 288.
    return (756 - 18 * length) / 2 + 18 * at;
}

QString readNumber(const QString& text) {
    const QString t = text.trimmed();
    int i = 0;
    bool negative = false;
    if (i < t.size() && (t[i] == QLatin1Char('+') || t[i] == QLatin1Char('-'))) {
        negative = t[i] == QLatin1Char('-');
        ++i;
    }
    QString whole, fraction;
    bool point = false, digits = false;
    for (; i < t.size(); ++i) {
        const QChar c = t[i];
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
            (point ? fraction : whole) += c;
            digits = true;
        } else if (c == QLatin1Char('.') && !point) {
            point = true;
        } else {
            // A sign alone, a second point or any other character makes the text read as 0. For
            // example, "+007.500" reads as "7.5" and "-0.0" as "0".
            return QStringLiteral("0");
        }
    }
    if (!digits)
        return QStringLiteral("0");
    while (whole.size() > 1 && whole.startsWith(QLatin1Char('0')))
        whole.remove(0, 1);
    if (whole.isEmpty())
        whole = QStringLiteral("0");
    while (fraction.endsWith(QLatin1Char('0')))
        fraction.chop(1);
    QString out = fraction.isEmpty() ? whole : whole + QLatin1Char('.') + fraction;
    if (negative && out != QLatin1String("0"))
        out.prepend(QLatin1Char('-'));
    return out;
}

bool sameNumber(const QString& typed, const QString& answer) {
    return readNumber(typed) == readNumber(answer);
}

} // namespace DrillRules
