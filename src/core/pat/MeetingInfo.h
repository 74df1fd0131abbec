#pragma once

#include <array>
#include <QString>
#include <QtGlobal>
#include <vector>

// The meeting table: the terminal's meeting days of today (and of advance sale), read from its
// meeting-information files "Uy-a.jra" .. "Uy-h.jra", one record of 652 bytes each.
namespace morv {

inline constexpr int kMaxMeetings = 8;
inline constexpr int kRacesPerMeeting = 12;
inline constexpr int kMaxRunners = 18;
inline constexpr int kFrameCount = 8;

// The race status digits with a meaning of their own; every other digit marks a race on sale.
inline constexpr int kRaceStatusNone = 0;
inline constexpr int kRaceStatusClosed = 2;

// One race of a meeting day as the meeting-information file describes it. Status digits are kept
// as one-character texts; a character that is not a digit reads as "0" (no runner, no race).
struct MeetingRace {
    int status = kRaceStatusNone;                 // 2 closed, 0 no race, any other digit on sale
    std::array<QString, kMaxRunners> horseStatus; // per horse 1..18: "0" none, "5"/"7" buyable
    std::array<QString, kFrameCount> frameStatus; // per frame 1..8: "5"/"7" buyable
    std::array<QString, kFrameCount> framePairStatus; // per frame: bracket bet on the same frame
    int runners = 0;    // the highest horse number whose status is not "0"
    int frameKind = -1; // 0 up to 8 runners, 1 or 2 for 9 runners, 1 for 10 to 18, -1 no runner
};

// Sale kinds of a meeting day.
inline const QString kSameDaySale = QStringLiteral("1");
inline const QString kAdvanceSale = QStringLiteral("2");

struct MeetingInfo {
    QString name;         // venue name + day digit in full width + "日", e.g. 中山８日
    QString venueHex;     // the venue code as one hexadecimal digit, "1" .. "A"; "0" unknown
    QString meetingDigit; // last digit of the meeting number (回)
    QString dayDigit;     // last digit of the day number (日次)
    QString position;     // 1-based number of the entry in the table, as text
    QString filePath;     // the meeting-information file the entry was read from
    QString year, month, day;
    QString saleKind; // "1" sale on the meeting day itself, "2" advance sale
    int closedRaces = 0;
    std::array<MeetingRace, kRacesPerMeeting> races; // race k at index k - 1

    // The eight digits yyyymmdd.
    QString date() const { return year + month + day; }
    // Race `number` 1..12.
    const MeetingRace& race(int number) const { return races.at(number - 1); }
    // Whether a venue alone ("中山") may stand for this meeting: it is sold on its own day and
    // its name begins with the venue.
    bool isSameDayMeetingOf(QStringView venue) const {
        return saleKind == kSameDaySale && name.startsWith(venue);
    }
};

struct MeetingTable {
    std::vector<MeetingInfo> meetings; // at most kMaxMeetings, in the order of the letters a..h
    // The account figures of the last file read.
    qint64 purchasable = 0; // in units of 100 yen
    qint64 bankBalance = 0; // in yen
    // Why the terminal's folder could not be listed ("PATH: no such folder"); empty when it
    // was. A folder that cannot be read is no folder without meeting days.
    QString folderError = {};
};

// Reads the meeting-information files of the terminal's folder anew; files that do not exist are
// skipped, names match whatever the case of their letters. A folder that cannot be listed gives
// an empty table that says why.
MeetingTable ReadMeetingInfo(const QString& patDir);

} // namespace morv
