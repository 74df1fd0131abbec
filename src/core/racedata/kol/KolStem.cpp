#include "KolStem.h"

#include "app/Cp932.h"
#include "KolRaceKey.h"
#include "KolVenues.h"

namespace morv {

QString KolStemOfLine(QByteArrayView line) {
    return KolVenueName(cp932::decode(fieldOf(line, kol_key::kVenue))) +
           cp932::decode(fieldOf(line, kol_key::kDate));
}

} // namespace morv
