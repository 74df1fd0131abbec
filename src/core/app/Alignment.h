#pragma once

namespace morv {

// Horizontal alignment of a cell or panel text, as the core describes it for the windows.
enum class HAlign { Left, Centre, Right };

} // namespace morv
