#include "racedata/jravan/JvanCodes.h"
#include "racedata/jravan/JvanFiles.h"
#include "racedata/jravan/JvanRaceLayout.h"
#include "racedata/jravan/JvanScheduleLayout.h"
#include "racedata/jravan/JvanStem.h"

#include "JvanFolderTest.h"

#include <QDir>

using namespace morv;
using namespace morv::test;
using namespace Qt::Literals::StringLiterals;

namespace {

class JvanRecordFiles : public JvanFolderTest {};

} // namespace

TEST(JvanStem, VenueNameAndEightDigitDate) {
    EXPECT_EQ(JvanStem(u"東京", u"2002", 1, 5), u"東京20020105");
    EXPECT_EQ(JvanStem(u"小倉", u"2024", 12, 31), u"小倉20241231");

    JvanRace race = jvanMeetingDay(QDate(2002, 1, 5), u"06"_s, 1, 8).front();
    EXPECT_EQ(JvanStemOfRace(FixedRecord(jvanRaceRecord(race), jvan_race::kLength)),
              u"中山20020105");
    // A venue the table does not list leaves the date alone.
    race.venue = u"11"_s;
    EXPECT_EQ(JvanStemOfRace(FixedRecord(jvanRaceRecord(race), jvan_race::kLength)), u"20020105");
}

TEST_F(JvanRecordFiles, ScheduleRecordsCutByTheirLayout) {
    JvanSchedule arima;
    arima.name = u"有馬記念"_s;
    arima.edition = u" 47"_s;
    arima.grade = u"A"_s;
    JvanSchedule special = arima;
    special.date = QDate(2002, 12, 28);
    special.venue = u"09"_s;
    special.dayNumber = u"09"_s;
    special.name = u"ファイナルステークス"_s;
    special.edition = u"   "_s;
    special.grade = u" "_s;
    const QString path =
        writeBytes(u"Jra2002.sch"_s, jvanScheduleRecord(arima) + jvanScheduleRecord(special));

    const auto records = ReadJvanRecords(path, jvan_schedule::kLength);
    ASSERT_TRUE(records);
    ASSERT_EQ(records->size(), 2u);
    const FixedRecord& first = records->at(0);
    EXPECT_EQ(fieldText(first, jvan_key::kYear), u"2002");
    EXPECT_EQ(fieldText(first, jvan_key::kMonth) + fieldText(first, jvan_key::kDay), u"1222");
    EXPECT_EQ(fieldText(first, jvan_key::kVenue), u"06");
    EXPECT_EQ(fieldText(first, jvan_key::kDayNumber), u"08");
    EXPECT_EQ(fieldText(first, jvan_schedule::kName).trimmed(), u"有馬記念");
    EXPECT_EQ(fieldText(first, jvan_schedule::kEdition), u" 47");
    EXPECT_EQ(JvanCalendarGrade(fieldText(first, jvan_schedule::kGrade)), u"G1");
    const FixedRecord& second = records->at(1);
    EXPECT_EQ(fieldText(second, jvan_key::kDay), u"28");
    EXPECT_EQ(fieldText(second, jvan_schedule::kName).trimmed(), u"ファイナルステークス");
    EXPECT_EQ(JvanCalendarGrade(fieldText(second, jvan_schedule::kGrade)), u"一般");
}

TEST_F(JvanRecordFiles, RecordFilesThatAreNoneOrEmpty) {
    EXPECT_FALSE(ReadJvanRecords(jvanDir() + u"Jra2001.sch"_s, jvan_schedule::kLength));
    EXPECT_FALSE(ReadJvanRecords(QString(), jvan_schedule::kLength));
    QDir(jvanDir()).mkdir(u"東京20020105.den"_s);
    EXPECT_FALSE(ReadJvanRaces(jvanDir(), u"東京20020105"_s)) << "a folder is no race file";
    writeBytes(u"中山20020105.den"_s, QByteArray());
    const auto none = ReadJvanRaces(jvanDir(), u"中山20020105"_s);
    ASSERT_TRUE(none);
    EXPECT_TRUE(none->empty());
}

TEST(JvanRecordWriter, LinesHaveTheirLengthsAndEndInCrLf) {
    JvanRace race = jvanMeetingDay(QDate(2002, 1, 5), u"06"_s, 1, 18).front();
    for (const QByteArray& line :
         {jvanRaceRecord(race), jvanHorseRecord(JvanHorse()), jvanScheduleRecord(JvanSchedule())})
        EXPECT_TRUE(line.endsWith("\r\n")) << line.size();
    EXPECT_EQ(jvanRaceRecord(race).size(), 1463);
    EXPECT_EQ(jvanHorseRecord(JvanHorse()).size(), 2881);
    EXPECT_EQ(jvanScheduleRecord(JvanSchedule()).size(), 287);
}
