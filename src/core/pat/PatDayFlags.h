#pragma once

#include <QDateTime>
#include <QString>

// The day flags that decide how the terminal's log-in is answered, and the sales window.
namespace morv {

struct PatDayFlags {
    bool season = false;           // April to December
    bool sundayEarly = false;      // a Sunday of the season: sales open at 07:00
    bool meetingInfoFresh = false; // the meeting information was written after today's opening
};

// True from April to December.
bool isSeason(QDate today);

// True only on a Sunday of the season.
bool isSundayEarly(bool season, QDate today);

// Whether the first "Uy-?.jra" of `patDir` (by name) was last written after today at 07:00 in
// the season, at 09:00 outside it.
bool isMeetingInfoFresh(const QString& patDir, const QDateTime& now, bool season);

// Whether `now` lies between the opening (07:00 on an early Sunday, else 09:00) and 17:00, both
// ends included.
bool isInSalesWindow(const QDateTime& now, bool sundayEarly);

} // namespace morv
