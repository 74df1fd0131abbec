#pragma once

#include <QString>
#include <QStringView>

namespace morv {

// The venue or bet type name that a bet-file word stands for ("TK" → 東京, "U" → 馬連,
// "WIDE" → ﾜｲﾄﾞ); any other word unchanged. The word is expected half-width and upper-case.
// The result views either a name that lives as long as the program or `word` itself.
QStringView normaliseBetWord(QStringView word);

} // namespace morv
