#include "Terminal.h"
#include "app/FileLookup.h"
#include "app/FixedRecord.h"
#include "PatSimTesting.h"

#include <gtest/gtest.h>
#include <QTemporaryDir>

using namespace morv;
using namespace morv::patsim;
using namespace morv::patsim::testing;

namespace {

constexpr int kCommunicationMs = 800;
constexpr int kQuestionTimeoutMs = 5000;

const QStringList kScenario = {
    QStringLiteral("subscriber 12345678"),
    QStringLiteral("pin 4321"),
    QStringLiteral("purchasable 100"),
    QStringLiteral("communication 800"),
    QStringLiteral("question-timeout 5000"),
    QStringLiteral("meeting 中山 5 8 today"),
    QStringLiteral("races 12 16"),
    QStringLiteral("closed 1 2"),
    QStringLiteral("race 7 16"),
    QStringLiteral("result 3 1 2"),
    QStringLiteral("meeting 阪神 5 8 today"),
    QStringLiteral("races 11 8"),
};

class TerminalTest : public ::testing::Test {
  protected:
    QTemporaryDir dir;
    Journal journal;
    FixedClock clock{kRaceDay};
    std::optional<Terminal> terminal;

    void start(const QStringList& extra = {}) {
        terminal.emplace(scenarioOf(kScenario + extra), dir.path(), journal, clock);
        terminal->start();
    }
    // Keys typed into the window in front, as the driver does.
    void type(const QString& notation) {
        for (const Key& key : keysOf(notation))
            terminal->press(terminal->windows().back(), key);
    }
    void typeAll(const QStringList& scripts) {
        for (const QString& script : scripts)
            type(script);
    }
    // The driver brings `window` to the front and types.
    void typeInto(WindowId window, const QString& notation) {
        for (const Key& key : keysOf(notation))
            terminal->press(window, key);
    }
    // Lets the timers of `ms` run out.
    void elapse(int ms) {
        for (const Terminal::TimerRequest& request : terminal->takeTimerRequests())
            if (request.ms == ms)
                terminal->timerElapsed(request.timer);
    }
    void logIn() { type(QStringLiteral("12345678{TAB}4321{TAB}{ENTER}")); }
    // Logs in without fetching and answers the venue guide.
    void reachVoting() {
        logIn();
        type(QStringLiteral("{ENTER}"));
        type(QStringLiteral("{ENTER}"));
    }
    QList<QStringList> entries(const char16_t* event) const {
        return journal.entries(QString::fromUtf16(event));
    }
    QStringList windowEvents() const {
        QStringList events;
        for (const QString& line : journal.lines())
            if (line.startsWith(u"shown") || line.startsWith(u"closed") ||
                line.startsWith(u"question"))
                events << line;
        return events;
    }
    bool exists(const QString& name) const { return fileExists(dir.path(), name); }
};

QString line(const char16_t* event, const char16_t* field) {
    return QString::fromUtf16(event) + u'\t' + QString::fromUtf16(field);
}

TEST_F(TerminalTest, LogsInAndShowsItsWindowsInOrder) {
    start();
    EXPECT_EQ(terminal->windows(), std::vector{WindowId::Login});
    reachVoting();

    EXPECT_EQ(
        windowEvents(),
        (QStringList{line(u"shown", u"JRA PAT for Win 98/95"),
                     line(u"closed", u"JRA PAT for Win 98/95"), line(u"shown", u"ﾒｯｾｰｼﾞ"),
                     line(u"closed", u"ﾒｯｾｰｼﾞ"), line(u"question", u"no"),
                     line(u"shown", u"開催場案内\u3000"), line(u"closed", u"開催場案内\u3000"),
                     line(u"shown", u"JRA PAT for Win98/95"), line(u"shown", u"投票")}));
    EXPECT_EQ(terminal->windows(), (std::vector{WindowId::Main, WindowId::Vote}));
    EXPECT_EQ(entries(u"login"),
              (QList<QStringList>{{QStringLiteral("login"), QStringLiteral("********"),
                                   QStringLiteral("accepted")}}));
    for (const char16_t* name : {u"Uy-a.jra", u"Uy-b.jra", u"Kanyu.dat", u"Ka-annai.jra"})
        EXPECT_TRUE(exists(QString::fromUtf16(name))) << qPrintable(QString::fromUtf16(name));
    EXPECT_TRUE(entries(u"error").isEmpty()) << qPrintable(journal.lines().join(u'\n'));
}

TEST_F(TerminalTest, AWrongLogInIsRefusedWithAMessageAndNeverRecordsWhatWasTyped) {
    start();
    type(QStringLiteral("87654321{TAB}4321{TAB}{ENTER}"));
    EXPECT_EQ(terminal->windows(), (std::vector{WindowId::Login, WindowId::Message}));
    EXPECT_EQ(entries(u"login").value(0).value(2), u"refused");
    ASSERT_EQ(entries(u"error").size(), 1);
    EXPECT_EQ(entries(u"error")[0][1], u"JRA PAT for Win 98/95");
    EXPECT_TRUE(terminal->view(WindowId::Login).join(u'\n').contains(u"エラー"));

    // The log-in window waits behind the message; a digit typed there is refused unseen.
    typeInto(WindowId::Login, QStringLiteral("5"));
    EXPECT_EQ(entries(u"error").last()[2], u"*");

    typeInto(WindowId::Message, QStringLiteral("{ENTER}"));
    logIn();
    EXPECT_EQ(entries(u"login").last().value(2), u"accepted");
    for (const QString& text : journal.lines()) {
        EXPECT_FALSE(text.contains(u"4321")) << qPrintable(text);
        EXPECT_FALSE(text.contains(u"12345678")) << qPrintable(text);
    }
}

TEST_F(TerminalTest, FetchesTheVotingDataWhenAskedTo) {
    for (const QStringList& answer :
         {QStringList{QStringLiteral("{TAB}{ENTER}{TAB}{ENTER}")},
          QStringList{QStringLiteral("{TAB}{ENTER}"), QStringLiteral("{TAB}{ENTER}")}}) {
        journal = Journal();
        start();
        logIn();
        typeAll(answer);
        EXPECT_EQ(terminal->windows(), std::vector{WindowId::Communication});
        EXPECT_EQ(entries(u"question").value(0).value(1), u"fetch");

        elapse(kCommunicationMs);
        EXPECT_EQ(terminal->windows(), std::vector{WindowId::VenueGuide});
        // The meeting files again, once the data came.
        EXPECT_EQ(journal.lines().filter(QStringLiteral("Uy-a.jra")).size(), 2);
    }
}

TEST_F(TerminalTest, AnUnansweredQuestionGoesOnAsNo) {
    start();
    logIn();
    elapse(kQuestionTimeoutMs);
    EXPECT_EQ(entries(u"question").value(0).value(1), u"timeout");
    EXPECT_EQ(terminal->windows(), std::vector{WindowId::VenueGuide});
}

TEST_F(TerminalTest, QuitsThroughTheFileMenuAfterAskingOnce) {
    start();
    reachVoting();
    typeInto(WindowId::Main, QStringLiteral("%FX"));
    ASSERT_EQ(terminal->windows().back(), WindowId::Message);
    type(QStringLiteral("n"));
    EXPECT_FALSE(terminal->isOpen(WindowId::Message));

    typeInto(WindowId::Main, QStringLiteral("%FX"));
    // The voting window waits behind the question.
    typeInto(WindowId::Vote, QStringLiteral("{TAB}"));
    EXPECT_EQ(entries(u"error").value(0).value(3), u"「ﾒｯｾｰｼﾞ」が開いています");
    typeInto(WindowId::Message, QStringLiteral("y"));

    EXPECT_TRUE(terminal->hasQuit());
    EXPECT_TRUE(terminal->windows().empty());
    EXPECT_EQ(journal.lines().last(), u"closed\tJRA PAT for Win98/95");
}

TEST_F(TerminalTest, AcceptedBetsAreLoggedAndShownInTheVoteResult) {
    start();
    reachVoting();
    typeAll(senderScripts({{1, 2, 5, QStringLiteral("馬連"), 5, 12, 3},
                           {2, 0, 4, QStringLiteral("複勝"), 7, 0, 10, 8}},
                          SendEnding::Submit));
    EXPECT_EQ(terminal->windows().back(), WindowId::Communication);
    elapse(kCommunicationMs);

    // The driver answers the message and then the vote result, each brought to the front.
    ASSERT_EQ(terminal->windows().back(), WindowId::Message);
    typeInto(WindowId::Message, QStringLiteral("{ENTER}"));
    ASSERT_EQ(terminal->windows().back(), WindowId::VoteResult);
    typeInto(WindowId::VoteResult, QStringLiteral("{ENTER}"));
    typeInto(WindowId::Vote, QStringLiteral("{UP 1}"));

    EXPECT_TRUE(entries(u"error").isEmpty()) << qPrintable(journal.lines().join(u'\n'));
    EXPECT_EQ(entries(u"bet"),
              (QList<QStringList>{QStringLiteral("bet\t中山８日\t5\t馬連\t5-12\t300").split(u'\t'),
                                  QStringLiteral("bet\t阪神８日\t4\t複勝\t7\t1000").split(u'\t')}));
    EXPECT_EQ(entries(u"submit").value(0), QStringLiteral("submit\t2\t1300").split(u'\t'));
    EXPECT_EQ(entries(u"accepted").value(0),
              QStringLiteral("accepted\tLg-00.jra\t2\t1300").split(u'\t'));
    EXPECT_EQ(terminal->purchasable(), 87);

    const std::optional<FixedRecord> log =
        readRecord(dir.filePath(QStringLiteral("Lg-00.jra")), 1009);
    ASSERT_TRUE(log);
    EXPECT_EQ(log->text(0, 12), u"202406021000");
    EXPECT_EQ(log->text(22, 19), u"0011060540512000301");
    EXPECT_EQ(log->text(41, 19), u"0021090420700001001");
    EXPECT_EQ(log->text(60, 19), u"0000000000000000000");
    EXPECT_EQ(log->text(978, 18), u"000013997000000087");
    EXPECT_TRUE(exists(QStringLiteral("Lg-file.jra")));

    // The voting window starts afresh; the next sending gets the next log.
    typeAll(senderScripts({{1, 2, 3, QStringLiteral("単勝"), 1, 0, 1}}, SendEnding::Submit));
    elapse(kCommunicationMs);
    EXPECT_EQ(entries(u"accepted").value(1).value(1), u"Lg-01.jra");
}

TEST_F(TerminalTest, ARefusingRaceAndAFaultShowInTheVoteLogAndTheJournal) {
    start({QStringLiteral("fault accepted freeze 10"), QStringLiteral("race 5"),
           QStringLiteral("refuse")});
    std::vector<ScenarioFault::When> struck;
    terminal->setFaultHandler([&](const ScenarioFault& fault) {
        struck.push_back(fault.when);
        EXPECT_TRUE(exists(QStringLiteral("Lg-00.jra"))); // the log is written first
        EXPECT_FALSE(terminal->isOpen(WindowId::Message));
    });
    reachVoting();
    typeAll(senderScripts({{1, 2, 5, QStringLiteral("馬連"), 5, 12, 3},
                           {2, 0, 5, QStringLiteral("複勝"), 7, 0, 10, 8}},
                          SendEnding::Submit));
    elapse(kCommunicationMs);

    EXPECT_EQ(struck, std::vector<ScenarioFault::When>{ScenarioFault::When::Accepted});
    EXPECT_EQ(entries(u"fault").value(0), QStringLiteral("fault\tfreeze\t10").split(u'\t'));
    // 阪神 race 5 refuses its bets: listed, not accepted, not charged.
    EXPECT_EQ(entries(u"accepted").value(0),
              QStringLiteral("accepted\tLg-00.jra\t2\t300").split(u'\t'));
    EXPECT_EQ(terminal->purchasable(), 97);
    const std::optional<FixedRecord> log =
        readRecord(dir.filePath(QStringLiteral("Lg-00.jra")), 1009);
    ASSERT_TRUE(log);
    EXPECT_EQ(log->text(22 + 17, 2), u"01");
    EXPECT_EQ(log->text(41 + 17, 2), u"31");
}

TEST_F(TerminalTest, ASendingOverThePurchasableAmountIsRefusedWithoutAVoteResult) {
    start({QStringLiteral("purchasable 5")});
    reachVoting();
    typeAll(senderScripts({{1, 2, 5, QStringLiteral("単勝"), 1, 0, 6}}, SendEnding::Submit));
    elapse(kCommunicationMs);

    EXPECT_EQ(entries(u"refused").size(), 1);
    typeInto(WindowId::Message, QStringLiteral("{ENTER}"));
    EXPECT_FALSE(terminal->isOpen(WindowId::VoteResult));
    EXPECT_FALSE(exists(QStringLiteral("Lg-00.jra")));
    EXPECT_EQ(terminal->purchasable(), 5);
}

TEST_F(TerminalTest, SavesTheRequestedDataAfterReceivingItAndCreatesItsOwnFilesOnce) {
    start();
    reachVoting();
    typeInto(WindowId::Main, QStringLiteral("+{TAB 3}"));
    typeInto(WindowId::Main, QStringLiteral("{ENTER}"));
    ASSERT_EQ(terminal->windows().back(), WindowId::Paddock);
    typeAll(paddockScripts({{0, 2, 0}, {0, 2, 2}, {0, 6, 4}, {0, 7, 4}, {1, 0, 1}}, true));
    ASSERT_EQ(terminal->windows().back(), WindowId::Communication);
    elapse(kCommunicationMs);

    for (const char16_t* name : {u"Zo-683.jra", u"De-683.jra", u"Ks-64587.jra", u"Uo-981.jra"})
        EXPECT_TRUE(exists(QString::fromUtf16(name))) << qPrintable(QString::fromUtf16(name));
    // Race 8 has no result yet.
    EXPECT_EQ(entries(u"unavailable").value(0),
              QStringLiteral("unavailable\t中山８日\t8\t成績").split(u'\t'));

    // The driver's last steps: one Enter, as the title file is missing, then Alt+F4.
    ASSERT_EQ(terminal->windows().back(), WindowId::Message);
    type(QStringLiteral("{ENTER}"));
    EXPECT_TRUE(exists(QStringLiteral("Ot-title.jra")));
    EXPECT_TRUE(exists(QStringLiteral("Oj-6.jra")));
    EXPECT_FALSE(terminal->isOpen(WindowId::Message));
    typeInto(WindowId::Paddock, QStringLiteral("%{F4}"));
    EXPECT_FALSE(terminal->isOpen(WindowId::Paddock));
    typeInto(WindowId::Main, QStringLiteral("{TAB 3}{ENTER}"));
    EXPECT_EQ(terminal->windows().back(), WindowId::Vote);
    EXPECT_TRUE(entries(u"error").isEmpty()) << qPrintable(journal.lines().join(u'\n'));

    // A second fetch asks nothing more.
    typeInto(WindowId::Main, QStringLiteral("+{TAB 3}{ENTER}"));
    typeAll(paddockScripts({{0, 3, 3}}, true));
    elapse(kCommunicationMs);
    EXPECT_EQ(terminal->windows().back(), WindowId::Paddock);
    EXPECT_TRUE(exists(QStringLiteral("Ut-684.jra")));
}

TEST_F(TerminalTest, AsksOnceForWhicheverOfItsOwnFilesIsMissing) {
    const struct { bool title, oj6; } cases[] = {{false, true}, {true, false}, {true, true}};
    for (const auto& c : cases) {
        QTemporaryDir folder;
        dir.swap(folder);
        for (const auto& [present, name] : {std::pair{c.title, QStringLiteral("Ot-title.jra")},
                                            std::pair{c.oj6, QStringLiteral("Oj-6.jra")}})
            if (present)
                QFile(dir.filePath(name)).open(QIODevice::WriteOnly);
        start();
        reachVoting();
        typeInto(WindowId::Main, QStringLiteral("+{TAB 3}{ENTER}"));
        typeAll(paddockScripts({{0, 2, 0}}, true));
        elapse(kCommunicationMs);

        const bool asked = terminal->isOpen(WindowId::Message);
        EXPECT_EQ(asked, !(c.title && c.oj6));
        if (asked)
            type(QStringLiteral("{ENTER}"));
        EXPECT_TRUE(exists(QStringLiteral("Ot-title.jra")) && exists(QStringLiteral("Oj-6.jra")));
        EXPECT_EQ(terminal->windows().back(), WindowId::Paddock);
    }
}

TEST_F(TerminalTest, SavingWithoutReceivingWritesTheDataAndAsksNothing) {
    start();
    reachVoting();
    typeInto(WindowId::Main, QStringLiteral("+{TAB 3}{ENTER}"));
    typeAll(paddockScripts({{1, 10, 2}}, false));
    // With no title file yet the driver sends one Enter, which pushes 保存.
    type(QStringLiteral("{ENTER}"));

    EXPECT_TRUE(exists(QStringLiteral("De-98B.jra")));
    EXPECT_EQ(entries(u"save").value(0), QStringLiteral("save\t追加\t保存\t1").split(u'\t'));
    EXPECT_EQ(terminal->windows().back(), WindowId::Paddock);
    EXPECT_FALSE(exists(QStringLiteral("Ot-title.jra")));
}

TEST_F(TerminalTest, ClosesTheVotingWindowWithAltF4AndReopensItFromTheMainWindow) {
    start();
    reachVoting();
    typeAll(senderScripts({{1, 2, 5, QStringLiteral("単勝"), 1, 0, 1}}, SendEnding::LeaveOpen));
    typeInto(WindowId::Vote, QStringLiteral("%{F4}"));
    EXPECT_FALSE(terminal->isOpen(WindowId::Vote));
    typeInto(WindowId::Main, QStringLiteral("{ENTER}"));
    EXPECT_EQ(terminal->windows().back(), WindowId::Vote);
    EXPECT_TRUE(terminal->view(WindowId::Vote).join(u'\n').contains(u"件数　　0件"));
}

TEST_F(TerminalTest, MeetingFilesOfAnotherDayGoAtLogIn) {
    QFile stale(dir.filePath(QStringLiteral("UY-C.JRA")));
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    stale.close();
    start();
    logIn();
    EXPECT_FALSE(stale.exists());
    EXPECT_TRUE(exists(QStringLiteral("Uy-b.jra")));
}

} // namespace
