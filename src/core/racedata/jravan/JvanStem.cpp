#include "JvanStem.h"

#include "JvanRaceKey.h"
#include "JvanVenues.h"

namespace morv {

QString JvanStem(QStringView venueName, QStringView year, int month, int day) {
    return QStringLiteral("%1%2%3%4")
        .arg(venueName, year)
        .arg(month, 2, 10, QChar(u'0'))
        .arg(day, 2, 10, QChar(u'0'));
}

QString JvanStemOfRace(const FixedRecord& race) {
    return JvanVenueName(fieldText(race, jvan_key::kVenue)) + fieldText(race, jvan_key::kYear) +
           fieldText(race, jvan_key::kMonth) + fieldText(race, jvan_key::kDay);
}

} // namespace morv
