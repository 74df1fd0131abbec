#pragma once

#include "app/Alignment.h"
#include "app/Colour.h"
#include "BetRow.h"

#include <array>
#include <optional>
#include <QString>

namespace morv {

// How the bet list shows one of its ten columns.
struct BetListColumn {
    QString heading;
    int widthTwips = 0;
    HAlign align = HAlign::Centre;
};

// The columns in display order: 馬場 発走 式別 軸馬 相手 ｵｯｽﾞ 金額 確認 頭数 同枠.
const std::array<BetListColumn, kBetColumnCount>& betListColumns();

// The background of a row: light orange for トリガミ, none (the list's own) otherwise.
std::optional<Rgb> betRowBackground(const BetRow& row);

// The bet list's font size in points.
inline constexpr double kBetListFontPoints = 10.25;

} // namespace morv
