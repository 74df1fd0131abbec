#pragma once

#include <QString>
#include <QStringView>

// Names of the data files the terminal writes. Most carry the race in a key: V (venue code as a
// hexadecimal digit, "1" .. "A"), N (last digit of the day number), R (race number as a
// hexadecimal digit, "1" .. "C") and ".jra".
namespace morv {

struct MeetingInfo;

// Per-race files in the data folder (OddsDir): prefix + the race's key.
inline const QString kPrefixDe = QStringLiteral("De-"); // race card (出馬表)
inline const QString kPrefixUt = QStringLiteral("Ut-"); // horse weights (馬体重)
inline const QString kPrefixZo = QStringLiteral("Zo-"); // win, place and bracket odds (単複枠)
inline const QString kPrefixUo = QStringLiteral("Uo-"); // quinella and wide odds (馬連/ﾜｲﾄﾞ)
// Results and payouts (成績), in OddsDir: prefix + the results key.
inline const QString kPrefixKs = QStringLiteral("Ks-");
// Files of the terminal's own folder (PatDir) whose content is the terminal's business: only
// their existence is looked at.
inline const QString kPrefixTo = QStringLiteral("To-"); // per race: prefix + the race's key
inline const QString kPrefixTh = QStringLiteral("Th-"); // per day: prefix + V + two characters + N
inline const QString kPrefixWh = QStringLiteral("Wh-"); // per day, as "Th-"
inline const QString kPrefixUh = QStringLiteral("Uh-"); // per day, as "Th-"
inline const QString kPrefixKh = QStringLiteral("Kh-"); // per day, as "Th-"
inline const QString kPrefixHk = QStringLiteral("Hk-"); // per day: prefix + V + N
inline const QString kVenueGuideFile = QStringLiteral("Ka-annai.jra");
inline const QString kTitleFile = QStringLiteral("Ot-title.jra");
inline const QString kOj6File = QStringLiteral("Oj-6.jra");
// Meeting information, one file per meeting day: prefix + one of kMeetingInfoLetters.
inline const QString kPrefixUy = QStringLiteral("Uy-");
inline const QString kMeetingInfoLetters = QStringLiteral("abcdefgh");
// Vote log: prefix + two digits.
inline const QString kPrefixLg = QStringLiteral("Lg-");
inline const QString kPatFileExtension = QStringLiteral(".jra");

// 1-based character positions of V and N in a file name: in the names of the race card, weight
// and odds files, and in a results name. They tell the files of today's meeting days from older
// ones.
inline constexpr int kKeyVenuePosition = 4;
inline constexpr int kKeyDayPosition = 5;
inline constexpr int kResultsVenuePosition = 4;
inline constexpr int kResultsDayPosition = 7;

// The race number as one hexadecimal digit: 10 → "A", 12 → "C".
QString RaceHex(int race);

// V + N + R + ".jra": race 11 of 東京 day 4 gives "54B.jra".
QString PatFileKey(const MeetingInfo& meeting, int race);

// V + Y + K + N + R + ".jra", Y being the last digit of the meeting's year and K the last digit
// of its meeting number; the results file is kPrefixKs + this.
QString ResultsFileKey(const MeetingInfo& meeting, int race);

// The key of a race from a meeting's display name (東京８日): the venue code of its first two
// characters, its third character in half-width form, the race number in hexadecimal and ".jra".
// "東京８日" and 11 give "58B.jra".
QString PatFileName(QStringView meetingName, int race);

// "Uy-" + letter + ".jra".
QString MeetingInfoFileName(QChar letter);

// Whether the name of a race card, weight, odds or results file belongs to the meeting day, by
// the characters at its V and N positions; letters match whatever their case.
bool IsFileOfMeetingDay(QStringView fileName, const MeetingInfo& meeting);

} // namespace morv
