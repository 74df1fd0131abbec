#include "Journal.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace morv::patsim;

namespace {

class PatSimProgramTest : public ::testing::Test {
  protected:
    QTemporaryDir dir;

    QString write(const QString& name, const QByteArray& text) {
        QFile file(dir.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
        return file.fileName();
    }
};

TEST_F(PatSimProgramTest, InstallsALauncherThatStartsTheTerminalWithItsScenario) {
    const QString scenario =
        write(QStringLiteral("my scenario.txt"), "subscriber 12345678\npin 1234\n"
                                                 "meeting 中山 5 8 today\nraces 12\n");
    const QString patDir = dir.filePath(QStringLiteral("pat"));
    ASSERT_TRUE(QDir().mkpath(patDir));
    // Installing needs no display.
    QProcess install;
    QProcessEnvironment headless = QProcessEnvironment::systemEnvironment();
    for (const char* variable : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
        headless.remove(QString::fromLatin1(variable));
    install.setProcessEnvironment(headless);
    install.start(QStringLiteral(PATSIM_PATH),
                  {QStringLiteral("--install"), patDir, QStringLiteral("--scenario"), scenario});
    ASSERT_TRUE(install.waitForFinished(10000));
    ASSERT_EQ(install.exitCode(), 0) << install.readAllStandardError().toStdString();
    const QString launcher = patDir + QStringLiteral("/PAT98.exe");
    EXPECT_TRUE(QFileInfo(launcher).isExecutable());

    // Started as the driver starts it, in its folder, it shows the log-in window.
    QProcess terminal;
    terminal.setWorkingDirectory(patDir);
    terminal.start(launcher, {});
    ASSERT_TRUE(terminal.waitForStarted(10000));
    const QString journal = dir.filePath(QStringLiteral("pat-sim-journal.txt"));
    bool loginShown = false;
    for (int i = 0; i < 500 && !loginShown; ++i) {
        QTest::qWait(20);
        loginShown = readJournal(journal).contains(
            QStringList{QStringLiteral("shown"), QStringLiteral("JRA PAT for Win 98/95")});
    }
    terminal.kill();
    terminal.waitForFinished(10000);
    EXPECT_TRUE(loginShown);
    const QList<QStringList> lines = readJournal(journal);
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_EQ(lines.first().value(0), u"start");
    EXPECT_EQ(lines.first().value(2), scenario);
    EXPECT_EQ(lines.first().value(3), patDir);
}

TEST_F(PatSimProgramTest, AScenarioThatDoesNotReadStopsItWithTheReasonInTheJournal) {
    const QString scenario = write(QStringLiteral("bad.txt"), "subscriber 1234\n");
    const QString journal = dir.filePath(QStringLiteral("journal.txt"));
    QProcess terminal;
    terminal.start(QStringLiteral(PATSIM_PATH),
                   {QStringLiteral("--scenario"), scenario, QStringLiteral("--journal"), journal,
                    QStringLiteral("--dir"), dir.path()});
    ASSERT_TRUE(terminal.waitForFinished(10000));
    EXPECT_EQ(terminal.exitCode(), 2);
    EXPECT_TRUE(readJournal(journal).last().value(3).startsWith(
        u"scenario: line 1: the subscriber number must be 8 digits"));
}

} // namespace
