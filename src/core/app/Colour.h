#pragma once

#include <QString>

namespace morv {

// A colour as the core describes it; the windows turn it into their own colour type.
struct Rgb {
    int red = 0;
    int green = 0;
    int blue = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

inline constexpr Rgb kWhite{255, 255, 255};
inline constexpr Rgb kBlack{0, 0, 0};

} // namespace morv
