#pragma once

#include <QString>
#include <QStringView>

// The texts of the KOL odds fields. A field holds the odds × 10 in digits, "*" above the top of
// the scale or "-" no odds (a scratched horse, a pair not sold). The file has no place or wide
// odds: they are estimated from the win and quinella odds by fixed bands. A field that is blank
// or holds anything else gives no odds at all: "" from every conversion.
namespace morv {

QString KolWinOdds(QStringView field);      // "*" 50.0, "-" ﾄﾘｹｼ
QString KolBracketOdds(QStringView field);  // "*" 100.0, "-" ""
QString KolQuinellaOdds(QStringView field); // "*" 1000.0, "-" ""

// From the win field: "*" 15.0, "-" ﾄﾘｹｼ.
QString KolPlaceLow(QStringView field);
QString KolPlaceHigh(QStringView field);

// From the quinella field: "*" 1000.0, "-" "".
QString KolWideLow(QStringView field);
QString KolWideHigh(QStringView field);

} // namespace morv
