// The demo's JRA-VAN archives: a newcomer imports them and sees the day's race cards and the
// year's calendar.
#include "app/SettingsFile.h"
#include "ProgramRun.h"

#include <gtest/gtest.h>
#include <QDate>
#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

using namespace morv;
using morv::test::ProgramRun;
using morv::test::run;

namespace {

ProgramRun cli(const QStringList& args) {
    return run(QStringLiteral(MORV_CLI_PATH), args);
}

} // namespace

TEST(DemoJvanArchives, ImportIntoTheDayFilesAndTheYearsCalendar) {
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
    const QString schedule = settings.JvanLhaDir + QStringLiteral("y") + today.toString(u"yyyy") +
                             QStringLiteral(".lzh");
    EXPECT_EQ(QDir(settings.JvanLhaDir)
                  .entryList({QStringLiteral("d*.lzh"), QStringLiteral("y*.lzh")}, QDir::Files)
                  .size(),
              2);

    const ProgramRun imported = cli({QStringLiteral("import"), QStringLiteral("jvan"), raceCards,
                                     QStringLiteral("--ini"), ini});
    ASSERT_EQ(imported.exitCode, 0) << imported.err.toStdString();
    const QString date = today.toString(u"yyyyMMdd");
    QStringList names;
    for (const QString& line : imported.out)
        names.append(line.section(u'\t', 1, 1));
    EXPECT_EQ(names, (QStringList{QStringLiteral("中山") + date + QStringLiteral(".den"),
                                  QStringLiteral("中山") + date + QStringLiteral(".uma"),
                                  QStringLiteral("阪神") + date + QStringLiteral(".den"),
                                  QStringLiteral("阪神") + date + QStringLiteral(".uma"),
                                  QStringLiteral("中京") + date + QStringLiteral(".den"),
                                  QStringLiteral("中京") + date + QStringLiteral(".uma")}));

    const ProgramRun card =
        cli({QStringLiteral("race-card"), QStringLiteral("jvan"), QStringLiteral("阪神") + date,
             QStringLiteral("11"), QStringLiteral("--ini"), ini});
    ASSERT_EQ(card.exitCode, 0) << card.err.toStdString();
    const QStringList caption = card.out.filter(QStringLiteral("race\tCaption\t"));
    ASSERT_EQ(caption.size(), 1);
    EXPECT_TRUE(caption[0].startsWith(QStringLiteral("race\tCaption\t阪神")));
    EXPECT_TRUE(caption[0].endsWith(QStringLiteral("5回 8日"))) << caption[0].toStdString();

    const ProgramRun kept = cli({QStringLiteral("import"), QStringLiteral("jvan"), schedule,
                                 QStringLiteral("--ini"), ini, QStringLiteral("--schedule")});
    ASSERT_EQ(kept.exitCode, 0) << kept.err.toStdString();
    const ProgramRun calendar = cli({QStringLiteral("calendar"), QStringLiteral("--ini"), ini});
    ASSERT_EQ(calendar.exitCode, 0) << calendar.err.toStdString();
    const QStringList rows = calendar.out.filter(QRegularExpression(QStringLiteral("^row\t")));
    EXPECT_EQ(rows.size(), 1 + 9);
    EXPECT_EQ(rows.filter(QStringLiteral("デモ特別")).size(), 1);
}
