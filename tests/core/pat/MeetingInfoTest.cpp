#include "pat/MeetingInfo.h"
#include "pat/PatNames.h"
#include "PatFileWriter.h"
#include "RecordBytes.h"

#include <gtest/gtest.h>
#include <QTemporaryDir>

using namespace morv;
using namespace morv::test;

namespace {

class MeetingInfoTest : public ::testing::Test {
  protected:
    QTemporaryDir dir;
    QString patDir() const { return dir.path() + u'/'; }
};

QString statusesOf(const std::array<QString, kMaxRunners>& statuses) {
    QString joined;
    for (const QString& s : statuses)
        joined += s;
    return joined;
}

} // namespace

TEST_F(MeetingInfoTest, ReadsEveryFieldOfAMeetingDay) {
    PatMeetingDay day = meetingDay(u"中山", 8, 11, 16);
    day.date = QDate(2024, 1, 6); // a Saturday, sold on the day
    day.meetingNumber = 15;
    day.race(1).status = 2;
    day.race(2).status = 2;
    day.race(3).horseStatus = QStringLiteral("575000000000000001");
    day.race(3).frameStatus = QStringLiteral("57000003");
    day.race(3).framePairStatus = QStringLiteral("50000007");
    const QString path = writeMeetingInfo(patDir(), u'a', day);

    const MeetingTable table = ReadMeetingInfo(patDir());
    ASSERT_EQ(table.meetings.size(), 1u);
    const MeetingInfo& m = table.meetings[0];
    EXPECT_EQ(m.name, QString::fromUtf16(u"中山８日"));
    EXPECT_EQ(m.venueHex, u"6");
    EXPECT_EQ(m.meetingDigit, u"5");
    EXPECT_EQ(m.dayDigit, u"8");
    EXPECT_EQ(m.position, u"1");
    EXPECT_EQ(m.filePath, path);
    EXPECT_EQ(m.year, u"2024");
    EXPECT_EQ(m.month, u"01");
    EXPECT_EQ(m.day, u"06");
    EXPECT_EQ(m.date(), u"20240106");
    EXPECT_EQ(m.saleKind, u"1");
    EXPECT_EQ(m.closedRaces, 2);

    EXPECT_EQ(m.race(1).status, 2);
    EXPECT_EQ(m.race(4).status, 1);
    EXPECT_EQ(m.race(12).status, 0);
    EXPECT_EQ(m.race(4).runners, 16);
    EXPECT_EQ(m.race(4).frameKind, 1);
    EXPECT_EQ(m.race(12).runners, 0);
    EXPECT_EQ(m.race(12).frameKind, -1);

    const MeetingRace& third = m.race(3);
    EXPECT_EQ(statusesOf(third.horseStatus), u"575000000000000001");
    EXPECT_EQ(third.runners, 18);
    EXPECT_EQ(third.frameStatus[0], u"5");
    EXPECT_EQ(third.frameStatus[1], u"7");
    EXPECT_EQ(third.frameStatus[7], u"3");
    EXPECT_EQ(third.framePairStatus[0], u"5");
    EXPECT_EQ(third.framePairStatus[1], u"0");
    EXPECT_EQ(third.framePairStatus[7], u"7");
}

TEST_F(MeetingInfoTest, ReadsTheLettersAToHInOrderWhateverTheirCase) {
    writeMeetingInfo(patDir(), u'a', meetingDay(u"中山", 1));
    writeDataFile(patDir(), QStringLiteral("UY-C.JRA"), meetingInfoRecord(meetingDay(u"京都", 2)));
    writeMeetingInfo(patDir(), u'h', meetingDay(u"小倉", 3));
    writeMeetingInfo(patDir(), u'i', meetingDay(u"東京", 4)); // not a meeting letter

    const MeetingTable table = ReadMeetingInfo(patDir());
    ASSERT_EQ(table.meetings.size(), 3u);
    const struct {
        const char16_t* name;
        const char16_t* position;
        const char16_t* file;
    } expected[] = {{u"中山１日", u"1", u"Uy-a.jra"},
                    {u"京都２日", u"2", u"UY-C.JRA"},
                    {u"小倉３日", u"3", u"Uy-h.jra"}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(table.meetings[i].name, QString::fromUtf16(expected[i].name));
        EXPECT_EQ(table.meetings[i].position, QString::fromUtf16(expected[i].position));
        EXPECT_EQ(table.meetings[i].filePath, patDir() + QString::fromUtf16(expected[i].file));
    }
}

TEST_F(MeetingInfoTest, NoFilesGiveAnEmptyTable) {
    EXPECT_TRUE(ReadMeetingInfo(patDir()).meetings.empty());
    const MeetingTable missing = ReadMeetingInfo(patDir() + QStringLiteral("nowhere/"));
    EXPECT_TRUE(missing.meetings.empty());
    EXPECT_EQ(missing.bankBalance, 0);
    EXPECT_EQ(missing.purchasable, 0);
}

TEST_F(MeetingInfoTest, VenueTenIsHexAAndNamesItsRaceFiles) {
    writeMeetingInfo(patDir(), u'a', meetingDay(u"小倉", 2));
    const MeetingInfo m = ReadMeetingInfo(patDir()).meetings.at(0);
    EXPECT_EQ(m.venueHex, u"A");
    EXPECT_EQ(m.name, QString::fromUtf16(u"小倉２日"));
    EXPECT_EQ(PatFileKey(m, 10), u"A2A.jra");
    EXPECT_EQ(PatFileKey(m, 12), u"A2C.jra");
}

TEST_F(MeetingInfoTest, UnknownVenueCodeLeavesTheVenueEmpty) {
    PatMeetingDay day = meetingDay(u"中山", 3);
    day.venue = 11;
    writeMeetingInfo(patDir(), u'a', day);
    const MeetingInfo m = ReadMeetingInfo(patDir()).meetings.at(0);
    EXPECT_EQ(m.name, QString::fromUtf16(u"３日"));
    EXPECT_EQ(m.venueHex, u"0");
}

TEST_F(MeetingInfoTest, SaleKindComparesTheDayOfSaleWithTheWeekdayOfTheDate) {
    const QDate sunday(2024, 1, 7);
    const QDate saturday(2024, 1, 6);
    const struct {
        QDate date;
        int saleWeekday;
        const char16_t* kind;
    } cases[] = {
        {sunday, 1, u"1"},             // sold on the Sunday itself
        {sunday, 7, u"2"},             // sold the Saturday before
        {saturday, 7, u"1"},           //
        {saturday, 6, u"2"},           //
        {QDate(2024, 2, 30), 1, u"2"}, // not a date
    };
    for (const auto& c : cases) {
        PatMeetingDay day = meetingDay(u"東京", 1);
        day.date = c.date;
        day.saleWeekday = c.saleWeekday;
        if (!c.date.isValid()) { // QDate cannot hold it: write the digits directly
            writeDataFile(patDir(), QStringLiteral("Uy-a.jra"),
                          RecordBytes(652).put(0, u"20240230").put(68, u"1").bytes());
        } else {
            writeMeetingInfo(patDir(), u'a', day);
        }
        EXPECT_EQ(ReadMeetingInfo(patDir()).meetings.at(0).saleKind, QString::fromUtf16(c.kind))
            << c.date.toString().toStdString() << " sold on weekday " << c.saleWeekday;
    }
}

TEST_F(MeetingInfoTest, RunnerCountAndFrameKindFollowTheHorseStatuses) {
    const struct {
        const char16_t* horses;
        int runners;
        int frameKind;
    } cases[] = {
        {u"", 0, -1},
        {u"5", 1, 0},
        {u"55555555", 8, 0},
        {u"555555555", 9, 1},
        {u"555555575", 9, 1},
        {u"555555553", 9, 2}, // horse 9 cannot be bought
        {u"555555535", 9, 2}, // horse 8 cannot be bought
        {u"5555555555", 10, 1},
        {u"555555555555555555", 18, 1},
        {u"050000000000000003", 18, 1}, // the highest number counts, not the number of runners
        {u"5555555550", 9, 1},
    };
    for (const auto& c : cases) {
        PatMeetingDay day = meetingDay(u"東京", 1, 1);
        day.race(1).horseStatus = QString::fromUtf16(c.horses);
        writeMeetingInfo(patDir(), u'a', day);
        const MeetingRace race = ReadMeetingInfo(patDir()).meetings.at(0).race(1);
        const std::string label = QString::fromUtf16(c.horses).toStdString();
        EXPECT_EQ(race.runners, c.runners) << label;
        EXPECT_EQ(race.frameKind, c.frameKind) << label;
    }
}

TEST_F(MeetingInfoTest, TheLastFileReadDecidesTheAccountFigures) {
    PatMeetingDay first = meetingDay(u"中山", 1);
    first.bankBalance = 123456;
    first.purchasable = 1234;
    PatMeetingDay second = meetingDay(u"京都", 1);
    second.bankBalance = 98765432;
    second.purchasable = 987654321;
    writeMeetingInfo(patDir(), u'a', first);
    writeMeetingInfo(patDir(), u'b', second);

    const MeetingTable table = ReadMeetingInfo(patDir());
    EXPECT_EQ(table.bankBalance, 98765432);
    EXPECT_EQ(table.purchasable, 987654321);
}

TEST_F(MeetingInfoTest, ShortFileReadsWhatItHasAndNothingMore) {
    // Cut inside race 2's block: race 1 is whole, the race statuses are missing.
    const QByteArray whole = meetingInfoRecord(meetingDay(u"阪神", 4, 12, 14));
    writeDataFile(patDir(), QStringLiteral("Uy-a.jra"), whole.left(97 + 34 + 5));
    writeDataFile(patDir(), QStringLiteral("Uy-b.jra"), QByteArray());

    const MeetingTable table = ReadMeetingInfo(patDir());
    ASSERT_EQ(table.meetings.size(), 2u);
    const MeetingInfo& cut = table.meetings[0];
    EXPECT_EQ(cut.name, QString::fromUtf16(u"阪神４日"));
    EXPECT_EQ(cut.race(1).runners, 14);
    EXPECT_EQ(cut.race(1).status, 0);
    EXPECT_EQ(cut.race(2).runners, 5);
    EXPECT_EQ(cut.race(2).frameStatus[0], u"0");
    EXPECT_EQ(cut.race(3).runners, 0);
    EXPECT_EQ(cut.closedRaces, 0);

    const MeetingInfo& empty = table.meetings[1];
    EXPECT_EQ(empty.date(), u"");
    EXPECT_EQ(empty.saleKind, u"2");
    for (const MeetingRace& race : empty.races) {
        EXPECT_EQ(race.status, 0);
        EXPECT_EQ(race.runners, 0);
        EXPECT_EQ(race.frameKind, -1);
    }
    EXPECT_EQ(table.bankBalance, 0);
}

TEST_F(MeetingInfoTest, StatusCharactersThatAreNoDigitsCountAsZero) {
    QByteArray bytes = meetingInfoRecord(meetingDay(u"東京", 1, 0));
    bytes.replace(97, 9, "55A5 5x5\x81"); // a lead byte without its partner last
    bytes.replace(97 + 18, 3, "5*5");
    bytes.replace(574, 3, "2X\x82");
    writeDataFile(patDir(), QStringLiteral("Uy-a.jra"), bytes);

    const MeetingInfo m = ReadMeetingInfo(patDir()).meetings.at(0);
    const MeetingRace& race = m.race(1);
    EXPECT_EQ(statusesOf(race.horseStatus), u"550505050000000000");
    EXPECT_EQ(race.runners, 8);
    EXPECT_EQ(race.frameStatus[0], u"5");
    EXPECT_EQ(race.frameStatus[1], u"0");
    EXPECT_EQ(race.frameStatus[2], u"5");
    EXPECT_EQ(race.status, 2);
    EXPECT_EQ(m.race(2).status, 0);
    EXPECT_EQ(m.race(3).status, 0);
    EXPECT_EQ(m.closedRaces, 1);
}
