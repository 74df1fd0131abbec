#pragma once

#include "PurchaseSettlement.h"

#include <QDateTime>
#include <QString>
#include <vector>

// Bets whose submission was typed but whose outcome the terminal never told: they may have been
// bought. They are kept in a small file beside the settings, so that every later run of the
// program or of the command line knows them whatever bet file it reads, until a vote log
// settles them or the user chooses to send them again.
namespace morv {

// One such bet, as the checked bet list names it and as a vote log would hold it.
struct UnconfirmedBet {
    QString meeting; // the meeting's display name, e.g. 中山８日
    int race = 0;
    int type = 0; // BetType
    int first = 0;
    int second = 0;
    PurchaseKey key;

    // Whether both name the same bet; the amount does not matter, so a bet is not bought twice
    // under another amount.
    bool isSameBetAs(const UnconfirmedBet& other) const {
        return meeting == other.meeting && race == other.race && type == other.type &&
               first == other.first && second == other.second;
    }
};

struct UnconfirmedSubmission {
    QDateTime typedAt;
    VoteLogSnapshot logsBefore; // the vote logs as they were just before the submission
    std::vector<UnconfirmedBet> bets;
};

struct SettledBets {
    std::vector<UnconfirmedBet> bought;
    std::vector<UnconfirmedBet> notBought; // refused, or missing from the submission's log
};

inline const QString kUnconfirmedBetsFileName = QStringLiteral("Morv.unconfirmed");

class UnconfirmedBets {
  public:
    // Kept in the file `path`; with an empty path only in memory.
    explicit UnconfirmedBets(QString path = {});

    // Reads the file, leaving out submissions typed before `today` − 1 (their races are over).
    // A missing file holds nothing; false with `error` when it exists but cannot be read.
    bool load(const QDate& today, QString* error);

    bool isEmpty() const { return m_submissions.empty(); }
    const std::vector<UnconfirmedSubmission>& submissions() const { return m_submissions; }
    // Whether one of the bets is the same bet as `bet`.
    bool holds(const UnconfirmedBet& bet) const;

    // Each change is saved at once; false with `error` when the file could not be written (the
    // bets are still kept for this run).
    bool add(UnconfirmedSubmission submission, QString* error);
    // The submissions a vote log of `folder` now settles leave, with what they came to.
    SettledBets settle(const QString& folder, QString* error);
    // The user chose to send the bets these rows name again: they are guarded no longer.
    bool release(const std::vector<UnconfirmedBet>& named, QString* error);

  private:
    bool save(QString* error) const;

    QString m_path;
    std::vector<UnconfirmedSubmission> m_submissions;
};

} // namespace morv
