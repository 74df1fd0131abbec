#include "StatusPanel.h"

namespace morv {

std::vector<int> twipsFromText(QStringView widths) {
    constexpr int kFieldLength = 4;
    constexpr int kFieldStep = 5;
    std::vector<int> twips;
    for (qsizetype at = 0; at + kFieldLength <= widths.size(); at += kFieldStep)
        twips.push_back(widths.mid(at, kFieldLength).toInt());
    return twips;
}

} // namespace morv
