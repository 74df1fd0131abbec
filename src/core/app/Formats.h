#pragma once

#include <QDate>
#include <QString>
#include <QStringView>

// The number and date formats the windows and files use, written as format patterns:
// "#,##0", "#,###", "0.0", "00", "000", "0" for numbers; "yymmdd", "yy/mm/dd", "yyyy/mm/dd" for
// dates.
namespace morv {

// A "0" digit place is always written, a "#" only when significant, a "," groups thousands and
// the places after "." give the decimals. Halves round away from zero ("0.0" of 0.25 is "0.3").
// A pattern without a "0" before the point writes nothing for a value that rounds to 0.
QString formatNumber(double value, QStringView pattern);

// The pattern letters are y (year), m (month) and d (day).
QString formatDate(const QDate& date, QStringView pattern);

} // namespace morv
