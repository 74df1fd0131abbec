#include "TerminalWindows.h"
#include "Journal.h"
#include "PatSimTesting.h"
#include "SimWindow.h"
#include "Terminal.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QTemporaryDir>
#include <QTest>

using namespace morv;
using namespace morv::patsim;
using namespace morv::patsim::testing;

namespace {

const QStringList kScenario = {
    QStringLiteral("subscriber 12345678"),    QStringLiteral("pin 4321"),
    QStringLiteral("communication 30"),       QStringLiteral("question-timeout 60000"),
    QStringLiteral("meeting 中山 5 8 today"), QStringLiteral("races 12 16"),
};

class TerminalWindowsTest : public ::testing::Test {
  protected:
    QTemporaryDir dir;
    Journal journal;
    FixedClock clock{kRaceDay};
    Terminal terminal{scenarioOf(kScenario), dir.path(), journal, clock};
    bool quit = false;
    TerminalWindows windows{terminal, [this] { quit = true; }};

    SimWindow* shown(WindowId id) const {
        SimWindow* window = windows.window(id);
        return window && window->isVisible() ? window : nullptr;
    }
    QStringList visibleTitles() const {
        QStringList titles;
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (widget->isVisible())
                titles << widget->windowTitle();
        titles.sort();
        return titles;
    }
    void logIn() {
        SimWindow* login = shown(WindowId::Login);
        ASSERT_TRUE(login);
        QTest::keyClicks(login, QStringLiteral("12345678"));
        QTest::keyClick(login, Qt::Key_Tab);
        QTest::keyClicks(login, QStringLiteral("4321"));
        QTest::keyClick(login, Qt::Key_Tab);
        QTest::keyClick(login, Qt::Key_Return);
    }
    void reachVoting() {
        logIn();
        ASSERT_TRUE(shown(WindowId::Message));
        QTest::keyClick(shown(WindowId::Message), Qt::Key_Return);
        ASSERT_TRUE(shown(WindowId::VenueGuide));
        QTest::keyClick(shown(WindowId::VenueGuide), Qt::Key_Return);
    }
    // Waits for the timers the terminal asked for.
    bool waitFor(WindowId id) {
        for (int i = 0; i < 100 && !shown(id); ++i)
            QTest::qWait(10);
        return shown(id) != nullptr;
    }
};

TEST_F(TerminalWindowsTest, ShowsEachWindowWithItsExactTitleAndTakesRealKeys) {
    windows.start();
    EXPECT_EQ(visibleTitles(), QStringList{QStringLiteral("JRA PAT for Win 98/95")});
    reachVoting();

    EXPECT_EQ(visibleTitles(),
              (QStringList{QStringLiteral("JRA PAT for Win98/95"), QStringLiteral("投票")}));
    QTest::keyClick(shown(WindowId::Main), Qt::Key_Backtab, Qt::ShiftModifier);
    QTest::keyClick(shown(WindowId::Main), Qt::Key_Tab, Qt::ShiftModifier);
    QTest::keyClick(shown(WindowId::Main), Qt::Key_Backtab, Qt::ShiftModifier);
    QTest::keyClick(shown(WindowId::Main), Qt::Key_Return);
    ASSERT_TRUE(shown(WindowId::Paddock));
    EXPECT_EQ(shown(WindowId::Paddock)->windowTitle(), u"パドック");
    EXPECT_TRUE(shown(WindowId::Paddock)->text().contains(u"単複枠"));

    QTest::keyClick(shown(WindowId::Paddock), Qt::Key_F4, Qt::AltModifier);
    EXPECT_FALSE(shown(WindowId::Paddock));
    EXPECT_TRUE(journal.entries(QStringLiteral("error")).isEmpty())
        << qPrintable(journal.lines().join(u'\n'));
}

TEST_F(TerminalWindowsTest, TypesABetAndSendsItWithTheTimersRunning) {
    windows.start();
    reachVoting();
    SimWindow* vote = shown(WindowId::Vote);
    ASSERT_TRUE(vote);
    for (const QString& script :
         senderScripts({{1, 0, 11, QStringLiteral("馬連"), 3, 14, 5}}, SendEnding::Submit))
        for (const Key& key : keysOf(script)) {
            // The keys the script holds, as a keyboard would type them.
            const Qt::Key qtKey = key.code == Key::Code::Character
                                      ? Qt::Key(Qt::Key_0 + key.character.digitValue())
                                  : key.code == Key::Code::Tab     ? Qt::Key_Tab
                                  : key.code == Key::Code::Backtab ? Qt::Key_Backtab
                                  : key.code == Key::Code::Enter   ? Qt::Key_Return
                                  : key.code == Key::Code::Left    ? Qt::Key_Left
                                  : key.code == Key::Code::Right   ? Qt::Key_Right
                                  : key.code == Key::Code::Up      ? Qt::Key_Up
                                                                   : Qt::Key_Down;
            QTest::keyClick(vote, qtKey,
                            qtKey == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
        }
    EXPECT_TRUE(shown(WindowId::Communication));
    ASSERT_TRUE(waitFor(WindowId::Message));
    QTest::keyClick(shown(WindowId::Message), Qt::Key_Return);
    ASSERT_TRUE(shown(WindowId::VoteResult));
    EXPECT_TRUE(shown(WindowId::VoteResult)->text().contains(u"500円"));
    QTest::keyClick(shown(WindowId::VoteResult), Qt::Key_Return);

    EXPECT_EQ(journal.entries(QStringLiteral("bet")).value(0),
              QStringLiteral("bet\t中山８日\t11\t馬連\t3-14\t500").split(u'\t'));
    EXPECT_EQ(journal.entries(QStringLiteral("accepted")).size(), 1);
    EXPECT_TRUE(journal.entries(QStringLiteral("error")).isEmpty())
        << qPrintable(journal.lines().join(u'\n'));
}

TEST_F(TerminalWindowsTest, QuitsThroughTheFileMenuAndClosesEveryWindow) {
    windows.start();
    reachVoting();
    QTest::keyClick(shown(WindowId::Main), Qt::Key_F, Qt::AltModifier);
    QTest::keyClick(shown(WindowId::Main), Qt::Key_X, Qt::ShiftModifier);
    ASSERT_TRUE(shown(WindowId::Message));
    QTest::keyClick(shown(WindowId::Message), Qt::Key_Y);

    EXPECT_TRUE(quit);
    EXPECT_TRUE(visibleTitles().isEmpty());
}

TEST_F(TerminalWindowsTest, AWrongKeyIsShownInItsWindowAndRecorded) {
    windows.start();
    SimWindow* login = shown(WindowId::Login);
    QTest::keyClick(login, Qt::Key_Return);
    EXPECT_TRUE(login->text().contains(u"エラー：このキーは使えません"));
    EXPECT_EQ(journal.entries(QStringLiteral("error")).size(), 1);
}

TEST_F(TerminalWindowsTest, ClosingAWindowFromTheWindowSystemIsTheTerminalsDecision) {
    windows.start();
    reachVoting();
    // The main window's close button asks first; the voting window just closes.
    shown(WindowId::Main)->close();
    EXPECT_TRUE(shown(WindowId::Main));
    EXPECT_TRUE(shown(WindowId::Message));
    QTest::keyClick(shown(WindowId::Message), Qt::Key_N);
    shown(WindowId::Vote)->close();
    EXPECT_FALSE(shown(WindowId::Vote));
    EXPECT_TRUE(shown(WindowId::Main));
}

} // namespace
