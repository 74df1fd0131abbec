// Every way a sending can go wrong, driven end to end: the program's sending types into pat-sim
// on a private X server while the terminal is slow, killed, frozen, refuses bets, keeps entries
// from a stopped sending, or loses the focus. Whatever happens, every bet of the list is bought
// exactly once or not at all, as the terminal's own vote logs show.
#include "accounts/Ledger.h"
#include "accounts/LedgerSendings.h"
#include "app/Vocabulary.h"
#include "bets/BetList.h"
#include "pat/PatTerminal.h"
#include "pat/VoteLog.h"
#include "PatSimOnX.h"
#include "QtPrinters.h"
#include "sending/BatchSender.h"
#include "sending/ListCheck.h"
#include "sending/SendingHost.h"
#include "sending/SendingLedgerRecord.h"
#include "sending/SendingMessages.h"
#include "sending/UnconfirmedBets.h"

#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <QElapsedTimer>

using namespace morv;

namespace {

const QByteArray kMeetings = "meeting 中山 5 8 today\n"
                             "races 12 16\n"
                             "race 5\n"
                             "refuse\n";

QByteArray scenario(const QByteArray& extra) {
    return "subscriber 12345678\npin 4321\ncommunication 300\n" + extra + "\n" + kMeetings;
}

struct Bet {
    int race;
    int type;
    int first;
    int second;
    int yen;

    // As a vote log entry names it: venue 中山 is 6.
    QString key() const {
        return QStringLiteral("6 %1 %2 %3-%4 %5")
            .arg(race)
            .arg(type)
            .arg(first)
            .arg(second)
            .arg(yen / 100);
    }
};

// Twelve bets over the day, none on race 5 (whose bets the terminal refuses).
std::vector<Bet> twelveBets() {
    return {{3, Tansho, 4, 0, 100},   {4, Fukusho, 10, 0, 200}, {6, Umaren, 5, 12, 300},
            {7, Wide, 1, 2, 100},     {8, Wakuren, 3, 3, 100},  {9, Tansho, 16, 0, 400},
            {10, Umaren, 9, 10, 100}, {11, Fukusho, 1, 0, 500}, {12, Wakuren, 2, 7, 200},
            {6, Tansho, 8, 0, 100},   {8, Wide, 11, 15, 300},   {12, Tansho, 2, 0, 100}};
}

void addBets(BetList& list, const std::vector<Bet>& bets) {
    for (const Bet& bet : bets)
        list.AddBetRow(QStringLiteral("中山"), QString::number(bet.race), BetTypeName(bet.type),
                       QString::number(bet.first),
                       bet.second ? QString::number(bet.second) : QString(),
                       QString::number(bet.yen));
}

// How often each bet was bought, over every vote log of the terminal's folder.
std::map<QString, int> purchases(const QString& folder) {
    std::map<QString, int> bought;
    for (const QString& path : VoteLogFiles(folder)) {
        const std::optional<VoteLog> log = ReadVoteLog(path);
        if (!log)
            continue;
        for (const VoteLogEntry& e : log->entries)
            if (e.accepted())
                ++bought[QStringLiteral("%1 %2 %3 %4-%5 %6")
                             .arg(e.venue)
                             .arg(e.race)
                             .arg(e.type)
                             .arg(e.first)
                             .arg(e.second)
                             .arg(e.units)];
    }
    return bought;
}

// The main window with its stop panel and questions: `onRead` runs each time the sending reads
// the stop request (before every key string) and may set it; every box is kept.
class ScriptedHost final : public SendingHost {
  public:
    bool stopRequested() const override {
        ++reads;
        if (onRead)
            onRead(reads);
        return stop;
    }
    void clearStopRequest() override { stop = false; }
    bool ask(const QString& question) override {
        asked.append(question);
        return answerStop;
    }
    bool askDefaultNo(const QString& question) override {
        askedDefaultNo.append(question);
        return false;
    }
    void tell(const QString& text) override { told.append(text); }

    mutable int reads = 0;
    mutable bool stop = false;
    bool answerStop = false;
    std::function<void(int read)> onRead;
    QStringList asked, askedDefaultNo, told;
};

class SendingFailureTest : public test::PatSimOnX {
  protected:
    explicit SendingFailureTest(const QByteArray& extra) : PatSimOnX(scenario(extra)) {}

    void SetUp() override {
        PatSimOnX::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // Short limits keep the slow cases short; the terminal's own pace stays as it is.
        driver->setTimeLimits({20000, 3000});
        // The terminal runs from the program's start, which reads its meeting table.
        PatStartResult started = driver->StartPat(PatStartMode::Normal);
        ASSERT_TRUE(started.ok()) << qPrintable(started.message);
        ASSERT_TRUE(started.meetings);
        meetings = std::move(*started.meetings);
    }

    SendingResult sendBatch(UnconfirmedBets& unconfirmed) {
        ResendUnconfirmed resend = ResendUnconfirmed::Ask;
        return SendBatch({settings, *driver, meetings, list, testMode, host, unconfirmed, resend,
                          purchaseRecord, guard, settings.PatDir});
    }

    // Waits until the terminal has journaled `count` accepted submissions.
    bool waitForAccepted(int count, int ms) {
        QElapsedTimer timer;
        timer.start();
        while (journal(QStringLiteral("accepted")).size() < count) {
            if (timer.elapsed() > ms)
                return false;
            services->wait(200);
        }
        return true;
    }

    // Every bet of `planned` was bought exactly once when `bought`, otherwise never.
    void expectBoughtOnce(const std::vector<Bet>& planned, bool bought) {
        const std::map<QString, int> counts = purchases(patDir);
        for (const Bet& bet : planned) {
            const auto found = counts.find(bet.key());
            EXPECT_EQ(found == counts.end() ? 0 : found->second, bought ? 1 : 0)
                << qPrintable(bet.key());
        }
    }

    QString unconfirmedPath() const { return dir.filePath(kUnconfirmedBetsFileName); }

    // Keeps `sent` in a ledger and reads it back: how many of its bets the ledger holds with
    // each outcome.
    std::map<QString, int> keptOutcomes(const SendingResult& sent) {
        const QString path = dir.filePath(QStringLiteral("Morv.db"));
        QString error;
        EXPECT_TRUE(RecordSending(path, sent, SendingKind::Batch, clock.now(), error))
            << qPrintable(error);
        Ledger ledger(path);
        EXPECT_TRUE(ledger.open()) << qPrintable(ledger.error());
        std::vector<LedgerSending> sendings;
        EXPECT_TRUE(ReadLedgerSendings(ledger, sendings, error)) << qPrintable(error);
        std::map<QString, int> counts;
        if (!sendings.empty())
            for (const LedgerSendingBet& bet : sendings.back().bets)
                ++counts[bet.outcome];
        return counts;
    }

    MeetingTable meetings;
    BetList list;
    ScriptedHost host;
};

class CrashAfterAccepting : public SendingFailureTest {
  protected:
    CrashAfterAccepting() : SendingFailureTest("fault accepted crash") {}
};

class KilledWhileCommunicating : public SendingFailureTest {
  protected:
    KilledWhileCommunicating() : SendingFailureTest("fault communicating crash") {}
};

class SlowCommunication : public SendingFailureTest {
  protected:
    SlowCommunication() : SendingFailureTest("vote-communication 16000") {}
};

class FrozenThenResumed : public SendingFailureTest {
  protected:
    FrozenThenResumed() : SendingFailureTest("fault communicating freeze 12000") {}
};

class RefusedBets : public SendingFailureTest {
  protected:
    RefusedBets() : SendingFailureTest("") {}
};

class StoppedAndReused : public SendingFailureTest {
  protected:
    StoppedAndReused() : SendingFailureTest("") {}
};

} // namespace

TEST_F(CrashAfterAccepting, TheVoteLogSettlesTheSubmissionSoNothingIsLeftToSendAgain) {
    UnconfirmedBets unconfirmed(unconfirmedPath());
    addBets(list, twelveBets());

    const SendingResult sent = sendBatch(unconfirmed);

    // No vote result came: the batch ends, but the vote log tells the bets were bought.
    EXPECT_EQ(sent.outcome, SendingOutcome::SubmittedNoResult);
    EXPECT_EQ(sent.count(BetOutcome::Bought), 12);
    EXPECT_TRUE(list.isEmpty());
    EXPECT_TRUE(unconfirmed.isEmpty());
    EXPECT_FALSE(driver->IsPatRunning());
    EXPECT_EQ(journal(QStringLiteral("accepted")).size(), 1);
    expectBoughtOnce(twelveBets(), true);
}

TEST_F(KilledWhileCommunicating, TheBetsStayUnconfirmedAndAreNotSentUnasked) {
    addBets(list, twelveBets());
    {
        UnconfirmedBets unconfirmed(unconfirmedPath());
        const SendingResult first = sendBatch(unconfirmed);
        EXPECT_EQ(first.count(BetOutcome::Unconfirmed), 12);
        EXPECT_EQ(keptOutcomes(first), (std::map<QString, int>{{u"unconfirmed"_qs, 12}}));
        EXPECT_TRUE(host.told.contains(unconfirmedBetsMessage(12)))
            << qPrintable(host.told.join(u'|'));
    }
    ASSERT_EQ(list.size(), 12);
    for (const BetRow& row : list.rows())
        EXPECT_EQ(row[ColCheck], kUnconfirmedMark);

    // A later run knows them whatever bet file it reads: the user declines to send them again.
    list.ClearBetList();
    addBets(list, twelveBets());
    UnconfirmedBets reloaded(unconfirmedPath());
    QString problem;
    ASSERT_TRUE(reloaded.load(clock.now().date(), &problem)) << qPrintable(problem);
    ASSERT_FALSE(reloaded.isEmpty());
    const SendingResult second = sendBatch(reloaded);

    EXPECT_EQ(host.askedDefaultNo, QStringList{resendUnconfirmedQuestion(12)});
    EXPECT_EQ(second.outcome, SendingOutcome::NothingToSend);
    EXPECT_EQ(journal(QStringLiteral("submit")).size(), 1);
    expectBoughtOnce(twelveBets(), false);
}

TEST_F(SlowCommunication, AnAnswerTooLateLeavesTheBetsUnconfirmedUntilTheLogSettlesThem) {
    UnconfirmedBets unconfirmed(unconfirmedPath());
    addBets(list, twelveBets());

    const SendingResult first = sendBatch(unconfirmed);

    EXPECT_EQ(first.count(BetOutcome::Unconfirmed), 12);
    ASSERT_EQ(list.size(), 12);
    ASSERT_TRUE(waitForAccepted(1, 30000));
    // The terminal has taken them meanwhile: the next sending finds their vote log, and the
    // list empties without a key typed for them.
    const SendingResult second = sendBatch(unconfirmed);
    EXPECT_EQ(second.count(BetOutcome::Bought), 12);
    EXPECT_TRUE(list.isEmpty());
    EXPECT_TRUE(unconfirmed.isEmpty());
    EXPECT_TRUE(host.askedDefaultNo.isEmpty());
    EXPECT_EQ(journal(QStringLiteral("submit")).size(), 1);
    expectBoughtOnce(twelveBets(), true);
}

TEST_F(FrozenThenResumed, LeftoverBoxesAreClosedAndTheNextSendingCountsOnlyItsOwnLog) {
    settings.PatSaiKido = 1;
    UnconfirmedBets unconfirmed(unconfirmedPath());
    std::vector<Bet> firstBets = twelveBets();
    addBets(list, firstBets);

    const SendingResult first = sendBatch(unconfirmed);
    EXPECT_EQ(first.count(BetOutcome::Unconfirmed), 12);
    ASSERT_TRUE(waitForAccepted(1, 30000));
    services->wait(1000); // its boxes are up now, left over

    // Three more bets: the sending closes the old boxes, settles the old bets from their log
    // and buys only the new ones.
    const std::vector<Bet> more = {
        {3, Tansho, 5, 0, 100}, {9, Fukusho, 2, 0, 100}, {11, Umaren, 1, 3, 100}};
    addBets(list, more);
    const SendingResult second = sendBatch(unconfirmed);

    EXPECT_FALSE(second.failed) << qPrintable(second.message);
    EXPECT_TRUE(list.isEmpty());
    EXPECT_TRUE(unconfirmed.isEmpty());
    expectBoughtOnce(firstBets, true);
    expectBoughtOnce(more, true);
    EXPECT_EQ(journal(QStringLiteral("accepted")).size(), 2);
}

TEST_F(RefusedBets, BetsTheTerminalDidNotTakeStayMarkedAndAreNotSentAgain) {
    UnconfirmedBets unconfirmed(unconfirmedPath());
    const std::vector<Bet> refused = {{5, Tansho, 1, 0, 100}, {5, Umaren, 2, 3, 100}};
    std::vector<Bet> bets = twelveBets();
    addBets(list, bets);
    addBets(list, refused);

    const SendingResult first = sendBatch(unconfirmed);

    EXPECT_EQ(first.count(BetOutcome::Bought), 12);
    EXPECT_EQ(first.count(BetOutcome::Refused), 2);
    EXPECT_EQ(keptOutcomes(first),
              (std::map<QString, int>{{u"bought"_qs, 12}, {u"refused"_qs, 2}}));
    // The summary names each bet the terminal refused.
    EXPECT_TRUE(host.told.contains(notBoughtBetsMessage(
        {u"中山８日 5R 単勝 1 100円"_qs, u"中山８日 5R 馬連 2-3 100円"_qs}, {})))
        << qPrintable(host.told.join(u'|'));
    ASSERT_EQ(list.size(), 2);
    for (const BetRow& row : list.rows())
        EXPECT_EQ(row[ColCheck], QString::fromUtf16(kRefusedMark));
    const SendingResult second = sendBatch(unconfirmed);
    EXPECT_EQ(second.outcome, SendingOutcome::NothingToSend);
    expectBoughtOnce(bets, true);
    expectBoughtOnce(refused, false);
}

TEST_F(StoppedAndReused, EntriesLeftByAStoppedSendingAreNeverSubmitted) {
    settings.PatSaiKido = 1;
    UnconfirmedBets unconfirmed(unconfirmedPath());
    addBets(list, twelveBets());
    // The user clicks the stop panel while the fourth bet is typed and answers Yes.
    host.answerStop = true;
    host.onRead = [this](int read) {
        if (read == 60)
            host.stop = true;
    };
    const SendingResult stopped = sendBatch(unconfirmed);
    ASSERT_TRUE(stopped.stoppedByUser);
    ASSERT_FALSE(journal(QStringLiteral("bet")).isEmpty());
    ASSERT_TRUE(journal(QStringLiteral("submit")).isEmpty());
    ASSERT_EQ(list.size(), 12);

    host.onRead = nullptr;
    host.stop = false;
    const SendingResult sent = sendBatch(unconfirmed);

    EXPECT_FALSE(sent.failed) << qPrintable(sent.message);
    EXPECT_TRUE(list.isEmpty());
    EXPECT_EQ(journal(QStringLiteral("accepted")).size(), 1);
    expectBoughtOnce(twelveBets(), true);
}

TEST_F(StoppedAndReused, AStopClickIsAskedAboutOnceAndNoGoesOnInTheVotingWindow) {
    UnconfirmedBets unconfirmed(unconfirmedPath());
    addBets(list, twelveBets());
    // The click takes the focus away from the voting window, as a click on the program's own
    // window does.
    host.onRead = [this](int read) {
        if (read == 40) {
            services->bringToFront(kPatMainTitle);
            host.stop = true;
        }
    };

    const SendingResult sent = sendBatch(unconfirmed);

    EXPECT_EQ(host.asked, QStringList{kStopSendingQuestion});
    EXPECT_FALSE(sent.failed) << qPrintable(sent.message);
    EXPECT_TRUE(list.isEmpty());
    EXPECT_EQ(journal(QStringLiteral("error")), QStringList());
    expectBoughtOnce(twelveBets(), true);
}

TEST_F(StoppedAndReused, TheFocusMovingToAnotherTerminalWindowStopsTheTyping) {
    UnconfirmedBets unconfirmed(unconfirmedPath());
    addBets(list, twelveBets());
    host.onRead = [this](int read) {
        if (read == 40)
            services->bringToFront(kPatMainTitle);
    };

    const SendingResult sent = sendBatch(unconfirmed);

    EXPECT_TRUE(sent.failed);
    EXPECT_EQ(list.size(), 12);
    // Not one key went to the main window.
    EXPECT_EQ(journal(QStringLiteral("error")), QStringList());
    EXPECT_TRUE(journal(QStringLiteral("submit")).isEmpty());
    expectBoughtOnce(twelveBets(), false);
}
