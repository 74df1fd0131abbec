#include "MainMenus.h"

namespace morv {
namespace {

using C = MainCommand;

MenuItem item(const char16_t* caption, MainCommand command) {
    return {QString::fromUtf16(caption), command, {}, false};
}

MenuItem checkItem(const char16_t* caption, MainCommand command) {
    return {QString::fromUtf16(caption), command, {}, true};
}

MenuItem subMenu(const char16_t* caption, std::vector<MenuItem> items) {
    return {QString::fromUtf16(caption), std::nullopt, std::move(items), false};
}

MenuItem separator() {
    return {};
}

MainMenu menu(MainMenuId id, const char16_t* caption, const char16_t* name,
              std::vector<MenuItem> items) {
    return {id, QString::fromUtf16(caption), QString::fromUtf16(name), std::move(items)};
}

std::vector<MainMenu> buildMenus() {
    using M = MainMenuId;
    return {
        menu(M::File, u"ﾌｧｲﾙ(&F)", u"Menu_F",
             {item(u"BET形式", C::OpenBetFile), item(u"CSV形式", C::OpenCsvFile), separator(),
              item(u"WARS形式", C::OpenWarsFile), separator(),
              item(u"ｵｯｽﾞ削除", C::DeleteOddsFiles), item(u"買目ﾌｧｲﾙ削除", C::DeleteBetFiles),
              separator(), item(u"強制終了", C::ForcedExit)}),
        menu(M::Pat, u"PAT(&P)", u"Menu_P",
             {item(u"起動", C::PatStart), item(u"終了", C::PatClose), separator(),
              item(u"投票要項取得", C::PatVotingData), item(u"起動のみ", C::PatStartOnly)}),
        menu(M::Send, u"送出(&B)", u"Menu_B",
             {item(u"投票", C::SendVote), item(u"強制投票", C::SendForced),
              item(u"一括投票", C::SendBatch), separator(),
              subMenu(u"ﾃｽﾄﾓｰﾄﾞ", {checkItem(u"投票要項取得しない", C::TestWithoutVotingData),
                                   checkItem(u"投票要項自動取得", C::TestAutoVotingData),
                                   separator(), item(u"解除", C::TestOff)})}),
        menu(M::Timer, u"ﾀｲﾏｰ予約(&T)", u"Menu_T",
             {item(u"実行", C::ReserveSend), item(u"投票要項取得", C::ReserveVotingData),
              separator(), item(u"取消", C::ReserveCancel)}),
        menu(M::Invest, u"投資計算(&M)", u"Menu_M",
             {item(u"平均投資", C::EvenStake), item(u"平均払戻", C::EvenPayout),
              item(u"目標利益", C::TargetProfit), separator(), item(u"全選択", C::CheckAll),
              item(u"全解除", C::UncheckAll), item(u"ﾏﾙﾁｾﾚｸﾄ選択", C::CheckSelected)}),
        menu(M::Bets, u"買目(&K)", u"Menu_K",
             {item(u"行削除", C::DeleteChecked), item(u"全削除", C::DeleteAll),
              item(u"ﾏﾙﾁｾﾚｸﾄ削除", C::DeleteSelected), separator(), item(u"修正", C::ModifyRow),
              separator(), item(u"オッズ取込", C::LoadOdds)}),
        menu(M::Options, u"ｵﾌﾟｼｮﾝ(&O)", u"Menu_O",
             {item(u"ｵｯｽﾞﾋﾞｭｱ", C::OddsViewer), item(u"NoteBet", C::NoteBet),
              item(u"購入台帳", C::Ledger), item(u"ﾊﾟﾄﾞｯｸ", C::Paddock), separator(),
              item(u"Sorbinet", C::News), item(u"Jraｶﾚﾝﾀﾞｰ", C::Calendar)}),
        menu(M::Settings, u"設定(&S)", u"Menu_S",
             {item(u"初期設定", C::InitialSettings), item(u"WARS設定", C::WarsSettings)}),
        menu(M::Tovel, u"Tovel(&W)", u"Menu_W",
             {item(u"E-Mail", C::LinkMail), item(u"HomePage", C::LinkHomePage), separator(),
              item(u"JRA", C::LinkJra), item(u"Jra-van", C::LinkJraVan), item(u"KOL", C::LinkKol),
              subMenu(u"NIFTY",
                      {item(u"Jra-van", C::LinkNiftyJraVan), item(u"KOL", C::LinkNiftyKol)})}),
        menu(M::Help, u"ﾍﾙﾌﾟ(&H)", u"Menu_H",
             {item(u"目次", C::HelpContents), item(u"ｷｰﾜｰﾄﾞ", C::HelpKeyword), separator(),
              item(u"ﾊﾞｰｼﾞｮﾝ", C::Version)}),
    };
}

// The tooltips are written out rather than widened here: widening katakana needs the full width
// rules, which are too slow to load at every start for one tooltip.
CommandButton button(const char16_t* caption, const char16_t* toolTip, MainCommand command) {
    return {QString::fromUtf16(caption), QString::fromUtf16(toolTip), command};
}

} // namespace

const std::vector<MainMenu>& mainMenus() {
    static const std::vector<MainMenu> menus = buildMenus();
    return menus;
}

const MainMenu& mainMenu(MainMenuId id) {
    // The menus are listed in the order of their ids.
    return mainMenus().at(std::size_t(id));
}

const std::array<CommandButton, kCommandButtonCount>& commandButtons() {
    static const std::array<CommandButton, kCommandButtonCount> buttons{{
        button(u"平均投資", u"平均投資", C::EvenStake),
        button(u"平均払戻", u"平均払戻", C::EvenPayout),
        button(u"ｵｯｽﾞﾋﾞｭｱ", u"オッズビュア", C::OddsViewer),
        button(u"NoteBet", u"ＮｏｔｅＢｅｔ", C::NoteBet),
        button(u"一括送出", u"一括送出", C::SendBatch),
        button(u"BET読込", u"ＢＥＴ読込", C::OpenBetFile),
        button(u"確認", u"確認", C::BetCheck),
        button(u"終了", u"終了", C::Exit),
    }};
    return buttons;
}

} // namespace morv
