#include "racedata/kol/KolDen.h"

#include "racedata/kol/KolRunnerLayout.h"

#include "KolRecordWriter.h"
#include "QtPrinters.h"
#include "RecordBytes.h"

#include <gtest/gtest.h>
#include <QTemporaryDir>

using namespace morv;
using namespace morv::test;
using namespace Qt::Literals::StringLiterals;

namespace {

const QDate kDate(2002, 1, 5);
const QString kStem = u"東京20020105"_s;

// A KOL data folder of its own, ending in "/" as the folder settings do.
class KolDenTest : public ::testing::Test {
  protected:
    QString kolDir() const { return m_dir.path() + u'/'; }
    void writeRaces(const std::vector<KolRace>& races) const {
        writeDataFile(kolDir(), kStem + u".de1"_s, kolRaceLines(races));
    }

  private:
    QTemporaryDir m_dir;
};

// Race 11 of the day with a field of its own in every place the race card shows.
KolRace featureRace() {
    KolRace race = kolMeetingDay(kDate, u"04"_s, 11, 16).back();
    race.key.meeting = u"01"_s;
    race.key.dayNumber = u"02"_s;
    race.weekday = u"13"_s;
    race.edition = u"051"_s;
    race.name = u"日刊スポーツ賞中山金杯"_s;
    race.grade = u"2"_s;
    race.weightRule = u"02"_s;
    race.additionalCondition = u"04"_s;
    race.designation = u"02"_s;
    race.ageClass = u"4"_s;
    race.classCode = u"05000"_s;
    race.surface = u"0"_s;
    race.direction = u"1"_s;
    race.courseRoute = u"1"_s;
    race.courseLane = u"2"_s;
    race.distance = u"2000"_s;
    race.recordTime = u"1583"_s;
    race.recordHorse = u"サクラローレル"_s;
    race.recordJockey = u"横山典弘"_s;
    race.recordCarried = u"575"_s;
    race.postTime = u"15:25"_s;
    race.times = {u"0351"_s, u"0362"_s};
    race.pace = u"2"_s;
    race.jump = u"1"_s;
    return race;
}

} // namespace

TEST_F(KolDenTest, Den1TosuAddsUpTheRunnersOfTheDaysRaces) {
    std::vector<KolRace> day = kolMeetingDay(kDate, u"04"_s, 3, 10);
    day[1].runners.resize(14, day[1].runners.front());
    day[2].key.race = u"09"_s;
    writeRaces(day);
    RaceCardState shared;
    KolDen den(kolDir(), shared);
    den.Den1_Tosu(kStem);
    EXPECT_EQ(den.RecordCount(), 3);
    EXPECT_EQ(shared.runnerTotals, (std::vector<int>{0, 10, 24, 34}));
    EXPECT_EQ(shared.raceNumbers, (std::vector<int>{0, 1, 2, 9}));

    // A missing file keeps the tables of the last listing.
    KolDen(kolDir(), shared).Den1_Tosu(u"東京20020106"_s);
    EXPECT_EQ(shared.runnerTotals, (std::vector<int>{0, 10, 24, 34}));
}

TEST_F(KolDenTest, ARaceTheFileHoldsOnlyInPartIsNotListed) {
    QByteArray bytes = kolRaceLines(kolMeetingDay(kDate, u"04"_s, 2, 8));
    bytes.chop(100);
    writeDataFile(kolDir(), kStem + u".de1"_s, bytes);
    RaceCardState shared;
    KolDen den(kolDir(), shared);
    den.Den1_Tosu(kStem);
    EXPECT_EQ(shared.runnerTotals, (std::vector<int>{0, 8}));
    EXPECT_FALSE(den.Den1_News(kStem, 2));
    EXPECT_TRUE(den.Den1_News(kStem, 1));
}

TEST_F(KolDenTest, Den1NewsLoadsNothingFromAMissingFileOrRecord) {
    KolDen den(kolDir());
    EXPECT_FALSE(den.Den1_News(kStem, 1));
    EXPECT_EQ(den.RaceNo(), u"0") << "a blank race record";
    writeRaces(kolMeetingDay(kDate, u"04"_s, 2, 8));
    EXPECT_FALSE(den.Den1_News(kStem, 3));
    EXPECT_FALSE(den.Den1_News(kStem, 0));
    ASSERT_TRUE(den.Den1_News(kStem, 2));
    EXPECT_EQ(den.RaceNo(), u"2");
}

TEST_F(KolDenTest, RaceFieldsAsDisplayTexts) {
    std::vector<KolRace> day = kolMeetingDay(kDate, u"04"_s, 12, 16);
    day[10] = featureRace();
    writeRaces(day);
    KolDen den(kolDir());
    ASSERT_TRUE(den.Den1_News(kStem, 11));
    const struct {
        const char* property;
        QString actual;
        QString expected;
    } cases[] = {
        {"Year", den.Year(), u"2002"_s},
        {"Month", den.Month(), u" 1"_s},
        {"Day", den.Day(), u" 5"_s},
        {"Kaiji", den.Kaiji(), u"1"_s},
        {"Nichi", den.Nichi(), u"2"_s},
        {"RaceNo", den.RaceNo(), u"11"_s},
        {"Yobi", den.Yobi(), u"(月 祝日)"_s},
        {"Baba (KOL code 04)", den.Baba(), u"東京"_s},
        {"Caption", den.Caption(), u"東京 02年  1月  5日 1回 2日"_s},
        {"Label", den.Label(), u"1回東京2日目 発走 15:25"_s},
        {"RaceName", den.RaceName(), u"第51回 日刊スポーツ賞中山金杯"_s},
        {"Grade", den.Grade(), u"G3"_s},
        {"AgeClass", den.AgeClass(), u"４歳以上"_s},
        {"JokenFuka", den.JokenFuka(), u"(混)"_s},
        {"JokenSitei", den.JokenSitei(), u"(特指)"_s},
        {"Class", den.Class(), u"500万円以下"_s},
        {"SibaDirt", den.SibaDirt(), u"ダ"_s},
        {"Turf", den.Turf(), u"ダ"_s},
        {"Jump", den.Jump(), u"障害"_s},
        {"HeichiJump", den.HeichiJump(), u"1"_s},
        {"Couse", den.Couse(), u"ダ 2000 左 Cコース 外廻り"_s},
        {"Juryo", den.Juryo(), u"ハンデ"_s},
        {"Kyori", den.Kyori(), u"2000"_s},
        {"Record", den.Record(), u"1583 ｻｸﾗﾛｰﾚﾙ 横山典弘 57.5"_s},
        {"Hasou", den.Hasou(), u"発走 15:25"_s},
        {"Tosu", den.Tosu(), u"16"_s},
        {"Time(1)", den.Time(1), u"0351"_s},
        {"Time(2)", den.Time(2), u"0362"_s},
        {"Pace", den.Pace(), u"S"_s},
        {"Maeuri", den.Maeuri(), u"前売"_s},
        {"Wak(1)", den.Wak(1), u"1"_s},
        {"Uma(16)", den.Uma(16), u"16"_s},
        {"Wak(16) of 16 runners", den.Wak(16), u"8"_s},
        {"Wak(17), no runner", den.Wak(17).trimmed(), u""_s},
        {"Wak(0), outside the entries", den.Wak(0), u""_s},
        {"Wak(29), outside the entries", den.Wak(29), u""_s},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.actual, c.expected) << c.property;
    EXPECT_EQ(den.RunnerCount(), 16);
}

TEST_F(KolDenTest, AFlatRaceWithoutPostTimeOrEdition) {
    KolRace race = kolMeetingDay(kDate, u"04"_s, 1, 8).front();
    race.postTime = u"     "_s;
    race.jump = u"0"_s;
    race.classCode = u"00005"_s;
    race.grade = u"9"_s;
    writeRaces({race});
    KolDen den(kolDir());
    ASSERT_TRUE(den.Den1_News(kStem, 1));
    EXPECT_EQ(den.Hasou(), u"");
    EXPECT_EQ(den.Label(), u"1回東京1日目 ");
    EXPECT_EQ(den.RaceName(), u"第1競走");
    EXPECT_EQ(den.Jump(), u"");
    EXPECT_EQ(den.Class(), u"オープン，牝馬");
    EXPECT_EQ(den.Grade(), u"") << "a grade the table does not list";
}

TEST(KolDen, RunnerFieldsAsDisplayTexts) {
    struct Case {
        const char* what;
        KolRunner runner;
        QString bamei, kisi, kinryo, age, sex, yosou, chokyo;
    };
    KolRunner full;
    full.name = u"アグネスデジタル"_s;
    full.jockey = u"四位洋文"_s;
    full.carried = u"575"_s;
    full.age = u"05"_s;
    full.sex = u"2"_s;
    full.mark = u"0"_s;
    full.trainings = {u"1"_s, u"4"_s, u"5"_s};
    KolRunner blank = full;
    blank.carried = u"000"_s;
    blank.sex = u" "_s;
    blank.mark = u"9"_s;
    blank.trainings = {u" "_s, u"2"_s, u"7"_s};
    KolRunner noWeight = blank;
    noWeight.carried = u"   "_s;
    const Case cases[] = {
        {"every field", full, u"ｱｸﾞﾈｽﾃﾞｼﾞﾀﾙ"_s, u"四位洋文"_s, u"57.5"_s, u"5"_s, u"ｾﾝ"_s, u"◎"_s,
         u"一変良化下降"_s},
        {"codes the tables lack", blank, u"ｱｸﾞﾈｽﾃﾞｼﾞﾀﾙ"_s, u"四位洋文"_s, u""_s, u"5"_s, u""_s,
         u""_s, u"平行"_s},
        {"a blank weight", noWeight, u"ｱｸﾞﾈｽﾃﾞｼﾞﾀﾙ"_s, u"四位洋文"_s, u""_s, u"5"_s, u""_s, u""_s,
         u"平行"_s},
    };
    KolDen den(QString{});
    for (const Case& c : cases) {
        den.setRunner(FixedRecord(kolRunnerRecord(c.runner), kol_runner::kLength));
        EXPECT_EQ(den.Bamei(), c.bamei) << c.what;
        EXPECT_EQ(den.Kisi(), c.kisi) << c.what;
        EXPECT_EQ(den.Kinryo(), c.kinryo) << c.what;
        EXPECT_EQ(den.Age(), c.age) << c.what;
        EXPECT_EQ(den.Sex(), c.sex) << c.what;
        EXPECT_EQ(den.Yosou(), c.yosou) << c.what;
        EXPECT_EQ(den.Chokyo(), c.chokyo) << c.what;
    }
}
