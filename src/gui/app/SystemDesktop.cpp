#include "SystemDesktop.h"

#include <QDesktopServices>
#include <QFileDialog>

namespace morv::gui {

QStringList dialogNameFilters(const QStringList& filters) {
    // With its details hidden the dialog shows a filter up to its last parenthesis and filters by
    // what that parenthesis holds: so the shown pattern stays as given and the one used follows.
    QStringList converted;
    for (const QString& filter : filters) {
        const qsizetype bar = filter.indexOf(u'|');
        const QString label = bar >= 0 ? filter.left(bar) : filter;
        QStringList patterns;
        if (bar >= 0) {
            patterns = filter.mid(bar + 1).split(u';', Qt::SkipEmptyParts);
        } else {
            const qsizetype open = filter.lastIndexOf(u'(');
            const qsizetype close = filter.lastIndexOf(u')');
            patterns.append(open >= 0 && close > open ? filter.mid(open + 1, close - open - 1)
                                                      : QStringLiteral("*"));
        }
        for (QString& pattern : patterns)
            if (pattern == u"*.*")
                pattern = QStringLiteral("*");
        converted.append(label + QStringLiteral(" (") + patterns.join(u' ') + u')');
    }
    return converted;
}

QString DialogFileChooser::chooseFileToOpen(QWidget* parent, const BetFileDialogSetup& setup) {
    QFileDialog dialog(parent, setup.title, setup.folder);
    // The dialog of the toolkit: the platform's own would neither keep the case rule nor hide
    // the second pattern.
    dialog.setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::HideNameFilterDetails);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setNameFilters(dialogNameFilters(setup.filters));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

bool SystemLinkOpener::openLink(const QUrl& url) {
    return QDesktopServices::openUrl(url);
}

} // namespace morv::gui
