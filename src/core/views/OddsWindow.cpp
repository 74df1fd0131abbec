#include "OddsWindow.h"

#include "accounts/NoteBetText.h"
#include "accounts/RaceVotePanel.h"
#include "app/Settings.h"
#include "app/StatusPanel.h"
#include "app/TextValue.h"
#include "app/Width.h"
#include "BetLines.h"
#include "KolOddsFill.h"
#include "KolRaceCardFill.h"
#include "pat/MeetingInfo.h"
#include "pat/RaceContext.h"
#include "PatOddsFill.h"
#include "racedata/kol/KolOddsFile.h"
#include "racedata/kol/Kolodz.h"
#include "ResultsPanel.h"

namespace morv {

int OddsWindowHeightTwips(int runners) {
    if (runners >= 1 && runners <= 11)
        return 5100;
    if (runners >= 12 && runners <= 17)
        return 6380 - (18 - runners) * kGridRowTwips;
    return 6375;
}
namespace {

constexpr int kNarrowScreenTwips = 10725;
constexpr int kOpeningHeightTwips = 6375;

struct RaceColumn {
    QString header;
    int widthTwips;
    HAlign align;
};

const std::array<RaceColumn, 10>& raceColumns() {
    static const std::array<RaceColumn, 10> columns{{
        {QStringLiteral("枠"), 400, HAlign::Centre},
        {QStringLiteral("馬"), 400, HAlign::Centre},
        {QStringLiteral("馬名"), 1700, HAlign::Left},
        {QStringLiteral("騎手"), 860, HAlign::Centre},
        {QStringLiteral("斤量"), 550, HAlign::Centre},
        {QStringLiteral("馬体"), 550, HAlign::Centre},
        {QStringLiteral("±"), 560, HAlign::Centre},
        {QStringLiteral("単勝"), 800, HAlign::Right},
        {QStringLiteral("複勝"), 800, HAlign::Right},
        {QStringLiteral("人気"), 500, HAlign::Centre},
    }};
    return columns;
}

void setUpRaceGrid(Grid& grid) {
    grid.headerPoints = 9;
    grid.scrollBars = ScrollBars::None;
    for (int c = 0; c < grid.columnCount(); ++c) {
        const RaceColumn& column = raceColumns()[std::size_t(c)];
        grid.setText(0, c, column.header);
        grid.column(c) = {column.widthTwips, column.align};
    }
}

bool isMarkColour(const std::optional<Rgb>& back) {
    return back == kSelectedHorseColour || back == kHighlightColour || back == kSelectedOddsColour;
}

} // namespace

const std::array<OddsButton, kOddsButtonCount>& oddsButtons() {
    static const std::array<OddsButton, kOddsButtonCount> buttons{{
        {QStringLiteral("枠"), QStringLiteral("枠連")},
        {QStringLiteral("馬"), QStringLiteral("馬連")},
        {QStringLiteral("ワ"), QStringLiteral("ワイド")},
        {QStringLiteral("成"), QStringLiteral("成績")},
        {QStringLiteral("券"), QStringLiteral("勝馬投票券")},
        {QStringLiteral("閉じる"), QStringLiteral("閉じる")},
    }};
    return buttons;
}

const std::vector<SortMenuItem>& oddsSortMenu() {
    static const std::vector<SortMenuItem> items{
        {0, QStringLiteral("単勝"), OddsColWin},     {1, QStringLiteral("複勝"), OddsColPlace},
        {3, QStringLiteral("馬体重"), OddsColBody},  {4, QStringLiteral("馬体増減"), OddsColChange},
        {5, QStringLiteral("斤量"), OddsColCarried}, {7, QStringLiteral("馬名"), OddsColName},
        {8, QStringLiteral("騎手"), OddsColJockey},  {9, QStringLiteral("馬番"), OddsColHorse},
    };
    return items;
}

std::vector<StatusPanel> oddsStatusPanels(const std::array<QString, 6>& texts) {
    const std::vector<int> widths = twipsFromText(u"0800,0600,1200,1200,2400,2400");
    std::vector<StatusPanel> panels;
    for (std::size_t i = 0; i < texts.size(); ++i)
        panels.push_back({texts[i], widths[i], i < 4 ? HAlign::Centre : HAlign::Left});
    return panels;
}

OddsWindow::OddsWindow(const Settings& settings, int screenWidthTwips)
    : m_oddsType(settings.OddsType) {
    const bool narrowScreen = screenWidthTwips <= kNarrowScreenTwips;
    widthTwips = narrowScreen ? 9600 : kNarrowScreenTwips;
    heightTwips = kOpeningHeightTwips;
    caption = QStringLiteral("出馬表");
    setUpRaceGrid(raceGrid);
    VotePanelHeader(sidePanel);
    sidePanel.scrollBars = narrowScreen ? ScrollBars::Both : ScrollBars::Vertical;
}

void OddsWindow::fillVenues(const Settings& settings, const MeetingTable& meetings,
                            const QStringList& kolDays) {
    m_oddsType = settings.OddsType;
    m_kolDir = settings.KolDir;
    m_venues = {QStringLiteral("開催馬場")};
    if (m_oddsType == 0)
        for (const MeetingInfo& meeting : meetings.meetings)
            m_venues << meeting.name;
    else
        m_venues << kolDays;
    setUpRaceGrid(raceGrid);
    m_venueIndex = 0;
    clearRace();
    m_raceEnabled.fill(false);
}

void OddsWindow::chooseVenue(int index, const MeetingTable& meetings) {
    m_venueIndex = index >= 0 && index < m_venues.size() ? index : 0;
    clearRace();
    m_raceEnabled.fill(false);
    if (m_venueIndex == 0)
        return;
    if (m_oddsType != 0) {
        for (int r : KolOddsRaces(m_kolDir, venueName()))
            if (r >= 1 && r <= kRacesPerMeeting)
                m_raceEnabled[std::size_t(r - 1)] = true;
        return;
    }
    // The meeting day of the item, looked up by name in the table read anew.
    for (const MeetingInfo& meeting : meetings.meetings)
        if (meeting.name == venueName())
            for (int r = 1; r <= kRacesPerMeeting; ++r)
                m_raceEnabled[std::size_t(r - 1)] = meeting.race(r).status != kRaceStatusNone;
}

int OddsWindow::spunVenue(int step) const {
    const int last = int(m_venues.size()) - 1;
    if (last < 1)
        return -1;
    int next = m_venueIndex + step;
    if (next > last)
        next = 1;
    if (next < 1)
        next = last;
    return next;
}

QString OddsWindow::venueName() const {
    return m_venueIndex > 0 ? m_venues.at(m_venueIndex) : QString();
}

void OddsWindow::clearRace() {
    m_raceShown = false;
    m_runners = 0;
    raceGrid.cutToHeader();
    sidePanel.cutToHeader();
}

void OddsWindow::showRace(int race, const RaceContext& loaded) {
    m_race = race;
    sidePanel.cutToHeader();
    if (m_oddsType != 0)
        return;
    m_runners = loaded.RunnerCount();
    if (m_runners == 0)
        return;
    m_raceShown = true;
    PatOdds_Load(*this, race, loaded);
}

void OddsWindow::showKolRace(int race, const Kolodz& kol) {
    m_race = race;
    sidePanel.cutToHeader();
    m_runners = kol.RunnerCount();
    if (m_runners == 0)
        return;
    m_raceShown = true;
    KolOdds_Load(*this, kol);
    Kol_Den(raceGrid, m_kolDir, venueName(), kol.RunnersBefore(), m_runners);
}

void OddsWindow::showResults(const RaceContext& loaded) {
    Sei_Viewer(loaded, m_runners, raceGrid, sidePanel);
}

bool OddsWindow::showVotes(const VotePanelSources& sources) {
    const pWak& wak = sources.loaded.wak();
    if (m_venueIndex == 0 || !wak.WakLoaded())
        return false;
    QString saleKind;
    for (const MeetingInfo& meeting : sources.meetings.meetings)
        if (meeting.name == venueName())
            saleKind = meeting.saleKind;
    RaceVotePanel(sidePanel, sources, wak.Baba(), integerValue(wak.Race()), saleKind);
    return true;
}

void OddsWindow::showVotesUnlessResult(const VotePanelSources& sources) {
    if (m_oddsType == 0 && !sources.loaded.sei().SeiLoaded())
        showVotes(sources);
}

bool OddsWindow::buttonEnabled(int button) const {
    if (button == kOddsButtonCount - 1)
        return true;
    if (button == 1 || button == 2)
        return pairKindsEnabled();
    // The KOL odds have neither results nor the user's votes: 成績 and 券 stay off.
    if (button == 3 || button == 4)
        return m_raceShown && m_oddsType == 0;
    return m_raceShown;
}

GridPress OddsWindow::press(int row, int column, MouseButton button) {
    if (!raceGrid.hasDataRows())
        return GridPress::Nothing;
    if (row == 0) {
        sortBy(column);
        return GridPress::Sorted;
    }
    if (row >= raceGrid.rowCount() || column < 1 || column >= raceGrid.columnCount() ||
        !isMarkableText(raceGrid.text(row, column)))
        return GridPress::Nothing;
    if (button == MouseButton::Right)
        return GridPress::PopUpOddsMenu;
    toggleMarks(row, column);
    return GridPress::MarksChanged;
}

void OddsWindow::toggleMarks(int row, int column) {
    if (isMarkColour(raceGrid.style(row, column).back)) {
        clearMark(raceGrid, row, column);
        return;
    }
    CellStyle& horse = raceGrid.style(row, OddsColHorse);
    horse.back = kSelectedHorseColour;
    horse.bold = true;
    for (int c = OddsColName; c <= OddsColChange; ++c)
        raceGrid.style(row, c).back = kHighlightColour;
    for (int c : {int(OddsColWin), int(OddsColPlace)})
        raceGrid.style(row, c).back = kSelectedOddsColour;
}

bool OddsWindow::opensWheelOnDoubleClick(int row, int column) const {
    return m_venueIndex > 0 && raceGrid.hasDataRows() && row >= 1 && row < raceGrid.rowCount() &&
           column == OddsColPopularity && isMarkableText(raceGrid.text(row, column));
}

void OddsWindow::sortBy(int column) {
    raceGrid.sortAscending(column);
}

int OddsWindow::horseOfRow(int row) const {
    if (row < 1 || row >= raceGrid.rowCount())
        return 0;
    return int(numericValue(raceGrid.text(row, OddsColHorse)));
}

QString OddsWindow::raceText() const {
    return width::narrow(panels[1]);
}

bool OddsWindow::addBetLines(NoteBetText& note, QStringView stake) {
    return AppendBetLines(note, caption, takeWinPlaceLines(raceGrid, raceText(), stake));
}

} // namespace morv
