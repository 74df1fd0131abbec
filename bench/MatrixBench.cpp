// Building the quinella matrix of an 18-runner race in each display order (goal: under 5 ms).
#include "PlausibleRace.h"

#include "pat/RaceContext.h"
#include "views/MatrixWindow.h"

#include <benchmark/benchmark.h>
#include <QTemporaryDir>

namespace {

struct FullField {
    QTemporaryDir dir;
    QString folder = dir.path() + u'/';
    morv::test::PatRace race = morv::test::plausibleRace(18);
    QString key;

    FullField() {
        morv::test::writePatRaceFiles(folder, race);
        key = morv::test::patRaceKey(race);
    }
};

const FullField& fullField() {
    static const FullField field;
    return field;
}

// The build alone, from files loaded once.
void quinellaMatrix(benchmark::State& state) {
    const FullField& field = fullField();
    morv::RaceContext loaded;
    loaded.LoadPatRace(field.folder, field.key);
    const auto order = morv::MatrixOrder(state.range(0));
    morv::MatrixWindow window;
    for (auto _ : state) {
        window.ShowMatrix(morv::MatrixKind::Quinella, order, field.race.race, loaded);
        benchmark::DoNotOptimize(window.grid.text(1, 2));
    }
    state.counters["rows"] = double(window.grid.rowCount());
}
BENCHMARK(quinellaMatrix)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

// What a menu choice costs: the race's files read again, then the build.
void reloadAndQuinellaMatrix(benchmark::State& state) {
    const FullField& field = fullField();
    const auto order = morv::MatrixOrder(state.range(0));
    morv::MatrixWindow window;
    for (auto _ : state) {
        morv::RaceContext loaded;
        loaded.LoadPatRace(field.folder, field.key);
        window.ShowMatrix(morv::MatrixKind::Quinella, order, field.race.race, loaded);
        benchmark::DoNotOptimize(window.grid.text(1, 2));
    }
}
BENCHMARK(reloadAndQuinellaMatrix)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

} // namespace
