#include "BetRowCells.h"

#include "app/TextValue.h"
#include "app/Width.h"

#include <algorithm>
#include <mutex>
#include <vector>

namespace morv {
namespace {

// The value of a text that numberText writes back as it is: one to nine digits, without a
// leading zero unless the text is "0"; -1 for any other text. Not an optional: that comes back
// through memory written in parts and read whole, which stalls every pair.
qint32 plainNumber(QStringView text) {
    if (text.isEmpty() || text.size() > 9 || (text.size() > 1 && text.front() == u'0'))
        return -1;
    qint32 value = 0;
    for (const QChar c : text) {
        if (c < u'0' || c > u'9')
            return -1;
        value = value * 10 + (c.unicode() - u'0');
    }
    return value;
}

// Meeting cells are few (ten venues, each with or without one of eight days): the first ones made
// are kept for the whole program, and a cell's copy shares their characters without a count of
// references. Past a bound (a file of made-up venue words), cells are no longer kept.
QString kept(QString cell) {
    constexpr std::size_t kMostKept = 128;
    static std::mutex mutex;
    static auto* const keptCells = new std::vector<QString>;
    const std::lock_guard lock(mutex);
    auto found = std::find(keptCells->begin(), keptCells->end(), cell);
    if (found == keptCells->end()) {
        if (keptCells->size() == kMostKept)
            return cell;
        found = keptCells->insert(keptCells->end(), std::move(cell));
    }
    return QString::fromRawData(found->constData(), found->size());
}

} // namespace

QString meetingCell(QStringView venue, QStringView dayText) {
    const QChar day = dayText.isEmpty() ? QChar() : dayText.front();
    if (day < u'1' || day > u'8')
        return kept(width::widen(venue));
    return kept(width::widen(venue.toString() + day + u'日'));
}

// Two plain numbers (nearly every pair) are written already: they keep their texts.
void setPairCells(BetRow& row, QString first, QString second) {
    const qint32 a = plainNumber(first);
    const qint32 b = plainNumber(second);
    if (a >= 0 && b >= 0) {
        if (a > b)
            std::swap(first, second);
        row[ColFirst] = std::move(first);
        row[ColSecond] = std::move(second);
        return;
    }
    const double x = numericValue(first);
    const double y = numericValue(second);
    row[ColFirst] = numberText(std::min(x, y));
    row[ColSecond] = numberText(std::max(x, y));
}

} // namespace morv
