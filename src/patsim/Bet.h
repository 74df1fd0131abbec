#pragma once

#include "SaleMeeting.h"

#include <QString>
#include <vector>

// A bet as the voting window decodes it from the keys, and the terminal's rules of what it sells.
namespace morv::patsim {

struct Bet {
    int meeting = 0; // index into the meeting days
    int race = 0;
    int type = 0;   // 1 単勝, 2 複勝, 3 枠連, 4 馬連, 5 ﾜｲﾄﾞ
    int first = 0;  // horse, or frame for 枠連
    int second = 0; // the other horse or frame; 0 for 単勝 and 複勝; equal to first for a
                    // bracket bet on one frame
    int units = 0;  // amount in units of 100 yen

    qint64 yen() const { return qint64(units) * 100; }
    bool operator==(const Bet&) const = default;
};

// "7" for a single horse, "5-12" for a pair.
QString numbersText(const Bet& bet);

// The bet types a race's voting window lists, left to right: all five from 9 runners on, else
// 単勝, 複勝 and 枠連.
std::vector<int> offeredTypes(const test::PatRaceSale& race);
// The position the type list starts at: 馬連 where it is listed, else 枠連.
int homeTypePosition(const test::PatRaceSale& race);

// Whether 馬連 and ﾜｲﾄﾞ are sold: from 10 runners on, and with 9 runners when horses 8 and 9 can
// both be bought.
bool pairBetsSold(const test::PatRaceSale& race);

// Why the terminal does not sell `bet` of `meeting`; empty when it does.
QString refusal(const SaleMeeting& meeting, const Bet& bet);

} // namespace morv::patsim
