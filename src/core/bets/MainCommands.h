#pragma once

// Every command of the main window's menus and buttons.
namespace morv {

enum class MainCommand {
    // ﾌｧｲﾙ(&F)
    OpenBetFile,
    OpenCsvFile,
    OpenWarsFile,
    DeleteOddsFiles,
    DeleteBetFiles,
    ForcedExit,
    // PAT(&P)
    PatStart,
    PatClose,
    PatVotingData,
    PatStartOnly,
    // 送出(&B)
    SendVote,
    SendForced,
    SendBatch, // also the button 一括送出
    TestWithoutVotingData,
    TestAutoVotingData,
    TestOff,
    // ﾀｲﾏｰ予約(&T)
    ReserveSend,
    ReserveVotingData,
    ReserveCancel,
    // 投資計算(&M), the first two also buttons
    EvenStake,
    EvenPayout,
    TargetProfit,
    CheckAll,
    UncheckAll,
    CheckSelected,
    // 買目(&K)
    DeleteChecked,
    DeleteAll,
    DeleteSelected,
    ModifyRow,
    LoadOdds,
    // ｵﾌﾟｼｮﾝ(&O), the windows also from buttons
    OddsViewer,
    NoteBet,
    Ledger,
    Paddock,
    News,
    Calendar,
    // 設定(&S)
    InitialSettings,
    WarsSettings,
    // Tovel(&W)
    LinkMail,
    LinkHomePage,
    LinkJra,
    LinkJraVan,
    LinkKol,
    LinkNiftyJraVan,
    LinkNiftyKol,
    // ﾍﾙﾌﾟ(&H)
    HelpContents,
    HelpKeyword,
    Version,
    // Buttons only
    BetCheck, // 確認
    Exit,     // 終了
};

} // namespace morv
