#pragma once

#include "app/FixedRecord.h"

#include <optional>
#include <QString>
#include <vector>

// The meeting-day files of a data service's folder (JRA-VAN or KOL): stem + extension, records of
// a fixed length. Names match whatever their letters' case.
namespace morv {

// The path of `dir` + stem + extension as it exists; empty when there is no such file or no
// folder is set.
QString DayFilePath(const QString& dir, const QString& stem, const QString& extension);

// Every record of the file at `path`, cut into records of `length` bytes; a last record the file
// holds only in part reads as if padded with blanks. Nothing when the file is missing, is no
// regular file or cannot be read.
std::optional<std::vector<FixedRecord>> ReadDayRecords(const QString& path, qsizetype length);

// Records `first` .. `first` + `count` - 1 of the file at `path`, read at once, as far as the file
// holds them (a record it holds only in part reads as if padded with blanks); nothing when the
// file is missing, is no regular file or cannot be read, or `first` is below 1.
std::optional<std::vector<FixedRecord>> ReadDayRecordRange(const QString& path, qsizetype length,
                                                           int first, int count);

} // namespace morv
