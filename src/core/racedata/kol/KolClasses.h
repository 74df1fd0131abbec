#pragma once

#include <QString>
#include <QStringView>

// The conversions of the KOL records that compute their text rather than only look it up.
namespace morv {

// The class of a 5-digit class code. Short (past races), by the code as stored: 00005 "OP牝",
// 00021 "B1" …; any other code above 94 its value / 10 (05000 gives 500); else "". Long (race
// card), by value: 0 "未受" … 9 "オーブン，牝馬，アラブ混合"; above 94 the short class and
// "万円以下" (05000 gives 500万円以下); else the short class.
QString KolShortClass(QStringView code);
QString KolLongClass(QStringView code);

// A body-weight change of sign and two digits: "000" gives "0", "+04" "+4", three blanks "".
QString KolWeightChange(QStringView code);

// The margin to the other horse: code 0 ハナ … 7 大差, after the lengths field in full-width
// digits and a blank when its value is not 0 ("02", "3" give "０２ 1/2"); trimmed.
QString KolMargin(QStringView lengths, QStringView code);

} // namespace morv
