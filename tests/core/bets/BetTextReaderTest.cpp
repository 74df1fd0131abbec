#include "BetRows.h"

#include "bets/BetTextReader.h"

#include <gtest/gtest.h>

using namespace morv;
using namespace morv::test;
using namespace Qt::StringLiterals;

namespace {

QStringList rowsOf(const QStringList& lines, BetTextFormat format = BetTextFormat::Bet) {
    BetList list;
    list.ReplaceBetList(rowsFromRecords(readBetText(lines, format)));
    return cellsOf(list);
}

} // namespace

TEST(BetText, ReadsTheBetsOfEachLine) {
    const struct {
        QStringList lines;
        QStringList rows;
    } cases[] = {
        {{u"東京 02年 01月 14日 5回 8日"_s, u"11R 馬連 3-5 12.5 1000"_s, u"12R 単勝 7 3.4 500"_s},
         {u"東京８日|11|馬連|3|5|12.5|1000|||"_s, u"東京８日|12|単勝|7||3.4|500|||"_s}},
        // A flow: the axis against each partner.
        {{u"東京 11R 馬連 1-2,5,7 1000"_s},
         {u"東京|11|馬連|1|2||1000|||"_s, u"東京|11|馬連|1|5||1000|||"_s,
          u"東京|11|馬連|1|7||1000|||"_s}},
        // A box: every pair once; a bracket box also every frame with itself.
        {{u"阪神 9R 馬連 2-4-6 200"_s},
         {u"阪神|9|馬連|2|4||200|||"_s, u"阪神|9|馬連|2|6||200|||"_s,
          u"阪神|9|馬連|4|6||200|||"_s}},
        {{u"阪神 9R 枠連 2-4-6 200"_s},
         {u"阪神|9|枠連|2|2||200|||"_s, u"阪神|9|枠連|2|4||200|||"_s, u"阪神|9|枠連|2|6||200|||"_s,
          u"阪神|9|枠連|4|4||200|||"_s, u"阪神|9|枠連|4|6||200|||"_s,
          u"阪神|9|枠連|6|6||200|||"_s}},
        // Short and full-width words; a venue word is read before a race word.
        {{u"TK 11R U 3-5 100"_s}, {u"東京|11|馬連|3|5||100|||"_s}},
        {{u"tk 11r ＷＩＤＥ ３－５ 100"_s}, {u"東京|11|ﾜｲﾄﾞ|3|5||100|||"_s}},
        {{u"名 1R ワイド 9-3 300"_s}, {u"中京|1|ﾜｲﾄﾞ|3|9||300|||"_s}},
        {{u"KR 12R W 3-3 100"_s}, {u"小倉|12|枠連|3|3||100|||"_s}},
        {{u"札 10R 複 18 5.5 100"_s}, {u"札幌|10|複勝|18||5.5|100|||"_s}},
        // Lines that give no bet.
        {{u"東京 11R 馬連 3-5 50"_s}, {}},
        {{u"東京 11R 馬連 3-5 合計=5000"_s}, {}},
        {{u"東京 11R 単勝 19 500"_s}, {}},
        {{u"11R 馬連 3-5 1000"_s}, {}},
        {{u"東京 馬連 3-5 1000"_s}, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(rowsOf(c.lines), c.rows) << c.lines.join(u" / ").toStdString();
}

TEST(BetText, CarriesMeetingRaceAndTypeFromLineToLineButNotHorsesOddsOrAmount) {
    const QStringList lines = {
        u"東京 5回 8日"_s,
        u"11R"_s,
        u"馬連 3-5 1000"_s,
        u"6-4 2.5 500"_s,
        u"7-8"_s,          // no amount of its own
        u"中山 1-2 300"_s, // a venue word forgets the day
        u"12R 単勝 5 200"_s,
    };
    EXPECT_EQ(rowsOf(lines), QStringList({
                                 u"東京８日|11|馬連|3|5||1000|||"_s,
                                 u"東京８日|11|馬連|4|6|2.5|500|||"_s,
                                 u"中山|11|馬連|1|2||300|||"_s,
                                 u"中山|12|単勝|5|||200|||"_s,
                             }));
}

TEST(BetText, CsvSplitsAtCommasAndDoesNotExpandFlowsOrBoxes) {
    EXPECT_EQ(rowsOf({u"東京 02年 01月 14日 5回 8日"_s, u"11R 馬連 3-5 12.5 1000"_s}),
              rowsOf({u"東京,02年,01月,14日,5回,8日"_s, u"11R, 馬連, 3-5, 12.5, 1000"_s},
                     BetTextFormat::Csv));
    EXPECT_EQ(rowsOf({u"阪神,9R,枠連,2-4-6,200"_s}, BetTextFormat::Csv),
              QStringList({u"阪神|9|枠連|2|4||200|||"_s}));
    // A blank inside a CSV line is no separator.
    EXPECT_EQ(rowsOf({u"東京 11R 馬連 3-5 1000"_s}, BetTextFormat::Csv), QStringList());
}

TEST(BetText, StopsAfterTheLineThatReachesTheLimitButKeepsThatLineWhole) {
    const QStringList lines(1000, u"東京 11R 馬連 1-2 100"_s);
    EXPECT_EQ(readBetText(lines, BetTextFormat::Bet).size(), kBetTextRecordLimit);

    // 898 single bets, then a box of 18 horses (153 pairs) crosses the limit: all are kept.
    QStringList boxed = lines.mid(0, 898);
    QStringList horses;
    for (int h = 1; h <= 18; ++h)
        horses.append(QString::number(h));
    boxed.append(horses.join(u'-') + u" 100"_s);
    boxed.append(u"3-4 100"_s);
    const std::vector<BetRecord> records = readBetText(boxed, BetTextFormat::Bet);
    ASSERT_EQ(records.size(), 898u + 153u);
    EXPECT_EQ(records.back().first, u"17"_s);
    EXPECT_EQ(records.back().second, u"18"_s);
}
