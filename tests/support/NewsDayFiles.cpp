#include "NewsDayFiles.h"

#include "JvanRecordWriter.h"
#include "KolRecordWriter.h"
#include "PatRaceFileWriter.h"
#include "PlausibleRace.h"
#include "RecordBytes.h"

namespace morv::test {
namespace {

constexpr int kRaces = 12;
constexpr int kRunners = 18;

JvanHorse horseWithFivePastRaces(int n) {
    JvanHorse horse;
    horse.name = QStringLiteral("サクラ") + QString::number(n);
    horse.pedigree = {QStringLiteral("サンデーサイレンス"), QStringLiteral("デモママ"),
                      QStringLiteral("ノーザンテースト")};
    horse.owner = QStringLiteral("デモ牧場");
    horse.allRaces = {3, 1, 0, 12};
    for (int k = 0; k < 5; ++k) {
        JvanPastRace race;
        race.date = QDate(2001, 12, 22).addDays(-28 * k);
        race.label = QStringLiteral("有馬記念");
        race.jockey = QStringLiteral("武　豊");
        race.otherHorse = QStringLiteral("マンハッタンカフェ");
        race.position = QStringLiteral("0%1").arg(k + 1);
        horse.past[std::size_t(k)] = race;
    }
    return horse;
}

KolHorse kolHorseWithFivePastRaces(const QString& name) {
    KolHorse horse;
    horse.name = name;
    horse.pedigree = {QStringLiteral("サンデーサイレンス"), QStringLiteral("デモママ"),
                      QStringLiteral("ノーザンテースト"), QString()};
    horse.owner = QStringLiteral("デモ牧場");
    horse.allRaces = {3, 1, 0, 12};
    for (int k = 0; k < 5; ++k) {
        KolPastRace race;
        race.key.date = QDate(2001, 12, 22).addDays(-28 * k);
        race.shortName = QStringLiteral("有馬記念");
        race.jockey = QStringLiteral("武　豊");
        race.otherHorse = QStringLiteral("マンハッタンカフェ");
        race.position = QStringLiteral("0%1").arg(k + 1);
        horse.past[std::size_t(k)] = race;
    }
    return horse;
}

} // namespace

QString writeFullNewsDay(const QString& jvanDir, const QString& oddsDir) {
    const std::vector<JvanRace> races =
        jvanMeetingDay(QDate(2002, 1, 5), QStringLiteral("06"), kRaces, kRunners);
    const QString stem = jvanStem(races[0]);
    writeJvanRaceFile(jvanDir, stem, races);
    std::vector<JvanHorse> horses;
    for (int n = 1; n <= kRaces * kRunners; ++n)
        horses.push_back(horseWithFivePastRaces(n));
    writeJvanHorseFile(jvanDir, stem, horses);
    PatRace odds = plausibleRace(kRunners);
    odds.venue = 6;
    odds.dayNumber = 1;
    odds.race = kRaces;
    writePatRaceFiles(oddsDir, odds);
    return stem;
}

QString writeFullKolNewsDay(const QString& kolDir) {
    const std::vector<KolRace> races =
        kolMeetingDay(QDate(2002, 1, 5), QStringLiteral("04"), kRaces, kRunners);
    const QString stem = kolStem(races[0].key);
    QByteArray horses, odds;
    for (const KolRace& race : races) {
        for (const KolRunner& runner : race.runners)
            horses += kolHorseRecord(kolHorseWithFivePastRaces(runner.name));
        KolOdds raceOdds;
        raceOdds.key = race.key;
        raceOdds.runners = QString::number(kRunners);
        for (int h = 1; h <= kRunners; ++h)
            raceOdds.win[std::size_t(h - 1)] = QString::number(10 * h + 3);
        odds += kolOddsRecord(raceOdds);
    }
    writeDataFile(kolDir, stem + QStringLiteral(".de1"), kolRaceLines(races));
    writeDataFile(kolDir, stem + QStringLiteral(".de2"), kolRunnerLines(races));
    writeDataFile(kolDir, stem + QStringLiteral(".uma"), horses);
    writeDataFile(kolDir, stem + QStringLiteral(".ods"), odds);
    return stem;
}

} // namespace morv::test
