#pragma once

#include "TextFileWriter.h"

#include "../TestDesktop.h"
#include "app/Application.h"
#include "app/SettingsFile.h"
#include "BetFileWriter.h"
#include "bets/FrmMain.h"
#include "bets/MainMenuBar.h"
#include "bets/MainToolStrip.h"
#include "PatFileWriter.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <QAction>
#include <QDir>
#include <QPushButton>
#include <QTemporaryDir>

// A program folder whose terminal folder holds three meeting days of a Wednesday, and the main
// window started on it with the test desktop.
namespace morv::gui::test {

inline const QDateTime kWednesday(QDate(2024, 12, 18), QTime(10, 0));

class MainWindowTest : public ::testing::Test {
  protected:
    MainWindowTest() : desktop(kWednesday) {
        programDir = dir.path() + u'/';
        settings.PatDir = programDir + QStringLiteral("pat/");
        settings.OddsDir = settings.PatDir;
        settings.BetDir = programDir + QStringLiteral("bets/");
        settings.WarsDir = programDir + QStringLiteral("wars/");
        settings.Money = QStringLiteral("1000");
        QDir().mkpath(settings.BetDir);
        QDir().mkpath(settings.WarsDir);
        int letter = 0;
        for (const auto& [venue, day] : {std::pair{u"中山", 8}, {u"阪神", 8}, {u"中京", 4}}) {
            ::morv::test::PatMeetingDay meeting = ::morv::test::meetingDay(venue, day);
            meeting.date = kWednesday.date();
            ::morv::test::writeMeetingInfo(settings.PatDir, QChar(u'a' + letter++), meeting);
        }
    }

    // A valid subscriber number and PIN, and a terminal program in PatDir: what sending needs.
    void prepareForSending() {
        settings.PatNum = QStringLiteral("12345678");
        settings.PassWord = QStringLiteral("1234");
        EXPECT_TRUE(
            ::morv::test::writeCp932Lines(settings.PatDir + QStringLiteral("PAT98.exe"), {}));
    }

    // Writes the settings and starts the program.
    void start(OtherWindows windows = OtherWindows::Recording) {
        ASSERT_TRUE(SaveSettings(settings, programDir + QStringLiteral("Morv.ini")).ok);
        testDesktop = std::make_unique<Desktop>(desktop.desktop(windows));
        program = std::make_unique<Application>(programDir, *testDesktop);
        ASSERT_TRUE(program->Main());
        window = program->mainWindow();
    }

    QAction* action(MainCommand command) const { return window->menus()->action(command); }
    QPushButton* button(int index) const { return window->toolStrip()->button(index); }
    BetList& list() const { return window->model().list(); }
    Settings& live() const { return program->context().settings; }

    // The rows as "cell|cell|…" with the empty trailing cells cut off.
    QStringList rows() const {
        QStringList texts;
        for (const BetRow& row : list().rows()) {
            QStringList cells(row.cells.begin(), row.cells.end());
            while (!cells.isEmpty() && cells.back().isEmpty())
                cells.removeLast();
            texts.append(cells.join(u'|'));
        }
        return texts;
    }

    // A bet file in the bet folder.
    QString betFile(const QString& name, const QStringList& lines) const {
        return ::morv::test::writeBetFile(settings.BetDir + name, lines);
    }

    QTemporaryDir dir;
    QString programDir;
    Settings settings;
    TestDesktop desktop;
    std::unique_ptr<Desktop> testDesktop;
    std::unique_ptr<Application> program;
    FrmMain* window = nullptr;
};

} // namespace morv::gui::test
