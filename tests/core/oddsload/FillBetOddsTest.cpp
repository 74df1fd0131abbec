#include "bets/FillBetOdds.h"
#include "bets/BetList.h"
#include "OddsFolderTest.h"
#include "pat/MeetingInfo.h"

#include <QFile>

using namespace morv;
using namespace morv::test;
using namespace Qt::Literals::StringLiterals;

namespace {

struct Bet {
    QString meeting, race, type, first, second;
    QString odds = {}; // the odds column before the fill
};

BetList listOf(const std::vector<Bet>& bets) {
    std::vector<BetRow> rows;
    for (const Bet& bet : bets) {
        BetRow row;
        row[ColMeeting] = bet.meeting;
        row[ColRace] = bet.race;
        row[ColType] = bet.type;
        row[ColFirst] = bet.first;
        row[ColSecond] = bet.second;
        row[ColOdds] = bet.odds;
        row[ColAmount] = u"100"_s;
        rows.push_back(row);
    }
    BetList list;
    list.ReplaceBetList(std::move(rows));
    return list;
}

QStringList oddsColumn(const BetList& list) {
    QStringList odds;
    for (const BetRow& row : list.rows())
        odds.append(row[ColOdds]);
    return odds;
}

MeetingInfo meeting(const QString& name, const QString& saleKind) {
    MeetingInfo m;
    m.name = name;
    m.saleKind = saleKind;
    return m;
}

class FillBetOddsTest : public OddsFolderTest {
  protected:
    // Race 11 of 中山 day 8, 12 runners, with odds easy to tell apart.
    PatRace nakayama(int day = 8) const {
        PatRace race = raceAt(6, day, 11, 12);
        race.runner(3).win = u"12.5"_s;
        race.runner(3).placeLow = u"3.1"_s;
        race.runner(3).placeHigh = u"4.7"_s;
        race.bracket(2, 5) = u"23.4"_s;
        race.pair(3, 7) = {u"45.6"_s, u"11.2"_s, u"15.0"_s};
        return race;
    }
    MeetingTable table{{meeting(u"中山８日"_s, u"1"_s)}};
};

} // namespace

TEST_F(FillBetOddsTest, EachTypeTakesItsOddsAsStored) {
    write(nakayama());
    // Numbers outside the race: 13 of 12 runners, frame 9, a horse paired with itself.
    BetList list = listOf({
        {u"中山８日"_s, u"11"_s, u"単勝"_s, u"3"_s, {}},
        {u"中山８日"_s, u"11"_s, u"複勝"_s, u"3"_s, {}},
        {u"中山８日"_s, u"11"_s, u"枠連"_s, u"2"_s, u"5"_s},
        {u"中山８日"_s, u"11"_s, u"馬連"_s, u"3"_s, u"7"_s},
        {u"中山８日"_s, u"11"_s, u"ﾜｲﾄﾞ"_s, u"3"_s, u"7"_s},
        {u"中山８日"_s, u"11"_s, u"単勝"_s, u"13"_s, {}, u"9.9"_s},
        {u"中山８日"_s, u"11"_s, u"複勝"_s, u"0"_s, {}},
        {u"中山８日"_s, u"11"_s, u"枠連"_s, u"5"_s, u"9"_s},
        {u"中山８日"_s, u"11"_s, u"馬連"_s, u"3"_s, u"13"_s},
        {u"中山８日"_s, u"11"_s, u"ﾜｲﾄﾞ"_s, u"12"_s, u"13"_s},
        {u"中山８日"_s, u"11"_s, u"馬連"_s, u"7"_s, u"7"_s},
        {u"中山８日"_s, u"11"_s, u"三連単"_s, u"3"_s, u"7"_s},
    });
    FillBetOdds(list, table, oddsDir());
    EXPECT_EQ(oddsColumn(list), QStringList({u" 12.5"_s,
                                             u"  3.1"_s,
                                             u" 23.4"_s,
                                             u"  45.6"_s,
                                             u"  11.2"_s,
                                             {},
                                             {},
                                             {},
                                             {},
                                             {},
                                             {},
                                             {}}));
}

TEST_F(FillBetOddsTest, RowsWithoutOddsFilesGetAnEmptyColumnAndBlankMeetingsAreSkipped) {
    write(nakayama());
    const PatRaceFilePaths noPairs = write(raceAt(6, 8, 10, 12));
    QFile::remove(noPairs.pairOdds);
    BetList list = listOf({
        {u"中山８日"_s, u"12"_s, u"単勝"_s, u"3"_s, {}, u"5.0"_s},
        {u"中山８日"_s, u"10"_s, u"馬連"_s, u"3"_s, u"7"_s, u"5.0"_s},
        {u" "_s, u"11"_s, u"単勝"_s, u"3"_s, {}, u"5.0"_s},
        {u"中山８日"_s, u"11"_s, u"単勝"_s, u"3"_s, {}},
    });
    FillBetOdds(list, table, oddsDir());
    EXPECT_EQ(oddsColumn(list), QStringList({{}, {}, u"5.0"_s, u" 12.5"_s}));
}

// A venue alone stands for the meeting sold on its own day, never for an advance sale, and the
// last such meeting when the table has several.
TEST_F(FillBetOddsTest, AVenueAloneTakesTheSameDayMeeting) {
    write(nakayama(8));
    PatRace advance = nakayama(1);
    advance.runner(3).win = u"99.9"_s;
    write(advance);
    PatRace earlier = nakayama(7);
    earlier.runner(3).win = u"77.7"_s;
    write(earlier);
    const Bet bet{u"中山"_s, u"11"_s, u"単勝"_s, u"3"_s, {}};

    const std::vector<std::pair<MeetingTable, QString>> cases = {
        {{{meeting(u"中山８日"_s, u"1"_s), meeting(u"中山１日"_s, u"2"_s)}}, u" 12.5"_s},
        {{{meeting(u"中山７日"_s, u"1"_s), meeting(u"中山８日"_s, u"1"_s)}}, u" 12.5"_s},
        {{{meeting(u"阪神８日"_s, u"1"_s), meeting(u"中山１日"_s, u"2"_s)}}, {}},
        {{}, {}},
    };
    for (const auto& [meetings, expected] : cases) {
        BetList list = listOf({bet});
        FillBetOdds(list, meetings, oddsDir());
        EXPECT_EQ(list.row(0)[ColOdds], expected) << meetings.meetings.size();
    }
}

// The files of a race are read once per call; rows of different races still get their own.
TEST_F(FillBetOddsTest, InterleavedRacesKeepTheirOwnOdds) {
    write(nakayama());
    PatRace race10 = raceAt(6, 8, 10, 12);
    race10.runner(3).win = u"6.6"_s;
    write(race10);
    PatRace hanshin = raceAt(9, 8, 11, 12);
    hanshin.runner(3).win = u"8.8"_s;
    write(hanshin);
    BetList list = listOf({
        {u"中山８日"_s, u"11"_s, u"単勝"_s, u"3"_s, {}},
        {u"中山８日"_s, u"10"_s, u"単勝"_s, u"3"_s, {}},
        {u"阪神８日"_s, u"11"_s, u"単勝"_s, u"3"_s, {}},
        {u"中山８日"_s, u"11"_s, u"単勝"_s, u"3"_s, {}},
        {u"中山８日"_s, u"10"_s, u"単勝"_s, u"3"_s, {}},
    });
    FillBetOdds(list, table, oddsDir());
    EXPECT_EQ(oddsColumn(list),
              QStringList({u" 12.5"_s, u"  6.6"_s, u"  8.8"_s, u" 12.5"_s, u"  6.6"_s}));
}
