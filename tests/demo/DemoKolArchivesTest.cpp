// The demo's KOL archives: a newcomer imports the day's race cards and odds into the KOL folder.
#include "app/SettingsFile.h"
#include "ProgramRun.h"

#include <gtest/gtest.h>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

using namespace morv;
using morv::test::ProgramRun;
using morv::test::run;

namespace {

// The names the import wrote, from its "wrote NAME BYTES" lines.
QStringList writtenNames(const ProgramRun& imported) {
    QStringList names;
    for (const QString& line : imported.out)
        names.append(line.section(u'\t', 1, 1));
    return names;
}

} // namespace

TEST(DemoKolArchives, ImportIntoTheDaysRaceCardAndOddsFiles) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const ProgramRun made = run(QStringLiteral(MORV_MAKE_DEMO_PATH), {dir.path()});
    ASSERT_EQ(made.exitCode, 0) << made.err.toStdString();
    const QString ini = dir.filePath(QStringLiteral("Morv.ini"));
    Settings settings;
    ASSERT_TRUE(LoadSettings(settings, ini).ok);
    const QString day = QDate::currentDate().toString(u"yyMMdd");
    const QString date = QDate::currentDate().toString(u"yyyyMMdd");
    const auto import = [&](const QString& archive) {
        return run(QStringLiteral(MORV_CLI_PATH),
                   {QStringLiteral("import"), QStringLiteral("kol"),
                    settings.KolLhaDir + archive + day + QStringLiteral(".lzh"),
                    QStringLiteral("--ini"), ini});
    };

    const ProgramRun raceCards = import(QStringLiteral("h"));
    ASSERT_EQ(raceCards.exitCode, 0) << raceCards.err.toStdString();
    QStringList expected;
    for (const QString& extension :
         {QStringLiteral(".de1"), QStringLiteral(".de2"), QStringLiteral(".uma")})
        for (const QString& venue :
             {QStringLiteral("中山"), QStringLiteral("阪神"), QStringLiteral("中京")})
            expected.append(venue + date + extension);
    QStringList names = writtenNames(raceCards);
    names.sort();
    expected.sort();
    EXPECT_EQ(names, expected);

    const ProgramRun odds = import(QStringLiteral("j"));
    ASSERT_EQ(odds.exitCode, 0) << odds.err.toStdString();
    EXPECT_EQ(writtenNames(odds),
              (QStringList{QStringLiteral("中山") + date + QStringLiteral(".ods"),
                           QStringLiteral("阪神") + date + QStringLiteral(".ods"),
                           QStringLiteral("中京") + date + QStringLiteral(".ods")}));
    // Twelve races a meeting, one record each.
    EXPECT_EQ(
        QFileInfo(settings.KolDir + QStringLiteral("中山") + date + QStringLiteral(".ods")).size(),
        12 * 1504);
}
