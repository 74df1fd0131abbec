#include "BetListColumns.h"

namespace morv {

const std::array<BetListColumn, kBetColumnCount>& betListColumns() {
    static const std::array<BetListColumn, kBetColumnCount> columns{{
        {QStringLiteral("馬場"), 1200, HAlign::Left},
        {QStringLiteral("発走"), 600, HAlign::Centre},
        {QStringLiteral("式別"), 800, HAlign::Centre},
        {QStringLiteral("軸馬"), 600, HAlign::Centre},
        {QStringLiteral("相手"), 600, HAlign::Centre},
        {QStringLiteral("ｵｯｽﾞ"), 900, HAlign::Right},
        {QStringLiteral("金額"), 1000, HAlign::Right},
        {QStringLiteral("確認"), 600, HAlign::Centre},
        {QStringLiteral("頭数"), 400, HAlign::Centre},
        {QStringLiteral("同枠"), 400, HAlign::Centre},
    }};
    return columns;
}

std::optional<Rgb> betRowBackground(const BetRow& row) {
    if (row.shortPayout)
        return Rgb{0xFF, 0xD8, 0xA0};
    return std::nullopt;
}

} // namespace morv
