#include "accounts/PLog.h"

#include "VoteLogFolder.h"

#include "app/Cp932.h"
#include "pat/PSei98.h"
#include "pat/RaceOdds.h"
#include "PlausibleRace.h"

using namespace morv;
using namespace morv::test;
using namespace Qt::StringLiterals;

namespace {

QString blanks(int count) {
    return QString(count, u' ');
}

class PLogTest : public VoteLogFolderTest {
  protected:
    // The vote log of `bets` read back.
    pLog read(const PatVoteLog& log) const {
        pLog read;
        EXPECT_TRUE(read.Pat_Log(writeVoteLog(patDir(), 0, log)));
        return read;
    }
    pLog read(const std::vector<PatVoteBet>& bets) const {
        PatVoteLog log;
        log.bets = bets;
        return read(log);
    }
};

// Race 11 of 東京, twelve runners: odds of its own and, with `result`, the result of 7, 3, 5.
PatRace race11(bool result) {
    PatRace race = plausibleRace(12);
    race.runner(7).win = u"4.5"_s;
    race.runner(7).placeLow = u"1.5"_s;
    race.runner(3).placeLow = u"2.1"_s;
    race.bracket(1, 2) = u"8.8"_s;
    race.pair(5, 12).quinella = u"12.3"_s;
    race.pair(5, 12).wideLow = u"3.4"_s;
    if (result) {
        PatResult r;
        r.win = {{7, 0, 450}};
        r.place = {{7, 0, 150}, {3, 0, 230}, {5, 0, 1230}};
        r.bracket = {{1, 2, 1560}};
        r.quinella = {{5, 12, 12340}};
        r.wide = {{3, 7, 510}, {5, 7, 640}, {5, 12, 2050}};
        race.result = r;
    }
    return race;
}

TEST_F(PLogTest, SubmissionFieldsAreDecodedForDisplay) {
    PatVoteLog log;
    log.time = QDateTime(QDate(2002, 1, 14), QTime(9, 5));
    log.receipt = 12;
    log.betField = u"ABC123"_s;
    log.totalUnits = 10;
    log.remainingUnits = 123;
    log.remainingBets = 37;
    log.acceptance = u"00000345"_s;
    const pLog r = read(log);
    EXPECT_TRUE(r.LogLoaded());
    EXPECT_EQ(r.LogDate(), u"20020114");
    EXPECT_EQ(r.LogDateTime(), u"2002年 01月 14日 09時 05分");
    EXPECT_EQ(r.LogNum(), u"0012");
    EXPECT_EQ(r.LogBet(), u"ABC123");
    EXPECT_EQ(r.LogBetKei(), 1000);
    EXPECT_EQ(r.LogZanKin(), 12300);
    EXPECT_EQ(r.LogMoto(), 13300);
    EXPECT_EQ(r.LogBetZan(), u"037");
    EXPECT_EQ(r.LogUketuke(), u"00000345");
}

TEST_F(PLogTest, EntriesGiveTheirTextsByBetType) {
    struct Case {
        PatVoteBet bet;
        QString kind, combination, horse;
    };
    const std::vector<Case> cases{
        {voteOn(11, 2, 7, 0, 1), u"複勝"_s, u"   07"_s, u"07"_s},
        {voteOn(11, 2, 0, 7, 1), u"複勝"_s, u"   07"_s, u"07"_s},
        {voteOn(11, 1, 12, 0, 1), u"単勝"_s, u"   12"_s, u"12"_s},
        {voteOn(11, 3, 1, 2, 1), u"枠連"_s, u" 1-2 "_s, u"01"_s},
        {voteOn(11, 4, 5, 12, 1), u"馬連"_s, u"05-12"_s, u"05"_s},
        {voteOn(11, 5, 3, 10, 1), u"ﾜｲﾄﾞ"_s, u"03-10"_s, u"03"_s},
        {voteOn(11, 7, 3, 10, 1), QString(), QString(), u"03"_s},
    };
    std::vector<PatVoteBet> bets;
    for (const Case& c : cases)
        bets.push_back(c.bet);
    const pLog r = read(bets);
    for (int j = 1; j <= int(cases.size()); ++j) {
        const Case& c = cases[std::size_t(j - 1)];
        EXPECT_EQ(r.LogKind(j), c.kind) << j;
        EXPECT_EQ(r.LogRen(j), c.combination) << j;
        EXPECT_EQ(r.LogUma(j), c.horse) << j;
        EXPECT_EQ(r.LogNo(j), QString::number(j).rightJustified(2)) << j;
        EXPECT_TRUE(r.LogUsed(j)) << j;
    }
    EXPECT_FALSE(r.LogUsed(int(cases.size()) + 1));
}

TEST_F(PLogTest, VenueRaceAmountAndAcceptance) {
    PatVoteBet kokura = voteOn(9, 1, 3, 0, 5);
    kokura.venue = 10;
    kokura.saleKind = 2;
    PatVoteBet big = voteOn(11, 1, 3, 0, 123);
    const pLog r = read({kokura, big, voteOn(11, 1, 3, 0, 1, 11), voteOn(11, 1, 3, 0, 1, 31),
                         voteOn(11, 1, 3, 0, 1, 21), voteOn(11, 1, 3, 0, 1, 0)});
    EXPECT_EQ(r.LogBaba(1), u"小倉");
    EXPECT_EQ(r.LogBabaNo(1), u"A");
    EXPECT_EQ(r.LogMaeuri(1), u"A2");
    EXPECT_EQ(r.LogRace(1), u" 9");
    EXPECT_EQ(r.LogMoney(1), u"      500");
    EXPECT_EQ(r.LogMoneyYen(1), 500);
    EXPECT_EQ(r.LogBaba(2), u"東京");
    EXPECT_EQ(r.LogMaeuri(2), u"51");
    EXPECT_EQ(r.LogRace(2), u"11");
    EXPECT_EQ(r.LogMoney(2), u"   12,300");
    const std::vector<QString> marks{u"○"_s, u"○"_s, u"×"_s, u"×"_s, QString(), QString()};
    for (int j = 1; j <= 6; ++j)
        EXPECT_EQ(r.LogKeka(j), marks[std::size_t(j - 1)]) << j;
    EXPECT_TRUE(r.LogAccepted(1));
    EXPECT_FALSE(r.LogAccepted(3));
    // Entries past the submission's bets are zeros.
    EXPECT_EQ(r.LogMoney(7), u"        0");
    EXPECT_EQ(r.LogKeka(7), QString());
}

TEST_F(PLogTest, OddsComeFromTheReaderTheBetTypeNeeds) {
    const PatRace race = race11(false);
    writePatRaceFiles(oddsDir(), race);
    const RaceOdds odds = RaceOdds::load(oddsDir(), patRaceKey(race), false);
    const pLog r = read({voteOn(11, 1, 7, 0, 1), voteOn(11, 2, 0, 3, 1), voteOn(11, 3, 1, 2, 1),
                         voteOn(11, 4, 5, 12, 1), voteOn(11, 5, 12, 5, 1),
                         // Numbers beyond the race: never another pair's odds.
                         voteOn(11, 3, 1, 9, 1), voteOn(11, 4, 5, 13, 1)});
    EXPECT_EQ(r.LogOdds(1, odds), blanks(5) + u"  4.5"_s);
    EXPECT_EQ(r.LogOdds(2, odds), blanks(5) + u"  2.1"_s);
    EXPECT_EQ(r.LogOdds(3, odds), blanks(5) + u"  8.8"_s);
    EXPECT_EQ(r.LogOdds(4, odds), blanks(4) + u"  12.3"_s);
    EXPECT_EQ(r.LogOdds(5, odds), blanks(4) + u"   3.4"_s);
    EXPECT_EQ(r.LogOdds(6, odds), blanks(5));
    EXPECT_EQ(r.LogOdds(7, odds), blanks(4));

    RaceOdds winOnly = odds;
    winOnly.uma = pUma98();
    EXPECT_EQ(r.LogOdds(1, winOnly), blanks(5) + u"  4.5"_s);
    EXPECT_EQ(r.LogOdds(4, winOnly), QString());
    EXPECT_EQ(r.LogOdds(1, RaceOdds()), QString());
}

TEST_F(PLogTest, HitsTakeThePayoutOfTheMatchingResultEntry) {
    const PatRace race = race11(true);
    const PatRaceFilePaths files = writePatRaceFiles(oddsDir(), race);
    pSei98 results;
    ASSERT_TRUE(results.Pat_Sei(files.results));
    struct Case {
        PatVoteBet bet;
        qint64 payout; // 0: no hit
    };
    const std::vector<Case> cases{
        {voteOn(11, 1, 7, 0, 10), 450},
        {voteOn(11, 2, 3, 0, 5), 230}, // the second place entry
        {voteOn(11, 2, 0, 5, 5), 1230},
        {voteOn(11, 3, 1, 2, 2), 1560},
        {voteOn(11, 4, 5, 12, 1), 12340},
        {voteOn(11, 5, 12, 5, 1), 0}, // stored the other way round: another combination
        {voteOn(11, 5, 5, 12, 3), 2050},
        {voteOn(11, 1, 3, 0, 10), 0},
        {voteOn(11, 2, 4, 0, 10), 0},
    };
    std::vector<PatVoteBet> bets;
    for (const Case& c : cases)
        bets.push_back(c.bet);
    const pLog r = read(bets);
    for (int j = 1; j <= int(cases.size()); ++j) {
        const Case& c = cases[std::size_t(j - 1)];
        const LogHit hit = r.LogSeiHit(j, results);
        EXPECT_EQ(r.LogSei(j, results), c.payout > 0) << j;
        EXPECT_EQ(hit.payout, c.payout) << j;
        EXPECT_EQ(hit.payback, c.payout * c.bet.units) << j;
        if (c.payout == 0) {
            EXPECT_EQ(r.LogHaito(j, results), QString()) << j;
            EXPECT_EQ(r.LogBackMoney(j, results), QString()) << j;
            EXPECT_EQ(r.LogTeki(j, results), QString()) << j;
        }
    }
    EXPECT_EQ(r.LogHaito(3, results), u"1,230");
    EXPECT_EQ(r.LogBackMoney(3, results), u"6150");
    EXPECT_EQ(r.LogTeki(2, results), u"的中     230円");
    EXPECT_EQ(r.LogTeki(5, results), u"的中  12,340円");
    EXPECT_EQ(r.LogSeiHit(2, results).combination, u"03");
    EXPECT_FALSE(r.LogSei(1, pSei98()));
}

TEST_F(PLogTest, AMissingFileLeavesTheLogEmpty) {
    pLog r;
    EXPECT_FALSE(r.Pat_Log(patDir() + u"Lg-42.jra"_s));
    EXPECT_FALSE(r.LogLoaded());
    EXPECT_EQ(r.LogDate(), QString());
    EXPECT_EQ(r.LogKeka(1), QString());
    EXPECT_EQ(r.LogMoto(), 0);

    // A loaded log is emptied by the next file that is missing.
    ASSERT_TRUE(r.Pat_Log(writeVoteLog(patDir(), 1, PatVoteLog())));
    EXPECT_FALSE(r.Pat_Log(patDir() + u"Lg-42.jra"_s));
    EXPECT_EQ(r.LogDate(), QString());
}

TEST_F(PLogTest, NamesMatchWhateverTheirCase) {
    writeRecordFile(patDir() + u"lg-07.JRA"_s, voteLogRecord(PatVoteLog()));
    pLog r;
    EXPECT_TRUE(r.Pat_Log(patDir() + u"Lg-07.jra"_s));
    EXPECT_EQ(r.LogDate(), u"20240602");
}

TEST_F(PLogTest, ADamagedLogGivesWhatItHolds) {
    PatVoteLog log;
    log.bets = {voteOn(11, 4, 5, 12, 5)};
    QByteArray bytes = voteLogRecord(log);
    bytes.replace(22 + 13, 4, "0a5x"); // amount of entry 1
    bytes.replace(22 + 9, 2, "x5");    // its first number
    writeRecordFile(patDir() + u"Lg-01.jra"_s, bytes);
    pLog r;
    ASSERT_TRUE(r.Pat_Log(patDir() + u"Lg-01.jra"_s));
    EXPECT_EQ(r.LogMoneyYen(1), 0);
    EXPECT_EQ(r.LogRen(1), u"x5-12");
    EXPECT_FALSE(r.LogSei(1, pSei98()));
    for (int j : {0, 51, -3})
        EXPECT_EQ(r.LogKind(j) + r.LogMoney(j) + r.LogBabaNo(j) + r.LogRen(j), QString()) << j;

    // A field that is not ASCII is decoded from its own bytes as code page 932.
    QByteArray kanji = voteLogRecord(log);
    kanji.replace(996, 4, cp932::encode(u"受付"));
    writeRecordFile(patDir() + u"Lg-03.jra"_s, kanji);
    ASSERT_TRUE(r.Pat_Log(patDir() + u"Lg-03.jra"_s));
    EXPECT_EQ(r.LogUketuke(), u"受付0001");
    EXPECT_EQ(r.LogRen(1), u"05-12");

    // A record cut short reads as padded with blanks.
    writeRecordFile(patDir() + u"Lg-02.jra"_s, voteLogRecord(log).left(30));
    ASSERT_TRUE(r.Pat_Log(patDir() + u"Lg-02.jra"_s));
    EXPECT_EQ(r.LogDate(), u"20240602");
    EXPECT_EQ(r.LogNo(1), u" 1");
    EXPECT_EQ(r.LogKind(1), QString());
    EXPECT_EQ(r.LogUketuke(), blanks(8));
    EXPECT_EQ(r.LogZanKin(), 0);
    EXPECT_FALSE(r.LogUsed(2));
}

} // namespace
