#pragma once

#include <optional>
#include <QString>
#include <QStringList>

// The odds-file deletion command: it removes the race card, odds, weight and results files from
// the data folder (OddsDir).
namespace morv {

// The names the command deletes; letters match whatever their case.
inline const QStringList kOddsFilePatterns = {
    QStringLiteral("De-*.jra"), QStringLiteral("Zo-*.jra"), QStringLiteral("Uo-*.jra"),
    QStringLiteral("Ut-*.jra"), QStringLiteral("Ks-*.jra")};

// Shown when nothing matches (OK box).
inline const QString kNoOddsFilesMessage =
    QStringLiteral("削除するオッズファイルはありませんでした");
// Asked before deleting (Yes/No, question icon).
inline const QString kDeleteOddsFilesQuestion =
    QStringLiteral("全てのオッズファイルを削除しますか");

// The paths of the files the command would delete, or nothing when `oddsDir` is not a folder
// (then the command does nothing at all, not even tell that there are no files).
std::optional<QStringList> OddsFilesToDelete(const QString& oddsDir);

// Deletes the files (those OddsFilesToDelete gave); gives the paths of those still there after.
QStringList DeleteOddsFiles(const QStringList& paths);

} // namespace morv
