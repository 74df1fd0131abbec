// Redrawing the odds window with its matrix open: the race grid, the results panel and an
// 18-runner quinella matrix painted, and shown anew then painted (goal: each under one frame,
// 16 ms). Runs on the offscreen platform unless another is chosen.
#include "PatRaceFileWriter.h"
#include "PlausibleRace.h"

#include "app/Settings.h"
#include "pat/RaceContext.h"
#include "views/GridView.h"
#include "views/MatrixWindow.h"
#include "views/OddsWindow.h"

#include <benchmark/benchmark.h>
#include <QApplication>
#include <QPixmap>
#include <QTemporaryDir>

namespace {

// The odds window's race grid and side panel and an open 18-runner quinella matrix, as views.
struct OpenWindows {
    QTemporaryDir dir;
    morv::RaceContext loaded;
    morv::OddsWindow odds{morv::Settings(), 20000};
    morv::MatrixWindow matrix;
    morv::gui::GridView raceGrid{nullptr}, sidePanel{nullptr}, matrixGrid{nullptr};

    OpenWindows() {
        morv::test::PatRace race = morv::test::plausibleRace(18);
        race.result = morv::test::resultFor(race, morv::test::plausibleOrder(race));
        morv::test::writePatRaceFiles(dir.path() + u'/', race);
        loaded.LoadPatRace(dir.path() + u'/', morv::test::patRaceKey(race));
        odds.showRace(race.race, loaded);
        matrix.ShowMatrix(morv::MatrixKind::Quinella, morv::MatrixOrder::WinAndPair, race.race,
                          loaded);
        raceGrid.resize(800, 500);
        sidePanel.resize(300, 500);
        matrixGrid.resize(1000, 500);
        show();
    }
    void show() {
        raceGrid.showGrid(odds.raceGrid);
        sidePanel.showGrid(odds.sidePanel);
        matrixGrid.showGrid(matrix.grid);
    }
    void paint() {
        for (QWidget* view : {static_cast<QWidget*>(&raceGrid), static_cast<QWidget*>(&sidePanel),
                              static_cast<QWidget*>(&matrixGrid)})
            benchmark::DoNotOptimize(view->grab().cacheKey());
    }
};

// Painting the three views again, as when the window is uncovered.
void repaintOddsWindowWithMatrix(benchmark::State& state) {
    OpenWindows windows;
    windows.paint();
    for (auto _ : state)
        windows.paint();
}
BENCHMARK(repaintOddsWindowWithMatrix)->Unit(benchmark::kMillisecond);

// Showing the grids anew and painting them, as after a click that marks a cell.
void redrawOddsWindowWithMatrix(benchmark::State& state) {
    OpenWindows windows;
    for (auto _ : state) {
        windows.show();
        windows.paint();
    }
}
BENCHMARK(redrawOddsWindowWithMatrix)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
