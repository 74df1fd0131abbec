#include "RaceVotePanel.h"

#include "app/StatusPanel.h"

#include <QStringList>

namespace morv {

void VotePanelHeader(Grid& panel) {
    const QStringList headers{QStringLiteral("式別"), QStringLiteral("買目"),
                              QStringLiteral("オッズ"), QStringLiteral("金額"),
                              QStringLiteral("受付")};
    const std::vector<int> widths = twipsFromText(u"0600,0800,1000,0900,0500");
    panel.setColumnCount(int(headers.size()));
    panel.cutToHeader();
    panel.headerPoints = 9;
    for (int c = 0; c < panel.columnCount(); ++c) {
        panel.setText(0, c, headers[c]);
        panel.style(0, c) = {};
        panel.column(c) = {widths[std::size_t(c)],
                           c == 2 || c == 3 ? HAlign::Right : HAlign::Centre};
    }
}

} // namespace morv
