// The popularity list of an 18-runner race: 153 pairs filled, sorted by quinella odds and ranked.
#include "PatRaceFileWriter.h"
#include "PlausibleRace.h"

#include "app/Settings.h"
#include "pat/RaceContext.h"
#include "views/Ninki.h"
#include "views/NinkiWindow.h"
#include "views/OddsWindow.h"

#include <benchmark/benchmark.h>
#include <QTemporaryDir>

namespace {

constexpr int kRunners = 18;
constexpr int kScreenWidthTwips = 1920 * 15;

struct ShownRace {
    QTemporaryDir dir;
    morv::RaceContext loaded;
    morv::OddsWindow odds{morv::Settings(), kScreenWidthTwips};

    ShownRace() {
        const morv::test::PatRace race = morv::test::plausibleRace(kRunners);
        morv::test::writePatRaceFiles(dir.path() + u'/', race);
        loaded.LoadPatRace(dir.path() + u'/', morv::test::patRaceKey(race));
        odds.showRace(race.race, loaded);
    }
};

void popularityListOf18Runners(benchmark::State& state) {
    static const ShownRace shown;
    morv::NinkiWindow list;
    for (auto _ : state) {
        morv::Pat_Ninki(list, shown.loaded, shown.odds, kRunners);
        benchmark::DoNotOptimize(list.grid.text(1, 0));
    }
    state.counters["rows"] = double(list.grid.rowCount() - 1);
}
BENCHMARK(popularityListOf18Runners)->Unit(benchmark::kMillisecond);

} // namespace
