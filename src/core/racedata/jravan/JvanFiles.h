#pragma once

#include "app/FixedRecord.h"

#include <optional>
#include <QString>
#include <vector>

// The meeting-day files of the JRA-VAN data folder: stem (venue name + YYYYMMDD) + ".den" for the
// race records and stem + ".uma" for the horse records. Names match whatever their letters' case.
namespace morv {

inline const QString kJvanRaceExtension = QStringLiteral(".den");
inline const QString kJvanHorseExtension = QStringLiteral(".uma");

// The path of `jvanDir` + stem + extension as it exists; empty when there is no such file or no
// folder is set.
QString JvanFilePath(const QString& jvanDir, const QString& stem, const QString& extension);

// Every record of the file at `path`, cut into records of `length` bytes; a last record the file
// holds only in part reads as if padded with blanks. Nothing when the file is missing, is no
// regular file or cannot be read.
std::optional<std::vector<FixedRecord>> ReadJvanRecords(const QString& path, qsizetype length);

// The race records of a meeting day; nothing when its race file is missing.
std::optional<std::vector<FixedRecord>> ReadJvanRaces(const QString& jvanDir, const QString& stem);

// Horse record `number` (1-based) of a meeting day; nothing when its horse file is missing or
// the number is below 1. A number past the file's end reads as blanks.
std::optional<FixedRecord> ReadJvanHorse(const QString& jvanDir, const QString& stem, int number);

// Horse records `first` .. `first` + `count` - 1 of a meeting day, read at once, as far as the
// horse file holds them (a record it holds only in part reads as if padded with blanks); nothing
// when the file is missing, is no regular file or cannot be read, or `first` is below 1.
std::optional<std::vector<FixedRecord>> ReadJvanHorses(const QString& jvanDir, const QString& stem,
                                                       int first, int count);

} // namespace morv
