#pragma once

#include <QString>

// The fixed names of the outside betting terminal: its program file and the exact titles by
// which its windows are found and brought to the front.
namespace morv {

// The terminal's program file, in the folder of the setting PatDir.
inline const QString kPatProgramFile = QStringLiteral("PAT98.exe");

// Main window; while it exists the terminal runs.
inline const QString kPatMainTitle = QStringLiteral("JRA PAT for Win98/95");
// Log-in window shown after start (note the blank before "98").
inline const QString kPatLoginTitle = QStringLiteral("JRA PAT for Win 98/95");
// Voting window where bets are entered.
inline const QString kPatVoteTitle = QStringLiteral("投票");
// Shown while the terminal talks to the centre.
inline const QString kPatCommunicationTitle = QStringLiteral("通信");
// Message box (exit confirmation, notices); half-width katakana.
inline const QString kPatMessageTitle = QStringLiteral("ﾒｯｾｰｼﾞ");
// Vote result box after a sending.
inline const QString kPatVoteResultTitle = QStringLiteral("投票結果");
// Venue guide after log-in; the title ends in an ideographic space (U+3000).
inline const QString kPatVenueGuideTitle = QStringLiteral("開催場案内\u3000");
// Data-save window.
inline const QString kPatPaddockTitle = QStringLiteral("パドック");

} // namespace morv
