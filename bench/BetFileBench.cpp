// Reading a day's BET file of 900 bets into the bet list, beside merely reading its lines.
#include "BetFileWriter.h"

#include "app/Settings.h"
#include "bets/BetFileLines.h"
#include "bets/BetList.h"
#include "bets/KaimeYomi.h"

#include <benchmark/benchmark.h>
#include <QTemporaryDir>

namespace {

struct BetFile {
    QTemporaryDir dir;
    QString path = morv::test::writeBetFile(dir.filePath(QStringLiteral("24010701.bet")),
                                            morv::test::sampleBetLines(900));
};

const BetFile& betFile() {
    static const BetFile file;
    return file;
}

// The floor: opening the file and decoding its lines, with no bet read from them.
void readLinesOnly(benchmark::State& state) {
    const QString& path = betFile().path;
    for (auto _ : state)
        benchmark::DoNotOptimize(morv::readBetFileLines(path));
}
BENCHMARK(readLinesOnly)->Unit(benchmark::kMicrosecond);

void readBetFileIntoList(benchmark::State& state) {
    const QString& path = betFile().path;
    const morv::Settings settings;
    morv::BetList list;
    for (auto _ : state) {
        morv::Pbet_Input(path, settings, list);
        benchmark::DoNotOptimize(list.size());
    }
    state.counters["rows"] = double(list.size());
}
BENCHMARK(readBetFileIntoList)->Unit(benchmark::kMicrosecond);

} // namespace
