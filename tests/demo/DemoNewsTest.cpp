// The news window on the demo: once the day's JRA-VAN or KOL archives are imported, every race of
// every meeting shows its runners with the odds of the demo data (the terminal's or KOL's).
#include "app/SettingsFile.h"
#include "ProgramRun.h"

#include <gtest/gtest.h>
#include <QDate>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

using namespace morv;
using morv::test::ProgramRun;
using morv::test::run;

TEST(DemoNews, EveryRaceOfTheDayShowsItsRunnersWithTheirOdds) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const ProgramRun made = run(QStringLiteral(MORV_MAKE_DEMO_PATH), {dir.path()});
    ASSERT_EQ(made.exitCode, 0) << made.err.toStdString();
    const QString ini = dir.filePath(QStringLiteral("Morv.ini"));
    Settings settings;
    ASSERT_TRUE(LoadSettings(settings, ini).ok);
    const QDate today = QDate::currentDate();
    const QString raceCards = settings.JvanLhaDir + QStringLiteral("d") +
                              today.toString(u"yyMMdd") + QStringLiteral(".lzh");
    const QString cli = QStringLiteral(MORV_CLI_PATH);
    const ProgramRun imported = run(cli, {QStringLiteral("import"), QStringLiteral("jvan"),
                                          raceCards, QStringLiteral("--ini"), ini});
    ASSERT_EQ(imported.exitCode, 0) << imported.err.toStdString();

    const QStringList source{QStringLiteral("news"), QStringLiteral("--ini"), ini,
                             QStringLiteral("--source"), QStringLiteral("jvan")};
    const ProgramRun days = run(cli, source);
    ASSERT_EQ(days.exitCode, 0) << days.err.toStdString();
    ASSERT_EQ(days.out.size(), 3);
    const QRegularExpression runnerRow(QStringLiteral("^row\\t([1-9][0-9]?)\\t"));
    for (const QString& day : days.out) {
        for (int race = 1; race <= 12; ++race) {
            const ProgramRun shown =
                run(cli, source + QStringList{QStringLiteral("--day"), day,
                                              QStringLiteral("--race"), QString::number(race)});
            ASSERT_EQ(shown.exitCode, 0) << shown.err.toStdString();
            const std::string where = (day + u' ' + QString::number(race)).toStdString();
            const QStringList runners = shown.out.filter(runnerRow);
            EXPECT_GE(runners.size(), 10) << where;
            EXPECT_EQ(shown.out.at(2),
                      QStringLiteral("grid\tMSFlexGrid1\t%1\t10").arg(runners.size() + 1))
                << where;
            for (const QString& row : runners) {
                const QStringList cells = row.split(u'\t');
                // The horse's name and pedigree, and the terminal's odds with the popularity.
                EXPECT_TRUE(cells.at(3).startsWith(QStringLiteral("ｻﾝﾃﾞｰｻｲﾚﾝｽ ")))
                    << where << ' ' << row.toStdString();
                EXPECT_TRUE(cells.at(4).contains(QStringLiteral("\\n  ("))) << where;
            }
        }
    }
}

TEST(DemoNews, TheKolSourceShowsEveryRaceWithItsKolOdds) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const ProgramRun made = run(QStringLiteral(MORV_MAKE_DEMO_PATH), {dir.path()});
    ASSERT_EQ(made.exitCode, 0) << made.err.toStdString();
    const QString ini = dir.filePath(QStringLiteral("Morv.ini"));
    Settings settings;
    ASSERT_TRUE(LoadSettings(settings, ini).ok);
    const QString cli = QStringLiteral(MORV_CLI_PATH);
    // The day's race cards (h) and odds (j).
    for (const QString& archive : {QStringLiteral("h"), QStringLiteral("j")}) {
        const QString path = settings.KolLhaDir + archive +
                             QDate::currentDate().toString(u"yyMMdd") + QStringLiteral(".lzh");
        const ProgramRun imported = run(cli, {QStringLiteral("import"), QStringLiteral("kol"), path,
                                              QStringLiteral("--ini"), ini});
        ASSERT_EQ(imported.exitCode, 0) << imported.err.toStdString();
    }

    const QStringList source{QStringLiteral("news"), QStringLiteral("--ini"), ini,
                             QStringLiteral("--source"), QStringLiteral("kol")};
    const ProgramRun days = run(cli, source);
    ASSERT_EQ(days.exitCode, 0) << days.err.toStdString();
    ASSERT_EQ(days.out.size(), 3);
    const QRegularExpression runnerRow(QStringLiteral("^row\\t([1-9][0-9]?)\\t"));
    for (const QString& day : days.out) {
        for (int race = 1; race <= 12; ++race) {
            const ProgramRun shown =
                run(cli, source + QStringList{QStringLiteral("--day"), day,
                                              QStringLiteral("--race"), QString::number(race)});
            ASSERT_EQ(shown.exitCode, 0) << shown.err.toStdString();
            const std::string where = (day + u' ' + QString::number(race)).toStdString();
            const QStringList runners = shown.out.filter(runnerRow);
            EXPECT_GE(runners.size(), 10) << where;
            EXPECT_EQ(shown.out.at(2),
                      QStringLiteral("grid\tMSFlexGrid1\t%1\t10").arg(runners.size() + 1))
                << where;
            for (const QString& row : runners) {
                const QStringList cells = row.split(u'\t');
                // The horse's name, and the KOL odds with the popularity, or a scratched mark.
                EXPECT_NE(cells.at(3).split(QStringLiteral("\\n")).value(1), QString())
                    << where << ' ' << row.toStdString();
                EXPECT_TRUE(cells.at(4).contains(QStringLiteral("\\n  (")) ||
                            cells.at(4) == QStringLiteral("ﾄﾘｹｼ"))
                    << where << ' ' << row.toStdString();
            }
        }
    }
}
