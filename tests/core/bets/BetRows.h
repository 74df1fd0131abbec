#pragma once

#include "QtPrinters.h"

#include "bets/BetList.h"

#include <ostream>
#include <QString>
#include <QStringList>

// Short ways to build and show bet rows in the bets tests.
namespace morv::test {

// The ten cells of a row joined by "|", so a failed comparison shows every cell.
inline QString cellsOf(const BetRow& row) {
    QStringList cells;
    for (const QString& cell : row.cells)
        cells.append(cell);
    return cells.join(u'|');
}

inline QStringList cellsOf(const BetList& list) {
    QStringList rows;
    for (const BetRow& row : list.rows())
        rows.append(cellsOf(row));
    return rows;
}

// A list of bets on race 11 at 東京 whose amounts and check marks are given.
inline BetList listWithAmounts(const QStringList& amounts, const QStringList& marks = {}) {
    BetList list;
    for (qsizetype i = 0; i < amounts.size(); ++i) {
        list.AddBetRow(QStringLiteral("東京"), QStringLiteral("11"), QStringLiteral("馬連"),
                       QString::number(i + 1), QString::number(i + 2), amounts[i]);
        if (i < marks.size())
            list.setCell(i, ColCheck, marks[i]);
    }
    return list;
}

} // namespace morv::test
