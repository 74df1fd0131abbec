#pragma once

#include <QString>

// The vote history: one day's submissions from the terminal's vote logs, every bet with its
// current odds and hit, per-submission subtotals and balances, and the day's summary.
namespace morv {

struct MeetingTable;

struct VoteHistorySources {
    QString patDir;
    QString oddsDir;
    const MeetingTable& meetings;
};

// The text when the day has no vote log.
inline const QString kNoVoteHistory = QStringLiteral("投票履歴ファイルが見つかりませんでした");

// The whole vote-history text of the day `dateText` ("2002年01月14日"), CR LF line ends, or the
// no-file message; what the NoteBet text becomes.
QString VoteHistory(const VoteHistorySources& sources, const QString& dateText);

} // namespace morv
