#include "racedata/kol/KolUma.h"

#include "racedata/kol/KolHorseLayout.h"

#include "KolRecordWriter.h"
#include "QtPrinters.h"

#include <gtest/gtest.h>

using namespace morv;
using namespace morv::test;
using namespace Qt::Literals::StringLiterals;

namespace {

KolUma umaOf(const KolHorse& horse) {
    return KolUma(FixedRecord(kolHorseRecord(horse), kol_horse::kLength));
}

// The 2001 有馬記念, third place.
KolPastRace arimaKinen() {
    KolPastRace race;
    race.shortName = u"有馬記念"_s;
    race.jockey = u"武　豊"_s;
    race.otherHorse = u"マンハッタンカフェ"_s;
    return race;
}

} // namespace

TEST(KolUma, ProfileFields) {
    KolHorse horse;
    horse.name = u"アグネスデジタル"_s;
    horse.pedigree = {u"ＩＤ無し"_s, u"クラフティプロスペクターアンドサンズ"_s, u"チャンシー"_s,
                      u"Mr. Prospector by Raise a Nati"_s};
    horse.symbol = u"03"_s;
    horse.coatColour = u"23"_s;
    horse.sex = u"1"_s;
    horse.age = u"05"_s;
    horse.birthDate = u"19970515"_s;
    horse.owner = u"渡辺孝男"_s;
    horse.breeder = u"ノーザンファーム"_s;
    horse.breedingArea = u"201"_s;
    horse.trainer = u"白井寿昭"_s;
    horse.affiliation = u"西"_s;
    horse.prizes = {u"0062000000"_s, u"0000000001"_s};
    horse.codes = u"ABCDE"_s;
    horse.local = {1, 2, 3, 40};
    const KolUma uma = umaOf(horse);
    const struct {
        const char* property;
        QString actual;
        QString expected;
    } cases[] = {
        {"Bamei", uma.Bamei(), u"ｱｸﾞﾈｽﾃﾞｼﾞﾀﾙ"_s},
        {"Ketto(1)", uma.Ketto(1), u"ID無し"_s + QString(16, u' ')},
        {"Ketto(2): its first 30 bytes, half-width", uma.Ketto(2), u"ｸﾗﾌﾃｨﾌﾟﾛｽﾍﾟｸﾀｰｱﾝﾄﾞ"_s},
        {"Ketto(3) keeps its blanks", uma.Ketto(3), u"ﾁｬﾝｼｰ"_s + QString(15, u' ')},
        {"Ketto(4): cut to 20 characters", uma.Ketto(4), u"Mr. Prospector by Ra"_s},
        {"Ketto(5)", uma.Ketto(5), u""_s},
        {"Kigo", uma.Kigo(), u"(父)"_s},
        {"Keiro", uma.Keiro(), u"鹿"_s},
        {"Sex", uma.Sex(), u"牝"_s},
        {"Age", uma.Age(), u"5"_s},
        {"BirthDate", uma.BirthDate(), u"1997/05/15"_s},
        {"Banusi", uma.Banusi(), u"渡辺孝男"_s},
        {"Seisan", uma.Seisan(), u"ノーザンファーム    "_s},
        {"Sanchi", uma.Sanchi(), u"201"_s},
        {"Teki", uma.Teki(), u"白井寿昭"_s},
        {"Tozai", uma.Tozai(), u"西"_s},
        {"Syokin(1)", uma.Syokin(1), u"0062000000"_s},
        {"Syokin(2)", uma.Syokin(2), u"0000000001"_s},
        {"Sirkyori", uma.Sirkyori(), u"A"_s},
        {"OmoHeichi", uma.OmoHeichi(), u"B"_s},
        {"OmoJump", uma.OmoJump(), u"C"_s},
        {"DirtTekisei(1)", uma.DirtTekisei(1), u"D"_s},
        {"DirtTekisei(2)", uma.DirtTekisei(2), u"E"_s},
        {"Chifou(4)", uma.Chifou(4), u"040"_s},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.actual, c.expected) << c.property;
}

TEST(KolUma, CountLinesOfEachGroupAndSum) {
    KolHorse horse;
    horse.allRaces = {3, 1, 0, 112};
    horse.turfRight = {1, 2, 3, 4};
    horse.turfLeft = {0, 0, 1, 1};
    horse.dirtRight = {10, 0, 0, 5};
    horse.dirtLeft = {2, 0, 0, 0};
    horse.runningStyle = {4, 3, 2, 1};
    horse.straight = {0, 1, 0, 0};
    horse.jump = {0, 0, 0, 9};
    horse.turfGoing = {KolCounts{5, 5, 5, 5}, {6, 6, 6, 6}, {1, 0, 0, 2}, {0, 1, 0, 3}};
    horse.dirtGoing = {KolCounts{7, 7, 7, 7}, {8, 8, 8, 8}, {2, 0, 0, 0}, {0, 0, 1, 0}};
    horse.jumpGoing = {KolCounts{9, 9, 9, 9}, {4, 4, 4, 4}, {0, 0, 0, 1}, {0, 0, 0, 2}};
    const KolUma uma = umaOf(horse);
    EXPECT_EQ(uma.Total(), u" 3- 1- 0-112");
    EXPECT_EQ(uma.Kyakusitu(), u" 4- 3- 2-  1");
    EXPECT_EQ(uma.Chokusen(), u" 0- 1- 0-  0");
    EXPECT_EQ(uma.Jump(), u" 0- 0- 0-  9");
    EXPECT_EQ(uma.SibaDirtRight(), u"11- 2- 3-  9");
    EXPECT_EQ(uma.SibaDirtLeft(), u" 2- 0- 1-  1");
    const struct {
        QString surface, jump, turf, heavy;
    } cases[] = {
        {u"芝"_s, u"0"_s, u" 1- 2- 4-  5"_s, u" 1- 1- 0-  5"_s},
        {u"ダ"_s, u"0"_s, u"12- 0- 0-  5"_s, u" 2- 0- 1-  0"_s},
        {u"芝"_s, u"1"_s, u" 1- 2- 4-  5"_s, u" 0- 0- 0-  3"_s},
        {u""_s, u"0"_s, u" 0- 0- 0-  0"_s, u" 0- 0- 0-  0"_s},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(uma.Turf(c.surface), c.turf) << c.surface.toStdString();
        EXPECT_EQ(uma.OmoBaba(c.surface, c.jump), c.heavy)
            << c.surface.toStdString() << ' ' << c.jump.toStdString();
    }
}

TEST(KolUma, DistanceRecordSumsTheClassesAroundTheDistance) {
    KolHorse horse;
    // Class c has c wins on turf and c seconds on dirt: each window sums to its own figure.
    for (int c = 1; c <= 8; ++c) {
        horse.turfDistance[std::size_t(c - 1)] = {c, 0, 0, 0};
        horse.dirtDistance[std::size_t(c - 1)] = {0, c, 0, 0};
    }
    const KolUma uma = umaOf(horse);
    const struct {
        QString distance;
        int sum;
    } cases[] = {
        {u"0400"_s, 1 + 2},     {u"1200"_s, 1 + 2},     {u"1201"_s, 1 + 2 + 3},
        {u"1400"_s, 1 + 2 + 3}, {u"1600"_s, 2 + 3 + 4}, {u"1800"_s, 3 + 4 + 5},
        {u"2000"_s, 5 + 6 + 7}, {u"2200"_s, 6 + 7 + 8}, {u"2400"_s, 7 + 8},
        {u"9999"_s, 7 + 8},     {u"0399"_s, 0},         {u"    "_s, 0},
    };
    for (const auto& c : cases) {
        const QString n = QString::number(c.sum).rightJustified(2);
        EXPECT_EQ(uma.KyoriSeiseki(c.distance), n + u'-' + n + u"- 0-  0"_s)
            << c.distance.toStdString();
    }
    EXPECT_EQ(uma.KyoriSeiseki(u"10000"_s), u" 0- 0- 0-  0");
}

TEST(KolUma, PastRacesAsFourLines) {
    KolHorse horse;
    horse.past[0] = arimaKinen();

    KolPastRace won = arimaKinen();
    won.key.venue = u"04"_s;
    won.key.date = QDate(2001, 11, 25);
    won.shortName = u"ジャパンＣ"_s;
    won.grade = u"0"_s;
    won.surface = u"0"_s;
    won.position = u"01"_s;
    won.popularity = u"11"_s;
    won.weightChange = u"000"_s;
    won.timeDifference = u"012"_s;
    won.otherHorse = u"ジャングルポケット"_s;
    won.corners = {u"40"_s, u"31"_s, u"68"_s, u"99"_s};
    won.training = u"9"_s;
    horse.past[1] = won;

    KolPastRace scratched = arimaKinen();
    scratched.position = u"34"_s;
    scratched.grade = u" "_s;
    scratched.classCode = u"05000"_s;
    horse.past[2] = scratched;

    KolPastRace blankMonth = arimaKinen();
    blankMonth.key.month = u"  "_s;
    horse.past[3] = blankMonth;

    const KolUma uma = umaOf(horse);
    EXPECT_EQ(uma.Sei_Info(1), u"中山12/22有馬記OP 16ﾄ３\r\n"
                               u"2500芝2325武　豊57.0  2人\r\n"
                               u"ﾏﾝﾊｯﾀﾝｶﾌ0.3 480 +4 SP52\r\n"
                               u"晴良 3F34.5  4- 3- 2 平行");
    EXPECT_EQ(uma.Sei_Info(2), u"東京11/25ジャパG1 16ﾄ１\r\n"
                               u"2500ダ2325武　豊57.0 11人\r\n"
                               u"1.2ｼﾞｬﾝｸﾞﾙﾎ 480 ±0 SP52\r\n"
                               u"晴良 3F34.5   -28-99 ")
        << "the winner's difference first; corners 31 blank, 68 as 28, others as stored";
    const QStringList scratchedLines = uma.Sei_Info(3).split(u"\r\n"_s);
    ASSERT_EQ(scratchedLines.size(), 4);
    EXPECT_EQ(scratchedLines[0], u"中山12/22有馬記500 16ﾄ取消");
    EXPECT_EQ(uma.Sei_Info(4), u"") << "a blank month empties the entry";
    EXPECT_EQ(uma.Sei_Info(5), u"");
    EXPECT_EQ(uma.Sei_Info(0), u"");
    EXPECT_EQ(uma.Sei_Info(6), u"");

    EXPECT_EQ(uma.SeiKakutei(1), u"03");
    EXPECT_EQ(uma.SeiKakutei(2), u"01");
    EXPECT_EQ(uma.SeiKakutei(3), u"取消");
}
