#pragma once

#include "Grid.h"

#include <QString>
#include <QStringList>
#include <vector>

// One text form of any window's content, for morv-cli and the tests: UTF-8, one record per line,
// fields separated by a tab.
//   window NAME / caption TEXT / panel N TEXT (status panels from 1)
//   grid NAME ROWS COLS, then row R CELL0 CELL1 ... for every row from 0
//   with styles, after each grid: style NAME R C ATTR... for every cell that differs from the
//   grid's look: bg=#RRGGBB, fg=#RRGGBB, bold, strike, size=N
// A line break inside a text is written as the two characters \n, a tab as \t.
namespace morv {

struct WindowContent {
    QString name; // e.g. frmOdds
    QString caption;
    QStringList panels;
    std::vector<const Grid*> grids;
};

QString DumpWindow(const WindowContent& window, bool withStyles);

} // namespace morv
