// Reading a day's BET file of 900 bets into the bet list, beside merely reading its lines; the
// lines that once cost far more than their size: a box of thousands of numbers and a long line
// of kai words; and the width conversion of the texts the program widens and narrows most.
#include "BetFileWriter.h"

#include "app/RegularFile.h"
#include "app/Settings.h"
#include "app/Width.h"
#include "bets/BetFileLines.h"
#include "bets/BetList.h"
#include "bets/BetTextReader.h"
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

// The floor: reading the file and decoding its lines, with no bet read from them.
void readLinesOnly(benchmark::State& state) {
    const QString& path = betFile().path;
    for (auto _ : state) {
        morv::BetFileLines lines(morv::readRegularFile(path).bytes);
        while (const std::optional<QString> line = lines.next())
            benchmark::DoNotOptimize(line->size());
    }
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

// One line of `words` copies of `word` between a venue and a bet.
QString longLine(const QString& word, int words) {
    QStringList line{QStringLiteral("東京")};
    for (int i = 0; i < words; ++i)
        line.append(word);
    line << QStringLiteral("8日 11R 馬連 3-5 100");
    return line.join(u' ');
}

void readLine(const QString& line) {
    morv::BetTextReader reader(morv::BetTextFormat::Bet);
    morv::BetRowStore store(morv::kBetTextRecordLimit);
    reader.readLine(line, store);
    benchmark::DoNotOptimize(store.leftOut());
}

// A box line of n numbers: the bets that fit are built, the rest only counted.
void readBoxLine(benchmark::State& state) {
    QStringList numbers;
    for (int n = 1; n <= state.range(0); ++n)
        numbers.append(QString::number(n));
    const QString line = QStringLiteral("東京 11R 馬連 %1 100").arg(numbers.join(u'-'));
    for (auto _ : state)
        readLine(line);
    state.SetBytesProcessed(state.iterations() * line.size() * 2);
}
BENCHMARK(readBoxLine)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// Lines of about 1 and 2 MB of "5回" words: twice the line, twice the time.
void readKaiLine(benchmark::State& state) {
    const QString line = longLine(QStringLiteral("5回"), int(state.range(0)));
    for (auto _ : state)
        readLine(line);
    state.SetBytesProcessed(state.iterations() * line.size() * 2);
}
BENCHMARK(readKaiLine)->Arg(250000)->Arg(500000)->Unit(benchmark::kMillisecond);

void widenMeetingName(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(morv::width::widen(u"中山8日"));
}
BENCHMARK(widenMeetingName);

void widenKatakana(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(morv::width::widen(u"ｵｯｽﾞﾋﾞｭｱ"));
}
BENCHMARK(widenKatakana);

} // namespace
