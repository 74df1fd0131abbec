#include "BetFileFormat.h"

namespace morv {

std::optional<BetFileFormat> betFileFormatOf(const QString& path) {
    const QString extension = path.right(3).toLower();
    if (extension == u"bet")
        return BetFileFormat::Bet;
    if (extension == u"csv")
        return BetFileFormat::Csv;
    if (extension == u"txt")
        return BetFileFormat::Wars;
    return std::nullopt;
}

} // namespace morv
