#include "BetRecordStore.h"

namespace morv {

void BetRecordStore::add(BetRecord&& record) {
    if (isFull())
        ++m_leftOut;
    else
        m_records.push_back(std::move(record));
}

} // namespace morv
