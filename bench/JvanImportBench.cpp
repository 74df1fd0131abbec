// The JRA-VAN race-card archive of a full weekend: three venues on two days, 72 races and 1,116
// runners, imported into the data folder, beside merely extracting the same archive (goal: the
// import within 3x of the extraction).
#include "JvanRecordWriter.h"
#include "LhaArchiveWriter.h"

#include "racedata/jravan/JvanImport.h"
#include "racedata/LhaExtractor.h"

#include <benchmark/benchmark.h>
#include <QDir>
#include <QTemporaryDir>

namespace {

struct WeekendArchive {
    QTemporaryDir dir;
    QString archive = dir.path() + QStringLiteral("/d020105.lzh");
    QString jvanDir = dir.path() + QStringLiteral("/jvan/");
    int races = 0;
    int runners = 0;

    WeekendArchive() {
        using namespace morv::test;
        QByteArray raceBytes;
        QByteArray horseBytes;
        for (const QDate day : {QDate(2002, 1, 5), QDate(2002, 1, 6)})
            for (const QString& venue :
                 {QStringLiteral("06"), QStringLiteral("08"), QStringLiteral("10")})
                for (JvanRace race : jvanMeetingDay(day, venue, 12, 18)) {
                    // 14 to 17 runners, race by race.
                    race.runners.resize(std::size_t(14 + race.race.toInt() % 4));
                    raceBytes += jvanRaceRecord(race);
                    ++races;
                    for (const JvanRunner& runner : race.runners) {
                        JvanHorse horse;
                        horse.name = runner.name;
                        horse.owner = QStringLiteral("オーナー");
                        horseBytes += jvanHorseRecord(horse);
                        ++runners;
                    }
                }
        writeLhaArchive(archive, {lhaFile(QStringLiteral("JracDen1.dat"), raceBytes),
                                  lhaFile(QStringLiteral("JracUmaj.dat"), horseBytes)});
        QDir().mkpath(jvanDir);
    }
};

const WeekendArchive& weekend() {
    static const WeekendArchive archive;
    return archive;
}

void extractWeekendArchive(benchmark::State& state) {
    const WeekendArchive& w = weekend();
    morv::LhaExtractor extractor;
    for (auto _ : state) {
        QTemporaryDir work;
        const morv::ArchiveExtraction extraction = extractor.extractAll(w.archive, work.path(), {});
        if (!extraction.extracted())
            state.SkipWithError(qPrintable(extraction.refusal));
    }
    state.counters["races"] = w.races;
    state.counters["runners"] = w.runners;
}
BENCHMARK(extractWeekendArchive)->Unit(benchmark::kMillisecond);

void importWeekendArchive(benchmark::State& state) {
    const WeekendArchive& w = weekend();
    morv::LhaExtractor extractor;
    for (auto _ : state) {
        const morv::ArchiveImportResult result =
            morv::Jvan_Import(morv::JvanImportMode::RaceCard, w.archive, w.jvanDir, extractor);
        if (result.outcome != morv::ArchiveImportResult::Outcome::Imported)
            state.SkipWithError(qPrintable(result.message));
    }
    state.counters["races"] = w.races;
    state.counters["runners"] = w.runners;
}
BENCHMARK(importWeekendArchive)->Unit(benchmark::kMillisecond);

} // namespace
