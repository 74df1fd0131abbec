#pragma once

#include "app/FixedRecord.h"

#include <QString>
#include <QStringView>

// The stem of a meeting day's JRA-VAN files: the venue name followed by YYYYMMDD (東京20020105).
namespace morv {

// From a venue name, a 4-digit year and the month and day as numbers: 東京, "2002", 1, 5 give
// 東京20020105.
QString JvanStem(QStringView venueName, QStringView year, int month, int day);

// The stem a race record names: the venue name of its venue code and its year, month and day as
// stored. A code the venue table does not list leaves the date alone.
QString JvanStemOfRace(const FixedRecord& race);

} // namespace morv
