#pragma once

#include <QString>
#include <QUrl>

// The help document and the web links of the main window's menus.
namespace morv {

// The help document shipped beside the program.
inline const QString kHelpFileName = QStringLiteral("Morv.html");
// The anchor of its keyword index.
inline const QString kHelpKeywordAnchor = QStringLiteral("keywords");

enum class HelpPart { Contents, Keywords };

// The help document in `programDir` (its name matched whatever the case of its letters), opened
// at its contents or its keyword index.
QUrl helpPage(const QString& programDir, HelpPart part);

// The links of the Tovel menu, by number: 0 and 1 the maker's mail and home page (both this
// program's own help page), 2 JRA, 3 JRA-VAN, 4 KOL (競馬道OnLine), 5 and 6 the JRA-VAN and KOL
// pages of the NIFTY menu.
QUrl WebTovel(int link, const QString& programDir);

} // namespace morv
