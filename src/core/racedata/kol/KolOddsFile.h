#pragma once

#include "app/FixedRecord.h"

#include <optional>
#include <QString>
#include <QStringView>
#include <vector>

// A meeting day's KOL odds file: KolDir + stem + ".ods", one record per race in race order.
namespace morv {

// The path of the day's odds file whatever the case of its letters; "" when there is none.
QString KolOddsPath(const QString& kolDir, QStringView stem);

// Every record of the file: as many as its length holds to the nearest whole record, a short
// last one padded with blanks. Nothing when there is no path or the file cannot be read.
std::optional<std::vector<FixedRecord>> readKolOddsRecords(const QString& path);

// The race numbers of the file's records, in file order; none for a missing file.
std::vector<int> KolOddsRaces(const QString& kolDir, QStringView stem);

} // namespace morv
