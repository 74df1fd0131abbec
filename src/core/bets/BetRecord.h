#pragma once

#include "BetRow.h"

#include <QString>
#include <vector>

namespace morv {

// One bet as a bet file gives it, kept only while the file is read.
struct BetRecord {
    QString venue;   // normalised venue name
    QString race;    // race number text
    QString kai;     // the 回 word; kept, not shown
    QString dayText; // starts with the day digit when the file gave one
    QString type;    // bet type name
    QString first;   // win and place: the horse
    QString second;  // pairs: the partner
    QString odds;
    QString amount;
};

// The bet rows for the records, in order: the meeting text is the venue followed by the day
// digit and 日, in full-width form; a record without venue and day gives no row. Pairs are
// ordered smaller number first. The records' texts move into the rows.
std::vector<BetRow> rowsFromRecords(std::vector<BetRecord> records);

} // namespace morv
