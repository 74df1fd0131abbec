#include "news/MeetingDays.h"
#include "app/Settings.h"
#include "news/NewsWindow.h"

#include "QtPrinters.h"
#include "RecordBytes.h"

#include <gtest/gtest.h>
#include <QTemporaryDir>

using namespace morv;
using namespace morv::test;
using namespace Qt::Literals::StringLiterals;

TEST(MeetingDays, AreOrderedByTheirDatesNotByVenue) {
    // Each place takes the first smallest date left, swapped in: equal dates may trade places.
    EXPECT_EQ(MeetingDaysInDateOrder(
                  {u"東京20020105.den"_s, u"中山20020105.den"_s, u"東京20011229.den"_s}),
              (QStringList{u"東京20011229"_s, u"中山20020105"_s, u"東京20020105"_s}));
    EXPECT_EQ(MeetingDaysInDateOrder(
                  {u"京都20020106.den"_s, u"中山20020113.den"_s, u"東京20020105.den"_s}),
              (QStringList{u"東京20020105"_s, u"京都20020106"_s, u"中山20020113"_s}));
    EXPECT_EQ(MeetingDaysInDateOrder({}), QStringList());
}

TEST(MeetingDays, MatchTheSourcesPatternWhateverTheCaseOfTheLetters) {
    QTemporaryDir dir;
    const QString folder = dir.path() + u'/';
    for (const QString& name : {u"中山20020105.den"_s, u"京都20020106.DEN"_s, u"中山20020105.uma"_s,
                                u"阪神20020112.de1"_s})
        writeDataFile(folder, name, "x");
    EXPECT_EQ(ListMeetingDays(folder, u"*.den"_s),
              (QStringList{u"中山20020105"_s, u"京都20020106"_s}));
    EXPECT_EQ(ListMeetingDays(folder, u"*.de1"_s), QStringList{u"阪神20020112"_s});
    EXPECT_EQ(ListMeetingDays(folder + u"none/"_s, u"*.den"_s), QStringList());
    EXPECT_EQ(ListMeetingDays(QString(), u"*.den"_s), QStringList()) << "no folder, no days";
}

TEST(MeetingDays, ListedForEachSourceUnderItsCaption) {
    QTemporaryDir dir;
    Settings settings;
    settings.JvanDir = dir.path() + u"/jvan/"_s;
    settings.KolDir = dir.path() + u"/kol/"_s;
    writeDataFile(settings.JvanDir, u"中山20020105.den"_s, "x");
    writeDataFile(settings.KolDir, u"京都20020106.de1"_s, "x");
    NewsWindow window(settings, QDate(2002, 1, 5));
    EXPECT_EQ(window.caption, u"Sorbinet for Jra-van");
    EXPECT_EQ(window.dayItems(), (QStringList{u"開催馬場"_s, u"中山20020105"_s}));
    EXPECT_EQ(window.dayItem(), 0);
    EXPECT_EQ(window.raceItems(), QStringList{u"発走"_s});

    window.List_Meetings(NewsSource::Kol);
    EXPECT_EQ(window.caption, u"Ravindel for 競馬道OnLine");
    EXPECT_EQ(window.dayItems(), (QStringList{u"開催馬場"_s, u"京都20020106"_s}));
    EXPECT_EQ(window.page.grid.text(0, 2), u"単勝\r\n複勝\r\n人気")
        << "the odds header keeps the wording of the source the window opened with";

    settings.NewsType = 1;
    EXPECT_EQ(NewsWindow(settings, QDate(2002, 1, 5)).page.grid.text(0, 2),
              u"単勝\r\n予想\r\n人気");
}
