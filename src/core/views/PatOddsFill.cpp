#include "PatOddsFill.h"

#include "app/TextValue.h"
#include "app/Vocabulary.h"
#include "app/Width.h"
#include "OddsWindow.h"
#include "pat/RaceContext.h"
#include "racedata/jravan/JvanDen.h"
#include "racedata/jravan/JvanStem.h"
#include "RankColours.h"
#include "ResultsPanel.h"

namespace morv {
namespace {

constexpr Rgb kRed{0xFF, 0x00, 0x00};
constexpr Rgb kBlue{0x00, 0x00, 0xFF};
const QString kScratched = QStringLiteral("ﾄﾘｹｼ");

void fillRaceCard(Grid& grid, int row, int h, const pDen& den) {
    grid.setText(row, OddsColName, den.Bamei(h));
    grid.setText(row, OddsColJockey, den.Kisi(h));
    grid.setText(row, OddsColCarried, den.Kinryou(h));
}

// The JRA-VAN meeting day of the odds: venue name and date in 8 digits.
QString jvanStem(const pWak& wak) {
    return JvanStem(wak.Baba().trimmed(), wak.Nendo(), integerValue(wak.Tuki()),
                    integerValue(wak.Hizuke()));
}

void fillOdds(Grid& grid, int row, int h, const RaceContext& loaded) {
    const pWak& wak = loaded.wak();
    if (wak.Tan(h).trimmed() == kScratched) {
        grid.setText(row, OddsColWin, kScratched);
        grid.setText(row, OddsColPlace, kScratched);
        if (loaded.den().DenLoaded()) {
            grid.style(row, OddsColName).fore = kRed;
            grid.style(row, OddsColName).strike = true;
        }
    } else {
        grid.setText(row, OddsColWin,
                     numericValue(wak.Tan(h)) == 0 ? QStringLiteral("999.9") : wak.Tan(h));
        grid.setText(row, OddsColPlace,
                     numericValue(wak.FukL(h)) == 0 ? QStringLiteral("99.9") : wak.FukL(h));
    }
    grid.setText(row, OddsColPopularity, wak.Ninki(h));
    grid.style(row, OddsColPopularity).back = popularityColour(int(numericValue(wak.Ninki(h))));
}

void fillWeights(Grid& grid, int row, int h, const pTkg& tkg) {
    const double change = numericValue(tkg.PlsMns(h) + tkg.Zogen(h));
    if (change >= 10 && change <= 99)
        grid.style(row, OddsColChange).fore = kBlue;
    if (change <= -10 && change >= -99)
        grid.style(row, OddsColChange).fore = kRed;
    if (grid.text(row, OddsColPlace) == kScratched)
        return;
    const QString sign = tkg.PlsMns(h);
    grid.setText(row, OddsColChange, sign == u"初" ? sign : sign + tkg.Zogen(h));
    grid.setText(row, OddsColBody, tkg.Batai(h));
}

} // namespace

void PatOdds_Load(OddsWindow& window, int race, const RaceContext& loaded) {
    const int n = loaded.RunnerCount();
    if (n == 0)
        return;
    const pWak& wak = loaded.wak();
    window.caption = wak.DateCaption();
    window.heightTwips = OddsWindowHeightTwips(n);
    window.panels = {wak.Baba().trimmed(),
                     width::widen(QString::number(race)) + u'R',
                     loaded.den().DenLoaded() ? loaded.den().StartTime() : QString(),
                     wak.GetOddsTime(),
                     wak.Joken(),
                     wak.Racemei()};
    Grid& grid = window.raceGrid;
    grid.cutToHeader();
    grid.setRowCount(n + 1);
    for (int h = 1; h <= n; ++h) {
        grid.setText(h, OddsColFrame, QString::number(FrameOfHorse(h, n)));
        grid.style(h, OddsColFrame).back = HorseBackColour(h, n);
        grid.style(h, OddsColFrame).fore = HorseTextColour(h, n);
        grid.setText(h, OddsColHorse, QString::number(h));
        grid.style(h, OddsColJockey).points = 9;
        if (loaded.den().DenLoaded())
            fillRaceCard(grid, h, h, loaded.den());
        if (wak.WakLoaded())
            fillOdds(grid, h, h, loaded);
        if (loaded.tkg().TkgLoaded())
            fillWeights(grid, h, h, loaded.tkg());
    }
    if (!loaded.den().DenLoaded())
        JvanDen(loaded.jvanDir())
            .Jvan_Load(jvanStem(wak), race, grid, {OddsColName, OddsColJockey, OddsColCarried});
    Sei_Viewer(loaded, n, grid, window.sidePanel);
}

} // namespace morv
