#include "BoxSelection.h"

#include "BetLines.h"
#include "OddsWindow.h"

namespace morv {

std::vector<int> takeBoxSelection(OddsWindow& odds, int n) {
    Grid& grid = odds.raceGrid;
    std::vector<int> horses;
    for (int row = 1; row <= n && row < grid.rowCount(); ++row) {
        const CellStyle& style = grid.style(row, OddsColHorse);
        if (style.bold || style.back == kSelectedHorseColour)
            horses.push_back(odds.horseOfRow(row));
        clearMark(grid, row, OddsColHorse);
    }
    return horses;
}

} // namespace morv
