#pragma once

#include "app/Grid.h"

#include <QDate>
#include <QString>

// The news builder: fills the news window's header line and grid with one race of a meeting day,
// each runner with its pedigree, current odds, records and last five races.
namespace morv {

class JvanDen;
class KolDen;
struct KolNewsOdds;

// What the news window shows of a race.
struct NewsPage {
    QString headerText; // label, kind, class, name and grade of the race
    Grid grid;
};

// Where the builder reads: the JRA-VAN and KOL data folders, the PAT odds folder and today's date
// (the JRA-VAN horses' ages count from it).
struct NewsFiles {
    QString jvanDir;
    QString kolDir;
    QString oddsDir;
    QDate today;
};

class News {
  public:
    News(NewsPage& page, NewsFiles files) : m_page(page), m_files(std::move(files)) {}

    // Fills the page with the JRA-VAN race loaded in `den` of meeting day `stem`: `before` is the
    // number of runners of the day's earlier races (whose horse records come first in the day's
    // horse file), `count` that of this race. Best effort: a missing or short file leaves its
    // columns empty and the rest is still filled.
    void Jvan_News(const JvanDen& den, const QString& stem, int before, int count);
    // The same for the KOL race loaded in `den`, with the race's KOL odds: each row's runner
    // record (".de2") becomes the current runner of `den` as its horse record is read.
    void Kol_News(KolDen& den, const KolNewsOdds& odds, const QString& stem, int before, int count);

  private:
    NewsPage& m_page;
    NewsFiles m_files;
};

} // namespace morv
