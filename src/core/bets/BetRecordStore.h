#pragma once

#include "BetRecord.h"

#include <QtGlobal>
#include <vector>

namespace morv {

// The records read from one bet file, up to the most the bet list takes from a file. The bets
// past that are counted, never built: a box of thousands of numbers costs no memory, and the
// user can be told how many bets were left out.
class BetRecordStore {
  public:
    explicit BetRecordStore(std::size_t limit) : m_limit(limit) { m_records.reserve(limit); }

    bool isFull() const { return m_records.size() >= m_limit; }
    // How many more records fit.
    std::size_t room() const { return m_limit - m_records.size(); }

    // Stores the record, or counts it as left out when the store is full.
    void add(BetRecord&& record);
    // Counts bets that were not built because they would not have fitted.
    void leaveOut(quint64 count) { m_leftOut += count; }

    std::size_t limit() const { return m_limit; }
    const std::vector<BetRecord>& records() const { return m_records; }
    // Hands the records over, leaving the store without them.
    std::vector<BetRecord> takeRecords() { return std::move(m_records); }
    quint64 leftOut() const { return m_leftOut; }

  private:
    std::size_t m_limit;
    std::vector<BetRecord> m_records;
    quint64 m_leftOut = 0;
};

} // namespace morv
