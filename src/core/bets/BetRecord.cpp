#include "BetRecord.h"

#include "app/TextValue.h"
#include "app/Width.h"
#include "BetKinds.h"

#include <algorithm>
#include <optional>

namespace morv {
namespace {

QChar dayDigit(const BetRecord& record) {
    const QChar day = record.dayText.isEmpty() ? QChar() : record.dayText.front();
    return day >= u'1' && day <= u'8' ? day : QChar();
}

// The venue, followed by the day digit and 日 when the day text starts with one.
QString meetingText(const BetRecord& record) {
    const QChar day = dayDigit(record);
    return day.isNull() ? record.venue : record.venue + day + u'日';
}

bool sameMeeting(const BetRecord& a, const BetRecord& b) {
    return a.venue == b.venue && dayDigit(a) == dayDigit(b);
}

// The value of a text that numberText writes back as it is: one to nine digits, without a
// leading zero unless the text is "0".
std::optional<qint32> plainNumber(QStringView text) {
    if (text.isEmpty() || text.size() > 9 || (text.size() > 1 && text.front() == u'0'))
        return std::nullopt;
    qint32 value = 0;
    for (const QChar c : text) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        value = value * 10 + (c.unicode() - u'0');
    }
    return value;
}

// The cells of a pair, smaller number first, each written as numberText writes its value. Two
// plain numbers (nearly every pair) are written already: they keep their texts.
void setPair(BetRow& row, QString first, QString second) {
    const std::optional<qint32> a = plainNumber(first);
    const std::optional<qint32> b = plainNumber(second);
    if (a && b) {
        if (*a > *b)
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

} // namespace

std::vector<BetRow> rowsFromRecords(std::vector<BetRecord> records) {
    std::vector<BetRow> rows;
    rows.reserve(records.size());
    // Widening is costly and records come in runs of one meeting: each run is widened once.
    // Venue and day text stay in the records for that comparison; the other texts move.
    const BetRecord* runStart = nullptr;
    QString meeting;
    for (BetRecord& record : records) {
        if (!runStart || !sameMeeting(record, *runStart)) {
            runStart = &record;
            meeting = width::widen(meetingText(record));
        }
        if (meeting.isEmpty())
            continue;
        BetRow& row = rows.emplace_back();
        row[ColMeeting] = meeting;
        row[ColRace] = std::move(record.race);
        row[ColOdds] = std::move(record.odds);
        row[ColAmount] = std::move(record.amount);
        if (isSingleHorseType(record.type))
            row[ColFirst] = std::move(record.first);
        else
            setPair(row, std::move(record.first), std::move(record.second));
        row[ColType] = std::move(record.type);
    }
    return rows;
}

} // namespace morv
