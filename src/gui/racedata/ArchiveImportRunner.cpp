#include "ArchiveImportRunner.h"

#include "app/Desktop.h"

#include <QCoreApplication>
#include <QProgressDialog>

namespace morv::gui {

ArchiveImportResult::Outcome runArchiveImport(QWidget* parent, const Desktop& desktop,
                                              const BetFileDialogSetup& dialog,
                                              const ArchiveImportFn& import) {
    const QString archive = desktop.files.chooseFileToOpen(parent, dialog);
    if (archive.isEmpty())
        return ArchiveImportResult::Outcome::Cancelled;

    constexpr int kSteps = 1000;
    QProgressDialog progress(QStringLiteral("ファイル解凍"), QStringLiteral("キャンセル"), 0,
                             kSteps, parent);
    progress.setWindowTitle(QStringLiteral("ファイル解凍"));
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(500);
    progress.setAutoReset(false);
    const ArchiveImportResult result = import(archive, [&](const ArchiveProgress& step) {
        progress.setLabelText(step.member);
        progress.setValue(step.bytesTotal > 0 ? int(step.bytesDone * kSteps / step.bytesTotal) : 0);
        // Between members and within long ones the windows are drawn and Cancel is heard.
        QCoreApplication::processEvents();
        return !progress.wasCanceled();
    });
    progress.reset();
    // An archive of the other kind converts nothing and is not worth a message.
    if (result.outcome == ArchiveImportResult::Outcome::Failed)
        desktop.prompt.tell(QStringLiteral("Morv"), result.message, PromptIcon::None);
    return result.outcome;
}

} // namespace morv::gui
