#pragma once

#include <optional>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <vector>

// The terminal's vote log: one file "Lg-" + two digits + ".jra" for every submission it
// accepted, a single fixed-width record with the submission's time, receipt and account figures
// and up to 50 bet entries. Read as stored, numbers as numbers; display texts are built elsewhere.
namespace morv {

inline constexpr int kVoteLogBetEntries = 50;

// The acceptance result of an entry that the terminal bought.
inline const QString kVoteEntryAccepted = QStringLiteral("01");

struct VoteLogEntry {
    int number = 0;   // within the submission, from 1
    int saleKind = 0; // 1 same-day sale, 2 advance sale
    int venue = 0;    // venue code 1..10
    int race = 0;
    int type = 0; // BetType
    int first = 0;
    int second = 0;
    int units = 0;      // amount in units of 100 yen
    QString resultCode; // "01" accepted; "11", "31" and others not

    bool accepted() const { return resultCode == kVoteEntryAccepted; }
};

struct VoteLog {
    QDateTime time; // to the minute; invalid when the fields are not a date
    QString receipt;
    QString acceptance;
    qint64 totalUnits = 0;
    std::vector<VoteLogEntry> entries; // the used ones, in the order of the file
};

// The vote log at `path`; none when the file does not exist or cannot be read. A short or
// damaged record gives what it holds: fields that are not numbers read as 0.
std::optional<VoteLog> ReadVoteLog(const QString& path);

// The paths of the vote logs in `folder`, whatever the case of their names, sorted by name.
QStringList VoteLogFiles(const QString& folder);

} // namespace morv
