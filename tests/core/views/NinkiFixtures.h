#pragma once

#include "../oddsload/OddsFolderTest.h"
#include "app/Settings.h"
#include "app/TextValue.h"
#include "pat/RaceContext.h"
#include "views/NinkiWindow.h"
#include "views/OddsWindow.h"

#include <QFile>
#include <utility>

namespace morv::test {

// A race shown in the odds window from its files, and the list window beside it.
class NinkiTest : public OddsFolderTest {
  protected:
    static constexpr int kWideScreenTwips = 20000;

    // Writes the race's files, leaves out the quinella odds file when asked, and shows the race.
    void show(const PatRace& race, bool withQuinellaFile = true) {
        const PatRaceFilePaths files = write(race);
        if (!withQuinellaFile)
            QFile::remove(files.pairOdds);
        loaded.LoadPatRace(oddsDir(), patRaceKey(race));
        odds.showRace(race.race, loaded);
    }
    int runners() const { return loaded.RunnerCount(); }

    // Selects the horses in the odds window as a left press on their number does.
    void select(std::initializer_list<int> horses) {
        for (int row = 1; row < odds.raceGrid.rowCount(); ++row)
            for (int horse : horses)
                if (odds.horseOfRow(row) == horse)
                    odds.press(row, OddsColHorse, MouseButton::Left);
    }

    // The texts of a list column, data rows only.
    QStringList column(int c) const {
        QStringList texts;
        for (int row = 1; row < list.grid.rowCount(); ++row)
            texts << list.grid.text(row, c);
        return texts;
    }

    RaceContext loaded;
    OddsWindow odds{Settings(), kWideScreenTwips};
    NinkiWindow list;
};

// The horses of a pair text (" 3-12", "1-2"), smaller first; {0, 0} for no pair.
inline std::pair<int, int> pairOf(const QString& text) {
    const QStringList parts = text.split(u'-');
    if (parts.size() != 2)
        return {0, 0};
    const int a = integerValue(parts[0]);
    const int b = integerValue(parts[1]);
    return {std::min(a, b), std::max(a, b)};
}

} // namespace morv::test
