#include "MainControlRules.h"

namespace morv {

bool isCommandAvailable(MainCommand command) {
    switch (command) {
    // Their windows and the sending are not part of the program yet.
    case MainCommand::OddsViewer:
    case MainCommand::NoteBet:
    case MainCommand::Paddock:
    case MainCommand::News:
    case MainCommand::Calendar:
    case MainCommand::SendVote:
    case MainCommand::SendForced:
    case MainCommand::SendBatch:
    case MainCommand::BetCheck:
    case MainCommand::ReserveSend:
    case MainCommand::ReserveVotingData:
    case MainCommand::ReserveCancel:
    case MainCommand::InitialSettings:
    case MainCommand::WarsSettings:
        return false;
    default:
        return true;
    }
}

bool isCommandEnabled(MainCommand command, bool listHasRows) {
    if (!isCommandAvailable(command))
        return false;
    switch (command) {
    case MainCommand::EvenStake:
    case MainCommand::EvenPayout:
    case MainCommand::SendVote:
    case MainCommand::SendForced:
    case MainCommand::SendBatch:
    case MainCommand::BetCheck:
        return listHasRows;
    default:
        return true;
    }
}

bool isMenuEnabled(MainMenuId menu, bool listHasRows) {
    switch (menu) {
    case MainMenuId::Timer:
    case MainMenuId::Invest:
    case MainMenuId::Bets:
        return listHasRows;
    default:
        return true;
    }
}

} // namespace morv
