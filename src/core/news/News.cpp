#include "News.h"

#include "app/TextLayout.h"
#include "app/TextValue.h"
#include "app/Vocabulary.h"
#include "app/Width.h"
#include "NewsGrid.h"
#include "pat/RaceOdds.h"
#include "racedata/jravan/JvanDen.h"
#include "racedata/jravan/JvanFiles.h"
#include "racedata/jravan/JvanUma.h"
#include "views/RankColours.h"

#include <optional>

namespace morv {
namespace {

const QString kCrLf = QStringLiteral("\r\n");
const QString kScratched = QStringLiteral("ﾄﾘｹｼ");
constexpr double kNumberPoints = 10.25;

// What every runner's row takes from the race.
struct RaceFacts {
    QString surface;  // SibaDirt
    QString jump;     // HeichiJump
    QString distance; // Kyori
};

// The colours of a past race by its finishing position.
std::optional<Rgb> finishColour(QStringView position) {
    switch (integerValue(position)) {
    case 1:
        return Rgb{0xC0, 0xFF, 0xFF};
    case 2:
        return Rgb{0xFF, 0xFF, 0xC0};
    case 3:
        return Rgb{0xE0, 0xE0, 0xE0};
    default:
        return std::nullopt;
    }
}

QString headerText(const JvanDen& den) {
    return u' ' + den.Label() + QStringLiteral("  ") + den.Syubetu() + u' ' + den.Joken() + u' ' +
           den.RaceName() + u' ' + den.Grade();
}

void fillNumber(Grid& grid, int r, const JvanDen& den) {
    const int frame = integerValue(den.Wak(r - 1));
    CellStyle& style = grid.style(r, NewsColNumber);
    style.points = kNumberPoints;
    style.back = FrameBackColour(frame);
    style.fore = FrameTextColour(frame);
    grid.setText(r, NewsColNumber, QString::number(r));
}

QString horseText(const JvanUma& uma, const QDate& today) {
    return uma.Ketto(0) + u' ' + uma.Kigo() + kCrLf + width::widen(uma.Bamei()) + kCrLf +
           uma.Ketto(1) + u' ' + uma.Sex() + uma.Age(today) + kCrLf + uma.Ketto(2) + u' ' +
           uma.Banusi();
}

// Win and place odds and popularity; a scratched horse shows only its mark, uncoloured.
void fillOdds(Grid& grid, int r, const pWak& wak) {
    const QString win = wak.Tan(r);
    if (win.trimmed() == kScratched) {
        grid.setText(r, NewsColOdds, win);
        return;
    }
    grid.setText(r, NewsColOdds,
                 win + kCrLf + wak.FukL(r) + kCrLf + QStringLiteral("  (") +
                     RightAlign(wak.Ninki(r), AlignMode::Numeric, 2) + u')');
    grid.style(r, NewsColOdds).back = topThreeColour(integerValue(wak.Ninki(r).trimmed()));
}

QString trainerText(const JvanUma& uma, const JvanDen& den, int r, const RaceFacts& race) {
    return uma.Keiro() + u'(' + den.Teki(r - 1) + u')' + kCrLf + den.Kisi(r - 1) + u' ' +
           den.Kinryo(r - 1) + kCrLf + uma.Turf(race.surface) + kCrLf +
           uma.OmoBaba(race.surface, race.jump);
}

QString recordsText(const JvanUma& uma, const RaceFacts& race) {
    return uma.Total() + kCrLf + uma.KyoriSeiseki(race.distance) + kCrLf + uma.SibaDirtRight() +
           kCrLf + uma.SibaDirtLeft();
}

void fillPastRaces(Grid& grid, int r, const JvanUma& uma) {
    for (int k = 0; k < 5; ++k) {
        grid.setText(r, NewsColLastRace + k, uma.Sei_Info(k));
        if (const std::optional<Rgb> colour = finishColour(uma.SeiKakutei(k)))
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
    grid.scrollBars = ScrollBars::Both;
    grid.cutToHeader();
    grid.setRowCount(count + 1);
    for (int r = 1; r <= count; ++r) {
        grid.setRowTwips(r, kNewsRunnerRowTwips);
        fillNumber(grid, r, den);
    }
    const RaceFacts race{den.SibaDirt(), den.HeichiJump(), den.Kyori()};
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
