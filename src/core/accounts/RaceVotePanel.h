#pragma once

#include "app/Grid.h"

#include <QString>
#include <QStringView>

// The race vote panel: the user's accepted votes on the race shown in the odds window, in its
// side panel.
namespace morv {

struct MeetingTable;
class RaceContext;

// What the panel reads: the vote logs of the PAT folder, the meeting table (the first meeting
// day's date picks the logs) and the readers of the shown race (current odds, results).
struct VotePanelSources {
    QString patDir;
    const MeetingTable& meetings;
    const RaceContext& loaded;
};

// The panel holds at most this many votes.
inline constexpr int kMostPanelVotes = 100;

// The colour of the rows of won votes.
inline constexpr Rgb kWonVoteColour{0xC0, 0xFF, 0xFF};

// Sets `panel` up as the empty race vote panel: five columns, the header row only.
void VotePanelHeader(Grid& panel);

// Fills `panel` with the accepted votes on race `race` at the venue `venueName` (中山) sold as
// `saleKind` ("1" same day, "2" advance sale), from the vote logs of the first meeting day's
// date, earliest first: type, combination, current odds or, for a won vote, its payout, amount
// and "○"; won rows coloured.
void RaceVotePanel(Grid& panel, const VotePanelSources& sources, QStringView venueName, int race,
                   QStringView saleKind);

} // namespace morv
