#include "SendingCheck.h"

#include "app/FileLookup.h"
#include "app/Settings.h"
#include "bets/BetList.h"
#include "pat/PatTerminal.h"

namespace morv {

bool isPatNumberValid(const Settings& settings) {
    return settings.PatNum.size() == 8 && settings.PassWord.size() == 4;
}

SendingCheck CheckBeforeSending(const Settings& settings, const QString& patDir,
                                const BetList& list) {
    SendingCheck check;
    if (!fileExists(patDir, kPatProgramFile))
        check = {false, kPatNotFoundMessage};
    if (!isPatNumberValid(settings))
        return {false, kPatNumberInvalidMessage};
    if (list.isEmpty())
        return {false, kNothingToSendMessage};
    return check;
}

} // namespace morv
