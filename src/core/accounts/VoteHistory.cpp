#include "VoteHistory.h"

#include "BankBlock.h"
#include "DayLogFiles.h"
#include "PLog.h"
#include "VoteDates.h"

#include "app/TextLayout.h"
#include "app/TextValue.h"
#include "pat/MeetingInfo.h"
#include "pat/PatNames.h"
#include "pat/PSei98.h"
#include "pat/RaceOdds.h"

#include <map>
#include <utility>

namespace morv {
namespace {

const QString kCrLf = QStringLiteral("\r\n");
constexpr int kRuleLength = 58;

QString rule(QChar c) {
    return QString(kRuleLength, c);
}

QString blanks(int count) {
    return QString(count, u' ');
}

// The odds and results of one race.
struct RaceReaders {
    RaceOdds odds;
    pSei98 results;
};

// The races the bets of one history are on, each read once: the files do not change while the
// history is made, and a day's bets come back to the same races again and again.
class RaceFiles {
  public:
    explicit RaceFiles(QString oddsDir) : m_oddsDir(std::move(oddsDir)) {}

    // The readers of race `race` of `meeting`; none loaded without a meeting day.
    const RaceReaders& of(const MeetingInfo* meeting, int race) {
        if (!meeting)
            return m_none;
        auto [at, added] = m_races.try_emplace({meeting, race});
        if (added) {
            at->second.odds = RaceOdds::load(m_oddsDir, PatFileKey(*meeting, race), false);
            at->second.results.Pat_Sei(m_oddsDir + kPrefixKs + ResultsFileKey(*meeting, race));
        }
        return at->second;
    }

  private:
    QString m_oddsDir;
    std::map<std::pair<const MeetingInfo*, int>, RaceReaders> m_races;
    RaceReaders m_none;
};

// The meeting day a bet is on: the last one whose venue code and sale kind are the bet's.
const MeetingInfo* meetingOf(const MeetingTable& meetings, const QString& venueAndSaleKind) {
    const MeetingInfo* found = nullptr;
    for (const MeetingInfo& meeting : meetings.meetings)
        if (meeting.venueHex + meeting.saleKind == venueAndSaleKind)
            found = &meeting;
    return found;
}

// One submission's bet lines and figures.
struct Submission {
    QString lines;
    qint64 purchases = 0; // what the terminal charged: the accepted bets
    qint64 returns = 0;
};

// " " and the entry text: number, venue, race, type and combination.
void appendEntry(QString& lines, const pLog& log, int j) {
    lines.append(u' ')
        .append(log.LogNo(j))
        .append(u' ')
        .append(log.LogBaba(j))
        .append(u' ')
        .append(log.LogRace(j))
        .append(QStringLiteral("R "))
        .append(log.LogKind(j))
        .append(u' ')
        .append(log.LogRen(j));
}

// A submission of another day: every bet with an acceptance mark, refused ones too, without
// odds or hits.
Submission otherDayBets(const pLog& log) {
    Submission s;
    for (int j = 1; j <= kVoteLogBetEntries; ++j) {
        if (log.LogAccepted(j))
            s.purchases += log.LogMoneyYen(j);
        const QString mark = log.LogKeka(j);
        if (mark.isEmpty())
            continue;
        appendEntry(s.lines, log, j);
        s.lines.append(blanks(14)).append(log.LogMoney(j)).append(u' ').append(mark).append(kCrLf);
    }
    return s;
}

// A submission of the meeting day: the accepted bets with their current odds and hits.
Submission meetingDayBets(const pLog& log, const MeetingTable& meetings, RaceFiles& races) {
    Submission s;
    for (int j = 1; j <= kVoteLogBetEntries; ++j) {
        if (!log.LogAccepted(j))
            continue;
        s.purchases += log.LogMoneyYen(j);
        // A bet on a venue that is no meeting day of the table has no race to look up.
        const MeetingInfo* meeting = meetingOf(meetings, log.LogMaeuri(j));
        const RaceReaders& race = races.of(meeting, integerValue(log.LogRace(j)));
        const LogHit hit = log.LogSeiHit(j, race.results);
        if (hit.won)
            s.returns += hit.payback;
        appendEntry(s.lines, log, j);
        s.lines.append(u' ')
            .append(log.LogOdds(j, race.odds))
            .append(blanks(4))
            .append(log.LogMoney(j))
            .append(u' ')
            .append(kVoteAcceptedMark)
            .append(u' ')
            .append(LogTekiText(hit))
            .append(kCrLf);
    }
    return s;
}

QString submissionBlock(const pLog& log, const Submission& s, bool meetingDay,
                        const QString& balance) {
    QString footer = rule(u'-') + kCrLf + QStringLiteral("小計") + YenColumn(s.purchases, 10) +
                     QStringLiteral("円");
    if (meetingDay)
        footer += blanks(4) + QStringLiteral("払戻") + YenColumn(s.returns, 10) +
                  QStringLiteral("円") + blanks(4);
    else
        footer += blanks(25);
    footer += QStringLiteral("残高") + balance + QStringLiteral("円") + kCrLf;
    const QString head = kCrLf + rule(u'=') + kCrLf + u' ' + log.LogDateTime() +
                         QStringLiteral(" 受付番号") + log.LogNum() + u'(' + log.LogUketuke() +
                         u')' + kCrLf + rule(u'=') + kCrLf;
    return head + s.lines + footer;
}

} // namespace

QString VoteHistory(const VoteHistorySources& sources, const QString& dateText) {
    const QStringList files = DayLogFiles(sources.patDir, VoteDateDay(dateText));
    const QString meetingDate =
        sources.meetings.meetings.empty() ? QString() : sources.meetings.meetings.front().date();
    RaceFiles races(sources.oddsDir);
    qint64 purchases = 0;
    qint64 returns = 0;
    qint64 start = 0;
    bool anyLoaded = false;
    bool lastOnMeetingDay = false;
    QString balance;
    QString remainingBets;
    QString history;
    pLog log;
    for (const QString& path : files) {
        if (!log.Pat_Log(path))
            continue;
        const bool meetingDay = !meetingDate.isEmpty() && log.LogDate() == meetingDate;
        const Submission s =
            meetingDay ? meetingDayBets(log, sources.meetings, races) : otherDayBets(log);
        purchases += s.purchases;
        returns += s.returns;
        balance = YenColumn(log.LogZanKin() + s.returns, 11);
        history += submissionBlock(log, s, meetingDay, balance);
        // The start balance is that before the first submission that could be read.
        if (!anyLoaded)
            start = log.LogMoto();
        anyLoaded = true;
        lastOnMeetingDay = meetingDay;
        remainingBets = log.LogBetZan();
    }
    if (!anyLoaded)
        return kNoVoteHistory;

    QString profitText = blanks(11) + u'0';
    QString bank;
    QString finalBalance = balance;
    if (lastOnMeetingDay) {
        const qint64 profit = returns - purchases;
        bank = BankBlock(profit, sources.meetings);
        profitText = YenColumn(profit, 11);
        finalBalance = YenColumn(start + profit, 11);
    }
    const QString summary =
        rule(u'･') + kCrLf + QStringLiteral("購入") + YenColumn(purchases, 10) +
        QStringLiteral("円") + blanks(4) + QStringLiteral("回収") + YenColumn(returns, 10) +
        QStringLiteral("円") + blanks(4) + QStringLiteral("収支") + profitText +
        QStringLiteral("円") + kCrLf + QStringLiteral("BET残高") + blanks(4) +
        RightAlign(QString::number(integerValue(remainingBets)), AlignMode::AsIs, 3) +
        QStringLiteral("枚") + blanks(4) + QStringLiteral("収支計算残高") + blanks(12) +
        finalBalance + QStringLiteral("円") + kCrLf + bank + kCrLf + rule(u'･');
    return history + kCrLf + summary;
}

} // namespace morv
