#include "BetRows.h"

#include "bets/BetTextReader.h"

#include <gtest/gtest.h>

using namespace morv;
using namespace morv::test;
using namespace Qt::StringLiterals;

namespace {

BetRowStore read(const QStringList& lines, BetTextFormat format = BetTextFormat::Bet) {
    BetTextReader reader(format);
    BetRowStore store(kBetTextRecordLimit);
    for (const QString& line : lines)
        reader.readLine(line, store);
    return store;
}

QStringList rowsOf(const QStringList& lines, BetTextFormat format = BetTextFormat::Bet) {
    BetList list;
    list.ReplaceBetList(read(lines, format).takeRows());
    return cellsOf(list);
}

QString numbersJoined(int count, QChar separator) {
    QStringList numbers;
    for (int n = 1; n <= count; ++n)
        numbers.append(QString::number(n));
    return numbers.join(separator);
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

TEST(BetText, TheLimitHoldsWhileALineExpandsAndTheRestIsCounted) {
    const QString single = u"東京 11R 馬連 1-2 100"_s;
    const QString box18 = u"東京 11R 馬連 "_s + numbersJoined(18, u'-') + u" 100"_s; // 153 bets
    const struct {
        const char* what;
        QStringList lines;
        quint64 leftOut;
        QString lastSecond; // of the last bet kept
    } cases[] = {
        {"one bet a line", QStringList(1000, single), 101, u"2"_s},
        // 898 single bets, then a box of 18 horses: one of its 153 pairs fits.
        {"a box crossing the limit", QStringList(898, single) << box18 << single, 152 + 1, u"2"_s},
        {"a flow crossing the limit",
         QStringList(890, single) << u"東京 11R 馬連 1-"_s + numbersJoined(20, u',') + u" 100"_s,
         11, u"9"_s},
        // One line of 10,000 numbers: 49,995,000 pairs, of which 899 are built.
        {"a huge box",
         {u"東京 11R 馬連 "_s + numbersJoined(10000, u'-') + u" 100"_s},
         49995000 - 899,
         u"900"_s},
        {"a huge bracket box",
         {u"東京 11R 枠連 "_s + numbersJoined(10000, u'-') + u" 100"_s},
         50005000 - 899,
         u"899"_s},
    };
    for (const auto& c : cases) {
        const BetRowStore store = read(c.lines);
        ASSERT_EQ(store.rows().size(), kBetTextRecordLimit) << c.what;
        EXPECT_EQ(store.leftOut(), c.leftOut) << c.what;
        EXPECT_EQ(store.rows().back()[ColSecond], c.lastSecond) << c.what;
    }
}

TEST(BetText, ALongLineOfKaiWordsTakesTheDayAfterTheLastOfThem) {
    // Each kai word looks for 日 in the rest of the line: a line of many of them must still be
    // read in one pass.
    QStringList words = {u"東京"_s};
    words << QStringList(200000, u"5回"_s) << u"8日"_s << u"11R"_s << u"馬連"_s << u"3-5"_s
          << u"100"_s;
    EXPECT_EQ(rowsOf({words.join(u' ')}), QStringList({u"東京８日|11|馬連|3|5||100|||"_s}));
    // A venue word after the kai word forgets the day it gave.
    EXPECT_EQ(rowsOf({u"5回 東京 8日 11R 馬連 3-5 100"_s}),
              QStringList({u"東京|11|馬連|3|5||100|||"_s}));
}
