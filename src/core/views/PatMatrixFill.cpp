#include "PatMatrixFill.h"

#include "app/Vocabulary.h"
#include "MatrixGrid.h"
#include "pat/MeetingInfo.h"
#include "pat/OddsOrder.h"
#include "pat/PatRecord.h"
#include "pat/RaceContext.h"
#include "pat/SortTable.h"

#include <algorithm>

namespace morv {
namespace {

std::vector<int> winOrder(const RaceContext& loaded, int n) {
    SortTable table;
    WinOrderLists lists;
    WinOrder(table, lists, loaded.odds(), n);
    return itemsInOrder(table, n);
}

// Horses by their summed quinella odds, or by their summed low wide odds for the wide kinds.
std::vector<int> pairOrder(const RaceContext& loaded, int n, MatrixKind kind) {
    SortTable table;
    if (kind == MatrixKind::Quinella)
        QuinellaOrder(table, loaded.odds(), n);
    else
        WideOrder(table, loaded.odds(), n);
    return itemsInOrder(table, n);
}

std::vector<int> columnHorses(const RaceContext& loaded, int n, MatrixOrder order,
                              MatrixKind kind) {
    switch (order) {
    case MatrixOrder::WinPopularity:
    case MatrixOrder::WinAndPair:
        return winOrder(loaded, n);
    case MatrixOrder::PairPopularity:
        return pairOrder(loaded, n, kind);
    case MatrixOrder::Number:
        break;
    }
    return numberOrder(n);
}

std::vector<int> rowHorses(const RaceContext& loaded, int n, MatrixOrder order, MatrixKind kind) {
    return order == MatrixOrder::WinAndPair ? pairOrder(loaded, n, kind) : numberOrder(n);
}

QString pairOdds(const pUma98& uma, MatrixKind kind, int pair) {
    switch (kind) {
    case MatrixKind::Quinella:
        return uma.Odds(pair);
    case MatrixKind::WideLow:
        return uma.wUmaL(pair);
    case MatrixKind::WideHigh:
        return uma.wUmaH(pair);
    case MatrixKind::Bracket:
        break;
    }
    return {};
}

} // namespace

int matrixRunners(const RaceContext& loaded) {
    return std::clamp(loaded.RunnerCount(), 0, kPatHorseEntries);
}

void Wak_Odds(MatrixWindow& window, int race, const RaceContext& loaded, bool byPopularity) {
    const pWak& wak = loaded.wak();
    if (!wak.WakLoaded())
        return;
    std::vector<int> frames = numberOrder(kFrameCount);
    if (byPopularity) {
        SortTable table;
        FrameOrder(table, loaded.odds());
        frames = itemsInOrder(table, kFrameCount);
    }
    window.panels = {wak.Baba().trimmed(), matrixRaceText(race), QStringLiteral("枠連"),
                     wak.GetOddsTime(),    wak.Joken(),          wak.Racemei()};
    window.caption = wak.DateCaption();
    fillFrameMatrix(window, frames, [&](int k) { return wak.Odds(k); });
}

void Uma_Odds(MatrixWindow& window, int race, const RaceContext& loaded, MatrixOrder order,
              MatrixKind kind) {
    const pUma98& uma = loaded.uma();
    const int n = matrixRunners(loaded);
    window.heightTwips = horseMatrixHeight(n);
    if (!uma.UmaLoaded())
        return;
    window.caption = uma.DateCaption();
    window.panels = {uma.Baba().trimmed(),
                     matrixRaceText(race),
                     kind == MatrixKind::Quinella ? QStringLiteral("馬連")
                                                  : QStringLiteral("ワイド"),
                     uma.GetOddsTime(),
                     uma.Joken(),
                     uma.Racemei()};
    const std::vector<int> columns = columnHorses(loaded, n, order, kind);
    const std::vector<int> rows = rowHorses(loaded, n, order, kind);
    fillHorseMatrix(window, n, columns, rows,
                    [&](int x, int y) { return pairOdds(uma, kind, HorsePairIndex(x, y, n)); });
}

} // namespace morv
