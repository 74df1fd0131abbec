#include "app/FolderListing.h"
#include "FetchFixture.h"
#include "pat/PadockFetchList.h"
#include "pat/PadockForm.h"

using namespace morv;
using namespace morv::test;

namespace {

class PadockSheetTest : public FetchFixture {};

} // namespace

TEST_F(PadockSheetTest, MarksWhatCannotBeHadAndWhatIsThereAlready) {
    // 中山 day 8 of 2024, meeting 1, sold on its own day.
    PatMeetingDay nakayama = meetingDay(u"中山", 8);
    nakayama.race(1).status = 2;
    nakayama.race(2) = PatRaceSale{};
    nakayama.race(4) = raceOnSale(8);
    nakayama.race(5) = raceOnSale(9);
    nakayama.race(5).horseStatus = QStringLiteral("777777777");
    nakayama.race(6) = raceOnSale(9);
    nakayama.race(6).horseStatus = QStringLiteral("777777775");
    nakayama.race(7).status = 2;
    writeMeetingInfo(patDir(), u'a', nakayama);
    // 阪神 day 2, sold in advance.
    PatMeetingDay hanshin = meetingDay(u"阪神", 2);
    hanshin.saleWeekday = 1;
    writeMeetingInfo(patDir(), u'b', hanshin);
    for (const char16_t* name : {u"zo-687.jra", u"DE-687.JRA", u"Ks-64187.jra", u"Uo-68C.jra",
                                 u"Ut-68C.jra", u"Zo-678.jra", u"Ks-94121.jra"})
        touch(QString::fromUtf16(name));

    const std::vector<PadockSheet> store = BuildPadockStore(meetings(), patDir());
    ASSERT_EQ(store.size(), 2u);
    struct Case {
        std::size_t meeting;
        int race;
        const char16_t* column;
    };
    const Case cases[] = {
        {0, 1, u"×××××-"},                     // closed: only the results
        {0, 2, u"×××××-"},                     // no race
        {0, 3, u"------"},  {0, 4, u"--×---"}, // 8 runners: no quinella or wide
        {0, 5, u"------"},                     // 9 runners, the ninth buyable at "7"
        {0, 6, u"--×---"},                     // 9 runners, the ninth at "5"
        {0, 7, u"×△×△×△"},  // closed, but files there whatever their letters' case
        {0, 8, u"------"},  // a file of another day does not count
        {0, 12, u"--△-△-"}, // race 12 is "C" in the names
        {1, 1, u"----×△"},  // advance sale: no weights or results, unless there
        {1, 2, u"----××"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(columnText(store[c.meeting], c.race), QString::fromUtf16(c.column))
            << "meeting " << c.meeting << " race " << c.race;
    }

    const PadockSheet& sheet = store[0];
    EXPECT_EQ(sheet.cell(kPadockHeaderRow, 1), u"1R");
    EXPECT_EQ(sheet.cell(kPadockHeaderRow, 12), u"12R");
    const QStringList labels = {u"全ｵｯｽﾞ出"_qs, u"単複枠"_qs, u"馬連/ﾜｲﾄﾞ"_qs,
                                u"出馬表"_qs,   u"馬体重"_qs, u"成\u3000績"_qs};
    for (int row = kPadockAllOddsRow; row < kPadockRows; ++row)
        EXPECT_EQ(sheet.cell(row, 0), labels[row - 1]);
}

TEST(PadockClickTest, MarksAndUnmarksByTheRowAndTheButton) {
    using enum PadockButton;
    struct Click {
        int row;
        PadockButton button;
    };
    struct Case {
        const char* what;
        const char16_t* before;
        std::vector<Click> clicks;
        const char16_t* after;
    };
    const Case cases[] = {
        {"all odds marks the odds and the race card", u"------", {{1, Left}}, u"○○○○--"},
        {"all odds again unmarks them", u"○○○○--", {{1, Left}}, u"------"},
        {"all odds leaves a race card that is there", u"---△--", {{1, Left}}, u"○○○△--"},
        {"all odds takes odds that are there", u"-△△---", {{1, Left}}, u"○○○○--"},
        {"all odds passes over a refused kind", u"--×---", {{1, Left}}, u"○○×○--"},
        {"all odds unmarking empties odds that were there", u"○△○---", {{1, Left}}, u"------"},
        {"a kind toggles", u"------", {{2, Left}, {5, Left}, {2, Left}}, u"----○-"},
        {"odds that are there may be fetched again", u"-△△---", {{2, Left}, {3, Left}}, u"-○○---"},
        {"a race card, weights or results there stay",
         u"---△△△",
         {{4, Left}, {5, Left}, {6, Left}},
         u"---△△△"},
        {"a refused cell takes no click",
         u"×××××-",
         {{1, Left}, {3, Left}, {1, Right}, {6, Left}},
         u"×××××○"},
        {"right on all odds empties the rows it marks", u"○○×○○○", {{1, Right}}, u"--×-○○"},
        {"right on a kind empties it, even a file there",
         u"○○-△○-",
         {{2, Right}, {4, Right}, {5, Right}},
         u"○-----"},
        {"a race card emptied by right may be fetched again",
         u"---△--",
         {{4, Right}, {4, Left}},
         u"---○--"},
    };
    for (const Case& c : cases) {
        PadockSheet sheet;
        setColumn(sheet, 3, QString::fromUtf16(c.before));
        for (const Click& click : c.clicks)
            ClickPadockSheet(sheet, click.row, 3, click.button);
        EXPECT_EQ(columnText(sheet, 3), QString::fromUtf16(c.after)) << c.what;
    }
}

TEST(PadockClickTest, IgnoresTheHeaderRowTheLabelColumnAndCellsOffTheGrid) {
    PadockSheet sheet;
    const PadockSheet untouched = sheet;
    for (const auto& [row, column] : {std::pair{0, 3}, std::pair{2, 0}, std::pair{0, 0},
                                      std::pair{7, 3}, std::pair{2, 13}, std::pair{-1, -1}}) {
        ClickPadockSheet(sheet, row, column, PadockButton::Left);
        ClickPadockSheet(sheet, row, column, PadockButton::Right);
    }
    EXPECT_EQ(sheet, untouched);
}

TEST_F(PadockSheetTest, FormKeepsMarksPerMeetingAcrossTabChanges) {
    writeMeetingInfo(patDir(), u'a', meetingDay(u"中山", 8));
    writeMeetingInfo(patDir(), u'c', meetingDay(u"阪神", 2));
    PadockForm form(meetings(), patDir());
    EXPECT_EQ(form.tabCaptions(), (QStringList{u"中山８日"_qs, u"阪神２日"_qs}));
    EXPECT_EQ(form.selectedTab(), 0);

    form.click(2, 5, PadockButton::Left);
    form.selectTab(1);
    EXPECT_EQ(columnText(form.grid(), 5), u"------");
    form.click(6, 1, PadockButton::Left);
    form.selectTab(0);
    EXPECT_EQ(columnText(form.grid(), 5), u"-○----");
    EXPECT_EQ(columnText(form.store()[1], 1), u"-----○");

    form.selectTab(2); // no such tab: the selection stays
    EXPECT_EQ(form.selectedTab(), 0);
}

TEST_F(PadockSheetTest, FormWithoutMeetingsShowsAnEmptyGridThatTakesNoClick) {
    PadockForm form(meetings(), patDir());
    EXPECT_TRUE(form.tabCaptions().isEmpty());
    EXPECT_EQ(form.selectedTab(), -1);
    form.click(2, 1, PadockButton::Left);
    EXPECT_EQ(form.grid(), PadockSheet());
    EXPECT_TRUE(form.store().empty());
}

TEST_F(PadockSheetTest, FetchListRunsByMeetingRaceAndKind) {
    writeMeetingInfo(patDir(), u'a', meetingDay(u"中山", 8));
    writeMeetingInfo(patDir(), u'b', meetingDay(u"阪神", 2));
    touch(u"Zo-921.jra"_qs); // data of 阪神's day: both meetings' flags are 1
    const MeetingTable table = meetings();
    std::vector<PadockSheet> store = BuildPadockStore(table, patDir());
    for (const auto& [meeting, row, race] :
         {std::tuple{1, 3, 1}, std::tuple{0, 6, 7}, std::tuple{0, 4, 3}, std::tuple{0, 2, 3},
          std::tuple{0, 1, 10}}) // the all-odds row alone asks for nothing
        store[std::size_t(meeting)].setCell(row, race, kPadockSelected);

    const std::vector<PadockFetchEntry> expected = {
        {0, 2, 0, 1}, {0, 2, 2, 1}, {0, 6, 4, 1}, {1, 0, 1, 1}};
    EXPECT_EQ(PadockFetchList(store, table, patDir()), expected);
}

TEST_F(PadockSheetTest, FileFlagsTellTheMeetingDaysWithDataInTheFolder) {
    writeMeetingInfo(patDir(), u'a', meetingDay(u"中山", 8)); // V 6, N 8
    writeMeetingInfo(patDir(), u'b', meetingDay(u"阪神", 8)); // V 9, N 8
    writeMeetingInfo(patDir(), u'c', meetingDay(u"小倉", 4)); // V A, N 4
    const MeetingTable table = meetings();
    struct Case {
        const char16_t* file;
        std::vector<int> flags;
    };
    const Case cases[] = {
        {nullptr, {0, 0, 0}},         {u"De-681.jra", {1, 0, 0}},
        {u"Uo-68CC.jra", {0, 0, 0}}, // one character too many
        {u"Zo-671.jra", {0, 0, 0}},  // another day
        {u"to-98a.JRA", {1, 1, 0}},  // a later meeting's data makes the first one's flag 1
        {u"Ks-64188.jra", {1, 0, 0}}, {u"Ks-a4141.jra", {1, 0, 1}},
        {u"Th-6128.jra", {1, 0, 0}},  {u"Wh-9xy8.jra", {1, 1, 0}},
        {u"Uh-A124.jra", {1, 0, 1}},  {u"Kh-61238.jra", {0, 0, 0}},
        {u"Hk-A4.jra", {1, 0, 1}},    {u"Ut-681.jra", {0, 0, 0}}, // weights do not count
        {u"Ka-annai.jra", {1, 1, 1}},
    };
    for (const Case& c : cases) {
        QTemporaryDir folder;
        if (c.file) {
            QFile file(folder.filePath(QString::fromUtf16(c.file)));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        }
        EXPECT_EQ(PadockFileFlags(table, FolderListing(folder.path())), c.flags)
            << (c.file ? QString::fromUtf16(c.file).toStdString() : "no file");
    }
}
