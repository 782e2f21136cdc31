#pragma once

#include <QDate>
#include <QString>

namespace HubText {
// "农历：" + year name + "年" + lunar date, or "阳历：" + the short date.
QString dateLine(bool lunar, const QDate& today);
// The feedback mail of the help menu, to the configured address.
QString feedbackUrl(const QString& address);
QString defaultFeedbackAddress();
} // namespace HubText
