#include "JvanFiles.h"

#include "JvanHorseLayout.h"
#include "JvanRaceLayout.h"
#include "racedata/DayFiles.h"

namespace morv {

QString JvanFilePath(const QString& jvanDir, const QString& stem, const QString& extension) {
    return DayFilePath(jvanDir, stem, extension);
}

std::optional<std::vector<FixedRecord>> ReadJvanRecords(const QString& path, qsizetype length) {
    return ReadDayRecords(path, length);
}

std::optional<std::vector<FixedRecord>> ReadJvanRaces(const QString& jvanDir, const QString& stem) {
    return ReadJvanRecords(JvanFilePath(jvanDir, stem, kJvanRaceExtension), jvan_race::kLength);
}

std::optional<FixedRecord> ReadJvanHorse(const QString& jvanDir, const QString& stem, int number) {
    const QString path = JvanFilePath(jvanDir, stem, kJvanHorseExtension);
    if (path.isEmpty())
        return std::nullopt;
    return readRecord(path, jvan_horse::kLength, number);
}

std::optional<std::vector<FixedRecord>> ReadJvanHorses(const QString& jvanDir, const QString& stem,
                                                       int first, int count) {
    return ReadDayRecordRange(JvanFilePath(jvanDir, stem, kJvanHorseExtension), jvan_horse::kLength,
                              first, count);
}

} // namespace morv
