#include "LedgerUpdate.h"

#include "accounts/Ledger.h"
#include "accounts/LedgerImport.h"
#include "AppContext.h"
#include "pat/VoteLog.h"
#include "UserPrompt.h"

namespace morv::gui {

void TellLedgerProblem(UserPrompt& prompt, const QString& text) {
    prompt.tell(QStringLiteral("Morv"), QStringLiteral("購入台帳 (Morv.db): ") + text,
                PromptIcon::Warning);
}

void UpdateLedger(const AppContext& context, UserPrompt& prompt) {
    const Settings& settings = context.settings;
    if (VoteLogFiles(settings.PatDir).isEmpty())
        return;
    Ledger ledger(LedgerPathBeside(context.iniPath()));
    if (!ledger.open()) {
        TellLedgerProblem(prompt, ledger.error());
        return;
    }
    if (!ledger.setAsidePath().isEmpty())
        TellLedgerProblem(prompt, ledger.error());
    const LedgerImportResult result =
        ImportVoteLogs(ledger, {settings.PatDir, settings.OddsDir, context.meetingTable});
    if (!result.ok)
        TellLedgerProblem(prompt, result.error);
}

void UpdateLedgerAfterSending(const AppContext& context, UserPrompt& prompt,
                              const SendingResult& result, SendingKind kind,
                              const QDateTime& started) {
    UpdateLedger(context, prompt);
    QString error;
    if (!RecordSending(LedgerPathBeside(context.iniPath()), result, kind, started, error))
        TellLedgerProblem(prompt, error);
}

} // namespace morv::gui
