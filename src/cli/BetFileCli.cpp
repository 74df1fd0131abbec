#include "BetFileCli.h"

#include "app/SettingsFile.h"
#include "bets/BetList.h"
#include "bets/KaimeYomi.h"
#include "CliCommand.h"
#include "sending/UnconfirmedBets.h"

#include <QDir>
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
    const BetFileRead read = Pbet_Input(path, settings, list);
    switch (read.outcome) {
    case BetFileOutcome::NotABetFile:
        fail(QStringLiteral("not a bet file (.bet, .csv or .txt): ") + path);
        return false;
    case BetFileOutcome::Unreadable:
        fail(QStringLiteral("cannot read ") + read.error);
        return false;
    case BetFileOutcome::NoBets:
        note(QStringLiteral("no bet in ") + path);
        return true;
    case BetFileOutcome::Replaced:
        if (read.leftOut > 0)
            note(QStringLiteral("%1 bets left out: a bet file gives at most %2, read from %3")
                     .arg(read.leftOut)
                     .arg(read.limit)
                     .arg(path));
        return true;
    }
    return false;
}

void printBetRows(const BetList& list) {
    for (const BetRow& row : list.rows())
        printRecord(QStringList(row.cells.begin(), row.cells.end()));
}

QString unconfirmedBetsPath(const QString& ini) {
    return QFileInfo(ini).absoluteDir().filePath(kUnconfirmedBetsFileName);
}

} // namespace morv::cli
