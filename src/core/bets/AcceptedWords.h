#pragma once

#include <QString>
#include <QStringView>

namespace morv {

// The venue or bet type name that a bet-file word stands for ("TK" → 東京, "U" → 馬連,
// "WIDE" → ﾜｲﾄﾞ); nothing for any other word. The word is expected half-width and upper-case.
// The name lives as long as the program, without a count of references: a copy of it shares its
// characters.
const QString* acceptedName(QStringView word);

} // namespace morv
