#include "StatusPanels.h"

#include <QLocale>

namespace morv {

QString VersionPanelText() {
    return QStringLiteral("ver " MORV_VERSION);
}

QString DatePanelText(const QDate& date) {
    // The interface is Japanese throughout, so the weekday is too, whatever the system locale.
    const QString weekday =
        QLocale(QLocale::Japanese).dayName(date.dayOfWeek(), QLocale::ShortFormat);
    return QString::number(date.month()) + QStringLiteral("月") + QString::number(date.day()) +
           QStringLiteral("日 (") + weekday + u')';
}

std::vector<StatusPanel> BuildStatusPanels(const StatusTexts& texts, const QDate& today,
                                           const QStringList& meetingNames) {
    std::vector<StatusPanel> panels;
    panels.push_back({texts.mode, 0, HAlign::Left, false});
    panels.push_back({texts.stopOrVersion, 800, HAlign::Centre, true});
    panels.push_back({DatePanelText(today), 1300, HAlign::Centre, false});
    for (const QString& name : meetingNames)
        panels.push_back({name, 800, HAlign::Centre, false});
    panels.push_back({texts.totals, 1840, HAlign::Right, true});
    return panels;
}

} // namespace morv
