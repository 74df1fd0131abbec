#pragma once

#include "../accounts/VoteLogFolder.h"

#include "accounts/Ledger.h"
#include "accounts/LedgerImport.h"
#include "pat/MeetingInfo.h"
#include "PlausibleRace.h"

#include <QSqlQuery>

namespace morv::test {

inline const QDate kLedgerMeetingDay(2024, 6, 2);

// A PAT folder whose meeting table holds 東京 of 2024-06-02 (the day of PlausibleRace's races),
// and a ledger file beside it.
class LedgerFolderTest : public VoteLogFolderTest {
  protected:
    void SetUp() override {
        VoteLogFolderTest::SetUp();
        PatMeetingDay day = meetingDay(u"東京", 2);
        day.date = kLedgerMeetingDay;
        day.meetingNumber = 3;
        writeMeetingInfo(patDir(), u'a', day);
        meetings = ReadMeetingInfo(patDir());
        ASSERT_EQ(meetings.meetings.size(), 1u);
    }

    QString ledgerPath() const { return patDir() + QStringLiteral("../Morv.db"); }

    // Writes race `race` of the meeting day into the odds folder, won by `winner` at `winYen`
    // per 100 yen; no results file when `winner` is 0.
    void writeRace(int race, int winner = 0, int winYen = 0) const {
        PatRace written = plausibleRace(12, race);
        written.date = kLedgerMeetingDay;
        written.race = race;
        if (winner != 0) {
            PatResult result;
            result.win = {{winner, 0, winYen}};
            written.result = result;
        }
        writePatRaceFiles(oddsDir(), written);
    }

    LedgerImportResult import(Ledger& ledger) const {
        LedgerImportResult result = ImportVoteLogs(ledger, {patDir(), oddsDir(), meetings});
        EXPECT_TRUE(result.ok) << result.error.toStdString();
        return result;
    }

    // The first column of the first row of `sql`.
    static QVariant scalar(Ledger& ledger, const QString& sql) {
        QSqlQuery query(ledger.database());
        EXPECT_TRUE(query.exec(sql)) << sql.toStdString();
        return query.next() ? query.value(0) : QVariant();
    }

    MeetingTable meetings;
};

// A bet on race `race` of venue `venue` sold on its own day.
inline PatVoteBet voteAt(int venue, int race, int type, int first, int second, int units,
                         int resultCode = 1) {
    PatVoteBet bet = voteOn(race, type, first, second, units, resultCode);
    bet.venue = venue;
    return bet;
}

// A submission at `time` with receipt `receipt`.
inline PatVoteLog submission(const QDateTime& time, int receipt, std::vector<PatVoteBet> bets) {
    PatVoteLog log;
    log.time = time;
    log.receipt = receipt;
    log.acceptance = QStringLiteral("%1").arg(receipt * 7, 8, 10, QLatin1Char('0'));
    log.bets = std::move(bets);
    return log;
}

} // namespace morv::test
