#include "bets/MainMenus.h"
#include "app/Width.h"
#include "bets/MainControlRules.h"

#include <gtest/gtest.h>
#include <QStringList>

using namespace morv;

namespace {

// A menu's items as "a|b|-|c", a sub-menu as "name[x|y]".
QString layoutOf(const std::vector<MenuItem>& items) {
    QStringList parts;
    for (const MenuItem& item : items) {
        if (item.isSeparator())
            parts.append(QStringLiteral("-"));
        else if (!item.subMenu.empty())
            parts.append(item.caption + u'[' + layoutOf(item.subMenu) + u']');
        else
            parts.append(item.caption);
    }
    return parts.join(u'|');
}

} // namespace

TEST(MainMenus, CaptionsAndSeparatorsInTheWindowsOrder) {
    const std::vector<std::pair<const char16_t*, const char16_t*>> expected = {
        {u"ﾌｧｲﾙ(&F)", u"BET形式|CSV形式|-|WARS形式|-|ｵｯｽﾞ削除|買目ﾌｧｲﾙ削除|-|強制終了"},
        {u"PAT(&P)", u"起動|終了|-|投票要項取得|起動のみ"},
        {u"送出(&B)",
         u"投票|強制投票|一括投票|-|ﾃｽﾄﾓｰﾄﾞ[投票要項取得しない|投票要項自動取得|-|解除]"},
        {u"ﾀｲﾏｰ予約(&T)", u"実行|投票要項取得|-|取消"},
        {u"投資計算(&M)", u"平均投資|平均払戻|目標利益|-|全選択|全解除|ﾏﾙﾁｾﾚｸﾄ選択"},
        {u"買目(&K)", u"行削除|全削除|ﾏﾙﾁｾﾚｸﾄ削除|-|修正|-|オッズ取込"},
        {u"ｵﾌﾟｼｮﾝ(&O)", u"ｵｯｽﾞﾋﾞｭｱ|NoteBet|購入台帳|ﾊﾟﾄﾞｯｸ|-|Sorbinet|Jraｶﾚﾝﾀﾞｰ"},
        {u"設定(&S)", u"初期設定|WARS設定"},
        {u"Tovel(&W)", u"E-Mail|HomePage|-|JRA|Jra-van|KOL|NIFTY[Jra-van|KOL]"},
        {u"ﾍﾙﾌﾟ(&H)", u"目次|ｷｰﾜｰﾄﾞ|-|ﾊﾞｰｼﾞｮﾝ"},
    };
    const auto& menus = mainMenus();
    ASSERT_EQ(menus.size(), expected.size());
    for (std::size_t i = 0; i < menus.size(); ++i) {
        EXPECT_EQ(menus[i].caption, QString::fromUtf16(expected[i].first));
        EXPECT_EQ(layoutOf(menus[i].items), QString::fromUtf16(expected[i].second))
            << menus[i].caption.toStdString();
        EXPECT_EQ(&mainMenu(menus[i].id), &menus[i]);
    }
}

TEST(MainMenus, ButtonTooltipsAreTheCaptionsInFullWidth) {
    const auto& buttons = commandButtons();
    QStringList captions;
    for (const CommandButton& b : buttons)
        captions.append(b.caption);
    EXPECT_EQ(captions.join(u'|'),
              QStringLiteral("平均投資|平均払戻|ｵｯｽﾞﾋﾞｭｱ|NoteBet|一括送出|BET読込|確認|終了"));
    for (const CommandButton& b : buttons)
        EXPECT_EQ(b.toolTip, width::widen(b.caption)) << b.caption.toStdString();
    EXPECT_EQ(buttons[2].toolTip, QStringLiteral("オッズビュア"));
    EXPECT_EQ(buttons[3].toolTip, QStringLiteral("ＮｏｔｅＢｅｔ"));
    EXPECT_EQ(buttons[5].toolTip, QStringLiteral("ＢＥＴ読込"));
    EXPECT_EQ(buttons[7].toolTip, QStringLiteral("終了"));
}

TEST(MainControlRules, TheListCommandsFollowTheBetList) {
    const MainControlState empty{false, false};
    const MainControlState rows{true, false};
    for (MainCommand c : {MainCommand::EvenStake, MainCommand::EvenPayout,
                          MainCommand::TargetProfit, MainCommand::SendVote, MainCommand::SendForced,
                          MainCommand::SendBatch, MainCommand::BetCheck}) {
        EXPECT_FALSE(isCommandEnabled(c, empty));
        EXPECT_TRUE(isCommandEnabled(c, rows));
    }
    for (MainMenuId m : {MainMenuId::Timer, MainMenuId::Invest, MainMenuId::Bets}) {
        EXPECT_FALSE(isMenuEnabled(m, empty));
        EXPECT_TRUE(isMenuEnabled(m, rows));
    }
    EXPECT_FALSE(areReservationListsEnabled(empty));
    EXPECT_TRUE(areReservationListsEnabled(rows));
    // The rest does not depend on the list.
    for (MainCommand c :
         {MainCommand::OpenBetFile, MainCommand::PatStart, MainCommand::Exit, MainCommand::TestOff,
          MainCommand::Version, MainCommand::InitialSettings, MainCommand::ReserveCancel})
        EXPECT_TRUE(isCommandEnabled(c, empty));
    for (MainMenuId m : {MainMenuId::File, MainMenuId::Pat, MainMenuId::Send, MainMenuId::Help})
        EXPECT_TRUE(isMenuEnabled(m, empty));
}

TEST(MainControlRules, WhileSendingOnlyTheTestModeLinksHelpAndVersionStay) {
    const MainControlState sending{true, true};
    for (MainCommand c : {MainCommand::TestAutoVotingData, MainCommand::TestOff,
                          MainCommand::LinkJra, MainCommand::HelpContents, MainCommand::Version})
        EXPECT_TRUE(isCommandEnabled(c, sending));
    for (MainCommand c : {MainCommand::SendBatch, MainCommand::OpenBetFile, MainCommand::DeleteAll,
                          MainCommand::EvenStake, MainCommand::PatStart, MainCommand::Exit,
                          MainCommand::InitialSettings, MainCommand::ReserveSend})
        EXPECT_FALSE(isCommandEnabled(c, sending));
    for (MainMenuId m : {MainMenuId::Send, MainMenuId::Tovel, MainMenuId::Help})
        EXPECT_TRUE(isMenuEnabled(m, sending));
    for (MainMenuId m : {MainMenuId::File, MainMenuId::Pat, MainMenuId::Bets, MainMenuId::Settings})
        EXPECT_FALSE(isMenuEnabled(m, sending));
    EXPECT_FALSE(areReservationListsEnabled(sending));
    EXPECT_FALSE(isListEditable(sending));
}

TEST(MainControlRules, TheSecondaryWindowsOpenWithOrWithoutBets) {
    for (MainCommand c : {MainCommand::News, MainCommand::Calendar, MainCommand::NoteBet}) {
        EXPECT_TRUE(isCommandEnabled(c, {false, false}));
        EXPECT_TRUE(isCommandEnabled(c, {true, false}));
    }
}
