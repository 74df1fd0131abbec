#include "KaimeYomi.h"

#include "app/RegularFile.h"
#include "BetFileFormat.h"
#include "BetFileLines.h"
#include "BetList.h"
#include "BetTextReader.h"
#include "WarsReader.h"

#include <QFileInfo>

namespace morv {
namespace {

template <typename Reader>
BetRowStore readLines(BetFileLines& lines, Reader reader, std::size_t limit) {
    BetRowStore store(limit);
    while (std::optional<QString> line = lines.next())
        reader.readLine(std::move(*line), store);
    return store;
}

BetRowStore readRows(BetFileFormat format, BetFileLines& lines, const Settings& settings) {
    switch (format) {
    case BetFileFormat::Bet:
        return readLines(lines, BetTextReader(BetTextFormat::Bet), kBetTextRecordLimit);
    case BetFileFormat::Csv:
        return readLines(lines, BetTextReader(BetTextFormat::Csv), kBetTextRecordLimit);
    case BetFileFormat::Wars:
        return readLines(lines, WarsReader(WarsBets::fromSettings(settings)), kWarsRecordLimit);
    }
    return BetRowStore(0);
}

BetFileRead unreadable(const QString& error) {
    BetFileRead read;
    read.outcome = BetFileOutcome::Unreadable;
    read.error = error;
    return read;
}

} // namespace

BetFileRead Pbet_Input(const QString& path, const Settings& settings, BetList& list) {
    const std::optional<BetFileFormat> format = betFileFormatOf(path);
    if (!format)
        return {};
    RegularFileRead file = readRegularFile(path);
    if (!file.ok())
        return unreadable(file.error);
    BetFileLines lines(std::move(file.bytes));
    BetRowStore store = readRows(*format, lines, settings);
    // Bets that name neither venue nor day give no row; a file of only such bets must not empty
    // the list either.
    std::vector<BetRow> rows = store.takeRows();
    BetFileRead read;
    read.outcome = rows.empty() ? BetFileOutcome::NoBets : BetFileOutcome::Replaced;
    if (rows.empty())
        return read;
    list.ReplaceBetList(std::move(rows));
    read.leftOut = store.leftOut();
    read.limit = store.limit();
    return read;
}

QString BetFileNotice(const BetFileRead& read, const QString& path) {
    const QString name = QFileInfo(path).fileName();
    switch (read.outcome) {
    case BetFileOutcome::NotABetFile:
        return QStringLiteral("%1 は買目ﾌｧｲﾙ (.bet .csv .txt) ではありません").arg(name);
    case BetFileOutcome::Unreadable:
        return QStringLiteral("読み込めません: %1").arg(read.error);
    case BetFileOutcome::NoBets:
        return QStringLiteral("%1 に買目がありません").arg(name);
    case BetFileOutcome::Replaced:
        if (read.leftOut == 0)
            return {};
        return QStringLiteral("%1 の買目 %2件を超える %3件は読み込んでいません")
            .arg(name)
            .arg(read.limit)
            .arg(read.leftOut);
    }
    return {};
}

} // namespace morv
