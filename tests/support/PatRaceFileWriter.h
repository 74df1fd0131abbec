#pragma once

#include <array>
#include <optional>
#include <QByteArray>
#include <QDate>
#include <QString>
#include <vector>

// Writers of the terminal's per-race files: race card ("De-"), horse weights ("Ut-"), win/place/
// bracket odds ("Zo-"), quinella/wide odds ("Uo-") and results ("Ks-"), from plain structures.
// The record layouts are written out here on their own, apart from the readers, so that a reader
// that cuts a field from the wrong place fails its tests. A plausible race takes one line (see
// PlausibleRace.h):
//
//     PatRace race = plausibleRace(12);
//     race.runner(3).win = u"ﾄﾘｹｼ"_s;
//     const PatRaceFilePaths files = writePatRaceFiles(dir, race);
namespace morv::test {

struct PatRunner {
    QString name;   // horse name, up to 9 double-byte characters
    QString jockey; // split over the file's two jockey fields after 8 bytes
    QString weightCarried = QStringLiteral("57.0");
    int bodyWeight = 480;    // kg; 0 leaves the field blank
    int weightChange = 0;    // kg; its sign gives the sign code, 1 (+) or 2 (-)
    bool firstStart = false; // sign code 7 in place of the change's sign
    int jockeyMark = 0;      // 2 ☆, 3 ▲, 4 △, 9 scratched; 0 none
    // Odds texts as the terminal shows them ("2.3", "ﾄﾘｹｼ"), right-aligned in their fields.
    QString win, placeLow, placeHigh;
};

struct PatPairOdds {
    QString quinella, wideLow, wideHigh;
};

struct PatFinisher {
    int position = 0;
    int horse = 0;
    QString time; // the winner's time or a margin, 6 bytes
};

// A winning combination and its payout in yen per 100 yen. `first` is the horse (win, place),
// the first frame (bracket) or the first horse (quinella, wide); `second` is 0 for win and place.
struct PatPayout {
    int first = 0;
    int second = 0;
    int yen = 0;
};

// Finishers (the first 7 are written) and the payouts; entries beyond the file's fixed counts
// (3 win, 5 place, 3 bracket, 3 quinella, 6 wide) are dropped and missing ones left blank.
struct PatResult {
    QString weather = QStringLiteral("晴");
    QString going = QStringLiteral("良");
    std::vector<PatFinisher> finishers;
    std::vector<PatPayout> win, place, bracket, quinella, wide;
};

struct PatRace {
    QDate date{2024, 6, 2};
    int venue = 5;         // venue code 1..10 (5 東京)
    int meetingNumber = 3; // 回
    int dayNumber = 2;     // 日次
    int race = 11;
    QString postTime = QStringLiteral("1540"); // hhmm; blanks write a blank time
    QString oddsTime = QStringLiteral("1532"); // hhmm, the time the odds were taken
    int distance = 2400;
    QString surface = QStringLiteral("芝");
    QString direction = QStringLiteral("左");
    QString name = QStringLiteral("東京ステークス");
    QString conditions = QStringLiteral("３歳オープン　定量");
    std::vector<PatRunner> runners;      // horse h at index h - 1, at most 18
    std::array<QString, 36> bracketOdds; // by bracket pair index: (1,1), (1,2) .. (8,8)
    std::vector<PatPairOdds> pairOdds;   // by horse pair index: (1,2), (1,3) .. (n-1,n)
    std::optional<PatResult> result;     // no "Ks-" file without one

    int runnerCount() const { return int(runners.size()); }
    PatRunner& runner(int horse) { return runners.at(horse - 1); }
    // The odds of frames frame1 <= frame2.
    QString& bracket(int frame1, int frame2);
    const QString& bracket(int frame1, int frame2) const;
    // The odds of horses a and b in either order; grows pairOdds as far as the pair needs.
    PatPairOdds& pair(int a, int b);
    // The same, blank when pairOdds does not reach the pair.
    PatPairOdds pair(int a, int b) const;
};

// The file names' shared part: venue as a hexadecimal digit, last digit of the day number, race
// as a hexadecimal digit, ".jra" (race 11 of 東京 day 2 is "52B.jra").
QString patRaceKey(const PatRace& race);
// The results name's part after "Ks-": venue, last digits of year, meeting and day number, race.
QString patResultsKey(const PatRace& race);

// The single record of each file.
QByteArray raceCardRecord(const PatRace& race); // "De-", 958 bytes
QByteArray weightRecord(const PatRace& race);   // "Ut-", 270 bytes
QByteArray winOddsRecord(const PatRace& race);  // "Zo-", 828 bytes
QByteArray pairOddsRecord(const PatRace& race); // "Uo-", 3971 bytes
QByteArray resultsRecord(const PatRace& race);  // "Ks-", 714 bytes; blank without a result

struct PatRaceFilePaths {
    QString raceCard, weights, winOdds, pairOdds;
    QString results; // empty when the race has no result
};

// Writes the race's files into `folder` (created when missing); throws when it cannot.
PatRaceFilePaths writePatRaceFiles(const QString& folder, const PatRace& race);

// Writes `bytes` as the file at `path`; throws when it cannot.
void writeRecordFile(const QString& path, const QByteArray& bytes);

} // namespace morv::test
