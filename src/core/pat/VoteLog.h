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

// Where the record keeps a field: bytes from the start of the record, or of a bet entry.
struct VoteLogField {
    qsizetype offset;
    qsizetype width;
};

// The record layout, shared by every reader of the vote log.
namespace voteLogLayout {
inline constexpr qsizetype kRecordLength = 1009;
inline constexpr VoteLogField kYear{0, 4};
inline constexpr VoteLogField kMonth{4, 2};
inline constexpr VoteLogField kDay{6, 2};
inline constexpr VoteLogField kHour{8, 2};
inline constexpr VoteLogField kMinute{10, 2};
inline constexpr VoteLogField kReceipt{12, 4};
inline constexpr VoteLogField kBetField{16, 6};
inline constexpr VoteLogField kTotalUnits{978, 6};
inline constexpr VoteLogField kRemainingBets{984, 3};
inline constexpr VoteLogField kRemainingUnits{987, 9};
inline constexpr VoteLogField kAcceptance{996, 8};

// Bet entry j (1..50) starts at entryOffset(j); its fields count from there.
inline constexpr qsizetype kEntriesOffset = 22;
inline constexpr qsizetype kEntryLength = 19;
constexpr qsizetype entryOffset(int j) {
    return kEntriesOffset + kEntryLength * (j - 1);
}
inline constexpr VoteLogField kEntryNumber{0, 3};
inline constexpr VoteLogField kEntrySaleKind{3, 1};
inline constexpr VoteLogField kEntryVenue{4, 2};
inline constexpr VoteLogField kEntryRace{6, 2};
inline constexpr VoteLogField kEntryType{8, 1};
inline constexpr VoteLogField kEntryFirst{9, 2};
inline constexpr VoteLogField kEntrySecond{11, 2};
inline constexpr VoteLogField kEntryUnits{13, 4};
inline constexpr VoteLogField kEntryResult{17, 2};
} // namespace voteLogLayout

// Entries past the submission's bets are zeros: an entry with a bet number or a bet type is used.
constexpr bool isUsedVoteEntry(int number, int type) {
    return number != 0 || type != 0;
}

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
