#pragma once

#include "app/StatusPanel.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <vector>

namespace morv {

// The status bar texts that change while the program runs.
struct StatusTexts {
    QString mode;          // "送出モード", "テストモード" or a reservation text
    QString stopOrVersion; // "ver 1.2.6", or "送出停止" while a batch runs
    QString totals;        // the bet list's totals
};

// The version text of panel 2: "ver " and the program version.
QString VersionPanelText();

// Today's date as panel 3 shows it: "12月13日 (日)".
QString DatePanelText(const QDate& date);

// The M + 4 panels: mode, version or stop, date, one per meeting (its display name), totals.
std::vector<StatusPanel> BuildStatusPanels(const StatusTexts& texts, const QDate& today,
                                           const QStringList& meetingNames);

} // namespace morv
