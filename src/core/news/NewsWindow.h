#pragma once

#include "News.h"
#include "NewsSource.h"
#include "racedata/jravan/JvanDen.h"

#include <QDate>
#include <QString>
#include <QStringList>

// The news window (frmNews): a meeting-day list, a race list, the header line of the shown race
// and the news grid. The model holds all of it and switches between the data sources; the window
// draws it and forwards the user's choices.
namespace morv {

struct Settings;

// Where the window opens on a screen of the given size, in twips.
struct NewsPlacement {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};
NewsPlacement NewsWindowPlacement(int screenWidthTwips, int screenHeightTwips);

inline constexpr int kNewsToolbarTwips = 615;
inline constexpr int kNewsDayListTwips = 1455;
inline constexpr int kNewsRaceListTwips = 855;
inline const QString kNewsHeaderFont = QStringLiteral("ＭＳ Ｐゴシック");
inline constexpr double kNewsHeaderPoints = 11.25;

class NewsWindow {
  public:
    // The window as it opens on the source of the settings' NewsType: its meeting days listed,
    // no race. `today` dates the horses' ages. The settings stay the caller's and are read at
    // every listing.
    NewsWindow(const Settings& settings, QDate today);

    // Lists the meeting days of `source`, which becomes the window's: the caption names it, the
    // day list holds "開催馬場" and the stems in date order, item 0 chosen.
    void List_Meetings(NewsSource source);
    // Lists the races of the chosen day: "発走", then each race number in two full-width
    // characters; the per-race tables are those of the day.
    void List_Races();
    // Shows race `index` (1-based record of the day's race file) of meeting day `stem`.
    void Show_Race(NewsSource source, const QString& stem, int index);

    // The user's choices, as the lists' clicks and the menus give them: the item becomes the
    // chosen one. Choosing a day lists its races; choosing a race shows it. Nothing more happens
    // without a day chosen, and item 0 of the race list shows nothing.
    void chooseDay(int item);
    void chooseRace(int item);
    // The race above or below the chosen one in the race list, chosen as a click would; nothing
    // happens at either end of the list or with "発走" chosen.
    void previousRace();
    void nextRace();
    // The pop-up menu of the grid appears only over runner rows.
    bool popUpAllowed() const { return page.grid.hasDataRows(); }
    // The window closes: the per-race tables are dropped.
    void close() { m_tables.clearTables(); }

    NewsSource source() const { return m_source; }
    const QStringList& dayItems() const { return m_days; }
    int dayItem() const { return m_dayItem; }
    const QStringList& raceItems() const { return m_races; }
    int raceItem() const { return m_raceItem; }
    const RaceCardState& raceTables() const { return m_tables; }

    QString caption;
    NewsPage page;

  private:
    const Settings& m_settings;
    QDate m_today;
    NewsSource m_source;
    QStringList m_days;
    int m_dayItem = 0;
    QStringList m_races;
    int m_raceItem = 0;
    RaceCardState m_tables;
};

} // namespace morv
