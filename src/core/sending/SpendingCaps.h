#pragma once

#include <QString>
#include <QtGlobal>

// The spending caps: one sending may not pass SendCap, and today's purchases in the ledger plus
// the sending may not pass DayCap. Equal to a cap passes.
namespace morv {

struct Settings;

// Why a sending of `sendingYen` would pass a cap after `spentTodayYen` was bought today; empty
// when it passes. The text gives the cap, what was spent and what the sending would add.
QString CapRefusal(const Settings& settings, qint64 sendingYen, qint64 spentTodayYen);

} // namespace morv
