// 軸馬 from the KOL odds.
#include "app/Vocabulary.h"
#include "app/Width.h"
#include "KolListHead.h"
#include "KolNinki.h"
#include "NinkiListHead.h"
#include "NinkiWindow.h"
#include "OddsWindow.h"
#include "racedata/kol/Kolodz.h"

namespace morv {
namespace {

constexpr int kOwnFrameRunners = 8;

void fillPair(Grid& grid, int row, int axis, int h, int n, const Kolodz& kol) {
    const int q = KolPairIndex(axis, h);
    grid.setText(row, NinkiColPair, kol.UmaRen(q));
    grid.setText(row, NinkiColQuinella, kol.UmaOdds(q));
    grid.setText(row, NinkiColWideLow, kol.WideL(q));
    const int k = BracketPairIndex(FrameOfHorse(axis, n), FrameOfHorse(h, n));
    grid.setText(row, NinkiColBracket, u' ' + kol.WakOdds(k));
    grid.setText(row, NinkiColFrames, kol.WakRen(k));
    if (n <= kOwnFrameRunners)
        grid.setText(row, NinkiColPair, kol.WakRen(k));
}

} // namespace

bool Kol_Nagasi(NinkiWindow& list, const Kolodz& kol, const OddsWindow& odds, int n, int axis) {
    if (axis == 0)
        axis = 1;
    if (!odds.raceGrid.hasDataRows() || !kol.KolLoaded() || n < 1 || n > kKolHorses || axis < 1 ||
        axis > n)
        return false;
    list.setAxis(axis);
    list.beginList(NinkiList::Wheel, u"馬番", n + 1, ScrollBars::Horizontal);
    Grid& grid = list.grid;
    for (int row = 1; row <= n; ++row) {
        // The odds window's current order: its grid may hold fewer rows than runners.
        const int h = odds.horseOfRow(row);
        if (h < 1 || h > n)
            continue;
        grid.setText(row, NinkiColKey, QString::number(h));
        grid.style(row, NinkiColKey).back = HorseBackColour(h, n);
        grid.style(row, NinkiColKey).fore = HorseTextColour(h, n);
        if (h != axis)
            fillPair(grid, row, axis, h, n, kol);
    }
    const QString caption = QString::number(FrameOfHorse(axis, n)) + QStringLiteral("枠 ") +
                            QString::number(axis) + u'番';
    setKolListHead(list, kol, odds, width::widen(caption), kNinkiWidthTwips, wheelListHeight(n));
    return true;
}

bool stepWheel(NinkiWindow& list, int step, const Kolodz& kol, const OddsWindow& odds) {
    const int n = kol.RunnerCount();
    return Kol_Nagasi(list, kol, odds, n, list.stepAxis(step, n));
}

bool wheelOnDoubleClick(NinkiWindow& list, int row, int column, const Kolodz& kol,
                        const OddsWindow& odds) {
    const int axis = list.wheelAxisAt(row, column);
    return axis != 0 && Kol_Nagasi(list, kol, odds, kol.RunnerCount(), axis);
}

} // namespace morv
