#pragma once

#include <map>
#include <QByteArray>
#include <QString>
#include <vector>

// Whether typed bets were bought, settled from the terminal's own vote logs. The terminal writes
// one vote log for every submission it accepts, reusing the names "Lg-00" .. "Lg-99" in turn, so
// the logs a submission wrote are those that are new or changed since just before it.
namespace morv {

struct VoteLogEntry;

// A bet as a vote log holds it.
struct PurchaseKey {
    int venue = 0; // venue code 1..10
    int race = 0;
    int type = 0; // BetType
    int first = 0;
    int second = 0; // 0 for win and place bets
    int units = 0;  // amount in units of 100 yen

    bool operator==(const PurchaseKey&) const = default;
};

PurchaseKey PurchaseKeyOf(const VoteLogEntry& entry);

// The vote logs of a folder by name (lower case), each with a fingerprint of its bytes.
using VoteLogSnapshot = std::map<QString, QByteArray>;

VoteLogSnapshot SnapshotVoteLogs(const QString& folder);

enum class PurchaseState {
    Bought,    // in a vote log written since, accepted
    Refused,   // in a vote log written since, not accepted
    Missing,   // the submission's vote log is there but does not hold it: not bought
    Unsettled, // no vote log written since holds any of the bets: bought or not, nobody knows
};

// Settles `typed`, the bets of one submission, against the vote logs of `folder` that are new or
// changed since `before`. Each bet takes the first unused entry equal to it. When no such log
// holds any of the bets, every bet is Unsettled.
std::vector<PurchaseState> SettlePurchases(const QString& folder, const VoteLogSnapshot& before,
                                           const std::vector<PurchaseKey>& typed);

} // namespace morv
