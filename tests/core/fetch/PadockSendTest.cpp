#include "FetchFixture.h"
#include "pat/Padock.h"
#include "pat/PadockSheet.h"
#include "pat/PatDriver.h"
#include "pat/PatDriverMessages.h"
#include "pat/PatNames.h"
#include "pat/PatTerminal.h"
#include "pat/RecordingWindowServices.h"

using namespace morv;
using namespace morv::test;

namespace {

using Kind = RecordedAction::Kind;

const QString kForeign = QStringLiteral("メモ帳");

QString sent(const QString& keys, const QString& window = kPatPaddockTitle) {
    return u"send\t"_qs + keys + u'\t' + window;
}
QString waited(int ms) {
    return u"wait\t"_qs + QString::number(ms);
}
QString front(const QString& title) {
    return u"front\t"_qs + title;
}

class PadockSendTest : public FetchFixture {
  protected:
    void SetUp() override {
        settings.PatDir = patDir();
        settings.PatNum = u"12345678"_qs;
        settings.PassWord = u"1234"_qs;
        settings.WaitC = 2;
        settings.PatSaiKido = 1;
        touch(kPatProgramFile);
        touch(kTitleFile);
        touch(kOj6File);
        touch(u"De-681.jra"_qs); // 中山８日 has data in the folder, 阪神２日 none
        writeMeetingInfo(patDir(), u'a', meetingDay(u"中山", 8));
        writeMeetingInfo(patDir(), u'b', meetingDay(u"阪神", 2));
        table = meetings();
        store = BuildPadockStore(table, patDir());
    }

    void pick(std::size_t meeting, int race, int row) {
        store.at(meeting).setCell(row, race, kPadockSelected);
    }

    // The terminal runs with its voting window on top; "+{TAB 3}" and "{ENTER}" in its main
    // window open "パドック", Alt+F4 closes it.
    void terminalReady() {
        fake.apply(WindowChange::opens(kPatMainTitle));
        fake.apply(WindowChange::opens(kPatVoteTitle));
        fake.after(Kind::Send, u"+{TAB 3}"_qs, WindowChange::opens(kPatPaddockTitle));
        fake.after(Kind::Send, u"%{F4}"_qs, WindowChange::closes(kPatPaddockTitle));
    }

    PadockSendResult send(PadockSendMode mode) {
        PatDriver driver(settings, fake, fake, testMode,
                         [this](const QString& text) { messages.append(text); });
        Padock padock(settings, driver,
                      [this](const PadockNotice& notice) { notices.push_back(notice); });
        return padock.Padock_Send(mode, store, table);
    }

    // The record from the first key typed into "パドック" on.
    QStringList recordFromPaddock() const {
        const QStringList lines = fake.recordLines();
        for (qsizetype i = 0; i < lines.size(); ++i) {
            if (lines[i].startsWith(u"send\t"_qs) && lines[i].endsWith(kPatPaddockTitle))
                return lines.mid(i);
        }
        return {};
    }

    Settings settings;
    MeetingTable table;
    std::vector<PadockSheet> store;
    // A Wednesday: a log-in fetches no voting data.
    RecordingWindowServices fake{QDateTime(QDate(2024, 6, 5), QTime(10, 0))};
    PatTestMode testMode;
    QStringList messages;
    std::vector<PadockNotice> notices;
};

} // namespace

TEST_F(PadockSendTest, OpensThePaddockAndTypesThePicksWithTheirWaits) {
    terminalReady();
    pick(0, 3, kPadockWinOddsRow);
    pick(0, 7, kPadockRaceCardRow);
    pick(1, 1, kPadockPairOddsRow);

    const PadockSendResult result = send(PadockSendMode::Send);

    ASSERT_TRUE(result.ok()) << result.driver.message.toStdString();
    EXPECT_EQ(result.entriesTyped, 3);
    EXPECT_FALSE(result.meetings);
    const QStringList expected = {
        // The terminal is kept (PatSaiKido 1); WaitC 2 paces the rest.
        waited(100), waited(50), waited(1000), front(kPatMainTitle),
        sent(u"+{TAB 3}"_qs, kPatMainTitle), sent(u"{ENTER}"_qs, kPatPaddockTitle), waited(400),
        // 中山８日, with data in the folder: its save method is the second.
        sent(u"{DOWN 0}"_qs), sent(u"{TAB}"_qs), sent(u"{DOWN 1}"_qs), sent(u"{TAB 3}"_qs),
        waited(400),
        // Race 3, win odds; race 7, race card.
        sent(u"{RIGHT 2}"_qs), sent(u"{DOWN 0}"_qs), sent(u"{ENTER}"_qs), waited(400),
        sent(u"{UP 0}"_qs), waited(200), sent(u"{RIGHT 4}"_qs), sent(u"{DOWN 2}"_qs),
        sent(u"{ENTER}"_qs), waited(400), sent(u"{UP 2}"_qs), waited(200),
        // Back to the meeting list and down to 阪神２日, without data: the first save method.
        sent(u"+{TAB 4}"_qs), sent(u"{UP 1}"_qs), waited(100), sent(u"{DOWN 1}"_qs),
        sent(u"{TAB}"_qs), sent(u"{DOWN 0}"_qs), sent(u"{TAB 3}"_qs), waited(400),
        // Race 1, quinella and wide odds; the cursor went back to race 1 with the meeting.
        sent(u"{RIGHT 0}"_qs), sent(u"{DOWN 1}"_qs), sent(u"{ENTER}"_qs), waited(400),
        sent(u"{UP 1}"_qs), waited(200), sent(u"{TAB}"_qs),
        // Both title files are there: no notice to answer. "パドック" is closed again.
        waited(200), front(kPatPaddockTitle), sent(u"%{F4}"_qs), front(kPatMainTitle),
        sent(u"{TAB 3}"_qs, kPatMainTitle)};
    EXPECT_EQ(fake.recordLines(), expected);
    EXPECT_EQ(messages, QStringList());
    EXPECT_TRUE(notices.empty());
}

TEST_F(PadockSendTest, ReceivingRestartsTheTerminalAndAnswersTheTitleNotice) {
    settings.PatSaiKido = 0;
    QFile::remove(patDir() + kTitleFile);
    terminalReady();
    // The quit, the start and the log-in, as the terminal plays them.
    fake.after(Kind::Send, u"%FX"_qs, WindowChange::opens(kPatMessageTitle), 300);
    fake.after(Kind::Send, u"y"_qs, WindowChange::closes(kPatMessageTitle));
    fake.after(Kind::Send, u"y"_qs, WindowChange::closes(kPatVoteTitle));
    fake.after(Kind::Send, u"y"_qs, WindowChange::closes(kPatMainTitle));
    fake.after(Kind::Start, {}, WindowChange::opens(kPatLoginTitle), 1000);
    fake.after(Kind::Send, u"{TAB}{ENTER}"_qs, WindowChange::closes(kPatLoginTitle));
    fake.after(Kind::Send, u"{TAB}{ENTER}"_qs, WindowChange::opens(kPatMainTitle));
    fake.after(Kind::Send, u"{TAB}{ENTER}"_qs, WindowChange::opens(kPatVenueGuideTitle), 3000);
    fake.after(Kind::Send, u"{ENTER}"_qs, WindowChange::closes(kPatVenueGuideTitle), 0, 2);
    // Receiving talks to the centre for 3 s, then the missing title file is announced.
    fake.after(Kind::Send, u"{RIGHT}{ENTER}"_qs, WindowChange::opens(kPatCommunicationTitle));
    fake.after(Kind::Send, u"{RIGHT}{ENTER}"_qs, WindowChange::closes(kPatCommunicationTitle),
               3000);
    fake.after(Kind::Send, u"{RIGHT}{ENTER}"_qs, WindowChange::opens(kPatMessageTitle), 3000);
    pick(0, 12, kPadockResultsRow);

    const PadockSendResult result = send(PadockSendMode::SendReceive);

    ASSERT_TRUE(result.ok()) << result.driver.message.toStdString();
    ASSERT_TRUE(result.meetings);
    EXPECT_EQ(result.meetings->meetings.size(), 2u);
    EXPECT_EQ(fake.sentKeys(), (QStringList{u"%FX"_qs,        u"y"_qs,
                                            u"********"_qs,   u"{TAB}"_qs,
                                            u"****"_qs,       u"{TAB}{ENTER}"_qs,
                                            u"{ENTER}"_qs,    u"{ENTER}"_qs,
                                            u"+{TAB 3}"_qs,   u"{ENTER}"_qs,
                                            u"{DOWN 0}"_qs,   u"{TAB}"_qs,
                                            u"{DOWN 1}"_qs,   u"{TAB 3}"_qs,
                                            u"{RIGHT 11}"_qs, u"{DOWN 4}"_qs,
                                            u"{ENTER}"_qs,    u"{UP 4}"_qs,
                                            u"{TAB}"_qs,      u"{TAB}"_qs,
                                            u"{ENTER}"_qs,    u"{RIGHT}{ENTER}"_qs,
                                            u"{ENTER}"_qs}));
    // The restart pause after the quit: WaitD 0 counts as 1.
    const QStringList lines = fake.recordLines();
    const qsizetype quit = lines.indexOf(sent(u"y"_qs, kPatMessageTitle));
    ASSERT_GE(quit, 0);
    EXPECT_EQ(lines.mid(quit + 1, 1), QStringList{waited(400)});
    // Receiving is confirmed with はい; the communication ends after 3 s and the notice gets
    // its Enter. "パドック" stays open.
    const QStringList tail = recordFromPaddock();
    const QStringList expectedTail = {sent(u"{TAB}"_qs),   sent(u"{TAB}"_qs),
                                      sent(u"{ENTER}"_qs), sent(u"{RIGHT}{ENTER}"_qs),
                                      waited(2000),        waited(500),
                                      waited(500),         waited(100),
                                      waited(500),         sent(u"{ENTER}"_qs, kPatMessageTitle)};
    EXPECT_EQ(tail.mid(tail.size() - expectedTail.size()), expectedTail);
    EXPECT_EQ(messages, QStringList());
}

TEST_F(PadockSendTest, AnswersTheNoticesOfTheTitleFilesThatAreMissing) {
    struct Case {
        bool title;
        bool oj6;
        QStringList tail; // after the list's last "{TAB}"
    };
    const Case cases[] = {
        {true, true, {}},
        {false, true, {waited(500), sent(u"{ENTER}"_qs)}},
        {false, false, {waited(500), sent(u"{ENTER}"_qs)}},
        {true, false, {waited(500), sent(u"{ENTER}"_qs)}},
    };
    pick(0, 1, kPadockWinOddsRow);
    for (const Case& c : cases) {
        QFile::remove(patDir() + kTitleFile);
        QFile::remove(patDir() + kOj6File);
        if (c.title)
            touch(kTitleFile);
        if (c.oj6)
            touch(kOj6File);
        fake = RecordingWindowServices(fake.now());
        terminalReady();

        ASSERT_TRUE(send(PadockSendMode::Send).ok());

        const QStringList lines = fake.recordLines();
        const qsizetype lastTab = lines.lastIndexOf(sent(u"{TAB}"_qs));
        const qsizetype closing = lines.lastIndexOf(waited(200));
        EXPECT_EQ(lines.mid(lastTab + 1, closing - lastTab - 1), c.tail)
            << "title " << c.title << " Oj-6 " << c.oj6;
    }
}

TEST_F(PadockSendTest, StopsAtTheFirstStepThatFails) {
    struct Case {
        const char* what;
        std::function<void(RecordingWindowServices&)> script;
        PatOutcome outcome;
        int entriesTyped;
        QString lastKeys; // the last key string typed
    };
    const Case cases[] = {
        {"a foreign window takes the focus after the first entry",
         [](RecordingWindowServices& f) {
             f.after(Kind::Send, u"{UP 0}"_qs, WindowChange::opens(kForeign));
         },
         PatOutcome::ForeignWindow, 1, u"{UP 0}"_qs},
        {"a foreign window takes the focus before the list",
         [](RecordingWindowServices& f) {
             f.after(Kind::Send, u"{TAB 3}"_qs, WindowChange::opens(kForeign));
         },
         PatOutcome::ForeignWindow, 0, u"{TAB 3}"_qs},
        {"パドック never shows",
         [](RecordingWindowServices& f) {
             f.after(Kind::Send, u"+{TAB 3}"_qs, WindowChange::closes(kPatPaddockTitle));
         },
         PatOutcome::TimeLimit, 0, u"{ENTER}"_qs},
    };
    pick(0, 3, kPadockWinOddsRow);
    pick(0, 4, kPadockWinOddsRow);
    for (const Case& c : cases) {
        fake = RecordingWindowServices(fake.now());
        messages.clear();
        terminalReady();
        c.script(fake);

        const PadockSendResult result = send(PadockSendMode::SendReceive);

        EXPECT_EQ(result.outcome, PadockSendOutcome::Stopped) << c.what;
        EXPECT_EQ(result.driver.outcome, c.outcome) << c.what;
        EXPECT_EQ(result.entriesTyped, c.entriesTyped) << c.what;
        EXPECT_EQ(fake.sentKeys().value(fake.sentKeys().size() - 1), c.lastKeys) << c.what;
        EXPECT_EQ(messages, QStringList{result.driver.message}) << c.what;
        EXPECT_FALSE(result.driver.message.isEmpty()) << c.what;
    }
}

TEST_F(PadockSendTest, DrivesNothingWithoutTheTerminalOrWithoutPicks) {
    struct Case {
        bool program;
        bool picked;
        PadockSendOutcome outcome;
        PadockNotice::Icon icon;
        QString text;
    };
    const Case cases[] = {
        {false, true, PadockSendOutcome::NoTerminal, PadockNotice::Icon::Error,
         u"ＰＡＴ９８が見つかりません"_qs},
        {true, false, PadockSendOutcome::NothingToFetch, PadockNotice::Icon::Warning,
         u"取得するものがありません"_qs},
    };
    terminalReady();
    for (const Case& c : cases) {
        QFile::remove(patDir() + kPatProgramFile);
        if (c.program)
            touch(u"pat98.EXE"_qs); // found whatever the case of its letters
        store = BuildPadockStore(table, patDir());
        if (c.picked)
            pick(1, 2, kPadockWeightsRow);
        notices.clear();

        const PadockSendResult result = send(PadockSendMode::Send);

        EXPECT_EQ(result.outcome, c.outcome);
        ASSERT_EQ(notices.size(), 1u);
        EXPECT_EQ(notices[0].icon, c.icon);
        EXPECT_EQ(notices[0].text, c.text);
        EXPECT_TRUE(fake.record().empty());
    }
}

TEST_F(PadockSendTest, GoesOnWithATerminalThatRefusesToQuitWhileCommunicating) {
    settings.PatSaiKido = 0;
    terminalReady();
    fake.apply(WindowChange::opens(kPatCommunicationTitle));
    fake.schedule(1000, WindowChange::closes(kPatCommunicationTitle));
    pick(0, 2, kPadockWinOddsRow);

    const PadockSendResult result = send(PadockSendMode::Send);

    EXPECT_TRUE(result.ok());
    EXPECT_EQ(messages, QStringList{kPatCommunicatingMessage});
    EXPECT_FALSE(fake.recordLines().join(u'\n').contains(u"start\t"_qs));
    EXPECT_EQ(fake.sentKeys().value(0), u"+{TAB 3}"_qs);
}
