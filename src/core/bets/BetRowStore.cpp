#include "BetRowStore.h"

namespace morv {

void BetRowStore::add(BetRow&& row) {
    if (BetRow* kept = addRow(row[ColMeeting]))
        *kept = std::move(row);
}

BetRow* BetRowStore::addRow(const QString& meeting) {
    if (isFull()) {
        ++m_leftOut;
        return nullptr;
    }
    ++m_taken;
    if (meeting.isEmpty())
        return nullptr;
    BetRow& row = m_rows.emplace_back();
    row[ColMeeting] = meeting;
    return &row;
}

} // namespace morv
