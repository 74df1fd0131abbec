#pragma once

#include <vector>

// What the last race-card load left for the windows, beyond the reader that made it: the loaded
// flag and the race selector's per-race tables. The JRA-VAN and KOL race-card readers fill the
// same tables; whichever ran last owns them.
namespace morv {

struct RaceCardState {
    bool loaded = false;
    // Entry r (r = 1 .. the day's races): runners of races 1..r added up; entry 0 is 0.
    std::vector<int> runnerTotals{0};
    // Entry r: the race number of record r; entry 0 is 0.
    std::vector<int> raceNumbers{0};

    // Both tables hold entry 0 only.
    void clearTables() {
        runnerTotals.assign(1, 0);
        raceNumbers.assign(1, 0);
    }
    // The entries, 0 beyond the day's races: the race selector asks for races 1..12 whatever
    // the day holds.
    int runnerTotal(int r) const { return entry(runnerTotals, r); }
    int raceNumber(int r) const { return entry(raceNumbers, r); }

  private:
    static int entry(const std::vector<int>& table, int r) {
        return r >= 0 && std::size_t(r) < table.size() ? table[std::size_t(r)] : 0;
    }
};

} // namespace morv
