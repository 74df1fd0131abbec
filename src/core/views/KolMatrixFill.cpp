#include "KolMatrixFill.h"

#include "app/Vocabulary.h"
#include "MatrixGrid.h"
#include "pat/MeetingInfo.h"
#include "pat/OddsOrder.h"
#include "racedata/kol/Kolodz.h"

#include <algorithm>

namespace morv {
namespace {

std::array<QString, 6> panelsOf(const Kolodz& kol, int race) {
    return {kol.Baba(),       matrixRaceText(race), kol.Maeuri(),
            kol.MaeuriTime(), kol.Joken(),          kol.Racemei()};
}

std::vector<int> winOrder(const Kolodz& kol, int n) {
    SortTable table;
    WinOrderLists lists;
    WinOrderOf(table, lists, n, [&](int h) { return kol.Tan(h); });
    return itemsInOrder(table, n);
}

std::vector<int> quinellaOrder(const Kolodz& kol, int n) {
    SortTable table;
    PairOrderOf(table, n, [&](int h, int other) { return kol.UmaOdds(KolPairIndex(h, other)); });
    return itemsInOrder(table, n);
}

std::vector<int> columnHorses(const Kolodz& kol, int n, MatrixOrder order) {
    switch (order) {
    case MatrixOrder::WinPopularity:
    case MatrixOrder::WinAndPair:
        return winOrder(kol, n);
    case MatrixOrder::PairPopularity:
        return quinellaOrder(kol, n);
    case MatrixOrder::Number:
        break;
    }
    return numberOrder(n);
}

QString pairOdds(const Kolodz& kol, MatrixKind kind, int pair) {
    switch (kind) {
    case MatrixKind::Quinella:
        return kol.UmaOdds(pair);
    case MatrixKind::WideLow:
        return kol.WideL(pair);
    case MatrixKind::WideHigh:
        return kol.WideH(pair);
    case MatrixKind::Bracket:
        break;
    }
    return {};
}

} // namespace

void Kol_Wak_Odds(MatrixWindow& window, int race, const Kolodz& kol, bool byPopularity) {
    if (!kol.KolLoaded())
        return;
    std::vector<int> frames = numberOrder(kFrameCount);
    if (byPopularity) {
        SortTable table;
        FrameOrderOf(table, [&](int k) { return kol.WakOdds(k); });
        frames = itemsInOrder(table, kFrameCount);
    }
    window.panels = panelsOf(kol, race);
    window.caption = kol.DateCaption();
    fillFrameMatrix(window, frames, [&](int k) { return kol.WakOdds(k); });
}

void Kol_Uma_Odds(MatrixWindow& window, int race, const Kolodz& kol, MatrixOrder order,
                  MatrixKind kind) {
    if (!kol.KolLoaded())
        return;
    const int n = std::clamp(kol.RunnerCount(), 0, kKolHorses);
    window.heightTwips = horseMatrixHeight(n);
    window.panels = panelsOf(kol, race);
    window.caption = kol.DateCaption();
    const std::vector<int> rows =
        order == MatrixOrder::WinAndPair ? quinellaOrder(kol, n) : numberOrder(n);
    fillHorseMatrix(window, n, columnHorses(kol, n, order), rows,
                    [&](int x, int y) { return pairOdds(kol, kind, KolPairIndex(x, y)); });
}

} // namespace morv
