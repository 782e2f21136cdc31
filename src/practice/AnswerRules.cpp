/*
 * Normalizes a typed answer by applying a fixed table of single-character substitutions in order,
 * each through a bounded replace loop.
 */
#include "AnswerRules.h"

namespace AnswerRules {

QString ReplaceSymbol(const QString& text, const QString& find, const QString& replacement) {
    QString t = text;
    if (find.isEmpty())
        return t;
    // Each pass replaces the first occurrence left, so "1,2,3" takes two passes. The cap also ends
    // the loop when the replacement itself contains `find`.
    for (int i = 0; i < 20; ++i) {
        const qsizetype at = t.indexOf(find);
        if (at < 0)
            break;
        t.replace(at, find.size(), replacement);
    }
    return t;
}

QString NormalizeAnswer(const QString& text) {
    static const char16_t* const pairs[][2] = {
        {u",", u"，"}, {u"-", u"－"}, {u"+", u"＋"}, {u"=", u"＝"}, {u"*", u"×"},  {u"：", u"∶"},
        {u"/", u"÷"},  {u"％", u"%"}, {u">", u"＞"}, {u"<", u"＜"}, {u"１", u"1"}, {u"２", u"2"},
        {u"３", u"3"}, {u"４", u"4"}, {u"５", u"5"}, {u"６", u"6"}, {u"７", u"7"}, {u"８", u"8"},
        {u"９", u"9"}, {u"０", u"0"}, {u"。", u"."},
    };
    QString t = text;
    // The pairs are applied in table order, so each pair sees the results of the ones before it.
    for (const auto& p : pairs)
        t = ReplaceSymbol(t, QString::fromUtf16(p[0]), QString::fromUtf16(p[1]));
    return t;
}

} // namespace AnswerRules
