#pragma once

#include "app/FixedRecord.h"

#include <optional>
#include <QString>
#include <vector>

// The race-card files of a KOL meeting day in KolDir: stem + ".de1" (races), ".de2" (runners in
// race order) and ".uma" (a horse per runner, in the same order).
namespace morv {

// The race records the file holds whole (its length / 779); nothing when it is missing.
std::optional<std::vector<FixedRecord>> ReadKolRaces(const QString& kolDir, const QString& stem);

// Runner and horse records `first` .. `first` + `count` - 1 (1-based), as far as the file holds
// them; nothing when the file is missing or `first` is below 1.
std::optional<std::vector<FixedRecord>> ReadKolRunners(const QString& kolDir, const QString& stem,
                                                       int first, int count);
std::optional<std::vector<FixedRecord>> ReadKolHorses(const QString& kolDir, const QString& stem,
                                                      int first, int count);

} // namespace morv
