#include "BetRecord.h"

#include "app/TextValue.h"
#include "app/Width.h"
#include "BetKinds.h"

#include <algorithm>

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

} // namespace

std::vector<BetRow> rowsFromRecords(const std::vector<BetRecord>& records) {
    std::vector<BetRow> rows;
    rows.reserve(records.size());
    // Widening is costly and records come in runs of one meeting: each run is widened once.
    const BetRecord* runStart = nullptr;
    QString meeting;
    for (const BetRecord& record : records) {
        if (!runStart || !sameMeeting(record, *runStart)) {
            runStart = &record;
            meeting = width::widen(meetingText(record));
        }
        if (meeting.isEmpty())
            continue;
        BetRow row;
        row[ColMeeting] = meeting;
        row[ColRace] = record.race;
        row[ColType] = record.type;
        row[ColOdds] = record.odds;
        row[ColAmount] = record.amount;
        if (isSingleHorseType(record.type)) {
            row[ColFirst] = record.first;
        } else {
            const double a = numericValue(record.first);
            const double b = numericValue(record.second);
            row[ColFirst] = numberText(std::min(a, b));
            row[ColSecond] = numberText(std::max(a, b));
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

} // namespace morv
