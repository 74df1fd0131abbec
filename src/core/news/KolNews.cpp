// The KOL half of the news builder: News::Kol_News.
#include "News.h"

#include "app/TextLayout.h"
#include "app/TextValue.h"
#include "app/Width.h"
#include "KolNewsOdds.h"
#include "NewsGrid.h"
#include "NewsRace.h"
#include "NewsRows.h"
#include "racedata/kol/KolDayFiles.h"
#include "racedata/kol/KolDen.h"
#include "racedata/kol/KolRunnerLayout.h"
#include "racedata/kol/KolUma.h"
#include "views/RankColours.h"

namespace morv {
namespace {

QString headerText(const KolDen& den) {
    return u' ' + den.Label() + QStringLiteral("  ") + den.AgeClass() + u' ' + den.Class() + u' ' +
           den.RaceName() + u' ' + den.Grade();
}

QString horseText(const KolUma& uma) {
    return uma.Ketto(1) + u' ' + uma.Kigo() + kNewsLineBreak + width::widen(uma.Bamei()) +
           kNewsLineBreak + uma.Ketto(2) + u' ' + uma.Sex() + uma.Age() + kNewsLineBreak +
           uma.Ketto(3) + u' ' + uma.Banusi();
}

// Win odds, the paper's forecast mark, popularity and training evaluations; a scratched horse
// shows only its mark. Coloured by popularity either way.
void fillOdds(Grid& grid, int r, const KolNewsOdds& odds, const KolDen& den) {
    const QString win = odds.Tan(r);
    if (win.trimmed() == kNewsScratched) {
        grid.setText(r, NewsColOdds, kNewsScratched);
    } else {
        const QString popularity =
            odds.loaded
                ? QStringLiteral("  (") + RightAlign(odds.Ninki(r), AlignMode::Numeric, 2) + u')'
                : QString();
        grid.setText(r, NewsColOdds,
                     RightAlign(win, AlignMode::Narrow, 6) + kNewsLineBreak + den.Yosou() +
                         kNewsLineBreak + popularity + kNewsLineBreak + den.Chokyo());
    }
    grid.style(r, NewsColOdds).back = topThreeColour(integerValue(odds.Ninki(r).trimmed()));
}

QString trainerText(const KolUma& uma, const KolDen& den, const NewsRace& race) {
    return uma.Keiro() + u'(' + uma.Teki() + u')' + kNewsLineBreak + den.Kisi() + u' ' +
           den.Kinryo() + kNewsLineBreak + uma.Turf(race.surface) + kNewsLineBreak +
           uma.OmoBaba(race.surface, race.jump);
}

QString recordsText(const KolUma& uma, const NewsRace& race) {
    return uma.Total() + kNewsLineBreak + uma.KyoriSeiseki(race.distance) + kNewsLineBreak +
           uma.SibaDirtRight() + kNewsLineBreak + uma.SibaDirtLeft();
}

void fillPastRaces(Grid& grid, int r, const KolUma& uma) {
    for (int k = 1; k <= 5; ++k) {
        const int column = NewsColLastRace + k - 1;
        grid.setText(r, column, uma.Sei_Info(k));
        if (const std::optional<Rgb> colour = NewsFinishColour(uma.SeiKakutei(k)))
            grid.style(r, column).back = colour;
    }
}

} // namespace

void News::Kol_News(KolDen& den, const KolNewsOdds& odds, const QString& stem, int before,
                    int count) {
    m_page.headerText = headerText(den);
    Grid& grid = m_page.grid;
    SetUpNewsRows(grid, count);
    for (int r = 1; r <= count; ++r)
        FillNewsNumber(grid, r, den.Wak(r));
    const NewsRace race{den.SibaDirt(), den.HeichiJump(), den.Kyori()};
    SetNewsRaceHeaders(grid, race.surface, race.distance);

    const auto horses = ReadKolHorses(m_files.kolDir, stem, before + 1, count);
    if (!horses)
        return;
    // Without the runner file the rows still show their horses, with blank runner fields.
    const auto runners = ReadKolRunners(m_files.kolDir, stem, before + 1, count);
    KolUma uma;
    // Rows past the end of a short horse file stay empty.
    for (int r = 1; r <= count && std::size_t(r) <= horses->size(); ++r) {
        uma.setHorse(horses->at(std::size_t(r - 1)));
        den.setRunner(runners && std::size_t(r) <= runners->size()
                          ? runners->at(std::size_t(r - 1))
                          : FixedRecord(QByteArray(), kol_runner::kLength));
        grid.setText(r, NewsColHorse, horseText(uma));
        fillOdds(grid, r, odds, den);
        grid.setText(r, NewsColTrainer, trainerText(uma, den, race));
        grid.setText(r, NewsColRecords, recordsText(uma, race));
        fillPastRaces(grid, r, uma);
    }
}

} // namespace morv
