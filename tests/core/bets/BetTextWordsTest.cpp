// The words of BET and CSV lines whose reading is easy to get subtly wrong: race words, pairs
// that are not two plain numbers in order, full-width and lower-case words, day texts.
#include "BetRows.h"

#include "bets/BetTextReader.h"

#include <gtest/gtest.h>

using namespace morv;
using namespace morv::test;
using namespace Qt::StringLiterals;

namespace {

QStringList rowsOf(const QStringList& lines, BetTextFormat format = BetTextFormat::Bet) {
    BetTextReader reader(format);
    BetRowStore store(kBetTextRecordLimit);
    for (const QString& line : lines)
        reader.readLine(line, store);
    BetList list;
    list.ReplaceBetList(store.takeRows());
    return cellsOf(list);
}

struct Case {
    QStringList lines;
    QStringList rows;
};

void expectRows(std::initializer_list<Case> cases, BetTextFormat format = BetTextFormat::Bet) {
    for (const Case& c : cases)
        EXPECT_EQ(rowsOf(c.lines, format), c.rows) << c.lines.join(u" / ").toStdString();
}

} // namespace

TEST(BetTextWords, TheRaceIsTheRaceWordLessItsLastCharacter) {
    expectRows({
        // The last word of a line gives the race as it is written, and no amount.
        {{u"東京 馬連 3-5 100 11R"_s, u"3-5 200"_s}, {u"東京|11|馬連|3|5||200|||"_s}},
        {{u"東京 馬連 3-5 100 11r"_s, u"3-5 200"_s}, {u"東京|11|馬連|3|5||200|||"_s}},
        // A full-width race word counts only before the last word, where it is narrowed.
        {{u"東京 １１Ｒ 馬連 3-5 100"_s}, {u"東京|11|馬連|3|5||100|||"_s}},
        {{u"東京 馬連 3-5 100 １１Ｒ"_s, u"3-5 200"_s}, {}},
        {{u"東京 R 馬連 3-5 100"_s}, {u"東京||馬連|3|5||100|||"_s}},
        {{u"東京 011R 馬連 3-5 100"_s}, {u"東京|011|馬連|3|5||100|||"_s}},
        {{u"東京 R12 馬連 3-5 100"_s}, {u"東京|R1|馬連|3|5||100|||"_s}},
        // A later race word replaces an earlier one, also back to an earlier race.
        {{u"東京 11R 馬連 3-5 100"_s, u"12R 3-5 100"_s, u"11R 3-5 100"_s},
         {u"東京|11|馬連|3|5||100|||"_s, u"東京|12|馬連|3|5||100|||"_s,
          u"東京|11|馬連|3|5||100|||"_s}},
    });
}

TEST(BetTextWords, APairIsShownAsTwoNumbersSmallerFirst) {
    expectRows({
        {{u"東京 11R 馬連 12-3 100"_s}, {u"東京|11|馬連|3|12||100|||"_s}},
        {{u"東京 11R 馬連 10-9 100"_s}, {u"東京|11|馬連|9|10||100|||"_s}},
        {{u"東京 11R 馬連 03-5 100"_s}, {u"東京|11|馬連|3|5||100|||"_s}},
        {{u"東京 11R 馬連 3-05 100"_s}, {u"東京|11|馬連|3|5||100|||"_s}},
        {{u"東京 11R 枠連 0-0 100"_s}, {u"東京|11|枠連|0|0||100|||"_s}},
        {{u"東京 11R 馬連 A-5 100"_s}, {u"東京|11|馬連|0|5||100|||"_s}},
        {{u"東京 11R 馬連 +3-5 100"_s}, {u"東京|11|馬連|3|5||100|||"_s}},
        {{u"東京 11R 馬連 1.5-3 100"_s}, {u"東京|11|馬連|1.5|3|1.5-3|100|||"_s}},
        {{u"東京 11R 馬連 123456789-1234567890 100"_s},
         {u"東京|11|馬連|123456789|1234567890||100|||"_s}},
        {{u"東京 11R 馬連 999999999-99999999 100"_s},
         {u"東京|11|馬連|99999999|999999999||100|||"_s}},
        // A box and a flow written largest first.
        {{u"東京 11R 馬連 6-4-2 100"_s},
         {u"東京|11|馬連|4|6||100|||"_s, u"東京|11|馬連|2|6||100|||"_s,
          u"東京|11|馬連|2|4||100|||"_s}},
        {{u"東京 11R 馬連 9-10,2 100"_s},
         {u"東京|11|馬連|9|10||100|||"_s, u"東京|11|馬連|2|9||100|||"_s}},
        // A win bet keeps its horse word as it is.
        {{u"東京 11R 単勝 05 100"_s}, {u"東京|11|単勝|05|||100|||"_s}},
        {{u"東京 11R 単勝 3-5 100"_s}, {u"東京|11|単勝|3-5|||100|||"_s}},
        // A horse read while the type was win, then a pair type: the pair lacks its partner.
        {{u"東京 11R 単勝 5 馬連 100"_s}, {u"東京|11|馬連|0|5||100|||"_s}},
    });
}

TEST(BetTextWords, FullWidthAndLowerCaseWordsReadAsTheirHalfWidthUpperCaseForms) {
    expectRows({
        {{u"ｔｋ 11R ｕ ３－５ １２．５ 100"_s}, {u"東京|11|馬連|3|5|12.5|100|||"_s}},
        {{u"東京 11R 単勝 ５ ３．４ 100"_s}, {u"東京|11|単勝|5||3.4|100|||"_s}},
        {{u"東京 11R 馬連 １－２，５ 100"_s},
         {u"東京|11|馬連|1|2||100|||"_s, u"東京|11|馬連|1|5||100|||"_s}},
        {{u"東京 11R 枠連 １－２－３ 100"_s},
         {u"東京|11|枠連|1|1||100|||"_s, u"東京|11|枠連|1|2||100|||"_s,
          u"東京|11|枠連|1|3||100|||"_s, u"東京|11|枠連|2|2||100|||"_s,
          u"東京|11|枠連|2|3||100|||"_s, u"東京|11|枠連|3|3||100|||"_s}},
        {{u"nk 11r wide 3-5 100"_s}, {u"中山|11|ﾜｲﾄﾞ|3|5||100|||"_s}},
        // The amount is the last word as written.
        {{u"東京 11R 馬連 3-5 １０００"_s}, {u"東京|11|馬連|3|5||１０００|||"_s}},
        {{u"東京 11R 馬連 3-5 1,000"_s}, {u"東京|11|馬連|3|5||1,000|||"_s}},
        // A type word that names no type is kept as written.
        {{u"東京 11R 馬単 3-5 100"_s}, {u"東京|11|馬単|3|5||100|||"_s}},
    });
    expectRows({{{u"tk,11r,u,３－５,１２．５,100"_s}, {u"東京|11|馬連|3|5|12.5|100|||"_s}}},
               BetTextFormat::Csv);
}

TEST(BetTextWords, TheDayIsTheDigitStartingTheTextAfterTheKaiWord) {
    expectRows({
        {{u"東京 5回 8日 11R 馬連 3-5 100"_s}, {u"東京８日|11|馬連|3|5||100|||"_s}},
        // A full-width day digit gives no day; nor does a day in the kai word itself.
        {{u"東京 5回 ８日 11R 馬連 3-5 100"_s}, {u"東京|11|馬連|3|5||100|||"_s}},
        {{u"東京 5回8日 11R 馬連 3-5 100"_s}, {u"東京|11|馬連|3|5||100|||"_s}},
        {{u"東京 5回 9日 11R 馬連 3-5 100"_s}, {u"東京|11|馬連|3|5||100|||"_s}},
        // A venue word, even the same venue, forgets the kai and day.
        {{u"東京 5回 8日"_s, u"東京 11R 馬連 3-5 100"_s}, {u"東京|11|馬連|3|5||100|||"_s}},
        // Runs of one meeting, then another, then the first again without its day.
        {{u"東京 5回 8日"_s, u"11R 馬連 3-5 100"_s, u"中山 1-2 100"_s, u"東京 1-2 100"_s},
         {u"東京８日|11|馬連|3|5||100|||"_s, u"中山|11|馬連|1|2||100|||"_s,
          u"東京|11|馬連|1|2||100|||"_s}},
    });
}

TEST(BetTextWords, TheOddsAreTheOddsWordAsWritten) {
    for (const QString& odds : {u"0.5"_s, u"9.9"_s, u"12.5"_s, u"99.9"_s, u"100.5"_s, u"02.5"_s,
                                u"1.25"_s, u"12."_s, u".5"_s, u"3..5"_s, u"1.X"_s})
        expectRows({{{u"東京 11R 馬連 3-5 "_s + odds + u" 100"_s},
                     {u"東京|11|馬連|3|5|"_s + odds + u"|100|||"_s}}});
}

// Tabs and full-width blanks end no word; a full-width blank inside a word is narrowed with it.
TEST(BetTextWords, BlanksOtherThanTheSeparatorAreTrimmedFromWordsButSplitNone) {
    expectRows({
        {{u"東京  11R   馬連 3-5  100 "_s}, {u"東京|11|馬連|3|5||100|||"_s}},
        {{u"\t東京 \t11R\t 馬連 3-5 \t100\t"_s}, {u"東京|11|馬連|3|5||100|||"_s}},
        {{u"　東京 11R 馬連 3-5 100　"_s}, {u"東京|11|馬連|3|5||100|||"_s}},
        {{u"東京 　 11R 馬連 　3-5　 100"_s}, {u"東京|11|馬連|3|5||100|||"_s}},
        {{u"東京 11R 馬連 3-5\t100"_s}, {}},
        {{u"東京　11R 馬連 3-5 100"_s}, {u"東京　１１Ｒ|東京 11|馬連|3|5||100|||"_s}},
        {{u"東京 11R 馬連 3-5 100　X"_s}, {}},
        {{u"東京 5回　8日 11R 馬連 3-5 100"_s}, {u"東京|11|馬連|3|5||100|||"_s}},
        {{u"東京 5回 8日　11R 馬連 3-5 100"_s}, {u"東京８日|8日 11|馬連|3|5||100|||"_s}},
        {{u"東京 11R 馬連 3-5 ｒ"_s, u"3-5 100"_s}, {u"東京|11|馬連|3|5||100|||"_s}},
        // A letter whose upper case is longer.
        {{u"ß 東京 11R 馬連 3-5 100 ß"_s}, {}},
        {{u""_s, u" "_s, u"　"_s, u"\t"_s, u"東京 11R 馬連 3-5 100"_s},
         {u"東京|11|馬連|3|5||100|||"_s}},
    });
    expectRows({{{u" 東京 ,11R\t,　馬連,3-5 ,　100　"_s}, {u"東京|11|馬連|3|5||100|||"_s}},
                {{u"東京,11R,馬連,3-5,100,"_s}, {}},
                {{u"東京,,11R, ,馬連,　,3-5,100"_s}, {u"東京|11|馬連|3|5||100|||"_s}},
                {{u"東京,11R,馬連,3-5 100"_s}, {}}},
               BetTextFormat::Csv);
}
