#include "VoteLog.h"

#include "app/FileLookup.h"
#include "app/FixedRecord.h"
#include "PatNames.h"

namespace morv {
namespace {

constexpr qsizetype kRecordLength = 1009;
constexpr qsizetype kEntriesOffset = 22;
constexpr qsizetype kEntryLength = 19;

// Digits as stored; anything else reads as 0.
qint64 number(const FixedRecord& record, qsizetype offset, qsizetype width) {
    bool ok = false;
    const qint64 value = record.trimmed(offset, width).toLongLong(&ok);
    return ok && value >= 0 ? value : 0;
}

VoteLogEntry entryAt(const FixedRecord& record, qsizetype at) {
    VoteLogEntry entry;
    entry.number = int(number(record, at, 3));
    entry.saleKind = int(number(record, at + 3, 1));
    entry.venue = int(number(record, at + 4, 2));
    entry.race = int(number(record, at + 6, 2));
    entry.type = int(number(record, at + 8, 1));
    entry.first = int(number(record, at + 9, 2));
    entry.second = int(number(record, at + 11, 2));
    entry.units = int(number(record, at + 13, 4));
    entry.resultCode = record.text(at + 17, 2);
    return entry;
}

} // namespace

std::optional<VoteLog> ReadVoteLog(const QString& path) {
    const std::optional<FixedRecord> record = readRecord(path, kRecordLength);
    if (!record)
        return std::nullopt;
    VoteLog log;
    const QDate date(int(number(*record, 0, 4)), int(number(*record, 4, 2)),
                     int(number(*record, 6, 2)));
    const QTime time(int(number(*record, 8, 2)), int(number(*record, 10, 2)));
    if (date.isValid() && time.isValid())
        log.time = QDateTime(date, time);
    log.receipt = record->text(12, 4);
    log.totalUnits = number(*record, 978, 6);
    log.acceptance = record->text(996, 8);
    for (int j = 0; j < kVoteLogBetEntries; ++j) {
        VoteLogEntry entry = entryAt(*record, kEntriesOffset + kEntryLength * j);
        // Entries past the submission's bets are zeros.
        if (entry.number == 0 && entry.type == 0)
            continue;
        log.entries.push_back(std::move(entry));
    }
    return log;
}

QStringList VoteLogFiles(const QString& folder) {
    QStringList logs;
    for (const QString& path :
         findFiles(folder, kPrefixLg + QStringLiteral("??") + kPatFileExtension)) {
        const QStringView number = QStringView(path).right(6).left(2);
        if (number.front().isDigit() && number.back().isDigit())
            logs.append(path);
    }
    return logs;
}

} // namespace morv
