#include "MainControlRules.h"

namespace morv {
namespace {

bool needsRows(MainCommand command) {
    switch (command) {
    case MainCommand::EvenStake:
    case MainCommand::EvenPayout:
    case MainCommand::TargetProfit:
    case MainCommand::SendVote:
    case MainCommand::SendForced:
    case MainCommand::SendBatch:
    case MainCommand::BetCheck:
        return true;
    default:
        return false;
    }
}

bool staysWhileSending(MainCommand command) {
    switch (command) {
    case MainCommand::TestWithoutVotingData:
    case MainCommand::TestAutoVotingData:
    case MainCommand::TestOff:
    case MainCommand::LinkMail:
    case MainCommand::LinkHomePage:
    case MainCommand::LinkJra:
    case MainCommand::LinkJraVan:
    case MainCommand::LinkKol:
    case MainCommand::LinkNiftyJraVan:
    case MainCommand::LinkNiftyKol:
    case MainCommand::HelpContents:
    case MainCommand::HelpKeyword:
    case MainCommand::Version:
        return true;
    default:
        return false;
    }
}

} // namespace

bool isCommandEnabled(MainCommand command, const MainControlState& state) {
    if (state.sending)
        return staysWhileSending(command);
    return !needsRows(command) || state.listHasRows;
}

bool isMenuEnabled(MainMenuId menu, const MainControlState& state) {
    switch (menu) {
    case MainMenuId::Send:
    case MainMenuId::Tovel:
    case MainMenuId::Help:
        return true;
    case MainMenuId::Timer:
    case MainMenuId::Invest:
    case MainMenuId::Bets:
        return state.listHasRows && !state.sending;
    default:
        return !state.sending;
    }
}

} // namespace morv
