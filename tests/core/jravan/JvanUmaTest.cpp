#include "racedata/jravan/JvanUma.h"

#include "JvanFolderTest.h"
#include "racedata/jravan/JvanFiles.h"

using namespace morv;
using namespace morv::test;
using namespace Qt::Literals::StringLiterals;

namespace {

const QString kStem = u"中山20020105"_s;

// A horse of the 2002 Nakayama Kimpai card with a record of its own in every count group and
// three past races: a third place, a win and one whose month is blank.
JvanHorse agnesDigital() {
    JvanHorse horse;
    horse.name = u"アグネスデジタルスペシャル"_s;
    horse.birthDate = u"19970515"_s;
    horse.sex = u"2"_s;
    horse.coatColour = u"07"_s;
    horse.symbol = u"03"_s;
    horse.pedigree = {u"クラフティプロスペクター"_s, u"チャンシー"_s,
                      u"Ｃｈｉｅｆｓ　Ｃｒｏｗｎ"_s, u"ミスタープロスペクター"_s,
                      u"ノーザンダンサー"_s,         u"ナシュワン"_s};
    horse.breedingArea = u"米国"_s;
    horse.breeder = u"ノーザンファーム"_s;
    horse.owner = u"渡辺孝男"_s;
    horse.trainer = u"白井寿昭"_s;
    horse.prizeFirst = u"0062000"_s;
    horse.prizeSecond = u"0001234"_s;
    horse.prizeTotals = {u"0063234"_s, u"0000010"_s};
    horse.allRaces = {3, 1, 0, 12};
    horse.turfRight = {1, 2, 3, 4};
    horse.dirtRight = {10, 0, 0, 5};
    horse.turfLeft = {0, 0, 1, 1};
    horse.dirtLeft = {2, 0, 0, 0};
    horse.turfGoing = {JvanCounts{5, 5, 5, 5}, {6, 6, 6, 6}, {1, 0, 0, 2}, {0, 1, 0, 3}};
    horse.dirtGoing = {JvanCounts{7, 7, 7, 7}, {8, 8, 8, 8}, {2, 0, 0, 0}, {0, 0, 1, 0}};
    horse.jumpGoing = {JvanCounts{9, 9, 9, 9}, {4, 4, 4, 4}, {0, 0, 0, 1}, {0, 0, 0, 2}};
    horse.turfDistance = {JvanCounts{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}};
    horse.dirtDistance = {JvanCounts{0, 0, 0, 1}, {0, 0, 0, 2}, {0, 0, 0, 3}};

    JvanPastRace third;
    third.label = u"有馬記念"_s;
    third.grade = u"A"_s;
    third.jockey = u"武　豊"_s;
    third.otherHorse = u"マンハッタンカフェ"_s;
    horse.past[0] = third;

    JvanPastRace won;
    won.date = QDate(2001, 11, 25);
    won.venue = u"05"_s;
    won.label = u"ジャパン"_s;
    won.condition = u"005"_s;
    won.runners = u"18"_s;
    won.position = u"01"_s;
    won.weightChange = u"000"_s;
    won.bodyWeight = u"476"_s;
    won.otherHorse = u"ジャングルポケット"_s;
    won.timeDifference = u"012"_s;
    won.jockey = u"四位洋文"_s;
    won.track = u"23"_s;
    horse.past[1] = won;

    JvanPastRace blankMonth = won;
    blankMonth.month = u"  "_s;
    horse.past[2] = blankMonth;

    JvanPastRace tenth = third;
    tenth.position = u"10"_s;
    tenth.popularity = u"12"_s;
    tenth.weightChange = u"-12"_s;
    tenth.track = u"54"_s;
    tenth.grade = u"D"_s;
    tenth.condition = u"703"_s;
    horse.past[4] = tenth;
    return horse;
}

JvanUma uma(const JvanHorse& horse) {
    return JvanUma(FixedRecord(jvanHorseRecord(horse), 2881));
}

class JvanHorseFile : public JvanFolderTest {};

} // namespace

TEST(JvanUma, ProfileAsDisplayTexts) {
    const JvanUma horse = uma(agnesDigital());
    // 18 of the name's 36 bytes, half-width.
    EXPECT_EQ(horse.Bamei(), u"ｱｸﾞﾈｽﾃﾞｼﾞﾀﾙｽ");
    EXPECT_EQ(horse.Ketto(0), u"ｸﾗﾌﾃｨﾌﾟﾛｽﾍﾟ");
    EXPECT_EQ(horse.Ketto(1), u"ﾁｬﾝｼｰ");
    EXPECT_EQ(horse.Ketto(2), u"Chiefs Cr");
    EXPECT_EQ(horse.Ketto(5), u"ﾅｼｭﾜﾝ");
    EXPECT_EQ(horse.Ketto(6), u"");
    EXPECT_EQ(horse.Ketto(-1), u"");
    EXPECT_EQ(horse.Sex(), u"牝");
    EXPECT_EQ(horse.Keiro(), u"芦毛");
    EXPECT_EQ(horse.Kigo(), u"(父)");
    EXPECT_EQ(horse.BirthDate(), u"1997/05/15");
    EXPECT_EQ(horse.Banusi(), u"渡辺孝男");
    EXPECT_EQ(horse.Seisan(), u"ノーザンファーム");
    EXPECT_EQ(horse.Sanchi(), u"米国");
    EXPECT_EQ(horse.Teki(), u"白井寿");
    EXPECT_EQ(horse.SyokinHon(), u"0062000");
    EXPECT_EQ(horse.SyokinFuka(), u"0001234");
    EXPECT_EQ(horse.SyokinTotal(0), u"0063234");
    EXPECT_EQ(horse.SyokinTotal(1), u"0000010");
    EXPECT_EQ(horse.SyokinTotal(2), u"");
    EXPECT_EQ(horse.Kyakusitu() + horse.OmoHeichi(0) + horse.OmoJump(0) + horse.DirtHeichi(0) +
                  horse.DirtJump(0),
              u"");
}

TEST(JvanUma, AgeCountsFromTheCalendarYearOfToday) {
    JvanHorse born1999 = agnesDigital();
    born1999.birthDate = u"19991231"_s;
    const JvanUma horse = uma(born1999);
    EXPECT_EQ(horse.Age(QDate(2002, 1, 1)), u"3");
    EXPECT_EQ(horse.Age(QDate(2002, 12, 31)), u"3");
    EXPECT_EQ(horse.Age(QDate(2003, 1, 1)), u"4");
    EXPECT_EQ(horse.Age(), QString::number(QDate::currentDate().year() - 1999));
}

TEST(JvanUma, UnknownCodesGiveTheTablesDefaults) {
    JvanHorse horse = agnesDigital();
    horse.sex = u"4"_s;
    horse.coatColour = u"12"_s;
    horse.symbol = u"  "_s;
    const JvanUma unknown = uma(horse);
    EXPECT_EQ(unknown.Sex(), u"不明");
    EXPECT_EQ(unknown.Keiro(), u"不明");
    EXPECT_EQ(unknown.Kigo(), u"不明");
}

TEST(JvanUma, CountLinesOfEachGroupAndSum) {
    const JvanUma horse = uma(agnesDigital());
    EXPECT_EQ(horse.Total(), u" 3- 1- 0- 12");
    EXPECT_EQ(horse.SibaDirtRight(), u"11- 2- 3-  9");
    EXPECT_EQ(horse.SibaDirtLeft(), u" 2- 0- 1-  1");
    EXPECT_EQ(horse.Turf(u"芝"_s), u" 1- 2- 4-  5");
    EXPECT_EQ(horse.Turf(u"ダ"_s), u"12- 0- 0-  5");
    EXPECT_EQ(horse.Turf(u"障"_s), u" 0- 0- 0-  0");
    EXPECT_EQ(horse.Turf(u""_s), u" 0- 0- 0-  0");

    JvanHorse many = agnesDigital();
    many.allRaces = {100, 0, 0, 123};
    EXPECT_EQ(uma(many).Total(), u"100- 0- 0-123");
}

TEST(JvanUma, HeavyGoingOfAJumpRaceIgnoresTheSurface) {
    const JvanUma horse = uma(agnesDigital());
    struct Case {
        QString surface;
        QString jump;
        QString line;
    };
    for (const Case& c :
         {Case{u"芝"_s, u"0"_s, u" 1- 1- 0-  5"_s}, Case{u"ダ"_s, u"0"_s, u" 2- 0- 1-  0"_s},
          Case{u"芝"_s, u"1"_s, u" 0- 0- 0-  3"_s}, Case{u"ダ"_s, u"1"_s, u" 0- 0- 0-  3"_s},
          Case{u"障"_s, u"1"_s, u" 0- 0- 0-  3"_s}, Case{u"障"_s, u"0"_s, u" 0- 0- 0-  0"_s},
          Case{u""_s, u""_s, u" 0- 0- 0-  0"_s}})
        EXPECT_EQ(horse.OmoBaba(c.surface, c.jump), c.line)
            << c.surface.toStdString() << " " << c.jump.toStdString();
}

TEST(JvanUma, DistanceClassesSplitAt1600And2200) {
    const JvanUma horse = uma(agnesDigital());
    const QString first = u" 1- 0- 0-  1"_s;
    const QString second = u" 0- 1- 0-  2"_s;
    const QString third = u" 0- 0- 1-  3"_s;
    const QString none = u" 0- 0- 0-  0"_s;
    struct Case {
        QString distance;
        QString line;
    };
    for (const Case& c :
         {Case{u"1200"_s, first}, Case{u"1600"_s, first}, Case{u"1601"_s, second},
          Case{u"1800"_s, second}, Case{u"2200"_s, second}, Case{u"2201"_s, third},
          Case{u"2400"_s, third}, Case{u"9999"_s, third}, Case{u"400"_s, first},
          Case{u" 800"_s, first}, Case{u"399"_s, none}, Case{u"10000"_s, none}, Case{u""_s, none}})
        EXPECT_EQ(horse.KyoriSeiseki(c.distance), c.line) << c.distance.toStdString();
}

TEST(JvanUma, PastRacesAsFourLines) {
    const JvanUma horse = uma(agnesDigital());
    EXPECT_EQ(horse.Sei_Info(0), u"中山12/22有馬記G1 16ﾄ３\r\n"
                                 u"2500芝2325武 豊57.0  2人\r\n"
                                 u"ﾏﾝﾊｯﾀﾝｶﾌ0.3 480 +4\r\n"
                                 u"晴良 3F34.5 04-03-02");
    EXPECT_EQ(horse.SeiKakutei(0), u"03");
    // A winner's third line starts with its margin over the runner-up; no grade shows the class.
    EXPECT_EQ(horse.Sei_Info(1), u"東京11/25ジャパ500 18ﾄ１\r\n"
                                 u"2500ダ2325四位洋57.0  2人\r\n"
                                 u"1.2ｼﾞｬﾝｸﾞﾙﾎ 476 ±0\r\n"
                                 u"晴良 3F34.5 04-03-02");
    EXPECT_EQ(horse.Sei_Info(4).split(u"\r\n"_s),
              (QStringList{u"中山12/22有馬記未勝 16ﾄ10"_s, u"2500障2325武 豊57.0 12人"_s,
                           u"ﾏﾝﾊｯﾀﾝｶﾌ0.3 480 -12"_s, u"晴良 3F34.5 04-03-02"_s}));
    EXPECT_EQ(horse.SeiKakutei(4), u"10");
}

TEST(JvanUma, EmptyPastRacesShowNothing) {
    const JvanUma horse = uma(agnesDigital());
    EXPECT_EQ(horse.Sei_Info(2), u"") << "a blank month empties the entry";
    EXPECT_EQ(horse.SeiKakutei(2), u"01");
    EXPECT_EQ(horse.Sei_Info(3), u"");
    EXPECT_EQ(horse.SeiKakutei(3), u"  ");
    EXPECT_EQ(horse.Sei_Info(5), u"");
    EXPECT_EQ(horse.SeiKakutei(5), u"");
    EXPECT_EQ(horse.Sei_Info(-1), u"");
}

TEST(JvanUma, ABlankRecordGivesDefaults) {
    const JvanUma blank;
    EXPECT_EQ(blank.Bamei(), u"");
    EXPECT_EQ(blank.Sex(), u"不明");
    EXPECT_EQ(blank.Kigo(), u"不明");
    EXPECT_EQ(blank.BirthDate(), u"    /  /  ");
    EXPECT_EQ(blank.Total(), u" 0- 0- 0-  0");
    EXPECT_EQ(blank.KyoriSeiseki(u"1600"_s), u" 0- 0- 0-  0");
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(blank.Sei_Info(k), u"") << k;
}

TEST_F(JvanHorseFile, HorseRecordsReadByNumber) {
    JvanHorse second = agnesDigital();
    second.name = u"トウカイポイント"_s;
    writeHorses(kStem, {agnesDigital(), second, agnesDigital()});
    EXPECT_EQ(JvanUma(*ReadJvanHorse(jvanDir(), kStem, 2)).Bamei(), u"ﾄｳｶｲﾎﾟｲﾝﾄ");
    EXPECT_EQ(JvanUma(*ReadJvanHorse(jvanDir(), kStem, 3)).Bamei(), u"ｱｸﾞﾈｽﾃﾞｼﾞﾀﾙｽ");
    // Past the end: a blank record.
    const std::optional<FixedRecord> past = ReadJvanHorse(jvanDir(), kStem, 4);
    ASSERT_TRUE(past);
    EXPECT_EQ(JvanUma(*past).Bamei(), u"");
    EXPECT_FALSE(ReadJvanHorse(jvanDir(), kStem, 0));
    EXPECT_FALSE(ReadJvanHorse(jvanDir(), u"中山20020106"_s, 1));
}

TEST_F(JvanHorseFile, AShortHorseRecordGivesWhatItHolds) {
    // The file ends inside the first past race, after its runner count.
    writeBytes(kStem + u".Uma"_s, jvanHorseRecord(agnesDigital()).left(904 + 74));
    const std::optional<FixedRecord> read = ReadJvanHorse(jvanDir(), kStem, 1);
    ASSERT_TRUE(read);
    const JvanUma horse(*read);
    EXPECT_EQ(horse.Bamei(), u"ｱｸﾞﾈｽﾃﾞｼﾞﾀﾙｽ");
    EXPECT_EQ(horse.Total(), u" 3- 1- 0- 12");
    const QStringList lines = horse.Sei_Info(0).split(u"\r\n"_s);
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(lines[0], u"中山12/22有馬記G1 16ﾄ  ");
    EXPECT_EQ(lines[2], u"0."_s + QString(6, u' '));
    EXPECT_EQ(horse.Sei_Info(1), u"");
}
