// The KOL record layouts against records written field by field apart from them: every field the
// program reads is cut from its own bytes.
#include "racedata/kol/KolHorseLayout.h"
#include "racedata/kol/KolRaceLayout.h"
#include "racedata/kol/KolRunnerLayout.h"

#include "KolRecordWriter.h"
#include "QtPrinters.h"

#include <gtest/gtest.h>

using namespace morv;
using namespace morv::test;
using namespace Qt::Literals::StringLiterals;

namespace {

struct Expected {
    const char* field;
    RecordField at;
    QString text;
};

void expectFields(const QByteArray& bytes, qsizetype length, const std::vector<Expected>& fields) {
    ASSERT_EQ(bytes.size(), length);
    ASSERT_TRUE(bytes.endsWith("\r\n"));
    const FixedRecord record(bytes, length);
    for (const Expected& e : fields)
        EXPECT_EQ(fieldText(record, e.at), e.text) << e.field;
}

KolKey key() {
    return {u"10"_s, u"03"_s, u"07"_s, u"11"_s, QDate(2002, 12, 29), std::nullopt};
}

} // namespace

TEST(KolRecords, TheRaceRecordsFields) {
    KolRace race;
    race.key = key();
    race.weekday = u"12"_s;
    race.jump = u"1"_s;
    race.edition = u"047"_s;
    race.name = u"東京大賞典"_s;
    race.grade = u"0"_s;
    race.weightRule = u"90"_s;
    race.additionalCondition = u"25"_s;
    race.designation = u"02"_s;
    race.ageClass = u"4"_s;
    race.classCode = u"05000"_s;
    race.surface = u"0"_s;
    race.direction = u"2"_s;
    race.courseRoute = u"3"_s;
    race.courseLane = u"4"_s;
    race.distance = u"2000"_s;
    race.recordDate = u"19991229"_s;
    race.recordTime = u"2039"_s;
    race.recordHorse = u"ワールドクリーク"_s;
    race.recordCarried = u"575"_s;
    race.recordJockey = u"石崎"_s;
    race.preSale = u"1"_s;
    race.postTime = u"16:25"_s;
    race.times = {u"1234"_s, u"5678"_s};
    race.pace = u"2"_s;
    for (int n = 0; n < 14; ++n)
        race.runners.push_back({});
    const RecordEntries& e = kol_race::kEntries;
    expectFields(
        kolRaceRecord(race), kol_race::kLength,
        {
            {"venue", kol_key::kVenue, u"10"_s},
            {"meeting", kol_key::kMeeting, u"03"_s},
            {"day number", kol_key::kDayNumber, u"07"_s},
            {"race", kol_key::kRace, u"11"_s},
            {"year", kol_key::kYear, u"2002"_s},
            {"month", kol_key::kMonth, u"12"_s},
            {"day", kol_key::kDay, u"29"_s},
            {"date", kol_key::kDate, u"20021229"_s},
            {"weekday", kol_race::kWeekday, u"12"_s},
            {"jump", kol_race::kJump, u"1"_s},
            {"edition", kol_race::kEdition, u"047"_s},
            {"name", kol_race::kName, u"東京大賞典"_s + QString(20, u' ')},
            {"grade", kol_race::kGrade, u"0"_s},
            {"weight rule", kol_race::kWeightRule, u"90"_s},
            {"additional condition", kol_race::kAdditionalCondition, u"25"_s},
            {"designation", kol_race::kDesignation, u"02"_s},
            {"age class", kol_race::kAgeClass, u"4"_s},
            {"class", kol_race::kClass, u"05000"_s},
            {"surface", kol_race::kSurface, u"0"_s},
            {"direction", kol_race::kDirection, u"2"_s},
            {"course route", kol_race::kCourseRoute, u"3"_s},
            {"course lane", kol_race::kCourseLane, u"4"_s},
            {"distance", kol_race::kDistance, u"2000"_s},
            {"record date", kol_race::kRecordDate, u"19991229"_s},
            {"record time", kol_race::kRecordTime, u"2039"_s},
            {"record horse", kol_race::kRecordHorse, u"ワールドクリーク"_s + QString(14, u' ')},
            {"record carried", kol_race::kRecordCarried, u"575"_s},
            {"record jockey", kol_race::kRecordJockey, u"石崎    "_s},
            {"pre-sale", kol_race::kPreSale, u"1"_s},
            {"post time", kol_race::kPostTime, u"16:25"_s},
            {"runners", kol_race::kRunners, u"14"_s},
            {"time 1", kol_race::kTimes.field(1, kol_race::kTime), u"1234"_s},
            {"time 2", kol_race::kTimes.field(2, kol_race::kTime), u"5678"_s},
            {"pace", kol_race::kPace, u"2"_s},
            {"frame of entry 1", e.field(1, kol_race::kEntryFrame), u"1"_s},
            {"horse of entry 1", e.field(1, kol_race::kEntryHorse), u"01"_s},
            {"frame of entry 14", e.field(14, kol_race::kEntryFrame), u"8"_s},
            {"horse of entry 14", e.field(14, kol_race::kEntryHorse), u"14"_s},
            {"entry 15", e.field(15, kol_race::kEntryHorse), u"  "_s},
            {"entry 0 is none", e.field(0, kol_race::kEntryHorse), u""_s},
            {"entry 29 is none", e.field(29, kol_race::kEntryHorse), u""_s},
        });
}

TEST(KolRecords, TheRunnerRecordsFields) {
    KolRunner runner;
    runner.key = key();
    runner.name = u"アドマイヤドン"_s;
    runner.sex = u"2"_s;
    runner.age = u"03"_s;
    runner.blinker = u"1"_s;
    runner.carried = u"550"_s;
    runner.jockey = u"安藤勝"_s;
    runner.mark = u"0"_s;
    runner.trainings = {u"1"_s, u"4"_s, u"5"_s};
    const RecordEntries& t = kol_runner::kTrainings;
    expectFields(kolRunnerRecord(runner), kol_runner::kLength,
                 {
                     {"race", kol_key::kRace, u"11"_s},
                     {"name", kol_runner::kName, u"アドマイヤドン"_s + QString(16, u' ')},
                     {"sex", kol_runner::kSex, u"2"_s},
                     {"age", kol_runner::kAge, u"03"_s},
                     {"blinker", kol_runner::kBlinker, u"1"_s},
                     {"carried", kol_runner::kCarried, u"550"_s},
                     {"jockey", kol_runner::kJockey, u"安藤勝  "_s},
                     {"mark", kol_runner::kMark, u"0"_s},
                     {"training 1", t.field(1, kol_runner::kTrainingEvaluation), u"1"_s},
                     {"training 2", t.field(2, kol_runner::kTrainingEvaluation), u"4"_s},
                     {"training 3", t.field(3, kol_runner::kTrainingEvaluation), u"5"_s},
                 });
}

TEST(KolRecords, TheHorseRecordsFieldsAndPastRaces) {
    KolHorse horse;
    horse.name = u"ゴールドアリュール"_s;
    horse.birthDate = u"19990103"_s;
    horse.coatColour = u"01"_s;
    horse.breedingArea = u"012"_s;
    horse.symbol = u"03"_s;
    horse.sex = u"0"_s;
    horse.age = u"03"_s;
    horse.pedigree = {u"サンデーサイレンス"_s, u"ニキーヤ"_s, u"ヌレイエフ"_s,
                      u"ノーザンダンサー"_s};
    horse.owner = u"社台レースホース"_s;
    horse.breeder = u"社台ファーム"_s;
    horse.trainer = u"池江郎"_s;
    horse.affiliation = u"西"_s;
    horse.prizes = {u"0000012345"_s, u"2"_s, u"3"_s, u"4"_s, u"0000054321"_s};
    horse.codes = u"ABCDE"_s;
    horse.allRaces = {5, 1, 0, 2};
    horse.local = {1, 0, 0, 0};
    horse.runningStyle = {4, 3, 2, 1};
    horse.turfRight = {11, 12, 13, 14};
    horse.turfLeft = {21, 22, 23, 24};
    horse.dirtRight = {31, 32, 33, 34};
    horse.dirtLeft = {41, 42, 43, 44};
    horse.straight = {51, 52, 53, 54};
    horse.jump = {61, 62, 63, 64};
    horse.turfGoing[3] = {1, 2, 3, 4};
    horse.dirtGoing[2] = {5, 6, 7, 8};
    horse.jumpGoing[0] = {9, 10, 11, 12};
    horse.turfDistance[0] = {1, 0, 0, 0};
    horse.dirtDistance[7] = {0, 0, 0, 8};
    KolPastRace past;
    past.key.month = std::nullopt;
    past.weekday = u"02"_s;
    past.shortName = u"ジャパンＣダ"_s;
    past.grade = u"0"_s;
    past.classCode = u"00004"_s;
    past.surface = u"0"_s;
    past.distance = u"2100"_s;
    past.runners = u"16"_s;
    past.weather = u"1"_s;
    past.going = u"2"_s;
    past.carried = u"550"_s;
    past.bodyWeight = u"510"_s;
    past.weightChange = u"-04"_s;
    past.speedFigure = u"063"_s;
    past.jockey = u"武豊"_s;
    past.popularity = u"01"_s;
    past.position = u"34"_s;
    past.time = u"2079"_s;
    past.timeDifference = u"011"_s;
    past.lastThreeFurlongs = u"362"_s;
    past.corners = {u"41"_s, u"42"_s, u"43"_s, u"31"_s};
    past.training = u"3"_s;
    past.otherHorse = u"イーグルカフェ"_s;
    horse.past[1] = past;
    KolPastRace empty = past;
    empty.key.month = u""_s;
    horse.past[4] = empty;

    using namespace kol_horse;
    const RecordField p2 = kPastRaces.field(2, {0, 590});
    const auto inPast = [&](RecordField f) { return RecordField{p2.offset + f.offset, f.width}; };
    const auto count = [](const RecordEntries& group, int c, RecordField f) {
        return group.field(c, f);
    };
    const auto groupOf = [](const RecordEntries& run, int g) {
        return countGroup(run.field(g, kCountGroup).offset, 2);
    };
    expectFields(
        kolHorseRecord(horse), kLength,
        {
            {"name", kName, u"ゴールドアリュール"_s + QString(12, u' ')},
            {"birth year", kBirthYear, u"1999"_s},
            {"birth month", kBirthMonth, u"01"_s},
            {"birth day", kBirthDay, u"03"_s},
            {"coat colour", kCoatColour, u"01"_s},
            {"breeding area", kBreedingArea, u"012"_s},
            {"symbol", kSymbol, u"03"_s},
            {"sex", kSex, u"0"_s},
            {"age", kAge, u"03"_s},
            {"pedigree 1", kPedigree.field(1, kPedigreeName),
             u"サンデーサイレンス"_s + QString(16, u' ')},
            {"pedigree 3", kPedigree.field(3, kPedigreeName), u"ヌレイエフ"_s + QString(24, u' ')},
            {"pedigree 4", kPedigree.field(4, kPedigreeName),
             u"ノーザンダンサー"_s + QString(18, u' ')},
            {"owner", kOwner, u"社台レースホース"_s + QString(4, u' ')},
            {"breeder", kBreeder, u"社台ファーム        "_s},
            {"trainer", kTrainer, u"池江郎  "_s},
            {"affiliation", kAffiliation, u"西"_s},
            {"prize 1", kPrizes.field(1, kPrize), u"0000012345"_s},
            {"prize 5", kPrizes.field(5, kPrize), u"0000054321"_s},
            {"distance aptitude", kDistanceAptitude, u"A"_s},
            {"heavy flat", kHeavyFlat, u"B"_s},
            {"heavy jump", kHeavyJump, u"C"_s},
            {"dirt flat", kDirtFlat, u"D"_s},
            {"dirt jump", kDirtJump, u"E"_s},
            {"all races first", count(kAllRaceCounts, 1, kCount3), u"005"_s},
            {"all races unplaced", count(kAllRaceCounts, 4, kCount3), u"002"_s},
            {"local first", count(kLocalCounts, 1, kCount3), u"001"_s},
            {"running style 4", count(kRunningStyleCounts, 4, kCount2), u"01"_s},
            {"turf right 1", count(kTurfRightCounts, 1, kCount2), u"11"_s},
            {"turf left 2", count(kTurfLeftCounts, 2, kCount2), u"22"_s},
            {"dirt right 3", count(kDirtRightCounts, 3, kCount2), u"33"_s},
            {"dirt left 4", count(kDirtLeftCounts, 4, kCount2), u"44"_s},
            {"straight 1", count(kStraightCounts, 1, kCount2), u"51"_s},
            {"jump 4", count(kJumpCounts, 4, kCount2), u"64"_s},
            {"turf 不良 4", count(groupOf(kTurfGoingCounts, 4), 4, kCount2), u"04"_s},
            {"dirt 重 1", count(groupOf(kDirtGoingCounts, 3), 1, kCount2), u"05"_s},
            {"jump 良 4", count(groupOf(kJumpGoingCounts, 1), 4, kCount2), u"12"_s},
            {"turf class 1", count(groupOf(kTurfDistanceCounts, 1), 1, kCount2), u"01"_s},
            {"dirt class 8", count(groupOf(kDirtDistanceCounts, 8), 4, kCount2), u"08"_s},
            {"past 1 is blank", kPastRaces.field(1, kol_key::kMonth), u"  "_s},
            {"past month", inPast(kol_key::kMonth), u"12"_s},
            {"past venue", inPast(kol_key::kVenue), u"05"_s},
            {"past weekday", inPast(kol_past::kWeekday), u"02"_s},
            {"past short name", inPast(kol_past::kShortName), u"ジャパンＣダ  "_s},
            {"past grade", inPast(kol_past::kGrade), u"0"_s},
            {"past class", inPast(kol_past::kClass), u"00004"_s},
            {"past surface", inPast(kol_past::kSurface), u"0"_s},
            {"past distance", inPast(kol_past::kDistance), u"2100"_s},
            {"past runners", inPast(kol_past::kRunners), u"16"_s},
            {"past weather", inPast(kol_past::kWeather), u"1"_s},
            {"past going", inPast(kol_past::kGoing), u"2"_s},
            {"past carried", inPast(kol_past::kCarried), u"550"_s},
            {"past body weight", inPast(kol_past::kBodyWeight), u"510"_s},
            {"past weight change", inPast(kol_past::kWeightChange), u"-04"_s},
            {"past speed figure", inPast(kol_past::kSpeedFigure), u"063"_s},
            {"past jockey", inPast(kol_past::kJockey), u"武豊    "_s},
            {"past popularity", inPast(kol_past::kPopularity), u"01"_s},
            {"past position", inPast(kol_past::kPosition), u"34"_s},
            {"past time", inPast(kol_past::kTime), u"2079"_s},
            {"past time difference", inPast(kol_past::kTimeDifference), u"011"_s},
            {"past last 3F", inPast(kol_past::kLastThreeFurlongs), u"362"_s},
            {"past corner 1", inPast(kol_past::kCorners.field(1, kol_past::kCorner)), u"41"_s},
            {"past corner 4", inPast(kol_past::kCorners.field(4, kol_past::kCorner)), u"31"_s},
            {"past training", inPast(kol_past::kTrainingEvaluation), u"3"_s},
            {"past other horse", inPast(kol_past::kOtherHorse),
             u"イーグルカフェ"_s + QString(16, u' ')},
            {"past 5 is blank", kPastRaces.field(5, kol_key::kMonth), u"  "_s},
        });
}
