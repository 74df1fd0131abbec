#pragma once

#include "app/Colour.h"

#include <optional>

namespace morv {

// The colours of the first three ranks, shared by win popularity and finishing positions:
// 1 pink, 2 light blue, 3 light yellow.
inline std::optional<Rgb> topThreeColour(int rank) {
    switch (rank) {
    case 1:
        return Rgb{0xFF, 0xC0, 0xC0};
    case 2:
        return Rgb{0x80, 0xFF, 0xFF};
    case 3:
        return Rgb{0xFF, 0xFF, 0x80};
    default:
        return std::nullopt;
    }
}

// The odds window's popularity column: the first three ranks' colours, 4 and 5 grey.
inline std::optional<Rgb> popularityColour(int rank) {
    if (rank == 4 || rank == 5)
        return Rgb{0xE0, 0xE0, 0xE0};
    return topThreeColour(rank);
}

} // namespace morv
