#pragma once

#include <QString>
#include <QtGlobal>

// The bank account block at the end of a meeting day's vote history.
namespace morv {

struct MeetingTable;

// A rule of 58 hyphens, then four lines (銀行口座高, 購入可能額, 前日収支高, 総合収支高) of the
// account figures of the meeting information and the day's `profit`; CR LF between the lines,
// none after the last.
QString BankBlock(qint64 profit, const MeetingTable& meetings);

} // namespace morv
