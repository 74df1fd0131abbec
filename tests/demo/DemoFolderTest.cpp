// The demo program folder the README's first round starts from.
#include "app/SettingsFile.h"
#include "app/SettingsForm.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>

using namespace morv;

namespace {

class DemoFolder : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        QProcess maker;
        maker.start(QStringLiteral(MORV_MAKE_DEMO_PATH), {dir.path()});
        ASSERT_TRUE(maker.waitForFinished(60000));
        ASSERT_EQ(maker.exitCode(), 0) << maker.readAllStandardError().toStdString();
        ASSERT_TRUE(LoadSettings(settings, dir.filePath(QStringLiteral("Morv.ini"))).ok);
    }

    QTemporaryDir dir;
    Settings settings;
};

} // namespace

TEST_F(DemoFolder, TheSettingsDialogShowsEveryWaitAsWritten) {
    // A wait outside 0 to 9 would show as "０" and be stored so by the dialog's OK.
    const SettingsFormValues form = settingsFormValues(settings, {dir.path(), dir.path()});
    for (std::size_t i = 0; i < kSettingsWaitCount; ++i)
        EXPECT_EQ(form.waits[i], settings.*settingsWaitFields()[i].setting)
            << "Wait" << char('A' + i);
}

TEST_F(DemoFolder, TheDaysBetFileHoldsTwelveBetsOverThreeMeetings) {
    const QStringList betFiles =
        QDir(settings.BetDir).entryList({QStringLiteral("*.bet")}, QDir::Files);
    ASSERT_EQ(betFiles.size(), 1);
    QProcess cli;
    cli.start(QStringLiteral(MORV_CLI_PATH),
              {QStringLiteral("bets"), settings.BetDir + betFiles[0], QStringLiteral("--ini"),
               dir.filePath(QStringLiteral("Morv.ini"))});
    ASSERT_TRUE(cli.waitForFinished(60000));
    ASSERT_EQ(cli.exitCode(), 0) << cli.readAllStandardError().toStdString();
    const QStringList rows =
        QString::fromUtf8(cli.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    EXPECT_EQ(rows.size(), 12);
    QSet<QString> meetings;
    for (const QString& row : rows)
        meetings.insert(row.section(u'\t', 0, 0));
    EXPECT_EQ(meetings.size(), 3);
    EXPECT_EQ(settings.Money, u"10000");
}
