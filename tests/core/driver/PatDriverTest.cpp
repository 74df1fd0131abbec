#include "pat/PatDriver.h"
#include "pat/PatDriverMessages.h"
#include "pat/PatTerminal.h"
#include "pat/RecordingWindowServices.h"
#include "PatFileWriter.h"
#include "QtPrinters.h"

#include <gtest/gtest.h>
#include <memory>
#include <QFile>
#include <QTemporaryDir>

using namespace morv;
using namespace morv::test;

namespace {

using Kind = RecordedAction::Kind;

const QString kForeign = QStringLiteral("メモ帳");
const QString kNumber = QStringLiteral("12345678");
const QString kPin = QStringLiteral("9876");
const QStringList kLogInKeys = {u"********"_qs, u"{TAB}"_qs, u"****"_qs, u"{TAB}{ENTER}"_qs};

bool isTerminalTitle(const QString& title) {
    return QStringList{kPatMainTitle,          kPatLoginTitle,   kPatVoteTitle,
                       kPatCommunicationTitle, kPatMessageTitle, kPatVoteResultTitle,
                       kPatVenueGuideTitle,    kPatPaddockTitle}
        .contains(title);
}

QStringList repeated(const QString& line, int times) {
    QStringList lines;
    for (int i = 0; i < times; ++i)
        lines.append(line);
    return lines;
}

class PatDriverTest : public ::testing::Test {
  protected:
    PatDriverTest() {
        settings.PatDir = dir.path() + u'/';
        settings.PatNum = kNumber;
        settings.PassWord = kPin;
    }

    void TearDown() override { expectNothingLeaked(); }

    // A new desktop at `now` and a new driver on it.
    void at(const QDateTime& now) {
        expectNothingLeaked();
        driver.reset();
        fake = std::make_unique<RecordingWindowServices>(now);
        messages.clear();
        driver =
            std::make_unique<PatDriver>(settings, *fake, *fake, testMode,
                                        [this](const QString& text) { messages.append(text); });
    }

    // The terminal as the tests play it: its log-in window shows a second after the start; the
    // log-in's "{TAB}{ENTER}" closes it and shows the main window, and the venue guide 3 s later;
    // fetching the voting data shows "通信" for 5 s.
    void scriptTerminal() {
        fake->after(Kind::Start, {}, WindowChange::opens(kPatLoginTitle), 1000);
        fake->after(Kind::Send, u"{TAB}{ENTER}"_qs, WindowChange::closes(kPatLoginTitle));
        fake->after(Kind::Send, u"{TAB}{ENTER}"_qs, WindowChange::opens(kPatMainTitle));
        fake->after(Kind::Send, u"{TAB}{ENTER}"_qs, WindowChange::opens(kPatVenueGuideTitle), 3000);
        for (const auto& [keys, occurrence] :
             {std::pair{u"{TAB}{ENTER}{TAB}{ENTER}"_qs, 1}, std::pair{u"{TAB}{ENTER}"_qs, 3}}) {
            fake->after(Kind::Send, keys, WindowChange::opens(kPatCommunicationTitle), 0,
                        occurrence);
            fake->after(Kind::Send, keys, WindowChange::closes(kPatCommunicationTitle), 5000,
                        occurrence);
        }
    }

    // The terminal's quit: "%FX" asks, a "ﾒｯｾｰｼﾞ" box shows 300 ms later, and "y" ends it.
    void scriptQuit() {
        fake->after(Kind::Send, u"%FX"_qs, WindowChange::opens(kPatMessageTitle), 300);
        fake->after(Kind::Send, u"y"_qs, WindowChange::closes(kPatMessageTitle));
        fake->after(Kind::Send, u"y"_qs, WindowChange::closes(kPatMainTitle));
    }

    void open(const QString& title) { fake->apply(WindowChange::opens(title)); }

    // Writes a meeting-information file last written at `written`.
    void writeMeetingInfoAt(const QDateTime& written) {
        QFile file(writeMeetingInfo(settings.PatDir, u'a', meetingDay(u"中山", 8)));
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(written, QFileDevice::FileModificationTime));
    }

    QString programPath() const { return settings.PatDir + kPatProgramFile; }

    // The virtual milliseconds that had passed when the record reached `index`.
    qint64 msBefore(qsizetype index) const {
        qint64 ms = 0;
        for (qsizetype i = 0; i < index; ++i) {
            if (fake->record()[i].kind == Kind::Wait)
                ms += fake->record()[i].text.toLongLong();
        }
        return ms;
    }

    // Whatever a test did: no key reached a window other than the terminal's, and neither the
    // subscriber number nor the PIN shows in the record or a message.
    void expectNothingLeaked() const {
        if (!fake)
            return;
        for (const QString& text : fake->recordLines() + messages) {
            EXPECT_FALSE(text.contains(kNumber)) << text.toStdString();
            EXPECT_FALSE(text.contains(kPin)) << text.toStdString();
        }
        for (const RecordedAction& action : fake->record()) {
            if (action.kind == Kind::Send) {
                EXPECT_TRUE(isTerminalTitle(action.window)) << action.window.toStdString();
            }
        }
    }

    QTemporaryDir dir;
    Settings settings;
    PatTestMode testMode;
    QStringList messages;
    std::unique_ptr<RecordingWindowServices> fake;
    std::unique_ptr<PatDriver> driver;
};

} // namespace

TEST_F(PatDriverTest, StartsTheTerminalLogsInAndReadsTheMeetingTable) {
    settings.WaitA = 2;
    settings.WaitB = 1;
    const QDateTime wednesday(QDate(2024, 5, 15), QTime(10, 0));
    writeMeetingInfoAt(wednesday.addSecs(-3600));
    at(wednesday);
    scriptTerminal();

    const PatStartResult result = driver->StartPat(PatStartMode::Normal);

    EXPECT_TRUE(result.ok());
    EXPECT_TRUE(result.keysTyped);
    EXPECT_TRUE(messages.isEmpty());
    ASSERT_TRUE(result.meetings);
    ASSERT_EQ(result.meetings->meetings.size(), 1u);
    EXPECT_EQ(result.meetings->meetings[0].name, u"中山８日");
    const QString login = kPatLoginTitle;
    const QStringList expected =
        QStringList{u"wait\t50"_qs,
                    u"start\t"_qs + programPath(),
                    u"wait\t2000"_qs, // WaitA; the log-in window showed meanwhile
                    u"wait\t20"_qs,
                    u"wait\t200"_qs, // WaitB × 200
                    u"front\t"_qs + login,
                    u"send\t********\t"_qs + login,
                    u"send\t{TAB}\t"_qs + login,
                    u"send\t****\t"_qs + login,
                    u"wait\t500"_qs, // WaitB × 500
                    u"send\t{TAB}{ENTER}\t"_qs + login,
                    u"wait\t100"_qs,
                    u"send\t{ENTER}\t"_qs + kPatMainTitle, // a weekday: no voting data
                    u"wait\t500"_qs} +
        repeated(u"wait\t200"_qs, 12) + // the venue guide shows 3 s after the log-in
        QStringList{u"wait\t20"_qs, u"send\t{ENTER}\t"_qs + kPatVenueGuideTitle};
    EXPECT_EQ(fake->recordLines(), expected);
}

TEST_F(PatDriverTest, LogInIsAnsweredByWeekdayTimeAndFreshMeetingInformation) {
    const QStringList enter = {u"{ENTER}"_qs};
    const QStringList fetch = {u"{TAB}{ENTER}{TAB}{ENTER}"_qs};
    const QStringList fetchVotingData = {u"{TAB}{ENTER}"_qs, u"{TAB}{ENTER}"_qs};
    struct Case {
        const char* name;
        QDateTime now;
        std::optional<QTime> written; // today's meeting information, if any
        PatStartMode mode;
        bool withoutVotingData;
        QStringList answer;
    };
    const QDate sundayMay(2024, 5, 12), saturdayMay(2024, 5, 11), wednesdayMay(2024, 5, 15);
    const QDate sundayFeb(2024, 2, 11), sundayJune(2024, 6, 9), saturdayJune(2024, 6, 8);
    const PatStartMode normal = PatStartMode::Normal, votingData = PatStartMode::VotingData;
    const Case cases[] = {
        {"Sunday in May, open at 07:00",
         {sundayMay, QTime(8, 0)},
         QTime(7, 30),
         normal,
         false,
         fetch},
        {"Saturday in May opens at 09:00",
         {saturdayMay, QTime(8, 0)},
         QTime(7, 30),
         normal,
         false,
         enter},
        {"Saturday in May, open", {saturdayMay, QTime(10, 0)}, QTime(7, 30), normal, false, fetch},
        {"Saturday before closing",
         {saturdayMay, QTime(16, 59)},
         QTime(9, 30),
         normal,
         false,
         fetch},
        {"Saturday after closing", {saturdayMay, QTime(17, 1)}, QTime(9, 30), normal, false, enter},
        {"Saturday without meeting information",
         {saturdayMay, QTime(10, 0)},
         std::nullopt,
         normal,
         false,
         enter},
        {"Saturday, information of yesterday",
         {saturdayMay, QTime(10, 0)},
         QTime(6, 0),
         normal,
         false,
         enter},
        {"weekday", {wednesdayMay, QTime(10, 0)}, QTime(9, 30), normal, false, enter},
        {"Sunday in February opens at 09:00",
         {sundayFeb, QTime(8, 0)},
         QTime(7, 30),
         normal,
         false,
         enter},
        {"February: fresh only after 09:00",
         {sundayFeb, QTime(10, 0)},
         QTime(8, 30),
         normal,
         false,
         enter},
        {"February, fresh", {sundayFeb, QTime(10, 0)}, QTime(9, 30), normal, false, fetch},
        {"Sunday in June at 07:30", {sundayJune, QTime(7, 30)}, QTime(7, 10), normal, false, fetch},
        {"Saturday in June at 07:30",
         {saturdayJune, QTime(7, 30)},
         QTime(7, 10),
         normal,
         false,
         enter},
        {"voting data at 18:00", {saturdayMay, QTime(18, 0)}, QTime(9, 30), votingData, false, {}},
        {"voting data on a weekday",
         {wednesdayMay, QTime(10, 0)},
         std::nullopt,
         votingData,
         false,
         fetchVotingData},
        {"voting data early on Sunday",
         {sundayJune, QTime(7, 30)},
         std::nullopt,
         votingData,
         false,
         fetchVotingData},
        {"test mode without voting data",
         {sundayMay, QTime(8, 0)},
         QTime(7, 30),
         normal,
         true,
         enter},
        {"test mode, voting data",
         {wednesdayMay, QTime(10, 0)},
         std::nullopt,
         votingData,
         true,
         enter},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(settings.PatDir + u"Uy-a.jra"_qs);
        if (c.written) {
            // "Yesterday" is a time after now, moved back a day.
            const QDate day = *c.written < QTime(7, 0) ? c.now.date().addDays(-1) : c.now.date();
            writeMeetingInfoAt(QDateTime(day, *c.written));
        }
        testMode = {c.withoutVotingData, c.withoutVotingData};
        at(c.now);
        scriptTerminal();

        EXPECT_TRUE(driver->StartPat(c.mode).ok());
        EXPECT_EQ(fake->sentKeys(), kLogInKeys + c.answer + QStringList{u"{ENTER}"_qs});
        EXPECT_TRUE(messages.isEmpty());
    }
}

TEST_F(PatDriverTest, FetchingTheVotingDataWaitsForTheCommunicationToEnd) {
    const QDateTime sunday(QDate(2024, 5, 12), QTime(8, 0));
    writeMeetingInfoAt(sunday.addSecs(-1800));
    at(sunday);
    scriptTerminal();

    EXPECT_TRUE(driver->StartPat(PatStartMode::Normal).ok());

    const QStringList lines = fake->recordLines();
    const qsizetype fetch = lines.indexOf(u"send\t{TAB}{ENTER}{TAB}{ENTER}\t"_qs + kPatMainTitle);
    ASSERT_GE(fetch, 0);
    EXPECT_EQ(lines[fetch + 1], u"wait\t2000");
    // The venue guide showed 3 s after the log-in, but is answered only once "通信" has gone.
    EXPECT_GE(msBefore(lines.size() - 1) - msBefore(fetch), 5000);
    EXPECT_EQ(lines.last(), u"send\t{ENTER}\t"_qs + kPatVenueGuideTitle);
}

TEST_F(PatDriverTest, ReusesARunningTerminalWhoseVotingWindowItLeftFresh) {
    at(QDateTime(QDate(2024, 5, 12), QTime(10, 0)));
    driver->setVotingWindowFresh(true);
    open(kPatMainTitle);
    open(kPatVoteTitle);
    open(u"Morv"_qs);

    const PatStartResult result = driver->StartPat(PatStartMode::Normal);

    EXPECT_TRUE(result.ok());
    EXPECT_FALSE(result.keysTyped);
    EXPECT_FALSE(result.meetings);
    EXPECT_EQ(fake->recordLines(), (QStringList{u"wait\t50"_qs, u"front\t"_qs + kPatMainTitle,
                                                u"front\t"_qs + kPatVoteTitle}));
    EXPECT_EQ(fake->activeWindowTitle(), kPatVoteTitle);
}

TEST_F(PatDriverTest, QuitsARunningTerminalBeforeStartingItAnew) {
    settings.WaitD = 0; // counts as 1: 200 ms
    at(QDateTime(QDate(2024, 5, 15), QTime(10, 0)));
    open(kPatMainTitle);
    scriptQuit();
    scriptTerminal();

    EXPECT_TRUE(driver->StartPat(PatStartMode::Normal).ok());

    const QStringList lines = fake->recordLines();
    const qsizetype start = lines.indexOf(u"start\t"_qs + programPath());
    ASSERT_GE(start, 2);
    EXPECT_EQ(lines[start - 2], u"send\ty\t"_qs + kPatMessageTitle);
    EXPECT_EQ(lines[start - 1], u"wait\t200"_qs);
    EXPECT_EQ(fake->sentKeys(), (QStringList{u"%FX"_qs, u"y"_qs} + kLogInKeys +
                                 QStringList{u"{ENTER}"_qs, u"{ENTER}"_qs}));
}

TEST_F(PatDriverTest, ACommunicatingTerminalIsLeftRunningAndNoSecondOneStarted) {
    at(QDateTime(QDate(2024, 5, 15), QTime(10, 0)));
    open(kPatMainTitle);
    open(kPatCommunicationTitle);
    scriptTerminal();

    const PatStartResult result = driver->StartPat(PatStartMode::Normal);

    EXPECT_EQ(result.outcome, PatOutcome::Communicating);
    EXPECT_EQ(messages, QStringList{kPatCommunicatingMessage});
    EXPECT_FALSE(fake->sentKeys().contains(u"%FX"_qs));
    EXPECT_FALSE(fake->recordLines().contains(u"start\t"_qs + programPath()));
}

TEST_F(PatDriverTest, AVotingWindowNotLeftFreshByTheDriverIsNotReused) {
    settings.WaitD = 0;
    at(QDateTime(QDate(2024, 5, 15), QTime(10, 0)));
    open(kPatMainTitle);
    open(kPatVoteTitle);
    scriptQuit();
    scriptTerminal();

    ASSERT_TRUE(driver->StartPat(PatStartMode::Normal).ok());
    EXPECT_TRUE(fake->recordLines().contains(u"start\t"_qs + programPath()));
    EXPECT_TRUE(driver->votingWindowFresh());
}

TEST_F(PatDriverTest, ClosePatWithoutATerminalDoesNothing) {
    settings.KeyLock = 1;
    at(QDateTime(QDate(2024, 5, 15), QTime(10, 0)));
    driver->SaveLockKeys();
    fake->setLockKeyStateUnrecorded(LockKey::NumLock, true);

    const PatResult result = driver->ClosePat();

    EXPECT_TRUE(result.ok());
    EXPECT_EQ(fake->recordLines(), QStringList{u"wait\t50"_qs});
}

TEST_F(PatDriverTest, ClosePatWhileCommunicatingOnlySaysSo) {
    at(QDateTime(QDate(2024, 5, 15), QTime(10, 0)));
    open(kPatMainTitle);
    open(kPatCommunicationTitle);

    const PatResult result = driver->ClosePat();

    EXPECT_EQ(result.outcome, PatOutcome::Communicating);
    EXPECT_EQ(messages, QStringList{kPatCommunicatingMessage});
    EXPECT_TRUE(fake->record().empty());
}

TEST_F(PatDriverTest, ClosePatQuitsConfirmsAndRestoresTheLockKeys) {
    struct Case {
        const char* name;
        int winNtErr;
        int keyLock;
        bool boxAfterQuit; // a terminal box is left in front after the quit
        QStringList tail;
        PatOutcome outcome;
    };
    const QStringList restored = {u"lock\tNumLock on"_qs, u"lock\tCapsLock off"_qs};
    const Case cases[] = {
        {"plain quit", 0, 1, false, restored, PatOutcome::Done},
        {"lock keys not managed", 0, 0, false, {}, PatOutcome::Done},
        {"extra Enter into the terminal's box", 1, 1, true,
         QStringList{u"wait\t1000"_qs, u"send\t{ENTER}\t"_qs + kPatMessageTitle} + restored,
         PatOutcome::Done},
        // With no window of the terminal left in front, the extra Enter is not typed.
        {"extra Enter refused", 1, 1, false, QStringList{u"wait\t1000"_qs} + restored,
         PatOutcome::ForeignWindow},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        settings.WinNtErr = int16_t(c.winNtErr);
        settings.KeyLock = int16_t(c.keyLock);
        at(QDateTime(QDate(2024, 5, 15), QTime(10, 0)));
        // Num Lock was on and Caps Lock off at start-up; Scroll Lock could not be read.
        fake->setLockKeyStateUnrecorded(LockKey::NumLock, true);
        fake->setLockKeyStateUnrecorded(LockKey::ScrollLock, std::nullopt);
        driver->SaveLockKeys();
        fake->setLockKeyStateUnrecorded(LockKey::NumLock, false);
        fake->setLockKeyStateUnrecorded(LockKey::CapsLock, true);
        fake->setLockKeyStateUnrecorded(LockKey::ScrollLock, true);
        open(kPatMainTitle);
        open(u"Morv"_qs);
        scriptQuit();
        if (c.boxAfterQuit)
            fake->after(Kind::Send, u"y"_qs, WindowChange::opens(kPatMessageTitle));

        const PatResult result = driver->ClosePat();

        EXPECT_EQ(result.outcome, c.outcome);
        EXPECT_TRUE(result.keysTyped);
        EXPECT_EQ(messages.size(), c.outcome == PatOutcome::Done ? 0 : 1);
        const QStringList expected =
            QStringList{u"wait\t50"_qs,
                        u"front\t"_qs + kPatMainTitle,
                        u"send\t%FX\t"_qs + kPatMainTitle,
                        u"wait\t100"_qs,
                        u"wait\t500"_qs, // the box shows 300 ms after "%FX"
                        u"wait\t200"_qs,
                        u"front\t"_qs + kPatMessageTitle,
                        u"wait\t100"_qs,
                        u"send\ty\t"_qs + kPatMessageTitle} +
            c.tail;
        EXPECT_EQ(fake->recordLines(), expected);
    }
}

TEST_F(PatDriverTest, EveryWaitForAWindowEndsAfterItsTimeLimit) {
    struct Case {
        const char* name;
        std::function<void()> script;
        std::function<PatResult(PatDriver&)> run;
        QString message;
        qint64 limitMs;
        QStringList sent;
    };
    const auto start = [](PatDriver& d) -> PatResult { return d.StartPat(PatStartMode::Normal); };
    const Case cases[] = {
        {"log-in window",
         [] {},
         start,
         patWindowTimeLimitMessage(kPatLoginTitle, 60000),
         60000,
         {}},
        {"venue guide",
         [this] {
             fake->after(Kind::Start, {}, WindowChange::opens(kPatLoginTitle), 1000);
             fake->after(Kind::Send, u"{TAB}{ENTER}"_qs, WindowChange::opens(kPatMainTitle));
         },
         start, patWindowTimeLimitMessage(kPatVenueGuideTitle, 60000), 60000,
         kLogInKeys + QStringList{u"{ENTER}"_qs}},
        {"communication",
         [this] {
             writeMeetingInfoAt(QDateTime(QDate(2024, 5, 12), QTime(7, 30)));
             fake->after(Kind::Start, {}, WindowChange::opens(kPatLoginTitle), 1000);
             fake->after(Kind::Send, u"{TAB}{ENTER}"_qs, WindowChange::opens(kPatMainTitle));
             fake->after(Kind::Send, u"{TAB}{ENTER}{TAB}{ENTER}"_qs,
                         WindowChange::opens(kPatCommunicationTitle));
         },
         start, patCommunicationTimeLimitMessage(120000), 120000,
         kLogInKeys + QStringList{u"{TAB}{ENTER}{TAB}{ENTER}"_qs}},
        {"exit prompt",
         [this] { open(kPatMainTitle); },
         [](PatDriver& d) { return d.ClosePat(); },
         patWindowTimeLimitMessage(kPatMessageTitle, 60000),
         60000,
         {u"%FX"_qs}},
        {"voting window",
         [this] { open(kPatMainTitle); },
         [](PatDriver& d) { return d.WaitForWindow(kPatVoteTitle, 100); },
         patWindowTimeLimitMessage(kPatVoteTitle, 60000),
         60000,
         {}},
    };
    settings.KeyLock = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        at(QDateTime(QDate(2024, 5, 12), QTime(8, 0)));
        driver->SaveLockKeys();
        fake->setLockKeyStateUnrecorded(LockKey::CapsLock, true);
        c.script();

        const PatResult result = c.run(*driver);

        EXPECT_EQ(result.outcome, PatOutcome::TimeLimit);
        EXPECT_EQ(result.keysTyped, !c.sent.isEmpty());
        EXPECT_EQ(messages, QStringList{c.message});
        EXPECT_EQ(fake->sentKeys(), c.sent);
        // The limit counts from the wait's own start, and little more passes before it ends.
        EXPECT_GE(fake->elapsedMs(), c.limitMs);
        EXPECT_LE(fake->elapsedMs(), c.limitMs + 8000);
        EXPECT_EQ(fake->lockKeyState(LockKey::CapsLock), true); // not restored: no quit
    }
}

TEST_F(PatDriverTest, AForeignWindowInFrontStopsTheTypingBeforeItsKeys) {
    struct Case {
        const char* name;
        Kind trigger;
        QString triggerText;
        qint64 delayMs;
        QString window;
        QStringList sent;
        QString message;
    };
    const Case cases[] = {
        // The window takes the focus right after the log-in window was raised.
        {"before the log-in",
         Kind::Front,
         kPatLoginTitle,
         0,
         kForeign,
         {},
         patNotLogInWindowMessage(kForeign)},
        // Only the log-in window takes the number, not another window of the terminal.
        {"terminal box over the log-in",
         Kind::Front,
         kPatLoginTitle,
         0,
         kPatMessageTitle,
         {},
         patNotLogInWindowMessage(kPatMessageTitle)},
        {"between number and PIN",
         Kind::Send,
         u"{TAB}"_qs,
         0,
         kForeign,
         {u"********"_qs, u"{TAB}"_qs},
         patNotLogInWindowMessage(kForeign)},
        {"before the answer", Kind::Send, u"{TAB}{ENTER}"_qs, 50, kForeign, kLogInKeys,
         patForeignWindowMessage(kForeign)},
    };
    settings.WaitB = 3;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        at(QDateTime(QDate(2024, 5, 15), QTime(10, 0)));
        scriptTerminal();
        fake->after(c.trigger, c.triggerText, WindowChange::opens(c.window), c.delayMs);

        const PatStartResult result = driver->StartPat(PatStartMode::Normal);

        EXPECT_EQ(result.outcome, PatOutcome::ForeignWindow);
        EXPECT_EQ(result.keysTyped, !c.sent.isEmpty());
        EXPECT_FALSE(result.meetings);
        EXPECT_EQ(fake->sentKeys(), c.sent);
        EXPECT_EQ(messages, QStringList{c.message});
        EXPECT_EQ(result.message, c.message);
    }
}

TEST_F(PatDriverTest, AWindowOpenedBeforeTheLogInDoesNotKeepTheFocus) {
    at(QDateTime(QDate(2024, 5, 15), QTime(10, 0)));
    scriptTerminal();
    // The log-in window shows at 1000 ms and is typed into at 1020 ms.
    fake->after(Kind::Start, {}, WindowChange::opens(kForeign), 1010);

    EXPECT_TRUE(driver->StartPat(PatStartMode::Normal).ok());
    EXPECT_EQ(fake->sentKeys(), (kLogInKeys + QStringList{u"{ENTER}"_qs, u"{ENTER}"_qs}));
}

TEST_F(PatDriverTest, AForeignWindowAtQuitKeepsTheExitKeysAndTheLockKeys) {
    settings.KeyLock = 1;
    at(QDateTime(QDate(2024, 5, 15), QTime(10, 0)));
    driver->SaveLockKeys();
    fake->setLockKeyStateUnrecorded(LockKey::CapsLock, true);
    open(kPatMainTitle);
    scriptQuit();
    fake->after(Kind::Front, kPatMainTitle, WindowChange::opens(kForeign));

    const PatResult result = driver->ClosePat();

    EXPECT_EQ(result.outcome, PatOutcome::ForeignWindow);
    EXPECT_FALSE(result.keysTyped);
    EXPECT_TRUE(fake->sentKeys().isEmpty());
    EXPECT_EQ(messages, QStringList{patNotExpectedWindowMessage(kPatMainTitle, kForeign)});
    EXPECT_EQ(fake->lockKeyState(LockKey::CapsLock), true);
}

TEST_F(PatDriverTest, SendKeysTellsWhetherTheKeysReachedTheTerminal) {
    struct Case {
        const char* name;
        QStringList windows;
        std::optional<KeysSent> failure;
        QString keys;
        PatOutcome outcome;
        bool keysTyped;
        bool recorded;
    };
    const QString vote = kPatVoteTitle;
    const Case cases[] = {
        {"typed", {vote}, std::nullopt, u"{DOWN 3}{TAB}"_qs, PatOutcome::Done, true, true},
        {"foreign window in front",
         {vote, kForeign},
         std::nullopt,
         u"{DOWN 3}{TAB}"_qs,
         PatOutcome::ForeignWindow,
         false,
         false},
        {"no window", {}, std::nullopt, u"{TAB}"_qs, PatOutcome::ForeignWindow, false, false},
        {"same title in other letters",
         {u"ﾒｯｾｰｼﾞ"_qs.toUpper(), u"メッセージ"_qs},
         std::nullopt,
         u"{TAB}"_qs,
         PatOutcome::ForeignWindow,
         false,
         false},
        {"focus lost midway",
         {vote},
         KeysSent::Part,
         u"{DOWN 3}{TAB}"_qs,
         PatOutcome::KeysInterrupted,
         true,
         true},
        {"keyboard refused",
         {vote},
         KeysSent::Nothing,
         u"{TAB}"_qs,
         PatOutcome::KeysNotTyped,
         false,
         true},
        {"malformed", {vote}, std::nullopt, u"{RIGHT -1}"_qs, PatOutcome::BadKeys, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        at(QDateTime(QDate(2024, 5, 15), QTime(10, 0)));
        for (const QString& title : c.windows)
            open(title);
        if (c.failure)
            fake->failNextSend(*c.failure);

        const PatResult result = driver->SendKeys(c.keys);

        EXPECT_EQ(result.outcome, c.outcome);
        EXPECT_EQ(result.keysTyped, c.keysTyped);
        EXPECT_EQ(fake->sentKeys().size(), c.recorded ? 1 : 0);
        EXPECT_EQ(messages.size(), c.outcome == PatOutcome::Done ? 0 : 1);
        EXPECT_EQ(result.message, messages.value(0));
    }
}

TEST_F(PatDriverTest, AnswersBoxesThatShowWithinSixLooks) {
    at(QDateTime(QDate(2024, 5, 15), QTime(10, 0)));
    open(kPatVoteTitle);
    fake->schedule(500, WindowChange::opens(kPatVoteResultTitle));
    fake->apply(WindowChange::opens(u"Morv"_qs));
    fake->after(Kind::Send, u"{ENTER}"_qs, WindowChange::closes(kPatVoteResultTitle));

    EXPECT_TRUE(driver->AnswerVoteResult().ok());
    EXPECT_FALSE(driver->voteResultMissing());
    EXPECT_EQ(fake->recordLines(),
              (QStringList{u"wait\t200"_qs, u"wait\t200"_qs, u"wait\t200"_qs, u"wait\t100"_qs,
                           u"front\t"_qs + kPatVoteResultTitle,
                           u"send\t{ENTER}\t"_qs + kPatVoteResultTitle}));

    // Nothing shows: six looks, 1.2 s, and the flag says so; nothing is typed.
    EXPECT_TRUE(driver->AnswerVoteResult().ok());
    EXPECT_TRUE(driver->voteResultMissing());
    EXPECT_TRUE(driver->AnswerMessage().ok());
    EXPECT_EQ(fake->sentKeys().size(), 1);
    EXPECT_EQ(fake->elapsedMs(), 700 + 1200 + 1200);
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(PatDriverTest, TheSeasonFlagKeepsItsStartUpValue) {
    // Started on the last Sunday of March; a week later it is a Sunday of April.
    at(QDateTime(QDate(2024, 3, 31), QTime(12, 0)));
    EXPECT_FALSE(driver->dayFlags().season);
    fake->wait(7 * 24 * 3600 * 1000);

    driver->UpdateDayFlags(false);
    EXPECT_FALSE(driver->dayFlags().season);
    EXPECT_FALSE(driver->dayFlags().sundayEarly);

    driver->UpdateDayFlags(true);
    EXPECT_TRUE(driver->dayFlags().season);
    EXPECT_TRUE(driver->dayFlags().sundayEarly);
}

TEST_F(PatDriverTest, AProgramThatCannotStartIsReported) {
    at(QDateTime(QDate(2024, 5, 15), QTime(10, 0)));
    fake->setStartSucceeds(false);

    const PatStartResult result = driver->StartPat(PatStartMode::Normal);

    EXPECT_EQ(result.outcome, PatOutcome::StartFailed);
    EXPECT_EQ(messages, QStringList{patStartFailedMessage(programPath())});
    EXPECT_TRUE(fake->sentKeys().isEmpty());
}
