#include "NinkiBetLines.h"

#include "app/Vocabulary.h"
#include "BetLines.h"
#include "NinkiWindow.h"
#include "OddsWindow.h"

namespace morv {
namespace {

// The lines of the list's marked cells, column by column, rows in grid order.
QStringList takeListLines(Grid& grid, QStringView raceText, QStringView stake) {
    const std::pair<int, BetType> columns[] = {
        {NinkiColBracket, Wakuren}, {NinkiColQuinella, Umaren}, {NinkiColWideLow, Wide}};
    QStringList lines;
    for (const auto& [column, type] : columns)
        for (int r = grid.fixedRows(); r < grid.rowCount(); ++r) {
            if (!hasOddsMark(grid, r, column))
                continue;
            const QString combination = type == Wakuren ? u' ' + grid.text(r, NinkiColFrames) + u' '
                                                        : grid.text(r, NinkiColPair);
            lines << BetLine(raceText, BetTypeName(type), combination, grid.text(r, column), stake);
            clearMark(grid, r, column);
        }
    return lines;
}

} // namespace

bool AddNinkiBetLines(NinkiWindow& list, OddsWindow& odds, NoteBetText& note, QStringView stake) {
    const QString raceText = odds.raceText();
    QStringList lines = takeWinPlaceLines(odds.raceGrid, raceText, stake);
    lines << takeListLines(list.grid, raceText, stake);
    return AppendBetLines(note, odds.caption, lines);
}

} // namespace morv
