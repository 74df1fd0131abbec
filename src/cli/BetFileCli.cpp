#include "BetFileCli.h"

#include "app/SettingsFile.h"
#include "bets/BetList.h"
#include "bets/KaimeYomi.h"
#include "CliCommand.h"

#include <QFileInfo>

namespace morv::cli {

bool loadSettingsFile(const QString& ini, Settings& settings) {
    if (!QFileInfo(ini).isFile()) {
        fail(QStringLiteral("no settings file ") + ini);
        return false;
    }
    const SettingsFileResult loaded = LoadSettings(settings, ini);
    if (!loaded.ok)
        fail(loaded.error);
    return loaded.ok;
}

bool readBetFile(const QString& path, const Settings& settings, BetList& list) {
    switch (Pbet_Input(path, settings, list)) {
    case BetFileOutcome::NotABetFile:
        fail(QStringLiteral("not a bet file (.bet, .csv or .txt): ") + path);
        return false;
    case BetFileOutcome::Unreadable:
        fail(QStringLiteral("cannot read ") + path);
        return false;
    case BetFileOutcome::NoBets:
    case BetFileOutcome::Replaced:
        return true;
    }
    return false;
}

void printBetRows(const BetList& list) {
    for (const BetRow& row : list.rows())
        printRecord(QStringList(row.cells.begin(), row.cells.end()));
}

} // namespace morv::cli
