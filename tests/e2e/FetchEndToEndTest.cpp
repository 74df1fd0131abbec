#include "app/FileLookup.h"
#include "pat/MeetingInfo.h"
#include "pat/Padock.h"
#include "pat/PadockForm.h"
#include "pat/PatTerminal.h"
#include "PatSimOnX.h"
#include "QtPrinters.h"

#include <gtest/gtest.h>
#include <ostream>
#include <QDate>
#include <QDir>
#include <QFile>

using namespace morv;

namespace {

// Two meetings of today: 中山 (venue 6, day 8, meeting 5) with races 1 and 2 closed and a result
// for race 3; 阪神 (venue 9) with eleven races of eight runners.
const QByteArray kScenario = "subscriber 12345678\n"
                             "pin 4321\n"
                             "communication 300\n"
                             "meeting 中山 5 8 today\n"
                             "races 12 16\n"
                             "closed 1 2\n"
                             "race 3\n"
                             "result 5 1 9\n"
                             "meeting 阪神 5 8 today\n"
                             "races 11 8\n";

class FetchEndToEndTest : public test::PatSimOnX {
  protected:
    FetchEndToEndTest() : PatSimOnX(kScenario) {}

    PadockSendResult fetch(PadockSendMode mode, const PadockForm& form) {
        Padock padock(settings, *driver,
                      [this](const PadockNotice& notice) { shown.append(notice.text); });
        return padock.Padock_Send(mode, form.store(), meetings);
    }

    MeetingTable meetings;
};

} // namespace

TEST_F(FetchEndToEndTest, TheTerminalSavesThePickedFilesThroughItsPaddock) {
    // The terminal runs from the program's start; the dialog is built from the meetings its
    // log-in read.
    const PatStartResult started = driver->StartPat(PatStartMode::Normal);
    ASSERT_TRUE(started.ok()) << qPrintable(started.message);
    ASSERT_TRUE(started.meetings);
    meetings = *started.meetings;
    ASSERT_EQ(meetings.meetings.size(), 2u);

    // First the terminal is kept (PatSaiKido 1): odds, a result and the all-odds row of 中山,
    // the weights of 阪神; received from the centre, and "パドック" is closed afterwards.
    settings.PatSaiKido = 1;
    PadockForm first(meetings, settings.PatDir);
    first.click(kPadockWinOddsRow, 3, PadockButton::Left);
    first.click(kPadockResultsRow, 3, PadockButton::Left);
    first.click(kPadockAllOddsRow, 7, PadockButton::Left);
    first.selectTab(1);
    first.click(kPadockWeightsRow, 4, PadockButton::Left);
    const PadockSendResult kept = fetch(PadockSendMode::SendReceive, first);
    ASSERT_TRUE(kept.ok()) << qPrintable(kept.driver.message);
    EXPECT_EQ(kept.entriesTyped, 6);
    driver->PatWait(300);
    EXPECT_FALSE(driver->WindowExists(kPatPaddockTitle));

    // Then the terminal is quit and started again (PatSaiKido 0): a race card of 阪神.
    settings.PatSaiKido = 0;
    PadockForm second(meetings, settings.PatDir);
    second.selectTab(1);
    second.click(kPadockRaceCardRow, 11, PadockButton::Left);
    const PadockSendResult restarted = fetch(PadockSendMode::SendReceive, second);
    ASSERT_TRUE(restarted.ok()) << qPrintable(restarted.driver.message);
    EXPECT_TRUE(restarted.meetings);

    ASSERT_TRUE(driver->ClosePat().ok());
    EXPECT_FALSE(driver->IsPatRunning());

    EXPECT_EQ(
        journal(QStringLiteral("request")),
        (QStringList{u"request\t中山８日\t3\t単複枠"_qs, u"request\t中山８日\t3\t成績"_qs,
                     u"request\t中山８日\t7\t単複枠"_qs, u"request\t中山８日\t7\t馬連/ﾜｲﾄﾞ"_qs,
                     u"request\t中山８日\t7\t出馬表"_qs, u"request\t阪神８日\t4\t馬体重"_qs,
                     u"request\t阪神８日\t11\t出馬表"_qs}));
    EXPECT_EQ(journal(QStringLiteral("quit")).size(), 2);
    // The results name holds the last digit of the meetings' year: they are today's.
    const QString results =
        u"Ks-6"_qs + QString::number(QDate::currentDate().year() % 10) + u"583.jra"_qs;
    for (const QString& name :
         {u"Zo-683.jra"_qs, results, u"Zo-687.jra"_qs, u"Uo-687.jra"_qs, u"De-687.jra"_qs,
          u"Ut-984.jra"_qs, u"De-98B.jra"_qs, u"Ot-title.jra"_qs, u"Oj-6.jra"_qs})
        EXPECT_TRUE(fileExists(patDir, name)) << qPrintable(name);
    EXPECT_EQ(journal(QStringLiteral("error")), QStringList());
    EXPECT_EQ(shown, QStringList());
}
