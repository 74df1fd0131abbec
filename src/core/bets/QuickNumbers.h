#pragma once

#include <QString>
#include <QStringView>

// numericValue and numberText (app/TextValue.h) with a shortcut for plain whole numbers such as
// "12" or "1000", by far the most frequent number words of a bet file. They give exactly what
// the shared functions give; only the common case skips their general (and slower) path.
namespace morv {

double quickNumericValue(QStringView text);
QString quickNumberText(double value);

} // namespace morv
