#include "KaimeYomi.h"

#include "BetFileFormat.h"
#include "BetFileLines.h"
#include "BetList.h"
#include "BetTextReader.h"
#include "WarsReader.h"

#include <optional>

namespace morv {
namespace {

std::vector<BetRecord> readRecords(BetFileFormat format, const QStringList& lines,
                                   const Settings& settings) {
    switch (format) {
    case BetFileFormat::Bet:
        return readBetText(lines, BetTextFormat::Bet);
    case BetFileFormat::Csv:
        return readBetText(lines, BetTextFormat::Csv);
    case BetFileFormat::Wars:
        return readWarsText(lines, WarsBets::fromSettings(settings));
    }
    return {};
}

} // namespace

BetFileOutcome Pbet_Input(const QString& path, const Settings& settings, BetList& list) {
    const std::optional<BetFileFormat> format = betFileFormatOf(path);
    if (!format)
        return BetFileOutcome::NotABetFile;
    const std::optional<QStringList> lines = readBetFileLines(path);
    if (!lines)
        return BetFileOutcome::Unreadable;
    // Records that name neither venue nor day give no row; a file of only such records must not
    // empty the list either.
    std::vector<BetRow> rows = rowsFromRecords(readRecords(*format, *lines, settings));
    if (rows.empty())
        return BetFileOutcome::NoBets;
    list.ReplaceBetList(std::move(rows));
    return BetFileOutcome::Replaced;
}

} // namespace morv
