// Building the odds window on an 18-runner race with its result, from reading the race's files
// to the filled grids (goal: under 5 ms).
#include "PatRaceFileWriter.h"
#include "PlausibleRace.h"

#include "app/Settings.h"
#include "pat/RaceContext.h"
#include "views/OddsWindow.h"

#include <benchmark/benchmark.h>
#include <QTemporaryDir>

namespace {

struct FinishedRace {
    QTemporaryDir dir;
    QString folder = dir.path() + u'/';
    morv::test::PatRace race = morv::test::plausibleRace(18);

    FinishedRace() {
        race.result = morv::test::resultFor(race, morv::test::plausibleOrder(race));
        morv::test::writePatRaceFiles(folder, race);
    }
};

void buildOddsWindow(benchmark::State& state) {
    static const FinishedRace finished;
    const morv::Settings settings;
    for (auto _ : state) {
        morv::RaceContext loaded;
        loaded.LoadPatRace(finished.folder, morv::test::patRaceKey(finished.race));
        morv::OddsWindow window(settings, 20000);
        window.showRace(finished.race.race, loaded);
        benchmark::DoNotOptimize(window.raceGrid.rowCount());
    }
}
BENCHMARK(buildOddsWindow)->Unit(benchmark::kMillisecond);

} // namespace
