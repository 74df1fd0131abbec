#include "News.h"

#include "app/TextLayout.h"
#include "app/TextValue.h"
#include "app/Width.h"
#include "NewsGrid.h"
#include "NewsRace.h"
#include "NewsRows.h"
#include "pat/RaceOdds.h"
#include "racedata/jravan/JvanDen.h"
#include "racedata/jravan/JvanFiles.h"
#include "racedata/jravan/JvanUma.h"
#include "views/RankColours.h"

#include <optional>

namespace morv {
namespace {

QString headerText(const JvanDen& den) {
    return u' ' + den.Label() + QStringLiteral("  ") + den.Syubetu() + u' ' + den.Joken() + u' ' +
           den.RaceName() + u' ' + den.Grade();
}

QString horseText(const JvanUma& uma, const QDate& today) {
    return uma.Ketto(0) + u' ' + uma.Kigo() + kNewsLineBreak + width::widen(uma.Bamei()) +
           kNewsLineBreak + uma.Ketto(1) + u' ' + uma.Sex() + uma.Age(today) + kNewsLineBreak +
           uma.Ketto(2) + u' ' + uma.Banusi();
}

// Win and place odds and popularity; a scratched horse shows only its mark, uncoloured.
void fillOdds(Grid& grid, int r, const pWak& wak) {
    const QString win = wak.Tan(r);
    if (win.trimmed() == kNewsScratched) {
        grid.setText(r, NewsColOdds, win);
        return;
    }
    grid.setText(r, NewsColOdds,
                 win + kNewsLineBreak + wak.FukL(r) + kNewsLineBreak + QStringLiteral("  (") +
                     RightAlign(wak.Ninki(r), AlignMode::Numeric, 2) + u')');
    grid.style(r, NewsColOdds).back = topThreeColour(integerValue(wak.Ninki(r).trimmed()));
}

QString trainerText(const JvanUma& uma, const JvanDen& den, int r, const NewsRace& race) {
    return uma.Keiro() + u'(' + den.Teki(r - 1) + u')' + kNewsLineBreak + den.Kisi(r - 1) + u' ' +
           den.Kinryo(r - 1) + kNewsLineBreak + uma.Turf(race.surface) + kNewsLineBreak +
           uma.OmoBaba(race.surface, race.jump);
}

QString recordsText(const JvanUma& uma, const NewsRace& race) {
    return uma.Total() + kNewsLineBreak + uma.KyoriSeiseki(race.distance) + kNewsLineBreak +
           uma.SibaDirtRight() + kNewsLineBreak + uma.SibaDirtLeft();
}

void fillPastRaces(Grid& grid, int r, const JvanUma& uma) {
    for (int k = 0; k < 5; ++k) {
        grid.setText(r, NewsColLastRace + k, uma.Sei_Info(k));
        if (const std::optional<Rgb> colour = NewsFinishColour(uma.SeiKakutei(k)))
            grid.style(r, NewsColLastRace + k).back = colour;
    }
}

} // namespace

void News::Jvan_News(const JvanDen& den, const QString& stem, int before, int count) {
    m_page.headerText = headerText(den);
    // No folder set is no odds, not the working folder's.
    const RaceOdds odds = m_files.oddsDir.isEmpty()
                              ? RaceOdds{}
                              : RaceOdds::load(m_files.oddsDir, den.PatName(), true);

    Grid& grid = m_page.grid;
    SetUpNewsRows(grid, count);
    for (int r = 1; r <= count; ++r)
        FillNewsNumber(grid, r, den.Wak(r - 1));
    const NewsRace race{den.SibaDirt(), den.HeichiJump(), den.Kyori()};
    SetNewsRaceHeaders(grid, race.surface, race.distance);

    const auto horses = ReadJvanHorses(m_files.jvanDir, stem, before + 1, count);
    if (!horses)
        return;
    JvanUma uma;
    // Rows past the end of a short horse file stay empty.
    for (int r = 1; r <= count && std::size_t(r) <= horses->size(); ++r) {
        uma.setHorse(horses->at(std::size_t(r - 1)));
        grid.setText(r, NewsColHorse, horseText(uma, m_files.today));
        if (odds.wak.WakLoaded())
            fillOdds(grid, r, odds.wak);
        grid.setText(r, NewsColTrainer, trainerText(uma, den, r, race));
        grid.setText(r, NewsColRecords, recordsText(uma, race));
        fillPastRaces(grid, r, uma);
    }
}

} // namespace morv
