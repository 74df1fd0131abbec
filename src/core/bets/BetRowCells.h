#pragma once

#include "BetRow.h"

#include <QString>
#include <QStringView>

// The cells of the rows that bet files give, as every bet-file reader writes them.
namespace morv {

// The meeting cell: the venue, followed by the day digit and 日 when the day text starts with a
// digit from 1 to 8, in full-width form; empty when both are missing (such a bet gives no row).
// Readers make it once whenever venue or day change, and share it among their rows.
QString meetingCell(QStringView venue, QStringView dayText);

// The cells of a pair, smaller number first, each written as numberText writes its value.
void setPairCells(BetRow& row, QString first, QString second);

} // namespace morv
