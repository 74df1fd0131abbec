#pragma once

#include <functional>
#include <QString>
#include <QStringList>

namespace morv {

struct MeetingTable;
struct Settings;

// Where the NoteBet editor takes its vote date list and a day's vote history from.
struct NoteBetVotes {
    std::function<QStringList()> dates;             // the vote dates, newest first
    std::function<QString(const QString&)> history; // the vote history of a date text
};

// The terminal's vote index and vote logs in the folders of `settings`, as they are when asked.
// The references must outlive the result.
NoteBetVotes PatVotes(const Settings& settings, const MeetingTable& meetings);

} // namespace morv
