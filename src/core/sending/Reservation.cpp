#include "Reservation.h"

#include <QLocale>

namespace morv {
namespace {

constexpr int kSecondsPerDay = 24 * 60 * 60;
constexpr int kTenSecondsMs = 10 * 1000;

bool isSeasonMonth(const QDate& day) {
    return day.month() >= 4;
}

QString twoDigits(qint64 value) {
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

} // namespace

QString reservationCountdown(const QDateTime& now, const QDateTime& target) {
    const qint64 ms = now.msecsTo(target);
    const qint64 seconds = ms > 0 ? (ms + 999) / 1000 : 0;
    const qint64 days = seconds / kSecondsPerDay;
    const qint64 rest = seconds % kSecondsPerDay;
    QString text = QStringLiteral("タイマー待機中 残り ");
    if (days > 0)
        text += QString::number(days) + QStringLiteral("日 ");
    return text + twoDigits(rest / 3600) + u':' + twoDigits(rest / 60 % 60) + u':' +
           twoDigits(rest % 60);
}

Reservation::Reservation(const QDate& startDay) {
    m_dayTexts.append(QStringLiteral("予約日"));
    m_days.push_back(QDate());
    for (int i = 0; i < 3; ++i) {
        const QDate day = startDay.addDays(i);
        m_dayTexts.append(QLocale::system().toString(day, QLocale::ShortFormat));
        m_days.push_back(day);
    }

    m_timeTexts.append(QStringLiteral("予約時間"));
    m_times.push_back(std::nullopt);
    m_timeTexts.append(QStringLiteral("１０秒後"));
    m_times.push_back(std::nullopt);
    std::vector<QTime> clockTimes;
    // Sundays of the season open at 07:00.
    if (isSeasonMonth(startDay))
        clockTimes = {QTime(7, 5), QTime(7, 30), QTime(8, 0), QTime(8, 30)};
    for (QTime time(9, 0); time <= QTime(15, 30); time = time.addSecs(30 * 60))
        clockTimes.push_back(time);
    for (const QTime& time : clockTimes) {
        m_timeTexts.append(time.toString(QStringLiteral(" HH:mm")));
        m_times.push_back(time);
    }
}

bool Reservation::Reserve(ReservationKind kind, int dayIndex, int timeIndex, bool betListEmpty,
                          const QDateTime& now, ReservationHost& host) {
    const bool dayChosen = dayIndex > 0 && dayIndex < int(m_days.size());
    const bool timeChosen = timeIndex > 0 && timeIndex < int(m_times.size());
    if (!dayChosen || !timeChosen) {
        host.showWarning(QStringLiteral("予約設定エラー"));
        return false;
    }
    if (betListEmpty) {
        host.showWarning(QStringLiteral("買目を読込んでください"));
        return false;
    }
    const std::optional<QTime>& time = m_times[std::size_t(timeIndex)];
    m_target = time ? QDateTime(m_days[std::size_t(dayIndex)], *time) : now.addMSecs(kTenSecondsMs);
    m_kind = kind;
    m_state = State::Waiting;
    host.stopBetFileWatch();
    host.startClock();
    host.restoreWindow();
    return true;
}

void Reservation::Cancel(const Settings& settings, const QDateTime& now, ReservationHost& host) {
    host.stopClock();
    // A sending already under way finishes as its tick decides.
    if (m_state == State::Waiting)
        m_state = State::None;
    if (settings.ReadFile == 1)
        host.startBetFileWatch(now);
}

void Reservation::Tick(const QDateTime& now, const Settings& settings, ReservationHost& host) {
    if (m_state != State::Waiting)
        return;
    host.showMode(reservationCountdown(now, m_target));
    if (now >= m_target && !sendNow(settings, host))
        return;
    if (settings.ReadFile == 1)
        host.resumeBetFileWatch();
}

bool Reservation::sendNow(const Settings& settings, ReservationHost& host) {
    m_state = State::Sending;
    const bool withVotingData = m_kind == ReservationKind::VotingDataAndSending;
    if ((settings.PatSaiKido == 1 && host.meetingInfoFresh()) || withVotingData) {
        host.closePat();
        host.patWait(1000);
        host.startPat(withVotingData ? PatStartMode::VotingData : PatStartMode::Normal);
    }
    host.showMode(kReservationSending);
    host.sendAll();
    host.showMode(kReservationFinished);
    if (!host.testMode()) {
        // Stays in the sending state: ticks that arrive before the program ends do nothing.
        host.exitProgram();
        return false;
    }
    m_state = State::None;
    host.showMode(kReservationTestMode);
    host.stopClock();
    return true;
}

} // namespace morv
