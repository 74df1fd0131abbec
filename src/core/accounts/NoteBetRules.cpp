#include "NoteBetRules.h"

namespace morv {

NoteBetCommands NoteBetEnabled(const QString& text, bool pathStored) {
    const bool any = !text.isEmpty();
    return {.saveButton = any,
            .newButton = any,
            .overwrite = any && pathStored,
            .saveNew = any,
            .saveAs = any,
            .print = any,
            .font = any};
}

SaveButtonAction SaveButtonActionFor(const QString& text) {
    if (text.isEmpty())
        return SaveButtonAction::Nothing;
    if (text.contains(QStringLiteral("受付番号")))
        return SaveButtonAction::SaveAsVoteDate;
    if (text.contains(QStringLiteral("現在")))
        return SaveButtonAction::SaveAsWithoutName;
    return SaveButtonAction::BetSave;
}

} // namespace morv
