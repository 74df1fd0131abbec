#include "BetRowStore.h"

namespace morv {

bool BetRowStore::takes(const BetRow& row) {
    if (isFull()) {
        ++m_leftOut;
        return false;
    }
    ++m_taken;
    return !row[ColMeeting].isEmpty();
}

void BetRowStore::add(BetRow&& row) {
    if (takes(row))
        m_rows.push_back(std::move(row));
}

BetRow* BetRowStore::addCopy(const BetRow& shared) {
    return takes(shared) ? &m_rows.emplace_back(shared) : nullptr;
}

} // namespace morv
