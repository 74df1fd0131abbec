#include "BoxSelection.h"

#include "BetLines.h"
#include "NinkiWindow.h"
#include "OddsWindow.h"

namespace morv {
namespace {

// With this many runners or fewer each horse has a frame of its own.
constexpr int kOwnFrameRunners = 8;

void fillRow(Grid& grid, int row, const BoxPairOdds& odds, int n) {
    grid.setText(row, NinkiColKey, QString::number(row));
    if (!odds.quinella.isEmpty()) {
        grid.setText(row, NinkiColPair, odds.horses);
        grid.setText(row, NinkiColQuinella, odds.quinella);
        grid.setText(row, NinkiColWideLow, odds.wideLow);
    }
    if (!odds.bracket.isEmpty()) {
        grid.setText(row, NinkiColBracket, u' ' + odds.bracket);
        grid.setText(row, NinkiColFrames, odds.frames);
        if (n <= kOwnFrameRunners)
            grid.setText(row, NinkiColPair, odds.frames);
    }
}

} // namespace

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

bool FillBoxList(NinkiWindow& list, const std::vector<int>& horses, int n,
                 const std::function<BoxPairOdds(int a, int b)>& oddsOf) {
    const std::size_t s = horses.size();
    const int pairs = int(s * (s - 1) / 2);
    const bool scrolls = pairs < 1 || pairs > kBoxPairsInView;
    list.beginList(NinkiList::Box, u"No", pairs + 1,
                   scrolls ? ScrollBars::Both : ScrollBars::Horizontal);
    int row = 1;
    for (std::size_t a = 0; a < s; ++a)
        for (std::size_t b = a + 1; b < s; ++b) {
            const BoxPairOdds odds = oddsOf(horses[a], horses[b]);
            if (odds.quinella.isEmpty() && odds.bracket.isEmpty())
                continue;
            fillRow(list.grid, row, odds, n);
            ++row;
        }
    return scrolls;
}

} // namespace morv
