#pragma once

#include "BetRowStore.h"

#include <array>
#include <QString>

namespace morv {

struct Settings;

// What the seven bets of a WARS race line become, from the settings.
struct WarsBets {
    std::array<QString, 6> pairTypes;   // pairs 1 to 6: 馬連 or ﾜｲﾄﾞ
    std::array<QString, 6> pairAmounts; // an amount of 0 counts as 100
    QString axisType;                   // 単勝 or 複勝
    QString axisAmount;
    bool axisBet = false; // read the axis-horse bet at all

    static WarsBets fromSettings(const Settings& settings);
};

// The most bets the list takes from one WARS file.
inline constexpr std::size_t kWarsRecordLimit = 900;

// Reads the lines of a WARS file one after another: fixed byte columns of the code-page-932
// line. Any line may set the venue and the day of the race lines after it.
class WarsReader {
  public:
    explicit WarsReader(WarsBets bets) : m_bets(std::move(bets)) {}

    // Adds the bets of one line to `store`; once it is full they are only counted.
    void readLine(const QString& line, BetRowStore& store);

  private:
    void readContext(const QString& line);
    void readRaceLine(const QByteArray& line, BetRowStore& store) const;

    WarsBets m_bets;
    QString m_venue;
    QString m_dayText;
};

} // namespace morv
