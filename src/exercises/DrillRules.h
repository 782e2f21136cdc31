#pragma once

#include <QString>

// The drill's clock and judging.
namespace DrillRules {

// The time bar grows one pixel per tick up to this width; then time is up.
inline constexpr int BarWidth = 481;
// Pause between a right answer and the next question.
inline constexpr int AdvanceDelayMs = 300;

// Tick interval of the time bar: (grade index + 1) · 50 · level milliseconds,
// level 1 for difficulty A and 2 for B.
int tickInterval(int grade, int level);
// The bar's label: (width − 1) · 10 div 48 followed by "%"; "100%" at full width.
QString percentText(int barWidth);
bool timeUp(int barWidth);

// Left edge of the answer box over the blank of a question shown centred in
// the question box (18 pixels per GBK byte).
int answerBoxLeft(const QString& question);

// The typed text, trimmed, read as a decimal number; anything that is not one
// (an empty box included) reads as 0. Returned in a canonical form: no leading
// zeros, no trailing fraction zeros, no sign on zero ("3." → "3", "07" → "7").
QString readNumber(const QString& text);
bool sameNumber(const QString& typed, const QString& answer);

} // namespace DrillRules
