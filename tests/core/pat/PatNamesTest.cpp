#include "pat/PatNames.h"
#include "app/Width.h"
#include "pat/MeetingInfo.h"
#include "pat/PatTerminal.h"

#include <gtest/gtest.h>

using namespace morv;

namespace {

MeetingInfo meeting(const char16_t* venueHex, const char16_t* year, const char16_t* meetingDigit,
                    const char16_t* dayDigit) {
    MeetingInfo m;
    m.venueHex = QString::fromUtf16(venueHex);
    m.year = QString::fromUtf16(year);
    m.meetingDigit = QString::fromUtf16(meetingDigit);
    m.dayDigit = QString::fromUtf16(dayDigit);
    return m;
}

} // namespace

TEST(PatNames, KeysOfARace) {
    const MeetingInfo tokyo = meeting(u"5", u"2023", u"2", u"4");
    EXPECT_EQ(PatFileKey(tokyo, 11), u"54B.jra");
    EXPECT_EQ(PatFileKey(tokyo, 1), u"541.jra");
    EXPECT_EQ(ResultsFileKey(tokyo, 11), u"5324B.jra");
    const MeetingInfo kokura = meeting(u"A", u"2030", u"1", u"2");
    EXPECT_EQ(PatFileKey(kokura, 12), u"A2C.jra");
    EXPECT_EQ(ResultsFileKey(kokura, 10), u"A012A.jra");
    EXPECT_EQ(kPrefixKs + ResultsFileKey(kokura, 9), u"Ks-A0129.jra");
}

TEST(PatNames, PatFileNameFromTheDisplayName) {
    const struct {
        const char16_t* meeting;
        int race;
        const char16_t* name;
    } cases[] = {{u"東京８日", 11, u"58B.jra"},
                 {u"小倉２日", 10, u"A2A.jra"},
                 {u"中山１日", 1, u"611.jra"},
                 {u"札幌9日", 12, u"19C.jra"}};
    for (const auto& c : cases)
        EXPECT_EQ(PatFileName(QString::fromUtf16(c.meeting), c.race), QString::fromUtf16(c.name))
            << QString::fromUtf16(c.meeting).toStdString() << ' ' << c.race;
}

TEST(PatNames, TellsTheFilesOfAMeetingDayByVenueAndDay) {
    const MeetingInfo kokura = meeting(u"A", u"2024", u"1", u"2");
    const struct {
        const char16_t* file;
        bool ofKokuraDay2;
    } cases[] = {
        {u"De-A2A.jra", true},    {u"zo-a21.JRA", true},
        {u"Uo-A3A.jra", false},   {u"Ut-92A.jra", false},
        {u"Ks-A4121.jra", true},  {u"KS-a4113.jra", false},
        {u"Ks-A2219.jra", false}, // day 1: the "2" after A is the year
        {u"De-A", false},         {u"", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsFileOfMeetingDay(c.file, kokura), c.ofKokuraDay2)
            << QString::fromUtf16(c.file).toStdString();
}

TEST(PatTerminal, TitlesKeepTheirExactCharacters) {
    EXPECT_EQ(kPatMessageTitle, width::narrow(u"メッセージ"));
    EXPECT_EQ(kPatVenueGuideTitle.size(), 6);
    EXPECT_EQ(kPatVenueGuideTitle.back(), QChar(0x3000));
    EXPECT_NE(kPatMainTitle, kPatLoginTitle);
}
