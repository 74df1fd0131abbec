#include "sending/Reservation.h"
#include "TextStreaming.h"

#include <functional>
#include <gtest/gtest.h>
#include <QLocale>
#include <utility>

using namespace morv;
using namespace Qt::StringLiterals;

namespace {

// Keeps every request of the reservation, in order, as one short text each.
class RecordingHost : public ReservationHost {
  public:
    void showWarning(const QString& text) override { calls.append(u"warning "_s + text); }
    void showMode(const QString& text) override { calls.append(u"mode "_s + text); }
    void restoreWindow() override { calls.append(u"restore"_s); }
    void startClock() override { calls.append(u"start clock"_s); }
    void stopClock() override { calls.append(u"stop clock"_s); }
    void stopBetFileWatch() override { calls.append(u"stop watch"_s); }
    void startBetFileWatch(const QDateTime& lastSeen) override {
        calls.append(u"start watch "_s + lastSeen.toString(u"HH:mm:ss"_s));
    }
    void resumeBetFileWatch() override { calls.append(u"resume watch"_s); }
    bool meetingInfoFresh() const override { return fresh; }
    void closePat() override { calls.append(u"close pat"_s); }
    void patWait(int ms) override { calls.append(u"wait %1"_s.arg(ms)); }
    void startPat(PatStartMode mode) override {
        calls.append(mode == PatStartMode::VotingData ? u"start pat voting data"_s
                                                      : u"start pat"_s);
    }
    void sendAll() override {
        calls.append(u"send all"_s);
        if (duringSending)
            duringSending();
    }
    bool testMode() const override { return test; }
    void exitProgram() override { calls.append(u"exit"_s); }

    QStringList take() { return std::exchange(calls, {}); }

    QStringList calls;
    bool fresh = false;
    bool test = false;
    std::function<void()> duringSending;
};

const QDate kMay12(2024, 5, 12);
const QDate kJan14(2024, 1, 14);

QDateTime at(const QDate& day, int h, int m, int s = 0, int ms = 0) {
    return QDateTime(day, QTime(h, m, s, ms));
}

// The index of a time entry such as " 09:00".
int timeIndex(const Reservation& reservation, const QString& text) {
    const int index = int(reservation.timeEntries().indexOf(text));
    EXPECT_GT(index, 0) << text.toStdString();
    return index;
}

constexpr int kToday = 1;
constexpr int kTomorrow = 2;
constexpr int kDayAfter = 3;
constexpr int kTenSeconds = 1;

class ReservationTest : public ::testing::Test {
  protected:
    Reservation reservation{kMay12};
    RecordingHost host;
    Settings settings;
};

} // namespace

TEST(ReservationListsTest, EarlyTimesOnlyInTheSeason) {
    const QStringList halfHours = {u" 09:00"_s, u" 09:30"_s, u" 10:00"_s, u" 10:30"_s, u" 11:00"_s,
                                   u" 11:30"_s, u" 12:00"_s, u" 12:30"_s, u" 13:00"_s, u" 13:30"_s,
                                   u" 14:00"_s, u" 14:30"_s, u" 15:00"_s, u" 15:30"_s};
    const QStringList head = {u"予約時間"_s, u"１０秒後"_s};
    const QStringList early = {u" 07:05"_s, u" 07:30"_s, u" 08:00"_s, u" 08:30"_s};

    EXPECT_EQ(Reservation(kJan14).timeEntries(), head + halfHours);
    EXPECT_EQ(Reservation(QDate(2024, 3, 31)).timeEntries(), head + halfHours);
    EXPECT_EQ(Reservation(QDate(2024, 4, 1)).timeEntries(), head + early + halfHours);
    EXPECT_EQ(Reservation(QDate(2024, 12, 31)).timeEntries(), head + early + halfHours);
}

TEST(ReservationListsTest, DayListIsTheHeadingAndThreeDays) {
    const QStringList days = Reservation(QDate(2024, 12, 31)).dayEntries();
    ASSERT_EQ(days.size(), 4);
    EXPECT_EQ(days[0], u"予約日");
    EXPECT_EQ(days[1], QLocale::system().toString(QDate(2024, 12, 31), QLocale::ShortFormat));
    EXPECT_EQ(days[3], QLocale::system().toString(QDate(2025, 1, 2), QLocale::ShortFormat));
}

TEST_F(ReservationTest, RefusesAHeadingOrAnEmptyBetListAndKeepsTheEarlierReservation) {
    const QDateTime now = at(kMay12, 10, 0);
    ASSERT_TRUE(
        reservation.Reserve(ReservationKind::Sending, kToday, kTenSeconds, false, now, host));
    host.take();

    struct Case {
        int day;
        int time;
        bool empty;
        const char16_t* warning;
    };
    const Case cases[] = {
        {0, kTenSeconds, false, u"warning 予約設定エラー"},
        {kToday, 0, false, u"warning 予約設定エラー"},
        {0, 0, true, u"warning 予約設定エラー"},
        {kToday, kTenSeconds, true, u"warning 買目を読込んでください"},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(reservation.Reserve(ReservationKind::VotingDataAndSending, c.day, c.time,
                                         c.empty, now.addSecs(60), host));
        EXPECT_EQ(host.take(), QStringList{QString::fromUtf16(c.warning)});
    }
    EXPECT_TRUE(reservation.isWaiting());
    EXPECT_EQ(reservation.target(), now.addSecs(10));
    EXPECT_EQ(reservation.kind(), ReservationKind::Sending);
}

TEST_F(ReservationTest, ReservingStopsTheWatchStartsTheClockAndAimsAtTheChosenMoment) {
    const QDateTime now = at(kMay12, 10, 0, 0, 500);
    ASSERT_TRUE(reservation.Reserve(ReservationKind::VotingDataAndSending, kTomorrow,
                                    timeIndex(reservation, u" 07:05"_s), false, now, host));
    EXPECT_EQ(host.take(), (QStringList{u"stop watch"_s, u"start clock"_s, u"restore"_s}));
    EXPECT_EQ(reservation.target(), at(kMay12.addDays(1), 7, 5));
    EXPECT_EQ(reservation.kind(), ReservationKind::VotingDataAndSending);

    // "１０秒後" counts from now whatever day is chosen; a new reservation replaces the old.
    ASSERT_TRUE(
        reservation.Reserve(ReservationKind::Sending, kDayAfter, kTenSeconds, false, now, host));
    EXPECT_EQ(reservation.target(), now.addSecs(10));
    EXPECT_EQ(reservation.kind(), ReservationKind::Sending);
}

TEST(ReservationCountdownTest, RemainingTimeTexts) {
    const QDate d = kMay12;
    struct Case {
        QDateTime now;
        QDateTime target;
        const char16_t* text;
    };
    const Case cases[] = {
        {at(d, 10, 0), at(d, 11, 2, 3), u"01:02:03"},
        {at(d, 23, 59, 50), at(d.addDays(1), 0, 0, 5), u"00:00:15"}, // across midnight
        {at(d, 10, 0), at(d.addDays(1), 9, 59, 59), u"23:59:59"},
        {at(d, 10, 0), at(d.addDays(1), 10, 0), u"1日 00:00:00"},
        {at(d, 7, 0), at(d.addDays(2), 15, 30), u"2日 08:30:00"},
        {at(d, 8, 59, 59, 500), at(d, 9, 0), u"00:00:01"}, // a part second counts whole
        {at(d, 10, 0), at(d, 9, 0), u"00:00:00"},          // already passed
    };
    for (const Case& c : cases)
        EXPECT_EQ(reservationCountdown(c.now, c.target),
                  u"タイマー待機中 残り "_s + QString::fromUtf16(c.text));
}

TEST_F(ReservationTest, WaitingTicksShowTheCountdownAndKeepTheWatchRunning) {
    const QDateTime now = at(kMay12, 10, 0);
    reservation.Reserve(ReservationKind::Sending, kToday, kTenSeconds, false, now, host);
    host.take();

    settings.ReadFile = 1;
    reservation.Tick(now.addSecs(1), settings, host);
    EXPECT_EQ(host.take(),
              (QStringList{u"mode タイマー待機中 残り 00:00:09"_s, u"resume watch"_s}));

    settings.ReadFile = 0;
    reservation.Tick(now.addMSecs(9001), settings, host);
    EXPECT_EQ(host.take(), QStringList{u"mode タイマー待機中 残り 00:00:01"_s});
    EXPECT_TRUE(reservation.isWaiting());
}

TEST_F(ReservationTest, ATimeAlreadyPassedSendsAtTheFirstTickThenEndsTheProgramOnce) {
    const QDateTime now = at(kMay12, 10, 0);
    reservation.Reserve(ReservationKind::Sending, kToday, timeIndex(reservation, u" 09:00"_s),
                        false, now, host);
    host.take();
    settings.ReadFile = 1;

    reservation.Tick(now.addSecs(1), settings, host);
    EXPECT_EQ(host.take(), (QStringList{u"mode タイマー待機中 残り 00:00:00"_s, u"mode 送出開始"_s,
                                        u"send all"_s, u"mode タイマー予約終了"_s, u"exit"_s}));

    // Ticks that come before the program has ended do nothing.
    reservation.Tick(now.addSecs(2), settings, host);
    EXPECT_TRUE(host.take().isEmpty());
}

TEST_F(ReservationTest, TicksDuringTheSendingAreNotEnteredAgain) {
    const QDateTime now = at(kMay12, 10, 0);
    reservation.Reserve(ReservationKind::Sending, kToday, kTenSeconds, false, now, host);
    host.take();
    host.duringSending = [&] { reservation.Tick(now.addSecs(12), settings, host); };

    reservation.Tick(now.addSecs(10), settings, host);
    EXPECT_EQ(host.calls.count(u"send all"_s), 1);
    EXPECT_EQ(host.calls.filter(u"残り"_s).size(), 1);
}

TEST_F(ReservationTest, TheTerminalIsRestartedOnlyForAFreshRestartOrAVotingDataFetch) {
    struct Case {
        int16_t patSaiKido;
        bool fresh;
        ReservationKind kind;
        QStringList restart;
    };
    const QStringList plain = {u"close pat"_s, u"wait 1000"_s, u"start pat"_s};
    const QStringList votingData = {u"close pat"_s, u"wait 1000"_s, u"start pat voting data"_s};
    const Case cases[] = {
        {0, false, ReservationKind::Sending, {}},
        {0, true, ReservationKind::Sending, {}},
        {1, false, ReservationKind::Sending, {}},
        {1, true, ReservationKind::Sending, plain},
        {0, false, ReservationKind::VotingDataAndSending, votingData},
        {1, true, ReservationKind::VotingDataAndSending, votingData},
    };
    for (const Case& c : cases) {
        Reservation r(kMay12);
        const QDateTime now = at(kMay12, 10, 0);
        r.Reserve(c.kind, kToday, kTenSeconds, false, now, host);
        host.take();
        settings.PatSaiKido = c.patSaiKido;
        host.fresh = c.fresh;

        r.Tick(now.addSecs(10), settings, host);
        const QStringList calls = host.take();
        const qsizetype sending = calls.indexOf(u"mode 送出開始"_s);
        ASSERT_GT(sending, 0);
        EXPECT_EQ(calls.mid(1, sending - 1), c.restart)
            << c.patSaiKido << ' ' << c.fresh << ' ' << int(c.kind);
    }
}

TEST_F(ReservationTest, InTestModeTheProgramKeepsRunningAndTheClockStops) {
    const QDateTime now = at(kMay12, 10, 0);
    reservation.Reserve(ReservationKind::Sending, kToday, kTenSeconds, false, now, host);
    host.take();
    host.test = true;
    settings.ReadFile = 1;

    reservation.Tick(now.addSecs(11), settings, host);
    EXPECT_EQ(host.take(),
              (QStringList{u"mode タイマー待機中 残り 00:00:00"_s, u"mode 送出開始"_s,
                           u"send all"_s, u"mode タイマー予約終了"_s, u"mode テストモード"_s,
                           u"stop clock"_s, u"resume watch"_s}));
    EXPECT_FALSE(reservation.isWaiting());

    reservation.Tick(now.addSecs(12), settings, host);
    EXPECT_TRUE(host.take().isEmpty());

    // A new reservation can be made and fires again.
    ASSERT_TRUE(reservation.Reserve(ReservationKind::Sending, kToday, kTenSeconds, false,
                                    now.addSecs(20), host));
    host.take();
    reservation.Tick(now.addSecs(30), settings, host);
    EXPECT_EQ(host.take().count(u"send all"_s), 1);
}

TEST_F(ReservationTest, CancelStopsTheClockAndRestartsAWatchedFolderFromNow) {
    const QDateTime now = at(kMay12, 10, 0);
    for (const int16_t readFile : {1, 0}) {
        reservation.Reserve(ReservationKind::Sending, kToday, kTenSeconds, false, now, host);
        host.take();
        settings.ReadFile = readFile;

        reservation.Cancel(settings, at(kMay12, 10, 0, 5), host);
        QStringList expected = {u"stop clock"_s};
        if (readFile == 1)
            expected.append(u"start watch 10:00:05"_s);
        EXPECT_EQ(host.take(), expected);
        EXPECT_FALSE(reservation.isWaiting());

        reservation.Tick(now.addSecs(20), settings, host);
        EXPECT_TRUE(host.take().isEmpty());
    }
}
