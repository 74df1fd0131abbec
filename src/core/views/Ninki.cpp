#include "Ninki.h"

#include "NinkiWindow.h"
#include "pat/RaceContext.h"

namespace morv {

bool stepWheel(NinkiWindow& list, int step, const RaceContext& loaded, const OddsWindow& odds) {
    const int n = loaded.RunnerCount();
    return Pat_Nagasi(list, loaded, odds, n, list.stepAxis(step, n));
}

bool wheelOnDoubleClick(NinkiWindow& list, int row, int column, const RaceContext& loaded,
                        const OddsWindow& odds) {
    const int axis = list.wheelAxisAt(row, column);
    return axis != 0 && Pat_Nagasi(list, loaded, odds, loaded.RunnerCount(), axis);
}

} // namespace morv
