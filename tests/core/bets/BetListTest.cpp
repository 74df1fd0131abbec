#include "BetRows.h"

#include <gtest/gtest.h>

using namespace morv;
using namespace morv::test;
using namespace Qt::StringLiterals;

namespace {

QStringList firstNumbers(const BetList& list) {
    QStringList numbers;
    for (const BetRow& row : list.rows())
        numbers.append(row[ColFirst]);
    return numbers;
}

BetList fiveBets() {
    return listWithAmounts({u"100"_s, u"200"_s, u"300"_s, u"400"_s, u"500"_s});
}

} // namespace

TEST(BetList, AddBetRowFillsTheGivenCellsAndLeavesTheOthersEmpty) {
    BetList list;
    list.AddBetRow(u"東京８日"_s, u"11"_s, u"枠連"_s, u"3"_s, u"3"_s, u"1000"_s);
    ASSERT_EQ(list.size(), 1);
    EXPECT_EQ(cellsOf(list.row(0)), u"東京８日|11|枠連|3|3||1000|||"_s);
    EXPECT_FALSE(list.row(0).checked);
    EXPECT_FALSE(list.row(0).selected);
}

TEST(BetList, DeletingCheckedOrSelectedRowsKeepsTheOthersInOrder) {
    BetList checked = fiveBets();
    BetList selected = fiveBets();
    for (qsizetype i : {0, 1, 4}) {
        checked.setChecked(i, true);
        selected.setSelected(i, true);
    }
    checked.DeleteCheckedRows();
    selected.DeleteSelectedRows();
    EXPECT_EQ(firstNumbers(checked), QStringList({u"3"_s, u"4"_s}));
    EXPECT_EQ(firstNumbers(selected), QStringList({u"3"_s, u"4"_s}));

    BetList all = fiveBets();
    all.CheckAllRows();
    all.DeleteCheckedRows();
    EXPECT_TRUE(all.isEmpty());
}

TEST(BetList, CheckCommandsSetAndClearCheckBoxes) {
    BetList list = fiveBets();
    list.setChecked(0, true);
    list.setSelected(2, true);
    list.setSelected(3, true);
    list.CheckSelectedRows();
    EXPECT_EQ(list.row(0).checked, true); // kept its own
    EXPECT_EQ(list.row(1).checked, false);
    EXPECT_EQ(list.row(2).checked, true);
    EXPECT_EQ(list.row(3).checked, true);

    list.UncheckAllRows();
    for (const BetRow& row : list.rows())
        EXPECT_FALSE(row.checked);
    list.CheckAllRows();
    for (const BetRow& row : list.rows())
        EXPECT_TRUE(row.checked);
}

TEST(BetList, OnlyASelectedRowBecomesCurrentAndADoubleClickFlipsItsCheckBox) {
    BetList list = fiveBets();
    list.clickRow(1);
    EXPECT_FALSE(list.currentRow());
    list.ToggleCurrentCheck(); // no current row: nothing happens
    EXPECT_FALSE(list.row(1).checked);

    list.setSelected(1, true);
    list.clickRow(1);
    EXPECT_EQ(list.currentRow(), 1);
    list.ToggleCurrentCheck();
    EXPECT_TRUE(list.row(1).checked);
    list.ToggleCurrentCheck();
    EXPECT_FALSE(list.row(1).checked);
}

TEST(BetList, RemovingRowsForgetsTheCurrentRow) {
    // Otherwise the editor's modify command would load whatever bet moved into its place.
    BetList list = fiveBets();
    list.setSelected(3, true);
    list.clickRow(3);
    list.setChecked(0, true);
    list.DeleteCheckedRows();
    EXPECT_FALSE(list.currentRow());

    list.setSelected(1, true);
    list.clickRow(1);
    list.UncheckAllRows();
    list.DeleteCheckedRows(); // nothing removed: the current row stays
    EXPECT_EQ(list.currentRow(), 1);
    list.ReplaceBetList({});
    EXPECT_FALSE(list.currentRow());
}

TEST(BetList, TotalsCountAndSumTheRowsNotRefused) {
    const struct {
        QStringList amounts;
        QStringList marks;
        QString totals;
    } cases[] = {
        {{}, {}, u""_s},
        {{u"1000"_s, u"2000"_s, u"3000"_s, u"6000"_s, u"300"_s}, {}, u"  5枚 合計  12,300円"_s},
        {{u"50000"_s, u"50000"_s}, {}, u"  2枚 合計  99,900円"_s},
        {{u"99900"_s}, {}, u"  1枚 合計  99,900円"_s},
        {{u"99899"_s}, {}, u"  1枚 合計  99,899円"_s},
        {{u"0"_s, u"abc"_s}, {}, u"  2枚 合計円"_s},
        {{u"500"_s, u"700"_s, u"900"_s}, {u"○"_s, u"×"_s, u""_s}, u"  2枚 合計   1,400円"_s},
        {{u"500"_s}, {u"×"_s}, u"枚 合計円"_s},
        // Amounts are read by the one rule for amount texts: separators as such, no other text.
        {{u"1,000"_s, u"150"_s}, {}, u"  2枚 合計   1,150円"_s},
        {{u"1,0000"_s, u"2.5e3"_s, u"-500"_s, u"1000"_s}, {}, u"  4枚 合計   1,000円"_s},
    };
    for (const auto& c : cases)
        EXPECT_EQ(listWithAmounts(c.amounts, c.marks).ShowTotals(), c.totals)
            << c.amounts.join(u',').toStdString();
}

TEST(BetList, TotalsShowACountOfAThousandOrMoreWhole) {
    const BetList list = listWithAmounts(QStringList(1234, u"100"_s));
    EXPECT_EQ(list.ShowTotals(), u"1,234枚 合計  99,900円"_s);
}
