#pragma once

#include <optional>
#include <QString>

namespace morv {

// The three bet-file formats, numbered as the file menu's format choice.
enum class BetFileFormat {
    Bet = 0,  // ".bet": words separated by blanks
    Csv = 1,  // ".csv": words separated by commas
    Wars = 3, // ".txt": the fixed columns of the WARS prediction tool
};

// The format a file is read in: its extension alone decides, in any letter case.
std::optional<BetFileFormat> betFileFormatOf(const QString& path);

} // namespace morv
