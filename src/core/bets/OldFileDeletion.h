#pragma once

#include <optional>
#include <QString>
#include <QStringList>

// The file menu's deletion of old files: the terminal's race files in the data folder, or the bet
// files of the bet folder.
namespace morv {

struct CurrentFolders;

enum class OldFiles { Odds = 0, Bets = 1 };

// The names the bet-file deletion removes; letters match whatever their case.
inline const QStringList kBetFilePatterns = {QStringLiteral("*.Bet"), QStringLiteral("*.Csv"),
                                             QStringLiteral("*.Txt")};

struct OldFileDeletion {
    QStringList paths;
    QString noneMessage; // shown (OK box) when there is nothing to delete
    QString question;    // asked (Yes/No, question icon) before deleting
};

// What the command would delete; nothing when the folder does not exist (then the command does
// nothing at all and shows nothing).
std::optional<OldFileDeletion> oldFilesToDelete(OldFiles kind, const CurrentFolders& folders);

// Deletes the files; gives the paths of those still there afterwards.
QStringList deleteOldFiles(const QStringList& paths);

} // namespace morv
