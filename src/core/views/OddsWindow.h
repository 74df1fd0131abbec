#pragma once

#include "app/Grid.h"

#include <array>
#include <QString>
#include <QStringList>

// The odds window (frmOdds): one race of one meeting day with every runner's odds, popularity
// and weights, and a side panel with the result or the user's votes. The model holds everything
// the window shows; the window draws it and forwards clicks.
namespace morv {

// The odds window's height for a race of `runners`: room for every row, up to 18.
int OddsWindowHeightTwips(int runners);

struct MeetingTable;
struct NoteBetText;
class Kolodz;
class RaceContext;
struct Settings;
struct VotePanelSources;

// The race grid's columns.
enum OddsColumn {
    OddsColFrame = 0,
    OddsColHorse,
    OddsColName,
    OddsColJockey,
    OddsColCarried, // weight carried
    OddsColBody,    // body weight
    OddsColChange,  // body weight change
    OddsColWin,
    OddsColPlace,
    OddsColPopularity,
};

// The odds of the matrix window: 0 枠連, 1 馬連, 2 ﾜｲﾄﾞL, 3 ﾜｲﾄﾞH.
enum class MatrixKind { Bracket = 0, Quinella = 1, WideLow = 2, WideHigh = 3 };

// Buttons Command1(0..5): 枠 馬 ワ 成 券 閉じる.
inline constexpr int kOddsButtonCount = 6;
struct OddsButton {
    QString caption;
    QString toolTip;
};
const std::array<OddsButton, kOddsButtonCount>& oddsButtons();

// The sort menu: item number and the column it sorts by.
struct SortMenuItem {
    int item;
    QString caption;
    int column;
};
const std::vector<SortMenuItem>& oddsSortMenu();

enum class MouseButton { Left, Right };

// What a press on the race grid did.
enum class GridPress { Nothing, Sorted, MarksChanged, PopUpOddsMenu };

class OddsWindow {
  public:
    // The window as it opens: `screenWidthTwips` decides its width.
    OddsWindow(const Settings& settings, int screenWidthTwips);

    // Fills the venue list for the settings' odds source: "開催馬場", then the meeting days: those
    // of the PAT meeting table, or for the KOL source `kolDays`, the stems of the odds files in
    // KolDir in date order. The race grid gets its own headers back.
    void fillVenues(const Settings& settings, const MeetingTable& meetings,
                    const QStringList& kolDays = {});
    // Chooses venue item `index` (0 = none): every race, both grids and the race buttons are
    // cleared; the races of the meeting day are enabled (for KOL, those its odds file holds).
    void chooseVenue(int index, const MeetingTable& meetings);
    // The item the spin control goes to (+1 down, -1 up), wrapping past the ends and never to
    // item 0; -1 when the list has no meeting day.
    int spunVenue(int step) const;
    // Shows race `race` from its loaded files (the readers of the chosen venue item's race).
    void showRace(int race, const RaceContext& loaded);
    // Shows race `race` from its loaded KOL odds with the day's KOL race card: no weights or
    // result.
    void showKolRace(int race, const Kolodz& kol);
    // Shows the result of the loaded race again (成績).
    void showResults(const RaceContext& loaded);
    // The race vote panel of the shown race (勝馬投票券): the user's accepted votes on the race
    // of the loaded odds, for the sale kind of the chosen meeting day. Only with a venue item
    // chosen and the win odds loaded; false when nothing was shown.
    bool showVotes(const VotePanelSources& sources);
    // After showRace with the PAT files: the side panel shows the votes when the race has no
    // result yet, so that it holds the result when there is one and the votes otherwise.
    void showVotesUnlessResult(const VotePanelSources& sources);

    GridPress press(int row, int column, MouseButton button);
    // Whether a double click on the cell opens the wheel list (popularity column).
    bool opensWheelOnDoubleClick(int row, int column) const;
    void sortBy(int column);
    // 買目追加: the marked win and place odds become bet lines in the NoteBet text.
    bool addBetLines(NoteBetText& note, QStringView stake);

    // The horse of a race grid row (column 1); 0 for none.
    int horseOfRow(int row) const;
    // The race text of status panel 2 in half-width form (11R).
    QString raceText() const;

    const QStringList& venueItems() const { return m_venues; }
    int venueIndex() const { return m_venueIndex; }
    QString venueName() const; // the chosen meeting day's name; "" for item 0
    int currentRace() const { return m_race; }
    int runners() const { return m_runners; }
    bool raceEnabled(int race) const { return m_raceEnabled.at(std::size_t(race - 1)); }
    bool buttonEnabled(int button) const;
    bool oddsMenuEnabled() const { return m_raceShown; }
    // 馬連 and ワイド (buttons and menu items) need nine runners or more.
    bool pairKindsEnabled() const { return m_raceShown && m_runners >= 9; }
    int oddsType() const { return m_oddsType; }

    QString caption;
    std::array<QString, 6> panels;
    int widthTwips = 0;
    int heightTwips = 0;
    Grid raceGrid{QStringLiteral("MSFlexGrid1"), 10};
    Grid sidePanel{QStringLiteral("MSFlexGrid2"), 5};
    MatrixKind matrixKind = MatrixKind::Bracket;

  private:
    void clearRace();
    void toggleMarks(int row, int column);

    QStringList m_venues;
    QString m_kolDir;
    int m_venueIndex = 0;
    int m_oddsType = 0;
    int m_race = 1;
    int m_runners = 0;
    bool m_raceShown = false;
    std::array<bool, 12> m_raceEnabled{};
};

// The status panels of the odds window: widths in twips and alignments.
std::vector<struct StatusPanel> oddsStatusPanels(const std::array<QString, 6>& texts);

} // namespace morv
