#include "racedata/jravan/JvanDen.h"

#include "app/Cp932.h"
#include "app/Grid.h"
#include "JvanFolderTest.h"

#include <QFile>

using namespace morv;
using namespace morv::test;
using namespace Qt::Literals::StringLiterals;

namespace {

const QString kStem = u"中山20020105"_s;

class JvanDenTest : public JvanFolderTest {
  protected:
    // Race 11 of the day: every field of the race record set to a value of its own.
    static JvanRace featureRace() {
        JvanRace race = jvanMeetingDay(QDate(2002, 1, 5), u"06"_s, 11, 16).back();
        race.meeting = u"01"_s;
        race.dayNumber = u"02"_s;
        race.weekday = u"2"_s;
        race.name = u"日刊スポーツ賞中山金杯ハンデキャップ"_s;
        race.edition = u"051"_s;
        race.grade = u"C"_s;
        race.kind = u"13"_s;
        race.weightRule = u"1"_s;
        race.classCode = u"999"_s;
        race.distance = u"2000"_s;
        race.track = u"18"_s;
        race.prizes = {u"0041000"_s, u"0016000"_s, u"0010000"_s, u"0006200"_s, u"0004100"_s};
        race.postTime = u"1525"_s;
        race.preSale = u"1"_s;
        JvanRunner& first = race.runners[0];
        first.name = u"アサカディフィート"_s;
        first.blinker = u"B"_s;
        first.jockey = u"Ｏ．ペリエ"_s;
        first.trainer = u"鶴留明雄"_s;
        first.apprentice = u"1"_s;
        race.runners[1].carried = u"000"_s;
        race.runners[2].carried = u"   "_s;
        return race;
    }

    void writeFeatureDay() const {
        std::vector<JvanRace> day = jvanMeetingDay(QDate(2002, 1, 5), u"06"_s, 12, 16);
        day[10] = featureRace();
        writeRaces(kStem, day);
    }
};

} // namespace

TEST_F(JvanDenTest, DenTosuAddsUpTheRunnersOfTheDaysRaces) {
    writeRaces(kStem, jvanMeetingDay(QDate(2002, 1, 5), u"06"_s, 12, 16));
    RaceCardState shared;
    JvanDen den(jvanDir(), shared);
    den.Den_Tosu(kStem);
    EXPECT_TRUE(shared.loaded);
    EXPECT_EQ(den.RecordCount(), 12);
    EXPECT_EQ(shared.runnerTotal(0), 0);
    for (int r = 1; r <= 12; ++r) {
        EXPECT_EQ(shared.runnerTotal(r), 16 * r) << r;
        EXPECT_EQ(shared.raceNumber(r), r) << r;
    }
    // The race selector asks for 12 races whatever the day holds.
    EXPECT_EQ(shared.runnerTotal(13), 0);
    EXPECT_EQ(shared.raceNumber(13), 0);
}

TEST_F(JvanDenTest, DenTosuOnAMissingFileLeavesTheTablesOfTheLastListing) {
    std::vector<JvanRace> day = jvanMeetingDay(QDate(2002, 1, 5), u"06"_s, 3, 10);
    day[1].runners.resize(14);
    day[2].race = u"09"_s;
    writeRaces(kStem, day);
    RaceCardState shared;
    JvanDen(jvanDir(), shared).Den_Tosu(kStem);
    EXPECT_EQ(shared.runnerTotals, (std::vector<int>{0, 10, 24, 34}));
    EXPECT_EQ(shared.raceNumbers, (std::vector<int>{0, 1, 2, 9}));

    // Another reader sharing the tables, on a day without a file.
    JvanDen(jvanDir(), shared).Den_Tosu(u"東京20020105"_s);
    EXPECT_FALSE(shared.loaded);
    EXPECT_EQ(shared.runnerTotals, (std::vector<int>{0, 10, 24, 34}));

    // A shorter day replaces the tables whole.
    writeRaces(u"東京20020105"_s, jvanMeetingDay(QDate(2002, 1, 5), u"05"_s, 1, 8));
    JvanDen(jvanDir(), shared).Den_Tosu(u"東京20020105"_s);
    EXPECT_EQ(shared.runnerTotals, (std::vector<int>{0, 8}));
    EXPECT_EQ(shared.raceNumber(2), 0);
}

TEST_F(JvanDenTest, TwoDaysInOneFileListEveryRecord) {
    std::vector<JvanRace> days = jvanMeetingDay(QDate(2002, 1, 5), u"06"_s, 12, 10);
    for (JvanRace& race : jvanMeetingDay(QDate(2002, 1, 6), u"06"_s, 12, 12))
        days.push_back(race);
    writeRaces(kStem, days);
    RaceCardState shared;
    JvanDen den(jvanDir(), shared);
    den.Den_Tosu(kStem);
    EXPECT_EQ(den.RecordCount(), 24);
    EXPECT_EQ(shared.runnerTotal(12), 120);
    EXPECT_EQ(shared.runnerTotal(13), 132);
    EXPECT_EQ(shared.raceNumber(13), 1);
    EXPECT_EQ(shared.runnerTotal(24), 264);
    // Den_Pat takes the first record of the race number: the first day's.
    ASSERT_TRUE(den.Den_Pat(kStem, 1));
    EXPECT_EQ(den.Day(), u" 5");
}

TEST_F(JvanDenTest, DenPatFindsTheRaceByTheValueOfItsNumber) {
    std::vector<JvanRace> day = jvanMeetingDay(QDate(2002, 1, 5), u"06"_s, 3, 10);
    day[0].race = u"09"_s;
    day[0].name = u"ニューイヤーＳ"_s;
    day[1].race = u" 3"_s;
    day[2].race = u"3 "_s;
    writeRaces(kStem, day);
    RaceCardState shared;
    JvanDen den(jvanDir(), shared);
    ASSERT_TRUE(den.Den_Pat(kStem, 9));
    EXPECT_TRUE(shared.loaded);
    EXPECT_EQ(den.RaceName(), u"ニューイヤーＳ");
    EXPECT_EQ(den.RaceNo(), u"9");
    // Blanks around the digits do not hide the number; the first record that has it wins.
    ASSERT_TRUE(den.Den_Pat(kStem, 3));
    EXPECT_EQ(den.RaceName(), day[1].name);

    EXPECT_FALSE(den.Den_Pat(kStem, 4));
    EXPECT_FALSE(shared.loaded);
    EXPECT_EQ(den.RaceName(), day[1].name) << "a race not found leaves the current one";
    EXPECT_FALSE(den.Den_Pat(u"中山20020106"_s, 9));
    EXPECT_FALSE(shared.loaded);
}

TEST_F(JvanDenTest, DenNewsLoadsARecordByNumberWithoutSettingTheFlag) {
    writeFeatureDay();
    RaceCardState shared;
    JvanDen den(jvanDir(), shared);
    ASSERT_TRUE(den.Den_Pat(kStem, 1));
    ASSERT_TRUE(shared.loaded);
    ASSERT_TRUE(den.Den_News(kStem, 11));
    EXPECT_FALSE(shared.loaded);
    EXPECT_EQ(den.RaceNo(), u"11");
    EXPECT_EQ(den.Grade(), u"G3");
    for (int index : {0, 13, -1})
        EXPECT_FALSE(den.Den_News(kStem, index)) << index;
    EXPECT_EQ(den.RaceNo(), u"11");
    EXPECT_FALSE(den.Den_News(u"中山20020106"_s, 1));
}

TEST_F(JvanDenTest, RaceFieldsAsDisplayTexts) {
    writeFeatureDay();
    JvanDen den(jvanDir());
    ASSERT_TRUE(den.Den_News(kStem, 11));
    EXPECT_EQ(den.Year(), u"2002");
    EXPECT_EQ(den.Month(), u" 1");
    EXPECT_EQ(den.Day(), u" 5");
    EXPECT_EQ(den.Kaiji(), u"1");
    EXPECT_EQ(den.Nichi(), u"2");
    EXPECT_EQ(den.Yobi(), u"(日)");
    EXPECT_EQ(den.Baba(), u"中山");
    EXPECT_EQ(den.RaceNo(), u"11");
    EXPECT_EQ(den.Caption(), u"中山 02年  1月  5日 1回 2日");
    EXPECT_EQ(den.Label(), u"1回中山2日目 発走 15:25");
    // 36 bytes of name: the first 30 are shown.
    EXPECT_EQ(den.RaceName(), u"第51回 日刊スポーツ賞中山金杯ハンデキ");
    EXPECT_EQ(den.Grade(), u"G3");
    EXPECT_EQ(den.Syubetu(), u"サラ系      ４歳以上");
    // The fifth condition code is read, not the four before it.
    EXPECT_EQ(den.Class(), u"ｵｰﾌﾟﾝ");
    EXPECT_EQ(den.Joken(), u"オープン");
    EXPECT_EQ(den.Juryo(), u"ﾊﾝﾃﾞ");
    EXPECT_EQ(den.Track(), u"芝 右 外回り");
    EXPECT_EQ(den.SibaDirt(), u"芝");
    EXPECT_EQ(den.HeichiJump(), u"0");
    EXPECT_EQ(den.Kyori(), u"2000");
    EXPECT_EQ(den.Hasou(), u"発走 15:25");
    EXPECT_EQ(den.Tosu(), u"16");
    EXPECT_EQ(den.Maeuri(), u"前売");
    EXPECT_EQ(den.Syokin(0), u"0041000");
    EXPECT_EQ(den.Syokin(4), u"0004100");
    EXPECT_EQ(den.Syokin(5), u"");
    EXPECT_EQ(den.Syokin(-1), u"");
    EXPECT_EQ(den.AgeClass(), u"");
    EXPECT_EQ(den.Record(), u"");
    EXPECT_EQ(den.PatName(), u"62B.jra");
}

TEST_F(JvanDenTest, RaceFieldsOfAPlainRace) {
    JvanRace race = jvanMeetingDay(QDate(2002, 11, 23), u"05"_s, 1, 8).front();
    race.race = u"09"_s;
    race.dayNumber = u"02"_s;
    race.name = u"A"_s + QString(20, u'あ');
    race.edition = u"000"_s;
    race.grade = u" "_s;
    race.kind = u"99"_s;
    race.classCode = u"005"_s;
    race.distance = u"0800"_s;
    race.track = u"54"_s;
    race.postTime = u"    "_s;
    race.preSale = u" "_s;
    writeRaces(u"東京20021123"_s, {race});
    JvanDen den(jvanDir());
    ASSERT_TRUE(den.Den_News(u"東京20021123"_s, 1));
    EXPECT_EQ(den.Month(), u"11");
    EXPECT_EQ(den.Caption(), u"東京 02年 11月 23日 1回 2日");
    EXPECT_EQ(den.Hasou(), u"");
    EXPECT_EQ(den.Label(), u"1回東京2日目 ");
    // No edition; the 30-byte limit falls inside a character, which is left out.
    EXPECT_EQ(den.RaceName(), u"A"_s + QString(14, u'あ'));
    EXPECT_EQ(den.Grade(), u"");
    EXPECT_EQ(den.Syubetu(), u"不明");
    EXPECT_EQ(den.Class(), u"500");
    EXPECT_EQ(den.Joken(), u"５００万円以下");
    EXPECT_EQ(den.Track(), u"障害 芝");
    EXPECT_EQ(den.SibaDirt(), u"障");
    EXPECT_EQ(den.HeichiJump(), u"1");
    EXPECT_EQ(den.Kyori(), u" 800");
    EXPECT_EQ(den.Maeuri(), u"");
    EXPECT_EQ(den.PatName(), u"529.jra");
}

TEST_F(JvanDenTest, RunnerSlotsAsDisplayTexts) {
    writeFeatureDay();
    JvanDen den(jvanDir());
    ASSERT_TRUE(den.Den_News(kStem, 11));
    EXPECT_EQ(den.Uma(0), u" 1");
    EXPECT_EQ(den.Uma(15), u"16");
    EXPECT_EQ(den.Wak(0), u"1");
    EXPECT_EQ(den.Wak(15), u"8");
    // The name as stored: 18 bytes, full-width and untrimmed.
    EXPECT_EQ(den.Bamei(0), u"アサカディフィート");
    EXPECT_EQ(den.Bamei(4), u"サクラ５          ");
    EXPECT_EQ(den.Sex(0), u"牝");
    EXPECT_EQ(den.Sex(1), u"ｾﾝ");
    EXPECT_EQ(den.Sex(2), u"牡");
    EXPECT_EQ(den.Kinryo(0), u"55.5");
    EXPECT_EQ(den.Kinryo(3), u"55.0");
    EXPECT_EQ(den.Kinryo(6), u"56.5");
    EXPECT_EQ(den.Kinryo(1), u"000");
    EXPECT_EQ(den.Kinryo(2), u"   ");
    EXPECT_EQ(den.Blinker(0), u"B");
    EXPECT_EQ(den.Blinker(1), u" ");
    // Jockey and trainer: 6 of their 8 bytes, half-width, trimmed.
    EXPECT_EQ(den.Kisi(0), u"O.ﾍﾟ");
    EXPECT_EQ(den.Kisi(4), u"騎手5");
    EXPECT_EQ(den.Kisi(11), u"騎手1");
    EXPECT_EQ(den.Teki(0), u"鶴留明");
    EXPECT_EQ(den.Teki(8), u"調教9");
    EXPECT_EQ(den.Minarai(0), u"☆");
    EXPECT_EQ(den.Minarai(2), u"▲");
    EXPECT_EQ(den.Minarai(3), u"");
    for (int i : {-1, 18}) {
        EXPECT_EQ(den.Uma(i), u"") << i;
        EXPECT_EQ(den.Bamei(i), u"") << i;
        EXPECT_EQ(den.Sex(i), u"") << i;
        EXPECT_EQ(den.Kinryo(i), u"") << i;
        EXPECT_EQ(den.Kisi(i), u"") << i;
    }
}

TEST_F(JvanDenTest, JvanLoadFillsRowOneFromTheFirstSlot) {
    std::vector<JvanRace> day = jvanMeetingDay(QDate(2002, 1, 5), u"06"_s, 12, 18);
    writeRaces(kStem, day);
    Grid grid(u"MSFlexGrid1"_s, 10);
    grid.setRowCount(19);
    JvanDen den(jvanDir());
    ASSERT_TRUE(den.Jvan_Load(kStem, 12, grid, {2, 3, 4}));
    EXPECT_TRUE(den.DenLoaded());
    for (int r = 1; r <= 18; ++r) {
        EXPECT_EQ(grid.text(r, 2), den.Bamei(r - 1)) << r;
        EXPECT_EQ(grid.text(r, 3), den.Kisi(r - 1)) << r;
        EXPECT_EQ(grid.text(r, 4), den.Kinryo(r - 1)) << r;
    }
    EXPECT_EQ(grid.text(1, 2), u"サクラ１          ");
    EXPECT_EQ(grid.text(1, 3), u"騎手1");
    EXPECT_EQ(grid.text(1, 4), u"55.5");
    EXPECT_EQ(grid.text(18, 3), u"騎手1");
    EXPECT_EQ(grid.text(0, 2), u"") << "the header row is left alone";
    EXPECT_EQ(grid.text(1, 1), u"");
}

TEST_F(JvanDenTest, JvanLoadFillsOnlyTheRowsThereAreAndNothingWithoutItsRace) {
    std::vector<JvanRace> day = jvanMeetingDay(QDate(2002, 1, 5), u"06"_s, 2, 18);
    day[1].runnerCount = u"99"_s; // garbled: more runners than slots
    writeRaces(kStem, day);
    Grid grid(u"MSFlexGrid1"_s, 10);
    grid.setRowCount(11);
    JvanDen den(jvanDir());
    ASSERT_TRUE(den.Jvan_Load(kStem, 1, grid, {2, 3, 4}));
    EXPECT_EQ(grid.rowCount(), 11);
    EXPECT_EQ(grid.text(10, 2), den.Bamei(9));
    ASSERT_TRUE(den.Jvan_Load(kStem, 2, grid, {2, 3, 4}));
    EXPECT_EQ(den.RunnerCount(), 18);
    EXPECT_EQ(grid.rowCount(), 11);

    Grid untouched(u"MSFlexGrid1"_s, 10);
    untouched.setRowCount(5);
    untouched.setText(1, 2, u"kept"_s);
    EXPECT_FALSE(den.Jvan_Load(kStem, 3, untouched, {2, 3, 4}));
    EXPECT_FALSE(den.Jvan_Load(u"中山20020106"_s, 1, untouched, {2, 3, 4}));
    EXPECT_FALSE(JvanDen(QString()).Jvan_Load(kStem, 1, untouched, {2, 3, 4}));
    EXPECT_EQ(untouched.text(1, 2), u"kept");
}

TEST_F(JvanDenTest, TheFileNameMatchesWhateverItsCase) {
    writeRaces(u"中山20020105"_s, jvanMeetingDay(QDate(2002, 1, 5), u"06"_s, 1, 8));
    ASSERT_TRUE(
        QFile::rename(jvanDir() + u"中山20020105.den"_s, jvanDir() + u"中山20020105.DEN"_s));
    JvanDen den(jvanDir());
    EXPECT_TRUE(den.Den_Pat(kStem, 1));
}

TEST_F(JvanDenTest, AShortRecordGivesWhatItHolds) {
    JvanRace race = featureRace();
    // The file ends inside slot 1's jockey name, after the lead byte of its second character.
    const qsizetype slot1 = 327 + 63;
    writeBytes(kStem + u".den"_s, jvanRaceRecord(race).left(slot1 + 41 + 3));
    JvanDen den(jvanDir());
    RaceCardState shared;
    JvanDen(jvanDir(), shared).Den_Tosu(kStem);
    EXPECT_EQ(shared.runnerTotals, (std::vector<int>{0, 16}));
    ASSERT_TRUE(den.Den_News(kStem, 1));
    EXPECT_EQ(den.RecordCount(), 1);
    EXPECT_EQ(den.Caption(), u"中山 02年  1月  5日 1回 2日");
    EXPECT_EQ(den.Tosu(), u"16");
    EXPECT_EQ(den.Bamei(0), u"アサカディフィート");
    EXPECT_EQ(den.Bamei(1), u"サクラ２          ");
    EXPECT_EQ(den.Kisi(1), u"騎"_s + cp932::kReplacement);
    EXPECT_EQ(den.Teki(1), u"");
    EXPECT_EQ(den.Bamei(2), u"                  ");
    EXPECT_EQ(den.Sex(2), u"不明");
    EXPECT_EQ(den.Kinryo(17), u"   ");
}

TEST_F(JvanDenTest, AGarbledFileReadsWithoutFailing) {
    // One and a half records; the second is bytes that are no code page 932.
    QByteArray bytes = jvanRaceRecord(featureRace());
    bytes += QByteArray(700, '\xFF');
    writeBytes(kStem + u".den"_s, bytes);
    RaceCardState shared;
    JvanDen den(jvanDir(), shared);
    den.Den_Tosu(kStem);
    EXPECT_EQ(den.RecordCount(), 2);
    EXPECT_EQ(shared.runnerTotal(2), 16);
    ASSERT_TRUE(den.Den_News(kStem, 2));
    EXPECT_EQ(den.Baba(), u"");
    EXPECT_EQ(den.Syubetu(), u"不明");
    EXPECT_EQ(den.Track(), u"");
    EXPECT_EQ(den.Month(), u" 0");
    EXPECT_EQ(den.RunnerCount(), 0);
    EXPECT_EQ(den.Hasou().left(3), u"発走 ");
    EXPECT_FALSE(den.Kisi(0).isEmpty());
    EXPECT_EQ(den.Bamei(17), u"                  ");
    EXPECT_EQ(den.PatName(), u"000.jra");
}
