#include "accounts/VersionInfo.h"
#include "pat/MeetingInfo.h"

#include <gtest/gtest.h>

using namespace morv;

namespace {

MeetingInfo meetingOn(const char16_t* name, const char16_t* year, const char16_t* month,
                      const char16_t* day) {
    MeetingInfo m;
    m.name = QString::fromUtf16(name);
    m.year = QString::fromUtf16(year);
    m.month = QString::fromUtf16(month);
    m.day = QString::fromUtf16(day);
    return m;
}

} // namespace

TEST(VersionInfo, WithoutMeetingsOnlyTheVersionLine) {
    EXPECT_EQ(Version_Info(MeetingTable{}), u"ﾊﾞｰｼﾞｮﾝ 1.2.6");
}

TEST(VersionInfo, MeetingDaysInTableOrderThenTheBankFigures) {
    MeetingTable table;
    table.meetings = {meetingOn(u"中山８日", u"2024", u"12", u"22"),
                      meetingOn(u"阪神８日", u"2024", u"12", u"22")};
    table.bankBalance = 123400;
    table.purchasable = 500;
    const QString blanks8(8, u' ');
    const QString expected = QStringLiteral("ﾊﾞｰｼﾞｮﾝ 1.2.6\r\n\r\n2024年12月22日 中山８日") +
                             blanks8 + QStringLiteral("\r\n2024年12月22日 阪神８日") + blanks8 +
                             QStringLiteral("\r\n\r\n"
                                            "銀行口座高      123,400円\r\n"
                                            "購入可能額       50,000円\r\n"
                                            "前日収支高      -73,400円") + // (500 - 1234) × 100
                             QString(10, u' ');
    EXPECT_EQ(Version_Info(table), expected);
}

TEST(VersionInfo, ABankBalanceOfZeroGivesNoPreviousDayFigure) {
    MeetingTable table;
    table.meetings = {meetingOn(u"東京１日", u"2025", u"02", u"01")};
    table.purchasable = 30;
    const QString text = Version_Info(table);
    EXPECT_TRUE(text.contains(u"銀行口座高            0円")) << text.toStdString();
    EXPECT_TRUE(text.contains(u"購入可能額        3,000円")) << text.toStdString();
    EXPECT_TRUE(text.contains(u"前日収支高            0円")) << text.toStdString();
}
