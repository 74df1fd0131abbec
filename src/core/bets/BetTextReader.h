#pragma once

#include "BetRecord.h"

#include <QString>
#include <QStringList>
#include <QStringView>
#include <vector>

namespace morv {

// The two line formats of hand-written bet files: words separated by blanks (BET) or by
// commas (CSV). Only BET expands flows (1-2,5,7) and boxes (2-4-6) into several bets.
enum class BetTextFormat { Bet, Csv };

// Reads the lines of a BET or CSV file one after another. Venue, kai, day, race and type
// carry over from line to line, so a line may give only some of the words; horses, odds and
// amount belong to their line alone.
class BetTextReader {
  public:
    explicit BetTextReader(BetTextFormat format) : m_format(format) {}

    // Appends the bets of one line to `records`.
    void readLine(QStringView line, std::vector<BetRecord>& records);

  private:
    struct LineWords {
        QString horses;
        QString odds;
        QString amount;
    };

    void readWord(QStringView word, QStringView restAfterWord, LineWords& line);
    void storeBets(const LineWords& line, std::vector<BetRecord>& records) const;

    BetTextFormat m_format;
    QString m_venue;
    QString m_kai;
    QString m_dayText;
    QString m_race;
    QString m_type;
    bool m_singleHorse = false; // the type is win or place
};

// Reading stops after the line that brings the records to this many; that line is kept whole.
inline constexpr std::size_t kBetTextRecordLimit = 899;

// The bets of a whole BET or CSV file.
std::vector<BetRecord> readBetText(const QStringList& lines, BetTextFormat format);

} // namespace morv
