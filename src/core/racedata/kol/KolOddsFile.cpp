#include "KolOddsFile.h"

#include "app/RegularFile.h"
#include "app/TextValue.h"
#include "KolFiles.h"
#include "KolOddsLayout.h"
#include "racedata/DayFiles.h"

namespace morv {

QString KolOddsPath(const QString& kolDir, QStringView stem) {
    return DayFilePath(kolDir, stem.toString(), kKolOddsExtension);
}

std::optional<std::vector<FixedRecord>> readKolOddsRecords(const QString& path) {
    if (path.isEmpty())
        return std::nullopt;
    const RegularFileRead read = readRegularFile(path);
    if (!read.ok())
        return std::nullopt;
    const int count = toInt32(double(read.bytes.size()) / double(kol_odds::kLength));
    std::vector<FixedRecord> records;
    for (int r = 0; r < count; ++r)
        records.emplace_back(read.bytes.mid(r * kol_odds::kLength, kol_odds::kLength),
                             kol_odds::kLength);
    return records;
}

std::vector<int> KolOddsRaces(const QString& kolDir, QStringView stem) {
    std::vector<int> races;
    const auto records = readKolOddsRecords(KolOddsPath(kolDir, stem));
    if (records)
        for (const FixedRecord& record : *records)
            races.push_back(integerValue(fieldText(record, kol_key::kRace)));
    return races;
}

} // namespace morv
