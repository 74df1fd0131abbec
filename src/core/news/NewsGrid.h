#pragma once

#include "app/Grid.h"
#include "NewsSource.h"

#include <QString>

// The news grid: a header row and one row per runner, ten columns.
namespace morv {

enum NewsColumn {
    NewsColNumber = 0, // 馬番: the row number in the frame's colours
    NewsColHorse,      // pedigree, name, sex and age, owner
    NewsColOdds,       // win and place odds and popularity
    NewsColTrainer,    // trainer, jockey and weight, surface and heavy-going records
    NewsColRecords,    // all-race, distance, right- and left-handed records
    NewsColLastRace,   // 前走; the four earlier races follow
    NewsColumnCount = NewsColLastRace + 5,
};

inline constexpr int kNewsRunnerRowTwips = 820;
inline constexpr int kNewsHeaderRowTwips = 630;

// The grid as the window opens: headers, widths, alignments, fonts and the header row's look.
// The odds column's header names what the source gives (KOL: its forecast in place of the place
// odds) and keeps that wording while the window stays open.
Grid NewsGrid(NewsSource source);

// The headers of the trainer and records columns for a race on `surface` (芝, ダ, 障) over
// `distance`.
void SetNewsRaceHeaders(Grid& grid, const QString& surface, const QString& distance);

} // namespace morv
