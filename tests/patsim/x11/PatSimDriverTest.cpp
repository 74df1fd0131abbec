#include "app/FileLookup.h"
#include "pat/PatDriver.h"
#include "pat/PatNames.h"
#include "pat/PatTerminal.h"
#include "PatSimOnX.h"
#include "PatSimTesting.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QThread>

using namespace morv;
using namespace morv::patsim;
using namespace morv::patsim::testing;

namespace {

const QByteArray kScenario = "subscriber 12345678\n"
                             "pin 4321\n"
                             "communication 300\n"
                             "meeting 中山 5 8 today\n"
                             "races 12 16\n"
                             "closed 1 2\n"
                             "race 3 16\n"
                             "result 5 1 9\n"
                             "meeting 阪神 5 8 today\n"
                             "races 11 8\n";

// The driver on the X11 services of an X server of the test program's own, driving pat-sim
// started from the PAT98.exe of a fresh terminal folder.
class PatSimDriverTest : public morv::test::PatSimOnX {
  protected:
    PatSimDriverTest() : PatSimOnX(kScenario) {}

    // Sends each key string as the fetch and the sender do, pausing W × 100 ms between them.
    void send(const QStringList& scripts) {
        for (const QString& script : scripts) {
            ASSERT_TRUE(driver->SendKeys(script).ok()) << qPrintable(script);
            driver->PatWait(100);
        }
    }
    bool waitForJournal(const QString& event) const {
        for (int i = 0; i < 100; ++i) {
            if (!journal(event).isEmpty())
                return true;
            QThread::msleep(50);
        }
        return false;
    }
};

TEST_F(PatSimDriverTest, StartsLogsInFetchesDataThroughThePaddockAndQuits) {
    const PatStartResult started = driver->StartPat(PatStartMode::Normal);
    ASSERT_TRUE(started.ok()) << qPrintable(started.message);
    ASSERT_TRUE(started.meetings);
    EXPECT_EQ(started.meetings->meetings.size(), 2u);
    EXPECT_TRUE(driver->IsPatRunning());

    // The data fetch with "送出通信": open "パドック" from the main window, type the list,
    // receive, answer the notice of the missing files, close "パドック".
    driver->PatWait(500);
    ASSERT_TRUE(driver->BringToFront(kPatMainTitle));
    send({QStringLiteral("+{TAB 3}"), QStringLiteral("{ENTER}")});
    ASSERT_TRUE(driver->WaitForWindow(kPatPaddockTitle, 100).ok());
    send(paddockScripts({{0, 2, 0}, {0, 2, 4}, {0, 6, 2}, {1, 3, 1}, {1, 3, 3}}, true));
    ASSERT_TRUE(driver->WaitCommEnd().ok());
    if (!fileExists(patDir, kTitleFile)) {
        driver->PatWait(500);
        send({QStringLiteral("{ENTER}")});
    }
    if (fileExists(patDir, kTitleFile) && !fileExists(patDir, kOj6File)) {
        driver->PatWait(500);
        send({QStringLiteral("{ENTER}")});
    }
    driver->PatWait(200);
    ASSERT_TRUE(driver->BringToFront(kPatPaddockTitle));
    send({QStringLiteral("%{F4}")});
    ASSERT_TRUE(driver->BringToFront(kPatMainTitle));
    send({QStringLiteral("{TAB 3}")});

    ASSERT_TRUE(driver->ClosePat().ok());
    EXPECT_TRUE(waitForJournal(QStringLiteral("quit")));
    EXPECT_FALSE(driver->IsPatRunning());

    // The scenario's meetings are today's: the results name holds this year's last digit.
    const QString results = QStringLiteral("Ks-6") +
                            QString::number(QDate::currentDate().year() % 10) +
                            QStringLiteral("583.jra");
    for (const QString& name : {QStringLiteral("Zo-683.jra"), results, QStringLiteral("De-687.jra"),
                                QStringLiteral("Uo-984.jra"), QStringLiteral("Ut-984.jra"),
                                QStringLiteral("Ot-title.jra"), QStringLiteral("Oj-6.jra")})
        EXPECT_TRUE(fileExists(patDir, name)) << qPrintable(name);
    EXPECT_EQ(journal(QStringLiteral("error")), QStringList());
    EXPECT_EQ(shown, QStringList());
}

TEST_F(PatSimDriverTest, SendsBetsThatTheTerminalAcceptsAndLogs) {
    ASSERT_TRUE(driver->StartPat(PatStartMode::Normal).ok());
    ASSERT_TRUE(driver->WaitForWindow(kPatVoteTitle, 100).ok());
    driver->PatWait(100);
    ASSERT_TRUE(driver->BringToFront(kPatVoteTitle));
    send(senderScripts({{1, 2, 5, QStringLiteral("馬連"), 5, 12, 3},
                        {1, 2, 3, QStringLiteral("単勝"), 10, 0, 1},
                        {2, 0, 4, QStringLiteral("枠連"), 2, 7, 2, 8}},
                       SendEnding::Submit));
    ASSERT_TRUE(driver->WaitCommEnd().ok());
    driver->AnswerMessage();
    driver->AnswerVoteResult();
    EXPECT_FALSE(driver->voteResultMissing());

    EXPECT_EQ(journal(QStringLiteral("bet")),
              (QStringList{QStringLiteral("bet\t中山８日\t5\t馬連\t5-12\t300"),
                           QStringLiteral("bet\t中山８日\t3\t単勝\t10\t100"),
                           QStringLiteral("bet\t阪神８日\t4\t枠連\t2-7\t200")}));
    EXPECT_EQ(journal(QStringLiteral("accepted")),
              QStringList{QStringLiteral("accepted\tLg-00.jra\t3\t600")});
    EXPECT_TRUE(fileExists(patDir, QStringLiteral("Lg-00.jra")));
    EXPECT_EQ(journal(QStringLiteral("error")), QStringList());
    EXPECT_EQ(shown, QStringList());
}

} // namespace
