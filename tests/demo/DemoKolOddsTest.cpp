// The demo's KOL odds: imported from its odds archive, the odds window shows them for a race as
// the terminal's odds files have them.
#include "app/SettingsFile.h"
#include "ProgramRun.h"
#include "QtPrinters.h"

#include <gtest/gtest.h>
#include <QDate>
#include <QTemporaryDir>

using namespace morv;
using morv::test::ProgramRun;
using morv::test::run;

namespace {

ProgramRun oddsView(const QString& ini, const QString& source, int meeting) {
    return run(QStringLiteral(MORV_CLI_PATH),
               {QStringLiteral("odds-view"), QStringLiteral("--ini"), ini,
                QStringLiteral("--meeting"), QString::number(meeting), QStringLiteral("--race"),
                QStringLiteral("11"), QStringLiteral("--source"), source});
}

// The odds window of race 11 at 中山 from the source: the venue item whose panel 1 names it.
QStringList nakayamaRace(const QString& ini, const QString& source) {
    for (int meeting = 1; meeting <= 3; ++meeting) {
        const ProgramRun shown = oddsView(ini, source, meeting);
        if (shown.out.contains(QStringLiteral("panel\t1\t中山")))
            return shown.out;
    }
    return {};
}

// The win odds of the race grid's rows, by horse.
QStringList winOdds(const QStringList& window) {
    QStringList odds;
    for (const QString& line : window) {
        const QStringList cells = line.split(u'\t');
        if (line.startsWith(QStringLiteral("grid\tMSFlexGrid2")))
            break;
        if (cells.size() == 12 && cells[0] == u"row" && cells[1] != u"0")
            odds << cells[3] + u' ' + cells[9].trimmed();
    }
    return odds;
}

} // namespace

TEST(DemoKolOdds, TheOddsWindowShowsTheImportedKolOdds) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const ProgramRun made = run(QStringLiteral(MORV_MAKE_DEMO_PATH), {dir.path()});
    ASSERT_EQ(made.exitCode, 0) << made.err.toStdString();
    const QString ini = dir.filePath(QStringLiteral("Morv.ini"));
    Settings settings;
    ASSERT_TRUE(LoadSettings(settings, ini).ok);
    const QString day = QDate::currentDate().toString(u"yyMMdd");
    const ProgramRun imported = run(QStringLiteral(MORV_CLI_PATH),
                                    {QStringLiteral("import"), QStringLiteral("kol"),
                                     settings.KolLhaDir + u'j' + day + QStringLiteral(".lzh"),
                                     QStringLiteral("--ini"), ini});
    ASSERT_EQ(imported.exitCode, 0) << imported.err.toStdString();

    const QStringList kol = nakayamaRace(ini, QStringLiteral("kol"));
    ASSERT_FALSE(kol.isEmpty());
    EXPECT_TRUE(kol.contains(QStringLiteral("panel\t3\t前日発売")));
    const QStringList kolOdds = winOdds(kol);
    ASSERT_FALSE(kolOdds.isEmpty());
    // The KOL odds are the terminal's: the same win odds, horse by horse.
    EXPECT_EQ(kolOdds, winOdds(nakayamaRace(ini, QStringLiteral("pat"))));
}
