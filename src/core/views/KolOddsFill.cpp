#include "KolOddsFill.h"

#include "app/TextValue.h"
#include "app/Vocabulary.h"
#include "app/Width.h"
#include "OddsWindow.h"
#include "racedata/kol/Kolodz.h"
#include "RankColours.h"

namespace morv {
namespace {

constexpr Rgb kRed{0xFF, 0x00, 0x00};
constexpr Rgb kBlack{0x00, 0x00, 0x00};
constexpr Rgb kWhite{0xFF, 0xFF, 0xFF};
const QString kScratched = QStringLiteral("ﾄﾘｹｼ");

// A scratched horse: its name struck through in red, "ﾄﾘｹｼ" across the other columns.
void fillScratched(Grid& grid, int row) {
    grid.style(row, OddsColName).fore = kRed;
    grid.style(row, OddsColName).strike = true;
    for (int c = OddsColCarried; c <= OddsColPopularity; ++c) {
        grid.setText(row, c, kScratched);
        CellStyle& style = grid.style(row, c);
        style.points = 10;
        style.fore = kBlack;
        style.back = kWhite;
    }
}

} // namespace

void KolOdds_Load(OddsWindow& window, const Kolodz& kol) {
    const int n = std::clamp(kol.RunnerCount(), 0, kKolHorses);
    if (n == 0)
        return;
    window.caption = kol.DateCaption();
    window.heightTwips = OddsWindowHeightTwips(n);
    window.panels = {kol.Baba(),   width::widen(kol.Race().trimmed()) + u'R',
                     kol.Maeuri(), kol.MaeuriTime(),
                     kol.Joken(),  kol.Racemei()};
    Grid& grid = window.raceGrid;
    grid.cutToHeader();
    grid.setRowCount(n + 1);
    grid.setText(0, OddsColBody, QStringLiteral("本紙"));
    grid.setText(0, OddsColChange, QStringLiteral("調教"));
    for (int h = 1; h <= n; ++h) {
        grid.style(h, OddsColJockey).points = 9;
        grid.setText(h, OddsColFrame, QString::number(FrameOfHorse(h, n)));
        grid.style(h, OddsColFrame).back = HorseBackColour(h, n);
        grid.style(h, OddsColFrame).fore = HorseTextColour(h, n);
        grid.setText(h, OddsColHorse, QString::number(h));
        grid.setText(h, OddsColPopularity, kol.Ninki(h).trimmed());
        if (kol.Tan(h).trimmed() == kScratched) {
            fillScratched(grid, h);
            continue;
        }
        grid.style(h, OddsColPopularity).back = popularityColour(int(numericValue(kol.Ninki(h))));
        grid.setText(h, OddsColWin, kol.Tan(h));
        grid.setText(h, OddsColPlace, kol.FukL(h));
    }
}

} // namespace morv
