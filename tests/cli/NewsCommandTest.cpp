#include "app/Settings.h"
#include "app/SettingsFile.h"
#include "CliRun.h"
#include "JvanRecordWriter.h"
#include "KolRecordWriter.h"
#include "RecordBytes.h"

#include <gtest/gtest.h>
#include <QTemporaryDir>

using namespace morv;
using namespace morv::test;
using namespace Qt::StringLiterals;

namespace {

// Two meeting days in the JRA-VAN folder named by Morv.ini: 中山 2002-01-05 (twelve races of 16
// runners with their horses, race 11 the Nakayama Kimpai) and 京都 2001-12-29 (three races); one
// in its KOL folder: 東京 2002-01-05, two races of 8 runners with their horses, race 2 a G1.
class NewsCommand : public ::testing::Test {
  protected:
    void SetUp() override {
        std::vector<JvanRace> day = jvanMeetingDay(QDate(2002, 1, 5), u"06"_s, 12, 16);
        day[10].name = u"日刊スポーツ賞中山金杯"_s;
        day[10].edition = u"051"_s;
        day[10].grade = u"C"_s;
        day[10].postTime = u"1525"_s;
        writeJvanRaceFile(jvan, u"中山20020105"_s, day);
        std::vector<JvanHorse> horses(12 * 16);
        for (std::size_t n = 0; n < horses.size(); ++n)
            horses[n].name = u"ウマ"_s + QString::number(n + 1);
        writeJvanHorseFile(jvan, u"中山20020105"_s, horses);
        writeJvanRaceFile(jvan, u"京都20011229"_s,
                          jvanMeetingDay(QDate(2001, 12, 29), u"08"_s, 3, 10));
        std::vector<KolRace> kolDay = kolMeetingDay(QDate(2002, 1, 5), u"04"_s, 2, 8);
        kolDay[1].grade = u"0"_s;
        writeDataFile(kol, u"東京20020105.de1"_s, kolRaceLines(kolDay));
        writeDataFile(kol, u"東京20020105.de2"_s, kolRunnerLines(kolDay));
        writeDataFile(kol, u"東京20020105.uma"_s, kolHorseLines(kolDay));
        Settings settings;
        settings.JvanDir = jvan;
        settings.KolDir = kol;
        ASSERT_TRUE(SaveSettings(settings, ini).ok);
    }

    CliRun news(const QStringList& args) const {
        return morvCli(QStringList{u"news"_s, u"--ini"_s, ini} + args);
    }

    QTemporaryDir dir;
    QString jvan = dir.path() + u"/jvan/"_s;
    QString kol = dir.path() + u"/kol/"_s;
    QString ini = dir.path() + u"/Morv.ini"_s;
};

} // namespace

TEST_F(NewsCommand, ListsTheMeetingDaysInDateOrder) {
    const CliRun run = news({u"--source"_s, u"jvan"_s});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(run.out, (QStringList{u"京都20011229"_s, u"中山20020105"_s}));
}

TEST_F(NewsCommand, PrintsTheWindowOnARaceWithItsHeaderLineAsCaption) {
    const CliRun run =
        news({u"--source"_s, u"jvan"_s, u"--day"_s, u"中山20020105"_s, u"--race"_s, u"11"_s});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(run.out.at(0), u"window\tfrmNews");
    EXPECT_TRUE(run.out.at(1).startsWith(u"caption\t 1回中山1日目 発走 15:25  "_s))
        << run.out.at(1).toStdString();
    EXPECT_TRUE(run.out.at(1).endsWith(u" 第51回 日刊スポーツ賞中山金杯 G3"_s))
        << run.out.at(1).toStdString();
    EXPECT_EQ(run.out.at(2), u"grid\tMSFlexGrid1\t17\t10");
    EXPECT_TRUE(run.out.at(3).startsWith(u"row\t0\t馬番\t馬名\t単勝\\n複勝\\n人気\t"_s));
    // Race 11 follows ten races of 16 runners: its first runner is horse record 161.
    EXPECT_TRUE(run.out.at(4).startsWith(u"row\t1\t1\t"_s));
    EXPECT_TRUE(run.out.at(4).contains(u"\\nウマ１６１\\n"_s)) << run.out.at(4).toStdString();
    EXPECT_EQ(run.out.size(), 3 + 17);

    const CliRun styled = news({u"--source"_s, u"jvan"_s, u"--day"_s, u"中山20020105"_s,
                                u"--race"_s, u"11"_s, u"--style"_s});
    ASSERT_EQ(styled.exitCode, 0) << styled.err.toStdString();
    EXPECT_TRUE(styled.out.contains(u"style\tMSFlexGrid1\t0\t0\tbg=#E0E0E0"_s));
    EXPECT_TRUE(
        styled.out.contains(u"style\tMSFlexGrid1\t1\t0\tbg=#FFFFFF\tfg=#000000\tsize=10.25"_s))
        << styled.out.filter(u"\t1\t0\t"_s).join(u'\n').toStdString();
}

TEST_F(NewsCommand, TheKolSourceListsItsDaysAndPrintsARace) {
    const CliRun days = news({u"--source"_s, u"kol"_s});
    ASSERT_EQ(days.exitCode, 0) << days.err.toStdString();
    EXPECT_EQ(days.out, QStringList{u"東京20020105"_s});

    const CliRun run =
        news({u"--source"_s, u"kol"_s, u"--day"_s, u"東京20020105"_s, u"--race"_s, u"2"_s});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(run.out.at(0), u"window\tfrmNews");
    EXPECT_EQ(run.out.at(1), u"caption\t 1回東京1日目 発走 10:05  ３歳以上 オープン 第2競走 G1");
    EXPECT_EQ(run.out.at(2), u"grid\tMSFlexGrid1\t9\t10");
    EXPECT_TRUE(run.out.at(3).startsWith(u"row\t0\t馬番\t馬名\t単勝\\n予想\\n人気\t"_s))
        << run.out.at(3).toStdString();
    // Race 2 follows a race of 8 runners: its last runner is the day's horse record 16, named
    // after the race's runner 8.
    EXPECT_TRUE(run.out.at(11).startsWith(u"row\t8\t8\t"_s));
    EXPECT_TRUE(run.out.at(11).contains(u"\\nトウカイ８\\n"_s)) << run.out.at(11).toStdString();
    EXPECT_TRUE(run.out.at(11).contains(u"\\n騎手８ 55.0\\n"_s)) << run.out.at(11).toStdString();
    EXPECT_EQ(run.out.size(), 3 + 9);
}

TEST_F(NewsCommand, RefusesAnUnknownDayOrRace) {
    struct Case {
        QStringList args;
        int exitCode;
        QString message;
    };
    const Case cases[] = {
        {{u"--source"_s, u"jvan"_s, u"--day"_s, u"阪神20020105"_s, u"--race"_s, u"1"_s},
         1,
         u"no meeting day 阪神20020105"_s},
        {{u"--source"_s, u"jvan"_s, u"--day"_s, u"京都20011229"_s, u"--race"_s, u"4"_s},
         1,
         u"no race 4 at 京都20011229: the race list holds 3"_s},
        {{u"--source"_s, u"jvan"_s, u"--day"_s, u"京都20011229"_s, u"--race"_s, u"0"_s},
         1,
         u"no race 0 at 京都20011229"_s},
        {{u"--source"_s, u"kol"_s, u"--day"_s, u"中山20020105"_s, u"--race"_s, u"1"_s},
         1,
         u"no meeting day 中山20020105 in the kol folder"_s},
        {{u"--source"_s, u"kol"_s, u"--day"_s, u"東京20020105"_s, u"--race"_s, u"3"_s},
         1,
         u"no race 3 at 東京20020105: the race list holds 2"_s},
        {{u"--source"_s, u"other"_s}, 2, u"usage"_s},
        {{u"--source"_s, u"jvan"_s, u"--day"_s, u"京都20011229"_s}, 2, u"usage"_s},
        {{u"--source"_s, u"jvan"_s, u"--race"_s, u"1"_s}, 2, u"usage"_s},
        {{}, 2, u"usage"_s},
    };
    for (const Case& c : cases) {
        const CliRun run = news(c.args);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.args.join(u' ').toStdString();
        EXPECT_TRUE(run.err.contains(c.message)) << run.err.toStdString();
        EXPECT_TRUE(run.out.isEmpty());
    }
}
