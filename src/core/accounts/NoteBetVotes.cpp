#include "NoteBetVotes.h"

#include "accounts/VoteDates.h"
#include "accounts/VoteHistory.h"
#include "app/Settings.h"
#include "pat/MeetingInfo.h"

namespace morv {

NoteBetVotes PatVotes(const Settings& settings, const MeetingTable& meetings) {
    return {.dates = [&settings] { return VoteDates(settings.PatDir); },
            .history =
                [&settings, &meetings](const QString& dateText) {
                    return VoteHistory({settings.PatDir, settings.OddsDir, meetings}, dateText);
                }};
}

} // namespace morv
