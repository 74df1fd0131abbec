#include "BetRowStore.h"

namespace morv {

void BetRowStore::add(BetRow&& row) {
    if (isFull()) {
        ++m_leftOut;
        return;
    }
    ++m_taken;
    if (!row[ColMeeting].isEmpty())
        m_rows.push_back(std::move(row));
}

} // namespace morv
