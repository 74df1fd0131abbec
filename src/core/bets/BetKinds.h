#pragma once

#include "app/Vocabulary.h"

#include <QStringView>

namespace morv {

// Win and place bets name one horse; every other type names a pair.
inline bool isSingleHorseType(QStringView typeName) {
    const int type = BetTypeNumber(typeName);
    return type == Tansho || type == Fukusho;
}

// A bracket box also pairs every frame with itself.
inline bool isBracketType(QStringView typeName) {
    return BetTypeNumber(typeName) == Wakuren;
}

} // namespace morv
