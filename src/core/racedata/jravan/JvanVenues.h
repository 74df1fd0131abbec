#pragma once

#include <QString>
#include <QStringView>

namespace morv {

// The name of a JRA-VAN venue code ("05" 東京, "44" 大井, "A4" 米国): the ten JRA courses, the
// local courses and the countries of foreign races; "" for a code the table does not list. It
// names the meeting-day files too.
QString JvanVenueName(QStringView code);

} // namespace morv
