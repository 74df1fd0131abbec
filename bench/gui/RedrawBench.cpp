// Redrawing the odds window with its matrix open: the race grid, the results panel and an
// 18-runner quinella matrix painted, and shown anew then painted; and the news grid of an
// 18-runner race, four text lines to a cell, painted whole and scrolled (goal: each under one
// frame, 16 ms). Runs on the offscreen platform unless another is chosen.
#include "NewsDayFiles.h"
#include "PatRaceFileWriter.h"
#include "PlausibleRace.h"

#include "app/Settings.h"
#include "news/NewsWindow.h"
#include "pat/RaceContext.h"
#include "views/GridView.h"
#include "views/MatrixWindow.h"
#include "views/OddsWindow.h"

#include <benchmark/benchmark.h>
#include <memory>
#include <QApplication>
#include <QPixmap>
#include <QScrollBar>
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

// The news grid of an 18-runner race with five past races a horse, at the size of a large window.
struct NewsGridOnScreen {
    QTemporaryDir dir;
    morv::Settings settings;
    std::unique_ptr<morv::NewsWindow> news;
    morv::gui::GridView grid{nullptr};

    NewsGridOnScreen() {
        settings.JvanDir = dir.path() + QStringLiteral("/jvan/");
        settings.OddsDir = dir.path() + QStringLiteral("/odds/");
        morv::test::writeFullNewsDay(settings.JvanDir, settings.OddsDir);
        news = std::make_unique<morv::NewsWindow>(settings, QDate(2002, 1, 5));
        news->chooseDay(1);
        news->chooseRace(12);
        grid.resize(1700, 850);
        grid.showGrid(news->page.grid);
    }
};

// Painting the whole news grid again.
void repaintNewsGrid(benchmark::State& state) {
    NewsGridOnScreen screen;
    benchmark::DoNotOptimize(screen.grid.grab().cacheKey());
    for (auto _ : state)
        benchmark::DoNotOptimize(screen.grid.grab().cacheKey());
}
BENCHMARK(repaintNewsGrid)->Unit(benchmark::kMillisecond);

// One step of the scroll bar and the grid painted, as while the user scrolls through the runners.
void scrollNewsGrid(benchmark::State& state) {
    NewsGridOnScreen screen;
    QScrollBar* bar = screen.grid.verticalScrollBar();
    for (auto _ : state) {
        bar->setValue(bar->value() < bar->maximum() ? bar->value() + 1 : 0);
        benchmark::DoNotOptimize(screen.grid.grab().cacheKey());
    }
}
BENCHMARK(scrollNewsGrid)->Unit(benchmark::kMillisecond);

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
