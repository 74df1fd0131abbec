#include "KolRaceCardFill.h"

#include "app/Grid.h"
#include "app/TextValue.h"
#include "OddsWindow.h"
#include "racedata/kol/KolDayFiles.h"
#include "racedata/kol/KolDen.h"

namespace morv {

void Kol_Den(Grid& raceGrid, const QString& kolDir, const QString& stem, int start, int n) {
    const auto runners = ReadKolRunners(kolDir, stem, start + 1, n);
    if (!runners)
        return;
    KolDen den(kolDir);
    int row = 0;
    for (const FixedRecord& runner : *runners) {
        if (++row >= raceGrid.rowCount())
            break;
        den.setRunner(runner);
        for (int c = OddsColName; c <= OddsColChange; ++c)
            raceGrid.style(row, c).points = 10;
        raceGrid.setText(row, OddsColName, den.Bamei());
        raceGrid.setText(row, OddsColJockey, den.Kisi());
        raceGrid.setText(row, OddsColCarried, numberText(numericValue(den.Kinryo())));
        raceGrid.setText(row, OddsColBody, den.Yosou());
        raceGrid.setText(row, OddsColChange, den.Chokyo());
    }
}

} // namespace morv
