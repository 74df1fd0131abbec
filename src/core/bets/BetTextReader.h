#pragma once

#include "BetRecordStore.h"

#include <QString>
#include <QStringView>

namespace morv {

// The two line formats of hand-written bet files: words separated by blanks (BET) or by
// commas (CSV). Only BET expands flows (1-2,5,7) and boxes (2-4-6) into several bets.
enum class BetTextFormat { Bet, Csv };

// The most bets the list takes from one BET or CSV file.
inline constexpr std::size_t kBetTextRecordLimit = 899;

// Reads the lines of a BET or CSV file one after another. Venue, kai, day, race and type
// carry over from line to line, so a line may give only some of the words; horses, odds and
// amount belong to their line alone.
class BetTextReader {
  public:
    explicit BetTextReader(BetTextFormat format) : m_format(format) {}

    // Adds the bets of one line to `store`; once it is full they are only counted.
    void readLine(QStringView line, BetRecordStore& store);

  private:
    struct LineWords {
        QString horses;
        QString odds;
        QString amount;
        qsizetype dayTextFrom = -1; // where the day text starts in the line, when a kai set it
    };

    void readWord(QStringView word, qsizetype restFrom, qsizetype lastDay, LineWords& line);
    void storeBets(const LineWords& line, BetRecordStore& store) const;

    BetTextFormat m_format;
    QString m_venue;
    QString m_kai;
    QString m_dayText;
    QString m_race;
    QString m_type;
    bool m_singleHorse = false; // the type is win or place
};

} // namespace morv
