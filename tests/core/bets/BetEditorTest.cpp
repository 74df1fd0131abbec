#include "BetRows.h"

#include "app/Settings.h"
#include "app/Vocabulary.h"
#include "bets/AmountBox.h"
#include "bets/EditorChoices.h"
#include "bets/KaimeEdit.h"

#include <gtest/gtest.h>

using namespace morv;
using namespace morv::test;
using namespace Qt::StringLiterals;

namespace {

class BetEditor : public ::testing::Test {
  protected:
    BetEditor() {
        settings.Money = u"1000"_s;
        state = makeEditorState(settings);
    }

    // 東京８日, race 11, the type, the mode and the ticked numbers.
    void choose(int type, EditorMode mode, std::initializer_list<int> first,
                std::initializer_list<int> partners = {}) {
        state.venue = 5;
        state.day = 8;
        state.race = 11;
        chooseType(state, type);
        chooseMode(state, mode);
        for (int n : first)
            state.first.ticked.at(std::size_t(n - 1)) = true;
        for (int n : partners)
            state.partner.ticked.at(std::size_t(n - 1)) = true;
    }

    // The first and second numbers of every row, as "a-b" or "a".
    QStringList numbers() const {
        QStringList result;
        for (const BetRow& row : list.rows())
            result.append(row[ColSecond].isEmpty() ? row[ColFirst]
                                                   : row[ColFirst] + u'-' + row[ColSecond]);
        return result;
    }

    Settings settings;
    EditorState state;
    BetList list;
};

} // namespace

TEST_F(BetEditor, ListsOfferTheirHeadingsThenTheirChoices) {
    EXPECT_EQ(editor::venueEntries().size(), 11);
    EXPECT_EQ(editor::venueEntries().at(10), u"小倉"_s);
    EXPECT_EQ(editor::dayEntries().at(8), u"８日"_s);
    EXPECT_EQ(editor::raceEntries().at(1), u"　１R"_s);
    EXPECT_EQ(editor::raceEntries().at(12), u"１２R"_s);
    EXPECT_EQ(editor::typeEntries(),
              QStringList({u"式別"_s, u"単勝"_s, u"複勝"_s, u"枠連"_s, u"馬連"_s, u"ﾜｲﾄﾞ"_s}));
    EXPECT_EQ(editor::numberEntries(editor::numberCount(Wakuren)).size(), 8);
    EXPECT_EQ(editor::numberEntries(editor::numberCount(Wide)).last(), u"18"_s);
    EXPECT_EQ(editor::numberEntries(2), QStringList({u" 1"_s, u" 2"_s}));
}

TEST_F(BetEditor, TypeAndModeDecideWhichControlsAreEnabled) {
    chooseType(state, Umaren);
    chooseMode(state, EditorMode::Box);
    EXPECT_FALSE(state.partner.enabled);
    chooseType(state, Wakuren); // still BOX: no partner list
    EXPECT_EQ(state.mode, EditorMode::Box);
    EXPECT_FALSE(state.partner.enabled);
    EXPECT_EQ(state.first.ticked.size(), 8u);

    chooseType(state, Tansho); // win: back to 通常, no BOX, no partners
    EXPECT_EQ(state.mode, EditorMode::Normal);
    EXPECT_FALSE(state.boxEnabled);
    EXPECT_FALSE(state.partner.enabled);
    chooseMode(state, EditorMode::Box);
    EXPECT_EQ(state.mode, EditorMode::Normal);

    chooseType(state, Wide);
    EXPECT_TRUE(state.partner.enabled);
    EXPECT_TRUE(state.boxEnabled);
    chooseMode(state, EditorMode::AxisFlow);
    EXPECT_TRUE(state.partner.enabled);
}

TEST_F(BetEditor, AddsTheBetsOfEachMode) {
    const struct {
        int type;
        EditorMode mode;
        std::initializer_list<int> first;
        std::initializer_list<int> partners;
        QStringList bets;
    } cases[] = {
        {Umaren, EditorMode::Normal, {9}, {4}, {u"4-9"_s}},
        {Umaren, EditorMode::Normal, {3}, {3}, {u"3-3"_s}}, // refused later by the check
        {Umaren, EditorMode::AxisFlow, {5}, {2, 5, 9}, {u"2-5"_s, u"5-9"_s}},
        {Wakuren,
         EditorMode::Box,
         {1, 3, 8},
         {},
         {u"1-1"_s, u"1-3"_s, u"1-8"_s, u"3-3"_s, u"3-8"_s, u"8-8"_s}},
        {Wide, EditorMode::Box, {1, 3, 8}, {}, {u"1-3"_s, u"1-8"_s, u"3-8"_s}},
        {Tansho, EditorMode::AxisFlow, {4, 7}, {}, {u"4"_s, u"7"_s}},
        {Fukusho, EditorMode::Normal, {12, 15}, {}, {u"12"_s}},
    };
    for (const auto& c : cases) {
        list.ClearBetList();
        choose(c.type, c.mode, c.first, c.partners);
        EXPECT_EQ(addBets(state, list), std::nullopt);
        EXPECT_EQ(numbers(), c.bets) << c.type << ' ' << int(c.mode);
    }
    ASSERT_FALSE(list.isEmpty());
    EXPECT_EQ(cellsOf(list.row(0)), u"東京８日|11|複勝|12|||1000|||"_s);
    // The numbers are unticked afterwards; the other choices stay.
    EXPECT_EQ(std::count(state.first.ticked.begin(), state.first.ticked.end(), true), 0);
    EXPECT_EQ(state.type, int(Fukusho));
}

TEST_F(BetEditor, ExplainsWhatIsMissing) {
    const struct {
        int type;
        EditorMode mode;
        std::initializer_list<int> first;
        std::initializer_list<int> partners;
        QString amount;
        QString message;
    } cases[] = {
        {Tansho, EditorMode::Normal, {5}, {}, u""_s, u"金額を設定してください"_s},
        {Umaren, EditorMode::Normal, {}, {}, u""_s, u"馬番 金額を設定してください"_s},
        {Wakuren, EditorMode::AxisFlow, {2}, {}, u"500"_s, u"枠番を設定してください"_s},
        {Wide, EditorMode::Normal, {}, {3}, u"500"_s, u"馬番を設定してください"_s},
        {Tansho, EditorMode::Normal, {}, {}, u"500"_s, u"馬番を設定してください"_s},
    };
    for (const auto& c : cases) {
        choose(c.type, c.mode, c.first, c.partners);
        state.amount = c.amount;
        EXPECT_EQ(addBets(state, list), c.message);
        EXPECT_TRUE(list.isEmpty());
    }
    // A box needs no partners.
    choose(Wakuren, EditorMode::Box, {2});
    state.amount = u"500"_s;
    EXPECT_EQ(addBets(state, list), std::nullopt);

    for (int EditorState::*field : {&EditorState::venue, &EditorState::race, &EditorState::type}) {
        choose(Umaren, EditorMode::Normal, {1}, {2});
        state.*field = 0; // back on the list's heading
        EXPECT_EQ(addBets(state, list), u"買目の設定エラー"_s);
    }
    EXPECT_EQ(modifyBet(state, list), u"編集する買目がありません"_s);
}

TEST_F(BetEditor, LoadsARowAndRewritesItKeepingWhatTheEditorDoesNotWrite) {
    list.AddBetRow(u"小倉２日"_s, u"7"_s, u"単勝"_s, u"5"_s, u"x"_s, u"３００"_s);
    list.setCell(0, ColOdds, u"4.5"_s);
    list.setCell(0, ColCheck, u"○"_s);
    list.setCell(0, ColRunners, u"16"_s);
    list.setSelected(0, true);
    list.clickRow(0);
    chooseMode(state, EditorMode::AxisFlow);

    loadCurrentRow(state, list, settings);
    EXPECT_EQ(state.editRow, 0);
    EXPECT_EQ(state.venue, 10);
    EXPECT_EQ(state.day, 2);
    EXPECT_EQ(state.race, 7);
    EXPECT_EQ(state.type, int(Tansho));
    EXPECT_EQ(state.first.highlighted, 4); // entry " 5"
    EXPECT_EQ(state.first.ticked,
              std::vector<bool>({false, false, false, false, true, false, false, false, false,
                                 false, false, false, false, false, false, false, false, false}));
    EXPECT_EQ(state.amount, u"300"_s);
    EXPECT_EQ(settings.Money, u"300"_s);
    EXPECT_EQ(state.mode, EditorMode::Normal);

    state.first.ticked.assign(18, false);
    state.first.ticked[8] = true;
    state.race = 8;
    list.setSelected(0, false);
    EXPECT_EQ(modifyBet(state, list), std::nullopt);
    EXPECT_EQ(cellsOf(list.row(0)), u"小倉２日|8|単勝|9|x|4.5|300||16|"_s);
    EXPECT_TRUE(list.row(0).selected);
    EXPECT_FALSE(state.editRow);
}

TEST_F(BetEditor, ARewriteIsOneBetWhateverTheMode) {
    list.AddBetRow(u"東京"_s, u"11"_s, u"馬連"_s, u"1"_s, u"2"_s, u"100"_s);
    Bet_Change(state, list, 0, settings);
    EXPECT_EQ(state.day, 0); // a bare venue
    EXPECT_EQ(state.partner.highlighted, 1);
    chooseMode(state, EditorMode::Box);
    state.first.ticked.assign(18, false);
    state.partner.ticked.assign(18, false);
    state.first.ticked[9] = state.first.ticked[11] = true;
    state.partner.ticked[2] = true;
    EXPECT_EQ(Bet_Tuika(state, list, true), std::nullopt);
    EXPECT_EQ(numbers(), QStringList({u"3-10"_s}));

    Bet_Change(state, list, 5, settings); // no such row
    EXPECT_FALSE(state.editRow);
}
