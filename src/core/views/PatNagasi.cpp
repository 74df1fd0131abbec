// 軸馬: the wheel list of one axis horse against every other runner.
#include "app/Vocabulary.h"
#include "app/Width.h"
#include "Ninki.h"
#include "NinkiListHead.h"
#include "NinkiWindow.h"
#include "OddsWindow.h"
#include "pat/RaceContext.h"

namespace morv {
namespace {

// Up to eight runners every horse has a frame of its own: frames and horses are the same.
constexpr int kOwnFrameRunners = 8;

void fillHorse(Grid& grid, int row, int h, int n) {
    grid.setText(row, NinkiColKey, QString::number(h));
    grid.style(row, NinkiColKey).back = HorseBackColour(h, n);
    grid.style(row, NinkiColKey).fore = HorseTextColour(h, n);
}

void fillQuinella(Grid& grid, int row, int axis, int h, int n, const pUma98& uma) {
    const int q = HorsePairIndex(axis, h, n);
    grid.setText(row, NinkiColPair, uma.UmaRen(q));
    grid.setText(row, NinkiColQuinella, uma.Odds(q));
    grid.setText(row, NinkiColWideLow, uma.wUmaL(q));
}

void fillBracket(Grid& grid, int row, int axis, int h, int n, const pWak& wak) {
    const int k = BracketPairIndex(FrameOfHorse(axis, n), FrameOfHorse(h, n));
    grid.setText(row, NinkiColBracket, u' ' + wak.Odds(k));
    grid.setText(row, NinkiColFrames, wak.WakRen(k));
    if (n <= kOwnFrameRunners)
        grid.setText(row, NinkiColPair, wak.WakRen(k));
}

} // namespace

bool Pat_Nagasi(NinkiWindow& list, const RaceContext& loaded, const OddsWindow& odds, int n,
                int axis) {
    if (axis == 0)
        axis = 1;
    if (!odds.raceGrid.hasDataRows() || !hasPairOdds(loaded, n) || axis < 1 || axis > n)
        return false;
    list.setAxis(axis);
    list.beginList(NinkiList::Wheel, u"馬番", n + 1, ScrollBars::Horizontal);
    Grid& grid = list.grid;
    for (int row = 1; row <= n; ++row) {
        // The odds window's current order: its grid may hold fewer rows than runners.
        const int h = odds.horseOfRow(row);
        if (h < 1 || h > n)
            continue;
        fillHorse(grid, row, h, n);
        if (h == axis)
            continue;
        if (loaded.uma().UmaLoaded())
            fillQuinella(grid, row, axis, h, n, loaded.uma());
        if (loaded.wak().WakLoaded())
            fillBracket(grid, row, axis, h, n, loaded.wak());
    }
    const QString name = loaded.den().DenLoaded() ? loaded.den().Bamei(axis) : QString();
    const QString caption = QString::number(FrameOfHorse(axis, n)) + QStringLiteral("枠 ") +
                            QString::number(axis) + QStringLiteral("番 ") + name;
    setListHead(list, loaded, odds, width::widen(caption), kNinkiWidthTwips, wheelListHeight(n));
    return true;
}

} // namespace morv
