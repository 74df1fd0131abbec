#pragma once

#include <QString>

namespace morv {

class Kolodz;
class NinkiWindow;
class OddsWindow;

// Caption and size of the list window, and its status panels from the KOL odds: venue, race, no
// post time, the sale time.
void setKolListHead(NinkiWindow& list, const Kolodz& kol, const OddsWindow& odds, QString caption,
                    int widthTwips, int heightTwips);

} // namespace morv
