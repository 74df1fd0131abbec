#pragma once

#include <cstdint>
#include <QString>
#include <QStringView>

// Everything is text: these turn texts into numbers and numbers into texts the one way the whole
// program does.
namespace morv {

// The numeric value of a text: its leading number, blanks and tabs ignored anywhere inside it,
// with an optional sign, decimal point and exponent, or a "&H" (hex) / "&O" (octal) number.
// A text without a leading number counts as 0 ("12R" is 12, "R12" is 0).
double numericValue(QStringView text);

// The nearest 16-bit integer (halves to the even neighbour), held inside the 16-bit range.
int16_t toInt16(double value);

// The nearest 32-bit integer (halves to the even neighbour), held inside the 32-bit range.
int32_t toInt32(double value);

// The numeric value of a text as the nearest 32-bit integer, held inside that range: a garbled
// field ("7e9") never leaves it.
int32_t integerValue(QStringView text);

// A number as plain decimal text: no exponent for everyday sizes, no trailing zeros ("1500",
// "12.5", "-3").
QString numberText(double value);

} // namespace morv
