#include "LedgerImport.h"

#include "Ledger.h"
#include "PLog.h"

#include "pat/MeetingInfo.h"
#include "pat/PatNames.h"
#include "pat/PSei98.h"
#include "pat/VoteLog.h"

#include <QDate>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace morv {
namespace {

// Advance sale opens at most this many days before the meeting day.
constexpr qint64 kAdvanceSaleDays = 7;

// The results file key of bet j, from the meeting day of today's table it is on: the same venue
// and sale kind, held on the submission's day, or (advance sale) within the days after it.
// Empty when the table has no such meeting day.
QString resultsKeyOf(const MeetingTable& meetings, const pLog& log, int j, const QDate& day) {
    for (const MeetingInfo& meeting : meetings.meetings) {
        if (meeting.venueHex + meeting.saleKind != log.LogMaeuri(j))
            continue;
        const QDate held = QDate::fromString(meeting.date(), QStringLiteral("yyyyMMdd"));
        const qint64 after = day.daysTo(held);
        const bool onTheDay = meeting.saleKind == kSameDaySale && after == 0;
        const bool inAdvance =
            meeting.saleKind == kAdvanceSale && after > 0 && after <= kAdvanceSaleDays;
        if (onTheDay || inAdvance)
            return ResultsFileKey(meeting, log.LogRace(j).trimmed().toInt());
    }
    return {};
}

// The payout of accepted bet j in yen, 0 when it lost; null while its race has no results file
// with a winner yet.
QVariant payoutOf(const pLog& log, int j, const QString& oddsDir, const QString& resultsKey) {
    if (resultsKey.isEmpty())
        return {};
    pSei98 results;
    if (!results.Pat_Sei(oddsDir + kPrefixKs + resultsKey) || results.Tan(1).trimmed().isEmpty())
        return {};
    return log.LogSeiHit(j, results).payback;
}

class Importer {
  public:
    Importer(QSqlDatabase db, const LedgerSources& sources) : m_db(db), m_sources(sources) {}

    bool importFile(const QString& path, LedgerImportResult& result) {
        const std::optional<VoteLog> record = ReadVoteLog(path);
        pLog log;
        if (!record || !record->time.isValid() || !log.Pat_Log(path)) {
            result.skipped << path;
            return true;
        }
        const QDate day = record->time.date();
        LedgerSubmission submission{day.toString(Qt::ISODate),
                                    record->time.toString(QStringLiteral("hh:mm")), record->receipt,
                                    record->acceptance};
        QSqlQuery insert(m_db);
        insert.prepare(QStringLiteral(
            "INSERT OR IGNORE INTO submissions (date, time, receipt, acceptance, total_yen,"
            " balance_yen) VALUES (?, ?, ?, ?, ?, ?)"));
        insert.addBindValue(submission.date);
        insert.addBindValue(submission.time);
        insert.addBindValue(submission.receipt);
        insert.addBindValue(submission.acceptance);
        insert.addBindValue(log.LogBetKei());
        insert.addBindValue(log.LogZanKin());
        if (!exec(insert))
            return false;
        const bool isNew = insert.numRowsAffected() > 0;
        QSqlQuery find(m_db);
        find.prepare(QStringLiteral("SELECT id FROM submissions WHERE date = ? AND time = ? AND"
                                    " receipt = ? AND acceptance = ?"));
        find.addBindValue(submission.date);
        find.addBindValue(submission.time);
        find.addBindValue(submission.receipt);
        find.addBindValue(submission.acceptance);
        if (!exec(find) || !find.next())
            return fail(find);
        const qint64 id = find.value(0).toLongLong();

        std::size_t k = 0;
        for (int j = 1; j <= kVoteLogBetEntries && k < record->entries.size(); ++j) {
            if (!log.LogUsed(j))
                continue;
            const VoteLogEntry& entry = record->entries[k++];
            if (isNew) {
                if (!addBet(id, log, j, entry, day))
                    return false;
                ++submission.bets;
                if (entry.accepted())
                    submission.purchasesYen += log.LogMoneyYen(j);
            }
            if (entry.accepted() && !fillPayout(id, entry.number, log, j, day, result))
                return false;
        }
        if (isNew)
            result.added.push_back(submission);
        return true;
    }

    QString error() const { return m_error; }

  private:
    bool addBet(qint64 submissionId, const pLog& log, int j, const VoteLogEntry& entry,
                const QDate& day) {
        // A bet without a results file binds a null text: coalesce keeps the column non-null.
        QSqlQuery insert(m_db);
        insert.prepare(QStringLiteral(
            "INSERT INTO bets (submission_id, number, venue_code, venue, race, type_code, type,"
            " combination, amount_yen, accepted, results_file) VALUES"
            " (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, coalesce(?, ''))"));
        insert.addBindValue(submissionId);
        insert.addBindValue(entry.number);
        insert.addBindValue(entry.venue);
        insert.addBindValue(log.LogBaba(j));
        insert.addBindValue(entry.race);
        insert.addBindValue(entry.type);
        insert.addBindValue(log.LogKind(j));
        insert.addBindValue(log.LogRen(j).trimmed());
        insert.addBindValue(log.LogMoneyYen(j));
        insert.addBindValue(entry.accepted() ? 1 : 0);
        insert.addBindValue(entry.accepted() ? resultsKeyOf(m_sources.meetings, log, j, day)
                                             : QString());
        return exec(insert);
    }

    // Fills in the payout of a bet that has none yet. The results file key found when the bet
    // was added is kept: today's table may no longer hold that meeting day.
    bool fillPayout(qint64 submissionId, int number, const pLog& log, int j, const QDate& day,
                    LedgerImportResult& result) {
        QSqlQuery find(m_db);
        find.prepare(QStringLiteral("SELECT id, results_file FROM bets WHERE submission_id = ?"
                                    " AND number = ? AND payout_yen IS NULL"));
        find.addBindValue(submissionId);
        find.addBindValue(number);
        if (!exec(find))
            return false;
        if (!find.next())
            return true;
        const qint64 betId = find.value(0).toLongLong();
        QString key = find.value(1).toString();
        if (key.isEmpty())
            key = resultsKeyOf(m_sources.meetings, log, j, day);
        const QVariant payout = payoutOf(log, j, m_sources.oddsDir, key);
        if (payout.isNull())
            return true;
        QSqlQuery update(m_db);
        update.prepare(
            QStringLiteral("UPDATE bets SET payout_yen = ?, results_file = ? WHERE id = ?"));
        update.addBindValue(payout);
        update.addBindValue(key);
        update.addBindValue(betId);
        if (!exec(update))
            return false;
        ++result.payoutsFilled;
        return true;
    }

    bool exec(QSqlQuery& query) { return query.exec() || fail(query); }
    bool fail(const QSqlQuery& query) {
        m_error = query.lastError().text();
        return false;
    }

    QSqlDatabase m_db;
    const LedgerSources& m_sources;
    QString m_error;
};

} // namespace

LedgerImportResult ImportVoteLogs(Ledger& ledger, const LedgerSources& sources) {
    LedgerImportResult result;
    QSqlDatabase db = ledger.database();
    if (!db.isOpen()) {
        result.error = ledger.path() + QStringLiteral(": the ledger is not open");
        return result;
    }
    if (!QFileInfo(sources.patDir).isDir()) {
        result.error = QStringLiteral("no PAT folder ") + sources.patDir;
        return result;
    }
    // One transaction: an import that fails part way leaves the ledger as it was.
    if (!db.transaction()) {
        result.error = ledger.path() + QStringLiteral(": ") + db.lastError().text();
        return result;
    }
    Importer importer(db, sources);
    for (const QString& path : VoteLogFiles(sources.patDir)) {
        if (!importer.importFile(path, result)) {
            db.rollback();
            result = {};
            result.error = path + QStringLiteral(": ") + importer.error();
            return result;
        }
    }
    if (!db.commit()) {
        result = {};
        result.error = db.lastError().text();
        return result;
    }
    result.ok = true;
    return result;
}

} // namespace morv
