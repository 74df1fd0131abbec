#include "app/Grid.h"
#include "app/WindowDump.h"

#include <gtest/gtest.h>

using namespace morv;
using namespace Qt::Literals::StringLiterals;

namespace {

Grid gridOf(const QStringList& keys) {
    Grid grid(u"G"_s, 2);
    grid.setRowCount(int(keys.size()) + 1);
    grid.setText(0, 0, u"key"_s);
    for (int r = 1; r <= keys.size(); ++r) {
        grid.setText(r, 0, keys[r - 1]);
        grid.setText(r, 1, QString::number(r));
    }
    return grid;
}

QStringList column(const Grid& grid, int c) {
    QStringList texts;
    for (int r = 1; r < grid.rowCount(); ++r)
        texts << grid.text(r, c);
    return texts;
}

TEST(Grid, SortPutsNumbersByValueThenTextsThenBlanksKeepingEqualRowsInOrder) {
    Grid grid = gridOf({u"12.5"_s, u"ﾄﾘｹｼ"_s, u""_s, u" 9.1"_s, u"100"_s, u"9.1"_s, u"ABC"_s});
    grid.style(4, 1).back = Rgb{1, 2, 3};
    grid.setRowTwips(4, 820);
    grid.sortAscending(0);
    EXPECT_EQ(column(grid, 0),
              (QStringList{u" 9.1"_s, u"9.1"_s, u"12.5"_s, u"100"_s, u"ABC"_s, u"ﾄﾘｹｼ"_s, u""_s}));
    EXPECT_EQ(column(grid, 1),
              (QStringList{u"4"_s, u"6"_s, u"1"_s, u"5"_s, u"7"_s, u"2"_s, u"3"_s}));
    EXPECT_EQ(grid.style(1, 1).back, (Rgb{1, 2, 3})); // the style went with its row
    EXPECT_EQ(grid.rowTwips(1), 820);                 // and so did its height
    EXPECT_EQ(grid.rowTwips(4), kGridRowTwips);
    EXPECT_EQ(grid.text(0, 0), u"key");
}

TEST(WindowDump, WritesRecordsWithEscapedBreaksAndTheStylesThatDiffer) {
    Grid grid(u"MSFlexGrid1"_s, 2);
    grid.setRowCount(2);
    grid.headerPoints = 9;
    grid.dataPoints = 10.25;
    grid.setText(0, 0, u"a\r\nb"_s);
    grid.setText(1, 1, u"x\ty"_s);
    grid.style(1, 0) = {Rgb{0x12, 0xAB, 0xFF}, Rgb{0, 0, 0}, true, true, 9};
    grid.style(0, 1).points = 9; // the header's own size: no difference
    const QString dump = DumpWindow({u"frmX"_s, u"Cap"_s, {u"p1"_s, u""_s}, {&grid}}, true);
    EXPECT_EQ(dump, u"window\tfrmX\n"
                    u"caption\tCap\n"
                    u"panel\t1\tp1\n"
                    u"panel\t2\t\n"
                    u"grid\tMSFlexGrid1\t2\t2\n"
                    u"row\t0\ta\\nb\t\n"
                    u"row\t1\t\tx\\ty\n"
                    u"style\tMSFlexGrid1\t1\t0\tbg=#12ABFF\tfg=#000000\tbold\tstrike\tsize=9\n"_s);
    EXPECT_FALSE(DumpWindow({u"frmX"_s, u"Cap"_s, {}, {&grid}}, false).contains(u"style"));
}

} // namespace
