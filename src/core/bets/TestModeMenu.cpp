#include "TestModeMenu.h"

namespace morv {

void clickTestModeItem(PatTestMode& mode, MainCommand item) {
    const bool wasChecked = isTestModeItemChecked(mode, item);
    switch (item) {
    case MainCommand::TestWithoutVotingData:
        mode = wasChecked ? PatTestMode{} : PatTestMode{true, true};
        break;
    case MainCommand::TestAutoVotingData:
        mode = wasChecked ? PatTestMode{} : PatTestMode{true, false};
        break;
    case MainCommand::TestOff:
        mode = {};
        break;
    default:
        break;
    }
}

bool isTestModeItemChecked(const PatTestMode& mode, MainCommand item) {
    if (!mode.on)
        return false;
    if (item == MainCommand::TestWithoutVotingData)
        return mode.withoutVotingData;
    if (item == MainCommand::TestAutoVotingData)
        return !mode.withoutVotingData;
    return false;
}

QString modePanelText(const PatTestMode& mode) {
    return mode.on ? kTestModeText : kSendModeText;
}

} // namespace morv
