#include "KolListHead.h"

#include "app/Width.h"
#include "NinkiWindow.h"
#include "OddsWindow.h"
#include "racedata/kol/Kolodz.h"

namespace morv {

void setKolListHead(NinkiWindow& list, const Kolodz& kol, const OddsWindow& odds, QString caption,
                    int widthTwips, int heightTwips) {
    list.caption = std::move(caption);
    list.widthTwips = widthTwips;
    list.heightTwips = heightTwips;
    list.panels = {kol.Baba(), width::widen(QString::number(odds.currentRace())) + u'R', QString(),
                   kol.MaeuriTime()};
}

} // namespace morv
