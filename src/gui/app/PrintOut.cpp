#include "PrintOut.h"

#include "accounts/PrintErrors.h"
#include "Desktop.h"
#include "PrintService.h"

namespace morv::gui {
namespace {

void tellFailure(const PrintOutcome& outcome, const Desktop& desktop) {
    if (outcome.status == PrintOutcome::Status::Failed)
        desktop.prompt.tell(QStringLiteral("Morv"),
                            PrintErrMessage(outcome.errorNumber, outcome.description),
                            PromptIcon::None);
}

} // namespace

void Print_Out(QWidget& window, const Desktop& desktop) {
    tellFailure(printServiceOf(desktop).printWindow(window, &window), desktop);
}

void printTextOut(const QString& text, const QFont& font, QWidget* parent, const Desktop& desktop) {
    tellFailure(printServiceOf(desktop).printText(text, font, parent), desktop);
}

} // namespace morv::gui
