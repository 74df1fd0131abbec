#pragma once

#include <QString>
#include <QStringView>

namespace morv {

// The name of a KOL venue code ("04" 東京, "10" 大井, "61" 米国): the JRA courses, the local
// courses, training centres and countries; "" for a code the table does not list. It names the
// meeting-day files too. The codes are KOL's own: 東京 is "04" here and "05" at JRA-VAN.
QString KolVenueName(QStringView code);

} // namespace morv
