#pragma once

#include "BetRow.h"

#include <QtGlobal>
#include <vector>

namespace morv {

// The rows read from one bet file, up to the most the bet list takes from a file. The bets past
// that are counted, never built: a box of thousands of numbers costs no memory, and the user can
// be told how many bets were left out.
class BetRowStore {
  public:
    explicit BetRowStore(std::size_t limit) : m_limit(limit) { m_rows.reserve(limit); }

    bool isFull() const { return m_taken >= m_limit; }
    // How many more bets fit.
    std::size_t room() const { return m_limit - m_taken; }

    // Stores the bet's row, or counts it as left out when the store is full. A bet without a
    // meeting takes its place among the most a file gives, but gives no row.
    void add(BetRow&& row);
    // The same for a copy of `shared` made in the store: the row to finish, or nothing when the
    // bet gives none.
    BetRow* addCopy(const BetRow& shared);
    // Counts bets that were not built because they would not have fitted.
    void leaveOut(quint64 count) { m_leftOut += count; }

    std::size_t limit() const { return m_limit; }
    const std::vector<BetRow>& rows() const { return m_rows; }
    // Hands the rows over, leaving the store without them.
    std::vector<BetRow> takeRows() { return std::move(m_rows); }
    quint64 leftOut() const { return m_leftOut; }

  private:
    // Counts the bet; whether it gives a row.
    bool takes(const BetRow& row);

    std::size_t m_limit;
    std::size_t m_taken = 0;
    std::vector<BetRow> m_rows;
    quint64 m_leftOut = 0;
};

} // namespace morv
