#pragma once

#include <array>
#include <QString>

namespace morv {

// The ten columns of a bet row, in display order.
enum BetColumn {
    ColMeeting = 0, // venue, optionally followed by the full-width day digit and 日
    ColRace,        // race number 1..12 (a WARS file may give a leading blank)
    ColType,        // 単勝 複勝 枠連 馬連 ﾜｲﾄﾞ
    ColFirst,       // the horse, or the smaller number of a pair
    ColSecond,      // the larger number of a pair; empty for win and place
    ColOdds,        // may be empty
    ColAmount,      // yen, whole number
    ColCheck,       // empty, ○ or ×
    ColRunners,     // number of runners, written by the check
    ColSameFrame,   // ×○ or ○× for 枠連, written by the check
};
inline constexpr int kBetColumnCount = 10;

// The check mark of a bet that the check refused; such rows count nowhere.
inline constexpr char16_t kRefusedMark[] = u"×";

// One ticket line of the bet list. Every cell is text; readers take numeric values.
struct BetRow {
    std::array<QString, kBetColumnCount> cells;
    bool checked = false;  // the row's check box
    bool selected = false; // highlighted; several rows may be at once
    // トリガミ: after the last allocation its payout stays below its race's stake. Editing the
    // amount or the odds drops the mark, as it may no longer hold.
    bool shortPayout = false;

    const QString& operator[](BetColumn column) const { return cells[column]; }
    QString& operator[](BetColumn column) { return cells[column]; }
};

} // namespace morv
