#pragma once

#include <QString>

// How a typed answer is stored and compared: with full-width operators and
// half-width digits.
namespace AnswerRules {
// Replaces up to 20 occurrences of `find`, each time the first one left; a 21st stays.
QString ReplaceSymbol(const QString& text, const QString& find, const QString& replacement);
QString NormalizeAnswer(const QString& text);
} // namespace AnswerRules
