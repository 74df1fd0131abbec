#pragma once

#include "app/Settings.h"
#include "pat/PatDriver.h"

#include <optional>
#include <QDate>
#include <QDateTime>
#include <QStringList>
#include <QTime>
#include <vector>

// The timer reservation: the whole bet list is sent at a chosen moment of today, tomorrow or the
// day after, or ten seconds ahead. The main window hosts the day and time lists, the menu and a
// one-second clock, and calls Reserve, Cancel and Tick; every decision is taken here, and the
// current time is always passed in.
namespace morv {

enum class ReservationKind {
    Sending,              // "実行"
    VotingDataAndSending, // "投票要項取得": the terminal is restarted with a voting-data fetch
};

// What the reservation needs from the window that hosts it.
class ReservationHost {
  public:
    virtual ~ReservationHost() = default;

    virtual void showWarning(const QString& text) = 0; // an OK box with a warning icon
    virtual void showMode(const QString& text) = 0;    // the first status panel
    virtual void restoreWindow() = 0;                  // the host window back to its normal state
    virtual void startClock() = 0;                     // Tick once a second from now on
    virtual void stopClock() = 0;

    // The bet-folder watch: stop it; start it afresh, counting only files written after
    // `lastSeen`; make it run with its period again (a no-op while it runs, it keeps what it has
    // seen).
    virtual void stopBetFileWatch() = 0;
    virtual void startBetFileWatch(const QDateTime& lastSeen) = 0;
    virtual void resumeBetFileWatch() = 0;

    // The terminal (see PatDriver).
    virtual bool meetingInfoFresh() const = 0;
    virtual void closePat() = 0;
    virtual void patWait(int ms) = 0;
    virtual void startPat(PatStartMode mode) = 0;

    // The batch sending of the whole list, with its own check and messages.
    virtual void sendAll() = 0;
    virtual bool testMode() const = 0;
    virtual void exitProgram() = 0;
};

// The status texts of a reservation.
inline const QString kReservationSending = QStringLiteral("送出開始");
inline const QString kReservationFinished = QStringLiteral("タイマー予約終了");
inline const QString kReservationTestMode = QStringLiteral("テストモード");

// "タイマー待機中 残り " and the time from `now` to `target` as "hh:mm:ss", a part second
// counting as a whole one; a day or more as "2日 03:04:05"; a target already passed as
// "00:00:00".
QString reservationCountdown(const QDateTime& now, const QDateTime& target);

class Reservation {
  public:
    // Builds the lists for a program started on `startDay`.
    explicit Reservation(const QDate& startDay);

    // The day list: "予約日", then the start day, the next and the one after, each as the
    // system's short date.
    const QStringList& dayEntries() const { return m_dayTexts; }
    // The time list: "予約時間", "１０秒後", then " 07:05" .. " 08:30" (only when started in
    // April to December) and the half hours " 09:00" .. " 15:30".
    const QStringList& timeEntries() const { return m_timeTexts; }

    // "実行" or "投票要項取得" with the lists on entries `dayIndex` and `timeIndex` (0 being
    // the headings). Warns and keeps the earlier reservation when a list is on its heading or
    // the bet list is empty; otherwise replaces it, stops the bet-folder watch, starts the clock
    // and restores the host window. True when reserved.
    bool Reserve(ReservationKind kind, int dayIndex, int timeIndex, bool betListEmpty,
                 const QDateTime& now, ReservationHost& host);

    // "取消": stops the clock and, when the bet folder is watched, starts the watch afresh.
    void Cancel(const Settings& settings, const QDateTime& now, ReservationHost& host);

    // One tick of the clock: shows the countdown; once the target has come, restarts the
    // terminal when needed, sends the list and then ends the program (in test mode it stops the
    // clock instead). A reservation fires once: ticks during its sending, and after it, do
    // nothing.
    void Tick(const QDateTime& now, const Settings& settings, ReservationHost& host);

    bool isWaiting() const { return m_state == State::Waiting; }
    QDateTime target() const { return m_target; }
    ReservationKind kind() const { return m_kind; }

  private:
    enum class State { None, Waiting, Sending };

    // The reserved sending; false when the program has been told to end.
    bool sendNow(const Settings& settings, ReservationHost& host);

    QStringList m_dayTexts;
    std::vector<QDate> m_days; // by day entry; the heading's is invalid
    QStringList m_timeTexts;
    std::vector<std::optional<QTime>> m_times; // by time entry; none for "１０秒後"
    State m_state = State::None;
    QDateTime m_target;
    ReservationKind m_kind = ReservationKind::Sending;
};

} // namespace morv
