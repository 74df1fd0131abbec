// odds-view, matrix and odds-list with the KOL odds: --source, or the OddsType setting.
#include "app/Settings.h"
#include "app/SettingsFile.h"
#include "CliRun.h"
#include "KolRecordWriter.h"
#include "MeetingDayFolder.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>

using namespace morv;
using namespace morv::test;
using namespace Qt::StringLiterals;

namespace {

// Beside the PAT meeting day, the KOL odds of 東京 2002-01-05: race 1 of ten runners.
class KolSourceCommands : public MeetingDayFolder {
  protected:
    void SetUp() override {
        MeetingDayFolder::SetUp();
        ASSERT_TRUE(QDir().mkpath(path(u"kol"_s)));
        KolOdds odds;
        odds.runners = u"10"_s;
        odds.win = {u"35"_s, u"23"_s,  u"-"_s, u"120"_s, u"64"_s,
                    u"88"_s, u"245"_s, u"*"_s, u"51"_s,  u"99"_s};
        for (int a = 1; a < 10; ++a)
            for (int b = a + 1; b <= 10; ++b)
                odds.pair(a, b) = QString::number(100 + 10 * a + b);
        odds.bracket.fill(u"55"_s);
        QFile file(path(u"kol/東京20020105.ods"_s));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(kolOddsRecord(odds));
        file.close();
        setOddsType(0);
    }
    void setOddsType(int oddsType) {
        Settings settings;
        settings.PatDir = path(u"pat/"_s);
        settings.OddsDir = path(u"odds/"_s);
        settings.KolDir = path(u"kol/"_s);
        settings.OddsType = int16_t(oddsType);
        ASSERT_TRUE(SaveSettings(settings, ini).ok);
    }
    CliRun run(const QString& command, const QStringList& more) const {
        return morvCli(
            QStringList{command, u"--ini"_s, ini, u"--meeting"_s, u"1"_s, u"--race"_s, u"1"_s} +
            more);
    }
};

QStringList cells(const CliRun& run, const QString& grid, int row) {
    const QString head = u"row\t%1\t"_s.arg(row);
    bool inGrid = false;
    for (const QString& line : run.out) {
        if (line.startsWith(u"grid\t"_s))
            inGrid = line.startsWith(u"grid\t"_s + grid + u'\t');
        if (inGrid && line.startsWith(head))
            return line.mid(head.size()).split(u'\t');
    }
    return {};
}

} // namespace

TEST_F(KolSourceCommands, OddsViewShowsTheKolOddsOfTheRace) {
    const CliRun kol = run(u"odds-view"_s, {u"--source"_s, u"kol"_s});
    ASSERT_EQ(kol.exitCode, 0) << kol.err.toStdString();
    EXPECT_TRUE(kol.out.contains(u"caption\t東京 02年  1月  5日 1回 1日"_s));
    EXPECT_TRUE(kol.out.contains(u"panel\t3\t前日発売"_s));
    EXPECT_EQ(cells(kol, u"MSFlexGrid1"_s, 0).at(5), u"本紙"_s);
    const QStringList horse2 = cells(kol, u"MSFlexGrid1"_s, 2);
    ASSERT_EQ(horse2.size(), 10);
    EXPECT_EQ(horse2.at(7), u"2.3"_s);
    EXPECT_EQ(horse2.at(8), u"1.1"_s);
    EXPECT_EQ(horse2.at(9), u"1"_s);
    EXPECT_EQ(cells(kol, u"MSFlexGrid1"_s, 3).at(7), u"ﾄﾘｹｼ"_s);

    // The setting is the default; --source pat overrides it back.
    setOddsType(1);
    EXPECT_EQ(run(u"odds-view"_s, {}).out, kol.out);
    const CliRun pat = run(u"odds-view"_s, {u"--source"_s, u"pat"_s});
    ASSERT_EQ(pat.exitCode, 0) << pat.err.toStdString();
    EXPECT_TRUE(pat.out.at(1).startsWith(u"caption\t中山"_s)) << pat.out.at(1).toStdString();
}

TEST_F(KolSourceCommands, MatrixAndListsTakeTheKolOdds) {
    const CliRun matrix =
        run(u"matrix"_s, {u"--kind"_s, u"3"_s, u"--order"_s, u"0"_s, u"--source"_s, u"kol"_s});
    ASSERT_EQ(matrix.exitCode, 0) << matrix.err.toStdString();
    EXPECT_EQ(cells(matrix, u"MSFlexGrid1"_s, 1).at(2), u"7.6"_s); // ﾜｲﾄﾞH of 11.2

    const CliRun popularity = run(u"odds-list"_s, {u"popularity"_s, u"--source"_s, u"kol"_s});
    ASSERT_EQ(popularity.exitCode, 0) << popularity.err.toStdString();
    EXPECT_TRUE(popularity.out.contains(u"grid\tMSFlexGrid1\t46\t6"_s));
    EXPECT_EQ(cells(popularity, u"MSFlexGrid1"_s, 1).at(4), u" 1- 2"_s);

    const CliRun box = run(u"odds-list"_s, {u"box"_s, u"1,2,10"_s, u"--source"_s, u"kol"_s});
    ASSERT_EQ(box.exitCode, 0) << box.err.toStdString();
    EXPECT_EQ(cells(box, u"MSFlexGrid1"_s, 3).at(4), u" 2-10"_s);

    const CliRun outside = run(u"odds-list"_s, {u"wheel"_s, u"11"_s, u"--source"_s, u"kol"_s});
    EXPECT_EQ(outside.exitCode, 2) << "horse 11 of ten runners";
}

TEST_F(KolSourceCommands, AnUnknownSourceIsBadUsage) {
    struct Case {
        QString command;
        QStringList args; // good apart from the source
    };
    for (const Case& c :
         {Case{u"odds-view"_s, {}}, Case{u"matrix"_s, {u"--kind"_s, u"0"_s, u"--order"_s, u"0"_s}},
          Case{u"odds-list"_s, {u"popularity"_s}}}) {
        ASSERT_EQ(run(c.command, c.args + QStringList{u"--source"_s, u"kol"_s}).exitCode, 0);
        const CliRun bad = run(c.command, c.args + QStringList{u"--source"_s, u"jra"_s});
        EXPECT_EQ(bad.exitCode, 2) << c.command.toStdString();
        EXPECT_TRUE(bad.err.contains(u"--source pat|kol"_s)) << bad.err.toStdString();
    }
}
