#include "PatVoteLogWriter.h"

#include "RecordBytes.h"

#include <numeric>
#include <stdexcept>

namespace morv::test {
namespace {

constexpr qsizetype kVoteLogLength = 1009;
constexpr qsizetype kBetEntriesOffset = 22;
constexpr qsizetype kBetEntryLength = 19;
constexpr int kBetEntries = 50;

constexpr qsizetype kVoteIndexLength = 2623;
constexpr qsizetype kIndexEntriesOffset = 23;
constexpr qsizetype kIndexEntryLength = 26;

void putBet(RecordBytes& record, qsizetype at, int number, const PatVoteBet& bet) {
    record.putNumber(at, number, 3)
        .putNumber(at + 3, bet.saleKind, 1)
        .putNumber(at + 4, bet.venue, 2)
        .putNumber(at + 6, bet.race, 2)
        .putNumber(at + 8, bet.type, 1)
        .putNumber(at + 9, bet.first, 2)
        .putNumber(at + 11, bet.second, 2)
        .putNumber(at + 13, bet.units, 4)
        .putNumber(at + 17, bet.resultCode, 2);
}

} // namespace

QString voteLogFileName(int number) {
    return QStringLiteral("Lg-%1.jra").arg(number, 2, 10, QChar(u'0'));
}

QByteArray voteLogRecord(const PatVoteLog& log) {
    if (log.bets.size() > size_t(kBetEntries))
        throw std::invalid_argument("a vote log holds at most 50 bets");
    RecordBytes record(kVoteLogLength);
    const QDate date = log.time.date();
    const QTime time = log.time.time();
    record.putNumber(0, date.year(), 4)
        .putNumber(4, date.month(), 2)
        .putNumber(6, date.day(), 2)
        .putNumber(8, time.hour(), 2)
        .putNumber(10, time.minute(), 2)
        .putNumber(12, log.receipt, 4);
    if (log.betField.isEmpty())
        record.putNumber(16, qint64(log.bets.size()), 6);
    else
        record.put(16, log.betField.left(6));

    record.put(kBetEntriesOffset, QString(kBetEntries * kBetEntryLength, u'0'));
    for (size_t i = 0; i < log.bets.size(); ++i)
        putBet(record, kBetEntriesOffset + kBetEntryLength * qsizetype(i), int(i) + 1, log.bets[i]);

    const qint64 total = log.totalUnits.value_or(
        std::accumulate(log.bets.begin(), log.bets.end(), qint64(0),
                        [](qint64 sum, const PatVoteBet& bet) { return sum + bet.units; }));
    record.putNumber(978, total, 6)
        .putNumber(984, log.remainingBets, 3)
        .putNumber(987, log.remainingUnits, 9)
        .put(996, log.acceptance.left(8));
    return record.bytes();
}

QString writeVoteLog(const QString& folder, int number, const PatVoteLog& log) {
    return writeDataFile(folder, voteLogFileName(number), voteLogRecord(log));
}

QByteArray voteIndexRecord(const PatVoteIndex& index) {
    RecordBytes record(kVoteIndexLength);
    record.putNumber(0, index.date.year(), 4)
        .putNumber(4, index.date.month(), 2)
        .putNumber(6, index.date.day(), 2);
    for (int k = 0; k < kVoteIndexEntries; ++k) {
        const QDate& date = index.voteDates[size_t(k)];
        if (!date.isValid())
            continue;
        const qsizetype at = kIndexEntriesOffset + kIndexEntryLength * k;
        record.putNumber(at + 8, date.year(), 4)
            .putNumber(at + 12, date.month(), 2)
            .putNumber(at + 14, date.day(), 2);
    }
    return record.bytes();
}

QString writeVoteIndex(const QString& folder, const PatVoteIndex& index) {
    return writeDataFile(folder, kVoteIndexFileName, voteIndexRecord(index));
}

} // namespace morv::test
