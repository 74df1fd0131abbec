#include "CountLine.h"

#include "app/TextLayout.h"

namespace morv {

PlaceCounts SumCounts(const PlaceCounts& a, const PlaceCounts& b) {
    PlaceCounts sum{};
    for (std::size_t c = 0; c < sum.size(); ++c)
        sum[c] = a[c] + b[c];
    return sum;
}

QString CountLine(const PlaceCounts& counts) {
    const auto aligned = [&counts](std::size_t c, int width) {
        return RightAlign(QString::number(counts[c]), AlignMode::Numeric, width);
    };
    return aligned(0, 2) + u'-' + aligned(1, 2) + u'-' + aligned(2, 2) + u'-' + aligned(3, 3);
}

} // namespace morv
