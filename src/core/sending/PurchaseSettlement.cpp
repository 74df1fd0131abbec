#include "PurchaseSettlement.h"

#include "app/RegularFile.h"
#include "pat/VoteLog.h"

#include <algorithm>
#include <QCryptographicHash>
#include <QFileInfo>

namespace morv {
namespace {

// A vote log is one record of about a kilobyte; anything far larger is not one.
constexpr qint64 kMostVoteLogBytes = 64 * 1024;

QByteArray fingerprint(const QString& path) {
    return QCryptographicHash::hash(readRegularFile(path, kMostVoteLogBytes).bytes,
                                    QCryptographicHash::Sha1);
}

QString nameOf(const QString& path) {
    return QFileInfo(path).fileName().toLower();
}

} // namespace

PurchaseKey PurchaseKeyOf(const VoteLogEntry& entry) {
    return {entry.venue, entry.race, entry.type, entry.first, entry.second, entry.units};
}

VoteLogSnapshot SnapshotVoteLogs(const QString& folder) {
    VoteLogSnapshot snapshot;
    for (const QString& path : VoteLogFiles(folder))
        snapshot[nameOf(path)] = fingerprint(path);
    return snapshot;
}

std::vector<PurchaseState> SettlePurchases(const QString& folder, const VoteLogSnapshot& before,
                                           const std::vector<PurchaseKey>& typed) {
    std::vector<VoteLogEntry> written;
    for (const QString& path : VoteLogFiles(folder)) {
        const auto seen = before.find(nameOf(path));
        if (seen != before.end() && seen->second == fingerprint(path))
            continue;
        if (const std::optional<VoteLog> log = ReadVoteLog(path))
            written.insert(written.end(), log->entries.begin(), log->entries.end());
    }

    std::vector<PurchaseState> states(typed.size(), PurchaseState::Missing);
    std::vector<bool> used(written.size(), false);
    bool anyFound = false;
    for (std::size_t i = 0; i < typed.size(); ++i) {
        for (std::size_t j = 0; j < written.size(); ++j) {
            if (used[j] || PurchaseKeyOf(written[j]) != typed[i])
                continue;
            used[j] = true;
            anyFound = true;
            states[i] = written[j].accepted() ? PurchaseState::Bought : PurchaseState::Refused;
            break;
        }
    }
    if (!anyFound)
        std::fill(states.begin(), states.end(), PurchaseState::Unsettled);
    return states;
}

} // namespace morv
