#include "KolDayFiles.h"

#include "KolFiles.h"
#include "KolHorseLayout.h"
#include "KolRaceLayout.h"
#include "KolRunnerLayout.h"
#include "racedata/DayFiles.h"

#include <QFileInfo>

namespace morv {

std::optional<std::vector<FixedRecord>> ReadKolRaces(const QString& kolDir, const QString& stem) {
    const QString path = DayFilePath(kolDir, stem, kKolRaceExtension);
    auto races = ReadDayRecords(path, kol_race::kLength);
    // A race the file holds only in part is not listed.
    if (races)
        races->resize(std::size_t(QFileInfo(path).size() / kol_race::kLength));
    return races;
}

std::optional<std::vector<FixedRecord>> ReadKolRunners(const QString& kolDir, const QString& stem,
                                                       int first, int count) {
    return ReadDayRecordRange(DayFilePath(kolDir, stem, kKolRunnerExtension), kol_runner::kLength,
                              first, count);
}

std::optional<std::vector<FixedRecord>> ReadKolHorses(const QString& kolDir, const QString& stem,
                                                      int first, int count) {
    return ReadDayRecordRange(DayFilePath(kolDir, stem, kKolHorseExtension), kol_horse::kLength,
                              first, count);
}

} // namespace morv
