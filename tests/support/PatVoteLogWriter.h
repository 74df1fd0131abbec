#pragma once

#include <array>
#include <optional>
#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <vector>

// Writers of the terminal's vote log ("Lg-" + two digits + ".jra", one file per accepted
// submission) and of its vote index ("Lg-file.jra"), from plain structures:
//
//     PatVoteLog log;
//     log.bets.push_back({.race = 11, .type = 4, .first = 5, .second = 12, .units = 3});
//     writeVoteLog(dir, 0, log); // Lg-00.jra
namespace morv::test {

// One bet of a submission.
struct PatVoteBet {
    int saleKind = 1; // 1 sold on the meeting day, 2 advance sale
    int venue = 5;    // venue code 1..10 (5 東京)
    int race = 11;
    int type = 4;       // 1 単勝, 2 複勝, 3 枠連, 4 馬連, 5 ワイド
    int first = 0;      // horse or frame; 0 is written "00"
    int second = 0;     // second horse or frame; 0 for win and place bets
    int units = 1;      // amount in units of 100 yen
    int resultCode = 1; // 01 accepted, 11 or 31 not accepted
};

struct PatVoteLog {
    QDateTime time{QDate(2024, 6, 2), QTime(10, 30)};
    int receipt = 1;
    QString betField;                 // 6 characters; empty writes the bet count in 6 digits
    std::vector<PatVoteBet> bets;     // at most 50; the bet numbers 1.. are written in order
    std::optional<qint64> totalUnits; // by default the sum of the bets' units
    int remainingBets = 999;
    qint64 remainingUnits = 0; // balance after the submission, in units of 100 yen
    QString acceptance = QStringLiteral("00000001");
};

// "Lg-" + the number in two digits + ".jra".
QString voteLogFileName(int number);

// The 1009-byte record of a vote log; bet entries past the submission's bets are zeros.
QByteArray voteLogRecord(const PatVoteLog& log);

// Writes the vote log `number` (0..99) into `folder`; gives its path; throws when it cannot.
QString writeVoteLog(const QString& folder, int number, const PatVoteLog& log);

inline constexpr int kVoteIndexEntries = 100;
inline const QString kVoteIndexFileName = QStringLiteral("Lg-file.jra");

// The vote index: the date of each vote log, entry k (0-based) for "Lg-" + k.
struct PatVoteIndex {
    QDate date{2024, 6, 2};
    std::array<QDate, kVoteIndexEntries> voteDates; // an invalid date leaves the entry empty
};

// The 2623-byte record of the vote index; an empty entry is blank.
QByteArray voteIndexRecord(const PatVoteIndex& index);

// Writes "Lg-file.jra" into `folder`; gives its path; throws when it cannot.
QString writeVoteIndex(const QString& folder, const PatVoteIndex& index);

} // namespace morv::test
