// Filling the odds of a day's 900 bets spread over 36 races of three meetings.
#include "PlausibleDayFiles.h"

#include "bets/BetList.h"
#include "bets/FillBetOdds.h"
#include "pat/MeetingInfo.h"

#include <benchmark/benchmark.h>
#include <QTemporaryDir>

namespace {

constexpr int kRaces = 36;
constexpr int kRows = 900;

struct OddsDay {
    QTemporaryDir dir;
    QString folder = dir.path() + u'/';
    morv::MeetingTable meetings;
    std::vector<morv::BetRow> rows;

    OddsDay() {
        const struct {
            QChar letter;
            int venue;
        } days[] = {{u'a', 6}, {u'b', 9}, {u'c', 7}};
        for (const auto& d : days) {
            morv::test::PatMeetingDay day;
            day.date = QDate(2024, 1, 6);
            day.venue = d.venue;
            day.meetingNumber = 1;
            day.dayNumber = 8;
            morv::test::writePlausibleMeetingDay(folder, d.letter, folder, day);
        }
        meetings = morv::ReadMeetingInfo(folder);
        // Every type over every race, rows of one race apart from one another.
        const QString types[] = {QStringLiteral("単勝"), QStringLiteral("複勝"),
                                 QStringLiteral("枠連"), QStringLiteral("馬連"),
                                 QStringLiteral("ﾜｲﾄﾞ")};
        for (int i = 0; i < kRows; ++i) {
            const int race = i % kRaces;
            const int pick = i / kRaces;
            morv::BetRow row;
            row[morv::ColMeeting] = meetings.meetings.at(race / 12).name;
            row[morv::ColRace] = QString::number(race % 12 + 1);
            row[morv::ColType] = types[pick % 5];
            row[morv::ColFirst] = QString::number(pick % 8 + 1);
            row[morv::ColSecond] = QString::number(pick % 8 + 2);
            row[morv::ColAmount] = QStringLiteral("100");
            rows.push_back(row);
        }
    }
};

void fillOddsOf900Bets(benchmark::State& state) {
    static const OddsDay day;
    morv::BetList list;
    list.ReplaceBetList(day.rows);
    for (auto _ : state) {
        morv::FillBetOdds(list, day.meetings, day.folder);
        benchmark::DoNotOptimize(list.row(0));
    }
    qsizetype filled = 0;
    for (const morv::BetRow& row : list.rows())
        filled += row[morv::ColOdds].isEmpty() ? 0 : 1;
    state.counters["rows"] = double(list.size());
    state.counters["filled"] = double(filled);
}
BENCHMARK(fillOddsOf900Bets)->Unit(benchmark::kMillisecond);

} // namespace
