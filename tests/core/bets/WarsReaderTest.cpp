#include "BetFileWriter.h"
#include "BetRows.h"

#include "app/Settings.h"
#include "bets/WarsReader.h"

#include <gtest/gtest.h>

using namespace morv;
using namespace morv::test;
using namespace Qt::StringLiterals;

namespace {

Settings warsSettings() {
    Settings s;
    s.WarsKindA = 0; // 馬連
    s.WarsKindB = 1; // ﾜｲﾄﾞ
    s.WarsKindC = 1;
    s.WarsA = u"500"_s;
    s.WarsB = u"0"_s; // counts as 100
    s.WarsC = u"1200"_s;
    s.WarsKindG = 1; // 複勝
    s.WarsG = u"300"_s;
    return s;
}

BetRowStore read(const QStringList& lines, const Settings& settings) {
    WarsReader reader(WarsBets::fromSettings(settings));
    BetRowStore store(kWarsRecordLimit);
    for (const QString& line : lines)
        reader.readLine(line, store);
    return store;
}

QStringList rowsOf(const QStringList& lines, const Settings& settings = warsSettings()) {
    BetList list;
    list.ReplaceBetList(read(lines, settings).takeRows());
    return cellsOf(list);
}

const std::array<QString, 6> kThreePairs = {u" 3-12"_s, u"   36"_s, u"12-3 "_s, {}, {}, {}};

} // namespace

TEST(WarsText, PairFieldsTakeKindAndAmountFromTheSettings) {
    const QStringList lines = {u"東京 5回 8日目"_s, warsRaceLine(u"11"_s, u" 5"_s, kThreePairs)};
    EXPECT_EQ(rowsOf(lines), QStringList({
                                 u"東京８日|11|馬連|3|12||500|||"_s,
                                 u"東京８日|11|枠連|3|6||100|||"_s, // no dash: frames
                                 u"東京８日|11|ﾜｲﾄﾞ|3|12||1200|||"_s,
                             }));
}

TEST(WarsText, TheAxisBetIsReadOnlyWhenItsFlagIsOn) {
    Settings settings = warsSettings();
    settings.WarsAxisBet = true;
    const QStringList lines = {u"中山 1回 2日"_s,
                               warsRaceLine(u" 9"_s, u" 5"_s, {u" 1-2"_s, {}, {}, {}, {}, {}}),
                               warsRaceLine(u"10"_s, u"  "_s, {u" 1-2"_s, {}, {}, {}, {}, {}})};
    EXPECT_EQ(rowsOf(lines, settings), QStringList({
                                           u"中山２日|9|複勝| 5|||300|||"_s,
                                           u"中山２日| 9|馬連|1|2||500|||"_s,
                                           u"中山２日|10|馬連|1|2||500|||"_s,
                                       }));
    settings.WarsKindG = 0;
    settings.WarsG = u"0"_s;
    EXPECT_EQ(rowsOf(lines, settings).first(), u"中山２日|9|単勝| 5|||100|||"_s);
}

TEST(WarsText, ARaceLineBeforeAnyVenueIsListedUnderItsDayOrNotAtAll) {
    const QString race = warsRaceLine(u"11"_s, {}, kThreePairs);
    EXPECT_EQ(rowsOf({race}), QStringList());
    EXPECT_EQ(rowsOf({u"第5回 3日"_s, race}).first(), u"３日|11|馬連|3|12||500|||"_s);
    // Only a line whose third byte is R is a race line.
    EXPECT_EQ(rowsOf({u"東京 5回 8日"_s, race.mid(0, 2) + u'r' + race.mid(3)}), QStringList());
}

TEST(WarsText, StopsAtTheRecordLimitEvenInsideALineAndCountsTheRest) {
    Settings settings = warsSettings();
    settings.WarsAxisBet = true;
    QStringList lines{u"東京 5回 8日"_s};
    const std::array<QString, 6> six = {u" 1-2"_s, u" 1-3"_s, u" 1-4"_s,
                                        u" 1-5"_s, u" 1-6"_s, u" 1-7"_s};
    for (int i = 0; i < 200; ++i)
        lines.append(warsRaceLine(u"11"_s, u" 1"_s, six)); // seven bets a line
    const BetRowStore store = read(lines, settings);
    const std::vector<BetRow>& rows = store.rows();
    ASSERT_EQ(rows.size(), kWarsRecordLimit);
    EXPECT_EQ(store.leftOut(), 200u * 7u - kWarsRecordLimit);
    // 128 full lines give 896; the next line's axis and first three pairs make 900.
    EXPECT_EQ(rows.back()[ColFirst], u"1"_s);
    EXPECT_EQ(rows.back()[ColSecond], u"4"_s);
}
