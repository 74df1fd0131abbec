#include "NewsWindow.h"

#include "app/Settings.h"
#include "app/TextLayout.h"
#include "app/Width.h"
#include "KolNewsOdds.h"
#include "MeetingDays.h"
#include "NewsGrid.h"
#include "racedata/kol/KolDen.h"
#include "racedata/kol/Kolodz.h"

namespace morv {
namespace {

const QString kNoDay = QStringLiteral("開催馬場");
const QString kNoRace = QStringLiteral("発走");
constexpr int kRacesPerDay = 12;

} // namespace

NewsPlacement NewsWindowPlacement(int screenWidthTwips, int screenHeightTwips) {
    return {1, screenHeightTwips * 5 / 100, screenWidthTwips * 90 / 100,
            screenHeightTwips * 80 / 100};
}

NewsWindow::NewsWindow(const Settings& settings, QDate today)
    : page{QString(), NewsGrid(NewsSourceOf(settings.NewsType))}, m_settings(settings),
      m_today(today), m_source(NewsSourceOf(settings.NewsType)), m_races{kNoRace} {
    List_Meetings(m_source);
}

void NewsWindow::List_Meetings(NewsSource source) {
    m_source = source;
    caption = NewsSourceName(source);
    m_days = QStringList{kNoDay} +
             ListMeetingDays(NewsDataFolder(m_settings, source), NewsDayPattern(source));
    m_dayItem = 0;
}

void NewsWindow::List_Races() {
    m_races = QStringList{kNoRace};
    m_raceItem = 0;
    // A day whose race file is gone lists no race rather than those of the day before.
    m_tables.clearTables();
    const QString stem = m_days.value(m_dayItem);
    if (m_source == NewsSource::Kol)
        KolDen(m_settings.KolDir, m_tables).Den1_Tosu(stem);
    else
        JvanDen(m_settings.JvanDir, m_tables).Den_Tosu(stem);
    for (int r = 1; r <= kRacesPerDay; ++r)
        if (const int race = m_tables.raceNumber(r); race != 0)
            m_races.append(width::widen(RightAlign(QString::number(race), AlignMode::AsIs, 2)));
}

void NewsWindow::Show_Race(NewsSource source, const QString& stem, int index) {
    News news(page, {m_settings.JvanDir, m_settings.KolDir, m_settings.OddsDir, m_today});
    const int before = m_tables.runnerTotal(index - 1);
    if (source == NewsSource::Kol) {
        KolDen den(m_settings.KolDir);
        den.Den1_News(stem, index);
        Kolodz kolodz;
        // No folder set is no odds, not the working folder's.
        if (!m_settings.KolDir.isEmpty())
            kolodz.Kol_Info(m_settings.KolDir, stem, index);
        news.Kol_News(den, KolNewsOddsOf(kolodz), stem, before, den.RunnerCount());
        return;
    }
    JvanDen den(m_settings.JvanDir);
    den.Den_News(stem, index);
    news.Jvan_News(den, stem, before, den.RunnerCount());
}

void NewsWindow::chooseDay(int item) {
    m_dayItem = item;
    if (item >= 1 && item < m_days.size())
        List_Races();
}

void NewsWindow::chooseRace(int item) {
    m_raceItem = item;
    if (m_dayItem >= 1 && m_dayItem < m_days.size() && item >= 1 && item < m_races.size())
        Show_Race(m_source, m_days.at(m_dayItem), item);
}

void NewsWindow::previousRace() {
    if (m_raceItem >= 2)
        chooseRace(m_raceItem - 1);
}

void NewsWindow::nextRace() {
    if (m_raceItem + 1 < m_races.size())
        chooseRace(m_raceItem + 1);
}

} // namespace morv
