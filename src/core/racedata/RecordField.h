#pragma once

#include "app/FixedRecord.h"

#include <QByteArrayView>
#include <QString>
#include <QtGlobal>

// The building blocks of the JRA-VAN and KOL record layouts: a field is cut by its byte offset and
// width from a fixed-width code-page-932 record; repeated blocks (runner slots, past races) are
// runs of equal entries, counted from 0 in the JRA-VAN records and from 1 in the KOL records.
namespace morv {

struct RecordField {
    qsizetype offset; // 0-based byte offset in the record, or in an entry for entry fields
    qsizetype width;  // bytes
};

struct RecordEntries {
    qsizetype start; // offset of the first entry
    qsizetype size;  // bytes per entry
    int count;
    int first = 0; // the number of the first entry

    constexpr bool holds(int k) const { return k >= first && k < first + count; }
    // Field `f` of entry k; a field of no bytes, which reads as "", for an entry outside the run.
    constexpr RecordField field(int k, RecordField f) const {
        if (!holds(k))
            return {0, 0};
        return {start + size * (k - first) + f.offset, f.width};
    }
};

// A field's bytes in a line that holds the whole record.
inline QByteArrayView fieldOf(QByteArrayView line, RecordField f) {
    return line.sliced(f.offset, f.width);
}

// A field's text as stored; a field beyond a short record reads as blanks.
inline QString fieldText(const FixedRecord& record, RecordField f) {
    return record.text(f.offset, f.width);
}

} // namespace morv
