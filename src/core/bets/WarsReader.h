#pragma once

#include "BetRecord.h"

#include <array>
#include <QString>
#include <QStringList>
#include <vector>

namespace morv {

struct Settings;

// What the seven bets of a WARS race line become, from the settings.
struct WarsBets {
    std::array<QString, 6> pairTypes;   // pairs 1 to 6: 馬連 or ﾜｲﾄﾞ
    std::array<QString, 6> pairAmounts; // an amount of 0 counts as 100
    QString axisType;                   // 単勝 or 複勝
    QString axisAmount;
    bool axisBet = false; // read the axis-horse bet at all

    static WarsBets fromSettings(const Settings& settings);
};

// Reading stops as soon as the records reach this many.
inline constexpr std::size_t kWarsRecordLimit = 900;

// The bets of the lines of a WARS file: fixed byte columns of the code-page-932 line.
std::vector<BetRecord> readWarsText(const QStringList& lines, const WarsBets& bets);

} // namespace morv
