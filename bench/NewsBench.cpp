// Showing one race in the news window: an 18-runner race whose horses have five past races each,
// from reading the race card, the horse records and the odds (PAT's for JRA-VAN, KOL's own) to
// the filled grid (goal: under 10 ms).
#include "NewsDayFiles.h"

#include "app/Settings.h"
#include "news/NewsWindow.h"

#include <benchmark/benchmark.h>
#include <QTemporaryDir>

namespace {

struct NewsDay {
    QTemporaryDir dir;
    morv::Settings settings;
    QString stem;

    NewsDay() {
        settings.JvanDir = dir.path() + QStringLiteral("/jvan/");
        settings.OddsDir = dir.path() + QStringLiteral("/odds/");
        stem = morv::test::writeFullNewsDay(settings.JvanDir, settings.OddsDir);
    }
};

// Race 12, whose horses come after those of eleven earlier races.
void showNewsRace(benchmark::State& state) {
    static const NewsDay day;
    morv::NewsWindow window(day.settings, QDate(2002, 1, 5));
    window.chooseDay(1);
    for (auto _ : state) {
        window.Show_Race(morv::NewsSource::Jvan, day.stem, 12);
        benchmark::DoNotOptimize(window.page.grid.rowCount());
    }
}
BENCHMARK(showNewsRace)->Unit(benchmark::kMillisecond);

struct KolNewsDay {
    QTemporaryDir dir;
    morv::Settings settings;
    QString stem;

    KolNewsDay() {
        settings.KolDir = dir.path() + QStringLiteral("/kol/");
        settings.NewsType = int16_t(morv::NewsSource::Kol);
        stem = morv::test::writeFullKolNewsDay(settings.KolDir);
    }
};

// The same from the KOL files: race 12 with its runner records, horses and KOL odds.
void showKolNewsRace(benchmark::State& state) {
    static const KolNewsDay day;
    morv::NewsWindow window(day.settings, QDate(2002, 1, 5));
    window.chooseDay(1);
    for (auto _ : state) {
        window.Show_Race(morv::NewsSource::Kol, day.stem, 12);
        benchmark::DoNotOptimize(window.page.grid.rowCount());
    }
}
BENCHMARK(showKolNewsRace)->Unit(benchmark::kMillisecond);

} // namespace
