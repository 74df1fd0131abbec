#pragma once

#include "pat/VoteLog.h"

#include <array>
#include <QString>
#include <QStringView>

// pLog: one vote log of the terminal ("Lg-" + two digits + ".jra") with every field decoded for
// display, as the vote history and the race vote panel show it. The record layout is the one of
// pat/VoteLog.h. Bet entries are numbered j = 1..50; an index outside that gives empty texts and
// zero amounts. The odds and results a bet is compared with are passed in: the caller loads the
// readers of the bet's race.
namespace morv {

class FixedRecord;
class pSei98;
struct RaceOdds;

// The acceptance marks of LogKeka.
inline const QString kVoteAcceptedMark = QStringLiteral("○");
inline const QString kVoteRefusedMark = QStringLiteral("×");

// What the results say of one bet (LogSei).
struct LogHit {
    bool won = false;
    QString combination; // the winning combination compared last; empty when none was
    qint64 payout = 0;   // yen per 100 yen of the matching entry
    qint64 payback = 0;  // yen: the bet's units of 100 yen times the payout
};

// An amount of yen formatted "#,##0" and right-aligned in `width` characters: the amount columns
// of the vote texts.
QString YenColumn(qint64 yen, int width);

// The LogTeki text of a hit: "的中", the payout right-aligned in 8 characters, "円"; empty when
// the bet did not win.
QString LogTekiText(const LogHit& hit);

class pLog {
  public:
    // Reads record 1 of the vote log at `path`, its name matched whatever its case. A missing
    // file leaves the object empty and not loaded. A short record reads as padded with blanks.
    bool Pat_Log(const QString& path);
    bool LogLoaded() const { return m_loaded; }

    QString LogDate() const;     // year, month and day as stored, eight characters
    QString LogDateTime() const; // "yyyy年 mm月 dd日 hh時 mm分"
    QString LogNum() const;      // receipt number as stored
    QString LogBet() const;      // the bet field as stored
    qint64 LogBetKei() const;    // the submission's total in yen
    QString LogBetZan() const;   // remaining bet count as stored
    qint64 LogZanKin() const;    // remaining balance in yen
    qint64 LogMoto() const;      // balance before the submission: LogBetKei + LogZanKin
    QString LogUketuke() const;  // acceptance code as stored

    // Whether entry j holds a bet: entries past the submission's bets are zeros.
    bool LogUsed(int j) const;
    QString LogNo(int j) const;     // bet number right-aligned in 2 characters
    QString LogBabaNo(int j) const; // venue code as one hexadecimal digit
    QString LogBaba(int j) const;   // venue name
    QString LogMaeuri(int j) const; // LogBabaNo + the sale kind digit ("51")
    QString LogRace(int j) const;   // race number right-aligned in 2 characters
    QString LogKind(int j) const;   // "単勝" .. "ﾜｲﾄﾞ"; empty for another code
    QString LogRen1(int j) const;   // first number as stored
    QString LogRen2(int j) const;   // second number as stored
    QString LogUma(int j) const;    // LogRen1, or LogRen2 when LogRen1 is "00"
    QString LogRen(int j) const;    // combination: "   07", " 1-2 ", "05-12"
    qint64 LogMoneyYen(int j) const;
    QString LogMoney(int j) const; // LogMoneyYen formatted, right-aligned in 9 characters
    QString LogKeka(int j) const;  // "○" accepted, "×" refused, "" for another code
    bool LogAccepted(int j) const { return LogKeka(j) == kVoteAcceptedMark; }

    // The bet's current odds after five blanks (win, place, bracket) or four (quinella, wide);
    // empty when the reader its type needs is not loaded.
    QString LogOdds(int j, const RaceOdds& odds) const;
    // The bet against the loaded results of its race; nothing won when they are not loaded.
    LogHit LogSeiHit(int j, const pSei98& results) const;
    bool LogSei(int j, const pSei98& results) const { return LogSeiHit(j, results).won; }
    // The payout per 100 yen formatted "#,##0"; empty when the bet did not win.
    QString LogHaito(int j, const pSei98& results) const;
    // The payback in yen; empty when the bet did not win.
    QString LogBackMoney(int j, const pSei98& results) const;
    // "的中", the payout right-aligned in 8 characters, "円"; empty when the bet did not win.
    QString LogTeki(int j, const pSei98& results) const;

  private:
    // The fields of the record, each decoded from its own bytes once, when it is loaded.
    struct Entry {
        QString number, saleKind, venue, race, type, first, second, units, result;
    };
    struct Fields {
        QString year, month, day, hour, minute, receipt, betField, totalUnits, remainingBets,
            remainingUnits, acceptance;
        std::array<Entry, kVoteLogBetEntries> entries;
    };
    static Fields decode(const FixedRecord& record);

    // Entry j; an empty one outside 1..50.
    const Entry& entry(int j) const;
    int entryNumber(int j, QString Entry::*field) const;

    Fields m_fields;
    bool m_loaded = false;
};

} // namespace morv
