#pragma once

#include <array>
#include <QString>
#include <vector>

// The selection grid of the data fetch, one sheet per meeting day: which data files the terminal
// is to save, per race and data kind, with marks for what cannot be had and what is there
// already.
namespace morv {

struct MeetingInfo;
struct MeetingTable;
class FolderListing;

inline constexpr int kPadockRows = 7;
inline constexpr int kPadockColumns = 13; // column 0 the labels, columns 1..12 the races

// Rows 2..6 are the data kinds; a kind's fetch code is its row - kPadockFirstKindRow.
inline constexpr int kPadockHeaderRow = 0;   // "1R" .. "12R"
inline constexpr int kPadockAllOddsRow = 1;  // selects the rows up to the race card together
inline constexpr int kPadockWinOddsRow = 2;  // win, place and bracket odds
inline constexpr int kPadockPairOddsRow = 3; // quinella and wide odds
inline constexpr int kPadockRaceCardRow = 4; // race card
inline constexpr int kPadockWeightsRow = 5;  // horse weights
inline constexpr int kPadockResultsRow = 6;  // results
inline constexpr int kPadockFirstKindRow = kPadockWinOddsRow;

inline const QString kPadockSelected = QStringLiteral("○");
inline const QString kPadockUnavailable = QStringLiteral("×");
inline const QString kPadockFileExists = QStringLiteral("△");

class PadockSheet {
  public:
    // The labels and the race headers, every mark empty.
    PadockSheet();

    const QString& cell(int row, int column) const { return cells_.at(row).at(column); }
    void setCell(int row, int column, const QString& text) { cells_.at(row).at(column) = text; }

    bool operator==(const PadockSheet&) const = default;

  private:
    std::array<std::array<QString, kPadockColumns>, kPadockRows> cells_;
};

// The name of the file whose existence row `row` of race `race` shows ("Zo-" .. "Ks-"); empty for
// the header row and the all-odds row.
QString PadockFileName(const MeetingInfo& meeting, int race, int row);

// The sheet of one meeting day: "×" where the race is closed or absent (rows 1 to 5), for
// weights and results of an advance sale, for quinella and wide odds of fewer than 9 runners or
// of 9 whose ninth cannot be bought; "△" wherever the file exists in `patFolder`, over any "×".
PadockSheet BuildPadockSheet(const MeetingInfo& meeting, const FolderListing& patFolder);

// One sheet per meeting of the table, in its order; files are looked for in `patDir`.
std::vector<PadockSheet> BuildPadockStore(const MeetingTable& table, const QString& patDir);

enum class PadockButton { Left, Right };

// A mouse button pressed on cell (row, column). Nothing happens on the header row, on the label
// column, or on a cell reading "×".
// - Left on the all-odds row: toggles that row; the odds rows and the race-card row follow it,
//   except cells reading "×" and a race card already there ("△").
// - Left on a kind: toggles "○"; an odds cell reading "△" is marked, a race card, weight or
//   results file already there is left alone.
// - Right on the all-odds row: empties it and the rows that follow it; right on a kind: empties
//   the cell.
void ClickPadockSheet(PadockSheet& sheet, int row, int column, PadockButton button);

} // namespace morv
