#pragma once

#include <QString>

namespace morv {

struct MeetingTable;

// The text of the version panel: the program version, then, when the terminal's meeting
// information is known, its meeting days and the bank account figures. Lines end in CR LF.
QString Version_Info(const MeetingTable& meetings);

} // namespace morv
