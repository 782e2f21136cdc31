#pragma once

#include <QString>

// The brain teasers: one question at a time, the answer on request.
namespace BrainTeaser {

// The question as the window shows it: short questions stand lower in the
// frame. Measured in GBK bytes with the closing line break, up to 80 bytes get
// two empty lines before them, 81 to 160 bytes one, longer ones none.
QString topicText(const QString& question);

// Moving through n questions (1-based): previous stops at 1, next at n.
int previous(int current, int count);
int next(int current, int count);

} // namespace BrainTeaser
