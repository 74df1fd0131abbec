#pragma once

#include <QString>

// What every PAT list of the list window shares: the need for odds and the head of the window
// (caption, size, status panels).
namespace morv {

class NinkiWindow;
class OddsWindow;
class RaceContext;

// Whether the race's bracket or quinella odds were read, for a race of 1 to 18 runners.
bool hasPairOdds(const RaceContext& loaded, int runners);

// The meeting text of the odds files: that of the bracket odds, or of the quinella odds when
// only they were read.
QString oddsDateCaption(const RaceContext& loaded);

// The height of the wheel list for n runners: a row less for each runner below 18.
int wheelListHeight(int n);

// Caption and size of the window, and its status panels: venue, race, post time, odds time.
void setListHead(NinkiWindow& list, const RaceContext& loaded, const OddsWindow& odds,
                 QString caption, int widthTwips, int heightTwips);

} // namespace morv
