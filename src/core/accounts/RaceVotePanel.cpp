#include "RaceVotePanel.h"

#include "DayLogFiles.h"
#include "PLog.h"

#include "app/StatusPanel.h"
#include "app/TextValue.h"
#include "app/Vocabulary.h"
#include "pat/MeetingInfo.h"
#include "pat/RaceContext.h"

#include <QStringList>

namespace morv {
namespace {

enum VoteColumn { VoteColType = 0, VoteColCombination, VoteColOdds, VoteColAmount, VoteColMark };

// The day whose vote logs the panel reads: that of the first meeting day.
QDate firstMeetingDay(const MeetingTable& meetings) {
    if (meetings.meetings.empty())
        return {};
    const MeetingInfo& first = meetings.meetings.front();
    return QDate(integerValue(first.year), integerValue(first.month), integerValue(first.day));
}

} // namespace

void VotePanelHeader(Grid& panel) {
    const QStringList headers{QStringLiteral("式別"), QStringLiteral("買目"),
                              QStringLiteral("オッズ"), QStringLiteral("金額"),
                              QStringLiteral("受付")};
    const std::vector<int> widths = twipsFromText(u"0600,0800,1000,0900,0500");
    panel.setColumnCount(int(headers.size()));
    panel.cutToHeader();
    panel.headerPoints = 9;
    for (int c = 0; c < panel.columnCount(); ++c) {
        panel.setText(0, c, headers[c]);
        panel.style(0, c) = {};
        panel.column(c) = {widths[std::size_t(c)],
                           c == 2 || c == 3 ? HAlign::Right : HAlign::Centre};
    }
}

void RaceVotePanel(Grid& panel, const VotePanelSources& sources, QStringView venueName, int race,
                   QStringView saleKind) {
    VotePanelHeader(panel);
    panel.scrollBars = ScrollBars::Both;
    const QString venueAndSaleKind = VenueCode(venueName.trimmed()) + saleKind.toString();
    const QString raceText = QString::number(race);
    int votes = 0;
    pLog log;
    for (const QString& path : DayLogFiles(sources.patDir, firstMeetingDay(sources.meetings))) {
        if (!log.Pat_Log(path))
            continue;
        for (int j = 1; j <= kVoteLogBetEntries && votes < kMostPanelVotes; ++j) {
            if (!log.LogAccepted(j) || log.LogMaeuri(j) != venueAndSaleKind ||
                log.LogRace(j).trimmed() != raceText)
                continue;
            ++votes;
            panel.setRowCount(votes + 1);
            const LogHit hit = log.LogSeiHit(j, sources.loaded.sei());
            panel.setText(votes, VoteColType, log.LogKind(j));
            panel.setText(votes, VoteColCombination, log.LogRen(j));
            panel.setText(votes, VoteColOdds,
                          hit.won ? log.LogHaito(j, sources.loaded.sei())
                                  : log.LogOdds(j, sources.loaded.odds()));
            panel.setText(votes, VoteColAmount, log.LogMoney(j));
            panel.setText(votes, VoteColMark, kVoteAcceptedMark);
            if (hit.won)
                for (int c = 0; c < panel.columnCount(); ++c)
                    panel.style(votes, c).back = kWonVoteColour;
        }
    }
}

} // namespace morv
