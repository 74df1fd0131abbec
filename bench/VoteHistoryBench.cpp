// The vote history of a busy day: 100 vote logs of 50 bets each on the 24 races of two meeting
// days, with the races' odds files and, for the first half of each card, their results.
#include "PatFileWriter.h"
#include "PatVoteLogWriter.h"
#include "PlausibleDayFiles.h"

#include "accounts/VoteDates.h"
#include "accounts/VoteHistory.h"
#include "pat/MeetingInfo.h"

#include <benchmark/benchmark.h>
#include <QFile>
#include <QTemporaryDir>

namespace {

constexpr int kLogs = 100;
constexpr int kBetsPerLog = 50;
const QDate kDay(2024, 6, 2);

struct BusyDay {
    QTemporaryDir dir;
    QString folder = dir.path() + u'/';
    morv::MeetingTable meetings;

    BusyDay() {
        using namespace morv::test;
        PatMeetingDay tokyo = meetingDay(u"東京", 2);
        tokyo.date = kDay;
        PatMeetingDay kyoto = meetingDay(u"京都", 4);
        kyoto.date = kDay;
        writePlausibleMeetingDay(folder, u'a', folder, tokyo, 12, 6);
        writePlausibleMeetingDay(folder, u'b', folder, kyoto, 12, 6);
        meetings = morv::ReadMeetingInfo(folder);
        for (int n = 0; n < kLogs; ++n) {
            PatVoteLog log;
            log.time = QDateTime(kDay, QTime(9, 0).addSecs(n * 60));
            log.receipt = n + 1;
            log.remainingUnits = 100000 - n * 100;
            for (int j = 0; j < kBetsPerLog; ++j) {
                const int type = 1 + (n + j) % 5;
                const int first = 1 + j % 8;
                log.bets.push_back({.saleKind = 1,
                                    .venue = n % 2 == 0 ? tokyo.venue : kyoto.venue,
                                    .race = 1 + (n / 2 + j / 10) % 12,
                                    .type = type,
                                    .first = first,
                                    .second = type <= 2 ? 0 : first + 1,
                                    .units = 1 + j % 5,
                                    .resultCode = j % 17 == 0 ? 31 : 1});
            }
            QFile file(writeVoteLog(folder, n, log));
            if (file.open(QIODevice::ReadWrite))
                file.setFileTime(log.time.addSecs(1), QFileDevice::FileModificationTime);
        }
    }
};

void voteHistoryOfABusyDay(benchmark::State& state) {
    static const BusyDay day;
    const morv::VoteHistorySources sources{day.folder, day.folder, day.meetings};
    const QString date = morv::VoteDateText(kDay);
    QString text;
    for (auto _ : state) {
        text = morv::VoteHistory(sources, date);
        benchmark::DoNotOptimize(text.size());
    }
    state.counters["lines"] = double(text.count(u'\n'));
}
BENCHMARK(voteHistoryOfABusyDay)->Unit(benchmark::kMillisecond);

} // namespace
