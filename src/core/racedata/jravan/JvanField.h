#pragma once

#include "app/FixedRecord.h"

#include <QString>
#include <QtGlobal>

// The building blocks of the JRA-VAN record layouts: a field is cut by its byte offset and width
// from a fixed-width code-page-932 record; repeated blocks (runner slots, past races) are runs of
// equal entries counted from 0.
namespace morv {

struct JvanField {
    qsizetype offset; // 0-based byte offset in the record, or in an entry for entry fields
    qsizetype width;  // bytes
};

struct JvanEntries {
    qsizetype start; // offset of entry 0
    qsizetype size;  // bytes per entry
    int count;

    constexpr bool holds(int k) const { return k >= 0 && k < count; }
    // Field `f` of entry k; a field of no bytes, which reads as "", for an entry outside the run.
    constexpr JvanField field(int k, JvanField f) const {
        if (!holds(k))
            return {0, 0};
        return {start + size * k + f.offset, f.width};
    }
};

// The 16-byte race key that opens a race record and each past race of a horse record; the
// schedule record starts with its first 14 bytes.
namespace jvan_key {
inline constexpr JvanField kYear{0, 4};
inline constexpr JvanField kMonth{4, 2};
inline constexpr JvanField kDay{6, 2};
inline constexpr JvanField kVenue{8, 2};
inline constexpr JvanField kMeeting{10, 2};   // 回: the meeting number within the year
inline constexpr JvanField kDayNumber{12, 2}; // 日目: the day within the meeting
inline constexpr JvanField kRace{14, 2};
} // namespace jvan_key

// A field's text as stored; a field beyond a short record reads as blanks.
inline QString fieldText(const FixedRecord& record, JvanField f) {
    return record.text(f.offset, f.width);
}

} // namespace morv
