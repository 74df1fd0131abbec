#include "WebLinks.h"

#include "app/FileLookup.h"

namespace morv {

QUrl helpPage(const QString& programDir, HelpPart part) {
    QString path = findFile(programDir, kHelpFileName);
    if (path.isEmpty())
        path = programDir + kHelpFileName;
    QUrl url = QUrl::fromLocalFile(path);
    if (part == HelpPart::Keywords)
        url.setFragment(kHelpKeywordAnchor);
    return url;
}

QUrl WebTovel(int link, const QString& programDir) {
    switch (link) {
    case 0:
    case 1:
        return helpPage(programDir, HelpPart::Contents);
    case 2:
        return QUrl(QStringLiteral("https://www.jra.go.jp/"));
    case 3:
    case 5:
        return QUrl(QStringLiteral("https://jra-van.jp/"));
    case 4:
    case 6:
        return QUrl(QStringLiteral("https://www.keibado.ne.jp/"));
    default:
        return {};
    }
}

} // namespace morv
