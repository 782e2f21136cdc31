/*
 * Builds the hub's texts: the date line in its lunar or solar form, and the feedback mail link
 * with its default address.
 */
#include "HubText.h"

#include "tools/DateCn.h"

#include <QLocale>

namespace HubText {

QString dateLine(bool lunar, const QDate& today) {
    if (lunar)
        return QStringLiteral("农历：") + DateCn::LunarGanZhi(today.year()) + QStringLiteral("年") +
               DateCn::LunarDateText(today);
    // The program speaks Chinese whatever the desktop's language: 2026/12/13.
    return QStringLiteral("阳历：") +
           QLocale(QLocale::Chinese, QLocale::China).toString(today, QLocale::ShortFormat);
}

// The address is placed as given, with no escaping, before a fixed subject and body query.
QString feedbackUrl(const QString& address) {
    return QStringLiteral("mailto:") + address +
           QStringLiteral("?subject=Quorvel……（请在此处填写您写的主题）&Body=作者您好！");
}

QString defaultFeedbackAddress() {
    return QStringLiteral("feedback@quorvel.cn");
}

} // namespace HubText
