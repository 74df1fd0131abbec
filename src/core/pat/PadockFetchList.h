#pragma once

#include <vector>

class QString;

// What the data fetch asks the terminal for, in the order it types it.
namespace morv {

struct MeetingTable;
class FolderListing;
class PadockSheet;

struct PadockFetchEntry {
    int meeting = 0;  // the meeting's position in the table - 1
    int race = 0;     // race number - 1
    int code = 0;     // 0 単複枠, 1 馬連/ﾜｲﾄﾞ, 2 出馬表, 3 馬体重, 4 成績
    int fileFlag = 0; // 1 when the terminal already saved data of that meeting day

    bool operator==(const PadockFetchEntry&) const = default;
};

// Per meeting of the table, 1 when `patFolder` holds a data file of its day (or "Ka-annai.jra"),
// else 0. The first meeting counts as having files as soon as any later one has.
std::vector<int> PadockFileFlags(const MeetingTable& table, const FolderListing& patFolder);

// One entry per "○" of the kinds' rows of `store` (a sheet per meeting of `table`), by meeting,
// then race, then kind; file flags as PadockFileFlags finds them in `patDir`.
std::vector<PadockFetchEntry> PadockFetchList(const std::vector<PadockSheet>& store,
                                              const MeetingTable& table, const QString& patDir);

} // namespace morv
