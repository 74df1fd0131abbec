#include "VoteLog.h"

#include "app/FileLookup.h"
#include "app/FixedRecord.h"
#include "PatNames.h"

namespace morv {
namespace {

using namespace voteLogLayout;

// Digits as stored; anything else reads as 0.
qint64 number(const FixedRecord& record, VoteLogField field, qsizetype base = 0) {
    bool ok = false;
    const qint64 value = record.trimmed(base + field.offset, field.width).toLongLong(&ok);
    return ok && value >= 0 ? value : 0;
}

VoteLogEntry entryAt(const FixedRecord& record, qsizetype at) {
    VoteLogEntry entry;
    entry.number = int(number(record, kEntryNumber, at));
    entry.saleKind = int(number(record, kEntrySaleKind, at));
    entry.venue = int(number(record, kEntryVenue, at));
    entry.race = int(number(record, kEntryRace, at));
    entry.type = int(number(record, kEntryType, at));
    entry.first = int(number(record, kEntryFirst, at));
    entry.second = int(number(record, kEntrySecond, at));
    entry.units = int(number(record, kEntryUnits, at));
    entry.resultCode = record.text(at + kEntryResult.offset, kEntryResult.width);
    return entry;
}

} // namespace

std::optional<VoteLog> ReadVoteLog(const QString& path) {
    const std::optional<FixedRecord> record = readRecord(path, kRecordLength);
    if (!record)
        return std::nullopt;
    VoteLog log;
    const QDate date(int(number(*record, kYear)), int(number(*record, kMonth)),
                     int(number(*record, kDay)));
    const QTime time(int(number(*record, kHour)), int(number(*record, kMinute)));
    if (date.isValid() && time.isValid())
        log.time = QDateTime(date, time);
    log.receipt = record->text(kReceipt.offset, kReceipt.width);
    log.totalUnits = number(*record, kTotalUnits);
    log.acceptance = record->text(kAcceptance.offset, kAcceptance.width);
    for (int j = 1; j <= kVoteLogBetEntries; ++j) {
        VoteLogEntry entry = entryAt(*record, entryOffset(j));
        if (!isUsedVoteEntry(entry.number, entry.type))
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
