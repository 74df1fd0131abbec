#pragma once

#include <QString>
#include <QStringView>

// The conversions of the JRA-VAN records that compute their text rather than look it up.
namespace morv {

// The class of a 3-character condition code, read by numeric value, short and long: 5 gives
// "500" and "５００万円以下", 999 "ｵｰﾌﾟﾝ" and "オープン", three blanks "" in both.
QString JvanShortClass(QStringView code);
QString JvanLongClass(QStringView code);

// A body-weight change of sign and two digits: "000" gives "±0", "+04" "+4", "-12" "-12", three
// blanks "".
QString JvanWeightChange(QStringView code);

} // namespace morv
